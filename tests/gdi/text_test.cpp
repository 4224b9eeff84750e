// DrawText and friends, checked against widths measured with the same font.
#include <algorithm>
#include <gtest/gtest.h>

#include "gdi/canvas.h"
#include "platform/gdi/text.h"

using namespace tv::win;
using gditest::Canvas;

namespace {

// Escapement and orientation get the same value, and every field not passed is zero or default; a
// negative height asks for a character height and a positive one for a cell height, as TextMetrics
// checks below.
HFONT MakeFont(const std::string& face, int height, int weight = FW_NORMAL, bool italic = false, int escapement = 0) {
    return CreateFont(height, 0, escapement, escapement, weight, italic, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, face);
}

// A canvas with an Arial 14-pixel font selected, black text, transparent background.
struct TextCanvas : Canvas {
    // Owned by the canvas and deleted in the destructor.
    HFONT font;
    // What the font displaced when selected; it is put back before the font is deleted so the DC
    // never holds a deleted font.
    HGDIOBJ old;
    // The default height of -14 asks for a 14-pixel character height, not a 14-pixel cell.
    explicit TextCanvas(int w = 300, int h = 120, const std::string& face = "Arial", int height = -14)
        : Canvas(w, h), font(MakeFont(face, height)) {
        old = SelectObject(dc(), font);
        SetBkMode(dc(), TRANSPARENT);
        SetTextColor(dc(), RGB(0, 0, 0));
    }
    ~TextCanvas() {
        SelectObject(dc(), old);
        DeleteObject(font);
    }
    // Measures with whatever font is selected at the time, which a test may have swapped in.
    int Width(const std::string& s) {
        SIZE sz;
        GetTextExtentPoint32(dc(), s, &sz);
        return sz.cx;
    }
    TEXTMETRIC Metrics() {
        TEXTMETRIC tm;
        GetTextMetrics(dc(), &tm);
        return tm;
    }
    // Bounding box of everything that is not white.
    RECT Ink() const {
        // Starts inside out, with left and top at the size and right and bottom at -1, so the
        // first non-white pixel sets all four; with no ink at all it stays inside out, right below
        // left.
        RECT r{width(), height(), -1, -1};
        for (int y = 0; y < height(); ++y)
            for (int x = 0; x < width(); ++x)
                if (Pixel(x, y) != RGB(255, 255, 255)) {
                    r.left = std::min<LONG>(r.left, x);
                    r.top = std::min<LONG>(r.top, y);
                    // Right and bottom are exclusive: one past the last inked pixel.
                    r.right = std::max<LONG>(r.right, x + 1);
                    r.bottom = std::max<LONG>(r.bottom, y + 1);
                }
        return r;
    }
};

} // namespace

TEST(DrawText, WordBreakBreaksAtBlanksWhereTheMeasuredWidthRunsOut) {
    TextCanvas c;
    TEXTMETRIC tm = c.Metrics();
    const std::string text = "uno dos tres cuatro cinco";
    // Two spare pixels let "uno dos tres" fit on the first line, while the assert below makes sure
    // "cuatro" cannot join it.
    int limit = c.Width("uno dos tres") + 2;
    ASSERT_LT(limit, c.Width("uno dos tres cuatro"));
    // Whether the remainder fits on one line depends on the font's real widths, so the count is
    // worked out: 2 if "cuatro cinco" fits within the limit, otherwise 3.
    int lines = c.Width("cuatro cinco") <= limit ? 2 : 3;
    RECT r{0, 0, limit, 0};
    int h = DrawText(c.dc(), text, &r, DT_WORDBREAK | DT_CALCRECT | DT_NOPREFIX);
    // Height is the line count times tmHeight, so no external leading is added between lines.
    EXPECT_EQ(h, lines * tm.tmHeight);
    EXPECT_EQ(r.bottom, lines * tm.tmHeight);
    EXPECT_EQ(r.right, limit) << "word breaking keeps the width";

    // Drawn: ink in the first `lines` rows of text and none below.
    RECT draw{0, 0, limit, 100};
    DrawText(c.dc(), text, &draw, DT_WORDBREAK | DT_NOPREFIX);
    RECT ink = c.Ink();
    // The last line's ink must fall inside its own row: below the previous row's end and not past
    // its own.
    EXPECT_LE(ink.bottom, lines * tm.tmHeight);
    EXPECT_GT(ink.bottom, (lines - 1) * tm.tmHeight);
    EXPECT_LE(ink.right, limit);
}

TEST(DrawText, AWordWiderThanTheLineStaysWholeAndWidensTheCalculatedRect) {
    TextCanvas c;
    // Twenty pixels is narrower than the long word, so the word is kept whole and widens the
    // calculated rectangle, and " ok" goes to a second line.
    RECT r{0, 0, 20, 0};
    DrawText(c.dc(), "Supercalifragilistico ok", &r, DT_WORDBREAK | DT_CALCRECT);
    EXPECT_EQ(r.right, c.Width("Supercalifragilistico"));
    EXPECT_EQ(r.bottom, 2 * c.Metrics().tmHeight);
}

TEST(DrawText, CalculatedRectOfSeveralLinesIsTheWidestLineByTheLineCount) {
    TextCanvas c;
    // A lone line feed, a CR LF pair and a lone CR each end a line, giving three lines whose
    // widest is "bbbb".
    for (const char* text : {"a\nbbbb\ncc", "a\r\nbbbb\r\ncc", "a\rbbbb\rcc"}) {
        // The calculation keeps left and top and overwrites right and bottom, so bottom becomes 7
        // plus the returned height.
        RECT r{5, 7, 6, 8};
        int h = DrawText(c.dc(), text, &r, DT_CALCRECT);
        EXPECT_EQ(r.left, 5);
        EXPECT_EQ(r.right - r.left, c.Width("bbbb")) << text;
        EXPECT_EQ(h, 3 * c.Metrics().tmHeight) << text;
        EXPECT_EQ(r.bottom, 7 + h);
    }
    RECT single{0, 0, 1, 1};
    // With DT_SINGLELINE the line feed does not break; the width equals that of "abbbb", so the
    // line feed itself adds no width.
    DrawText(c.dc(), "a\nbbbb", &single, DT_CALCRECT | DT_SINGLELINE);
    EXPECT_EQ(single.bottom, c.Metrics().tmHeight);
    EXPECT_EQ(single.right, c.Width("abbbb"));
}

TEST(DrawText, ExpandTabsGoesToStopsOfEightAverageCharacters) {
    TextCanvas c;
    TEXTMETRIC tm = c.Metrics();
    // Default tab stops are 8 average character widths apart.
    int stop = 8 * tm.tmAveCharWidth;
    ASSERT_LT(c.Width("ab"), stop);
    RECT r{0, 0, 1, 1};
    DrawText(c.dc(), "ab\tcd", &r, DT_CALCRECT | DT_SINGLELINE | DT_EXPANDTABS);
    // "ab" ends before the first stop, so "cd" starts at the stop; a tolerance of 1 allows for
    // rounding.
    EXPECT_NEAR(r.right, stop + c.Width("cd"), 1);
    r = RECT{0, 0, 1, 1};
    DrawText(c.dc(), "ab\tcd\tx", &r, DT_CALCRECT | DT_SINGLELINE | DT_EXPANDTABS);
    // The second tab is expected to reach the second stop, two stop widths in.
    EXPECT_NEAR(r.right, 2 * stop + c.Width("x"), 1);

    // DRAWTEXTPARAMS sets the tab length in average characters.
    DRAWTEXTPARAMS p;
    // iTabLength counts average characters, so 4 puts the first stop at 4 times tmAveCharWidth.
    p.iTabLength = 4;
    r = RECT{0, 0, 1, 1};
    DrawTextEx(c.dc(), "ab\tcd", &r, DT_CALCRECT | DT_SINGLELINE | DT_EXPANDTABS, &p);
    EXPECT_NEAR(r.right, 4 * tm.tmAveCharWidth + c.Width("cd"), 1);

    // Drawn: the text after the tab starts at the stop.
    RECT d{0, 0, 300, 40};
    DrawText(c.dc(), "\tX", &d, DT_SINGLELINE | DT_EXPANDTABS);
    // Ink may begin one pixel left of the stop.
    EXPECT_GE(c.Ink().left, stop - 1);
}

TEST(DrawText, EndEllipsisDrawsTheLongestPrefixThatFitsWithDots) {
    const std::string text = "Descripcion del articulo";
    TextCanvas a, b;
    // One pixel beyond "Descripcion d..." and, by the assert, short of "Descripcion de...", so
    // only one shortened length fits.
    int limit = a.Width("Descripcion d...") + 1;
    ASSERT_LT(limit, a.Width("Descripcion de..."));
    RECT r{0, 0, limit, 40};
    DrawText(a.dc(), text, &r, DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOCLIP);
    TextOut(b.dc(), 0, 0, "Descripcion d...");
    // Identical pixels to a plain TextOut of the expected string show the same glyphs drawn at the
    // same origin.
    EXPECT_EQ(a.Pixels(), b.Pixels());
    EXPECT_LE(a.Ink().right, limit);

    RECT calc{0, 0, limit, 0};
    DrawText(a.dc(), text, &calc, DT_SINGLELINE | DT_END_ELLIPSIS | DT_CALCRECT);
    // With DT_CALCRECT the right edge becomes the width of the shortened text rather than the
    // limit.
    EXPECT_EQ(calc.right, a.Width("Descripcion d..."));

    // Text that fits is left alone.
    RECT wide{0, 0, 1000, 0};
    DrawText(a.dc(), text, &wide, DT_SINGLELINE | DT_END_ELLIPSIS | DT_CALCRECT);
    EXPECT_EQ(wide.right, a.Width(text));
}

TEST(DrawText, PathEllipsisKeepsTheFileName) {
    const std::string path = "/srv/tallyvo/datos/empresa01/tallyvo.fdb";
    TextCanvas a, b;
    // The final "/tallyvo.fdb" is kept whole and characters go from the middle, with the dots
    // placed before the last slash.
    int limit = a.Width("/srv/tal.../tallyvo.fdb") + 1;
    ASSERT_LT(limit, a.Width("/srv/tall.../tallyvo.fdb"));
    RECT r{0, 0, limit, 40};
    DrawText(a.dc(), path, &r, DT_SINGLELINE | DT_PATH_ELLIPSIS | DT_NOCLIP);
    TextOut(b.dc(), 0, 0, "/srv/tal.../tallyvo.fdb");
    EXPECT_EQ(a.Pixels(), b.Pixels());
}

TEST(DrawText, AmpersandPrefixUnderlinesOrHidesOrStays) {
    TextCanvas plain, prefixed, hidden;
    RECT r{0, 0, 200, 40};
    DrawText(plain.dc(), "Guardar", &r, DT_SINGLELINE);
    DrawText(prefixed.dc(), "&Guardar", &r, DT_SINGLELINE);
    // DT_HIDEPREFIX drops the ampersand and draws no underline, giving exactly the plain word's
    // pixels.
    DrawText(hidden.dc(), "&Guardar", &r, DT_SINGLELINE | DT_HIDEPREFIX);
    EXPECT_EQ(hidden.Pixels(), plain.Pixels());
    EXPECT_NE(prefixed.Pixels(), plain.Pixels()) << "the G is underlined";
    // The underline sits under the first letter only.
    int gWidth = plain.Width("G");
    // Past the G's width plus one pixel both canvases must have the same white count, so the
    // underline reaches nothing beyond the first letter.
    RECT rest{gWidth + 1, 0, 200, 40};
    EXPECT_EQ(prefixed.Count(RGB(255, 255, 255), rest), plain.Count(RGB(255, 255, 255), rest));

    RECT calc{0, 0, 1, 1};
    // With prefixes read, the doubled ampersand measures as one; with DT_NOPREFIX both ampersands
    // are measured.
    DrawText(plain.dc(), "Cut && paste", &calc, DT_CALCRECT | DT_SINGLELINE);
    EXPECT_EQ(calc.right, plain.Width("Cut & paste"));
    calc = RECT{0, 0, 1, 1};
    DrawText(plain.dc(), "Cut && paste", &calc, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    EXPECT_EQ(calc.right, plain.Width("Cut && paste"));
}

TEST(DrawText, AlignmentPlacesTheTextInTheRectangle) {
    struct Case {
        UINT format;
        // Which horizontal check applies, and whether the vertical centre and bottom checks run.
        bool right, centre, vcentre, bottom;
    };
    for (Case k :
         {Case{DT_LEFT, false, false, false, false}, Case{DT_RIGHT, true, false, false, false},
          Case{DT_CENTER | DT_VCENTER, false, true, true, false}, Case{DT_BOTTOM, false, false, false, true}}) {
        // A new canvas for each case, so ink from earlier cases does not mix in.
        TextCanvas c(200, 100);
        RECT r{20, 10, 180, 90};
        int w = c.Width("Total");
        int h = DrawText(c.dc(), "Total", &r, k.format | DT_SINGLELINE);
        RECT ink = c.Ink();
        ASSERT_GT(ink.right, ink.left);
        if (k.right) {
            EXPECT_NEAR(ink.right, 180, 2);
        } else if (k.centre) {
            // The centre of 20 to 180 is 100; below, the centre of 10 to 90 is 50, allowed half a
            // text height either way.
            EXPECT_NEAR((ink.left + ink.right) / 2, 100, 3);
        } else {
            EXPECT_NEAR(ink.left, 20, 2);
        }
        int th = c.Metrics().tmHeight;
        if (k.vcentre) {
            EXPECT_NEAR((ink.top + ink.bottom) / 2, 50, th / 2);
        }
        if (k.bottom) {
            EXPECT_LE(ink.bottom, 90);
            EXPECT_GT(ink.top, 90 - th);
            // With DT_BOTTOM the returned value is the distance from the rectangle's top at 10 to
            // the bottom of the text at 90, that is 80, not the text's own height.
            EXPECT_EQ(h, 80);
        }
        // The ink may be at most one pixel wider than the measured width.
        EXPECT_LE(ink.right - ink.left, w + 1);
    }
}

TEST(DrawText, MarginsOfDrawTextParamsNarrowTheLine) {
    TextCanvas c;
    DRAWTEXTPARAMS p;
    p.iLeftMargin = 10;
    p.iRightMargin = 7;
    RECT r{0, 0, 100, 30};
    DrawTextEx(c.dc(), "Precio", &r, DT_RIGHT | DT_SINGLELINE, &p);
    // With DT_RIGHT the text ends at the right margin: 100 minus 7 is 93.
    EXPECT_NEAR(c.Ink().right, 93, 2);
    DRAWTEXTPARAMS copy = p;
    RECT r2{0, 0, 100, 30};
    DrawTextEx(c.dc(), "Precio", &r2, DT_LEFT | DT_SINGLELINE, &copy);
    // uiLengthDrawn reports the six characters of "Precio" as processed.
    EXPECT_EQ(copy.uiLengthDrawn, 6u);
}

TEST(DrawText, ClipsToTheRectangleUnlessNoClip) {
    TextCanvas clipped, free;
    // Fifteen pixels is narrower than "Mercancia", so the unclipped text runs past the rectangle.
    RECT r{0, 0, 15, 30};
    DrawText(clipped.dc(), "Mercancia", &r, DT_SINGLELINE);
    DrawText(free.dc(), "Mercancia", &r, DT_SINGLELINE | DT_NOCLIP);
    EXPECT_LE(clipped.Ink().right, 15);
    EXPECT_GT(free.Ink().right, 15);
}

// The font of the call before answers the next call at once; a call with
// another font selected, or another text, must get its own measure.
TEST(TextExtent, EachCallMeasuresItsOwnFontAndText) {
    TextCanvas c;
    HFONT big = MakeFont("Arial", -28, FW_BOLD);
    struct Step {
        // A null font stands for the canvas's Arial -14.
        HFONT font; // null: the canvas's own
        const char* text;
    };
    // The steps repeat a text and font in a row, then switch font or text, so any width carried
    // over from the call before would show as a mismatch.
    const Step steps[] = {{nullptr, "Panela"}, {nullptr, "Panela"}, {big, "Panela"},   {nullptr, "Panela"},
                          {nullptr, "Panel"},  {nullptr, "Panela"}, {big, "Panela 1"}, {big, "Panela"}};
    // Each width as a device context measures it alone.
    auto alone = [&](HFONT font, const char* text) {
        Canvas fresh(300, 120);
        HGDIOBJ old = SelectObject(fresh.dc(), font ? font : c.font);
        SIZE sz{};
        // Measuring a different text first means the checked call is not the DC's first measure
        // either.
        GetTextExtentPoint32(fresh.dc(), std::string(text) + "|", &sz); // another text first
        GetTextExtentPoint32(fresh.dc(), text, &sz);
        SelectObject(fresh.dc(), old);
        return sz.cx;
    };
    for (const Step& s : steps) {
        HGDIOBJ old = SelectObject(c.dc(), s.font ? s.font : c.font);
        EXPECT_EQ(c.Width(s.text), alone(s.font, s.text)) << s.text << (s.font ? " big" : "");
        SelectObject(c.dc(), old);
    }
    // These make sure the two fonts and the two texts really differ in width; otherwise one stale
    // answer could pass the whole loop.
    EXPECT_GT(alone(big, "Panela"), alone(nullptr, "Panela"));
    EXPECT_GT(alone(nullptr, "Panela"), alone(nullptr, "Panel"));
    DeleteObject(big);
}

TEST(TextMetrics, HeightsFollowTheLogicalFontHeight) {
    for (const char* face : {"Arial", "Arial Narrow", "MS Sans Serif", "Tahoma", "Default"}) {
        TextCanvas neg(10, 10, face, -20), pos(10, 10, face, 20);
        TEXTMETRIC a = neg.Metrics(), b = pos.Metrics();
        EXPECT_EQ(a.tmHeight, a.tmAscent + a.tmDescent) << face;
        // A negative height sets the character height, that is, the cell height minus internal
        // leading; below, a positive height sets the cell height itself.
        EXPECT_NEAR(a.tmHeight - a.tmInternalLeading, 20, 1) << face << ": character height";
        EXPECT_NEAR(b.tmHeight, 20, 1) << face << ": cell height";
        EXPECT_GE(a.tmInternalLeading, 0);
        EXPECT_GE(a.tmExternalLeading, 0);
        EXPECT_EQ(a.tmOverhang, 0);
        EXPECT_GT(a.tmAveCharWidth, 0);
        EXPECT_GE(a.tmMaxCharWidth, a.tmAveCharWidth);
    }
}

TEST(Fonts, WindowsNamesResolveToInstalledMetricCompatibleFamilies) {
    EXPECT_EQ(ResolveFontFamily("Arial"), "Liberation Sans");
    // The face name is looked up without regard to case.
    EXPECT_EQ(ResolveFontFamily("arial"), "Liberation Sans");
    EXPECT_EQ(ResolveFontFamily("Arial Narrow"), "Liberation Sans Narrow");
    EXPECT_EQ(ResolveFontFamily("MS Sans Serif"), "Liberation Sans");
    EXPECT_EQ(ResolveFontFamily("Default"), "Liberation Sans");
    EXPECT_EQ(ResolveFontFamily("Tahoma"), "DejaVu Sans");
    std::vector<std::string> families = InstalledFontFamilies();
    // binary_search needs InstalledFontFamilies to return its list sorted.
    EXPECT_TRUE(std::binary_search(families.begin(), families.end(), "Liberation Sans"));
    EXPECT_TRUE(std::binary_search(families.begin(), families.end(), "DejaVu Sans"));
    TextCanvas arial(10, 10, "Arial"), narrow(10, 10, "Arial Narrow");
    // The narrow face measuring narrower shows that the mapping reached the font actually drawn.
    EXPECT_LT(narrow.Width("Cantidad disponible"), arial.Width("Cantidad disponible"));
}

TEST(Fonts, AnUnknownFaceFallsBackToTheDefaultFamilyAndStillDraws) {
    std::string family = ResolveFontFamily("Fuente Que No Existe 123");
    EXPECT_FALSE(family.empty());
    TextCanvas c(100, 30, "Fuente Que No Existe 123");
    EXPECT_GT(c.Width("abc"), 0);
    TextOut(c.dc(), 2, 2, "abc");
    EXPECT_GT(c.Ink().right, 2);
    // GetTextFace reports the family actually used, not the requested name.
    EXPECT_EQ(GetTextFace(c.dc()), family);
}

TEST(Fonts, EscapementRotatesTheTextCounterClockwise) {
    Canvas c(100, 100);
    // Escapement is in tenths of a degree, so 900 is a quarter turn.
    HFONT f = MakeFont("Arial", -14, FW_NORMAL, false, 900);
    HGDIOBJ old = SelectObject(c.dc(), f);
    SetBkMode(c.dc(), TRANSPARENT);
    TextOut(c.dc(), 20, 90, "Vertical");
    SelectObject(c.dc(), old);
    DeleteObject(f);
    // The same inside-out bounding scan as Ink, done on a plain Canvas.
    RECT ink{100, 100, -1, -1};
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x)
            if (c.Pixel(x, y) != RGB(255, 255, 255)) {
                ink.left = std::min<LONG>(ink.left, x), ink.top = std::min<LONG>(ink.top, y);
                ink.right = std::max<LONG>(ink.right, x + 1), ink.bottom = std::max<LONG>(ink.bottom, y + 1);
            }
    EXPECT_GT(ink.bottom - ink.top, 2 * (ink.right - ink.left)) << "the run goes upwards";
    // The ink ends at most one pixel below the reference y of 90, so the rotated run grows upward
    // from it.
    EXPECT_LE(ink.bottom, 91);
}

TEST(Fonts, OutlineMetricsGiveTheItalicSlope) {
    TextCanvas upright;
    Canvas c(10, 10);
    HFONT f = MakeFont("Arial", -14, FW_NORMAL, true);
    HGDIOBJ old = SelectObject(c.dc(), f);
    OUTLINETEXTMETRIC italic, normal;
    // The call returns the number of bytes it filled, here the whole structure for both fonts.
    ASSERT_EQ(GetOutlineTextMetrics(c.dc(), sizeof italic, &italic), sizeof italic);
    ASSERT_EQ(GetOutlineTextMetrics(upright.dc(), sizeof normal, &normal), sizeof normal);
    EXPECT_GT(italic.otmsCharSlopeRun, 0);
    // Rise greater than run makes the slope steeper than 45 degrees from the horizontal.
    EXPECT_GT(italic.otmsCharSlopeRise, italic.otmsCharSlopeRun);
    EXPECT_EQ(normal.otmsCharSlopeRun, 0);
    // The outline metrics carry the same TEXTMETRIC that GetTextMetrics gives for that font.
    EXPECT_EQ(normal.otmTextMetrics.tmHeight, upright.Metrics().tmHeight);
    SelectObject(c.dc(), old);
    DeleteObject(f);
}

TEST(ExtTextOut, OpaqueFillsTheRectangleAndClippedKeepsTheTextInside) {
    TextCanvas c(120, 40);
    SetBkColor(c.dc(), RGB(0, 0, 255));
    RECT r{10, 5, 40, 30};
    // The text starts at (12, 8) and is far wider than the 30-pixel rectangle; ETO_OPAQUE fills
    // the rectangle with the blue background and ETO_CLIPPED keeps the glyphs inside it.
    ExtTextOut(c.dc(), 12, 8, ETO_OPAQUE | ETO_CLIPPED, &r, "Cantidad total");
    EXPECT_EQ(c.Pixel(10, 5), RGB(0, 0, 255));
    EXPECT_EQ(c.Pixel(39, 29), RGB(0, 0, 255));
    // Column 40 is just past the rectangle's exclusive right edge.
    EXPECT_EQ(c.Pixel(40, 15), RGB(255, 255, 255));
    RECT outside{40, 0, 120, 40};
    // The strip right of the rectangle is 80 by 40, so all of its 3200 pixels must be white.
    EXPECT_EQ(c.Count(RGB(255, 255, 255), outside), 80 * 40);
    EXPECT_GT(c.Count(RGB(0, 0, 0), r), 0);
}

TEST(TextOut, OpaqueModePaintsTheTextCellAndAlignmentMovesTheReference) {
    TextCanvas c(200, 40);
    SetBkMode(c.dc(), OPAQUE);
    SetBkColor(c.dc(), RGB(255, 0, 0));
    int w = c.Width("Saldo");
    int h = c.Metrics().tmHeight;
    // TA_RIGHT makes x 150 the right end of the text and TA_TOP makes y 5 its top.
    SetTextAlign(c.dc(), TA_RIGHT | TA_TOP);
    TextOut(c.dc(), 150, 5, "Saldo");
    EXPECT_EQ(c.Count(RGB(255, 0, 0), RECT{150, 0, 200, 40}), 0);
    // The opaque cell spans columns 150 - w to 149 and rows 5 to 5 + h - 1; row 5 + h is white
    // again.
    EXPECT_EQ(c.Pixel(150 - w, 5), RGB(255, 0, 0));
    EXPECT_EQ(c.Pixel(149, 5 + h - 1), RGB(255, 0, 0));
    EXPECT_EQ(c.Pixel(149, 5 + h), RGB(255, 255, 255));
}

TEST(DrawText, EllipsisOfAVeryLongLineIsQuickAndBrokenUtf8StillDraws) {
    TextCanvas c;
    // Six thousand characters; the check itself only looks at the result, not the time taken.
    std::string longText(6000, 'x');
    RECT r{0, 0, 120, 0};
    DrawText(c.dc(), longText, &r, DT_SINGLELINE | DT_END_ELLIPSIS | DT_CALCRECT);
    EXPECT_LE(r.right, 120);
    // The result lies within one "x..." width of the limit, so nearly as many characters as fit
    // are kept.
    EXPECT_GT(r.right, 120 - c.Width("x...") - 1);

    // A Latin-1 "ñ" on its own is not UTF-8: it is shown as the letter it stands for.
    SIZE broken, good;
    // The literal is split so the hex escape cannot take the following "a" as another hex digit.
    GetTextExtentPoint32(c.dc(),
                         "Espa\xF1"
                         "a",
                         &broken);
    GetTextExtentPoint32(c.dc(), "España", &good);
    EXPECT_EQ(broken.cx, good.cx);
}

TEST(DrawText, RightToLeftReadingMovesTheNeutralCharacters) {
    TextCanvas ltr, rtl, plainL, plainR;
    RECT r{0, 0, 200, 30};
    DrawText(ltr.dc(), "Total:", &r, DT_SINGLELINE);
    DrawText(rtl.dc(), "Total:", &r, DT_SINGLELINE | DT_RTLREADING);
    // Only a neutral character such as the colon moves; the text without one draws the same either
    // way.
    EXPECT_NE(ltr.Pixels(), rtl.Pixels()) << "the colon goes to the left";
    DrawText(plainL.dc(), "Total", &r, DT_SINGLELINE);
    DrawText(plainR.dc(), "Total", &r, DT_SINGLELINE | DT_RTLREADING);
    EXPECT_EQ(plainL.Pixels(), plainR.Pixels());
}

// A text with no prefix, line end or shortening to deal with is drawn as it is
// given; it must come out as the same text that goes through the prefix
// reading ("&&" read as "&"), whatever the alignment, background and direction.
TEST(DrawText, ATextDrawnAsGivenMatchesTheSameTextReadForPrefixes) {
    struct Case {
        UINT format;
        bool opaque;
    };
    const Case cases[] = {
        {DT_LEFT, false},
        {DT_LEFT, true},
        {DT_CENTER | DT_VCENTER | DT_SINGLELINE, true},
        {DT_RIGHT | DT_BOTTOM | DT_SINGLELINE, false},
        {DT_RIGHT | DT_RTLREADING, true},
        {DT_CENTER | DT_RTLREADING | DT_SINGLELINE, false},
        {DT_EXPANDTABS, true},
        {DT_LEFT | DT_NOCLIP, false},
    };
    for (const Case& k : cases) {
        for (const char* text : {"Sal && Cía.\t5", "Precio &&", ""}) {
            SCOPED_TRACE(::testing::Message() << "format 0x" << std::hex << k.format << " text \"" << text << "\"");
            std::string given = text;
            // Searching again from at + 1 skips the single ampersand left behind, so each "&&"
            // pair loses one character: "Precio &&" becomes "Precio &".
            for (std::size_t at = given.find("&&"); at != std::string::npos; at = given.find("&&", at + 1))
                given.erase(at, 1);
            // Narrow enough for the longer texts to run past the rectangle.
            TextCanvas read(160, 60), asGiven(160, 60);
            for (TextCanvas* c : {&read, &asGiven}) {
                SetBkMode(c->dc(), k.opaque ? OPAQUE : TRANSPARENT);
                SetBkColor(c->dc(), RGB(255, 255, 0));
            }
            RECT r1{10, 8, 80, 50}, r2 = r1;
            // The first text goes through prefix reading and the second is drawn with DT_NOPREFIX;
            // heights, pixels and calculated rectangles must all match.
            const int h1 = DrawText(read.dc(), text, &r1, k.format);
            const int h2 = DrawText(asGiven.dc(), given, &r2, k.format | DT_NOPREFIX);
            EXPECT_EQ(h1, h2);
            EXPECT_EQ(read.Pixels(), asGiven.Pixels());
            // Both calculations start from the same 1 by 1 rectangle so their results can be
            // compared directly.
            RECT c1{0, 0, 1, 1}, c2 = c1;
            EXPECT_EQ(DrawText(read.dc(), text, &c1, k.format | DT_CALCRECT),
                      DrawText(asGiven.dc(), given, &c2, k.format | DT_CALCRECT | DT_NOPREFIX));
            EXPECT_EQ(c1.right, c2.right);
            EXPECT_EQ(c1.bottom, c2.bottom);
        }
    }
}
