#pragma once

namespace platform {

// The desktop's own switch for a screen reader, asked at the moment of calling; every
// desktop's answer comes from a file of its own.
bool desktopScreenReaderSwitch();

}  // namespace platform
