// Start-up of the station until its login window is on screen, painted,
// against a bare program that shows the same picture (bench_barelogin: SDL2,
// Cairo, Pango and libpng alone draw the main window and the login, pixel for
// pixel) and against the least an SDL2 program does to show one painted
// window of the same title and size (this program run again with
// --bare-window). Every round starts each side afresh; the time runs from
// fork until the window's pixels match the frame that side settled on in its
// warm-up round, which is not counted. After the warm-up the bare login's
// frame is compared with the station's: they may differ by a caret's worth
// of pixels at most, or no ratio against it is printed and the program ends
// with status 1. Each side is measured three ways: wall time; processor time
// (user and system, all its threads, read through the process's CPU clock the
// moment its window is seen), which a loaded machine disturbs far less; and
// wall time from a cold file cache: before each such round the files the
// side had mapped or open when its window showed in the warm-up round (its
// program, libraries, fonts and font caches) are dropped from the page cache
// with posix_fadvise(POSIX_FADV_DONTNEED). Pages another process maps (the C
// library, Xlib) stay in memory; the whole machine's cache is not dropped,
// since other programs share it.
//   bench_startup_bench TALLYVO DEMO [rounds [--against OTHER]]
// on the X display named by DISPLAY. With --against, the second side is not
// the bare login but another build of the station, OTHER, started the same
// way: two builds compared in one interleaved run, at the same load (the
// count of pixels their logins differ by is printed, and no ratio refused).
// STARTUP_SHOTS=DIR writes the station's frame, the other side's and where
// they differ to DIR/station.png, DIR/bare.png and DIR/diff.png.
// The station finds DEMO through a registry store of the bench's own, the
// folder "registro" beside DEMO, so the user's store is never touched.
#include <SDL.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <algorithm>
#include <cairo.h>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <poll.h>
#include <set>
#include <signal.h>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "app/data/archivos.h"
#include "bench/benchtable.h"
#include "bench/stationwindow.h"
#include "core/registry.h"

namespace fs = std::filesystem;

namespace {

using namespace benchx;

constexpr int kWidth = 1024, kHeight = 768;
constexpr double kTimeoutMs = 30000;

// The bare side: one window, one frame of two colours drawn into the window's
// own surface in memory, as the station's backend presents its desktop, then
// events until killed (SDL turns SIGTERM into SDL_QUIT).
int BareWindow() {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return 1;
    SDL_Window* window =
        SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight, SDL_WINDOW_SHOWN);
    if (!window) return 1;
    auto draw = [window] {
        SDL_Surface* s = SDL_GetWindowSurface(window);
        if (!s) return;
        SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 0x3a, 0x6e, 0xa5));
        const SDL_Rect half{kWidth / 2, 0, kWidth - kWidth / 2, kHeight};
        SDL_FillRect(s, &half, SDL_MapRGB(s->format, 0xd4, 0xd0, 0xc8));
        SDL_UpdateWindowSurface(window);
    };
    draw();
    for (SDL_Event e; SDL_WaitEvent(&e) && e.type != SDL_QUIT;)
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_EXPOSED) draw();
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}

// A caret's worth of pixels may differ from the settled frame.
long Slack(const Frame& f) { return long(f.pixels.size()) / 1000; }

// Pixels that differ, counted no further than limit + 1.
long Differing(const Frame& a, const Frame& b, long limit) {
    if (a.width != b.width || a.height != b.height) return limit + 1;
    long n = 0;
    for (std::size_t i = 0; i < a.pixels.size() && n <= limit; ++i) n += a.pixels[i] != b.pixels[i];
    return n;
}

// Writes the frame as a PNG; false when it cannot.
bool SavePng(const Frame& f, const fs::path& file) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, f.width, f.height);
    cairo_surface_flush(s);
    auto* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < f.height; ++y)
        std::memcpy(data + std::size_t(y) * stride, f.pixels.data() + std::size_t(y) * f.width,
                    std::size_t(f.width) * 4);
    cairo_surface_mark_dirty(s);
    const bool ok = cairo_surface_write_to_png(s, file.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(s);
    return ok;
}

// Both frames and where they differ (differing pixels in red over a faint
// copy of the first), to see what keeps two pictures apart.
void SaveShots(const Frame& a, const Frame& b, const fs::path& folder) {
    fs::create_directories(folder);
    SavePng(a, folder / "station.png");
    SavePng(b, folder / "bare.png");
    if (a.width != b.width || a.height != b.height) return;
    Frame d = a;
    for (std::size_t i = 0; i < d.pixels.size(); ++i) {
        const std::uint32_t p = a.pixels[i];
        const auto faint = [p](int shift) { return std::uint32_t(0xc0 + (((p >> shift) & 0xff) >> 2)) << shift; };
        d.pixels[i] = a.pixels[i] != b.pixels[i] ? 0xff0000u : faint(16) | faint(8) | faint(0);
    }
    SavePng(d, folder / "diff.png");
}

bool Uniform(const Frame& f) {
    for (std::uint32_t p : f.pixels)
        if (p != f.pixels[0]) return false;
    return true;
}

// The regular files a process has mapped or open.
std::set<std::string> FilesOf(pid_t pid) {
    std::set<std::string> files;
    const std::string proc = "/proc/" + std::to_string(pid);
    if (FILE* maps = std::fopen((proc + "/maps").c_str(), "r")) {
        char line[4096];
        while (std::fgets(line, sizeof line, maps)) {
            const char* path = std::strchr(line, '/');
            if (!path) continue;
            std::string name(path);
            while (!name.empty() && (name.back() == '\n' || name.back() == ' ')) name.pop_back();
            files.insert(name);
        }
        std::fclose(maps);
    }
    std::error_code ec;
    for (const auto& fd : fs::directory_iterator(proc + "/fd", ec)) {
        const fs::path target = fs::read_symlink(fd.path(), ec);
        if (!ec && target.is_absolute()) files.insert(target.string());
    }
    std::set<std::string> regular;
    for (const std::string& f : files)
        if (fs::is_regular_file(f, ec)) regular.insert(f);
    return regular;
}

// Drops the files' pages from the page cache (those nobody maps).
void DropFromCache(const std::set<std::string>& files) {
    for (const std::string& f : files) {
        const int fd = open(f.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) continue;
        fdatasync(fd);
        posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
        close(fd);
    }
}

// What a round measured: ms from fork until the window was seen painted, and
// the processor time the program had used by then.
struct Times {
    double wall = -1, processor = -1;
};

// From fork until the program's window shows `painted` (the grab that saw it
// returned). With an empty `painted` (the warm-up) the round waits instead
// until the window has kept one frame that is not of one colour for a second,
// keeps that frame in `painted` and the files the program has mapped or open
// in `files`.
Times Round(Watcher& watcher, const std::vector<std::string>& args, Frame& painted,
            std::set<std::string>* files = nullptr) {
    const bool settle = painted.pixels.empty();
    watcher.window = 0;
    const auto t0 = bench::Clock::now();
    Child child(args);
    double figure = -1, processor = -1;
    Frame frame, last;
    auto since = t0;
    while (figure < 0) {
        const double elapsed = bench::Ms(bench::Clock::now() - t0);
        if (elapsed > kTimeoutMs) throw std::runtime_error(args[0] + ": no painted window in 30 s");
        if (!child.Running()) throw std::runtime_error(args[0] + " ended before its window was painted");
        watcher.Events(settle ? 20 : 1);
        if (!watcher.Grab(frame)) continue;
        const auto now = bench::Clock::now();
        if (!settle) {
            if (Differing(frame, painted, Slack(painted)) <= Slack(painted)) {
                figure = bench::Ms(now - t0);
                processor = ProcessorMs(child.Pid());
            }
        } else if (Uniform(frame) || Differing(frame, last, Slack(frame)) > Slack(frame)) {
            last = frame;
            since = now;
        } else if (bench::Ms(now - since) >= 1000) {
            painted = frame;
            figure = bench::Ms(since - t0);
            if (files) *files = FilesOf(child.Pid());
        }
    }
    child.Stop();
    // The next round starts on a screen without this window.
    for (int i = 0; i < 200 && watcher.window; ++i) watcher.Events(10);
    return {figure, processor};
}

// One side of the comparison: how it is started, the frame it settled on in
// its warm-up round and the files it had open then.
struct Side {
    explicit Side(std::vector<std::string> a) : args(std::move(a)) {}
    std::vector<std::string> args;
    Frame painted;
    std::set<std::string> files;
    std::vector<double> wall, processor, cold;
};

void Measure(Watcher& watcher, Side& side, bool cold) {
    if (cold) {
        DropFromCache(side.files);
        side.cold.push_back(Round(watcher, side.args, side.painted).wall);
        return;
    }
    const Times t = Round(watcher, side.args, side.painted);
    side.wall.push_back(t.wall);
    side.processor.push_back(t.processor);
}

// The three rows of a pair of sides; `against` names a bare side other than the first.
void Rows(const std::string& against, const Side& project, const Side& bare, double load, double coldLoad) {
    const std::string tail = against.empty() ? "" : ", against " + against;
    bench::Row((against.empty() ? "start-up to the login window on screen" : "start-up") + tail,
               {bench::Median(project.wall), bench::Median(bare.wall), load}, "ms");
    bench::Row("start-up, processor time" + (against.empty() ? std::string(" (user + system)") : tail),
               {bench::Median(project.processor), bench::Median(bare.processor), load}, "ms");
    bench::Row(against.empty() ? "start-up, cold file cache (" + std::to_string(project.files.size()) + " and " +
                                     std::to_string(bare.files.size()) + " files dropped)"
                               : "start-up, cold cache" + tail,
               {bench::Median(project.cold), bench::Median(bare.cold), coldLoad}, "ms");
}

} // namespace

int main(int argc, char** argv) {
    if (argc > 1 && !std::strcmp(argv[1], "--bare-window")) return BareWindow();
    const bool against = argc == 6 && !std::strcmp(argv[4], "--against");
    if (argc < 3 || argc > 4 + 2 * against) {
        std::fprintf(stderr, "usage: bench_startup_bench TALLYVO DEMO [rounds [--against OTHER]]\n"
                             "  STARTUP_SHOTS=DIR writes the station's and the bare login's frames and their\n"
                             "  difference to DIR/station.png, DIR/bare.png and DIR/diff.png\n");
        return 2;
    }
    const int rounds = std::max(1, argc > 3 ? std::atoi(argv[3]) : 10);
    try {
        fs::path demo = fs::absolute(argv[2]).lexically_normal();
        if (!demo.has_filename()) demo = demo.parent_path();
        PointRegistryAt(demo);
        unsetenv("TALLYVO_BACKEND");
        const std::string size = std::to_string(kWidth) + "x" + std::to_string(kHeight);
        const fs::path self = fs::read_symlink("/proc/self/exe");
        Side station({fs::absolute(argv[1]).string(), "--size", size});
        // Against another build, that build takes the bare login's place.
        Side login(against
                       ? std::vector<std::string>{fs::absolute(argv[5]).string(), "--size", size}
                       : std::vector<std::string>{(self.parent_path() / "bench_barelogin").string(), demo.string()});
        Side window({self.string(), "--bare-window"});
        std::vector<Side*> sides{&station, &login};
        if (!against) sides.push_back(&window);
        Watcher watcher;
        for (Side* side : sides) Round(watcher, side->args, side->painted, &side->files);
        // The bare login must show the station's picture: a caret's worth apart at most.
        const Difference d = Compare(station.painted, login.painted);
        const bool same = against || CaretsWorth(d);
        std::printf("login pixels that differ between the station and %s: %ld of %zu",
                    against ? argv[5] : "the bare login", d.count, station.painted.pixels.size());
        if (d.count) std::printf(", within x %d-%d, y %d-%d", d.left, d.right, d.top, d.bottom);
        std::printf(" (%s)\n", CaretsWorth(d) ? "the same picture, a caret's worth apart at most"
                               : against      ? "not the same picture"
                                              : "not the same picture: no ratio against it");
        if (const char* shots = std::getenv("STARTUP_SHOTS")) SaveShots(station.painted, login.painted, shots);
        double load = 0, coldLoad = 0;
        for (int r = 0; r < rounds; ++r) {
            load += bench::LoadAverage();
            for (Side* side : sides) Measure(watcher, *side, false);
        }
        for (int r = 0; r < rounds; ++r) {
            coldLoad += bench::LoadAverage();
            for (Side* side : sides) Measure(watcher, *side, true);
        }
        load /= rounds;
        coldLoad /= rounds;
        bench::Header();
        if (against) std::printf("(the second column is %s)\n", argv[5]);
        if (same) Rows("", station, login, load, coldLoad);
        if (!against) Rows("the least SDL window", station, window, load, coldLoad);
        return same ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
