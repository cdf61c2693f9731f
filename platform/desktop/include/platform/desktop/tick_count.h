#pragma once

#include <cstdint>
#include <functional>

namespace platform {

// Milliseconds from a monotonic clock; wraps round like any unsigned 32-bit count, so
// callers compare with unsigned differences.
std::uint32_t GetTickCount();

// Seam for tests: install a clock of their own; an empty function puts the real one back.
using TickCounter = std::function<std::uint32_t()>;
void replaceTickCounter(TickCounter counter);

}  // namespace platform
