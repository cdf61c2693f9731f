#pragma once

#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <optional>

namespace platform {

// A repeating timer whose events arrive on the user-interface thread. It sits in the
// form's stored layout like any control, and is never shown.
//
// A receiver that knows its next few events will change nothing can let the thread sleep
// through them (sleepTicks): the events are not lost but owed, one per interval of the tick
// counter, and all arrive together when the timer wakes, or earlier when the receiver asks
// for them (catchUp, wakeUp). A sleep owes no more events than it chose to sleep through,
// however long the thread really stood still or however far the tick counter jumped.
class Timer : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int interval READ interval WRITE setInterval)
    Q_PROPERTY(bool active READ isActive WRITE setActive)

public:
    // Desktop timers tick no faster than this: the 1 ms timers the game asks for fired
    // about 62 times a second on the desktop it was made for, and its pace (a Moon
    // revolution in about three minutes, a flight a player can steer) depends on that.
    static constexpr int kDesktopTickMs = 16;

    explicit Timer(QWidget* parent = nullptr);

    int interval() const { return interval_; }
    void setInterval(int ms);
    bool isActive() const { return active_; }
    void setActive(bool active);
    // The interval the timer really runs at: never below kDesktopTickMs.
    int effectiveInterval() const;

    // From the event being handled (or the last one), the timer may let the thread sleep
    // for `ticks` intervals, and then delivers every event owed by then. Each event
    // delivered ends the sleep unless its handler asks again. A timer and the one it paces
    // tick together, so the thread sleeps only once both have asked, until the sooner of
    // their wake-ups. A timer stays awake when asked for fewer than two ticks or for longer
    // than it can wait.
    void sleepTicks(int ticks);
    // Whether the thread sleeps through this timer's next events, and when it wakes, on the
    // tick counter.
    bool isSleeping() const;
    std::uint32_t wakeupMs() const;
    // Delivers now the events a sleeping timer owes, with those of the timer it ticks
    // together with; the sleep goes on unless they end it.
    void catchUp();
    // Delivers the events owed, and the timer and the one it ticks together with go back to
    // one event per interval.
    void wakeUp();

    // Makes this timer tick right after `leader`, in the same wake-up of the thread, for as
    // long as both run: two timers of the same interval then cost one wake-up, not two.
    void keepPhaseWith(Timer& leader);

    // For tests: delivers one event now, as if the interval had just elapsed; nothing when
    // the timer is off.
    void fire();
    // For tests: the timer goes on counting its ticks on the tick counter but never wakes
    // the thread by itself; fire, catchUp and wakeUp alone deliver its events.
    void hold();

signals:
    void timeout();

private:
    void onTimeout();
    // The timer whose ticks bring this one's events: its leader while it keeps phase with
    // one, otherwise itself.
    Timer& clock() { return paced_ ? *leader_ : *this; }
    const Timer& clock() const { return paced_ ? *leader_ : *this; }
    Timer* pacedFollower() const;
    // For a clock: whether it and the timer it paces have all asked to sleep, and for how
    // long from the last event, the sooner wake-up of the two.
    bool sleeps() const;
    std::uint32_t sleepMs() const;
    void deliverOwed();
    void deliverTick();
    void armForSleep();
    void arm(int delayMs);
    void armFor(std::int64_t delayMs);
    std::uint32_t lastDueMs();

    QTimer timer_;
    int interval_ = 1000;
    bool active_ = false;
    // Its handler asked to sleep, and no event has come since.
    bool asleep_ = false;
    bool held_ = false;
    bool paced_ = false;
    // Owed events are being delivered: the sleeps their handlers ask for are armed once, after.
    bool delivering_ = false;
    // When the last event was due, on the tick counter; read only once a sleep needs it,
    // so that a timer that never sleeps never reads the counter.
    std::optional<std::uint32_t> lastDueMs_;
    // Where its own sleep ends, on the tick counter.
    std::uint32_t wakeupMs_ = 0;
    Timer* leader_ = nullptr;
    Timer* follower_ = nullptr;
};

}  // namespace platform
