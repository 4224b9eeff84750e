#pragma once
// Drawing that must read the right way round (text, buttons, check boxes,
// 3-D edges) inside a right-to-left grid's mirrored painting: for the scope
// the device context has the plain mapping and the rectangle is the one of
// the window, mirrored against the client width. Nothing changes on a device
// context that is not mirrored.
#include "framework/ui/grids/mirroreddc.h"
#include "platform/wintypes.h"

namespace tv {

class TUnmirroredScope {
public:
    TUnmirroredScope(win::HDC dc, int clientWidth, int clientHeight, win::RECT& rect);
    ~TUnmirroredScope();
    TUnmirroredScope(const TUnmirroredScope&) = delete;
    TUnmirroredScope& operator=(const TUnmirroredScope&) = delete;
    bool Mirrored() const { return mirrored_; }

private:
    win::HDC dc_;
    int width_, height_;
    bool mirrored_ = false;
};

} // namespace tv
