#pragma once

#include <QImage>
#include <QRegion>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <ostream>

#include "platform/application/application.h"

// Lets pending repaints, timers and posted events run, as the event loop would.
inline void settle() {
    platform::Application::processMessages();
    platform::Application::processMessages();
}

// Presses and releases a key through the window, as the desktop delivers it. Events of one
// millisecond share a time stamp, which is how the desktop marks a repeat; a player's
// presses and releases are further apart.
inline void tapKey(QWindow* window, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    constexpr int kApartMs = 2;
    QTest::qSleep(kApartMs);
    QTest::keyPress(window, key, modifiers);
    QTest::qSleep(kApartMs);
    QTest::keyRelease(window, key, modifiers);
}

// The key goes where the desktop sends it: to the window, which hands it to the focused
// control, else keeps it; what the window queued on the way has run on return.
inline void pressKey(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    tapKey(window.windowHandle(), key, modifiers);
    settle();
}

// What the widget shows (or the part of it in `area`), as it draws itself, in device
// pixels: one opaque RGB value a pixel, so that pixels compare with qRgb() whatever format
// the grab came in.
inline QImage grabPixels(QWidget& widget, const QRect& area = QRect(QPoint(0, 0), QSize(-1, -1))) {
    return widget.grab(area).toImage().convertToFormat(QImage::Format_RGB32);
}

// The pixels that differ between two pictures of the same size.
inline QRegion changedPixels(const QImage& before, const QImage& after) {
    QRegion changed;
    for (int y = 0; y < before.height(); ++y) {
        for (int x = 0; x < before.width(); ++x) {
            if (before.pixel(x, y) != after.pixel(x, y)) changed += QRect(x, y, 1, 1);
        }
    }
    return changed;
}

QT_BEGIN_NAMESPACE
inline void PrintTo(const QRegion& region, std::ostream* out) {
    *out << "{";
    for (const QRect& r : region)
        *out << " " << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
    *out << " }";
}
inline void PrintTo(const QPoint& p, std::ostream* out) { *out << p.x() << "," << p.y(); }
inline void PrintTo(const QRect& r, std::ostream* out) {
    *out << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
}
QT_END_NAMESPACE
