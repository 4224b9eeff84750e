/*
 * Runs a stored procedure named by the user as a dataset. DescribeParams reads the procedure's
 * parameters from the system tables into Params and builds a call text such as P(:A, :B), kept in
 * callText_ until the name changes. CommandText puts SELECT * FROM before that call for Open, and
 * EXECUTE PROCEDURE before it while ExecProc runs. ExecuteCompleted then copies the returned row
 * into the output parameters.
 */
#include "framework/data/sql/sqlstoredproc.h"

#include <ibase.h>

#include "framework/data/dberror.h"
#include "framework/data/sql/columnreader.h"
#include "framework/data/sql/sqlconnection.h"

namespace tv {

namespace {

TFieldType ParamFieldType(short fieldType, short subType, short scale) {
    // RDB$FIELDS.RDB$FIELD_TYPE codes
    switch (fieldType) {
    // A negative scale marks a scaled number, so the three integer codes become FMTBcd instead of
    // an integer type.
    case 7: return scale < 0 ? ftFMTBcd : ftSmallint;
    case 8: return scale < 0 ? ftFMTBcd : ftInteger;
    case 16: return scale < 0 ? ftFMTBcd : ftLargeint;
    case 10:
    case 27: return ftFloat;
    case 12: return ftDate;
    case 13: return ftTime;
    case 35: return ftTimeStamp;
    case 14: return ftFixedChar;
    case 37: return ftString;
    case 261: return subType == 1 ? ftMemo : ftBlob;
    case 23: return ftBoolean;
    default: return ftUnknown;
    }
}

} // namespace

TSQLStoredProc::TSQLStoredProc(TComponent* owner) : TCustomSQLDataSet(owner) {}

void TSQLStoredProc::SetStoredProcName(const std::string& name) {
    // The same name returns early, so the open dataset and its parameters are kept.
    if (name == procName_) return;
    Close();
    procName_ = name;
    callText_.clear();
    Params().Clear();
    CommandChanged();
}

void TSQLStoredProc::DescribeParams() {
    // A non-empty callText_ means the parameters are already described. An empty procedure name
    // leaves it empty, so the lookup runs again on every call.
    if (!callText_.empty()) return;
    if (!SQLConnection()) DatabaseError("Missing SQLConnection property", this);
    fb::FbStatement q(SQLConnection()->Database());
    q.Prepare("SELECT TRIM(P.RDB$PARAMETER_NAME), P.RDB$PARAMETER_TYPE, F.RDB$FIELD_TYPE, F.RDB$FIELD_SUB_TYPE, "
              "F.RDB$FIELD_SCALE, F.RDB$CHARACTER_LENGTH, F.RDB$FIELD_PRECISION "
              "FROM RDB$PROCEDURE_PARAMETERS P JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = P.RDB$FIELD_SOURCE "
              "WHERE P.RDB$PROCEDURE_NAME = UPPER(?) ORDER BY P.RDB$PARAMETER_TYPE, P.RDB$PARAMETER_NUMBER");
    q.Params().SetString(0, procName_);
    q.OpenReadOnly();
    TParams fresh;
    std::string inputs;
    while (q.Fetch()) {
        std::string name = q.AsString(0);
        // Parameter type 1 counts as output and any other value as input.
        bool output = q.AsInt64(1) == 1;
        auto scale = static_cast<short>(q.AsInt64(4));
        TParam& p =
            fresh.Add(name, ParamFieldType(static_cast<short>(q.AsInt64(2)), static_cast<short>(q.AsInt64(3)), scale),
                      output ? ptOutput : ptInput);
        // A scale of -2, for example, gives NumericScale 2 and the stored precision. Otherwise a
        // non-null character length becomes the size.
        if (scale < 0) {
            p.SetNumericScale(-scale);
            p.SetPrecision(static_cast<int>(q.AsInt64(6)));
        } else if (!q.IsNull(5)) {
            p.SetSize(static_cast<int>(q.AsInt64(5)));
        }
        // Inputs keep any value already assigned under the same name, so describing again does not
        // lose what the caller set.
        if (TParam* old = Params().FindParam(name); old && !output) p.SetValue(old->Value());
        // Inputs A then B give ":A, :B" and a call text of P(:A, :B). A procedure with no inputs
        // gives just P.
        if (!output) inputs += (inputs.empty() ? ":" : ", :") + name;
    }
    q.Close();
    // The list is replaced whole, so parameters the procedure no longer has are dropped.
    Params() = fresh;
    callText_ = procName_ + (inputs.empty() ? std::string() : "(" + inputs + ")");
}

std::string TSQLStoredProc::CommandText() const {
    if (callText_.empty()) return {};
    return (executing_ ? "EXECUTE PROCEDURE " : "SELECT * FROM ") + callText_;
}

void TSQLStoredProc::InternalOpen() {
    DescribeParams();
    TCustomSQLDataSet::InternalOpen();
}

void TSQLStoredProc::InternalInitFieldDefs() {
    DescribeParams();
    TCustomSQLDataSet::InternalInitFieldDefs();
}

void TSQLStoredProc::ExecProc() {
    CheckInactive();
    DescribeParams();
    // EXECUTE PROCEDURE returns one row of outputs; SELECT reads the rows of a selectable one.
    executing_ = true;
    // CommandChanged after each flip of executing_ makes the statement follow the current prefix.
    // The catch restores it so a later Open uses SELECT again.
    CommandChanged();
    try {
        ExecSQL();
    } catch (...) {
        executing_ = false;
        CommandChanged();
        throw;
    }
    executing_ = false;
    CommandChanged();
}

void TSQLStoredProc::ExecuteCompleted(fb::FbStatement& stmt) {
    // With no returned row, the output parameters keep their previous values.
    if (!stmt.HasRow()) return;
    for (int i = 0; i < stmt.ColumnCount(); ++i) {
        TParam* p = Params().FindParam(stmt.Column(i).name);
        // Columns are matched to parameters by name, and unknown names and input parameters are
        // skipped.
        if (!p || p->ParamType() == ptInput) continue;
        if (stmt.IsNull(i)) {
            p->SetValue(Null());
            continue;
        }
        switch (p->DataType()) {
        case ftSmallint:
        case ftInteger: p->SetValue(Variant(static_cast<int>(stmt.AsInt64(i)))); break;
        case ftLargeint: p->SetValue(Variant(static_cast<long long>(stmt.AsInt64(i)))); break;
        case ftFMTBcd: p->SetValue(TColumnReader::ReadColumn(stmt, i, true)); break;
        case ftFloat: p->SetValue(Variant(stmt.AsDouble(i))); break;
        case ftDate:
        case ftTime:
        case ftTimeStamp: p->SetValue(Variant(stmt.AsDateTime(i))); break;
        case ftBoolean: p->SetValue(Variant(stmt.AsBoolean(i))); break;
        // Parameters of any other type receive the column as a string.
        default: p->SetValue(Variant(stmt.AsString(i))); break;
        }
    }
}

} // namespace tv
