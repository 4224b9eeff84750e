// Data cells that nothing but the grid's own drawing shows: no cell event, no
// descendant's drawing, a column of text without images, check boxes, buttons,
// tree lines, wrapping or hidden duplicates, a grid read left to right. Such a
// cell gives the pixels DrawCell gives it (DrawCell, TCellPaintEh::PaintData and
// WriteCellText in the same order, what is the same for every cell, the
// grid's focus included, worked out once per repaint). The focused cell and
// the incremental search's cell still go through DrawCell.
// The cells of a row are gathered and drawn together (TCanvas::TextRects):
// their backgrounds, then their texts. A cell stays inside its rectangle, so
// the order between cells changes no pixel; what draws over a cell (the
// required mark) and every cell drawn the whole way come after the cells
// gathered before them.
#include "grid/plaincells.h"

#include <typeinfo>

#include "editors/memtable.h"
#include "framework/data/dataset.h"
#include "grid/celltext.h"
#include "grid/gridstyle.h"
#include "grid/gridtypes.h"
#include "grid/sumlist.h"
#include "grid/unmirroredscope.h"

namespace tv {

bool TCustomDBGridEh::TPlainCellsEh::Prepare() {
    // A descendant may draw its cells or choose their colours its own way.
    if (typeid(grid_) != typeid(TDBGridEh) && typeid(grid_) != typeid(TCustomDBGridEh)) return false;
    if (grid_.OnGetCellParams || grid_.OnDrawColumnCell || grid_.OnDrawDataCell) return false;
    if (!grid_.props_.DefaultDrawing || grid_.GridDesigning() || grid_.GridLoading() || !grid_.dataLink_->Active())
        return false;
    if (grid_.UseRightToLeftAlignment() || grid_.optionsEh_.Contains(dghData3D)) return false;
    if (IsMirroredDC(grid_.Canvas()->Handle())) return false;
    // The stock style changes no more than the colour of a highlighted cell's font.
    if (grid_.props_.Style && typeid(*grid_.props_.Style) != typeid(TDBGridEhStyle)) return false;
    TDataSet* ds = grid_.DataSet();
    if (!ds) return false;
    records = grid_.ShownRecordCount();
    vmargin = grid_.props_.Flat ? 1 : 2;
    const bool counted =
        ds->IsSequenced() || (grid_.parts_.SumList->Active() && grid_.parts_.SumList->VirtualRecords());
    odd = grid_.OddRowColor();
    even = grid_.EvenRowColor();
    countRows = odd != even;
    TColumnEh* tree =
        grid_.MemTableLink() && grid_.MemTableLink()->TreeViewActive() && grid_.layout_.VisibleColumns.Count() > 0
            ? grid_.layout_.VisibleColumns.Items(0)
            : nullptr;
    columns.resize(std::size_t(grid_.columns_->Count()));
    for (int i = 0; i < grid_.columns_->Count(); ++i) {
        TPlainCellsEh::Column& pc = columns[std::size_t(i)];
        TColumnEh* column = grid_.columns_->Items(i);
        pc.column = column;
        pc.plain = (typeid(*column) == typeid(TDBGridColumnEh) || typeid(*column) == typeid(TColumnEh)) &&
                   !column->OnGetCellParams && !column->OnCheckDrawRequiredState && column != tree &&
                   !column->ImageList() && !column->Checkboxes() && !column->AlwaysShowEditButton() &&
                   !(column->WordWrap() && grid_.layout_.MultiLineRows) && !column->HideDuplicates() &&
                   !column->UseRightToLeftAlignment();
        if (!pc.plain) continue;
        pc.font = column->Font();
        pc.color = column->Color();
        pc.rowColors = pc.color == grid_.Color() && counted;
        pc.alignment = column->Alignment();
        pc.layout = column->Layout();
        pc.endEllipsis = column->EndEllipsis();
        pc.rightToLeftReading = column->UseRightToLeftReading();
    }
    return true;
}

bool TCustomDBGridEh::TPlainCellsEh::Paint(int gridCol, int gridRow, const win::RECT& rect, TGridDrawState state) {
    const int dataCol = gridCol - grid_.indicatorOffset_, dataRow = gridRow - grid_.titleRowCount_;
    if (dataCol < 0 || dataCol >= int(columns.size()) || dataRow < 0 || dataRow >= records) return false;
    TPlainCellsEh::Column& pc = columns[std::size_t(dataCol)];
    if (!pc.plain || rect.left >= rect.right || rect.top >= rect.bottom) return false;
    // The focus frame and the incremental search's prefix are drawn the whole way.
    if (state.Contains(gdFocused) || (grid_.IncSearchActive() && gridCol == grid_.Col())) return false;
    grid_.parts_.ColCellParams->Col = gridCol;
    grid_.parts_.ColCellParams->Row = gridRow;
    if (row != dataRow) {
        entered.reset();
        row = dataRow;
        current = grid_.IsActiveRow(dataRow);
        entered.emplace(grid_, dataRow);
        rowColorKnown = false;
    }
    TCanvas* c = grid_.Canvas();
    c->Brush()->SetStyle(bsSolid);
    // A font that looks the same stays selected (assigned again, it would be
    // selected into the device context anew with the same look), unless a
    // cell drawn the whole way came between and set the context its own way.
    // The cells gathered are drawn in the look they were gathered in.
    if (!fontKept || !c->Font()->Equals(pc.font)) {
        if (!cells.empty() && !c->Font()->LooksLike(pc.font)) Flush();
        c->Font()->Assign(pc.font);
    }
    fontKept = true;
    TColor background = pc.color;
    if (pc.rowColors) {
        // Rows of one colour need not be counted (a search of the record).
        if (!rowColorKnown) rowColor = !countRows || grid_.parts_.SumList->CurrentRecordNumber() % 2 == 1 ? odd : even;
        rowColorKnown = true;
        background = rowColor;
    }
    const std::size_t slot = cells.size();
    if (texts.size() <= slot) texts.resize(slot + 1);
    std::string& text = texts[slot];
    text.clear();
    pc.column->AppendDisplayText(text);
    if (!focused) focused = grid_.Focused();
    grid_.CellColorsEh(dataCol, dataRow, c->Font(), background, state, focused);
    const TFontStyles looks = c->Font()->Style();
    if (pc.alignment != taLeftJustify && (looks.Contains(fsBold) || looks.Contains(fsItalic))) {
        // Such a text is measured as DrawCellText measures it, and drawn at once.
        Flush();
        c->Brush()->SetColor(background);
        DrawCellText(c, rect, true, 2, vmargin, text, pc.alignment, pc.layout, false, pc.endEllipsis, 0, 0,
                     pc.rightToLeftReading);
    } else {
        // Where DrawCellText puts the text.
        if (pc.endEllipsis) text = EllipsizeText(text, c, rect.right - rect.left - 2);
        win::TextCell cell;
        cell.rect = rect;
        switch (pc.alignment) {
        case taRightJustify:
            cell.x = rect.right - 3;
            cell.anchor = win::CellAnchor::Right;
            break;
        case taCenter:
            cell.x = rect.left + (rect.right - rect.left) / 2;
            cell.anchor = win::CellAnchor::Centre;
            break;
        default: cell.x = rect.left + 2;
        }
        // A text's height is its font's, whatever the text.
        if (pc.layout != tlTop && pc.textHeight < 0) pc.textHeight = c->TextHeight("W");
        cell.y = CellTextTop(rect, vmargin, pc.layout, pc.textHeight);
        cell.color = ColorToRGB(c->Font()->Color());
        cell.background = ColorToRGB(background);
        cells.push_back(cell);
    }
    if (current && grid_.RequiredMarkShown(pc.column, text, true)) {
        // Its dots' gaps take the brush's colour, the cell's background.
        Flush();
        c->Brush()->SetColor(background);
        grid_.PaintRequiredMark(rect);
    }
    return true;
}

void TCustomDBGridEh::TPlainCellsEh::Flush() {
    if (cells.empty()) return;
    for (std::size_t i = 0; i < cells.size(); ++i) cells[i].text = texts[i];
    grid_.Canvas()->TextRects(cells.data(), cells.size());
    cells.clear();
}

} // namespace tv
