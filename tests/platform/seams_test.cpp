#include <gtest/gtest.h>

#include <QByteArray>
#include <chrono>
#include <thread>
#include <vector>

#include "platform/desktop/screen_reader.h"
#include "platform/desktop/shell_open.h"
#include "platform/desktop/tick_count.h"
#include "platform/sound/beep.h"

namespace {

TEST(TickCount, UnsignedDifferencesSurviveTheWrap) {
    std::uint32_t now = 0xFFFFFF00u;
    platform::replaceTickCounter([&] { return now; });

    const std::uint32_t start = platform::GetTickCount();
    now += 0x180;  // wraps round to 0x80
    const std::uint32_t later = platform::GetTickCount();
    platform::replaceTickCounter({});

    EXPECT_EQ(later, 0x80u);
    EXPECT_EQ(later - start, 0x180u);
    EXPECT_TRUE(later - start > 300u) << "the test the countdown makes";
}

// Two reads a real wait apart differ by that wait in milliseconds: the counter is put back
// when the test's own is removed, and counts in milliseconds.
TEST(TickCount, TheRealCounterCountsMilliseconds) {
    using namespace std::chrono_literals;
    constexpr auto kWait = 50ms;
    // A loaded machine may hand the test the processor back well after the wait is over; a
    // counter in other units would be off by a factor of a thousand.
    constexpr auto kLateWakeUp = 1000ms;
    platform::replaceTickCounter([] { return 7u; });
    platform::replaceTickCounter({});

    const std::uint32_t before = platform::GetTickCount();
    std::this_thread::sleep_for(kWait);
    const std::uint32_t after = platform::GetTickCount();

    EXPECT_GE(after - before, std::uint32_t(kWait.count()));
    EXPECT_LE(after - before, std::uint32_t((kWait + kLateWakeUp).count()));
}

TEST(Seams, BeepAndShellOpenGoToTheInstalledDoubleUntilRestored) {
    std::vector<std::pair<std::uint32_t, std::uint32_t>> beeps;
    std::vector<std::string> opened;
    platform::replaceBeeper([&](std::uint32_t f, std::uint32_t ms) { beeps.emplace_back(f, ms); });
    platform::replaceShellOpener([&](const std::string& address) {
        opened.push_back(address);
        return true;
    });

    platform::Beep(5000, 100);
    EXPECT_TRUE(platform::shellOpen("http://example.org/"));

    platform::replaceBeeper({});
    platform::replaceShellOpener({});
    platform::Beep(440, 0);
    EXPECT_FALSE(platform::shellOpen("")) << "the real opener has nothing to open";

    EXPECT_EQ(beeps, (std::vector<std::pair<std::uint32_t, std::uint32_t>>{{5000, 100}}));
    EXPECT_EQ(opened, std::vector<std::string>{"http://example.org/"});
}

// Without a session bus no screen reader can be on, and the answer comes at once.
TEST(ScreenReader, NoBusMeansNone) {
    qputenv("DBUS_SESSION_BUS_ADDRESS",
            QByteArrayLiteral("unix:path=/nonexistent/orbavel-test-bus"));
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(platform::screenReaderRunning());
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
}

}  // namespace
