#pragma once

#include <QPalette>

namespace platform {

// The light palette of Qt's own style, with the window on the button face. The game's
// colours (a red caption, a navy frame, black text) were chosen for a light face, so the
// window keeps this palette whatever scheme the desktop asks for, as a dark desktop
// leaves a classic light program light.
QPalette lightPalette();

}  // namespace platform
