/*
 * Writes the grid as a typed binary exchange stream. EmitPrefix writes the seven signature bytes,
 * a version byte, the exported column count as a little-endian 32-bit number and two bytes per
 * column, the first 1 for a visible column and 0 otherwise. Each data cell then becomes one tag
 * byte and its payload, and EmitSuffix ends the stream with the end tag.
 */
#include "gridservices/exchange/exportvcldbif.h"

#include "framework/data/field.h"
#include "grid/column.h"
#include "gridservices/exchange/exchangeformat.h"

namespace tv {

void TDBGridEhExportAsVCLDBIF::EmitPrefix() {
    std::string out(kExchangeSignature, 7);
    out += static_cast<char>(kExchangeVersion);
    int n = ExpCols()->Count();
    AppendLE32(out, static_cast<std::uint32_t>(n));
    for (TColumnEh* c : *ExpCols()) {
        out += static_cast<char>(c->Visible() ? 1 : 0);
        out += '\0';
    }
    Put(out);
}

void TDBGridEhExportAsVCLDBIF::EmitSuffix() { Put(std::string(1, static_cast<char>(xtEnd))); }

void TDBGridEhExportAsVCLDBIF::EmitDataCell(TColumnEh* column, TColCellParamsEh*) {
    // A lookup column exports its key field, so the pasted value is the stored key. A column with
    // no field gives the unassigned tag.
    TField* field = KeyFieldOf(column->Field());
    std::string out;
    auto bytes = [&out](TExchangeTag tag, const std::string& s) {
        out += static_cast<char>(tag);
        AppendLE32(out, static_cast<std::uint32_t>(s.size()));
        out += s;
    };
    if (!field) {
        out += static_cast<char>(xtUnassigned);
    } else if (field->IsNull()) {
        out += static_cast<char>(xtNull);
    } else {
        switch (field->DataType()) {
        case ftString:
        case ftBoolean:
        case ftMemo:
        case ftFixedChar:
        case ftLargeint:
        case ftOraClob:
        // String-like values are written as the tag, a 32-bit byte count and then the bytes, so an
        // eight-byte text takes 13 bytes.
        case ftGuid: bytes(xtString, field->AsString()); break;
        case ftSmallint:
        case ftInteger:
        case ftWord:
        case ftAutoInc:
            out += static_cast<char>(xtInteger);
            AppendLE32(out, static_cast<std::uint32_t>(field->AsInteger()));
            break;
        case ftFloat:
        case ftCurrency:
        case ftBCD:
        case ftDate:
        case ftTime:
        case ftDateTime:
        case ftTimeStamp:
        case ftFMTBcd:
            // Dates and times are written as floats, the same way as numbers.
            out += static_cast<char>(xtFloat);
            AppendLEDouble(out, field->AsFloat());
            break;
        case ftBytes:
        case ftVarBytes:
        case ftBlob:
        case ftGraphic:
        case ftFmtMemo:
        case ftParadoxOle:
        case ftDBaseOle:
        case ftTypedBinary:
        case ftWideString:
        case ftOraBlob: bytes(xtBinary, field->AsString()); break;
        default: out += static_cast<char>(xtUnassigned); break;
        }
    }
    Put(out);
}

} // namespace tv
