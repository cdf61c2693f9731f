/*
 * Checks what is said about a flight in two halves. One gives a Moment last told and a Moment now,
 * and expects French words for what has changed enough, or an empty string. The other sets up a
 * simulation state by hand and expects the Moment read from it.
 */
#include "ui/flight_news.h"

#include <gtest/gtest.h>

namespace {

using flight_news::Moment;

// Just after the launch: climbing from the top of the Earth, the Moon far, a full tank.
constexpr Moment kLaunched{true, 20, 180, 100, false};

// Works on its own copy, so a row states just what differs from its starting point and kLaunched
// stays as it is. The change is a plain function pointer, so the lambdas passed here can capture
// nothing.
Moment with(Moment moment, void (*change)(Moment&)) {
    change(moment);
    return moment;
}

TEST(FlightNews, TellsOnlyWhatThePlayerActsOnAndHasChanged) {
    // Rows sit on both sides of a threshold. Near the Earth, 20 to 39 pixels is silent and 20 to
    // 41 speaks; far out, 301 to 399 is silent and 399 to 400 speaks. Fuel is silent at 91 and
    // told at 90, and the Moon is silent at 150 and told at 149.
    const struct {
        const char* name;
        Moment told;
        Moment now;
        const char* words;
    } cases[] = {
        {"nothing changed", kLaunched, kLaunched, ""},
        {"higher in the same band", kLaunched,
         with(kLaunched, [](Moment& m) { m.earthPixels = 39; }), ""},
        {"a band higher", kLaunched, with(kLaunched, [](Moment& m) { m.earthPixels = 41; }),
         "Monte, 41 pixels."},
        {"the top of the climb", with(kLaunched, [](Moment& m) { m.earthPixels = 85; }),
         with(kLaunched,
              [](Moment& m) {
                  m.climbing = false;
                  m.earthPixels = 91;
              }),
         "Tombe, 91 pixels."},
        {"falling a band lower",
         with(kLaunched,
              [](Moment& m) {
                  m.climbing = false;
                  m.earthPixels = 91;
              }),
         with(kLaunched,
              [](Moment& m) {
                  // Falling was told already, so here it is the drop from 91 to 79 that calls for
                  // words.
                  m.climbing = false;
                  m.earthPixels = 79;
              }),
         "Tombe, 79 pixels."},
        {"far out, 99 pixels mean nothing", with(kLaunched, [](Moment& m) { m.earthPixels = 301; }),
         with(kLaunched, [](Moment& m) { m.earthPixels = 399; }), ""},
        {"far out, a hundred pixels do", with(kLaunched, [](Moment& m) { m.earthPixels = 399; }),
         with(kLaunched, [](Moment& m) { m.earthPixels = 400; }), "Monte, 400 pixels."},
        {"nine units spent", kLaunched, with(kLaunched, [](Moment& m) { m.fuel = 91; }), ""},
        {"ten units spent", kLaunched, with(kLaunched, [](Moment& m) { m.fuel = 90; }),
         "Carburant 90."},
        {"many spent at once", kLaunched, with(kLaunched, [](Moment& m) { m.fuel = 67; }),
         "Carburant 67."},
        {"the last unit", with(kLaunched, [](Moment& m) { m.fuel = 1; }),
         with(kLaunched, [](Moment& m) { m.fuel = 0; }), "Carburant épuisé."},
        {"the Moon nears but stays far", kLaunched,
         with(kLaunched, [](Moment& m) { m.moonPixels = 150; }), ""},
        {"the Moon comes near", kLaunched, with(kLaunched, [](Moment& m) { m.moonPixels = 149; }),
         "Lune à 149 pixels."},
        {"the Moon nearer still", with(kLaunched, [](Moment& m) { m.moonPixels = 149; }),
         with(kLaunched, [](Moment& m) { m.moonPixels = 99; }), "Lune à 99 pixels."},
        {"the Moon falls behind", with(kLaunched, [](Moment& m) { m.moonPixels = 99; }),
         with(kLaunched, [](Moment& m) { m.moonPixels = 160; }), "Lune à 160 pixels."},
        {"an escape", kLaunched, with(kLaunched, [](Moment& m) { m.escaping = true; }),
         "S'échappe de la Terre !"},
        {"held again", with(kLaunched, [](Moment& m) { m.escaping = true; }), kLaunched,
         "Retenu par la Terre."},
        {"everything at once, the most pressing first", kLaunched, Moment{true, 130, 40, 80, true},
         "S'échappe de la Terre ! Lune à 40 pixels. Monte, 130 pixels. Carburant 80."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(flight_news::news(c.told, c.now).toStdString(), c.words);
    }
}

// Holds the Moon still 200 pixels to the right of the Earth's centre and runs no step, so the
// expected distances can be worked out by hand.
sim::SimState flying(sim::Body sat) {
    sim::SimState state;
    sim::initSimulation(state, 550, 550);
    state.moon = {200, 0, 0, 0};
    state.sat = sat;
    return state;
}

// Escaping is reaching the Earth's escape speed, 100 pixels a unit of time on its surface.
TEST(FlightNews, ObservesTheFiguresTheSkysWordsUse) {
    // Distances go to the nearest pixel: sqrt(200² + 20²) = 200.998 is seen as 201, sqrt(140² +
    // 80²) = 161.2 as 161. Climbing is moving away from the Earth, not up the screen: at (60, 80)
    // a velocity of (-30, -10) points up the screen yet is a fall. A speed of 60 escapes at 300
    // pixels, while 99.9 does not at 20.
    const struct {
        const char* name;
        sim::Body sat;
        Moment seen;
    } cases[] = {
        {"just launched", {0, -20, 40, -80}, {true, 20, 201, 42, false}},
        {"falling on the right", {60, 80, -30, -10}, {false, 100, 161, 42, false}},
        {"at escape speed", {0, -20, 0, -100}, {true, 20, 201, 42, true}},
        {"just under it", {0, -20, 0, -99.9L}, {true, 20, 201, 42, false}},
        {"past the Moon", {300, 0, 60, 0}, {true, 300, 100, 42, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Moment seen = flight_news::observe(flying(c.sat), 42);
        EXPECT_EQ(seen.climbing, c.seen.climbing);
        EXPECT_EQ(seen.earthPixels, c.seen.earthPixels);
        EXPECT_EQ(seen.moonPixels, c.seen.moonPixels);
        EXPECT_EQ(seen.fuel, c.seen.fuel);
        EXPECT_EQ(seen.escaping, c.seen.escaping);
    }
}

}  // namespace
