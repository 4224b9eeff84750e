#pragma once
// The list box's messages as typed calls: the casts of their arguments live
// here, once. Indexes are the items'; LB_ERR (-1) answers a bad one.
#include <string>

#include "platform/controls/listbox.h"
#include "platform/window/queue.h"

namespace tv::win::listbox {

// The new item's index (sorted lists place it), or LB_ERR.
inline int AddString(HWND w, const char* text) {
    return int(SendMessage(w, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text)));
}
// -1 adds at the end.
inline int InsertString(HWND w, int at, const char* text) {
    return int(SendMessage(w, LB_INSERTSTRING, WPARAM(at), reinterpret_cast<LPARAM>(text)));
}
inline int DeleteString(HWND w, int index) { return int(SendMessage(w, LB_DELETESTRING, WPARAM(index), 0)); }
inline void ResetContent(HWND w) { SendMessage(w, LB_RESETCONTENT, 0, 0); }
// The item count of an LBS_NODATA list.
inline int SetCount(HWND w, int count) { return int(SendMessage(w, LB_SETCOUNT, WPARAM(count), 0)); }
inline int GetCount(HWND w) { return int(SendMessage(w, LB_GETCOUNT, 0, 0)); }
// The item's length in bytes, or LB_ERR (and `text` as it was).
inline int GetText(HWND w, int index, std::string& text) {
    return int(SendMessage(w, LB_GETTEXT, WPARAM(index), reinterpret_cast<LPARAM>(&text)));
}
inline int GetTextLen(HWND w, int index) { return int(SendMessage(w, LB_GETTEXTLEN, WPARAM(index), 0)); }
inline LRESULT GetItemData(HWND w, int index) { return SendMessage(w, LB_GETITEMDATA, WPARAM(index), 0); }
inline int SetItemData(HWND w, int index, LPARAM data) {
    return int(SendMessage(w, LB_SETITEMDATA, WPARAM(index), data));
}
inline int GetCurSel(HWND w) { return int(SendMessage(w, LB_GETCURSEL, 0, 0)); }
// -1 selects nothing.
inline int SetCurSel(HWND w, int index) { return int(SendMessage(w, LB_SETCURSEL, WPARAM(index), 0)); }
inline int GetCaretIndex(HWND w) { return int(SendMessage(w, LB_GETCARETINDEX, 0, 0)); }
inline void SetCaretIndex(HWND w, int index) { SendMessage(w, LB_SETCARETINDEX, WPARAM(index), 0); }
inline int GetAnchorIndex(HWND w) { return int(SendMessage(w, LB_GETANCHORINDEX, 0, 0)); }
inline void SetAnchorIndex(HWND w, int index) { SendMessage(w, LB_SETANCHORINDEX, WPARAM(index), 0); }
// Multiple selection: the item's mark (-1: every item's).
inline int SetSel(HWND w, bool selected, int index) {
    return int(SendMessage(w, LB_SETSEL, selected ? TRUE : FALSE, LPARAM(index)));
}
inline int SelItemRange(HWND w, bool selected, int first, int last) {
    return int(SendMessage(w, LB_SELITEMRANGE, selected ? TRUE : FALSE, MAKELPARAM(first, last)));
}
// 1 when the item is selected, 0 when not, LB_ERR.
inline int GetSel(HWND w, int index) { return int(SendMessage(w, LB_GETSEL, WPARAM(index), 0)); }
inline int GetSelCount(HWND w) { return int(SendMessage(w, LB_GETSELCOUNT, 0, 0)); }
// Fills up to `room` indexes of the selected items; returns how many.
inline int GetSelItems(HWND w, int room, int* out) {
    return int(SendMessage(w, LB_GETSELITEMS, WPARAM(room), reinterpret_cast<LPARAM>(out)));
}
// The first item after `after` (-1: from the start) that begins with `text`,
// ignoring case; or LB_ERR.
inline int FindString(HWND w, int after, const char* text) {
    return int(SendMessage(w, LB_FINDSTRING, WPARAM(after), reinterpret_cast<LPARAM>(text)));
}
inline int FindStringExact(HWND w, int after, const char* text) {
    return int(SendMessage(w, LB_FINDSTRINGEXACT, WPARAM(after), reinterpret_cast<LPARAM>(text)));
}
// Selects what FindString finds.
inline int SelectString(HWND w, int after, const char* text) {
    return int(SendMessage(w, LB_SELECTSTRING, WPARAM(after), reinterpret_cast<LPARAM>(text)));
}
inline int GetTopIndex(HWND w) { return int(SendMessage(w, LB_GETTOPINDEX, 0, 0)); }
inline int SetTopIndex(HWND w, int index) { return int(SendMessage(w, LB_SETTOPINDEX, WPARAM(index), 0)); }
inline int GetItemRect(HWND w, int index, RECT& r) {
    return int(SendMessage(w, LB_GETITEMRECT, WPARAM(index), reinterpret_cast<LPARAM>(&r)));
}
// Index 0 for a list whose items have one height.
inline int SetItemHeight(HWND w, int index, int height) {
    return int(SendMessage(w, LB_SETITEMHEIGHT, WPARAM(index), MAKELPARAM(height, 0)));
}
inline int GetItemHeight(HWND w, int index) { return int(SendMessage(w, LB_GETITEMHEIGHT, WPARAM(index), 0)); }
// The nearest item in the low word, 1 in the high word when the point is
// outside the client area.
inline LRESULT ItemFromPoint(HWND w, POINT p) { return SendMessage(w, LB_ITEMFROMPOINT, 0, MAKELPARAM(p.x, p.y)); }

} // namespace tv::win::listbox
