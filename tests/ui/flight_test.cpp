/*
 * Flies the satellite in a real game window by firing its timers by hand, then looks at the
 * simulation state, the controls and the pixels of the sky. Flights start either through the
 * countdown or by setting the state and Timer1 directly. The tests follow the trace a flight
 * draws, the ways it ends and the marker left there, and the fuel that thrust costs.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/controls/color.h"
#include "support/game_window.h"
#include "support/gui_helpers.h"
#include "ui/scene.h"

namespace {

// The game window, and a launch when the test wants the satellite flying.
class WindowTest : public ::testing::Test {
protected:
    // The assertion ends this helper alone, not the test that called it: after a failure here the
    // test's later lines still run.
    void launch() {
        launchByCountdown(form);
        ASSERT_TRUE(form.Timer1->isActive());
    }

    GameWindow window;
    // Refers into window, so it is declared after it. The three names below are one fixture, so
    // their tests share this setup but are reported under separate suites.
    TForm1& form = window.form;
};
using Flight = WindowTest;
using Crash = WindowTest;
using Fuel = WindowTest;

TEST_F(Flight, EachTickPlotsOnePixelInTheSelectedColor) {
    launch();
    for (int i = 0; i < 30; ++i) form.Timer1->fire();
    EXPECT_EQ(window.skyPixel(tracePixel(form.state).x(), tracePixel(form.state).y()),
              qRgb(255, 255, 255));

    // The new choice has to hold from the very next tick, so one fire is enough to see it.
    form.colorbox->setSelectedColor(platform::Color(0, 255, 0));
    form.Timer1->fire();
    const QPoint green = tracePixel(form.state);
    EXPECT_EQ(window.skyPixel(green.x(), green.y()), qRgb(0, 255, 0));
}

TEST_F(Flight, ASystemColorIsPlottedAsItsCurrentRgb) {
    launch();
    const platform::Color highlight = platform::Color::system(platform::Color::System::Highlight);
    form.colorbox->setSelectedColor(highlight);
    // Makes sure the picker holds the system colour itself. Had it stored a fixed RGB value, the
    // pixel below would prove nothing about looking the colour up.
    ASSERT_EQ(form.colorbox->selectedColor(), highlight);
    for (int i = 0; i < 40; ++i) form.Timer1->fire();
    const QPoint p = tracePixel(form.state);
    EXPECT_EQ(window.skyPixel(p.x(), p.y()), highlight.rgb());
}

TEST_F(Flight, UnsteeredFlightCrashesOnTheEarth) {
    launch();
    int ticks = 0;
    // The Moon's timer fires before the satellite's on each round. The limit of 5000 ends the loop
    // if the flight never crashes, and the upper bound below then fails.
    while (form.Timer1->isActive() && ticks < 5000) {
        form.Timer2->fire();
        form.Timer1->fire();
        ++ticks;
    }
    EXPECT_GE(ticks, 1200);
    EXPECT_LE(ticks, 1370);
    EXPECT_TRUE(form.comstart->isEnabled());
    EXPECT_TRUE(form.crash->isVisible());
    // Being within the Earth's radius tells this crash from one on the Moon, which would leave the
    // controls in the same state.
    EXPECT_LT(
        std::hypot(static_cast<double>(form.state.sat.x), static_cast<double>(form.state.sat.y)),
        static_cast<double>(sim::earthRadius));
}

// The y of 18.5 ends in a half, so it is the coordinate the tie rule decides; the x of -3.6 simply
// goes to its nearest pixel.
TEST_F(Crash, MarkerCentresOnTheSatellitesPixelWithTiesToEven) {
    form.state.sat.x = -3.6L;
    form.state.sat.y = 18.5L;
    form.crashproc();
    EXPECT_TRUE(form.crash->isVisible());
    EXPECT_EQ(form.crash->pos(), QPoint(274, 296));
    EXPECT_FALSE(form.Timer1->isActive());
    EXPECT_TRUE(form.comstart->isEnabled());
}

// The marker is drawn by the paint box into its surface, so the repaint shows as the red
// fill at the marker's new place and as sky again at its old one.
TEST_F(Crash, RepaintsTheMarkersOldAndNewPlaces) {
    auto& canvas = form.pic->canvas();
    canvas.setPixel(540, 5, platform::white);    // old place (545, 10) in box coordinates
    canvas.setPixel(270, 292, platform::white);  // new place's centre
    form.state.sat.x = -3.6L;
    form.state.sat.y = 18.5L;
    form.crashproc();
    // Repaints wait in the event queue. Without this the white planted at the old place would
    // still be there when the pixels are read.
    platform::Application::processMessages();
    EXPECT_EQ(window.skyPixel(540, 5), platform::navy.rgb());
    EXPECT_EQ(window.skyPixel(271, 293), qRgb(255, 0, 0));
}

TEST_F(Crash, LastPixelIsPlottedAndTheMarkerStaysForTheNextFlight) {
    launch();
    flyUntilCrash(form);
    // Until the marker's area is repainted, the crashing tick's pixel shows under it.
    const QPoint last = tracePixel(form.state);
    EXPECT_EQ(window.skyPixel(last.x(), last.y()), qRgb(255, 255, 255));
    // Kept to compare after the second launch, which must neither hide nor move the marker during
    // its first hundred ticks.
    const QPoint marker = form.crash->pos();

    launch();
    for (int i = 0; i < 100; ++i) form.Timer1->fire();
    EXPECT_TRUE(form.crash->isVisible());
    EXPECT_EQ(form.crash->pos(), marker);
}

// The Moon alone stops a flight: the marker shows over the Moon, far from the Earth.
TEST_F(Crash, FlyingIntoTheMoonEndsTheFlightThere) {
    form.state.sat = {0, -170, 0, -30};  // 30 px below the Moon, climbing towards it
    // Sets by hand what a launch leaves behind: the satellite's timer running and Start disabled.
    // Otherwise finding Start enabled at the end would say nothing about the crash.
    form.Timer1->setActive(true);
    form.comstart->setEnabled(false);
    flyUntilCrash(form);
    EXPECT_TRUE(form.comstart->isEnabled());
    settle();
    const QImage shown = grabPixels(form);
    const QRect marker = form.crash->geometry();
    const QRect moon = scene::moonTile(form.state, form.state.moon.x, form.state.moon.y);
    // The tile is in the sky's coordinates and the marker in the window's, so the tile is shifted
    // by the paint box's position before they are compared.
    EXPECT_TRUE(moon.translated(form.pic->pos()).contains(marker.center()));
    EXPECT_EQ(shown.pixel(marker.center()), qRgb(255, 0, 0));
}

// The marker is a red disc: its corners show what lies under it.
TEST_F(Crash, TheMarkerIsARoundRedDot) {
    form.state.sat.x = 100;  // over open sky
    form.state.sat.y = 100;
    form.crashproc();
    settle();
    const QImage shown = grabPixels(form);
    const QRect marker = form.crash->geometry();
    EXPECT_EQ(shown.pixel(marker.center()), qRgb(255, 0, 0));
    for (const QPoint corner :
         {marker.topLeft(), marker.topRight(), marker.bottomLeft(), marker.bottomRight()}) {
        SCOPED_TRACE(testing::Message() << corner.x() << "," << corner.y());
        EXPECT_EQ(shown.pixel(corner), platform::navy.rgb());
    }
}

TEST_F(Crash, AStepThatHitsBothBodiesCrashesOnceInEffect) {
    form.Timer1->setActive(true);
    form.comstart->setEnabled(false);
    // The satellite is 19 pixels from the Earth's centre and 6 from the Moon's, so one step meets
    // both. The outcome must look like that of a single crash.
    form.state.moon = {0, -25, 0, 0};
    form.state.sat = {0, -19, 0, 0};
    form.mvtsat();
    EXPECT_FALSE(form.Timer1->isActive());
    EXPECT_TRUE(form.comstart->isEnabled());
    EXPECT_TRUE(form.crash->isVisible());
}

TEST_F(Fuel, HundredClicksEmptyTheTankAndTheNextChangesNothing) {
    // Thrust works before any launch. Each click takes one unit from the tank and adds one to vx,
    // so a hundred clicks go from 100 and 0 to 0 and 100.
    for (int i = 0; i < 100; ++i) QTest::mouseClick(form.comright, Qt::LeftButton);
    EXPECT_EQ(form.power->value(), 0);
    EXPECT_EQ(form.state.sat.vx, 100);
    QTest::mouseClick(form.comright, Qt::LeftButton);
    EXPECT_EQ(form.power->value(), 0);
    EXPECT_EQ(form.state.sat.vx, 100);
}

TEST_F(Fuel, EachArrowChangesTheVelocityByOneUnit) {
    const struct {
        const char* button;
        // The y axis points down the screen, so thrust upwards is -1.
        sim::extended dvx, dvy;
    } arrows[] = {{"comup", 0, -1}, {"comdown", 0, 1}, {"comleft", -1, 0}, {"comright", 1, 0}};
    launch();
    int fuel = form.power->value();
    for (const auto& arrow : arrows) {
        SCOPED_TRACE(arrow.button);
        // No timer fires between reading this and the click, so gravity has no part in the change
        // of velocity.
        const sim::Body before = form.state.sat;
        QTest::mouseClick(form.findChild<QWidget*>(arrow.button), Qt::LeftButton);
        EXPECT_EQ(form.state.sat.vx, before.vx + arrow.dvx);
        EXPECT_EQ(form.state.sat.vy, before.vy + arrow.dvy);
        EXPECT_EQ(form.power->value(), --fuel);
    }
}

TEST_F(Fuel, StartRefillsTheTankAndTheLaunchOverwritesEarlierThrust) {
    // Spends 30 units and builds up a speed before the launch, so that both have something to
    // undo.
    for (int i = 0; i < 30; ++i) QTest::mouseClick(form.comup, Qt::LeftButton);
    EXPECT_EQ(form.power->value(), 70);
    launch();
    EXPECT_EQ(form.power->value(), 100);
    expectJustLaunched(form);
}

}  // namespace
