/*
 * Block transfers and pattern fills on Cairo surfaces: BitBlt, StretchBlt, TransparentBlt,
 * AlphaBlend, PatBlt and StretchDIBits. Every source-taking call funnels into StretchImpl, which
 * finds the source context's readable surface and turns both rectangles into surface pixels,
 * keeping track of mirroring. When the destination is recording, the source pixels are copied into
 * a DIB and a replay closure is stored instead of drawing. Otherwise Blit either samples the
 * source straight across, paints a scaled tile for copies, colour keys and constant alpha, or
 * applies the ternary raster operation pixel by pixel on image targets. StretchDIBits wraps its
 * bits in a temporary bitmap selected into a memory context.
 */
#include "platform/gdi/raster.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "core/exceptions.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/objectimpl.h"
#include "platform/gdi/paint.h"
#include "platform/gdi/recorder.h"
#include "platform/picture/bitmap.h"
#include "platform/picture/bitmapobject.h"

namespace tv::win {

namespace {

using SurfacePtr = std::shared_ptr<cairo_surface_t>;
// The surface is destroyed when the last holder lets go.
SurfacePtr Own(cairo_surface_t* s) { return SurfacePtr(s, cairo_surface_destroy); }

// Where a device context's pixels are read from: its surface and the
// surface position of its device origin.
struct Source {
    cairo_surface_t* surface = nullptr;
    int originX = 0, originY = 0;
};

// A null context, an empty bitmap, a metafile or a printer context yields no surface, and callers
// needing a source then fail.
Source SourceOf(DeviceContext* dc) {
    Source s;
    if (!dc) return s;
    if (dc->kind == DCKind::Memory) {
        // A memory context reads from the bitmap currently selected into it.
        auto* bmp = static_cast<BitmapObject*>(dc->bitmap);
        if (!bmp || bmp->Empty()) return s;
        s.surface = bmp->SurfaceForReading();
    } else if (dc->kind != DCKind::Metafile && dc->kind != DCKind::Printer) {
        s.surface = dc->surface;
    }
    s.originX = dc->originX;
    s.originY = dc->originY;
    return s;
}

// The source rectangle, scaled into a tile of the destination's size.
SurfacePtr MakeTile(cairo_surface_t* src, double sx, double sy, double sw, double sh, int w, int h, bool flipX,
                    bool flipY, bool smooth) {
    auto tile = Own(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h));
    cairo_t* t = cairo_create(tile.get());
    cairo_pattern_t* p = cairo_pattern_create_for_surface(src);
    cairo_pattern_set_filter(p, smooth ? CAIRO_FILTER_GOOD : CAIRO_FILTER_NEAREST);
    cairo_pattern_set_extend(p, CAIRO_EXTEND_NONE);
    cairo_matrix_t m;
    // The matrix maps tile pixels to source pixels: with sw 100 and w 50, tile x 10 samples source
    // x sx + 20. Mirroring negates the scale and starts from the far edge, so tile x 0 samples sx
    // + sw.
    cairo_matrix_init(&m, (flipX ? -sw : sw) / w, 0, 0, (flipY ? -sh : sh) / h, flipX ? sx + sw : sx,
                      flipY ? sy + sh : sy);
    cairo_pattern_set_matrix(p, &m);
    // SOURCE replaces the new tile's pixels outright, and EXTEND_NONE leaves whatever falls
    // outside the source transparent.
    cairo_set_operator(t, CAIRO_OPERATOR_SOURCE);
    cairo_set_source(t, p);
    cairo_paint(t);
    cairo_pattern_destroy(p);
    cairo_destroy(t);
    // The caller reads the tile's data directly, so pending drawing is flushed first.
    cairo_surface_flush(tile.get());
    return tile;
}

std::uint32_t Ternary(DWORD rop, std::uint32_t p, std::uint32_t s, std::uint32_t d) {
    // Bits 16 to 23 of the raster operation form a truth table indexed by pattern (bit 2), source
    // (bit 1) and destination (bit 0). Each set entry ORs in its minterm, bitwise across every
    // channel; for table 0xCC (SRCCOPY) the entries 2, 3, 6 and 7 all need S, so the result is the
    // source.
    unsigned table = (rop >> 16) & 0xFF;
    std::uint32_t r = 0;
    for (unsigned i = 0; i < 8; ++i) {
        if (!(table & (1u << i))) continue;
        r |= ((i & 4) ? p : ~p) & ((i & 2) ? s : ~s) & ((i & 1) ? d : ~d);
    }
    // Only the 24 colour bits are kept; the caller preserves the destination's alpha.
    return r & 0xFFFFFF;
}

bool UsesSource(DWORD rop) {
    unsigned t = (rop >> 16) & 0xFF;
    // Entries with S clear are indices 0, 1, 4 and 5 (mask 0x33), and shifting right by two lines
    // up entries 2, 3, 6 and 7 with them. The operation reads the source only if the two halves
    // differ: for 0xF0 (PATCOPY) both give 0x30, so it does not.
    return ((t >> 2) & 0x33) != (t & 0x33);
}

// COLORREF keeps red in its low byte, while a Cairo pixel keeps it in bits 16 to 23; the alpha
// byte is left at 0.
std::uint32_t ToPixel(COLORREF c) {
    return (std::uint32_t(GetRValue(c)) << 16) | (std::uint32_t(GetGValue(c)) << 8) | GetBValue(c);
}

// The copy itself: the source tile (or none) onto the device rectangle.
void Blit(DeviceContext* dc, RECT d, bool flipX, bool flipY, cairo_surface_t* src, double sx, double sy, double sw,
          double sh, DWORD rop, const COLORREF* key, int constAlpha = -1, bool srcAlpha = false) {
    cairo_t* cr = BeginDraw(dc);
    int w = d.right - d.left, h = d.bottom - d.top;
    if (!cr || w <= 0 || h <= 0) return;
    SurfacePtr tile;
    // The fast path takes only a plain copy at device scale 1 from a different surface with no key
    // or alpha.
    if (src && src != cairo_get_target(cr) && rop == SRCCOPY && !key && constAlpha < 0 && dc->deviceScale == 1) {
        // A plain copy from another surface samples the source straight onto
        // the destination, as painting a tile of the scaled source would,
        // without making the tile. Within one surface the tile is the snapshot
        // that lets the two rectangles overlap.
        if (sw <= 0 || sh <= 0) return;
        cairo_pattern_t* p = cairo_pattern_create_for_surface(src);
        cairo_pattern_set_filter(p, dc->st.stretchMode == HALFTONE ? CAIRO_FILTER_GOOD : CAIRO_FILTER_NEAREST);
        cairo_pattern_set_extend(p, CAIRO_EXTEND_NONE);
        cairo_matrix_t m;
        cairo_matrix_init(&m, (flipX ? -sw : sw) / w, 0, 0, (flipY ? -sh : sh) / h, flipX ? sx + sw : sx,
                          flipY ? sy + sh : sy);
        // The translation is applied before the scaling, so the destination pixel d.left maps to
        // source x sx (or to sx + sw when mirrored).
        cairo_matrix_translate(&m, -d.left, -d.top);
        cairo_pattern_set_matrix(p, &m);
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        cairo_set_source(cr, p);
        cairo_rectangle(cr, d.left, d.top, w, h);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
        return;
    }
    if (src) {
        if (sw <= 0 || sh <= 0) return;
        tile = MakeTile(src, sx, sy, sw, sh, w, h, flipX, flipY, dc->st.stretchMode == HALFTONE);
        BYTE* data = cairo_image_surface_get_data(tile.get());
        int stride = cairo_image_surface_get_stride(tile.get());
        // A constant alpha without per-pixel alpha treats the source as opaque, so each tile pixel
        // gets alpha 0xFF.
        bool opaque = constAlpha >= 0 && !srcAlpha;
        if (key || opaque || rop != SRCCOPY) {
            std::uint32_t k = key ? ToPixel(*key) : 0;
            for (int y = 0; y < h; ++y) {
                auto* row = reinterpret_cast<std::uint32_t*>(data + std::size_t(y) * stride);
                for (int x = 0; x < w; ++x) {
                    if (opaque) row[x] |= 0xFF000000u;
                    // Keyed pixels become fully transparent so painting with OVER leaves the
                    // destination there. The match is exact on the 24 colour bits.
                    if (key && (row[x] & 0xFFFFFF) == k) row[x] = 0;
                }
            }
            // The tile's pixels were written directly, so Cairo has to be told before it reads the
            // tile again.
            cairo_surface_mark_dirty(tile.get());
        }
    }
    if (tile && (rop == SRCCOPY || key || constAlpha >= 0)) {
        // Keyed and alpha copies blend over the destination; a plain copy replaces it,
        // transparency included.
        cairo_set_operator(cr, key || constAlpha >= 0 ? CAIRO_OPERATOR_OVER : CAIRO_OPERATOR_SOURCE);
        cairo_set_source_surface(cr, tile.get(), d.left, d.top);
        cairo_rectangle(cr, d.left, d.top, w, h);
        if (constAlpha >= 0) {
            // Resetting the clip afterwards also drops the clip BeginDraw set on the context, so
            // both flags are updated to say Cairo is now unclipped and its clip state is not
            // known.
            cairo_clip(cr);
            cairo_paint_with_alpha(cr, constAlpha / 255.0);
            cairo_reset_clip(cr);
            dc->cairoClipKnown = false;
            dc->cairoUnclipped = true;
        } else {
            cairo_fill(cr);
        }
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
        return;
    }
    cairo_surface_t* target = cairo_get_target(cr);
    // On a non-image target the raster operation is ignored: a tile is painted as a plain copy,
    // and with no tile nothing is drawn.
    if (cairo_surface_get_type(target) != CAIRO_SURFACE_TYPE_IMAGE) {
        // Vector targets take the copy as it is.
        if (tile) {
            cairo_set_source_surface(cr, tile.get(), d.left, d.top);
            cairo_rectangle(cr, d.left, d.top, w, h);
            cairo_fill(cr);
        }
        return;
    }
    // The pattern is the current brush's colour only; a hatch or bitmap pattern plays no part in
    // these operations.
    std::uint32_t pat = ToPixel(BrushColor(dc->st.brush));
    cairo_surface_flush(target);
    BYTE* data = cairo_image_surface_get_data(target);
    int stride = cairo_image_surface_get_stride(target);
    int tw = cairo_image_surface_get_width(target), th = cairo_image_surface_get_height(target);
    // The device rectangle in surface pixels, which is where the clip rectangles and the tile's
    // rows are measured.
    RECT area{d.left + dc->originX, d.top + dc->originY, d.right + dc->originX, d.bottom + dc->originY};
    std::vector<RECT> clips;
    if (auto clip = EffectiveClip(dc))
        clips = *clip;
    else
        clips.push_back(RECT{0, 0, tw, th});
    const BYTE* tdata = tile ? cairo_image_surface_get_data(tile.get()) : nullptr;
    int tstride = tile ? cairo_image_surface_get_stride(tile.get()) : 0;
    for (const RECT& c : clips) {
        // Each clip rectangle is cut down to the destination area and the surface bounds; with no
        // clip, the whole surface is used.
        RECT r{std::max({area.left, c.left, LONG(0)}), std::max({area.top, c.top, LONG(0)}),
               std::min({area.right, c.right, LONG(tw)}), std::min({area.bottom, c.bottom, LONG(th)})};
        for (LONG y = r.top; y < r.bottom; ++y) {
            auto* row = reinterpret_cast<std::uint32_t*>(data + std::size_t(y) * stride);
            const auto* trow =
                tdata ? reinterpret_cast<const std::uint32_t*>(tdata + std::size_t(y - area.top) * tstride) : nullptr;
            for (LONG x = r.left; x < r.right; ++x) {
                std::uint32_t s = trow ? trow[x - area.left] : 0;
                // The destination keeps its alpha byte; only the colour bits come from the raster
                // operation.
                row[x] = (row[x] & 0xFF000000u) | Ternary(rop, pat, s, row[x]);
            }
        }
    }
    cairo_surface_mark_dirty(target);
}

// Device rectangle of a logical one, remembering mirroring.
RECT DeviceBox(DeviceContext* dc, int x, int y, int cx, int cy, bool& flipX, bool& flipY) {
    double x1 = x, y1 = y, x2 = double(x) + cx, y2 = double(y) + cy;
    LogicalToDevice(dc, x1, y1);
    LogicalToDevice(dc, x2, y2);
    // A negative extent, or a mapping that mirrors an axis, puts the second corner first. For x 10
    // and cx -4 the corners are 10 and 6, so flipX is set and the box runs from 6 to 10.
    flipX = x2 < x1;
    flipY = y2 < y1;
    return RECT{LONG(std::lround(std::min(x1, x2))), LONG(std::lround(std::min(y1, y2))),
                LONG(std::lround(std::max(x1, x2))), LONG(std::lround(std::max(y1, y2)))};
}

// The source pixels as a top-down 32-bit DIB, for keeping in a metafile.
struct CapturedBits {
    std::vector<BYTE> bits;
    BITMAPINFO info;
};

std::shared_ptr<CapturedBits> Capture(cairo_surface_t* src, double sx, double sy, double sw, double sh) {
    int w = int(std::lround(std::abs(sw))), h = int(std::lround(std::abs(sh)));
    auto out = std::make_shared<CapturedBits>();
    out->info.bmiHeader.biWidth = w;
    // A negative height marks the rows as top-down, as in a Windows DIB.
    out->info.bmiHeader.biHeight = -h;
    out->info.bmiHeader.biBitCount = 32;
    // An empty size or a missing surface yields the header with no pixels.
    if (w <= 0 || h <= 0 || !src) return out;
    // The tile is the same size as the source rectangle, so pixels copy one to one; mirroring is
    // left to the replay through negative source extents.
    auto tile = MakeTile(src, std::min(sx, sx + sw), std::min(sy, sy + sh), std::abs(sw), std::abs(sh), w, h, false,
                         false, false);
    out->bits.resize(std::size_t(w) * h * 4);
    const BYTE* data = cairo_image_surface_get_data(tile.get());
    int stride = cairo_image_surface_get_stride(tile.get());
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + std::size_t(y) * stride);
        BYTE* dst = out->bits.data() + std::size_t(y) * w * 4;
        for (int x = 0; x < w; ++x) {
            std::uint32_t p = row[x], a = p >> 24;
            // Cairo stores premultiplied colour and the DIB does not, so each channel is divided
            // back by alpha with rounding: alpha 128 and channel 64 give (16320 + 64) / 128 = 128.
            // Fully transparent pixels become 0.
            auto um = [a](std::uint32_t c) { return a == 0 ? 0u : std::min(255u, (c * 255 + a / 2) / a); };
            // Bytes go out blue, green, red, alpha, as in a 32-bit DIB.
            dst[x * 4 + 0] = BYTE(um(p & 0xFF));
            dst[x * 4 + 1] = BYTE(um((p >> 8) & 0xFF));
            dst[x * 4 + 2] = BYTE(um((p >> 16) & 0xFF));
            dst[x * 4 + 3] = BYTE(a);
        }
    }
    return out;
}

struct SourceRect {
    double x, y, w, h;
    bool flipX, flipY;
};

SourceRect SourceBox(DeviceContext* src, const Source& s, int sx, int sy, int scx, int scy) {
    double x1 = sx, y1 = sy, x2 = double(sx) + scx, y2 = double(sy) + scy;
    LogicalToDevice(src, x1, y1);
    LogicalToDevice(src, x2, y2);
    // Device coordinates shifted by the source origin give surface pixels; the extents are made
    // positive and the mirroring kept apart.
    SourceRect r{std::min(x1, x2) + s.originX,
                 std::min(y1, y2) + s.originY,
                 std::abs(x2 - x1),
                 std::abs(y2 - y1),
                 x2 < x1,
                 y2 < y1};
    return r;
}

BOOL StretchImpl(const char* name, HDC hdest, int x, int y, int cx, int cy, HDC hsrc, int sx, int sy, int scx, int scy,
                 DWORD rop, const COLORREF* key, int constAlpha = -1, bool srcAlpha = false) {
    DeviceContext* dc = Dc(hdest);
    DeviceContext* src = Dc(hsrc);
    if (!dc) return FALSE;
    // A colour key or an alpha always needs source pixels; otherwise the raster operation decides
    // whether it does.
    bool needSource = key || constAlpha >= 0 || UsesSource(rop);
    if (needSource && !src) return FALSE;
    Source s = needSource ? SourceOf(src) : Source{};
    SourceRect sr = needSource ? SourceBox(src, s, sx, sy, scx, scy) : SourceRect{0, 0, 0, 0, false, false};
    if (dc->recorder) {
        std::shared_ptr<CapturedBits> bits;
        // The record holds its own copy of the source pixels as they are at the time of the call.
        if (needSource) bits = Capture(s.surface, sr.x, sr.y, sr.w, sr.h);
        COLORREF k = key ? *key : 0;
        bool hasKey = key != nullptr;
        CallScope scope(dc, name, [&] {
            return CallRecord{Args(x, y, cx, cy) + ", " + Args(sx, sy, scx, scy) + ", " + Args(unsigned(rop)),
                              [=](HDC t) {
                                  // An operation that reads no source replays as PatBlt.
                                  if (!bits) {
                                      PatBlt(t, x, y, cx, cy, rop);
                                      return;
                                  }
                                  // The captured header is top-down, so the row count is its
                                  // negated height.
                                  int w = bits->info.bmiHeader.biWidth, h = -bits->info.bmiHeader.biHeight;
                                  HDC mem = CreateCompatibleDC(t);
                                  HBITMAP bmp = CreateDIBitmap(w, h, 32);
                                  for (int row = 0; row < h; ++row)
                                      std::memcpy(static_cast<BitmapObject*>(bmp)->Row(row, true),
                                                  bits->bits.data() + std::size_t(row) * w * 4, std::size_t(w) * 4);
                                  HGDIOBJ old = SelectObject(mem, bmp);
                                  int fx = sr.flipX ? -1 : 1, fy = sr.flipY ? -1 : 1;
                                  // A mirrored source is replayed with a negative extent starting
                                  // at the far edge, which restores the mirroring.
                                  int ox = sr.flipX ? w : 0, oy = sr.flipY ? h : 0;
                                  if (hasKey) {
                                      TransparentBlt(t, x, y, cx, cy, mem, ox, oy, fx * w, fy * h, k);
                                  } else if (constAlpha >= 0) {
                                      BLENDFUNCTION bf;
                                      bf.SourceConstantAlpha = BYTE(constAlpha);
                                      bf.AlphaFormat = srcAlpha ? AC_SRC_ALPHA : 0;
                                      AlphaBlend(t, x, y, cx, cy, mem, ox, oy, fx * w, fy * h, bf);
                                  } else {
                                      StretchBlt(t, x, y, cx, cy, mem, ox, oy, fx * w, fy * h, rop);
                                  }
                                  SelectObject(mem, old);
                                  DeleteDC(mem);
                                  DeleteObject(bmp);
                              }};
        });
        // While recording, a captured call is stored and not drawn.
        if (scope.Captured()) return TRUE;
    }
    bool flipX = false, flipY = false;
    RECT d = DeviceBox(dc, x, y, cx, cy, flipX, flipY);
    // The source is checked only after the recorder has had its turn, so a source with no readable
    // surface fails only when drawing for real.
    if (needSource && !s.surface) return FALSE;
    // Mirroring on the source and on the destination cancels out.
    flipX ^= sr.flipX;
    flipY ^= sr.flipY;
    Blit(dc, d, flipX, flipY, needSource ? s.surface : nullptr, sr.x, sr.y, sr.w, sr.h, rop, key, constAlpha, srcAlpha);
    return TRUE;
}

} // namespace

BOOL BitBlt(HDC dest, int x, int y, int cx, int cy, HDC src, int sx, int sy, DWORD rop) {
    return StretchImpl("BitBlt", dest, x, y, cx, cy, src, sx, sy, cx, cy, rop, nullptr);
}

BOOL StretchBlt(HDC dest, int x, int y, int cx, int cy, HDC src, int sx, int sy, int scx, int scy, DWORD rop) {
    return StretchImpl("StretchBlt", dest, x, y, cx, cy, src, sx, sy, scx, scy, rop, nullptr);
}

BOOL TransparentBlt(HDC dest, int x, int y, int cx, int cy, HDC src, int sx, int sy, int scx, int scy,
                    COLORREF transparent) {
    // The top byte of a COLORREF is masked off so it cannot stop a pixel from matching the key.
    COLORREF key = transparent & 0xFFFFFF;
    return StretchImpl("TransparentBlt", dest, x, y, cx, cy, src, sx, sy, scx, scy, SRCCOPY, &key);
}

BOOL AlphaBlend(HDC dest, int x, int y, int cx, int cy, HDC src, int sx, int sy, int scx, int scy,
                BLENDFUNCTION blend) {
    // The constant alpha runs from 0 to 255; AC_SRC_ALPHA makes the source's own alpha count,
    // otherwise the source is made opaque first.
    return StretchImpl("AlphaBlend", dest, x, y, cx, cy, src, sx, sy, scx, scy, SRCCOPY, nullptr,
                       blend.SourceConstantAlpha, (blend.AlphaFormat & AC_SRC_ALPHA) != 0);
}

BOOL PatBlt(HDC hdc, int x, int y, int cx, int cy, DWORD rop) {
    DeviceContext* dc = Dc(hdc);
    // PatBlt refuses any operation that reads a source, returning FALSE.
    if (!dc || UsesSource(rop)) return FALSE;
    CallScope scope(dc, "PatBlt", [&] {
        return CallRecord{Args(x, y, cx, cy) + ", " + Args(unsigned(rop)),
                          [=](HDC t) { PatBlt(t, x, y, cx, cy, rop); }};
    });
    if (scope.Captured()) return TRUE;
    bool fx, fy;
    RECT d = DeviceBox(dc, x, y, cx, cy, fx, fy);
    // PATCOPY fills with the brush itself and raster mode off, so hatch and pattern brushes keep
    // their pattern here.
    if (rop == PATCOPY) {
        FillPath(
            dc, dc->st.brush,
            [&](cairo_t* cr) { cairo_rectangle(cr, d.left, d.top, d.right - d.left, d.bottom - d.top); }, false);
        return TRUE;
    }
    // BLACKNESS and WHITENESS ignore the brush and fill with the solid colour directly.
    if (rop == BLACKNESS || rop == WHITENESS) {
        FillDeviceRect(dc, d, rop == BLACKNESS ? 0 : 0xFFFFFF);
        return TRUE;
    }
    // Every other operation combines the brush colour with the destination pixel by pixel.
    Blit(dc, d, false, false, nullptr, 0, 0, 0, 0, rop, nullptr);
    return TRUE;
}

int StretchDIBits(HDC hdc, int x, int y, int cx, int cy, int sx, int sy, int scx, int scy, const void* bits,
                  const BITMAPINFO* info, UINT, DWORD rop) {
    DeviceContext* dc = Dc(hdc);
    if (!dc || !bits || !info) return 0;
    const BITMAPINFOHEADER& h = info->bmiHeader;
    int bpp = h.biBitCount;
    int w = h.biWidth, rows = std::abs(h.biHeight);
    // Only uncompressed 24- and 32-bit images of positive width and non-zero height are taken;
    // anything else returns 0.
    if ((bpp != 24 && bpp != 32) || w <= 0 || rows <= 0 || h.biCompression != BI_RGB) return 0;
    // Images over 2^28 pixels are refused.
    if (std::size_t(w) * std::size_t(rows) > (std::size_t(1) << 28)) return 0;
    // A top-down image of the bits, then the common stretching path through a memory DC.
    HDC mem = CreateCompatibleDC(hdc);
    HBITMAP bmp = CreateDIBitmap(w, rows, bpp);
    // DIB rows are padded to four bytes: 10 pixels at 24 bits take 30 bytes, stored in 32.
    int srcStride = ((w * bpp / 8) + 3) & ~3;
    auto* b = static_cast<BitmapObject*>(bmp);
    for (int row = 0; row < rows; ++row) {
        // A positive height means the rows are stored bottom-up, so the bitmap's first row comes
        // from the last stored row.
        int srcRow = h.biHeight > 0 ? rows - 1 - row : row;
        std::memcpy(b->Row(row, true), static_cast<const BYTE*>(bits) + std::size_t(srcRow) * srcStride,
                    std::size_t(w) * (bpp / 8));
    }
    HGDIOBJ old = SelectObject(mem, bmp);
    // DIB source coordinates count from the bottom row.
    int top = h.biHeight > 0 ? rows - sy - scy : sy;
    BOOL ok = StretchImpl("StretchDIBits", hdc, x, y, cx, cy, mem, sx, top, scx, scy, rop, nullptr);
    SelectObject(mem, old);
    DeleteDC(mem);
    DeleteObject(bmp);
    // On success the count returned is the image's number of rows.
    return ok ? rows : 0;
}

} // namespace tv::win
