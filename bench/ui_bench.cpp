// The game window's ticks on the offscreen platform: what one Moon or satellite tick costs,
// drawing into the paint box's surface included, what showing the touched rectangles costs
// afterwards, and what a repaint of the whole box costs next to them.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "platform/application.h"
#include "sim/simulation.h"
#include "ui/vimo1.h"

namespace {

// Handled outside the timed part, so the dirty region never grows beyond one tick's.
void showTouchedUntimed(benchmark::State& bench) {
    bench.PauseTiming();
    platform::Application::processMessages();
    bench.ResumeTiming();
}

void launch(TForm1& form) {
    sim::launchSatellite(form.state);
    form.Timer1->setActive(true);
}

void relaunchAfterCrash(benchmark::State& bench, TForm1& form) {
    if (form.Timer1->isActive()) return;
    bench.PauseTiming();
    launch(form);
    bench.ResumeTiming();
}

void moonTick(benchmark::State& bench, TForm1& form) {
    for (auto _ : bench) {
        form.mvtvimo();
        showTouchedUntimed(bench);
    }
    bench.SetItemsProcessed(bench.iterations());
}

void moonTickShown(benchmark::State& bench, TForm1& form) {
    for (auto _ : bench) {
        form.mvtvimo();
        platform::Application::processMessages();
    }
    bench.SetItemsProcessed(bench.iterations());
}

// A crash is one tick of a flight like any other; only the relaunch after it is untimed.
void satelliteTick(benchmark::State& bench, TForm1& form) {
    launch(form);
    for (auto _ : bench) {
        form.mvtsat();
        showTouchedUntimed(bench);
        relaunchAfterCrash(bench, form);
    }
    bench.SetItemsProcessed(bench.iterations());
}

void satelliteTickShown(benchmark::State& bench, TForm1& form) {
    launch(form);
    for (auto _ : bench) {
        form.mvtsat();
        platform::Application::processMessages();
        relaunchAfterCrash(bench, form);
    }
    bench.SetItemsProcessed(bench.iterations());
}

void fullRepaint(benchmark::State& bench, TForm1& form) {
    for (auto _ : bench) {
        form.pic->invalidate(form.pic->rect());
        platform::Application::processMessages();
    }
}

// The floor under the "shown" figures: one pass of the event loop with nothing to do.
void idleEventPass(benchmark::State& bench, TForm1&) {
    for (auto _ : bench) platform::Application::processMessages();
}

}  // namespace

int main(int argc, char** argv) {
    // Figures from the offscreen platform are the same on a build machine and a desktop.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    QApplication app(argc, argv);

    TForm1 form;
    form.FormCreate();
    // Only the benchmarks move time.
    form.Timer2->setActive(false);
    form.Timer1->setActive(false);
    form.show();
    platform::Application::processMessages();

    using Body = void (*)(benchmark::State&, TForm1&);
    const std::pair<const char*, Body> benchmarks[] = {
        {"BM_moonTick", moonTick},           {"BM_moonTickShown", moonTickShown},
        {"BM_satelliteTick", satelliteTick}, {"BM_satelliteTickShown", satelliteTickShown},
        {"BM_fullRepaint", fullRepaint},     {"BM_idleEventPass", idleEventPass},
    };
    for (const auto& [name, body] : benchmarks)
        benchmark::RegisterBenchmark(name,
                                     [body, &form](benchmark::State& bench) { body(bench, form); });
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
