/*
 * Keeps a collection of sums in step with the sum, average and count footers of a grid's columns,
 * and turns the computed sums into footer text. SyncFooterSums gathers what every column's main
 * and extra footers ask for, compares that with the sums flagged FooterSum, and edits the
 * collection only when the two differ. FooterValueText then finds the sum for a footer by
 * operation and field and formats it for the field's data type. The footer's own display format
 * comes first, then the field's. While the grid is being designed, hooking the dataset's events
 * only sets the hooked mark.
 */
#include "grid/sumlist.h"

#include <cmath>
#include <map>
#include <utility>

#include "core/formatsettings.h"
#include "core/strutils.h"
#include "core/sysformat.h"
#include "framework/data/dataset.h"
#include "framework/data/field.h"
#include "grid/column.h"
#include "grid/columnfooter.h"
#include "grid/dbgrideh.h"

namespace tv {

// Starts inactive with design-time work allowed; SumListChanged forwards to OnSumListChanged only
// when a handler is assigned.
TDBGridEhSumList::TDBGridEhSumList(TCustomDBGridEh* grid) : TDBSumListProducer(grid), grid_(grid) {
    designTimeWork_ = true;
    active_ = false;
    SumListChanged = [this](TObject* s) {
        if (OnSumListChanged) OnSumListChanged(s);
    };
}

void TDBGridEhSumList::Publish(TPublisher&) {}

// A null grid counts as not designing, so the producer's normal hooking is used.
bool TDBGridEhSumList::GridDesigning() const { return grid_ && grid_->ComponentState().Contains(csDesigning); }

// In the designer the dataset's handlers stay as they are; only the mark changes.
void TDBGridEhSumList::HookDataSetEvents() {
    if (GridDesigning())
        SetHooked(DataSet() != nullptr);
    else
        TDBSumListProducer::HookDataSetEvents();
}

void TDBGridEhSumList::RestoreDataSetEvents() {
    if (GridDesigning())
        SetHooked(false);
    else
        TDBSumListProducer::RestoreDataSetEvents();
}

// Without an active dataset this answers false and the dataset is never asked.
bool TDBGridEhSumList::IsSequenced() const {
    TDataSet* ds = DataSet();
    return ds && ds->Active() && ds->IsSequenced();
}

int TDBGridEhSumList::RecNo() const {
    TDataSet* ds = DataSet();
    return ds && ds->Active() ? ds->RecNo() : 0;
}

void TDBGridEhSumList::SyncFooterSums() {
    if (!grid_) return;
    // Keyed by operation and upper-cased field name, so names differing only in case share one
    // sum; map insert keeps the spelling met first. Count keys on an empty name, so any number of
    // count footers want a single count sum.
    std::map<std::pair<int, std::string>, std::string> wanted;
    auto want = [&](TColumnFooterEh* f, TColumnEh* c) {
        switch (f->ValueType()) {
        case fvtSum:
        case fvtAvg: {
            // A footer with no field name of its own sums its column's field.
            const std::string& name = f->FieldName().empty() ? c->FieldName() : f->FieldName();
            wanted.insert({{f->ValueType() == fvtSum ? goSum : goAvg, AnsiUpperCase(name)}, name});
        } break;
        case fvtCount: wanted.insert({{goCount, std::string()}, std::string()}); break;
        default: break;
        }
    };
    TDBGridColumnsEh* cols = grid_->Columns();
    for (int i = 0; i < cols->Count(); ++i) {
        TColumnEh* c = cols->Items(i);
        want(c->Footer(), c);
        for (int k = 0; k < c->Footers()->Count(); ++k) want(c->Footers()->Items(k), c);
    }
    TDBSumCollection* sums = SumCollection();
    // Every relayout comes here: a collection that already matches is left
    // alone, since a change makes a full scan that moves the dataset.
    bool matches = true;
    // First pass: a footer sum that no footer wants any more spoils the match. Sums without the
    // FooterSum flag are skipped here and are never deleted below.
    for (int i = 0; i < sums->Count() && matches; ++i) {
        TDBSum* s = sums->Items(i);
        std::string key = s->GroupOperation() == goCount ? std::string() : AnsiUpperCase(s->FieldName());
        if (s->FooterSum && !wanted.count({s->GroupOperation(), key})) matches = false;
    }
    // Second pass: each wanted pair must already be in the collection, whether or not it carries
    // the FooterSum flag.
    for (const auto& [key, name] : wanted)
        if (matches && !sums->FindByOperationAndField(static_cast<TGroupOperation>(key.first), name)) matches = false;
    if (matches) return;
    // The catch ends the update before rethrowing, so a failure never leaves the collection inside
    // BeginUpdate.
    sums->BeginUpdate();
    try {
        // Goes from the last index down, using the same case-folded key as the first pass.
        for (int i = sums->Count() - 1; i >= 0; --i) {
            TDBSum* s = sums->Items(i);
            std::string key = s->GroupOperation() == goCount ? std::string() : AnsiUpperCase(s->FieldName());
            if (s->FooterSum && !wanted.count({s->GroupOperation(), key})) delete s;
        }
        for (const auto& [key, name] : wanted) {
            auto op = key.first;
            // A sum with the same operation and field that already exists is reused, even one
            // added without the footer flag.
            if (sums->FindByOperationAndField(static_cast<TGroupOperation>(op), name)) continue;
            TDBSum* s = sums->Add();
            s->FooterSum = true;
            s->SetGroupOperation(static_cast<TGroupOperation>(op));
            s->SetFieldName(name);
        }
    } catch (...) {
        sums->EndUpdate();
        throw;
    }
    sums->EndUpdate();
}

// Answers "0" when there is no dataset, no such field or no matching sum, and an empty string for
// footer types other than sum, average and count.
std::string TDBGridEhSumList::FooterValueText(TColumnFooterEh* f, TColumnEh* column) const {
    TDataSet* ds = DataSet();
    const std::string& own = f->DisplayFormat();
    switch (f->ValueType()) {
    case fvtSum:
    case fvtAvg: {
        const std::string& name = f->FieldName().empty() ? column->FieldName() : f->FieldName();
        TField* field = ds ? ds->FindField(name) : nullptr;
        if (!field) return "0";
        TDBSum* s =
            SumCollection()->FindByOperationAndField(f->ValueType() == fvtSum ? goSum : goAvg, field->FieldName());
        if (!s) return "0";
        // A sum flagged out of range shows the resource text instead of a number.
        if (s->OutOfRange()) return LoadResString(SFooterOutOfRange);
        double v = s->Value();
        const std::string& fieldFormat = field->DisplayFormat();
        switch (field->DataType()) {
        case ftSmallint:
        case ftInteger:
        case ftWord:
        case ftAutoInc:
        case ftLargeint:
            if (!own.empty()) return FormatFloat(own, v);
            if (!fieldFormat.empty()) return FormatFloat(fieldFormat, v);
            // With no format, integer fields show the rounded value; llround rounds halves away
            // from zero, so an average of 2.5 shows "3".
            return IntToStr(std::llround(v));
        case ftFloat:
        case ftCurrency:
            if (!own.empty()) return FormatFloat(own, v);
            if (!fieldFormat.empty()) return FormatFloat(fieldFormat, v);
            // Currency fields use the currency style with the locale's currency decimals; other
            // float fields use the general style at the field's precision.
            return field->Currency() ? FloatToStrF(v, ffCurrency, field->Precision(), FormatSettings.CurrencyDecimals)
                                     : FloatToStrF(v, ffGeneral, field->Precision(), 0);
        case ftBCD:
        case ftFMTBcd: {
            // BCD fields are formatted from the raw SumValue taken as a Currency, not from the
            // double. Only the footer's own format goes through the double v.
            Currency c = Currency::FromRaw(s->SumValue);
            if (!own.empty()) return FormatFloat(own, v);
            if (!fieldFormat.empty()) return FormatCurr(fieldFormat, c);
            return field->Currency() ? CurrToStrF(c, ffCurrency, FormatSettings.CurrencyDecimals)
                                     : CurrToStrF(c, ffGeneral, 0);
        }
        default: return "0";
        }
    }
    case fvtCount: {
        // Count footers all read the one count sum stored under an empty field name.
        TDBSum* s = SumCollection()->FindByOperationAndField(goCount, std::string());
        if (!s) return "0";
        return own.empty() ? FloatToStr(s->Value()) : FormatFloat(own, s->Value());
    }
    default: return std::string();
    }
}

} // namespace tv
