#include "platform/controls/paint_box.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScopeGuard>

#include "platform/controls/shape.h"

namespace platform {

PaintBox::PaintBox(QWidget* parent)
    : QWidget(parent), canvas_(surface_, [this](const QRect& rect) {
          noteDrawn(rect);
          // Inside the paint handler the surface is copied to the screen right afterwards.
          if (!inPaintHandler_) update(rect);
      }) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

Canvas& PaintBox::canvas() {
    fitSurface();
    return canvas_;
}

void PaintBox::watch(const QRect& area) {
    watched_ = area;
    watchedDrawn_ = false;
}

void PaintBox::noteDrawn(const QRegion& region) {
    if (region.intersects(watched_)) watchedDrawn_ = true;
}

void PaintBox::invalidate(const QRect& rect) {
    const QRect inside = rect & this->rect();
    if (inside.isEmpty()) return;
    needsScene_ += inside;
    update(inside);
}

void PaintBox::paintEvent(QPaintEvent* event) {
    fitSurface();
    const QRegion scene = event->region() & needsScene_;
    if (!scene.isEmpty()) repaintScene(scene);
    QPainter painter(this);
    painter.drawImage(event->rect(), surface_, event->rect());
}

void PaintBox::resizeEvent(QResizeEvent* event) {
    fitSurface();
    QWidget::resizeEvent(event);
}

void PaintBox::fitSurface() {
    if (surface_.size() == size()) return;
    QImage fitted(size(), QImage::Format_RGB32);
    fitted.fill(palette().color(backgroundRole()));
    surface_ = fitted;
    watchedDrawn_ = true;
    needsScene_ = rect();
}

void PaintBox::repaintScene(const QRegion& region) {
    emit aboutToPaint();
    needsScene_ -= region;
    {
        canvas_.setClip(region);
        inPaintHandler_ = true;
        const auto done = qScopeGuard([this] {
            inPaintHandler_ = false;
            canvas_.clearClip();
        });
        emit paint();
    }
    drawShapesOver(region);
}

void PaintBox::drawShapesOver(const QRegion& region) {
    if (!parentWidget()) return;
    const QObjectList& siblings = parentWidget()->children();
    noteDrawn(region);
    QPainter painter(&surface_);
    painter.setClipRegion(region);
    // Children are listed bottom to top, so the shapes above the box come after it.
    for (qsizetype i = siblings.indexOf(this) + 1; i < siblings.size(); ++i) {
        const auto* shape = qobject_cast<const Shape*>(siblings[i]);
        if (!shape || !shape->isVisibleTo(parentWidget())) continue;
        const QRect place = shape->geometry().translated(-pos());
        if (!region.intersects(place)) continue;
        painter.save();
        painter.translate(place.topLeft());
        shape->drawOn(painter);
        painter.restore();
    }
}

}  // namespace platform
