#pragma once

#include <QKeyCombination>
#include <QWidget>

class QAbstractButton;

namespace platform {

// A fixed-size main window with the keyboard habits of the desktop this game comes from:
// Tab and Shift+Tab move the focus, Space clicks the focused button, Enter clicks the
// focused button and otherwise the default one. Centred on the screen when first shown,
// on the button-face colour. When the focused control is disabled the focus stays on the
// window itself, so Enter keeps reaching the default button. Where a compositor maximises it
// all the same, it grows with the layout kept at its top left.
class Form : public QWidget {
    Q_OBJECT

public:
    explicit Form(QWidget* parent = nullptr);

    void setVisible(bool visible) override;
    // The key presses the button wherever the focus is in the window, showing the press as
    // a click does; a held key presses once. A colour box with the focus keeps its arrows.
    void setKeyButton(QKeyCombination key, QAbstractButton* button);

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void followWindowState(Qt::WindowState state);
    void keepLayoutSize();

    bool shownBefore_ = false;
    QSize layoutSize_;
    bool restoreFixedSize_ = false;
};

}  // namespace platform
