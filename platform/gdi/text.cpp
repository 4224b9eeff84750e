/*
 * Draws and measures text on device contexts. Each drawing call first offers itself to CallScope,
 * and when a recorder captures it nothing is drawn. Otherwise OutputText finds the Pango layout,
 * places it by the text alignment, fills the backgrounds and clips only where the clip would
 * change pixels. ExtTextOutCells fills all cell backgrounds first and draws the texts after them.
 * When scaling, alignment, escapement or a recorder rule out that shared setup, it falls back to
 * one ExtTextOut per cell. The metric calls convert the current DeviceFont's pixel sizes into
 * logical units, rounding up.
 */
#include "platform/gdi/text.h"

#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#include "platform/gdi/dc.h"
#include "platform/gdi/fonts.h"
#include "platform/gdi/objectimpl.h"
#include "platform/gdi/paint.h"
#include "platform/gdi/pixelrows.h"
#include "platform/gdi/recorder.h"
#include "platform/region.h"

namespace tv::win {

UINT SetTextAlign(HDC hdc, UINT align) {
    DeviceContext* dc = Dc(hdc);
    // An unknown handle gives all bits set, the same value GetTextAlign returns for it.
    if (!dc) return 0xFFFFFFFF;
    // No Captured check follows, so the alignment is stored even while a recorder captures the
    // call.
    CallScope scope(dc, "SetTextAlign", [&] {
        return CallRecord{Args(align), [align](HDC t) { SetTextAlign(t, align); }};
    });
    UINT old = dc->st.textAlign;
    dc->st.textAlign = align;
    return old;
}

UINT GetTextAlign(HDC dc) { return Dc(dc) ? Dc(dc)->st.textAlign : 0xFFFFFFFF; }

// Logical units from device pixels along x and y (rounded up, never negative).
static LONG ToLogicalX(DeviceContext* dc, double px) { return LONG(std::ceil(px / std::abs(ScaleX(dc)) - 1e-6)); }
static LONG ToLogicalY(DeviceContext* dc, double px) { return LONG(std::ceil(px / std::abs(ScaleY(dc)) - 1e-6)); }

static void OutputText(DeviceContext* dc, int x, int y, UINT options, const RECT* rect, std::string_view text) {
    const DeviceFont& font = CurrentDeviceFont(dc);
    double px = x, py = y;
    UINT align = dc->st.textAlign;
    // With TA_UPDATECP the x and y arguments are ignored and the text starts at the current
    // position.
    if (align & TA_UPDATECP) {
        px = dc->st.pos.x;
        py = dc->st.pos.y;
    }
    const bool rtl = (options & ETO_RTLREADING) || (align & TA_RTLREADING);
    const bool filled = rect && (options & ETO_OPAQUE), clipped = rect && (options & ETO_CLIPPED);
    // Clipped to a rectangle filled with the background colour, the text's
    // own background changes no pixel.
    const bool background = dc->st.bkMode == OPAQUE && !(filled && clipped);
    // TA_CENTER's bits include TA_RIGHT's, so right alignment also asks for the width.
    const bool measured = (align & (TA_CENTER | TA_UPDATECP)) || background;
    // One layout draws the text and, unless it reads right to left, measures it
    // when its alignment, background or the current position needs the width.
    // A right-to-left text is measured as written, before its layout is taken
    // (a layout is valid until the next one is looked up).
    double width = measured && rtl ? TextWidth(font, text) : 0;
    // Empty text has no layout and a width of 0, but it can still fill its rectangle.
    const TextLayout* layout = text.empty() ? nullptr : &LayoutOf(font, text, rtl);
    if (measured && !rtl && layout) width = LayoutWidth(*layout);
    LogicalToDevice(dc, px, py);
    // The text is placed on whole device pixels.
    px = std::round(px);
    py = std::round(py);
    double origin = px;
    // Equality is needed because TA_RIGHT shares a bit with TA_CENTER. For example, a width of 13
    // moves centred text left by round(6.5) = 7 pixels, and a width of 12.3 moves right-aligned
    // text left by 13.
    if ((align & TA_CENTER) == TA_CENTER)
        px -= std::round(width / 2);
    else if (align & TA_RIGHT)
        px -= std::ceil(width);
    // TA_BASELINE contains TA_BOTTOM's bit, so it is also tested by equality.
    if ((align & TA_BASELINE) == TA_BASELINE)
        py -= font.ascent;
    else if (align & TA_BOTTOM)
        py -= font.height;

    // With no Cairo context nothing is drawn and the current position stays where it was.
    cairo_t* cr = BeginDraw(dc, false);
    if (!cr) return;
    RECT dr{};
    if (rect) dr = RectToDevice(dc, *rect);
    if (filled) FillDeviceRect(dc, dr, dc->st.bkColor);
    const RECT box{LONG(px), LONG(py), LONG(px + std::ceil(width)), LONG(py + font.height)};
    // Text with an escapement gets no background box.
    const bool paintsBox = background && font.escapement == 0;
    // Most texts of a grid's cells lie well inside them: the clip is left out
    // where it would change no pixel.
    std::optional<CallClip> clip;
    // A clip is pushed only when ETO_CLIPPED asks for one, ClipWithin gives no answer for dr, and
    // either the painted box or the layout's ink reaches outside dr.
    if (clipped && !ClipWithin(dc, dr) &&
        !((!paintsBox || RectInside(box, dr)) && (!layout || LayoutInkWithin(*layout, font, px, py, dr))))
        clip.emplace(dc, cr, dr);
    if (paintsBox) FillDeviceRect(dc, box, dc->st.bkColor);
    if (layout) {
        ClipCairoForLayout(dc, cr, *layout, font, px, py);
        DrawLayoutAt(dc, font, px, py, *layout, cr);
    }
    // The clip is dropped before the current position is worked out.
    clip.reset();
    // The new position is measured from the unaligned device x. Left alignment moves it right by
    // the width, right alignment moves it left, and centre alignment keeps it. For example, an
    // origin of 100 with a width of 40 and left alignment gives 140. Only x is stored.
    if (align & TA_UPDATECP) {
        double nx = origin + ((align & TA_CENTER) == TA_CENTER ? 0 : (align & TA_RIGHT) ? -width : width), ny = py;
        DeviceToLogical(dc, nx, ny);
        dc->st.pos.x = LONG(std::lround(nx));
    }
}

BOOL TextOut(HDC hdc, int x, int y, const std::string& text) {
    DeviceContext* dc = Dc(hdc);
    if (!dc) return FALSE;
    CallScope scope(dc, "TextOut", [&] {
        return CallRecord{Args(x, y, text), [=](HDC t) { TextOut(t, x, y, text); }};
    });
    if (scope.Captured()) return TRUE;
    OutputText(dc, x, y, 0, nullptr, text);
    return TRUE;
}

bool TextInkWithin(HDC hdc, int x, int y, std::string_view text, const RECT& r) {
    DeviceContext* dc = Dc(hdc);
    // A recorder keeps every call it was given.
    if (!dc || dc->recorder || dc->st.textAlign != 0 || dc->st.bkMode == OPAQUE) return false;
    // Empty text draws no pixel, so it lies inside any rectangle.
    if (text.empty()) return true;
    const DeviceFont& font = CurrentDeviceFont(dc);
    double px = x, py = y;
    LogicalToDevice(dc, px, py);
    return LayoutInkWithin(LayoutOf(font, text, false), font, std::round(px), std::round(py), RectToDevice(dc, r));
}

BOOL ExtTextOut(HDC hdc, int x, int y, UINT options, const RECT* rect, const std::string& text, const int* dx) {
    DeviceContext* dc = Dc(hdc);
    // Character advances are refused before anything is recorded.
    if (!dc || dx) return FALSE;
    bool hasRect = rect != nullptr;
    // The replay closure keeps its own copy of the rectangle, and hasRect tells null from an empty
    // rectangle.
    RECT rc = rect ? *rect : RECT{};
    CallScope scope(dc, "ExtTextOut", [&] {
        return CallRecord{Args(x, y, options) + ", " + FormatArg(rect) + ", " + FormatArg(text),
                          [=](HDC t) { ExtTextOut(t, x, y, options, hasRect ? &rc : nullptr, text); }};
    });
    if (scope.Captured()) return TRUE;
    OutputText(dc, x, y, options, rect, text);
    return TRUE;
}

// Centring uses integer division, so a width of 7 puts the text 3 units left of x.
static int AnchoredX(const TextCell& c, LONG width) {
    switch (c.anchor) {
    case CellAnchor::Right: return c.x - width;
    case CellAnchor::Centre: return c.x - width / 2;
    default: return c.x;
    }
}

BOOL ExtTextOutCells(HDC hdc, const TextCell* cells, std::size_t count) {
    DeviceContext* dc = Dc(hdc);
    if (!dc) return FALSE;
    if (count == 0) return TRUE;
    const DeviceFont& font = CurrentDeviceFont(dc);
    // What the cells share is done once where OutputText would do it for each:
    // on a plain screen or memory context, with the text placed by its top
    // left corner.
    if (dc->recorder || dc->deviceScale != 1 || ScaleX(dc) != 1 || ScaleY(dc) != 1 || dc->st.textAlign != 0 ||
        font.escapement != 0) {
        const COLORREF text = dc->st.textColor, back = dc->st.bkColor;
        for (const TextCell* c = cells; c != cells + count; ++c) {
            const std::string s(c->text);
            SetBkColor(hdc, c->background);
            SetTextColor(hdc, c->color);
            SIZE size{};
            // Only right- and centre-anchored cells need the measured width.
            if (c->anchor != CellAnchor::Left) GetTextExtentPoint32(hdc, s, &size);
            ExtTextOut(hdc, AnchoredX(*c, size.cx), c->y, ETO_OPAQUE | ETO_CLIPPED, &c->rect, s);
        }
        SetBkColor(hdc, back);
        SetTextColor(hdc, text);
        return TRUE;
    }
    cairo_t* cr = PrepareTarget(dc);
    if (!cr) return TRUE;
    struct Placed {
        RECT dr;
        std::shared_ptr<const TextLayout> layout;
        double x, y;
        bool clip;
    };
    // These vectors are reused between calls on a thread. The layouts they hold are released at
    // the end, while the vectors keep their capacity.
    thread_local std::vector<Placed> placed;
    placed.resize(count);
    thread_local std::vector<ColouredRect> fills;
    fills.clear();
    for (std::size_t i = 0; i < count; ++i) {
        const RECT dr = RectToDevice(dc, cells[i].rect);
        placed[i].dr = dr;
        // Empty rectangles are not filled, and only the colour's low 24 bits are used.
        if (dr.right > dr.left && dr.bottom > dr.top) fills.push_back(ColouredRect{dr, cells[i].background & 0xFFFFFF});
    }
    // When DirectRows gives the pixel rows, every fill is written row by row in one pass;
    // otherwise each rectangle is filled on its own.
    if (const std::optional<PixelRows> rows = DirectRows(dc, cr))
        FillRowsAcross(dc, *rows, fills.data(), fills.size());
    else
        for (const ColouredRect& f : fills) FillDeviceRect(dc, f.r, f.color);
    // This stays true only while every text's ink lies inside the context's clip, and then the
    // Cairo clip is dropped for all of them.
    bool inside = true;
    for (std::size_t i = 0; i < count; ++i) {
        const TextCell& c = cells[i];
        Placed& p = placed[i];
        // Shared layouts stay valid through the second loop. A layout looked up with LayoutOf
        // would not, because it lasts only until the next lookup.
        p.layout = c.text.empty() ? nullptr : MakeLayout(font, c.text);
        LONG width = 0;
        // This matches GetTextExtentPoint32. For example, a device width of 40.3 rounds up to 41
        // pixels, which at scale 1 is 41 units.
        if (c.anchor != CellAnchor::Left && p.layout) width = ToLogicalX(dc, std::ceil(LayoutWidth(*p.layout) - 1e-6));
        p.x = AnchoredX(c, width);
        p.y = c.y;
        LogicalToDevice(dc, p.x, p.y);
        p.x = std::round(p.x);
        p.y = std::round(p.y);
        // A cell gets its own clip only where its ink would leave its rectangle.
        p.clip = p.layout && !ClipWithin(dc, p.dr) && !LayoutInkWithin(*p.layout, font, p.x, p.y, p.dr);
        inside = inside && (!p.layout || (!p.clip && LayoutInkInsideClip(dc, *p.layout, font, p.x, p.y)));
    }
    // The texts as DrawLayoutAt draws them, Cairo set up once for all, and
    // unclipped when the clip would change none of their pixels.
    cr = BeginDraw(dc, false);
    if (inside)
        UnclipCairo(dc, cr);
    else
        ClipCairo(dc, cr);
    {
        // The text setup is done once, and each clipped cell saves and restores Cairo around its
        // own clip.
        const DeviceTextScope texts(dc, cr);
        for (std::size_t i = 0; i < count; ++i) {
            const Placed& p = placed[i];
            if (!p.layout) continue;
            SetSourceColor(dc, cr, cells[i].color & 0xFFFFFF);
            if (p.clip) {
                cairo_save(cr);
                texts.Clip(p.dr);
            }
            texts.Show(font, *p.layout, p.x, p.y);
            if (p.clip) cairo_restore(cr);
        }
    }
    for (Placed& p : placed) p.layout.reset();
    return TRUE;
}

BOOL GetTextExtentPoint32(HDC hdc, const std::string& text, SIZE* size) {
    DeviceContext* dc = Dc(hdc);
    if (!dc || !size) return FALSE;
    const DeviceFont& font = CurrentDeviceFont(dc);
    // Width and height are rounded up separately, each through ToLogicalX or ToLogicalY.
    size->cx = ToLogicalX(dc, std::ceil(TextWidth(font, text) - 1e-6));
    size->cy = ToLogicalY(dc, font.height);
    return TRUE;
}

BOOL GetTextMetrics(HDC hdc, TEXTMETRIC* tm) {
    DeviceContext* dc = Dc(hdc);
    if (!dc || !tm) return FALSE;
    const DeviceFont& f = CurrentDeviceFont(dc);
    *tm = TEXTMETRIC{};
    tm->tmAscent = ToLogicalY(dc, f.ascent);
    tm->tmDescent = ToLogicalY(dc, f.descent);
    // Ascent and descent are each rounded up before they are added, so 11.2 and 3.1 give 12 + 4 =
    // 16.
    tm->tmHeight = tm->tmAscent + tm->tmDescent;
    tm->tmInternalLeading = ToLogicalY(dc, f.internalLeading);
    tm->tmExternalLeading = ToLogicalY(dc, f.externalLeading);
    tm->tmAveCharWidth = ToLogicalX(dc, f.aveCharWidth);
    tm->tmMaxCharWidth = ToLogicalX(dc, f.maxCharWidth);
    // A weight of zero or less is reported as normal.
    tm->tmWeight = f.lf.lfWeight <= 0 ? FW_NORMAL : f.lf.lfWeight;
    tm->tmOverhang = 0;
    tm->tmDigitizedAspectX = dc->dpiX;
    tm->tmDigitizedAspectY = dc->dpiY;
    tm->tmItalic = f.lf.lfItalic ? 1 : 0;
    tm->tmUnderlined = f.lf.lfUnderline ? 1 : 0;
    tm->tmStruckOut = f.lf.lfStrikeOut ? 1 : 0;
    // Fixed pitch is judged only by the family name containing "Mono", and only when the
    // description has a family.
    bool fixed = pango_font_description_get_family(f.desc.get()) && f.family.find("Mono") != std::string::npos;
    // As in Windows, the low bit set means a variable pitch.
    tm->tmPitchAndFamily =
        BYTE((fixed ? 0 : TMPF_FIXED_PITCH) | TMPF_VECTOR | TMPF_TRUETYPE | (fixed ? FF_MODERN : FF_SWISS));
    // DEFAULT_CHARSET is reported as ANSI_CHARSET.
    tm->tmCharSet = f.lf.lfCharSet == DEFAULT_CHARSET ? ANSI_CHARSET : f.lf.lfCharSet;
    return TRUE;
}

UINT GetOutlineTextMetrics(HDC hdc, UINT size, OUTLINETEXTMETRIC* otm) {
    DeviceContext* dc = Dc(hdc);
    if (!dc) return 0;
    // A null buffer asks for the size needed, and a buffer that is too small gets 0.
    if (!otm) return sizeof(OUTLINETEXTMETRIC);
    if (size < sizeof(OUTLINETEXTMETRIC)) return 0;
    *otm = OUTLINETEXTMETRIC{};
    // The outline fields below are derived from these text metrics.
    GetTextMetrics(hdc, &otm->otmTextMetrics);
    const DeviceFont& f = CurrentDeviceFont(dc);
    const TEXTMETRIC& tm = otm->otmTextMetrics;
    otm->otmEMSquare = 2048;
    otm->otmAscent = tm.tmAscent;
    // The descent is negative here, below the baseline, and so is the bottom of the font box.
    otm->otmDescent = -tm.tmDescent;
    otm->otmLineGap = UINT(tm.tmExternalLeading);
    otm->otmrcFontBox = RECT{0, tm.tmAscent, tm.tmMaxCharWidth, -tm.tmDescent};
    if (f.lf.lfItalic) {
        // The usual oblique of a sans-serif italic: about 12 degrees.
        otm->otmsCharSlopeRise = 100;
        otm->otmsCharSlopeRun = 21;
        otm->otmItalicAngle = -120;
    }
    // The underscore is the height divided by 16, at least 1, so a height of 40 gives round(2.5) =
    // 3. It sits half the descent below the baseline, so a descent of 4 gives -2.
    otm->otmsUnderscoreSize = std::max(1, int(std::lround(tm.tmHeight / 16.0)));
    otm->otmsUnderscorePosition = -std::max(1, int(std::lround(tm.tmDescent / 2.0)));
    otm->otmsStrikeoutSize = UINT(otm->otmsUnderscoreSize);
    // The strikeout sits a third of the ascent above the baseline, so an ascent of 12 gives 4.
    otm->otmsStrikeoutPosition = int(std::lround(tm.tmAscent / 3.0));
    return sizeof(OUTLINETEXTMETRIC);
}

std::string GetTextFace(HDC hdc) {
    DeviceContext* dc = Dc(hdc);
    if (!dc) return {};
    // With no font selected, an empty face name is resolved, and ResolveFontFamily decides the
    // family.
    return ResolveFontFamily(dc->st.font ? dc->st.font->lf.lfFaceName : std::string());
}

} // namespace tv::win
