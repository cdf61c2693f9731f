/*
 * Keeps a widget's accessible description current while accessibility is active, asking for the
 * words at most once per interval.
 */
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

void LiveDescription::refresh(const std::function<QString()>& words) {
    if (!someoneListens()) return;
    const std::uint32_t now = GetTickCount();
    // The unsigned difference survives the counter's wrap: from 0xFFFFFFF0 to 0x10 is 32 ms. With
    // no earlier time stored, the call goes straight through.
    if (lastMs_ && now - *lastMs_ < intervalMs_) return;
    lastMs_ = now;
    // Words said again would be an event for nothing on the accessibility bus.
    const QString current = words();
    if (current != widget_->accessibleDescription()) widget_->setAccessibleDescription(current);
}

void replaceListeningCheck(std::function<bool()> check) {
    ListeningSeam::replace(std::move(check));
}

}  // namespace platform
