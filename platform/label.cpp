/*
 * Keeps the label's text colour in its palette's WindowText role, so there is no second copy to
 * keep in step.
 */
#include "platform/label.h"

namespace platform {

Label::Label(QWidget* parent) : QLabel(parent) {}

QColor Label::color() const { return palette().color(QPalette::WindowText); }

void Label::setColor(const QColor& color) {
    QPalette textColor = palette();
    textColor.setColor(QPalette::WindowText, color);
    setPalette(textColor);
}

}  // namespace platform
