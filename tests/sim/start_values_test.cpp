/*
 * Checks what sim::initSimulation and sim::launchSatellite write into a state and what they leave
 * alone. Init sets the constants, the Earth's centre on the screen and the Moon, but not the
 * satellite; launch sets the satellite and nothing else. A flight therefore needs init first and
 * launch after it, and a launch can be repeated without another init.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "sim/simulation.h"
#include "support/printing.h"

namespace {

using sim::Body;
using sim::extended;
using sim::SimState;

// A state that has flown, in another sky, starts again exactly as a new one does: init sets
// everything but the satellite, and leans on no value it found.
TEST(StartValues, InitStartsAFlownStateAgainAsANewOne) {
    SimState fresh;
    sim::initSimulation(fresh, 550, 550);

    SimState flown;
    sim::initSimulation(flown, 301, 199);
    sim::launchSatellite(flown);
    for (int i = 0; i < 1000; ++i) {
        sim::stepMoon(flown);
        sim::stepSatellite(flown);
    }
    // Values that would show if init used them before setting them: a Moon speed worked out from
    // the old kEarth would be the root of a negative number.
    flown.kEarth = -1;
    flown.kMoon = -1;
    flown.dt = 1;
    sim::initSimulation(flown, 550, 550);

    EXPECT_NE(flown.sat, fresh.sat) << "init leaves the satellite alone";
    flown.sat = fresh.sat;
    EXPECT_EQ(flown, fresh);
}

TEST(StartValues, InitSetsTheConstantsAndTheMoonOnItsCircularOrbit) {
    SimState state;
    sim::initSimulation(state, 550, 550);
    EXPECT_EQ(state.kEarth, 100000);
    EXPECT_EQ(state.kMoon, 10000);
    EXPECT_EQ(state.dt, 0.005L);
    EXPECT_EQ(state.moon.x, 0);
    EXPECT_EQ(state.moon.y, -200);
    // On a circular orbit the speed is the root of kEarth / radius, here 100000 / 200 = 500. The
    // comparison is exact, so a root taken in double precision would fail.
    EXPECT_EQ(state.moon.vx, std::sqrt(500.0L));
    EXPECT_NEAR(state.moon.vx, 22.36067977499789696L, 1e-17L);
    EXPECT_EQ(state.moon.vy, 0);
}

TEST(StartValues, InitCentresTheEarthRoundingHalvesToEven) {
    struct Case {
        std::int32_t width, height, cx, cy;
    };
    // Half of 551 is 275.5 and goes up to 276, half of 549 is 274.5 and goes down to 274. Integer
    // division would give 275 for the first and 1 instead of 2 for a height of 3.
    const Case cases[] = {
        {550, 550, 275, 275}, {551, 549, 276, 274}, {549, 551, 274, 276},
        {1, 3, 0, 2},         {0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        SimState state;
        sim::initSimulation(state, c.width, c.height);
        EXPECT_EQ(state.cx, c.cx);
        EXPECT_EQ(state.cy, c.cy);
    }
}

TEST(StartValues, InitLeavesTheSatelliteAlone) {
    SimState state;
    state.sat = Body{1.5L, -2.5L, 3.5L, -4.5L};
    sim::initSimulation(state, 550, 550);
    EXPECT_EQ(state.sat, (Body{1.5L, -2.5L, 3.5L, -4.5L}));
}

TEST(Launch, PutsTheSatelliteOnTopOfTheEarthWhateverItHeld) {
    SimState state;
    sim::initSimulation(state, 550, 550);
    // Moves the Moon off its starting place, so that a launch which put it back would be noticed.
    for (int i = 0; i < 100; ++i) {
        sim::stepMoon(state);
    }
    const Body moon = state.moon;
    state.sat = Body{17, 42, -3, 9};  // a previous flight, thrust during the countdown

    sim::launchSatellite(state);
    EXPECT_EQ(state.sat, (Body{0, -20, 40, -80}));
    EXPECT_EQ(state.moon, moon);

    // A second launch must change nothing, which also shows that the starting speed is set and not
    // added.
    const SimState once = state;
    sim::launchSatellite(state);
    EXPECT_EQ(state, once);
}

}  // namespace
