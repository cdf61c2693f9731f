#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "sim/simulation.h"
#include "support/moon_orbit.h"
#include "support/printing.h"
#include "support/unsteered_flight.h"

namespace {

using sim::extended;

// The flight and how far from the Earth's centre it went.
std::pair<FlightOutcome, extended> flyUnsteeredMeasuringHeight(sim::SimState& state) {
    extended highest = 0;
    const FlightOutcome flight = flyUnsteered(state, 100000, [&](const sim::SimState& now) {
        highest = std::max(highest, std::hypot(now.sat.x, now.sat.y));
    });
    return {flight, highest};
}

TEST(Flight, UnsteeredLaunchFallsBackToEarthWhereverTheMoonIs) {
    constexpr int phases = 64;
    sim::SimState sky;
    sim::initSimulation(sky, 550, 550);
    for (int phase = 0; phase < phases; ++phase) {
        SCOPED_TRACE(testing::Message() << "Moon phase " << phase << "/" << phases);
        sim::SimState state = sky;
        const auto [flight, highest] = flyUnsteeredMeasuringHeight(state);
        EXPECT_TRUE(flight.end.hitEarth);
        EXPECT_FALSE(flight.end.hitMoon);
        EXPECT_GE(flight.ticks, 1200);
        EXPECT_LE(flight.ticks, 1370);
        EXPECT_GE(highest, 90);
        EXPECT_LE(highest, 96);

        const int nextPhaseAt = (phase + 1) * moonStepsPerRevolution / phases;
        for (int i = phase * moonStepsPerRevolution / phases; i < nextPhaseAt; ++i) {
            sim::stepMoon(sky);
        }
    }
}

// The figures were checked against an exact-rational model of the 64-bit-significand
// arithmetic, operation by operation: any change in the order of operations, a fused
// multiply-add or a wider or narrower real shows up here.
TEST(Flight, ReplaysBitForBit) {
    sim::SimState state;
    sim::initSimulation(state, 550, 550);
    const FlightOutcome flight = flyUnsteered(state);
    EXPECT_EQ(flight.ticks, 1302);
    EXPECT_EQ(state.moon, (sim::Body{0x8.50c52add01d4b78p+4L, -0x9.546a74210e44c29p+4L,
                                     0x8.5931a0e3fd8f69ap+1L, 0xe.e12c3ea14bc3218p+0L}));
    EXPECT_EQ(state.sat, (sim::Body{0x9.a0add2335e7521cp+1L, -0x8.5778cb049ed5e6fp-1L,
                                    -0x9.489b9d78189512ap+3L, 0xc.37de47d5c8ddb7cp+2L}));
}

}  // namespace
