/*
 * Holds one grid's filter-row edit state and acts directly on the grid's private members. An edit
 * starts from a press on a filter cell (DispatchPress), from Up on the first record (TakesUp) or
 * from ShowFilterEditor. StartFilterEdit creates the editor on first use, finishes the previous
 * cell, scrolls the column into view and has the grid place the editor. While the user types,
 * TextChanged stores the text as the column's condition, and FinishFilterEdit hides the editor and
 * stores it once more. The drop-down list holds the column's values under a set of extra items.
 * ListCodes runs parallel to the list rows, and ListChosen turns a chosen extra item into an
 * action.
 */
#include "grid/filterrowstate.h"

#include "core/exceptions.h"
#include "core/resourcestrings.h"
#include "editors/fieldvaluelist.h"
#include "editors/popuplistbox.h"
#include "grid/celltext.h"
#include "grid/dbgrideh.h"
#include "grid/gridstyle.h"
#include "grid/inplacefilteredit.h"
#include "platform/window/messages.h"
#include "platform/window/queue.h"

namespace tv {

// Out-of-range columns are never enabled; otherwise both the column and its filter must be
// visible.
bool TFilterRowStateEh::FilterCellEnabled(int dataCol) const {
    if (dataCol < 0 || dataCol >= grid_.columns_->Count()) return false;
    TColumnEh* c = grid_.columns_->Items(dataCol);
    return c->Visible() && c->STFilter()->Visible();
}

// Columns without a field name show no text, whatever their filter holds.
std::string TFilterRowStateEh::FilterCellText(int dataCol) const {
    if (dataCol < 0 || dataCol >= grid_.columns_->Count()) return {};
    TColumnEh* c = grid_.columns_->Items(dataCol);
    return c->FieldName().empty() ? std::string() : c->STFilter()->ExpressionText();
}

// The hide path only finishes when an edit is active or the editor is showing, so calling it with
// nothing open does nothing.
void TFilterRowStateEh::ShowFilterEditor(bool show) {
    if (show)
        StartFilterEdit(grid_.SelectedIndex());
    else if (Editing || grid_.FilterEditorShown())
        grid_.FinishPendingFilterEdit();
}

// Returns without any change when the filter part is hidden or the cell is disabled; an active
// dataset is first put back into browse mode with CheckBrowseMode.
void TFilterRowStateEh::StartFilterEdit(int dataCol) {
    if (!grid_.parts_.STFilter->Visible() || !FilterCellEnabled(dataCol)) return;
    TDataSet* ds = grid_.DataSet();
    if (ds && ds->Active()) ds->CheckBrowseMode();
    // The editor is built once and then reused for every column; it starts hidden, uses a blue
    // copy of the grid font, and its colour is the grid's fixed colour brightened by 8.
    if (!Editor) {
        grid_.CreateFilterEditor();
        Editor->SetVisible(false);
        Editor->SetInplaceEditHolder(&grid_);
        Editor->SetParent(&grid_);
        TFont font;
        font.Assign(grid_.Font());
        font.SetColor(clBlue);
        Editor->SetEditorFont(&font);
        Editor->SetEditorColor(BrightenColor(grid_.FixedColor(), 8));
        Editor->SetFlat(grid_.props_.Flat);
        Editor->SetOnKeyPress([this](TObject*, char32_t& key) {
            if (key == U'\r') {
                key = 0;
                grid_.ApplyFilter();
            } else if (key == 27) {
                // The cell shows the column's condition again: what was typed
                // after it that reads as no condition goes.
                key = 0;
                grid_.FillFilterDropDownList(Col);
                Editor->SelectAll();
            }
        });
    }
    // Only an editor that is showing in another column is finished here, which stores its text;
    // oldCol is kept so that cell can be repainted below.
    int oldCol = -1;
    if (Col >= 0 && Col != dataCol && grid_.FilterEditorShown()) {
        oldCol = Col;
        FinishFilterEdit();
    }
    Col = dataCol;
    Editing = true;
    grid_.HideEditor();
    // Layout and painting stay locked while the grid scrolls or selects, and both are released
    // again if that throws.
    grid_.LockLayout();
    grid_.layout_.PaintLocked = true;
    try {
        int gridCol = dataCol + grid_.indicatorOffset_;
        if (grid_.options_.Contains(dgRowSelect)) {
            // Row select keeps its current cell: only the view scrolls.
            while (gridCol >= grid_.FixedCols() && gridCol < grid_.LeftCol() && grid_.LeftCol() > grid_.FixedCols())
                grid_.SetLeftCol(grid_.LeftCol() - 1);
            while (gridCol >= grid_.FixedCols() && gridCol >= grid_.LeftCol() + grid_.VisibleColCount() &&
                   grid_.LeftCol() < grid_.ColCount() - 1) {
                int before = grid_.LeftCol();
                grid_.SetLeftCol(before + 1);
                // Stops when SetLeftCol leaves LeftCol where it was, for example at the right
                // edge, so the loop cannot spin forever.
                if (grid_.LeftCol() == before) break;
            }
        } else if (gridCol != grid_.Col()) {
            grid_.SelectGridColumn(gridCol, 0);
        }
    } catch (...) {
        grid_.layout_.PaintLocked = false;
        grid_.UnlockLayout();
        throw;
    }
    grid_.layout_.PaintLocked = false;
    grid_.UnlockLayout();
    // Repaints the new filter cell and, when an edit was left, the old one too.
    if (grid_.HandleAllocated()) {
        grid_.InvalidateCell(dataCol + grid_.indicatorOffset_, grid_.titleRowCount_ - 1);
        if (oldCol >= 0) grid_.InvalidateCell(oldCol + grid_.indicatorOffset_, grid_.titleRowCount_ - 1);
    }
    // Passing true reloads the list and the text from the column's condition and selects all of
    // it.
    grid_.MoveFilterEditor(true);
}

// Does nothing unless the editor is showing. If the editor has focus, focus goes back to the grid
// before the editor hides. The text is stored last, so if storing raises, the editor is already
// hidden.
void TFilterRowStateEh::FinishFilterEdit() {
    if (!grid_.FilterEditorShown()) return;
    if (grid_.Visible() && grid_.CanFocus() && Editor->Focused()) grid_.SetFocus();
    Editor->HideFromCell();
    if (Col >= 0) {
        if (grid_.HandleAllocated()) grid_.InvalidateCell(Col + grid_.indicatorOffset_, grid_.titleRowCount_ - 1);
        grid_.ApplyFilterEditText(Col);
    }
}

// Grid columns count from indicatorOffset_. A single step wraps once at the ends: with count 6,
// offset 1 and Col 4, forward gives candidate 6, which wraps to 1. The search then runs only in
// the step's direction with no second wrap. With toEnd, the search starts at the last or first
// column and walks back inward, so it finds the last or first enabled cell. If no enabled cell is
// found, the edit stays where it is.
void TFilterRowStateEh::MoveFilterCell(bool forward, bool toEnd) {
    int first = grid_.indicatorOffset_, count = grid_.ColCount();
    int start = Col + grid_.indicatorOffset_;
    int step, candidate;
    if (toEnd) {
        candidate = forward ? count - 1 : first;
        step = forward ? -1 : 1;
    } else {
        step = forward ? 1 : -1;
        candidate = start + step;
        if (candidate >= count) candidate = first;
        if (candidate < first) candidate = count - 1;
    }
    if (candidate == start) return;
    for (int c = candidate; c >= first && c < count; c += step)
        if (FilterCellEnabled(c - grid_.indicatorOffset_)) {
            StartFilterEdit(c - grid_.indicatorOffset_);
            return;
        }
}

// The condition follows the text as it is typed, so that leaving the cell by
// a focus move or Esc keeps it. A text that reads as no condition yet (a lone
// ">") leaves the last one; Enter tells what is wrong with it.
void TFilterRowStateEh::TextChanged(win::HWND from) {
    // Ignores change messages from other windows and messages outside an edit. It also skips text
    // that equals the stored condition, so a refill does not store it again.
    if (!Editor || !Editing || !Editor->HandleAllocated() || from != Editor->Handle()) return;
    if (Col < 0 || Col >= grid_.columns_->Count()) return;
    if (Editor->Text() == grid_.columns_->Items(Col)->STFilter()->ExpressionText()) return;
    try {
        // A text that does not parse raises Exception, which is dropped here so typing can go on.
        grid_.ReapplyFilterEditText();
    } catch (const Exception&) {}
}

// Returns false, leaving Up to the grid, when the row is hidden, the link is inactive or there is
// no dataset. It also returns false when the dataset is neither at Bof nor, if sequenced, at RecNo
// 1 or less, unless Ctrl is held. Otherwise it returns true even when no enabled cell was found.
bool TFilterRowStateEh::TakesUp(TShiftState shift) {
    TDataSet* ds = grid_.DataSet();
    if (!grid_.FilterRowVisible() || !grid_.dataLink_->Active() || !ds) return false;
    bool atFirst = ds->Bof() || (ds->IsSequenced() && ds->RecNo() <= 1);
    if (!atFirst && !shift.Contains(ssCtrl)) return false;
    if (grid_.options_.Contains(dgRowSelect)) {
        auto shown = [this](int dataCol) {
            int g = dataCol + grid_.indicatorOffset_;
            // Fixed columns always count as shown; other columns must lie between LeftCol and
            // LeftCol plus VisibleColCount.
            return g < grid_.FixedCols() || (g >= grid_.LeftCol() && g < grid_.LeftCol() + grid_.VisibleColCount());
        };
        int found = -1;
        // Col is -1 before the first edit, so the search starts at column 0. It looks for the
        // first enabled cell at or after the current one.
        for (int i = std::max(0, Col); i < grid_.columns_->Count() && found < 0; ++i)
            if (FilterCellEnabled(i)) found = i;
        // When that cell is off screen, the search restarts from the first scrolled-in data
        // column.
        if (found < 0 || !shown(found)) {
            found = -1;
            for (int i = std::max(0, grid_.LeftCol() - grid_.indicatorOffset_);
                 i < grid_.columns_->Count() && found < 0; ++i)
                if (FilterCellEnabled(i)) found = i;
        }
        if (found >= 0) StartFilterEdit(found);
    } else {
        StartFilterEdit(grid_.SelectedIndex());
    }
    return true;
}

namespace {

// The extra items above the values of a filter list, and what each does.
// The texts are resource strings, which the catalogs translate.
struct TFilterListItemEh {
    ResourceString text;
    int code;
};
TV_RESOURCESTRING_ID(SFilterEmpty, 64993, "(Empty)")
TV_RESOURCESTRING_ID(SFilterNotEmpty, 64994, "(Not empty)")
TV_RESOURCESTRING_ID(SFilterAll, 64995, "(All)")
TV_RESOURCESTRING_ID(SFilterClear, 64996, "(Clear filter)")
TV_RESOURCESTRING_ID(SSortAscending, 64997, "(Order by ascending)")
TV_RESOURCESTRING_ID(SSortDescending, 64998, "(Order by descending)")
constexpr TFilterListItemEh kFilterItems[] = {
    {SFilterEmpty, 1}, {SFilterNotEmpty, 2}, {SFilterAll, 3}, {SFilterClear, 4}};
// The "-" entry carries code 5, for which ListChosen does nothing.
constexpr TFilterListItemEh kSortItems[] = {{{0, "-"}, 5}, {SSortAscending, 6}, {SSortDescending, 7}};

} // namespace

// A value list is created on demand when the filter has a list source and none exists yet. Value
// rows get code 0. Each extra item is inserted at row 0, so the list ends up as: (Order by
// descending), (Order by ascending) and "-" (these three only when auto sort marking and a title
// button are on), then (Clear filter), (All), (Not empty), (Empty), and then the values.
void TFilterRowStateEh::FillValueList() {
    if (Col < 0 || Col >= grid_.columns_->Count()) return;
    TColumnEh* column = grid_.columns_->Items(Col);
    TSTColumnFilterEh* filter = column->STFilter();
    TDatasetFieldValueListEh* values = filter->ValueList();
    if (!values && filter->ListSource()) values = filter->CreateValueList();
    TStrings* items = Editor->Items();
    items->BeginUpdate();
    items->Clear();
    ListCodes.clear();
    if (values)
        for (int i = 0; i < values->Values()->Count(); ++i) {
            items->Add(values->Values()->Strings(i));
            ListCodes.push_back(0);
        }
    // Each extra item goes to the top, so they show in the reverse order.
    auto insert = [&](const TFilterListItemEh& item) {
        items->Insert(0, LoadResString(item.text));
        ListCodes.insert(ListCodes.begin(), item.code);
    };
    for (const TFilterListItemEh& item : kFilterItems) insert(item);
    if (grid_.optionsEh_.Contains(dghAutoSortMarking) && column->Title()->TitleButton())
        for (const TFilterListItemEh& item : kSortItems) insert(item);
    items->EndUpdate();
}

// Width and row count are saved before anything else, even on cancel, so FillFilterDropDownList
// reopens the list at that size. A row with code 0, a cancel, or an index outside ListCodes leaves
// the close-up as it is.
void TFilterRowStateEh::ListChosen(bool& accept) {
    if (Col < 0 || Col >= grid_.columns_->Count()) return;
    TColumnEh* column = grid_.columns_->Items(Col);
    TSTColumnFilterEh* filter = column->STFilter();
    TPopupListboxEh* list = Editor->PopupList();
    filter->StoredListWidth = list->Width();
    filter->StoredListRows = list->RowCount();
    int index = list->ItemIndex();
    if (!accept || index < 0 || index >= static_cast<int>(ListCodes.size())) return;
    int code = ListCodes[static_cast<std::size_t>(index)];
    if (code == 0) return;
    // An extra item does what it says instead of becoming the text.
    accept = false;
    switch (code) {
    case 1: Editor->SetText("=Null"); break;
    case 2: Editor->SetText("<>Null"); break;
    case 3: Editor->SetText(""); break;
    case 4: grid_.ClearFilter(); break;
    default: break;
    }
    // Codes 6 and 7 clear every column's marker and the marked-column list, then mark this column:
    // 6 sets smDownEh and 7 sets smUpEh.
    if (code > 5) {
        for (int i = 0; i < grid_.columns_->Count(); ++i) grid_.columns_->Items(i)->Title()->SetSortMarker(smNoneEh);
        grid_.layout_.SortMarkedColumns.Clear();
        column->Title()->SetSortMarker(code == 6 ? smDownEh : smUpEh);
    }
    // Because accept is now false, the OnCloseUp handler will not apply the filter, so it is
    // applied here. Clear filter always applies it; Empty, Not empty and All apply it only when
    // the style asks for apply-on-close-up.
    if (code == 4 || (code >= 1 && code <= 3 && grid_.props_.Style && grid_.props_.Style->FilterEditCloseUpApplyFilter))
        grid_.ApplyFilter();
    if (code > 5) grid_.SortMarkingChanged();
}

// Takes left presses and double clicks and right presses on an enabled filter cell, outside the
// indicator column and outside design mode. The coordinates are cast to short so that negative
// positions keep their sign.
bool TFilterRowStateEh::DispatchPress(Message& msg) {
    bool left = msg.Msg == win::WM_LBUTTONDOWN || msg.Msg == win::WM_LBUTTONDBLCLK;
    if (!left && msg.Msg != win::WM_RBUTTONDOWN) return false;
    if (grid_.GridDesigning() || !grid_.FilterRowVisible()) return false;
    int x = static_cast<short>(win::LOWORD(msg.LParam)), y = static_cast<short>(win::HIWORD(msg.LParam));
    TGridCoord cell = grid_.MouseCoord(x, y);
    if (!grid_.IsFilterRow(cell.X, cell.Y, {x, y}) || cell.X < grid_.indicatorOffset_) return false;
    int dataCol = cell.X - grid_.indicatorOffset_;
    if (!FilterCellEnabled(dataCol)) return false;
    if (grid_.optionsEh_.Contains(dghClearSelection) && grid_.parts_.Selection->SelectionType() != gstNon)
        grid_.parts_.Selection->Clear();
    auto alive = grid_.Alive();
    StartFilterEdit(dataCol);
    // If StartFilterEdit destroyed the grid, the press counts as taken and nothing more is
    // touched.
    if (!*alive) return true;
    // The press is kept in screen coordinates with the message time, for the editor to take once.
    // A left press is then replayed into the editor at the matching editor point.
    RememberPress(grid_.ClientToScreen({x, y}), static_cast<win::DWORD>(win::GetMessageTime()));
    grid_.mouse_.PressPoint = {x, y};
    if (left && grid_.FilterEditorShown()) {
        win::POINT p = Editor->ScreenToClient(PressPoint);
        win::SendMessage(Editor->Handle(), win::WM_LBUTTONDOWN, msg.WParam, win::MAKELPARAM(p.x, p.y));
    }
    return true;
}

void TFilterRowStateEh::RememberPress(win::POINT screenPoint, win::DWORD time) {
    PressPoint = screenPoint;
    PressTime = time;
}

// Clearing PressTime makes a second call return false, and a stored time of 0 reads as no press.
bool TFilterRowStateEh::TakePress(win::POINT& point, win::DWORD& time) {
    point = PressPoint;
    time = PressTime;
    PressTime = 0;
    return time != 0;
}

} // namespace tv
