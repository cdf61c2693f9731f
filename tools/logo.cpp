/*
 * Draws the maker's logo: a shiny grey ball with a soft shadow on paper, and two letters stamped
 * over the finished picture.
 */
#include "geometry.h"
#include "pictures.h"
#include "pixel_font.h"
#include "render.h"

namespace {

constexpr Color paper{222, 222, 222};
constexpr double centreX = 22.5, centreY = 21.5, radius = 19.5;

// Bright where the surface mirrors the light toward the viewer, like polished metal.
double gloss(Vec3 normal) {
    // Halfway between the light and the viewer; the light direction must match the one in
    // diffuseLight.
    static const Vec3 halfway = normalised(normalised({-0.55, 0.55, 0.65}) + Vec3{0, 0, 1});
    double shine = std::max(0.0, dot(normal, halfway));
    // Five squarings raise the value to the 32nd power, so 0.9 falls to about 0.03 and the
    // highlight stays small.
    for (int i = 0; i < 5; ++i) shine *= shine;
    return shine;
}

Color logoColorAt(double x, double y) {
    if (const auto normal = sphereNormal(x, y, centreX, centreY, radius)) {
        const double light = 0.25 + 0.75 * diffuseLight(*normal);
        return Color{150, 152, 158} * light + Color{255, 255, 255} * (0.8 * gloss(*normal));
    }
    const double dx = (x - centreX - 2.5) / radius, dy = (y - centreY - 2) / (radius * 0.95);
    const double shadow = 1 - smoothstep(0.85, 1.12, dx * dx + dy * dy);
    return paper * (1 - 0.28 * shadow);
}

}  // namespace

QImage drawMakerLogo() {
    QImage logo = supersample(46, 45, logoColorAt);
    constexpr int scale = 2;
    const int left = int(centreX) - textWidth("QB", scale) / 2, top = int(centreY) - 7;
    // The dark copy goes first, one pixel down and right, so the light letters cover all but its
    // edge.
    drawText(logo, "QB", left + 1, top + 1, scale, {40, 40, 52});
    drawText(logo, "QB", left, top, scale, {250, 250, 255});
    return logo;
}
