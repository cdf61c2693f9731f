#include <gtest/gtest.h>

#include "support/game_window.h"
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
// overlap in every way they can.
TEST(TickRepaint, MoonTickRepaintsOnlyItsOldAndNewTiles) {
    GameWindow window;
    PaintRecorder recorder(window.form.pic);
    for (int tick = 0; tick < 100; ++tick) {
        SCOPED_TRACE(tick);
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
