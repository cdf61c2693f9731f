#pragma once

#include <QString>

#include "sim/simulation.h"

// The flight told in news short enough to be heard out: a few words on what the player steers
// by, said only when it has changed. The sky's full words stay on the sky for whoever asks.
namespace flight_news {

// What the player steers by at one moment of a flight, in the figures the sky's words use.
struct Moment {
    bool climbing = true;
    int earthPixels = 0;  // from the Earth's centre
    int moonPixels = 0;   // from the Moon's centre
    int fuel = 0;
    bool escaping = false;  // fast enough to leave the Earth for good
};

Moment observe(const sim::SimState& state, int fuel);

// What changed from the moment last told to this one, in the steps a player acts on (the way,
// a band of height or of nearness to the Moon, the fuel in tens, an escape), the most pressing
// first; empty when nothing did.
QString news(const Moment& told, const Moment& now);

}  // namespace flight_news
