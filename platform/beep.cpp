#include <alsa/asoundlib.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <thread>
#include <vector>

#include "platform/system.h"

namespace platform {

namespace {

constexpr unsigned kRate = 48000;
constexpr std::int16_t kAmplitude = 8000;
constexpr unsigned kChunkFrames = kRate / 10;
constexpr unsigned kLatencyUs = 50000;

Beeper& installedBeeper() {
    static Beeper beeper;
    return beeper;
}

void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// A missing sound device is normal on many desktops; ALSA would say so on stderr at each
// beep.
void silenceAlsa() {
    static const bool silenced = [] {
        snd_lib_error_set_handler(ignoreAlsaError);
        return true;
    }();
    (void)silenced;
}

class Pcm {
public:
    Pcm() {
        // Opened without waiting: a device that another program holds counts as none,
        // rather than freezing the window until it is free.
        if (snd_pcm_open(&pcm_, "default", SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) < 0) {
            pcm_ = nullptr;
            return;
        }
        snd_pcm_nonblock(pcm_, 0);
        if (snd_pcm_set_params(pcm_, SND_PCM_FORMAT_S16, SND_PCM_ACCESS_RW_INTERLEAVED, 1, kRate, 1,
                               kLatencyUs) < 0) {
            close();
        }
    }
    ~Pcm() {
        if (pcm_) {
            snd_pcm_drain(pcm_);
            close();
        }
    }
    Pcm(const Pcm&) = delete;
    Pcm& operator=(const Pcm&) = delete;

    bool isOpen() const { return pcm_ != nullptr; }

    // False once the device has given up.
    bool write(const std::vector<std::int16_t>& samples) {
        snd_pcm_uframes_t done = 0;
        while (done < samples.size()) {
            snd_pcm_sframes_t written =
                snd_pcm_writei(pcm_, samples.data() + done, samples.size() - done);
            if (written < 0) written = snd_pcm_recover(pcm_, static_cast<int>(written), 1);
            if (written < 0) return false;
            done += static_cast<snd_pcm_uframes_t>(written);
        }
        return true;
    }

private:
    void close() {
        snd_pcm_close(pcm_);
        pcm_ = nullptr;
    }

    snd_pcm_t* pcm_ = nullptr;
};

// A square wave, its sign flipping every half period, that fades in and out over its first
// and last two milliseconds: a tone that starts or stops at full swing clicks.
std::vector<std::int16_t> squareWave(std::uint64_t firstFrame, unsigned frames,
                                     std::uint64_t totalFrames, std::uint32_t frequencyHz) {
    constexpr std::uint64_t kRampFrames = kRate / 500;
    std::vector<std::int16_t> samples(frames, 0);
    if (frequencyHz == 0 || frequencyHz >= kRate / 2) return samples;
    for (unsigned i = 0; i < frames; ++i) {
        const std::uint64_t frame = firstFrame + i;
        const std::uint64_t fromEdge = std::min(frame, totalFrames - 1 - frame);
        const auto level = static_cast<std::int16_t>(
            fromEdge < kRampFrames ? kAmplitude * fromEdge / kRampFrames : kAmplitude);
        const std::uint64_t halfPeriods = frame * 2 * frequencyHz / kRate;
        samples[i] = halfPeriods % 2 == 0 ? level : static_cast<std::int16_t>(-level);
    }
    return samples;
}

void play(std::uint32_t frequencyHz, std::uint32_t durationMs) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(durationMs);
    silenceAlsa();
    {
        Pcm pcm;
        const std::uint64_t frames = std::uint64_t(durationMs) * kRate / 1000;
        for (std::uint64_t first = 0; pcm.isOpen() && first < frames; first += kChunkFrames) {
            const auto count =
                static_cast<unsigned>(std::min<std::uint64_t>(kChunkFrames, frames - first));
            if (!pcm.write(squareWave(first, count, frames, frequencyHz))) break;
        }
    }
    // A device that swallows samples faster than it plays them, or none at all, still
    // leaves the caller waiting as long as the tone lasts.
    std::this_thread::sleep_until(end);
}

}  // namespace

void Beep(std::uint32_t frequencyHz, std::uint32_t durationMs) {
    if (const Beeper& beeper = installedBeeper()) {
        beeper(frequencyHz, durationMs);
        return;
    }
    play(frequencyHz, durationMs);
}

void replaceBeeper(Beeper beeper) { installedBeeper() = std::move(beeper); }

}  // namespace platform
