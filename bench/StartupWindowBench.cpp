// StartupWindowBench [runs]: start to main window shown, the program against a minimal Qt Widgets
// window (MinimalWindow), both from the folder of this tool, started in turn in each run. The time
// runs from the fork to the moment the window manager lists a window of the new process and that
// window is viewable. Each start gets a fresh home and XDG folders and no keyboard. Run it under a
// display with a window manager (Xvfb and openbox). Default: 10 runs.

#include "bench/Percentile.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include <signal.h>
#include <sys/select.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Monotonic clock in milliseconds, so a change of the wall clock during a run does not skew the
// intervals.
double monotonicMs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

// Reads the window manager's client list on the root window, asking for up to 4096 entries; an
// absent property or a failed read gives an empty list.
std::vector<Window> managedWindows(Display *display, Atom clientList)
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char *data = nullptr;
    std::vector<Window> windows;
    if (XGetWindowProperty(display, DefaultRootWindow(display), clientList, 0, 4096, False, XA_WINDOW, &type, &format,
                           &count, &after, &data)
            == Success
        && data) {
        // Xlib returns 32-bit format properties as an array of longs, the size of Window, so the
        // ids copy over directly.
        const auto *ids = reinterpret_cast<const Window *>(data);
        windows.assign(ids, ids + count);
        XFree(data);
    }
    return windows;
}

// The pid the client stored on its window, or -1 when the property is missing or holds other than
// one value.
long windowPid(Display *display, Window window, Atom pidAtom)
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char *data = nullptr;
    long pid = -1;
    if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after, &data)
            == Success
        && data) {
        if (count == 1)
            pid = long(*reinterpret_cast<const unsigned long *>(data));
        XFree(data);
    }
    return pid;
}

// True once a managed window carries the pid and is IsViewable, that is mapped with all its
// ancestors; a window listed but not yet mapped does not count.
bool viewableWindowOf(Display *display, pid_t pid, Atom clientList, Atom pidAtom)
{
    for (Window window : managedWindows(display, clientList)) {
        XWindowAttributes attributes{};
        if (windowPid(display, window, pidAtom) == pid && XGetWindowAttributes(display, window, &attributes)
            && attributes.map_state == IsViewable)
            return true;
    }
    return false;
}

// Milliseconds from the start of the program to its window shown; -1 after 30 s.
double timeToWindow(Display *display, const std::string &program, const std::string &home)
{
    const Atom clientList = XInternAtom(display, "_NET_CLIENT_LIST", False);
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
    // Property changes of the root, such as the client list, and maps of top-level windows make
    // the X connection readable, which ends the select below early.
    XSelectInput(display, DefaultRootWindow(display), PropertyChangeMask | SubstructureNotifyMask);
    // Throws away events queued before this start so they do not wake the loop of this run.
    XSync(display, True);
    // One shell command wipes the previous start's folder and recreates the six subfolders; the
    // runtime folder gets mode 700, as XDG_RUNTIME_DIR requires.
    std::string command = "rm -rf '" + home + "'";
    for (const char *sub : {"home", "data", "config", "runtime", "cache", "sim"})
        command += " && mkdir -p '" + home + "/" + sub + "'";
    command += " && chmod 700 '" + home + "/runtime'";
    if (std::system(command.c_str()) != 0)
        return -1;
    // The clock starts before fork, so the time includes process creation and exec.
    const double start = monotonicMs();
    const pid_t pid = fork();
    if (pid == 0) {
        setenv("HOME", (home + "/home").c_str(), 1);
        setenv("XDG_DATA_HOME", (home + "/data").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (home + "/config").c_str(), 1);
        setenv("XDG_RUNTIME_DIR", (home + "/runtime").c_str(), 1);
        setenv("XDG_CACHE_HOME", (home + "/cache").c_str(), 1);
        setenv("VORLAN_SIM_DIR", (home + "/sim").c_str(), 1);
        setenv("VORLAN_NO_CRASH_NOTICE", "1", 1);
        freopen("/dev/null", "w", stdout);
        freopen("/dev/null", "w", stderr);
        // The program gets no arguments; only when exec fails does control reach _exit(127), which
        // skips the parent's atexit handlers and stdio buffers.
        execl(program.c_str(), program.c_str(), static_cast<char *>(nullptr));
        _exit(127);
    }
    double shown = -1;
    const int fd = ConnectionNumber(display);
    // Polls for up to 30 s: drains pending events, checks the window list, then waits in select
    // until the connection is readable or 2 ms pass, so a missed event delays the check by at most
    // 2 ms.
    while (monotonicMs() - start < 30000) {
        // Every change of the window list or of a window's mapping is a moment to look again.
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
        }
        if (viewableWindowOf(display, pid, clientList, pidAtom)) {
            shown = monotonicMs() - start;
            break;
        }
        fd_set readable;
        FD_ZERO(&readable);
        FD_SET(fd, &readable);
        timeval wait{0, 2000};
        select(fd + 1, &readable, nullptr, nullptr, &wait);
    }
    // The child is stopped and reaped whether or not a window appeared, so the next start runs
    // alone.
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    return shown;
}

} // namespace

int main(int argc, char **argv)
{
    // A count below 1, or text atoi reads as 0, becomes 1.
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 10;
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "StartupWindowBench: no display\n");
        return 2;
    }
    // Keeps argv[0] up to and including its last slash, so "build/bench/StartupWindowBench" gives
    // "build/bench/"; with no slash npos + 1 wraps to 0 and the prefix is empty.
    std::string folder(argv[0]);
    folder = folder.substr(0, folder.find_last_of('/') + 1);
    // The pid in the name keeps folders of concurrent bench processes apart.
    const std::string home = "/tmp/startup-window-bench-" + std::to_string(getpid());
    struct Program
    {
        const char *label;
        std::string path;
        std::vector<double> times;
    };
    Program programs[] = {{"program", folder + "OsterlinConfig", {}},
                          {"minimal Qt window", folder + "MinimalWindow", {}}};
    // The two programs alternate within each run, so a slow drift of the machine affects both
    // alike.
    for (int run = 0; run < runs; ++run) {
        for (Program &program : programs) {
            const double ms = timeToWindow(display, program.path, home);
            // One start without a window ends the whole bench with status 1.
            if (ms < 0) {
                std::fprintf(stderr, "%s: no window within 30 s\n", program.label);
                return 1;
            }
            program.times.push_back(ms);
            std::printf("run %2d %-18s %7.1f ms\n", run + 1, program.label, ms);
            std::fflush(stdout);
            usleep(300000);
        }
    }
    std::system(("rm -rf '" + home + "'").c_str());
    // Prints what percentile gives at 0.5, 0 and 1 as the median and the range.
    for (const Program &program : programs)
        std::printf("%-18s start to window shown: median %7.1f ms (range %.1f .. %.1f)\n", program.label,
                    percentile(program.times, 0.5), percentile(program.times, 0), percentile(program.times, 1));
    // Above 1 means the program's median is slower than the minimal window's; 1.50 means half as
    // long again.
    std::printf("ratio of the medians: %.2f\n",
                percentile(programs[0].times, 0.5) / percentile(programs[1].times, 0.5));
    XCloseDisplay(display);
    return 0;
}
