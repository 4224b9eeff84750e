// Menus: items, the menu bar of a window and its layout.
#include "platform/window/menu.h"

#include <algorithm>
#include <pango/pangocairo.h>
#include <set>

#include "core/strutils.h"
#include "platform/boundedcache.h"
#include "platform/gdi/fontconfiguration.h"
#include "platform/window/internal.h"
#include "platform/window/paint.h"
#include "platform/window/sysmetrics.h"

namespace tv::win {
namespace {

// Every menu made by CreateMenu, by address; IsMenu checks for membership, so a handle that was
// never made here or has already been destroyed is refused before it is dereferenced.
std::set<Menu*>& Menus() {
    static std::set<Menu*> menus;
    return menus;
}

// A bar item's caption width in the menu font; every layout of a bar (its
// height, an item's rectangle, a click) asks again, so widths are kept.
int TextWidth(const std::string& text) {
    // Keyed by the caption as given, '&' markers included, so "&File" and "File" each get their
    // own entry with the same width.
    static BoundedCache<int> known(64 << 10);
    if (const int* width = known.Find(text)) return *width;
    // Built once on first use; the 1x1 surface and its context are needed only to create the
    // layout and are freed at once, while the layout stays for the life of the process.
    static PangoLayout* layout = [] {
        UseFontConfiguration();
        cairo_surface_t* scratch = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1, 1);
        cairo_t* cr = cairo_create(scratch);
        PangoLayout* l = pango_cairo_create_layout(cr);
        cairo_destroy(cr);
        cairo_surface_destroy(scratch);
        PangoFontDescription* fd = pango_font_description_from_string("Sans 8");
        pango_layout_set_font_description(l, fd);
        pango_font_description_free(fd);
        return l;
    }();
    // Drops each '&' that has a character after it and keeps that character, so "&&" measures as
    // one '&', "&File" as "File", and a final lone '&' is kept.
    std::string plain;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '&' && i + 1 < text.size()) ++i;
        plain += text[i];
    }
    pango_layout_set_text(layout, plain.c_str(), -1);
    int w, h;
    pango_layout_get_pixel_size(layout, &w, &h);
    known.Put(text, w, 0);
    return w;
}

// By position, only the top level is searched. By command, the search is depth first, going into
// each submenu before the later items, and popup items never match because their id holds the
// submenu handle. where and index give the menu that holds the match and its slot in it.
MenuItem* Item(HMENU menu, UINT pos, UINT flags, HMENU* where = nullptr, size_t* index = nullptr) {
    if (!IsMenu(menu)) return nullptr;
    if (flags & MF_BYPOSITION) {
        if (pos >= menu->items.size()) return nullptr;
        if (where) *where = menu;
        if (index) *index = pos;
        return &menu->items[pos];
    }
    for (size_t i = 0; i < menu->items.size(); ++i) {
        MenuItem& it = menu->items[i];
        if (!(it.flags & MF_POPUP) && it.id == pos) {
            if (where) *where = menu;
            if (index) *index = i;
            return &it;
        }
        if (it.subMenu)
            if (MenuItem* found = Item(it.subMenu, pos, flags, where, index)) return found;
    }
    return nullptr;
}

// For a popup, idOrSub is the submenu handle and is stored both as subMenu and as id; for any
// other item it is only the command id.
MenuItem MakeItem(UINT flags, UINT_PTR idOrSub, const std::string& text) {
    MenuItem it;
    it.flags = flags;
    it.text = text;
    if (flags & MF_POPUP) {
        it.subMenu = reinterpret_cast<HMENU>(idOrSub);
        it.id = idOrSub;
    } else {
        it.id = idOrSub;
    }
    return it;
}

// Redraws the bar of the menu's owner, but only when the menu is still live and its owner is still
// a window; callers pass the top menu, so a change inside a submenu redraws the bar that holds it.
void Changed(HMENU menu) {
    for (Menu* m : Menus())
        if (m == menu && m->owner && W(m->owner)) DrawMenuBar(m->owner);
}

// Item rectangles of a bar, in window coordinates, wrapping into rows.
std::vector<RECT> LayoutBar(Window* w, int windowWidth) {
    // Separators are 6 wide and captions are their text width plus 14. A row wraps only if the
    // item would cross the right edge and is not first in its row, so an item wider than the bar
    // sits alone on its row. With left=4, right=100 and two items 50 wide, the second would end at
    // 104 and so moves to x=4 on the next row.
    std::vector<RECT> rects;
    if (!HasMenuBar(w)) return rects;
    int fx = FrameWidth(w), fy = FrameHeight(w);
    int rowH = GetSystemMetrics(SM_CYMENU);
    int left = fx, right = windowWidth - fx;
    int x = left, y = fy + CaptionHeight(w);
    for (auto& item : w->menu->items) {
        int width = (item.flags & MF_SEPARATOR) ? 6 : TextWidth(item.text) + 14;
        if (x + width > right && x > left) {
            x = left;
            y += rowH;
        }
        rects.push_back({x, y, x + width, y + rowH});
        x += width;
    }
    return rects;
}

// Shifts A–Z and the Latin-1 upper-case range 0xC0–0xDE (without 0xD7) down by 32; all other
// characters come back unchanged.
char32_t Lower(char32_t c) {
    if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) return c + 32;
    return c;
}

// The lower-case letter after the single "&" of a caption, 0 when none.
char32_t Mnemonic(const std::string& text) {
    // Stops one short of the end, so a trailing '&' has no mnemonic; "&&" is passed over as a
    // literal, e.g. "A&&B" gives 0 and "Save &As" gives 'a'. Utf8Next decodes a multibyte letter
    // whole.
    for (size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&') continue;
        if (text[i + 1] == '&') {
            ++i;
            continue;
        }
        size_t at = i + 1;
        return Lower(Utf8Next(text, at));
    }
    return 0;
}

} // namespace

// Searches only the top level and returns the first item that is neither a separator nor grayed or
// disabled, or -1; case is folded on both sides.
int MenuItemFromMnemonic(HMENU menu, char32_t ch) {
    if (!IsMenu(menu)) return -1;
    ch = Lower(ch);
    for (size_t i = 0; i < menu->items.size(); ++i)
        if (!(menu->items[i].flags & (MF_SEPARATOR | MF_GRAYED | MF_DISABLED)) && Mnemonic(menu->items[i].text) == ch)
            return int(i);
    return -1;
}

// The menu is registered at once and must be released with DestroyMenu, which unregisters and
// deletes it.
HMENU CreateMenu() {
    auto* m = new Menu;
    Menus().insert(m);
    return m;
}

HMENU CreatePopupMenu() {
    HMENU m = CreateMenu();
    m->popup = true;
    return m;
}

BOOL IsMenu(HMENU menu) { return menu && Menus().count(menu) ? TRUE : FALSE; }

// Submenus are destroyed first, and the owner's menu pointer is cleared only if it still points
// here, so a window never keeps this menu after it is deleted.
BOOL DestroyMenu(HMENU menu) {
    if (!IsMenu(menu)) return FALSE;
    for (auto& it : menu->items)
        if (it.subMenu) DestroyMenu(it.subMenu);
    if (menu->owner && W(menu->owner) && menu->owner->menu == menu) menu->owner->menu = nullptr;
    Menus().erase(menu);
    delete menu;
    return TRUE;
}

// The window's pointer is always cleared, but the menu is destroyed only if the window still owns
// it.
void DestroyMenuOwnedBy(Window* w) {
    if (w->menu && IsMenu(w->menu) && w->menu->owner == w) DestroyMenu(w->menu);
    w->menu = nullptr;
}

// Iterates a copy because each pass erases from the set; submenus are in the set as entries of
// their own, so each is deleted once and none by recursion.
void ResetMenus() {
    auto all = Menus();
    for (Menu* m : all) {
        Menus().erase(m);
        delete m;
    }
}

BOOL AppendMenu(HMENU menu, UINT flags, UINT_PTR idOrSub, const std::string& text) {
    if (!IsMenu(menu)) return FALSE;
    menu->items.push_back(MakeItem(flags, idOrSub, text));
    Changed(menu);
    return TRUE;
}

// Inserts before the matching item, inside whichever submenu holds it; if no item matches, the new
// one is appended to the top menu. MF_BYPOSITION is only for addressing and is dropped from the
// stored flags.
BOOL InsertMenu(HMENU menu, UINT position, UINT flags, UINT_PTR idOrSub, const std::string& text) {
    if (!IsMenu(menu)) return FALSE;
    HMENU where = menu;
    size_t index = menu->items.size();
    if (!Item(menu, position, flags, &where, &index)) {
        where = menu;
        index = menu->items.size();
    }
    where->items.insert(where->items.begin() + long(index), MakeItem(flags & ~MF_BYPOSITION, idOrSub, text));
    Changed(menu);
    return TRUE;
}

// Replaces the whole item with a freshly made one, so data set by SetMenuItemData does not carry
// over.
BOOL ModifyMenu(HMENU menu, UINT position, UINT flags, UINT_PTR idOrSub, const std::string& text) {
    MenuItem* it = Item(menu, position, flags);
    if (!it) return FALSE;
    *it = MakeItem(flags & ~MF_BYPOSITION, idOrSub, text);
    Changed(menu);
    return TRUE;
}

// Detaches the item only; a submenu it held stays alive and registered for the caller to reuse or
// destroy.
BOOL RemoveMenu(HMENU menu, UINT position, UINT flags) {
    HMENU where = nullptr;
    size_t index = 0;
    if (!Item(menu, position, flags, &where, &index)) return FALSE;
    where->items.erase(where->items.begin() + long(index));
    Changed(menu);
    return TRUE;
}

BOOL DeleteMenu(HMENU menu, UINT position, UINT flags) {
    HMENU where = nullptr;
    size_t index = 0;
    MenuItem* it = Item(menu, position, flags, &where, &index);
    if (!it) return FALSE;
    // The handle is copied before the erase because the erase invalidates it, and the submenu is
    // destroyed afterward.
    HMENU sub = it->subMenu;
    where->items.erase(where->items.begin() + long(index));
    if (sub) DestroyMenu(sub);
    Changed(menu);
    return TRUE;
}

int GetMenuItemCount(HMENU menu) { return IsMenu(menu) ? int(menu->items.size()) : -1; }

// A popup item has no command, so it returns UINT(-1), as does a bad position.
UINT GetMenuItemID(HMENU menu, int pos) {
    if (!IsMenu(menu) || pos < 0 || size_t(pos) >= menu->items.size()) return UINT(-1);
    const MenuItem& it = menu->items[size_t(pos)];
    return (it.flags & MF_POPUP) ? UINT(-1) : UINT(it.id);
}

HMENU GetSubMenu(HMENU menu, int pos) {
    if (!IsMenu(menu) || pos < 0 || size_t(pos) >= menu->items.size()) return nullptr;
    return menu->items[size_t(pos)].subMenu;
}

UINT GetMenuState(HMENU menu, UINT item, UINT flags) {
    MenuItem* it = Item(menu, item, flags);
    return it ? it->flags : UINT(-1);
}

int GetMenuString(HMENU menu, UINT item, std::string* text, UINT flags) {
    MenuItem* it = Item(menu, item, flags);
    if (!it) return 0;
    if (text) *text = it->text;
    return int(it->text.size());
}

// The MF_BYPOSITION bit of enable chooses how the item is found; only the GRAYED and DISABLED bits
// are applied, and the old pair is returned.
UINT EnableMenuItem(HMENU menu, UINT item, UINT enable) {
    MenuItem* it = Item(menu, item, enable & MF_BYPOSITION);
    if (!it) return UINT(-1);
    UINT old = it->flags & (MF_GRAYED | MF_DISABLED);
    it->flags = (it->flags & ~(MF_GRAYED | MF_DISABLED)) | (enable & (MF_GRAYED | MF_DISABLED));
    Changed(menu);
    return old;
}

// Unlike the enable call it does not redraw the bar, since check marks are not drawn in it.
UINT CheckMenuItem(HMENU menu, UINT item, UINT check) {
    MenuItem* it = Item(menu, item, check & MF_BYPOSITION);
    if (!it) return UINT(-1);
    UINT old = it->flags & MF_CHECKED;
    it->flags = (it->flags & ~MF_CHECKED) | (check & MF_CHECKED);
    return old;
}

// Child windows have no menu bar, so they always answer null even if a menu pointer is set.
HMENU GetMenu(HWND wnd) {
    Window* w = W(wnd);
    return w && !(w->style & WS_CHILD) ? w->menu : nullptr;
}

// The old menu is released, not destroyed, so the caller still owns it. SWP_FRAMECHANGED makes the
// non-client area, and so the bar height, be computed again.
BOOL SetMenu(HWND wnd, HMENU menu) {
    Window* w = W(wnd);
    if (!w || (w->style & WS_CHILD)) return FALSE;
    if (menu && !IsMenu(menu)) return FALSE;
    if (w->menu && IsMenu(w->menu) && w->menu->owner == w) w->menu->owner = nullptr;
    w->menu = menu;
    if (menu) menu->owner = w;
    SetWindowPos(w, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    return TRUE;
}

BOOL DrawMenuBar(HWND wnd) {
    Window* w = W(wnd);
    if (!w) return FALSE;
    SetWindowPos(w, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    return TRUE;
}

// Works only for the menu currently attached as the window's bar; pos is a top-level index, and
// the rectangle is moved by WindowOrigin.
BOOL GetMenuItemRect(HWND wnd, HMENU menu, UINT pos, RECT* rc) {
    Window* w = W(wnd);
    if (!w || !rc || !IsMenu(menu) || w->menu != menu) return FALSE;
    auto rects = LayoutBar(w, w->rect.Width());
    if (pos >= rects.size()) return FALSE;
    RECT r = rects[pos];
    POINT o = WindowOrigin(w);
    OffsetRect(&r, o.x, o.y);
    *rc = r;
    return TRUE;
}

// Applies the same layout and offset as GetMenuItemRect, so a point inside an item's reported
// rectangle always maps back to that item.
int MenuItemFromPoint(HWND wnd, HMENU menu, POINT pt) {
    Window* w = W(wnd);
    if (!w || !IsMenu(menu) || w->menu != menu) return -1;
    auto rects = LayoutBar(w, w->rect.Width());
    POINT o = WindowOrigin(w);
    for (size_t i = 0; i < rects.size(); ++i) {
        RECT r = rects[i];
        OffsetRect(&r, o.x, o.y);
        if (PtInRect(&r, pt)) return int(i);
    }
    return -1;
}

BOOL SetMenuItemData(HMENU menu, UINT item, LONG_PTR data, UINT flags) {
    MenuItem* it = Item(menu, item, flags);
    if (!it) return FALSE;
    it->data = data;
    return TRUE;
}

LONG_PTR GetMenuItemData(HMENU menu, UINT item, UINT flags) {
    MenuItem* it = Item(menu, item, flags);
    return it ? it->data : 0;
}

// The rows the items wrap into times the row height, e.g. two rows with SM_CYMENU = 19 give 38; an
// empty bar still takes one row.
int GetMenuBarHeight(HWND wnd, int windowWidth) {
    Window* w = W(wnd);
    if (!w || !HasMenuBar(w)) return 0;
    auto rects = LayoutBar(w, windowWidth);
    int rowH = GetSystemMetrics(SM_CYMENU);
    if (rects.empty()) return rowH;
    int top = rects.front().top;
    return rects.back().bottom - top;
}

} // namespace tv::win
