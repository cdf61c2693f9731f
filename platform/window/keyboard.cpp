/*
 * Decides which key presses click a window's push buttons, and moves the focus to the window
 * itself when the focused control is disabled.
 */
#include "keyboard.h"

#include <QKeyEvent>
#include <QPushButton>

namespace platform {

bool pressesTheDefaultButton(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

bool pressesTheFocusedButton(int key) {
    return pressesTheDefaultButton(key) || key == Qt::Key_Space;
}

bool pressWithEnter(QWidget* window, const QKeyEvent& key) {
    if (!pressesTheDefaultButton(key.key())) return false;
    // Taken, so that no repeat goes on to click a button of its own.
    if (key.isAutoRepeat()) return true;
    if (auto* focused = qobject_cast<QPushButton*>(window->focusWidget())) {
        focused->click();
        return true;
    }
    // Reached only when no push button has the focus; a hidden default is passed over.
    for (QPushButton* button : window->findChildren<QPushButton*>()) {
        if (button->isDefault() && button->isVisible()) {
            button->click();
            return true;
        }
    }
    return false;
}

bool keepFocusOffDisabled(QWidget* window) {
    QWidget* focused = window->focusWidget();
    // Focus already on the window counts as nothing to do, so a repeated call returns false.
    if (!focused || focused == window || focused->isEnabled()) return false;
    window->setFocus(Qt::OtherFocusReason);
    return true;
}

}  // namespace platform
