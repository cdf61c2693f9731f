/*
 * Turns rasters into complete BMP files held in memory. Both encoders write the headers first,
 * with sizes worked out from the picture's dimensions, and then append the pixel rows from the
 * bottom one up. Headers and rows must agree on the row length, so both take it from rowStride.
 * The indexed encoder puts its colour table between the two, which the pixel offset already
 * counts.
 */
#include "bmp.h"

#include "palette.h"

namespace {

constexpr std::uint32_t fileHeaderSize = 14;
constexpr std::uint32_t infoHeaderSize = 40;

// Rounds a row up to whole 32-bit words: 46 pixels at 24 bits are 1104 bits, hence 35 words or 140
// bytes, two of them padding.
std::uint32_t rowStride(int width, int bitsPerPixel) {
    return std::uint32_t((width * bitsPerPixel + 31) / 32 * 4);
}

Bytes headers(int width, int height, int bitsPerPixel, std::uint32_t paletteSize) {
    // A palette entry takes four bytes, so sixteen colours put the first pixel at 14 + 40 + 64 =
    // 118.
    const std::uint32_t pixelOffset = fileHeaderSize + infoHeaderSize + paletteSize * 4;
    const std::uint32_t pixelBytes = rowStride(width, bitsPerPixel) * std::uint32_t(height);
    Bytes out;
    out.push_back('B');
    out.push_back('M');
    appendLittleEndian(out, pixelOffset + pixelBytes, 4);
    appendLittleEndian(out, 0, 4);  // reserved
    appendLittleEndian(out, pixelOffset, 4);

    appendLittleEndian(out, infoHeaderSize, 4);
    appendLittleEndian(out, std::uint32_t(width), 4);
    appendLittleEndian(out, std::uint32_t(height), 4);  // positive: bottom-up rows
    appendLittleEndian(out, 1, 2);                      // planes
    appendLittleEndian(out, std::uint32_t(bitsPerPixel), 2);
    appendLittleEndian(out, 0, 4);  // no compression
    appendLittleEndian(out, pixelBytes, 4);
    appendLittleEndian(out, 3780, 4);  // 96 dots per inch, both ways
    appendLittleEndian(out, 3780, 4);
    appendLittleEndian(out, paletteSize, 4);
    appendLittleEndian(out, 0, 4);  // all colours important
    return out;
}

// Measures from rowStart because out already holds the headers and earlier rows.
void padRow(Bytes& out, std::size_t rowStart, std::uint32_t stride) {
    while (out.size() - rowStart < stride) out.push_back(0);
}

}  // namespace

Bytes encodeBmp(const RgbImage& picture) {
    Bytes out = headers(picture.width(), picture.height(), 24, 0);
    const std::uint32_t stride = rowStride(picture.width(), 24);
    for (int y = picture.height() - 1; y >= 0; --y) {
        const std::size_t rowStart = out.size();
        for (int x = 0; x < picture.width(); ++x) {
            const Rgb pixel = picture.at(x, y);
            out.insert(out.end(), {pixel.blue, pixel.green, pixel.red});
        }
        padRow(out, rowStart, stride);
    }
    return out;
}

Bytes encodeBmp(const IndexedImage& picture) {
    Bytes out = headers(picture.width(), picture.height(), 4, sixteenColours.size());
    for (const Rgb colour : sixteenColours)
        out.insert(out.end(), {colour.blue, colour.green, colour.red, 0});
    const std::uint32_t stride = rowStride(picture.width(), 4);
    for (int y = picture.height() - 1; y >= 0; --y) {
        const std::size_t rowStart = out.size();
        for (int x = 0; x < picture.width(); x += 2) {
            // An odd width leaves the last byte half used; its low half is then 0.
            const std::uint8_t right = x + 1 < picture.width() ? picture.at(x + 1, y) : 0;
            // The left pixel takes the high four bits: indices 3 and 10 give 0x3A. An index above
            // 15 would corrupt its neighbour.
            out.push_back(std::uint8_t(picture.at(x, y) << 4 | right));
        }
        padRow(out, rowStart, stride);
    }
    return out;
}
