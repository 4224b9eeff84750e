/*
 * Keeps a window of record buffers over a cursor that descendants supply through GetRecord and the
 * Internal* methods. There are bufferCount_ rows plus one spare buffer at index bufferCount_,
 * which receives each fetch before being rotated into place. Fields are bound to slots of those
 * buffers, and GetFieldData and SetFieldData read and write the current buffer's slot. Opening
 * binds the fields, sizes the window to the largest link BufferCount and fills it. Moving, editing
 * and posting shift the window and report the change to data sources as events, which
 * DisableControls holds back until the matching EnableControls.
 */
#include "framework/data/dataset.h"

#include <algorithm>

#include "core/strutils.h"
#include "core/sysformat.h"
#include "framework/data/controlsoff.h"
#include "framework/data/datalink.h"
#include "framework/data/datasource.h"
#include "framework/data/dbconsts.h"
#include "framework/data/field.h"
#include "framework/data/filterexpr.h"
#include "framework/data/locatematch.h"

namespace tv {

namespace {
// Names mostly match byte for byte; the case-insensitive comparison decides the rest.
bool SameName(const std::string& a, const std::string& b) { return a == b || SameText(a, b); }
} // namespace

// Splits on ';' and trims each name, dropping empty names: "a; ;b" gives {"a","b"}. The <= test
// lets the piece after the last ';' through, and an empty string yields no names.
std::vector<std::string> SplitFieldNames(const std::string& names) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start <= names.size()) {
        std::size_t end = names.find(';', start);
        if (end == std::string::npos) end = names.size();
        std::string n = Trim(names.substr(start, end - start));
        if (!n.empty()) out.push_back(std::move(n));
        start = end + 1;
    }
    return out;
}

TDataSet::TDataSet(TComponent* owner) : TComponent(owner), fields_(this) {}

TDataSet::~TDataSet() {
    // A descendant closes itself in its own destructor, while its cursor is whole.
    Destroying();
    state_ = dsInactive;
    // Iterating over a copy is needed because SetDataSet(nullptr) can take the source out of
    // dataSources_ while the loop runs.
    const std::vector<TDataSource*> sources = dataSources_;
    for (TDataSource* ds : sources) ds->SetDataSet(nullptr);
    // Persistent fields belong to their form and live on unbound; default
    // fields go with the dataset (as owned components).
    for (TField* f : fields_) f->dataSet_ = nullptr;
    fields_.Clear();
}

// --- opening --------------------------------------------------------------------------

void TDataSet::CheckActive() const {
    if (!Active()) DatabaseError(LoadResString(dbconsts::SDataSetClosed), this);
}

void TDataSet::CheckInactive() const {
    if (Active()) DatabaseError(LoadResString(dbconsts::SDataSetOpen), this);
}

void TDataSet::SetActive(bool value) {
    // While the component is streaming, the wish is only stored; Loaded opens the dataset once
    // loading ends.
    if (ComponentState().Contains(csLoading)) {
        streamedActive_ = value;
        return;
    }
    if (value == Active()) return;
    if (value) {
        Fire(BeforeOpen);
        OpenCursor();
        SetState(dsBrowse);
        Fire(AfterOpen);
    } else {
        if (!ComponentState().Contains(csDestroying)) Fire(BeforeClose);
        // The state goes inactive before the cursor closes, so links hear deUpdateState and stop
        // reading buffers that are about to be emptied.
        SetState(dsInactive);
        CloseCursor();
        if (!ComponentState().Contains(csDestroying)) Fire(AfterClose);
    }
}

void TDataSet::Loaded() {
    TComponent::Loaded();
    if (streamedActive_) {
        streamedActive_ = false;
        SetActive(true);
    }
}

void TDataSet::GetChildren(const TGetChildProc& proc, TComponent* root) {
    for (TField* f : fields_)
        if (f->Owner() == root) proc(f);
}

void TDataSet::OpenCursor() {
    // dsOpening lets UpdateBufferCount work before Active() is true.
    state_ = dsOpening;
    try {
        InternalOpen();
        if (fieldDefs_.Count() == 0) InternalInitFieldDefs();
        CreateFields();
        BindFields();
        BindFilter();
        OpenCursorCompleted();
        int wanted = 1;
        for (TDataSource* ds : dataSources_)
            for (TDataLink* l : ds->DataLinks()) wanted = std::max(wanted, l->BufferCount());
        // The buffers a close emptied are taken again (a dataset opened for every scan).
        bufferCount_ = 0;
        // Starting from zero makes the resize run even when the count matches the last one.
        // Because the dataset is not yet in browse, the grow path fetches nothing here.
        SetBufListSize(wanted);
        ClearBuffers();
        InternalFirst();
        GetNextRecords();
        bof_ = true;
        // A filled window starts at BOF; it is also at EOF only when the cursor gave no record.
        eof_ = recordCount_ == 0;
    } catch (...) {
        state_ = dsInactive;
        try {
            InternalClose();
        } catch (...) {}
        buffers_.clear();
        bufferCount_ = 0;
        DestroyDefaultFields();
        throw;
    }
}

bool TDataSet::CanReadWithoutFields() const {
    // A field-less read is possible only on a closed dataset with no fields, sources, filter or
    // open/close/scroll handlers, and only when the descendant allows it.
    if (state_ != dsInactive || fields_.Count() > 0 || !dataSources_.empty() || filtered_ || !ReadsWithoutFields() ||
        BeforeOpen || AfterOpen || BeforeScroll || AfterScroll || BeforeClose || AfterClose)
        return false;
    // Each definition's value stands in its own slot, in the definitions' order
    // (looked at again only when the definitions changed: a dataset read for every scan).
    if (fieldDefs_.Version() == slotsInOrderVersion_) return true;
    // A definition out of place, for example the second one having FieldNo 3, would put values in
    // the wrong slots, so reading is refused.
    for (int i = 0; i < fieldDefs_.Count(); ++i)
        if (fieldDefs_[i].FieldNo() != i + 1) return false;
    slotsInOrderVersion_ = fieldDefs_.Version();
    return true;
}

bool TDataSet::ReadNextRow(TRecordBuffer& scratch, TValueBlocks& rows) {
    // The row is taken only after GetRecord succeeds; the scratch values are cut or padded to the
    // block width first.
    if (GetRecord(scratch, gmNext) != grOK) return false;
    scratch.values.resize(rows.Width());
    rows.AddRowTaking(scratch.values.data());
    return true;
}

void TDataSet::ReadWithoutFields(TValueBlocks& rows) {
    const int n = fieldDefs_.Count();
    state_ = dsOpening;
    // One slot per definition and no calculated slots, so GetRecord fills exactly the definitions'
    // values.
    slotCount_ = n;
    calcFieldCount_ = 0;
    try {
        InternalOpen();
        InternalFirst();
        TRecordBuffer scratch;
        while (ReadNextRow(scratch, rows)) {}
        // state_ is set directly and never through SetState, so no deUpdateState is broadcast and
        // no buffers or fields are created.
        InternalClose();
    } catch (...) {
        state_ = dsInactive;
        try {
            InternalClose();
        } catch (...) {}
        throw;
    }
    state_ = dsInactive;
}

void TDataSet::CloseCursor() {
    try {
        InternalClose();
    } catch (...) {
        // If the close fails, the window and default fields are dropped entirely and the error is
        // rethrown.
        buffers_.clear();
        bufferCount_ = recordCount_ = activeRecord_ = 0;
        DestroyDefaultFields();
        throw;
    }
    // The buffers stay, emptied, for the next open.
    for (auto& b : buffers_) {
        b->values.clear();
        b->bookmark.clear();
        b->flag = bfCurrent;
    }
    bufferCount_ = recordCount_ = activeRecord_ = 0;
    currentRecord_ = -1;
    bof_ = eof_ = true;
    editOriginal_.clear();
    DestroyDefaultFields();
}

void TDataSet::CreateFields() {
    // Fields already present (persistent ones) are used as they are, and no default fields are
    // made.
    if (fields_.Count() > 0) {
        defaultFields_ = false;
        return;
    }
    defaultFields_ = true;
    const TFieldDefs& defs = fieldDefs_;
    std::vector<TComponent*> created;
    created.reserve(static_cast<std::size_t>(defs.Count()));
    for (int i = 0; i < defs.Count(); ++i) {
        const TFieldDef& d = defs[i];
        TField* f = CreateDefaultField(d.DataType(), nullptr);
        created.push_back(f);
        f->SetFieldName(d.Name());
        if (IsStringType(d.DataType()) || d.DataType() == ftBCD || d.DataType() == ftFMTBcd ||
            d.DataType() == ftBytes || d.DataType() == ftVarBytes) {
            // Only sized types take the definition's size, and blobs are excluded even when they
            // count as strings.
            if (!IsBlobType(d.DataType())) f->SetSize(d.Size());
        }
        if (d.Precision() > 0) f->SetPrecision(d.Precision());
        f->SetRequired(d.Required());
        f->SetReadOnly(d.ReadOnly());
        if (!d.DisplayLabel().empty()) f->SetDisplayLabel(d.DisplayLabel());
        f->SetProviderFlags(d.ProviderFlags());
        f->SetOrigin(d.Origin());
        f->SetDefaultField(true);
        f->dataSet_ = this;
        fields_.AddUnique(f);
    }
    // Owned together: each field would otherwise hear of every sibling's insertion.
    InsertComponents(created);
}

void TDataSet::BindFields() {
    // The same fields over the same definitions (a dataset opened for every
    // scan) bind as they did.
    if (boundDefsVersion_ == fieldDefs_.Version() && boundFieldsVersion_ == fields_.Version() &&
        boundShapeVersion_ == TField::ShapeVersion()) {
        slotCount_ = boundSlotCount_;
        calcFieldCount_ = boundCalcFieldCount_;
        return;
    }
    // The cache is invalidated first, so a DatabaseError part way through forces a full bind next
    // time.
    boundDefsVersion_ = 0;
    const TFieldDefs& defs = fieldDefs_;
    const int n = defs.Count();
    int calc = 0;
    int at = 0;
    for (TField* f : fields_) {
        if (f->FieldKind() == fkData || f->FieldKind() == fkInternalCalc) {
            // Fields mostly stand in their definitions' order: that one is tried first.
            const TFieldDef* d =
                at < n && SameName(defs[at].Name(), f->FieldName()) ? &defs[at] : defs.Find(f->FieldName());
            ++at;
            if (!d) DatabaseError(Format(LoadResString(dbconsts::SFieldNotFound), f->FieldName()), this);
            const TFieldType dt = d->DataType(), ft = f->DataType();
            const bool stringLike = dt == ft || IsStringType(dt) == IsStringType(ft);
            const bool numberLike = dt == ft || IsNumericType(dt) == IsNumericType(ft);
            const bool dateLike = dt == ft || IsDateTimeType(dt) == IsDateTimeType(ft);
            // Types clash when they differ in being a string, a number or a date: a string field
            // over an integer definition fails the string and number tests.
            if (!stringLike || !numberLike || !dateLike)
                DatabaseError(Format(LoadResString(dbconsts::SFieldTypeMismatch), f->FieldName(),
                                     FieldTypeName(f->DataType()), FieldTypeName(d->DataType())),
                              this);
            // A data field's slot is its field number minus one.
            f->Bind(d->FieldNo(), d->FieldNo() - 1);
        } else {
            // Calculated and lookup fields take slots after the n data slots: with 3 definitions
            // and 2 such fields, they get slots 3 and 4 and slotCount_ is 5.
            f->Bind(0, n + calc);
            ++calc;
        }
    }
    slotCount_ = n + calc;
    calcFieldCount_ = calc;
    boundDefsVersion_ = defs.Version();
    boundFieldsVersion_ = fields_.Version();
    boundShapeVersion_ = TField::ShapeVersion();
    boundSlotCount_ = slotCount_;
    boundCalcFieldCount_ = calcFieldCount_;
}

void TDataSet::DestroyDefaultFields() {
    if (!defaultFields_) return;
    defaultFields_ = false;
    // This copies the list because fields_.Remove changes it during the loop. Fields the dataset
    // owns are freed together below; any other default field is deleted here.
    const std::vector<TField*> copy = fields_.Items();
    std::vector<TComponent*> owned;
    owned.reserve(copy.size());
    for (TField* f : copy) {
        if (!f->IsDefaultField()) continue;
        fields_.Remove(f);
        f->dataSet_ = nullptr;
        if (f->Owner() == this)
            owned.push_back(f);
        else
            delete f;
    }
    // Freed together: each field would otherwise hear of every sibling's removal.
    DestroyComponents(owned);
}

void TDataSet::FieldListChanged() {
    if (Active()) DataEvent(deFieldListChange, 0);
}

void TDataSet::Notification(TComponent* component, TOperation operation) {
    TComponent::Notification(component, operation);
}

// --- fields -----------------------------------------------------------------------------

TField* TDataSet::FieldByName(const std::string& name) const { return fields_.FieldByName(name); }

std::vector<TField*> TDataSet::GetFieldList(const std::string& names) const {
    std::vector<TField*> out;
    for (const std::string& n : SplitFieldNames(names)) out.push_back(FieldByName(n));
    return out;
}

Variant TDataSet::FieldValues(const std::string& names) const {
    const std::vector<TField*> list = GetFieldList(names);
    // A single name gives the bare value; several names give a variant array in the names' order.
    if (list.size() == 1) return list[0]->AsVariant();
    std::vector<Variant> values;
    for (TField* f : list) values.push_back(f->AsVariant());
    return VarArrayOf(values);
}

void TDataSet::SetFieldValues(const std::string& names, const Variant& value) {
    const std::vector<TField*> list = GetFieldList(names);
    if (list.size() == 1) {
        list[0]->SetAsVariant(value);
        return;
    }
    if (!value.IsArray()) DatabaseError(LoadResString(dbconsts::SFieldCountMismatch), this);
    const int lo = VarArrayLowBound(value, 1), hi = VarArrayHighBound(value, 1);
    // The array must have one element per name, read from its own low bound: with two names,
    // bounds 1..2 map to the first and second field.
    if (hi - lo + 1 != static_cast<int>(list.size())) DatabaseError(LoadResString(dbconsts::SFieldCountMismatch), this);
    for (std::size_t i = 0; i < list.size(); ++i) list[i]->SetAsVariant(value[lo + static_cast<int>(i)]);
}

void TDataSet::ClearFields() {
    if (state_ != dsEdit && state_ != dsInsert) DatabaseError(LoadResString(dbconsts::SNotEditing), this);
    for (TField* f : fields_)
        if (f->FieldKind() == fkData) f->Clear();
}

TRecordBuffer* TDataSet::ActiveBuffer() const {
    // This is null when the window holds no record; callers such as Edit rely on recordCount_
    // being above zero.
    if (buffers_.empty() || recordCount_ == 0) return nullptr;
    return buffers_[static_cast<std::size_t>(activeRecord_)].get();
}

TRecordBuffer* TDataSet::CurrentBuffer() const {
    switch (state_) {
    case dsCalcFields:
    case dsInternalCalc:
    case dsFilter:
    case dsNewValue:
    case dsOldValue:
    // These temporary states read the buffer given to SetTempState, not the window's active row.
    case dsCurValue: return tempBuffer_;
    default: return ActiveBuffer();
    }
}

bool TDataSet::GetFieldData(const TField* field, Variant& value) const {
    TRecordBuffer* b = CurrentBuffer();
    const int slot = field->Slot();
    // A missing buffer or a slot past the buffer's length counts as no data and is not an error.
    if (!b || slot < 0 || slot >= static_cast<int>(b->values.size())) return false;
    value = b->values[static_cast<std::size_t>(slot)];
    return true;
}

// Values are moved out of the current buffer, leaving its slots moved-from. Each field adds one
// value, and an unbound field adds Null.
void TDataSet::TakeRecordData(const std::vector<TField*>& fields, std::vector<Variant>& values) {
    TRecordBuffer* b = CurrentBuffer();
    const int n = b ? static_cast<int>(b->values.size()) : 0;
    values.reserve(values.size() + fields.size());
    for (const TField* f : fields) {
        const int slot = f->Slot();
        if (slot < 0 || slot >= n)
            values.push_back(Null());
        else
            values.push_back(std::move(b->values[static_cast<std::size_t>(slot)]));
    }
}

void TDataSet::SetFieldData(TField* field, const Variant& value) {
    // Calculation and filter states may write any slot. They skip the read-only check, validation
    // and the field-change event.
    const bool calcState = state_ == dsCalcFields || state_ == dsInternalCalc || state_ == dsFilter;
    if (!(state_ == dsEdit || state_ == dsInsert || state_ == dsSetKey || state_ == dsNewValue || calcState))
        DatabaseError(LoadResString(dbconsts::SNotEditing), this);
    if (!calcState) {
        if (field->ReadOnly() || field->FieldKind() == fkCalculated)
            DatabaseError(Format(LoadResString(dbconsts::SFieldReadOnly), field->DisplayName()), this);
        field->Validate(value);
    }
    TRecordBuffer* b = CurrentBuffer();
    const int slot = field->Slot();
    if (!b || slot < 0 || slot >= static_cast<int>(b->values.size()))
        DatabaseError(LoadResString(dbconsts::SNotEditing), this);
    b->values[static_cast<std::size_t>(slot)] = value;
    if (!calcState) DataEvent(deFieldChange, reinterpret_cast<std::intptr_t>(field));
}

Variant TDataSet::GetFieldOldValue(const TField* field) const {
    const int slot = field->Slot();
    // In dsEdit the old value comes from the snapshot Edit took; in insert there is none.
    if (state_ == dsEdit && slot >= 0 && slot < static_cast<int>(editOriginal_.size()))
        return editOriginal_[static_cast<std::size_t>(slot)];
    if (state_ == dsInsert) return Null();
    Variant v;
    return GetFieldData(field, v) ? v : Null();
}

// --- the window -----------------------------------------------------------------------------

void TDataSet::ClearBuffers() {
    recordCount_ = 0;
    activeRecord_ = 0;
    currentRecord_ = -1;
    bof_ = eof_ = true;
}

void TDataSet::ActivateBuffers() {
    recordCount_ = 1;
    activeRecord_ = 0;
    currentRecord_ = 0;
    bof_ = eof_ = false;
}

void TDataSet::SetBufListSize(int count) {
    if (count < 1) count = 1;
    if (count == bufferCount_) return;
    // Shrinking drops top rows until the active row fits. With active 6 and count 4, drop is 3:
    // three top buffers rotate to the end, active becomes 3, and each active link's firstRecord_
    // moves up by 3.
    if (count < bufferCount_ && recordCount_ > 0) {
        // Drop records from the top so that the active record stays shown.
        const int drop = std::max(0, activeRecord_ - (count - 1));
        for (int i = 0; i < drop; ++i) MoveBuffer(0, bufferCount_);
        activeRecord_ -= drop;
        recordCount_ = std::min(recordCount_ - drop, count);
        CursorPosChanged();
        for (TDataSource* ds : dataSources_)
            for (TDataLink* l : ds->DataLinks())
                if (l->Active()) l->firstRecord_ = std::max(0, l->firstRecord_ - drop);
    }
    const bool grew = count > bufferCount_;
    // One extra buffer is kept as the spare that fetches land in.
    buffers_.resize(static_cast<std::size_t>(count) + 1);
    for (auto& b : buffers_)
        if (!b) b = std::make_unique<TRecordBuffer>();
    bufferCount_ = count;
    // A grown window in browse is filled below and then above. Rows added above push every active
    // link's slice down by the same number.
    if (grew && Active() && state_ == dsBrowse && recordCount_ > 0) {
        GetNextRecords();
        const int added = GetPriorRecords();
        for (TDataSource* ds : dataSources_)
            for (TDataLink* l : ds->DataLinks())
                if (l->Active()) l->firstRecord_ += added;
    }
}

void TDataSet::UpdateBufferCount() {
    if (!Active() && state_ != dsOpening) return;
    int wanted = 1;
    for (TDataSource* ds : dataSources_)
        for (TDataLink* l : ds->DataLinks())
            if (l->Active() || l->DataSource()->State() != dsInactive) wanted = std::max(wanted, l->BufferCount());
    SetBufListSize(wanted);
    for (TDataSource* ds : dataSources_)
        for (TDataLink* l : ds->DataLinks())
            if (l->Active()) l->UpdateRange();
}

void TDataSet::SetWindowActiveRecord(int index) {
    if (recordCount_ == 0) return;
    activeRecord_ = std::clamp(index, 0, recordCount_ - 1);
}

// Rotates one buffer: MoveBuffer(0, 3) turns [A,B,C,D] into [B,C,D,A], and MoveBuffer(3, 0) turns
// it back.
void TDataSet::MoveBuffer(int from, int to) {
    if (from == to) return;
    auto b = std::move(buffers_[static_cast<std::size_t>(from)]);
    if (from < to)
        for (int i = from; i < to; ++i)
            buffers_[static_cast<std::size_t>(i)] = std::move(buffers_[static_cast<std::size_t>(i) + 1]);
    else
        for (int i = from; i > to; --i)
            buffers_[static_cast<std::size_t>(i)] = std::move(buffers_[static_cast<std::size_t>(i) - 1]);
    buffers_[static_cast<std::size_t>(to)] = std::move(b);
}

void TDataSet::SetCurrentRecord(int index) {
    if (currentRecord_ == index) return;
    const TRecordBuffer& b = *buffers_[static_cast<std::size_t>(index)];
    // Rows with a real record reposition by their buffer. The BOF and EOF marker rows, from Insert
    // on an empty window and from Append, put the cursor at an end.
    switch (b.flag) {
    case bfCurrent:
    case bfInserted: InternalSetToRecord(b); break;
    case bfBOF: InternalFirst(); break;
    case bfEOF: InternalLast(); break;
    }
    currentRecord_ = index;
}

void TDataSet::UpdateCursorPos() {
    if (recordCount_ == 0) return;
    // currentRecord_ is cleared so SetCurrentRecord does not skip the reposition.
    currentRecord_ = -1;
    SetCurrentRecord(activeRecord_);
}

TGetResult TDataSet::FetchRecord(TRecordBuffer& buffer, TGetMode mode) {
    // The buffer always holds slotCount_ slots before GetRecord, and calculated fields are only
    // filled after a successful fetch.
    buffer.values.resize(static_cast<std::size_t>(slotCount_));
    const TGetResult r = GetRecord(buffer, mode);
    if (r == grOK) {
        buffer.flag = bfCurrent;
        if (calcFieldCount_ > 0) CalculateFields(buffer);
    }
    return r;
}

bool TDataSet::GetNextRecord() {
    // The cursor must stand on the last row so that gmNext continues from it.
    if (recordCount_ > 0) SetCurrentRecord(recordCount_ - 1);
    // The fetch goes into the spare buffer at index recordCount_. When the window is full,
    // rotating it to the end drops the top row into the spare slot. activeRecord_ is left for the
    // caller to adjust.
    const bool ok = FetchRecord(*buffers_[static_cast<std::size_t>(recordCount_)], gmNext) == grOK;
    if (ok) {
        if (recordCount_ == 0)
            ActivateBuffers();
        else if (recordCount_ < bufferCount_)
            ++recordCount_;
        else
            MoveBuffer(0, recordCount_);
        currentRecord_ = recordCount_ - 1;
    } else {
        CursorPosChanged();
    }
    return ok;
}

bool TDataSet::GetPriorRecord() {
    if (recordCount_ > 0) SetCurrentRecord(0);
    const bool ok = FetchRecord(*buffers_[static_cast<std::size_t>(recordCount_)], gmPrior) == grOK;
    if (ok) {
        if (recordCount_ == 0) {
            ActivateBuffers();
        } else {
            // The fetched spare becomes row 0. If the window was not full, the active index moves
            // down with its record; if it was full, the bottom row falls into the spare slot.
            MoveBuffer(recordCount_, 0);
            if (recordCount_ < bufferCount_) {
                ++recordCount_;
                ++activeRecord_;
            }
        }
        currentRecord_ = 0;
    } else {
        CursorPosChanged();
    }
    return ok;
}

int TDataSet::GetNextRecords() {
    int n = 0;
    while (recordCount_ < bufferCount_ && GetNextRecord()) ++n;
    return n;
}

int TDataSet::GetPriorRecords() {
    int n = 0;
    while (recordCount_ < bufferCount_ && GetPriorRecord()) ++n;
    return n;
}

void TDataSet::Resync(TResyncMode mode) {
    // rmExact demands the current record, otherwise it tries current, then next, then prior. If
    // none exists, the window is emptied.
    TRecordBuffer& spare = *buffers_[static_cast<std::size_t>(recordCount_)];
    if (mode.Contains(rmExact)) {
        CursorPosChanged();
        if (FetchRecord(spare, gmCurrent) != grOK) DatabaseError(LoadResString(dbconsts::SRecordNotFound), this);
    } else if (FetchRecord(spare, gmCurrent) != grOK && FetchRecord(spare, gmNext) != grOK &&
               FetchRecord(spare, gmPrior) != grOK) {
        ClearBuffers();
        DataEvent(deDataSetChange, 0);
        return;
    }
    // count is how many rows to put above the record: its old row, or the middle with rmCenter
    // (bufferCount_ 5 gives 2).
    int count = mode.Contains(rmCenter) ? (bufferCount_ - 1) / 2 : activeRecord_;
    MoveBuffer(recordCount_, 0);
    ActivateBuffers();
    try {
        while (count > 0 && GetPriorRecord()) --count;
        GetNextRecords();
        GetPriorRecords();
    } catch (...) {
        // Links hear deDataSetChange even on failure, so they redraw from whatever the window now
        // holds.
        DataEvent(deDataSetChange, 0);
        throw;
    }
    DataEvent(deDataSetChange, 0);
}

// --- moving -----------------------------------------------------------------------------

void TDataSet::First() {
    CheckBrowseMode();
    Fire(BeforeScroll);
    // The window is rebuilt from the cursor's start, and bof_ is set even when an exception
    // escapes.
    ClearBuffers();
    try {
        InternalFirst();
        GetNextRecord();
        GetNextRecords();
    } catch (...) {
        bof_ = true;
        DataEvent(deDataSetChange, 0);
        throw;
    }
    bof_ = true;
    DataEvent(deDataSetChange, 0);
    Fire(AfterScroll);
}

void TDataSet::Last() {
    CheckBrowseMode();
    Fire(BeforeScroll);
    ClearBuffers();
    try {
        // InternalLast places the cursor at the end; prior fetches then fill the window upward,
        // and eof_ is set even on failure.
        InternalLast();
        GetPriorRecord();
        GetPriorRecords();
    } catch (...) {
        eof_ = true;
        DataEvent(deDataSetChange, 0);
        throw;
    }
    eof_ = true;
    DataEvent(deDataSetChange, 0);
    Fire(AfterScroll);
}

int TDataSet::MoveBy(int distance) {
    CheckBrowseMode();
    int result = 0;
    Fire(BeforeScroll);
    // Nothing moves forward at EOF or backward at BOF, but the scroll events still fire.
    if ((distance > 0 && !eof_) || (distance < 0 && !bof_)) {
        bof_ = eof_ = false;
        int scroll = 0;
        try {
            while (distance > 0) {
                if (activeRecord_ < recordCount_ - 1) {
                    ++activeRecord_;
                } else {
                    // scroll counts how many rows the window's contents shifted. A fetch into a
                    // full window pushes the top row out (+1); a prepend to a non-empty window
                    // shifts rows down (-1). With a full window of 3, active 2, MoveBy(2) gives
                    // scroll 2 and result 2.
                    const bool full = recordCount_ >= bufferCount_;
                    if (!GetNextRecord()) {
                        eof_ = true;
                        break;
                    }
                    if (full) ++scroll;
                    activeRecord_ = recordCount_ - 1;
                }
                --distance;
                ++result;
            }
            while (distance < 0) {
                if (activeRecord_ > 0) {
                    --activeRecord_;
                } else {
                    const bool had = recordCount_ > 0;
                    if (!GetPriorRecord()) {
                        bof_ = true;
                        break;
                    }
                    if (had) --scroll;
                    activeRecord_ = 0;
                }
                ++distance;
                --result;
            }
        } catch (...) {
            // Links still learn how far the window moved before the error propagates.
            DataEvent(deDataSetScroll, scroll);
            throw;
        }
        DataEvent(deDataSetScroll, scroll);
    }
    Fire(AfterScroll);
    return result;
}

// --- bookmarks -----------------------------------------------------------------------------

TBookmark TDataSet::Bookmark() const {
    // There is no bookmark while inserting, because the new row has no record yet.
    if (!Active() || recordCount_ == 0 || state_ == dsInsert) return {};
    return ActiveBuffer()->bookmark;
}

void TDataSet::GotoBookmark(const TBookmark& b) {
    if (b.empty()) return;
    CheckBrowseMode();
    Fire(BeforeScroll);
    InternalGotoBookmark(b);
    // The bookmarked record must be found, and it ends up in the window's middle.
    Resync({rmExact, rmCenter});
    Fire(AfterScroll);
}

int TDataSet::CompareBookmarks(const TBookmark& a, const TBookmark& b) const {
    // An empty bookmark sorts before any other, and two empty bookmarks are equal; the rest
    // compare by operator<.
    if (a.empty() || b.empty()) return a.empty() == b.empty() ? 0 : (a.empty() ? -1 : 1);
    return a < b ? -1 : (b < a ? 1 : 0);
}

// --- controls -----------------------------------------------------------------------------

void TDataSet::DisableControls() {
    // Only the outermost call snapshots the state and arms deDataSetChange as the event to replay;
    // nested calls only count.
    if (disableCount_ == 0) {
        disableState_ = state_;
        enableEvent_ = deDataSetChange;
        NotifySources(deDisabledStateChange, 0);
    }
    ++disableCount_;
}

void TDataSet::EnableControls() {
    // Extra calls are ignored. The last call sends deUpdateState if the state changed, replays the
    // pending event if the dataset was and still is active, and then signals re-enabling with info
    // 1.
    if (disableCount_ == 0) return;
    if (--disableCount_ > 0) return;
    if (disableState_ != state_) DataEvent(deUpdateState, 0);
    if (disableState_ != dsInactive && state_ != dsInactive) DataEvent(enableEvent_, 0);
    DataEvent(deDisabledStateChange, 1);
}

void TDataSet::AddDataSource(TDataSource* ds) {
    dataSources_.push_back(ds);
    UpdateBufferCount();
}

void TDataSet::RemoveDataSource(TDataSource* ds) {
    dataSources_.erase(std::remove(dataSources_.begin(), dataSources_.end(), ds), dataSources_.end());
    // During destruction the window is not resized.
    if (!ComponentState().Contains(csDestroying)) UpdateBufferCount();
}

void TDataSet::NotifySources(TDataEvent event, std::intptr_t info) {
    const std::vector<TDataSource*> copy = dataSources_;
    for (TDataSource* ds : copy)
        if (std::find(dataSources_.begin(), dataSources_.end(), ds) != dataSources_.end()) ds->DataEvent(event, info);
}

void TDataSet::DataEvent(TDataEvent event, std::intptr_t info) {
    TField* changed = nullptr;
    if (event == deFieldChange) {
        changed = reinterpret_cast<TField*>(info);
        if (changed->FieldKind() == fkData || changed->FieldKind() == fkInternalCalc) modified_ = true;
        // Calculated fields are recomputed before links hear of the change, so controls see the
        // new calculated values.
        if (autoCalcFields_ && calcFieldCount_ > 0 && state_ != dsSetKey && ActiveBuffer())
            CalculateFields(*ActiveBuffer());
    }
    if (disableCount_ == 0) {
        NotifySources(event, info);
    } else if ((event == deUpdateState && state_ == dsInactive) || event == deLayoutChange) {
        enableEvent_ = deLayoutChange;
    }
    // The field's own Change runs last, after every link has been notified.
    if (changed) changed->Change();
}

void TDataSet::RecordChanged(TField* field) { DataEvent(deRecordChange, reinterpret_cast<std::intptr_t>(field)); }

// --- states -----------------------------------------------------------------------------

void TDataSet::SetState(TDataSetState value) {
    if (state_ == value) return;
    state_ = value;
    // Every state change resets modified_, so a new edit starts unmodified.
    modified_ = false;
    DataEvent(deUpdateState, 0);
}

void TDataSet::SetTempState(TDataSetState value, TRecordBuffer* buffer) {
    // Unlike SetState, this sends no event; it is meant to be paired with RestoreState.
    state_ = value;
    tempBuffer_ = buffer;
}

void TDataSet::RestoreState(TDataSetState old, TRecordBuffer* oldBuffer) {
    state_ = old;
    tempBuffer_ = oldBuffer;
}

void TDataSet::CalculateFields(TRecordBuffer& buffer) {
    if (calcFieldCount_ == 0) return;
    const TDataSetState oldState = state_;
    TRecordBuffer* oldBuffer = tempBuffer_;
    SetTempState(dsCalcFields, &buffer);
    // The guard restores the state and buffer even if a lookup or OnCalcFields throws.
    struct Restore {
        TDataSet* ds;
        TDataSetState s;
        TRecordBuffer* b;
        ~Restore() { ds->RestoreState(s, b); }
    } restore{this, oldState, oldBuffer};
    for (TField* f : fields_) {
        if (f->FieldKind() != fkCalculated && f->FieldKind() != fkLookup) continue;
        // Each calculated or lookup slot starts as Null; OnCalcFields fills the calculated ones
        // afterwards.
        Variant v = Null();
        TDataSet* lookup = f->LookupDataSet();
        if (f->FieldKind() == fkLookup && lookup && lookup->Active() && !f->KeyFields().empty() &&
            !f->LookupKeyFields().empty() && !f->LookupResultField().empty()) {
            const Variant key = FieldValues(f->KeyFields());
            // A multi-field key is an array and is always looked up; a single null or empty key
            // skips the lookup.
            const bool keyNull = key.IsArray() ? false : (key.IsNull() || key.IsEmpty());
            if (!keyNull) v = lookup->Lookup(f->LookupKeyFields(), key, f->LookupResultField());
        }
        buffer.values[static_cast<std::size_t>(f->Slot())] = v;
    }
    Fire(OnCalcFields);
}

// --- editing -----------------------------------------------------------------------------

void TDataSet::CheckBrowseMode() {
    CheckActive();
    // Links first write their pending values; then an unmodified edit is cancelled and a modified
    // one is posted.
    DataEvent(deCheckBrowseMode, 0);
    switch (state_) {
    case dsEdit:
    case dsInsert:
        UpdateRecord();
        if (modified_)
            Post();
        else
            Cancel();
        break;
    case dsSetKey: Post(); break;
    default: break;
    }
}

void TDataSet::CheckCanModify() {
    if (!CanModify()) DatabaseError(LoadResString(dbconsts::SDataSetReadOnly), this);
}

void TDataSet::CheckOperation(const std::function<void()>& op, const TDataSetErrorEvent& onError) {
    for (;;) {
        // Any action other than daFail and daAbort runs op again, so a handler can retry the
        // operation.
        try {
            op();
            return;
        } catch (EDatabaseError& e) {
            TDataAction action = daFail;
            if (onError) onError(this, e, action);
            if (action == daFail) throw;
            if (action == daAbort) Abort();
        }
    }
}

void TDataSet::UpdateRecord() {
    if (state_ != dsEdit && state_ != dsInsert && state_ != dsSetKey)
        DatabaseError(LoadResString(dbconsts::SNotEditing), this);
    // Each link writes its control's pending value into the buffer.
    DataEvent(deUpdateRecord, 0);
}

void TDataSet::Edit() {
    if (state_ == dsEdit || state_ == dsInsert) return;
    // Editing an empty dataset starts an insert instead.
    if (recordCount_ == 0) {
        Insert();
        return;
    }
    CheckBrowseMode();
    CheckCanModify();
    Fire(BeforeEdit);
    CheckOperation(
        [this] {
            UpdateCursorPos();
            InternalEdit();
        },
        OnEditError);
    // The values are snapshotted after InternalEdit, for GetFieldOldValue.
    editOriginal_ = ActiveBuffer()->values;
    SetState(dsEdit);
    DataEvent(deRecordChange, 0);
    Fire(AfterEdit);
}

void TDataSet::BeginInsertAppend() {
    CheckBrowseMode();
    CheckCanModify();
    Fire(BeforeInsert);
    Fire(BeforeScroll);
    // This remembers where to return if OnNewRecord fails.
    insertFrom_ = Bookmark();
    insertFromRow_ = activeRecord_;
}

void TDataSet::InitRecord(TRecordBuffer& buffer) {
    buffer.values.assign(static_cast<std::size_t>(slotCount_), Null());
    buffer.bookmark.clear();
    buffer.flag = bfInserted;
    InternalInitRecord(buffer);
}

void TDataSet::InternalInitRecord(TRecordBuffer&) {}

void TDataSet::Insert() {
    BeginInsertAppend();
    const TBookmark oldCurrent = recordCount_ > 0 ? ActiveBuffer()->bookmark : TBookmark();
    // The spare buffer rotates into the active row, pushing the rows below down one place. When
    // the window is full, the last row falls into the spare slot.
    MoveBuffer(recordCount_, activeRecord_);
    CursorPosChanged();
    TRecordBuffer& b = *buffers_[static_cast<std::size_t>(activeRecord_)];
    InitRecord(b);
    if (recordCount_ == 0) {
        b.flag = bfBOF;
    } else {
        b.flag = bfInserted;
        // The inserted row carries the bookmark of the record it was placed before, so
        // SetCurrentRecord can position by it.
        b.bookmark = oldCurrent;
    }
    if (recordCount_ < bufferCount_) ++recordCount_;
    InternalInsert();
    EndInsertAppend();
}

void TDataSet::Append() {
    BeginInsertAppend();
    ClearBuffers();
    TRecordBuffer& b = *buffers_[0];
    InitRecord(b);
    // The EOF flag puts the cursor at the end. GetPriorRecords then fills rows above the new
    // record, and activeRecord_ follows it to the bottom.
    b.flag = bfEOF;
    recordCount_ = 1;
    activeRecord_ = 0;
    bof_ = eof_ = false;
    GetPriorRecords();
    InternalInsert();
    EndInsertAppend();
}

void TDataSet::EndInsertAppend() {
    editOriginal_.clear();
    SetState(dsInsert);
    try {
        DoOnNewRecord();
    } catch (...) {
        // The new record goes away and the window shows what it showed.
        SetState(dsBrowse);
        if (insertFrom_.empty()) {
            ClearBuffers();
            InternalFirst();
        } else {
            InternalGotoBookmark(insertFrom_);
            activeRecord_ = std::min(insertFromRow_, std::max(0, recordCount_ - 1));
        }
        Resync({});
        throw;
    }
    // Values set by OnNewRecord do not count as modifications, so a Cancel-or-Post check treats an
    // untouched new record as unmodified.
    modified_ = false;
    DataEvent(deDataSetChange, 0);
    Fire(AfterInsert);
    Fire(AfterScroll);
}

void TDataSet::DoOnNewRecord() { Fire(OnNewRecord); }

void TDataSet::CheckRequiredFields() {
    // The first required, writable data field that is null gets focus and raises the error.
    for (TField* f : fields_)
        if (f->Required() && !f->ReadOnly() && f->FieldKind() == fkData && f->IsNull()) {
            f->FocusControl();
            DatabaseError(Format(LoadResString(dbconsts::SFieldRequired), f->DisplayName()));
        }
}

void TDataSet::InternalPost() { CheckRequiredFields(); }

void TDataSet::Post() {
    if (state_ != dsEdit && state_ != dsInsert) {
        // Posting a setkey only returns to browse.
        if (state_ == dsSetKey) SetState(dsBrowse);
        return;
    }
    UpdateRecord();
    DataEvent(deCheckBrowseMode, 0);
    Fire(BeforePost);
    CheckOperation(
        [this] {
            UpdateCursorPos();
            InternalPost();
        },
        OnPostError);
    // After the post, the window is reloaded around the cursor, because the record may have moved
    // or changed.
    editOriginal_.clear();
    SetState(dsBrowse);
    Resync({});
    Fire(AfterPost);
}

void TDataSet::Cancel() {
    if (state_ != dsEdit && state_ != dsInsert) {
        if (state_ == dsSetKey) SetState(dsBrowse);
        return;
    }
    DataEvent(deCheckBrowseMode, 0);
    Fire(BeforeCancel);
    UpdateCursorPos();
    InternalCancel();
    editOriginal_.clear();
    SetState(dsBrowse);
    Resync({});
    Fire(AfterCancel);
}

void TDataSet::Delete() {
    CheckActive();
    // Deleting an unsaved or setkey record only cancels it.
    if (state_ == dsInsert || state_ == dsSetKey) {
        Cancel();
        return;
    }
    if (recordCount_ == 0) DatabaseError(LoadResString(dbconsts::SDataSetEmpty), this);
    DataEvent(deCheckBrowseMode, 0);
    Fire(BeforeDelete);
    Fire(BeforeScroll);
    CheckOperation(
        [this] {
            // CheckCanModify runs inside the retried operation, so OnDeleteError also sees that
            // failure.
            CheckCanModify();
            UpdateCursorPos();
            InternalDelete();
        },
        OnDeleteError);
    editOriginal_.clear();
    SetState(dsBrowse);
    Resync({});
    Fire(AfterDelete);
    Fire(AfterScroll);
}

void TDataSet::Refresh() {
    CheckBrowseMode();
    Fire(BeforeRefresh);
    UpdateCursorPos();
    InternalRefresh();
    Resync({});
    Fire(AfterRefresh);
}

// --- searching -------------------------------------------------------------------------------

bool TDataSet::Locate(const std::string& keyFields, const Variant& keyValues, TLocateOptions options) {
    CheckBrowseMode();
    const std::vector<TField*> fields = GetFieldList(keyFields);
    const std::vector<Variant> keys = PrepareLocateKeys(fields, keyValues);
    const TBookmark saved = Bookmark();
    TControlsOff off(this);
    bool found = false;
    // This is a linear scan from the first record. On a match the dataset stays there; otherwise
    // it returns to the saved bookmark, if there was one.
    First();
    while (!Eof()) {
        std::vector<Variant> have;
        for (TField* f : fields) have.push_back(f->AsVariant());
        std::vector<const Variant*> refs;
        for (const Variant& v : have) refs.push_back(&v);
        if (LocateKeyMatches(fields, refs, keys, options)) {
            found = true;
            break;
        }
        Next();
    }
    if (!found && !saved.empty()) GotoBookmark(saved);
    return found;
}

Variant TDataSet::Lookup(const std::string& keyFields, const Variant& keyValues, const std::string& resultFields) {
    CheckBrowseMode();
    const std::vector<TField*> fields = GetFieldList(keyFields);
    const std::vector<Variant> keys = PrepareLocateKeys(fields, keyValues);
    const TBookmark saved = Bookmark();
    TControlsOff off(this);
    Variant result = Null();
    First();
    while (!Eof()) {
        std::vector<Variant> have;
        for (TField* f : fields) have.push_back(f->AsVariant());
        std::vector<const Variant*> refs;
        for (const Variant& v : have) refs.push_back(&v);
        // Lookup ignores locate options and always returns to the saved record, so the current
        // position is kept.
        if (LocateKeyMatches(fields, refs, keys, {})) {
            result = FieldValues(resultFields);
            break;
        }
        Next();
    }
    if (!saved.empty()) GotoBookmark(saved);
    return result;
}

// --- filtering -------------------------------------------------------------------------------

void TDataSet::BindFilter() {
    filterExpr_.reset();
    // Blank filter text leaves no expression.
    if (Trim(filterText_).empty()) return;
    auto expr = std::make_unique<TFilterExpression>(filterText_);
    expr->Bind([this](const std::string& name) -> std::optional<TFilterExpression::FieldBinding> {
        TField* f = FindField(name);
        if (!f) return std::nullopt;
        // Filter field names are bound to the fields' slots and types, because the expression
        // evaluates raw buffer values.
        return TFilterExpression::FieldBinding{f->Slot(), f->DataType()};
    });
    filterExpr_ = std::move(expr);
}

void TDataSet::SetFilter(const std::string& text) {
    if (text == filterText_) return;
    // Parse and bind first: a bad text leaves the old filter in force.
    TFilterExpression probe(text);
    if (Active() && !probe.Empty()) {
        probe.Bind([this](const std::string& name) -> std::optional<TFilterExpression::FieldBinding> {
            TField* f = FindField(name);
            if (!f) return std::nullopt;
            return TFilterExpression::FieldBinding{f->Slot(), f->DataType()};
        });
    }
    // A pending edit is finished only when the current filter is in force.
    if (Active() && filtered_) CheckBrowseMode();
    filterText_ = text;
    if (Active()) {
        filterExpr_ = probe.Empty() ? nullptr : std::make_unique<TFilterExpression>(std::move(probe));
        // The window is refetched from the first record only when the new text actually filters.
        if (filtered_) {
            FilterChanged();
            First();
        }
    }
}

void TDataSet::SetFiltered(bool value) {
    if (value == filtered_) return;
    if (Active()) {
        CheckBrowseMode();
        filtered_ = value;
        FilterChanged();
        First();
    } else {
        filtered_ = value;
    }
}

// Filtering is in effect only when it is switched on and there is a non-empty expression or a
// handler.
bool TDataSet::HasFilter() const { return filtered_ && ((filterExpr_ && !filterExpr_->Empty()) || OnFilterRecord); }

bool TDataSet::FilterAccepts(TRecordBuffer& buffer) {
    if (!filtered_) return true;
    // The expression is checked first; OnFilterRecord only sees rows that pass it.
    if (filterExpr_ && !filterExpr_->Evaluate(buffer.values)) return false;
    if (OnFilterRecord) {
        const TDataSetState oldState = state_;
        TRecordBuffer* oldBuffer = tempBuffer_;
        // The handler reads the candidate buffer through the dsFilter temporary state, which is
        // restored even if it throws.
        SetTempState(dsFilter, &buffer);
        struct Restore {
            TDataSet* ds;
            TDataSetState s;
            TRecordBuffer* b;
            ~Restore() { ds->RestoreState(s, b); }
        } restore{this, oldState, oldBuffer};
        bool accept = true;
        OnFilterRecord(this, accept);
        return accept;
    }
    return true;
}

// --- provider support -------------------------------------------------------------------------

void TDataSet::PSReset() {
    if (Active()) First();
}

std::vector<std::string> TDataSet::PSGetKeyFields() {
    std::vector<std::string> out;
    // Key fields follow the order of the field list.
    for (TField* f : fields_)
        if (f->ProviderFlags().Contains(pfInKey)) out.push_back(f->FieldName());
    return out;
}

} // namespace tv
