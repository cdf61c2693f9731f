// Preloaded into the game by the Wayland test, where the headless compositor has no pointer:
// once the window is on screen it asks to be maximised the way the button of Qt's own title
// bar does, and once the compositor has made it larger it clicks Start where the layout puts
// it; once the flight has begun it clicks the button again to bring the window back. Each
// step is reported on stderr for the test to follow.
#include <QCoreApplication>
#include <QGuiApplication>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <cstdio>

namespace {

constexpr QPoint kStartButton(629, 48);
constexpr QSize kLayoutSize(699, 564);

void report(const char* line) {
    std::fprintf(stderr, "hand: %s\n", line);
    std::fflush(stderr);
}

void reportWhenBackToNormal(QWindow* window) {
    if (window->size() != kLayoutSize) {
        QTimer::singleShot(100, window, [window] { reportWhenBackToNormal(window); });
        return;
    }
    report("back to the layout's size");
}

void clickStartOnceMaximised(QWindow* window) {
    if (window->width() <= kLayoutSize.width() || window->height() <= kLayoutSize.height()) {
        QTimer::singleShot(100, window, [window] { clickStartOnceMaximised(window); });
        return;
    }
    std::fprintf(stderr, "hand: maximised to %dx%d\n", window->width(), window->height());
    QTimer::singleShot(1000, window, [window] {
        QTest::mouseClick(window, Qt::LeftButton, {}, kStartButton);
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
    const QWindowList windows = QGuiApplication::topLevelWindows();
    for (QWindow* window : windows) {
        if (!window->isExposed()) continue;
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
