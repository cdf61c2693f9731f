/*
 * Paints a one-pixel frame by filling its four edges.
 */
#include "outline.h"

#include <QColor>
#include <QPainter>
#include <QRect>

namespace platform {

void fillOutline(QPainter& painter, const QRect& area, const QColor& color) {
    // With left 10 and width 5, right() is 14, the last column inside, so the far strips stay
    // within the area.
    for (const QRect& edge : {QRect(area.left(), area.top(), area.width(), 1),
                              QRect(area.left(), area.bottom(), area.width(), 1),
                              QRect(area.left(), area.top(), 1, area.height()),
                              QRect(area.right(), area.top(), 1, area.height())}) {
        painter.fillRect(edge, color);
    }
}

}  // namespace platform
