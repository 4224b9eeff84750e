// The tool tip window procedure.
#include "platform/controls/tooltip.h"

#include <algorithm>
#include <vector>

#include "platform/controls/controlclass.h"
#include "platform/controls/fontmeasure.h"
#include "platform/controls/windowstate.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/objects.h"
#include "platform/gdi/shapes.h"
#include "platform/gdi/text.h"
#include "platform/window/cursor.h"
#include "platform/window/defwindowproc.h"
#include "platform/window/desktop.h"
#include "platform/window/paint.h"
#include "platform/window/sysmetrics.h"
#include "platform/window/window.h"

namespace tv::win {

namespace {

// One registered tool, identified by its hwnd and id pair. Sizing and painting read only its text.
struct Tool {
    UINT flags = 0;
    HWND hwnd = nullptr;
    UINT_PTR id = 0;
    RECT rect;
    std::string text;
};

// tracked indexes tools, or is -1 when no tip is shown. A maxWidth of 0 or less means single-line
// text. pos is the point last set by TTM_TRACKPOSITION.
struct TipState {
    std::vector<Tool> tools;
    int tracked = -1;
    bool active = true;
    int maxWidth = -1;
    POINT pos;
    HFONT font = nullptr;
};

// Each tip window keeps its own TipState under this property, and kState.Procedure passes it to
// TipProc.
const WindowStateProp<TipState> kState{"TvToolTipState"};

// A linear search on the hwnd and uId pair. A null ti gives -1, as does no match.
int FindTool(TipState& s, const TOOLINFO* ti) {
    if (!ti) return -1;
    for (size_t i = 0; i < s.tools.size(); ++i)
        if (s.tools[i].hwnd == ti->hwnd && s.tools[i].id == ti->uId) return int(i);
    return -1;
}

// Sizes the tip to its text and puts it at the tracked point, kept on screen.
void Place(HWND w, TipState& s) {
    if (s.tracked < 0) return;
    const std::string& text = s.tools[size_t(s.tracked)].text;
    // With no maximum width, 10000 serves as an unbounded width for single-line measuring.
    RECT r{0, 0, s.maxWidth > 0 ? s.maxWidth : 10000, 0};
    DrawText(FontMeasure(s.font).Dc(), text, &r,
             DT_CALCRECT | DT_NOPREFIX | (s.maxWidth > 0 ? DT_WORDBREAK : DT_SINGLELINE));
    // The padding matches Paint's inset of 4 horizontally and 2 vertically on each side, so text
    // measured at 100x16 gives a 108x20 tip.
    int cx = r.Width() + 8, cy = r.Height() + 4;
    // The clamp keeps the whole tip on screen. On a 1920-wide screen, a 108-wide tip asked for at
    // x 1900 lands at 1812, and a tip wider than the screen is pinned to 0.
    int x = std::clamp<int>(s.pos.x, 0, std::max(0, ScreenWidth() - cx));
    int y = std::clamp<int>(s.pos.y, 0, std::max(0, ScreenHeight() - cy));
    SetWindowPos(w, HWND_TOPMOST, x, y, cx, cy, SWP_NOACTIVATE);
}

void Paint(HWND w, TipState& s, HDC given) {
    PAINTSTRUCT ps;
    // A DC passed in wp is drawn into directly, without BeginPaint or EndPaint.
    HDC dc = given ? given : BeginPaint(w, &ps);
    RECT c;
    GetClientRect(w, &c);
    HBRUSH bg = CreateSolidBrush(GetSysColor(COLOR_INFOBK));
    FillRect(dc, &c, bg);
    DeleteObject(bg);
    HBRUSH frame = CreateSolidBrush(GetSysColor(COLOR_INFOTEXT));
    // The frame is drawn in the text colour over the background fill.
    FrameRect(dc, &c, frame);
    DeleteObject(frame);
    if (s.tracked >= 0) {
        HGDIOBJ old = SelectObject(dc, ControlFont(s.font));
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, GetSysColor(COLOR_INFOTEXT));
        RECT t{4, 2, c.right - 4, c.bottom - 2};
        DrawText(dc, s.tools[size_t(s.tracked)].text, &t,
                 DT_NOPREFIX | (s.maxWidth > 0 ? DT_WORDBREAK : DT_SINGLELINE));
        SelectObject(dc, old);
    }
    if (!given) EndPaint(w, &ps);
}

// --- what the window procedure delegates to ---

// The tracked tool's tip goes with it.
void DeleteTool(HWND w, TipState& s, const TOOLINFO* ti) {
    int i = FindTool(s, ti);
    if (i < 0) return;
    // Erasing shifts every later tool down by one, so a tracked index past i is lowered to keep
    // pointing at the same tool.
    if (i == s.tracked) {
        s.tracked = -1;
        ShowWindow(w, SW_HIDE);
    } else if (i < s.tracked) {
        --s.tracked;
    }
    s.tools.erase(s.tools.begin() + i);
}

// A new text or a new rectangle for a tool; a shown tip follows at once.
void UpdateTool(HWND w, TipState& s, const TOOLINFO* ti, bool text) {
    int i = FindTool(s, ti);
    if (i < 0) return;
    // text is true for TTM_UPDATETIPTEXT and false for TTM_NEWTOOLRECT.
    if (text)
        s.tools[size_t(i)].text = ti->lpszText;
    else
        s.tools[size_t(i)].rect = ti->rect;
    if (i == s.tracked) {
        Place(w, s);
        InvalidateRect(w, nullptr, TRUE);
    }
}

// Shows the tool's tip at the tracked point, when the tips are active and
// it has a text; hides it on deactivation.
void TrackActivate(HWND w, TipState& s, bool activate, const TOOLINFO* ti) {
    int i = FindTool(s, ti);
    // An unknown tool, an empty text, or tips switched off by TTM_ACTIVATE leaves everything as it
    // was, including a tip already shown.
    if (activate && i >= 0 && s.active && !s.tools[size_t(i)].text.empty()) {
        s.tracked = i;
        Place(w, s);
        ShowWindow(w, SW_SHOWNA);
        InvalidateRect(w, nullptr, TRUE);
    } else if (!activate) {
        s.tracked = -1;
        ShowWindow(w, SW_HIDE);
    }
}

LRESULT TipProc(HWND w, TipState& s, UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
    case WM_MOUSEACTIVATE: return MA_NOACTIVATE;
    case WM_NCHITTEST: return HTTRANSPARENT;
    case WM_SETFONT: s.font = reinterpret_cast<HFONT>(wp); return 0;
    case WM_GETFONT: return reinterpret_cast<LRESULT>(s.font);
    case WM_ERASEBKGND: return 1;
    case WM_PAINT:
    case WM_PRINTCLIENT: Paint(w, s, reinterpret_cast<HDC>(wp)); return 0;
    case TTM_ADDTOOL: {
        auto* ti = reinterpret_cast<const TOOLINFO*>(lp);
        // A null ti, or an hwnd and id pair that is already registered, is refused.
        if (!ti || FindTool(s, ti) >= 0) return FALSE;
        s.tools.push_back({ti->uFlags, ti->hwnd, ti->uId, ti->rect, ti->lpszText});
        return TRUE;
    }
    case TTM_DELTOOL: DeleteTool(w, s, reinterpret_cast<const TOOLINFO*>(lp)); return 0;
    case TTM_GETTOOLCOUNT: return LRESULT(s.tools.size());
    case TTM_UPDATETIPTEXT:
    case TTM_NEWTOOLRECT: UpdateTool(w, s, reinterpret_cast<const TOOLINFO*>(lp), msg == TTM_UPDATETIPTEXT); return 0;
    case TTM_GETTEXT: {
        auto* ti = reinterpret_cast<TOOLINFO*>(lp);
        int i = FindTool(s, ti);
        // An unknown tool reads back an empty text.
        if (ti) ti->lpszText = i >= 0 ? s.tools[size_t(i)].text : std::string();
        return 0;
    }
    case TTM_ACTIVATE:
        s.active = wp != 0;
        // Deactivation hides the window but keeps tracked set.
        if (!s.active) ShowWindow(w, SW_HIDE);
        return 0;
    case TTM_TRACKPOSITION:
        s.pos = {GET_X_LPARAM(lp), GET_Y_LPARAM(lp)};
        Place(w, s);
        return 0;
    case TTM_TRACKACTIVATE: TrackActivate(w, s, wp != 0, reinterpret_cast<const TOOLINFO*>(lp)); return 0;
    case TTM_POP: ShowWindow(w, SW_HIDE); return 0;
    case TTM_SETMAXTIPWIDTH: {
        int old = s.maxWidth;
        // The previous width is returned. A value of 0 or less switches back to single-line text.
        s.maxWidth = int(lp);
        Place(w, s);
        return old;
    }
    case TTM_GETMAXTIPWIDTH: return s.maxWidth;
    case TTM_UPDATE:
        Place(w, s);
        InvalidateRect(w, nullptr, TRUE);
        return 0;
    default: return DefWindowProc(w, msg, wp, lp);
    }
}

} // namespace

void RegisterToolTipClass() { RegisterControlClass(TOOLTIPS_CLASS, CS_SAVEBITS, IDC_ARROW, kState.Procedure(TipProc)); }

} // namespace tv::win
