#include "platform/window/form.h"

#include <QKeyEvent>
#include <QWindow>

#include "accessibility.h"
#include "fixed_size.h"
#include "font_substitution.h"
#include "key_buttons.h"
#include "key_repeat.h"
#include "keyboard.h"
#include "placement.h"

namespace platform {

Form::Form(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      fonts_(std::make_unique<FontSubstitution>()),
      fixedSize_(new FixedSize(this)),
      placement_(new Placement(this)),
      keyButtons_(new KeyButtons(this)) {
    QPalette buttonFace = palette();
    buttonFace.setColor(QPalette::Window, buttonFace.color(QPalette::Button));
    setPalette(buttonFace);
    setAutoFillBackground(true);
    installAccessibleRoles();
}

Form::~Form() = default;

void Form::substituteFont(const QString& family, const QStringList& substitutes) {
    fonts_->add(family, substitutes);
}

void Form::setVisible(bool visible) {
    // The stored layout has sized the window by now.
    if (visible && !shownBefore_) {
        fonts_->apply(this);
        fixedSize_->fix();
    }
    QWidget::setVisible(visible);
    if (visible) fixedSize_->followWindowState();
}

void Form::showEvent(QShowEvent* event) {
    if (!shownBefore_ && !event->spontaneous()) {
        shownBefore_ = true;
        placement_->place();
        // Keys reach the window before any of its controls; held keys are sorted out
        // before the key buttons see them.
        keyButtons_->watch();
        repeatWithPressesAlone();
        windowHandle()->installEventFilter(new KeyRepeatFilter(this, [this](const QKeyEvent& key) {
            return pressesTheFocusedButton(key.key()) || keyButtons_->presses(key);
        }));
    }
    QWidget::showEvent(event);
}

void Form::keyPressEvent(QKeyEvent* event) {
    if (!pressWithEnter(this, *event)) QWidget::keyPressEvent(event);
}

void Form::setKeyButton(QKeyCombination key, QAbstractButton* button) {
    keyButtons_->add(key, button);
}

void Form::ignoreKey(QKeyCombination key) { keyButtons_->ignore(key); }

bool Form::focusNextPrevChild(bool next) {
    return keepFocusOffDisabled(this) || QWidget::focusNextPrevChild(next);
}

}  // namespace platform
