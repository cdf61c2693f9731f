#pragma once

#include <limits>

#include "sim/simulation.h"

struct FlightOutcome {
    int ticks = 0;
    sim::StepResult end;  // the hits of the last tick
};

// One unsteered flight as the game runs it, from the launch: each tick steps the Moon, then
// the satellite, until a hit ends the flight or `maxTicks` have passed. `afterTick` sees the
// state after each tick.
template <class AfterTick>
FlightOutcome flyUnsteered(sim::SimState& state, int maxTicks, AfterTick afterTick) {
    FlightOutcome flight;
    sim::launchSatellite(state);
    while (!flight.end.hitEarth && !flight.end.hitMoon && flight.ticks < maxTicks) {
        sim::stepMoon(state);
        flight.end = sim::stepSatellite(state);
        ++flight.ticks;
        afterTick(state);
    }
    return flight;
}

inline FlightOutcome flyUnsteered(sim::SimState& state,
                                  int maxTicks = std::numeric_limits<int>::max()) {
    return flyUnsteered(state, maxTicks, [](const sim::SimState&) {});
}
