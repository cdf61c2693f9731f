#include "platform/controls/label.h"

namespace platform {

Label::Label(QWidget* parent) : QLabel(parent) {}

QColor Label::color() const { return palette().color(QPalette::WindowText); }

void Label::setColor(const QColor& color) {
    QPalette textColor = palette();
    textColor.setColor(QPalette::WindowText, color);
    setPalette(textColor);
}

void Label::showEvent(QShowEvent* event) {
    if (autoSize_) fitText();
    QLabel::showEvent(event);
}

void Label::fitText() {
    const int needed = fontMetrics().horizontalAdvance(text());
    if (needed <= width()) return;
    QRect grown = geometry();
    if (alignment() & Qt::AlignHCenter)
        grown.adjust(-(needed - width()) / 2, 0, (needed - width() + 1) / 2, 0);
    else if (alignment() & Qt::AlignRight)
        grown.setLeft(grown.right() + 1 - needed);
    else
        grown.setWidth(needed);
    setGeometry(grown);
}

}  // namespace platform
