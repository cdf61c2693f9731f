/*
 * Fires the Moon's timer by hand and compares the sky's pixels with the Moon's picture, vimo, and
 * the background's, fond. A tick has to wipe the old place, move the Moon one step and draw it
 * again, rounding the place the same way when wiping as when drawing.
 */
#include <gtest/gtest.h>

#include "platform/controls/color.h"
#include "support/game_window.h"
#include "ui/scene.h"

namespace {

TEST(MoonTick, FirstTickErasesAndDrawsAt265And65) {
    GameWindow window;
    // Something under the Moon's tile that only the navy erase can remove.
    window.form.pic->canvas().setPixel(270, 70, platform::red);
    window.form.Timer2->fire();
    EXPECT_TRUE(showsPicture(window.form.pic->surface(), 265, 65, "vimo"));
    // The Moon starts 200 pixels above the centre. One step hardly moves it, so its tile stays at
    // 275 - 200 - 10 = 65.
    EXPECT_NEAR(static_cast<double>(window.form.state.moon.y), -199.9999375, 1e-9);
}

TEST(MoonTick, EraseTileCoversTracesUnderTheOldMoon) {
    GameWindow window;
    window.form.Timer2->fire();
    window.form.pic->canvas().setPixel(266, 66, platform::red);
    // Carry the Moon well away, then check the spot it left is plain sky.
    for (int i = 0; i < 400; ++i) window.form.Timer2->fire();
    EXPECT_EQ(window.skyPixel(266, 66), platform::navy.rgb());
}

// Each tick wipes the Moon where it was, so it leaves no smear along its path.
TEST(MoonTick, TheMovingMoonLeavesOnlySkyBehindIt) {
    GameWindow window;
    const sim::SimState& state = window.form.state;
    const QRect start = scene::moonTile(state, state.moon.x, state.moon.y);
    for (int i = 0; i < 100; ++i) window.form.Timer2->fire();
    const QRect now = scene::moonTile(state, state.moon.x, state.moon.y);
    // The old and new tiles must overlap in part. If they were equal, the loop below would have no
    // pixel to check.
    ASSERT_TRUE(now.intersects(start)) << "the Moon has moved on by a few pixels only";
    ASSERT_NE(now, start);
    const QImage sky = platform::Picture::load("fond").image();
    for (int y = start.top(); y <= start.bottom(); ++y)
        for (int x = start.left(); x <= start.right(); ++x)
            if (!now.contains(x, y)) {
                EXPECT_EQ(window.skyPixel(x, y), sky.pixel(x - start.left(), y - start.top()))
                    << x << "," << y;
            }
}

TEST(MoonTick, SpriteCornersRoundTiesToEven) {
    GameWindow window;
    const struct {
        // Each x puts the corner on a half: 266.5 goes to 266, 267.5 to 268 and 264.5 to 264.
        // Rounding halves up would give 267 and 265 for the first and last.
        sim::extended x;
        int left;
    } cases[] = {{1.5L, 266}, {2.5L, 268}, {-0.5L, 264}};  // 275 + x less the Moon's radius
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<double>(c.x));
        scene::drawMoonSprite(window.form.pic->canvas(), window.form.state, c.x, 0);
        EXPECT_TRUE(showsPicture(window.form.pic->surface(), c.left, 265, "vimo"));
        scene::eraseMoonSprite(window.form.pic->canvas(), window.form.state, c.x, 0);
        EXPECT_TRUE(showsPicture(window.form.pic->surface(), c.left, 265, "fond"));
    }
}

TEST(MoonTick, TheMoonKeepsItsCourseThroughCountdownAndCrash) {
    GameWindow window;
    FakeClock clock;
    BeepRecorder beeps(window.form);
    int moonTicks = 0;
    // Gives the Moon a tick whenever the countdown reads the clock, and counts them so that the
    // expected course can be replayed outside the window.
    clock.onRead = [&](int) {
        window.form.Timer2->fire();
        ++moonTicks;
    };
    QTest::mouseClick(window.form.comstart, Qt::LeftButton);
    // Ends the extra ticks, so the Moon's steps stay equal to the count.
    clock.onRead = nullptr;
    sim::SimState expected;
    sim::initSimulation(expected, 550, 550);
    for (int i = 0; i < moonTicks; ++i) sim::stepMoon(expected);
    EXPECT_GT(moonTicks, 500);
    EXPECT_EQ(window.form.state.moon, expected.moon);

    flyUntilCrash(window.form);
    window.form.Timer2->fire();
    // One step for the one fire after the crash: the flight itself must not have moved the Moon.
    sim::stepMoon(expected);
    EXPECT_EQ(window.form.state.moon, expected.moon);
}

}  // namespace
