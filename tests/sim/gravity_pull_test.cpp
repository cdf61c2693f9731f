#include <gtest/gtest.h>

#include "sim/simulation.h"

namespace {

using sim::extended;

TEST(GravityPull, PointsTowardTheAttractingBodyWithInverseSquareStrength) {
    struct Case {
        extended dx, dy;
        std::int32_t k;
        extended ax, ay;
    };
    const Case cases[] = {
        {0, -200, 100000, 0, 2.5L},             // the Earth on the Moon at its start
        {0, -20, 100000, 0, 250},               // the Earth on the satellite at launch
        {200, 0, 100000, -2.5L, 0},             // to the right of the Earth
        {-3, 4, 125, 3, -4},                    // a 3-4-5 triangle: r3 = 125
        {0, 180, 10000, 0, -10000.0L / 32400},  // the Moon on the satellite at launch
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.dx << ", " << c.dy << ") k " << c.k);
        const auto [ax, ay] = sim::gravityPull(c.dx, c.dy, c.k);
        EXPECT_NEAR(ax, c.ax, 1e-15L);
        EXPECT_NEAR(ay, c.ay, 1e-15L);
    }
}

TEST(GravityPull, IsZeroAtZeroDistanceInsteadOfNotANumber) {
    const auto [ax, ay] = sim::gravityPull(0, 0, 10000);
    EXPECT_EQ(ax, 0);
    EXPECT_EQ(ay, 0);
}

}  // namespace
