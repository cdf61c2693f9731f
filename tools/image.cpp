/*
 * Creates pictures filled with one ground colour, ready to be drawn on, in true colour or with the
 * sixteen-colour table.
 */
#include "image.h"

#include "palette.h"

namespace {

// 96 dots per inch, as the committed pictures have always said.
QImage at96Dpi(QImage image) {
    // 96 dots per inch divided by 0.0254 metres is about 3779.5, rounded up.
    constexpr int dotsPerMeter = 3780;
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    return image;
}

}  // namespace

QImage rgbPicture(int width, int height, Rgb ground) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(toQRgb(ground));
    return at96Dpi(image);
}

QImage indexedPicture(int width, int height, std::uint8_t ground) {
    QImage image(width, height, QImage::Format_Indexed8);
    QList<QRgb> table;
    for (const Rgb color : sixteenColors) table.append(toQRgb(color));
    image.setColorTable(table);
    // Here fill takes a table index, not a colour.
    image.fill(ground);
    return at96Dpi(image);
}
