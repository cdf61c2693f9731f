#pragma once

#include <QObject>
#include <QTimer>
#include <memory>
#include <vector>

class QKeyEvent;

namespace platform {

// Makes a held Enter or Space one press, for a window's key events. The desktop repeats a
// held key as pairs of release and press with one time stamp; Qt marks most pairs as
// repeats but misses some when the program is busy, and those would click again. So each
// release of these keys is held back a moment, and dropped with its press when that press
// turns out to be its pair.
//
// What is held back goes on later, posted, never from inside the filter: a click may run a
// countdown and its own event loop, and every key that arrives in there has to be filtered
// like any other. Keys that come while some are still on their way follow them, in order.
class KeyRepeatFilter : public QObject {
public:
    explicit KeyRepeatFilter(QObject* parent);
    ~KeyRepeatFilter() override;

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Posts the key to go on after what is already on its way.
    void passLater(QObject* target, const QKeyEvent& key);
    void releaseHeld();

    QTimer settle_;
    std::unique_ptr<QKeyEvent> heldRelease_;
    QObject* heldFor_ = nullptr;
    // The last release of these keys, so that its pair is known even once it has gone on.
    int lastReleasedKey_ = 0;
    quint64 lastReleaseTime_ = 0;
    // Posted and not yet come back: they pass unfiltered, once.
    std::vector<const QEvent*> onTheirWay_;
};

}  // namespace platform
