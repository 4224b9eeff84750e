/*
 * Builds the window menu a skin provider shows for its form: Restore, Move, Size, Minimize,
 * Maximize, a separator and Close, each sending the matching WM_SYSCOMMAND to the form's window.
 * It can also put a submenu listing the skin manager's skins at the top. UpdateItems sets each
 * item's visibility and enabled state from the form's border style, border icons and window state
 * through the Visible and Enabled predicates, and it runs again after Restore, Maximize and, for
 * the main form, Minimize. MakeSkinItems and RemoveSkinItems add and remove the skin submenu and
 * its separator at positions 0 and 1.
 */
#include "skin/systemmenu.h"

#include "core/stringlist.h"
#include "framework/ui/application.h"
#include "framework/ui/forms.h"
#include "platform/window/input.h"
#include "platform/window/queue.h"
#include "skin/skinmanager.h"
#include "skin/skinprovider.h"
#include "skin/skinutils.h"

namespace tv {

using namespace win;

namespace {
// Name of the skin submenu and prefix of its items' names; RemoveSkinItems recognises the submenu
// by this name at index 0.
constexpr const char* kSkinItem = "SkinSelectItem";
} // namespace

// With a null provider, form_ stays null: then every command sends nothing and every predicate
// returns false.
TsSystemMenu::TsSystemMenu(TsSkinProvider* provider)
    : TPopupMenu(provider), provider_(provider), form_(provider ? provider->Form() : nullptr) {
    // SendMessage handles the command before the click handler goes on. Nothing is sent while the
    // form has no window handle allocated.
    auto send = [this](WPARAM cmd) {
        if (form_ && form_->HandleAllocated()) SendMessage(form_->Handle(), WM_SYSCOMMAND, cmd, 0);
    };
    // Restore refreshes the items afterwards, since by then the window state they depend on has
    // changed.
    ItemRestore = AddItem("ItemRestore", LoadResString(SRestore), [this, send](TObject*) {
        send(SC_RESTORE);
        UpdateItems();
    });
    ItemMove = AddItem("ItemMove", LoadResString(SMove), [send](TObject*) { send(SC_MOVE); });
    ItemSize = AddItem("ItemSize", LoadResString(SSize), [send](TObject*) { send(SC_SIZE); });
    ItemMinimize = AddItem("ItemMinimize", LoadResString(SMinimize), [this, send](TObject*) {
        send(SC_MINIMIZE);
        if (Application && Application->MainForm() == form_) UpdateItems();
    });
    ItemMaximize = AddItem("ItemMaximize", LoadResString(SMaximize), [this, send](TObject*) {
        if (!form_) return;
        // For an MDI child the provider is recorded in ProviderState as the maximized child
        // instead of setting WindowState.
        if (form_->FormStyle() == fsMDIChild)
            ProviderState.MaximizedChild = provider_;
        else
            form_->SetWindowState(wsMaximized);
        send(SC_MAXIMIZE);
        UpdateItems();
    });
    // This separator must stay directly before Close, because UpdateItems finds it at Close's
    // index minus one.
    auto* line = new TMenuItem(this);
    line->SetCaption("-");
    Items()->Add(line);
    ItemClose = AddItem("ItemClose", LoadResString(SClose), [send](TObject*) { send(SC_CLOSE); });
    ItemClose->SetShortCut(ShortCut(VK_F4, TShiftState{ssAlt}));
}

// Items are created with this menu as owner and appended, so the order of AddItem calls is the
// menu order.
TMenuItem* TsSystemMenu::AddItem(const char* name, const std::string& caption, TNotifyEvent click) {
    auto* item = new TMenuItem(this);
    item->SetName(name);
    item->SetCaption(caption);
    item->OnClick = std::move(click);
    Items()->Add(item);
    return item;
}

// Requires the system-menu border icon; the minimize and maximize checks end with this test too.
bool TsSystemMenu::VisibleClose() const { return form_ && form_->BorderIcons().Contains(biSystemMenu); }

namespace {

// A minimized form shows the item whatever its border. Otherwise, dialog, none and tool-window
// borders hide it, a single border hides it when its icon is missing, and sizeable borders skip
// the icon check. Every case that passes still needs the system-menu icon; for example, bsSizeable
// with biSystemMenu but no biMaximize shows Maximize.
bool MaxMinVisible(const TsSystemMenu& m, TCustomForm* f, TBorderIcon icon) {
    if (!f) return false;
    if (f->WindowState() == wsMinimized) return true;
    switch (f->BorderStyle()) {
    case bsDialog:
    case bsNone:
    case bsSizeToolWin:
    case bsToolWindow: return false;
    case bsSingle:
        if (!f->BorderIcons().Contains(icon)) return false;
        break;
    default: break;
    }
    return m.VisibleClose();
}

} // namespace

bool TsSystemMenu::VisibleMax() const { return MaxMinVisible(*this, form_, biMaximize); }
bool TsSystemMenu::VisibleMin() const { return MaxMinVisible(*this, form_, biMinimize); }

// Uses the same border exclusions as MaxMinVisible, but a minimized form gets no exception, and
// the system-menu icon is always required.
bool TsSystemMenu::VisibleRestore() const {
    if (!form_) return false;
    TBorderStyle b = form_->BorderStyle();
    return b != bsNone && b != bsDialog && b != bsToolWindow && b != bsSizeToolWin && VisibleClose();
}

// Unlike Restore, a sizeable tool window shows Size, and the system-menu icon does not matter.
bool TsSystemMenu::VisibleSize() const {
    if (!form_) return false;
    TBorderStyle b = form_->BorderStyle();
    return b != bsNone && b != bsDialog && b != bsToolWindow;
}

// Requires the maximize icon and a single, sizeable or sizeable tool-window border. A minimized
// sizeable form with the icon therefore has Maximize enabled.
bool TsSystemMenu::EnabledMax() const {
    if (!form_) return false;
    TBorderStyle b = form_->BorderStyle();
    return form_->BorderIcons().Contains(biMaximize) && form_->WindowState() != wsMaximized &&
           (b == bsSingle || b == bsSizeable || b == bsSizeToolWin);
}

bool TsSystemMenu::EnabledMin() const {
    return form_ && form_->BorderIcons().Contains(biMinimize) && form_->WindowState() != wsMinimized;
}

bool TsSystemMenu::EnabledMove() const { return form_ && form_->WindowState() != wsMaximized; }

// A minimized form can always restore. A maximized form can restore only with the maximize icon,
// so wsMaximized without biMaximize gives false.
bool TsSystemMenu::EnabledRestore() const {
    if (!form_) return false;
    TWindowState s = form_->WindowState();
    return (form_->BorderIcons().Contains(biMaximize) && s != wsNormal) || s == wsMinimized;
}

// Size is disabled for single borders and while minimized, but it stays enabled while maximized.
bool TsSystemMenu::EnabledSize() const {
    return form_ && form_->BorderStyle() != bsSingle && form_->WindowState() != wsMinimized;
}

void TsSystemMenu::UpdateItems() {
    // An exception from the form or the items is swallowed, and the items keep whatever state they
    // had reached.
    try {
        ItemRestore->SetVisible(VisibleRestore());
        // Move is always visible and Close always enabled.
        ItemMove->SetVisible(true);
        ItemSize->SetVisible(VisibleSize());
        ItemMinimize->SetVisible(VisibleMin());
        ItemMaximize->SetVisible(VisibleMax());
        ItemClose->SetVisible(VisibleClose());
        ItemRestore->SetEnabled(EnabledRestore());
        ItemMove->SetEnabled(EnabledMove());
        ItemSize->SetEnabled(EnabledSize());
        ItemMinimize->SetEnabled(EnabledMin());
        ItemMaximize->SetEnabled(EnabledMax());
        ItemClose->SetEnabled(true);
        // The line before Close goes with the commands above it.
        bool above = ItemRestore->Visible() || ItemMove->Visible() || ItemSize->Visible() || ItemMinimize->Visible() ||
                     ItemMaximize->Visible();
        // The separator is found by its position relative to Close, so MakeSkinItems inserting at
        // the top does not affect it.
        Items()->Items(Items()->IndexOf(ItemClose) - 1)->SetVisible(above && ItemClose->Visible());
    } catch (...) {}
}

void TsSystemMenu::RemoveSkinItems() {
    // Acts only when the first item is the skin submenu.
    if (Items()->Count() == 0 || Items()->Items(0)->Name() != kSkinItem) return;
    TMenuItem* list = Items()->Items(0);
    // The second item is taken before anything is deleted; it is deleted only if it is a
    // separator, as MakeSkinItems inserted at index 1.
    TMenuItem* line = Items()->Count() > 1 ? Items()->Items(1) : nullptr;
    while (list->Count() > 0) delete list->Items(list->Count() - 1);
    delete list;
    if (line && line->IsLine()) delete line;
}

// Does nothing when the provider gives no skin manager or the manager lists no skins, and then no
// separator is added either.
void TsSystemMenu::MakeSkinItems() {
    TsSkinManager* sm = provider_ && provider_->SkinData() ? provider_->SkinData()->GetSkinManager() : nullptr;
    if (!sm) return;
    TStringList names;
    sm->ListSkinNames(names);
    if (names.Count() == 0) return;
    auto* list = new TMenuItem(this);
    list->SetName(kSkinItem);
    list->SetCaption(LoadResString(SAvailSkins));
    Items()->Insert(0, list);
    auto* line = new TMenuItem(this);
    line->SetCaption("-");
    Items()->Insert(1, line);
    for (int i = 0; i < names.Count(); ++i) {
        auto* item = new TMenuItem(this);
        item->SetName(kSkinItem + std::to_string(i));
        item->SetCaption(names.Strings(i));
        item->SetRadioItem(true);
        // The current skin is checked by exact comparison with SkinName.
        item->SetChecked(names.Strings(i) == sm->SkinName());
        // Items 20, 40 and so on start a new menu column, so 45 skins make columns of 20, 20 and
        // 5.
        if (i > 0 && i % 20 == 0) item->SetBreak(mbBreak);
        item->OnClick = [this](TObject* sender) { SkinItemClick(sender); };
        list->Add(item);
    }
}

void TsSystemMenu::SkinItemClick(TObject* sender) {
    auto* item = dynamic_cast<TMenuItem*>(sender);
    TsSkinManager* sm = provider_ && provider_->SkinData() ? provider_->SkinData()->GetSkinManager() : nullptr;
    // The caption, with every '&' removed, becomes the new skin name. Senders that are not menu
    // items are ignored.
    if (item && sm) sm->SetSkinName(RemoveChar(item->Caption(), '&'));
}

} // namespace tv
