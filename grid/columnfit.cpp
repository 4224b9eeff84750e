// Column widths fitted to what the columns show: their titles, every record
// of the dataset and their footers.
#include <algorithm>

#include "editors/buttonsizes.h"
#include "framework/data/controlsoff.h"
#include "framework/data/dataset.h"
#include "grid/dbgrideh.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/objects.h"
#include "platform/gdi/text.h"
#include "platform/window/paint.h"

namespace tv {

namespace {

// The size the text takes in the font; wrapped within `width` when asked.
win::SIZE MeasureText(TFont* font, const std::string& text, int width, bool wrap) {
    // Measures on the screen DC, selects the font and puts the old object back before releasing
    // the DC.
    win::HDC dc = win::GetDC(nullptr);
    win::HGDIOBJ old = win::SelectObject(dc, font->Handle());
    // With wrapping, the right edge is the wrap width, clamped to at least 1 so that zero or
    // negative column widths still measure. DT_CALCRECT only grows the rectangle and draws
    // nothing.
    win::RECT r{0, 0, wrap ? std::max(1, width) : 0, 0};
    win::UINT flags = win::DT_CALCRECT | win::DT_NOPREFIX | win::DT_EXPANDTABS;
    if (wrap)
        flags |= win::DT_WORDBREAK;
    else
        flags |= win::DT_SINGLELINE;
    win::DrawText(dc, text, &r, flags);
    win::SelectObject(dc, old);
    win::ReleaseDC(nullptr, dc);
    return {r.right - r.left, r.bottom - r.top};
}

} // namespace

// Fits the selected columns, or all columns when the whole grid is selected, plus `column` if it
// is not already among them. Other selection types fit only `column`, and nothing at all when it
// is null.
void TCustomDBGridEh::FitSelectedColumnsToContents(TColumnEh* column) {
    TColumnsEhList list;
    if (parts_.Selection->SelectionType() == gstColumns)
        for (TColumnEh* c : parts_.Selection->Columns()) list.Add(c);
    else if (parts_.Selection->SelectionType() == gstAll)
        for (int i = 0; i < columns_->Count(); ++i) list.Add(columns_->Items(i));
    if (column && list.IndexOf(column) < 0) list.Add(column);
    FitColumnsToContents(list);
}

void TCustomDBGridEh::FitColumnsToContents(TColumnsEhList& columns) {
    if (columns.Count() == 0) return;
    std::vector<int> widths;
    // Titles first: a width never goes below what the title needs.
    for (TColumnEh* c : columns) {
        TColumnTitleEh* title = c->Title();
        // Title margin: the sort-marker width plus 2 when it is at least 3, else 4. A 16-pixel
        // marker gives 18; no marker gives 4.
        int m = title->SortMarkerWidth() >= 3 ? title->SortMarkerWidth() + 2 : 4;
        int w;
        // Image titles take the image width plus the margin, and their caption is not measured.
        if (props_.TitleImages && title->ImageIndex() != -1) {
            w = m + props_.TitleImages->Width();
        } else {
            std::string caption = title->Caption();
            // In multi-title mode the leaf node's caption is measured instead of the title's own.
            THeadTreeNode* leaf = props_.UseMultiTitle ? LeafFieldNode(c->Index()) : nullptr;
            if (leaf) caption = leaf->Caption;
            if (title->Orientation() == tohVertical) {
                // For vertical text the line height (cy) becomes the needed width.
                w = m + MeasureText(title->Font(), caption, 0, false).cy;
            } else {
                // Wrapping is used when titles can span lines, with the current width minus the
                // margin as the wrap limit, so a long caption adds height rather than width.
                bool wrap = props_.UseMultiTitle || props_.TitleHeight > 0 || props_.TitleLines > 0;
                w = MeasureText(title->Font(), caption, c->Width() - m, wrap).cx + m;
            }
        }
        widths.push_back(w);
    }
    // With an inactive data link the method returns here, and no column is resized, titles
    // included.
    if (!dataLink_->Active()) return;
    TDataSet* ds = DataSet();
    TColumnEh* firstVisible = layout_.VisibleColumns.Count() > 0 ? layout_.VisibleColumns.Items(0) : nullptr;
    const int margin = 4;
    TControlsOff off(ds);
    // The current record is bookmarked because the scan walks every record; the catch restores it
    // before rethrowing.
    SaveBookmark();
    try {
        TColCellParamsEh p;
        ds->First();
        while (!ds->Eof()) {
            for (int i = 0; i < columns.Count(); ++i) {
                TColumnEh* c = columns.Items(i);
                // Each cell needs the margin of 4, plus the edit buttons if always shown, plus the
                // tree indent for the first visible column, plus its content.
                int w = margin;
                if (c->AlwaysShowEditButton()) w += c->EditButtonsWidth();
                if (c == firstVisible) w += GetTreeIndent();
                int kind = c->GetColumnType();
                if (kind == ctKeyImageList) {
                    w += c->ImageList() ? c->ImageList()->Width() : 0;
                } else if (kind == ctCheckboxes) {
                    w += DefaultCheckBoxWidth();
                } else {
                    c->FillColCellParams(&p);
                    // The handler may change the font, background or state, so the width reflects
                    // what the cell actually draws with.
                    if (OnGetCellParams) OnGetCellParams(this, c, p.Font(), p.Background, p.State);
                    c->GetColCellParams(false, &p);
                    bool wrap = c->WordWrap() && layout_.MultiLineRows;
                    w += MeasureText(p.Font(), p.Text, c->Width() - margin, wrap).cx;
                }
                // widths[i] matches columns[i] because the title loop pushed exactly one entry per
                // column, in order.
                int& best = widths[static_cast<std::size_t>(i)];
                best = std::max(best, w);
            }
            int before = ds->RecNo();
            ds->Next();
            // For sequenced datasets the loop stops once the record number before Next had reached
            // RecordCount; for example, at record 10 of 10 the loop ends even if Eof is not yet
            // set.
            if (ds->IsSequenced() && before >= ds->RecordCount()) break;
        }
    } catch (...) {
        RestoreBookmark();
        throw;
    }
    RestoreBookmark();
    // The controls guard is released only after the bookmark is back in place.
    off.Release();

    // With AutoFitColWidths off, the SetWidth calls are wrapped in BeginLayout and EndLayout, and
    // the pair is closed on exceptions too.
    bool bracket = !props_.AutoFitColWidths;
    if (bracket) BeginLayout();
    try {
        for (int i = 0; i < columns.Count(); ++i) {
            TColumnEh* c = columns.Items(i);
            int& best = widths[static_cast<std::size_t>(i)];
            for (int n = 0; n < props_.FooterRowCount; ++n) {
                TColumnFooterEh* footer = c->FooterForRow(n);
                // A local copy of the footer font lets DoGetFooterParams change it without
                // touching the footer itself.
                TFont font;
                font.Assign(footer->Font());
                TColor background = footer->Color();
                TAlignment alignment = footer->Alignment();
                std::string text = GetFooterValue(n, c);
                DoGetFooterParams(c->Index(), n, c, &font, background, alignment, {}, text);
                bool wrap = footer->WordWrap() && layout_.MultiLineRows;
                // Footers use a fixed margin of 5, both in the wrap width and in the result.
                best = std::max(best, MeasureText(&font, text, c->Width() - 5, wrap).cx + 5);
            }
            // The final width is the largest of the title, cell and footer needs.
            c->SetWidth(best);
        }
    } catch (...) {
        if (bracket) EndLayout();
        throw;
    }
    if (bracket) EndLayout();
}

} // namespace tv
