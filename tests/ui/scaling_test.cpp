// Run once for each common scale factor (QT_SCALE_FACTOR, set by CTest): what the window
// shows must keep every edge and the sky's pixels whatever the factor.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/controls/color.h"
#include "support/game_window.h"
#include "support/gui_helpers.h"

namespace {

// True when some device row (or column) within a logical pixel of `at` is `colour` all
// along the device pixels that lie wholly between `from` and `to`.
bool lineOf(const QImage& image, QRgb color, bool horizontal, qreal at, qreal from, qreal to) {
    const qreal scale = image.devicePixelRatio();
    const int first = int(std::ceil(from * scale)), last = int(std::floor(to * scale)) - 1;
    for (int line = int(std::floor((at - 1) * scale)); line <= int(std::ceil((at + 1) * scale));
         ++line) {
        bool whole = last >= first;
        for (int along = first; whole && along <= last; ++along) {
            const QPoint p = horizontal ? QPoint(along, line) : QPoint(line, along);
            whole = image.valid(p) && image.pixel(p) == color;
        }
        if (whole) return true;
    }
    return false;
}

TEST(Scaling, TheCountdownFrameKeepsItsFourEdges) {
    GameWindow window;
    const QImage image = grabPixels(window.form);
    SCOPED_TRACE(testing::Message() << "scale " << image.devicePixelRatio());
    // Shape1 in the window's logical pixels; the countdown's label covers the middle of its
    // sides, so these are seen above and below it only.
    const QRect frame = placeOf(window.form.Shape1, &window.form);
    const QRect label = placeOf(window.form.Label2, &window.form);
    const int left = frame.left(), top = frame.top(), right = frame.right() + 1;
    const int bottom = frame.bottom() + 1, labelTop = label.top(), labelBottom = label.bottom() + 1;
    EXPECT_TRUE(lineOf(image, platform::navy.rgb(), true, top, left, right)) << "top";
    EXPECT_TRUE(lineOf(image, platform::navy.rgb(), true, bottom - 1, left, right)) << "bottom";
    for (const auto& [from, to] : {std::pair(top, labelTop), std::pair(labelBottom, bottom)}) {
        SCOPED_TRACE(testing::Message() << "sides from " << from << " to " << to);
        EXPECT_TRUE(lineOf(image, platform::navy.rgb(), false, left, from, to)) << "left";
        EXPECT_TRUE(lineOf(image, platform::navy.rgb(), false, right - 1, from, to)) << "right";
    }
}

// The sky keeps its black outline all round, and each of its device pixels shows one of the
// sky pixels about it, never a blend of them: the sky is drawn pixel for pixel, not smoothed.
TEST(Scaling, TheSkyKeepsItsOutlineAndItsPixelsUnblended) {
    GameWindow window;
    const QImage image = grabPixels(window.form);
    const qreal scale = image.devicePixelRatio();
    SCOPED_TRACE(testing::Message() << "scale " << scale);
    const QRect sky = placeOf(window.form.pic, &window.form);
    const int left = sky.left(), top = sky.top(), right = sky.right() + 1,
              bottom = sky.bottom() + 1;
    const QRgb black = qRgb(0, 0, 0);
    EXPECT_TRUE(lineOf(image, black, true, top, left, right)) << "top";
    EXPECT_TRUE(lineOf(image, black, true, bottom - 1, left, right)) << "bottom";
    EXPECT_TRUE(lineOf(image, black, false, left, top, bottom)) << "left";
    EXPECT_TRUE(lineOf(image, black, false, right - 1, top, bottom)) << "right";

    const QImage& surface = window.form.pic->surface();
    int blended = 0;
    for (int y = int(top * scale); y < int(bottom * scale); ++y) {
        for (int x = int(left * scale); x < int(right * scale); ++x) {
            const QPoint under(int(x / scale) - left, int(y / scale) - top);
            bool found = false;
            for (int dy = -1; dy <= 1 && !found; ++dy) {
                for (int dx = -1; dx <= 1 && !found; ++dx) {
                    const QPoint near = under + QPoint(dx, dy);
                    found = surface.valid(near) && surface.pixel(near) == image.pixel(x, y);
                }
            }
            blended += !found;
        }
    }
    EXPECT_EQ(blended, 0);
}

}  // namespace
