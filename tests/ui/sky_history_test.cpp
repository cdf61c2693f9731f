#include <gtest/gtest.h>

#include <QColor>
#include <QHashFunctions>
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

// How the game's held timers are driven: one event per tick fired by hand, ending any sleep,
// or asleep until they ask to wake, taking their owed steps from the tick counter as the game does:
// the Moon's at rest, and in flight the Moon's with the satellite's, which ticks together with it.
enum class MoonTimer { PerTick, Sleeping };

// Runs the game tick by tick, 16 ms of the tick counter each, and films what each tick left
// around the Moon, where a trace crossing its tile lasts only until the tile moves on.
class SkyRecorder {
public:
    SkyRecorder(TForm1& form, MoonTimer moonTimer) : form_(form), moonTimer_(moonTimer) {}

    // One tick of the game: the Moon, then the satellite while it flies; then whatever the
    // window repaints.
    void tick() {
        clock_.advance(platform::Timer::kDesktopTickMs);
        platform::Timer& moon = *form_.Timer2;
        if (moonTimer_ == MoonTimer::PerTick || !moon.isSleeping()) {
            moon.fire();
            if (form_.Timer1->isActive()) form_.Timer1->fire();
            ++wakeUps_;
        } else if (static_cast<std::int32_t>(clock_.now() - moon.wakeupMs()) >= 0) {
            moon.catchUp();
            ++wakeUps_;
        }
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
    std::uint32_t now() const { return clock_.now(); }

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

// In flight most ticks plot a pixel the trace already coloured, or one outside the sky, and
// leave the Moon's tile where it is: the timers sleep through them, up to the tick that
// changes a pixel. Half of them would already be far too many.
TEST(SleepingMoon, WakesForFewTicksInFlight) {
    GameWindow window;
    TForm1& form = window.form;
    SkyRecorder recorder(form, MoonTimer::Sleeping);
    recorder.clickStartAfter(0);
    // Round the Earth several times before it falls on the Moon, over its own trace.
    for (int i = 0; i < 9; ++i) form.comup->click();
    form.comright->click();
    const int before = recorder.wakeUps();
    int ticks = 0;
    while (form.Timer1->isActive() && ticks < 20000) {
        recorder.tick();
        ++ticks;
    }
    EXPECT_LT(recorder.wakeUps() - before, ticks / 2);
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

struct FlightAroundAction {
    sim::Body moon, sat;
    QImage skyAtOnce;
    std::vector<std::size_t> skyEachTickAfter;  // a digest of the whole sky, tick by tick
    int ticks;                                  // from the action to the crash
    sim::Body satAtCrash;
    QImage skyAtCrash;
};

constexpr int kRestBeforeFlightTicks = 300;

// Launches after a rest, flies to the crash, launches again, over much the same path, and
// flies `flightTicks` ticks.
void flyFor(SkyRecorder& recorder, const TForm1& form, int flightTicks) {
    for (int tick = 0; tick < kRestBeforeFlightTicks; ++tick) recorder.tick();
    recorder.clickStartAfter(0);
    for (int tick = 0; tick < 20000 && form.Timer1->isActive(); ++tick) recorder.tick();
    recorder.clickStartAfter(0);
    for (int tick = 0; tick < flightTicks; ++tick) recorder.tick();
}

// The first tick of the flight from `fromTick` on after which the sleeping timers sleep for
// at least `ticks` ticks.
int startOfALongSleep(int fromTick, int ticks) {
    GameWindow window;
    SkyRecorder recorder(window.form, MoonTimer::Sleeping);
    flyFor(recorder, window.form, fromTick);
    const platform::Timer& timer = *window.form.Timer2;
    int flightTicks = fromTick;
    for (; !timer.isSleeping() || timer.wakeupMs() - recorder.now() <
                                      std::uint32_t(ticks * platform::Timer::kDesktopTickMs);
         ++flightTicks) {
        EXPECT_TRUE(window.form.Timer1->isActive()) << "no sleep that long";
        if (!window.form.Timer1->isActive()) break;
        recorder.tick();
    }
    return flightTicks;
}

// Flies `flightTicks` ticks, acts 7 ms into the next tick, and flies on to the crash.
FlightAroundAction actInFlight(MoonTimer moonTimer, int flightTicks,
                               const std::function<void(TForm1&)>& action) {
    GameWindow window;
    TForm1& form = window.form;
    SkyRecorder recorder(form, moonTimer);
    flyFor(recorder, form, flightTicks);
    recorder.pass(7);
    action(form);
    platform::Application::processMessages();
    FlightAroundAction flight{form.state.moon, form.state.sat, recorder.sky(), {}, 0, {}, {}};
    while (form.Timer1->isActive() && flight.ticks < 20000) {
        recorder.tick();
        ++flight.ticks;
        const QImage sky = recorder.sky();
        flight.skyEachTickAfter.push_back(
            qHashBits(sky.constBits(), static_cast<std::size_t>(sky.sizeInBytes())));
    }
    flight.satAtCrash = form.state.sat;
    flight.skyAtCrash = recorder.sky();
    return flight;
}

// Whatever the player does in flight first takes the steps the sleeping timers owe, in
// order, and ends their sleep: the sky then shows at every tick what it shows with timers
// that tick.
TEST(SleepingMoon, PlayersActionsInFlightSeeTheSkyAsWithTickingTimers) {
    // Long enough for a stale look ahead to show late.
    constexpr int kLongSleepTicks = 6;
    const struct {
        const char* action;
        std::function<void(TForm1&)> act;
    } actions[] = {
        {"a hard push",
         [](TForm1& form) {
             for (int i = 0; i < 20; ++i) form.comleft->click();
         }},
        {"a colour chosen", [](TForm1& form) { form.colorbox->setCurrentIndex(3); }},
        {"traces cleared", [](TForm1& form) { form.comcls->click(); }},
        {"the sky repainted", [](TForm1& form) { form.pic->invalidate(form.pic->rect()); }},
    };
    for (const int fromTick : {100, 600}) {
        const int flightTicks = startOfALongSleep(fromTick, kLongSleepTicks);
        for (const auto& a : actions) {
            SCOPED_TRACE(testing::Message() << a.action << " after " << flightTicks << " ticks");
            const FlightAroundAction ticking = actInFlight(MoonTimer::PerTick, flightTicks, a.act);
            const FlightAroundAction sleeping =
                actInFlight(MoonTimer::Sleeping, flightTicks, a.act);
            EXPECT_EQ(sleeping.moon, ticking.moon);
            EXPECT_EQ(sleeping.sat, ticking.sat);
            EXPECT_TRUE(samePicture(sleeping.skyAtOnce, ticking.skyAtOnce));
            EXPECT_EQ(sleeping.ticks, ticking.ticks);
            const auto differs =
                std::mismatch(ticking.skyEachTickAfter.begin(), ticking.skyEachTickAfter.end(),
                              sleeping.skyEachTickAfter.begin(), sleeping.skyEachTickAfter.end());
            EXPECT_EQ(differs.first, ticking.skyEachTickAfter.end())
                << "the sky differs " << differs.first - ticking.skyEachTickAfter.begin() + 1
                << " ticks after the action";
            EXPECT_EQ(sleeping.satAtCrash, ticking.satAtCrash);
            EXPECT_TRUE(samePicture(sleeping.skyAtCrash, ticking.skyAtCrash));
        }
    }
}

}  // namespace
