#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QObject>
#include <QString>
#include <QWidget>
#include <QWindow>
#include <vector>

// One key event as the desktop delivers it to a window, with whatever the desktop gives it:
// its time stamp (a screen reader's copy has none, 0), its mark as a repeat, and the
// keyboard's own codes.
struct KeyEvent {
    QEvent::Type type;
    Qt::Key key;
    quint64 time = 0;
    bool marked = false;
    Qt::KeyboardModifiers modifiers = {};
    quint32 scanCode = 0;
    quint32 symbol = 0;
    quint32 nativeModifiers = 0;
    QString text = {};
};

inline constexpr QEvent::Type kPress = QEvent::KeyPress;
inline constexpr QEvent::Type kRelease = QEvent::KeyRelease;

// Through the window, which hands it on as it does the desktop's.
inline void sendKey(QWindow* window, const KeyEvent& k) {
    QKeyEvent event(k.type, k.key, k.modifiers, k.scanCode, k.symbol, k.nativeModifiers, k.text,
                    k.marked);
    event.setTimestamp(k.time);
    QApplication::sendEvent(window, &event);
}

// How a desktop repeats a held key: the X server, once asked, with presses alone; others
// with presses alone all marked as repeats; Wayland and Qt with pairs of release and press
// of one time stamp, all marked, or only some, as Qt marks them on X11.
enum class Repeats { PressesAlone, MarkedPressesAlone, MarkedPairs, PartlyMarkedPairs };

// A key held down and let go: its press at 1 s, its repeats from 1.5 s on every 40 ms, and
// its release at `releaseMs`; as copies without their time stamps when `copied`.
inline std::vector<KeyEvent> heldKey(Qt::Key key, Repeats repeats, bool copied = false,
                                     quint64 releaseMs = 2510) {
    const auto at = [copied](quint64 time) { return copied ? 0 : time; };
    std::vector<KeyEvent> keys{{kPress, key, at(1000)}};
    for (quint64 time = 1500; time + 10 < releaseMs; time += 40) {
        const bool marked = repeats == Repeats::MarkedPressesAlone ||
                            repeats == Repeats::MarkedPairs ||
                            (repeats == Repeats::PartlyMarkedPairs && time % 80 == 0);
        if (repeats == Repeats::MarkedPairs || repeats == Repeats::PartlyMarkedPairs)
            keys.push_back({kRelease, key, at(time), marked});
        keys.push_back({kPress, key, at(time), marked});
    }
    keys.push_back({kRelease, key, at(releaseMs)});
    return keys;
}

// Sees whether a key's release, not a repeat's, has reached the control: the window holds
// back a release a moment to tell it from a repeat's, and sends what it held back on ahead of
// any later key.
class ReleaseWatch : public QObject {
public:
    ReleaseWatch(QWidget* control, Qt::Key key) : key_(key) { control->installEventFilter(this); }
    bool seen = false;

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyRelease) {
            const auto* release = static_cast<QKeyEvent*>(event);
            if (release->key() == key_ && !release->isAutoRepeat()) seen = true;
        }
        return false;
    }

private:
    Qt::Key key_;
};
