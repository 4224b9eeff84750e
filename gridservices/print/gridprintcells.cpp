// The drawing half of a grid print job: cells of data and footer rows, the
// column titles (simple or multi-level) and the title block over them.
#include <algorithm>
#include <cmath>

#include "core/formatsettings.h"
#include "core/sysformat.h"
#include "framework/data/dataset.h"
#include "framework/data/field.h"
#include "framework/ui/imagelist.h"
#include "framework/ui/picture.h"
#include "grid/celltext.h"
#include "grid/dbgrideh.h"
#include "grid/headtreenode.h"
#include "gridservices/print/gridprintjob.h"
#include "gridservices/print/printcelltext.h"
#include "platform/gdi/clipping.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/edges.h"
#include "platform/gdi/text.h"

namespace tv {

using namespace win;
using gridprint::DrawCellText;

namespace {

// The system's check box: 13 pixels square on the screen.
constexpr int kCheckBoxWidth = 13, kCheckBoxHeight = 13;

// True only for a non-null field of a numeric type. Cell uses it to tell amounts from other text.
bool IsNumericField(const TField* field) { return field && IsNumericType(field->DataType()); }

} // namespace

// An amount wider than its cell is printed in type small enough to fit: cut
// at the cell's edge it would lose its leading digits and read as another
// number. Its line moves down to keep the baseline of the type it replaces.
// A cell too narrow for it in any type stays empty, so that no part of the
// amount is taken for the whole.
std::string TGridPrintJob::ShrinkToFit(RECT& box, TTextLayout layout, const std::string& text) {
    const int width = box.right - box.left;
    if (text.empty()) return text;
    TFont* font = canvas_->Font();
    // Width is measured in the canvas's current font, which Cell has already set for this cell.
    int need = gridprint::TextPixelWidth(canvas_, text);
    if (need <= width) return text;
    // The original height and metrics are kept, to restore the font on failure and to move the
    // baseline on success.
    const int original = font->Height();
    TEXTMETRIC before;
    GetTextMetrics(canvas_->Handle(), &before);
    // A cell of zero or negative width skips the loop and ends empty.
    while (width > 0 && need > width) {
        const int height = std::abs(font->Height());
        if (height <= 1) break;
        // Each pass scales the height by room over need. Height 20, need 150 and width 100 give
        // floor(20 * 100 / 150) = 13, and the text is measured again.
        int smaller = int(std::floor(double(height) * width / need));
        // The clamp makes every pass shrink by at least one pixel, so the loop ends by height 1 at
        // the latest. The font's sign is kept when the height is set.
        smaller = std::clamp(smaller, 1, height - 1);
        font->SetHeight(font->Height() < 0 ? -smaller : smaller);
        need = gridprint::TextPixelWidth(canvas_, text);
    }
    if (width > 0 && need <= width) {
        TEXTMETRIC after;
        GetTextMetrics(canvas_->Handle(), &after);
        // Only top-aligned text moves. Dropping the top by the lost ascent keeps the baseline
        // where the larger type put it, never below the cell's bottom.
        if (layout == tlTop) box.top = std::min(box.bottom, box.top + before.tmAscent - after.tmAscent);
        return text;
    }
    // The cell's type is put back for the cells that follow, and the empty result leaves this cell
    // blank.
    font->SetHeight(original);
    return {};
}

void TGridPrintJob::DrawCheckBox(RECT box, TCheckBoxState state) {
    // A grayed state is drawn as a checked three-state button, and an unchecked one as a plain
    // check button.
    UINT flags = state == cbChecked  ? DFCS_BUTTONCHECK | DFCS_CHECKED
                 : state == cbGrayed ? DFCS_BUTTON3STATE | DFCS_CHECKED
                                     : DFCS_BUTTONCHECK;
    // The 13-pixel screen box is scaled to printer pixels. At 600 dpi against 96 the scale is
    // 6.25, giving 81 pixels.
    int w = int(kCheckBoxWidth * scaleX_), h = int(kCheckBoxHeight * scaleY_);
    RECT r;
    // The box is centred in the cell when it fits. A smaller cell pins it to the left or top edge,
    // and the two lines below cut it at the cell's right and bottom.
    r.left = box.right - box.left < w ? box.left : box.left + (box.right - box.left - w) / 2;
    r.top = box.bottom - box.top < h ? box.top : box.top + (box.bottom - box.top - h) / 2;
    r.right = std::min(r.left + w, box.right);
    r.bottom = std::min(r.top + h, box.bottom);
    DrawFrameControl(canvas_->Handle(), &r, DFC_BUTTON, flags);
}

void TGridPrintJob::DrawImage(TCustomImageList* images, RECT box, TAlignment alignment, int index) {
    // Nothing is drawn during the page count, for a null list, or for an index outside the list.
    if (counting_ || !images || index < 0 || index >= images->Count()) return;
    int w = int(images->Width() * scaleX_), h = int(images->Height() * scaleY_);
    RECT r;
    // The image is always centred vertically. The alignment only places it horizontally, and the
    // scaled image may overflow the cell on either axis.
    r.top = box.top + (box.bottom - box.top - h) / 2;
    r.left = alignment == taLeftJustify    ? box.left
             : alignment == taRightJustify ? box.right - w
                                           : box.left + (box.right - box.left - w) / 2;
    r.right = r.left + w;
    r.bottom = r.top + h;
    // The picture over the cell's colour, stretched to the printer's scale.
    TBitmap picture;
    picture.SetSize(images->Width(), images->Height());
    // Filling with the current brush colour first makes uncovered pixels of the image print as the
    // cell's background.
    picture.Canvas()->Brush()->SetColor(canvas_->Brush()->Color());
    picture.Canvas()->FillRect({0, 0, images->Width(), images->Height()});
    images->Draw(picture.Canvas(), 0, 0, index);
    HDC dc = canvas_->Handle();
    // A clip is set only when the scaled image overflows the box, and SaveDC/RestoreDC put the
    // previous clip back afterwards.
    bool clip = r.left < box.left || r.top < box.top || r.right > box.right || r.bottom > box.bottom;
    int saved = clip ? SaveDC(dc) : 0;
    if (clip) IntersectClipRect(dc, box.left, box.top, box.right, box.bottom);
    canvas_->StretchDraw(r, &picture);
    if (clip) RestoreDC(dc, saved);
}

// With measure set, returns the height the cell needs in printer pixels. Otherwise it draws
// (unless pages are only being counted) and returns 0. row.DataRow chooses between the dataset's
// current record and the footer row whose index is row.Position.
int TGridPrintJob::Cell(RECT box, int colIndex, const TPrintRowCursor& row, int rowInBand, bool measure) {
    TColumnEh* col = columns_.GetColumn(colIndex);
    bool colored = owner_->Options().Contains(pghColored);
    // Measuring follows the auto-stretch option alone. Drawing uses wrap_, which ComputeRowHeight
    // also turns on for rows taller than one line.
    bool wrap = measure ? owner_->Options().Contains(pghRowAutoStretch) : wrap_;
    bool draw = !measure && !counting_;
    // The text keeps the horizontal padding and the vertical inset away from the cell's edges.
    RECT text{box.left + padding_, box.top + cellInset_, box.right - padding_, box.bottom - cellInset_};
    TColCellParamsEh* params = owner_->CellParams();
    bool rtl = grid_->IsRightToLeft();
    if (row.DataRow) {
        TColor background = colored ? col->Color() : clWhite;
        canvas_->Font()->Assign(col->Font());
        ApplyPrintFont(canvas_->Font());
        // The column's own parameters come first, then OnGetCellParams may change font, background
        // and state, and GetColCellParams finishes them. The font is written into params around
        // the event so each step sees the latest one.
        col->FillColCellParams(params);
        params->SetFont(canvas_->Font());
        params->Background = background;
        if (grid_->OnGetCellParams)
            grid_->OnGetCellParams(grid_, col, canvas_->Font(), params->Background, params->State);
        params->SetFont(canvas_->Font());
        col->GetColCellParams(false, params);
        canvas_->Font()->Assign(params->Font());
        background = params->Background;
        canvas_->Brush()->SetColor(background);
        // prevCellTexts_ keeps the last text per column, with the column pointer as the object. A
        // repeat is blanked only from the band's second row on, so each band, and so each page,
        // shows the value once.
        if (!measure && col->HideDuplicates()) {
            // The unblanked text is stored, so a run of equal values keeps comparing against the
            // real value rather than a blank.
            std::string kept = params->Text;
            int index = -1;
            for (int i = 0; i < prevCellTexts_->Count(); ++i)
                if (prevCellTexts_->Objects(i) == col) index = i;
            if (rowInBand > 0 && index >= 0 && prevCellTexts_->Strings(index) == kept) {
                params->Text.clear();
                params->ImageIndex = -1;
            }
            if (index >= 0)
                prevCellTexts_->SetStrings(index, kept);
            else
                prevCellTexts_->AddObject(kept, col);
        }
        // White cells are not painted. Other backgrounds fill the whole cell with a pen of the
        // same colour, then the pen goes back to black.
        if (draw && background != clWhite) {
            canvas_->Brush()->SetStyle(bsSolid);
            canvas_->Pen()->SetColor(background);
            canvas_->Rectangle(box);
            canvas_->Pen()->SetColor(clBlack);
        }
        int kind = col->GetColumnType();
        int imageHeight = 0;
        // An image shown beside the text takes a strip of its scaled width plus 4 scaled pixels,
        // and the text starts one more scaled pixel to its right.
        if (kind != 4 && col->ImageList() && col->ShowImageAndText()) {
            RECT area{text.left, text.top, int(col->ImageList()->Width() * scaleY_ + text.left + 4 * scaleY_),
                      text.bottom};
            // In measure mode the row must be at least this tall to show the image.
            imageHeight = int(col->ImageList()->Height() * scaleY_ + 4 * scaleY_);
            if (draw) {
                TColor saved = canvas_->Brush()->Color();
                if (colored) canvas_->Brush()->SetColor(col->Color());
                DrawImage(col->ImageList(), area, taCenter, params->ImageIndex);
                canvas_->Brush()->SetColor(saved);
            }
            text.left = int(area.right + scaleY_);
        }
        // A type 5 column prints only a check box, and a type 4 column only its image centred in
        // the whole cell. When measuring, both fall through to the text measurement below.
        if (kind == 5 && !measure) {
            if (draw) DrawCheckBox(text, params->CheckboxState);
            return 0;
        }
        if (kind == 4 && !measure) {
            if (draw) DrawImage(col->ImageList(), box, taCenter, params->ImageIndex);
            return 0;
        }
        // The measured height is the text's height plus the inset above and below, or the image
        // strip's height if that is taller.
        if (measure)
            return std::max(imageHeight, DrawCellText(canvas_, text, false, rtl, rtl, true, 0, 0, col->EndEllipsis(),
                                                      wrap, col->Layout(), params->Alignment, params->Text, 0, 0) +
                                             2 * cellInset_);
        if (draw) {
            // Only type 0 columns on a numeric field count as amounts. They are shrunk instead of
            // wrapped, so the amount stays on one line.
            const bool amount = kind == 0 && IsNumericField(col->Field());
            const std::string shown = amount ? ShrinkToFit(text, col->Layout(), params->Text) : params->Text;
            DrawCellText(canvas_, text, false, rtl, rtl, false, 0, 0, col->EndEllipsis(), wrap && !amount,
                         col->Layout(), params->Alignment, shown, 0, 0);
        }
        return 0;
    }
    // For a footer row, the cursor's position holds the footer index as text, for example "0" for
    // the first.
    int footerRow = std::stoi(row.Position);
    TColumnFooterEh* footer = col->FooterForRow(footerRow);
    TAlignment alignment = footer ? footer->Alignment() : taLeftJustify;
    std::string value;
    // Sums and counts come from the totals MeasureBand accumulated over the printed rows, not from
    // the grid's footer.
    if (footer && (footer->ValueType() == fvtSum || footer->ValueType() == fvtCount))
        value = FooterSumText(footerRow, colIndex);
    else
        value = grid_->GetFooterValue(footerRow, col);
    // Without a footer object the cell uses the grid's footer font, left alignment and a white
    // background.
    TColor background = colored && footer ? footer->Color() : clWhite;
    canvas_->Font()->Assign(footer ? footer->Font() : grid_->FooterFont());
    ApplyPrintFont(canvas_->Font());
    if (grid_->OnGetFooterParams)
        grid_->OnGetFooterParams(grid_, col->Index(), footerRow, col, canvas_->Font(), background, alignment,
                                 TGridDrawState(), value);
    canvas_->Brush()->SetColor(background);
    if (draw && background != clWhite) {
        canvas_->Brush()->SetStyle(bsSolid);
        canvas_->Pen()->SetColor(background);
        canvas_->Rectangle(box);
        canvas_->Pen()->SetColor(clBlack);
    }
    bool ellipsis = footer && footer->EndEllipsis();
    if (measure)
        return DrawCellText(canvas_, text, false, rtl, rtl, true, 0, 0, ellipsis, wrap, col->Layout(), alignment, value,
                            0, 0) +
               2 * cellInset_;
    if (draw) {
        const TFooterValueType type = footer ? footer->ValueType() : fvtNon;
        const std::string name = footer && !footer->FieldName().empty() ? footer->FieldName() : col->FieldName();
        // Sums, averages and counts are always amounts. A field-value footer is an amount only
        // when its field (the footer's own, else the column's) is numeric.
        const bool amount = type == fvtSum || type == fvtAvg || type == fvtCount ||
                            (type == fvtFieldValue && IsNumericField(data_->FindField(name)));
        if (amount) value = ShrinkToFit(text, col->Layout(), value);
        DrawCellText(canvas_, text, false, rtl, rtl, false, 0, 0, ellipsis, wrap && !amount, col->Layout(), alignment,
                     value, 0, 0);
    }
    return 0;
}

// Formats the accumulated total for one footer cell. Cell only calls it for sum and count footers,
// so footer is non-null here.
std::string TGridPrintJob::FooterSumText(int footerRow, int colIndex) {
    TColumnEh* col = columns_.GetColumn(colIndex);
    TColumnFooterEh* footer = col->FooterForRow(footerRow);
    Currency value = footerValues_[std::size_t(footerRow)][std::size_t(colIndex)];
    const std::string& format = footer->DisplayFormat();
    // Counts ignore the field and print as a plain number, unless the footer has its own format.
    if (footer->ValueType() == fvtCount)
        return format.empty() ? FloatToStr(value.ToDouble()) : FormatFloat(format, value.ToDouble());
    std::string name = footer->FieldName().empty() ? col->FieldName() : footer->FieldName();
    TField* field = name.empty() ? nullptr : data_->FindField(name);
    // A sum whose field cannot be found prints empty.
    if (!field) return "";
    switch (field->DataType()) {
    // For each field type the order is the footer's format, then the field's display format, then
    // a default rendering.
    case ftSmallint:
    case ftInteger:
    case ftWord:
    case ftAutoInc:
        if (!format.empty()) return FormatFloat(format, value.ToDouble());
        if (!field->DisplayFormat().empty()) return FormatFloat(field->DisplayFormat(), value.ToDouble());
        // Integer fields round the total, so 12.6 prints as 13.
        return std::to_string(std::llround(value.ToDouble()));
    case ftFloat:
    case ftCurrency:
        if (!format.empty()) return FormatFloat(format, value.ToDouble());
        if (!field->DisplayFormat().empty()) return FormatFloat(field->DisplayFormat(), value.ToDouble());
        // Float and currency fields print with the field's precision, in currency form when the
        // field is flagged as currency.
        return field->Currency()
                   ? FloatToStrF(value.ToDouble(), ffCurrency, field->Precision(), FormatSettings.CurrencyDecimals)
                   : FloatToStrF(value.ToDouble(), ffGeneral, field->Precision(), 0);
    case ftBCD:
    case ftFMTBcd:
        if (!format.empty()) return FormatFloat(format, value.ToDouble());
        // BCD fields format the Currency value itself with the field's format, without going
        // through double.
        if (!field->DisplayFormat().empty()) return FormatCurr(field->DisplayFormat(), value);
        return field->Currency() ? CurrToStrF(value, ffCurrency, FormatSettings.CurrencyDecimals)
                                 : CurrToStrF(value, ffGeneral, 0);
    // Any other field type prints no total.
    default: return "";
    }
}

// Titles for columns firstCol..lastCol sit directly above rowsTop, and the title block sits on top
// of them.
void TGridPrintJob::DrawTitles(int firstCol, int lastCol, int rowsTop) {
    // Multi-level titles need both the option and a head tree. Otherwise each column gets one
    // title cell.
    if (grid_->UseMultiTitle() && grid_->HeadTree())
        DrawMultiTitles(firstCol, lastCol, rowsTop);
    else
        DrawSimpleTitles(firstCol, lastCol, rowsTop);
    DrawTitleBlock(firstCol, lastCol, rowsTop - titlesHeight_);
}

void TGridPrintJob::DrawSimpleTitles(int firstCol, int lastCol, int rowsTop) {
    bool colored = owner_->Options().Contains(pghColored);
    bool draw = !counting_;
    int x = left_;
    int top = rowsTop - titlesHeight_;
    for (int i = firstCol; i <= lastCol; ++i) {
        TColumnEh* col = columns_.GetColumn(i);
        TColumnTitleEh* title = col->Title();
        // Each title cell runs from the title row's top down to rowsTop, mirrored for
        // right-to-left grids.
        RECT box = Mirror({x, top, x + widths_[std::size_t(i)], rowsTop});
        canvas_->Font()->Assign(title->Font());
        ApplyPrintFont(canvas_->Font());
        canvas_->Brush()->SetStyle(bsSolid);
        canvas_->Brush()->SetColor(colored ? grid_->FixedColor() : clWhite);
        // A title image replaces the caption, and DrawImage draws it after the title cell is
        // filled.
        bool image = grid_->TitleImages() && title->ImageIndex() != -1;
        std::string caption = image ? "" : title->Caption();
        if (draw) {
            if (title->Orientation() == tohVertical)
                DrawVerticalCellText(canvas_, box, colored, false, false, tlBottom, title->Alignment(), caption,
                                     2 * cellInset_, padding_);
            else
                DrawCellText(canvas_, box, colored, grid_->IsRightToLeft(), grid_->IsRightToLeft(), false, 0, 0,
                             title->EndEllipsis(), false, tlTop, title->Alignment(), caption, cellInset_, padding_);
        }
        if (image) DrawImage(grid_->TitleImages(), box, title->Alignment(), title->ImageIndex());
        // Each cell adds its bottom and right edges, and the polyline after the loop closes the
        // left and top of the title row. PrintBand strokes all of these lines in one call.
        AddLine({{box.left, box.bottom}, {box.right, box.bottom}, {box.right, box.top}});
        x += widths_[std::size_t(i)];
    }
    AddLine({{left_, rowsTop}, {left_, top}, {x, top}});
    canvas_->Brush()->SetStyle(bsClear);
}

void TGridPrintJob::DrawMultiTitles(int firstCol, int lastCol, int rowsTop) {
    bool colored = owner_->Options().Contains(pghColored);
    bool draw = !counting_;
    int groupLeft = left_, groupRight = left_;
    // groupLeft..groupRight is the horizontal extent of this column group, and parent titles are
    // clipped to it.
    for (int i = firstCol; i <= lastCol; ++i) groupRight += widths_[std::size_t(i)];
    int x = left_;
    auto fill = [&](TFont* font) {
        canvas_->Font()->Assign(font);
        ApplyPrintFont(canvas_->Font());
        canvas_->Brush()->SetStyle(bsSolid);
        canvas_->Brush()->SetColor(colored ? grid_->FixedColor() : clWhite);
    };
    for (int i = firstCol; i <= lastCol; ++i) {
        TColumnEh* col = columns_.GetColumn(i);
        THeadTreeNode* leaf = grid_->LeafFieldNode(col->Index());
        int w = widths_[std::size_t(i)];
        // A leaf's height was set by MeasureTitleNode. A column without a leaf node takes the
        // whole title height.
        int h = leaf ? leaf->Height : titlesHeight_;
        RECT box = Mirror({x, rowsTop - h, x + w, rowsTop});
        fill(col->Title()->Font());
        bool image = grid_->TitleImages() && col->Title()->ImageIndex() != -1;
        std::string caption = image ? "" : (leaf ? leaf->Text() : col->Title()->Caption());
        if (draw) {
            if (col->Title()->Orientation() == tohVertical)
                DrawVerticalCellText(canvas_, box, true, false, false, tlCenter, taCenter, caption,
                                     titleInset_ + cellInset_, 0);
            else
                DrawCellText(canvas_, box, true, grid_->IsRightToLeft(), grid_->IsRightToLeft(), false, padding_,
                             padding_, false, true, tlCenter, taCenter, caption, titleInset_, 0);
        }
        if (image) DrawImage(grid_->TitleImages(), box, taCenter, col->Title()->ImageIndex());
        // Leaf cells add their left and bottom edges. The group's top and right edges are added
        // after the loop.
        AddLine({{box.left, box.top}, {box.left, box.bottom}, {box.right, box.bottom}});
        // The parents above this column, as far as they start here.
        THeadTreeNode* node = leaf;
        int childLeft = x, childTop = rowsTop - h;
        // A parent is drawn from its first child, or from the group's first column when the group
        // starts partway into it, so a spanning title appears once per group. The tree's root is
        // never drawn.
        while (node && node->Parent && !node->Parent->IsRoot() && (i == firstCol || node->Parent->FirstChild == node)) {
            THeadTreeNode* parent = node->Parent;
            int before = 0;
            // before is the width of the siblings to the node's left, so start is the parent's
            // left edge.
            for (THeadTreeNode* s = parent->FirstChild; s && s != node; s = s->NextSibling) before += s->Width;
            int start = childLeft - before;
            // d and e are the parts of the parent lying left and right of the group, and both are
            // subtracted from the padding given to DrawCellText. A parent 300 wide starting at 50,
            // with the group starting at 100, gets d = 50 and a box from 100 to 350.
            int d = std::max(0, groupLeft - start);
            int boxLeft = std::max(start, groupLeft);
            int boxRight = start + parent->Width;
            int e = std::max(0, boxRight - groupRight);
            boxRight = std::min(boxRight, groupRight);
            RECT pbox = Mirror({boxLeft, childTop - parent->Height, boxRight, childTop});
            fill(grid_->TitleFont());
            if (draw)
                DrawCellText(canvas_, pbox, true, grid_->IsRightToLeft(), grid_->IsRightToLeft(), false, padding_ - e,
                             padding_ - d, false, true, tlCenter, taCenter, parent->Text(), titleInset_, 0);
            AddLine({{pbox.left, pbox.top}, {pbox.left, pbox.bottom}, {pbox.right, pbox.bottom}});
            // The next level up measures from this parent's left edge and top.
            childLeft = start;
            childTop -= parent->Height;
            node = parent;
        }
        x += w;
    }
    int top = rowsTop - titlesHeight_;
    AddLine({{groupLeft, top}, {groupRight, top}, {groupRight, rowsTop}});
    canvas_->Brush()->SetStyle(bsClear);
}

// Measures the owner's title lines set across the printed width of all columns. It returns 0 when
// there are none, which makes DrawTitleBlock draw nothing.
int TGridPrintJob::MeasureTitleBlock() {
    if (owner_->Title()->Count() == 0) return 0;
    int width = 0;
    for (int w : widths_) width += w;
    canvas_->Font()->Assign(grid_->TitleFont());
    ApplyPrintFont(canvas_->Font());
    // With multi-level titles the vertical inset is half the grid's title margin in printer
    // pixels, otherwise the cell inset. DrawTitleBlock uses the same rule.
    int inset = grid_->UseMultiTitle() ? int(std::lround(grid_->VTitleMargin() * scaleY_ / 2)) : cellInset_;
    int h = DrawCellText(canvas_, RECT{0, 0, std::max(1, width), 0}, false, false, false, true, padding_, padding_,
                         false, true, tlTop, taCenter, gridprint::JoinedLines(owner_->Title()), inset, 0);
    // The grid's font is put back for whatever measures next.
    canvas_->Font()->Assign(grid_->Font());
    ApplyPrintFont(canvas_->Font());
    return h;
}

void TGridPrintJob::DrawTitleBlock(int firstCol, int lastCol, int blockBottom) {
    if (titleBlockHeight_ == 0) return;
    bool colored = owner_->Options().Contains(pghColored);
    int before = 0, inside = 0, after = 0;
    // Splits the total width into the columns before, inside and after this group. The box covers
    // only the group's columns.
    for (int i = 0; i < int(widths_.size()); ++i)
        (i < firstCol ? before : i > lastCol ? after : inside) += widths_[std::size_t(i)];
    RECT box = Mirror({left_, blockBottom - titleBlockHeight_, left_ + inside, blockBottom});
    canvas_->Font()->Assign(grid_->TitleFont());
    ApplyPrintFont(canvas_->Font());
    canvas_->Brush()->SetStyle(bsSolid);
    canvas_->Brush()->SetColor(colored ? grid_->FixedColor() : clWhite);
    int inset = grid_->UseMultiTitle() ? int(std::lround(grid_->VTitleMargin() * scaleY_ / 2)) : cellInset_;
    // The widths outside the group are subtracted from the two paddings, as the clipped parent
    // titles do with d and e.
    if (!counting_)
        DrawCellText(canvas_, box, colored, false, false, false, padding_ - after, padding_ - before, false, true,
                     tlTop, taCenter, gridprint::JoinedLines(owner_->Title()), inset, 0);
    // The outline leaves out the bottom edge, which the top line of the titles supplies.
    AddLine({{box.left, box.bottom}, {box.left, box.top}, {box.right, box.top}, {box.right, box.bottom}});
    canvas_->Brush()->SetStyle(bsClear);
}

} // namespace tv
