#include "grid/recordmovestate.h"

namespace tv {

void TRecordMoveStateEh::Start(int row, int level, const TBookmark& bookmark) {
    StartRow = TargetRow = row;
    StartLevel = TargetLevel = level;
    StartBookmark = bookmark;
}

void TRecordMoveStateEh::Clear() { *this = TRecordMoveStateEh(); }

} // namespace tv
