#pragma once

#include <QImage>
#include <QRect>
#include <QRegion>
#include <functional>
#include <optional>

#include "platform/controls/color.h"

class QPainter;

namespace platform {

class Picture;

// Draws straight into a control's retained surface. Everything is clipped to the surface,
// and further to the clip region while the owner's paint handler runs. Each operation
// reports the rectangle it touched, so the owner shows just that at the next frame.
class Canvas {
public:
    using TouchedHandler = std::function<void(const QRect&)>;

    Canvas(QImage& surface, TouchedHandler touched);

    void setBrushColor(Color color) { brush_ = color; }

    // Filled with the brush and outlined with the pen (solid black, one pixel); the right
    // and bottom edges are excluded, so (right - left) by (bottom - top) pixels are drawn.
    void rectangle(int left, int top, int right, int bottom);
    // Copied opaque, at its own size, with its top-left corner at (x, y).
    void draw(int x, int y, const Picture& picture);
    void setPixel(int x, int y, Color color);

    // For the owner: limits drawing while its paint handler runs.
    void setClip(const QRegion& region) { clip_ = region; }
    void clearClip() { clip_.reset(); }

private:
    // Runs one drawing on the surface, clipped, and reports what it touched.
    void paint(const QRect& area, const std::function<void(QPainter&)>& drawing);

    QImage& surface_;
    TouchedHandler touched_;
    std::optional<QRegion> clip_;
    Color brush_ = white;
};

}  // namespace platform
