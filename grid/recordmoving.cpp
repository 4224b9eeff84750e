// Moving records by dragging them in the indicator column: where a drag may
// start, the drop marker that follows the mouse, and the move itself through
// the application, the memory table or the dataset's features.
#include <algorithm>

#include "editors/memtable.h"
#include "framework/data/dataset.h"
#include "grid/dbgrideh.h"
#include "grid/griddataservice.h"
#include "grid/recordmovestate.h"
#include "platform/window/input.h"
#include "platform/window/paint.h"

namespace tv {

bool TCustomDBGridEh::CanEditorShowFirst(int, int, win::POINT) { return true; }

// Returns false unless the mouse is on a data row's indicator cell in an active, non-empty dataset
// that allows record moving. When bookmark selection is allowed, the record must already be
// selected and none of Shift, Ctrl or Alt may be held. checkOnly stops after these tests;
// otherwise the drag begins with the marker, a timer and mouse capture.
bool TCustomDBGridEh::StartRecordMoving(int x, int y, bool checkOnly) {
    if (!dataLink_->Active() || !optionsEh_.Contains(dghRecordMoving)) return false;
    TGridCoord cell = MouseCoord(x, y);
    if (cell.X < 0 || cell.X >= indicatorOffset_ || cell.Y < titleRowCount_) return false;
    TDataSet* ds = DataSet();
    if (!ds || (ds->Bof() && ds->Eof()) || ds->IsEmpty()) return false;
    int dataRow = cell.Y - titleRowCount_;
    if (dataRow >= ShownRecordCount()) return false;
    TBookmark bookmark;
    int level = -1;
    {
        // The guard makes this row's record the one the dataset reads for its bookmark and tree
        // level, and leaving the scope gives the current record back.
        TGridActiveRowGuard entered(*this, dataRow);
        bookmark = ds->Bookmark();
        if (MemTableLink()) level = MemTableLink()->TreeNodeLevel();
    }
    if (SelectionKindAllowed(gstRecordBookmarks)) {
        bool modifiers = win::GetKeyState(win::VK_SHIFT) < 0 || win::GetKeyState(win::VK_CONTROL) < 0 ||
                         win::GetKeyState(win::VK_MENU) < 0;
        if (modifiers || SelectedBookmarks().PositionOf(bookmark) < 0) return false;
    }
    if (checkOnly) return true;
    moving_->Start(cell.Y, level, bookmark);
    if (!CanEditorShowFirst(moving_->StartRow, moving_->TargetRow, {x, y})) return false;
    mouse_.MouseMode = gmmMoveRecords;
    mouse_.MouseTracking = true;
    // Pending painting is done first so that it cannot paint over the XOR marker, which the next
    // XOR drawing would then add back instead of removing.
    if (HandleAllocated()) win::UpdateWindow(WindowHandle());
    int dropLevel = level;
    moving_->MarkerX = GetTreeButtonRect(moving_->TargetRow, {x, y}, dropLevel);
    moving_->DrawMarker(*this);
    StartTimer(60);
    if (HandleAllocated() && !GridHasCapture()) win::SetCapture(WindowHandle());
    return true;
}

// Returns the marker's x and sets level to the tree level a drop at point would give; without an
// active tree view it returns 0 with level -1. Rows below the start offer levels from the next
// node's level (at least 1) up to the node's own; other rows start at the node's level. With W for
// kTreeLevelWidthEh, point.x = left + 3.5W past the compared edge gives level 3, unless maxLevel +
// 1 is smaller.
int TCustomDBGridEh::GetTreeButtonRect(int row, win::POINT point, int& level) {
    level = -1;
    if (!MemTableLink() || !MemTableLink()->TreeViewActive()) return 0;
    int count = ShownRecordCount();
    if (count <= 0) return 0;
    // Title rows and rows past the end are clamped to the first or last shown record.
    int dataRow = std::clamp(row - titleRowCount_, 0, count - 1);
    int nodeLevel, maxLevel, minLevel;
    {
        TGridActiveRowGuard entered(*this, dataRow);
        nodeLevel = MemTableLink()->TreeNodeLevel();
        maxLevel = MemTableLink()->TreeNodeMaxDropLevel();
        minLevel = std::max(1, MemTableLink()->TreeNodeNextLevel());
    }
    // Levels count from the tree's side of the cell: taken as laid out, mirrored right to left.
    int left = LogicalRect(BoxRect(indicatorOffset_, 0, indicatorOffset_, 0)).left;
    point.x = LogicalX(point.x);
    level = nodeLevel;
    int x = left + nodeLevel * kTreeLevelWidthEh;
    int compared = x;
    if (row >= moving_->StartRow) compared = left + minLevel * kTreeLevelWidthEh;
    if (row > moving_->StartRow) {
        maxLevel = nodeLevel;
        level = minLevel;
        x = left + minLevel * kTreeLevelWidthEh;
    }
    if (point.x > compared) {
        level = std::min((point.x - left) / kTreeLevelWidthEh, maxLevel + 1);
        x = left + level * kTreeLevelWidthEh;
    }
    return x;
}

// Follows the mouse during a drag and returns the marker's x, unchanged when nothing moved. Near
// the edges it scrolls by one row: the grid's own rows in memory-table row mode, the data link's
// buffer otherwise. The marker then moves only if a check-only move to the new row and level is
// allowed.
int TCustomDBGridEh::CalcMoveTargetRow(int y) {
    if (mouse_.MouseMode != gmmMoveRecords || !dataLink_->Active()) return moving_->MarkerX;
    win::POINT point{0, y};
    win::GetCursorPos(&point);
    if (HandleAllocated()) point = ScreenToClient(point);
    // Only the cursor's x comes from the screen; y stays the value passed in.
    point.y = y;
    win::RECT box = DataBoxPixelRect();
    // The row is looked up just inside the data box's left edge, so the mouse's x does not matter.
    // A negative row stands for the marker's current row.
    int row = MouseCoord(box.left + 1, y).Y;
    int target = row;
    int level = moving_->TargetLevel;
    int x = GetTreeButtonRect(row < 0 ? moving_->TargetRow : row, point, level);
    if (MemTableRowMode()) {
        // The grid's own rows scroll under the marker, one at a time.
        if (x == moving_->MarkerX &&
            (row == moving_->TargetRow || (moving_->TargetRow == titleRowCount_ && y < box.top) ||
             (moving_->TargetRow == RowCount() - 1 && y >= box.bottom)))
            return moving_->MarkerX;
        if (y < box.top || (row >= 0 && row < titleRowCount_)) {
            // The marker is erased, the view scrolls and repaints, and then the marker is drawn
            // again, so the XOR line survives the repaint.
            moving_->DrawMarker(*this);
            if (moving_->TargetRow > titleRowCount_) SetTopRowClamped(TopRow() - 1);
            if (HandleAllocated()) win::UpdateWindow(WindowHandle());
            moving_->DrawMarker(*this);
            target = TopRow();
        } else if (y >= box.bottom) {
            moving_->DrawMarker(*this);
            SetTopRowClamped(TopRow() + 1);
            if (HandleAllocated()) win::UpdateWindow(WindowHandle());
            moving_->DrawMarker(*this);
            target = titleRowCount_ + LastShownDataRow();
        } else if (row < 0) {
            target = moving_->TargetRow;
        }
    } else {
        int lastDataRow = titleRowCount_ + dataLink_->RecordCount() - 1;
        if (row == moving_->TargetRow && y >= box.top && y < box.bottom && x == moving_->MarkerX)
            return moving_->MarkerX;
        if (y >= box.bottom || row > lastDataRow) {
            // Below the records: the view scrolls on by one.
            moving_->DrawMarker(*this);
            dataLink_->MoveBy(dataLink_->BufferCount() - dataLink_->ActiveRecord());
            dataLink_->MoveBy(1);
            target = titleRowCount_ + dataLink_->RecordCount() - 1;
            if (HandleAllocated()) win::UpdateWindow(WindowHandle());
            moving_->DrawMarker(*this);
        } else if (y < box.top || row < titleRowCount_) {
            moving_->DrawMarker(*this);
            // Moves to the top buffered record and then one before it, which scrolls the view up
            // by one when an earlier record exists.
            dataLink_->MoveBy(-dataLink_->ActiveRecord());
            dataLink_->MoveBy(-1);
            target = titleRowCount_;
            if (HandleAllocated()) win::UpdateWindow(WindowHandle());
            moving_->DrawMarker(*this);
        }
    }
    x = GetTreeButtonRect(target, point, level);
    // The old marker is erased before the state changes, and the new one is drawn after.
    if (MoveSelectedRecords(target - titleRowCount_, level, true)) {
        moving_->DrawMarker(*this);
        moving_->TargetRow = target;
        moving_->TargetLevel = level;
        moving_->MarkerX = x;
        moving_->DrawMarker(*this);
    }
    return moving_->MarkerX;
}

void TCustomDBGridEh::EndRowMoving(int x, int y, bool accept) {
    StopTimer();
    // This last XOR drawing removes the marker before the state is cleared.
    moving_->DrawMarker(*this);
    mouse_.MouseMode = gmmNone;
    int origin = moving_->StartRow, destination = moving_->TargetRow;
    bool moved = moving_->Moved();
    // Records move only when the drop is accepted, the row or level differs from the start, and
    // EndRowDrag agrees.
    if (accept && moved && EndRowDrag(origin, destination, {x, y}))
        MoveSelectedRecords(moving_->TargetRow - titleRowCount_, moving_->TargetLevel, false);
    moving_->Clear();
    Invalidate();
}

bool TCustomDBGridEh::MoveSelectedRecords(int row, int level, bool checkOnly) {
    // With no selected bookmarks, only the drag's starting record is moved.
    if (SelectedBookmarks().SelectedCount() > 0) return MoveRecords(SelectedBookmarks(), row, level, checkOnly);
    TBookmarkListEh single(this, {moving_->StartBookmark});
    return MoveRecords(single, row, level, checkOnly);
}

bool TCustomDBGridEh::MoveRecords(TBookmarkListEh& bookmarks, int row, int level, bool checkOnly) {
    if (!dataLink_->Active() || ShownRecordCount() == 0) return false;
    // row is a data row, clamped to the shown ones; target starts as that row's record number.
    int dataRow = std::clamp(row, 0, ShownRecordCount() - 1);
    int target = RecNoOfRow(dataRow);
    // Dropped below the start the marker stands under the row: the records go after it.
    if (dataRow + titleRowCount_ > moving_->StartRow && moving_->StartRow >= 0) ++target;
    // A handler set on OnMoveRecords replaces the built-in move entirely.
    if (OnMoveRecords) return OnMoveRecords(this, &bookmarks, target, level, checkOnly);
    return DoMoveRecords(bookmarks, target, level, checkOnly);
}

bool TCustomDBGridEh::DoMoveRecords(TBookmarkListEh& bookmarks, int target, int level, bool checkOnly) {
    // A memory table moves the records itself. Otherwise the grid's data service does, and a
    // missing dataset or service gives false.
    if (MemTableLink()) return MemTableLink()->MoveRecords(&bookmarks, target, level, checkOnly);
    TDataSet* ds = DataSet();
    TDBGridEhDataService* service = DBGridEhDataService();
    if (!ds || !service) return false;
    if (checkOnly) return service->MoveRecords(this, bookmarks, target, true);
    // The rows around the current one stay where they were on the screen.
    int active = dataLink_->ActiveRecord();
    int topRecNo = RecNoOfRow(0);
    bool result = service->MoveRecords(this, bookmarks, target, false);
    // Only for a sequenced dataset whose top row had a record number. It returns to that record
    // (at most the record count), goes to the buffer's top, then steps down to the old active
    // position.
    if (topRecNo >= 1 && ds->IsSequenced()) {
        ds->SetRecNo(std::min(topRecNo, ds->RecordCount()));
        dataLink_->MoveBy(-dataLink_->ActiveRecord());
        dataLink_->MoveBy(active);
    }
    return result;
}

} // namespace tv
