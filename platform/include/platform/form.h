#pragma once

#include <QWidget>

namespace platform {

// A fixed-size main window with the keyboard habits of the desktop this game comes from:
// Tab and Shift+Tab move the focus, Space clicks the focused button, Enter clicks the
// focused button and otherwise the default one; a held key is one press. Centred on the screen when
// first shown, on the button-face colour.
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
    bool shownBefore_ = false;
};

}  // namespace platform
