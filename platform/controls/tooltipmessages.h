#pragma once
// The tool tip's messages as typed calls: the casts of their arguments live
// here, once. A tool is named by its window and id in a TOOLINFO.
#include <string>

#include "platform/controls/tooltip.h"
#include "platform/window/queue.h"

namespace tv::win::tooltip {

// False when the tool is there already.
inline bool AddTool(HWND w, const TOOLINFO& ti) {
    return SendMessage(w, TTM_ADDTOOL, 0, reinterpret_cast<LPARAM>(&ti)) != 0;
}
inline void DelTool(HWND w, const TOOLINFO& ti) { SendMessage(w, TTM_DELTOOL, 0, reinterpret_cast<LPARAM>(&ti)); }
inline int GetToolCount(HWND w) { return int(SendMessage(w, TTM_GETTOOLCOUNT, 0, 0)); }
// The tool's text becomes `ti.lpszText`.
inline void UpdateTipText(HWND w, const TOOLINFO& ti) {
    SendMessage(w, TTM_UPDATETIPTEXT, 0, reinterpret_cast<LPARAM>(&ti));
}
// The tool's rectangle becomes `ti.rect`.
inline void NewToolRect(HWND w, const TOOLINFO& ti) {
    SendMessage(w, TTM_NEWTOOLRECT, 0, reinterpret_cast<LPARAM>(&ti));
}
// The text of the tool `ti` names; empty for none.
inline std::string GetText(HWND w, const TOOLINFO& ti) {
    TOOLINFO q = ti;
    SendMessage(w, TTM_GETTEXT, 0, reinterpret_cast<LPARAM>(&q));
    return q.lpszText;
}
inline void Activate(HWND w, bool active) { SendMessage(w, TTM_ACTIVATE, active ? TRUE : FALSE, 0); }
// Shows or hides the tracked tip of `ti`'s tool.
inline void TrackActivate(HWND w, bool show, const TOOLINFO& ti) {
    SendMessage(w, TTM_TRACKACTIVATE, show ? TRUE : FALSE, reinterpret_cast<LPARAM>(&ti));
}
// Screen coordinates; the tip stays on the screen.
inline void TrackPosition(HWND w, POINT p) { SendMessage(w, TTM_TRACKPOSITION, 0, MAKELPARAM(p.x, p.y)); }
inline void Pop(HWND w) { SendMessage(w, TTM_POP, 0, 0); }
inline void Update(HWND w) { SendMessage(w, TTM_UPDATE, 0, 0); }
// Returns the width before.
inline int SetMaxTipWidth(HWND w, int width) { return int(SendMessage(w, TTM_SETMAXTIPWIDTH, 0, LPARAM(width))); }
inline int GetMaxTipWidth(HWND w) { return int(SendMessage(w, TTM_GETMAXTIPWIDTH, 0, 0)); }

} // namespace tv::win::tooltip
