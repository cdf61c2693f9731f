/*
 * Fills the picture row by row, calling colorAt sixteen times for each pixel and storing the mean.
 */
#include "render.h"

QImage supersample(int width, int height, const std::function<Color(double x, double y)>& colorAt) {
    constexpr int steps = 4;
    QImage picture = rgbPicture(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            Color sum;
            for (int j = 0; j < steps; ++j) {
                for (int i = 0; i < steps; ++i) {
                    // Adding 0.5 centres each sample in its quarter: pixel 0 is read at 0.125,
                    // 0.375, 0.625 and 0.875.
                    sum = sum + colorAt(x + (i + 0.5) / steps, y + (j + 0.5) / steps);
                }
            }
            picture.setPixel(x, y, toQRgb(toRgb(sum * (1.0 / (steps * steps)))));
        }
    }
    return picture;
}
