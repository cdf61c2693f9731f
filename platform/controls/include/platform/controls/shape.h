#pragma once

#include <QColor>
#include <QWidget>
#include <optional>

class QPainter;

namespace platform {

// A circle or rectangle with a brush and a pen. Over a paint box it has no surface of its
// own: showing, hiding or moving it asks the box to repaint its old and new rectangles, and
// the box draws it on top of its scene there (see PaintBox).
class Shape : public QWidget {
    Q_OBJECT
    Q_PROPERTY(Kind kind READ kind WRITE setKind)
    Q_PROPERTY(QColor brushColor READ brushColor WRITE setBrushColor)
    Q_PROPERTY(bool filled READ isFilled WRITE setFilled)
    Q_PROPERTY(QColor penColor READ penColor WRITE setPenColor)

public:
    enum Kind { Rectangle, Circle };
    Q_ENUM(Kind)

    explicit Shape(QWidget* parent = nullptr);

    Kind kind() const { return kind_; }
    void setKind(Kind kind);
    QColor brushColor() const { return brush_; }
    void setBrushColor(const QColor& color);
    bool isFilled() const { return filled_; }
    void setFilled(bool filled);
    QColor penColor() const { return pen_; }
    void setPenColor(const QColor& color);

    // Draws the shape with its top-left corner at the painter's origin.
    void drawOn(QPainter& painter) const;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void changed();
    void placementChanged();
    // Asks each paint box under the shape at `rect` (parent coordinates) to repaint there.
    void invalidateBoxesUnder(const QRect& rect) const;
    bool liesOverPaintBox() const;

    Kind kind_ = Rectangle;
    QColor brush_ = Qt::white;
    bool filled_ = true;
    QColor pen_ = Qt::black;
    std::optional<QRect> shownAt_;
};

}  // namespace platform
