#include "platform/controls/announcer.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QSignalSpy>

#include "platform/controls/accessibility.h"
#include "platform/controls/live_description.h"
#include "platform/desktop/tick_count.h"

namespace {

class AnnouncerTest : public ::testing::Test {
protected:
    AnnouncerTest() { platform::installAccessibleRoles(); }
    ~AnnouncerTest() override { platform::replaceListeningCheck({}); }

    QWidget window;
    platform::Announcer* announcer = new platform::Announcer(&window);
};

TEST_F(AnnouncerTest, WhileNoOneListensTheWordsAreNotEvenMade) {
    platform::replaceListeningCheck([] { return false; });
    QSignalSpy told(announcer, &platform::Announcer::told);
    bool made = false;
    announcer->say([&made] {
        made = true;
        return QStringLiteral("4 s");
    });
    EXPECT_FALSE(made);
    EXPECT_EQ(told.count(), 0);
}

// A screen reader speaks a notification that shows, and leaves out the word
// "notification" for one in a status line.
TEST_F(AnnouncerTest, TheNewsIsANotificationInAStatusLineThatTakesNoRoom) {
    platform::replaceListeningCheck([] { return true; });
    QSignalSpy told(announcer, &platform::Announcer::told);
    announcer->say([] { return QStringLiteral("Lancement"); });
    ASSERT_EQ(told.count(), 1);
    EXPECT_EQ(told[0][0].toString(), QStringLiteral("Lancement"));
    QAccessibleInterface* notice = QAccessible::queryAccessibleInterface(announcer->notice());
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->role(), QAccessible::Notification);
    EXPECT_EQ(notice->text(QAccessible::Name), QStringLiteral("Lancement"));
    ASSERT_NE(notice->parent(), nullptr);
    EXPECT_EQ(notice->parent()->role(), QAccessible::StatusBar);
    EXPECT_TRUE(announcer->size().isEmpty());
}

// The words are made at most once an interval, and the description follows them.
TEST_F(AnnouncerTest, TheNewsIsBeingSaidForItsSpeakingTime) {
    platform::replaceListeningCheck([] { return true; });
    std::uint32_t now = 0xFFFFFF00u;  // the count wraps while the news is said
    platform::replaceTickCounter([&now] { return now; });
    const QString words = QStringLiteral("Carburant 90.");
    announcer->say([&words] { return words; });
    const std::uint32_t told = now;
    for (const std::uint32_t after : {0u, platform::speakingTimeMs(words) - 1}) {
        now = told + after;
        EXPECT_TRUE(announcer->speaking()) << after;
    }
    now = told + platform::speakingTimeMs(words);
    EXPECT_FALSE(announcer->speaking());
    platform::replaceTickCounter({});
}

// The tick count wraps round every seven weeks of a running desktop; the interval is told
// across it as anywhere else.
TEST(LiveDescription, FollowsTheWordsAtMostOnceAnIntervalAcrossTheWrap) {
    platform::replaceListeningCheck([] { return true; });
    constexpr std::uint32_t kBeforeTheWrap = 0xFFFFFF00u;  // wraps between the first two
    std::uint32_t now = 0;
    platform::replaceTickCounter([&now] { return now; });
    QWidget sky;
    platform::LiveDescription description(&sky, 1000);
    const struct {
        std::uint32_t ms;
        const char* words;
        const char* shown;
    } refreshes[] = {{0, "a", "a"},    {999, "b", "a"},  {1000, "b", "b"},
                     {1500, "c", "b"}, {2000, "b", "b"}, {3100, "a", "a"}};
    for (const auto& r : refreshes) {
        SCOPED_TRACE(r.ms);
        now = kBeforeTheWrap + r.ms;
        description.refresh([&r] { return QString::fromUtf8(r.words); });
        EXPECT_EQ(sky.accessibleDescription(), QString::fromUtf8(r.shown));
    }
    platform::replaceTickCounter({});
    platform::replaceListeningCheck({});
}

// Measured with espeak-ng's French voice at its default speed (espeak-ng -v fr -w, then soxi
// -D): how long each of these takes to say, closing pause included. The news waits at least
// that long, and not so much longer that a listener waits for nothing.
TEST(SpeakingTime, NeverShortOfTheVoiceAndNotFarOver) {
    const struct {
        const char* words;
        std::uint32_t spokenMs;
    } measured[] = {
        {"5 s", 845},
        {"0 s, lancement !", 1478},
        {"Carburant 90.", 1553},
        {"Carburant épuisé.", 1280},
        {"Lune à 98 pixels.", 1803},
        {"Monte, 40 pixels.", 1653},
        {"S'échappe de la Terre ! Tombe, 1297 pixels.", 3942},
        {"Retenu par la Terre. Lune à 99 pixels. Monte, 99 pixels. Carburant 70.", 6776},
        {"Le satellite monte, à 68 pixels de la Terre et à 151 pixels de la Lune. "
         "Carburant : 98 sur 100.",
         7085},
    };
    for (const auto& m : measured) {
        SCOPED_TRACE(m.words);
        const std::uint32_t estimate = platform::speakingTimeMs(QString::fromUtf8(m.words));
        EXPECT_GE(estimate, m.spokenMs);
        EXPECT_LE(estimate, m.spokenMs * 2);
    }
}

}  // namespace
