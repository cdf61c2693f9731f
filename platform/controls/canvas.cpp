#include "platform/controls/canvas.h"

#include <QPainter>
#include <algorithm>

#include "outline.h"
#include "platform/controls/picture.h"

namespace platform {

namespace {

// Far beyond any surface, and far from int's limits, so that rectangle arithmetic cannot
// overflow whatever a caller passes.
int withinReach(int coordinate) {
    constexpr int kFar = 1 << 24;
    return std::clamp(coordinate, -kFar, kFar);
}

}  // namespace

Canvas::Canvas(QImage& surface, TouchedHandler touched)
    : surface_(surface), touched_(std::move(touched)) {}

void Canvas::rectangle(int left, int top, int right, int bottom) {
    left = withinReach(left);
    top = withinReach(top);
    right = withinReach(right);
    bottom = withinReach(bottom);
    if (right <= left || bottom <= top) return;
    const QRect area(QPoint(left, top), QPoint(right - 1, bottom - 1));
    paint(area, [&](QPainter& painter) {
        painter.fillRect(area, brush_.toQColor());
        fillOutline(painter, area, Qt::black);
    });
}

void Canvas::draw(int x, int y, const Picture& picture) {
    x = withinReach(x);
    y = withinReach(y);
    paint(QRect(QPoint(x, y), picture.image().size()), [&](QPainter& painter) {
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(x, y, picture.image());
    });
}

void Canvas::setPixel(int x, int y, Color color) {
    const QPoint point(x, y);
    if (!surface_.rect().contains(point) || (clip_ && !clip_->contains(point))) return;
    // A slow body plots the same pixel tick after tick: nothing changes, so nothing is shown
    // again, and the X server is not made to finish the last frame before this one.
    const QRgb rgb = color.rgb();
    if (surface_.pixel(point) == rgb) return;
    surface_.setPixel(point, rgb);
    touched_(QRect(point, QSize(1, 1)));
}

void Canvas::paint(const QRect& area, const std::function<void(QPainter&)>& drawing) {
    QRect touched = area & surface_.rect();
    if (clip_) touched &= clip_->boundingRect();
    if (touched.isEmpty()) return;
    {
        QPainter painter(&surface_);
        if (clip_) painter.setClipRegion(*clip_);
        drawing(painter);
    }
    touched_(touched);
}

}  // namespace platform
