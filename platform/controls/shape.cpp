/*
 * Draws a circle or a bordered rectangle, on its own widget or, when a paint box lies below it
 * among its siblings, through that box. A change of look or placement invalidates the boxes under
 * the shape, which draw it into their surface with drawOn, while paintEvent leaves the widget
 * empty.
 */
#include "platform/controls/shape.h"

#include <QEvent>
#include <QPainter>

#include "outline.h"
#include "platform/controls/paint_box.h"

namespace platform {

namespace {

// The paint boxes stacked below `shape` among its siblings whose area meets `rect`.
QList<PaintBox*> boxesBelow(const QWidget& shape, const QRect& rect) {
    QList<PaintBox*> boxes;
    if (!shape.parentWidget()) return boxes;
    for (QObject* sibling : shape.parentWidget()->children()) {
        // Children run bottom to top, so whatever follows the shape lies above it.
        if (sibling == &shape) break;
        auto* box = qobject_cast<PaintBox*>(sibling);
        if (box && box->geometry().intersects(rect)) boxes.append(box);
    }
    return boxes;
}

}  // namespace

Shape::Shape(QWidget* parent) : QWidget(parent) {
    // Over a paint box the box draws the shape into its own surface; nothing of the
    // shape's widget may cover that.
    setAttribute(Qt::WA_NoSystemBackground);
    setAutoFillBackground(false);
}

void Shape::setKind(Kind kind) {
    kind_ = kind;
    changed();
}

void Shape::setBrushColor(const QColor& color) {
    brush_ = color;
    changed();
}

void Shape::setFilled(bool filled) {
    filled_ = filled;
    changed();
}

void Shape::setPenColor(const QColor& color) {
    pen_ = color;
    changed();
}

void Shape::drawOn(QPainter& painter) const {
    if (kind_ == Circle) {
        painter.setPen(QPen(pen_, 0));
        painter.setBrush(filled_ ? QBrush(brush_) : QBrush(Qt::NoBrush));
        // A one-pixel outline reaches one pixel past its rectangle: a shape 10 wide passes 9 here
        // to cover columns 0 to 9.
        painter.drawEllipse(rect().adjusted(0, 0, -1, -1));
        return;
    }
    if (filled_) painter.fillRect(rect().adjusted(1, 1, -1, -1), brush_);
    fillOutline(painter, rect(), pen_);
}

bool Shape::event(QEvent* event) {
    const bool handled = QWidget::event(event);
    switch (event->type()) {
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::Move:
        case QEvent::Resize:
            placementChanged();
            break;
        default:
            break;
    }
    return handled;
}

void Shape::paintEvent(QPaintEvent*) {
    if (liesOverPaintBox()) return;
    QPainter painter(this);
    drawOn(painter);
}

void Shape::changed() {
    if (shownAt_) invalidateBoxesUnder(*shownAt_);
    update();
}

void Shape::placementChanged() {
    const std::optional<QRect> now = isVisible() ? std::optional(geometry()) : std::nullopt;
    if (now == shownAt_) return;
    // The old place is redrawn to erase the shape, the new one to show it; a hidden shape has no
    // new place.
    if (shownAt_) invalidateBoxesUnder(*shownAt_);
    if (now) invalidateBoxesUnder(*now);
    shownAt_ = now;
}

void Shape::invalidateBoxesUnder(const QRect& rect) const {
    // Siblings share the parent's coordinates: a shape at x 30 over a box at x 20 invalidates from
    // the box's own x 10.
    for (PaintBox* box : boxesBelow(*this, rect)) box->invalidate(rect.translated(-box->pos()));
}

bool Shape::liesOverPaintBox() const { return !boxesBelow(*this, geometry()).isEmpty(); }

}  // namespace platform
