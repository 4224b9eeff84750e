/*
 * Holds a dataset's rows in memory. The rows are fetched in packets from a provider found by name
 * in the same owner, or loaded through CreateDataSet or SetData. Inserts, edits and deletes stay
 * logged until they are applied, reverted or merged. rows_ finds a row by a 32-bit id, which a
 * 4-byte bookmark encodes; base_ keeps rows in default order by a seq number; view_ holds the rows
 * that pass the master link and filter, sorted by the current index. The cursor is a position in
 * view_, and onRecord_ tells whether it sits on that row or just before it. Most changes rebuild
 * or patch view_ and then place the cursor back on its row.
 */
#include "framework/data/clientdataset.h"

#include <algorithm>

#include "core/resourcestrings.h"
#include "core/strutils.h"
#include "core/sysformat.h"
#include "framework/data/datasource.h"
#include "framework/data/dbconsts.h"
#include "framework/data/field.h"
#include "framework/data/filterexpr.h"
#include "framework/data/locatematch.h"
#include "framework/data/masterdatalink.h"
#include "framework/data/provider.h"
#include "framework/data/valuecompare.h"

namespace tv {

namespace {
// Rows get seq numbers this far apart, so a row inserted between two neighbours can take the
// midpoint. Each insert at the same spot halves the gap, so about ten fit there before
// InsertIntoBase renumbers.
constexpr std::int64_t SeqStep = 1024;
TV_RESOURCESTRING(SApplyBeforeRefresh, "Must apply updates before refreshing data")
} // namespace

TCustomClientDataSet::TCustomClientDataSet(TComponent* owner) : TDataSet(owner) {}

// Close runs with its exceptions swallowed, so a failing close cannot throw out of the destructor.
TCustomClientDataSet::~TCustomClientDataSet() {
    Destroying();
    if (Active()) {
        try {
            Close();
        } catch (...) {}
    }
    masterLink_.reset();
}

// --- the provider -------------------------------------------------------------------------

void TCustomClientDataSet::SetProviderName(const std::string& name) { providerName_ = name; }

// The cached provider_ is reused while it still has this dataset's owner and the name, matched
// exactly or case-insensitively. Otherwise the owner is searched again.
TCustomProvider* TCustomClientDataSet::Provider() const {
    if (providerName_.empty() || !Owner()) return nullptr;
    // Names are unique in an owner: the one found last stands while it keeps its owner and name.
    if (provider_ && provider_->Owner() == Owner() &&
        (provider_->Name() == providerName_ || SameText(provider_->Name(), providerName_)))
        return provider_;
    auto* p = dynamic_cast<TCustomProvider*>(Owner()->FindComponent(providerName_));
    // A free notification is asked only for a newly found provider. Notification then clears
    // provider_ when that component goes away.
    if (p && p != provider_) p->FreeNotification(const_cast<TCustomClientDataSet*>(this));
    provider_ = p;
    return p;
}

// An empty provider name and a name not found in the owner are reported with different messages.
TCustomProvider* TCustomClientDataSet::RequireProvider() const {
    TCustomProvider* p = Provider();
    if (!p) {
        if (providerName_.empty()) DatabaseError(LoadResString(dbconsts::SNoDataProvider), this);
        DatabaseError(Format(LoadResString(dbconsts::SProviderNotFound), providerName_), this);
    }
    return p;
}

void TCustomClientDataSet::FetchPacket(bool reset) {
    TCustomProvider* p = RequireProvider();
    Variant ownerData;
    if (BeforeGetRecords) BeforeGetRecords(this, ownerData);
    TDataPacket packet;
    try {
        // A reset asks for packetRecords_ as it stands. A continuation asks for -1 when
        // packetRecords_ is 0 or less. So packetRecords_ = 50 asks for 50 both times, while 0 asks
        // for 0 on reset and -1 afterwards.
        const int count = reset ? packetRecords_ : (packetRecords_ > 0 ? packetRecords_ : -1);
        packet = p->GetRecords(count, reset, commandText_, params_, ownerData);
    } catch (...) {
        // Whatever announced the fetch is told that it ended, also on failure.
        if (AfterGetRecords) AfterGetRecords(this, ownerData);
        throw;
    }
    // Only the first packet of an open or refresh can change the field definitions; later packets
    // just add rows.
    if (reset) DescribeFrom(packet);
    LoadPacketRows(packet, false);
    // A provider that sends nothing more has nothing more, whatever it says.
    allFetched_ = packet.eof || (!reset && packet.RowCount() == 0);
    if (AfterGetRecords) AfterGetRecords(this, ownerData);
}

namespace {
// Every attribute that DescribeFrom copies into a definition must match, so a true result means a
// rebuild would change nothing.
bool Describes(const TFieldDef& d, const TPacketField& pf) {
    return d.Name() == pf.name && d.DataType() == pf.type && d.Size() == pf.size && d.Precision() == pf.precision &&
           d.Required() == pf.required && d.ReadOnly() == pf.readOnly && d.ProviderFlags() == pf.providerFlags &&
           d.Origin() == pf.origin && d.DisplayLabel() == pf.displayLabel;
}
} // namespace

void TCustomClientDataSet::DescribeFrom(const TDataPacket& packet) {
    // A packet of the same shape as the last (the same query again) keeps the definitions;
    // the provider's very description, with the definitions it made untouched, is that shape.
    const TFieldDefs& defs = FieldDefs();
    // This skips the comparison when the definitions' version is the one recorded last time and
    // the packet's field list SharesWith the list stored then.
    if (defs.Version() == describedVersion_ && packet.fields.SharesWith(describedFields_)) return;
    const int n = static_cast<int>(packet.fields.size());
    bool same = defs.Count() == n;
    // Fields are compared by position. A different count, or any differing attribute, rebuilds all
    // definitions.
    for (int i = 0; same && i < n; ++i) same = Describes(defs[i], packet.fields[static_cast<std::size_t>(i)]);
    if (same) {
        describedFields_ = packet.fields;
        describedVersion_ = defs.Version();
        return;
    }
    FieldDefs().Clear();
    for (const TPacketField& pf : packet.fields) {
        TFieldDef& d = FieldDefs().Add(pf.name, pf.type, pf.size, pf.required);
        d.SetPrecision(pf.precision);
        d.SetReadOnly(pf.readOnly);
        d.SetProviderFlags(pf.providerFlags);
        d.SetOrigin(pf.origin);
        d.SetDisplayLabel(pf.displayLabel);
    }
    // The version is read after the rebuild, so the next identical packet takes the fast path.
    describedFields_ = packet.fields;
    describedVersion_ = defs.Version();
}

// Each packet row becomes a new row resized to the field count, which pads with Null or cuts off
// extra values. keepStatus carries over a row's update status and original values, as SetData
// needs for a delta. Rows get rising seq numbers and go to the end of base_, so the default order
// is arrival order.
void TCustomClientDataSet::LoadPacketRows(TDataPacket& packet, bool keepStatus) {
    keysDirty_ = true;
    const std::size_t n = static_cast<std::size_t>(FieldDefs().Count());
    rows_.reserve(packet.rows.size());
    base_.reserve(base_.size() + packet.RowCount());
    for (TPacketRow& pr : packet.rows) {
        TClientRow* r = NewRow();
        r->values = std::move(pr.values);
        if (r->values.size() != n) r->values.resize(n, Null());
        if (keepStatus) {
            r->status = pr.status;
            r->original = std::move(pr.original);
            if (!r->original.empty()) r->original.resize(n, Null());
        }
        r->seq = (lastSeq_ += SeqStep);
        base_.push_back(r);
    }
    if (packet.plain.Empty()) return;
    // Plain rows of the dataset's width keep their values where the packet made them.
    if (packet.plain.Width() != n) {
        const std::size_t kept = std::min(n, packet.plain.Width());
        packet.plain.ForEachRow([&](const Variant* from) {
            std::vector<Variant> values(from, from + kept);
            values.resize(n, Null());
            TClientRow* r = NewRow();
            r->values = std::move(values);
            r->seq = (lastSeq_ += SeqStep);
            base_.push_back(r);
        });
        packet.plain.clear();
        return;
    }
    const std::size_t count = packet.plain.Rows();
    // The whole block is handed to rows_ at once. Its rows are then found by consecutive ids
    // starting at first, and are numbered and appended like the others.
    const std::uint32_t first = rows_.Add(packet.plain);
    for (std::size_t i = 0; i < count; ++i) {
        TClientRow* r = rows_.Find(first + static_cast<std::uint32_t>(i));
        r->seq = (lastSeq_ += SeqStep);
        base_.push_back(r);
    }
}

// Returns how many rows the view gained. It returns 0 without fetching once everything has
// arrived. The current row is remembered through its bookmark and placed again after the view is
// rebuilt.
int TCustomClientDataSet::GetNextPacket() {
    CheckActive();
    if (allFetched_) return 0;
    CheckBrowseMode();
    const std::size_t before = view_.size();
    TClientRow* current = RowOf(Bookmark());
    FetchPacket(false);
    RebuildView();
    if (current)
        PlaceCursorOn(current);
    else
        InternalFirst();
    Resync({});
    return static_cast<int>(view_.size() - before);
}

// FetchMore does not Resync, so GetRecord can call it while it is moving through records.
void TCustomClientDataSet::FetchMore() {
    // The cursor keeps its row across the new rows.
    TClientRow* at = (onRecord_ && cursor_ >= 0 && cursor_ < static_cast<int>(view_.size()))
                         ? view_[static_cast<std::size_t>(cursor_)]
                         : nullptr;
    // A cursor past the end stays past the end of the grown view.
    const bool atEnd = !onRecord_ && cursor_ >= static_cast<int>(view_.size());
    FetchPacket(false);
    RebuildView();
    if (at)
        PlaceCursorOn(at);
    else if (atEnd)
        cursor_ = static_cast<int>(view_.size());
}

// The loop stops once the provider reports no more rows, or the provider can no longer be found.
void TCustomClientDataSet::FetchAll() {
    while (!allFetched_ && Provider()) FetchMore();
}

// Runs the command through the provider and loads no rows; the hooks bracket the call.
void TCustomClientDataSet::Execute() {
    TCustomProvider* p = RequireProvider();
    Variant ownerData;
    if (BeforeExecute) BeforeExecute(this, ownerData);
    p->Execute(commandText_, params_, ownerData);
    if (AfterExecute) AfterExecute(this, ownerData);
}

// With no definitions, one is made for each data field already created. It is an error if there
// are still none. inMemory_ makes InternalOpen keep the rows rather than fetch.
void TCustomClientDataSet::CreateDataSet() {
    CheckInactive();
    if (FieldDefs().Count() == 0)
        for (TField* f : Fields())
            if (f->FieldKind() == fkData) {
                TFieldDef& d = FieldDefs().Add(f->FieldName(), f->DataType(), f->Size(), f->Required());
                d.SetPrecision(f->Precision());
                d.SetProviderFlags(f->ProviderFlags());
            }
    if (FieldDefs().Count() == 0) DatabaseError(LoadResString(dbconsts::SNoFieldDefs), this);
    inMemory_ = true;
    deltaMode_ = false;
    Open();
}

// This clears every row, the change log included. The constraints are dropped and marked dirty, so
// they are rebuilt on the next key check.
void TCustomClientDataSet::EmptyDataSet() {
    CheckActive();
    CheckBrowseMode();
    keysDirty_ = true;
    constraints_.clear();
    rows_.clear();
    base_.clear();
    view_.clear();
    InternalFirst();
    Resync({});
}

// The packet holds all definitions and every row not marked deleted, each as unmodified. So a
// dataset read back from it has no change log.
TDataPacket TCustomClientDataSet::Data() const {
    TDataPacket p;
    for (int i = 0; i < const_cast<TCustomClientDataSet*>(this)->FieldDefs().Count(); ++i) {
        const TFieldDef& d = const_cast<TCustomClientDataSet*>(this)->FieldDefs()[i];
        TPacketField pf;
        pf.name = d.Name();
        pf.type = d.DataType();
        pf.size = d.Size();
        pf.precision = d.Precision();
        pf.required = d.Required();
        pf.readOnly = d.ReadOnly();
        pf.providerFlags = d.ProviderFlags();
        pf.origin = d.Origin();
        pf.displayLabel = d.DisplayLabel();
        p.fields.push_back(std::move(pf));
    }
    for (const TClientRow* r : base_)
        if (!r->deleted) p.rows.push_back(TPacketRow{r->values.ToVector(), {}, usUnmodified});
    return p;
}

// The status is kept only if some row is not unmodified. A packet from Delta restores its change
// log; one from Data loads as plain data. The packet is copied because LoadPacketRows moves values
// out of it.
void TCustomClientDataSet::SetData(const TDataPacket& packet) {
    Close();
    DescribeFrom(packet);
    inMemory_ = true;
    bool hasStatus = false;
    for (const TPacketRow& r : packet.rows) hasStatus = hasStatus || r.status != usUnmodified;
    TDataPacket copy = packet;
    LoadPacketRows(copy, hasStatus);
    deltaMode_ = hasStatus;
    Open();
}

// --- opening ---------------------------------------------------------------------------

void TCustomClientDataSet::InternalInitFieldDefs() {
    // With no definitions and no in-memory data, the provider is asked for zero rows only to
    // describe the fields.
    if (FieldDefs().Count() > 0 || inMemory_) return;
    TCustomProvider* p = RequireProvider();
    Variant ownerData;
    DescribeFrom(p->GetRecords(0, true, commandText_, params_, ownerData));
}

// In-memory datasets open on the rows already loaded. Others start empty and fetch the first
// packet, with seq numbers restarting from zero.
void TCustomClientDataSet::InternalOpen() {
    if (!inMemory_) {
        rows_.clear();
        base_.clear();
        view_.clear();
        lastSeq_ = 0;
        FetchPacket(true);
    }
    // In-memory data has no provider packets still to come.
    allFetched_ = inMemory_ ? true : allFetched_;
    open_ = true;
}

// inMemory_ is reset, so a later Open fetches from the provider unless CreateDataSet or SetData
// sets it again.
void TCustomClientDataSet::InternalClose() {
    constraints_.clear();
    keysDirty_ = true;
    rows_.clear();
    base_.clear();
    view_.clear();
    keySlots_.clear();
    cursor_ = 0;
    onRecord_ = false;
    lastSeq_ = 0;
    open_ = false;
    inMemory_ = false;
    deltaMode_ = false;
    allFetched_ = true;
}

// The key slots are the fields flagged pfInKey, and they are recomputed only when the definitions'
// version changes. BuildIndex must run before RebuildView, which sorts with index_, and the cursor
// then starts before the first row.
void TCustomClientDataSet::OpenCursorCompleted() {
    keysDirty_ = true;
    const TFieldDefs& defs = FieldDefs();
    if (defs.Version() != keySlotsVersion_) {
        keySlotsOfDefs_.clear();
        for (int i = 0; i < defs.Count(); ++i)
            if (defs[i].ProviderFlags().Contains(pfInKey)) keySlotsOfDefs_.push_back(i);
        keySlotsVersion_ = defs.Version();
    }
    keySlots_ = keySlotsOfDefs_;
    BuildIndex();
    RebuildView();
    InternalFirst();
}

// Forgets the cached provider, or detaches the master link, when that component is removed.
void TCustomClientDataSet::Notification(TComponent* component, TOperation operation) {
    TDataSet::Notification(component, operation);
    if (operation == opRemove && component == provider_) provider_ = nullptr;
    if (operation == opRemove && masterLink_ && component == masterLink_->DataSource())
        masterLink_->SetDataSource(nullptr);
}

// --- rows and the view ----------------------------------------------------------------------

TBookmark TCustomClientDataSet::BookmarkOf(const TClientRow* row) {
    // The row id is stored little-endian, so id 258 becomes the bytes 2, 1, 0, 0.
    TBookmark b(4, '\0');
    for (int i = 0; i < 4; ++i) b[static_cast<std::size_t>(i)] = static_cast<char>((row->id >> (8 * i)) & 0xFF);
    return b;
}

TClientRow* TCustomClientDataSet::RowOf(const TBookmark& b) const {
    // Any bookmark that is not exactly 4 bytes matches no row.
    if (b.size() != 4) return nullptr;
    std::uint32_t id = 0;
    for (int i = 0; i < 4; ++i)
        id |= static_cast<std::uint32_t>(static_cast<unsigned char>(b[static_cast<std::size_t>(i)])) << (8 * i);
    return rows_.Find(id);
}

TClientRow* TCustomClientDataSet::NewRow() { return rows_.Add(); }

// Places row just before `before` in the default order, or at the end when there is none.
// lower_bound relies on base_ staying sorted by seq. For example, neighbours 2048 and 3072 give
// 2560. At the front, before 1024 takes 1024 - 2048 = -1024 as its predecessor and gives 0.
void TCustomClientDataSet::InsertIntoBase(TClientRow* row, const TClientRow* before) {
    auto bySeq = [](const TClientRow* a, std::int64_t s) { return a->seq < s; };
    if (!before) {
        row->seq = (lastSeq_ += SeqStep);
        base_.push_back(row);
        return;
    }
    auto it = std::lower_bound(base_.begin(), base_.end(), before->seq, bySeq);
    std::int64_t prev = it == base_.begin() ? before->seq - 2 * SeqStep : (*(it - 1))->seq;
    // Renumbering to 1024, 2048, … keeps the order and opens the gaps again; the position is then
    // found afresh.
    if (before->seq - prev < 2) {
        // No room left between the neighbours: number the default order afresh.
        for (std::size_t i = 0; i < base_.size(); ++i) base_[i]->seq = static_cast<std::int64_t>(i + 1) * SeqStep;
        lastSeq_ = static_cast<std::int64_t>(base_.size()) * SeqStep;
        it = std::lower_bound(base_.begin(), base_.end(), before->seq, bySeq);
        prev = it == base_.begin() ? before->seq - 2 * SeqStep : (*(it - 1))->seq;
    }
    row->seq = prev + (before->seq - prev) / 2;
    base_.insert(it, row);
}

// The row leaves the constraints, base_ and view_ before rows_.Drop, because each of those lookups
// reads the row's seq or values.
void TCustomClientDataSet::RemoveRow(TClientRow* row) {
    ForgetKeys(row);
    auto it = std::lower_bound(base_.begin(), base_.end(), row->seq,
                               [](const TClientRow* a, std::int64_t s) { return a->seq < s; });
    if (it != base_.end() && *it == row) base_.erase(it);
    const int p = index_.Find(view_, row);
    if (p >= 0) view_.erase(view_.begin() + p);
    rows_.Drop(row);
}

bool TCustomClientDataSet::ViewLimited() const {
    return (masterLink_ && masterLink_->Active() && !masterFields_.empty()) || HasFilter();
}

// Rows marked deleted are always hidden. Under an active master link, each master field is
// compared with the detail field at the same position. The detail fields are the index fields, or
// the MasterFields list when the index has fewer fields. A Null or empty master value hides every
// row.
bool TCustomClientDataSet::RowVisible(const TClientRow* row) {
    if (row->deleted) return false;
    if (masterLink_ && masterLink_->Active() && !masterFields_.empty()) {
        const std::vector<TField*>& masters = masterLink_->Fields();
        std::vector<TField*> details = IndexFields();
        if (details.size() < masters.size()) details = GetFieldList(masterFields_);
        for (std::size_t i = 0; i < masters.size() && i < details.size(); ++i) {
            const Variant mv = masters[i]->AsVariant();
            if (mv.IsNull() || mv.IsEmpty()) return false;
            const int slot = details[i]->Slot();
            if (slot < 0 || slot >= static_cast<int>(row->values.size())) return false;
            if (CompareFieldValues(row->values[static_cast<std::size_t>(slot)], mv) != 0) return false;
        }
    }
    if (!HasFilter()) return true;
    // A filter expression alone is tested on the stored values directly. OnFilterRecord or
    // calculated fields need a full-width buffer with its calculated fields computed first.
    if (!OnFilterRecord && !HasCalcFields()) return !FilterExpression() || FilterExpression()->Evaluate(row->values);
    TRecordBuffer tmp;
    tmp.values = row->values.ToVector();
    tmp.values.resize(static_cast<std::size_t>(BufferSlotCount()), Null());
    tmp.bookmark = BookmarkOf(row);
    CalculateFields(tmp);
    return FilterAccepts(tmp);
}

// IndexFieldNames wins over IndexName; with neither set, the key list is empty. A field sorts
// descending if the index is ixDescending or lists it in DescFields, and case-insensitive the same
// way. Calculated fields are rejected because rows store only data values.
void TCustomClientDataSet::BuildIndex() {
    std::vector<TIndexKeyField> keys;
    std::vector<TField*> fields;
    std::vector<std::string> desc, ci;
    bool allDesc = false, allCi = false;
    if (!indexFieldNames_.empty()) {
        fields = GetFieldList(indexFieldNames_);
    } else if (!indexName_.empty()) {
        const TIndexDef* def = indexDefs_.Find(indexName_);
        if (!def) DatabaseError(Format(LoadResString(dbconsts::SIndexNotFound), indexName_), this);
        fields = GetFieldList(def->Fields());
        desc = SplitFieldNames(def->DescFields());
        ci = SplitFieldNames(def->CaseInsFields());
        allDesc = def->Options().Contains(ixDescending);
        allCi = def->Options().Contains(ixCaseInsensitive);
    }
    auto listed = [](const std::vector<std::string>& names, const TField* f) {
        return std::any_of(names.begin(), names.end(),
                           [&](const std::string& n) { return SameText(n, f->FieldName()); });
    };
    for (TField* f : fields) {
        if (f->FieldKind() != fkData)
            DatabaseError(Format(LoadResString(dbconsts::SFieldIsCalculated), f->FieldName()), this);
        keys.push_back(TIndexKeyField{f->Slot(), allDesc || listed(desc, f), allCi || listed(ci, f)});
    }
    index_ = TRecordIndex(std::move(keys));
}

void TCustomClientDataSet::RebuildView() {
    view_.clear();
    view_.reserve(base_.size());
    // Without a master link or filter, SortLive builds the view from base_.
    if (!ViewLimited()) {
        index_.SortLive(base_, view_);
        return;
    }
    for (TClientRow* r : base_)
        if (RowVisible(r)) view_.push_back(r);
    // With an empty index, the view keeps the default order of base_.
    if (!index_.Empty()) index_.Sort(view_);
}

int TCustomClientDataSet::PositionOf(const TClientRow* row) const { return index_.Find(view_, row); }

// The buffer gets a slot for every field. Stored values fill the leading slots, and calculated
// fields are computed into the rest.
bool TCustomClientDataSet::ReadRecordAt(int position, TRecordBuffer& buffer) {
    if (!Active() || position < 0 || position >= static_cast<int>(view_.size())) return false;
    const TClientRow* row = view_[static_cast<std::size_t>(position)];
    buffer.values.assign(static_cast<std::size_t>(BufferSlotCount()), Null());
    std::copy(row->values.begin(), row->values.end(), buffer.values.begin());
    buffer.bookmark = BookmarkOf(row);
    buffer.flag = bfCurrent;
    if (HasCalcFields()) CalculateFields(buffer);
    return true;
}

// A row not in the view leaves the cursor between rows, at the place where the row would sort.
void TCustomClientDataSet::PlaceCursorOn(const TClientRow* row) {
    int at = 0;
    const int p = index_.Find(view_, row, &at);
    if (p >= 0) {
        cursor_ = p;
        onRecord_ = true;
    } else {
        cursor_ = at;
        onRecord_ = false;
    }
}

// --- the cursor -------------------------------------------------------------------------------

TGetResult TCustomClientDataSet::GetRecord(TRecordBuffer& buffer, TGetMode mode) {
    // The loop lets a next-move try again after FetchMore adds rows. buffer.values must already be
    // at least as long as the stored values, since they are copied without resizing.
    for (;;) {
        const int size = static_cast<int>(view_.size());
        if (mode == gmCurrent) {
            // Off a record, the result is BOF when the cursor is at or before the first row, and
            // EOF otherwise.
            if (!onRecord_ || cursor_ < 0 || cursor_ >= size) return cursor_ <= 0 ? grBOF : grEOF;
        } else if (mode == gmNext) {
            // From between rows, the next record is the one at cursor_ itself.
            const int np = onRecord_ ? cursor_ + 1 : cursor_;
            if (np >= size) {
                if (!allFetched_ && fetchOnDemand_ && Provider()) {
                    const std::size_t had = view_.size();
                    FetchMore();
                    // It retries while the view grew or the provider still has rows; otherwise it
                    // falls through to EOF.
                    if (view_.size() > had || !allFetched_) continue;
                }
                cursor_ = size;
                onRecord_ = false;
                return grEOF;
            }
            cursor_ = np;
            onRecord_ = true;
        } else {
            const int np = cursor_ - 1;
            if (np < 0) {
                cursor_ = 0;
                onRecord_ = false;
                return grBOF;
            }
            cursor_ = np;
            onRecord_ = true;
        }
        const TClientRow* row = view_[static_cast<std::size_t>(cursor_)];
        std::copy(row->values.begin(), row->values.end(), buffer.values.begin());
        buffer.bookmark = BookmarkOf(row);
        return grOK;
    }
}

void TCustomClientDataSet::InternalFirst() {
    cursor_ = 0;
    onRecord_ = false;
}

// With fetch on demand, all rows are fetched first, so the end reached is the real end.
void TCustomClientDataSet::InternalLast() {
    if (fetchOnDemand_) FetchAll();
    cursor_ = static_cast<int>(view_.size());
    onRecord_ = false;
}

void TCustomClientDataSet::InternalGotoBookmark(const TBookmark& b) {
    const TClientRow* row = RowOf(b);
    if (!row || row->deleted) DatabaseError(LoadResString(dbconsts::SRecordNotFound), this);
    PlaceCursorOn(row);
}

// Returns a 1-based position in the view. It is -1 when inactive, and 0 when there is no active
// buffer or its row is not in the view.
int TCustomClientDataSet::RecNo() const {
    if (!Active()) return -1;
    const TRecordBuffer* b = ActiveBuffer();
    if (!b) return 0;
    const TClientRow* row = RowOf(b->bookmark);
    if (!row) return 0;
    const int p = PositionOf(row);
    return p < 0 ? 0 : p + 1;
}

void TCustomClientDataSet::SetRecNo(int value) {
    CheckBrowseMode();
    if (view_.empty()) return;
    // The value is clamped to the view. In a 10-row view, 0 goes to 1 and 99 goes to 10.
    value = std::clamp(value, 1, static_cast<int>(view_.size()));
    if (value == RecNo()) return;
    if (BeforeScroll) BeforeScroll(this);
    cursor_ = value - 1;
    onRecord_ = true;
    Resync({rmCenter});
    if (AfterScroll) AfterScroll(this);
}

int TCustomClientDataSet::RecordCount() const { return Active() ? static_cast<int>(view_.size()) : 0; }

bool TCustomClientDataSet::BookmarkValid(const TBookmark& b) const {
    const TClientRow* row = RowOf(b);
    return row && !row->deleted && PositionOf(row) >= 0;
}

// Two known rows compare by the current index order; a bookmark of an unknown row is left to the
// base class.
int TCustomClientDataSet::CompareBookmarks(const TBookmark& a, const TBookmark& b) const {
    const TClientRow* ra = RowOf(a);
    const TClientRow* rb = RowOf(b);
    if (!ra || !rb) return TDataSet::CompareBookmarks(a, b);
    const int c = index_.Compare(*ra, *rb);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

// --- editing -----------------------------------------------------------------------------------

void TCustomClientDataSet::EnsureConstraints() {
    if (!keysDirty_) return;
    constraints_.clear();
    if (!keySlots_.empty()) {
        std::vector<TIndexKeyField> k;
        for (int slot : keySlots_) k.push_back(TIndexKeyField{slot, false, false});
        constraints_.emplace_back(std::move(k));
    }
    for (int i = 0; i < indexDefs_.Count(); ++i) {
        const TIndexDef& d = indexDefs_[i];
        if (!d.Options().Contains(ixUnique) && !d.Options().Contains(ixPrimary)) continue;
        std::vector<TIndexKeyField> k;
        const std::vector<std::string> ci = SplitFieldNames(d.CaseInsFields());
        for (TField* f : GetFieldList(d.Fields())) {
            const bool fci =
                d.Options().Contains(ixCaseInsensitive) ||
                std::any_of(ci.begin(), ci.end(), [&](const std::string& n) { return SameText(n, f->FieldName()); });
            k.push_back(TIndexKeyField{f->Slot(), false, fci});
        }
        constraints_.emplace_back(std::move(k));
    }
    for (TKeyConstraint& c : constraints_)
        for (TClientRow* r : base_) c.Add(r);
    keysDirty_ = false;
}

void TCustomClientDataSet::ForgetKeys(const TClientRow* row) {
    // While dirty, the next EnsureConstraints rebuilds from scratch, so incremental updates are
    // skipped.
    if (keysDirty_) return;
    for (TKeyConstraint& c : constraints_) c.Remove(row);
}

void TCustomClientDataSet::FileKeys(TClientRow* row) {
    if (keysDirty_) return;
    for (TKeyConstraint& c : constraints_) c.Add(row);
}

void TCustomClientDataSet::CheckKeyViolation(const std::vector<Variant>& values, const TClientRow* self) {
    EnsureConstraints();
    for (const TKeyConstraint& c : constraints_)
        // Begins with "key": the central error handler recognises it so.
        if (c.Conflicts(values, self)) throw EDatabaseError(LoadResString(dbconsts::SKeyViolation));
}

void TCustomClientDataSet::InternalPost() {
    TDataSet::InternalPost();
    TRecordBuffer& b = *ActiveBuffer();
    const std::size_t n = static_cast<std::size_t>(FieldDefs().Count());
    // Only the data slots are stored; the calculated slots follow them in the buffer.
    std::vector<Variant> values(b.values.begin(), b.values.begin() + static_cast<std::ptrdiff_t>(n));
    if (State() == dsEdit) {
        TClientRow* row = RowOf(b.bookmark);
        if (!row) DatabaseError(LoadResString(dbconsts::SRecordNotFound), this);
        // The row itself is excluded from the conflict check, so keeping its own key is not a
        // violation.
        CheckKeyViolation(values, row);
        // The row leaves the view while it still holds its old values, because index_.Find locates
        // it by the order those values give.
        const int p = index_.Find(view_, row);
        if (p >= 0) view_.erase(view_.begin() + p);
        // Only the first edit saves the original; later edits keep the values from before any
        // change.
        if (row->status == usUnmodified) {
            row->original = row->values.ToVector();
            row->status = usModified;
        }
        ForgetKeys(row);
        row->values = std::move(values);
        FileKeys(row);
        if (RowVisible(row)) {
            int at = 0;
            index_.Find(view_, row, &at);
            view_.insert(view_.begin() + at, row);
        }
        PlaceCursorOn(row);
    } else {
        CheckKeyViolation(values, nullptr);
        // A record being inserted carries the bookmark of the row it goes in front of in the
        // default order. Otherwise the new row is appended.
        const TClientRow* before = b.flag == bfInserted ? RowOf(b.bookmark) : nullptr;
        TClientRow* row = NewRow();
        row->values = std::move(values);
        row->status = usInserted;
        InsertIntoBase(row, before);
        FileKeys(row);
        if (RowVisible(row)) {
            int at = 0;
            index_.Find(view_, row, &at);
            view_.insert(view_.begin() + at, row);
        }
        PlaceCursorOn(row);
    }
}

// A row inserted since the last apply vanishes for good. Any other row stays in base_, marked
// deleted, with its original saved unless an earlier edit already saved it. The cursor is left
// between rows, where the row was or would sort.
void TCustomClientDataSet::InternalDelete() {
    TClientRow* row = RowOf(ActiveBuffer()->bookmark);
    if (!row) DatabaseError(LoadResString(dbconsts::SRecordNotFound), this);
    int at = 0;
    const int p = index_.Find(view_, row, &at);
    if (p >= 0) view_.erase(view_.begin() + p);
    if (row->status == usInserted) {
        RemoveRow(row);
    } else {
        if (row->status == usUnmodified) row->original = row->values.ToVector();
        row->status = usDeleted;
        row->deleted = true;
    }
    cursor_ = p >= 0 ? p : at;
    onRecord_ = false;
}

void TCustomClientDataSet::InternalRefresh() {
    // Refetching would drop pending changes, so a refresh with any change is refused. In-memory
    // data has nothing to refetch.
    if (ChangeCount() > 0) DatabaseError(LoadResString(SApplyBeforeRefresh), this);
    if (inMemory_) return;
    const int recNo = RecNo();
    constraints_.clear();
    keysDirty_ = true;
    rows_.clear();
    base_.clear();
    view_.clear();
    lastSeq_ = 0;
    FetchPacket(true);
    RebuildView();
    if (view_.empty()) {
        InternalFirst();
    } else {
        // The record number is restored, clamped to the new size. With no current record, RecNo is
        // 0, which clamps to 1: the first row.
        cursor_ = std::clamp(recNo, 1, static_cast<int>(view_.size())) - 1;
        onRecord_ = true;
    }
}

void TCustomClientDataSet::DoOnNewRecord() {
    // A detail record starts with its master's key.
    if (masterLink_ && masterLink_->Active() && !masterFields_.empty()) {
        const std::vector<TField*>& masters = masterLink_->Fields();
        std::vector<TField*> details = IndexFields();
        if (details.size() < masters.size()) details = GetFieldList(masterFields_);
        // Master and detail fields are paired by position, exactly as RowVisible matches them, so
        // the new record passes the master condition.
        for (std::size_t i = 0; i < masters.size() && i < details.size(); ++i)
            details[i]->SetAsVariant(masters[i]->AsVariant());
    }
    TDataSet::DoOnNewRecord();
}

void TCustomClientDataSet::FilterChanged() {
    if (!Active()) return;
    RebuildView();
    InternalFirst();
}

// --- indexes ---------------------------------------------------------------------------------

void TCustomClientDataSet::AddIndex(const std::string& name, const std::string& fields, TIndexOptions options,
                                    const std::string& descFields, const std::string& caseInsFields,
                                    int groupingLevel) {
    // An index must name at least one field.
    if (SplitFieldNames(fields).empty()) DatabaseError(Format(LoadResString(dbconsts::SNoIndexFields), name), this);
    if (Active()) {
        GetFieldList(fields);
        GetFieldList(descFields);
        GetFieldList(caseInsFields);
    }
    indexDefs_.Add(TIndexDef(name, fields, options, descFields, caseInsFields, groupingLevel));
    // Unique and primary indexes add key constraints, so these are rebuilt.
    keysDirty_ = true;
}

void TCustomClientDataSet::DeleteIndex(const std::string& name) {
    if (indexDefs_.IndexOf(name) < 0) DatabaseError(Format(LoadResString(dbconsts::SIndexNotFound), name), this);
    // Deleting the current index first switches to default order.
    if (SameText(indexName_, name)) SwitchIndex([this] { indexName_.clear(); });
    indexDefs_.Remove(name);
    keysDirty_ = true;
}

void TCustomClientDataSet::SetIndexName(const std::string& name) {
    if (!name.empty() && indexDefs_.IndexOf(name) < 0)
        DatabaseError(Format(LoadResString(dbconsts::SIndexNotFound), name), this);
    SwitchIndex([&] {
        indexName_ = name;
        indexFieldNames_.clear();
    });
}

void TCustomClientDataSet::SetIndexFieldNames(const std::string& names) {
    if (Active()) GetFieldList(names);
    SwitchIndex([&] {
        indexFieldNames_ = names;
        indexName_.clear();
    });
}

// When inactive, only the names change. When active, the current row is remembered across the
// switch. If the new index fails to build, the old names and index are restored before the error
// passes on.
void TCustomClientDataSet::SwitchIndex(const std::function<void()>& change) {
    if (!Active()) {
        change();
        return;
    }
    CheckBrowseMode();
    const std::string oldName = indexName_, oldFields = indexFieldNames_;
    TClientRow* current = RowOf(Bookmark());
    change();
    try {
        BuildIndex();
    } catch (...) {
        indexName_ = oldName;
        indexFieldNames_ = oldFields;
        BuildIndex();
        throw;
    }
    RebuildView();
    // The current record stays current in the new order.
    if (current)
        PlaceCursorOn(current);
    else
        InternalFirst();
    Resync({});
}

// With neither index names nor IndexName set, the key fields flagged pfInKey serve, in slot-list
// order. An IndexName that no longer exists gives no fields.
std::vector<TField*> TCustomClientDataSet::IndexFields() const {
    std::vector<TField*> out;
    if (!Active() && State() != dsOpening) return out;
    if (!indexFieldNames_.empty()) return GetFieldList(indexFieldNames_);
    if (!indexName_.empty()) {
        if (const TIndexDef* d = indexDefs_.Find(indexName_)) return GetFieldList(d->Fields());
        return out;
    }
    for (int s : keySlots_)
        for (TField* f : Fields())
            if (f->FieldKind() == fkData && f->Slot() == s) out.push_back(f);
    return out;
}

bool TCustomClientDataSet::FieldIsIndexed(const TField* field) const {
    const std::vector<TField*> list = IndexFields();
    return std::find(list.begin(), list.end(), field) != list.end();
}

// --- master and detail -------------------------------------------------------------------------

TDataSource* TCustomClientDataSet::MasterSource() const { return masterLink_ ? masterLink_->DataSource() : nullptr; }

// The chain of masters above the new source is walked up to 64 levels. The source is refused if
// this dataset appears anywhere in it.
void TCustomClientDataSet::SetMasterSource(TDataSource* source) {
    if (source == MasterSource()) return;
    // The new master may not be this dataset nor follow it, however far down.
    int depth = 0;
    for (TDataSet* d = source ? source->DataSet() : nullptr; d && depth < 64; ++depth) {
        if (d == this) DatabaseError(LoadResString(dbconsts::SCircularDataLink), this);
        TDataSource* up = d->MasterDataSource();
        d = up ? up->DataSet() : nullptr;
    }
    // The link is made on first use; its callbacks rebuild the view when the master moves or is
    // disabled.
    if (!masterLink_) {
        masterLink_ = std::make_unique<TMasterDataLink>();
        masterLink_->OnMasterChange = [this] { MasterChanged(); };
        masterLink_->OnMasterDisable = [this] { MasterDisabled(); };
    }
    if (TDataSource* old = masterLink_->DataSource()) old->RemoveFreeNotification(this);
    // The field names go to the link before the data source.
    masterLink_->SetFieldNames(masterFields_);
    masterLink_->SetDataSource(source);
    if (source) source->FreeNotification(this);
    MasterChanged();
}

void TCustomClientDataSet::SetMasterFields(const std::string& names) {
    masterFields_ = names;
    if (masterLink_) masterLink_->SetFieldNames(names);
    MasterChanged();
}

// It refuses while editing, then rebuilds the view and moves to the first row.
void TCustomClientDataSet::MasterChanged() {
    if (!Active()) return;
    CheckBrowseMode();
    RebuildView();
    First();
}

void TCustomClientDataSet::MasterDisabled() { MasterChanged(); }

// --- searching -----------------------------------------------------------------------------------

bool TCustomClientDataSet::Locate(const std::string& keyFields, const Variant& keyValues, TLocateOptions options) {
    CheckBrowseMode();
    const std::vector<TField*> fields = GetFieldList(keyFields);
    // Calculated or lookup key fields are not stored in rows, so the base class handles them.
    if (std::any_of(fields.begin(), fields.end(), [](TField* f) { return f->FieldKind() != fkData; }))
        return TDataSet::Locate(keyFields, keyValues, options);
    const std::vector<Variant> keys = PrepareLocateKeys(fields, keyValues);
    // All rows are fetched first, so the scan covers everything; the first match in view order
    // wins.
    if (fetchOnDemand_) FetchAll();
    std::vector<const Variant*> have(fields.size());
    for (std::size_t i = 0; i < view_.size(); ++i) {
        const TClientRow* row = view_[i];
        for (std::size_t k = 0; k < fields.size(); ++k)
            have[k] = &row->values[static_cast<std::size_t>(fields[k]->Slot())];
        if (!LocateKeyMatches(fields, have, keys, options)) continue;
        if (BeforeScroll) BeforeScroll(this);
        cursor_ = static_cast<int>(i);
        onRecord_ = true;
        Resync({rmExact, rmCenter});
        if (AfterScroll) AfterScroll(this);
        return true;
    }
    return false;
}

// Returns a single value for one result field, an array for several, and Null when nothing
// matches. The cursor does not move.
Variant TCustomClientDataSet::Lookup(const std::string& keyFields, const Variant& keyValues,
                                     const std::string& resultFields) {
    CheckActive();
    const std::vector<TField*> fields = GetFieldList(keyFields);
    const std::vector<TField*> results = GetFieldList(resultFields);
    auto dataOnly = [](const std::vector<TField*>& l) {
        return std::all_of(l.begin(), l.end(), [](TField* f) { return f->FieldKind() == fkData; });
    };
    if (!dataOnly(fields) || !dataOnly(results)) return TDataSet::Lookup(keyFields, keyValues, resultFields);
    const std::vector<Variant> keys = PrepareLocateKeys(fields, keyValues);
    if (fetchOnDemand_) FetchAll();
    std::vector<const Variant*> have(fields.size());
    for (const TClientRow* row : view_) {
        for (std::size_t k = 0; k < fields.size(); ++k)
            have[k] = &row->values[static_cast<std::size_t>(fields[k]->Slot())];
        if (!LocateKeyMatches(fields, have, keys, {})) continue;
        if (results.size() == 1) return row->values[static_cast<std::size_t>(results[0]->Slot())];
        std::vector<Variant> out;
        for (TField* f : results) out.push_back(row->values[static_cast<std::size_t>(f->Slot())]);
        return VarArrayOf(out);
    }
    return Null();
}

// --- change log -----------------------------------------------------------------------------------

Variant TCustomClientDataSet::GetFieldOldValue(const TField* field) const {
    const TRecordBuffer* b = ActiveBuffer();
    const TClientRow* row = b ? RowOf(b->bookmark) : nullptr;
    const int slot = field->Slot();
    // A modified or deleted row gives its saved original. An inserted row gives Null outside edit.
    // In edit, an unmodified row gives its stored value, which the buffer's edits have not yet
    // changed.
    if (row && State() != dsInsert && (row->status == usModified || row->status == usDeleted) && slot >= 0 &&
        slot < static_cast<int>(row->original.size()))
        return row->original[static_cast<std::size_t>(slot)];
    if (row && row->status == usInserted && State() != dsEdit) return Null();
    if (row && State() == dsEdit && slot >= 0 && slot < static_cast<int>(row->values.size()))
        return row->values[static_cast<std::size_t>(slot)];
    return TDataSet::GetFieldOldValue(field);
}

// Counts every logged change in base_; rows marked deleted count too.
int TCustomClientDataSet::ChangeCount() const {
    int n = 0;
    for (const TClientRow* r : base_)
        if (r->status != usUnmodified) ++n;
    return n;
}

TUpdateStatus TCustomClientDataSet::UpdateStatus() const {
    if (State() == dsInsert) return usInserted;
    const TRecordBuffer* b = ActiveBuffer();
    const TClientRow* row = b ? RowOf(b->bookmark) : nullptr;
    return row ? row->status : usUnmodified;
}

TDataPacket TCustomClientDataSet::Delta() const {
    TDataPacket d = Data();
    d.rows.clear();
    for (const TClientRow* r : base_)
        if (r->status != usUnmodified) d.rows.push_back(TPacketRow{r->values.ToVector(), r->original, r->status});
    return d;
}

void TCustomClientDataSet::CommitRow(TClientRow* row) {
    // A deleted row leaves the data for good; any other row becomes unmodified and drops its
    // original.
    if (row->deleted) {
        RemoveRow(row);
        return;
    }
    row->status = usUnmodified;
    row->original.clear();
}

void TCustomClientDataSet::RevertRow(TClientRow* row) {
    // Values may change without being re-filed, so the constraints are rebuilt next time.
    keysDirty_ = true;
    switch (row->status) {
    case usInserted: RemoveRow(row); return;
    case usModified:
    case usDeleted: row->values = row->original; break;
    default: break;
    }
    row->deleted = false;
    row->status = usUnmodified;
    row->original.clear();
}

int TCustomClientDataSet::ApplyUpdates(int maxErrors) {
    CheckBrowseMode();
    if (ChangeCount() == 0) return 0;
    TCustomProvider* p = RequireProvider();
    Variant ownerData;
    if (BeforeApplyUpdates) BeforeApplyUpdates(this, ownerData);
    const TDataPacket delta = Delta();
    // ids follows the order of the delta rows, so an error's row index and applied[i] name delta
    // positions. For example, base_ rows A (unmodified), B (modified) and C (inserted) give ids
    // [B, C]; an error on row 1 means C.
    std::vector<std::uint32_t> ids;
    for (const TClientRow* r : base_)
        if (r->status != usUnmodified) ids.push_back(r->id);
    const TApplyResult result = p->ApplyUpdates(delta, maxErrors, ownerData);
    if (AfterApplyUpdates) AfterApplyUpdates(this, ownerData);

    const TRecordBuffer* cb = ActiveBuffer();
    const std::uint32_t currentId = cb && cb->bookmark.size() == 4 && RowOf(cb->bookmark) ? RowOf(cb->bookmark)->id : 0;
    // Rows are looked up by id again, because committing a deleted row removes it from rows_.
    auto byId = [this](std::uint32_t id) { return rows_.Find(id); };
    std::vector<bool> failed(ids.size(), false);
    for (const TUpdateErrorInfo& e : result.errors)
        if (e.row >= 0 && e.row < static_cast<int>(ids.size())) failed[static_cast<std::size_t>(e.row)] = true;
    // What the source took is now part of the data; after a rollback nothing was taken.
    if (!result.rolledBack)
        for (std::size_t i = 0; i < ids.size(); ++i) {
            if (failed[i] || i >= result.applied.size() || !result.applied[i]) continue;
            TClientRow* row = byId(ids[i]);
            if (!row) continue;
            // Values the source sent back replace the row's values, padded with Null to the field
            // count.
            if (i < result.propagated.size() && !result.propagated[i].empty() && !row->deleted) {
                keysDirty_ = true;
                row->values = result.propagated[i];
                row->values.resize(static_cast<std::size_t>(FieldDefs().Count()), Null());
            }
            CommitRow(row);
        }
    RebuildView();
    bool aborted = false;
    // Each error goes to the handler, with the cursor on that row when the row is visible. Merge
    // and correct commit the row, while cancel and refresh revert it. Abort stops the remaining
    // errors, and so does a missing handler.
    for (const TUpdateErrorInfo& e : result.errors) {
        if (aborted || !OnReconcileError) break;
        TClientRow* row =
            (e.row >= 0 && e.row < static_cast<int>(ids.size())) ? byId(ids[static_cast<std::size_t>(e.row)]) : nullptr;
        if (!row) continue;
        if (!row->deleted && PositionOf(row) >= 0) {
            PlaceCursorOn(row);
            Resync({});
        }
        EReconcileError ex(e.message, e.errorCode);
        TReconcileAction action = raSkip;
        OnReconcileError(this, ex, e.kind, action);
        switch (action) {
        case raAbort: aborted = true; break;
        case raMerge:
        case raCorrect: CommitRow(row); break;
        case raCancel:
        case raRefresh: RevertRow(row); break;
        default: break;
        }
        RebuildView();
    }
    // The row that was current before the apply becomes current again, if it still exists and is
    // not deleted.
    TClientRow* current = byId(currentId);
    if (current && !current->deleted)
        PlaceCursorOn(current);
    else
        InternalFirst();
    Resync({});
    return result.errorCount;
}

void TCustomClientDataSet::CancelUpdates() {
    CheckBrowseMode();
    const TRecordBuffer* cb = ActiveBuffer();
    const TClientRow* cur = cb ? RowOf(cb->bookmark) : nullptr;
    const std::uint32_t currentId = cur ? cur->id : 0;
    // A copy is iterated, because reverting an inserted row removes it from base_.
    const std::vector<TClientRow*> all = base_;
    for (TClientRow* r : all)
        if (r->status != usUnmodified) RevertRow(r);
    RebuildView();
    TClientRow* current = rows_.Find(currentId);
    if (current)
        PlaceCursorOn(current);
    else
        InternalFirst();
    Resync({});
}

void TCustomClientDataSet::RevertRecord() {
    // Any pending edit is cancelled first, so the reverted values are what the cursor shows.
    if (State() == dsEdit || State() == dsInsert) Cancel();
    CheckActive();
    const TRecordBuffer* cb = ActiveBuffer();
    TClientRow* row = cb ? RowOf(cb->bookmark) : nullptr;
    if (!row || row->status == usUnmodified) return;
    const int p = PositionOf(row);
    const bool dropped = row->status == usInserted;
    RevertRow(row);
    RebuildView();
    if (!dropped) {
        PlaceCursorOn(row);
    } else {
        // An inserted row disappears when reverted, so the cursor goes between rows at its former
        // place.
        cursor_ = std::max(0, p);
        onRecord_ = false;
    }
    Resync({});
}

void TCustomClientDataSet::MergeChangeLog() {
    CheckBrowseMode();
    // A copy is iterated, because committing a deleted row removes it from base_.
    const std::vector<TClientRow*> all = base_;
    for (TClientRow* r : all)
        if (r->status != usUnmodified) CommitRow(r);
}

bool TCustomClientDataSet::PSUpdateRecord(TUpdateKind, TDataSet*) { return false; }

} // namespace tv
