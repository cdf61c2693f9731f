#pragma once

#include "bytes.h"
#include "image.h"

// Windows bitmap files with a BITMAPINFOHEADER, rows stored bottom-up and padded to 4 bytes.
Bytes encodeBmp(const RgbImage& picture);
// A 4-bit bitmap carrying the sixteen colours of palette.h.
Bytes encodeBmp(const IndexedImage& picture);
