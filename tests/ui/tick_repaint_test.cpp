#include <gtest/gtest.h>

#include "support/game_window.h"
#include "support/gui_helpers.h"
#include "support/paint_recorder.h"
#include "ui/scene.h"

namespace {

QRect moonTile(const sim::SimState& state) {
    return scene::moonTile(state, state.moon.x, state.moon.y);
}

QRect tracePixel(const sim::SimState& state) {
    return {scene::skyPixel(state, state.sat.x, state.sat.y), QSize(1, 1)};
}

// Enough ticks for the tile to move on by several pixels, so that its old and new places
// overlap in every way they can, and to stay put in between.
TEST(TickRepaint, MoonTickRepaintsItsTilesWhenTheyMoveAndNothingOtherwise) {
    GameWindow window;
    PaintRecorder recorder(window.form.pic);
    // The first tick has no Moon of its own to keep.
    window.form.Timer2->fire();
    recorder.repaintedByPendingEvents();
    int moves = 0;
    for (int tick = 0; tick < 100; ++tick) {
        SCOPED_TRACE(tick);
        const QRect old = moonTile(window.form.state);
        window.form.Timer2->fire();
        const QRect now = moonTile(window.form.state);
        const bool moved = now != old;
        moves += moved;
        EXPECT_EQ(recorder.repaintedByPendingEvents(),
                  moved ? QRegion(old) + QRegion(now) : QRegion());
    }
    EXPECT_GT(moves, 5);
    EXPECT_LT(moves, 95);
}

// Anything drawn on the sky since the last tick may lie under the Moon, so the next tick
// draws it again even where it stays.
TEST(TickRepaint, MoonTickAfterOtherDrawingRepaintsItsTile) {
    GameWindow window;
    PaintRecorder recorder(window.form.pic);
    for (int tick = 0; tick < 20; ++tick) {
        SCOPED_TRACE(tick);
        window.form.pic->canvas().setPixel(5, 5, platform::red);
        recorder.repaintedByPendingEvents();
        const QRect old = moonTile(window.form.state);
        window.form.Timer2->fire();
        EXPECT_EQ(recorder.repaintedByPendingEvents(),
                  QRegion(old) + QRegion(moonTile(window.form.state)));
    }
}

TEST(TickRepaint, SatelliteTickRepaintsOnlyItsTracePixel) {
    GameWindow window;
    PaintRecorder recorder(window.form.pic);
    sim::launchSatellite(window.form.state);
    window.form.Timer1->setActive(true);
    for (int tick = 0; tick < 200; ++tick) {
        SCOPED_TRACE(tick);
        window.form.Timer1->fire();
        ASSERT_TRUE(window.form.Timer1->isActive()) << "the flight ended early";
        EXPECT_EQ(recorder.repaintedByPendingEvents(), QRegion(tracePixel(window.form.state)));
    }
}

}  // namespace
