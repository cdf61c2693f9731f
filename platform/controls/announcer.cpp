#include "platform/controls/announcer.h"

#include <QAccessible>

#include "platform/controls/live_description.h"

namespace platform {

Announcer::Announcer(QWidget* window) : QWidget(window), notice_(new QWidget(this)) {
    setGeometry(0, 0, 0, 0);
    notice_->setGeometry(0, 0, 0, 0);
}

// Screen readers present a notification as it shows; showing the same one again with new
// words spares the window a widget for each piece of news.
void Announcer::say(const std::function<QString()>& words) {
    if (!someoneListens()) return;
    words_ = words();
    QAccessibleEvent shown(notice_, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
    emit told(words_);
}

}  // namespace platform
