// Paints a few elements of each internal skin into a PNG file, to look at:
//   skin_sample [out.png]
#include <cairo.h>
#include <cstdio>
#include <memory>
#include <string>

#include "framework/ui/picture.h"
#include "platform/gdi/text.h"
#include "platform/picture/bitmapobject.h"
#include "skin/blending.h"
#include "skin/elementpaint.h"
#include "skin/imagepaint.h"
#include "skin/internalskins.h"
#include "skin/skinmanager.h"

using namespace tv;

namespace {

// Writes the text centred on a single line inside r, looking up the skin section's index by its
// name each time; hot is passed straight through, and Band sets it for every button state other
// than the first.
void Label(TBitmap* bmp, TsSkinManager& sm, const char* section, const std::string& text, win::RECT r, bool hot) {
    int i = sm.GetSectionIndex(section);
    WriteSkinnedText(bmp->Canvas(), text, true, &sm, hot, i, win::DT_CENTER | win::DT_SINGLELINE, r);
}

// Paints the named section over r, with the drawing origin at r's top-left corner; the state
// number is passed through, and ci is the cache info that Band builds once per band.
void Element(TBitmap* bmp, TsSkinManager& sm, const char* section, win::RECT r, int state, const TCacheInfo& ci) {
    PaintSkinItem(sm.GetSectionIndex(section), section, ci, -1, -1, &sm, bmp, {r.left, r.top}, r, state, true);
}

void Glyph(TBitmap* bmp, TsSkinManager& sm, const char* key, int x, int y, int state) {
    // A negative index means the current skin has no such mask under GLOBALINFO, so that glyph is
    // skipped rather than indexing sm.ma.
    int i = sm.GetMaskIndexByName("GLOBALINFO", key);
    if (i >= 0) PaintMaskedGlyph(bmp, {x, y}, state, sm.ma[std::size_t(i)], 1);
}

// One skin in a band 120 pixels high, starting at row `top`.
void Band(TBitmap* page, TsSkinManager& sm, int top) {
    // One cache info is taken from the page at offset 0,0 and shared by every element of the band.
    TCacheInfo ci = FillCacheInfo(page, 0, 0);
    // The form body is painted first because later paints cover earlier ones; the title then
    // covers only the top 22 pixels.
    Element(page, sm, "FORM", {0, top, 560, top + 120}, 0, ci);
    Element(page, sm, "FORMTITLE", {0, top, 560, top + 22}, 0, ci);
    Label(page, sm, "FORMTITLE", "Consulta de precios - " + sm.SkinName(), {0, top, 560, top + 22}, false);
    const char* states[] = {"Normal", "Encima", "Pulsado"};
    for (int s = 0; s < 3; ++s) {
        // Buttons are 90 pixels wide with 10-pixel gaps: s = 1 gives left 112 and right 192.
        win::RECT b{12 + s * 100, top + 34, 102 + s * 100, top + 60};
        Element(page, sm, "BUTTON", b, s, ci);
        Label(page, sm, "BUTTON", states[s], b, s != 0);
    }
    win::RECT edit{12, top + 72, 200, top + 96};
    Element(page, sm, "EDIT", edit, 0, ci);
    Label(page, sm, "EDIT", "7702001041234", edit, false);
    Element(page, sm, "PANEL", {320, top + 34, 548, top + 108}, 0, ci);
    const char* boxes[] = {"BOXCHECKED", "BOXUNCHECKED", "RADIOCHECKED", "RADIOUNCHECKED", "SMALLCHECKED"};
    // Glyphs go 20 pixels apart from x = 334, so the fifth starts at 414, inside the panel that
    // spans 320 to 548.
    for (int i = 0; i < 5; ++i) Glyph(page, sm, boxes[i], 334 + i * 20, top + 44, 0);
    const char* icons[] = {"BICONMIN", "BICONMAX", "BICONCLOSE"};
    // The caption icons sit at x = 500, 518 and 536, on the title row.
    for (int i = 0; i < 3; ++i) Glyph(page, sm, icons[i], 500 + i * 18, top + 6, 0);
    Element(page, sm, "SCROLLBTNTOP", {220, top + 72, 240, top + 92}, 0, ci);
    Element(page, sm, "SCROLLSLIDERV", {244, top + 72, 260, top + 108}, 1, ci);
    Element(page, sm, "STATUSBAR", {334, top + 80, 540, top + 100}, 0, ci);
    Label(page, sm, "STATUSBAR", "Caja abierta", {334, top + 80, 540, top + 100}, false);
}

} // namespace

int main(int argc, char** argv) {
    std::string out = argc > 1 ? argv[1] : "skin_sample.png";
    TsSkinManager sm;
    // The manager stays inactive while the internal skins are loaded and the directory is set, and
    // is activated only after the page exists.
    sm.SetActive(false);
    LoadInternalSkins(sm.InternalSkins());
    sm.SetSkinDirectory("/nonexistent");
    int count = sm.InternalSkins()->Count();
    // Bands are 120 pixels high but placed 130 apart: with three skins the page is 390 high and
    // the last band ends at 380.
    std::unique_ptr<TBitmap> page(CreateBmp24(560, 130 * count));
    sm.SetActive(true);
    for (int i = 0; i < count; ++i) {
        // Each pass selects the i-th internal skin by its name and then paints its band at row i *
        // 130.
        sm.SetSkinName(sm.InternalSkins()->Items(i)->Name());
        Band(page.get(), sm, i * 130);
    }
    auto* obj = static_cast<win::BitmapObject*>(page->Handle());
    // The bitmap's handle is read as a BitmapObject whose cairo surface is written out; the exit
    // status is 0 only if cairo reports success.
    cairo_status_t st = cairo_surface_write_to_png(obj->SurfaceForReading(), out.c_str());
    std::printf("%s\n", st == CAIRO_STATUS_SUCCESS ? out.c_str() : "could not write the picture");
    return st == CAIRO_STATUS_SUCCESS ? 0 : 1;
}
