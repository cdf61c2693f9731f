#pragma once

#include "image.h"
#include "palette.h"

// The sky behind every body in the game.
inline constexpr Rgb navyRgb = sixteenColors[navy];

enum class Direction { up, down, left, right };

QImage drawEarthPicture();
QImage drawMoonPicture();
QImage drawSkyTile();
QImage drawArrowGlyph(Direction direction);
QImage drawMakerLogo();
QImage drawProgramIcon();
// The icon as the desktop shows it: its black ground becomes see-through.
QImage iconWithClearGround(const QImage& icon);
