/*
 * Places an unfilled frame and a filled circle on a plain widget and checks chosen pixels of the
 * grabbed result.
 */
#include "platform/controls/shape.h"

#include <gtest/gtest.h>

#include "platform/controls/color.h"
#include "support/gui_helpers.h"

namespace {

// Away from any paint box a shape paints itself.
TEST(Shape, ElsewhereItPaintsItself) {
    QWidget host;
    host.resize(100, 100);
    auto* frame = new platform::Shape(&host);
    frame->setGeometry(10, 10, 45, 27);
    frame->setFilled(false);
    frame->setPenColor(platform::navy.toQColor());
    auto* dot = new platform::Shape(&host);
    dot->setGeometry(60, 60, 10, 10);
    dot->setKind(platform::Shape::Circle);
    dot->setBrushColor(Qt::red);

    const QImage shown = grabPixels(host);
    // This point lies outside both shapes, so it gives the bare background to compare with.
    const QRgb ground = shown.pixel(90, 90);

    EXPECT_EQ(shown.pixel(10, 10), platform::navy.rgb());
    // The frame's last pixel: 10 + 45 - 1 = 54 across and 10 + 27 - 1 = 36 down.
    EXPECT_EQ(shown.pixel(54, 36), platform::navy.rgb());
    EXPECT_EQ(shown.pixel(30, 20), ground) << "not filled";
    EXPECT_EQ(shown.pixel(65, 65), qRgb(255, 0, 0));
    EXPECT_EQ(shown.pixel(60, 60), ground) << "a circle leaves its corners";
    EXPECT_EQ(shown.pixel(65, 60), qRgb(0, 0, 0)) << "outlined by the pen";
}

}  // namespace
