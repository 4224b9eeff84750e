/*
 * Shows one radio button per entry of Items inside a group box and keeps the checked button in
 * step with a field reached through a data link. Field changes and active-state changes both run
 * DataChange, which finds the entry whose value matches the field text and checks it through
 * SetIndex. A click goes through Picked, which puts the link into edit mode and marks it modified;
 * the link's update callback then writes Value back to the field. Editing Items rebuilds every
 * button.
 */
#include "framework/ui/stdctrls/dbradiogroup.h"

#include "core/strutils.h"
#include "framework/data/datasource.h"
#include "framework/data/field.h"

namespace tv {

TDBRadioGroup::TDBRadioGroup(TComponent* owner)
    : TGroupBox(owner), link_(std::make_unique<TFieldDataLink>()), items_(std::make_unique<TStringList>()),
      values_(std::make_unique<TStringList>()) {
    SetBounds(0, 0, 185, 105);
    link_->SetControl(this);
    // A field change and an active-state change are handled alike: the checked button is
    // recomputed from the field's current text.
    link_->OnDataChange = [this](TObject*) { DataChange(); };
    link_->OnActiveChange = [this](TObject*) { DataChange(); };
    // Writes the chosen value as the field's text; with index -1, Value is an empty string.
    link_->OnUpdateData = [this](TObject*) {
        if (TField* f = link_->Field()) f->SetText(Value());
    };
    items_->OnChange = [this](TObject*) { Rebuild(); };
}

TDBRadioGroup::~TDBRadioGroup() {
    // The buttons go while they still have their parent, so the form forgets
    // a focused one.
    for (TRadioButton* b : buttons_) delete b;
    buttons_.clear();
    // The callbacks capture this, so they are cleared before the link is detached, and a late
    // notification cannot reach a group being destroyed.
    items_->OnChange = nullptr;
    link_->OnDataChange = link_->OnActiveChange = link_->OnUpdateData = nullptr;
    link_->SetDataSource(nullptr);
}

void TDBRadioGroup::Publish(TPublisher& p) {
    p.Component("DataSource", &TDBRadioGroup::DataSource, &TDBRadioGroup::SetDataSource);
    p.String("DataField", &TDBRadioGroup::DataField, &TDBRadioGroup::SetDataField);
    p.Object("Items", &TDBRadioGroup::Items, &TDBRadioGroup::SetItems);
    p.Object("Values", &TDBRadioGroup::Values, &TDBRadioGroup::SetValues);
    p.Boolean("ReadOnly", &TDBRadioGroup::ReadOnly, &TDBRadioGroup::SetReadOnly).Default(false);
}

void TDBRadioGroup::SetDataSource(TDataSource* v) {
    link_->SetDataSource(v);
    // Asks the source to report its removal, so Notification can drop the link instead of keeping
    // a pointer to a freed source.
    if (v) v->FreeNotification(this);
    DataChange();
}

void TDBRadioGroup::Notification(TComponent* component, TOperation operation) {
    TGroupBox::Notification(component, operation);
    if (operation == opRemove && link_ && component == link_->DataSource()) SetDataSource(nullptr);
}

void TDBRadioGroup::SetItems(TStrings* v) { items_->Assign(v); }

void TDBRadioGroup::Rebuild() {
    for (TRadioButton* b : buttons_) delete b;
    buttons_.clear();
    for (int i = 0; i < items_->Count(); ++i) {
        auto* b = new TRadioButton(this);
        b->SetCaption(items_->Strings(i));
        b->SetParent(this);
        // The index is captured by value. SetIndex raises updating_ while it checks buttons, so
        // checking done by the program does not come back as a pick.
        b->OnClick = [this, i](TObject*) {
            if (!updating_) Picked(i);
        };
        buttons_.push_back(b);
    }
    Layout();
    DataChange();
}

void TDBRadioGroup::Resize() {
    TGroupBox::Resize();
    Layout();
}

void TDBRadioGroup::Layout() {
    if (buttons_.empty()) return;
    // Example: with Height 105 and 3 buttons, h = (105-18-4)/3 = 27, so the tops are 18, 45 and
    // 72, each button 20 high. With 10 buttons, h drops to the minimum of 16.
    int top = 18, h = std::max(16, (Height() - top - 4) / int(buttons_.size()));
    for (size_t i = 0; i < buttons_.size(); ++i)
        buttons_[i]->SetBounds(8, top + int(i) * h, Width() - 16, std::min(h, 20));
}

std::string TDBRadioGroup::ValueOf(int i) const {
    if (i < 0) return {};
    // Example: with Items {Yes, No} and Values {Y}, ValueOf(0) is "Y" and ValueOf(1) falls back to
    // the caption "No".
    return i < values_->Count() ? values_->Strings(i) : items_->Strings(i);
}

std::string TDBRadioGroup::Value() const { return ValueOf(index_); }

void TDBRadioGroup::SetIndex(int i) {
    index_ = i;
    updating_ = true;
    for (size_t k = 0; k < buttons_.size(); ++k) buttons_[k]->SetChecked(int(k) == i);
    updating_ = false;
}

void TDBRadioGroup::DataChange() {
    TField* f = link_->Field();
    int found = -1;
    if (f && !f->IsNull()) {
        std::string v = f->Text();
        // The match is case-insensitive and the first one wins, so duplicate values resolve to the
        // lower index. A null field or no match gives -1, which unchecks every button.
        for (int i = 0; i < items_->Count() && found < 0; ++i)
            if (AnsiSameText(ValueOf(i), v)) found = i;
    }
    SetIndex(found);
}

void TDBRadioGroup::Picked(int i) {
    if (i == index_) return;
    // Edit() is only tried when the link is not read-only; either refusal re-applies the old
    // index, which undoes the check the click just made.
    if (link_->ReadOnly() || !link_->Edit()) {
        SetIndex(index_); // the field may not change: the old choice stays checked
        return;
    }
    SetIndex(i);
    link_->Modified();
}

void TDBRadioGroup::Dispatch(Message& msg) {
    // Answers a request for the data link with the link's address in Result, without passing the
    // message to the base class.
    if (msg.Msg == CM_GETDATALINK) {
        msg.Result = reinterpret_cast<win::LRESULT>(link_.get());
        return;
    }
    // Leaving the control flushes a pending pick into the record before the base class handles the
    // exit.
    if (msg.Msg == CM_EXIT) link_->UpdateRecord();
    TGroupBox::Dispatch(msg);
}

} // namespace tv
