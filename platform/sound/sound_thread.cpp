#include "sound_thread.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <utility>

#include "pcm_stream.h"
#include "platform/sound/stream_name.h"

namespace platform {

namespace {

// How long the end of the program waits for the device to finish a tone and close.
constexpr std::chrono::milliseconds kFarewell{500};

}  // namespace

struct SoundThread::Shared {
    std::mutex mutex;
    std::condition_variable changed;
    std::optional<Tone> waiting;
    // Set with each tone that waits, so that the one playing gives way to it: a beep that is
    // a second late is worse than one cut short.
    std::atomic<bool> newer = false;
    bool stopping = false;
    bool finished = false;
    // Whether the stream is closed while the sound thread waits for a tone, which may open it
    // again. False whenever the sound thread is busy: it may be opening a stream then, and the
    // environment it reads must not change under it.
    bool closed = false;
    // The stream names were put back for the waiting tone's stream.
    bool named = false;
};

void SoundThread::serve(const std::shared_ptr<Shared>& shared) {
    {
        PcmStream stream;
        forgetSoundStreamNames();
        for (;;) {
            Tone tone;
            bool named = false;
            {
                std::unique_lock lock(shared->mutex);
                shared->closed = !stream.isOpen();
                shared->changed.wait(lock, [&] { return shared->waiting || shared->stopping; });
                if (shared->stopping) break;
                tone = *shared->waiting;
                shared->waiting.reset();
                shared->closed = false;
                shared->newer = false;
                named = std::exchange(shared->named, false);
            }
            stream.play(tone, shared->newer);
            if (named) forgetSoundStreamNames();
        }
    }
    const std::lock_guard lock(shared->mutex);
    shared->finished = true;
    shared->changed.notify_all();
}

SoundThread::SoundThread()
    : shared_(std::make_shared<Shared>()), thread_([shared = shared_] { serve(shared); }) {}

SoundThread::~SoundThread() {
    std::unique_lock lock(shared_->mutex);
    shared_->stopping = true;
    shared_->changed.notify_all();
    const bool finished =
        shared_->changed.wait_for(lock, kFarewell, [this] { return shared_->finished; });
    lock.unlock();
    if (finished) {
        thread_.join();
    } else {
        thread_.detach();  // stuck in the device; the thread keeps what it shares alive
    }
}

void SoundThread::play(const Tone& tone) {
    const std::lock_guard lock(shared_->mutex);
    // A tone that finds the stream closed may open it again, and the server learns the
    // stream's name only as it opens; so the names come back now, while the sound thread
    // waits for this tone. A tone given while the stream fails under the one before finds it
    // open here, but it comes within the back-off and opens nothing.
    if (shared_->closed && !shared_->named) {
        nameSoundStreamsAgain();
        shared_->named = true;
    }
    shared_->waiting = tone;
    shared_->newer = true;
    shared_->changed.notify_all();
}

}  // namespace platform
