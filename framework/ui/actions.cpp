/*
 * Routes commands shared by menus, buttons and keys through a chain of handlers and keeps every
 * control linked to a command in step with its state. An action keeps the links that point at it
 * in `clients_`; `TActionLink::SetAction` is the only code here that adds or removes entries, and
 * `Change` pushes each property change to every link. Running or updating a contained action asks,
 * in order, its list's handler, the application's handler, the action's own event, and then the
 * focused control, the active form and the main form, stopping at the first that takes it.
 * `TCustomActionList` owns the membership of its actions and turns a shortcut key into `Execute`.
 * The standard actions at the end close the main form, choose a printer, arrange MDI children and
 * send clipboard messages to the focused edit control.
 */
#include "framework/ui/actions.h"

#include <algorithm>

#include "framework/ui/application.h"
#include "framework/ui/forms.h"
#include "framework/ui/printers.h"
#include "framework/ui/screen.h"
#include "framework/ui/stdctrls/printersetupdialog.h"

namespace tv {

using namespace tv::win;

namespace {
// Targets of an action that no handler took: the focused control, the active
// form, the main form.
bool DispatchToTargets(TBasicAction* a, bool execute) {
    std::vector<TControl*> targets;
    if (Screen && Screen->ActiveControl()) targets.push_back(Screen->ActiveControl());
    if (Screen && Screen->ActiveForm()) targets.push_back(Screen->ActiveForm());
    if (Application && Application->MainForm()) targets.push_back(Application->MainForm());
    for (TControl* t : targets)
        if (execute ? t->ExecuteAction(a) : t->UpdateAction(a)) return true;
    return false;
}
} // namespace

// --- TBasicAction --------------------------------------------------------------------

TBasicAction::TBasicAction(TComponent* owner) : TComponent(owner) {}

TBasicAction::~TBasicAction() {
    // Iterates over a copy because SetAction(nullptr) erases the link from clients_, which would
    // invalidate iterators into the vector being walked.
    for (TActionLink* l : std::vector<TActionLink*>(clients_)) l->SetAction(nullptr);
}

void TBasicAction::Publish(TPublisher& p) {
    p.Event("OnExecute", &TBasicAction::OnExecute);
    p.Event("OnUpdate", &TBasicAction::OnUpdate);
}

bool TBasicAction::Execute() {
    // The result means handled, so an action with no OnExecute reports false and lets its callers
    // try further targets.
    if (!OnExecute) return false;
    OnExecute(this);
    return true;
}

bool TBasicAction::Update() {
    if (!OnUpdate) return false;
    OnUpdate(this);
    return true;
}

void TBasicAction::Change() {
    // Walks a copy, so the loop stays valid if a link's Changed makes clients_ grow or shrink.
    for (TActionLink* l : std::vector<TActionLink*>(clients_)) l->Changed();
}

// --- TContainedAction ----------------------------------------------------------------

TContainedAction::~TContainedAction() {
    // Leaves the list holding no pointer to an action being destroyed.
    if (actionList_) actionList_->RemoveAction(this);
}

void TContainedAction::Publish(TPublisher& p) {
    p.String("Category", &TContainedAction::Category, &TContainedAction::SetCategory);
}

void TContainedAction::SetActionList(TCustomActionList* list) {
    if (list == actionList_) return;
    // RemoveAction sets actionList_ to null and AddAction sets it to the new list; a null list
    // therefore only detaches the action.
    if (actionList_) actionList_->RemoveAction(this);
    if (list) list->AddAction(this);
}

// Returns -1 when the action is in no list.
int TContainedAction::Index() const { return actionList_ ? actionList_->IndexOf(this) : -1; }

TComponent* TContainedAction::GetParentComponent() const { return actionList_; }

void TContainedAction::SetParentComponent(TComponent* parent) {
    // A parent that is not an action list is ignored, and the current list is kept.
    if (auto* l = dynamic_cast<TCustomActionList*>(parent)) SetActionList(l);
}

bool TContainedAction::Execute() {
    auto alive = std::make_shared<bool>(true);
    // The list's OnExecute handler, then the application's, then the action's own OnExecute, then
    // the focused control, active form and main form; the first that handles it wins.
    if (actionList_ && actionList_->ExecuteAction(this)) return true;
    if (Application && Application->ExecuteAction(this)) return true;
    if (TBasicAction::Execute()) return true;
    return DispatchToTargets(this, true);
}

bool TContainedAction::Update() {
    if (actionList_ && actionList_->UpdateAction(this)) return true;
    if (Application && Application->UpdateAction(this)) return true;
    if (TBasicAction::Update()) return true;
    return DispatchToTargets(this, false);
}

// --- TCustomAction -------------------------------------------------------------------

void TCustomAction::Publish(TPublisher& p) {
    p.Boolean("AutoCheck", &TCustomAction::AutoCheck, &TCustomAction::SetAutoCheck).Default(false);
    p.String("Caption", &TCustomAction::Caption, &TCustomAction::SetCaption);
    p.Boolean("Checked", &TCustomAction::Checked, &TCustomAction::SetChecked).Default(false);
    p.Boolean("Enabled", &TCustomAction::Enabled, &TCustomAction::SetEnabled).Default(true);
    p.Integer("GroupIndex", &TCustomAction::GroupIndex, &TCustomAction::SetGroupIndex).Default(0);
    p.Integer("HelpContext", &TCustomAction::HelpContext, &TCustomAction::SetHelpContext).Default(0);
    p.String("Hint", &TCustomAction::Hint, &TCustomAction::SetHint);
    p.Integer("ImageIndex", &TCustomAction::ImageIndex, &TCustomAction::SetImageIndex).Default(-1);
    p.Integer("ShortCut", &TCustomAction::ShortCut, &TCustomAction::SetShortCut).Default(0);
    p.Boolean("Visible", &TCustomAction::Visible, &TCustomAction::SetVisible).Default(true);
}

// clang-format off
void TCustomAction::SetCaption(const std::string& v) { if (v != caption_) { caption_ = v; Change(); } }
void TCustomAction::SetEnabled(bool v) { if (v != enabled_) { enabled_ = v; Change(); } }
void TCustomAction::SetHint(const std::string& v) { if (v != hint_) { hint_ = v; Change(); } }
void TCustomAction::SetImageIndex(int v) { if (v != imageIndex_) { imageIndex_ = v; Change(); } }
void TCustomAction::SetShortCut(TShortCut v) { if (v != shortCut_) { shortCut_ = v; Change(); } }
void TCustomAction::SetVisible(bool v) { if (v != visible_) { visible_ = v; Change(); } }
// clang-format on

void TCustomAction::SetChecked(bool v) {
    if (v == checked_) return;
    checked_ = v;
    // Actions of one group are checked one at a time.
    if (v && groupIndex_ > 0 && ActionList()) {
        // Unchecks every other action in the same list with the same positive GroupIndex; those
        // calls pass false, so they never reach this loop, and already unchecked ones return at
        // once.
        for (int i = 0; i < ActionList()->ActionCount(); ++i)
            if (auto* o = dynamic_cast<TCustomAction*>(ActionList()->Actions(i));
                o && o != this && o->groupIndex_ == groupIndex_)
                o->SetChecked(false);
    }
    // Notifies the links only after the rest of the group has been cleared.
    Change();
}

bool TCustomAction::Update() {
    bool handled = TContainedAction::Update();
    // When nobody handled the update and disableIfNoHandler_ is set, Enabled follows whether
    // OnExecute is assigned, so an action with no handler greys out its controls.
    if (!handled && disableIfNoHandler_) SetEnabled(static_cast<bool>(OnExecute));
    return handled;
}

bool TCustomAction::Execute() {
    auto alive = std::make_shared<bool>(true);
    // Updating first makes Enabled current, so a disabled action returns false without running any
    // handler.
    Update();
    if (!enabled_) return false;
    // AutoCheck flips Checked before the handlers run, so they see the new state.
    if (autoCheck_) SetChecked(!checked_);
    return TContainedAction::Execute();
}

// --- TCustomActionList ---------------------------------------------------------------

TCustomActionList::~TCustomActionList() {
    // Iterates over a copy because RemoveAction erases from actions_.
    for (TContainedAction* a : std::vector<TContainedAction*>(actions_)) RemoveAction(a);
}

void TCustomActionList::Publish(TPublisher& p) {
    p.Component("Images", &TCustomActionList::Images, &TCustomActionList::SetImages);
    p.Event("OnExecute", &TCustomActionList::OnExecute);
    p.Event("OnUpdate", &TCustomActionList::OnUpdate);
}

void TCustomActionList::AddAction(TContainedAction* a) {
    // Adding an action that is already present does nothing, so an action appears in actions_ at
    // most once.
    if (std::find(actions_.begin(), actions_.end(), a) != actions_.end()) return;
    actions_.push_back(a);
    a->actionList_ = this;
}

void TCustomActionList::RemoveAction(TContainedAction* a) {
    auto it = std::find(actions_.begin(), actions_.end(), a);
    // Removing an action that is not in the list does nothing and leaves its actionList_ alone.
    if (it == actions_.end()) return;
    actions_.erase(it);
    a->actionList_ = nullptr;
}

int TCustomActionList::IndexOf(const TContainedAction* a) const {
    auto it = std::find(actions_.begin(), actions_.end(), a);
    return it == actions_.end() ? -1 : int(it - actions_.begin());
}

bool TCustomActionList::IsShortCut(Message& msg) {
    TShortCut sc = ShortCutFromMessage(msg);
    // A message that carries no shortcut yields 0.
    if (!sc) return false;
    for (TContainedAction* a : std::vector<TContainedAction*>(actions_)) {
        auto* ca = dynamic_cast<TCustomAction*>(a);
        // Only actions of type TCustomAction have a shortcut; the first one whose shortcut matches
        // decides the result, even when it is disabled or hidden.
        if (!ca || ca->ShortCut() != sc) continue;
        ca->Update();
        if (ca->Enabled() && ca->Visible()) {
            ca->Execute();
            return true;
        }
        return false;
    }
    return false;
}

bool TCustomActionList::ExecuteAction(TBasicAction* action) {
    bool handled = false;
    // handled starts false, so with no OnExecute the action moves on to the next handler in
    // TContainedAction::Execute.
    if (OnExecute) OnExecute(action, handled);
    return handled;
}

bool TCustomActionList::UpdateAction(TBasicAction* action) {
    bool handled = false;
    if (OnUpdate) OnUpdate(action, handled);
    return handled;
}

void TCustomActionList::UpdateAll() {
    // Iterates over a copy, so an action's OnUpdate may change the list.
    for (TContainedAction* a : std::vector<TContainedAction*>(actions_)) a->Update();
}

void TCustomActionList::GetChildren(const TGetChildProc& proc, TComponent* root) {
    // Only actions owned by root are handed to proc, so actions owned by other components are not
    // streamed with this list.
    for (TContainedAction* a : actions_)
        if (a->Owner() == root) proc(a);
}

// --- links ----------------------------------------------------------------------------

TActionLink::~TActionLink() { SetAction(nullptr); }

void TActionLink::SetAction(TBasicAction* action) {
    // Detaches from the old action before attaching to the new one, so a link sits in at most one
    // action's clients_.
    if (action == action_) return;
    if (action_) {
        auto& c = action_->clients_;
        c.erase(std::remove(c.begin(), c.end(), this), c.end());
    }
    action_ = action;
    if (action_) action_->clients_.push_back(this);
}

bool TActionLink::Execute(TComponent* component) {
    if (!action_) return false;
    // Records the component that triggered the action before it runs.
    action_->SetActionComponent(component);
    auto* a = action_;
    bool r = a->Execute();
    return r;
}

bool TActionLink::Update() { return action_ && action_->Update(); }

// Passes the action's new state to the linked control; TMenuActionLink does the same for a menu
// item.
void TControlActionLink::Changed() { static_cast<TControl*>(client_)->ActionChange(action_, false); }

void TMenuActionLink::Changed() { static_cast<TMenuItem*>(client_)->ActionChange(action_, false); }

// --- standard actions -------------------------------------------------------------------

std::function<void()> TFilePrintSetup::ShowPrinterSetup;

TFileExit::TFileExit(TComponent* owner) : TCustomAction(owner) { SetCaption("&Salir"); }

void TFileExit::ExecuteTarget(TObject*) {
    if (Application && Application->MainForm()) Application->MainForm()->Close();
}

TFilePrintSetup::TFilePrintSetup(TComponent* owner) : TCustomAction(owner) { SetCaption("&Configurar impresora"); }

void TFilePrintSetup::ExecuteTarget(TObject*) {
    // A hook set on ShowPrinterSetup replaces the built-in dialog.
    if (ShowPrinterSetup) {
        ShowPrinterSetup();
        return;
    }
    TPrinter* printer = Printer();
    TPrinterSetupDialog dialog;
    int current = printer->PrinterIndex();
    dialog.SetPrinterName(printer->Printers()->Strings(current));
    if (!dialog.Execute()) return;
    int chosen = printer->Printers()->IndexOf(dialog.PrinterName());
    // A name not found in the printer list (-1), or the printer already chosen, leaves the printer
    // unchanged.
    if (chosen >= 0 && chosen != current) printer->SetPrinterIndex(chosen);
}

TCustomForm* TWindowAction::Form(TObject* target) const {
    auto* f = dynamic_cast<TCustomForm*>(target);
    // Only a form whose FormStyle is fsMDIForm counts as a target; any other object yields null.
    return f && f->FormStyle() == fsMDIForm ? f : nullptr;
}

bool TWindowAction::HandlesTarget(TObject* target) { return Form(target) != nullptr; }

void TWindowAction::UpdateTarget(TObject* target) {
    TCustomForm* f = Form(target);
    // Enabled only when the target is an MDI parent with at least one child.
    SetEnabled(f && f->MDIChildCount() > 0);
}

TWindowArrange::TWindowArrange(TComponent* owner) : TWindowAction(owner) { SetCaption("&Organizar"); }
void TWindowArrange::ExecuteTarget(TObject* t) {
    if (auto* f = Form(t)) f->ArrangeIcons();
}

TWindowCascade::TWindowCascade(TComponent* owner) : TWindowAction(owner) { SetCaption("C&ascada"); }
void TWindowCascade::ExecuteTarget(TObject* t) {
    if (auto* f = Form(t)) f->Cascade();
}

TWindowClose::TWindowClose(TComponent* owner) : TWindowAction(owner) { SetCaption("&Cerrar"); }
void TWindowClose::ExecuteTarget(TObject* t) {
    if (auto* f = Form(t))
        if (TCustomForm* c = f->ActiveMDIChild()) c->Close();
}

TWindowMinimizeAll::TWindowMinimizeAll(TComponent* owner) : TWindowAction(owner) { SetCaption("&Minimizar todas"); }
void TWindowMinimizeAll::ExecuteTarget(TObject* t) {
    if (auto* f = Form(t))
        for (int i = f->MDIChildCount() - 1; i >= 0; --i) f->MDIChildren(i)->SetWindowState(wsMinimized);
}

TWindowTileHorizontal::TWindowTileHorizontal(TComponent* owner) : TWindowAction(owner) { SetCaption("&Mosaico"); }
void TWindowTileHorizontal::ExecuteTarget(TObject* t) {
    if (auto* f = Form(t)) {
        // The tile mode must be set before Tile runs for the horizontal layout to apply.
        f->SetTileMode(tbHorizontal);
        f->Tile();
    }
}

bool TEditAction::HandlesTarget(TObject* target) {
    auto* w = dynamic_cast<TWinControl*>(target);
    // Takes only the focused windowed control whose WM_GETDLGCODE answer includes DLGC_HASSETSEL,
    // that is, a control with a text selection.
    return w && w->Focused() && (w->Perform(WM_GETDLGCODE) & DLGC_HASSETSEL);
}

void TEditAction::UpdateTarget(TObject* target) { SetEnabled(HandlesTarget(target)); }

void TEditAction::ExecuteTarget(TObject* target) {
    // message_ is the clipboard message chosen by each subclass's constructor.
    if (auto* w = dynamic_cast<TWinControl*>(target)) w->Perform(message_);
}

TEditCut::TEditCut(TComponent* owner) : TEditAction(owner) {
    SetCaption("C&ortar");
    // Ctrl+X, matched by TCustomActionList::IsShortCut.
    SetShortCut(scCtrl | 'X');
    message_ = WM_CUT;
}
TEditCopy::TEditCopy(TComponent* owner) : TEditAction(owner) {
    SetCaption("&Copiar");
    SetShortCut(scCtrl | 'C');
    message_ = WM_COPY;
}
TEditPaste::TEditPaste(TComponent* owner) : TEditAction(owner) {
    SetCaption("&Pegar");
    SetShortCut(scCtrl | 'V');
    message_ = WM_PASTE;
}

} // namespace tv
