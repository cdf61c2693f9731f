// The game window's ticks on the offscreen platform: what one Moon or satellite tick costs,
// drawing into the paint box's surface included, what showing the touched rectangles costs
// afterwards, and what a repaint of the whole box costs next to them.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <chrono>
#include <utility>

#include "platform/application/application.h"
#include "platform/application/offscreen.h"
#include "sim/simulation.h"
#include "ui/vimo1.h"

namespace {

// The ticks take microseconds, less than the benchmark library's own pause and resume, so
// the timed part is clocked by hand and everything around it stays out of the figure.
template <class Work>
double secondsOf(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void showTouched() { platform::Application::processMessages(); }

void launch(TForm1& form) {
    sim::launchSatellite(form.state);
    form.Timer1->setActive(true);
}

// A crash is one tick of a flight like any other; only the relaunch after it is untimed.
void relaunchAfterCrash(TForm1& form) {
    if (!form.Timer1->isActive()) launch(form);
}

void moonTick(benchmark::State& bench, TForm1& form) {
    for (auto _ : bench) {
        bench.SetIterationTime(secondsOf([&] { form.mvtvimo(); }));
        showTouched();
    }
}

void moonTickRepaint(benchmark::State& bench, TForm1& form) {
    for (auto _ : bench) {
        form.mvtvimo();
        bench.SetIterationTime(secondsOf(showTouched));
    }
}

void moonTickShown(benchmark::State& bench, TForm1& form) {
    for (auto _ : bench)
        bench.SetIterationTime(secondsOf([&] {
            form.mvtvimo();
            showTouched();
        }));
}

void satelliteTick(benchmark::State& bench, TForm1& form) {
    launch(form);
    for (auto _ : bench) {
        bench.SetIterationTime(secondsOf([&] { form.mvtsat(); }));
        showTouched();
        relaunchAfterCrash(form);
    }
}

void satelliteTickRepaint(benchmark::State& bench, TForm1& form) {
    launch(form);
    for (auto _ : bench) {
        form.mvtsat();
        bench.SetIterationTime(secondsOf(showTouched));
        relaunchAfterCrash(form);
    }
}

void satelliteTickShown(benchmark::State& bench, TForm1& form) {
    launch(form);
    for (auto _ : bench) {
        bench.SetIterationTime(secondsOf([&] {
            form.mvtsat();
            showTouched();
        }));
        relaunchAfterCrash(form);
    }
}

void fullRepaint(benchmark::State& bench, TForm1& form) {
    for (auto _ : bench)
        bench.SetIterationTime(secondsOf([&] {
            form.pic->invalidate(form.pic->rect());
            showTouched();
        }));
}

// The floor under the repaint figures: one pass of the event loop with nothing to do.
void idleEventPass(benchmark::State& bench, TForm1&) {
    for (auto _ : bench) bench.SetIterationTime(secondsOf(showTouched));
}

}  // namespace

int main(int argc, char** argv) {
    // Figures from the offscreen platform are the same on a build machine and a desktop.
    const platform::OffscreenSession offscreen;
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
        {"BM_moonTick", moonTick},
        {"BM_moonTickRepaint", moonTickRepaint},
        {"BM_moonTickShown", moonTickShown},
        {"BM_satelliteTick", satelliteTick},
        {"BM_satelliteTickRepaint", satelliteTickRepaint},
        {"BM_satelliteTickShown", satelliteTickShown},
        {"BM_fullRepaint", fullRepaint},
        {"BM_idleEventPass", idleEventPass},
    };
    for (const auto& [name, body] : benchmarks)
        benchmark::RegisterBenchmark(name, [body, &form](benchmark::State& bench) {
            body(bench, form);
        })->UseManualTime();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
