#pragma once

#include <cstdint>
#include <functional>

namespace platform {

// Milliseconds from a monotonic clock; wraps round like any unsigned 32-bit count, so
// callers compare with unsigned differences.
std::uint32_t GetTickCount();

// Whether the tick counter is the real clock, whose time passes while the thread waits. A
// test's clock moves only as the test moves it, so nothing may wait for it to move.
bool tickCounterIsReal();

// Seam for tests: install a clock of their own; an empty function puts the real one back.
using TickCounter = std::function<std::uint32_t()>;
void replaceTickCounter(TickCounter counter);

}  // namespace platform
