#pragma once

#include <string>

namespace platform {

// The sound servers' ALSA plugins name a stream after the program's file unless the
// environment says otherwise as the stream opens. The environment may change only while no
// other thread can read it: name before the application starts its threads, and forget
// from the sound thread once the stream is open; the names then leave the environment on
// the user-interface thread, so programs started later (a browser, say) do not carry them.
void nameSoundStreams(const std::string& name);
void forgetSoundStreamNames();

}  // namespace platform
