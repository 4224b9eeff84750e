#pragma once
// The current record and the row it showed on, kept around a change of the
// dataset (SaveBookmark) so that the grid shows it on the same row after it
// (RestoreBookmark).
#include "framework/data/dbtypes.h"

namespace tv {

struct TSavedRowEh {
    TBookmark Bookmark; // the record on the row the offset counts from
    TBookmark Current;
    int RowOffset = 0;

    void Clear();
};

} // namespace tv
