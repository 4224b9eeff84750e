// The grid's own painting: the lines region by region in the style's
// colours (fixed part, frozen columns, data, footer band), the cells region
// by region, the row-select focus frame and the flat border.
#include <algorithm>

#include "framework/ui/grids/mirroreddc.h"
#include "grid/dbgrideh.h"
#include "grid/gridstyle.h"
#include "grid/gridunit.h"
#include "grid/plaincells.h"
#include "platform/controls/controlmessages.h"
#include "platform/gdi/clipping.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/edges.h"
#include "platform/gdi/objectguards.h"
#include "platform/gdi/raster.h"
#include "platform/picture/bitmap.h"
#include "platform/window/input.h"
#include "platform/window/paint.h"
#include "platform/window/window.h"

namespace tv {

namespace {

// Lines of one region: every cell from `colFrom` (`rowFrom`) adds its extent
// and a line until the region ends. A line whose option is off takes the
// region's background, so the room stays but nothing shows.
void PaintRegionLines(TCanvas* c, const TGridDrawInfo& info, int colFrom, int x0, int xEnd, int rowFrom, int y0,
                      int yEnd, bool vertOn, bool horzOn, TColor line, TColor back) {
    // An empty or inverted region draws nothing, so a caller may pass bounds that collapse, such
    // as a zero frozen extent.
    if (x0 >= xEnd || y0 >= yEnd) return;
    const TGridAxisDrawInfo& h = info.Horz;
    const TGridAxisDrawInfo& v = info.Vert;
    auto vertical = [&] {
        if (h.EffectiveLineWidth <= 0) return;
        c->Brush()->SetColor(vertOn ? line : back);
        int x = x0;
        // Each line sits right after its cell's extent: with x0 = 0, widths 64 and 80 and a line
        // width of 1, lines fill 64..65 and 145..146.
        for (int i = colFrom; i < h.GridCellCount && x < xEnd; ++i) {
            int w = h.GetExtent(i);
            // A negative extent marks a cell that takes no room: it is skipped without moving x
            // and without a line.
            if (w < 0) continue;
            x += w;
            // A line that would start at or past the region's end is left out, so a region never
            // paints its closing boundary line.
            if (x >= xEnd) break;
            // A line that straddles the region's end is cut at xEnd, so it never bleeds into the
            // next region.
            c->FillRect({x, y0, std::min(x + h.EffectiveLineWidth, xEnd), yEnd});
            x += h.EffectiveLineWidth;
        }
    };
    auto horizontal = [&] {
        if (v.EffectiveLineWidth <= 0) return;
        c->Brush()->SetColor(horzOn ? line : back);
        int y = y0;
        for (int i = rowFrom; i < v.GridCellCount && y < yEnd; ++i) {
            int hh = v.GetExtent(i);
            if (hh < 0) continue;
            y += hh;
            if (y >= yEnd) break;
            c->FillRect({x0, y, xEnd, std::min(y + v.EffectiveLineWidth, yEnd)});
            y += v.EffectiveLineWidth;
        }
    };
    // Where lines cross, the ones drawn last show.
    if (horzOn) {
        vertical();
        horizontal();
    } else {
        horizontal();
        vertical();
    }
}

} // namespace

void TCustomDBGridEh::Paint() {
    // While painting is locked, nothing is drawn at all, and no background is filled either.
    if (layout_.PaintLocked) return;
    TCanvas* c = Canvas();
    // Right to left the whole grid is drawn through a mirrored mapping; what
    // must read the right way round converts back (TUnmirroredScope).
    TMirroredPaintScope mirror(c->Handle(), ClientWidth(), ClientHeight(), UseRightToLeftAlignment());
    TGridDrawInfo info;
    int footerExtent = 0, frozenExtent = 0;
    // ComputeDrawInfo fills info and also returns the footer band's and the frozen columns'
    // extents; both are used by PaintGridLines below.
    ComputeDrawInfo(info, footerExtent, frozenExtent);
    c->Font()->Assign(Font());
    c->Brush()->SetStyle(bsSolid);
    // Lines go first; the cells are then painted into the room left between them.
    PaintGridLines(info, footerExtent, frozenExtent);
    const TGridAxisDrawInfo& h = info.Horz;
    const TGridAxisDrawInfo& v = info.Vert;
    // There are four regions: the fixed corner, the titles scrolled from LeftCol, the fixed
    // columns scrolled from TopRow, and the data. Only the data call passes fixed = false, so only
    // it can use the plain-cell path.
    PaintCells(info, 0, 0, 0, 0, h.FixedBoundary, v.FixedBoundary, true);
    PaintCells(info, LeftCol(), 0, h.FixedBoundary, 0, h.GridBoundary, v.FixedBoundary, true);
    PaintCells(info, 0, TopRow(), 0, v.FixedBoundary, h.FixedBoundary, v.GridBoundary, true);
    PaintCells(info, LeftCol(), TopRow(), h.FixedBoundary, v.FixedBoundary, h.GridBoundary, v.GridBoundary, false);

    c->Brush()->SetColor(Color());
    c->Brush()->SetStyle(bsSolid);
    // The room right of and below the last cell takes the grid's Color, so nothing stale stays
    // visible there.
    if (h.GridBoundary < h.GridExtent) c->FillRect({h.GridBoundary, 0, h.GridExtent, v.GridExtent});
    if (v.GridBoundary < v.GridExtent) c->FillRect({0, v.GridBoundary, h.GridBoundary, v.GridExtent});

    // Each header-tree node's Painted flag is reset, from every leaf up to the root, so the next
    // paint starts with no node marked.
    if (props_.UseMultiTitle && options_.Contains(dgTitles))
        for (THeadTreeNode* leaf : layout_.LeafNodes)
            for (THeadTreeNode* n = leaf; n; n = n->Parent) n->Painted = false;

    if (RowSelectFocused() && props_.Style && props_.Style->DrawFocusFrame) {
        TGridRect sel = TCustomGrid::Selection();
        // The frame starts FrozenCols before the selection's left edge, but never before column 0.
        // For example, with Left 3 and FrozenCols 1 it starts at column 2 and spans the current
        // row up to sel.Right.
        win::RECT r = LogicalRect(BoxRect(std::max(0, sel.Left - props_.FrozenCols), Row(), sel.Right, Row()));
        if (r.right > r.left) {
            c->Font()->SetColor(clWindowText);
            c->Brush()->SetColor(clWindow);
            c->DrawFocusRect(r);
        }
    }
}

bool TCustomDBGridEh::PaintBufferedEh(Message& msg) {
    // Buffering is turned on once, when themed or tree lines are drawn and the global switch
    // allows it. Nothing here turns it off again.
    if (!layout_.PaintBuffered && !DBGridEhNoBufferedPaint && DrawThemedOrTreeLines()) layout_.PaintBuffered = true;
    // Returning false leaves the message to the default handling. This happens when buffering is
    // off, when WParam carries a DC, or when there is no window handle.
    if (!layout_.PaintBuffered || msg.WParam || !HandleAllocated()) return false;
    win::HWND wnd = WindowHandle();
    win::RECT client = ClientRect();
    // Sizes are at least 1 so the bitmap is never created empty for a zero-sized client area.
    int w = std::max(1, int(client.right)), h = std::max(1, int(client.bottom));
    win::PAINTSTRUCT ps;
    win::HDC screen = win::BeginPaint(wnd, &ps);
    // EndPaint runs from a destructor, so it is called on every exit. It is declared before the
    // bitmap and memory-DC guards, so those are released first.
    struct TEndPaint {
        win::HWND wnd;
        win::PAINTSTRUCT* ps;
        ~TEndPaint() { win::EndPaint(wnd, ps); }
    } end{wnd, &ps};
    win::OwnedGdiObject<win::BitmapObject> bitmap(win::CreateCompatibleBitmap(screen, w, h));
    win::OwnedDc memory(win::CreateCompatibleDC(screen));
    win::SelectedObject selected(memory.get(), bitmap.get());
    // The background is erased into the memory DC, so the whole frame is composed off-screen.
    Message erase = win::control::EraseBackgroundMessage(memory.get());
    Dispatch(erase);
    // Painting is clipped to the invalid rectangle. The full blit below only reaches the screen
    // inside the region that BeginPaint clipped.
    win::IntersectClipRect(memory.get(), ps.rcPaint.left, ps.rcPaint.top, ps.rcPaint.right, ps.rcPaint.bottom);
    PaintWindow(memory.get());
    PaintControls(memory.get(), nullptr);
    win::BitBlt(screen, 0, 0, w, h, memory.get(), 0, 0, win::SRCCOPY);
    // A Result of 0 together with true reports the paint as fully handled.
    msg.Result = 0;
    return true;
}

void TCustomDBGridEh::PaintGridLines(const TGridDrawInfo& info, int footerExtent, int frozenExtent) {
    TCanvas* c = Canvas();
    const TGridAxisDrawInfo& h = info.Horz;
    const TGridAxisDrawInfo& v = info.Vert;
    // When neither axis has a line width, no region has lines to draw.
    if (h.EffectiveLineWidth <= 0 && v.EffectiveLineWidth <= 0) return;
    TGridOptions o = TCustomGrid::Options();
    bool fv = o.Contains(goFixedVertLine), fh = o.Contains(goFixedHorzLine);
    bool dv = o.Contains(goVertLine), dh = o.Contains(goHorzLine);
    TColor fixedLine = props_.Flat || IsFixedThemed() ? TColor(clBtnShadow) : TColor(clBlack);
    // On a silver background the data lines turn gray, so they stay visible.
    TColor dataLine = Color() == clSilver ? TColor(clGray) : TColor(clSilver);
    PaintRegionLines(c, info, 0, 0, h.FixedBoundary, 0, 0, v.FixedBoundary, fv, fh, fixedLine, FixedColor());
    PaintRegionLines(c, info, LeftCol(), h.FixedBoundary, h.GridBoundary, 0, 0, v.FixedBoundary, fv, fh, fixedLine,
                     FixedColor());
    PaintRegionLines(c, info, 0, 0, h.FixedBoundary, TopRow(), v.FixedBoundary, v.GridBoundary, fv, fh, fixedLine,
                     FixedColor());
    bool footerBandShown = optionsEh_.Contains(dghFooter3D) || props_.FooterColor == clBtnFace;
    int footerBand = footerBandShown ? footerExtent : 0;
    // The frozen columns are the rightmost part of the fixed area. With FixedBoundary 120 and
    // frozenExtent 80, they start at x = 40.
    int frozenLeft = h.FixedBoundary - frozenExtent;
    // For example, with FixedCols 3, FrozenCols 2 and an indicator offset of 1, the first frozen
    // column is 1. The indicator is never counted as frozen.
    int firstFrozen = std::max(indicatorOffset_, FixedCols() - props_.FrozenCols);
    // Frozen columns read as data: data colours, without their boundary line.
    if (props_.FrozenCols > 0 && !optionsEh_.Contains(dghFrozen3D))
        PaintRegionLines(c, info, firstFrozen, frozenLeft, h.FixedBoundary - h.EffectiveLineWidth, TopRow(),
                         v.FixedBoundary, v.GridBoundary - footerBand, fv, fh, dataLine, Color());
    // Unlike the fixed regions, the data region follows the data line options dv and dh.
    PaintRegionLines(c, info, LeftCol(), h.FixedBoundary, h.GridBoundary, TopRow(), v.FixedBoundary, v.GridBoundary, dv,
                     dh, dataLine, Color());
    if (footerBand > 0) {
        // The footer band occupies the bottom footerBand pixels of the grid area, and its rows are
        // the last FooterRowCount rows.
        int top = v.GridBoundary - footerBand;
        int firstFooter = RowCount() - props_.FooterRowCount;
        if (frozenExtent > 0)
            PaintRegionLines(c, info, firstFrozen, frozenLeft, h.FixedBoundary, firstFooter, top, v.GridBoundary, dv,
                             dh, fixedLine, FixedColor());
        PaintRegionLines(c, info, LeftCol(), h.FixedBoundary, h.GridBoundary, firstFooter, top, v.GridBoundary, dv, dh,
                         fixedLine, FixedColor());
        // The band gets a dividing line in the fixed colour just above its top, from the frozen
        // columns' left edge across.
        if (dh && v.EffectiveLineWidth > 0) {
            c->Brush()->SetColor(fixedLine);
            c->FillRect({frozenLeft, top - v.EffectiveLineWidth, h.GridBoundary, top});
        }
    }
}

void TCustomDBGridEh::PaintCells(const TGridDrawInfo& info, int colFrom, int rowFrom, int x0, int y0, int xEnd,
                                 int yEnd, bool fixed) {
    TCanvas* c = Canvas();
    win::HDC dc = c->Handle();
    bool active = IsActiveControl();
    // While the inplace editor is shown over the current cell, that cell is skipped, since the
    // editor window covers it.
    bool editing =
        TCustomGrid::Options().Contains(goEditing) && EditorMode() && InplaceEditorVisible() && !GridDesigning();
    TGridRect sel = TCustomGrid::Selection();
    const TGridAxisDrawInfo& h = info.Horz;
    const TGridAxisDrawInfo& v = info.Vert;
    TPlainCellsEh plain(*this);
    // The plain-cell painter is only tried for non-fixed regions, and only when Prepare accepts.
    const bool plainCells = !fixed && plain.Prepare();
    int y = y0;
    for (int row = rowFrom; row < RowCount() && y < yEnd; ++row) {
        int rh = v.GetExtent(row);
        if (rh < 0) continue;
        int x = x0;
        for (int col = colFrom; col < ColCount() && x < xEnd; ++col) {
            int cw = h.GetExtent(col);
            if (cw < 0) continue;
            win::RECT r{x, y, x + cw, y + rh};
            // x advances before the visibility test, so skipped cells still move the next cell
            // along.
            x += cw + h.EffectiveLineWidth;
            // The probe is one pixel wider on each side, so a cell next to an invalid area is
            // redrawn too.
            win::RECT probe{r.left - 1, r.top - 1, r.right + 1, r.bottom + 1};
            if (!win::RectVisible(dc, &probe)) continue;
            TGridDrawState state;
            if (fixed) state.Include(gdFixed);
            bool current = col == Col() && row == Row();
            if (current && active) state.Include(gdFocused);
            if (sel.Contains(col, row)) state.Include(gdSelected);
            if (current && editing) continue;
            // At design time the background is filled first. It is highlighted when the cell is
            // selected and either not focused or in row-select mode.
            if (GridDesigning()) {
                bool highlight =
                    state.Contains(gdSelected) && (!state.Contains(gdFocused) || options_.Contains(dgRowSelect));
                c->Brush()->SetColor(highlight ? TColor(clHighlight) : fixed ? FixedColor() : Color());
                c->FillRect(r);
            }
            // When the plain painter does not take the cell, whatever it holds is flushed and
            // forgotten before DrawCell paints the cell itself.
            if (plainCells && plain.Paint(col, row, r, state)) continue;
            plain.Flush();
            plain.Forget();
            DrawCell(col, row, r, state);
        }
        // At the end of each row the plain painter is flushed and told the row is done.
        plain.Flush();
        plain.LeaveRow();
        y += rh + v.EffectiveLineWidth;
    }
}

bool TCustomDBGridEh::RowSelectFocused() {
    return !GridDesigning() && options_.Contains(dgRowSelect) && props_.DefaultDrawing && Focused();
}

// The desktop has no visual themes: fixed cells keep their own edges.
bool TCustomDBGridEh::IsFixedThemed() const { return false; }

void TCustomDBGridEh::FillFixedBackground(const win::RECT& rect, bool, bool, const win::RECT&) {
    // The passed flags and second rectangle are ignored; the rectangle is filled with the canvas's
    // current brush.
    Canvas()->FillRect(rect);
}

void TCustomDBGridEh::DrawFlatBorder() {
    // The flat border is drawn only for a flat, single-bordered, Ctl3D grid that has a window
    // handle.
    if (!props_.Flat || BorderStyle() != bsSingle || !Ctl3D() || !HandleAllocated()) return;
    win::HWND wnd = WindowHandle();
    win::RECT r{};
    win::GetWindowRect(wnd, &r);
    // The window DC's origin is the window's top-left corner, so the screen rectangle is shifted
    // to start at 0,0.
    win::OffsetRect(&r, -r.left, -r.top);
    win::HDC dc = win::GetWindowDC(wnd);
    win::DrawEdge(dc, &r, win::BDR_SUNKENOUTER, win::BF_RECT);
    win::ReleaseDC(wnd, dc);
}

} // namespace tv
