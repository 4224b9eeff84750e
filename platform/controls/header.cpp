// The header window procedure.
#include "platform/controls/header.h"

#include <algorithm>
#include <vector>

#include "platform/controls/controlclass.h"
#include "platform/controls/fontmeasure.h"
#include "platform/controls/windowstate.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/edges.h"
#include "platform/gdi/objects.h"
#include "platform/gdi/shapes.h"
#include "platform/gdi/text.h"
#include "platform/window/cursor.h"
#include "platform/window/defwindowproc.h"
#include "platform/window/input.h"
#include "platform/window/paint.h"
#include "platform/window/queue.h"
#include "platform/window/sysmetrics.h"
#include "platform/window/window.h"

namespace tv::win {

namespace {

// Half the width of the zone around a column's right edge that sizes it.
constexpr int kDividerZone = 4;

// These defaults are kept for any field the insert's mask leaves out: width 50, left-aligned
// string, no image (-1).
struct Item {
    std::string text;
    int width = 50;
    int fmt = HDF_LEFT | HDF_STRING;
    LPARAM lParam = 0;
    int image = -1;
};

// items are kept in index order, and order lists those indexes in display order. InsertItem,
// DeleteItem, Reorder and HDM_SETORDERARRAY keep order a permutation of 0..items.size()-1. pressed
// and tracking are -1 when no mouse operation is under way.
struct HeaderState {
    std::vector<Item> items;
    std::vector<int> order; // display position to item index
    HFONT font = nullptr;
    HIMAGELIST images = nullptr;
    int pressed = -1; // the caption held down
    // Whether the cursor is still over the pressed caption. It decides both the sunken drawing and
    // whether the release counts as a click.
    bool pressedInside = false;
    int tracking = -1; // the column whose divider is dragged
    // The mouse x and the column width when the drag began. Each new width is computed from these,
    // not from the previous step, so refused steps do not accumulate.
    int trackFromX = 0, trackFromWidth = 0;
};

const WindowStateProp<HeaderState> kState{"TvHeaderState"};
DWORD Style(HWND w) { return DWORD(GetWindowLong(w, GWL_STYLE)); }

// Sums widths in display order up to the column, and the rect spans the full client height. With
// order [1,0] and widths 80 (item 1) and 50 (item 0), item 0 spans x 80..130. Returns an empty
// rect for an index not in order.
RECT ItemRect(HWND w, HeaderState& s, int index) {
    RECT c;
    GetClientRect(w, &c);
    int x = 0;
    for (int i : s.order) {
        const Item& it = s.items[size_t(i)];
        if (i == index) return {x, 0, x + it.width, c.bottom};
        x += it.width;
    }
    return {};
}

// Display position of a column index, or -1 if it is absent.
int Position(HeaderState& s, int index) {
    auto at = std::find(s.order.begin(), s.order.end(), index);
    return at == s.order.end() ? -1 : int(at - s.order.begin());
}

HDHITTESTINFO HitTest(HWND w, HeaderState& s, POINT p) {
    HDHITTESTINFO h;
    h.pt = p;
    RECT c;
    GetClientRect(w, &c);
    // The outside flags can combine, e.g. above and to the left; any of them ends the test early.
    if (p.y < 0) h.flags |= HHT_ABOVE;
    if (p.y >= c.bottom) h.flags |= HHT_BELOW;
    if (p.x < 0) h.flags |= HHT_TOLEFT;
    if (p.x >= c.right) h.flags |= HHT_TORIGHT;
    if (h.flags) return h;
    // A divider belongs to the column on its left, and wins over the caption
    // it overlaps: the last divider drawn is the one found.
    int x = 0;
    for (int i : s.order) {
        x += s.items[size_t(i)].width;
        // For a right edge at x 100, points 96..103 hit the divider. A zero-width column puts two
        // dividers at one x, and the later one is kept.
        if (p.x >= x - kDividerZone && p.x < x + kDividerZone) h.iItem = i, h.flags = HHT_ONDIVIDER;
    }
    if (h.flags) return h;
    x = 0;
    for (int i : s.order) {
        int w2 = s.items[size_t(i)].width;
        if (p.x >= x && p.x < x + w2) {
            h.iItem = i;
            h.flags = HHT_ONHEADER;
            return h;
        }
        x += w2;
    }
    // Inside the client area but right of the last column.
    h.flags = HHT_NOWHERE;
    return h;
}

// Returns what SendNotify returns. Callers treat a nonzero reply to HDN_ITEMCHANGING or
// HDN_BEGINTRACK as refusal.
LRESULT Notify(HWND w, UINT code, int item, HDITEM* hdi = nullptr) {
    NMHEADER n;
    n.iItem = item;
    n.pitem = hdi;
    return SendNotify(w, code, n.hdr);
}

void Invalidate(HWND w) { InvalidateRect(w, nullptr, TRUE); }

// A null item draws only an empty button face. Content is inset 6 px horizontally and shifts by
// 1,1 when pressed so it looks sunken.
void PaintItem(HDC dc, HeaderState& s, const Item* it, RECT r, bool pressed) {
    RECT face = r;
    DrawFrameControl(dc, &face, DFC_BUTTON, DFCS_BUTTONPUSH | (pressed ? DFCS_PUSHED : 0));
    if (!it) return;
    RECT tr{r.left + 6, r.top + 1, r.right - 6, r.bottom - 1};
    if (pressed) OffsetRect(&tr, 1, 1);
    // The image is drawn only with HDF_IMAGE, an image list and an index inside that list. It is
    // centred vertically, and the text starts 4 px after it.
    if ((it->fmt & HDF_IMAGE) && s.images && it->image >= 0 && it->image < ImageList_GetImageCount(s.images)) {
        int iw = 0, ih = 0;
        ImageList_GetIconSize(s.images, &iw, &ih);
        ImageList_Draw(s.images, it->image, dc, tr.left, tr.top + (tr.Height() - ih) / 2, ILD_TRANSPARENT);
        tr.left += iw + 4;
    }
    // If the image has used up the width, the text is skipped.
    if (tr.right <= tr.left) return;
    // Any justify value other than right or centre draws left-aligned.
    UINT align = (it->fmt & HDF_JUSTIFYMASK) == HDF_RIGHT    ? DT_RIGHT
                 : (it->fmt & HDF_JUSTIFYMASK) == HDF_CENTER ? DT_CENTER
                                                             : DT_LEFT;
    DrawText(dc, it->text, &tr, align | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
}

// For WM_PAINT the context is null and BeginPaint/EndPaint are used. For WM_PRINTCLIENT the
// caller's context is drawn into and left open. The old font is restored either way.
void Paint(HWND w, HeaderState& s, HDC given) {
    PAINTSTRUCT ps;
    HDC dc = given ? given : BeginPaint(w, &ps);
    RECT c;
    GetClientRect(w, &c);
    HBRUSH face = CreateSolidBrush(GetSysColor(COLOR_BTNFACE));
    FillRect(dc, &c, face);
    DeleteObject(face);
    HGDIOBJ oldFont = SelectObject(dc, ControlFont(s.font));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(IsWindowEnabled(w) ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
    int x = 0;
    for (int i : s.order) {
        const Item& it = s.items[size_t(i)];
        PaintItem(dc, s, &it, {x, 0, x + it.width, c.bottom}, i == s.pressed && s.pressedInside);
        x += it.width;
    }
    // Fills the space right of the last column with a blank button face.
    if (x < c.right) PaintItem(dc, s, nullptr, {x, 0, c.right, c.bottom}, false);
    SelectObject(dc, oldFont);
    if (!given) EndPaint(w, &ps);
}

// Returns the new index, or -1 without an HDITEM. Stored indexes at or above the insert point move
// up so they keep naming the same items. With order [1,0], inserting at 1 gives [2,0], then the
// new index goes in at position min(1,2), giving [2,1,0].
LRESULT InsertItem(HWND w, HeaderState& s, int at, const HDITEM* hdi) {
    if (!hdi) return -1;
    Item it;
    if (hdi->mask & HDI_TEXT) it.text = hdi->pszText;
    if (hdi->mask & HDI_WIDTH) it.width = std::max(0, hdi->cxy);
    if (hdi->mask & HDI_FORMAT) it.fmt = hdi->fmt;
    if (hdi->mask & HDI_LPARAM) it.lParam = hdi->lParam;
    if (hdi->mask & HDI_IMAGE) it.image = hdi->iImage;
    at = std::clamp(at, 0, int(s.items.size()));
    s.items.insert(s.items.begin() + at, it);
    for (int& i : s.order)
        if (i >= at) ++i;
    int pos = (hdi->mask & HDI_ORDER) && hdi->iOrder >= 0 ? std::min(hdi->iOrder, int(s.order.size()))
                                                          : std::min(at, int(s.order.size()));
    s.order.insert(s.order.begin() + pos, at);
    Invalidate(w);
    return at;
}

// The display slot is removed before the indexes above are shifted down. A press or drag on the
// deleted column is cancelled and capture released.
LRESULT DeleteItem(HWND w, HeaderState& s, int index) {
    if (index < 0 || index >= int(s.items.size())) return FALSE;
    s.items.erase(s.items.begin() + index);
    s.order.erase(std::find(s.order.begin(), s.order.end(), index));
    for (int& i : s.order)
        if (i > index) --i;
    if (s.pressed == index || s.tracking == index) {
        s.pressed = s.tracking = -1;
        ReleaseCapture();
    }
    Invalidate(w);
    return TRUE;
}

LRESULT GetItem(HeaderState& s, int index, HDITEM* hdi) {
    if (!hdi || index < 0 || index >= int(s.items.size())) return FALSE;
    const Item& it = s.items[size_t(index)];
    if (hdi->mask & HDI_TEXT) hdi->pszText = it.text;
    if (hdi->mask & HDI_WIDTH) hdi->cxy = it.width;
    if (hdi->mask & HDI_FORMAT) hdi->fmt = it.fmt;
    if (hdi->mask & HDI_LPARAM) hdi->lParam = it.lParam;
    if (hdi->mask & HDI_IMAGE) hdi->iImage = it.image;
    // The display position is computed from order each time rather than stored.
    if (hdi->mask & HDI_ORDER) hdi->iOrder = Position(s, index);
    return TRUE;
}

// pos counts positions after the column is removed. Order [0,1,2] with Reorder(s,0,2) becomes
// [1,2] and then [1,2,0].
void Reorder(HeaderState& s, int index, int pos) {
    s.order.erase(std::find(s.order.begin(), s.order.end(), index));
    s.order.insert(s.order.begin() + std::clamp(pos, 0, int(s.order.size())), index);
}

// The parent sees a copy of the requested change and can refuse it with a nonzero reply, leaving
// the item untouched. Fields are applied from hdi, not from the copy, so edits the parent makes to
// the copy are not applied.
LRESULT SetItem(HWND w, HeaderState& s, int index, const HDITEM* hdi) {
    if (!hdi || index < 0 || index >= int(s.items.size())) return FALSE;
    HDITEM change = *hdi;
    if (Notify(w, HDN_ITEMCHANGING, index, &change)) return FALSE;
    Item& it = s.items[size_t(index)];
    if (hdi->mask & HDI_TEXT) it.text = hdi->pszText;
    if (hdi->mask & HDI_WIDTH) it.width = std::max(0, hdi->cxy);
    if (hdi->mask & HDI_FORMAT) it.fmt = hdi->fmt;
    if (hdi->mask & HDI_LPARAM) it.lParam = hdi->lParam;
    if (hdi->mask & HDI_IMAGE) it.image = hdi->iImage;
    if ((hdi->mask & HDI_ORDER) && hdi->iOrder >= 0) Reorder(s, index, hdi->iOrder);
    Invalidate(w);
    Notify(w, HDN_ITEMCHANGED, index, &change);
    return TRUE;
}

// The divider follows the mouse; the parent may refuse each new width.
void TrackTo(HWND w, HeaderState& s, int x) {
    // With start width 80 at x 100, the mouse at 130 gives 110, and the mouse at 10 gives 0 after
    // the clamp.
    int width = std::max(0, s.trackFromWidth + x - s.trackFromX);
    // Moves that leave the width unchanged send no notifications.
    if (width == s.items[size_t(s.tracking)].width) return;
    HDITEM hdi;
    hdi.mask = HDI_WIDTH;
    hdi.cxy = width;
    // The HDN_TRACK reply is ignored; a refusal takes effect through SetItem's HDN_ITEMCHANGING.
    Notify(w, HDN_TRACK, s.tracking, &hdi);
    SetItem(w, s, s.tracking, &hdi);
}

// A double click on a divider only notifies. A double click on a caption presses it like a single
// click.
void ButtonDown(HWND w, HeaderState& s, POINT p, bool twice) {
    HDHITTESTINFO h = HitTest(w, s, p);
    if (h.flags & HHT_ONDIVIDER) {
        if (twice) {
            Notify(w, HDN_DIVIDERDBLCLICK, h.iItem);
            return;
        }
        HDITEM hdi;
        hdi.mask = HDI_WIDTH;
        hdi.cxy = s.items[size_t(h.iItem)].width;
        if (Notify(w, HDN_BEGINTRACK, h.iItem, &hdi)) return;
        s.tracking = h.iItem;
        s.trackFromX = p.x;
        // The start width is read back after HDN_BEGINTRACK, so a width the parent wrote into hdi
        // becomes the base of the drag.
        s.trackFromWidth = hdi.cxy;
        SetCapture(w);
        return;
    }
    // Captions act as buttons only with the HDS_BUTTONS style. Capture keeps mouse messages
    // arriving while the cursor is outside the window.
    if ((h.flags & HHT_ONHEADER) && (Style(w) & HDS_BUTTONS)) {
        s.pressed = h.iItem;
        s.pressedInside = true;
        SetCapture(w);
        Invalidate(w);
    }
}

void MouseMove(HWND w, HeaderState& s, POINT p) {
    if (s.tracking >= 0) {
        TrackTo(w, s, p.x);
        return;
    }
    if (s.pressed >= 0) {
        RECT r = ItemRect(w, s, s.pressed);
        bool inside = PtInRect(&r, p);
        // Redraws only when the cursor crosses the caption's edge, not on every move.
        if (inside != s.pressedInside) {
            s.pressedInside = inside;
            Invalidate(w);
        }
    }
}

void ButtonUp(HWND w, HeaderState& s, POINT p) {
    if (s.tracking >= 0) {
        // The release point gives the final width, and HDN_ENDTRACK reports the width actually
        // kept after any refusals.
        TrackTo(w, s, p.x);
        int item = s.tracking;
        s.tracking = -1;
        ReleaseCapture();
        HDITEM hdi;
        hdi.mask = HDI_WIDTH;
        hdi.cxy = s.items[size_t(item)].width;
        Notify(w, HDN_ENDTRACK, item, &hdi);
        return;
    }
    if (s.pressed >= 0) {
        int item = s.pressed;
        bool click = s.pressedInside;
        s.pressed = -1;
        s.pressedInside = false;
        ReleaseCapture();
        Invalidate(w);
        // The click is reported only when released inside the caption that was pressed.
        if (click) Notify(w, HDN_ITEMCLICK, item);
    }
}

LRESULT Layout(HWND w, HeaderState& s, HDLAYOUT* l) {
    if (!l || !l->prc || !l->pwpos) return FALSE;
    // Height is the font height plus 8, e.g. 16 gives 24, or 0 with HDS_HIDDEN.
    int h = (Style(w) & HDS_HIDDEN) ? 0 : FontMeasure(s.font).Height() + 8;
    RECT& r = *l->prc;
    *l->pwpos = WINDOWPOS{w, nullptr, r.left, r.top, r.right - r.left, h, SWP_NOZORDER | SWP_NOACTIVATE};
    // The header takes the top strip of the given rect, and the rest is handed back through prc. A
    // top of 0 becomes 24 in that example.
    r.top += h;
    return TRUE;
}

LRESULT HeaderProc(HWND w, HeaderState& s, UINT msg, WPARAM wp, LPARAM lp) {
    POINT at{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)};
    switch (msg) {
    case WM_SETFONT:
        s.font = reinterpret_cast<HFONT>(wp);
        // The low word of lParam asks for a redraw.
        if (LOWORD(lp)) Invalidate(w);
        return 0;
    case WM_GETFONT: return reinterpret_cast<LRESULT>(s.font);
    // Paint fills the whole client area itself, so background erasing is skipped.
    case WM_ERASEBKGND: return 1;
    case WM_PAINT:
    case WM_PRINTCLIENT: Paint(w, s, reinterpret_cast<HDC>(wp)); return 0;
    case WM_SETCURSOR: {
        POINT p;
        GetCursorPos(&p);
        ScreenToClient(w, &p);
        // Shows the sizing cursor during a drag and over any divider.
        if (s.tracking >= 0 || (HitTest(w, s, p).flags & HHT_ONDIVIDER)) {
            SetCursor(LoadCursor(IDC_SIZEWE));
            return TRUE;
        }
        return DefWindowProc(w, msg, wp, lp);
    }
    case WM_LBUTTONDOWN: ButtonDown(w, s, at, false); return 0;
    case WM_LBUTTONDBLCLK: ButtonDown(w, s, at, true); return 0;
    case WM_MOUSEMOVE: MouseMove(w, s, at); return 0;
    case WM_LBUTTONUP: ButtonUp(w, s, at); return 0;
    case WM_CAPTURECHANGED:
        // Losing capture to another window mid-press or mid-drag clears the state without
        // HDN_ENDTRACK or HDN_ITEMCLICK.
        if (reinterpret_cast<HWND>(lp) != w && (s.pressed >= 0 || s.tracking >= 0)) {
            s.pressed = s.tracking = -1;
            Invalidate(w);
        }
        return 0;
    case HDM_GETITEMCOUNT: return LRESULT(s.items.size());
    case HDM_INSERTITEM: return InsertItem(w, s, int(std::intptr_t(wp)), reinterpret_cast<const HDITEM*>(lp));
    case HDM_DELETEITEM: return DeleteItem(w, s, int(std::intptr_t(wp)));
    case HDM_GETITEM: return GetItem(s, int(std::intptr_t(wp)), reinterpret_cast<HDITEM*>(lp));
    case HDM_SETITEM: return SetItem(w, s, int(std::intptr_t(wp)), reinterpret_cast<const HDITEM*>(lp));
    case HDM_LAYOUT: return Layout(w, s, reinterpret_cast<HDLAYOUT*>(lp));
    case HDM_HITTEST: {
        auto* h = reinterpret_cast<HDHITTESTINFO*>(lp);
        if (!h) return -1;
        *h = HitTest(w, s, h->pt);
        return h->iItem;
    }
    case HDM_GETITEMRECT: {
        int i = int(std::intptr_t(wp));
        auto* r = reinterpret_cast<RECT*>(lp);
        if (!r || i < 0 || i >= int(s.items.size())) return FALSE;
        *r = ItemRect(w, s, i);
        return TRUE;
    }
    case HDM_SETIMAGELIST: {
        HIMAGELIST old = s.images;
        s.images = reinterpret_cast<HIMAGELIST>(lp);
        Invalidate(w);
        return reinterpret_cast<LRESULT>(old);
    }
    case HDM_GETIMAGELIST: return reinterpret_cast<LRESULT>(s.images);
    case HDM_ORDERTOINDEX: {
        int pos = int(std::intptr_t(wp));
        // Out-of-range positions come back unchanged.
        return pos >= 0 && pos < int(s.order.size()) ? s.order[size_t(pos)] : pos;
    }
    case HDM_GETORDERARRAY: {
        auto* out = reinterpret_cast<int*>(lp);
        // wParam is the buffer's capacity, which must hold every column.
        if (!out || wp < s.order.size()) return FALSE;
        std::copy(s.order.begin(), s.order.end(), out);
        return TRUE;
    }
    case HDM_SETORDERARRAY: {
        auto* in = reinterpret_cast<const int*>(lp);
        // The sorted copy must read exactly 0..n-1. [2,0,1] passes, while [0,0,2] fails because
        // sorted[1] is 0.
        if (!in || wp != s.order.size()) return FALSE;
        std::vector<int> order(in, in + wp);
        std::vector<int> sorted = order;
        std::sort(sorted.begin(), sorted.end());
        for (size_t i = 0; i < sorted.size(); ++i)
            if (sorted[i] != int(i)) return FALSE; // each column once
        s.order = order;
        Invalidate(w);
        return TRUE;
    }
    default: return DefWindowProc(w, msg, wp, lp);
    }
}

} // namespace

// CS_DBLCLKS makes double clicks arrive as WM_LBUTTONDBLCLK, which divider double clicks rely on.
void RegisterHeaderClass() { RegisterControlClass(WC_HEADER, CS_DBLCLKS, IDC_ARROW, kState.Procedure(HeaderProc)); }

} // namespace tv::win
