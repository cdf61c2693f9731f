#pragma once

#include "platform/canvas.h"
#include "sim/simulation.h"

// What the sky shows, drawn straight onto the paint box's canvas. Points are in the
// simulation's frame; each function maps them onto the box.
namespace scene {

// Where a sprite's top-left corner lands on the box.
struct Corner {
    int left = 0;
    int top = 0;
    bool operator==(const Corner&) const = default;
};

Corner moonSpriteCorner(const sim::SimState& state, sim::extended x, sim::extended y);
void drawEarth(platform::Canvas& canvas, const sim::SimState& state);
void drawMoonSprite(platform::Canvas& canvas, const sim::SimState& state, sim::extended x,
                    sim::extended y);
void eraseMoonSprite(platform::Canvas& canvas, const sim::SimState& state, sim::extended x,
                     sim::extended y);
void plotTrace(platform::Canvas& canvas, const sim::SimState& state, sim::extended x,
               sim::extended y, platform::Color color);
// The sky, the Earth and a Moon at its start position, whatever the Moon's position now.
void paintScene(platform::Canvas& canvas, const sim::SimState& state);
// Wipes the traces and redraws the Earth; the next Moon tick brings the Moon back.
void clearOrbits(platform::Canvas& canvas, const sim::SimState& state, int width, int height);

}  // namespace scene
