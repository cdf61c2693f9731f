/*
 * Maps points measured from the Earth's centre to pixels, draws the sprites and the trace there,
 * and runs copies of the simulation ahead to find when the picture next changes. The look-ahead
 * uses the same rounding functions as the drawing, so its forecast and the drawn pixels agree.
 */
#include "ui/scene.h"

#include "platform/controls/picture.h"

namespace scene {

namespace {

// A square picture of the resources and half its side.
struct Sprite {
    const char* picture;
    int halfSize;
};

void drawSprite(platform::Canvas& canvas, const sim::SimState& state, const Sprite& sprite,
                sim::extended x, sim::extended y) {
    const QPoint corner = spriteCorner(state, x, y, sprite.halfSize);
    canvas.draw(corner.x(), corner.y(), platform::Picture::load(sprite.picture));
}

}  // namespace

QPoint skyPixel(const sim::SimState& state, sim::extended x, sim::extended y) {
    return {sim::roundHalfEven(state.cx + x), sim::roundHalfEven(state.cy + y)};
}

QPoint spriteCorner(const sim::SimState& state, sim::extended x, sim::extended y, int halfSize,
                    QPoint origin) {
    // Ties round to the even number: a sum of 10.5 gives 10, but an origin of 1 makes it 11.5,
    // which gives 12, where rounding first and adding 1 would give 11.
    return {sim::roundHalfEven(state.cx + x - halfSize + origin.x()),
            sim::roundHalfEven(state.cy + y - halfSize + origin.y())};
}

QRect moonTile(const sim::SimState& state, sim::extended x, sim::extended y) {
    return {spriteCorner(state, x, y, moonHalfSize), QSize(2 * moonHalfSize, 2 * moonHalfSize)};
}

int stepsUntilMoonTileMoves(const sim::SimState& state, int limit) {
    sim::SimState ahead = state;
    const QRect now = moonTile(state, state.moon.x, state.moon.y);
    // The step at limit is not tried, since the answer is limit whether it moves the tile or not;
    // a limit of 1 comes straight back.
    for (int steps = 1; steps < limit; ++steps) {
        sim::stepMoon(ahead);
        if (moonTile(ahead, ahead.moon.x, ahead.moon.y) != now) return steps;
    }
    return limit;
}

int stepsUntilTraceChanges(const sim::SimState& state, const QImage& sky, QRgb trace, int limit) {
    sim::SimState ahead = state;
    for (int steps = 1; steps < limit; ++steps) {
        sim::stepMoon(ahead);
        const sim::StepResult result = sim::stepSatellite(ahead);
        // A crash ends the flight, so it counts even on a pixel already traced.
        if (result.hitMoon || result.hitEarth) return steps;
        const QPoint pixel = skyPixel(ahead, ahead.sat.x, ahead.sat.y);
        // The bounds are tested first because QImage::pixel needs a point inside the image.
        if (sky.rect().contains(pixel) && sky.pixel(pixel) != trace) return steps;
    }
    return limit;
}

void drawEarth(platform::Canvas& canvas, const sim::SimState& state) {
    drawSprite(canvas, state, {"terre", earthHalfSize}, 0, 0);
}

void drawMoonSprite(platform::Canvas& canvas, const sim::SimState& state, sim::extended x,
                    sim::extended y) {
    drawSprite(canvas, state, {"vimo", moonHalfSize}, x, y);
}

void eraseMoonSprite(platform::Canvas& canvas, const sim::SimState& state, sim::extended x,
                     sim::extended y) {
    drawSprite(canvas, state, {"fond", moonHalfSize}, x, y);
}

void plotTrace(platform::Canvas& canvas, const sim::SimState& state, sim::extended x,
               sim::extended y, platform::Color color) {
    const QPoint pixel = skyPixel(state, x, y);
    canvas.setPixel(pixel.x(), pixel.y(), color);
}

void paintScene(platform::Canvas& canvas, const sim::SimState& state) {
    canvas.setBrushColor(platform::navy);
    canvas.rectangle(0, 0, 2 * state.cx, 2 * state.cy);
    drawEarth(canvas, state);
    // With y pointing down, the negative offset puts the Moon straight above the Earth.
    drawMoonSprite(canvas, state, 0, -sim::moonOrbitRadius);
}

void clearOrbits(platform::Canvas& canvas, const sim::SimState& state, int width, int height) {
    // No brush is set here, so the fill takes the one the canvas holds.
    canvas.rectangle(0, 0, width, height);
    drawEarth(canvas, state);
}

}  // namespace scene
