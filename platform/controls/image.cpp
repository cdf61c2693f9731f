/*
 * Drawing goes through the canvas into a retained picture; the canvas reports each touched
 * rectangle to update(), and the paintEvent that follows copies that part to the screen.
 */
#include "platform/controls/image.h"

#include <QMouseEvent>
#include <QPainter>

namespace platform {

Image::Image(QWidget* parent) : QWidget(parent) {}

Canvas& Image::canvas() {
    if (!canvas_) {
        picture_ = QImage(size(), QImage::Format_RGB32);
        picture_.fill(palette().color(backgroundRole()));
        canvas_ = std::make_unique<Canvas>(picture_, [this](const QRect& rect) { update(rect); });
    }
    return *canvas_;
}

void Image::paintEvent(QPaintEvent* event) {
    if (picture_.isNull()) return;
    QPainter painter(this);
    painter.drawImage(event->rect(), picture_, event->rect());
}

void Image::mouseReleaseEvent(QMouseEvent* event) {
    // A press released outside the control is no click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit clicked();
    }
    QWidget::mouseReleaseEvent(event);
}

}  // namespace platform
