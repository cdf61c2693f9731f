/*
 * Checks the arrow pictures pixel by pixel, running both tests once for each entry of everyGlyph.
 * The first looks at the silver edge; the second takes the pixels that are not silver, allows only
 * yellow and black among them, and works out from their positions which way the triangle points.
 */
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRect>
#include <ostream>

namespace {

const QColor silver(192, 192, 192);
const QColor yellow(255, 255, 0);
const QColor black(0, 0, 0);

struct GlyphCase {
    const char* path;
    // A unit step in picture coordinates, where y grows downward: up is (0, -1).
    QPointF tip;  // which way the triangle points
};

const GlyphCase everyGlyph[] = {
    {":/pictures/up", {0, -1}},
    {":/pictures/down", {0, 1}},
    {":/pictures/left", {-1, 0}},
    {":/pictures/right", {1, 0}},
};

// GoogleTest finds this by its name and argument type, and so names a failing case by its path
// instead of dumping the struct's bytes.
void PrintTo(const GlyphCase& glyph, std::ostream* out) { *out << glyph.path; }

class Glyph : public testing::TestWithParam<GlyphCase> {};

TEST_P(Glyph, HasASilverBorderWhoseBottomLeftPixelTheButtonsMakeTransparent) {
    const QImage glyph(GetParam().path);
    ASSERT_FALSE(glyph.isNull());
    EXPECT_EQ(glyph.pixelColor(0, glyph.height() - 1), silver);
    for (int x = 0; x < glyph.width(); ++x) {
        EXPECT_EQ(glyph.pixelColor(x, 0), silver);
        EXPECT_EQ(glyph.pixelColor(x, glyph.height() - 1), silver);
    }
    for (int y = 0; y < glyph.height(); ++y) {
        EXPECT_EQ(glyph.pixelColor(0, y), silver);
        EXPECT_EQ(glyph.pixelColor(glyph.width() - 1, y), silver);
    }
}

TEST_P(Glyph, IsAYellowTriangleOutlinedInBlackPointingItsWay) {
    const QImage glyph(GetParam().path);
    QRect shape;
    QPointF sum;
    int count = 0, yellows = 0;
    for (int y = 0; y < glyph.height(); ++y) {
        for (int x = 0; x < glyph.width(); ++x) {
            const QColor c = glyph.pixelColor(x, y);
            if (c == silver) continue;
            ASSERT_TRUE(c == yellow || c == black) << x << "," << y;
            if (c == yellow) {
                ++yellows;
                // Yellow never touches the ground: the outline closes all round.
                for (const QPoint next :
                     {QPoint(x - 1, y), QPoint(x + 1, y), QPoint(x, y - 1), QPoint(x, y + 1)}) {
                    EXPECT_NE(glyph.pixelColor(next), silver) << x << "," << y;
                }
            }
            // Uniting with an empty QRect gives the other one, so shape starts at the first pixel
            // and grows into the box around the triangle.
            shape |= QRect(x, y, 1, 1);
            // Half a pixel is added to use pixel centres, as the box's centre does: a lone pixel
            // at (3, 4) has both at (3.5, 4.5).
            sum += QPointF(x + 0.5, y + 0.5);
            ++count;
        }
    }
    // This also keeps count above zero for the division below.
    ASSERT_GT(yellows, 50);
    // A triangle's mass lies toward its base, away from its tip.
    const QPointF fromCentre = sum / count - QRectF(shape).center();
    const QPointF tip = GetParam().tip;
    // The dot product measures how far the mass lies toward the tip. For up, a mass 2 pixels below
    // the box's centre gives 2 * -1 = -2, which passes; one level with the centre gives 0 and
    // fails.
    EXPECT_LT(fromCentre.x() * tip.x() + fromCentre.y() * tip.y(), -1.0);
}

INSTANTIATE_TEST_SUITE_P(EveryArrow, Glyph, testing::ValuesIn(everyGlyph),
                         [](const testing::TestParamInfo<GlyphCase>& info) {
                             // Test names may hold only letters, digits and underscores, so the
                             // path is cut to its last part: ":/pictures/up" becomes "up".
                             return QString(info.param.path).section('/', -1).toStdString();
                         });

}  // namespace
