// Measures every screen change of the program on a real X server: from the
// click's press to the first frame of the new screen on the display.
//
// It starts the program in a fresh folder, clicks through every screen with
// real pointer events (XTEST) and watches the screen's contents change
// (DAMAGE on the root window, which reports every drawing on the display). A
// frame counts as the new screen's when sample points spread over where that
// screen stands show its own pixels, as taken from a first, slow journey:
// the first damage after the press whose points match ends the measurement.
// A thread of its own, on a connection of its own, reads the damage reports
// and notes when each arrived, so that the probe's own reading of pixels
// never delays the moment a frame is seen. No Qt here, so nothing of the
// program's own toolkit is in the way.
//
// With PROBE_TRACE=1 it also writes, for every change, each event it saw
// after the press (damage, and windows mapped, unmapped or reparented on the
// display) with its time, to tell the window manager's share from the
// program's.
//
// usage: screen_change_probe <program> <runs> [idle ms before the first click]
// Prints one line per measured change: run, from, to, button, visit, µs.
#include "Journey.h"

#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

using bench::journey;
using bench::Screen;
using bench::screenNamed;
using bench::Step;

using Clock = std::chrono::steady_clock;

struct Rect
{
    int x;
    int y;
    int width;
    int height;

    bool intersects(int ox, int oy, int ow, int oh) const
    {
        return ox < x + width && x < ox + ow && oy < y + height && y < oy + oh;
    }
};

constexpr int kGrid = 8; // sample points per side
constexpr int kSamples = kGrid * kGrid;
using Signature = std::array<uint32_t, kSamples>;

// A connection to the display, or the end of the probe.
xcb_connection_t *connectToDisplay()
{
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "cannot open the display\n");
        std::exit(2);
    }
    return connection;
}

// Something the display reported, and when it reached the probe.
struct Report
{
    Clock::time_point when;
    enum Kind
    {
        Damage,
        Map,
        Unmap,
        Reparent,
        Configure
    } kind;
    Rect area;
    uint32_t window;
};

// Reads the display's reports on a connection and a thread of its own.
class Watcher
{
public:
    Watcher()
    {
        m_connection = connectToDisplay();
        const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
        const xcb_query_extension_reply_t *damage =
            xcb_get_extension_data(m_connection, &xcb_damage_id);
        if (!damage || !damage->present) {
            std::fprintf(stderr, "the X server has no DAMAGE extension\n");
            std::exit(2);
        }
        m_damageEvent = damage->first_event + XCB_DAMAGE_NOTIFY;
        free(xcb_damage_query_version_reply(m_connection,
                                            xcb_damage_query_version(m_connection, 1, 1), nullptr));
        xcb_damage_damage_t watch = xcb_generate_id(m_connection);
        xcb_damage_create(m_connection, watch, screen->root,
                          XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_connection, screen->root, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(m_connection);
        m_thread = std::thread([this] { read(); });
    }

    ~Watcher()
    {
        // Ends the reading thread: a shut-down connection wakes its wait.
        shutdown(xcb_get_file_descriptor(m_connection), SHUT_RDWR);
        m_thread.join();
        xcb_disconnect(m_connection);
    }

    // The next report before `deadline`, or false.
    bool next(Clock::time_point deadline, Report *report)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        if (!m_arrived.wait_until(lock, deadline, [this] { return !m_reports.empty() || m_lost; }))
            return false;
        if (m_reports.empty()) {
            std::fprintf(stderr, "lost the display\n");
            std::exit(2);
        }
        *report = m_reports.front();
        m_reports.pop_front();
        return true;
    }

private:
    void read()
    {
        while (xcb_generic_event_t *event = xcb_wait_for_event(m_connection)) {
            Report report{Clock::now(), Report::Damage, {}, 0};
            const uint8_t type = event->response_type & 0x7f;
            bool wanted = true;
            if (type == m_damageEvent) {
                const auto *notify = reinterpret_cast<xcb_damage_notify_event_t *>(event);
                report.area = {notify->area.x, notify->area.y, notify->area.width,
                               notify->area.height};
            } else if (type == XCB_MAP_NOTIFY) {
                report.kind = Report::Map;
                report.window = reinterpret_cast<xcb_map_notify_event_t *>(event)->window;
            } else if (type == XCB_UNMAP_NOTIFY) {
                report.kind = Report::Unmap;
                report.window = reinterpret_cast<xcb_unmap_notify_event_t *>(event)->window;
            } else if (type == XCB_REPARENT_NOTIFY) {
                report.kind = Report::Reparent;
                report.window = reinterpret_cast<xcb_reparent_notify_event_t *>(event)->window;
            } else if (type == XCB_CONFIGURE_NOTIFY) {
                const auto *configure = reinterpret_cast<xcb_configure_notify_event_t *>(event);
                report.kind = Report::Configure;
                report.window = configure->window;
                report.area = {configure->x, configure->y, configure->width, configure->height};
            } else {
                wanted = false;
            }
            free(event);
            if (wanted) {
                std::lock_guard<std::mutex> lock(m_mutex);
                m_reports.push_back(report);
                m_arrived.notify_one();
            }
        }
        std::lock_guard<std::mutex> lock(m_mutex);
        m_lost = true;
        m_arrived.notify_one();
    }

    xcb_connection_t *m_connection;
    uint8_t m_damageEvent = 0;
    std::thread m_thread;
    std::mutex m_mutex;
    std::condition_variable m_arrived;
    std::deque<Report> m_reports;
    bool m_lost = false;
};

class Probe
{
public:
    Probe() : m_trace(std::getenv("PROBE_TRACE") != nullptr)
    {
        m_connection = connectToDisplay();
        m_screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
        m_root = m_screen->root;
    }

    ~Probe() { xcb_disconnect(m_connection); }

    // Where the program centres a screen of this size on the display.
    Rect placeOf(const Screen &s) const
    {
        // The centre of the available area, rounded as the toolkit does.
        const int cx = (m_screen->width_in_pixels - 1) / 2;
        const int cy = (m_screen->height_in_pixels - 1) / 2;
        return {cx - (s.width - 1) / 2, cy - (s.height - 1) / 2, s.width, s.height};
    }

    void move(int x, int y)
    {
        xcb_test_fake_input(m_connection, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, m_root, x, y, 0);
        xcb_flush(m_connection);
        m_clicked = false;
    }

    // Press and release of the left button where the pointer is. Returns the
    // moment just before the press was sent.
    Clock::time_point click()
    {
        const Clock::time_point pressed = Clock::now();
        xcb_test_fake_input(m_connection, XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_test_fake_input(m_connection, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0,
                            0);
        xcb_flush(m_connection);
        m_clicked = true;
        m_pressed = pressed;
        return pressed;
    }

    // Waits until nothing has been drawn for `quietMs`, at most `limitMs`.
    bool settle(int quietMs, int limitMs)
    {
        const Clock::time_point end = Clock::now() + std::chrono::milliseconds(limitMs);
        for (;;) {
            if (!nextDamage(Clock::now() + std::chrono::milliseconds(quietMs), nullptr))
                return true;
            if (Clock::now() > end)
                return false;
        }
    }

    Signature signature(const Rect &r)
    {
        std::array<xcb_get_image_cookie_t, kSamples> cookies{};
        for (int i = 0; i < kSamples; ++i) {
            const int col = i % kGrid;
            const int row = i / kGrid;
            // Spread over the screen, clear of its very edges.
            const int x = r.x + r.width * (2 * col + 1) / (2 * kGrid);
            const int y = r.y + r.height * (2 * row + 1) / (2 * kGrid);
            cookies[static_cast<size_t>(i)] =
                xcb_get_image(m_connection, XCB_IMAGE_FORMAT_Z_PIXMAP, m_root,
                              static_cast<int16_t>(x), static_cast<int16_t>(y), 1, 1, 0xffffffff);
        }
        Signature result{};
        for (int i = 0; i < kSamples; ++i) {
            xcb_get_image_reply_t *reply =
                xcb_get_image_reply(m_connection, cookies[static_cast<size_t>(i)], nullptr);
            uint32_t pixel = 0;
            if (reply && xcb_get_image_data_length(reply) >= 4)
                std::memcpy(&pixel, xcb_get_image_data(reply), 4);
            result[static_cast<size_t>(i)] = pixel & 0xffffff;
            free(reply);
        }
        return result;
    }

    // Waits for the first drawing after which the screen shows `expected`
    // at `where`; returns when that drawing was reported, or false after
    // `limitMs`.
    bool waitForFrame(const Rect &where, const Signature &expected, int limitMs,
                      Clock::time_point *when)
    {
        const Clock::time_point end = Clock::now() + std::chrono::milliseconds(limitMs);
        Report report{};
        while (nextDamage(end, &report)) {
            const Rect &damaged = report.area;
            if (!where.intersects(damaged.x, damaged.y, damaged.width, damaged.height))
                continue;
            if (matches(signature(where), expected)) {
                if (m_trace)
                    std::fprintf(stderr, "  matched\n");
                *when = report.when;
                return true;
            }
        }
        return false;
    }

    // Hover highlights and letters cover a few points; the backgrounds of
    // any two screens differ nearly everywhere.
    static bool matches(const Signature &a, const Signature &b)
    {
        int same = 0;
        for (int i = 0; i < kSamples; ++i)
            same += a[static_cast<size_t>(i)] == b[static_cast<size_t>(i)];
        return same >= kSamples * 7 / 8;
    }

    bool tracing() const { return m_trace; }

private:
    // The next damage report before `deadline`, or false.
    bool nextDamage(Clock::time_point deadline, Report *damage)
    {
        for (;;) {
            Report report{};
            if (!m_watcher.next(deadline, &report))
                return false;
            if (m_trace && m_clicked)
                trace(report, m_pressed);
            if (report.kind != Report::Damage)
                continue;
            if (damage)
                *damage = report;
            return true;
        }
    }

    static void trace(const Report &report, Clock::time_point since)
    {
        static const char *const kKinds[] = {"damage", "map", "unmap", "reparent", "configure"};
        std::fprintf(stderr, "  %8.2f ms  %-9s 0x%08x  %d,%d %dx%d\n",
                     std::chrono::duration<double, std::milli>(report.when - since).count(),
                     kKinds[report.kind], report.window, report.area.x, report.area.y,
                     report.area.width, report.area.height);
    }

    const bool m_trace;
    bool m_clicked = false;
    Clock::time_point m_pressed;
    Watcher m_watcher;
    xcb_connection_t *m_connection;
    xcb_screen_t *m_screen;
    xcb_window_t m_root;
};

pid_t startProgram(const char *program, const std::string &folder)
{
    const pid_t pid = fork();
    if (pid == 0) {
        if (chdir(folder.c_str()) != 0)
            _exit(127);
        execl(program, program, static_cast<char *>(nullptr));
        _exit(127);
    }
    return pid;
}

bool exited(pid_t pid, int limitMs)
{
    for (int waited = 0; waited < limitMs; waited += 10) {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid)
            return true;
        usleep(10000);
    }
    return false;
}

std::string freshFolder()
{
    char name[] = "/tmp/varnok-probe-XXXXXX";
    if (!mkdtemp(name)) {
        std::perror("mkdtemp");
        std::exit(2);
    }
    return name;
}

void removeFolder(const std::string &folder)
{
    const std::string command = "rm -rf '" + folder + "'";
    if (std::system(command.c_str()) != 0)
        std::fprintf(stderr, "could not remove %s\n", folder.c_str());
}

struct Run
{
    Probe &probe;
    std::map<std::string, Signature> &looks; // each screen's pixels, at rest
    bool learning;                           // the slow first journey
    int number;
    int idleMs;
};

// Moves onto the button (so that its highlighted twin shows), clicks it and
// waits for the next screen. Prints the measurement unless learning.
bool takeStep(Run &run, const Step &step, std::set<std::string> &seen)
{
    Probe &probe = run.probe;
    const Rect here = probe.placeOf(screenNamed(step.from));
    const Rect there = probe.placeOf(screenNamed(step.to));
    probe.move(here.x + step.x - 4, here.y + step.y);
    probe.settle(40, 1000);
    probe.move(here.x + step.x, here.y + step.y);
    probe.settle(40, 1000);
    if (run.learning)
        probe.settle(400, 3000);

    const Clock::time_point pressed = probe.click();
    if (probe.tracing())
        std::fprintf(stderr, "run %d: %s -> %s (%s), pressed at %.6f s\n", run.number, step.from,
                     step.to, step.button,
                     std::chrono::duration<double>(pressed.time_since_epoch()).count());
    if (run.learning) {
        usleep(800000);
        probe.settle(300, 3000);
        run.looks[step.to] = probe.signature(there);
        return true;
    }
    Clock::time_point shown;
    if (!probe.waitForFrame(there, run.looks.at(step.to), 3000, &shown)) {
        std::fprintf(stderr, "run %d: %s -> %s (%s): the new screen never appeared\n", run.number,
                     step.from, step.to, step.button);
        return false;
    }
    const std::string key = std::string(step.from) + '|' + step.to + '|' + step.button;
    const bool first = seen.insert(key).second;
    std::printf(
        "%d\t%s\t%s\t%s\t%s\t%lld\n", run.number, step.from, step.to, step.button,
        first ? "first" : "later",
        static_cast<long long>(
            std::chrono::duration_cast<std::chrono::microseconds>(shown - pressed).count()));
    std::fflush(stdout);
    // Whatever the change left to do after its first frame is done before
    // the next click.
    probe.settle(60, 2000);
    return true;
}

bool runOnce(Run &run, const char *program)
{
    Probe &probe = run.probe;
    probe.move(0, 0);
    probe.settle(100, 2000);
    const std::string folder = freshFolder();
    const pid_t pid = startProgram(program, folder);
    const Rect menu = probe.placeOf(screenNamed("主菜单"));
    bool ok = true;
    if (run.learning) {
        usleep(1500000);
        probe.settle(300, 5000);
        run.looks["主菜单"] = probe.signature(menu);
    } else {
        Clock::time_point shown;
        ok = probe.waitForFrame(menu, run.looks.at("主菜单"), 10000, &shown);
        if (!ok)
            std::fprintf(stderr, "run %d: the main menu never appeared\n", run.number);
        usleep(static_cast<useconds_t>(run.idleMs) * 1000);
    }
    std::set<std::string> seen;
    for (const Step &step : journey()) {
        if (!ok)
            break;
        ok = takeStep(run, step, seen);
    }
    if (ok) {
        // The main menu's close button ends the program.
        const Rect here = probe.placeOf(screenNamed("主菜单"));
        probe.move(here.x + 491, here.y + 24);
        probe.settle(40, 1000);
        probe.move(here.x + 495, here.y + 24);
        probe.settle(40, 1000);
        probe.click();
    }
    if (!exited(pid, 5000)) {
        std::fprintf(stderr, "run %d: the program did not end\n", run.number);
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        ok = false;
    }
    removeFolder(folder);
    return ok;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <program> <runs> [idle ms]\n", argv[0]);
        return 2;
    }
    const char *program = argv[1];
    const int runs = std::atoi(argv[2]);
    const int idleMs = argc > 3 ? std::atoi(argv[3]) : 500;
    Probe probe;
    std::map<std::string, Signature> looks;

    Run learn{probe, looks, true, 0, idleMs};
    if (!runOnce(learn, program))
        return 1;
    for (const Step &step : journey()) {
        if (!looks.count(step.to)) {
            std::fprintf(stderr, "never saw %s\n", step.to);
            return 1;
        }
    }
    for (int r = 1; r <= runs; ++r) {
        Run run{probe, looks, false, r, idleMs};
        if (!runOnce(run, program))
            return 1;
    }
    return 0;
}
