#include "platform/controls/bitmap_file.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QImage>
#include <QtEndian>
#include <ostream>

using platform::decodeBitmapFile;

namespace {

void put(QByteArray& bytes, qsizetype offset, quint32 value, int size) {
    auto* data = reinterpret_cast<uchar*>(bytes.data()) + offset;
    if (size == 2) {
        qToLittleEndian<quint16>(static_cast<quint16>(value), data);
    } else {
        qToLittleEndian<quint32>(value, data);
    }
}

// A bottom-up bitmap of `bits` a pixel whose pixels and palette vary with their place, so
// that a row, a column or a colour out of its place shows.
QByteArray bitmapFile(int width, int height, int bits) {
    const bool paletted = bits <= 8;
    const int colors = paletted ? 1 << bits : 0;
    const int stride = (width * bits + 31) / 32 * 4;
    const int pixelsAt = 54 + 4 * colors;
    QByteArray bytes(pixelsAt + stride * height, '\0');
    bytes[0] = 'B';
    bytes[1] = 'M';
    put(bytes, 2, bytes.size(), 4);
    put(bytes, 10, pixelsAt, 4);
    put(bytes, 14, 40, 4);
    put(bytes, 18, width, 4);
    put(bytes, 22, height, 4);
    put(bytes, 26, 1, 2);
    put(bytes, 28, bits, 2);
    for (int i = 0; i < colors; ++i) {
        bytes[54 + 4 * i] = char(i * 16 + 3);
        bytes[54 + 4 * i + 1] = char(255 - i * 8);
        bytes[54 + 4 * i + 2] = char(i * 40 + 7);
    }
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int at = pixelsAt + y * stride;
            if (!paletted) {
                for (int c = 0; c < 3; ++c) bytes[at + 3 * x + c] = char(x * 7 + y * 13 + c * 50);
                continue;
            }
            const int index = (x * 3 + y) % colors;
            const int perByte = 8 / bits;
            const int shift = 8 - bits * (x % perByte + 1);
            bytes[at + x / perByte] = char(bytes[at + x / perByte] | (index << shift));
        }
    }
    return bytes;
}

struct Shape {
    int width, height, bits;
};

void PrintTo(const Shape& s, std::ostream* out) {
    *out << s.width << "x" << s.height << " at " << s.bits << " bits";
}

class BitmapFileShapes : public testing::TestWithParam<Shape> {};

// The pictures must come out as Qt's own reader gives them, pixel for pixel.
TEST_P(BitmapFileShapes, DecodeAsQtsReaderDoes) {
    const Shape s = GetParam();
    const QByteArray bytes = bitmapFile(s.width, s.height, s.bits);
    const QImage expected = QImage::fromData(bytes, "BMP").convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(expected.isNull());

    const QImage decoded = decodeBitmapFile(bytes);

    EXPECT_EQ(decoded.format(), QImage::Format_RGB32);
    EXPECT_EQ(decoded, expected);
}

// Widths that leave every padding of a row, and each depth the format has.
INSTANTIATE_TEST_SUITE_P(Depths, BitmapFileShapes,
                         testing::Values(Shape{30, 20, 4}, Shape{20, 30, 4}, Shape{5, 3, 4},
                                         Shape{7, 4, 1}, Shape{33, 2, 1}, Shape{3, 5, 8},
                                         Shape{46, 45, 24}, Shape{5, 4, 24}, Shape{1, 1, 24}));

// What is not such a bitmap, or is cut short, gives no picture, and is never read past.
TEST(BitmapFile, RefusesWhatItCannotReadWhole) {
    const QByteArray good = bitmapFile(6, 4, 4);
    ASSERT_FALSE(decodeBitmapFile(good).isNull());
    const auto changed = [&](qsizetype offset, quint32 value, int size) {
        QByteArray bytes = good;
        put(bytes, offset, value, size);
        return bytes;
    };
    const QByteArray cases[] = {
        QByteArray(),
        good.left(53),
        good.left(good.size() - 1),
        changed(0, 'B' | 'A' << 8, 2),
        changed(14, 108, 4),                   // another header
        changed(30, 2, 4),                     // run-length coded
        changed(28, 16, 2),                    // 16 bits a pixel
        changed(28, 32, 2),                    // 32 bits a pixel
        changed(18, 0, 4),                     // no width
        changed(22, quint32(-4), 4),           // top-down rows
        changed(18, 0x7fffffff, 4),            // wider than any picture
        changed(46, 17, 4),                    // more colours than four bits hold
        changed(10, 54 + 4 * 15, 4),           // pixels over the palette
        changed(10, quint32(good.size()), 4),  // pixels past the end
    };
    for (const QByteArray& bytes : cases) {
        SCOPED_TRACE(testing::Message() << bytes.toHex().left(120).constData());
        EXPECT_TRUE(decodeBitmapFile(bytes).isNull());
    }
}

// A palette shorter than the depth allows names its own length; an index past it is black.
TEST(BitmapFile, AShortPaletteLeavesTheRestBlack) {
    QByteArray bytes = bitmapFile(4, 1, 4);
    put(bytes, 46, 2, 4);
    const QImage decoded = decodeBitmapFile(bytes);
    ASSERT_FALSE(decoded.isNull());
    EXPECT_EQ(decoded.pixel(0, 0), qRgb(7, 255, 3));  // index 0
    EXPECT_EQ(decoded.pixel(2, 0), qRgb(0, 0, 0));    // index 6
}

}  // namespace
