#pragma once

#include <cstdint>

#include "geometry.h"

// Smooth value noise in [0, 1], summed over octaves. The seed alone picks the pattern,
// so every run draws the same pictures.
double fractalNoise(Vec3 point, std::uint32_t seed, int octaves);
