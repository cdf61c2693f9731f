#include <gtest/gtest.h>

#include "support/game_window.h"
#include "support/gui_helpers.h"
#include "support/paint_recorder.h"
#include "ui/scene.h"

namespace {

QRect moonTile(const sim::SimState& state) {
    return scene::moonTile(state, state.moon.x, state.moon.y);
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

// Something drawn inside the Moon's tile since it was last drawn may lie over it, so the next
// tick draws it again even where it stays; a drawing anywhere else leaves the tile alone.
TEST(TickRepaint, MoonTickRedrawsItsTileAfterDrawingInsideItOnly) {
    const struct {
        const char* where;
        QPoint fromTileCorner;
        bool inside;
    } cases[] = {
        {"the tile's top-left pixel", {0, 0}, true},
        {"the tile's bottom-right pixel", {19, 19}, true},
        {"just left of the tile", {-1, 10}, false},
        {"just below the tile", {10, 20}, false},
        {"far from the tile", {-200, 300}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        GameWindow window;
        PaintRecorder recorder(window.form.pic);
        window.form.Timer2->fire();
        for (int tick = 0; tick < 20; ++tick) {
            SCOPED_TRACE(tick);
            const QRect old = moonTile(window.form.state);
            const QPoint pixel = old.topLeft() + c.fromTileCorner;
            window.form.pic->canvas().setPixel(pixel.x(), pixel.y(), platform::red);
            recorder.repaintedByPendingEvents();
            window.form.Timer2->fire();
            const QRect now = moonTile(window.form.state);
            EXPECT_EQ(recorder.repaintedByPendingEvents(),
                      c.inside || now != old ? QRegion(old) + QRegion(now) : QRegion());
        }
    }
}

// A slow satellite stays on one pixel for several ticks; plotting it again changes nothing.
TEST(TickRepaint, SatelliteTickRepaintsItsTracePixelWhenItMovesAndNothingOtherwise) {
    GameWindow window;
    PaintRecorder recorder(window.form.pic);
    sim::launchSatellite(window.form.state);
    window.form.Timer1->setActive(true);
    // The launch plots nothing; the first tick's pixel is always new.
    window.form.Timer1->fire();
    recorder.repaintedByPendingEvents();
    int moves = 0;
    for (int tick = 0; tick < 200; ++tick) {
        SCOPED_TRACE(tick);
        const QRect old(tracePixel(window.form.state), QSize(1, 1));
        window.form.Timer1->fire();
        ASSERT_TRUE(window.form.Timer1->isActive()) << "the flight ended early";
        const QRect now(tracePixel(window.form.state), QSize(1, 1));
        const bool moved = now != old;
        moves += moved;
        EXPECT_EQ(recorder.repaintedByPendingEvents(), moved ? QRegion(now) : QRegion());
    }
    EXPECT_GT(moves, 5);
    EXPECT_LT(moves, 195);
}

}  // namespace
