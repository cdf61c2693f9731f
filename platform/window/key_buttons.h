#pragma once

#include <QKeyCombination>
#include <QObject>
#include <vector>

class QAbstractButton;
class QKeyEvent;
class QWidget;

namespace platform {

// Keys that press a button wherever the focus is in a window, showing the press as a click
// does; a held key presses once. Matched on the key events themselves, before any control
// sees them, rather than through Qt's shortcuts: on X11 with Num Lock on, the keypad's
// digits reach the shortcuts as plain digits. A control that claims the key for itself, and
// a drop-down list with the focus, keep it.
class KeyButtons : public QObject {
public:
    explicit KeyButtons(QWidget* window);

    // A key with the keypad modifier is the keypad's key alone; one without is that key
    // wherever it is, so the keypad's arrows with Num Lock off count as arrows.
    void add(QKeyCombination key, QAbstractButton* button);
    // The key with exactly these modifiers presses no button, whatever add() matched.
    void ignore(QKeyCombination key);
    // The window's key events, from its first showing on.
    void watch();
    // Whether the key, pressed now, presses a button.
    bool presses(const QKeyEvent& key) const;

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAbstractButton* buttonFor(const QKeyEvent& key) const;
    bool focusClaims(const QKeyEvent& key) const;

    struct Binding {
        QKeyCombination key;
        QAbstractButton* button;
    };
    QWidget* window_;
    std::vector<Binding> bindings_;
    std::vector<QKeyCombination> ignored_;
};

}  // namespace platform
