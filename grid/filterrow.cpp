// The grid's filter row: the editor that edits a column's condition in its
// filter cell, moving between filter cells, the value list that drops down,
// applying and clearing the filter.
#include <algorithm>

#include "core/resourcestrings.h"
#include "core/strutils.h"
#include "editors/fieldvaluelist.h"
#include "framework/data/dataset.h"
#include "framework/data/datasource.h"
#include "framework/data/field.h"
#include "grid/celltext.h"
#include "grid/dbgrideh.h"
#include "grid/filterrowstate.h"
#include "grid/griddataservice.h"
#include "grid/gridstyle.h"
#include "grid/inplacefilteredit.h"
#include "platform/window/input.h"
#include "platform/window/messages.h"
#include "platform/window/queue.h"
#include "platform/window/window.h"

namespace tv {

TInplaceFilterEditEh* TCustomDBGridEh::FilterEditor() const { return filterRow_->Editor; }
int TCustomDBGridEh::FilterColumn() const { return filterRow_->Col; }
bool TCustomDBGridEh::FilterEditing() const { return filterRow_->Editing; }

void TCustomDBGridEh::CreateFilterEditor() { filterRow_->Editor = new TInplaceFilterEditEh(this); }

bool TCustomDBGridEh::FilterEditorShown() const { return filterRow_->Editor && filterRow_->Editor->Visible(); }

void TCustomDBGridEh::MoveFilterEditor(bool refill) {
    if (parts_.STFilter->UpdateCount() > 0 || !filterRow_->Editor) return;
    if (!FilterRowVisible() || !filterRow_->FilterCellEnabled(filterRow_->Col) || !filterRow_->Editing) {
        filterRow_->ShowFilterEditor(false);
        return;
    }
    if (!HandleAllocated()) return;
    win::RECT target = CellRect(filterRow_->Col + indicatorOffset_, titleRowCount_ - 1);
    target.left += 1;
    if (!CanStartSelection()) {
        filterRow_->FinishFilterEdit();
        return;
    }
    if (refill) {
        filterRow_->Editor->HideFromCell();
        FillFilterDropDownList(filterRow_->Col);
        filterRow_->Editor->SelectAll();
    }
    filterRow_->Editor->ShowInCell(target, true);
    if (filterRow_->Editor->Visible() && filterRow_->Editor->CanFocus()) filterRow_->Editor->SetFocus();
}

void TCustomDBGridEh::SendCharToFilterEditor(char32_t ch, win::LPARAM keyData) {
    MoveFilterEditor(false);
    if (FilterEditorShown())
        win::PostMessage(filterRow_->Editor->Handle(), win::WM_CHAR, static_cast<win::WPARAM>(ch), keyData);
}

bool TCustomDBGridEh::CanStartSelection() { return filterRow_->Editing && parts_.Selection->SelectionType() == gstNon; }

void TCustomDBGridEh::FinishPendingFilterEdit() {
    if (parts_.STFilter->UpdateCount() > 0) return;
    try {
        filterRow_->FinishFilterEdit();
    } catch (...) {
        filterRow_->Editing = false;
        throw;
    }
    filterRow_->Editing = false;
    if (options_.Contains(dgAlwaysShowEditor))
        ShowEditorEh();
    else
        HideEditor();
}

void TCustomDBGridEh::ApplyFilterEditText(int dataCol) {
    if (!filterRow_->Editor || dataCol < 0 || dataCol >= columns_->Count()) return;
    TColumnEh* c = columns_->Items(dataCol);
    if (c->FieldName().empty()) return;
    c->STFilter()->StoreExpressionText(filterRow_->Editor->Text());
}

void TCustomDBGridEh::ReapplyFilterEditText() {
    if (filterRow_->Col >= 0) ApplyFilterEditText(filterRow_->Col);
}

void TCustomDBGridEh::FillFilterDropDownList(int dataCol) {
    if (!filterRow_->Editor || dataCol < 0 || dataCol >= columns_->Count()) return;
    TColumnEh* column = columns_->Items(dataCol);
    TSTColumnFilterEh* filter = column->STFilter();
    filterRow_->Editor->Items()->Clear();
    filterRow_->ListCodes.clear();
    if (filter->HasDropDownButton()) {
        filterRow_->Editor->OnGetItemsList = [this](TObject*) { filterRow_->FillValueList(); };
        filterRow_->Editor->OnClosingUp = [this](TObject*, bool& accept) { filterRow_->ListChosen(accept); };
        filterRow_->Editor->OnCloseUp = [this](TObject*, bool accept) {
            if (accept && props_.Style && props_.Style->FilterEditCloseUpApplyFilter) ApplyFilter();
        };
        filterRow_->Editor->SetValue(Null());
        filterRow_->Editor->EditButton()->OnClick = nullptr;
        filterRow_->Editor->EditButton()->SetVisible(true);
        filterRow_->Editor->DropDownBox()->SetSizable(true);
        if (!filter->FilterKeyField().empty())
            filterRow_->Editor->ShowKeyAndText(filter->PickedKeys(), filter->ExpressionText());
        else
            filterRow_->Editor->SetText(filter->ExpressionText());
        filterRow_->Editor->DropDownBox()->SetWidth(filter->StoredListWidth > 0 ? filter->StoredListWidth : 100);
        filterRow_->Editor->DropDownBox()->SetRows(filter->StoredListRows > 0 ? filter->StoredListRows : 17);
    } else {
        filterRow_->Editor->SetValue(Null());
        filterRow_->Editor->OnGetItemsList = nullptr;
        filterRow_->Editor->OnClosingUp = nullptr;
        filterRow_->Editor->OnCloseUp = nullptr;
        filterRow_->Editor->EditButton()->SetVisible(false);
        filterRow_->Editor->SetText(filterRow_->FilterCellText(dataCol));
    }
}

bool TCustomDBGridEh::IsFilterRow(int, int row, win::POINT) const { return row == titleRowCount_ - 1; }

void TCustomDBGridEh::ApplyFilter() {
    if (FilterEditorShown()) ReapplyFilterEditText();
    int left = LeftCol();
    auto restore = [this, left] {
        if (left < ColCount() && left >= FixedCols() && left != LeftCol()) SetLeftCol(left);
        MoveFilterEditor(true);
        if (parts_.SumList->Active()) parts_.SumList->Recalculate();
        Invalidate();
    };
    try {
        if (OnApplyFilter)
            OnApplyFilter(this);
        else
            DataServiceApplyFilter();
    } catch (...) {
        restore();
        throw;
    }
    restore();
}

void TCustomDBGridEh::ClearFilter() {
    FinishPendingFilterEdit();
    for (int i = 0; i < columns_->Count(); ++i) columns_->Items(i)->STFilter()->ClearCondition();
    Invalidate();
}

void TCustomDBGridEh::DataServiceApplyFilter() {
    TDBGridEhDataService* service = DBGridEhDataService();
    if (!service) return;
    layout_.PaintLocked = true;
    try {
        service->ApplyFilter(this);
    } catch (...) {
        layout_.PaintLocked = false;
        throw;
    }
    layout_.PaintLocked = false;
}

void TCustomDBGridEh::ShowEditorEh() {
    if (filterRow_->Editing) FinishPendingFilterEdit();
    ShowEditor();
}

// --- moving between filter cells ---

// --- the filter editor's holder ---

bool TCustomDBGridEh::EditorCanModify(TWinControl*) { return true; }

bool TCustomDBGridEh::GetLastMouseDown(win::POINT& pos, win::DWORD& time) { return filterRow_->TakePress(pos, time); }

// Enter applies the filter (on its character) and Esc stays in the cell: the
// form's key preview must not take them first, as it does not for an open list.
void TCustomDBGridEh::FilterEditorMessage(TWinControl* editor, Message& msg) {
    if (!filterRow_->Editor || editor != filterRow_->Editor || filterRow_->Editor->ListVisible()) return;
    if (msg.Msg != win::WM_KEYDOWN && msg.Msg != CM_WANTSPECIALKEY) return;
    if (msg.WParam != win::VK_RETURN && msg.WParam != win::VK_ESCAPE) return;
    const TShiftState shift = KeyboardShiftState();
    if (shift.Contains(ssShift) || shift.Contains(ssCtrl) || shift.Contains(ssAlt)) return;
    msg.Result = 1;
}
void TCustomDBGridEh::FilterEditorKeyPress(TWinControl*, char32_t&) {}
void TCustomDBGridEh::FilterEditorKeyUp(TWinControl*, win::WORD&, TShiftState) {}

void TCustomDBGridEh::FilterEditorKeyDown(TWinControl* editor, win::WORD& key, TShiftState shift) {
    if (editor == filterRow_->Editor && filterRow_->Editor->ListVisible()) return;
    if (editor != filterRow_->Editor || !filterRow_->Editor) return;
    bool ctrl = shift.Contains(ssCtrl);
    bool plain = !shift.Contains(ssShift) && !ctrl && !shift.Contains(ssAlt);
    int length = static_cast<int>(Utf8Length(filterRow_->Editor->Text()));
    int selStart = filterRow_->Editor->SelStart(), selLength = filterRow_->Editor->SelLength();
    bool whole = selStart == 0 && selLength == length;
    bool atStart = whole || (selStart == 0 && selLength == 0);
    bool atEnd = whole || (selStart == length && selLength == 0);
    switch (key) {
    case win::VK_TAB:
        if (!options_.Contains(dgTabs)) return;
        key = 0;
        filterRow_->MoveFilterCell(!shift.Contains(ssShift), false);
        break;
    case win::VK_LEFT:
        if (ctrl || atStart) {
            key = 0;
            filterRow_->MoveFilterCell(false, ctrl);
        }
        break;
    case win::VK_RIGHT:
        if (ctrl || atEnd) {
            key = 0;
            filterRow_->MoveFilterCell(true, ctrl);
        }
        break;
    case win::VK_HOME:
        if (ctrl || atStart) {
            key = 0;
            filterRow_->MoveFilterCell(false, true);
        }
        break;
    case win::VK_END:
        if (ctrl || atEnd) {
            key = 0;
            filterRow_->MoveFilterCell(true, true);
        }
        break;
    case win::VK_UP:
        if (plain) key = 0;
        break;
    case win::VK_DOWN:
        if ((plain || (ctrl && !shift.Contains(ssShift) && !shift.Contains(ssAlt))) && dataLink_->Active()) {
            key = 0;
            SetSelectedIndex(filterRow_->Col);
            if (plain) DataSet()->MoveBy(FirstShownDataRow() - ActiveDataRow());
            FinishPendingFilterEdit();
            if (CanFocus()) SetFocus();
        }
        break;
    case win::VK_F2:
        key = 0;
        filterRow_->Editor->SetSelStart(length);
        filterRow_->Editor->SetSelLength(0);
        break;
    default: break;
    }
}

} // namespace tv
