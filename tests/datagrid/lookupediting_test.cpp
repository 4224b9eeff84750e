// Editing a lookup cell by keys: typed and pasted text is completed from the
// lookup dataset and the key goes to the key field; Delete clears the cell
// only as a whole; the special row stands for an empty key. A column's drop-down
// box lists its own columns over its own list source.
#include <string>
#include <utility>
#include <vector>

#include "editors/editbuttoncontrol.h"
#include "editors/popupdatagrid.h"
#include "grid/columndropdownbox.h"
#include "grid/gridinplaceedit.h"
#include "grid/lookupcelldropdown.h"
#include "gridfixture.h"
#include "platform/backend/backend.h"
#include "platform/backend/headless.h"
#include "platform/clipboard/clipboard.h"
#include "platform/window/input.h"
#include "support/pricelists.h"

namespace tvtest {

using namespace tv;
using namespace tv::win;

class LookupEditingTest : public DataGridTest {
protected:
    // Builds the documents grid over the price lists. Record 1 gets LISTA 1 and record 2 is left
    // with no LISTA at all, so its key is null. The second column added, index 1, is the lookup
    // column NOMBRE_LISTA, and it is selected so that F2 edits it. First() makes record 1, shown
    // as "General", the record every test starts on.
    void SetUp() override {
        DataGridTest::SetUp();
        PriceLists made = MakePriceLists(form);
        lists = made.lists;
        docs = made.docs;
        // Only i == 1 sets LISTA; record 2 is the null-key record that the special-row test
        // reaches with VK_DOWN.
        for (int i = 1; i <= 2; ++i) {
            docs->Append();
            docs->FieldByName("NUMERO")->SetAsInteger(i);
            if (i == 1) docs->FieldByName("LISTA")->SetAsInteger(1);
            docs->Post();
        }
        docs->First();
        grid->Columns()->Add()->SetFieldName("NUMERO");
        lookup = grid->Columns()->Add();
        lookup->SetFieldName("NOMBRE_LISTA");
        source->SetDataSet(docs);
        grid->SetDataSource(source);
        form->SetActiveControl(grid);
        grid->SetSelectedIndex(1);
        Pump();
    }
    // F2 opens the in-place editor on the selected cell. The dynamic_cast yields null if the
    // editor is of another type, which is why every caller asserts on the result first.
    TDBGridInplaceEdit* Edit() {
        Key(VK_F2);
        return dynamic_cast<TDBGridInplaceEdit*>(grid->InplaceEditor());
    }
    // Each press is pumped right away, so the grid has handled it before the caller's next
    // assertion runs.
    void Key(int vk, bool shift = false, bool ctrl = false, bool alt = false) {
        PressKey(vk, shift, ctrl, alt);
        Pump();
    }
    // LISTA is the key field of the current docs record, where the lookup column posts the chosen
    // code.
    Variant Lista() { return docs->FieldByName("LISTA")->Value(); }

    // lists is the lookup dataset, with codes in LIPR_COD and names in LIPR_NOM; docs is the
    // dataset the grid edits.
    TClientDataSet *lists = nullptr, *docs = nullptr;
    TColumnEh* lookup = nullptr;
};

// The list's codes as these tests see them: General 1, Mayoristas 2, Empleados 3.
TEST_F(LookupEditingTest, TypingCompletesFromTheListAndPostsTheKey) {
    TDBGridInplaceEdit* e = Edit();
    ASSERT_TRUE(e);
    ASSERT_EQ(e->EditKind(), ekLookupListEh);
    EXPECT_EQ(e->Text(), "General");
    EXPECT_EQ(grid->EditorKeyValue().AsInteger(), 1);
    TypeText("ma");
    EXPECT_EQ(e->Text(), "Mayoristas");
    // "ma" completes to "Mayoristas". The caret stays after the two typed letters, and the
    // completion is selected after it.
    EXPECT_EQ(e->SelStart(), 2);
    EXPECT_EQ(grid->EditorKeyValue().AsInteger(), 2);
    // A letter that continues no text of the list is refused.
    TypeText("x");
    EXPECT_EQ(e->Text(), "Mayoristas");
    // Return posts the completed row's code, 2, to LISTA, and the lookup field then reads back the
    // matching name.
    Key(VK_RETURN);
    EXPECT_EQ(Lista().AsInteger(), 2);
    EXPECT_EQ(docs->FieldByName("NOMBRE_LISTA")->AsString(), "Mayoristas");
    // The key does not follow the editor to another column.
    Key(VK_LEFT);
    Key(VK_F2);
    // The editor now stands on the NUMERO column, which has no key, so EditorKeyValue is null.
    EXPECT_TRUE(grid->EditorKeyValue().IsNull());
}

// "General" is 7 characters long. A Delete at position 0 and a Backspace at position 7 each leave
// it whole. Only a Delete over the full selection empties it, and the empty text posts a null key.
TEST_F(LookupEditingTest, DeleteClearsOnlyTheWholeTextAndPostsNull) {
    TDBGridInplaceEdit* e = Edit();
    ASSERT_TRUE(e);
    e->SetSelStart(0);
    Key(VK_DELETE);
    EXPECT_EQ(e->Text(), "General");
    e->SetSelStart(7);
    Key(VK_BACK);
    EXPECT_EQ(e->Text(), "General");
    e->SelectAll();
    Key(VK_DELETE);
    EXPECT_EQ(e->Text(), "");
    EXPECT_TRUE(grid->EditorKeyValue().IsNull());
    Key(VK_RETURN);
    EXPECT_TRUE(Lista().IsNull());
}

// "emp" matches "Empleados" (code 3) whatever the case. The first paste uses Ctrl+V and the second
// uses Shift+Insert, so both paste keys are exercised.
TEST_F(LookupEditingTest, PastedTextIsCompletedFromTheList) {
    ASSERT_TRUE(OpenClipboard(nullptr));
    SetClipboardText("emp");
    CloseClipboard();
    TDBGridInplaceEdit* e = Edit();
    ASSERT_TRUE(e);
    e->SelectAll();
    Key('V', false, true);
    EXPECT_EQ(e->Text(), "Empleados");
    Key(VK_RETURN);
    EXPECT_EQ(Lista().AsInteger(), 3);
    // Text that no row begins with is dropped.
    ASSERT_TRUE(OpenClipboard(nullptr));
    SetClipboardText("zz");
    CloseClipboard();
    Key(VK_F2);
    e->SelectAll();
    Key(VK_INSERT, true);
    EXPECT_EQ(e->Text(), "Empleados");
}

// With this handler set, text that matches no row is kept as typed, and Backspace removes a single
// letter. On Return the handler receives the whole text, adds it as a row with code 9 and accepts
// it; that new row supplies the key.
TEST_F(LookupEditingTest, FreeTextGoesThroughOnNotInList) {
    std::string asked;
    lookup->OnNotInList = [&](TObject*, const std::string& text, bool& accept) {
        asked = text;
        lists->Append();
        lists->FieldByName("LIPR_COD")->SetAsInteger(9);
        lists->FieldByName("LIPR_NOM")->SetAsString(text);
        lists->Post();
        accept = true;
    };
    TDBGridInplaceEdit* e = Edit();
    ASSERT_TRUE(e);
    TypeText("Fiados");
    EXPECT_EQ(e->Text(), "Fiados");
    Key(VK_BACK);
    EXPECT_EQ(e->Text(), "Fiado");
    TypeText("s");
    Key(VK_RETURN);
    EXPECT_EQ(asked, "Fiados");
    EXPECT_EQ(Lista().AsInteger(), 9);
}

// The special row is given the text "(ninguna)" and made visible. A null key, as on record 2, then
// shows that text.
TEST_F(LookupEditingTest, SpecialRowStandsForTheEmptyKey) {
    lookup->DropDownSpecRow()->SetCellsText("(ninguna)");
    lookup->DropDownSpecRow()->SetVisible(true);
    Key(VK_DOWN); // the record without a list
    TDBGridInplaceEdit* e = Edit();
    ASSERT_TRUE(e);
    EXPECT_EQ(e->Text(), "(ninguna)");
    // Escape closes the editor and VK_UP returns to record 1. The test then keeps checking the
    // same editor pointer e.
    Key(VK_ESCAPE);
    Key(VK_UP);
    Edit();
    EXPECT_EQ(e->Text(), "General");
    // Its shortcut (Alt+Del) chooses it.
    Key(VK_DELETE, false, false, true);
    EXPECT_EQ(e->Text(), "(ninguna)");
    Key(VK_RETURN);
    // Choosing the special row posts a null key, which clears the "General" that record 1 had.
    EXPECT_TRUE(Lista().IsNull());
}

TEST_F(LookupEditingTest, TheButtonOpensTheListAndARowClickedIsPosted) {
    TDBGridInplaceEdit* e = Edit();
    ASSERT_TRUE(e);
    TEditButtonControlEh* b = e->ButtonControl(0);
    ASSERT_TRUE(b && b->Visible());
    auto click = [&](TControl* c, int x, int y) {
        POINT p = c->ClientToScreen({x, y});
        QueueMouseMove(p.x, p.y);
        QueueClick(p.x, p.y);
        Pump();
        clock->Advance(1000);
    };
    click(b, b->Width() / 2, b->Height() / 2);
    ASSERT_TRUE(e->PopupOpen());
    EXPECT_TRUE(b->AlwaysDown());
    TPopupDataGridEh* list = e->LookupDropDown()->DataList();
    // This is the third data row, counted after the title rows and in the first data column past
    // the indicator. The test expects it to be "Empleados".
    RECT r = list->CellRect(list->IndicatorOffset(), list->TitleRowCount() + 2);
    click(list, r.left + 10, (r.top + r.bottom) / 2);
    EXPECT_FALSE(e->PopupOpen());
    EXPECT_FALSE(b->AlwaysDown());
    EXPECT_EQ(e->Text(), "Empleados");
    Key(VK_RETURN);
    EXPECT_EQ(Lista().AsInteger(), 3);
    // Esc after moving in the list leaves the field as it was.
    Key(VK_F2);
    // Alt+Down opens the list from "Empleados" and Up moves to the row before it, "Mayoristas".
    // The text follows the list's current row until Escape restores it.
    Key(VK_DOWN, false, false, true);
    Key(VK_UP);
    EXPECT_EQ(e->Text(), "Mayoristas");
    Key(VK_ESCAPE);
    EXPECT_EQ(e->Text(), "Empleados");
    EXPECT_EQ(Lista().AsInteger(), 3);
}

// A press in the open list released outside it does the same whether the
// press, the move and the release come one by one or all at once.
TEST_F(LookupEditingTest, APressInTheListReleasedOutsideActsAlikeInABurst) {
    // Records whether the popup is still open after the release, and the editor text at that
    // moment.
    struct Outcome {
        bool open;
        std::string text;
    };
    // Opens the list with the button, presses on the third row, moves to 40 pixels past the
    // bottom-right corner of the list window, and releases there. When burst is false each event
    // is pumped before the next one is queued. When burst is true all three events are queued and
    // then pumped together.
    auto run = [&](bool burst) {
        TDBGridInplaceEdit* e = Edit();
        TEditButtonControlEh* b = e->ButtonControl(0);
        POINT pb = b->ClientToScreen({b->Width() / 2, b->Height() / 2});
        QueueMouseMove(pb.x, pb.y);
        QueueClick(pb.x, pb.y);
        Pump();
        clock->Advance(1000);
        EXPECT_TRUE(e->PopupOpen());
        TPopupDataGridEh* list = e->LookupDropDown()->DataList();
        RECT r = list->CellRect(list->IndicatorOffset(), list->TitleRowCount() + 2);
        POINT in = list->ClientToScreen({r.left + 10, (r.top + r.bottom) / 2});
        RECT lr;
        GetWindowRect(list->Handle(), &lr);
        POINT out{lr.right + 40, lr.bottom + 40};
        QueueMouseDown(in.x, in.y);
        if (!burst) Pump();
        QueueMouseMove(out.x, out.y);
        if (!burst) Pump();
        QueueMouseUp(out.x, out.y);
        Pump();
        clock->Advance(1000);
        Outcome o{e->PopupOpen(), e->Text()};
        // One Escape closes the list if it is still open, and a second one ends the edit. This
        // lets the next run start from the same point with Edit().
        if (o.open) Key(VK_ESCAPE);
        Key(VK_ESCAPE);
        return o;
    };
    // Only the two runs are compared; neither outcome is checked against a fixed value.
    Outcome stepwise = run(false), burst = run(true);
    EXPECT_EQ(burst.open, stepwise.open);
    EXPECT_EQ(burst.text, stepwise.text);
}

// A second list over the same codes: the box's list source, not the field's
// lookup dataset, fills the drop-down.
class DropDownBoxTest : public LookupEditingTest {
protected:
    // The box's source holds codes 1 and 3 only. Rows that appear in the drop-down but not in the
    // field's lookup dataset must therefore come from this source.
    void SetUp() override {
        LookupEditingTest::SetUp();
        active = new TClientDataSet(form);
        active->FieldDefs().Add("LIPR_COD", ftInteger);
        active->FieldDefs().Add("LIPR_NOM", ftString, 30);
        active->CreateDataSet();
        for (auto [code, name] : {std::pair{1, "General"}, std::pair{3, "Empleados"}}) {
            active->Append();
            active->FieldByName("LIPR_COD")->SetAsInteger(code);
            active->FieldByName("LIPR_NOM")->SetAsString(name);
            active->Post();
        }
        activeSource = new TDataSource(form);
        activeSource->SetDataSet(active);
        lookup->DropDownBox()->SetListSource(activeSource);
        lookup->SetDropDownShowTitles(true);
        lookup->SetDropDownWidth(-1);
    }
    // Clear runs first so that calling this again replaces the name and code columns instead of
    // adding to them.
    void BoxColumns(int nameWidth, int codeWidth) {
        TDBGridColumnsEh* cols = lookup->DropDownBox()->Columns();
        ASSERT_TRUE(cols);
        cols->Clear();
        TColumnEh* c = cols->Add();
        c->SetFieldName("LIPR_NOM");
        c->SetWidth(nameWidth);
        c = cols->Add();
        c->SetFieldName("LIPR_COD");
        c->SetWidth(codeWidth);
    }
    // Alt+Down opens the list. The result is null when the editor has no lookup drop-down.
    TPopupDataGridEh* OpenList(TDBGridInplaceEdit* e) {
        Key(VK_DOWN, false, false, true);
        EXPECT_TRUE(e->PopupOpen());
        return e->LookupDropDown() ? e->LookupDropDown()->DataList() : nullptr;
    }
    // A click through the queue at a point of a control's client area.
    void ClickOn(TControl* c, int x, int y) {
        POINT p = c->ClientToScreen({x, y});
        QueueMouseMove(p.x, p.y);
        QueueClick(p.x, p.y);
        Pump();
        clock->Advance(1000);
    }
    // Returns a screen point 10 pixels into the first data column, halfway down data row dataRow.
    // Row 0 is the first row after the titles.
    POINT RowPoint(TPopupDataGridEh* list, int dataRow) {
        RECT r = list->CellRect(list->IndicatorOffset(), list->TitleRowCount() + dataRow);
        return list->ClientToScreen({r.left + 10, (r.top + r.bottom) / 2});
    }

    TClientDataSet* active = nullptr;
    TDataSource* activeSource = nullptr;
};

TEST_F(DropDownBoxTest, TheBoxListsItsColumnsAndIsAsWideAsThem) {
    BoxColumns(150, 60);
    TDBGridInplaceEdit* e = Edit();
    ASSERT_TRUE(e);
    TPopupDataGridEh* list = OpenList(e);
    ASSERT_TRUE(list);
    // The column's own grid, borrowed; its records are the box's.
    EXPECT_EQ(list, lookup->DropDownDataList());
    ASSERT_EQ(list->Columns()->Count(), 2);
    EXPECT_EQ(list->Columns()->Items(1)->Field(), active->FieldByName("LIPR_COD"));
    EXPECT_EQ(list->RowCount(), 2);
    // The list's client area is exactly as wide as its columns together, 150 + 60 here.
    EXPECT_EQ(list->ClientWidth(), list->GetColumnsWidth());
    EXPECT_GT(list->Width(), e->Width());
    Key(VK_ESCAPE);
    // Columns narrower than the cell: the list takes the cell's width.
    BoxColumns(10, 10);
    OpenList(e);
    EXPECT_EQ(list->Width(), e->Width());
    Key(VK_ESCAPE);
    EXPECT_EQ(Lista().AsInteger(), 1);
}

TEST_F(DropDownBoxTest, ChosenByKeysAndByMouseTheKeyIsPostedAndEscLeavesTheField) {
    BoxColumns(150, 60);
    TDBGridInplaceEdit* e = Edit();
    ASSERT_TRUE(e);
    OpenList(e);
    // The box's records: General, then Empleados (Mayoristas is not offered).
    Key(VK_DOWN);
    // Down moves from "General" to the box's second row, "Empleados". The first Return only closes
    // the list, and the second Return posts the key.
    EXPECT_EQ(e->Text(), "Empleados");
    Key(VK_RETURN);
    EXPECT_FALSE(e->PopupOpen());
    Key(VK_RETURN);
    EXPECT_EQ(Lista().AsInteger(), 3);
    // By the button and a click on a row.
    Key(VK_F2);
    TEditButtonControlEh* b = e->ButtonControl(0);
    ClickOn(b, b->Width() / 2, b->Height() / 2);
    TPopupDataGridEh* list = e->LookupDropDown()->DataList();
    ASSERT_TRUE(e->PopupOpen());
    // RowPoint gives screen coordinates, but ClickOn expects client coordinates, so the point is
    // converted back first.
    POINT p = list->ScreenToClient(RowPoint(list, 0));
    ClickOn(list, p.x, p.y);
    EXPECT_FALSE(e->PopupOpen());
    EXPECT_EQ(e->Text(), "General");
    Key(VK_RETURN);
    EXPECT_EQ(Lista().AsInteger(), 1);
    // Esc after moving in the open list: the field stays.
    Key(VK_F2);
    OpenList(e);
    Key(VK_DOWN);
    Key(VK_ESCAPE);
    EXPECT_EQ(e->Text(), "General");
    Key(VK_RETURN);
    EXPECT_EQ(Lista().AsInteger(), 1);
}

TEST_F(DropDownBoxTest, DraggingFromTheButtonChoosesTheRowReleasedOn) {
    TDBGridInplaceEdit* e = Edit();
    ASSERT_TRUE(e);
    // Where the list lies once open.
    TPopupDataGridEh* list = OpenList(e);
    ASSERT_TRUE(list);
    // The list is opened only to learn where row 1 will lie, then closed again before the drag
    // begins.
    POINT to = RowPoint(list, 1);
    Key(VK_ESCAPE);
    ASSERT_FALSE(e->PopupOpen());
    TEditButtonControlEh* b = e->ButtonControl(0);
    POINT from = b->ClientToScreen({b->Width() / 2, b->Height() / 2});
    // The press opens the list; the hand moves on once it shows.
    QueueMouseMove(from.x, from.y);
    QueueMouseDown(from.x, from.y);
    Pump();
    ASSERT_TRUE(e->PopupOpen());
    // Each move covers one sixth of the way, and i = 6 lands exactly on `to`. For example, going
    // from x 100 to x 160 the moves fall on 110, 120, 130, 140, 150 and 160.
    for (int i = 1; i <= 6; ++i) QueueMouseMove(from.x + (to.x - from.x) * i / 6, from.y + (to.y - from.y) * i / 6);
    QueueMouseUp(to.x, to.y);
    Pump();
    EXPECT_FALSE(e->PopupOpen());
    EXPECT_FALSE(b->AlwaysDown());
    EXPECT_EQ(e->Text(), "Empleados");
    Key(VK_RETURN);
    EXPECT_EQ(Lista().AsInteger(), 3);
}

TEST_F(DropDownBoxTest, TheListGridsEventsFireWithItAsSender) {
    std::vector<std::string> log;
    TObject* painter = nullptr;
    int drawn = 0;
    // The options add column lines and sort marking to the list, so a click on a title marks the
    // sort and sorts.
    lookup->DropDownBox()->SetOptions({dlgColLinesEh, dlgAutoSortMarkingEh, dlgMultiSortMarkingEh});
    lookup->OnDropDownBoxGetCellParams = [&](TObject* s, TColumnEh*, TFont*, TColor&, TGridDrawState) { painter = s; };
    lookup->OnDropDownBoxDrawColumnCell = [&](TObject*, const RECT&, int, TColumnEh*, TGridDrawState) { ++drawn; };
    lookup->OnDropDownBoxCheckButton = [&](TObject*, int, TColumnEh*, bool& enabled) {
        enabled = true;
        log.push_back("check");
    };
    lookup->OnDropDownBoxTitleBtnClick = [&](TObject*, int, TColumnEh* c) { log.push_back("title " + c->FieldName()); };
    lookup->OnDropDownBoxSortMarkingChanged = [&](TObject*) { log.push_back("sort"); };
    TDBGridInplaceEdit* e = Edit();
    ASSERT_TRUE(e);
    TPopupDataGridEh* list = OpenList(e);
    ASSERT_TRUE(list);
    Pump();
    EXPECT_EQ(painter, list);
    EXPECT_GT(drawn, 0);
    // Row 0 is the title row, so the click lands on the title of the box's first column, LIPR_NOM.
    RECT t = list->CellRect(list->IndicatorOffset(), 0);
    ClickOn(list, t.left + 10, (t.top + t.bottom) / 2);
    EXPECT_EQ(log, (std::vector<std::string>{"check", "title LIPR_NOM", "sort"}));
    // The title click sorts the list but leaves it open.
    EXPECT_TRUE(e->PopupOpen());
    // With Ctrl held the sort waits for Ctrl's release, which reaches the
    // list through the editor that has the focus.
    log.clear();
    InjectKey(VK_CONTROL, true);
    ClickOn(list, t.left + 10, (t.top + t.bottom) / 2);
    EXPECT_EQ(log, (std::vector<std::string>{"check", "title LIPR_NOM"}));
    InjectKey(VK_CONTROL, false);
    Pump();
    EXPECT_EQ(log, (std::vector<std::string>{"check", "title LIPR_NOM", "sort"}));
    Key(VK_ESCAPE);
    // Escape closes without posting, so LISTA keeps the 1 it started with.
    EXPECT_EQ(Lista().AsInteger(), 1);
}

// Once its list source is freed, the box drops the reference, and the column's list dataset is
// again the field's own lookup dataset, lists.
TEST_F(DropDownBoxTest, AFreedListSourceIsForgottenAndTheFieldsListServesAgain) {
    delete activeSource;
    activeSource = nullptr;
    EXPECT_EQ(lookup->DropDownBox()->ListSource(), nullptr);
    EXPECT_EQ(lookup->ListDataSet(), lists);
}

} // namespace tvtest
