#include "platform/desktop/tick_count.h"

#include <chrono>

namespace platform {

namespace {

TickCounter& installedCounter() {
    static TickCounter counter;
    return counter;
}

}  // namespace

std::uint32_t GetTickCount() {
    if (const TickCounter& counter = installedCounter()) return counter();
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<std::uint32_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

void replaceTickCounter(TickCounter counter) { installedCounter() = std::move(counter); }

}  // namespace platform
