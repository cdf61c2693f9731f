#pragma once

namespace platform {

// What a screen reader is told of the window itself, besides its controls' roles: it is a
// window, and never a control that takes the focus. Safe to call more than once.
void installFormRole();

}  // namespace platform
