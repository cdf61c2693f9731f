// The keyboard extension's header names a field "explicit", a word C++ keeps for itself.
#define explicit xkb_explicit
#include <xcb/xkb.h>
#undef explicit

#include <QGuiApplication>
#include <cstdlib>

#include "key_repeat.h"

namespace platform {

void repeatWithPressesAlone() {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection) return;
    // Qt has taken up the keyboard extension on its connection already. Where the server
    // refuses, the pairs of release and press are still told apart by their time stamps.
    constexpr uint32_t kPressesAlone = XCB_XKB_PER_CLIENT_FLAG_DETECTABLE_AUTO_REPEAT;
    xcb_generic_error_t* error = nullptr;
    std::free(xcb_xkb_per_client_flags_reply(
        connection,
        xcb_xkb_per_client_flags(connection, XCB_XKB_ID_USE_CORE_KBD, kPressesAlone, kPressesAlone,
                                 0, 0, 0),
        &error));
    std::free(error);
}

}  // namespace platform
