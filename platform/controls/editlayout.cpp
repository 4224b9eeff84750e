/*
 * Breaks an edit window's text into shown lines and maps between x coordinates and characters,
 * measuring text through a FontMeasure on the window's font. LayoutEditLines splits at line breaks
 * and, given a positive wrap width, wraps each hard line; EditLineOf and EditCharAtX then work on
 * those lines.
 */
#include "platform/controls/editlayout.h"

#include "core/strutils.h"
#include "platform/controls/editbuffer.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/objects.h"
#include "platform/gdi/text.h"

namespace tv::win {

EditMeasure::EditMeasure(HFONT font) : font_(font) {
    const TEXTMETRIC& tm = font_.Metrics();
    lineHeight_ = tm.tmHeight + tm.tmExternalLeading;
    // A font reporting no height still yields a positive line height, since callers divide by it
    // and step by it.
    if (lineHeight_ <= 0) lineHeight_ = 13;
    aveChar_ = tm.tmAveCharWidth > 0 ? tm.tmAveCharWidth : 6;
}

int EditMeasure::Width(std::u32string_view text) const { return text.empty() ? 0 : font_.Width(Utf32ToUtf8(text)); }

std::vector<EditLine> LayoutEditLines(const std::u32string& text, const EditMeasure& m, int wrapWidth) {
    std::vector<EditLine> lines;
    const int n = int(text.size());
    int pos = 0;
    while (true) {
        int hardEnd = pos;
        while (hardEnd < n && !IsLineBreakChar(text[size_t(hardEnd)])) ++hardEnd;
        int s = pos;
        if (wrapWidth > 0) {
            // Each wrapped piece holds at least one character (fit starts at s + 1), so a
            // character wider than the width still moves the loop on.
            while (s < hardEnd &&
                   m.Width(std::u32string_view(text).substr(size_t(s), size_t(hardEnd - s))) > wrapWidth) {
                // The longest piece that fits, ended after a blank when there is one.
                int fit = s + 1, lastBlank = -1;
                for (int i = s + 1; i <= hardEnd; ++i) {
                    if (m.Width(std::u32string_view(text).substr(size_t(s), size_t(i - s))) > wrapWidth) break;
                    fit = i;
                    if (text[size_t(i - 1)] == U' ') lastBlank = i;
                }
                int e = (lastBlank > s && fit < hardEnd) ? lastBlank : fit;
                lines.push_back({s, e});
                s = e;
            }
        }
        // The rest of the hard line, possibly empty: an empty text gives the single line {0, 0}.
        lines.push_back({s, hardEnd});
        if (hardEnd >= n) break;
        pos = hardEnd;
        // CR LF counts as one break: in "a\r\nb" the next line starts at 3.
        if (text[size_t(pos)] == U'\r' && pos + 1 < n && text[size_t(pos + 1)] == U'\n')
            pos += 2;
        else
            ++pos;
    }
    return lines;
}

int EditLineOf(const std::vector<EditLine>& lines, int pos) {
    for (int i = int(lines.size()) - 1; i >= 0; --i)
        if (pos >= lines[size_t(i)].start) return i;
    return 0;
}

int EditCharAtX(std::u32string_view line, const EditMeasure& m, int x) {
    if (x <= 0) return 0;
    // The line's beginnings grow wider with their length: the first one wider
    // than x is found by halving, a few layouts where one a character cost the
    // square of the line's length.
    int lo = 1, hi = int(line.size()) + 1;
    while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        if (m.Width(line.substr(0, size_t(mid))) > x)
            hi = mid;
        else
            lo = mid + 1;
    }
    if (lo > int(line.size())) return int(line.size());
    const int w = m.Width(line.substr(0, size_t(lo))), prev = m.Width(line.substr(0, size_t(lo - 1)));
    // Picks the nearer edge of character lo - 1: with prev 10, w 18 and x 13, 3 < 5 gives lo - 1.
    return (x - prev < w - x) ? lo - 1 : lo;
}

} // namespace tv::win
