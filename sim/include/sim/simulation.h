// The Earth-Moon-satellite simulation: plain data and free functions, no drawing.
//
// Frame and units, once for the whole library:
// - Lengths are pixels. The Earth sits fixed at the origin, which is the centre of the sky
//   (cx, cy in sky pixels); x grows to the right and y grows downward, so a negative y is
//   above the Earth.
// - Time is simulated time with no wall-clock meaning: one step advances it by SimState::dt.
//   Velocities are pixels per unit of simulated time, accelerations pixels per unit squared.
// - Every real is `extended` and every expression on reals is evaluated in it, intermediate
//   results included, in the order written, so a flight replays bit for bit.
// - The Moon feels only the Earth; the satellite feels the Earth and the Moon; nothing feels
//   the satellite.
#pragma once

#include <cstdint>
#include <limits>

namespace sim {

using extended = long double;
static_assert(std::numeric_limits<extended>::digits == 64,
              "the simulation needs an 80-bit extended real with a 64-bit significand");

struct Body {
    extended x = 0;  // pixels right of the Earth's centre
    extended y = 0;  // pixels below the Earth's centre
    extended vx = 0;
    extended vy = 0;

    bool operator==(const Body&) const = default;
};

// All zero until initSimulation; kEarth, kMoon, dt, cx and cy never change after it.
struct SimState {
    std::int32_t cx = 0;  // sky x of the Earth's centre
    std::int32_t cy = 0;  // sky y of the Earth's centre
    std::int32_t kEarth = 0;
    std::int32_t kMoon = 0;
    extended dt = 0;
    Body moon;
    Body sat;

    bool operator==(const SimState&) const = default;
};

struct Acceleration {
    extended ax = 0;
    extended ay = 0;
};

struct StepResult {
    bool hitMoon = false;   // closer than moonRadius to the Moon's centre before the step
    bool hitEarth = false;  // closer than earthRadius to the Earth's centre after the step
};

// How far above the Earth the Moon starts, on its circular orbit.
inline constexpr extended moonOrbitRadius = 200;
// The bodies' sizes: what a satellite hits, and half the side of their pictures.
inline constexpr extended earthRadius = 20;
inline constexpr extended moonRadius = 10;

// Sets the constants, puts the Moon moonOrbitRadius above the Earth at its circular speed, and
// centres the Earth in a sky of the given size. Leaves the satellite untouched.
void initSimulation(SimState& state, std::int32_t width, std::int32_t height);

// Puts the satellite on top of the Earth, leaving upward and to the right.
void launchSatellite(SimState& state);

// The pull on a body at (dx, dy) from an attracting body with parameter k; (0, 0) at a zero
// distance, where there is no direction to pull in.
Acceleration gravityPull(extended dx, extended dy, std::int32_t k);

// One semi-implicit Euler step of the Moon around the Earth.
void stepMoon(SimState& state);

// One semi-implicit Euler step of the satellite under the Earth and the Moon where the last
// stepMoon left it, then both collision tests. A distance that is not a number is a hit.
StepResult stepSatellite(SimState& state);

// Nearest integer, ties to even: Round(274.5) = 274, Round(275.5) = 276. Apply it to a whole
// expression, never to its terms. Saturates to the int32 range; a NaN gives 0.
std::int32_t roundHalfEven(extended value);

}  // namespace sim
