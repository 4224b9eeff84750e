// A title button held down: its pressed look while the mouse stays over it,
// the release over it that clicks it and toggles its sort marker, and the
// sort a Ctrl click leaves pending until Ctrl is let go (the grid's KeyUp)
// or the focus leaves.
#include "grid/gridtitlepress.h"

#include <cstdlib>

#include "grid/dbgrideh.h"
#include "grid/gridpress.h"
#include "platform/window/input.h"
#include "platform/window/messages.h"

namespace tv {

using namespace tv::win;

// False once End has reset the column, even while the grid still tracks the mouse.
bool TTitlePressEh::Tracked() const { return grid_.mouse_.MouseTracking && PressedTitleCol >= 0; }

void TCustomDBGridEh::UpdateTitlePressState(int x, int y) {
    int col = titlePress_->PressedTitleCol;
    if (col < 0) return;
    win::RECT r = CellRect(col, 0);
    win::RECT client = ClientRect();
    // The look counts only inside both the title cell and the client area; with multi-level titles
    // only the leaf's band at the bottom of the cell counts.
    bool inside = x >= r.left && x < r.right && y >= r.top && y < r.bottom && x >= 0 && y >= 0 && x < client.right &&
                  y < client.bottom;
    if (props_.UseMultiTitle && inside) {
        THeadTreeNode* leaf = LeafFieldNode(col - indicatorOffset_);
        if (leaf) inside = y >= r.bottom - leaf->Height;
    }
    // Row 0 is repainted only when the look flips, not on every mouse move.
    if (inside != titlePress_->TitlePressedLook) {
        titlePress_->TitlePressedLook = inside;
        InvalidateRow(0);
    }
}

void TTitlePressEh::Move(int x, int y) {
    grid_.UpdateTitlePressState(x, y);
    // A sideways move of more than 3 pixels, with column resizing allowed, starts a column move:
    // pressed at x 100, moving to 104 starts it, 103 does not.
    if (std::abs(x - grid_.mouse_.PressPoint.x) <= 3 || !grid_.options_.Contains(dgColumnResize)) return;
    // Far enough sideways, the title press becomes a column move.
    POINT press = grid_.mouse_.PressPoint;
    grid_.CancelRowSizing();
    if (grid_.HandleAllocated()) SetCapture(grid_.WindowHandle());
    grid_.Canvas()->Pen()->SetColor(kMovingLineColorEh);
    // The base grid gets the original press point, so the move starts where the title was pressed.
    grid_.TCustomGrid::MouseDown(mbLeft, {}, press.x, press.y);
}

bool TTitlePressEh::Release(TMouseButton& button, TShiftState shift, int x, int y) {
    // Title clicks and sorting run event handlers that may free the grid; alive is checked after
    // each, and false stops all further use of the grid.
    auto alive = grid_.Alive();
    if (Tracked()) {
        int col = PressedTitleCol;
        win::RECT client = grid_.ClientRect();
        TGridCoord cell = grid_.MouseCoord(x, y);
        bool clicked = x >= 0 && y >= 0 && x < client.right && y < client.bottom && cell.Y == 0 && cell.X == col;
        if (clicked && grid_.props_.UseMultiTitle)
            if (THeadTreeNode* leaf = grid_.LeafFieldNode(col - grid_.indicatorOffset_))
                clicked = y >= grid_.CellRect(col, 0).bottom - leaf->Height + 1;
        // Tracking ends before the click handler runs.
        grid_.EndMouseTracking();
        int dataCol = col - grid_.indicatorOffset_;
        if (clicked && dataCol >= 0 && dataCol < grid_.columns_->Count()) {
            TColumnEh* column = grid_.columns_->Items(dataCol);
            grid_.TitleBtnClick(dataCol, column);
            if (!*alive) return false;
            bool ctrl = shift.Contains(ssCtrl);
            // A plain click sorts at once; a Ctrl click leaves the sort pending. The toggle gets
            // true only for a Ctrl click with multi-sort marking.
            SortMarkingPending = ctrl;
            if (grid_.optionsEh_.Contains(dghAutoSortMarking)) {
                column->Title()->ToggleSortMarker(ctrl && grid_.optionsEh_.Contains(dghMultiSortMarking));
                if (!ctrl) grid_.SortMarkingChanged();
                if (!*alive) return false;
            }
        }
    }
    // Runs whether or not a title was tracked: the right press is closed, and the caller sees a
    // left release.
    if (RightTitlePress) {
        RightTitlePress = false;
        if (grid_.GridHasCapture()) ReleaseCapture();
        button = mbLeft;
    }
    return true;
}

void TTitlePressEh::End() {
    // Row 0 is repainted only if the title looked pressed.
    bool repaint = TitlePressedLook;
    TitlePressedLook = false;
    PressedTitleCol = -1;
    if (repaint && grid_.HandleAllocated()) grid_.InvalidateRow(0);
}

void TTitlePressEh::ApplyPendingSortMarking() {
    if (!SortMarkingPending) return;
    // The flag is cleared before sorting, so a nested call does not sort twice.
    SortMarkingPending = false;
    grid_.SortMarkingChanged();
}

void TCustomDBGridEh::KeyUp(WORD& key, TShiftState shift) {
    auto alive = Alive();
    if (key == VK_CONTROL) titlePress_->ApplyPendingSortMarking();
    // Sorting may free the grid, so the base KeyUp runs only if the grid is still alive.
    if (*alive) TCustomGrid::KeyUp(key, shift);
}

void TCustomDBGridEh::SortMarkingChanged() {
    if (!optionsEh_.Contains(dghAutoSortMarking)) return;
    // A handler replaces the data service's sorting instead of adding to it.
    if (OnSortMarkingChanged)
        OnSortMarkingChanged(this);
    else
        DataServiceApplySorting();
}

} // namespace tv
