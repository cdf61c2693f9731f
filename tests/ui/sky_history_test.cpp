#include <gtest/gtest.h>

#include <QColor>
#include <QStringList>
#include <algorithm>
#include <cstddef>
#include <functional>
#include <iterator>
#include <vector>

#include "support/game_window.h"
#include "ui/scene.h"

namespace {

// Passes when the pictures are the same; otherwise names the first pixel, row by row, where
// they differ, with its colour in each.
testing::AssertionResult samePicture(const QImage& shown, const QImage& expected) {
    if (shown.size() != expected.size())
        return testing::AssertionFailure()
               << shown.width() << "x" << shown.height() << " pixels where " << expected.width()
               << "x" << expected.height() << " were expected";
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            if (shown.pixel(x, y) != expected.pixel(x, y))
                return testing::AssertionFailure()
                       << "pixel " << x << "," << y << " is "
                       << QColor(shown.pixel(x, y)).name().toStdString() << " where "
                       << QColor(expected.pixel(x, y)).name().toStdString() << " was expected";
        }
    }
    return testing::AssertionSuccess();
}

// What one square of the sky showed tick by tick: each frame from its tick until the next.
struct Film {
    std::vector<int> ticks;
    std::vector<QImage> frames;

    const QImage& at(int tick) const {
        const auto next = std::upper_bound(ticks.begin(), ticks.end(), tick);
        return frames[std::max<std::ptrdiff_t>(next - ticks.begin() - 1, 0)];
    }
};

// Passes when the films show the same at every tick; otherwise names the first tick and
// pixel where they differ.
testing::AssertionResult sameFilm(const Film& shown, const Film& expected) {
    if (shown.frames.empty() || expected.frames.empty())
        return testing::AssertionFailure() << "a film without frames";
    std::vector<int> changes;
    std::set_union(shown.ticks.begin(), shown.ticks.end(), expected.ticks.begin(),
                   expected.ticks.end(), std::back_inserter(changes));
    for (const int tick : changes) {
        if (const testing::AssertionResult same = samePicture(shown.at(tick), expected.at(tick));
            !same)
            return testing::AssertionFailure() << "at tick " << tick << ", " << same.message();
    }
    return testing::AssertionSuccess();
}

// The pictures that the game before its ticks learned to skip anything left, in
// tests/ui/sky_history: the whole sky at moments of the test, and the film of what showed
// around the Moon, its frames one under the other and the ticks they start at in its text
// "ticks".
QImage expectedSky(const char* name) {
    return QImage(QStringLiteral(SKY_HISTORY_DIR "/%1.png").arg(name))
        .convertToFormat(QImage::Format_RGB32);
}

Film expectedFilm(const char* name, int side) {
    const QImage strip(QStringLiteral(SKY_HISTORY_DIR "/%1.png").arg(name));
    Film film;
    for (const QString& tick : strip.text(QStringLiteral("ticks")).split(' ', Qt::SkipEmptyParts))
        film.ticks.push_back(tick.toInt());
    for (int i = 0; i < int(film.ticks.size()); ++i)
        film.frames.push_back(
            strip.copy(0, i * side, side, side).convertToFormat(QImage::Format_RGB32));
    return film;
}

// How the Moon's timer is driven: one event per tick fired by hand, or at rest asleep until
// it asks to wake, taking its owed steps from the tick counter as the game does.
enum class MoonTimer { PerTick, Sleeping };

// Runs the game tick by tick, 16 ms of the tick counter each, and films what each tick left
// around the Moon, where a trace crossing its tile lasts only until the tile moves on.
class SkyRecorder {
public:
    SkyRecorder(TForm1& form, MoonTimer moonTimer) : form_(form), moonTimer_(moonTimer) {
        if (moonTimer == MoonTimer::PerTick) return;
        for (platform::Timer* timer : {form.Timer1, form.Timer2}) {
            timer->setInterval(1);
            timer->hold();
        }
    }

    // One tick of the game: the Moon, then the satellite while it flies; then whatever the
    // window repaints.
    void tick() {
        clock_.advance(platform::Timer::kDesktopTickMs);
        platform::Timer& moon = *form_.Timer2;
        if (moonTimer_ == MoonTimer::PerTick || !moon.isSleeping()) {
            moon.fire();
        } else if (static_cast<std::int32_t>(clock_.now() - moon.wakeupMs()) >= 0) {
            moon.catchUp();
            ++wakeUps_;
        }
        if (form_.Timer1->isActive()) form_.Timer1->fire();
        platform::Application::processMessages();
        const sim::SimState& s = form_.state;
        const QRect around(scene::spriteCorner(s, s.moon.x, s.moon.y, kAround / 2),
                           QSize(kAround, kAround));
        const QImage near = form_.pic->surface().copy(around);
        if (aroundTheMoon_.frames.empty() || near != aroundTheMoon_.frames.back()) {
            aroundTheMoon_.ticks.push_back(ticks_);
            aroundTheMoon_.frames.push_back(near);
        }
        ++ticks_;
    }

    // Clicks Start `ms` after the last tick and runs its countdown, the clock going on by
    // 10 ms a read after the first, which tells the moment of the click; the satellite flies
    // on return.
    void clickStartAfter(std::uint32_t ms) {
        pass(ms);
        clock_.onRead = [this, first = true](int) mutable {
            if (!first) clock_.advance(10);
            first = false;
        };
        {
            BeepRecorder beeps(form_);
            form_.comstart->click();
        }
        clock_.onRead = nullptr;
    }

    // Lets time go on between ticks.
    void pass(std::uint32_t ms) { clock_.advance(ms); }

    QImage sky() const { return form_.pic->surface().copy(); }
    const Film& aroundTheMoon() const { return aroundTheMoon_; }
    int wakeUps() const { return wakeUps_; }

    static constexpr int kAround = 60;  // the Moon's tile with a tile's width on every side

private:
    TForm1& form_;
    MoonTimer moonTimer_;
    FakeClock clock_{0, 0};
    int wakeUps_ = 0;
    int ticks_ = 0;
    Film aroundTheMoon_;
};

class SkyHistory : public testing::TestWithParam<MoonTimer> {};

// The sky is drawn straight onto the window and never redrawn from a model, so every
// shortcut in the ticks must leave exactly the pixels the plain erase-and-draw left.
TEST_P(SkyHistory, RestFlightThroughTheMoonAndMoreRestLeaveTheSameSky) {
    GameWindow window;
    TForm1& form = window.form;
    SkyRecorder recorder(form, GetParam());
    for (int tick = 0; tick < 5000; ++tick) recorder.tick();
    EXPECT_TRUE(samePicture(recorder.sky(), expectedSky("rest")));

    recorder.clickStartAfter(0);
    // Steered so that the trace runs through the Moon's tile several times and ends on it.
    for (int i = 0; i < 9; ++i) form.comup->click();
    form.comright->click();
    int ticks = 0;
    while (form.Timer1->isActive() && ticks < 20000) {
        recorder.tick();
        ++ticks;
    }
    ASSERT_FALSE(form.Timer1->isActive()) << "the flight did not end";
    EXPECT_EQ(ticks, 7872);
    EXPECT_TRUE(form.crash->isVisible());
    EXPECT_TRUE(samePicture(recorder.sky(), expectedSky("flight")));

    for (int tick = 0; tick < 3000; ++tick) recorder.tick();
    EXPECT_TRUE(samePicture(recorder.sky(), expectedSky("more_rest")));
    EXPECT_TRUE(
        sameFilm(recorder.aroundTheMoon(), expectedFilm("around_the_moon", SkyRecorder::kAround)));
}

INSTANTIATE_TEST_SUITE_P(MoonTimers, SkyHistory,
                         testing::Values(MoonTimer::PerTick, MoonTimer::Sleeping));

// The Moon's tile moves on about every ten ticks at rest, so a timer that sleeps until then
// wakes for a small share of them; a quarter would already be far too many.
TEST(SleepingMoon, WakesForFewTicksAtRest) {
    constexpr int kTicks = 5000;
    GameWindow window;
    SkyRecorder recorder(window.form, MoonTimer::Sleeping);
    for (int tick = 0; tick < kTicks; ++tick) recorder.tick();
    EXPECT_GT(recorder.wakeUps(), 0);
    EXPECT_LT(recorder.wakeUps(), kTicks / 4);
}

struct FlightAfterRest {
    sim::Body moonAtLaunch;
    int ticks;
    sim::Body satAtCrash;
    QImage sky;
};

// Rests for `restMs` (whole ticks, then the rest of a tick), clicks Start and flies unsteered
// until the satellite crashes.
FlightAfterRest launchAfterRest(MoonTimer moonTimer, std::uint32_t restMs) {
    GameWindow window;
    TForm1& form = window.form;
    SkyRecorder recorder(form, moonTimer);
    const std::uint32_t tickMs = platform::Timer::kDesktopTickMs;
    for (std::uint32_t tick = 0; tick < restMs / tickMs; ++tick) recorder.tick();
    recorder.clickStartAfter(restMs % tickMs);
    FlightAfterRest flight{form.state.moon, 0, {}, {}};
    while (form.Timer1->isActive() && flight.ticks < 20000) {
        recorder.tick();
        ++flight.ticks;
    }
    flight.satAtCrash = form.state.sat;
    flight.sky = recorder.sky();
    return flight;
}

// Whenever the player clicks Start, the sleeping Moon first takes the steps it owes, so the
// launch sees it where a timer ticking every 16 ms would have it, and the flight that
// follows is the same.
TEST(SleepingMoon, LaunchesAtAnyMomentOfRestFlyAsWithATickingMoon) {
    const std::uint32_t restsMs[] = {0, 15, 16, 17, 16 * 9 + 5, 250, 1000, 2024, 7777};
    for (const std::uint32_t restMs : restsMs) {
        SCOPED_TRACE(restMs);
        const FlightAfterRest ticking = launchAfterRest(MoonTimer::PerTick, restMs);
        const FlightAfterRest sleeping = launchAfterRest(MoonTimer::Sleeping, restMs);
        EXPECT_EQ(sleeping.moonAtLaunch, ticking.moonAtLaunch);
        EXPECT_EQ(sleeping.ticks, ticking.ticks);
        EXPECT_EQ(sleeping.satAtCrash, ticking.satAtCrash);
        EXPECT_TRUE(samePicture(sleeping.sky, ticking.sky));
    }
}

struct AfterAction {
    sim::Body moon;
    QImage skyAtOnce, skyNextTick;
};

AfterAction actAfterRest(MoonTimer moonTimer, const std::function<void(TForm1&)>& action) {
    GameWindow window;
    TForm1& form = window.form;
    SkyRecorder recorder(form, moonTimer);
    for (int tick = 0; tick < 300; ++tick) recorder.tick();
    recorder.pass(7);
    action(form);
    platform::Application::processMessages();
    AfterAction after{form.state.moon, recorder.sky(), {}};
    recorder.tick();
    after.skyNextTick = recorder.sky();
    return after;
}

// Whatever the player does at rest first takes the steps the sleeping Moon owes by then, and
// what covers the Moon's tile brings it back at the next tick, as with a ticking Moon.
TEST(SleepingMoon, PlayersActionsAtRestSeeTheMoonAsWithATickingMoon) {
    const struct {
        const char* action;
        std::function<void(TForm1&)> act;
    } actions[] = {
        {"traces cleared", [](TForm1& form) { form.comcls->click(); }},
        {"the sky repainted", [](TForm1& form) { form.pic->invalidate(form.pic->rect()); }},
        {"a colour chosen", [](TForm1& form) { form.colorbox->setCurrentIndex(3); }},
        {"a thrust", [](TForm1& form) { form.comup->click(); }},
    };
    for (const auto& a : actions) {
        SCOPED_TRACE(a.action);
        const AfterAction ticking = actAfterRest(MoonTimer::PerTick, a.act);
        const AfterAction sleeping = actAfterRest(MoonTimer::Sleeping, a.act);
        EXPECT_EQ(sleeping.moon, ticking.moon);
        EXPECT_TRUE(samePicture(sleeping.skyAtOnce, ticking.skyAtOnce));
        EXPECT_TRUE(samePicture(sleeping.skyNextTick, ticking.skyNextTick));
    }
}

}  // namespace
