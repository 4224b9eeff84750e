// Solid fills, focus rectangles and clipped texts on surfaces of either pixel
// format, with a device origin and clips of several rectangles: the pixels
// must be those Cairo itself draws.
#include <cairo.h>
#include <cstdint>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "gdi/canvas.h"
#include "platform/gdi/clipping.h"
#include "platform/gdi/mapping.h"
#include "platform/gdi/objects.h"
#include "platform/gdi/shapes.h"
#include "platform/gdi/surfacedc.h"
#include "platform/gdi/text.h"
#include "platform/region.h"

using namespace tv::win;
using gditest::StripedSurface;
using gditest::SurfacePixels;

namespace {

// Every surface is 60 by 40 pixels, and a pixel's index in the vectors from SurfacePixels is y *
// kW + x.
constexpr int kW = 60, kH = 40;

// The device clip (surface pixels) and the clip region (device pixels) the
// cases draw under: together four separate rectangles.
const std::vector<RECT> kDeviceClip{{2, 1, 30, 39}, {34, 1, 58, 39}};
// The region is in device pixels, so the origin below shifts it to surface rectangles {5,3,45,15}
// and {5,21,45,33}. Cut by the device clip these become {5,3,30,15}, {34,3,45,15}, {5,21,30,33}
// and {34,21,45,33}: the four rectangles that stay drawable.
const std::vector<RECT> kRegion{{0, 0, 40, 12}, {0, 18, 40, 30}};
// Device point (0,0) lands on surface pixel (5,3); every expectation below that turns device
// coordinates into surface ones adds these.
constexpr int kOriginX = 5, kOriginY = 3;

// Holds the surface and the device context most cases draw on, set up with the device origin, the
// device clip and the selected clip region. Each region handle is deleted as soon as it has been
// handed over, so the clips in effect are only what the device context took from it.
struct SurfaceDc {
    cairo_surface_t* surface;
    HDC dc;
    explicit SurfaceDc(cairo_format_t format) : surface(StripedSurface(format, kW, kH)) {
        HRGN device = CreateRgnFromRects(kDeviceClip.data(), int(kDeviceClip.size()));
        dc = CreateSurfaceDC(surface, kOriginX, kOriginY, device);
        DeleteObject(device);
        HRGN region = CreateRgnFromRects(kRegion.data(), int(kRegion.size()));
        SelectClipRgn(dc, region);
        DeleteObject(region);
    }
    // The device context goes before the surface it draws on.
    ~SurfaceDc() {
        DeleteSurfaceDC(dc);
        cairo_surface_destroy(surface);
    }
};

// Whether a surface pixel lies in both clips.
bool Visible(int x, int y) {
    // Rectangles are half-open: left and top are inside, right and bottom are not.
    auto in = [](const std::vector<RECT>& rects, int px, int py) {
        for (const RECT& r : rects)
            if (px >= r.left && px < r.right && py >= r.top && py < r.bottom) return true;
        return false;
    };
    // The region is tested in device coordinates, hence the origin is taken off. Surface pixel
    // (5,3) is device (0,0), inside both, so it is visible; surface (31,5) falls in the gap
    // between the two device-clip rectangles, so it is not.
    return in(kDeviceClip, x, y) && in(kRegion, x - kOriginX, y - kOriginY);
}

} // namespace

// The fills are one reaching far past the surface, a single pixel, one crossing the gaps between
// clip rectangles, and an empty one of zero width that must change nothing.
TEST(PixelWork, SolidFillsGiveCairosOwnPixelsInsideBothClips) {
    const RECT fills[] = {{-10, -10, 100, 100}, {3, 4, 4, 5}, {20, 8, 44, 25}, {0, 0, 0, 10}};
    for (cairo_format_t format : {CAIRO_FORMAT_ARGB32, CAIRO_FORMAT_RGB24}) {
        for (const RECT& fill : fills) {
            SurfaceDc target(format);
            HBRUSH brush = CreateSolidBrush(RGB(201, 17, 99));
            FillRect(target.dc, &fill, brush);
            DeleteObject(brush);

            cairo_surface_t* want = StripedSurface(format, kW, kH);
            cairo_t* cr = cairo_create(want);
            // With antialiasing off and whole-number edges, each clip and fill covers whole
            // pixels, so the reference has no partial coverage.
            cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
            // Each pair of a device-clip rectangle and a region rectangle intersects in one of the
            // four disjoint drawable rectangles, so filling under every pair in turn paints
            // exactly their union.
            for (const RECT& d : kDeviceClip)
                for (const RECT& r : kRegion) {
                    // cairo_clip only narrows the clip, so it is saved and restored around each
                    // pair; without this the second pair would be clipped by the first.
                    cairo_save(cr);
                    cairo_rectangle(cr, d.left, d.top, d.right - d.left, d.bottom - d.top);
                    cairo_clip(cr);
                    cairo_rectangle(cr, r.left + kOriginX, r.top + kOriginY, r.right - r.left, r.bottom - r.top);
                    cairo_clip(cr);
                    cairo_set_source_rgb(cr, 201 / 255.0, 17 / 255.0, 99 / 255.0);
                    // The fill is in device coordinates, so it is moved by the origin like the
                    // region.
                    cairo_rectangle(cr, fill.left + kOriginX, fill.top + kOriginY, fill.right - fill.left,
                                    fill.bottom - fill.top);
                    cairo_fill(cr);
                    cairo_restore(cr);
                }
            cairo_destroy(cr);
            EXPECT_EQ(SurfacePixels(target.surface), SurfacePixels(want))
                << format << " " << fill.left << "," << fill.top;
            cairo_surface_destroy(want);
        }
    }
}

// Expected here: the dots form a checkerboard on the frame, pixel (dx,dy) inverted where
// (dx-left)+(dy-top) is even. The frame {20,3,22,5} gives dots at device (20,3) and (21,4). The
// last frame's top row falls at dy=-2, outside the region, and its other edges lie off the
// surface, so it must change nothing.
TEST(PixelWork, TheFocusRectangleInvertsEveryOtherFramePixelTheClipsLetThrough) {
    // Wide, one pixel high or wide, one pixel, two by two, and beyond the surface.
    const RECT frames[] = {{2, 2, 30, 20},   {4, 6, 15, 7},  {8, 1, 9, 25},
                           {10, 10, 11, 11}, {20, 3, 22, 5}, {-7, -2, 70, 50}};
    for (cairo_format_t format : {CAIRO_FORMAT_ARGB32, CAIRO_FORMAT_RGB24}) {
        for (const RECT& f : frames) {
            SurfaceDc target(format);
            // Taken before drawing so each pixel's expected value can be its old value, inverted
            // or not.
            const std::vector<std::uint32_t> before = SurfacePixels(target.surface);
            DrawFocusRect(target.dc, &f);
            const std::vector<std::uint32_t> after = SurfacePixels(target.surface);
            for (int y = 0; y < kH; ++y)
                for (int x = 0; x < kW; ++x) {
                    const int dx = x - kOriginX, dy = y - kOriginY;
                    // The bottom row and the right column count only when the frame is more than
                    // one pixel high or wide. Otherwise a one-row or one-column frame would mark
                    // the same pixels twice.
                    const bool top = dy == f.top, bottom = dy == f.bottom - 1 && f.bottom - 1 > f.top;
                    const bool left = dx == f.left, right = dx == f.right - 1 && f.right - 1 > f.left;
                    // The sides leave out the top and bottom rows, so corners come only from those
                    // rows. Every modulo below works on a non-negative difference, because across
                    // and down already require dx >= left and dy > top.
                    const bool across = dx >= f.left && dx<f.right, down = dy> f.top && dy < f.bottom - 1;
                    const bool dot = (top && across && (dx - f.left) % 2 == 0) ||
                                     (bottom && across && (dx - f.left + f.bottom - 1 - f.top) % 2 == 0) ||
                                     (left && down && (dy - f.top) % 2 == 0) ||
                                     (right && down && (dy - f.top + f.right - 1 - f.left) % 2 == 0);
                    const std::uint32_t old = before[std::size_t(y) * kW + x];
                    // XOR with 0xFFFFFF flips the three colour bytes and leaves the top byte
                    // alone, in both formats.
                    const std::uint32_t want = dot && Visible(x, y) ? old ^ 0xFFFFFFu : old;
                    ASSERT_EQ(after[std::size_t(y) * kW + x], want)
                        << format << " frame " << f.left << "," << f.top << " at " << x << "," << y;
                }
            // Inverting is its own inverse, so a second identical call must give back the
            // untouched surface.
            DrawFocusRect(target.dc, &f);
            EXPECT_EQ(SurfacePixels(target.surface), before);
        }
    }
}

// A text inside its clipping rectangle is drawn without the clip; it must
// come out as when the device context's clip holds it to the same rectangle.
// A text reaching out of it, or its background, is still cut at the edge.
TEST(PixelWork, ClippedTextsGiveThePixelsOfTheSameClipMadeByTheDeviceContext) {
    // rect is the clipping rectangle, x and y the text's start, and opaque picks the background
    // mode.
    struct Case {
        const char* text;
        RECT rect;
        int x, y;
        bool opaque;
    };
    // The cases are a text inside its rectangle, an opaque one, one too long for 30 pixels, and
    // descenders reaching below a 14-pixel rectangle.
    const Case cases[] = {{"Arroz 500 g", {0, 0, 50, 20}, 2, 2, false},
                          {"$1.234,56", {0, 0, 48, 18}, 4, 1, true},
                          {"Mercancía importada", {0, 0, 30, 20}, 2, 2, true},
                          {"gjpqy", {0, 0, 50, 14}, 2, 2, false}};
    for (const Case& c : cases) {
        std::vector<std::uint32_t> results[2];
        // Way 0 is the call under test with ETO_CLIPPED. Way 1 is the reference: the same
        // rectangle made the device context's clip, and the text drawn unclipped. Each way uses a
        // fresh surface with no origin or device clip.
        for (int way = 0; way < 2; ++way) {
            cairo_surface_t* s = StripedSurface(CAIRO_FORMAT_RGB24, kW, kH);
            HDC dc = CreateSurfaceDC(s, 0, 0, nullptr);
            // The negative height asks GDI for a character height of 13, not a cell height.
            HFONT font = CreateFont(-13, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "Arial");
            HGDIOBJ old = SelectObject(dc, font);
            SetBkMode(dc, c.opaque ? OPAQUE : TRANSPARENT);
            SetBkColor(dc, RGB(250, 240, 10));
            SetTextColor(dc, RGB(10, 20, 30));
            if (way == 0) {
                ExtTextOut(dc, c.x, c.y, ETO_CLIPPED, &c.rect, c.text);
            } else {
                IntersectClipRect(dc, c.rect.left, c.rect.top, c.rect.right, c.rect.bottom);
                ExtTextOut(dc, c.x, c.y, 0, nullptr, c.text);
            }
            SelectObject(dc, old);
            DeleteObject(font);
            DeleteSurfaceDC(dc);
            results[way] = SurfacePixels(s);
            cairo_surface_destroy(s);
        }
        EXPECT_EQ(results[0], results[1]) << c.text;
    }
}

// DrawText's background in opaque mode is cut by the rectangle like its text.
TEST(PixelWork, DrawTextsBackgroundStaysInsideItsRectangle) {
    // The snapshot before drawing is what every pixel outside the rectangle must still hold
    // afterwards.
    cairo_surface_t* s = StripedSurface(CAIRO_FORMAT_ARGB32, kW, kH);
    const std::vector<std::uint32_t> before = SurfacePixels(s);
    HDC dc = CreateSurfaceDC(s, 0, 0, nullptr);
    SetBkMode(dc, OPAQUE);
    SetBkColor(dc, RGB(250, 240, 10));
    RECT r{5, 5, 25, 30};
    // No font is selected, so the device context's own font draws. The text is far wider than the
    // 20-pixel rectangle, so both text and background reach its right edge.
    DrawText(dc, "Existencia mínima del producto", &r, DT_SINGLELINE);
    DeleteSurfaceDC(dc);
    const std::vector<std::uint32_t> after = SurfacePixels(s);
    int inside = 0;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            // Without an origin, the rectangle is in surface pixels.
            const bool in = x >= r.left && x < r.right && y >= r.top && y < r.bottom;
            if (!in) {
                EXPECT_EQ(after[std::size_t(y) * kW + x], before[std::size_t(y) * kW + x]) << x << "," << y;
            }
            // 0xFFFAF00A is RGB(250, 240, 10) at full alpha. Counting those pixels shows the
            // background was painted inside at all, so an empty result cannot pass.
            inside += in && after[std::size_t(y) * kW + x] == 0xFFFAF00Au;
        }
    EXPECT_GT(inside, 0);
    cairo_surface_destroy(s);
}

// A window's device context draws at its origin on the screen. Texts there
// must come out as the same texts drawn by a device context without an origin
// whose viewport is moved as far, whatever follows them.
TEST(PixelWork, TextsAtAWindowsOriginGiveThePixelsOfTheSameTextsMovedByTheViewport) {
    struct Case {
        int ox, oy;
        bool underline;
        UINT format;
    };
    // The cases are positive, zero and negative origins, underlined fonts, and each alignment
    // including word breaking.
    const Case cases[] = {{5, 3, false, DT_LEFT}, {0, 7, true, DT_CENTER}, {-4, 2, false, DT_RIGHT},
                          {13, 0, true, DT_LEFT}, {0, 0, false, DT_LEFT},  {-2, -5, false, DT_WORDBREAK}};
    for (const Case& c : cases) {
        std::vector<std::uint32_t> results[2];
        for (int way = 0; way < 2; ++way) {
            cairo_surface_t* s = StripedSurface(CAIRO_FORMAT_RGB24, kW, kH);
            // Way 0 gives the origin to the device context itself. Way 1 has no origin and moves
            // the viewport by the same amount instead.
            HDC dc = way == 0 ? CreateSurfaceDC(s, c.ox, c.oy, nullptr) : CreateSurfaceDC(s, 0, 0, nullptr);
            if (way == 1) SetViewportOrgEx(dc, c.ox, c.oy, nullptr);
            HFONT font = CreateFont(-13, 0, 0, 0, FW_NORMAL, 0, c.underline, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "Arial");
            HGDIOBJ old = SelectObject(dc, font);
            SetBkMode(dc, TRANSPARENT);
            SetTextColor(dc, RGB(10, 20, 30));
            RECT r{3, 2, 52, 30};
            DrawText(dc, "Panela 1 kg gjq", &r, c.format);
            ExtTextOut(dc, 6, 24, ETO_CLIPPED, &r, "$1.234,56");
            // What follows the texts is still drawn at the origin.
            HBRUSH brush = CreateSolidBrush(RGB(201, 17, 99));
            // This fill and the line after it check that the origin still holds once the texts are
            // done.
            RECT fill{40, 30, 47, 34};
            FillRect(dc, &fill, brush);
            DeleteObject(brush);
            HPEN pen = CreatePen(PS_SOLID, 1, RGB(0, 120, 0));
            HGDIOBJ oldPen = SelectObject(dc, pen);
            MoveToEx(dc, 1, 35, nullptr);
            LineTo(dc, 30, 38);
            SelectObject(dc, oldPen);
            DeleteObject(pen);
            SelectObject(dc, old);
            DeleteObject(font);
            DeleteSurfaceDC(dc);
            results[way] = SurfacePixels(s);
            cairo_surface_destroy(s);
        }
        EXPECT_EQ(results[0], results[1]) << c.ox << "," << c.oy << " format " << c.format;
    }
}

// DrawText leaves out its own clip where the device context's clips already
// hold the drawing inside its rectangle; the pixels must be those of the clip.
TEST(PixelWork, DrawTextGivesThePixelsOfItsClipWhateverTheClipsAroundIt) {
    // The clips around it are the rectangle itself, one inside it, the whole surface, one a pixel
    // wider, and a vertical band crossing it.
    const RECT rect{4, 3, 34, 17};
    const RECT around[] = {rect, {6, 5, 30, 15}, {0, 0, 60, 40}, {4, 3, 35, 17}, {20, 0, 26, 40}};
    for (const RECT& a : around) {
        for (bool opaque : {false, true}) {
            std::vector<std::uint32_t> results[2];
            for (int way = 0; way < 2; ++way) {
                cairo_surface_t* s = StripedSurface(CAIRO_FORMAT_ARGB32, kW, kH);
                // The origin (2,1) puts the drawing off the surface's corner, so clips and
                // rectangle are both moved by it.
                HDC dc = CreateSurfaceDC(s, 2, 1, nullptr);
                IntersectClipRect(dc, a.left, a.top, a.right, a.bottom);
                // The reference: the same clip made by the device context itself.
                if (way == 1) IntersectClipRect(dc, rect.left, rect.top, rect.right, rect.bottom);
                SetBkMode(dc, opaque ? OPAQUE : TRANSPARENT);
                SetBkColor(dc, RGB(250, 240, 10));
                RECT r = rect;
                // DT_NOCLIP in the reference leaves only the device context's clips, which then
                // already include the rectangle.
                DrawText(dc, "Mercancía importada gjpq", &r, way == 0 ? DT_SINGLELINE : DT_SINGLELINE | DT_NOCLIP);
                DeleteSurfaceDC(dc);
                results[way] = SurfacePixels(s);
                cairo_surface_destroy(s);
            }
            EXPECT_EQ(results[0], results[1]) << a.left << "," << a.top << "," << a.right << "," << a.bottom;
        }
    }
}

// A device context keeps what it told Cairo last (the text colour's source,
// the surface's rows, each font resolved at its scale) and draws again
// without setting it anew. Drawing that changes Cairo's state in between (a
// hatched fill's pattern, a dashed pen, a clip saved and restored, another
// scale) must leave every later call as it is on a device context of its own.
TEST(PixelWork, CallsAfterOneAnotherGiveThePixelsOfEachCallOnAFreshDeviceContext) {
    // Twelve thousand characters, far wider than the surface.
    const std::string longText(12000, 'w');
    // Each call draws with the state set just before it. Calls that change their own state (map
    // mode, background mode) set it back before returning.
    const std::vector<std::function<void(HDC, HFONT)>> calls{
        [](HDC dc, HFONT) {
            SetTextColor(dc, RGB(200, 10, 10));
            ExtTextOut(dc, 2, 1, 0, nullptr, "Arroz");
        },
        [](HDC dc, HFONT) {
            HPEN pen = CreatePen(PS_DASH, 1, RGB(0, 0, 220));
            HGDIOBJ old = SelectObject(dc, pen);
            MoveToEx(dc, 0, 14, nullptr);
            LineTo(dc, 50, 14);
            SelectObject(dc, old);
            DeleteObject(pen);
        },
        [](HDC dc, HFONT) {
            SetTextColor(dc, RGB(200, 10, 10));
            RECT r{20, 16, 52, 30};
            ExtTextOut(dc, 22, 16, ETO_OPAQUE | ETO_CLIPPED, &r, "Café");
        },
        [](HDC dc, HFONT) {
            HBRUSH brush = CreateHatchBrush(HS_DIAGCROSS, RGB(0, 140, 0));
            RECT r{0, 24, 20, 36};
            FillRect(dc, &r, brush);
            DeleteObject(brush);
        },
        [](HDC dc, HFONT) {
            SetTextColor(dc, RGB(200, 10, 10));
            MoveToEx(dc, 0, 4, nullptr);
            LineTo(dc, 40, 4);
            ExtTextOut(dc, 1, 20, 0, nullptr, "Sal");
        },
        [](HDC dc, HFONT) {
            SetTextColor(dc, RGB(10, 10, 200));
            RECT r{30, 0, 44, 12};
            ExtTextOut(dc, 31, 0, ETO_CLIPPED, &r, "Mercancía");
        },
        [](HDC dc, HFONT) {
            SetTextColor(dc, RGB(200, 10, 10));
            ExtTextOut(dc, 36, 24, 0, nullptr, "Té");
        },
        [](HDC dc, HFONT) {
            // The text is drawn at a scale of three over two, then the mapping is set back. The
            // bar under it is sized by the width measured without scaling.
            SetMapMode(dc, MM_ANISOTROPIC);
            SetWindowExtEx(dc, 2, 2, nullptr);
            SetViewportExtEx(dc, 3, 3, nullptr);
            ExtTextOut(dc, 4, 10, 0, nullptr, "Sal");
            SetMapMode(dc, MM_TEXT);
            SIZE size{};
            GetTextExtentPoint32(dc, "Sal", &size);
            RECT r{4, 30, 4 + size.cx, 31};
            HBRUSH brush = CreateSolidBrush(RGB(0, 0, 0));
            FillRect(dc, &r, brush);
            DeleteObject(brush);
        },
        [&longText](HDC dc, HFONT) {
            SetBkMode(dc, OPAQUE);
            // Opaque mode makes the long text paint its background across the surface's row.
            ExtTextOut(dc, 0, 26, ETO_RTLREADING, nullptr, longText);
            SetBkMode(dc, TRANSPARENT);
        },
        [](HDC dc, HFONT) {
            SetTextColor(dc, RGB(200, 10, 10));
            ExtTextOut(dc, 12, 28, 0, nullptr, "Arroz");
        },
    };
    // Way 0 draws every call on one device context. Way 1 gives each call a fresh device context
    // with the same origin and clips on the same surface. Both reset font, modes and colours
    // before each call, so the two can differ only in what a device context carries from one call
    // to the next.
    for (cairo_format_t format : {CAIRO_FORMAT_ARGB32, CAIRO_FORMAT_RGB24}) {
        std::vector<std::uint32_t> results[2];
        for (int way = 0; way < 2; ++way) {
            SurfaceDc target(format);
            HFONT font = CreateFont(-12, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "Arial");
            for (const auto& call : calls) {
                HDC dc = target.dc;
                if (way == 1) {
                    HRGN device = CreateRgnFromRects(kDeviceClip.data(), int(kDeviceClip.size()));
                    dc = CreateSurfaceDC(target.surface, kOriginX, kOriginY, device);
                    DeleteObject(device);
                    HRGN region = CreateRgnFromRects(kRegion.data(), int(kRegion.size()));
                    SelectClipRgn(dc, region);
                    DeleteObject(region);
                }
                HGDIOBJ old = SelectObject(dc, font);
                SetBkMode(dc, TRANSPARENT);
                SetBkColor(dc, RGB(250, 240, 10));
                SetTextColor(dc, RGB(0, 0, 0));
                call(dc, font);
                SelectObject(dc, old);
                // The font is selected back out first, so it is never deleted while selected.
                if (way == 1) DeleteSurfaceDC(dc);
            }
            DeleteObject(font);
            results[way] = SurfacePixels(target.surface);
        }
        EXPECT_EQ(results[0], results[1]) << format;
    }
}

// Cells of text drawn together (backgrounds first, then the texts) must give
// the pixels of ExtTextOut filling and clipping each cell in turn, the text
// placed by the width GetTextExtentPoint32 gives: side by side and apart,
// texts inside, reaching out and empty, under the clips and an origin, on a
// scaled mapping and with a text alignment (drawn cell by cell), and the
// device context's colours left as they were.
TEST(PixelWork, CellsOfTextGiveThePixelsOfExtTextOutCellByCell) {
    // Seven cells with anchored start points: left adds 2, right takes 3 off, centre uses the
    // midpoint. For example, cell 1 {27,0,52,14} anchors right at x=49, y=1, with dark text on
    // yellow. Cells reach past the left and right edges, and one has an empty text.
    const std::vector<TextCell> cells = [] {
        std::vector<TextCell> c(7);
        const char* texts[] = {"Arroz 500 g", "$1.234,56", "Mercancía importada", "", "gjpqy", "Té", "Sal"};
        const RECT rects[] = {{0, 0, 26, 14},   {27, 0, 52, 14}, {-3, 15, 22, 30}, {23, 15, 40, 30},
                              {41, 15, 70, 28}, {5, 31, 20, 50}, {30, 31, 46, 38}};
        const CellAnchor anchors[] = {CellAnchor::Left,   CellAnchor::Right, CellAnchor::Left, CellAnchor::Centre,
                                      CellAnchor::Centre, CellAnchor::Left,  CellAnchor::Right};
        for (std::size_t i = 0; i < c.size(); ++i) {
            c[i].rect = rects[i];
            c[i].anchor = anchors[i];
            c[i].x = anchors[i] == CellAnchor::Left    ? rects[i].left + 2
                     : anchors[i] == CellAnchor::Right ? rects[i].right - 3
                                                       : (rects[i].left + rects[i].right) / 2;
            c[i].y = rects[i].top + 1;
            c[i].text = texts[i];
            c[i].color = i % 3 ? RGB(10, 20, 30) : RGB(255, 255, 255);
            c[i].background = i % 2 ? RGB(250, 240, 10) : RGB(10, 36, 106);
        }
        return c;
    }();
    // Scaled maps 4 logical units to 3 device pixels. Aligned puts the text's bottom, not its top,
    // at y.
    enum Setting { Plain, Scaled, Aligned };
    for (cairo_format_t format : {CAIRO_FORMAT_ARGB32, CAIRO_FORMAT_RGB24}) {
        for (Setting setting : {Plain, Scaled, Aligned}) {
            std::vector<std::uint32_t> results[2];
            for (int way = 0; way < 2; ++way) {
                SurfaceDc target(format);
                HDC dc = target.dc;
                if (setting == Scaled) {
                    SetMapMode(dc, MM_ANISOTROPIC);
                    SetWindowExtEx(dc, 4, 4, nullptr);
                    SetViewportExtEx(dc, 3, 3, nullptr);
                }
                if (setting == Aligned) SetTextAlign(dc, TA_BOTTOM);
                HFONT font = CreateFont(-12, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "Arial");
                HGDIOBJ old = SelectObject(dc, font);
                SetBkMode(dc, TRANSPARENT);
                SetBkColor(dc, RGB(1, 2, 3));
                SetTextColor(dc, RGB(4, 5, 6));
                if (way == 0) {
                    // Besides drawing, the cell call must leave the background and text colours it
                    // changed per cell as they were.
                    EXPECT_TRUE(ExtTextOutCells(dc, cells.data(), cells.size()));
                    EXPECT_EQ(GetBkColor(dc), RGB(1, 2, 3));
                    EXPECT_EQ(GetTextColor(dc), RGB(4, 5, 6));
                } else {
                    // The reference places each text from its anchor by the measured width: a
                    // right-anchored text ends at x, and a centred one starts half its width,
                    // truncated, to the left.
                    for (const TextCell& c : cells) {
                        const std::string text(c.text);
                        SIZE size{};
                        GetTextExtentPoint32(dc, text, &size);
                        const int x = c.anchor == CellAnchor::Left    ? c.x
                                      : c.anchor == CellAnchor::Right ? c.x - size.cx
                                                                      : c.x - size.cx / 2;
                        SetBkColor(dc, c.background);
                        SetTextColor(dc, c.color);
                        // ETO_OPAQUE fills the cell's rectangle in its background colour and
                        // ETO_CLIPPED holds the text to it. The empty text goes through the same
                        // call, so the reference for its cell is whatever ExtTextOut does with the
                        // rectangle.
                        ExtTextOut(dc, x, c.y, ETO_OPAQUE | ETO_CLIPPED, &c.rect, text);
                    }
                }
                SelectObject(dc, old);
                DeleteObject(font);
                results[way] = SurfacePixels(target.surface);
            }
            EXPECT_EQ(results[0], results[1]) << format << " setting " << setting;
        }
    }
}
