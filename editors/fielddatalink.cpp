/*
 * Links an editor to one field, or to several when several are allowed. With neither a data source
 * nor a field name, it links instead to a value the link keeps itself (data-independent mode).
 * UpdateField looks the fields up again when the link activates, the layout changes, the name or
 * multi-field setting changes, or a disabled-state event re-enables it. SetFields then refreshes
 * the editing state, announces a whole-record change and checks right-to-left alignment. Edits go
 * in through BeginFieldEdit, SetText or SetValue, and UpdateData hands a pending change to
 * OnUpdateData and clears the modified flag.
 */
#include "editors/fielddatalink.h"

#include "core/sysformat.h"
#include "editors/variantutils.h"
#include "framework/data/dataset.h"
#include "framework/data/datasource.h"
#include "framework/data/dbconsts.h"
#include "framework/data/dberror.h"
#include "framework/data/field.h"
#include "framework/data/fields_blob.h"
#include "framework/ui/controls.h"
#include "platform/window/styles.h"
#include "platform/window/window.h"

namespace tv {

TFieldDataLinkEh::TFieldDataLinkEh() {
    SetVisualControl(true);
    // Starts as Null, so a data-independent editor shows an empty value until one is set.
    unboundValue_ = Null();
}

TField* TFieldDataLinkEh::FieldAt(int index) const {
    // With no fields the result is null for any index; otherwise at() throws for an index out of
    // range.
    if (fields_.empty()) return nullptr;
    return fields_.at(size_t(index));
}

bool TFieldDataLinkEh::FieldFound(const TField* field) const {
    for (TField* f : fields_)
        if (f == field) return true;
    return false;
}

// In data-independent mode the link counts as active with no data set at all.
bool TFieldDataLinkEh::IsLinkActive() const { return dataIndependent_ || (Active() && FirstField()); }

bool TFieldDataLinkEh::IsDataSetOpen() const {
    return DataSource() && DataSource()->DataSet() && DataSource()->DataSet()->Active();
}

bool TFieldDataLinkEh::CanModify() const {
    if (TField* f = FirstField()) return f->CanModify();
    // Without a bound field, only a data-independent link can be modified.
    return dataIndependent_;
}

void TFieldDataLinkEh::UpdateField() {
    std::vector<TField*> list;
    if (Active() && !fieldName_.empty()) {
        TDataSet* ds = DataSet();
        // There are four cases: several fields named relative to the editor, several from the data
        // set, one field whose absence is reported against the editor, or one field found by
        // FieldByName. An inactive link or an empty name leaves the list empty.
        if (multiFields_ && control_) {
            CollectFieldsByNames(&list, ds, control_, fieldName_);
        } else if (multiFields_) {
            list = ds->GetFieldList(fieldName_);
        } else if (control_) {
            // The error names the editor, not its data set.
            TField* f = ds->FindField(fieldName_);
            if (!f) DatabaseError(Format(LoadResString(dbconsts::SFieldNotFound), fieldName_), control_);
            list.push_back(f);
        } else {
            list.push_back(ds->FieldByName(fieldName_));
        }
    }
    SetFields(list);
}

void TFieldDataLinkEh::SetFields(const std::vector<TField*>& fields) {
    fields_ = fields;
    // The editing state is refreshed first, so OnEditingChange sees the new fields; a whole-record
    // change then makes the editor reload its value.
    EditingChanged();
    RecordChanged(nullptr);
    UpdateRightToLeft();
}

// A right-to-left control bound to another field may need its window made
// again: a number keeps its alignment, a text is mirrored.
void TFieldDataLinkEh::UpdateRightToLeft() {
    auto* w = dynamic_cast<TWinControl*>(control_);
    if (!w || !w->IsRightToLeft() || !w->HandleAllocated()) return;
    bool rightAligned = (win::GetWindowLong(w->WindowHandle(), win::GWL_EXSTYLE) & win::WS_EX_RIGHT) != 0;
    // The window is recreated only when its current right alignment disagrees with what the new
    // first field needs. FieldAt(0) is null when no field is bound.
    if (rightAligned != DBUseRightToLeftAlignment(w, FieldAt(0))) w->Perform(CM_RECREATEWND);
}

void TFieldDataLinkEh::ActiveChanged() {
    UpdateField();
    if (OnActiveChange) OnActiveChange(this);
}

// Editing is reported only when the data set is editing and the field itself can be modified.
void TFieldDataLinkEh::EditingChanged() { SetEditing(TDataLink::Editing() && CanModify()); }

void TFieldDataLinkEh::SetEditing(bool v) {
    if (editing_ == v) return;
    editing_ = v;
    // Entering or leaving edit state discards any pending modification.
    modified_ = false;
    if (OnEditingChange) OnEditingChange(this);
}

void TFieldDataLinkEh::RecordChanged(TField* field) {
    // A change to a field this link does not hold is ignored; null means the whole record changed.
    if (field && !FieldFound(field)) return;
    if (OnDataChange) OnDataChange(this);
    modified_ = false;
}

void TFieldDataLinkEh::LayoutChanged() {
    TDataLink::LayoutChanged();
    UpdateField();
}

void TFieldDataLinkEh::DataEvent(TDataEvent event, std::intptr_t info) {
    TDataLink::DataEvent(event, info);
    if (event == deDisabledStateChange) {
        if (info != 0) {
            UpdateField();
        } else {
            // A zero info drops the fields without raising events; any other value looks them up
            // again.
            fields_.clear();
        }
    }
}

void TFieldDataLinkEh::FocusControl(TField*& field) {
    if (!field || !FieldFound(field)) return;
    auto* c = dynamic_cast<TWinControl*>(control_);
    if (!c || !c->CanFocus()) return;
    // Clearing field tells the caller that the focus request was handled.
    field = nullptr;
    c->SetFocus();
}

void TFieldDataLinkEh::AssignDataSource(TDataSource* source) {
    if (source == DataSource()) return;
    SetDataSource(source);
    UpdateDataIndependent();
}

void TFieldDataLinkEh::AssignFieldName(const std::string& name) {
    if (name == fieldName_) return;
    fieldName_ = name;
    UpdateField();
    UpdateDataIndependent();
}

void TFieldDataLinkEh::AllowSeveralFields(bool v) {
    if (multiFields_ == v) return;
    multiFields_ = v;
    UpdateField();
}

void TFieldDataLinkEh::UpdateDataIndependent() {
    // The link is data-independent exactly when there is neither a data source nor a field name.
    // On a change, the own value resets and a layout change rebinds. Entering the mode also
    // announces a record change, so the editor shows the empty value.
    bool now = DataSource() == nullptr && fieldName_.empty();
    if (now == dataIndependent_) return;
    dataIndependent_ = now;
    unboundValue_ = Null();
    LayoutChanged();
    if (now) RecordChanged(nullptr);
}

bool TFieldDataLinkEh::BeginFieldEdit() {
    // In data-independent mode, editing starts locally unless the link is read-only. Bound links
    // put the data set into edit only when the field allows it. Either way the result is the
    // current editing flag.
    if (dataIndependent_) {
        if (!editing_ && !ReadOnly()) {
            editing_ = true;
            modified_ = false;
            if (OnEditingChange) OnEditingChange(this);
        }
    } else if (CanModify()) {
        Edit();
    }
    return editing_;
}

void TFieldDataLinkEh::SetText(const std::string& text) {
    if (dataIndependent_) {
        unboundValue_ = Variant(text);
        RecordChanged(nullptr);
        return;
    }
    TField* f = FirstField();
    if (!f) return;
    // Memo fields take the text as their raw string value instead of through the field's text
    // setter.
    if (dynamic_cast<TMemoField*>(f)) {
        f->SetAsString(text);
    } else {
        f->SetText(text);
    }
}

void TFieldDataLinkEh::SetValue(const Variant& value) {
    if (dataIndependent_) {
        unboundValue_ = value;
        RecordChanged(nullptr);
        return;
    }
    if (fields_.size() > 1) {
        // With several fields, a Null clears all of them. Any other value is indexed as an array,
        // element i going to field i; for two fields, value[0] and value[1] are written.
        if (VariantsEqual(value, Null())) {
            for (TField* f : fields_) f->Clear();
            return;
        }
        for (size_t i = 0; i < fields_.size(); ++i) fields_[i]->SetAsVariant(value[int(i)]);
        return;
    }
    if (TField* f = FirstField()) f->SetAsVariant(value);
}

void TFieldDataLinkEh::UpdateData() {
    if (dataIndependent_) {
        // In data-independent mode the handler runs only for a pending change, and editing ends
        // either way. A bound link keeps its editing state and calls the handler only with a
        // pending change and a bound field.
        if (modified_ && OnUpdateData) OnUpdateData(this);
        editing_ = false;
        modified_ = false;
        return;
    }
    if (!modified_) return;
    if (FirstField() && OnUpdateData) OnUpdateData(this);
    modified_ = false;
}

} // namespace tv
