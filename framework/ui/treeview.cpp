/*
 * Keeps a tree of TTreeNode objects, owned through unique_ptr lists, in step with the platform
 * tree-view window. Once the window exists, each node holds its item handle in id_, and each item
 * holds its node in lParam, so either side can find the other. With no window, text, expansion and
 * selection live in the node and control fields. InitializeWindow replays those fields into a new
 * window, and DestroyWnd reads them back before the window goes. Notifications from the window
 * update the cached selection and expansion and raise OnChange, OnExpanded and OnCollapsed, which
 * stay silent while filling_ is set.
 */
#include "framework/ui/treeview.h"

#include <algorithm>

#include "core/exceptions.h"
#include "platform/controls/controlmessages.h"
#include "platform/controls/standardclasses.h"
#include "platform/controls/treeviewmessages.h"
#include "platform/window/queue.h"

namespace tv {

using namespace tv::win;

namespace {

// Shared by both Item lookups; the message carries the offending index.
void OutOfRange(int index) { throw EListError("Índice de lista fuera de los límites (" + std::to_string(index) + ")"); }

// Each node of the window carries its TTreeNode in its lParam.
LPARAM ParamOf(TTreeNode* node) { return control::ItemData(node); }
TTreeNode* NodeOfParam(LPARAM p) { return control::ItemObject<TTreeNode>(p); }

} // namespace

// --- nodes ------------------------------------------------------------------------

TTreeNode::TTreeNode(TTreeNodes* owner, TTreeNode* parent) : owner_(owner), parent_(parent) {}

TTreeNode::~TTreeNode() = default;

// A node with no owner list has no view, and every window call below checks for this first.
TCustomTreeView* TTreeNode::View() const { return owner_ ? owner_->Owner() : nullptr; }

// Roots live in the owner's roots_, all other nodes in their parent's kids_, so a root must have
// an owner.
std::vector<std::unique_ptr<TTreeNode>>& TTreeNode::Siblings() const {
    return parent_ ? parent_->kids_ : owner_->roots_;
}

void TTreeNode::SetText(const std::string& v) {
    text_ = v;
    TCustomTreeView* view = View();
    // Text is always stored; it reaches the window only when the view, its window and this node's
    // item all exist, otherwise Insert sends it later.
    if (!view || !view->Wnd() || !id_) return;
    TVITEM it;
    it.mask = TVIF_TEXT;
    it.hItem = id_;
    it.pszText = v;
    treeview::SetItem(view->Wnd(), it);
}

// Counts parent links: a root is level 0 and its child is level 1.
int TTreeNode::Level() const {
    int l = 0;
    for (TTreeNode* p = parent_; p; p = p->parent_) ++l;
    return l;
}

// Valid indexes run from 0 to Count()-1 over direct children only; anything else throws.
TTreeNode* TTreeNode::Item(int index) const {
    if (index < 0 || index >= Count()) OutOfRange(index);
    return kids_[size_t(index)].get();
}

// Linear search of the sibling list; -1 means the node is not in it.
int TTreeNode::Index() const {
    auto& list = Siblings();
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return int(i);
    return -1;
}

// Example: with siblings [a, b, c], b gives c and c gives null.
TTreeNode* TTreeNode::GetNextSibling() const {
    auto& list = Siblings();
    int i = Index();
    return i >= 0 && i + 1 < int(list.size()) ? list[size_t(i + 1)].get() : nullptr;
}

TTreeNode* TTreeNode::GetPrevSibling() const {
    int i = Index();
    return i > 0 ? Siblings()[size_t(i - 1)].get() : nullptr;
}

// Pre-order successor: the first child, else the next sibling of this node or of its nearest
// ancestor that has one. Example: with roots A (children B, C) and D, the walk is A, B, C, D, and
// from C it climbs to A and returns D. Count, Item and the window loops rely on this order.
TTreeNode* TTreeNode::GetNext() const {
    if (!kids_.empty()) return kids_.front().get();
    for (const TTreeNode* n = this; n; n = n->parent_)
        if (TTreeNode* next = n->GetNextSibling()) return next;
    return nullptr;
}

bool TTreeNode::Expanded() const {
    TCustomTreeView* view = View();
    // Without a window item the cached flag answers; otherwise the window's state bit is read, and
    // the two can differ until DestroyWnd copies the bit back.
    if (!view || !view->Wnd() || !id_) return expanded_;
    TVITEM it;
    it.mask = TVIF_STATE;
    it.hItem = id_;
    it.stateMask = TVIS_EXPANDED;
    treeview::GetItem(view->Wnd(), it);
    return it.state & TVIS_EXPANDED;
}

// The program's own expansion: the window tells nobody, the control does.
void TTreeNode::SetExpanded(bool v) {
    // No change means no work, and a node with no children is never marked expanded.
    if (v == Expanded() || (v && kids_.empty())) return;
    expanded_ = v;
    TCustomTreeView* view = View();
    if (view && view->Wnd() && id_) treeview::Expand(view->Wnd(), id_, v ? TVE_EXPAND : TVE_COLLAPSE);
    // Events are raised even without a window, but Expanded and Collapsed drop them while filling_
    // is set.
    if (!view) return;
    if (v)
        view->Expanded(this);
    else
        view->Collapsed(this);
}

// Parent first, then children, so each child's parent is already open when the child expands.
void TTreeNode::Expand(bool recurse) {
    SetExpanded(true);
    if (!recurse) return;
    for (auto& k : kids_) k->Expand(true);
}

// Children first, then this node, the reverse of Expand.
void TTreeNode::Collapse(bool recurse) {
    if (recurse)
        for (auto& k : kids_) k->Collapse(true);
    SetExpanded(false);
}

bool TTreeNode::Selected() const {
    TCustomTreeView* view = View();
    return view && view->Selected() == this;
}

// Clearing touches the view only when this node is the selected one, so clearing another node
// leaves the selection alone.
void TTreeNode::SetSelected(bool v) {
    TCustomTreeView* view = View();
    if (!view) return;
    if (v)
        view->SetSelected(this);
    else if (Selected())
        view->SetSelected(nullptr);
}

// Creating the window also inserts the items and sets id_; a node still without an item is then
// skipped.
void TTreeNode::MakeVisible() {
    TCustomTreeView* view = View();
    if (view) view->HandleNeeded();
    if (view && id_) treeview::EnsureVisible(view->Wnd(), id_);
}

RECT TTreeNode::DisplayRect(bool textOnly) const {
    TCustomTreeView* view = View();
    // An empty rectangle means there is no window item or the query failed.
    if (!view || !view->Wnd() || !id_) return {};
    RECT r;
    if (!treeview::GetItemRect(view->Wnd(), id_, r, textOnly)) return {};
    return r;
}

void TTreeNode::Delete() {
    if (owner_) owner_->Delete(this);
}

// --- the node list ------------------------------------------------------------------

TTreeNodes::~TTreeNodes() = default;

TPersistent* TTreeNodes::GetOwner() const { return owner_; }

// Adds the node last among sibling's siblings; a null sibling adds a root.
TTreeNode* TTreeNodes::Add(TTreeNode* sibling, const std::string& text) {
    return AddChild(sibling ? sibling->parent_ : nullptr, text);
}

TTreeNode* TTreeNodes::AddChild(TTreeNode* parent, const std::string& text) {
    auto& list = parent ? parent->kids_ : roots_;
    list.push_back(std::make_unique<TTreeNode>(this, parent));
    TTreeNode* node = list.back().get();
    // Set before Insert so the window item is created with the text; Insert does nothing while
    // there is no window.
    node->text_ = text;
    if (owner_) owner_->Insert(node);
    return node;
}

void TTreeNodes::Delete(TTreeNode* node) {
    // Null nodes and nodes of another list are ignored.
    if (!node || node->owner_ != this) return;
    TCustomTreeView* view = owner_;
    // The window lets go first; it may move the selection meanwhile.
    if (view && view->Wnd() && node->id_) treeview::DeleteItem(view->Wnd(), node->id_);
    // Walking up from the cached selection clears it when it is the deleted node or any of its
    // descendants.
    if (view && view->selected_)
        for (TTreeNode* p = view->selected_; p; p = p->parent_)
            if (p == node) view->selected_ = nullptr;
    auto& list = node->Siblings();
    int i = node->Index();
    if (i < 0) return;
    // Moved out before the erase, so the node and its whole subtree are destroyed at the end of
    // the function, after they have left the list.
    std::unique_ptr<TTreeNode> gone = std::move(list[size_t(i)]);
    list.erase(list.begin() + i);
}

void TTreeNodes::Clear() {
    // TVI_ROOT removes every item of the window in one call, before the nodes themselves are
    // freed.
    if (owner_ && owner_->Wnd()) treeview::DeleteItem(owner_->Wnd(), TVI_ROOT);
    if (owner_) owner_->selected_ = nullptr;
    roots_.clear();
}

// Walks the whole tree on every call, so the cost grows with the node count.
int TTreeNodes::Count() const {
    int n = 0;
    for (TTreeNode* node = GetFirstNode(); node; node = node->GetNext()) ++n;
    return n;
}

// Indexes follow GetNext order across all levels: with roots A (child B) and C, Item(1) is B and
// Item(2) is C.
TTreeNode* TTreeNodes::Item(int index) const {
    if (index < 0) OutOfRange(index);
    int i = 0;
    for (TTreeNode* node = GetFirstNode(); node; node = node->GetNext(), ++i)
        if (i == index) return node;
    OutOfRange(index);
    return nullptr;
}

// --- the control ----------------------------------------------------------------------

TCustomTreeView::TCustomTreeView(TComponent* owner) : TWinControl(owner), items_(std::make_unique<TTreeNodes>(this)) {
    // Clicks come from the tree's notifications, once per click.
    controlStyle_ = TControlStyle{csCaptureMouse};
    // Default size before any stored bounds are applied.
    SetBounds(0, 0, 121, 97);
    SetTabStop(true);
    SetParentColor(false);
}

// Called here rather than left to the base destructor, so the virtual DestroyWnd still reaches
// this class's override and saves node state.
TCustomTreeView::~TCustomTreeView() { DestroyHandle(); }

void TCustomTreeView::Publish(TPublisher& p) {
    p.Boolean("HideSelection", &TCustomTreeView::HideSelection, &TCustomTreeView::SetHideSelection).Default(true);
    p.Integer("Indent", &TCustomTreeView::Indent, &TCustomTreeView::SetIndent).Default(19);
    p.Boolean("ShowButtons", &TCustomTreeView::ShowButtons, &TCustomTreeView::SetShowButtons).Default(true);
    p.Boolean("ShowLines", &TCustomTreeView::ShowLines, &TCustomTreeView::SetShowLines).Default(true);
    p.Boolean("ShowRoot", &TCustomTreeView::ShowRoot, &TCustomTreeView::SetShowRoot).Default(true);
    p.Event("OnChange", &TCustomTreeView::OnChange);
    p.Event("OnCollapsed", &TCustomTreeView::OnCollapsed);
    p.Event("OnExpanded", &TCustomTreeView::OnExpanded);
}

namespace {

// HideSelection is inverted: hiding the selection means leaving out TVS_SHOWSELALWAYS.
DWORD TreeStyle(bool buttons, bool lines, bool root, bool hide) {
    return (buttons ? TVS_HASBUTTONS : 0) | (lines ? TVS_HASLINES : 0) | (root ? TVS_LINESATROOT : 0) |
           (hide ? 0 : TVS_SHOWSELALWAYS);
}

// Every style bit TreeStyle can set, cleared by SendStyle before the new set is applied.
constexpr DWORD kTreeStyles = TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS;

} // namespace

void TCustomTreeView::CreateParams(TCreateParams& p) {
    TWinControl::CreateParams(p);
    RegisterStandardClasses();
    WNDCLASS wc;
    // The tree class's own procedure becomes defProc_, so DefaultHandler passes unhandled messages
    // to the tree control.
    if (GetClassInfo(WC_TREEVIEW, &wc)) defProc_ = wc.lpfnWndProc;
    p.Style |= TreeStyle(showButtons_, showLines_, showRoot_, hideSelection_);
    if (Ctl3D())
        p.ExStyle |= WS_EX_CLIENTEDGE;
    else
        p.Style |= WS_BORDER;
}

// Appends the node as the last child of its parent's item, which must already exist; the pre-order
// walk in InitializeWindow guarantees this.
void TCustomTreeView::Insert(TTreeNode* node) {
    if (!handle_) return;
    TVINSERTSTRUCT is;
    is.hParent = node->parent_ ? node->parent_->id_ : TVI_ROOT;
    is.hInsertAfter = TVI_LAST;
    is.item.mask = TVIF_TEXT | TVIF_PARAM;
    is.item.pszText = node->text_;
    is.item.lParam = ParamOf(node);
    node->id_ = treeview::InsertItem(handle_, is);
}

void TCustomTreeView::InitializeWindow() {
    // Keeps the notifications the window sends during the refill from reaching the events.
    filling_ = true;
    control::SetFont(handle_, Font()->Handle(), false);
    treeview::SetIndent(handle_, indent_);
    SendColors();
    for (TTreeNode* n = items_->GetFirstNode(); n; n = n->GetNext()) Insert(n);
    // Parents open after their children are in.
    for (TTreeNode* n = items_->GetFirstNode(); n; n = n->GetNext())
        if (n->expanded_ && n->id_) treeview::Expand(handle_, n->id_, TVE_EXPAND);
    // Restores the selection cached while there was no window.
    if (selected_ && selected_->id_) treeview::SelectItem(handle_, selected_->id_);
    filling_ = false;
}

void TCustomTreeView::DestroyWnd() {
    if (handle_) {
        // Selected() still reads the window here, so the cached selection becomes the live one.
        selected_ = Selected();
        // A separate pass: Expanded() needs each id_, so all states are read before any id_ is
        // dropped.
        for (TTreeNode* n = items_->GetFirstNode(); n; n = n->GetNext()) n->expanded_ = n->Expanded();
        for (TTreeNode* n = items_->GetFirstNode(); n; n = n->GetNext()) n->id_ = nullptr;
    }
    TWinControl::DestroyWnd();
}

void TCustomTreeView::SendStyle() {
    if (!handle_) return;
    // Keeps every other style bit and replaces only the four tree bits.
    DWORD style = DWORD(GetWindowLong(handle_, GWL_STYLE)) & ~kTreeStyles;
    SetWindowLong(handle_, GWL_STYLE, style | TreeStyle(showButtons_, showLines_, showRoot_, hideSelection_));
}

void TCustomTreeView::SendColors() {
    if (!handle_) return;
    treeview::SetBkColor(handle_, ColorToRGB(Color()));
    treeview::SetTextColor(handle_, ColorToRGB(Font()->Color()));
}

void TCustomTreeView::SetShowButtons(bool v) {
    showButtons_ = v;
    SendStyle();
}

void TCustomTreeView::SetShowLines(bool v) {
    showLines_ = v;
    SendStyle();
}

void TCustomTreeView::SetShowRoot(bool v) {
    showRoot_ = v;
    SendStyle();
}

void TCustomTreeView::SetHideSelection(bool v) {
    hideSelection_ = v;
    SendStyle();
}

void TCustomTreeView::SetIndent(int v) {
    // Negative values become 0.
    indent_ = std::max(0, v);
    if (handle_) treeview::SetIndent(handle_, indent_);
}

TTreeNode* TCustomTreeView::NodeOf(HTREEITEM item) const {
    // Null for a null item, no window, or a failed query.
    if (!item || !handle_) return nullptr;
    TVITEM it;
    it.mask = TVIF_PARAM;
    it.hItem = item;
    if (!treeview::GetItem(handle_, it)) return nullptr;
    return NodeOfParam(it.lParam);
}

TTreeNode* TCustomTreeView::Selected() const {
    // Without a window, the cached node answers.
    if (!handle_) return selected_;
    return NodeOf(treeview::GetNextItem(handle_, nullptr, TVGN_CARET));
}

void TCustomTreeView::SetSelected(TTreeNode* node) {
    // Nodes of another tree are ignored; a null node clears the selection.
    if (node && node->owner_ != items_.get()) return;
    selected_ = node;
    if (handle_) treeview::SelectItem(handle_, node ? node->id_ : nullptr);
}

TTreeNode* TCustomTreeView::TopItem() const {
    // Without a window, the first root answers.
    if (!handle_) return items_->GetFirstNode();
    return NodeOf(treeview::GetNextItem(handle_, nullptr, TVGN_FIRSTVISIBLE));
}

TTreeNode* TCustomTreeView::GetNodeAt(int x, int y) const {
    if (!handle_) return nullptr;
    TVHITTESTINFO h;
    h.pt = {x, y};
    treeview::HitTest(handle_, h);
    // Only hits on the label, indent or button count; other parts of a row, such as the space to
    // the right of the label, give null.
    return (h.flags & (TVHT_ONITEMLABEL | TVHT_ONITEMINDENT | TVHT_ONITEMBUTTON)) ? NodeOf(h.hItem) : nullptr;
}

void TCustomTreeView::Change(TTreeNode* node) {
    if (OnChange && !filling_) OnChange(this, node);
}

void TCustomTreeView::Expanded(TTreeNode* node) {
    if (OnExpanded && !filling_) OnExpanded(this, node);
}

void TCustomTreeView::Collapsed(TTreeNode* node) {
    if (OnCollapsed && !filling_) OnCollapsed(this, node);
}

void TCustomTreeView::Notify(Message& msg) {
    // The result is 0 for every code, handled or not.
    msg.Result = 0;
    switch (NotifyRecord(msg.LParam)->code) {
    case TVN_SELCHANGED: {
        TTreeNode* node = NodeOfParam(NotifyRecord<NMTREEVIEW>(msg.LParam)->itemNew.lParam);
        // Keeps the cached selection in step, so DestroyWnd and handle-less calls read the right
        // node.
        selected_ = node;
        Change(node);
        break;
    }
    case TVN_ITEMEXPANDED: {
        auto* n = NotifyRecord<NMTREEVIEW>(msg.LParam);
        TTreeNode* node = NodeOfParam(n->itemNew.lParam);
        if (!node) break;
        // The cached flag follows the window's action, so Expanded() and DestroyWnd agree with it.
        node->expanded_ = n->action == TVE_EXPAND;
        if (node->expanded_)
            Expanded(node);
        else
            Collapsed(node);
        break;
    }
    case NM_CLICK: Click(); break;
    case NM_DBLCLK: DblClick(); break;
    default: break;
    }
}

void TCustomTreeView::Dispatch(Message& msg) {
    switch (msg.Msg) {
    // Reflected notifications end here without the base dispatch.
    case CN_NOTIFY: Notify(msg); return;
    // Colours are pushed to the window, and the base dispatch then passes the change to the
    // children.
    case CM_COLORCHANGED: SendColors(); break;
    case CM_FONTCHANGED:
        if (handle_) {
            // The font is re-sent with a redraw, which InitializeWindow skips, and colours are
            // sent again because the text colour comes from the font.
            control::SetFont(handle_, Font()->Handle(), true);
            SendColors();
        }
        break;
    default: break;
    }
    TWinControl::Dispatch(msg);
}

} // namespace tv
