// The cell editor's drop-downs: the pick list, the lookup cell's data grid,
// the month calendar and the calculator; opening them, the keys that go to
// them while open, and taking the chosen value when they close.
#include <algorithm>
#include <cmath>

#include "core/datetime.h"
#include "core/stringlist.h"
#include "core/sysformat.h"
#include "editors/calculator.h"
#include "editors/dropdownplacement.h"
#include "editors/editbuttoncontrol.h"
#include "editors/paintutils.h"
#include "editors/popupcalendar.h"
#include "editors/popupdatagrid.h"
#include "editors/popuplistbox.h"
#include "editors/sizegrip.h"
#include "framework/data/dataset.h"
#include "framework/data/field.h"
#include "grid/column.h"
#include "grid/dbgrideh.h"
#include "grid/gridinplaceedit.h"
#include "grid/lookupcelldropdown.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/objects.h"
#include "platform/gdi/text.h"
#include "platform/window/input.h"
#include "platform/window/paint.h"
#include "platform/window/queue.h"
#include "platform/window/sysmetrics.h"
#include "platform/window/window.h"

namespace tv {

using namespace tv::win;

namespace {

// Only these integer, float, currency, BCD and auto-increment types count as numeric; a null field
// never does.
bool IsNumericField(TField* f) {
    if (!f) return false;
    switch (f->DataType()) {
    case ftSmallint:
    case ftInteger:
    case ftWord:
    case ftLargeint:
    case ftFloat:
    case ftCurrency:
    case ftBCD:
    case ftFMTBcd:
    case ftAutoInc: return true;
    default: return false;
    }
}

// Places the popup at the left-aligned point from PlaceDropDownWindow, on top and without
// activating it; its size is left unchanged.
void ShowBelow(TControl* editor, TWinControl* popup) {
    POINT p = PlaceDropDownWindow(editor, popup, ddaLeftEh);
    SetWindowPos(popup->Handle(), HWND_TOP, p.x, p.y, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    popup->SetVisible(true);
}

void HidePopup(TWinControl* popup) {
    // The window is hidden only if it has a handle; the Visible flag is cleared either way.
    if (popup->HandleAllocated())
        SetWindowPos(popup->Handle(), nullptr, 0, 0, 0, 0,
                     SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_HIDEWINDOW);
    popup->SetVisible(false);
}

} // namespace

// A drop-down edit kind gets a calculator only for numeric fields; for other fields it has no
// popup here.
bool TDBGridInplaceEdit::CalculatorKind() const {
    TColumnEh* c = Column();
    return editKind_ == ekDropDownEh && c && IsNumericField(c->Field());
}

bool TDBGridInplaceEdit::HasPopupKind() const {
    return editKind_ == ekPickListEh || editKind_ == ekLookupListEh || editKind_ == ekCalendarEh || CalculatorKind();
}

// The lookup list is not returned here; it is handled through lookupDropDown_.
TWinControl* TDBGridInplaceEdit::ActivePopup() const {
    switch (editKind_) {
    case ekPickListEh: return pickList_;
    case ekCalendarEh: return calendar_;
    case ekDropDownEh: return CalculatorKind() ? calculator_ : nullptr;
    default: return nullptr;
    }
}

// Created on first use and then reused; a mouse-up on the list closes it.
TPopupListboxEh* TDBGridInplaceEdit::PickListBox() {
    if (pickList_) return pickList_;
    pickList_ = new TPopupListboxEh(this);
    pickList_->SetVisible(false);
    pickList_->SetCtl3D(true);
    pickList_->SetParent(this);
    pickList_->OnMouseUp = [this](TObject* s, TMouseButton button, TShiftState shift, int x, int y) {
        PopupListMouseUp(s, button, shift, x, y);
    };
    return pickList_;
}

void TDBGridInplaceEdit::PopupListMouseUp(TObject*, TMouseButton button, TShiftState, int x, int y) {
    if (button != mbLeft || !pickList_) return;
    // Accepts only when the button is released inside the list's client area; a release outside
    // cancels.
    CloseUp(x >= 0 && y >= 0 && x < pickList_->ClientWidth() && y < pickList_->ClientHeight());
}

void TDBGridInplaceEdit::DataListClosed(TObject*, bool accept) { CloseUp(accept); }

void TDBGridInplaceEdit::ListColumnMoved(TObject*, int, int) {
    if (lookupDropDown_) lookupDropDown_->ColumnsMoved();
}

TPopupMonthCalendarEh* TDBGridInplaceEdit::CalendarPopup() {
    if (calendar_) return calendar_;
    calendar_ = new TPopupMonthCalendarEh(this);
    calendar_->SetVisible(false);
    calendar_->SetParent(this);
    return calendar_;
}

TPopupCalculatorEh* TDBGridInplaceEdit::GetCalculatorPopup() {
    if (calculator_) return calculator_;
    calculator_ = new TPopupCalculatorEh(this);
    calculator_->SetVisible(false);
    calculator_->SetParent(this);
    // The calculator gets its handle at once if the editor already has one.
    if (HandleAllocated()) calculator_->HandleNeeded();
    return calculator_;
}

void TDBGridInplaceEdit::DropDown() {
    TCustomDBGridEh* g = Grid();
    TColumnEh* c = Column();
    // Does nothing when a popup is already open, when there is no grid or column, or when the edit
    // kind has no popup.
    if (popupOpen_ || !g || !c || !HasPopupKind()) return;
    HideMRUList(false);
    switch (editKind_) {
    case ekLookupListEh:
        if (!lookupDropDown_) lookupDropDown_ = std::make_unique<TLookupCellDropDownEh>(this);
        // If the lookup drop-down declines, popupOpen_ stays false.
        if (!lookupDropDown_->DropDown(c)) return;
        break;
    case ekCalendarEh: {
        TPopupMonthCalendarEh* cal = CalendarPopup();
        cal->HandleNeeded();
        cal->SetColor(Color());
        cal->SetFont(Font());
        TDateTime d = Date();
        // The calendar date comes from the editor text if it parses, and empty text gives today.
        // Text that does not parse falls back to the field's non-zero date, or else today.
        if (!Text().empty() && !TryStrToDate(Text(), d)) {
            TField* f = c->Field();
            d = f && !f->IsNull() && double(f->AsDateTime()) != 0 ? f->AsDateTime() : Date();
        }
        cal->SetDate(d);
        ShowBelow(this, cal);
        break;
    }
    case ekDropDownEh: {
        TPopupCalculatorEh* calc = GetCalculatorPopup();
        calc->HandleNeeded();
        double v = 0;
        // Text that does not parse starts the calculator at 0.
        if (!Text().empty() && !TryStrToFloat(Text(), v)) v = 0;
        calc->SetValue(Variant(v));
        calc->SetFlat(g->Flat());
        SetSelLength(0);
        ShowBelow(this, calc);
        break;
    }
    case ekPickListEh: {
        TPopupListboxEh* list = PickListBox();
        list->HandleNeeded();
        list->SetColor(Color());
        list->SetFont(Font());
        TStrings* pick = c->PickList();
        bool keyed = !c->KeyListEmpty();
        // With a key list, only as many items as both lists hold are shown; for example, 5 picks
        // and 3 keys show 3.
        int count = keyed ? std::min(c->KeyList()->Count(), pick->Count()) : pick->Count();
        list->Items()->BeginUpdate();
        list->Items()->Clear();
        for (int i = 0; i < count; ++i) list->Items()->AddObject(pick->Strings(i), pick->Objects(i));
        list->Items()->EndUpdate();
        list->SetItemHeight(GetFontTextHeight(this));
        SetListBoxRowCount(list, std::min(count, c->DropDownRows()));
        TField* f = c->Field();
        // A null field selects no item; otherwise the item is located by the editor text.
        list->SetItemIndex(f && f->IsNull() ? -1 : LocateInStrings(keyed ? pick : list->Items(), Text(), false));
        int widest = 0;
        HDC dc = GetDC(nullptr);
        HGDIOBJ old = SelectObject(dc, Font()->Handle());
        for (int i = 0; i < count; ++i) {
            SIZE s{};
            GetTextExtentPoint32(dc, pick->Strings(i), &s);
            widest = std::max(widest, int(s.cx));
        }
        SelectObject(dc, old);
        ReleaseDC(nullptr, dc);
        int frame = list->Width() - list->ClientWidth();
        // A set DropDownWidth wins. Otherwise the width is the widest pick string plus 4 and the
        // frame, plus a scroll bar when there are more items than DropDownRows. The list is never
        // narrower than the editor.
        int wanted = c->DropDownWidth() > 0
                         ? c->DropDownWidth()
                         : widest + 4 + frame + (count > c->DropDownRows() ? GetSystemMetrics(SM_CXVSCROLL) : 0);
        list->SetWidth(std::max(wanted, Width()));
        ShowBelow(this, list);
        if (list->SizeGrip()) list->SizeGrip()->SetVisible(c->DropDownSizing());
        list->SetSizeGripResized(false);
        break;
    }
    default: return;
    }
    // Marked open only after a popup was shown; the editor keeps the focus and its first button
    // stays pressed.
    popupOpen_ = true;
    Invalidate();
    if (CanFocus() && !Focused()) SetFocus();
    if (TEditButtonControlEh* b = ButtonControl(0)) b->SetAlwaysDown(true);
}

void TDBGridInplaceEdit::CloseUp(bool accept) {
    TCustomDBGridEh* g = Grid();
    TColumnEh* c = Column();
    if (!popupOpen_) return;
    // Cleared first, so a second call returns at once.
    popupOpen_ = false;
    if (TEditButtonControlEh* b = ButtonControl(0)) b->SetAlwaysDown(false);
    // Any mouse capture is cancelled before the popup is hidden.
    if (HWND captured = GetCapture()) SendMessage(captured, WM_CANCELMODE, 0, 0);
    if (editKind_ == ekLookupListEh) {
        // The lookup cell's list writes the chosen key itself.
        if (lookupDropDown_) lookupDropDown_->CloseUp(accept);
        if (!accept && g) SetText(g->EditText());
        Invalidate();
        return;
    }
    TWinControl* popup = ActivePopup();
    Variant value = Null();
    if (popup == pickList_ && pickList_) {
        int i = pickList_->ItemIndex();
        // The value is the key for keyed lists and the item text otherwise.
        if (i >= 0 && c) value = Variant(c->KeyListEmpty() ? pickList_->Items()->Strings(i) : c->KeyList()->Strings(i));
        // After a resize with the grip, the new rows and width are stored on the column; for
        // example, client height 160 with item height 16 gives 10 rows.
        if (pickList_->SizeGripResized() && c && pickList_->ItemHeight() > 0) {
            c->SetDropDownRows(pickList_->ClientHeight() / pickList_->ItemHeight());
            c->SetDropDownWidth(pickList_->Width());
        }
    }
    if (popup) HidePopup(popup);
    Invalidate();
    if (!g || !c) return;
    if (!accept) {
        // On cancel, only the pick list restores the grid's edit text.
        if (popup == pickList_) SetText(g->EditText());
        return;
    }
    if (popup == calendar_ && calendar_) {
        // The calendar puts the dataset into edit and writes the date to the cell value directly.
        if (c->CanModify(true) && EditCanModify()) {
            TDateTime d = calendar_->Date();
            g->DataLink()->Edit();
            c->WriteCellValue(DateToStr(d), Variant(d), false);
            SelectAll();
        }
    } else if (popup == calculator_ && calculator_) {
        if (c->CanModify(true) && EditCanModify()) {
            Variant v = calculator_->GetValue();
            // A null or empty calculator value changes nothing.
            if (!v.IsNull() && !v.IsEmpty()) {
                std::string text = FloatToStr(v.AsDouble());
                SetText(text);
                g->SetEditorText(text);
                SelectAll();
            }
        }
    } else if (popup == pickList_ && pickList_) {
        if (!value.IsNull() && EditCanModify()) {
            int i = pickList_->ItemIndex();
            // Keyed lists show the item text in the editor, not the key.
            std::string text = !c->KeyListEmpty() && i >= 0 ? pickList_->Items()->Strings(i) : value.AsString();
            SetText(text);
            g->SetEditorText(text);
            SelectAll();
        }
        RefreshCellImageIndex();
    }
}

void TDBGridInplaceEdit::KeyUp(WORD& key, TShiftState shift) {
    TInplaceEdit::KeyUp(key, shift);
    // The open list never has the focus: a Ctrl released here ends its sort marking.
    if (popupOpen_ && editKind_ == ekLookupListEh && lookupDropDown_) lookupDropDown_->RouteKeyUp(key);
}

void TDBGridInplaceEdit::Notification(TComponent* component, TOperation operation) {
    TInplaceEdit::Notification(component, operation);
    if (operation != opRemove || !lookupDropDown_ || !lookupDropDown_->ListFreed(component)) return;
    // The column took its list away: nothing is left to drop down.
    if (editKind_ == ekLookupListEh) {
        popupOpen_ = false;
        if (TEditButtonControlEh* b = ButtonControl(0)) b->SetAlwaysDown(false);
        editKind_ = ekPlainEh;
    }
}

// Keys of a cell with a drop-down: Alt+Down or Alt+Up opens and closes it,
// Ctrl+Enter opens it, Enter takes the choice and Esc does not; while it is
// open the moving keys go to it.
bool TDBGridInplaceEdit::HandleListKey(WORD& key, TShiftState shift) {
    if (!HasPopupKind()) return false;
    bool alt = shift.Contains(ssAlt);
    bool calc = CalculatorKind();
    if ((key == VK_DOWN || key == VK_UP) && alt) {
        if (popupOpen_)
            CloseUp(true);
        else
            DropDown();
        key = 0;
        return true;
    }
    if (popupOpen_ && !alt && !calc && (key == VK_RETURN || key == VK_ESCAPE)) {
        // swallowChar_ is set to the key's character code: 13 for Enter, 27 for Esc.
        swallowChar_ = key == VK_RETURN ? 13 : 27;
        CloseUp(key == VK_RETURN);
        key = 0;
        return true;
    }
    // Only Ctrl with Enter, no other shift keys, opens the list.
    if (!popupOpen_ && key == VK_RETURN && shift == TShiftState{ssCtrl}) {
        swallowChar_ = 10;
        DropDown();
        key = 0;
        return true;
    }
    if (!popupOpen_) return false;
    if (calc) {
        if (key == VK_ESCAPE || key == VK_RETURN) {
            // Esc closes; Enter computes first and closes when the calculator says so.
            if (key == VK_ESCAPE)
                SendMessage(calculator_->Handle(), WM_KEYDOWN, VK_ESCAPE, 0);
            else
                SendMessage(calculator_->Handle(), WM_CHAR, 13, 0);
            swallowChar_ = key == VK_RETURN ? 13 : 27;
            key = 0;
            return true;
        }
        return false;
    }
    bool ctrl = shift.Contains(ssCtrl);
    // Page and arrow keys without Shift, Ctrl+Home and Ctrl+End, and Left and Right in the
    // calendar all go to the open popup.
    bool moving = ((key == VK_PRIOR || key == VK_NEXT || key == VK_UP || key == VK_DOWN) && !shift.Contains(ssShift)) ||
                  ((key == VK_HOME || key == VK_END) && ctrl) ||
                  ((key == VK_LEFT || key == VK_RIGHT) && editKind_ == ekCalendarEh);
    if (!moving) return false;
    if (editKind_ == ekLookupListEh) {
        // When the lookup list takes the key, its selected text is copied into the editor.
        if (lookupDropDown_ && lookupDropDown_->RouteKey(key) && lookupDropDown_->DataList()) {
            SetText(lookupDropDown_->DataList()->SelectedText());
            SelectAll();
        }
    } else if (TWinControl* popup = ActivePopup()) {
        // Other popups get the key as WM_KEYDOWN; the pick list's new item is copied into the
        // editor only when it differs from the text.
        SendMessage(popup->Handle(), WM_KEYDOWN, WPARAM(key), 0);
        if (popup == pickList_ && pickList_->ItemIndex() >= 0) {
            std::string item = pickList_->Items()->Strings(pickList_->ItemIndex());
            if (item != Text()) {
                SetText(item);
                SelectAll();
            }
        }
    }
    // Keys handled here are set to 0 and reported as handled.
    key = 0;
    return true;
}

} // namespace tv
