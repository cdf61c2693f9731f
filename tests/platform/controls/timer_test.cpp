#include "platform/controls/timer.h"

#include <gtest/gtest.h>

#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/desktop/tick_count.h"
#include "support/gui_helpers.h"

using platform::Timer;

namespace {

// Polls the event loop rather than sleeping in it, so that what is judged is the timer, not how
// the desktop wakes a sleeping thread: Wine was seen to leave one asleep past a precise timer.
bool ticksSoon(const QSignalSpy& ticks) {
    return QTest::qWaitFor([&ticks] { return !ticks.isEmpty(); });
}

TEST(Timer, NeverTicksFasterThanTheDesktop) {
    const struct {
        int asked, effective;
    } cases[] = {{0, 16}, {1, 16}, {15, 16}, {16, 16}, {17, 17}, {50, 50}};
    Timer timer;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.asked);
        timer.setInterval(c.asked);
        EXPECT_EQ(timer.interval(), c.asked);
        EXPECT_EQ(timer.effectiveInterval(), c.effective);
        EXPECT_EQ(timer.findChild<QTimer*>()->interval(), c.effective);
    }
}

TEST(Timer, FireDeliversOneEventNowOnlyWhenActive) {
    Timer timer;
    QSignalSpy ticks(&timer, &Timer::timeout);

    timer.fire();
    EXPECT_EQ(ticks.count(), 0);

    timer.setActive(true);
    EXPECT_TRUE(timer.isActive());
    timer.fire();
    EXPECT_EQ(ticks.count(), 1);

    timer.setActive(false);
    EXPECT_FALSE(timer.isActive());
    timer.fire();
    EXPECT_EQ(ticks.count(), 1);
}

TEST(Timer, TicksOnItsOwnOnceActive) {
    Timer timer;
    timer.setInterval(1);
    QSignalSpy ticks(&timer, &Timer::timeout);
    timer.setActive(true);
    EXPECT_TRUE(ticksSoon(ticks));
}

// A held timer on a tick counter the test moves, whose handler sleeps as long as told.
class SleepingTimer : public ::testing::Test {
protected:
    SleepingTimer() {
        platform::replaceTickCounter([this] { return now; });
        timer.setInterval(1);
        timer.hold();
        timer.setActive(true);
        QObject::connect(&timer, &Timer::timeout, [this] {
            ++events;
            timer.sleepTicks(sleepTicks);
        });
    }
    ~SleepingTimer() override { platform::replaceTickCounter({}); }

    static constexpr std::uint32_t kTick = Timer::kDesktopTickMs;
    std::uint32_t now = 1000;
    int sleepTicks = 5;
    int events = 0;
    Timer timer;
};

TEST_F(SleepingTimer, OwesOneEventPerIntervalAndDeliversThemWhenAsked) {
    timer.fire();
    ASSERT_TRUE(timer.isSleeping());
    EXPECT_EQ(timer.wakeupMs(), 1000 + 5 * kTick);

    now = 1000 + 2 * kTick + 15;  // two intervals and most of a third
    timer.catchUp();
    EXPECT_EQ(events, 3);
    // The second owed event was due at 1000 + 2 ticks; its handler slept from there.
    EXPECT_TRUE(timer.isSleeping());
    EXPECT_EQ(timer.wakeupMs(), 1000 + 7 * kTick);

    timer.catchUp();
    EXPECT_EQ(events, 3) << "nothing more is owed at the same moment";

    sleepTicks = 0;
    now = 1000 + 7 * kTick;  // the end of that sleep
    timer.wakeUp();
    EXPECT_EQ(events, 8);
    EXPECT_FALSE(timer.isSleeping());
}

TEST_F(SleepingTimer, StaysAwakeForShortOrImpossibleSleepsAndWhenOff) {
    const struct {
        const char* why;
        int interval, ticks;
        bool active;
    } cases[] = {
        {"one tick", 1, 1, true},
        {"no tick", 1, 0, true},
        {"longer than a timer can wait", 1 << 30, 4, true},
        {"switched off", 1, 5, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        timer.setInterval(c.interval);
        timer.setActive(c.active);
        timer.sleepTicks(c.ticks);
        EXPECT_FALSE(timer.isSleeping());
        timer.setActive(true);
    }
}

// A process stopped and continued, or a clock set forward or back, while the timer sleeps:
// the events it owes are those of the sleep and no more, and it ticks on at once.
TEST(Timer, AStallOrAClockJumpOwesNoMoreThanTheSleep) {
    constexpr std::uint32_t kTick = Timer::kDesktopTickMs;
    constexpr int kSleepTicks = 5;
    constexpr std::uint32_t kDay = 24u * 3600 * 1000;
    const struct {
        const char* what;
        std::uint32_t jumpMs;  // added to the tick counter, modulo 2^32
    } cases[] = {
        {"stopped for 30 s", 30'000},
        {"a day forward", kDay},
        {"25 days forward, past what a signed difference tells", 25 * kDay},
        {"an hour back", 0u - 3600u * 1000},
        {"one tick back", 0u - kTick},
        {"just past the sleep's end", kSleepTicks * kTick + kTick},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::uint32_t now = 1000;
        platform::replaceTickCounter([&now] { return now; });
        const auto realClock = qScopeGuard([] { platform::replaceTickCounter({}); });
        Timer timer;
        timer.setInterval(1);
        timer.setActive(true);
        int events = 0;
        QObject::connect(&timer, &Timer::timeout, [&] {
            if (++events == 1) timer.sleepTicks(kSleepTicks);
        });
        timer.fire();
        ASSERT_TRUE(timer.isSleeping());

        now += c.jumpMs;
        timer.catchUp();
        EXPECT_EQ(events, 1 + kSleepTicks);
        EXPECT_FALSE(timer.isSleeping());
        // The next tick is armed from now, one interval on.
        const QTimer* clock = timer.findChild<QTimer*>();
        ASSERT_TRUE(clock->isActive());
        EXPECT_LE(clock->remainingTime(), int(kTick));
        QSignalSpy ticks(&timer, &Timer::timeout);
        EXPECT_TRUE(ticksSoon(ticks));
    }
}

// The same stall met by the timer's own wake-up, which finds the counter moved on or back.
TEST(Timer, WakesFromAStallOnItsOwnWithTheSleepsEventsOnly) {
    for (const std::uint32_t jumpMs : {30'000u, 0u - 3600u * 1000}) {
        SCOPED_TRACE(static_cast<std::int32_t>(jumpMs));
        std::uint32_t now = 1000;
        platform::replaceTickCounter([&now] { return now; });
        const auto realClock = qScopeGuard([] { platform::replaceTickCounter({}); });
        Timer timer;
        timer.setInterval(1);
        timer.setActive(true);
        std::vector<std::uint32_t> seen;  // the tick counter at each event
        QObject::connect(&timer, &Timer::timeout, [&] {
            seen.push_back(now);
            if (seen.size() == 1) timer.sleepTicks(3);
            // After the stall the clock moves on with real time again.
            if (seen.size() >= 4) now += Timer::kDesktopTickMs;
        });
        timer.fire();
        now += jumpMs;
        ASSERT_TRUE(QTest::qWaitFor([&] { return seen.size() >= 6; }, 5000));
        EXPECT_EQ(std::count(seen.begin(), seen.end(), 1000 + jumpMs), 3) << "the sleep's events";
    }
}

TEST(Timer, WakesOnItsOwnFromASleepWithTheEventsOwed) {
    Timer timer;
    timer.setInterval(1);
    int events = 0;
    QObject::connect(&timer, &Timer::timeout, [&] {
        if (++events == 1) timer.sleepTicks(3);
    });
    QSignalSpy ticks(&timer, &Timer::timeout);
    timer.setActive(true);
    ASSERT_TRUE(ticksSoon(ticks));
    EXPECT_TRUE(timer.isSleeping());
    ASSERT_TRUE(QTest::qWaitFor([&] { return events >= 4; }));
}

// The follower has no clock of its own while paced: each of its events comes right after
// one of its leader's, in the same wake-up of the thread.
TEST(Timer, APacedTimerTicksRightAfterItsLeader) {
    Timer leader, follower;
    leader.setInterval(1);
    follower.setInterval(1);
    follower.keepPhaseWith(leader);
    std::string order;
    QObject::connect(&leader, &Timer::timeout, [&] { order += 'L'; });
    QObject::connect(&follower, &Timer::timeout, [&] { order += 'F'; });
    leader.setActive(true);
    follower.setActive(true);
    leader.sleepTicks(5);
    EXPECT_FALSE(leader.isSleeping()) << "a leader pacing another stays awake";
    ASSERT_TRUE(QTest::qWaitFor([&] { return order.size() >= 10; }, 5000));
    for (std::size_t i = 0; i < order.size(); ++i) EXPECT_EQ(order[i], i % 2 ? 'F' : 'L') << i;

    // Without its leader it keeps ticking by itself.
    leader.setActive(false);
    const std::size_t before = order.size();
    ASSERT_TRUE(QTest::qWaitFor([&] { return order.size() >= before + 3; }, 5000));
    EXPECT_EQ(order.substr(before), std::string(order.size() - before, 'F'));
}

// Two timers that tick together sleep only once both have asked, until the sooner wake-up,
// and then deliver what they owe tick by tick, the leader's event first in each.
TEST(Timer, TimersThatTickTogetherSleepTogether) {
    constexpr std::uint32_t kTick = Timer::kDesktopTickMs;
    std::uint32_t now = 1000;
    platform::replaceTickCounter([&now] { return now; });
    const auto realClock = qScopeGuard([] { platform::replaceTickCounter({}); });
    Timer leader, follower;
    for (Timer* timer : {&leader, &follower}) {
        timer->setInterval(1);
        timer->hold();
    }
    follower.keepPhaseWith(leader);
    leader.setActive(true);
    follower.setActive(true);
    std::string order;
    int leaderSleep = 5, followerSleep = 3;
    QObject::connect(&leader, &Timer::timeout, [&] {
        order += 'L';
        leader.sleepTicks(leaderSleep);
    });
    QObject::connect(&follower, &Timer::timeout, [&] {
        order += 'F';
        follower.sleepTicks(followerSleep);
    });

    leader.fire();
    EXPECT_FALSE(leader.isSleeping()) << "while the follower has not asked";
    follower.fire();
    ASSERT_TRUE(leader.isSleeping());
    EXPECT_TRUE(follower.isSleeping());
    EXPECT_EQ(leader.wakeupMs(), 1000 + 3 * kTick) << "the sooner wake-up";
    EXPECT_EQ(follower.wakeupMs(), leader.wakeupMs());

    order.clear();
    now += 3 * kTick;
    follower.catchUp();
    EXPECT_EQ(order, "LFLFLF");
    EXPECT_EQ(leader.wakeupMs(), now + 3 * kTick);

    // A stall owes the pair's sleep and no more.
    order.clear();
    now += 30'000;
    leader.catchUp();
    EXPECT_EQ(order, "LFLFLF");
    EXPECT_EQ(leader.wakeupMs(), now + 3 * kTick) << "counted from the end of the stall";

    // Waking either wakes both.
    order.clear();
    leaderSleep = followerSleep = 0;
    now += kTick;
    follower.wakeUp();
    EXPECT_EQ(order, "LF");
    EXPECT_FALSE(leader.isSleeping());
    EXPECT_FALSE(follower.isSleeping());
}

TEST(Timer, IsNeverShownNorFocused) {
    QWidget window;
    auto* timer = new Timer(&window);
    window.show();
    settle();
    EXPECT_FALSE(timer->isVisible());
    EXPECT_EQ(timer->focusPolicy(), Qt::NoFocus);
}

}  // namespace
