#include "platform/form.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>

namespace platform {

namespace {

// Layouts are drawn at 96 dots per inch, where an 8-point font is 11 pixels high.
constexpr qreal kLayoutDotsPerInch = 96;

}  // namespace

Form::Form(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint) {
    QPalette buttonFace = palette();
    buttonFace.setColor(QPalette::Window, buttonFace.color(QPalette::Button));
    setPalette(buttonFace);
    setAutoFillBackground(true);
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
        setFixedSize(size());
    }
    QWidget::setVisible(visible);
}

void Form::showEvent(QShowEvent* event) {
    // Centred once, with its frame, which the desktop knows only now that the window exists.
    if (!shownBefore_ && !event->spontaneous()) {
        shownBefore_ = true;
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            QRect frame = frameGeometry();
            frame.moveCenter(screen->availableGeometry().center());
            move(frame.topLeft());
        }
    }
    QWidget::showEvent(event);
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

}  // namespace platform
