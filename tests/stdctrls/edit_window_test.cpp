// The edit window class driven through messages and the keyboard.
#include <climits>
#include <cstdint>
#include <functional>

#include "core/strutils.h"
#include "platform/controls/edit.h"
#include "platform/controls/editmessages.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/text.h"
#include "platform/window/paint.h"
#include "platform/window/styles.h"
#include "platform/window/sysmetrics.h"
#include "windowfixture.h"

namespace tvtest {

namespace {

struct Sel {
    DWORD start, end;
};

Sel GetSel(HWND e) {
    DWORD a = 0, b = 0;
    edit::GetSel(e, &a, &b);
    return {a, b};
}

class EditWindow : public ControlTest {
protected:
    HWND Single(const std::string& text = "", DWORD style = ES_AUTOHSCROLL) {
        HWND e = Child(WC_EDIT, style | WS_BORDER, 10, 10, 200, 24, text);
        SetFocus(e);
        return e;
    }
    HWND Multi(int width, DWORD style = 0) {
        HWND e = Child(WC_EDIT, ES_MULTILINE | WS_BORDER | style, 10, 40, width, 200);
        SetFocus(e);
        return e;
    }
};

TEST_F(EditWindow, ShiftSelectionKeepsItsAnchorWhenRunningBackwards) {
    HWND e = Single();
    TypeText("hola mundo");
    EXPECT_EQ(Text(e), "hola mundo");
    PressKey(VK_LEFT, true);
    PressKey(VK_LEFT, true);
    PressKey(VK_LEFT, true);
    Sel s = GetSel(e);
    EXPECT_EQ(s.start, 7u);
    EXPECT_EQ(s.end, 10u);
    PressKey(VK_RIGHT, true); // the caret comes back towards the anchor
    s = GetSel(e);
    EXPECT_EQ(s.start, 8u);
    EXPECT_EQ(s.end, 10u);
    PressKey(VK_LEFT, true, true); // Ctrl+Shift+Left: to the start of the word
    s = GetSel(e);
    EXPECT_EQ(s.start, 5u);
    EXPECT_EQ(s.end, 10u);
    // A backwards selection made by message grows from its caret end.
    SendMessage(e, EM_SETSEL, 6, 2);
    PressKey(VK_LEFT, true);
    s = GetSel(e);
    EXPECT_EQ(s.start, 1u);
    EXPECT_EQ(s.end, 6u);
    TypeText("X");
    EXPECT_EQ(Text(e), "hXundo");
    Sel after = GetSel(e);
    EXPECT_EQ(after.start, 2u);
    EXPECT_EQ(after.end, 2u);
}

TEST_F(EditWindow, SetSelClampsLikeTheEditWindow) {
    HWND e = Single("abcdef");
    struct Case {
        long long start, end;
        DWORD wantStart, wantEnd;
    } cases[] = {
        {0, -1, 0, 6},      // all
        {2, INT_MAX, 2, 6}, // MaxInt is the end
        {4, 1, 1, 4},       // start after end: swapped in the answer
        {100, 200, 6, 6},   // both past the end
        {-7, 3, 0, 3},      // negative start other than -1
        {3, 3, 3, 3},
    };
    for (const auto& c : cases) {
        SendMessage(e, EM_SETSEL, WPARAM(c.start), LPARAM(c.end));
        Sel s = GetSel(e);
        EXPECT_EQ(s.start, c.wantStart) << c.start << "," << c.end;
        EXPECT_EQ(s.end, c.wantEnd) << c.start << "," << c.end;
    }
    SendMessage(e, EM_SETSEL, 1, 4);
    SendMessage(e, EM_SETSEL, WPARAM(-1), 0); // -1 drops the selection, the caret stays
    Sel s = GetSel(e);
    EXPECT_EQ(s.start, s.end);
    EXPECT_EQ(s.start, 4u);
}

TEST_F(EditWindow, BackspaceAndDeleteRemoveWholeCharacters) {
    HWND e = Single();
    TypeText("añoñé");
    PressKey(VK_BACK);
    EXPECT_EQ(Text(e), "añoñ");
    PressKey(VK_HOME);
    PressKey(VK_RIGHT);
    PressKey(VK_DELETE);
    EXPECT_EQ(Text(e), "aoñ");
    PressKey(VK_END);
    PressKey(VK_LEFT, true);
    EXPECT_EQ(GetSel(e).start, 2u);
    TypeText("ü");
    EXPECT_EQ(Text(e), "aoü");
    EXPECT_EQ(SendMessage(e, WM_GETTEXTLENGTH, 0, 0), LRESULT(std::string("aoü").size()));
}

TEST_F(EditWindow, ChangeIsNotifiedForEditsOnly) {
    HWND e = Single();
    SetWindowText(e, "desde el programa");
    SendMessage(e, EM_SETSEL, 0, 3);
    PressKey(VK_RIGHT, true);
    EXPECT_EQ(CountCode(e, EN_CHANGE), 0u);
    EXPECT_EQ(SendMessage(e, EM_GETMODIFY, 0, 0), 0);
    TypeText("ab");
    EXPECT_EQ(CountCode(e, EN_CHANGE), 2u);
    PressKey(VK_BACK);
    EXPECT_EQ(CountCode(e, EN_CHANGE), 3u);
    EXPECT_EQ(SendMessage(e, EM_GETMODIFY, 0, 0), 1);
    // Backspace at the start changes nothing and says nothing.
    SendMessage(e, EM_SETSEL, 0, 0);
    ClearNotices();
    PressKey(VK_BACK);
    EXPECT_EQ(CountCode(e, EN_CHANGE), 0u);
}

TEST_F(EditWindow, ReadOnlyRefusesEditsButNotSelectionOrCopy) {
    HWND e = Single("fijo", ES_AUTOHSCROLL | ES_READONLY);
    TypeText("x");
    PressKey(VK_BACK);
    PressKey(VK_DELETE);
    SendMessage(e, WM_CUT, 0, 0);
    EXPECT_EQ(Text(e), "fijo");
    SendMessage(e, EM_SETSEL, 0, -1);
    SendMessage(e, WM_COPY, 0, 0);
    std::string clip;
    OpenClipboard(nullptr);
    GetClipboardText(clip);
    CloseClipboard();
    EXPECT_EQ(clip, "fijo");
    SendMessage(e, EM_SETREADONLY, FALSE, 0);
    TypeText("s");
    EXPECT_EQ(Text(e), "s");
}

// Ctrl+C and Ctrl+V go through the desktop's clipboard (the backend's).
TEST_F(EditWindow, CopyAndPasteReachTheDesktopsClipboard) {
    HWND e = Single("7700000000019");
    PressKey(VK_HOME);
    PressKey(VK_END, true);
    PressKey('C', false, true);
    EXPECT_EQ(CurrentBackend().ClipboardText(), "7700000000019");
    CopyInAnotherProgram("Arroz Diana 500 g");
    PressKey(VK_END);
    PressKey('V', false, true);
    EXPECT_EQ(Text(e), "7700000000019Arroz Diana 500 g");
}

TEST_F(EditWindow, PasteReplacesTheSelectionWithinTheLimitInCharacters) {
    HWND e = Single("precio: 100");
    SendMessage(e, EM_LIMITTEXT, 12, 0);
    SendMessage(e, EM_SETSEL, 8, -1);
    PutClipboard("2.500.000");
    SendMessage(e, WM_PASTE, 0, 0);
    EXPECT_EQ(Text(e), "precio: 2.50"); // 12 characters
    EXPECT_EQ(CountCode(e, EN_MAXTEXT), 1u);
    TypeText("9");
    EXPECT_EQ(Text(e), "precio: 2.50");
    // The limit counts characters, not bytes.
    SetWindowText(e, "");
    SendMessage(e, EM_LIMITTEXT, 3, 0);
    TypeText("ñáéí");
    EXPECT_EQ(Text(e), "ñáé");
    // Undo takes the typing back.
    SendMessage(e, WM_UNDO, 0, 0);
    EXPECT_EQ(Text(e), "");
    SendMessage(e, WM_UNDO, 0, 0);
    EXPECT_EQ(Text(e), "ñáé");
}

TEST_F(EditWindow, PastedJunkKeepsOnlyPrintableTextOfOneLine) {
    HWND e = Single();
    PutClipboard(std::string("ab\x01\x02\x1b"
                             "c\xff\xfe"
                             "d\tz\r\nsegunda"));
    SendMessage(e, WM_PASTE, 0, 0);
    std::string t = Text(e);
    EXPECT_TRUE(t.rfind("abc", 0) == 0) << t;
    EXPECT_EQ(t.find('\x01'), std::string::npos);
    EXPECT_EQ(t.find("segunda"), std::string::npos);
    EXPECT_NE(t.find("dz"), std::string::npos);
    // Whatever came in, the text reads back as well-formed UTF-8.
    EXPECT_EQ(tv::Utf32ToUtf8(tv::Utf8ToUtf32(t)), t);
}

TEST_F(EditWindow, OneLineKeepsTheLineBreaksOfAGivenTextWhole) {
    HWND e = Single("uno\r\ndos");
    EXPECT_EQ(Text(e), "uno\r\ndos");
    SendMessage(e, EM_SETSEL, 3, 3);
    PressKey(VK_RIGHT); // over the pair at once
    TypeText("x");
    EXPECT_EQ(Text(e), "uno\r\nxdos");
    EXPECT_EQ(SendMessage(e, EM_GETLINECOUNT, 0, 0), 1);
    // Typed and pasted text still stays on one line.
    PutClipboard("a\r\nb");
    SendMessage(e, WM_PASTE, 0, 0);
    EXPECT_EQ(Text(e), "uno\r\nxados");
}

TEST_F(EditWindow, StylesFilterTypedCharacters) {
    HWND num = Single("", ES_NUMBER);
    TypeText("12a3-4");
    EXPECT_EQ(Text(num), "1234");
    HWND up = Single("", ES_UPPERCASE);
    TypeText("ñandú");
    EXPECT_EQ(Text(up), "ÑANDÚ");
}

TEST_F(EditWindow, PasswordHidesTextFromTheClipboardOnly) {
    HWND e = Single("", ES_PASSWORD);
    EXPECT_EQ(SendMessage(e, EM_GETPASSWORDCHAR, 0, 0), '*');
    TypeText("clave");
    EXPECT_EQ(Text(e), "clave");
    PutClipboard("antes");
    SendMessage(e, EM_SETSEL, 0, -1);
    SendMessage(e, WM_COPY, 0, 0);
    std::string clip;
    OpenClipboard(nullptr);
    GetClipboardText(clip);
    CloseClipboard();
    EXPECT_EQ(clip, "antes");
    SendMessage(e, EM_SETPASSWORDCHAR, 0, 0);
    SendMessage(e, WM_COPY, 0, 0);
    OpenClipboard(nullptr);
    GetClipboardText(clip);
    CloseClipboard();
    EXPECT_EQ(clip, "clave");
}

TEST_F(EditWindow, MultipleLinesWrapAtBlanksAndMoveByLine) {
    HWND e = Multi(120);
    std::string text = "uno dos tres cuatro cinco seis siete ocho nueve diez";
    SetWindowText(e, text);
    LRESULT lines = SendMessage(e, EM_GETLINECOUNT, 0, 0);
    ASSERT_GT(lines, 2);
    std::string joined;
    for (int i = 0; i < lines; ++i) {
        std::string l = edit::GetLine(e, i);
        if (i > 0) {
            EXPECT_NE(l.front(), ' ') << "line " << i << " starts with a blank";
        }
        joined += l;
    }
    EXPECT_EQ(joined, text); // wrapping loses nothing
    // Down from the first line lands on the second, at about the same place.
    SendMessage(e, EM_SETSEL, 1, 1);
    PressKey(VK_DOWN);
    DWORD a = 0;
    edit::GetSel(e, &a);
    EXPECT_EQ(SendMessage(e, EM_LINEFROMCHAR, a, 0), 1);
    PressKey(VK_END);
    edit::GetSel(e, &a);
    EXPECT_EQ(SendMessage(e, EM_LINEFROMCHAR, a, 0), 1); // End stays on the wrapped line
    EXPECT_GE(LRESULT(a), SendMessage(e, EM_LINEINDEX, 1, 0) + SendMessage(e, EM_LINELENGTH, a, 0) - 1);
    // Wider, fewer lines.
    MoveWindow(e, 10, 40, 500, 200, TRUE);
    EXPECT_LT(SendMessage(e, EM_GETLINECOUNT, 0, 0), lines);
}

TEST_F(EditWindow, CaretAimedPastAShortWrappedLineStaysOnIt) {
    HWND e = Multi(60);
    SetWindowText(e, "ab abcdefghij");
    ASSERT_EQ(SendMessage(e, EM_GETLINECOUNT, 0, 0), 2);
    ASSERT_EQ(SendMessage(e, EM_LINEINDEX, 1, 0), 3);
    auto caretLine = [&] { return SendMessage(e, EM_LINEFROMCHAR, WPARAM(-1), 0); };
    // Up from the end of the long line, a click past the short one: both on
    // the short line, before its closing blank.
    SendMessage(e, EM_SETSEL, 13, 13);
    PressKey(VK_UP);
    EXPECT_EQ(caretLine(), 0);
    EXPECT_EQ(GetSel(e).start, 2u);
    PressKey(VK_DOWN);
    EXPECT_EQ(caretLine(), 1);
    auto at = SendMessage(e, EM_POSFROMCHAR, 0, 0);
    POINT p = ClientPointToScreen(e, 52, int(HIWORD(at)) + 2);
    Click(p.x, p.y);
    EXPECT_EQ(caretLine(), 0);
}

TEST_F(EditWindow, LineBreaksAreOneStepForTheCaret) {
    HWND e = Multi(300, ES_AUTOHSCROLL);
    TypeText("a");
    PressKey(VK_RETURN);
    TypeText("b");
    EXPECT_EQ(Text(e), "a\r\nb");
    EXPECT_EQ(SendMessage(e, EM_GETLINECOUNT, 0, 0), 2);
    PressKey(VK_LEFT);
    PressKey(VK_LEFT); // over the line break at once
    EXPECT_EQ(GetSel(e).start, 1u);
    PressKey(VK_DELETE);
    EXPECT_EQ(Text(e), "ab");
    // A selection set inside a CR LF pair is moved out of it.
    SetWindowText(e, "x\r\ny");
    SendMessage(e, EM_SETSEL, 2, 2);
    EXPECT_EQ(GetSel(e).start, 1u);
}

TEST_F(EditWindow, ReplaceSelNotifiesAndRespectsTheLimit) {
    HWND e = Single("abc");
    SendMessage(e, EM_LIMITTEXT, 5, 0);
    SendMessage(e, EM_SETSEL, 3, 3);
    edit::ReplaceSel(e, "defg", true);
    EXPECT_EQ(Text(e), "abcde");
    EXPECT_EQ(CountCode(e, EN_CHANGE), 1u);
    EXPECT_EQ(CountCode(e, EN_MAXTEXT), 1u);
}

TEST_F(EditWindow, FormattingRectangleAndMarginsPlaceTheText) {
    HWND e = Single("texto");
    RECT r{20, 2, 150, 20};
    edit::SetRectNP(e, &r);
    RECT got;
    edit::GetRect(e, got);
    EXPECT_EQ(got.left, 20);
    LRESULT p = SendMessage(e, EM_POSFROMCHAR, 0, 0);
    EXPECT_EQ(GET_X_LPARAM(p), 20);
    // A click right of the text puts the caret at its end.
    LRESULT c = SendMessage(e, EM_CHARFROMPOS, 0, MAKELPARAM(140, 8));
    EXPECT_EQ(LOWORD(c), 5);
    // Right alignment pushes the start of the text to the right.
    HWND right = Child(WC_EDIT, ES_RIGHT, 10, 60, 200, 24, "abc", 8);
    EXPECT_GT(GET_X_LPARAM(SendMessage(right, EM_POSFROMCHAR, 0, 0)), 100);
}

TEST_F(EditWindow, LongSingleLineScrollsToKeepTheCaretInView) {
    HWND e = Child(WC_EDIT, ES_AUTOHSCROLL, 10, 10, 60, 24);
    SetFocus(e);
    TypeText("una línea bastante más larga que la caja");
    LRESULT p = SendMessage(e, EM_POSFROMCHAR, WPARAM(SendMessage(e, WM_GETTEXTLENGTH, 0, 0) > 0 ? 39 : 0), 0);
    int x = GET_X_LPARAM(p);
    EXPECT_GE(x, 0);
    EXPECT_LE(x, 60);
    EXPECT_LT(GET_X_LPARAM(SendMessage(e, EM_POSFROMCHAR, 0, 0)), 0); // the start went off the left
    PressKey(VK_HOME);
    EXPECT_GE(GET_X_LPARAM(SendMessage(e, EM_POSFROMCHAR, 0, 0)), 0);
}

// A megabyte pasted into one line (a scanner left sending, a file copied by
// mistake): the window still paints only inside itself, shows the text's end
// by the caret, and a key lays out the few thousand characters around the
// caret, not the whole text (measured in bytes laid out, not in time).
TEST_F(EditWindow, AMegabytePastedIntoOneLinePaintsInsideItAndKeysLayOutLittle) {
    std::string big;
    while (big.size() < (1u << 20)) big += "7701234567890 ";
    big += "FIN";
    for (bool rtl : {false, true}) {
        SCOPED_TRACE(rtl ? "right to left" : "left to right");
        HWND e = Single();
        if (rtl) SetWindowLong(e, GWL_EXSTYLE, GetWindowLong(e, GWL_EXSTYLE) | WS_EX_RTLREADING | WS_EX_RIGHT);
        SendMessage(e, EM_LIMITTEXT, 0, 0);
        PutClipboard(big);
        RECT er;
        GetWindowRect(e, &er);
        POINT origin{0, 0};
        ClientToScreen(host, &origin);
        OffsetRect(&er, -origin.x, -origin.y);
        // The host's pixels in a band around the edit, the edit's own left out.
        auto around = [&] {
            UpdateWindow(host);
            UpdateWindow(e);
            std::vector<COLORREF> v;
            HDC dc = GetDC(host);
            for (int y = 0; y < er.bottom + 20; ++y)
                for (int x = 0; x < 590; ++x)
                    if (!(x >= er.left && x < er.right && y >= er.top && y < er.bottom))
                        v.push_back(GetPixel(dc, x, y));
            ReleaseDC(host, dc);
            return v;
        };
        // Dark pixels (the text's) in the edit's client area between two x.
        auto ink = [&](int from, int to) {
            UpdateWindow(e);
            HDC dc = GetDC(e);
            int n = 0;
            for (int y = 2; y < 20; ++y)
                for (int x = std::max(0, from); x < std::min(to, 200); ++x) {
                    const COLORREF c = GetPixel(dc, x, y);
                    n += (c & 0xFF) < 0x80 && ((c >> 8) & 0xFF) < 0x80 && ((c >> 16) & 0xFF) < 0x80;
                }
            ReleaseDC(e, dc);
            return n;
        };
        auto x = [&](size_t pos) { return int(GET_X_LPARAM(SendMessage(e, EM_POSFROMCHAR, WPARAM(pos), 0))); };
        const std::vector<COLORREF> before = around();
        PressKey('V', false, true);
        ASSERT_EQ(Text(e).size(), big.size());
        EXPECT_TRUE(around() == before) << "the text was drawn outside the edit";
        EXPECT_EQ(GetSel(e).end, DWORD(big.size()));
        EXPECT_GT(ink(0, 200), 20);
        if (!rtl) {
            // The end shows, by the caret.
            EXPECT_GE(x(big.size() - 3), 0);
            EXPECT_LT(x(big.size()), 200);
            EXPECT_GT(ink(x(big.size() - 3), x(big.size())), 5);
        }
        struct Key {
            const char* name;
            std::function<void()> press;
        };
        const Key keys[] = {
            {"Home", [] { PressKey(VK_HOME); }},
            {"a letter at the start", [] { TypeText("x"); }},
            {"Ctrl+Right", [] { PressKey(VK_RIGHT, false, true); }},
            {"Shift+End", [] { PressKey(VK_END, true); }},
            {"Left", [] { PressKey(VK_LEFT); }},
            {"Backspace", [] { PressKey(VK_BACK); }},
            {"End", [] { PressKey(VK_END); }},
            {"a letter at the end", [] { TypeText("9"); }},
            {"Shift+Home", [] { PressKey(VK_HOME, true); }},
            {"a click in the middle",
             [&] {
                 POINT p = ClientPointToScreen(e, 100, 10);
                 Click(p.x, p.y);
             }},
            {"Ctrl+A", [] { PressKey('A', false, true); }},
        };
        for (const Key& k : keys) {
            SCOPED_TRACE(k.name);
            UpdateWindow(e);
            const std::uint64_t laid = TextBytesLaidOut();
            k.press();
            UpdateWindow(e);
            EXPECT_LT(TextBytesLaidOut() - laid, 64u << 10);
            EXPECT_TRUE(around() == before);
        }
        const std::string now = Text(e);
        EXPECT_EQ(now.size(), big.size() + 1);
        if (!rtl) {
            EXPECT_EQ(now.substr(0, 16), "x770123456789077");
            EXPECT_EQ(now.substr(now.size() - 4), "FIN9");
        }
        // Home shows the start again.
        PressKey(VK_HOME);
        EXPECT_GT(ink(0, 200), 20);
        if (!rtl) {
            EXPECT_GE(x(0), 0);
            EXPECT_LE(x(0), 4);
        }
        DestroyWindow(e);
    }
}

// A long code replaced by a shorter one still longer than a stretch (a
// scanner left sending, then Ctrl+A and another paste): the field shows the
// new text's end by the caret, not an empty view with the caret at its left
// edge.
TEST_F(EditWindow, ALongTextReplacedByAShorterOneShowsItsEndByTheCaret) {
    auto codes = [](size_t n) {
        std::string t;
        while (t.size() < n) t += "7701234567890 ";
        return t.substr(0, n);
    };
    struct Way {
        const char* name;
        int key; // pressed after Ctrl+A, before the second paste; 0: none
    };
    for (const Way& way : {Way{"Ctrl+A, Backspace", VK_BACK}, Way{"Ctrl+A, Delete", VK_DELETE}, Way{"Ctrl+A", 0}}) {
        SCOPED_TRACE(way.name);
        HWND e = Single();
        PutClipboard(codes(6009));
        PressKey('V', false, true);
        PressKey('A', false, true);
        if (way.key) PressKey(way.key);
        PutClipboard(codes(3009));
        PressKey('V', false, true);
        ASSERT_EQ(Text(e), codes(3009));
        const int caret = GET_X_LPARAM(SendMessage(e, EM_POSFROMCHAR, 3009, 0));
        EXPECT_GT(caret, 100);
        EXPECT_LT(caret, 200);
        // The codes' ink to the left of the caret.
        UpdateWindow(e);
        HDC dc = GetDC(e);
        int ink = 0;
        for (int y = 2; y < 20; ++y)
            for (int x = 0; x < caret - 2; ++x) {
                const COLORREF c = GetPixel(dc, x, y);
                ink += (c & 0xFF) < 0x80 && ((c >> 8) & 0xFF) < 0x80 && ((c >> 16) & 0xFF) < 0x80;
            }
        ReleaseDC(e, dc);
        EXPECT_GT(ink, 50);
        DestroyWindow(e);
    }
}

// The client x of the highlight's pixels on a row: the first and the last.
std::pair<int, int> HighlightSpan(HWND e, int y) {
    UpdateWindow(e);
    RECT r;
    GetClientRect(e, &r);
    HDC dc = GetDC(e);
    COLORREF hl = GetSysColor(COLOR_HIGHLIGHT);
    std::pair<int, int> span{-1, -1};
    for (int x = r.left; x < r.right; ++x)
        if (GetPixel(dc, x, y) == hl) {
            if (span.first < 0) span.first = x;
            span.second = x;
        }
    ReleaseDC(e, dc);
    return span;
}

// A window that reads right to left draws its line in that order: the caret,
// a click, the arrows and the selection follow the letters on the screen.
TEST_F(EditWindow, ReadingRightToLeftTheCaretClicksArrowsAndSelectionFollowTheScreen) {
    HWND e = Single();
    SetWindowLong(e, GWL_EXSTYLE, GetWindowLong(e, GWL_EXSTYLE) | WS_EX_RTLREADING | WS_EX_RIGHT);
    TypeText("\u05E9\u05DC\u05D5\u05DD"); // four Hebrew letters
    auto x = [&](int pos) { return int(GET_X_LPARAM(SendMessage(e, EM_POSFROMCHAR, WPARAM(pos), 0))); };
    // The first letter stands at the right end, each next one left of it.
    EXPECT_GT(x(0), 150);
    for (int i = 1; i <= 4; ++i) EXPECT_LT(x(i), x(i - 1)) << i;
    EXPECT_EQ(GetSel(e).end, 4u);
    // Right goes back towards the first letter, Left on towards the last.
    PressKey(VK_RIGHT);
    EXPECT_EQ(GetSel(e).end, 3u);
    PressKey(VK_HOME);
    PressKey(VK_RIGHT); // already at the right end
    EXPECT_EQ(GetSel(e).end, 0u);
    PressKey(VK_LEFT, true);
    Sel s = GetSel(e);
    EXPECT_EQ(s.start, 0u);
    EXPECT_EQ(s.end, 1u);
    // The selected first letter is marked at the right end only.
    auto [from, to] = HighlightSpan(e, 10);
    EXPECT_GE(from, x(1) - 1);
    EXPECT_LE(to, x(0) + 1);
    EXPECT_GT(to, from);
    PressKey(VK_LEFT); // a selection gives way to its end on that side
    EXPECT_EQ(GetSel(e).start, 1u);
    EXPECT_EQ(GetSel(e).end, 1u);
    // A click goes to the caret nearest to it.
    POINT p = ClientPointToScreen(e, x(0) - 2, 10);
    Click(p.x, p.y);
    EXPECT_EQ(GetSel(e).end, 0u);
    p = ClientPointToScreen(e, x(4) + 2, 10);
    Click(p.x, p.y);
    EXPECT_EQ(GetSel(e).end, 4u);
    p = ClientPointToScreen(e, x(2) + 1, 10);
    Click(p.x, p.y);
    EXPECT_EQ(GetSel(e).end, 2u);

    // A mark after a Latin word reads where a right-to-left line ends, at the
    // left; a window that is only right aligned keeps it at the right.
    SetWindowText(e, "abc!");
    EXPECT_LT(x(4), x(0));
    EXPECT_GT(x(3), x(0));
    HWND aligned = Child(WC_EDIT, ES_AUTOHSCROLL | WS_BORDER, 10, 60, 200, 24, "abc!", 8);
    SetWindowLong(aligned, GWL_EXSTYLE, GetWindowLong(aligned, GWL_EXSTYLE) | WS_EX_RIGHT);
    LRESULT at3 = SendMessage(aligned, EM_POSFROMCHAR, 3, 0), at4 = SendMessage(aligned, EM_POSFROMCHAR, 4, 0);
    EXPECT_GT(GET_X_LPARAM(at4), GET_X_LPARAM(at3));
}

} // namespace
} // namespace tvtest
