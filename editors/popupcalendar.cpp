/*
 * A month calendar shown as a borderless popup window over the platform month-calendar class. It
 * keeps a whole-day date that can be set before the window exists: CreateHandle pushes that date
 * into the window and sizes the popup to fit the calendar, and Date reads the selection back.
 * Keys, clicks, the wheel and loss of focus all end in CloseUp, which asks an owner implementing
 * IPopupOwnerEh to close the drop-down, accepting or not.
 */
#include "editors/popupcalendar.h"

#include <cmath>

#include "core/sysformat.h"
#include "framework/ui/uimessages.h"
#include "platform/controls/monthcal.h"
#include "platform/controls/monthcalmessages.h"
#include "platform/gdi/gdi.h"
#include "platform/window/input.h"
#include "platform/window/messages.h"
#include "platform/window/paint.h"
#include "platform/window/queue.h"
#include "platform/window/styles.h"
#include "platform/window/window.h"

namespace tv {

using namespace win;

namespace {

constexpr UINT kDateHits = 0x20001;

SYSTEMTIME ToSystemTime(TDateTime d) {
    int y = 0, m = 0, day = 0;
    DecodeDate(d, y, m, day);
    SYSTEMTIME st;
    st.wYear = WORD(y);
    st.wMonth = WORD(m);
    st.wDay = WORD(day);
    return st;
}

} // namespace

TPopupMonthCalendarEh::TPopupMonthCalendarEh(TComponent* owner) : TWinControl(owner) {
    RegisterMonthCalClass();
    SetControlStyle(ControlStyle() + TControlStyle{csReplicatable});
    SetParentCtl3D(false);
    SetCtl3D(true);
    SetTabStop(false);
    // The floor keeps only the whole days of the date value, dropping the time of day.
    date_ = TDateTime(std::floor(double(Now())));
}

void TPopupMonthCalendarEh::CreateParams(TCreateParams& params) {
    TWinControl::CreateParams(params);
    RegisterMonthCalClass();
    WNDCLASS wc;
    if (GetClassInfo(MONTHCAL_CLASS, &wc)) defProc_ = wc.lpfnWndProc;
    // A top-level popup rather than a child, so it can extend past its editor's form. With Ctl3D
    // the border is drawn in WM_NCPAINT; otherwise the system draws a plain one.
    params.Style = (params.Style & ~(WS_CHILD | WS_BORDER)) | WS_POPUP | WS_CLIPCHILDREN;
    if (!Ctl3D()) params.Style |= WS_BORDER;
    params.ExStyle = WS_EX_TOOLWINDOW;
    params.WindowClass.style |= CS_SAVEBITS;
}

void TPopupMonthCalendarEh::CreateHandle() {
    TWinControl::CreateHandle();
    // A date set before the handle existed reaches the calendar only here.
    SetDate(date_);
    FitToCalendar();
}

void TPopupMonthCalendarEh::FitToCalendar() {
    if (!HandleAllocated()) return;
    RECT r{};
    monthcal::GetMinReqRect(Handle(), r);
    // With Ctl3D, BorderWidth is 2, so frame is 4, matching the 2 pixels per side taken in
    // WM_NCCALCSIZE. Without Ctl3D the frame is 2, for the one-pixel system border on each side.
    int frame = 2 * BorderWidth() + (Ctl3D() ? 0 : 2);
    SetBounds(Left(), Top(), r.Width() + frame, r.Height() + frame);
}

TDateTime TPopupMonthCalendarEh::Date() {
    if (HandleAllocated()) {
        SYSTEMTIME st;
        // When the calendar reports a selection, date_ is refreshed from it; otherwise the last
        // stored date is returned.
        if (monthcal::GetCurSel(Handle(), st)) TryEncodeDate(st.wYear, st.wMonth, st.wDay, date_);
    }
    return date_;
}

void TPopupMonthCalendarEh::SetDate(TDateTime v) {
    date_ = TDateTime(std::floor(double(v)));
    if (!HandleAllocated()) return;
    SYSTEMTIME st = ToSystemTime(date_);
    monthcal::SetCurSel(Handle(), st);
}

void TPopupMonthCalendarEh::CloseUp(bool accept) {
    if (auto* o = dynamic_cast<IPopupOwnerEh*>(Owner())) o->CloseDropDown(accept);
}

void TPopupMonthCalendarEh::KeyDown(WORD& key, TShiftState shift) {
    TWinControl::KeyDown(key, shift);
    if (key == VK_RETURN || key == VK_ESCAPE) {
        CloseUp(key == VK_RETURN);
        // Zeroing the key keeps it from being processed any further.
        key = 0;
    }
}

void TPopupMonthCalendarEh::Dispatch(Message& msg) {
    switch (msg.Msg) {
    // Asking for all keys keeps Enter, Esc, Tab and the arrows from being taken by dialog
    // navigation, so they reach KeyDown.
    case WM_GETDLGCODE: msg.Result = DLGC_WANTARROWS | DLGC_WANTTAB | DLGC_WANTALLKEYS; return;
    case WM_SETFOCUS:
        // The calendar may hold the keys while it is open, but for the form the
        // focus stays on its editor: no exit, no posting.
        DefaultHandler(msg);
        return;
    case CM_WANTSPECIALKEY:
        if (msg.WParam == VK_RETURN || msg.WParam == VK_ESCAPE) {
            CloseUp(msg.WParam == VK_RETURN);
            msg.Result = 1;
            return;
        }
        break;
    case WM_LBUTTONDOWN: {
        POINT p{GET_X_LPARAM(msg.LParam), GET_Y_LPARAM(msg.LParam)};
        RECT r = ClientRect();
        if (!PtInRect(&r, p)) {
            CloseUp(false);
            return;
        }
        break;
    }
    case WM_LBUTTONUP: {
        TWinControl::Dispatch(msg);
        if (!HandleAllocated()) return;
        MCHITTESTINFO hi;
        hi.pt = POINT{GET_X_LPARAM(msg.LParam), GET_Y_LPARAM(msg.LParam)};
        RECT r = ClientRect();
        if (!PtInRect(&r, hi.pt)) return;
        UINT hit = monthcal::HitTest(Handle(), hi);
        // A release on a part matching kDateHits closes with acceptance, except for the day-cell
        // result and the next and previous title buttons.
        if ((hit & kDateHits) != 0 && hit != MCHT_CALENDARDAY && hit != MCHT_TITLEBTNNEXT && hit != MCHT_TITLEBTNPREV)
            CloseUp(true);
        return;
    }
    case WM_KILLFOCUS: {
        TWinControl::Dispatch(msg);
        HWND to = reinterpret_cast<HWND>(msg.WParam);
        // Focus moving to one of the calendar's own children keeps it open. Otherwise the close is
        // posted, so CloseUp runs from the queue after this focus change has finished.
        if (HandleAllocated() && (!to || !IsChild(Handle(), to))) PostMessage(Handle(), WM_POPUPCLOSE_EH, 0, 0);
        return;
    }
    case WM_POPUPCLOSE_EH: CloseUp(false); return;
    case WM_MOUSEWHEEL: {
        int delta = std::int16_t(HIWORD(msg.WParam));
        // Example: a delta of -120 moves the date one day later, and +120 moves it one day
        // earlier.
        SetDate(TDateTime(double(Date()) + (delta < 0 ? 1 : -1)));
        msg.Result = 0;
        return;
    }
    case WM_NCCALCSIZE:
        TWinControl::Dispatch(msg);
        if (Ctl3D() && msg.WParam) {
            RECT& r = reinterpret_cast<NCCALCSIZE_PARAMS*>(msg.LParam)->rgrc[0];
            // Two pixels per side make room for the two raised edges drawn in WM_NCPAINT.
            r = RECT{r.left + 2, r.top + 2, r.right - 2, r.bottom - 2};
        }
        return;
    case WM_NCPAINT:
        TWinControl::Dispatch(msg);
        if (Ctl3D() && HandleAllocated()) {
            HDC dc = GetWindowDC(Handle());
            RECT r{0, 0, Width(), Height()};
            DrawEdge(dc, &r, BDR_RAISEDOUTER, BF_RECT | BF_ADJUST);
            DrawEdge(dc, &r, BDR_RAISEDINNER, BF_RECT);
            ReleaseDC(Handle(), dc);
        }
        return;
    case CM_CTL3DCHANGED:
        TWinControl::Dispatch(msg);
        if (HandleAllocated()) RecreateWnd();
        return;
    default: break;
    }
    TWinControl::Dispatch(msg);
}

} // namespace tv
