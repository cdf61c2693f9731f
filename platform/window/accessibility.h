#pragma once

namespace platform {

// Teaches Qt's accessibility the roles of this layer's own controls: the form is a frame,
// a picture an image or a link that can be pressed, a shape an image, a panel a group,
// a paint box a canvas and a colour box a drop-down named by its label. Safe to call more than
// once.
void installAccessibleRoles();

}  // namespace platform
