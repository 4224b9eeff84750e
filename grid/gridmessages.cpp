// TCustomDBGridEh and its window: following a scroll of the dataset, the
// scroll bars and the wheel against the dataset, resizing, focus, the
// non-client border, colour and font messages, free notifications, and
// keeping the current record's place in the window around a walk.
#include <algorithm>
#include <cstdlib>

#include "editors/buttonfaces.h"
#include "framework/data/controlsoff.h"
#include "framework/data/dataset.h"
#include "framework/data/datasource.h"
#include "framework/data/field.h"
#include "framework/ui/menus.h"
#include "framework/ui/stdctrls/scrollbar.h"
#include "grid/columndropdownbox.h"
#include "grid/dbgrideh.h"
#include "grid/filterrowstate.h"
#include "grid/gridtitlepress.h"
#include "grid/gridtooltips.h"
#include "grid/inplacefilteredit.h"
#include "grid/memtablestate.h"
#include "grid/savedrow.h"
#include "platform/controls/edit.h"
#include "platform/window/input.h"
#include "platform/window/messages.h"
#include "platform/window/paint.h"
#include "platform/window/queue.h"
#include "platform/window/scrollbar.h"

namespace tv {

using namespace tv::win;

// --- the dataset scrolled ---

void TCustomDBGridEh::Scroll(int distance) {
    if (!HandleAllocated()) return;
    if (MemTableRowMode()) {
        memTable_->Scrolled();
        return;
    }
    auto alive = Alive();
    int oldRow = Row();
    // The row count grows when the active record falls at or past the last data row, or when the
    // link holds more records than there are data rows.
    if (dataLink_->ActiveRecord() >= DataRowCount() || dataLink_->RecordCount() > DataRowCount()) UpdateRowCount();
    // Whether the vertical bar showed is kept, because showing or hiding it changes the client
    // width. With AutoFitColWidths the columns must then be fitted again, which is posted as a
    // deferred layout rather than done inside the scroll.
    bool wasVisible = parts_.VertScrollBar->IsScrollBarVisible();
    UpdateScrollBar();
    if (wasVisible != parts_.VertScrollBar->IsScrollBarVisible() && props_.AutoFitColWidths && !GridDesigning())
        PostDeferredLayout();
    // The alive flag is read after UpdateActive and HideEditor, and the method stops if either
    // call left the grid no longer alive.
    UpdateActive();
    if (!*alive) return;
    // oldRow was taken before UpdateActive moved the grid's row to the new active record, so both
    // the old row and the new one repaint.
    InvalidateGridRow(oldRow);
    InvalidateGridRow(Row());
    if (distance != 0) {
        // Reshow is set when dgAlwaysShowEditor is on. Reshow's destructor shows the editor again
        // on every way out of this block, including the full-invalidate return and an exception,
        // but only while the grid is still alive.
        bool reshow = options_.Contains(dgAlwaysShowEditor);
        HideEditor();
        if (!*alive) return;
        struct Reshow {
            TCustomDBGridEh* grid;
            bool on;
            std::shared_ptr<bool> alive;
            ~Reshow() {
                if (on && *alive) grid->ShowEditor();
            }
        } reshowGuard{this, reshow, alive};
        // A jump larger than the visible data rows leaves no old pixels worth moving. For example,
        // with 20 visible rows a distance of 25 just invalidates the whole window.
        if (std::abs(distance) > VisibleDataRowCount()) {
            Invalidate();
            return;
        }
        TGridDrawInfo info;
        CalcDrawInfo(info);
        int rowLine = options_.Contains(dgRowLines) ? GridLineWidth() : 0;
        // Each record row is DefaultRowHeight plus the grid line when row lines are on. For
        // example, with distance 2, a height of 18 and a line of 1, dy is -2*(18+1) = -38, so the
        // rows move up 38 pixels.
        int dy = -distance * (DefaultRowHeight() + rowLine);
        // The area starts below the fixed title rows, so the titles never move with the data.
        RECT area{0, info.Vert.FixedBoundary, ClientWidth(), ClientHeight()};
        // With footer rows, the area ends one line below the last data row, so the footers stay
        // where they are.
        if (props_.FooterRowCount > 0) {
            TGridRect box = GetDataBoxRect();
            RECT rows = BoxRect(0, box.Top, ColCount() - 1, box.Bottom);
            area.bottom = rows.bottom + rowLine;
        }
        ScrollWindowEx(WindowHandle(), 0, dy, &area, &area, nullptr, nullptr, SW_INVALIDATE);
        InvalidateTreeJoins(area, dy);
        // The row cut off at the bottom holds no record and shows blank; moved
        // up, its pixels would stand as the top of a record until the next full
        // paint. The row above the uncovered band paints anew.
        if (dy < 0) {
            RECT cut = area;
            // For example, with area.bottom 400, dy -38 and a row pitch of 19, the band runs from
            // max(top, 400-38-19) = 343 to 362.
            cut.top = std::max<LONG>(area.top, area.bottom + dy - (DefaultRowHeight() + rowLine));
            cut.bottom = std::min<LONG>(area.bottom, area.bottom + dy);
            if (cut.bottom > cut.top) win::InvalidateRect(WindowHandle(), &cut, FALSE);
        }
        // A pending update moved with the pixels: the rows that changed their look repaint.
        if (indicatorOffset_ > 0) {
            // The old row's pixels now stand distance rows away. For example, oldRow 5 scrolled by
            // 2 sits at row 3, and that row's column-0 cell repaints only if the row lies between
            // the titles and RowCount.
            int shifted = oldRow - distance;
            if (shifted >= titleRowCount_ && shifted < RowCount()) InvalidateCell(0, shifted);
        }
        // The earlier invalidations of these rows moved with the pixels, so they are marked again
        // at their real places.
        InvalidateGridRow(oldRow);
        InvalidateGridRow(Row());
        // When any column has HideDuplicates set, the first data row under the titles repaints as
        // well. The loop stops at the first such column, since one repaint covers them all.
        for (int i = 0; i < columns_->Count(); ++i)
            if (columns_->Items(i)->HideDuplicates()) {
                InvalidateGridRow(titleRowCount_);
                break;
            }
    }
    // The footer repaints on every call, moved or not. The immediate Update waits while a layout
    // lock is held.
    InvalidateFooter();
    if (layout_.Lock == 0) Update();
}

// The grid's row is always the current record's: a cell in another data
// row becomes current only by moving the dataset there.
bool TCustomDBGridEh::SelectCell(int col, int row) {
    // Title rows, the grid's current row and the active record's data row pass to the base check.
    // For example, with one title row and active record 3, only row 4 is accepted among the data
    // rows.
    if (dataLink_->Active() && row != Row() && row >= titleRowCount_ && row != ActiveDataRow() + titleRowCount_)
        return false;
    return TCustomGrid::SelectCell(col, row);
}

void TCustomDBGridEh::ScrollData(const TGridCoord& oldTopLeft) {
    TCustomGrid::ScrollData(oldTopLeft);
    // Only a purely vertical move goes on: the same LeftCol and a changed TopRow.
    if (!HandleAllocated() || oldTopLeft.X != LeftCol() || oldTopLeft.Y == TopRow()) return;
    TGridDrawInfo info;
    CalcDrawInfo(info);
    int moved = 0;
    // moved adds up the pixel spans of the rows between the old top row and the new one.
    for (int r = std::min(oldTopLeft.Y, TopRow()); r < std::max(oldTopLeft.Y, TopRow()); ++r)
        moved += info.Vert.Span(r);
    // When the move is at least the whole data area tall, everything repaints anyway and there are
    // no tree joins left to shift.
    if (moved >= info.Vert.GridExtent - info.Vert.FixedBoundary) return;
    RECT area{0, info.Vert.FixedBoundary, info.Horz.GridExtent, info.Vert.GridExtent};
    // A larger top row moves the content up, so the joins shift by -moved; a smaller one shifts
    // them down by moved.
    InvalidateTreeJoins(LogicalRect(area), TopRow() > oldTopLeft.Y ? -moved : moved);
}

void TCustomDBGridEh::TopLeftChanged() {
    // The title rows repaint only when the state of whether the first scrollable column is shown
    // flips, and FirstColShown then records the new state.
    bool first = LeftCol() <= FixedCols();
    if (first != mouse_.FirstColShown && HandleAllocated())
        for (int r = 0; r < titleRowCount_; ++r) InvalidateRow(r);
    mouse_.FirstColShown = first;
    TCustomGrid::TopLeftChanged();
    UpdateHorzExtScrollBar();
    if (MemTableRowMode()) memTable_->TopLeftChanged();
    if (FilterEditing()) MoveFilterEditor(false);
}

// --- the wheel and the scroll bars ---

bool TCustomDBGridEh::DoMouseWheelDown(TShiftState shift, POINT mousePos) {
    auto alive = Alive();
    // The base handler goes first. When it handled the wheel, or the grid is no longer alive, the
    // method returns true without moving anything.
    if (TCustomControl::DoMouseWheelDown(shift, mousePos) || !*alive) return true;
    if (MemTableRowMode()) {
        memTable_->Wheel(shift, true);
        return true;
    }
    // Outside mem-table row mode, each wheel notch moves the dataset by one record. Both wheel
    // handlers always return true, so the wheel never passes on.
    MoveDataSetBy(1);
    return true;
}

bool TCustomDBGridEh::DoMouseWheelUp(TShiftState shift, POINT mousePos) {
    auto alive = Alive();
    if (TCustomControl::DoMouseWheelUp(shift, mousePos) || !*alive) return true;
    if (MemTableRowMode()) {
        memTable_->Wheel(shift, false);
        return true;
    }
    MoveDataSetBy(-1);
    return true;
}

void TCustomDBGridEh::MoveDataSetBy(int distance) {
    // Nothing moves while the link is inactive.
    if (!dataLink_->Active()) return;
    // What the editor holds goes to the record before it moves.
    if (InplaceEditorVisible()) UpdateText();
    dataLink_->MoveBy(distance);
}

void TCustomDBGridEh::VertScroll(int code, int pos) {
    auto alive = Alive();
    if (!CanFocusGrid() || !*alive || !dataLink_->Active()) return;
    if (MemTableRowMode()) {
        memTable_->MemTableScroll(code);
        return;
    }
    TDataSet* ds = DataSet();
    // toEnd writes the editor's text to the record before jumping to the first or last record, in
    // the same way MoveDataSetBy does.
    auto toEnd = [&](bool last) {
        if (InplaceEditorVisible()) UpdateText();
        if (last)
            ds->Last();
        else
            ds->First();
    };
    switch (code) {
    // The line steps jump just past the link's window. For example, with active record 3, line-up
    // moves by -4 to the record above the window's first. With 20 records, line-down moves by 17,
    // one past the window's last.
    case SB_LINEUP: MoveDataSetBy(-(dataLink_->ActiveRecord() + 1)); break;
    case SB_LINEDOWN: MoveDataSetBy(dataLink_->RecordCount() - dataLink_->ActiveRecord()); break;
    case SB_PAGEUP: MoveDataSetBy(-VisibleDataRowCount()); break;
    case SB_PAGEDOWN: MoveDataSetBy(VisibleDataRowCount()); break;
    case SB_THUMBPOSITION:
        // After a thumb track the dataset already follows the thumb, so the closing position
        // message only clears VTracked.
        if (mouse_.VTracked) {
            mouse_.VTracked = false;
            break;
        }
        if (!parts_.SumList->IsNumbered()) {
            // Without record numbers, the thumb's position is read as five slots: 0 goes to the
            // first record, 1 goes back a page, 3 goes forward a page, and 4 goes to the last.
            // Slot 2 does nothing.
            switch (pos) {
            case 0: toEnd(false); break;
            case 1: MoveDataSetBy(-VisibleDataRowCount()); break;
            case 3: MoveDataSetBy(VisibleDataRowCount()); break;
            case 4: toEnd(true); break;
            default: break;
            }
        } else {
            SCROLLINFO si{};
            si.fMask = SIF_ALL;
            parts_.VertScrollBar->GetScrollInfo(si);
            int track = si.nTrackPos;
            // The track position is read as a record number. Strictly between 1 and
            // NumberedRecordCount it goes to that record. At 1 or below it goes to the first
            // record, and at the count or above it goes to the last.
            if (track > 1 && track < parts_.SumList->NumberedRecordCount()) {
                if (InplaceEditorVisible()) UpdateText();
                parts_.SumList->GoToRecordNumber(track);
            } else {
                toEnd(track > 1);
            }
        }
        break;
    case SB_THUMBTRACK:
        if (parts_.VertScrollBar->Tracking()) {
            SCROLLINFO si{};
            si.fMask = SIF_ALL;
            parts_.VertScrollBar->GetScrollInfo(si);
            // The dataset moves by the distance from the current record number to the track
            // position. For example, track 50 with the current record at 42 gives MoveBy(8).
            // VTracked then makes the closing position message do nothing.
            MoveDataSetBy(si.nTrackPos - parts_.SumList->CurrentRecordNumber());
            mouse_.VTracked = true;
        }
        break;
    case SB_TOP: toEnd(false); break;
    case SB_BOTTOM: toEnd(true); break;
    default: break;
    }
}

void TCustomDBGridEh::HorzScroll(Message& msg) {
    int code = LOWORD(msg.WParam), pos = HIWORD(msg.WParam);
    // While the grid's own bar is tracked, each track message is sent again as a thumb position,
    // so the columns follow the thumb as it moves.
    if (code == SB_THUMBTRACK && parts_.HorzScrollBar->Tracking()) {
        Perform(WM_HSCROLL, MAKEWPARAM(SB_THUMBPOSITION, pos), msg.LParam);
        return;
    }
    TScrollBar* ext = parts_.HorzScrollBar->ExtScrollBar();
    // A message whose LParam is the external bar's handle comes from that bar.
    if (ext && msg.LParam != 0 && ext->HandleAllocated() && reinterpret_cast<HWND>(msg.LParam) == ext->WindowHandle()) {
        // The external bar runs from 0 to 127 over the columns that can come first.
        if (code == SB_THUMBPOSITION || code == SB_THUMBTRACK) {
            int range = MaxTopLeft({ColCount() - 1, RowCount() - 1}).X - FixedCols();
            // The +63 rounds to the nearest column. For example, with range 10 and pos 64,
            // (640+63)/127 = 5.
            pos = range > 0 ? (pos * range + 63) / 127 : 0;
        }
        ModifyScrollBar(SB_HORZ, code, pos);
    } else if (msg.LParam == 0) {
        TCustomGrid::Dispatch(msg);
    }
    UpdateHorzExtScrollBar();
}

// --- size ---

void TCustomDBGridEh::Resized() {
    // Without auto-fit, only the row count and the bar follow the new size. With auto-fit, the
    // column widths depend on the client width, so a full layout runs and the editor is refreshed.
    if (!props_.AutoFitColWidths || GridDesigning()) {
        UpdateRowCount();
        UpdateScrollBar();
    } else {
        LayoutChanged();
        InvalidateEditor();
    }
}

void TCustomDBGridEh::DeferredLayout() {
    // The pending flag clears before Resized.
    mouse_.LayoutPending = false;
    Resized();
}

void TCustomDBGridEh::PostDeferredLayout() {
    if (!HandleAllocated()) return;
    MSG m{};
    // A message already queued is left in place, so a burst of requests makes one deferred layout.
    if (!PeekMessage(&m, WindowHandle(), WM_DEFERREDLAYOUTEH, WM_DEFERREDLAYOUTEH, PM_NOREMOVE))
        PostMessage(WindowHandle(), WM_DEFERREDLAYOUTEH, 0, 0);
}

// --- bookmarks around a walk ---

void TCustomDBGridEh::SaveBookmark() {
    TDataSet* ds = DataSet();
    // Clearing first leaves Current empty on the early return, and RestoreBookmark then does
    // nothing.
    savedRow_->Clear();
    if (!ds || !ds->Active() || !dataLink_->Active()) return;
    savedRow_->Current = ds->Bookmark();
    // The record in the middle of the rows comes back to the middle; from it
    // the current record is the same distance away as now.
    int count = dataLink_->RecordCount();
    // RowOffset here is the step from the current record to the window's middle one. For example,
    // with 20 records and active 3, it is 3+1-10 = -6, and MoveBy(6) reaches index 9. With 5
    // records and active 1, it is -1, reaching index 2.
    savedRow_->RowOffset = dataLink_->ActiveRecord() + ((count + 1) % 2) - count / 2;
    TControlsOff off(ds);
    // MoveBy returns how far the dataset really moved, which can be less near either end. Moving
    // back by that amount returns to the current record, and -moved is stored as the step from the
    // middle back. For example, if only 4 of 6 steps were possible, RowOffset becomes -4.
    int moved = ds->MoveBy(-savedRow_->RowOffset);
    savedRow_->Bookmark = ds->Bookmark();
    ds->MoveBy(-moved);
    savedRow_->RowOffset = -moved;
    if (ds->Bookmark() != savedRow_->Current && ds->BookmarkValid(savedRow_->Current))
        ds->GotoBookmark(savedRow_->Current);
}

void TCustomDBGridEh::RestoreBookmark() {
    TDataSet* ds = DataSet();
    // Nothing was saved when Current is empty.
    if (!ds || !ds->Active() || savedRow_->Current.empty()) return;
    if (!savedRow_->Bookmark.empty() && ds->BookmarkValid(savedRow_->Bookmark)) {
        ds->GotoBookmark(savedRow_->Bookmark);
        ds->MoveBy(savedRow_->RowOffset);
    }
    // The middle record may be gone or the window may no longer reach as far:
    // the current record wins over its place.
    if (ds->Bookmark() != savedRow_->Current && ds->BookmarkValid(savedRow_->Current))
        ds->GotoBookmark(savedRow_->Current);
}

bool TCustomDBGridEh::DataEditAllowed() {
    if (!dataLink_->Active()) return false;
    TDataSet* ds = DataSet();
    // Editing needs the update right or a dataset in insert state, and also either records present
    // or the right to insert or append. For example, an empty dataset with only alopUpdateEh gives
    // false.
    bool update = props_.AllowedOperations.Contains(alopUpdateEh) || ds->State() == dsInsert;
    bool rows = !ds->IsEmpty() || props_.AllowedOperations.Contains(alopInsertEh) ||
                props_.AllowedOperations.Contains(alopAppendEh);
    return update && rows;
}

// --- free notifications ---

void TCustomDBGridEh::Notification(TComponent* component, TOperation operation) {
    TCustomGrid::Notification(component, operation);
    // Only removals matter here.
    if (operation != opRemove) return;
    // A removed data source detaches the grid, and none of the checks below run.
    if (dataLink_ && component == dataLink_->DataSource()) {
        SetDataSource(nullptr);
        return;
    }
    if (component == props_.TitleImages) props_.TitleImages = nullptr;
    // The mem-table's dataset and link are dropped together.
    if (memTable_->DataSet && component == memTable_->DataSet) {
        memTable_->Link = nullptr;
        memTable_->DataSet = nullptr;
    }
    // The bar is no longer a TScrollBar while its base part notifies.
    for (TDBGridEhScrollBar* b : {static_cast<TDBGridEhScrollBar*>(parts_.HorzScrollBar.get()),
                                  static_cast<TDBGridEhScrollBar*>(parts_.VertScrollBar.get())})
        if (b && b->ExtScrollBar() && static_cast<TComponent*>(b->ExtScrollBar()) == component) b->ForgetExtScrollBar();
    // Without a column list there are no column references to clear.
    if (!columns_) return;
    if (auto* f = dynamic_cast<TField*>(component)) {
        bool any = false;
        // This BeginLayout is closed either by EndLayout or by DeferLayout.
        BeginLayout();
        for (int i = 0; i < columns_->Count(); ++i)
            if (columns_->Items(i)->Field() == f) {
                columns_->Items(i)->SetField(nullptr);
                any = true;
            }
        TDataSet* ds = DataSet();
        // The layout runs at once only if a column lost its field, the grid is not being
        // destroyed, and the dataset exists with its controls enabled. In every other case it is
        // deferred.
        if (any && !ComponentState().Contains(csDestroying) && ds && !ds->ControlsDisabled())
            EndLayout();
        else
            DeferLayout();
    }
    // Each column drops any reference to the removed image list, popup menu or drop-down list
    // source.
    for (int i = 0; i < columns_->Count(); ++i) {
        TColumnEh* c = columns_->Items(i);
        if (c->ImageList() == component) c->SetImageList(nullptr);
        if (static_cast<TComponent*>(c->PopupMenu()) == component) c->SetPopupMenu(nullptr);
        if (static_cast<TComponent*>(c->DropDownBox()->ListSource()) == component)
            c->DropDownBox()->SetListSource(nullptr);
    }
}

// --- the window's messages ---

bool TCustomDBGridEh::DispatchWindowMessage(Message& msg) {
    // Returning true means the message was handled here; false passes it on.
    switch (msg.Msg) {
    case WM_DEFERREDLAYOUTEH:
        // When the layout lock can be taken, the pending flag clears and EndLayout runs the
        // layout. Otherwise the message is posted again to try later.
        if (AcquireLayoutLock()) {
            mouse_.LayoutPending = false;
            EndLayout();
        } else {
            PostDeferredLayout();
        }
        return true;
    case WM_SIZE:
        TCustomGrid::Dispatch(msg);
        if (layout_.Lock != 0) {
            // The layout under way ends with the row count; a relayout comes after it.
            mouse_.LayoutPending = true;
            PostDeferredLayout();
        } else {
            DeferredLayout();
        }
        UpdateHorzExtScrollBar();
        return true;
    case WM_VSCROLL:
        VertScroll(LOWORD(msg.WParam), HIWORD(msg.WParam));
        msg.Result = 0;
        return true;
    case WM_HSCROLL:
        HorzScroll(msg);
        msg.Result = 0;
        return true;
    case WM_NCCALCSIZE: {
        TCustomGrid::Dispatch(msg);
        // The base grid computes the client area first. With the flat border, Flat and Ctl3D all
        // on, that area shrinks one pixel on each side, leaving the frame that DrawFlatBorder
        // paints on WM_NCPAINT.
        if (!layout_.FlatBorder || !props_.Flat || !Ctl3D()) return true;
        // A nonzero WParam means LParam points to NCCALCSIZE_PARAMS; otherwise it points to a
        // single RECT.
        RECT* r = msg.WParam ? &reinterpret_cast<NCCALCSIZE_PARAMS*>(msg.LParam)->rgrc[0]
                             : reinterpret_cast<RECT*>(msg.LParam);
        InflateRect(r, -1, -1);
        return true;
    }
    case WM_NCPAINT:
        TCustomGrid::Dispatch(msg);
        DrawFlatBorder();
        return true;
    case WM_GETDLGCODE:
        TCustomGrid::Dispatch(msg);
        // With dghPreferIncSearch, a dialog hands typed characters to the grid.
        if (optionsEh_.Contains(dghPreferIncSearch)) msg.Result |= DLGC_WANTCHARS;
        return true;
    case WM_COMMAND: {
        auto alive = Alive();
        // The editor that sent it handles its own notification first.
        TCustomGrid::Dispatch(msg);
        // The EN_CHANGE sender's handle goes to the filter row after the base grid is done.
        if (*alive && HIWORD(msg.WParam) == EN_CHANGE) filterRow_->TextChanged(reinterpret_cast<HWND>(msg.LParam));
        return true;
    }
    // Returning 1 reports the background as erased, because the paint covers the client area
    // itself.
    case WM_ERASEBKGND: msg.Result = 1; return true;
    case WM_PAINT: return PaintBufferedEh(msg);
    case WM_SETFOCUS: {
        auto alive = Alive();
        HWND from = reinterpret_cast<HWND>(msg.WParam);
        // In row-select mode the current row repaints when focus changes.
        if (options_.Contains(dgRowSelect)) InvalidateGridRow(Row());
        TCustomGrid::Dispatch(msg);
        if (!*alive) return true;
        // Back in the grid while a filter cell is still open, typing goes on in
        // the cell, not into the current record's.
        TInplaceFilterEditEh* filter = filterRow_->Editor;
        // The filter editor is not refocused when focus came from it or from one of its child
        // windows.
        if (FilterEditorShown() && filter->HandleAllocated() && from != filter->Handle() &&
            !IsChild(filter->Handle(), from) && filter->CanFocus())
            filter->SetFocus();
        // The selection repaints only if its active state differs from what was last painted.
        if (*alive && SelectionWasActive() != IsSelectionActive()) SelectionChanged();
        return true;
    }
    case WM_KILLFOCUS: {
        auto alive = Alive();
        HWND to = reinterpret_cast<HWND>(msg.WParam);
        // Focus moving to the in-place editor keeps pending sort marks. Any other loss of focus
        // applies them first.
        bool toEditor = InplaceEditor() && InplaceEditor()->HandleAllocated() && to == InplaceEditor()->WindowHandle();
        if (!toEditor) {
            titlePress_->ApplyPendingSortMarking();
            if (!*alive) return true;
        }
        if (options_.Contains(dgRowSelect)) InvalidateGridRow(Row());
        TCustomGrid::Dispatch(msg);
        if (*alive && SelectionWasActive() != IsSelectionActive()) SelectionChanged();
        return true;
    }
    case CM_HINTSHOWPAUSE: toolTips_->ShowPause(msg); return true;
    case CM_HINTSHOW: toolTips_->Show(msg); return true;
    case CM_SYSCOLORCHANGE:
        TCustomGrid::Dispatch(msg);
        // The cached button bitmaps hold the old system colours and are rebuilt.
        ResetButtonBitmapCache();
        return true;
    case CM_PARENTCOLORCHANGED:
        TCustomGrid::Dispatch(msg);
        if (ParentColor()) {
            // Following the parent's colour, the footer takes the grid's colour too.
            props_.FooterColor = Color();
            Invalidate();
        }
        return true;
    case CM_FONTCHANGED:
        TCustomGrid::Dispatch(msg);
        BeginLayout();
        // An exception while reading a column's font still closes the layout bracket before it is
        // rethrown.
        try {
            // Reading a column's font refreshes it from the grid's when not set.
            for (int i = 0; i < columns_->Count(); ++i) columns_->Items(i)->Font();
        } catch (...) {
            EndLayout();
            throw;
        }
        EndLayout();
        return true;
    default: return false;
    }
}

} // namespace tv
