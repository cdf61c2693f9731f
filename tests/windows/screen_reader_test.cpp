#include "platform/desktop/screen_reader.h"

#include <gtest/gtest.h>
#include <windows.h>

namespace {

// Sets the system's screen-reader flag as a screen reader does, for this session alone.
bool setScreenReaderFlag(bool on) {
    return SystemParametersInfoW(SPI_SETSCREENREADER, on ? TRUE : FALSE, nullptr, 0) != 0;
}

// The game asks the flag each time, so that a screen reader started or stopped while it
// runs is known at the next question.
TEST(WindowsScreenReader, TheSwitchFollowsTheSystemsScreenReaderFlag) {
    ASSERT_TRUE(setScreenReaderFlag(true));
    EXPECT_TRUE(platform::screenReaderRunning());
    ASSERT_TRUE(setScreenReaderFlag(false));
    EXPECT_FALSE(platform::screenReaderRunning());
}

}  // namespace
