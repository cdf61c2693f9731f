/*
 * Checks the timer widget's lower limit on its interval, its manual and automatic ticks, and that
 * it stays hidden and unfocusable. Ticks are counted by a spy on the timeout signal.
 */
#include "platform/timer.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include "support/gui_helpers.h"

using platform::Timer;

namespace {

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
        // The inner QTimer does the ticking, so it must hold the raised value: 15 asked gives 16,
        // while 17 stays 17.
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
    // One millisecond is raised to 16, far below the two seconds allowed.
    timer.setInterval(1);
    QSignalSpy ticks(&timer, &Timer::timeout);
    timer.setActive(true);
    EXPECT_TRUE(ticks.wait(2000));
}

TEST(Timer, IsNeverShownNorFocused) {
    QWidget window;
    auto* timer = new Timer(&window);
    window.show();
    settle();
    // Showing a window also shows its children unless they were explicitly hidden.
    EXPECT_FALSE(timer->isVisible());
    EXPECT_EQ(timer->focusPolicy(), Qt::NoFocus);
}

}  // namespace
