/*
 * Computes the globe's colour from the surface normal alone, then samples it over a disc to draw
 * the Earth. Noise chooses ocean or land, ice and then cloud are blended on top, and lighting and
 * haze come last. Points outside the disc get the sky colour.
 */
#include "earth.h"

#include "noise.h"
#include "pictures.h"
#include "render.h"

namespace {

constexpr Color deepOcean{8, 36, 120};
constexpr Color shallowOcean{36, 98, 190};
constexpr Color forest{38, 112, 44};
constexpr Color desert{170, 136, 78};
constexpr Color ice{236, 242, 248};
constexpr Color cloud{250, 250, 252};
constexpr Color haze{110, 160, 255};

// Turns the globe so that a pleasant mix of land and sea faces the viewer.
constexpr Vec3 landOffset{1.3, 4.2, -2.4};

}  // namespace

Color earthSurface(Vec3 normal) {
    const double land = fractalNoise(normal * 1.7 + landOffset, 11, 5);
    const double dryness = fractalNoise(normal * 2.6, 23, 3);
    const double clouds = fractalNoise(normal * 3.1 + Vec3{0, 0, 9}, 37, 4);
    const double coast = 0.52;

    Color ground;
    if (land < coast) {
        ground = mix(deepOcean, shallowOcean, smoothstep(coast - 0.18, coast, land));
    } else {
        // Squaring makes both hemispheres alike. Desert is unrestricted up to about 0.22 from the
        // equator and gone beyond about 0.43.
        const double equatorial = 1 - smoothstep(0.15, 0.55, normal.y * normal.y * 3);
        ground = mix(forest, desert, smoothstep(0.45, 0.65, dryness) * equatorial);
    }
    ground = mix(ground, ice, smoothstep(0.82, 0.9, normal.y < 0 ? -normal.y : normal.y));
    ground = mix(ground, cloud, smoothstep(0.55, 0.72, clouds) * 0.9);

    const double light = 0.12 + 0.88 * diffuseLight(normal);
    // This is 0 at the disc's centre and 1 at its rim; cubing it keeps the haze near the rim.
    const double edge = 1 - normal.z;
    return ground * light + haze * (edge * edge * edge * 0.35 * light);
}

QImage drawEarthPicture() {
    constexpr double radius = 20;
    return supersample(40, 40, [](double x, double y) {
        const auto normal = sphereNormal(x, y, radius, radius, radius);
        return normal ? earthSurface(*normal) : toColor(navyRgb);
    });
}
