#pragma once

#include "bytes.h"
#include "image.h"

// A plain 8-bit RGBA PNG. The pixels go into stored (uncompressed) deflate blocks: the icons
// are small, and this keeps the writer short enough to trust at a glance.
Bytes encodePng(const Raster<Rgba>& picture);
