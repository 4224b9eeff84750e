/*
 * Implements the drawing layer: colour conversion and naming, the font, pen and brush objects that
 * lazily create GDI handles from their fields, and a canvas that selects those objects into a
 * device context on demand. Each graphics object caches one handle. Changed frees that handle and
 * fires OnChange, and the next Handle call builds a fresh one. TCanvas listens to its own tools
 * only to mark them stale. RequiredState then reselects just the stale tools before a drawing call
 * and remembers the context's original objects so DeselectHandles can put them back.
 */
#include "framework/ui/graphics.h"

#include <cmath>

#include "framework/ui/picture.h"
#include "platform/gdi/clipping.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/objects.h"
#include "platform/gdi/raster.h"
#include "platform/gdi/shapes.h"
#include "platform/gdi/text.h"
#include "platform/window/sysmetrics.h"

namespace tv {

using namespace tv::win;

// A colour with the clSystemColor bit set names a system colour by its low byte, which is passed
// to GetSysColor. Any other value is taken as RGB and keeps only its low 24 bits.
COLORREF ColorToRGB(TColor color) {
    if (color & clSystemColor) return GetSysColor(int(color & 0xFF));
    return COLORREF(color) & 0xFFFFFF;
}

const TIdentMap& ColorIdents() {
    // clang-format off
    static const TIdentMap map{
        {clBlack, "clBlack"}, {clMaroon, "clMaroon"}, {clGreen, "clGreen"}, {clOlive, "clOlive"},
        {clNavy, "clNavy"}, {clPurple, "clPurple"}, {clTeal, "clTeal"}, {clGray, "clGray"},
        {clSilver, "clSilver"}, {clRed, "clRed"}, {clLime, "clLime"}, {clYellow, "clYellow"},
        {clBlue, "clBlue"}, {clFuchsia, "clFuchsia"}, {clAqua, "clAqua"}, {clWhite, "clWhite"},
        {clMoneyGreen, "clMoneyGreen"}, {clSkyBlue, "clSkyBlue"}, {clCream, "clCream"}, {clMedGray, "clMedGray"},
        {clScrollBar, "clScrollBar"}, {clBackground, "clBackground"}, {clActiveCaption, "clActiveCaption"},
        {clInactiveCaption, "clInactiveCaption"}, {clMenu, "clMenu"}, {clWindow, "clWindow"},
        {clWindowFrame, "clWindowFrame"}, {clMenuText, "clMenuText"}, {clWindowText, "clWindowText"},
        {clCaptionText, "clCaptionText"}, {clActiveBorder, "clActiveBorder"},
        {clInactiveBorder, "clInactiveBorder"}, {clAppWorkSpace, "clAppWorkSpace"},
        {clHighlight, "clHighlight"}, {clHighlightText, "clHighlightText"}, {clBtnFace, "clBtnFace"},
        {clBtnShadow, "clBtnShadow"}, {clGrayText, "clGrayText"}, {clBtnText, "clBtnText"},
        {clInactiveCaptionText, "clInactiveCaptionText"}, {clBtnHighlight, "clBtnHighlight"},
        {cl3DDkShadow, "cl3DDkShadow"}, {cl3DLight, "cl3DLight"}, {clInfoText, "clInfoText"},
        {clInfoBk, "clInfoBk"}, {clHotLight, "clHotLight"}, {clMenuHighlight, "clMenuHighlight"},
        {clMenuBar, "clMenuBar"}, {clNone, "clNone"}, {clDefault, "clDefault"}};
    // clang-format on
    return map;
}

std::string ColorToString(TColor color) {
    std::string s;
    // Known colours come back by name. Anything else is written as '$' and eight upper-case hex
    // digits, so 0x00123456 gives $00123456.
    if (IntToIdent(ColorIdents(), color, s)) return s;
    char buf[16];
    std::snprintf(buf, sizeof buf, "$%.8X", unsigned(color));
    return buf;
}

const TEnumInfo TFontStyleInfo{"TFontStyle", {"fsBold", "fsItalic", "fsUnderline", "fsStrikeOut"}};
const TEnumInfo TFontPitchInfo{"TFontPitch", {"fpDefault", "fpVariable", "fpFixed"}};
const TEnumInfo TPenStyleInfo{"TPenStyle",
                              {"psSolid", "psDash", "psDot", "psDashDot", "psDashDotDot", "psClear", "psInsideFrame"}};
const TEnumInfo TPenModeInfo{"TPenMode",
                             {"pmBlack", "pmWhite", "pmNop", "pmNot", "pmCopy", "pmNotCopy", "pmMergePenNot",
                              "pmMaskPenNot", "pmMergeNotPen", "pmMaskNotPen", "pmMerge", "pmNotMerge", "pmMask",
                              "pmNotMask", "pmXor", "pmNotXor"}};
const TEnumInfo TBrushStyleInfo{
    "TBrushStyle",
    {"bsSolid", "bsClear", "bsHorizontal", "bsVertical", "bsFDiagonal", "bsBDiagonal", "bsCross", "bsDiagCross"}};

// --- TGraphicsObject ---------------------------------------------------------

TGraphicsObject::~TGraphicsObject() { FreeHandle(); }

// The handle is freed first so the next Handle call rebuilds it from the new fields. Listeners run
// with the old handle already gone.
void TGraphicsObject::Changed() {
    FreeHandle();
    if (OnChange) OnChange(this);
}

void TGraphicsObject::FreeHandle() {
    // Resets to null whether or not a handle existed, so this may be called repeatedly.
    if (handle_) DeleteObject(handle_);
    handle_ = nullptr;
}

// --- TFont -------------------------------------------------------------------

TFont::TFont() : pixelsPerInch_(ScreenPixelsPerInch()) {}

void TFont::Publish(TPublisher& p) {
    p.Integer("Charset", &TFont::Charset, &TFont::SetCharset).Default(1);
    p.Integer("Color", &TFont::Color, &TFont::SetColor).Idents(ColorIdents()).NoDefault();
    p.Integer("Height", &TFont::Height, &TFont::SetHeight).NoDefault();
    p.String("Name", &TFont::Name, &TFont::SetName);
    p.Enum("Pitch", &TFont::Pitch, &TFont::SetPitch, TFontPitchInfo).Default(fpDefault);
    // Not stored, because Height carries the same information and Size is derived from it.
    p.Integer("Size", &TFont::Size, &TFont::SetSize).Stored(false);
    p.Set("Style", &TFont::Style, &TFont::SetStyle, TFontStyleInfo).Default(TFontStyles{});
}

void TFont::Assign(TPersistent* source) {
    if (auto* f = dynamic_cast<TFont*>(source)) {
        // Routes to the typed overload so a font can keep its handle when only the colour differs.
        Assign(static_cast<const TFont*>(f));
        return;
    }
    TGraphicsObject::Assign(source);
}

void TFont::Assign(const TFont* f) {
    if (!f) return TGraphicsObject::Assign(nullptr);
    // A grid assigns each cell's font: one that looks the same keeps its
    // handle (the colour is not in it), and is still reported changed.
    const bool sameHandle = LooksLike(f);
    name_ = f->name_;
    // The height is rescaled to this font's pixels-per-inch (see HeightOf).
    height_ = HeightOf(f);
    color_ = f->color_;
    style_ = f->style_;
    charset_ = f->charset_;
    pitch_ = f->pitch_;
    // The flag is computed before the fields are copied, because afterwards they would always
    // compare equal.
    if (!sameHandle) FreeHandle();
    if (OnChange) OnChange(this);
}

int TFont::HeightOf(const TFont* f) const {
    // Only negative heights, which give the character height, are rescaled between resolutions.
    // Positive cell heights are copied as they are. Example: -16 at 96 ppi copied into a 120 ppi
    // font gives -lround(16*120/96) = -20.
    if (pixelsPerInch_ != f->pixelsPerInch_ && f->height_ < 0)
        return -int(std::lround(double(-f->height_) * pixelsPerInch_ / f->pixelsPerInch_));
    return f->height_;
}

// Compares only what goes into the font handle, so colour is left out. Equals below includes
// colour and compares heights without rescaling.
bool TFont::LooksLike(const TFont* f) const {
    return f && name_ == f->name_ && height_ == HeightOf(f) && style_ == f->style_ && charset_ == f->charset_ &&
           pitch_ == f->pitch_;
}

bool TFont::Equals(const TFont* o) const {
    return o && name_ == o->name_ && height_ == o->height_ && color_ == o->color_ && style_ == o->style_ &&
           charset_ == o->charset_ && pitch_ == o->pitch_;
}

void TFont::SetName(const std::string& v) {
    // An empty name is ignored rather than stored.
    if (v.empty() || v == name_) return;
    name_ = v;
    Changed();
}

// Example: a height of -16 at 96 ppi gives -lround(-16*72/96) = 12 points.
int TFont::Size() const { return -int(std::lround(double(height_) * 72 / pixelsPerInch_)); }

// The inverse of Size: 12 points at 96 ppi becomes height -16, a negative character height.
void TFont::SetSize(int v) { SetHeight(-int(std::lround(double(v) * pixelsPerInch_ / 72))); }

void TFont::SetHeight(int v) {
    if (v == height_) return;
    height_ = v;
    Changed();
}

void TFont::SetColor(TColor v) {
    if (v == color_) return;
    color_ = v;
    // Colour is not part of the font handle, so the handle is kept and only OnChange runs. The
    // canvas then marks its font stale, and RequiredState applies the new text colour.
    if (OnChange) OnChange(this);
}

void TFont::SetStyle(TFontStyles v) {
    if (v == style_) return;
    style_ = v;
    Changed();
}

void TFont::SetCharset(int v) {
    if (v == charset_) return;
    charset_ = v;
    Changed();
}

void TFont::SetPitch(TFontPitch v) {
    if (v == pitch_) return;
    pitch_ = v;
    Changed();
}

HFONT TFont::Handle() {
    // The handle is built once from the fields and reused until Changed or Assign frees it.
    if (!handle_) {
        LOGFONT lf;
        lf.lfHeight = height_;
        lf.lfWeight = style_.Contains(fsBold) ? FW_BOLD : FW_NORMAL;
        lf.lfItalic = style_.Contains(fsItalic);
        lf.lfUnderline = style_.Contains(fsUnderline);
        lf.lfStrikeOut = style_.Contains(fsStrikeOut);
        lf.lfCharSet = BYTE(charset_);
        // fpDefault, and any value other than fpFixed or fpVariable, maps to DEFAULT_PITCH.
        lf.lfPitchAndFamily = pitch_ == fpFixed ? FIXED_PITCH : pitch_ == fpVariable ? VARIABLE_PITCH : DEFAULT_PITCH;
        lf.lfFaceName = name_;
        handle_ = CreateFontIndirect(lf);
    }
    return static_cast<HFONT>(handle_);
}

// --- TPen ----------------------------------------------------------------------

void TPen::Publish(TPublisher& p) {
    p.Integer("Color", &TPen::Color, &TPen::SetColor).Idents(ColorIdents()).Default(clBlack);
    p.Enum("Mode", &TPen::Mode, &TPen::SetMode, TPenModeInfo).Default(pmCopy);
    p.Enum("Style", &TPen::Style, &TPen::SetStyle, TPenStyleInfo).Default(psSolid);
    p.Integer("Width", &TPen::Width, &TPen::SetWidth).Default(1);
}

void TPen::Assign(TPersistent* source) {
    if (auto* o = dynamic_cast<TPen*>(source)) {
        color_ = o->color_;
        width_ = o->width_;
        style_ = o->style_;
        mode_ = o->mode_;
        Changed();
        return;
    }
    TGraphicsObject::Assign(source);
}

// clang-format off
void TPen::SetColor(TColor v) { if (v != color_) { color_ = v; Changed(); } }
// Negative widths are ignored.
void TPen::SetWidth(int v) { if (v >= 0 && v != width_) { width_ = v; Changed(); } }
void TPen::SetStyle(TPenStyle v) { if (v != style_) { style_ = v; Changed(); } }
void TPen::SetMode(TPenMode v) { if (v != mode_) { mode_ = v; Changed(); } }
// clang-format on

HPEN TPen::Handle() {
    // Passes the style's number straight to CreatePen, so TPenStyle's order has to follow the
    // system pen style values, psSolid 0 through psInsideFrame 6.
    if (!handle_) handle_ = CreatePen(int(style_), width_, ColorToRGB(color_));
    return static_cast<HPEN>(handle_);
}

// --- TBrush --------------------------------------------------------------------

void TBrush::Publish(TPublisher& p) {
    p.Integer("Color", &TBrush::Color, &TBrush::SetColor).Idents(ColorIdents()).Default(clWhite);
    p.Enum("Style", &TBrush::Style, &TBrush::SetStyle, TBrushStyleInfo).Default(bsSolid);
}

void TBrush::Assign(TPersistent* source) {
    if (auto* o = dynamic_cast<TBrush*>(source)) {
        color_ = o->color_;
        style_ = o->style_;
        Changed();
        return;
    }
    TGraphicsObject::Assign(source);
}

void TBrush::SetColor(TColor v) {
    // Setting any colour on a clear brush makes it solid, even when the colour is unchanged. On a
    // brush that is not clear, an equal colour changes nothing.
    if (v == color_ && style_ != bsClear) return;
    color_ = v;
    if (style_ == bsClear) style_ = bsSolid;
    Changed();
}

void TBrush::SetStyle(TBrushStyle v) {
    if (v != style_) {
        style_ = v;
        Changed();
    }
}

HBRUSH TBrush::Handle() {
    if (!handle_) {
        LOGBRUSH lb;
        lb.lbColor = ColorToRGB(color_);
        if (style_ == bsSolid)
            lb.lbStyle = BS_SOLID;
        else if (style_ == bsClear)
            lb.lbStyle = BS_NULL;
        else {
            lb.lbStyle = BS_HATCHED;
            // Hatched styles map by position: bsHorizontal (2) gives hatch 0 and bsDiagCross (7)
            // gives 5, following the order of the system hatch styles.
            lb.lbHatch = std::uintptr_t(int(style_) - int(bsHorizontal));
        }
        handle_ = CreateBrushIndirect(lb);
    }
    return static_cast<HBRUSH>(handle_);
}

// --- TCanvas -------------------------------------------------------------------

TCanvas::TCanvas() : font_(new TFont), pen_(new TPen), brush_(new TBrush) {
    // The canvas only marks its own tool stale here. RequiredState reselects it before the next
    // drawing call that needs it.
    font_->OnChange = [this](TObject*) { fontValid_ = false; };
    pen_->OnChange = [this](TObject*) { penValid_ = false; };
    brush_->OnChange = [this](TObject*) { brushValid_ = false; };
}

TCanvas::~TCanvas() {
    // The original objects go back into the device context before the tools are deleted, so none
    // of the tools' handles is still selected when it is freed.
    DeselectHandles();
    delete font_;
    delete pen_;
    delete brush_;
}

HDC TCanvas::MakeHandle() {
    CreateHandle();
    // If CreateHandle leaves dc_ null, drawing is refused with EInvalidOperation.
    if (!dc_) throw EInvalidOperation("Canvas does not allow drawing");
    return dc_;
}

void TCanvas::SetHandle(HDC dc) {
    if (dc == dc_) return;
    // The previous context gets its original objects back, and every tool is marked stale so it
    // will be selected into the new context.
    DeselectHandles();
    dc_ = dc;
}

void TCanvas::DeselectHandles() {
    if (dc_) {
        if (oldFont_) SelectObject(dc_, oldFont_);
        if (oldPen_) SelectObject(dc_, oldPen_);
        if (oldBrush_) SelectObject(dc_, oldBrush_);
    }
    // Clearing the valid flags forces the next RequiredState to select every needed tool again.
    oldFont_ = oldPen_ = oldBrush_ = nullptr;
    fontValid_ = penValid_ = brushValid_ = false;
}

void TCanvas::RequiredState(bool font, bool pen, bool brush) {
    HDC dc = dc_ ? dc_ : MakeHandle();
    if (font && !fontValid_) {
        HGDIOBJ old = SelectObject(dc, font_->Handle());
        // Only the first object replaced is remembered, so later reselections of the same tool
        // never overwrite the context's original object.
        if (!oldFont_) oldFont_ = old;
        // Text colour is applied together with the font because TFont::SetColor marks the font
        // stale without changing its handle.
        SetTextColor(dc, ColorToRGB(font_->Color()));
        fontValid_ = true;
    }
    if (pen && !penValid_) {
        HGDIOBJ old = SelectObject(dc, pen_->Handle());
        if (!oldPen_) oldPen_ = old;
        static const int rop[] = {R2_BLACK,       R2_WHITE,      R2_NOP,         R2_NOT,
                                  R2_COPYPEN,     R2_NOTCOPYPEN, R2_MERGEPENNOT, R2_MASKPENNOT,
                                  R2_MERGENOTPEN, R2_MASKNOTPEN, R2_MERGEPEN,    R2_NOTMERGEPEN,
                                  R2_MASKPEN,     R2_NOTMASKPEN, R2_XORPEN,      R2_NOTXORPEN};
        // Indexed by pen mode. The table follows TPenMode's order, pmBlack through pmNotXor.
        SetROP2(dc, rop[pen_->Mode()]);
        penValid_ = true;
    }
    if (brush && !brushValid_) {
        HGDIOBJ old = SelectObject(dc, brush_->Handle());
        if (!oldBrush_) oldBrush_ = old;
        // Background colour and mode come from the brush. A solid brush gives an opaque background
        // behind text and hatches, and any other style leaves it transparent.
        SetBkColor(dc, ColorToRGB(brush_->Color()));
        SetBkMode(dc, brush_->Style() == bsSolid ? OPAQUE : TRANSPARENT);
        brushValid_ = true;
    }
}

void TCanvas::MoveTo(int x, int y) {
    // Needs no tools, but the call still makes sure dc_ exists before MoveToEx uses it.
    RequiredState(false, false, false);
    MoveToEx(dc_, x, y, nullptr);
}

void TCanvas::LineTo(int x, int y) {
    Changing();
    RequiredState(false, true, true);
    win::LineTo(dc_, x, y);
    Changed();
}

POINT TCanvas::PenPos() {
    POINT p;
    GetCurrentPositionEx(Handle(), &p);
    return p;
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    Changing();
    // Shapes use the pen for the outline and the brush for the fill, so both are brought up to
    // date.
    RequiredState(false, true, true);
    win::Rectangle(dc_, x1, y1, x2, y2);
    Changed();
}

void TCanvas::RoundRect(int x1, int y1, int x2, int y2, int x3, int y3) {
    Changing();
    RequiredState(false, true, true);
    win::RoundRect(dc_, x1, y1, x2, y2, x3, y3);
    Changed();
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2) {
    Changing();
    RequiredState(false, true, true);
    win::Ellipse(dc_, x1, y1, x2, y2);
    Changed();
}

void TCanvas::Polygon(const std::vector<POINT>& pts) {
    Changing();
    RequiredState(false, true, true);
    win::Polygon(dc_, pts.data(), int(pts.size()));
    Changed();
}

void TCanvas::Polyline(const std::vector<POINT>& pts) {
    Changing();
    RequiredState(false, true, true);
    win::Polyline(dc_, pts.data(), int(pts.size()));
    Changed();
}

void TCanvas::FillRect(const RECT& r) {
    Changing();
    RequiredState(false, false, true);
    win::FillRect(dc_, &r, brush_->Handle());
    Changed();
}

void TCanvas::FrameRect(const RECT& r) {
    Changing();
    RequiredState(false, false, true);
    win::FrameRect(dc_, &r, brush_->Handle());
    Changed();
}

void TCanvas::DrawFocusRect(const RECT& r) {
    Changing();
    RequiredState(false, false, true);
    win::DrawFocusRect(dc_, &r);
    Changed();
}

void TCanvas::TextOut(int x, int y, const std::string& text) {
    Changing();
    RequiredState(true, false, true);
    // With a solid brush, ETO_OPAQUE fills the text background in the brush colour. Afterwards the
    // current position moves to the end of the text.
    win::ExtTextOut(dc_, x, y, brush_->Style() == bsSolid ? ETO_OPAQUE : 0, nullptr, text);
    MoveToEx(dc_, x + TextWidth(text), y, nullptr);
    Changed();
}

void TCanvas::TextRect(const RECT& r, int x, int y, const std::string& text) {
    Changing();
    RequiredState(true, false, true);
    // The text is clipped to r, and r is also filled when the brush is solid.
    UINT opts = ETO_CLIPPED | (brush_->Style() == bsSolid ? ETO_OPAQUE : 0);
    win::ExtTextOut(dc_, x, y, opts, &r, text);
    Changed();
}

void TCanvas::TextRects(const TextCell* cells, std::size_t count) {
    Changing();
    // Selects only the font. The brush is not reselected for this call.
    RequiredState(true, false, false);
    ExtTextOutCells(dc_, cells, count);
    Changed();
}

int TCanvas::DrawText(const std::string& text, RECT& r, UINT format) {
    Changing();
    RequiredState(true, false, true);
    int h = win::DrawText(dc_, text, &r, format);
    Changed();
    return h;
}

SIZE TCanvas::TextExtent(const std::string& text) {
    RequiredState(true, false, false);
    SIZE s;
    GetTextExtentPoint32(dc_, text, &s);
    return s;
}

void TCanvas::Draw(int x, int y, TGraphic* graphic) {
    // A null or empty graphic returns before Changing, so no change is reported.
    if (!graphic || graphic->Empty()) return;
    Changing();
    RequiredState(false, false, false);
    // Drawn at the graphic's own size, starting at (x, y).
    graphic->Draw(this, RECT{x, y, x + graphic->Width(), y + graphic->Height()});
    Changed();
}

void TCanvas::StretchDraw(const RECT& r, TGraphic* graphic) {
    if (!graphic || graphic->Empty()) return;
    Changing();
    RequiredState(false, false, false);
    graphic->Draw(this, r);
    Changed();
}

void TCanvas::CopyRect(const RECT& dest, TCanvas* source, const RECT& src) {
    Changing();
    RequiredState(false, false, true);
    // StretchBlt scales when dest and src differ in size. Equal sizes give a plain copy.
    StretchBlt(dc_, dest.left, dest.top, dest.Width(), dest.Height(), source->Handle(), src.left, src.top, src.Width(),
               src.Height(), SRCCOPY);
    Changed();
}

COLORREF TCanvas::Pixels(int x, int y) { return GetPixel(Handle(), x, y); }

void TCanvas::SetPixels(int x, int y, TColor c) {
    Changing();
    SetPixel(Handle(), x, y, ColorToRGB(c));
    Changed();
}

RECT TCanvas::ClipRect() {
    RECT r;
    GetClipBox(Handle(), &r);
    return r;
}

} // namespace tv
