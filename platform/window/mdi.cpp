// The MDI client window and the default procedures of MDI frames and
// children: creation, activation, maximising, cascading, tiling, arranging
// and the window list of the frame's window menu.
#include "platform/window/mdi.h"

#include <algorithm>
#include <cmath>

#include "platform/window/defwindowproc.h"
#include "platform/window/input.h"
#include "platform/window/internal.h"
#include "platform/window/menu.h"
#include "platform/window/queue.h"
#include "platform/window/sysmetrics.h"

namespace tv::win {
namespace {

// Null for a null window, or for one whose WM_CREATE never made the state.
MdiClientState* State(Window* client) { return client ? client->mdi.get() : nullptr; }

Window* ClientOf(Window* child) {
    // A child counts only while mdiChild is set and its live parent has MDI state. During
    // MdiChildDestroyed the flag is cleared last, so the sends there still find the client.
    return child && child->mdiChild && W(child->parent) && child->parent->mdi ? child->parent : nullptr;
}

void RefreshWindowMenu(Window* client) {
    MdiClientState* s = State(client);
    if (!s || !IsMenu(s->windowMenu)) return;
    HMENU m = s->windowMenu;
    // Items from a previous list go first, with the separator before them.
    auto& items = m->items;
    // The old list starts at the first non-popup item with an id in
    // idFirstChild..idFirstChild+255. It goes to the end of the menu, and so does the separator
    // just before it if that separator carries the marker this function gives its own.
    auto first = std::find_if(items.begin(), items.end(), [&](const MenuItem& it) {
        return !(it.flags & MF_POPUP) && it.id >= s->idFirstChild && it.id < s->idFirstChild + 0x100;
    });
    if (first != items.end()) {
        if (first != items.begin() && ((first - 1)->flags & MF_SEPARATOR) && (first - 1)->data == 0x4D44) --first;
        items.erase(first, items.end());
    }
    std::vector<HWND> shown;
    // Creation order, not z-order, sets the numbers. Hidden or dead children are skipped, and only
    // 9 are listed; the third shown child gets id idFirstChild+2 and the text "&3 " plus its
    // title.
    for (HWND h : s->order)
        if (W(h) && (h->style & WS_VISIBLE)) shown.push_back(h);
    if (shown.empty()) return;
    MenuItem sep;
    sep.flags = MF_SEPARATOR;
    sep.data = 0x4D44;
    items.push_back(sep);
    for (size_t i = 0; i < shown.size() && i < 9; ++i) {
        MenuItem it;
        it.id = s->idFirstChild + i;
        it.text = "&" + std::to_string(i + 1) + " " + shown[i]->text;
        if (shown[i] == s->active) it.flags |= MF_CHECKED;
        items.push_back(it);
    }
    if (m->owner && W(m->owner)) DrawMenuBar(m->owner);
}

// The old child gets WM_NCACTIVATE FALSE and WM_MDIACTIVATE, then the active pointer changes. A
// maximized old child is restored and the new one maximized, so the maximized state passes on. The
// new child is raised and gets WM_NCACTIVATE, WM_MDIACTIVATE and WM_CHILDACTIVATE. Both
// WM_MDIACTIVATE carry (old, new).
void Activate(Window* client, Window* child) {
    MdiClientState* s = State(client);
    if (!s) return;
    Window* old = W(s->active);
    if (old == child) return;
    bool wasMax = old && (old->style & WS_MAXIMIZE);
    if (old) {
        Send(old, WM_NCACTIVATE, FALSE, 0);
        if (W(old)) Send(old, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(old), reinterpret_cast<LPARAM>(child));
    }
    s->active = child;
    if (child) {
        if (wasMax && W(old)) ShowWindow(old, SW_RESTORE);
        SetWindowPos(child, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        if (wasMax && !(child->style & WS_MAXIMIZE)) ShowWindow(child, SW_MAXIMIZE);
        if (!W(child)) return;
        Send(child, WM_NCACTIVATE, TRUE, 0);
        if (W(child)) Send(child, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(old), reinterpret_cast<LPARAM>(child));
        if (W(child)) Send(child, WM_CHILDACTIVATE, 0, 0);
        Window* frame = client->parent;
        // The focus moves into the child only when the frame is the active window, the child is
        // not minimized, and the focus is not already inside it.
        if (W(child) && W(frame) && GetActiveWindow() == frame && !(child->style & WS_MINIMIZE)) {
            HWND f = GetFocus();
            if (!f || (f != child && !IsChild(child, f))) SetFocus(child);
        }
    }
    RefreshWindowMenu(client);
}

std::vector<Window*> ArrangeableChildren(Window* client, bool skipDisabled) {
    std::vector<Window*> list;
    // Walks back to front, so the frontmost child ends last and is placed last, staying on top.
    for (auto it = client->children.rbegin(); it != client->children.rend(); ++it) {
        Window* c = *it;
        if (!c->mdiChild || !(c->style & WS_VISIBLE) || (c->style & WS_MINIMIZE)) continue;
        if (skipDisabled && (c->style & WS_DISABLED)) continue;
        list.push_back(c);
    }
    return list;
}

void RestoreMaximized(Window* client) {
    for (Window* c : client->children)
        if (c->mdiChild && (c->style & WS_MAXIMIZE)) ShowWindow(c, SW_RESTORE);
}

// Each child is sized to 3/4 of the client, not below the minimum tracking size, and stepped by
// caption plus frame. Offsets wrap at the free space. For example, cw 800 gives width 600 and free
// 201; with step 30, the child at i=7 gets x = 210 % 201 = 9.
int Cascade(Window* client, bool skipDisabled) {
    RestoreMaximized(client);
    auto list = ArrangeableChildren(client, skipDisabled);
    int step = GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYSIZEFRAME);
    int cw = client->client.Width(), ch = client->client.Height();
    int n = int(list.size());
    int width = std::max(cw * 3 / 4, GetSystemMetrics(SM_CXMINTRACK));
    int height = std::max(ch * 3 / 4, GetSystemMetrics(SM_CYMINTRACK));
    for (int i = 0; i < n; ++i) {
        int x = (i * step) % std::max(1, cw - width + 1), y = (i * step) % std::max(1, ch - height + 1);
        SetWindowPos(list[size_t(i)], HWND_TOP, x, y, width, height, SWP_NOACTIVATE);
    }
    return n;
}

int Tile(Window* client, WPARAM how) {
    RestoreMaximized(client);
    auto list = ArrangeableChildren(client, (how & MDITILE_SKIPDISABLED) != 0);
    int n = int(list.size());
    if (!n) return 0;
    std::reverse(list.begin(), list.end()); // the active child gets the first place
    int cw = client->client.Width(), ch = client->client.Height();
    // Vertical tiling makes lines into rows split into columns; MDITILE_HORIZONTAL makes them
    // columns split into rows.
    bool horizontal = (how & MDITILE_HORIZONTAL) != 0;
    int lines = int(std::ceil(std::sqrt(double(n))));
    if (n <= 3) lines = 1;
    int perLine = (n + lines - 1) / lines;
    int index = 0;
    for (int line = 0; line < lines && index < n; ++line) {
        int inThis = std::min(perLine, n - index);
        if (line == lines - 1) inThis = n - index;
        for (int k = 0; k < inThis; ++k, ++index) {
            RECT r;
            if (horizontal) {
                int colW = cw / lines, rowH = ch / inThis;
                r = {line * colW, k * rowH, (line + 1) * colW, (k + 1) * rowH};
                if (lines == 1) r = {0, k * rowH, cw, (k + 1) * rowH};
            } else {
                int rowH = ch / lines, colW = cw / inThis;
                r = {k * colW, line * rowH, (k + 1) * colW, (line + 1) * rowH};
                if (lines == 1) r = {k * colW, 0, (k + 1) * colW, ch};
            }
            SetWindowPos(list[size_t(index)], nullptr, r.left, r.top, r.Width(), r.Height(),
                         SWP_NOZORDER | SWP_NOACTIVATE);
        }
    }
    return n;
}

// Icons fill rows from the bottom-left, at least one per row. For example, a width of 500 with
// icons 160 wide gives 3 per row, and the fourth icon starts a row one icon higher.
void ArrangeIcons(Window* client) {
    int x = 0, n = 0;
    int cw = GetSystemMetrics(SM_CXMINIMIZED), chh = GetSystemMetrics(SM_CYMINIMIZED);
    int perRow = std::max(1, client->client.Width() / cw);
    for (auto it = client->children.rbegin(); it != client->children.rend(); ++it) {
        Window* c = *it;
        if (!c->mdiChild || !(c->style & WS_MINIMIZE)) continue;
        x = (n % perRow) * cw;
        int y = client->client.Height() - chh * (1 + n / perRow);
        SetWindowPos(c, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        ++n;
    }
}

Window* NextChild(Window* client, Window* from, bool previous) {
    std::vector<Window*> list;
    for (Window* c : client->children)
        if (c->mdiChild && (c->style & WS_VISIBLE) && !(c->style & WS_DISABLED)) list.push_back(c);
    // Fewer than two candidates give null. A `from` not in the list gives the frontmost child.
    // Forward, it is the next child in z-order, wrapping to the front.
    if (list.size() < 2) return nullptr;
    auto it = std::find(list.begin(), list.end(), from);
    if (it == list.end()) return list.front();
    if (previous) return list.back();
    return (it + 1 == list.end()) ? list.front() : *(it + 1);
}

LRESULT ClientProc(HWND wnd, UINT msg, WPARAM wp, LPARAM lp) {
    Window* client = W(wnd);
    if (!client) return 0;
    switch (msg) {
    case WM_CREATE: {
        auto* cs = reinterpret_cast<CREATESTRUCT*>(lp);
        // The state is made here; the MDI messages below read client->mdi and count on it. The
        // CLIENTCREATESTRUCT is optional.
        client->mdi = std::make_unique<MdiClientState>();
        if (cs && cs->lpCreateParams) {
            auto* ccs = reinterpret_cast<CLIENTCREATESTRUCT*>(cs->lpCreateParams);
            client->mdi->windowMenu = ccs->hWindowMenu;
            client->mdi->idFirstChild = ccs->idFirstChild;
        }
        return 0;
    }
    case WM_MDICREATE: {
        auto* mcs = reinterpret_cast<MDICREATESTRUCT*>(lp);
        if (!mcs) return 0;
        return reinterpret_cast<LRESULT>(CreateMDIWindow(mcs->szClass, mcs->szTitle, mcs->style, mcs->x, mcs->y,
                                                         mcs->cx, mcs->cy, client, mcs->lParam));
    }
    case WM_MDIDESTROY:
        // Messages naming a child act only on a live child of this client.
        if (Window* c = W(reinterpret_cast<HWND>(wp)); c && ClientOf(c) == client) DestroyWindow(c);
        return 0;
    case WM_MDIACTIVATE:
        if (Window* c = W(reinterpret_cast<HWND>(wp)); c && ClientOf(c) == client) Activate(client, c);
        return 0;
    case WM_MDIGETACTIVE: {
        Window* a = W(client->mdi->active);
        // lp, when given, receives whether the active child is maximized.
        if (lp) *reinterpret_cast<BOOL*>(lp) = a && (a->style & WS_MAXIMIZE) ? TRUE : FALSE;
        return reinterpret_cast<LRESULT>(a);
    }
    case WM_MDIMAXIMIZE:
        if (Window* c = W(reinterpret_cast<HWND>(wp)); c && ClientOf(c) == client) ShowWindow(c, SW_MAXIMIZE);
        return 0;
    case WM_MDIRESTORE:
        if (Window* c = W(reinterpret_cast<HWND>(wp)); c && ClientOf(c) == client) ShowWindow(c, SW_RESTORE);
        return 0;
    case WM_MDINEXT: {
        Window* from = W(reinterpret_cast<HWND>(wp));
        // A null wp starts from the active child; a nonzero lp asks for the previous one.
        if (!from) from = W(client->mdi->active);
        if (Window* next = NextChild(client, from, lp != 0)) Activate(client, next);
        return 0;
    }
    // TRUE when at least one child was arranged.
    case WM_MDICASCADE: return Cascade(client, (wp & MDITILE_SKIPDISABLED) != 0) ? TRUE : FALSE;
    case WM_MDITILE: return Tile(client, wp) ? TRUE : FALSE;
    case WM_MDIICONARRANGE: ArrangeIcons(client); return 0;
    case WM_MDISETMENU: {
        Window* frame = client->parent;
        // Returns the frame's old menu. A zero wp or lp leaves that menu as it is.
        HMENU old = GetMenu(frame);
        if (wp) SetMenu(frame, reinterpret_cast<HMENU>(wp));
        if (lp) client->mdi->windowMenu = reinterpret_cast<HMENU>(lp);
        RefreshWindowMenu(client);
        return reinterpret_cast<LRESULT>(old);
    }
    case WM_MDIREFRESHMENU: RefreshWindowMenu(client); return 0;
    case WM_SIZE: {
        // Loops over a copy, since FollowParentArea changes window places and order.
        auto children = client->children;
        for (Window* c : children)
            if (W(c) && c->mdiChild) FollowParentArea(c);
        return DefWindowProc(wnd, msg, wp, lp);
    }
    default: return DefWindowProc(wnd, msg, wp, lp);
    }
}

} // namespace

void RegisterMdiClientClass() {
    WNDCLASS wc;
    wc.lpszClassName = MDICLIENT_CLASS;
    wc.lpfnWndProc = ClientProc;
    wc.hbrBackground = reinterpret_cast<HBRUSH>(std::intptr_t(COLOR_APPWORKSPACE + 1));
    // The brush uses the colour-index-plus-one form. The class registered under the MDI client
    // name is then marked as a system class.
    RegisterClass(wc);
    WNDCLASS probe;
    if (GetClassInfo(MDICLIENT_CLASS, &probe)) {
        for (auto& [name, cls] : D().classes)
            if (cls->wc.lpszClassName == MDICLIENT_CLASS) cls->system = true;
    }
}

HWND CreateMDIWindow(const std::string& className, const std::string& title, DWORD style, int x, int y, int width,
                     int height, HWND mdiClient, LONG_PTR param) {
    Window* client = W(mdiClient);
    MdiClientState* s = State(client);
    if (!s) return nullptr;
    Window* oldActive = W(s->active);
    // The child starts maximized when asked, or when the current active child is maximized.
    bool maximize = (oldActive && (oldActive->style & WS_MAXIMIZE)) || (style & WS_MAXIMIZE);
    int cw = client->client.Width(), ch = client->client.Height();
    int step = GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYSIZEFRAME);
    int n = int(s->order.size());
    if (x == CW_USEDEFAULT) {
        // For example, n=3, step 30 and cw 400 give 90 % 101 = 90 for both x and y.
        x = (n * step) % std::max(1, cw / 4 + 1);
        y = x;
    }
    if (width == CW_USEDEFAULT) {
        width = std::max(cw * 3 / 4, GetSystemMetrics(SM_CXMINTRACK));
        height = std::max(ch * 3 / 4, GetSystemMetrics(SM_CYMINTRACK));
    }
    // WS_MAXIMIZE and WS_VISIBLE are stripped here and applied later through ShowWindow and
    // Activate.
    DWORD st = (style & ~(WS_POPUP | WS_MAXIMIZE | WS_VISIBLE)) | WS_CHILD | WS_CLIPSIBLINGS | WS_CAPTION | WS_SYSMENU |
               WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
    // The id is idFirstChild plus the number of children now in order.
    UINT id = s->idFirstChild + UINT(n);
    HWND h = CreateWindowEx(WS_EX_MDICHILD | WS_EX_WINDOWEDGE, className, title, st, x, y, width, height, client,
                            reinterpret_cast<HMENU>(std::uintptr_t(id)), param);
    Window* child = W(h);
    if (!child) return nullptr;
    // Set only after creation, so handlers of WM_CREATE find no MDI client.
    child->mdiChild = true;
    s->order.push_back(child);
    ShowWindow(child, SW_SHOWNOACTIVATE);
    if (!W(child)) return nullptr;
    Activate(client, child);
    if (W(child) && maximize && !(child->style & WS_MAXIMIZE)) ShowWindow(child, SW_MAXIMIZE);
    return W(child);
}

void MdiChildDestroyed(Window* child) {
    Window* client = ClientOf(child);
    MdiClientState* s = State(client);
    if (!s) return;
    s->order.erase(std::remove(s->order.begin(), s->order.end(), child), s->order.end());
    // The active child gets WM_MDIACTIVATE with a null new window. Then the frontmost other
    // visible, enabled child takes over and inherits a maximized state.
    if (s->active == child) {
        bool wasMax = (child->style & WS_MAXIMIZE) != 0;
        s->active = nullptr;
        Send(child, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(child), 0);
        Window* next = nullptr;
        for (Window* c : client->children)
            if (c != child && c->mdiChild && (c->style & WS_VISIBLE) && !(c->style & WS_DISABLED)) {
                next = c;
                break;
            }
        if (next) {
            Activate(client, next);
            if (wasMax && W(next) && !(next->style & WS_MAXIMIZE)) ShowWindow(next, SW_MAXIMIZE);
        }
    }
    child->mdiChild = false;
    RefreshWindowMenu(client);
}

void MdiChildActivated(Window* child) {
    if (Window* client = ClientOf(child)) Activate(client, child);
}

LRESULT DefFrameProc(HWND frame, HWND mdiClient, UINT msg, WPARAM wp, LPARAM lp) {
    Window* client = W(mdiClient);
    MdiClientState* s = State(client);
    switch (msg) {
    case WM_COMMAND:
        // Items of the window menu select the same child RefreshWindowMenu listed: the visible
        // children in creation order. A minimized child is restored before activation.
        if (s && LOWORD(wp) >= s->idFirstChild && LOWORD(wp) < s->idFirstChild + 9) {
            std::vector<HWND> shown;
            for (HWND h : s->order)
                if (W(h) && (h->style & WS_VISIBLE)) shown.push_back(h);
            size_t i = LOWORD(wp) - s->idFirstChild;
            if (i < shown.size()) {
                if (shown[i]->style & WS_MINIMIZE) ShowWindow(shown[i], SW_RESTORE);
                Activate(client, shown[i]);
            }
            return 0;
        }
        break;
    case WM_SIZE:
        if (client) {
            RECT rc;
            GetClientRect(frame, &rc);
            // The client fills the frame's client area.
            MoveWindow(client, 0, 0, rc.right, rc.bottom, TRUE);
        }
        return 0;
    case WM_SETFOCUS:
        if (client) {
            Window* a = W(s->active);
            // The frame's focus goes on to the active child, or to the client when there is none
            // or it is minimized.
            SetFocus(a && !(a->style & WS_MINIMIZE) ? a : client);
        }
        return 0;
    default: break;
    }
    return DefWindowProc(frame, msg, wp, lp);
}

LRESULT DefMDIChildProc(HWND wnd, UINT msg, WPARAM wp, LPARAM lp) {
    Window* child = W(wnd);
    Window* client = ClientOf(child);
    switch (msg) {
    case WM_CHILDACTIVATE:
    case WM_SETFOCUS:
        // Activate itself sends WM_CHILDACTIVATE back here, but active already equals the child by
        // then, so the two stop.
        if (client && client->mdi->active != child) Activate(client, child);
        return msg == WM_SETFOCUS ? 0 : 0;
    case WM_MOUSEACTIVATE: {
        // Default handling runs first, then the child becomes active within its client.
        LRESULT r = DefWindowProc(wnd, msg, wp, lp);
        if (client && W(child) && client->mdi->active != child) Activate(client, child);
        return r;
    }
    case WM_CLOSE:
        if (client) {
            // Closing goes through the client's WM_MDIDESTROY.
            Send(client, WM_MDIDESTROY, reinterpret_cast<WPARAM>(child), 0);
            return 0;
        }
        break;
    case WM_SYSCOMMAND:
        switch (wp & 0xFFF0) {
        case SC_NEXTWINDOW:
            if (client) Send(client, WM_MDINEXT, reinterpret_cast<WPARAM>(child), 0);
            return 0;
        case SC_PREVWINDOW:
            // lp 1 asks the client for the previous child.
            if (client) Send(client, WM_MDINEXT, reinterpret_cast<WPARAM>(child), 1);
            return 0;
        case SC_MAXIMIZE:
        case SC_RESTORE:
            // The child is activated first, then DefWindowProc carries out the command.
            if (client && client->mdi->active != child) Activate(client, child);
            break;
        default: break;
        }
        break;
    case WM_SETTEXT: {
        LRESULT r = DefWindowProc(wnd, msg, wp, lp);
        // A new title is shown in the window menu's list.
        if (client) RefreshWindowMenu(client);
        return r;
    }
    default: break;
    }
    return DefWindowProc(wnd, msg, wp, lp);
}

} // namespace tv::win
