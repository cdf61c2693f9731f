/*
 * Supplies the sphere geometry and lighting shared by the drawings.
 */
#include "geometry.h"

#include <algorithm>
#include <cmath>

// The vector must not be zero, since its length is a divisor.
Vec3 normalised(Vec3 v) { return v * (1 / std::sqrt(dot(v, v))); }

std::optional<Vec3> sphereNormal(double x, double y, double centreX, double centreY,
                                 double radius) {
    const double across = (x - centreX) / radius;
    // Picture rows grow downward while the sphere's y grows upward, hence the reversed
    // subtraction.
    const double up = (centreY - y) / radius;
    const double squared = across * across + up * up;
    // Points exactly on the rim count as outside, so z is always above 0.
    if (squared >= 1) return std::nullopt;
    return Vec3{across, up, std::sqrt(1 - squared)};
}

double smoothstep(double edge0, double edge1, double value) {
    const double t = std::clamp((value - edge0) / (edge1 - edge0), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

double diffuseLight(Vec3 normal) {
    static const Vec3 towardLight = normalised({-0.55, 0.55, 0.65});
    return std::max(0.0, dot(normal, towardLight));
}
