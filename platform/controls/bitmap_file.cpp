/*
 * Checks the headers first and decodes after, so that the pixel loop needs no bounds tests of its
 * own. The size test comes before any call of field(), which reads at fixed offsets without
 * looking at the length. Input that fails a check gives a null image.
 */
#include "platform/controls/bitmap_file.h"

#include <QtEndian>
#include <algorithm>
#include <iterator>

namespace platform {

namespace {

constexpr qsizetype kFileHeaderBytes = 14;
constexpr quint32 kInfoHeaderBytes = 40;
constexpr quint32 kUncompressed = 0;
constexpr int kLargestSide = 1 << 14;

// Any size but 2 reads four bytes; the caller makes sure that they lie inside the data.
quint32 field(QByteArrayView bytes, qsizetype offset, int size) {
    const auto* data = reinterpret_cast<const uchar*>(bytes.data()) + offset;
    return size == 2 ? qFromLittleEndian<quint16>(data) : qFromLittleEndian<quint32>(data);
}

}  // namespace

QImage decodeBitmapFile(QByteArrayView bytes) {
    if (bytes.size() < kFileHeaderBytes + kInfoHeaderBytes || !bytes.startsWith("BM") ||
        field(bytes, 14, 4) != kInfoHeaderBytes || field(bytes, 30, 4) != kUncompressed) {
        return {};
    }
    const auto width = static_cast<qint32>(field(bytes, 18, 4));
    const auto height = static_cast<qint32>(field(bytes, 22, 4));
    const int bits = static_cast<int>(field(bytes, 28, 2));
    const bool paletted = bits == 1 || bits == 4 || bits == 8;
    // Negative heights (top-down rows) are not drawn by the game's tools; refused with the rest.
    if (width <= 0 || height <= 0 || width > kLargestSide || height > kLargestSide ||
        (!paletted && bits != 24)) {
        return {};
    }
    const quint32 colors = paletted ? field(bytes, 46, 4) : 0;
    // A colour count of zero stands for the full palette: 16 entries at 4 bits.
    const qsizetype paletteSize = !paletted ? 0 : colors != 0 ? colors : qsizetype{1} << bits;
    const qsizetype paletteAt = kFileHeaderBytes + kInfoHeaderBytes;
    const qsizetype pixelsAt = field(bytes, 10, 4);
    // Rows are padded to whole 4-byte units: 5 pixels of 24 bits are 120 bits, so 151 / 32 * 4
    // gives 16 bytes.
    const qsizetype stride = (qsizetype{width} * bits + 31) / 32 * 4;
    // The first limit also keeps the loop that fills the 256-entry palette within its array.
    if ((paletted &&
         (paletteSize > (qsizetype{1} << bits) || paletteAt + paletteSize * 4 > pixelsAt)) ||
        pixelsAt + stride * height > bytes.size()) {
        return {};
    }
    const auto* data = reinterpret_cast<const uchar*>(bytes.data());
    // An index past a short palette is black, as Windows shows it.
    QRgb palette[256];
    std::fill(std::begin(palette), std::end(palette), qRgb(0, 0, 0));
    for (qsizetype i = 0; i < paletteSize; ++i) {
        const uchar* entry = data + paletteAt + 4 * i;
        palette[i] = qRgb(entry[2], entry[1], entry[0]);
    }
    const int mask = (1 << bits) - 1;
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        // Rows are stored bottom up, so y = 0 reads the last one.
        const uchar* row = data + pixelsAt + stride * (height - 1 - y);
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        if (!paletted) {
            for (int x = 0; x < width; ++x, row += 3) out[x] = qRgb(row[2], row[1], row[0]);
            continue;
        }
        // The leftmost pixel of each byte in its highest bits.
        for (int x = 0; x < width; ++x) {
            const int bit = x * bits;
            // At 4 bits, x = 3 gives bit 12: byte 1, shifted by 0, its low half.
            out[x] = palette[(row[bit >> 3] >> (8 - bits - (bit & 7))) & mask];
        }
    }
    return image;
}

}  // namespace platform
