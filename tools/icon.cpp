#include <array>
#include <initializer_list>

#include "earth.h"
#include "palette.h"
#include "pictures.h"

namespace {

constexpr double earthX = 19.5, earthY = 19.5, earthRadius = 12.5;

// The colours a small globe can be painted in; black stays the icon's ground.
constexpr std::array<PaletteIndex, 8> globeColors{navy, blue,  teal,   green,
                                                  lime, olive, silver, white};

// An ordered dither spreads the shading over neighbouring pixels instead of hard bands.
constexpr std::array<std::array<double, 4>, 4> bayer{{
    {0, 8, 2, 10},
    {12, 4, 14, 6},
    {3, 11, 1, 9},
    {15, 7, 13, 5},
}};

PaletteIndex nearestGlobeColor(Color color, int x, int y) {
    const double nudge = (bayer[y % 4][x % 4] / 16 - 0.5) * 36;
    color = color + Color{nudge, nudge, nudge};
    PaletteIndex best = globeColors.front();
    double bestDistance = 1e30;
    for (const PaletteIndex index : globeColors) {
        const Color candidate = toColor(sixteenColors[index]);
        const double dr = candidate.red - color.red, dg = candidate.green - color.green,
                     db = candidate.blue - color.blue;
        const double distance = dr * dr + dg * dg + db * db;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = index;
        }
    }
    return best;
}

bool inDisc(double x, double y, double centreX, double centreY, double radius) {
    const double dx = x - centreX, dy = y - centreY;
    return dx * dx + dy * dy < radius * radius;
}

// A thin lit sliver of a Moon standing behind the Earth, up and to the left of it.
bool inCrescent(double x, double y) {
    return inDisc(x, y, 9.5, 9.5, 8) && !inDisc(x, y, 12.5, 12, 7.5);
}

}  // namespace

QImage drawProgramIcon() {
    QImage icon = indexedPicture(32, 32, black);
    for (int y = 0; y < icon.height(); ++y) {
        for (int x = 0; x < icon.width(); ++x) {
            const double px = x + 0.5, py = y + 0.5;
            if (const auto normal = sphereNormal(px, py, earthX, earthY, earthRadius)) {
                icon.setPixel(x, y, nearestGlobeColor(earthSurface(*normal), x, y));
            } else if (inCrescent(px, py)) {
                icon.setPixel(x, y, yellow);
            }
        }
    }
    return icon;
}

QImage iconWithClearGround(const QImage& icon) {
    QImage clear = icon;
    clear.setColor(black, qRgba(0, 0, 0, 0));
    return clear.convertToFormat(QImage::Format_ARGB32);
}
