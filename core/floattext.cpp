#include "core/floattext.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>

namespace tv {

namespace {

// A positive number as 0.d1d2d3... × 10^exponent, without trailing zero
// digits; zero has none.
struct Digits {
    char digit[24];
    int count = 0;
    int exponent = 0;
    bool IsZero() const { return count == 0; }
};

void DropTrailingZeros(Digits& d) {
    while (d.count > 0 && d.digit[d.count - 1] == '0') --d.count;
    if (d.count == 0) d.exponent = 0;
}

// to_chars' scientific form, "d[.ddd]e±xx" (two or three exponent digits).
void ReadScientific(const char* p, const char* end, Digits& d) {
    const char* e = end[-4] == 'e' ? end - 4 : end - 5;
    d.digit[0] = p[0];
    d.count = 1;
    if (e > p + 1) {
        std::copy(p + 2, e, d.digit + 1);
        d.count += static_cast<int>(e - (p + 2));
    }
    int exponent = 0;
    for (const char* x = e + 2; x < end; ++x) exponent = exponent * 10 + (*x - '0');
    d.exponent = (e[1] == '-' ? -exponent : exponent) + 1;
    DropTrailingZeros(d);
}

// Keeps `keep` leading digits and rounds the rest away, halves up.
void RoundAt(Digits& d, int keep) {
    if (d.IsZero() || keep >= d.count) return;
    if (keep < 0) {
        d.count = 0;
        d.exponent = 0;
        return;
    }
    const bool up = d.digit[keep] >= '5';
    d.count = keep;
    if (up) {
        int i = keep - 1;
        while (i >= 0 && d.digit[i] == '9') d.digit[i--] = '0';
        if (i >= 0) {
            ++d.digit[i];
        } else {
            d.digit[0] = '1';
            d.count = 1;
            ++d.exponent;
        }
    }
    DropTrailingZeros(d);
}

// A value of at most four decimals below 10^11 (most prices, costs and
// quantities): the decimal of its ten-thousandths, when that decimal, read as
// a double, is the value. Such a decimal of at most 15 digits is the only one
// of 15 digits that reads back as the value, so it stands for the shortest.
bool ReadTenThousandths(double value, Digits& d) {
    if (!(value < 1e11)) return false;
    auto n = static_cast<std::int64_t>(value * 1e4 + 0.5);
    if (static_cast<double>(n) / 1e4 != value) return false;
    int zeros = 0;
    for (; n % 10 == 0; n /= 10) ++zeros;
    const char* end = std::to_chars(d.digit, d.digit + sizeof d.digit, n).ptr;
    d.count = static_cast<int>(end - d.digit);
    d.exponent = d.count + zeros - 4;
    return true;
}

// The digits of a positive finite value rounded to `precision` significant
// ones as printf's "%.*e" rounds them (to the nearest, an exact half to even).
// They come from the shortest digits that read back as the value, rounded
// halves up: no other decimal of `precision` digits lies as near the value,
// and no halfway point between two such decimals lies between the value and
// its shortest digits, unless those digits end on the halfway point itself
// (one more digit than `precision`, a 5). Only then is the value converted
// again to exactly `precision` digits. This holds while the value's own
// spacing is finer than that of the decimals, which subnormal values, with
// fewer bits, do not keep: they are converted to `precision` digits at once.
void SignificantDigits(double value, int precision, Digits& d) {
    char text[40];
    bool read = false;
    if (value >= std::numeric_limits<double>::min()) {
        read = ReadTenThousandths(value, d);
        if (!read) {
            const char* end = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific).ptr;
            ReadScientific(text, end, d);
            read = true;
        }
    }
    if (!read || (d.count == precision + 1 && d.digit[precision] == '5')) {
        const char* end =
            std::to_chars(text, text + sizeof text, value, std::chars_format::scientific, precision - 1).ptr;
        ReadScientific(text, end, d);
    } else {
        RoundAt(d, precision);
    }
}

// The general form: plain digits for exponents from -3 to the precision,
// else one digit, the rest after the separator and "E" with the exponent
// padded to expDigits.
char* WriteGeneral(char* p, const Digits& d, bool negative, int precision, int expDigits, char separator) {
    if (d.IsZero()) {
        *p++ = '0';
        return p;
    }
    if (negative) *p++ = '-';
    if (d.exponent > precision || d.exponent < -3) {
        *p++ = d.digit[0];
        if (d.count > 1) {
            *p++ = separator;
            p = std::copy(d.digit + 1, d.digit + d.count, p);
        }
        *p++ = 'E';
        int e = d.exponent - 1;
        if (e < 0) {
            *p++ = '-';
            e = -e;
        }
        char exponent[8];
        const char* end = std::to_chars(exponent, exponent + sizeof exponent, e).ptr;
        for (int pad = expDigits - static_cast<int>(end - exponent); pad > 0; --pad) *p++ = '0';
        return std::copy(static_cast<const char*>(exponent), end, p);
    }
    if (d.exponent <= 0) {
        *p++ = '0';
        *p++ = separator;
        p = std::fill_n(p, -d.exponent, '0');
        return std::copy_n(d.digit, d.count, p);
    }
    if (d.exponent >= d.count) return std::fill_n(std::copy_n(d.digit, d.count, p), d.exponent - d.count, '0');
    p = std::copy_n(d.digit, d.exponent, p);
    *p++ = separator;
    return std::copy_n(d.digit + d.exponent, d.count - d.exponent, p);
}

// The whole part of a fixed form, "0" when there is none, grouped by
// thousands when asked.
char* WriteWhole(char* p, const Digits& d, bool grouped, char separator) {
    if (d.exponent <= 0) {
        *p++ = '0';
        return p;
    }
    if (!grouped) {
        const int shown = std::min(d.count, d.exponent);
        return std::fill_n(std::copy_n(d.digit, shown, p), d.exponent - shown, '0');
    }
    int group = d.exponent % 3 == 0 ? 3 : d.exponent % 3;
    for (int i = 0;;) {
        for (; group > 0; --group, ++i) *p++ = i < d.count ? d.digit[i] : '0';
        if (i == d.exponent) return p;
        *p++ = separator;
        group = 3;
    }
}

// Exactly `decimals` fraction digits after the separator.
char* WriteFraction(char* p, const Digits& d, int decimals, char separator) {
    *p++ = separator;
    const int zeros = std::clamp(-d.exponent, 0, decimals);
    p = std::fill_n(p, zeros, '0');
    const int first = std::max(d.exponent, 0);
    const int shown = std::clamp(d.count - first, 0, decimals - zeros);
    return std::fill_n(std::copy_n(d.digit + first, shown, p), decimals - zeros - shown, '0');
}

// Where the currency symbol (C) and the number (N) go, by CurrencyFormat and
// NegCurrFormat; a format out of range takes "$1" and "-$1".
// clang-format off
constexpr std::string_view kPositiveCurrency[] = {"CN", "NC", "C N", "N C"};
constexpr std::string_view kNegativeCurrency[] = {"(CN)", "-CN",  "C-N",  "CN-",  "(NC)", "-NC",   "N-C",   "NC-",
                                                  "-N C", "-C N", "N C-", "C N-", "C -N", "N- C", "(C N)", "(N C)"};
// clang-format on

void AppendCurrency(std::string& out, std::string_view number, bool negative, const TFormatSettings& fs) {
    const int format = negative ? fs.NegCurrFormat : fs.CurrencyFormat;
    const int forms = negative ? 16 : 4;
    const std::string_view layout = negative ? kNegativeCurrency[format >= 0 && format < forms ? format : 1]
                                             : kPositiveCurrency[format >= 0 && format < forms ? format : 0];
    const std::string_view symbol = fs.CurrencyString;
    const std::size_t at = out.size();
    out.resize(at + layout.size() - 2 + symbol.size() + number.size());
    char* p = out.data() + at;
    for (const char c : layout) {
        if (c == 'C')
            p = std::copy(symbol.begin(), symbol.end(), p);
        else if (c == 'N')
            p = std::copy(number.begin(), number.end(), p);
        else
            *p++ = c;
    }
}

} // namespace

bool AppendFloatText(std::string& out, double value, TFloatFormat format, int precision, int digits,
                     const TFormatSettings& fs) {
    if (format == ffExponent || !std::isfinite(value)) return false;
    precision = std::clamp(precision, 1, 15);
    const bool negative = std::signbit(value) && value != 0;
    Digits d;
    if (value != 0) SignificantDigits(std::fabs(value), precision, d);
    char text[64];
    char* p = text;
    if (format == ffGeneral) {
        p = WriteGeneral(p, d, negative, precision, std::clamp(digits, 0, 4), fs.DecimalSeparator);
    } else if (d.exponent > precision) {
        p = WriteGeneral(p, d, negative, precision, 0, fs.DecimalSeparator);
    } else {
        // Fixed, number and currency: `digits` decimals, rounded halves up,
        // and the whole part grouped by thousands unless fixed.
        digits = std::clamp(digits, 0, 18);
        RoundAt(d, d.exponent + digits);
        const bool shownNegative = negative && !d.IsZero();
        if (shownNegative && format != ffCurrency) *p++ = '-';
        char* const number = p;
        p = WriteWhole(p, d, format != ffFixed, fs.ThousandSeparator);
        if (digits > 0) p = WriteFraction(p, d, digits, fs.DecimalSeparator);
        if (format == ffCurrency) {
            AppendCurrency(out, std::string_view(number, static_cast<std::size_t>(p - number)), shownNegative, fs);
            return true;
        }
    }
    out.append(text, p);
    return true;
}

} // namespace tv
