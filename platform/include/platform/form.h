#pragma once

#include <QWidget>

namespace platform {

// A fixed-size main window with the keyboard habits of the desktop this game comes from:
// Tab and Shift+Tab move the focus, Space clicks the focused button, Enter clicks the
// focused button and otherwise the default one; a held key is one press. Centred on the
// screen with its frame when first shown, its title bar never off the screen, on the
// button-face colour.
class Form : public QWidget {
    Q_OBJECT

public:
    explicit Form(QWidget* parent = nullptr);

    void setVisible(bool visible) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void placeOnScreen();

    bool shownBefore_ = false;
    bool awaitingFrame_ = false;  // placed before the window manager had framed it
};

}  // namespace platform
