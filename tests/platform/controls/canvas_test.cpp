/*
 * Draws on a 10 by 8 image through a canvas, then compares the pixels and the reported areas with
 * what each call should leave. The fixture gives every test a fresh grey image and an empty list;
 * the canvas paints into the image and its callback appends the area touched, cut to the surface
 * and the clip. A call that lands nowhere adds nothing to the list. Brush and clip stay set from
 * one call to the next, so the order of calls within a test matters.
 */
#include "platform/controls/canvas.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPalette>
#include <climits>
#include <vector>

#include "platform/controls/color.h"
#include "platform/controls/picture.h"

using platform::Canvas;
using platform::Color;

namespace {

// The gradient picture has a blue of 77 throughout, so none of its pixels can pass for this
// ground.
constexpr QRgb kGround = qRgb(90, 90, 90);
constexpr QRgb kBlack = qRgb(0, 0, 0);

class CanvasTest : public ::testing::Test {
protected:
    // The surface is declared ahead of the canvas because members are built in that order and the
    // canvas is handed the surface. Filling the image directly does not go through the canvas, so
    // it leaves no entry in the list.
    CanvasTest()
        : surface(10, 8, QImage::Format_RGB32),
          canvas(surface, [this](const QRect& r) { touched.push_back(r); }) {
        surface.fill(kGround);
    }

    QImage surface;
    Canvas canvas;
    std::vector<QRect> touched;
};

// What rectangle(l, t, r, b) must leave at (x, y), before any clipping.
struct RectangleCase {
    int left, top, right, bottom;
    QRect touched;

    // Right and bottom are exclusive: 2,3 to 7,6 covers x 2 to 6 and y 3 to 5, which leaves only x
    // 3 to 5 at y 4 for the fill. The border follows the uncut edges, so a side that lies off the
    // surface is not redrawn along the surface's own edge.
    QRgb expectedAt(int x, int y, QRgb fill) const {
        if (x < left || x >= right || y < top || y >= bottom) return kGround;
        const bool border = x == left || x == right - 1 || y == top || y == bottom - 1;
        return border ? kBlack : fill;
    }
};

// GoogleTest finds this by its name and argument type and uses it to show the parameter when a
// case fails.
void PrintTo(const RectangleCase& c, std::ostream* out) {
    *out << c.left << "," << c.top << " to " << c.right << "," << c.bottom;
}

class CanvasRectangleTest : public CanvasTest,
                            public ::testing::WithParamInterface<RectangleCase> {};

TEST_P(CanvasRectangleTest, FillsWithTheBrushAndOutlinesTheExclusiveEdgesInBlack) {
    const RectangleCase& c = GetParam();
    canvas.setBrushColor(platform::navy);

    canvas.rectangle(c.left, c.top, c.right, c.bottom);

    for (int y = 0; y < surface.height(); ++y) {
        for (int x = 0; x < surface.width(); ++x) {
            SCOPED_TRACE(testing::Message() << "pixel " << x << "," << y);
            EXPECT_EQ(surface.pixel(x, y), c.expectedAt(x, y, platform::navy.rgb()));
        }
    }
    // Fill and outline together make one report, already cut to the surface.
    ASSERT_EQ(touched.size(), 1u);
    EXPECT_EQ(touched[0], c.touched);
}

// The placements are wholly inside, exactly the surface, over the top left, over the bottom right,
// and one pixel larger all round, where the outline falls outside and only fill shows. In the
// last, right minus left does not fit in an int, so a width computed that way would overflow.
INSTANTIATE_TEST_SUITE_P(Placements, CanvasRectangleTest,
                         ::testing::Values(RectangleCase{2, 3, 7, 6, QRect(2, 3, 5, 3)},
                                           RectangleCase{0, 0, 10, 8, QRect(0, 0, 10, 8)},
                                           RectangleCase{-3, -2, 4, 5, QRect(0, 0, 4, 5)},
                                           RectangleCase{6, 5, 20, 20, QRect(6, 5, 4, 3)},
                                           RectangleCase{-1, -1, 11, 9, QRect(0, 0, 10, 8)},
                                           RectangleCase{INT_MIN, INT_MIN, INT_MAX, INT_MAX,
                                                         QRect(0, 0, 10, 8)}));

TEST_F(CanvasTest, RectanglesWithNothingInsideOrOutsideTheSurfaceDrawNothing) {
    const QImage before = surface.copy();
    canvas.rectangle(4, 4, 4, 7);      // no width
    canvas.rectangle(5, 5, 2, 2);      // right and bottom before left and top
    canvas.rectangle(12, 0, 20, 8);    // beyond the right edge
    canvas.rectangle(-9, -9, -1, -1);  // above and left
    // Here too a plain int subtraction overflows, and the picture below starts at INT_MAX, where
    // adding its width of 60 would pass the largest int.
    canvas.rectangle(INT_MAX, INT_MAX, INT_MIN, INT_MIN);
    canvas.draw(INT_MAX, INT_MIN, platform::Picture::load("gradient"));
    EXPECT_EQ(surface, before);
    EXPECT_TRUE(touched.empty());
}

// The sky is cleared long after it was first painted, with the brush that painting chose.
TEST_F(CanvasTest, TheBrushHoldsUntilSetAgain) {
    canvas.setBrushColor(platform::navy);
    canvas.rectangle(0, 0, 5, 5);
    canvas.setPixel(7, 2, Color(255, 0, 0));
    // Covers the red pixel at 7,2 with its inside, so navy there shows that setPixel did not
    // change the brush.
    canvas.rectangle(5, 0, 10, 5);
    EXPECT_EQ(surface.pixel(2, 2), platform::navy.rgb());
    EXPECT_EQ(surface.pixel(7, 2), platform::navy.rgb());

    canvas.setBrushColor(Color(0, 255, 0));
    canvas.rectangle(0, 4, 5, 8);
    EXPECT_EQ(surface.pixel(2, 6), qRgb(0, 255, 0));
}

TEST_F(CanvasTest, ClipLimitsEveryOperation) {
    // Two separate parts, so that 4,4 lies within their bounding rectangle but in neither part.
    // Clipping to the bounds alone would let that pixel through.
    const QRegion clip = QRegion(0, 0, 3, 3) + QRect(6, 5, 2, 2);
    canvas.setClip(clip);

    canvas.setBrushColor(Color(255, 0, 0));
    // One pixel larger than the surface all round, which keeps the black outline out of sight and
    // leaves plain red to expect inside the clip.
    canvas.rectangle(-1, -1, 11, 9);
    canvas.setPixel(4, 4, Color(0, 255, 0));
    canvas.setPixel(7, 6, Color(0, 255, 0));

    for (int y = 0; y < surface.height(); ++y) {
        for (int x = 0; x < surface.width(); ++x) {
            SCOPED_TRACE(testing::Message() << "pixel " << x << "," << y);
            const QRgb expected = (x == 7 && y == 6)      ? qRgb(0, 255, 0)
                                  : clip.contains({x, y}) ? qRgb(255, 0, 0)
                                                          : kGround;
            EXPECT_EQ(surface.pixel(x, y), expected);
        }
    }
    ASSERT_EQ(touched.size(), 2u) << "the pixel outside the clip touches nothing";
    EXPECT_TRUE(clip.boundingRect().contains(touched[0]));

    canvas.clearClip();
    // The same pixel that was dropped above must now be drawn.
    canvas.setPixel(4, 4, Color(0, 255, 0));
    EXPECT_EQ(surface.pixel(4, 4), qRgb(0, 255, 0));
}

TEST_F(CanvasTest, PixelsOutsideTheSurfaceAreDroppedSilently) {
    const QImage before = surface.copy();
    // The first four points are one step past each edge; the last two are far enough out to upset
    // arithmetic on coordinates.
    for (const QPoint p : {QPoint(-1, 0), QPoint(0, -1), QPoint(10, 0), QPoint(0, 8),
                           QPoint(-100000, 100000), QPoint(INT_MAX, INT_MIN)}) {
        canvas.setPixel(p.x(), p.y(), Color(255, 0, 0));
    }
    EXPECT_EQ(surface, before);
    EXPECT_TRUE(touched.empty());

    // The last pixel still inside, diagonally opposite the origin.
    canvas.setPixel(9, 7, Color(255, 0, 0));
    EXPECT_EQ(surface.pixel(9, 7), qRgb(255, 0, 0));
    ASSERT_EQ(touched.size(), 1u);
    EXPECT_EQ(touched[0], QRect(9, 7, 1, 1));
}

TEST_F(CanvasTest, PicturesAreCopiedOpaqueAtTheirOwnSizeAndCut) {
    const auto picture = platform::Picture::load("gradient");  // 60 × 50, (4x, 5y, 77)

    // The offset makes surface pixel x,y show picture pixel x+2,y+1: 0,0 gets qRgb(8, 5, 77) and
    // 9,7 gets qRgb(44, 40, 77). The picture is large enough to cover the whole surface even so.
    canvas.draw(-2, -1, picture);

    for (int y = 0; y < surface.height(); ++y) {
        for (int x = 0; x < surface.width(); ++x) {
            EXPECT_EQ(surface.pixel(x, y), qRgb((x + 2) * 4, (y + 1) * 5, 77));
        }
    }
    ASSERT_EQ(touched.size(), 1u);
    EXPECT_EQ(touched[0], surface.rect());
}

// While the paint handler runs, a picture lands only inside the clip, in every part of it.
TEST_F(CanvasTest, PicturesAreCutToTheClip) {
    const QRegion clip = QRegion(1, 1, 3, 2) + QRect(6, 4, 3, 3);
    canvas.setClip(clip);

    canvas.draw(-2, -1, platform::Picture::load("gradient"));

    for (int y = 0; y < surface.height(); ++y) {
        for (int x = 0; x < surface.width(); ++x) {
            SCOPED_TRACE(testing::Message() << "pixel " << x << "," << y);
            EXPECT_EQ(surface.pixel(x, y),
                      clip.contains({x, y}) ? qRgb((x + 2) * 4, (y + 1) * 5, 77) : kGround);
        }
    }
    // Both parts of the clip come from one draw, so there is one report: their common bounds, x 1
    // to 8 and y 1 to 6, including ground that was not painted.
    ASSERT_EQ(touched.size(), 1u);
    EXPECT_EQ(touched[0], clip.boundingRect());
}

// The desktop's palette may change while the game runs; a system colour takes the value it
// has at the moment of drawing, and what was drawn before stays as it was.
TEST_F(CanvasTest, SystemColorsResolveWhenDrawn) {
    const QPalette original = QApplication::palette();
    const Color face = Color::system(Color::System::ButtonFace);

    QPalette first = original;
    first.setColor(QPalette::Button, QColor(10, 20, 30));
    QApplication::setPalette(first);
    // The brush is set under the first palette but first used under the second, so it has to hold
    // the system colour and not the value that colour had here.
    canvas.setBrushColor(face);
    canvas.setPixel(0, 0, face);

    QPalette second = original;
    second.setColor(QPalette::Button, QColor(40, 50, 60));
    QApplication::setPalette(second);
    canvas.setPixel(1, 0, face);
    canvas.rectangle(2, 2, 6, 6);
    // The palette belongs to the whole application, so it goes back before the checks. The last
    // expectation relies on this, as it resolves the colour once more against the original.
    QApplication::setPalette(original);

    EXPECT_EQ(surface.pixel(0, 0), qRgb(10, 20, 30));
    EXPECT_EQ(surface.pixel(1, 0), qRgb(40, 50, 60));
    EXPECT_EQ(surface.pixel(3, 3), qRgb(40, 50, 60)) << "the brush too";
    EXPECT_TRUE(face.isSystem());
    EXPECT_EQ(face.rgb(), original.color(QPalette::Button).rgb());
}

}  // namespace
