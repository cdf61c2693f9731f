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

    // From the event being handled (or the last one), the timer next wakes the thread
    // `ticks` intervals later, and then delivers every event owed by then. Each event
    // delivered ends the sleep unless its handler asks again. A timer that paces another
    // stays awake, and so does one asked for fewer than two ticks or for longer than it
    // can wait.
    void sleepTicks(int ticks);
    bool isSleeping() const { return sleeping_; }
    // The tick counter's reading at which a sleeping timer wakes.
    std::uint32_t wakeupMs() const { return wakeupMs_; }
    // Delivers now the events a sleeping timer owes; the sleep goes on unless they end it.
    void catchUp();
    // Delivers the events owed and goes back to one event per interval.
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
    void deliver();
    void arm(int delayMs);
    void armFor(std::int64_t delayMs);
    std::uint32_t lastDueMs();
    bool pacesAnother() const;

    QTimer timer_;
    int interval_ = 1000;
    bool active_ = false;
    bool sleeping_ = false;
    bool held_ = false;
    bool paced_ = false;
    // When the last event was due, on the tick counter; read only once a sleep needs it,
    // so that a timer that never sleeps never reads the counter.
    std::optional<std::uint32_t> lastDueMs_;
    std::uint32_t wakeupMs_ = 0;
    // How long the sleep is from the event it was asked at: all it can owe.
    std::uint32_t sleepMs_ = 0;
    Timer* leader_ = nullptr;
    Timer* follower_ = nullptr;
};

}  // namespace platform
