#include "platform/sound/beep.h"

#include <chrono>
#include <thread>

#include "platform/seam/seam.h"
#include "platform/sound/beep_device.h"
#include "sound_thread.h"

namespace platform {

namespace {

SoundThread& soundThread() {
    static SoundThread thread;
    return thread;
}

// The caller waits as long as the tone lasts, whatever the device does with it.
void playOnTheDevice(std::uint32_t frequencyHz, std::uint32_t durationMs) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(durationMs);
    soundThread().play({frequencyHz, durationMs});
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
