#pragma once

#include <string>

namespace platform {

// The checks only some desktops need, each desktop's in a file of its own.

// Before Qt starts: whether the platform Qt would choose has no session to open.
bool desktopSessionMissing();

// Once Qt has opened the display: why its screen cannot show the game's colours beyond its
// depth, or empty when it can.
std::string visualShortfall();

}  // namespace platform
