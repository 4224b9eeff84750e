#include "platform/backend/xworkarea.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <algorithm>
#include <dlfcn.h>

namespace tv::win {

namespace {

// The X library, loaded as SDL loads it: the program does not link it.
struct Xlib {
    void* lib = ::dlopen("libX11.so.6", RTLD_LAZY | RTLD_LOCAL);
    template <typename F>
    F Get(const char* name) const {
        return lib ? reinterpret_cast<F>(::dlsym(lib, name)) : nullptr;
    }
    ~Xlib() {
        if (lib) ::dlclose(lib);
    }
};

} // namespace

WorkArea XWorkArea() {
    WorkArea area;
    Xlib x;
    auto open = x.Get<Display* (*)(const char*)>("XOpenDisplay");
    auto close = x.Get<int (*)(Display*)>("XCloseDisplay");
    auto root = x.Get<Window (*)(Display*)>("XDefaultRootWindow");
    auto attributes = x.Get<Status (*)(Display*, Window, XWindowAttributes*)>("XGetWindowAttributes");
    auto intern = x.Get<Atom (*)(Display*, const char*, Bool)>("XInternAtom");
    auto property = x.Get<int (*)(Display*, Window, Atom, long, long, Bool, Atom, Atom*, int*, unsigned long*,
                                  unsigned long*, unsigned char**)>("XGetWindowProperty");
    auto release = x.Get<int (*)(void*)>("XFree");
    if (!open || !close || !root || !attributes || !intern || !property || !release) return area;
    Display* display = open(nullptr);
    if (!display) return area;
    const Window r = root(display);
    XWindowAttributes a{};
    if (attributes(display, r, &a)) {
        area.w = a.width;
        area.h = a.height;
    }
    // A window manager's work area of the first desktop, within the screen.
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    const Atom workarea = intern(display, "_NET_WORKAREA", True);
    if (area.w > 0 && workarea &&
        property(display, r, workarea, 0, 4, False, XA_CARDINAL, &type, &format, &count, &after, &data) == Success &&
        data && format == 32 && count >= 4) {
        const long* v = reinterpret_cast<const long*>(data);
        const int x0 = std::clamp(int(v[0]), 0, area.w), y0 = std::clamp(int(v[1]), 0, area.h);
        const int x1 = std::clamp(int(v[0] + v[2]), x0, area.w), y1 = std::clamp(int(v[1] + v[3]), y0, area.h);
        if (x1 > x0 && y1 > y0) area = {x0, y0, x1 - x0, y1 - y0};
    }
    if (data) release(data);
    close(display);
    return area;
}

} // namespace tv::win
