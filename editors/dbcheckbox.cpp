/*
 * Provides a data-aware three-state check box that it draws itself rather than through a native
 * check box. A field data link carries values both ways. When the link reports a data change,
 * FieldState maps the field (or the link's own unbound value) to a state, and ApplyState shows it.
 * User toggles only change state_ and mark the link modified; the link later calls CommitState,
 * which lets OnUpdateData handle the value or else writes it with PostToField. SetState is the
 * exception, because it puts the record in edit state and posts at once. The message handler keeps
 * the flags for focus, space bar, mouse hover and suppressed clicks, and the painting code reads
 * them.
 */
#include "editors/dbcheckbox.h"

#include <algorithm>

#include "core/resourcestrings.h"
#include "core/scopeguards.h"
#include "core/strutils.h"
#include "editors/buttonfaces.h"
#include "editors/buttonsizes.h"
#include "editors/editoractions.h"
#include "editors/fielddatalink.h"
#include "framework/data/dataset.h"
#include "framework/data/datasource.h"
#include "framework/data/field.h"
#include "framework/ui/actions.h"
#include "framework/ui/uimessages.h"
#include "platform/gdi/text.h"
#include "platform/region.h"
#include "platform/window/input.h"
#include "platform/window/queue.h"

namespace tv {

using namespace tv::win;

// Default texts for ValueChecked and ValueUnchecked, which the constructor loads.
TV_RESOURCESTRING(SDBCheckBoxEhTrue, "Verdadero")
TV_RESOURCESTRING(SDBCheckBoxEhFalse, "Falso")

namespace {

// Whether `text` is one of the ";"-separated values of `list`.
bool InValueList(const std::string& list, const std::string& text) {
    // Splits on ";" and trims each entry before comparing. For list "Yes;Y" and text "Y", the
    // first pass compares "Yes" (no match), then pos moves to 4 and the second pass compares "Y".
    size_t pos = 0;
    // The condition is "<=" rather than "<" so that the entry after the last ";" is still
    // compared, even when it is empty.
    while (pos <= list.size()) {
        size_t end = list.find(';', pos);
        // The last entry has no ";" after it, so it runs to the end of the list.
        if (end == std::string::npos) end = list.size();
        if (AnsiCompareText(Trim(list.substr(pos, end - pos)), text) == 0) return true;
        pos = end + 1;
    }
    return false;
}

// Gives the text to post for a non-Boolean field: "Yes;Y" gives "Yes". With no ";", find yields
// npos and substr keeps the whole list.
std::string FirstValue(const std::string& list) { return Trim(list.substr(0, list.find(';'))); }

} // namespace

TCustomDBCheckBoxEh::TCustomDBCheckBoxEh(TComponent* owner) : TButtonControl(owner) {
    // Double clicks are dropped from the control style, and the control can be replicated, which
    // is how the csPaintCopy painting path is reached.
    SetControlStyle(ControlStyle() - TControlStyle{csDoubleClicks} + TControlStyle{csReplicatable});
    SetBounds(Left(), Top(), 97, 17);
    SetTabStop(true);
    // Defaults come from the resource strings, so a non-Boolean field matches the localized true
    // and false texts until the lists are changed.
    valueChecked_ = LoadResString(SDBCheckBoxEhTrue);
    valueUnchecked_ = LoadResString(SDBCheckBoxEhFalse);
    link_ = std::make_unique<TFieldDataLinkEh>();
    link_->SetControl(this);
    // The link drives both directions: a data change re-reads the state, and an update request
    // commits it.
    link_->OnDataChange = [this](TObject*) { DataChange(); };
    link_->OnUpdateData = [this](TObject*) { CommitState(); };
    // The unbound value starts as Boolean false, so an unbound box first shows cbUnchecked, which
    // IsStateStored treats as the value that needs no storing.
    link_->SetValue(Variant(false));
}

TCustomDBCheckBoxEh::~TCustomDBCheckBoxEh() {
    // The callbacks are cleared before detaching, so anything the detach triggers on the link
    // cannot reach DataChange or CommitState of an object that is being destroyed.
    link_->OnDataChange = link_->OnUpdateData = nullptr;
    link_->AssignDataSource(nullptr);
}

// --- binding ----------------------------------------------------------------------------

TField* TCustomDBCheckBoxEh::Field() const { return link_->FirstField(); }
TDataSource* TCustomDBCheckBoxEh::DataSource() const { return link_->DataSource(); }
const std::string& TCustomDBCheckBoxEh::DataField() const { return link_->FieldName(); }
bool TCustomDBCheckBoxEh::IsDataIndependent() const { return link_->DataIndependent(); }
bool TCustomDBCheckBoxEh::ReadOnly() const { return link_->ReadOnly(); }
void TCustomDBCheckBoxEh::SetReadOnly(bool v) { link_->SetReadOnly(v); }

void TCustomDBCheckBoxEh::SetDataSource(TDataSource* v) {
    // While the form is loading, a link whose data source is fixed keeps it and ignores the
    // streamed value.
    if (!(ComponentState().Contains(csLoading) && link_->DataSourceFixed())) link_->AssignDataSource(v);
    // The free notification makes Notification see opRemove when the source is destroyed, so the
    // link never keeps a dangling source.
    if (v) v->FreeNotification(this);
}

void TCustomDBCheckBoxEh::SetDataField(const std::string& v) { link_->AssignFieldName(v); }

void TCustomDBCheckBoxEh::Notification(TComponent* component, TOperation operation) {
    TButtonControl::Notification(component, operation);
    // The link_ check covers notifications that arrive when no link exists.
    if (operation == opRemove && link_ && component == link_->DataSource()) SetDataSource(nullptr);
}

void TCustomDBCheckBoxEh::SetValueChecked(const std::string& v) {
    valueChecked_ = v;
    // Re-reads the state against the new list, so a field text that only now matches changes the
    // box at once.
    DataChange();
}

void TCustomDBCheckBoxEh::SetValueUnchecked(const std::string& v) {
    valueUnchecked_ = v;
    DataChange();
}

void TCustomDBCheckBoxEh::SetFlat(bool v) {
    if (flat_ == v) return;
    flat_ = v;
    // A handle that already exists is recreated; without a handle the flag simply applies when the
    // window is made.
    if (HandleAllocated()) RecreateWnd();
}

void TCustomDBCheckBoxEh::SetAlwaysShowBorder(bool v) {
    if (alwaysShowBorder_ == v) return;
    alwaysShowBorder_ = v;
    Invalidate();
}

// Editor actions are routed through the shared helpers with this box's data source as context.
bool TCustomDBCheckBoxEh::ExecuteAction(TBasicAction* action) {
    return ExecuteEditorAction(action, this, DataSource());
}

bool TCustomDBCheckBoxEh::UpdateAction(TBasicAction* action) { return UpdateEditorAction(action, this, DataSource()); }

// --- state ----------------------------------------------------------------------------------

TCheckBoxState TCustomDBCheckBoxEh::FieldState() const {
    // Order matters. The unbound value comes first; any unbound value that is not Boolean shows as
    // grayed. Then no field gives unchecked and null gives grayed, Boolean fields map directly,
    // and a text found in both lists counts as checked.
    if (IsDataIndependent()) {
        const Variant& v = link_->UnboundValue();
        if (v.VarType() == varBoolean) return v.AsBoolean() ? cbChecked : cbUnchecked;
        return cbGrayed;
    }
    TField* f = Field();
    if (!f) return cbUnchecked;
    if (f->IsNull()) return cbGrayed;
    if (f->DataType() == ftBoolean) return f->AsBoolean() ? cbChecked : cbUnchecked;
    std::string text = f->Text();
    if (InValueList(valueChecked_, text)) return cbChecked;
    if (InValueList(valueUnchecked_, text)) return cbUnchecked;
    return cbGrayed;
}

void TCustomDBCheckBoxEh::DataChange() {
    // ApplyState sets modified_ when the state changes, and it is cleared right after: a change
    // that comes from the data never counts as a user modification.
    ApplyState(FieldState());
    modified_ = false;
}

void TCustomDBCheckBoxEh::ApplyState(TCheckBoxState v) {
    // An unchanged state returns early, so no OnClick fires and no repaint happens.
    if (v == state_) return;
    state_ = v;
    // The TControl version is called so that OnClick fires without reaching this class's Click
    // override, which would toggle again. It is skipped while a mouse press is focusing the
    // control.
    if (!clicksDisabled_) TControl::Click();
    Invalidate();
    modified_ = true;
}

void TCustomDBCheckBoxEh::SetState(TCheckBoxState v) {
    // At design time only an unbound box takes a state; a bound box always shows its field.
    if (ComponentState().Contains(csDesigning) && !IsDataIndependent()) return;
    if (!IsDataIndependent() && DataSource() && DataSource()->DataSet()) DataSource()->DataSet()->Edit();
    ApplyState(v);
    // While an OnUpdateData handler runs (dataPosting_ set by CommitState), a SetState from inside
    // it only updates the display and does not commit again.
    if (dataPosting_) return;
    try {
        CommitState();
    } catch (...) {
        // If the post throws, the link reloads the field's value into the control and the
        // exception continues to the caller.
        link_->ReloadControl();
        throw;
    }
}

void TCustomDBCheckBoxEh::SetChecked(bool v) { SetState(v ? cbChecked : cbUnchecked); }

void TCustomDBCheckBoxEh::ToggleState() {
    // When the link refuses to begin an edit (read-only or no editable data), the click does
    // nothing.
    if (!link_->BeginFieldEdit()) return;
    switch (state_) {
    // The cycle is unchecked, then grayed (only with AllowGrayed), then checked, then unchecked.
    // Without AllowGrayed, grayed can only come from the data, and the next toggle leaves it as
    // checked.
    case cbUnchecked: ApplyState(allowGrayed_ ? cbGrayed : cbChecked); break;
    case cbChecked: ApplyState(cbUnchecked); break;
    case cbGrayed: ApplyState(cbChecked); break;
    }
    // Unlike SetState, a toggle posts nothing now: the link is only marked modified and commits on
    // UpdateRecord, such as when focus leaves.
    link_->MarkModified();
    Invalidate();
}

void TCustomDBCheckBoxEh::CommitState() {
    bool handled = false;
    {
        // dataPosting_ is set only while the handler runs, so SetState calls made by the handler
        // do not commit recursively.
        TFlagGuard posting(dataPosting_);
        if (OnUpdateData) OnUpdateData(this, handled);
    }
    // A handler that sets handled takes over the write, and PostToField is skipped.
    if (!handled) PostToField();
}

void TCustomDBCheckBoxEh::PostToField() {
    if (IsDataIndependent()) {
        // Unbound, grayed is kept as Null and the other states as a Boolean, which FieldState maps
        // back the same way.
        link_->SetValue(state_ == cbGrayed ? Null() : Variant(state_ == cbChecked));
        return;
    }
    TField* f = Field();
    if (!f) return;
    if (state_ == cbGrayed) {
        // Grayed clears the field to null, matching how FieldState reads null as grayed.
        f->Clear();
    } else if (f->DataType() == ftBoolean) {
        f->SetAsBoolean(state_ == cbChecked);
    } else {
        // Posts the first entry of the matching list, so with ValueChecked "Yes;Y" a checked box
        // writes "Yes" even if the field held "Y".
        f->SetText(FirstValue(state_ == cbChecked ? valueChecked_ : valueUnchecked_));
    }
}

// --- keys, mouse and focus ---------------------------------------------------------------

void TCustomDBCheckBoxEh::Click() { ToggleState(); }

void TCustomDBCheckBoxEh::KeyPress(char32_t& key) {
    TButtonControl::KeyPress(key);
    // Backspace (8) and space start a field edit, so the toggle that follows finds the record
    // editable.
    if (key == 8 || key == U' ') {
        link_->BeginFieldEdit();
    } else if (key == 27) {
        // Escape (27) reloads the field's value, which drops a toggle that has not been posted
        // yet.
        link_->ReloadControl();
    }
}

void TCustomDBCheckBoxEh::DoExit() {
    try {
        // Posts any pending toggle before focus leaves. On failure, focus is pulled back and the
        // exception propagates, so the base exit handling runs only after a successful post.
        link_->UpdateRecord();
    } catch (...) {
        if (CanFocus()) SetFocus();
        throw;
    }
    TButtonControl::DoExit();
}

void TCustomDBCheckBoxEh::Dispatch(Message& msg) {
    switch (msg.Msg) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        // A press on an unfocused box first takes focus with clicks suppressed. If focusing fails,
        // for example because another control refuses to let focus go, the press is swallowed.
        if (!ComponentState().Contains(csDesigning) && !Focused()) {
            {
                TFlagGuard noClicks(clicksDisabled_);
                if (CanFocus()) SetFocus();
            }
            if (!Focused()) return;
        }
        TCustomControl::Dispatch(msg);
        Invalidate();
        return;
    case WM_LBUTTONUP:
        TCustomControl::Dispatch(msg);
        Invalidate();
        return;
    case WM_COMMAND:
    case CN_COMMAND:
        // While a press is still taking focus, command notifications are dropped, so the focus
        // change produces no click.
        if (clicksDisabled_) return;
        break;
    case WM_KEYDOWN:
        if (msg.WParam == WPARAM(VK_SPACE)) {
            // Space is shown as pressed on key down, but only a matching key up seen here toggles.
            // Losing focus or a cancel mode clears the flag first, so no toggle follows.
            spacePressed_ = true;
            Invalidate();
        }
        TCustomControl::Dispatch(msg);
        return;
    case WM_KEYUP:
        if (msg.WParam == WPARAM(VK_SPACE) && spacePressed_) {
            spacePressed_ = false;
            ToggleState();
            Invalidate();
        }
        TCustomControl::Dispatch(msg);
        return;
    case CM_DIALOGCHAR:
        // A matching accelerator focuses the box and toggles it, but only if focus really arrived.
        // Result 1 tells the dialog the character was used.
        if (IsAccel(char32_t(msg.WParam), Caption()) && CanFocus()) {
            SetFocus();
            if (Focused()) ToggleState();
            msg.Result = 1;
            return;
        }
        msg.Result = 0;
        return;
    case CM_WANTSPECIALKEY:
        TCustomControl::Dispatch(msg);
        // While there is an unposted change, the control claims Escape so that KeyPress receives
        // it and reloads the field instead of the key going to the form.
        if (msg.WParam == VK_ESCAPE && modified_) msg.Result = 1;
        return;
    // The message returns the link object itself to anyone asking for this control's data link.
    case CM_GETDATALINK: msg.Result = reinterpret_cast<LRESULT>(link_.get()); return;
    case WM_CANCELMODE:
    case CM_CANCELMODE: {
        // Whether the left button was down is read before the base handler runs, since handling
        // the cancel mode may reset it.
        bool leftDown = ControlState().Contains(csLButtonDown);
        TCustomControl::Dispatch(msg);
        if (ControlStyle().Contains(csCaptureMouse) && HandleAllocated()) {
            if (GetCapture() == Handle()) ReleaseCapture();
            // A synthetic button up at (-1, -1) lies outside the client area, so it finishes the
            // press without counting as a click on the box.
            if (leftDown) Perform(WM_LBUTTONUP, 0, MAKELPARAM(-1, -1));
        }
        spacePressed_ = false;
        Invalidate();
        return;
    }
    case CM_MOUSEENTER:
    case CM_MOUSELEAVE:
        // Enter and leave set the hot-tracking flag that painting uses for the hot look and for a
        // mouse press.
        mouseAbove_ = msg.Msg == CM_MOUSEENTER;
        TCustomControl::Dispatch(msg);
        Invalidate();
        return;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        if (msg.Msg == WM_KILLFOCUS) spacePressed_ = false;
        TCustomControl::Dispatch(msg);
        Invalidate();
        return;
    case WM_SIZE:
    case CM_ENABLEDCHANGED:
    case CM_TEXTCHANGED:
        TCustomControl::Dispatch(msg);
        Invalidate();
        return;
    default: break;
    }
    TCustomControl::Dispatch(msg);
}

// --- painting -------------------------------------------------------------------------------

void TCustomDBCheckBoxEh::Paint() { PaintControl(); }

TAlignment TCustomDBCheckBoxEh::GetControlsAlignment() const {
    return UseRightToLeftReading() && Alignment() == taRightJustify ? taLeftJustify : taRightJustify;
}

void TCustomDBCheckBoxEh::PaintControl() {
    if (ControlState().Contains(csPaintCopy)) {
        // In a copy paint, such as when the control is replicated, it shows the state of the
        // current data, not state_, and has no focus, press or hot look.
        PaintCheckBox(FieldState(), false, false, false);
        return;
    }
    // A press counts as pressed only while the mouse is still over the box; holding space always
    // counts.
    bool pressed = (mouseAbove_ && ControlState().Contains(csClicked)) || spacePressed_;
    PaintCheckBox(state_, Focused(), pressed, mouseAbove_);
}

void TCustomDBCheckBoxEh::PaintCheckBox(TCheckBoxState state, bool focused, bool pressed, bool hot) {
    TCanvas* c = Canvas();
    RECT client = ClientRect();
    c->Brush()->SetStyle(bsSolid);
    c->Brush()->SetColor(Color());
    c->FillRect(client);
    bool rtl = UseRightToLeftReading();
    // Left-to-right, taLeftJustify puts the box on the right with the caption to its left.
    // Right-to-left reading swaps this, so taRightJustify puts the box on the right.
    bool boxRight = rtl ? Alignment() == taRightJustify : Alignment() == taLeftJustify;
    RECT box = CalcCheckBoxRect(client, boxRight ? taRightJustify : taLeftJustify, clCenterEh);
    RECT caption = client;
    if (boxRight) {
        // The caption keeps a 5-pixel gap from the box, on whichever side the box is.
        caption.right = box.left - 5;
    } else {
        caption.left = box.right + 5;
    }
    PaintCaption(caption, focused);
    PaintCheckMark(box, state, pressed, hot, focused);
}

void TCustomDBCheckBoxEh::PaintCheckMark(const RECT& rect, TCheckBoxState state, bool pressed, bool hot, bool focused) {
    // At design time the box is always drawn enabled.
    bool enabled = Enabled() || ComponentState().Contains(csDesigning);
    // The border is drawn when the mouse is over the box, when it has focus, or always if
    // AlwaysShowBorder is set.
    bool active = hot || focused || alwaysShowBorder_;
    DrawEditButtonFace(Canvas()->Handle(), rect, Color(), state, enabled, active, flat_, pressed ? 1 : 0,
                       bfkCheckBoxEh);
}

void TCustomDBCheckBoxEh::PaintCaption(const RECT& rect, bool focused) {
    TCanvas* c = Canvas();
    c->Font()->Assign(Font());
    c->Brush()->SetStyle(bsClear);
    std::string caption = Caption();
    RECT text = rect;
    UINT reading = DrawTextBiDiModeFlagsReadingOnly();
    // DT_CALCRECT only measures; the text is drawn later with the same flags.
    c->DrawText(caption, text, DT_CALCRECT | DT_SINGLELINE | reading);
    int h = text.bottom - text.top;
    // Moves the measured text to the left edge and centers it vertically: a caption 13 high in a
    // rectangle from 0 to 17 gets top (0 + 17 - 13) / 2 = 2.
    OffsetRect(&text, rect.left - text.left, (rect.top + rect.bottom - h) / 2 - text.top);
    if (!Enabled() && !ComponentState().Contains(csDesigning)) {
        // A disabled caption is drawn first in highlight color one pixel down and right, then in
        // gray text on top, which gives an embossed look.
        RECT shadow = text;
        OffsetRect(&shadow, 1, 1);
        c->Font()->SetColor(clBtnHighlight);
        c->DrawText(caption, shadow, DT_SINGLELINE | reading);
        c->Font()->SetColor(clGrayText);
    }
    c->DrawText(caption, text, DT_SINGLELINE | reading);
    if (focused) {
        // The focus frame reaches one pixel past the text on each side and two below, and is
        // clipped to the client area so it never draws outside.
        RECT f{text.left - 1, text.top - 1, text.right + 1, text.bottom + 2};
        RECT client = ClientRect();
        IntersectRect(&f, &f, &client);
        c->Brush()->SetStyle(bsSolid);
        c->DrawFocusRect(f);
    }
}

// --- the published check box -------------------------------------------------------------

void TDBCheckBoxEh::Publish(TPublisher& p) {
    p.Boolean("AllowGrayed", &TDBCheckBoxEh::AllowGrayed, &TDBCheckBoxEh::SetAllowGrayed).Default(false);
    p.Boolean("AlwaysShowBorder", &TDBCheckBoxEh::AlwaysShowBorder, &TDBCheckBoxEh::SetAlwaysShowBorder).Default(false);
    p.Component("DataSource", &TDBCheckBoxEh::DataSource, &TDBCheckBoxEh::SetDataSource);
    p.String("DataField", &TDBCheckBoxEh::DataField, &TDBCheckBoxEh::SetDataField);
    p.Boolean("Flat", &TDBCheckBoxEh::Flat, &TDBCheckBoxEh::SetFlat).Default(false);
    p.Boolean("ReadOnly", &TDBCheckBoxEh::ReadOnly, &TDBCheckBoxEh::SetReadOnly).Default(false);
    // State is stored only when IsStateStored allows: unbound and not unchecked, the value an
    // unbound box starts with.
    p.Enum("State", &TDBCheckBoxEh::State, &TDBCheckBoxEh::SetState, TCheckBoxStateInfo)
        .Stored(&TDBCheckBoxEh::IsStateStored);
    p.String("ValueChecked", &TDBCheckBoxEh::ValueChecked, &TDBCheckBoxEh::SetValueChecked);
    p.String("ValueUnchecked", &TDBCheckBoxEh::ValueUnchecked, &TDBCheckBoxEh::SetValueUnchecked);
}

} // namespace tv
