// The grid over a memory table without footers, the row mode: one grid row
// per record. The grid keeps its own top row and vertical scroll bar and the
// current cell follows the table's current row.
#include "grid/memtablestate.h"

#include <algorithm>

#include "core/scopeguards.h"
#include "editors/memtable.h"
#include "framework/data/field.h"
#include "framework/ui/stdctrls/scrollbar.h"
#include "grid/dbgrideh.h"
#include "platform/window/scrollbar.h"

namespace tv {

using namespace tv::win;

// --- rows and the current row ---

// True when the count changed.
bool TMemTableStateEh::MatchRowCount() {
    // Example: an empty or inactive table with one title row still gives 2 grid rows (one data row
    // kept); 50 records give 51.
    int rows = grid_.dataLink_->Active() ? Link->MemRowCount() : 0;
    int count = std::max(1, rows) + grid_.titleRowCount_;
    if (count == grid_.RowCount()) return false;
    grid_.SetRowCountKeepingCurrent(count);
    return true;
}

// The current cell goes to the memory table's current row (the first data
// row when it has none), in view; true when it moved.
bool TMemTableStateEh::FollowCurrent() {
    int index = grid_.dataLink_->Active() ? Link->CurrentRowIndex() : -1;
    // An index of -1 goes to the first data row; the row is clamped to the last grid row. Example:
    // one title row and index 4 give row 5, or 2 when there are only 3 rows.
    int row = std::min(index < 0 ? grid_.titleRowCount_ : index + grid_.titleRowCount_, grid_.RowCount() - 1);
    if (row == grid_.Row() || row < grid_.FixedRows()) return false;
    // Hiding the editor or moving the current cell can run handlers that destroy the grid, so the
    // flag is checked after each.
    auto alive = grid_.Alive();
    if (!grid_.options_.Contains(dgAlwaysShowEditor)) grid_.HideEditor();
    if (!*alive) return false;
    // Both the old and the new row are repainted, so the current-row marks move with the cell.
    grid_.InvalidateGridRow(grid_.Row());
    grid_.MoveCurrent(grid_.Col(), row, false, true);
    if (!*alive) return false;
    grid_.InvalidateGridRow(row);
    return true;
}

void TMemTableStateEh::MemTableUpdateRowCount() {
    MatchRowCount();
    // Without a window only the row count is matched; top row, current cell and row requests wait.
    if (!grid_.HandleAllocated()) return;
    // The top row is clamped to the new count before the current cell is brought into view.
    MemTableFixTopRow();
    FollowCurrent();
    RequestMemTableRows();
    grid_.Invalidate();
}

void TMemTableStateEh::MemTableUpdateActive() {
    bool countChanged = MatchRowCount();
    if (grid_.dataLink_->Active() && grid_.HandleAllocated()) {
        grid_.InvalidateGridRow(grid_.Row());
        // While the grid loads, only the current row is repainted and the scroll bar updated.
        if (!grid_.GridLoading()) {
            if (countChanged) MemTableFixTopRow();
            if (FollowCurrent()) grid_.InvalidateEditor();
            if (countChanged) {
                RequestMemTableRows();
                grid_.Invalidate();
            }
            // The editor is repainted when the field's text no longer matches what it shows.
            if (TField* f = grid_.SelectedField())
                if (grid_.InplaceEditorVisible() && f->Text() != grid_.EditText()) grid_.InvalidateEditor();
        }
    }
    grid_.UpdateScrollBar();
}

void TMemTableStateEh::Scrolled() {
    // Saved before UpdateActive moves the current cell, so both rows get repainted.
    int oldRow = grid_.Row();
    grid_.UpdateActive();
    grid_.InvalidateGridRow(oldRow);
    grid_.InvalidateGridRow(grid_.Row());
    // Painted at once unless the layout is locked.
    if (grid_.layout_.Lock == 0) grid_.Update();
}

void TMemTableStateEh::ShowCurrent() {
    if (grid_.HandleAllocated() && grid_.Row() >= grid_.FixedRows() && grid_.Row() < grid_.RowCount())
        grid_.ClampInView({grid_.Col(), grid_.Row()});
}

void TMemTableStateEh::TopLeftChanged() {
    RequestMemTableRows();
    grid_.UpdateScrollBar();
}

// How far the grid could show more rows than the memory table gave it: a
// table that fetches as it goes fetches that many more.
void TMemTableStateEh::RequestMemTableRows() {
    if (RequestingRows || !Link || !grid_.HandleAllocated() || !grid_.dataLink_->Active()) return;
    // The flag stays set for the whole request; a request that makes the table add rows brings the
    // grid back here and returns at the guard.
    TFlagGuard guard(RequestingRows);
    TGridDrawInfo info;
    grid_.CalcDrawInfo(info);
    // Example: extent 400, boundary 340, row height 20 ask for 60 / 20 + 1 = 4 rows.
    int free = info.Vert.GridExtent - info.Vert.GridBoundary;
    if (free > 0 && grid_.DefaultRowHeight() > 0)
        Link->SetViewRowCount(free / grid_.DefaultRowHeight() + 1);
    else if (info.Vert.LastFullVisibleCell >= grid_.RowCount() - 1)
        Link->SetViewRowCount(1);
}

void TMemTableStateEh::MemTableFixTopRow() {
    // The lowest top row that still fills the grid, never above the fixed rows.
    int maxTop = std::max(grid_.FixedRows(), grid_.MaxTopLeft({grid_.ColCount() - 1, grid_.RowCount() - 1}).Y);
    if (grid_.TopRow() > maxTop) grid_.SetTopRow(maxTop);
}

// --- the vertical scroll bar and the wheel ---

void TMemTableStateEh::MemTableUpdateScrollBar() {
    if (!grid_.HandleAllocated()) return;
    TGridDrawInfo info;
    grid_.CalcDrawInfo(info);
    TScrollBarVisibleModeEh mode = grid_.parts_.VertScrollBar->VisibleMode();
    SCROLLINFO si{};
    si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    // Positions are 1-based over the data rows. Example: 1 fixed row, 101 rows, top 11, last full
    // row 30 give range 1..100, position 11, page 20.
    si.nMin = 1;
    si.nMax = std::max(1, grid_.RowCount() - grid_.FixedRows());
    si.nPage = static_cast<UINT>(std::max(0, info.Vert.LastFullVisibleCell - grid_.TopRow() + 1));
    si.nPos = grid_.TopRow() - grid_.FixedRows() + 1;
    TScrollBar* ext = grid_.parts_.VertScrollBar->ExtScrollBar();
    SCROLLINFO own = si;
    // A hidden bar, or one replaced by an external bar, gets an empty range.
    if (!grid_.parts_.VertScrollBar->Visible() || ext) {
        own.nMax = own.nMin;
        own.nPage = 0;
        own.nPos = own.nMin;
    }
    SCROLLINFO old{};
    old.fMask = SIF_ALL;
    GetScrollInfo(grid_.WindowHandle(), SB_VERT, &old);
    bool modeChanged = grid_.layout_.LastVertVisibleMode != mode;
    bool differs = old.nMin != own.nMin || old.nMax != own.nMax || old.nPage != own.nPage || old.nPos != own.nPos;
    // The window's own bar is set only when its values or the visible mode changed.
    if (differs || modeChanged) {
        // Nothing to scroll: an empty range, or a page bigger than the range.
        bool nothing = own.nMin >= own.nMax || static_cast<int>(own.nPage) > own.nMax - own.nMin;
        if (mode == sbAlwaysShowEh && !ext) {
            // SIF_DISABLENOSCROLL keeps an always-shown bar on screen, disabled when there is
            // nothing to scroll.
            own.fMask |= SIF_DISABLENOSCROLL;
            SetScrollInfo(grid_.WindowHandle(), SB_VERT, &own, true);
            ShowScrollBar(grid_.WindowHandle(), SB_VERT, true);
            EnableScrollBar(grid_.WindowHandle(), SB_VERT, nothing ? ESB_DISABLE_BOTH : ESB_ENABLE_BOTH);
        } else {
            if (modeChanged && nothing) {
                // A bar the always-shown mode left disabled is enabled again before it is hidden.
                EnableScrollBar(grid_.WindowHandle(), SB_VERT, ESB_ENABLE_BOTH);
                ShowScrollBar(grid_.WindowHandle(), SB_VERT, false);
            }
            SetScrollInfo(grid_.WindowHandle(), SB_VERT, &own, true);
        }
        grid_.layout_.LastVertVisibleMode = mode;
    }
    if (ext && ext->HandleAllocated()) {
        // The page is zero while range and position are set, and is set only after them.
        ext->SetPageSize(0);
        ext->SetParams(si.nPos, si.nMin, std::max(si.nMin, si.nMax));
        ext->SetPageSize(static_cast<int>(si.nPage));
    }
}

void TMemTableStateEh::MemTableScroll(int code) {
    if (!grid_.dataLink_->Active()) return;
    TGridDrawInfo info;
    grid_.CalcDrawInfo(info);
    int top = grid_.TopRow();
    switch (code) {
    case SB_LINEUP: top -= 1; break;
    case SB_LINEDOWN: top += 1; break;
    case SB_PAGEUP: {
        // The present top row comes to the bottom.
        int above = top - std::max(grid_.FixedRows(), grid_.MaxTopLeft({grid_.Col(), top}).Y);
        top -= std::max(1, above);
        break;
    }
    // The last fully visible row becomes the top. Example: top 11, last full 30 give top 30.
    case SB_PAGEDOWN: top += std::max(1, info.Vert.LastFullVisibleCell - top); break;
    case SB_TOP: top = grid_.FixedRows(); break;
    // Past the end on purpose: SetTopRowClamped brings it back to the last top that fills the
    // grid.
    case SB_BOTTOM: top = grid_.RowCount(); break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: {
        // Thumb tracking moves the rows only while the bar tracks; otherwise the bar is set back
        // to the grid's position.
        if (code == SB_THUMBTRACK && !grid_.parts_.VertScrollBar->Tracking()) {
            MemTableUpdateScrollBar();
            return;
        }
        SCROLLINFO si{};
        si.fMask = SIF_ALL;
        grid_.parts_.VertScrollBar->GetScrollInfo(si);
        // The inverse of the position above: track position 11 with one fixed row gives top 11.
        top = grid_.FixedRows() + si.nTrackPos - 1;
        break;
    }
    // Any other code, such as the end of a scroll, changes nothing.
    default: return;
    }
    grid_.SetTopRowClamped(top);
    MemTableUpdateScrollBar();
}

bool TMemTableStateEh::Wheel(TShiftState shift, bool down) {
    if (!grid_.dataLink_->Active()) return false;
    int dir = down ? 1 : -1;
    bool shiftDown = shift.Contains(ssShift), ctrl = shift.Contains(ssCtrl);
    int page = std::max(1, grid_.VisibleDataRowCount());
    if (shiftDown) {
        grid_.MoveDataSetBy(dir * (ctrl ? page : 1));
    } else if (ctrl) {
        // A table that fetches as it goes is asked for the rows of the next page first.
        int wanted = grid_.TopRow() + 2 * page - grid_.RowCount();
        if (down && wanted > 0) Link->SetViewRowCount(wanted);
        grid_.SetTopRowClamped(grid_.TopRow() + dir * page);
    } else {
        // A plain wheel turn moves the view by one row; the current record stays.
        grid_.SetTopRowClamped(grid_.TopRow() + dir);
    }
    return true;
}

} // namespace tv
