#pragma once

#include <QObject>
#include <QSize>

class QWidget;

namespace platform {

// Keeps a window at the size of its layout. Where a Wayland compositor maximises or
// fullscreens it all the same (at a script's or a shortcut's request), it must take the size
// the compositor configures or lose its connection: it then grows, with the layout at its
// top left, and is fixed again once it is back to normal.
class FixedSize : public QObject {
public:
    explicit FixedSize(QWidget* window);

    // Fixes the window at its present size; before the window exists, so that the desktop
    // gets the size with the window rather than as a later change.
    void fix();
    // From the window's first showing on, follows what the compositor asks of it.
    void followWindowState();

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void windowStateChanged(Qt::WindowState state);
    void keepLayoutSize();

    QWidget* window_;
    QSize layoutSize_;
    bool restoreFixedSize_ = false;
};

}  // namespace platform
