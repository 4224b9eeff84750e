#pragma once
// The framework's messages that carry a pointer, as typed calls on the
// control they go to and as readers of what a handler is given: the casts of
// their arguments live here, once.
#include <string>

#include "framework/ui/controls.h"
#include "framework/ui/hintwindow.h"
#include "framework/ui/uimessages.h"

namespace tv {

// CM_MOUSEENTER and CM_MOUSELEAVE: the mouse came onto or left `which`.
inline void MouseEntered(TControl* to, TControl* which) {
    to->Perform(CM_MOUSEENTER, 0, reinterpret_cast<win::LPARAM>(which));
}
inline void MouseLeft(TControl* to, TControl* which) {
    to->Perform(CM_MOUSELEAVE, 0, reinterpret_cast<win::LPARAM>(which));
}
// CM_CHANGED: `which` changed its value.
inline void ChangedNotice(TControl* to, TControl* which) {
    to->Perform(CM_CHANGED, 0, reinterpret_cast<win::LPARAM>(which));
}
// CM_CHILDKEY: `key` pressed in `from`, offered to it and its parents
// first; non-zero when one took it.
inline win::LRESULT ChildKey(TControl* to, win::WPARAM key, TControl* from) {
    return to->Perform(CM_CHILDKEY, key, reinterpret_cast<win::LPARAM>(from));
}
// CM_CONTROLLISTCHANGE: `c` went into `to`'s controls, or out of them.
inline void ControlListChange(TControl* to, TControl* c, bool inserted) {
    to->Perform(CM_CONTROLLISTCHANGE, reinterpret_cast<win::WPARAM>(c), inserted ? win::TRUE : win::FALSE);
}
// CM_CANCELMODE: a mode of `to` (a press, a drop-down) ends; `sender` is
// the control that asked.
inline void CancelMode(TControl* to, TControl* sender) {
    to->Perform(CM_CANCELMODE, 0, reinterpret_cast<win::LPARAM>(sender));
}
// CM_HINTSHOW: the control may change the hint `info` describes; non-zero
// stops it.
inline win::LRESULT HintShow(TControl* to, THintInfo& info) {
    return to->Perform(CM_HINTSHOW, 0, reinterpret_cast<win::LPARAM>(&info));
}
// CM_HINTSHOWPAUSE: the control may change the pause before its hint.
inline void HintShowPause(TControl* to, bool showing, int& pause) {
    to->Perform(CM_HINTSHOWPAUSE, showing ? 1 : 0, reinterpret_cast<win::LPARAM>(&pause));
}
// CM_BUTTONPRESSED: `button`, of the group `group`, went down.
inline void ButtonPressed(TControl* to, int group, TControl* button) {
    to->Perform(CM_BUTTONPRESSED, win::WPARAM(group), reinterpret_cast<win::LPARAM>(button));
}
// WM_PAINT through the control's own handlers, into `dc`.
inline void PaintInto(TControl* to, win::HDC dc) { to->Perform(win::WM_PAINT, reinterpret_cast<win::WPARAM>(dc), 0); }
// WM_SETTEXT through the control's own handlers; `text` is UTF-8.
inline void SetTextMessage(TControl* to, const std::string& text) {
    to->Perform(win::WM_SETTEXT, 0, reinterpret_cast<win::LPARAM>(text.c_str()));
}

// The control a CM_MOUSEENTER, CM_MOUSELEAVE, CM_CHANGED, CM_CHILDKEY,
// CM_CANCELMODE or CM_BUTTONPRESSED names.
inline TControl* ControlOf(const Message& msg) { return reinterpret_cast<TControl*>(msg.LParam); }
// The control a CM_CONTROLLISTCHANGE names.
inline TControl* ListedControlOf(const Message& msg) { return reinterpret_cast<TControl*>(msg.WParam); }
inline THintInfo* HintInfoOf(const Message& msg) { return reinterpret_cast<THintInfo*>(msg.LParam); }
// The font a CM_PARENTFONTCHANGED with a non-zero wParam gives.
inline TFont* ParentFontOf(const Message& msg) { return reinterpret_cast<TFont*>(msg.LParam); }
// The strings WM_GETTEXT fills and WM_SETTEXT gives.
inline std::string* TextOutOf(const Message& msg) { return reinterpret_cast<std::string*>(msg.LParam); }
inline const char* TextOf(const Message& msg) { return reinterpret_cast<const char*>(msg.LParam); }

} // namespace tv
