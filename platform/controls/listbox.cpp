// The list box window procedure.
#include "platform/controls/listbox.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/strutils.h"
#include "platform/controls/controlclass.h"
#include "platform/controls/controlmessages.h"
#include "platform/controls/fontmeasure.h"
#include "platform/controls/ownerdraw.h"
#include "platform/controls/windowstate.h"
#include "platform/gdi/clipping.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/objects.h"
#include "platform/gdi/shapes.h"
#include "platform/gdi/text.h"
#include "platform/window/cursor.h"
#include "platform/window/defwindowproc.h"
#include "platform/window/input.h"
#include "platform/window/paint.h"
#include "platform/window/queue.h"
#include "platform/window/scrollbar.h"
#include "platform/window/sysmetrics.h"
#include "platform/window/window.h"

namespace tv::win {

namespace {

// One entry of a list that keeps its own items. When HasStrings is false, the caller's pointer is
// stored in data instead of text. The selected flag is read only by multiple-selection lists
// without LBS_NODATA. A height of 0 means the item takes DefaultHeight; a stored height is used
// only with LBS_OWNERDRAWVARIABLE.
struct Item {
    std::string text;
    UINT_PTR data = 0;
    bool selected = false;
    int height = 0;
};

// Per-window state, reached through kState. With LBS_NODATA the items vector stays empty and Count
// reads virtualCount instead. cur is the caret; in a single-selection list it is also the
// selection, with -1 meaning none. anchor is where a shift-click range starts. top is the index of
// the first shown item. An itemHeight of 0 means the font's height is used.
struct ListState {
    std::vector<Item> items;
    int virtualCount = 0; // LBS_NODATA
    int cur = -1;         // current item (single selection: the selection)
    int anchor = -1;
    int top = 0;
    int itemHeight = 0;
    HFONT font = nullptr;
    bool focused = false;
    bool tracking = false;
};

// The state lives in a window property under this name, and Procedure hands it to ListProc with
// each message.
const WindowStateProp<ListState> kState{"TvListBoxState"};
// The style is read again on every call. A style change therefore takes effect on the next
// message, and InsertAtPlace relies on that when it clears LBS_SORT for a single call.
DWORD Style(HWND w) { return DWORD(GetWindowLong(w, GWL_STYLE)); }
bool Multi(HWND w) { return Style(w) & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL); }
bool NoData(HWND w) { return Style(w) & LBS_NODATA; }
bool OwnerDraw(HWND w) { return Style(w) & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE); }
// A list that is not owner drawn always keeps strings. An owner-drawn list keeps them only with
// LBS_HASSTRINGS, and otherwise stores the caller's pointer as item data.
bool HasStrings(HWND w) { return !OwnerDraw(w) || (Style(w) & LBS_HASSTRINGS); }
// Every index check against the item count goes through here, so LBS_NODATA lists are bounded by
// the count set through LB_SETCOUNT.
int Count(HWND w, ListState& s) { return NoData(w) ? s.virtualCount : int(s.items.size()); }

// Who hears the list's notifications and draws its items: the parent, or
// the combo box that dropped the list.
HWND Listener(HWND w) {
    // A combo list with no owner falls back to its parent, like any other list.
    if (Style(w) & LBS_COMBOBOX) {
        if (HWND owner = GetWindow(w, GW_OWNER)) return owner;
    }
    return GetParent(w);
}

void Notify(HWND w, WORD code) {
    // A list dropped by a combo box always notifies. Any other list notifies only when it has
    // LBS_NOTIFY.
    if (!(Style(w) & LBS_NOTIFY) && !(Style(w) & LBS_COMBOBOX)) return;
    if (HWND l = Listener(w)) control::Command(l, w, code);
}

// A height set by LB_SETITEMHEIGHT takes precedence over the font's line height.
int DefaultHeight(ListState& s) { return s.itemHeight > 0 ? s.itemHeight : FontMeasure(s.font).Height(); }

// Indexes out of range, -1 included, get the default height, and LB_GETITEMHEIGHT returns that
// height for them.
int ItemHeight(HWND w, ListState& s, int i) {
    if ((Style(w) & LBS_OWNERDRAWVARIABLE) && i >= 0 && i < int(s.items.size()) && s.items[size_t(i)].height > 0)
        return s.items[size_t(i)].height;
    return DefaultHeight(s);
}

// Asks the listener for one item's height when the item is inserted and stores the answer in the
// item. The request starts at the default height, so a listener that leaves it unchanged gets the
// default. LBS_NODATA lists return early because there is no vector entry to store into.
void Measure(HWND w, ListState& s, int i) {
    if (!(Style(w) & LBS_OWNERDRAWVARIABLE) || NoData(w)) return;
    MEASUREITEMSTRUCT mi;
    mi.CtlType = (Style(w) & LBS_COMBOBOX) ? ODT_COMBOBOX_ITEM : ODT_LISTBOX_ITEM;
    mi.CtlID = UINT(GetDlgCtrlID(Listener(w) == GetParent(w) ? w : Listener(w)));
    mi.itemID = UINT(i);
    mi.itemHeight = UINT(DefaultHeight(s));
    mi.itemData = LONG_PTR(s.items[size_t(i)].data);
    if (HWND l = Listener(w)) control::MeasureItem(l, mi);
    s.items[size_t(i)].height = int(mi.itemHeight);
}

// Only the height of the client area matters: items always span its full width.
int ClientHeight(HWND w) {
    RECT r;
    GetClientRect(w, &r);
    return r.Height();
}

// Items that fit from the top one.
int PageSize(HWND w, ListState& s) {
    // Counts the items from top that fit whole. Example: a 50-pixel client with 16-pixel items
    // leaves 34, 18 and 2 pixels, and the fourth item drives it to -14, so the result is 3. The
    // result is at least 1, so paging always moves.
    int h = ClientHeight(w), n = 0;
    for (int i = s.top; i < Count(w, s); ++i) {
        h -= ItemHeight(w, s, i);
        if (h < 0) break;
        ++n;
    }
    return std::max(1, n);
}

// The scroll range is counted in items, not pixels. nPage is the number of items that fit from the
// current top, so with variable heights the thumb size changes as the list scrolls.
void UpdateScroll(HWND w, ListState& s) {
    if (!(Style(w) & WS_VSCROLL)) return;
    SCROLLINFO si;
    si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS | ((Style(w) & LBS_DISABLENOSCROLL) ? SIF_DISABLENOSCROLL : 0);
    si.nMin = 0;
    si.nMax = std::max(0, Count(w, s) - 1);
    si.nPage = UINT(PageSize(w, s));
    si.nPos = s.top;
    SetScrollInfo(w, SB_VERT, &si, TRUE);
}

// The furthest top item: the one from which the last items fill the list.
int MaxTop(HWND w, ListState& s) {
    // Walks back from the end while the last items still fit. Example: 5 items of 16 pixels in a
    // 50-pixel client bring top down to 4, 3 and then 2; the next item overflows, so 2 is
    // returned. An empty list gives 0.
    int h = ClientHeight(w), top = Count(w, s);
    while (top > 0) {
        h -= ItemHeight(w, s, top - 1);
        if (h < 0) break;
        --top;
    }
    // If the last item alone is taller than the client area, top stays at Count. The min pulls it
    // back to the last index so that item can still be shown.
    return std::min(top, std::max(0, Count(w, s) - 1));
}

// Every scroll request is clamped here, so callers may pass anything; SB_BOTTOM, for instance,
// passes Count. The scroll bar is updated even when top is unchanged, because DeleteItem, WM_SIZE
// and others call SetTop(s.top) only to reclamp after the count or sizes changed.
void SetTop(HWND w, ListState& s, int top) {
    top = std::clamp(top, 0, MaxTop(w, s));
    if (top != s.top) {
        s.top = top;
        InvalidateRect(w, nullptr, TRUE);
    }
    UpdateScroll(w, s);
}

// Scrolling down goes one item at a time because, with variable heights, the page size depends on
// top. The s.top < i guard stops once the item is the top item, even if it is taller than the
// client area.
void EnsureVisible(HWND w, ListState& s, int i) {
    if (i < 0) return;
    if (i < s.top)
        SetTop(w, s, i);
    else {
        while (i >= s.top + PageSize(w, s) && s.top < i) SetTop(w, s, s.top + 1);
    }
}

// y is measured from the top item, so items above it get negative offsets. The rectangle spans the
// full client width.
RECT ItemRect(HWND w, ListState& s, int i) {
    RECT c;
    GetClientRect(w, &c);
    int y = 0;
    if (i >= s.top)
        for (int k = s.top; k < i; ++k) y += ItemHeight(w, s, k);
    else
        for (int k = i; k < s.top; ++k) y -= ItemHeight(w, s, k);
    return {0, y, c.right, y + ItemHeight(w, s, i)};
}

// Only items from top downward are tested, and x is ignored. Points above the client area or below
// the last item return -1.
int ItemAt(HWND w, ListState& s, POINT p) {
    int y = 0;
    for (int i = s.top; i < Count(w, s); ++i) {
        int h = ItemHeight(w, s, i);
        if (p.y >= y && p.y < y + h) return i;
        y += h;
    }
    return -1;
}

bool IsSelected(HWND w, ListState& s, int i) {
    if (i < 0 || i >= Count(w, s)) return false;
    if (Multi(w) && !NoData(w)) return s.items[size_t(i)].selected;
    return i == s.cur;
}

// Appends when at is out of range. Sorting happens only on that append path; it places the item
// after the existing items it does not sort before. The caret is shifted so it stays on the same
// item. Returns the new index, or LB_ERR for LBS_NODATA lists.
int Insert(HWND w, ListState& s, int at, const char* text) {
    if (NoData(w)) return int(LB_ERR);
    Item it;
    if (HasStrings(w))
        it.text = text ? text : "";
    else
        it.data = reinterpret_cast<UINT_PTR>(text);
    if (at < 0 || at > int(s.items.size())) at = int(s.items.size());
    if (at == int(s.items.size()) && (Style(w) & LBS_SORT) && HasStrings(w)) {
        // After the last item that does not sort after it, so equal texts keep their order.
        auto pos = std::upper_bound(s.items.begin(), s.items.end(), it.text,
                                    [](const std::string& t, const Item& x) { return AnsiCompareText(t, x.text) < 0; });
        at = int(pos - s.items.begin());
    }
    s.items.insert(s.items.begin() + at, it);
    if (s.cur >= at) ++s.cur;
    Measure(w, s, at);
    UpdateScroll(w, s);
    InvalidateRect(w, nullptr, TRUE);
    return at;
}

// The search wraps, starting after start; a start of -1 or out of range begins at item 0. Example:
// with 4 items and start 2, items 3, 0, 1 and 2 are checked in that order. Lists without strings
// compare the pointer against the stored data in both exact and prefix mode.
int Find(HWND w, ListState& s, int start, const char* text, bool exact) {
    int n = int(s.items.size());
    if (n == 0 || NoData(w)) return int(LB_ERR);
    std::string t = text ? text : "";
    if (start < -1 || start >= n) start = -1;
    for (int k = 1; k <= n; ++k) {
        int i = (start + k) % n;
        const std::string& it = s.items[size_t(i)].text;
        if (!HasStrings(w)) {
            if (s.items[size_t(i)].data == reinterpret_cast<UINT_PTR>(text)) return i;
            continue;
        }
        if (exact ? AnsiSameText(it, t) : AnsiStartsText(t, it)) return i;
    }
    return int(LB_ERR);
}

// Clamps i to the range -1 to count-1. A single-selection list skips an unchanged index. A
// multiple-selection list always resets to just this item and moves the anchor there.
void SetCur(HWND w, ListState& s, int i, bool notify) {
    if (i >= Count(w, s)) i = Count(w, s) - 1;
    if (i < -1) i = -1;
    if (i == s.cur && !Multi(w)) return;
    s.cur = i;
    if (Multi(w) && !NoData(w) && i >= 0) {
        for (auto& it : s.items) it.selected = false;
        s.items[size_t(i)].selected = true;
        s.anchor = i;
    }
    EnsureVisible(w, s, i);
    InvalidateRect(w, nullptr, TRUE);
    if (notify) Notify(w, LBN_SELCHANGE);
}

// A DC passed in by WM_PRINTCLIENT is drawn into as given; otherwise BeginPaint and EndPaint frame
// the paint. WM_ERASEBKGND is swallowed, so this fill is the only erase. It uses the listener's
// WM_CTLCOLORLISTBOX brush, or else the current background colour.
void Paint(HWND w, ListState& s, HDC given) {
    PAINTSTRUCT ps;
    HDC dc = given ? given : BeginPaint(w, &ps);
    RECT c;
    GetClientRect(w, &c);
    HGDIOBJ oldFont = SelectObject(dc, ControlFont(s.font));
    bool enabled = IsWindowEnabled(w);
    SetTextColor(dc, GetSysColor(enabled ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT));
    SetBkColor(dc, GetSysColor(COLOR_WINDOW));
    HBRUSH brush = nullptr;
    if (HWND l = Listener(w)) brush = control::CtlColor(l, WM_CTLCOLORLISTBOX, dc, w);
    if (brush)
        FillRect(dc, &c, brush);
    else {
        HBRUSH b = CreateSolidBrush(GetBkColor(dc));
        FillRect(dc, &c, b);
        DeleteObject(b);
    }
    // The normal text colour is kept so that items drawn after a highlighted one can restore it.
    COLORREF text = GetTextColor(dc);
    for (int i = s.top; i < Count(w, s); ++i) {
        RECT r = ItemRect(w, s, i);
        // Items below the client area are never drawn; the loop stops at the first one that starts
        // below it.
        if (r.top >= c.bottom) break;
        bool sel = IsSelected(w, s, i);
        // Owner-drawn items go to the listener, which gets item data 0 for LBS_NODATA lists.
        // SaveDC and RestoreDC keep any DC changes the listener makes from affecting the next
        // item.
        if (OwnerDraw(w)) {
            DRAWITEMSTRUCT di;
            bool combo = Style(w) & LBS_COMBOBOX;
            HWND l = Listener(w);
            di.CtlType = combo ? ODT_COMBOBOX_ITEM : ODT_LISTBOX_ITEM;
            di.CtlID = UINT(GetDlgCtrlID(combo ? l : w));
            di.itemID = UINT(i);
            di.itemAction = ODA_DRAWENTIRE;
            di.itemState = (sel ? ODS_SELECTED : 0) | (s.focused && i == s.cur ? ODS_FOCUS_ITEM : 0) |
                           (enabled ? 0 : ODS_DISABLED);
            di.hwndItem = combo ? l : w;
            di.hDC = dc;
            di.rcItem = r;
            di.itemData = NoData(w) ? 0 : LONG_PTR(s.items[size_t(i)].data);
            int saved = SaveDC(dc);
            if (l) control::DrawItem(l, di);
            RestoreDC(dc, saved);
            continue;
        }
        if (sel) {
            HBRUSH hb = CreateSolidBrush(GetSysColor(COLOR_HIGHLIGHT));
            FillRect(dc, &r, hb);
            DeleteObject(hb);
            SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
        } else {
            SetTextColor(dc, text);
        }
        SetBkMode(dc, TRANSPARENT);
        // A 2-pixel inset keeps the text off the highlight edges, while the focus rectangle still
        // uses the full row.
        RECT tr{r.left + 2, r.top, r.right - 2, r.bottom};
        DrawText(dc, s.items[size_t(i)].text, &tr, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
        if (s.focused && i == s.cur) DrawFocusRect(dc, &r);
    }
    SelectObject(dc, oldFont);
    if (!given) EndPaint(w, &ps);
}

// LBS_MULTIPLESEL toggles the item. LBS_EXTENDEDSEL with shift selects from the anchor to i and
// clears the others unless ctrl is also down; ctrl alone toggles and moves the anchor; a plain
// click selects only i. Example: anchor 2 and a shift-click on 5 select items 2 to 5, and the
// anchor stays at 2. A single-selection click on the current item returns without notifying.
void ClickItem(HWND w, ListState& s, int i, WPARAM keys) {
    if (i < 0 || (Style(w) & LBS_NOSEL)) return;
    if (Style(w) & LBS_MULTIPLESEL) {
        if (!NoData(w)) s.items[size_t(i)].selected = !s.items[size_t(i)].selected;
        s.cur = i;
    } else if ((Style(w) & LBS_EXTENDEDSEL) && !NoData(w)) {
        if ((keys & MK_SHIFT) && s.anchor >= 0) {
            if (!(keys & MK_CONTROL))
                for (auto& it : s.items) it.selected = false;
            for (int k = std::min(s.anchor, i); k <= std::max(s.anchor, i); ++k) s.items[size_t(k)].selected = true;
        } else if (keys & MK_CONTROL) {
            s.items[size_t(i)].selected = !s.items[size_t(i)].selected;
            s.anchor = i;
        } else {
            for (auto& it : s.items) it.selected = false;
            s.items[size_t(i)].selected = true;
            s.anchor = i;
        }
        s.cur = i;
    } else {
        if (i == s.cur) return;
        s.cur = i;
    }
    EnsureVisible(w, s, i);
    InvalidateRect(w, nullptr, TRUE);
    Notify(w, LBN_SELCHANGE);
}

// With no caret, Up and Down go to item 0. Page keys move by a page less one, so one item stays in
// view: with a page of 10 and the caret at 3, Next reaches 12. Multiple-selection lists move only
// the caret, and Space toggles the caret item. Other lists select through SetCur and notify.
void KeyDown(HWND w, ListState& s, int vk) {
    int n = Count(w, s);
    if (n == 0) return;
    int cur = s.cur < 0 ? 0 : s.cur, next = cur;
    switch (vk) {
    case VK_UP: next = s.cur < 0 ? 0 : cur - 1; break;
    case VK_DOWN: next = s.cur < 0 ? 0 : cur + 1; break;
    case VK_PRIOR: next = cur - (PageSize(w, s) - 1); break;
    case VK_NEXT: next = cur + (PageSize(w, s) - 1); break;
    case VK_HOME: next = 0; break;
    case VK_END: next = n - 1; break;
    case VK_SPACE:
        if (Style(w) & LBS_MULTIPLESEL) ClickItem(w, s, cur, 0);
        return;
    default: return;
    }
    next = std::clamp(next, 0, n - 1);
    if (Style(w) & LBS_MULTIPLESEL) {
        s.cur = next;
        EnsureVisible(w, s, next);
        InvalidateRect(w, nullptr, TRUE);
        return;
    }
    if (next == s.cur) return;
    SetCur(w, s, next, true);
}

// --- what the window procedure delegates to ---

void ScrollByCode(HWND w, ListState& s, WORD code, int thumb) {
    // Positions are in items, matching the range UpdateScroll sets, so thumb values are used as
    // indexes. SB_BOTTOM passes Count and relies on SetTop's clamp to MaxTop.
    int page = PageSize(w, s);
    switch (code) {
    case SB_LINEUP: SetTop(w, s, s.top - 1); break;
    case SB_LINEDOWN: SetTop(w, s, s.top + 1); break;
    case SB_PAGEUP: SetTop(w, s, s.top - page); break;
    case SB_PAGEDOWN: SetTop(w, s, s.top + page); break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: SetTop(w, s, thumb); break;
    case SB_TOP: SetTop(w, s, 0); break;
    case SB_BOTTOM: SetTop(w, s, Count(w, s)); break;
    }
}

// An index of -1 appends, because Insert treats negative indexes as the end. Indexes past the end
// fail. LBS_SORT is cleared only for the duration of the call, because Insert reads the style
// itself.
LRESULT InsertAtPlace(HWND w, ListState& s, int at, const char* text) {
    if (at > int(s.items.size())) return LB_ERR;
    DWORD st = Style(w);
    // An insert at a place is never sorted.
    SetWindowLong(w, GWL_STYLE, st & ~LBS_SORT);
    int r = Insert(w, s, at, text);
    SetWindowLong(w, GWL_STYLE, st);
    return r;
}

// Returns the number of items left. If the caret was on the deleted item, it is cleared; if it was
// after it, it moves down by one. SetTop reclamps top for the shorter list.
LRESULT DeleteItem(HWND w, ListState& s, int i) {
    if (i < 0 || i >= int(s.items.size())) return LB_ERR;
    s.items.erase(s.items.begin() + i);
    if (s.cur == i)
        s.cur = -1;
    else if (s.cur > i)
        --s.cur;
    SetTop(w, s, s.top);
    InvalidateRect(w, nullptr, TRUE);
    return LRESULT(s.items.size());
}

// Clears both the item vector and the LBS_NODATA count, so this works for either kind of list.
void ResetContent(HWND w, ListState& s) {
    s.items.clear();
    s.virtualCount = 0;
    s.cur = s.anchor = -1;
    s.top = 0;
    UpdateScroll(w, s);
    InvalidateRect(w, nullptr, TRUE);
}

// Fails on multiple-selection lists. An out-of-range index, or -1, clears the selection and
// returns LB_ERR. Neither case sends LBN_SELCHANGE.
LRESULT SetCurSel(HWND w, ListState& s, int i) {
    if (Multi(w)) return LB_ERR;
    if (i < -1 || i >= Count(w, s)) {
        SetCur(w, s, -1, false);
        return LB_ERR;
    }
    SetCur(w, s, i, false);
    return i;
}

// Item -1 is every item.
LRESULT SetSelState(HWND w, ListState& s, bool select, int i) {
    // Changes only the selected flags; the caret and the anchor stay where they are, and no
    // notification is sent.
    if (!Multi(w) || NoData(w)) return LB_ERR;
    if (i == -1) {
        for (auto& it : s.items) it.selected = select;
    } else {
        if (i < 0 || i >= int(s.items.size())) return LB_ERR;
        s.items[size_t(i)].selected = select;
    }
    InvalidateRect(w, nullptr, TRUE);
    return 0;
}

// One item's height in a variable owner-drawn list, otherwise every item's.
LRESULT SetItemHeight(HWND w, ListState& s, int i, int h) {
    // Heights are limited to 1 through 255. Items of a variable list that already hold a measured
    // height keep it, because ItemHeight prefers the item's own height over the shared one.
    if (h <= 0 || h > 255) return LB_ERR;
    if ((Style(w) & LBS_OWNERDRAWVARIABLE) && i >= 0 && i < int(s.items.size()))
        s.items[size_t(i)].height = h;
    else
        s.itemHeight = h;
    SetTop(w, s, s.top);
    InvalidateRect(w, nullptr, TRUE);
    return 0;
}

// The nearest item in the low word, and whether the point lies outside the
// items in the high word.
LRESULT ItemFromPoint(HWND w, ListState& s, POINT p) {
    // A point below the last item reports the last index with the high word set to 1. On an empty
    // list the low word is 0.
    int i = ItemAt(w, s, p);
    RECT c;
    GetClientRect(w, &c);
    bool outside = i < 0 || p.x < 0 || p.x >= c.right;
    if (i < 0) i = std::max(0, Count(w, s) - 1);
    return MAKELPARAM(i, outside ? 1 : 0);
}

LRESULT ListProc(HWND w, ListState& s, UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
    case WM_SETFONT:
        s.font = reinterpret_cast<HFONT>(wp);
        // The low word of lParam is the redraw flag.
        if (LOWORD(lp)) InvalidateRect(w, nullptr, TRUE);
        return 0;
    case WM_GETFONT: return reinterpret_cast<LRESULT>(s.font);
    case WM_ERASEBKGND: return 1;
    case WM_PAINT:
    case WM_PRINTCLIENT: Paint(w, s, reinterpret_cast<HDC>(wp)); return 0;
    // A resize changes how many items fit, so top is reclamped before default handling.
    case WM_SIZE: SetTop(w, s, s.top); return DefWindowProc(w, msg, wp, lp);
    case WM_GETDLGCODE: return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_SETFOCUS:
        s.focused = true;
        InvalidateRect(w, nullptr, TRUE);
        Notify(w, LBN_SETFOCUS);
        return 0;
    case WM_KILLFOCUS:
        s.focused = false;
        InvalidateRect(w, nullptr, TRUE);
        Notify(w, LBN_KILLFOCUS);
        return 0;
    case WM_MOUSEACTIVATE:
        // A combo box's list never takes activation from a click, and the next line likewise
        // leaves the focus where it is.
        if (Style(w) & LBS_COMBOBOX) return MA_NOACTIVATE;
        return DefWindowProc(w, msg, wp, lp);
    case WM_LBUTTONDOWN: {
        if (!(Style(w) & LBS_COMBOBOX) && GetFocus() != w) SetFocus(w);
        // wParam carries the MK_ key flags that ClickItem reads for shift and ctrl.
        ClickItem(w, s, ItemAt(w, s, {GET_X_LPARAM(lp), GET_Y_LPARAM(lp)}), wp);
        return 0;
    }
    case WM_LBUTTONDBLCLK:
        if (ItemAt(w, s, {GET_X_LPARAM(lp), GET_Y_LPARAM(lp)}) >= 0) Notify(w, LBN_DBLCLK);
        return 0;
    // Each notch scrolls three items. The division truncates, so partial notches are dropped: +240
    // moves top up by 6, and +60 does nothing.
    case WM_MOUSEWHEEL: SetTop(w, s, s.top - std::int16_t(HIWORD(wp)) / WHEEL_DELTA * 3); return 0;
    case WM_VSCROLL: ScrollByCode(w, s, LOWORD(wp), HIWORD(wp)); return 0;
    case WM_KEYDOWN: KeyDown(w, s, int(wp)); return 0;
    case WM_CHAR: {
        // Control characters are ignored. The search starts after the caret, so pressing the same
        // letter again moves to the next item that begins with it.
        if (wp < 0x20 || NoData(w) || !HasStrings(w)) return 0;
        std::string prefix = Utf8Encode(char32_t(wp));
        int i = Find(w, s, s.cur, prefix.c_str(), false);
        if (i >= 0 && i != s.cur) SetCur(w, s, i, true);
        return 0;
    }
    case LB_ADDSTRING: return Insert(w, s, -1, reinterpret_cast<const char*>(lp));
    case LB_INSERTSTRING: return InsertAtPlace(w, s, int(std::intptr_t(wp)), reinterpret_cast<const char*>(lp));
    case LB_DELETESTRING: return DeleteItem(w, s, int(std::intptr_t(wp)));
    case LB_RESETCONTENT: ResetContent(w, s); return 0;
    case LB_SETCOUNT:
        if (!NoData(w)) return LB_ERR;
        // Negative counts become 0. A caret beyond the new count is cleared.
        s.virtualCount = std::max(0, int(wp));
        if (s.cur >= s.virtualCount) s.cur = -1;
        SetTop(w, s, s.top);
        InvalidateRect(w, nullptr, TRUE);
        return 0;
    case LB_GETCOUNT: return Count(w, s);
    case LB_GETTEXT:
    case LB_GETTEXTLEN: {
        int i = int(std::intptr_t(wp));
        if (i < 0 || i >= int(s.items.size())) return LB_ERR;
        // LB_GETTEXT writes into the std::string that lParam points to. Both messages return the
        // length in bytes.
        if (msg == LB_GETTEXT)
            if (auto* out = reinterpret_cast<std::string*>(lp)) *out = s.items[size_t(i)].text;
        return LRESULT(s.items[size_t(i)].text.size());
    }
    case LB_GETITEMDATA: {
        int i = int(std::intptr_t(wp));
        if (i < 0 || i >= int(s.items.size())) return LB_ERR;
        return LRESULT(s.items[size_t(i)].data);
    }
    case LB_SETITEMDATA: {
        int i = int(std::intptr_t(wp));
        if (i < 0 || i >= int(s.items.size())) return LB_ERR;
        s.items[size_t(i)].data = UINT_PTR(lp);
        return 0;
    }
    case LB_GETCURSEL:
        if (Multi(w)) return s.cur; // the caret item
        return s.cur;
    case LB_SETCURSEL: return SetCurSel(w, s, int(std::intptr_t(wp)));
    case LB_GETCARETINDEX: return s.cur;
    case LB_SETCARETINDEX:
        // Clamped like SetCur, but the selection is not changed and no notification is sent.
        s.cur = std::clamp(int(std::intptr_t(wp)), -1, Count(w, s) - 1);
        EnsureVisible(w, s, s.cur);
        InvalidateRect(w, nullptr, TRUE);
        return 0;
    case LB_GETANCHORINDEX: return s.anchor;
    // The anchor is stored exactly as given, without a range check.
    case LB_SETANCHORINDEX: s.anchor = int(std::intptr_t(wp)); return 0;
    case LB_SETSEL: return SetSelState(w, s, wp != 0, int(std::intptr_t(lp)));
    case LB_SELITEMRANGE: {
        if (!Multi(w) || NoData(w)) return LB_ERR;
        // The two ends come from 16-bit halves and may be given in either order; indexes past the
        // end are skipped.
        int a = LOWORD(lp), b = HIWORD(lp);
        for (int i = std::min(a, b); i <= std::max(a, b) && i < int(s.items.size()); ++i)
            s.items[size_t(i)].selected = wp != 0;
        InvalidateRect(w, nullptr, TRUE);
        return 0;
    }
    case LB_GETSEL: {
        int i = int(std::intptr_t(wp));
        if (i < 0 || i >= Count(w, s)) return LB_ERR;
        return IsSelected(w, s, i) ? 1 : 0;
    }
    case LB_GETSELCOUNT: {
        if (!Multi(w)) return LB_ERR;
        return std::count_if(s.items.begin(), s.items.end(), [](const Item& it) { return it.selected; });
    }
    case LB_GETSELITEMS: {
        if (!Multi(w)) return LB_ERR;
        auto* out = reinterpret_cast<int*>(lp);
        int n = 0;
        // The caller's buffer must hold at least wParam entries; indexes are written in ascending
        // order.
        for (int i = 0; i < int(s.items.size()) && n < int(wp); ++i)
            if (s.items[size_t(i)].selected) out[n++] = i;
        return n;
    }
    case LB_FINDSTRING:
    case LB_FINDSTRINGEXACT:
        return Find(w, s, int(std::intptr_t(wp)), reinterpret_cast<const char*>(lp), msg == LB_FINDSTRINGEXACT);
    case LB_SELECTSTRING: {
        if (Multi(w)) return LB_ERR;
        // Uses the same wrapped prefix search as LB_FINDSTRING, then selects without notifying.
        int i = Find(w, s, int(std::intptr_t(wp)), reinterpret_cast<const char*>(lp), false);
        if (i >= 0) SetCur(w, s, i, false);
        return i;
    }
    case LB_GETTOPINDEX: return s.top;
    case LB_SETTOPINDEX:
        // The std::max allows index 0 on an empty list.
        if (int(std::intptr_t(wp)) < 0 || int(std::intptr_t(wp)) >= std::max(1, Count(w, s))) return LB_ERR;
        SetTop(w, s, int(std::intptr_t(wp)));
        return 0;
    case LB_GETITEMRECT: {
        int i = int(std::intptr_t(wp));
        if (i < 0 || i >= std::max(1, Count(w, s))) return LB_ERR;
        if (auto* r = reinterpret_cast<RECT*>(lp)) *r = ItemRect(w, s, i);
        return 0;
    }
    // Only the low word of lParam carries the height.
    case LB_SETITEMHEIGHT: return SetItemHeight(w, s, int(std::intptr_t(wp)), LOWORD(lp));
    case LB_GETITEMHEIGHT: return ItemHeight(w, s, int(std::intptr_t(wp)));
    case LB_ITEMFROMPOINT: return ItemFromPoint(w, s, {GET_X_LPARAM(lp), GET_Y_LPARAM(lp)});
    default: return DefWindowProc(w, msg, wp, lp);
    }
}

void RegisterOne(const char* name, UINT style) {
    // Both class names share this procedure and a separate state per window.
    RegisterControlClass(name, style, IDC_ARROW, kState.Procedure(ListProc));
}

} // namespace

void RegisterListBoxClasses() {
    // CS_DBLCLKS is what delivers the WM_LBUTTONDBLCLK that produces LBN_DBLCLK. The combo list
    // also saves the bits beneath it while it is shown.
    RegisterOne(WC_LISTBOX, CS_DBLCLKS | CS_GLOBALCLASS);
    RegisterOne(WC_COMBOLBOX, CS_DBLCLKS | CS_SAVEBITS | CS_GLOBALCLASS);
}

} // namespace tv::win
