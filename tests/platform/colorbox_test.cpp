/*
 * Checks a colour box's items, its selection and its colours, with one fixture filling a fresh box
 * from a shared table before each test. Selection is driven both ways, by index and by colour, and
 * read back through the other. The palette test changes state of the whole application and puts it
 * back.
 */
#include "platform/colorbox.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>

#include "support/gui_helpers.h"

using platform::Color;

namespace {

// Red stands at both 0 and 3 so that a lookup by colour has two candidates, and the entry at 2 is
// a system colour.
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

TEST_F(ColorBoxTest, ShowsEachNameWithASwatchOfItsColour) {
    ASSERT_EQ(box.count(), int(std::size(kSample)));
    for (int index = 0; index < box.count(); ++index) {
        SCOPED_TRACE(index);
        EXPECT_EQ(box.itemText(index), QString::fromUtf8(kSample[index].name));
        box.setCurrentIndex(index);
        EXPECT_EQ(box.selectedColor(), kSample[index].color);
        const QImage swatch = box.itemIcon(index).pixmap(box.iconSize()).toImage();
        EXPECT_EQ(swatch.pixel(swatch.rect().center()), kSample[index].color.rgb());
    }
}

TEST_F(ColorBoxTest, SelectingAColourPicksItsFirstItem) {
    // Starting from 3 matters for index 0: the current item is already red, yet the selection must
    // move to the first red one.
    for (int index : {1, 2, 0}) {
        SCOPED_TRACE(index);
        box.setCurrentIndex(3);
        box.setSelectedColor(kSample[index].color);
        EXPECT_EQ(box.currentIndex(), index);
    }
}

TEST_F(ColorBoxTest, ANewListKeepsTheSelectedColourWhereItCan) {
    box.setCurrentIndex(1);
    const platform::NamedColor reordered[] = {kSample[2], kSample[1]};
    box.setColors(reordered);
    EXPECT_EQ(box.count(), 2);
    EXPECT_EQ(box.currentIndex(), 1);
    EXPECT_EQ(box.selectedColor(), kSample[1].color);
}

TEST(ColorBox, WithNoColoursItReportsWhite) {
    platform::ColorBox box;
    EXPECT_EQ(box.selectedColor(), platform::white);
}

TEST_F(ColorBoxTest, SystemColoursResolveToTheCurrentPalette) {
    box.setCurrentIndex(2);
    const Color chosen = box.selectedColor();
    EXPECT_TRUE(chosen.isSystem());

    const QPalette original = QApplication::palette();
    QPalette changed = original;
    changed.setColor(QPalette::Highlight, QColor(1, 2, 3));
    QApplication::setPalette(changed);
    const QRgb resolved = chosen.rgb();
    // Restored before the expectation, since the palette is shared by the whole process. The
    // colour was chosen earlier, so only rgb() can have picked up the change.
    QApplication::setPalette(original);
    EXPECT_EQ(resolved, qRgb(1, 2, 3));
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

}  // namespace
