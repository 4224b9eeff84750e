/*
 * Fills the NMHDR header of a control's notification and sends the record to the control's parent
 * as WM_NOTIFY; FocusChanged uses this path to report focus.
 */
#include "platform/controls/commonnotify.h"

#include "platform/controls/controlmessages.h"
#include "platform/window/paint.h"
#include "platform/window/queue.h"
#include "platform/window/window.h"

namespace tv::win {

LRESULT SendNotify(HWND from, UINT code, NMHDR& record) {
    record.hwndFrom = from;
    record.idFrom = UINT_PTR(GetDlgCtrlID(from));
    record.code = code;
    HWND parent = GetParent(from);
    // A control without a parent notifies nobody and gets 0.
    return parent ? control::Notify(parent, record.idFrom, record) : 0;
}

void FocusChanged(HWND view, bool gained, bool& focused) {
    focused = gained;
    InvalidateRect(view, nullptr, TRUE);
    NMHDR n;
    SendNotify(view, gained ? NM_SETFOCUS : NM_KILLFOCUS, n);
}

} // namespace tv::win
