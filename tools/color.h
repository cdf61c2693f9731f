/*
 * Does arithmetic on light in doubles, so sums and scaled shades may leave the range of a byte
 * until toRgb brings them back.
 */
#pragma once

#include <algorithm>
#include <cstdint>

#include "image.h"

// Light as we compute it: channels from 0 to 255, unclamped until the pixel is written.
struct Color {
    double red = 0;
    double green = 0;
    double blue = 0;
};

inline Color operator+(Color a, Color b) {
    return {a.red + b.red, a.green + b.green, a.blue + b.blue};
}

inline Color operator*(Color c, double factor) {
    return {c.red * factor, c.green * factor, c.blue * factor};
}

inline Color mix(Color from, Color to, double amount) { return from * (1 - amount) + to * amount; }

inline Color toColor(Rgb rgb) { return {double(rgb.red), double(rgb.green), double(rgb.blue)}; }

// Clamping comes before the half is added, so the largest sum is 255.5, which truncates to 255
// instead of overflowing.
inline std::uint8_t toChannel(double value) {
    return std::uint8_t(std::clamp(value, 0.0, 255.0) + 0.5);
}

inline Rgb toRgb(Color c) { return {toChannel(c.red), toChannel(c.green), toChannel(c.blue)}; }
