#pragma once

#include <QString>

#include "sim/simulation.h"

// The sky told in short French sentences, for players who cannot see it: what a sighted
// player would notice, taken from the simulation's state and never from the pixels.
namespace sky_words {

enum class Stage { Ready, Flying, Crashed };
enum class Hit { Earth, Moon };

struct SkyFacts {
    Stage stage = Stage::Ready;
    Hit hit = Hit::Earth;  // the body the satellite crashed on, while Crashed
    int fuel = 0;
};

// A distance in whole pixels, as the words give it.
int pixelsBetween(sim::extended x, sim::extended y);
// Climbing is moving away from the Earth's centre, whatever the direction on screen.
bool climbing(const sim::Body& body);

// Where the Moon is before a launch; the satellite's distances, its way and the fuel
// during a flight; after a crash the body it hit and where the marker stands (the
// satellite stays where it crashed until the next launch).
QString describeSky(const sim::SimState& state, const SkyFacts& facts);

}  // namespace sky_words
