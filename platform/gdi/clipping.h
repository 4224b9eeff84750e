#pragma once
// Clipping of a device context. Clip regions are in device coordinates, as
// in Windows; the rectangles of IntersectClipRect and friends are logical.
#include <vector>

#include "platform/region.h"
#include "platform/wintypes.h"

namespace tv::win {

// `rgn` null removes the clip region (RGN_COPY); the region is copied.
int SelectClipRgn(HDC dc, HRGN rgn);
int ExtSelectClipRgn(HDC dc, HRGN rgn, int mode);
int IntersectClipRect(HDC dc, int left, int top, int right, int bottom);
int ExcludeClipRect(HDC dc, int left, int top, int right, int bottom);
// ExcludeClipRect for each rectangle (logical), their union taken out of the
// clip at once: a window excluding the controls that cover it.
int ExcludeClipRects(HDC dc, const std::vector<RECT>& rects);
int OffsetClipRgn(HDC dc, int dx, int dy);
// The box of what can be drawn, in logical coordinates.
int GetClipBox(HDC dc, RECT* rect);
// Copies the clip region into `rgn`: 1 when there is one, 0 when none, -1 on error.
int GetClipRgn(HDC dc, HRGN rgn);
BOOL RectVisible(HDC dc, const RECT* rect);
// Whether nothing drawn through the device context can reach a pixel: its
// clip region and the part of the surface it may draw on meet nowhere.
bool ClipIsEmpty(HDC dc);
// Whether the rectangles (logical) cover all that drawing through the device
// context can reach, so that ExcludeClipRects of them would leave ClipIsEmpty
// true: asked without changing the clip. No rectangles, or a recording device
// context, answer false (a recorder is to be given the calls themselves).
bool ClipCoveredBy(HDC dc, const std::vector<RECT>& rects);
BOOL PtVisible(HDC dc, int x, int y);

} // namespace tv::win
