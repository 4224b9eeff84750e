/*
 * Applies one change read from a delta dataset to a source dataset. For a SQL-based source it
 * builds an INSERT, UPDATE or DELETE with ? markers and parameters in marker order, then checks
 * how many rows it affected; any other source is searched by the row's old values and edited,
 * appended to or deleted from directly. The update mode chooses which fields identify the row as
 * read: keys only, keys plus every pfInWhere field, or keys plus the changed ones.
 */
#include "framework/data/resolver.h"

#include <algorithm>

#include "core/resourcestrings.h"
#include "core/strutils.h"
#include "framework/data/clientdataset.h"
#include "framework/data/dataset.h"
#include "framework/data/dbconsts.h"
#include "framework/data/dberror.h"
#include "framework/data/field.h"
#include "framework/data/valuecompare.h"

namespace tv {

namespace {

TV_RESOURCESTRING(STooManyRecords, "Update affected more than one record")

bool IsNullish(const Variant& v) { return v.IsNull() || v.IsEmpty(); }

// Null and empty count as the same: two such values are unchanged, one of them against a real
// value is a change. Example: old Null, new Empty gives false.
bool Changed(const TField* f) {
    const Variant o = f->OldValue(), n = f->AsVariant();
    if (IsNullish(o) || IsNullish(n)) return IsNullish(o) != IsNullish(n);
    return CompareFieldValues(o, n) != 0;
}

std::vector<TField*> DataFields(TDataSet& ds) {
    std::vector<TField*> out;
    for (TField* f : ds.Fields())
        if (f->FieldKind() == fkData) out.push_back(f);
    return out;
}

// Key flags on the delta's fields take precedence; otherwise the source's key names are looked up
// in the delta, and names with no field are skipped.
std::vector<TField*> KeyFields(TCustomClientDataSet& delta, TDataSet& source) {
    std::vector<TField*> keys;
    for (TField* f : DataFields(delta))
        if (f->ProviderFlags().Contains(pfInKey)) keys.push_back(f);
    if (keys.empty())
        for (const std::string& n : source.PSGetKeyFields())
            if (TField* f = delta.FindField(n)) keys.push_back(f);
    return keys;
}

// The fields that identify the row as it was read.
std::vector<TField*> WhereFields(TCustomClientDataSet& delta, TDataSet& source, TUpdateMode mode) {
    // Example: key ID, with NAME changed and CITY not, both pfInWhere and not blobs: upWhereAll
    // gives ID, NAME, CITY; upWhereChanged gives ID, NAME; upWhereKeyOnly gives ID.
    std::vector<TField*> keys = KeyFields(delta, source);
    if (mode == upWhereKeyOnly) {
        if (keys.empty()) DatabaseError(LoadResString(dbconsts::SNoKeyFields));
        return keys;
    }
    std::vector<TField*> out = keys;
    for (TField* f : DataFields(delta)) {
        if (std::find(out.begin(), out.end(), f) != out.end()) continue;
        if (!f->ProviderFlags().Contains(pfInWhere) || f->IsBlob()) continue;
        if (mode == upWhereChanged && !Changed(f)) continue;
        out.push_back(f);
    }
    if (out.empty()) DatabaseError(LoadResString(dbconsts::SNoKeyFields));
    return out;
}

// Origin wins over the field name, and only its part after the last dot is kept: Origin
// "CUSTOMER.NAME" with quote " gives "NAME" in quotes; an empty quote leaves it bare.
std::string ColumnName(const TField* f, const std::string& quote) {
    std::string name = f->Origin().empty() ? f->FieldName() : f->Origin();
    const auto dot = name.rfind('.');
    if (dot != std::string::npos) name = name.substr(dot + 1);
    return quote + name + quote;
}

// Markers are positional, so parameters must be added in the order their markers appear; an empty
// value is sent as Null.
void AddParam(TParams& params, const TField* f, const Variant& value) {
    TParam& p = params.Add(f->FieldName(), f->DataType());
    p.SetSize(f->Size());
    p.SetValue(IsNullish(value) ? Null() : value);
}

} // namespace

TResolverStatement BuildResolverStatement(TUpdateKind kind, TCustomClientDataSet& delta, TDataSet& source,
                                          TUpdateMode mode, TProviderOptions options) {
    TResolverStatement st;
    const std::string table = source.PSGetTableName();
    if (table.empty()) DatabaseError(LoadResString(dbconsts::SNoTableName));
    const std::string quote = options.Contains(poUseQuoteChar) ? source.PSGetQuoteChar() : std::string();
    const std::string qtable = quote + table + quote;

    auto where = [&] {
        std::string w;
        for (TField* f : WhereFields(delta, source, mode)) {
            if (!w.empty()) w += " AND ";
            const Variant old = f->OldValue();
            // A null old value is matched with IS NULL and takes no parameter, since = never
            // matches a null in SQL.
            if (IsNullish(old)) {
                w += ColumnName(f, quote) + " IS NULL";
            } else {
                w += ColumnName(f, quote) + " = ?";
                AddParam(st.params, f, old);
            }
        }
        return w;
    };

    if (kind == ukInsert) {
        std::string cols, marks;
        for (TField* f : DataFields(delta)) {
            // Null and non-pfInUpdate fields are left out; when none remain, the statement stays
            // empty and nothing is run.
            if (!f->ProviderFlags().Contains(pfInUpdate) || f->IsNull()) continue;
            if (!cols.empty()) {
                cols += ", ";
                marks += ", ";
            }
            cols += ColumnName(f, quote);
            marks += "?";
            AddParam(st.params, f, f->AsVariant());
        }
        if (cols.empty()) return st;
        st.sql = "INSERT INTO " + qtable + " (" + cols + ") VALUES (" + marks + ")";
    } else if (kind == ukModify) {
        std::string set;
        for (TField* f : DataFields(delta)) {
            // Only changed pfInUpdate fields are set; these parameters come before the WHERE ones
            // because where() runs after this loop.
            if (!f->ProviderFlags().Contains(pfInUpdate) || !Changed(f)) continue;
            if (!set.empty()) set += ", ";
            set += ColumnName(f, quote) + " = ?";
            AddParam(st.params, f, f->AsVariant());
        }
        if (set.empty()) return st;
        st.sql = "UPDATE " + qtable + " SET " + set + " WHERE " + where();
    } else {
        st.sql = "DELETE FROM " + qtable + " WHERE " + where();
    }
    return st;
}

void ResolveRecord(TUpdateKind kind, TCustomClientDataSet& delta, TDataSet& source, TUpdateMode mode,
                   TProviderOptions options) {
    if (source.PSIsSQLBased()) {
        const TResolverStatement st = BuildResolverStatement(kind, delta, source, mode, options);
        if (st.sql.empty()) return;
        const int affected = source.PSExecuteStatement(st.sql, st.params);
        // Zero rows for an update or delete means no row still has the values read; an insert is
        // not checked.
        if (kind != ukInsert && affected == 0) throw EUpdateError(LoadResString(dbconsts::SRecordChanged));
        if (affected > 1 && !options.Contains(poAllowMultiRecordUpdates))
            throw EUpdateError(LoadResString(STooManyRecords));
        return;
    }

    if (!source.Active()) source.Open();
    if (kind != ukInsert) {
        const std::vector<TField*> where = WhereFields(delta, source, mode);
        std::string names;
        std::vector<Variant> values;
        for (TField* f : where) {
            if (!names.empty()) names += ";";
            names += f->FieldName();
            values.push_back(f->OldValue());
        }
        // One identifying field passes its plain old value, several pass an array with names
        // joined by ";", for example "ID;NAME".
        const Variant key = values.size() == 1 ? values[0] : VarArrayOf(values);
        if (!source.Locate(names, key, {})) throw EUpdateError(LoadResString(dbconsts::SRecordChanged));
    }
    if (kind == ukDelete) {
        source.Delete();
        return;
    }
    if (kind == ukInsert)
        source.Append();
    else
        source.Edit();
    try {
        for (TField* f : DataFields(delta)) {
            if (!f->ProviderFlags().Contains(pfInUpdate)) continue;
            // A modification writes only changed fields and an insert only non-null ones, as in
            // the SQL statements.
            if (kind == ukModify && !Changed(f)) continue;
            if (kind == ukInsert && f->IsNull()) continue;
            source.FieldByName(f->FieldName())->SetAsVariant(f->AsVariant());
        }
        source.Post();
    } catch (...) {
        // Cancels the pending edit or append so that the source is not left in that state, then
        // rethrows.
        source.Cancel();
        throw;
    }
}

} // namespace tv
