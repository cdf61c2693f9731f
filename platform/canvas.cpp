/*
 * Draws on an image it does not own and reports each changed area through touched_. Rectangles and
 * pictures go through paint(); single pixels skip the painter but keep to the same bounds and
 * clip.
 */
#include "platform/canvas.h"

#include <QPainter>

#include "platform/picture.h"

namespace platform {

Canvas::Canvas(QImage& surface, TouchedHandler touched)
    : surface_(surface), touched_(std::move(touched)) {}

void Canvas::rectangle(int left, int top, int right, int bottom) {
    // Right and bottom are excluded: 0 to 10 covers pixels 0 to 9.
    const QRect area(QPoint(left, top), QPoint(right - 1, bottom - 1));
    if (area.isEmpty()) return;
    paint(area, [&](QPainter& painter) {
        painter.fillRect(area, brush_.toQColor());
        painter.setPen(QPen(Qt::black, 0));
        // The outline reaches one pixel past the rectangle's size, hence the shrinking.
        painter.drawRect(area.adjusted(0, 0, -1, -1));
    });
}

void Canvas::draw(int x, int y, const Picture& picture) {
    paint(QRect(QPoint(x, y), picture.image().size()), [&](QPainter& painter) {
        // Source mode replaces the pixels, alpha included, instead of blending.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(x, y, picture.image());
    });
}

void Canvas::setPixel(int x, int y, Color color) {
    const QPoint point(x, y);
    if (!surface_.rect().contains(point) || (clip_ && !clip_->contains(point))) return;
    surface_.setPixel(point, color.rgb());
    touched_(QRect(point, QSize(1, 1)));
}

void Canvas::paint(const QRect& area, const std::function<void(QPainter&)>& drawing) {
    QRect touched = area & surface_.rect();
    if (clip_) touched &= clip_->boundingRect();
    if (touched.isEmpty()) return;
    {
        // The painter ends with this block, before touched_ runs.
        QPainter painter(&surface_);
        if (clip_) painter.setClipRegion(*clip_);
        drawing(painter);
    }
    touched_(touched);
}

}  // namespace platform
