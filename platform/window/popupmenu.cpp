// The menu loop: pop-up menus (their windows, layout and painting; owner-drawn
// items are measured and drawn by the owner) and the menu mode of a window's
// menu bar and system menu, tracked with the mouse and the keyboard until an
// item is chosen or the menu is left.
#include <algorithm>
#include <memory>
#include <vector>

#include "platform/gdi/dc.h"
#include "platform/gdi/edges.h"
#include "platform/gdi/objects.h"
#include "platform/gdi/shapes.h"
#include "platform/gdi/text.h"
#include "platform/window/defwindowproc.h"
#include "platform/window/desktop.h"
#include "platform/window/input.h"
#include "platform/window/internal.h"
#include "platform/window/menu.h"
#include "platform/window/paint.h"
#include "platform/window/queue.h"
#include "platform/window/sysmetrics.h"

namespace tv::win {
namespace {

// Width of the left column that holds the check mark. Caption text starts after it in both Layout
// and DrawItem, and owner-drawn items are measured without it.
constexpr int kCheckWidth = 20;
// Right-hand column kept for the submenu arrow. Layout reserves it in every item's width, whether
// or not the item has a submenu.
constexpr int kArrowWidth = 16;
// Row height of a separator. DrawItem centres its etched line at half this height.
constexpr int kSeparatorHeight = 8;
// Extra space added between the caption and the right-aligned shortcut text when an item has a
// shortcut.
constexpr int kShortcutGap = 24;

// One open menu window. `hot` is the highlighted item's index, or -1 for none. `rects` runs
// parallel to `menu->items`, so callers compare the two sizes to detect a menu that changed under
// it.
struct Popup {
    HMENU menu = nullptr;
    HWND wnd = nullptr;
    int hot = -1;
    std::vector<RECT> rects; // client coordinates, one per item
};

// State of one menu loop. It lives on the stack of an entry point and is reached through
// g_tracking while its Session exists. `chain[0]` is the outermost popup and each later entry is a
// submenu of the one before. `done` stops Run, and `chosen` holds the picked command id, with 0
// meaning nothing was picked.
struct Tracking {
    HWND owner = nullptr; // gets the notifications and the chosen command
    // TPM_ flags of the call. In the loop they are read only by Notify.
    UINT flags = 0;
    Window* bar = nullptr; // the window whose menu bar is in menu mode
    HMENU barMenu = nullptr;
    // Index of the highlighted bar item, or -1.
    int barHot = -1;
    bool barPressed = false; // a plain bar item pressed with the mouse
    // Set for the system menu. It becomes the high word of WM_INITMENUPOPUP's lParam.
    bool system = false;
    HWND active = nullptr; // leaving this activation leaves the menu
    // Window given the mouse capture. Once capture moves elsewhere, StillValid ends the loop.
    HWND capture = nullptr;
    std::vector<std::unique_ptr<Popup>> chain; // the open menu and its open submenus
    bool done = false;
    UINT chosen = 0;
};

// The single running loop. Entry points refuse to start while it is set. PopupProc and EndMenu
// reach the loop through it, and Session restores the previous value.
Tracking* g_tracking = nullptr;

// Only these items can be chosen or keyboard-selected. Separators, grayed items and disabled items
// are skipped.
bool Selectable(const MenuItem& it) { return !(it.flags & (MF_SEPARATOR | MF_GRAYED | MF_DISABLED)); }
bool Notify(const Tracking& t) { return !(t.flags & TPM_NONOTIFY); }

// Strips mnemonic markers. Each '&' that has a following character is dropped and that character
// kept. For example, "Sa&ve" gives "Save" and "&&" gives "&". A trailing '&' stays.
std::string Plain(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '&' && i + 1 < text.size()) ++i;
        out += text[i];
    }
    return out;
}

// The caption and the shortcut text after the tab.
std::pair<std::string, std::string> Split(const std::string& text) {
    // Only the first tab splits: "Open\tCtrl+O" gives {"Open", "Ctrl+O"}. Text without a tab gives
    // an empty shortcut.
    auto tab = text.find('\t');
    if (tab == std::string::npos) return {text, {}};
    return {text.substr(0, tab), text.substr(tab + 1)};
}

// Builds a new font from the current nonclient metrics on every call. The caller must delete it,
// as MeasureText and DrawItem do.
HFONT MenuFont() {
    NONCLIENTMETRICS ncm;
    SystemParametersInfo(SPI_GETNONCLIENTMETRICS, 0, &ncm, 0);
    return CreateFontIndirect(ncm.lfMenuFont);
}

// Measures on a memory DC, so it works before the popup window exists (Open lays out first).
// Prefixes are stripped by Plain and DT_NOPREFIX. Empty text returns 0 without creating a DC.
int MeasureText(const std::string& text) {
    if (text.empty()) return 0;
    HDC dc = CreateCompatibleDC(nullptr);
    HFONT font = MenuFont();
    HGDIOBJ old = SelectObject(dc, font);
    RECT r{0, 0, 0, 0};
    DrawText(dc, Plain(text), &r, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    SelectObject(dc, old);
    DeleteObject(font);
    DeleteDC(dc);
    return r.Width();
}

// Lays the items out in columns (MF_MENUBREAK starts one) and answers the
// client size.
SIZE Layout(Popup& p, HWND owner) {
    // Rects are rebuilt from nothing, so an aborted layout leaves them shorter than the items.
    // Open and StillValid test for exactly that.
    p.rects.clear();
    auto& items = p.menu->items;
    std::vector<std::pair<int, int>> sizes; // width, height
    for (size_t i = 0; i < items.size(); ++i) {
        // Copied by value because the WM_MEASUREITEM below may change the menu and invalidate
        // references into it.
        const MenuItem it = items[i];
        auto [caption, shortcut] = Split(it.text);
        // Example: a 50 px caption gives 20+50+16+8 = 94. A 30 px shortcut adds 30+24, giving 148.
        int w = kCheckWidth + MeasureText(caption) + kArrowWidth + 8;
        if (!shortcut.empty()) w += MeasureText(shortcut) + kShortcutGap;
        int h = GetSystemMetrics(SM_CYMENU);
        // Separators add no width, so they never widen a column.
        if (it.flags & MF_SEPARATOR) {
            w = 0;
            h = kSeparatorHeight;
        }
        // The owner is offered the width without the check column, and its answer gets the check
        // column added back. The owner's height is taken as given.
        if (it.flags & MF_OWNERDRAW) {
            MEASUREITEMSTRUCT mis;
            mis.itemID = UINT(it.id);
            mis.itemWidth = UINT(std::max(0, w - kCheckWidth));
            mis.itemHeight = UINT(h);
            mis.itemData = it.data;
            SendMessage(owner, WM_MEASUREITEM, 0, reinterpret_cast<LPARAM>(&mis));
            // The owner may destroy the menu or remove items while handling the message. Stopping
            // here leaves `sizes` short.
            if (!IsMenu(p.menu) || i >= p.menu->items.size()) break;
            w = int(mis.itemWidth) + kCheckWidth;
            h = int(mis.itemHeight);
        }
        sizes.push_back({w, h});
    }
    // An owner that changed the menu while it was measured gets it measured again.
    if (!IsMenu(p.menu) || sizes.size() != p.menu->items.size()) return {40, 4};
    // Second pass: items are stacked top-down. Each rect gets zero width at first, and its right
    // edge is set by closeColumn once the column's widest item is known.
    int x = 0, y = 0, colWidth = 0, maxHeight = 0;
    size_t colStart = 0;
    // Gives every rect of the finished column the column's width and moves x past it. For example,
    // widths 60 and 90 make both rects 90 wide, and the next column starts 90 further right.
    auto closeColumn = [&](size_t end) {
        for (size_t k = colStart; k < end; ++k) p.rects[k].right = p.rects[k].left + colWidth;
        x += colWidth;
        colWidth = 0;
        colStart = end;
    };
    for (size_t i = 0; i < sizes.size(); ++i) {
        // A break flag on the first item is ignored, so no empty column appears. MF_MENUBARBREAK
        // is handled the same as MF_MENUBREAK here.
        if (i > 0 && (items[i].flags & (MF_MENUBREAK | MF_MENUBARBREAK))) {
            closeColumn(i);
            y = 0;
        }
        p.rects.push_back({x, y, x, y + sizes[i].second});
        y += sizes[i].second;
        colWidth = std::max(colWidth, sizes[i].first);
        maxHeight = std::max(maxHeight, y);
    }
    closeColumn(sizes.size());
    // At least 40×4. Example: columns 100 and 80 wide with heights 60 and 40 give {180, 60}.
    return {std::max<LONG>(x, 40), std::max<LONG>(maxHeight, 4)};
}

// Paints item i at its client rect. It checks again because the owner may have altered the menu
// since the last layout.
void DrawItem(HDC dc, Popup& p, size_t i, HWND owner) {
    if (!IsMenu(p.menu) || i >= p.menu->items.size() || i >= p.rects.size()) return;
    const MenuItem it = p.menu->items[i];
    RECT r = p.rects[i];
    bool hot = int(i) == p.hot;
    bool grayed = (it.flags & (MF_GRAYED | MF_DISABLED)) != 0;
    // Owner-drawn items are left entirely to the owner, with no background filled first.
    if (it.flags & MF_OWNERDRAW) {
        DRAWITEMSTRUCT dis;
        dis.itemID = UINT(it.id);
        dis.itemState =
            (hot ? ODS_SELECTED : 0) | (grayed ? ODS_GRAYED : 0) | ((it.flags & MF_CHECKED) ? ODS_CHECKED : 0);
        dis.hwndItem = p.wnd;
        dis.hMenu = p.menu;
        dis.hDC = dc;
        dis.rcItem = r;
        dis.itemData = it.data;
        SendMessage(owner, WM_DRAWITEM, 0, reinterpret_cast<LPARAM>(&dis));
        return;
    }
    // The system colour index plus one is passed as the brush, the same convention as the class
    // background. Separators are never drawn highlighted.
    HBRUSH back =
        reinterpret_cast<HBRUSH>(std::intptr_t((hot && !(it.flags & MF_SEPARATOR) ? COLOR_HIGHLIGHT : COLOR_MENU) + 1));
    FillRect(dc, &r, back);
    if (it.flags & MF_SEPARATOR) {
        // A 2 px strip centred in the separator row, drawn as an etched top edge.
        RECT line{r.left + 2, r.top + kSeparatorHeight / 2 - 1, r.right - 2, r.top + kSeparatorHeight / 2 + 1};
        DrawEdge(dc, &line, EDGE_ETCHED, BF_TOP);
        return;
    }
    if (it.flags & MF_CHECKED) {
        RECT c{r.left + 2, r.top + 2, r.left + kCheckWidth - 2, r.bottom - 2};
        DrawFrameControl(dc, &c, DFC_MENU, DFCS_MENUCHECK);
    }
    HFONT font = MenuFont();
    HGDIOBJ old = SelectObject(dc, font);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(grayed ? COLOR_GRAYTEXT : hot ? COLOR_HIGHLIGHTTEXT : COLOR_MENUTEXT));
    auto [caption, shortcut] = Split(it.text);
    // Text sits between the check and arrow columns. The caption is drawn with prefix processing
    // so its mnemonic is underlined, while the shortcut is drawn literally and right-aligned in
    // the same rect.
    RECT t{r.left + kCheckWidth, r.top, r.right - kArrowWidth, r.bottom};
    DrawText(dc, caption, &t, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    if (!shortcut.empty()) DrawText(dc, shortcut, &t, DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    SelectObject(dc, old);
    DeleteObject(font);
    // The arrow is drawn for every submenu item, grayed ones included.
    if (it.subMenu) {
        RECT a{r.right - kArrowWidth, r.top, r.right, r.bottom};
        DrawFrameControl(dc, &a, DFC_MENU, DFCS_MENUARROW);
    }
}

// Linear search of the current chain. It returns null with no loop, or for a window already
// removed by CloseFrom.
Popup* PopupOf(HWND wnd) {
    if (!g_tracking) return nullptr;
    for (auto& p : g_tracking->chain)
        if (p->wnd == wnd) return p.get();
    return nullptr;
}

// Window procedure for popup windows. A click never activates them, so the owner keeps activation,
// which StillValid requires.
LRESULT PopupProc(HWND wnd, UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(wnd, &ps);
        Popup* p = PopupOf(wnd);
        // BeginPaint and EndPaint run even when the popup is no longer tracked, so the update
        // region is still validated.
        if (dc && p && g_tracking)
            for (size_t i = 0; i < p->rects.size(); ++i) DrawItem(dc, *p, i, g_tracking->owner);
        EndPaint(wnd, &ps);
        return 0;
    }
    case WM_MOUSEACTIVATE: return MA_NOACTIVATE;
    default: return DefWindowProc(wnd, msg, wp, lp);
    }
}

// Registers the class once; a successful GetClassInfo means it already exists. CS_SAVEBITS is set,
// and the background uses COLOR_MENU.
void EnsureClass() {
    WNDCLASS wc;
    if (GetClassInfo(POPUPMENU_CLASS, &wc)) return;
    wc = WNDCLASS{};
    wc.lpszClassName = POPUPMENU_CLASS;
    wc.style = CS_SAVEBITS;
    wc.lpfnWndProc = PopupProc;
    wc.hbrBackground = reinterpret_cast<HBRUSH>(std::intptr_t(COLOR_MENU + 1));
    RegisterClass(wc);
}

// Opens `menu` with its top-left corner near (x, y), kept on the screen.
// `index` is the item that opened it (its position in the parent menu or bar).
void Open(Tracking& t, HMENU menu, int x, int y, UINT flags, const RECT* avoid, int index) {
    // Sent before layout so the owner can fill or change the items. The low word is the item that
    // opened the menu, and the high word is 1 for the system menu. The handler may destroy things
    // or call EndMenu, hence the checks that follow.
    if (Notify(t))
        SendMessage(t.owner, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(menu), MAKELPARAM(index, t.system ? 1 : 0));
    if (!IsMenu(menu) || !IsWindow(t.owner) || t.done) return;
    auto p = std::make_unique<Popup>();
    p->menu = menu;
    SIZE size = Layout(*p, t.owner);
    // A size mismatch means the menu changed during measuring. The popup is then not opened.
    if (!IsMenu(menu) || !IsWindow(t.owner) || p->rects.size() != menu->items.size()) return;
    int frame = GetSystemMetrics(SM_CXFIXEDFRAME);
    int w = size.cx + 2 * frame, h = size.cy + 2 * frame;
    // Alignment is relative to (x, y). With w=120 and x=500, TPM_RIGHTALIGN gives 380 and
    // TPM_CENTERALIGN gives 440.
    if (flags & TPM_RIGHTALIGN)
        x -= w;
    else if (flags & TPM_CENTERALIGN)
        x -= w / 2;
    if (flags & TPM_BOTTOMALIGN)
        y -= h;
    else if (flags & TPM_VCENTERALIGN)
        y -= h / 2;
    // Past the right edge, a submenu flips to the left of its parent's window rect; any other menu
    // is pushed back onto the screen. Example: screen 800, w 150, x 750, parent left 600 gives
    // x=450. The clamp to 0 keeps the top-left corner visible.
    if (x + w > ScreenWidth()) x = avoid ? avoid->left - w : ScreenWidth() - w;
    if (y + h > ScreenHeight()) y = ScreenHeight() - h;
    x = std::max(0, x);
    y = std::max(0, y);
    // An unowned, topmost tool window. It is shown without activation so the owner stays active.
    p->wnd = CreateWindowEx(WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_DLGMODALFRAME, POPUPMENU_CLASS, "", WS_POPUP, x, y,
                            w, h, nullptr, nullptr);
    // On failure the popup is dropped and the chain is unchanged. Callers detect this by the
    // chain's size.
    if (!p->wnd) return;
    HWND wnd = p->wnd;
    // Pushed before showing so PopupOf finds it while the window paints.
    t.chain.push_back(std::move(p));
    ShowWindow(wnd, SW_SHOWNOACTIVATE);
}

// Pops the deepest popup first until only `level` entries remain; level 0 closes them all. Each
// entry leaves the chain before its window is destroyed.
void CloseFrom(Tracking& t, size_t level) {
    while (t.chain.size() > level) {
        HWND wnd = t.chain.back()->wnd;
        t.chain.pop_back();
        if (IsWindow(wnd)) DestroyWindow(wnd);
    }
}

// Any change repaints the whole popup. WM_MENUSELECT carries the index for a submenu item and the
// id otherwise, plus the item flags with MF_HILITE. An index of -1 clears the highlight silently.
void SetHot(Tracking& t, size_t level, int index) {
    Popup& p = *t.chain[level];
    if (p.hot == index) return;
    p.hot = index;
    InvalidateRect(p.wnd, nullptr, TRUE);
    if (index >= 0 && Notify(t)) {
        const MenuItem& it = p.menu->items[size_t(index)];
        UINT item = it.subMenu ? UINT(index) : UINT(it.id);
        SendMessage(t.owner, WM_MENUSELECT, MAKEWPARAM(int(item), int((it.flags | MF_HILITE) & 0xFFFF)),
                    reinterpret_cast<LPARAM>(p.menu));
    }
}

// Highlights the first selectable item. If there is none, nothing happens.
void SelectFirst(Tracking& t, size_t level) {
    Popup& p = *t.chain[level];
    for (size_t k = 0; k < p.menu->items.size(); ++k)
        if (Selectable(p.menu->items[k])) {
            SetHot(t, level, int(k));
            return;
        }
}

// Makes an item hot and, when asked, opens its submenu; deeper menus close.
void Enter(Tracking& t, size_t level, int index, bool openSub) {
    // Does nothing when the item is already hot and either its submenu is open or no opening is
    // asked. This keeps mouse moves over one item from closing and reopening its submenu.
    Popup& p = *t.chain[level];
    bool same = p.hot == index;
    bool subOpen = t.chain.size() > level + 1;
    if (same && (subOpen || !openSub)) return;
    // Deeper menus belong to the previously hot item, so they close before the highlight moves.
    CloseFrom(t, level + 1);
    SetHot(t, level, index);
    // SetHot's notification may have changed the menu, so it is checked again before its items are
    // read.
    if (index < 0 || !openSub || t.chain.size() <= level || !IsMenu(p.menu)) return;
    const MenuItem it = p.menu->items[size_t(index)];
    if (it.subMenu && Selectable(it)) {
        RECT r = p.rects[size_t(index)];
        // The submenu opens at the item's right edge, raised by the frame so its first item lines
        // up with this item. The parent's window rect is the area Open avoids when flipping left.
        POINT tl{r.right, r.top};
        ClientToScreen(p.wnd, &tl);
        RECT wr;
        GetWindowRect(p.wnd, &wr);
        Open(t, it.subMenu, tl.x, tl.y - GetSystemMetrics(SM_CYFIXEDFRAME), 0, &wr, index);
    }
}

// A submenu item opens its submenu; any other selectable item records its id and ends the loop.
// Unselectable items are ignored.
void Choose(Tracking& t, size_t level, int index, bool selectFirst) {
    const MenuItem it = t.chain[level]->menu->items[size_t(index)];
    if (!Selectable(it)) return;
    if (it.subMenu) {
        Enter(t, level, index, true);
        // Only keyboard choices pass selectFirst, and only when the submenu actually opened with
        // nothing hot yet.
        if (selectFirst && t.chain.size() > level + 1 && t.chain[level + 1]->hot < 0) SelectFirst(t, level + 1);
        return;
    }
    t.chosen = UINT(it.id);
    t.done = true;
}

// The bar is painted in the nonclient area, hence RDW_FRAME.
void RedrawBar(Tracking& t) {
    if (W(t.bar)) RedrawWindow(t.bar, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE);
}

// The highlight is kept as MF_HILITE in the bar menu's own item flags. The range check also covers
// the index -1.
void SetBarHilite(Tracking& t, int index, bool on) {
    if (!IsMenu(t.barMenu) || index < 0 || size_t(index) >= t.barMenu->items.size()) return;
    UINT& f = t.barMenu->items[size_t(index)].flags;
    f = on ? (f | MF_HILITE) : (f & ~MF_HILITE);
}

// Moves the menu bar's highlight to an item; with `open` its popup opens,
// with its first item selected when `selectFirst`.
void SelectBar(Tracking& t, int index, bool open, bool selectFirst) {
    // Closes every popup and clears barPressed even when the index is unchanged.
    CloseFrom(t, 0);
    t.barPressed = false;
    if (!IsMenu(t.barMenu) || index < 0 || size_t(index) >= t.barMenu->items.size()) return;
    // The highlight and WM_MENUSELECT change only when a different item becomes hot.
    if (t.barHot != index) {
        SetBarHilite(t, t.barHot, false);
        t.barHot = index;
        SetBarHilite(t, index, true);
        RedrawBar(t);
        const MenuItem& it = t.barMenu->items[size_t(index)];
        if (Notify(t)) {
            UINT item = it.subMenu ? UINT(index) : UINT(it.id);
            SendMessage(t.owner, WM_MENUSELECT, MAKEWPARAM(int(item), int((it.flags | MF_HILITE) & 0xFFFF)),
                        reinterpret_cast<LPARAM>(t.barMenu));
        }
    }
    // Checked again because the WM_MENUSELECT handler may have changed the bar or its menu.
    if (!open || !W(t.bar) || !IsMenu(t.barMenu) || size_t(index) >= t.barMenu->items.size()) return;
    const MenuItem it = t.barMenu->items[size_t(index)];
    if (!it.subMenu || !Selectable(it)) return;
    RECT r;
    // The popup opens below the bar item's screen rect, at its left edge.
    if (!GetMenuItemRect(t.bar, t.barMenu, UINT(index), &r)) return;
    Open(t, it.subMenu, r.left, r.bottom, 0, nullptr, index);
    if (selectFirst && !t.chain.empty()) SelectFirst(t, 0);
}

// The next bar item in a direction, wrapping around, skipping separators.
int NextBarItem(Tracking& t, int step) {
    // Example with n=4: from -1 a step of 1 gives 0 and a step of -1 gives 3; from 0 a step of -1
    // gives (0-1+4)%4 = 3. If every item is a separator, barHot is returned.
    int n = int(t.barMenu->items.size());
    int i = t.barHot;
    for (int k = 0; k < n; ++k) {
        i = ((i < 0 ? (step > 0 ? -1 : n) : i) + step + n) % n;
        if (!(t.barMenu->items[size_t(i)].flags & MF_SEPARATOR)) return i;
    }
    return t.barHot;
}

// A bar item chosen with Enter, Down, its letter or a click.
void ChooseBar(Tracking& t, int index, bool keyboard) {
    // A submenu item opens, with its first item hot only from the keyboard. A plain item is
    // highlighted and, if selectable, chosen.
    if (index < 0 || size_t(index) >= t.barMenu->items.size()) return;
    const MenuItem it = t.barMenu->items[size_t(index)];
    if (it.subMenu) {
        SelectBar(t, index, true, keyboard);
        return;
    }
    SelectBar(t, index, false, false);
    if (Selectable(it)) {
        t.chosen = UINT(it.id);
        t.done = true;
    }
}

// The open menu and item under a screen point.
bool HitItem(Tracking& t, POINT pt, size_t* level, int* index) {
    // Searches the deepest popup first, since submenus can overlap their parents. A point in a
    // popup's frame or on a separator returns true with index -1.
    for (size_t l = t.chain.size(); l-- > 0;) {
        Popup& p = *t.chain[l];
        RECT wr;
        GetWindowRect(p.wnd, &wr);
        if (!PtInRect(&wr, pt)) continue;
        *level = l;
        *index = -1;
        POINT c = pt;
        ScreenToClient(p.wnd, &c);
        for (size_t i = 0; i < p.rects.size(); ++i)
            if (PtInRect(&p.rects[i], c) && !(p.menu->items[i].flags & MF_SEPARATOR)) *index = int(i);
        return true;
    }
    return false;
}

// Moves the highlight in the deepest popup with wrap-around, skipping unselectable items, without
// opening submenus. The chain must not be empty.
void MoveHot(Tracking& t, int step) {
    size_t level = t.chain.size() - 1;
    Popup& p = *t.chain[level];
    int n = int(p.menu->items.size());
    int i = p.hot;
    for (int k = 0; k < n; ++k) {
        i = ((i < 0 ? (step > 0 ? -1 : n) : i) + step + n) % n;
        if (Selectable(p.menu->items[size_t(i)])) {
            Enter(t, level, i, false);
            return;
        }
    }
}

// Characters pick an item by mnemonic in the deepest popup, or on the bar when no popup is open.
// Alt or F10 ends menu mode outright.
void Key(Tracking& t, const MSG& msg) {
    if (msg.message == WM_CHAR || msg.message == WM_SYSCHAR) {
        char32_t ch = char32_t(msg.wParam);
        if (!t.chain.empty()) {
            size_t level = t.chain.size() - 1;
            int i = MenuItemFromMnemonic(t.chain[level]->menu, ch);
            if (i >= 0) Choose(t, level, i, true);
        } else if (t.bar) {
            int i = MenuItemFromMnemonic(t.barMenu, ch);
            if (i >= 0) ChooseBar(t, i, true);
        }
        return;
    }
    int vk = int(msg.wParam);
    if (vk == VK_MENU || vk == VK_F10) {
        t.done = true;
        return;
    }
    // With no popup open, this is either bar mode with only a highlighted item, or a popup-only
    // loop left with nothing open, which ends.
    if (t.chain.empty()) {
        if (!t.bar) {
            t.done = true;
            return;
        }
        switch (vk) {
        case VK_LEFT: SelectBar(t, NextBarItem(t, -1), false, false); break;
        case VK_RIGHT: SelectBar(t, NextBarItem(t, 1), false, false); break;
        case VK_DOWN:
        case VK_UP:
            // Up and Down open the hot bar item only when it has a submenu.
            if (t.barHot >= 0 && t.barMenu->items[size_t(t.barHot)].subMenu) ChooseBar(t, t.barHot, true);
            break;
        case VK_RETURN: ChooseBar(t, t.barHot, true); break;
        case VK_ESCAPE: t.done = true; break;
        default: break;
        }
        return;
    }
    size_t level = t.chain.size() - 1;
    Popup& p = *t.chain[level];
    switch (vk) {
    case VK_DOWN: MoveHot(t, 1); break;
    case VK_UP: MoveHot(t, -1); break;
    case VK_RIGHT:
        // Right enters a selectable submenu. Otherwise, in bar mode, it moves to the next bar item
        // and opens it.
        if (p.hot >= 0 && p.menu->items[size_t(p.hot)].subMenu && Selectable(p.menu->items[size_t(p.hot)]))
            Choose(t, level, p.hot, true);
        else if (t.bar)
            SelectBar(t, NextBarItem(t, 1), true, true);
        break;
    case VK_LEFT:
        // Left closes the deepest submenu. At the top level in bar mode it moves to the previous
        // bar item.
        if (level > 0)
            CloseFrom(t, level);
        else if (t.bar)
            SelectBar(t, NextBarItem(t, -1), true, true);
        break;
    case VK_RETURN:
        if (p.hot >= 0) Choose(t, level, p.hot, true);
        break;
    case VK_ESCAPE:
        if (level > 0)
            CloseFrom(t, level);
        else if (t.bar)
            CloseFrom(t, 0); // back to the highlighted bar
        else
            t.done = true;
        break;
    default: break;
    }
}

void Mouse(Tracking& t, const MSG& msg) {
    UINT m = msg.message;
    // Maps nonclient mouse messages onto their client counterparts by offset, relying on both
    // ranges having the same order. Positions come from msg.pt in screen coordinates.
    if (m >= WM_NCMOUSEMOVE && m <= WM_NCMBUTTONDBLCLK) m = m - WM_NCMOUSEMOVE + WM_MOUSEMOVE;
    size_t level = 0;
    int index = -1;
    bool inPopup = HitItem(t, msg.pt, &level, &index);
    // The bar is hit-tested only when the point is outside every popup.
    int barIndex = (!inPopup && t.bar) ? MenuItemFromPoint(t.bar, t.barMenu, msg.pt) : -1;
    switch (m) {
    case WM_MOUSEMOVE:
        if (inPopup) {
            if (index >= 0) Enter(t, level, index, true);
        } else if (barIndex >= 0 && barIndex != t.barHot && !t.barPressed) {
            // Along the bar: with a popup open, the other item's opens.
            SelectBar(t, barIndex, !t.chain.empty(), false);
        }
        break;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDBLCLK:
        // Presses inside popups do nothing; the choice happens on release.
        if (inPopup) break;
        if (barIndex >= 0) {
            // Clicking the hot bar item while its popup is open ends menu mode.
            if (barIndex == t.barHot && !t.chain.empty()) {
                t.done = true;
                break;
            }
            SelectBar(t, barIndex, true, false);
            // A plain bar item waits for the button release. While it is pressed, moving along the
            // bar does not switch items.
            if (!t.barMenu->items[size_t(barIndex)].subMenu) t.barPressed = true;
            break;
        }
        // A press outside the popups and the bar ends the loop with nothing chosen.
        t.done = true;
        break;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
        if (inPopup) {
            // Release over an item chooses it. A submenu opens without its first item being
            // selected.
            if (index >= 0) Choose(t, level, index, false);
        } else if (t.barPressed) {
            // A pressed plain bar item runs only if it is released over that same item; the loop
            // ends either way.
            if (barIndex == t.barHot) ChooseBar(t, barIndex, false);
            t.done = true;
        }
        break;
    default: break;
    }
}

// Closes the menu when what it shows is gone; lays a popup out again when
// its items changed under it.
bool StillValid(Tracking& t) {
    // Checked before each message. Losing capture or activation, or the bar menu being replaced,
    // ends the loop.
    if (!IsWindow(t.owner)) return false;
    if (t.capture && GetCapture() != t.capture) return false;
    if (t.active && GetActiveWindow() != t.active) return false;
    if (t.bar && (!W(t.bar) || t.bar->menu != t.barMenu || !IsMenu(t.barMenu))) return false;
    // Clears a bar highlight that now points past the end of a shrunken menu.
    if (t.bar && t.barHot >= int(t.barMenu->items.size())) t.barHot = -1;
    for (auto& p : t.chain) {
        if (!IsMenu(p->menu) || !IsWindow(p->wnd)) return false;
        // Only a change in item count triggers a new layout. The window is resized in place,
        // keeping its top-left corner.
        if (p->rects.size() != p->menu->items.size()) {
            SIZE size = Layout(*p, t.owner);
            if (!IsMenu(p->menu) || p->rects.size() != p->menu->items.size()) return false;
            int frame = GetSystemMetrics(SM_CXFIXEDFRAME);
            SetWindowPos(p->wnd, nullptr, 0, 0, size.cx + 2 * frame, size.cy + 2 * frame,
                         SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
            if (p->hot >= int(p->rects.size())) p->hot = -1;
            InvalidateRect(p->wnd, nullptr, TRUE);
        }
    }
    return true;
}

// Mouse and key messages are consumed by the menu, and the rest are dispatched normally. WM_QUIT
// is posted again so an outer loop still sees it.
void Run(Tracking& t) {
    while (!t.done) {
        if (!StillValid(t)) break;
        MSG msg;
        if (!PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
            WaitMessage();
            continue;
        }
        if (msg.message == WM_QUIT) {
            PostQuitMessage(int(msg.wParam));
            break;
        }
        // The wheel is left out, so it is dispatched normally.
        bool mouse = (msg.message >= WM_MOUSEFIRST && msg.message <= WM_MOUSELAST && msg.message != WM_MOUSEWHEEL) ||
                     (msg.message >= WM_NCMOUSEMOVE && msg.message <= WM_NCMBUTTONDBLCLK);
        if (mouse) {
            Mouse(t, msg);
            continue;
        }
        if (msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN) {
            // Translating first queues the character, which a later pass hands to Key as a
            // mnemonic.
            TranslateMessage(&msg);
            Key(t, msg);
            continue;
        }
        if (msg.message == WM_CHAR || msg.message == WM_SYSCHAR) {
            Key(t, msg);
            continue;
        }
        if (msg.message == WM_KEYUP || msg.message == WM_SYSKEYUP) continue;
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
}

// Brings the menu mode up and down around Run, however it ends.
class Session {
public:
    // Installs this loop in g_tracking and saves the outer value. It sends WM_ENTERMENULOOP, with
    // TRUE for popup-only loops, and WM_INITMENU in bar mode. The bar menu is then read again in
    // case the handler swapped it.
    Session(Tracking& t, bool popupOnly) : t_(t), outer_(g_tracking), popupOnly_(popupOnly) {
        g_tracking = &t;
        EnsureClass();
        SendMessage(t.owner, WM_ENTERMENULOOP, popupOnly ? TRUE : FALSE, 0);
        if (Notify(t) && IsWindow(t.owner)) {
            HMENU first = t.bar ? t.barMenu : nullptr;
            if (first) SendMessage(t.owner, WM_INITMENU, reinterpret_cast<WPARAM>(first), 0);
        }
        if (t.bar && W(t.bar)) t.barMenu = t.bar->menu; // the handler may have set another
    }
    // Runs on every exit from the tracking block, early returns included. g_tracking is restored
    // before the final messages, so their handlers can start a new loop. WM_MENUSELECT with flags
    // 0xFFFF and a null menu signals the close.
    ~Session() {
        CloseFrom(t_, 0);
        if (t_.bar && W(t_.bar) && t_.bar->menu == t_.barMenu) {
            SetBarHilite(t_, t_.barHot, false);
            RedrawBar(t_);
        }
        if (t_.capture && GetCapture() == t_.capture) ReleaseCapture();
        g_tracking = outer_;
        if (IsWindow(t_.owner)) {
            if (Notify(t_)) SendMessage(t_.owner, WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF), 0);
            if (IsWindow(t_.owner)) SendMessage(t_.owner, WM_EXITMENULOOP, popupOnly_ ? TRUE : FALSE, 0);
        }
    }

private:
    Tracking& t_;
    Tracking* outer_;
    bool popupOnly_;
};

// Items are enabled according to the window's style and state; restore is enabled only when
// maximized or minimized. The caller destroys the menu. The shortcut text is only displayed.
HMENU MakeSystemMenu(Window* w) {
    bool max = (w->style & WS_MAXIMIZE) != 0, min = (w->style & WS_MINIMIZE) != 0;
    auto state = [](bool on) { return on ? MF_ENABLED : MF_GRAYED; };
    HMENU m = CreatePopupMenu();
    AppendMenu(m, state(max || min), SC_RESTORE, "&Restaurar");
    AppendMenu(m, state(!max), SC_MOVE, "&Mover");
    AppendMenu(m, state((w->style & WS_THICKFRAME) && !max && !min), SC_SIZE, "&Tamaño");
    AppendMenu(m, state((w->style & WS_MINIMIZEBOX) && !min), SC_MINIMIZE, "Mi&nimizar");
    AppendMenu(m, state((w->style & WS_MAXIMIZEBOX) && !max), SC_MAXIMIZE, "Ma&ximizar");
    AppendMenu(m, MF_SEPARATOR, 0, "");
    AppendMenu(m, state(!(w->cls->wc.style & CS_NOCLOSE)), SC_CLOSE, "&Cerrar\tAlt+F4");
    return m;
}

} // namespace

// Refuses to nest. The reserved int and the rect are ignored. With TPM_RETURNCMD it returns the
// chosen id (0 for none) and posts nothing. Otherwise it posts WM_COMMAND and returns TRUE or
// FALSE.
BOOL TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int, HWND owner, const RECT*) {
    if (!IsMenu(menu) || !IsWindow(owner) || g_tracking) return FALSE;
    Tracking t;
    t.owner = owner;
    t.flags = flags;
    {
        Session session(t, true);
        if (IsMenu(menu) && IsWindow(owner)) Open(t, menu, x, y, flags, nullptr, 0);
        // Returning here still runs Session's destructor.
        if (t.chain.empty()) return FALSE;
        t.capture = t.chain.front()->wnd;
        SetCapture(t.capture);
        Run(t);
    }
    // Read after Session has closed everything and sent its exit messages.
    UINT chosen = t.chosen;
    if (chosen && !(flags & TPM_RETURNCMD) && IsWindow(owner))
        PostMessage(owner, WM_COMMAND, MAKEWPARAM(int(chosen), 0), 0);
    if (flags & TPM_RETURNCMD) return BOOL(chosen);
    return chosen ? TRUE : FALSE;
}

// From the keyboard, `open` opens the item's popup with its first entry hot; otherwise the item is
// only highlighted. A mouse press opens the popup or marks a plain item as pressed. The choice is
// sent, not posted, after the loop.
void TrackMenuBarMode(HWND wnd, int item, bool open, bool keyboard) {
    Window* w = W(wnd);
    if (!w || !HasMenuBar(w) || g_tracking) return;
    Tracking t;
    t.owner = w;
    t.bar = w;
    t.barMenu = w->menu;
    // Activation moving away from this window ends the loop.
    t.active = GetActiveWindow();
    {
        Session session(t, false);
        // StillValid also checks the bar menu before the index is compared with it.
        if (!StillValid(t) || item < 0 || size_t(item) >= t.barMenu->items.size()) return;
        t.capture = w;
        SetCapture(w);
        if (keyboard) {
            if (open)
                ChooseBar(t, item, true);
            else
                SelectBar(t, item, false, false);
        } else {
            // A pressed plain item runs when the button is let go over it.
            SelectBar(t, item, true, false);
            if (IsMenu(t.barMenu) && !t.barMenu->items[size_t(item)].subMenu) t.barPressed = true;
        }
        Run(t);
    }
    if (t.chosen && IsWindow(wnd)) SendMessage(wnd, WM_COMMAND, MAKEWPARAM(int(t.chosen), 0), 0);
}

// The menu is built fresh each time, opened with its first item hot, and destroyed afterwards. A
// choice reaches the window as WM_SYSCOMMAND.
void TrackSystemMenu(HWND wnd) {
    Window* w = W(wnd);
    if (!w || !(w->style & WS_SYSMENU) || g_tracking) return;
    HMENU menu = MakeSystemMenu(w);
    Tracking t;
    t.owner = w;
    t.system = true;
    t.active = GetActiveWindow();
    {
        Session session(t, false);
        // Sent here because Session sends WM_INITMENU only for a bar.
        if (IsWindow(wnd)) SendMessage(wnd, WM_INITMENU, reinterpret_cast<WPARAM>(menu), 0);
        POINT o = WindowOrigin(w);
        // The popup opens just below the caption, inside the window's frame.
        if (W(w) && IsMenu(menu))
            Open(t, menu, o.x + FrameWidth(w), o.y + FrameHeight(w) + CaptionHeight(w), 0, nullptr, 0);
        if (!t.chain.empty()) {
            SelectFirst(t, 0);
            t.capture = t.chain.front()->wnd;
            SetCapture(t.capture);
            Run(t);
        }
    }
    DestroyMenu(menu);
    if (t.chosen && IsWindow(wnd)) SendMessage(wnd, WM_SYSCOMMAND, t.chosen, 0);
}

// Only sets the flag. The loop stops once the current message has been handled. Returns FALSE when
// no loop is running.
BOOL EndMenu() {
    if (!g_tracking) return FALSE;
    g_tracking->done = true;
    return TRUE;
}

} // namespace tv::win
