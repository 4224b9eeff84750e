/*
 * Reads the screen size and the window manager's _NET_WORKAREA on a connection the constructor
 * opens, keeping the whole screen where no usable work area comes; Release closes that connection,
 * and later calls do nothing.
 */
#include "platform/backend/xworkarea.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <algorithm>

namespace tv::win {

XWorkArea::XWorkArea() {
    auto open = x_.Get<Display* (*)(const char*)>("XOpenDisplay");
    auto root = x_.Get<Window (*)(Display*)>("XDefaultRootWindow");
    auto attributes = x_.Get<Status (*)(Display*, Window, XWindowAttributes*)>("XGetWindowAttributes");
    auto intern = x_.Get<Atom (*)(Display*, const char*, Bool)>("XInternAtom");
    auto property = x_.Get<int (*)(Display*, Window, Atom, long, long, Bool, Atom, Atom*, int*, unsigned long*,
                                   unsigned long*, unsigned char**)>("XGetWindowProperty");
    auto release = x_.Get<int (*)(void*)>("XFree");
    // XCloseDisplay is only checked here: Release calls it unchecked, so a display is opened only
    // when it can be closed.
    if (!open || !root || !attributes || !intern || !property || !release ||
        !x_.Get<int (*)(Display*)>("XCloseDisplay"))
        return;
    Display* display = open(nullptr);
    if (!display) return;
    display_ = display;
    const Window r = root(display);
    XWindowAttributes a{};
    if (attributes(display, r, &a)) {
        area_.w = a.width;
        area_.h = a.height;
    }
    // A window manager's work area of the first desktop, within the screen.
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    // True only looks the atom up: zero when no client has made it, which skips the read.
    const Atom workarea = intern(display, "_NET_WORKAREA", True);
    if (area_.w > 0 && workarea &&
        property(display, r, workarea, 0, 4, False, XA_CARDINAL, &type, &format, &count, &after, &data) == Success &&
        data && format == 32 && count >= 4) {
        const long* v = reinterpret_cast<const long*>(data);
        // Each edge is clamped into the screen: on 1920x1080, a work area 0,30,1920,1100 gives y0
        // 30 and y1 1080, a height of 1050.
        const int x0 = std::clamp(int(v[0]), 0, area_.w), y0 = std::clamp(int(v[1]), 0, area_.h);
        const int x1 = std::clamp(int(v[0] + v[2]), x0, area_.w), y1 = std::clamp(int(v[1] + v[3]), y0, area_.h);
        if (x1 > x0 && y1 > y0) area_ = {x0, y0, x1 - x0, y1 - y0};
    }
    if (data) release(data);
}

XWorkArea::~XWorkArea() { Release(); }

void XWorkArea::Release() {
    if (!display_) return;
    x_.Get<int (*)(Display*)>("XCloseDisplay")(static_cast<Display*>(display_));
    display_ = nullptr;
}

} // namespace tv::win
