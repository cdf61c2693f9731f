#pragma once

namespace platform {

// Teaches Qt's accessibility the roles of this layer's own controls: the form is a frame,
// a picture is an image or a link that can be pressed, a shape an image and a paint box a
// canvas. Safe to call more than once.
void installAccessibleRoles();

}  // namespace platform
