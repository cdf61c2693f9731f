/*
 * Checks the 32 by 32 program icon in the resources by counting its colours, then uses it as the
 * pattern for the committed desktop icons. Each size in pictures::iconSizes is its own case, so a
 * size added there needs its PNG in the hicolor folder.
 */
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QString>

#include "res/pictures.h"

namespace {

const QString hicolorDir = QStringLiteral(COMMITTED_RES_DIR "/icons/hicolor");

TEST(ProgramIcon, ShowsTheEarthWithAYellowMoon) {
    const QImage icon(":/program-icon/32.bmp");
    ASSERT_EQ(icon.size(), QSize(32, 32));
    EXPECT_LE(icon.colorCount(), 16);
    int yellow = 0, earth = 0;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const QColor c = icon.pixelColor(x, y);
            yellow += c == QColor(255, 255, 0);
            // Yellow, black and greys have neither blue nor green above red, so the moon and the
            // ground stay out of this count.
            earth += c.blue() > c.red() || c.green() > c.red();
        }
    }
    EXPECT_GT(yellow, 15);
    EXPECT_GT(earth, 300);
}

class DesktopIcon : public testing::TestWithParam<int> {};

TEST_P(DesktopIcon, IsTheProgramIconBlownUpWithItsBlackGroundClear) {
    const int size = GetParam();
    const QString path = hicolorDir + QString("/%1x%1/apps/orbavel.png").arg(size);
    const QImage png(path);
    ASSERT_FALSE(png.isNull()) << path.toStdString();
    ASSERT_EQ(png.size(), QSize(size, size));
    EXPECT_TRUE(png.hasAlphaChannel());

    const QImage icon(":/program-icon/32.bmp");
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Each pixel is traced back to the one it was enlarged from, rounding down: at size
            // 64, x = 63 gives 63 * 32 / 64 = 31, the last column.
            const QColor source = icon.pixelColor(x * 32 / size, y * 32 / size);
            const QColor shown = png.pixelColor(x, y);
            if (source == Qt::black) {
                // Only the alpha matters here; the colour stored under a clear pixel is free.
                ASSERT_EQ(shown.alpha(), 0) << x << "," << y;
            } else {
                // QColor's comparison takes in alpha, so the pixel must be opaque as well as of
                // the same colour.
                ASSERT_EQ(shown, source) << x << "," << y;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(HicolorSizes, DesktopIcon, testing::ValuesIn(pictures::iconSizes));

}  // namespace
