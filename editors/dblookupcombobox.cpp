// The lookup combo box: binding to the edited data and to the list, the key
// value, what it shows, and posting.
#include "editors/dblookupcombobox.h"

#include <algorithm>
#include <climits>

#include "core/properties.h"
#include "core/scopeguards.h"
#include "core/strutils.h"
#include "editors/editimage.h"
#include "editors/mrulist.h"
#include "editors/publishedit.h"
#include "editors/variantutils.h"
#include "framework/data/dataset.h"
#include "framework/data/datasource.h"
#include "framework/data/dberror.h"
#include "framework/data/field.h"
#include "framework/ui/graphics.h"
#include "framework/ui/imagelist.h"
#include "platform/controls/edit.h"
#include "platform/controls/editmessages.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/objects.h"
#include "platform/gdi/text.h"
#include "platform/window/paint.h"
#include "platform/window/queue.h"
#include "platform/window/window.h"

namespace tv {

using namespace tv::win;

// Publishes the style names in the order of the enum's values.
const TEnumInfo TDBLookupComboboxEhStyleInfo{"TDBLookupComboboxEhStyle", {"csDropDownListEh", "csDropDownEh"}};

namespace {

// Turns an empty variant into Null, so an unassigned key and a null key compare equal in
// SetKeyValue and are stored the same way.
Variant NullIfEmpty(const Variant& v) { return v.IsEmpty() ? Null() : v; }

} // namespace

// --- the links -------------------------------------------------------------------------------

TDataSourceLinkEh::TDataSourceLinkEh(TCustomDBLookupComboboxEh* combo) : combo_(combo) { AllowSeveralFields(true); }

// The base link handles the layout first, then the combo rebuilds its data bindings. Each link
// callback checks combo_, as the combo calls ForgetCombo on its links when it is destroyed.
void TDataSourceLinkEh::LayoutChanged() {
    TFieldDataLinkEh::LayoutChanged();
    if (combo_) combo_->UpdateDataFields();
}

// Activation of the list's dataset rebuilds the list bindings, as a layout change does.
void TListSourceLinkEh::ActiveChanged() {
    if (combo_) combo_->UpdateListFields();
}

void TListSourceLinkEh::LayoutChanged() {
    if (combo_) combo_->UpdateListFields();
}

// Record changes in the list go to ListDataChanged rather than rebuilding the fields.
void TListSourceLinkEh::DataSetChanged() {
    if (combo_) combo_->ListDataChanged();
}

// --- creation ------------------------------------------------------------------------------

TCustomDBLookupComboboxEh::TCustomDBLookupComboboxEh(TComponent* owner) : TCustomDBEditEh(owner) {
    RenewDataLink();
    RenewEditButton();
    // lookupSource_ is the source used in lookup mode; it is given the lookup field's dataset in
    // SetLookupMode.
    lookupSource_ = std::make_unique<TDataSource>(nullptr);
    listLink_ = std::make_unique<TListSourceLinkEh>(this);
    keyValue_ = Null();
    // The grid is owned through a raw pointer and deleted in the destructor. It is parented to the
    // combo and stays hidden until OpenDropDown.
    dataList_ = new TPopupDataGridEh(this);
    dataList_->SetVisible(false);
    dataList_->SetParentCtl3D(false);
    dataList_->SetCtl3D(true);
    dataList_->SetParent(this);
    // The grid's close requests end in CloseDropDown; accept tells whether the grid's chosen key
    // is taken.
    dataList_->OnCloseUpRequest = [this](TObject*, bool accept) { CloseDropDown(accept); };
    dataList_->OnUserSelect = [](TObject*) {};
    dropDownBox_ = std::make_unique<TLookupComboboxDropDownBoxEh>(this);
    dropDownBox_->SetRows(7);
    // Changing the special row rebinds the combo through SpecRowChanged.
    dropDownBox_->SpecRow()->OnChange = [this](TObject*) { SpecRowChanged(); };
    RefreshReadOnly();
}

TCustomDBLookupComboboxEh::~TCustomDBLookupComboboxEh() {
    // The special-row handler is detached and the links are told to forget the combo first, so
    // notices raised while tearing down do not reach a half-destroyed combo.
    dropDownBox_->SpecRow()->OnChange = nullptr;
    if (auto* link = dynamic_cast<TDataSourceLinkEh*>(DataLink())) link->ForgetCombo();
    listLink_->ForgetCombo();
    listLink_->SetDataSource(nullptr);
    // The drop-down goes before the sources it may still look at.
    delete dataList_;
    dataList_ = nullptr;
}

std::unique_ptr<TFieldDataLinkEh> TCustomDBLookupComboboxEh::NewDataLink() {
    return std::make_unique<TDataSourceLinkEh>(this);
}

std::unique_ptr<TEditButtonEh> TCustomDBLookupComboboxEh::NewEditButton() {
    return std::make_unique<TVisibleEditButtonEh>(this);
}

// --- settings ------------------------------------------------------------------------------

void TCustomDBLookupComboboxEh::CheckNotLookup() {
    // In lookup mode the key field and list source come from the lookup field, so setting them
    // raises. A fixed data source raises too.
    if (lookupMode_) DatabaseError("Propiedad ya definida anteriormente por el campo de búsqueda", this);
    if (DataLink()->DataSourceFixed()) DatabaseError("Operación no permitida en un DBCtrlGrid", this);
}

void TCustomDBLookupComboboxEh::CheckNotCircular() {
    // Raises when the edited data source is linked to the list's dataset, which would make each
    // one follow the other.
    TDataSource* data = DataLink()->DataSource();
    if (listLink_->Active() && data && data->IsLinkedTo(listLink_->DataSet()))
        DatabaseError("Los enlaces de datos (datalinks) circulares no están permitidos", this);
}

void TCustomDBLookupComboboxEh::SetDataField(const std::string& v) {
    if (v == dataField_) return;
    dataField_ = v;
    UpdateDataFields();
}

const std::string& TCustomDBLookupComboboxEh::KeyField() const {
    static const std::string none;
    // In lookup mode the key field belongs to the lookup field, so the published value reads empty
    // while keyField_ still holds it.
    return lookupMode_ ? none : keyField_;
}

void TCustomDBLookupComboboxEh::SetKeyField(const std::string& v) {
    CheckNotLookup();
    if (v == keyField_) return;
    keyField_ = v;
    dataList_->SetKeyFieldName(v);
    UpdateListFields();
}

void TCustomDBLookupComboboxEh::SetListField(const std::string& v) {
    if (v == listField_) return;
    listField_ = v;
    dataList_->SetListFieldName(v);
    UpdateListFields();
}

// Reads null in lookup mode, for the same reason as KeyField.
TDataSource* TCustomDBLookupComboboxEh::ListSource() const { return lookupMode_ ? nullptr : listSource_; }

void TCustomDBLookupComboboxEh::SetListSource(TDataSource* v) {
    CheckNotLookup();
    TDataSource* data = DataLink()->DataSource();
    // Checked before the assignment, so a circular source is never stored.
    if (v && v->DataSet() && data && data->IsLinkedTo(v->DataSet()))
        DatabaseError("Los enlaces de datos (datalinks) circulares no están permitidos", this);
    listSource_ = v;
    UpdateListSource();
    // The free notification lets Notification clear listSource_ when that source is destroyed.
    if (v) v->FreeNotification(this);
    UpdateListFields();
}

void TCustomDBLookupComboboxEh::SetStyle(TDBLookupComboboxEhStyle v) {
    style_ = v;
    RefreshReadOnly();
}

void TCustomDBLookupComboboxEh::RegisterFreeNotification(TComponent* component) {
    if (component) component->FreeNotification(this);
}

TDBLookupGridEhOptions TCustomDBLookupComboboxEh::GetGridOptions() { return dataList_->LookupOptions(); }
void TCustomDBLookupComboboxEh::SetGridOptions(TDBLookupGridEhOptions options) { dataList_->SetLookupOptions(options); }

void TCustomDBLookupComboboxEh::Loaded() {
    TCustomDBEditEh::Loaded();
    // The special row is handed to the grid only after loading; SpecRowChanged ignores changes
    // while csLoading is set.
    dataList_->SetSpecRow(dropDownBox_->SpecRow());
}

void TCustomDBLookupComboboxEh::Notification(TComponent* component, TOperation operation) {
    TCustomDBEditEh::Notification(component, operation);
    // The dropDownBox_ check guards notices that arrive before the box is created. Removing either
    // list source clears the pointer, then rebinds the source and the fields.
    if (operation != opRemove || !dropDownBox_) return;
    if (component == listSource_) {
        listSource_ = nullptr;
        UpdateListSource();
        UpdateListFields();
    } else if (component == dropDownBox_->ListSource()) {
        dropDownBox_->SetListSource(nullptr);
        UpdateListSource();
        UpdateListFields();
    }
}

// --- binding to the edited data --------------------------------------------------------------

void TCustomDBLookupComboboxEh::UpdateDataFields() {
    // Rebinding can trigger the link's LayoutChanged, which calls this method again; the flag,
    // which the guard clears on exit, turns that nested call into a no-op.
    if (updatingDataFields_) return;
    TFlagGuard guard(updatingDataFields_);
    dataFields_.clear();
    masterFields_.clear();
    masterFieldNames_.clear();
    TFieldDataLinkEh* link = DataLink();
    TDataSet* ds = link->DataSet();
    if (ds && ds->Active() && !dataField_.empty()) {
        CheckNotCircular();
        dataFields_ = ds->GetFieldList(dataField_);
        // A single lookup field writes through its key fields in the edited dataset (the master
        // fields); any other field list is written directly.
        if (dataFields_.size() == 1 && dataFields_[0]->Lookup()) {
            masterFields_ = ds->GetFieldList(dataFields_[0]->KeyFields());
        } else {
            masterFields_ = dataFields_;
        }
        masterFieldNames_ = FieldNamesOf(masterFields_);
    }
    // Lookup mode is on exactly when DataField names one lookup field. SetLookupMode relies on
    // this for dataFields_[0].
    SetLookupMode(dataFields_.size() == 1 && dataFields_[0]->Lookup());
    // The link binds to the master field names when there are any, otherwise to the raw DataField
    // text.
    link->AssignFieldName(masterFieldNames_.empty() ? dataField_ : masterFieldNames_);
    UpdateStandalone();
    RefreshReadOnly();
    RefreshButtons();
    // A standalone combo has no field to reload from.
    if (!standalone_) link->ReloadControl();
}

void TCustomDBLookupComboboxEh::SetLookupMode(bool on) {
    if (on == lookupMode_) return;
    // Turning lookup mode on takes the master fields, the list dataset and the key field from the
    // lookup field and points the list link at the lookup source.
    if (on) {
        TField* f = dataFields_[0];
        masterFields_ = f->DataSet()->GetFieldList(f->KeyFields());
        masterFieldNames_ = FieldNamesOf(masterFields_);
        lookupSource_->SetDataSet(f->LookupDataSet());
        keyField_ = f->LookupKeyFields();
        lookupMode_ = true;
        listLink_->SetDataSource(EffectiveListSource());
    } else {
        listLink_->SetDataSource(nullptr);
        lookupMode_ = false;
        keyField_.clear();
        lookupSource_->SetDataSet(nullptr);
        // Turning it off drops the lookup binding, and the key goes back to the written fields
        // themselves.
        masterFields_ = dataFields_;
        // The user's own list source applies again.
        UpdateListSource();
    }
}

void TCustomDBLookupComboboxEh::UpdateStandalone() {
    // Standalone means nothing binds the combo to data or to a list; it then behaves as the plain
    // edit. ListSource() and KeyField() read empty in lookup mode, but DataField is set then, so a
    // lookup combo is never standalone.
    standalone_ = !DataSource() && dataField_.empty() && !ListSource() && listField_.empty() && KeyField().empty();
}

void TCustomDBLookupComboboxEh::RefreshReadOnly() {
    if (standalone_) {
        TCustomDBEditEh::RefreshReadOnly();
        return;
    }
    // In csDropDownListEh the text is never typed into the window.
    bool writable = DataLink()->Editing() && style_ == csDropDownEh && !ReadOnly();
    TCustomEdit::SetReadOnly(!writable);
}

void TCustomDBLookupComboboxEh::DataActiveChanged() {
    TCustomDBEditEh::DataActiveChanged();
    UpdateDataFields();
}

bool TCustomDBLookupComboboxEh::CanModifyKey(bool editIfNeeded) {
    // Needs a standalone combo or an active list, and not read-only. With a data source, every
    // master field must be modifiable and there must be at least one, so a bound combo with no
    // master fields returns false.
    bool result = (standalone_ || listActive_) && !ReadOnly();
    if (result && DataLink()->DataSource()) {
        result = !masterFields_.empty() &&
                 std::all_of(masterFields_.begin(), masterFields_.end(), [](TField* f) { return f->CanModify(); });
    }
    // With editIfNeeded, the result becomes whether the link could enter edit mode.
    if (editIfNeeded && result && !masterFields_.empty()) result = DataLink()->Edit();
    return result;
}

bool TCustomDBLookupComboboxEh::ButtonsUsable() {
    // The buttons also need a list to show or a button handler to call.
    return TCustomDBEditEh::ButtonsUsable() && (listActive_ || OnButtonClick || OnButtonDown);
}

TAlignment TCustomDBLookupComboboxEh::FieldAlignment() {
    // Bound combos always align left, whatever the field's own alignment.
    return standalone_ ? TCustomDBEditEh::FieldAlignment() : taLeftJustify;
}

bool TCustomDBLookupComboboxEh::CharAllowed(char32_t c) {
    // Typed characters are checked against the shown list field once the list is active.
    if (listActive_ && currentListField_) return currentListField_->IsValidChar(c);
    return TCustomDBEditEh::CharAllowed(c);
}

// --- binding to the list -------------------------------------------------------------------

TDataSource* TCustomDBLookupComboboxEh::EffectiveListSource() {
    // The drop-down box's own list source applies only while the editor has focus and not at
    // design time. Otherwise it is the lookup source in lookup mode, or else the user's list
    // source.
    if (EditorFocused() && dropDownBox_ && dropDownBox_->ListSource() && !ComponentState().Contains(csDesigning))
        return dropDownBox_->ListSource();
    return lookupMode_ ? lookupSource_.get() : listSource_;
}

void TCustomDBLookupComboboxEh::UpdateListSource() { listLink_->SetDataSource(EffectiveListSource()); }

bool TCustomDBLookupComboboxEh::UsesDropDownListSource() {
    TDataSource* s = EffectiveListSource();
    return s && s == dropDownBox_->ListSource();
}

TDataSet* TCustomDBLookupComboboxEh::ListDataSet() const { return listLink_->DataSet(); }

// Reads the key field values of the list's current record, or Null without a dataset.
Variant TCustomDBLookupComboboxEh::ListKeyValue() const {
    TDataSet* ds = ListDataSet();
    return ds ? ds->FieldValues(keyField_) : Null();
}

void TCustomDBLookupComboboxEh::UpdateListFields() {
    // Skipped while the list is open, so the grid's fields are not changed under it.
    if (listVisible_ || !dropDownBox_) return;
    listActive_ = false;
    RefreshButtons();
    currentListField_ = nullptr;
    listFields_.clear();
    if (listLink_->Active() && !keyField_.empty()) {
        CheckNotCircular();
        TDataSet* ds = ListDataSet();
        // keyFields_ is refreshed only here, from the key field names, and the shown-field choice
        // uses listFieldIndex_.
        keyFields_ = ds->GetFieldList(keyField_);
        // A trailing ";" names no field.
        listFields_ = CollectFieldsByNamesArray(ds, this, listField_);
        currentListField_ =
            ChooseShownListField(ds, listFields_, keyFields_, lookupMode_ ? dataFields_[0] : nullptr, listFieldIndex_);
        // The list is active only when some field to show was found.
        listActive_ = currentListField_ != nullptr;
    }
    UpdateStandalone();
    RefreshReadOnly();
    RefreshButtons();
    // The modified flags are saved and restored around showing text, so rebinding is not taken for
    // an edit.
    bool wasModified = Modified();
    bool wasLinkModified = DataLink()->Modified();
    if (!standalone_) {
        if (listActive_) {
            ShowKeyText();
        } else {
            ShowText(ComponentState().Contains(csDesigning) ? Name() : std::string());
        }
    }
    if (Modified() != wasModified) SetModified(wasModified);
    DataLink()->SetModifiedFlag(wasLinkModified);
    Invalidate();
}

bool TCustomDBLookupComboboxEh::KeyFieldsMatchValue(const std::vector<TField*>& fields, const Variant& value) {
    // Only the number of key fields is passed, so the check is on the shape of the value, not its
    // contents.
    return tv::KeyFieldsMatchValue(fields.size(), value);
}

bool TCustomDBLookupComboboxEh::LocateKeyIn(TDataSource* source) {
    TDataSet* ds = source ? source->DataSet() : nullptr;
    // A null key, an inactive or missing dataset, a key value whose shape does not match the key
    // fields, or a failing Locate all give false.
    if (!ds || keyValue_.IsNull() || !ds->Active() || !KeyFieldsMatchValue(keyFields_, keyValue_)) return false;
    try {
        return ds->Locate(keyField_, keyValue_, {});
    } catch (const std::exception&) {
        return false;
    }
}

bool TCustomDBLookupComboboxEh::FindKeyRecord() {
    // Locate moves the list dataset, and the notices that move raises can reach the combo and
    // change keyValue_; the key is put back after a successful search.
    Variant kept = keyValue_;
    try {
        TDataSet* ds = ListDataSet();
        if (keyValue_.IsNull() || !ds || !ds->Active() || !KeyFieldsMatchValue(keyFields_, keyValue_)) return false;
        if (!ds->Locate(keyField_, keyValue_, {})) return false;
        keyValue_ = kept;
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool TCustomDBLookupComboboxEh::SpecRowClaimsKey() {
    TSpecRowEh* spec = dropDownBox_->SpecRow();
    if (!spec->Visible()) return false;
    // The special row owns the key when visible and either it matches the key, or it is set to
    // show for keys that have no list record.
    return spec->MatchesKey(keyValue_) || (spec->ShowIfNotInKeyList() && !FindKeyRecord());
}

void TCustomDBLookupComboboxEh::SpecRowChanged() {
    // Ignored while loading; Loaded hands the row to the grid instead.
    if (ComponentState().Contains(csLoading)) return;
    FieldDataChanged();
    UpdateListFields();
    dataList_->SetSpecRow(dropDownBox_->SpecRow());
}

// --- the key -------------------------------------------------------------------------------

void TCustomDBLookupComboboxEh::ShowText(const std::string& text) {
    TFlagGuard putting(puttingText_);
    // puttingText_ is raised while the text is set and lowered when the guard ends.
    TCustomDBEditEh::SetTextSilently(text);
}

// The text of the key: its record's list field (in the drop-down's own list
// while focused), the special row's, or nothing.
void TCustomDBLookupComboboxEh::ShowKeyText() {
    TDataSource* effective = EffectiveListSource();
    if (EditorFocused() && UsesDropDownListSource() && LocateKeyIn(effective)) {
        TField* f = effective->DataSet()->FindField(currentListField_->FieldName());
        ShowText(f ? f->DisplayText() : std::string());
    } else if (SpecRowClaimsKey()) {
        ShowText(dropDownBox_->SpecRow()->CellText(listFieldIndex_));
    } else if (FindKeyRecord()) {
        ShowText(currentListField_->DisplayText());
    } else {
        ShowText("");
    }
}

void TCustomDBLookupComboboxEh::SetKeyValue(const Variant& v) {
    Variant value = NullIfEmpty(v);
    // Null and empty count as one value, so reassigning the same key raises no change.
    if (VariantsEqual(value, keyValue_)) return;
    keyValue_ = value;
    KeyValueChanged();
}

void TCustomDBLookupComboboxEh::KeyValueChanged() {
    // Any key change marks both the link and the edit as modified.
    DataLink()->MarkModified();
    SetModified(true);
    if (!standalone_) {
        if (listActive_) {
            bool found = FindKeyRecord();
            // A found record shows its list field unless the special row matches the key. In
            // csDropDownEh style, with no record, the typed text is kept.
            if (found && !dropDownBox_->SpecRow()->MatchesKey(keyValue_)) {
                ShowText(currentListField_->DisplayText());
            } else if (style_ == csDropDownListEh) {
                // A key with no list row shows no stale text of another record.
                ShowText(SpecRowClaimsKey() ? dropDownBox_->SpecRow()->CellText(listFieldIndex_) : std::string());
            }
        } else if (ComponentState().Contains(csDesigning)) {
            ShowText(Name());
        }
    }
    // An open grid follows the new key.
    if (listVisible_) dataList_->SetKeyValue(keyValue_);
    // In list style the whole text is selected after each key change.
    if (style_ == csDropDownListEh && HandleAllocated() && !standalone_) SelectAllText();
    if (OnKeyValueChanged) OnKeyValueChanged(this);
}

void TCustomDBLookupComboboxEh::FieldDataChanged() {
    // Searching the list moves a dataset, whose notices must not read the data again.
    if (readingData_) return;
    TFlagGuard reading(readingData_);
    auto* link = static_cast<TDataSourceLinkEh*>(DataLink());
    if (standalone_) {
        // Standalone: the key is the unbound value, and the base class shows it.
        keyValue_ = NullIfEmpty(link->UnboundValue());
        TCustomDBEditEh::FieldDataChanged();
        return;
    }
    // Free text is a typed text that was not in the list, stored in place of a key. It is shown
    // and searched for again.
    if (IsDataIndependent() && link->FreeTextStored()) {
        std::string text = VariantToTextSafe(link->UnboundValue());
        ShowText(text);
        LocateText(text, false);
    } else {
        TDataSet* ds = link->DataSet();
        if (ds && ds->Active() && !masterFields_.empty() && !masterFieldNames_.empty()) {
            // Bound: the key is read from the master fields of the current record.
            SetKeyValue(ds->FieldValues(masterFieldNames_));
        } else if (IsDataIndependent()) {
            SetKeyValue(link->UnboundValue());
        } else {
            SetKeyValue(Null());
        }
        // The record's text may have changed while the key stayed.
        if (listActive_) ShowKeyText();
    }
    // SetKeyValue marked the edit modified; values read from the data are not an edit.
    SetModified(false);
}

void TCustomDBLookupComboboxEh::CommitText() {
    auto* link = static_cast<TDataSourceLinkEh*>(DataLink());
    if (standalone_) {
        TCustomDBEditEh::CommitText();
        return;
    }
    std::string text = Text();
    // A typed text not found in the list goes to OnNotInList. If the handler asks for a recheck
    // and the text is then found, the found record's key is taken.
    if (listActive_ && OnNotInList && !text.empty()) {
        auto search = [&] {
            try {
                return ListDataSet()->Locate(currentListField_->FieldName(), Variant(text), {loCaseInsensitive});
            } catch (const std::exception&) {
                return false;
            }
        };
        if (!search()) {
            bool recheck = false;
            OnNotInList(this, text, recheck);
            if (recheck && search()) SetKeyValue(ListKeyValue());
        }
    }
    if (EditorFocused()) ValidateEdit();
    // When RunUpdateData reports the data handled, nothing is written here.
    if (RunUpdateData()) {
        SetModified(false);
        return;
    }
    // A data-independent drop-down combo with no matching record and no visible special row stores
    // the typed text itself; otherwise the key is stored.
    if (IsDataIndependent() && listActive_ && !FindKeyRecord() && !Text().empty() && style_ == csDropDownEh &&
        !dropDownBox_->SpecRow()->Visible()) {
        link->SetFreeTextStored(true);
        link->SetValue(Variant(Text()));
    } else {
        link->SetFreeTextStored(false);
        link->SetValue(keyValue_);
    }
    SetModified(false);
}

void TCustomDBLookupComboboxEh::WriteKeyValue(const Variant& value) {
    // Without master fields the value is the key itself and is committed at once, unless posting
    // is under way.
    if (masterFields_.empty()) {
        SetKeyValue(value);
        if (!DataPosting()) {
            try {
                CommitText();
            } catch (...) {
                // On a failed commit the control is reloaded from the data before the error goes
                // on.
                DataLink()->ReloadControl();
                throw;
            }
        }
    } else if (DataLink()->Edit()) {
        // With master fields the value is written into the edited dataset, and only if the link
        // could enter edit mode.
        DataLink()->DataSet()->SetFieldValues(masterFieldNames_, value);
    }
    // A key with no list record and no special row shows no text.
    if (listActive_ && !FindKeyRecord() && !SpecRowClaimsKey()) ShowText("");
}

void TCustomDBLookupComboboxEh::SetFocused(bool v) {
    TCustomDBEditEh::SetFocused(v);
    // Focus changes which list source applies, see EffectiveListSource.
    UpdateListSource();
}

void TCustomDBLookupComboboxEh::TextToPaint(std::string& text) {
    if (ComponentState().Contains(csDesigning) && !DataLink()->Active()) {
        text = Name();
        return;
    }
    TDataSet* data = DataLink()->DataSet();
    // When a copy is painted, the key of the record being painted is looked up in the list to find
    // its text; any failure paints nothing.
    if (ControlState().Contains(csPaintCopy) && Field() && listLink_->Active() && data) {
        text.clear();
        try {
            if (ListDataSet()->Locate(keyField_, data->FieldValues(masterFieldNames_), {}) && currentListField_)
                text = currentListField_->DisplayText();
        } catch (const std::exception&) {}
        return;
    }
    text = EditText();
}

int TCustomDBLookupComboboxEh::ListFieldsWidth() {
    HDC dc = GetDC(nullptr);
    HGDIOBJ old = SelectObject(dc, Font()->Handle());
    TEXTMETRIC tm{};
    GetTextMetrics(dc, &tm);
    SIZE zero{};
    GetTextExtentPoint32(dc, "0", &zero);
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
    int width = 0;
    // Each field takes DisplayWidth characters of the "0" width less the overhang, plus the
    // overhang and 4. For DisplayWidth 10, a "0" 8 wide and no overhang: 10*8+0+4 = 84.
    for (TField* f : listFields_) width += f->DisplayWidth() * (zero.cx - tm.tmOverhang) + tm.tmOverhang + 4;
    return width;
}

void TCustomDBLookupComboboxEh::SelectAllText() {
    if (!HandleAllocated()) return;
    // Selects the whole text, passing its length in code points first and 0 second.
    edit::SetSel(Handle(), Utf8Length(EditText()), 0);
}

// --- the published combo -------------------------------------------------------------------

void TDBLookupComboboxEh::Publish(TPublisher& p) {
    using C = TDBLookupComboboxEh;
    // Publishes the common editor properties first, then the combo's own.
    PublishEditorCommon<TDBLookupComboboxEh>(p);
    p.Object("DropDownBox", &C::DropDownBox, &C::SetDropDownBox);
    p.String("KeyField", &C::KeyField, &C::SetKeyField);
    p.String("ListField", &C::ListField, &C::SetListField);
    p.Integer("ListFieldIndex", &C::ListFieldIndex, &C::SetListFieldIndex).Default(0);
    p.Component("ListSource", &C::ListSource, &C::SetListSource);
    p.Enum("Style", &C::Style, &C::SetStyle, TDBLookupComboboxEhStyleInfo).Default(csDropDownListEh);
    p.Event("OnCloseUp", &C::OnCloseUp);
    p.Event("OnDropDown", &C::OnDropDown);
    p.Event("OnKeyValueChanged", &C::OnKeyValueChanged);
    p.Event("OnNotInList", &C::OnNotInList);
}

} // namespace tv
