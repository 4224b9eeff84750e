/*
 * Lays out one cell's text with DrawTextEx, either measuring its wrapped height or drawing it
 * inside the box shrunk by the insets. Alignment, margins and vertical layout are resolved before
 * the draw call. The two helpers give a text's single-line width and a line list joined into one
 * string.
 */
#include "gridservices/print/printcelltext.h"

#include <utility>

#include "platform/gdi/dc.h"
#include "platform/gdi/text.h"

namespace tv::gridprint {

using namespace win;

int DrawCellText(TCanvas* canvas, RECT box, bool fill, bool rtlReading, bool rtlAlignment, bool measureOnly,
                 int rightMargin, int leftMargin, bool endEllipsis, bool wordWrap, TTextLayout layout,
                 TAlignment alignment, const std::string& text, int verticalInset, int horizontalInset) {
    // Right-to-left alignment mirrors left and right justification and swaps the margins; centred
    // text stays centred.
    if (rtlAlignment) {
        if (alignment == taLeftJustify)
            alignment = taRightJustify;
        else if (alignment == taRightJustify)
            alignment = taLeftJustify;
        std::swap(leftMargin, rightMargin);
    }
    HDC dc = canvas->Handle();
    SetBkMode(dc, TRANSPARENT);
    // Example: text 26 pixels high, an external leading of 2 and a vertical inset of 3 return 26 +
    // 2 + 6 = 34.
    if (measureOnly) {
        RECT r{box.left + horizontalInset, box.top + verticalInset, box.right - horizontalInset,
               box.bottom - verticalInset};
        UINT flags = DT_CALCRECT | DT_NOPREFIX | DT_EXPANDTABS;
        if (wordWrap) flags |= DT_WORDBREAK;
        if (rtlReading) flags |= DT_RTLREADING;
        DRAWTEXTPARAMS params;
        params.iLeftMargin = leftMargin;
        params.iRightMargin = rightMargin;
        DrawTextEx(dc, text, &r, flags, &params);
        TEXTMETRIC tm;
        GetTextMetrics(dc, &tm);
        return (r.bottom - r.top) + tm.tmExternalLeading + 2 * verticalInset;
    }
    if (fill) canvas->FillRect(box);
    RECT r{box.left + horizontalInset, box.top + verticalInset, box.right - horizontalInset,
           box.bottom - verticalInset};
    UINT flags = DT_EXPANDTABS | DT_NOPREFIX;
    flags |= alignment == taRightJustify ? DT_RIGHT : alignment == taCenter ? DT_CENTER : DT_LEFT;
    if (wordWrap) flags |= DT_WORDBREAK;
    if (endEllipsis) flags |= DT_END_ELLIPSIS;
    if (rtlReading) flags |= DT_RTLREADING;
    DRAWTEXTPARAMS params;
    params.iLeftMargin = leftMargin;
    params.iRightMargin = rightMargin;
    // A measuring pass on a copy finds the text height, since DT_CALCRECT rewrites the rectangle.
    // Centring with top 10, bottom 60 and height 20 then moves top to 10 + 25 - 10 = 25, and
    // bottom layout moves it to 40.
    if (layout != tlTop) {
        RECT m = r;
        DRAWTEXTPARAMS mp = params;
        DrawTextEx(dc, text, &m, flags | DT_CALCRECT, &mp);
        int height = m.bottom - m.top;
        if (layout == tlCenter)
            r.top = r.top + (r.bottom - r.top) / 2 - height / 2;
        else
            r.top = r.bottom - height;
    }
    if (horizontalInset > 0) r.bottom += 1;
    DrawTextEx(dc, text, &r, flags, &params);
    return 0;
}

int TextPixelWidth(TCanvas* canvas, const std::string& text) {
    // Without DT_WORDBREAK the calculation widens the 1x1 rectangle to the text's full single-line
    // width.
    RECT r{0, 0, 1, 1};
    DrawText(canvas->Handle(), text, &r, DT_CALCRECT | DT_NOPREFIX | DT_EXPANDTABS);
    return r.right - r.left;
}

// ["a", "b"] gives "a\r\nb"; an empty list gives an empty string.
std::string JoinedLines(TStrings* list) {
    std::string s;
    for (int i = 0; i < list->Count(); ++i) {
        if (i) s += "\r\n";
        s += list->Strings(i);
    }
    return s;
}

} // namespace tv::gridprint
