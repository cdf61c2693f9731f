#pragma once

#include <QImage>
#include <QRegion>
#include <QTimer>
#include <QWidget>

#include "platform/controls/canvas.h"

namespace platform {

// A drawing area that keeps a retained image of itself: that image is the window's surface
// there, and the canvas draws straight into it at any time; what it drew is shown at the
// event loop's next pass, in one repaint. The paint handler (signal paint) runs only where
// the area really needs repainting: at the first display, and where a shape over it is
// shown, hidden or moved. Shapes lying over that part are then drawn on top into the same
// surface, so later drawing covers them until the next such repaint. A window passing over
// the game only shows the surface again; it wipes nothing.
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
    // Keeps an eye on one area (box coordinates) from now on: watchedAreaDrawn tells whether
    // any drawing into the surface, whoever made it, has touched it since.
    void watch(const QRect& area);
    bool watchedAreaDrawn() const { return watchedDrawn_; }

signals:
    // Right before the paint handler runs, outside its clip: whatever is owed to the surface
    // before a repaint is drawn now.
    void aboutToPaint();
    void paint();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void touched(const QRect& rect);
    void showDrawn();
    bool copyToDevice(const QRegion& region);
    void fitSurface();
    void repaintScene(const QRegion& region);
    void drawShapesOver(const QRegion& region);

    QImage surface_;
    Canvas canvas_;
    QRegion needsScene_;
    bool inPaintHandler_ = false;
    bool inPaintEvent_ = false;
    // Drawn since the event loop's last pass, to be shown at its next.
    QRegion drawn_;
    QTimer showLate_;
    void noteDrawn(const QRegion& region);

    QRect watched_;
    bool watchedDrawn_ = true;
};

}  // namespace platform
