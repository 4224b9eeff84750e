/*
 * Tests TDateTime, a day count from 1899-12-30 whose fraction is the time of day. The tests cover
 * encoding and decoding, calendar arithmetic, format specifiers and parsing. The fixture sets a
 * '/' date separator and a yyyy/mm/dd short date, and it fixes the clock on 2026-03-15 10:30
 * through SetClock, which Date, Time and year-less parsing read. Names and am/pm words come from
 * the shared FormatSettings. Bad input raises EConvertError with messages that are compared word
 * for word.
 */
#include <gtest/gtest.h>

#include "core/datetime.h"
#include "core/exceptions.h"
#include "formatsettings_guard.h"

using namespace tv;

namespace {

// The station's settings after start-up, and a clock fixed on a known day.
class DateTimeTest : public FormatSettingsTest {
protected:
    void SetUp() override {
        FormatSettingsTest::SetUp();
        FormatSettings.DateSeparator = '/';
        FormatSettings.ShortDateFormat = "yyyy/mm/dd";
        SetClock([] { return EncodeDateTime(2026, 3, 15, 10, 30, 0, 0); });
    }
    void TearDown() override {
        // An empty function goes back to the system clock, so the fixed day stays inside this
        // fixture.
        SetClock({});
        FormatSettingsTest::TearDown();
    }
};

TEST_F(DateTimeTest, EncodeAndDecodeAroundTheEpoch) {
    // 1900-01-01 is day 2, and earlier dates are negative, down to -693593 for 0001-01-01.
    EXPECT_EQ(EncodeDate(1899, 12, 30), 0.0);
    EXPECT_EQ(EncodeDate(1900, 1, 1), 2.0);
    EXPECT_EQ(EncodeDate(2000, 1, 1), 36526.0);
    EXPECT_EQ(EncodeDate(1, 1, 1), -693593.0);
    EXPECT_EQ(EncodeDate(9999, 12, 31), 2958465.0);
    EXPECT_DOUBLE_EQ(EncodeTime(6, 0, 0, 0), 0.25);
    // Before the epoch the time is added away from zero: 1899-12-29 06:00 is day -1 and a quarter,
    // so -1.25, not -0.75.
    EXPECT_DOUBLE_EQ(EncodeDateTime(1899, 12, 29, 6, 0, 0, 0), -1.25);

    int y, m, d, h, n, s, z;
    DecodeDateTime(-1.25, y, m, d, h, n, s, z);
    EXPECT_EQ((std::vector<int>{y, m, d, h, n, s, z}), (std::vector<int>{1899, 12, 29, 6, 0, 0, 0}));
    DecodeDateTime(EncodeDateTime(2024, 2, 29, 23, 59, 59, 999), y, m, d, h, n, s, z);
    EXPECT_EQ((std::vector<int>{y, m, d, h, n, s, z}), (std::vector<int>{2024, 2, 29, 23, 59, 59, 999}));
    // A fraction that rounds to midnight carries into the next day.
    DecodeDateTime(EncodeDate(2024, 2, 29) + 0.9999999999, y, m, d, h, n, s, z);
    EXPECT_EQ((std::vector<int>{y, m, d, h, n, s, z}), (std::vector<int>{2024, 3, 1, 0, 0, 0, 0}));
    // This is day -1 with a time just short of midnight, so the carry lands on 1899-12-30 at 0:00.
    DecodeDateTime(-1.9999999999, y, m, d, h, n, s, z);
    EXPECT_EQ((std::vector<int>{y, m, d, h}), (std::vector<int>{1899, 12, 30, 0}));
}

TEST_F(DateTimeTest, CalendarRules) {
    EXPECT_TRUE(IsLeapYear(2000));
    EXPECT_FALSE(IsLeapYear(1900));
    EXPECT_TRUE(IsLeapYear(2024));
    EXPECT_EQ(DaysInAMonth(2024, 2), 29);
    EXPECT_EQ(DaysInAMonth(2023, 2), 28);
    // MonthDays is indexed by month number, so [4] is April.
    EXPECT_EQ(MonthDays(false)[4], 30);
    // DayOfWeek counts from 1 for Sunday to 7 for Saturday, before the epoch too.
    EXPECT_EQ(DayOfWeek(EncodeDate(1899, 12, 30)), 7); // Saturday
    EXPECT_EQ(DayOfWeek(EncodeDate(2026, 3, 15)), 1);  // Sunday
    EXPECT_EQ(DayOfWeek(EncodeDate(1899, 12, 25)), 2); // Monday, before the epoch
    // IncMonth adds one month by default and clamps the day to the target month's length, so
    // 2024-03-31 minus 13 months is 2023-02-28.
    EXPECT_EQ(IncMonth(EncodeDate(2024, 1, 31)), EncodeDate(2024, 2, 29));
    EXPECT_EQ(IncMonth(EncodeDate(2024, 3, 31), -13), EncodeDate(2023, 2, 28));
    EXPECT_EQ(IncMonth(EncodeDate(2024, 12, 15), 1), EncodeDate(2025, 1, 15));
    EXPECT_DOUBLE_EQ(IncMonth(EncodeDateTime(2024, 1, 31, 12, 0, 0, 0)), EncodeDateTime(2024, 2, 29, 12, 0, 0, 0));
    EXPECT_EQ(IncDay(EncodeDate(2024, 2, 28), 2), EncodeDate(2024, 3, 1));
    // 1899-12-30 06:00 minus a day is 1899-12-29 06:00, encoded -1.25.
    EXPECT_DOUBLE_EQ(IncDay(0.25, -1), -1.25);
    EXPECT_EQ(DaysBetween(EncodeDate(2024, 1, 1), EncodeDate(2025, 1, 1)), 366);
}

TEST_F(DateTimeTest, BadEncodingsRaise) {
    // Year 0, year 10000, month 0 or 13, April 31 and February 29 of a common year are each
    // refused with one fixed message.
    for (auto ymd : {std::array{2023, 2, 29}, std::array{2024, 13, 1}, std::array{2024, 0, 1}, std::array{0, 1, 1},
                     std::array{2024, 4, 31}, std::array{10000, 1, 1}}) {
        TDateTime d;
        EXPECT_FALSE(TryEncodeDate(ymd[0], ymd[1], ymd[2], d));
        try {
            EncodeDate(ymd[0], ymd[1], ymd[2]);
            ADD_FAILURE();
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message(), "Invalid argument to date encode");
        }
    }
    EXPECT_THROW(EncodeTime(24, 0, 0, 0), EConvertError);
    EXPECT_THROW(EncodeTime(1, 60, 0, 0), EConvertError);
    EXPECT_THROW(DateToStr(1e300), EConvertError);
}

TEST_F(DateTimeTest, TheClockCanBeFixed) {
    EXPECT_EQ(Date(), EncodeDate(2026, 3, 15));
    EXPECT_DOUBLE_EQ(Time(), EncodeTime(10, 30, 0, 0));
    SetClock({});
    EXPECT_GT(Now(), EncodeDate(2020, 1, 1));
}

TEST_F(DateTimeTest, FormatDateTimeSpecifiers) {
    // In these formats, mm and m right after an hour mean minutes. am/pm and a/p keep the case
    // written, ampm uses the settings' words, quoted text is copied as it stands, and ddddd, c and
    // t expand to the short date, the date and time, and the short time.
    const TDateTime dt = EncodeDateTime(2024, 3, 5, 14, 7, 9, 45);
    struct Case {
        const char* format;
        const char* expected;
    } cases[] = {
        {"yyyy/mm/dd", "2024/03/05"},
        {"d/m/yy", "5/3/24"},
        {"dd-mm-yyyy hh:nn:ss", "05-03-2024 14:07:09"},
        {"hh:mm", "14:07"},
        {"h:m:s", "14:7:9"},
        {"z zzz", "45 045"},
        {"mmm mmmm", "mar marzo"},
        {"ddd dddd", "mar martes"},
        {"h:nn am/pm", "2:07 pm"},
        {"hh:nn AM/PM", "02:07 PM"},
        {"h a/p", "2 p"},
        {"h ampm", "2 p.m."},
        {"'yyyy' \"mm\" yyyy", "yyyy mm 2024"},
        {"ddddd", "2024/03/05"},
        {"c", "2024/03/05 14:07:09"},
        {"t", "14:07"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatDateTime(c.format, dt), c.expected) << c.format;
    // c leaves out the time when the fraction is zero.
    EXPECT_EQ(FormatDateTime("c", EncodeDate(2024, 3, 5)), "2024/03/05");
    EXPECT_EQ(FormatDateTime("yyyy/mm/dd", EncodeDate(987, 6, 5)), "0987/06/05");
    // Hour 0 under am/pm shows as 12.
    EXPECT_EQ(FormatDateTime("hh am/pm", EncodeTime(0, 30, 0, 0)), "12 am");
    EXPECT_EQ(FormatDateTime("dddddd", EncodeDate(2024, 3, 5)), "martes, 5 de marzo de 2024");
    // The / and : in a format are replaced by the current separators, also before the epoch.
    FormatSettings.DateSeparator = '-';
    FormatSettings.TimeSeparator = '.';
    EXPECT_EQ(FormatDateTime("yyyy/mm/dd hh:nn", dt), "2024-03-05 14.07");
    EXPECT_EQ(FormatDateTime("yyyy/mm/dd", -1.25), "1899-12-29");
}

TEST_F(DateTimeTest, DateTextUnderTheShortDateFormat) {
    EXPECT_EQ(DateToStr(EncodeDate(2024, 1, 9)), "2024/01/09");
    EXPECT_EQ(TimeToStr(EncodeTime(8, 5, 3, 0)), "08:05:03");
    EXPECT_EQ(DateTimeToStr(EncodeDateTime(2024, 1, 9, 8, 5, 3, 0)), "2024/01/09 08:05:03");
    EXPECT_EQ(StrToDate("2024/01/09"), EncodeDate(2024, 1, 9));
    EXPECT_EQ(StrToDate(" 2024/1/9 "), EncodeDate(2024, 1, 9));
    // With the clock in 2026, the two-digit year 24 becomes 2024 and 80 becomes 1980.
    EXPECT_EQ(StrToDate("24/2/29"), EncodeDate(2024, 2, 29));
    EXPECT_EQ(StrToDate("80/2/29"), EncodeDate(1980, 2, 29));
    EXPECT_EQ(StrToDate("5/6"), EncodeDate(2026, 5, 6)); // this year
    EXPECT_DOUBLE_EQ(StrToDateTime("2024/01/09 08:05"), EncodeDateTime(2024, 1, 9, 8, 5, 0, 0));
    // StrToDateTime also accepts a date alone or a time alone.
    EXPECT_DOUBLE_EQ(StrToDateTime("2024/01/09"), EncodeDate(2024, 1, 9));
    EXPECT_DOUBLE_EQ(StrToDateTime("08:05:03"), EncodeTime(8, 5, 3, 0));
    EXPECT_DOUBLE_EQ(StrToTime("2:30 pm"), EncodeTime(14, 30, 0, 0));
    EXPECT_DOUBLE_EQ(StrToTime("12:00 a.m."), 0.0);
    // The digits after the comma are read as milliseconds as written, so ,5 is 5 ms, not half a
    // second.
    EXPECT_DOUBLE_EQ(StrToTime("23:59:59,5"), EncodeTime(23, 59, 59, 5));

    // Parsing takes the order of day, month and year from ShortDateFormat.
    FormatSettings.ShortDateFormat = "dd/mm/yyyy";
    EXPECT_EQ(StrToDate("09/01/2024"), EncodeDate(2024, 1, 9));
    FormatSettings.ShortDateFormat = "m/d/yyyy";
    EXPECT_EQ(StrToDate("1/9/2024"), EncodeDate(2024, 1, 9));
}

// The edges of the dates a text can show: the epoch and the days either
// side, a time that rounds into the next day, years below 1000, leap days and
// the first and last days.
TEST_F(DateTimeTest, DateTextAtTheEdges) {
    FormatSettings.ShortDateFormat = "dd/mm/yyyy";
    struct Case {
        TDateTime date;
        const char* expected;
    } cases[] = {
        {0.0, "30/12/1899"},
        {-1.25, "29/12/1899"},
        {-0.5, "30/12/1899"},
        {1.0, "31/12/1899"},
        {0.99999999999, "31/12/1899"},
        {EncodeDate(1900, 2, 28), "28/02/1900"},
        {EncodeDate(1900, 3, 1), "01/03/1900"},
        {EncodeDate(2000, 2, 29), "29/02/2000"},
        {EncodeDate(2024, 12, 31) + 0.5, "31/12/2024"},
        {EncodeDate(999, 12, 31), "31/12/0999"},
        {EncodeDate(5, 1, 9), "09/01/0005"},
        {EncodeDate(1, 1, 1), "01/01/0001"},
        {EncodeDate(9999, 12, 31), "31/12/9999"},
        {2958465.999999999, "01/01/10000"},
    };
    // The usual forms, written in one pass, and others the general routine writes.
    // clang-format off
    const char* formats[] = {"dd/mm/yyyy", "yyyy/mm/dd", "d/m/yy", "M-D-YYYY", "yyyymmdd", "y/m/d", "dd:mm:yyyyy",
                             "dd mm yyyy.", "dd·mm·yyyy", "", "dd.mm.yy 'de' yyyy", "ddd d/mmm",
                             "dd/mm/yyyy hh:nn am/pm", "yyyy/mm/dd e", "\"dia\" d"};
    // clang-format on
    for (const Case& c : cases) {
        // -0.5 still falls on day 0, 0.99999999999 rounds into 1899-12-31, and 2958465.999999999
        // rounds past 9999-12-31 to a five-digit year.
        EXPECT_EQ(DateToStr(c.date), c.expected) << c.date.Value();
        // The short date format written as "ddddd" writes it.
        for (const char* format : formats) {
            FormatSettings.ShortDateFormat = format;
            // Both separators are tried, because ddddd puts the current separator in place of each
            // '/'.
            for (const char separator : {'/', '-'}) {
                FormatSettings.DateSeparator = separator;
                EXPECT_EQ(DateToStr(c.date), FormatDateTime("ddddd", c.date)) << format << " " << c.date.Value();
            }
            FormatSettings.DateSeparator = '/';
        }
        FormatSettings.ShortDateFormat = "dd/mm/yyyy";
    }
    for (const double outside : {-693594.0, 2958466.0, 1e300, -1e300})
        EXPECT_THROW(DateToStr(outside), EConvertError) << outside;
}

TEST_F(DateTimeTest, DateRoundTripsThroughText) {
    // Every 997 days from 1890 to 2100, the date alone and the date at 13:14:15 must each come
    // back unchanged through their text.
    for (TDateTime d = EncodeDate(1890, 1, 1); d < EncodeDate(2100, 1, 1); d += 997) {
        EXPECT_EQ(StrToDate(DateToStr(d)), d);
        const TDateTime dt = ComposeDateTime(d, EncodeTime(13, 14, 15, 0));
        EXPECT_DOUBLE_EQ(StrToDateTime(DateTimeToStr(dt)), dt);
    }
}

TEST_F(DateTimeTest, MalformedDatesRaiseTheFrameworkText) {
    // A wrong separator, an impossible month or day, an empty field and trailing text are each
    // rejected, with the quoted input in the message.
    for (const char* bad :
         {"", "x", "2024-01-09", "2024/13/01", "2023/02/29", "2024/01/09x", "2024//09", "2024/1/9 x"}) {
        TDateTime v = 0;
        EXPECT_FALSE(TryStrToDate(bad, v)) << bad;
        try {
            StrToDate(bad);
            ADD_FAILURE() << bad;
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message(), std::string("'") + bad + "' is not a valid date");
        }
    }
    try {
        StrToTime("25:00");
        ADD_FAILURE();
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), "'25:00' is not a valid time");
    }
    try {
        StrToDateTime("2024/01/09 99:00");
        ADD_FAILURE();
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), "'2024/01/09 99:00' is not a valid date and time");
    }
    // An hour above 12 cannot take pm.
    EXPECT_THROW(StrToTime("13:00 pm"), EConvertError);
    EXPECT_EQ(StrToDateDef("nada", 5.0), 5.0);
}

} // namespace
