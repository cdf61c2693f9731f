#pragma once

#include <string_view>

#include "image.h"

// Writes text in our own 5 × 7 pixel letters, each font pixel a square of scale × scale.
// Only the letters the maker's logo needs are drawn; any other is left as a gap.
void drawText(QImage& picture, std::string_view text, int left, int top, int scale, Rgb color);

int textWidth(std::string_view text, int scale);
