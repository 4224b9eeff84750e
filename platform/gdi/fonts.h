#pragma once
// Fonts in device pixels: a LOGFONT resolved through fontconfig and measured
// with Pango. Metrics are unhinted, so what is measured at one resolution
// scales to any other.
// The platform types first: glib defines TRUE and FALSE as macros.
#include <memory>
#include <pango/pangocairo.h>
#include <string>
#include <string_view>

#include "platform/gdi/devicecontext.h"
#include "platform/gdi/objects.h"

namespace tv::win {

struct DeviceFont {
    std::shared_ptr<PangoFontDescription> desc;
    std::string family;
    LOGFONT lf;
    double em = 0; // pixels
    int ascent = 0, descent = 0, height = 0, internalLeading = 0, externalLeading = 0;
    int aveCharWidth = 0, maxCharWidth = 0;
    double escapement = 0; // degrees, counter-clockwise
};

// The font selected in the device context, sized in device pixels; valid
// until the next call on the same thread (copy it to keep it longer).
const DeviceFont& CurrentDeviceFont(DeviceContext* dc);

// The shared Pango context used for measuring and drawing.
PangoContext* TextContext();

// A text laid out in a font, with the measures taken when it was made.
struct TextLayout {
    explicit TextLayout(PangoLayout* l);
    ~TextLayout();
    TextLayout(const TextLayout&) = delete;
    TextLayout& operator=(const TextLayout&) = delete;

    PangoLayout* layout; // owned
    double baseline;     // device pixels below the layout's top
    PangoRectangle ink, logical;
};

// A layout of `text` in the font; `underlineFrom`/`underlineTo` are byte
// offsets of an extra underlined range (the prefix character), -1 for none.
// Layouts are kept and shared by every caller asking for the same: never change one.
std::shared_ptr<const TextLayout> MakeLayout(const DeviceFont& font, std::string_view text, bool rtl = false,
                                             int underlineFrom = -1, int underlineTo = -1);
// The same layout without a share of it: valid until the next layout is made
// or looked up (the caller draws or measures it at once).
const TextLayout& LayoutOf(const DeviceFont& font, std::string_view text, bool rtl = false, int underlineFrom = -1,
                           int underlineTo = -1);
// Width of the text in device pixels.
double TextWidth(const DeviceFont& font, std::string_view text);
// Width of a layout made by MakeLayout, in device pixels.
inline double LayoutWidth(const TextLayout& t) { return t.logical.width / double(PANGO_SCALE); }

// Whether all the pixels a layout drawn by DrawLayoutAt at (x, y) inks lie
// within the rectangle (device pixels): a clip to it would change nothing.
bool LayoutInkWithin(const TextLayout& t, const DeviceFont& font, double x, double y, const RECT& r);
// Whether it lies so within one rectangle of the device context's clip and
// within the CallClip in force, once BeginDraw has run: Cairo may draw it
// unclipped.
bool LayoutInkInsideClip(const DeviceContext* dc, const TextLayout& t, const DeviceFont& font, double x, double y);
// Clips Cairo for drawing the layout at (x, y), or takes its clip off where
// the clip would change no pixel.
void ClipCairoForLayout(DeviceContext* dc, cairo_t* cr, const TextLayout& t, const DeviceFont& font, double x,
                        double y);

// Draws the text with its cell's top-left corner at (x, y) in device pixels,
// in the device context's text colour (no background).
void DrawTextAt(DeviceContext* dc, const DeviceFont& font, double x, double y, std::string_view text, bool rtl = false,
                int underlineFrom = -1, int underlineTo = -1);
// The same with a layout already made (and perhaps measured) for the text;
// `cr` is what BeginDraw gave for this call, when the caller has it.
void DrawLayoutAt(DeviceContext* dc, const DeviceFont& font, double x, double y, const TextLayout& t,
                  cairo_t* cr = nullptr);

// Cairo set for drawing unrotated texts at device positions, for as long as it
// lives: grey antialiasing, and no translation in the transformation. Cairo
// finds the font Pango scaled for each run of glyphs at once only under a
// transformation without a translation, so a window's origin is left out of it
// and added to each position instead (whole pixels: the same glyph
// positions). The saved state is not touched; both are put back at the end.
class DeviceTextScope {
public:
    DeviceTextScope(DeviceContext* dc, cairo_t* cr);
    ~DeviceTextScope();
    DeviceTextScope(const DeviceTextScope&) = delete;
    DeviceTextScope& operator=(const DeviceTextScope&) = delete;
    // The layout with its cell's top-left corner at (x, y), in the source set.
    void Show(const DeviceFont& font, const TextLayout& t, double x, double y) const;
    // Clips to the device rectangle (within a cairo_save the caller restores).
    void Clip(const RECT& r) const;

private:
    cairo_t* cr_;
    double ox_, oy_;
    bool shift_;
};

} // namespace tv::win
