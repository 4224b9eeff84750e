// TCustomGrid scrolling: the top-left cell, the scroll bars, the auto-scroll
// timer and the wheel.
#include <algorithm>
#include <cstdlib>

#include "core/scopeguards.h"
#include "framework/ui/grids/grid.h"
#include "platform/window/input.h"
#include "platform/window/paint.h"
#include "platform/window/scrollbar.h"
#include "platform/window/timer.h"

namespace tv {

using namespace tv::win;

void TCustomGrid::SetLeftCol(int v) { MoveTopLeft(v, topLeft_.Y); }
void TCustomGrid::SetTopRow(int v) { MoveTopLeft(topLeft_.X, v); }

// Both corners are clamped into the scrollable cells, which needs fixedCols_ <= colCount_ - 1 and
// the same for rows. With 2 fixed columns, asking for column 0 gives 2. The old corner is kept for
// ScrollData, and the scroll bars and the editor follow.
void TCustomGrid::MoveTopLeft(int left, int top) {
    left = std::clamp(left, fixedCols_, colCount_ - 1);
    top = std::clamp(top, fixedRows_, rowCount_ - 1);
    if (left == topLeft_.X && top == topLeft_.Y) return;
    // The editor does not travel with the pixels: it hides, or with
    // goAlwaysShowEditor moves to its cell afterwards.
    if (editorMode_ && !options_.Contains(goAlwaysShowEditor)) HideEditor();
    TGridCoord old = topLeft_;
    topLeft_ = {left, top};
    ScrollData(old);
    TopLeftChanged();
    UpdateScrollRange();
    if (editorMode_) UpdateEdit();
}

void TCustomGrid::ScrollData(const TGridCoord& old) {
    if (!HandleAllocated()) return;
    TGridDrawInfo info;
    CalcDrawInfo(info);
    // The distance is the sum of the spans between the old and new first cells. Going from 3 to 5
    // over 64-pixel cells with 1-pixel lines gives 130; going back gives -130.
    auto distance = [](const TGridAxisDrawInfo& a, int from, int to) {
        int d = 0;
        for (int i = std::min(from, to); i < std::max(from, to); ++i) d += a.Span(i);
        return to > from ? d : -d;
    };
    int dx = distance(info.Horz, old.X, topLeft_.X);
    int dy = distance(info.Vert, old.Y, topLeft_.Y);
    int w = info.Horz.GridExtent - info.Horz.FixedBoundary;
    int h = info.Vert.GridExtent - info.Vert.FixedBoundary;
    // The grid repaints fully when both axes moved or the shift is at least as large as the
    // scrollable area. Otherwise only the band outside the fixed cells scrolls, so the headers
    // stay put, and SW_INVALIDATE repaints what is exposed.
    if ((dx != 0 && dy != 0) || std::abs(dx) >= w || std::abs(dy) >= h) {
        InvalidateGrid();
        return;
    }
    RECT area;
    if (dx != 0)
        area = {info.Horz.FixedBoundary, 0, info.Horz.GridExtent, info.Vert.GridExtent};
    else
        area = {0, info.Vert.FixedBoundary, info.Horz.GridExtent, info.Vert.GridExtent};
    area = LogicalRect(area);
    if (UseRightToLeftAlignment()) dx = -dx;
    ScrollWindowEx(WindowHandle(), -dx, -dy, &area, &area, nullptr, nullptr, SW_INVALIDATE);
}

// Only scrollable coordinates are considered. A cell before the first one becomes the first. A
// cell past the last fully visible one takes the CalcMaxTopLeft corner, but never moves back from
// the current one.
void TCustomGrid::ClampInView(const TGridCoord& cell) {
    if (!HandleAllocated()) return;
    TGridDrawInfo info;
    CalcDrawInfo(info);
    TGridCoord tl = topLeft_;
    TGridCoord max = CalcMaxTopLeft(cell, info);
    if (cell.X >= fixedCols_) {
        if (cell.X < tl.X)
            tl.X = cell.X;
        else if (cell.X > info.Horz.LastFullVisibleCell)
            tl.X = std::max(max.X, tl.X);
    }
    if (cell.Y >= fixedRows_) {
        if (cell.Y < tl.Y)
            tl.Y = cell.Y;
        else if (cell.Y > info.Vert.LastFullVisibleCell)
            tl.Y = std::max(max.Y, tl.Y);
    }
    if (!(tl == topLeft_)) MoveTopLeft(tl.X, tl.Y);
}

void TCustomGrid::TopLeftChanged() {
    if (OnTopLeftChanged) OnTopLeftChanged(this);
}

void TCustomGrid::UpdateScrollRange() {
    if (!HandleAllocated() || updatingScrollRange_) return;
    // updatingScrollRange_ stays set for the call, so a nested call returns at once.
    TFlagGuard reset(updatingScrollRange_);
    TGridDrawInfo info;
    CalcDrawInfo(info);
    auto setBar = [&](int bar, const TGridAxisDrawInfo& a, int first, int lastFull) {
        SCROLLINFO si;
        si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
        si.nMin = 0;
        // The range covers the scrollable cells, the page is the count of fully visible ones, and
        // the position is the first cell less the fixed ones. With 20 rows, 1 fixed, top row 5 and
        // row 14 last full, this gives max 18, page 10 and position 4.
        si.nMax = std::max(0, a.GridCellCount - a.FixedCellCount - 1);
        si.nPage = UINT(std::max(1, lastFull - first + 1));
        si.nPos = first - a.FixedCellCount;
        // Right to left the first columns stand at the right: so does the thumb.
        if (bar == SB_HORZ && UseRightToLeftAlignment()) si.nPos = std::max(0, si.nMax - int(si.nPage) + 1 - si.nPos);
        SetScrollInfo(WindowHandle(), bar, &si, TRUE);
    };
    if (scrollBars_ == ssVertical || scrollBars_ == ssBoth)
        setBar(SB_VERT, info.Vert, topLeft_.Y, info.Vert.LastFullVisibleCell);
    if (scrollBars_ == ssHorizontal || scrollBars_ == ssBoth)
        setBar(SB_HORZ, info.Horz, topLeft_.X, info.Horz.LastFullVisibleCell);
}

void TCustomGrid::HandleScroll(int bar, Message& msg) {
    // The low word is the scroll code and the high word the thumb position.
    int code = LOWORD(msg.WParam);
    int pos = HIWORD(msg.WParam);
    if (bar == SB_HORZ && UseRightToLeftAlignment()) MirrorHorzScroll(code, pos);
    ModifyScrollBar(bar, code, pos);
    msg.Result = 0;
}

// The window's own horizontal bar of a right-to-left grid runs the other
// way: its left arrow shows the columns further on.
void TCustomGrid::MirrorHorzScroll(int& code, int& pos) {
    switch (code) {
    case SB_LINEUP: code = SB_LINEDOWN; break;
    case SB_LINEDOWN: code = SB_LINEUP; break;
    case SB_PAGEUP: code = SB_PAGEDOWN; break;
    case SB_PAGEDOWN: code = SB_PAGEUP; break;
    case SB_TOP: code = SB_BOTTOM; break;
    case SB_BOTTOM: code = SB_TOP; break;
    // The thumb position is flipped with the same formula UpdateScrollRange uses, so one undoes
    // the other: with max 18 and page 10, position 5 becomes 4.
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: {
        SCROLLINFO si;
        si.fMask = SIF_RANGE | SIF_PAGE;
        if (GetScrollInfo(WindowHandle(), SB_HORZ, &si)) pos = std::max(0, si.nMax - int(si.nPage) + 1 - pos);
        break;
    }
    default: break;
    }
}

void TCustomGrid::ModifyScrollBar(int bar, int code, int pos) {
    TGridDrawInfo info;
    CalcDrawInfo(info);
    bool vert = bar == SB_VERT;
    const TGridAxisDrawInfo& a = vert ? info.Vert : info.Horz;
    // The largest first cell is the one CalcMaxTopLeft gives for the last cell. Line steps move
    // one cell, page steps move by the number of fully visible cells, and thumb positions are
    // offset by the fixed count.
    int maxFirst = vert ? CalcMaxTopLeft({colCount_ - 1, rowCount_ - 1}, info).Y
                        : CalcMaxTopLeft({colCount_ - 1, rowCount_ - 1}, info).X;
    int first = a.FirstGridCell;
    int page = std::max(1, a.LastFullVisibleCell - first + 1);
    int next = first;
    auto step = [&](int dir) {
        int i = first + dir;
        // Hidden columns take no room: one line step passes them.
        while (!vert && i > a.FixedCellCount && i < a.GridCellCount - 1 && a.GetExtent(i) < 0) i += dir;
        return i;
    };
    switch (code) {
    case SB_LINEUP: next = step(-1); break;
    case SB_LINEDOWN: next = step(1); break;
    case SB_PAGEUP: next = first - page; break;
    case SB_PAGEDOWN: next = first + page; break;
    case SB_THUMBPOSITION: next = a.FixedCellCount + pos; break;
    case SB_THUMBTRACK:
        if (!options_.Contains(goThumbTracking)) return;
        next = a.FixedCellCount + pos;
        break;
    case SB_TOP: next = a.FixedCellCount; break;
    case SB_BOTTOM: next = maxFirst; break;
    default: return;
    }
    // The upper bound is never below the fixed count, so clamp has a valid range even when
    // everything fits.
    next = std::clamp(next, a.FixedCellCount, std::max(a.FixedCellCount, maxFirst));
    if (vert)
        MoveTopLeft(topLeft_.X, next);
    else
        MoveTopLeft(next, topLeft_.Y);
    // MoveTopLeft returns early when nothing changes, so this call still puts a dragged thumb back
    // to the real position.
    UpdateScrollRange();
}

void TCustomGrid::TimedScroll(TGridScrollDirection direction) {
    TGridDrawInfo info;
    CalcDrawInfo(info);
    TGridCoord max = CalcMaxTopLeft({colCount_ - 1, rowCount_ - 1}, info);
    TGridCoord tl = topLeft_;
    // Each tick moves at most one cell per direction, within the fixed cells and the largest
    // top-left.
    if (direction.Contains(sdLeft) && tl.X > fixedCols_) --tl.X;
    if (direction.Contains(sdRight) && tl.X < max.X) ++tl.X;
    if (direction.Contains(sdUp) && tl.Y > fixedRows_) --tl.Y;
    if (direction.Contains(sdDown) && tl.Y < max.Y) ++tl.Y;
    if (tl == topLeft_) return;
    MoveTopLeft(tl.X, tl.Y);
    if (gridState_ != gsSelecting) return;
    // After the move, the visible cells are different. While selecting, the selection is extended
    // to the cell at the edge that came into view, and current_ is kept on any axis that did not
    // scroll.
    CalcDrawInfo(info);
    TGridCoord cell = current_;
    if (direction.Contains(sdLeft)) cell.X = topLeft_.X;
    if (direction.Contains(sdRight)) cell.X = info.Horz.LastFullVisibleCell;
    if (direction.Contains(sdUp)) cell.Y = topLeft_.Y;
    if (direction.Contains(sdDown)) cell.Y = info.Vert.LastFullVisibleCell;
    ExtendSelectionTo(cell);
}

void TCustomGrid::HandleTimer() {
    // Acts only during selecting or moving. The cursor counts as beyond an edge when it is over
    // the fixed cells or past the last drawn cell. Row moving ignores the horizontal direction and
    // column moving the vertical one.
    if (gridState_ != gsSelecting && gridState_ != gsColMoving && gridState_ != gsRowMoving) return;
    POINT p;
    GetCursorPos(&p);
    win::ScreenToClient(WindowHandle(), &p);
    p.x = LogicalX(p.x);
    TGridDrawInfo info;
    CalcDrawInfo(info);
    TGridScrollDirection dir;
    if (gridState_ != gsRowMoving) {
        if (p.x < info.Horz.FixedBoundary)
            dir.Include(sdLeft);
        else if (p.x >= info.Horz.GridBoundary)
            dir.Include(sdRight);
    }
    if (gridState_ != gsColMoving) {
        if (p.y < info.Vert.FixedBoundary)
            dir.Include(sdUp);
        else if (p.y >= info.Vert.GridBoundary)
            dir.Include(sdDown);
    }
    if (dir.Bits() == 0) return;
    // The XOR moving line must not travel with the scrolled pixels.
    bool moving = gridState_ == gsColMoving || gridState_ == gsRowMoving;
    if (moving) DrawMove();
    TimedScroll(dir);
    if (moving) {
        // The drop place follows to the cell that came into view at the edge.
        CalcDrawInfo(info);
        if (dir.Contains(sdLeft)) movePos_ = topLeft_.X;
        if (dir.Contains(sdRight)) movePos_ = info.Horz.LastFullVisibleCell;
        if (dir.Contains(sdUp)) movePos_ = topLeft_.Y;
        if (dir.Contains(sdDown)) movePos_ = info.Vert.LastFullVisibleCell;
        // Pending painting is flushed so that the moving line is drawn on the scrolled pixels.
        Update();
        DrawMove();
    }
}

bool TCustomGrid::DoMouseWheelDown(TShiftState shift, POINT mousePos) {
    auto alive = Alive();
    // The inherited handler goes first. If it handled the wheel or the grid is gone, the result is
    // true; otherwise the current row moves down one, and true is returned either way.
    if (TCustomControl::DoMouseWheelDown(shift, mousePos) || !*alive) return true;
    if (current_.Y < rowCount_ - 1) SetRow(current_.Y + 1);
    return true;
}

bool TCustomGrid::DoMouseWheelUp(TShiftState shift, POINT mousePos) {
    auto alive = Alive();
    if (TCustomControl::DoMouseWheelUp(shift, mousePos) || !*alive) return true;
    // The current row never moves up into the fixed rows.
    if (current_.Y > fixedRows_) SetRow(current_.Y - 1);
    return true;
}

} // namespace tv
