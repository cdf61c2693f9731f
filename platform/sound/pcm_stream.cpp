#include "pcm_stream.h"

#include <algorithm>

namespace platform {

namespace {

using std::chrono::milliseconds;

// Set by the build, which gives the same to the tests that record the tones.
constexpr std::int16_t kAmplitude = ORBAVEL_TONE_AMPLITUDE;
// After a failure the device is opened again no sooner than this, doubled at each failure
// up to a limit below the gap between two beeps, so that a server that is back is joined
// within a second and one that is gone costs a failed connection a second.
constexpr milliseconds kFirstBackOff{250};
constexpr milliseconds kLongestBackOff{1000};

// A square wave, its sign flipping every half period, that fades in and out over its first
// and last two milliseconds: a tone that starts or stops at full swing clicks.
std::vector<std::int16_t> squareWave(const Tone& tone) {
    constexpr unsigned kRate = PcmStream::kRate;
    constexpr std::uint64_t kRampFrames = kRate / 500;
    const std::uint64_t frames = std::uint64_t(tone.durationMs) * kRate / 1000;
    std::vector<std::int16_t> samples(frames, 0);
    if (tone.frequencyHz == 0 || tone.frequencyHz >= kRate / 2) return samples;
    for (std::uint64_t frame = 0; frame < frames; ++frame) {
        const std::uint64_t fromEdge = std::min(frame, frames - 1 - frame);
        const auto level = static_cast<std::int16_t>(
            fromEdge < kRampFrames ? kAmplitude * fromEdge / kRampFrames : kAmplitude);
        const std::uint64_t halfPeriods = frame * 2 * tone.frequencyHz / kRate;
        samples[frame] = halfPeriods % 2 == 0 ? level : static_cast<std::int16_t>(-level);
    }
    return samples;
}

}  // namespace

PcmStream::PcmStream() : device_(openDevice()) {
    if (!device_) giveUp();
}

PcmStream::~PcmStream() = default;

void PcmStream::play(const Tone& tone, const std::atomic<bool>& newer) {
    reopen();
    if (!device_) return;
    if (!playOn(*device_, squareWave(tone), newer)) {
        giveUp();
        return;
    }
    backOff_ = milliseconds(0);
}

void PcmStream::reopen() {
    if (device_ || Clock::now() < nextOpen_) return;
    device_ = openDevice();
    if (!device_) giveUp();
}

void PcmStream::giveUp() {
    device_.reset();
    backOff_ = std::clamp(backOff_ * 2, kFirstBackOff, kLongestBackOff);
    nextOpen_ = Clock::now() + backOff_;
}

}  // namespace platform
