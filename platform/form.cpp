#include "platform/form.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QWindow>
#include <algorithm>

#include "accessibility.h"
#include "keyrepeat.h"

namespace platform {

namespace {

// Layouts are drawn at 96 dots per inch, where an 8-point font is 11 pixels high.
constexpr qreal kLayoutDotsPerInch = 96;
// As long as a button shows a click it was given without the mouse.
constexpr int kShownPressMs = 100;

// Clicks at once, so that quick presses each count, and shows the button down a moment.
void pressButton(QAbstractButton* button) {
    button->click();
    button->setDown(true);
    QTimer::singleShot(kShownPressMs, button, [button] { button->setDown(false); });
}

}  // namespace

Form::Form(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint) {
    QPalette buttonFace = palette();
    buttonFace.setColor(QPalette::Window, buttonFace.color(QPalette::Button));
    setPalette(buttonFace);
    setAutoFillBackground(true);
    installAccessibleRoles();
}

void Form::substituteFont(const QString& family, const QStringList& substitutes) {
    substitutes_.insert(family, substitutes);
}

// Sizes in pixels keep captions fitting their fixed boxes whatever the screen's resolution.
void Form::fixFont(QWidget* widget) const {
    QFont font = widget->font();
    const QFont asLaidOut = font;
    if (font.pixelSize() <= 0)
        font.setPixelSize(qRound(font.pointSizeF() * kLayoutDotsPerInch / 72));
    if (const QString substitute = installedSubstitute(font.family()); !substitute.isEmpty())
        font.setFamily(substitute);
    if (font != asLaidOut) widget->setFont(font);
}

// One family, named: left to Qt, each request for a missing family first searches the
// desktop's fallbacks for it, and a list of families has it search them for the second.
QString Form::installedSubstitute(const QString& family) const {
    const auto substitutes = substitutes_.constFind(family);
    if (substitutes == substitutes_.cend()) return {};
    const QStringList installed = QFontDatabase::families();
    if (installed.contains(family)) return {};
    for (const QString& substitute : *substitutes) {
        if (installed.contains(substitute)) return substitute;
    }
    return {};
}

void Form::setVisible(bool visible) {
    // The stored layout has sized the window by now. Fixing the size before the window
    // exists hands it to the desktop with the window rather than as a later change.
    if (visible && !shownBefore_) {
        fixFont(this);
        for (QWidget* child : findChildren<QWidget*>()) {
            if (child->testAttribute(Qt::WA_SetFont)) fixFont(child);
        }
        layoutSize_ = size();
        setFixedSize(layoutSize_);
    }
    QWidget::setVisible(visible);
    if (visible && windowHandle()) {
        connect(windowHandle(), &QWindow::windowStateChanged, this, &Form::followWindowState,
                Qt::UniqueConnection);
    }
}

void Form::followWindowState(Qt::WindowState state) {
    // A Wayland compositor that maximises or fullscreens the window (Qt's own title bar
    // offers the button whatever we say) requires the window to take the size it
    // configures, or it ends the connection. The window's own request reaches us before the
    // compositor's answer, so the fixed size is lifted in time; the layout stays at the top
    // left of the larger window.
    if (state == Qt::WindowMaximized || state == Qt::WindowFullScreen) {
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    } else {
        // Back to normal the compositor still holds the larger size until it configures
        // the window again; the size is fixed once the window is back to its layout's size.
        restoreFixedSize_ = true;
        if (size() == layoutSize_) keepLayoutSize();
    }
}

void Form::keepLayoutSize() {
    restoreFixedSize_ = false;
    setFixedSize(layoutSize_);
}

void Form::resizeEvent(QResizeEvent* event) {
    if (restoreFixedSize_ && size() == layoutSize_) keepLayoutSize();
    QWidget::resizeEvent(event);
}

void Form::showEvent(QShowEvent* event) {
    if (!shownBefore_ && !event->spontaneous()) {
        shownBefore_ = true;
        placeOnScreen();
        // The window manager frames the window only once it is shown; by the time the
        // framed window is first exposed its frame is known, and it is centred again with it.
        if (awaitingFrame_) windowHandle()->installEventFilter(this);
        // Keys reach the window before any of its controls.
        windowHandle()->installEventFilter(new KeyRepeatFilter(this));
    }
    QWidget::showEvent(event);
}

void Form::placeOnScreen() {
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect available = screen->availableGeometry();
    QRect frame = frameGeometry();
    awaitingFrame_ = frame.size() == size();
    frame.moveCenter(available.center());
    // On a screen too small for it the title bar still has to be there to grab.
    move(std::max(frame.left(), available.left()), std::max(frame.top(), available.top()));
}

bool Form::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Expose && watched == windowHandle() && awaitingFrame_ &&
        frameGeometry().size() != size())
        placeOnScreen();
    return QWidget::eventFilter(watched, event);
}

void Form::keyPressEvent(QKeyEvent* event) {
    // Outside a dialog a push button ignores Enter, so it arrives here.
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
        QWidget::keyPressEvent(event);
        return;
    }
    if (auto* focused = qobject_cast<QPushButton*>(focusWidget())) {
        focused->click();
        return;
    }
    for (QPushButton* button : findChildren<QPushButton*>()) {
        if (button->isDefault() && button->isVisible()) {
            button->click();
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

void Form::setKeyButton(QKeyCombination key, QAbstractButton* button) {
    auto* shortcut = new QShortcut(QKeySequence(key), this);
    shortcut->setAutoRepeat(false);
    connect(shortcut, &QShortcut::activated, button, [button] { pressButton(button); });
}

void Form::ignoreKey(QKeyCombination key) { ignoredKeys_.append(key); }

// Qt matches the keypad's arrows to the bound arrow keys; claimed here, before the
// shortcuts are tried, an ignored key reaches none of them.
bool Form::event(QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride &&
        ignoredKeys_.contains(static_cast<QKeyEvent*>(event)->keyCombination())) {
        event->accept();
        return true;
    }
    return QWidget::event(event);
}

bool Form::focusNextPrevChild(bool next) {
    // Qt hands the focus of a control being disabled to the next one, where Enter would
    // then land; the window keeps it instead, and Tab goes on from there.
    QWidget* focused = focusWidget();
    if (focused && focused != this && !focused->isEnabled()) {
        setFocus(Qt::OtherFocusReason);
        return true;
    }
    return QWidget::focusNextPrevChild(next);
}

}  // namespace platform
