/*
 * Exercises the non-client side of windows: hit testing of every frame part, room left for the
 * client area, scroll bar state and tracking, move and size loops, menu bar clicks and Alt keys,
 * popup menus (including owner-drawn ones and the scroll bar's menu), painting with a given device
 * context, and the caption buttons of a minimised window. Each test builds its windows on
 * DesktopTest, drives them with clicks, drags and keys, and reads the outcome from the message log
 * or from a hook that sees each message and may mark it handled by returning true. Positions are
 * worked out from system metrics with the same formulas the frame lays itself out by, so a change
 * to that layout changes the expected points here. Input for a modal loop (a menu or a held scroll
 * arrow) is queued with ScriptStep before the call that enters the loop.
 */
#include "fixture.h"
#include "platform/window/menu.h"
#include "platform/window/scrollbar.h"

using namespace tvtest;

namespace {

// Takes an offset from the window's top-left corner and turns it into the screen point
// WM_NCHITTEST expects, packed into lParam; e.g. a window at (100,100) asked at (1,150) is tested
// at screen (101,250).
LRESULT HitAt(HWND w, int x, int y) {
    RECT r;
    GetWindowRect(w, &r);
    return SendMessage(w, WM_NCHITTEST, 0, MAKELPARAM(r.left + x, r.top + y));
}

} // namespace

TEST_F(DesktopTest, HitTestingEveryPartOfASizeableWindow) {
    HMENU menu = CreateMenu();
    AppendMenu(menu, MF_STRING, 100, "&Archivo");
    AppendMenu(menu, MF_STRING, 101, "&Ayuda");
    HWND w =
        CreateWindowEx(WS_EX_CONTEXTHELP, "Rec", "Artículos",
                       WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_HSCROLL | WS_VSCROLL, 100, 100, 400, 300, nullptr, menu);
    ASSERT_TRUE(IsWindow(w));
    // The same size the window was created with, so each offset below is measured from the outer
    // corner.
    const int W = 400, H = 300;
    int f = GetSystemMetrics(SM_CXSIZEFRAME);
    int cap = GetSystemMetrics(SM_CYCAPTION);
    int menuH = GetSystemMetrics(SM_CYMENU);
    int sb = GetSystemMetrics(SM_CXVSCROLL);
    // A corner zone reaches SM_CXSIZE plus the frame along each edge, which is why the point
    // corner-1 along the top still answers HTTOPLEFT.
    int corner = GetSystemMetrics(SM_CXSIZE) + f;
    int bw = GetSystemMetrics(SM_CXSIZE) - 2;
    int capY = f + cap / 2;
    // Button centres from the right edge: frame, a 2 px gap, half a button of width bw. With
    // SM_CXSIZE 18 and a frame of 4, bw is 16, closeX 386, maxX 368 (2 px gap after close) and
    // minX 352 (no gap between maximise and minimise).
    int closeX = W - f - 2 - bw / 2;
    int maxX = closeX - bw - 2;
    int minX = maxX - bw;
    // Each case names its part so a failing expectation says which point was wrong; x=0 and y=0
    // probe the outermost column and row.
    struct Case {
        const char* part;
        int x, y;
        LRESULT hit;
    } cases[] = {
        {"left", 1, H / 2, HTLEFT},
        {"right", W - 2, H / 2, HTRIGHT},
        {"top", W / 2, 1, HTTOP},
        {"bottom", W / 2, H - 2, HTBOTTOM},
        {"top-left", 1, 1, HTTOPLEFT},
        {"top-left along the top", corner - 1, 1, HTTOPLEFT},
        {"top-right", W - 1, 0, HTTOPRIGHT},
        {"bottom-left", 0, H - 1, HTBOTTOMLEFT},
        {"bottom-right", W - 1, H - 1, HTBOTTOMRIGHT},
        {"bottom-right along the side", W - 1, H - corner + 1, HTBOTTOMRIGHT},
        {"caption", W / 2, capY, HTCAPTION},
        {"system menu", f + 3, capY, HTSYSMENU},
        {"close", closeX, capY, HTCLOSE},
        {"maximize", maxX, capY, HTMAXBUTTON},
        {"minimize", minX, capY, HTMINBUTTON},
        {"menu bar", W / 2, f + cap + menuH / 2, HTMENU},
        {"client", W / 2, H / 2, HTCLIENT},
        {"vertical scroll bar", W - f - sb / 2, H / 2, HTVSCROLL},
        {"horizontal scroll bar", W / 2, H - f - sb / 2, HTHSCROLL},
        {"size box", W - f - sb / 2, H - f - sb / 2, HTBOTTOMRIGHT},
        {"outside", W + 5, H / 2, HTNOWHERE},
    };
    // The streamed name appears only when the expectation fails.
    for (auto& c : cases) EXPECT_EQ(HitAt(w, c.x, c.y), c.hit) << c.part;

    // Maximized, the borders no longer size the window.
    ShowWindow(w, SW_MAXIMIZE);
    // HitAt reads the window rect again, so the offset lands on the maximised window's left edge,
    // which now answers HTBORDER instead of HTLEFT.
    EXPECT_EQ(HitAt(w, 1, H / 2), HTBORDER);
    ShowWindow(w, SW_RESTORE);

    // A help button takes the place of minimize and maximize on a dialog.
    HWND dlg = CreateWindowEx(WS_EX_CONTEXTHELP | WS_EX_DLGMODALFRAME, "Rec", "", WS_POPUP | WS_CAPTION | WS_SYSMENU, 0,
                              0, 200, 100, nullptr, nullptr);
    // A modal dialog frame is fixed, so its width comes from SM_CXFIXEDFRAME and the close button
    // is placed as closeX was, for a width of 200.
    int df = GetSystemMetrics(SM_CXFIXEDFRAME);
    int dClose = 200 - df - 2 - bw / 2;
    EXPECT_EQ(HitAt(dlg, dClose, df + cap / 2), HTCLOSE);
    // The help button sits one button and the 2 px gap left of close, where maximise would be.
    EXPECT_EQ(HitAt(dlg, dClose - bw - 2, df + cap / 2), HTHELP);
    // A fixed frame does not size, so its edge answers HTBORDER rather than HTLEFT.
    EXPECT_EQ(HitAt(dlg, 0, 50), HTBORDER);
}

TEST_F(DesktopTest, ClientAreaLeavesRoomForEveryFramePart) {
    HMENU menu = CreateMenu();
    AppendMenu(menu, MF_STRING, 1, "Uno");
    HWND w = CreateWindowEx(WS_EX_CLIENTEDGE, "Rec", "", WS_OVERLAPPEDWINDOW | WS_HSCROLL | WS_VSCROLL, 0, 0, 400, 300,
                            nullptr, menu);
    RECT rc;
    GetClientRect(w, &rc);
    int f = GetSystemMetrics(SM_CXSIZEFRAME), e = GetSystemMetrics(SM_CXEDGE), sb = GetSystemMetrics(SM_CXVSCROLL);
    // 400 less two sizing frames, two client edges and one vertical scroll bar.
    EXPECT_EQ(rc.right, 400 - 2 * f - 2 * e - sb);
    // The height also loses the caption, the one-line menu bar and the horizontal scroll bar.
    EXPECT_EQ(rc.bottom, 300 - 2 * f - GetSystemMetrics(SM_CYCAPTION) - GetSystemMetrics(SM_CYMENU) - 2 * e - sb);
    RECT adj{0, 0, rc.right, rc.bottom};
    // Passing TRUE for the menu undoes the frame, caption, menu and edge arithmetic but not the
    // scroll bar, hence the width comes back short by sb.
    AdjustWindowRectEx(&adj, WS_OVERLAPPEDWINDOW, TRUE, WS_EX_CLIENTEDGE);
    EXPECT_EQ(adj.Width(), 400 - sb);
    RECT item;
    ASSERT_TRUE(GetMenuItemRect(w, menu, 0, &item));
    // The window is at the screen origin, so the screen rect of the first item starts right under
    // the caption.
    EXPECT_EQ(item.top, f + GetSystemMetrics(SM_CYCAPTION));
}

TEST_F(DesktopTest, NonClientDefaultsOnlyAskForRepainting) {
    HWND w = Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200, 100);
    // Paints pending from creation are flushed first so the log holds only the messages caused
    // below.
    UpdateAllWindows();
    ClearLog();
    SendMessage(w, WM_NCACTIVATE, FALSE, 0);
    SetWindowText(w, "Nuevo");
    // Each default handler is followed by a WM_NCPAINT and nothing else.
    std::vector<UINT> expected{WM_NCACTIVATE, WM_NCPAINT, WM_SETTEXT, WM_NCPAINT};
    EXPECT_EQ(Messages(w), expected);
}

TEST_F(DesktopTest, ScrollBarInformation) {
    HWND w = Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_VSCROLL, 0, 0, 200, 200);
    SCROLLINFO si;
    si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    si.nMin = 0;
    si.nMax = 99;
    si.nPage = 10;
    si.nPos = 95;
    // The highest position is nMax - nPage + 1 = 99 - 10 + 1 = 90, so 95 is clamped, and the call
    // answers the position it set.
    EXPECT_EQ(SetScrollInfo(w, SB_VERT, &si, TRUE), 90) << "the position stops one page before the end";
    SCROLLINFO out;
    out.fMask = SIF_ALL;
    ASSERT_TRUE(GetScrollInfo(w, SB_VERT, &out));
    EXPECT_EQ(out.nPos, 90);
    EXPECT_EQ(out.nTrackPos, 90) << "SIF_TRACKPOS answers the position when nothing is tracked";
    EXPECT_EQ(out.nPage, 10u);
    // SetScrollPos answers the old position (90); -5 is clamped to nMin, giving 0.
    EXPECT_EQ(SetScrollPos(w, SB_VERT, -5, TRUE), 90);
    EXPECT_EQ(GetScrollPos(w, SB_VERT), 0);
    SCROLLBARINFO sbi;
    ASSERT_TRUE(GetScrollBarInfo(w, OBJID_VSCROLL, &sbi));
    // Element 0 of rgstate describes the whole bar.
    EXPECT_EQ(sbi.rgstate[0] & STATE_SYSTEM_UNAVAILABLE, 0u);
    EXPECT_GT(sbi.xyThumbBottom, sbi.xyThumbTop);
    EXPECT_EQ(sbi.dxyLineButton, GetSystemMetrics(SM_CYVSCROLL));
    EnableScrollBar(w, SB_VERT, ESB_DISABLE_BOTH);
    GetScrollBarInfo(w, OBJID_VSCROLL, &sbi);
    EXPECT_NE(sbi.rgstate[0] & STATE_SYSTEM_UNAVAILABLE, 0u);
    EnableScrollBar(w, SB_VERT, ESB_ENABLE_BOTH);
    // A range that fits in a page hides the bar (and gives its room back)...
    RECT before, after;
    GetClientRect(w, &before);
    si.fMask = SIF_RANGE | SIF_PAGE;
    // A range of 0..5 fits in a page of 10.
    si.nMax = 5;
    SetScrollInfo(w, SB_VERT, &si, TRUE);
    GetClientRect(w, &after);
    EXPECT_FALSE(GetWindowLong(w, GWL_STYLE) & WS_VSCROLL);
    // The client area grows back by exactly the bar's width.
    EXPECT_EQ(after.right, before.right + GetSystemMetrics(SM_CXVSCROLL));
    // ...unless asked to only disable it.
    si.fMask = SIF_RANGE | SIF_PAGE | SIF_DISABLENOSCROLL;
    // The range is widened first so the bar, hidden above, is shown again before being narrowed
    // with SIF_DISABLENOSCROLL.
    si.nMax = 99;
    SetScrollInfo(w, SB_VERT, &si, TRUE);
    si.nMax = 5;
    SetScrollInfo(w, SB_VERT, &si, TRUE);
    EXPECT_TRUE(GetWindowLong(w, GWL_STYLE) & WS_VSCROLL);
    GetScrollBarInfo(w, OBJID_VSCROLL, &sbi);
    EXPECT_NE(sbi.rgstate[0] & STATE_SYSTEM_UNAVAILABLE, 0u);
    // Hiding it directly also drops the style bit.
    ShowScrollBar(w, SB_VERT, FALSE);
    EXPECT_FALSE(GetWindowLong(w, GWL_STYLE) & WS_VSCROLL);
}

TEST_F(DesktopTest, ScrollBarTrackingSendsRequests) {
    HWND w = Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_VSCROLL, 0, 0, 200, 300);
    SCROLLINFO si;
    si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    si.nMax = 99;
    si.nPage = 10;
    SetScrollInfo(w, SB_VERT, &si, TRUE);
    std::vector<std::pair<int, int>> requests;
    // Returning true consumes each WM_VSCROLL, so the default handler never runs; the position is
    // kept as a signed 16-bit value.
    hook = [&](HWND h, UINT m, WPARAM wp, LPARAM, LRESULT&) {
        if (m != WM_VSCROLL) return false;
        requests.push_back({LOWORD(wp), std::int16_t(HIWORD(wp))});
        SCROLLINFO tp;
        tp.fMask = SIF_TRACKPOS;
        GetScrollInfo(h, SB_VERT, &tp);
        // During a drag the position carried in the message matches SIF_TRACKPOS.
        if (LOWORD(wp) == SB_THUMBTRACK) {
            EXPECT_EQ(tp.nTrackPos, std::int16_t(HIWORD(wp)));
        }
        // The hook consumes the message, so it stores the final position itself.
        if (LOWORD(wp) == SB_THUMBPOSITION) SetScrollPos(h, SB_VERT, HIWORD(wp), TRUE);
        return true;
    };
    SCROLLBARINFO sbi;
    GetScrollBarInfo(w, OBJID_VSCROLL, &sbi);
    int x = (sbi.rcScrollBar.left + sbi.rcScrollBar.right) / 2;
    // The lower arrow: one request at the press, none more without time.
    Click(x, sbi.rcScrollBar.bottom - 3);
    EXPECT_EQ(requests, (std::vector<std::pair<int, int>>{{SB_LINEDOWN, 0}, {SB_ENDSCROLL, 0}}));
    // Holding it: the repeat starts after 400 ms and goes on every 50 ms.
    requests.clear();
    InjectMouseMove(x, sbi.rcScrollBar.bottom - 3);
    InjectMouseButton(0, true, x, sbi.rcScrollBar.bottom - 3);
    // The button stays down while the queued steps move the test clock: 400 ms gives the first
    // repeat, 50 more the second, then the release, so 4 requests: the press, two repeats, the
    // end.
    ScriptStep([&] { clock->Advance(400); });
    ScriptStep([&] { clock->Advance(50); });
    ScriptStep([&] { InjectMouseButton(0, false, x, sbi.rcScrollBar.bottom - 3); });
    ProcessPendingMessages();
    EXPECT_EQ(requests.size(), 4u);
    EXPECT_EQ(requests.back().first, SB_ENDSCROLL);
    // Dragging the thumb to the end: track positions, then the last one.
    requests.clear();
    // xyThumbTop and xyThumbBottom are relative to the bar's top, so the bar's top is added to get
    // the thumb's screen centre.
    int thumbY = sbi.rcScrollBar.top + (sbi.xyThumbTop + sbi.xyThumbBottom) / 2;
    // Dragging 200 px past the bar clamps the final position to the 90 reached above.
    Drag(x, thumbY, x, sbi.rcScrollBar.bottom + 200, 6);
    ASSERT_GE(requests.size(), 3u);
    EXPECT_EQ(requests[0].first, SB_THUMBTRACK);
    EXPECT_EQ(requests[requests.size() - 2], (std::pair<int, int>{SB_THUMBPOSITION, 90}));
    EXPECT_EQ(requests.back().first, SB_ENDSCROLL);
    EXPECT_EQ(GetScrollPos(w, SB_VERT), 90);
    // A page click above the thumb.
    requests.clear();
    GetScrollBarInfo(w, OBJID_VSCROLL, &sbi);
    // Five pixels above the thumb is in the page-up area.
    Click(x, sbi.rcScrollBar.top + sbi.xyThumbTop - 5);
    EXPECT_EQ(requests.front().first, SB_PAGEUP);
    // A disabled bar starts nothing and captures nothing.
    requests.clear();
    EnableScrollBar(w, SB_VERT, ESB_DISABLE_BOTH);
    // Press and release are separate so the capture can be checked while the button is down.
    MouseDown(x, sbi.rcScrollBar.bottom - 3);
    EXPECT_EQ(GetCapture(), nullptr);
    MouseUp(x, sbi.rcScrollBar.bottom - 3);
    EXPECT_TRUE(requests.empty());
}

TEST_F(DesktopTest, CaptionButtonsAndMoveSizeLoops) {
    HWND w = Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 300, 200);
    RECT r;
    GetWindowRect(w, &r);
    int f = GetSystemMetrics(SM_CXSIZEFRAME), cap = GetSystemMetrics(SM_CYCAPTION);
    // Dragging the caption moves the window, with the loop's messages.
    ClearLog();
    // The caption is dragged 50 right and 30 down; the window must move by the same.
    Drag(r.left + 100, r.top + f + cap / 2, r.left + 150, r.top + f + cap / 2 + 30);
    RECT moved;
    GetWindowRect(w, &moved);
    EXPECT_EQ(moved.left, r.left + 50);
    EXPECT_EQ(moved.top, r.top + 30);
    EXPECT_EQ(Only({WM_ENTERSIZEMOVE, WM_EXITSIZEMOVE}), (std::vector<UINT>{WM_ENTERSIZEMOVE, WM_EXITSIZEMOVE}));
    EXPECT_GE(Count(w, WM_MOVING), 1u);
    // Dragging the right border sizes it; WM_SIZING may correct the size.
    hook = [](HWND, UINT m, WPARAM wp, LPARAM lp, LRESULT&) {
        if (m == WM_SIZING) {
            EXPECT_EQ(wp, WPARAM(WMSZ_RIGHT));
            auto* rc = reinterpret_cast<RECT*>(lp);
            rc->right = rc->left + (rc->right - rc->left) / 10 * 10;
        }
        return false;
    };
    Drag(moved.right - 1, moved.top + 100, moved.right + 47, moved.top + 100);
    RECT sized;
    GetWindowRect(w, &sized);
    EXPECT_EQ(sized.Width(), 340);
    hook = nullptr;
    // The maximize button maximizes, the close button closes.
    int bw = GetSystemMetrics(SM_CXSIZE) - 2;
    int closeX = sized.right - f - 2 - bw / 2;
    // The maximise centre is one button and the 2 px gap left of close.
    Click(closeX - bw - 2, sized.top + f + cap / 2);
    EXPECT_TRUE(IsZoomed(w));
    GetWindowRect(w, &r);
    // The rect is read again because maximising moved the close button.
    Click(r.right - f - 2 - bw / 2, r.top + f + cap / 2);
    EXPECT_FALSE(IsWindow(w));
}

TEST_F(DesktopTest, MenuBarClicksAndAltKeysRunCommands) {
    HMENU menu = CreateMenu();
    AppendMenu(menu, MF_STRING, 100, "&Archivo");
    AppendMenu(menu, MF_STRING | MF_GRAYED, 101, "&Editar");
    AppendMenu(menu, MF_STRING, 102, "A&yuda");
    HWND w = CreateWindowEx(0, "Rec", "", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 400, 300, nullptr, menu);
    RECT item;
    GetMenuItemRect(w, menu, 0, &item);
    ClearLog();
    // A bar item with no popup sends its command at once on a click.
    Click((item.left + item.right) / 2, (item.top + item.bottom) / 2);
    ASSERT_NE(Last(w, WM_COMMAND), nullptr);
    EXPECT_EQ(LOWORD(Last(w, WM_COMMAND)->wp), 100);
    GetMenuItemRect(w, menu, 1, &item);
    ClearLog();
    Click((item.left + item.right) / 2, (item.top + item.bottom) / 2);
    EXPECT_EQ(Count(w, WM_COMMAND), 0u) << "a grayed item does nothing";
    // The 'Y' mnemonic of A&yuda with Alt held runs command 102 without a click.
    PressKey('Y', false, false, true);
    ASSERT_NE(Last(w, WM_COMMAND), nullptr);
    EXPECT_EQ(LOWORD(Last(w, WM_COMMAND)->wp), 102);
}

TEST_F(DesktopTest, AFailingHandlerInsideTrackingLetsTheMouseGo) {
    HWND w = Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_VSCROLL, 0, 0, 200, 300);
    SCROLLINFO si;
    si.fMask = SIF_RANGE | SIF_PAGE;
    si.nMax = 99;
    si.nPage = 10;
    SetScrollInfo(w, SB_VERT, &si, TRUE);
    hook = [](HWND, UINT m, WPARAM wp, LPARAM, LRESULT&) {
        // Throws from inside the drag's tracking loop at the first thumb-track request.
        if (m == WM_VSCROLL && LOWORD(wp) == SB_THUMBTRACK) throw tv::EInvalidOperation("fallo");
        return false;
    };
    SCROLLBARINFO sbi;
    GetScrollBarInfo(w, OBJID_VSCROLL, &sbi);
    int x = (sbi.rcScrollBar.left + sbi.rcScrollBar.right) / 2;
    int y = sbi.rcScrollBar.top + (sbi.xyThumbTop + sbi.xyThumbBottom) / 2;
    EXPECT_THROW(Drag(x, y, x, y + 50), tv::EInvalidOperation);
    // The capture is let go even though the loop left through the exception.
    EXPECT_EQ(GetCapture(), nullptr);
    SCROLLINFO tp;
    tp.fMask = SIF_POS | SIF_TRACKPOS;
    GetScrollInfo(w, SB_VERT, &tp);
    EXPECT_EQ(tp.nTrackPos, tp.nPos) << "tracking ended";
    // The window goes on working.
    hook = nullptr;
    // Messages left from the aborted drag are handled before the log is cleared, so the count
    // below covers only the new click.
    ProcessPendingMessages();
    ClearLog();
    Click(x, sbi.rcScrollBar.bottom - 3);
    EXPECT_EQ(Count(w, WM_VSCROLL), 2u) << "line down, then end of scrolling";
}

namespace {

// A person's click, injected while a menu loop waits.
void ClickLater(POINT p) {
    // p is copied into the step because it runs later, from inside the loop, after the caller may
    // have returned.
    ScriptStep([p] {
        InjectMouseMove(p.x, p.y);
        InjectMouseButton(0, true, p.x, p.y);
        InjectMouseButton(0, false, p.x, p.y);
    });
}

// Answers the last visible popup-menu window EnumWindows reports, or nullptr when none shows.
HWND OpenPopupMenu() {
    HWND found = nullptr;
    EnumWindows([&](HWND h) {
        if (GetClassName(h) == POPUPMENU_CLASS && IsWindowVisible(h)) found = h;
        return TRUE;
    });
    return found;
}

} // namespace

TEST_F(DesktopTest, PopupMenusFromTheBarAndOnTheirOwn) {
    HMENU file = CreatePopupMenu();
    AppendMenu(file, MF_STRING, 200, "&Nuevo");
    AppendMenu(file, MF_SEPARATOR, 0, "");
    AppendMenu(file, MF_STRING | MF_GRAYED, 201, "&Imprimir");
    AppendMenu(file, MF_STRING, 202, "&Salir");
    HMENU bar = CreateMenu();
    AppendMenu(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(file), "&Archivo");
    HWND w = CreateWindowEx(0, "Rec", "", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 400, 300, nullptr, bar);
    RECT item;
    GetMenuItemRect(w, bar, 0, &item);
    // Opening from the bar; a click on "Salir" chooses it.
    POINT chosen{-1, -1};
    ScriptStep([&] {
        HWND popup = OpenPopupMenu();
        ASSERT_NE(popup, nullptr);
        RECT pr;
        GetWindowRect(popup, &pr);
        // The popup opens right below its bar item.
        EXPECT_EQ(pr.top, item.bottom);
        int f = GetSystemMetrics(SM_CYFIXEDFRAME);
        // Salir's centre: the frame, the Nuevo and Imprimir rows of SM_CYMENU each, 8 px for the
        // separator, then half a row.
        chosen = {pr.left + 30, pr.top + f + 2 * GetSystemMetrics(SM_CYMENU) + 8 + GetSystemMetrics(SM_CYMENU) / 2};
        InjectMouseMove(chosen.x, chosen.y);
        InjectMouseButton(0, true, chosen.x, chosen.y);
        InjectMouseButton(0, false, chosen.x, chosen.y);
    });
    // Cleared just before the click so the order checked below is this loop's alone.
    ClearLog();
    Click((item.left + item.right) / 2, (item.top + item.bottom) / 2);
    ProcessPendingMessages();
    // The bar item is selected before its popup opens; the last selection
    // (0xFFFF, no menu) says the menu closed.
    EXPECT_EQ(Only({WM_INITMENU, WM_ENTERMENULOOP, WM_INITMENUPOPUP, WM_MENUSELECT, WM_EXITMENULOOP, WM_COMMAND}, w),
              (std::vector<UINT>{WM_ENTERMENULOOP, WM_INITMENU, WM_MENUSELECT, WM_INITMENUPOPUP, WM_MENUSELECT,
                                 WM_MENUSELECT, WM_EXITMENULOOP, WM_COMMAND}));
    ASSERT_NE(Last(w, WM_COMMAND), nullptr);
    EXPECT_EQ(LOWORD(Last(w, WM_COMMAND)->wp), 202);
    EXPECT_EQ(OpenPopupMenu(), nullptr);
    EXPECT_EQ(GetCapture(), nullptr);

    // On its own, with the keyboard: down skips the separator and the grayed
    // item; Enter chooses. TPM_RETURNCMD answers the command.
    ScriptStep([] {
        InjectKey(VK_DOWN, true);
        InjectKey(VK_DOWN, false);
        InjectKey(VK_DOWN, true);
        InjectKey(VK_DOWN, false);
        InjectKey(VK_RETURN, true);
        InjectKey(VK_RETURN, false);
    });
    SetFocus(w);
    // Two Downs end on Salir: the first lands on Nuevo, the second skips the separator and grayed
    // Imprimir; with TPM_RETURNCMD the id comes back instead of a WM_COMMAND.
    EXPECT_EQ(TrackPopupMenu(file, TPM_RETURNCMD, 100, 100, 0, w), 202);
    // Escape or a click elsewhere dismisses it: nothing chosen.
    ScriptStep([] {
        InjectKey(VK_ESCAPE, true);
        InjectKey(VK_ESCAPE, false);
    });
    EXPECT_EQ(TrackPopupMenu(file, TPM_RETURNCMD, 100, 100, 0, w), 0);
    // (390,290) lies away from the popup shown at (100,100), so the click dismisses it.
    ClickLater({390, 290});
    EXPECT_EQ(TrackPopupMenu(file, TPM_RETURNCMD, 100, 100, 0, w), 0);
    // Every queued step was consumed, so no input leaks into later tests.
    EXPECT_EQ(PendingScriptSteps(), 0u);
}

TEST_F(DesktopTest, OwnerDrawnMenuItemsAreMeasuredAndDrawnByTheOwner) {
    HMENU menu = CreatePopupMenu();
    AppendMenu(menu, MF_OWNERDRAW, 300, "");
    // The value 77 is attached by command id and must come back in both the measure and draw
    // structures.
    SetMenuItemData(menu, 300, 77, MF_BYCOMMAND);
    AppendMenu(menu, MF_STRING, 301, "Texto");
    HWND w = Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300, 300);
    std::vector<LONG_PTR> measured, drawn;
    HWND drawnIn = nullptr;
    hook = [&](HWND, UINT m, WPARAM, LPARAM lp, LRESULT&) {
        if (m == WM_MEASUREITEM) {
            auto* mis = reinterpret_cast<MEASUREITEMSTRUCT*>(lp);
            measured.push_back(mis->itemData);
            mis->itemWidth = 120;
            mis->itemHeight = 30;
        }
        if (m == WM_DRAWITEM) {
            auto* dis = reinterpret_cast<DRAWITEMSTRUCT*>(lp);
            EXPECT_EQ(dis->CtlType, ODT_MENU);
            EXPECT_EQ(dis->itemID, 300u);
            EXPECT_EQ(dis->rcItem.Height(), 30);
            EXPECT_NE(dis->hDC, nullptr);
            drawn.push_back(dis->itemData);
            drawnIn = dis->hwndItem;
        }
        return false;
    };
    // The first step paints, so the popup's owner-drawn item is drawn before Escape closes it.
    ScriptStep([] { UpdateAllWindows(); });
    ScriptStep([] {
        InjectKey(VK_ESCAPE, true);
        InjectKey(VK_ESCAPE, false);
    });
    TrackPopupMenu(menu, TPM_RETURNCMD, 10, 10, 0, w);
    EXPECT_EQ(measured, (std::vector<LONG_PTR>{77}));
    ASSERT_FALSE(drawn.empty());
    EXPECT_EQ(drawn.front(), 77);
    // hwndItem named the popup window, which no longer exists once the loop ends, so its class
    // name is empty.
    EXPECT_EQ(GetClassName(drawnIn), ""); // the menu window is gone now
}

TEST_F(DesktopTest, TheScrollBarMenuSendsTheRemainingRequests) {
    HWND w = Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_VSCROLL, 0, 0, 200, 300);
    SCROLLINFO si;
    si.fMask = SIF_RANGE | SIF_PAGE;
    si.nMax = 99;
    si.nPage = 10;
    SetScrollInfo(w, SB_VERT, &si, TRUE);
    std::vector<int> codes;
    hook = [&](HWND, UINT m, WPARAM wp, LPARAM, LRESULT&) {
        if (m == WM_VSCROLL) codes.push_back(LOWORD(wp));
        return false;
    };
    SCROLLBARINFO sbi;
    GetScrollBarInfo(w, OBJID_VSCROLL, &sbi);
    // Forty pixels above the bar's bottom is inside the bar, below the thumb at position 0.
    int x = (sbi.rcScrollBar.left + sbi.rcScrollBar.right) / 2, y = sbi.rcScrollBar.bottom - 40;
    // Each entry chosen with the keyboard: down n times, then Enter.
    struct Case {
        int downs;
        std::vector<int> expected;
    } cases[] = {
        {1, {SB_THUMBTRACK, SB_THUMBPOSITION, SB_ENDSCROLL}},
        {2, {SB_TOP, SB_ENDSCROLL}},
        {3, {SB_BOTTOM, SB_ENDSCROLL}},
        {4, {SB_PAGEUP, SB_ENDSCROLL}},
        {5, {SB_PAGEDOWN, SB_ENDSCROLL}},
        {6, {SB_LINEUP, SB_ENDSCROLL}},
        {7, {SB_LINEDOWN, SB_ENDSCROLL}},
    };
    // Each case queues its Downs and Enter, then opens the menu with button 1 at the same point;
    // one Down reaches the first entry, seven the last.
    for (auto& c : cases) {
        codes.clear();
        int downs = c.downs;
        ScriptStep([downs] {
            for (int k = 0; k < downs; ++k) {
                InjectKey(VK_DOWN, true);
                InjectKey(VK_DOWN, false);
            }
            InjectKey(VK_RETURN, true);
            InjectKey(VK_RETURN, false);
        });
        Click(x, y, 1);
        EXPECT_EQ(codes, c.expected) << downs;
    }
    // "Scroll here" near the bottom goes near the end.
    codes.clear();
    ScriptStep([] {
        InjectKey(VK_DOWN, true);
        InjectKey(VK_DOWN, false);
        InjectKey(VK_RETURN, true);
        InjectKey(VK_RETURN, false);
    });
    std::vector<int> positions;
    hook = [&](HWND, UINT m, WPARAM wp, LPARAM, LRESULT&) {
        if (m == WM_VSCROLL && LOWORD(wp) == SB_THUMBPOSITION) positions.push_back(HIWORD(wp));
        return false;
    };
    // Choosing the first entry 20 px above the bar's bottom maps that point onto the range, giving
    // a position above 80 of the 90 reachable.
    Click(x, sbi.rcScrollBar.bottom - 20, 1);
    ASSERT_EQ(positions.size(), 1u);
    EXPECT_GT(positions[0], 80);
}

TEST_F(DesktopTest, PaintWithAGivenDeviceContextLeavesTheUpdateAlone) {
    HWND w = Make(WS_POPUP | WS_VISIBLE, 0, 0, 100, 100);
    UpdateAllWindows();
    InvalidateRect(w, nullptr, TRUE);
    HDC dc = GetDC(w);
    // With a device context in wParam the handler paints into that context, and the update region
    // is expected to stay after it returns.
    SendMessage(w, WM_PAINT, reinterpret_cast<WPARAM>(dc), 0);
    ReleaseDC(w, dc);
    RECT r;
    EXPECT_TRUE(GetUpdateRect(w, &r, FALSE));
}

TEST_F(DesktopTest, AMinimisedWindowsButtonsAnswerOneClickAndItsFocusComesBack) {
    HWND w = Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 300, 200);
    HWND child = Make(WS_CHILD | WS_VISIBLE, 10, 10, 100, 20, w);
    SetActiveWindow(w);
    SetFocus(child);
    int f = GetSystemMetrics(SM_CXSIZEFRAME);
    int bw = GetSystemMetrics(SM_CXSIZE) - 2;
    // The button left of the close button and the one left of that, on the
    // caption of the window as it stands now.
    auto button = [&](int fromRight) {
        RECT r;
        GetWindowRect(w, &r);
        // Measured from the window's current rect because minimising and restoring change it;
        // fromRight 0 is close, 1 maximise, 2 minimise, and only the step from close carries the
        // extra 2 px gap, e.g. with bw 16 and a frame of 4, fromRight 2 lies 48 px left of the
        // right edge.
        return POINT{r.right - f - 2 - bw / 2 - fromRight * bw - (fromRight ? 2 : 0), r.top + f + 2 + bw / 2 - 2};
    };
    POINT minimise = button(2);
    QueueClick(minimise.x, minimise.y);
    ProcessPendingMessages();
    ASSERT_TRUE(IsIconic(w));
    // A minimised window holds no focus.
    EXPECT_EQ(GetFocus(), nullptr);
    // The close button stays at the same offset on the minimised caption.
    EXPECT_EQ(SendMessage(w, WM_NCHITTEST, 0, MAKELPARAM(button(0).x, button(0).y)), HTCLOSE);

    // Its restore button (where the minimise button was) restores at once.
    POINT restore = button(2);
    QueueClick(restore.x, restore.y);
    ProcessPendingMessages();
    EXPECT_FALSE(IsIconic(w));
    // The child's focus is not restored; the window itself takes it.
    EXPECT_EQ(GetFocus(), w) << "the active window takes the focus back";

    // Minimised again, its maximise button maximises.
    ShowWindow(w, SW_MINIMIZE);
    // Minimised, the maximise button keeps its slot one button left of close.
    POINT maximise = button(1);
    QueueClick(maximise.x, maximise.y);
    ProcessPendingMessages();
    EXPECT_TRUE(IsZoomed(w));
    EXPECT_EQ(GetFocus(), w);
}
