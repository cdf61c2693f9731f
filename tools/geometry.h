#pragma once

#include <optional>

// Directions on a unit sphere seen from the front: x to the right, y up, z toward the viewer.
struct Vec3 {
    double x = 0;
    double y = 0;
    double z = 0;
};

inline Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline Vec3 operator*(Vec3 v, double factor) { return {v.x * factor, v.y * factor, v.z * factor}; }
inline double dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

Vec3 normalised(Vec3 v);

// The sphere's surface under the point (x, y) of the picture, if the disc of the given
// centre and radius covers that point.
std::optional<Vec3> sphereNormal(double x, double y, double centreX, double centreY, double radius);

double smoothstep(double edge0, double edge1, double value);

// Matte lighting from the upper left, the way every body in this game is lit.
double diffuseLight(Vec3 normal);
