#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QApplication>
#include <algorithm>
#include <string>
#include <vector>

#include "platform/controls/announcer.h"
#include "platform/controls/live_description.h"
#include "support/game_window.h"

namespace {

// The window with a record of the news it tells; a test of its own says whether an
// assistive technology listens, which none can on the offscreen platform.
class News : public ::testing::Test, public GameWindow {
protected:
    explicit News(bool listening = false) {
        if (listening) platform::replaceListeningCheck([] { return true; });
        QObject::connect(announcer(), &platform::Announcer::told,
                         [this](const QString& words) { news.push_back(words.toStdString()); });
    }
    ~News() override { platform::replaceListeningCheck({}); }

    platform::Announcer* announcer() { return form.findChild<platform::Announcer*>(); }

    std::vector<std::string> news;
};

class HeardNews : public News {
protected:
    HeardNews() : News(true) {}
};

TEST_F(News, NothingIsToldOrEvenWordedWhileNoOneListens) {
    launchByCountdown(form);
    FakeClock clock(0, 2000);
    form.Timer2Timer();
    form.Timer2Timer();
    flyUntilCrash(form);
    form.colorbox->setCurrentIndex(0);
    EXPECT_TRUE(news.empty());
    EXPECT_TRUE(announcer()->words().isEmpty());
}

TEST_F(HeardNews, EachSecondOfTheCountdownIsToldAsItShowsThenTheLaunch) {
    std::vector<std::string> newsWhenBeeping;
    std::vector<QWidget*> focusWhenBeeping;
    FakeClock clock;
    BeepRecorder beeps(form);
    beeps.onBeep = [&] {
        newsWhenBeeping.push_back(news.empty() ? "" : news.back());
        focusWhenBeeping.push_back(QApplication::focusWidget());
    };
    QTest::mouseClick(form.comstart, Qt::LeftButton);

    // The last second and the launch are one piece of news, told once the satellite flies.
    EXPECT_EQ(newsWhenBeeping, (std::vector<std::string>{"4 s", "3 s", "2 s", "1 s", "1 s"}));
    EXPECT_EQ(news,
              (std::vector<std::string>{"5 s", "4 s", "3 s", "2 s", "1 s", "0 s, lancement !"}));
    // The countdown leaves the focus where it is.
    EXPECT_EQ(focusWhenBeeping, std::vector<QWidget*>(5, form.comstart));
}

// The window's news with the moment each went out, on a clock of the test's own that a
// satellite tick moves on as the game's timers do; the countdown runs on it too.
class TimedNews : public HeardNews {
protected:
    TimedNews() {
        QObject::connect(announcer(), &platform::Announcer::told, [this](const QString& words) {
            timed.push_back({clock.now(), words});
        });
    }

    struct Told {
        std::uint32_t ms;
        QString words;
    };

    void launch() {
        BeepRecorder beeps(form);
        QTest::mouseClick(form.comstart, Qt::LeftButton);
        ASSERT_TRUE(form.Timer1->isActive());
    }

    // One satellite step and one Moon step, a sixty-fourth of a second of play.
    void tick() {
        clock.advance(kTickMs);
        form.Timer1->fire();
        form.Timer2Timer();
    }

    static constexpr std::uint32_t kTickMs = 16;
    FakeClock clock{0, 1};
    std::vector<Told> timed;
};

// From the launch to the crash, each piece of news is heard out before the next comes.
TEST_F(TimedNews, EachNewsOfAFlightIsHeardOutBeforeTheNext) {
    launch();
    for (int step = 0; step < 5000 && form.Timer1->isActive(); ++step) tick();
    ASSERT_FALSE(form.Timer1->isActive()) << "the flight did not end";
    const auto launched = std::find_if(timed.begin(), timed.end(), [](const Told& t) {
        return t.words == QStringLiteral("0 s, lancement !");
    });
    ASSERT_NE(launched, timed.end());
    ASSERT_TRUE(timed.back().words.startsWith(QStringLiteral("Le satellite s'est écrasé")));
    std::vector<std::string> flight;
    for (auto told = launched; told + 1 != timed.end(); ++told) {
        flight.push_back(told->words.toStdString());
        if (told + 2 == timed.end()) break;  // the crash is told at once, whatever was said
        SCOPED_TRACE(told->words.toStdString() + " | " + told[1].words.toStdString());
        EXPECT_GE(told[1].ms - told->ms, platform::speakingTimeMs(told->words));
    }
    // An unsteered flight climbs band by band, turns once at its top and falls back.
    EXPECT_GE(flight.size(), 6u);
    const auto turned = std::find_if(flight.begin(), flight.end(), [](const std::string& words) {
        return words.find("Tombe, ") != std::string::npos;
    });
    ASSERT_NE(turned, flight.end());
    EXPECT_NE(std::find_if(flight.begin(), turned,
                           [](const std::string& words) {
                               return words.find("Monte, ") != std::string::npos;
                           }),
              turned);
    EXPECT_EQ(std::find_if(turned, flight.end(),
                           [](const std::string& words) {
                               return words.find("Monte, ") != std::string::npos;
                           }),
              flight.end());
}

// The fuel is news when a ten of it is spent; the sky's description keeps every unit for
// whoever asks.
TEST_F(TimedNews, TheFuelIsToldInTensAndDescribedInUnits) {
    launch();
    const auto toldFuel = [this] {
        return std::count_if(timed.begin(), timed.end(), [](const Told& told) {
            return told.words.contains(QStringLiteral("Carburant"));
        });
    };
    // Left and right in turn, so that the flight keeps its way.
    for (int unit = 0; unit < 9; ++unit) (unit % 2 ? form.comleftClick() : form.comrightClick());
    for (int step = 0; step < 200; ++step) tick();
    EXPECT_EQ(toldFuel(), 0);
    EXPECT_TRUE(
        form.pic->accessibleDescription().endsWith(QStringLiteral("Carburant : 91 sur 100.")))
        << form.pic->accessibleDescription().toStdString();
    form.comleftClick();
    for (int step = 0; step < 200; ++step) tick();
    ASSERT_EQ(toldFuel(), 1);
    const auto fuelNews = std::find_if(timed.begin(), timed.end(), [](const Told& told) {
        return told.words.contains(QStringLiteral("Carburant"));
    });
    EXPECT_TRUE(fuelNews->words.endsWith(QStringLiteral("Carburant 90.")))
        << fuelNews->words.toStdString();
}

TEST_F(HeardNews, TheCrashIsToldAtOnceWithWhereItHappened) {
    launchByCountdown(form);
    news.clear();
    flyUntilCrash(form);
    ASSERT_EQ(news.size(), 1u);
    EXPECT_TRUE(QString::fromStdString(news[0]).startsWith(
        QStringLiteral("Le satellite s'est écrasé sur la Terre. Le point "
                       "rouge est")))
        << news[0];
}

TEST_F(HeardNews, TheColorListTellsItsColorAsShownAndWhenChosen) {
    QAccessibleTextInterface* text =
        QAccessible::queryAccessibleInterface(form.colorbox)->textInterface();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(0, text->characterCount()), QStringLiteral("Blanc"));
    form.colorbox->setCurrentIndex(0);
    EXPECT_EQ(news, std::vector<std::string>{form.colorbox->currentText().toStdString()});
    EXPECT_EQ(text->text(0, text->characterCount()), form.colorbox->currentText());
}

}  // namespace
