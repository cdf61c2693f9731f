#include "platform/controls/paint_box.h"

#include <QAbstractEventDispatcher>
#include <QPaintEvent>
#include <QPainter>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <cstring>
#include <utility>

#include "platform/controls/shape.h"

namespace platform {

PaintBox::PaintBox(QWidget* parent)
    : QWidget(parent), canvas_(surface_, [this](const QRect& rect) { touched(rect); }) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Every dispatcher says one or the other as each pass of the event loop begins, and
    // before the thread sleeps.
    const QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    connect(dispatcher, &QAbstractEventDispatcher::awake, this, &PaintBox::showDrawn);
    connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, &PaintBox::showDrawn);
    // A loop that runs no pass of Qt's own, like the one Windows holds while a window is
    // dragged, still delivers timers: the drawing is shown by this one then.
    showLate_.setSingleShot(true);
    showLate_.setInterval(0);
    connect(&showLate_, &QTimer::timeout, this, &PaintBox::showDrawn);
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

// What is drawn between two passes of the event loop is shown once, painted and sent to the
// screen at the next pass. Asking Qt to update it instead posts an event for it, which wakes
// the thread's event loop through a file and makes it go round once more: for a Moon that
// moves its tile and nothing else, that doubled the work of each frame.
void PaintBox::touched(const QRect& rect) {
    noteDrawn(rect);
    // Inside the paint handler the surface is copied to the screen right afterwards.
    if (inPaintHandler_) return;
    if (drawn_.isEmpty()) showLate_.start();
    drawn_ += rect;
}

void PaintBox::showDrawn() {
    // What the box draws while it repaints (the owed steps before the handler) comes after.
    if (drawn_.isEmpty() || inPaintEvent_) return;
    showLate_.stop();
    repaint(std::exchange(drawn_, QRegion()));
}

void PaintBox::paintEvent(QPaintEvent* event) {
    const QScopedValueRollback painting(inPaintEvent_, true);
    fitSurface();
    const QRegion scene = event->region() & needsScene_;
    if (!scene.isEmpty()) repaintScene(scene);
    if (copyToDevice(event->region())) return;
    QPainter painter(this);
    painter.drawImage(event->rect(), surface_, event->rect());
}

// The window's image is where a repaint goes, and like the surface it holds opaque 32-bit
// pixels, one per pixel of the box: copying the rows is what the painter would draw, without
// setting a painter up for the window, which cost more than the Moon's two tiles it drew.
// Anything else (a grab, a scaled screen, another format) goes through a painter.
bool PaintBox::copyToDevice(const QRegion& region) {
    if (sharedPainter()) return false;
    QPoint offset;
    QPaintDevice* device = redirected(&offset);
    if (!device || device->devType() != QInternal::Image) return false;
    auto* image = static_cast<QImage*>(device);
    const QImage::Format format = image->format();
    if (image->devicePixelRatio() != 1 || surface_.format() != QImage::Format_RGB32 ||
        (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32_Premultiplied)) {
        return false;
    }
    // Widget coordinates: a pixel at p of the box lands at p - offset of the image.
    const QRect reach = rect() & surface_.rect() & image->rect().translated(offset);
    constexpr int kBytesPerPixel = 4;
    for (const QRect& part : region) {
        const QRect copied = part & reach;
        if (copied.isEmpty()) continue;
        for (int row = copied.top(); row <= copied.bottom(); ++row) {
            std::memcpy(image->scanLine(row - offset.y()) +
                            qsizetype(copied.left() - offset.x()) * kBytesPerPixel,
                        surface_.constScanLine(row) + qsizetype(copied.left()) * kBytesPerPixel,
                        qsizetype(copied.width()) * kBytesPerPixel);
        }
    }
    return true;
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
