/*
 * Binds a multi-line edit to one field through a TFieldDataLink. Blob fields are shown as their
 * raw string, other fields by display text, and the link's update request writes Text back with
 * SetAsString. The window is read-only unless the link is editing. loading_ keeps loads from the
 * field from marking the link modified. Edit keys and clipboard messages are dropped when the
 * record cannot be edited, and leaving the control posts the record.
 */
#include "framework/ui/stdctrls/dbmemo.h"

#include "framework/data/datasource.h"
#include "framework/data/field.h"
#include "platform/window/input.h"

namespace tv {

using namespace tv::win;

TDBMemo::TDBMemo(TComponent* owner) : TCustomMemo(owner), link_(std::make_unique<TFieldDataLink>()) {
    link_->SetControl(this);
    link_->OnDataChange = [this](TObject*) { DataChange(); };
    link_->OnActiveChange = [this](TObject*) { DataChange(); };
    // The window's read-only flag tracks whether the dataset is in edit mode.
    link_->OnEditingChange = [this](TObject*) { TCustomEdit::SetReadOnly(!link_->Editing()); };
    link_->OnUpdateData = [this](TObject*) {
        if (TField* f = link_->Field()) f->SetAsString(Text());
    };
    TCustomEdit::SetReadOnly(true);
    // The edit class paints its whole client area: nothing is erased first.
    controlStyle_.Include(csOpaque);
}

TDBMemo::~TDBMemo() {
    link_->OnDataChange = link_->OnActiveChange = link_->OnEditingChange = link_->OnUpdateData = nullptr;
    link_->SetDataSource(nullptr);
}

void TDBMemo::Publish(TPublisher& p) {
    p.Component("DataSource", &TDBMemo::DataSource, &TDBMemo::SetDataSource);
    p.String("DataField", &TDBMemo::DataField, &TDBMemo::SetDataField);
    p.Boolean("ReadOnly", &TDBMemo::ReadOnly, &TDBMemo::SetReadOnly).Default(false);
}

void TDBMemo::SetDataSource(TDataSource* v) {
    link_->SetDataSource(v);
    if (v) v->FreeNotification(this);
    DataChange();
}

void TDBMemo::Notification(TComponent* component, TOperation operation) {
    TCustomMemo::Notification(component, operation);
    if (operation == opRemove && link_ && component == link_->DataSource()) SetDataSource(nullptr);
}

void TDBMemo::SetReadOnly(bool v) {
    link_->SetReadOnly(v);
    // Even when ReadOnly is false, the window opens for typing only while the link edits.
    TCustomEdit::SetReadOnly(!link_->Editing());
}

void TDBMemo::DataChange() {
    TField* f = link_->Field();
    std::string t;
    if (f) t = f->IsBlob() ? f->AsString() : f->DisplayText();
    // Text is only replaced when it differs, which keeps the caret on an unchanged value.
    if (t != Text()) {
        loading_ = true;
        TCustomEdit::SetTextBuf(t);
        // text_ is kept in step with the window's text.
        text_ = t;
        loading_ = false;
    }
    SetModified(false);
    TCustomEdit::SetReadOnly(!link_->Editing());
}

void TDBMemo::Change() {
    if (loading_) return;
    link_->Modified();
    TCustomMemo::Change();
}

void TDBMemo::KeyDown(WORD& key, TShiftState shift) {
    TCustomMemo::KeyDown(key, shift);
    if ((key == VK_DELETE || (key == VK_INSERT && shift.Contains(ssShift))) && !EditCanModify()) key = 0;
}

void TDBMemo::KeyPress(char32_t& key) {
    // The base handler sees the key first. Esc then always reverts the link's changes and is
    // consumed.
    TCustomMemo::KeyPress(key);
    if (key == 27) {
        link_->Reset();
        key = 0;
        return;
    }
    // Enter (13) is included, since in a memo it inserts a line.
    if ((key >= 32 || key == 8 || key == 13 || key == 22 || key == 24) && !EditCanModify()) key = 0;
}

void TDBMemo::DoExit() {
    try {
        link_->UpdateRecord();
    } catch (...) {
        // A failed post brings focus back and still propagates the error.
        if (CanFocus()) SetFocus();
        throw;
    }
    TCustomMemo::DoExit();
}

void TDBMemo::Dispatch(Message& msg) {
    if (msg.Msg == CM_GETDATALINK) {
        msg.Result = reinterpret_cast<LRESULT>(link_.get());
        return;
    }
    if ((msg.Msg == WM_CUT || msg.Msg == WM_PASTE || msg.Msg == WM_UNDO || msg.Msg == WM_CLEAR) && !EditCanModify())
        return;
    TCustomMemo::Dispatch(msg);
}

} // namespace tv
