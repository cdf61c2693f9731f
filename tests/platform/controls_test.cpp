/*
 * Drives the platform layer's small widgets as a caller or user would, then checks their state or
 * their rendered pixels. The rendering tests set a widget up, grab it into a QImage and compare
 * exact colours, so a blended or shifted pixel counts as a miss. The colour box tests share a
 * fixture that holds one box; the others build their widgets locally, often as children of a plain
 * host widget. Where a result depends on pending events, settle() runs between the change and the
 * check.
 */
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <vector>

#include "platform/bitmapbutton.h"
#include "platform/colorbox.h"
#include "platform/image.h"
#include "platform/panel.h"
#include "platform/picture.h"
#include "platform/progressbar.h"
#include "platform/shape.h"
#include "support/gui_helpers.h"

using platform::Color;

namespace {

TEST(BitmapButton, TheGlyphsBottomLeftColourIsTransparentEverywhereAndTheRestIsKept) {
    const auto picture = platform::Picture::load("glyph");
    const QImage& source = picture.image();
    // Image rows count from the top, so the bottom-left pixel lies at height - 1. Its colour is
    // the one the button must treat as transparent.
    const QRgb ground = source.pixel(0, source.height() - 1);
    platform::BitmapButton button;

    button.setGlyph(picture);

    const QImage& glyph = button.glyph();
    // The loop reads the source at the glyph's coordinates, so a size mismatch has to stop the
    // test here.
    ASSERT_EQ(glyph.size(), source.size());
    int transparent = 0;
    for (int y = 0; y < glyph.height(); ++y) {
        for (int x = 0; x < glyph.width(); ++x) {
            SCOPED_TRACE(testing::Message() << "pixel " << x << "," << y);
            const QRgb shown = glyph.pixel(x, y);
            // Decided by colour and not by position, so a matching pixel enclosed by the drawing
            // must turn transparent as well.
            if (source.pixel(x, y) == ground) {
                // Only the alpha is checked; the colour left behind in a transparent pixel doesn't
                // matter.
                EXPECT_EQ(qAlpha(shown), 0);
                ++transparent;
            } else {
                EXPECT_EQ(shown, source.pixel(x, y)) << "opaque and unchanged";
            }
        }
    }
    // 20 pixels less the 5 that stay leaves 15. The loop compares the glyph with whatever was
    // loaded; this total also pins down the picture itself.
    EXPECT_EQ(transparent, 5 * 4 - 5) << "black corner, yellow bar and the near-silver pixel stay";
    EXPECT_EQ(button.iconSize(), source.size());
    EXPECT_TRUE(button.text().isEmpty());
}

TEST(Image, FirstCanvasUseMakesAnImageOfTheControlsSizeThatCutsABiggerPicture) {
    QWidget host;
    platform::Image image(&host);
    image.setGeometry(0, 0, 45, 45);
    EXPECT_TRUE(image.picture().isNull());

    // The picture is 15 pixels wider and 5 taller than the control, so drawing it at the origin
    // must lose its right and bottom edges.
    image.canvas().draw(0, 0, platform::Picture::load("gradient"));  // 60 × 50
    host.show();
    settle();

    ASSERT_EQ(image.picture().size(), QSize(45, 45));
    // The gradient's pixel at (x, y) is (4x, 5y, 77), so the last pixel of the control is (176,
    // 220, 77). A picture scaled to fit would show another colour there.
    EXPECT_EQ(image.picture().pixel(44, 44), qRgb(44 * 4, 44 * 5, 77));
    const QImage shown = image.grab().toImage();
    EXPECT_EQ(shown.pixel(44, 44), qRgb(44 * 4, 44 * 5, 77));
    // Unequal coordinates, giving (12, 35, 77), would expose swapped axes.
    EXPECT_EQ(shown.pixel(3, 7), qRgb(3 * 4, 7 * 5, 77));
}

TEST(Image, ClickedOnALeftButtonReleaseInsideOnly) {
    QWidget host;
    platform::Image image(&host);
    image.setGeometry(10, 10, 45, 45);
    host.show();
    QSignalSpy clicked(&image, &platform::Image::clicked);

    // Without a position QTest clicks the middle of the widget.
    QTest::mouseClick(&image, Qt::LeftButton);
    EXPECT_EQ(clicked.count(), 1);
    QTest::mouseClick(&image, Qt::RightButton);
    EXPECT_EQ(clicked.count(), 1);
    QTest::mousePress(&image, Qt::LeftButton, {}, QPoint(20, 20));
    // Positions are relative to the image, whose columns run from 0 to 44, so x = 60 is past its
    // right edge. The spy's count is cumulative and therefore stays at 1.
    QTest::mouseRelease(&image, Qt::LeftButton, {}, QPoint(60, 20));
    EXPECT_EQ(clicked.count(), 1) << "released outside";
}

// GoogleTest builds a fresh fixture for each test, so no test starts from a choice or font that
// another one left in the box.
class ColorBoxTest : public ::testing::Test {
protected:
    // The names hold accented letters, hence the UTF-8 conversion. findText() matches the whole
    // text by default, so "Vert" finds neither "Citron vert" nor "Vert monnaie"; it returns -1
    // when nothing matches.
    int indexOf(const char* name) const { return box.findText(QString::fromUtf8(name)); }

    platform::ColorBox box;
};

TEST_F(ColorBoxTest, OffersTheStandardAndExtendedColoursUnderTheirFrenchNames) {
    const struct {
        const char* name;
        Color color;
    } expected[] = {
        {"Noir", Color(0, 0, 0)},
        {"Marron", Color(128, 0, 0)},
        {"Vert", Color(0, 128, 0)},
        {"Olive", Color(128, 128, 0)},
        {"Bleu marine", Color(0, 0, 128)},
        {"Violet", Color(128, 0, 128)},
        {"Sarcelle", Color(0, 128, 128)},
        {"Gris", Color(128, 128, 128)},
        {"Argent", Color(192, 192, 192)},
        {"Rouge", Color(255, 0, 0)},
        {"Citron vert", Color(0, 255, 0)},
        {"Jaune", Color(255, 255, 0)},
        {"Bleu", Color(0, 0, 255)},
        {"Fuchsia", Color(255, 0, 255)},
        {"Aqua", Color(0, 255, 255)},
        {"Blanc", Color(255, 255, 255)},
        {"Vert monnaie", Color(192, 220, 192)},
        {"Bleu ciel", Color(166, 202, 240)},
        {"Crème", Color(255, 251, 240)},
        {"Gris moyen", Color(160, 160, 164)},
    };
    for (const auto& row : expected) {
        SCOPED_TRACE(row.name);
        const int index = indexOf(row.name);
        // Selecting index -1 would clear the choice, and the colour checks below would then say
        // nothing about this name.
        ASSERT_GE(index, 0);
        box.setCurrentIndex(index);
        EXPECT_EQ(box.selectedColor(), row.color);
        // A system colour may happen to have the same RGB value; these entries must be fixed ones.
        EXPECT_FALSE(box.selectedColor().isSystem());
    }
    EXPECT_EQ(indexOf("Noir"), 0) << "the standard colours come first";
}

TEST_F(ColorBoxTest, EverySelectionRoundTrips) {
    for (int index = 0; index < box.count(); ++index) {
        SCOPED_TRACE(box.itemText(index).toStdString());
        box.setCurrentIndex(index);
        const Color chosen = box.selectedColor();
        // Moves the choice away first, or a setSelectedColor() that did nothing would pass. Index
        // 0 moves to 1, the others to 0.
        box.setCurrentIndex(index == 0 ? 1 : 0);
        box.setSelectedColor(chosen);
        // Entries that look alike must still differ as Color values, or one would come back at the
        // other's index.
        EXPECT_EQ(box.currentIndex(), index);
    }
}

TEST_F(ColorBoxTest, SystemColoursResolveToTheCurrentPalette) {
    const int index = indexOf("Surbrillance");
    ASSERT_GE(index, 0);
    ASSERT_GE(indexOf("Face des boutons"), 0);
    box.setCurrentIndex(index);
    const Color chosen = box.selectedColor();
    EXPECT_EQ(chosen, Color::system(Color::System::Highlight));

    const QPalette original = QApplication::palette();
    QPalette changed = original;
    changed.setColor(QPalette::Highlight, QColor(1, 2, 3));
    QApplication::setPalette(changed);
    // The colour was chosen before the palette changed, so rgb() has to look it up when called and
    // not remember an earlier value.
    const QRgb resolved = chosen.rgb();
    // The palette belongs to the whole application, so it is put back at once to keep later tests
    // unaffected.
    QApplication::setPalette(original);
    EXPECT_EQ(resolved, qRgb(1, 2, 3));
}

TEST_F(ColorBoxTest, ItemsAreSixteenPixelsHigh) {
    box.show();
    box.showPopup();
    settle();
    for (int row : {0, 10, box.count() - 1}) {
        SCOPED_TRACE(row);
        // The hint is the height a row asks for; the rectangle below is the height the view really
        // gives it.
        EXPECT_EQ(box.view()->sizeHintForRow(row), 16);
        EXPECT_EQ(box.view()->visualRect(box.model()->index(row, 0)).height(), 16);
    }
    box.hidePopup();
}

// Pixels of exactly that colour, enough for the inside of a swatch.
bool showsSwatchOf(const QImage& image, QRgb colour) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) count += image.pixel(x, y) == colour;
    // Counts 144 matching pixels wherever they lie; neither their place nor their shape is
    // checked.
    return count >= 12 * 12;
}

TEST_F(ColorBoxTest, ClosedBoxShowsTheSwatchOfEachChoice) {
    box.resize(120, 22);
    for (const char* name : {"Rouge", "Jaune", "Bleu"}) {
        SCOPED_TRACE(name);
        box.setCurrentIndex(indexOf(name));
        EXPECT_TRUE(showsSwatchOf(box.grab().toImage(), box.selectedColor().rgb()));
    }
    box.setCurrentIndex(indexOf("Rouge"));
    box.setFocus();
    QTest::keyClick(&box, Qt::Key_Down);
    // The key must move the choice by exactly one row, so that the swatch below belongs to a
    // choice made from the keyboard.
    ASSERT_EQ(box.currentIndex(), indexOf("Rouge") + 1);
    EXPECT_TRUE(showsSwatchOf(box.grab().toImage(), box.selectedColor().rgb()));
}

// The list is built when first opened, after the window has fixed its fonts.
TEST_F(ColorBoxTest, OpenListShowsEverySwatchInTheBoxsFont) {
    // Read from another box, so that this one's choice stays put until the list opens.
    platform::ColorBox reference;
    // Expected colours, indexed by row; both boxes must therefore list the same entries in the
    // same order.
    std::vector<QRgb> colours;
    for (int row = 0; row < reference.count(); ++row) {
        reference.setCurrentIndex(row);
        colours.push_back(reference.selectedColor().rgb());
    }
    // Puts the highlight on the last row, the one the loop below leaves out.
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
        SCOPED_TRACE(box.itemText(row).toStdString());
        const QModelIndex item = box.model()->index(row, 0);
        // A row outside the visible part can't be grabbed. Scroll first and ask for the rectangle
        // afterwards, because it is in viewport coordinates and moves with the scrolling.
        box.view()->scrollTo(item);
        const QImage shown = box.view()->viewport()->grab(box.view()->visualRect(item)).toImage();
        EXPECT_TRUE(showsSwatchOf(shown, colours[row]));
    }
    box.hidePopup();
}

TEST(Panel, RaisedOuterAndLoweredInnerBevels) {
    platform::Panel panel;
    panel.resize(40, 30);
    const QImage shown = panel.grab().toImage();
    const QRgb light = panel.palette().color(QPalette::Light).rgb();
    const QRgb dark = panel.palette().color(QPalette::Dark).rgb();
    // With equal colours the table below couldn't tell a raised bevel from a lowered one.
    ASSERT_NE(light, dark);
    // In a 40 by 30 panel the outer ring lies on columns 0 and 39 and rows 0 and 29, the inner one
    // a pixel further in. The points sit along the sides, away from the corners where light and
    // dark meet.
    const struct {
        QPoint at;
        QRgb colour;
    } edges[] = {
        {{20, 0}, light}, {{0, 15}, light}, {{20, 29}, dark},  {{39, 15}, dark},   // outer
        {{20, 1}, dark},  {{1, 15}, dark},  {{20, 28}, light}, {{38, 15}, light},  // inner
    };
    for (const auto& edge : edges) {
        SCOPED_TRACE(testing::Message() << edge.at.x() << "," << edge.at.y());
        EXPECT_EQ(shown.pixel(edge.at), edge.colour);
    }
}

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    // Qt forgets a filter object once it is destroyed, so the counter may go out of scope before
    // the widget.
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++count;
        // False lets the event through, so the widget still paints as usual.
        return false;
    }
};

TEST(ProgressBar, EveryOneUnitStepIsRedrawn) {
    platform::ProgressBar bar;
    // 97 pixels for 100 units make a step 0.97 pixel wide; a bar that repaints only for moves of a
    // whole pixel or more would fail.
    bar.setGeometry(0, 0, 97, 9);
    bar.setRange(0, 100);
    bar.setValue(100);
    bar.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));
    settle();
    // Installed only once the window is up and settled, so its first paints aren't counted.
    PaintCounter paints(&bar);
    for (int value = 99; value >= 95; --value) {
        SCOPED_TRACE(value);
        const int before = paints.count;
        bar.setValue(value);
        settle();
        // One step may cause several paint events; at least one is required.
        EXPECT_GT(paints.count, before);
    }
    EXPECT_FALSE(bar.isTextVisible());
}

// Away from any paint box a shape paints itself.
TEST(Shape, ElsewhereItPaintsItself) {
    QWidget host;
    host.resize(100, 100);
    auto* frame = new platform::Shape(&host);
    frame->setGeometry(10, 10, 45, 27);
    frame->setFilled(false);
    frame->setPenColor(QColor(0, 0, 128));
    auto* dot = new platform::Shape(&host);
    dot->setGeometry(60, 60, 10, 10);
    dot->setKind(platform::Shape::Circle);
    dot->setBrushColor(Qt::red);

    const QImage shown = host.grab().toImage();
    // A point outside both shapes gives the host's background to compare with.
    const QRgb ground = shown.pixel(90, 90);

    EXPECT_EQ(shown.pixel(10, 10), qRgb(0, 0, 128));
    // The frame's far corner: 10 + 45 - 1 = 54 and 10 + 27 - 1 = 36.
    EXPECT_EQ(shown.pixel(54, 36), qRgb(0, 0, 128));
    EXPECT_EQ(shown.pixel(30, 20), ground) << "not filled";
    EXPECT_EQ(shown.pixel(65, 65), qRgb(255, 0, 0));
    EXPECT_EQ(shown.pixel(60, 60), ground) << "a circle leaves its corners";
    // The middle of the circle's top row. No pen colour was set on this shape, so black is its
    // default.
    EXPECT_EQ(shown.pixel(65, 60), qRgb(0, 0, 0)) << "outlined by the pen";
}

}  // namespace
