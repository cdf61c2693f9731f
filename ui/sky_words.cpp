/*
 * Builds the sky's sentences from the simulation's numbers alone: describeSky picks the text for
 * the stage, and the helpers supply side, distance and way. The flight's news calls pixelsBetween
 * and climbing too, so both give the same figures.
 */
#include "ui/sky_words.h"

#include <cmath>

namespace sky_words {

namespace {

// Which side of the Earth a point of the simulation's frame lies on (y points down).
QString sideOfEarth(sim::extended x, sim::extended y) {
    // The larger offset decides and a tie goes to the vertical: (30, -30) is above the Earth, (30,
    // -29) to its right.
    if (std::fabs(y) >= std::fabs(x)) {
        return y <= 0 ? QStringLiteral("au-dessus de la Terre")
                      : QStringLiteral("au-dessous de la Terre");
    }
    return x > 0 ? QStringLiteral("à droite de la Terre") : QStringLiteral("à gauche de la Terre");
}

QString whereTheMoonIs(const sim::SimState& state) {
    return QStringLiteral("La Lune est %1.").arg(sideOfEarth(state.moon.x, state.moon.y));
}

QString flying(const sim::SimState& state, int fuel) {
    const sim::Body& sat = state.sat;
    // Each arg fills the lowest marker left, so the calls must keep the order of the numbers.
    return QStringLiteral(
               "Le satellite %1, à %2 pixels de la Terre et à %3 pixels de la Lune. "
               "Carburant : %4 sur 100.")
        .arg(climbing(sat) ? QStringLiteral("monte") : QStringLiteral("tombe"))
        .arg(pixelsBetween(sat.x, sat.y))
        .arg(pixelsBetween(sat.x - state.moon.x, sat.y - state.moon.y))
        .arg(fuel);
}

QString crashed(const sim::SimState& state, Hit hit) {
    const sim::Body& sat = state.sat;
    return QStringLiteral(
               "Le satellite s'est écrasé sur %1. Le point rouge est %2, à %3 pixels "
               "de son centre. %4")
        .arg(hit == Hit::Moon ? QStringLiteral("la Lune") : QStringLiteral("la Terre"))
        .arg(sideOfEarth(sat.x, sat.y))
        .arg(pixelsBetween(sat.x, sat.y))
        .arg(whereTheMoonIs(state));
}

}  // namespace

int pixelsBetween(sim::extended x, sim::extended y) { return sim::roundHalfEven(std::hypot(x, y)); }

// The sign of position times velocity tells the way: at (0, -100) moving (0, -2) it is 200,
// climbing. Zero, as at rest or moving squarely sideways, counts as falling.
bool climbing(const sim::Body& body) { return body.x * body.vx + body.y * body.vy > 0; }

QString describeSky(const sim::SimState& state, const SkyFacts& facts) {
    switch (facts.stage) {
        case Stage::Flying:
            return flying(state, facts.fuel);
        case Stage::Crashed:
            return crashed(state, facts.hit);
        case Stage::Ready:
            break;
    }
    return QStringLiteral("Le satellite attend son lancement. %1").arg(whereTheMoonIs(state));
}

}  // namespace sky_words
