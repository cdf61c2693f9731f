#pragma once

namespace platform {

// Opens the sound device in the background, unless a test has put a double in its place.
// Joining a sound server takes a moment, and the first beep should sound on time.
void openBeepDevice();

}  // namespace platform
