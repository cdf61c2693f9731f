/*
 * Draws text from a small built-in table of letter shapes, enlarging each font pixel to a square.
 * drawText looks up each letter, hands its shape to drawGlyph and moves right by one fixed cell.
 */
#include "pixel_font.h"

#include <array>

namespace {

constexpr int glyphWidth = 5;
constexpr int glyphHeight = 7;
constexpr int letterGap = 1;

struct Glyph {
    char letter;
    std::array<std::string_view, glyphHeight> rows;
};

constexpr std::array<Glyph, 2> font{{
    {'Q', {".###.", "#...#", "#...#", "#...#", "#.#.#", "#..#.", ".##.#"}},
    {'B', {"####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."}},
}};

// The match is case-sensitive, and the caller must handle null.
const Glyph* findGlyph(char letter) {
    for (const Glyph& glyph : font) {
        if (glyph.letter == letter) return &glyph;
    }
    return nullptr;
}

void drawGlyph(QImage& picture, const Glyph& glyph, int left, int top, int scale, Rgb color) {
    for (int row = 0; row < glyphHeight; ++row) {
        for (int column = 0; column < glyphWidth; ++column) {
            if (glyph.rows[row][column] != '#') continue;
            for (int dy = 0; dy < scale; ++dy) {
                for (int dx = 0; dx < scale; ++dx) {
                    const int x = left + column * scale + dx, y = top + row * scale + dy;
                    // Squares that fall outside the picture are clipped. The picture must hold
                    // true colours, since an indexed one would take this value as an index.
                    if (picture.valid(x, y)) picture.setPixel(x, y, toQRgb(color));
                }
            }
        }
    }
}

}  // namespace

int textWidth(std::string_view text, int scale) {
    // No gap follows the last letter: two letters at scale 2 span 2 * 6 * 2 - 2 = 22 pixels. Empty
    // text is handled apart, as the formula would go negative.
    return text.empty() ? 0
                        : int(text.size()) * (glyphWidth + letterGap) * scale - letterGap * scale;
}

void drawText(QImage& picture, std::string_view text, int left, int top, int scale, Rgb color) {
    for (const char letter : text) {
        if (const Glyph* glyph = findGlyph(letter))
            drawGlyph(picture, *glyph, left, top, scale, color);
        // Advances even when no glyph was found.
        left += (glyphWidth + letterGap) * scale;
    }
}
