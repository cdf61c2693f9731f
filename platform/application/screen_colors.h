#pragma once

#include <string>

namespace platform {

// The pictures and the sky need thousands of colours at least; below that, Qt's painters do
// not even start.
inline constexpr int kMinimumScreenDepth = 15;

// Why the screen cannot show the game's colours, or empty when it can. Needs the running
// application's connection to the display.
std::string screenColorShortfall();

}  // namespace platform
