#include "pcm_stream.h"

#include <algorithm>
#include <cerrno>
#include <thread>

namespace platform {

namespace {

using std::chrono::milliseconds;

constexpr unsigned kRate = 48000;
constexpr std::int16_t kAmplitude = 8000;
// A small buffer, so that a tone starts within a few hundredths of a second of its beep;
// the device may grant more, and what it still holds is dropped before the next tone.
constexpr unsigned kBufferUs = 40000;
constexpr unsigned kPeriodUs = 10000;
// A sound server hands on audio in cycles of a few hundredths of a second: a tone that has
// not gone through in this long after its own length and a buffer of silence never will.
constexpr milliseconds kGrace{60};
// The longest a write waits on the device before it looks at the clock and the next tone.
constexpr int kWaitStepMs = 10;
// Underruns a tone may recover from; a stream that keeps failing has lost its server.
constexpr int kRecoveries = 2;
// After a failure the device is opened again no sooner than this, doubled at each failure
// up to a limit below the gap between two beeps, so that a server that is back is joined
// within a second and one that is gone costs a failed connection a second.
constexpr milliseconds kFirstBackOff{250};
constexpr milliseconds kLongestBackOff{1000};

// Between tones the stream is paused rather than stopped: a sound server then keeps the one
// stream it knows, and the short latency it asked for, where stopping would have it make a
// new one that waits for the server's next cycle, seconds long with some recorders. Until
// the tone has played and gone through, the buffer is kept full of silence, topped up in
// pieces no shorter than this: on a loaded machine the sound thread may not run for tens of
// milliseconds, and a stream that runs dry meanwhile is one the pulse plugin has to make
// again. What silence is left at the pause plays before the next tone, a buffer at most.
constexpr snd_pcm_sframes_t kSilenceFrames = kRate / 200;

// Longer than the start of a tone a new server stream was seen to lose (up to 10 ms).
constexpr std::size_t kLeadFrames = kRate / 50;

void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// A square wave, its sign flipping every half period, that fades in and out over its first
// and last two milliseconds: a tone that starts or stops at full swing clicks.
std::vector<std::int16_t> squareWave(const Tone& tone) {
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

PcmStream::PcmStream() {
    // A missing sound device is normal on many desktops; ALSA would say so on stderr.
    snd_lib_error_set_handler(ignoreAlsaError);
    if (!open()) giveUp();
}

PcmStream::~PcmStream() { close(); }

void PcmStream::play(const Tone& tone, const std::atomic<bool>& newer) {
    if (!pcm_) {
        if (Clock::now() < nextOpen_) return;
        if (!open()) {
            giveUp();
            return;
        }
    }
    if (!resume()) {
        giveUp();
        return;
    }
    std::vector<std::int16_t> samples = squareWave(tone);
    // A sound server starts a new stream a few milliseconds into what it is given: silence
    // ahead of the stream's first tone is what it loses then, not the tone's start.
    if (snd_pcm_state(pcm_) == SND_PCM_STATE_PREPARED)
        samples.insert(samples.begin(), kLeadFrames, 0);
    const auto framesTime = [](std::size_t frames) { return milliseconds(frames * 1000 / kRate); };
    const Clock::time_point deadline =
        Clock::now() + framesTime(samples.size()) + framesTime(bufferFrames_) + kGrace;
    if (!write(samples, deadline, newer)) {
        giveUp();
        return;
    }
    backOff_ = milliseconds(0);
    playOut(static_cast<snd_pcm_sframes_t>(samples.size()), deadline, newer);
}

void PcmStream::reopen() {
    if (!pcm_ && Clock::now() >= nextOpen_ && !open()) giveUp();
}

bool PcmStream::resume() {
    const snd_pcm_state_t state = snd_pcm_state(pcm_);
    if (state == SND_PCM_STATE_PREPARED) return true;
    if (state == SND_PCM_STATE_PAUSED && snd_pcm_pause(pcm_, 0) >= 0) return true;
    // Whatever an earlier tone left in the device would otherwise play first, and late.
    snd_pcm_drop(pcm_);
    return snd_pcm_prepare(pcm_) >= 0;
}

bool PcmStream::open() {
    if (snd_pcm_open(&pcm_, "default", SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) < 0) {
        pcm_ = nullptr;
        return false;
    }
    if (configure()) return true;
    close();
    return false;
}

bool PcmStream::configure() {
    snd_pcm_hw_params_t* hw = nullptr;
    snd_pcm_hw_params_alloca(&hw);
    unsigned bufferUs = kBufferUs;
    unsigned periodUs = kPeriodUs;
    if (snd_pcm_hw_params_any(pcm_, hw) < 0 ||
        snd_pcm_hw_params_set_rate_resample(pcm_, hw, 1) < 0 ||
        snd_pcm_hw_params_set_access(pcm_, hw, SND_PCM_ACCESS_RW_INTERLEAVED) < 0 ||
        snd_pcm_hw_params_set_format(pcm_, hw, SND_PCM_FORMAT_S16) < 0 ||
        snd_pcm_hw_params_set_channels(pcm_, hw, 1) < 0 ||
        snd_pcm_hw_params_set_rate(pcm_, hw, kRate, 0) < 0 ||
        snd_pcm_hw_params_set_buffer_time_near(pcm_, hw, &bufferUs, nullptr) < 0 ||
        snd_pcm_hw_params_set_period_time_near(pcm_, hw, &periodUs, nullptr) < 0 ||
        snd_pcm_hw_params(pcm_, hw) < 0) {
        return false;
    }
    // The device may grant a longer period than asked; a tone then starts once one is in.
    snd_pcm_uframes_t periodFrames = 0;
    if (snd_pcm_hw_params_get_buffer_size(hw, &bufferFrames_) < 0 ||
        snd_pcm_hw_params_get_period_size(hw, &periodFrames, nullptr) < 0) {
        return false;
    }
    canPause_ = snd_pcm_hw_params_can_pause(hw) != 0;
    snd_pcm_sw_params_t* sw = nullptr;
    snd_pcm_sw_params_alloca(&sw);
    const snd_pcm_uframes_t start = std::min(periodFrames, bufferFrames_);
    return snd_pcm_sw_params_current(pcm_, sw) >= 0 &&
           snd_pcm_sw_params_set_start_threshold(pcm_, sw, start) >= 0 &&
           snd_pcm_sw_params_set_avail_min(pcm_, sw, start) >= 0 &&
           snd_pcm_sw_params(pcm_, sw) >= 0;
}

bool PcmStream::write(const std::vector<std::int16_t>& samples, Clock::time_point deadline,
                      const std::atomic<bool>& newer) {
    std::size_t done = 0;
    int recoveries = 0;
    while (done < samples.size() && !newer) {
        const auto left = std::chrono::duration_cast<milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) return false;  // a server that takes nothing: paused, or hung
        snd_pcm_sframes_t result =
            snd_pcm_writei(pcm_, samples.data() + done, samples.size() - done);
        if (result == -EAGAIN) {
            result = snd_pcm_wait(pcm_, std::min<int>(int(left.count()), kWaitStepMs));
            if (result >= 0) continue;
        }
        if (result < 0) {
            if (++recoveries > kRecoveries ||
                snd_pcm_recover(pcm_, static_cast<int>(result), 1) < 0) {
                return false;
            }
            continue;
        }
        done += static_cast<std::size_t>(result);
    }
    return true;
}

void PcmStream::playOut(snd_pcm_sframes_t toneFrames, Clock::time_point deadline,
                        const std::atomic<bool>& newer) {
    constexpr milliseconds kPoll{2};
    const std::vector<std::int16_t> silence(bufferFrames_, 0);
    snd_pcm_sframes_t written = toneFrames;
    while (!newer && Clock::now() < deadline && snd_pcm_state(pcm_) == SND_PCM_STATE_RUNNING) {
        snd_pcm_sframes_t delay = 0;
        if (snd_pcm_delay(pcm_, &delay) < 0) return;
        // A plugin may hold back what it was given until more follows (the file plugin keeps
        // one buffer), so the tone is out only once a buffer of silence has followed it.
        if (written - delay >= toneFrames &&
            written - toneFrames >= snd_pcm_sframes_t(bufferFrames_)) {
            if (canPause_) snd_pcm_pause(pcm_, 1);
            return;
        }
        const snd_pcm_sframes_t avail = snd_pcm_avail_update(pcm_);
        if (avail >= kSilenceFrames) {
            const snd_pcm_sframes_t more = snd_pcm_writei(
                pcm_, silence.data(), std::min<snd_pcm_uframes_t>(avail, silence.size()));
            if (more > 0) written += more;
        }
        std::this_thread::sleep_for(kPoll);
    }
}

void PcmStream::giveUp() {
    close();
    backOff_ = std::clamp(backOff_ * 2, kFirstBackOff, kLongestBackOff);
    nextOpen_ = Clock::now() + backOff_;
}

void PcmStream::close() {
    if (!pcm_) return;
    snd_pcm_close(pcm_);
    pcm_ = nullptr;
}

}  // namespace platform
