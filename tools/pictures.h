#pragma once

#include "image.h"

// The sky behind every body in the game.
inline constexpr Rgb navyRgb{0, 0, 128};

enum class Direction { up, down, left, right };

RgbImage drawEarthPicture();
RgbImage drawMoonPicture();
RgbImage drawSkyTile();
IndexedImage drawArrowGlyph(Direction direction);
RgbImage drawMakerLogo();
IndexedImage drawProgramIcon();
// The icon as the desktop shows it: its black ground becomes see-through.
Raster<Rgba> iconWithClearGround(const IndexedImage& icon);
