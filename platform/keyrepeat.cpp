#include "keyrepeat.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace platform {

namespace {

// Both halves of a repeated pair are sent together; this is ample for the press to follow
// its release, and too short for a player to notice on a button that clicks on release.
constexpr int kPairSettleMs = 20;

bool pressesAButton(const QKeyEvent& key) {
    return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter || key.key() == Qt::Key_Space;
}

}  // namespace

KeyRepeatFilter::KeyRepeatFilter(QObject* parent) : QObject(parent) {
    settle_.setSingleShot(true);
    settle_.setInterval(kPairSettleMs);
    connect(&settle_, &QTimer::timeout, this, &KeyRepeatFilter::deliverHeldRelease);
}

KeyRepeatFilter::~KeyRepeatFilter() = default;

bool KeyRepeatFilter::eventFilter(QObject* watched, QEvent* event) {
    const bool isKey = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
    if (!isKey || delivering_) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (heldRelease_ && event->type() == QEvent::KeyPress && key->key() == heldRelease_->key() &&
        key->timestamp() == heldRelease_->timestamp()) {
        settle_.stop();
        heldRelease_.reset();
        return true;  // the pair of a repeat the desktop sent unmarked
    }
    // Whatever comes next, a release held back comes first.
    if (heldRelease_) deliverHeldRelease();
    if (!pressesAButton(*key)) return false;
    if (key->isAutoRepeat()) return true;
    if (event->type() == QEvent::KeyRelease) {
        heldRelease_.reset(key->clone());
        heldFor_ = watched;
        settle_.start();
        return true;
    }
    return false;
}

void KeyRepeatFilter::deliverHeldRelease() {
    settle_.stop();
    const std::unique_ptr<QKeyEvent> release = std::move(heldRelease_);
    delivering_ = true;
    QCoreApplication::sendEvent(heldFor_, release.get());
    delivering_ = false;
}

}  // namespace platform
