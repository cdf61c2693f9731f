#pragma once

#include <QWidget>

namespace platform {

// A fixed-size main window with the keyboard habits of the desktop this game comes from:
// Tab and Shift+Tab move the focus, Space clicks the focused button, Enter clicks the
// focused button and otherwise the default one. Centred on the screen when first shown,
// on the button-face colour. Where a compositor maximises it all the same, it grows with the
// layout kept at its top left.
class Form : public QWidget {
    Q_OBJECT

public:
    explicit Form(QWidget* parent = nullptr);

    void setVisible(bool visible) override;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void followWindowState(Qt::WindowState state);
    void keepLayoutSize();

    bool shownBefore_ = false;
    QSize layoutSize_;
    bool restoreFixedSize_ = false;
};

}  // namespace platform
