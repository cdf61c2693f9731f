#include <QTransform>

#include "palette.h"
#include "pictures.h"

namespace {

// The upward glyph, 30 × 20: a yellow triangle with a black outline on the silver ground
// that the buttons make transparent. Its margins leave every border pixel silver.
QImage upwardGlyph() {
    constexpr int width = 30, height = 20;
    constexpr double apexX = 15, apexY = 3, baseY = 16, halfBase = 11;
    auto inside = [&](int x, int y) {
        const double px = x + 0.5, py = y + 0.5;
        if (py < apexY || py > baseY) return false;
        const double halfWidth = halfBase * (py - apexY) / (baseY - apexY);
        return px >= apexX - halfWidth && px <= apexX + halfWidth;
    };
    QImage glyph = indexedPicture(width, height, silver);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (!inside(x, y)) continue;
            const bool edge =
                !inside(x - 1, y) || !inside(x + 1, y) || !inside(x, y - 1) || !inside(x, y + 1);
            glyph.setPixel(x, y, edge ? black : yellow);
        }
    }
    return glyph;
}

}  // namespace

QImage drawArrowGlyph(Direction direction) {
    const QImage up = upwardGlyph();
    // Turned a quarter clockwise the glyph points right; a mirror of that points left.
    const QImage right = up.transformed(QTransform().rotate(90));
    switch (direction) {
        case Direction::up:
            return up;
        case Direction::down:
            return up.mirrored(false, true);
        case Direction::left:
            return right.mirrored(true, false);
        case Direction::right:
            return right;
    }
    return up;
}
