/*
 * Wraps the system list box. Setters keep their values in fields (kept index, top index, virtual
 * count) and push them to the window when a handle exists. Styles that the window cannot change
 * after creation go through RecreateWnd. DestroyWnd saves the selection, the scroll position and,
 * for virtual styles, the count, and InitializeWindow restores them, so a recreated list shows the
 * same state. Standard and owner-drawn styles keep their strings in a TWindowItems; virtual styles
 * hold none and get text from OnData when drawing. Reflected notifications and owner-draw requests
 * end in Click, DblClick, DrawItem and MeasureItem.
 */
#include "framework/ui/stdctrls/listbox.h"

#include "framework/ui/stdctrls/controlcolor.h"
#include "framework/ui/stdctrls/ownerdrawitem.h"
#include "framework/ui/stdctrls/windowitems.h"
#include "platform/controls/controlmessages.h"
#include "platform/controls/listbox.h"
#include "platform/controls/listboxmessages.h"
#include "platform/controls/ownerdraw.h"
#include "platform/controls/standardclasses.h"
#include "platform/gdi/dc.h"
#include "platform/window/queue.h"

namespace tv {

using namespace tv::win;

// Names for TListBoxStyle in declaration order, used to publish Style.
const TEnumInfo TListBoxStyleInfo{
    "TListBoxStyle", {"lbStandard", "lbOwnerDrawFixed", "lbOwnerDrawVariable", "lbVirtual", "lbVirtualOwnerDraw"}};

TCustomListBox::TCustomListBox(TComponent* owner)
    : TWinControl(owner), items_(std::make_unique<TWindowItems>(this, ListBoxItemMessages)),
      canvas_(std::make_unique<TCanvas>()), brush_(std::make_unique<TBrush>()) {
    // Clicks and double clicks come from the list's notifications, once per choice.
    controlStyle_ = TControlStyle{csCaptureMouse, csSetCaption};
    SetBounds(0, 0, 121, 97);
    SetTabStop(true);
    SetParentColor(false);
}

// Destroying the handle here lets DestroyWnd run while items_ still exists.
TCustomListBox::~TCustomListBox() { DestroyHandle(); }

void TCustomListBox::Publish(TPublisher& p) {
    p.Boolean("ExtendedSelect", &TCustomListBox::ExtendedSelect, &TCustomListBox::SetExtendedSelect).Default(true);
    p.Integer("ItemHeight", &TCustomListBox::ItemHeight, &TCustomListBox::SetItemHeight).Default(16);
    p.Object("Items", &TCustomListBox::Items, &TCustomListBox::SetItems);
    p.Boolean("MultiSelect", &TCustomListBox::MultiSelect, &TCustomListBox::SetMultiSelect).Default(false);
    p.Boolean("Sorted", &TCustomListBox::Sorted, &TCustomListBox::SetSorted).Default(false);
    p.Enum("Style", &TCustomListBox::Style, &TCustomListBox::SetStyle, TListBoxStyleInfo).Default(lbStandard);
}

void TCustomListBox::CreateParams(TCreateParams& p) {
    TWinControl::CreateParams(p);
    RegisterStandardClasses();
    WNDCLASS wc;
    // RegisterStandardClasses has to run first so the list box class info can be read.
    if (GetClassInfo(WC_LISTBOX, &wc)) defProc_ = wc.lpfnWndProc;
    // LBS_NOTIFY is needed for the LBN_SELCHANGE and LBN_DBLCLK notifications handled in Dispatch,
    // and LBS_NOINTEGRALHEIGHT keeps the set height exact.
    p.Style |= LBS_NOTIFY | LBS_HASSTRINGS | LBS_NOINTEGRALHEIGHT | WS_VSCROLL;
    switch (style_) {
    case lbOwnerDrawFixed: p.Style |= LBS_OWNERDRAWFIXED; break;
    case lbOwnerDrawVariable: p.Style |= LBS_OWNERDRAWVARIABLE; break;
    case lbVirtual:
    // LBS_NODATA requires fixed owner draw and no LBS_HASSTRINGS. The list then stores no strings,
    // and its count comes from SetCount.
    case lbVirtualOwnerDraw: p.Style = (p.Style & ~LBS_HASSTRINGS) | LBS_OWNERDRAWFIXED | LBS_NODATA; break;
    default: break;
    }
    // Sorting is left off for the virtual styles, which have no strings to sort.
    if (sorted_ && style_ != lbVirtual && style_ != lbVirtualOwnerDraw) p.Style |= LBS_SORT;
    // ExtendedSelect picks the Shift/Ctrl selection model; without it each click toggles one item.
    if (multiSelect_) p.Style |= extendedSelect_ ? LBS_EXTENDEDSEL : LBS_MULTIPLESEL;
    if (Ctl3D())
        p.ExStyle |= WS_EX_CLIENTEDGE;
    else
        p.Style |= WS_BORDER;
}

void TCustomListBox::InitializeWindow() {
    // An id of its own, so the parent can route WM_MEASUREITEM back here.
    SetWindowLong(handle_, GWL_ID, NextControlId());
    control::SetFont(handle_, Font()->Handle(), false);
    // Only non-standard styles take ItemHeight; a standard list keeps the row height its font
    // gives.
    if (style_ != lbStandard) listbox::SetItemHeight(handle_, 0, itemHeight_);
    // A virtual list gets only its count back, while the other styles refill their strings through
    // items_.
    if (style_ == lbVirtual || style_ == lbVirtualOwnerDraw)
        listbox::SetCount(handle_, virtualCount_);
    else
        items_->WindowCreated();
    // Restored after the items are back, because selecting in an empty list would find no item.
    if (keptIndex_ >= 0) SetItemIndex(keptIndex_);
    listbox::SetTopIndex(handle_, keptTop_);
}

void TCustomListBox::DestroyWnd() {
    if (handle_) {
        // Saved while the handle still exists and read back by InitializeWindow after RecreateWnd.
        keptIndex_ = ItemIndex();
        keptTop_ = TopIndex();
        if (style_ == lbVirtual || style_ == lbVirtualOwnerDraw)
            virtualCount_ = Count();
        else
            items_->WindowDestroying();
    }
    TWinControl::DestroyWnd();
}

int TCustomListBox::ItemIndex() {
    // Without a window this returns the last value set or saved.
    if (!handle_) return keptIndex_;
    // A multi-select list has no single current selection, so its caret (focused) item stands for
    // it.
    return multiSelect_ ? listbox::GetCaretIndex(handle_) : listbox::GetCurSel(handle_);
}

void TCustomListBox::SetItemIndex(int v) {
    // Stored even when a window exists, so a later recreate restores it.
    keptIndex_ = v;
    if (!handle_ || ItemIndex() == v) return;
    if (multiSelect_)
        listbox::SetCaretIndex(handle_, v);
    else
        listbox::SetCurSel(handle_, v);
}

int TCustomListBox::TopIndex() { return handle_ ? listbox::GetTopIndex(handle_) : keptTop_; }

void TCustomListBox::SetTopIndex(int v) {
    keptTop_ = v;
    if (handle_) listbox::SetTopIndex(handle_, v);
}

int TCustomListBox::ItemAtPos(POINT pos, bool existing) {
    LRESULT r = listbox::ItemFromPoint(Handle(), pos);
    // The high word is nonzero when the point is below the last item. Then existing chooses -1 or
    // Count(), the slot after the last item, e.g. 3 for a three-item list.
    if (HIWORD(r) == 0) return LOWORD(r);
    return existing ? -1 : Count();
}

RECT TCustomListBox::ItemRect(int index) {
    RECT r{};
    listbox::GetItemRect(Handle(), index, r);
    return r;
}

void TCustomListBox::SetItemHeight(int v) {
    // Heights of zero or less are ignored.
    if (v <= 0) return;
    itemHeight_ = v;
    // A standard list keeps the stored value without using it until its style changes.
    if (handle_ && style_ != lbStandard) {
        listbox::SetItemHeight(handle_, 0, v);
        Invalidate();
    }
}

void TCustomListBox::SetStyle(TListBoxStyle v) {
    if (v == style_) return;
    style_ = v;
    // The style is fixed when the window is created, so the window is rebuilt; DestroyWnd and
    // InitializeWindow carry the items and selection across.
    RecreateWnd();
}

void TCustomListBox::SetSorted(bool v) {
    if (v == sorted_) return;
    sorted_ = v;
    RecreateWnd();
}

void TCustomListBox::SetMultiSelect(bool v) {
    if (v == multiSelect_) return;
    multiSelect_ = v;
    RecreateWnd();
}

void TCustomListBox::SetExtendedSelect(bool v) {
    if (v == extendedSelect_) return;
    extendedSelect_ = v;
    RecreateWnd();
}

bool TCustomListBox::Selected(int index) {
    int r = listbox::GetSel(Handle(), index);
    // LB_ERR from the window means the index is outside the list.
    if (r == LB_ERR) throw EListError("Índice de lista fuera de los límites (" + std::to_string(index) + ")");
    return r != 0;
}

void TCustomListBox::SetSelected(int index, bool v) {
    // A single-select list maps this onto ItemIndex: true selects the item, and false clears the
    // selection only if that item is the current one.
    if (multiSelect_) {
        if (listbox::SetSel(Handle(), v, index) == LB_ERR)
            throw EListError("Índice de lista fuera de los límites (" + std::to_string(index) + ")");
    } else if (v) {
        SetItemIndex(index);
    } else if (ItemIndex() == index) {
        SetItemIndex(-1);
    }
}

int TCustomListBox::SelCount() {
    // A single-select list reports 1 or 0 according to whether an item is current.
    if (!multiSelect_) return ItemIndex() >= 0 ? 1 : 0;
    return listbox::GetSelCount(Handle());
}

int TCustomListBox::Count() {
    if (style_ == lbVirtual || style_ == lbVirtualOwnerDraw)
        return handle_ ? listbox::GetCount(handle_) : virtualCount_;
    return items_->Count();
}

void TCustomListBox::SetCount(int v) {
    // Negative counts become 0.
    virtualCount_ = std::max(0, v);
    if (handle_ && (style_ == lbVirtual || style_ == lbVirtualOwnerDraw)) listbox::SetCount(handle_, virtualCount_);
}

void TCustomListBox::DrawItem(int index, RECT rect, TOwnerDrawState state) {
    // An OnDrawItem handler replaces the default drawing entirely.
    if (OnDrawItem) {
        OnDrawItem(this, index, rect, state);
        return;
    }
    // Fills with the brush DrawOwnerItem chose, the highlight colour when the item is selected.
    canvas_->FillRect(rect);
    std::string text;
    if (style_ == lbVirtual || style_ == lbVirtualOwnerDraw) {
        // Virtual items have no stored text; OnData supplies it, and without that handler the row
        // is drawn blank.
        if (OnData) OnData(this, index, text);
    } else if (index >= 0 && index < items_->Count()) {
        text = items_->Strings(index);
    }
    // Text is indented 2 px from the item's left edge.
    canvas_->TextOut(rect.left + 2, rect.top, text);
}

void TCustomListBox::MeasureItem(int index, int& height) {
    if (OnMeasureItem) OnMeasureItem(this, index, height);
}

void TCustomListBox::Dispatch(Message& msg) {
    switch (msg.Msg) {
    case CN_COMMAND:
        if (HIWORD(msg.WParam) == LBN_SELCHANGE)
            Click();
        else if (HIWORD(msg.WParam) == LBN_DBLCLK)
            DblClick();
        msg.Result = 0;
        return;
    case CN_DRAWITEM: {
        const auto* di = win::control::DrawItemRecord(msg.LParam);
        DrawOwnerItem(*canvas_, *this, *di, [&](TOwnerDrawState st) {
            DrawItem(int(di->itemID), di->rcItem, st);
            // The focus rectangle is drawn after the item, even when OnDrawItem painted it.
            if (st.Contains(odFocused)) canvas_->DrawFocusRect(di->rcItem);
        });
        msg.Result = TRUE;
        return;
    }
    case CN_MEASUREITEM: {
        auto* mi = win::control::MeasureItemRecord(msg.LParam);
        // Starts from ItemHeight; OnMeasureItem may change it, and values below 1 are raised to 1.
        int h = itemHeight_;
        MeasureItem(int(mi->itemID), h);
        mi->itemHeight = UINT(std::max(1, h));
        msg.Result = TRUE;
        return;
    }
    case CN_CTLCOLORLISTBOX: AnswerControlColor(*this, *brush_, msg); return;
    case CM_FONTCHANGED:
        // Here the font is passed with true for a redraw, unlike at creation; the message then
        // continues to the base handler.
        if (handle_) control::SetFont(handle_, Font()->Handle(), true);
        break;
    default: break;
    }
    TWinControl::Dispatch(msg);
}

} // namespace tv
