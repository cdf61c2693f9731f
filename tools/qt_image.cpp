/*
 * Copies each kind of raster pixel by pixel into a QImage of the matching format and marks it with
 * the same resolution. The results own their pixels and do not depend on the raster afterwards.
 */
#include "qt_image.h"

#include "palette.h"

namespace {

// 96 dots per inch, as the committed pictures have always said.
QImage at96Dpi(QImage image) {
    // 96 / 0.0254 is about 3779.5, rounded up to a whole number.
    constexpr int dotsPerMeter = 3780;
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    return image;
}

}  // namespace

QImage toQImage(const RgbImage& picture) {
    QImage image(picture.width(), picture.height(), QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const Rgb pixel = picture.at(x, y);
            image.setPixel(x, y, qRgb(pixel.red, pixel.green, pixel.blue));
        }
    return at96Dpi(image);
}

QImage toQImage(const IndexedImage& picture) {
    QImage image(picture.width(), picture.height(), QImage::Format_Indexed8);
    QList<QRgb> table;
    for (const Rgb color : sixteenColors) table.append(qRgb(color.red, color.green, color.blue));
    // The table must be in place before the pixels, because setPixel takes an index here and
    // rejects one beyond the table.
    image.setColorTable(table);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) image.setPixel(x, y, picture.at(x, y));
    return at96Dpi(image);
}

QImage toQImage(const Raster<Rgba>& picture) {
    // This format keeps alpha separate, so the colour channels go in without being multiplied by
    // it.
    QImage image(picture.width(), picture.height(), QImage::Format_ARGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const Rgba pixel = picture.at(x, y);
            image.setPixel(x, y, qRgba(pixel.red, pixel.green, pixel.blue, pixel.alpha));
        }
    return at96Dpi(image);
}
