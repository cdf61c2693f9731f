#include <xcb/xcb.h>

#include <QGuiApplication>
#include <cstdlib>

#include "display_checks.h"
#include "screen_colors.h"

namespace platform {

namespace {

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
        if (depths.data->depth < kMinimumScreenDepth) continue;
        for (auto visuals = xcb_depth_visuals_iterator(depths.data); visuals.rem > 0;
             xcb_visualtype_next(&visuals)) {
            if (visuals.data->_class == XCB_VISUAL_CLASS_TRUE_COLOR) return true;
        }
    }
    return false;
}

}  // namespace

// The default platform on this desktop is xcb, which needs an X or Wayland session; an
// explicit choice such as offscreen needs none.
bool desktopSessionMissing() {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    const bool needsSession = platform.isEmpty() || platform == "xcb";
    return needsSession && qEnvironmentVariableIsEmpty("DISPLAY") &&
           qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

std::string visualShortfall() {
    // Only the X platform draws through a visual; offscreen may still answer as X11.
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return {};
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 && x11->connection() && !hasTrueColorVisual(x11->connection()))
        return "the X screen offers no true-colour visual, which the game needs";
    return {};
}

}  // namespace platform
