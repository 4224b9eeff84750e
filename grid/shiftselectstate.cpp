/*
 * Starts a Shift selection at the anchor and records whether the anchor was selected.
 */
#include "grid/shiftselectstate.h"

namespace tv {

void TShiftSelectStateEh::StartAt(const TBookmark& anchor, bool anchorSelected) {
    Anchor = anchor;
    AnchorSelected = anchorSelected;
    Selecting = true;
}

} // namespace tv
