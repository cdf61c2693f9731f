/*
 * A tone's pitch in hertz and its length in milliseconds.
 */
#pragma once

#include <cstdint>

namespace platform {

struct Tone {
    std::uint32_t frequencyHz;
    std::uint32_t durationMs;
};

}  // namespace platform
