#pragma once
// The combo box's messages as typed calls: the casts of their arguments live
// here, once. Items go as in the list box; CB_ERR (-1) answers a bad index.
#include <string>

#include "platform/controls/combobox.h"
#include "platform/window/queue.h"

namespace tv::win::combobox {

// Either pointer may be null; CB_ERR without an edit.
inline LRESULT GetEditSel(HWND w, DWORD* start, DWORD* end = nullptr) {
    return SendMessage(w, CB_GETEDITSEL, reinterpret_cast<WPARAM>(start), reinterpret_cast<LPARAM>(end));
}
// `end` -1 selects to the end of the text.
inline void SetEditSel(HWND w, int start, int end) { SendMessage(w, CB_SETEDITSEL, 0, MAKELPARAM(start, end)); }
inline void LimitText(HWND w, int limit) { SendMessage(w, CB_LIMITTEXT, WPARAM(limit), 0); }
inline int AddString(HWND w, const char* text) {
    return int(SendMessage(w, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text)));
}
// -1 adds at the end.
inline int InsertString(HWND w, int at, const char* text) {
    return int(SendMessage(w, CB_INSERTSTRING, WPARAM(at), reinterpret_cast<LPARAM>(text)));
}
inline int DeleteString(HWND w, int index) { return int(SendMessage(w, CB_DELETESTRING, WPARAM(index), 0)); }
inline void ResetContent(HWND w) { SendMessage(w, CB_RESETCONTENT, 0, 0); }
inline int GetCount(HWND w) { return int(SendMessage(w, CB_GETCOUNT, 0, 0)); }
inline int GetCurSel(HWND w) { return int(SendMessage(w, CB_GETCURSEL, 0, 0)); }
// -1 selects nothing.
inline int SetCurSel(HWND w, int index) { return int(SendMessage(w, CB_SETCURSEL, WPARAM(index), 0)); }
// The item's length in bytes, or CB_ERR (and `text` as it was).
inline int GetLBText(HWND w, int index, std::string& text) {
    return int(SendMessage(w, CB_GETLBTEXT, WPARAM(index), reinterpret_cast<LPARAM>(&text)));
}
inline int GetLBTextLen(HWND w, int index) { return int(SendMessage(w, CB_GETLBTEXTLEN, WPARAM(index), 0)); }
inline LRESULT GetItemData(HWND w, int index) { return SendMessage(w, CB_GETITEMDATA, WPARAM(index), 0); }
inline int SetItemData(HWND w, int index, LPARAM data) {
    return int(SendMessage(w, CB_SETITEMDATA, WPARAM(index), data));
}
// The first item after `after` (-1: from the start) that begins with `text`,
// ignoring case; or CB_ERR.
inline int FindString(HWND w, int after, const char* text) {
    return int(SendMessage(w, CB_FINDSTRING, WPARAM(after), reinterpret_cast<LPARAM>(text)));
}
inline int FindStringExact(HWND w, int after, const char* text) {
    return int(SendMessage(w, CB_FINDSTRINGEXACT, WPARAM(after), reinterpret_cast<LPARAM>(text)));
}
// Selects what FindString finds.
inline int SelectString(HWND w, int after, const char* text) {
    return int(SendMessage(w, CB_SELECTSTRING, WPARAM(after), reinterpret_cast<LPARAM>(text)));
}
inline void ShowDropDown(HWND w, bool show) { SendMessage(w, CB_SHOWDROPDOWN, show ? TRUE : FALSE, 0); }
inline bool GetDroppedState(HWND w) { return SendMessage(w, CB_GETDROPPEDSTATE, 0, 0) != 0; }
// Where the list drops, on the screen; its top is the combo box's.
inline void GetDroppedControlRect(HWND w, RECT& r) {
    SendMessage(w, CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&r));
}
// Index -1: the selection field's height; otherwise the list's items'.
inline int SetItemHeight(HWND w, int index, int height) {
    return int(SendMessage(w, CB_SETITEMHEIGHT, WPARAM(index), MAKELPARAM(height, 0)));
}
inline int GetItemHeight(HWND w, int index) { return int(SendMessage(w, CB_GETITEMHEIGHT, WPARAM(index), 0)); }
inline int GetTopIndex(HWND w) { return int(SendMessage(w, CB_GETTOPINDEX, 0, 0)); }
inline int SetTopIndex(HWND w, int index) { return int(SendMessage(w, CB_SETTOPINDEX, WPARAM(index), 0)); }
inline int GetDroppedWidth(HWND w) { return int(SendMessage(w, CB_GETDROPPEDWIDTH, 0, 0)); }
inline int SetDroppedWidth(HWND w, int width) { return int(SendMessage(w, CB_SETDROPPEDWIDTH, WPARAM(width), 0)); }
inline bool SetMinVisible(HWND w, int count) { return SendMessage(w, CB_SETMINVISIBLE, WPARAM(count), 0) != 0; }
inline int GetMinVisible(HWND w) { return int(SendMessage(w, CB_GETMINVISIBLE, 0, 0)); }
inline bool GetComboBoxInfo(HWND w, COMBOBOXINFO& ci) {
    return SendMessage(w, CB_GETCOMBOBOXINFO, 0, reinterpret_cast<LPARAM>(&ci)) != 0;
}

} // namespace tv::win::combobox
