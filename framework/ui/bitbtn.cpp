/*
 * TBitBtn keeps a glyph bitmap it owns and repaints whenever that bitmap reports a change. SetKind
 * turns a preset kind into a caption, modal result and default or cancel flag by indexing two
 * tables with the enum value, and Click adds form closing for bkClose. Paint measures the caption,
 * lays glyph and text out along the axis the layout picks, then draws edge, glyph, text and focus
 * rectangle in that order.
 */
#include "framework/ui/bitbtn.h"

#include "framework/ui/application.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/edges.h"
#include "platform/gdi/text.h"
#include "platform/region.h"

namespace tv {

using namespace tv::win;

// Names follow the order of TBitBtnKind, one per value.
const TEnumInfo TBitBtnKindInfo{
    "TBitBtnKind",
    {"bkCustom", "bkOK", "bkCancel", "bkHelp", "bkYes", "bkNo", "bkClose", "bkAbort", "bkRetry", "bkIgnore", "bkAll"}};
const TEnumInfo TButtonLayoutInfo{"TButtonLayout", {"blGlyphLeft", "blGlyphRight", "blGlyphTop", "blGlyphBottom"}};

TBitBtn::TBitBtn(TComponent* owner) : TButton(owner), glyph_(std::make_unique<TBitmap>()) {
    glyph_->OnChange = [this](TObject*) { Invalidate(); };
}

TBitBtn::~TBitBtn() = default;

void TBitBtn::Publish(TPublisher& p) {
    p.Object("Glyph", &TBitBtn::Glyph, &TBitBtn::SetGlyph);
    // These defaults equal the initial member values.
    p.Enum("Kind", &TBitBtn::Kind, &TBitBtn::SetKind, TBitBtnKindInfo).Default(bkCustom);
    p.Enum("Layout", &TBitBtn::Layout, &TBitBtn::SetLayout, TButtonLayoutInfo).Default(blGlyphLeft);
    p.Integer("Margin", &TBitBtn::Margin, &TBitBtn::SetMargin).Default(-1);
    p.Integer("Spacing", &TBitBtn::Spacing, &TBitBtn::SetSpacing).Default(4);
}

void TBitBtn::SetKind(TBitBtnKind v) {
    kind_ = v;
    // While loading only the kind is kept, so the caption and modal result read from the stored
    // form are not replaced by the preset; bkCustom never touches them.
    if (v == bkCustom || ComponentState().Contains(csLoading)) return;
    static const char* captions[] = {"",        "Aceptar", "Cancelar",    "A&yuda",   "&Sí",   "&No",
                                     "&Cerrar", "Abortar", "&Reintentar", "&Ignorar", "&Todos"};
    static const TModalResult results[] = {mrNone, mrOk,    mrCancel, mrNone,   mrYes, mrNo,
                                           mrNone, mrAbort, mrRetry,  mrIgnore, mrAll};
    // Both tables hold one entry per kind in enum order: bkCancel (2) takes captions[2] and
    // results[2], which is mrCancel, while bkHelp and bkClose get mrNone.
    SetCaption(captions[v]);
    SetModalResult(results[v]);
    // The presets only ever turn Default and Cancel on; choosing another kind later does not turn
    // them off.
    if (v == bkOK || v == bkYes) SetDefault(true);
    if (v == bkCancel || v == bkNo) SetCancel(true);
}

void TBitBtn::Click() {
    // A close button closes its form.
    if (kind_ == bkClose) {
        if (TCustomForm* f = GetParentForm(this)) {
            f->Close();
            // With no OnClick handler the form is closed and nothing else runs; with one, or with
            // no parent form, the normal click follows.
            if (!OnClick) return;
        }
    }
    TButton::Click();
}

void TBitBtn::Paint() {
    TCanvas* c = Canvas();
    RECT r = ClientRect();
    c->Brush()->SetColor(clBtnFace);
    c->Brush()->SetStyle(bsSolid);
    c->FillRect(r);
    // The one-pixel frame for a default or focused button goes outside the edge, so r shrinks by
    // one before the edge is drawn.
    if (Default() || Focused()) {
        c->Brush()->SetColor(clWindowFrame);
        c->FrameRect(r);
        InflateRect(&r, -1, -1);
    }
    DrawEdge(c->Handle(), &r, pressed_ ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT | BF_ADJUST);
    // BF_ADJUST has left r inside the edge; a pressed button then shifts glyph and text one pixel
    // down and right.
    if (pressed_) OffsetRect(&r, 1, 1);
    c->Font()->Assign(Font());
    if (!Enabled()) c->Font()->SetColor(clGrayText);
    std::string caption = Caption();
    RECT tr{0, 0, 0, 0};
    c->Brush()->SetStyle(bsClear);
    // DT_CALCRECT grows tr from the origin, so right and bottom become the text's width and
    // height; an empty caption leaves both 0.
    if (!caption.empty()) c->DrawText(caption, tr, DT_CALCRECT | DT_SINGLELINE);
    int gw = glyph_->Empty() ? 0 : glyph_->Width(), gh = glyph_->Empty() ? 0 : glyph_->Height();
    int tw = tr.right, th = tr.bottom;
    bool horizontal = layout_ == blGlyphLeft || layout_ == blGlyphRight;
    // Spacing applies only when both a glyph and text are shown; a negative spacing falls back to
    // 4.
    int space = (gw && tw) ? (spacing_ < 0 ? 4 : spacing_) : 0;
    int total = horizontal ? gw + space + tw : gh + space + th;
    int avail = horizontal ? r.Width() : r.Height();
    // A negative margin centres the group: with avail 75, a 16-pixel glyph, space 4 and text 30
    // wide, total is 50 and start is (75-50)/2 = 12.
    int start = margin_ < 0 ? (avail - total) / 2 : margin_;
    POINT gp, tp;
    if (horizontal) {
        // For blGlyphRight, start counts from the right edge and the text goes to the left of the
        // glyph; the other axis is centred.
        int gx = layout_ == blGlyphLeft ? r.left + start : r.right - start - gw;
        int tx = layout_ == blGlyphLeft ? gx + gw + space : gx - space - tw;
        gp = {gx, r.top + (r.Height() - gh) / 2};
        tp = {tx, r.top + (r.Height() - th) / 2};
    } else {
        int gy = layout_ == blGlyphTop ? r.top + start : r.bottom - start - gh;
        int ty = layout_ == blGlyphTop ? gy + gh + space : gy - space - th;
        gp = {r.left + (r.Width() - gw) / 2, gy};
        tp = {r.left + (r.Width() - tw) / 2, ty};
    }
    if (gw) {
        glyph_->SetTransparent(true);
        c->Draw(gp.x, gp.y, glyph_.get());
    }
    if (tw) {
        RECT t{tp.x, tp.y, tp.x + tw, tp.y + th};
        c->DrawText(caption, t, DT_SINGLELINE);
    }
    if (Focused()) {
        RECT f = r;
        InflateRect(&f, -2, -2);
        c->DrawFocusRect(f);
    }
}

} // namespace tv
