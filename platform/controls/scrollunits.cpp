/*
 * Sets a scroll bar's range, page and position, all in units, and redraws it.
 */
#include "platform/controls/scrollunits.h"

#include <algorithm>

#include "platform/window/scrollbar.h"

namespace tv::win {

void SetScrollUnits(HWND w, int bar, int units, int page, int pos) {
    SCROLLINFO si;
    si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    si.nMin = 0;
    // The range is inclusive, so 10 units give 0..9.
    si.nMax = std::max(0, units - 1);
    si.nPage = UINT(std::max(0, page));
    si.nPos = pos;
    SetScrollInfo(w, bar, &si, TRUE);
}

} // namespace tv::win
