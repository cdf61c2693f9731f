#include "platform/desktop/timer.h"

#include <algorithm>
#include <climits>

#include "platform/desktop/tick_count.h"

namespace platform {

namespace {

// How far the tick counter has gone past `since`; negative when it has not reached it yet.
std::int64_t msPast(std::uint32_t since) {
    return static_cast<std::int32_t>(GetTickCount() - since);
}

// A wait of `delayMs` from now that never goes beyond `longestMs`: the tick counter may have
// gone back, or forward past what a 32-bit difference can tell.
std::int64_t boundedDelay(std::int64_t delayMs, std::int64_t longestMs) {
    return std::clamp<std::int64_t>(delayMs, 0, longestMs);
}

}  // namespace

Timer::Timer(QWidget* parent) : QWidget(parent) {
    hide();
    setFocusPolicy(Qt::NoFocus);
    timer_.setParent(this);
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(effectiveInterval());
    connect(&timer_, &QTimer::timeout, this, &Timer::onTimeout);
}

void Timer::setInterval(int ms) {
    interval_ = ms;
    sleeping_ = false;
    timer_.setInterval(effectiveInterval());
}

void Timer::setActive(bool active) {
    // Switching on a running timer must not restart its count.
    if (active == active_) return;
    active_ = active;
    sleeping_ = false;
    lastDueMs_.reset();
    if (!active) {
        timer_.stop();
        // The timer it paced goes on by itself.
        if (follower_ && follower_->paced_) {
            follower_->paced_ = false;
            follower_->arm(follower_->effectiveInterval());
        }
        return;
    }
    paced_ = leader_ && leader_->active_ && leader_->effectiveInterval() == effectiveInterval();
    if (!paced_) {
        arm(effectiveInterval());
        return;
    }
    if (leader_->sleeping_) leader_->wakeUp();
}

int Timer::effectiveInterval() const { return std::max(interval_, kDesktopTickMs); }

void Timer::sleepTicks(int ticks) {
    if (!active_) return;
    const std::int64_t sleepMs = std::int64_t{ticks} * effectiveInterval();
    if (ticks < 2 || sleepMs > INT_MAX || pacesAnother()) {
        if (sleeping_) wakeUp();
        return;
    }
    sleeping_ = true;
    sleepMs_ = static_cast<std::uint32_t>(sleepMs);
    const std::uint32_t since = lastDueMs();
    wakeupMs_ = since + sleepMs_;
    armFor(boundedDelay(sleepMs - msPast(since), sleepMs));
}

void Timer::catchUp() {
    if (!sleeping_) return;
    const int step = effectiveInterval();
    // The moment of asking, read once: what is owed up to it, and nothing that comes due
    // while the owed events run.
    const std::uint32_t now = GetTickCount();
    const std::uint32_t since = lastDueMs();
    const std::int64_t elapsed = static_cast<std::int32_t>(now - since);
    // A stopped process, a clock set back or far forward: the sleep is over, but it owes
    // only the events it chose to sleep through, and the last of them is due now, so the
    // timer carries on from here rather than working off the time it did not see.
    const bool clockInStep = elapsed >= 0 && elapsed < std::int64_t{sleepMs_} + step;
    const std::int64_t owed = (clockInStep ? elapsed : sleepMs_) / step;
    // Each owed event on its own, due when it would have been, so that a handler that
    // sleeps again counts from its own event.
    for (std::int64_t event = 1; event <= owed && active_; ++event) {
        lastDueMs_ = clockInStep || event < owed ? since + event * step : now;
        sleeping_ = false;
        emit timeout();
    }
    if (!sleeping_ && active_) armFor(boundedDelay(step - msPast(lastDueMs()), step));
}

void Timer::wakeUp() {
    catchUp();
    if (!sleeping_) return;
    sleeping_ = false;
    armFor(boundedDelay(effectiveInterval() - msPast(lastDueMs()), effectiveInterval()));
}

void Timer::keepPhaseWith(Timer& leader) {
    leader_ = &leader;
    leader.follower_ = this;
}

void Timer::fire() {
    if (!active_) return;
    sleeping_ = false;
    lastDueMs_.reset();
    emit timeout();
}

void Timer::hold() {
    held_ = true;
    timer_.stop();
}

void Timer::onTimeout() {
    if (sleeping_) {
        catchUp();
        // Woken before the tick counter reached the wake-up: sleep on until it does.
        if (sleeping_)
            armFor(boundedDelay(static_cast<std::int32_t>(wakeupMs_ - GetTickCount()), sleepMs_));
        return;
    }
    // After a shorter first wait, back to the whole interval.
    if (timer_.interval() != effectiveInterval()) timer_.setInterval(effectiveInterval());
    lastDueMs_.reset();
    emit timeout();
    if (follower_ && follower_->paced_ && follower_->active_) {
        follower_->lastDueMs_.reset();
        emit follower_->timeout();
    }
}

void Timer::arm(int delayMs) {
    if (held_) return;
    timer_.start(delayMs);
}

void Timer::armFor(std::int64_t delayMs) {
    arm(static_cast<int>(std::clamp<std::int64_t>(delayMs, 0, INT_MAX)));
}

std::uint32_t Timer::lastDueMs() {
    if (!lastDueMs_) lastDueMs_ = GetTickCount();
    return *lastDueMs_;
}

bool Timer::pacesAnother() const { return follower_ && follower_->paced_ && follower_->active_; }

}  // namespace platform
