#pragma once

class QAccessibleEvent;

namespace platform {

// Teaches Qt's accessibility the roles of this layer's controls: a picture an image or a link
// that can be pressed, a shape an image, a panel a group, a paint box a canvas, a colour box a
// drop-down named by its label, a gauge a value to read and an announcer a status line that
// tells its news. A gauge's changes of value never reach the desktop's bridge. Safe to call
// more than once.
void installAccessibleRoles();

// A change of its own that a window holding these controls keeps from the desktop's bridge
// too, like the gauge's: true for the events to leave out.
using UnheardChange = bool (*)(const QAccessibleEvent& event);
void keepUnheard(UnheardChange rule);

}  // namespace platform
