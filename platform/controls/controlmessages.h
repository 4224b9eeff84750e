#pragma once
// The messages every standard control class answers, and those a control
// sends its parent, as typed calls: the casts of their arguments live here,
// once.
#include "platform/window/menu.h"
#include "platform/window/queue.h"
#include "platform/window/window.h"

namespace tv::win::control {

inline void SetFont(HWND w, HFONT font, bool redraw) {
    SendMessage(w, WM_SETFONT, reinterpret_cast<WPARAM>(font), redraw ? TRUE : FALSE);
}
inline HFONT GetFont(HWND w) { return reinterpret_cast<HFONT>(SendMessage(w, WM_GETFONT, 0, 0)); }
// `text` is UTF-8.
inline bool SetText(HWND w, const char* text) {
    return SendMessage(w, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text)) != 0;
}
// WM_CONTEXTMENU for the window `from` (itself or a child of `to`) at the
// screen point `at`.
inline void ContextMenu(HWND to, HWND from, POINT at) {
    SendMessage(to, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(from), MAKELPARAM(at.x, at.y));
}

// WM_COMMAND from `from` to `to`: its identifier and the notification code.
inline LRESULT Command(HWND to, HWND from, WORD code) {
    return SendMessage(to, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(from), code), reinterpret_cast<LPARAM>(from));
}
// WM_NOTIFY from the control whose id is `id`: `record` starts with an NMHDR.
template <class Record>
LRESULT Notify(HWND to, UINT_PTR id, Record& record) {
    return SendMessage(to, WM_NOTIFY, WPARAM(id), reinterpret_cast<LPARAM>(&record));
}
// WM_HSCROLL or WM_VSCROLL from the scroll bar control `from`: the SB_ code
// in the low word of `code`, the thumb's position in the high one.
inline void ScrollRequest(HWND to, UINT msg, WPARAM code, HWND from) {
    SendMessage(to, msg, code, reinterpret_cast<LPARAM>(from));
}
// A WM_CTLCOLOR* message: the brush `to` paints `from`'s background with
// (null: the control's own), the colors it set in `dc`.
inline HBRUSH CtlColor(HWND to, UINT msg, HDC dc, HWND from) {
    return reinterpret_cast<HBRUSH>(SendMessage(to, msg, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(from)));
}
inline LRESULT MeasureItem(HWND to, MEASUREITEMSTRUCT& mi) {
    return SendMessage(to, WM_MEASUREITEM, WPARAM(mi.CtlID), reinterpret_cast<LPARAM>(&mi));
}
inline LRESULT DrawItem(HWND to, DRAWITEMSTRUCT& di) {
    return SendMessage(to, WM_DRAWITEM, WPARAM(di.CtlID), reinterpret_cast<LPARAM>(&di));
}
// WM_ERASEBKGND, WM_PRINT and WM_PRINTCLIENT into `dc` rather than the
// window's own device context; `flags` are PRF_ values.
inline LRESULT EraseBackground(HWND w, HDC dc) {
    return SendMessage(w, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
}
inline void Print(HWND w, HDC dc, LPARAM flags) { SendMessage(w, WM_PRINT, reinterpret_cast<WPARAM>(dc), flags); }
inline void PrintClient(HWND w, HDC dc, LPARAM flags) {
    SendMessage(w, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), flags);
}
// WM_PAINT and WM_ERASEBKGND into `dc`, as the records a control's handlers
// are called with directly.
inline Message PaintMessage(HDC dc) { return Message{WM_PAINT, reinterpret_cast<WPARAM>(dc), 0, 0}; }
inline Message EraseBackgroundMessage(HDC dc) { return Message{WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0, 0}; }
// The records WM_DRAWITEM and WM_MEASUREITEM carry in their lParam.
inline DRAWITEMSTRUCT* DrawItemRecord(LPARAM lp) { return reinterpret_cast<DRAWITEMSTRUCT*>(lp); }
inline MEASUREITEMSTRUCT* MeasureItemRecord(LPARAM lp) { return reinterpret_cast<MEASUREITEMSTRUCT*>(lp); }

// An item's data (a list or tree view item's lParam, a list or combo box
// item's data) carrying the caller's object, and the object back.
template <class T>
LPARAM ItemData(T* object) {
    return reinterpret_cast<LPARAM>(object);
}
template <class T>
T* ItemObject(LPARAM data) {
    return reinterpret_cast<T*>(data);
}

} // namespace tv::win::control
