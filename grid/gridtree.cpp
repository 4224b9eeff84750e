// The tree area of the first visible column, for a dataset that shows its
// records as a tree through IMemTableEh: its indentation, lines and node
// buttons, and expanding or collapsing a node by the mouse and the keys.
#include <algorithm>

#include "editors/memtable.h"
#include "editors/treelineglyph.h"
#include "framework/data/controlsoff.h"
#include "framework/data/dataset.h"
#include "grid/dbgrideh.h"
#include "grid/gridroutines.h"
#include "grid/gridstyle.h"
#include "platform/window/input.h"
#include "platform/window/messages.h"
#include "platform/window/paint.h"

namespace tv {

int TCustomDBGridEh::GetTreeIndent() const {
    if (!MemTableLink() || !MemTableLink()->TreeViewActive()) return 0;
    return std::max(0, MemTableLink()->TreeNodeLevel() * kTreeLevelWidthEh);
}

bool TCustomDBGridEh::DrawThemedOrTreeLines() {
    return IsFixedThemed() || (MemTableLink() && MemTableLink()->TreeViewActive() && options_.Contains(dgRowLines));
}

void TCustomDBGridEh::DrawTreeArea(TColumnEh* column, int row, win::RECT rect, TGridDrawState state) {
    (void)state;
    DrawTreeAreaOn(Canvas(), column, rect, row > TopRow());
}

void TCustomDBGridEh::DrawTreeAreaOn(TCanvas* c, TColumnEh* column, win::RECT rect, bool joinRowAbove,
                                     win::POINT origin) {
    if (!MemTableLink() || !MemTableLink()->TreeViewActive()) return;
    TColor saved = c->Brush()->Color();
    TColor color = column->Color();
    TDataSet* ds = DataSet();
    if (ds && parts_.Selection->DataCellSelected(column->Index(), ds->Bookmark()) && props_.Style) {
        TFont font;
        font.Assign(c->Font());
        props_.Style->GetDataCellColors(this, false, IsSelectionActive(), color, &font);
    }
    c->Brush()->SetColor(color);
    bool rowLines = options_.Contains(dgRowLines);
    int lineWidth = rowLines ? GridLineWidth() : 0;
    bool dotPhase = TreeDotPhase() != (((origin.x + origin.y) & 1) != 0);
    int level = MemTableLink()->TreeNodeLevel();
    int nextLevel = MemTableLink()->TreeNodeNextLevel();
    auto box = [&](int i) {
        win::RECT b{rect.left + (i - 1) * kTreeLevelWidthEh, rect.top, rect.left + i * kTreeLevelWidthEh, rect.bottom};
        b.right = std::min(b.right, rect.right);
        return b;
    };
    // Under a box the row line is painted over when the tree's lines go on below it.
    std::vector<bool> lineCovered(static_cast<std::size_t>(std::max(level, 1)) + 1, false);
    if (rowLines) lineCovered[1] = true;
    auto paint = [&](int i, int element) {
        win::RECT b = box(i);
        if (b.left >= b.right) return;
        if (lineCovered[static_cast<std::size_t>(i)]) b.bottom += lineWidth;
        c->FillRect(b);
        if (element >= 0) DrawTreeLineGlyph(c, b, element, 1, 1, dotPhase);
    };
    for (int i = 1; i < level; ++i) {
        paint(i, MemTableLink()->TreeNodeHasNextSibling(i) ? 9 : -1);
        if (rowLines && (nextLevel < 0 || i < nextLevel)) lineCovered[static_cast<std::size_t>(i) + 1] = true;
    }
    bool hasNext = MemTableLink()->TreeNodeHasNextSibling(level);
    int element;
    if (MemTableLink()->TreeNodeHasChildren())
        element = (MemTableLink()->TreeNodeExpanded() ? 0 : 3) + (hasNext ? 0 : 1);
    else
        element = hasNext ? 6 : 7;
    paint(std::max(level, 1), element);
    if (rowLines) {
        win::RECT last = box(std::max(level, 1));
        c->Brush()->SetColor(win::RGB(192, 192, 192));
        // The first row in view stops at its own top: above it lie the titles.
        c->FillRect({last.right - 1, joinRowAbove ? last.top - 2 : last.top, last.right, last.bottom});
    }
    c->Brush()->SetColor(saved);
}

// The dots lie on every other pixel of the rows as if every record stood in
// a row of its own, one under the other: rows whose pixels a scroll moved and
// rows painted anew meet. A row and its line an odd number of pixels high
// shift them by one on the screen for every odd number of rows above the
// first one in view, counted in the data.
bool TCustomDBGridEh::TreeDotPhase() {
    int step = DefaultRowHeight() + (options_.Contains(dgRowLines) ? GridLineWidth() : 0);
    if (step % 2 == 0) return false;
    int above = TopRow();
    if (!MemTableRowMode() && dataLink_->Active() && dataLink_->RecordCount() > 0)
        above = titleRowCount_ + std::max(0, RecNoOfRow(0) - 1);
    return above % 2 == 1;
}

// A tree row's line reaches two pixels up, through the row line, into the
// row above (not the first row in view, under the titles). Where the rows'
// pixels moved by `dy` inside `area`, whose rows start at its top, the
// pixels rows share with a neighbour they did not have before repaint: the
// first moved row reaches into the strip uncovered above it; a row painted
// in the strip uncovered below reaches above the strip; and a row pushed out
// at the bottom left its reach in the pixels moved there.
void TCustomDBGridEh::InvalidateTreeJoins(const win::RECT& area, int dy) {
    if (dy == 0 || !HandleAllocated() || !options_.Contains(dgRowLines) || !MemTableLink() ||
        !MemTableLink()->TreeViewActive())
        return;
    const int reach = 2;
    const int step = DefaultRowHeight() + GridLineWidth();
    auto invalidate = [&](int top, int bottom) {
        win::RECT band{area.left, std::max<int>(top, area.top), area.right, std::min<int>(bottom, area.bottom)};
        if (band.bottom > band.top) win::InvalidateRect(WindowHandle(), &band, win::FALSE);
    };
    if (dy < 0) {
        invalidate(area.bottom + dy - reach, area.bottom + dy);
        return;
    }
    invalidate(area.top + dy, area.top + dy + 1);
    if (step <= 0) return;
    int height = area.bottom - area.top;
    int pushedOut = area.top + (height + step - 1) / step * step;
    invalidate(pushedOut - reach, area.bottom);
}

bool TCustomDBGridEh::TreeMouseDown(int x, int y, bool checkOnly) {
    if (!MemTableLink() || !MemTableLink()->TreeViewActive() || !dataLink_->Active()) return false;
    TGridCoord cell = MouseCoord(x, y);
    TGridRect box = GetDataBoxRect();
    if (cell.X < box.Left || cell.Y < box.Top || cell.Y > box.Bottom) return false;
    int dataRow = cell.Y - titleRowCount_;
    if (dataRow >= ShownRecordCount()) return false;
    int dataCol = cell.X - indicatorOffset_;
    if (layout_.VisibleColumns.Count() == 0 || columns_->Items(dataCol) != layout_.VisibleColumns.Items(0))
        return false;
    TDataSet* ds = DataSet();
    int indent = 0, recNo = 0;
    bool expanded = false;
    Variant position = MemTableLink()->SavePosition();
    {
        TGridActiveRowGuard entered(*this, dataRow);
        indent = GetTreeIndent();
        expanded = MemTableLink()->TreeNodeExpanded();
        recNo = ds->RecNo();
    }
    // As laid out: right to left the tree area lies at the cell's right.
    win::RECT r = LogicalRect(CellRect(cell.X, cell.Y));
    x = LogicalX(x);
    if (x < r.left || x >= r.left + indent) return false;
    if (checkOnly) return true;
    int top = TopRow();
    int current = ds->RecNo();
    int result = 0;
    bool pressed = x >= r.left + indent - kTreeLevelWidthEh;
    TControlsOff off(ds);
    try {
        if (pressed) result = MemTableLink()->SetNodeExpanded(recNo - 1, !expanded);
        layout_.PaintLocked = true;
        if (!pressed || result < 1 || result == current)
            MemTableLink()->RestorePosition(position);
        else
            ds->SetRecNo(result);
    } catch (...) {
        layout_.PaintLocked = false;
        throw;
    }
    layout_.PaintLocked = false;
    off.Release();
    if (MemTableRowMode())
        SetTopRowClamped(top);
    else if (top >= FixedRows() && top < RowCount())
        SetTopRow(top);
    Invalidate();
    UpdateScrollBar();
    return true;
}

bool TCustomDBGridEh::TreeKeyDown(win::WORD key) {
    if (!MemTableRowMode() || !MemTableLink()->TreeViewActive() || !dataLink_->Active()) return false;
    if (key != win::VK_MULTIPLY && key != win::VK_ADD && key != win::VK_SUBTRACT) return false;
    TDataSet* ds = DataSet();
    if (ds->IsEmpty()) return false;
    bool expanded = MemTableLink()->TreeNodeExpanded();
    bool wanted = key == win::VK_MULTIPLY ? !expanded : key == win::VK_ADD;
    int recNo = ds->RecNo();
    if (wanted != expanded && MemTableLink()->TreeNodeHasChildren()) {
        int result = MemTableLink()->SetNodeExpanded(recNo - 1, wanted);
        if (result >= 1 && result != ds->RecNo()) ds->SetRecNo(result);
        Invalidate();
        UpdateScrollBar();
    }
    // The typed character of the key is the tree's too, not the editor's.
    if (HandleAllocated()) KillMessage(WindowHandle(), win::WM_CHAR);
    return true;
}

} // namespace tv
