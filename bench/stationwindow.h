#pragma once
// The benchmarks that show the station on an X display: its window found by
// its title and read from the display, programs started and stopped, the
// processor time they used, and the registry store that names the demo.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <poll.h>
#include <signal.h>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "app/data/archivos.h"
#include "core/registry.h"

namespace benchx {

constexpr const char* kTitle = "POS - Tallyvo 2009";

// A window's pixels, colour bits only.
struct Frame {
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;
};

// Where two frames of one size differ: the count and the bounding box.
struct Difference {
    long count = 0;
    int left = 0, top = 0, right = -1, bottom = -1; // inclusive
};

inline Difference Compare(const Frame& a, const Frame& b) {
    Difference d;
    if (a.width != b.width || a.height != b.height) {
        d.count = long(std::max(a.pixels.size(), b.pixels.size()));
        return d;
    }
    d.left = a.width;
    d.top = a.height;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) {
            const std::size_t i = std::size_t(y) * a.width + x;
            if (a.pixels[i] == b.pixels[i]) continue;
            ++d.count;
            d.left = std::min(d.left, x);
            d.right = std::max(d.right, x);
            d.top = std::min(d.top, y);
            d.bottom = std::max(d.bottom, y);
        }
    return d;
}

// A caret's worth: whatever differs lies in one column at most two pixels
// wide and no higher than a line of text, where a blinking caret shows or not.
inline bool CaretsWorth(const Difference& d) { return d.count == 0 || (d.right - d.left < 2 && d.bottom - d.top < 32); }

// Windows vanish under the bench (a program ends): requests about them fail,
// and that is no reason to stop.
inline int IgnoreXError(Display*, XErrorEvent*) { return 0; }

// The display, and the top-level window with the station's title mapped last.
struct Watcher {
    Display* dpy = nullptr;
    Window window = 0;
    int width = 0, height = 0;

    Watcher() {
        dpy = XOpenDisplay(nullptr);
        if (!dpy) throw std::runtime_error("cannot open the X display (DISPLAY)");
        XSetErrorHandler(IgnoreXError);
        XSelectInput(dpy, DefaultRootWindow(dpy), SubstructureNotifyMask);
        XSync(dpy, False);
    }
    ~Watcher() { XCloseDisplay(dpy); }

    // Takes the events that arrived, waiting up to `ms` for the first.
    void Events(int ms) {
        if (!XPending(dpy)) {
            pollfd fd{ConnectionNumber(dpy), POLLIN, 0};
            poll(&fd, 1, ms);
        }
        while (XPending(dpy)) {
            XEvent e;
            XNextEvent(dpy, &e);
            if (e.type == MapNotify && Titled(e.xmap.window)) {
                XWindowAttributes a;
                if (!XGetWindowAttributes(dpy, e.xmap.window, &a)) continue;
                window = e.xmap.window;
                width = a.width;
                height = a.height;
            } else if (e.type == ConfigureNotify && e.xconfigure.window == window) {
                width = e.xconfigure.width;
                height = e.xconfigure.height;
            } else if (e.type == DestroyNotify && e.xdestroywindow.window == window) {
                window = 0;
            }
        }
    }

    bool Titled(Window w) {
        char* name = nullptr;
        const bool ok = XFetchName(dpy, w, &name) && name && !std::strcmp(name, kTitle);
        if (name) XFree(name);
        return ok;
    }

    // The window's pixels; false while there is no window or it just went.
    bool Grab(Frame& f) { return Grab(f, 0, 0, width, height); }

    // Those of a rectangle of the window.
    bool Grab(Frame& f, int left, int top, int w, int h) {
        if (!window) return false;
        XImage* im = XGetImage(dpy, window, left, top, w, h, AllPlanes, ZPixmap);
        if (!im) return false;
        if (im->bits_per_pixel != 32) {
            XDestroyImage(im);
            throw std::runtime_error("the X display needs 24 or 32 bits a pixel");
        }
        const std::uint32_t colour = std::uint32_t(im->red_mask | im->green_mask | im->blue_mask);
        f.width = w;
        f.height = h;
        f.pixels.resize(std::size_t(w) * h);
        for (int y = 0; y < h; ++y) {
            const auto* row = reinterpret_cast<const std::uint32_t*>(im->data + std::size_t(y) * im->bytes_per_line);
            for (int x = 0; x < w; ++x) f.pixels[std::size_t(y) * w + x] = row[x] & colour;
        }
        XDestroyImage(im);
        return true;
    }
};

// A started program; ended with SIGTERM, then SIGKILL after five seconds.
class Child {
public:
    explicit Child(const std::vector<std::string>& args) {
        std::vector<char*> argv;
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        pid_ = fork();
        if (pid_ < 0) throw std::runtime_error("fork failed");
        if (pid_ == 0) {
            const int null = open("/dev/null", O_WRONLY);
            if (null >= 0) dup2(null, STDOUT_FILENO);
            execv(argv[0], argv.data());
            std::fprintf(stderr, "cannot run %s: %s\n", argv[0], std::strerror(errno));
            _exit(127);
        }
    }
    ~Child() { Stop(); }
    pid_t Pid() const { return pid_; }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    // False once the program has ended.
    bool Running() {
        if (pid_ > 0 && waitpid(pid_, nullptr, WNOHANG) == pid_) pid_ = 0;
        return pid_ > 0;
    }

    void Stop() {
        if (!Running()) return;
        kill(pid_, SIGTERM);
        for (int i = 0; i < 500 && Running(); ++i) usleep(10000);
        if (Running()) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        pid_ = 0;
    }

private:
    pid_t pid_ = -1;
};

// The processor time a process has used so far, all its threads, in ms.
inline double ProcessorMs(pid_t pid) {
    clockid_t clock;
    timespec t{};
    if (clock_getcpuclockid(pid, &clock) != 0 || clock_gettime(clock, &t) != 0) return -1;
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// The registry store beside the demo folder names it as the application's folder.
inline void PointRegistryAt(const std::filesystem::path& demo) {
    if (!std::filesystem::exists(demo / "SERVIDORES.cfg"))
        throw std::runtime_error("no demo in " + demo.string() + " (scripts/bench.sh creates it)");
    const std::filesystem::path store = demo.parent_path() / "registro";
    std::filesystem::create_directories(store);
    setenv("TALLYVO_REGISTRY_DIR", store.c_str(), 1);
    tv::TRegistry reg;
    reg.SetRootKey(tv::HKEY_LOCAL_MACHINE);
    if (!reg.OpenKey(tv::app::kClaveAplicacion, true))
        throw std::runtime_error("cannot write the registry store in " + store.string());
    reg.WriteString(tv::app::kValorDirectorio, demo.string());
}

} // namespace benchx
