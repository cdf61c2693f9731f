#pragma once

#include <QKeyCombination>
#include <QStringList>
#include <QWidget>
#include <memory>

class QAbstractButton;

namespace platform {

class FixedSize;
class FontSubstitution;
class KeyButtons;
class Placement;

// A fixed-size main window with a dialog's keyboard habits:
// Tab and Shift+Tab move the focus, Space clicks the focused button, Enter clicks the
// focused button and otherwise the default one; a held key is one press. When the focused
// control is disabled the focus stays on the window itself, so Enter keeps reaching the
// default button. Centred on the screen with its frame when first shown, its title bar never
// off the screen, on the button face of a light palette whatever scheme the desktop asks
// for. Where Qt would draw the title bar itself (Wayland without the compositor's bars), the
// window has a bar of its own, with minimise and close and no maximise, above its layout.
// Where a compositor maximises it all the same, it grows with the layout kept at its top
// left.
//
// Each of these habits lives in a file of its own; the window only combines them.
class Form : public QWidget {
    Q_OBJECT

public:
    explicit Form(QWidget* parent = nullptr);
    ~Form() override;

    // A font family the layout names that the desktop may lack, and the installed families
    // to draw it in then, best first. Takes effect when the window is first shown.
    void substituteFont(const QString& family, const QStringList& substitutes);

    void setVisible(bool visible) override;
    // The key presses the button wherever the focus is in the window, showing the press as
    // a click does; a held key presses once. A drop-down list with the focus keeps its keys.
    // With the keypad modifier the key is the keypad's alone, whatever Num Lock says.
    void setKeyButton(QKeyCombination key, QAbstractButton* button);
    // The key, with its modifiers, presses no button, even one bound to the same key without
    // its keypad modifier; it goes to the control with the focus like any unbound key.
    void ignoreKey(QKeyCombination key);

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    bool shownBefore_ = false;
    std::unique_ptr<FontSubstitution> fonts_;
    FixedSize* fixedSize_;
    Placement* placement_;
    KeyButtons* keyButtons_;
};

}  // namespace platform
