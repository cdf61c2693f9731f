#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

#include "tone.h"

namespace platform {

// The desktop's default playback device, kept open from tone to tone. Nothing here waits on
// the device longer than a tone lasts, but a driver may still block inside its own calls, so
// only the sound thread makes these calls. The rules are shared; each desktop's device comes
// from a file of its own.
class PcmStream {
public:
    using Clock = std::chrono::steady_clock;

    // Opened at once without waiting: a device that another program holds counts as none.
    PcmStream();
    ~PcmStream();
    PcmStream(const PcmStream&) = delete;
    PcmStream& operator=(const PcmStream&) = delete;

    // Plays the tone, alone, to its end, or until `newer` is set. A device that fails or
    // cannot take the tone within its length is closed, to be opened again after a back-off.
    void play(const Tone& tone, const std::atomic<bool>& newer);
    bool isOpen() const { return device_ != nullptr; }
    // When a closed device may be tried again.
    Clock::time_point reopensAt() const { return nextOpen_; }
    // Tries a closed device again, if its time has come, without a tone.
    void reopen();

    // What every device plays: mono, 16-bit, at this rate.
    static constexpr unsigned kRate = 48000;

private:
    // The desktop's device, opened, or none.
    struct Device;
    struct DeviceDeleter {
        void operator()(Device* device) const;
    };
    using DevicePointer = std::unique_ptr<Device, DeviceDeleter>;
    static DevicePointer openDevice();
    // Plays the samples to their end, or until `newer` is set; false when the device failed
    // or did not take them in time.
    static bool playOn(Device& device, const std::vector<std::int16_t>& samples,
                       const std::atomic<bool>& newer);

    void giveUp();

    DevicePointer device_;
    Clock::time_point nextOpen_{};
    std::chrono::milliseconds backOff_{0};
};

// A sound server hands on audio in cycles of a few hundredths of a second: a tone that has
// not gone through in this long after its own length and a device's buffer never will.
inline constexpr std::chrono::milliseconds kPcmGrace{60};

}  // namespace platform
