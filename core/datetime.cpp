/*
 * Converts between TDateTime values, calendar fields and text. Every decode goes through
 * SplitDateTime, which range-checks the value and splits it into a day count and milliseconds of
 * the day. The day count maps to a proleptic Gregorian date by the days-from-civil algorithms,
 * shifted by the 25569 days between the two epochs. AppendFormat writes a format token by token
 * and recurses into the settings' named formats; DateToStr keeps a per-thread compiled copy of the
 * last plain short date format. Parsing runs a small Scanner that takes its field order from the
 * short date format, and Now reads one replaceable process-wide clock.
 */
#include "core/datetime.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <ctime>

#include "core/exceptions.h"
#include "core/strutils.h"
#include "core/sysconsts.h"
#include "core/sysformat.h"

namespace tv {

namespace {

// 1899-12-30 counted from 1970-01-01.
constexpr long kUnixEpochDelta = 25569;
constexpr std::int64_t kMSecsPerDay = 86400000;

// Days from 1970-01-01 of a proleptic Gregorian date, and back.
long DaysFromCivil(long y, long m, long d) {
    // Counting the year from March puts the leap day last. For 1970-01-01, y becomes 1969, era 4,
    // yoe 369, doy 306 and doe 135080, so the result is 4*146097 + 135080 - 719468 = 0.
    y -= m <= 2;
    // Subtracting 399 makes the division floor for negative years, so yoe stays within 0..399.
    const long era = (y >= 0 ? y : y - 399) / 400;
    const long yoe = y - era * 400;
    const long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

void CivilFromDays(long z, int& y, int& m, int& d) {
    // This inverts DaysFromCivil. The shift moves day 0 to a March-based count, and the doe/1460,
    // doe/36524 and doe/146096 terms remove leap days so that yoe stays within 0..399.
    z += 719468;
    const long era = (z >= 0 ? z : z - 146096) / 146097;
    const long doe = z - era * 146097;
    const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // January and February end the March-based year, so they belong to the next civil year.
    y = static_cast<int>(yoe + era * 400 + (m <= 2));
}

// A moment split into whole days (the date) and milliseconds of the day,
// rounded to the millisecond with the carry into the next day.
struct Split {
    // The whole part truncated toward zero, so -1.25 gives -1.
    long days;
    // Always within 0..86399999, taken from the absolute fraction, so before 1899-12-30 the time
    // still counts forward from midnight.
    std::int64_t msecs;
};

// Moments from 0001-01-01 to 9999-12-31; anything else is no date.
constexpr double kMinDateTime = -693593.0, kMaxDateTime = 2958466.0;

Split SplitDateTime(double dt) {
    // The test is written negated so that NaN fails it as well. Only dt strictly between
    // kMinDateTime - 1 and kMaxDateTime passes.
    if (!(dt > kMinDateTime - 1 && dt < kMaxDateTime)) throw EConvertError(LoadResString(SInvalidDateTimeValue));
    double whole = std::trunc(dt);
    const double frac = std::fabs(dt - whole);
    // Rounding can reach a full day. A fraction of 0.9999999999 gives 86400000 ms, which becomes 0
    // ms of the next day.
    std::int64_t ms = std::llround(frac * static_cast<double>(kMSecsPerDay));
    if (ms >= kMSecsPerDay) {
        ms -= kMSecsPerDay;
        whole += 1;
    }
    return {static_cast<long>(whole), ms};
}

void SplitTime(std::int64_t ms, int& hour, int& min, int& sec, int& msec) {
    // Units are peeled from the smallest up: 45296789 ms gives 789 ms, then 45296 s leaves 56 s,
    // then 754 min leaves 34 min and 12 h.
    msec = static_cast<int>(ms % 1000);
    ms /= 1000;
    sec = static_cast<int>(ms % 60);
    ms /= 60;
    min = static_cast<int>(ms % 60);
    hour = static_cast<int>(ms / 60);
}

DateTimeClock& ClockSlot() {
    // Created on first use and shared by the whole process. An empty function means the system
    // clock.
    static DateTimeClock clock;
    return clock;
}

TDateTime SystemNow() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t t = std::chrono::system_clock::to_time_t(now);
    // Only the remainder below one second is taken here; the rest comes from the local calendar
    // fields of t.
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm tm{};
    localtime_r(&t, &tm);
    return EncodeDateTime(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec,
                          static_cast<int>(ms));
}

// --- formatting -----------------------------------------------------------------

char Upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; }

// Returns false when what would run past the end of s. Case folding covers ASCII letters only.
bool StartsNoCase(std::string_view s, std::size_t i, std::string_view what) {
    if (i + what.size() > s.size()) return false;
    for (std::size_t k = 0; k < what.size(); ++k)
        if (Upper(s[i + k]) != Upper(what[k])) return false;
    return true;
}

bool UsesTwelveHourClock(std::string_view f) {
    // The whole format is scanned, skipping quoted text, so a marker anywhere turns every h into
    // 12-hour form. An unclosed quote ends the scan with false.
    for (std::size_t i = 0; i < f.size(); ++i) {
        const char c = f[i];
        if (c == '"' || c == '\'') {
            const std::size_t end = f.find(c, i + 1);
            if (end == std::string_view::npos) return false;
            i = end;
        } else if (Upper(c) == 'A' &&
                   (StartsNoCase(f, i, "AM/PM") || StartsNoCase(f, i, "A/P") || StartsNoCase(f, i, "AMPM"))) {
            return true;
        }
    }
    return false;
}

// The number with zeros before it up to `width` digits.
void AppendPadded(std::string& out, int v, int width) {
    // This is the short path for one- and two-digit fields: 7 with width 2 writes "07", and with
    // width 1 writes "7".
    if (v >= 0 && v < 100 && width <= 2) {
        if (v >= 10 || width == 2) out += static_cast<char>('0' + v / 10);
        out += static_cast<char>('0' + v % 10);
        return;
    }
    char digits[16];
    const char* end = std::to_chars(digits, digits + sizeof digits, v).ptr;
    // Zeros are added only while the digits are fewer than width, so nothing is cut: year 987 with
    // width 4 writes "0987".
    for (int pad = width - static_cast<int>(end - digits); pad > 0; --pad) out += '0';
    out.append(digits, static_cast<std::size_t>(end - digits));
}

void AppendFormat(std::string& out, std::string_view f, TDateTime dt, const TFormatSettings& fs, int depth) {
    // Named formats (c, t, ddddd) recurse at most two levels below the caller, so settings formats
    // that name each other stop instead of looping.
    if (depth > 2) return;
    const Split moment = SplitDateTime(dt);
    int year, month, day, hour, min, sec, msec;
    CivilFromDays(moment.days - kUnixEpochDelta, year, month, day);
    SplitTime(moment.msecs, hour, min, sec, msec);
    char lastToken = 0;
    std::size_t i = 0;
    while (i < f.size()) {
        const char c = f[i];
        char token = Upper(c);
        if (token >= 'A' && token <= 'Z') {
            // lastToken changes only on letters, so in "h:mm" the ':' keeps 'H' and the m's still
            // read as minutes.
            if (token == 'M' && lastToken == 'H') token = 'N';
            lastToken = token;
        }
        std::size_t count = 1;
        // Extends count over the following characters that fold to letter; the loop then advances
        // i by count.
        auto countRun = [&](char letter) {
            while (i + count < f.size() && Upper(f[i + count]) == letter) ++count;
        };
        switch (token) {
        case '"':
        case '\'': {
            // An unclosed quote copies the rest of the format. i then moves past the closing quote
            // and skips the shared i += count.
            std::size_t end = f.find(c, i + 1);
            if (end == std::string_view::npos) end = f.size();
            out.append(f.substr(i + 1, end - i - 1));
            i = end + 1;
            continue;
        }
        case 'Y':
            countRun('Y');
            // One or two y's write the last two digits (2024 gives "24"); more y's write the year
            // padded to four.
            AppendPadded(out, count <= 2 ? year % 100 : year, count <= 2 ? 2 : 4);
            break;
        case 'M':
            countRun('M');
            // Month names are indexed from 0 by month - 1: three m's take the short name, four or
            // more the long one.
            if (count <= 2)
                AppendPadded(out, month, static_cast<int>(count));
            else if (count == 3)
                out += fs.ShortMonthNames[static_cast<std::size_t>(month - 1)];
            else
                out += fs.LongMonthNames[static_cast<std::size_t>(month - 1)];
            break;
        case 'D':
            countRun('D');
            // Five d's write the short date format and six or more the long one, one level deeper.
            switch (count) {
            case 1:
            case 2: AppendPadded(out, day, static_cast<int>(count)); break;
            case 3: out += fs.ShortDayNames[static_cast<std::size_t>(DayOfWeek(dt) - 1)]; break;
            case 4: out += fs.LongDayNames[static_cast<std::size_t>(DayOfWeek(dt) - 1)]; break;
            case 5: AppendFormat(out, fs.ShortDateFormat, dt, fs, depth + 1); break;
            default: AppendFormat(out, fs.LongDateFormat, dt, fs, depth + 1); break;
            }
            break;
        case 'H': {
            countRun('H');
            int h = hour;
            // In 12-hour form, 13 gives 1, and both 0 and 12 give 12.
            if (UsesTwelveHourClock(f)) {
                h %= 12;
                if (h == 0) h = 12;
            }
            AppendPadded(out, h, count >= 2 ? 2 : 1);
            break;
        }
        case 'N':
            // Counts the letter actually written, because a token turned from m into minutes still
            // runs over m's.
            countRun(Upper(c));
            AppendPadded(out, min, count >= 2 ? 2 : 1);
            break;
        case 'S':
            countRun('S');
            AppendPadded(out, sec, count >= 2 ? 2 : 1);
            break;
        case 'Z':
            countRun('Z');
            // Milliseconds are padded to three only for three or more z's, so "zz" is unpadded
            // like "z".
            AppendPadded(out, msec, count >= 3 ? 3 : 1);
            break;
        case 'T':
            countRun('T');
            // One t takes the short time format; "tt" or longer takes the long one.
            AppendFormat(out, count == 1 ? fs.ShortTimeFormat : fs.LongTimeFormat, dt, fs, depth + 1);
            break;
        case 'C':
            AppendFormat(out, fs.ShortDateFormat, dt, fs, depth + 1);
            // The time is added only when it is not midnight to the second; milliseconds alone do
            // not add it.
            if (hour != 0 || min != 0 || sec != 0) {
                out += ' ';
                AppendFormat(out, fs.LongTimeFormat, dt, fs, depth + 1);
            }
            break;
        case 'A':
            // AM/PM copies two characters from the format itself, keeping their case: "am/pm" at
            // 14:00 writes "pm" from offset 3. A/P likewise copies one character; AMPM uses the
            // settings' strings.
            if (StartsNoCase(f, i, "AM/PM")) {
                out.append(f.substr(hour >= 12 ? i + 3 : i, 2));
                count = 5;
            } else if (StartsNoCase(f, i, "A/P")) {
                out += f[hour >= 12 ? i + 2 : i];
                count = 3;
            } else if (StartsNoCase(f, i, "AMPM")) {
                out += hour >= 12 ? fs.TimePMString : fs.TimeAMString;
                count = 4;
            } else {
                out += c;
            }
            break;
        case 'E':
        // Era tokens are consumed and write nothing.
        case 'G': countRun(token); break;
        case '/': out += fs.DateSeparator; break;
        case ':': out += fs.TimeSeparator; break;
        default: out += c; break;
        }
        i += count;
    }
}

// A format of day, month and year numbers and separators alone (the short
// date format's usual forms), read once into steps and kept for the format
// last asked, so that each date is written in one pass into a buffer with the
// same text as AppendFormat.
class PlainDateFormat {
public:
    // Whether the format is a plain one; reads it again only when it changed.
    bool Read(std::string_view f) {
        // A failed compile is cached too, so a non-plain format goes straight back to AppendFormat
        // on the next call.
        if (f == format_) return plain_;
        format_.assign(f);
        plain_ = Compile(f);
        return plain_;
    }

    void Append(std::string& out, TDateTime dt, const TFormatSettings& fs) const {
        const Split moment = SplitDateTime(dt);
        int year, month, day;
        CivilFromDays(moment.days - kUnixEpochDelta, year, month, day);
        // Each step writes at most four characters (a four-digit year), so this buffer cannot be
        // exceeded.
        char text[kMaxSteps * 5];
        char* p = text;
        for (int i = 0; i < count_; ++i) {
            const Step step = steps_[i];
            switch (step.kind) {
            case kDay: p = Number(p, day, step.width); break;
            case kMonth: p = Number(p, month, step.width); break;
            case kYear:
                if (step.width == 2) {
                    p = Number(p, year % 100, 2);
                } else {
                    char digits[8];
                    const char* end = std::to_chars(digits, digits + sizeof digits, year).ptr;
                    // Pads the way AppendPadded does, so year 45 becomes "0045".
                    for (auto pad = 4 - (end - digits); pad > 0; --pad) *p++ = '0';
                    p = std::copy(static_cast<const char*>(digits), end, p);
                }
                break;
            case kDateSeparator: *p++ = fs.DateSeparator; break;
            case kTimeSeparator: *p++ = fs.TimeSeparator; break;
            default: *p++ = step.literal; break;
            }
        }
        out.append(text, static_cast<std::size_t>(p - text));
    }

private:
    enum Kind : char { kLiteral, kDay, kMonth, kYear, kDateSeparator, kTimeSeparator };
    struct Step {
        Kind kind;
        char width;
        char literal;
    };
    static constexpr int kMaxSteps = 24;

    static char* Number(char* p, int v, int width) {
        // Only called with values below 100 (day, month, year % 100). A value of 10 or more writes
        // two digits even at width 1.
        if (v >= 10 || width >= 2) *p++ = static_cast<char>('0' + v / 10);
        *p++ = static_cast<char>('0' + v % 10);
        return p;
    }

    // The steps of AppendFormat's reading: d, dd, m, mm, yy, yyyy (any case,
    // more y's are four digits), "/" and ":", and other bytes as they stand;
    // false for anything else (names, times, quoted texts, other letters).
    bool Compile(std::string_view f) {
        // Starts again from no steps each time the format changes.
        count_ = 0;
        for (std::size_t i = 0; i < f.size();) {
            // Formats longer than kMaxSteps are treated as not plain rather than overflowing
            // steps_.
            if (count_ == kMaxSteps) return false;
            const char c = f[i];
            const char token = Upper(c);
            std::size_t run = 1;
            Step step{kLiteral, 1, c};
            if (token == 'D' || token == 'M' || token == 'Y') {
                while (i + run < f.size() && Upper(f[i + run]) == token) ++run;
                // Three or more d's or m's are names or named formats, which only AppendFormat
                // writes.
                if (token != 'Y' && run > 2) return false;
                step.kind = token == 'D' ? kDay : token == 'M' ? kMonth : kYear;
                // These match AppendFormat's widths: yy gives 2, yyy or more gives 4, and d or m
                // keeps its run of 1 or 2.
                step.width = token == 'Y' ? (run <= 2 ? 2 : 4) : static_cast<char>(run);
            } else if ((token >= 'A' && token <= 'Z') || c == '"' || c == '\'') {
                return false;
            } else if (c == '/') {
                step.kind = kDateSeparator;
            } else if (c == ':') {
                step.kind = kTimeSeparator;
            }
            steps_[count_++] = step;
            i += run;
        }
        return true;
    }

    std::string format_;
    bool plain_ = false;
    Step steps_[kMaxSteps];
    int count_ = 0;
};

// --- parsing ----------------------------------------------------------------------

enum class DateOrder { MDY, DMY, YMD };

DateOrder OrderOf(std::string_view format) {
    // The first d, m, y or e outside quotes decides the order: "yyyy/mm/dd" gives YMD. A format
    // with none of them gives MDY.
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = Upper(format[i]);
        if (c == '"' || c == '\'') {
            const std::size_t end = format.find(format[i], i + 1);
            if (end == std::string_view::npos) break;
            i = end;
            continue;
        }
        if (c == 'D') return DateOrder::DMY;
        if (c == 'M') return DateOrder::MDY;
        if (c == 'Y' || c == 'E') return DateOrder::YMD;
    }
    return DateOrder::MDY;
}

struct Scanner {
    std::string_view s;
    std::size_t pos = 0;

    void Blanks() {
        while (pos < s.size() && s[pos] == ' ') ++pos;
    }
    bool Number(int& n, int& digits) {
        Blanks();
        const std::size_t start = pos;
        n = 0;
        while (pos < s.size() && s[pos] >= '0' && s[pos] <= '9' && pos - start < 4) n = n * 10 + (s[pos++] - '0');
        digits = static_cast<int>(pos - start);
        return digits > 0;
    }
    bool Char(char c) {
        Blanks();
        if (pos < s.size() && s[pos] == c) {
            ++pos;
            return true;
        }
        return false;
    }
    bool Text(std::string_view t) {
        Blanks();
        // An empty text never matches, so an empty marker in the settings cannot match at every
        // position.
        if (t.empty() || pos + t.size() > s.size()) return false;
        if (!AnsiSameText(s.substr(pos, t.size()), t)) return false;
        pos += t.size();
        return true;
    }
    bool AtEnd() const { return pos >= s.size(); }
};

bool ScanDate(Scanner& sc, TDateTime& date, const TFormatSettings& fs) {
    const DateOrder order = OrderOf(fs.ShortDateFormat);
    int n1, n2, n3, l1, l2, l3;
    // A date needs two numbers joined by the date separator; a third number is optional.
    if (!(sc.Number(n1, l1) && sc.Char(fs.DateSeparator) && sc.Number(n2, l2))) return false;
    int y, m, d;
    if (sc.Char(fs.DateSeparator)) {
        if (!sc.Number(n3, l3)) return false;
        int yearLen;
        switch (order) {
        // clang-format off
        case DateOrder::MDY: y = n3; yearLen = l3; m = n1; d = n2; break;
        case DateOrder::DMY: y = n3; yearLen = l3; m = n2; d = n1; break;
        default: y = n1; yearLen = l1; m = n2; d = n3; break;
            // clang-format on
        }
        // The digit count, not the value, decides. With a window of 50 in 2024 the pivot is 1974,
        // so 30 becomes 1930 and then 2030, while 80 stays 1980. With a window of 0 the year goes
        // into the current century.
        if (yearLen <= 2) {
            int pivot = YearOf(Date()) - fs.TwoDigitYearCenturyWindow;
            y += pivot / 100 * 100;
            if (fs.TwoDigitYearCenturyWindow > 0 && y < pivot) y += 100;
        }
    } else {
        // With two numbers the current year is used; any order other than DMY reads month then
        // day.
        y = YearOf(Date());
        if (order == DateOrder::DMY) {
            d = n1;
            m = n2;
        } else {
            m = n1;
            d = n2;
        }
    }
    // One trailing separator and any blanks are consumed, so "1/2/2024/ " still reaches the end.
    sc.Char(fs.DateSeparator);
    sc.Blanks();
    return TryEncodeDate(y, m, d, date);
}

bool ScanTime(Scanner& sc, TDateTime& time, const TFormatSettings& fs) {
    int base = -1;
    // The marker is tried before the hour and, if absent, again after the time; both the settings'
    // strings and plain AM/PM count.
    auto meridian = [&]() {
        if (sc.Text(fs.TimeAMString) || sc.Text("AM"))
            base = 0;
        else if (sc.Text(fs.TimePMString) || sc.Text("PM"))
            base = 12;
    };
    meridian();
    int hour, min = 0, sec = 0, msec = 0, len;
    if (!sc.Number(hour, len)) return false;
    if (sc.Char(fs.TimeSeparator)) {
        if (!sc.Number(min, len)) return false;
        if (sc.Char(fs.TimeSeparator)) {
            if (!sc.Number(sec, len)) return false;
            // Milliseconds follow the decimal separator only after seconds. Values above 999 fail
            // in TryEncodeTime.
            if (sc.Char(fs.DecimalSeparator) && !sc.Number(msec, len)) return false;
        }
    }
    if (base < 0) meridian();
    if (base >= 0) {
        // With a marker the hour must be 1..12: 12 AM becomes 0, 12 PM stays 12 and 3 PM becomes
        // 15.
        if (hour == 0 || hour > 12) return false;
        if (hour == 12) hour = 0;
        hour += base;
    }
    sc.Blanks();
    return TryEncodeTime(hour, min, sec, msec, time);
}

[[noreturn]] void Invalid(const ResourceString& text, std::string_view s) {
    throw EConvertError(Format(LoadResString(text), s));
}

} // namespace

bool IsLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

const int* MonthDays(bool leapYear) {
    static const int kDays[2][13] = {{0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31},
                                     {0, 31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31}};
    return kDays[leapYear ? 1 : 0];
}

int DaysInAMonth(int year, int month) {
    // Months outside 1..12 raise rather than index past the table.
    if (month < 1 || month > 12) throw EConvertError(LoadResString(SDateEncodeError));
    return MonthDays(IsLeapYear(year))[month];
}

bool TryEncodeDate(int year, int month, int day, TDateTime& date) {
    // Fields are checked, never normalised: 2023-02-29 fails because February 2023 has 28 days.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > MonthDays(IsLeapYear(year))[month])
        return false;
    // 1970-01-01 is day 0 of the Unix count, so it becomes 25569.
    date = static_cast<double>(DaysFromCivil(year, month, day) + kUnixEpochDelta);
    return true;
}

TDateTime EncodeDate(int year, int month, int day) {
    TDateTime d;
    if (!TryEncodeDate(year, month, day, d)) throw EConvertError(LoadResString(SDateEncodeError));
    return d;
}

bool TryEncodeTime(int hour, int min, int sec, int msec, TDateTime& time) {
    if (hour < 0 || hour > 23 || min < 0 || min > 59 || sec < 0 || sec > 59 || msec < 0 || msec > 999) return false;
    // 12:00 gives 43200000 / 86400000 = 0.5.
    time = static_cast<double>(((hour * 60 + min) * 60 + sec) * 1000 + msec) / static_cast<double>(kMSecsPerDay);
    return true;
}

TDateTime EncodeTime(int hour, int min, int sec, int msec) {
    TDateTime t;
    if (!TryEncodeTime(hour, min, sec, msec, t)) throw EConvertError(LoadResString(STimeEncodeError));
    return t;
}

TDateTime ComposeDateTime(TDateTime date, TDateTime time) {
    const double d = std::trunc(date.Value());
    // The time's fraction is made positive and added away from zero, so date -1 with 06:00 gives
    // -1.25. Any fraction of date is dropped.
    const double t = std::fabs(time.Value() - std::trunc(time.Value()));
    return d < 0 ? d - t : d + t;
}

TDateTime EncodeDateTime(int year, int month, int day, int hour, int min, int sec, int msec) {
    return ComposeDateTime(EncodeDate(year, month, day), EncodeTime(hour, min, sec, msec));
}

void DecodeDate(TDateTime dt, int& year, int& month, int& day) {
    CivilFromDays(SplitDateTime(dt).days - kUnixEpochDelta, year, month, day);
}

void DecodeTime(TDateTime dt, int& hour, int& min, int& sec, int& msec) {
    SplitTime(SplitDateTime(dt).msecs, hour, min, sec, msec);
}

void DecodeDateTime(TDateTime dt, int& year, int& month, int& day, int& hour, int& min, int& sec, int& msec) {
    DecodeDate(dt, year, month, day);
    DecodeTime(dt, hour, min, sec, msec);
}

int DayOfWeek(TDateTime dt) {
    // 1899-12-30 was a Saturday.
    const long days = SplitDateTime(dt).days;
    // days % 7 can be negative, so 7 is added; the extra 6 sends day 0, a Saturday, to 7. Day 1
    // gives 1 (Sunday), and day -1 gives 6.
    return static_cast<int>(((days % 7) + 7 + 6) % 7) + 1;
}

int YearOf(TDateTime dt) {
    int y, m, d;
    DecodeDate(dt, y, m, d);
    return y;
}

int MonthOf(TDateTime dt) {
    int y, m, d;
    DecodeDate(dt, y, m, d);
    return m;
}

int DayOf(TDateTime dt) {
    int y, m, d;
    DecodeDate(dt, y, m, d);
    return d;
}

// Uses the split's carry, so a moment that rounds up to midnight yields the next date.
TDateTime DateOf(TDateTime dt) { return static_cast<double>(SplitDateTime(dt).days); }

TDateTime TimeOf(TDateTime dt) {
    return static_cast<double>(SplitDateTime(dt).msecs) / static_cast<double>(kMSecsPerDay);
}

// -1.25 (1899-12-29 06:00) plus one day gives day 0 composed with 0.25, which is 0.25, not -0.25.
TDateTime IncDay(TDateTime dt, int days) {
    // Move the date part and keep the time of day, also across 1899-12-30.
    return ComposeDateTime(static_cast<double>(SplitDateTime(dt).days + days), TimeOf(dt));
}

TDateTime IncMonth(TDateTime dt, int months) {
    int y, m, d;
    DecodeDate(dt, y, m, d);
    // Counting months from year 0 makes the carry a plain division. 2024-11 plus 3 is 24288 + 10 +
    // 3 = 24301, which gives year 2025 and month 2, so a 30th becomes the 28th.
    long total = static_cast<long>(y) * 12 + (m - 1) + months;
    y = static_cast<int>(total / 12);
    m = static_cast<int>(total % 12) + 1;
    d = std::min(d, DaysInAMonth(y, m));
    return ComposeDateTime(EncodeDate(y, m, d), TimeOf(dt));
}

TDateTime IncYear(TDateTime dt, int years) { return IncMonth(dt, years * 12); }

int DaysBetween(TDateTime a, TDateTime b) {
    auto linear = [](TDateTime t) {
        // Builds a value that counts forward, so moments before 1899-12-30 lie on one line: -1.25
        // becomes -1 + 0.25 = -0.75.
        const Split s = SplitDateTime(t);
        return static_cast<double>(s.days) + static_cast<double>(s.msecs) / static_cast<double>(kMSecsPerDay);
    };
    // Half a millisecond is added before truncating, so a difference just short of a whole day
    // through double rounding still counts it. 1.0 against 2.999 gives 1.
    return static_cast<int>(std::trunc(std::fabs(linear(a) - linear(b)) + 0.5 / static_cast<double>(kMSecsPerDay)));
}

TDateTime Now() {
    const DateTimeClock& clock = ClockSlot();
    // An empty std::function tests false, which is how SetClock with an empty clock restores the
    // system clock.
    return clock ? clock() : SystemNow();
}

TDateTime Date() { return DateOf(Now()); }
TDateTime Time() { return TimeOf(Now()); }
void SetClock(DateTimeClock clock) { ClockSlot() = std::move(clock); }

std::string FormatDateTime(std::string_view format, TDateTime dt) { return FormatDateTime(format, dt, FormatSettings); }

std::string FormatDateTime(std::string_view format, TDateTime dt, const TFormatSettings& fs) {
    std::string out;
    // An empty format means "c": the short date, plus the long time when that is not midnight.
    AppendFormat(out, format.empty() ? std::string_view("c") : format, dt, fs, 0);
    return out;
}

std::string DateToStr(TDateTime dt) { return DateToStr(dt, FormatSettings); }
// "ddddd": the short date format, as a format naming it would write it.
std::string DateToStr(TDateTime dt, const TFormatSettings& fs) {
    // One compiled format per thread, rebuilt only when the short date format differs from the
    // last one it read.
    thread_local PlainDateFormat plain;
    std::string out;
    // The fallback starts at depth 1, the same depth a ddddd token would give, so nesting stops at
    // the same place.
    if (plain.Read(fs.ShortDateFormat))
        plain.Append(out, dt, fs);
    else
        AppendFormat(out, fs.ShortDateFormat, dt, fs, 1);
    return out;
}
std::string TimeToStr(TDateTime dt) { return TimeToStr(dt, FormatSettings); }
// "tt" selects the long time format.
std::string TimeToStr(TDateTime dt, const TFormatSettings& fs) { return FormatDateTime("tt", dt, fs); }
std::string DateTimeToStr(TDateTime dt) { return DateTimeToStr(dt, FormatSettings); }
std::string DateTimeToStr(TDateTime dt, const TFormatSettings& fs) { return FormatDateTime("c", dt, fs); }

bool TryStrToDate(std::string_view s, TDateTime& value) { return TryStrToDate(s, value, FormatSettings); }

bool TryStrToDate(std::string_view s, TDateTime& value, const TFormatSettings& fs) {
    Scanner sc{s};
    TDateTime d;
    // The whole text must be consumed. On failure value is left unchanged.
    if (!ScanDate(sc, d, fs) || !sc.AtEnd()) return false;
    value = d;
    return true;
}

bool TryStrToTime(std::string_view s, TDateTime& value) { return TryStrToTime(s, value, FormatSettings); }

bool TryStrToTime(std::string_view s, TDateTime& value, const TFormatSettings& fs) {
    Scanner sc{s};
    TDateTime t;
    if (!ScanTime(sc, t, fs) || !sc.AtEnd()) return false;
    value = t;
    return true;
}

bool TryStrToDateTime(std::string_view s, TDateTime& value) { return TryStrToDateTime(s, value, FormatSettings); }

bool TryStrToDateTime(std::string_view s, TDateTime& value, const TFormatSettings& fs) {
    Scanner sc{s};
    TDateTime d, t;
    // A date alone, or a date followed by a time, is tried first. Otherwise the text is read again
    // from the start as a time alone, which gives day 0.
    if (ScanDate(sc, d, fs)) {
        if (sc.AtEnd()) {
            value = d;
            return true;
        }
        if (ScanTime(sc, t, fs) && sc.AtEnd()) {
            value = ComposeDateTime(d, t);
            return true;
        }
    }
    return TryStrToTime(s, value, fs);
}

TDateTime StrToDate(std::string_view s) { return StrToDate(s, FormatSettings); }

TDateTime StrToDate(std::string_view s, const TFormatSettings& fs) {
    TDateTime v;
    if (!TryStrToDate(s, v, fs)) Invalid(SInvalidDate, s);
    return v;
}

TDateTime StrToTime(std::string_view s) { return StrToTime(s, FormatSettings); }

TDateTime StrToTime(std::string_view s, const TFormatSettings& fs) {
    TDateTime v;
    if (!TryStrToTime(s, v, fs)) Invalid(SInvalidTime, s);
    return v;
}

TDateTime StrToDateTime(std::string_view s) { return StrToDateTime(s, FormatSettings); }

TDateTime StrToDateTime(std::string_view s, const TFormatSettings& fs) {
    TDateTime v;
    if (!TryStrToDateTime(s, v, fs)) Invalid(SInvalidDateTime, s);
    return v;
}

TDateTime StrToDateDef(std::string_view s, TDateTime def) {
    TDateTime v;
    // Uses the global FormatSettings and returns def when parsing fails.
    return TryStrToDate(s, v) ? v : def;
}

TDateTime StrToDateTimeDef(std::string_view s, TDateTime def) {
    TDateTime v;
    return TryStrToDateTime(s, v) ? v : def;
}

} // namespace tv
