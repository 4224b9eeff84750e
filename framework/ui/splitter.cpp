/*
 * Lets the user resize the visible sibling that touches this bar on its aligned side by dragging
 * with the left mouse button. MouseDown finds that sibling and records the press position along
 * the drag axis and the sibling's size at that moment. MouseMove turns the pointer's offset from
 * that position into a clamped new size, which OnCanResize may veto. MouseUp ends the drag and
 * raises OnMoved. The three handlers share target_, which is non-null only between a press that
 * found a sibling and the following release.
 */
#include "framework/ui/splitter.h"

#include <algorithm>

namespace tv {

using namespace tv::win;

TSplitter::TSplitter(TComponent* owner) : TGraphicControl(owner) {
    SetAlign(alLeft);
    SetBounds(0, 0, 3, 100);
    SetCursor(crHSplit);
}

void TSplitter::Publish(TPublisher& p) {
    p.Enum("Align", &TSplitter::Align, &TSplitter::SetAlign, TAlignInfo).Default(alLeft);
    p.Integer("MinSize", &TSplitter::MinSize, &TSplitter::SetMinSize).Default(30);
    p.Event("OnMoved", &TSplitter::OnMoved);
}

TControl* TSplitter::FindControl() const {
    if (!parent_) return nullptr;
    for (int i = 0; i < parent_->ControlCount(); ++i) {
        TControl* c = parent_->Controls(i);
        // A match must be visible, share the splitter's alignment and have its edge flush with the
        // splitter's edge on that side. For example, an alLeft splitter at Left 100 matches an
        // alLeft control with Left 0 and Width 100.
        if (c == this || !c->Visible() || c->Align() != Align()) continue;
        switch (Align()) {
        case alLeft:
            if (c->Left() + c->Width() == Left()) return c;
            break;
        case alRight:
            if (c->Left() == Left() + Width()) return c;
            break;
        case alTop:
            if (c->Top() + c->Height() == Top()) return c;
            break;
        case alBottom:
            if (c->Top() == Top() + Height()) return c;
            break;
        default: break;
        }
    }
    return nullptr;
}

void TSplitter::MouseDown(TMouseButton b, TShiftState s, int x, int y) {
    TGraphicControl::MouseDown(b, s, x, y);
    if (b != mbLeft) return;
    target_ = FindControl();
    if (!target_) return;
    bool horizontal = Align() == alLeft || Align() == alRight;
    // Screen coordinates are used because the splitter moves with the control it resizes, so
    // client coordinates would shift during the drag.
    POINT p = ClientToScreen({x, y});
    downPos_ = horizontal ? p.x : p.y;
    startSize_ = horizontal ? target_->Width() : target_->Height();
}

void TSplitter::MouseMove(TShiftState s, int x, int y) {
    TGraphicControl::MouseMove(s, x, y);
    if (!target_ || !controlState_.Contains(csLButtonDown)) return;
    bool horizontal = Align() == alLeft || Align() == alRight;
    POINT p = ClientToScreen({x, y});
    int delta = (horizontal ? p.x : p.y) - downPos_;
    // On the right or bottom side, moving toward the origin widens the control, so the sign flips.
    if (Align() == alRight || Align() == alBottom) delta = -delta;
    // The control keeps its minimum; the others keep theirs too.
    int room = horizontal ? parent_->ClientWidth() : parent_->ClientHeight();
    // The upper bound leaves minSize_ for the rest of the parent and room for the bar itself. With
    // room 400, minSize 30 and width 3, the bound is 367, so a start size of 100 dragged by +300
    // gives 367. The outer max keeps the bound at least minSize_ when room is small (room 50 gives
    // max(30, -13) = 30), which std::clamp requires.
    int size = std::clamp(startSize_ + delta, minSize_,
                          std::max(minSize_, room - minSize_ - (horizontal ? Width() : Height())));
    if (OnCanResize) {
        bool accept = true;
        // The handler may free the splitter or end the drag, so both are checked before the size
        // is applied.
        std::shared_ptr<bool> alive = Alive();
        OnCanResize(this, size, accept);
        if (!*alive || !accept || !target_) return;
    }
    if (horizontal)
        target_->SetWidth(size);
    else
        target_->SetHeight(size);
}

void TSplitter::MouseUp(TMouseButton b, TShiftState s, int x, int y) {
    // "moved" means a sibling was found at the press, not that its size actually changed.
    bool moved = target_ != nullptr;
    target_ = nullptr;
    TGraphicControl::MouseUp(b, s, x, y);
    if (moved && OnMoved) OnMoved(this);
}

void TSplitter::Paint() {
    TCanvas* c = Canvas();
    c->Brush()->SetColor(Color());
    c->FillRect(ClientRect());
}

} // namespace tv
