/*
 * Places a drop-down window beside an owner rectangle in screen coordinates, inside the work area
 * of the owner's monitor. PlaceDropDownWindow turns a control's bounds into screen coordinates for
 * CalcDropDownRect, which may shrink the drop-down, sends it two placement messages and returns
 * its top-left point.
 */
#include "editors/dropdownplacement.h"

#include <algorithm>

#include "framework/ui/controls.h"
#include "platform/window/sysmetrics.h"

namespace tv {

using namespace win;

POINT CalcDropDownRect(const RECT& owner, TWinControl* dropDown, int alignment) {
    MONITORINFO mi;
    GetMonitorInfo(MonitorFromRect(&owner, 2), &mi);
    const RECT& work = mi.rcWork;
    int w = dropDown->Width(), h = dropDown->Height();
    int below = work.bottom - owner.bottom, above = owner.top - work.top;
    POINT p;
    int vertical;
    // The drop-down opens upwards when it doesn't fit below but fits above, or when it fits on
    // neither side and there is more room above. For example, with h 200, below 100 and above 300,
    // p.y is owner.top - 200. The height is then cut to the room on the chosen side.
    bool up = (h > below && h <= above) || (h > below && h > above && below < above);
    if (up) {
        if (h > above) h = above;
        p.y = owner.top - h;
        vertical = 2;
    } else {
        if (h > below) h = below;
        p.y = owner.bottom;
        vertical = 3;
    }
    if (alignment == ddaRightEh) {
        p.x = owner.right - w;
    } else if (alignment == ddaCenterEh) {
        p.x = owner.left - (w - owner.Width()) / 2;
    } else {
        p.x = owner.left;
    }
    // The width is cut to the work area first, so the shift below can always bring the whole
    // drop-down inside.
    if (work.Width() < w) w = work.Width();
    int horizontal;
    if (p.x + w > work.right) {
        p.x = work.right - w;
        horizontal = 0;
    } else if (p.x < work.left) {
        p.x = work.left;
        horizontal = 1;
    } else {
        horizontal = alignment == ddaRightEh ? 0 : 1;
    }
    if (w != dropDown->Width() || h != dropDown->Height()) dropDown->SetBounds(dropDown->Left(), dropDown->Top(), w, h);
    // The first notification may destroy the drop-down, so the second is sent only if it still
    // exists.
    auto alive = dropDown->Alive();
    dropDown->Perform(WM_DROPDOWNPLACED_EH, WPARAM(vertical), 0);
    if (*alive) dropDown->Perform(WM_DROPDOWNPLACED_EH, WPARAM(horizontal), 0);
    return p;
}

void KeepDropDownMinimumSize(WINDOWPOS& wp) {
    if (wp.flags & SWP_NOSIZE) return;
    wp.cx = std::max(wp.cx, GetSystemMetrics(SM_CXVSCROLL));
    wp.cy = std::max(wp.cy, GetSystemMetrics(SM_CYVSCROLL));
}

POINT PlaceDropDownWindow(TControl* owner, TWinControl* dropDown, int alignment) {
    RECT r = owner->BoundsRect();
    if (TWinControl* parent = owner->Parent()) {
        // Bounds are relative to the parent's client area; without a parent they are used as they
        // are.
        POINT tl = parent->ClientToScreen({r.left, r.top});
        r = RECT{tl.x, tl.y, tl.x + r.Width(), tl.y + r.Height()};
    }
    return CalcDropDownRect(r, dropDown, alignment);
}

} // namespace tv
