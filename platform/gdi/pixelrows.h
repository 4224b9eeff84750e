#pragma once
// Whole-pixel work written straight into an image surface's rows: solid
// fills and the focus rectangle's dots give the pixels Cairo would, without a
// path, a mask or a composite for each rectangle.
#include <cairo.h>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "platform/gdi/devicecontext.h"

namespace tv::win {

struct PixelRows {
    cairo_surface_t* surface;
    std::uint32_t* data;
    std::ptrdiff_t stride; // in pixels
    int width, height;
    int originX, originY; // device pixel (0, 0) in the surface
};

// The rows of the surface `cr` (from BeginDraw) draws on, when its device
// pixels are the surface's pixels one to one and it holds 32-bit pixels.
std::optional<PixelRows> DirectRows(DeviceContext* dc, cairo_t* cr);

// Fills the device rectangle, as far as the clip lets, with an opaque colour.
void FillRows(DeviceContext* dc, const PixelRows& rows, const RECT& r, COLORREF color);

// A device rectangle and the opaque colour it is filled with.
struct ColouredRect {
    RECT r;
    COLORREF color;
};

// The pixels of FillRows for each rectangle in turn. Rectangles side by side
// (a row of a grid's cells) are written a row of pixels across all of them at
// a time, in the order of the memory.
void FillRowsAcross(DeviceContext* dc, const PixelRows& rows, const ColouredRect* rects, std::size_t count);

// Inverts every other pixel of the rectangle's frame (the focus rectangle),
// as far as the clip lets.
void InvertDottedFrame(DeviceContext* dc, const PixelRows& rows, const RECT& r);

} // namespace tv::win
