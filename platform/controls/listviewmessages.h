#pragma once
// The list view's messages as typed calls: the casts of their arguments live
// here, once.
#include <vector>

#include "platform/controls/listview.h"
#include "platform/window/queue.h"

namespace tv::win::listview {

// The color setters return whether they took the color.
inline COLORREF GetBkColor(HWND w) { return COLORREF(SendMessage(w, LVM_GETBKCOLOR, 0, 0)); }
inline bool SetBkColor(HWND w, COLORREF c) { return SendMessage(w, LVM_SETBKCOLOR, 0, LPARAM(c)) != 0; }
inline COLORREF GetTextColor(HWND w) { return COLORREF(SendMessage(w, LVM_GETTEXTCOLOR, 0, 0)); }
inline bool SetTextColor(HWND w, COLORREF c) { return SendMessage(w, LVM_SETTEXTCOLOR, 0, LPARAM(c)) != 0; }
inline COLORREF GetTextBkColor(HWND w) { return COLORREF(SendMessage(w, LVM_GETTEXTBKCOLOR, 0, 0)); }
inline bool SetTextBkColor(HWND w, COLORREF c) { return SendMessage(w, LVM_SETTEXTBKCOLOR, 0, LPARAM(c)) != 0; }

// `which` is LVSIL_NORMAL or LVSIL_SMALL.
inline HIMAGELIST GetImageList(HWND w, int which) {
    return reinterpret_cast<HIMAGELIST>(SendMessage(w, LVM_GETIMAGELIST, WPARAM(which), 0));
}
// Returns the list before.
inline HIMAGELIST SetImageList(HWND w, int which, HIMAGELIST list) {
    return reinterpret_cast<HIMAGELIST>(
        SendMessage(w, LVM_SETIMAGELIST, WPARAM(which), reinterpret_cast<LPARAM>(list)));
}

inline int GetItemCount(HWND w) { return int(SendMessage(w, LVM_GETITEMCOUNT, 0, 0)); }
// Fills the parts `item.mask` names of item `item.iItem`.
inline bool GetItem(HWND w, LVITEM& item) {
    return SendMessage(w, LVM_GETITEM, 0, reinterpret_cast<LPARAM>(&item)) != 0;
}
inline bool SetItem(HWND w, const LVITEM& item) {
    return SendMessage(w, LVM_SETITEM, 0, reinterpret_cast<LPARAM>(&item)) != 0;
}
// The new item's index, or -1.
inline int InsertItem(HWND w, const LVITEM& item) {
    return int(SendMessage(w, LVM_INSERTITEM, 0, reinterpret_cast<LPARAM>(&item)));
}
inline bool DeleteItem(HWND w, int index) { return SendMessage(w, LVM_DELETEITEM, WPARAM(index), 0) != 0; }
inline bool DeleteAllItems(HWND w) { return SendMessage(w, LVM_DELETEALLITEMS, 0, 0) != 0; }
// The next item after `from` (-1: from the start) with the LVNI_ flags, or -1.
inline int GetNextItem(HWND w, int from, UINT flags) {
    return int(SendMessage(w, LVM_GETNEXTITEM, WPARAM(from), LPARAM(flags)));
}
// `part` is an LVIR_ value.
inline bool GetItemRect(HWND w, int index, RECT& r, int part) {
    r.left = part;
    return SendMessage(w, LVM_GETITEMRECT, WPARAM(index), reinterpret_cast<LPARAM>(&r)) != 0;
}
inline bool GetSubItemRect(HWND w, int index, int subItem, RECT& r, int part) {
    r.left = part;
    r.top = subItem;
    return SendMessage(w, LVM_GETSUBITEMRECT, WPARAM(index), reinterpret_cast<LPARAM>(&r)) != 0;
}
// The item under `h.pt`, or -1; fills `h`.
inline int HitTest(HWND w, LVHITTESTINFO& h) {
    return int(SendMessage(w, LVM_HITTEST, 0, reinterpret_cast<LPARAM>(&h)));
}
inline int SubItemHitTest(HWND w, LVHITTESTINFO& h) {
    return int(SendMessage(w, LVM_SUBITEMHITTEST, 0, reinterpret_cast<LPARAM>(&h)));
}
inline bool EnsureVisible(HWND w, int index, bool partialOk) {
    return SendMessage(w, LVM_ENSUREVISIBLE, WPARAM(index), partialOk ? 1 : 0) != 0;
}
inline bool Scroll(HWND w, int dx, int dy) { return SendMessage(w, LVM_SCROLL, WPARAM(dx), LPARAM(dy)) != 0; }

inline bool GetColumn(HWND w, int index, LVCOLUMN& col) {
    return SendMessage(w, LVM_GETCOLUMN, WPARAM(index), reinterpret_cast<LPARAM>(&col)) != 0;
}
inline bool SetColumn(HWND w, int index, const LVCOLUMN& col) {
    return SendMessage(w, LVM_SETCOLUMN, WPARAM(index), reinterpret_cast<LPARAM>(&col)) != 0;
}
// The new column's index, or -1.
inline int InsertColumn(HWND w, int at, const LVCOLUMN& col) {
    return int(SendMessage(w, LVM_INSERTCOLUMN, WPARAM(at), reinterpret_cast<LPARAM>(&col)));
}
inline bool DeleteColumn(HWND w, int index) { return SendMessage(w, LVM_DELETECOLUMN, WPARAM(index), 0) != 0; }
inline int GetColumnWidth(HWND w, int index) { return int(SendMessage(w, LVM_GETCOLUMNWIDTH, WPARAM(index), 0)); }
// `width` may be LVSCW_AUTOSIZE or LVSCW_AUTOSIZE_USEHEADER.
inline bool SetColumnWidth(HWND w, int index, int width) {
    return SendMessage(w, LVM_SETCOLUMNWIDTH, WPARAM(index), MAKELPARAM(width, 0)) != 0;
}
inline HWND GetHeader(HWND w) { return reinterpret_cast<HWND>(SendMessage(w, LVM_GETHEADER, 0, 0)); }
inline int GetTopIndex(HWND w) { return int(SendMessage(w, LVM_GETTOPINDEX, 0, 0)); }
inline int GetCountPerPage(HWND w) { return int(SendMessage(w, LVM_GETCOUNTPERPAGE, 0, 0)); }

// Index -1 sets the state of every item.
inline bool SetItemState(HWND w, int index, UINT state, UINT mask) {
    LVITEM it;
    it.state = state;
    it.stateMask = mask;
    return SendMessage(w, LVM_SETITEMSTATE, WPARAM(index), reinterpret_cast<LPARAM>(&it)) != 0;
}
inline UINT GetItemState(HWND w, int index, UINT mask) {
    return UINT(SendMessage(w, LVM_GETITEMSTATE, WPARAM(index), LPARAM(mask)));
}
inline std::string GetItemText(HWND w, int index, int subItem) {
    LVITEM it;
    it.iSubItem = subItem;
    SendMessage(w, LVM_GETITEMTEXT, WPARAM(index), reinterpret_cast<LPARAM>(&it));
    return it.pszText;
}
inline bool SetItemText(HWND w, int index, int subItem, const std::string& text) {
    LVITEM it;
    it.iSubItem = subItem;
    it.pszText = text;
    return SendMessage(w, LVM_SETITEMTEXT, WPARAM(index), reinterpret_cast<LPARAM>(&it)) != 0;
}
inline int GetSelectedCount(HWND w) { return int(SendMessage(w, LVM_GETSELECTEDCOUNT, 0, 0)); }

// Sets the LVS_EX_ styles in `mask` (0: all) to those of `styles`; returns
// the styles before.
inline DWORD SetExtendedStyle(HWND w, DWORD mask, DWORD styles) {
    return DWORD(SendMessage(w, LVM_SETEXTENDEDLISTVIEWSTYLE, WPARAM(mask), LPARAM(styles)));
}
inline DWORD GetExtendedStyle(HWND w) { return DWORD(SendMessage(w, LVM_GETEXTENDEDLISTVIEWSTYLE, 0, 0)); }
// `count` column indexes in display order, each column's once.
inline bool SetColumnOrderArray(HWND w, int count, const int* order) {
    return SendMessage(w, LVM_SETCOLUMNORDERARRAY, WPARAM(count), reinterpret_cast<LPARAM>(order)) != 0;
}
// `order` holds room for every column.
inline bool GetColumnOrderArray(HWND w, std::vector<int>& order) {
    return SendMessage(w, LVM_GETCOLUMNORDERARRAY, WPARAM(order.size()), reinterpret_cast<LPARAM>(order.data())) != 0;
}
inline int GetSelectionMark(HWND w) { return int(SendMessage(w, LVM_GETSELECTIONMARK, 0, 0)); }
// Returns the mark before.
inline int SetSelectionMark(HWND w, int index) { return int(SendMessage(w, LVM_SETSELECTIONMARK, 0, LPARAM(index))); }

} // namespace tv::win::listview
