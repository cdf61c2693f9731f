#include "platform/desktop/tick_count.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <thread>

namespace {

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
