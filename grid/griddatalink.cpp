/*
 * Links a grid to a dataset. It maps each grid column position to a field index, or to -1 when the
 * field is missing, and forwards the dataset's notifications to the grid. modified_ marks editor
 * changes not yet written. Each notification clears it, and UpdateData has the grid write those
 * changes only while it is set.
 */
#include "grid/griddatalink.h"

#include <algorithm>

#include "framework/data/dataset.h"
#include "framework/data/field.h"
#include "grid/dbgrideh.h"
#include "grid/gridroutines.h"

namespace tv {

// The most entries the map may hold; AddMapping raises once it is reached.
int TGridDataLinkEh::MaxMapSize = 0x0FFFFFFF;

TGridDataLinkEh::TGridDataLinkEh(TCustomDBGridEh* grid) : grid_(grid) { SetVisualControl(true); }

// With tolerate_ set, an unknown name maps to -1 through FindField, where FieldByName would raise.
// Capacity grows from 8 and then doubles, capped at MaxMapSize.
bool TGridDataLinkEh::AddMapping(const std::string& fieldName) {
    if (static_cast<int>(map_.size()) >= MaxMapSize) RaiseGridError(SGridTooManyColumnsEh);
    TField* field = nullptr;
    if (TDataSet* ds = DataSet()) {
        if (tolerate_)
            field = ds->FindField(fieldName);
        else
            field = ds->FieldByName(fieldName);
    }
    if (map_.size() == map_.capacity()) {
        std::size_t grow = map_.empty() ? 8 : map_.capacity() * 2;
        grow = std::max(grow, map_.size() + 1);
        grow = std::min(grow, static_cast<std::size_t>(MaxMapSize));
        map_.reserve(grow);
    }
    if (field) {
        map_.push_back(field->Index());
        if (grid_) field->FreeNotification(grid_);
    } else {
        map_.push_back(-1);
    }
    return true;
}

void TGridDataLinkEh::ClearMapping() { map_.clear(); }

// Returns null for an out-of-range index, a -1 entry, no dataset, or an index past the dataset's
// field count.
TField* TGridDataLinkEh::Fields(int index) const {
    if (index < 0 || index >= static_cast<int>(map_.size())) return nullptr;
    int f = map_[static_cast<std::size_t>(index)];
    TDataSet* ds = DataSet();
    if (f < 0 || !ds || f >= ds->FieldCount()) return nullptr;
    return ds->Fields()[f];
}

bool TGridDataLinkEh::DefaultFields() const {
    TDataSet* ds = DataSet();
    bool result = ds ? ds->DefaultFields() : true;
    // In tolerant mode, any unmapped field makes the result false.
    if (tolerate_ && std::find(map_.begin(), map_.end(), -1) != map_.end()) result = false;
    return result;
}

int TGridDataLinkEh::MoveBy(int distance) {
    TDataSet* ds = DataSet();
    // In mem-table row mode and browse state, a move of more than one record jumps straight by
    // RecNo. For example, RecNo 10 with distance -4 sets RecNo 6. A target outside 1..RecordCount
    // falls back to the base move.
    if (Active() && grid_ && grid_->MemTableRowMode() && std::abs(distance) > 1 && ds->State() == dsBrowse) {
        int target = ds->RecNo() + distance;
        if (target >= 1 && target <= ds->RecordCount()) {
            ds->SetRecNo(target);
            return distance;
        }
    }
    return TDataLink::MoveBy(distance);
}

void TGridDataLinkEh::ActiveChanged() {
    if (grid_) grid_->LinkActive(Active());
    modified_ = false;
}

void TGridDataLinkEh::DataSetChanged() {
    if (grid_) {
        grid_->DataChanged();
        grid_->UpdateSumListAfterCreate();
    }
    modified_ = false;
}

void TGridDataLinkEh::DataSetScrolled(int distance) {
    if (grid_) grid_->Scroll(distance);
}

void TGridDataLinkEh::LayoutChanged() {
    // The previous flag is restored, not cleared, so nested layout changes keep the outer mark.
    bool saved = inLayoutChange_;
    inLayoutChange_ = true;
    try {
        if (grid_) grid_->LayoutChanged();
    } catch (...) {
        inLayoutChange_ = saved;
        throw;
    }
    inLayoutChange_ = saved;
    TDataLink::LayoutChanged();
}

// Selects the first column bound to the field. Setting field to null tells the caller the grid
// took focus and opened its editor.
void TGridDataLinkEh::FocusControl(TField*& field) {
    if (!grid_ || !field) return;
    for (int i = 0; i < grid_->Columns()->Count(); ++i) {
        TColumnEh* c = grid_->Columns()->Items(i);
        if (c->Field() != field) continue;
        grid_->SetSelectedIndex(i);
        if (grid_->SelectedField() == field && grid_->CanFocusGrid()) {
            field = nullptr;
            grid_->ShowEditorEh();
        }
        return;
    }
}

void TGridDataLinkEh::EditingChanged() {
    if (grid_) grid_->EditingChanged();
}

void TGridDataLinkEh::RecordChanged(TField* field) {
    if (grid_) grid_->RecordChanged(field);
    modified_ = false;
}

void TGridDataLinkEh::UpdateData() {
    // Re-entry is ignored, and the grid writes only when something was modified.
    if (inUpdateData_) return;
    inUpdateData_ = true;
    try {
        if (modified_ && grid_) grid_->UpdateData();
    } catch (...) {
        // The editor keeps its text and the link its mark: nothing typed is lost.
        inUpdateData_ = false;
        throw;
    }
    modified_ = false;
    inUpdateData_ = false;
}

// With pending changes, the record is redisplayed through RecordChanged, which also clears
// modified_; otherwise the dataset's edit is cancelled.
void TGridDataLinkEh::Reset() {
    if (modified_)
        RecordChanged(nullptr);
    else if (TDataSet* ds = DataSet())
        ds->Cancel();
}

} // namespace tv
