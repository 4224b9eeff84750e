/*
 * Mirrors a list of columns and items into the platform list view, keeping each item's text,
 * picture and selection in TListItem objects while the window exists only on demand. TListColumns
 * and TListItems forward every change to TCustomListView, which updates the window when there is
 * one and does nothing otherwise. When the window goes, DestroyWnd copies each item's live
 * selection and focus into state_, and InitializeWindow inserts columns and items again from the
 * objects, so a recreated window looks the same. Window notifications come back through Notify and
 * HeaderNotice and become OnChange, OnColumnClick and click events.
 */
#include "framework/ui/listview.h"

#include <algorithm>

#include "core/exceptions.h"
#include "platform/controls/commonnotify.h"
#include "platform/controls/controlmessages.h"
#include "platform/controls/header.h"
#include "platform/controls/listview.h"
#include "platform/controls/listviewmessages.h"
#include "platform/controls/standardclasses.h"
#include "platform/window/queue.h"

namespace tv {

using namespace tv::win;

const TEnumInfo TViewStyleInfo{"TViewStyle", {"vsIcon", "vsSmallIcon", "vsList", "vsReport"}};

namespace {

int FormatOf(TAlignment a, bool image) {
    // Maps the alignment to the column format bits; a column with an image also gets LVCFMT_IMAGE.
    int f = a == taRightJustify ? LVCFMT_RIGHT : a == taCenter ? LVCFMT_CENTER : LVCFMT_LEFT;
    return image ? f | LVCFMT_IMAGE : f;
}

LVCOLUMN ColumnRecord(const TListColumn* c, int index) {
    LVCOLUMN col;
    col.mask = LVCF_FMT | LVCF_WIDTH | LVCF_TEXT | LVCF_SUBITEM | LVCF_IMAGE;
    col.fmt = FormatOf(c->Alignment(), c->ImageIndex() >= 0);
    col.cx = c->Width();
    col.pszText = c->Caption();
    col.iSubItem = index;
    col.iImage = c->ImageIndex();
    return col;
}

// Raises EListError with the index in its message; callers use it for every out-of-range index.
void OutOfRange(int index) { throw EListError("Índice de lista fuera de los límites (" + std::to_string(index) + ")"); }

// Each item of the window carries its TListItem in its lParam.
LPARAM ParamOf(TListItem* item) { return control::ItemData(item); }
// Turns an item's lParam back into its TListItem; Notify checks the result is still in the list
// before using it.
TListItem* ItemOfParam(LPARAM p) { return control::ItemObject<TListItem>(p); }

} // namespace

// --- columns ------------------------------------------------------------------------

void TListColumn::Publish(TPublisher& p) {
    p.Enum("Alignment", &TListColumn::Alignment, &TListColumn::SetAlignment, TAlignmentInfo).Default(taLeftJustify);
    p.String("Caption", &TListColumn::Caption, &TListColumn::SetCaption);
    p.Integer("ImageIndex", &TListColumn::ImageIndex, &TListColumn::SetImageIndex).Default(-1);
    p.Integer("Width", &TListColumn::Width, &TListColumn::SetWidth).Default(50);
}

void TListColumn::Assign(TPersistent* source) {
    if (auto* c = dynamic_cast<TListColumn*>(source)) {
        caption_ = c->caption_;
        width_ = c->width_;
        alignment_ = c->alignment_;
        imageIndex_ = c->imageIndex_;
        // Changed(false) reaches TListColumns::Update with this item, so only this column is sent
        // to the window.
        Changed(false);
        return;
    }
    TCollectionItem::Assign(source);
}

TCustomListView* TListColumn::View() const {
    auto* cols = dynamic_cast<TListColumns*>(Collection());
    return cols ? cols->Owner() : nullptr;
}

void TListColumn::SetCaption(const std::string& v) {
    caption_ = v;
    Changed(false);
}

void TListColumn::SetWidth(int v) {
    // Negative widths are stored as 0.
    width_ = std::max(0, v);
    Changed(false);
}

void TListColumn::SetAlignment(TAlignment v) {
    alignment_ = v;
    Changed(false);
}

void TListColumn::SetImageIndex(int v) {
    imageIndex_ = v;
    Changed(false);
}

TPersistent* TListColumns::GetOwner() const { return owner_; }

void TListColumns::Update(TCollectionItem* item) {
    if (!owner_) return;
    // A single item updates one column in place; a null item rebuilds every column.
    if (item)
        owner_->ColumnChanged(item->Index());
    else
        owner_->ColumnsChanged();
}

// --- items --------------------------------------------------------------------------

TListItem::TListItem(TListItems* owner) : owner_(owner), subItems_(std::make_unique<TStringList>()) {
    // Any edit to the sub-item strings rewrites this item's row in the window.
    subItems_->OnChange = [this](TObject*) { SubItemsChanged(); };
}

TListItem::~TListItem() = default;

TCustomListView* TListItem::View() const { return owner_ ? owner_->Owner() : nullptr; }

int TListItem::Index() const { return owner_ ? owner_->IndexOf(this) : -1; }

void TListItem::SetCaption(const std::string& v) {
    if (v == caption_) return;
    caption_ = v;
    // ItemTextChanged rewrites every cell of the row and raises OnChange with ctText.
    if (TCustomListView* lv = View()) lv->ItemTextChanged(Index());
}

void TListItem::SetImageIndex(int v) {
    if (v == imageIndex_) return;
    imageIndex_ = v;
    // Without a window only imageIndex_ changes; ItemInserted sends it later.
    if (TCustomListView* lv = View(); lv && lv->Wnd()) {
        LVITEM it;
        it.mask = LVIF_IMAGE;
        it.iItem = Index();
        it.iImage = v;
        listview::SetItem(lv->Wnd(), it);
        lv->Change(this, ctImage);
    }
}

void TListItem::SubItemsChanged() {
    if (TCustomListView* lv = View()) lv->ItemTextChanged(Index());
}

bool TListItem::Selected() const {
    TCustomListView* lv = View();
    // While a window exists its state is the truth; state_ holds it only between windows, as
    // DestroyWnd copies it there.
    if (lv && lv->Wnd()) return listview::GetItemState(lv->Wnd(), Index(), LVIS_SELECTED) != 0;
    return state_ & LVIS_SELECTED;
}

void TListItem::SetSelected(bool v) {
    // state_ is updated even with a window, so an item keeps its wish until the window is created.
    state_ = v ? state_ | LVIS_SELECTED : state_ & ~LVIS_SELECTED;
    TCustomListView* lv = View();
    if (!lv || !lv->Wnd()) return;
    listview::SetItemState(lv->Wnd(), Index(), v ? LVIS_SELECTED : 0, LVIS_SELECTED);
}

bool TListItem::Focused() const {
    TCustomListView* lv = View();
    if (lv && lv->Wnd()) return listview::GetItemState(lv->Wnd(), Index(), LVIS_FOCUSED) != 0;
    return state_ & LVIS_FOCUSED;
}

void TListItem::SetFocused(bool v) {
    TCustomListView* lv = View();
    // With no window nothing else keeps focus unique, so focusing one item clears the flag on
    // every other.
    if (lv && !lv->Wnd() && v)
        for (auto& other : owner_->items_) other->state_ &= ~LVIS_FOCUSED;
    state_ = v ? state_ | LVIS_FOCUSED : state_ & ~LVIS_FOCUSED;
    if (!lv || !lv->Wnd()) return;
    listview::SetItemState(lv->Wnd(), Index(), v ? LVIS_FOCUSED : 0, LVIS_FOCUSED);
}

void TListItem::MakeVisible(bool partialOk) {
    if (TCustomListView* lv = View()) listview::EnsureVisible(lv->Handle(), Index(), partialOk);
}

RECT TListItem::DisplayRect(int code) const {
    RECT r{};
    // The rectangle code travels in left, which is where the list view message reads it from; the
    // call overwrites it with the result.
    r.left = code;
    if (TCustomListView* lv = View()) listview::GetItemRect(lv->Handle(), Index(), r, code);
    return r;
}

void TListItem::Delete() {
    if (owner_) owner_->Delete(Index());
}

TListItems::~TListItems() = default;

TPersistent* TListItems::GetOwner() const { return owner_; }

TListItem* TListItems::Item(int index) const {
    if (index < 0 || index >= Count()) OutOfRange(index);
    return items_[size_t(index)].get();
}

int TListItems::IndexOf(const TListItem* item) const {
    for (size_t i = 0; i < items_.size(); ++i)
        if (items_[i].get() == item) return int(i);
    return -1;
}

TListItem* TListItems::Add() { return Insert(Count()); }

TListItem* TListItems::Insert(int index) {
    // Index may equal Count, which appends.
    if (index < 0 || index > Count()) OutOfRange(index);
    items_.insert(items_.begin() + index, std::make_unique<TListItem>(this));
    if (owner_) owner_->ItemInserted(index);
    return items_[size_t(index)].get();
}

void TListItems::Delete(int index) {
    if (index < 0 || index >= Count()) OutOfRange(index);
    // The window lets go of the item before the item goes.
    if (owner_) owner_->ItemDeleted(index);
    items_.erase(items_.begin() + index);
}

void TListItems::Clear() {
    // Empties the window in one call instead of one ItemDeleted per item.
    if (owner_ && owner_->Wnd()) listview::DeleteAllItems(owner_->Wnd());
    items_.clear();
}

// --- the control ----------------------------------------------------------------------

TCustomListView::TCustomListView(TComponent* owner)
    : TWinControl(owner), columns_(std::make_unique<TListColumns>(this)), items_(std::make_unique<TListItems>(this)) {
    // Clicks come from the list's notifications, once per click.
    controlStyle_ = TControlStyle{csCaptureMouse};
    // Default size 250 by 150, tab stop on and a colour of its own rather than the parent's.
    SetBounds(0, 0, 250, 150);
    SetTabStop(true);
    SetParentColor(false);
    // A change to the attached image list sends its rebuilt handle to the window.
    imageLink_.OnChange = [this](TObject*) { SendImages(); };
}

TCustomListView::~TCustomListView() {
    if (smallImages_) smallImages_->UnRegisterChanges(&imageLink_);
    // The image list is let go first so its change notices no longer reach this object during
    // teardown.
    DestroyHandle();
}

void TCustomListView::Publish(TPublisher& p) {
    p.Boolean("ColumnClick", &TCustomListView::ColumnClick, &TCustomListView::SetColumnClick).Default(true);
    p.Collection("Columns", &TCustomListView::Columns, &TCustomListView::SetColumns);
    p.Boolean("HideSelection", &TCustomListView::HideSelection, &TCustomListView::SetHideSelection).Default(true);
    p.Boolean("MultiSelect", &TCustomListView::MultiSelect, &TCustomListView::SetMultiSelect).Default(false);
    p.Boolean("ShowColumnHeaders", &TCustomListView::ShowColumnHeaders, &TCustomListView::SetShowColumnHeaders)
        .Default(true);
    p.Component("SmallImages", &TCustomListView::SmallImages, &TCustomListView::SetSmallImages);
    p.Enum("ViewStyle", &TCustomListView::ViewStyle, &TCustomListView::SetViewStyle, TViewStyleInfo).Default(vsIcon);
    p.Event("OnChange", &TCustomListView::OnChange);
    p.Event("OnColumnClick", &TCustomListView::OnColumnClick);
}

void TCustomListView::CreateParams(TCreateParams& p) {
    TWinControl::CreateParams(p);
    RegisterStandardClasses();
    WNDCLASS wc;
    // The list view's own window procedure is taken from its registered class, which
    // RegisterStandardClasses makes available.
    if (GetClassInfo(WC_LISTVIEW, &wc)) defProc_ = wc.lpfnWndProc;
    static const DWORD views[] = {LVS_ICON, LVS_SMALLICON, LVS_LIST, LVS_REPORT};
    // views follows TViewStyleInfo's order: vsIcon 0 up to vsReport 3.
    p.Style |= views[viewStyle_];
    if (!multiSelect_) p.Style |= LVS_SINGLESEL;
    if (!columnClick_) p.Style |= LVS_NOSORTHEADER;
    if (!showColumnHeaders_) p.Style |= LVS_NOCOLUMNHEADER;
    if (!hideSelection_) p.Style |= LVS_SHOWSELALWAYS;
    if (Ctl3D())
        p.ExStyle |= WS_EX_CLIENTEDGE;
    else
        p.Style |= WS_BORDER;
}

void TCustomListView::InitializeWindow() {
    // filling_ stops Change from raising OnChange for the notices the inserts below cause.
    filling_ = true;
    control::SetFont(handle_, Font()->Handle(), false);
    SendColors();
    SendImages();
    for (int i = 0; i < columns_->Count(); ++i) {
        LVCOLUMN col = ColumnRecord(columns_->Items(i), i);
        listview::InsertColumn(handle_, i, col);
    }
    // ItemInserted reads each item's state_, so selection and focus saved by DestroyWnd come back.
    for (int i = 0; i < items_->Count(); ++i) ItemInserted(i);
    // A range chosen with Shift goes on from the focused item.
    if (TListItem* f = ItemFocused()) listview::SetSelectionMark(handle_, f->Index());
    filling_ = false;
}

void TCustomListView::DestroyWnd() {
    if (handle_)
        for (auto& it : items_->items_)
            it->state_ = (it->Selected() ? LVIS_SELECTED : 0) | (it->Focused() ? LVIS_FOCUSED : 0);
    TWinControl::DestroyWnd();
}

void TCustomListView::SendColors() {
    if (!handle_) return;
    listview::SetBkColor(handle_, ColorToRGB(Color()));
    listview::SetTextBkColor(handle_, ColorToRGB(Color()));
    listview::SetTextColor(handle_, ColorToRGB(Font()->Color()));
}

void TCustomListView::SendImages() {
    if (!handle_) return;
    HIMAGELIST list = smallImages_ ? smallImages_->Handle() : nullptr;
    listview::SetImageList(handle_, LVSIL_SMALL, list);
}

void TCustomListView::ColumnsChanged() {
    if (!handle_) return;
    // DeleteColumn fails once no column is left, which ends the loop.
    while (listview::DeleteColumn(handle_, 0)) {}
    for (int i = 0; i < columns_->Count(); ++i) {
        LVCOLUMN col = ColumnRecord(columns_->Items(i), i);
        listview::InsertColumn(handle_, i, col);
    }
}

void TCustomListView::ColumnChanged(int index) {
    if (!handle_) return;
    LVCOLUMN col = ColumnRecord(columns_->Items(index), index);
    listview::SetColumn(handle_, index, col);
}

void TCustomListView::ItemInserted(int index) {
    if (!handle_) return;
    // Called after the item is in items_, so index names the new item.
    TListItem* item = items_->items_[size_t(index)].get();
    LVITEM it;
    it.mask = LVIF_TEXT | LVIF_IMAGE | LVIF_PARAM | LVIF_STATE;
    it.iItem = index;
    it.pszText = item->caption_;
    it.iImage = item->imageIndex_;
    it.lParam = ParamOf(item);
    // stateMask covers only selection and focus, so other state bits are not set from state_.
    it.state = item->state_;
    it.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    listview::InsertItem(handle_, it);
    for (int k = 0; k < item->subItems_->Count(); ++k)
        listview::SetItemText(handle_, index, k + 1, item->subItems_->Strings(k));
}

void TCustomListView::ItemDeleted(int index) {
    if (handle_) listview::DeleteItem(handle_, index);
}

void TCustomListView::ItemTextChanged(int index) {
    if (!handle_ || index < 0) return;
    TListItem* item = items_->items_[size_t(index)].get();
    // Every column and every sub-item is written, blank past the sub-items: with 3 columns and 1
    // sub-item, cells 0, 1 and 2 get the caption, the sub-item and "", clearing older text.
    int columns = std::max(columns_->Count(), item->subItems_->Count() + 1);
    for (int k = 0; k < columns; ++k) {
        std::string text = k == 0                             ? item->caption_
                           : k - 1 < item->subItems_->Count() ? item->subItems_->Strings(k - 1)
                                                              : "";
        listview::SetItemText(handle_, index, k, text);
    }
    Change(item, ctText);
}

void TCustomListView::SetViewStyle(TViewStyle v) {
    if (v == viewStyle_) return;
    viewStyle_ = v;
    if (!handle_) return;
    static const DWORD views[] = {LVS_ICON, LVS_SMALLICON, LVS_LIST, LVS_REPORT};
    // The view style is switched in place on the window; the other style setters recreate it.
    SetWindowLong(handle_, GWL_STYLE, (GetWindowLong(handle_, GWL_STYLE) & ~LVS_TYPEMASK) | views[v]);
}

void TCustomListView::SetMultiSelect(bool v) {
    if (v == multiSelect_) return;
    multiSelect_ = v;
    RecreateWnd();
}

void TCustomListView::SetColumnClick(bool v) {
    if (v == columnClick_) return;
    columnClick_ = v;
    RecreateWnd();
}

void TCustomListView::SetShowColumnHeaders(bool v) {
    if (v == showColumnHeaders_) return;
    showColumnHeaders_ = v;
    RecreateWnd();
}

void TCustomListView::SetHideSelection(bool v) {
    if (v == hideSelection_) return;
    hideSelection_ = v;
    RecreateWnd();
}

void TCustomListView::SetSmallImages(TCustomImageList* v) {
    if (v == smallImages_) return;
    if (smallImages_) smallImages_->UnRegisterChanges(&imageLink_);
    smallImages_ = v;
    if (v) {
        v->RegisterChanges(&imageLink_);
        // FreeNotification makes the list tell Notification when it is destroyed, so smallImages_
        // is dropped then.
        v->FreeNotification(this);
    }
    SendImages();
}

void TCustomListView::Notification(TComponent* c, TOperation op) {
    TWinControl::Notification(c, op);
    if (op == opRemove && c == smallImages_) {
        smallImages_ = nullptr;
        SendImages();
    }
}

TListItem* TCustomListView::Selected() const {
    if (!handle_) {
        for (auto& it : items_->items_)
            if (it->state_ & LVIS_SELECTED) return it.get();
        return nullptr;
    }
    int i = listview::GetNextItem(handle_, -1, LVNI_SELECTED);
    // Takes the first selected item of the window; indexes outside items_ give null.
    return i >= 0 && i < items_->Count() ? items_->items_[size_t(i)].get() : nullptr;
}

void TCustomListView::SetSelected(TListItem* item) {
    for (auto& it : items_->items_)
        if (it.get() != item && it->Selected()) it->SetSelected(false);
    if (item) {
        item->SetSelected(true);
        // The new selection also takes the focus.
        item->SetFocused(true);
    }
}

TListItem* TCustomListView::ItemFocused() const {
    for (auto& it : items_->items_)
        if (it->Focused()) return it.get();
    return nullptr;
}

void TCustomListView::SetItemFocused(TListItem* item) {
    if (item)
        item->SetFocused(true);
    else if (TListItem* f = ItemFocused())
        f->SetFocused(false);
}

int TCustomListView::ItemIndex() const {
    TListItem* s = Selected();
    return s ? s->Index() : -1;
}

// Indexes outside the list clear the selection instead of throwing.
void TCustomListView::SetItemIndex(int v) { SetSelected(v >= 0 && v < items_->Count() ? items_->Item(v) : nullptr); }

int TCustomListView::SelCount() const {
    if (handle_) return listview::GetSelectedCount(handle_);
    return int(std::count_if(items_->items_.begin(), items_->items_.end(),
                             [](const auto& it) { return it->state_ & LVIS_SELECTED; }));
}

TListItem* TCustomListView::TopItem() const {
    // Returns null with no window and in the icon views.
    if (!handle_ || viewStyle_ == vsIcon || viewStyle_ == vsSmallIcon) return nullptr;
    int i = listview::GetTopIndex(handle_);
    return i >= 0 && i < items_->Count() ? items_->items_[size_t(i)].get() : nullptr;
}

int TCustomListView::VisibleRowCount() const { return handle_ ? listview::GetCountPerPage(handle_) : 0; }

TListItem* TCustomListView::GetItemAt(int x, int y) const {
    if (!handle_) return nullptr;
    LVHITTESTINFO h;
    h.pt = {x, y};
    int i = listview::HitTest(handle_, h);
    return i >= 0 && i < items_->Count() ? items_->items_[size_t(i)].get() : nullptr;
}

void TCustomListView::Scroll(int dx, int dy) { listview::Scroll(Handle(), dx, dy); }

void TCustomListView::Change(TListItem* item, TItemChange change) {
    // OnChange is silent while InitializeWindow refills the window.
    if (OnChange && !filling_) OnChange(this, item, change);
}

void TCustomListView::ColClick(TListColumn* column) {
    if (OnColumnClick) OnColumnClick(this, column);
}

void TCustomListView::Notify(Message& msg) {
    msg.Result = 0;
    switch (NotifyRecord(msg.LParam)->code) {
    case LVN_ITEMCHANGED: {
        auto* n = NotifyRecord<NMLISTVIEW>(msg.LParam);
        TListItem* item = ItemOfParam(n->lParam);
        // Only state changes on items still in this list raise OnChange.
        if ((n->uChanged & LVIF_STATE) && items_->IndexOf(item) >= 0) Change(item, ctState);
        break;
    }
    case LVN_COLUMNCLICK: {
        int c = NotifyRecord<NMLISTVIEW>(msg.LParam)->iSubItem;
        // The column index from the notice must name an existing column.
        if (c >= 0 && c < columns_->Count()) ColClick(columns_->Items(c));
        break;
    }
    case NM_CLICK: Click(); break;
    case NM_DBLCLK: DblClick(); break;
    default: break;
    }
}

// The user sizes a column on the header; its width is kept here as it goes.
void TCustomListView::HeaderNotice(const Message& msg) {
    const auto* n = NotifyRecord<const NMHEADER>(msg.LParam);
    HWND header = handle_ ? listview::GetHeader(handle_) : nullptr;
    // Only width changes of this list view's own header are taken.
    if (!n || !header || n->hdr.hwndFrom != header || n->hdr.code != HDN_ITEMCHANGED || !n->pitem) return;
    if ((n->pitem->mask & HDI_WIDTH) && n->iItem >= 0 && n->iItem < columns_->Count())
        columns_->Items(n->iItem)->width_ = std::max(0, n->pitem->cxy);
}

void TCustomListView::Dispatch(Message& msg) {
    switch (msg.Msg) {
    // Notifications reflected back from the parent end here without reaching
    // TWinControl::Dispatch.
    case CN_NOTIFY: Notify(msg); return;
    case WM_NOTIFY: HeaderNotice(msg); break;
    case CM_COLORCHANGED: SendColors(); break;
    case CM_FONTCHANGED:
        if (handle_) {
            // Colours are sent again after the font, since the text colour comes from Font.
            control::SetFont(handle_, Font()->Handle(), true);
            SendColors();
        }
        break;
    default: break;
    }
    TWinControl::Dispatch(msg);
}

} // namespace tv
