#pragma once
// Records selected with Shift held (keys or the mouse): the record the
// selection grew from and whether it was selected before, and whether Ctrl
// (or a grid that never clears its selection) turns records over instead of
// selecting them.
#include "framework/data/dbtypes.h"

namespace tv {

struct TShiftSelectStateEh {
    bool CtrlSelect = false, Selecting = false, AnchorSelected = false;
    TBookmark Anchor;

    void StartAt(const TBookmark& anchor, bool anchorSelected);
    // The state a record reached going away from the anchor takes.
    bool ReachedSelected() const { return CtrlSelect ? !AnchorSelected : true; }
    // The state a record left stepping back towards the anchor takes.
    bool LeftSelected() const { return CtrlSelect && AnchorSelected; }
};

} // namespace tv
