#pragma once

#include <cstdint>

namespace platform {

// Sleeps until an event comes for the thread or `ms` have passed, handling none of them; each
// desktop's way is in a file of its own.
void waitForEvents(std::uint32_t ms);

}  // namespace platform
