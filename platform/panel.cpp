#include "platform/panel.h"

#include <QPainter>

namespace platform {

namespace {

// One-pixel frame just inside rect: `topLeft` on the top and left edges, `bottomRight` on
// the others.
void drawBevel(QPainter& painter, const QRect& rect, const QColor& topLeft,
               const QColor& bottomRight) {
    painter.setPen(topLeft);
    painter.drawLine(rect.topLeft(), rect.topRight());
    painter.drawLine(rect.topLeft(), rect.bottomLeft());
    painter.setPen(bottomRight);
    painter.drawLine(rect.bottomLeft(), rect.bottomRight());
    painter.drawLine(rect.topRight(), rect.bottomRight());
}

}  // namespace

Panel::Panel(QWidget* parent) : QWidget(parent) {}

void Panel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QColor light = palette().color(QPalette::Light);
    const QColor shadow = palette().color(QPalette::Dark);
    drawBevel(painter, rect(), light, shadow);
    drawBevel(painter, rect().adjusted(1, 1, -1, -1), shadow, light);
}

}  // namespace platform
