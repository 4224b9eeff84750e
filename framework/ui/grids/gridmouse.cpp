// TCustomGrid and the mouse: selecting, sizing columns and rows with the XOR
// sizing line, moving them with the moving line, and the cursors on borders.
#include <algorithm>

#include "framework/ui/grids/grid.h"
#include "framework/ui/screen.h"
#include "platform/window/cursor.h"
#include "platform/window/input.h"
#include "platform/window/timer.h"

namespace tv {

using namespace tv::win;

namespace {
// The id of the timer that drives auto-scrolling while selecting or moving. MouseDown starts it,
// and MouseUp or CancelMouseState kills it, clearing timerOn_ each time. The value below is the
// interval handed to SetTimer.
constexpr UINT_PTR kScrollTimer = 1;
constexpr UINT kScrollInterval = 60;
} // namespace

// After SetFocus, DblClick or MoveCurrent, which can run handlers, `alive` is read and the method
// stops once it is false, because the grid may be gone by then.
void TCustomGrid::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    auto alive = Alive();
    if (!ComponentState().Contains(csDesigning) && CanFocus() && !IsActiveControl()) {
        SetFocus();
        if (!*alive) return;
        // If focus did not arrive, the press is dropped. Any capture the window holds is let go,
        // and no sizing, moving or selecting begins.
        if (!IsActiveControl()) {
            if (HandleAllocated() && GetCapture() == WindowHandle()) ReleaseCapture();
            return;
        }
    }
    // A double click only fires DblClick; it never starts sizing or selecting.
    if (button == mbLeft && shift.Contains(ssDouble)) {
        DblClick();
        if (!*alive) return;
    } else if (button == mbLeft) {
        TGridDrawInfo info;
        CalcDrawInfo(info);
        TGridState state;
        int index, pos, ofs;
        // CalcSizingState reports whether the point lies on a border that may be dragged. If it
        // does, it also gives the index of the cell being sized, the line's position, and the
        // offset between the mouse and that line. MouseMove adds the offset back to each new mouse
        // position.
        CalcSizingState(x, y, state, index, pos, ofs, info);
        if (state != gsNormal) {
            gridState_ = state;
            sizingIndex_ = index;
            sizingPos_ = pos;
            sizingOfs_ = ofs;
            // Pending painting is flushed before the XOR line goes down. Otherwise a later repaint
            // could cover the line, and the next XOR call would then draw it instead of erasing
            // it.
            Update();
            DrawSizingLine(info);
        } else if (TGridCoord cell = MouseCoord(x, y); cell.X >= 0) {
            POINT pt{x, y};
            // A press on a fixed row above a scrollable column starts column moving, but only if
            // BeginColumnDrag agrees. The index being moved and the drop position both start at
            // the pressed column.
            if (options_.Contains(goColMoving) && cell.Y < fixedRows_ && cell.X >= fixedCols_) {
                moveIndex_ = movePos_ = cell.X;
                if (BeginColumnDrag(moveIndex_, movePos_, pt)) {
                    gridState_ = gsColMoving;
                    Update();
                    DrawMove();
                    SetTimer(WindowHandle(), kScrollTimer, kScrollInterval);
                    timerOn_ = true;
                }
            } else if (options_.Contains(goRowMoving) && cell.X < fixedCols_ && cell.Y >= fixedRows_) {
                moveIndex_ = movePos_ = cell.Y;
                if (BeginRowDrag(moveIndex_, movePos_, pt)) {
                    gridState_ = gsRowMoving;
                    Update();
                    DrawMove();
                    SetTimer(WindowHandle(), kScrollTimer, kScrollInterval);
                    timerOn_ = true;
                }
            } else if (cell.X >= fixedCols_ && cell.Y >= fixedRows_) {
                if (options_.Contains(goEditing)) {
                    if (cell == current_ && !shift.Contains(ssShift)) {
                        ShowEditor();
                    } else {
                        MoveCurrent(cell.X, cell.Y, !shift.Contains(ssShift), true);
                        if (!*alive) return;
                        UpdateEdit();
                    }
                    if (!*alive) return;
                    Click();
                } else {
                    // Without editing, dragging selects: MouseMove extends the selection, and the
                    // timer scrolls it past the edges.
                    gridState_ = gsSelecting;
                    SetTimer(WindowHandle(), kScrollTimer, kScrollInterval);
                    timerOn_ = true;
                    if (shift.Contains(ssShift))
                        ExtendSelectionTo(cell);
                    else
                        MoveCurrent(cell.X, cell.Y, true, true);
                }
            }
        }
    }
    // The inherited MouseDown runs last, and only if the grid is still alive.
    if (!*alive) return;
    TCustomControl::MouseDown(button, shift, x, y);
}

void TCustomGrid::MouseMove(TShiftState shift, int x, int y) {
    TGridDrawInfo info;
    CalcDrawInfo(info);
    switch (gridState_) {
    case gsSelecting: {
        TGridCoord cell = MouseCoord(x, y);
        if (cell.X >= fixedCols_ && cell.Y >= fixedRows_ && !(cell == current_)) ExtendSelectionTo(cell);
        break;
    }
    case gsColSizing:
    case gsRowSizing:
        DrawSizingLine(info);
        // The old line is XORed away, then the new one is drawn. With an offset of -2 and the
        // mouse at 100, the line goes to 98. Columns pass through LogicalX; rows use y as it is.
        sizingPos_ = (gridState_ == gsColSizing ? LogicalX(x) : y) + sizingOfs_;
        DrawSizingLine(info);
        break;
    case gsColMoving:
    case gsRowMoving: {
        bool cols = gridState_ == gsColMoving;
        int cell = CellAt(cols ? info.Horz : info.Vert, cols ? LogicalX(x) : y);
        int fixed = cols ? fixedCols_ : fixedRows_;
        // The drop position changes only over a scrollable cell that differs from the current one.
        // CheckColumnDrag or CheckRowDrag receives dest as a variable, and the value it holds
        // afterwards becomes movePos_.
        if (cell >= fixed && cell != movePos_) {
            int origin = moveIndex_, dest = cell;
            POINT pt{x, y};
            bool ok = cols ? CheckColumnDrag(origin, dest, pt) : CheckRowDrag(origin, dest, pt);
            if (ok) {
                DrawMove();
                movePos_ = dest;
                DrawMove();
            }
        }
        break;
    }
    default: break;
    }
    TCustomControl::MouseMove(shift, x, y);
}

void TCustomGrid::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    auto alive = Alive();
    // The state is taken before anything resets it, so the switch sees which drag is ending.
    TGridState state = gridState_;
    TGridDrawInfo info;
    CalcDrawInfo(info);
    switch (state) {
    case gsSelecting:
        // A last MouseMove extends the selection to the release point before the timer stops and
        // Click fires.
        MouseMove(shift, x, y);
        if (!*alive) return;
        gridState_ = gsNormal;
        if (timerOn_) KillTimer(WindowHandle(), kScrollTimer);
        timerOn_ = false;
        UpdateEdit();
        Click();
        break;
    case gsColSizing:
    case gsRowSizing: {
        // The line must be erased while the state is still a sizing state. DrawSizingLine returns
        // at once in gsNormal, so reversing these two steps would leave the line on screen.
        DrawSizingLine(info);
        gridState_ = gsNormal;
        bool cols = state == gsColSizing;
        // The new size is the line's position minus the cell's start. A column starting at 120 and
        // released at 185 becomes 65 wide. Sizes of 1 or less, and cells whose start is negative,
        // are ignored.
        int start = CellStart(cols ? info.Horz : info.Vert, sizingIndex_);
        int size = sizingPos_ - start;
        if (start >= 0 && size > 1) {
            if (cols)
                SetColWidths(sizingIndex_, size);
            else
                SetRowHeights(sizingIndex_, size);
        }
        break;
    }
    case gsColMoving:
    case gsRowMoving: {
        // As with sizing, the moving line is erased before the state is cleared, because DrawMove
        // checks the state.
        DrawMove();
        gridState_ = gsNormal;
        if (timerOn_) KillTimer(WindowHandle(), kScrollTimer);
        timerOn_ = false;
        POINT pt{x, y};
        int origin = moveIndex_, dest = movePos_;
        // EndColumnDrag or EndRowDrag gets the last word. The move happens only if it returns true
        // and the origin and destination still differ.
        bool ok = state == gsColMoving ? EndColumnDrag(origin, dest, pt) : EndRowDrag(origin, dest, pt);
        if (!*alive) return;
        if (ok && origin != dest) {
            if (state == gsColMoving)
                MoveColumn(origin, dest);
            else
                MoveRow(origin, dest);
        }
        break;
    }
    default: break;
    }
    // The state is cleared whichever drag, if any, was in progress.
    gridState_ = gsNormal;
    if (!*alive) return;
    TCustomControl::MouseUp(button, shift, x, y);
}

// Any XOR line is erased while the state still names it. Then the timer stops, and capture is
// released only if a drag was under way.
void TCustomGrid::CancelMouseState() {
    TGridDrawInfo info;
    CalcDrawInfo(info);
    switch (gridState_) {
    case gsColSizing:
    case gsRowSizing: DrawSizingLine(info); break;
    case gsColMoving:
    case gsRowMoving: DrawMove(); break;
    default: break;
    }
    if (timerOn_ && HandleAllocated()) KillTimer(WindowHandle(), kScrollTimer);
    timerOn_ = false;
    bool tracking = gridState_ != gsNormal;
    gridState_ = gsNormal;
    if (tracking && HandleAllocated() && GetCapture() == WindowHandle()) ReleaseCapture();
}

// Acts only on the grid's own window and on a client-area hit. Outside a drag, the state the
// cursor position would start is worked out. Returning true with Result 1 means a split cursor was
// set; false leaves the cursor to default handling.
bool TCustomGrid::HandleSetCursor(Message& msg) {
    if (reinterpret_cast<HWND>(msg.WParam) != WindowHandle() || LOWORD(msg.LParam) != HTCLIENT) return false;
    TGridState state = gridState_;
    if (state == gsNormal) {
        POINT p;
        GetCursorPos(&p);
        win::ScreenToClient(WindowHandle(), &p);
        TGridDrawInfo info;
        CalcDrawInfo(info);
        int index, pos, ofs;
        CalcSizingState(p.x, p.y, state, index, pos, ofs, info);
    }
    if (state != gsColSizing && state != gsRowSizing) return false;
    win::SetCursor(Screen->Cursors(state == gsColSizing ? crHSplit : crVSplit));
    msg.Result = 1;
    return true;
}

// --- moving columns and rows ---------------------------------------------------------------

namespace {
template <class V>
void MoveItem(V& v, int from, int to) {
    // The item is taken before erasing. It is then inserted into the shortened vector, so it ends
    // at index `to`: [a,b,c,d] moved from 1 to 3 becomes [a,c,d,b].
    auto item = v[size_t(from)];
    v.erase(v.begin() + from);
    v.insert(v.begin() + to, item);
}

// Where an index lands when the item at `from` moves to `to`.
int Follow(int index, int from, int to) {
    if (index == from) return to;
    // Moving from 1 to 3 shifts index 2 to 1 and index 3 to 2. Index 1 goes to 3, and index 0
    // stays where it is.
    if (from < to && index > from && index <= to) return index - 1;
    if (to < from && index >= to && index < from) return index + 1;
    return index;
}
} // namespace

// Requests out of range, or with from equal to to, do nothing. The editor is hidden first because
// its cell shifts. tabStops_ is copied into a std::vector<bool>, reordered, and assigned back.
// current_ and anchor_ follow, so the same cell stays current.
void TCustomGrid::MoveColumn(int from, int to) {
    if (from == to || from < 0 || to < 0 || from >= colCount_ || to >= colCount_) return;
    HideEditor();
    MoveItem(colWidths_, from, to);
    std::vector<bool> stops(tabStops_.begin(), tabStops_.end());
    MoveItem(stops, from, to);
    tabStops_ = stops;
    current_.X = Follow(current_.X, from, to);
    anchor_.X = Follow(anchor_.X, from, to);
    ColumnMoved(from, to);
    InvalidateGrid();
}

// Rows are reordered the same way as columns but have no tab stops. current_ and anchor_ follow on
// Y.
void TCustomGrid::MoveRow(int from, int to) {
    if (from == to || from < 0 || to < 0 || from >= rowCount_ || to >= rowCount_) return;
    HideEditor();
    MoveItem(rowHeights_, from, to);
    current_.Y = Follow(current_.Y, from, to);
    anchor_.Y = Follow(anchor_.Y, from, to);
    RowMoved(from, to);
    InvalidateGrid();
}

} // namespace tv
