// Starts a program on the X display and reports when its top-level window was mapped, taken
// from the server's MapNotify event (no polling of the window), and its peak resident memory.
//
//   velmuran_startup_probe [--settle-ms N] program [args...]
//
// Prints one line: "map_ms=<ms from fork to the first MapNotify> cpu_ms=<CPU time of the main
// thread by then> vmhwm_kb=<VmHWM>", VmHWM read N ms (default 500) after the map so the first
// paint is in it; then ends the program.
#include <xcb/xcb.h>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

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

struct FreeDeleter {
    // xcb hands out malloc'd replies.
    void operator()(void* p) const { std::free(p); } // NOLINT(cppcoreguidelines-no-malloc)
};
template <typename T>
using XcbPtr = std::unique_ptr<T, FreeDeleter>;

[[noreturn]] void die(const char* what)
{
    std::fprintf(stderr, "velmuran_startup_probe: %s\n", what);
    std::exit(2);
}

xcb_atom_t internAtom(xcb_connection_t* c, const char* name)
{
    const XcbPtr<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

// The _NET_WM_PID a window carries, or 0.
pid_t windowPid(xcb_connection_t* c, xcb_window_t window, xcb_atom_t netWmPid)
{
    const XcbPtr<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, netWmPid, XCB_ATOM_CARDINAL, 0, 1), nullptr));
    if (!reply || xcb_get_property_value_length(reply.get()) < 4)
        return 0;
    std::uint32_t pid = 0;
    std::memcpy(&pid, xcb_get_property_value(reply.get()), sizeof pid);
    return static_cast<pid_t>(pid);
}

// CPU time the program's main thread has run so far, in ms (first field of schedstat, in ns).
double mainThreadCpuMs(pid_t pid)
{
    std::ifstream schedstat("/proc/" + std::to_string(pid) + "/schedstat");
    double ns = -1e6;
    schedstat >> ns;
    return ns / 1e6;
}

long vmHwmKb(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    }
    return -1;
}

} // namespace

int main(int argc, char* argv[])
{
    int first = 1;
    long settleMs = 500;
    if (argc > 2 && std::strcmp(argv[1], "--settle-ms") == 0) {
        settleMs = std::strtol(argv[2], nullptr, 10);
        first = 3;
    }
    if (first >= argc)
        die("usage: velmuran_startup_probe [--settle-ms N] program [args...]");

    int screenNumber = 0;
    xcb_connection_t* c = xcb_connect(nullptr, &screenNumber);
    if (const int error = xcb_connection_has_error(c)) {
        std::fprintf(stderr, "velmuran_startup_probe: cannot open the X display %s (xcb error %d)\n",
                     std::getenv("DISPLAY"), error);
        return 2;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (int i = 0; i < screenNumber; ++i)
        xcb_screen_next(&screens);
    const xcb_window_t root = screens.data->root;
    const xcb_atom_t netWmPid = internAtom(c, "_NET_WM_PID");

    // Top-level windows are children of the root: their maps are reported to its substructure.
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &mask);
    // A round trip, so the selection is in force before the program starts.
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr)); // NOLINT(cppcoreguidelines-no-malloc)

    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child < 0)
        die("fork failed");
    if (child == 0) {
        execvp(argv[first], argv + first);
        _exit(127);
    }

    const auto deadline = start + std::chrono::seconds(60);
    double mapMs = -1;
    double cpuMs = -1;
    pollfd fd{xcb_get_file_descriptor(c), POLLIN, 0};
    while (mapMs < 0) {
        while (const XcbPtr<xcb_generic_event_t> event{xcb_poll_for_event(c)}) {
            if ((event->response_type & 0x7FU) != XCB_MAP_NOTIFY)
                continue;
            const Clock::time_point mapped = Clock::now();
            const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(event.get());
            if (map->override_redirect != 0 || windowPid(c, map->window, netWmPid) != child)
                continue;
            mapMs = std::chrono::duration<double, std::milli>(mapped - start).count();
            cpuMs = mainThreadCpuMs(child);
            break;
        }
        if (mapMs >= 0)
            break;
        if (xcb_connection_has_error(c))
            die("lost the X display");
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == child)
            die("the program ended before it mapped a window");
        if (Clock::now() > deadline) {
            kill(child, SIGKILL);
            die("no window was mapped within 60 s");
        }
        // Sleep until the server sends something; wake now and then to notice a program that died.
        poll(&fd, 1, 200);
    }

    std::this_thread::sleep_for(std::chrono::milliseconds(settleMs));
    const long hwm = vmHwmKb(child);
    kill(child, SIGTERM);
    int status = 0;
    waitpid(child, &status, 0);
    xcb_disconnect(c);
    std::printf("map_ms=%.3f cpu_ms=%.3f vmhwm_kb=%ld\n", mapMs, cpuMs, hwm);
    return 0;
}
