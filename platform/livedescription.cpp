#include "platform/livedescription.h"

#include <QAccessible>

#include "platform/system.h"

namespace platform {

LiveDescription::LiveDescription(QWidget* widget, std::uint32_t intervalMs)
    : widget_(widget), intervalMs_(intervalMs) {}

void LiveDescription::refresh(const std::function<QString()>& words) {
    if (!QAccessible::isActive()) return;
    const std::uint32_t now = GetTickCount();
    if (lastMs_ && now - *lastMs_ < intervalMs_) return;
    lastMs_ = now;
    widget_->setAccessibleDescription(words());
}

}  // namespace platform
