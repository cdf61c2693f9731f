/*
 * Checks a colour drop-down through its public interface and through the pixels it paints. The
 * fixture fills one box with a shared sample list, and its tests compare item texts, icons,
 * selection and grabbed images with that list by index. Two further tests start from an empty box
 * instead. The palette tests change the application-wide palette and put it back before judging
 * the result, since later tests share it.
 */
#include "platform/controls/color_box.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QTest>

#include "support/gui_helpers.h"

using platform::Color;

namespace {

// The tests address these entries by index, so their order matters. Entries 0 and 3 share one red
// so that a lookup by colour has two candidates, and entry 2 has no fixed value but follows the
// palette.
const platform::NamedColor kSample[] = {
    {"Un", Color(255, 0, 0)},
    {"Deux", Color(1, 2, 3)},
    {"Trois", Color::system(Color::System::Highlight)},
    {"Quatre", Color(255, 0, 0)},
};

class ColorBoxTest : public ::testing::Test {
protected:
    ColorBoxTest() { box.setColors(kSample); }

    platform::ColorBox box;
};

TEST_F(ColorBoxTest, ShowsEachNameWithASwatchOfItsColor) {
    ASSERT_EQ(box.count(), int(std::size(kSample)));
    for (int index = 0; index < box.count(); ++index) {
        SCOPED_TRACE(index);
        EXPECT_EQ(box.itemText(index), QString::fromUtf8(kSample[index].name));
        box.setCurrentIndex(index);
        EXPECT_EQ(box.selectedColor(), kSample[index].color);
        const QImage swatch = box.itemIcon(index).pixmap(box.iconSize()).toImage();
        // The centre is compared because it lies inside the swatch, away from whatever is drawn
        // along its edge.
        EXPECT_EQ(swatch.pixel(swatch.rect().center()), kSample[index].color.rgb());
    }
}

TEST_F(ColorBoxTest, SelectingAColorPicksItsFirstItem) {
    for (int index : {1, 2, 0}) {
        SCOPED_TRACE(index);
        // Starting from the last item makes the red case count: item 3 already shows red, yet
        // selecting red has to move the box to item 0.
        box.setCurrentIndex(3);
        box.setSelectedColor(kSample[index].color);
        EXPECT_EQ(box.currentIndex(), index);
    }
}

TEST_F(ColorBoxTest, ANewListKeepsTheSelectedColorWhereItCan) {
    box.setCurrentIndex(1);
    // Red is gone from this list and entry 1 stays at index 1, so a box that simply went back to
    // its first item would fail here.
    const platform::NamedColor reordered[] = {kSample[2], kSample[1]};
    box.setColors(reordered);
    EXPECT_EQ(box.count(), 2);
    EXPECT_EQ(box.currentIndex(), 1);
    EXPECT_EQ(box.selectedColor(), kSample[1].color);
}

TEST(ColorBox, WithNoColorsItReportsWhite) {
    platform::ColorBox box;
    EXPECT_EQ(box.selectedColor(), platform::white);
}

// What an empty box reports is not a choice that the first list keeps.
TEST(ColorBox, AFirstListStartsAtItsFirstColor) {
    platform::ColorBox box;
    const platform::NamedColor colors[] = {{"Noir", Color(0, 0, 0)}, {"Blanc", platform::white}};
    box.setColors(colors);
    EXPECT_EQ(box.currentIndex(), 0);
}

TEST_F(ColorBoxTest, SystemColorsResolveToTheCurrentPalette) {
    box.setCurrentIndex(2);
    // The colour is taken before the palette changes and resolved after, which shows that it holds
    // a reference to the palette role and not a value fixed at selection.
    const Color chosen = box.selectedColor();
    EXPECT_TRUE(chosen.isSystem());

    const QPalette original = QApplication::palette();
    QPalette changed = original;
    changed.setColor(QPalette::Highlight, QColor(1, 2, 3));
    QApplication::setPalette(changed);
    const QRgb resolved = chosen.rgb();
    QApplication::setPalette(original);
    EXPECT_EQ(resolved, qRgb(1, 2, 3));
}

// A pixel has no opacity: a translucent desktop colour is drawn as it shows on the window.
TEST_F(ColorBoxTest, ATranslucentSystemColorIsDrawnOverTheWindow) {
    const QPalette original = QApplication::palette();
    QPalette changed = original;
    changed.setColor(QPalette::Window, QColor(200, 100, 0));
    // Black at opacity 128 of 255 leaves 127/255 of the window colour: 200 becomes 99.6 and 100
    // becomes 49.8, rounded to 100 and 50.
    changed.setColor(QPalette::Highlight, QColor(0, 0, 0, 128));
    QApplication::setPalette(changed);
    const QRgb resolved = Color::system(Color::System::Highlight).rgb();
    QApplication::setPalette(original);
    EXPECT_EQ(resolved, qRgb(100, 50, 0));
}

TEST_F(ColorBoxTest, ItemsAreSixteenPixelsHigh) {
    box.show();
    box.showPopup();
    settle();
    for (int row = 0; row < box.count(); ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(box.view()->sizeHintForRow(row), 16);
        EXPECT_EQ(box.view()->visualRect(box.model()->index(row, 0)).height(), 16);
    }
    box.hidePopup();
}

// Pixels of exactly that colour, enough for the inside of a swatch.
bool showsSwatchOf(const QImage& image, QRgb color) {
    // Counts matches anywhere in the image, adjacent or not; 144 of them are enough, so text or a
    // thin outline in the same colour is unlikely to pass for a swatch.
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) count += image.pixel(x, y) == color;
    return count >= 12 * 12;
}

TEST_F(ColorBoxTest, ClosedBoxShowsTheSwatchOfEachChoice) {
    box.resize(120, 22);
    for (int index : {0, 1, 3}) {
        SCOPED_TRACE(index);
        box.setCurrentIndex(index);
        EXPECT_TRUE(showsSwatchOf(grabPixels(box), box.selectedColor().rgb()));
    }
    // The same check after a key press, so that a choice made by the user, and not only one made
    // by a call, reaches the closed box.
    box.setCurrentIndex(0);
    box.setFocus();
    QTest::keyClick(&box, Qt::Key_Down);
    ASSERT_EQ(box.currentIndex(), 1);
    EXPECT_TRUE(showsSwatchOf(grabPixels(box), box.selectedColor().rgb()));
}

// The list is built when first opened, after the window has fixed its fonts.
TEST_F(ColorBoxTest, OpenListShowsEverySwatchInTheBoxsFont) {
    box.setCurrentIndex(box.count() - 1);
    QFont font = box.font();
    font.setPixelSize(11);
    box.setFont(font);
    box.show();
    box.showPopup();
    settle();
    EXPECT_EQ(box.view()->font().pixelSize(), 11);
    // The last row is the chosen one, drawn highlighted.
    for (int row = 0; row + 1 < box.count(); ++row) {
        SCOPED_TRACE(row);
        const QModelIndex item = box.model()->index(row, 0);
        // A row scrolled out of view has no pixels in the viewport to grab, so it is brought in
        // before its rectangle is read.
        box.view()->scrollTo(item);
        const QImage shown = grabPixels(*box.view()->viewport(), box.view()->visualRect(item));
        EXPECT_TRUE(showsSwatchOf(shown, kSample[row].color.rgb()));
    }
    box.hidePopup();
}

}  // namespace
