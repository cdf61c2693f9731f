#include "platform/controls/announcer.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QSignalSpy>

#include "platform/controls/live_description.h"
#include "platform/desktop/tick_count.h"
#include "platform/window/form.h"

namespace {

class AnnouncerTest : public ::testing::Test {
protected:
    ~AnnouncerTest() override { platform::replaceListeningCheck({}); }

    platform::Form window;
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

TEST(LiveDescription, GivesTheWordsOnlyWhenTheyChange) {
    platform::replaceListeningCheck([] { return true; });
    std::uint32_t now = 0;
    platform::replaceTickCounter([&now] { return now += 1000; });
    QWidget sky;
    platform::LiveDescription description(&sky, 1000);
    const struct {
        const char* words;
        bool given;
    } refreshes[] = {{"a", true}, {"a", false}, {"b", true}, {"b", false}, {"a", true}};
    for (const auto& r : refreshes) {
        SCOPED_TRACE(r.words);
        const auto given = description.refresh([&r] { return QString::fromUtf8(r.words); });
        EXPECT_EQ(given.has_value(), r.given);
        EXPECT_EQ(sky.accessibleDescription(), QString::fromUtf8(r.words));
    }
    platform::replaceTickCounter({});
    platform::replaceListeningCheck({});
}

}  // namespace
