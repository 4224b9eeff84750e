/*
 * Holds the single desktop state for the process, built on the first call to D() in a fixed order:
 * clock, screen surface, system settings, desktop window, system classes, then the application
 * window. Every other function reaches the state through D(), so any of them may be the one that
 * builds it. SetScreenSize makes a new surface and makes top-level windows follow the new area;
 * ResetDesktop takes windows, queues, input and classes back to their starting values. WriteArea
 * finishes pending painting and copies a clipped part of the surface to a PNG file.
 */
#include "platform/window/desktop.h"

#include <algorithm>

#include "platform/backend/backend.h"
#include "platform/window/internal.h"
#include "platform/window/paint.h"
#include "platform/window/queue.h"
#include "platform/window/sysmetrics.h"

namespace tv::win {

void ResetSystemSettings();        // sysmetrics.cpp
void RegisterSystemClasses();      // window.cpp
void DestroyWindowTree(Window* w); // window.cpp
Window* NewDesktopWindow();        // window.cpp
void ResetMenus();                 // menu.cpp

namespace {

// Created once by D() and never freed here.
DesktopState* g_state = nullptr;

void MakeSurface(DesktopState& d) {
    // Any older surface is destroyed first.
    if (d.surface) cairo_surface_destroy(d.surface);
    d.surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, d.width, d.height);
    // A new surface is shown whole.
    d.dirty.assign(1, RECT{0, 0, d.width, d.height});
}

void CreateApplicationWindow() {
    D().appWnd = CreateWindowEx(WS_EX_TOOLWINDOW, "TApplication", "", WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, 0, 0, 0,
                                nullptr, nullptr);
}

} // namespace

DesktopState& D() {
    if (!g_state) {
        // g_state is set before the build steps, so a call to D() made during them gets the
        // half-built state instead of starting a second build.
        g_state = new DesktopState;
        g_state->clock = std::make_shared<SystemClock>();
        MakeSurface(*g_state);
        ResetSystemSettings();
        g_state->desktopWnd = NewDesktopWindow();
        RegisterSystemClasses();
        CreateApplicationWindow();
    }
    return *g_state;
}

void EnsureDesktop() { D(); }

cairo_surface_t* GetDesktopSurface() { return D().surface; }
int ScreenWidth() { return D().width; }
int ScreenHeight() { return D().height; }

void SetScreenSize(int width, int height) {
    auto& d = D();
    // Sizes below 64 are raised to 64: 10 by 500 becomes 64 by 500.
    width = std::max(width, 64);
    height = std::max(height, 64);
    d.width = width;
    d.height = height;
    d.workArea = {0, 0, width, height};
    MakeSurface(d);
    d.desktopWnd->rect = {0, 0, width, height};
    d.desktopWnd->client = {0, 0, width, height};
    GeometryChanged();
    auto tops = d.desktopWnd->children;
    // The top-level list is copied because following the new area may change it; the application
    // window is left where it is.
    for (Window* w : tops)
        if (w != d.appWnd) FollowParentArea(w);
    RedrawWindow(d.desktopWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
    UpdateAllWindows();
    // The new surface is shown at once instead of waiting for the next present.
    CurrentBackend().Present();
}

void ResetDesktop() {
    auto& d = D();
    d.capture = nullptr;
    d.focus = nullptr;
    d.active = nullptr;
    // The list is copied because each DestroyWindow removes its window from the children.
    auto tops = d.desktopWnd->children;
    for (Window* w : tops)
        if (W(w)) DestroyWindow(w);
    d.posted.clear();
    d.input.clear();
    d.afterPresent.clear();
    d.quitPosted = false;
    d.timers.clear();
    d.appHooks.clear();
    std::fill(std::begin(d.keys), std::end(d.keys), 0);
    std::fill(std::begin(d.asyncKeys), std::end(d.asyncKeys), 0);
    d.cursorPos = {0, 0};
    d.lastClick = {};
    d.mouseWindow = nullptr;
    d.trackWnd = nullptr;
    d.trackFlags = 0;
    d.msgTime = 0;
    d.msgPt = {};
    d.doubleClickTime = 500;
    d.lockWindow = nullptr;
    d.appActive = false;
    for (auto it = d.classes.begin(); it != d.classes.end();)
        it = it->second->system ? std::next(it) : d.classes.erase(it);
    d.clock = std::make_shared<SystemClock>();
    ResetMenus();
    // A new surface is made only when the size differs from 1024 by 768.
    if (d.width != 1024 || d.height != 768) {
        d.width = 1024;
        d.height = 768;
        MakeSurface(d);
        d.desktopWnd->rect = d.desktopWnd->client = {0, 0, 1024, 768};
        GeometryChanged();
    }
    d.workArea = {0, 0, d.width, d.height};
    ResetSystemSettings();
    // Zombies kept for stale handles can go now: nobody is inside them.
    for (auto it = d.graveyard.begin(); it != d.graveyard.end();) {
        // activeCalls counts calls still running inside a zombie; those still busy are kept for a
        // later reset.
        if ((*it)->activeCalls == 0) {
            delete *it;
            it = d.graveyard.erase(it);
        } else
            ++it;
    }
    // The application window was destroyed with the other top-level windows above, so it is made
    // again.
    CreateApplicationWindow();
    RedrawWindow(d.desktopWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE);
    UpdateAllWindows();
}

namespace {

// The rectangle is cut to the screen and an empty cut gives false; flushing first makes pending
// drawing visible in the pixel data, and painting the source at minus the corner puts the corner
// at 0,0 of the copy.
bool WriteArea(const RECT& screenRc, const std::string& path) {
    UpdateAllWindows();
    auto& d = D();
    RECT r;
    RECT screen{0, 0, d.width, d.height};
    if (!IntersectRect(&r, &screenRc, &screen)) return false;
    cairo_surface_flush(d.surface);
    cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_RGB24, r.Width(), r.Height());
    cairo_t* cr = cairo_create(out);
    cairo_set_source_surface(cr, d.surface, -r.left, -r.top);
    cairo_paint(cr);
    cairo_destroy(cr);
    // A failed PNG write is the other way to get false.
    bool ok = cairo_surface_write_to_png(out, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(out);
    return ok;
}

} // namespace

bool SaveDesktopPng(const std::string& path) { return WriteArea({0, 0, D().width, D().height}, path); }

bool SaveWindowPng(HWND wnd, const std::string& path) {
    Window* w = W(wnd);
    if (!w) return false;
    return WriteArea(ScreenWindowRect(w), path);
}

} // namespace tv::win
