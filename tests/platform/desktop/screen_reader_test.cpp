#include "platform/desktop/screen_reader.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <chrono>

namespace {

// Without a session bus no screen reader can be on, and the answer comes at once.
TEST(ScreenReader, NoBusMeansNone) {
    qputenv("DBUS_SESSION_BUS_ADDRESS",
            QByteArrayLiteral("unix:path=/nonexistent/orbavel-test-bus"));
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(platform::screenReaderRunning());
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
}

}  // namespace
