// Start-up time as a player sees it: from starting a program to the moment the X server maps
// its window (MapNotify), and to the moment that window first shows the navy sky. Both the
// game and the baseline paint navy at (100, 100) of their window, and nothing else there is
// navy before they have drawn.
//
//   first_frame <program> [arguments...]
//
// Prints the two figures in milliseconds on standard output, mapped then first frame, and
// ends the program.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <thread>

#include "platform/controls/standard_colors.h"

namespace {

constexpr std::int16_t kProbeX = 100;
constexpr std::int16_t kProbeY = 100;
constexpr std::uint32_t kNavy = platform::standard::rgb[platform::standard::navy];
constexpr auto kPollEvery = std::chrono::microseconds(500);
constexpr auto kGiveUpAfter = std::chrono::seconds(20);

template <class T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

template <class T>
Reply<T> owned(T* reply) {
    return Reply<T>(reply, &std::free);
}

bool showsNavyAtProbe(xcb_connection_t* x, xcb_window_t window) {
    const auto attributes =
        owned(xcb_get_window_attributes_reply(x, xcb_get_window_attributes(x, window), nullptr));
    if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE) return false;
    const auto geometry = owned(xcb_get_geometry_reply(x, xcb_get_geometry(x, window), nullptr));
    if (!geometry || geometry->width <= kProbeX || geometry->height <= kProbeY) return false;
    const auto image = owned(xcb_get_image_reply(
        x, xcb_get_image(x, XCB_IMAGE_FORMAT_Z_PIXMAP, window, kProbeX, kProbeY, 1, 1, ~0u),
        nullptr));
    if (!image || xcb_get_image_data_length(image.get()) < 4) return false;
    std::uint32_t pixel = 0;
    const std::uint8_t* data = xcb_get_image_data(image.get());
    for (int byte = 3; byte >= 0; --byte) pixel = pixel << 8 | data[byte];
    return (pixel & 0xffffff) == kNavy;
}

// Without a window manager the programs' windows are the root's own children.
bool anyWindowShowsNavy(xcb_connection_t* x, xcb_window_t root) {
    const auto tree = owned(xcb_query_tree_reply(x, xcb_query_tree(x, root), nullptr));
    if (!tree) return false;
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i)
        if (showsNavyAtProbe(x, children[i])) return true;
    return false;
}

// Without a window manager the first window mapped on the root after the start is the
// program's own.
bool mappedWindowSeen(xcb_connection_t* x) {
    bool seen = false;
    while (const auto event = owned(xcb_poll_for_event(x)))
        if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) seen = true;
    return seen;
}

int endChild(pid_t child, int status) {
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    return status;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <program> [arguments...]\n", argv[0]);
        return 2;
    }
    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x)) {
        std::fprintf(stderr, "%s: cannot open the display\n", argv[0]);
        return 2;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    if (anyWindowShowsNavy(x, root)) {
        std::fprintf(stderr, "%s: a navy window is already on the display\n", argv[0]);
        return 2;
    }

    const std::uint32_t watchMaps[] = {XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY};
    xcb_change_window_attributes(x, root, XCB_CW_EVENT_MASK, watchMaps);
    xcb_flush(x);

    using Ms = std::chrono::duration<double, std::milli>;
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[1], argv + 1);
        std::_Exit(127);
    }
    std::optional<Ms> mapped;
    while (std::chrono::steady_clock::now() - start < kGiveUpAfter) {
        if (!mapped && mappedWindowSeen(x)) mapped = std::chrono::steady_clock::now() - start;
        if (anyWindowShowsNavy(x, root)) {
            const Ms elapsed = std::chrono::steady_clock::now() - start;
            if (!mapped && mappedWindowSeen(x)) mapped = elapsed;
            std::printf("%.1f %.1f\n", mapped ? mapped->count() : elapsed.count(), elapsed.count());
            return endChild(child, 0);
        }
        if (waitpid(child, nullptr, WNOHANG) == child) {
            std::fprintf(stderr, "%s: %s ended before showing its window\n", argv[0], argv[1]);
            return 1;
        }
        std::this_thread::sleep_for(kPollEvery);
    }
    std::fprintf(stderr, "%s: no navy window after %lld s\n", argv[0],
                 static_cast<long long>(kGiveUpAfter.count()));
    return endChild(child, 1);
}
