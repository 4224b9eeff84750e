/*
 * Starts, clears and draws the state of an indicator drag. The drop marker is a horizontal XOR
 * line along the target row's top or bottom edge.
 */
#include "grid/recordmovestate.h"

#include "grid/dbgrideh.h"

namespace tv {

void TRecordMoveStateEh::Start(int row, int level, const TBookmark& bookmark) {
    StartRow = TargetRow = row;
    StartLevel = TargetLevel = level;
    StartBookmark = bookmark;
}

void TRecordMoveStateEh::Clear() { *this = TRecordMoveStateEh(); }

void TRecordMoveStateEh::DrawMarker(TCustomDBGridEh& grid) const {
    if (!grid.HandleAllocated() || TargetRow < 0 || TargetRow >= grid.RowCount()) return;
    win::RECT r = grid.CellRect(0, TargetRow);
    // The line goes on the bottom edge when the target row is below the start row, or when it is
    // the same row at a lower level. For example, start row 3 and target row 5 give the bottom
    // edge.
    bool bottom = TargetRow > StartRow || (TargetRow == StartRow && TargetLevel < StartLevel);
    int y = bottom ? r.bottom : r.top;
    TCanvas* c = grid.Canvas();
    TPen saved;
    saved.Assign(c->Pen());
    c->Pen()->SetColor(clWhite);
    c->Pen()->SetStyle(psDot);
    c->Pen()->SetMode(pmXor);
    c->Pen()->SetWidth(5);
    // The marker's x is laid out: right to left it runs to the left edge.
    bool mirrored = grid.UseRightToLeftAlignment();
    if (mirrored) grid.SetCanvasRightToLeft(true);
    c->MoveTo(MarkerX, y);
    c->LineTo(grid.ClientWidth(), y);
    if (mirrored) grid.SetCanvasRightToLeft(false);
    c->Pen()->Assign(&saved);
}

} // namespace tv
