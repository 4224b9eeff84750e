#pragma once
// The scroll bars of the list and tree views, set in the units they scroll by.
#include "platform/wintypes.h"

namespace tv::win {

// Sets `bar` (SB_HORZ, SB_VERT) to `units` units from 0, a page of `page` of
// them and the first shown `pos`, and redraws it.
void SetScrollUnits(HWND w, int bar, int units, int page, int pos);

} // namespace tv::win
