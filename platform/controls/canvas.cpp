#include "platform/controls/canvas.h"

#include <QPainter>
#include <algorithm>
#include <cstring>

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

// The surface and the pictures hold opaque pixels of one format, so drawing one is copying
// rows; a painter costs many times the copy of a 20 x 20 tile, and the Moon draws two a move.
void Canvas::draw(int x, int y, const Picture& picture) {
    const QImage& image = picture.image().format() == surface_.format()
                              ? picture.image()
                              : picture.image().convertToFormat(surface_.format());
    const QRect area(QPoint(withinReach(x), withinReach(y)), image.size());
    QRect touched = area & surface_.rect();
    if (clip_) touched &= clip_->boundingRect();
    if (touched.isEmpty()) return;
    const int bytesPerPixel = surface_.depth() / 8;
    const auto copy = [&](const QRect& part) {
        const qsizetype left = qsizetype(part.left() - area.left()) * bytesPerPixel;
        for (int row = part.top(); row <= part.bottom(); ++row) {
            std::memcpy(surface_.scanLine(row) + qsizetype(part.left()) * bytesPerPixel,
                        image.constScanLine(row - area.top()) + left,
                        qsizetype(part.width()) * bytesPerPixel);
        }
    };
    if (clip_) {
        for (const QRect& part : clip_->intersected(touched)) copy(part);
    } else {
        copy(touched);
    }
    touched_(touched);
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
