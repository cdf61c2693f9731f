/*
 * Answers whether a screen reader runs by asking the desktop's switch through a seam, where a
 * test's double can stand in.
 */
#include "platform/desktop/screen_reader.h"

#include <utility>

#include "platform/seam/seam.h"
#include "screen_reader_switch.h"

namespace platform {

namespace {

using ScreenReaderSeam = Seam<desktopScreenReaderSwitch>;

}  // namespace

bool screenReaderRunning() { return ScreenReaderSeam::call(); }

void replaceScreenReaderCheck(ScreenReaderCheck check) {
    ScreenReaderSeam::replace(std::move(check));
}

}  // namespace platform
