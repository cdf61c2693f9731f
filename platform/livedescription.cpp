/*
 * Renews a widget's accessible description while someone listens, at most once per interval; the
 * words are built only when both conditions hold.
 */
#include "platform/livedescription.h"

#include <QAccessible>

#include "platform/system.h"

namespace platform {

namespace {

std::function<bool()>& installedCheck() {
    static std::function<bool()> check;
    return check;
}

bool someoneListens() {
    if (const auto& check = installedCheck()) return check();
    return QAccessible::isActive();
}

}  // namespace

LiveDescription::LiveDescription(QWidget* widget, std::uint32_t intervalMs)
    : widget_(widget), intervalMs_(intervalMs) {}

void LiveDescription::refresh(const std::function<QString()>& words) {
    if (!someoneListens()) return;
    const std::uint32_t now = GetTickCount();
    // Unsigned subtraction carries over the counter's wrap: from 4294967290 to 10 is 16 ms. The
    // first refresh has no earlier time and passes.
    if (lastMs_ && now - *lastMs_ < intervalMs_) return;
    lastMs_ = now;
    widget_->setAccessibleDescription(words());
}

void replaceListeningCheck(std::function<bool()> check) { installedCheck() = std::move(check); }

}  // namespace platform
