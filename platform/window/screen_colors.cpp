#include "screen_colors.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QScreen>
#include <cstdlib>

namespace platform {

namespace {

// The pictures and the sky need thousands of colours at least; below that, Qt's painters do
// not even start.
constexpr int kMinimumDepth = 15;

bool hasTrueColorVisual(xcb_connection_t* connection) {
    // The screen that $DISPLAY names, as Qt chose it.
    char* host = nullptr;
    int display = 0;
    int screenNumber = 0;
    if (!xcb_parse_display(nullptr, &host, &display, &screenNumber)) screenNumber = 0;
    std::free(host);
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (; screens.rem > 0 && screenNumber > 0; --screenNumber) xcb_screen_next(&screens);
    if (screens.rem == 0) return false;
    for (auto depths = xcb_screen_allowed_depths_iterator(screens.data); depths.rem > 0;
         xcb_depth_next(&depths)) {
        if (depths.data->depth < kMinimumDepth) continue;
        for (auto visuals = xcb_depth_visuals_iterator(depths.data); visuals.rem > 0;
             xcb_visualtype_next(&visuals)) {
            if (visuals.data->_class == XCB_VISUAL_CLASS_TRUE_COLOR) return true;
        }
    }
    return false;
}

}  // namespace

std::string screenColorShortfall() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen && screen->depth() < kMinimumDepth) {
        return "the screen shows only " + std::to_string(screen->depth()) +
               "-bit colour; the game needs at least " + std::to_string(kMinimumDepth) + "-bit";
    }
    // Only the X platform draws through a visual; offscreen may still answer as X11.
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return {};
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 && x11->connection() && !hasTrueColorVisual(x11->connection()))
        return "the X screen offers no true-colour visual, which the game needs";
    return {};
}

}  // namespace platform
