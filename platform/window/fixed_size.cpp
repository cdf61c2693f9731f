#include "fixed_size.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace platform {

FixedSize::FixedSize(QWidget* window) : QObject(window), window_(window) {
    window->installEventFilter(this);
}

void FixedSize::fix() {
    layoutSize_ = window_->size();
    window_->setFixedSize(layoutSize_);
}

void FixedSize::followWindowState() {
    if (QWindow* handle = window_->windowHandle()) {
        connect(handle, &QWindow::windowStateChanged, this, &FixedSize::windowStateChanged,
                Qt::UniqueConnection);
    }
}

void FixedSize::windowStateChanged(Qt::WindowState state) {
    // The window's own request reaches us before the compositor's answer, so the fixed size
    // is lifted in time.
    if (state == Qt::WindowMaximized || state == Qt::WindowFullScreen) {
        window_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    } else {
        // Back to normal the compositor still holds the larger size until it configures
        // the window again; the size is fixed once the window is back to its layout's size.
        restoreFixedSize_ = true;
        if (window_->size() == layoutSize_) keepLayoutSize();
    }
}

void FixedSize::keepLayoutSize() {
    restoreFixedSize_ = false;
    window_->setFixedSize(layoutSize_);
}

bool FixedSize::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_ && event->type() == QEvent::Resize && restoreFixedSize_ &&
        window_->size() == layoutSize_)
        keepLayoutSize();
    return false;
}

}  // namespace platform
