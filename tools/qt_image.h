#pragma once

#include <QImage>

#include "image.h"

// Our rasters as Qt images, for Qt's own writers: an indexed picture keeps its sixteen-colour
// table, so it is written as a 4-bit bitmap; an RGB one as a 24-bit bitmap.
QImage toQImage(const RgbImage& picture);
QImage toQImage(const IndexedImage& picture);
QImage toQImage(const Raster<Rgba>& picture);
