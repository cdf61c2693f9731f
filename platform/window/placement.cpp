#include "placement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace platform {

Placement::Placement(QWidget* window) : QObject(window), window_(window) {}

void Placement::place() {
    centre();
    if (!window_->windowHandle() || framed()) return;
    // The window manager builds the frame when asked to map the window, and maps the window
    // once the frame is finished: the frame is known from the window's first exposure on.
    waitingForFrame_ = true;
    window_->windowHandle()->installEventFilter(this);
}

// Read from the window itself each time: the widget's own copy of the frame may date from
// before the window manager had finished it.
QRect Placement::frame() const {
    const QWindow* handle = window_->windowHandle();
    if (!handle) return window_->geometry();
    const QMargins margins = handle->frameMargins();
    const QRect client = handle->geometry();
    const QRect frame = client.marginsAdded(margins);
    return frame.contains(client) ? frame : client;
}

// A frame no larger than the window is one the window manager has not built yet. Nor is
// one around a window it has not mapped: while it builds the frame, the frame can already
// have its size with the window not yet moved into it, and where the window manager has not
// yet announced the frame's extents, Qt measures that half-made frame from the window tree.
bool Placement::framed() const {
    const QWindow* handle = window_->windowHandle();
    return handle->isExposed() && frame().size() != handle->size();
}

void Placement::centre() {
    const QScreen* screen =
        window_->screen() ? window_->screen() : QGuiApplication::primaryScreen();
    QWindow* handle = window_->windowHandle();
    if (!screen || !handle) return;
    const QRect available = screen->availableGeometry();
    const QRect client = handle->geometry();
    QRect frame = this->frame();
    const QPoint clientInFrame = client.topLeft() - frame.topLeft();
    frame.moveCenter(available.center());
    // On a screen too small for it the title bar still has to be there to grab.
    const QPoint frameCorner(std::max(frame.left(), available.left()),
                             std::max(frame.top(), available.top()));
    handle->setPosition(frameCorner + clientInFrame);
}

bool Placement::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (waitingForFrame_ && watched == window_->windowHandle() &&
        (type == QEvent::Move || type == QEvent::Resize || type == QEvent::Expose) && framed()) {
        stopWaitingForFrame();
        centre();
    }
    return false;
}

void Placement::stopWaitingForFrame() {
    waitingForFrame_ = false;
    window_->windowHandle()->removeEventFilter(this);
}

}  // namespace platform
