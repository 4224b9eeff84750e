/*
 * Keeps sum, average and count aggregates over a dataset's fields, doing one full scan and then
 * adjusting each aggregate as records are edited, inserted, posted, cancelled or deleted. TDBSum
 * holds one aggregate's settings and its running state in ten-thousandths, in a 128-bit
 * accumulator that Settle turns into the int64 SumValue. TDBSumCollection holds the aggregates and
 * tells the producer when any of them changes. TDBSumListProducer puts its own handlers into the
 * dataset's event slots, and into the master's AfterScroll, and each handler calls the saved one
 * first. For datasets that are not sequenced it can also keep bookmarks in record order, so
 * records can be numbered.
 */
#include "grid/dbsumlist.h"

#include <algorithm>
#include <cmath>

#include "core/strutils.h"
#include "framework/data/controlsoff.h"
#include "framework/data/datasource.h"
#include "framework/data/field.h"

namespace tv {

// Gives the text names used to publish the GroupOperation property.
const TEnumInfo TGroupOperationInfo{"TGroupOperation", {"goSum", "goAvg", "goCount"}};

namespace {

using Exact = __int128;

// Amounts past 2^100 ten-thousandths are not run with: adding up a dataset's
// worth of them stays far inside the running type.
constexpr double kRunLimit = 1267650600228229401496703205376.0;

// The field's amount in ten-thousandths, rounded to the nearest; 0 for a null
// value, and false for one too large to run with.
bool Amount(TField* f, Exact& out) {
    // out is cleared first, so a false return still leaves 0 for callers to add. For example,
    // 12.345678 scales to 123456.78 and rounds to 123457.
    out = 0;
    if (f->IsNull()) return true;
    double scaled = std::round(f->AsFloat() * 10000.0);
    // Written as a negated less-than so that NaN, which fails every comparison, is also refused.
    if (!(std::fabs(scaled) < kRunLimit)) return false;
    out = static_cast<Exact>(scaled);
    return true;
}

// running / count rounded to the nearest, halves away from zero.
Exact Average(Exact running, std::int64_t count) {
    if (count == 0) return 0;
    // Division truncates toward zero, and the remainder then decides the rounding. 25/2 gives
    // q=12, r=1, and 2>=2 makes it 13. -25/2 gives q=-12, r=-1, so it becomes -13.
    Exact q = running / count, r = running % count;
    if (2 * (r < 0 ? -r : r) >= count) q += running < 0 ? -1 : 1;
    return q;
}

// A settled value must lie within ±INT64_MAX to fit in the int64 SumValue.
constexpr Exact kCurrencyMax = INT64_MAX;

} // namespace

// --- TDBSum -------------------------------------------------------------------------

void TDBSum::Publish(TPublisher& p) {
    p.String("FieldName", &TDBSum::FieldName, &TDBSum::SetFieldName);
    p.Enum("GroupOperation", &TDBSum::GroupOperation, &TDBSum::SetGroupOperation, TGroupOperationInfo).Default(goSum);
}

// Copies the settings and the whole running state, then reports the change once with
// Changed(false). Any other source goes to the base Assign.
void TDBSum::Assign(TPersistent* source) {
    auto* s = dynamic_cast<TDBSum*>(source);
    if (!s) return TCollectionItem::Assign(source);
    groupOperation_ = s->groupOperation_;
    fieldName_ = s->fieldName_;
    previous_ = s->previous_;
    SumValue = s->SumValue;
    count_ = s->count_;
    running_ = s->running_;
    lost_ = s->lost_;
    outOfRange_ = s->outOfRange_;
    FooterSum = s->FooterSum;
    Changed(false);
}

// Equal values return early, so setting the current value sends no change notification. The same
// holds in SetGroupOperation.
void TDBSum::SetFieldName(const std::string& v) {
    if (v == fieldName_) return;
    fieldName_ = v;
    Changed(false);
}

void TDBSum::SetGroupOperation(TGroupOperation v) {
    if (v == groupOperation_) return;
    groupOperation_ = v;
    Changed(false);
}

void TDBSum::Add(Exact amount) {
    // __builtin_add_overflow returns true when the result wraps. Once lost_ is set, running_ is no
    // longer updated, and Settle reports the aggregate as out of range.
    if (!lost_ && __builtin_add_overflow(running_, amount, &running_)) lost_ = true;
}

void TDBSum::Settle() {
    // Only goAvg divides by count_. For example, 10.0, 20.0 and 0.5 give running_ 305000 and
    // count_ 3, which settles to 101667. An out-of-range result is stored as SumValue 0 with
    // outOfRange_ set.
    Exact v = groupOperation_ == goAvg ? Average(running_, count_) : running_;
    outOfRange_ = lost_ || v > kCurrencyMax || v < -kCurrencyMax;
    SumValue = outOfRange_ ? 0 : static_cast<std::int64_t>(v);
}

void TDBSum::Adjust(Exact removed, Exact added) {
    // A sum that an external recount set goes on from there.
    if (groupOperation_ == goSum && !outOfRange_) running_ = SumValue;
    // Example: if a recount set SumValue to 500000, removing 100000 and adding 150000 settles to
    // 550000.
    Add(-removed);
    Add(added);
    Settle();
}

// --- TDBSumCollection -------------------------------------------------------------------

TPersistent* TDBSumCollection::GetOwner() const { return owner_; }

// Field names are compared case-insensitively with AnsiSameText. The first match in collection
// order wins, and nullptr means there is no match.
TDBSum* TDBSumCollection::FindByOperationAndField(TGroupOperation op, const std::string& fieldName) const {
    for (int i = 0; i < Count(); ++i) {
        TDBSum* s = Items(i);
        if (s->GroupOperation() == op && AnsiSameText(s->FieldName(), fieldName)) return s;
    }
    return nullptr;
}

void TDBSumCollection::Update(TCollectionItem*) {
    // Any change to an item leads to the producer's SumsChanged. Without an owner it does nothing.
    if (owner_) owner_->SumsChanged();
}

// --- TDBSumListProducer -------------------------------------------------------------------

TDBSumListProducer::TDBSumListProducer(TComponent* owner)
    : owner_(owner), sums_(std::make_unique<TDBSumCollection>(this)) {}

TDBSumListProducer::~TDBSumListProducer() {
    // Destruction lets go of the dataset first, so its own handlers come back.
    if (hooked_) {
        active_ = false;
        RestoreDataSetEvents();
    }
}

void TDBSumListProducer::Publish(TPublisher& p) {
    using C = TDBSumListProducer;
    p.Boolean("Active", &C::Active, &C::SetActive).Default(false);
    p.Boolean("ExternalRecalc", &C::ExternalRecalc, &C::SetExternalRecalc).Default(false);
    p.Object("SumCollection", &C::SumCollection, &C::SetSumCollection);
    p.Boolean("VirtualRecords", &C::VirtualRecords, &C::SetVirtualRecords).Default(false);
}

// SetActive runs before RebindDataSet. With no dataset yet, hooking does nothing, and the rebind
// then sees the active flag and switches on with the new dataset.
void TDBSumListProducer::Assign(TPersistent* source) {
    auto* s = dynamic_cast<TDBSumListProducer*>(source);
    if (!s) return TPersistent::Assign(source);
    SetActive(s->Active());
    RebindDataSet(s->DataSet());
    SetExternalRecalc(s->ExternalRecalc());
    sums_->Assign(s->sums_.get());
    SumListChanged = s->SumListChanged;
    SetVirtualRecords(s->VirtualRecords());
    OnAfterRecalcAll = s->OnAfterRecalcAll;
    OnRecalcAll = s->OnRecalcAll;
}

// Without an owner nothing is deferred. Otherwise work waits while loading, and at design time
// unless designTimeWork_ is set.
bool TDBSumListProducer::Deferred() const {
    if (!owner_) return false;
    TComponentState st = owner_->ComponentState();
    return st.Contains(csLoading) || (st.Contains(csDesigning) && !designTimeWork_);
}

void TDBSumListProducer::SwitchActive(bool on) {
    // The flag is stored even when work is deferred, so OwnerLoaded can act on it later.
    active_ = on;
    if (Deferred()) return;
    if (on) {
        // Hooking must come first, because Recalculate returns early while hooked_ is false.
        HookDataSetEvents();
        Recalculate();
    } else {
        RestoreDataSetEvents();
        ResetSums();
    }
}

void TDBSumListProducer::SetActive(bool v) {
    if (v == active_) return;
    SwitchActive(v);
}

void TDBSumListProducer::RebindDataSet(TDataSet* ds) {
    // Rebinding the same dataset only matters when that dataset is being destroyed. Its handlers
    // are then dropped without restoring and the sums go to zero.
    if (ds == dataSet_) {
        if (ds && ds->ComponentState().Contains(csDestroying)) {
            RestoreDataSetEvents();
            dataSet_ = nullptr;
            ResetSums();
        }
        return;
    }
    if (Deferred()) {
        dataSet_ = ds;
        return;
    }
    // Switching off and back on moves the handlers from the old dataset to the new one and
    // rescans.
    bool wasActive = active_;
    SwitchActive(false);
    dataSet_ = ds;
    if (wasActive) SwitchActive(true);
}

void TDBSumListProducer::OwnerLoaded() {
    // Applies the activation that was deferred while the owner was loading.
    if (dataSet_ && active_) SwitchActive(true);
}

void TDBSumListProducer::SetExternalRecalc(bool v) {
    if (v == externalRecalc_) return;
    externalRecalc_ = v;
    Recalculate();
}

void TDBSumListProducer::SetVirtualRecords(bool v) {
    if (v == virtualRecords_) return;
    virtualRecords_ = v;
    // Turning the option off needs no scan, because UsesVirtualRecords then reports false and the
    // bookmark list is not consulted.
    if (v) Recalculate();
}

void TDBSumListProducer::SumsChanged() {
    // Changes made while loading or destroying do not trigger a scan.
    if (owner_ && owner_->ComponentState().Contains(csLoading)) return;
    if (owner_ && owner_->ComponentState().Contains(csDestroying)) return;
    Recalculate();
}

bool TDBSumListProducer::UsesVirtualRecords() const { return dataSet_ && !dataSet_->IsSequenced() && virtualRecords_; }

// --- hooking ---------------------------------------------------------------------------------

void TDBSumListProducer::HookDataSetEvents() {
    // The hooked_ guard keeps the producer's own lambdas from being saved as the previous
    // handlers, which would make them call themselves.
    if (!dataSet_ || hooked_) return;
    // The master dataset is read once, at hook time.
    TDataSource* ms = dataSet_->MasterDataSource();
    master_ = ms ? ms->DataSet() : nullptr;
    TDataSet* ds = dataSet_;
    savedAfterEdit_ = ds->AfterEdit;
    savedAfterInsert_ = ds->AfterInsert;
    savedAfterOpen_ = ds->AfterOpen;
    savedAfterPost_ = ds->AfterPost;
    savedAfterScroll_ = ds->AfterScroll;
    savedBeforeDelete_ = ds->BeforeDelete;
    savedAfterClose_ = ds->AfterClose;
    savedAfterCancel_ = ds->AfterCancel;
    // The lambdas capture this, so the handlers must be restored before the producer goes away, as
    // the destructor does.
    ds->AfterEdit = [this](TDataSet* d) { HandleAfterEdit(d); };
    ds->AfterInsert = [this](TDataSet* d) { HandleAfterInsert(d); };
    ds->AfterOpen = [this](TDataSet* d) { HandleAfterOpen(d); };
    ds->AfterPost = [this](TDataSet* d) { HandleAfterPost(d); };
    ds->AfterScroll = [this](TDataSet* d) { HandleAfterScroll(d); };
    ds->BeforeDelete = [this](TDataSet* d) { HandleBeforeDelete(d); };
    ds->AfterClose = [this](TDataSet* d) { HandleAfterClose(d); };
    ds->AfterCancel = [this](TDataSet* d) { HandleAfterCancel(d); };
    if (master_) {
        savedMasterAfterScroll_ = master_->AfterScroll;
        master_->AfterScroll = [this](TDataSet* d) { HandleMasterAfterScroll(d); };
    }
    hooked_ = true;
}

void TDBSumListProducer::RestoreDataSetEvents() {
    if (!hooked_) return;
    // A dataset already being torn down keeps nothing worth restoring.
    if (dataSet_ && !dataSet_->ComponentState().Contains(csDestroying)) {
        TDataSet* ds = dataSet_;
        ds->AfterEdit = std::move(savedAfterEdit_);
        ds->AfterInsert = std::move(savedAfterInsert_);
        ds->AfterOpen = std::move(savedAfterOpen_);
        ds->AfterPost = std::move(savedAfterPost_);
        ds->AfterScroll = std::move(savedAfterScroll_);
        ds->BeforeDelete = std::move(savedBeforeDelete_);
        ds->AfterClose = std::move(savedAfterClose_);
        ds->AfterCancel = std::move(savedAfterCancel_);
    }
    if (master_ && !master_->ComponentState().Contains(csDestroying))
        master_->AfterScroll = std::move(savedMasterAfterScroll_);
    // Setting the saved handlers to nullptr leaves them in a defined empty state, whether or not
    // they were moved out above.
    savedAfterEdit_ = savedAfterInsert_ = savedAfterOpen_ = savedAfterPost_ = nullptr;
    savedAfterScroll_ = savedBeforeDelete_ = savedAfterClose_ = savedAfterCancel_ = nullptr;
    savedMasterAfterScroll_ = nullptr;
    master_ = nullptr;
    hooked_ = false;
    // Record numbers are no longer kept once unhooked.
    virtualRecs_.clear();
}

// --- full recalculation ---------------------------------------------------------------------

void TDBSumListProducer::ResetSums() {
    // Clears every aggregate, including the pre-edit snapshots, and notifies listeners.
    for (int i = 0; i < sums_->Count(); ++i) {
        TDBSum* s = sums_->Items(i);
        s->SumValue = s->count_ = 0;
        s->previous_ = s->running_ = 0;
        s->lost_ = s->outOfRange_ = false;
        s->previousValue_ = Variant();
    }
    FireChanged();
}

void TDBSumListProducer::SnapshotFilter() {
    // Kept so that AfterScroll can tell when the filter has changed.
    snapFiltered_ = dataSet_->Filtered();
    snapFilter_ = dataSet_->Filter();
}

void TDBSumListProducer::Recalculate() {
    if (!designTimeWork_ && owner_ && owner_->ComponentState().Contains(csDesigning)) return;
    if (owner_ && owner_->ComponentState().Contains(csLoading)) return;
    // Besides the design and loading guards, a scan needs an active producer with an open, hooked
    // dataset.
    if (!active_ || !dataSet_ || !dataSet_->Active() || !hooked_) return;
    ResetSums();
    // The bookmark list is rebuilt, so the cached search position no longer applies.
    cachedPos_ = -1;
    // OnRecalcAll runs on the zeroed sums. With externalRecalc_ set, it is the only source of
    // values, and the scan and OnAfterRecalcAll are skipped.
    if (OnRecalcAll) OnRecalcAll(this);
    if (!externalRecalc_) {
        bool scan = UsesVirtualRecords();
        // A scan is needed only for record numbering or for at least one aggregate that is in use.
        for (int i = 0; i < sums_->Count() && !scan; ++i) scan = Used(sums_->Items(i));
        if (scan) {
            TDataSet* ds = dataSet_;
            try {
                TControlsOff off(ds);
                virtualRecs_.clear();
                // While changing_ is set, the scroll handlers ignore the scroll events that First
                // and Next raise.
                changing_ = true;
                std::vector<std::pair<TDBSum*, TField*>> used;
                for (int i = 0; i < sums_->Count(); ++i) {
                    TDBSum* s = sums_->Items(i);
                    if (!Used(s)) continue;
                    // Each field is looked up once, before the loop. An aggregate with no field
                    // name gets nullptr.
                    used.emplace_back(s, s->fieldName_.empty() ? nullptr : ds->FieldByName(s->fieldName_));
                }
                ds->First();
                while (!ds->Eof()) {
                    for (auto& [s, f] : used) {
                        switch (s->groupOperation_) {
                        case goSum:
                        case goAvg:
                            // Null values are skipped, so an average counts only non-null records.
                            // For example, 10, null and 20 give count_ 2 and running_ 300000,
                            // which settles to 150000.
                            if (f && !f->IsNull()) {
                                Exact amount;
                                // A value too large to use marks the aggregate lost, and the
                                // amount added is 0.
                                if (!Amount(f, amount)) s->lost_ = true;
                                if (s->groupOperation_ == goAvg) ++s->count_;
                                s->Add(amount);
                            }
                            break;
                        case goCount:
                            // Without a field every record counts; with a field only non-null ones
                            // do. Each record adds 10000, one unit on the ten-thousandths scale,
                            // so three records give 30000.
                            if (!f || !f->IsNull()) s->SumValue += 10000;
                            break;
                        }
                    }
                    // Bookmarks are added in scan order, so index+1 is the record's number.
                    if (UsesVirtualRecords()) virtualRecs_.push_back(ds->Bookmark());
                    ds->Next();
                }
                ds->First();
                for (auto& [s, f] : used)
                    if (s->groupOperation_ != goCount) s->Settle();
                off.Release();
            } catch (...) {
                // On any error, the partial sums are published and changing_ is cleared before the
                // exception is rethrown.
                SnapshotFilter();
                changing_ = false;
                FireChanged();
                throw;
            }
        }
        if (OnAfterRecalcAll) OnAfterRecalcAll(this);
    }
    SnapshotFilter();
    changing_ = false;
    FireChanged();
}

// --- incremental updates ---------------------------------------------------------------------

void TDBSumListProducer::HandleAfterEdit(TDataSet* ds) {
    // Every handler calls the saved handler first and then returns if the producer is inactive.
    if (savedAfterEdit_) savedAfterEdit_(ds);
    if (!active_) return;
    for (int i = 0; i < sums_->Count(); ++i) {
        TDBSum* s = sums_->Items(i);
        if (!Used(s)) continue;
        TField* f = s->fieldName_.empty() ? nullptr : ds->FieldByName(s->fieldName_);
        if (s->groupOperation_ == goCount) {
            // Records what the record contributed before the edit: 0 or 10000 for a count, and the
            // amount and raw value otherwise. AfterPost and BeforeDelete take this contribution
            // back out.
            s->previous_ = f && f->IsNull() ? 0 : 10000;
        } else if (f) {
            if (!Amount(f, s->previous_)) s->lost_ = true;
            s->previousValue_ = f->Value();
        }
    }
}

void TDBSumListProducer::HandleAfterInsert(TDataSet* ds) {
    if (savedAfterInsert_) savedAfterInsert_(ds);
    if (!active_) return;
    for (int i = 0; i < sums_->Count(); ++i) {
        TDBSum* s = sums_->Items(i);
        if (!Used(s)) continue;
        if (s->groupOperation_ == goCount) {
            // Not counted yet: the record joins the count when it is posted.
            s->previous_ = 0;
        } else {
            // A zero amount and a Null value make the following post add the whole value and count
            // it for an average.
            s->previous_ = 0;
            s->previousValue_ = Null();
        }
    }
    if (UsesVirtualRecords()) {
        TBookmark b = ds->Bookmark();
        // An empty bookmark means the record's place is not known yet, so it is placed after
        // posting.
        if (b.empty()) {
            pendingInsert_ = true;
        } else {
            virtualRecs_.push_back(b);
            // Remembered so that a cancel can remove the bookmark again.
            insertedBookmark_ = b;
        }
    }
}

void TDBSumListProducer::HandleAfterPost(TDataSet* ds) {
    if (savedAfterPost_) savedAfterPost_(ds);
    if (!active_) return;
    for (int i = 0; i < sums_->Count(); ++i) {
        TDBSum* s = sums_->Items(i);
        if (!Used(s)) continue;
        TField* f = s->fieldName_.empty() ? nullptr : ds->FieldByName(s->fieldName_);
        Exact amount = 0;
        switch (s->groupOperation_) {
        case goSum:
        case goAvg:
            if (f) {
                if (!Amount(f, amount)) s->lost_ = true;
                // Only changes in nullness move the average's count. Going from null to 5 adds
                // one, and going from 5 to null removes one.
                if (s->groupOperation_ == goAvg) {
                    bool isNull = f->IsNull();
                    bool wasNull = s->previousValue_.IsNull() || s->previousValue_.IsEmpty();
                    if (!isNull && wasNull) ++s->count_;
                    if (isNull && !wasNull) --s->count_;
                }
                // Swaps the old contribution for the new one: 100000 before and 150000 after raise
                // running_ by 50000.
                s->Adjust(s->previous_, amount);
            }
            break;
        case goCount:
            amount = f && f->IsNull() ? 0 : 10000;
            // The difference between the 0/10000 states: a field that goes from null to set adds
            // 10000.
            s->SumValue += static_cast<std::int64_t>(amount - s->previous_);
            break;
        }
        // A second post without a new edit must not count the same change twice.
        s->previous_ = amount;
        if (f) s->previousValue_ = f->Value();
    }
    if (UsesVirtualRecords() && pendingInsert_) {
        TBookmark b = ds->Bookmark();
        int n = static_cast<int>(virtualRecs_.size());
        // Walks forward from the last found position past smaller bookmarks, then back past larger
        // ones. This keeps virtualRecs_ in bookmark order.
        int i = cachedPos_ < 0 || cachedPos_ >= n ? 0 : cachedPos_;
        while (i < n && ds->CompareBookmarks(virtualRecs_[i], b) < 0) ++i;
        while (i > 0 && ds->CompareBookmarks(virtualRecs_[i - 1], b) > 0) --i;
        virtualRecs_.insert(virtualRecs_.begin() + i, b);
        pendingInsert_ = false;
    }
    // Cleared so that a later cancel cannot remove a record that has been posted.
    insertedBookmark_.clear();
    FireChanged();
}

void TDBSumListProducer::HandleBeforeDelete(TDataSet* ds) {
    if (savedBeforeDelete_) savedBeforeDelete_(ds);
    if (!active_) return;
    // A record being edited is summed with its stored value, not the typed one.
    bool editing = ds->State() == dsEdit;
    for (int i = 0; i < sums_->Count(); ++i) {
        TDBSum* s = sums_->Items(i);
        if (!Used(s)) continue;
        TField* f = s->fieldName_.empty() ? nullptr : ds->FieldByName(s->fieldName_);
        // Outside of editing, the amount is read from the field. A count aggregate never reads an
        // amount and only checks nullness.
        Exact amount = editing ? s->previous_ : 0;
        if (!editing && f && s->groupOperation_ != goCount && !Amount(f, amount)) s->lost_ = true;
        bool isNull = editing
                          ? (s->groupOperation_ == goCount ? s->previous_ == 0
                                                           : s->previousValue_.IsNull() || s->previousValue_.IsEmpty())
                          : (f && f->IsNull());
        switch (s->groupOperation_) {
        case goSum:
        case goAvg:
            if (s->groupOperation_ == goAvg && !isNull) --s->count_;
            s->Adjust(amount, 0);
            break;
        case goCount:
            if (!isNull) s->SumValue -= 10000;
            break;
        }
    }
    if (UsesVirtualRecords()) {
        // Only the record's own bookmark is removed, found by the cached search.
        int k = IndexOfRecordBookmark(ds->Bookmark());
        if (k >= 0) virtualRecs_.erase(virtualRecs_.begin() + k);
    }
    FireChanged();
}

void TDBSumListProducer::HandleAfterOpen(TDataSet* ds) {
    if (savedAfterOpen_) savedAfterOpen_(ds);
    // A newly opened dataset needs a full scan.
    if (active_) Recalculate();
}

void TDBSumListProducer::HandleAfterClose(TDataSet* ds) {
    if (savedAfterClose_) savedAfterClose_(ds);
    if (active_) {
        ResetSums();
        FireChanged();
        changing_ = false;
    }
    // Bookmarks are dropped even while inactive, since they do not survive a close.
    virtualRecs_.clear();
}

void TDBSumListProducer::HandleAfterCancel(TDataSet* ds) {
    if (savedAfterCancel_) savedAfterCancel_(ds);
    // Clears the pending flag, so a placement still waiting from an insert is not carried into a
    // later post.
    pendingInsert_ = false;
    // A cancelled insert leaves no record behind to number.
    if (!insertedBookmark_.empty()) {
        auto it = std::find(virtualRecs_.begin(), virtualRecs_.end(), insertedBookmark_);
        if (it != virtualRecs_.end()) virtualRecs_.erase(it);
        insertedBookmark_.clear();
    }
}

void TDBSumListProducer::HandleAfterScroll(TDataSet* ds) {
    if (savedAfterScroll_) savedAfterScroll_(ds);
    if (!active_ || changing_) return;
    // Changing the filter alters the set of records without any other event, so it is caught here.
    // The filter text is compared only while filtering is on.
    if (ds->Filtered() != snapFiltered_ || (ds->Filtered() && ds->Filter() != snapFilter_)) Recalculate();
}

void TDBSumListProducer::HandleMasterAfterScroll(TDataSet* ds) {
    if (savedMasterAfterScroll_) savedMasterAfterScroll_(ds);
    // A master scroll changes the set of detail records, so everything is rescanned.
    if (active_ && !changing_) Recalculate();
}

// --- record numbering --------------------------------------------------------------------------

bool TDBSumListProducer::IsNumbered() {
    if (!dataSet_) return false;
    // Sequenced datasets number their own records.
    if (dataSet_->IsSequenced()) return true;
    if (!virtualRecords_ || !active_) return false;
    // An empty dataset, where Bof and Eof are both true, counts as numbered even with no
    // bookmarks.
    return !virtualRecs_.empty() || (dataSet_->Bof() && dataSet_->Eof());
}

// Expects virtualRecs_ in CompareBookmarks order. The search starts at cachedPos_ and steps toward
// the target, saving the position where it finds a match.
int TDBSumListProducer::IndexOfRecordBookmark(const TBookmark& bookmark) {
    int n = static_cast<int>(virtualRecs_.size());
    if (n == 0 || !dataSet_) return -1;
    int i = cachedPos_ < 0 || cachedPos_ >= n ? 0 : cachedPos_;
    int c = dataSet_->CompareBookmarks(virtualRecs_[i], bookmark);
    int step = c > 0 ? -1 : 1;
    while (i >= 0 && i < n) {
        c = dataSet_->CompareBookmarks(virtualRecs_[i], bookmark);
        if (c == 0) return cachedPos_ = i;
        // Stops at the first entry past the target in the direction of travel, meaning the
        // bookmark is not in the list.
        if ((c > 0) != (step < 0)) return -1;
        i += step;
    }
    return -1;
}

int TDBSumListProducer::CurrentRecordNumber() {
    if (!dataSet_ || !dataSet_->Active()) return 0;
    // A bookmark that is not found gives -1, so the result is 0.
    if (UsesVirtualRecords() && active_) return IndexOfRecordBookmark(dataSet_->Bookmark()) + 1;
    return dataSet_->RecNo();
}

void TDBSumListProducer::GoToRecordNumber(int n) {
    if (!dataSet_) return;
    if (UsesVirtualRecords() && active_) {
        // Numbers outside 1..size are ignored.
        if (n >= 1 && n <= static_cast<int>(virtualRecs_.size())) dataSet_->GotoBookmark(virtualRecs_[n - 1]);
    } else {
        dataSet_->SetRecNo(n);
    }
}

int TDBSumListProducer::NumberedRecordCount() {
    if (!dataSet_) return 0;
    if (UsesVirtualRecords() && active_) return static_cast<int>(virtualRecs_.size());
    return dataSet_->RecordCount();
}

} // namespace tv
