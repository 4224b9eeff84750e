// TCustomGrid: the counts, sizes, options and the current cell.
#include "framework/ui/grids/grid.h"

#include <algorithm>

#include "framework/ui/forms.h"
#include "platform/window/input.h"
#include "platform/window/paint.h"
#include "platform/window/scrollbar.h"

namespace tv {

using namespace tv::win;

const TEnumInfo TGridOptionInfo{"TGridOption",
                                {"goFixedVertLine", "goFixedHorzLine", "goVertLine", "goHorzLine", "goRangeSelect",
                                 "goDrawFocusSelected", "goRowSizing", "goColSizing", "goRowMoving", "goColMoving",
                                 "goEditing", "goTabs", "goRowSelect", "goAlwaysShowEditor", "goThumbTracking"}};

// New grids start at 320 by 120 pixels with the window colour, and they take part in tab order.
TCustomGrid::TCustomGrid(TComponent* owner) : TCustomControl(owner) {
    // The grid fires its own Click and DblClick (after moving the current cell).
    controlStyle_ = TControlStyle{csCaptureMouse, csOpaque};
    SetBounds(0, 0, 320, 120);
    SetTabStop(true);
    SetColor(clWindow);
    SetParentColor(false);
    // colWidths_ and tabStops_ hold one entry per column and rowHeights_ one per row; ChangeSize
    // resizes all three with the counts, and the index checks in ColWidths, RowHeights and
    // TabStops rely on that.
    colWidths_.assign(size_t(colCount_), defaultColWidth_);
    rowHeights_.assign(size_t(rowCount_), defaultRowHeight_);
    tabStops_.assign(size_t(colCount_), true);
}

TCustomGrid::~TCustomGrid() {
    // The editor calls back into the grid while it goes: free it first. The
    // focus it had comes back to the grid, which must not make a new one.
    Destroying();
    // Clearing the member before the delete means Notification and any call the editor makes back
    // while it is destroyed find no editor, rather than one half gone.
    TInplaceEdit* e = inplaceEdit_;
    inplaceEdit_ = nullptr;
    delete e;
}

// --- counts -----------------------------------------------------------------------------

void TCustomGrid::ChangeSize(int newCols, int newRows) {
    // resize keeps the existing entries and gives each added column or row the current default;
    // shrinking drops the trailing ones.
    colWidths_.resize(size_t(newCols), defaultColWidth_);
    rowHeights_.resize(size_t(newRows), defaultRowHeight_);
    tabStops_.resize(size_t(newCols), true);
    colCount_ = newCols;
    rowCount_ = newRows;
    // The fixed counts shrink so that at least one scrolling column and row remain. With 3 fixed
    // columns and newCols 2, fixedCols_ becomes min(3, 1) = 1.
    fixedCols_ = std::min(fixedCols_, newCols - 1);
    fixedRows_ = std::min(fixedRows_, newRows - 1);
    // Clamping to [fixed, count - 1] needs fixed <= count - 1, which the two lines above ensure.
    // Current cell, anchor and top-left all end up outside the fixed area.
    auto clampCell = [&](TGridCoord& c) {
        c.X = std::clamp(c.X, fixedCols_, colCount_ - 1);
        c.Y = std::clamp(c.Y, fixedRows_, rowCount_ - 1);
    };
    TGridCoord before = current_;
    clampCell(current_);
    clampCell(anchor_);
    clampCell(topLeft_);
    // The editor is hidden only when clamping actually moved the current cell.
    if (!(before == current_) && editorMode_) HideEditor();
    InvalidateGrid();
    UpdateScrollRange();
}

void TCustomGrid::SetColCount(int v) {
    // Counts below 1 become 1, so the grid always has at least one cell; an unchanged count does
    // no work.
    v = std::max(v, 1);
    if (v == colCount_) return;
    ChangeSize(v, rowCount_);
}

void TCustomGrid::SetRowCount(int v) {
    v = std::max(v, 1);
    if (v == rowCount_) return;
    ChangeSize(colCount_, v);
}

void TCustomGrid::SetFixedCols(int v) {
    // Unlike the counts, fixed counts are not clamped: a bad value throws. At least one scrolling
    // column must remain, so 5 columns allow 0 to 4 fixed columns.
    if (v < 0) throw EInvalidGridOperation(SGridIndexOutOfRange);
    if (v >= colCount_) throw EInvalidGridOperation(SFixedColTooBig);
    if (v == fixedCols_) return;
    fixedCols_ = v;
    // The current cell and anchor step out of the fixed area, and scrolling restarts at the first
    // scrolling column.
    current_.X = std::max(current_.X, v);
    anchor_.X = std::max(anchor_.X, v);
    topLeft_.X = v;
    InvalidateGrid();
    UpdateScrollRange();
    UpdateEdit();
}

void TCustomGrid::SetFixedRows(int v) {
    // The same rules apply as for SetFixedCols, applied to rows.
    if (v < 0) throw EInvalidGridOperation(SGridIndexOutOfRange);
    if (v >= rowCount_) throw EInvalidGridOperation(SFixedRowTooBig);
    if (v == fixedRows_) return;
    fixedRows_ = v;
    current_.Y = std::max(current_.Y, v);
    anchor_.Y = std::max(anchor_.Y, v);
    topLeft_.Y = v;
    InvalidateGrid();
    UpdateScrollRange();
    UpdateEdit();
}

// --- sizes ----------------------------------------------------------------------------

int TCustomGrid::ColWidths(int index) const {
    if (index < 0 || index >= colCount_) throw EInvalidGridOperation(SGridIndexOutOfRange);
    return colWidths_[size_t(index)];
}

void TCustomGrid::SetColWidths(int index, int v) {
    if (index < 0 || index >= colCount_) throw EInvalidGridOperation(SGridIndexOutOfRange);
    // Setting the same width again returns without invalidating or recomputing the scroll range.
    if (colWidths_[size_t(index)] == v) return;
    colWidths_[size_t(index)] = v;
    InvalidateGrid();
    // The repaint is queued first; ColWidthsChanged then recomputes the scroll range and moves the
    // editor to the cell's new position.
    ColWidthsChanged();
}

int TCustomGrid::RowHeights(int index) const {
    if (index < 0 || index >= rowCount_) throw EInvalidGridOperation(SGridIndexOutOfRange);
    return rowHeights_[size_t(index)];
}

void TCustomGrid::SetRowHeights(int index, int v) {
    if (index < 0 || index >= rowCount_) throw EInvalidGridOperation(SGridIndexOutOfRange);
    if (rowHeights_[size_t(index)] == v) return;
    rowHeights_[size_t(index)] = v;
    InvalidateGrid();
    RowHeightsChanged();
}

void TCustomGrid::SetDefaultColWidth(int v) {
    // Every column's width is overwritten, including ones set one by one. There is no early
    // return, so even setting the same default resets them.
    defaultColWidth_ = v;
    std::fill(colWidths_.begin(), colWidths_.end(), v);
    InvalidateGrid();
    ColWidthsChanged();
}

void TCustomGrid::SetDefaultRowHeight(int v) {
    defaultRowHeight_ = v;
    std::fill(rowHeights_.begin(), rowHeights_.end(), v);
    InvalidateGrid();
    RowHeightsChanged();
}

void TCustomGrid::SetGridLineWidth(int v) {
    // Negative line widths become 0. The width changes cell positions, so the scroll range and
    // editor place are redone.
    v = std::max(v, 0);
    if (v == gridLineWidth_) return;
    gridLineWidth_ = v;
    InvalidateGrid();
    UpdateScrollRange();
    UpdateEdit();
}

// Runs after any change of column widths, here and from SetColWidths; the scroll range must be
// current before the editor is placed.
void TCustomGrid::ColWidthsChanged() {
    UpdateScrollRange();
    UpdateEdit();
}

void TCustomGrid::RowHeightsChanged() {
    UpdateScrollRange();
    UpdateEdit();
}

bool TCustomGrid::TabStops(int index) const {
    if (index < 0 || index >= colCount_) throw EInvalidGridOperation(SGridIndexOutOfRange);
    return tabStops_[size_t(index)];
}

void TCustomGrid::SetTabStops(int index, bool v) {
    if (index < 0 || index >= colCount_) throw EInvalidGridOperation(SGridIndexOutOfRange);
    // The flag is only stored; nothing is redrawn or recomputed.
    tabStops_[size_t(index)] = v;
}

// --- options ------------------------------------------------------------------------

void TCustomGrid::SetOptions(TGridOptions v) {
    // goRowSelect excludes goAlwaysShowEditor before the comparison, so the stored set never holds
    // both.
    if (v.Contains(goRowSelect)) v.Exclude(goAlwaysShowEditor);
    if (v == options_) return;
    options_ = v;
    // The editor goes when editing is off or whole rows are selected. It shows when it must always
    // show and is not in editor mode. With editing on but no editor mode, it is hidden; an editor
    // already in editor mode stays.
    if (!v.Contains(goEditing) || v.Contains(goRowSelect))
        HideEditor();
    else if (!editorMode_ && v.Contains(goAlwaysShowEditor))
        ShowEditor();
    else if (!editorMode_)
        HideEditor();
    // In row select only the rows of anchor and current count, so moving the anchor to the current
    // row leaves one row selected.
    if (v.Contains(goRowSelect)) anchor_.Y = current_.Y;
    InvalidateGrid();
    UpdateScrollRange();
}

void TCustomGrid::SetScrollBars(TScrollStyle v) {
    if (v == scrollBars_) return;
    scrollBars_ = v;
    // Scroll bars and border are window styles chosen in CreateParams, so the window must be made
    // again.
    RecreateKeepingFocus();
}

void TCustomGrid::SetBorderStyle(TBorderStyle v) {
    if (v == borderStyle_) return;
    borderStyle_ = v;
    RecreateKeepingFocus();
}

// The form still names the grid or its editor as its active control while
// the new window is made, so the window focus is given back here directly.
void TCustomGrid::RecreateKeepingFocus() {
    // alive tells whether the grid survived RecreateWnd; no member is touched after that call
    // until it is checked.
    auto alive = Alive();
    bool editorFocused = inplaceEdit_ && inplaceEdit_->Focused();
    bool gridFocused = Focused();
    // The editor's text selection is read before its window goes and is put back afterwards.
    int selStart = editorFocused ? inplaceEdit_->SelStart() : 0;
    int selLength = editorFocused ? inplaceEdit_->SelLength() : 0;
    RecreateWnd();
    if (!*alive || !HandleAllocated()) return;
    // The focus goes back to the editor only if it is still visible; otherwise the grid takes it
    // if either had it.
    if (editorFocused && inplaceEdit_ && inplaceEdit_->Visible()) {
        win::SetFocus(inplaceEdit_->Handle());
        inplaceEdit_->SetSelStart(selStart);
        inplaceEdit_->SetSelLength(selLength);
    } else if ((editorFocused || gridFocused) && GetFocus() != WindowHandle())
        win::SetFocus(WindowHandle());
}

void TCustomGrid::SetDefaultDrawing(bool v) {
    if (v == defaultDrawing_) return;
    defaultDrawing_ = v;
    InvalidateGrid();
}

void TCustomGrid::SetFixedColor(TColor v) {
    if (v == fixedColor_) return;
    fixedColor_ = v;
    InvalidateGrid();
}

// --- the current cell -------------------------------------------------------------------

TGridRect TCustomGrid::Selection() const {
    // With row select the columns always run from the first scrolling column to the last. For
    // example, 2 fixed columns of 6 with anchor row 3 and current row 5 give {2, 3, 5, 5}.
    if (options_.Contains(goRowSelect))
        return {fixedCols_, std::min(anchor_.Y, current_.Y), colCount_ - 1, std::max(anchor_.Y, current_.Y)};
    // Otherwise the rectangle spans anchor and current in whichever order they lie.
    return {std::min(anchor_.X, current_.X), std::min(anchor_.Y, current_.Y), std::max(anchor_.X, current_.X),
            std::max(anchor_.Y, current_.Y)};
}

void TCustomGrid::SetSelection(const TGridRect& v) {
    TGridRect old = Selection();
    // Left/Top become the current cell and Right/Bottom the anchor, each clamped to the whole
    // grid, fixed cells included; OnSelectCell is not asked and the editor is left alone.
    current_ = {std::clamp(v.Left, 0, colCount_ - 1), std::clamp(v.Top, 0, rowCount_ - 1)};
    anchor_ = {std::clamp(v.Right, 0, colCount_ - 1), std::clamp(v.Bottom, 0, rowCount_ - 1)};
    SelectionMoved(old);
}

void TCustomGrid::SetCol(int v) {
    // Moving to another column collapses the selection onto the new cell and scrolls it into view.
    if (v == current_.X) return;
    FocusCell(v, current_.Y, true);
}

void TCustomGrid::SetRow(int v) {
    if (v == current_.Y) return;
    FocusCell(current_.X, v, true);
}

bool TCustomGrid::SelectCell(int col, int row) {
    // can starts true, and OnSelectCell may set it false to refuse the cell.
    bool can = true;
    if (OnSelectCell) OnSelectCell(this, col, row, can);
    return can;
}

bool TCustomGrid::MoveCurrent(int col, int row, bool moveAnchor, bool show) {
    // Out-of-range cells throw, while a refused cell returns false with nothing changed. Moving
    // onto the current cell still returns true.
    if (col < 0 || row < 0 || col >= colCount_ || row >= rowCount_) throw EInvalidGridOperation(SGridIndexOutOfRange);
    if (!SelectCell(col, row)) return false;
    TGridRect old = Selection();
    TGridCoord oldCur = current_;
    if (editorMode_ && !(oldCur == TGridCoord{col, row})) {
        // The text goes to its cell before the move: a refused entry stops it.
        if (!options_.Contains(goAlwaysShowEditor)) {
            HideEditor();
        } else if (inplaceEdit_ && inplaceEdit_->Visible()) {
            UpdateText();
            // The editor, kept visible, is marked as belonging to no cell.
            editCell_ = {-1, -1};
        }
    }
    current_ = {col, row};
    // Without goRangeSelect the anchor always follows, so the selection is the single current
    // cell.
    if (moveAnchor || !options_.Contains(goRangeSelect)) anchor_ = current_;
    if (show) ClampInView(current_);
    SelectionMoved(old);
    // Both cells are redrawn even when the selection rectangle is unchanged, since SelectionMoved
    // skips equal selections.
    InvalidateCell(oldCur.X, oldCur.Y);
    InvalidateCell(col, row);
    if (editorMode_ && options_.Contains(goAlwaysShowEditor)) UpdateEdit();
    return true;
}

void TCustomGrid::MoveColRow(int col, int row, bool moveAnchor, bool show) {
    // UpdateEdit and Click run only for an accepted move on a grid that still exists; OnSelectCell
    // or hiding the editor may have destroyed it.
    auto alive = Alive();
    if (!MoveCurrent(col, row, moveAnchor, show) || !*alive) return;
    UpdateEdit();
    Click();
}

void TCustomGrid::FocusCell(int col, int row, bool moveAnchor) { MoveColRow(col, row, moveAnchor, true); }

void TCustomGrid::ExtendSelectionTo(const TGridCoord& to) {
    // The anchor stays only when range selection is on and editing off; otherwise the move selects
    // one cell.
    bool range = options_.Contains(goRangeSelect) && !options_.Contains(goEditing);
    MoveCurrent(to.X, to.Y, !range, true);
}

void TCustomGrid::SetCurrentDirect(int col, int row) {
    // Unlike MoveCurrent, there is no OnSelectCell, no editor handling and no scrolling. The
    // anchor collapses onto the cell.
    if (col < 0 || row < 0 || col >= colCount_ || row >= rowCount_) throw EInvalidGridOperation(SGridIndexOutOfRange);
    TGridRect old = Selection();
    // The old cell is invalidated before current_ is overwritten, while its position is still
    // known.
    InvalidateCell(current_.X, current_.Y);
    current_ = anchor_ = {col, row};
    SelectionMoved(old);
    InvalidateCell(col, row);
}

void TCustomGrid::SelectionMoved(const TGridRect& old) {
    TGridRect now = Selection();
    // An unchanged selection costs no repaint; otherwise both the old and the new area are
    // redrawn.
    if (now == old) return;
    InvalidateRect(old);
    InvalidateRect(now);
}

bool TCustomGrid::IsActiveControl() {
    // With a parent form, its ActiveControl decides, and the editor counts as the grid. Without
    // one, the focused window and its parents are searched for the grid's window.
    if (TCustomForm* f = GetParentForm(this)) {
        TWinControl* ac = f->ActiveControl();
        // The ac check keeps a null active control from matching a null editor.
        return ac == this || (ac && ac == inplaceEdit_);
    }
    if (!HandleAllocated()) return false;
    for (HWND h = GetFocus(); h; h = GetParent(h))
        if (h == WindowHandle()) return true;
    return false;
}

// --- invalidation ---------------------------------------------------------------------

void TCustomGrid::InvalidateRect(const TGridRect& r) {
    // Without a window there is nothing to repaint.
    if (!HandleAllocated()) return;
    RECT box = BoxRect(r.Left, r.Top, r.Right, r.Bottom);
    // The line after the cells belongs to them when they are drawn.
    if (UseRightToLeftAlignment())
        box.left -= gridLineWidth_;
    else
        box.right += gridLineWidth_;
    box.bottom += gridLineWidth_;
    // An empty box is not sent. FALSE leaves the background unerased, since the grid paints every
    // pixel.
    if (box.right > box.left && box.bottom > box.top) win::InvalidateRect(WindowHandle(), &box, FALSE);
}

void TCustomGrid::InvalidateCell(int col, int row) { InvalidateRect({col, row, col, row}); }
// Rows and columns include the fixed cells.
void TCustomGrid::InvalidateRow(int row) { InvalidateRect({0, row, colCount_ - 1, row}); }
void TCustomGrid::InvalidateCol(int col) { InvalidateRect({col, 0, col, rowCount_ - 1}); }

// --- the window ----------------------------------------------------------------------

void TCustomGrid::CreateParams(TCreateParams& p) {
    TCustomControl::CreateParams(p);
    p.Style |= WS_TABSTOP;
    if (scrollBars_ == ssVertical || scrollBars_ == ssBoth) p.Style |= WS_VSCROLL;
    if (scrollBars_ == ssHorizontal || scrollBars_ == ssBoth) p.Style |= WS_HSCROLL;
    if (borderStyle_ == bsSingle) {
        if (Ctl3D())
            p.ExStyle |= WS_EX_CLIENTEDGE;
        else
            p.Style |= WS_BORDER;
    }
    // Without CS_DBLCLKS the window would get no double-click messages.
    p.WindowClass.style |= CS_DBLCLKS;
}

void TCustomGrid::CreateWnd() {
    TCustomControl::CreateWnd();
    // Scroll bars exist only once the window does, so the range is set again here and after
    // loading.
    UpdateScrollRange();
}

void TCustomGrid::Loaded() {
    TCustomControl::Loaded();
    UpdateScrollRange();
}

void TCustomGrid::ChangeScale(int m, int d) {
    TCustomControl::ChangeScale(m, d);
    // Scaling is by m/d and skips a ratio of 1 or a non-positive factor.
    if (m == d || m <= 0 || d <= 0) return;
    // Values are rounded to the nearest: 64 at m 120, d 96 gives (7680 + 48) / 96 = 80. Negative
    // values stay as they are, and long long keeps v * m from overflowing.
    auto scale = [&](int v) { return v < 0 ? v : int(((long long)v * m + d / 2) / d); };
    defaultColWidth_ = scale(defaultColWidth_);
    defaultRowHeight_ = scale(defaultRowHeight_);
    for (int& w : colWidths_) w = scale(w);
    for (int& h : rowHeights_) h = scale(h);
    InvalidateGrid();
    UpdateScrollRange();
    UpdateEdit();
}

void TCustomGrid::Notification(TComponent* component, TOperation operation) {
    TCustomControl::Notification(component, operation);
    // When the editor is freed by someone else, the pointer and its cell are dropped so nothing
    // uses it afterwards.
    if (operation == opRemove && component == inplaceEdit_) {
        inplaceEdit_ = nullptr;
        editCell_ = {-1, -1};
    }
}

void TCustomGrid::WndProc(Message& msg) { TCustomControl::WndProc(msg); }
void TCustomGrid::DefaultHandler(Message& msg) { TCustomControl::DefaultHandler(msg); }

void TCustomGrid::Dispatch(Message& msg) {
    switch (msg.Msg) {
    case WM_GETDLGCODE:
        // Arrows always go to the grid; tab and characters only when goTabs or goEditing ask for
        // them.
        msg.Result = DLGC_WANTARROWS;
        if (options_.Contains(goTabs)) msg.Result |= DLGC_WANTTAB;
        if (options_.Contains(goEditing)) msg.Result |= DLGC_WANTCHARS;
        return;
    case WM_CHAR: {
        auto ch = char32_t(msg.WParam);
        // Backspace (8) or a printable character opens the editor with that character; row select
        // or no editing passes it to the default handling.
        if (options_.Contains(goEditing) && !options_.Contains(goRowSelect) && (ch == 8 || ch >= 32)) {
            ShowEditorChar(ch);
            msg.Result = 0;
            return;
        }
        break;
    }
    case WM_HSCROLL:
    case WM_VSCROLL:
        // An LParam of 0 means the window's own scroll bar sent it, not a scroll bar control.
        if (msg.LParam == 0) {
            HandleScroll(msg.Msg == WM_VSCROLL ? SB_VERT : SB_HORZ, msg);
            return;
        }
        break;
    case WM_TIMER:
        // Only timer 1 belongs to the grid; others pass on.
        if (msg.WParam == 1) {
            HandleTimer();
            return;
        }
        break;
    case WM_SETCURSOR:
        if (HandleSetCursor(msg)) return;
        break;
    case WM_CANCELMODE:
    case CM_CANCELMODE: CancelMouseState(); break;
    case WM_SIZE:
        // The base handler runs first so the new size is in place before the scroll range and
        // editor are recomputed.
        TCustomControl::Dispatch(msg);
        UpdateScrollRange();
        UpdateEdit();
        return;
    case WM_SETFOCUS: {
        // The base handler may destroy the grid, so alive is checked before the selection is
        // redrawn with its focus look.
        auto alive = Alive();
        TCustomControl::Dispatch(msg);
        if (!*alive) return;
        InvalidateRect(Selection());
        // The focus passes on to the editor when it shows, or when it
        // always shows (unless it is just handing the focus back).
        if (options_.Contains(goAlwaysShowEditor) && !hidingEditor_)
            ShowEditor();
        else if (editorMode_)
            UpdateEdit();
        return;
    }
    case WM_KILLFOCUS:
        // The selection is redrawn so it shows without focus.
        TCustomControl::Dispatch(msg);
        InvalidateRect(Selection());
        return;
    default: break;
    }
    TCustomControl::Dispatch(msg);
}

} // namespace tv
