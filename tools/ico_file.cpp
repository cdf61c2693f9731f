/*
 * Builds a Windows icon in memory from one indexed picture and any number of larger ones. Each
 * picture is first encoded into an Entry, because the directory at the front must state every
 * image's size and offset before the image data begins. The data then follows in the same order as
 * the directory.
 */
#include "ico_file.h"

#include <QBuffer>
#include <QDataStream>

#include "palette.h"

namespace {

// Each row of a bitmap is padded to a whole number of 32-bit words.
int rowBytes(int width, int bitsPerPixel) { return (width * bitsPerPixel + 31) / 32 * 4; }

// A bitmap without its file header, as an icon holds it: twice as high, for the colour rows
// and then the mask's, both from the bottom up.
QByteArray sixteenColorImage(const QImage& icon) {
    // The icon must be an indexed image with indices below 16, since pixelIndex supplies the
    // four-bit values directly.
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    const int colorRow = rowBytes(icon.width(), 4);
    const int maskRow = rowBytes(icon.width(), 1);
    constexpr quint32 kHeaderBytes = 40;
    // The height is doubled but the byte count is not: at 32 by 32, rows of 16 and 4 bytes give 20
    // * 32 = 640.
    out << kHeaderBytes << qint32(icon.width()) << qint32(icon.height() * 2) << quint16(1)
        << quint16(4) << quint32(0) << quint32((colorRow + maskRow) * icon.height()) << qint32(0)
        << qint32(0) << quint32(sixteenColors.size()) << quint32(0);
    for (const Rgb color : sixteenColors)
        out << color.blue << color.green << color.red << quint8(0);
    for (int y = icon.height() - 1; y >= 0; --y) {
        // The row starts zeroed because pixels are merged in with OR, which also leaves the
        // padding at 0.
        QByteArray row(colorRow, '\0');
        for (int x = 0; x < icon.width(); ++x)
            row[x / 2] = char(row[x / 2] | (icon.pixelIndex(x, y) << (x % 2 ? 0 : 4)));
        // Raw writing matters: streaming the QByteArray with << would put a length before the
        // bytes.
        out.writeRawData(row.constData(), row.size());
    }
    // A set mask bit lets the background show through. The leftmost pixel takes the top bit, so x
    // = 10 sets 0x20 in byte 1.
    for (int y = icon.height() - 1; y >= 0; --y) {
        QByteArray row(maskRow, '\0');
        for (int x = 0; x < icon.width(); ++x)
            if (icon.pixelIndex(x, y) == black) row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
        out.writeRawData(row.constData(), row.size());
    }
    return bytes;
}

QByteArray png(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

struct Entry {
    int width;
    int height;
    int colors;
    int bitsPerPixel;
    QByteArray data;
};

}  // namespace

QByteArray icoFile(const QImage& icon, const std::vector<QImage>& largerCopies) {
    std::vector<Entry> entries{
        {icon.width(), icon.height(), int(sixteenColors.size()), 4, sixteenColorImage(icon)}};
    for (const QImage& copy : largerCopies)
        entries.push_back({copy.width(), copy.height(), 0, 32, png(copy)});

    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    constexpr quint16 kIconType = 1;
    out << quint16(0) << kIconType << quint16(entries.size());
    constexpr quint32 kHeaderBytes = 6, kEntryBytes = 16;
    // Image data starts right after the directory: with three entries, at 6 + 16 * 3 = 54. Each
    // entry's size then moves the offset to the next image.
    quint32 offset = kHeaderBytes + kEntryBytes * quint32(entries.size());
    // A side of 256 is written as 0, the one value a byte cannot otherwise hold.
    for (const Entry& entry : entries) {
        out << quint8(entry.width % 256) << quint8(entry.height % 256) << quint8(entry.colors)
            << quint8(0) << quint16(1) << quint16(entry.bitsPerPixel) << quint32(entry.data.size())
            << offset;
        offset += quint32(entry.data.size());
    }
    for (const Entry& entry : entries) out.writeRawData(entry.data.constData(), entry.data.size());
    return bytes;
}
