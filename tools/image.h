#pragma once

#include <QImage>
#include <cstdint>

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

inline QRgb toQRgb(Rgb color) { return qRgb(color.red, color.green, color.blue); }

// A picture in true colour, written as a 24-bit bitmap.
QImage rgbPicture(int width, int height, Rgb ground = {});
// A picture whose pixels are indices into the sixteen colours of palette.h, so that it is
// written as a 4-bit bitmap.
QImage indexedPicture(int width, int height, std::uint8_t ground);
