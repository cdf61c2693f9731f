#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <ostream>
#include <set>
#include <utility>

#include "support/game_window.h"
#include "ui/scene.h"

namespace {

constexpr int kTicks = 10'000'000;

void spendAllFuelUpward(TForm1& form) {
    for (int i = 0; i < 100; ++i) QTest::mouseClick(form.comup, Qt::LeftButton);
}

// So fast that its pixel coordinates leave the int range within a few hundred ticks.
void throwBeyondTheIntRange(TForm1& form) {
    form.state.sat.vx = 1e9L;
    form.state.sat.vy = -1e9L;
}

struct Escape {
    const char* name;
    void (*push)(TForm1&);
};

void PrintTo(const Escape& escape, std::ostream* out) { *out << escape.name; }

const Escape kEscapes[] = {
    {"AllFuelSpentUpward", spendAllFuelUpward},
    {"ThrownBeyondTheIntRange", throwBeyondTheIntRange},
};

sim::extended distanceFromEarth(const sim::Body& body) { return std::hypot(body.x, body.y); }
sim::extended speed(const sim::Body& body) { return std::hypot(body.vx, body.vy); }

// Where the game plots the satellite, when that can fall inside the box at all; rounding
// is slow enough to matter over ten million ticks.
std::optional<QPoint> plottedInBox(const sim::SimState& state, const QRect& box) {
    if (std::fabs(state.sat.x) > state.cx + 1 || std::fabs(state.sat.y) > state.cy + 1) return {};
    const QPoint pixel = scene::skyPixel(state, state.sat.x, state.sat.y);
    if (!box.contains(pixel)) return {};
    return pixel;
}

class LongFlight : public ::testing::TestWithParam<Escape> {};

// The Moon steps without its sprite: loading and drawing two pictures ten million times
// would swamp what is under test here, the satellite's rounding and its clipped pixels.
TEST_P(LongFlight, TenMillionTicksDropClippedPixelsAndTheDistanceGrowsAsExpected) {
    GameWindow window;
    TForm1& form = window.form;
    launchByCountdown(form);
    GetParam().push(form);
    const QImage launched = form.pic->surface().copy();
    const QRect box = form.pic->rect();

    // After the first tenth the satellite is so far out that it coasts: each further tenth
    // adds its speed times a tenth's time to its distance.
    constexpr int kTicksPerTenth = kTicks / 10;
    const sim::extended tenthTime = kTicksPerTenth * form.state.dt;
    std::set<std::pair<int, int>> plotted;
    sim::extended lastDistance = distanceFromEarth(form.state.sat);
    sim::extended lastSpeed = 0;
    for (int tenth = 1; tenth <= 10; ++tenth) {
        SCOPED_TRACE(::testing::Message() << "after " << tenth << " tenths of the flight");
        for (int tick = 0; tick < kTicksPerTenth; ++tick) {
            sim::stepMoon(form.state);
            form.Timer1->fire();
            if (const auto pixel = plottedInBox(form.state, box))
                plotted.emplace(pixel->x(), pixel->y());
        }
        const sim::extended distance = distanceFromEarth(form.state.sat);
        EXPECT_GT(distance, lastDistance);
        if (tenth > 1) {
            const sim::extended coasted = lastSpeed * tenthTime;
            EXPECT_NEAR(static_cast<double>((distance - lastDistance) / coasted), 1.0, 1e-3);
        }
        lastDistance = distance;
        lastSpeed = speed(form.state.sat);
    }

    EXPECT_TRUE(form.Timer1->isActive());
    EXPECT_FALSE(form.comstart->isEnabled());

    const QImage& sky = form.pic->surface();
    int strayPixels = 0;
    for (int y = 0; y < sky.height(); ++y)
        for (int x = 0; x < sky.width(); ++x)
            if (sky.pixel(x, y) != launched.pixel(x, y) && !plotted.contains({x, y})) ++strayPixels;
    EXPECT_EQ(strayPixels, 0);
    for (const auto& [x, y] : plotted) EXPECT_EQ(sky.pixel(x, y), qRgb(255, 255, 255));
}

INSTANTIATE_TEST_SUITE_P(Escapes, LongFlight, ::testing::ValuesIn(kEscapes),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
