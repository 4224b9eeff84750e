// Typing into the station's window: the processor time a typed scan costs the
// station against a bare program that draws the same field (bench_barelogin
// --type: SDL2, Cairo and Pango alone, one layout kept, the field drawn again
// and only the field copied to the window at each key). Both show the login,
// whose user field has the focus; a scan is an EAN-8 code's eight digits
// typed into it, a key every few milliseconds as a scanner types, then eight
// Backspaces, so that every scan starts on an empty field. The keys are real
// X input (the X test extension), so they come through each side's whole
// path: the X connection, SDL, the window system, the edit, the copy to the
// display. A side's figure is its processor time (user and system, all its
// threads, read through its CPU clock) from before a round's first key until
// it has come to rest after the last, divided by the round's scans. Every
// round starts each side afresh and types a scan before it measures. In the
// first round the field is read from the display after a code's digits: the
// two sides must show the same pixels there, a caret's worth apart at most,
// or no ratio is printed and the program ends with status 1.
//   bench_typing_bench TALLYVO DEMO [rounds [scans]]
// on the X display named by DISPLAY, with no window manager on it (the
// windows are raised and focused by the bench). TYPING_SHOTS=DIR writes both
// fields and their difference to DIR.
#include <X11/Xlib.h>
#include <X11/keysym.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "bench/benchtable.h"
#include "bench/stationwindow.h"

namespace fs = std::filesystem;

namespace {

using namespace benchx;

constexpr int kWidth = 1024, kHeight = 768;
constexpr double kTimeoutMs = 60000;
// The login's user field on a window of 1024 x 768: the dialog centred, its
// right panel 200 pixels into its client area.
constexpr int kPanelX = (kWidth - 566) / 2 + 3 + 200, kPanelY = (kHeight - 325) / 2 + 3 + 19;
constexpr int kFieldX = kPanelX + 96, kFieldY = kPanelY + 44, kFieldW = 81, kFieldH = 21;
// Between two key events, as a scanner sends them.
constexpr useconds_t kKeyPauseUs = 2000;

// The X test extension's key events, through the library the X server's
// packages install (no development files needed). The library stays loaded:
// closing the display calls the hook it set there.
class KeyTyper {
public:
    explicit KeyTyper(Display* dpy) : dpy_(dpy) {
        library_ = dlopen("libXtst.so.6", RTLD_NOW | RTLD_LOCAL);
        if (library_) fake_ = reinterpret_cast<FakeKey>(dlsym(library_, "XTestFakeKeyEvent"));
        if (!fake_) throw std::runtime_error("the X test extension's library (libXtst.so.6) is missing");
    }
    KeyTyper(const KeyTyper&) = delete;
    KeyTyper& operator=(const KeyTyper&) = delete;

    void Key(KeySym sym) {
        const unsigned code = XKeysymToKeycode(dpy_, sym);
        fake_(dpy_, code, True, CurrentTime);
        XFlush(dpy_);
        usleep(kKeyPauseUs);
        fake_(dpy_, code, False, CurrentTime);
        XFlush(dpy_);
        usleep(kKeyPauseUs);
    }

    void Digits(const std::string& code) {
        for (char c : code) Key(XK_0 + (c - '0'));
    }
    void Erase(std::size_t n) {
        for (std::size_t i = 0; i < n; ++i) Key(XK_BackSpace);
    }

private:
    using FakeKey = int (*)(Display*, unsigned, int, unsigned long);
    Display* dpy_;
    void* library_ = nullptr;
    FakeKey fake_ = nullptr;
};

// The scans' codes: EAN-8 codes of the country prefix 770, the same for both sides.
std::vector<std::string> Codes(int n) {
    std::vector<std::string> codes;
    for (int i = 0; i < n; ++i) {
        char code[16];
        std::snprintf(code, sizeof code, "770%05d", (i * 7919 + 1234) % 100000);
        codes.push_back(code);
    }
    return codes;
}

// Waits until the process has used no processor time for 150 ms.
void Settle(pid_t pid) {
    const auto t0 = bench::Clock::now();
    double last = ProcessorMs(pid);
    for (int quiet = 0; quiet < 3;) {
        if (bench::Ms(bench::Clock::now() - t0) > kTimeoutMs) throw std::runtime_error("a side never came to rest");
        usleep(50000);
        const double now = ProcessorMs(pid);
        quiet = now - last < 0.05 ? quiet + 1 : 0;
        last = now;
    }
}

struct Side {
    std::string name;
    std::vector<std::string> args;
    std::vector<double> perScan;
    Frame field; // after the first code's digits, in the first round
};

// One round: the side started, its window raised and focused, a scan to warm
// up, then `codes` typed and timed.
void Round(Watcher& watcher, KeyTyper& typer, Side& side, const std::vector<std::string>& codes) {
    watcher.window = 0;
    Child child(side.args);
    const auto t0 = bench::Clock::now();
    while (!watcher.window) {
        if (!child.Running()) throw std::runtime_error(side.args[0] + " ended before its window showed");
        if (bench::Ms(bench::Clock::now() - t0) > kTimeoutMs) throw std::runtime_error(side.args[0] + ": no window");
        watcher.Events(20);
    }
    Settle(child.Pid());
    XRaiseWindow(watcher.dpy, watcher.window);
    XSetInputFocus(watcher.dpy, watcher.window, RevertToPointerRoot, CurrentTime);
    XSync(watcher.dpy, False);
    Settle(child.Pid());
    typer.Digits(codes[0]);
    Settle(child.Pid());
    if (side.field.pixels.empty() && !watcher.Grab(side.field, kFieldX, kFieldY, kFieldW, kFieldH))
        throw std::runtime_error(side.name + ": its field could not be read");
    typer.Erase(codes[0].size());
    Settle(child.Pid());
    const double before = ProcessorMs(child.Pid());
    for (std::size_t i = 1; i < codes.size(); ++i) {
        typer.Digits(codes[i]);
        typer.Erase(codes[i].size());
    }
    Settle(child.Pid());
    side.perScan.push_back((ProcessorMs(child.Pid()) - before) / double(codes.size() - 1));
    child.Stop();
    for (int i = 0; i < 200 && watcher.window; ++i) watcher.Events(10);
}

void SaveShots(const Frame& a, const Frame& b, const fs::path& folder) {
    fs::create_directories(folder);
    for (const auto& [f, name] : {std::pair{&a, "station.ppm"}, std::pair{&b, "bare.ppm"}}) {
        FILE* out = std::fopen((folder / name).c_str(), "wb");
        if (!out) continue;
        std::fprintf(out, "P6 %d %d 255\n", f->width, f->height);
        for (std::uint32_t p : f->pixels) {
            const unsigned char rgb[3] = {static_cast<unsigned char>(p >> 16), static_cast<unsigned char>(p >> 8),
                                          static_cast<unsigned char>(p)};
            std::fwrite(rgb, 1, 3, out);
        }
        std::fclose(out);
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3 || argc > 5) {
        std::fprintf(stderr, "usage: bench_typing_bench TALLYVO DEMO [rounds [scans]]\n");
        return 2;
    }
    const int rounds = std::max(1, argc > 3 ? std::atoi(argv[3]) : 9);
    const int scans = std::max(2, argc > 4 ? std::atoi(argv[4]) : 25);
    try {
        fs::path demo = fs::absolute(argv[2]).lexically_normal();
        if (!demo.has_filename()) demo = demo.parent_path();
        PointRegistryAt(demo);
        unsetenv("TALLYVO_BACKEND");
        const fs::path self = fs::read_symlink("/proc/self/exe");
        const std::string size = std::to_string(kWidth) + "x" + std::to_string(kHeight);
        Side station{"the station", {fs::absolute(argv[1]).string(), "--size", size}, {}, {}};
        Side bare{
            "the bare field", {(self.parent_path() / "bench_barelogin").string(), demo.string(), "--type"}, {}, {}};
        Watcher watcher;
        KeyTyper typer(watcher.dpy);
        const std::vector<std::string> codes = Codes(scans + 1);
        double load = 0;
        for (int r = 0; r < rounds; ++r) {
            load += bench::LoadAverage();
            Round(watcher, typer, station, codes);
            Round(watcher, typer, bare, codes);
        }
        load /= rounds;
        const Difference d = Compare(station.field, bare.field);
        const bool same = CaretsWorth(d);
        std::printf("field pixels that differ between the station and the bare field after a code: %ld of %zu (%s)\n",
                    d.count, station.field.pixels.size(),
                    same ? "the same picture, a caret's worth apart at most" : "not the same picture: no ratio");
        if (const char* shots = std::getenv("TYPING_SHOTS")) SaveShots(station.field, bare.field, shots);
        bench::Header();
        if (same)
            bench::Row("typing a scan (8 digits, 8 Backspaces), processor time",
                       {bench::Median(station.perScan), bench::Median(bare.perScan), load}, "ms");
        return same ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
