#pragma once

#include <span>

#include "platform/controls/color_box.h"

// The colours a trace can take, under their French names: the sixteen standard colours, the
// extended four, then the desktop's own colours.
std::span<const platform::NamedColor> orbitColors();
