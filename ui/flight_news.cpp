#include "ui/flight_news.h"

#include <QStringList>
#include <cmath>

#include "ui/sky_words.h"

namespace flight_news {

namespace {

// Fine steps near the Earth, where an unsteered flight climbs to about 90 pixels and falls
// back, and coarser ones further out, where the sky ends and a lost satellite still moves.
int heightBand(int pixels) {
    if (pixels < 100) return pixels / 20;
    if (pixels < 300) return 5 + (pixels - 100) / 50;
    return 9 + (pixels - 300) / 100;
}

// The Moon matters as it nears: beyond 150 pixels its pull is a small part of the Earth's.
int moonBand(int pixels) { return pixels < 150 ? pixels / 50 : 3; }

// Each ten spent, and the last unit: 100 and 91 are in one band, 90 opens the next.
int fuelBand(int fuel) { return (fuel + 9) / 10; }

}  // namespace

Moment observe(const sim::SimState& state, int fuel) {
    const sim::Body& sat = state.sat;
    Moment moment;
    moment.climbing = sky_words::climbing(sat);
    moment.earthPixels = sky_words::pixelsBetween(sat.x, sat.y);
    moment.moonPixels = sky_words::pixelsBetween(sat.x - state.moon.x, sat.y - state.moon.y);
    moment.fuel = fuel;
    // Its energy about the Earth alone: at zero or above, the Earth never brings it back.
    const sim::extended r = std::hypot(sat.x, sat.y);
    moment.escaping = r > 0 && sat.vx * sat.vx + sat.vy * sat.vy >= 2 * state.kEarth / r;
    return moment;
}

QString news(const Moment& told, const Moment& now) {
    QStringList parts;
    if (now.escaping != told.escaping) {
        parts << (now.escaping ? QStringLiteral("S'échappe de la Terre !")
                               : QStringLiteral("Retenu par la Terre."));
    }
    if (moonBand(now.moonPixels) != moonBand(told.moonPixels))
        parts << QStringLiteral("Lune à %1 pixels.").arg(now.moonPixels);
    if (now.climbing != told.climbing ||
        heightBand(now.earthPixels) != heightBand(told.earthPixels)) {
        parts << QStringLiteral("%1, %2 pixels.")
                     .arg(now.climbing ? QStringLiteral("Monte") : QStringLiteral("Tombe"))
                     .arg(now.earthPixels);
    }
    if (fuelBand(now.fuel) != fuelBand(told.fuel)) {
        parts << (now.fuel > 0 ? QStringLiteral("Carburant %1.").arg(now.fuel)
                               : QStringLiteral("Carburant épuisé."));
    }
    return parts.join(QLatin1Char(' '));
}

}  // namespace flight_news
