#pragma once

#include <QHash>
#include <QStringList>
#include <QWidget>

namespace platform {

// A fixed-size main window with the keyboard habits of the desktop this game comes from:
// Tab and Shift+Tab move the focus, Space clicks the focused button, Enter clicks the
// focused button and otherwise the default one. Centred on the screen when first shown,
// on the button-face colour.
class Form : public QWidget {
    Q_OBJECT

public:
    explicit Form(QWidget* parent = nullptr);

    // A font family the layout names that the desktop may lack, and the installed families
    // to draw it in then, best first. Takes effect when the window is first shown.
    void substituteFont(const QString& family, const QStringList& substitutes);

    void setVisible(bool visible) override;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void fixFont(QWidget* widget) const;
    // Empty when the family is installed or has no installed substitute.
    QString installedSubstitute(const QString& family) const;

    bool shownBefore_ = false;
    QHash<QString, QStringList> substitutes_;
};

}  // namespace platform
