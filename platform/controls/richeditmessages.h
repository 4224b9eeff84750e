#pragma once
// The rich edit's own messages as typed calls: the casts of their arguments
// live here, once. The edit's messages it answers too are in editmessages.h.
#include <string>

#include "platform/controls/richedit.h"
#include "platform/window/queue.h"

namespace tv::win::richedit {

inline CHARRANGE ExGetSel(HWND w) {
    CHARRANGE cr;
    SendMessage(w, EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&cr));
    return cr;
}
// Returns the selection's end.
inline LONG ExSetSel(HWND w, const CHARRANGE& cr) {
    return LONG(SendMessage(w, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&cr)));
}
// 0 or less: the limit a new window has.
inline void ExLimitText(HWND w, int limit) { SendMessage(w, EM_EXLIMITTEXT, 0, LPARAM(limit)); }
inline int ExLineFromChar(HWND w, int pos) { return int(SendMessage(w, EM_EXLINEFROMCHAR, 0, LPARAM(pos))); }
// `flags` are FR_ values; the position found, or -1.
inline int FindText(HWND w, WPARAM flags, const FINDTEXT& ft) {
    return int(SendMessage(w, EM_FINDTEXT, flags, reinterpret_cast<LPARAM>(&ft)));
}
// Also sets `ft.chrgText` to the range found.
inline int FindTextEx(HWND w, WPARAM flags, FINDTEXTEX& ft) {
    return int(SendMessage(w, EM_FINDTEXTEX, flags, reinterpret_cast<LPARAM>(&ft)));
}
// Lays out (and draws when `draw`) what of `fr.chrg` fits; returns the first
// character that did not fit.
inline LONG FormatRange(HWND w, bool draw, FORMATRANGE& fr) {
    return LONG(SendMessage(w, EM_FORMATRANGE, draw ? 1 : 0, reinterpret_cast<LPARAM>(&fr)));
}
// Lets go of what the format-range requests kept.
inline void FormatRangeDone(HWND w) { SendMessage(w, EM_FORMATRANGE, 0, 0); }
// `which` is SCF_DEFAULT or SCF_SELECTION; returns the mask of the parts
// that hold over all of it.
inline DWORD GetCharFormat(HWND w, WPARAM which, CHARFORMAT& cf) {
    return DWORD(SendMessage(w, EM_GETCHARFORMAT, which, reinterpret_cast<LPARAM>(&cf)));
}
// `which` is an SCF_ value.
inline bool SetCharFormat(HWND w, WPARAM which, const CHARFORMAT& cf) {
    return SendMessage(w, EM_SETCHARFORMAT, which, reinterpret_cast<LPARAM>(&cf)) != 0;
}
inline DWORD GetParaFormat(HWND w, PARAFORMAT& pf) {
    return DWORD(SendMessage(w, EM_GETPARAFORMAT, 0, reinterpret_cast<LPARAM>(&pf)));
}
inline bool SetParaFormat(HWND w, const PARAFORMAT& pf) {
    return SendMessage(w, EM_SETPARAFORMAT, 0, reinterpret_cast<LPARAM>(&pf)) != 0;
}
inline DWORD GetEventMask(HWND w) { return DWORD(SendMessage(w, EM_GETEVENTMASK, 0, 0)); }
// Returns the mask before.
inline DWORD SetEventMask(HWND w, DWORD mask) { return DWORD(SendMessage(w, EM_SETEVENTMASK, 0, LPARAM(mask))); }
// The window's own background from the system colors, or `c`; returns the
// color before.
inline COLORREF SetBkgndColor(HWND w, bool system, COLORREF c) {
    return COLORREF(SendMessage(w, EM_SETBKGNDCOLOR, system ? 1 : 0, LPARAM(c)));
}
inline std::string GetSelText(HWND w) {
    std::string t;
    SendMessage(w, EM_GETSELTEXT, 0, reinterpret_cast<LPARAM>(&t));
    return t;
}
inline std::string GetTextRange(HWND w, CHARRANGE range) {
    std::string t;
    TEXTRANGE tr;
    tr.chrg = range;
    tr.lpstrText = &t;
    SendMessage(w, EM_GETTEXTRANGE, 0, reinterpret_cast<LPARAM>(&tr));
    return t;
}
inline int GetTextLengthEx(HWND w, const GETTEXTLENGTHEX& how) {
    return int(SendMessage(w, EM_GETTEXTLENGTHEX, reinterpret_cast<WPARAM>(&how), 0));
}
// `format` is SF_TEXT or SF_RTF, with SFF_SELECTION to replace or give the
// selection only; the stream's callback moves the bytes.
inline LRESULT StreamIn(HWND w, WPARAM format, EDITSTREAM& es) {
    return SendMessage(w, EM_STREAMIN, format, reinterpret_cast<LPARAM>(&es));
}
inline LRESULT StreamOut(HWND w, WPARAM format, EDITSTREAM& es) {
    return SendMessage(w, EM_STREAMOUT, format, reinterpret_cast<LPARAM>(&es));
}

} // namespace tv::win::richedit
