/*
 * Serves a 32-bit millisecond count from the steady clock, through a seam that can take a
 * replacement counter.
 */
#include "platform/desktop/tick_count.h"

#include <chrono>

#include "platform/seam/seam.h"

namespace platform {

namespace {

std::uint32_t steadyClockMs() {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    // The cast keeps the low 32 bits, so the count returns to 0 after 4294967295, about 49.7 days.
    return static_cast<std::uint32_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

using TickSeam = Seam<steadyClockMs>;

}  // namespace

std::uint32_t GetTickCount() { return TickSeam::call(); }

bool tickCounterIsReal() { return !TickSeam::replaced(); }

void replaceTickCounter(TickCounter counter) { TickSeam::replace(std::move(counter)); }

}  // namespace platform
