/*
 * Checks an image control in two respects: its canvas creates the backing image on first use, at
 * the control's size, and a click is signalled for a left button released within its bounds.
 * Drawing is judged both in the stored image and in what the widget paints.
 */
#include "platform/controls/image_box.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include "platform/controls/picture.h"
#include "support/gui_helpers.h"

namespace {

TEST(ImageBox, FirstCanvasUseMakesAnImageOfTheControlsSizeThatCutsABiggerPicture) {
    QWidget host;
    platform::ImageBox image(&host);
    image.setGeometry(0, 0, 45, 45);
    EXPECT_TRUE(image.shown().isNull());

    image.canvas().draw(0, 0, platform::Picture::load("gradient"));  // 60 × 50
    host.show();
    settle();

    ASSERT_EQ(image.shown().size(), QSize(45, 45));
    // The gradient's pixel at (x, y) is (4x, 5y, 77), so the last one kept, (44, 44), is (176,
    // 220, 77).
    EXPECT_EQ(image.shown().pixel(44, 44), qRgb(44 * 4, 44 * 5, 77));
    const QImage shown = grabPixels(image);
    EXPECT_EQ(shown.pixel(44, 44), qRgb(44 * 4, 44 * 5, 77));
    EXPECT_EQ(shown.pixel(3, 7), qRgb(3 * 4, 7 * 5, 77));
}

TEST(ImageBox, ClickedOnALeftButtonReleaseInsideOnly) {
    QWidget host;
    platform::ImageBox image(&host);
    image.setGeometry(10, 10, 45, 45);
    host.show();
    QSignalSpy clicked(&image, &platform::ImageBox::clicked);

    QTest::mouseClick(&image, Qt::LeftButton);
    EXPECT_EQ(clicked.count(), 1);
    QTest::mouseClick(&image, Qt::RightButton);
    EXPECT_EQ(clicked.count(), 1);
    QTest::mousePress(&image, Qt::LeftButton, {}, QPoint(20, 20));
    // Positions are relative to the 45-pixel-wide control, so x = 60 is past its right edge.
    QTest::mouseRelease(&image, Qt::LeftButton, {}, QPoint(60, 20));
    EXPECT_EQ(clicked.count(), 1) << "released outside";
}

}  // namespace
