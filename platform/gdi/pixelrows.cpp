#include "platform/gdi/pixelrows.h"

#include <algorithm>
#include <cwchar>
#include <vector>

namespace tv::win {

namespace {

RECT Intersection(const RECT& a, const RECT& b) {
    return RECT{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                std::min(a.bottom, b.bottom)};
}

bool Empty(const RECT& r) { return r.left >= r.right || r.top >= r.bottom; }

// Cairo's pixel for an opaque colour, in either format.
std::uint32_t PixelOf(COLORREF color) {
    return 0xFF000000u | (std::uint32_t(GetRValue(color)) << 16) | (std::uint32_t(GetGValue(color)) << 8) |
           GetBValue(color);
}

// One row's span. The C library's wide fill writes in vector strides the
// width of the processor's; a line a pixel or two wide is cheaper written
// than called for.
inline void FillSpan(std::uint32_t* at, LONG width, std::uint32_t pixel) {
    static_assert(sizeof(wchar_t) == sizeof(std::uint32_t));
    if (width <= 4) {
        for (LONG x = 0; x < width; ++x) at[x] = pixel;
        return;
    }
    std::wmemset(reinterpret_cast<wchar_t*>(at), static_cast<wchar_t>(pixel), std::size_t(width));
}

// Calls `part` with each piece of the device rectangle the clip lets through,
// in surface pixels; the pieces do not overlap.
template <class Part>
void ForEachVisiblePart(const DeviceContext* dc, const PixelRows& rows, RECT r, Part&& part) {
    if (dc->callClip) r = Intersection(r, *dc->callClip);
    r = RECT{r.left + rows.originX, r.top + rows.originY, r.right + rows.originX, r.bottom + rows.originY};
    r = Intersection(r, RECT{0, 0, rows.width, rows.height});
    if (Empty(r)) return;
    if (!dc->drawClip) {
        part(r);
        return;
    }
    for (const RECT& c : *dc->drawClip) {
        const RECT p = Intersection(r, c);
        if (!Empty(p)) part(p);
    }
}

} // namespace

std::optional<PixelRows> DirectRows(DeviceContext* dc, cairo_t* cr) {
    if (dc->deviceScale != 1) return std::nullopt;
    cairo_surface_t* s = cairo_get_target(cr);
    // Cairo's snapshots of the surface are detached before its pixels change.
    if (dc->rowsData) {
        cairo_surface_flush(s);
        return PixelRows{s, dc->rowsData, dc->rowsStride, dc->rowsWidth, dc->rowsHeight, dc->originX, dc->originY};
    }
    if (cairo_surface_get_type(s) != CAIRO_SURFACE_TYPE_IMAGE) return std::nullopt;
    const cairo_format_t format = cairo_image_surface_get_format(s);
    if (format != CAIRO_FORMAT_ARGB32 && format != CAIRO_FORMAT_RGB24) return std::nullopt;
    cairo_surface_flush(s);
    auto* data = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(s));
    if (!data) return std::nullopt;
    PixelRows rows{s,
                   data,
                   cairo_image_surface_get_stride(s) / 4,
                   cairo_image_surface_get_width(s),
                   cairo_image_surface_get_height(s),
                   dc->originX,
                   dc->originY};
    // A surface context draws on the one surface it was made for, whose
    // pixels stay where they are.
    if (dc->kind == DCKind::Surface) {
        dc->rowsData = rows.data;
        dc->rowsStride = rows.stride;
        dc->rowsWidth = rows.width;
        dc->rowsHeight = rows.height;
    }
    return rows;
}

void FillRows(DeviceContext* dc, const PixelRows& rows, const RECT& r, COLORREF color) {
    const std::uint32_t pixel = PixelOf(color);
    ForEachVisiblePart(dc, rows, r, [&](const RECT& p) {
        for (LONG y = p.top; y < p.bottom; ++y) FillSpan(rows.data + y * rows.stride + p.left, p.right - p.left, pixel);
        cairo_surface_mark_dirty_rectangle(rows.surface, p.left, p.top, p.right - p.left, p.bottom - p.top);
    });
}

void FillRowsAcross(DeviceContext* dc, const PixelRows& rows, const ColouredRect* rects, std::size_t count) {
    struct Part {
        RECT p;
        std::uint32_t pixel;
    };
    thread_local std::vector<Part> parts;
    parts.clear();
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t pixel = PixelOf(rects[i].color);
        ForEachVisiblePart(dc, rows, rects[i].r, [&](const RECT& p) { parts.push_back(Part{p, pixel}); });
    }
    // Each run of parts over the same rows is written row by row across the
    // run, the parts of a row in their order: every pixel ends as the last
    // part over it leaves it, as when the parts are filled one by one.
    for (std::size_t from = 0; from < parts.size();) {
        const RECT& first = parts[from].p;
        std::size_t to = from + 1;
        RECT box = first;
        while (to < parts.size() && parts[to].p.top == first.top && parts[to].p.bottom == first.bottom) {
            box.left = std::min(box.left, parts[to].p.left);
            box.right = std::max(box.right, parts[to].p.right);
            ++to;
        }
        for (LONG y = first.top; y < first.bottom; ++y) {
            std::uint32_t* row = rows.data + y * rows.stride;
            for (std::size_t i = from; i < to; ++i)
                FillSpan(row + parts[i].p.left, parts[i].p.right - parts[i].p.left, parts[i].pixel);
        }
        cairo_surface_mark_dirty_rectangle(rows.surface, box.left, box.top, box.right - box.left, box.bottom - box.top);
        from = to;
    }
}

void InvertDottedFrame(DeviceContext* dc, const PixelRows& rows, const RECT& r) {
    if (Empty(r)) return;
    const LONG dx = rows.originX, dy = rows.originY;
    auto invert = [&](const RECT& part, LONG x, LONG y) {
        x += dx, y += dy;
        if (x >= part.left && x < part.right && y >= part.top && y < part.bottom)
            rows.data[y * rows.stride + x] ^= 0xFFFFFFu;
    };
    ForEachVisiblePart(dc, rows, r, [&](const RECT& part) {
        // The dots of each side, starting on the even pixels of the top and
        // left sides; the bottom and right sides continue the pattern round
        // the corners.
        for (LONG x = r.left; x < r.right; ++x) {
            if ((x - r.left) % 2 == 0) invert(part, x, r.top);
            if ((x - r.left + r.bottom - 1 - r.top) % 2 == 0 && r.bottom - 1 > r.top) invert(part, x, r.bottom - 1);
        }
        for (LONG y = r.top + 1; y < r.bottom - 1; ++y) {
            if ((y - r.top) % 2 == 0) invert(part, r.left, y);
            if ((y - r.top + r.right - 1 - r.left) % 2 == 0 && r.right - 1 > r.left) invert(part, r.right - 1, y);
        }
        cairo_surface_mark_dirty_rectangle(rows.surface, part.left, part.top, part.right - part.left,
                                           part.bottom - part.top);
    });
}

} // namespace tv::win
