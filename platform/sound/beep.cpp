#include "platform/sound/beep.h"

#include <chrono>
#include <thread>

#include "platform/sound/beep_device.h"
#include "sound_thread.h"

namespace platform {

namespace {

Beeper& installedBeeper() {
    static Beeper beeper;
    return beeper;
}

SoundThread& soundThread() {
    static SoundThread thread;
    return thread;
}

}  // namespace

void openBeepDevice() {
    if (!installedBeeper()) soundThread();
}

void Beep(std::uint32_t frequencyHz, std::uint32_t durationMs) {
    if (const Beeper& beeper = installedBeeper()) {
        beeper(frequencyHz, durationMs);
        return;
    }
    // The caller waits as long as the tone lasts, whatever the device does with it.
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(durationMs);
    soundThread().play({frequencyHz, durationMs});
    std::this_thread::sleep_until(end);
}

void replaceBeeper(Beeper beeper) { installedBeeper() = std::move(beeper); }

}  // namespace platform
