/*
 * Checks one satellite step at a time: the motion under the pulls of the Earth and the Moon, and
 * the two hit flags that sim::stepSatellite returns. The fixture initialises the sky but that
 * leaves the satellite unset, so each test launches it or places it before stepping. The Moon
 * stays where it is throughout, because nothing here calls stepMoon. The order inside a step
 * matters to the flags: the Moon is tested at the position before the move, the Earth at the one
 * after it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "sim/simulation.h"
#include "support/printing.h"

namespace {

using sim::Body;
using sim::extended;

class SatelliteStep : public testing::Test {
protected:
    void SetUp() override { sim::initSimulation(state, 550, 550); }

    extended distanceToEarth() const { return std::hypot(state.sat.x, state.sat.y); }
    extended distanceToMoon() const {
        return std::hypot(state.moon.x - state.sat.x, state.moon.y - state.sat.y);
    }

    sim::SimState state;
};

TEST_F(SatelliteStep, FirstStepAfterLaunchClimbsAgainstBothPulls) {
    sim::launchSatellite(state);
    const sim::StepResult result = sim::stepSatellite(state);
    EXPECT_FALSE(result.hitMoon);
    EXPECT_FALSE(result.hitEarth);
    EXPECT_NEAR(state.sat.vx, 40, 1e-15L);
    // The Earth pulls down with 100000 / 20² = 250 and the Moon up with 10000 / 180² = 0.3086, so
    // vy becomes -80 + 249.6914 * 0.005 = -78.7515. The new vy then moves y by -0.3938. Both
    // bodies are straight above or below, so vx keeps its 40.
    EXPECT_NEAR(state.sat.vy, -78.7515432L, 1e-7L);
    EXPECT_NEAR(state.sat.x, 0.2L, 1e-15L);
    EXPECT_NEAR(state.sat.y, -20.3937577L, 1e-7L);
    EXPECT_NEAR(distanceToEarth(), 20.3947384L, 1e-7L);
    EXPECT_EQ(state.moon.y, -200);  // the satellite step never moves the Moon
}

// With dt = 0 nothing moves, so both tests see exactly the distances placed here.
TEST_F(SatelliteStep, HitsStrictlyInsideTheCirclesAndWhenNotANumber) {
    constexpr extended nan = std::numeric_limits<extended>::quiet_NaN();
    struct Case {
        const char* name;
        Body moon, sat;
        bool hitMoon, hitEarth;
    };
    const Body moonAtStart{0, -200, 0, 0};
    // The radii are 20 for the Earth and 10 for the Moon, and a distance equal to the radius is no
    // hit. The slanting rows give exact distances: (12, 16) is 20 from the Earth, and (6, -192) is
    // 6 and 8 away from the Moon, so 10. A position that is not a number must count as both hits,
    // although a plain "distance < radius" is false for it.
    const Case cases[] = {
        {"on the Earth's circle", moonAtStart, {0, -20, 0, 0}, false, false},
        {"on the Earth's circle, aslant", moonAtStart, {12, 16, 0, 0}, false, false},
        {"just inside the Earth's circle",
         moonAtStart,
         {0, std::nextafter(-20.0L, 0.0L), 0, 0},
         false,
         true},
        {"on the Moon's circle", moonAtStart, {0, -190, 0, 0}, false, false},
        {"on the Moon's circle, aslant", moonAtStart, {6, -192, 0, 0}, false, false},
        {"just inside the Moon's circle",
         moonAtStart,
         {0, std::nextafter(-190.0L, -200.0L), 0, 0},
         true,
         false},
        {"inside both at once", {0, -25, 0, 0}, {0, -18, 0, 0}, true, true},
        {"nowhere", moonAtStart, {nan, nan, 0, 0}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        state.dt = 0;
        state.moon = c.moon;
        state.sat = c.sat;
        const sim::StepResult result = sim::stepSatellite(state);
        EXPECT_EQ(result.hitMoon, c.hitMoon);
        EXPECT_EQ(result.hitEarth, c.hitEarth);
    }
}

TEST_F(SatelliteStep, MoonHitShowsOnTheStepAfterEnteringItsDisc) {
    // At -600 a step covers about 3 px, from 12 px to about 9 px from the Moon's centre. The first
    // step still judges the 12 px, and the second starts from inside.
    state.sat = Body{0, -188, 0, -600};  // 12 px below the Moon, rising fast
    const sim::StepResult entering = sim::stepSatellite(state);
    ASSERT_LT(distanceToMoon(), 10);
    EXPECT_FALSE(entering.hitMoon);

    const sim::StepResult inside = sim::stepSatellite(state);
    EXPECT_TRUE(inside.hitMoon);
    EXPECT_FALSE(inside.hitEarth);
}

TEST_F(SatelliteStep, EarthHitShowsOnTheStepThatEntersItsDisc) {
    // One step covers about 2 px, from 21 to about 19 px from the centre, and the Earth test
    // already sees the 19.
    state.sat = Body{0, -21, 0, 400};  // 21 px above the Earth, falling fast
    const sim::StepResult entering = sim::stepSatellite(state);
    ASSERT_LT(distanceToEarth(), 20);
    EXPECT_TRUE(entering.hitEarth);
    EXPECT_FALSE(entering.hitMoon);
}

// The offset to the Moon is zero here, and gravityPull answers that with no pull instead of
// dividing zero by zero, which would spoil the position for good.
TEST_F(SatelliteStep, AtTheMoonsCentreHitsTheMoonAndStaysFinite) {
    state.sat = Body{state.moon.x, state.moon.y, 0, 0};
    const sim::StepResult result = sim::stepSatellite(state);
    EXPECT_TRUE(result.hitMoon);
    EXPECT_FALSE(result.hitEarth);
    EXPECT_TRUE(std::isfinite(state.sat.x));
    EXPECT_TRUE(std::isfinite(state.sat.y));
    // Only the Earth pulls: straight down, 2.5 px per unit squared.
    EXPECT_EQ(state.sat.vx, 0);
    EXPECT_NEAR(state.sat.vy, 2.5L * 0.005L, 1e-15L);
}

TEST_F(SatelliteStep, KeepsSteppingAnEscapingSatellite) {
    state.sat = Body{0, -20, 5000, 0};  // fifty times the escape speed, away from the Moon
    for (int i = 0; i < 100000; ++i) {
        const sim::StepResult result = sim::stepSatellite(state);
        ASSERT_FALSE(result.hitEarth || result.hitMoon) << "step " << i;
    }
    // The 100000 steps of 0.005 make 500 units of time, so at nearly 5000 the satellite gets about
    // 2.5 million px away. Gravity can only slow it on the way out, hence the upper bound of 5000.
    EXPECT_GT(distanceToEarth(), 1e6L);
    const extended speed = std::hypot(state.sat.vx, state.sat.vy);
    EXPECT_GT(speed, 4900);
    EXPECT_LT(speed, 5000);
}

}  // namespace
