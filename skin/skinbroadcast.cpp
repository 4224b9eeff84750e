/*
 * Sends skin-manager commands to the application's forms and down through their controls, and
 * turns window redrawing off and back on around a skin change. Forms come from the application's
 * component list. Top-level shown forms are locked with WM_SETREDRAW before a load or refresh and
 * unlocked afterwards. On unlock, forms skinned by the same manager also get their region rebuilt,
 * an optional fade and a full redraw.
 */
#include "skin/skinbroadcast.h"

#include <vector>

#include "framework/ui/application.h"
#include "framework/ui/forms.h"
#include "platform/window/paint.h"
#include "platform/window/queue.h"
#include "platform/window/styles.h"
#include "skin/commondata.h"
#include "skin/formanimation.h"
#include "skin/skinmanager.h"
#include "skin/skinmessage.h"
#include "skin/skinprovider.h"

namespace tv {

using namespace win;

namespace {

bool Designing(const TComponent& c) { return c.ComponentState().Contains(csDesigning); }

// MDI children and forms being destroyed never take part in a broadcast.
bool Broadcastable(TCustomForm* f) {
    return f && f->FormStyle() != fsMDIChild && !f->ComponentState().Contains(csDestroying);
}

// Only parentless, visible forms with a window handle have their redrawing switched, so embedded
// forms are never locked.
bool TopLevelShown(TCustomForm* f) { return Broadcastable(f) && !f->Parent() && f->Visible() && f->HandleAllocated(); }

// Visits the application's components from the last index down to zero and skips any component
// that is not a form.
template <class Each>
void FormsLastFirst(Each each) {
    if (!Application) return;
    for (int i = Application->ComponentCount() - 1; i >= 0; --i)
        if (auto* f = dynamic_cast<TCustomForm*>(Application->Components(i))) each(f);
}

// Wraps the sub-command and the manager in one command message and hands it to every broadcastable
// form.
void Send(TsSkinManager& sm, int sub) {
    Message msg = ManagerCommand(sub, &sm);
    BroadcastToForms(msg);
}

} // namespace

void LockFormsRedraw() {
    FormsLastFirst([](TCustomForm* f) {
        if (TopLevelShown(f)) SendMessage(f->Handle(), WM_SETREDRAW, 0, 0);
    });
}

// Unlocking walks forms from first to last, the reverse of the locking order.
void UnlockFormsRedraw(TsSkinManager* sm, bool repaint) {
    if (!Application) return;
    for (int i = 0; i < Application->ComponentCount(); ++i) {
        auto* f = dynamic_cast<TCustomForm*>(Application->Components(i));
        if (!TopLevelShown(f)) continue;
        HWND wnd = f->Handle();
        TsSkinProvider* p = ProviderOf(wnd);
        // Only forms whose provider belongs to this manager get the fade, region rebuild and full
        // redraw; any other form just gets redrawing back.
        if (repaint && p && sm && p->SkinData()->GetSkinManager() == sm) {
            TacSkinChanging* fade = sm->AnimEffects()->SkinChanging();
            if (fade->Active()) AnimateForm(f, fade->Time());
            SendMessage(wnd, WM_SETREDRAW, 1, 0);
            // The old region is dropped without redrawing, because the provider rebuilds it and
            // the redraw below paints everything at once.
            SetWindowRgn(wnd, nullptr, FALSE);
            p->UpdateWindowRegion(false);
            // RDW_FRAME repaints the non-client area as well, and RDW_UPDATENOW paints before the
            // call returns.
            RedrawWindow(wnd, nullptr, nullptr,
                         RDW_INVALIDATE | RDW_NOERASE | RDW_ALLCHILDREN | RDW_UPDATENOW | RDW_FRAME);
            continue;
        }
        SendMessage(wnd, WM_SETREDRAW, 1, 0);
        if (repaint)
            RedrawWindow(wnd, nullptr, nullptr,
                         RDW_INVALIDATE | RDW_NOERASE | RDW_ALLCHILDREN | RDW_UPDATENOW | RDW_FRAME);
    }
}

namespace {

bool Destroying(const TComponent* c) { return c->ComponentState().Contains(csDestroying); }

// A control that answers the skinned query takes a skin message through its
// own window procedure and hands it on to its children itself.
void Deliver(TControl* c, const Message& msg) {
    // A windowed control with a handle gets the message through its window procedure; otherwise
    // Perform dispatches it on the object directly.
    auto* w = dynamic_cast<TWinControl*>(c);
    if (w && w->HandleAllocated())
        SendMessage(w->Handle(), msg.Msg, msg.WParam, msg.LParam);
    else
        c->Perform(msg.Msg, msg.WParam, msg.LParam);
}

void Walk(TWinControl* parent, const Message& msg) {
    // A child may go while the message is handled: the list is copied and
    // each control checked again before its turn.
    std::vector<TControl*> children;
    for (int i = 0; i < parent->ControlCount(); ++i) children.push_back(parent->Controls(i));
    for (TControl* c : children) {
        if (!parent->ContainsControl(c) || Destroying(c)) continue;
        auto* w = dynamic_cast<TWinControl*>(c);
        // An unskinned windowed child is not sent the message itself; only its descendants are
        // reached by recursion.
        if (!w)
            c->Perform(msg.Msg, msg.WParam, msg.LParam);
        else if (ControlIsSkinned(w))
            Deliver(w, msg);
        else
            Walk(w, msg);
    }
}

} // namespace

void BroadcastToChildren(TWinControl* parent, Message& msg) {
    if (!parent) return;
    try {
        Walk(parent, msg);
    } catch (...) {
        // A failing control ends the walk; the skin change goes on.
    }
}

void BroadcastToForms(Message& msg) {
    FormsLastFirst([&](TCustomForm* f) {
        if (!Broadcastable(f)) return;
        // A form with a provider hands the message on to its controls itself.
        bool passesOn = ControlIsSkinned(f);
        Deliver(f, msg);
        if (!passesOn && !Destroying(f)) BroadcastToChildren(f, msg);
        // The MDI client window is sent the message directly once the form has survived delivery.
        if (!Destroying(f) && f->FormStyle() == fsMDIForm && f->ClientHandle())
            SendMessage(f->ClientHandle(), msg.Msg, msg.WParam, msg.LParam);
    });
}

void ApplySkinToForms(TsSkinManager& sm) {
    // At run time, forms stay locked until a later refresh unlocks them.
    if (!Designing(sm)) LockFormsRedraw();
    Send(sm, SKCMD_SKIN_LOADED);
}

void RepaintSkinnedForms(TsSkinManager& sm) {
    if (!Designing(sm)) Send(sm, SKCMD_BEFORE_REFRESH);
    bool loading = sm.ComponentState().Contains(csLoading);
    // A full lock, refresh and repaint happens only at run time, after loading, once a main form
    // exists.
    if (!Designing(sm) && !loading && Application && Application->MainForm()) {
        LockFormsRedraw();
        Send(sm, SKCMD_REFRESH);
        UnlockFormsRedraw(&sm, true);
    } else {
        Send(sm, SKCMD_REFRESH);
        // Forms locked by the skin change get their redrawing back.
        if (!Designing(sm)) UnlockFormsRedraw(&sm, false);
    }
}

// Removal only sends the command and takes no redraw lock.
void RemoveSkinFromForms(TsSkinManager& sm) { Send(sm, SKCMD_SKIN_REMOVED); }

} // namespace tv
