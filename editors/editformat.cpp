/*
 * Turns a date-time edit format such as DD/MM/YYYY into the edit mask, display format and element
 * places an editor uses. It also converts between typed text, element values and a date-time
 * Variant. ParseEditFormat records where each element sits in the masked text, and ReadElements
 * reads those places back as numbers, with -1 where a place can't be read. CombineElements checks
 * those numbers, fills gaps and merges them into the previous value, while SplitDateTime gives the
 * same six values for a stored value. Two-digit years are widened against the current year.
 */
#include "editors/editformat.h"

#include <cmath>
#include <cstdlib>

#include "core/datetime.h"
#include "core/exceptions.h"
#include "core/formatsettings.h"
#include "core/strutils.h"

namespace tv {

namespace {

// Only the ASCII letters a to z are raised.
char32_t Upper(char32_t c) { return c >= U'a' && c <= U'z' ? c - 32 : c; }

// Gives the element index for a format letter in either case, and -1 for any other character.
int ElementOf(char32_t c) {
    switch (Upper(c)) {
    case U'Y': return dteYearEh;
    case U'M': return dteMonthEh;
    case U'D': return dteDayEh;
    case U'H': return dteHourEh;
    case U'N': return dteMinuteEh;
    case U'S': return dteSecondEh;
    default: return -1;
    }
}

// The edit mask's own control characters, and its escape and blank.
bool IsMaskControl(char32_t c) {
    for (char32_t m : std::u32string_view(U"!#09;<>ACLacl\\_"))
        if (c == m) return true;
    return false;
}

std::string Quoted(const std::string& s) { return "\"" + s + "\""; }

} // namespace

// Element letters form runs that become digit places in the mask; other characters are copied as
// literals, and a backslash makes the next character literal. o is the 1-based position in the
// masked text, which leaves out the backslashes.
TEditFormatEh ParseEditFormat(const std::string& editFormat) {
    TEditFormatEh result;
    std::u32string format = Utf8ToUtf32(editFormat);
    std::u32string mask;
    char32_t run = 0;
    int runLen = 0;
    int o = 1;
    bool escaped = false;
    auto closeRun = [&] {
        if (!run) return;
        int element = ElementOf(run);
        std::string letter = Utf8Encode(run);
        // Only two-letter runs and YYYY are accepted. A run is checked when it ends, so Y or YYY
        // throws here.
        if (!(runLen == 2 || (run == U'Y' && runLen == 4)))
            throw Exception("Invalid datetime format element length: " + Quoted(letter));
        TElementPlaceEh& place = result.elements[size_t(element)];
        if (place.present) throw Exception("Duplicating datetime format element: " + Quoted(letter));
        // For "DD.MM.YYYY", the D run ends at o = 3 and gets pos 1, M gets pos 4 and Y pos 7, and
        // the mask becomes 99.99.9999.
        place = TElementPlaceEh{o - runLen, runLen, true};
        mask.append(size_t(runLen), U'9');
        run = 0;
        runLen = 0;
    };
    for (size_t i = 0; i < format.size(); ++i) {
        char32_t c = format[i];
        if (!escaped && ElementOf(c) >= 0) {
            char32_t letter = Upper(c);
            if (letter == run) {
                ++runLen;
            } else {
                closeRun();
                run = letter;
                runLen = 1;
            }
            // Checked while the run grows, so a run that is too long throws with its position
            // before it ends.
            if (runLen > (letter == U'Y' ? 4 : 2))
                throw Exception("Element in EditFormat: " + Quoted(editFormat) +
                                " is too long. Pos: " + std::to_string(i + 1));
            ++o;
            continue;
        }
        closeRun();
        if (!escaped && c == U'\\') {
            escaped = true;
            continue;
        }
        // Literal characters that the edit mask would read as controls are escaped.
        if (IsMaskControl(c)) mask += U'\\';
        mask += c;
        escaped = false;
        ++o;
    }
    closeRun();
    result.mask = "!" + Utf32ToUtf8(mask) + ";1; ";

    std::string display;
    bool quoted = false;
    escaped = false;
    for (char32_t c : format) {
        if (!escaped && c == U'\\') {
            escaped = true;
            continue;
        }
        // Elements, '/' and ':' stay bare in the display format; other text is single-quoted with
        // inner quotes doubled, so "DD.MM.YYYY" gives DD'.'MM'.'YYYY.
        if (!escaped && (ElementOf(c) >= 0 || c == U'/' || c == U':')) {
            if (quoted) display += '\'';
            quoted = false;
            Utf8Append(display, Upper(c));
        } else {
            if (!quoted) display += '\'';
            quoted = true;
            if (c == U'\'')
                display += "''";
            else
                Utf8Append(display, c);
        }
        escaped = false;
    }
    if (quoted) display += '\'';
    result.displayFormat = display;
    return result;
}

// Gives one character per masked-text position: uppercased elements and separators, and spaces
// elsewhere, so "dd.mm.yyyy" gives "DD MM YYYY".
std::u32string EditFormatPattern(const std::string& editFormat) {
    std::u32string pattern;
    bool escaped = false;
    for (char32_t c : Utf8ToUtf32(editFormat)) {
        if (!escaped && c == U'\\') {
            escaped = true;
            continue;
        }
        pattern += !escaped && (ElementOf(c) >= 0 || c == U'/' || c == U':') ? Upper(c) : U' ';
        escaped = false;
    }
    return pattern;
}

std::string DefaultDateEditFormat(bool fourDigitYear) {
    char order = 'D';
    // The first D, M or Y in the locale's short date format decides the order; day comes first
    // when none appears.
    for (char c : FormatSettings.ShortDateFormat) {
        char u = char(Upper(char32_t(static_cast<unsigned char>(c))));
        if (u == 'D' || u == 'M' || u == 'Y') {
            order = u;
            break;
        }
    }
    std::string year = fourDigitYear ? "YYYY" : "YY";
    if (order == 'M') return "MM/DD/" + year;
    if (order == 'Y') return year + "/MM/DD";
    return "DD/MM/" + year;
}

bool LocaleFourDigitYear() {
    std::string f = UpperCase(FormatSettings.ShortDateFormat);
    // YYY also matches any longer run, so three or more Y letters count.
    return f.find("YYYY") != std::string::npos || f.find("YYY") != std::string::npos;
}

int WidenYear(int year) {
    // Values outside 0..99 pass unchanged. A two-digit year lands in the hundred years starting 60
    // before the current year: with from 1965, 30 becomes 2030 and 70 becomes 1970.
    if (year < 0 || year > 99) return year;
    int from = YearOf(Date()) - 60;
    int result = year + from / 100 * 100;
    if (result < from) result += 100;
    return result;
}

TElementValuesEh ReadElements(const std::u32string& text, const TElementTableEh& elements) {
    TElementValuesEh values;
    values.fill(-1);
    for (size_t e = 0; e < elements.size(); ++e) {
        const TElementPlaceEh& place = elements[e];
        // Elements absent from the format, or starting beyond the text, stay -1; substr cuts a
        // place that runs past the end.
        if (!place.present || place.pos < 1 || size_t(place.pos - 1) >= text.size()) continue;
        std::u32string piece = text.substr(size_t(place.pos - 1), size_t(place.len));
        std::string digits;
        bool bad = false;
        for (char32_t c : piece) {
            // Blanks are skipped, so " 5" reads as 5. Any other non-digit, or a place that is all
            // blanks, gives -1.
            if (c == U' ') continue;
            if (c < U'0' || c > U'9') {
                bad = true;
                break;
            }
            digits += char(c);
        }
        if (bad || digits.empty()) continue;
        int n = std::atoi(digits.c_str());
        values[e] = e == dteYearEh ? WidenYear(n) : n;
    }
    return values;
}

TElementValuesEh SplitDateTime(const Variant& value) {
    TElementValuesEh parts;
    parts.fill(-1);
    // A null or empty value gives all -1. Otherwise the order is year, month, day, hour, minute,
    // second, as CombineElements reads it.
    if (value.IsNull() || value.IsEmpty()) return parts;
    int ms = 0;
    DecodeDateTime(value.AsDateTime(), parts[0], parts[1], parts[2], parts[3], parts[4], parts[5], ms);
    return parts;
}

bool CombineElements(const TElementValuesEh& values, const TElementTableEh& elements, const Variant& previous,
                     bool complete, Variant& result) {
    bool any = false;
    for (int v : values) any = any || v != -1;
    // Nothing entered clears the value, and that counts as success.
    if (!any) {
        result = Null();
        return true;
    }
    int y = values[0], mo = values[1], d = values[2], h = values[3], mi = values[4], s = values[5];
    // When complete, missing date parts come from today and every part is clamped into range. So
    // an hour of -1 becomes 0, and day 31 in a 30-day month becomes 30.
    if (complete) {
        int ty = 0, tm = 0, td = 0;
        DecodeDate(Date(), ty, tm, td);
        if (y < 1) y = ty;
        if (mo < 1) mo = tm;
        if (d < 1) d = td;
        mo = std::min(mo, 12);
        y = WidenYear(std::min(y, 9999));
        d = std::min(d, DaysInAMonth(y, mo));
        h = std::clamp(h, 0, 23);
        mi = std::clamp(mi, 0, 59);
        s = std::clamp(s, 0, 59);
    } else {
        // Otherwise only elements absent from the format get defaults. A shown element left blank
        // stays -1, so a partly typed date fails the check below.
        auto fill = [&](int element, int& v, int floor, int with) {
            if (!elements[size_t(element)].present && v < floor) v = with;
        };
        fill(dteYearEh, y, 1, 1);
        fill(dteMonthEh, mo, 1, 1);
        fill(dteDayEh, d, 1, 1);
        fill(dteHourEh, h, 0, 0);
        fill(dteMinuteEh, mi, 0, 0);
        fill(dteSecondEh, s, 0, 0);
    }
    bool noDate = y < 0 && mo < 0 && d < 0;
    bool dateOk = noDate || (y >= 1 && y <= 9999 && mo >= 1 && mo <= 12 && d >= 1 && d <= DaysInAMonth(y, mo));
    bool timeOk = h >= 0 && h <= 23 && mi >= 0 && mi <= 59 && s >= 0 && s <= 59;
    if (!dateOk || !timeOk) {
        result = Null();
        return false;
    }
    // Parts the format doesn't show, milliseconds included, come from the previous value, or from
    // these starting values when there is none.
    int py = 1900, pmo = 1, pd = 1, ph = 0, pmi = 0, ps = 0, pms = 0;
    if (!previous.IsNull() && !previous.IsEmpty()) DecodeDateTime(previous.AsDateTime(), py, pmo, pd, ph, pmi, ps, pms);
    auto take = [&](int element, int v, int& part, bool isDate) {
        if (elements[size_t(element)].present && (isDate ? v > 0 : v >= 0)) part = v;
    };
    take(dteYearEh, y, py, true);
    take(dteMonthEh, mo, pmo, true);
    take(dteDayEh, d, pd, true);
    take(dteHourEh, h, ph, false);
    take(dteMinuteEh, mi, pmi, false);
    take(dteSecondEh, s, ps, false);
    // A new month keeps the day of the old value only as far as the month goes.
    pd = std::min(pd, DaysInAMonth(py, pmo));
    result = Variant(EncodeDateTime(py, pmo, pd, ph, pmi, ps, pms));
    return true;
}

} // namespace tv
