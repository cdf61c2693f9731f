#include "platform/desktop/tick_count.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <thread>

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

}  // namespace
