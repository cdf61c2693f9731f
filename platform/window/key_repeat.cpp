#include "key_repeat.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <algorithm>

#include "keyboard.h"

namespace platform {

namespace {

// Both halves of a repeated pair are sent together; this is ample for the press to follow
// its release, and too short for a player to notice on a button that clicks on release.
constexpr int kPairSettleMs = 20;

}  // namespace

KeyRepeatFilter::KeyRepeatFilter(QObject* parent) : QObject(parent) {
    settle_.setSingleShot(true);
    settle_.setInterval(kPairSettleMs);
    connect(&settle_, &QTimer::timeout, this, &KeyRepeatFilter::releaseHeld);
}

KeyRepeatFilter::~KeyRepeatFilter() = default;

bool KeyRepeatFilter::eventFilter(QObject* watched, QEvent* event) {
    if (const auto ours = std::find(onTheirWay_.begin(), onTheirWay_.end(), event);
        ours != onTheirWay_.end()) {
        onTheirWay_.erase(ours);
        return false;
    }
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (pressesTheFocusedButton(key->key()) && event->type() == QEvent::KeyPress) {
        // The pair of a repeat the desktop sent unmarked, whether its release waits here or
        // has gone on already.
        if (key->key() == lastReleasedKey_ && key->timestamp() == lastReleaseTime_) {
            if (heldRelease_ && heldRelease_->key() == key->key() &&
                heldRelease_->timestamp() == key->timestamp()) {
                settle_.stop();
                heldRelease_.reset();
            }
            return true;
        }
        if (key->isAutoRepeat()) return true;
    }
    // Whatever comes next, a release held back comes first.
    if (heldRelease_) releaseHeld();
    if (pressesTheFocusedButton(key->key()) && event->type() == QEvent::KeyRelease) {
        if (key->isAutoRepeat()) return true;
        lastReleasedKey_ = key->key();
        lastReleaseTime_ = key->timestamp();
        heldRelease_.reset(key->clone());
        heldFor_ = watched;
        settle_.start();
        return true;
    }
    if (onTheirWay_.empty()) return false;
    passLater(watched, *key);
    return true;
}

void KeyRepeatFilter::passLater(QObject* target, const QKeyEvent& key) {
    QKeyEvent* later = key.clone();
    onTheirWay_.push_back(later);
    QCoreApplication::postEvent(target, later);
}

void KeyRepeatFilter::releaseHeld() {
    settle_.stop();
    const std::unique_ptr<QKeyEvent> release = std::move(heldRelease_);
    passLater(heldFor_, *release);
}

}  // namespace platform
