// Starts a program and measures the time until its window is on screen: mapped by the
// window manager into the frame it drew, and viewable. Prints the milliseconds and the
// program's peak resident memory in kB (from wait4), then ends the program.
//   time_to_window PROGRAM [ARG ...]
//
// It watches the root window for the first new top-level window to be mapped after the
// launch (with a reparenting window manager that is the frame, mapped once the client is
// managed), then checks that the window is viewable.

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdlib>
#include <iostream>

namespace {

bool IsViewable(xcb_connection_t* connection, xcb_window_t window) {
    auto* attributes = xcb_get_window_attributes_reply(
        connection, xcb_get_window_attributes(connection, window), nullptr);
    const bool viewable = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE &&
                          !attributes->override_redirect;
    std::free(attributes);
    return viewable;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::cerr << "usage: time_to_window PROGRAM [ARG ...]\n";
        return 2;
    }
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::cerr << "time_to_window: no X display\n";
        return 2;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection);

    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[1], argv + 1);
        _exit(127);
    }

    double milliseconds = -1;
    while (xcb_generic_event_t* event = xcb_wait_for_event(connection)) {
        const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY;
        const xcb_window_t window =
            mapped ? reinterpret_cast<xcb_map_notify_event_t*>(event)->window : 0;
        std::free(event);
        if (mapped && IsViewable(connection, window)) {
            milliseconds =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                    .count();
            break;
        }
    }

    kill(child, SIGTERM);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    xcb_disconnect(connection);
    if (milliseconds < 0) {
        std::cerr << "time_to_window: no window appeared\n";
        return 1;
    }
    std::cout << milliseconds << ' ' << usage.ru_maxrss << '\n';
    return 0;
}
