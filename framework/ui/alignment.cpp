// Alignment: the children of a windowed control take their places in the
// order top, bottom, left, right, client; controls without alignment keep
// their distances to the anchored sides when the parent changes size.
#include <algorithm>

#include "framework/ui/controls.h"

namespace tv {

using namespace tv::win;

void TWinControl::EnableAlign() {
    // The level never goes below zero, so an extra EnableAlign does no harm.
    if (alignLevel_ > 0) --alignLevel_;
    if (alignLevel_ == 0 && alignPending_) Realign();
}

void TWinControl::Realign() {
    // Realigning is put off while alignment is disabled or while the control is loading or being
    // destroyed; alignPending_ records that a realign is owed.
    if (alignLevel_ > 0 || ComponentState().Contains(csLoading) || ComponentState().Contains(csDestroying)) {
        alignPending_ = true;
        return;
    }
    // Raising the level stops the children's SetBounds calls from starting a nested Realign.
    ++alignLevel_;
    try {
        RECT r = ClientRect();
        AdjustClientRect(r);
        AlignControls(nullptr, r);
    } catch (...) {
        // Restores the level before rethrowing, so a failed layout does not leave alignment
        // disabled; alignPending_ stays set for the next try.
        --alignLevel_;
        throw;
    }
    --alignLevel_;
    alignPending_ = false;
}

void TWinControl::RealignAfterResize() {
    RECT r = ClientRect();
    // A negative lastClientW_ means no earlier size is known: the first call only records the
    // size. Example: the width goes from 300 to 340, so dw is 40.
    if (lastClientW_ >= 0 && (r.right != lastClientW_ || r.bottom != lastClientH_))
        AnchorChildren(r.right - lastClientW_, r.bottom - lastClientH_);
    lastClientW_ = r.right;
    lastClientH_ = r.bottom;
    Realign();
}

void TWinControl::AnchorChildren(int dw, int dh) {
    // The level is lowered directly, not through EnableAlign, so no realign runs here;
    // RealignAfterResize calls Realign right after.
    DisableAlign();
    for (TControl* c : std::vector<TControl*>(controls_)) {
        // Aligned controls are placed by AlignControls; only unaligned ones follow their anchors.
        if (c->Align() != alNone) continue;
        TAnchors a = c->Anchors();
        int l = c->Left(), t = c->Top(), w = c->Width(), h = c->Height();
        // Anchored left and right, the control stretches by dw; anchored only right, it moves by
        // dw.
        if (a.Contains(akRight)) {
            if (a.Contains(akLeft))
                w += dw;
            else
                l += dw;
        } else if (!a.Contains(akLeft)) {
            // Anchored on neither side, the control moves by half the change and stays centred: dw
            // 40 moves it 20.
            l += dw / 2;
        }
        if (a.Contains(akBottom)) {
            if (a.Contains(akTop))
                h += dh;
            else
                t += dh;
        } else if (!a.Contains(akTop)) {
            t += dh / 2;
        }
        c->SetBounds(l, t, w, h);
    }
    --alignLevel_;
}

void TWinControl::AlignControls(TControl* /*control*/, RECT& rect) {
    // Each placed control takes its strip out of rect, so the client control gets what the edge
    // controls leave.
    static const TAlign order[] = {alTop, alBottom, alLeft, alRight, alClient};
    for (TAlign a : order) {
        std::vector<TControl*> list;
        for (TControl* c : controls_)
            if (c->Align() == a && c->Visible()) list.push_back(c);
        // Within one alignment the controls keep their order on the screen.
        std::stable_sort(list.begin(), list.end(), [a](TControl* x, TControl* y) {
            switch (a) {
            case alTop: return x->Top() < y->Top();
            // Bottom controls sort by bottom edge, lowest first, so the lowest one is placed
            // against the bottom; right controls follow the same rule with their right edges.
            case alBottom: return x->Top() + x->Height() > y->Top() + y->Height();
            case alLeft: return x->Left() < y->Left();
            case alRight: return x->Left() + x->Width() > y->Left() + y->Width();
            default: return false;
            }
        });
        for (TControl* c : list) {
            int w = rect.right - rect.left, h = rect.bottom - rect.top;
            switch (a) {
            case alTop:
                // Example: rect 0,0,200,100 and a top control 20 high gives bounds 0,0,200,20, and
                // rect.top becomes 20.
                c->SetBounds(rect.left, rect.top, w, c->Height());
                rect.top += c->Height();
                break;
            case alBottom:
                c->SetBounds(rect.left, rect.bottom - c->Height(), w, c->Height());
                rect.bottom -= c->Height();
                break;
            case alLeft:
                c->SetBounds(rect.left, rect.top, c->Width(), h);
                rect.left += c->Width();
                break;
            case alRight:
                c->SetBounds(rect.right - c->Width(), rect.top, c->Width(), h);
                rect.right -= c->Width();
                break;
            // Every alClient control gets the same remaining rectangle; in the example above,
            // after a 19-high bottom control and a 50-wide left control, that is 50,20,150,61.
            case alClient: c->SetBounds(rect.left, rect.top, w, h); break;
            default: break;
            }
        }
    }
}

} // namespace tv
