// Cells of the top title row: captions, title images, sort markers with their
// index, the pressed look, and the upper levels of multi-level titles.
#include <algorithm>

#include "grid/cellpaint.h"
#include "grid/celltext.h"
#include "grid/gridtitlepress.h"
#include "grid/gridunit.h"
#include "grid/unmirroredscope.h"
#include "platform/gdi/clipping.h"
#include "platform/gdi/dc.h"

namespace tv {

// What the drawing of one top title cell works out and hands from step to
// step, and the steps in TCellPaintEh::PaintTopTitle's order.
struct TCustomDBGridEh::TTitleCellEh {
    // Keeps references to the grid and the paint state, so it lives only on PaintTopTitle's stack
    // for one cell.
    TTitleCellEh(TCustomDBGridEh& grid, TCellPaintEh& cellPaint, TColumnEh* cellColumn)
        : grid_(grid), p(cellPaint), column(cellColumn) {}

    void LayOut();
    void ReserveSortMarkerRoom();
    void FillBackground();
    void DrawCaption();
    void DrawSortMarker();

    std::string caption;
    // Starts as the whole cell. It is moved down for a multi-level leaf and when pressed, and
    // shrunk on the right for the sort marker.
    win::RECT textRect{};
    THeadTreeNode* leaf = nullptr; // the leaf of a multi-level title
    bool titleImage = false;
    int imageWidth = 0;
    // Starts as the canvas brush colour; OnGetBtnParams and GetTitleParams may change it.
    TColor background = clNone;
    TSortMarkerEh marker = smNoneEh;
    bool multiLine = false;
    // pressOfs is 1 or 2 pixels when the title is pressed and 0 otherwise; the margins pass it to
    // multi-line caption drawing.
    int leftMargin = 0, rightMargin = 0, pressOfs = 0;
    bool drawMarker = false;
    // Width of the sort index text; 0 when the index is not drawn.
    int numberWidth = 0;
    // Set from IsFixedThemed; a themed cell gets no plain fills and no raised edge.
    bool themed = false;

private:
    TCustomDBGridEh& grid_;
    TCellPaintEh& p;
    TColumnEh* column;
};

// The steps must run in this order. LayOut sets pressed and the text rectangle,
// ReserveSortMarkerRoom narrows it, and FillBackground fills only what lies outside it. Afterwards
// the title font is restored and the edge is raised unless themed. For a leaf at least two levels
// deep, DrawHeadNode then paints the upper bands.
void TCustomDBGridEh::TCellPaintEh::PaintTopTitle(TColumnEh* column) {
    TTitleCellEh t(grid_, *this, column);
    t.LayOut();
    t.ReserveSortMarkerRoom();
    t.FillBackground();
    t.DrawCaption();
    t.DrawSortMarker();
    TCanvas* c = grid_.Canvas();
    c->Font()->Assign(grid_.parts_.TitleFont.get());
    if (highlighted) c->Font()->SetColor(clWhite);
    if (raised && !t.themed) grid_.DrawEdgeEh(c, given, true, true, pressed, pressed);
    if (t.leaf && t.leaf->Parent && t.leaf->Parent->Parent) {
        c->Font()->Assign(grid_.parts_.TitleFont.get());
        c->Brush()->SetColor(highlighted ? t.background : grid_.FixedColor());
        win::RECT band = given;
        // The leaf's band is the bottom of the cell. For a cell from 0 to 40 with a leaf 20 high,
        // band.top is 21; max keeps it inside the cell.
        band.top = std::max(given.top, given.bottom - t.leaf->Height + 1);
        grid_.DrawHeadNode(t.leaf, band, given, col, column->Title()->EndEllipsis(), state);
    }
}

// The caption (the leaf's in its band of a multi-level title, none beside a
// title image), the button's colour and marker, and the pressed offsets.
void TCustomDBGridEh::TTitleCellEh::LayOut() {
    TCanvas* c = grid_.Canvas();
    TColumnTitleEh* title = column->Title();
    const win::RECT& cell = p.rect;
    // Pressed only for the column the press state names, and only while the pressed look is on.
    p.pressed = p.col == grid_.titlePress_->PressedTitleCol && grid_.titlePress_->TitlePressedLook;
    multiLine = grid_.props_.UseMultiTitle || grid_.props_.TitleHeight > 0 || grid_.props_.TitleLines > 0;
    caption = title->Caption();
    textRect = cell;
    leaf = grid_.props_.UseMultiTitle ? grid_.LeafFieldNode(p.dataCol) : nullptr;
    if (leaf) {
        caption = leaf->Caption;
        // The caption sits 2 pixels lower than the band PaintTopTitle gives the leaf. With a cell
        // bottom of 40 and a leaf 20 high, the text starts at 23.
        textRect.top = std::max(cell.top, cell.bottom - leaf->Height + 3);
    }
    titleImage = grid_.props_.TitleImages && title->ImageIndex() != -1;
    if (titleImage) {
        // A title image takes the caption's place, and its width becomes the least room the text
        // area may keep.
        caption.clear();
        imageWidth = grid_.props_.TitleImages->Width();
    }
    background = c->Brush()->Color();
    marker = title->SortMarker();
    if (column->Field() && grid_.OnGetBtnParams)
        grid_.OnGetBtnParams(&grid_, column, c->Font(), background, marker, p.pressed);
    if (p.pressed) {
        // Two pixels for multi-line titles and one otherwise, shifting the text down and, through
        // the margins, to the right.
        pressOfs = multiLine ? 2 : 1;
        leftMargin = pressOfs;
        rightMargin = -pressOfs;
        textRect.top += pressOfs;
    }
}

// The marker's 16 pixels and its sort index's width at the right; a narrow
// title gives up the marker first, then the number.
void TCustomDBGridEh::TTitleCellEh::ReserveSortMarkerRoom() {
    drawMarker = marker != smNoneEh && DBGridEhSortMarkers();
    if (!drawMarker) return;
    TCanvas* c = grid_.Canvas();
    const win::RECT& cell = p.rect;
    textRect.right -= 16;
    // The index is measured only when at least two columns are sort-marked. The font is saved and
    // restored, so the caption keeps its own font.
    if (grid_.layout_.SortMarkedColumns.Count() >= 2 && SortIndexFontEh()) {
        TFont saved;
        saved.Assign(c->Font());
        c->Font()->Assign(SortIndexFontEh());
        numberWidth = c->TextWidth(std::to_string(column->Title()->SortIndex()));
        c->Font()->Assign(&saved);
    }
    // For example, with a cell from 0 to 30 and no image, 16 pixels of marker room leave a right
    // edge of 14. That still fits, so nothing changes. With a cell only 12 wide the edge falls to
    // -4. The marker is dropped, and with an index 8 wide the edge becomes 2. An index 14 wide
    // would give -4 again, so it is dropped too and the text keeps the whole cell.
    if (textRect.right < textRect.left + imageWidth) {
        drawMarker = false;
        textRect.right = cell.right - numberWidth - 2;
        if (textRect.right < textRect.left + imageWidth) {
            numberWidth = 0;
            textRect.right = cell.right;
        }
    }
}

// The title's font and colours (highlighted when selected), and the cell's
// background outside the text: themed, or filled.
void TCustomDBGridEh::TTitleCellEh::FillBackground() {
    TCanvas* c = grid_.Canvas();
    const win::RECT& cell = p.rect;
    c->Font()->Assign(column->Title()->Font());
    // The handler runs again after the title font is reloaded so that its font changes reach the
    // caption. The colour and marker it returns this time are thrown away, and LayOut's are kept.
    if (column->Field() && grid_.OnGetBtnParams) {
        TColor ignoredColor = background;
        TSortMarkerEh ignoredMarker = marker;
        grid_.OnGetBtnParams(&grid_, column, c->Font(), ignoredColor, ignoredMarker, p.pressed);
    }
    // GetTitleParams may change the font and background; its answer decides the highlight used by
    // the later steps.
    p.highlighted =
        grid_.GetTitleParams(p.col, p.row, c->Font(), background, grid_.CellSelected(p.col, p.row, {}, p.dataCol),
                             p.state, p.type, p.areaCol, p.areaRow);
    c->Brush()->SetColor(background);
    themed = grid_.IsFixedThemed();
    if (themed) {
        grid_.FillFixedBackground(cell, p.pressed, p.highlighted, {});
    } else {
        // Unthemed cells fill only the strips right of the text area (the marker room) and above
        // it (the upper bands or the press offset).
        if (textRect.right < cell.right) c->FillRect({textRect.right, cell.top, cell.right, cell.bottom});
        if (textRect.top > cell.top) c->FillRect({cell.left, cell.top, textRect.right, textRect.top});
    }
}

// The caption, wrapped on titles of several lines, turned on vertical ones;
// then the title image.
void TCustomDBGridEh::TTitleCellEh::DrawCaption() {
    TCanvas* c = grid_.Canvas();
    TColumnTitleEh* title = column->Title();
    if (multiLine) {
        // Multi-level titles always centre the caption, whatever the column's alignment.
        TAlignment a = grid_.props_.UseMultiTitle ? taCenter : title->Alignment();
        if (title->Orientation() == tohVertical)
            DrawVerticalCellText(c, textRect, !themed, false, false, tlBottom, taCenter, caption, p.vmargin + 2,
                                 p.margin);
        else
            grid_.WriteCellText(column, c, textRect, !themed, p.margin, p.vmargin, caption, a, tlCenter, true,
                                title->EndEllipsis(), leftMargin, rightMargin);
    } else {
        // Single-line titles show the press by shifting the rectangle right rather than through
        // margins, after filling the unshifted area when unthemed.
        win::RECT r = textRect;
        win::OffsetRect(&r, pressOfs, 0);
        if (!themed) c->FillRect(textRect);
        if (title->Orientation() == tohVertical)
            DrawVerticalCellText(c, r, false, false, false, tlBottom, title->Alignment(), caption, p.vmargin + 2,
                                 p.margin);
        else
            grid_.WriteCellText(column, c, r, false, p.margin, p.vmargin, caption, title->Alignment(), tlTop, false,
                                title->EndEllipsis(), 0, 0);
    }
    // The image is drawn over the caption area, clipped to it and shifted by the press offset.
    if (titleImage)
        DrawGraphicClipped(grid_.props_.TitleImages, c, textRect,
                           grid_.props_.UseMultiTitle ? taCenter : title->Alignment(), pressOfs, title->ImageIndex());
}

// The sort marker at the cell's right, and beside it the sort index when
// several columns are sorted.
void TCustomDBGridEh::TTitleCellEh::DrawSortMarker() {
    TCustomImageList* markers = DBGridEhSortMarkers();
    // A down marker uses image 0 and any other uses image 1; nothing is drawn if the list lacks
    // that image.
    int image = marker == smDownEh ? 0 : 1;
    if (!drawMarker || image >= markers->Count()) return;
    TCanvas* c = grid_.Canvas();
    const win::RECT& cell = p.rect;
    // For a cell ending at 100, a 16-pixel marker and an index 8 wide, unpressed: the marker
    // starts at 74 and the index at 90, 2 pixels short of the edge.
    int x = cell.right + pressOfs - markers->Width() - numberWidth - 2;
    int top = leaf ? textRect.top : cell.top;
    // Centred between the cell bottom and either the cell top or, for a multi-level title, the
    // leaf's text top.
    int y = (top + cell.bottom - markers->Height()) / 2 + pressOfs;
    markers->Draw(c, x, y, image, true);
    if (numberWidth <= 0) return;
    c->Font()->Assign(SortIndexFontEh());
    if (p.highlighted) c->Font()->SetColor(clWhite);
    // The brush style is saved and set clear so the number is drawn over the background, then
    // restored.
    TBrushStyle bs = c->Brush()->Style();
    c->Brush()->SetStyle(bsClear);
    int nx = cell.right + pressOfs - numberWidth - 2;
    win::RECT box{nx, y - 1, nx + numberWidth, y - 1 + markers->Height()};
    TUnmirroredScope scope(c->Handle(), grid_.ClientWidth(), grid_.ClientHeight(), box);
    c->TextOut(box.left, box.top, std::to_string(column->Title()->SortIndex()));
    c->Brush()->SetStyle(bs);
}

// Paints the band of node's parent above `band`, then recurses with the parent and that span. It
// stops at a node whose parent has no parent of its own. Each parent reached is marked Painted.
void TCustomDBGridEh::DrawHeadNode(THeadTreeNode* node, const win::RECT& band, const win::RECT& cell, int col,
                                   bool endEllipsis, TGridDrawState state) {
    THeadTreeNode* parent = node->Parent;
    if (!parent || !parent->Parent) return;
    TCanvas* c = Canvas();
    int line = options_.Contains(dgColLines) ? 1 : 0;
    win::RECT span;
    span.bottom = band.top - (options_.Contains(dgRowLines) ? 1 : 0);
    span.top = span.bottom - parent->Height;
    span.left = band.left;
    // The span starts where the parent's first child starts. For a third child after siblings 50
    // and 60 wide with column lines, the left edge moves back by 51 + 61.
    for (THeadTreeNode* s = parent->FirstChild; s && s != node; s = s->NextSibling) span.left -= s->Width + line;
    span.right = span.left + parent->Width;
    // Each title cell draws its own share of the span, so the caption stands
    // centred over the whole span.
    win::RECT visible{cell.left, std::max(cell.top, span.top), cell.right, span.bottom};
    // The last frozen column, while scrolled past the fixed columns, does not take the extra line
    // pixel.
    bool lastFrozenScrolled = props_.FrozenCols > 0 && col == FixedCols() - 1 && LeftCol() > FixedCols();
    // The span continues past this cell, so the visible part is widened over the column line
    // between the children.
    if (span.right > cell.right && !lastFrozenScrolled) visible.right += line;
    bool raised = state.Contains(gdFixed) && optionsEh_.Contains(dghFixed3D);
    if (raised) {
        ++visible.top;
        --visible.bottom;
    }
    if (visible.bottom > visible.top) {
        win::HDC dc = c->Handle();
        win::SaveDC(dc);
        // Text is laid out over the whole span but clipped to this cell's share, so each cell
        // paints its piece of one centred caption.
        win::IntersectClipRect(dc, visible.left, visible.top, visible.right, visible.bottom);
        c->FillRect(visible);
        win::RECT text = span;
        if (raised) text = {span.left + 1, span.top + 1, span.right - 1, span.bottom - 1};
        DrawCellText(c, text, false, 2, props_.Flat ? 0 : 1, parent->Caption, taCenter, tlCenter, true, endEllipsis, 0,
                     0);
        win::RestoreDC(dc, -1);
        if (raised) {
            win::SaveDC(dc);
            // The clip grows one pixel above and below so the raised edge of the span can be
            // drawn.
            win::IntersectClipRect(dc, visible.left, visible.top - 1, visible.right, visible.bottom + 1);
            DrawEdgeEh(c, span, true, true, false, false);
            win::RestoreDC(dc, -1);
        }
        // Draws the row line under the span across this cell's part, gray when flat and black
        // otherwise.
        if (options_.Contains(dgRowLines)) {
            TColor saved = c->Brush()->Color();
            c->Brush()->SetColor(props_.Flat ? clGray : clBlack);
            c->FillRect({visible.left, span.bottom, visible.right, span.bottom + 1});
            c->Brush()->SetColor(saved);
        }
    }
    parent->Painted = true;
    DrawHeadNode(parent, span, cell, col, endEllipsis, state);
}

} // namespace tv
