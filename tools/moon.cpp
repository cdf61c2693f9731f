#include <array>
#include <cmath>

#include "noise.h"
#include "pictures.h"
#include "render.h"

namespace {

struct Crater {
    double across;  // centre, in radii of the Moon, x to the right
    double up;      // and y up
    double radius;
};

constexpr std::array<Crater, 7> craters{{
    {-0.38, 0.36, 0.24},
    {0.32, 0.16, 0.17},
    {0.06, -0.46, 0.26},
    {-0.52, -0.22, 0.14},
    {0.44, 0.58, 0.12},
    {0.58, -0.36, 0.15},
    {-0.08, 0.02, 0.11},
}};

// A crater is a dip: its wall facing the light is bright, the other dark, and its rim
// catches the light on the side the light comes from.
double craterShade(double across, double up) {
    const double lightAcross = -std::sqrt(0.5), lightUp = std::sqrt(0.5);
    double shade = 1;
    for (const Crater& crater : craters) {
        const double dx = (across - crater.across) / crater.radius;
        const double dy = (up - crater.up) / crater.radius;
        const double distance = std::sqrt(dx * dx + dy * dy);
        if (distance >= 1.35) continue;
        const double towardLight = distance > 0 ? (dx * lightAcross + dy * lightUp) / distance : 0;
        if (distance < 1) {
            shade *= 0.78 - 0.42 * towardLight * distance;
        } else {
            shade *= 1 + 0.3 * towardLight * (1.35 - distance) / 0.35;
        }
    }
    return shade;
}

}  // namespace

QImage drawMoonPicture() {
    constexpr double radius = 10;
    return supersample(20, 20, [](double x, double y) {
        const auto normal = sphereNormal(x, y, radius, radius, radius);
        if (!normal) return toColor(navyRgb);
        const double maria = smoothstep(0.5, 0.62, fractalNoise(*normal * 1.6, 51, 4));
        const double grain = fractalNoise(*normal * 7, 53, 2);
        const double albedo = (0.78 + 0.18 * grain) * (1 - 0.3 * maria);
        const double light = 0.1 + 0.9 * diffuseLight(*normal);
        const double grey = 225 * albedo * light * craterShade(normal->x, normal->y);
        return Color{grey, grey, grey};
    });
}

QImage drawSkyTile() { return rgbPicture(20, 20, navyRgb); }
