#pragma once
// The month calendar's messages as typed calls: the casts of their arguments
// live here, once.
#include "platform/controls/monthcal.h"
#include "platform/window/queue.h"

namespace tv::win::monthcal {

inline bool GetCurSel(HWND w, SYSTEMTIME& st) {
    return SendMessage(w, MCM_GETCURSEL, 0, reinterpret_cast<LPARAM>(&st)) != 0;
}
// False for a date that is not valid or out of the range.
inline bool SetCurSel(HWND w, const SYSTEMTIME& st) {
    return SendMessage(w, MCM_SETCURSEL, 0, reinterpret_cast<LPARAM>(&st)) != 0;
}
// The smallest rectangle that shows a whole month.
inline void GetMinReqRect(HWND w, RECT& r) { SendMessage(w, MCM_GETMINREQRECT, 0, reinterpret_cast<LPARAM>(&r)); }
inline void GetToday(HWND w, SYSTEMTIME& st) { SendMessage(w, MCM_GETTODAY, 0, reinterpret_cast<LPARAM>(&st)); }
// Null: the system's today.
inline void SetToday(HWND w, const SYSTEMTIME* st) { SendMessage(w, MCM_SETTODAY, 0, reinterpret_cast<LPARAM>(st)); }
// The MCHT_ code of `hi.pt`; fills `hi`.
inline UINT HitTest(HWND w, MCHITTESTINFO& hi) {
    return UINT(SendMessage(w, MCM_HITTEST, 0, reinterpret_cast<LPARAM>(&hi)));
}
// 0 is Monday; returns the day before in the low word.
inline LRESULT SetFirstDayOfWeek(HWND w, int day) { return SendMessage(w, MCM_SETFIRSTDAYOFWEEK, 0, LPARAM(day)); }
inline int GetFirstDayOfWeek(HWND w) { return LOWORD(SendMessage(w, MCM_GETFIRSTDAYOFWEEK, 0, 0)); }
// `which` (GDTR_MIN, GDTR_MAX) names the ends of `range` that hold.
inline bool SetRange(HWND w, DWORD which, const SYSTEMTIME (&range)[2]) {
    return SendMessage(w, MCM_SETRANGE, which, reinterpret_cast<LPARAM>(range)) != 0;
}
// The GDTR_ ends the calendar holds, set in `range`.
inline DWORD GetRange(HWND w, SYSTEMTIME (&range)[2]) {
    return DWORD(SendMessage(w, MCM_GETRANGE, 0, reinterpret_cast<LPARAM>(range)));
}

} // namespace tv::win::monthcal
