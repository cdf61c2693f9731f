/*
 * Makes a picture the button's icon, with the colour of its bottom-left pixel turned transparent.
 */
#include "platform/bitmapbutton.h"

#include <QIcon>
#include <QPixmap>

#include "platform/picture.h"

namespace platform {

BitmapButton::BitmapButton(QWidget* parent) : QPushButton(parent) {}

void BitmapButton::setGlyph(const Picture& picture) {
    QImage glyph = picture.image().convertToFormat(QImage::Format_ARGB32);
    if (!glyph.isNull()) {
        // Copied before the loop, which clears that pixel too. ARGB32 stores each pixel as one
        // QRgb, so rows can be compared whole, alpha included.
        const QRgb transparent = glyph.pixel(0, glyph.height() - 1);
        for (int y = 0; y < glyph.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(glyph.scanLine(y));
            for (int x = 0; x < glyph.width(); ++x) {
                if (line[x] == transparent) line[x] = qRgba(0, 0, 0, 0);
            }
        }
    }
    glyph_ = glyph;
    setText(QString());
    setIconSize(glyph_.size());
    setIcon(QIcon(QPixmap::fromImage(glyph_)));
}

}  // namespace platform
