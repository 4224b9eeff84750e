#pragma once
// The tree view's messages as typed calls: the casts of their arguments live
// here, once.
#include "platform/controls/treeview.h"
#include "platform/window/queue.h"

namespace tv::win::treeview {

// The new node, or null when the tree refused it.
inline HTREEITEM InsertItem(HWND w, const TVINSERTSTRUCT& is) {
    return reinterpret_cast<HTREEITEM>(SendMessage(w, TVM_INSERTITEM, 0, reinterpret_cast<LPARAM>(&is)));
}
// TVI_ROOT deletes every node.
inline bool DeleteItem(HWND w, HTREEITEM item) {
    return SendMessage(w, TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(item)) != 0;
}
inline bool Expand(HWND w, HTREEITEM item, UINT action) {
    return SendMessage(w, TVM_EXPAND, action, reinterpret_cast<LPARAM>(item)) != 0;
}
// The node's row, or its label only; false for a node not shown.
inline bool GetItemRect(HWND w, HTREEITEM item, RECT& rc, bool labelOnly) {
    TVITEMRECT r;
    r.hItem = item;
    if (!SendMessage(w, TVM_GETITEMRECT, labelOnly, reinterpret_cast<LPARAM>(&r))) return false;
    rc = r.rc;
    return true;
}
inline int GetCount(HWND w) { return int(SendMessage(w, TVM_GETCOUNT, 0, 0)); }
inline int GetIndent(HWND w) { return int(SendMessage(w, TVM_GETINDENT, 0, 0)); }
inline void SetIndent(HWND w, int indent) { SendMessage(w, TVM_SETINDENT, WPARAM(indent), 0); }
// `code` is a TVGN_ value; `from` is ignored by the codes that need no node.
inline HTREEITEM GetNextItem(HWND w, HTREEITEM from, UINT code) {
    return reinterpret_cast<HTREEITEM>(SendMessage(w, TVM_GETNEXTITEM, code, reinterpret_cast<LPARAM>(from)));
}
inline bool SelectItem(HWND w, HTREEITEM item, UINT code = TVGN_CARET) {
    return SendMessage(w, TVM_SELECTITEM, code, reinterpret_cast<LPARAM>(item)) != 0;
}
inline bool GetItem(HWND w, TVITEM& it) { return SendMessage(w, TVM_GETITEM, 0, reinterpret_cast<LPARAM>(&it)) != 0; }
inline bool SetItem(HWND w, const TVITEM& it) {
    return SendMessage(w, TVM_SETITEM, 0, reinterpret_cast<LPARAM>(&it)) != 0;
}
inline int GetVisibleCount(HWND w) { return int(SendMessage(w, TVM_GETVISIBLECOUNT, 0, 0)); }
inline HTREEITEM HitTest(HWND w, TVHITTESTINFO& h) {
    return reinterpret_cast<HTREEITEM>(SendMessage(w, TVM_HITTEST, 0, reinterpret_cast<LPARAM>(&h)));
}
inline bool EnsureVisible(HWND w, HTREEITEM item) {
    return SendMessage(w, TVM_ENSUREVISIBLE, 0, reinterpret_cast<LPARAM>(item)) != 0;
}
// 0 or less: the height the font gives. Returns the height before.
inline int SetItemHeight(HWND w, int height) { return int(SendMessage(w, TVM_SETITEMHEIGHT, WPARAM(height), 0)); }
inline int GetItemHeight(HWND w) { return int(SendMessage(w, TVM_GETITEMHEIGHT, 0, 0)); }
// The color setters return the color before.
inline COLORREF SetBkColor(HWND w, COLORREF c) { return COLORREF(SendMessage(w, TVM_SETBKCOLOR, 0, LPARAM(c))); }
inline COLORREF SetTextColor(HWND w, COLORREF c) { return COLORREF(SendMessage(w, TVM_SETTEXTCOLOR, 0, LPARAM(c))); }
inline COLORREF SetLineColor(HWND w, COLORREF c) { return COLORREF(SendMessage(w, TVM_SETLINECOLOR, 0, LPARAM(c))); }
inline COLORREF GetBkColor(HWND w) { return COLORREF(SendMessage(w, TVM_GETBKCOLOR, 0, 0)); }
inline COLORREF GetTextColor(HWND w) { return COLORREF(SendMessage(w, TVM_GETTEXTCOLOR, 0, 0)); }
inline COLORREF GetLineColor(HWND w) { return COLORREF(SendMessage(w, TVM_GETLINECOLOR, 0, 0)); }

} // namespace tv::win::treeview
