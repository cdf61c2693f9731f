#include "palette.h"
#include "pictures.h"

namespace {

// The upward glyph, 30 × 20: a yellow triangle with a black outline on the silver ground
// that the buttons make transparent. Its margins leave every border pixel silver.
IndexedImage upwardGlyph() {
    constexpr int width = 30, height = 20;
    constexpr double apexX = 15, apexY = 3, baseY = 16, halfBase = 11;
    auto inside = [&](int x, int y) {
        const double px = x + 0.5, py = y + 0.5;
        if (py < apexY || py > baseY) return false;
        const double halfWidth = halfBase * (py - apexY) / (baseY - apexY);
        return px >= apexX - halfWidth && px <= apexX + halfWidth;
    };
    IndexedImage glyph(width, height, silver);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (!inside(x, y)) continue;
            const bool edge =
                !inside(x - 1, y) || !inside(x + 1, y) || !inside(x, y - 1) || !inside(x, y + 1);
            glyph.at(x, y) = edge ? black : yellow;
        }
    }
    return glyph;
}

}  // namespace

IndexedImage drawArrowGlyph(Direction direction) {
    const IndexedImage up = upwardGlyph();
    const int shortSide = up.height();
    const bool sideways = direction == Direction::left || direction == Direction::right;
    IndexedImage glyph(sideways ? up.height() : up.width(), sideways ? up.width() : up.height());
    for (int y = 0; y < glyph.height(); ++y) {
        for (int x = 0; x < glyph.width(); ++x) {
            switch (direction) {
                case Direction::up:
                    glyph.at(x, y) = up.at(x, y);
                    break;
                case Direction::down:
                    glyph.at(x, y) = up.at(x, shortSide - 1 - y);
                    break;
                case Direction::left:
                    glyph.at(x, y) = up.at(y, x);
                    break;
                case Direction::right:
                    glyph.at(x, y) = up.at(y, shortSide - 1 - x);
                    break;
            }
        }
    }
    return glyph;
}
