/*
 * Advances the Moon and the satellite in small time steps, working only on the SimState passed in.
 * initSimulation has to run first, since the steps read its constants, and launchSatellite gives
 * the satellite its start. Both steps get their accelerations from gravityPull.
 */
#include "sim/simulation.h"

#include <cmath>

// Fast math would reorder and contract the steps, and a flight would no longer replay.
#ifdef __FAST_MATH__
#error "orbavel_sim must not be built with fast math"
#endif

namespace sim {

namespace {

extended distance(extended dx, extended dy) { return std::sqrt(dx * dx + dy * dy); }

}  // namespace

void initSimulation(SimState& state, std::int32_t width, std::int32_t height) {
    state.kEarth = 100000;
    state.kMoon = 10000;
    // The L suffix matters: a plain 0.005 would be rounded to double first and change every
    // flight.
    state.dt = 0.005L;
    // Circular speed is the root of k / r: sqrt(100000 / 200), about 22.36.
    state.moon.vx = std::sqrt(static_cast<extended>(state.kEarth) / moonOrbitRadius);
    state.moon.vy = 0;
    state.moon.x = 0;
    state.moon.y = -moonOrbitRadius;
    state.cx = roundHalfEven(static_cast<extended>(width) / 2);
    state.cy = roundHalfEven(static_cast<extended>(height) / 2);
}

void launchSatellite(SimState& state) {
    state.sat.vx = 40;
    state.sat.vy = -80;
    state.sat.x = 0;
    state.sat.y = -earthRadius;
}

Acceleration gravityPull(extended dx, extended dy, std::int32_t k) {
    const extended r = distance(dx, dy);
    const extended r3 = r * (r * r);
    if (r3 == 0) {
        return {0, 0};
    }
    // Dividing by the cube gives direction and inverse square in one: at (0, -200) with k 100000
    // the pull is 20000000 / 8000000 = 2.5 downward.
    return {((-dx) * k) / r3, ((-dy) * k) / r3};
}

void stepMoon(SimState& state) {
    Body& moon = state.moon;
    const auto [ax, ay] = gravityPull(moon.x, moon.y, state.kEarth);
    moon.vx = ax * state.dt + moon.vx;
    moon.vy = ay * state.dt + moon.vy;
    // Uses the velocity just updated; moving first would make it a different integrator.
    moon.x = moon.vx * state.dt + moon.x;
    moon.y = moon.vy * state.dt + moon.y;
}

StepResult stepSatellite(SimState& state) {
    Body& sat = state.sat;
    const auto [earthAx, earthAy] = gravityPull(sat.x, sat.y, state.kEarth);
    const extended dx = state.moon.x - sat.x;
    const extended dy = state.moon.y - sat.y;
    // gravityPull wants the satellite as seen from the Moon, hence the signs.
    const auto [moonAx, moonAy] = gravityPull(-dx, -dy, state.kMoon);
    sat.vx = (earthAx + moonAx) * state.dt + sat.vx;
    sat.vy = (earthAy + moonAy) * state.dt + sat.vy;
    sat.x = sat.vx * state.dt + sat.x;
    sat.y = sat.vy * state.dt + sat.y;
    // Written as failed "at least" tests so that a NaN distance ends the flight.
    const extended satDistMoon = distance(dx, dy);
    const extended satDistEarth = distance(sat.x, sat.y);
    return {!(satDistMoon >= moonRadius), !(satDistEarth >= earthRadius)};
}

std::int32_t roundHalfEven(extended value) {
    // A NaN fails both range tests below and would reach the cast, which is undefined for it.
    if (std::isnan(value)) {
        return 0;
    }
    if (value <= std::numeric_limits<std::int32_t>::min()) {
        return std::numeric_limits<std::int32_t>::min();
    }
    if (value >= std::numeric_limits<std::int32_t>::max()) {
        return std::numeric_limits<std::int32_t>::max();
    }
    // The default rounding mode rounds ties to even, and nothing in the game changes it.
    return static_cast<std::int32_t>(std::nearbyint(value));
}

}  // namespace sim
