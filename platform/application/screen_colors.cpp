/*
 * Checks the primary screen's depth first, then leaves the answer to visualShortfall().
 */
#include "screen_colors.h"

#include <QGuiApplication>
#include <QScreen>

#include "display_checks.h"

namespace platform {

std::string screenColorShortfall() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // A depth of 15 passes, 8 is reported; without a screen this check is skipped.
    if (screen && screen->depth() < kMinimumScreenDepth) {
        return "the screen shows only " + std::to_string(screen->depth()) +
               "-bit colour; the game needs at least " + std::to_string(kMinimumScreenDepth) +
               "-bit";
    }
    return visualShortfall();
}

}  // namespace platform
