#include "sound_thread.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <optional>
#include <utility>

#include "pcm_stream.h"
#include "platform/sound/stream_name.h"

namespace platform {

namespace {

// How long the end of the program waits for the device to finish a tone and close.
constexpr std::chrono::milliseconds kFarewell{500};
// A tone that has waited this long for a device that blocked is heard against the next
// beat, half a second on, rather than its own: it is dropped.
constexpr std::chrono::milliseconds kStale{500};

}  // namespace

struct SoundThread::Shared {
    std::mutex mutex;
    std::condition_variable changed;
    std::optional<Tone> waiting;
    std::chrono::steady_clock::time_point waitingSince;
    // Set with each tone that waits, so that the one playing gives way to it: a beep that is
    // a second late is worse than one cut short.
    std::atomic<bool> newer = false;
    bool stopping = false;
    bool finished = false;
    // Whether the stream is closed while the sound thread waits, for a tone or for leave to
    // open it again. False whenever the sound thread is busy: it may be opening a stream then,
    // and the environment it reads must not change under it.
    bool closed = false;
    // The stream names were put back for the next stream to open.
    bool named = false;
    // The sound thread has asked the user-interface thread to put the names back so that it
    // may open the closed stream without a tone; and the answer, that it may.
    bool reopenAsked = false;
    bool reopen = false;
};

void SoundThread::serve(const std::shared_ptr<Shared>& shared) {
    {
        PcmStream stream;
        forgetSoundStreamNames();
        for (;;) {
            std::optional<Tone> tone;
            bool named = false;
            {
                std::unique_lock lock(shared->mutex);
                shared->closed = !stream.isOpen();
                const auto due = [&] {
                    return shared->waiting || shared->stopping || shared->reopen;
                };
                if (shared->closed && !shared->reopenAsked &&
                    !shared->changed.wait_until(lock, stream.reopensAt(), due)) {
                    shared->reopenAsked = true;
                    askToReopen(shared);
                }
                shared->changed.wait(lock, due);
                if (shared->stopping) break;
                tone = std::exchange(shared->waiting, std::nullopt);
                if (std::chrono::steady_clock::now() - shared->waitingSince > kStale) tone.reset();
                shared->closed = false;
                shared->reopen = false;
                shared->newer = false;
                named = std::exchange(shared->named, false);
            }
            // Memory too short for a tone leaves that tone silent, and the thread serving.
            try {
                if (tone) {
                    stream.play(*tone, shared->newer);
                } else {
                    stream.reopen();
                }
            } catch (const std::exception&) {
            }
            if (named) forgetSoundStreamNames();
        }
    }
    const std::lock_guard lock(shared->mutex);
    shared->finished = true;
    shared->changed.notify_all();
}

// On the user-interface thread, the one that may change the environment: the names come back
// for the stream the sound thread will open, while it waits with the stream closed.
void SoundThread::askToReopen(const std::shared_ptr<Shared>& shared) {
    onInterfaceThread([weak = std::weak_ptr<Shared>(shared)] {
        const std::shared_ptr<Shared> shared = weak.lock();
        if (!shared) return;
        const std::lock_guard lock(shared->mutex);
        shared->reopenAsked = false;
        if (!shared->closed) return;  // busy with a tone, which may have opened it
        if (!shared->named) {
            nameSoundStreamsAgain();
            shared->named = true;
        }
        shared->reopen = true;
        shared->changed.notify_all();
    });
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
    shared_->waitingSince = std::chrono::steady_clock::now();
    shared_->newer = true;
    shared_->changed.notify_all();
}

}  // namespace platform
