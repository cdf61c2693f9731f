#include "pcm_stream.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace platform {

namespace {

constexpr unsigned kRate = 48000;
constexpr std::int16_t kAmplitude = 8000;
constexpr unsigned kChunkFrames = kRate / 10;
constexpr unsigned kLatencyUs = 50000;

void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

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

}  // namespace

PcmStream::PcmStream() {
    // A missing sound device is normal on many desktops; ALSA would say so on stderr.
    snd_lib_error_set_handler(ignoreAlsaError);
    if (snd_pcm_open(&pcm_, "default", SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) < 0) {
        pcm_ = nullptr;
        return;
    }
    if (snd_pcm_nonblock(pcm_, 0) < 0 ||
        snd_pcm_set_params(pcm_, SND_PCM_FORMAT_S16, SND_PCM_ACCESS_RW_INTERLEAVED, 1, kRate, 1,
                           kLatencyUs) < 0) {
        close();
    }
}

PcmStream::~PcmStream() { close(); }

void PcmStream::play(const Tone& tone, const std::atomic<bool>& stop) {
    if (!pcm_) return;
    if (snd_pcm_prepare(pcm_) < 0 || !write(tone, stop)) {
        close();
        return;
    }
    // Draining plays the tone out to its end, even as the program ends; a plugin that
    // buffers, like the file plugin, also hands on what it held.
    if (snd_pcm_drain(pcm_) < 0) snd_pcm_drop(pcm_);
}

bool PcmStream::write(const Tone& tone, const std::atomic<bool>& stop) {
    const std::uint64_t frames = std::uint64_t(tone.durationMs) * kRate / 1000;
    for (std::uint64_t first = 0; first < frames && !stop; first += kChunkFrames) {
        const auto count =
            static_cast<unsigned>(std::min<std::uint64_t>(kChunkFrames, frames - first));
        const std::vector<std::int16_t> samples =
            squareWave(first, count, frames, tone.frequencyHz);
        snd_pcm_uframes_t done = 0;
        while (done < samples.size()) {
            snd_pcm_sframes_t written =
                snd_pcm_writei(pcm_, samples.data() + done, samples.size() - done);
            if (written < 0) written = snd_pcm_recover(pcm_, static_cast<int>(written), 1);
            if (written < 0) return false;
            done += static_cast<snd_pcm_uframes_t>(written);
        }
    }
    return true;
}

void PcmStream::close() {
    if (!pcm_) return;
    snd_pcm_close(pcm_);
    pcm_ = nullptr;
}

}  // namespace platform
