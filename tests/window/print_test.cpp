/*
 * Tests for drawing windows into device contexts and PNG files, for the screen size, and for the
 * hidden application window and its message hook. Each test builds windows with the fixture's Make
 * and drives them with messages or helpers. It then checks the fixture's message log, the pixels
 * of a memory bitmap, or the files written. The first test selects a bitmap into a memory DC, so
 * it must select the old object back before freeing the bitmap, brush and DC.
 */
#include "fixture.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/objects.h"
#include "platform/gdi/shapes.h"
#include "platform/picture/bitmap.h"
#include "support/tempdir.h"

using namespace tvtest;

TEST_F(DesktopTest, PrintDrawsFrameClientAndChildrenIntoAnyDeviceContext) {
    HWND top = Make(WS_OVERLAPPEDWINDOW, 0, 0, 200, 150);
    HWND child = Make(WS_CHILD | WS_VISIBLE, 20, 20, 40, 30, top);
    HDC mem = CreateCompatibleDC(nullptr);
    HBITMAP bmp = CreateCompatibleBitmap(mem, 200, 150);
    HGDIOBJ old = SelectObject(mem, bmp);
    HBRUSH black = CreateSolidBrush(RGB(0, 0, 0));
    RECT all{0, 0, 200, 150};
    // The whole bitmap starts black, so any pixel that WM_PRINT leaves untouched stays black; the
    // frame check below relies on this.
    FillRect(mem, &all, black);
    // Cleared here so the log holds only the two WM_PRINT sends; the expected sequence below
    // starts with the first send's lone WM_PRINT.
    ClearLog();
    // The window is hidden: WM_PRINT draws it all the same unless asked to check.
    SendMessage(top, WM_PRINT, reinterpret_cast<WPARAM>(mem), PRF_CHECKVISIBLE | PRF_CLIENT);
    // With PRF_CHECKVISIBLE on a hidden window, only the WM_PRINT itself is logged: no erase or
    // client-print message follows it.
    EXPECT_TRUE(Messages(top) == std::vector<UINT>{WM_PRINT});
    SendMessage(top, WM_PRINT, reinterpret_cast<WPARAM>(mem),
                PRF_NONCLIENT | PRF_ERASEBKGND | PRF_CLIENT | PRF_CHILDREN);
    std::vector<std::pair<HWND, UINT>> seq;
    for (auto& l : log)
        if (l.msg == WM_PRINT || l.msg == WM_ERASEBKGND || l.msg == WM_PRINTCLIENT) seq.push_back({l.wnd, l.msg});
    // The second send erases and prints the top window's client area before it recurses into the
    // child, and the child gets its own WM_PRINT, WM_ERASEBKGND and WM_PRINTCLIENT in that order.
    std::vector<std::pair<HWND, UINT>> expected{{top, WM_PRINT},        {top, WM_PRINT},   {top, WM_ERASEBKGND},
                                                {top, WM_PRINTCLIENT},  {child, WM_PRINT}, {child, WM_ERASEBKGND},
                                                {child, WM_PRINTCLIENT}};
    EXPECT_EQ(seq, expected);
    RECT rc;
    GetClientRect(top, &rc);
    POINT co{0, 0};
    ClientToScreen(top, &co);
    RECT wr;
    GetWindowRect(top, &wr);
    // This is the client origin's offset inside the window rectangle. The bitmap's origin is the
    // window's corner, so client point (x, y) sits at bitmap (cx + x, cy + y). For example, an
    // offset of (4, 27) puts client (5, 5) at bitmap (9, 32).
    int cx = co.x - wr.left, cy = co.y - wr.top;
    EXPECT_EQ(GetPixel(mem, cx + 5, cy + 5), GetSysColor(COLOR_WINDOW)) << "the erased client area";
    // The child occupies client (20, 20) to (60, 50), so client (30, 30) lies inside it.
    EXPECT_EQ(GetPixel(mem, cx + 30, cy + 30), GetSysColor(COLOR_WINDOW)) << "the child, at its place";
    EXPECT_NE(GetPixel(mem, 1, 1), RGB(0, 0, 0)) << "the frame";
    // The row cy - 1 is the last row above the client area.
    EXPECT_EQ(GetPixel(mem, cx + 100, cy - 1), GetSysColor(COLOR_BTNFACE)) << "the line under the caption";
    // The original object goes back into the DC before the bitmap is deleted, so the bitmap is no
    // longer selected when it is freed.
    SelectObject(mem, old);
    DeleteObject(bmp);
    DeleteObject(black);
    DeleteDC(mem);
}

TEST_F(DesktopTest, DesktopAndWindowPictures) {
    HWND w = Make(WS_POPUP | WS_VISIBLE, 10, 20, 60, 40);
    TempDir dir;
    ASSERT_TRUE(SaveWindowPng(w, dir.file("w.png")));
    cairo_surface_t* s = cairo_image_surface_create_from_png(dir.file("w.png").c_str());
    ASSERT_EQ(cairo_surface_status(s), CAIRO_STATUS_SUCCESS);
    EXPECT_EQ(cairo_image_surface_get_width(s), 60);
    EXPECT_EQ(cairo_image_surface_get_height(s), 40);
    auto* px = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(s));
    // Masking keeps the low 24 bits of cairo's 32-bit pixel, the colour, and ignores alpha; the
    // top-left pixel must be white.
    EXPECT_EQ(px[0] & 0xFFFFFF, 0xFFFFFFu);
    cairo_surface_destroy(s);
    ASSERT_TRUE(SaveDesktopPng(dir.file("d.png")));
    s = cairo_image_surface_create_from_png(dir.file("d.png").c_str());
    EXPECT_EQ(cairo_image_surface_get_width(s), ScreenWidth());
    cairo_surface_destroy(s);
    // A missing folder makes the save fail; it is not created.
    EXPECT_FALSE(SaveDesktopPng(dir.file("no/such/folder/d.png")));
    DestroyWindow(w);
    // After DestroyWindow the handle no longer names a window, so the save fails.
    EXPECT_FALSE(SaveWindowPng(w, dir.file("gone.png")));
}

TEST_F(DesktopTest, ScreenSizeAndTheApplicationWindowHook) {
    HWND w = Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 100, 100);
    ShowWindow(w, SW_MAXIMIZE);
    SetScreenSize(800, 600);
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 800);
    RECT rc;
    GetWindowRect(w, &rc);
    // A maximized window reaches past the screen edge by its sizing frame, and it was resized when
    // SetScreenSize changed the screen.
    EXPECT_EQ(rc.right, 800 + GetSystemMetrics(SM_CXSIZEFRAME)) << "a maximized window follows the screen";
    HWND app = GetApplicationWindow();
    ASSERT_TRUE(IsWindow(app));
    EXPECT_FALSE(IsWindowVisible(app));
    std::vector<UINT> seen;
    // Returning true claims the message, and Result becomes the send's return value. Returning
    // false leaves the default answer, which is 0 for WM_USER + 1. The returned id is what
    // UnhookApplicationWindow takes.
    int id = HookApplicationWindow([&](Message& m) {
        seen.push_back(m.Msg);
        if (m.Msg != WM_USER) return false;
        m.Result = 5;
        return true;
    });
    EXPECT_EQ(SendMessage(app, WM_USER, 0, 0), 5);
    EXPECT_EQ(SendMessage(app, WM_USER + 1, 0, 0), 0);
    UnhookApplicationWindow(id);
    // The hook is gone, so this send is not recorded and seen keeps only the two earlier messages.
    SendMessage(app, WM_USER, 0, 0);
    EXPECT_EQ(seen, (std::vector<UINT>{WM_USER, WM_USER + 1}));
}
