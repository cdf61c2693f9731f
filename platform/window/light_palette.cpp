#include "light_palette.h"

#include <QStyle>
#include <QStyleFactory>
#include <memory>

namespace platform {

QPalette lightPalette() {
    // Fusion's standard palette is its light one; the desktop's choice reaches only the
    // application's palette.
    static const QPalette light = [] {
        const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
        QPalette palette = fusion->standardPalette();
        palette.setColor(QPalette::Window, palette.color(QPalette::Button));
        // Every role pinned, so that a later change of the desktop's palette leaves the
        // window as it is.
        palette.setResolveMask(~QPalette::ResolveMask(0));
        return palette;
    }();
    return light;
}

}  // namespace platform
