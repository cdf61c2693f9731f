#include <benchmark/benchmark.h>

#include "sim/simulation.h"
#include "support/unsteered_flight.h"

namespace {

sim::SimState startValues() {
    sim::SimState state;
    sim::initSimulation(state, 550, 550);
    return state;
}

void BM_stepMoon(benchmark::State& bench) {
    sim::SimState state = startValues();
    for (auto _ : bench) {
        sim::stepMoon(state);
        benchmark::DoNotOptimize(state.moon);
    }
    bench.SetItemsProcessed(bench.iterations());
}
BENCHMARK(BM_stepMoon);

// Relaunches after each landing so that every step is one of a real flight, never one deep
// inside the Earth.
void BM_stepSatellite(benchmark::State& bench) {
    sim::SimState state = startValues();
    sim::launchSatellite(state);
    for (auto _ : bench) {
        const sim::StepResult result = sim::stepSatellite(state);
        benchmark::DoNotOptimize(result);
        if (result.hitEarth || result.hitMoon) {
            sim::launchSatellite(state);
        }
    }
    bench.SetItemsProcessed(bench.iterations());
}
BENCHMARK(BM_stepSatellite);

// One unsteered flight as the game runs it, a Moon step then a satellite step per tick, from
// launch to landing. An item is one tick.
void BM_unsteeredFlight(benchmark::State& bench) {
    const sim::SimState sky = startValues();
    std::int64_t ticks = 0;
    for (auto _ : bench) {
        sim::SimState state = sky;
        ticks += flyUnsteered(state).ticks;
        benchmark::DoNotOptimize(state);
    }
    bench.SetItemsProcessed(ticks);
    bench.counters["ticks"] =
        benchmark::Counter(static_cast<double>(ticks), benchmark::Counter::kAvgIterations);
    bench.counters["per_tick"] = benchmark::Counter(
        static_cast<double>(ticks), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_unsteeredFlight);

}  // namespace
