// The grid's side of a memory table (IMemTableEh): finding its link, and the
// one way every part reaches a row's record. Without footers a row's record
// is read by its index (EnterBufferRow) instead of through the data link's
// buffer (the row mode, memtablestate.cpp); elsewhere these operations go
// through the data link's buffer.
#include <algorithm>

#include "editors/memtable.h"
#include "framework/data/dataset.h"
#include "grid/dbgrideh.h"
#include "grid/memtablestate.h"

namespace tv {

IMemTableEh* TCustomDBGridEh::MemTableLink() const { return memTable_->Link; }
bool TCustomDBGridEh::HasMemTableLink() const { return memTable_->Link != nullptr; }
bool TCustomDBGridEh::MemTableRowMode() const { return memTable_->Link != nullptr && props_.FooterRowCount == 0; }

void TCustomDBGridEh::SetMemTableSupport(bool v) {
    if (v == props_.MemTableSupport) return;
    props_.MemTableSupport = v;
    UpdateMemTableLink();
}

void TCustomDBGridEh::UpdateMemTableLink() {
    TDataSet* ds = DataSet();
    IMemTableEh* link = props_.MemTableSupport && ds ? dynamic_cast<IMemTableEh*>(ds) : nullptr;
    if (link == memTable_->Link) return;
    memTable_->Link = link;
    memTable_->DataSet = link ? ds : nullptr;
    if (memTable_->DataSet) memTable_->DataSet->FreeNotification(this);
    if (!ComponentState().Contains(csDestroying)) LayoutChanged();
}

// --- the record of a row ---

void TCustomDBGridEh::SetActiveRow(int dataRow) {
    if (MemTableRowMode()) {
        memTable_->Link->EnterBufferRow(dataRow);
        return;
    }
    memTable_->SavedActiveRecords.push_back(dataLink_->ActiveRecord());
    dataLink_->SetActiveRecord(dataRow);
}

void TCustomDBGridEh::RestoreActiveRow() {
    if (MemTableRowMode()) {
        memTable_->Link->LeaveBufferRow();
        return;
    }
    if (memTable_->SavedActiveRecords.empty()) return;
    int saved = memTable_->SavedActiveRecords.back();
    memTable_->SavedActiveRecords.pop_back();
    dataLink_->SetActiveRecord(saved);
}

bool TCustomDBGridEh::IsActiveRow(int dataRow) { return dataRow == ActiveDataRow(); }

int TCustomDBGridEh::ActiveDataRow() {
    if (MemTableRowMode()) return dataLink_->Active() ? memTable_->Link->CurrentRowIndex() : -1;
    return memTable_->SavedActiveRecords.empty() ? dataLink_->ActiveRecord() : memTable_->SavedActiveRecords.front();
}

int TCustomDBGridEh::ShownRecordCount() {
    if (!dataLink_->Active()) return 0;
    return MemTableRowMode() ? memTable_->Link->MemRowCount() : dataLink_->RecordCount();
}

int TCustomDBGridEh::FirstShownDataRow() { return MemTableRowMode() ? TopRow() - titleRowCount_ : 0; }

int TCustomDBGridEh::LastShownDataRow() {
    if (!MemTableRowMode()) return dataLink_->BufferCount() - 1;
    return std::min(TopRow() + VisibleRowCount() - 1, RowCount() - 1) - titleRowCount_;
}

int TCustomDBGridEh::MemTableRowOfBookmark(const TBookmark& bookmark) {
    TDataSet* ds = DataSet();
    if (!MemTableRowMode() || !ds || bookmark.empty()) return -1;
    int low = 0, high = ShownRecordCount() - 1;
    while (low <= high) {
        int mid = (low + high) / 2;
        int c;
        {
            TGridActiveRowGuard row(*this, mid);
            c = ds->CompareBookmarks(ds->Bookmark(), bookmark);
        }
        if (c == 0) return mid;
        if (c < 0)
            low = mid + 1;
        else
            high = mid - 1;
    }
    return -1;
}

void TCustomDBGridEh::SetTopRowClamped(int row) {
    int maxTop = std::max(FixedRows(), RowCount() - 1);
    row = std::clamp(row, FixedRows(), maxTop);
    // No further down than the top row that still fills the grid.
    row = std::min(row, std::max(FixedRows(), MaxTopLeft({ColCount() - 1, RowCount() - 1}).Y));
    SetTopRow(row);
    UpdateScrollBar();
}

} // namespace tv
