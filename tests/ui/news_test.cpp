#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QApplication>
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

// Each refresh of the sky's words reads the clock once, and each read moves it 10 ms on.
TEST_F(HeardNews, TheFlightIsToldAtMostOnceASecondAfterTheLaunch) {
    FakeClock clock;
    BeepRecorder beeps(form);
    form.Timer2Timer();
    EXPECT_TRUE(news.empty()) << "before the launch the sky is described, not told";
    QTest::mouseClick(form.comstart, Qt::LeftButton);
    news.clear();
    for (int tick = 0; tick < 99; ++tick) form.Timer2Timer();
    EXPECT_TRUE(news.empty()) << "the launch's news is cut short";
    form.Timer2Timer();
    ASSERT_EQ(news.size(), 1u);
    EXPECT_TRUE(QString::fromStdString(news[0]).startsWith("Le satellite monte")) << news[0];
    for (int tick = 0; tick < 99; ++tick) form.Timer2Timer();
    EXPECT_EQ(news.size(), 1u);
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
