#pragma once

#include <QObject>
#include <QTimer>
#include <functional>
#include <memory>
#include <vector>

class QKeyEvent;

namespace platform {

// Makes a held key one press, for a window's key events and the keys that press a button.
// A held key comes as presses with or without the releases between them, marked as repeats
// or not: the X server repeats with presses alone once asked (repeatWithPressesAlone), a
// screen reader's bridge hands on copies of the keys without their time stamps, and Qt marks
// most repeats but not all. So a press of a key whose press went on and whose release has
// not come is a repeat, whatever its mark; only its release lets the next press through.
//
// Where the desktop still repeats as pairs of release and press with one time stamp, each
// release of these keys is held back a moment, and dropped with its press when that press
// turns out to be its pair.
//
// What is held back goes on later, posted, never from inside the filter: a click may run a
// countdown and its own event loop, and every key that arrives in there has to be filtered
// like any other. Keys that come while some are still on their way follow them, in order.
class KeyRepeatFilter : public QObject {
public:
    // Whether the key, pressed now, would press a button.
    using PressesAButton = std::function<bool(const QKeyEvent&)>;

    KeyRepeatFilter(QObject* parent, PressesAButton pressesAButton);
    ~KeyRepeatFilter() override;

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool filterPress(const QKeyEvent& key);
    bool filterRelease(QObject* watched, const QKeyEvent& key);
    bool isDown(int key) const;
    // Posts the key to go on after what is already on its way.
    void passLater(QObject* target, const QKeyEvent& key);
    void releaseHeld();

    PressesAButton pressesAButton_;
    // The keys that press a button, pressed and not yet released, by keyId().
    std::vector<int> down_;
    QTimer settle_;
    std::unique_ptr<QKeyEvent> heldRelease_;
    QObject* heldFor_ = nullptr;
    // The last release of these keys, so that its pair is known even once it has gone on.
    int lastReleasedKey_ = 0;
    quint64 lastReleaseTime_ = 0;
    // Posted and not yet come back: they pass unfiltered, once.
    std::vector<const QEvent*> onTheirWay_;
};

// Asks the X server to repeat a held key with presses alone, without a release before each:
// Qt can mark a release as a repeat's only when its press has arrived with it, and a copy
// of either reaches the window without the time stamp that pairs them. Elsewhere (Wayland,
// offscreen) the repeats come marked and nothing is asked.
void repeatWithPressesAlone();

}  // namespace platform
