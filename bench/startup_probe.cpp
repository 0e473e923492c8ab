// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up as a pupil sees it: from the moment the program is started until
// its first window is on the screen with something drawn in it, and the
// memory it holds at that moment. Runs the program and the floor in turns on
// the X server in DISPLAY, with the session bus of the environment. Each run
// has a fresh home folder, so that every run starts alike (no results log,
// no settings left by the run before); with --same-home each program keeps
// one home folder over all its runs, as a pupil's account does.
//
//   startup_probe [--same-home] [--row CONDITIONS] RUNS WORK_FOLDER PROGRAM FLOOR
//
// Prints three rows of the benchmark's table; with --row, one row of the
// table of start-up under other conditions, headed by the CONDITIONS text.
#include "Stats.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

struct Sample {
    double milliseconds = 0;
    double cpuMilliseconds = 0;
    double residentMiB = 0;
};

// A window may vanish between its notice and our request about it.
int IgnoreError(Display*, XErrorEvent*) { return 0; }

long ResidentKiB(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            long kib = 0;
            status >> kib;
            return kib;
        }
        status.ignore(1 << 16, '\n');
    }
    return 0;
}

// Processor time of all the process's threads so far, in nanoseconds: unlike
// the time on the wall clock, it hardly depends on what else the machine does.
double CpuNanoseconds(pid_t pid)
{
    const std::filesystem::path tasks = "/proc/" + std::to_string(pid) + "/task";
    std::error_code error;
    double total = 0;
    for (const auto& task : std::filesystem::directory_iterator(tasks, error)) {
        std::ifstream schedstat(task.path() / "schedstat");
        double onCpu = 0;
        if (schedstat >> onCpu)
            total += onCpu;
    }
    return total;
}

// True once the window shows more than one colour: the server's own
// background fill on mapping is one colour, a drawn window is not.
bool HasContent(Display* display, Window window)
{
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable)
        return false;
    XImage* image
        = XGetImage(display, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
    if (!image)
        return false;
    const unsigned long first = XGetPixel(image, 0, 0);
    bool varied = false;
    for (int y = 0; y < image->height && !varied; ++y)
        for (int x = 0; x < image->width && !varied; ++x)
            varied = XGetPixel(image, x, y) != first;
    XDestroyImage(image);
    return varied;
}

// Drops events left over from the run before.
void Drain(Display* display)
{
    XSync(display, False);
    while (XPending(display)) {
        XEvent event;
        XNextEvent(display, &event);
    }
}

bool RunOnce(Display* display, int damageEvent, const std::string& program, const std::string& home,
    Sample& sample)
{
    Drain(display);
    mkdir(home.c_str(), 0700);
    const Window root = DefaultRootWindow(display);
    std::set<Window> mapped;

    const Clock::time_point start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        setenv("HOME", home.c_str(), 1);
        if (chdir(home.c_str()) != 0)
            _exit(126);
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    if (pid < 0)
        return false;

    bool done = false;
    const Clock::time_point deadline = start + std::chrono::seconds(20);
    while (!done && Clock::now() < deadline) {
        if (!XPending(display)) {
            pollfd connection { ConnectionNumber(display), POLLIN, 0 };
            poll(&connection, 1, 50);
            if (waitpid(pid, nullptr, WNOHANG) == pid) {
                std::fprintf(stderr, "startup_probe: %s ended before its window was drawn\n",
                    program.c_str());
                return false;
            }
            if (!XPending(display))
                continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == CreateNotify && event.xcreatewindow.parent == root) {
            // Watched from its creation, so that no drawing slips by before
            // the watch is set up.
            XDamageCreate(display, event.xcreatewindow.window, XDamageReportNonEmpty);
        } else if (event.type == MapNotify && event.xmap.event == root) {
            mapped.insert(event.xmap.window);
            done = HasContent(display, event.xmap.window);
        } else if (event.type == damageEvent + XDamageNotify) {
            const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
            XDamageSubtract(display, damage.damage, None, None);
            done = mapped.count(damage.drawable) && HasContent(display, damage.drawable);
        }
    }
    const Clock::time_point end = Clock::now();
    const long kib = done ? ResidentKiB(pid) : 0;
    const double cpu = done ? CpuNanoseconds(pid) : 0;
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    if (!done) {
        std::fprintf(stderr, "startup_probe: no window of %s drawn in 20 s\n", program.c_str());
        return false;
    }
    sample.milliseconds = std::chrono::duration<double, std::milli>(end - start).count();
    sample.cpuMilliseconds = cpu / 1e6;
    sample.residentMiB = kib / 1024.0;
    return true;
}

struct Summary {
    double median, minimum, maximum;
};

Summary Summarise(const std::vector<Sample>& samples, double Sample::*field)
{
    std::vector<double> values;
    for (const Sample& sample : samples)
        values.push_back(sample.*field);
    return { bench::Median(values), *std::min_element(values.begin(), values.end()),
        *std::max_element(values.begin(), values.end()) };
}

std::string Cell(const Summary& summary, const char* format)
{
    return bench::Format(format, summary.median) + " (" + bench::Format(format, summary.minimum)
        + "–" + bench::Format(format, summary.maximum) + ")";
}

// The ratio of the medians, and the middle half of the ratios of the runs
// made in the same turn: how far the machine's moods move it.
std::string Ratio(const std::vector<Sample>& program, const std::vector<Sample>& floor,
    double Sample::*field, const char* emphasis)
{
    std::vector<double> programValues, floorValues, turns;
    for (std::size_t run = 0; run < program.size(); ++run) {
        programValues.push_back(program[run].*field);
        floorValues.push_back(floor[run].*field);
        turns.push_back(program[run].*field / floor[run].*field);
    }
    return emphasis
        + bench::Format("%.2f", bench::Median(programValues) / bench::Median(floorValues)) + "×"
        + emphasis + " floor (turns: " + bench::Format("%.2f", bench::Percentile(turns, 0.25)) + "–"
        + bench::Format("%.2f", bench::Percentile(turns, 0.75)) + ")";
}

} // namespace

int main(int argc, char* argv[])
{
    bool sameHome = false;
    const char* conditions = nullptr;
    int first = 1;
    for (; first < argc && argv[first][0] == '-'; ++first) {
        if (std::string(argv[first]) == "--same-home")
            sameHome = true;
        else if (std::string(argv[first]) == "--row" && first + 1 < argc)
            conditions = argv[++first];
        else
            break;
    }
    if (argc - first != 4) {
        std::fprintf(stderr,
            "usage: startup_probe [--same-home] [--row CONDITIONS] RUNS WORK_FOLDER PROGRAM "
            "FLOOR\n");
        return 2;
    }
    const int runs = std::max(1, std::atoi(argv[first]));
    const std::string work = argv[first + 1];
    const std::string programs[2] = { argv[first + 2], argv[first + 3] };

    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "startup_probe: no X display\n");
        return 1;
    }
    XSetErrorHandler(IgnoreError);
    int damageEvent = 0, damageError = 0;
    if (!XDamageQueryExtension(display, &damageEvent, &damageError)) {
        std::fprintf(stderr, "startup_probe: the X server lacks the Damage extension\n");
        return 1;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);

    std::vector<Sample> samples[2];
    // One warm-up run each, not counted: it fills the file cache.
    for (int run = -1; run < runs; ++run) {
        for (int which = 0; which < 2; ++which) {
            Sample sample;
            const std::string home = work + "/home-" + std::to_string(which)
                + (sameHome ? "" : "-" + std::to_string(run + 1));
            if (!RunOnce(display, damageEvent, programs[which], home, sample))
                return 1;
            if (run >= 0)
                samples[which].push_back(sample);
        }
    }
    XCloseDisplay(display);

    const Summary time[2] = { Summarise(samples[0], &Sample::milliseconds),
        Summarise(samples[1], &Sample::milliseconds) };
    const Summary cpu[2] = { Summarise(samples[0], &Sample::cpuMilliseconds),
        Summarise(samples[1], &Sample::cpuMilliseconds) };
    const Summary memory[2] = { Summarise(samples[0], &Sample::residentMiB),
        Summarise(samples[1], &Sample::residentMiB) };
    if (conditions) {
        std::printf("| %s | %s | %s | %s | %s | %s | %s |\n", conditions,
            Cell(time[0], "%.1f").c_str(), Cell(time[1], "%.1f").c_str(),
            Ratio(samples[0], samples[1], &Sample::milliseconds, "**").c_str(),
            Cell(cpu[0], "%.1f").c_str(), Cell(cpu[1], "%.1f").c_str(),
            Ratio(samples[0], samples[1], &Sample::cpuMilliseconds, "**").c_str());
        return 0;
    }
    const std::string runsText = std::to_string(runs) + " runs each, in turns";
    bench::PrintRow("Start-up to first window drawn, ms: median (min–max), " + runsText,
        Cell(time[0], "%.1f") + "; " + Ratio(samples[0], samples[1], &Sample::milliseconds, "**"),
        Cell(time[1], "%.1f"), "≤ 1.15× floor");
    bench::PrintRow("Processor time to that moment, ms, all threads: median (min–max)",
        Cell(cpu[0], "%.1f") + "; " + Ratio(samples[0], samples[1], &Sample::cpuMilliseconds, "**"),
        Cell(cpu[1], "%.1f"), "≤ 1.3× floor");
    bench::PrintRow("Resident memory at that moment, MiB: median (min–max)",
        Cell(memory[0], "%.1f") + "; " + Ratio(samples[0], samples[1], &Sample::residentMiB, "**"),
        Cell(memory[1], "%.1f"), "≤ 1.15× floor");
    return 0;
}
