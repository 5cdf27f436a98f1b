// Starts a program under X and measures it from outside, so that the program needs no hook:
// the time from exec to the mapping of its top-level window with the given title, then its CPU
// time over an idle spell and its peak resident memory.
//   map_timer TITLE IDLE_SECONDS PROGRAM [ARGS...]
// Prints one line: "mapped_ms=… map_cpu_ms=… cpu_ticks=… cpu_ms=… idle_s=… peak_rss_kb=… cpu_us_by_second=…".
#include <xcb/xcb.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kMapTimeoutSeconds = 30;

xcb_atom_t atom(xcb_connection_t* x, const char* name)
{
    auto* reply = xcb_intern_atom_reply(x, xcb_intern_atom(x, 0, std::strlen(name), name), nullptr);
    const xcb_atom_t result = reply ? reply->atom : XCB_ATOM_NONE;
    std::free(reply);
    return result;
}

std::string textProperty(xcb_connection_t* x, xcb_window_t window, xcb_atom_t property)
{
    auto* reply =
        xcb_get_property_reply(x, xcb_get_property(x, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 256), nullptr);
    std::string text;
    if (reply)
        text.assign(static_cast<const char*>(xcb_get_property_value(reply)), xcb_get_property_value_length(reply));
    std::free(reply);
    return text;
}

// utime + stime of the whole process, in clock ticks (fields 14 and 15 of /proc/PID/stat).
long cpuTicks(pid_t pid)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));  // the name may hold spaces
    std::string field;
    long utime = 0, stime = 0;
    for (int i = 3; fields >> field; ++i) {
        if (i == 14)
            utime = std::stol(field);
        if (i == 15) {
            stime = std::stol(field);
            break;
        }
    }
    return utime + stime;
}

// Time on the CPU of every thread, in nanoseconds (the first field of each schedstat): the
// ticks above are 10 ms coarse, too coarse for an idle program.
long long cpuNanoseconds(pid_t pid)
{
    long long total = 0;
    for (const auto& task : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task")) {
        std::ifstream in(task.path() / "schedstat");
        long long ns = 0;
        if (in >> ns)
            total += ns;
    }
    return total;
}

long peakRssKb(pid_t pid)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(in, line);)
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stol(line.substr(6));
    return -1;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: map_timer TITLE IDLE_SECONDS PROGRAM [ARGS...]\n");
        return 2;
    }
    const std::string title = argv[1];
    const int idleSeconds = std::atoi(argv[2]);

    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x)) {
        std::fprintf(stderr, "map_timer: no X display\n");
        return 2;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, root, XCB_CW_EVENT_MASK, &mask);
    const xcb_atom_t netWmName = atom(x, "_NET_WM_NAME");
    xcb_flush(x);

    const auto started = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[3], argv + 3);
        std::perror("map_timer: exec");
        _exit(127);
    }

    // Without a window manager a top-level window is a child of the root, and its mapping
    // reaches us as a MapNotify there.
    double mappedMs = -1;
    long long cpuToMapNs = 0;  // what start-up cost in CPU, less swayed by a busy machine
    const auto giveUp = started + std::chrono::seconds(kMapTimeoutSeconds);
    while (mappedMs < 0 && Clock::now() < giveUp) {
        xcb_generic_event_t* event = xcb_poll_for_event(x);
        if (!event) {
            if (xcb_connection_has_error(x))
                break;
            pollfd fd{xcb_get_file_descriptor(x), POLLIN, 0};
            poll(&fd, 1, 100);
            continue;
        }
        if ((event->response_type & 0x7F) == XCB_MAP_NOTIFY) {
            const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
            if (textProperty(x, map->window, netWmName) == title ||
                textProperty(x, map->window, XCB_ATOM_WM_NAME) == title) {
                mappedMs = std::chrono::duration<double, std::milli>(Clock::now() - started).count();
                cpuToMapNs = cpuNanoseconds(child);
            }
        }
        std::free(event);
    }
    if (mappedMs < 0) {
        std::fprintf(stderr, "map_timer: the window \"%s\" never appeared\n", title.c_str());
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        return 1;
    }

    // Let start-up finish its last paints before the idle spell is measured.
    std::this_thread::sleep_for(std::chrono::seconds(1));
    const auto idleFrom = Clock::now();
    const long ticksBefore = cpuTicks(child);
    const long long nsBefore = cpuNanoseconds(child);
    std::string bySecond;  // CPU used since the start of the spell, after each second of it
    for (int s = 1; s <= idleSeconds; ++s) {
        std::this_thread::sleep_until(idleFrom + std::chrono::seconds(s));
        bySecond += (s > 1 ? "," : "") + std::to_string((cpuNanoseconds(child) - nsBefore) / 1000);
    }
    const long ticks = cpuTicks(child) - ticksBefore;
    const long long ns = cpuNanoseconds(child) - nsBefore;
    const long rss = peakRssKb(child);

    kill(child, SIGTERM);
    int status = 0;
    waitpid(child, &status, 0);
    xcb_disconnect(x);

    std::printf(
        "mapped_ms=%.1f map_cpu_ms=%.1f cpu_ticks=%ld cpu_ms=%.3f idle_s=%d peak_rss_kb=%ld cpu_us_by_second=%s\n",
        mappedMs, cpuToMapNs / 1e6, ticks, ns / 1e6, idleSeconds, rss, bySecond.c_str());
    return 0;
}
