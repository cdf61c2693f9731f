#pragma once

#include <functional>
#include <string>

namespace platform {

// The sound servers' ALSA plugins name a stream after the program's file unless the
// environment says otherwise as the stream opens, the first time and each time the stream
// opens again after its server failed. The environment may change only while no other thread
// can read it, so the names enter it on the user-interface thread, before the application
// starts its threads and later while the sound thread waits for the tone it will open a
// stream for; the sound thread forgets them once that stream has tried to open, and they
// leave the environment on the user-interface thread, so programs started later (a browser,
// say) do not carry them.
void nameSoundStreams(const std::string& name);
// For one more stream to open; the names come back if they had left.
void nameSoundStreamsAgain();
// One stream has tried to open; the names leave once every stream they were set for has.
void forgetSoundStreamNames();
// From any thread: runs the task on the user-interface thread, after what was asked there
// before; without an application, nothing runs.
void onInterfaceThread(std::function<void()> task);

}  // namespace platform
