/*
 * Turns the current row of a Firebird statement into Variants. Describe reads the prepared
 * statement's SQL types and scales once and stores a plan in columns_. ReadWith then walks each
 * row's raw message bytes by that plan and hands every decoded value to a put callback; Read,
 * Append and Make differ only in where that value is built. Columns the plan leaves as Other go
 * through ReadColumn, and so do values outside the fast ranges (large scaled numbers, days or
 * times a TDateTime cannot hold). ReadColumn converts through the statement's accessors and
 * refuses scaled numbers that a currency or double would change. Describe must run before any
 * read.
 */
#include "framework/data/sql/columnreader.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <ibase.h>
#include <memory>
#include <string>
#include <type_traits>

#include "core/bcd.h"
#include "core/datetime.h"
#include "core/formatsettings.h"
#include "core/sysformat.h"
#include "framework/data/dberror.h"

namespace tv {

namespace {

// Unscaled values below this fit a currency at any scale from 0 to 4.
constexpr std::int64_t kCurrencyExact = INT64_MAX / 10000;
// Unscaled values below 2^52 become doubles that read back as the same decimal.
constexpr std::int64_t kDoubleExact = std::int64_t{1} << 52;

// Arguments: the value's text, the column name and, for the second message, the count of decimals.
constexpr const char* SPastCurrency = "El valor %s de la columna \"%s\" está fuera del rango de una moneda "
                                      "(±922.337.203.685.477,5807); revise sus valores.";
constexpr const char* STooManyDigits = "El valor %s de la columna \"%s\" tiene más cifras de las que el programa "
                                       "guarda exactas con %d decimales; revise sus valores.";

// 128-bit, so the product of any int64 with these powers can't overflow before the range check;
// Pow10(0) is 1.
__int128 Pow10(int n) {
    __int128 p = 1;
    while (n-- > 0) p *= 10;
    return p;
}

// Days of the proleptic Gregorian calendar, counted from 1970-01-01.
constexpr std::int64_t CivilDays(std::int64_t y, unsigned m, unsigned d) {
    // Counts the year from March, so a leap day falls at its end; tracing 1970-01-01 gives y 1969,
    // era 4, yoe 369, doy 306, doe 135080, and a result of 0.
    y -= m <= 2;
    // Floors the division for negative years, so era stays right before year 0.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

// The server counts days from 1858-11-17, a TDateTime from 1899-12-30.
constexpr std::int64_t kServerEpoch = CivilDays(1858, 11, 17);
// A server day d becomes the TDateTime value d - kDateShift; this difference comes to 15018.
constexpr std::int64_t kDateShift = CivilDays(1899, 12, 30) - kServerEpoch;
// The days a TDateTime encodes: years 1 to 9999.
constexpr std::int64_t kFirstDay = CivilDays(1, 1, 1) - kServerEpoch;
// DateOf refuses server days outside [kFirstDay, kLastDay], so callers fall back to ReadColumn.
constexpr std::int64_t kLastDay = CivilDays(9999, 12, 31) - kServerEpoch;
// The server's times count ten-thousandths of a second; a TDateTime's, milliseconds.
constexpr std::uint32_t kTimeUnitsPerDay = 864000000;
// A double, so TimeOf divides in floating point.
constexpr double kMSecsPerDay = 86400000;

// On true, out holds whole days since the TDateTime epoch; out is untouched on false.
bool DateOf(ISC_DATE d, double& out) {
    if (d < kFirstDay || d > kLastDay) return false;
    out = static_cast<double>(d - kDateShift);
    return true;
}

// Truncates to whole milliseconds first: t 12345 (1.2345 s) gives 1234 ms, then 1234 / 86400000 of
// a day. Values of a day or more are refused.
bool TimeOf(ISC_TIME t, double& out) {
    if (t >= kTimeUnitsPerDay) return false;
    out = static_cast<double>(static_cast<std::int64_t>(t / 10)) / kMSecsPerDay;
    return true;
}

// The value is built in its slot, not moved there from a temporary: a
// variant written in two halves and read back whole at once stalls the
// processor's store forwarding at every column.
template <class T>
void Put(Variant& slot, const T& value) {
    // Destroys the old value before building the new one. If the build throws, the slot is rebuilt
    // empty, so the vector never holds a destroyed element.
    std::destroy_at(&slot);
    try {
        std::construct_at(&slot, value);
    } catch (...) {
        std::construct_at(&slot);
        throw;
    }
}

// memcpy avoids unaligned reads of the message buffer. The value is sign-extended to 64 bits, and
// any width other than 2 or 4 reads 8 bytes.
std::int64_t Integer(const unsigned char* p, unsigned width) {
    switch (width) {
    // clang-format off
    case 2: { std::int16_t v; std::memcpy(&v, p, 2); return v; }
    case 4: { std::int32_t v; std::memcpy(&v, p, 4); return v; }
    default: { std::int64_t v; std::memcpy(&v, p, 8); return v; }
        // clang-format on
    }
}

// The value's own digits and its column's name in the error.
[[noreturn]] void Refuse(const fb::FbStatement& s, int i, bool pastCurrency) {
    // The digits come from AsString with '.' changed to the locale's decimal separator; the
    // decimal count shown is -scale.
    const fb::FbColumn& c = s.Column(i);
    std::string value = s.AsString(i);
    std::replace(value.begin(), value.end(), '.', FormatSettings.DecimalSeparator);
    throw EDatabaseError(pastCurrency ? Format(SPastCurrency, value, c.name)
                                      : Format(STooManyDigits, value, c.name, -c.scale));
}

// An exact numeric as the field over it keeps it: a currency up to four
// decimals, a double past them. A value that would become another number there
// is refused.
Variant KeptDecimal(const fb::FbStatement& s, int i, std::int64_t unscaled) {
    // Four decimals or fewer: widened to the currency's four, e.g. unscaled 12345 at scale -2
    // gives raw 1234500, which is 123.45. If that leaves int64, the value is refused as past the
    // currency range.
    const int decimals = -s.Column(i).scale;
    if (decimals <= 4) {
        const __int128 raw = static_cast<__int128>(unscaled) * Pow10(4 - decimals);
        if (raw > INT64_MAX || raw < INT64_MIN) Refuse(s, i, true);
        return Variant(Currency::FromRaw(static_cast<std::int64_t>(raw)));
    }
    // Correctly rounded; below 2^52 it reads back as the same decimal at any
    // scale, and a field keeps at most eight decimals.
    const std::string text = std::to_string(unscaled) + "e-" + std::to_string(decimals);
    // The text "12345e-6" parsed by from_chars gives the correctly rounded double for 0.012345.
    double d = 0;
    std::from_chars(text.data(), text.data() + text.size(), d);
    // Small magnitudes at a scale the BCD keeps are taken as they are, with no further check.
    if (unscaled > -kDoubleExact && unscaled < kDoubleExact && decimals <= TBcd::MaxScale) return Variant(d);
    // Otherwise the double is rounded to the kept decimals and scaled back by 10^(decimals -
    // kept). It must give back the exact unscaled value, so any digit that would be lost makes the
    // value refused.
    const int kept = std::min(decimals, TBcd::MaxScale);
    bool whole = false;
    try {
        whole = static_cast<__int128>(DoubleToBcd(d, kept).Unscaled()) * Pow10(decimals - kept) == unscaled;
    } catch (const EBcdException&) {}
    if (!whole) Refuse(s, i, false);
    return Variant(d);
}

} // namespace

void TColumnReader::Describe(const fb::FbStatement& s, bool trimChar) {
    trimChar_ = trimChar;
    const int n = s.ColumnCount();
    // Every column starts as Other, so types not listed below go through ReadColumn.
    columns_.assign(static_cast<std::size_t>(n), Column{});
    for (int i = 0; i < n; ++i) {
        const fb::FbColumn& c = s.Column(i);
        Column& r = columns_[static_cast<std::size_t>(i)];
        const bool integer = c.sqlType == SQL_SHORT || c.sqlType == SQL_LONG || c.sqlType == SQL_INT64;
        // Scaled integers never reach the switch. Scales -1 to -4 become Money; finer scales stay
        // Other, so KeptDecimal decides them.
        if (integer && c.scale < 0) {
            if (c.scale >= -4) {
                static constexpr std::int64_t kFactor[] = {10000, 1000, 100, 10, 1};
                r.kind = Kind::Money;
                r.width = static_cast<std::uint8_t>(c.sqlType == SQL_SHORT ? 2 : c.sqlType == SQL_LONG ? 4 : 8);
                // Scale -2 picks 100: an unscaled 12345 times 100 is the raw currency 1234500.
                r.factor = kFactor[-c.scale];
            }
            continue;
        }
        switch (c.sqlType) {
        case SQL_TEXT:
            // Without trimChar, CHAR stays Other, and ReadColumn returns it with its padding.
            if (trimChar) r.kind = Kind::Text, r.length = c.length;
            break;
        case SQL_VARYING: r.kind = Kind::Varying; break;
        case SQL_SHORT: r.kind = Kind::Small; break;
        case SQL_LONG: r.kind = Kind::Integer; break;
        case SQL_INT64: r.kind = Kind::Large; break;
        case SQL_DOUBLE: r.kind = Kind::Double; break;
        case SQL_FLOAT: r.kind = Kind::Float; break;
        case SQL_TYPE_DATE: r.kind = Kind::Date; break;
        case SQL_TYPE_TIME: r.kind = Kind::Time; break;
        case SQL_TIMESTAMP: r.kind = Kind::Timestamp; break;
        case SQL_BLOB: r.kind = Kind::Blob; break;
        case SQL_BOOLEAN: r.kind = Kind::Boolean; break;
        default: break;
        }
    }
}

// Each value goes to put(k, value), built where it is to stay.
template <class Put>
void TColumnReader::ReadWith(fb::FbStatement& s, Put put) const {
    // Shared by every null column, so put always receives a reference to a live Variant.
    static const Variant null = Null();
    const std::size_t n = columns_.size();
    for (std::size_t k = 0; k < n; ++k) {
        const int i = static_cast<int>(k);
        // Checked before RowData, whose bytes mean nothing for a null column.
        if (s.RowIsNull(i)) {
            put(k, null);
            continue;
        }
        const Column& c = columns_[k];
        const unsigned char* p = s.RowData(i);
        switch (c.kind) {
        case Kind::Text: {
            // The message pads to the byte length.
            std::size_t len = c.length;
            while (len > 0 && p[len - 1] == ' ') --len;
            put(k, std::string_view(reinterpret_cast<const char*>(p), len));
            break;
        }
        case Kind::Varying: {
            unsigned short len;
            // The first two bytes give the length, and the text follows them.
            std::memcpy(&len, p, 2);
            put(k, std::string_view(reinterpret_cast<const char*>(p + 2), len));
            break;
        }
        // Small and Integer become int, Large becomes long long.
        case Kind::Small: put(k, static_cast<int>(Integer(p, 2))); break;
        case Kind::Integer: put(k, static_cast<int>(Integer(p, 4))); break;
        case Kind::Large: put(k, static_cast<long long>(Integer(p, 8))); break;
        case Kind::Money: {
            const std::int64_t u = Integer(p, c.width);
            // Below INT64_MAX / 10000, u * factor can't overflow. Larger values go to ReadColumn,
            // which checks them.
            if (u > -kCurrencyExact && u < kCurrencyExact)
                put(k, Currency::FromRaw(u * c.factor));
            else
                put(k, ReadColumn(s, i, trimChar_));
            break;
        }
        case Kind::Double: {
            double d;
            std::memcpy(&d, p, 8);
            put(k, d);
            break;
        }
        case Kind::Float: {
            float f;
            std::memcpy(&f, p, 4);
            // Widened to double, which holds every float exactly.
            put(k, static_cast<double>(f));
            break;
        }
        case Kind::Date: {
            ISC_DATE d;
            std::memcpy(&d, p, sizeof d);
            double v;
            if (DateOf(d, v))
                put(k, TDateTime(v));
            else
                put(k, ReadColumn(s, i, trimChar_));
            break;
        }
        case Kind::Time: {
            ISC_TIME t;
            std::memcpy(&t, p, sizeof t);
            double v;
            if (TimeOf(t, v))
                put(k, TDateTime(v));
            else
                put(k, ReadColumn(s, i, trimChar_));
            break;
        }
        case Kind::Timestamp: {
            ISC_TIMESTAMP ts;
            std::memcpy(&ts, p, sizeof ts);
            double d, t;
            // Both halves must be valid; if either fails, the whole timestamp goes to ReadColumn.
            if (DateOf(ts.timestamp_date, d) && TimeOf(ts.timestamp_time, t))
                put(k, ComposeDateTime(TDateTime(d), TDateTime(t)));
            else
                put(k, ReadColumn(s, i, trimChar_));
            break;
        }
        case Kind::Blob: put(k, s.BlobView(i)); break;
        // Any nonzero byte is true.
        case Kind::Boolean: put(k, *p != 0); break;
        case Kind::Other: put(k, ReadColumn(s, i, trimChar_)); break;
        }
    }
}

void TColumnReader::Read(fb::FbStatement& s, std::vector<Variant>& values) const {
    // values must already hold Count() live Variants, which Put replaces in place.
    ReadWith(s, [&](std::size_t k, const auto& value) { Put(values[k], value); });
}

void TColumnReader::Append(fb::FbStatement& s, std::vector<Variant>& values) const {
    // One reservation for the row, so emplace_back does not reallocate part way through it.
    values.reserve(values.size() + columns_.size());
    ReadWith(s, [&](std::size_t, const auto& value) { values.emplace_back(value); });
}

void TColumnReader::Make(fb::FbStatement& s, Variant* room, VariantTextRoom* texts) const {
    // Counts the Variants built so far, so a throw destroys only those.
    std::size_t made = 0;
    try {
        ReadWith(s, [&](std::size_t k, const auto& value) {
            // Only text values may take their bytes from texts; without texts they are built in
            // place like the rest.
            if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string_view>) {
                if (texts)
                    texts->Make(room + k, value);
                else
                    std::construct_at(room + k, value);
            } else {
                std::construct_at(room + k, value);
            }
            // Set after each construction succeeds, so the slot that threw is not destroyed.
            made = k + 1;
        });
    } catch (...) {
        // Leaves room holding no values again before the exception goes on.
        std::destroy_n(room, made);
        throw;
    }
}

// Works from the declared type alone, through the statement's accessors, with no plan.
Variant TColumnReader::ReadColumn(fb::FbStatement& s, int i, bool trimChar) {
    if (s.IsNull(i)) return Null();
    const fb::FbColumn& c = s.Column(i);
    switch (c.sqlType) {
    case SQL_TEXT: return trimChar ? Variant(s.TextView(i)) : Variant(s.AsString(i, false));
    case SQL_VARYING: return Variant(s.TextView(i));
    case SQL_SHORT:
    case SQL_LONG:
    case SQL_INT64: {
        const std::int64_t u = s.Unscaled(i);
        if (c.scale < 0 && c.scale >= -4) {
            // Exact in a currency while well inside its range; larger values take the checked way.
            static constexpr std::int64_t kScale[] = {10000, 1000, 100, 10, 1};
            // The same fast path as Money in ReadWith.
            if (u > -kCurrencyExact && u < kCurrencyExact) return Variant(Currency::FromRaw(u * kScale[-c.scale]));
        }
        // Scales finer than -4, or values too large for the fast path, are checked by KeptDecimal.
        if (c.scale < 0) return KeptDecimal(s, i, u);
        if (c.sqlType == SQL_INT64) return Variant(static_cast<long long>(u));
        // SQL_SHORT and SQL_LONG without a negative scale become int.
        return Variant(static_cast<int>(u));
    }
    case SQL_FLOAT:
    case SQL_DOUBLE:
    case SQL_D_FLOAT: return Variant(s.AsDouble(i));
    case SQL_TYPE_DATE:
    case SQL_TYPE_TIME:
    case SQL_TIMESTAMP: return Variant(s.AsDateTime(i));
    case SQL_BLOB: return Variant(s.BlobView(i));
    case SQL_BOOLEAN: return Variant(s.AsBoolean(i));
    // Types not listed here read as Null.
    default: return Null();
    }
}

} // namespace tv
