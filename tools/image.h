#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

struct Rgba {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t alpha = 0;
};

// A rectangle of pixels, row by row from the top, the way we draw them.
template <typename Pixel>
class Raster {
public:
    Raster(int width, int height, Pixel ground = {})
        : width_(width), height_(height), pixels_(std::size_t(width) * height, ground) {}

    int width() const { return width_; }
    int height() const { return height_; }
    Pixel& at(int x, int y) { return pixels_[std::size_t(y) * width_ + x]; }
    const Pixel& at(int x, int y) const { return pixels_[std::size_t(y) * width_ + x]; }

private:
    int width_;
    int height_;
    std::vector<Pixel> pixels_;
};

using RgbImage = Raster<Rgb>;
// Each pixel is an index into the sixteen colours of palette.h.
using IndexedImage = Raster<std::uint8_t>;

template <typename Pixel, typename Map>
auto mapPixels(const Raster<Pixel>& source, Map map) {
    Raster<decltype(map(source.at(0, 0)))> result(source.width(), source.height());
    for (int y = 0; y < source.height(); ++y) {
        for (int x = 0; x < source.width(); ++x) result.at(x, y) = map(source.at(x, y));
    }
    return result;
}
