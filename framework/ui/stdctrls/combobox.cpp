/*
 * Wraps the platform combo box window in a component. While no window exists, settings, selection
 * and text live in fields; InitializeWindow pushes them into a new window, and DestroyWnd saves
 * the selection and text back. Style and sort changes recreate the window and still keep the
 * user's choice. Items live in a TWindowItems tied to the window's item messages. The inner edit
 * window is subclassed so its keys run through the control's key events. Notifications reflected
 * from the parent (CN_*) become Change, Select, DropDown, CloseUp, owner drawing and colour
 * answers.
 */
#include "framework/ui/stdctrls/combobox.h"

#include "framework/ui/stdctrls/controlcolor.h"
#include "framework/ui/stdctrls/edit.h"
#include "framework/ui/stdctrls/ownerdrawitem.h"
#include "framework/ui/stdctrls/windowitems.h"
#include "platform/controls/combobox.h"
#include "platform/controls/comboboxmessages.h"
#include "platform/controls/controlmessages.h"
#include "platform/controls/ownerdraw.h"
#include "platform/controls/standardclasses.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/text.h"
#include "platform/window/input.h"
#include "platform/window/queue.h"

namespace tv {

using namespace tv::win;

// The names follow TComboBoxStyle's value order, the same order the kinds table in CreateParams is
// indexed by.
const TEnumInfo TComboBoxStyleInfo{
    "TComboBoxStyle", {"csDropDown", "csSimple", "csDropDownList", "csOwnerDrawFixed", "csOwnerDrawVariable"}};

TCustomComboBox::TCustomComboBox(TComponent* owner)
    : TWinControl(owner), items_(std::make_unique<TWindowItems>(this, ComboBoxItemMessages)),
      canvas_(std::make_unique<TCanvas>()), brush_(std::make_unique<TBrush>()) {
    // A click is a choice from the list (its notification), not any press on the box.
    controlStyle_ = TControlStyle{csCaptureMouse, csSetCaption, csDoubleClicks, csFixedHeight};
    SetBounds(0, 0, 145, 21);
    SetTabStop(true);
    SetParentColor(false);
}

TCustomComboBox::~TCustomComboBox() { DestroyHandle(); }

void TCustomComboBox::Publish(TPublisher& p) {
    p.Enum("Style", &TCustomComboBox::Style, &TCustomComboBox::SetStyle, TComboBoxStyleInfo).Default(csDropDown);
    p.Integer("DropDownCount", &TCustomComboBox::DropDownCount, &TCustomComboBox::SetDropDownCount).Default(8);
    p.Integer("ItemHeight", &TCustomComboBox::ItemHeight, &TCustomComboBox::SetItemHeight);
    p.Integer("ItemIndex", &TCustomComboBox::ItemIndex, &TCustomComboBox::SetItemIndex).Default(-1);
    p.Object("Items", &TCustomComboBox::Items, &TCustomComboBox::SetItems);
    p.Integer("MaxLength", &TCustomComboBox::MaxLength, &TCustomComboBox::SetMaxLength).Default(0);
    p.Boolean("Sorted", &TCustomComboBox::Sorted, &TCustomComboBox::SetSorted).Default(false);
    p.Event("OnChange", &TCustomComboBox::OnChange);
    p.Event("OnSelect", &TCustomComboBox::OnSelect);
    p.Event("OnDropDown", &TCustomComboBox::OnDropDown);
    p.Event("OnCloseUp", &TCustomComboBox::OnCloseUp);
}

void TComboBox::Publish(TPublisher& p) { p.String("Text", &TComboBox::Text, &TComboBox::SetText); }

void TCustomComboBox::CreateParams(TCreateParams& p) {
    TWinControl::CreateParams(p);
    RegisterStandardClasses();
    WNDCLASS wc;
    // The standard class's window procedure is kept in defProc_.
    if (GetClassInfo(WC_COMBOBOX, &wc)) defProc_ = wc.lpfnWndProc;
    // Indexed by style_, so this order must match TComboBoxStyle. Both owner-draw styles are built
    // on the drop-down list.
    static const DWORD kinds[] = {CBS_DROPDOWN, CBS_SIMPLE, CBS_DROPDOWNLIST, CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED,
                                  CBS_DROPDOWNLIST | CBS_OWNERDRAWVARIABLE};
    p.Style |= kinds[style_] | CBS_AUTOHSCROLL;
    if (Ctl3D())
        p.ExStyle |= WS_EX_CLIENTEDGE;
    else
        p.Style |= WS_BORDER;
    // Owner-draw windows still keep the item strings, which the default DrawItem reads back.
    if (style_ >= csOwnerDrawFixed) p.Style |= CBS_HASSTRINGS;
    if (sorted_) p.Style |= CBS_SORT;
    // The simple style shows its list all the time, so it gets at least 60 pixels of height.
    if (style_ == csSimple) p.Height = std::max(p.Height, 60);
}

void TCustomComboBox::InitializeWindow() {
    // An id of its own, so the parent can route WM_MEASUREITEM back here.
    SetWindowLong(handle_, GWL_ID, NextControlId());
    control::SetFont(handle_, Font()->Handle(), false);
    combobox::SetMinVisible(handle_, dropDownCount_);
    if (maxLength_) combobox::LimitText(handle_, maxLength_);
    // Index -1 sets the selection field's height and index 0 the list items' height. A
    // non-positive value leaves the window's own heights.
    if (itemHeight_ > 0) {
        combobox::SetItemHeight(handle_, 0, itemHeight_);
        combobox::SetItemHeight(handle_, -1, itemHeight_);
    }
    // Items go in before the selection is restored, since SetCurSel needs the item to exist.
    items_->WindowCreated();
    HookEdit();
    // A kept index wins over kept text. A drop-down list takes no free text, so text is restored
    // only for the other styles.
    if (keptIndex_ >= 0)
        combobox::SetCurSel(handle_, keptIndex_);
    else if (style_ != csDropDownList && !text_.empty())
        SetWindowText(handle_, text_);
}

void TCustomComboBox::HookEdit() {
    COMBOBOXINFO ci;
    combobox::GetComboBoxInfo(handle_, ci);
    if (!ci.hwndItem) return;
    // Each key first goes to the control as a CN_ notification unless KF_OFFERED marks it as
    // already offered. It then runs through DoKeyDown, DoKeyUp or DoKeyPress, which may consume it
    // or change its code. Whatever survives, possibly rewritten in wp, goes to the edit's previous
    // procedure.
    editHook_ = MakeWindowProc([this](HWND e, UINT m, WPARAM wp, LPARAM lp) -> LRESULT {
        switch (m) {
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN: {
            if (!(lp & KF_OFFERED) && Perform(CN_BASE + m, wp, lp)) return 0;
            Message k{m, wp, lp, 0};
            if (DoKeyDown(k)) return 0;
            wp = k.WParam;
            break;
        }
        case WM_KEYUP:
        case WM_SYSKEYUP: {
            Message k{m, wp, lp, 0};
            if (DoKeyUp(k)) return 0;
            wp = k.WParam;
            break;
        }
        case WM_CHAR: {
            if (!(lp & KF_OFFERED) && Perform(CN_CHAR, wp, lp)) return 0;
            Message k{m, wp, lp, 0};
            if (DoKeyPress(k)) return 0;
            wp = k.WParam;
            break;
        }
        default: break;
        }
        return CallWindowProc(editPrev_, e, m, wp, lp);
    });
    editWnd_ = ci.hwndItem;
    editPrev_ = SetWindowProc(ci.hwndItem, editHook_);
}

void TCustomComboBox::DestroyWnd() {
    if (editHook_) {
        // Out of the edit's chain first, so its own procedure still sees its end.
        if (IsWindow(editWnd_)) SetWindowProc(editWnd_, editPrev_);
        FreeWindowProc(editHook_);
        editHook_ = editPrev_ = nullptr;
        editWnd_ = nullptr;
    }
    if (handle_) {
        // Selection and text are saved before the base destroys the window, so InitializeWindow
        // can restore them.
        keptIndex_ = combobox::GetCurSel(handle_);
        text_ = GetText();
        items_->WindowDestroying();
    }
    TWinControl::DestroyWnd();
}

std::string TCustomComboBox::GetText() {
    if (handle_) return GetWindowText(handle_);
    return TWinControl::GetText();
}

int TCustomComboBox::ItemIndex() {
    if (handle_) return combobox::GetCurSel(handle_);
    return keptIndex_;
}

void TCustomComboBox::SetItemIndex(int v) {
    // Any index outside the items means no selection: 5 with three items becomes -1.
    if (v < -1 || v >= items_->Count()) v = -1;
    keptIndex_ = v;
    if (handle_ && ItemIndex() != v) combobox::SetCurSel(handle_, v);
}

void TCustomComboBox::SetStyle(TComboBoxStyle v) {
    if (v == style_) return;
    style_ = v;
    // Style is fixed when the window is created, so a change needs a new window.
    RecreateWnd();
}

void TCustomComboBox::SetSorted(bool v) {
    if (v == sorted_) return;
    sorted_ = v;
    if (handle_) {
        // The window sorts as items go in: put them in again.
        TStringList all;
        all.Assign(items_.get());
        int idx = ItemIndex();
        std::string cur = idx >= 0 ? items_->Strings(idx) : std::string();
        RecreateWnd();
        if (handle_) {
            items_->Clear();
            for (int i = 0; i < all.Count(); ++i) items_->AddObject(all.Strings(i), all.Objects(i));
            if (idx >= 0) SetItemIndex(items_->IndexOf(cur));
        }
    }
}

void TCustomComboBox::SetDropDownCount(int v) {
    // At least one row is always shown; 0 or negative becomes 1.
    dropDownCount_ = std::max(1, v);
    if (handle_) combobox::SetMinVisible(handle_, dropDownCount_);
}

void TCustomComboBox::SetMaxLength(int v) {
    maxLength_ = std::max(0, v);
    if (handle_) combobox::LimitText(handle_, maxLength_);
}

// A non-positive height is stored but not sent. Measuring then falls back to the window's own
// suggestion.
void TCustomComboBox::SetItemHeight(int v) {
    itemHeight_ = v;
    if (handle_ && v > 0) {
        combobox::SetItemHeight(handle_, 0, v);
        combobox::SetItemHeight(handle_, -1, v);
    }
}

bool TCustomComboBox::DroppedDown() { return handle_ && combobox::GetDroppedState(handle_); }

void TCustomComboBox::SetDroppedDown(bool v) { combobox::ShowDropDown(Handle(), v); }

void TCustomComboBox::Clear() {
    items_->Clear();
    SetText("");
}

void TCustomComboBox::SelectAll() {
    if (handle_) combobox::SetEditSel(handle_, 0, -1);
}

void TCustomComboBox::Change() {
    if (OnChange) OnChange(this);
}

void TCustomComboBox::Select() {
    // OnChange fires before OnSelect for every list choice.
    Change();
    if (OnSelect) OnSelect(this);
}

void TCustomComboBox::DropDown() {
    if (OnDropDown) OnDropDown(this);
}

void TCustomComboBox::CloseUp() {
    if (OnCloseUp) OnCloseUp(this);
}

void TCustomComboBox::DrawItem(int index, RECT rect, TOwnerDrawState state) {
    if (OnDrawItem) {
        OnDrawItem(this, index, rect, state);
        return;
    }
    // The default drawing fills with the canvas brush set up by DrawOwnerItem and writes the
    // item's text 2 pixels in. Indexes outside the items, such as -1 for an empty list, get only
    // the fill.
    canvas_->FillRect(rect);
    if (index >= 0 && index < items_->Count()) canvas_->TextOut(rect.left + 2, rect.top, items_->Strings(index));
}

void TCustomComboBox::MeasureItem(int index, int& height) {
    if (OnMeasureItem) OnMeasureItem(this, index, height);
}

void TCustomComboBox::Dispatch(Message& msg) {
    switch (msg.Msg) {
    case WM_KEYDOWN:
        // Esc or Enter on the open list closes it and does nothing else: the
        // form's keys (its preview, its cancel button) act when no list is open.
        closingChar_ = 0;
        // The key code is remembered as the character it will produce (27 or 13), so the WM_CHAR
        // that follows can be swallowed too.
        if ((msg.WParam == VK_ESCAPE || msg.WParam == VK_RETURN) && handle_ && DroppedDown()) {
            closingChar_ = msg.WParam == VK_ESCAPE ? 27 : 13;
            DefaultHandler(msg);
            return;
        }
        break;
    case WM_CHAR:
        if (closingChar_ && msg.WParam == closingChar_) {
            closingChar_ = 0;
            return;
        }
        // Any other character clears the pending one, so only the character right after the
        // closing key is dropped.
        closingChar_ = 0;
        break;
    case CN_COMMAND:
        switch (HIWORD(msg.WParam)) {
        case CBN_SELCHANGE:
            Click();
            Select();
            break;
        case CBN_EDITCHANGE: Change(); break;
        case CBN_DROPDOWN: DropDown(); break;
        case CBN_CLOSEUP: CloseUp(); break;
        default: break;
        }
        // Every command notification is answered here and never reaches the base handler.
        msg.Result = 0;
        return;
    case CM_TEXTCHANGED:
        Change();
        TWinControl::Dispatch(msg);
        return;
    case CN_DRAWITEM: {
        const auto* di = win::control::DrawItemRecord(msg.LParam);
        DrawOwnerItem(*canvas_, *this, *di, [&](TOwnerDrawState st) { DrawItem(int(di->itemID), di->rcItem, st); });
        msg.Result = TRUE;
        return;
    }
    case CN_MEASUREITEM: {
        auto* mi = win::control::MeasureItemRecord(msg.LParam);
        // The starting height is ItemHeight when set, else the window's suggestion; MeasureItem
        // may change it.
        int h = itemHeight_ > 0 ? itemHeight_ : int(mi->itemHeight);
        MeasureItem(int(mi->itemID), h);
        mi->itemHeight = UINT(h);
        msg.Result = TRUE;
        return;
    }
    case CN_CTLCOLOREDIT:
    case CN_CTLCOLORSTATIC:
    case CN_CTLCOLORLISTBOX: AnswerControlColor(*this, *brush_, msg); return;
    case CM_FONTCHANGED:
        // The font is applied with a redraw, and the base still sees the message.
        if (handle_) control::SetFont(handle_, Font()->Handle(), true);
        break;
    default: break;
    }
    TWinControl::Dispatch(msg);
}

} // namespace tv
