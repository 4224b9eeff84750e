// TCustomDBGridEh under the mouse: presses, moves and releases over the
// titles, the indicator, data cells, check boxes and sizing borders; title
// buttons and sort marking; sizing of frozen columns; selecting by dragging
// with the auto-scroll timer; and the grid's cursors.
#include <algorithm>
#include <cstdlib>

#include "framework/data/dataset.h"
#include "framework/data/field.h"
#include "framework/ui/screen.h"
#include "grid/dbgrideh.h"
#include "grid/filterrowstate.h"
#include "grid/gridpress.h"
#include "grid/gridtitlepress.h"
#include "grid/gridunit.h"
#include "grid/inplacefilteredit.h"
#include "grid/shiftselectstate.h"
#include "platform/window/cursor.h"
#include "platform/window/input.h"
#include "platform/window/messages.h"
#include "platform/window/paint.h"
#include "platform/window/queue.h"
#include "platform/window/timer.h"
#include "platform/window/window.h"

namespace tv {

using namespace tv::win;

namespace {

// Identifier of the grid's only timer: StartTimer and StopTimer set and kill it, and
// DispatchMouseMessage ignores WM_TIMER messages that carry any other id.
constexpr UINT_PTR kScrollTimer = 1;

} // namespace

// --- helpers ---

bool TCustomDBGridEh::GridHasCapture() const { return HandleAllocated() && GetCapture() == WindowHandle(); }

// Does nothing while the data link is inactive. A visible in-place editor's text is taken with
// UpdateText before UpdateRecord, so the record update runs after the editor's pending text.
void TCustomDBGridEh::PostPendingEdit() {
    if (!dataLink_->Active()) return;
    if (InplaceEditorVisible()) UpdateText();
    dataLink_->UpdateRecord();
}

// Maps a grid column to a column item by skipping the indicator columns. With indicatorOffset_ 1,
// grid column 3 gives Items(2), while the indicator column 0 and any column past the last item
// give nullptr.
TColumnEh* TCustomDBGridEh::ColumnAtGridCol(int col) const {
    int i = col - indicatorOffset_;
    return col >= 0 && i >= 0 && i < columns_->Count() ? columns_->Items(i) : nullptr;
}

// Pixel rectangle that spans the data box's cells, before any right-to-left mapping.
win::RECT TCustomDBGridEh::DataBoxPixelRect() {
    TGridRect box = GetDataBoxRect();
    return BoxRect(box.Left, box.Top, box.Right, box.Bottom);
}

void TCustomDBGridEh::StartTimer(int interval) {
    if (!HandleAllocated()) return;
    // Every selecting move and every timer tick may call this, so an already running timer with
    // the same interval is left alone and its countdown is not restarted.
    if (mouse_.TimerActive && mouse_.TimerInterval == interval) return;
    // A negative interval is passed to SetTimer as 0 but stored as given.
    SetTimer(WindowHandle(), kScrollTimer, static_cast<UINT>(std::max(0, interval)));
    mouse_.TimerActive = true;
    mouse_.TimerInterval = interval;
}

void TCustomDBGridEh::StopTimer() {
    if (mouse_.TimerActive && HandleAllocated()) KillTimer(WindowHandle(), kScrollTimer);
    mouse_.TimerActive = false;
    // The interval is reset to -1 so that no later request can match a stale value.
    mouse_.TimerInterval = -1;
}

void TCustomDBGridEh::CancelRowSizing() {
    // Acts only while this grid holds the mouse capture.
    if (!GridHasCapture()) return;
    EndMouseTracking();
    ReleaseCapture();
}

void TCustomDBGridEh::EndMouseTracking() {
    // Record moving is ended without applying it, at the last reported point. This runs before
    // MouseMode is reset below, because the check reads that mode.
    if (mouse_.MouseMode == gmmMoveRecords) EndRowMoving(mouse_.LastMousePoint.x, mouse_.LastMousePoint.y, false);
    StopTimer();
    titlePress_->End();
    mouse_.MouseTracking = false;
    mouse_.RowSelecting = false;
    mouse_.RectSelecting = false;
    mouse_.MouseMode = gmmNone;
    CancelMouseState();
}

// --- sizing ---

void TCustomDBGridEh::CalcFrozenSizingState(int x, int y, int& offset, int& pos, int& index, int& state) {
    // The defaults mean no frozen border was hit: state gmmNone and index -1.
    state = gmmNone;
    index = -1;
    offset = pos = 0;
    if (!TCustomGrid::Options().Contains(goColSizing)) return;
    TGridCoord cell = MouseCoord(x, y);
    // Frozen borders can be sized only from the title rows.
    if (cell.Y < 0 || cell.Y >= titleRowCount_) return;
    x = LogicalX(x);
    TGridDrawInfo info;
    CalcDrawInfo(info);
    int lw = info.Horz.EffectiveLineWidth;
    // Half-width of the hot zone around a border. With a line width of 1, d is 3, so the zone runs
    // from total-3 to total+4. Lines wider than 6 give d 0, and the zone then covers only the line
    // itself.
    int d = lw <= 6 ? (7 - lw) / 2 : 0;
    int total = 0;
    // Indicator columns count first, with a hidden (negative) width counted as 0.
    for (int c = 0; c < indicatorOffset_ && c < ColCount(); ++c) total += std::max(0, ColWidths(c)) + lw;
    int client = ClientWidth();
    bool beyond = false;
    for (int c = indicatorOffset_; c < FixedCols(); ++c) {
        int w = ColWidths(c);
        // Hidden frozen columns have no border to grab.
        if (w < 0) continue;
        total += w;
        // This frozen column ends past the client area. Its index is kept so that the client's
        // right edge can act as its border.
        if (total > client) {
            index = c;
            beyond = true;
            break;
        }
        // Example: an indicator of 10 and a line of 1 give 11, and a frozen column of 50 puts
        // total at 61. A press at x 60 falls in 58..65, giving pos 61 and offset 1.
        if (x >= total - d && x <= total + std::max(lw, 7) - d) {
            state = gmmSizeFrozenCol;
            pos = total;
            offset = total - x;
            index = c;
            return;
        }
        total += lw;
    }
    // The frozen columns overflow the client area, so the last few pixels at its right edge size
    // the overflowing column.
    if (beyond && info.Horz.GridBoundary >= client && x >= client - d && x <= client) {
        state = gmmSizeFrozenCol;
        pos = client;
        offset = client - x;
    }
}

bool TCustomDBGridEh::SizingHitTest(int x, int y) {
    // While any mouse mode is running the whole grid counts as a hit. Otherwise only a frozen
    // column border does.
    if (mouse_.MouseMode != gmmNone) return true;
    int ofs, pos, index, state;
    CalcFrozenSizingState(x, y, ofs, pos, index, state);
    return state != gmmNone;
}

void TCustomDBGridEh::CalcSizingState(int x, int y, TGridState& state, int& index, int& sizingPos, int& sizingOfs,
                                      TGridDrawInfo& info) {
    TCustomGrid::CalcSizingState(x, y, state, index, sizingPos, sizingOfs, info);
    if (state == gsColSizing) {
        // A border reported past the last column is clamped to it.
        if (index >= ColCount()) index = ColCount() - 1;
        // One scrolled column wider than the room left: the border sizes it.
        int room = info.Horz.GridExtent - info.Horz.FixedBoundary;
        if (info.Horz.LastFullVisibleCell == LeftCol() && ColWidths(LeftCol()) > room && index > LeftCol())
            index = LeftCol();
    } else if (state == gsRowSizing) {
        // Rows may be sized only over the indicator columns. A press right of their combined
        // width, lines included, falls back to gsNormal.
        int end = 0;
        for (int c = 0; c < indicatorOffset_ && c < ColCount(); ++c)
            end += std::max(0, ColWidths(c)) + info.Horz.EffectiveLineWidth;
        if (LogicalX(x) >= end) state = gsNormal;
    }
}

int TCustomDBGridEh::CalcSizingColWidth() {
    TGridDrawInfo info;
    CalcDrawInfo(info);
    int lw = info.Horz.EffectiveLineWidth;
    bool frozen = mouse_.MouseMode == gmmSizeFrozenCol;
    int index = frozen ? mouse_.SizingIndex : SizingIndex();
    int pos = frozen ? mouse_.SizingPos : SizingPos();
    int left = 0;
    if (index < FixedCols()) {
        for (int c = 0; c < index; ++c)
            if (ColWidths(c) >= 0) left += ColWidths(c) + lw;
    } else {
        left = info.Horz.FixedBoundary;
        for (int c = LeftCol(); c < index; ++c)
            if (ColWidths(c) >= 0) left += ColWidths(c) + lw;
    }
    return pos - left;
}

void TCustomDBGridEh::DrawSizingLine(int width, int height) {
    if (!HandleAllocated()) return;
    TCanvas* c = Canvas();
    TPen saved;
    saved.Assign(c->Pen());
    // A dotted XOR pen means drawing the same line twice erases it. Callers rely on this to move
    // the line: draw at the old spot, update, draw at the new spot.
    c->Pen()->SetStyle(psDot);
    c->Pen()->SetMode(pmXor);
    c->Pen()->SetWidth(1);
    c->Pen()->SetColor(clWhite);
    // Frozen sizing keeps its position in mouse_, while other sizing uses the base grid's
    // position.
    int pos = mouse_.MouseMode == gmmSizeFrozenCol ? mouse_.SizingPos : SizingPos();
    if (GridState() == gsRowSizing) {
        c->MoveTo(0, pos);
        c->LineTo(width, pos);
    } else {
        c->MoveTo(LogicalX(pos), 0);
        c->LineTo(LogicalX(pos), height);
    }
    // The saved pen is restored so later painting is unaffected.
    c->Pen()->Assign(&saved);
    if (auto* cc = dynamic_cast<TControlCanvas*>(c)) cc->FreeHandle();
}

// A traced sizing applies the width as the mouse moves.
void TCustomDBGridEh::TraceColSizing(int x) {
    bool frozen = mouse_.MouseMode == gmmSizeFrozenCol;
    // The stored offset keeps the line where it was relative to the pointer at the press.
    int pos = LogicalX(x) + (frozen ? mouse_.SizingOffset : SizingOfs());
    int index = frozen ? mouse_.SizingIndex : SizingIndex();
    if (index < 0 || index >= ColCount()) return;
    if (frozen)
        mouse_.SizingPos = pos;
    else
        SetSizingPos(pos);
    int width = CalcSizingColWidth();
    if (props_.AutoFitColWidths && !GridDesigning()) {
        TGridDrawInfo info;
        CalcDrawInfo(info);
        int n = ColCount();
        int limit = info.Horz.GridBoundary + index - n - (n - index) * info.Horz.EffectiveLineWidth;
        if (pos >= limit) return;
    }
    // A column is never traced narrower than 1 pixel, and the width is set only when it changes.
    width = std::max(width, 1);
    if (ColWidths(index) != width) SetColWidths(index, width);
}

// --- automatic dragging ---

void TCustomDBGridEh::WndProc(Message& msg) {
    bool press = msg.Msg == WM_LBUTTONDOWN || msg.Msg == WM_LBUTTONDBLCLK;
    // Only a left press or double click changes the drag handling, and only with automatic
    // dragging, multi-select and no design mode.
    if (!press || DragMode() != dmAutomatic || !options_.Contains(dgMultiSelect) || GridDesigning()) {
        TCustomGrid::WndProc(msg);
        return;
    }
    // The guard's destructor restores automatic dragging and clears AutoDragPending when the scope
    // ends. It skips both if the grid was destroyed while the press was handled.
    auto alive = Alive();
    struct TRestoreDrag {
        TCustomDBGridEh* grid;
        std::shared_ptr<bool> alive;
        ~TRestoreDrag() {
            if (!*alive) return;
            grid->mouse_.AutoDragPending = false;
            grid->SetDragMode(dmAutomatic);
        }
    } restore{this, alive};
    // The base press handling runs in manual drag mode.
    SetDragMode(dmManual);
    mouse_.AutoDragPending = true;
    TCustomGrid::WndProc(msg);
}

// --- the press ---

// The zones in turn: the first that takes the press ends it.
void TCustomDBGridEh::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    // Capturing on a left press keeps moves and the release outside the window coming to this
    // grid.
    if (button == mbLeft && HandleAllocated() && !GridHasCapture()) SetCapture(WindowHandle());
    // -1 means no check-box cell. MouseUp steps a value only when its release lands on the cell
    // stored here.
    mouse_.CheckCellCol = mouse_.CheckCellRow = -1;
    mouse_.PressPoint = {x, y};
    TGridPressEh p(this, button, shift, x, y);
    p.Then([&] { return p.WithoutFocus(); });
    p.Then([&] {
        if (p.inDataBox && FilterEditorShown()) filterRow_->ShowFilterEditor(false);
    });
    p.Then([&] { return p.DoubleClick(); });
    // Frozen borders are tried before the general sizing border, so they win where both apply.
    p.Then([&] { return p.FrozenColBorder(); });
    p.Then([&] { return p.SizingBorder(); });
    p.Then([&] { return p.ColumnSelection(); });
    p.Then([&] { return p.TitleButton(); });
    p.Then([&] { return p.TitleRows(); });
    p.Then([&] { return p.OutsideRecords(); });
    p.Then([&] { return p.OnRecord(); });
}

// --- moving ---

void TCustomDBGridEh::MouseMove(TShiftState shift, int x, int y) {
    // Alive is checked after every call that can run outside code, because the grid may be gone
    // when that call returns.
    auto alive = Alive();
    POINT previous = mouse_.LastMousePoint;
    mouse_.LastMousePoint = {x, y};
    TGridCoord cell = MouseCoord(x, y);
    // The button counts as down if either the key state or the shift state reports it.
    bool leftDown = (GetKeyState(VK_LBUTTON) & 0x8000) != 0 || shift.Contains(ssLeft);
    // The first move after a press that left a drag pending starts the drag and skips all other
    // handling.
    if (mouse_.PendingDrag) {
        mouse_.PendingDrag = false;
        BeginDrag(Mouse->DragImmediate(), Mouse->DragThreshold());
        return;
    }

    if (titlePress_->Tracked()) {
        titlePress_->Move(x, y);
        if (!*alive) return;
    } else if (mouse_.RowSelecting || mouse_.RectSelecting || mouse_.MouseMode == gmmSelectRectangle) {
        bool moved = x != previous.x || y != previous.y;
        // The point is clamped to the grid so a pointer outside it still maps to edge cells.
        x = std::clamp(x, 0, std::max(0, Width() - 1));
        y = std::clamp(y, 0, std::max(0, Height() - 1));
        win::RECT box = DataBoxPixelRect();
        if (y > box.top && y < box.bottom) {
            TGridCoord at = MouseCoord(x, y);
            if (at.Y >= titleRowCount_ && at.Y != Row()) {
                // The current row follows the pointer. With Row 5 and the pointer on row 8, the
                // grid moves by 3.
                MoveRecordBy(leftDown && moved, at.Y - Row(), mouse_.MouseMode != gmmSelectRectangle, false);
                if (!*alive) return;
            }
            if (mouse_.RectSelecting && x > box.left && x < box.right && at.X >= indicatorOffset_ && at.X != Col()) {
                SelectGridColumn(at.X, at.X > Col() ? 1 : -1, false);
                if (!*alive) return;
                // Rectangle selection records the data column (grid column minus indicators) with
                // the current bookmark.
                if (mouse_.MouseMode == gmmSelectRectangle && DataSet())
                    parts_.Selection->Rect().Select(Col() - indicatorOffset_, DataSet()->Bookmark(), true);
            }
        }
        mouse_.PressPoint = {x, y};
        mouse_.LastMouseShift = shift;
        // A move report without a move leaves the scrolling to the timer.
        if (moved) TimerScroll();
        if (!*alive) return;
    } else if (mouse_.MouseMode == gmmSelectColumns) {
        win::RECT box = DataBoxPixelRect();
        // Outside the data box, or off any column, the column selection grows by scrolling
        // instead.
        TColumnEh* column = ColumnAtGridCol(cell.X);
        if (x < box.left || x >= box.right || !column)
            TimerScroll();
        else
            parts_.Selection->Columns().SelectShift(column);
        if (!*alive) return;
    } else if (mouse_.MouseMode == gmmMoveRecords) {
        TGridRect box = GetDataBoxRect();
        if (cell.Y >= box.Top && cell.Y <= box.Bottom) CalcMoveTargetRow(y);
    }

    bool traced =
        optionsEh_.Contains(dghTraceColSizing) && (GridState() == gsColSizing || mouse_.MouseMode == gmmSizeFrozenCol);
    if (traced) {
        TraceColSizing(x);
        if (!*alive) return;
        // Traced base column sizing returns before the base handler sees the move.
        if (GridState() == gsColSizing) return;
    } else if (mouse_.MouseMode == gmmSizeFrozenCol) {
        // The XOR pair erases the line at its old spot and draws it at the new one.
        DrawSizingLine(ClientWidth(), ClientHeight());
        mouse_.SizingPos = LogicalX(x) + mouse_.SizingOffset;
        DrawSizingLine(ClientWidth(), ClientHeight());
    }
    TCustomGrid::MouseMove(shift, x, y);
}

// --- the release ---

void TCustomDBGridEh::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    auto alive = Alive();
    if (mouse_.MouseMode == gmmSizeFrozenCol && !optionsEh_.Contains(dghTraceColSizing)) {
        // Erases the last XOR line before the width is applied.
        DrawSizingLine(ClientWidth(), ClientHeight());
        TGridDrawInfo info;
        CalcDrawInfo(info);
        int left = 0;
        for (int c = 0; c < mouse_.SizingIndex; ++c)
            if (ColWidths(c) >= 0) left += ColWidths(c) + info.Horz.EffectiveLineWidth;
        int width = mouse_.SizingPos - left;
        // A width of 1 or less leaves the column unchanged.
        if (width > 1 && mouse_.SizingIndex >= 0 && mouse_.SizingIndex < ColCount())
            SetColWidths(mouse_.SizingIndex, width);
        if (!*alive) return;
    } else if (mouse_.MouseMode == gmmMoveRecords) {
        // A record move ends by applying it, at the release point.
        EndRowMoving(x, y, true);
        if (!*alive) return;
    }
    if (mouse_.PendingDrag) {
        // A press on a selected cell that never moved: a click on the selection.
        mouse_.PendingDrag = false;
        // Ctrl with row selection toggles the current row's selected mark.
        if (shift.Contains(ssCtrl) && options_.Contains(dgRowSelect)) {
            SelectedBookmarks().SetCurrentRowSelected(!SelectedBookmarks().GetCurrentRowSelected());
            Invalidate();
        } else if (optionsEh_.Contains(dghClearSelection)) {
            ClearSelectionOnMove();
        }
        if (!*alive) return;
    } else if (optionsEh_.Contains(dghTraceColSizing) && GridState() == gsColSizing) {
        // A traced sizing already applied its widths.
        SetGridState(gsNormal);
        mouse_.MouseMode = gmmNone;
        return;
    }
    // The old mode is kept to decide whether the timer needs stopping once MouseMode is cleared.
    int oldMode = mouse_.MouseMode;
    mouse_.MouseMode = gmmNone;
    bool wasRowSelecting = mouse_.RowSelecting, wasRectSelecting = mouse_.RectSelecting;
    // UserRowSizing is true only while the base handler runs, and is cleared right after it.
    mouse_.UserRowSizing = GridState() == gsRowSizing;

    // A false result from the title press ends all further handling of this release.
    if (!titlePress_->Release(button, shift, x, y)) return;
    // A press that dragged nothing leaves no anchor behind: Shift then extends from the current record.
    if (wasRowSelecting && DataSet() && DataSet()->Bookmark() == shiftSelect_->Anchor) shiftSelect_->Selecting = false;
    if (wasRowSelecting || wasRectSelecting) {
        EndMouseTracking();
        if (GridHasCapture()) ReleaseCapture();
    }
    if (oldMode != gmmNone) StopTimer();

    // The state is read before the base handler runs. A release that ended column or row sizing
    // reports no click.
    TGridState baseState = GridState();
    TCustomGrid::MouseUp(button, shift, x, y);
    if (!*alive) return;
    mouse_.UserRowSizing = false;
    if (baseState == gsColSizing || baseState == gsRowSizing) return;
    if (InplaceEditorVisible()) {
        win::RECT r = InplaceEditor()->BoundsRect();
        // A release inside the in-place editor is not a click on the grid.
        if (x >= r.left && x < r.right && y >= r.top && y < r.bottom) return;
    }

    TGridCoord cell = MouseCoord(x, y);
    TColumnEh* column = ColumnAtGridCol(cell.X);
    if (button == mbLeft && column) {
        TGridRect box = GetDataBoxRect();
        if (cell.Y >= 0 && cell.Y < titleRowCount_) {
            TitleClick(column);
        } else if (cell.Y >= box.Top && cell.Y <= box.Bottom &&
                   cell.Y - titleRowCount_ < std::max(1, ShownRecordCount())) {
            CellClick(column);
        }
        if (!*alive) return;
    }
    // A check-box value steps only when the press and the release share a cell, the column does
    // not step on double click, and the column can be modified. Shift steps backwards.
    if (cell.X == mouse_.CheckCellCol && cell.Y == mouse_.CheckCellRow && column && !column->DblClickNextVal() &&
        !shift.Contains(ssDouble) && column->CanModify(false))
        column->StepValue(shift.Contains(ssShift) ? -1 : 1);
    mouse_.CheckCellCol = mouse_.CheckCellRow = -1;
}

// --- the auto-scroll timer ---

void TCustomDBGridEh::TimerScroll() {
    if (!HandleAllocated()) return;
    POINT p;
    GetCursorPos(&p);
    win::ScreenToClient(WindowHandle(), &p);
    // Compared as laid out: right to left the columns go on at the left.
    p.x = LogicalX(p.x);
    win::RECT box = LogicalRect(DataBoxPixelRect());

    // Column selection scrolls one column per tick past either side and extends the selection to
    // the newly shown edge.
    if (mouse_.MouseMode == gmmSelectColumns) {
        int columns = ColCount();
        int visible = VisibleColCount();
        TDBGridEhSelectionCols& cols = parts_.Selection->Columns();
        auto extendTo = [&](int gridCol) {
            if (TColumnEh* c = ColumnAtGridCol(std::clamp(gridCol, 0, columns - 1))) cols.SelectShift(c);
        };
        if (p.x >= box.right) {
            if (LeftCol() + visible < columns) {
                SetLeftCol(LeftCol() + 1);
                int to = LeftCol() + VisibleColCount() + FixedCols();
                extendTo(to < columns ? to : LeftCol() + VisibleColCount() - 1);
            } else {
                extendTo(LeftCol() + visible - 1);
            }
            // The interval falls 10 ms per pixel past the edge. Example: 5 pixels past gives 150
            // ms, and 20 or more gives 0.
            StartTimer(std::max(0, 200 - 10 * (p.x - box.right + 1)));
        } else if (p.x < box.left) {
            if (LeftCol() > FixedCols()) {
                SetLeftCol(LeftCol() - 1);
                extendTo(LeftCol() > FixedCols() ? LeftCol() - 1 : LeftCol());
            } else {
                extendTo(LeftCol());
            }
            StartTimer(std::max(0, 200 - 10 * (box.left - p.x)));
        }
        return;
    }

    // Direction and distance past each edge of the data box. The larger distance sets the speed.
    int vert = 0, horz = 0, vDistance = 0, hDistance = 0;
    if (p.y < box.top) {
        vert = -1;
        vDistance = box.top - p.y;
    } else if (p.y >= box.bottom) {
        vert = 1;
        vDistance = p.y - box.bottom + 1;
    }
    if (p.x < box.left) {
        horz = -1;
        hDistance = box.left - p.x;
    } else if (p.x >= box.right) {
        horz = 1;
        hDistance = p.x - box.right + 1;
    }
    int distance = std::max(vDistance, hDistance);
    // A pointer back inside the box stops the scrolling.
    if (vert == 0 && horz == 0) {
        StopTimer();
        return;
    }
    auto alive = Alive();
    bool leftDown = (GetKeyState(VK_LBUTTON) & 0x8000) != 0;
    // Rows moved per tick. Distance 5 gives 0, distance 30 gives 5, and the step never exceeds 8.
    int step = std::min(8, distance / 6);
    {
        // The layout stays locked across every move in one tick. Update runs afterwards, and only
        // if no outer lock remains.
        TLayoutLockGuard lock(this);
        if (vert != 0 && mouse_.MouseMode != gmmSelectRectangle) {
            MoveRecordBy(leftDown, vert * step, mouse_.MouseMode != gmmSelectRectangle, false);
            if (!*alive) return;
        }
        if (mouse_.RectSelecting && horz != 0) {
            if (horz < 0 && LeftCol() > FixedCols())
                SetLeftCol(LeftCol() - 1);
            else if (horz > 0 && LeftCol() + VisibleColCount() < ColCount())
                SetLeftCol(LeftCol() + 1);
            // Records mode scrolls columns but leaves the current column where it is.
            if (mouse_.MouseMode != gmmSelectRecords) {
                SelectGridColumn(Col() + horz, horz, false);
                if (!*alive) return;
            }
        }
        if (mouse_.MouseMode == gmmSelectRectangle && DataSet()) {
            if (vert != 0) dataLink_->MoveBy(vert * step);
            if (!*alive) return;
            // Scrolling left at the first scrollable column anchors the rectangle at data column
            // 0.
            int dataCol = LeftCol() <= FixedCols() && horz < 0 ? 0 : Col() - indicatorOffset_;
            parts_.Selection->Rect().Select(dataCol, DataSet()->Bookmark(), true);
        }
    }
    if (layout_.Lock == 0) Update();
    // Faster further out: distance 10 gives 50 ms, and 14 or more gives 0.
    StartTimer(std::max(0, 200 - 15 * distance));
}

// --- keys, cursors and the other mouse messages ---

bool TCustomDBGridEh::DefaultColumnsShown() const {
    // True when the link is inactive, has no data source, or uses default fields with uncustomized
    // columns.
    return !dataLink_->Active() || (columns_->GetState() != csCustomized && dataLink_->DefaultFields()) ||
           !dataLink_->DataSource();
}

int TCustomDBGridEh::CursorKindAt(int x, int y) {
    // -1 means no grid-specific cursor. Such cursors appear only with an active link, multi-select
    // and no design mode.
    if (GridDesigning() || !dataLink_->Active() || !options_.Contains(dgMultiSelect)) return -1;
    TGridDrawInfo info;
    CalcDrawInfo(info);
    TGridState state;
    int index, pos, ofs;
    CalcSizingState(x, y, state, index, pos, ofs, info);
    // Sizing borders, and spots where StartRecordMoving(x, y, true) returns true, keep the default
    // cursor.
    if (state != gsNormal || StartRecordMoving(x, y, true)) return -1;
    TGridCoord cell = MouseCoord(x, y);
    if (cell.X < 0) return -1;
    TGridRect box = GetDataBoxRect();
    // Indicator cells of data rows show a sideways arrow for record selection, mirrored for
    // right-to-left layout.
    if (cell.X < indicatorOffset_ && cell.Y >= box.Top && cell.Y <= box.Bottom && !DataSet()->IsEmpty() &&
        SelectionKindAllowed(gstRecordBookmarks))
        return UseRightToLeftAlignment() ? kLeftCursor : kRightCursor;
    if (cell.Y == 0 && ColumnAtGridCol(cell.X) && options_.Contains(dgTitles) && !options_.Contains(dgRowSelect) &&
        SelectionKindAllowed(gstColumns)) {
        win::RECT r = CellRect(cell.X, 0);
        // The bottom 7 pixels of the first title row, or the whole cell if it is shorter, select
        // columns. Example: top 0 and bottom 20 give y 13 to 19.
        if (r.bottom - r.top < 7 || y >= r.bottom - 7) return kDownCursor;
    }
    return -1;
}

bool TCustomDBGridEh::DispatchMouseMessage(Message& msg) {
    switch (msg.Msg) {
    case WM_TIMER:
        if (msg.WParam != kScrollTimer) return false;
        // The base grid sees the tick first. The grid's own work then depends on the current mouse
        // mode.
        TCustomGrid::Dispatch(msg);
        if (mouse_.MouseMode == gmmMoveRecords) {
            POINT p;
            GetCursorPos(&p);
            win::ScreenToClient(WindowHandle(), &p);
            CalcMoveTargetRow(p.y);
        } else if (mouse_.RowSelecting || mouse_.RectSelecting || mouse_.MouseMode == gmmSelectColumns ||
                   mouse_.MouseMode == gmmSelectRectangle) {
            TimerScroll();
        }
        return true;
    case WM_SETCURSOR: {
        // Only the cursor for this grid's own client area is set here. Returning false leaves the
        // choice to default handling.
        if (reinterpret_cast<HWND>(msg.WParam) != WindowHandle() || LOWORD(msg.LParam) != HTCLIENT) return false;
        if (GridDesigning() && DefaultColumnsShown()) {
            win::SetCursor(LoadCursor(IDC_ARROW));
            msg.Result = 1;
            return true;
        }
        POINT p;
        GetCursorPos(&p);
        win::ScreenToClient(WindowHandle(), &p);
        int mode = mouse_.MouseMode;
        if (mode == gmmNone) {
            int ofs, pos, index;
            // With no mode running, hovering over a frozen border still shows the split cursor.
            CalcFrozenSizingState(p.x, p.y, ofs, pos, index, mode);
        }
        if (mode == gmmSizeFrozenCol) {
            win::SetCursor(Screen->Cursors(crHSplit));
            msg.Result = 1;
            return true;
        }
        int kind = CursorKindAt(p.x, p.y);
        // A kind without a loaded cursor falls back to default handling.
        if (kind >= 0 && DBGridEhCursor(kind)) {
            win::SetCursor(DBGridEhCursor(kind));
            msg.Result = 1;
            return true;
        }
        return false;
    }
    case CM_DESIGNHITTEST: {
        TCustomGrid::Dispatch(msg);
        if (msg.Result == 0) {
            // When the base grid claims nothing, frozen borders and running modes still take the
            // design-time mouse. When it does claim the mouse while default columns show, its
            // claim is dropped.
            msg.Result = SizingHitTest(GET_X_LPARAM(msg.LParam), GET_Y_LPARAM(msg.LParam)) ? 1 : 0;
        } else if (DefaultColumnsShown()) {
            msg.Result = 0;
        }
        return true;
    }
    case WM_CANCELMODE:
    case CM_CANCELMODE: {
        // The mode is read before the base dispatch, so the cleanup below still knows what was
        // running.
        int mode = mouse_.MouseMode;
        TCustomGrid::Dispatch(msg);
        // Erases a frozen sizing line left on screen by an untraced sizing.
        if (mode == gmmSizeFrozenCol && !optionsEh_.Contains(dghTraceColSizing))
            DrawSizingLine(ClientWidth(), ClientHeight());
        if (mode == gmmMoveRecords) EndRowMoving(mouse_.LastMousePoint.x, mouse_.LastMousePoint.y, false);
        // Whatever the press was following ends here, captured or not.
        EndMouseTracking();
        // The right-button title press is cleared together with the tracking state.
        titlePress_->RightTitlePress = false;
        if (GridHasCapture()) ReleaseCapture();
        // The filter editor's modes end too (its open list, a held button).
        if (msg.Msg == CM_CANCELMODE && filterRow_->Editor)
            filterRow_->Editor->Perform(CM_CANCELMODE, msg.WParam, msg.LParam);
        return true;
    }
    default: return false;
    }
}

} // namespace tv
