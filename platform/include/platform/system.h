#pragma once

#include <cstdint>
#include <functional>
#include <string>

// The desktop services besides windows: a millisecond tick count, a tone, handing an
// address to the desktop's opener, and whether a screen reader runs.
namespace platform {

// Milliseconds from a monotonic clock; wraps round like any unsigned 32-bit count, so
// callers compare with unsigned differences.
std::uint32_t GetTickCount();

// A square-ish tone through ALSA's "default" device; returns when it has ended, and costs
// no more than that. A device that is missing, blocks or breaks leaves the same wait in
// silence, printing nothing: the device is only ever served from a thread of its own.
void Beep(std::uint32_t frequencyHz, std::uint32_t durationMs);

// Hands an address to the desktop's URL opener (no shell involved); true when the opener
// could be started.
bool shellOpen(const std::string& address);

// Whether the player has a screen reader switched on, as the desktop's accessibility bus
// tells it at the moment of asking; no bus or no answer is no.
bool screenReaderRunning();

// Seams for tests: install a double; an empty function puts the real service back.
using TickCounter = std::function<std::uint32_t()>;
using Beeper = std::function<void(std::uint32_t frequencyHz, std::uint32_t durationMs)>;
using ShellOpener = std::function<bool(const std::string& address)>;
using ScreenReaderCheck = std::function<bool()>;
void replaceTickCounter(TickCounter counter);
void replaceBeeper(Beeper beeper);
void replaceShellOpener(ShellOpener opener);
void replaceScreenReaderCheck(ScreenReaderCheck check);

}  // namespace platform
