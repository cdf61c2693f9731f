#pragma once

#include <functional>

#include "color.h"
#include "image.h"

// Draws a picture by asking for the colour at 4 × 4 points inside each pixel and averaging
// them, so that round edges come out smooth even at these small sizes.
QImage supersample(int width, int height, const std::function<Color(double x, double y)>& colorAt);
