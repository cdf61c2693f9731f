#include "platform/controls/live_description.h"

#include <QAccessible>

#include "platform/desktop/tick_count.h"
#include "platform/seam/seam.h"

namespace platform {

namespace {

using ListeningSeam = Seam<QAccessible::isActive>;

}  // namespace

bool someoneListens() { return ListeningSeam::call(); }

LiveDescription::LiveDescription(QWidget* widget, std::uint32_t intervalMs)
    : widget_(widget), intervalMs_(intervalMs) {}

std::optional<QString> LiveDescription::refresh(const std::function<QString()>& words) {
    if (!someoneListens()) return std::nullopt;
    const std::uint32_t now = GetTickCount();
    if (lastMs_ && now - *lastMs_ < intervalMs_) return std::nullopt;
    lastMs_ = now;
    QString current = words();
    if (current == lastWords_) return std::nullopt;
    lastWords_ = current;
    widget_->setAccessibleDescription(current);
    return current;
}

void LiveDescription::holdOff() {
    if (someoneListens()) lastMs_ = GetTickCount();
}

void replaceListeningCheck(std::function<bool()> check) {
    ListeningSeam::replace(std::move(check));
}

}  // namespace platform
