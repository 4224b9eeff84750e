/*
 * Holds a decimal as a 64-bit unscaled integer and a scale of 0 to 8, so the value is unscaled ×
 * 10^-scale. Sums, differences, products and comparisons first bring both operands to one scale in
 * 128-bit integers, so no intermediate step overflows. Fit then turns any 128-bit result back into
 * a TBcd, and the constructor checks every value it is given. Text and double conversions work on
 * decimal digit strings, and currency conversions go through a raw count of ten-thousandths.
 */
#include "core/bcd.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/sysconsts.h"
#include "core/sysformat.h"

namespace tv {

namespace {

using i128 = __int128;

// Every unscaled value is checked against this bound, so it always fits an int64 and the range is
// symmetric: negating a valid value stays valid.
constexpr std::int64_t kMaxUnscaled = 999999999999999999LL; // 18 digits

// Repeated multiplication with no overflow check, and a negative n gives 1. The callers here keep
// n far below 38, which is about the largest power of ten an i128 can hold.
i128 Pow10(int n) {
    i128 r = 1;
    while (n-- > 0) r *= 10;
    return r;
}

[[noreturn]] void Overflow() { throw EBcdOverflowException(LoadResString(SBcdOverflow)); }

// n / 10^k rounded half away from zero.
i128 DivRoundAway(i128 n, int k) {
    // A k of zero or below scales up instead: k = -2 turns n = 7 into 700.
    if (k <= 0) return n * Pow10(-k);
    const i128 d = Pow10(k);
    i128 q = n / d, r = n % d;
    if (r < 0) r = -r;
    // C++ division truncates toward zero, so the quotient is moved one step away from zero when
    // the remainder is at least half: for n = -25 and k = 1, q = -2 and r = 5, and 10 >= 10 gives
    // -3.
    if (2 * r >= d) q += n < 0 ? -1 : 1;
    return q;
}

// n / 10^k rounded half to even.
i128 DivRoundEven(i128 n, int k) {
    const i128 d = Pow10(k);
    i128 q = n / d, r = n % d;
    if (r < 0) r = -r;
    // An exact half moves only an odd quotient: 25 with k = 1 stays 2, 35 becomes 4, and 26
    // becomes 3.
    if (2 * r > d || (2 * r == d && q % 2 != 0)) q += n < 0 ? -1 : 1;
    return q;
}

// Zero counts as one digit, and the sign is ignored.
int DigitCount(i128 v) {
    if (v < 0) v = -v;
    int n = 1;
    while (v >= 10) {
        v /= 10;
        ++n;
    }
    return n;
}

bool TooLong(i128 unscaled) { return unscaled > kMaxUnscaled || unscaled < -kMaxUnscaled; }

// Builds a TBcd from an unscaled value of any size: decimals past the eighth are
// rounded away, trailing zeros dropped while too long, and a value that still
// needs more than 18 digits overflows.
TBcd Fit(i128 unscaled, int scale) {
    // Example: 0.0001 × 0.00001 arrives as 1 at scale 9, and DivRoundAway(1, 1) makes it 0 at
    // scale 8.
    if (scale > TBcd::MaxScale) {
        unscaled = DivRoundAway(unscaled, scale - TBcd::MaxScale);
        scale = TBcd::MaxScale;
    }
    // Zeros are dropped only while the value is too long, so 10^18 at scale 1 becomes 10^17 at
    // scale 0 rather than overflowing.
    while (scale > 0 && TooLong(unscaled) && unscaled % 10 == 0) {
        unscaled /= 10;
        --scale;
    }
    if (TooLong(unscaled)) Overflow();
    return TBcd(static_cast<std::int64_t>(unscaled), scale);
}

// The two values over a common scale.
void Align(const TBcd& a, const TBcd& b, i128& ua, i128& ub, int& scale) {
    // 1.5 and 0.25 become 150 and 25 at scale 2. An int64 times at most 10^8 still fits an i128,
    // so the sum that follows cannot overflow.
    scale = std::max(a.Scale(), b.Scale());
    ua = static_cast<i128>(a.Unscaled()) * Pow10(scale - a.Scale());
    ub = static_cast<i128>(b.Unscaled()) * Pow10(scale - b.Scale());
}

} // namespace

TBcd::TBcd(std::int64_t unscaled, int scale) : unscaled_(unscaled), scale_(scale) {
    // A default-constructed TBcd is 0 at scale 0 and never passes through this check.
    if (scale < 0 || scale > MaxScale || unscaled > kMaxUnscaled || unscaled < -kMaxUnscaled) Overflow();
}

// 0.05, stored as 5 at scale 2, needs 2 digits, and 123.4 needs 4.
int TBcd::Precision() const { return std::max(DigitCount(unscaled_), std::max(scale_, 1)); }

TBcd TBcd::Rounded(int scale) const {
    if (scale < 0 || scale > MaxScale) Overflow();
    // 1.25 rounded to scale 1 gives DivRoundAway(125, 1) = 13, so 1.3. Padding can also overflow:
    // 10^17 at scale 2 would need 20 digits.
    const i128 v = scale >= scale_ ? static_cast<i128>(unscaled_) * Pow10(scale - scale_)
                                   : DivRoundAway(unscaled_, scale_ - scale);
    if (v > kMaxUnscaled || v < -kMaxUnscaled) Overflow();
    return TBcd(static_cast<std::int64_t>(v), scale);
}

TBcd TBcd::Normalized() const {
    std::int64_t u = unscaled_;
    int s = scale_;
    // Zero at any scale ends as 0 at scale 0.
    while (s > 0 && u % 10 == 0) {
        u /= 10;
        --s;
    }
    return TBcd(u, s);
}

TBcd TBcd::operator-() const { return TBcd(-unscaled_, scale_); }

TBcd operator+(const TBcd& a, const TBcd& b) {
    i128 ua, ub;
    int scale;
    Align(a, b, ua, ub, scale);
    return Fit(ua + ub, scale);
}

TBcd operator-(const TBcd& a, const TBcd& b) {
    i128 ua, ub;
    int scale;
    Align(a, b, ua, ub, scale);
    return Fit(ua - ub, scale);
}

TBcd operator*(const TBcd& a, const TBcd& b) {
    // Each factor is below 10^18, so the product stays below 10^36 and fits an i128. The scale can
    // reach 16, and Fit rounds it back to 8.
    return Fit(static_cast<i128>(a.Unscaled()) * b.Unscaled(), a.Scale() + b.Scale());
}

bool operator==(const TBcd& a, const TBcd& b) { return BcdCompare(a, b) == 0; }

std::strong_ordering operator<=>(const TBcd& a, const TBcd& b) {
    const int c = BcdCompare(a, b);
    return c < 0 ? std::strong_ordering::less : (c > 0 ? std::strong_ordering::greater : std::strong_ordering::equal);
}

int BcdCompare(const TBcd& a, const TBcd& b) {
    i128 ua, ub;
    int scale;
    Align(a, b, ua, ub, scale);
    // 1.50 (150 at scale 2) and 1.5 (15 at scale 1) both align to 150, so they compare equal.
    return ua < ub ? -1 : (ua > ub ? 1 : 0);
}

TBcd NormalizeBcd(const TBcd& value, int precision, int scale) {
    // The digit test counts the unscaled digits after rounding. For example, 123.45 with precision
    // 4 and scale 2 keeps 12345, which has five digits and overflows.
    const TBcd r = value.Rounded(std::clamp(scale, 0, TBcd::MaxScale));
    if (DigitCount(r.Unscaled()) > precision) Overflow();
    return r;
}

std::string BcdToStr(const TBcd& value) { return BcdToStr(value, FormatSettings); }

std::string BcdToStr(const TBcd& value, const TFormatSettings& fs) {
    const TBcd n = value.Normalized();
    std::int64_t u = n.Unscaled();
    // Negating u cannot overflow because the range is symmetric. For 5 at scale 3, the text "5" is
    // padded to "0005" and split into "0.005".
    std::string digits = std::to_string(u < 0 ? -u : u);
    if (n.Scale() > 0) {
        if (static_cast<int>(digits.size()) <= n.Scale())
            digits.insert(0, static_cast<std::size_t>(n.Scale()) + 1 - digits.size(), '0');
        digits.insert(digits.size() - static_cast<std::size_t>(n.Scale()), 1, fs.DecimalSeparator);
    }
    return u < 0 ? "-" + digits : digits;
}

bool TryStrToBcd(std::string_view s, TBcd& value) { return TryStrToBcd(s, value, FormatSettings); }

bool TryStrToBcd(std::string_view s, TBcd& value, const TFormatSettings& fs) {
    // Every byte up to and including the space counts as a blank at either end.
    std::size_t i = 0, e = s.size();
    while (i < e && static_cast<unsigned char>(s[i]) <= ' ') ++i;
    while (e > i && static_cast<unsigned char>(s[e - 1]) <= ' ') --e;
    bool negative = false;
    if (i < e && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    std::string digits;
    int scale = 0;
    bool point = false;
    for (; i < e; ++i) {
        const char c = s[i];
        if (c >= '0' && c <= '9') {
            // Zeros are skipped only before the point, so in "0.05" the zero after the point is
            // kept and the scale becomes 2.
            if (digits.empty() && c == '0' && !point) continue;
            digits += c;
            if (point) ++scale;
        } else if (c == fs.DecimalSeparator && !point) {
            point = true;
        } else {
            return false;
        }
    }
    // With no digit anywhere, input such as "-" or "." is rejected instead of reading as zero.
    const bool anyDigit = s.find_first_of("0123456789") != std::string_view::npos;
    if (!anyDigit) return false;
    // Rounding past the eighth decimal happens on the text, so no length is too long.
    if (scale > TBcd::MaxScale) {
        // Every decimal digit is in digits, so keep is at least 8 and digits[keep] exists. Only
        // the first dropped digit decides the rounding. For "0.999999999", the carry clears all
        // eight nines and a leading 1 is inserted, giving 1.00000000.
        const std::size_t keep = digits.size() - static_cast<std::size_t>(scale - TBcd::MaxScale);
        const bool up = digits[keep] >= '5';
        digits.resize(keep);
        scale = TBcd::MaxScale;
        if (up) {
            int k = static_cast<int>(digits.size()) - 1;
            while (k >= 0 && digits[static_cast<std::size_t>(k)] == '9') digits[static_cast<std::size_t>(k--)] = '0';
            if (k >= 0)
                ++digits[static_cast<std::size_t>(k)];
            else
                digits.insert(digits.begin(), '1');
        }
    }
    const std::size_t lead = digits.find_first_not_of('0');
    digits = lead == std::string::npos ? "0" : digits.substr(lead);
    // Input that is too long throws EBcdOverflowException instead of returning false.
    if (digits.size() > 18) Overflow();
    std::int64_t u = 0;
    for (char c : digits) u = u * 10 + (c - '0');
    // "-0" yields plain 0, since the negation of zero is zero.
    value = TBcd(negative ? -u : u, scale);
    return true;
}

TBcd StrToBcd(std::string_view s) { return StrToBcd(s, FormatSettings); }

TBcd StrToBcd(std::string_view s, const TFormatSettings& fs) {
    TBcd v;
    if (!TryStrToBcd(s, v, fs)) throw EBcdException(Format(LoadResString(SInvalidBcdValue), s));
    return v;
}

double BcdToDouble(const TBcd& value) {
    // 1.25 becomes the text "125e-2", which from_chars reads as the nearest double.
    const std::string text = std::to_string(value.Unscaled()) + "e-" + std::to_string(value.Scale());
    double d = 0;
    std::from_chars(text.data(), text.data() + text.size(), d);
    return d;
}

Currency BcdToCurr(const TBcd& value) {
    // 1.23456 (123456 at scale 5) gives DivRoundEven(123456, 1) = 12346 ten-thousandths.
    const i128 raw = value.Scale() <= 4 ? static_cast<i128>(value.Unscaled()) * Pow10(4 - value.Scale())
                                        : DivRoundEven(value.Unscaled(), value.Scale() - 4);
    // Multiplying up can leave the int64 range: 10^15 at scale 0 needs 10^19 ten-thousandths.
    if (raw > INT64_MAX || raw < INT64_MIN) Overflow();
    return Currency::FromRaw(static_cast<std::int64_t>(raw));
}

// A raw value can have 19 digits. Fit takes away trailing zeros at scale 4 until it fits, or else
// overflows.
TBcd CurrToBcd(Currency value) { return Fit(value.Raw(), 4).Normalized(); }

TBcd DoubleToBcd(double value) {
    if (!std::isfinite(value)) Overflow();
    if (value == 0) return TBcd();
    char buf[64];
    // This gives 15 significant digits, such as "1.23450000000000e+02". The digits read before the
    // 'e' form the mantissa 123450000000000.
    std::snprintf(buf, sizeof buf, "%.14e", value);
    const char* e = std::strchr(buf, 'e');
    i128 mantissa = 0;
    for (const char* p = buf; p < e; ++p)
        if (*p >= '0' && *p <= '9') mantissa = mantissa * 10 + (*p - '0');
    if (value < 0) mantissa = -mantissa;
    // value = mantissa × 10^(exp - 14)
    const int exp = std::atoi(e + 1) - 14;
    if (exp >= 0) {
        // The mantissa has 15 digits, so a shift above 18 could never fit. Up to 18 keeps the
        // product below 10^33, which an i128 holds.
        if (exp > 18) Overflow();
        return Fit(mantissa * Pow10(exp), 0).Normalized();
    }
    // The mantissa is below 10^15, so a value this small rounds to zero at 8 decimals anyway. The
    // early return also avoids powers of ten that no i128 can hold.
    if (-exp > 30) return TBcd();
    return Fit(mantissa, -exp).Normalized();
}

TBcd DoubleToBcd(double value, int scale) {
    if (!std::isfinite(value) || scale < 0 || scale > TBcd::MaxScale) Overflow();
    // The shortest digits that read back as the same double: d.ddd...e±x.
    char buf[40];
    // With no precision given, to_chars writes the shortest digits that read back as the same
    // double, such as "2.675e+00". The exponent always has a sign after the 'e'.
    const char* end = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific).ptr;
    const char* e = std::find(static_cast<const char*>(buf), end, 'e');
    i128 mantissa = 0;
    int digits = 0;
    for (const char* p = buf; p < e; ++p)
        if (*p >= '0' && *p <= '9') mantissa = mantissa * 10 + (*p - '0'), ++digits;
    if (value < 0) mantissa = -mantissa;
    int exponent = 0;
    std::from_chars(e + 2, end, exponent);
    if (e[1] == '-') exponent = -exponent;
    // value = mantissa × 10^(exponent - digits + 1); the unscaled value is that × 10^scale.
    const int shift = exponent - digits + 1 + scale;
    if (shift > 18) Overflow();
    // The shortest form has at most 17 digits, so dividing by more than 10^20 would always round
    // to zero.
    const i128 unscaled = shift >= 0 ? mantissa * Pow10(shift) : (-shift > 20 ? 0 : DivRoundAway(mantissa, -shift));
    if (TooLong(unscaled)) Overflow();
    return TBcd(static_cast<std::int64_t>(unscaled), scale);
}

std::int64_t BcdToInt64(const TBcd& value) {
    // The division truncates toward zero: -1.59 gives -1.
    return value.Unscaled() / static_cast<std::int64_t>(Pow10(value.Scale()));
}

} // namespace tv
