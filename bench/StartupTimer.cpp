// Times a program's start under X: from its exec to the first top-level
// window it maps, and its peak memory once that window has settled. Prints
// one line: milliseconds, peak resident KiB, and 1 when the CUPS print
// plug-in is mapped into the program by then (else 0). The program is then
// ended.
//
//   startup-timer [--settle MS] PROGRAM [ARGUMENT...]
//
// Works with or without a window manager; without one, nothing but the
// program itself is timed.

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto MapTimeout = std::chrono::seconds(30);
constexpr int ConnectTries = 50;
constexpr auto ConnectPause = std::chrono::milliseconds(20);
const char* const CupsPlugin = "libcupsprintersupport.so";

struct TFree {
    void operator()(void* reply) const { std::free(reply); }
};
template <class Reply>
using TReply = std::unique_ptr<Reply, TFree>;

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
    const TReply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name),
        nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The process that says it made `window`, or 0.
pid_t WindowPid(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t pidAtom) {
    const TReply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, pidAtom, XCB_ATOM_CARDINAL, 0, 1),
        nullptr));
    if (!reply || xcb_get_property_value_length(reply.get()) < 4) return 0;
    return static_cast<pid_t>(*static_cast<const uint32_t*>(xcb_get_property_value(reply.get())));
}

// A value of /proc/PID/status in KiB ("VmHWM"), or -1.
long StatusKiB(pid_t pid, const std::string& key) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.compare(0, key.size() + 1, key + ":") == 0)
            return std::strtol(line.c_str() + key.size() + 1, nullptr, 10);
    }
    return -1;
}

bool Maps(pid_t pid, const char* library) {
    std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
    std::string line;
    while (std::getline(maps, line)) {
        if (line.find(library) != std::string::npos) return true;
    }
    return false;
}

// Asks for the map of `window` itself, whoever its parent becomes (a window
// manager takes it into a frame before mapping it). True when it is mapped
// already.
bool WatchWindow(xcb_connection_t* connection, xcb_window_t window) {
    const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, window, XCB_CW_EVENT_MASK, &mask);
    const TReply<xcb_get_window_attributes_reply_t> attributes(xcb_get_window_attributes_reply(
        connection, xcb_get_window_attributes(connection, window), nullptr));
    return attributes && attributes->map_state != XCB_MAP_STATE_UNMAPPED;
}

// Waits for the first top-level window that `pid` maps. False when the
// program ends or the wait times out first.
bool WaitForMap(xcb_connection_t* connection, xcb_window_t root, pid_t pid, xcb_atom_t pidAtom) {
    const Clock::time_point deadline = Clock::now() + MapTimeout;
    pollfd watched{xcb_get_file_descriptor(connection), POLLIN, 0};
    while (Clock::now() < deadline) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
            const TReply<xcb_generic_event_t> owned(event);
            xcb_window_t shown = XCB_WINDOW_NONE;
            const int type = event->response_type & 0x7f;
            if (type == XCB_CREATE_NOTIFY) {
                const auto* created = reinterpret_cast<const xcb_create_notify_event_t*>(event);
                if (created->parent == root && !created->override_redirect &&
                    WatchWindow(connection, created->window))
                    shown = created->window;
            } else if (type == XCB_MAP_NOTIFY) {
                const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(event);
                if (!map->override_redirect) shown = map->window;
            }
            if (shown != XCB_WINDOW_NONE && WindowPid(connection, shown, pidAtom) == pid)
                return true;
        }
        if (xcb_connection_has_error(connection)) return false;
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) return false;
        if (poll(&watched, 1, 50) < 0 && errno != EINTR) return false;
    }
    return false;
}

// The display's connection. A server busy with the starts before it may
// refuse a connection now and then, so a refusal is tried again for a while.
xcb_connection_t* ConnectToDisplay(int& screenNumber) {
    xcb_connection_t* connection = xcb_connect(nullptr, &screenNumber);
    for (int tries = 1; xcb_connection_has_error(connection) && tries < ConnectTries; ++tries) {
        xcb_disconnect(connection);
        std::this_thread::sleep_for(ConnectPause);
        connection = xcb_connect(nullptr, &screenNumber);
    }
    return connection;
}

}  // namespace

int main(int argc, char** argv) {
    int first = 1;
    long settleMs = 300;
    if (argc > 2 && std::strcmp(argv[1], "--settle") == 0) {
        settleMs = std::strtol(argv[2], nullptr, 10);
        first = 3;
    }
    if (first >= argc) {
        std::fprintf(stderr, "usage: startup-timer [--settle MS] PROGRAM [ARGUMENT...]\n");
        return 2;
    }

    int screenNumber = 0;
    xcb_connection_t* connection = ConnectToDisplay(screenNumber);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "startup-timer: cannot open the X display\n");
        return 1;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int s = 0; s < screenNumber; ++s) xcb_screen_next(&screens);
    const xcb_window_t root = screens.data->root;
    const xcb_atom_t pidAtom = Atom(connection, "_NET_WM_PID");
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
    // A round trip, so that the server watches the root before the start.
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));

    const Clock::time_point start = Clock::now();
    const pid_t pid = fork();
    if (pid < 0) {
        std::perror("startup-timer: fork");
        return 1;
    }
    if (pid == 0) {
        // The program's own output would only mix with the figures.
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
        execv(argv[first], argv + first);
        _exit(127);
    }

    const bool mapped = WaitForMap(connection, root, pid, pidAtom);
    const double milliseconds =
        std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    if (mapped) std::this_thread::sleep_for(std::chrono::milliseconds(settleMs));
    const long peakKiB = StatusKiB(pid, "VmHWM");
    const bool cups = Maps(pid, CupsPlugin);
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    xcb_disconnect(connection);
    if (!mapped) {
        std::fprintf(stderr, "startup-timer: %s mapped no window\n", argv[first]);
        return 1;
    }
    std::printf("%.2f %ld %d\n", milliseconds, peakKiB, cups ? 1 : 0);
    return 0;
}
