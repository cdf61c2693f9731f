#pragma once

#include <QHash>
#include <QKeyCombination>
#include <QList>
#include <QStringList>
#include <QWidget>

class QAbstractButton;

namespace platform {

// A fixed-size main window with the keyboard habits of the desktop this game comes from:
// Tab and Shift+Tab move the focus, Space clicks the focused button, Enter clicks the
// focused button and otherwise the default one; a held key is one press. When the focused
// control is disabled the focus stays on the window itself, so Enter keeps reaching the
// default button. Centred on the screen with its frame when first shown, its title bar never
// off the screen, on the button-face colour. Where a compositor maximises it all the same, it
// grows with the layout kept at its top left.
class Form : public QWidget {
    Q_OBJECT

public:
    explicit Form(QWidget* parent = nullptr);

    // A font family the layout names that the desktop may lack, and the installed families
    // to draw it in then, best first. Takes effect when the window is first shown.
    void substituteFont(const QString& family, const QStringList& substitutes);

    void setVisible(bool visible) override;
    // The key presses the button wherever the focus is in the window, showing the press as
    // a click does; a held key presses once. A colour box with the focus keeps its arrows.
    void setKeyButton(QKeyCombination key, QAbstractButton* button);
    // The key, with its modifiers, presses no button, even one bound to the same key without
    // its keypad modifier; it goes to the control with the focus like any unbound key.
    void ignoreKey(QKeyCombination key);
    bool eventFilter(QObject* watched, QEvent* event) override;

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void followWindowState(Qt::WindowState state);
    void keepLayoutSize();
    void placeOnScreen();
    void fixFont(QWidget* widget) const;
    // Empty when the family is installed or has no installed substitute.
    QString installedSubstitute(const QString& family) const;

    bool shownBefore_ = false;
    bool awaitingFrame_ = false;  // placed before the window manager had framed it
    QSize layoutSize_;
    bool restoreFixedSize_ = false;
    QHash<QString, QStringList> substitutes_;
    QList<QKeyCombination> ignoredKeys_;
};

}  // namespace platform
