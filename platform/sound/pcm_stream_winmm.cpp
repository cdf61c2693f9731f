#include <windows.h>
// After windows.h, which it needs.
#include <mmsystem.h>

#include <thread>

#include "pcm_stream.h"

namespace platform {

namespace {

using std::chrono::milliseconds;

constexpr unsigned kRate = PcmStream::kRate;
// How often a tone that plays looks at the clock and the next tone.
constexpr milliseconds kPoll{2};

}  // namespace

// The wave mapper, Windows' default playback device. A driver may block inside waveOut's
// calls, which only the sound thread makes.
struct PcmStream::Device {
    using Clock = std::chrono::steady_clock;

    ~Device() {
        waveOutReset(wave);
        waveOutClose(wave);
    }

    bool play(std::vector<std::int16_t> samples, const std::atomic<bool>& newer);

    HWAVEOUT wave = nullptr;
};

void PcmStream::DeviceDeleter::operator()(Device* device) const { delete device; }

PcmStream::DevicePointer PcmStream::openDevice() {
    WAVEFORMATEX format{};
    format.wFormatTag = WAVE_FORMAT_PCM;
    format.nChannels = 1;
    format.nSamplesPerSec = kRate;
    format.wBitsPerSample = 16;
    format.nBlockAlign = format.nChannels * format.wBitsPerSample / 8;
    format.nAvgBytesPerSec = format.nSamplesPerSec * format.nBlockAlign;
    HWAVEOUT wave = nullptr;
    if (waveOutOpen(&wave, WAVE_MAPPER, &format, 0, 0, CALLBACK_NULL) != MMSYSERR_NOERROR)
        return nullptr;
    DevicePointer device(new Device{});
    device->wave = wave;
    return device;
}

bool PcmStream::playOn(Device& device, const std::vector<std::int16_t>& samples,
                       const std::atomic<bool>& newer) {
    return device.play(samples, newer);
}

bool PcmStream::Device::play(std::vector<std::int16_t> samples, const std::atomic<bool>& newer) {
    WAVEHDR header{};
    header.lpData = reinterpret_cast<LPSTR>(samples.data());
    header.dwBufferLength = DWORD(samples.size() * sizeof(std::int16_t));
    if (waveOutPrepareHeader(wave, &header, sizeof header) != MMSYSERR_NOERROR) return false;
    const Clock::time_point deadline =
        Clock::now() + milliseconds(samples.size() * 1000 / kRate) + kPcmGrace;
    bool played = waveOutWrite(wave, &header, sizeof header) == MMSYSERR_NOERROR;
    while (played && !(header.dwFlags & WHDR_DONE) && !newer) {
        // A device that takes nothing: paused, or hung.
        if (Clock::now() >= deadline) played = false;
        std::this_thread::sleep_for(kPoll);
    }
    // Whatever is left of the tone stops here, before its samples go.
    if (!(header.dwFlags & WHDR_DONE)) waveOutReset(wave);
    waveOutUnprepareHeader(wave, &header, sizeof header);
    return played;
}

}  // namespace platform
