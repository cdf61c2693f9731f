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

// At rest the Moon's timer runs, in flight the satellite's beside it: held, they leave the
// bodies and the sky where they are however long the test takes, and one fire moves one
// body one step.
TEST(GameWindow, NothingMovesUntilATimerIsFired) {
    const struct {
        const char* name;
        bool inFlight;
        platform::Timer* TForm1::*fired;
        void (*step)(sim::SimState&);
    } cases[] = {
        {"at rest, the Moon's", false, &TForm1::Timer2, [](sim::SimState& s) { sim::stepMoon(s); }},
        {"in flight, the satellite's", true, &TForm1::Timer1,
         [](sim::SimState& s) { sim::stepSatellite(s); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameWindow window;
        TForm1& form = window.form;
        if (c.inFlight) launchByCountdown(form);
        ASSERT_EQ(form.Timer1->isActive(), c.inFlight);
        // Awake, as a player's action leaves the timers: they would tick within an interval.
        form.Timer2->wakeUp();
        const sim::SimState before = form.state;
        const QImage sky = form.pic->surface().copy();
        ASSERT_TRUE(letTheDesktopTick());
        EXPECT_EQ(form.state, before);
        EXPECT_EQ(form.pic->surface(), sky);
        (form.*c.fired)->fire();
        sim::SimState stepped = before;
        c.step(stepped);
        EXPECT_EQ(form.state, stepped);
    }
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
