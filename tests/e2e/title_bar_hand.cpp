// Preloaded into the game by the Wayland test, where the headless compositor has no pointer:
// once the window is on screen it reports the title bar the window has (Qt's own frame, the
// buttons of the bar above the layout) and the order Tab visits the controls in; it asks to
// be maximised the way the button of Qt's own title bar would, and once the compositor has
// made the window larger it clicks Start where the layout puts it; once the flight has begun
// it asks for the window back, and once the test has seen it back (the file named by
// HAND_MAY_CLOSE exists) it clicks the title bar's close button. Each step is reported on
// stderr for the test to follow.
#include <QAbstractButton>
#include <QApplication>
#include <QFile>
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

QWidget* titleBar() {
    for (QWidget* widget : QApplication::allWidgets()) {
        if (widget->objectName() == QLatin1String("titleBar")) return widget;
    }
    return nullptr;
}

void closeWhenAllowed() {
    if (!QFile::exists(qEnvironmentVariable("HAND_MAY_CLOSE"))) {
        QTimer::singleShot(100, closeWhenAllowed);
        return;
    }
    QWidget* bar = titleBar();
    for (QAbstractButton* button :
         bar ? bar->findChildren<QAbstractButton*>() : QList<QAbstractButton*>{}) {
        if (button->accessibleName() != QLatin1String("Fermer")) continue;
        report("clicking the title bar's close button");
        QTest::mouseClick(button, Qt::LeftButton);
        return;
    }
    report("found no close button on the title bar");
}

void reportWhenBackToNormal(QWindow* window) {
    if (window->size() != layoutSize) {
        QTimer::singleShot(100, window, [window] { reportWhenBackToNormal(window); });
        return;
    }
    report("back to the layout's size");
    closeWhenAllowed();
}

// What draws the title bar, and what Tab visits, as lines the test reads.
void reportTitleBarAndFocus(QWindow* window) {
    const QMargins frame = window->frameMargins();
    std::fprintf(stderr, "hand: Qt's frame %d %d %d %d\n", frame.left(), frame.top(), frame.right(),
                 frame.bottom());
    QByteArray buttons;
    if (const QWidget* bar = titleBar()) {
        for (const QAbstractButton* button : bar->findChildren<QAbstractButton*>())
            buttons += ' ' + button->accessibleName().toUtf8();
    }
    std::fprintf(stderr, "hand: title bar buttons:%s\n", buttons.constData());
    QByteArray order;
    QWidget* form = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->windowHandle() == window) form = widget;
    }
    for (QWidget* widget = form ? form->nextInFocusChain() : nullptr; widget && widget != form;
         widget = widget->nextInFocusChain()) {
        if (widget->focusPolicy() & Qt::TabFocus) order += ' ' + widget->objectName().toUtf8();
    }
    std::fprintf(stderr, "hand: Tab order:%s\n", order.constData());
    std::fflush(stderr);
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
        reportTitleBarAndFocus(window);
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
