/*
 * Checks the main window as it stands once built: its frame and icon, the starting state of its
 * controls and timers, the pace of the two timers, and the pictures it shows. Each test makes its
 * own window, so none depends on another having run. Pictures are compared pixel by pixel with the
 * ones loaded by name, so a changed picture needs no change here.
 */
#include <gtest/gtest.h>

#include "platform/controls/color.h"
#include "res/version.h"
#include "support/game_window.h"
#include "support/gui_helpers.h"
#include "support/moon_orbit.h"

namespace {

TEST(Window, IsAFixedSizeWindowWithTitleIconAndNoMaximise) {
    GameWindow window;
    EXPECT_EQ(window.form.size(), QSize(699, 564));
    // Equal limits are what keep the size fixed: they leave nothing to resize.
    EXPECT_EQ(window.form.minimumSize(), window.form.maximumSize());
    EXPECT_EQ(window.form.windowTitle(), version::name)
        << "the layout's title is not the display name";
    // QIcon never scales a picture up, so a full 32 x 32 pixmap proves that the icon holds one at
    // least that large; an empty icon would give an empty pixmap.
    EXPECT_EQ(window.form.windowIcon().pixmap(32, 32).size(), QSize(32, 32));
    const Qt::WindowFlags flags = window.form.windowFlags();
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
}

// Docks take their larger icons from the installed theme; the window carries only what its
// title bar shows.
TEST(Window, CarriesTheLayoutsIconAtTitleBarSizeOnly) {
    GameWindow window;
    const QIcon icon = window.form.windowIcon();
    EXPECT_EQ(icon.availableSizes(), (QList<QSize>{{32, 32}}));
    // QImage equality takes in the pixel format, so both sides are brought to ARGB32 before they
    // are compared.
    const QImage layoutIcon =
        QImage(":/program-icon/32.bmp", "BMP").convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(icon.pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32), layoutIcon);
}

TEST(Window, StartsReadyWithTheMoonMovingAndAFullTank) {
    GameWindow window;
    TForm1& form = window.form;
    // Timer2 moves the Moon and runs from the start; Timer1 moves the satellite and stays idle
    // until a launch.
    EXPECT_TRUE(form.Timer2->isActive());
    EXPECT_FALSE(form.Timer1->isActive());
    EXPECT_TRUE(form.comstart->isEnabled());
    EXPECT_EQ(form.power->value(), 100);
    EXPECT_EQ(form.power->minimum(), 0);
    EXPECT_EQ(form.power->maximum(), 100);
    EXPECT_EQ(form.Label2->text(), "5 s");
    EXPECT_EQ(form.colorbox->selectedColor(), platform::white);
    EXPECT_FALSE(form.crash->isVisible());
    EXPECT_EQ(form.state.cx, 275);
    EXPECT_EQ(form.state.cy, 275);
}

// The game's pace: each of the Moon's steps is one tick of its timer, which asks for the
// desktop's fastest, so the Moon goes round in about three minutes, as players know it; the
// satellite's timer ticks as often, so that a trace pixel comes with each of the Moon's steps
// and the two share one wake-up.
TEST(Window, TheMoonGoesRoundInAboutThreeMinutesAndTheSatelliteStepsWithIt) {
    constexpr double kAboutThreeMinutesS[] = {170, 190};
    TForm1 form;
    // Steps in a revolution times milliseconds a step, over 1000, gives seconds, which may fall
    // ten either side of 180.
    const double revolutionS = moonStepsPerRevolution * form.Timer2->effectiveInterval() / 1000.0;
    EXPECT_GE(revolutionS, kAboutThreeMinutesS[0]);
    EXPECT_LE(revolutionS, kAboutThreeMinutesS[1]);
    EXPECT_EQ(form.Timer1->effectiveInterval(), form.Timer2->effectiveInterval());
}

TEST(Window, ArrowGlyphsAreTheirPicturesWithTheGroundTransparent) {
    GameWindow window;
    const std::pair<platform::BitmapButton*, const char*> buttons[] = {
        {window.form.comup, "up"},
        {window.form.comdown, "down"},
        {window.form.comleft, "left"},
        {window.form.comright, "right"}};
    for (const auto& [button, name] : buttons) {
        SCOPED_TRACE(name);
        const QImage picture = platform::Picture::load(name).image();
        const QImage& glyph = button->glyph();
        // A mismatch must stop the test here, because the loops below read both images at the same
        // coordinates.
        ASSERT_EQ(glyph.size(), picture.size());
        // The bottom-left pixel tells which colour is the ground.
        const QRgb ground = picture.pixel(0, picture.height() - 1);
        for (int y = 0; y < glyph.height(); ++y)
            for (int x = 0; x < glyph.width(); ++x) {
                const bool isGround = picture.pixel(x, y) == ground;
                // This holds both ways: a ground pixel must be fully transparent, and a pixel of
                // another colour must not be.
                EXPECT_EQ(qAlpha(glyph.pixel(x, y)) == 0, isGround) << x << "," << y;
            }
        EXPECT_TRUE(button->text().isEmpty());
    }
}

TEST(Window, LogoIsCutToThePictureControlsSize) {
    GameWindow window;
    const QImage& shown = window.form.Image1->shown();
    const QImage logo = platform::Picture::load("quibo").image();
    // The logo is cut, not scaled: each shown pixel must equal the logo's pixel at the same
    // coordinates, counted from the top left.
    ASSERT_EQ(shown.size(), QSize(45, 45));
    for (int y = 0; y < 45; ++y)
        for (int x = 0; x < 45; ++x) ASSERT_EQ(shown.pixel(x, y), logo.pixel(x, y));
    EXPECT_EQ(window.form.Image1->cursor().shape(), Qt::PointingHandCursor);
}

TEST(Window, FirstDisplayShowsSkyOutlineEarthAndMoon) {
    GameWindow window;
    const QImage shown = grabPixels(window.form);
    // The sky's top-left corner is at (8, 8) in the window. After this copy, coordinates count
    // from the sky's own corner, so its last pixel is (549, 549).
    const QImage sky = shown.copy(8, 8, 550, 550);
    EXPECT_EQ(sky.pixel(0, 0), qRgb(0, 0, 0));
    EXPECT_EQ(sky.pixel(549, 549), qRgb(0, 0, 0));
    EXPECT_EQ(sky.pixel(100, 400), platform::navy.rgb());
    EXPECT_TRUE(showsPicture(sky, 255, 255, "terre"));
    EXPECT_TRUE(showsPicture(sky, 265, 65, "vimo"));
}

}  // namespace
