#include "ui/scene.h"

#include "platform/picture.h"

namespace scene {
namespace {

constexpr int kEarthHalfSize = 20;
constexpr int kMoonHalfSize = 10;

}  // namespace

// The whole sum is rounded at once, never its parts.
Corner moonSpriteCorner(const sim::SimState& state, sim::extended x, sim::extended y) {
    return {sim::roundHalfEven(state.cx + x - kMoonHalfSize),
            sim::roundHalfEven(state.cy + y - kMoonHalfSize)};
}

void drawEarth(platform::Canvas& canvas, const sim::SimState& state) {
    canvas.draw(state.cx - kEarthHalfSize, state.cy - kEarthHalfSize,
                platform::Picture::load("terre"));
}

void drawMoonSprite(platform::Canvas& canvas, const sim::SimState& state, sim::extended x,
                    sim::extended y) {
    const Corner corner = moonSpriteCorner(state, x, y);
    canvas.draw(corner.left, corner.top, platform::Picture::load("vimo"));
}

void eraseMoonSprite(platform::Canvas& canvas, const sim::SimState& state, sim::extended x,
                     sim::extended y) {
    const Corner corner = moonSpriteCorner(state, x, y);
    canvas.draw(corner.left, corner.top, platform::Picture::load("fond"));
}

void plotTrace(platform::Canvas& canvas, const sim::SimState& state, sim::extended x,
               sim::extended y, platform::Color color) {
    canvas.setPixel(sim::roundHalfEven(state.cx + x), sim::roundHalfEven(state.cy + y), color);
}

void paintScene(platform::Canvas& canvas, const sim::SimState& state) {
    canvas.setBrushColor(platform::navy);
    canvas.rectangle(0, 0, 2 * state.cx, 2 * state.cy);
    drawEarth(canvas, state);
    drawMoonSprite(canvas, state, 0, -sim::moonOrbitRadius);
}

void clearOrbits(platform::Canvas& canvas, const sim::SimState& state, int width, int height) {
    canvas.rectangle(0, 0, width, height);
    drawEarth(canvas, state);
}

}  // namespace scene
