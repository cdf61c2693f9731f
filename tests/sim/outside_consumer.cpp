// A program of its own, built like any user of the library: this one header, the library,
// nothing else from the project. It flies one unsteered launch and fails unless the
// satellite comes back down on the Earth.
#include "sim/simulation.h"

int main() {
    sim::SimState state;
    sim::initSimulation(state, 550, 550);
    sim::launchSatellite(state);
    sim::StepResult result;
    int steps = 0;
    while (!result.hitEarth && !result.hitMoon && steps < 100000) {
        sim::stepMoon(state);
        result = sim::stepSatellite(state);
        ++steps;
    }
    return result.hitEarth && !result.hitMoon && steps > 1000 ? 0 : 1;
}
