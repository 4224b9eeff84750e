// The cell editor's list of recently used texts: the column's MRUList drops
// down below the text while typing, offering the texts that begin with it;
// Enter or a click takes one.
#include <algorithm>

#include "core/scopeguards.h"
#include "core/stringlist.h"
#include "editors/dropdownplacement.h"
#include "editors/mrulist.h"
#include "editors/paintutils.h"
#include "editors/popuplistbox.h"
#include "editors/sizegrip.h"
#include "grid/column.h"
#include "grid/dbgrideh.h"
#include "grid/gridinplaceedit.h"
#include "platform/window/input.h"
#include "platform/window/queue.h"
#include "platform/window/window.h"

namespace tv {

using namespace tv::win;

// Returns null when there is no current column.
TMRUListEh* TDBGridInplaceEdit::ColumnMRUList() const {
    TColumnEh* c = Column();
    return c ? c->MRUList() : nullptr;
}

// Both the list's flag and the box's visibility must say dropped down.
bool TDBGridInplaceEdit::MRUListDroppedDown() const {
    TMRUListEh* list = ColumnMRUList();
    return list && list->DroppedDown() && mruBox_ && mruBox_->Visible();
}

// The box is created on first use and then kept in mruBox_.
TMRUListboxEh* TDBGridInplaceEdit::MRUListBox() {
    if (!mruBox_) mruBox_ = NewMRUListBox();
    return mruBox_;
}

TMRUListboxEh* TDBGridInplaceEdit::NewMRUListBox() {
    auto* box = new TMRUListboxEh(this);
    box->SetVisible(false);
    box->SetCtl3D(false);
    // The box sorts its entries, so they appear in sorted order.
    box->SetSorted(true);
    box->SetParent(this);
    box->OnMouseUp = [this](TObject* s, TMouseButton button, TShiftState shift, int x, int y) {
        MRUListBoxMouseUp(s, button, shift, x, y);
    };
    return box;
}

// A left release inside the client area takes the selected entry; a release outside closes the box
// without taking one.
void TDBGridInplaceEdit::MRUListBoxMouseUp(TObject*, TMouseButton button, TShiftState, int x, int y) {
    if (button != mbLeft || !mruBox_) return;
    HideMRUList(x >= 0 && y >= 0 && x < mruBox_->ClientWidth() && y < mruBox_->ClientHeight());
}

// An entry passes when it begins with the editor's current text; the list's OnFilterItem can then
// overturn that decision.
void TDBGridInplaceEdit::MRUItemFilter(const std::string& text, bool& accept) {
    TMRUListEh* list = ColumnMRUList();
    if (!list) return;
    accept = list->BeginsWith(text, Text());
    if (list->OnFilterItem) list->OnFilterItem(Column(), accept);
}

// While dropped down, the user's resize is saved into the list's Rows and Width, so the next
// drop-down opens at that size.
void TDBGridInplaceEdit::MRUListBoxResized() {
    TMRUListEh* list = ColumnMRUList();
    if (!list || !list->DroppedDown() || !mruBox_) return;
    list->SetRows(mruBox_->RowCount());
    list->SetWidth(mruBox_->Width());
}

// Refills the box with the entries that pass MRUItemFilter, and stops if MatchingItems returns
// false. With no entries the box is hidden. If it is already down, only the row count and position
// are refreshed; otherwise the box is styled like the editor and shown below the text area, at
// least as wide as that area.
void TDBGridInplaceEdit::ShowMRUList() {
    TMRUListEh* list = ColumnMRUList();
    if (!list || !HandleAllocated()) return;
    TMRUListboxEh* box = MRUListBox();
    box->HandleNeeded();
    if (!list->MatchingItems(box->Items(), [this](const std::string& item) {
            bool accept = false;
            MRUItemFilter(item, accept);
            return accept;
        }))
        return;
    int count = box->Items()->Count();
    RECT text = GetTextRect();
    // The text rectangle is taken to screen coordinates and the box is placed against it, aligned
    // to its left.
    POINT a = ClientToScreen({text.left, text.top}), b = ClientToScreen({text.right, text.bottom});
    RECT place{a.x, a.y, b.x, b.y};
    auto show = [&] {
        POINT p = CalcDropDownRect(place, box, ddaLeftEh);
        SetWindowPos(box->Handle(), HWND_TOP, p.x, p.y, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    };
    if (count == 0) {
        HideMRUList(false);
        return;
    }
    // Rows are capped by the list's Rows: for example, 12 matches with Rows 8 show 8 rows.
    SetListBoxRowCount(box, std::min(count, list->Rows()));
    if (list->DroppedDown()) {
        show();
        return;
    }
    box->SetColor(Color());
    box->SetFont(Font());
    box->SetItemHeight(GetFontTextHeight(this));
    box->SetItemIndex(-1);
    // Applied again after the font and item height are set.
    SetListBoxRowCount(box, std::min(count, list->Rows()));
    int width = place.right - place.left;
    box->SetWidth(list->Width() > width ? list->Width() : width);
    show();
    box->SetVisible(true);
    if (box->SizeGrip()) box->SizeGrip()->SetVisible(true);
    box->OnResized = [this](TObject*) { MRUListBoxResized(); };
    list->SetDroppedDown(true);
}

// If the box is not showing, only the dropped-down flag is cleared. Otherwise the capture is
// released, the box is hidden and focus goes back to the editor only if the box had it.
void TDBGridInplaceEdit::HideMRUList(bool accept) {
    TMRUListEh* list = ColumnMRUList();
    if (!mruBox_ || !mruBox_->Visible()) {
        if (list) list->SetDroppedDown(false);
        return;
    }
    if (GetCapture()) ReleaseCapture();
    bool hadFocus = mruBox_->HandleAllocated() && GetFocus() == mruBox_->Handle();
    SetWindowPos(mruBox_->Handle(), nullptr, 0, 0, 0, 0,
                 SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_HIDEWINDOW);
    mruBox_->SetVisible(false);
    if (hadFocus && CanFocus()) SetFocus();
    if (list) list->SetDroppedDown(false);
    TCustomDBGridEh* g = Grid();
    // An entry is taken only on accept, when the editor is not read-only, a grid exists and an
    // entry is selected. The text is written only if the dataset actually entered edit mode.
    if (!accept || ReadOnly() || !g || mruBox_->ItemIndex() < 0) return;
    g->DataLink()->Edit();
    if (!g->DataLink()->Editing()) return;
    g->DataLink()->SetModified(true);
    std::string item = mruBox_->Items()->Strings(mruBox_->ItemIndex());
    SetText(item);
    g->SetEditorText(item);
    if (Focused()) SelectAll();
}

// After the user changed the text: the list follows it, and closes on an empty text.
void TDBGridInplaceEdit::MRUFollowsText(bool backspace) {
    TMRUListEh* list = ColumnMRUList();
    if (!list) return;
    bool blank = Text().empty();
    // A backspace that emptied the text does not close the list and falls through, so it may show
    // again.
    if (blank && !backspace) {
        if (list->DroppedDown()) HideMRUList(false);
        return;
    }
    // The list is not shown while the editor's own popup is open.
    if (list->Active() && Showing() && !popupOpen_) ShowMRUList();
}

// While the list is down, paging and arrow keys without Alt, and Home or End with Ctrl, go to the
// box, and key is zeroed. Enter accepts the entry and Escape cancels; each stores its character
// code (13 or 27) in swallowChar_. Returns true when the key was used.
bool TDBGridInplaceEdit::RouteKeyToMRUList(WORD& key, TShiftState shift) {
    if (!MRUListDroppedDown()) return false;
    bool alt = shift.Contains(ssAlt), ctrl = shift.Contains(ssCtrl);
    if (((key == VK_PRIOR || key == VK_NEXT || key == VK_UP || key == VK_DOWN) && !alt) ||
        ((key == VK_HOME || key == VK_END) && ctrl)) {
        SendMessage(mruBox_->Handle(), WM_KEYDOWN, WPARAM(key), 0);
        key = 0;
        return true;
    }
    if (key == VK_RETURN || key == VK_ESCAPE) {
        swallowChar_ = key == VK_RETURN ? 13 : 27;
        HideMRUList(key == VK_RETURN);
        key = 0;
        return true;
    }
    return false;
}

} // namespace tv
