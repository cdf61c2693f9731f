#pragma once

#include <functional>

namespace platform {

// Whether the player has a screen reader switched on, as the desktop's accessibility settings
// tell it at the moment of asking; no answer is no.
bool screenReaderRunning();

// Seam for tests: install an answer of their own; an empty function asks the bus again.
using ScreenReaderCheck = std::function<bool()>;
void replaceScreenReaderCheck(ScreenReaderCheck check);

}  // namespace platform
