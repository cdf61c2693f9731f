#include "key_buttons.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QTimer>
#include <QWindow>
#include <algorithm>

#include "keypad_keys.h"

namespace platform {

namespace {

// As long as a button shows a click it was given without the mouse.
constexpr int kShownPressMs = 100;

bool fromKeypad(const QKeyEvent& key) {
    if (key.modifiers().testFlag(Qt::KeypadModifier)) return true;
    const quint32 symbol = key.nativeVirtualKey();
    return key.key() >= Qt::Key_0 && key.key() <= Qt::Key_9 &&
           symbol == kKeypadZeroNativeKey + quint32(key.key() - Qt::Key_0);
}

// Clicks at once, so that quick presses each count, and shows the button down a moment.
void pressButton(QAbstractButton* button) {
    button->click();
    button->setDown(true);
    QTimer::singleShot(kShownPressMs, button, [button] { button->setDown(false); });
}

}  // namespace

KeyButtons::KeyButtons(QWidget* window) : QObject(window), window_(window) {}

void KeyButtons::add(QKeyCombination key, QAbstractButton* button) {
    bindings_.push_back({key, button});
}

void KeyButtons::ignore(QKeyCombination key) { ignored_.push_back(key); }

void KeyButtons::watch() { window_->windowHandle()->installEventFilter(this); }

QAbstractButton* KeyButtons::buttonFor(const QKeyEvent& key) const {
    if (std::find(ignored_.begin(), ignored_.end(), key.keyCombination()) != ignored_.end())
        return nullptr;
    const Qt::KeyboardModifiers others = key.modifiers() & ~Qt::KeypadModifier;
    for (const Binding& binding : bindings_) {
        const bool keypadOnly = binding.key.keyboardModifiers().testFlag(Qt::KeypadModifier);
        if (binding.key.key() == key.key() &&
            others == (binding.key.keyboardModifiers() & ~Qt::KeypadModifier) &&
            (!keypadOnly || fromKeypad(key)))
            return binding.button;
    }
    return nullptr;
}

// Asked as Qt asks before a shortcut takes a key.
bool KeyButtons::focusClaims(const QKeyEvent& key) const {
    QObject* focus = QApplication::focusObject();
    if (!focus) return false;
    // A drop-down list chooses with the arrows and the keypad: while it has the focus, every
    // key is its own.
    if (qobject_cast<QComboBox*>(focus)) return true;
    QKeyEvent ask(QEvent::ShortcutOverride, key.key(), key.modifiers(), key.nativeScanCode(),
                  key.nativeVirtualKey(), key.nativeModifiers(), key.text(), key.isAutoRepeat());
    ask.ignore();
    QCoreApplication::sendEvent(focus, &ask);
    return ask.isAccepted();
}

bool KeyButtons::presses(const QKeyEvent& key) const { return buttonFor(key) && !focusClaims(key); }

bool KeyButtons::eventFilter(QObject*, QEvent* event) {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (!presses(*key)) return false;
    if (event->type() == QEvent::KeyPress && !key->isAutoRepeat()) pressButton(buttonFor(*key));
    return true;
}

}  // namespace platform
