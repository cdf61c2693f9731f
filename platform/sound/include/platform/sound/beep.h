#pragma once

#include <cstdint>
#include <functional>

namespace platform {

// A square-ish tone through ALSA's "default" device; returns when it has ended, and costs
// no more than that. A device that is missing, blocks or breaks leaves the same wait in
// silence, printing nothing: the device is only ever served from a thread of its own. A
// thread that cannot be had (a process or memory limit) leaves it silent too, and says so
// once on stderr; a later beep tries again.
void Beep(std::uint32_t frequencyHz, std::uint32_t durationMs);

// Seam for tests: install a beeper of their own; an empty function puts the real one back.
using Beeper = std::function<void(std::uint32_t frequencyHz, std::uint32_t durationMs)>;
void replaceBeeper(Beeper beeper);

}  // namespace platform
