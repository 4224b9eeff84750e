#pragma once
// The X screen's work area (the screen less the panels a window manager keeps
// for itself, _NET_WORKAREA; the whole screen where none does), read on a
// connection of its own: it is wanted before SDL has opened the display, to
// give the desktop the size its window will have from the start.
//
// The connection stays open until Release, which comes once SDL's is open. A
// server started without -noreset (as xinit and a kiosk without a window
// manager start it) resets when its last client leaves and refuses a client
// that comes meanwhile: closed first, it would take SDL's connection with it.
#include "platform/backend/xlibrary.h"

namespace tv::win {

struct WorkArea {
    int x = 0, y = 0, w = 0, h = 0; // w and h 0: unknown (no X display)
};

class XWorkArea {
public:
    XWorkArea(); // reads it
    ~XWorkArea();
    XWorkArea(const XWorkArea&) = delete;
    XWorkArea& operator=(const XWorkArea&) = delete;

    const WorkArea& Area() const { return area_; }
    // Closes the connection.
    void Release();

private:
    XLibrary x_;
    void* display_ = nullptr;
    WorkArea area_;
};

} // namespace tv::win
