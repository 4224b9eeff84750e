/*
 * Provides a data-aware combo box that runs in one of two modes, depending on whether KeyItems
 * holds any entries. In text mode the edit text is free and currentItem_ follows whatever matches
 * Items. In key mode the field holds a key from KeyItems, the edit shows the Items entry at the
 * same index, the edit window is read-only, and typing, pasting, wheel and arrow keys all select
 * items instead. In both modes only the first itemsCount_ items are usable, the smaller of the two
 * list counts in key mode. The drop-down list is created lazily and refilled each time it opens.
 * Any list change resets the mode and reloads the shown value.
 */
#include "editors/dbcombobox.h"

#include <algorithm>

#include "core/scopeguards.h"
#include "core/stringlist.h"
#include "core/strutils.h"
#include "editors/dropdownplacement.h"
#include "editors/editimage.h"
#include "editors/fielddatalink.h"
#include "editors/paintutils.h"
#include "editors/publishedit.h"
#include "editors/sizegrip.h"
#include "editors/variantutils.h"
#include "framework/data/dataset.h"
#include "framework/data/datasource.h"
#include "framework/data/field.h"
#include "framework/ui/imagelist.h"
#include "framework/ui/uimessages.h"
#include "platform/clipboard/clipboard.h"
#include "platform/controls/controlmessages.h"
#include "platform/controls/edit.h"
#include "platform/controls/editmessages.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/objects.h"
#include "platform/gdi/text.h"
#include "platform/window/cursor.h"
#include "platform/window/input.h"
#include "platform/window/paint.h"
#include "platform/window/queue.h"
#include "platform/window/sysmetrics.h"
#include "platform/window/window.h"

namespace tv {

using namespace tv::win;

namespace {

// Only string fields lend their Size as the edit's MaxLength.
bool IsStringField(const TField* f) { return f && (f->DataType() == ftString || f->DataType() == ftWideString); }

// The range starts at WM_LBUTTONDOWN and runs, inclusive, up to the fixed upper bound.
bool IsMouseMessage(UINT msg) { return msg >= WM_LBUTTONDOWN && msg <= 0x0209; }

} // namespace

TCustomDBComboBoxEh::TCustomDBComboBoxEh(TComponent* owner)
    : TCustomDBEditEh(owner), items_(std::make_unique<TStringList>()), keyItems_(std::make_unique<TStringList>()),
      dropDownBox_(std::make_unique<TDropDownBoxEh>()) {
    // Creates the edit button through the factory method.
    RenewEditButton();
    // Each list's change handler re-derives the mode and the item count, and tells ListsChanged
    // which list fired.
    items_->OnChange = [this](TObject*) { ListsChanged(false); };
    keyItems_->OnChange = [this](TObject*) { ListsChanged(true); };
}

TCustomDBComboBoxEh::~TCustomDBComboBoxEh() {
    // The handlers are unhooked first, so lists changed during teardown call no member of this
    // object.
    items_->OnChange = nullptr;
    keyItems_->OnChange = nullptr;
}

std::unique_ptr<TEditButtonEh> TCustomDBComboBoxEh::NewEditButton() {
    // The combo's button is always a visible one.
    return std::make_unique<TVisibleEditButtonEh>(this);
}

TStrings* TCustomDBComboBoxEh::Items() const { return items_.get(); }
// SetItems and SetKeyItems copy the contents into the owned lists; their change handlers then
// update the mode.
void TCustomDBComboBoxEh::SetItems(TStrings* v) { items_->Assign(v); }
TStrings* TCustomDBComboBoxEh::KeyItems() const { return keyItems_.get(); }
void TCustomDBComboBoxEh::SetKeyItems(TStrings* v) { keyItems_->Assign(v); }

// --- mode and current item ---------------------------------------------------------

void TCustomDBComboBoxEh::ListsChanged(bool keysChanged) {
    itemsCount_ = items_->Count();
    bool wasKeyBased = keyBased_;
    keyBased_ = false;
    if (keyItems_->Count() > 0) {
        keyBased_ = true;
        // In key mode only indexes that have both a key and a text count: 5 items with 3 keys give
        // itemsCount_ 3.
        itemsCount_ = std::min(items_->Count(), keyItems_->Count());
        // Key mode clears the typed text, since only an item chosen by its key may be shown.
        PutText("");
    }
    RefreshReadOnly();
    FollowText();
    // Undoes a MaxLength taken from the field; see ClearFieldMaxLength.
    ClearFieldMaxLength();
    // In key mode the text comes from the key, so new items show it again.
    if (keysChanged || keyBased_ || wasKeyBased) Reload();
}

void TCustomDBComboBoxEh::FollowText() {
    int i = items_->IndexOf(Text());
    // An item past itemsCount_ counts as no match; IndexOf's -1 stays -1.
    currentItem_ = i < itemsCount_ ? i : -1;
    ShowCurrentInList();
    RefreshImageIndex();
}

void TCustomDBComboBoxEh::ShowCurrentInList() {
    // Only an open list is synchronized; OpenDropDown sets the index itself when the list opens.
    if (listVisible_ && list_) list_->SetItemIndex(currentItem_);
}

void TCustomDBComboBoxEh::PutText(const std::string& text) {
    // puttingText_ marks text set by the program, so Change does not run FollowText on it again.
    TFlagGuard putting(puttingText_);
    TControl::SetText(text);
}

void TCustomDBComboBoxEh::RequestItems() {
    // Lists are filled on demand: OnGetItemsList fires only while Items is empty.
    if (items_->Count() == 0 && OnGetItemsList) OnGetItemsList(this);
}

void TCustomDBComboBoxEh::SelectItemSilently(int index) {
    // Selecting the current item again does nothing, which leaves the key and text alone.
    if (index == currentItem_) return;
    RequestItems();
    // An index outside the usable range selects nothing and nulls the key. In text mode the key
    // stays as it was and only the text is cleared.
    if (index < 0 || index >= itemsCount_) {
        currentItem_ = -1;
        keyValue_ = Null();
    } else {
        currentItem_ = index;
        if (keyBased_) keyValue_ = Variant(keyItems_->Strings(index));
    }
    RefreshImageIndex();
    ShowCurrentInList();
    // The text is set last, after the index, key, image and list are consistent.
    PutText(currentItem_ >= 0 ? items_->Strings(currentItem_) : std::string());
}

void TCustomDBComboBoxEh::SelectItem(int index) {
    // At design time only an unbound combo takes a selection.
    if (ComponentState().Contains(csDesigning) && !IsDataIndependent()) return;
    try {
        PutDataSetInEditState();
    } catch (...) {
        // If the data set cannot go into edit state, the field's value is reloaded and the error
        // continues to the caller without selecting.
        DataLink()->ReloadControl();
        throw;
    }
    SelectItemSilently(index);
    // Unlike SelectItemSilently, SelectItem goes on to commit the written value.
    CommitWritten();
}

void TCustomDBComboBoxEh::RefreshImageIndex() {
    itemImageIndex_ = currentItem_;
    // The image index defaults to the item index, and OnGetItemImageIndex may replace it.
    if (OnGetItemImageIndex) OnGetItemImageIndex(this, currentItem_, itemImageIndex_);
    TCustomDBEditEh::RefreshImageIndex();
}

// --- text, value and field -----------------------------------------------------------

TAlignment TCustomDBComboBoxEh::FieldAlignment() {
    // Key-mode text is an item caption, so it is always left-justified whatever the field's
    // alignment.
    return keyBased_ ? taLeftJustify : TCustomDBEditEh::FieldAlignment();
}

// The value is the key in key mode, otherwise the text.
Variant TCustomDBComboBoxEh::CurrentValue() { return keyBased_ ? keyValue_ : Variant(Text()); }

// In key mode every character passes, because KeyPress consumes it as a search rather than
// inserting it.
bool TCustomDBComboBoxEh::CharAllowed(char32_t c) { return keyBased_ || TCustomDBEditEh::CharAllowed(c); }

void TCustomDBComboBoxEh::SetValueSilently(const Variant& value) {
    if (!keyBased_) {
        TCustomDBEditEh::SetValueSilently(value);
        return;
    }
    keyValue_ = value;
    currentItem_ = -1;
    std::string text;
    if (!value.IsNull() && !value.IsEmpty()) {
        // Looks the key up in KeyItems and shows the item at that index. With KeyItems "A","B" and
        // Items "Alpha","Beta", the value "B" shows "Beta".
        int pos = keyItems_->IndexOf(VariantToTextSafe(value));
        if (pos >= 0 && pos < itemsCount_) {
            currentItem_ = pos;
            text = items_->Strings(pos);
        }
    }
    RefreshImageIndex();
    ShowCurrentInList();
    PutText(text);
}

void TCustomDBComboBoxEh::SetTextSilently(const std::string& text) {
    if (!keyBased_) {
        TCustomDBEditEh::SetTextSilently(text);
        FollowText();
        return;
    }
    int pos = items_->IndexOf(text);
    // Repeats the range check used everywhere: the position must also lie below itemsCount_.
    if (pos < 0 || pos >= itemsCount_) return; // only an item can be shown
    currentItem_ = pos;
    // Setting the text in key mode also sets the matching key.
    keyValue_ = Variant(keyItems_->Strings(pos));
    RefreshImageIndex();
    ShowCurrentInList();
    PutText(items_->Strings(pos));
}

void TCustomDBComboBoxEh::Change() {
    TCustomDBEditEh::Change();
    // Only user edits in text mode move the current item; text the program puts in is skipped.
    if (!keyBased_ && !puttingText_) FollowText();
}

void TCustomDBComboBoxEh::FieldDataChanged() {
    TFieldDataLinkEh* link = DataLink();
    if (TField* f = Field()) {
        if (AlignmentAssigned() && f->Alignment() != Alignment()) Invalidate();
        if (!EditMaskAssigned()) {
            try {
                // Takes the field's edit mask unless one was assigned; a mask that fails to apply
                // falls back to none.
                TCustomMaskEdit::SetEditMask(f->EditMask());
            } catch (const Exception&) {
                TCustomMaskEdit::SetEditMask("");
            }
        }
        // A MaxLength of 0 means unset. Outside the designer a string field's Size then limits
        // typing, in text mode only.
        if (!ComponentState().Contains(csDesigning) && IsStringField(f) && MaxLength() == 0 && !keyBased_)
            SetMaxLength(f->Size());
        if (keyBased_) {
            // In key mode the field's text is the key, and null stays null.
            SetValueSilently(f->IsNull() ? Null() : Variant(f->Text()));
        } else if (EditorFocused() && link->CanModify()) {
            // A focused editor over a field that can be modified edits the raw field text rather
            // than the display text.
            SetValueSilently(Variant(f->Text()));
        } else {
            SetEditText(f->DisplayText());
            FollowText();
        }
    } else {
        if (!EditMaskAssigned()) TCustomMaskEdit::SetEditMask("");
        // A bound combo with no field shows nothing; an unbound one shows the link's own value, as
        // a key in key mode.
        if (!IsDataIndependent()) {
            SetEditText("");
            FollowText();
        } else if (keyBased_) {
            SetValueSilently(link->UnboundValue());
        } else {
            SetEditText(VariantToTextSafe(link->UnboundValue()));
            FollowText();
        }
    }
    RefreshReadOnly();
    // Reloading from the data never leaves the editor modified.
    SetModified(false);
}

void TCustomDBComboBoxEh::PostToField() {
    TFieldDataLinkEh* link = DataLink();
    // A null key writes null to the field; in key mode otherwise the key's text is written.
    if (keyBased_ && keyValue_.IsNull()) {
        link->SetValue(Null());
    } else if (keyBased_ || !IsDataIndependent()) {
        link->SetText(VariantToTextSafe(Value()));
    } else {
        // Unbound text mode stores the edit text as shown.
        link->SetText(EditText());
    }
}

void TCustomDBComboBoxEh::CommitText() {
    // The answer in RecheckInList is not needed: a handler that adds the
    // text to the items has made it the current item already, as every change
    // of the lists does.
    if (OnNotInList && currentItem_ < 0 && !Text().empty()) {
        // The value that OnNotInList returns in recheck is not read here.
        bool recheck = false;
        OnNotInList(this, Text(), recheck);
    }
    TCustomDBEditEh::CommitText();
}

void TCustomDBComboBoxEh::RefreshReadOnly() {
    TCustomDBEditEh::RefreshReadOnly();
    // In key mode the edit window is always read-only, whatever the data allows; the text only
    // changes by selection.
    if (keyBased_) TCustomEdit::SetReadOnly(true);
}

void TCustomDBComboBoxEh::ClearFieldMaxLength() {
    if (keyBased_) {
        // Key mode drops any length limit, since item captions are never typed.
        if (MaxLength() > 0) SetMaxLength(0);
        return;
    }
    TCustomDBEditEh::ClearFieldMaxLength();
}

void TCustomDBComboBoxEh::TextToPaint(std::string& text) {
    TField* f = Field();
    // A copy paint in key mode has no item of its own, so the field's key is mapped to its caption
    // here. A key that is not found shows the field's display text.
    if (keyBased_ && f && ControlState().Contains(csPaintCopy)) {
        int pos = keyItems_->IndexOf(f->Text());
        text = pos >= 0 && pos < itemsCount_ ? items_->Strings(pos) : f->DisplayText();
        // The case setting is applied by hand because this text never went through the edit
        // window.
        if (CharCase() == ecUpperCase) text = AnsiUpperCase(text);
        if (CharCase() == ecLowerCase) text = AnsiLowerCase(text);
        return;
    }
    TCustomDBEditEh::TextToPaint(text);
}

void TCustomDBComboBoxEh::Clear() {
    if (keyBased_) {
        // In key mode clearing means a null key, not just empty text.
        SetValue(Null());
    } else {
        TCustomDBEditEh::Clear();
    }
}

// --- searching -----------------------------------------------------------------------

int TCustomDBComboBoxEh::SelectionStartChars() { return HandleAllocated() ? SelStart() : 0; }

bool TCustomDBComboBoxEh::LocateText(const std::string& text, bool partial) {
    int before = currentItem_;
    // Only searches when the link can begin a field edit.
    if (!DataLink()->BeginFieldEdit()) return false;
    try {
        std::u32string wanted = Utf8ToUtf32(text);
        int found = -1;
        for (int i = 0; i < itemsCount_; ++i) {
            std::string item = items_->Strings(i);
            // Partial matching compares only the item's prefix of the typed length, counted in
            // code points. Typing "Be" against "Alpha","Beta" compares "Al", then "Be", and finds
            // index 1.
            if (partial) item = Utf32ToUtf8(Utf8ToUtf32(item).substr(0, wanted.size()));
            if (AnsiCompareText(item, text) == 0) {
                found = i;
                break;
            }
        }
        if (found < 0) {
            // What was typed stays: only the current item goes.
            if (!keyBased_ && currentItem_ >= 0) {
                currentItem_ = -1;
                RefreshImageIndex();
                ShowCurrentInList();
            }
            return false;
        }
        SelectItemSilently(found);
        if (HandleAllocated()) {
            int end = int(Utf8Length(Text()));
            int from = std::min(int(wanted.size()), end);
            // Selects from the end of the item back to the typed length. For "Beta" found from
            // "Be", the completed "ta" is selected, so the next keystroke replaces it.
            edit::SetSel(Handle(), end, from);
        }
    } catch (...) {
        try {
            // Any failure restores the previous item, and errors from that restore are ignored.
            SelectItemSilently(before);
        } catch (...) {}
        return false;
    }
    // Reports a match only when the current item actually changed.
    return currentItem_ != before;
}

bool TCustomDBComboBoxEh::SearchTyped(const std::string& text) {
    if (!IsDataIndependent() && !Field()) return false;
    if (!DataLink()->BeginFieldEdit()) return false;
    // In key mode a backspace (passed as "\b") does not edit the text; it moves the selection
    // start back by one. With "Beta" selected from 2 it then selects from 1; with the whole text
    // selected, only the last character is selected.
    if (text == "\b") {
        int len = int(Utf8Length(Text()));
        if (!HandleAllocated() || len == 0) return false;
        int start = SelStart(), length = SelLength();
        if (start == 0 && length == len) {
            edit::SetSel(Handle(), len, len - 1);
        } else {
            edit::SetSel(Handle(), len, std::max(start - 1, 0));
        }
        return false;
    }
    std::u32string shown = Utf8ToUtf32(Text());
    size_t start = std::min(size_t(SelectionStartChars()), shown.size());
    // The search text is the shown text up to the selection start plus the new input. For "Beta"
    // with "ta" selected, typing "l" searches "Bel".
    std::string search = Utf32ToUtf8(shown.substr(0, start)) + text;
    RequestItems();
    return LocateText(search, true);
}

// Typing without keys completes the text from the items.
void TCustomDBComboBoxEh::AfterCharTyped(char32_t c) {
    // Skipped in key mode, with Ctrl held, and without a window.
    if (keyBased_ || GetKeyState(VK_CONTROL) < 0 || !HandleAllocated()) return;
    // A "." and control characters other than backspace never trigger completion.
    if (c == U'.' || (c < 32 && c != 8)) return;
    int len = int(Utf8Length(Text()));
    int start = SelStart();
    // A caret not at the end, a selection, or a backspace asks for an exact match only. If one is
    // found, the text from the old caret to the end is selected.
    if (start != len || SelLength() > 0 || c == 8) {
        RequestItems();
        if (LocateText(Text(), false)) edit::SetSel(Handle(), start, len);
        return;
    }
    // With the caret at the end, SearchTyped uses the whole text as the prefix and completes the
    // first item that starts with it.
    SearchTyped("");
}

void TCustomDBComboBoxEh::SelectNextValue(bool prior) {
    if (!DataLink()->BeginFieldEdit()) return;
    int before = currentItem_;
    RequestItems();
    int index = currentItem_;
    if (prior) {
        // Moving up from no item jumps to the last item. The ends do not wrap: up stays at the
        // first item and down stays at the last. With 3 items and none current, up gives 2 and
        // down gives 0.
        if (index > 0)
            --index;
        else if (index < 0)
            index = itemsCount_ - 1;
    } else if (index + 1 < itemsCount_) {
        ++index;
    }
    SelectItemSilently(index);
    // The whole text is selected only when the item changed.
    if (currentItem_ != before) SelectAll();
}

// --- keys and mouse ------------------------------------------------------------------

void TCustomDBComboBoxEh::KeyDown(WORD& key, TShiftState shift) {
    TCustomDBEditEh::KeyDown(key, shift);
    if (key == 0) return;
    if ((key == VK_UP || key == VK_DOWN) && !shift.Contains(ssAlt)) {
        // Between wrapped lines the arrows move the caret, unless all is selected.
        bool wholeText = SelStart() == 0 && SelLength() == int(Utf8Length(Text()));
        if (WordWrap() && !wholeText) return;
        // Arrows cycle values only while the list is closed; with it open, WndProc passes them to
        // the list.
        if (!ReadOnly() && !listVisible_ && DataLink()->BeginFieldEdit()) {
            SelectNextValue(key == VK_UP);
            // Clearing key marks the arrow as handled.
            key = 0;
        }
        return;
    }
    if (key == VK_DELETE && keyBased_ && !ReadOnly() && DataLink()->BeginFieldEdit()) {
        TField* f = Field();
        // Delete in key mode nulls the key, unless a bound field is required.
        if (IsDataIndependent() || !f || !f->Required()) SetValueSilently(Null());
    }
}

void TCustomDBComboBoxEh::KeyPress(char32_t& key) {
    // With the list open, Enter (13) accepts and Escape (27) cancels, and the key is consumed.
    if (listVisible_ && (key == 13 || key == 27)) {
        CloseDropDown(key == 13);
        key = 0;
        return;
    }
    TCustomDBEditEh::KeyPress(key);
    if (key == 0) return;
    // In key mode a backspace (8) steps the search back instead of editing.
    if (key == 8 && keyBased_) {
        if (!ReadOnly()) SearchTyped("\b");
        key = 0;
        return;
    }
    if (key > 31) {
        // With AutoDrop set, a printable key opens the list first.
        if (dropDownBox_->AutoDrop() && !listVisible_) OpenDropDown();
        if (keyBased_) {
            // Printable keys in key mode search the items and never reach the edit window.
            if (!ReadOnly()) SearchTyped(Utf8Encode(key));
            key = 0;
        }
    }
}

bool TCustomDBComboBoxEh::DoMouseWheelDown(TShiftState shift, POINT mousePos) {
    // The base handler gets first chance; only an unhandled wheel turn without Shift, Ctrl or Alt
    // selects the next value.
    if (TCustomDBEditEh::DoMouseWheelDown(shift, mousePos)) return true;
    if (shift.Contains(ssShift) || shift.Contains(ssCtrl) || shift.Contains(ssAlt) || ReadOnly() ||
        !DataLink()->BeginFieldEdit())
        return false;
    SelectNextValue(false);
    return true;
}

bool TCustomDBComboBoxEh::DoMouseWheelUp(TShiftState shift, POINT mousePos) {
    // The same rules hold turning up, which selects the previous item.
    if (TCustomDBEditEh::DoMouseWheelUp(shift, mousePos)) return true;
    if (shift.Contains(ssShift) || shift.Contains(ssCtrl) || shift.Contains(ssAlt) || ReadOnly() ||
        !DataLink()->BeginFieldEdit())
        return false;
    SelectNextValue(true);
    return true;
}

void TCustomDBComboBoxEh::EditButtonDown(bool topButton) {
    if (EditButton()->Style() == ebsUpDownEh) {
        // An up-down style button steps through the items: the top button moves to the previous
        // item.
        if (!ReadOnly() && DataLink()->BeginFieldEdit()) SelectNextValue(topButton);
        return;
    }
    TCustomDBEditEh::EditButtonDown(topButton);
}

// A press on the editor or its button, dragged onto the open list, goes on in the list.
bool TCustomDBComboBoxEh::DragIntoList(TControl* from, int x, int y) {
    // Needs an open list with a window, and the editor must hold the mouse capture, as it does
    // during a press on the editor or its button.
    if (!listVisible_ || !list_ || !list_->HandleAllocated() || !HandleAllocated()) return false;
    if (GetCapture() != Handle()) return false;
    POINT screen = from->ClientToScreen({x, y});
    // Client coordinates of the mover are turned into the list's client coordinates through the
    // screen.
    POINT p = list_->ScreenToClient(screen);
    RECT r = list_->ClientRect();
    if (!PtInRect(&r, p)) return false;
    // The press is cancelled on the source, and capture is released before the list gets a fresh
    // button down at the same point, so the list continues the drag.
    from->Perform(WM_CANCELMODE, 0, 0);
    if (GetCapture() == Handle()) ReleaseCapture();
    SendMessage(list_->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(p.x, p.y));
    return true;
}

void TCustomDBComboBoxEh::ButtonControlMouseMove(TObject* sender, TShiftState shift, int x, int y) {
    TCustomDBEditEh::ButtonControlMouseMove(sender, shift, x, y);
    // Only the first button control can drag a press into the list.
    if (auto* c = dynamic_cast<TControl*>(sender); c && c == ButtonControl(0)) DragIntoList(c, x, y);
}

void TCustomDBComboBoxEh::MouseMove(TShiftState shift, int x, int y) {
    TCustomDBEditEh::MouseMove(shift, x, y);
    DragIntoList(this, x, y);
}

bool TCustomDBComboBoxEh::IsButtonShortCut(int vk) {
    TShortCut sc = ShortCut(WORD(vk), KeyboardShiftState());
    // Buttons with no shortcut (scNone) never match.
    if (EditButton()->ShortCut() != scNone && EditButton()->ShortCut() == sc) return true;
    for (int i = 0; i < EditButtons()->Count(); ++i) {
        TEditButtonEh* b = EditButtons()->ButtonAt(i);
        if (b->ShortCut() != scNone && b->ShortCut() == sc) return true;
    }
    return false;
}

bool TCustomDBComboBoxEh::RouteKeyToList(int vk) {
    bool ctrl = GetKeyState(VK_CONTROL) < 0;
    // Page Up/Down and the arrows always go to the list; Home and End only with Ctrl.
    if (vk == VK_PRIOR || vk == VK_NEXT || vk == VK_UP || vk == VK_DOWN || ((vk == VK_HOME || vk == VK_END) && ctrl)) {
        if (list_ && list_->HandleAllocated()) SendMessage(list_->Handle(), WM_KEYDOWN, WPARAM(vk), 0);
        // Returns true even when the list has no window, so these keys are consumed while the list
        // counts as open.
        return true;
    }
    return false;
}

void TCustomDBComboBoxEh::WndProc(Message& msg) {
    // Keys that a button claims as a shortcut stay with the editor; the list only gets navigation
    // keys.
    if (listVisible_ && KeyDownOrItsOffer(msg.Msg) && !IsButtonShortCut(int(msg.WParam)) &&
        RouteKeyToList(int(msg.WParam))) {
        // For an offer message, Result 1 claims the key.
        msg.Result = IsOffer(msg.Msg) ? 1 : 0;
        return;
    }
    TCustomDBEditEh::WndProc(msg);
}

void TCustomDBComboBoxEh::DefaultHandler(Message& msg) {
    // In key mode the text is never edited by hand: the edit window sees no mouse.
    if (keyBased_ && IsMouseMessage(msg.Msg)) {
        // The mouse is withheld from the edit window, so a right button release is turned into a
        // context menu here, but only when no popup menu is assigned.
        if (msg.Msg == WM_RBUTTONUP && !PopupMenu() && HandleAllocated()) {
            POINT p = ClientToScreen({GET_X_LPARAM(msg.LParam), GET_Y_LPARAM(msg.LParam)});
            control::ContextMenu(Handle(), Handle(), p);
        }
        return;
    }
    TCustomDBEditEh::DefaultHandler(msg);
}

void TCustomDBComboBoxEh::Dispatch(Message& msg) {
    switch (msg.Msg) {
    case WM_CHAR: {
        TCustomDBEditEh::Dispatch(msg);
        // Completion runs after the base handler has processed the character, and only if the
        // character was not cleared.
        if (msg.WParam != 0) AfterCharTyped(char32_t(msg.WParam));
        return;
    }
    case WM_PASTE:
        if (keyBased_) {
            std::string clip;
            // Key mode never pastes into the edit; the clipboard text is searched as if typed.
            if (OpenClipboard(HandleAllocated() ? Handle() : nullptr)) {
                GetClipboardText(clip);
                CloseClipboard();
            }
            if (!clip.empty() && !ReadOnly()) SearchTyped(clip);
            return;
        }
        break;
    case WM_LBUTTONDOWN: {
        POINT p{GET_X_LPARAM(msg.LParam), GET_Y_LPARAM(msg.LParam)};
        // In key mode a press on the text (not on a button) opens the list when the buttons can be
        // used and the list is closed.
        if (keyBased_ && !InButtonArea(p) && ButtonsUsable() && !DroppedDown()) {
            if (CanFocus() && !Focused()) SetFocus();
            // noClickCloseUp_ stops the release of the same press from closing the list it just
            // opened.
            noClickCloseUp_ = true;
            OpenDropDown();
        }
        break;
    }
    case WM_LBUTTONUP:
        TCustomDBEditEh::Dispatch(msg);
        if (keyBased_) {
            // A later click in key mode closes the open list without accepting.
            if (listVisible_ && !noClickCloseUp_) CloseDropDown(false);
            noClickCloseUp_ = false;
        }
        return;
    case WM_SETCURSOR:
        if (keyBased_) {
            ::tv::win::SetCursor(LoadCursor(IDC_ARROW));
            msg.Result = 1;
            return;
        }
        break;
    case WM_MOUSEWHEEL:
        // An open list gets the wheel first; only if it does not handle it does the editor step
        // through values.
        if (listVisible_ && list_ && list_->HandleAllocated() &&
            SendMessage(list_->Handle(), WM_MOUSEWHEEL, msg.WParam, msg.LParam) != 0) {
            msg.Result = 1;
            return;
        }
        break;
    default: break;
    }
    TCustomDBEditEh::Dispatch(msg);
}

// --- the drop-down list --------------------------------------------------------------

TPopupListboxEh* TCustomDBComboBoxEh::NewPopupList() { return new TPopupListboxEh(this); }

TPopupListboxEh* TCustomDBComboBoxEh::PopupList() {
    // The list is created once and reused for each drop-down.
    if (list_) return list_;
    list_ = NewPopupList();
    list_->SetVisible(false);
    list_->SetCtl3D(true);
    list_->SetParent(this);
    list_->OnMouseUp = [this](TObject*, TMouseButton button, TShiftState, int x, int y) {
        if (button != mbLeft || !list_) return;
        // Releasing the left button inside the list accepts the item; releasing outside cancels.
        bool inside = x >= 0 && y >= 0 && x < list_->ClientWidth() && y < list_->ClientHeight();
        CloseDropDown(inside);
    };
    list_->OnGetImageIndex = [this](TObject*, int itemIndex, int& imageIndex) {
        if (OnGetItemImageIndex) OnGetItemImageIndex(this, itemIndex, imageIndex);
    };
    return list_;
}

void TCustomDBComboBoxEh::OpenDropDown() {
    if (listVisible_) return;
    TCustomDBEditEh::OpenDropDown();
    // OnDropDown may destroy the editor, so nothing is touched after it unless the alive flag is
    // still set.
    auto alive = Alive();
    if (OnDropDown) OnDropDown(this);
    if (!*alive) return;
    // Items are requested after OnDropDown, so the handler can still fill them.
    RequestItems();
    TPopupListboxEh* l = PopupList();
    l->HandleNeeded();
    l->SetColor(Color());
    l->SetFont(Font());
    TCustomImageList* images = EditImage()->Visible() ? Images() : nullptr;
    l->AssignImages(images);
    int itemHeight = GetFontTextHeight(this);
    // With UseImageHeight, rows grow to the image height when the images are taller than the text.
    if (images && EditImage()->UseImageHeight() && itemHeight <= images->Height()) itemHeight = images->Height();
    l->SetItemHeight(itemHeight);
    // Only the items that have a key can be chosen.
    l->Items()->BeginUpdate();
    l->Items()->Clear();
    // The list is refilled on each open from the usable items only.
    for (int i = 0; i < itemsCount_; ++i) l->Items()->Add(items_->Strings(i));
    l->Items()->EndUpdate();
    l->SetItemIndex(currentItem_);
    // Shows at most Rows rows, and fewer when there are fewer items.
    int rows = std::min(dropDownBox_->Rows(), itemsCount_);
    SetListBoxRowCount(l, rows);
    int width = Width();
    if (dropDownBox_->Width() == -1) {
        HDC dc = GetDC(nullptr);
        HGDIOBJ old = SelectObject(dc, Font()->Handle());
        int widest = 0;
        for (int i = 0; i < itemsCount_; ++i) {
            SIZE s{};
            GetTextExtentPoint32(dc, items_->Strings(i), &s);
            widest = std::max(widest, int(s.cx));
        }
        SelectObject(dc, old);
        ReleaseDC(nullptr, dc);
        // A Width of -1 sizes the list to the widest item. Widest 80 with 16-pixel images gives 80
        // + 5 + 20 = 105, plus two borders, plus a scroll bar when the items outnumber the rows.
        int client = widest + 5 + (images ? images->Width() + 4 : 0);
        width = client + 2 * l->BorderWidth() + (itemsCount_ > std::max(rows, 1) ? GetSystemMetrics(SM_CXVSCROLL) : 0);
    } else if (dropDownBox_->Width() >= 1) {
        width = dropDownBox_->Width();
    }
    // A Width of 1 or more is used as given, any other value keeps the editor's width, and the
    // list is never narrower than the editor.
    l->SetWidth(std::max(width, Width()));
    POINT p = PlaceDropDownWindow(this, l, int(dropDownBox_->Align()));
    SetWindowPos(l->Handle(), HWND_TOP, p.x, p.y, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    l->SetVisible(true);
    if (l->SizeGrip()) l->SizeGrip()->SetVisible(dropDownBox_->Sizable());
    l->SetSizeGripResized(false);
    listVisible_ = true;
    droppedDown_ = true;
}

void TCustomDBComboBoxEh::CloseDropDown(bool accept) {
    if (!listVisible_ || !list_) return;
    if (GetCapture()) ReleaseCapture();
    // Focus is noted before the list hides, and returns to the editor only if the list had it.
    bool hadFocus = list_->HandleAllocated() && GetFocus() == list_->Handle();
    SetWindowPos(list_->Handle(), nullptr, 0, 0, 0, 0,
                 SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_HIDEWINDOW);
    list_->SetVisible(false);
    // If the user resized the list with the grip, the new rows and width are kept for the next
    // open.
    if (list_->SizeGripResized()) {
        dropDownBox_->SetRows(list_->RowCount());
        dropDownBox_->SetWidth(list_->Width());
    }
    if (hadFocus && CanFocus()) SetFocus();
    listVisible_ = false;
    droppedDown_ = false;
    TCustomDBEditEh::CloseDropDown(accept);
    // OnClosingUp may destroy the editor, so nothing runs after it unless the editor is still
    // alive.
    auto alive = Alive();
    if (OnClosingUp) OnClosingUp(this, accept);
    if (!*alive) return;
    if (accept && !ReadOnly() && DataLink()->BeginFieldEdit()) {
        // Accepting selects the list's highlighted item without committing; the link's modified
        // state carries the value from there.
        SelectItemSilently(list_->ItemIndex());
        if (EditorFocused()) SelectAll();
    }
    if (OnCloseUp) OnCloseUp(this, accept);
}

// --- the published combo box ---------------------------------------------------------

namespace {

bool ComboTextStored(const TDBComboBoxEh* e) {
    auto* self = const_cast<TDBComboBoxEh*>(e);
    // The text is stored only for an unbound combo and only when it is non-empty; a bound combo
    // always reloads from its field.
    return self->IsDataIndependent() && !self->Text().empty();
}

} // namespace

bool TDBComboBoxEh::IsTextStored() const { return ComboTextStored(this); }

void TDBComboBoxEh::Publish(TPublisher& p) {
    PublishEditorCommon<TDBComboBoxEh>(p);
    p.String("Text", &TDBComboBoxEh::Text, &TDBComboBoxEh::SetText).Stored(&TDBComboBoxEh::IsTextStored);
    // An edit mask is stored only when assigned, so masks taken from the field are not saved.
    p.String("EditMask", &TDBComboBoxEh::EditMask, &TDBComboBoxEh::SetEditMask)
        .Stored(&TDBComboBoxEh::EditMaskAssigned);
    p.Integer("MaxLength", &TDBComboBoxEh::MaxLength, &TDBComboBoxEh::SetMaxLength).Default(0);
    p.Enum("CharCase", &TDBComboBoxEh::CharCase, &TDBComboBoxEh::SetCharCase, TEditCharCaseInfo).Default(ecNormal);
    p.Boolean("WordWrap", &TDBComboBoxEh::WordWrap, &TDBComboBoxEh::SetWordWrap).Default(false);
    p.Object("DropDownBox", &TDBComboBoxEh::DropDownBox, &TDBComboBoxEh::SetDropDownBox);
    p.Strings("Items", &TDBComboBoxEh::Items, &TDBComboBoxEh::SetItems);
    p.Strings("KeyItems", &TDBComboBoxEh::KeyItems, &TDBComboBoxEh::SetKeyItems);
    p.Event("OnNotInList", &TDBComboBoxEh::OnNotInList);
    p.Event("OnGetItemImageIndex", &TDBComboBoxEh::OnGetItemImageIndex);
    p.Event("OnDropDown", &TDBComboBoxEh::OnDropDown);
    p.Event("OnCloseUp", &TDBComboBoxEh::OnCloseUp);
}

} // namespace tv
