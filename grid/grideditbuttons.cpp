// The cell editor's buttons: the main button of the edit kind (drop-down,
// ellipsis or up/down) and the column's further EditButtons, laid out from
// the right edge inwards, their presses, clicks, menus and shortcuts, and the
// up/down stepping of values.
#include <algorithm>
#include <climits>
#include <cmath>

#include "editors/buttonsizes.h"
#include "editors/editbuttoncontrol.h"
#include "editors/editbuttons.h"
#include "editors/popupdatagrid.h"
#include "framework/ui/graphiccontrols.h"
#include "framework/ui/menus.h"
#include "grid/column.h"
#include "grid/dbgrideh.h"
#include "grid/gridinplaceedit.h"
#include "grid/lookupcelldropdown.h"
#include "platform/controls/edit.h"
#include "platform/controls/editmessages.h"
#include "platform/region.h"
#include "platform/window/input.h"
#include "platform/window/queue.h"
#include "platform/window/sysmetrics.h"
#include "platform/window/timer.h"
#include "platform/window/window.h"

namespace tv {

using namespace tv::win;

namespace {

// The main button takes the ellipsis style for ekEllipsisEh, the up/down style for ekUpDownEh, and
// the drop-down style for every other kind, ekPlainEh included; UpdateEditButtons then hides the
// main button of a plain editor.
TEditButtonStyleEh MainButtonStyle(TDBGridEditKindEh kind) {
    switch (kind) {
    case ekEllipsisEh: return ebsEllipsisEh;
    case ekUpDownEh: return ebsUpDownEh;
    default: return ebsDropDownEh;
    }
}

} // namespace

// Slot 0 of buttons_ is the main button and slots 1 onwards follow the column's EditButtons in
// order. Any index outside buttons_ gives null, so callers must check the result.
TEditButtonControlEh* TDBGridInplaceEdit::ButtonControl(int index) const {
    if (index < 0 || index >= int(buttons_.size())) return nullptr;
    return buttons_[size_t(index)].control;
}

// Turns a control index into an EditButtons item by subtracting one, so index 1 is item 0. Index 0
// (the main button), negative indices, indices past the list and a missing column all give null.
TEditButtonEh* TDBGridInplaceEdit::ExtraButton(int index) const {
    TColumnEh* c = Column();
    if (!c || index < 1 || index - 1 >= c->EditButtons()->Count()) return nullptr;
    return c->EditButtons()->ButtonAt(index - 1);
}

// Sizes buttons_ to one main button plus one per column EditButton, reusing hidden spare pairs
// before creating new ones. It then sets up each control from the edit kind or from its item and
// lays out the visible ones from the right edge, or from the left edge under right-to-left. The
// width they use is left in buttonAreaWidth_ for GetTextRect. Tags and handlers are assigned again
// on every call, so a reused spare takes the tag of its new slot.
void TDBGridInplaceEdit::UpdateEditButtons() {
    TCustomDBGridEh* g = Grid();
    TColumnEh* c = Column();
    bool flat = g && g->Flat();
    // For example, a column with two EditButtons gives 3: the main button plus two.
    size_t count = size_t(1 + (c ? c->EditButtons()->Count() : 0));
    while (buttons_.size() > count) {
        // Surplus buttons stay owned by the editor, hidden.
        buttons_.back().control->SetVisible(false);
        buttons_.back().separator->SetVisible(false);
        // The pair moves to spareButtons_ instead of being destroyed, so a later column with more
        // buttons can take it back.
        spareButtons_.push_back(buttons_.back());
        buttons_.pop_back();
    }
    while (buttons_.size() < count) {
        TButtonPairEh p;
        if (!spareButtons_.empty()) {
            p = spareButtons_.back();
            spareButtons_.pop_back();
        } else {
            // A new control and separator are made only when no spare is left; both are children
            // of the editor.
            p.control = CreateEditButtonControl();
            p.separator = new TShape(this);
            p.separator->SetParent(this);
        }
        buttons_.push_back(p);
    }
    int clientH = ClientHeight();
    // Flat grids use FlatButtonDefaultWidth; otherwise the width of a system vertical scroll bar
    // is used.
    int defaultWidth = flat ? FlatButtonDefaultWidth() : GetSystemMetrics(SM_CXVSCROLL);
    // INT_MAX stands for no visible button yet. It becomes the smallest height among the visible
    // buttons, so all buttons share one height.
    int height = INT_MAX;
    std::vector<int> widths(count, 0);
    for (size_t i = 0; i < count; ++i) {
        TButtonPairEh& p = buttons_[i];
        TEditButtonControlEh* b = p.control;
        bool visible;
        int w;
        int h;
        if (i == 0) {
            visible = editKind_ != ekPlainEh;
            b->SetStyle(MainButtonStyle(editKind_));
            b->SetHint("");
            w = visible ? defaultWidth : 0;
            // When 1.5 times the width, rounded, is below the client height,
            // EditButtonDefaultHeight decides; otherwise the button fills the client height. For
            // example, with width 17 and client height 30, lround(25.5) is 26, which is below 30,
            // so the default height is used; with client height 20 the button gets 20.
            h = std::lround(1.5 * w) < clientH ? EditButtonDefaultHeight(w, flat) : clientH;
        } else {
            TEditButtonEh* item = ExtraButton(int(i));
            visible = item->Visible();
            b->SetStyle(item->Style());
            if (item->Style() == ebsGlyphEh) b->SetGlyph(item->Glyph());
            b->SetNumGlyphs(item->NumGlyphs());
            b->SetHint(item->Hint());
            // A hidden item takes no width, and a visible one uses its own Width when that is
            // positive, else the default width.
            w = !visible ? 0 : item->Width() > 0 ? item->Width() : defaultWidth;
            // Extra buttons are square (height equals width) unless 1.5 times the width reaches
            // the client height, in which case they take the client height.
            h = std::lround(1.5 * w) < clientH ? w : clientH;
        }
        b->SetVisible(visible);
        b->SetFlat(flat);
        // The tag is the slot in buttons_. EditButtonDown and EditButtonClick read it back to tell
        // the main button (0) from an item (tag minus one in EditButtons).
        b->SetTag(std::intptr_t(i));
        b->OnDown = [this](TObject* s, bool top, bool& autoRepeat, bool& handled) {
            EditButtonDown(s, top, autoRepeat, handled);
        };
        b->OnClick = [this](TObject* s) { EditButtonClick(s); };
        b->OnMouseMove = [this](TObject* s, TShiftState shift, int x, int y) { ButtonMouseMove(s, shift, x, y); };
        b->OnMouseUp = [this](TObject* s, TMouseButton button, TShiftState shift, int x, int y) {
            ButtonMouseUp(s, button, shift, x, y);
        };
        // Separators appear only in flat mode, one beside each visible button.
        p.separator->SetVisible(flat && visible);
        widths[i] = w;
        if (visible) height = std::min(height, h);
    }
    // With no visible button the height would stay INT_MAX, so it falls back to the client height.
    if (height == INT_MAX) height = clientH;
    bool rightToLeft = c && c->UseRightToLeftAlignment();
    int used = 0;
    // Walking from the last slot to the first puts the last extra button at the edge and the main
    // button innermost. For example, with client width 100, widths 17 (main) and 20 and no
    // separators, slot 1 goes to x=80 and slot 0 to x=63, so used ends at 37.
    for (size_t i = count; i-- > 0;) {
        TButtonPairEh& p = buttons_[i];
        // This reads the visibility set in the loop above, so hidden buttons take no space.
        if (!p.control->Visible()) continue;
        int x = rightToLeft ? used : ClientWidth() - used - widths[i];
        p.control->SetBounds(x, 0, widths[i], height);
        used += widths[i];
        if (p.separator->Visible()) {
            // The 1-pixel separator goes on the inner side of its button and adds 1 to used.
            p.separator->SetBounds(rightToLeft ? used : ClientWidth() - used - 1, 0, 1, height);
            used += 1;
        }
    }
    // GetTextRect takes this width from the text area on the buttons' side.
    buttonAreaWidth_ = used;
}

TEditButtonControlEh* TDBGridInplaceEdit::CreateEditButtonControl() { return TEditButtonControlEh::NewInEditor(this); }

// Every pair in buttons_ is enabled and activated, including the ones UpdateEditButtons hid, and
// each separator's pen is set to clBtnFace.
void TDBGridInplaceEdit::EnableEditButtons() {
    for (TButtonPairEh& p : buttons_) {
        p.control->SetEnabled(true);
        p.control->SetActive(true);
        p.separator->Pen()->SetColor(clBtnFace);
    }
}

// Starts from the control size less a border (1 pixel at the top and bottom when flat, 2 at the
// top otherwise). It then removes the button area from one side and the image area from the other:
// buttons on the right and the image on the left, swapped under right-to-left. For example, width
// 120, not flat, a 37-pixel button area and no image give left 2 and right 81.
RECT TDBGridInplaceEdit::GetTextRect() {
    TCustomDBGridEh* g = Grid();
    bool flat = g && g->Flat();
    RECT r = flat ? RECT{2, 1, Width() - 2, Height() - 1} : RECT{2, 2, Width() - 2, Height()};
    TColumnEh* c = Column();
    if (c && c->UseRightToLeftAlignment()) {
        r.left += buttonAreaWidth_;
        r.right -= ImageAreaWidth();
    } else {
        r.right -= buttonAreaWidth_;
        r.left += ImageAreaWidth();
    }
    // The tree stands where the grid draws it, at the reading side of the cell.
    if (int tree = TreeAreaWidth(); tree > 0) {
        if (Grid()->UseRightToLeftAlignment())
            r.right -= tree + 1;
        else
            r.left += tree + 1;
    }
    // When buttons, image and tree exceed the width, the rectangle collapses to zero width instead
    // of turning inside out.
    if (r.right < r.left) r.right = r.left;
    return r;
}

// Works only once a window handle exists. The buttons are laid out first because GetTextRect
// depends on buttonAreaWidth_; then the edit control's formatting rectangle is set to the text
// area and the caret is scrolled into view inside it.
void TDBGridInplaceEdit::BoundsChanged() {
    if (!HandleAllocated()) return;
    UpdateEditButtons();
    EnableEditButtons();
    RECT r = GetTextRect();
    edit::SetRectNP(WindowHandle(), &r);
    SendMessage(WindowHandle(), EM_SCROLLCARET, 0, 0);
}

// Returns the first item whose ShortCut equals the value, so on duplicates the lowest index wins.
// A value of 0 returns null at once.
TEditButtonEh* TDBGridInplaceEdit::FindEditButtonByShortCut(int shortCut) {
    TColumnEh* c = Column();
    if (!c || shortCut == 0) return nullptr;
    for (int i = 0; i < c->EditButtons()->Count(); ++i)
        if (c->EditButtons()->ButtonAt(i)->ShortCut() == shortCut) return c->EditButtons()->ButtonAt(i);
    return nullptr;
}

// Runs a full press of the matching item's button: the down handler, which may open its dropdown
// menu, then the click. The control slot is the item's Index plus one, because slot 0 is the main
// button. Returns true whenever a button was found, whatever the handlers did.
bool TDBGridInplaceEdit::EditButtonShortCut(WORD key, TShiftState shift) {
    TColumnEh* c = Column();
    TEditButtonEh* item = FindEditButtonByShortCut(ShortCut(key, shift));
    if (!c || !item) return false;
    TEditButtonControlEh* b = ButtonControl(item->Index() + 1);
    if (!b) return false;
    bool autoRepeat = false, handled = false;
    b->FireOnDown(true, autoRepeat, handled);
    b->Click();
    return true;
}

// For up/down editors, the lower half steps the value down. Other kinds open the popup unless it
// is already open, and keepPopupOnClick_ records whether this press opened it, so the click ending
// the same press does not close it again.
void TDBGridInplaceEdit::ButtonPressed(bool lowerHalf) {
    if (editKind_ == ekUpDownEh) {
        StepUpDownValue(lowerHalf);
    } else if (!popupOpen_) {
        DropDown();
        keepPopupOnClick_ = popupOpen_;
    }
}

// The editor takes focus first, where it can, so the press acts on the active cell editor.
void TDBGridInplaceEdit::EditButtonDown(TObject* sender, bool topButton, bool& autoRepeat, bool& handled) {
    if (CanFocus() && !Focused()) SetFocus();
    handled = false;
    auto* b = static_cast<TEditButtonControlEh*>(sender);
    int index = int(b->Tag());
    // The press that closed a button's menu does not open it again.
    if (menuClosedTag_ >= 0) {
        // The marker is cleared on the next press whatever happens. Only that one press is
        // compared, and it is skipped only if it hits the same button with a message time no later
        // than the tick saved when the menu closed.
        bool closing = menuClosedTag_ == index && DWORD(GetMessageTime()) <= menuClosedTime_;
        menuClosedTag_ = -1;
        if (closing) return;
    }
    TColumnEh* c = Column();
    if (!c) return;
    if (index == 0) {
        // For the main button, the column's OnEditButtonDown may claim the press by setting
        // handled. Otherwise ButtonPressed learns whether the lower half was hit (topButton
        // false).
        if (c->OnEditButtonDown) c->OnEditButtonDown(b, topButton, autoRepeat, handled);
        if (!handled) ButtonPressed(!topButton);
        return;
    }
    TEditButtonEh* item = ExtraButton(index);
    if (!item) return;
    if (item->OnDown) item->OnDown(b, topButton, autoRepeat, handled);
    if (handled || !item->DropdownMenu()) return;
    TPopupMenu* menu = item->DropdownMenu();
    // The menu opens below the button, at its right edge when the menu aligns right and at its
    // left edge otherwise.
    POINT p = b->ClientToScreen({menu->Alignment() == paRight ? b->Width() : 0, b->Height()});
    // Alive() is taken before Popup and checked after it; if it reads false, the editor is gone
    // and no member is touched.
    auto alive = Alive();
    menu->Popup(p.x, p.y);
    if (!*alive) return;
    // Records the button and time so that EditButtonDown can ignore the press that closed the
    // menu. A WM_LBUTTONUP is then performed on the button to end its press.
    menuClosedTag_ = index;
    menuClosedTime_ = GetTickCount();
    b->Perform(WM_LBUTTONUP, 0, 0);
}

// For the main button, the grid's OnEditButtonClick fires only for ellipsis and drop-down kinds,
// followed by the column's handler; extra buttons call their item's OnClick. An unhandled
// main-button click then closes an open popup, unless this same press opened it.
void TDBGridInplaceEdit::EditButtonClick(TObject* sender) {
    TCustomDBGridEh* g = Grid();
    TColumnEh* c = Column();
    auto* b = static_cast<TEditButtonControlEh*>(sender);
    int index = int(b->Tag());
    bool handled = false;
    auto alive = Alive();
    if (index == 0) {
        if ((editKind_ == ekEllipsisEh || editKind_ == ekDropDownEh) && g && g->OnEditButtonClick)
            g->OnEditButtonClick(g);
        // The grid handler may destroy the editor, so alive is checked before the column is
        // touched.
        if (!*alive) return;
        if (c && c->OnEditButtonClick) c->OnEditButtonClick(b, handled);
    } else if (TEditButtonEh* item = ExtraButton(index)) {
        if (item->OnClick) item->OnClick(b, handled);
    }
    if (!*alive) return;
    if (!handled && index == 0 && popupOpen_ && !keepPopupOnClick_) CloseUp(false);
    // Reset on every click the editor survives, so keepPopupOnClick_ covers only the press that
    // set it.
    keepPopupOnClick_ = false;
}

void TDBGridInplaceEdit::ButtonMouseMove(TObject* sender, TShiftState, int x, int y) {
    auto* b = dynamic_cast<TControl*>(sender);
    // Acts only for the main button while a popup is open and the editor holds the mouse capture.
    if (!b || b != ButtonControl(0) || !popupOpen_ || !HandleAllocated() || GetCapture() != Handle()) return;
    TWinControl* popup = ActivePopup();
    RECT area{};
    // For lookup lists, only the area of the data cells counts and the list itself becomes the
    // target; other popups use their whole client area.
    if (editKind_ == ekLookupListEh) {
        TPopupDataGridEh* list = lookupDropDown_ ? lookupDropDown_->DataList() : nullptr;
        if (!list || !list->HandleAllocated()) return;
        TGridRect cells = list->GetDataRect();
        area = list->BoxRect(cells.Left, cells.Top, cells.Right, cells.Bottom);
        popup = list;
    } else {
        if (!popup || !popup->HandleAllocated()) return;
        area = popup->ClientRect();
    }
    // The point goes from button coordinates through screen coordinates to popup coordinates.
    POINT p = popup->ScreenToClient(b->ClientToScreen({x, y}));
    if (!PtInRect(&area, p)) return;
    // Once the pointer is over the popup, the button's press is cancelled, capture is released and
    // the popup is sent a left-button-down at that point, so the popup takes over the drag.
    b->Perform(WM_CANCELMODE, 0, 0);
    if (GetCapture() == Handle()) ReleaseCapture();
    SendMessage(popup->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(p.x, p.y));
}

void TDBGridInplaceEdit::ButtonMouseUp(TObject* sender, TMouseButton, TShiftState, int x, int y) {
    auto* b = dynamic_cast<TControl*>(sender);
    // A release outside the button clears keepPopupOnClick_, so a later click is free to close the
    // popup.
    if (b && (x < 0 || y < 0 || x >= b->Width() || y >= b->Height())) keepPopupOnClick_ = false;
}

// After the base double-click, and only if the editor survived it, a column with DblClickNextVal
// steps its value. It steps by -1 when Shift is down (GetKeyState returns a negative value) and by
// +1 otherwise.
void TDBGridInplaceEdit::DblClick() {
    auto alive = Alive();
    TInplaceEdit::DblClick();
    if (!*alive) return;
    TColumnEh* c = Column();
    if (!c || !c->DblClickNextVal()) return;
    c->StepValue(GetKeyState(VK_SHIFT) < 0 ? -1 : 1);
}

void TDBGridInplaceEdit::StepUpDownValue(bool down) {
    TCustomDBGridEh* g = Grid();
    TColumnEh* c = Column();
    // Nothing happens unless the column may be modified. Typed text that the grid does not have
    // yet is written through UpdateData first, so the step starts from what the user sees.
    if (!g || !c || !c->CanModify(true)) return;
    if (g->EditText() != Text()) {
        g->SetEditorText(Text());
        g->UpdateData();
    }
    // For example, with Increment 1, the lower half gives -1 and the upper half gives +1.
    double step = down ? -c->Increment() : c->Increment();
    int kind = c->GetColumnType();
    // Lists step towards their next entry with the lower half.
    if (kind >= ctPickList && kind <= ctCheckboxes) step = -step;
    c->StepValue(step);
}

} // namespace tv
