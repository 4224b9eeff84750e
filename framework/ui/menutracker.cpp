// What the framework does while the platform shows one of its menus: items
// brought up to date before their popup opens, the MDI window list in the
// window menu, the highlighted item's hint, owner-drawn items; and the hidden
// window that owns the popups of TPopupMenu.
#include <algorithm>

#include "framework/ui/application.h"
#include "framework/ui/forms.h"
#include "framework/ui/hintwindow.h"
#include "framework/ui/menus.h"
#include "framework/ui/screen.h"
#include "platform/controls/controlmessages.h"
#include "platform/gdi/dc.h"
#include "platform/window/defwindowproc.h"
#include "platform/window/queue.h"

namespace tv {

using namespace tv::win;

namespace {

// Class name of the hidden owner window; PopupListWindow also compares against it to tell whether
// its cached handle still belongs to that window.
constexpr const char* kPopupListClass = "TvPopupList";

// The window menu's entries are filled again, and with them the MDI window list.
void InitPopup(HMENU menu) {
    if (TMenuItem* item = TMenuItem::FromHandle(menu)) item->UpdateItems();
}

// Shows the long hint of the item the user highlights. A flags word of 0xFFFF with no menu means
// the menu has closed, so the hint is cleared. For a submenu entry (MF_POPUP) the low word is a
// position rather than a command ID, hence the switch of lookup mode.
void MenuSelect(WPARAM wp, HMENU menu) {
    if (!Application) return;
    UINT flags = HIWORD(wp);
    if (flags == 0xFFFF && !menu) {
        Application->SetHint("");
        return;
    }
    TMenuItem* item = nullptr;
    if (IsMenu(menu))
        item =
            TMenuItem::FromData(GetMenuItemData(menu, LOWORD(wp), (flags & MF_POPUP) ? MF_BYPOSITION : MF_BYCOMMAND));
    // An item the framework does not know, or a menu handle that is no longer valid, leaves an
    // empty hint.
    Application->SetHint(item ? GetLongHint(item->Hint()) : "");
}

// Gives menus owned by this window the same handling as the application's other windows; anything
// DispatchMenuMessage declines goes to the default procedure.
LRESULT PopupListProc(HWND wnd, UINT msg, WPARAM wp, LPARAM lp) {
    Message m{msg, wp, lp, 0};
    if (DispatchMenuMessage(m)) return m.Result;
    return DefWindowProc(wnd, msg, wp, lp);
}

} // namespace

bool DispatchMenuMessage(Message& msg) {
    switch (msg.Msg) {
    case WM_INITMENU:
        if (TMainMenu* bar = TMainMenu::FromHandle(reinterpret_cast<HMENU>(msg.WParam))) bar->UpdateItems();
        msg.Result = 0;
        return true;
    case WM_INITMENUPOPUP:
        InitPopup(reinterpret_cast<HMENU>(msg.WParam));
        msg.Result = 0;
        return true;
    case WM_MENUSELECT:
        MenuSelect(msg.WParam, reinterpret_cast<HMENU>(msg.LParam));
        msg.Result = 0;
        return true;
    // Returns false after clearing the hint so the message still gets its default handling.
    case WM_EXITMENULOOP:
        if (Application) Application->SetHint("");
        return false;
    case WM_MEASUREITEM: {
        auto* mi = control::MeasureItemRecord(msg.LParam);
        if (!mi || mi->CtlType != ODT_MENU) return false;
        TMenuItem* item = TMenuItem::FromData(mi->itemData);
        // Falls back to the command ID when the item data does not resolve to an item.
        if (!item) item = FindMenuItemByCommand(mi->itemID);
        if (!item) return false;
        // A memory DC with the menu font stands in for the screen so the item can measure its
        // text; the canvas is detached before DeleteDC so it never holds a deleted handle.
        HDC dc = CreateCompatibleDC(nullptr);
        TCanvas canvas;
        canvas.SetHandle(dc);
        if (Screen) canvas.Font()->Assign(Screen->MenuFont());
        int w = int(mi->itemWidth), h = int(mi->itemHeight);
        item->MeasureItem(&canvas, w, h);
        canvas.SetHandle(nullptr);
        DeleteDC(dc);
        // Negative sizes are clamped to zero before the cast, since -3, for example, would
        // otherwise become a huge unsigned width.
        mi->itemWidth = UINT(std::max(0, w));
        mi->itemHeight = UINT(std::max(0, h));
        msg.Result = 1;
        return true;
    }
    case WM_DRAWITEM: {
        auto* di = control::DrawItemRecord(msg.LParam);
        if (!di || di->CtlType != ODT_MENU) return false;
        TMenuItem* item = TMenuItem::FromData(di->itemData);
        if (!item) item = FindMenuItemByCommand(di->itemID);
        if (!item) return false;
        TCanvas canvas;
        // The DC belongs to the system here, so the canvas only borrows it and is detached without
        // deleting it.
        canvas.SetHandle(di->hDC);
        if (Screen) canvas.Font()->Assign(Screen->MenuFont());
        item->AdvancedDrawItem(&canvas, di->rcItem, di->itemState, false);
        canvas.SetHandle(nullptr);
        msg.Result = 1;
        return true;
    }
    default: return false;
    }
}

// Returns one hidden, zero-sized tool window, created on the first call and again whenever the
// cached handle is gone or now names a window of another class. The class is registered only if it
// is not already known, and the window's messages run through PopupListProc.
HWND PopupListWindow() {
    static HWND wnd = nullptr;
    if (wnd && IsWindow(wnd) && GetClassName(wnd) == kPopupListClass) return wnd;
    WNDCLASS wc;
    if (!GetClassInfo(kPopupListClass, &wc)) {
        wc = WNDCLASS{};
        wc.lpszClassName = kPopupListClass;
        wc.lpfnWndProc = &PopupListProc;
        RegisterClass(wc);
    }
    wnd = CreateWindowEx(WS_EX_TOOLWINDOW, kPopupListClass, "", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr);
    return wnd;
}

} // namespace tv
