/*
 * Sets up and clears the mirrored mapping that right-to-left grids paint through.
 * TMirroredPaintScope applies MirrorDC when it is constructed and restores the plain mapping when
 * it is destroyed, so one paint call is mirrored for exactly its own lifetime.
 */
#include "framework/ui/grids/mirroreddc.h"

#include "platform/gdi/mapping.h"

namespace tv {

// A mirrored context is one whose mapping mode is anisotropic and whose window extent is negative
// in x, which is what MirrorDC(dc, w, h, true) leaves behind.
bool IsMirroredDC(win::HDC dc) {
    if (win::GetMapMode(dc) != win::MM_ANISOTROPIC) return false;
    win::SIZE ext{};
    win::GetWindowExtEx(dc, &ext);
    return ext.cx < 0;
}

// With the window origin at w and the window extent -w against a viewport extent of w, device x
// equals w minus logical x: for w = 200, logical 0 lands at 200 and logical 50 at 150. The false
// branch puts back text mode with a zero origin.
void MirrorDC(win::HDC dc, int w, int h, bool mirrored) {
    if (mirrored) {
        win::SetMapMode(dc, win::MM_ANISOTROPIC);
        win::SetWindowOrgEx(dc, w, 0, nullptr);
        win::SetWindowExtEx(dc, -w, h, nullptr);
        win::SetViewportExtEx(dc, w, h, nullptr);
    } else {
        win::SetMapMode(dc, win::MM_TEXT);
        win::SetWindowOrgEx(dc, 0, 0, nullptr);
        win::SetWindowExtEx(dc, w, h, nullptr);
        win::SetViewportExtEx(dc, w, h, nullptr);
    }
}

TMirroredPaintScope::TMirroredPaintScope(win::HDC dc, int width, int height, bool mirrored)
    : dc_(dc), width_(width), height_(height), mirrored_(mirrored) {
    if (mirrored_) MirrorDC(dc_, width_, height_, true);
}

TMirroredPaintScope::~TMirroredPaintScope() {
    if (mirrored_) MirrorDC(dc_, width_, height_, false);
}

} // namespace tv
