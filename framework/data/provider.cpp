/*
 * Serves a dataset's rows to client datasets as packets and writes their changes back to it.
 * GetRecords applies a new command and parameters on reset, opens the source when needed,
 * describes its data fields and copies or moves up to `count` rows into a packet, closing a source
 * it opened itself once read through. A description of the source's default fields is kept so that
 * a later full read of the same shape can skip making fields. ApplyUpdates wraps the delta in a
 * client dataset and, inside one source transaction, lets handlers, the source or the resolver
 * apply each change, counting errors against maxErrors. Free notification lets the provider forget
 * a source that is freed.
 */
#include "framework/data/provider.h"

#include "core/resourcestrings.h"
#include "core/sysformat.h"
#include "framework/data/clientdataset.h"
#include "framework/data/dataset.h"
#include "framework/data/dbconsts.h"
#include "framework/data/dberror.h"
#include "framework/data/field.h"
#include "framework/data/params.h"
#include "framework/data/resolver.h"

namespace tv {

namespace {
// Raised from ApplyUpdates for a kind of change that the provider's options forbid.
TV_RESOURCESTRING(SNoInserts, "Inserts not allowed")
TV_RESOURCESTRING(SNoEdits, "Modifications not allowed")
TV_RESOURCESTRING(SNoDeletes, "Deletes not allowed")
} // namespace

TDataSetProvider::TDataSetProvider(TComponent* owner) : TCustomProvider(owner) {}

// Unregisters, so that the source no longer notifies this provider after it is gone.
TDataSetProvider::~TDataSetProvider() {
    if (dataSet_) dataSet_->RemoveFreeNotification(this);
}

void TDataSetProvider::SetDataSet(TDataSet* ds) {
    // Setting the same source again keeps its registration and the openedSource_ flag as they are.
    if (ds == dataSet_) return;
    if (dataSet_) dataSet_->RemoveFreeNotification(this);
    dataSet_ = ds;
    // The flag belonged to the previous source; the new one was not opened by this provider.
    openedSource_ = false;
    if (ds) ds->FreeNotification(this);
}

void TDataSetProvider::Notification(TComponent* component, TOperation operation) {
    TCustomProvider::Notification(component, operation);
    // A freed source is dropped, so that the next GetRecords, ApplyUpdates or Execute raises
    // SNoDataSet instead of using it.
    if (operation == opRemove && component == dataSet_) {
        dataSet_ = nullptr;
        openedSource_ = false;
    }
}

// Every public entry point calls this first; DescribeFields, ApplyCommand and ReadKnownShape read
// dataSet_ directly and run only after GetRecords has done so.
TDataSet* TDataSetProvider::RequireDataSet() const {
    if (!dataSet_) DatabaseError(LoadResString(dbconsts::SNoDataSet), this);
    return dataSet_;
}

void TDataSetProvider::DescribeFields(TDataPacket& packet, std::vector<TField*>& fields,
                                      std::vector<std::string>& keys) const {
    TDataSet* ds = dataSet_;
    bool anyKey = false;
    for (TField* f : ds->Fields()) {
        // Fields of other kinds are left out of both lists, so `fields[i]` always matches
        // `packet.fields[i]`.
        if (f->FieldKind() != fkData) continue;
        fields.push_back(f);
        TPacketField pf;
        pf.name = f->FieldName();
        pf.type = f->DataType();
        pf.size = f->Size();
        pf.precision = f->Precision();
        pf.required = f->Required();
        pf.readOnly = f->ReadOnly();
        pf.providerFlags = f->ProviderFlags();
        pf.origin = f->Origin();
        // The display label travels only with poIncFieldProps, and only when it differs from the
        // field name.
        if (options_.Contains(poIncFieldProps) && f->DisplayLabel() != f->FieldName())
            pf.displayLabel = f->DisplayLabel();
        anyKey = anyKey || pf.providerFlags.Contains(pfInKey);
        packet.fields.push_back(std::move(pf));
    }
    // Without key flags on the fields, the source's own key marks them.
    if (anyKey) return;
    // `keys` is filled only on this path; with any flagged field it stays empty. Example: fields
    // ID and NAME, none flagged, PSGetKeyFields gives {"ID"}: ID's description gains pfInKey; a
    // key name with no matching field (FieldIndex -1) is skipped.
    keys = ds->PSGetKeyFields();
    for (const std::string& k : keys) {
        const int i = packet.FieldIndex(k);
        if (i >= 0) packet.fields.Edit(static_cast<std::size_t>(i)).providerFlags.Include(pfInKey);
    }
}

// Each of the two changes closes the source first, so that the Open in GetRecords runs the new
// command; no text and no parameters leave an open source untouched. Command text without
// poAllowCommandText raises before anything is closed.
void TDataSetProvider::ApplyCommand(const std::string& commandText, const TParams& params) {
    TDataSet* ds = dataSet_;
    if (!commandText.empty()) {
        if (!options_.Contains(poAllowCommandText)) DatabaseError(LoadResString(dbconsts::SNoCommandText), this);
        ds->Close();
        ds->PSSetCommandText(commandText);
    }
    if (params.Count() > 0) {
        ds->Close();
        ds->PSSetParams(params);
    }
}

// The cached shape holds only if it exists, the options are the same, the definitions are as many
// (and at least one) and each is equal, and the source's key names are the same.
bool TDataSetProvider::ReadKnownShape(TDataPacket& packet) {
    TDataSet* ds = dataSet_;
    TDefaultDescription* d = described_.get();
    if (!d || d->options != options_) return false;
    const TFieldDefs& defs = ds->FieldDefs();
    if (defs.Count() == 0 || defs.Count() != static_cast<int>(d->defs.size())) return false;
    // Definitions untouched since they were last found alike need no comparison.
    if (defs.Version() != d->defsVersion) {
        for (int i = 0; i < defs.Count(); ++i)
            if (!(defs[i] == d->defs[static_cast<std::size_t>(i)])) return false;
        // Recorded only after every definition matched, so that the next call with the same
        // version skips the loop.
        d->defsVersion = defs.Version();
    }
    if (ds->PSGetKeyFields() != d->keys) return false;
    packet.fields = d->fields;
    packet.plain.SetWidth(static_cast<std::size_t>(defs.Count()));
    ds->ReadWithoutFields(packet.plain);
    // The whole result comes back as one packet.
    packet.eof = true;
    return true;
}

TDataPacket TDataSetProvider::GetRecords(int count, bool reset, const std::string& commandText, const TParams& params,
                                         Variant& ownerData) {
    if (BeforeGetRecords) BeforeGetRecords(this, ownerData);
    TDataSet* ds = RequireDataSet();
    TDataPacket packet;
    // A source nobody else watches, read through from its start, needs no
    // fields once its default fields were described for the same definitions.
    bool unseen = false;
    if (reset) {
        ApplyCommand(commandText, params);
        // Only a full read (negative count) from a source that can read without fields can use or
        // build the cached shape.
        unseen = count < 0 && ds->CanReadWithoutFields();
        if (unseen && ReadKnownShape(packet)) {
            // The source was not opened here, so the provider has nothing of its own to close.
            openedSource_ = false;
            if (AfterGetRecords) AfterGetRecords(this, ownerData);
            return packet;
        }
        if (!ds->Active()) {
            ds->Open();
            openedSource_ = true;
        } else {
            // A source that was already open is rewound rather than reopened, and openedSource_
            // keeps its value, so a source the caller opened is not closed later by this provider.
            ds->PSReset();
        }
    }
    // Reached without reset after a read-through closed the source: for example, a call with count
    // 10 then answers an empty packet marked eof.
    if (!ds->Active()) {
        packet.eof = true;
        if (AfterGetRecords) AfterGetRecords(this, ownerData);
        return packet;
    }
    std::vector<TField*> fields;
    std::vector<std::string> keys;
    DescribeFields(packet, fields, keys);
    // Cached only for default fields, whose descriptions follow from the definitions alone.
    if (unseen && ds->DefaultFields()) {
        auto d = std::make_unique<TDefaultDescription>();
        const TFieldDefs& defs = ds->FieldDefs();
        for (int i = 0; i < defs.Count(); ++i) d->defs.push_back(defs[i]);
        d->defsVersion = defs.Version();
        d->options = options_;
        d->keys = std::move(keys);
        d->fields = packet.fields;
        described_ = std::move(d);
    }
    // A source opened here and read through is closed at its end: its values
    // move into the packet instead of being copied.
    const bool take = openedSource_ && count < 0;
    // Controls attached to the source are not updated on each Next; both exits re-enable them.
    ds->DisableControls();
    try {
        int n = 0;
        // count 0 reads no row, count 5 stops after five rows or at Eof, and a negative count
        // reads to Eof.
        while (count != 0 && !ds->Eof() && (count < 0 || n < count)) {
            TPacketRow& row = packet.rows.emplace_back();
            if (take) {
                ds->TakeRecordData(fields, row.values);
            } else {
                row.values.reserve(fields.size());
                for (TField* f : fields) row.values.push_back(f->AsVariant());
            }
            ds->Next();
            ++n;
        }
    } catch (...) {
        // Rows taken from are not left to be read.
        if (take) {
            try {
                // Errors while closing are swallowed so that the original exception is the one
                // rethrown.
                ds->Close();
            } catch (...) {}
            openedSource_ = false;
        }
        ds->EnableControls();
        throw;
    }
    ds->EnableControls();
    packet.eof = ds->Eof();
    // A source opened only to be read is closed once it is read through.
    if (packet.eof && openedSource_ && count != 0) {
        ds->Close();
        openedSource_ = false;
    }
    if (AfterGetRecords) AfterGetRecords(this, ownerData);
    return packet;
}

TApplyResult TDataSetProvider::ApplyUpdates(const TDataPacket& delta, int maxErrors, Variant& ownerData) {
    if (BeforeApplyUpdates) BeforeApplyUpdates(this, ownerData);
    TDataSet* src = RequireDataSet();
    TApplyResult result;
    // Every row starts as not applied; a row becomes applied only once its change succeeds or a
    // handler answers rrMerge.
    result.applied.assign(delta.rows.size(), false);
    // Propagated values are collected only with poPropogateChanges; the empty vector is how the
    // loop tells.
    if (options_.Contains(poPropogateChanges)) result.propagated.resize(delta.rows.size());

    // The delta as a dataset, so that handlers and the resolver read each
    // change's old and new values through fields.
    TClientDataSet deltaDS;
    deltaDS.SetData(delta);

    src->PSStartTransaction();
    bool abort = false;
    // A negative maxErrors never stops the loop; maxErrors 0 stops at the first error, 2 at the
    // third.
    auto tooMany = [&] { return maxErrors >= 0 && result.errorCount > maxErrors; };
    for (std::size_t i = 0; i < delta.rows.size(); ++i) {
        // Each change is read from its own row, wherever a handler left the delta.
        deltaDS.SetRecNo(static_cast<int>(i) + 1);
        const TUpdateStatus st = delta.rows[i].status;
        // Any status other than inserted or deleted is applied as a modification.
        const TUpdateKind kind = st == usInserted ? ukInsert : (st == usDeleted ? ukDelete : ukModify);
        // Order: option checks, then BeforeUpdateRecord, which may set `applied`, then the
        // source's own PSUpdateRecord, then the resolver; AfterUpdateRecord runs only when nothing
        // raised.
        auto attempt = [&] {
            if (options_.Contains(poReadOnly)) DatabaseError(LoadResString(dbconsts::SDataSetReadOnly), this);
            if (kind == ukInsert && options_.Contains(poDisableInserts)) DatabaseError(LoadResString(SNoInserts), this);
            if (kind == ukModify && options_.Contains(poDisableEdits)) DatabaseError(LoadResString(SNoEdits), this);
            if (kind == ukDelete && options_.Contains(poDisableDeletes)) DatabaseError(LoadResString(SNoDeletes), this);
            bool applied = false;
            if (BeforeUpdateRecord) BeforeUpdateRecord(this, src, &deltaDS, kind, applied);
            if (!applied) applied = src->PSUpdateRecord(kind, &deltaDS);
            if (!applied) ResolveRecord(kind, deltaDS, *src, updateMode_, options_);
            if (AfterUpdateRecord) AfterUpdateRecord(this, src, &deltaDS, kind);
        };
        try {
            attempt();
            result.applied[i] = true;
        } catch (const EAbort&) {
            throw;
        } catch (const Exception& e) {
            const auto* ue0 = dynamic_cast<const EUpdateError*>(&e);
            // The error code and context survive only when the original was an EUpdateError;
            // otherwise they are 0 and empty.
            EUpdateError ue(e.Message(), ue0 ? ue0->ErrorCode() : 0, ue0 ? ue0->Context() : std::string());
            // With no handler the response stays rrSkip: the row is recorded as failed and the
            // loop goes on.
            TResolverResponse response = rrSkip;
            if (OnUpdateError) OnUpdateError(this, src, ue, kind, response);
            bool failed = true;
            // rrMerge counts the row as applied without trying again; rrApply repeats the whole
            // attempt once, and a second failure keeps the row failed with the new message.
            if (response == rrMerge) {
                failed = false;
            } else if (response == rrApply) {
                try {
                    attempt();
                    failed = false;
                } catch (const Exception& again) {
                    ue.SetMessage(again.Message());
                }
            }
            if (failed) {
                result.errors.push_back(TUpdateErrorInfo{static_cast<int>(i), kind, ue.Message(), ue.ErrorCode()});
                ++result.errorCount;
                // rrAbort stops the loop after this error is recorded; other responses only record
                // it.
                if (response == rrAbort) abort = true;
            } else {
                result.applied[i] = true;
            }
        }
        // The delta row's data-field values as they stand after the change, for each applied
        // insert or modification.
        if (result.applied[i] && !result.propagated.empty() && kind != ukDelete) {
            std::vector<Variant> values;
            for (TField* f : deltaDS.Fields())
                if (f->FieldKind() == fkData) values.push_back(f->AsVariant());
            result.propagated[i] = std::move(values);
        }
        if (abort || tooMany()) break;
    }
    // Commits only when the loop was neither aborted nor stopped by too many errors.
    const bool commit = !abort && !tooMany();
    src->PSEndTransaction(commit);
    // Only a transaction can take changes back; a plain dataset keeps what it took.
    if (!commit && src->PSIsSQLBased()) {
        result.rolledBack = true;
        result.applied.assign(delta.rows.size(), false);
    }
    if (AfterApplyUpdates) AfterApplyUpdates(this, ownerData);
    return result;
}

// Unlike GetRecords, Execute does not close the source before setting command text or parameters;
// the default PSExecute raises SNoCommandText.
void TDataSetProvider::Execute(const std::string& commandText, const TParams& params, Variant& ownerData) {
    if (BeforeExecute) BeforeExecute(this, ownerData);
    TDataSet* ds = RequireDataSet();
    if (!commandText.empty()) {
        if (!options_.Contains(poAllowCommandText)) DatabaseError(LoadResString(dbconsts::SNoCommandText), this);
        ds->PSSetCommandText(commandText);
    }
    if (params.Count() > 0) ds->PSSetParams(params);
    ds->PSExecute();
    if (AfterExecute) AfterExecute(this, ownerData);
}

} // namespace tv
