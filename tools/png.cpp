/*
 * Writes a PNG file in memory without compressing it. The pixels are flattened into scanlines,
 * wrapped by zlibStored in a zlib stream of stored blocks, and placed in a chunk between the
 * header and the end marker. Two checksums are involved: Adler-32 over the raw scanlines and
 * CRC-32 over each chunk.
 */
#include "png.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

std::uint32_t crc32(const std::uint8_t* data, std::size_t size) {
    // Built once, on first use: each entry is the remainder for one byte value, which saves eight
    // steps per input byte.
    static const auto table = [] {
        std::array<std::uint32_t, 256> entries{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320U ^ (c >> 1) : c >> 1;
            entries[n] = c;
        }
        return entries;
    }();
    std::uint32_t crc = 0xffffffffU;
    for (std::size_t i = 0; i < size; ++i) crc = table[(crc ^ data[i]) & 0xff] ^ (crc >> 8);
    return crc ^ 0xffffffffU;
}

std::uint32_t adler32(const Bytes& data) {
    std::uint32_t a = 1, b = 0;
    for (const std::uint8_t byte : data) {
        // Reducing at every step keeps both sums below 65521, so each fits its half of the result.
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    return b << 16 | a;
}

void appendChunk(Bytes& out, std::string_view type, const Bytes& data) {
    appendBigEndian(out, std::uint32_t(data.size()), 4);
    // The CRC covers the type and the data but not the length, so its start is noted after the
    // length is written.
    const std::size_t typeStart = out.size();
    out.insert(out.end(), type.begin(), type.end());
    out.insert(out.end(), data.begin(), data.end());
    appendBigEndian(out, crc32(out.data() + typeStart, out.size() - typeStart), 4);
}

// Every row starts with filter type 0: the bytes follow as they are.
Bytes scanlines(const Raster<Rgba>& picture) {
    Bytes raw;
    for (int y = 0; y < picture.height(); ++y) {
        raw.push_back(0);
        for (int x = 0; x < picture.width(); ++x) {
            const Rgba pixel = picture.at(x, y);
            raw.insert(raw.end(), {pixel.red, pixel.green, pixel.blue, pixel.alpha});
        }
    }
    return raw;
}

Bytes zlibStored(const Bytes& raw) {
    // A stored block's length field has 16 bits, so longer data is split: 100000 bytes become
    // blocks of 65535 and 34465, and only the second is marked last.
    constexpr std::size_t maxBlock = 65535;
    Bytes out{0x78, 0x01};
    std::size_t offset = 0;
    // The body runs at least once, so empty input still gets the final block a deflate stream
    // needs.
    do {
        const std::size_t size = std::min(maxBlock, raw.size() - offset);
        const bool last = offset + size == raw.size();
        out.push_back(last ? 1 : 0);  // block type 00: stored
        appendLittleEndian(out, std::uint32_t(size), 2);
        // The length is repeated with its bits inverted, as a check for the reader.
        appendLittleEndian(out, std::uint32_t(~size & 0xffff), 2);
        out.insert(out.end(), raw.begin() + std::ptrdiff_t(offset),
                   raw.begin() + std::ptrdiff_t(offset + size));
        offset += size;
    } while (offset < raw.size());
    // The checksum is big-endian, unlike the block lengths above.
    appendBigEndian(out, adler32(raw), 4);
    return out;
}

}  // namespace

Bytes encodePng(const Raster<Rgba>& picture) {
    Bytes out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    Bytes header;
    appendBigEndian(header, std::uint32_t(picture.width()), 4);
    appendBigEndian(header, std::uint32_t(picture.height()), 4);
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, no filter, no interlace
    appendChunk(out, "IHDR", header);
    appendChunk(out, "IDAT", zlibStored(scanlines(picture)));
    appendChunk(out, "IEND", {});
    return out;
}
