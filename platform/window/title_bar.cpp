/*
 * Draws and runs a title bar as a child widget at the top of a window. Ask replaces() first: the
 * constructor uses the window's native handle without checking it, and moves the controls down
 * each time one is built. From then on the bar filters the window's events to follow its width,
 * title and activation, and paints from the window's state at that moment.
 */
#include "title_bar.h"

#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>
#include <QWindow>

namespace platform {

namespace {

// As tall as Qt's own bar, so the window keeps the size a player has seen before.
constexpr int kHeight = 30;
constexpr int kButtonSize = 22;
constexpr int kGlyphPixels = 16;

QToolButton* addButton(QWidget* bar, const QString& glyph, const QString& name) {
    auto* button = new QToolButton(bar);
    button->setText(glyph);
    button->setAccessibleName(name);
    button->setToolTip(name);
    button->setAutoRaise(true);
    QFont large = button->font();
    large.setPixelSize(kGlyphPixels);
    button->setFont(large);
    button->setFixedSize(kButtonSize, kButtonSize);
    // The window's own order of focus stays as its layout gives it.
    button->setFocusPolicy(Qt::NoFocus);
    // The bar's layout has to be set before the first button is added.
    bar->layout()->addWidget(button);
    return button;
}

}  // namespace

bool TitleBar::replaces(const QWidget* window) {
    // There is no handle until the window has been created natively, and then the answer is false.
    const QWindow* handle = window->windowHandle();
    // Qt's bar is drawn in the window's frame margins; a compositor's leaves them empty.
    return handle && QGuiApplication::platformName().startsWith(QLatin1String("wayland")) &&
           !handle->frameMargins().isNull() && qEnvironmentVariableIsEmpty("QT_WAYLAND_DECORATION");
}

TitleBar::TitleBar(QWidget* window) : QWidget(window) {
    setObjectName(QStringLiteral("titleBar"));
    QWindow* handle = window->windowHandle();
    // Set on the native window, because QWidget::setWindowFlags would hide the window that is
    // already shown.
    handle->setFlags(handle->flags() | Qt::FramelessWindowHint);
    for (QWidget* control : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // The bar is itself a direct child by now, so it has to be skipped to stay at the top.
        if (control != this) control->move(control->pos() + QPoint(0, kHeight));
    }
    window->setFixedSize(window->width(), window->height() + kHeight);
    setGeometry(0, 0, window->width(), kHeight);

    auto* row = new QHBoxLayout(this);
    // Leaves (30 - 22) / 2 = 4 pixels at the right, the same as above and below a button.
    row->setContentsMargins(0, 0, (kHeight - kButtonSize) / 2, 0);
    row->setSpacing(2);
    row->addStretch();
    connect(addButton(this, QStringLiteral("\u2013"), QStringLiteral("Réduire")),
            &QToolButton::clicked, window, &QWidget::showMinimized);
    connect(addButton(this, QStringLiteral("\u00d7"), QStringLiteral("Fermer")),
            &QToolButton::clicked, window, &QWidget::close);
    // Installed after the resize above, which is why the constructor sets the bar's first geometry
    // itself.
    window->installEventFilter(this);
    // A child added to a window already on screen stays hidden until it is shown.
    show();
}

bool TitleBar::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parent()) {
        switch (event->type()) {
            case QEvent::Resize:
                // Also where a compositor maximises the window all the same.
                resize(parentWidget()->width(), kHeight);
                break;
            case QEvent::WindowTitleChange:
            case QEvent::ActivationChange:
                update();
                break;
            default:
                break;
        }
    }
    // The window still has to handle these events itself, so none is held back.
    return false;
}

void TitleBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawLine(0, height() - 1, width() - 1, height() - 1);
    const bool active = window()->isActiveWindow();
    painter.setPen(
        palette().color(active ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    QFont title = font();
    title.setBold(true);
    painter.setFont(title);
    painter.drawText(rect(), Qt::AlignCenter, window()->windowTitle());
}

void TitleBar::mousePressEvent(QMouseEvent* event) {
    // The compositor carries out the drag, as a Wayland client cannot position its own window.
    if (event->button() == Qt::LeftButton) window()->windowHandle()->startSystemMove();
}

}  // namespace platform
