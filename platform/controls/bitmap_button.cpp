#include "platform/controls/bitmap_button.h"

#include <QBitmap>
#include <QPixmap>
#include <QStyleOptionButton>
#include <QStylePainter>

#include "platform/controls/picture.h"

namespace platform {

BitmapButton::BitmapButton(QWidget* parent) : QPushButton(parent) {}

void BitmapButton::setGlyph(const Picture& picture) {
    const QImage& source = picture.image();
    if (source.isNull()) {
        glyph_ = QImage();
    } else {
        QPixmap glyph = QPixmap::fromImage(source);
        const QRgb transparent = source.pixel(0, source.height() - 1);
        glyph.setMask(QBitmap::fromImage(source.createMaskFromColor(transparent)));
        glyph_ = glyph.toImage();
    }
    setText(QString());
    setIconSize(glyph_.size());
    update();
}

// The style draws the button without a label; the glyph then stands at the left edge of
// the face inside the bevel, centred from top to bottom, and is cut at the face's edges.
void BitmapButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.icon = QIcon();
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    if (glyph_.isNull()) return;

    const int bevel = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, this);
    const QRect face = rect().adjusted(bevel, bevel, -bevel, -bevel);
    QPoint corner(face.left(), face.top() + (face.height() - glyph_.height()) / 2);
    if (isDown()) {
        corner += QPoint(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
                         style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this));
    }
    painter.setClipRect(face);
    painter.drawImage(corner, glyph_);
}

}  // namespace platform
