// The month calendar window procedure.
#include "platform/controls/monthcal.h"

#include <algorithm>
#include <string>

#include "core/datetime.h"
#include "core/formatsettings.h"
#include "core/strutils.h"
#include "platform/controls/controlclass.h"
#include "platform/controls/controlmessages.h"
#include "platform/controls/fontmeasure.h"
#include "platform/controls/windowstate.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/edges.h"
#include "platform/gdi/objects.h"
#include "platform/gdi/shapes.h"
#include "platform/gdi/text.h"
#include "platform/window/cursor.h"
#include "platform/window/defwindowproc.h"
#include "platform/window/input.h"
#include "platform/window/paint.h"
#include "platform/window/queue.h"
#include "platform/window/sysmetrics.h"
#include "platform/window/window.h"

namespace tv::win {

namespace {

// A calendar date with no time part; the fields are compared directly, so no two distinct values
// name the same day as long as each came from a valid date.
struct Day {
    int y = 0, m = 0, d = 0;
};
// Orders by year, then month, then day, so a day of an earlier month is less than the shown
// month's day 1 whatever its day number.
bool operator<(const Day& a, const Day& b) { return std::tie(a.y, a.m, a.d) < std::tie(b.y, b.m, b.d); }
bool operator==(const Day& a, const Day& b) { return a.y == b.y && a.m == b.m && a.d == b.d; }

Day FromDate(TDateTime t) {
    Day r;
    DecodeDate(t, r.y, r.m, r.d);
    return r;
}
TDateTime ToDate(const Day& d) { return EncodeDate(d.y, d.m, d.d); }
// Rejects SYSTEMTIMEs that EncodeDate could not take: year 1 to 9999, month 1 to 12, day within
// that month's length.
bool Valid(const SYSTEMTIME& st) {
    return st.wYear >= 1 && st.wYear <= 9999 && st.wMonth >= 1 && st.wMonth <= 12 && st.wDay >= 1 &&
           st.wDay <= DaysInAMonth(st.wYear, st.wMonth);
}
// Only the date and the day of week are set; the time fields keep the struct's zero defaults.
SYSTEMTIME ToSystemTime(const Day& d) {
    SYSTEMTIME st;
    st.wYear = WORD(d.y);
    st.wMonth = WORD(d.m);
    st.wDay = WORD(d.d);
    st.wDayOfWeek = WORD(DayOfWeek(ToDate(d)) - 1);
    return st;
}

// One instance per window, held in kState; every handler below reads and writes it through
// CalProc.
struct CalState {
    Day sel;
    Day today;
    Day shown; // the month shown (day 1)
    bool hasMin = false, hasMax = false;
    Day min, max;
    // Sunday by default, so the grid's first column is Sunday until MCM_SETFIRSTDAYOFWEEK changes
    // it.
    int firstDay = 6; // 0 Monday ... 6 Sunday
    HFONT font = nullptr;
};

const WindowStateProp<CalState> kState{"TvMonthCalState"};
// Read on every call, so style changes take effect at the next layout, paint or hit test.
DWORD Style(HWND w) { return DWORD(GetWindowLong(w, GWL_STYLE)); }

struct Layout {
    int cw = 0, ch = 0, th = 0; // cell width and height, title height
    int left = 0;               // x of the first day column
    RECT title, prev, next, month, year, days, grid, today;
};

// Rebuilt from the font and shown month on each paint and hit test; nothing is cached. With
// tmHeight 16, ch = 20 and th = 28, the day names sit at 28..48, the grid at 50..170 and the today
// line at 172..192.
Layout MakeLayout(HWND w, CalState& s) {
    FontMeasure m(s.font);
    const TEXTMETRIC& tm = m.Metrics();
    int monthWidth = m.Width(FormatSettings.LongMonthNames[size_t(s.shown.m - 1)]);
    int yearWidth = m.Width(std::to_string(s.shown.y));
    Layout l;
    // Cells fit the wider of a sample three-letter day name and three average characters, plus 8
    // pixels of padding.
    l.cw = std::max<int>(m.Width("Mié"), tm.tmAveCharWidth * 3) + 8;
    l.ch = tm.tmHeight + 4;
    l.th = l.ch + 8;
    int weekCol = (Style(w) & MCS_WEEKNUMBERS) ? l.cw : 0;
    int width = weekCol + 7 * l.cw + 8;
    l.left = 4 + weekCol;
    l.title = {0, 0, width, l.th};
    // The arrow buttons are squares of side th - 8, inset 4 pixels from the title's left and right
    // ends.
    l.prev = {4, 4, 4 + l.th - 8, l.th - 4};
    l.next = {width - 4 - (l.th - 8), 4, width - 4, l.th - 4};
    int tw = monthWidth + 6 + yearWidth;
    // Centres the month name, a 6-pixel gap and the year as one block in the title.
    int tx = (width - tw) / 2;
    l.month = {tx, 4, tx + monthWidth, l.th - 4};
    l.year = {tx + monthWidth + 6, 4, tx + tw, l.th - 4};
    l.days = {l.left, l.th, l.left + 7 * l.cw, l.th + l.ch};
    l.grid = {l.left, l.days.bottom + 2, l.left + 7 * l.cw, l.days.bottom + 2 + 6 * l.ch};
    int bottom = l.grid.bottom + 2;
    if (!(Style(w) & MCS_NOTODAY))
        l.today = {4, bottom, width - 4, bottom + l.ch};
    else
        l.today = {0, bottom, 0, bottom};
    return l;
}

RECT MinRect(HWND w, CalState& s) {
    Layout l = MakeLayout(w, s);
    return {0, 0, l.title.right, l.today.bottom + 4};
}

// The first cell of the grid: the week day of the month's first day, counted
// from the first day of the week.
Day CellDay(CalState& s, int row, int col) {
    // lead is always 1 to 7, so day 1 lands in row 0 and, since day 31 is at most cell 38, the 42
    // cells always hold the whole month. Example: firstDay 6 and a month starting Wednesday (dow
    // 2) give lead = (2 - 6 + 7) % 7 = 3, so cell (0,3) is day 1.
    TDateTime first = ToDate({s.shown.y, s.shown.m, 1});
    int dow = (DayOfWeek(first) + 5) % 7; // 0 Monday ... 6 Sunday
    int lead = (dow - s.firstDay + 7) % 7;
    if (lead == 0) lead = 7; // a row of the month before is always shown
    return FromDate(IncDay(first, row * 7 + col - lead));
}

int WeekNumber(const Day& d) {
    // ISO week of the date.
    TDateTime t = ToDate(d);
    // Moves to the Thursday of the date's Monday-based week; that Thursday's year owns the week. A
    // Thursday on January 8 gives 7 / 7 + 1 = 2. The week counts from Monday whatever firstDay is.
    int dow = (DayOfWeek(t) + 5) % 7;
    TDateTime thursday = IncDay(t, 3 - dow);
    Day th = FromDate(thursday);
    return int((thursday - ToDate({th.y, 1, 1})) / 7) + 1;
}

UINT HitTest(HWND w, CalState& s, POINT p, Day* day) {
    Layout l = MakeLayout(w, s);
    RECT c;
    GetClientRect(w, &c);
    // Bounds are the larger of the client and the layout, so points in drawn areas outside a
    // smaller client still hit.
    if (p.x < 0 || p.y < 0 || p.x >= std::max(c.right, l.title.right) || p.y >= std::max(c.bottom, l.today.bottom))
        return MCHT_NOWHERE;
    if (PtInRect(&l.title, p)) {
        if (PtInRect(&l.prev, p)) return MCHT_TITLEBTNPREV;
        if (PtInRect(&l.next, p)) return MCHT_TITLEBTNNEXT;
        if (PtInRect(&l.month, p)) return MCHT_TITLEMONTH;
        if (PtInRect(&l.year, p)) return MCHT_TITLEYEAR;
        return MCHT_TITLEBK;
    }
    if (PtInRect(&l.days, p)) return MCHT_CALENDARDAY;
    // Covers x from 0 up to the grid's left, within the grid rows; the row's first cell gives the
    // reported day.
    if ((Style(w) & MCS_WEEKNUMBERS) && p.x < l.left && p.y >= l.grid.top && p.y < l.grid.bottom) {
        if (day) *day = CellDay(s, (p.y - l.grid.top) / l.ch, 0);
        return MCHT_CALENDARWEEKNUM;
    }
    if (PtInRect(&l.grid, p)) {
        // PtInRect excludes the right and bottom edges, so row stays 0 to 5 and col 0 to 6.
        Day d = CellDay(s, (p.y - l.grid.top) / l.ch, (p.x - l.grid.left) / l.cw);
        if (day) *day = d;
        if (d.m == s.shown.m) return MCHT_CALENDARDATE;
        // shown is day 1 of its month, so any gray cell that sorts before it belongs to the
        // previous month.
        return (d < s.shown) ? MCHT_CALENDARDATEPREV : MCHT_CALENDARDATENEXT;
    }
    if (!(Style(w) & MCS_NOTODAY) && PtInRect(&l.today, p)) return MCHT_TODAYLINK;
    return MCHT_CALENDARBK;
}

Day Clamp(CalState& s, Day d) {
    // The minimum is applied first, so if min lies after max, the result is max.
    if (s.hasMin && d < s.min) d = s.min;
    if (s.hasMax && s.max < d) d = s.max;
    return d;
}

void Notify(HWND w, CalState& s, UINT code) {
    NMSELCHANGE n;
    n.nmhdr.hwndFrom = w;
    n.nmhdr.idFrom = UINT_PTR(GetDlgCtrlID(w));
    n.nmhdr.code = code;
    // The selection is a single day, so start and end carry the same date.
    n.stSelStart = n.stSelEnd = ToSystemTime(s.sel);
    if (HWND p = GetParent(w)) control::Notify(p, n.nmhdr.idFrom, n);
}

// Selects a date as the user does: the month follows, the parent hears.
void Pick(HWND w, CalState& s, Day d, bool select) {
    // Unlike SetSelection, an out-of-range day is moved to the nearest bound instead of being
    // refused.
    d = Clamp(s, d);
    bool changed = !(d == s.sel);
    s.sel = d;
    s.shown = {d.y, d.m, 1};
    InvalidateRect(w, nullptr, TRUE);
    // MCN_SELCHANGE goes only on a real change, but MCN_SELECT is sent whenever select is true,
    // even for the same day.
    if (changed) Notify(w, s, MCN_SELCHANGE);
    if (select) Notify(w, s, MCN_SELECT);
}

void MoveMonth(HWND w, CalState& s, int months) {
    // Moves the selection, not just the view, and goes through Pick so the range and notifications
    // apply.
    Day d = FromDate(IncMonth(ToDate(s.sel), months));
    Pick(w, s, d, false);
}

void Paint(HWND w, CalState& s, HDC given) {
    PAINTSTRUCT ps;
    // WM_PRINTCLIENT passes its DC in wp; only a DC from BeginPaint is ended at the close.
    HDC dc = given ? given : BeginPaint(w, &ps);
    Layout l = MakeLayout(w, s);
    RECT c;
    GetClientRect(w, &c);
    HGDIOBJ oldFont = SelectObject(dc, ControlFont(s.font));
    HBRUSH bg = CreateSolidBrush(GetSysColor(COLOR_WINDOW));
    // The whole client is filled here because WM_ERASEBKGND skips the erase.
    FillRect(dc, &c, bg);
    DeleteObject(bg);
    SetBkMode(dc, TRANSPARENT);
    HBRUSH tb = CreateSolidBrush(GetSysColor(COLOR_ACTIVECAPTION));
    FillRect(dc, &l.title, tb);
    DeleteObject(tb);
    SetTextColor(dc, GetSysColor(COLOR_CAPTIONTEXT));
    std::string month = FormatSettings.LongMonthNames[size_t(s.shown.m - 1)];
    if (!month.empty()) month = AnsiUpperCase(month.substr(0, 1)) + month.substr(1);
    DrawText(dc, month, &l.month, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    DrawText(dc, std::to_string(s.shown.y), &l.year, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    DrawFrameControl(dc, &l.prev, DFC_SCROLL, DFCS_SCROLLLEFT | DFCS_FLAT);
    DrawFrameControl(dc, &l.next, DFC_SCROLL, DFCS_SCROLLRIGHT | DFCS_FLAT);
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    for (int col = 0; col < 7; ++col) {
        int dow = (s.firstDay + col) % 7; // 0 Monday
        // dow counts from Monday while the names are indexed from Sunday: Monday 0 reads index 1,
        // Sunday 6 reads index 0.
        std::string name = FormatSettings.ShortDayNames[size_t((dow + 1) % 7)];
        if (!name.empty()) name = AnsiUpperCase(name.substr(0, 1)) + name.substr(1);
        RECT r{l.days.left + col * l.cw, l.days.top, l.days.left + (col + 1) * l.cw, l.days.bottom};
        DrawText(dc, name, &r, DT_SINGLELINE | DT_VCENTER | DT_CENTER | DT_NOPREFIX);
    }
    for (int row = 0; row < 6; ++row) {
        if (Style(w) & MCS_WEEKNUMBERS) {
            RECT r{4, l.grid.top + row * l.ch, l.left, l.grid.top + (row + 1) * l.ch};
            SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
            // Numbers the row by its first cell, which may lie in the neighbouring month.
            DrawText(dc, std::to_string(WeekNumber(CellDay(s, row, 0))), &r, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
        }
        for (int col = 0; col < 7; ++col) {
            Day d = CellDay(s, row, col);
            RECT r{l.grid.left + col * l.cw, l.grid.top + row * l.ch, l.grid.left + (col + 1) * l.cw,
                   l.grid.top + (row + 1) * l.ch};
            bool other = d.m != s.shown.m;
            // The colour is set per cell because the selected, other-month and week-number texts
            // each change it.
            if (d == s.sel) {
                HBRUSH hb = CreateSolidBrush(GetSysColor(COLOR_HIGHLIGHT));
                FillRect(dc, &r, hb);
                DeleteObject(hb);
                SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
            } else {
                SetTextColor(dc, GetSysColor(other ? COLOR_GRAYTEXT : COLOR_WINDOWTEXT));
            }
            DrawText(dc, std::to_string(d.d), &r, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
            // The frame is drawn after the text and highlight, so it stays visible on a selected
            // today.
            if (d == s.today && !(Style(w) & MCS_NOTODAYCIRCLE)) {
                HBRUSH red = CreateSolidBrush(RGB(200, 0, 0));
                FrameRect(dc, &r, red);
                DeleteObject(red);
            }
        }
    }
    if (!(Style(w) & MCS_NOTODAY)) {
        SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
        char buf[32];
        std::snprintf(buf, sizeof buf, "%04d/%02d/%02d", s.today.y, s.today.m, s.today.d);
        DrawText(dc, std::string("Hoy: ") + buf, &l.today, DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_NOPREFIX);
    }
    SelectObject(dc, oldFont);
    if (!given) EndPaint(w, &ps);
}

void KeyDown(HWND w, CalState& s, int vk) {
    // GetKeyState's high bit, read as a negative SHORT, means Control is down.
    bool ctrl = GetKeyState(VK_CONTROL) < 0;
    TDateTime t = ToDate(s.sel);
    int dow = (DayOfWeek(t) + 5) % 7;
    // col is the selection's column in its grid row; Home goes back col days and End forward 6 -
    // col. With firstDay 6 and a Wednesday selected, col = 3.
    int col = (dow - s.firstDay + 7) % 7;
    switch (vk) {
    // Keys move the selection with select false, so they raise only MCN_SELCHANGE, never
    // MCN_SELECT.
    case VK_LEFT: Pick(w, s, FromDate(IncDay(t, -1)), false); break;
    case VK_RIGHT: Pick(w, s, FromDate(IncDay(t, 1)), false); break;
    case VK_UP: Pick(w, s, FromDate(IncDay(t, -7)), false); break;
    case VK_DOWN: Pick(w, s, FromDate(IncDay(t, 7)), false); break;
    case VK_PRIOR: MoveMonth(w, s, ctrl ? -12 : -1); break;
    case VK_NEXT: MoveMonth(w, s, ctrl ? 12 : 1); break;
    case VK_HOME:
        if (ctrl)
            Pick(w, s, {s.sel.y, s.sel.m, 1}, false);
        else
            Pick(w, s, FromDate(IncDay(t, -col)), false);
        break;
    case VK_END:
        if (ctrl)
            Pick(w, s, {s.sel.y, s.sel.m, DaysInAMonth(s.sel.y, s.sel.m)}, false);
        else
            Pick(w, s, FromDate(IncDay(t, 6 - col)), false);
        break;
    default: break;
    }
}

// --- what the window procedure delegates to ---

// The title's arrows turn the month; a day of the shown month or the today
// line picks a day.
void ClickAt(HWND w, CalState& s, POINT p) {
    // Takes focus so that arrow keys go to the calendar after a click.
    if (GetFocus() != w) SetFocus(w);
    Day d;
    // The test accepts MCHT_CALENDARDATE with or without its NEXT or PREV flag, so a gray day of a
    // neighbouring month is picked too and the shown month follows. The low-word check rejects
    // MCHT_CALENDARWEEKNUM, 0x20003, which also holds the 0x20001 bits.
    UINT hit = HitTest(w, s, p, &d);
    if (hit == MCHT_TITLEBTNPREV)
        MoveMonth(w, s, -1);
    else if (hit == MCHT_TITLEBTNNEXT)
        MoveMonth(w, s, 1);
    else if ((hit & MCHT_CALENDARDATE) == MCHT_CALENDARDATE && (hit & 0xFFFF) == 1)
        Pick(w, s, d, true);
    else if (hit == MCHT_TODAYLINK)
        Pick(w, s, s.today, true);
}

// A day outside the range is refused.
LRESULT SetSelection(HWND w, CalState& s, const SYSTEMTIME* st) {
    // Sends no notification, and an out-of-range day leaves the selection and shown month
    // unchanged.
    if (!st || !Valid(*st)) return FALSE;
    Day d{st->wYear, st->wMonth, st->wDay};
    if ((s.hasMin && d < s.min) || (s.hasMax && s.max < d)) return FALSE;
    s.sel = d;
    s.shown = {d.y, d.m, 1};
    InvalidateRect(w, nullptr, TRUE);
    return TRUE;
}

LRESULT HitTestInfo(HWND w, CalState& s, MCHITTESTINFO* hi) {
    if (!hi) return MCHT_NOWHERE;
    Day d;
    hi->uHit = HitTest(w, s, hi->pt, &d);
    // Only date cells and the week-number column carry a day; other hits leave hi->st untouched.
    if ((hi->uHit & MCHT_CALENDARDATE) == MCHT_CALENDARDATE || hi->uHit == MCHT_CALENDARWEEKNUM)
        hi->st = ToSystemTime(d);
    return LRESULT(hi->uHit);
}

// The selected day moves into the new range.
LRESULT SetRange(HWND w, CalState& s, WPARAM which, const SYSTEMTIME* st) {
    // st points to two entries, minimum then maximum; a missing flag or an invalid entry clears
    // that bound.
    s.hasMin = (which & GDTR_MIN) && st && Valid(st[0]);
    s.hasMax = (which & GDTR_MAX) && st && Valid(st[1]);
    if (s.hasMin) s.min = {st[0].wYear, st[0].wMonth, st[0].wDay};
    if (s.hasMax) s.max = {st[1].wYear, st[1].wMonth, st[1].wDay};
    // The clamped selection is not told to the parent, even when it moves.
    s.sel = Clamp(s, s.sel);
    s.shown = {s.sel.y, s.sel.m, 1};
    InvalidateRect(w, nullptr, TRUE);
    return TRUE;
}

LRESULT GetRange(CalState& s, SYSTEMTIME* st) {
    if (st) {
        if (s.hasMin) st[0] = ToSystemTime(s.min);
        if (s.hasMax) st[1] = ToSystemTime(s.max);
    }
    // Only bounds that are set are written to st; the returned flags tell which ones were.
    return (s.hasMin ? GDTR_MIN : 0) | (s.hasMax ? GDTR_MAX : 0);
}

LRESULT CalProc(HWND w, CalState& s, UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
    case WM_NCCREATE:
        // Set before creation completes, so the first paint shows today's month with today
        // selected.
        s.today = FromDate(Date());
        s.sel = s.today;
        s.shown = {s.sel.y, s.sel.m, 1};
        return DefWindowProc(w, msg, wp, lp);
    case WM_SETFONT:
        s.font = reinterpret_cast<HFONT>(wp);
        // A nonzero LOWORD of lp asks for a redraw with the new font.
        if (LOWORD(lp)) InvalidateRect(w, nullptr, TRUE);
        return 0;
    case WM_GETFONT: return reinterpret_cast<LRESULT>(s.font);
    case WM_ERASEBKGND: return 1;
    case WM_PAINT:
    case WM_PRINTCLIENT: Paint(w, s, reinterpret_cast<HDC>(wp)); return 0;
    // Asks the dialog manager to leave the arrow keys to this control.
    case WM_GETDLGCODE: return DLGC_WANTARROWS;
    case WM_KEYDOWN: KeyDown(w, s, int(wp)); return 0;
    // A positive wheel delta turns back one month and a negative one turns forward.
    case WM_MOUSEWHEEL: MoveMonth(w, s, std::int16_t(HIWORD(wp)) > 0 ? -1 : 1); return 0;
    case WM_LBUTTONDOWN: ClickAt(w, s, {GET_X_LPARAM(lp), GET_Y_LPARAM(lp)}); return 0;
    case MCM_GETCURSEL:
        // Returns TRUE even when lp is null.
        if (auto* st = reinterpret_cast<SYSTEMTIME*>(lp)) *st = ToSystemTime(s.sel);
        return TRUE;
    case MCM_SETCURSEL: return SetSelection(w, s, reinterpret_cast<const SYSTEMTIME*>(lp));
    case MCM_GETTODAY:
        if (auto* st = reinterpret_cast<SYSTEMTIME*>(lp)) *st = ToSystemTime(s.today);
        return TRUE;
    case MCM_SETTODAY: {
        auto* st = reinterpret_cast<const SYSTEMTIME*>(lp);
        // A null or invalid date resets today to the current date.
        s.today = (st && Valid(*st)) ? Day{st->wYear, st->wMonth, st->wDay} : FromDate(Date());
        InvalidateRect(w, nullptr, TRUE);
        return 0;
    }
    case MCM_GETMINREQRECT:
        if (auto* r = reinterpret_cast<RECT*>(lp)) *r = MinRect(w, s);
        return TRUE;
    case MCM_HITTEST: return HitTestInfo(w, s, reinterpret_cast<MCHITTESTINFO*>(lp));
    case MCM_SETFIRSTDAYOFWEEK: {
        int old = s.firstDay;
        // Values outside 0 to 6 are clamped. The old day goes in the low word, with 1 in the high
        // word.
        s.firstDay = std::clamp(int(lp), 0, 6);
        InvalidateRect(w, nullptr, TRUE);
        return MAKELPARAM(old, 1);
    }
    case MCM_GETFIRSTDAYOFWEEK: return MAKELPARAM(s.firstDay, 0);
    case MCM_SETRANGE: return SetRange(w, s, wp, reinterpret_cast<const SYSTEMTIME*>(lp));
    case MCM_GETRANGE: return GetRange(s, reinterpret_cast<SYSTEMTIME*>(lp));
    default: return DefWindowProc(w, msg, wp, lp);
    }
}

} // namespace

// CS_DBLCLKS makes Windows send WM_LBUTTONDBLCLK, which CalProc passes to DefWindowProc, so only
// the first press of a double click picks.
void RegisterMonthCalClass() { RegisterControlClass(MONTHCAL_CLASS, CS_DBLCLKS, IDC_ARROW, kState.Procedure(CalProc)); }

} // namespace tv::win
