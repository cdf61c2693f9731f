#pragma once

#include <QTimer>
#include <QWidget>

namespace platform {

// A repeating timer whose events arrive on the user-interface thread. It sits in the
// form's stored layout like any control, and is never shown.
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
    bool isActive() const { return timer_.isActive(); }
    void setActive(bool active);
    // The interval the timer really runs at: never below kDesktopTickMs.
    int effectiveInterval() const;

    // For tests: delivers one event now, as if the interval had just elapsed; nothing when
    // the timer is off.
    void fire();

signals:
    void timeout();

private:
    QTimer timer_;
    int interval_ = 1000;
};

}  // namespace platform
