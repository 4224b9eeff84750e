#pragma once
// The dataset's memory-table interface as the data grid uses it: the link,
// the dataset behind it, the rows entered for the moment (SetActiveRow
// outside the row mode) and a request for more rows under way; and, in the
// row mode, the grid's own rows, top row and vertical scroll bar.
#include <vector>

#include "framework/ui/controls.h"

namespace tv {

class IMemTableEh;
class TCustomDBGridEh;
class TDataSet;

struct TMemTableStateEh {
    explicit TMemTableStateEh(TCustomDBGridEh& grid) : grid_(grid) {}

    IMemTableEh* Link = nullptr;
    TDataSet* DataSet = nullptr;
    std::vector<int> SavedActiveRecords;
    bool RequestingRows = false;

    // The row mode's reactions of the grid's layout, scrolling and keys.
    void MemTableUpdateRowCount();
    void MemTableUpdateActive();
    // The dataset scrolled: its current record may stand in another row.
    void Scrolled();
    void TopLeftChanged();
    void ShowCurrent();
    void MemTableUpdateScrollBar();
    // A scroll bar request moves the rows in view; the current record stays.
    void MemTableScroll(int code);
    // The wheel moves the rows in view, or with Shift the current record.
    bool Wheel(TShiftState shift, bool down);

private:
    bool MatchRowCount();
    bool FollowCurrent();
    void RequestMemTableRows();
    void MemTableFixTopRow();

    TCustomDBGridEh& grid_;
};

} // namespace tv
