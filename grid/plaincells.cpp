// Data cells that nothing but the grid's own drawing shows: no cell event, no
// descendant's drawing, a column of text without images, check boxes, buttons,
// tree lines, wrapping or hidden duplicates, a grid read left to right. Such a
// cell gives the pixels DrawCell gives it (DrawCell, PaintDataCell and
// WriteCellText in the same order, what is the same for every cell, the
// grid's focus included, worked out once per repaint). The focused cell and
// the incremental search's cell still go through DrawCell.
#include "grid/plaincells.h"

#include <typeinfo>

#include "editors/memtable.h"
#include "framework/data/dataset.h"
#include "grid/celltext.h"
#include "grid/gridtypes.h"
#include "grid/sumlist.h"
#include "grid/unmirroredscope.h"

namespace tv {

bool TCustomDBGridEh::PreparePlainCells(TPlainCellsEh& plain) {
    // A descendant may draw its cells or choose their colours its own way.
    if (typeid(*this) != typeid(TDBGridEh) && typeid(*this) != typeid(TCustomDBGridEh)) return false;
    if (OnGetCellParams || OnDrawColumnCell || OnDrawDataCell) return false;
    if (!props_.DefaultDrawing || GridDesigning() || GridLoading() || !dataLink_->Active()) return false;
    if (UseRightToLeftAlignment() || optionsEh_.Contains(dghData3D)) return false;
    if (IsMirroredDC(Canvas()->Handle())) return false;
    TDataSet* ds = DataSet();
    if (!ds) return false;
    plain.records = ShownRecordCount();
    plain.vmargin = props_.Flat ? 1 : 2;
    const bool counted = ds->IsSequenced() || (parts_.SumList->Active() && parts_.SumList->VirtualRecords());
    plain.odd = OddRowColor();
    plain.even = EvenRowColor();
    plain.countRows = plain.odd != plain.even;
    TColumnEh* tree = MemTableLink() && MemTableLink()->TreeViewActive() && layout_.VisibleColumns.Count() > 0
                          ? layout_.VisibleColumns.Items(0)
                          : nullptr;
    plain.columns.resize(std::size_t(columns_->Count()));
    for (int i = 0; i < columns_->Count(); ++i) {
        TPlainCellsEh::Column& pc = plain.columns[std::size_t(i)];
        TColumnEh* column = columns_->Items(i);
        pc.column = column;
        pc.plain = (typeid(*column) == typeid(TDBGridColumnEh) || typeid(*column) == typeid(TColumnEh)) &&
                   !column->OnGetCellParams && !column->OnCheckDrawRequiredState && column != tree &&
                   !column->ImageList() && !column->Checkboxes() && !column->AlwaysShowEditButton() &&
                   !(column->WordWrap() && layout_.MultiLineRows) && !column->HideDuplicates() &&
                   !column->UseRightToLeftAlignment();
        if (!pc.plain) continue;
        pc.font = column->Font();
        pc.color = column->Color();
        pc.rowColors = pc.color == Color() && counted;
        pc.alignment = column->Alignment();
        pc.layout = column->Layout();
        pc.endEllipsis = column->EndEllipsis();
        pc.rightToLeftReading = column->UseRightToLeftReading();
    }
    return true;
}

bool TCustomDBGridEh::PaintPlainCell(TPlainCellsEh& plain, int col, int row, const win::RECT& rect,
                                     TGridDrawState state) {
    const int dataCol = col - indicatorOffset_, dataRow = row - titleRowCount_;
    if (dataCol < 0 || dataCol >= int(plain.columns.size()) || dataRow < 0 || dataRow >= plain.records) return false;
    const TPlainCellsEh::Column& pc = plain.columns[std::size_t(dataCol)];
    if (!pc.plain || rect.left >= rect.right || rect.top >= rect.bottom) return false;
    // The focus frame and the incremental search's prefix are drawn the whole way.
    if (state.Contains(gdFocused) || (IncSearchActive() && col == Col())) return false;
    parts_.ColCellParams->Col = col;
    parts_.ColCellParams->Row = row;
    if (plain.row != dataRow) {
        plain.entered.reset();
        plain.row = dataRow;
        plain.current = IsActiveRow(dataRow);
        plain.entered.emplace(*this, dataRow);
        plain.rowColorKnown = false;
    }
    TCanvas* c = Canvas();
    c->Brush()->SetStyle(bsSolid);
    // A font that looks the same stays selected (assigned again, it would be
    // selected into the device context anew with the same look), unless a
    // cell drawn the whole way came between and set the context its own way.
    if (!plain.fontKept || !c->Font()->Equals(pc.font)) c->Font()->Assign(pc.font);
    plain.fontKept = true;
    c->Brush()->SetColor(pc.color);
    TColor background = pc.color;
    if (pc.rowColors) {
        // Rows of one colour need not be counted (a search of the record).
        if (!plain.rowColorKnown)
            plain.rowColor =
                !plain.countRows || parts_.SumList->CurrentRecordNumber() % 2 == 1 ? plain.odd : plain.even;
        plain.rowColorKnown = true;
        background = plain.rowColor;
    }
    std::string& text = plain.text;
    text.clear();
    pc.column->AppendDisplayText(text);
    if (!plain.focused) plain.focused = Focused();
    CellColorsEh(dataCol, dataRow, c->Font(), background, state, plain.focused);
    c->Brush()->SetColor(background);
    DrawCellText(c, rect, true, 2, plain.vmargin, text, pc.alignment, pc.layout, false, pc.endEllipsis, 0, 0,
                 pc.rightToLeftReading);
    if (plain.current) DrawRequiredMark(pc.column, text, rect, true);
    return true;
}

} // namespace tv
