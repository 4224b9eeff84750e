#pragma once
// The mapping a right-to-left grid paints through: x runs leftwards from the
// right edge of the client area. The base grid's painting, the data grid's
// and the drawing that must read the right way round inside it share it.
#include "platform/wintypes.h"

namespace tv {

// Whether a device context draws through the mirrored mapping.
bool IsMirroredDC(win::HDC dc);
// Maps a device context so that x runs leftwards from the right edge of a
// client area `width` wide, or back to the plain mapping.
void MirrorDC(win::HDC dc, int width, int height, bool mirrored);

// A painting through the mirrored mapping when `mirrored`: the device context
// is mirrored for the scope and has the plain mapping again at its end, however
// the painting ends.
class TMirroredPaintScope {
public:
    TMirroredPaintScope(win::HDC dc, int width, int height, bool mirrored);
    ~TMirroredPaintScope();
    TMirroredPaintScope(const TMirroredPaintScope&) = delete;
    TMirroredPaintScope& operator=(const TMirroredPaintScope&) = delete;

private:
    win::HDC dc_;
    int width_, height_;
    bool mirrored_;
};

} // namespace tv
