/*
 * Numeric field classes turn incoming variants into their type's stored form in Normalize, and
 * write stored values back as text in AppendText. Integer fields check against either the
 * configured MinValue/MaxValue or the type's own range, and float fields store doubles. BCD fields
 * store currency, while FMTBcd fields store currency when Size is at most four and otherwise a
 * double that must convert back to the same decimal. Number text goes through AppendNumber or
 * AppendCurrency, which choose between DisplayFormat, EditFormat, currency form and general form.
 * String input is parsed with the default format settings first and then with the invariant ones.
 */
#include "framework/data/fields_numeric.h"

#include <charconv>
#include <cmath>

#include "core/floattext.h"
#include "core/strutils.h"
#include "core/sysformat.h"
#include "framework/data/dbconsts.h"
#include "framework/data/dberror.h"

namespace tv {

namespace {

// Only a string made entirely of whitespace counts as blank, and every Normalize here treats it
// like null.
bool IsBlankText(const Variant& v) { return v.VarType() == varString && Trim(v.AsString()).empty(); }

// The default settings are tried first, so the locale's decimal separator wins. The invariant
// settings then let text written with '.' still parse where the locale uses another separator.
bool ParseFloat(const std::string& s, double& d) {
    return TryStrToFloat(Trim(s), d) || TryStrToFloat(Trim(s), d, TFormatSettings::Invariant());
}

// A double holds a currency of fewer than sixteen digits exactly, and its text
// is the currency's own.
constexpr std::int64_t kDoubleDigits = 1000000000000000;

// Computes 10^n by repeated multiplication, and n of zero or less gives 1. The currency branch
// below calls it only with n from 0 to 4.
__int128 Pow10(int n) {
    __int128 p = 1;
    while (n-- > 0) p *= 10;
    return p;
}

// Counts the decimal digits of the magnitude, and zero counts as one digit; for example, -12345
// gives 5.
int DigitCount(__int128 v) {
    int n = 1;
    for (v = v < 0 ? -v : v; v >= 10; v /= 10) ++n;
    return n;
}

} // namespace

// Number fields are right-justified by default.
TNumericField::TNumericField(TComponent* owner) : TField(owner) { SetAlignment(taRightJustify); }

// Checks single characters only (digits, signs, exponent letters and the current decimal
// separator), not the shape of the whole number.
bool TNumericField::IsValidChar(char32_t c) const {
    return (c >= '0' && c <= '9') || c == '+' || c == '-' || c == 'e' || c == 'E' ||
           c == static_cast<char32_t>(FormatSettings.DecimalSeparator);
}

void TNumericField::AppendNumber(std::string& out, double value, bool displayText, int defaultDecimals) const {
    // Display text uses DisplayFormat. Edit text uses EditFormat, falling back to DisplayFormat
    // when EditFormat is empty.
    const std::string& fmt = (displayText || EditFormat().empty()) ? DisplayFormat() : EditFormat();
    // An explicit format string overrides every other choice, currency form included.
    if (!fmt.empty()) {
        out += FormatFloat(fmt, value);
        return;
    }
    // The default is general form with 15 significant digits.
    TFloatFormat form = ffGeneral;
    int precision = 15, digits = 0;
    // Currency form applies only to display text with the Currency flag set; edit text stays in
    // general form.
    if (displayText && Currency()) {
        form = ffCurrency;
        digits = FormatSettings.CurrencyDecimals;
    } else if (defaultDecimals >= 0 && displayText) {
        form = ffFixed;
        precision = 18;
        digits = defaultDecimals;
    }
    // AppendFloatText writes into out directly. When it reports failure, FloatToStrF with the same
    // form, precision and digits is appended instead.
    if (!AppendFloatText(out, value, form, precision, digits, FormatSettings))
        out += FloatToStrF(value, form, precision, digits);
}

void TNumericField::AppendCurrency(std::string& out, tv::Currency value, bool displayText) const {
    const std::string& fmt = (displayText || EditFormat().empty()) ? DisplayFormat() : EditFormat();
    // Currency form needs three things: no format string, display text, and the Currency flag.
    const bool currencyForm = fmt.empty() && displayText && Currency();
    // With neither a format nor currency form, CurrToStr writes the currency's own digits.
    // Otherwise a raw value strictly inside ±kDoubleDigits goes through AppendNumber as a double.
    // Larger values use FormatCurr with the format, or CurrToStrF in currency form, so they never
    // pass through a double.
    if (fmt.empty() && !currencyForm)
        out += CurrToStr(value);
    else if (value.Raw() > -kDoubleDigits && value.Raw() < kDoubleDigits)
        AppendNumber(out, value.ToDouble(), displayText, -1);
    else if (!fmt.empty())
        out += FormatCurr(fmt, value);
    else
        out += CurrToStrF(value, ffCurrency, FormatSettings.CurrencyDecimals);
}

// --- integers -------------------------------------------------------------------

TIntegerField::TIntegerField(TComponent* owner) : TIntegerField(owner, ftInteger, INT32_MIN, INT32_MAX) {}

// lo and hi are the type's own range, which applies whenever MinValue and MaxValue are both zero.
TIntegerField::TIntegerField(TComponent* owner, TFieldType type, std::int64_t lo, std::int64_t hi)
    : TNumericField(owner), typeMin_(lo), typeMax_(hi) {
    SetDataType(type);
}

// Null, empty and blank text become Null. Anything else becomes a 64-bit integer, is
// range-checked, and is stored as long long for ftLargeint or as int otherwise.
Variant TIntegerField::Normalize(const Variant& v) const {
    if (v.IsNull() || v.IsEmpty() || IsBlankText(v)) return Null();
    std::int64_t n = 0;
    if (v.VarType() == varString) {
        const std::string s = Trim(v.AsString());
        // Trimmed text must parse with TryStrToInt64; otherwise the invalid-integer error names
        // the text and DisplayName.
        if (!TryStrToInt64(s, n))
            DatabaseError(Format(LoadResString(dbconsts::SInvalidIntegerValue), s, DisplayName()));
    } else if (v.VarType() == varDouble || v.VarType() == varCurrency || v.VarType() == varDate) {
        const double d = v.AsDouble();
        // Non-finite doubles, or magnitudes beyond ±9.2e18 that would not fit an int64 once
        // rounded, raise the range error with the type's bounds.
        if (!std::isfinite(d) || d < -9.2e18 || d > 9.2e18) RangeError(d, double(typeMin_), double(typeMax_));
        // Rounds to the nearest integer, so 2.6 becomes 3.
        n = Round(d);
    } else {
        // Other variant kinds go through AsInt64, and any conversion exception becomes the field's
        // Integer conversion error.
        try {
            n = v.AsInt64();
        } catch (const Exception&) {
            ConvertError("Integer");
        }
    }
    // If either MinValue or MaxValue is nonzero, both are used as given. So setting only MaxValue
    // to 100 makes the range 0..100.
    const std::int64_t lo = (minValue_ != 0 || maxValue_ != 0) ? minValue_ : typeMin_;
    const std::int64_t hi = (minValue_ != 0 || maxValue_ != 0) ? maxValue_ : typeMax_;
    // For example, a default TWordField refuses -1 because its range is 0..65535.
    if (n < lo || n > hi) RangeError(double(n), double(lo), double(hi));
    if (DataType() == ftLargeint) return Variant(static_cast<long long>(n));
    return Variant(static_cast<int>(n));
}

void TIntegerField::SetAsString(const std::string& s) { SetAsVariant(Variant(s)); }

// Appends nothing for null or empty values. A format goes through FormatFloat; without one, the
// plain decimal digits are written.
void TIntegerField::AppendText(std::string& out, bool displayText) const {
    const Variant v = GetData();
    if (v.IsNull() || v.IsEmpty()) return;
    const std::int64_t value = LargeIntOf(v);
    const std::string& fmt = (displayText || EditFormat().empty()) ? DisplayFormat() : EditFormat();
    if (!fmt.empty()) {
        out += FormatFloat(fmt, double(value));
        return;
    }
    // 24 characters hold any int64, whose longest text, INT64_MIN, has 20 characters.
    char digits[24];
    out.append(digits, static_cast<std::size_t>(std::to_chars(digits, digits + sizeof digits, value).ptr - digits));
}

// Each subclass fixes its field type and range: smallint -32768..32767, word 0..65535, autoinc the
// int32 range, and largeint the int64 range.
TSmallintField::TSmallintField(TComponent* owner) : TIntegerField(owner, ftSmallint, -32768, 32767) {}
TWordField::TWordField(TComponent* owner) : TIntegerField(owner, ftWord, 0, 65535) {}
TAutoIncField::TAutoIncField(TComponent* owner) : TIntegerField(owner, ftAutoInc, INT32_MIN, INT32_MAX) {}
TLargeintField::TLargeintField(TComponent* owner) : TIntegerField(owner, ftLargeint, INT64_MIN, INT64_MAX) {}

// --- floats -------------------------------------------------------------------

TFloatField::TFloatField(TComponent* owner) : TNumericField(owner) {
    SetDataType(ftFloat);
    // This is the same 15 significant digits that AppendNumber's general form uses.
    SetPrecision(15);
}

// Text is parsed with ParseFloat. Any other non-null kind must convert through AsDouble, or the
// Float conversion error is raised.
Variant TFloatField::Normalize(const Variant& v) const {
    if (v.IsNull() || v.IsEmpty() || IsBlankText(v)) return Null();
    if (v.VarType() == varString) {
        double d = 0;
        if (!ParseFloat(v.AsString(), d))
            DatabaseError(Format(LoadResString(dbconsts::SInvalidFloatValue), v.AsString(), DisplayName()));
        return Variant(d);
    }
    try {
        return Variant(v.AsDouble());
    } catch (const Exception&) {
        ConvertError("Float");
    }
}

void TFloatField::SetAsString(const std::string& s) { SetAsVariant(Variant(s)); }

void TFloatField::AppendText(std::string& out, bool displayText) const {
    const Variant v = GetData();
    // The stored value, read as a double, goes through AppendNumber with no default decimals.
    if (!v.IsNull() && !v.IsEmpty()) AppendNumber(out, FloatOf(v), displayText, -1);
}

TCurrencyField::TCurrencyField(TComponent* owner) : TFloatField(owner) {
    SetDataType(ftCurrency);
    // A float field with the Currency flag on, so its display text uses currency form.
    SetCurrency(true);
}

// --- decimals -------------------------------------------------------------------

TBCDField::TBCDField(TComponent* owner) : TNumericField(owner) {
    // Size 4 is the number of decimals and 18 the precision.
    SetDataType(ftBCD);
    SetSize(4);
    SetPrecision(18);
}

// Values are stored as tv::Currency. Text parses with the default and then the invariant settings;
// other kinds convert through AsCurrency.
Variant TBCDField::Normalize(const Variant& v) const {
    if (v.IsNull() || v.IsEmpty() || IsBlankText(v)) return Null();
    tv::Currency c;
    if (v.VarType() == varString) {
        const std::string s = Trim(v.AsString());
        if (!TryStrToCurr(s, c) && !TryStrToCurr(s, c, TFormatSettings::Invariant()))
            DatabaseError(Format(LoadResString(dbconsts::SInvalidFloatValue), s, DisplayName()));
    } else {
        try {
            c = v.AsCurrency();
        } catch (const Exception&) {
            ConvertError("BCD");
        }
    }
    return Variant(c);
}

void TBCDField::SetAsString(const std::string& s) { SetAsVariant(Variant(s)); }

// A null field gives a default TBcd. Otherwise the currency is converted, and a BCD exception
// becomes the BCD conversion error.
TBcd TBCDField::AsBCD() const {
    if (IsNull()) return TBcd();
    try {
        return CurrToBcd(AsCurrency());
    } catch (const EBcdException&) {
        ConvertError("BCD");
    }
}

// Stored currency keeps its exact digits through AppendCurrency, while any other stored kind is
// formatted as a double.
void TBCDField::AppendText(std::string& out, bool displayText) const {
    const Variant v = GetData();
    if (v.IsNull() || v.IsEmpty()) return;
    if (v.VarType() == varCurrency)
        AppendCurrency(out, v.AsCurrency(), displayText);
    else
        AppendNumber(out, FloatOf(v), displayText, -1);
}

// Defaults to eight decimals (Size) and precision 15. With Size above four, Kept stores doubles.
TFMTBCDField::TFMTBCDField(TComponent* owner) : TNumericField(owner) {
    SetDataType(ftFMTBcd);
    SetSize(8);
    SetPrecision(15);
}

// Size is clamped to TBcd::MaxScale, and a Size of zero or less gives 0.
int TFMTBCDField::Decimals() const { return Size() > 0 ? std::min(Size(), TBcd::MaxScale) : 0; }

void TFMTBCDField::ValueError() const {
    DatabaseError(Format(LoadResString(dbconsts::SFieldValueError), DisplayName()));
}

// Rounds to the scale and fits the value to Precision. It then stores currency when Size is at
// most four, or a double otherwise.
Variant TFMTBCDField::Kept(const TBcd& value) const {
    const int scale = Decimals();
    TBcd b = value.Rounded(scale);
    // Precision is capped at TBcd::MaxPrecision, and a Precision of zero or less skips this step.
    if (Precision() > 0) b = NormalizeBcd(b, std::min(Precision(), TBcd::MaxPrecision), scale);
    if (Size() <= 4) return Variant(BcdToCurr(b));
    // Past 2^52 not every decimal of the scale has a double of its own.
    const double d = BcdToDouble(b);
    // The double must convert back at this scale to exactly b; otherwise the value error is
    // raised.
    if (DoubleToBcd(d, scale) != b) ValueError();
    return Variant(d);
}

// Every path ends in Kept or the currency branch. Database errors pass through unchanged, BCD
// exceptions become the value error, and other exceptions become the FMTBcd conversion error.
Variant TFMTBCDField::Normalize(const Variant& v) const {
    if (v.IsNull() || v.IsEmpty() || IsBlankText(v)) return Null();
    try {
        switch (v.VarType()) {
        case varString: {
            const std::string s = Trim(v.AsString());
            TBcd b;
            if (!TryStrToBcd(s, b))
                DatabaseError(Format(LoadResString(dbconsts::SInvalidFloatValue), s, DisplayName()));
            return Kept(b);
        }
        case varCurrency: {
            // With Size above four, a currency takes the same TBcd path as the other kinds.
            if (Size() > 4) return Kept(CurrToBcd(v.AsCurrency()));
            // Rounded to the field's decimals without a TBcd, which holds one digit
            // fewer than the widest currencies.
            const __int128 raw = v.AsCurrency().Raw(), unit = Pow10(4 - Decimals());
            __int128 q = raw / unit;
            // Rounds half away from zero. With unit 100, raw 12350 gives q 123 with remainder 50;
            // since 2*50 >= 100, q becomes 124, stored as 1.24. Raw -12350 gives -124.
            if (2 * (raw % unit < 0 ? -(raw % unit) : raw % unit) >= unit) q += raw < 0 ? -1 : 1;
            // For example, Precision 5 with q 123456 has six digits and is refused.
            if (Precision() > 0 && Precision() < TBcd::MaxPrecision && DigitCount(q) > Precision()) ValueError();
            // Rounding up can push the rescaled value past int64. The __int128 product is checked
            // before the cast.
            if (q * unit > INT64_MAX || q * unit < INT64_MIN) ValueError();
            return Variant(tv::Currency::FromRaw(static_cast<std::int64_t>(q * unit)));
        }
        case varSmallint:
        case varInteger:
        case varByte:
        // Integer kinds become a TBcd with no decimals, and Kept then applies scale and precision.
        case varInt64: return Kept(TBcd(v.AsInt64(), 0));
        // Doubles and any remaining kind are read as a double and rounded to the field's decimals.
        default: return Kept(DoubleToBcd(v.AsDouble(), Decimals()));
        }
    } catch (const EDatabaseError&) {
        throw;
    } catch (const EBcdException&) {
        ValueError();
    } catch (const Exception&) {
        ConvertError("FMTBcd");
    }
}

// A double-backed value is rebuilt as a TBcd and printed normalized. Currency and other kinds use
// VarToStr.
std::string TFMTBCDField::AsString() const {
    const Variant v = GetData();
    if (v.IsNull() || v.IsEmpty()) return {};
    if (v.VarType() == varDouble) return BcdToStr(AsBCD().Normalized());
    return VarToStr(v);
}

void TFMTBCDField::SetAsString(const std::string& s) { SetAsVariant(Variant(s)); }

// Currency converts exactly. A double converts at the field's scale when Size exceeds four, and
// with DoubleToBcd's own default otherwise.
TBcd TFMTBCDField::AsBCD() const {
    const Variant v = GetData();
    if (v.IsNull() || v.IsEmpty()) return TBcd();
    try {
        if (v.VarType() == varCurrency) return CurrToBcd(v.AsCurrency());
        return Size() > 4 ? DoubleToBcd(v.AsDouble(), Decimals()) : DoubleToBcd(v.AsDouble());
    } catch (const EBcdException&) {
        ConvertError("BCD");
    }
}

// Kept runs before SetAsVariant, so a value that does not fit raises the value error before
// anything is stored.
void TFMTBCDField::SetAsBCD(const TBcd& v) {
    Variant kept;
    try {
        kept = Kept(v);
    } catch (const EBcdException&) {
        ValueError();
    }
    SetAsVariant(kept);
}

// A double with no format and no currency display is printed from its TBcd, showing every decimal
// of the scale.
void TFMTBCDField::AppendText(std::string& out, bool displayText) const {
    const Variant v = GetData();
    if (v.IsNull() || v.IsEmpty()) return;
    if (v.VarType() == varCurrency) return AppendCurrency(out, v.AsCurrency(), displayText);
    const std::string& fmt = (displayText || EditFormat().empty()) ? DisplayFormat() : EditFormat();
    if (!fmt.empty() || (displayText && Currency()))
        AppendNumber(out, FloatOf(v), displayText, -1);
    else
        out += BcdToStr(AsBCD().Normalized());
}

} // namespace tv
