// Data cells that nothing but the grid's own drawing shows: no cell event, no
// descendant's drawing, a column of text without images, check boxes, buttons,
// tree lines, wrapping or hidden duplicates, a grid read left to right. Such a
// cell gives the pixels DrawCell gives it (DrawCell, PaintDataCell and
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

bool TCustomDBGridEh::PreparePlainCells(TPlainCellsEh& plain) {
    // A descendant may draw its cells or choose their colours its own way.
    if (typeid(*this) != typeid(TDBGridEh) && typeid(*this) != typeid(TCustomDBGridEh)) return false;
    if (OnGetCellParams || OnDrawColumnCell || OnDrawDataCell) return false;
    if (!props_.DefaultDrawing || GridDesigning() || GridLoading() || !dataLink_->Active()) return false;
    if (UseRightToLeftAlignment() || optionsEh_.Contains(dghData3D)) return false;
    if (IsMirroredDC(Canvas()->Handle())) return false;
    // The stock style changes no more than the colour of a highlighted cell's font.
    if (props_.Style && typeid(*props_.Style) != typeid(TDBGridEhStyle)) return false;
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
    TPlainCellsEh::Column& pc = plain.columns[std::size_t(dataCol)];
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
    // The cells gathered are drawn in the look they were gathered in.
    if (!plain.fontKept || !c->Font()->Equals(pc.font)) {
        if (!plain.cells.empty() && !c->Font()->LooksLike(pc.font)) FlushPlainCells(plain);
        c->Font()->Assign(pc.font);
    }
    plain.fontKept = true;
    TColor background = pc.color;
    if (pc.rowColors) {
        // Rows of one colour need not be counted (a search of the record).
        if (!plain.rowColorKnown)
            plain.rowColor =
                !plain.countRows || parts_.SumList->CurrentRecordNumber() % 2 == 1 ? plain.odd : plain.even;
        plain.rowColorKnown = true;
        background = plain.rowColor;
    }
    const std::size_t slot = plain.cells.size();
    if (plain.texts.size() <= slot) plain.texts.resize(slot + 1);
    std::string& text = plain.texts[slot];
    text.clear();
    pc.column->AppendDisplayText(text);
    if (!plain.focused) plain.focused = Focused();
    CellColorsEh(dataCol, dataRow, c->Font(), background, state, plain.focused);
    const TFontStyles looks = c->Font()->Style();
    if (pc.alignment != taLeftJustify && (looks.Contains(fsBold) || looks.Contains(fsItalic))) {
        // Such a text is measured as DrawCellText measures it, and drawn at once.
        FlushPlainCells(plain);
        c->Brush()->SetColor(background);
        DrawCellText(c, rect, true, 2, plain.vmargin, text, pc.alignment, pc.layout, false, pc.endEllipsis, 0, 0,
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
        cell.y = CellTextTop(rect, plain.vmargin, pc.layout, pc.textHeight);
        cell.color = ColorToRGB(c->Font()->Color());
        cell.background = ColorToRGB(background);
        plain.cells.push_back(cell);
    }
    if (plain.current && RequiredMarkShown(pc.column, text, true)) {
        // Its dots' gaps take the brush's colour, the cell's background.
        FlushPlainCells(plain);
        c->Brush()->SetColor(background);
        PaintRequiredMark(rect);
    }
    return true;
}

void TCustomDBGridEh::FlushPlainCells(TPlainCellsEh& plain) {
    if (plain.cells.empty()) return;
    for (std::size_t i = 0; i < plain.cells.size(); ++i) plain.cells[i].text = plain.texts[i];
    Canvas()->TextRects(plain.cells.data(), plain.cells.size());
    plain.cells.clear();
}

} // namespace tv
