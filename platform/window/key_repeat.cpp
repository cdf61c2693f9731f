#include "key_repeat.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <algorithm>

namespace platform {

namespace {

// Both halves of a repeated pair are sent together; this is ample for the press to follow
// its release, and too short for a player to notice on a button that clicks on release.
constexpr int kPairSettleMs = 20;

// The key as the keyboard knows it, so that Num Lock changing while it is held changes
// nothing; where the event has no code (a test's, or a synthesised one), by Qt's name, the
// keypad's apart.
int keyId(const QKeyEvent& key) {
    if (key.nativeScanCode() != 0) return -int(key.nativeScanCode());
    return key.key() | int(key.modifiers() & Qt::KeypadModifier);
}

}  // namespace

KeyRepeatFilter::KeyRepeatFilter(QObject* parent, PressesAButton pressesAButton)
    : QObject(parent), pressesAButton_(std::move(pressesAButton)) {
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
    // Keys released elsewhere never come back here.
    if (event->type() == QEvent::FocusOut) down_.clear();
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (event->type() == QEvent::KeyPress ? filterPress(*key) : filterRelease(watched, *key))
        return true;
    // Whatever comes next, a release held back comes first.
    if (heldRelease_) releaseHeld();
    if (onTheirWay_.empty()) return false;
    passLater(watched, *key);
    return true;
}

bool KeyRepeatFilter::filterPress(const QKeyEvent& key) {
    const int id = keyId(key);
    if (isDown(id)) return true;
    // The pair of a repeat sent as release and press, whether its release waits here or has
    // gone on already.
    if (id == lastReleasedKey_ && key.timestamp() == lastReleaseTime_) {
        if (heldRelease_ && keyId(*heldRelease_) == id &&
            heldRelease_->timestamp() == key.timestamp()) {
            settle_.stop();
            heldRelease_.reset();
        }
        down_.push_back(id);
        return true;
    }
    if (!pressesAButton_(key)) return false;
    down_.push_back(id);
    // Held since before the window had the keyboard: its first press went elsewhere.
    return key.isAutoRepeat();
}

bool KeyRepeatFilter::filterRelease(QObject* watched, const QKeyEvent& key) {
    const int id = keyId(key);
    // A key held since before the window had the keyboard comes as its repeats alone.
    const bool down = isDown(id);
    if (!down && !pressesAButton_(key)) return false;
    if (key.isAutoRepeat()) return true;
    if (down) down_.erase(std::find(down_.begin(), down_.end(), id));
    // A copy has no time stamp to pair it by, and needs none: its repeats come marked, or
    // as presses alone.
    if (key.timestamp() == 0) return false;
    if (heldRelease_) releaseHeld();
    lastReleasedKey_ = id;
    lastReleaseTime_ = key.timestamp();
    heldRelease_.reset(key.clone());
    heldFor_ = watched;
    settle_.start();
    return true;
}

bool KeyRepeatFilter::isDown(int key) const {
    return std::find(down_.begin(), down_.end(), key) != down_.end();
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
