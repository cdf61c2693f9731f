#pragma once

class QKeyEvent;
class QWidget;

// A dialog's keyboard habits, for a window's own key handling: which keys click which button.
namespace platform {

// The keys that press a button: Return and the keypad's Enter press the focused push button,
// otherwise the default one; Space presses only the focused one, as Qt's buttons do by
// themselves.
bool pressesTheDefaultButton(int key);
bool pressesTheFocusedButton(int key);

// Enter clicks the focused push button, otherwise the window's default one (outside a
// dialog Qt's buttons leave Enter to the window); a held Enter clicks once. False when the
// key is no Enter or nothing took it.
bool pressWithEnter(QWidget* window, const QKeyEvent& key);

// Qt hands the focus of a control being disabled to the next one, where Enter would then
// land; the window keeps it instead, and Tab goes on from there. True when it kept it.
bool keepFocusOffDisabled(QWidget* window);

}  // namespace platform
