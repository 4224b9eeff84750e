/*
 * Connects a control to a dataset through a data source and turns the dataset's data events into
 * virtual hooks. SetDataSource registers the link with its source, and UpdateState works out
 * Active and Editing from the source's state. While active, the link looks at a slice of the
 * dataset's buffer window: BufferCount rows starting at firstRecord_. UpdateRange keeps the
 * dataset's active record inside that slice, and the dataset's scroll distance shifts the slice in
 * DataEvent.
 */
#include "framework/data/datalink.h"

#include <algorithm>

#include "core/scopeguards.h"
#include "framework/data/dataset.h"
#include "framework/data/datasource.h"

namespace tv {

TDataLink::TDataLink() = default;

TDataLink::~TDataLink() {
    if (dataSource_) dataSource_->RemoveDataLink(this);
}

void TDataLink::SetDataSource(TDataSource* ds) {
    if (ds == dataSource_) return;
    // The source pointer is cleared before SetActive(false), so an ActiveChanged override that
    // runs on detach finds DataSet() returning null.
    if (dataSource_) {
        dataSource_->RemoveDataLink(this);
        dataSource_ = nullptr;
        SetActive(false);
    }
    dataSource_ = ds;
    if (ds) {
        ds->AddDataLink(this);
        // The new source's state may already be active, so UpdateState is called right away; the
        // link does not wait for an event.
        UpdateState();
    }
}

TDataSet* TDataLink::DataSet() const { return dataSource_ ? dataSource_->DataSet() : nullptr; }

void TDataLink::SetReadOnly(bool v) {
    if (v == readOnly_) return;
    readOnly_ = v;
    UpdateState();
}

int TDataLink::ActiveRecord() const {
    TDataSet* ds = DataSet();
    // The row is relative to the slice: if the window's active record is 5 and firstRecord_ is 3,
    // the result is 2. In dsSetKey the result is always 0.
    if (!active_ || !ds || dataSource_->State() == dsSetKey) return 0;
    return ds->WindowActiveRecord() - firstRecord_;
}

void TDataLink::SetActiveRecord(int value) {
    TDataSet* ds = DataSet();
    if (!active_ || !ds || dataSource_->State() == dsSetKey) return;
    ds->SetWindowActiveRecord(value + firstRecord_);
}

void TDataLink::SetBufferCount(int value) {
    if (value < 1) value = 1;
    if (value == bufferCount_) return;
    bufferCount_ = value;
    // The range is fitted to the new count before the dataset resizes its buffers. A shrinking
    // window can shift firstRecord_, so the range is fitted again afterwards.
    if (active_) {
        UpdateRange();
        DataSet()->UpdateBufferCount();
        UpdateRange();
    }
}

int TDataLink::RecordCount() const {
    TDataSet* ds = DataSet();
    if (!active_ || !ds) return 0;
    if (dataSource_->State() == dsSetKey) return 1;
    // With 10 window records, firstRecord_ 3 and bufferCount_ 5, the result is 7, clamped to 5.
    return std::clamp(ds->WindowRecordCount() - firstRecord_, 0, bufferCount_);
}

bool TDataLink::Bof() const { return active_ && DataSet()->Bof(); }
bool TDataLink::Eof() const { return active_ && DataSet()->Eof(); }

bool TDataLink::Edit() {
    if (!readOnly_ && dataSource_) dataSource_->Edit();
    // editing_ changes only when a deUpdateState from the dataset reaches UpdateState, so this
    // returns whatever that produced.
    return editing_;
}

void TDataLink::UpdateRecord() {
    // updating_ also makes DataEvent skip RecordChanged, so the control's own write does not
    // reload the control.
    if (updating_) return;
    TFlagGuard updating(updating_);
    UpdateData();
}

int TDataLink::MoveBy(int distance) { return DataSet() ? DataSet()->MoveBy(distance) : 0; }

void TDataLink::UpdateRange() {
    TDataSet* ds = DataSet();
    if (!ds) return;
    const int active = ds->WindowActiveRecord();
    // The slice must hold the active record and fit inside the dataset's buffers. With active 7,
    // bufferCount_ 3 and 10 dataset buffers: lo is 5 and hi is 7, so a firstRecord_ of 2 becomes
    // 5.
    int lo = active - bufferCount_ + 1;
    if (lo < 0) lo = 0;
    int hi = ds->BufferCount() - bufferCount_;
    if (hi > active) hi = active;
    if (hi < 0) hi = 0;
    if (firstRecord_ < lo) firstRecord_ = lo;
    if (firstRecord_ > hi) firstRecord_ = hi;
}

void TDataLink::SetActive(bool value) {
    if (value == active_) return;
    active_ = value;
    if (value) {
        firstRecord_ = 0;
        DataSet()->UpdateBufferCount();
        UpdateRange();
    } else {
        firstRecord_ = 0;
    }
    ActiveChanged();
}

void TDataLink::SetEditing(bool value) {
    if (value == editing_) return;
    editing_ = value;
    EditingChanged();
}

void TDataLink::UpdateState() {
    // The link is active only when the source is enabled and its state is not dsInactive. It is
    // editing only when it is active, not read-only, and the state is edit, insert or setkey.
    const bool nowActive = dataSource_ && dataSource_->Enabled() && dataSource_->State() != dsInactive;
    SetActive(nowActive);
    const TDataSetState s = dataSource_ ? dataSource_->State() : dsInactive;
    SetEditing(active_ && !readOnly_ && (s == dsEdit || s == dsInsert || s == dsSetKey));
}

void TDataLink::DataEvent(TDataEvent event, std::intptr_t info) {
    // This is handled before the active_ check because it is the event that can make the link
    // active.
    if (event == deUpdateState) {
        UpdateState();
        return;
    }
    if (!active_) return;
    switch (event) {
    case deFieldChange:
    case deRecordChange:
        if (!updating_) RecordChanged(reinterpret_cast<TField*>(info));
        break;
    case deDataSetChange:
    case deDataSetScroll:
    case deLayoutChange: {
        // The rows this link showed moved `info` places up in the window.
        int distance = 0;
        if (dataSource_->State() != dsSetKey) {
            const int before = firstRecord_ - static_cast<int>(info);
            firstRecord_ = before;
            UpdateRange();
            // distance is how far clamping pushed the slice to keep the active record shown. With
            // firstRecord_ 2, info 1, active 5 and bufferCount_ 3, before is 1 and the clamp gives
            // 3, so distance is 2.
            distance = firstRecord_ - before;
        }
        if (event == deDataSetChange)
            DataSetChanged();
        else if (event == deDataSetScroll)
            DataSetScrolled(distance);
        else
            LayoutChanged();
        break;
    }
    case deUpdateRecord: UpdateRecord(); break;
    case deCheckBrowseMode: CheckBrowseMode(); break;
    // info points at a TField* variable. An override may change that variable through the
    // reference.
    case deFocusControl: FocusControl(*reinterpret_cast<TField**>(info)); break;
    default: break;
    }
}

} // namespace tv
