/*
 * A data grid's in-place cell editor picks an edit kind per column and loads text, mask, colour,
 * image and read-only state through the grid's host and cell parameters. In lookup and key-list
 * cells, typing, Delete, Backspace and pasting go through the list. LocateLookupText or
 * LocateInStrings completes the text, and BeginListEdit puts the data link in edit.
 * SetTextSelected writes the text with the completed tail selected, the key goes to the grid's
 * EditorKeyValue, and ListFollows moves an open lookup list. KeyDown and KeyPress share
 * swallowChar_ and lineFeedPending_, so the character message after a handled key is dropped or
 * turned into a line feed.
 */
#include "grid/gridinplaceedit.h"

#include <algorithm>

#include "core/stringlist.h"
#include "core/strutils.h"
#include "editors/calculator.h"
#include "editors/popuplistbox.h"
#include "editors/specrow.h"
#include "framework/data/dataset.h"
#include "framework/data/field.h"
#include "framework/ui/menus.h"
#include "framework/ui/uimessages.h"
#include "grid/column.h"
#include "grid/dbgrideh.h"
#include "grid/gridroutines.h"
#include "grid/gridunit.h"
#include "grid/lookupcelldropdown.h"
#include "platform/clipboard/clipboard.h"
#include "platform/controls/edit.h"
#include "platform/window/input.h"
#include "platform/window/queue.h"

namespace tv {

using namespace tv::win;

// An explicit button style decides alone. Only cbsAuto looks at the field, in the order lookup,
// pick list, then date types.
TDBGridEditKindEh ColumnEditKind(TColumnEh* column) {
    if (!column) return ekPlainEh;
    switch (column->ButtonStyle()) {
    case cbsEllipsis: return ekEllipsisEh;
    case cbsUpDown: return ekUpDownEh;
    case cbsDropDown: return ekDropDownEh;
    case cbsNone: return ekPlainEh;
    case cbsAuto: break;
    }
    TField* f = column->Field();
    if (!f) return ekPlainEh;
    TCustomDBGridEh* grid = column->Grid();
    if (f->FieldKind() == fkLookup) {
        std::vector<TField*> keys;
        if (!f->KeyFields().empty() && f->DataSet()) keys = f->DataSet()->GetFieldList(f->KeyFields());
        bool linkWritable = grid && !grid->ReadOnly() && grid->DataLink()->Active() && !grid->DataLink()->ReadOnly();
        // While the grid is being designed the keys count as writable; otherwise every key field
        // must be modifiable, and a lookup without key fields edits as plain.
        bool keysWritable = grid && grid->GridDesigning() ? true : !keys.empty() && FieldsCanModify(keys);
        return keysWritable && linkWritable && !column->ReadOnly() ? ekLookupListEh : ekPlainEh;
    }
    // An empty pick list, or a read-only column, leaves the cell plain.
    if (column->PickList() && column->PickList()->Count() > 0 && !column->ReadOnly()) return ekPickListEh;
    TFieldType t = f->DataType();
    if ((t == ftDate || t == ftDateTime || t == ftTimeStamp) && !column->ReadOnly()) return ekCalendarEh;
    return ekPlainEh;
}

TDBGridInplaceEdit::TDBGridInplaceEdit(TComponent* owner) : TInplaceEdit(owner) {}

TDBGridInplaceEdit::~TDBGridInplaceEdit() = default;

// Null when the owner is not a data grid. Most methods check for this before they use the grid.
TCustomDBGridEh* TDBGridInplaceEdit::Grid() const { return dynamic_cast<TCustomDBGridEh*>(Owner()); }

TColumnEh* TDBGridInplaceEdit::Column() const {
    TCustomDBGridEh* g = Grid();
    return g ? g->CurrentColumn() : nullptr;
}

void TDBGridInplaceEdit::CreateParams(TCreateParams& params) {
    TInplaceEdit::CreateParams(params);
    // Alignment and wrapping are creation styles of the window, so SetWrapMode and UpdateContents
    // change them through RecreateWnd.
    if (alignment_ == taRightJustify)
        params.Style |= ES_RIGHT;
    else if (alignment_ == taCenter)
        params.Style |= ES_CENTER;
    if (wordWrapMode_) {
        // Without automatic horizontal scrolling a multi-line edit wraps its text at the right
        // edge.
        params.Style &= ~ES_AUTOHSCROLL;
        params.Style |= ES_MULTILINE;
    }
}

void TDBGridInplaceEdit::SetWrapMode(bool v) {
    if (v == wordWrapMode_) return;
    wordWrapMode_ = v;
    // Without a handle the new style is simply taken when the window is first made.
    if (HandleAllocated()) RecreateWnd();
}

void TDBGridInplaceEdit::UpdateContents() {
    // Open pop-ups are closed unaccepted before the cell's contents are replaced.
    if (popupOpen_) CloseUp(false);
    HideMRUList(false);
    TCustomDBGridEh* g = Grid();
    TColumnEh* c = Column();
    SetEditKind(c ? ColumnEditKind(c) : ekPlainEh);
    // The alignment and the wrapping are styles of the window: a change of
    // either makes it anew, once.
    bool recreate = false;
    if (c) {
        Font()->Assign(c->Font());
        TAlignment a = c->Alignment();
        if (a != alignment_) {
            alignment_ = a;
            recreate = true;
        }
    }
    bool wrap = c && g && c->WordWrap() && g->MultiLineRows();
    if (wrap != wordWrapMode_) {
        wordWrapMode_ = wrap;
        recreate = true;
    }
    if (recreate && HandleAllocated()) RecreateWnd();
    if (!g || !Host()) {
        TInplaceEdit::UpdateContents();
        return;
    }
    // The text is emptied before the new mask is set and put back only after the cell parameters
    // are read.
    SetText("");
    try {
        SetEditMask(Host()->InplaceEditMask());
    } catch (const EDBEditError&) {
        SetEditMask(""); // a cell with a broken mask is edited without one
    }
    // The grid's text passes the cell-parameter events, which leave the
    // cell's colour, image and read-only state in the grid's parameters.
    std::string text = Host()->InplaceEditText();
    readOnlyFromParams_ = false;
    cellImageIndex_ = -1;
    if (c) {
        TColCellParamsEh* p = g->ColCellParams();
        SetColor(p->Background);
        cellImageIndex_ = p->ImageIndex;
        // True only when the parameters disagree with the column's own writability. For example, a
        // modifiable column whose parameters say ReadOnly gives true and makes the editor
        // read-only.
        readOnlyFromParams_ = p->ReadOnly != !c->CanModify(false);
        if (readOnlyFromParams_) SetReadOnly(p->ReadOnly);
    }
    SetText(text);
    // A masked cell is limited to the mask's length; otherwise the host's limit applies.
    SetMaxLength(IsMasked() ? Mask().Count() : Host()->InplaceEditLimit());
    SetModified(false);
    BoundsChanged();
}

void TDBGridInplaceEdit::SetEditKind(TDBGridEditKindEh kind) {
    // The drop-downs are made on their first opening (PickListBox,
    // CalendarPopup, GetCalculatorPopup, the lookup list borrowed then).
    editKind_ = kind;
    // This resets the read-only state to the column's, which is why UpdateContents applies the
    // parameters' read-only afterwards.
    if (TColumnEh* c = Column()) SetReadOnly(c->ReadOnly());
    Invalidate();
}

// --- keys ---

bool TDBGridInplaceEdit::IsListCell() const {
    TColumnEh* c = Column();
    if (!c) return false;
    int kind = c->GetColumnType();
    return kind == ctLookupField || kind == ctKeyPickList;
}

bool TDBGridInplaceEdit::BeginListEdit() {
    TCustomDBGridEh* g = Grid();
    if (!g) return false;
    // Edit can leave the link not editing; callers then leave the text untouched. SetModified
    // marks the link so that the change is written back.
    g->DataLink()->Edit();
    if (!g->DataLink()->Editing()) return false;
    g->DataLink()->SetModified(true);
    return true;
}

void TDBGridInplaceEdit::SetTextSelected(const std::string& text, int selStart) {
    SetText(text);
    int len = int(Utf8Length(text));
    // The selection runs from selStart to the end. With "Paris" and selStart 2, the caret is at 2
    // and "ris" is selected; a selStart past the end selects nothing.
    SetSelStart(std::min(selStart, len));
    SetSelLength(std::max(0, len - selStart));
    if (TCustomDBGridEh* g = Grid()) g->SetEditorText(text);
}

void TDBGridInplaceEdit::ListFollows() {
    TCustomDBGridEh* g = Grid();
    if (g && lookupDropDown_ && lookupDropDown_->Visible() && editKind_ == ekLookupListEh)
        lookupDropDown_->Follow(g->EditorKeyValue());
}

bool TDBGridInplaceEdit::LocateLookupText(const std::string& text, bool partial, std::string& found, Variant& key) {
    TColumnEh* c = Column();
    TField* f = c ? c->Field() : nullptr;
    TDataSet* list = c ? c->ListDataSet() : nullptr;
    if (!f || !list || !list->Active()) return false;
    // Matching ignores case, and partial makes it a prefix match. The found text comes from the
    // result field, or is the searched text if that field is absent, and the key from the located
    // record's key fields.
    TLocateOptions options{loCaseInsensitive};
    if (partial) options.Include(loPartialKey);
    if (!list->Locate(f->LookupResultField(), Variant(text), options)) return false;
    TField* result = list->FindField(f->LookupResultField());
    found = result ? result->Text() : text;
    key = list->FieldValues(f->LookupKeyFields());
    return true;
}

void TDBGridInplaceEdit::TextToLookupValue() {
    TCustomDBGridEh* g = Grid();
    TColumnEh* c = Column();
    if (!g || !c || !c->CanModify(true)) return;
    g->SetEditorText(Text());
    if (editKind_ != ekLookupListEh) return;
    std::string found;
    Variant key;
    // Text not in the list leaves a Null key.
    g->SetEditorKeyValue(LocateLookupText(Text(), false, found, key) ? key : Null());
}

void TDBGridInplaceEdit::DeleteSelection(std::string& text) {
    std::u32string t = Utf8ToUtf32(Text());
    // Positions are in code points and clamped: with "abc" and SelStart 5, start is 3 and nothing
    // is removed.
    size_t start = std::min(size_t(std::max(0, SelStart())), t.size());
    size_t len = std::min(size_t(std::max(0, SelLength())), t.size() - start);
    t.erase(start, len);
    text = Utf32ToUtf8(t);
}

// Delete and Backspace in a lookup or key-list cell: such a cell is cleared
// as a whole, or edited freely only through the column's OnNotInList.
bool TDBGridInplaceEdit::DeleteKey(bool backspace) {
    TCustomDBGridEh* g = Grid();
    TColumnEh* c = Column();
    if (!backspace && !c->CanModify(false)) return false;
    std::u32string t = Utf8ToUtf32(Text());
    int start = SelStart(), len = SelLength();
    // whole means the selection covers the text from its start. Delete on such a selection clears
    // both the key and the text.
    bool whole = start == 0 && len >= int(t.size());
    if (!backspace && whole && !t.empty() && c->CanModify(true)) {
        if (editKind_ == ekLookupListEh) {
            BeginListEdit();
            g->SetEditorKeyValue(Null());
            SetTextSelected("", 0);
            ListFollows();
        } else if (c->GetColumnType() == ctKeyPickList) {
            BeginListEdit();
            g->SetEditorKeyValue(Null());
            SetTextSelected("", 0);
        }
        return true;
    }
    // Without OnNotInList a list cell cannot hold partial text, so Delete does nothing.
    if (!c->OnNotInList) {
        // Without free text Backspace only moves the caret.
        if (backspace) {
            WORD left = VK_LEFT;
            TInplaceEdit::KeyDown(left, {});
        }
        return true;
    }
    if (!c->CanModify(true)) return true;
    std::string rest;
    if (len > 0) {
        // With a selection both keys remove it, and the caret stays at the selection's start.
        DeleteSelection(rest);
    } else {
        // Nothing selected: the key takes the character at its side of the caret.
        if (backspace && start > 0) {
            // For example, "abcd" with the caret at 2: Backspace gives "acd" with the caret at 1.
            t.erase(size_t(--start), 1);
        } else if (!backspace && start < int(t.size())) {
            t.erase(size_t(start), 1);
        }
        rest = Utf32ToUtf8(t);
    }
    BeginListEdit();
    SetText(rest);
    SetSelStart(start);
    // The shortened text is looked up exactly; if it is not in the list, the key becomes Null.
    TextToLookupValue();
    ListFollows();
    return true;
}

bool TDBGridInplaceEdit::SpecRowShortCut(WORD key, TShiftState shift) {
    TCustomDBGridEh* g = Grid();
    TColumnEh* c = Column();
    // Handled only for lookup cells with a visible special row and a set shortcut matching the
    // key.
    if (editKind_ != ekLookupListEh || !c->DropDownSpecRow()->Visible()) return false;
    TSpecRowEh* spec = c->DropDownSpecRow();
    if (spec->ShortCut() == 0 || TShortCut(spec->ShortCut()) != ShortCut(key, shift)) return false;
    if (!c->CanModify(false)) return false;
    // A cell that passes CanModify(false) but not CanModify(true) consumes the key without
    // changing anything.
    if (c->CanModify(true)) {
        BeginListEdit();
        g->SetEditorKeyValue(spec->Value());
        SetTextSelected(spec->CellText(0), 0);
        SelectAll();
        ListFollows();
    }
    return true;
}

// Up and Down reach the grid only from an always-shown editor, and then only
// from the first line (Up), the last line (Down) or a wholly selected text.
bool TDBGridInplaceEdit::LineKeyLeavesText(WORD key) {
    TCustomDBGridEh* g = Grid();
    if (!g || !g->Options().Contains(dgAlwaysShowEditor) || !HandleAllocated()) return false;
    // A wholly selected text lets the arrow through whatever line the caret is on.
    if (SelStart() == 0 && SelLength() == int(Utf8Length(Text()))) return true;
    auto line = SendMessage(WindowHandle(), EM_LINEFROMCHAR, WPARAM(-1), 0);
    if (key == VK_UP) return line == 0;
    // Down leaves from the last line, which is the line count minus 1.
    return line >= SendMessage(WindowHandle(), EM_GETLINECOUNT, 0, 0) - 1;
}

void TDBGridInplaceEdit::KeyDown(WORD& key, TShiftState shift) {
    TCustomDBGridEh* g = Grid();
    TColumnEh* c = Column();
    // An open list or recent-text list takes keys before anything else.
    if (HandleListKey(key, shift) || RouteKeyToMRUList(key, shift)) return;
    if (!g || !c) {
        TInplaceEdit::KeyDown(key, shift);
        return;
    }
    if (key == VK_RETURN && shift == TShiftState{ssCtrl} && (editKind_ == ekEllipsisEh || editKind_ == ekDropDownEh)) {
        // A button's cell: Ctrl+Enter presses the button and types no line break.
        key = 0;
        // Ctrl+Enter also sends a character, a line feed or a carriage return; swallowChar_ makes
        // KeyPress drop it.
        swallowChar_ = 10;
        if (g->OnEditButtonClick) g->OnEditButtonClick(g);
        return;
    }
    if ((key == VK_DELETE || key == VK_BACK) && shift.Empty() && IsListCell()) {
        if (DeleteKey(key == VK_BACK)) {
            // Backspace is followed by character 8, which must be dropped. Delete sends no
            // character, so 0 is stored.
            swallowChar_ = key == VK_BACK ? 8 : 0;
            key = 0;
            return;
        }
    }
    if (key == VK_INSERT && shift == TShiftState{ssShift} && IsListCell()) {
        key = 0;
        // Shift+Insert goes through WM_PASTE so that WMPaste completes the pasted text from the
        // list.
        SendMessage(WindowHandle(), WM_PASTE, 0, 0);
        return;
    }
    if ((key == VK_UP || key == VK_DOWN) && wordWrapMode_ && !LineKeyLeavesText(key)) {
        // Between the wrapped lines the arrows move the caret.
        TCustomMaskEdit::KeyDown(key, shift);
        return;
    }
    if (key == VK_RETURN && shift == TShiftState{ssCtrl}) {
        // Ctrl+Enter types a line feed (here it arrives as a carriage return).
        lineFeedPending_ = true;
        key = 0;
        return;
    }
    const TDBGridEhShortcuts& keys = DBGridEhShortcuts();
    TShortCut sc = ShortCut(key, shift);
    // Enter-as-Tab and copy-previous-value belong to the grid, which gets the key itself.
    if ((key == VK_RETURN && g->OptionsEh().Contains(dghEnterAsTab)) || sc == TShortCut(keys.CopyPreviousValue)) {
        g->KeyDown(key, shift);
        key = 0;
        return;
    }
    if (sc == TShortCut(keys.IncSearch) && g->OptionsEh().Contains(dghIncSearch)) {
        key = 0;
        // A second press while a search is active opens the find dialog with the selected text,
        // when that dialog shares the search shortcut.
        if (g->IncSearchActive() && g->OptionsEh().Contains(dghDialogFind) && keys.FindDialog == keys.IncSearch) {
            g->ResetIncSearch();
            g->ExecuteFindDialog(SelText());
        } else {
            g->ResetIncSearch();
            // Otherwise a fresh incremental search starts from empty text.
            g->IncrementalSearch("", -1, 0);
        }
        return;
    }
    if (sc == TShortCut(keys.FindDialog) && g->OptionsEh().Contains(dghDialogFind)) {
        key = 0;
        g->ExecuteFindDialog(SelText());
        return;
    }
    if (SpecRowShortCut(key, shift) || EditButtonShortCut(key, shift)) {
        key = 0;
        return;
    }
    TInplaceEdit::KeyDown(key, shift);
}

void TDBGridInplaceEdit::KeyPress(char32_t& key) {
    if (swallowChar_ != 0) {
        // Ctrl+Enter types a line feed or a carriage return, by the platform.
        bool same = key == swallowChar_ || (swallowChar_ == 10 && key == 13);
        // The mark is cleared by the first character after it, matching or not, so only that
        // character can be dropped.
        swallowChar_ = 0;
        if (same) {
            key = 0;
            return;
        }
    }
    if (lineFeedPending_) {
        lineFeedPending_ = false;
        // Only the character right after Ctrl+Enter is checked; any other character passes on as
        // usual.
        if (key == 13 || key == 10) {
            // A line break in a wrapping cell; a one-line cell drops it.
            if (!wordWrapMode_ || !EditCanModify()) {
                key = 0;
                return;
            }
            // A carriage return is turned into a line feed before the base inserts it.
            key = 10;
            TInplaceEdit::KeyPress(key);
            return;
        }
    }
    // 22 is the control character that Ctrl+V types.
    if (key == 22 && IsListCell()) {
        // Ctrl+V: a list cell takes only what its list completes.
        key = 0;
        SendMessage(WindowHandle(), WM_PASTE, 0, 0);
        return;
    }
    if (popupOpen_ && CalculatorKind()) {
        // The open calculator takes what is typed.
        if (key >= 32 && key <= 126 && calculator_) SendMessage(calculator_->Handle(), WM_CHAR, WPARAM(key), 0);
        key = 0;
        return;
    }
    if (key >= 32 && !popupOpen_ && Column() && Column()->AutoDropDown() && HasPopupKind()) DropDown();
    if (key >= 32 && !ReadOnly()) {
        ReadDBCSChar(key);
        // A key zeroed here was swallowed by AutoComplete.
        if (key == 0) return;
    }
    TInplaceEdit::KeyPress(key);
}

void TDBGridInplaceEdit::ReadDBCSChar(char32_t& key) {
    // A character message carries its whole character, however many bytes it
    // takes: no trail byte waits in the queue.
    std::string typed = Utf8Encode(key);
    AutoComplete(typed);
    if (typed.empty()) key = 0;
}

void TDBGridInplaceEdit::AutoComplete(std::string& typed) {
    TCustomDBGridEh* g = Grid();
    TColumnEh* c = Column();
    if (!g || !c || typed.empty()) return;
    // A single control character is not completed.
    if (typed.size() == 1 && static_cast<unsigned char>(typed[0]) < 32) return;
    std::u32string t = Utf8ToUtf32(Text());
    // The prefix is the text before the caret plus the typed text. With "Lon", the caret at 3 and
    // "d" typed, the prefix is "Lond" and prefixLen is 4; whatever follows the caret is replaced.
    std::string prefix = Utf32ToUtf8(t.substr(0, std::min(size_t(SelStart()), t.size()))) + typed;
    int prefixLen = int(Utf8Length(prefix));
    int kind = c->GetColumnType();
    if (editKind_ == ekLookupListEh) {
        // A lookup cell holds only texts of its list (or free text through OnNotInList).
        typed.clear();
        if (!EditCanModify() || !g->DataEditAllowed() || !c->ListDataSet()) return;
        std::string found;
        Variant key;
        if (LocateLookupText(prefix, true, found, key)) {
            if (!BeginListEdit()) return;
            g->SetEditorKeyValue(key);
            // For example, "Lond" finds "London", and "on" is left selected.
            SetTextSelected(found, prefixLen);
            ListFollows();
        } else if (c->OnNotInList) {
            if (!BeginListEdit()) return;
            g->SetEditorKeyValue(Null());
            SetTextSelected(prefix, prefixLen);
            ListFollows();
        }
        return;
    }
    if (kind != ctKeyPickList && editKind_ != ekPickListEh) return;
    bool keyCell = kind == ctKeyPickList;
    // A key-list cell always swallows the character. A plain pick list keeps it when nothing
    // matches, and the base then inserts it.
    if (keyCell) typed.clear(); // entries of the list only, or free text through OnNotInList
    if (!EditCanModify()) return;
    int i = LocateInStrings(c->PickList(), prefix, true);
    if (i >= 0) {
        typed.clear();
        if (!BeginListEdit()) return;
        SetTextSelected(c->PickList()->Strings(i), prefixLen);
    } else if (keyCell && c->OnNotInList) {
        if (!BeginListEdit()) return;
        g->SetEditorKeyValue(Null());
        SetTextSelected(prefix, prefixLen);
    }
}

// Pasting into a lookup or key-list cell completes the new text from the
// list, as typing does; other cells paste as any edit.
void TDBGridInplaceEdit::WMPaste(Message& msg) {
    if (!IsListCell()) {
        TInplaceEdit::Dispatch(msg);
        return;
    }
    TCustomDBGridEh* g = Grid();
    TColumnEh* c = Column();
    if (!g || !g->DataEditAllowed() || !c->CanModify(false)) return;
    std::string clip;
    if (OpenClipboard(WindowHandle())) {
        GetClipboardText(clip);
        CloseClipboard();
    }
    if (clip.empty()) return;
    std::string text;
    // The selection is removed and the clipboard text inserted at its start: "abcd" with "bc"
    // selected and "xy" pasted gives "axyd".
    DeleteSelection(text);
    {
        std::u32string t = Utf8ToUtf32(text);
        size_t start = std::min(size_t(std::max(0, SelStart())), t.size());
        text = Utf32ToUtf8(t.substr(0, start)) + clip + Utf32ToUtf8(t.substr(start));
    }
    int textLen = int(Utf8Length(text));
    std::string result;
    Variant key = Null();
    bool got = false;
    if (editKind_ == ekLookupListEh && c->ListDataSet()) {
        if (LocateLookupText(text, true, result, key))
            got = true;
        else if (c->OnNotInList)
            got = true, result = text, key = Null();
    } else if (c->GetColumnType() == ctKeyPickList) {
        int i = LocateInStrings(c->PickList(), text, true);
        // A list match needs a modifiable edit; text not in the list needs OnNotInList.
        if (i >= 0 && EditCanModify())
            got = true, result = c->PickList()->Strings(i);
        else if (i < 0 && c->OnNotInList)
            got = true, result = text;
    }
    // When no path applies, or editing cannot begin, the paste is dropped and the text stays as it
    // was.
    if (!got || !BeginListEdit()) return;
    g->SetEditorKeyValue(key);
    // The selection starts after the pasted text, capped at the result's length, so only a
    // completed tail is selected.
    SetTextSelected(result, std::min(textLen, int(Utf8Length(result))));
    ListFollows();
}

bool TDBGridInplaceEdit::TreeButtonPressed(int x, int y) {
    int tree = TreeAreaWidth();
    if (tree <= 0) return false;
    TCustomDBGridEh* g = Grid();
    // x is measured from the text's starting side. The button is the tree area's last
    // kTreeLevelWidthEh pixels: with a tree area of 40 and a level width of 18, presses from 22 to
    // 39 count.
    int fromStart = g->UseRightToLeftAlignment() ? ClientWidth() - 1 - x : x;
    if (fromStart < tree - kTreeLevelWidthEh || fromStart >= tree) return false;
    // The grid toggles the node under the press: the current record's, under the editor.
    POINT p = g->ScreenToClient(ClientToScreen({x, y}));
    // TreeMouseDown can destroy the editor, so Invalidate runs only if it is still alive.
    auto alive = Alive();
    bool toggled = g->TreeMouseDown(p.x, p.y, false);
    if (*alive) Invalidate();
    return toggled;
}

void TDBGridInplaceEdit::UserEdited() {
    // Dispatch reads and clears this flag once the character message is done.
    typedByUser_ = true;
    RefreshCellImageIndex();
}

void TDBGridInplaceEdit::Dispatch(Message& msg) {
    if (msg.Msg == WM_CHAR) {
        std::string before = Text();
        auto ch = char32_t(msg.WParam);
        auto alive = Alive();
        TInplaceEdit::Dispatch(msg);
        // Handling the character can destroy the editor; nothing more is done if it has been
        // destroyed.
        if (!*alive) return;
        if (Text() != before) UserEdited();
        // The list of recent texts follows what the user typed; a Backspace on
        // an empty text offers all of it.
        bool backspaceOnEmpty = ch == 8 && Text().empty();
        if (typedByUser_ || backspaceOnEmpty) {
            typedByUser_ = false;
            MRUFollowsText(ch == 8);
        }
        return;
    }
    if (msg.Msg == WM_LBUTTONDOWN && TreeButtonPressed(GET_X_LPARAM(msg.LParam), GET_Y_LPARAM(msg.LParam))) return;
    // Focus moving anywhere but the recent-text box hides that list, unaccepted.
    if (msg.Msg == WM_KILLFOCUS && MRUListDroppedDown() && reinterpret_cast<HWND>(msg.WParam) != mruBox_->Handle())
        HideMRUList(false);
    if ((popupOpen_ || MRUListDroppedDown()) && msg.Msg == CM_WANTSPECIALKEY &&
        (msg.WParam == VK_RETURN || msg.WParam == VK_ESCAPE)) {
        // While a pop-up or the recent-text list is open, the editor claims Enter and Esc so they
        // reach its own key handling.
        msg.Result = 1;
        return;
    }
    if (popupOpen_ && msg.Msg == WM_MOUSEWHEEL) {
        msg.Result = 1;
        return;
    }
    if (popupOpen_ && msg.Msg == WM_KILLFOCUS) {
        TWinControl* popup = ActivePopup();
        HWND to = reinterpret_cast<HWND>(msg.WParam);
        // Focus moving into the pop-up or one of its children keeps it open; elsewhere it closes
        // unaccepted, and the message still goes on to the base.
        if (!popup || !popup->HandleAllocated() || (to != popup->Handle() && !IsChild(popup->Handle(), to)))
            CloseUp(false);
    }
    if (msg.Msg == WM_PASTE) {
        // Every paste goes through WMPaste, which passes non-list cells on to the base.
        WMPaste(msg);
        return;
    }
    TInplaceEdit::Dispatch(msg);
}

} // namespace tv
