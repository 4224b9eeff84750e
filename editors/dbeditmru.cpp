// The drop-down of recently used texts of the base data-aware edit.
#include "core/stringlist.h"
#include "core/strutils.h"
#include "editors/dbeditbase.h"
#include "editors/dropdownplacement.h"
#include "editors/fielddatalink.h"
#include "editors/mrulist.h"
#include "editors/paintutils.h"
#include "editors/popuplistbox.h"
#include "editors/sizegrip.h"
#include "platform/controls/edit.h"
#include "platform/controls/editmessages.h"
#include "platform/window/input.h"
#include "platform/window/queue.h"
#include "platform/window/window.h"

namespace tv {

using namespace tv::win;

// Builds the list box on first drop-down: hidden, sorted and parented to the editor. A left-button
// release closes the list, and it takes the selected item only when the release falls inside the
// box's client area, so releasing outside it cancels.
TMRUListboxEh* TCustomDBEditEh::NewMRUListControl() {
    auto* box = new TMRUListboxEh(this);
    box->SetVisible(false);
    box->SetCtl3D(false);
    box->SetSorted(true);
    box->SetParent(this);
    box->OnMouseUp = [this, box](TObject*, TMouseButton button, TShiftState, int x, int y) {
        if (button != mbLeft) return;
        bool inside = x >= 0 && y >= 0 && x < box->ClientWidth() && y < box->ClientHeight();
        MRUCloseUp(inside);
    };
    return box;
}

// Gives the edit window's formatting rectangle, where its text is laid out, in screen coordinates.
// The list is placed against it and takes its width.
RECT TCustomDBEditEh::FormattingRectOnScreen() {
    RECT r{};
    edit::GetRect(Handle(), r);
    POINT a = ClientToScreen({r.left, r.top});
    POINT b = ClientToScreen({r.right, r.bottom});
    return RECT{a.x, a.y, b.x, b.y};
}

// Refills the box with the items MatchingItems finds for the current text; a false answer closes
// any open list. An open list is only resized and moved, or closed when nothing matched. A closed
// list stays closed on no match; otherwise it takes the editor's colour and font and shows at most
// Rows rows (12 matches with Rows 8 give 8).
void TCustomDBEditEh::MRUDropDown() {
    if (!HandleAllocated()) return;
    if (!mruBox_) mruBox_ = NewMRUListControl();
    mruBox_->HandleNeeded();
    if (!mruList_->MatchingItems(mruBox_->Items(), Text())) {
        MRUCloseUp(false);
        return;
    }
    int count = mruBox_->Items()->Count();
    int rows = std::min(count, mruList_->Rows());
    RECT place = FormattingRectOnScreen();
    // SWP_NOACTIVATE keeps the keyboard focus in the editor, so typing goes on while the list
    // shows.
    auto show = [&] {
        POINT p = CalcDropDownRect(place, mruBox_, ddaLeftEh);
        SetWindowPos(mruBox_->Handle(), HWND_TOP, p.x, p.y, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    };
    if (mruList_->DroppedDown()) {
        if (count == 0) {
            MRUCloseUp(false);
            return;
        }
        SetListBoxRowCount(mruBox_, rows);
        show();
        return;
    }
    if (count == 0) return;
    mruBox_->SetColor(Color());
    mruBox_->SetFont(Font());
    mruBox_->SetItemHeight(GetFontTextHeight(this));
    mruBox_->SetItemIndex(-1);
    SetListBoxRowCount(mruBox_, rows);
    mruBox_->SetWidth(place.right - place.left);
    show();
    mruBox_->SetVisible(true);
    if (mruBox_->SizeGrip()) mruBox_->SizeGrip()->SetVisible(true);
    // From here on a resize of the open box is saved into the list's Rows and Width by
    // MRUListResized.
    mruBox_->OnResized = [this](TObject*) { MRUListResized(); };
    mruList_->SetDroppedDown(true);
}

// Hides the box and gives focus back to the editor if the box held it. Accepting copies the
// selected item into the text only when the editor is writable, the field can enter editing and an
// item is selected; a focused editor then selects all of it.
void TCustomDBEditEh::MRUCloseUp(bool accept) {
    if (!mruList_->DroppedDown() || !mruBox_) return;
    if (GetCapture()) ReleaseCapture();
    bool hadFocus = mruBox_->HandleAllocated() && GetFocus() == mruBox_->Handle();
    SetWindowPos(mruBox_->Handle(), nullptr, 0, 0, 0, 0,
                 SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_HIDEWINDOW);
    mruBox_->SetVisible(false);
    if (hadFocus && CanFocus()) SetFocus();
    mruList_->SetDroppedDown(false);
    if (accept && !ReadOnly() && DataLink()->BeginFieldEdit() && mruBox_->ItemIndex() >= 0) {
        SetTextSilently(mruBox_->Items()->Strings(mruBox_->ItemIndex()));
        if (EditorFocused()) SelectAll();
    }
}

bool TCustomDBEditEh::MRUListDroppedDown() const { return mruList_->DroppedDown(); }

void TCustomDBEditEh::MRUListResized() {
    if (!mruList_->DroppedDown() || !mruBox_) return;
    mruList_->SetRows(mruBox_->RowCount());
    mruList_->SetWidth(mruBox_->Width());
}

// Compares as many characters of the item as the text has, counted in code points rather than
// bytes. For example, text "ab" and item "Abc" compare "Ab" with "ab", which passes only when
// CaseSensitive is off. OnFilterItem may then change the answer.
void TCustomDBEditEh::AcceptMRUItem(const std::string& item, bool& accept) {
    std::string text = Text();
    std::u32string t = Utf8ToUtf32(text), i = Utf8ToUtf32(item);
    std::string head = Utf32ToUtf8(i.substr(0, t.size()));
    accept = mruList_->CaseSensitive() ? AnsiCompareStr(head, text) == 0 : AnsiCompareText(head, text) == 0;
    if (mruList_->OnFilterItem) mruList_->OnFilterItem(this, accept);
}

// A masked edit counts as empty when it shows only the mask's blank format with the literals
// stripped. Empty text closes an open list.
void TCustomDBEditEh::UserTextChanged() {
    std::string empty = IsMasked() ? Utf32ToUtf8(Mask().Strip(Mask().Format(U""))) : std::string();
    if (mruList_->DroppedDown() && Text() == empty) {
        MRUCloseUp(false);
        return;
    }
    if (mruList_->Active() && Showing() && !droppedDown_ && Text() != empty) mruList_->DropDown();
}

// Keys that move in the open list go to it; Enter takes its item, Esc closes
// it, and the character that follows them, if any, is swallowed.
bool TCustomDBEditEh::RouteKeyToMRUList(int vk, bool charFollows) {
    bool alt = GetKeyState(VK_MENU) < 0, ctrl = GetKeyState(VK_CONTROL) < 0;
    if (((vk == VK_PRIOR || vk == VK_NEXT || vk == VK_UP || vk == VK_DOWN) && !alt) ||
        ((vk == VK_HOME || vk == VK_END) && ctrl)) {
        SendMessage(mruBox_->Handle(), WM_KEYDOWN, WPARAM(vk), 0);
        return true;
    }
    if (vk == VK_RETURN || vk == VK_ESCAPE) {
        MRUCloseUp(vk == VK_RETURN);
        // 13 and 27 are the characters Enter and Esc produce. They are kept so that the key press
        // which follows can drop them and they never reach the text.
        if (charFollows) swallowChar_ = vk == VK_RETURN ? 13 : 27;
        return true;
    }
    return false;
}

} // namespace tv
