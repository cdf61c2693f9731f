/*
 * Checks the French text that puts the sky into words, from the wait for launch through flight to
 * a crash. Each row of one table pairs a simulation state and a few facts with the full expected
 * text, and a single loop hands both to describeSky and compares.
 */
#include "ui/sky_words.h"

#include <gtest/gtest.h>

namespace {

// Positions are offsets from the Earth's centre with y growing downwards, so {0, -200} lies above
// it. The bodies are set after initSimulation so that they replace its own.
sim::SimState sky(sim::Body moon, sim::Body sat = {}) {
    sim::SimState state;
    sim::initSimulation(state, 550, 550);
    state.moon = moon;
    state.sat = sat;
    return state;
}

TEST(SkyWords, TellWhatASightedPlayerSees) {
    using sky_words::Hit;
    using sky_words::Stage;
    // Distances round to the nearest pixel: a crash at (-3.6, 18.5) is about 18.85 from the centre
    // and reads 19. The larger offset names the side, so a Moon at (180, 60) is to the right. The
    // climbing satellite's last two values point away from the Earth, the falling one's towards
    // it.
    const struct {
        const char* name;
        sim::SimState state;
        sky_words::SkyFacts facts;
        const char* words;
    } cases[] = {
        {"ready, Moon above",
         sky({0, -200}),
         {Stage::Ready, Hit::Earth, 100},
         "Le satellite attend son lancement. La Lune est au-dessus de la Terre."},
        {"ready, Moon right",
         sky({180, 60}),
         {Stage::Ready, Hit::Earth, 100},
         "Le satellite attend son lancement. La Lune est à droite de la Terre."},
        {"ready, Moon below",
         sky({-50, 190}),
         {Stage::Ready, Hit::Earth, 100},
         "Le satellite attend son lancement. La Lune est au-dessous de la Terre."},
        {"ready, Moon left",
         sky({-200, 0}),
         {Stage::Ready, Hit::Earth, 100},
         "Le satellite attend son lancement. La Lune est à gauche de la Terre."},
        {"climbing",
         sky({200, 0}, {0, -30, 40, -80}),
         {Stage::Flying, Hit::Earth, 97},
         "Le satellite monte, à 30 pixels de la Terre et à 202 pixels de la Lune. "
         "Carburant : 97 sur 100."},
        {"falling",
         sky({200, 0}, {120, -90, -30, 40}),
         {Stage::Flying, Hit::Earth, 0},
         "Le satellite tombe, à 150 pixels de la Terre et à 120 pixels de la Lune. "
         "Carburant : 0 sur 100."},
        {"crashed on the Earth",
         sky({0, 200}, {-3.6, 18.5, 1, 2}),
         {Stage::Crashed, Hit::Earth, 80},
         "Le satellite s'est écrasé sur la Terre. Le point rouge est au-dessous de la Terre, "
         "à 19 pixels de son centre. La Lune est au-dessous de la Terre."},
        {"crashed on the Moon",
         sky({-198, 10}, {-190, 8, 1, 2}),
         {Stage::Crashed, Hit::Moon, 50},
         "Le satellite s'est écrasé sur la Lune. Le point rouge est à gauche de la Terre, "
         "à 190 pixels de son centre. La Lune est à gauche de la Terre."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(sky_words::describeSky(c.state, c.facts).toStdString(), c.words);
    }
}

}  // namespace
