#include "support/game_window.h"

#include <gtest/gtest.h>

#include <QTimer>

#include "platform/controls/timer.h"

namespace {

// Lets the event loop run while a timer of the test's own, at the desktop's pace, ticks this
// often: any timer of the game's that could tick by itself was due no later, so it would have
// ticked as often by then, however loaded the machine.
constexpr int kTicksLetPass = 10;

bool letTheDesktopTick() {
    constexpr int kLoadedMachineMs = 20000;
    QTimer witness;
    witness.setTimerType(Qt::PreciseTimer);
    witness.setInterval(platform::Timer::kDesktopTickMs);
    int ticked = 0;
    QObject::connect(&witness, &QTimer::timeout, [&ticked] { ++ticked; });
    witness.start();
    return QTest::qWaitFor([&ticked] { return ticked >= kTicksLetPass; }, kLoadedMachineMs);
}

// At rest the Moon's timer runs: held, it leaves the Moon and the sky where they are however
// long the test takes, and one fire moves the Moon one step.
TEST(GameWindow, TheMoonMovesOnlyWhenItsTimerIsFired) {
    GameWindow window;
    TForm1& form = window.form;
    const sim::SimState before = form.state;
    const QImage sky = form.pic->surface().copy();
    ASSERT_TRUE(letTheDesktopTick());
    EXPECT_EQ(form.state, before);
    EXPECT_EQ(form.pic->surface(), sky);
    form.Timer2->fire();
    sim::SimState stepped = before;
    sim::stepMoon(stepped);
    EXPECT_EQ(form.state, stepped);
}

// In flight the satellite's timer runs beside the Moon's: both stand still until fired.
TEST(GameWindow, TheSatelliteMovesOnlyWhenItsTimerIsFired) {
    GameWindow window;
    TForm1& form = window.form;
    launchByCountdown(form);
    ASSERT_TRUE(form.Timer1->isActive());
    const sim::SimState before = form.state;
    const QImage sky = form.pic->surface().copy();
    ASSERT_TRUE(letTheDesktopTick());
    EXPECT_EQ(form.state, before);
    EXPECT_EQ(form.pic->surface(), sky);
    form.Timer1->fire();
    sim::SimState stepped = before;
    sim::stepSatellite(stepped);
    EXPECT_EQ(form.state, stepped);
}

// The tick counter stands still too, so a sleeping Moon owes no step however long the test
// takes: a player's action, which first takes what the Moon owes, moves nothing.
TEST(GameWindow, ASleepingMoonOwesNothingHoweverLongTheTestTakes) {
    GameWindow window;
    TForm1& form = window.form;
    constexpr int kTicksToFallAsleep = 100;
    for (int tick = 0; tick < kTicksToFallAsleep && !form.Timer2->isSleeping(); ++tick)
        form.Timer2->fire();
    ASSERT_TRUE(form.Timer2->isSleeping());
    const sim::SimState before = form.state;
    const std::uint32_t now = platform::GetTickCount();
    ASSERT_TRUE(letTheDesktopTick());
    EXPECT_EQ(platform::GetTickCount(), now);
    QTest::mouseClick(form.comcls, Qt::LeftButton);
    EXPECT_EQ(form.state, before);
}

}  // namespace
