#include "platform/sound/beep.h"

#include <QCoreApplication>
#include <chrono>
#include <cstdio>
#include <exception>
#include <memory>
#include <thread>
#include <utility>

#include "platform/seam/seam.h"
#include "platform/sound/beep_device.h"
#include "sound_thread.h"

namespace platform {

namespace {

// The sound thread, made at the first call that can have it. Under a process or memory
// limit it cannot be: the beep is then silent, which one line on stderr says until the
// thread is had, and the next call tries again. Called on the user-interface thread only.
SoundThread* soundThread() {
    static std::unique_ptr<SoundThread> thread;
    static bool silenceTold = false;
    if (thread) return thread.get();
    try {
        thread = std::make_unique<SoundThread>();
        silenceTold = false;
    } catch (const std::exception& error) {
        if (!std::exchange(silenceTold, true)) {
            const QString program = QCoreApplication::applicationName();
            std::fprintf(stderr, "%s%sno sound for now: %s\n", qPrintable(program),
                         program.isEmpty() ? "" : ": ", error.what());
        }
    }
    return thread.get();
}

// The caller waits as long as the tone lasts, whatever the device does with it.
void playOnTheDevice(std::uint32_t frequencyHz, std::uint32_t durationMs) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(durationMs);
    if (SoundThread* thread = soundThread()) {
        try {
            thread->play({frequencyHz, durationMs});
        } catch (const std::exception&) {
            // memory too short to hand the tone on: this one is silent
        }
    }
    std::this_thread::sleep_until(end);
}

using BeepSeam = Seam<playOnTheDevice>;

}  // namespace

void openBeepDevice() {
    if (!BeepSeam::replaced()) soundThread();
}

void Beep(std::uint32_t frequencyHz, std::uint32_t durationMs) {
    BeepSeam::call(frequencyHz, durationMs);
}

void replaceBeeper(Beeper beeper) { BeepSeam::replace(std::move(beeper)); }

}  // namespace platform
