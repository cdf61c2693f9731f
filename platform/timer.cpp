/*
 * A hidden widget that takes no focus and passes a QTimer's timeouts on as its own signal.
 */
#include "platform/timer.h"

#include <algorithm>

namespace platform {

Timer::Timer(QWidget* parent) : QWidget(parent) {
    hide();
    setFocusPolicy(Qt::NoFocus);
    timer_.setParent(this);
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(effectiveInterval());
    connect(&timer_, &QTimer::timeout, this, &Timer::timeout);
}

void Timer::setInterval(int ms) {
    interval_ = ms;
    timer_.setInterval(effectiveInterval());
}

void Timer::setActive(bool active) {
    // Switching on a running timer must not restart its count.
    if (active == isActive()) return;
    if (active) {
        timer_.start();
    } else {
        timer_.stop();
    }
}

// Shorter intervals, zero included, are raised to kDesktopTickMs, while interval_ keeps the value
// asked for.
int Timer::effectiveInterval() const { return std::max(interval_, kDesktopTickMs); }

void Timer::fire() {
    // Emits at once, leaving the running count untouched.
    if (isActive()) emit timeout();
}

}  // namespace platform
