/*
 * The first call of canvas() makes the image at the control's size of that moment; from then on
 * each rectangle drawn is passed to update(), and paintEvent copies it from the image.
 */
#include "platform/controls/image_box.h"

#include <QMouseEvent>
#include <QPainter>

namespace platform {

ImageBox::ImageBox(QWidget* parent) : QWidget(parent) {}

Canvas& ImageBox::canvas() {
    if (!canvas_) {
        shown_ = QImage(size(), QImage::Format_RGB32);
        shown_.fill(palette().color(backgroundRole()));
        canvas_ = std::make_unique<Canvas>(shown_, [this](const QRect& rect) { update(rect); });
    }
    return *canvas_;
}

void ImageBox::paintEvent(QPaintEvent* event) {
    // Before that first call there is nothing to copy.
    if (shown_.isNull()) return;
    QPainter painter(this);
    painter.drawImage(event->rect(), shown_, event->rect());
}

void ImageBox::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit clicked();
    }
    QWidget::mouseReleaseEvent(event);
}

}  // namespace platform
