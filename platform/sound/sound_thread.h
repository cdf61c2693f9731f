#pragma once

#include <memory>
#include <thread>

#include "tone.h"

namespace platform {

// The one thread that talks to the sound device, so that a device that blocks, or a pipe
// that breaks, only ever holds this thread and never the window. A device that failed is
// opened again as soon as its back-off allows, not at the next tone: a sound server's new
// stream may take seconds to be served, as it did at start-up.
class SoundThread {
public:
    // The device opens as the thread starts. Throws std::system_error when the thread cannot
    // be had.
    SoundThread();
    // Gives the device a moment to finish and let go; one that will not is left behind,
    // so the program still ends.
    ~SoundThread();
    SoundThread(const SoundThread&) = delete;
    SoundThread& operator=(const SoundThread&) = delete;

    // Returns at once. The newest tone always plays: it cuts short the one playing and takes
    // the place of one that waits. Called on the user-interface thread, which may then put
    // the stream names back into the environment.
    void play(const Tone& tone);

private:
    struct Shared;
    static void serve(const std::shared_ptr<Shared>& shared);
    static void askToReopen(const std::shared_ptr<Shared>& shared);

    std::shared_ptr<Shared> shared_;
    std::thread thread_;
};

}  // namespace platform
