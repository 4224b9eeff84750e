// Clip regions, saved states and mapping modes.
#include <gtest/gtest.h>

#include "gdi/canvas.h"
#include "platform/gdi/clipping.h"
#include "platform/gdi/mapping.h"
#include "platform/gdi/raster.h"
#include "platform/gdi/shapes.h"
#include "platform/gdi/text.h"

using namespace tv::win;
using gditest::Canvas;

namespace {
const COLORREF kWhite = RGB(255, 255, 255), kRed = RGB(255, 0, 0), kBlue = RGB(0, 0, 255);

void FillAll(HDC dc, COLORREF c) {
    HBRUSH b = CreateSolidBrush(c);
    RECT r{-1000, -1000, 1000, 1000};
    FillRect(dc, &r, b);
    DeleteObject(b);
}
} // namespace

TEST(Clipping, CombinedClipsAreRestoredByRestoreDC) {
    Canvas c(40, 40);
    EXPECT_EQ(IntersectClipRect(c.dc(), 10, 10, 30, 30), SIMPLEREGION);
    int saved = SaveDC(c.dc());
    EXPECT_EQ(ExcludeClipRect(c.dc(), 15, 15, 20, 20), COMPLEXREGION);
    RECT box;
    EXPECT_EQ(GetClipBox(c.dc(), &box), COMPLEXREGION);
    EXPECT_EQ(box.left, 10);
    EXPECT_EQ(box.bottom, 30);
    RECT hole{16, 16, 19, 19}, ring{10, 10, 12, 12};
    EXPECT_FALSE(RectVisible(c.dc(), &hole));
    EXPECT_TRUE(RectVisible(c.dc(), &ring));
    FillAll(c.dc(), kRed);
    EXPECT_EQ(c.Count(kRed), 20 * 20 - 5 * 5);
    EXPECT_EQ(c.Pixel(17, 17), kWhite);

    ASSERT_TRUE(RestoreDC(c.dc(), saved));
    FillAll(c.dc(), kBlue);
    EXPECT_EQ(c.Count(kBlue), 20 * 20) << "the hole is gone, the intersection stays";
    EXPECT_EQ(c.Pixel(9, 9), kWhite);
    EXPECT_FALSE(RestoreDC(c.dc(), saved)) << "that state was used up";

    SelectClipRgn(c.dc(), nullptr);
    HRGN probe = CreateRectRgn(0, 0, 0, 0);
    EXPECT_EQ(GetClipRgn(c.dc(), probe), 0);
    FillAll(c.dc(), kRed);
    EXPECT_EQ(c.Count(kRed), 40 * 40);
    DeleteObject(probe);
}

TEST(Clipping, ExtSelectClipRgnCombinesInEveryMode) {
    struct Case {
        int mode;
        int count;
    };
    // Current clip: 0..20 x 0..10 (200 px); region: 10..30 x 0..10 (200 px), overlap 100.
    for (Case k :
         {Case{RGN_AND, 100}, Case{RGN_OR, 300}, Case{RGN_XOR, 200}, Case{RGN_DIFF, 100}, Case{RGN_COPY, 200}}) {
        Canvas c(40, 10);
        IntersectClipRect(c.dc(), 0, 0, 20, 10);
        HRGN rgn = CreateRectRgn(10, 0, 30, 10);
        ExtSelectClipRgn(c.dc(), rgn, k.mode);
        DeleteObject(rgn); // the device context keeps its own copy
        FillAll(c.dc(), kRed);
        EXPECT_EQ(c.Count(kRed), k.count) << k.mode;
        HRGN copy = CreateRectRgn(0, 0, 0, 0);
        EXPECT_EQ(GetClipRgn(c.dc(), copy), 1);
        EXPECT_EQ(PtInRegion(copy, 15, 5), k.mode == RGN_AND || k.mode == RGN_OR || k.mode == RGN_COPY);
        DeleteObject(copy);
    }
}

TEST(Clipping, ClipRegionsAreInDeviceCoordinatesAndRectanglesInLogical) {
    Canvas c(40, 40);
    SetViewportOrgEx(c.dc(), 10, 10, nullptr);
    IntersectClipRect(c.dc(), 0, 0, 5, 5); // device 10..15
    RECT box;
    GetClipBox(c.dc(), &box);
    EXPECT_EQ(box.left, 0);
    EXPECT_EQ(box.right, 5);
    FillAll(c.dc(), kRed);
    EXPECT_EQ(c.Count(kRed, RECT{10, 10, 15, 15}), 25);
    EXPECT_EQ(c.Count(kRed), 25);
}

// The clip functions combine band lists without region objects: each step
// must leave the clip CombineRgn makes of the same rectangles, and a
// rectangle moved by whole units (MM_TEXT) must land where the anisotropic
// mapping of one unit to one pixel puts it.
TEST(Clipping, ClipStepsGiveTheRegionsCombineRgnMakes) {
    struct Step {
        int mode; // RGN_AND: IntersectClipRect, RGN_DIFF: ExcludeClipRect, else ExtSelectClipRgn
        RECT r;
    };
    const std::vector<std::vector<Step>> runs{
        {{RGN_AND, {5, 5, 30, 30}}, {RGN_DIFF, {10, 10, 15, 15}}, {RGN_DIFF, {20, 8, 40, 12}}},
        {{RGN_DIFF, {0, 0, 10, 10}}, {RGN_AND, {5, 5, 25, 25}}, {RGN_OR, {30, 0, 35, 5}}},
        {{RGN_AND, {12, 3, 8, 20}}, {RGN_XOR, {0, 0, 10, 10}}, {RGN_AND, {3, 3, 3, 9}}},
        {{RGN_DIFF, {-5, -5, 100, 100}}, {RGN_OR, {1, 1, 4, 4}}, {RGN_AND, {2, 2, 9, 9}}},
        {{RGN_AND, {0, 0, 40, 40}}, {RGN_AND, {38, 38, 60, 60}}, {RGN_DIFF, {39, 39, 40, 40}}},
        // Met with nothing, then again: an empty clip stays empty.
        {{RGN_AND, {0, 0, 10, 10}}, {RGN_AND, {20, 20, 30, 30}}, {RGN_AND, {1, 1, 5, 5}}},
        {{RGN_AND, {4, 4, 20, 20}}, {RGN_AND, {9, 9, 9, 15}}, {RGN_OR, {0, 0, 3, 3}}, {RGN_AND, {1, 1, 2, 40}}},
        {{RGN_AND, {-30, 5, 100, 6}}, {RGN_AND, {10, -4, 11, 80}}},
    };
    const POINT origins[] = {{0, 0}, {7, -3}, {-11, 4}};
    for (const POINT& org : origins)
        for (std::size_t i = 0; i < runs.size(); ++i) {
            Canvas plain(40, 40), mapped(40, 40);
            SetWindowOrgEx(plain.dc(), org.x, org.y, nullptr);
            SetViewportOrgEx(plain.dc(), 3, 2, nullptr);
            SetMapMode(mapped.dc(), MM_ANISOTROPIC);
            SetWindowExtEx(mapped.dc(), 1, 1, nullptr);
            SetViewportExtEx(mapped.dc(), 1, 1, nullptr);
            SetWindowOrgEx(mapped.dc(), org.x, org.y, nullptr);
            SetViewportOrgEx(mapped.dc(), 3, 2, nullptr);
            HRGN want = CreateRectRgn(0, 0, 40, 40);
            for (const Step& step : runs[i]) {
                // The step's rectangle in device pixels.
                const RECT d{step.r.left - org.x + 3, step.r.top - org.y + 2, step.r.right - org.x + 3,
                             step.r.bottom - org.y + 2};
                HRGN rect = CreateRectRgn(d.left, d.top, d.right, d.bottom);
                const int expected = CombineRgn(want, want, rect, step.mode);
                for (HDC dc : {plain.dc(), mapped.dc()}) {
                    int got;
                    if (step.mode == RGN_AND)
                        got = IntersectClipRect(dc, step.r.left, step.r.top, step.r.right, step.r.bottom);
                    else if (step.mode == RGN_DIFF)
                        got = ExcludeClipRect(dc, step.r.left, step.r.top, step.r.right, step.r.bottom);
                    else
                        got = ExtSelectClipRgn(dc, rect, step.mode);
                    EXPECT_EQ(got, expected) << "run " << i << " origin " << org.x << "," << org.y;
                    HRGN clip = CreateRectRgn(0, 0, 0, 0);
                    ASSERT_EQ(GetClipRgn(dc, clip), 1);
                    EXPECT_TRUE(EqualRgn(clip, want)) << "run " << i << " origin " << org.x << "," << org.y;
                    DeleteObject(clip);
                }
                DeleteObject(rect);
            }
            DeleteObject(want);
        }
}

// A window excludes the controls that cover it at once; the clip must be the
// one ExcludeClipRect leaves for each of them in turn.
TEST(Clipping, ExcludingRectanglesAtOnceLeavesTheClipOfExcludingEachInTurn) {
    const std::vector<std::vector<RECT>> lists{
        {{2, 2, 10, 10}},
        {{2, 2, 10, 10}, {5, 5, 20, 12}, {30, 1, 35, 39}, {0, 20, 40, 22}},
        {{10, 10, 4, 4}, {6, 6, 6, 30}, {-10, -10, 3, 50}},
        {{1, 1, 5, 5}, {5, 1, 9, 5}, {1, 5, 5, 9}, {5, 5, 9, 9}, {12, 3, 14, 25}, {3, 12, 25, 14}, {20, 20, 60, 60}},
        {{0, 0, 40, 40}, {3, 3, 4, 4}},
    };
    for (std::size_t i = 0; i < lists.size(); ++i)
        for (bool clipped : {false, true}) {
            Canvas once(40, 40), each(40, 40);
            for (HDC dc : {once.dc(), each.dc()}) {
                SetViewportOrgEx(dc, 2, -1, nullptr);
                if (clipped) IntersectClipRect(dc, 3, 0, 33, 30);
            }
            const int got = ExcludeClipRects(once.dc(), lists[i]);
            int want = 0;
            for (const RECT& r : lists[i]) want = ExcludeClipRect(each.dc(), r.left, r.top, r.right, r.bottom);
            EXPECT_EQ(got, want) << i;
            HRGN a = CreateRectRgn(0, 0, 0, 0), b = CreateRectRgn(0, 0, 0, 0);
            GetClipRgn(once.dc(), a);
            GetClipRgn(each.dc(), b);
            EXPECT_TRUE(EqualRgn(a, b)) << i << (clipped ? " clipped" : "");
            DeleteObject(a);
            DeleteObject(b);
        }
}

TEST(Mapping, AnisotropicMappingMirroredInX) {
    Canvas c(100, 50);
    EXPECT_EQ(SetMapMode(c.dc(), MM_ANISOTROPIC), MM_TEXT);
    SetWindowExtEx(c.dc(), 100, 50, nullptr);
    SetViewportExtEx(c.dc(), -100, 50, nullptr);
    SetViewportOrgEx(c.dc(), 100, 0, nullptr);
    POINT p[2] = {{10, 5}, {30, 20}};
    LPtoDP(c.dc(), p, 2);
    EXPECT_EQ(p[0].x, 90);
    EXPECT_EQ(p[1].x, 70);
    EXPECT_EQ(p[1].y, 20);
    DPtoLP(c.dc(), p, 2);
    EXPECT_EQ(p[0].x, 10);
    EXPECT_EQ(p[1].x, 30);

    HBRUSH red = CreateSolidBrush(kRed);
    RECT r{10, 5, 30, 20};
    FillRect(c.dc(), &r, red);
    EXPECT_EQ(c.Count(kRed), 20 * 15);
    EXPECT_EQ(c.Pixel(75, 10), kRed);
    EXPECT_EQ(c.Pixel(15, 10), kWhite);
    DeleteObject(red);

    // A line from left to right runs from right to left on the device.
    MoveToEx(c.dc(), 0, 30, nullptr);
    LineTo(c.dc(), 40, 30);
    EXPECT_EQ(c.Pixel(99, 30), RGB(0, 0, 0));
    EXPECT_EQ(c.Pixel(65, 30), RGB(0, 0, 0));
    EXPECT_EQ(c.Pixel(30, 30), kWhite);

    // Text is still readable: drawn left to right inside the mirrored rectangle.
    SetBkMode(c.dc(), TRANSPARENT);
    RECT t{0, 35, 50, 50};
    DrawText(c.dc(), "Hola", &t, DT_LEFT | DT_SINGLELINE);
    EXPECT_LT(c.Count(kWhite, RECT{50, 35, 100, 50}), 50 * 15);
    EXPECT_EQ(c.Count(kWhite, RECT{0, 35, 50, 50}), 50 * 15);
}

TEST(Mapping, ScaledModesScalePensFontsAndExtents) {
    Canvas c(100, 100);
    SetMapMode(c.dc(), MM_ANISOTROPIC);
    SetWindowExtEx(c.dc(), 10, 10, nullptr);
    SetViewportExtEx(c.dc(), 20, 20, nullptr);
    HPEN pen = CreatePen(PS_SOLID, 2, RGB(0, 0, 0));
    HGDIOBJ old = SelectObject(c.dc(), pen);
    MoveToEx(c.dc(), 0, 10, nullptr);
    LineTo(c.dc(), 40, 10);
    int thick = 0;
    for (int y = 15; y < 26; ++y) thick += c.Pixel(40, y) == RGB(0, 0, 0);
    EXPECT_EQ(thick, 4) << "a 2-unit pen is 4 pixels at twice the scale";
    SelectObject(c.dc(), old);
    DeleteObject(pen);

    Canvas plain(10, 10);
    HFONT f = CreateFont(-10, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");
    SelectObject(plain.dc(), f);
    SelectObject(c.dc(), f);
    SIZE a, b;
    GetTextExtentPoint32(plain.dc(), "Inventario", &a);
    GetTextExtentPoint32(c.dc(), "Inventario", &b);
    EXPECT_NEAR(b.cx, a.cx, 1) << "extents come back in logical units";
    SelectObject(plain.dc(), GetStockObject(DEFAULT_GUI_FONT));
    SelectObject(c.dc(), GetStockObject(DEFAULT_GUI_FONT));
    DeleteObject(f);

    EXPECT_FALSE(SetWindowExtEx(c.dc(), 0, 5, nullptr));
    EXPECT_EQ(SetMapMode(c.dc(), 99), 0);
}

TEST(Mapping, IsotropicKeepsTheAspect) {
    Canvas c(10, 10);
    SetMapMode(c.dc(), MM_ISOTROPIC);
    SetWindowExtEx(c.dc(), 100, 100, nullptr);
    SetViewportExtEx(c.dc(), 400, 200, nullptr);
    SIZE v;
    GetViewportExtEx(c.dc(), &v);
    EXPECT_EQ(v.cx, 200);
    EXPECT_EQ(v.cy, 200);
    EXPECT_EQ(GetDeviceCaps(c.dc(), LOGPIXELSX), 96);
    EXPECT_EQ(GetDeviceCaps(c.dc(), HORZRES), 10);
    EXPECT_EQ(GetDeviceCaps(c.dc(), PHYSICALOFFSETX), 0);
}

#include "platform/gdi/surfacedc.h"

TEST(SurfaceDC, DrawsAtItsOriginInsideTheDeviceClip) {
    cairo_surface_t* screen = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 60, 40);
    HRGN visible = CreateRectRgn(10, 5, 40, 25);
    HDC dc = CreateSurfaceDC(screen, 10, 5, visible);
    DeleteObject(visible); // copied
    HWND wnd = reinterpret_cast<HWND>(0x1234);
    SetDCWindow(dc, wnd);
    EXPECT_EQ(WindowFromDC(dc), wnd);
    RECT box;
    GetClipBox(dc, &box);
    EXPECT_EQ(box.left, 0);
    EXPECT_EQ(box.top, 0);
    EXPECT_EQ(box.right, 30);
    EXPECT_EQ(box.bottom, 20);
    RECT outside{31, 0, 40, 10};
    EXPECT_FALSE(RectVisible(dc, &outside));
    FillAll(dc, kRed);
    // A clip region of the caller narrows it further, in its own coordinates.
    IntersectClipRect(dc, 0, 0, 5, 5);
    FillAll(dc, kBlue);
    cairo_surface_flush(screen);
    auto px = [&](int x, int y) {
        return reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(screen) +
                                                      y * cairo_image_surface_get_stride(screen))[x] &
               0xFFFFFF;
    };
    EXPECT_EQ(px(9, 5), 0u);
    EXPECT_EQ(px(10, 5), 0x0000FFu) << "blue in the caller's clip";
    EXPECT_EQ(px(15, 10), 0xFF0000u);
    EXPECT_EQ(px(39, 24), 0xFF0000u);
    EXPECT_EQ(px(40, 24), 0u);
    EXPECT_EQ(px(39, 25), 0u);
    DeleteSurfaceDC(dc);
    cairo_surface_destroy(screen);
}

// The union is made at once from the rectangles' edges: random lists of
// overlapping, touching and empty rectangles must leave the clip the
// rectangles excluded one by one leave.
TEST(Clipping, ExcludingRandomRectanglesAtOnceMatchesExcludingEachInTurn) {
    unsigned seed = 12345;
    auto next = [&seed](int n) {
        seed = seed * 1103515245u + 12345u;
        return int((seed >> 8) % unsigned(n));
    };
    for (int run = 0; run < 300; ++run) {
        std::vector<RECT> rects(std::size_t(1 + next(14)));
        for (RECT& r : rects) {
            // A coarse grid makes edges meet and rectangles touch often.
            const int x = next(12) * 4 - 4, y = next(12) * 4 - 4;
            r = RECT{x, y, x + next(6) * 4, y + next(6) * 4};
        }
        Canvas once(40, 40), each(40, 40);
        if (run % 3 == 1)
            for (HDC dc : {once.dc(), each.dc()}) ExcludeClipRect(dc, 6, 6, 18, 30); // a complex clip to start from
        const int got = ExcludeClipRects(once.dc(), rects);
        int want = 0;
        for (const RECT& r : rects) want = ExcludeClipRect(each.dc(), r.left, r.top, r.right, r.bottom);
        EXPECT_EQ(got, want) << "run " << run;
        HRGN a = CreateRectRgn(0, 0, 0, 0), b = CreateRectRgn(0, 0, 0, 0);
        GetClipRgn(once.dc(), a);
        GetClipRgn(each.dc(), b);
        EXPECT_TRUE(EqualRgn(a, b)) << "run " << run;
        DeleteObject(a);
        DeleteObject(b);
    }
}

// A window's children are painted one after another into its device
// context: each moves the origin, narrows the clip to its rectangle and
// puts it back. Over a visible area cut into several bands (a window with
// children and siblings over it), each fill must land exactly in its
// rectangle's part of that area, however the clip came back to what Cairo
// already held.
TEST(SurfaceDC, ChildrenPaintedInTurnKeepInsideTheVisibleArea) {
    constexpr int kW = 60, kH = 40, kOx = 7, kOy = 3;
    cairo_surface_t* screen = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kW, kH);
    HRGN visible = CreateRectRgn(kOx, kOy, kOx + 50, kOy + 34);
    HRGN hole = CreateRectRgn(kOx + 10, kOy + 8, kOx + 30, kOy + 14);
    CombineRgn(visible, visible, hole, RGN_DIFF);
    SetRectRgn(hole, kOx + 20, kOy + 20, kOx + 60, kOy + 26);
    CombineRgn(visible, visible, hole, RGN_DIFF);
    ASSERT_GT(RegionRects(visible).size(), 3u);
    HDC dc = CreateSurfaceDC(screen, kOx, kOy, visible);
    struct Child {
        RECT r; // in the window's client area
        COLORREF color;
    };
    const std::vector<Child> children{{{2, 2, 16, 12}, kRed},         {{12, 6, 40, 24}, kBlue},
                                      {{-5, 18, 12, 40}, kRed},       {{25, 0, 55, 10}, RGB(0, 160, 0)},
                                      {{30, 28, 45, 36}, kBlue},      {{0, 0, 0, 9}, kRed},
                                      {{12, 6, 40, 24}, RGB(9, 9, 9)}};
    std::vector<std::uint32_t> want(kW * kH, 0);
    for (int pass = 0; pass < 2; ++pass)
        for (const Child& c : children) {
            const int saved = SaveDC(dc);
            POINT org;
            GetViewportOrgEx(dc, &org);
            SetViewportOrgEx(dc, org.x + c.r.left, org.y + c.r.top, nullptr);
            IntersectClipRect(dc, 0, 0, c.r.right - c.r.left, c.r.bottom - c.r.top);
            if (pass == 1) {
                // The same clip again, as another object, and a blend that
                // resets Cairo's clip behind the device context's back.
                const int again = SaveDC(dc);
                IntersectClipRect(dc, 1, 1, 2, 2);
                RestoreDC(dc, again);
                IntersectClipRect(dc, -100, -100, 100, 100);
                Canvas src(4, 4, RGB(1, 2, 3));
                AlphaBlend(dc, -50, -50, 200, 200, src.dc(), 0, 0, 4, 4, BLENDFUNCTION{AC_SRC_OVER, 0, 255, 0});
            }
            HBRUSH b = CreateSolidBrush(c.color);
            RECT all{-100, -100, 100, 100};
            if (pass == 0) {
                FillRect(dc, &all, b); // written into the pixels
            } else {
                // Filled through Cairo, after the blend reset its clip.
                HPEN p = CreatePen(PS_SOLID, 1, c.color);
                HGDIOBJ oldPen = SelectObject(dc, p), oldBrush = SelectObject(dc, b);
                Rectangle(dc, all.left, all.top, all.right, all.bottom);
                SelectObject(dc, oldPen);
                SelectObject(dc, oldBrush);
                DeleteObject(p);
            }
            DeleteObject(b);
            RestoreDC(dc, saved);
            const std::uint32_t rgb = (GetRValue(c.color) << 16) | (GetGValue(c.color) << 8) | GetBValue(c.color);
            for (int y = 0; y < kH; ++y)
                for (int x = 0; x < kW; ++x)
                    if (PtInRegion(visible, x, y) && x >= kOx + c.r.left && x < kOx + c.r.right && y >= kOy + c.r.top &&
                        y < kOy + c.r.bottom)
                        want[std::size_t(y * kW + x)] = rgb;
        }
    // Back to the window's own clip: a fill covers the whole visible area.
    cairo_surface_flush(screen);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const std::uint32_t got =
                reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(screen) +
                                                       std::ptrdiff_t(y) * cairo_image_surface_get_stride(screen))[x] &
                0xFFFFFF;
            ASSERT_EQ(got, want[std::size_t(y * kW + x)]) << x << "," << y;
        }
    FillAll(dc, kWhite);
    cairo_surface_flush(screen);
    int white = 0;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            white +=
                (reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(screen) +
                                                        std::ptrdiff_t(y) * cairo_image_surface_get_stride(screen))[x] &
                 0xFFFFFF) == 0xFFFFFF;
    int area = 0;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) area += PtInRegion(visible, x, y) ? 1 : 0;
    EXPECT_EQ(white, area);
    DeleteObject(hole);
    DeleteObject(visible);
    DeleteSurfaceDC(dc);
    cairo_surface_destroy(screen);
}

// Whether rectangles cover all a device context can draw on is answered
// without touching its clip: the answer must be the one excluding them and
// asking ClipIsEmpty gives, over visible areas cut into bands, with and
// without a clip region of the caller and under a moved origin.
TEST(Clipping, CoveringRectanglesAnswerAsExcludingThemWould) {
    constexpr int kOx = 5, kOy = 4;
    cairo_surface_t* screen = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 60, 50);
    unsigned seed = 777;
    auto next = [&seed](int n) {
        seed = seed * 1103515245u + 12345u;
        return int((seed >> 8) % unsigned(n));
    };
    int answers[2] = {0, 0};
    for (int run = 0; run < 400; ++run) {
        // A visible area of a few rectangles on a coarse grid, as the update
        // of labels whose texts changed.
        HRGN visible = CreateRectRgn(0, 0, 0, 0);
        for (int k = 1 + next(4); k > 0; --k) {
            const int x = kOx + next(8) * 5, y = kOy + next(8) * 5;
            HRGN piece = CreateRectRgn(x, y, x + 5 + next(3) * 5, y + 5 + next(3) * 5);
            CombineRgn(visible, visible, piece, RGN_OR);
            DeleteObject(piece);
        }
        // Rectangles over it, in the client's coordinates; some miss it,
        // some touch each other, some are empty.
        std::vector<RECT> rects(std::size_t(next(6)));
        for (RECT& r : rects) {
            const int x = next(9) * 5 - 5, y = next(9) * 5 - 5;
            r = RECT{x, y, x + next(5) * 5, y + next(5) * 5};
        }
        const int clip = run % 4; // none, a rectangle, a rectangle with a hole, nothing at all
        const int dx = run % 3 == 2 ? 3 : 0;
        HDC asked = CreateSurfaceDC(screen, kOx, kOy, visible), cut = CreateSurfaceDC(screen, kOx, kOy, visible);
        for (HDC dc : {asked, cut}) {
            SetViewportOrgEx(dc, dx, 0, nullptr);
            if (clip == 1 || clip == 2) IntersectClipRect(dc, 2, 3, 33, 28);
            if (clip == 2) ExcludeClipRect(dc, 10, 10, 20, 15);
            if (clip == 3) IntersectClipRect(dc, 0, 0, 0, 0);
        }
        HRGN before = CreateRectRgn(0, 0, 0, 0), after = CreateRectRgn(0, 0, 0, 0);
        const int had = GetClipRgn(asked, before);
        const bool got = ClipCoveredBy(asked, rects);
        ExcludeClipRects(cut, rects);
        const bool want = !rects.empty() && ClipIsEmpty(cut);
        EXPECT_EQ(got, want) << "run " << run;
        ++answers[got];
        EXPECT_EQ(GetClipRgn(asked, after), had) << "run " << run;
        if (had == 1) {
            EXPECT_TRUE(EqualRgn(before, after)) << "the clip is left as it was, run " << run;
        }
        for (HRGN r : {before, after, visible}) DeleteObject(r);
        DeleteSurfaceDC(asked);
        DeleteSurfaceDC(cut);
    }
    EXPECT_GT(answers[0], 50);
    EXPECT_GT(answers[1], 50);
    cairo_surface_destroy(screen);
}
