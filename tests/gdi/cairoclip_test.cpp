// Cairo is clipped only when it draws, and a text whose ink lies inside the
// clip is drawn with Cairo unclipped. Each case is drawn under its clips and
// compared with the same drawing made with no clip at all, kept only where
// the clips let it through: a text reaching over a clip's edge, or anything
// drawn after an unclipped text, must still be cut there.
#include <cairo.h>
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "gdi/canvas.h"
#include "platform/gdi/clipping.h"
#include "platform/gdi/devicecontext.h"
#include "platform/gdi/objects.h"
#include "platform/gdi/shapes.h"
#include "platform/gdi/surfacedc.h"
#include "platform/gdi/text.h"
#include "platform/region.h"

using namespace tv::win;
using gditest::StripedSurface;
using gditest::SurfacePixels;

namespace {

constexpr int kW = 64, kH = 40;

// Where the drawing goes: a window's surface (with its origin and the visible
// area as device clip), a memory bitmap, and a printer-like context whose
// device pixels are two surface pixels each way.
enum class Target { Surface, Memory, Scaled };

struct Case {
    const char* name;
    std::vector<RECT> deviceClip; // surface pixels; surface targets only
    std::vector<RECT> region;     // the clip region, device pixels
    std::vector<RECT> own;        // the call's own rectangle, device pixels
    // Draws; with `free` the call's own rectangle does not clip.
    std::function<void(HDC, bool free)> draw;
};

constexpr int kOriginX = 3, kOriginY = 2;

bool In(const std::vector<RECT>& rects, int x, int y) {
    if (rects.empty()) return true;
    for (const RECT& r : rects)
        if (x >= r.left && x < r.right && y >= r.top && y < r.bottom) return true;
    return false;
}

int Scale(Target t) { return t == Target::Scaled ? 2 : 1; }

// The pixels after the case's drawing (none when `draw` is false), with the
// clips or without any.
std::vector<std::uint32_t> Drawn(Target target, const Case& c, bool clipped, bool draw = true) {
    HFONT font = CreateFont(-13 * Scale(target), 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "Arial");
    auto run = [&](HDC dc) {
        if (clipped && !c.region.empty()) {
            HRGN region = CreateRgnFromRects(c.region.data(), int(c.region.size()));
            SelectClipRgn(dc, region);
            DeleteObject(region);
        }
        HGDIOBJ old = SelectObject(dc, font);
        SetBkMode(dc, TRANSPARENT);
        SetBkColor(dc, RGB(250, 240, 10));
        SetTextColor(dc, RGB(10, 20, 30));
        if (draw) c.draw(dc, !clipped);
        SelectObject(dc, old);
    };
    std::vector<std::uint32_t> out;
    if (target == Target::Memory) {
        gditest::Canvas canvas(kW, kH, RGB(200, 220, 240), 32);
        run(canvas.dc());
        for (COLORREF p : canvas.Pixels()) out.push_back(p);
    } else if (target == Target::Surface) {
        cairo_surface_t* s = StripedSurface(CAIRO_FORMAT_ARGB32, kW, kH);
        HRGN device = clipped && !c.deviceClip.empty()
                          ? CreateRgnFromRects(c.deviceClip.data(), int(c.deviceClip.size()))
                          : nullptr;
        HDC dc = CreateSurfaceDC(s, kOriginX, kOriginY, device);
        if (device) DeleteObject(device);
        run(dc);
        DeleteSurfaceDC(dc);
        out = SurfacePixels(s);
        cairo_surface_destroy(s);
    } else {
        cairo_surface_t* s = StripedSurface(CAIRO_FORMAT_ARGB32, kW * 2, kH * 2);
        auto* dc = new DeviceContext(DCKind::Printer);
        dc->surface = s;
        dc->cr = cairo_create(s);
        dc->deviceScale = 2;
        dc->width = kW;
        dc->height = kH;
        dc->technology = DT_RASPRINTER;
        run(dc);
        delete dc;
        out = SurfacePixels(s);
        cairo_surface_destroy(s);
    }
    DeleteObject(font);
    return out;
}

// Whether a surface pixel lies inside all the case's clips.
bool Visible(Target target, const Case& c, int x, int y) {
    const int k = Scale(target);
    const int ox = target == Target::Surface ? kOriginX : 0, oy = target == Target::Surface ? kOriginY : 0;
    if (target == Target::Surface && !In(c.deviceClip, x, y)) return false;
    const int dx = x / k - ox, dy = y / k - oy;
    return In(c.region, dx, dy) && In(c.own, dx, dy);
}

void Line(HDC dc, int x1, int y1, int x2, int y2) {
    HPEN pen = CreatePen(PS_DASH, 1, RGB(0, 120, 0));
    HGDIOBJ old = SelectObject(dc, pen);
    MoveToEx(dc, x1, y1, nullptr);
    LineTo(dc, x2, y2);
    SelectObject(dc, old);
    DeleteObject(pen);
}

void Hatch(HDC dc, RECT r) {
    HBRUSH brush = CreateHatchBrush(HS_DIAGCROSS, RGB(140, 0, 140));
    FillRect(dc, &r, brush);
    DeleteObject(brush);
}

struct Cell {
    RECT rect;
    int x;
    const char* text;
};

void Cells(HDC dc, const std::vector<Cell>& list) {
    std::vector<TextCell> cells;
    for (const Cell& c : list) {
        TextCell t;
        t.rect = c.rect;
        t.x = c.x;
        t.y = c.rect.top + 1;
        t.text = c.text;
        t.color = RGB(10, 20, 30);
        t.background = RGB(250, 240, 10);
        cells.push_back(t);
    }
    ExtTextOutCells(dc, cells.data(), cells.size());
}

} // namespace

TEST(CairoClip, TextsAndWhatFollowsThemKeepToTheClipsAsWhenDrawnFreeAndCut) {
    const std::string wide = "Mercancía importada gjpq";
    const std::vector<Case> cases{
        // A label painted in its parent's context, a sibling window covering
        // its middle: its text reaches into the sibling.
        {"label under a sibling",
         {{0, 0, 64, 12}, {0, 12, 20, 28}, {42, 12, 64, 28}, {0, 28, 64, 40}},
         {{2, 8, 58, 30}},
         {{2, 8, 58, 30}},
         [&](HDC dc, bool free) {
             RECT r{2, 8, 58, 30};
             DrawText(dc, wide, &r, DT_SINGLELINE | DT_VCENTER | (free ? DT_NOCLIP : 0));
         }},
        // Two rectangles with a gap: one text crosses it, one lies inside the
        // left one (drawn unclipped); the line, the hatch and the solid fill
        // after it must be cut again.
        {"clip of two rectangles and drawing after an unclipped text",
         {},
         {{0, 0, 26, 40}, {30, 0, 64, 40}},
         {},
         [&](HDC dc, bool) {
             ExtTextOut(dc, 4, 2, 0, nullptr, "Arroz Diana 500 g");
             TextOut(dc, 2, 18, "Sal");
             Line(dc, 0, 30, 63, 34);
             Hatch(dc, RECT{10, 20, 50, 28});
             RECT r{20, 35, 40, 38};
             HBRUSH solid = CreateSolidBrush(RGB(201, 17, 99));
             FillRect(dc, &r, solid);
             DeleteObject(solid);
             TextOut(dc, 34, 18, "Té");
             Line(dc, 0, 16, 63, 16);
         }},
        // A text wider than its rectangle, with its background: cut by the
        // rectangle alone, then with the clip made the same rectangle.
        {"text wider than its rectangle",
         {},
         {},
         {{5, 5, 30, 20}},
         [&](HDC dc, bool free) {
             SetBkMode(dc, OPAQUE);
             RECT r{5, 5, 30, 20};
             DrawText(dc, "Existencia mínima del producto", &r, DT_SINGLELINE | (free ? DT_NOCLIP : 0));
         }},
        {"text wider than the clip made its rectangle",
         {{0, 0, 40, 40}},
         {{5, 5, 30, 20}},
         {},
         [&](HDC dc, bool) {
             RECT r{5, 5, 30, 20};
             DrawText(dc, "Existencia mínima", &r, DT_SINGLELINE | DT_NOCLIP);
             Line(dc, 0, 12, 63, 12);
         }},
        // The call's own rectangle inside the clip: the text crosses the
        // clip's edge but not the rectangle's, then the rectangle's but not
        // the clip's.
        {"call's rectangle inside a clip, text over the clip's edge",
         {{0, 0, 30, 40}, {33, 0, 64, 40}},
         {{0, 0, 44, 40}},
         {{8, 4, 52, 20}},
         [&](HDC dc, bool free) {
             RECT r{8, 4, 52, 20};
             ExtTextOut(dc, 10, 6, free ? 0 : ETO_CLIPPED, &r, "Mercancía importada");
         }},
        {"call's rectangle inside a clip, text over the rectangle's edge",
         {},
         {{0, 0, 60, 40}},
         {{8, 20, 24, 36}},
         [&](HDC dc, bool free) {
             RECT r{8, 20, 24, 36};
             ExtTextOut(dc, 10, 22, free ? 0 : ETO_CLIPPED, &r, "Panela 1 kg");
         }},
        // A grid's cells drawn together: their texts inside the clip, then one
        // crossing it; a line after each.
        {"cells inside the clip",
         {},
         {{0, 0, 30, 40}, {34, 0, 64, 40}},
         {},
         [&](HDC dc, bool) {
             Cells(dc, {{RECT{0, 0, 30, 14}, 2, "Arroz"}, {RECT{34, 0, 64, 14}, 36, "Té"}});
             Line(dc, 0, 20, 63, 20);
         }},
        {"cells over the clip's edge",
         {{0, 0, 64, 30}},
         {{0, 0, 30, 40}, {34, 0, 64, 40}},
         {},
         [&](HDC dc, bool) {
             Cells(dc, {{RECT{0, 0, 30, 14}, 2, "Arroz"}, {RECT{0, 16, 64, 38}, 4, "Mercancía importada"}});
             Line(dc, 0, 14, 63, 14);
         }},
        // An underlined prefix character is underlined over its whole advance,
        // beyond its ink: the clip cuts the underline where it cuts no glyph.
        {"underlined prefix, clip in its left bearing",
         {},
         {{5, 0, 64, 40}},
         {},
         [&](HDC dc, bool) {
             for (int i = 0; i < 3; ++i) {
                 RECT r{4 - i, 2 + 12 * i, 60, 14 + 12 * i};
                 DrawText(dc, i == 0 ? "&1" : i == 1 ? "&Il" : "&T", &r, DT_SINGLELINE | DT_NOCLIP);
             }
         }},
        // Lines broken at words, the last ones past the rectangle's bottom.
        {"word-broken lines past the bottom",
         {},
         {{0, 0, 64, 40}},
         {{4, 2, 50, 26}},
         [&](HDC dc, bool free) {
             RECT r{4, 2, 50, 26};
             DrawText(dc, "Leche entera bolsa de un litro", &r, DT_WORDBREAK | (free ? DT_NOCLIP : 0));
         }},
    };
    for (Target target : {Target::Surface, Target::Memory, Target::Scaled}) {
        for (const Case& c : cases) {
            const std::vector<std::uint32_t> before = Drawn(target, c, false, false);
            const std::vector<std::uint32_t> free = Drawn(target, c, false);
            const std::vector<std::uint32_t> clipped = Drawn(target, c, true);
            ASSERT_EQ(before.size(), clipped.size());
            ASSERT_NE(before, free) << c.name;
            const int w = kW * Scale(target);
            int wrong = 0;
            for (std::size_t i = 0; i < clipped.size() && wrong < 5; ++i) {
                const int x = int(i) % w, y = int(i) / w;
                const std::uint32_t want = Visible(target, c, x, y) ? free[i] : before[i];
                if (clipped[i] != want) {
                    ++wrong;
                    ADD_FAILURE() << c.name << ", target " << int(target) << ": pixel " << x << "," << y;
                }
            }
        }
    }
}

namespace {

// Plain, bold, italic, fixed-pitch and bold italic faces of the sweeps below:
// their bearings and overhangs put ink at every fraction of a pixel.
struct SweepFont {
    int height, weight;
    bool italic;
    const char* face;
};
const SweepFont kSweepFonts[] = {{-11, FW_NORMAL, false, "Arial"},
                                 {-13, FW_BOLD, false, "Arial"},
                                 {-16, FW_NORMAL, true, "Arial"},
                                 {-12, FW_NORMAL, false, "DejaVu Sans Mono"},
                                 {-14, FW_BOLD, true, "DejaVu Math TeX Gyre"}};

} // namespace

// Labels whose rectangle is their text's own box, clipped to it as a control
// is painted: the glyphs' ink comes within a pixel of every edge, at every
// fraction of a pixel the fonts' bearings and widths give, so whether Cairo
// may draw them unclipped is decided at the pixel's edge.
TEST(CairoClip, TextsFillingTheirLabelGiveThePixelsOfTheLabelsClip) {
    const auto& fonts = kSweepFonts;
    const char* texts[] = {"AVJjy", "Wj", "fijl", "Ñandú", "Çé", "7700000360175", "(%)", "Ýý", "x", "Tallyvo «01»",
                           "gjpqy", "ÁÉÍ",
                           // An underlined prefix character reaches as far as its advance.
                           "&lápiz", "&Jugo", "Ca&jj", "&1", "&Wj", "Ven&ta", "&f", "A&j"};
    const UINT aligns[] = {DT_LEFT, DT_CENTER, DT_RIGHT};
    const UINT valigns[] = {DT_TOP, DT_VCENTER, DT_BOTTOM};
    int drawn = 0;
    for (const SweepFont& f : fonts) {
        HFONT font = CreateFont(f.height, 0, 0, 0, f.weight, f.italic, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, f.face);
        for (const char* text : texts) {
            for (UINT align : aligns) {
                for (UINT valign : valigns) {
                    std::vector<std::uint32_t> results[2];
                    RECT label{};
                    for (int way = 0; way < 2; ++way) {
                        cairo_surface_t* s = StripedSurface(CAIRO_FORMAT_ARGB32, kW * 2, kH);
                        HDC dc = CreateSurfaceDC(s, kOriginX, kOriginY, nullptr);
                        HGDIOBJ old = SelectObject(dc, font);
                        SetBkMode(dc, TRANSPARENT);
                        SetTextColor(dc, RGB(10, 20, 30));
                        RECT r{7, 5, 7, 5};
                        DrawText(dc, text, &r, DT_SINGLELINE | DT_CALCRECT);
                        label = r;
                        if (way == 0) IntersectClipRect(dc, r.left, r.top, r.right, r.bottom);
                        DrawText(dc, text, &r, DT_SINGLELINE | align | valign | (way == 1 ? DT_NOCLIP : 0));
                        SelectObject(dc, old);
                        DeleteSurfaceDC(dc);
                        results[way] = SurfacePixels(s);
                        cairo_surface_destroy(s);
                    }
                    // The free drawing kept inside the label, the rest as before.
                    cairo_surface_t* s = StripedSurface(CAIRO_FORMAT_ARGB32, kW * 2, kH);
                    const std::vector<std::uint32_t> before = SurfacePixels(s);
                    cairo_surface_destroy(s);
                    std::vector<std::uint32_t> want = before;
                    for (std::size_t i = 0; i < want.size(); ++i) {
                        const int x = int(i) % (kW * 2) - kOriginX, y = int(i) / (kW * 2) - kOriginY;
                        if (x >= label.left && x < label.right && y >= label.top && y < label.bottom)
                            want[i] = results[1][i];
                    }
                    drawn += results[1] != before;
                    EXPECT_EQ(results[0], want)
                        << f.face << " " << f.height << " \"" << text << "\" " << align << " " << valign;
                }
            }
        }
        DeleteObject(font);
    }
    EXPECT_GT(drawn, 400);
}

// A text said to lie inside a rectangle puts no pixel outside it, so that a
// fill of the rectangle drawn next covers it whole (an edit's line selected
// whole is drawn once, in the highlight's colours). Its own box, the
// highlight an edit fills behind a selected line, holds a scanned code.
TEST(CairoClip, ATextSaidInsideARectangleDrawsNothingOutsideIt) {
    const auto& fonts = kSweepFonts;
    const char* texts[] = {"7700000360175", "AVJjy", "Wj", "fijl", "Ñandú", "gjpqy", "ÁÉÍ", "x", "(%)", "1"};
    int inside = 0, outside = 0;
    for (const SweepFont& f : fonts) {
        HFONT font = CreateFont(f.height, 0, 0, 0, f.weight, f.italic, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, f.face);
        for (const char* text : texts) {
            for (int x = 4; x < 6; ++x) {
                cairo_surface_t* s = StripedSurface(CAIRO_FORMAT_ARGB32, kW * 2, kH);
                const std::vector<std::uint32_t> before = SurfacePixels(s);
                HDC dc = CreateSurfaceDC(s, kOriginX, kOriginY, nullptr);
                HGDIOBJ old = SelectObject(dc, font);
                SetBkMode(dc, TRANSPARENT);
                SetTextColor(dc, RGB(10, 20, 30));
                SIZE size{};
                GetTextExtentPoint32(dc, text, &size);
                const RECT box{x, 5, x + size.cx, 5 + size.cy};
                const bool said = TextInkWithin(dc, x, 5, text, box);
                TextOut(dc, x, 5, text);
                SelectObject(dc, old);
                DeleteSurfaceDC(dc);
                const std::vector<std::uint32_t> after = SurfacePixels(s);
                cairo_surface_destroy(s);
                bool spilled = false;
                for (std::size_t i = 0; i < after.size(); ++i) {
                    const int px = int(i) % (kW * 2) - kOriginX, py = int(i) / (kW * 2) - kOriginY;
                    if ((px < box.left || px >= box.right || py < box.top || py >= box.bottom) && after[i] != before[i])
                        spilled = true;
                }
                if (said) {
                    EXPECT_FALSE(spilled) << f.face << " " << f.height << " \"" << text << "\" at " << x;
                }
                inside += said;
                outside += spilled;
                if (f.height == -11 && std::string(text) == "7700000360175") {
                    EXPECT_TRUE(said) << "a scanned code in a plain font lies inside its own box";
                }
            }
        }
        DeleteObject(font);
    }
    // Both answers come up: the test sees texts whose ink leaves their box.
    EXPECT_GT(inside, 10);
    EXPECT_GT(outside, 5);
}
