#include <windows.h>

#include "screen_reader_switch.h"

namespace platform {

// A screen reader sets this system-wide flag while it runs, and clears it when it stops.
bool desktopScreenReaderSwitch() {
    BOOL running = FALSE;
    return SystemParametersInfoW(SPI_GETSCREENREADER, 0, &running, 0) && running;
}

}  // namespace platform
