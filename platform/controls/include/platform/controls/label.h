#pragma once

#include <QColor>
#include <QLabel>

namespace platform {

// A text label with a text colour of its own. Unless its size is fixed, it fits its text:
// where the desktop's substitute font is wider than the one the layout was drawn with, it
// grows about its alignment point instead of cutting the caption.
class Label : public QLabel {
    Q_OBJECT
    Q_PROPERTY(QColor color READ color WRITE setColor)
    Q_PROPERTY(bool autoSize READ autoSize WRITE setAutoSize)

public:
    explicit Label(QWidget* parent = nullptr);

    QColor color() const;
    void setColor(const QColor& color);
    bool autoSize() const { return autoSize_; }
    void setAutoSize(bool autoSize) { autoSize_ = autoSize; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void fitText();

    bool autoSize_ = true;
    bool fitPending_ = false;
};

}  // namespace platform
