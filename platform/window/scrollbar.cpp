// The scroll bars of a window and of scroll-bar controls: their state,
// geometry, painting, and the tracking loop that turns presses into
// WM_HSCROLL / WM_VSCROLL requests.
#include "platform/window/scrollbar.h"

#include <algorithm>
#include <cstdint>

#include "platform/gdi/edges.h"
#include "platform/gdi/shapes.h"
#include "platform/window/input.h"
#include "platform/window/internal.h"
#include "platform/window/menu.h"
#include "platform/window/paint.h"
#include "platform/window/queue.h"
#include "platform/window/sysmetrics.h"

namespace tv::win {
namespace {

// Timer id set on the tracked window while an arrow or the track beside the thumb is held; its
// first firing comes after 400 ms, each later one after 50 ms.
constexpr UINT_PTR kRepeatTimer = 0xFFFF5C01;
// Smallest thumb length when the thumb is sized from the page: a page of 10 over a range of 10000
// on a 100-pixel track gives 0 pixels, raised to 8.
constexpr int kMinThumb = 8;

// A scroll-bar control keeps its one bar in the slot of its direction.
ScrollBarState* Bar(Window* w, int bar) {
    if (!w) return nullptr;
    // Any code other than SB_HORZ, SB_VERT or SB_CTL (SB_BOTH included) yields null, so callers
    // must check the result.
    if (bar == SB_CTL) bar = (w->style & SBS_VERT) ? SB_VERT : SB_HORZ;
    if (bar == SB_HORZ) return &w->hbar;
    if (bar == SB_VERT) return &w->vbar;
    return nullptr;
}

bool Vertical(const Window* w, int bar) { return bar == SB_VERT || (bar == SB_CTL && (w->style & SBS_VERT)); }

// Window coordinates; a control's bar is its whole client area.
RECT BarRect(Window* w, int bar) { return bar == SB_CTL ? w->client : ScrollBarRect(w, bar); }

// A control's visibility is that of its window, so its bar itself always counts as shown here.
bool BarShown(Window* w, int bar) { return bar == SB_CTL || ScrollBarShown(w, bar); }

// The offset is needed because presses and moves arrive as screen points, while BarRect is in
// window coordinates.
RECT ScreenBarRect(Window* w, int bar) {
    RECT r = BarRect(w, bar);
    POINT o = WindowOrigin(w);
    OffsetRect(&r, o.x, o.y);
    return r;
}

// A control tells its parent, naming itself; a window's own bars tell the window.
void Notify(Window* w, int bar, UINT request, WPARAM wp) {
    if (bar != SB_CTL) {
        Send(w, request, wp, 0);
        return;
    }
    // The control travels in LPARAM so the parent can tell its controls apart; without a parent
    // nothing is sent.
    if (Window* parent = W(GetParent(w))) Send(parent, request, wp, reinterpret_cast<LPARAM>(w));
}

// The product is taken in 64 bits so large ranges do not overflow; the result truncates toward
// zero, and a zero divisor gives 0 instead of a fault.
int MulDiv(int a, int b, int c) { return c ? int((long long)a * b / c) : 0; }

// Highest position that still shows a full last page: range 0..99 with page 10 gives 99 - 9 = 90;
// a page of 0 counts as 1, giving 99.
int MaxPos(const SCROLLINFO& i) { return i.nMax - std::max(int(i.nPage) - 1, 0); }

// A page covering every position is not scrollable: range 0..99 with page 100 fails because 100 >
// 99, while page 99 passes.
bool Scrollable(const SCROLLINFO& i) { return i.nMax > i.nMin && (i.nPage == 0 || i.nPage <= UINT(i.nMax - i.nMin)); }

// Window bars sit in the non-client area, so they are only flagged for the next frame paint, and
// only while the window really shows.
void RepaintBars(Window* w, int bar) {
    if (bar == SB_CTL)
        InvalidateRect(w, nullptr, FALSE);
    else
        w->ncDirty = ReallyVisible(w);
}

// Pixel offsets along the bar from its start, so thumbTop already includes the first arrow; thumb
// is false when no thumb is drawn.
struct Geometry {
    int length = 0, arrow = 0, thumbTop = 0, thumbBottom = 0;
    bool thumb = false;
};

Geometry BarGeometry(Window* w, int bar) {
    Geometry g;
    RECT r = BarRect(w, bar);
    bool vert = Vertical(w, bar);
    g.length = vert ? r.Height() : r.Width();
    g.arrow = GetSystemMetrics(vert ? SM_CYVSCROLL : SM_CXHSCROLL);
    // When two arrows do not fit, each takes half the length and no thumb is placed.
    if (2 * g.arrow >= g.length) {
        g.arrow = g.length / 2;
        return g;
    }
    const ScrollBarState* s = Bar(w, bar);
    const SCROLLINFO& i = s->info;
    int L = g.length - 2 * g.arrow;
    int range = i.nMax - i.nMin;
    // The thumb takes the page's share of the track: length 120 with 10-pixel arrows leaves L =
    // 100; range 0..99 with page 20 gives 20 * 100 / 100 = 20 pixels. Without a page the system
    // thumb size is used.
    int thumb = i.nPage ? std::max(MulDiv(int(i.nPage), L, range + 1), kMinThumb) : GetSystemMetrics(SM_CYVTHUMB);
    // No thumb when it would be longer than the track or the range is empty.
    if (thumb > L || range <= 0) return g;
    // While the thumb is dragged it is drawn at the drag position, not at the committed one.
    int pos = s->tracking ? i.nTrackPos : i.nPos;
    int span = range - std::max(int(i.nPage), 1) + 1;
    // span counts the reachable positions: 99 - 20 + 1 = 80, so position 40 maps to 40 * 80 / 80 =
    // 40 and the thumb spans 50 to 70; position 80, the maximum, ends it at 110, right at the
    // second arrow.
    int offset = span > 0 ? MulDiv(pos - i.nMin, L - thumb, span) : 0;
    // Keeps a position outside the range from drawing the thumb over the arrows.
    offset = std::clamp(offset, 0, L - thumb);
    g.thumb = true;
    g.thumbTop = g.arrow + offset;
    g.thumbBottom = g.thumbTop + thumb;
    return g;
}

// A disabled window, both arrows disabled, or nothing to scroll each make the whole bar inert.
bool BarEnabled(Window* w, int bar) {
    const ScrollBarState* s = Bar(w, bar);
    return !(w->style & WS_DISABLED) && s->disabledArrows != ESB_DISABLE_BOTH && Scrollable(s->info);
}

// SB_CTL or SB_BOTH touch both style bits. The style is compared first so an unchanged bar costs
// no frame recalculation; a change reruns the frame layout through SWP_FRAMECHANGED.
void SetShown(Window* w, int bar, bool show) {
    DWORD bits = (bar == SB_HORZ) ? WS_HSCROLL : (bar == SB_VERT) ? WS_VSCROLL : (WS_HSCROLL | WS_VSCROLL);
    DWORD style = show ? (w->style | bits) : (w->style & ~bits);
    if (style == w->style) return;
    w->style = style;
    GeometryChanged();
    SetWindowPos(w, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

} // namespace

// The order matters: range, then page clamped to the range, then position clamped against both,
// then visibility. It returns the resulting position, or 0 for an unknown window or bar.
int SetScrollInfo(HWND wnd, int bar, const SCROLLINFO* si, BOOL redraw) {
    Window* w = W(wnd);
    ScrollBarState* s = Bar(w, bar);
    if (!s || !si) return 0;
    SCROLLINFO& i = s->info;
    if (si->fMask & SIF_RANGE) {
        i.nMin = si->nMin;
        // A maximum below the minimum is raised to it, so the range is never negative.
        i.nMax = std::max(si->nMax, si->nMin);
    }
    if (si->fMask & SIF_PAGE) i.nPage = si->nPage;
    // Runs on every call, so a later range change also limits the page: range 0..9 with page 50
    // keeps page 10.
    if (i.nPage > UINT(i.nMax - i.nMin + 1)) i.nPage = UINT(i.nMax - i.nMin + 1);
    if (si->fMask & SIF_POS) i.nPos = si->nPos;
    // Also runs without SIF_POS, so shrinking the range pulls the position in: range 0..99, page
    // 10, position 95 becomes 90.
    i.nPos = std::clamp(i.nPos, i.nMin, std::max(i.nMin, MaxPos(i)));
    if ((si->fMask & (SIF_RANGE | SIF_PAGE)) && bar == SB_CTL) {
        // A control stays shown; only SIF_DISABLENOSCROLL greys it.
        if (si->fMask & SIF_DISABLENOSCROLL) s->disabledArrows = Scrollable(i) ? ESB_ENABLE_BOTH : ESB_DISABLE_BOTH;
    } else if (si->fMask & (SIF_RANGE | SIF_PAGE)) {
        // A window bar appears once scrollable; without SIF_DISABLENOSCROLL an unscrollable one is
        // hidden, with it it stays and is greyed.
        if (Scrollable(i)) {
            SetShown(w, bar, true);
            if (si->fMask & SIF_DISABLENOSCROLL) s->disabledArrows = ESB_ENABLE_BOTH;
        } else if (si->fMask & SIF_DISABLENOSCROLL) {
            s->disabledArrows = ESB_DISABLE_BOTH;
        } else {
            SetShown(w, bar, false);
        }
    }
    // SetShown reaches SetWindowPos, whose messages can destroy the window.
    if (!W(w)) return 0;
    if (redraw) RepaintBars(w, bar);
    return i.nPos;
}

BOOL GetScrollInfo(HWND wnd, int bar, SCROLLINFO* si) {
    Window* w = W(wnd);
    ScrollBarState* s = Bar(w, bar);
    if (!s || !si) return FALSE;
    const SCROLLINFO& i = s->info;
    if (si->fMask & SIF_RANGE) {
        si->nMin = i.nMin;
        si->nMax = i.nMax;
    }
    if (si->fMask & SIF_PAGE) si->nPage = i.nPage;
    if (si->fMask & SIF_POS) si->nPos = i.nPos;
    // Outside a drag the track position equals the committed one.
    if (si->fMask & SIF_TRACKPOS) si->nTrackPos = s->tracking ? i.nTrackPos : i.nPos;
    return TRUE;
}

int SetScrollPos(HWND wnd, int bar, int pos, BOOL redraw) {
    Window* w = W(wnd);
    ScrollBarState* s = Bar(w, bar);
    if (!s) return 0;
    // Read before the call because SetScrollInfo may clamp the new position.
    int old = s->info.nPos;
    SCROLLINFO si;
    si.fMask = SIF_POS;
    si.nPos = pos;
    SetScrollInfo(wnd, bar, &si, redraw);
    return old;
}

int GetScrollPos(HWND wnd, int bar) {
    ScrollBarState* s = Bar(W(wnd), bar);
    return s ? s->info.nPos : 0;
}

BOOL SetScrollRange(HWND wnd, int bar, int min, int max, BOOL redraw) {
    if (!Bar(W(wnd), bar)) return FALSE;
    SCROLLINFO si;
    si.fMask = SIF_RANGE;
    si.nMin = min;
    si.nMax = max;
    // The page is kept but re-clamped to the new range inside SetScrollInfo.
    SetScrollInfo(wnd, bar, &si, redraw);
    return TRUE;
}

BOOL GetScrollRange(HWND wnd, int bar, int* min, int* max) {
    ScrollBarState* s = Bar(W(wnd), bar);
    if (!s) return FALSE;
    if (min) *min = s->info.nMin;
    if (max) *max = s->info.nMax;
    return TRUE;
}

BOOL ShowScrollBar(HWND wnd, int bar, BOOL show) {
    Window* w = W(wnd);
    if (!w) return FALSE;
    if (bar == SB_CTL) {
        // A control bar is shown or hidden as a whole window.
        ShowWindow(w, show ? SW_SHOW : SW_HIDE);
        return TRUE;
    }
    SetShown(w, bar, show != FALSE);
    return TRUE;
}

BOOL EnableScrollBar(HWND wnd, UINT bar, UINT arrows) {
    Window* w = W(wnd);
    if (!w) return FALSE;
    if (bar == SB_CTL) {
        Bar(w, SB_CTL)->disabledArrows = arrows;
        RepaintBars(w, SB_CTL);
        return TRUE;
    }
    if (bar == SB_HORZ || bar == SB_BOTH) w->hbar.disabledArrows = arrows;
    if (bar == SB_VERT || bar == SB_BOTH) w->vbar.disabledArrows = arrows;
    // Both window bars share the non-client dirty flag, so this one call repaints either or both.
    RepaintBars(w, SB_HORZ);
    return TRUE;
}

BOOL GetScrollBarInfo(HWND wnd, LONG object, SCROLLBARINFO* sbi) {
    Window* w = W(wnd);
    // rgstate slots used here: 0 the bar, 1 the first arrow, 3 the thumb, 5 the second arrow.
    if (!w || !sbi || (object != OBJID_HSCROLL && object != OBJID_VSCROLL && object != OBJID_CLIENT)) return FALSE;
    int bar = object == OBJID_HSCROLL ? SB_HORZ : object == OBJID_VSCROLL ? SB_VERT : SB_CTL;
    sbi->rcScrollBar = ScreenBarRect(w, bar);
    Geometry g = BarGeometry(w, bar);
    sbi->dxyLineButton = g.arrow;
    // Thumb offsets are relative to the bar's start, as BarGeometry measures them.
    sbi->xyThumbTop = g.thumb ? g.thumbTop : 0;
    sbi->xyThumbBottom = g.thumb ? g.thumbBottom : 0;
    std::fill(std::begin(sbi->rgstate), std::end(sbi->rgstate), 0);
    if (bar == SB_CTL ? !ReallyVisible(w) : !ScrollBarShown(w, bar)) sbi->rgstate[0] |= STATE_SYSTEM_INVISIBLE;
    if (!BarEnabled(w, bar)) sbi->rgstate[0] |= STATE_SYSTEM_UNAVAILABLE;
    UINT disabled = Bar(w, bar)->disabledArrows;
    if (disabled & ESB_DISABLE_UP) sbi->rgstate[1] |= STATE_SYSTEM_UNAVAILABLE;
    if (disabled & ESB_DISABLE_DOWN) sbi->rgstate[5] |= STATE_SYSTEM_UNAVAILABLE;
    if (!g.thumb) sbi->rgstate[3] |= STATE_SYSTEM_INVISIBLE;
    return TRUE;
}

void PaintScrollBar(HDC dc, HWND wnd, int bar, const RECT& r) {
    Window* w = W(wnd);
    if (!w || IsRectEmpty(&r)) return;
    auto fill = [dc](RECT rc, int color) {
        // The brush handle is the system colour index plus one, the usual way to name a system
        // colour brush.
        if (!IsRectEmpty(&rc)) FillRect(dc, &rc, reinterpret_cast<HBRUSH>(std::intptr_t(color + 1)));
    };
    SCROLLBARINFO sbi;
    GetScrollBarInfo(w, bar == SB_CTL ? OBJID_CLIENT : bar == SB_VERT ? OBJID_VSCROLL : OBJID_HSCROLL, &sbi);
    bool enabled = !(sbi.rgstate[0] & STATE_SYSTEM_UNAVAILABLE);
    bool vert = Vertical(w, bar);
    int arrow = sbi.dxyLineButton;
    fill(r, COLOR_SCROLLBAR);
    RECT a1 = vert ? RECT{r.left, r.top, r.right, r.top + arrow} : RECT{r.left, r.top, r.left + arrow, r.bottom};
    RECT a2 =
        vert ? RECT{r.left, r.bottom - arrow, r.right, r.bottom} : RECT{r.right - arrow, r.top, r.right, r.bottom};
    // An arrow is drawn inactive when the whole bar is inert or that arrow alone is disabled.
    bool up = enabled && !(sbi.rgstate[1] & STATE_SYSTEM_UNAVAILABLE);
    bool down = enabled && !(sbi.rgstate[5] & STATE_SYSTEM_UNAVAILABLE);
    DrawFrameControl(dc, &a1, DFC_SCROLL, (vert ? DFCS_SCROLLUP : DFCS_SCROLLLEFT) | (up ? 0 : DFCS_INACTIVE));
    DrawFrameControl(dc, &a2, DFC_SCROLL, (vert ? DFCS_SCROLLDOWN : DFCS_SCROLLRIGHT) | (down ? 0 : DFCS_INACTIVE));
    // No thumb on an inert bar or when BarGeometry placed none.
    if (enabled && sbi.xyThumbBottom > sbi.xyThumbTop) {
        RECT t = vert ? RECT{r.left, r.top + sbi.xyThumbTop, r.right, r.top + sbi.xyThumbBottom}
                      : RECT{r.left + sbi.xyThumbTop, r.top, r.left + sbi.xyThumbBottom, r.bottom};
        fill(t, COLOR_BTNFACE);
        DrawEdge(dc, &t, EDGE_RAISED, BF_RECT);
    }
}

namespace {

// The part of a bar under a screen point: an SB_* request code, SB_THUMBTRACK
// for the thumb, or -1.
int PartAt(Window* w, int bar, POINT pt) {
    RECT r = ScreenBarRect(w, bar);
    if (!PtInRect(&r, pt)) return -1;
    int along = Vertical(w, bar) ? pt.y - r.top : pt.x - r.left;
    Geometry g = BarGeometry(w, bar);
    // With 10-pixel arrows on a 120-pixel bar and a thumb at 50..70: 5 is SB_LINEUP, 30 SB_PAGEUP,
    // 60 the thumb, 80 SB_PAGEDOWN, 115 SB_LINEDOWN.
    if (along < g.arrow) return SB_LINEUP;
    if (along >= g.length - g.arrow) return SB_LINEDOWN;
    if (!g.thumb) return -1;
    if (along < g.thumbTop) return SB_PAGEUP;
    if (along >= g.thumbBottom) return SB_PAGEDOWN;
    return SB_THUMBTRACK;
}

} // namespace

// Runs its own message loop under capture until the button is released, Escape is pressed, capture
// is lost, the window goes, or WM_QUIT arrives; pt is a screen point.
void TrackScrollBar(Window* w, int bar, POINT pt) {
    w = W(w);
    if (!w || !BarShown(w, bar) || !BarEnabled(w, bar)) return;
    int part = PartAt(w, bar, pt);
    if (part < 0) return;
    ScrollBarState* s = Bar(w, bar);
    bool vert = Vertical(w, bar);
    UINT request = vert ? WM_VSCROLL : WM_HSCROLL;
    UINT disabled = s->disabledArrows;
    // A press on a disabled arrow does nothing at all.
    if ((part == SB_LINEUP && (disabled & ESB_DISABLE_UP)) || (part == SB_LINEDOWN && (disabled & ESB_DISABLE_DOWN)))
        return;
    Geometry g0 = BarGeometry(w, bar);
    int grab = 0;
    RECT r0 = ScreenBarRect(w, bar);
    int barStart = vert ? r0.top : r0.left;
    if (part == SB_THUMBTRACK) {
        // grab keeps the thumb at the same distance under the cursor while dragged: a press at 55
        // on a thumb starting at 50 gives 5.
        grab = (vert ? pt.y : pt.x) - barStart - g0.thumbTop;
        s->tracking = true;
        s->info.nTrackPos = s->info.nPos;
    } else {
        // An arrow or page press scrolls once at once; the timer then repeats it while held.
        Notify(w, bar, request, MAKEWPARAM(part, 0));
        // The scroll handler may have destroyed the window.
        if (!W(w)) return;
        SetTimer(w, kRepeatTimer, 400);
    }
    POINT cursor = pt;
    SetCapture(w);
    // Whatever happens inside, the bar stops tracking and lets the mouse go.
    struct Guard {
        Window* w;
        ScrollBarState* s;
        ~Guard() {
            // A destroyed window's bar state is gone, so nothing is touched.
            if (!W(w)) return;
            s->tracking = false;
            KillTimer(w, kRepeatTimer);
            if (GetCapture() == w) ReleaseCapture();
        }
    } guard{w, s};
    for (;;) {
        // Another window taking the capture ends tracking.
        if (!W(w) || GetCapture() != w) break;
        MSG msg;
        if (!PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
            WaitMessage();
            continue;
        }
        if (msg.message == WM_QUIT) {
            // Posted again so the outer loop also sees the quit.
            PostQuitMessage(int(msg.wParam));
            break;
        }
        if (msg.hwnd == w && msg.message == WM_TIMER && msg.wParam == kRepeatTimer) {
            // The first firing waited 400 ms; later ones come every 50 ms.
            SetTimer(w, kRepeatTimer, 50);
            // Repeats only while the cursor stays over the pressed part.
            if (PartAt(w, bar, cursor) == part) Notify(w, bar, request, MAKEWPARAM(part, 0));
            continue;
        }
        if (msg.hwnd == w && msg.message == WM_MOUSEMOVE) {
            // Remembered so the repeat timer can test whether the cursor is still over the pressed
            // part.
            cursor = msg.pt;
            if (part != SB_THUMBTRACK) continue;
            Geometry g = BarGeometry(w, bar);
            const SCROLLINFO& i = s->info;
            int L = g.length - 2 * g.arrow;
            int thumb = g.thumbBottom - g.thumbTop;
            // The inverse of BarGeometry: with L 100, thumb 20, grab 5, arrow 10 and a bar
            // starting at 0, a cursor at 95 gives offset 80 and position 80 * 80 / 80 = 80.
            int offset = (vert ? msg.pt.y : msg.pt.x) - barStart - grab - g.arrow;
            offset = std::clamp(offset, 0, std::max(0, L - thumb));
            int span = i.nMax - i.nMin - std::max(int(i.nPage), 1) + 1;
            int pos = i.nMin + (L - thumb > 0 ? MulDiv(offset, span, L - thumb) : 0);
            pos = std::clamp(pos, i.nMin, std::max(i.nMin, MaxPos(i)));
            // SB_THUMBTRACK is sent only when the position actually changes, not on every move.
            if (pos != i.nTrackPos) {
                s->info.nTrackPos = pos;
                RepaintBars(w, bar);
                Notify(w, bar, request, MAKEWPARAM(SB_THUMBTRACK, pos));
            }
            continue;
        }
        if (msg.hwnd == w && (msg.message == WM_LBUTTONUP || (msg.message == WM_KEYDOWN && msg.wParam == VK_ESCAPE)))
            break;
        // Everything else is dispatched as usual, so painting and other windows keep working
        // during the drag.
        TranslateAndDispatch(msg);
    }
    if (!W(w)) return;
    // Timer and capture are released before the final notifications, so their handlers see the
    // mouse free; the guard then finds nothing left to undo.
    KillTimer(w, kRepeatTimer);
    if (GetCapture() == w) ReleaseCapture();
    if (part == SB_THUMBTRACK) {
        int pos = s->info.nTrackPos;
        // The last drag position is sent as final; tracking is cleared only after, so during this
        // handler SIF_TRACKPOS still reports it.
        Notify(w, bar, request, MAKEWPARAM(SB_THUMBPOSITION, pos));
        if (!W(w)) return;
        s->tracking = false;
    }
    // Every tracked press ends with SB_ENDSCROLL, thumb or not.
    Notify(w, bar, request, MAKEWPARAM(SB_ENDSCROLL, 0));
    if (W(w)) RepaintBars(w, bar);
}

// The short menu of a scroll bar: scroll here, to either end, by a page or
// by a line. Answers false when the point is not over a bar of the window.
bool ScrollBarContextMenu(Window* w, POINT pt) {
    int bar = -1;
    // pt is a screen point; should the two bars' rectangles overlap, the horizontal one, tested
    // last, wins.
    for (int b : {SB_VERT, SB_HORZ}) {
        RECT r = ScrollBarRect(w, b);
        POINT o = WindowOrigin(w);
        OffsetRect(&r, o.x, o.y);
        if (!IsRectEmpty(&r) && PtInRect(&r, pt)) bar = b;
    }
    if (bar < 0) return false;
    // The point is over a bar, so the press counts as handled even though an inert bar offers no
    // menu.
    if (!BarEnabled(w, bar)) return true;
    bool vert = bar == SB_VERT;
    enum { kHere = 1, kStart, kEnd, kPageBack, kPageForward, kLineBack, kLineForward };
    HMENU menu = CreatePopupMenu();
    AppendMenu(menu, MF_STRING, kHere, "Desplazarse aquí");
    AppendMenu(menu, MF_SEPARATOR, 0, "");
    AppendMenu(menu, MF_STRING, kStart, vert ? "Parte superior" : "Borde izquierdo");
    AppendMenu(menu, MF_STRING, kEnd, vert ? "Parte inferior" : "Borde derecho");
    AppendMenu(menu, MF_SEPARATOR, 0, "");
    AppendMenu(menu, MF_STRING, kPageBack, vert ? "Página arriba" : "Página izquierda");
    AppendMenu(menu, MF_STRING, kPageForward, vert ? "Página abajo" : "Página derecha");
    AppendMenu(menu, MF_SEPARATOR, 0, "");
    AppendMenu(menu, MF_STRING, kLineBack, vert ? "Desplazar hacia arriba" : "Desplazar a la izquierda");
    AppendMenu(menu, MF_STRING, kLineForward, vert ? "Desplazar hacia abajo" : "Desplazar a la derecha");
    // TPM_RETURNCMD returns the chosen id instead of posting a command; 0 means the menu was
    // dismissed.
    UINT choice = UINT(TrackPopupMenu(menu, TPM_RETURNCMD | TPM_NONOTIFY, pt.x, pt.y, 0, w));
    DestroyMenu(menu);
    if (!choice || !W(w)) return true;
    UINT request = vert ? WM_VSCROLL : WM_HSCROLL;
    const SCROLLINFO& i = Bar(w, bar)->info;
    switch (choice) {
    case kHere: {
        RECT r = ScrollBarRect(w, bar);
        POINT o = WindowOrigin(w);
        OffsetRect(&r, o.x, o.y);
        Geometry g = BarGeometry(w, bar);
        int L = g.length - 2 * g.arrow, thumb = g.thumbBottom - g.thumbTop;
        // Scroll here centres the thumb on the point: half the thumb is taken off before the
        // offset is mapped to a position as in a drag.
        int along = (vert ? pt.y - r.top : pt.x - r.left) - g.arrow - thumb / 2;
        int span = i.nMax - i.nMin - std::max(int(i.nPage), 1) + 1;
        int pos = i.nMin + (L - thumb > 0 ? MulDiv(std::clamp(along, 0, L - thumb), span, L - thumb) : 0);
        pos = std::clamp(pos, i.nMin, std::max(i.nMin, MaxPos(i)));
        // Requests go to the window itself, as this menu serves only a window's own bars.
        Send(w, request, MAKEWPARAM(SB_THUMBTRACK, pos), 0);
        if (W(w)) Send(w, request, MAKEWPARAM(SB_THUMBPOSITION, pos), 0);
        break;
    }
    case kStart: Send(w, request, MAKEWPARAM(SB_TOP, 0), 0); break;
    case kEnd: Send(w, request, MAKEWPARAM(SB_BOTTOM, 0), 0); break;
    case kPageBack: Send(w, request, MAKEWPARAM(SB_PAGEUP, 0), 0); break;
    case kPageForward: Send(w, request, MAKEWPARAM(SB_PAGEDOWN, 0), 0); break;
    case kLineBack: Send(w, request, MAKEWPARAM(SB_LINEUP, 0), 0); break;
    case kLineForward: Send(w, request, MAKEWPARAM(SB_LINEDOWN, 0), 0); break;
    default: break;
    }
    // Sent after every choice so the window can finish its scroll as after a tracked press.
    if (W(w)) Send(w, request, MAKEWPARAM(SB_ENDSCROLL, 0), 0);
    return true;
}

} // namespace tv::win
