#include <alsa/asoundlib.h>
#include <pthread.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <thread>

#include "pcm_stream.h"

namespace platform {

namespace {

using std::chrono::milliseconds;

constexpr unsigned kRate = PcmStream::kRate;
// A busy machine may leave the sound thread unscheduled for a tenth of a second: a tone fed
// to the device piece by piece then runs dry in the middle and comes out in two, or not at
// all. So the device is asked for a buffer that holds a whole beep, with its lead, the
// cushion behind it and what the beep before left, and is handed the tone in one go; the
// device may grant less, and a longer tone still goes in pieces.
constexpr unsigned kBufferUs = 200000;
constexpr unsigned kPeriodUs = 10000;
// The longest a write waits on the device before it looks at the clock and the next tone.
constexpr int kWaitStepMs = 10;
// Underruns a tone may recover from; a stream that keeps failing has lost its server.
constexpr int kRecoveries = 2;

// Between tones the stream is paused rather than stopped: a sound server then keeps the one
// stream it knows, and the short latency it asked for, where stopping would have it make a
// new one that waits for the server's next cycle, seconds long with some recorders. A stream
// that runs dry is one the pulse plugin has to make again, so the tone is followed by this
// much silence, which lasts the sound thread through a pause in its scheduling until the
// tone is out; what is left of it at the pause plays before the next tone, so no more.
constexpr snd_pcm_uframes_t kCushionFrames = kRate / 25;

// A sound server's delay is an estimate, seen a few frames short: the tone counts as out only
// once this much of the cushion has played behind it, else its last frames wait in the
// paused stream and sound just before the next tone.
constexpr snd_pcm_sframes_t kPlayedPastFrames = kRate / 100;

// Longer than the start of a tone a new server stream was seen to lose (up to 10 ms).
constexpr std::size_t kLeadFrames = kRate / 50;

void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// A pipe command that has gone away would otherwise end the whole game with SIGPIPE; with
// the signal blocked on the sound thread, which alone writes to the device, the write just
// fails and the stream falls silent.
void blockBrokenPipeSignal() {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
}

}  // namespace

// ALSA's "default" playback device; a plugin may block inside ALSA.
struct PcmStream::Device {
    using Clock = std::chrono::steady_clock;

    ~Device() { snd_pcm_close(pcm); }

    bool configure();
    bool resume();
    bool play(std::vector<std::int16_t> samples, const std::atomic<bool>& newer);
    bool write(const std::vector<std::int16_t>& samples, Clock::time_point deadline,
               const std::atomic<bool>& newer);
    void playOut(snd_pcm_sframes_t toneEnd, snd_pcm_sframes_t written, Clock::time_point deadline,
                 const std::atomic<bool>& newer);

    snd_pcm_t* pcm = nullptr;
    snd_pcm_uframes_t bufferFrames = 0;
    bool canPause = false;
};

void PcmStream::DeviceDeleter::operator()(Device* device) const { delete device; }

PcmStream::DevicePointer PcmStream::openDevice() {
    // A missing sound device is normal on many desktops; ALSA would say so on stderr.
    snd_lib_error_set_handler(ignoreAlsaError);
    blockBrokenPipeSignal();
    snd_pcm_t* pcm = nullptr;
    if (snd_pcm_open(&pcm, "default", SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) < 0)
        return nullptr;
    DevicePointer device(new Device{});
    device->pcm = pcm;
    if (!device->configure()) return nullptr;
    return device;
}

bool PcmStream::playOn(Device& device, const std::vector<std::int16_t>& samples,
                       const std::atomic<bool>& newer) {
    return device.play(samples, newer);
}

bool PcmStream::Device::play(std::vector<std::int16_t> samples, const std::atomic<bool>& newer) {
    if (!resume()) return false;
    // A sound server starts a new stream, or one that ran dry before it was paused, a few
    // milliseconds into what it is given: silence ahead of the tone is what it loses then,
    // not the tone's start. (A new stream is not asked its delay: the pulse plugin then
    // tells none for good.)
    snd_pcm_sframes_t ahead = 0;
    if (snd_pcm_state(pcm) == SND_PCM_STATE_PREPARED || snd_pcm_delay(pcm, &ahead) < 0) ahead = 0;
    if (ahead < snd_pcm_sframes_t(kLeadFrames)) samples.insert(samples.begin(), kLeadFrames, 0);
    const auto toneEnd = static_cast<snd_pcm_sframes_t>(samples.size());
    samples.resize(samples.size() + kCushionFrames, 0);
    const auto framesTime = [](std::size_t frames) { return milliseconds(frames * 1000 / kRate); };
    const Clock::time_point deadline =
        Clock::now() + framesTime(samples.size()) + framesTime(bufferFrames) + kPcmGrace;
    if (!write(samples, deadline, newer)) return false;
    playOut(toneEnd, static_cast<snd_pcm_sframes_t>(samples.size()), deadline, newer);
    return true;
}

bool PcmStream::Device::resume() {
    const snd_pcm_state_t state = snd_pcm_state(pcm);
    if (state == SND_PCM_STATE_PREPARED) return true;
    if (state == SND_PCM_STATE_PAUSED && snd_pcm_pause(pcm, 0) >= 0) return true;
    // Whatever an earlier tone left in the device would otherwise play first, and late.
    snd_pcm_drop(pcm);
    return snd_pcm_prepare(pcm) >= 0;
}

bool PcmStream::Device::configure() {
    snd_pcm_hw_params_t* hw = nullptr;
    snd_pcm_hw_params_alloca(&hw);
    unsigned bufferUs = kBufferUs;
    unsigned periodUs = kPeriodUs;
    if (snd_pcm_hw_params_any(pcm, hw) < 0 || snd_pcm_hw_params_set_rate_resample(pcm, hw, 1) < 0 ||
        snd_pcm_hw_params_set_access(pcm, hw, SND_PCM_ACCESS_RW_INTERLEAVED) < 0 ||
        snd_pcm_hw_params_set_format(pcm, hw, SND_PCM_FORMAT_S16) < 0 ||
        snd_pcm_hw_params_set_channels(pcm, hw, 1) < 0 ||
        snd_pcm_hw_params_set_rate(pcm, hw, kRate, 0) < 0 ||
        snd_pcm_hw_params_set_buffer_time_near(pcm, hw, &bufferUs, nullptr) < 0 ||
        snd_pcm_hw_params_set_period_time_near(pcm, hw, &periodUs, nullptr) < 0 ||
        snd_pcm_hw_params(pcm, hw) < 0) {
        return false;
    }
    // The device may grant a longer period than asked; a tone then starts once one is in.
    snd_pcm_uframes_t periodFrames = 0;
    if (snd_pcm_hw_params_get_buffer_size(hw, &bufferFrames) < 0 ||
        snd_pcm_hw_params_get_period_size(hw, &periodFrames, nullptr) < 0) {
        return false;
    }
    canPause = snd_pcm_hw_params_can_pause(hw) != 0;
    snd_pcm_sw_params_t* sw = nullptr;
    snd_pcm_sw_params_alloca(&sw);
    const snd_pcm_uframes_t start = std::min(periodFrames, bufferFrames);
    return snd_pcm_sw_params_current(pcm, sw) >= 0 &&
           snd_pcm_sw_params_set_start_threshold(pcm, sw, start) >= 0 &&
           snd_pcm_sw_params_set_avail_min(pcm, sw, start) >= 0 && snd_pcm_sw_params(pcm, sw) >= 0;
}

bool PcmStream::Device::write(const std::vector<std::int16_t>& samples, Clock::time_point deadline,
                              const std::atomic<bool>& newer) {
    std::size_t done = 0;
    int recoveries = 0;
    while (done < samples.size() && !newer) {
        const auto left = std::chrono::duration_cast<milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) return false;  // a server that takes nothing: paused, or hung
        snd_pcm_sframes_t result =
            snd_pcm_writei(pcm, samples.data() + done, samples.size() - done);
        if (result == -EAGAIN) {
            result = snd_pcm_wait(pcm, std::min<int>(int(left.count()), kWaitStepMs));
            if (result >= 0) continue;
        }
        if (result < 0) {
            if (++recoveries > kRecoveries ||
                snd_pcm_recover(pcm, static_cast<int>(result), 1) < 0) {
                return false;
            }
            continue;
        }
        done += static_cast<std::size_t>(result);
    }
    return true;
}

void PcmStream::Device::playOut(snd_pcm_sframes_t toneEnd, snd_pcm_sframes_t written,
                                Clock::time_point deadline, const std::atomic<bool>& newer) {
    constexpr milliseconds kPoll{2};
    constexpr milliseconds kLongestNap{10};
    const auto buffer = snd_pcm_sframes_t(bufferFrames);
    const std::vector<std::int16_t> silence(kCushionFrames, 0);
    const auto pause = [this] {
        if (canPause) snd_pcm_pause(pcm, 1);
    };
    // A device with room for a whole buffer again as soon as it has the tone took it all at
    // once, and may be a plugin that holds back what it was given until more follows (the
    // file plugin keeps one buffer): the tone is out of it once a buffer of silence has
    // followed.
    const bool tookAtOnce = snd_pcm_avail_update(pcm) >= buffer;
    while (!newer && Clock::now() < deadline && snd_pcm_state(pcm) == SND_PCM_STATE_RUNNING) {
        snd_pcm_sframes_t delay = 0;
        if (snd_pcm_delay(pcm, &delay) < 0) return;
        const snd_pcm_sframes_t toCome = toneEnd - (written - delay);
        const snd_pcm_sframes_t room = snd_pcm_avail_update(pcm);
        if (tookAtOnce) {
            if (written - toneEnd >= buffer) return pause();
            const snd_pcm_sframes_t more = snd_pcm_writei(
                pcm, silence.data(),
                std::min<snd_pcm_uframes_t>(std::max<snd_pcm_sframes_t>(room, 0), silence.size()));
            if (more > 0) written += more;
        } else if ((toCome <= -kPlayedPastFrames && delay > 0) || room >= buffer) {
            // Out, with silence still playing behind it: paused at once, so that the next
            // tone waits behind as little of it as can be. A sound server may tell no delay
            // for a while; then the device's room tells that all of it has played.
            return pause();
        }
        std::this_thread::sleep_for(
            toCome > 0 ? std::clamp(milliseconds(toCome * 1000 / kRate), kPoll, kLongestNap)
                       : kLongestNap);
    }
}

}  // namespace platform
