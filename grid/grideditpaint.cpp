// The cell editor's own painting over the edit's text: the tree area of a
// tree's first column, the cell's image beside it and the dotted red mark of
// a required field that is still empty.
#include "editors/paintutils.h"
#include "framework/data/dataset.h"
#include "framework/data/field.h"
#include "grid/column.h"
#include "grid/dbgrideh.h"
#include "grid/gridinplaceedit.h"
#include "grid/gridroutines.h"
#include "grid/unmirroredscope.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/objects.h"
#include "platform/gdi/shapes.h"

namespace tv {

using namespace tv::win;

// Zero when there is no column, no image list, or the column does not show image and text;
// otherwise the image width plus 5 pixels of gap, so 16-pixel images give 21.
int TDBGridInplaceEdit::ImageAreaWidth() const {
    TColumnEh* c = Column();
    if (!c || !c->ImageList() || !c->ShowImageAndText()) return 0;
    return c->ImageList()->Width() + 5;
}

int TDBGridInplaceEdit::TreeAreaWidth() const {
    TCustomDBGridEh* g = Grid();
    TColumnEh* c = Column();
    // Only the grid's first visible column carries the tree area. Its width is capped at the
    // editor's own width, so a narrow editor never gets a tree area wider than itself.
    if (!g || !c || g->VisibleColumns().Count() == 0 || g->VisibleColumns().Items(0) != c) return 0;
    return std::min(g->GetTreeIndent(), Width());
}

void TDBGridInplaceEdit::RefreshCellImageIndex() {
    TColumnEh* c = Column();
    if (!c || !c->ImageList()) return;
    // -1 means no image. A pick list is searched for the exact text, and a numeric field gets its
    // image from its value. Anything unmatched falls back to the column's NotInKeyListIndex.
    int index = -1;
    if (!c->PickListEmpty()) {
        index = LocateInStrings(c->PickList(), Text(), false);
    } else if (TField* f = c->Field(); f && IsNumericStepType(f->DataType())) {
        index = NumericImageIndex(f);
    }
    if (index == -1) index = c->NotInKeyListIndex();
    // An unchanged index skips the repaint.
    if (index == cellImageIndex_) return;
    cellImageIndex_ = index;
    Invalidate();
}

void TDBGridInplaceEdit::DrawRequiredState(TCanvas* canvas) {
    TCustomDBGridEh* g = Grid();
    TColumnEh* c = Column();
    if (!g || !c) return;
    TField* f = c->Field();
    TDataSet* ds = g->DataSet();
    bool draw = c->HighlightRequired() && g->DataLink()->Active() && ds &&
                (ds->State() == dsEdit || ds->State() == dsInsert) && f && f->Required() && f->IsNull();
    // The handler sees the computed decision and may turn it either way, so it runs even when draw
    // is false.
    if (c->OnCheckDrawRequiredState) c->OnCheckDrawRequiredState(this, Text(), draw);
    if (!draw) return;
    RECT text = GetTextRect();
    // The line runs along the bottom client row, inset 2 pixels from the text's left and 3 from
    // its right.
    int y = ClientHeight() - 1;
    HDC dc = canvas->Handle();
    HPEN pen = CreatePen(PS_DOT, 1, RGB(255, 0, 0));
    HGDIOBJ old = SelectObject(dc, pen);
    MoveToEx(dc, text.left + 2, y, nullptr);
    LineTo(dc, text.right - 3, y);
    // The old pen goes back into the DC before the new one is deleted, so the DC never holds a
    // deleted pen.
    SelectObject(dc, old);
    DeleteObject(pen);
}

void TDBGridInplaceEdit::DrawCellImage(HDC dc) {
    TColumnEh* c = Column();
    if (!c || !c->ImageList() || cellImageIndex_ < 0 || !Visible()) return;
    int w = c->ImageList()->Width();
    RECT r =
        c->UseRightToLeftAlignment() ? RECT{Width() - w - 2, 0, Width() - 2, Height()} : RECT{2, 0, w + 2, Height()};
    int tree = TreeAreaWidth();
    // The image then moves past the tree area, leftwards in a right-to-left grid.
    OffsetRect(&r, Grid()->UseRightToLeftAlignment() ? -tree : tree, 0);
    PaintImageListImage(dc, r, c->ImageList(), cellImageIndex_, false);
}

void TDBGridInplaceEdit::PaintWindow(HDC dc) {
    // The base draws the text first; the tree area, the image and the required mark are painted
    // over it in that order.
    TInplaceEdit::PaintWindow(dc);
    TColumnEh* c = Column();
    if (!c) return;
    TCanvas canvas;
    canvas.SetHandle(dc);
    if (int tree = TreeAreaWidth(); tree > 0) {
        // Drawn as the grid draws it, mirrored in a right-to-left grid.
        bool mirrored = Grid()->UseRightToLeftAlignment();
        if (mirrored) MirrorDC(dc, ClientWidth(), ClientHeight(), true);
        // Where the client stands in the grid's own coordinates: the tree's
        // dots keep the phase of the grid's.
        POINT origin = Grid()->ScreenToClient(ClientToScreen({0, 0}));
        // In a mirrored grid x counts from the grid's right edge: with a grid 500 wide, the editor
        // at x 100 and 80 wide, origin.x becomes 500 - 100 - 80 = 320.
        if (mirrored) origin.x = Grid()->ClientWidth() - origin.x - ClientWidth();
        Grid()->DrawTreeAreaOn(&canvas, c, {0, 0, tree, ClientHeight()}, true, origin);
        // The mirroring is undone before the image and the mark, which place themselves for
        // right-to-left.
        if (mirrored) MirrorDC(dc, ClientWidth(), ClientHeight(), false);
    }
    DrawCellImage(dc);
    DrawRequiredState(&canvas);
    canvas.SetHandle(nullptr);
}

} // namespace tv
