/*
 * Draws grid cell content on a canvas: horizontal text, vertical text in a rotated font, images
 * clipped to the cell, and a brightened colour. Horizontal text goes through the platform's
 * DrawTextEx path when it wraps, and through TextRect at a computed x and y otherwise. When the
 * device would show the brush colour as another colour, the text functions draw onto the grids'
 * shared bitmap, filled solid, and copy the result across. They fall back to drawing directly when
 * no grid holds that bitmap or the rectangle is empty. Each function that changes brush style,
 * font selection or clipping puts it back before returning.
 */
#include "grid/celltext.h"

#include <algorithm>

#include "core/strutils.h"
#include "framework/ui/picture.h"
#include "grid/gridroutines.h"
#include "grid/platformwrappers.h"
#include "grid/shareddrawbitmap.h"
#include "platform/gdi/clipping.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/objects.h"
#include "platform/gdi/text.h"
#include "platform/window/sysmetrics.h"

namespace tv {

// Every alignment expands tabs and draws ampersands as themselves; anything other than right or
// centre is drawn left.
win::UINT AlignmentDrawFlags(TAlignment a) {
    switch (a) {
    case taRightJustify: return win::DT_RIGHT | win::DT_EXPANDTABS | win::DT_NOPREFIX;
    case taCenter: return win::DT_CENTER | win::DT_EXPANDTABS | win::DT_NOPREFIX;
    default: return win::DT_LEFT | win::DT_EXPANDTABS | win::DT_NOPREFIX;
    }
}

// Drops one more character per step and appends "..." until the result fits or every length has
// been tried. For example, "abcdef" (len 6): i=1 keeps 4 ("abcd..."), i=2 keeps 3 ("abc...").
// Lengths count UTF-8 characters, so a cut never splits one. Once keep reaches 0 the result is
// just "...", which may still be too wide.
std::string EllipsizeText(const std::string& text, TCanvas* canvas, int maxWidth) {
    std::string result = text;
    int len = static_cast<int>(Utf8Length(text));
    for (int i = 1; i <= len && canvas->TextWidth(result) > maxWidth; ++i) {
        int keep = std::max(0, len - i - 1);
        result = text.substr(0, Utf8Offset(text, static_cast<std::size_t>(keep))) + "...";
    }
    return result;
}

void DrawCellTextEx(TCanvas* canvas, win::RECT rect, bool fillRect, int dx, int dy, const std::string& text,
                    TAlignment alignment, TTextLayout layout, bool wordWrap, bool endEllipsis, int leftMargin,
                    int rightMargin, bool rightToLeftReading) {
    win::UINT flags = AlignmentDrawFlags(alignment);
    if (wordWrap) flags |= win::DT_WORDBREAK;
    if (endEllipsis) flags |= win::DT_END_ELLIPSIS;
    if (rightToLeftReading) flags |= win::DT_RTLREADING;
    if (fillRect) canvas->FillRect(rect);
    win::DRAWTEXTPARAMS params;
    params.iLeftMargin = leftMargin;
    params.iRightMargin = rightMargin;
    // The text area is inset by dx on both sides and by dy at the top and bottom.
    win::RECT r{rect.left + dx, rect.top + dy, rect.right - dx, rect.bottom - dy};
    win::HDC dc = canvas->Handle();
    // For centre or bottom layout the text height is measured first with DT_CALCRECT, on copies of
    // the rectangle and params so the drawing ones stay untouched. For example, a 40-high area
    // with 14-high text centred gets top + 20 - 7.
    if (layout != tlTop) {
        win::RECT calc = r;
        win::DRAWTEXTPARAMS copy = params;
        win::DrawTextEx(dc, text, &calc, flags | win::DT_CALCRECT, &copy);
        int h = calc.bottom - calc.top;
        if (layout == tlCenter)
            r.top = r.top + (r.bottom - r.top) / 2 - h / 2;
        else
            r.top = r.bottom - h;
    }
    if (dx > 0) r.bottom += 1;
    // The brush is cleared and the background mode made transparent so drawing the text paints no
    // background; the saved brush style is put back afterwards.
    TBrushStyle saved = canvas->Brush()->Style();
    canvas->Brush()->SetStyle(bsClear);
    win::SetBkMode(dc, win::TRANSPARENT);
    PlatformDrawTextInRect(dc, text, -1, &r, flags, params);
    canvas->Brush()->SetStyle(saved);
}

namespace {

// Whether the device shows the brush's colour as it is. Every surface of the
// desktop, the printers and the bitmaps is true-colour: only a palette device
// would show another, the nearest it has.
bool BrushShownPure(TCanvas* canvas) {
    win::COLORREF rgb = ColorToRGB(canvas->Brush()->Color());
    return win::GetNearestColor(canvas->Handle(), rgb) == rgb;
}

// Draws a cell's content on the grids' shared bitmap, filled with the
// canvas's brush, and copies it onto the canvas. False when no grid holds the
// bitmap: the caller draws directly.
template <class Draw>
bool DrawOffScreen(TCanvas* canvas, const win::RECT& rect, Draw draw) {
    // A rectangle with no width or height gets no off-screen drawing; false sends the caller to
    // draw directly.
    int w = rect.right - rect.left, h = rect.bottom - rect.top;
    if (w <= 0 || h <= 0) return false;
    TBitmap* bitmap = SharedDrawBitmap(w, h);
    if (!bitmap) return false;
    TCanvas* off = bitmap->Canvas();
    off->Font()->Assign(canvas->Font());
    // The style is forced to solid so FillRect paints the background even when the canvas brush is
    // clear.
    off->Brush()->Assign(canvas->Brush());
    off->Brush()->SetStyle(bsSolid);
    // The drawing works in bitmap coordinates starting at (0, 0), and CopyRect maps them back onto
    // rect.
    const win::RECT local{0, 0, w, h};
    off->FillRect(local);
    win::SetBkMode(off->Handle(), win::TRANSPARENT);
    draw(off, local);
    canvas->CopyRect(rect, off, local);
    return true;
}

} // namespace

void DrawCellText(TCanvas* canvas, win::RECT rect, bool fillRect, int dx, int dy, const std::string& text,
                  TAlignment alignment, TTextLayout layout, bool wordWrap, bool endEllipsis, int leftMargin,
                  int rightMargin, bool rightToLeftReading) {
    // Off-screen only when the brush colour would be shown otherwise; the inner call passes
    // fillRect false because DrawOffScreen has already filled the bitmap.
    if (!BrushShownPure(canvas) && DrawOffScreen(canvas, rect, [&](TCanvas* off, const win::RECT& r) {
            DrawCellTextEx(off, r, false, dx, dy, text, alignment, layout, wordWrap, endEllipsis, leftMargin,
                           rightMargin, rightToLeftReading);
        }))
        return;
    // Wrapped text needs the line breaking of the DrawTextEx path.
    if (wordWrap) {
        DrawCellTextEx(canvas, rect, fillRect, dx, dy, text, alignment, layout, wordWrap, endEllipsis, leftMargin,
                       rightMargin, rightToLeftReading);
        return;
    }
    // The width allowed for the ellipsis leaves out only the left inset dx.
    std::string t = endEllipsis ? EllipsizeText(text, canvas, rect.right - rect.left - dx) : text;
    int x = rect.left + dx;
    // Right alignment keeps 3 pixels from the right edge. Centre with left 10, right 110 and w 40
    // gives x = 10 + 50 - 20 = 40; a rectangle with no width puts x at its left.
    if (alignment != taLeftJustify) {
        bool boldOrItalic = canvas->Font()->Style().Contains(fsBold) || canvas->Font()->Style().Contains(fsItalic);
        int w = boldOrItalic ? GetTextWidth(canvas, t) : canvas->TextWidth(t);
        if (alignment == taRightJustify)
            x = rect.right - w - 3;
        else
            x = rect.right > rect.left ? rect.left + (rect.right - rect.left) / 2 - w / 2 : rect.left;
    }
    const int y =
        CellTextTop(rect, dy, layout, layout == tlTop ? 0 : canvas->TextHeight(t.empty() ? std::string("W") : t));
    TBrushStyle saved = canvas->Brush()->Style();
    // Without fill, the brush is cleared so TextRect leaves the background as it is; the saved
    // style is put back afterwards.
    if (!fillRect) canvas->Brush()->SetStyle(bsClear);
    canvas->TextRect(rect, x, y, t);
    canvas->Brush()->SetStyle(saved);
}

// Escapement and orientation are in tenths of a degree, so 900 turns the text 90 degrees; the
// weights 700 and 400 are bold and normal, and a font named "Default" gets a concrete face name.
win::HFONT CreateRotatedFont(TFont* font) {
    win::LOGFONT lf;
    lf.lfHeight = font->Height();
    lf.lfWidth = 0;
    lf.lfEscapement = 900;
    lf.lfOrientation = 900;
    lf.lfWeight = font->Style().Contains(fsBold) ? 700 : 400;
    lf.lfItalic = font->Style().Contains(fsItalic);
    lf.lfUnderline = font->Style().Contains(fsUnderline);
    lf.lfStrikeOut = font->Style().Contains(fsStrikeOut);
    lf.lfCharSet = static_cast<win::BYTE>(font->Charset());
    lf.lfFaceName = AnsiCompareText(font->Name(), "Default") == 0 ? std::string("MS Sans Serif") : font->Name();
    lf.lfOutPrecision = 7;
    lf.lfPitchAndFamily = font->Pitch() == fpVariable ? 2 : font->Pitch() == fpFixed ? 1 : 0;
    return win::CreateFontIndirect(lf);
}

// Returns the text's length along its baseline plus the overhang; with calcOnly set the text is
// only measured, not drawn. The rotated font is deselected and deleted both on a normal return and
// when an exception passes through.
int DrawVerticalCellText(TCanvas* canvas, win::RECT rect, bool fillRect, bool calcOnly, bool endEllipsis,
                         TTextLayout layout, TAlignment alignment, const std::string& text, int dy, int dx) {
    // Off-screen only for a filled cell whose brush colour would be shown otherwise; the recursive
    // call gets fillRect false, since the bitmap is already filled, and its width is returned.
    if (!calcOnly && fillRect && !BrushShownPure(canvas)) {
        int width = 0;
        if (DrawOffScreen(canvas, rect, [&](TCanvas* off, const win::RECT& r) {
                width = DrawVerticalCellText(off, r, false, false, endEllipsis, layout, alignment, text, dy, dx);
            }))
            return width;
    }
    win::HDC dc = canvas->Handle();
    win::HFONT rotated = CreateRotatedFont(canvas->Font());
    win::HGDIOBJ old = win::SelectObject(dc, rotated);
    int width = 0, height = 0, overhang = 0;
    try {
        win::SIZE s{};
        win::GetTextExtentPoint32(dc, text, &s);
        win::TEXTMETRIC tm{};
        win::GetTextMetrics(dc, &tm);
        overhang = tm.tmOverhang;
        // The extent of rotated text is measured along its baseline.
        width = std::max(s.cx, s.cy) + overhang;
        height = tm.tmHeight;
        if (!calcOnly) {
            int x;
            switch (alignment) {
            // Horizontally the rotated text takes up its font height, so right alignment puts that
            // height against the right edge.
            case taRightJustify: x = rect.right - height; break;
            case taCenter: x = (rect.left + rect.right) / 2 - (height + overhang) / 2; break;
            default: x = rect.left + dx;
            }
            int y;
            switch (layout) {
            // Rotated text runs upward from y, so y is its lower end. Top layout starts it width
            // below the top, bottom layout dy above the bottom, and centre half the width below
            // the middle; for example, top 0, bottom 100 and width 40 give y = 70.
            case tlTop: y = rect.top + width; break;
            case tlBottom: y = rect.bottom - dy; break;
            default: y = (rect.top + rect.bottom) / 2 + width / 2;
            }
            if (fillRect) canvas->FillRect(rect);
            win::SetBkMode(dc, win::TRANSPARENT);
            // The clip is set between SaveDC and RestoreDC so the canvas's own clipping comes back
            // afterwards.
            win::SaveDC(dc);
            win::IntersectClipRect(dc, rect.left, rect.top, rect.right, rect.bottom);
            win::ExtTextOut(dc, x, y, 0, nullptr, text);
            win::RestoreDC(dc, -1);
        }
    } catch (...) {
        win::SelectObject(dc, old);
        win::DeleteObject(rotated);
        throw;
    }
    win::SelectObject(dc, old);
    win::DeleteObject(rotated);
    return width;
}

namespace {
// Draws at (x, y), clipped to the rectangle when the picture reaches out of it.
template <class DrawAt>
void DrawClippedAt(TCanvas* canvas, const win::RECT& rect, int w, int h, TAlignment alignment, int offset,
                   DrawAt draw) {
    // For a rectangle from 0 to 100, w 30 and offset 2: right alignment gives x = 72, centre 37,
    // left 2.
    int x;
    switch (alignment) {
    case taRightJustify: x = rect.right - w + offset; break;
    case taCenter: x = (rect.left + rect.right - w) / 2 + offset; break;
    default: x = rect.left + offset;
    }
    // Pictures are always centred vertically, whatever the alignment.
    int y = (rect.top + rect.bottom - h) / 2;
    // A picture that lies fully inside needs no clip, so the device context is neither saved nor
    // restored.
    bool inside = x >= rect.left && y >= rect.top && x + w <= rect.right && y + h <= rect.bottom;
    if (inside) {
        draw(x, y);
        return;
    }
    win::HDC dc = canvas->Handle();
    win::SaveDC(dc);
    win::IntersectClipRect(dc, rect.left, rect.top, rect.right, rect.bottom);
    // The device context is restored when an exception passes through too, and the exception is
    // then rethrown.
    try {
        draw(x, y);
    } catch (...) {
        win::RestoreDC(dc, -1);
        throw;
    }
    win::RestoreDC(dc, -1);
}
} // namespace

void DrawGraphicClipped(TCustomImageList* images, TCanvas* canvas, const win::RECT& rect, TAlignment alignment,
                        int offset, int imageIndex) {
    // With no list, a negative index or an index past the last image, nothing is drawn.
    if (!images || imageIndex < 0 || imageIndex >= images->Count()) return;
    DrawClippedAt(canvas, rect, images->Width(), images->Height(), alignment, offset,
                  [&](int x, int y) { images->Draw(canvas, x, y, imageIndex, true); });
}

void DrawGraphicClipped(TGraphic* graphic, TCanvas* canvas, const win::RECT& rect, TAlignment alignment, int offset) {
    // A null or empty graphic draws nothing.
    if (!graphic || graphic->Empty()) return;
    DrawClippedAt(canvas, rect, graphic->Width(), graphic->Height(), alignment, offset,
                  [&](int x, int y) { canvas->Draw(x, y, graphic); });
}

// Raises each channel by its own value divided by factor, capped at 255; factor 0 leaves the
// channels unchanged. For example, with factor 4, 200 becomes 250 and 240 becomes 255.
TColor BrightenColor(TColor color, int factor) {
    win::COLORREF c = ColorToRGB(color);
    auto ch = [&](int shift) {
        int v = (c >> shift) & 0xFF;
        return std::min(255, v + (factor ? v / factor : 0));
    };
    // The channels are rebuilt into a plain RGB value with red in the low byte.
    return ch(0) | (ch(8) << 8) | (ch(16) << 16);
}

} // namespace tv
