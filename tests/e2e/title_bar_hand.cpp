// Preloaded into the game by the Wayland test, where the headless compositor has no pointer:
// once the window is on screen it asks to be maximised the way the button of Qt's own title
// bar does, and once the compositor has made it larger it clicks Start where the layout puts
// it; once the flight has begun it clicks the button again to bring the window back. Each
// step is reported on stderr for the test to follow.
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cstdio>

namespace {

// The window's size before the compositor changed it.
QSize layoutSize;

// The middle of Start, in its window.
QPoint startButton() {
    for (const QWidget* widget : QApplication::allWidgets()) {
        if (widget->objectName() == QLatin1String("comstart"))
            return widget->mapTo(widget->window(), widget->rect().center());
    }
    return {};
}

void report(const char* line) {
    std::fprintf(stderr, "hand: %s\n", line);
    std::fflush(stderr);
}

void reportWhenBackToNormal(QWindow* window) {
    if (window->size() != layoutSize) {
        QTimer::singleShot(100, window, [window] { reportWhenBackToNormal(window); });
        return;
    }
    report("back to the layout's size");
}

void clickStartOnceMaximised(QWindow* window) {
    if (window->width() <= layoutSize.width() || window->height() <= layoutSize.height()) {
        QTimer::singleShot(100, window, [window] { clickStartOnceMaximised(window); });
        return;
    }
    std::fprintf(stderr, "hand: maximised to %dx%d\n", window->width(), window->height());
    QTimer::singleShot(1000, window, [window] {
        QTest::mouseClick(window, Qt::LeftButton, {}, startButton());
        report("clicked Start");
        // The countdown takes a little over 5.5 s.
        QTimer::singleShot(8000, window, [window] {
            window->setWindowStates(window->windowStates() ^ Qt::WindowMaximized);
            report("asked to restore");
            reportWhenBackToNormal(window);
        });
    });
}

void maximiseFirstExposedWindow() {
    const QWindowList windows = QApplication::topLevelWindows();
    for (QWindow* window : windows) {
        if (!window->isExposed()) continue;
        layoutSize = window->size();
        window->setWindowStates(window->windowStates() ^ Qt::WindowMaximized);
        report("asked to maximise");
        clickStartOnceMaximised(window);
        return;
    }
    QTimer::singleShot(100, maximiseFirstExposedWindow);
}

void startHand() { QTimer::singleShot(1000, qApp, maximiseFirstExposedWindow); }

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(startHand)
