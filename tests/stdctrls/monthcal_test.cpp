// The month calendar window class: hit codes, keyboard across month and
// year ends, the range, notifications.
#include <set>

#include "platform/controls/monthcal.h"
#include "platform/controls/monthcalmessages.h"
#include "windowfixture.h"

namespace tvtest {
namespace {

// Fills only the three date fields from plain ints narrowed to WORD; for example, Ymd(2009, 4, 23)
// is the date the fixture uses both as today and as the starting selection.
SYSTEMTIME Ymd(int y, int m, int d) {
    SYSTEMTIME st;
    st.wYear = WORD(y);
    st.wMonth = WORD(m);
    st.wDay = WORD(d);
    return st;
}

class MonthCal : public ControlTest {
protected:
    // The calendar is created at a throwaway 10x10 size and then moved to the minimum rectangle it
    // reports, so the whole month is laid out for the hit-test scans that search that rectangle.
    HWND Make(DWORD style = 0) {
        HWND c = Child(MONTHCAL_CLASS, style, 10, 10, 10, 10);
        RECT r;
        monthcal::GetMinReqRect(c, r);
        MoveWindow(c, 10, 10, r.Width(), r.Height(), TRUE);
        // A fixed today and selection make the shown month April 2009 on every run, with March
        // days before it and May days after it, which the hit-test and click tests rely on.
        SYSTEMTIME today = Ymd(2009, 4, 23);
        monthcal::SetToday(c, &today);
        Set(c, 2009, 4, 23);
        // Focus is needed so that PressKey reaches the calendar.
        SetFocus(c);
        return c;
    }
    // Ignores SetCurSel's result; the range test calls monthcal::SetCurSel directly when the
    // result matters.
    static void Set(HWND c, int y, int m, int d) {
        SYSTEMTIME st = Ymd(y, m, d);
        monthcal::SetCurSel(c, st);
    }
    // Formats the selection as zero-padded year/month/day so that tests compare plain strings; for
    // example, 2009, 5, 1 becomes "2009/05/01", ten characters that fit easily in the 32-byte
    // buffer.
    static std::string Sel(HWND c) {
        SYSTEMTIME st;
        monthcal::GetCurSel(c, st);
        char b[32];
        std::snprintf(b, sizeof b, "%04d/%02d/%02d", st.wYear, st.wMonth, st.wDay);
        return b;
    }
    // The point is in client coordinates; the date is copied out only when st is given, because
    // the scans that only locate parts need just the code.
    static UINT Hit(HWND c, int x, int y, SYSTEMTIME* st = nullptr) {
        MCHITTESTINFO hi;
        hi.pt = {x, y};
        UINT code = monthcal::HitTest(c, hi);
        if (st) *st = hi.st;
        return code;
    }
};

TEST_F(MonthCal, KeyboardCrossesMonthAndYearEnds) {
    HWND c = Make();
    struct Step {
        int y, m, d;
        int vk;
        bool ctrl;
        const char* want;
    } steps[] = {
        {2009, 4, 30, VK_RIGHT, false, "2009/05/01"}, {2009, 1, 1, VK_LEFT, false, "2008/12/31"},
        {2008, 12, 29, VK_DOWN, false, "2009/01/05"}, {2009, 3, 3, VK_UP, false, "2009/02/24"},
        {2009, 1, 31, VK_NEXT, false, "2009/02/28"},  // the day is cut to the month
        {2008, 3, 31, VK_PRIOR, false, "2008/02/29"}, // leap year
        {2009, 12, 15, VK_NEXT, false, "2010/01/15"}, {2009, 6, 10, VK_NEXT, true, "2010/06/10"}, // Ctrl: a year
        {2009, 6, 10, VK_HOME, true, "2009/06/01"},   {2009, 6, 10, VK_END, true, "2009/06/30"},
    };
    // Each step starts from its own selected date, so a wrong result never feeds the next step;
    // for example, Down from 2008/12/29 adds seven days, 29 + 7 = 36, minus December's 31, giving
    // 2009/01/05.
    for (const Step& s : steps) {
        Set(c, s.y, s.m, s.d);
        // Only Ctrl varies across steps; the middle argument stays false.
        PressKey(s.vk, false, s.ctrl);
        EXPECT_EQ(Sel(c), s.want) << s.y << "/" << s.m << "/" << s.d << " key " << s.vk;
    }
    ClearNotices();
    Set(c, 2009, 4, 23);
    // Both logs are emptied just before one plain Right press, so the WM_NOTIFY found afterwards
    // can only come from that press.
    hostMessages.clear();
    PressKey(VK_RIGHT);
    EXPECT_NE(std::find(hostMessages.begin(), hostMessages.end(), WM_NOTIFY), hostMessages.end());
}

TEST_F(MonthCal, HitTestingGivesTheCodesAndTheDate) {
    // MCS_WEEKNUMBERS is set because the week-number code is one of the codes the scan must find.
    HWND c = Make(MCS_WEEKNUMBERS);
    RECT r;
    monthcal::GetMinReqRect(c, r);
    // Scan the calendar: every code the pop-up relies on is somewhere.
    std::set<UINT> seen;
    SYSTEMTIME st;
    bool foundSelected = false;
    // The scan steps 2 pixels down and 3 across over the minimum rectangle, starting at client
    // point 0,0.
    for (int y = 0; y < r.bottom; y += 2)
        for (int x = 0; x < r.right; x += 3) {
            UINT code = Hit(c, x, y, &st);
            seen.insert(code);
            if (code == MCHT_CALENDARDATE && st.wDay == 23 && st.wMonth == 4) foundSelected = true;
            // April is shown, so leading days must be in March (month 3) and trailing days in May
            // (month 5).
            if (code == MCHT_CALENDARDATEPREV) {
                EXPECT_EQ(st.wMonth, 3) << x << "," << y;
            }
            if (code == MCHT_CALENDARDATENEXT) {
                EXPECT_EQ(st.wMonth, 5) << x << "," << y;
            }
        }
    for (UINT want :
         {MCHT_TITLEBTNPREV, MCHT_TITLEBTNNEXT, MCHT_TITLEMONTH, MCHT_TITLEYEAR, MCHT_CALENDARDAY, MCHT_CALENDARDATE,
          MCHT_CALENDARDATEPREV, MCHT_CALENDARDATENEXT, MCHT_CALENDARWEEKNUM, MCHT_TODAYLINK})
        EXPECT_TRUE(seen.count(want)) << std::hex << want;
    EXPECT_TRUE(foundSelected);
    // A point left of the control, or 50 pixels past its right edge, hits nothing.
    EXPECT_EQ(Hit(c, -5, 10), MCHT_NOWHERE);
    EXPECT_EQ(Hit(c, r.right + 50, 10), MCHT_NOWHERE);
    // The codes the pop-up closes on share a bit with 0x20001; the buttons and day names do not close it.
    for (UINT closes : {MCHT_CALENDARDATE, MCHT_CALENDARDATENEXT, MCHT_CALENDARDATEPREV, MCHT_CALENDARBK,
                        MCHT_CALENDARWEEKNUM, MCHT_TODAYLINK, MCHT_TITLEMONTH})
        EXPECT_TRUE(closes & 0x20001) << std::hex << closes;
}

TEST_F(MonthCal, ClicksPickDatesAndTurnMonths) {
    HWND c = Make();
    RECT r;
    monthcal::GetMinReqRect(c, r);
    // Find the next-month button and a date of the next month by hit testing.
    POINT next{-1, -1}, nextDate{-1, -1};
    // The outer loop stops once both points are found; each point keeps the first hit met, row by
    // row.
    for (int y = 0; y < r.bottom && (next.x < 0 || nextDate.x < 0); y += 2)
        for (int x = 0; x < r.right; x += 2) {
            UINT code = Hit(c, x, y);
            if (code == MCHT_TITLEBTNNEXT && next.x < 0) next = {x, y};
            if (code == MCHT_CALENDARDATENEXT && nextDate.x < 0) nextDate = {x, y};
        }
    ASSERT_GE(next.x, 0);
    ASSERT_GE(nextDate.x, 0);
    SYSTEMTIME st;
    Hit(c, nextDate.x, nextDate.y, &st);
    // Hit testing uses client coordinates, while Click takes screen coordinates.
    POINT p = ClientPointToScreen(c, nextDate.x, nextDate.y);
    Click(p.x, p.y);
    // The expected string assumes a one-digit day; for example, wDay 2 gives "2009/05/02".
    EXPECT_EQ(Sel(c), "2009/05/0" + std::to_string(st.wDay));
    // The button position was found in the April layout and is reused after the view moved to May;
    // the selection follows the button from May to June.
    p = ClientPointToScreen(c, next.x, next.y);
    Click(p.x, p.y);
    EXPECT_EQ(Sel(c).substr(0, 7), "2009/06");
    // The wheel turns months too.
    Wheel(p.x, p.y + 60, -WHEEL_DELTA);
    EXPECT_EQ(Sel(c).substr(0, 7), "2009/07");
}

TEST_F(MonthCal, RangeLimitsTheSelection) {
    HWND c = Make();
    SYSTEMTIME range[2] = {Ymd(2009, 4, 1), Ymd(2009, 4, 30)};
    // Both flags are passed, so both bounds, April 1 and April 30, take effect.
    monthcal::SetRange(c, GDTR_MIN | GDTR_MAX, range);
    Set(c, 2009, 4, 30);
    // Right from the maximum date stays put instead of crossing into May.
    PressKey(VK_RIGHT);
    EXPECT_EQ(Sel(c), "2009/04/30");
    SYSTEMTIME out = Ymd(2010, 1, 1);
    // Both a date past the range and the nonexistent February 30 are refused, and the selection
    // stays unchanged.
    EXPECT_FALSE(monthcal::SetCurSel(c, out));
    SYSTEMTIME bad = Ymd(2009, 2, 30);
    EXPECT_FALSE(monthcal::SetCurSel(c, bad));
    EXPECT_EQ(Sel(c), "2009/04/30");
}

} // namespace
} // namespace tvtest
