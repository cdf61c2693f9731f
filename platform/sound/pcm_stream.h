#pragma once

#include <alsa/asoundlib.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <vector>

#include "tone.h"

namespace platform {

// ALSA's "default" playback device, kept open from tone to tone. Nothing here waits on the
// device longer than a tone lasts, but a plugin may still block inside ALSA, so only the
// sound thread makes these calls.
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
    bool isOpen() const { return pcm_ != nullptr; }
    // When a closed device may be tried again.
    Clock::time_point reopensAt() const { return nextOpen_; }
    // Tries a closed device again, if its time has come, without a tone.
    void reopen();

private:
    bool open();
    bool configure();
    bool resume();
    bool write(const std::vector<std::int16_t>& samples, Clock::time_point deadline,
               const std::atomic<bool>& newer);
    void playOut(snd_pcm_sframes_t toneFrames, Clock::time_point deadline,
                 const std::atomic<bool>& newer);
    void giveUp();
    void close();

    snd_pcm_t* pcm_ = nullptr;
    snd_pcm_uframes_t bufferFrames_ = 0;
    bool canPause_ = false;
    Clock::time_point nextOpen_{};
    std::chrono::milliseconds backOff_{0};
};

}  // namespace platform
