#pragma once

#include <QImage>
#include <QRegion>
#include <QWidget>
#include <cstdint>

#include "platform/canvas.h"

namespace platform {

// A drawing area that keeps a retained image of itself: that image is the window's surface
// there, and the canvas draws straight into it at any time. The paint handler (signal
// paint) runs only where the area really needs repainting: at the first display, and where
// a shape over it is shown, hidden or moved. Shapes lying over that part are then drawn on
// top into the same surface, so later drawing covers them until the next such repaint. A
// window passing over the game only shows the surface again; it wipes nothing.
class PaintBox : public QWidget {
    Q_OBJECT

public:
    explicit PaintBox(QWidget* parent = nullptr);

    // Usable before the first display too: the surface takes the box's size on first use.
    Canvas& canvas();
    // Marks a part of the box (box coordinates) as needing the paint handler.
    void invalidate(const QRect& rect);
    // What the window shows there now, for tests and grabs.
    const QImage& surface() const { return surface_; }
    // Grows with every drawing into the surface, whoever makes it: a caller that kept it can
    // tell whether anything was drawn since.
    std::uint64_t drawCount() const { return drawCount_; }

signals:
    void paint();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void fitSurface();
    void repaintScene(const QRegion& region);
    void drawShapesOver(const QRegion& region);

    QImage surface_;
    Canvas canvas_;
    QRegion needsScene_;
    bool inPaintHandler_ = false;
    std::uint64_t drawCount_ = 0;
};

}  // namespace platform
