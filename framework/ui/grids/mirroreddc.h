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

} // namespace tv
