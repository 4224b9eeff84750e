/*
 * Keeps one TacAdapterItem for each supported windowed control found among a root component's
 * components. Each item owns skin data for its control and, once the control has a parented
 * window, a scroll-window adapter whose kind depends on the control's type. AddAllControls filters
 * components through IsControlSupported and the provider's OnSkinItem hook, then AddNewItem
 * creates or re-adapts the item and drops it again if no adapter resulted. A global flag stops a
 * second walk from starting while one runs. SendToItems forwards a message to every control whose
 * adapter is live, and the provider builds a separate adapter for the form's own scroll bars.
 */
#include "skin/ctrladapter.h"

#include "framework/ui/forms.h"
#include "framework/ui/grids/grid.h"
#include "framework/ui/listview.h"
#include "framework/ui/stdctrls/combobox.h"
#include "framework/ui/stdctrls/edit.h"
#include "framework/ui/stdctrls/listbox.h"
#include "framework/ui/treeview.h"
#include "platform/window/queue.h"
#include "skin/commondata.h"
#include "skin/scrolladapters.h"
#include "skin/skinmanager.h"
#include "skin/skinprovider.h"
#include "skin/skinutils.h"
#include "skin/viewadapters.h"

namespace tv {

using namespace win;

namespace {

// One walk of the components at a time: adapting may create windows, and a
// new window reports itself to the form again.
bool g_walking = false;

// Sets the flag on construction and clears it on destruction, so the flag is also cleared when a
// walk ends by an exception.
struct Walking {
    Walking() { g_walking = true; }
    ~Walking() { g_walking = false; }
};

// A custom control that publishes "OptionsEh" counts as grid-like; every caller tests this last,
// after the other control types.
bool GridLike(TComponent* c) { return dynamic_cast<TCustomControl*>(c) && HasPublishedProperty(c, "OptionsEh"); }

// List views and tree views have window adapters of their own kind.
bool View(TComponent* c) { return dynamic_cast<TCustomListView*>(c) || dynamic_cast<TCustomTreeView*>(c); }

} // namespace

TacAdapterItem::TacAdapterItem(TacCtrlAdapter* adapter, TWinControl* control)
    : Ctrl(control), SkinData(std::make_unique<TsCommonData>(control, true)), Adapter(adapter) {
    SkinData->COC = 227;
}

// The scroll adapter was given a raw pointer to SkinData, so it is destroyed first, whatever order
// the members are declared in.
TacAdapterItem::~TacAdapterItem() {
    ScrollWnd.reset();
    SkinData.reset();
}

// Tries the control's type in a fixed order and stops at the first match. A combo box and an
// unmatched type leave ScrollWnd empty, and AddNewItem then drops a fresh item.
void TacAdapterItem::AdaptControl(TWinControl* control) {
    if (control->Parent() && ControlIsSkinned(control)) return;
    SkinData->OwnerControl = control;
    SkinData->OwnerObject = control;
    if (SkinData->SkinSection().empty()) SkinData->SetSkinSection(Adapter->DefaultSection);
    SkinData->UpdateSectionIndexes();
    // A control whose window is not made yet is adapted when it reports its
    // window to the form.
    if (!control->Parent() || !control->HandleAllocated()) return;
    TsSkinManager* sm = SkinData->GetSkinManager();
    HWND wnd = control->Handle();
    // TCustomGrid is tested before GridLike, so a real grid gets TacGridWnd even if it also
    // publishes "OptionsEh".
    if (dynamic_cast<TCustomGrid*>(control))
        ScrollWnd = std::make_unique<TacGridWnd>(wnd, true, sm, SkinData.get());
    else if (dynamic_cast<TCustomComboBox*>(control))
        return;
    else if (dynamic_cast<TCustomEdit*>(control) || dynamic_cast<TCustomListBox*>(control))
        ScrollWnd = std::make_unique<TacEditWnd>(wnd, true, sm, SkinData.get());
    else if (dynamic_cast<TCustomListView*>(control))
        ScrollWnd = std::make_unique<TacListViewWnd>(wnd, true, sm, SkinData.get());
    else if (dynamic_cast<TCustomTreeView*>(control))
        ScrollWnd = std::make_unique<TacTreeViewWnd>(wnd, true, sm, SkinData.get());
    else if (GridLike(control))
        ScrollWnd = std::make_unique<TacGridEhWnd>(wnd, true, sm, SkinData.get());
}

TacCtrlAdapter::TacCtrlAdapter(TsSkinProvider* provider) : Provider(provider) {}

TacCtrlAdapter::~TacCtrlAdapter() {
    CleanItems();
    RemoveAllItems();
}

// Accepts the same types that AdaptControl gives an adapter to, and only controls that have a
// parent; combo boxes are refused.
bool TacCtrlAdapter::IsControlSupported(TComponent* component) {
    auto* c = dynamic_cast<TControl*>(component);
    if (!c || !c->Parent()) return false;
    if (dynamic_cast<TCustomGrid*>(c)) return true;
    if (dynamic_cast<TCustomComboBox*>(c)) return false;
    if (dynamic_cast<TCustomEdit*>(c) || dynamic_cast<TCustomListBox*>(c) || View(c)) return true;
    return GridLike(c);
}

TacAdapterItem* TacCtrlAdapter::GetItem(int index) {
    return index >= 0 && index < Count() ? items_[std::size_t(index)].get() : nullptr;
}

// A linear search by identity; returns -1 when the control has no item.
int TacCtrlAdapter::IndexOf(const TControl* control) const {
    for (std::size_t i = 0; i < items_.size(); ++i)
        if (items_[i]->Ctrl == control) return int(i);
    return -1;
}

void TacCtrlAdapter::AddNewItem(TWinControl* control) { AddNewItem(control, DefaultSection); }

// For an existing item, only the section is updated, and an adapter whose window has detached is
// rebuilt. A fresh item is kept only if adapting produced a ScrollWnd, so a control without a
// window or parent is not listed yet.
void TacCtrlAdapter::AddNewItem(TWinControl* control, const std::string& section) {
    if (!control || (control->Parent() && ControlIsSkinned(control))) return;
    int i = IndexOf(control);
    bool fresh = i < 0;
    if (fresh) {
        items_.push_back(std::make_unique<TacAdapterItem>(this, control));
        i = Count() - 1;
    }
    TacAdapterItem* item = items_[std::size_t(i)].get();
    item->SkinData->SetSkinSection(section);
    if (!fresh) {
        if (item->ScrollWnd && item->ScrollWnd->Detached) {
            item->ScrollWnd.reset();
            // Without a parent the item stays without an adapter until CleanItems removes it.
            if (control->Parent()) item->AdaptControl(control);
        }
        return;
    }
    if (control->Parent()) item->AdaptControl(control);
    if (!item->ScrollWnd) {
        // The index is searched again rather than reusing i, and the erase happens only if the
        // control is still found.
        int at = IndexOf(control);
        if (at >= 0) items_.erase(items_.begin() + at);
    }
}

void TacCtrlAdapter::AddAllControls(TComponent* component) {
    if (g_walking) return;
    Walking walking;
    // Takes the given component if there is one, otherwise the provider's form; with neither,
    // there is nothing to walk.
    TComponent* root = component ? component : Provider ? static_cast<TComponent*>(Provider->Form()) : nullptr;
    if (!root) return;
    for (int i = 0; i < root->ComponentCount(); ++i) {
        TComponent* c = root->Components(i);
        if (!IsControlSupported(c)) continue;
        bool canBeAdded = true;
        // "EDIT" is the default section; the OnSkinItem hook may change it or clear canBeAdded to
        // skip the component.
        std::string section = "EDIT";
        if (Provider && Provider->OnSkinItem) Provider->OnSkinItem(c, canBeAdded, section);
        if (canBeAdded) AddNewItem(static_cast<TWinControl*>(c), section);
    }
}

void TacCtrlAdapter::RemoveItem(int index) {
    if (index < 0 || index >= Count()) return;
    items_.erase(items_.begin() + index);
}

// Walks backwards so that erasing an entry does not shift the entries still to be checked. Removes
// items with no adapter or a detached one.
void TacCtrlAdapter::CleanItems() {
    for (std::size_t i = items_.size(); i-- > 0;)
        if (!items_[i]->ScrollWnd || items_[i]->ScrollWnd->Detached) items_.erase(items_.begin() + std::ptrdiff_t(i));
}

// Does nothing while a walk is running; otherwise it destroys items from the last added to the
// first.
void TacCtrlAdapter::RemoveAllItems() {
    if (g_walking) return;
    Walking walking;
    while (!items_.empty()) items_.pop_back();
}

// Sends the message synchronously to each item whose adapter is attached and whose control has a
// parent and a window. An exception is swallowed and ends the loop, so later items get nothing.
void TacCtrlAdapter::SendToItems(Message& msg) {
    try {
        for (std::size_t i = 0; i < items_.size(); ++i) {
            TacAdapterItem* item = items_[i].get();
            if (!item->ScrollWnd || item->ScrollWnd->Detached || !item->Ctrl->Parent() ||
                !item->Ctrl->HandleAllocated())
                continue;
            SendMessage(item->Ctrl->Handle(), msg.Msg, msg.WParam, msg.LParam);
        }
    } catch (...) {}
}

// --- the form's own scroll bars ---------------------------------------------------

void TsSkinProvider::AdaptFormScrollBars() {
    // Runs only for a form with a window and AutoScroll. An unskinned form loses its adapter, a
    // detached adapter is replaced, and a live one is kept.
    if (Loading() || Destroying() || !form_->HandleAllocated() || !form_->AutoScroll()) return;
    if (!skinData_->Skinned()) {
        formScrollWnd_.reset();
        return;
    }
    if (formScrollWnd_ && formScrollWnd_->Detached) formScrollWnd_.reset();
    if (formScrollWnd_) return;
    formScrollWnd_ =
        std::make_unique<TacScrollWnd>(form_->Handle(), false, skinData_->GetSkinManager(), skinData_.get(), false);
    // WM_NCPAINT with wParam 1 repaints the whole frame, so bars that are visible at once are
    // drawn in the skin.
    if (formScrollWnd_->HBar->Visible || formScrollWnd_->VBar->Visible) SendMessage(form_->Handle(), WM_NCPAINT, 1, 0);
}

} // namespace tv
