/*
 * A masked edit that shows and writes one dataset field through a field data link, or an unbound
 * value when the link is data independent. Field changes come in through the link's callbacks into
 * FieldDataChanged, which sets the mask, the max length and the text. Typed text marks the link
 * modified in Change. CommitText writes it when the link asks for data or after SetText or
 * AssignValue. Around the text it lays out a default edit button and extra buttons on the trailing
 * side, an image on the leading side, an MRU list and a flat border. Inside a holder it works
 * in-place: the holder filters keys and messages and stays the form's focused control.
 */
#include "editors/dbeditbase.h"

#include <climits>
#include <cmath>

#include "core/exceptions.h"
#include "editors/buttonfaces.h"
#include "editors/buttonsizes.h"
#include "editors/editimage.h"
#include "editors/editoractions.h"
#include "editors/fielddatalink.h"
#include "editors/mrulist.h"
#include "editors/paintutils.h"
#include "editors/popuplistbox.h"
#include "editors/tooltipswindow.h"
#include "editors/variantutils.h"
#include "framework/data/dataset.h"
#include "framework/data/datasource.h"
#include "framework/data/field.h"
#include "framework/data/fields_blob.h"
#include "framework/ui/actions.h"
#include "framework/ui/dialogs.h"
#include "framework/ui/forms.h"
#include "framework/ui/graphiccontrols.h"
#include "framework/ui/imagelist.h"
#include "framework/ui/menus.h"
#include "framework/ui/uimessagecalls.h"
#include "framework/ui/uimessages.h"
#include "platform/controls/edit.h"
#include "platform/controls/editmessages.h"
#include "platform/gdi/edges.h"
#include "platform/gdi/objects.h"
#include "platform/gdi/shapes.h"
#include "platform/window/input.h"
#include "platform/window/paint.h"
#include "platform/window/queue.h"
#include "platform/window/sysmetrics.h"
#include "platform/window/timer.h"
#include "platform/window/window.h"

namespace tv {

using namespace tv::win;

namespace {

// True only for a non-null field of plain or wide string type; only such fields hand their Size on
// as the editor's MaxLength.
bool IsStringField(const TField* f) { return f && (f->DataType() == ftString || f->DataType() == ftWideString); }

} // namespace

// The data link comes first, since RefreshReadOnly and the link callbacks read link_. The edit
// button and the extra buttons exist before any window, so LayoutButtons in CreateWnd finds them.
TCustomDBEditEh::TCustomDBEditEh(TComponent* owner) : TCustomMaskEdit(owner) {
    SetControlStyle(ControlStyle() + TControlStyle{csCaptureMouse, csReplicatable});
    RenewDataLink();
    RenewEditButton();
    editButtons_ = NewEditButtons();
    // Any change to the extra buttons relays them out; ButtonsChanged does nothing until a window
    // exists.
    editButtons_->OnChanged = [this](TCollectionItem*) { ButtonsChanged(); };
    image_ = NewEditImage();
    mruList_ = std::make_unique<TMRUListEh>(this);
    mruList_->OnDropDown = [this](TObject*) { MRUDropDown(); };
    mruList_->OnCloseUp = [this](TObject*, bool accept) { MRUCloseUp(accept); };
    RefreshReadOnly();
    RefreshImageIndex();
}

// The callbacks are cleared before the members go, so a link, button or MRU list that notifies
// during its own teardown reaches no lambda capturing this. The link is also detached from its
// data source.
TCustomDBEditEh::~TCustomDBEditEh() {
    link_->OnDataChange = link_->OnEditingChange = link_->OnUpdateData = link_->OnActiveChange = nullptr;
    link_->AssignDataSource(nullptr);
    editButton_->OnChanged = nullptr;
    editButtons_->OnChanged = nullptr;
    mruList_->OnDropDown = nullptr;
    mruList_->OnCloseUp = nullptr;
}

// The constructor, RenewDataLink, RenewEditButton and LayoutButtons create their parts through
// these factories.
std::unique_ptr<TFieldDataLinkEh> TCustomDBEditEh::NewDataLink() { return std::make_unique<TFieldDataLinkEh>(); }
std::unique_ptr<TEditButtonEh> TCustomDBEditEh::NewEditButton() { return std::make_unique<TEditButtonEh>(this); }
std::unique_ptr<TEditButtonsEh> TCustomDBEditEh::NewEditButtons() { return std::make_unique<TEditButtonsEh>(this); }
std::unique_ptr<TEditImageEh> TCustomDBEditEh::NewEditImage() { return std::make_unique<TEditImageEh>(this); }

// Replaces the data link. The old link is unhooked and detached from its source before it is
// released. The new link is bound to this control: data changes reload the text and buttons,
// editing changes refresh read-only, update requests commit the text, and activation changes drop
// a field-derived max length.
void TCustomDBEditEh::RenewDataLink() {
    if (link_) {
        link_->OnDataChange = link_->OnEditingChange = link_->OnUpdateData = link_->OnActiveChange = nullptr;
        link_->AssignDataSource(nullptr);
    }
    link_ = NewDataLink();
    link_->SetControl(this);
    link_->OnDataChange = [this](TObject*) {
        FieldDataChanged();
        RefreshButtons();
    };
    link_->OnEditingChange = [this](TObject*) { EditStateChanged(); };
    link_->OnUpdateData = [this](TObject*) { CommitText(); };
    link_->OnActiveChange = [this](TObject*) { DataActiveChanged(); };
}

// With a window present the button layout is rebuilt at once; otherwise CreateWnd does it.
void TCustomDBEditEh::RenewEditButton() {
    editButton_ = NewEditButton();
    editButton_->OnChanged = [this](TObject*) { ButtonsChanged(); };
    if (HandleAllocated()) ButtonsChanged();
}

// The controls for all buttons, extra ones included, come from the default edit button's factory.
TEditButtonControlEh* TCustomDBEditEh::NewEditButtonControl() { return editButton_->CreateEditButtonControl(); }

TField* TCustomDBEditEh::Field() const { return link_->FirstField(); }
bool TCustomDBEditEh::IsDataIndependent() const { return link_->DataIndependent(); }
// RefreshButtons enables every button control from this, so buttons work only on an enabled editor
// with an active link.
bool TCustomDBEditEh::ButtonsUsable() { return Enabled() && link_->IsLinkActive(); }

TAlignment TCustomDBEditEh::FieldAlignment() {
    TField* f = Field();
    return f ? f->Alignment() : taLeftJustify;
}

std::string TCustomDBEditEh::FieldEditMask() {
    TField* f = Field();
    return f ? f->EditMask() : std::string();
}

// --- binding ----------------------------------------------------------------

TDataSource* TCustomDBEditEh::DataSource() const { return link_->DataSource(); }
// Holds no name of its own: the field name lives in the link.
const std::string& TCustomDBEditEh::DataField() const { return link_->FieldName(); }

// While loading, a link whose data source is fixed keeps it; otherwise the link takes the new
// source. The free notification lets Notification clear the source when that component is
// destroyed.
void TCustomDBEditEh::SetDataSource(TDataSource* v) {
    if (!(ComponentState().Contains(csLoading) && link_->DataSourceFixed())) link_->AssignDataSource(v);
    if (v) v->FreeNotification(this);
    Reload();
    Invalidate();
}

// Outside design time, a max length that came from the old field is dropped before the name
// changes, because ClearFieldMaxLength looks the field up by the current DataField.
void TCustomDBEditEh::SetDataField(const std::string& v) {
    if (!ComponentState().Contains(csDesigning)) ClearFieldMaxLength();
    link_->AssignFieldName(v);
    RefreshButtons();
    Invalidate();
}

void TCustomDBEditEh::Reload() {
    FieldDataChanged();
    RefreshButtons();
}

// After streaming, a max length equal to the bound string field's size counts as field-derived and
// is cleared, so FieldDataChanged can set it again. At design time the text is reloaded. The
// border state, which RefreshBorder skips while loading, is worked out here.
void TCustomDBEditEh::Loaded() {
    TCustomMaskEdit::Loaded();
    ClearFieldMaxLength();
    if (ComponentState().Contains(csDesigning)) Reload();
    RefreshBorder();
}

// On the removal of a referenced component (the data source, the image list, or a drop-down menu
// of the default or an extra button), the reference is cleared.
void TCustomDBEditEh::Notification(TComponent* component, TOperation operation) {
    TCustomMaskEdit::Notification(component, operation);
    if (operation != opRemove || !link_) return;
    if (component == link_->DataSource()) SetDataSource(nullptr);
    if (image_ && component == image_->Images()) image_->SetImages(nullptr);
    if (editButton_ && component == editButton_->DropdownMenu()) editButton_->SetDropdownMenu(nullptr);
    if (editButtons_)
        for (int i = 0; i < editButtons_->Count(); ++i)
            if (component == editButtons_->ButtonAt(i)->DropdownMenu())
                editButtons_->ButtonAt(i)->SetDropdownMenu(nullptr);
}

// A field's own size limits the text; that limit goes when the field does.
void TCustomDBEditEh::ClearFieldMaxLength() {
    // Only a positive limit with a dataset behind the data source is checked. Example: a string
    // field of Size 30 with MaxLength 30 resets MaxLength to 0, while MaxLength 20 stays as the
    // user's own limit.
    if (MaxLength() <= 0 || !DataSource() || !DataSource()->DataSet()) return;
    TField* f = DataSource()->DataSet()->FindField(DataField());
    if (IsStringField(f) && f->Size() == MaxLength()) SetMaxLength(0);
}

void TCustomDBEditEh::DataActiveChanged() {
    ClearFieldMaxLength();
    RefreshButtons();
}

// --- field into control -----------------------------------------------------

void TCustomDBEditEh::FieldDataChanged() {
    // With a field, the mask follows the field unless one was assigned to the editor. The text is
    // the field's editable Text while focused and modifiable, and its DisplayText otherwise; memo
    // fields use AsString both times.
    if (TField* f = Field()) {
        if (alignmentAssigned_ && f->Alignment() != alignment_) Invalidate();
        if (!maskAssigned_) {
            try {
                TCustomMaskEdit::SetEditMask(f->EditMask());
            } catch (const Exception&) {
                TCustomMaskEdit::SetEditMask(""); // a field's broken mask leaves the editor unmasked
            }
        }
        // Example: an unlimited editor on a string field of Size 50 gets MaxLength 50, and
        // ClearFieldMaxLength later recognises it by that equality.
        if (!ComponentState().Contains(csDesigning) && IsStringField(f) && MaxLength() == 0) SetMaxLength(f->Size());
        bool memo = dynamic_cast<TMemoField*>(f) != nullptr;
        if (focused_ && link_->CanModify()) {
            // SetTextSilently skips this class's SetText, which would put the dataset into edit
            // state and commit.
            SetTextSilently(memo ? f->AsString() : f->Text());
        } else {
            SetEditText(memo ? f->AsString() : f->DisplayText());
        }
    } else {
        if (!maskAssigned_) TCustomMaskEdit::SetEditMask("");
        // Without a field, an unbound editor shows its unbound value as text, and a bound one
        // shows nothing.
        SetEditText(link_->DataIndependent() ? VariantToTextSafe(link_->UnboundValue()) : std::string());
    }
    RefreshReadOnly();
    // Text just loaded from the field is not a user change.
    SetModified(false);
}

// The editable text and the display text differ, so a focus change reloads the control through the
// link. An unmasked, non-left alignment is repainted because the editor draws it itself only while
// not being edited.
void TCustomDBEditEh::SetFocused(bool v) {
    if (focused_ == v) return;
    focused_ = v;
    if (Alignment() != taLeftJustify && !IsMasked()) Invalidate();
    link_->ReloadControl();
}

// --- control into field -----------------------------------------------------

void TCustomDBEditEh::Change() {
    // Every text change marks the link modified before the base class raises OnChange; the image
    // index is then worked out again from the new value.
    link_->MarkModified();
    SetModified(true);
    TCustomMaskEdit::Change();
    RefreshImageIndex();
}

// dataPosting_ is true exactly while OnUpdateData runs, and is reset if the handler throws.
// CommitWritten reads it, so a handler that calls SetText or AssignValue does not commit again.
// Returns whether the handler claimed the update.
bool TCustomDBEditEh::RunUpdateData() {
    dataPosting_ = true;
    bool handled = false;
    try {
        if (OnUpdateData) OnUpdateData(this, handled);
    } catch (...) {
        dataPosting_ = false;
        throw;
    }
    dataPosting_ = false;
    return handled;
}

// Runs when the link asks for data and after SetText or AssignValue. When focused, the mask is
// validated first and may throw. Then OnUpdateData may take the value; otherwise it goes to the
// field. The MRU list records the committed text only when the editor is showing and the list is
// active with auto-add.
void TCustomDBEditEh::CommitText() {
    if (focused_) ValidateEdit();
    if (!RunUpdateData()) PostToField();
    SetModified(false);
    if (mruList_->Active() && mruList_->AutoAdd() && Showing()) mruList_->AddText(Text());
}

// An unbound editor hands the link EditText; a bound one hands it Text.
void TCustomDBEditEh::PostToField() {
    if (link_->DataIndependent()) {
        link_->SetText(EditText());
    } else {
        link_->SetText(Text());
    }
}

// Goes straight to TControl, so neither the dataset edit state nor a commit is triggered.
void TCustomDBEditEh::SetTextSilently(const std::string& text) { TControl::SetText(text); }

void TCustomDBEditEh::SetValueSilently(const Variant& value) { SetTextSilently(VariantToTextSafe(value)); }

Variant TCustomDBEditEh::CurrentValue() { return Variant(Text()); }

// Unbound editors need no dataset. A bound editor without a data source or dataset throws;
// otherwise the dataset enters edit state before the text changes.
void TCustomDBEditEh::PutDataSetInEditState() {
    if (IsDataIndependent()) return;
    TDataSource* s = DataSource();
    if (!s || !s->DataSet())
        throw Exception("El editor no está enlazado a un conjunto de datos: no se puede escribir el valor.");
    s->DataSet()->Edit();
}

// For programmatic writes. Ignored at design time for bound editors. Otherwise the dataset goes
// into edit state, the text is set silently, then committed unless an OnUpdateData handler is
// already running.
void TCustomDBEditEh::SetText(const std::string& v) {
    if (ComponentState().Contains(csDesigning) && !IsDataIndependent()) return;
    PutDataSetInEditState();
    SetTextSilently(v);
    CommitWritten();
}

void TCustomDBEditEh::AssignValue(const Variant& value) {
    if (ComponentState().Contains(csDesigning) && !IsDataIndependent()) return;
    PutDataSetInEditState();
    SetValueSilently(value);
    CommitWritten();
}

// If the commit throws, the control is reloaded from the field so it stops showing the rejected
// value, and the exception goes on to the caller.
void TCustomDBEditEh::CommitWritten() {
    if (dataPosting_) return;
    try {
        CommitText();
    } catch (...) {
        link_->ReloadControl();
        throw;
    }
}

// Assigning a mask makes it the editor's own, so FieldDataChanged stops taking the field's. During
// loading, an unbound editor's text is kept across the mask change and put back. Afterwards an
// unbound editor posts its text and a bound one reloads from the field.
void TCustomDBEditEh::SetEditMask(const std::string& v) {
    // Returns early only when a mask was already assigned and is unchanged; the first assignment
    // always goes through.
    if (maskAssigned_ && v == EditMask()) return;
    bool loading = ComponentState().Contains(csLoading);
    std::string kept;
    if (loading && IsDataIndependent()) kept = Text();
    TCustomMaskEdit::SetEditMask(v);
    maskAssigned_ = true;
    if (loading && !kept.empty()) SetTextSilently(kept);
    if (IsDataIndependent()) {
        PostToField();
    } else {
        Reload();
    }
}

void TCustomDBEditEh::SetAlignment(TAlignment v) {
    // The first assignment applies even when it repeats the current value, because it also marks
    // the alignment as the editor's own for FieldDataChanged.
    if (alignmentAssigned_ && alignment_ == v) return;
    alignment_ = v;
    alignmentAssigned_ = true;
    // A wrapping window aligns its lines itself.
    if (wordWrap_)
        RecreateWnd();
    else
        Invalidate();
}

// The multi-line style is chosen when the window is created, so a change needs a new window.
void TCustomDBEditEh::SetWordWrap(bool v) {
    if (wordWrap_ == v) return;
    wordWrap_ = v;
    RecreateWnd();
}

void TCustomDBEditEh::CreateParams(TCreateParams& params) {
    TCustomMaskEdit::CreateParams(params);
    // A password never shows on several lines: the multi-line window would
    // show the characters themselves.
    if (wordWrap_ && PasswordChar() == 0) {
        // A multi-line edit without horizontal autoscroll wraps its lines at the edit's width.
        params.Style &= ~(ES_AUTOHSCROLL | ES_LEFT | ES_CENTER | ES_RIGHT);
        params.Style |= ES_MULTILINE;
    } else {
        params.Style &= ~(ES_LEFT | ES_CENTER | ES_RIGHT);
    }
    // One alignment style follows, taken from WindowAlignment; all three were cleared above, so
    // none is left from before.
    TAlignment a = WindowAlignment();
    if (a == taRightJustify)
        params.Style |= ES_RIGHT;
    else if (a == taCenter)
        params.Style |= ES_CENTER;
}

// Right-to-left alignment depends on the bound field as well as on the control's BiDi settings.
bool TCustomDBEditEh::UseRightToLeftAlignment() const { return DBUseRightToLeftAlignment(this, Field()); }

// The property's alignment, mirrored when right-to-left alignment applies.
TAlignment TCustomDBEditEh::ShownAlignment() {
    TAlignment a = Alignment();
    return UseRightToLeftAlignment() ? ChangeBiDiModeAlignment(a) : a;
}

// Without word wrap the window aligns by the reading order alone (the editor
// draws other alignments itself while it is not edited); with it, the window
// shows the alignment, mirrored when reading right to left.
TAlignment TCustomDBEditEh::WindowAlignment() {
    bool rtl = UseRightToLeftReading();
    // A password editor never wraps (see CreateParams), so it follows the same rule as a
    // single-line editor.
    if (!wordWrap_ || PasswordChar() != 0) return rtl ? taRightJustify : taLeftJustify;
    return ShownAlignment();
}

// Only on Middle East locales and with a window. The three BiDi extended styles are cleared, then
// set again from the current reading order, scroll bar and alignment. The result is written back
// only when it differs from the window's style.
void TCustomDBEditEh::MatchReadingStyles() {
    if (!SysLocale().MiddleEast || !HandleAllocated()) return;
    DWORD ex = DWORD(GetWindowLong(Handle(), GWL_EXSTYLE));
    DWORD want = ex & ~(WS_EX_RIGHT | WS_EX_RTLREADING | WS_EX_LEFTSCROLLBAR);
    if (UseRightToLeftReading()) want |= WS_EX_RTLREADING;
    if (UseRightToLeftScrollBar()) want |= WS_EX_LEFTSCROLLBAR;
    if (UseRightToLeftAlignment() && GetControlsAlignment() == taLeftJustify) want |= WS_EX_RIGHT;
    if (want != ex) SetWindowLong(Handle(), GWL_EXSTYLE, LONG(want));
}

// --- read-only --------------------------------------------------------------

void TCustomDBEditEh::SetReadOnly(bool v) {
    // The property is kept apart from the window's read-only flag, which RefreshReadOnly works
    // out.
    readOnly_ = v;
    EditStateChanged();
}

void TCustomDBEditEh::EditStateChanged() { RefreshReadOnly(); }

// The window is read-only when the property says so, or when the link is not editing and no
// OnUpdateData handler exists to take the text. Inside a holder, the holder can also veto editing.
void TCustomDBEditEh::RefreshReadOnly() {
    bool ro = readOnly_ || (!link_->Editing() && !OnUpdateData);
    if (!ro && inplaceMode_ && holderIntf_ && !holderIntf_->EditorCanModify(this)) ro = true;
    TCustomEdit::SetReadOnly(ro);
}

// Called before a key or clipboard change. Refuses for a read-only editor or a holder veto;
// otherwise asks the link to start field editing and returns its answer.
bool TCustomDBEditEh::EditCanModify() {
    if (readOnly_) return false;
    if (inplaceMode_ && holderIntf_ && !holderIntf_->EditorCanModify(this)) return false;
    return link_->BeginFieldEdit();
}

void TCustomDBEditEh::Reset() {
    link_->ReloadControl();
    SelectAll();
}

// Without a field every character is allowed.
bool TCustomDBEditEh::CharAllowed(char32_t c) {
    TField* f = Field();
    return !f || f->IsValidChar(c);
}

// --- keys -------------------------------------------------------------------

void TCustomDBEditEh::KeyDown(WORD& key, TShiftState shift) {
    // Inside a holder the holder sees the key first and can consume it by zeroing it.
    if (inplaceMode_ && holderIntf_) {
        holderIntf_->FilterEditorKeyDown(this, key, shift);
        if (key == 0) return;
    }
    TCustomMaskEdit::KeyDown(key, shift);
    if (key == 0) return;
    // Shortcuts are matched against the default button (index 0), then the extra buttons. The
    // first match presses and clicks its control and consumes the key.
    TShortCut sc = ShortCut(key, shift);
    int count = 1 + editButtons_->Count();
    for (int i = 0; i < count && i < int(buttons_.size()); ++i) {
        TEditButtonEh* b = ButtonOfControl(i);
        if (!b || b->ShortCut() == scNone || b->ShortCut() != sc) continue;
        TEditButtonControlEh* c = buttons_[size_t(i)].control;
        if (!c) continue;
        bool autoRepeat = false, handled = false;
        // Alive tells whether the editor survived the OnDown handler; if it was destroyed, nothing
        // more here may run.
        auto alive = Alive();
        c->FireOnDown(false, autoRepeat, handled);
        if (!*alive) return;
        c->Click();
        key = 0;
        return;
    }
    if (key == 'A' && shift == TShiftState{ssCtrl}) {
        SelectAll();
        return;
    }
    // Delete and Shift+Insert change the text, so they first ask to start editing.
    if ((key == VK_DELETE || (key == VK_INSERT && shift.Contains(ssShift))) && !readOnly_) EditCanModify();
}

void TCustomDBEditEh::KeyUp(WORD& key, TShiftState shift) {
    if (inplaceMode_ && holderIntf_) holderIntf_->FilterEditorKeyUp(this, key, shift);
    if (key != 0) TCustomMaskEdit::KeyUp(key, shift);
}

void TCustomDBEditEh::KeyPress(char32_t& key) {
    if (inplaceMode_ && holderIntf_) {
        holderIntf_->FilterEditorKeyPress(this, key);
        if (key == 0) return;
    }
    if (key == 27) {
        // The field's value comes back; the masked edit would only restore
        // the text of the moment the editor took the focus.
        if (OnKeyPress) OnKeyPress(this, key);
        // OnKeyPress can cancel the Esc handling by zeroing the key.
        if (key == 0) return;
        link_->ReloadControl();
        SelectAll();
        key = 0;
        return;
    }
    // A bound field that rejects a printable character beeps and drops it; unbound editors accept
    // every character.
    if (key > 31 && !IsDataIndependent() && Field() && !CharAllowed(key)) {
        Beep();
        key = 0;
        return;
    }
    // Backspace, Ctrl+V, Ctrl+X and printable characters change the text, so editing is started
    // before the base class handles them.
    if (key == 8 || key == 22 || key == 24 || key >= 32) {
        if (!readOnly_) EditCanModify();
    }
    // Backspace is noted before the base class, which may zero the key. A backspace that leaves
    // the text empty opens the MRU list.
    bool backspace = key == 8;
    TCustomMaskEdit::KeyPress(key);
    if (backspace && mruList_->Active() && Showing() && !droppedDown_ && Text().empty()) mruList_->DropDown();
}

// --- focus ------------------------------------------------------------------

void TCustomDBEditEh::DoEnter() {
    // The focused state is set before OnEnter, so the field's editable text is already loaded. A
    // mouse press keeps its own caret placement instead of selecting all.
    SetFocused(true);
    TCustomMaskEdit::DoEnter();
    if (AutoSelect() && !ControlState().Contains(csLButtonDown)) SelectAll();
}

// The MRU list closes without choosing, then the link writes the record. If that write throws, the
// editor selects its text and takes the focus back before rethrowing, and its focused state stays
// on.
void TCustomDBEditEh::DoExit() {
    if (mruList_->DroppedDown()) MRUCloseUp(false);
    TCustomMaskEdit::DoExit(); // the mask's check, then OnExit
    try {
        link_->UpdateRecord();
    } catch (...) {
        SelectAll();
        if (CanFocus()) SetFocus();
        throw;
    }
    SetFocused(false);
    CheckCursor();
}

// --- in-place ---------------------------------------------------------------

void TCustomDBEditEh::SetInplaceEditHolder(TWinControl* holder) {
    // Passing nullptr leaves in-place mode. A non-null holder must implement IInplaceEditHolderEh,
    // otherwise an exception is thrown.
    if (holder == holder_) return;
    holder_ = holder;
    if (!holder) {
        holderIntf_ = nullptr;
        inplaceMode_ = false;
        return;
    }
    auto* intf = dynamic_cast<IInplaceEditHolderEh*>(holder);
    if (!intf) throw Exception("InplaceEditHolder have to support IInplaceEditHolderEh interface");
    holderIntf_ = intf;
    inplaceMode_ = true;
    // In a cell the editor is visible exactly while its window shows.
    SetVisibleFlag(HandleAllocated() && IsWindowVisible(WindowHandle()));
}

// Inside a holder the window is moved directly; otherwise the normal bounds are set.
void TCustomDBEditEh::PlaceInCell(const RECT& r) {
    if (inplaceMode_) {
        ShowInCell(r, true);
    } else {
        SetBounds(r.left, r.top, r.right - r.left, r.bottom - r.top);
    }
}

// An empty rectangle hides the editor. The window is moved without redrawing and repainted only
// when it was hidden or a redraw was asked for. It takes the keyboard focus when the holder has
// it.
void TCustomDBEditEh::ShowInCell(const RECT& r, bool redraw) {
    if (r.right <= r.left || r.bottom <= r.top) {
        HideFromCell();
        return;
    }
    HandleNeeded();
    if (!IsWindowVisible(Handle())) redraw = true;
    Invalidate();
    CancelMode(this, holder_);
    SetWindowPos(Handle(), HWND_TOP, r.left, r.top, r.right - r.left, r.bottom - r.top, SWP_SHOWWINDOW | SWP_NOREDRAW);
    SetVisibleFlag(true);
    if (redraw) Invalidate();
    if (holder_ && holder_->Focused()) ::tv::win::SetFocus(Handle());
}

// The visible flag turns false first. A shown window is hidden at zero size, and if it had the
// focus, the focus moves to the holder's window.
void TCustomDBEditEh::HideFromCell() {
    if (!inplaceMode_) {
        SetVisible(false);
        return;
    }
    SetVisibleFlag(false);
    if (!HandleAllocated() || !IsWindowVisible(Handle())) return;
    bool hadFocus = GetFocus() == Handle();
    Invalidate();
    SetWindowPos(Handle(), nullptr, 0, 0, 0, 0, SWP_HIDEWINDOW | SWP_NOZORDER | SWP_NOREDRAW);
    if (hadFocus && holder_ && holder_->HandleAllocated()) ::tv::win::SetFocus(holder_->Handle());
}

// Inside a holder only a visible window gets the focus, set on the window directly.
void TCustomDBEditEh::SetFocus() {
    if (!inplaceMode_) {
        TCustomMaskEdit::SetFocus();
        return;
    }
    if (HandleAllocated() && IsWindowVisible(Handle())) ::tv::win::SetFocus(Handle());
}

// Inside a holder, hiding goes through HideFromCell so the holder keeps the focus.
void TCustomDBEditEh::SetVisible(bool v) {
    if (inplaceMode_ && !v) {
        HideFromCell();
        return;
    }
    TCustomMaskEdit::SetVisible(v);
}

// Standard editor actions run against this editor and its data source.
bool TCustomDBEditEh::ExecuteAction(TBasicAction* action) { return ExecuteEditorAction(action, this, DataSource()); }

bool TCustomDBEditEh::UpdateAction(TBasicAction* action) { return UpdateEditorAction(action, this, DataSource()); }

// What a holder's cell changes in the way messages reach the editor: the
// holder stays the form's focused control, and a press close to the holder's
// last one completes a double click. True when the message is done with.
bool TCustomDBEditEh::InplaceWndProc(Message& msg) {
    // The holder filters first; a non-zero result means it handled the message.
    holderIntf_->FilterEditorMessage(this, msg);
    if (msg.Result != 0) return true;
    if (msg.Msg == WM_SETFOCUS) {
        TCustomForm* form = GetParentForm(this);
        // The form must accept the holder as its focused control, otherwise the focus message is
        // dropped. holderFocusing_ then makes Dispatch let only the window take the focus.
        if (form && !form->SetFocusedControl(holder_)) return true;
        holderFocusing_ = true;
        try {
            Dispatch(msg);
        } catch (...) {
            holderFocusing_ = false;
            throw;
        }
        holderFocusing_ = false;
        return true;
    }
    if (msg.Msg == WM_LBUTTONDOWN) {
        // A lastTime of 0 means the holder saw no earlier press. When DetectDoubleClick accepts
        // the screen distance and the ticks since that press, the press becomes a double click,
        // even though the first press went to the holder.
        POINT last{};
        DWORD lastTime = 0;
        holderIntf_->GetLastMouseDown(last, lastTime);
        POINT here = ClientToScreen({GET_X_LPARAM(msg.LParam), GET_Y_LPARAM(msg.LParam)});
        if (lastTime != 0 && DetectDoubleClick(last, here, long(DWORD(GetMessageTime()) - lastTime)))
            msg.Msg = WM_LBUTTONDBLCLK;
    }
    return false;
}

void TCustomDBEditEh::WndProc(Message& msg) {
    if (inplaceMode_ && holderIntf_ && InplaceWndProc(msg)) return;
    // swallowChar_ drops the next WM_CHAR when it carries the same character; any WM_CHAR clears
    // it.
    if (msg.Msg == WM_CHAR && swallowChar_ != 0) {
        bool same = msg.WParam == swallowChar_;
        swallowChar_ = 0;
        if (same) return;
    }
    // While the MRU list is open, key-downs and their CN_ offers go to RouteKeyToMRUList. A routed
    // offer answers 1, a routed key-down answers 0, and neither reaches the edit.
    if (mruList_->DroppedDown() && KeyDownOrItsOffer(msg.Msg) &&
        RouteKeyToMRUList(int(msg.WParam), !IsOffer(msg.Msg))) {
        msg.Result = IsOffer(msg.Msg) ? 1 : 0;
        return;
    }
    TCustomMaskEdit::WndProc(msg);
}

bool TCustomDBEditEh::KeyDownOrItsOffer(UINT msg) { return msg == WM_KEYDOWN || msg == WM_SYSKEYDOWN || IsOffer(msg); }

bool TCustomDBEditEh::IsOffer(UINT msg) { return msg == CN_KEYDOWN || msg == CN_SYSKEYDOWN; }

// --- window -----------------------------------------------------------------

void TCustomDBEditEh::CreateWnd() {
    // borderActive_ is reset so that RefreshBorder paints the border fresh if it was active or the
    // editor is focused. The buttons are laid out before ApplyEditRect uses buttonWidth_. The
    // image area is the image's width (or the list's width when that is not positive) plus 4.
    // Example: a 16-pixel list with Width 0 gives 20.
    TCustomMaskEdit::CreateWnd();
    ApplyAutoSizeStyle();
    bool wasActive = borderActive_;
    borderActive_ = false;
    if (wasActive || Focused()) RefreshBorder();
    LayoutButtons();
    RefreshButtons();
    imageAreaWidth_ = 0;
    if (image_->Visible() && image_->Images())
        imageAreaWidth_ = (image_->Width() > 0 ? image_->Width() : image_->Images()->Width()) + 4;
    RefreshImageIndex();
    ApplyEditRect();
}

void TCustomDBEditEh::DefaultHandler(Message& msg) {
    if (msg.Msg == WM_CHAR) {
        auto c = msg.WParam;
        // Enter, Tab and line feed characters are not passed to the default edit handling.
        if (c == 13 || c == 9 || c == 10) return;
    }
    // Mouse messages over the button or image area do not reach the edit window unless it holds
    // the capture, so clicks there leave the caret alone.
    if (msg.Msg >= WM_LBUTTONDOWN && msg.Msg <= 0x0209 && GetCapture() != Handle()) {
        POINT p{short(LOWORD(msg.LParam)), short(HIWORD(msg.LParam))};
        if (InButtonArea(p)) return;
    }
    TCustomMaskEdit::DefaultHandler(msg);
    // Dispatch sets textChangedByUser_ on EN_CHANGE; UserTextChanged runs once, after the default
    // handling that produced it.
    if (textChangedByUser_) {
        textChangedByUser_ = false;
        UserTextChanged();
    }
}

void TCustomDBEditEh::Dispatch(Message& msg) {
    // An open drop-down closes when the focus goes elsewhere or another control
    // cancels the mouse mode; Enter and Esc are the editor's while it is open,
    // before the form's.
    if (TWinControl* drop = DropDownWindow()) {
        if (msg.Msg == WM_KILLFOCUS) {
            HWND to = reinterpret_cast<HWND>(msg.WParam);
            bool toDrop = drop->HandleAllocated() && to && (to == drop->Handle() || IsChild(drop->Handle(), to));
            // A focus move to the drop-down window or one of its children keeps it open.
            if (!toDrop) CloseDropDown(false);
        } else if (msg.Msg == CM_CANCELMODE) {
            TControl* sender = ControlOf(msg);
            if (sender != this && !ContainsControl(sender) && sender != drop && !drop->ContainsControl(sender))
                CloseDropDown(false);
        } else if (msg.Msg == CM_WANTSPECIALKEY && (msg.WParam == VK_RETURN || msg.WParam == VK_ESCAPE)) {
            msg.Result = 1;
            return;
        } else if (msg.Msg == WM_KEYDOWN && (msg.WParam == VK_RETURN || msg.WParam == VK_ESCAPE)) {
            // The character that follows closes the drop-down. The key itself
            // must not reach a form's key preview first: one that leaves on Esc
            // would close the whole window for a closed list.
            return;
        }
    }
    switch (msg.Msg) {
    // Other components find the editor's link through this message.
    case CM_GETDATALINK: msg.Result = reinterpret_cast<LRESULT>(link_.get()); return;
    case CN_COMMAND:
        if (HIWORD(msg.WParam) == EN_CHANGE) textChangedByUser_ = true;
        break;
    case WM_CUT:
    case WM_PASTE:
    case WM_UNDO:
    case WM_CLEAR:
        // Clipboard edits and undo must first start editing, or they are dropped.
        if (!EditCanModify()) return;
        break;
    // After a resize, the buttons and the edit rectangle follow the new client size.
    case WM_SIZE:
        TCustomMaskEdit::Dispatch(msg);
        LayoutButtons();
        ApplyEditRect();
        return;
    case CM_WANTSPECIALKEY:
        // With the MRU list open and an item selected, Enter and Esc belong to the editor.
        // Otherwise Esc is also claimed while the text is modified, so KeyPress can reload the
        // field before the form sees the key.
        if ((msg.WParam == VK_RETURN || msg.WParam == VK_ESCAPE) && mruList_->DroppedDown() && mruBox_ &&
            mruBox_->ItemIndex() >= 0) {
            msg.Result = 1;
            return;
        }
        TCustomMaskEdit::Dispatch(msg);
        if (msg.WParam == VK_ESCAPE && Modified()) msg.Result = 1;
        return;
    case CM_HINTSHOW: {
        // With tooltips on and text that does not fit, the whole text shows as a hint under the
        // editor in its font. Otherwise a result of 1 suppresses the hint when the editor's own
        // ShowHint is off.
        THintInfo* info = HintInfoOf(msg);
        if (tooltips_ && !TextFits()) {
            info->HintStr = Text();
            info->HintWindowClass = TToolTipsWindow::StaticClass();
            info->HintPos =
                Parent() ? Parent()->ClientToScreen({Left(), Top() + Height()}) : ClientToScreen({0, Height()});
            info->HintData = Font();
            msg.Result = 0;
            return;
        }
        if (!ownShowHint_) {
            msg.Result = 1;
            return;
        }
        break;
    }
    case CM_CANCELMODE: {
        // A captured button is released. The MRU list closes unless the sender is the editor, the
        // list box, or a child of either.
        TControl* sender = ControlOf(msg);
        ReleaseButtonCapture();
        if (mruList_->DroppedDown() && sender != this && !ContainsControl(sender) && sender != mruBox_ &&
            !(mruBox_ && mruBox_->ContainsControl(sender)))
            MRUCloseUp(false);
        TCustomMaskEdit::Dispatch(msg);
        return;
    }
    case WM_MOUSEWHEEL:
        // An open MRU list takes the wheel first; the editor handles it only when the list box
        // left it unhandled.
        if (mruList_->DroppedDown() && mruBox_ && mruBox_->HandleAllocated()) {
            if (SendMessage(mruBox_->Handle(), WM_MOUSEWHEEL, msg.WParam, msg.LParam) != 0) {
                msg.Result = 1;
                return;
            }
        }
        break;
    case WM_GETDLGCODE: {
        // The editor wants arrows and characters and supports selection setting; inside a holder
        // it also wants Tab when the holder does.
        LRESULT code = DLGC_WANTARROWS | DLGC_HASSETSEL | DLGC_WANTCHARS;
        if (inplaceMode_ && holder_ && holder_->HandleAllocated() &&
            (holder_->Perform(WM_GETDLGCODE, 0, 0) & DLGC_WANTTAB))
            code |= DLGC_WANTTAB;
        msg.Result = code;
        return;
    }
    case CM_MOUSEENTER:
    case CM_MOUSELEAVE:
        // Hover changes drive the flat border's active state.
        mouseAbove_ = msg.Msg == CM_MOUSEENTER;
        TCustomMaskEdit::Dispatch(msg);
        RefreshBorder();
        return;
    case WM_SETFOCUS:
    case WM_KILLFOCUS: {
        bool gaining = msg.Msg == WM_SETFOCUS;
        if (!gaining) ReleaseButtonCapture();
        if (gaining && holderFocusing_) {
            // The holder is the form's focused control: only the window takes the focus.
            DefaultHandler(msg);
        } else {
            TCustomMaskEdit::Dispatch(msg);
        }
        // The new focus state is passed explicitly instead of being read from GetFocus.
        RefreshBorder(gaining ? 1 : 0);
        return;
    }
    case WM_SYSCOLORCHANGE:
    case CM_SYSCOLORCHANGE:
        TCustomMaskEdit::Dispatch(msg);
        // Button bitmaps depend on system colours, so their cache is dropped.
        ResetButtonBitmapCache();
        return;
    case CM_PARENTSHOWHINTCHANGED:
        // The own ShowHint follows the parent's, and the framework's flag follows it.
        if (ParentShowHint() && Parent() && !parentHintFollowing_) {
            // parentHintFollowing_ keeps the nested handling from coming back in while the flags
            // are being set.
            parentHintFollowing_ = true;
            ownShowHint_ = Parent()->ShowHint();
            RefreshShowHint();
            SetParentShowHint(true);
            parentHintFollowing_ = false;
        }
        return;
    case WM_NCPAINT:
        // A flat single border with 3D on is painted by the editor instead of the default
        // non-client painting.
        if (flat_ && Ctl3D() && BorderStyle() == bsSingle) {
            PaintFlatBorder();
            return;
        }
        break;
    case WM_EDITIMAGECHANGED_EH:
        // The image area width is worked out in CreateWnd, so a changed edit image needs a new
        // window.
        if (HandleAllocated()) RecreateWnd();
        return;
    case CM_FONTCHANGED:
        TCustomMaskEdit::Dispatch(msg);
        // A height fixed by autosize follows the new font, and the edit rectangle follows the
        // height.
        if (ControlStyle().Contains(csFixedHeight) && !ComponentState().Contains(csLoading)) {
            FitHeightToFont();
            ApplyEditRect();
        }
        return;
    case CM_ENABLEDCHANGED:
        TCustomMaskEdit::Dispatch(msg);
        RefreshButtons();
        return;
    default: break;
    }
    TCustomMaskEdit::Dispatch(msg);
}

// --- buttons ----------------------------------------------------------------

void TCustomDBEditEh::SetEditButton(TEditButtonEh* v) { editButton_->Assign(v); }
void TCustomDBEditEh::SetEditButtons(TEditButtonsEh* v) { editButtons_->Assign(v); }
void TCustomDBEditEh::SetMRUList(TMRUListEh* v) { mruList_->Assign(v); }

// The flat mode changes button widths, heights and separators, so the window is rebuilt.
void TCustomDBEditEh::SetFlat(bool v) {
    if (flat_ == v) return;
    flat_ = v;
    if (HandleAllocated()) RecreateWnd();
}

void TCustomDBEditEh::SetAlwaysShowBorder(bool v) {
    if (alwaysShowBorder_ == v) return;
    alwaysShowBorder_ = v;
    RefreshBorder();
}

// focus is -1 to read the focus from the window, or 1 or 0 when the caller knows it. The border is
// active at design time, with the focus, under the mouse, or when always shown. Nothing is
// repainted unless that state changes.
void TCustomDBEditEh::RefreshBorder(int focus) {
    if (ComponentState().Contains(csLoading)) return;
    bool hasFocus = focus >= 0 ? focus == 1 : HandleAllocated() && GetFocus() == Handle();
    bool active = ComponentState().Contains(csDesigning) || hasFocus || mouseAbove_ || alwaysShowBorder_;
    if (active == borderActive_) return;
    borderActive_ = active;
    if (flat_ && Ctl3D() && BorderStyle() == bsSingle && HandleAllocated()) PaintFlatBorder();
    RefreshButtons();
}

// Paints over the non-client border on the window DC: a sunken outer edge when active, a
// button-face frame when not, and a button-face inner frame in both cases. The brush and the DC
// are released afterwards.
void TCustomDBEditEh::PaintFlatBorder() {
    if (!HandleAllocated()) return;
    HDC dc = GetWindowDC(Handle());
    RECT r{0, 0, Width(), Height()};
    HBRUSH face = CreateSolidBrush(GetSysColor(COLOR_BTNFACE));
    if (borderActive_) {
        DrawEdge(dc, &r, BDR_SUNKENOUTER, BF_RECT);
    } else {
        FrameRect(dc, &r, face);
    }
    RECT inner{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1};
    FrameRect(dc, &inner, face);
    DeleteObject(face);
    ReleaseDC(Handle(), dc);
}

// Index 0 is the default edit button and 1 to Count are the extra buttons; higher indices give
// nullptr.
TEditButtonEh* TCustomDBEditEh::ButtonOfControl(int index) const {
    if (index == 0) return editButton_.get();
    if (index - 1 < editButtons_->Count()) return editButtons_->ButtonAt(index - 1);
    return nullptr;
}

TEditButtonControlEh* TCustomDBEditEh::ButtonControl(int index) const {
    if (index < 0 || index >= int(buttons_.size())) return nullptr;
    return buttons_[size_t(index)].control;
}

void TCustomDBEditEh::ButtonsChanged() {
    if (!HandleAllocated()) return;
    LayoutButtons();
    RefreshButtons();
    ApplyEditRect();
    Invalidate();
}

// Keeps one control-and-separator pair per button (1 plus the extra count). Surplus pairs are
// deleted from the end and missing ones created. Then each button's settings are copied to its
// control.
void TCustomDBEditEh::LayoutButtons() {
    size_t count = size_t(1 + editButtons_->Count());
    while (buttons_.size() > count) {
        delete buttons_.back().control;
        delete buttons_.back().separator;
        buttons_.pop_back();
    }
    while (buttons_.size() < count) {
        ButtonPair p;
        p.control = NewEditButtonControl();
        p.control->SetParent(this);
        p.separator = new TShape(this);
        p.separator->SetParent(this);
        buttons_.push_back(p);
    }
    RECT client = ClientRect();
    int clientH = client.bottom - client.top;
    int buttonHeight = INT_MAX;
    std::vector<int> widths(count, 0), heights(count, 0);
    for (size_t i = 0; i < count; ++i) {
        TEditButtonEh* b = ButtonOfControl(int(i));
        ButtonPair& p = buttons_[i];
        TEditButtonControlEh* c = p.control;
        c->SetVisible(b->Visible());
        c->SetStyle(b->Style());
        if (b->Style() == ebsGlyphEh) c->SetGlyph(b->Glyph());
        c->SetNumGlyphs(b->NumGlyphs());
        c->SetHint(b->Hint());
        c->SetFlat(flat_);
        // The tag is the button index; the mouse handlers map it back through ButtonOfControl.
        c->SetTag(std::intptr_t(i));
        if (b->Visible()) {
            // The width is the button's own when positive; otherwise the flat default or the
            // system scroll-bar width.
            int w = b->Width() > 0 ? b->Width() : flat_ ? FlatButtonDefaultWidth() : GetSystemMetrics(SM_CXVSCROLL);
            int h = clientH;
            // A button that is narrow next to the client height gets its default height. Example:
            // width 16 against client height 30 gives 24 < 30, so EditButtonDefaultHeight is used;
            // against height 20 it stays 20.
            if (std::lround(w * 1.5) < clientH) h = EditButtonDefaultHeight(w, flat_);
            widths[i] = w;
            heights[i] = h;
            // All visible buttons share the smallest height; with none visible it is the client
            // height.
            buttonHeight = std::min(buttonHeight, h);
        }
        p.separator->SetVisible(flat_ && b->Visible());
        c->OnDown = [this](TObject* s, bool top, bool& autoRepeat, bool& handled) {
            ButtonControlMouseDown(s, top, autoRepeat, handled);
        };
        c->OnClick = [this](TObject* s) { ButtonControlClick(s); };
        c->OnMouseMove = [this](TObject* s, TShiftState shift, int x, int y) {
            ButtonControlMouseMove(s, shift, x, y);
        };
        c->OnMouseUp = [this](TObject* s, TMouseButton, TShiftState, int x, int y) {
            auto* bc = static_cast<TControl*>(s);
            // A release outside the button clears noClickCloseUp_.
            if (x < 0 || y < 0 || x >= bc->Width() || y >= bc->Height()) noClickCloseUp_ = false;
        };
    }
    if (buttonHeight == INT_MAX) buttonHeight = clientH;
    // From the edge (the left one when reading right to left) towards the
    // text: the last button first, each separator on its text side.
    bool rtl = UseRightToLeftReading();
    int used = 0;
    // Example, reading left to right: client right 100, two visible flat buttons 15 wide. The last
    // button sits at 85 to 100 with its separator at 84, the first at 69 to 84 with its separator
    // at 68, and used ends at 32.
    for (size_t i = count; i-- > 0;) {
        ButtonPair& p = buttons_[i];
        int sep = p.separator->Visible() ? 1 : 0;
        if (rtl) {
            p.control->SetBounds(client.left + used, client.top, widths[i], buttonHeight);
            p.separator->SetBounds(client.left + used + widths[i], client.top, sep, buttonHeight);
        } else {
            p.control->SetBounds(client.right - used - widths[i], client.top, widths[i], buttonHeight);
            p.separator->SetBounds(client.right - used - widths[i] - sep, client.top, sep, buttonHeight);
        }
        used += widths[i] + sep;
    }
    // The total, separators included, that TextAreaRect and InButtonArea take out of the client
    // rectangle.
    buttonWidth_ = used;
}

// Separators take the button-face colour while the border is active and the editor's colour
// otherwise.
void TCustomDBEditEh::RefreshButtons() {
    bool usable = ButtonsUsable();
    for (ButtonPair& p : buttons_) {
        p.control->SetEnabled(usable);
        p.control->SetActive(borderActive_);
        p.separator->Pen()->SetColor(borderActive_ ? clBtnFace : Color());
    }
}

// Buttons sit on the trailing side and the image on the leading side; reading right to left swaps
// both.
void TCustomDBEditEh::TextAreaRect(RECT& r) {
    bool image = image_->Visible() && image_->Images();
    if (UseRightToLeftReading()) {
        r.left += buttonWidth_;
        if (image) r.right -= imageAreaWidth_;
    } else {
        r.right -= buttonWidth_;
        if (image) r.left += imageAreaWidth_;
    }
}

// The edit's formatting rectangle is set to the text area without a repaint, then the caret is
// scrolled into view.
void TCustomDBEditEh::ApplyEditRect() {
    if (!HandleAllocated()) return;
    RECT r = ClientRect();
    TextAreaRect(r);
    edit::SetRectNP(Handle(), &r);
    edit::ScrollCaret(Handle());
}

// True for points within the client's vertical range that fall in the button strip or in the
// visible image area.
bool TCustomDBEditEh::InButtonArea(POINT p) {
    RECT client = ClientRect();
    if (p.y < client.top || p.y >= client.bottom) return false;
    int buttonsLeft = UseRightToLeftReading() ? client.left : client.right - buttonWidth_;
    if (buttonWidth_ > 0 && p.x >= buttonsLeft && p.x < buttonsLeft + buttonWidth_) return true;
    RECT image = ImageArea();
    return imageAreaWidth_ > 0 && image_->Visible() && p.x >= image.left && p.x < image.right;
}

RECT TCustomDBEditEh::ImageArea() {
    RECT client = ClientRect();
    if (UseRightToLeftReading()) return {client.right - imageAreaWidth_, client.top, client.right, client.bottom};
    return {client.left, client.top, client.left + imageAreaWidth_, client.bottom};
}

// A press focuses the editor first, and a press that only closed this button's menu stops there.
// The default button raises OnButtonDown, then opens its menu or the drop-down. An extra button
// raises its own OnDown, then opens its menu.
void TCustomDBEditEh::ButtonControlMouseDown(TObject* sender, bool topButton, bool& autoRepeat, bool& handled) {
    if (CanFocus() && !Focused()) SetFocus();
    handled = false;
    auto* c = static_cast<TEditButtonControlEh*>(sender);
    if (PressOnlyClosedMenu(c)) return;
    int index = int(c->Tag());
    if (index == 0) {
        if (OnButtonDown) OnButtonDown(c, topButton, autoRepeat, handled);
        if (handled) return;
        if (TPopupMenu* menu = editButton_->DropdownMenu()) {
            PopupButtonMenu(c, menu);
        } else {
            EditButtonDown(false);
        }
        return;
    }
    TEditButtonEh* b = ButtonOfControl(index);
    if (!b) return;
    if (b->OnDown) b->OnDown(c, topButton, autoRepeat, handled);
    if (handled) return;
    if (TPopupMenu* menu = b->DropdownMenu()) PopupButtonMenu(c, menu);
}

// A button that holds the mouse lets it go when the editor loses the focus.
void TCustomDBEditEh::ReleaseButtonCapture() {
    HWND captured = GetCapture();
    // Acts only when this editor's window holds the capture; the first pressed button cancels its
    // mode.
    if (!captured || captured != Handle()) return;
    for (ButtonPair& p : buttons_)
        if (p.control->ControlState().Contains(csLButtonDown)) {
            p.control->Perform(WM_CANCELMODE, 0, 0);
            ReleaseCapture();
            return;
        }
}

// A recorded menu close is used once. It matches only the same button at a message time no later
// than the close time, and the record is cleared either way.
bool TCustomDBEditEh::PressOnlyClosedMenu(TEditButtonControlEh* control) {
    if (menuClosedTag_ < 0) return false;
    bool closing = menuClosedTag_ == int(control->Tag()) && DWORD(GetMessageTime()) <= menuClosedTime_;
    menuClosedTag_ = -1;
    return closing;
}

// The menu opens below the button, at its right edge for right-aligned menus. Unless the editor is
// gone afterwards, the button's tag and the time are noted so the press that closed the menu is
// ignored. A button-up is then sent so the button is released.
void TCustomDBEditEh::PopupButtonMenu(TEditButtonControlEh* control, TPopupMenu* menu) {
    int x = menu->Alignment() == paRight ? control->Width() : 0;
    POINT p = control->ClientToScreen({x, control->Height()});
    auto alive = Alive();
    menu->Popup(p.x, p.y);
    if (!*alive) return;
    menuClosedTag_ = int(control->Tag());
    menuClosedTime_ = GetTickCount();
    control->Perform(WM_LBUTTONUP, 0, 0);
}

// Up-down buttons and a drop-down that is already open do nothing.
void TCustomDBEditEh::EditButtonDown(bool) {
    if (editButton_->Style() == ebsUpDownEh || droppedDown_) return;
    OpenDropDown();
    noClickCloseUp_ = true;
    // The base editor has no drop-down of its own: nothing opened, so the
    // button must not stay held down.
    if (!droppedDown_) {
        // Here OpenDropDown leaves droppedDown_ as it was, so the button is released again at
        // once.
        if (TEditButtonControlEh* c = ButtonControl(0)) c->SetAlwaysDown(false);
        noClickCloseUp_ = false;
    }
}

// Only closes the MRU list and holds the default button down.
void TCustomDBEditEh::OpenDropDown() {
    if (mruList_->DroppedDown()) MRUCloseUp(false);
    if (TEditButtonControlEh* c = ButtonControl(0)) c->SetAlwaysDown(true);
}

void TCustomDBEditEh::CloseDropDown(bool) {
    if (TEditButtonControlEh* c = ButtonControl(0)) c->SetAlwaysDown(false);
}

// A click on the default button closes an open drop-down unless a handler handled it or
// noClickCloseUp_ is set; the flag is cleared after every click.
void TCustomDBEditEh::ButtonControlClick(TObject* sender) {
    auto* c = static_cast<TEditButtonControlEh*>(sender);
    int index = int(c->Tag());
    bool handled = false;
    if (index == 0) {
        if (OnButtonClick) OnButtonClick(c, handled);
    } else if (TEditButtonEh* b = ButtonOfControl(index)) {
        if (b->OnClick) b->OnClick(c, handled);
    }
    if (!handled && droppedDown_ && !noClickCloseUp_ && index == 0) CloseDropDown(false);
    noClickCloseUp_ = false;
}

// --- height -----------------------------------------------------------------

void TCustomDBEditEh::SetAutoSize(bool v) {
    // Taking effect needs ApplyAutoSizeStyle, which also fits the height.
    if (autoSize_ == v) return;
    autoSize_ = v;
    ApplyAutoSizeStyle();
}

// Only a single border fixes the height to the font.
void TCustomDBEditEh::ApplyAutoSizeStyle() {
    if (autoSize_ && BorderStyle() == bsSingle) {
        SetControlStyle(ControlStyle() + TControlStyle{csFixedHeight});
        FitHeightToFont();
    } else {
        SetControlStyle(ControlStyle() - TControlStyle{csFixedHeight});
    }
}

// Example: SM_CYBORDER 1 with 3D on and not flat gives a border of 8, so a text height of 13 makes
// 21, or 19 when flat. A visible image list whose height counts can raise the text height.
void TCustomDBEditEh::FitHeightToFont() {
    int border = GetSystemMetrics(SM_CYBORDER) * (Ctl3D() ? 8 : 6) - (flat_ ? 2 : 0);
    int text = GetFontTextHeight(this);
    if (image_->Visible() && image_->Images() && image_->UseImageHeight())
        text = std::max(text, image_->Images()->Height());
    SetHeight(border + text);
}

// --- image ------------------------------------------------------------------

TCustomImageList* TCustomDBEditEh::Images() const { return image_->Images(); }

// Assigning a list also shows the image.
void TCustomDBEditEh::SetImages(TCustomImageList* v) {
    image_->SetImages(v);
    image_->SetVisible(true);
    if (v) v->FreeNotification(this);
}

// A numeric value overrides the base index, rounded (2.6 gives 3), and OnGetImageIndex can change
// it last.
void TCustomDBEditEh::RefreshImageIndex() {
    if (!image_ || !image_->Visible() || !image_->Images()) return;
    int index = BaseImageIndex();
    Variant v = Value();
    if (VarIsNumeric(v)) index = int(std::lround(v.AsDouble()));
    if (OnGetImageIndex) OnGetImageIndex(this, index);
    image_->SetImageIndex(index);
}

} // namespace tv
