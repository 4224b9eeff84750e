#pragma once
// The edit's messages as typed calls: the casts of their arguments live
// here, once. The rich edit answers the same, so these serve it too.
// Positions count characters; texts are UTF-8.
#include <string>

#include "platform/controls/edit.h"
#include "platform/window/queue.h"

namespace tv::win::edit {

// Either pointer may be null.
inline void GetSel(HWND w, DWORD* start, DWORD* end = nullptr) {
    SendMessage(w, EM_GETSEL, reinterpret_cast<WPARAM>(start), reinterpret_cast<LPARAM>(end));
}
// `end` -1 selects to the end of the text; a `start` past `end` puts the caret
// at `start`.
inline void SetSel(HWND w, int start, int end) { SendMessage(w, EM_SETSEL, WPARAM(start), LPARAM(end)); }
inline void GetRect(HWND w, RECT& r) { SendMessage(w, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&r)); }
// The formatting rectangle, null for the client area's; SetRectNP does not
// repaint.
inline void SetRect(HWND w, const RECT* r) { SendMessage(w, EM_SETRECT, 0, reinterpret_cast<LPARAM>(r)); }
inline void SetRectNP(HWND w, const RECT* r) { SendMessage(w, EM_SETRECTNP, 0, reinterpret_cast<LPARAM>(r)); }
inline void ScrollCaret(HWND w) { SendMessage(w, EM_SCROLLCARET, 0, 0); }
inline bool LineScroll(HWND w, int columns, int lines) {
    return SendMessage(w, EM_LINESCROLL, WPARAM(columns), LPARAM(lines)) != 0;
}
inline bool GetModify(HWND w) { return SendMessage(w, EM_GETMODIFY, 0, 0) != 0; }
inline void SetModify(HWND w, bool modified) { SendMessage(w, EM_SETMODIFY, modified ? TRUE : FALSE, 0); }
inline int GetLineCount(HWND w) { return int(SendMessage(w, EM_GETLINECOUNT, 0, 0)); }
// The first character of `line` (-1: the caret's), or -1.
inline int LineIndex(HWND w, int line) { return int(SendMessage(w, EM_LINEINDEX, WPARAM(line), 0)); }
// The length of the line holding character `pos`.
inline int LineLength(HWND w, int pos) { return int(SendMessage(w, EM_LINELENGTH, WPARAM(pos), 0)); }
inline int LineFromChar(HWND w, int pos) { return int(SendMessage(w, EM_LINEFROMCHAR, WPARAM(pos), 0)); }
// Replaces the selection; `canUndo` keeps the replaced text for undo.
inline void ReplaceSel(HWND w, const char* text, bool canUndo = false) {
    SendMessage(w, EM_REPLACESEL, canUndo ? TRUE : FALSE, reinterpret_cast<LPARAM>(text));
}
inline std::string GetLine(HWND w, int line) {
    std::string t;
    SendMessage(w, EM_GETLINE, WPARAM(line), reinterpret_cast<LPARAM>(&t));
    return t;
}
// 0 or less: the largest limit.
inline void LimitText(HWND w, int limit) { SendMessage(w, EM_LIMITTEXT, WPARAM(limit), 0); }
inline int GetLimitText(HWND w) { return int(SendMessage(w, EM_GETLIMITTEXT, 0, 0)); }
inline bool CanUndo(HWND w) { return SendMessage(w, EM_CANUNDO, 0, 0) != 0; }
inline bool Undo(HWND w) { return SendMessage(w, EM_UNDO, 0, 0) != 0; }
inline void EmptyUndoBuffer(HWND w) { SendMessage(w, EM_EMPTYUNDOBUFFER, 0, 0); }
inline int GetFirstVisibleLine(HWND w) { return int(SendMessage(w, EM_GETFIRSTVISIBLELINE, 0, 0)); }
inline void SetReadOnly(HWND w, bool readOnly) { SendMessage(w, EM_SETREADONLY, readOnly ? TRUE : FALSE, 0); }
// 0 shows the text again.
inline void SetPasswordChar(HWND w, char32_t c) { SendMessage(w, EM_SETPASSWORDCHAR, WPARAM(c), 0); }
inline char32_t GetPasswordChar(HWND w) { return char32_t(SendMessage(w, EM_GETPASSWORDCHAR, 0, 0)); }
// `which` is EC_LEFTMARGIN, EC_RIGHTMARGIN or both; EC_USEFONTINFO as a
// width takes the font's.
inline void SetMargins(HWND w, WPARAM which, int left, int right) {
    SendMessage(w, EM_SETMARGINS, which, MAKELPARAM(left, right));
}
inline int GetLeftMargin(HWND w) { return LOWORD(SendMessage(w, EM_GETMARGINS, 0, 0)); }
inline int GetRightMargin(HWND w) { return HIWORD(SendMessage(w, EM_GETMARGINS, 0, 0)); }

} // namespace tv::win::edit
