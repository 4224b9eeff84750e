/*
 * Checks painting on the emulated desktop: how invalidation builds update regions, when WM_PAINT,
 * WM_ERASEBKGND and WM_NCPAINT arrive, and how window regions, clip styles, device-context
 * clipping and scrolling limit what is drawn. Each test builds windows with the DesktopTest
 * fixture's Make, brings the screen up to date, clears the message log and then makes one change.
 * It checks the result either through the log (Only, Count) or by reading screen pixels (Pixel).
 * The last test sweeps a long series of changes and compares the pixels a window actually paints
 * with its freshly computed visible region.
 */
#include <algorithm>
#include <array>
#include <cstdint>

#include "fixture.h"
#include "platform/gdi/clipping.h"
#include "platform/gdi/objects.h"
#include "platform/gdi/shapes.h"

using namespace tvtest;

namespace {
using V = std::vector<UINT>;
const COLORREF kWhite = RGB(255, 255, 255);
} // namespace

TEST_F(DesktopTest, InvalidationPaintsInOrderOnce) {
    HWND w = Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10, 200, 150);
    UpdateAllWindows();
    ClearLog();
    RECT r{0, 0, 20, 20};
    InvalidateRect(w, &r, TRUE);
    // The second call widens the update region to the whole client area. The erase request from
    // the first call is kept, so a single paint still brings WM_ERASEBKGND.
    InvalidateRect(w, nullptr, FALSE);
    RECT upd;
    EXPECT_TRUE(GetUpdateRect(w, &upd, FALSE));
    // The update rectangle is now the whole client area, because the region is the union of both
    // invalidations.
    EXPECT_EQ(upd.left, 0);
    ProcessPendingMessages();
    // Two invalidations give a single WM_PAINT. WM_ERASEBKGND is logged after it, since the erase
    // comes during the paint handling. No WM_NCPAINT is expected because the frame was never
    // invalidated.
    EXPECT_EQ(Only({WM_NCPAINT, WM_ERASEBKGND, WM_PAINT}, w), (V{WM_PAINT, WM_ERASEBKGND}));
    // Painting emptied the update region, so GetUpdateRect now reports nothing to paint.
    EXPECT_FALSE(GetUpdateRect(w, &upd, FALSE));
    // Validated areas are not painted.
    ClearLog();
    InvalidateRect(w, nullptr, TRUE);
    ValidateRect(w, nullptr);
    ProcessPendingMessages();
    EXPECT_EQ(Count(w, WM_PAINT), 0u);
    // RDW_FRAME brings WM_NCPAINT before the client painting.
    ClearLog();
    // RDW_UPDATENOW paints before returning, so no message processing is needed before checking
    // the log.
    RedrawWindow(w, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_ERASE | RDW_UPDATENOW);
    // In the log, WM_NCPAINT and WM_ERASEBKGND both come after WM_PAINT, meaning they are sent
    // within the paint.
    EXPECT_EQ(Only({WM_NCPAINT, WM_ERASEBKGND, WM_PAINT}, w), (V{WM_PAINT, WM_NCPAINT, WM_ERASEBKGND}));
    // RDW_INTERNALPAINT: a WM_PAINT without an update region.
    ClearLog();
    RedrawWindow(w, nullptr, nullptr, RDW_INTERNALPAINT);
    ProcessPendingMessages();
    EXPECT_EQ(Count(w, WM_PAINT), 1u);
}

TEST_F(DesktopTest, InvalidRectanglesGatherIntoTheUpdateRegionsOfTheWindowAndItsChildren) {
    HWND w = Make(WS_POPUP | WS_VISIBLE, 0, 0, 200, 150);
    HWND child = Make(WS_CHILD | WS_VISIBLE, 10, 10, 50, 50, w);
    UpdateAllWindows();
    using Rects = std::vector<std::array<int, 4>>;
    auto update = [](HWND wnd) {
        // An empty region only receives the copy made by GetUpdateRgn; the unique_ptr frees it
        // when the lambda returns.
        std::unique_ptr<RegionObject> rgn(CreateRectRgn(0, 0, 0, 0));
        GetUpdateRgn(wnd, rgn.get(), FALSE);
        Rects out;
        for (const RECT& r : rgn->rects) out.push_back({int(r.left), int(r.top), int(r.right), int(r.bottom)});
        return out;
    };
    auto invalidate = [&](RECT r) { InvalidateRect(w, &r, FALSE); };
    invalidate({0, 0, 20, 20});
    EXPECT_EQ(update(w), (Rects{{0, 0, 20, 20}}));
    // The child covers parent pixels 10..50, so the overlap with 0..20 is 10..20, which is 0..10
    // in the child's own coordinates.
    EXPECT_EQ(update(child), (Rects{{0, 0, 10, 10}})) << "the child's part, in its own coordinates";
    // A rectangle already inside the region changes nothing; another adds its band.
    invalidate({5, 5, 15, 15});
    invalidate({100, 0, 120, 20});
    // The two areas share a band (top 0, bottom 20) but do not touch, so they stay as two
    // rectangles in left-to-right order.
    EXPECT_EQ(update(w), (Rects{{0, 0, 20, 20}, {100, 0, 120, 20}}));
    EXPECT_EQ(update(child), (Rects{{0, 0, 10, 10}}));
    // Past the client area only the part inside counts; wholly outside, nothing.
    invalidate({190, 140, 260, 200});
    invalidate({300, 300, 400, 400});
    // The client area is 200 by 150, so the rectangle 190..260 × 140..200 is cut to 190..200 ×
    // 140..150. The rectangle at 300,300 adds nothing.
    EXPECT_EQ(update(w), (Rects{{0, 0, 20, 20}, {100, 0, 120, 20}, {190, 140, 200, 150}}));
    // Both update regions are emptied so that the WS_CLIPCHILDREN case below starts from a clean
    // state.
    ValidateRect(w, nullptr);
    ValidateRect(child, nullptr);
    // A parent that clips its children leaves them alone.
    HWND clipping = Make(WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, 200, 150);
    HWND inner = Make(WS_CHILD | WS_VISIBLE, 10, 10, 50, 50, clipping);
    UpdateAllWindows();
    RECT r{0, 0, 100, 100};
    InvalidateRect(clipping, &r, FALSE);
    EXPECT_EQ(update(clipping), (Rects{{0, 0, 100, 100}}));
    // Although the invalidated rectangle covers the inner child, it gets no update region because
    // its parent clips children.
    EXPECT_TRUE(update(inner).empty());
}

TEST_F(DesktopTest, SetRedrawSuspendsPainting) {
    HWND w = Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10, 200, 150);
    HWND child = Make(WS_CHILD | WS_VISIBLE, 10, 10, 50, 50, w);
    UpdateAllWindows();
    ClearLog();
    // With redraw off, none of the following calls, not even RDW_ALLCHILDREN with RDW_UPDATENOW,
    // may produce a paint message.
    SendMessage(w, WM_SETREDRAW, FALSE, 0);
    InvalidateRect(w, nullptr, TRUE);
    RedrawWindow(w, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    UpdateWindow(w);
    ProcessPendingMessages();
    // Only is called without a window, so this checks the log for every window, the child
    // included.
    EXPECT_EQ(Only({WM_NCPAINT, WM_ERASEBKGND, WM_PAINT}), V{}) << "neither the window nor its child paint";
    SendMessage(w, WM_SETREDRAW, TRUE, 0);
    // After redraw is turned back on, one RedrawWindow with RDW_ALLCHILDREN must paint the window
    // and its child exactly once each.
    RedrawWindow(w, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
    ProcessPendingMessages();
    EXPECT_EQ(Count(w, WM_PAINT), 1u);
    EXPECT_EQ(Count(child, WM_PAINT), 1u);
}

TEST_F(DesktopTest, WindowRegionClipsPaintingAndHitTesting) {
    HWND w = Make(WS_POPUP | WS_VISIBLE, 100, 100, 100, 100);
    UpdateAllWindows();
    // Point 102,102 is 2,2 inside the window, which is still white before any region is set.
    EXPECT_EQ(Pixel(102, 102), kWhite);
    ClearLog();
    // The ellipse is in window coordinates and fills the 100 by 100 window, so its corners fall
    // outside. TRUE asks for a redraw.
    SetWindowRgn(w, CreateEllipticRgn(0, 0, 100, 100), TRUE);
    // The change is announced like a frame change.
    EXPECT_EQ(Only({WM_WINDOWPOSCHANGING, WM_WINDOWPOSCHANGED}, w), (V{WM_WINDOWPOSCHANGING, WM_WINDOWPOSCHANGED}));
    UpdateAllWindows();
    COLORREF desktop = GetSysColor(COLOR_DESKTOP);
    EXPECT_EQ(Pixel(102, 102), desktop) << "the corner outside the ellipse shows the desktop";
    EXPECT_EQ(Pixel(150, 150), kWhite);
    EXPECT_EQ(WindowFromPoint({102, 102}), GetDesktopWindow());
    EXPECT_EQ(WindowFromPoint({150, 150}), w);
    HRGN copy = CreateRectRgn(0, 0, 0, 0);
    // GetWindowRgn copies the region into the one passed. An ellipse is made of many rectangles,
    // hence COMPLEXREGION.
    EXPECT_EQ(GetWindowRgn(w, copy), COMPLEXREGION);
    delete copy;
    // A click in the cut-off corner does not reach the window.
    ClearLog();
    // Clicks go to the window found by hit-testing, so a click in the cut-off corner lands on the
    // desktop.
    Click(102, 102);
    EXPECT_EQ(Count(w, WM_LBUTTONDOWN), 0u);
    Click(150, 150);
    EXPECT_EQ(Count(w, WM_LBUTTONDOWN), 1u);
    // Removing the region gives the whole rectangle back.
    SetWindowRgn(w, nullptr, TRUE);
    UpdateAllWindows();
    EXPECT_EQ(Pixel(102, 102), kWhite);
}

TEST_F(DesktopTest, SiblingsAndChildrenClipEachOther) {
    HWND parent = Make(WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, 200, 200);
    HWND under = Make(WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, 10, 10, 100, 100, parent);
    HWND over = Make(WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, 50, 50, 100, 100, parent);
    // This puts over above under, so their overlap 50..110 belongs to over.
    BringWindowToTop(over);
    // The last two flags clip children and siblings, as in the last test. The visible region is in
    // screen coordinates, which here match the parent's, since the parent is at 0,0.
    HRGN vis = GetVisibleRegion(under, true, false, true);
    EXPECT_TRUE(PtInRegion(vis, 20, 20));
    EXPECT_FALSE(PtInRegion(vis, 60, 60)) << "the sibling above covers it";
    delete vis;
    HRGN pv = GetVisibleRegion(parent, true, true, true);
    EXPECT_FALSE(PtInRegion(pv, 20, 20)) << "WS_CLIPCHILDREN leaves the children out";
    EXPECT_TRUE(PtInRegion(pv, 180, 20));
    delete pv;
    // A child is clipped by its parent's client area.
    HWND big = Make(WS_CHILD | WS_VISIBLE, 150, 150, 100, 100, parent);
    // Even with every flag false, the region is cut to the parent: the child reaches 250, but the
    // box stops at the parent's edge at 200.
    HRGN bv = GetVisibleRegion(big, false, false, false);
    RECT box;
    GetRgnBox(bv, &box);
    EXPECT_EQ(box.right, 200);
    delete bv;
}

// A window's device context clips to what shows of it (here its child cut
// out) and to the clip rectangle drawn through, both at once.
TEST_F(DesktopTest, DrawingKeepsInsideTheVisibleAreaAndTheClipRectangle) {
    HWND parent = Make(WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, 200, 200);
    Make(WS_CHILD | WS_VISIBLE, 60, 60, 40, 40, parent);
    UpdateWindow(parent);
    HDC dc = GetDC(parent);
    IntersectClipRect(dc, 50, 50, 150, 150);
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    RECT all{0, 0, 200, 200};
    // Red covers only the clip rectangle 50..150 minus the child at 60..100.
    FillRect(dc, &all, red);
    // Excluding 120..150 leaves that corner red when blue is filled next.
    ExcludeClipRect(dc, 120, 120, 150, 150);
    HBRUSH blue = CreateSolidBrush(RGB(0, 0, 255));
    FillRect(dc, &all, blue);
    ReleaseDC(parent, dc);
    DeleteObject(red);
    DeleteObject(blue);
    const struct {
        int x, y;
        COLORREF want;
    } points[] = {{55, 55, RGB(0, 0, 255)},   {70, 70, kWhite},   {110, 65, RGB(0, 0, 255)}, {125, 125, RGB(255, 0, 0)},
                  {149, 149, RGB(255, 0, 0)}, {150, 150, kWhite}, {20, 20, kWhite},          {49, 100, kWhite}};
    for (const auto& p : points) EXPECT_EQ(Pixel(p.x, p.y), p.want) << p.x << "," << p.y;
}

TEST_F(DesktopTest, ScrollWindowExMovesPixelsAndInvalidatesTheRest) {
    HWND w = Make(WS_POPUP | WS_VISIBLE, 0, 0, 100, 100);
    UpdateAllWindows();
    // Paint a marker line at y = 10 straight onto the surface.
    cairo_t* cr = cairo_create(GetDesktopSurface());
    cairo_set_source_rgb(cr, 1, 0, 0);
    cairo_rectangle(cr, 0, 10, 100, 2);
    cairo_fill(cr);
    cairo_destroy(cr);
    ClearLog();
    RECT upd;
    // Scrolling down by 20 moves the marker rows 10..12 to 30..32. It exposes the strip 0..20,
    // which comes back in upd. SW_INVALIDATE also adds that strip to the update region.
    int kind = ScrollWindowEx(w, 0, 20, nullptr, nullptr, nullptr, &upd, SW_INVALIDATE);
    // The exposed area is a single rectangle, so the result is SIMPLEREGION.
    EXPECT_EQ(kind, SIMPLEREGION);
    EXPECT_EQ(Pixel(50, 30), RGB(255, 0, 0));
    EXPECT_EQ(upd.top, 0);
    EXPECT_EQ(upd.bottom, 20);
    RECT pending;
    ASSERT_TRUE(GetUpdateRect(w, &pending, FALSE));
    EXPECT_EQ(pending.bottom, 20);
}

TEST_F(DesktopTest, HidingAndMovingRepaintWhatWasUnder) {
    HWND back = Make(WS_POPUP | WS_VISIBLE, 0, 0, 300, 300);
    HWND front = Make(WS_POPUP | WS_VISIBLE, 50, 50, 100, 100);
    UpdateAllWindows();
    ClearLog();
    ShowWindow(front, SW_HIDE);
    ProcessPendingMessages();
    // Hiding front exposes part of back, which must repaint exactly once.
    EXPECT_EQ(Count(back, WM_PAINT), 1u);
    ClearLog();
    // SW_SHOWNA shows the window without activating it. The show and the move may each cause a
    // repaint of back, so at least one paint is expected.
    ShowWindow(front, SW_SHOWNA);
    MoveWindow(front, 400, 400, 100, 100, TRUE);
    ProcessPendingMessages();
    EXPECT_GE(Count(back, WM_PAINT), 1u);
    EXPECT_EQ(Pixel(60, 60), kWhite);
}

// Painting keeps a window's visible area from one paint to the next: every
// change of the windows around it must reach it. After each change (done in
// turn, each changing what shows) the window paints, alone on a cleared
// screen, exactly the pixels a fresh working-out of its visible area gives.
TEST_F(DesktopTest, PaintingFollowsEveryChangeOfWhatShows) {
    HWND top = Make(WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, 20, 20, 400, 300);
    HWND other = Make(WS_POPUP | WS_VISIBLE, 500, 20, 200, 200);
    HWND w = Make(WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, 20, 20, 300, 200, top);
    HWND sib = Make(WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, 200, 100, 150, 150, top);
    HWND kid = Make(WS_CHILD | WS_VISIBLE, 10, 10, 60, 40, w);
    HBRUSH mark = CreateSolidBrush(RGB(200, 0, 0));
    // The hook takes over w's WM_PAINT and fills far beyond the window. Only the paint DC's
    // clipping keeps the mark inside what shows of w.
    hook = [&](HWND h, UINT m, WPARAM, LPARAM, LRESULT& r) {
        if (h != w || m != WM_PAINT) return false;
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(h, &ps);
        RECT all{-2000, -2000, 2000, 2000};
        FillRect(dc, &all, mark);
        EndPaint(h, &ps);
        r = 0;
        return true;
    };
    std::vector<RECT> before;
    auto check = [&](const char* what) {
        // Pending painting is settled first, so the screen can then be cleared to black and the
        // only marked pixels are those from w's own paint below.
        UpdateAllWindows();
        cairo_surface_t* s = GetDesktopSurface();
        cairo_t* cr = cairo_create(s);
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_paint(cr);
        cairo_destroy(cr);
        InvalidateRect(w, nullptr, FALSE);
        UpdateWindow(w);
        // The style is read on every check because the sweep toggles WS_CLIPSIBLINGS, and the
        // expected region has to follow it.
        DWORD style = DWORD(GetWindowLong(w, GWL_STYLE));
        std::unique_ptr<RegionObject> fresh(
            GetVisibleRegion(w, true, (style & WS_CLIPCHILDREN) != 0, (style & WS_CLIPSIBLINGS) != 0));
        // The surface is flushed so that the pixel data read below includes every drawing
        // operation.
        cairo_surface_flush(s);
        const unsigned char* data = cairo_image_surface_get_data(s);
        const int stride = cairo_image_surface_get_stride(s);
        // The surface stores one 32-bit pixel per position, with red in bits 16..23. RGB(200,0,0)
        // therefore reads as 0xC80000 once the alpha byte is masked off.
        auto marked = [&](int x, int y) {
            return (reinterpret_cast<const std::uint32_t*>(data + std::ptrdiff_t(y) * stride)[x] & 0xFFFFFF) ==
                   0xC80000;
        };
        // The area's rectangles do not overlap: what is marked inside them and
        // what is marked at all tell both kinds of wrong pixels.
        long all = 0, inside = 0, area = 0;
        for (int y = 0; y < ScreenHeight(); ++y)
            for (int x = 0; x < ScreenWidth(); ++x) all += marked(x, y);
        for (const RECT& r : fresh->rects) {
            area += long(r.Width()) * r.Height();
            for (int y = std::max(0, int(r.top)); y < std::min(ScreenHeight(), int(r.bottom)); ++y)
                for (int x = std::max(0, int(r.left)); x < std::min(ScreenWidth(), int(r.right)); ++x)
                    inside += marked(x, y);
        }
        // If every marked pixel lies inside the region, then all equals inside.
        EXPECT_EQ(all - inside, 0) << what << ": painted where it does not show";
        // area counts every pixel of the region, so a shortfall means pixels inside the region
        // were left unpainted.
        EXPECT_EQ(area - inside, 0) << what << ": not painted where it shows";
        const bool same = std::equal(before.begin(), before.end(), fresh->rects.begin(), fresh->rects.end(),
                                     [](const RECT& a, const RECT& b) { return EqualRect(&a, &b) != FALSE; });
        // Each change must alter what shows, otherwise the step would not exercise the update.
        // before starts empty, so the first paint passes as long as its region is not empty.
        EXPECT_FALSE(same) << what << ": the change should have changed what shows";
        before = fresh->rects;
    };
    // Moves and resizes pass these flags so that activation and stacking order stay as they are.
    const UINT keep = SWP_NOACTIVATE | SWP_NOZORDER;
    const struct {
        const char* what;
        std::function<void()> change;
    } changes[] = {
        {"first paint", [] {}},
        {"a sibling above moved", [&] { SetWindowPos(sib, nullptr, 150, 50, 0, 0, keep | SWP_NOSIZE); }},
        {"a sibling above resized", [&] { SetWindowPos(sib, nullptr, 0, 0, 100, 250, keep | SWP_NOMOVE); }},
        {"the sibling hidden", [&] { ShowWindow(sib, SW_HIDE); }},
        {"the sibling shown", [&] { ShowWindow(sib, SW_SHOWNA); }},
        {"the window raised over it",
         [&] { SetWindowPos(w, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE); }},
        {"the window lowered under it",
         [&] { SetWindowPos(w, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE); }},
        {"a child moved", [&] { SetWindowPos(kid, nullptr, 100, 80, 0, 0, keep | SWP_NOSIZE); }},
        {"scrolled with its children",
         [&] { ScrollWindowEx(w, 30, 20, nullptr, nullptr, nullptr, nullptr, SW_SCROLLCHILDREN | SW_INVALIDATE); }},
        {"the child given to the parent", [&] { SetParent(kid, top); }},
        {"the child given back", [&] { SetParent(kid, w); }},
        {"the sibling's shape", [&] { SetWindowRgn(sib, CreateEllipticRgn(0, 0, 100, 250), TRUE); }},
        {"the window's style",
         [&] { SetWindowLong(w, GWL_STYLE, GetWindowLong(w, GWL_STYLE) & ~LONG_PTR(WS_CLIPSIBLINGS)); }},
        {"the style again", [&] { SetWindowLong(w, GWL_STYLE, GetWindowLong(w, GWL_STYLE) | WS_CLIPSIBLINGS); }},
        {"the sibling destroyed", [&] { DestroyWindow(sib); }},
        {"the top-level window moved", [&] { SetWindowPos(top, nullptr, 60, 80, 0, 0, keep | SWP_NOSIZE); }},
        {"the parent resized", [&] { SetWindowPos(top, nullptr, 0, 0, 250, 180, keep | SWP_NOMOVE); }},
        {"another top-level window over it",
         [&] { SetWindowPos(other, HWND_TOP, 200, 150, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE); }},
        {"the parent maximised", [&] { ShowWindow(top, SW_SHOWMAXIMIZED); }},
        {"the screen resized", [&] { SetScreenSize(300, 220); }},
    };
    // The changes run in order, and each starts from the state the previous ones left. For
    // example, the sibling is shown again only after being hidden, and the child is given back
    // only after being given away.
    for (const auto& c : changes) {
        c.change();
        check(c.what);
    }
    // The brush is deleted only after the sweep, because the hook paints with it on every check.
    DeleteObject(mark);
}
