/*
 * Converts doubles and fixed-point Currency values to text and back. Each number first becomes a
 * Decimal (a digit string and a power of ten); the rounding helpers trim it, and the general,
 * exponent, fixed/number/currency and picture-pattern writers render it using the separators and
 * currency layout of a TFormatSettings. FormatV walks a printf-like format, takes arguments in
 * order or from an explicit index, and pads each field to its width. Parsing goes the other way:
 * ParseNumber splits text into digits and a power of ten, TryStrToFloat hands these to
 * std::from_chars, and TryStrToCurr scales them into Currency's raw integer with half-even
 * rounding. Overloads without a settings argument pass FormatSettings.
 */
#include "core/sysformat.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "core/exceptions.h"
#include "core/floattext.h"
#include "core/strutils.h"
#include "core/sysconsts.h"

namespace tv {

namespace {

// A decimal number as 0.d1d2d3... × 10^exponent; no trailing zero digits; zero
// has no digits.
struct Decimal {
    bool negative = false;
    std::string digits;
    // The power of ten applied to 0.digits: 1234.5 is digits "12345" with exponent 4, and 0.00123
    // is "123" with exponent -2.
    int exponent = 0;
    bool IsZero() const { return digits.empty(); }
};

// Doubles carry about 15 reliable significant digits; more shows binary noise.
constexpr int kDoubleDigits = 15;

// Normalizes to the Decimal form. Trailing zeros go without changing the value, and each leading
// zero dropped lowers the exponent by one ("0012" with exponent 3 becomes "12" with exponent 1,
// still 1.2). An all-zero string becomes the canonical zero with exponent 0.
void StripTrailingZeros(Decimal& d) {
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    std::size_t lead = 0;
    while (lead < d.digits.size() && d.digits[lead] == '0') ++lead;
    if (lead > 0) {
        d.digits.erase(0, lead);
        d.exponent -= static_cast<int>(lead);
    }
    if (d.digits.empty()) d.exponent = 0;
}

// Lets std::to_chars produce `significant` rounded digits in scientific form, then rebuilds the
// Decimal from them. 1234.5 at 15 digits gives "1.23450000000000e+03", so digits are
// "123450000000000" and the exponent is 3 + 1 = 4; stripping leaves "12345". The rounding happens
// once, on the exact binary value.
Decimal FromDouble(double v, int significant = kDoubleDigits) {
    Decimal d;
    // Negative zero counts as non-negative, so it never prints "-0".
    d.negative = std::signbit(v) && v != 0;
    v = std::fabs(v);
    if (v == 0) return d;
    significant = std::clamp(significant, 1, kDoubleDigits);
    // printf's "%.*e" digits: rounded to the nearest, an exact half to even.
    char buf[64];
    // to_chars precision counts digits after the point, hence significant - 1.
    const char* end = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, significant - 1).ptr;
    const char* e = std::find(static_cast<const char*>(buf), end, 'e');
    for (const char* p = buf; p < e; ++p)
        if (*p >= '0' && *p <= '9') d.digits += *p;
    int exponent = 0;
    // e + 2 skips the 'e' and the sign that scientific to_chars output always writes after it.
    std::from_chars(e + 2, end, exponent);
    // Adding 1 turns d.ddd×10^x into the 0.dddd×10^(x+1) form.
    d.exponent = (e[1] == '-' ? -exponent : exponent) + 1;
    StripTrailingZeros(d);
    return d;
}

// The exponent is size - 4, so Raw() counts 10^-4 units: raw 12345 gives digits "12345" and
// exponent 5 - 4 = 1, that is 1.2345.
Decimal FromCurrency(Currency c) {
    Decimal d;
    const std::int64_t raw = c.Raw();
    d.negative = raw < 0;
    // Negating in unsigned arithmetic keeps the magnitude of INT64_MIN representable.
    const std::uint64_t mag = raw < 0 ? 0 - static_cast<std::uint64_t>(raw) : static_cast<std::uint64_t>(raw);
    if (mag == 0) return d;
    d.digits = std::to_string(mag);
    d.exponent = static_cast<int>(d.digits.size()) - 4;
    StripTrailingZeros(d);
    return d;
}

// Keeps `keep` leading digits, rounding the rest half away from zero.
void RoundDigits(Decimal& d, int keep) {
    // Nothing is dropped when `keep` reaches the digit count. A negative `keep` means the first
    // digit lies below half of the last kept place, so the value rounds to zero.
    if (d.IsZero() || keep >= static_cast<int>(d.digits.size())) return;
    if (keep < 0) {
        d.digits.clear();
        d.exponent = 0;
        return;
    }
    // Only the first dropped digit decides. The digits are exact and the sign is kept apart, so >=
    // '5' rounds half away from zero.
    const bool up = d.digits[static_cast<std::size_t>(keep)] >= '5';
    d.digits.resize(static_cast<std::size_t>(keep));
    if (up) {
        // The carry runs left through nines: "1995" kept to 3 digits is "199" rounded up to "200",
        // then stripped to "2". "999" kept to 2 digits carries off the front and becomes "100"
        // with the exponent raised by one.
        int i = keep - 1;
        while (i >= 0 && d.digits[static_cast<std::size_t>(i)] == '9') d.digits[static_cast<std::size_t>(i--)] = '0';
        if (i >= 0) {
            ++d.digits[static_cast<std::size_t>(i)];
        } else {
            d.digits.insert(d.digits.begin(), '1');
            ++d.exponent;
        }
    }
    StripTrailingZeros(d);
}

// Keeps the digits down to 10^-decimals. 1.2345 (exponent 1) with 2 decimals keeps 3 digits,
// "123". 0.6 (exponent 0) with 0 decimals keeps 0 digits and rounds up to 1.
void RoundDecimals(Decimal& d, int decimals) { RoundDigits(d, d.exponent + decimals); }

void RoundSignificant(Decimal& d, int significant) { RoundDigits(d, significant); }

// Whole-part digits ("" for none) and exactly `decimals` fraction digits.
std::string IntegerDigits(const Decimal& d) {
    // Zero-fills where the exponent passes the digit count: "12345" with exponent 7 gives
    // "1234500".
    if (d.exponent <= 0) return {};
    std::string s = d.digits.substr(0, std::min<std::size_t>(d.digits.size(), static_cast<std::size_t>(d.exponent)));
    s.resize(static_cast<std::size_t>(d.exponent), '0');
    return s;
}

// The i-th decimal is digit index exponent + i, or '0' outside the digit string: "123" with
// exponent -2 (0.00123) and 3 decimals gives "001".
std::string FractionDigits(const Decimal& d, int decimals) {
    std::string s;
    for (int i = 0; i < decimals; ++i) {
        const int idx = d.exponent + i;
        s += (idx >= 0 && idx < static_cast<int>(d.digits.size())) ? d.digits[static_cast<std::size_t>(idx)] : '0';
    }
    return s;
}

// Inserts `sep` wherever a multiple of three digits remains to the right: "1234567" gives
// "1,234,567", and a short head such as "1" or "12" stays in front.
std::string Group(const std::string& digits, char sep) {
    std::string out;
    const int n = static_cast<int>(digits.size());
    for (int i = 0; i < n; ++i) {
        out += digits[static_cast<std::size_t>(i)];
        const int rest = n - 1 - i;
        if (rest > 0 && rest % 3 == 0) out += sep;
    }
    return out;
}

// A negative exponent always shows its minus; "+" appears only when `plus` is set. Zeros pad to
// minDigits, e.g. (3, 3, true) gives "+003".
std::string PadExponent(int e, int minDigits, bool plus) {
    std::string digits = std::to_string(std::abs(e));
    while (static_cast<int>(digits.size()) < minDigits) digits.insert(digits.begin(), '0');
    if (e < 0) return "-" + digits;
    return plus ? "+" + digits : digits;
}

// Rounds to `precision` significant digits. It chooses scientific form when the whole part needs
// more than `precision` digits or the value is below 0.0001 (exponent < -3): 0.0001 stays
// "0.0001", while 0.00001 becomes "1E-5". `expDigits` is the minimum exponent width.
std::string GeneralText(Decimal d, int precision, int expDigits, const TFormatSettings& fs) {
    RoundSignificant(d, precision);
    if (d.IsZero()) return "0";
    std::string out = d.negative ? "-" : "";
    if (d.exponent > precision || d.exponent < -3) {
        out += d.digits[0];
        if (d.digits.size() > 1) {
            out += fs.DecimalSeparator;
            out += d.digits.substr(1);
        }
        out += 'E';
        out += PadExponent(d.exponent - 1, std::clamp(expDigits, 0, 4), false);
        return out;
    }
    const std::string whole = IntegerDigits(d);
    out += whole.empty() ? "0" : whole;
    // Only significant fraction digits are shown, so there are never trailing zeros.
    const int decimals = static_cast<int>(d.digits.size()) - d.exponent;
    if (decimals > 0) {
        out += fs.DecimalSeparator;
        out += FractionDigits(d, decimals);
    }
    return out;
}

// Always shows `precision` mantissa digits. 1234.5 at precision 4 rounds to "1235" with exponent
// 4, giving "1.235E+003" when expDigits is 3. Zero gives "0.000E+000".
std::string ExponentText(Decimal d, int precision, int expDigits, const TFormatSettings& fs) {
    RoundSignificant(d, precision);
    std::string out = d.negative && !d.IsZero() ? "-" : "";
    // Padding the mantissa with zeros covers values with fewer significant digits than
    // `precision`.
    const std::string mant = d.digits + std::string(static_cast<std::size_t>(precision), '0');
    out += d.IsZero() ? '0' : mant[0];
    if (precision > 1) {
        out += fs.DecimalSeparator;
        out += d.IsZero() ? std::string(static_cast<std::size_t>(precision - 1), '0')
                          : mant.substr(1, static_cast<std::size_t>(precision - 1));
    }
    out += 'E';
    out += PadExponent(d.IsZero() ? 0 : d.exponent - 1, std::clamp(expDigits, 0, 4), true);
    return out;
}

// CurrencyFormat and NegCurrFormat choose where the symbol, a space, and the minus sign or
// parentheses go. Unknown codes put the symbol before the number, with the minus in front. For
// example, NegCurrFormat 8 with "$" and "1.00" gives "-1.00 $".
std::string ApplyCurrency(const std::string& number, bool negative, const TFormatSettings& fs) {
    const std::string& c = fs.CurrencyString;
    if (!negative) {
        switch (fs.CurrencyFormat) {
        case 1: return number + c;
        case 2: return c + " " + number;
        case 3: return number + " " + c;
        default: return c + number;
        }
    }
    switch (fs.NegCurrFormat) {
    case 0: return "(" + c + number + ")";
    case 2: return c + "-" + number;
    case 3: return c + number + "-";
    case 4: return "(" + number + c + ")";
    case 5: return "-" + number + c;
    case 6: return number + "-" + c;
    case 7: return number + c + "-";
    case 8: return "-" + number + " " + c;
    case 9: return "-" + c + " " + number;
    case 10: return number + " " + c + "-";
    case 11: return c + " " + number + "-";
    case 12: return c + " -" + number;
    case 13: return number + "- " + c;
    case 14: return "(" + c + " " + number + ")";
    case 15: return "(" + number + " " + c + ")";
    default: return "-" + c + number;
    }
}

// Fixed, number and currency formats; `precision` bounds the significant digits.
std::string FixedText(Decimal d, TFloatFormat format, int precision, int digits, const TFormatSettings& fs) {
    digits = std::clamp(digits, 0, 18);
    // A whole part longer than `precision` digits cannot be shown exactly, so it switches to the
    // general form.
    if (d.exponent > precision) return GeneralText(d, precision, 0, fs);
    // Rounding to significant digits first keeps the noise of a double out of the shown decimals;
    // rounding to `digits` places follows.
    RoundSignificant(d, precision);
    RoundDecimals(d, digits);
    // The sign is taken after rounding, so -0.001 with 2 decimals shows "0.00", not "-0.00".
    const bool negative = d.negative && !d.IsZero();
    std::string whole = IntegerDigits(d);
    if (whole.empty()) whole = "0";
    // Only ffFixed stays ungrouped; ffNumber and ffCurrency group thousands.
    std::string number = format == ffFixed ? whole : Group(whole, fs.ThousandSeparator);
    if (digits > 0) {
        number += fs.DecimalSeparator;
        number += FractionDigits(d, digits);
    }
    if (format == ffCurrency) return ApplyCurrency(number, negative, fs);
    return negative ? "-" + number : number;
}

// For ffGeneral and ffExponent, `digits` is the minimum exponent width; for the other formats it
// is the number of decimals.
std::string DecimalToStrF(const Decimal& d, TFloatFormat format, int precision, int digits, const TFormatSettings& fs) {
    switch (format) {
    case ffGeneral: return GeneralText(d, precision, digits, fs);
    case ffExponent: return ExponentText(d, precision, digits, fs);
    default: return FixedText(d, format, precision, digits, fs);
    }
}

// --- FormatFloat patterns --------------------------------------------------------------

struct Token {
    // Digit is a '0' or '#' placeholder, Point the decimal point, and Exponent an E+ or E- with
    // its zeros. Literal is any other text; adjacent literals are merged into one token.
    enum Kind { Digit, Point, Exponent, Literal } kind;
    char ch = 0;       // '0' or '#' for digits; 'E' or 'e' for exponents
    bool plus = false; // exponent shows "+"
    int expDigits = 0; // exponent minimum digits
    std::string text;  // literal text
};

// intPlaces and fracPlaces count placeholders before and after the point. minInt counts digits
// from the first integer '0' to the point, and minFrac counts up to the last fractional '0'.
// "#,##0.0#" gives intPlaces 4, minInt 1, fracPlaces 2, minFrac 1, with grouping on.
struct Pattern {
    std::vector<Token> tokens;
    int intPlaces = 0, fracPlaces = 0, minInt = 0, minFrac = 0;
    bool grouping = false, scientific = false;
};

// Splits only at a ';' outside quotes, so "0;'a;b'" stays one section. An empty format yields one
// empty section.
std::vector<std::string_view> SplitSections(std::string_view format) {
    std::vector<std::string_view> sections;
    std::size_t start = 0;
    char quote = 0;
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == ';') {
            sections.push_back(format.substr(start, i - start));
            start = i + 1;
        }
    }
    sections.push_back(format.substr(start));
    return sections;
}

Pattern ParsePattern(std::string_view s) {
    Pattern p;
    bool seenPoint = false;
    int firstIntZero = -1, lastFracZero = -1;
    auto literal = [&](std::string_view t) {
        if (!p.tokens.empty() && p.tokens.back().kind == Token::Literal)
            p.tokens.back().text += t;
        else
            p.tokens.push_back({Token::Literal, 0, false, 0, std::string(t)});
    };
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '0' || c == '#') {
            if (seenPoint) {
                if (c == '0') lastFracZero = p.fracPlaces;
                ++p.fracPlaces;
            } else {
                if (c == '0' && firstIntZero < 0) firstIntZero = p.intPlaces;
                ++p.intPlaces;
            }
            p.tokens.push_back({Token::Digit, c, false, 0, {}});
        } else if (c == '.' && !seenPoint && !p.scientific) {
            seenPoint = true;
            p.tokens.push_back({Token::Point, c, false, 0, {}});
        } else if (c == ',') {
            // A comma anywhere only switches grouping on; separators go every three digits
            // regardless of where it stands.
            p.grouping = true;
        } else if ((c == 'E' || c == 'e') && i + 1 < s.size() && (s[i + 1] == '+' || s[i + 1] == '-') &&
                   !p.scientific) {
            // E or e counts only when a sign follows it. The zeros after the sign set the exponent
            // width, capped at 4; "E+00" gives 2 digits and shows "+".
            Token t{Token::Exponent, c, s[i + 1] == '+', 0, {}};
            i += 2;
            while (i < s.size() && s[i] == '0') {
                ++t.expDigits;
                ++i;
            }
            // Steps back so that the loop's ++i lands on the first character after the zeros.
            --i;
            t.expDigits = std::min(t.expDigits, 4);
            p.scientific = true;
            p.tokens.push_back(t);
        } else if (c == '"' || c == '\'') {
            // Quoted text is copied verbatim; an unclosed quote runs to the end of the section.
            const std::size_t end = s.find(c, i + 1);
            literal(s.substr(i + 1, (end == std::string_view::npos ? s.size() : end) - i - 1));
            i = end == std::string_view::npos ? s.size() : end;
        } else {
            literal(s.substr(i, 1));
        }
    }
    // With no integer '0', a zero whole part prints nothing: "#.##" shows 0.5 as ".5".
    p.minInt = firstIntZero < 0 ? 0 : p.intPlaces - firstIntZero;
    p.minFrac = lastFracZero + 1;
    return p;
}

// Fills the tokens left to right, with the whole part right-aligned to the integer placeholders.
// The first placeholder also writes any whole digits beyond intPlaces, so pattern "0" shows 1234
// as "1234". A '#' with no digit behind it writes nothing.
std::string ApplyPattern(const Pattern& p, Decimal d, bool showMinus, const TFormatSettings& fs) {
    std::string whole, frac;
    int exponent = 0;
    if (p.scientific) {
        // Rounds to the placeholder count in significant digits, then moves the point so exactly
        // intPlaces digits precede it. "0.00E+00" shows 1234.5 as "1.23E+03": digits "123" with
        // exponent 4 become one whole digit and exponent 3.
        const int significant = std::max(1, p.intPlaces + p.fracPlaces);
        RoundSignificant(d, significant);
        if (!d.IsZero()) {
            exponent = d.exponent - p.intPlaces;
            d.exponent = p.intPlaces;
        }
    } else {
        RoundDecimals(d, p.fracPlaces);
    }
    whole = IntegerDigits(d);
    if (static_cast<int>(whole.size()) < p.minInt)
        whole.insert(0, static_cast<std::size_t>(p.minInt) - whole.size(), '0');
    // Takes all fracPlaces digits, then drops trailing zeros down to minFrac; this is how '#'
    // after the point hides zeros.
    frac = FractionDigits(d, p.fracPlaces);
    while (static_cast<int>(frac.size()) > p.minFrac && frac.back() == '0') frac.pop_back();

    std::string out = showMinus && !d.IsZero() ? "-" : "";
    const int nWhole = static_cast<int>(whole.size());
    auto emitWholeDigit = [&](int posFromRight) {
        out += whole[static_cast<std::size_t>(nWhole - 1 - posFromRight)];
        if (p.grouping && posFromRight > 0 && posFromRight % 3 == 0) out += fs.ThousandSeparator;
    };
    auto emitAllWhole = [&]() {
        for (int r = nWhole - 1; r >= 0; --r) emitWholeDigit(r);
    };
    int intSeen = 0, fracSeen = 0;
    // Tracks whether the whole part has been written. If a point, an exponent or a fractional
    // digit comes first, the whole part is written there; if no token triggers it, it is written
    // at the end.
    bool wholeDone = p.intPlaces == 0 && nWhole == 0;
    for (const Token& t : p.tokens) {
        switch (t.kind) {
        case Token::Digit:
            if (intSeen < p.intPlaces) {
                // r is this placeholder's position counted from the right end of the whole part.
                const int r = p.intPlaces - 1 - intSeen;
                if (intSeen == 0)
                    for (int q = nWhole - 1; q > r; --q) emitWholeDigit(q);
                if (r < nWhole) emitWholeDigit(r);
                ++intSeen;
                if (intSeen == p.intPlaces) wholeDone = true;
            } else {
                if (!wholeDone) {
                    emitAllWhole();
                    wholeDone = true;
                }
                if (fracSeen < static_cast<int>(frac.size())) out += frac[static_cast<std::size_t>(fracSeen)];
                ++fracSeen;
            }
            break;
        case Token::Point:
            if (!wholeDone) {
                emitAllWhole();
                wholeDone = true;
            }
            // The point is left out when every fractional digit was trimmed, so "0.##" shows 2 as
            // "2".
            if (!frac.empty()) out += fs.DecimalSeparator;
            break;
        case Token::Exponent:
            if (!wholeDone) {
                emitAllWhole();
                wholeDone = true;
            }
            out += t.ch;
            // '-' appears for any negative exponent, in both E+ and E- forms; '+' appears only for
            // E+.
            if (exponent < 0)
                out += '-';
            else if (t.plus)
                out += '+';
            {
                std::string e = std::to_string(std::abs(exponent));
                while (static_cast<int>(e.size()) < t.expDigits) e.insert(e.begin(), '0');
                out += e;
            }
            break;
        case Token::Literal: out += t.text; break;
        }
    }
    if (!wholeDone) emitAllWhole();
    return out;
}

// True when the pattern shows the value as zero.
bool RoundsToZero(const Pattern& p, Decimal d) {
    // Scientific output moves the point instead of dropping digits, so only a true zero shows as
    // zero.
    if (p.scientific) return d.IsZero();
    RoundDecimals(d, p.fracPlaces);
    return d.IsZero();
}

// The section by the sign; a value that the pattern rounds to zero counts as
// zero, so no "-0.00" and no "(0.00)" is shown.
std::string FormatDecimal(std::string_view format, const Decimal& value, const TFormatSettings& fs,
                          int fallbackPrecision) {
    // Empty formats, and values with more than 18 whole digits, use the general form at
    // fallbackPrecision.
    if (format.empty() || value.exponent > 18) return GeneralText(value, fallbackPrecision, 0, fs);
    const std::vector<std::string_view> sections = SplitSections(format);
    const bool hasNegative = sections.size() > 1 && !sections[1].empty();
    const bool hasZero = sections.size() > 2 && !sections[2].empty();
    // A negative value that has its own section is written without a minus, since that section
    // supplies its own marks, such as parentheses.
    Pattern pattern = ParsePattern(value.negative && hasNegative ? sections[1] : sections[0]);
    bool showMinus = value.negative && !hasNegative;
    // "0.00;(0.00)" with -0.001 would show "(0.00)" through the negative section. Because the
    // value rounds to zero, the first section is used without a minus instead, giving "0.00".
    if (value.IsZero() || RoundsToZero(pattern, value)) {
        // The zero section is given a plain zero Decimal rather than the rounded value.
        if (hasZero) return ApplyPattern(ParsePattern(sections[2]), Decimal(), false, fs);
        pattern = ParsePattern(sections[0]);
        showMinus = false;
    }
    return ApplyPattern(pattern, value, showMinus, fs);
}

// --- parsing --------------------------------------------------------------------------

// The digits, the point's place and the exponent of a number text, or false.
struct ParsedNumber {
    bool negative = false;
    std::string digits; // all mantissa digits
    int pointExp = 0;   // value = digits × 10^pointExp
};

// Accepts surrounding blanks and control characters, one sign, and digits with at most one
// fs.DecimalSeparator, followed by an optional exponent; nothing may come after. "12.50" gives
// digits "1250" with pointExp -2, and "1.5e3" gives "15" with 3 - 1 = 2. Thousand separators are
// rejected.
bool ParseNumber(std::string_view s, ParsedNumber& n, const TFormatSettings& fs) {
    std::size_t i = 0, e = s.size();
    while (i < e && static_cast<unsigned char>(s[i]) <= ' ') ++i;
    while (e > i && static_cast<unsigned char>(s[e - 1]) <= ' ') --e;
    if (i < e && (s[i] == '+' || s[i] == '-')) n.negative = s[i++] == '-';
    int fracDigits = 0;
    bool any = false, point = false;
    for (; i < e; ++i) {
        const char c = s[i];
        if (c >= '0' && c <= '9') {
            n.digits += c;
            any = true;
            if (point) ++fracDigits;
        } else if (c == fs.DecimalSeparator && !point) {
            point = true;
        } else {
            break;
        }
    }
    // At least one digit is required, so "." and "e5" fail.
    if (!any) return false;
    int exp = 0;
    if (i < e && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        bool expNeg = false;
        if (i < e && (s[i] == '+' || s[i] == '-')) expNeg = s[i++] == '-';
        // An exponent marker needs digits after it, so "1e" and "1e+" fail.
        if (i >= e) return false;
        for (; i < e; ++i) {
            if (s[i] < '0' || s[i] > '9') return false;
            // The exponent stops growing at 100000, far beyond any double or Currency range, which
            // keeps the int from overflowing.
            if (exp < 100000) exp = exp * 10 + (s[i] - '0');
        }
        if (expNeg) exp = -exp;
    }
    if (i != e) return false;
    n.pointExp = exp - fracDigits;
    return true;
}

// The text with its one "%s" replaced; no Format here, which may be what failed.
std::string WithArgument(const ResourceString& res, std::string_view arg) {
    std::string text = LoadResString(res);
    const std::size_t at = text.find("%s");
    if (at != std::string::npos) text.replace(at, 2, arg);
    return text;
}

[[noreturn]] void InvalidFloat(std::string_view s) { throw EConvertError(WithArgument(SInvalidFloat, s)); }

// --- Format ---------------------------------------------------------------------------

[[noreturn]] void InvalidFormat(std::string_view format) { throw EConvertError(WithArgument(SInvalidFormat, format)); }

// Width counts UTF-8 characters through Length. A width of -1 (none given), or text already as
// wide, leaves the text unchanged.
std::string PadWidth(std::string s, int width, bool left) {
    const int len = Length(s);
    if (width > len) {
        const std::string pad(static_cast<std::size_t>(width - len), ' ');
        s = left ? s + pad : pad + s;
    }
    return s;
}

// Writes upper-case hex without leading zeros; the do-while gives "0" for zero.
std::string HexOf(std::uint64_t v) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    do {
        out.insert(out.begin(), kHex[v & 0xF]);
        v >>= 4;
    } while (v);
    return out;
}

} // namespace

// Expands each %[index:][-][width][.prec]type spec; the type letter is case-insensitive. next()
// takes arguments in order and throws when they run out. An index moves the position from which
// later arguments follow. Example: "%-6.2f|" with 3.14159 gives "3.14  |".
std::string FormatV(std::string_view format, const std::vector<FormatArg>& args, const TFormatSettings& fs) {
    std::string out;
    std::size_t argIndex = 0;
    auto next = [&]() -> const FormatArg& {
        if (argIndex >= args.size()) throw EConvertError(WithArgument(SArgumentMissing, format));
        return args[argIndex++];
    };
    // '*' takes the value from the next argument, which must be an integer. Literal digits stop
    // growing at 2^20.
    auto readNumber = [&](std::size_t& i, int& value) -> bool {
        if (i < format.size() && format[i] == '*') {
            const FormatArg& a = next();
            if (a.kind() != FormatArg::Kind::Int && a.kind() != FormatArg::Kind::UInt) InvalidFormat(format);
            value =
                static_cast<int>(a.kind() == FormatArg::Kind::Int ? a.AsInt() : static_cast<std::int64_t>(a.AsUInt()));
            ++i;
            return true;
        }
        if (i < format.size() && format[i] >= '0' && format[i] <= '9') {
            value = 0;
            while (i < format.size() && format[i] >= '0' && format[i] <= '9') {
                value = std::min(value * 10 + (format[i] - '0'), 1 << 20);
                ++i;
            }
            return true;
        }
        return false;
    };
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (c != '%') {
            out += c;
            continue;
        }
        ++i;
        if (i >= format.size()) InvalidFormat(format);
        if (format[i] == '%') {
            out += '%';
            continue;
        }
        // [index ":"] ["-"] [width] ["." prec] type
        int number = -1;
        std::size_t save = i;
        // A number followed by ':' is an argument index. Otherwise i is rewound, so the same
        // digits are read again as the width.
        if (format[i] != '*' && readNumber(i, number) && i < format.size() && format[i] == ':') {
            argIndex = static_cast<std::size_t>(number);
            ++i;
        } else if (format[save] == '*' && save + 1 < format.size() && format[save + 1] == ':') {
            i = save;
            readNumber(i, number);
            argIndex = static_cast<std::size_t>(std::max(number, 0));
            ++i;
        } else {
            i = save;
        }
        bool left = false;
        if (i < format.size() && format[i] == '-') {
            left = true;
            ++i;
        }
        int width = -1, prec = -1;
        readNumber(i, width);
        if (i < format.size() && format[i] == '.') {
            ++i;
            // A point with no digits after it means precision 0.
            if (!readNumber(i, prec)) prec = 0;
        }
        if (i >= format.size()) InvalidFormat(format);
        // Subtracting 32 upper-cases only 'a'..'z'; other characters are kept as they are.
        const char type = static_cast<char>(format[i] >= 'a' && format[i] <= 'z' ? format[i] - 32 : format[i]);
        std::string text;
        switch (type) {
        case 'D':
        case 'U':
        case 'X': {
            const FormatArg& a = next();
            std::uint64_t mag;
            bool negative = false;
            if (a.kind() == FormatArg::Kind::Int) {
                const std::int64_t v = a.AsInt();
                if (type == 'D') {
                    negative = v < 0;
                    mag = negative ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
                } else {
                    // Negative values show their two's complement, 32-bit when they fit.
                    mag = (v < 0 && v >= INT32_MIN) ? static_cast<std::uint32_t>(v) : static_cast<std::uint64_t>(v);
                }
            } else if (a.kind() == FormatArg::Kind::UInt) {
                mag = a.AsUInt();
            } else {
                InvalidFormat(format);
            }
            std::string digits = type == 'X' ? HexOf(mag) : std::to_string(mag);
            // For integers, precision is a minimum digit count padded with zeros inside the sign:
            // "%.3d" with -5 gives "-005".
            if (prec > 0 && static_cast<int>(digits.size()) < prec)
                digits.insert(0, static_cast<std::size_t>(prec) - digits.size(), '0');
            text = negative ? "-" + digits : digits;
            break;
        }
        case 'E':
        case 'F':
        case 'G':
        case 'N':
        case 'M': {
            const FormatArg& a = next();
            Decimal d;
            // A Currency has up to 19 digits, so it may use more significant digits than a
            // double's 15.
            int maxPrecision = kDoubleDigits;
            if (a.kind() == FormatArg::Kind::Float) {
                if (!std::isfinite(a.AsFloat())) {
                    text = std::isnan(a.AsFloat()) ? "NAN" : (a.AsFloat() < 0 ? "-INF" : "INF");
                    break;
                }
                d = FromDouble(a.AsFloat());
            } else if (a.kind() == FormatArg::Kind::Currency) {
                d = FromCurrency(a.AsCurrency());
                maxPrecision = 19;
            } else {
                InvalidFormat(format);
            }
            switch (type) {
            case 'E':
                // E and G default to 15 significant digits and use at least 3 exponent digits. F
                // and N default to 2 decimals, and M defaults to CurrencyDecimals.
                text = DecimalToStrF(d, ffExponent, prec < 0 ? 15 : std::clamp(prec, 1, maxPrecision), 3, fs);
                break;
            case 'F': text = DecimalToStrF(d, ffFixed, maxPrecision, prec < 0 ? 2 : prec, fs); break;
            case 'G':
                text = DecimalToStrF(d, ffGeneral, prec < 0 ? 15 : std::clamp(prec, 1, maxPrecision), 3, fs);
                break;
            case 'N': text = DecimalToStrF(d, ffNumber, maxPrecision, prec < 0 ? 2 : prec, fs); break;
            default:
                text = DecimalToStrF(d, ffCurrency, maxPrecision, prec < 0 ? fs.CurrencyDecimals : prec, fs);
                break;
            }
            break;
        }
        case 'S': {
            const FormatArg& a = next();
            if (a.kind() != FormatArg::Kind::String) InvalidFormat(format);
            // Precision cuts the string to that many characters, not bytes.
            text = prec >= 0 ? Copy(a.AsString(), 1, prec) : a.AsString();
            break;
        }
        case 'P': {
            const FormatArg& a = next();
            if (a.kind() != FormatArg::Kind::Pointer) InvalidFormat(format);
            text = HexOf(reinterpret_cast<std::uintptr_t>(a.AsPointer()));
            // A pointer is shown as 16 hex digits, padded with zeros.
            text.insert(0, 16 - text.size(), '0');
            break;
        }
        default: InvalidFormat(format);
        }
        out += PadWidth(std::move(text), width, left);
    }
    return out;
}

std::string FormatFloat(std::string_view format, double value) { return FormatFloat(format, value, FormatSettings); }

std::string FormatFloat(std::string_view format, double value, const TFormatSettings& fs) {
    // NaN and the infinities have no decimal digits, so they are written as text before any
    // conversion.
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
    return FormatDecimal(format, FromDouble(value), fs, kDoubleDigits);
}

std::string FormatCurr(std::string_view format, Currency value) { return FormatCurr(format, value, FormatSettings); }

std::string FormatCurr(std::string_view format, Currency value, const TFormatSettings& fs) {
    return FormatDecimal(format, FromCurrency(value), fs, 19);
}

std::string FloatToStr(double value) { return FloatToStr(value, FormatSettings); }
// The general form with 15 significant digits.
std::string FloatToStr(double value, const TFormatSettings& fs) { return FloatToStrF(value, ffGeneral, 15, 0, fs); }

std::string FloatToStrF(double value, TFloatFormat format, int precision, int digits) {
    return FloatToStrF(value, format, precision, digits, FormatSettings);
}

std::string FloatToStrF(double value, TFloatFormat format, int precision, int digits, const TFormatSettings& fs) {
    std::string text;
    // AppendFloatText is tried first; when it returns false, the Decimal path produces the text.
    if (AppendFloatText(text, value, format, precision, digits, fs)) return text;
    return GeneralFloatToStrF(value, format, precision, digits, fs);
}

std::string GeneralFloatToStrF(double value, TFloatFormat format, int precision, int digits,
                               const TFormatSettings& fs) {
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
    // FromDouble already rounds to `precision` digits, so the significant-digit rounding in
    // DecimalToStrF finds nothing more to drop.
    precision = std::clamp(precision, 1, kDoubleDigits);
    return DecimalToStrF(FromDouble(value, precision), format, precision, digits, fs);
}

std::string CurrToStr(Currency value) { return CurrToStr(value, FormatSettings); }
// Writes digits right to left into the buffer. For raw -12345000, the fraction 5000 sheds three
// zeros to become "5" and the whole part is 1234, giving "-1234.5".
std::string CurrToStr(Currency value, const TFormatSettings& fs) {
    // At most 19 significant digits and four decimals: the general form of a
    // currency is never rounded nor exponential, only its trailing zeros go.
    const std::int64_t raw = value.Raw();
    if (raw == 0) return "0";
    const std::uint64_t magnitude = raw < 0 ? 0 - static_cast<std::uint64_t>(raw) : static_cast<std::uint64_t>(raw);
    char text[32];
    char* end = text + sizeof text;
    char* p = end;
    unsigned fraction = static_cast<unsigned>(magnitude % 10000);
    if (fraction != 0) {
        int decimals = 4;
        // Each trailing zero of the four decimals reduces the count of decimals written.
        for (; fraction % 10 == 0; fraction /= 10) --decimals;
        for (int i = 0; i < decimals; ++i, fraction /= 10) *--p = static_cast<char>('0' + fraction % 10);
        *--p = fs.DecimalSeparator;
    }
    std::uint64_t whole = magnitude / 10000;
    do {
        *--p = static_cast<char>('0' + whole % 10);
        whole /= 10;
    } while (whole != 0);
    if (raw < 0) *--p = '-';
    return std::string(p, end);
}

std::string CurrToStrF(Currency value, TFloatFormat format, int digits) {
    return CurrToStrF(value, format, digits, FormatSettings);
}

std::string CurrToStrF(Currency value, TFloatFormat format, int digits, const TFormatSettings& fs) {
    // Precision 19 covers every digit a Currency can hold.
    return DecimalToStrF(FromCurrency(value), format, 19, digits, fs);
}

bool TryStrToFloat(std::string_view s, double& value) { return TryStrToFloat(s, value, FormatSettings); }

bool TryStrToFloat(std::string_view s, double& value, const TFormatSettings& fs) {
    ParsedNumber n;
    if (!ParseNumber(s, n, fs)) return false;
    // Rebuilds the number as "digits e exponent" so that from_chars never sees
    // fs.DecimalSeparator: "-12,5" with ',' becomes "-125e-1".
    const std::string text = (n.negative ? "-" : "") + n.digits + "e" + std::to_string(n.pointExp);
    double v = 0;
    const auto res = std::from_chars(text.data(), text.data() + text.size(), v);
    if (res.ec == std::errc::result_out_of_range) {
        // Underflow reads as zero; overflow is no number.
        std::size_t k = 0;
        while (k < n.digits.size() && n.digits[k] == '0') ++k;
        // If all digits are zero, or the point moves left past every significant digit (value
        // below 0.1), out_of_range can only mean underflow.
        if (k == n.digits.size() || n.pointExp + static_cast<int>(n.digits.size() - k) < 0) {
            value = n.negative ? -0.0 : 0.0;
            return true;
        }
        return false;
    }
    if (res.ec != std::errc() || !std::isfinite(v)) return false;
    value = v;
    return true;
}

double StrToFloat(std::string_view s) { return StrToFloat(s, FormatSettings); }

double StrToFloat(std::string_view s, const TFormatSettings& fs) {
    double v;
    if (!TryStrToFloat(s, v, fs)) InvalidFloat(s);
    return v;
}

double StrToFloatDef(std::string_view s, double def) { return StrToFloatDef(s, def, FormatSettings); }

double StrToFloatDef(std::string_view s, double def, const TFormatSettings& fs) {
    double v;
    return TryStrToFloat(s, v, fs) ? v : def;
}

bool TryStrToCurr(std::string_view s, Currency& value) { return TryStrToCurr(s, value, FormatSettings); }

// Scales the digits to raw 10^-4 units and rounds the dropped digits half to even. "1.234567"
// keeps 12345 and rounds up on "67" to 1.2346. "0.00015" keeps 1 and rounds the dropped "5" to
// even, giving 2. "0.00005" stays 0.
bool TryStrToCurr(std::string_view s, Currency& value, const TFormatSettings& fs) {
    ParsedNumber n;
    if (!ParseNumber(s, n, fs)) return false;
    std::string digits = n.digits;
    const std::size_t lead = digits.find_first_not_of('0');
    if (lead == std::string::npos) {
        value = Currency();
        return true;
    }
    digits.erase(0, lead);
    // raw = digits × 10^(pointExp + 4)
    const long shift = static_cast<long>(n.pointExp) + 4;
    // More than 19 digits above the fourth decimal cannot fit an int64 raw value; this bound also
    // keeps the __int128 arithmetic in range.
    if (static_cast<long>(digits.size()) + shift > 19) return false;
    __int128 raw = 0;
    if (shift >= 0) {
        for (char c : digits) raw = raw * 10 + (c - '0');
        for (long k = 0; k < shift; ++k) raw *= 10;
    } else {
        const long keep = static_cast<long>(digits.size()) + shift;
        for (long k = 0; k < keep; ++k) raw = raw * 10 + (digits[static_cast<std::size_t>(k)] - '0');
        // When keep < 0 the value is below 10^-5, less than half a raw unit, so raw stays 0.
        if (keep >= 0) {
            const std::string rest = digits.substr(static_cast<std::size_t>(keep));
            const bool aboveHalf =
                rest[0] > '5' || (rest[0] == '5' && rest.find_first_not_of('0', 1) != std::string::npos);
            const bool half = rest[0] == '5' && rest.find_first_not_of('0', 1) == std::string::npos;
            if (aboveHalf || (half && (raw % 2 != 0))) ++raw;
        }
    }
    if (n.negative) raw = -raw;
    // The range check comes after the sign is applied, so INT64_MIN itself is accepted.
    if (raw > INT64_MAX || raw < INT64_MIN) return false;
    value = Currency::FromRaw(static_cast<std::int64_t>(raw));
    return true;
}

Currency StrToCurr(std::string_view s) { return StrToCurr(s, FormatSettings); }

Currency StrToCurr(std::string_view s, const TFormatSettings& fs) {
    Currency v;
    if (!TryStrToCurr(s, v, fs)) InvalidFloat(s);
    return v;
}

// Parses using FormatSettings through the overload without settings.
Currency StrToCurrDef(std::string_view s, Currency def) {
    Currency v;
    return TryStrToCurr(s, v) ? v : def;
}

} // namespace tv
