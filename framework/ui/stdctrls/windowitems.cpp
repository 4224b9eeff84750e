/*
 * Implements TWindowItems, the item list of a list box or combo box. On each call it uses either
 * the control's window or the kept_ string list, depending on whether the owner has a window
 * handle. Window calls go through a TItemMessages table, one for list boxes and one for combo
 * boxes, so one class serves both. WindowCreated moves kept items into a new window, and
 * WindowDestroying copies the window's items back. These two calls must bracket the window's life
 * for items to carry over.
 */
#include "framework/ui/stdctrls/windowitems.h"

#include "core/strutils.h"
#include "framework/ui/controls.h"
#include "platform/controls/comboboxmessages.h"
#include "platform/controls/controlmessages.h"
#include "platform/controls/listboxmessages.h"

namespace tv {

using namespace tv::win;

namespace {

std::string ItemString(HWND w, const TItemMessages& msgs, int index) {
    std::string t;
    msgs.getText(w, index, t);
    return t;
}

TObject* ItemObject(HWND w, const TItemMessages& msgs, int index) {
    // Item data holds the object pointer; control::ItemObject and control::ItemData convert
    // between the two.
    return control::ItemObject<TObject>(msgs.getData(w, index));
}

void SetItemObject(HWND w, const TItemMessages& msgs, int index, TObject* obj) {
    msgs.setData(w, index, control::ItemData(obj));
}

} // namespace

// The order of the entries must match the field order of TItemMessages.
const TItemMessages ListBoxItemMessages{&listbox::AddString,    &listbox::InsertString, &listbox::DeleteString,
                                        &listbox::ResetContent, &listbox::GetText,      &listbox::GetCount,
                                        &listbox::GetItemData,  &listbox::SetItemData,  &listbox::FindStringExact};
const TItemMessages ComboBoxItemMessages{&combobox::AddString,    &combobox::InsertString, &combobox::DeleteString,
                                         &combobox::ResetContent, &combobox::GetLBText,    &combobox::GetCount,
                                         &combobox::GetItemData,  &combobox::SetItemData,  &combobox::FindStringExact};

int NextControlId() {
    // Ids run from 0x4001 to 0x7FFF and then start over at 0x4001; the first call returns 0x4001.
    static int next = 0x4000;
    if (++next > 0x7FFF) next = 0x4001;
    return next;
}

TWindowItems::TWindowItems(TWinControl* owner, const TItemMessages& msgs) : owner_(owner), msgs_(&msgs) {}

// With no owner, or no window yet, the kept_ list is used.
HWND TWindowItems::Wnd() const { return owner_ ? owner_->WindowHandle() : nullptr; }

void TWindowItems::CheckIndex(int index) const {
    // Valid indexes run from 0 to Count() - 1.
    if (index < 0 || index >= Count())
        throw EStringListError("Índice de lista fuera de los límites (" + std::to_string(index) + ")");
}

int TWindowItems::Count() const {
    if (HWND w = Wnd()) return msgs_->getCount(w);
    return kept_.Count();
}

std::string TWindowItems::Strings(int index) const {
    CheckIndex(index);
    if (HWND w = Wnd()) return ItemString(w, *msgs_, index);
    return kept_.Strings(index);
}

TObject* TWindowItems::Objects(int index) const {
    CheckIndex(index);
    if (HWND w = Wnd()) return ItemObject(w, *msgs_, index);
    return kept_.Objects(index);
}

void TWindowItems::SetObjects(int index, TObject* obj) {
    CheckIndex(index);
    if (HWND w = Wnd())
        SetItemObject(w, *msgs_, index, obj);
    else
        kept_.SetObjects(index, obj);
}

int TWindowItems::Add(const std::string& s) {
    int r;
    if (HWND w = Wnd())
        r = msgs_->add(w, s.c_str());
    else
        r = kept_.Add(s);
    return r;
}

void TWindowItems::Insert(int index, const std::string& s) {
    // Unlike CheckIndex, this also accepts Count(), which appends the item.
    if (index < 0 || index > Count())
        throw EStringListError("Índice de lista fuera de los límites (" + std::to_string(index) + ")");
    if (HWND w = Wnd())
        msgs_->insert(w, index, s.c_str());
    else
        kept_.Insert(index, s);
}

void TWindowItems::Delete(int index) {
    CheckIndex(index);
    if (HWND w = Wnd())
        msgs_->remove(w, index);
    else
        kept_.Delete(index);
}

void TWindowItems::Clear() {
    if (HWND w = Wnd())
        msgs_->reset(w);
    else
        kept_.Clear();
}

int TWindowItems::IndexOf(std::string_view s) const {
    // Matching ignores case through AnsiSameText. Each Strings call goes to the window when there
    // is one.
    for (int i = 0; i < Count(); ++i)
        if (AnsiSameText(Strings(i), s)) return i;
    return -1;
}

void TWindowItems::WindowCreated() {
    HWND w = Wnd();
    if (!w) return;
    for (int i = 0; i < kept_.Count(); ++i) {
        int at = msgs_->add(w, kept_.Strings(i).c_str());
        // A negative index from add means the item was not added, so its object is skipped.
        if (at >= 0) SetItemObject(w, *msgs_, at, kept_.Objects(i));
    }
    // Once the window holds the items the list is emptied, so no item is counted twice.
    kept_.Clear();
}

void TWindowItems::WindowDestroying() {
    HWND w = Wnd();
    if (!w) return;
    // The list is emptied first so items kept from an earlier window are not kept twice.
    kept_.Clear();
    int n = msgs_->getCount(w);
    for (int i = 0; i < n; ++i) {
        std::string t = ItemString(w, *msgs_, i);
        kept_.AddObject(t, ItemObject(w, *msgs_, i));
    }
}

} // namespace tv
