// The edit window procedure.
#include <algorithm>
#include <memory>
#include <optional>

#include "core/strutils.h"
#include "platform/clipboard/clipboard.h"
#include "platform/controls/controlclass.h"
#include "platform/controls/controlmessages.h"
#include "platform/controls/edit.h"
#include "platform/controls/editbuffer.h"
#include "platform/controls/editlayout.h"
#include "platform/controls/fontmeasure.h"
#include "platform/controls/windowstate.h"
#include "platform/gdi/clipping.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/objects.h"
#include "platform/gdi/shapes.h"
#include "platform/gdi/text.h"
#include "platform/gdi/textcarets.h"
#include "platform/window/cursor.h"
#include "platform/window/defwindowproc.h"
#include "platform/window/input.h"
#include "platform/window/paint.h"
#include "platform/window/queue.h"
#include "platform/window/sysmetrics.h"
#include "platform/window/window.h"

namespace tv::win {

namespace {

struct EditState {
    EditBuffer buf;
    HFONT font = nullptr;
    int limit = EDIT_DEFAULT_LIMIT;
    char32_t passwordChar = 0;
    bool modified = false;
    bool focused = false;
    bool tracking = false;
    int leftMargin = 1, rightMargin = 1;
    bool rectSet = false;
    RECT rect;            // the formatting rectangle, client coordinates
    int scrollX = 0;      // pixels scrolled off the left of the laid-out part of a line
    int stretchStart = 0; // one long line: where the stretch laid out starts
    int firstLine = 0;    // first shown line (several lines)
    std::vector<EditLine> lines;
    bool layoutDirty = true;
};

const WindowStateProp<EditState> kState{"TvEditState"};
DWORD Style(HWND wnd) { return DWORD(GetWindowLong(wnd, GWL_STYLE)); }
bool Multi(HWND wnd) { return Style(wnd) & ES_MULTILINE; }
bool Wraps(HWND wnd) { return Multi(wnd) && !(Style(wnd) & ES_AUTOHSCROLL) && !(Style(wnd) & WS_HSCROLL); }
bool ReadOnly(HWND wnd) { return Style(wnd) & ES_READONLY; }
bool ReadsRtl(HWND wnd) { return GetWindowLong(wnd, GWL_EXSTYLE) & WS_EX_RTLREADING; }

// Within a line: the caret's x before character i, and the character nearest
// to x. A window that reads right to left places them as its text is drawn.
int XInLine(HWND wnd, const EditMeasure& m, std::u32string_view line, int i) {
    if (ReadsRtl(wnd)) return TextCarets(m.Dc(), line, true).CaretX(i);
    return m.Width(line.substr(0, size_t(std::clamp(i, 0, int(line.size())))));
}

int PosInLine(HWND wnd, const EditMeasure& m, std::u32string_view line, int x) {
    if (ReadsRtl(wnd)) return TextCarets(m.Dc(), line, true).PosAtX(x);
    return EditCharAtX(line, m, x);
}

RECT FormatRect(HWND wnd, EditState& s) {
    if (s.rectSet) return s.rect;
    RECT r;
    GetClientRect(wnd, &r);
    r.left += s.leftMargin;
    r.right -= s.rightMargin;
    if (r.right < r.left) r.right = r.left;
    return r;
}

// A long line of a one-line window is laid out only in a stretch of this many
// characters around the caret. A megabyte pasted there and laid out whole
// cost most of a second at every key, and its offsets passed what Pango and
// Cairo can place, so it was drawn outside the window.
constexpr int kStretch = 2048;

// What the window shows in place of the characters from `from` to `to`: the
// password character, and on one line a blank for each character of a line break.
std::u32string Shown(HWND wnd, const EditState& s, int from, int to) {
    std::u32string t = s.buf.Text().substr(size_t(from), size_t(to - from));
    if (Multi(wnd)) return t;
    if (s.passwordChar) return std::u32string(t.size(), s.passwordChar);
    for (char32_t& c : t)
        if (IsLineBreakChar(c)) c = U' ';
    return t;
}

// The part of a line that is laid out: the whole line, or the stretch of a
// long one.
EditLine LaidPart(HWND wnd, const EditState& s, const EditLine& l) {
    if (Multi(wnd) || l.end - l.start <= kStretch) return l;
    const int a = std::clamp(s.stretchStart, l.start, l.end);
    return {a, std::min(l.end, a + kStretch)};
}

bool WholeLine(const EditLine& part, const EditLine& l) { return part.start == l.start && part.end == l.end; }

void Layout(HWND wnd, EditState& s, const EditMeasure& m) {
    if (!s.layoutDirty) return;
    if (!Multi(wnd))
        s.lines = {{0, s.buf.Length()}};
    else
        s.lines = LayoutEditLines(s.buf.Text(), m, Wraps(wnd) ? FormatRect(wnd, s).Width() : 0);
    s.layoutDirty = false;
}

int VisibleLines(HWND wnd, EditState& s, const EditMeasure& m) {
    return std::max(1, FormatRect(wnd, s).Height() / m.LineHeight());
}

// x of a whole line's start inside the formatting rectangle, by alignment.
int LineOffset(HWND wnd, EditState& s, const EditMeasure& m, std::u32string_view line) {
    DWORD align = Style(wnd) & (ES_CENTER | ES_RIGHT);
    // A window of a right-to-left control is right aligned unless it says otherwise.
    if (align == 0 && (GetWindowLong(wnd, GWL_EXSTYLE) & WS_EX_RIGHT)) align = ES_RIGHT;
    // A line starting at the left needs no measure (a memo's lines at every paint).
    if (align != ES_RIGHT && align != ES_CENTER) return 0;
    RECT r = FormatRect(wnd, s);
    int w = m.Width(line);
    if (align == ES_RIGHT) return std::max(0, r.Width() - w - 1);
    if (align == ES_CENTER) return std::max(0, (r.Width() - w) / 2);
    return 0;
}

// A line as it is drawn: the part laid out, its characters as shown, and the
// client place of its left edge. A stretch is wider than the window, so it
// needs no alignment.
struct ShownLine {
    EditLine part;
    std::u32string text;
    int x = 0, y = 0;
};

ShownLine LineShown(HWND wnd, EditState& s, const EditMeasure& m, int li) {
    const EditLine& l = s.lines[size_t(li)];
    ShownLine d;
    d.part = LaidPart(wnd, s, l);
    d.text = Shown(wnd, s, d.part.start, d.part.end);
    const RECT r = FormatRect(wnd, s);
    d.x = r.left + (WholeLine(d.part, l) ? LineOffset(wnd, s, m, d.text) : 0) - s.scrollX;
    d.y = r.top + (li - s.firstLine) * m.LineHeight();
    return d;
}

// The width of the characters from `from` to `to` of a long line, measured a
// stretch at a time and no further than a client coordinate reaches.
int WidthAcross(HWND wnd, const EditState& s, const EditMeasure& m, int from, int to) {
    constexpr long long kFar = 0x10000;
    long long w = 0;
    for (int a = from; a < to && w <= kFar; a += kStretch) w += m.Width(Shown(wnd, s, a, std::min(to, a + kStretch)));
    return int(std::min(w, kFar));
}

POINT PosFromChar(HWND wnd, EditState& s, const EditMeasure& m, int pos) {
    Layout(wnd, s, m);
    const int li = EditLineOf(s.lines, pos);
    const ShownLine d = LineShown(wnd, s, m, li);
    const int p = std::min(pos, s.lines[size_t(li)].end);
    if (p >= d.part.start && p <= d.part.end) return {d.x + XInLine(wnd, m, d.text, p - d.part.start), d.y};
    // Off the stretch, on the side its characters lie.
    const bool before = p < d.part.start;
    const long long gap = before ? WidthAcross(wnd, s, m, p, d.part.start) : WidthAcross(wnd, s, m, d.part.end, p);
    const long long x = before != ReadsRtl(wnd) ? d.x - gap : d.x + m.Width(d.text) + gap;
    return {int(std::clamp(x, -32768LL, 32767LL)), d.y};
}

// A wrapped line ends where the next begins: a position at its end would
// show on the next line, so it stops before the line's closing blank.
int KeepOnLine(const std::vector<EditLine>& lines, int li, int pos) {
    const EditLine& l = lines[size_t(li)];
    if (pos == l.end && pos > l.start && size_t(li) + 1 < lines.size() && lines[size_t(li) + 1].start == pos)
        return pos - 1;
    return pos;
}

int CharFromPos(HWND wnd, EditState& s, const EditMeasure& m, POINT pt) {
    Layout(wnd, s, m);
    RECT r = FormatRect(wnd, s);
    int li = s.firstLine + (pt.y - r.top) / m.LineHeight();
    if (pt.y < r.top) li = s.firstLine - 1;
    li = std::clamp(li, 0, int(s.lines.size()) - 1);
    const ShownLine d = LineShown(wnd, s, m, li);
    return KeepOnLine(s.lines, li, d.part.start + PosInLine(wnd, m, d.text, pt.x - d.x));
}

void Notify(HWND wnd, WORD code) {
    HWND parent = GetParent(wnd);
    if (parent) control::Command(parent, wnd, code);
}

void ScrollCaret(HWND wnd, EditState& s) {
    EditMeasure m(s.font);
    Layout(wnd, s, m);
    RECT r = FormatRect(wnd, s);
    if (Multi(wnd)) {
        int li = EditLineOf(s.lines, s.buf.Caret());
        int vis = VisibleLines(wnd, s, m);
        int first = s.firstLine;
        if (li < first)
            first = li;
        else if (li >= first + vis)
            first = li - vis + 1;
        first = std::clamp(first, 0, std::max(0, int(s.lines.size()) - 1));
        if (first != s.firstLine) {
            s.firstLine = first;
            Notify(wnd, EN_VSCROLL);
        }
        if (Wraps(wnd)) {
            s.scrollX = 0;
            return;
        }
    }
    const int c = s.buf.Caret();
    const EditLine& l = s.lines[size_t(EditLineOf(s.lines, c))];
    const bool rtl = ReadsRtl(wnd);
    const int w = std::max(1, r.Width() - 1);
    int sx = s.scrollX;
    EditLine part = LaidPart(wnd, s, l);
    std::u32string text = Shown(wnd, s, part.start, part.end);
    // Where the caret is to stand in the view when the stretch moves.
    std::optional<int> stand;
    if (c < part.start || c > part.end) {
        // It went off the stretch (Home, End): it comes in from that side.
        stand = (c < part.start) != rtl ? w / 4 : w - w / 4;
    } else {
        const int caretX = XInLine(wnd, m, text, c - part.start);
        if (caretX < sx)
            sx = caretX - w / 4;
        else if (caretX > sx + w)
            sx = caretX - w + w / 4;
        // A stretch moves with a caret nearing its inner ends, and before
        // the view would pass them, where it has no text to show.
        if (!WholeLine(part, l)) {
            const bool moreLeft = rtl ? part.end < l.end : part.start > l.start;
            const bool moreRight = rtl ? part.start > l.start : part.end < l.end;
            const bool full = part.end - part.start >= kStretch;
            if ((part.start > l.start && c - part.start < kStretch / 4) || (full && part.end - c < kStretch / 4) ||
                (moreLeft && sx < 0) || (moreRight && sx + w > m.Width(text)))
                stand = caretX - sx;
        }
    }
    if (stand) {
        s.stretchStart = std::max(l.start, c - kStretch / 2);
        part = LaidPart(wnd, s, l);
        text = Shown(wnd, s, part.start, part.end);
        sx = XInLine(wnd, m, text, c - part.start) - *stand;
    }
    // The line's own left edge stays at the view's; a line that fits is not scrolled.
    if (rtl ? part.end == l.end : part.start == l.start) sx = std::max(0, sx);
    if (WholeLine(part, l) && m.Width(text) <= w) sx = 0;
    if (sx != s.scrollX || stand) {
        s.scrollX = sx;
        Notify(wnd, EN_HSCROLL);
    }
}

// `from` is the first position the change may have touched.
void Changed(HWND wnd, EditState& s, bool notify, int from) {
    s.layoutDirty = true;
    s.modified = true;
    // A change before the stretch moved the characters it was laid on (a
    // long text selected whole and replaced by a shorter one left it past
    // the new end, empty, and the view scrolled off all the text): it is laid
    // anew around the caret, as for a text set whole.
    if (from < s.stretchStart) {
        s.stretchStart = 0;
        s.scrollX = 0;
    }
    ScrollCaret(wnd, s);
    InvalidateRect(wnd, nullptr, TRUE);
    if (notify) {
        Notify(wnd, EN_UPDATE);
        Notify(wnd, EN_CHANGE);
    }
}

void SelectionMoved(HWND wnd, EditState& s) {
    ScrollCaret(wnd, s);
    InvalidateRect(wnd, nullptr, TRUE);
}

// Text arriving from the keyboard or the clipboard: characters the window
// cannot hold are dropped, case and digits follow the style.
std::u32string Admit(HWND wnd, std::u32string_view in, bool* refused) {
    DWORD st = Style(wnd);
    bool multi = st & ES_MULTILINE;
    std::u32string out;
    for (size_t i = 0; i < in.size(); ++i) {
        char32_t c = in[i];
        if (c == U'\r' || c == U'\n') {
            if (!multi) break; // one line only: the rest of a pasted text is left out
            if (c == U'\r' && i + 1 < in.size() && in[i + 1] == U'\n') ++i;
            out += U"\r\n";
            continue;
        }
        if (c == U'\t' && multi) {
            out += c;
            continue;
        }
        if (c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0) || c == 0xFFFD || (c >= 0xD800 && c <= 0xDFFF)) continue;
        if ((st & ES_NUMBER) && !(c >= U'0' && c <= U'9')) {
            if (refused) *refused = true;
            continue;
        }
        if (st & ES_UPPERCASE)
            c = CharUpper(c);
        else if (st & ES_LOWERCASE)
            c = CharLower(c);
        out += c;
    }
    return out;
}

bool InsertText(HWND wnd, EditState& s, std::u32string text, bool typing, bool notify) {
    bool clipped = false;
    EditBuffer before = s.buf;
    s.buf.SaveUndo(typing);
    if (!s.buf.ReplaceSelection(std::move(text), s.limit, &clipped)) {
        s.buf = before;
        if (clipped) Notify(wnd, EN_MAXTEXT);
        return false;
    }
    Changed(wnd, s, notify, before.SelStart());
    if (clipped) Notify(wnd, EN_MAXTEXT);
    return true;
}

void Copy(HWND wnd, EditState& s) {
    if (!s.buf.HasSelection() || (s.passwordChar && !Multi(wnd))) return;
    if (!OpenClipboard(wnd)) return;
    EmptyClipboard();
    SetClipboardText(Utf32ToUtf8(s.buf.Selected()));
    CloseClipboard();
}

void Paste(HWND wnd, EditState& s) {
    if (ReadOnly(wnd)) return;
    std::string text;
    if (!OpenClipboard(wnd)) return;
    bool got = GetClipboardText(text);
    CloseClipboard();
    if (!got) return;
    InsertText(wnd, s, Admit(wnd, Utf8ToUtf32(text), nullptr), false, true);
}

void Cut(HWND wnd, EditState& s) {
    if (ReadOnly(wnd) || !s.buf.HasSelection()) return;
    Copy(wnd, s);
    if (s.passwordChar && !Multi(wnd)) return;
    s.buf.SaveUndo(false);
    s.buf.DeleteBack(false);
    Changed(wnd, s, true, s.buf.Caret());
}

void Clear(HWND wnd, EditState& s) {
    if (ReadOnly(wnd) || !s.buf.HasSelection()) return;
    s.buf.SaveUndo(false);
    s.buf.DeleteBack(false);
    Changed(wnd, s, true, s.buf.Caret());
}

void MoveVertically(HWND wnd, EditState& s, int lines, bool extend) {
    EditMeasure m(s.font);
    Layout(wnd, s, m);
    POINT p = PosFromChar(wnd, s, m, s.buf.Caret());
    int li = EditLineOf(s.lines, s.buf.Caret()) + lines;
    li = std::clamp(li, 0, int(s.lines.size()) - 1);
    // Aimed at the wanted line directly: it may be out of view.
    const ShownLine d = LineShown(wnd, s, m, li);
    s.buf.MoveTo(KeepOnLine(s.lines, li, d.part.start + PosInLine(wnd, m, d.text, p.x - d.x)), extend);
}

void KeyDown(HWND wnd, EditState& s, int vk) {
    bool shift = GetKeyState(VK_SHIFT) < 0, ctrl = GetKeyState(VK_CONTROL) < 0;
    bool multi = Multi(wnd);
    const EditBuffer& b = s.buf;
    // Reading right to left, the arrows step on the screen: a word or a
    // selection's end to the left is the next one.
    if ((vk == VK_LEFT || vk == VK_RIGHT) && ReadsRtl(wnd)) {
        bool left = vk == VK_LEFT;
        if (b.HasSelection() && !shift) {
            s.buf.MoveTo(left ? b.SelEnd() : b.SelStart(), false);
        } else if (ctrl) {
            s.buf.MoveTo(left ? b.NextWordStart(b.Caret()) : b.PrevWordStart(b.Caret()), shift);
        } else {
            EditMeasure m(s.font);
            Layout(wnd, s, m);
            const ShownLine d = LineShown(wnd, s, m, EditLineOf(s.lines, b.Caret()));
            const EditLine& l = d.part;
            int pos = l.start + TextCarets(m.Dc(), d.text, true).Step(b.Caret() - l.start, left ? -1 : 1);
            // Past the line's end the step goes on to the next line, past its
            // start to the previous one (and past a stretch's to the next stretch).
            if (pos == b.Caret() && left && pos == l.end)
                pos = b.CharRight(pos);
            else if (pos == b.Caret() && !left && pos == l.start)
                pos = b.CharLeft(pos);
            s.buf.MoveTo(pos, shift);
        }
        SelectionMoved(wnd, s);
        return;
    }
    switch (vk) {
    case VK_LEFT:
        if (b.HasSelection() && !shift)
            s.buf.MoveTo(b.SelStart(), false);
        else
            s.buf.MoveTo(ctrl ? b.PrevWordStart(b.Caret()) : b.CharLeft(b.Caret()), shift);
        break;
    case VK_RIGHT:
        if (b.HasSelection() && !shift)
            s.buf.MoveTo(b.SelEnd(), false);
        else
            s.buf.MoveTo(ctrl ? b.NextWordStart(b.Caret()) : b.CharRight(b.Caret()), shift);
        break;
    case VK_UP:
    case VK_DOWN:
        if (!multi) {
            KeyDown(wnd, s, vk == VK_UP ? VK_LEFT : VK_RIGHT);
            return;
        }
        MoveVertically(wnd, s, vk == VK_UP ? -1 : 1, shift);
        break;
    case VK_PRIOR:
    case VK_NEXT: {
        if (!multi) return;
        EditMeasure m(s.font);
        int page = VisibleLines(wnd, s, m);
        MoveVertically(wnd, s, vk == VK_PRIOR ? -page : page, shift);
        break;
    }
    case VK_HOME: {
        int pos = 0;
        if (multi && !ctrl) {
            EditMeasure m(s.font);
            Layout(wnd, s, m);
            pos = s.lines[size_t(EditLineOf(s.lines, b.Caret()))].start;
        }
        s.buf.MoveTo(pos, shift);
        break;
    }
    case VK_END: {
        int pos = b.Length();
        if (multi && !ctrl) {
            EditMeasure m(s.font);
            Layout(wnd, s, m);
            int li = EditLineOf(s.lines, b.Caret());
            pos = KeepOnLine(s.lines, li, s.lines[size_t(li)].end);
        }
        s.buf.MoveTo(pos, shift);
        break;
    }
    case VK_DELETE:
        if (shift) {
            Cut(wnd, s);
            return;
        }
        if (ReadOnly(wnd)) return;
        s.buf.SaveUndo(false);
        if (s.buf.DeleteForward(ctrl)) Changed(wnd, s, true, s.buf.Caret());
        return;
    case VK_INSERT:
        if (ctrl)
            Copy(wnd, s);
        else if (shift)
            Paste(wnd, s);
        return;
    default: return;
    }
    SelectionMoved(wnd, s);
}

void Char(HWND wnd, EditState& s, char32_t c) {
    switch (c) {
    case 1: // Ctrl+A
        s.buf.SetSel(0, -1);
        SelectionMoved(wnd, s);
        return;
    case 3: Copy(wnd, s); return;
    case 22: Paste(wnd, s); return;
    case 24: Cut(wnd, s); return;
    case 26: SendMessage(wnd, WM_UNDO, 0, 0); return;
    case 8:
    case 0x7F:
        if (ReadOnly(wnd)) return;
        s.buf.SaveUndo(false);
        if (s.buf.DeleteBack(c == 0x7F)) Changed(wnd, s, true, s.buf.Caret());
        return;
    case 13:
    case 10:
        if (!Multi(wnd) || ReadOnly(wnd)) return;
        InsertText(wnd, s, U"\r\n", false, true);
        return;
    default: break;
    }
    if (ReadOnly(wnd)) return;
    bool refused = false;
    std::u32string t = Admit(wnd, std::u32string(1, c), &refused);
    if (t.empty()) return;
    InsertText(wnd, s, t, true, true);
}

// The selected characters of a right-to-left line may lie apart on the
// screen: each is filled and the line drawn again over them, so the runs
// keep their order and shapes.
void PaintRtlSelection(HDC dc, const EditMeasure& m, std::u32string_view line, int from, int to, int x0, int y) {
    std::vector<std::pair<int, int>> pieces = TextCarets(m.Dc(), line, true).Extents(from, to);
    int saved = SaveDC(dc);
    HBRUSH hb = CreateSolidBrush(GetSysColor(COLOR_HIGHLIGHT));
    HRGN clip = CreateRectRgn(0, 0, 0, 0);
    for (auto [left, right] : pieces) {
        RECT sr{x0 + left, y, x0 + right, y + m.LineHeight()};
        FillRect(dc, &sr, hb);
        HRGN piece = CreateRectRgnIndirect(&sr);
        CombineRgn(clip, clip, piece, RGN_OR);
        DeleteObject(piece);
    }
    DeleteObject(hb);
    ExtSelectClipRgn(dc, clip, RGN_AND);
    DeleteObject(clip);
    SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
    ExtTextOut(dc, x0, y, ETO_RTLREADING, nullptr, Utf32ToUtf8(line));
    RestoreDC(dc, saved);
}

void Paint(HWND wnd, EditState& s, HDC given) {
    PAINTSTRUCT ps;
    HDC dc = given ? given : BeginPaint(wnd, &ps);
    EditMeasure m(s.font);
    Layout(wnd, s, m);
    RECT client;
    GetClientRect(wnd, &client);
    bool enabled = IsWindowEnabled(wnd);
    bool ro = ReadOnly(wnd);
    HGDIOBJ oldFont = SelectObject(dc, ControlFont(s.font));
    SetTextColor(dc, GetSysColor(enabled ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT));
    SetBkColor(dc, GetSysColor(ro || !enabled ? COLOR_BTNFACE : COLOR_WINDOW));
    HBRUSH brush = nullptr;
    if (HWND parent = GetParent(wnd))
        brush = control::CtlColor(parent, (ro || !enabled) ? WM_CTLCOLORSTATIC : WM_CTLCOLOREDIT, dc, wnd);
    if (brush) {
        FillRect(dc, &client, brush);
    } else {
        HBRUSH b = CreateSolidBrush(GetBkColor(dc));
        FillRect(dc, &client, b);
        DeleteObject(b);
    }
    // A disabled edit shows grey text whatever colour its parent asked for.
    if (!enabled) SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
    COLORREF text = GetTextColor(dc);
    RECT r = FormatRect(wnd, s);
    int saved = SaveDC(dc);
    IntersectClipRect(dc, r.left, r.top, r.right, r.bottom);
    SetBkMode(dc, TRANSPARENT);
    bool showSel = s.buf.HasSelection() && (s.focused || (Style(wnd) & ES_NOHIDESEL));
    bool rtl = ReadsRtl(wnd);
    int vis = VisibleLines(wnd, s, m) + 1;
    for (int li = s.firstLine; li < int(s.lines.size()) && li < s.firstLine + vis; ++li) {
        const ShownLine d = LineShown(wnd, s, m, li);
        const EditLine& l = d.part;
        const std::u32string_view line = d.text;
        const int x0 = d.x, y = d.y;
        SetTextColor(dc, text);
        if (rtl) {
            ExtTextOut(dc, x0, y, ETO_RTLREADING, nullptr, Utf32ToUtf8(line));
            int a = std::clamp(s.buf.SelStart(), l.start, l.end), e = std::clamp(s.buf.SelEnd(), l.start, l.end);
            if (showSel && a < e) PaintRtlSelection(dc, m, line, a - l.start, e - l.start, x0, y);
            continue;
        }
        const int a = showSel ? std::clamp(s.buf.SelStart(), l.start, l.end) : l.start;
        const int e = showSel ? std::clamp(s.buf.SelEnd(), l.start, l.end) : l.start;
        const std::string drawn = Utf32ToUtf8(line);
        if (a >= e) {
            TextOut(dc, x0, y, drawn);
            continue;
        }
        const int xa = x0 + m.Width(line.substr(0, size_t(a - l.start)));
        const int xe = x0 + m.Width(line.substr(0, size_t(e - l.start)));
        const RECT sr{xa, y, xe, y + m.LineHeight()};
        // A line selected whole (a code just scanned) is drawn once, in the
        // highlight's colours, where the highlight covers all its ink.
        const bool whole = a == l.start && e == l.end;
        if (!whole || !TextInkWithin(dc, x0, y, drawn, sr)) TextOut(dc, x0, y, drawn);
        HBRUSH hb = CreateSolidBrush(GetSysColor(COLOR_HIGHLIGHT));
        FillRect(dc, &sr, hb);
        DeleteObject(hb);
        SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
        TextOut(dc, xa, y, whole ? drawn : Utf32ToUtf8(line.substr(size_t(a - l.start), size_t(e - a))));
    }
    if (s.focused) {
        POINT p = PosFromChar(wnd, s, m, s.buf.Caret());
        RECT cr{p.x, p.y, p.x + 1, p.y + m.LineHeight()};
        HBRUSH cb = CreateSolidBrush(text);
        FillRect(dc, &cr, cb);
        DeleteObject(cb);
    }
    RestoreDC(dc, saved);
    SelectObject(dc, oldFont);
    if (!given) EndPaint(wnd, &ps);
}

void SetTextFrom(HWND wnd, EditState& s, const char* text) {
    // One line keeps a text's line breaks too (shown as blanks): a text
    // edited there comes back whole.
    s.buf.SetText(Utf8ToUtf32(text ? text : ""));
    s.modified = false;
    s.scrollX = 0;
    s.stretchStart = 0;
    s.firstLine = 0;
    s.layoutDirty = true;
    ScrollCaret(wnd, s);
    InvalidateRect(wnd, nullptr, TRUE);
}

LRESULT EditProc(HWND wnd, EditState& s, UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
    case WM_NCCREATE:
        if (auto* cs = reinterpret_cast<CREATESTRUCT*>(lp)) {
            if (!(cs->style & ES_MULTILINE) && (cs->style & ES_PASSWORD)) s.passwordChar = U'*';
            SetTextFrom(wnd, s, cs->lpszName.c_str());
        }
        return DefWindowProc(wnd, msg, wp, lp);
    case WM_GETTEXT: {
        std::string t = s.buf.Utf8();
        if (auto* out = reinterpret_cast<std::string*>(lp)) *out = t;
        return LRESULT(t.size());
    }
    case WM_GETTEXTLENGTH: return LRESULT(s.buf.Utf8().size());
    case WM_SETTEXT: SetTextFrom(wnd, s, reinterpret_cast<const char*>(lp)); return TRUE;
    case WM_SETFONT:
        s.font = reinterpret_cast<HFONT>(wp);
        s.layoutDirty = true;
        if (LOWORD(lp)) InvalidateRect(wnd, nullptr, TRUE);
        return 0;
    case WM_GETFONT: return reinterpret_cast<LRESULT>(s.font);
    case WM_SIZE:
        s.layoutDirty = true;
        ScrollCaret(wnd, s);
        return DefWindowProc(wnd, msg, wp, lp);
    case WM_STYLECHANGED:
        s.layoutDirty = true;
        InvalidateRect(wnd, nullptr, TRUE);
        return 0;
    case WM_GETDLGCODE: {
        LRESULT code = DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
        if (Multi(wnd)) code |= DLGC_WANTALLKEYS;
        return code;
    }
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: Paint(wnd, s, reinterpret_cast<HDC>(wp)); return 0;
    case WM_PRINTCLIENT: Paint(wnd, s, reinterpret_cast<HDC>(wp)); return 0;
    case WM_SETFOCUS:
        s.focused = true;
        InvalidateRect(wnd, nullptr, TRUE);
        Notify(wnd, EN_SETFOCUS);
        return 0;
    case WM_KILLFOCUS:
        s.focused = false;
        s.buf.EndTyping();
        InvalidateRect(wnd, nullptr, TRUE);
        Notify(wnd, EN_KILLFOCUS);
        return 0;
    case WM_ENABLE: InvalidateRect(wnd, nullptr, TRUE); return 0;
    case WM_KEYDOWN: KeyDown(wnd, s, int(wp)); return 0;
    case WM_CHAR: Char(wnd, s, char32_t(wp)); return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
        if (GetFocus() != wnd) {
            SetFocus(wnd);
            // The window losing the focus may have refused it, or shown a box
            // that took the release with it: the press has done its work.
            if (!IsWindow(wnd) || GetFocus() != wnd) return 0;
        }
        EditMeasure m(s.font);
        int pos = CharFromPos(wnd, s, m, {GET_X_LPARAM(lp), GET_Y_LPARAM(lp)});
        if (msg == WM_LBUTTONDBLCLK) {
            int a, e;
            s.buf.WordAt(pos, &a, &e);
            s.buf.SetSel(a, e);
        } else {
            s.buf.MoveTo(pos, (wp & MK_SHIFT) != 0);
            // Tracked only while the button is still held: a release taken
            // while the focus moved would leave the capture here for good.
            if (GetKeyState(VK_LBUTTON) < 0) {
                s.tracking = true;
                SetCapture(wnd);
            }
        }
        SelectionMoved(wnd, s);
        return 0;
    }
    case WM_MOUSEMOVE:
        if (s.tracking && GetCapture() == wnd) {
            EditMeasure m(s.font);
            s.buf.MoveTo(CharFromPos(wnd, s, m, {GET_X_LPARAM(lp), GET_Y_LPARAM(lp)}), true);
            SelectionMoved(wnd, s);
        }
        return 0;
    case WM_LBUTTONUP:
        if (s.tracking) {
            s.tracking = false;
            if (GetCapture() == wnd) ReleaseCapture();
        }
        return 0;
    case WM_CAPTURECHANGED: s.tracking = false; return 0;
    case WM_MOUSEWHEEL:
        if (Multi(wnd)) {
            int lines = -std::int16_t(HIWORD(wp)) / WHEEL_DELTA * 3;
            SendMessage(wnd, EM_LINESCROLL, 0, lines);
            return 0;
        }
        return DefWindowProc(wnd, msg, wp, lp);
    case WM_CUT: Cut(wnd, s); return 0;
    case WM_COPY: Copy(wnd, s); return 0;
    case WM_PASTE: Paste(wnd, s); return 0;
    case WM_CLEAR: Clear(wnd, s); return 0;
    case WM_UNDO:
    case EM_UNDO:
        if (ReadOnly(wnd) || !s.buf.Undo()) return FALSE;
        Changed(wnd, s, true, 0);
        return TRUE;
    case EM_CANUNDO: return s.buf.CanUndo();
    case EM_EMPTYUNDOBUFFER: s.buf.EmptyUndo(); return 0;
    case EM_GETSEL: {
        if (auto* a = reinterpret_cast<DWORD*>(wp)) *a = DWORD(s.buf.SelStart());
        if (auto* e = reinterpret_cast<DWORD*>(lp)) *e = DWORD(s.buf.SelEnd());
        return LRESULT(MAKELPARAM(std::min(s.buf.SelStart(), 0xFFFF), std::min(s.buf.SelEnd(), 0xFFFF)));
    }
    case EM_SETSEL:
        s.buf.SetSel((long long)(std::int32_t)(std::intptr_t)wp, (long long)(std::int32_t)lp);
        SelectionMoved(wnd, s);
        return 0;
    case EM_REPLACESEL: {
        std::u32string t = Admit(wnd, Utf8ToUtf32(lp ? reinterpret_cast<const char*>(lp) : ""), nullptr);
        if (wp)
            InsertText(wnd, s, std::move(t), false, true);
        else {
            bool clipped = false;
            const int from = s.buf.SelStart();
            if (s.buf.ReplaceSelection(std::move(t), s.limit, &clipped)) Changed(wnd, s, true, from);
            if (clipped) Notify(wnd, EN_MAXTEXT);
        }
        return 0;
    }
    case EM_GETRECT:
        if (auto* r = reinterpret_cast<RECT*>(lp)) *r = FormatRect(wnd, s);
        return 0;
    case EM_SETRECT:
    case EM_SETRECTNP:
        if (auto* r = reinterpret_cast<const RECT*>(lp)) {
            s.rect = *r;
            s.rectSet = true;
        } else
            s.rectSet = false;
        s.layoutDirty = true;
        if (msg == EM_SETRECT) InvalidateRect(wnd, nullptr, TRUE);
        return 0;
    case EM_SCROLLCARET:
        ScrollCaret(wnd, s);
        InvalidateRect(wnd, nullptr, TRUE);
        return TRUE;
    case EM_LINESCROLL: {
        if (!Multi(wnd)) return FALSE;
        EditMeasure m(s.font);
        Layout(wnd, s, m);
        s.firstLine = std::clamp(s.firstLine + int(lp), 0, std::max(0, int(s.lines.size()) - 1));
        InvalidateRect(wnd, nullptr, TRUE);
        return TRUE;
    }
    case EM_SCROLL: {
        if (!Multi(wnd)) return 0;
        EditMeasure m(s.font);
        int page = VisibleLines(wnd, s, m), d = 0;
        switch (LOWORD(wp)) {
        case SB_LINEUP: d = -1; break;
        case SB_LINEDOWN: d = 1; break;
        case SB_PAGEUP: d = -page; break;
        case SB_PAGEDOWN: d = page; break;
        }
        int before = s.firstLine;
        SendMessage(wnd, EM_LINESCROLL, 0, d);
        return MAKELPARAM(s.firstLine - before, TRUE);
    }
    case EM_GETFIRSTVISIBLELINE: return Multi(wnd) ? s.firstLine : 0;
    case EM_GETMODIFY: return s.modified;
    case EM_SETMODIFY: s.modified = wp != 0; return 0;
    case EM_GETLINECOUNT: {
        EditMeasure m(s.font);
        Layout(wnd, s, m);
        return LRESULT(s.lines.size());
    }
    case EM_LINEINDEX: {
        EditMeasure m(s.font);
        Layout(wnd, s, m);
        int li = int(std::intptr_t(wp));
        if (li == -1) li = EditLineOf(s.lines, s.buf.Caret());
        if (li < 0 || li >= int(s.lines.size())) return -1;
        return s.lines[size_t(li)].start;
    }
    case EM_LINEFROMCHAR: {
        EditMeasure m(s.font);
        Layout(wnd, s, m);
        int pos = int(std::intptr_t(wp));
        if (pos < 0) pos = s.buf.Caret();
        return EditLineOf(s.lines, std::min(pos, s.buf.Length()));
    }
    case EM_LINELENGTH: {
        EditMeasure m(s.font);
        Layout(wnd, s, m);
        int pos = int(std::intptr_t(wp));
        if (pos < 0) pos = s.buf.Caret();
        const EditLine& l = s.lines[size_t(EditLineOf(s.lines, std::min(pos, s.buf.Length())))];
        return l.end - l.start;
    }
    case EM_GETLINE: {
        EditMeasure m(s.font);
        Layout(wnd, s, m);
        int li = int(wp);
        auto* out = reinterpret_cast<std::string*>(lp);
        if (li < 0 || li >= int(s.lines.size()) || !out) return 0;
        const EditLine& l = s.lines[size_t(li)];
        *out = Utf32ToUtf8(s.buf.Text().substr(size_t(l.start), size_t(l.end - l.start)));
        return l.end - l.start;
    }
    case EM_LIMITTEXT: {
        long long v = (long long)wp;
        s.limit = (v <= 0 || v > EDIT_MAX_LIMIT) ? EDIT_MAX_LIMIT : int(v);
        return 0;
    }
    case EM_GETLIMITTEXT: return s.limit;
    case EM_SETPASSWORDCHAR:
        if (Multi(wnd)) return 0;
        s.passwordChar = char32_t(wp);
        SetWindowLong(wnd, GWL_STYLE, wp ? (Style(wnd) | ES_PASSWORD) : (Style(wnd) & ~ES_PASSWORD));
        s.layoutDirty = true;
        InvalidateRect(wnd, nullptr, TRUE);
        return 0;
    case EM_GETPASSWORDCHAR: return LRESULT(s.passwordChar);
    case EM_SETREADONLY:
        SetWindowLong(wnd, GWL_STYLE, wp ? (Style(wnd) | ES_READONLY) : (Style(wnd) & ~ES_READONLY));
        InvalidateRect(wnd, nullptr, TRUE);
        return TRUE;
    case EM_SETMARGINS: {
        if (wp & EC_LEFTMARGIN) s.leftMargin = LOWORD(lp) == EC_USEFONTINFO ? 1 : LOWORD(lp);
        if (wp & EC_RIGHTMARGIN) s.rightMargin = HIWORD(lp) == EC_USEFONTINFO ? 1 : HIWORD(lp);
        s.layoutDirty = true;
        InvalidateRect(wnd, nullptr, TRUE);
        return 0;
    }
    case EM_GETMARGINS: return MAKELPARAM(s.leftMargin, s.rightMargin);
    case EM_POSFROMCHAR: {
        EditMeasure m(s.font);
        if (int(wp) > s.buf.Length() || std::intptr_t(wp) < 0) return -1;
        POINT p = PosFromChar(wnd, s, m, int(wp));
        return MAKELPARAM(p.x, p.y);
    }
    case EM_CHARFROMPOS: {
        EditMeasure m(s.font);
        int pos = CharFromPos(wnd, s, m, {GET_X_LPARAM(lp), GET_Y_LPARAM(lp)});
        return MAKELPARAM(pos, EditLineOf(s.lines, pos));
    }
    default: return DefWindowProc(wnd, msg, wp, lp);
    }
}

} // namespace

void RegisterEditClass() { RegisterControlClass(WC_EDIT, CS_DBLCLKS, IDC_IBEAM, kState.Procedure(EditProc)); }

} // namespace tv::win
