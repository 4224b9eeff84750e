#pragma once
// The MDI client's messages that carry a window or a menu, as typed calls:
// the casts of their arguments live here, once.
#include "platform/window/mdi.h"
#include "platform/window/queue.h"

namespace tv::win::mdi {

inline void Activate(HWND client, HWND child) {
    SendMessage(client, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(child), 0);
}
// The active child, or null.
inline HWND GetActive(HWND client) { return reinterpret_cast<HWND>(SendMessage(client, WM_MDIGETACTIVE, 0, 0)); }
// The menu the list of children is appended to; the frame keeps its menu bar.
inline void SetWindowMenu(HWND client, HMENU windowMenu) {
    SendMessage(client, WM_MDISETMENU, 0, reinterpret_cast<LPARAM>(windowMenu));
}

} // namespace tv::win::mdi
