#pragma once

#include <alsa/asoundlib.h>

#include <atomic>

#include "tone.h"

namespace platform {

// ALSA's "default" playback device, kept open for every tone. Every call may block as long
// as the device likes, so only the sound thread makes them.
class PcmStream {
public:
    // Opened without waiting: a device that another program holds counts as none.
    PcmStream();
    ~PcmStream();
    PcmStream(const PcmStream&) = delete;
    PcmStream& operator=(const PcmStream&) = delete;

    // Plays the tone to its end, or until `stop` is set. A device that fails is closed and
    // the stream stays silent from then on.
    void play(const Tone& tone, const std::atomic<bool>& stop);

private:
    bool write(const Tone& tone, const std::atomic<bool>& stop);
    void close();

    snd_pcm_t* pcm_ = nullptr;
};

}  // namespace platform
