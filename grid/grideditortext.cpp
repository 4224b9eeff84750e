// The grid's side of its cell editor: the text, key, mask and limit it hands
// to the editor for the current cell, and UpdateData, which writes the
// editor's text (and the key of a lookup or key-list cell) back to the field.
#include <string>

#include "core/stringlist.h"
#include "core/strutils.h"
#include "editors/specrow.h"
#include "editors/variantutils.h"
#include "framework/data/dataset.h"
#include "framework/data/field.h"
#include "grid/celleditstate.h"
#include "grid/dbgrideh.h"
#include "grid/gridinplaceedit.h"
#include "grid/gridroutines.h"
#include "grid/platformwrappers.h"

namespace tv {

// These accessors read and write the text and key held in editor_.
const std::string& TCustomDBGridEh::EditText() const { return editor_->Text; }
void TCustomDBGridEh::SetEditorText(const std::string& text) { editor_->Text = text; }
const Variant& TCustomDBGridEh::EditorKeyValue() const { return editor_->KeyValue; }
void TCustomDBGridEh::SetEditorKeyValue(const Variant& key) { editor_->KeyValue = key; }

// Returns the index of the first entry LocaleCompareText finds equal to the text, or -1, including
// for a null list. With partial set, each entry is first cut to the text's length in code points,
// so "Ber" matches "Berlin", and shorter entries are skipped. Cutting in UTF-32 keeps multibyte
// characters whole.
int LocateInStrings(TStrings* list, const std::string& text, bool partial) {
    if (!list) return -1;
    std::u32string wanted = Utf8ToUtf32(text);
    for (int i = 0; i < list->Count(); ++i) {
        std::string entry = list->Strings(i);
        if (partial) {
            std::u32string e = Utf8ToUtf32(entry);
            if (e.size() < wanted.size()) continue;
            entry = Utf32ToUtf8(e.substr(0, wanted.size()));
        }
        if (LocaleCompareText(entry, text) == 0) return i;
    }
    return -1;
}

namespace {

// Puts '\r' before each '\n' that lacks one, so "a\nb\r\nc" becomes "a\r\nb\r\nc"; existing pairs
// stay as they are.
std::string WithCrLf(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) out += '\r';
        out += text[i];
    }
    return out;
}

bool IsLookupWithKeys(TField* f) { return f && f->FieldKind() == fkLookup && !f->KeyFields().empty() && f->DataSet(); }

} // namespace

// True when the lookup dataset is active and holds a row whose lookup key fields match the current
// record's key values, compared without regard to case.
bool TCustomDBGridEh::LookupKeyFound(TColumnEh* column) {
    TField* f = column ? column->Field() : nullptr;
    TDataSet* list = f ? f->LookupDataSet() : nullptr;
    if (!IsLookupWithKeys(f) || !list || !list->Active()) return false;
    return list->Locate(f->LookupKeyFields(), f->DataSet()->FieldValues(f->KeyFields()), {loCaseInsensitive});
}

// Key-list columns show the pick-list entry at the position of the field text in the key list, or
// nothing when there is no such entry. Memo fields with DrawMemoText show their whole string with
// CRLF line breaks, and other fields show their display text.
std::string TCustomDBGridEh::GetEditText(int, int) {
    // A key from an earlier cell never goes with this cell's text.
    editor_->KeyValue = Null();
    TColumnEh* c = CurrentColumn();
    if (!dataLink_->Active() || !c) {
        editor_->Text.clear();
        return editor_->Text;
    }
    TField* f = c->Field();
    std::string text;
    if (f) {
        if (!c->KeyListEmpty()) {
            int i = c->KeyList()->IndexOf(f->Text());
            TStrings* pick = c->PickList();
            text = i >= 0 && pick && i < pick->Count() ? pick->Strings(i) : std::string();
        } else if (props_.DrawMemoText && f->DataType() == ftMemo) {
            text = WithCrLf(f->AsString());
        } else {
            text = f->Text();
        }
        if (IsLookupWithKeys(f)) {
            Variant key = f->DataSet()->FieldValues(f->KeyFields());
            TSpecRowEh* spec = c->DropDownSpecRow();
            // The special row replaces the cell when it is visible and its value equals the key,
            // or when it is set to show for keys the lookup dataset cannot find.
            if (spec->Visible() &&
                (VariantsEqual(key, spec->Value()) || (spec->ShowIfNotInKeyList() && !LookupKeyFound(c)))) {
                editor_->KeyValue = spec->Value();
                text = spec->CellText(0);
            } else {
                editor_->KeyValue = key;
            }
        }
    }
    // The cell-parameter events may change what the editor shows and whether
    // it may change it; the editor reads the rest of them from here.
    TColCellParamsEh* p = parts_.ColCellParams.get();
    c->FillColCellParams(p);
    p->Col = Col();
    p->Row = Row();
    p->Background = c->Color();
    p->State = {gdFocused};
    p->Text = text;
    p->ReadOnly = !c->CanModify(false);
    p->ReadOnlyAssigned = false;
    bool readOnly = p->ReadOnly;
    GetCellParams(c, p->Font(), p->Background, p->State);
    c->GetColCellParams(true, p);
    // ReadOnlyAssigned is set only when the events left ReadOnly different from what CanModify
    // gave.
    if (p->ReadOnly != readOnly) p->ReadOnlyAssigned = true;
    editor_->Text = p->Text;
    return editor_->Text;
}

void TCustomDBGridEh::SetEditText(int, int, const std::string& value) { editor_->Text = value; }

// The column's own mask wins; key-list columns otherwise get none, since their text is a pick
// entry; all others fall back to the field's mask.
std::string TCustomDBGridEh::GetEditMask(int, int) {
    TColumnEh* c = CurrentColumn();
    if (!c || !dataLink_->Active()) return {};
    if (!c->EditMask().empty()) return c->EditMask();
    TField* f = c->Field();
    if (!f || !c->KeyListEmpty()) return {};
    return f->EditMask();
}

// Only string fields that are not memos limit the length, to the field's Size; 0 means no limit.
int TCustomDBGridEh::GetEditLimit() {
    TColumnEh* c = CurrentColumn();
    TField* f = c ? c->Field() : nullptr;
    if (!f || !c->KeyListEmpty()) return 0;
    if (IsStringType(f->DataType()) && f->DataType() != ftMemo && f->DataType() != ftFmtMemo) return f->Size();
    return 0;
}

// Three paths, chosen by the column: key-list columns, lookup fields with keys, and all others.
void TCustomDBGridEh::UpdateData() {
    TColumnEh* c = CurrentColumn();
    if (!c) return;
    TField* f = c->Field();
    TStrings* pick = c->PickList();
    int kind = c->GetColumnType();
    if (f && kind == ctKeyPickList) {
        // A key-list cell stores the key that goes with the chosen entry; a
        // text no entry matches stores nothing (Null) unless the column's
        // OnNotInList handler adds the entry.
        int i = editor_->Text.empty() ? -1 : LocateInStrings(pick, editor_->Text, false);
        if (i >= 0) {
            // A match beyond the end of KeyList leaves KeyValue as it was.
            if (i < c->KeyList()->Count()) editor_->KeyValue = Variant(c->KeyList()->Strings(i));
        } else if (!editor_->Text.empty() && c->OnNotInList) {
            bool accept = false;
            c->OnNotInList(c, editor_->Text, accept);
            // After OnNotInList accepts, the pick list is searched again, so a key is found only
            // if the handler added the entry.
            i = accept ? LocateInStrings(pick, editor_->Text, false) : -1;
            editor_->KeyValue = i >= 0 && i < c->KeyList()->Count() ? Variant(c->KeyList()->Strings(i)) : Null();
        } else {
            editor_->KeyValue = Null();
        }
        c->WriteCellValue(editor_->Text, editor_->KeyValue, false);
        return;
    }
    if (IsLookupWithKeys(f)) {
        TDataSet* list = c->ListDataSet();
        auto locate = [&] {
            return list && list->Active() &&
                   list->Locate(f->LookupResultField(), Variant(editor_->Text), {loCaseInsensitive});
        };
        // OnNotInList is asked only when no key was chosen, the text is not empty and the text is
        // not found in the lookup list's result field.
        if (editor_->KeyValue.IsNull() && !editor_->Text.empty() && c->OnNotInList && !locate()) {
            bool accept = false;
            c->OnNotInList(c, editor_->Text, accept);
            if (accept && locate()) editor_->KeyValue = list->FieldValues(f->LookupKeyFields());
        }
        // The key is written only when every key field can be modified.
        if (FieldsCanModify(f->DataSet()->GetFieldList(f->KeyFields()))) {
            f->DataSet()->Edit();
            c->WriteCellValue(editor_->Text, editor_->KeyValue, false);
        }
        // The cell shows the new text at once, not after the next lookup.
        if (props_.DrawMemoText && f->DataType() == ftMemo)
            f->SetAsString(editor_->Text);
        else
            f->SetText(editor_->Text);
        return;
    }
    // For pick lists, OnNotInList is only told about an unknown text; its answer is not used.
    if (f && kind == ctPickList && c->OnNotInList && LocateInStrings(pick, editor_->Text, false) < 0) {
        bool accept = false;
        c->OnNotInList(c, editor_->Text, accept);
    }
    // Every other column writes its text, with that text also as the value.
    c->WriteCellValue(editor_->Text, Variant(editor_->Text), true);
}

} // namespace tv
