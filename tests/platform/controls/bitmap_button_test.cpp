#include "platform/controls/bitmap_button.h"

#include <gtest/gtest.h>

#include <QStyleOptionButton>

#include "platform/controls/picture.h"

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

// With margin 0 the glyph stands against the left edge of the face, inside the bevel, and is
// centred from top to bottom.
TEST(BitmapButton, TheGlyphStandsAtTheLeftOfTheFaceCentredVertically) {
    for (const QSize size : {QSize(33, 25), QSize(25, 33)}) {
        SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height());
        platform::BitmapButton button;
        button.resize(size);
        button.setGlyph(platform::Picture::load("glyph"));
        const QImage shown = button.grab().toImage();
        const QImage& glyph = button.glyph();

        QStyleOptionButton option;
        option.initFrom(&button);
        const int bevel =
            button.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &button);
        const QRect face = button.rect().adjusted(bevel, bevel, -bevel, -bevel);
        const QPoint corner(face.left(), face.top() + (face.height() - glyph.height()) / 2);
        for (int y = 0; y < glyph.height(); ++y)
            for (int x = 0; x < glyph.width(); ++x)
                if (qAlpha(glyph.pixel(x, y)) == 255) {
                    EXPECT_EQ(shown.pixel(corner + QPoint(x, y)), glyph.pixel(x, y))
                        << x << "," << y;
                }
    }
}

}  // namespace
