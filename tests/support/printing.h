// Readable failure messages: the reals are printed in full, so a one-bit change shows.
#pragma once

#include <iomanip>
#include <limits>
#include <ostream>

#include "sim/simulation.h"

namespace sim {

inline void PrintTo(const Body& body, std::ostream* out) {
    *out << std::setprecision(std::numeric_limits<extended>::max_digits10) << "{x " << body.x
         << ", y " << body.y << ", vx " << body.vx << ", vy " << body.vy << "}";
}

inline void PrintTo(const SimState& state, std::ostream* out) {
    *out << "{cx " << state.cx << ", cy " << state.cy << ", kEarth " << state.kEarth << ", kMoon "
         << state.kMoon << ", dt " << state.dt << ", moon ";
    PrintTo(state.moon, out);
    *out << ", sat ";
    PrintTo(state.sat, out);
    *out << "}";
}

}  // namespace sim
