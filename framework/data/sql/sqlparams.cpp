/*
 * Turns a statement's ":NAME" parameters into positional "?" markers and binds TParams values to a
 * prepared FbStatement. ReplaceNamedParams gives the rewritten text and the names in the order
 * their markers appear. BindParams then binds by that order, while BindParamsByPosition binds
 * TParams by index. BindOne picks the setter from the parameter's declared type first and from the
 * value's variant type after.
 */
#include "framework/data/sql/sqlparams.h"

#include <algorithm>
#include <cctype>

#include "framework/data/dberror.h"

namespace tv {

// Quoted text and comments are copied unchanged, so a colon in them is never a parameter. Example:
// "A = :X OR B = :X AND C = ':Y'" gives "A = ? OR B = ? AND C = ':Y'" and names {X, X}, one entry
// per marker.
std::string ReplaceNamedParams(const std::string& sql, std::vector<std::string>& names) {
    names.clear();
    std::string out;
    out.reserve(sql.size());
    size_t i = 0, n = sql.size();
    auto isName = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '$'; };
    while (i < n) {
        char c = sql[i];
        if (c == '\'' || c == '"') {
            size_t j = i + 1;
            while (j < n && !(sql[j] == c && (j + 1 >= n || sql[j + 1] != c))) j += (sql[j] == c) ? 2 : 1;
            out.append(sql, i, std::min(j + 1, n) - i);
            i = j + 1;
        } else if (c == '-' && i + 1 < n && sql[i + 1] == '-') {
            size_t j = sql.find('\n', i);
            j = j == std::string::npos ? n : j;
            out.append(sql, i, j - i);
            i = j;
        } else if (c == '/' && i + 1 < n && sql[i + 1] == '*') {
            size_t j = sql.find("*/", i + 2);
            j = j == std::string::npos ? n : j + 2;
            out.append(sql, i, j - i);
            i = j;
        } else if (c == ':' && i + 1 < n && isName(sql[i + 1]) && !(i > 0 && isName(sql[i - 1]))) {
            size_t j = i + 1;
            while (j < n && isName(sql[j])) ++j;
            names.push_back(sql.substr(i + 1, j - i - 1));
            out += '?';
            i = j;
        } else {
            out += c;
            ++i;
        }
    }
    return out;
}

namespace {

// A double for a decimal parameter, at the parameter's scale when it is known
// (a field's Size, a procedure parameter's scale): a double read from a column
// of that scale goes back with every digit it holds.
TBcd DecimalOf(const TParam& p, double value) {
    // Example: an ftFMTBcd parameter of Size 2 with no NumericScale gives scale 2 and
    // DoubleToBcd(value, 2). An ftCurrency parameter with no NumericScale gives 0, so DoubleToBcd
    // is called without a scale.
    const int scale = p.NumericScale() > 0 ? p.NumericScale() : p.DataType() == ftCurrency ? 0 : p.Size();
    return scale > 0 ? DoubleToBcd(value, std::min(scale, TBcd::MaxScale)) : DoubleToBcd(value);
}

void BindOne(fb::FbStatement& stmt, int index, const TParam& p) {
    fb::FbParams& fp = stmt.Params();
    const Variant& v = p.Value();
    // Null and Empty both bind SQL NULL, whatever the declared type.
    if (v.IsNull() || v.IsEmpty()) {
        fp.SetNull(index);
        return;
    }
    TFieldType type = p.DataType();
    // An array value binds as bytes before the declared type is looked at.
    if (v.IsArray()) {
        fp.SetBytes(index, VarToBytes(v));
        return;
    }
    switch (type) {
    case ftBlob:
    case ftGraphic:
    case ftTypedBinary:
    case ftBytes:
    case ftVarBytes: fp.SetBytes(index, v.AsString()); return;
    case ftDate: fp.SetDate(index, v.AsDateTime()); return;
    case ftTime: fp.SetTime(index, v.AsDateTime()); return;
    case ftDateTime:
    case ftTimeStamp: fp.SetTimestamp(index, v.AsDateTime()); return;
    case ftBCD:
    case ftFMTBcd:
    case ftCurrency:
        // A string is bound as text for the engine to convert, and a Currency as its raw integer
        // at scale -4. A double goes through DecimalOf, and any other value binds as a whole
        // number.
        if (v.VarType() == varString)
            fp.SetString(index, v.AsString());
        else if (v.VarType() == varCurrency)
            fp.SetInt64(index, v.AsCurrency().Raw(), -4);
        else if (v.VarType() == varDouble)
            fp.SetBcd(index, DecimalOf(p, v.AsDouble()));
        else
            fp.SetInt64(index, v.AsInt64());
        return;
    default: break;
    }
    // Types not handled above are bound by the variant's own type; anything else goes as its
    // string form.
    switch (v.VarType()) {
    case varSmallint:
    case varInteger:
    case varByte:
    case varInt64: fp.SetInt64(index, v.AsInt64()); break;
    case varDouble: fp.SetDouble(index, v.AsDouble()); break;
    case varCurrency: fp.SetInt64(index, v.AsCurrency().Raw(), -4); break;
    case varDate: fp.SetTimestamp(index, v.AsDateTime()); break;
    case varBoolean: fp.SetBoolean(index, v.AsBoolean()); break;
    default: fp.SetString(index, v.AsString()); break;
    }
}

} // namespace

void BindParams(fb::FbStatement& stmt, const std::vector<std::string>& order, const TParams& params) {
    // A name that appears twice gets the same parameter's value at both positions.
    for (size_t i = 0; i < order.size(); ++i) BindOne(stmt, static_cast<int>(i), params.ParamByName(order[i]));
}

void BindParamsByPosition(fb::FbStatement& stmt, const TParams& params) {
    // Binds only as many as both sides have; extra params or extra markers are left untouched.
    for (int i = 0; i < params.Count() && i < stmt.ParamCount(); ++i) BindOne(stmt, i, params[i]);
}

} // namespace tv
