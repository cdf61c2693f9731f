#pragma once

#include <array>
#include <cstddef>

#include "image.h"
#include "platform/controls/standard_colors.h"

// The sixteen standard colours, in the order 4-bit bitmaps have always used them.
using PaletteIndex = platform::standard::Index;
using enum platform::standard::Index;

inline constexpr std::array<Rgb, 16> sixteenColors = [] {
    std::array<Rgb, 16> colors;
    for (std::size_t i = 0; i < colors.size(); ++i) {
        const std::uint32_t rgb = platform::standard::rgb[i];
        colors[i] = {std::uint8_t(rgb >> 16), std::uint8_t(rgb >> 8), std::uint8_t(rgb)};
    }
    return colors;
}();
