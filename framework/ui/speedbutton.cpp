/*
 * Paints a button with a glyph and a caption, and tracks three states. pressing_ is true while the
 * mouse holds the button, hot_ while the pointer is over it, and down_ when it is latched. Buttons
 * under the same parent with the same non-zero group index form a group. When one goes down,
 * UpdateGroup sends CM_BUTTONPRESSED to every sibling, and any down member of that group releases
 * itself in Dispatch. Paint fills, edges and centres the glyph and caption according to Flat,
 * Transparent, Layout, Margin and Spacing.
 */
#include "framework/ui/speedbutton.h"

#include "framework/ui/uimessagecalls.h"
#include "platform/gdi/edges.h"
#include "platform/gdi/text.h"
#include "platform/region.h"

namespace tv {

using namespace tv::win;

TSpeedButton::TSpeedButton(TComponent* owner) : TGraphicControl(owner), glyph_(std::make_unique<TBitmap>()) {
    SetBounds(0, 0, 23, 22);
    controlStyle_ = TControlStyle{csCaptureMouse, csDoubleClicks};
    // Any change to the glyph repaints the button.
    glyph_->OnChange = [this](TObject*) { Invalidate(); };
}

TSpeedButton::~TSpeedButton() = default;

void TSpeedButton::Publish(TPublisher& p) {
    p.Boolean("AllowAllUp", &TSpeedButton::AllowAllUp, &TSpeedButton::SetAllowAllUp).Default(false);
    p.Boolean("Down", &TSpeedButton::Down, &TSpeedButton::SetDown).Default(false);
    p.Boolean("Flat", &TSpeedButton::Flat, &TSpeedButton::SetFlat).Default(false);
    p.Object("Glyph", &TSpeedButton::Glyph, &TSpeedButton::SetGlyph);
    p.Integer("GroupIndex", &TSpeedButton::GroupIndex, &TSpeedButton::SetGroupIndex).Default(0);
    p.Enum("Layout", &TSpeedButton::Layout, &TSpeedButton::SetLayout, TButtonLayoutInfo).Default(blGlyphLeft);
    p.Integer("Margin", &TSpeedButton::Margin, &TSpeedButton::SetMargin).Default(-1);
    p.Integer("Spacing", &TSpeedButton::Spacing, &TSpeedButton::SetSpacing).Default(4);
    p.Boolean("Transparent", &TSpeedButton::Transparent, &TSpeedButton::SetTransparent).Default(true);
}

void TSpeedButton::SetDown(bool v) {
    // A button outside any group never stays down.
    if (groupIndex_ == 0) v = false;
    if (v == down_) return;
    // The last button down of a group without AllowAllUp stays down.
    if (down_ && !v && !allowAllUp_) return;
    down_ = v;
    Invalidate();
    // The group hears about it only after down_ is set, because receivers check that the sender is
    // down.
    if (v) UpdateGroup();
}

void TSpeedButton::SetAllowAllUp(bool v) {
    allowAllUp_ = v;
    if (!parent_ || groupIndex_ == 0) return;
    // Siblings' fields are set directly, so their setters do not run this loop again.
    for (int i = 0; i < parent_->ControlCount(); ++i)
        if (auto* s = dynamic_cast<TSpeedButton*>(parent_->Controls(i)); s && s->groupIndex_ == groupIndex_)
            s->allowAllUp_ = v;
}

void TSpeedButton::UpdateGroup() {
    if (!parent_ || groupIndex_ == 0) return;
    for (int i = 0; i < parent_->ControlCount(); ++i)
        if (TControl* c = parent_->Controls(i); c != this) ButtonPressed(c, groupIndex_, this);
}

void TSpeedButton::Dispatch(Message& msg) {
    // The buttons of a group hear that one of them went down.
    if (msg.Msg == CM_BUTTONPRESSED) {
        auto* sender = static_cast<TSpeedButton*>(ControlOf(msg));
        // Only down buttons of the same group release, and only when the sender really is down.
        if (sender != this && int(msg.WParam) == groupIndex_ && down_ && sender->down_) {
            down_ = false;
            Invalidate();
        }
        return;
    }
    if (msg.Msg == CM_MOUSEENTER || msg.Msg == CM_MOUSELEAVE) {
        hot_ = msg.Msg == CM_MOUSEENTER;
        // Only the flat look changes with hover, so other buttons skip the repaint.
        if (flat_) Invalidate();
    }
    TGraphicControl::Dispatch(msg);
}

void TSpeedButton::MouseDown(TMouseButton b, TShiftState s, int x, int y) {
    if (b == mbLeft && Enabled()) {
        pressing_ = true;
        Invalidate();
    }
    TGraphicControl::MouseDown(b, s, x, y);
}

void TSpeedButton::MouseUp(TMouseButton b, TShiftState s, int x, int y) {
    bool was = pressing_;
    // Cleared on every release, so a drag that ends outside the button undoes the pressed look.
    pressing_ = false;
    Invalidate();
    TGraphicControl::MouseUp(b, s, x, y);
    RECT r = ClientRect();
    POINT p{x, y};
    // A click needs a left-button press that started on the button and ends inside it while
    // enabled.
    if (was && b == mbLeft && PtInRect(&r, p) && Enabled()) Click();
}

void TSpeedButton::Click() {
    // The token tells whether the button still exists after group notification. If it has been
    // destroyed, OnClick is skipped.
    auto alive = Alive();
    // With AllowAllUp a click toggles the button; otherwise it only pushes it down, and SetDown
    // ignores the request for a button outside any group.
    if (groupIndex_ != 0) SetDown(allowAllUp_ ? !down_ : true);
    if (!*alive) return;
    TGraphicControl::Click();
}

void TSpeedButton::Paint() {
    TCanvas* c = Canvas();
    RECT r = ClientRect();
    // Only a transparent flat button leaves its background unpainted.
    if (!transparent_ || !flat_) {
        c->Brush()->SetColor(clBtnFace);
        c->Brush()->SetStyle(bsSolid);
        c->FillRect(r);
    }
    bool sunken = pressing_ || down_;
    if (!flat_ || hot_ || sunken)
        DrawEdge(c->Handle(), &r,
                 sunken ? (flat_ ? BDR_SUNKENOUTER : EDGE_SUNKEN) : (flat_ ? BDR_RAISEDINNER : EDGE_RAISED),
                 BF_RECT | BF_ADJUST);
    // Pressed contents shift one pixel down and to the right.
    if (sunken) OffsetRect(&r, 1, 1);
    c->Font()->Assign(Font());
    if (!Enabled()) c->Font()->SetColor(clGrayText);
    c->Brush()->SetStyle(bsClear);
    std::string caption = Caption();
    RECT tr{0, 0, 0, 0};
    // DT_CALCRECT measures without drawing, so tr.right is the caption's width and tr.bottom its
    // height.
    if (!caption.empty()) c->DrawText(caption, tr, DT_CALCRECT | DT_SINGLELINE);
    int gw = glyph_->Empty() ? 0 : glyph_->Width(), gh = glyph_->Empty() ? 0 : glyph_->Height();
    // Spacing is added only when there is both a glyph and a caption.
    int space = (gw && tr.right) ? spacing_ : 0;
    int total = gw + space + tr.right;
    // A negative margin centres the content. Example: a 19-pixel-wide area with a 16-pixel glyph
    // and no caption starts at left + 1.
    int x = margin_ < 0 ? r.left + (r.Width() - total) / 2 : r.left + margin_;
    if (gw) {
        glyph_->SetTransparent(true);
        // blGlyphRight puts the caption first and the glyph after it; any other layout puts the
        // glyph first.
        c->Draw(layout_ == blGlyphRight ? x + tr.right + space : x, r.top + (r.Height() - gh) / 2, glyph_.get());
    }
    if (tr.right) {
        int tx = layout_ == blGlyphRight ? x : x + gw + space;
        RECT t{tx, r.top + (r.Height() - tr.bottom) / 2, tx + tr.right, r.top + (r.Height() + tr.bottom) / 2};
        c->DrawText(caption, t, DT_SINGLELINE);
    }
}

} // namespace tv
