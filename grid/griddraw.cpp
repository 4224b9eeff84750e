// The grid's cells: indicator, data, footer and filter-row cells, the rows
// between, buttons and check boxes in cells, the incremental-search text, and
// the colours of highlighted cells.
#include <algorithm>
#include <optional>

#include "core/strutils.h"
#include "editors/buttonfaces.h"
#include "editors/memtable.h"
#include "framework/data/dataset.h"
#include "framework/data/field.h"
#include "framework/ui/picture.h"
#include "grid/cellpaint.h"
#include "grid/celltext.h"
#include "grid/gridinplaceedit.h"
#include "grid/gridstyle.h"
#include "grid/gridunit.h"
#include "grid/incsearchstate.h"
#include "grid/platformwrappers.h"
#include "grid/unmirroredscope.h"
#include "platform/gdi/clipping.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/edges.h"
#include "platform/gdi/mapping.h"
#include "platform/gdi/text.h"
#include "platform/window/sysmetrics.h"

namespace tv {

// --- the pipeline ---

void TCustomDBGridEh::DrawCell(int col, int row, const win::RECT& given, TGridDrawState state) {
    // Set before any early return, so ColCellParams names this cell even when nothing is drawn for
    // it.
    parts_.ColCellParams->Col = col;
    parts_.ColCellParams->Row = row;
    // An empty or inverted rectangle (left >= right) draws nothing.
    if (given.left >= given.right) return;
    TCanvas* c = Canvas();
    c->Brush()->SetStyle(bsSolid);
    // While the grid loads, each cell is only filled with the grid colour.
    if (GridLoading()) {
        c->Brush()->SetColor(Color());
        c->FillRect(given);
        return;
    }
    TCellPaintEh p(*this);
    p.col = col;
    p.row = row;
    p.given = p.rect = given;
    p.state = state;
    p.raised = IsCellRaised(col, row, state);
    p.type = GetCellType(col, row, p.areaCol, p.areaRow);
    // Data rows and columns count from the first row under the titles and the first column after
    // the indicator. For example, with two title rows and an indicator offset of 1, cell (3, 5) is
    // data column 2 and data row 3. Negative values mean title rows or the indicator column.
    p.dataRow = row - titleRowCount_;
    p.dataCol = col - indicatorOffset_;
    // A raised cell draws inside a one-pixel border, which the 3D edge at the end fills when the
    // fixed area is not themed; a margin of 1 matches that inset.
    if (p.raised) {
        p.rect = {given.left + 1, given.top + 1, given.right - 1, given.bottom - 1};
        p.margin = 1;
    }
    // Flat grids take one pixel off the vertical text margin.
    p.vmargin = props_.Flat ? p.margin - 1 : p.margin;

    // Fixed cells left of the first data column form the indicator column.
    if (state.Contains(gdFixed) && p.dataCol < 0) {
        p.PaintIndicator();
    } else if (p.dataCol >= columns_->Count()) {
        c->Brush()->SetColor(Color());
        c->FillRect(given);
        return;
    } else {
        TColumnEh* column = columns_->Items(p.dataCol);
        // Data and footer rows take the column's font and colour; title rows take the font and
        // colour of its title.
        if (!state.Contains(gdFixed) || p.dataRow >= 0) {
            c->Font()->Assign(column->Font());
            c->Brush()->SetColor(column->Color());
        } else {
            c->Font()->Assign(column->Title()->Font());
            c->Brush()->SetColor(column->Title()->Color());
        }
        // The top title row is painted by PaintTopTitle, and the early return also skips the
        // raised edge drawn at the end of this method.
        if (p.dataRow < 0 && row == 0 && options_.Contains(dgTitles)) {
            p.PaintTopTitle(column);
            return;
        }
        // The remaining title rows, such as the filter row, go to DrawTitleCell.
        if (p.dataRow < 0) {
            p.highlighted = CellSelected(col, row, {}, p.dataCol);
            if (p.raised && IsFixedThemed()) FillFixedBackground(p.rect, false, p.highlighted, {});
            DrawTitleCell(col, row, p.highlighted, state, p.rect, p.type, p.areaCol, p.areaRow);
        } else if (!dataLink_->Active()) {
            c->FillRect(p.rect);
        } else if (p.dataRow < ShownRecordCount()) {
            p.PaintData(column);
        } else if (props_.FooterRowCount > 0 && p.type.Area == caFooterEh) {
            p.PaintFooter(column);
        } else {
            TColor background = c->Brush()->Color();
            p.highlighted = GetTitleParams(col, row, c->Font(), background, CellSelected(col, row, {}, p.dataCol),
                                           state, p.type, p.areaCol, p.areaRow);
            c->Brush()->SetColor(background);
            if (p.raised && IsFixedThemed())
                FillFixedBackground(p.rect, false, p.highlighted, {});
            else
                c->FillRect(p.rect);
        }
    }
    // Themed fixed cells get their look from FillFixedBackground, so the 3D edge is drawn only
    // when there is no theme.
    if (p.raised && !IsFixedThemed()) DrawEdgeEh(c, given, true, true, false, false);
}

void TCustomDBGridEh::TCellPaintEh::PaintIndicator() {
    TCanvas* c = grid_.Canvas();
    // In the separator area between the records and the footer, the cell takes the grid colour
    // unless dghFrozen3D is set.
    bool separator = grid_.props_.FooterRowCount > 0 && type.Area == caSeparatorEh;
    c->Brush()->SetColor(separator && !grid_.optionsEh_.Contains(dghFrozen3D) ? grid_.Color() : grid_.FixedColor());
    c->Font()->Assign(grid_.Font());
    bool selected = false, current = false;
    if (grid_.dataLink_->Active()) {
        // When everything is selected, rows outside the records show as selected; for record rows
        // the multi-select check below replaces this value.
        selected = grid_.parts_.Selection->SelectionType() == gstAll;
        if (dataRow >= 0 && dataRow < grid_.ShownRecordCount()) {
            current = grid_.IsActiveRow(dataRow);
            // The bookmark below is read while this guard for dataRow is alive; the guard ends
            // with this block, before the image is drawn.
            TGridActiveRowGuard entered(grid_, dataRow);
            selected = grid_.options_.Contains(dgMultiSelect) &&
                       grid_.parts_.Selection->DataCellSelected(dataCol, grid_.DataSet()->Bookmark());
        }
        // Selected indicator cells take title-style highlight colours.
        if (selected) {
            TColor background = c->Brush()->Color();
            highlighted = grid_.GetTitleParams(col, row, c->Font(), background, true, state, type, areaCol, areaRow);
            c->Brush()->SetColor(background);
        }
    }
    if (raised && grid_.IsFixedThemed())
        grid_.FillFixedBackground(rect, false, selected, {});
    else
        c->FillRect(rect);
    TDataSet* ds = grid_.DataSet();
    // Only the current row or a selected row gets an image.
    if (!ds || !(current || selected)) return;
    // Only the current record shows the dataset's state: a selected record
    // that is not current is not being edited.
    int image = -1;
    if (current) {
        switch (ds->State()) {
        // These are indexes into the indicator images. A browsed current row shows 5 when it is
        // also selected and 6 during incremental search; otherwise it shows 0. Edit shows 1,
        // insert shows 2, and any other state shows 0.
        case dsBrowse: image = selected ? 5 : grid_.IncSearchActive() ? 6 : 0; break;
        case dsEdit: image = 1; break;
        case dsInsert: image = 2; break;
        default: image = 0;
        }
        // Remembered so that InvalidateIndicator can repaint this row's indicator cell.
        grid_.layout_.IndicatorRow = grid_.titleRowCount_ + dataRow;
    }
    TCustomImageList* images = DBGridEhIndicators();
    // No image list, or an index past its count, draws nothing. The image is right-aligned inside
    // the margin and centred vertically. For example, a 16-pixel image in a cell from 0 to 20 wide
    // and 0 to 18 high, with margin 1, lands at x 3, y 1.
    if (image >= 0 && images && image < images->Count())
        images->Draw(c, rect.right - images->Width() - margin, (rect.top + rect.bottom - images->Height()) / 2, image,
                     true);
}

void TCustomDBGridEh::TCellPaintEh::PaintData(TColumnEh* column) {
    TCanvas* c = grid_.Canvas();
    TGridDrawState drawState = state;
    bool currentRecord = grid_.IsActiveRow(dataRow);
    TGridActiveRowGuard entered(grid_, dataRow);
    TDataSet* ds = grid_.DataSet();

    TColor background = c->Brush()->Color();
    // Odd and even row colours apply only when the column keeps the grid colour and the record
    // number is cheap to read: the dataset is sequenced, or the sum list is active with virtual
    // records.
    if (column->Color() == grid_.Color() &&
        (ds->IsSequenced() || (grid_.parts_.SumList->Active() && grid_.parts_.SumList->VirtualRecords()))) {
        // Rows of one colour need not be counted (a search of the record for each cell).
        const TColor odd = grid_.OddRowColor(), even = grid_.EvenRowColor();
        // When both colours are equal, the record number is never read. Otherwise odd record
        // numbers take OddRowColor: record 3 is odd, record 4 is even.
        background = odd == even || grid_.parts_.SumList->CurrentRecordNumber() % 2 == 1 ? odd : even;
    }
    win::RECT textRect = rect;
    // In tree view the first visible column starts with the tree indent, clipped to the cell, and
    // the text begins after it.
    if (grid_.MemTableLink() && grid_.MemTableLink()->TreeViewActive() && grid_.layout_.VisibleColumns.Count() > 0 &&
        column == grid_.layout_.VisibleColumns.Items(0)) {
        c->Brush()->SetColor(background);
        int right = std::min(textRect.right, textRect.left + grid_.GetTreeIndent());
        grid_.DrawTreeArea(column, row, {textRect.left, textRect.top, right, textRect.bottom}, drawState);
        textRect.left = right;
    }
    // Room is kept on the right for buttons that are always shown; the text rectangle never gets a
    // negative width.
    if (column->AlwaysShowEditButton())
        textRect.right = std::max(textRect.left, textRect.right - column->EditButtonsWidth());

    // The parameters start from the column's defaults. OnGetCellParams may then change them,
    // followed by the column's GetColCellParams, and the canvas takes the result.
    TColCellParamsEh* params = grid_.parts_.ColCellParams.get();
    params->Text = column->DisplayText();
    params->State = drawState;
    params->SetFont(c->Font());
    params->Alignment = column->Alignment();
    params->Background = background;
    params->ImageIndex = column->GetImageIndex();
    params->CheckboxState = column->GetCheckboxState();
    grid_.GetCellParams(column, params->Font(), params->Background, drawState);
    column->GetColCellParams(false, params);
    c->Font()->Assign(params->Font());
    background = params->Background;
    // Selection colours are applied last; a true return marks the cell as selected for everything
    // drawn after this point.
    if (grid_.GetCellParamsEh(dataCol, dataRow, c->Font(), background, drawState, params->Text))
        drawState.Include(gdSelected);
    highlighted = drawState.Contains(gdSelected);
    c->Brush()->SetColor(background);

    bool duplicate = false;
    // A value equal to the prior record's is blanked and loses its image; the flag later joins the
    // row line above to this cell.
    if (column->HideDuplicates() && grid_.SameAsPriorRecord(column, params->Text)) {
        params->Text.clear();
        params->ImageIndex = -1;
        duplicate = true;
    }
    // Word wrap needs both the column setting and multi-line rows.
    bool wrap = column->WordWrap() && grid_.layout_.MultiLineRows;
    // With DefaultDrawing off or an empty rectangle, only the buttons, marks and event hooks below
    // paint.
    if (grid_.props_.DefaultDrawing && rect.left < rect.right && rect.top < rect.bottom) {
        if (raised && grid_.IsFixedThemed()) grid_.FillFixedBackground(rect, false, highlighted, {});
        if (column->ImageList() && column->ShowImageAndText()) {
            // The image strip is the image width plus 4 pixels, so 16-pixel images give 20. The
            // text then starts one pixel after the strip, never past the right edge.
            int strip = column->ImageList()->Width() + 4;
            win::RECT stripRect{textRect.left, textRect.top, std::min(textRect.right, textRect.left + strip),
                                textRect.bottom};
            c->Brush()->SetColor(column->Color());
            c->FillRect(stripRect);
            DrawGraphicClipped(column->ImageList(), c, stripRect, taCenter, 0, params->ImageIndex);
            c->Brush()->SetColor(background);
            textRect.left = std::min(textRect.right, stripRect.right + 1);
        }
        // Key-image columns and check-box columns draw no text.
        switch (column->GetColumnType()) {
        case ctKeyImageList:
            c->FillRect(textRect);
            DrawGraphicClipped(column->ImageList(), c, textRect, taCenter, 0, params->ImageIndex);
            break;
        case ctCheckboxes:
            c->FillRect(textRect);
            grid_.DrawCheckBoxInCell(textRect, params->CheckboxState);
            break;
        default:
            grid_.WriteCellText(column, c, textRect, true, margin, vmargin, params->Text, params->Alignment,
                                column->Layout(), wrap, column->EndEllipsis(), 0, 0);
        }
    }
    if (column->AlwaysShowEditButton()) DrawAlwaysShownButtons(column, textRect, background);
    grid_.DrawRequiredMark(column, params->Text, rect, currentRecord);
    // OnDrawDataCell fires only when the columns are not customised; OnDrawColumnCell fires for
    // every data cell.
    if (grid_.columns_->GetState() != csCustomized) grid_.DrawDataCell(rect, column->Field(), drawState);
    grid_.DrawColumnCell(rect, dataCol, column, drawState);
    // The search text overlays only the current column of the current record, and only when the
    // selection is shown and the grid is the active control, not designing and not layout-locked.
    if (grid_.IncSearchActive() && drawState.Contains(gdSelected) && currentRecord && col == grid_.Col() &&
        (grid_.options_.Contains(dgAlwaysShowSelection) || grid_.Focused()) && !grid_.GridDesigning() &&
        grid_.layout_.Lock == 0 && grid_.IsActiveControl())
        grid_.incSearch_->DrawIncSearchText(column, textRect, margin, vmargin, params->Text, wrap);
    // Repeated values read as one block: the line above takes the cell's colour.
    if (duplicate && grid_.options_.Contains(dgRowLines)) {
        c->Brush()->SetColor(column->Color());
        // Covers the one-pixel row line just above the cell.
        c->FillRect({given.left, given.top - 1, given.right, given.top});
    }
    // The focus frame comes last, after the event hooks have painted, and only when the style asks
    // for it.
    if (grid_.props_.DefaultDrawing && drawState.Contains(gdFocused) && grid_.Focused() && !grid_.GridDesigning() &&
        !grid_.options_.Contains(dgRowSelect) && grid_.layout_.Lock == 0 && grid_.IsActiveControl() &&
        grid_.props_.Style && grid_.props_.Style->DrawFocusFrame)
        c->DrawFocusRect(rect);
}

void TCustomDBGridEh::TCellPaintEh::DrawAlwaysShownButtons(TColumnEh* column, const win::RECT& textRect,
                                                           TColor background) {
    TCanvas* c = grid_.Canvas();
    // Buttons are laid out left to right, starting at the end of the text rectangle, in the room
    // PaintData kept for them.
    int x = textRect.right;
    int top = rect.top;
    auto draw = [&](int width, TGraphic* glyph, TEditButtonStyleEh style) {
        // Each button is EditButtonHeight tall from the cell top, not the full row height.
        win::RECT button{x, top, x + width, top + grid_.layout_.EditButtonHeight};
        // In raised cells the buttons move one pixel right and one pixel up.
        if (raised) win::OffsetRect(&button, 1, -1);
        // Flat raised cells get a one-pixel background line, full cell height, to the left of each
        // button.
        if (grid_.props_.Flat && raised) {
            c->Brush()->SetColor(background);
            c->FillRect({button.left - 1, button.top, button.left, rect.bottom});
        }
        grid_.DrawCellButton(column, c, glyph, background, grid_.dataLink_->Active(), grid_.props_.Flat, rect, button,
                             style);
        x += width;
    };
    // The button for the edit kind is drawn first, before the column's extra buttons.
    TDBGridEditKindEh kind = ColumnEditKind(column);
    if (kind != ekPlainEh) {
        TEditButtonStyleEh style = kind == ekEllipsisEh ? ebsEllipsisEh
                                   : kind == ekUpDownEh ? ebsUpDownEh
                                                        : ebsDropDownEh;
        // Flat grids add one pixel to the default button width.
        draw(grid_.layout_.EditButtonWidth + (grid_.props_.Flat ? 1 : 0), nullptr, style);
    }
    TEditButtonsEh* buttons = column->EditButtons();
    for (int i = 0; i < buttons->Count(); ++i) {
        TEditButtonEh* b = buttons->ButtonAt(i);
        if (!b->Visible()) continue;
        // A width below 1 means the default width. Flat grids add two pixels to an explicit width,
        // so width 15 gives 17.
        int width = b->Width() < 1 ? grid_.layout_.EditButtonWidth + (grid_.props_.Flat ? 1 : 0)
                                   : b->Width() + (grid_.props_.Flat ? 2 : 0);
        draw(width, b->Style() == ebsGlyphEh ? b->GetGlyph() : nullptr, b->Style());
    }
    // When the buttons are shorter than a row, the strip under them is filled with the background.
    if (grid_.layout_.EditButtonHeight < grid_.DefaultRowHeight() && x > textRect.right) {
        c->Brush()->SetColor(background);
        c->FillRect({textRect.right, top + grid_.layout_.EditButtonHeight, x, rect.bottom});
    }
}

void TCustomDBGridEh::TCellPaintEh::PaintFooter(TColumnEh* column) {
    TCanvas* c = grid_.Canvas();
    // The footer index is one less than the area row; for example, areaRow 2 reads the column's
    // footer 1.
    int n = areaRow - 1;
    TColumnFooterEh* footer = column->FooterForRow(n);
    c->Font()->Assign(footer->Font());
    c->Brush()->SetColor(footer->Color());
    if (grid_.props_.DefaultDrawing) {
        TColor background = c->Brush()->Color();
        TAlignment alignment = footer->Alignment();
        std::string text = grid_.GetFooterValue(n, column);
        // The footer value then passes through GetFooterParams and GetTitleParams, which may
        // change the font, colour, alignment and text.
        grid_.GetFooterParams(dataCol, n, column, c->Font(), background, alignment, state, text);
        highlighted = grid_.GetTitleParams(col, row, c->Font(), background, grid_.CellSelected(col, row, {}, dataCol),
                                           state, type, areaCol, areaRow);
        c->Brush()->SetColor(background);
        if (raised && grid_.IsFixedThemed()) grid_.FillFixedBackground(rect, false, highlighted, {});
        // Raised themed cells whose colour stays clBtnFace keep the themed fill rather than a
        // plain fill under the text.
        bool fill = !(raised && background == clBtnFace && grid_.IsFixedThemed());
        grid_.WriteCellText(column, c, rect, fill, margin, vmargin, text, alignment, column->Layout(),
                            footer->WordWrap() && grid_.layout_.MultiLineRows, footer->EndEllipsis(), 0, 0);
    }
    // OnDrawFooterCell fires even when DefaultDrawing is off.
    if (grid_.OnDrawFooterCell) grid_.OnDrawFooterCell(&grid_, dataCol, n, column, rect, state);
}

void TCustomDBGridEh::DrawTitleCell(int col, int row, bool& highlighted, TGridDrawState state, win::RECT rect,
                                    const TCellTypeEh& cellType, int areaCol, int areaRow) {
    TCanvas* c = Canvas();
    int dataCol = col - indicatorOffset_;
    TColumnEh* column = dataCol >= 0 && dataCol < columns_->Count() ? columns_->Items(dataCol) : nullptr;
    // Only the last title row holds the filter row, and only for visible columns whose filter is
    // visible.
    bool filterCell =
        FilterRowVisible() && row == titleRowCount_ - 1 && column && column->Visible() && column->STFilter()->Visible();
    if (!filterCell) {
        // Other title cells are only coloured here; themed fixed areas skip the fill.
        TColor background = cellType.DataColumn && column ? column->Title()->Color() : FixedColor();
        highlighted = GetTitleParams(col, row, c->Font(), background, highlighted, state, cellType, areaCol, areaRow);
        c->Brush()->SetColor(background);
        if (!IsFixedThemed()) c->FillRect(rect);
        return;
    }
    TSTColumnFilterEh* filter = column->STFilter();
    bool button = filter->HasDropDownButton();
    int buttonWidth = 0;
    // The drop-down button is the flat default width plus one, or the system scroll-bar width when
    // not flat.
    if (button) buttonWidth = props_.Flat ? FlatButtonDefaultWidth() + 1 : win::GetSystemMetrics(win::SM_CXVSCROLL);
    win::RECT textRect = rect;
    textRect.right = std::max(textRect.left, textRect.right - buttonWidth);
    c->Pen()->SetColor(clBlack);
    c->Font()->Assign(Font());
    c->Font()->SetColor(clBlue);
    TColor background = BrightenColor(FixedColor(), 8);
    highlighted = GetTitleParams(col, row, c->Font(), background, highlighted, state, cellType, areaCol, areaRow);
    c->Brush()->SetColor(background);
    // A column with no field name shows an empty filter text.
    std::string text = column->FieldName().empty() ? std::string() : filter->ExpressionText();
    {
        win::RECT box = textRect;
        // The scope unmirrors only the text; it ends before the button is drawn.
        TUnmirroredScope scope(c->Handle(), ClientWidth(), ClientHeight(), box);
        DrawCellText(c, box, true, 1, 1, text, column->UseRightToLeftAlignment() ? taRightJustify : taLeftJustify,
                     column->Layout(), false, false, 0, 0, column->UseRightToLeftReading());
    }
    c->Pen()->SetColor(background);
    if (!button) return;
    win::RECT b{textRect.right, rect.top, rect.right, rect.top + layout_.EditButtonHeight};
    if (props_.Flat) {
        c->Brush()->SetColor(background);
        c->FillRect({b.left, rect.top, b.left + 1, rect.bottom});
    }
    DrawCellButton(column, c, nullptr, background, dataLink_->Active(), props_.Flat, rect, b, ebsDropDownEh);
    // When the button is shorter than the row, the area under it is filled with the background.
    if (layout_.EditButtonHeight < DefaultRowHeight()) {
        c->Brush()->SetColor(background);
        c->FillRect({b.left, b.bottom, rect.right, rect.bottom});
    }
}

// --- colours ---

bool TCustomDBGridEh::GetCellParamsEh(int dataCol, int dataRow, TFont* font, TColor& background, TGridDrawState state,
                                      const std::string&) {
    // The text argument is not used, and focus is read from the grid.
    return CellColorsEh(dataCol, dataRow, font, background, state, std::nullopt);
}

bool TCustomDBGridEh::CellColorsEh(int dataCol, int dataRow, TFont* font, TColor& background, TGridDrawState state,
                                   std::optional<bool> focused) {
    // The current row is compared with Row() minus the title rows; for example, Row() 4 with one
    // title row is data row 3.
    bool currentRow = dataRow == Row() - titleRowCount_;
    bool currentCell = currentRow && (dataCol + indicatorOffset_ == Col() || options_.Contains(dgRowSelect));
    // Asked for each cell: the record's bookmark is made only when something is selected.
    bool selected = dataLink_->Active() && parts_.Selection->SelectionType() != gstNon &&
                    parts_.Selection->DataCellSelected(dataCol, DataSet()->Bookmark());
    bool focusHighlight = false;
    if (!selected) {
        // A focused value that is given replaces Focused().
        focusHighlight = optionsEh_.Contains(dghHighlightFocus) && (focused ? *focused : Focused());
        // dghRowHighlight marks the current row's other cells as selected when nothing else is
        // selected.
        if (optionsEh_.Contains(dghRowHighlight) && currentRow && dataCol + indicatorOffset_ != Col() &&
            parts_.Selection->SelectionType() == gstNon) {
            focusHighlight = true;
            state.Include(gdSelected);
        }
        // A cell counts as selected only when the selection is shown: always-show-selection is
        // set, or focus highlighting applies.
        selected = (state.Contains(gdSelected) || (currentRow && options_.Contains(dgRowSelect))) &&
                   (options_.Contains(dgAlwaysShowSelection) || focusHighlight);
        // While the layout is locked, only row-select grids show the selection.
        if (layout_.Lock != 0 && !options_.Contains(dgRowSelect)) selected = false;
    }
    if (!selected) return false;
    bool active = IsSelectionActive();
    bool currentShown = currentCell && (active || focusHighlight || options_.Contains(dgAlwaysShowSelection));
    // A style supplies the colours when present. Without a style, an active selection gets
    // highlight colours and a shown current cell gets shadow with highlight text. Other selected
    // cells get button face, with the font left unchanged.
    if (props_.Style) {
        props_.Style->GetDataCellColors(this, currentShown, active, background, font);
    } else if (active) {
        background = clHighlight;
        font->SetColor(clHighlightText);
    } else if (currentShown) {
        background = clBtnShadow;
        font->SetColor(clHighlightText);
    } else {
        background = clBtnFace;
    }
    return true;
}

bool TCustomDBGridEh::GetTitleParams(int, int, TFont* font, TColor& background, bool highlighted, TGridDrawState,
                                     const TCellTypeEh& cellType, int, int) {
    if (!highlighted) return false;
    // Highlighted indicator cells (except the separator) and data-column title or filter cells
    // always get dark grey with white text, whatever the style.
    bool indicator = !cellType.DataColumn && indicatorOffset_ > 0;
    bool titleArea = cellType.Area == caTitleEh || cellType.Area == caFilterEh;
    if ((indicator && cellType.Area != caSeparatorEh) || (titleArea && cellType.DataColumn)) {
        background = win::RGB(64, 64, 64);
        font->SetColor(clWhite);
        return true;
    }
    bool active = IsSelectionActive();
    if (props_.Style) {
        props_.Style->GetTitleCellColors(this, active, background, font);
    } else if (active) {
        background = clHighlight;
        font->SetColor(clHighlightText);
    } else {
        background = clBtnFace;
    }
    return true;
}

// --- event hooks ---

void TCustomDBGridEh::DrawDataCell(const win::RECT& rect, TField* field, TGridDrawState state) {
    if (OnDrawDataCell) OnDrawDataCell(this, rect, field, state);
}

void TCustomDBGridEh::DrawColumnCell(const win::RECT& rect, int dataCol, TColumnEh* column, TGridDrawState state) {
    if (OnDrawColumnCell) OnDrawColumnCell(this, rect, dataCol, column, state);
}

void TCustomDBGridEh::GetCellParams(TColumnEh* column, TFont* font, TColor& background, TGridDrawState state) {
    if (OnGetCellParams) OnGetCellParams(this, column, font, background, state);
}

void TCustomDBGridEh::DoGetFooterParams(int dataCol, int row, TColumnEh* column, TFont* font, TColor& background,
                                        TAlignment& alignment, TGridDrawState state, std::string& text) {
    if (OnGetFooterParams) OnGetFooterParams(this, dataCol, row, column, font, background, alignment, state, text);
}

// --- pieces of cells ---

void TCustomDBGridEh::WriteCellText(TColumnEh* column, TCanvas* canvas, win::RECT rect, bool fillRect, int dx, int dy,
                                    const std::string& text, TAlignment alignment, TTextLayout layout, bool wordWrap,
                                    bool endEllipsis, int leftMargin, int rightMargin) {
    bool rtl = column && column->UseRightToLeftAlignment();
    // The cell lies where the mirrored mapping puts it; its text is not mirrored.
    TUnmirroredScope scope(canvas->Handle(), ClientWidth(), ClientHeight(), rect);
    // Right-to-left columns mirror the alignment and swap the margins, because the unmirrored
    // rectangle reads left to right.
    if (rtl) {
        alignment = MirroredAlignment(alignment);
        std::swap(leftMargin, rightMargin);
    }
    DrawCellText(canvas, rect, fillRect, dx, dy, text, alignment, layout, wordWrap, endEllipsis, leftMargin,
                 rightMargin, column && column->UseRightToLeftReading());
}

void TCustomDBGridEh::DrawCellButton(TColumnEh* column, TCanvas* canvas, TGraphic* glyph, TColor background,
                                     bool enabled, bool flat, const win::RECT& cellRect, win::RECT buttonRect,
                                     TEditButtonStyleEh style) {
    win::HDC dc = canvas->Handle();
    // A button that starts left of the cell is clipped to the cell. The DC state is saved first
    // and restored on both exits, including when an exception passes through.
    bool clipped = buttonRect.left < cellRect.left;
    if (clipped) {
        win::SaveDC(dc);
        win::IntersectClipRect(dc, cellRect.left, cellRect.top, cellRect.right, cellRect.bottom);
    }
    try {
        // Flat buttons give up one pixel on the left to a background line.
        if (flat) {
            canvas->Brush()->SetColor(background);
            canvas->FillRect({buttonRect.left, buttonRect.top, buttonRect.left + 1, buttonRect.bottom});
            buttonRect.left += 1;
        }
        TUnmirroredScope scope(dc, ClientWidth(), ClientHeight(), buttonRect);
        if (style == ebsGlyphEh) {
            if (flat) {
                canvas->Brush()->SetColor(background);
                canvas->FrameRect(buttonRect);
                canvas->Brush()->SetColor(clBtnFace);
                canvas->FillRect(
                    {buttonRect.left + 1, buttonRect.top + 1, buttonRect.right - 1, buttonRect.bottom - 1});
            } else {
                win::RECT r = buttonRect;
                // Non-flat glyph buttons get a raised edge with a filled middle.
                win::DrawEdge(dc, &r, win::EDGE_RAISED, win::BF_RECT | win::BF_MIDDLE);
            }
            // The glyph is drawn inset by 2 pixels on each side.
            win::RECT inner{buttonRect.left + 2, buttonRect.top + 2, buttonRect.right - 2, buttonRect.bottom - 2};
            DrawGraphicClipped(glyph, canvas, inner, taCenter, 0);
        } else {
            DrawEditButtonFace(dc, buttonRect, background, cbUnchecked, enabled, false, flat, bppNoneEh,
                               ButtonFaceKindOfStyle(style));
        }
    } catch (...) {
        if (clipped) win::RestoreDC(dc, -1);
        throw;
    }
    if (clipped) win::RestoreDC(dc, -1);
}

void TCustomDBGridEh::DrawButtonMirrored(win::HDC dc, win::RECT rect, TCheckBoxState state, bool flat, int kind,
                                         TColor background) {
    TUnmirroredScope scope(dc, ClientWidth(), ClientHeight(), rect);
    DrawEditButtonFace(dc, rect, background, state, true, false, flat, bppNoneEh, kind);
}

void TCustomDBGridEh::DrawCheckBoxInCell(const win::RECT& rect, TCheckBoxState state) {
    // The box is the default size, shrunk to fit the cell and centred. For example, a 13 by 13 box
    // in a 40 by 20 cell at the origin starts at (13, 3).
    int w = std::min(DefaultCheckBoxWidth(), static_cast<int>(rect.right - rect.left));
    int h = std::min(DefaultCheckBoxHeight(), static_cast<int>(rect.bottom - rect.top));
    win::RECT box{(rect.left + rect.right - w) / 2, (rect.top + rect.bottom - h) / 2, 0, 0};
    box.right = box.left + w;
    box.bottom = box.top + h;
    DrawButtonMirrored(Canvas()->Handle(), box, state, props_.Flat, bfkCheckBoxEh, Canvas()->Brush()->Color());
}

void TCustomDBGridEh::InvalidateIndicator() {
    // Does nothing without the indicator option, a window handle, or a remembered row inside
    // RowCount; only column 0 of that row is repainted.
    if (options_.Contains(dgIndicator) && HandleAllocated() && layout_.IndicatorRow >= 0 &&
        layout_.IndicatorRow < RowCount())
        InvalidateCell(0, layout_.IndicatorRow);
}

void TCustomDBGridEh::DefaultDrawColumnCell(const win::RECT& rect, int, TColumnEh* column, TGridDrawState) {
    TCanvas* c = Canvas();
    win::RECT r = rect;
    int dx = 2;
    // dghFooter3D insets the cell by one pixel and narrows the text margin from 2 to 1; flat grids
    // use one pixel less vertically.
    if (optionsEh_.Contains(dghFooter3D)) {
        r = {r.left + 1, r.top + 1, r.right - 1, r.bottom - 1};
        dx = 1;
    }
    int dy = props_.Flat ? dx - 1 : dx;
    switch (column->GetColumnType()) {
    case ctKeyImageList: {
        c->FillRect(r);
        int i = -1;
        // The image index is the field text's position in the key list; a missing field, list or
        // entry falls back to NotInKeyListIndex.
        if (TField* f = column->Field(); f && column->KeyList()) i = column->KeyList()->IndexOf(f->Text());
        if (i < 0) i = column->NotInKeyListIndex();
        DrawGraphicClipped(column->ImageList(), c, r, taCenter, 0, i);
        break;
    }
    case ctCheckboxes:
        c->FillRect(r);
        DrawCheckBoxInCell(r, column->GetCheckboxState());
        break;
    default:
        WriteCellText(column, c, r, true, dx, dy, column->DisplayText(), column->Alignment(), column->Layout(),
                      column->WordWrap() && layout_.MultiLineRows, column->EndEllipsis(), 0, 0);
    }
}

} // namespace tv
