#pragma once

#include <QImage>

#include "platform/controls/canvas.h"
#include "sim/simulation.h"

// What the sky shows, drawn straight onto the paint box's canvas. Points are in the
// simulation's frame; each function maps them onto the box.
namespace scene {

// Half the side of the bodies' square pictures.
inline constexpr int earthHalfSize = static_cast<int>(sim::earthRadius);
inline constexpr int moonHalfSize = static_cast<int>(sim::moonRadius);

// The sky pixel under a point of the simulation's frame.
QPoint skyPixel(const sim::SimState& state, sim::extended x, sim::extended y);
// Where a sprite of the given half size centred on (x, y) has its top-left corner, offset by
// `origin` (the sky's place in its window, for a control laid over the sky). The whole sum
// is rounded at once, never its parts.
QPoint spriteCorner(const sim::SimState& state, sim::extended x, sim::extended y, int halfSize,
                    QPoint origin = {});
// The square the Moon's picture covers with its centre at (x, y).
QRect moonTile(const sim::SimState& state, sim::extended x, sim::extended y);
// How many Moon steps from now the first one that moves its tile is; `limit` when none of
// that many does.
int stepsUntilMoonTileMoves(const sim::SimState& state, int limit);

// How many ticks of the flight from now the first one that changes a pixel of `sky` or ends
// the flight is, the Moon moving on with the satellite; `limit` when none of that many
// does. Until then each trace pixel lands outside the sky or on one that already shows
// `trace`.
int stepsUntilTraceChanges(const sim::SimState& state, const QImage& sky, QRgb trace, int limit);

// The pictures of the bodies, each centred on a point: the Earth on its centre, the Moon on
// any point, and the sky's own tile the Moon's size, which erases a Moon drawn there.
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
