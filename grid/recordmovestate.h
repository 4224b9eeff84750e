#pragma once
// Records moved by dragging the indicator: the grid row and tree level the
// drag started on and points to, its record, and where the drop marker was
// drawn.
#include "framework/data/dbtypes.h"

namespace tv {

class TCustomDBGridEh;

struct TRecordMoveStateEh {
    int StartRow = -1, TargetRow = -1, StartLevel = -1, TargetLevel = -1;
    int MarkerX = 0;
    TBookmark StartBookmark;

    void Start(int row, int level, const TBookmark& bookmark);
    bool Moved() const { return TargetRow != StartRow || TargetLevel != StartLevel; }
    void Clear();
    // The dotted drop marker, drawn in XOR: a second drawing takes it away.
    void DrawMarker(TCustomDBGridEh& grid) const;
};

} // namespace tv
