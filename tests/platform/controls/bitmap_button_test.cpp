#include "platform/controls/bitmap_button.h"

#include <gtest/gtest.h>

#include <QStyleFactory>
#include <QStyleOptionButton>
#include <memory>
#include <vector>

#include "platform/controls/picture.h"
#include "support/gui_helpers.h"

namespace {

TEST(BitmapButton, TheGlyphsBottomLeftColorIsTransparentEverywhereAndTheRestIsKept) {
    const auto picture = platform::Picture::load("glyph");
    const QImage& source = picture.image();
    const QRgb ground = source.pixel(0, source.height() - 1);
    platform::BitmapButton button;

    button.setGlyph(picture);

    const QImage& glyph = button.glyph();
    ASSERT_EQ(glyph.size(), source.size());
    int transparent = 0;
    for (int y = 0; y < glyph.height(); ++y) {
        for (int x = 0; x < glyph.width(); ++x) {
            SCOPED_TRACE(testing::Message() << "pixel " << x << "," << y);
            const QRgb shown = glyph.pixel(x, y);
            if (source.pixel(x, y) == ground) {
                EXPECT_EQ(qAlpha(shown), 0);
                ++transparent;
            } else {
                EXPECT_EQ(shown, source.pixel(x, y)) << "opaque and unchanged";
            }
        }
    }
    EXPECT_EQ(transparent, 5 * 4 - 5) << "black corner, yellow bar and the near-silver pixel stay";
    EXPECT_EQ(button.iconSize(), source.size());
    EXPECT_TRUE(button.text().isEmpty());
}

// Every place where all the glyph's opaque pixels show in the picture, by its top-left corner.
std::vector<QPoint> placesOf(const QImage& glyph, const QImage& shown) {
    std::vector<QPoint> places;
    for (int top = 0; top + glyph.height() <= shown.height(); ++top) {
        for (int left = 0; left + glyph.width() <= shown.width(); ++left) {
            bool shows = true;
            for (int y = 0; shows && y < glyph.height(); ++y)
                for (int x = 0; shows && x < glyph.width(); ++x)
                    shows = qAlpha(glyph.pixel(x, y)) < 255 ||
                            shown.pixel(left + x, top + y) == glyph.pixel(x, y);
            if (shows) places.emplace_back(left, top);
        }
    }
    return places;
}

// The glyph's opaque pixels with its top-left corner at `corner`.
QRegion opaquePixels(const QImage& glyph, QPoint corner) {
    QRegion opaque;
    for (int y = 0; y < glyph.height(); ++y)
        for (int x = 0; x < glyph.width(); ++x)
            if (qAlpha(glyph.pixel(x, y)) == 255)
                opaque += QRect(corner + QPoint(x, y), QSize(1, 1));
    return opaque;
}

// As wide as the style draws a button's frame.
int bevelOf(QPushButton& button) {
    QStyleOptionButton option;
    option.initFrom(&button);
    return button.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &button);
}

// With margin 0 the glyph stands against the left edge of the face, inside the bevel, and is
// centred from top to bottom, the odd pixel below; the face shows through its transparent
// pixels. Judged from the grab: where the glyph's pixels are found, and what changed against
// the same button without a glyph.
TEST(BitmapButton, TheGlyphStandsInsideTheBevelAtTheLeftCentredVertically) {
    for (const QSize size : {QSize(33, 25), QSize(25, 33)}) {
        SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height());
        platform::BitmapButton bare;
        bare.resize(size);
        platform::BitmapButton button;
        button.resize(size);
        button.setGlyph(platform::Picture::load("glyph"));
        const QImage& glyph = button.glyph();
        const QImage shown = grabPixels(button);

        const std::vector<QPoint> places = placesOf(glyph, shown);
        ASSERT_EQ(places.size(), 1u) << "the glyph shows once, whole";
        const QPoint corner = places.front();
        EXPECT_EQ(changedPixels(grabPixels(bare), shown), opaquePixels(glyph, corner))
            << "only the glyph's opaque pixels cover the face";
        const int bevel = bevelOf(button);
        EXPECT_EQ(corner.x(), bevel) << "against the bevel on the left";
        const int above = corner.y() - bevel;
        const int below = size.height() - bevel - (corner.y() + glyph.height());
        EXPECT_GE(above, 0) << "inside the bevel";
        EXPECT_TRUE(below == above || below == above + 1)
            << above << " above, " << below << " below";
    }
}

// Pressed, the glyph goes down with the face as the style shows a press: by one pixel right
// and down in Qt's Windows style, which the button is given here (the tests' own style does
// not shift a press at all).
TEST(BitmapButton, PressedTheGlyphMovesOnePixelRightAndDown) {
    const std::unique_ptr<QStyle> style(QStyleFactory::create("Windows"));
    ASSERT_NE(style, nullptr);
    platform::BitmapButton button;
    button.setStyle(style.get());
    button.resize(33, 25);
    button.setGlyph(platform::Picture::load("glyph"));
    const std::vector<QPoint> up = placesOf(button.glyph(), grabPixels(button));
    button.setDown(true);
    const std::vector<QPoint> down = placesOf(button.glyph(), grabPixels(button));

    ASSERT_EQ(up.size(), 1u);
    ASSERT_EQ(down.size(), 1u);
    EXPECT_EQ(down.front() - up.front(), QPoint(1, 1));
}

}  // namespace
