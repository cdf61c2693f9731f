/*
 * A textless bar that schedules a repaint whenever its value changes.
 */
#include "platform/controls/progress_bar.h"

namespace platform {

ProgressBar::ProgressBar(QWidget* parent) : QProgressBar(parent) {
    setTextVisible(false);
    connect(this, &QProgressBar::valueChanged, this, qOverload<>(&QWidget::update));
}

}  // namespace platform
