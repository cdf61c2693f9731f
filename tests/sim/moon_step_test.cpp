/*
 * Steps the Moon with sim::stepMoon and compares its path with the circle of radius 200 around the
 * Earth at the origin. The fixture gives each test a freshly initialised state, with the Moon at
 * (0, -200) moving right, and the tests then look at one step, one revolution and fifty. Screen
 * coordinates apply, so y grows downward and a negative y lies above the Earth.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "sim/simulation.h"
#include "support/moon_orbit.h"

namespace {

using sim::extended;

class MoonStep : public testing::Test {
protected:
    void SetUp() override { sim::initSimulation(state, 550, 550); }

    void step(int count) {
        for (int i = 0; i < count; ++i) {
            sim::stepMoon(state);
        }
    }

    extended radius() const { return std::hypot(state.moon.x, state.moon.y); }

    sim::SimState state;
};

TEST_F(MoonStep, FirstStepMovesTheVelocityBeforeThePosition) {
    // The pull at distance 200 is 100000 / 200² = 2.5 downward, so a step of 0.005 gives vy =
    // 0.0125 and moves y by 0.0125 * 0.005 = 0.0000625. Moving before accelerating would leave y
    // at -200.
    step(1);
    EXPECT_NEAR(state.moon.vx, 22.360679775L, 1e-9L);
    EXPECT_NEAR(state.moon.vy, 0.0125L, 1e-15L);
    // Semi-implicit Euler: the position already moves with the new vy.
    EXPECT_NEAR(state.moon.x, 0.1118033989L, 1e-10L);
    EXPECT_NEAR(state.moon.y, -199.9999375L, 1e-10L);
}

TEST_F(MoonStep, CirclesClockwiseOnScreenTopRightBottomLeft) {
    struct Quarter {
        int steps;
        extended x, y;
    };
    const Quarter quarters[] = {
        {moonStepsPerRevolution / 4, 200, 0},
        {moonStepsPerRevolution / 2, 0, 200},
        {moonStepsPerRevolution * 3 / 4, -200, 0},
        {moonStepsPerRevolution, 0, -200},
    };
    int done = 0;
    for (const Quarter& q : quarters) {
        SCOPED_TRACE(testing::Message() << "after " << q.steps << " steps");
        // The step counts in the table are totals from the start, so only the difference is
        // stepped.
        step(q.steps - done);
        done = q.steps;
        EXPECT_NEAR(state.moon.x, q.x, 0.5L);
        EXPECT_NEAR(state.moon.y, q.y, 0.5L);
    }
}

TEST_F(MoonStep, ReturnsOverTheEarthAfterAbout11240Steps) {
    int steps = 0;
    bool crossedTop = false;
    while (!crossedTop && steps < 2 * moonStepsPerRevolution) {
        const extended before = state.moon.x;
        sim::stepMoon(state);
        ++steps;
        // Going clockwise, x turns from negative to positive only over the top; at the bottom it
        // changes the other way. The cap of two revolutions ends the loop for a Moon that never
        // returns.
        crossedTop = steps > 1 && before < 0 && state.moon.x >= 0 && state.moon.y < 0;
    }
    EXPECT_TRUE(crossedTop);
    EXPECT_NEAR(steps, moonStepsPerRevolution, 10);
}

TEST_F(MoonStep, NeitherSpiralsInNorOutOverFiftyRevolutions) {
    extended lowest = radius();
    extended highest = radius();
    for (int i = 0; i < 50 * moonStepsPerRevolution; ++i) {
        sim::stepMoon(state);
        lowest = std::min(lowest, radius());
        highest = std::max(highest, radius());
    }
    EXPECT_GE(lowest, 199.94L);
    EXPECT_LE(highest, 200.06L);
}

TEST_F(MoonStep, IgnoresTheSatellite) {
    sim::SimState withSatellite = state;
    withSatellite.sat = sim::Body{0, -195, 10, 10};  // right beside the Moon
    step(1000);
    for (int i = 0; i < 1000; ++i) {
        sim::stepMoon(withSatellite);
    }
    EXPECT_EQ(withSatellite.moon, state.moon);
}

}  // namespace
