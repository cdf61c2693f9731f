#include "platform/window/form.h"

#include <QKeyEvent>
#include <QWindow>

#include "fixed_size.h"
#include "font_substitution.h"
#include "form_role.h"
#include "key_buttons.h"
#include "key_repeat.h"
#include "keyboard.h"
#include "light_palette.h"
#include "placement.h"
#include "title_bar.h"

namespace platform {

Form::Form(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      fonts_(std::make_unique<FontSubstitution>()),
      fixedSize_(new FixedSize(this)),
      placement_(new Placement(this)),
      keyButtons_(new KeyButtons(this)) {
    setPalette(lightPalette());
    setAutoFillBackground(true);
    installFormRole();
}

Form::~Form() = default;

void Form::substituteFont(const QString& family, const QStringList& substitutes) {
    fonts_->add(family, substitutes);
}

void Form::setVisible(bool visible) {
    const bool firstShowing = visible && !shownBefore_;
    // The stored layout has sized the window by now.
    if (firstShowing) fixedSize_->fix();
    QWidget::setVisible(visible);
    // The window is on the screen now and paints its first frame once the event loop runs
    // again: the fonts are settled in between, so that the screen need not wait for the font
    // database, which the list of installed families reads whole.
    if (firstShowing) fonts_->apply(this);
    // Qt has chosen its title bar by now, and the window shows nothing yet.
    if (firstShowing && TitleBar::replaces(this)) {
        new TitleBar(this);
        fixedSize_->fix();
    }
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
