#pragma once

#include <string>

namespace platform {

// Why the screen cannot show the game's colours, or empty when it can. Needs the running
// application's connection to the display.
std::string screenColorShortfall();

}  // namespace platform
