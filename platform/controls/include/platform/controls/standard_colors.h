#pragma once

#include <array>
#include <cstdint>

// The sixteen standard colours of desktop palettes, as 0xRRGGBB, numbered as 4-bit pictures
// number them. In standard C++ alone, so that programs that do without the layer (the
// picture generator, the benchmarks' probe) draw and look for the very same colours.
namespace platform::standard {

enum Index : std::uint8_t {
    black,
    maroon,
    green,
    olive,
    navy,
    purple,
    teal,
    silver,
    grey,
    red,
    lime,
    yellow,
    blue,
    fuchsia,
    aqua,
    white,
};

inline constexpr std::array<std::uint32_t, 16> rgb{
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xc0c0c0,
    0x808080, 0xff0000, 0x00ff00, 0xffff00, 0x0000ff, 0xff00ff, 0x00ffff, 0xffffff,
};

}  // namespace platform::standard
