/*
 * Draws and handles input for a text label, a push button, a bevelled panel and a status bar, and
 * runs a repeating timer component. Each Publish registers the properties that stored definitions
 * read and write, with their defaults. Setters change fields that Paint reads later, and Paint
 * draws everything from that state on each repaint. A label sizes itself to its text, and a button
 * sets its form's modal result before the base click handling runs. The timer creates a platform
 * timer once loading has finished and drops the callback's work once the component is gone.
 */
#include "framework/ui/basiccontrols.h"

#include <algorithm>

#include "core/strutils.h"
#include "framework/ui/application.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/edges.h"
#include "platform/gdi/text.h"
#include "platform/region.h"
#include "platform/window/input.h"
#include "platform/window/timer.h"

namespace tv {

using namespace tv::win;

const TEnumInfo TBevelCutInfo{"TBevelCut", {"bvNone", "bvLowered", "bvRaised", "bvSpace"}};

namespace {
// Center and right justification map to their DrawText flags; any other value draws left-aligned.
UINT AlignmentFormat(TAlignment a) { return a == taCenter ? DT_CENTER : a == taRightJustify ? DT_RIGHT : DT_LEFT; }
} // namespace

// --- TLabel -----------------------------------------------------------------------------

TLabel::TLabel(TComponent* owner) : TGraphicControl(owner) {
    // The style set is replaced as a whole, not added to.
    controlStyle_ = TControlStyle{csReplicatable};
    SetBounds(0, 0, 65, 17);
}

void TLabel::Publish(TPublisher& p) {
    p.Enum("Alignment", &TLabel::Alignment, &TLabel::SetAlignment, TAlignmentInfo).Default(taLeftJustify);
    p.Boolean("AutoSize", &TLabel::AutoSize, &TLabel::SetAutoSize).Default(true);
    p.Component("FocusControl", &TLabel::FocusControl, &TLabel::SetFocusControl);
    p.Boolean("Transparent", &TLabel::Transparent, &TLabel::SetTransparent).Default(false);
    p.Boolean("WordWrap", &TLabel::WordWrap, &TLabel::SetWordWrap).Default(false);
}

void TLabel::Dispatch(Message& msg) {
    if (msg.Msg == CM_TEXTCHANGED || msg.Msg == CM_FONTCHANGED) {
        // A text or font change resizes the label and repaints it without passing the message to
        // the base class.
        AdjustBounds();
        Invalidate();
        return;
    }
    if (msg.Msg == CM_DIALOGCHAR) {
        // The label's accelerator moves focus to FocusControl; Result 1 marks the character as
        // used, and an unmatched character still goes no further.
        if (focusControl_ && IsAccel(char32_t(msg.WParam), Caption()) && focusControl_->CanFocus()) {
            focusControl_->SetFocus();
            msg.Result = 1;
        }
        return;
    }
    TGraphicControl::Dispatch(msg);
}

void TLabel::Loaded() {
    TGraphicControl::Loaded();
    // AdjustBounds does nothing while loading, so the size is measured here, once every stored
    // property is set.
    AdjustBounds();
}

void TLabel::AdjustBounds() {
    if (!autoSize_ || ComponentState().Contains(csLoading)) return;
    HDC dc = CreateCompatibleDC(nullptr);
    TCanvas c;
    c.SetHandle(dc);
    c.Font()->Assign(Font());
    // With word wrap the width stays fixed and only the height is measured; without it a width of
    // 0 lets DT_CALCRECT size a single line.
    RECT r{0, 0, wordWrap_ ? Width() : 0, 0};
    // An empty caption is measured as a space, so the label keeps the height of one line instead
    // of shrinking to zero.
    c.DrawText(Caption().empty() ? " " : Caption(), r, DT_CALCRECT | (wordWrap_ ? DT_WORDBREAK : 0));
    // Detaches the canvas from the DC before the DC is deleted.
    c.SetHandle(nullptr);
    DeleteDC(dc);
    SetBounds(Left(), Top(), wordWrap_ ? Width() : r.right, r.bottom);
}

void TLabel::Paint() {
    TCanvas* c = Canvas();
    RECT r = ClientRect();
    const UINT format = DrawTextBiDiModeFlags(AlignmentFormat(alignment_) | (wordWrap_ ? DT_WORDBREAK : 0));
    if (transparent_) {
        c->Brush()->SetStyle(bsClear);
    } else {
        c->Brush()->SetColor(Color());
        c->Brush()->SetStyle(bsSolid);
        c->FillRect(r);
    }
    c->Font()->Assign(Font());
    // A disabled label draws its text in grey.
    if (!Enabled()) c->Font()->SetColor(clGrayText);
    if (transparent_) {
        c->DrawText(Caption(), r, format);
        return;
    }
    // The text goes over the rectangle just filled, without a background of
    // its own; the brush stays solid, so that a repaint makes no brush again.
    // (Drawn opaque, its background would be the same colour.)
    HDC dc = c->Handle();
    // SetBkMode returns the previous mode, which is put back after drawing.
    const int mode = SetBkMode(dc, TRANSPARENT);
    c->DrawText(Caption(), r, format);
    SetBkMode(dc, mode);
}

// --- TButton ----------------------------------------------------------------------------

TButton::TButton(TComponent* owner) : TCustomControl(owner) {
    SetBounds(0, 0, 75, 25);
    SetTabStop(true);
    SetColor(clBtnFace);
}

void TButton::Publish(TPublisher& p) {
    p.Boolean("Cancel", &TButton::Cancel, &TButton::SetCancel).Default(false);
    p.Boolean("Default", &TButton::Default, &TButton::SetDefault).Default(false);
    p.Integer("ModalResult", &TButton::ModalResult, &TButton::SetModalResult).Idents(ModalResultIdents()).Default(0);
    p.Boolean("TabStop", &TButton::TabStop, &TButton::SetTabStop).Default(true);
}

void TButton::Click() {
    auto alive = Alive();
    // The form's result first: a handler may still change or clear it.
    if (TCustomForm* f = GetParentForm(this); f && modalResult_ != mrNone) f->SetModalResult(modalResult_);
    TCustomControl::Click();
}

void TButton::Dispatch(Message& msg) {
    switch (msg.Msg) {
    case CM_DIALOGKEY:
        // Enter clicks a Default button and Esc clicks a Cancel button, but only with no shift
        // keys held and only when the button is enabled and showing.
        if (((msg.WParam == WPARAM(VK_RETURN) && default_) || (msg.WParam == WPARAM(VK_ESCAPE) && cancel_)) &&
            KeyboardShiftState().Empty() && Enabled() && Showing()) {
            Click();
            msg.Result = 1;
        }
        return;
    case CM_DIALOGCHAR:
        if (IsAccel(char32_t(msg.WParam), Caption()) && CanFocus()) {
            Click();
            msg.Result = 1;
        }
        return;
    // A dialog code of 0 asks for no special keys, so arrows, Tab and Enter stay with the dialog.
    case WM_GETDLGCODE: msg.Result = 0; return;
    case WM_KEYDOWN:
        // Space only shows the button as pressed; the click comes on key-up.
        if (msg.WParam == WPARAM(VK_SPACE)) {
            pressed_ = true;
            Invalidate();
        }
        break;
    case WM_KEYUP:
        if (msg.WParam == WPARAM(VK_SPACE) && pressed_) {
            pressed_ = false;
            Invalidate();
            Click();
            // Returns without passing the key-up on after the click.
            return;
        }
        break;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        // A press focuses the button and shows it pressed; the message then goes on to
        // TCustomControl::Dispatch.
        if (CanFocus()) SetFocus();
        pressed_ = true;
        Invalidate();
        break;
    case WM_LBUTTONUP:
        pressed_ = false;
        Invalidate();
        break;
    case WM_SETFOCUS:
    case WM_KILLFOCUS: Invalidate(); break;
    default: break;
    }
    TCustomControl::Dispatch(msg);
}

void TButton::Paint() {
    TCanvas* c = Canvas();
    RECT r = ClientRect();
    c->Brush()->SetColor(clBtnFace);
    c->FillRect(r);
    // A default or focused button gets a one-pixel frame, and the edge is drawn inside it.
    if (default_ || Focused()) {
        c->Brush()->SetColor(clWindowFrame);
        c->FrameRect(r);
        InflateRect(&r, -1, -1);
    }
    // BF_ADJUST shrinks r past the edge, so the caption and the focus rectangle sit inside it.
    DrawEdge(c->Handle(), &r, pressed_ ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT | BF_ADJUST);
    c->Brush()->SetStyle(bsClear);
    c->Font()->Assign(Font());
    if (!Enabled()) c->Font()->SetColor(clGrayText);
    // A pressed caption shifts one pixel right and down.
    if (pressed_) OffsetRect(&r, 1, 1);
    c->DrawText(Caption(), r, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DrawTextBiDiModeFlagsReadingOnly());
    if (Focused()) {
        RECT f = r;
        InflateRect(&f, -2, -2);
        c->DrawFocusRect(f);
    }
}

// --- TPanel -----------------------------------------------------------------------------

TPanel::TPanel(TComponent* owner) : TCustomControl(owner) {
    controlStyle_ = TControlStyle{csAcceptsControls, csCaptureMouse, csClickEvents, csSetCaption,
                                  csOpaque,          csDoubleClicks, csReplicatable};
    SetBounds(0, 0, 185, 41);
    SetColor(clBtnFace);
}

void TPanel::Publish(TPublisher& p) {
    p.Enum("Alignment", &TPanel::Alignment, &TPanel::SetAlignment, TAlignmentInfo).Default(taCenter);
    p.Enum("BevelInner", &TPanel::BevelInner, &TPanel::SetBevelInner, TBevelCutInfo).Default(bvNone);
    p.Enum("BevelOuter", &TPanel::BevelOuter, &TPanel::SetBevelOuter, TBevelCutInfo).Default(bvRaised);
    p.Integer("BevelWidth", &TPanel::BevelWidth, &TPanel::SetBevelWidth).Default(1);
    p.Integer("BorderWidth", &TPanel::BorderWidth, &TPanel::SetBorderWidth).Default(0);
}

void TPanel::AdjustClientRect(RECT& r) {
    // Example: border 2 and both bevels of width 1 shrink the client area by 4 pixels on each
    // side.
    int b = borderWidth_ + (bevelOuter_ != bvNone ? bevelWidth_ : 0) + (bevelInner_ != bvNone ? bevelWidth_ : 0);
    InflateRect(&r, -b, -b);
}

void TPanel::Paint() {
    TCanvas* c = Canvas();
    RECT r = ClientRect();
    c->Brush()->SetColor(Color());
    c->Brush()->SetStyle(bsSolid);
    c->FillRect(r);
    auto bevel = [&](TBevelCut cut) {
        if (cut == bvNone) return;
        // Each pass draws one ring and BF_ADJUST moves r inward; the loop stops early once r is
        // empty.
        for (int i = 0; i < bevelWidth_ && r.right > r.left && r.bottom > r.top; ++i)
            DrawEdge(c->Handle(), &r,
                     cut == bvLowered  ? BDR_SUNKENOUTER
                     : cut == bvRaised ? BDR_RAISEDINNER
                                       : 0,
                     BF_RECT | BF_ADJUST);
    };
    bevel(bevelOuter_);
    InflateRect(&r, -borderWidth_, -borderWidth_);
    bevel(bevelInner_);
    c->Brush()->SetStyle(bsClear);
    c->Font()->Assign(Font());
    // Keeps the caption 2 pixels off the inner bevel on each side.
    InflateRect(&r, -2, 0);
    c->DrawText(Caption(), r, DrawTextBiDiModeFlags(AlignmentFormat(Alignment()) | DT_VCENTER | DT_SINGLELINE));
}

// --- TStatusBar -------------------------------------------------------------------------

void TStatusPanel::Publish(TPublisher& p) {
    p.Enum("Alignment", &TStatusPanel::Alignment, &TStatusPanel::SetAlignment, TAlignmentInfo).Default(taLeftJustify);
    p.Enum("Bevel", &TStatusPanel::Bevel, &TStatusPanel::SetBevel, TBevelCutInfo).Default(bvLowered);
    p.String("Text", &TStatusPanel::Text, &TStatusPanel::SetText);
    p.Integer("Width", &TStatusPanel::Width, &TStatusPanel::SetWidth).NoDefault();
}

// The panel collection reports the status bar as its owner.
TPersistent* TStatusPanels::GetOwner() const { return bar_; }

void TStatusPanels::Update(TCollectionItem*) {
    // Any panel change repaints the whole bar.
    if (bar_) bar_->Invalidate();
}

TStatusBar::TStatusBar(TComponent* owner) : TCustomControl(owner), panels_(std::make_unique<TStatusPanels>(this)) {
    controlStyle_ = TControlStyle{csCaptureMouse, csClickEvents, csDoubleClicks, csOpaque};
    SetColor(clBtnFace);
    SetBounds(0, 0, 200, 19);
    SetAlign(alBottom);
}

TStatusBar::~TStatusBar() = default;

void TStatusBar::Publish(TPublisher& p) {
    p.Collection("Panels", &TStatusBar::Panels, &TStatusBar::SetPanels);
    p.Boolean("SimplePanel", &TStatusBar::SimplePanel, &TStatusBar::SetSimplePanel).Default(false);
    p.String("SimpleText", &TStatusBar::SimpleText, &TStatusBar::SetSimpleText);
    p.Boolean("SizeGrip", &TStatusBar::SizeGrip, &TStatusBar::SetSizeGrip).Default(true);
    p.Enum("Align", &TStatusBar::Align, &TStatusBar::SetAlign, TAlignInfo).Default(alBottom);
}

RECT TStatusBar::PanelRect(int index) {
    RECT c = ClientRect();
    int x = 0;
    for (int i = 0; i < panels_->Count(); ++i) {
        int w = panels_->Items(i)->Width();
        // The last panel takes what is left.
        int right = i == panels_->Count() - 1 ? c.right : x + w;
        if (i == index) return {x, c.top + 2, right, c.bottom};
        x += w;
    }
    // An index out of range gives an empty rectangle.
    return {};
}

void TStatusBar::Paint() {
    TCanvas* cv = Canvas();
    RECT c = ClientRect();
    cv->Brush()->SetColor(Color());
    cv->Brush()->SetStyle(bsSolid);
    cv->FillRect(c);
    cv->Font()->Assign(Font());
    auto text = [&](RECT r, const std::string& s, TAlignment a) {
        InflateRect(&r, -3, 0);
        cv->Brush()->SetStyle(bsClear);
        // A panel is one line: the lines of a message stay apart by a space.
        std::string line = StringReplace(StringReplace(s, "\r\n", " ", rfReplaceAll), "\n", " ", rfReplaceAll);
        line = StringReplace(line, "\r", " ", rfReplaceAll);
        cv->DrawText(line, r, AlignmentFormat(a) | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    };
    if (simplePanel_) {
        // Simple mode draws SimpleText across the whole bar, with no panels or bevels.
        text(c, simpleText_, taLeftJustify);
        return;
    }
    for (int i = 0; i < panels_->Count(); ++i) {
        RECT r = PanelRect(i);
        TStatusPanel* p = panels_->Items(i);
        RECT e = r;
        // BF_ADJUST shrinks e past the bevel, so the text sits inside it.
        if (p->Bevel() != bvNone)
            DrawEdge(cv->Handle(), &e, p->Bevel() == bvLowered ? BDR_SUNKENOUTER : BDR_RAISEDINNER,
                     BF_RECT | BF_ADJUST);
        text(e, p->Text(), p->Alignment());
    }
}

// --- TTimer -----------------------------------------------------------------------------

TTimer::TTimer(TComponent* owner) : TComponent(owner) {}

TTimer::~TTimer() {
    if (id_) KillTimer(nullptr, id_);
}

void TTimer::Publish(TPublisher& p) {
    p.Boolean("Enabled", &TTimer::Enabled, &TTimer::SetEnabled).Default(true);
    p.Integer("Interval", &TTimer::Interval, &TTimer::SetInterval).Default(1000);
    p.Event("OnTimer", &TTimer::OnTimer);
}

void TTimer::SetEnabled(bool v) {
    if (v == enabled_) return;
    enabled_ = v;
    UpdateTimer();
}

void TTimer::SetInterval(int v) {
    if (v == interval_) return;
    interval_ = v;
    UpdateTimer();
}

void TTimer::Loaded() {
    TComponent::Loaded();
    UpdateTimer();
}

void TTimer::UpdateTimer() {
    // Every change kills and recreates the timer, so the interval starts counting again.
    if (id_) KillTimer(nullptr, id_);
    id_ = 0;
    // Disabled, a zero or negative interval, or loading leaves no timer; Loaded calls this again
    // afterwards.
    if (!enabled_ || interval_ <= 0 || ComponentState().Contains(csLoading)) return;
    // The callback checks the watched flag, so a tick that arrives after the component is gone
    // does nothing.
    auto alive = token_.Watch();
    id_ = SetTimer(nullptr, 0, UINT(interval_), [this, alive](HWND, UINT, UINT_PTR, DWORD) {
        if (!*alive || !OnTimer) return;
        try {
            OnTimer(this);
        } catch (...) {
            // An exception from OnTimer goes to the application, with a null sender if the timer
            // was destroyed inside the handler.
            if (Application) Application->HandleException(*alive ? this : nullptr);
        }
    });
}

} // namespace tv
