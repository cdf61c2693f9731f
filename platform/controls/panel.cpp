#include "platform/controls/panel.h"

#include <qdrawutil.h>

#include <QPainter>

namespace platform {

Panel::Panel(QWidget* parent) : QWidget(parent) {}

// A raised outer bevel with a lowered one just inside it, one pixel each.
void Panel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    qDrawShadePanel(&painter, rect(), palette(), false, 1);
    qDrawShadePanel(&painter, rect().adjusted(1, 1, -1, -1), palette(), true, 1);
}

}  // namespace platform
