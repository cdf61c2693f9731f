#include "platform/controls/timer.h"

#include <QScopedValueRollback>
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
    asleep_ = false;
    timer_.setInterval(effectiveInterval());
}

void Timer::setActive(bool active) {
    // Switching on a running timer must not restart its count.
    if (active == active_) return;
    active_ = active;
    asleep_ = false;
    lastDueMs_.reset();
    if (!active) {
        timer_.stop();
        paced_ = false;
        // The timer it paced goes on by itself.
        if (follower_ && follower_->paced_) {
            follower_->paced_ = false;
            follower_->asleep_ = false;
            follower_->lastDueMs_.reset();
            follower_->arm(follower_->effectiveInterval());
        }
        return;
    }
    if (!leader_ || !leader_->active_ || leader_->effectiveInterval() != effectiveInterval()) {
        arm(effectiveInterval());
        return;
    }
    // What the leader owes from before this timer ran is its own.
    leader_->wakeUp();
    paced_ = true;
}

int Timer::effectiveInterval() const { return std::max(interval_, kDesktopTickMs); }

void Timer::sleepTicks(int ticks) {
    if (!active_) return;
    const std::int64_t sleepMs = std::int64_t{ticks} * effectiveInterval();
    if (ticks < 2 || sleepMs > INT_MAX) {
        if (asleep_) wakeUp();
        return;
    }
    Timer& clock = this->clock();
    asleep_ = true;
    wakeupMs_ = clock.lastDueMs() + static_cast<std::uint32_t>(sleepMs);
    if (clock.sleeps() && !clock.delivering_) clock.armForSleep();
}

bool Timer::isSleeping() const { return clock().sleeps(); }

std::uint32_t Timer::wakeupMs() const {
    const Timer& clock = this->clock();
    return clock.lastDueMs_.value_or(0) + clock.sleepMs();
}

void Timer::catchUp() { clock().deliverOwed(); }

void Timer::wakeUp() {
    Timer& clock = this->clock();
    clock.deliverOwed();
    const bool slept = clock.sleeps();
    clock.asleep_ = false;
    if (Timer* follower = clock.pacedFollower()) follower->asleep_ = false;
    const int step = clock.effectiveInterval();
    if (slept && clock.active_) clock.armFor(boundedDelay(step - msPast(clock.lastDueMs()), step));
}

void Timer::keepPhaseWith(Timer& leader) {
    leader_ = &leader;
    leader.follower_ = this;
}

void Timer::fire() {
    if (!active_) return;
    asleep_ = false;
    if (!paced_) lastDueMs_.reset();
    emit timeout();
}

void Timer::hold() {
    held_ = true;
    timer_.stop();
}

void Timer::onTimeout() {
    if (sleeps()) {
        // Woken before the tick counter reached the wake-up, it sleeps on until it does.
        deliverOwed();
        return;
    }
    // After a shorter first wait, back to the whole interval.
    if (timer_.interval() != effectiveInterval()) timer_.setInterval(effectiveInterval());
    lastDueMs_.reset();
    deliverTick();
}

Timer* Timer::pacedFollower() const {
    return follower_ && follower_->paced_ && follower_->active_ ? follower_ : nullptr;
}

bool Timer::sleeps() const {
    const Timer* follower = pacedFollower();
    return active_ && asleep_ && (!follower || follower->asleep_);
}

std::uint32_t Timer::sleepMs() const {
    // Every sleep is asked from an event, whose due time is then known.
    const std::uint32_t since = lastDueMs_.value_or(0);
    // A sleep lasts at least one interval, even one asked from an event long past.
    auto left = [since](const Timer& timer) {
        return std::max<std::int64_t>(static_cast<std::int32_t>(timer.wakeupMs_ - since), 0);
    };
    std::int64_t ms = left(*this);
    if (const Timer* follower = pacedFollower()) ms = std::min(ms, left(*follower));
    return static_cast<std::uint32_t>(std::max<std::int64_t>(ms, effectiveInterval()));
}

void Timer::deliverOwed() {
    if (!sleeps()) return;
    const int step = effectiveInterval();
    // The moment of asking, read once: what is owed up to it, and nothing that comes due
    // while the owed events run.
    const std::uint32_t now = GetTickCount();
    const std::uint32_t since = lastDueMs();
    const std::int64_t sleepMs = this->sleepMs();
    const std::int64_t elapsed = static_cast<std::int32_t>(now - since);
    // A stopped process, a clock set back or far forward: the sleep is over, but it owes
    // only the events it chose to sleep through, and the last of them is due now, so the
    // timer carries on from here rather than working off the time it did not see.
    const bool clockInStep = elapsed >= 0 && elapsed < sleepMs + step;
    const std::int64_t owed = (clockInStep ? elapsed : sleepMs) / step;
    // Each owed event on its own, due when it would have been, so that a handler that
    // sleeps again counts from its own event.
    {
        const QScopedValueRollback delivering(delivering_, true);
        for (std::int64_t event = 1; event <= owed && active_; ++event) {
            lastDueMs_ = clockInStep || event < owed ? since + event * step : now;
            deliverTick();
        }
    }
    if (!active_) return;
    if (sleeps()) {
        armForSleep();
    } else {
        armFor(boundedDelay(step - msPast(lastDueMs()), step));
    }
}

// One tick of this timer's clock: its own event, then that of the timer it paces, each
// ending its sleep unless its handler asks again.
void Timer::deliverTick() {
    Timer* follower = pacedFollower();
    asleep_ = false;
    if (follower) follower->asleep_ = false;
    emit timeout();
    if (follower && follower == pacedFollower()) emit follower->timeout();
}

void Timer::armForSleep() {
    const std::int64_t sleepMs = this->sleepMs();
    armFor(boundedDelay(sleepMs - msPast(lastDueMs()), sleepMs));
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

}  // namespace platform
