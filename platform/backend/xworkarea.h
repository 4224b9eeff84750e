#pragma once
// The X screen's work area (the screen less the panels a window manager keeps
// for itself, _NET_WORKAREA; the whole screen where none does), read on a
// short connection of its own: it is wanted before SDL has opened the display,
// to give the desktop the size its window will have from the start.
namespace tv::win {

struct WorkArea {
    int x = 0, y = 0, w = 0, h = 0; // w and h 0: unknown (no X display)
};

WorkArea XWorkArea();

} // namespace tv::win
