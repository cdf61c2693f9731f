/*
 * Produces repeatable noise by hashing lattice points and blending between them. fractalNoise adds
 * ever finer and fainter layers of valueNoise, which blends the hashed values at the eight corners
 * of the cell around the point.
 */
#include "noise.h"

#include <cmath>

namespace {

std::uint32_t scramble(std::uint32_t h) {
    h ^= h >> 16;
    h *= 0x7feb352dU;
    h ^= h >> 15;
    h *= 0x846ca68bU;
    h ^= h >> 16;
    return h;
}

double latticeValue(int x, int y, int z, std::uint32_t seed) {
    // Conversion to unsigned wraps, so negative coordinates hash just as well.
    std::uint32_t h = scramble(seed ^ scramble(std::uint32_t(x)));
    h = scramble(h ^ std::uint32_t(y) * 0x9e3779b9U);
    h = scramble(h ^ std::uint32_t(z) * 0x85ebca6bU);
    return h / 4294967295.0;
}

double fade(double t) { return t * t * (3 - 2 * t); }

double lerp(double a, double b, double t) { return a + (b - a) * t; }

double valueNoise(Vec3 p, std::uint32_t seed) {
    // Floor is needed rather than a plain cast, which would put -0.5 and 0.5 into the same cell.
    const double fx = std::floor(p.x), fy = std::floor(p.y), fz = std::floor(p.z);
    const int x = int(fx), y = int(fy), z = int(fz);
    const double tx = fade(p.x - fx), ty = fade(p.y - fy), tz = fade(p.z - fz);
    auto corner = [&](int dx, int dy, int dz) {
        return latticeValue(x + dx, y + dy, z + dz, seed);
    };
    auto edgeX = [&](int dy, int dz) { return lerp(corner(0, dy, dz), corner(1, dy, dz), tx); };
    return lerp(lerp(edgeX(0, 0), edgeX(1, 0), ty), lerp(edgeX(0, 1), edgeX(1, 1), ty), tz);
}

}  // namespace

double fractalNoise(Vec3 point, std::uint32_t seed, int octaves) {
    double sum = 0, amplitude = 0.5, total = 0;
    for (int octave = 0; octave < octaves; ++octave) {
        sum += valueNoise(point, seed + std::uint32_t(octave)) * amplitude;
        total += amplitude;
        amplitude *= 0.5;
        point = point * 2.03;
    }
    // Dividing by the summed weights keeps the range: three octaves weigh 0.5 + 0.25 + 0.125 =
    // 0.875. At least one octave is required, or this is 0 / 0.
    return sum / total;
}
