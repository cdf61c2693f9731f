#pragma once

#include <QWidget>

namespace platform {

// Where Qt would draw a window's title bar itself, as on a Wayland compositor that leaves
// decorations to the program (weston, mutter), Qt's bar offers a maximise button whatever
// the window's flags say. Such a window gets this bar instead, at its top: its title, a
// minimise and a close button, and a drag that moves the window. A compositor that draws
// the bar itself (KWin), or a desktop that asked Qt for no bar or for a bar of its choice,
// is left alone.
class TitleBar : public QWidget {
public:
    // Whether the shown window's title bar is Qt's own, which this bar would replace.
    static bool replaces(const QWidget* window);

    // Takes Qt's bar off the shown window and puts this one above its controls, which move
    // down by its height; the window grows by as much.
    explicit TitleBar(QWidget* window);

    bool eventFilter(QObject* watched, QEvent* event) override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};

}  // namespace platform
