// The zones of a press of the mouse on the grid, in MouseDown's order: a
// double click, a frozen or base border, column selection, the title button,
// the title rows, footers, the records.
#include "grid/gridpress.h"

#include "framework/data/dataset.h"
#include "grid/gridtitlepress.h"
#include "grid/shiftselectstate.h"
#include "platform/window/input.h"
#include "platform/window/messages.h"
#include "platform/window/queue.h"
#include "platform/window/window.h"

namespace tv {

using namespace tv::win;

namespace {

bool IsCheckKind(TColumnEh* c) {
    return c && (c->GetColumnType() == ctCheckboxes || c->GetColumnType() == ctKeyImageList);
}

// Raises one of the grid's flags for a scope and gives it back its old value,
// unless an event handler freed the grid meanwhile.
class TGridFlagGuard {
public:
    TGridFlagGuard(TCustomDBGridEh* grid, bool& flag) : flag_(flag), old_(flag), alive_(grid->Alive()) { flag_ = true; }
    ~TGridFlagGuard() {
        if (*alive_) flag_ = old_;
    }
    TGridFlagGuard(const TGridFlagGuard&) = delete;
    TGridFlagGuard& operator=(const TGridFlagGuard&) = delete;

private:
    bool& flag_;
    bool old_;
    std::shared_ptr<bool> alive_;
};

} // namespace

TCustomDBGridEh::TGridPressEh::TGridPressEh(TCustomDBGridEh* grid, TMouseButton b, TShiftState s, int px, int py)
    : button(b), shift(s), x(px), y(py), grid_(*grid), alive(grid->Alive()) {
    cell = grid->MouseCoord(x, y);
    box = grid->GetDataBoxRect();
    inDataBox = cell.X >= box.Left && cell.X <= box.Right && cell.Y >= box.Top && cell.Y <= box.Bottom;
    column = grid->ColumnAtGridCol(cell.X);
    titleRow = grid->options_.Contains(dgTitles) && cell.Y == 0 && cell.X >= 0;
    if (titleRow && column && grid->props_.UseMultiTitle)
        if (THeadTreeNode* leaf = grid->LeafFieldNode(cell.X - grid->indicatorOffset_))
            leafBand = y >= grid->CellRect(cell.X, cell.Y).bottom - leaf->Height + 1;
}

// A grid that cannot take the focus does not keep the mouse either.
bool TCustomDBGridEh::TGridPressEh::WithoutFocus() {
    if (grid_.CanFocusGrid()) return false;
    if (grid_.GridHasCapture()) ReleaseCapture();
    return true;
}

// A double click fits a column to its contents or steps a check cell.
bool TCustomDBGridEh::TGridPressEh::DoubleClick() {
    if (button != mbLeft || !shift.Contains(ssDouble)) return false;
    bool fitted = false;
    Then([&] { fitted = FitOrStepOnDoubleClick(); });
    Then([&] {
        if (!fitted) grid_.DblClick();
    });
    Then([&] { grid_.TCustomControl::MouseDown(button, shift, x, y); });
    return true;
}

bool TCustomDBGridEh::TGridPressEh::FitOrStepOnDoubleClick() {
    TGridDrawInfo info;
    grid_.CalcDrawInfo(info);
    TGridState state;
    int index = -1, pos, ofs;
    grid_.TCustomGrid::CalcSizingState(x, y, state, index, pos, ofs, info);
    bool colSizing = state == gsColSizing;
    if (!colSizing) {
        int frozenState;
        grid_.CalcFrozenSizingState(x, y, ofs, pos, index, frozenState);
        colSizing = frozenState == gmmSizeFrozenCol;
    }
    if (colSizing && grid_.optionsEh_.Contains(dghDblClickOptimizeColWidth)) {
        TColumnEh* c = grid_.ColumnAtGridCol(index);
        if (c) grid_.FitSelectedColumnsToContents(c);
        return c != nullptr;
    }
    if (inDataBox && IsCheckKind(column) && column->DblClickNextVal() && column->CanModify(false))
        column->StepValue(shift.Contains(ssShift) ? -1 : 1);
    return false;
}

// A frozen column's border starts sizing it.
bool TCustomDBGridEh::TGridPressEh::FrozenColBorder() {
    if (button != mbLeft) return false;
    int ofs, pos, index, state;
    grid_.CalcFrozenSizingState(x, y, ofs, pos, index, state);
    if (state != gmmSizeFrozenCol) return false;
    Then([&] { grid_.PostPendingEdit(); });
    Then([&] {
        grid_.mouse_.MouseMode = gmmSizeFrozenCol;
        grid_.mouse_.SizingPos = pos;
        grid_.mouse_.SizingOffset = ofs;
        grid_.mouse_.SizingIndex = index;
        if (!grid_.optionsEh_.Contains(dghTraceColSizing)) {
            grid_.Update();
            grid_.DrawSizingLine(grid_.ClientWidth(), grid_.ClientHeight());
        }
    });
    return true;
}

// A border of the base grid sizes its column or row.
bool TCustomDBGridEh::TGridPressEh::SizingBorder() {
    TGridDrawInfo info;
    grid_.CalcDrawInfo(info);
    TGridState state;
    int index = -1, pos = 0, ofs = 0;
    grid_.CalcSizingState(x, y, state, index, pos, ofs, info);
    if (state == gsNormal) return false;
    Then([&] { grid_.PostPendingEdit(); });
    Then([&] {
        if (grid_.optionsEh_.Contains(dghTraceColSizing) && button == mbLeft && state == gsColSizing) {
            grid_.SetGridState(gsColSizing);
            grid_.SetSizingIndex(index);
            grid_.SetSizingPos(pos);
            grid_.SetSizingOfs(ofs);
            grid_.TCustomControl::MouseDown(button, shift, x, y);
        } else {
            grid_.TCustomGrid::MouseDown(button, shift, x, y);
        }
    });
    return true;
}

// The bottom of a title under the column-selection cursor selects columns.
bool TCustomDBGridEh::TGridPressEh::ColumnSelection() {
    if (!column || grid_.CursorKindAt(x, y) != kDownCursor) return false;
    grid_.InvalidateGridColumn(cell.X);
    grid_.mouse_.MouseMode = gmmSelectColumns;
    grid_.StartTimer(60);
    TDBGridEhSelectionCols& cols = grid_.parts_.Selection->Columns();
    if (shift.Contains(ssShift)) {
        cols.SelectShift(column);
    } else if (shift.Contains(ssCtrl)) {
        cols.InvertColumn(column);
    } else {
        grid_.Invalidate();
        cols.SelectColumn(column, false);
    }
    return true;
}

bool TCustomDBGridEh::TGridPressEh::TitleButton() {
    if (!titleRow || !column || grid_.GridDesigning() || !leafBand) return false;
    if (button == mbRight && grid_.options_.Contains(dgColumnResize)) {
        // Goes on as a left press, also into moving or sizing the column.
        button = mbLeft;
        grid_.titlePress_->RightTitlePress = true;
        if (grid_.HandleAllocated() && !grid_.GridHasCapture()) SetCapture(grid_.WindowHandle());
    }
    if (button != mbLeft) return false;
    bool enabled = column->Title()->TitleButton();
    bool held = false;
    Then([&] { grid_.CheckTitleButton(cell.X - grid_.indicatorOffset_, enabled); });
    Then([&] {
        if (!enabled || !grid_.GridHasCapture()) return;
        grid_.mouse_.MouseTracking = true;
        grid_.titlePress_->PressedTitleCol = cell.X;
        grid_.UpdateTitlePressState(x, y);
        held = true;
    });
    return held;
}

// The title rows move and size columns (and the indicator's title selects all).
bool TCustomDBGridEh::TGridPressEh::TitleRows() {
    if (cell.Y < 0 || cell.Y >= grid_.titleRowCount_ ||
        !(grid_.GridDesigning() || grid_.options_.Contains(dgColumnResize)))
        return false;
    bool selectsAll = cell.X >= 0 && cell.X < grid_.indicatorOffset_ && grid_.options_.Contains(dgMultiSelect) &&
                      grid_.dataLink_->Active() && grid_.SelectionKindAllowed(gstAll);
    Then([&] {
        if (!selectsAll) return;
        if (grid_.parts_.Selection->SelectionType() == gstAll)
            grid_.parts_.Selection->Clear();
        else
            grid_.parts_.Selection->SelectAll();
        grid_.InvalidateEditor();
    });
    Then([&] { grid_.PostPendingEdit(); });
    Then([&] {
        grid_.Canvas()->Pen()->SetColor(kMovingLineColorEh);
        grid_.TCustomGrid::MouseDown(button, shift, x, y);
    });
    return true;
}

// The footers, and a grid without active data, only tell OnMouseDown.
bool TCustomDBGridEh::TGridPressEh::OutsideRecords() {
    int footerStart =
        grid_.props_.FooterRowCount > 0 ? grid_.RowCount() - grid_.props_.FooterRowCount : grid_.RowCount();
    if (cell.Y < footerStart && grid_.dataLink_->Active()) return false;
    grid_.TCustomControl::MouseDown(button, shift, x, y);
    return true;
}

// A press on the records: a drag of records or a node's button, else the
// dataset goes to the pressed record, the press selects, and the editor
// opens on the cell.
bool TCustomDBGridEh::TGridPressEh::OnRecord() {
    Then([&] { return grid_.StartRecordMoving(x, y, false) || grid_.TreeMouseDown(x, y, false); });
    Then([&] { GoToCell(); });
    Then([&] { SelectCells(); });
    Then([&] { SelectRecords(); });
    Then([&] { StartRecordDrag(); });
    Then([&] {
        if (button == mbLeft && grid_.AlwaysShowEditorActive() &&
            (sameCell || grid_.options_.Contains(dgAlwaysShowEditor)))
            grid_.ShowEditorEh();
    });
    Then([&] { OpenEditor(); });
    Then([&] { PassToEditButtons(); });
    Then([&] {
        if (inDataBox && IsCheckKind(column)) {
            grid_.mouse_.CheckCellCol = cell.X;
            grid_.mouse_.CheckCellRow = cell.Y;
        }
        grid_.TCustomControl::MouseDown(button, shift, x, y);
    });
    return true;
}

// Under a layout lock: pending edits posted, the editor hidden, the dataset
// on the pressed record and the pressed column current.
void TCustomDBGridEh::TGridPressEh::GoToCell() {
    TDataSet* ds = grid_.DataSet();
    dataRow = cell.Y >= box.Top && cell.Y <= box.Bottom;
    indicator = cell.X >= 0 && cell.X < grid_.indicatorOffset_;
    oldCol = grid_.Col();
    oldRow = grid_.Row();
    oldBookmark = ds->Bookmark();
    bool multi = grid_.options_.Contains(dgMultiSelect), rowSelect = grid_.options_.Contains(dgRowSelect);
    {
        TLayoutLockGuard lock(&grid_);
        Then([&] { grid_.PostPendingEdit(); });
        Then([&] { grid_.HideEditor(); });
        Then([&] {
            // With Shift a multi-selecting press moves only over cells, to extend their rectangle.
            if (!dataRow || cell.Y == grid_.Row() || (shift.Contains(ssShift) && multi && (rowSelect || indicator)))
                return;
            TGridFlagGuard byMouse(&grid_, grid_.mouse_.MovingByMouse);
            grid_.dataLink_->MoveBy(cell.Y - grid_.Row());
        });
        Then([&] {
            if (column) grid_.SelectGridColumn(cell.X, 0, false);
        });
    }
    Then([&] {
        sameCell = cell.X == oldCol && cell.Y == oldRow;
        captured = grid_.GridHasCapture();
        grid_.shiftSelect_->CtrlSelect = shift.Contains(ssCtrl) || !grid_.optionsEh_.Contains(dghClearSelection);
    });
}

// Under automatic dragging a press on a selected cell keeps the selection:
// the next move drags it. Else a press in the data box starts a cell drag and
// a rectangle of cells.
void TCustomDBGridEh::TGridPressEh::SelectCells() {
    TDataSet* ds = grid_.DataSet();
    bool ctrl = shift.Contains(ssCtrl), shiftDown = shift.Contains(ssShift);
    if (grid_.mouse_.AutoDragPending && !shiftDown && button == mbLeft && column &&
        grid_.parts_.Selection->DataCellSelected(cell.X - grid_.indicatorOffset_, ds->Bookmark())) {
        grid_.mouse_.PendingDrag = pendingDrag = true;
        return;
    }
    if (!inDataBox || (grid_.options_.Contains(dgMultiSelect) && grid_.options_.Contains(dgRowSelect))) return;
    if (captured) {
        grid_.mouse_.MouseTracking = true;
        grid_.mouse_.RectSelecting = true;
    }
    if (!ctrl && !shiftDown && grid_.optionsEh_.Contains(dghClearSelection)) {
        // A right press keeps a selection it falls in, for its context menu.
        if (button == mbLeft ||
            !grid_.parts_.Selection->DataCellSelected(cell.X - grid_.indicatorOffset_, ds->Bookmark()))
            grid_.ClearSelectionOnMove();
    }
    if (column && grid_.SelectionKindAllowed(gstRectangle) && button == mbLeft && !ds->IsEmpty()) {
        TDBGridEhSelectionRect& rect = grid_.parts_.Selection->Rect();
        int dataCol = cell.X - grid_.indicatorOffset_;
        if (shiftDown && grid_.parts_.Selection->SelectionType() == gstRectangle) {
            rect.Select(dataCol, ds->Bookmark(), true);
        } else if (shiftDown) {
            rect.Select(oldCol - grid_.indicatorOffset_, oldBookmark, false);
            rect.Select(dataCol, ds->Bookmark(), true);
        } else {
            rect.Select(dataCol, ds->Bookmark(), false);
        }
        grid_.mouse_.MouseMode = gmmSelectRectangle;
    }
}

// Whether the press selects records: by row selection, in the indicator, or
// where no rectangle may be selected.
bool TCustomDBGridEh::TGridPressEh::SelectsRecords() const {
    return !pendingDrag && grid_.SelectionKindAllowed(gstRecordBookmarks) &&
           (grid_.options_.Contains(dgRowSelect) || indicator || !grid_.SelectionKindAllowed(gstRectangle)) && dataRow;
}

// Shift extends the record selection to the pressed record; a left press
// toggles it with Ctrl, else selects it alone.
void TCustomDBGridEh::TGridPressEh::SelectRecords() {
    if (!SelectsRecords()) return;
    TBookmarkListEh& rows = grid_.SelectedBookmarks();
    wasSelected = rows.GetCurrentRowSelected();
    if (shift.Contains(ssShift) && cell.Y != oldRow) {
        grid_.MoveRecordBy(true, cell.Y - grid_.Row(), true, false);
    } else if (button == mbLeft) {
        if (grid_.shiftSelect_->CtrlSelect) {
            rows.SetCurrentRowSelected(!wasSelected);
        } else {
            grid_.parts_.Selection->Clear();
            rows.SetCurrentRowSelected(true);
        }
        grid_.Invalidate();
    }
}

// The drag selects (or, from a selected record with Ctrl, unselects) from
// the pressed record on.
void TCustomDBGridEh::TGridPressEh::StartRecordDrag() {
    if (!SelectsRecords()) return;
    if (!grid_.options_.Contains(dgRowSelect) && grid_.SelectionKindAllowed(gstRectangle) && !indicator) return;
    grid_.mouse_.RowSelecting = true;
    if (!captured || shift.Contains(ssShift)) return;
    grid_.mouse_.MouseTracking = true;
    grid_.shiftSelect_->StartAt(grid_.DataSet()->Bookmark(), wasSelected);
    grid_.mouse_.MouseMode = gmmSelectRecords;
}

// A press on a data cell opens the editor when the editor is always shown,
// the cell was current already, or the press fell on its always-shown buttons.
void TCustomDBGridEh::TGridPressEh::OpenEditor() {
    if (button == mbRight || indicator) {
        grid_.InvalidateEditor();
        return;
    }
    if (!column || !dataRow) return;
    win::RECT r = grid_.CellRect(cell.X, cell.Y);
    int band = column->AlwaysShowEditButton() ? column->EditButtonsWidth() : 0;
    int bandLeft = column->UseRightToLeftAlignment() ? r.left : r.right - band;
    inButtons = band > 0 && x >= bandLeft && x < bandLeft + band;
    if (grid_.options_.Contains(dgAlwaysShowEditor) || inButtons || sameCell) grid_.ShowEditorEh();
}

// The press belongs to the editor's buttons under it.
void TCustomDBGridEh::TGridPressEh::PassToEditButtons() {
    if (!inButtons || !grid_.InplaceEditorVisible()) return;
    grid_.CancelRowSizing();
    POINT screen = grid_.ClientToScreen({x, y});
    HWND target = WindowFromPoint(screen);
    if (!target || target == grid_.WindowHandle()) return;
    POINT at = screen;
    win::ScreenToClient(target, &at);
    win::SendMessage(target, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
}

} // namespace tv
