/*
 * Parses and formats date, time and date-time values. The field's data type picks the parser, the
 * part of the value that is kept, and the text format.
 */
#include "framework/data/fields_datetime.h"

#include "core/strutils.h"
#include "core/sysformat.h"
#include "framework/data/dbconsts.h"
#include "framework/data/dberror.h"

namespace tv {

TDateTimeField::TDateTimeField(TComponent* owner) : TDateTimeField(owner, ftDateTime) {}

TDateTimeField::TDateTimeField(TComponent* owner, TFieldType type) : TField(owner) { SetDataType(type); }

Variant TDateTimeField::Normalize(const Variant& v) const {
    if (v.IsNull() || v.IsEmpty()) return Null();
    TDateTime dt;
    if (v.VarType() == varString) {
        const std::string s = Trim(v.AsString());
        if (s.empty()) return Null();
        bool ok = false;
        switch (DataType()) {
        // A date field also accepts full date-time text, and a date-time field also accepts a bare
        // date. A time field accepts only time text.
        case ftDate: ok = TryStrToDate(s, dt) || TryStrToDateTime(s, dt); break;
        case ftTime: ok = TryStrToTime(s, dt); break;
        default: ok = TryStrToDateTime(s, dt) || TryStrToDate(s, dt); break;
        }
        if (!ok) DatabaseError(Format(LoadResString(dbconsts::SInvalidDateValue), s, DisplayName()));
    } else {
        try {
            dt = v.AsDateTime();
        } catch (const Exception&) {
            ConvertError("DateTime");
        }
    }
    // Date fields drop the time of day and time fields drop the date. So a date-time value set
    // into a TTimeField keeps only its clock time.
    if (DataType() == ftDate) dt = DateOf(dt);
    if (DataType() == ftTime) dt = TimeOf(dt);
    return Variant(dt);
}

void TDateTimeField::SetAsString(const std::string& s) { SetAsVariant(Variant(s)); }

bool TDateTimeField::IsValidChar(char32_t c) const { return c >= 32; }

void TDateTimeField::AppendText(std::string& out, bool displayText) const {
    const Variant v = GetData();
    if (v.IsNull() || v.IsEmpty()) return;
    const TDateTime dt = DateTimeOf(v);
    // DisplayFormat applies only to display text. Edit text uses the short date, the long time or
    // both, chosen by data type.
    if (displayText && !DisplayFormat().empty()) {
        out += FormatDateTime(DisplayFormat(), dt);
        return;
    }
    switch (DataType()) {
    case ftDate: out += DateToStr(dt); break;
    case ftTime: out += TimeToStr(dt); break;
    default: out += DateTimeToStr(dt); break;
    }
}

TDateField::TDateField(TComponent* owner) : TDateTimeField(owner, ftDate) {}
TTimeField::TTimeField(TComponent* owner) : TDateTimeField(owner, ftTime) {}
TSQLTimeStampField::TSQLTimeStampField(TComponent* owner) : TDateTimeField(owner, ftTimeStamp) {}

} // namespace tv
