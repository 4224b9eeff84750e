// The grid's keyboard: the keys move the dataset's record, append and insert
// records, delete after asking, Esc cancels, and typed characters walk the
// records by the current column's text.
#include <algorithm>
#include <string>
#include <vector>

#include "framework/ui/actions.h"
#include "framework/ui/application.h"
#include "gridfixture.h"
#include "platform/backend/headless.h"
#include "platform/clipboard/clipboard.h"
#include "platform/window/input.h"

namespace tvtest {

using namespace tv;
using namespace tv::win;

// Every test here starts with eight records, the columns CODIGO (index 0) and NOMBRE (index 1)
// bound to the source, and the grid as the form's active control; Key and Name are the shorthands
// the tests use to drive and read it.
class KeyboardTest : public DataGridTest {
protected:
    // Rows: Arroz, Café, Panela, Aceite, Sal, Azúcar, Lentejas, Fríjol.
    void SetUp() override {
        DataGridTest::SetUp();
        Fill(8);
        grid->Columns()->Add()->SetFieldName("CODIGO");
        grid->Columns()->Add()->SetFieldName("NOMBRE");
        grid->SetDataSource(source);
        form->SetActiveControl(grid);
        Pump();
    }
    // Pumps after each press so that the next assertion sees the grid's reaction already applied;
    // Shift and Ctrl are off unless passed.
    void Key(int vk, bool shift = false, bool ctrl = false) {
        PressKey(vk, shift, ctrl);
        Pump();
    }
    // Reads NOMBRE of the dataset's current record, which is how the tests tell which record is
    // current.
    std::string Name() { return data->FieldByName("NOMBRE")->AsString(); }
};

TEST_F(KeyboardTest, NavigationKeysMoveTheDatasetRecord) {
    // The PgDn case depends on this count: with 5 visible data rows PgDn from record 1 lands on
    // record 6, and with 7 or more it stops at record 8.
    int page = grid->VisibleDataRowCount();
    ASSERT_GT(page, 0);
    struct Case {
        int vk;
        bool shift, ctrl;
        int recNo;
    } cases[] = {
        {VK_DOWN, false, false, 2},  {VK_DOWN, false, false, 3}, {VK_UP, false, false, 2},
        {VK_END, false, true, 8},    {VK_HOME, false, true, 1},  {VK_NEXT, false, false, std::min(8, 1 + page)},
        {VK_PRIOR, false, false, 1}, {VK_END, false, true, 8},   {VK_UP, false, false, 7},
    };
    // The cases run in sequence, each starting where the previous key left the record: Down, Down,
    // Up gives 2, 3, 2; Ctrl+End gives 8 and Ctrl+Home gives 1.
    for (const Case& c : cases) {
        Key(c.vk, c.shift, c.ctrl);
        EXPECT_EQ(data->RecNo(), c.recNo) << "key " << c.vk;
        // The grid's current row follows the record.
        EXPECT_EQ(grid->Row() - grid->TitleRowCount(), grid->DataLink()->ActiveRecord()) << "key " << c.vk;
    }
}

TEST_F(KeyboardTest, DownOnTheLastRecordAppendsOnceAndUpDropsTheUntouchedRecord) {
    // Down on record 8 starts an insert, and a second Down on the still untouched new record does
    // not append another; Up cancels it, so the count stays 8 and Fríjol is current again.
    Key(VK_END, false, true);
    Key(VK_DOWN);
    EXPECT_EQ(data->State(), dsInsert);
    Key(VK_DOWN);
    EXPECT_EQ(data->State(), dsInsert);
    Key(VK_UP);
    EXPECT_EQ(data->State(), dsBrowse);
    EXPECT_EQ(data->RecordCount(), 8);
    EXPECT_EQ(Name(), "Fríjol");

    // Without alopAppendEh, Down on the last record opens nothing: the state stays browse and the
    // count stays 8.
    grid->SetAllowedOperations({alopUpdateEh, alopDeleteEh});
    Key(VK_DOWN);
    EXPECT_EQ(data->State(), dsBrowse);
    EXPECT_EQ(data->RecordCount(), 8);
}

TEST_F(KeyboardTest, InsertKeyInsertsOrAppendsAsAllowed) {
    Key(VK_DOWN);
    // Insert on record 2 opens a new record; Esc cancels it and the count is back to 8.
    Key(VK_INSERT);
    EXPECT_EQ(data->State(), dsInsert);
    Key(VK_ESCAPE);
    EXPECT_EQ(data->State(), dsBrowse);
    EXPECT_EQ(data->RecordCount(), 8);

    // A read-only grid ignores Insert; read-only is switched off again so the next step only tests
    // the allowed operations.
    grid->SetReadOnly(true);
    Key(VK_INSERT);
    EXPECT_EQ(data->State(), dsBrowse);
    grid->SetReadOnly(false);

    // With only append allowed, Insert still opens a new record, and the test expects the posted
    // Maíz to be the last record.
    grid->SetAllowedOperations({alopAppendEh});
    Key(VK_INSERT);
    EXPECT_EQ(data->State(), dsInsert);
    data->FieldByName("CODIGO")->SetAsInteger(9);
    data->FieldByName("NOMBRE")->SetAsString("Maíz");
    data->Post();
    data->Last();
    EXPECT_EQ(Name(), "Maíz");
}

TEST_F(KeyboardTest, TabWrapsToTheNextAndPreviousRecord) {
    // Starts on column 1, the last column: Tab wraps to column 0 of record 2, and Shift+Tab from
    // there wraps back to column 1 of record 1.
    grid->SetSelectedIndex(1);
    Pump();
    Key(VK_TAB);
    EXPECT_EQ(data->RecNo(), 2);
    EXPECT_EQ(grid->SelectedIndex(), 0);
    Key(VK_TAB, true);
    EXPECT_EQ(data->RecNo(), 1);
    EXPECT_EQ(grid->SelectedIndex(), 1);
    // A read-only column is no tab stop: it is stepped over.
    Col(1)->SetReadOnly(true);
    Key(VK_TAB, true);
    EXPECT_EQ(data->RecNo(), 1);
    EXPECT_EQ(grid->SelectedIndex(), 0);
    // Tab from column 0 steps over read-only column 1 and wraps straight to column 0 of record 2.
    Key(VK_TAB);
    EXPECT_EQ(data->RecNo(), 2);
    EXPECT_EQ(grid->SelectedIndex(), 0);
}

TEST_F(KeyboardTest, TypingAndEnterPostWhenTheRecordIsLeft) {
    grid->SetSelectedIndex(1);
    // F2 opens the in-place editor on NOMBRE. Enter writes the text to the field and hides the
    // editor, and the test checks for the browse state only after Down has left the record.
    Key(VK_F2);
    ASSERT_TRUE(grid->InplaceEditorVisible());
    TypeText("Arroz blanco");
    Key(VK_RETURN);
    EXPECT_FALSE(grid->InplaceEditorVisible());
    EXPECT_EQ(Name(), "Arroz blanco");
    Key(VK_DOWN);
    EXPECT_EQ(data->State(), dsBrowse);
    data->First();
    EXPECT_EQ(Name(), "Arroz blanco");
}

TEST_F(KeyboardTest, EscDropsTheTypedTextThenCancelsTheEdit) {
    grid->SetSelectedIndex(1);
    Key(VK_F2);
    TypeText("Otro");
    ASSERT_EQ(data->State(), dsEdit);
    // The first Esc drops only the typed text and hides the editor, and the dataset reaches browse
    // only with the second Esc.
    Key(VK_ESCAPE);
    EXPECT_FALSE(grid->InplaceEditorVisible());
    EXPECT_EQ(Name(), "Arroz");
    Key(VK_ESCAPE);
    EXPECT_EQ(data->State(), dsBrowse);
    EXPECT_EQ(Name(), "Arroz");
    // Typing in an edit already written to the field: Esc cancels the record.
    Key(VK_F2);
    TypeText("Otro");
    Key(VK_RETURN);
    ASSERT_EQ(Name(), "Otro");
    // Here Enter has already written Otro to the field, so a single Esc cancels the whole record
    // and Arroz comes back.
    Key(VK_ESCAPE);
    EXPECT_EQ(data->State(), dsBrowse);
    EXPECT_EQ(Name(), "Arroz");
}

TEST_F(KeyboardTest, CtrlDeleteAsksAndDeletesOnlyOnOk) {
    Key(VK_DOWN);
    // Queues the answer for the confirmation dialog; zero pending steps afterwards shows the
    // dialog was shown and took the answer. Esc leaves all 8 records with Café, record 2, current.
    ScriptStep([] { PressKey(VK_ESCAPE); }); // Cancel
    Key(VK_DELETE, false, true);
    EXPECT_EQ(PendingScriptSteps(), 0u);
    EXPECT_EQ(data->RecordCount(), 8);
    EXPECT_EQ(Name(), "Café");

    ScriptStep([] { PressKey(VK_RETURN); }); // OK
    Key(VK_DELETE, false, true);
    EXPECT_EQ(PendingScriptSteps(), 0u);
    EXPECT_EQ(data->RecordCount(), 7);
    EXPECT_NE(Name(), "Café");

    // No question without the confirmation option; nothing on a read-only
    // grid or without the delete permission.
    grid->SetOptions(grid->Options() - TDBGridOptions{dgConfirmDelete});
    // With dgConfirmDelete removed no step is queued and the delete happens at once, 7 to 6.
    // Neither a read-only grid nor a set of allowed operations without alopDeleteEh deletes
    // anything.
    Key(VK_DELETE, false, true);
    EXPECT_EQ(data->RecordCount(), 6);
    grid->SetReadOnly(true);
    Key(VK_DELETE, false, true);
    EXPECT_EQ(data->RecordCount(), 6);
    grid->SetReadOnly(false);
    grid->SetAllowedOperations({alopInsertEh, alopUpdateEh, alopAppendEh});
    Key(VK_DELETE, false, true);
    EXPECT_EQ(data->RecordCount(), 6);
}

class IncSearchTest : public KeyboardTest {
protected:
    void SetUp() override {
        KeyboardTest::SetUp();
        // Turns the search on, makes NOMBRE read-only and selects it, so typed characters search
        // instead of opening the editor; the last IncSearch test checks the editable case.
        grid->SetOptionsEh(grid->OptionsEh() + TDBGridEhOptions{dghIncSearch});
        Col(1)->SetReadOnly(true);
        grid->SetSelectedIndex(1);
        Pump();
    }
};

TEST_F(IncSearchTest, TypedPrefixFindsTheRecordInItsOwnCase) {
    // Lowercase c finds Café, and the search text takes the record's case, C. Neither the editor
    // nor an edit state is opened.
    TypeText("c");
    Pump();
    EXPECT_EQ(Name(), "Café");
    EXPECT_TRUE(grid->IncSearchActive());
    EXPECT_EQ(grid->IncSearchText(), "C");
    EXPECT_FALSE(grid->InplaceEditorVisible());
    EXPECT_EQ(data->State(), dsBrowse);

    // Cx matches no record, so the x is dropped and the text stays C.
    TypeText("x"); // matches nothing: dropped, the record stays
    Pump();
    EXPECT_EQ(Name(), "Café");
    EXPECT_EQ(grid->IncSearchText(), "C");

    // Backspace empties the text. aZ then becomes Az, from Azúcar, and the accented ú is appended
    // as one more character.
    Key(VK_BACK);
    TypeText("aZ");
    Pump();
    EXPECT_EQ(Name(), "Azúcar");
    EXPECT_EQ(grid->IncSearchText(), "Az");
    TypeText("ú");
    Pump();
    EXPECT_EQ(grid->IncSearchText(), "Azú");
}

TEST_F(IncSearchTest, NextAndPriorKeysWalkTheMatches) {
    // Ctrl+Enter walks the records that start with A in record order: Arroz (1), Aceite (4),
    // Azúcar (6). Past the last match the record stays, and Ctrl+Shift+Enter steps back to Aceite.
    TypeText("a");
    Pump();
    EXPECT_EQ(Name(), "Arroz");
    Key(VK_RETURN, false, true);
    EXPECT_EQ(Name(), "Aceite");
    Key(VK_RETURN, false, true);
    EXPECT_EQ(Name(), "Azúcar");
    Key(VK_RETURN, false, true); // no further match
    EXPECT_EQ(Name(), "Azúcar");
    Key(VK_RETURN, true, true);
    EXPECT_EQ(Name(), "Aceite");
    EXPECT_TRUE(grid->IncSearchActive());
}

TEST_F(IncSearchTest, SearchEndsByItsPauseByEscAndByAColumnChange) {
    TypeText("p");
    Pump();
    ASSERT_TRUE(grid->IncSearchActive());
    // Still active after 1400 ms and ended after 1600 ms, so the pause limit lies between the two;
    // the end also clears the text.
    clock->Advance(1400);
    Pump();
    EXPECT_TRUE(grid->IncSearchActive());
    clock->Advance(200);
    Pump();
    EXPECT_FALSE(grid->IncSearchActive());
    EXPECT_EQ(grid->IncSearchText(), "");

    TypeText("s");
    Pump();
    EXPECT_EQ(Name(), "Sal");
    // Esc ends an active search.
    Key(VK_ESCAPE);
    EXPECT_FALSE(grid->IncSearchActive());

    TypeText("l");
    Pump();
    ASSERT_TRUE(grid->IncSearchActive());
    // Left moves to column 0 and ends the search, and the record found, Lentejas, stays current.
    Key(VK_LEFT);
    EXPECT_FALSE(grid->IncSearchActive());
    EXPECT_EQ(Name(), "Lentejas");
}

TEST_F(IncSearchTest, CtrlFStartsASearchWithoutTimeLimit) {
    // Without dghDialogFind, Ctrl+F starts a search whose timeout is negative, meaning no limit:
    // it is still active 5000 ms later.
    grid->SetOptionsEh(grid->OptionsEh() - TDBGridEhOptions{dghDialogFind});
    Key('F', false, true);
    EXPECT_TRUE(grid->IncSearchActive());
    EXPECT_LT(grid->IncSearchTimeout(), 0);
    TypeText("fr");
    Pump();
    clock->Advance(5000);
    Pump();
    EXPECT_TRUE(grid->IncSearchActive());
    EXPECT_EQ(Name(), "Fríjol");
    // Without the find dialog a second Ctrl+F starts again from an empty text.
    Key('F', false, true);
    EXPECT_TRUE(grid->IncSearchActive());
    EXPECT_EQ(grid->IncSearchText(), "");
    // The restarted search finds Arroz, record 1, although Fríjol, record 8, was current.
    TypeText("ar");
    Pump();
    EXPECT_EQ(Name(), "Arroz");
}

TEST_F(IncSearchTest, AFailureDuringTheWalkGivesTheControlsBackAndLaterMovesStillEndTheSearch) {
    std::vector<std::string> caught;
    Application->OnException = [&](TObject*, Exception& e) { caught.push_back(e.Message()); };
    TField* name = data->FieldByName("NOMBRE");
    // Throws for Sal only while controls are disabled, that is, during the search's walk over the
    // records. The handler collects the message, and the test expects exactly one message and the
    // controls enabled again.
    name->OnGetText = [&](TField* f, std::string& text, bool) {
        text = f->AsString();
        if (data->ControlsDisabled() && text == "Sal") throw EDatabaseError("lectura fallida");
    };
    TypeText("s");
    Pump();
    // Cleared before the next search, so that later walks read Sal without failing.
    name->OnGetText = nullptr;
    EXPECT_EQ(caught, std::vector<std::string>{"lectura fallida"});
    EXPECT_FALSE(data->ControlsDisabled());

    TypeText("p");
    Pump();
    ASSERT_EQ(Name(), "Panela");
    ASSERT_TRUE(grid->IncSearchActive());
    // A plain move after the failed search still ends the next one.
    Key(VK_DOWN);
    EXPECT_FALSE(grid->IncSearchActive());
    Application->OnException = nullptr;
}

TEST_F(IncSearchTest, EditableColumnOpensTheEditorInstead) {
    // With NOMBRE editable, a typed character opens the editor and an edit instead of a search.
    Col(1)->SetReadOnly(false);
    TypeText("Z");
    Pump();
    EXPECT_FALSE(grid->IncSearchActive());
    EXPECT_TRUE(grid->InplaceEditorVisible());
    EXPECT_EQ(data->State(), dsEdit);
}

} // namespace tvtest

namespace tvtest {

// Adds multi-select and row select on top of the keyboard fixture, so Shift with the arrow keys
// selects whole records.
class SelectionKeysTest : public KeyboardTest {
protected:
    void SetUp() override {
        KeyboardTest::SetUp();
        grid->SetOptions(grid->Options() + TDBGridOptions{dgMultiSelect, dgRowSelect});
        Pump();
    }
    // Collects CODIGO of each selected bookmark in the selection's order, then returns to the
    // saved bookmark, so the calling test's current record does not change.
    std::vector<int> SelectedCodes() {
        std::vector<int> codes;
        TBookmark here = data->Bookmark();
        for (int i = 0; i < grid->SelectedBookmarks().SelectedCount(); ++i) {
            data->GotoBookmark(grid->SelectedBookmarks().GetItem(i));
            codes.push_back(data->FieldByName("CODIGO")->AsInteger());
        }
        data->GotoBookmark(here);
        return codes;
    }
};

TEST_F(SelectionKeysTest, ShiftArrowsExtendAndShrinkTheRecordSelection) {
    data->SetRecNo(5);
    Pump();
    // From record 5, three Shift+Down select 5 through 8 as record bookmarks (the codes match the
    // record numbers here), and Shift+Up shrinks the selection to 5 through 7 with record 7
    // current.
    for (int i = 0; i < 3; ++i) Key(VK_DOWN, true);
    EXPECT_EQ(SelectedCodes(), (std::vector<int>{5, 6, 7, 8}));
    EXPECT_EQ(grid->Selection().SelectionType(), gstRecordBookmarks);
    Key(VK_UP, true);
    EXPECT_EQ(SelectedCodes(), (std::vector<int>{5, 6, 7}));
    EXPECT_EQ(data->RecNo(), 7);
    // A move without Shift clears it.
    Key(VK_UP);
    EXPECT_TRUE(SelectedCodes().empty());
    EXPECT_EQ(grid->Selection().SelectionType(), gstNon);
}

// Without row select, Shift with Left, Right, Home and End extends what
// Shift with Down selected: the rectangle takes the columns moved to, and
// where rectangles are not allowed the selected records stay.
TEST_F(SelectionKeysTest, ShiftWithTheColumnKeysExtendsTheSelection) {
    grid->SetOptions(grid->Options() - TDBGridOptions{dgRowSelect});
    data->SetRecNo(3);
    Pump();
    TDBGridEhSelectionRect& rect = grid->Selection().Rect();
    // Shift+Down from record 3 to record 4 makes a rectangle. The cases run in order: Right widens
    // it to columns 0..1, Left narrows it to 0..0, End widens it to the last column and Home
    // narrows it back. Column 0 stays the anchor and the current cell stays inside.
    Key(VK_DOWN, true);
    ASSERT_EQ(grid->Selection().SelectionType(), gstRectangle);
    struct Case {
        int vk;
        int left, right;
    } cases[] = {{VK_RIGHT, 0, 1}, {VK_LEFT, 0, 0}, {VK_END, 0, 1}, {VK_HOME, 0, 0}};
    for (const Case& c : cases) {
        Key(c.vk, true);
        ASSERT_EQ(grid->Selection().SelectionType(), gstRectangle) << c.vk;
        EXPECT_EQ(rect.GetLeftCol(), c.left) << c.vk;
        EXPECT_EQ(rect.GetRightCol(), c.right) << c.vk;
        EXPECT_TRUE(rect.CellSelected(0, data->Bookmark())) << c.vk;
    }
    // Without Shift the column keys clear it.
    Key(VK_RIGHT);
    EXPECT_EQ(grid->Selection().SelectionType(), gstNon);

    // Rectangles are no longer allowed. Left returns to column 0 on record 4, and two Shift+Down
    // select records 4 to 6 as bookmarks, which the Shift column keys leave as they are.
    grid->SetAllowedSelections({gstRecordBookmarks, gstColumns, gstAll});
    Key(VK_LEFT);
    Key(VK_DOWN, true);
    Key(VK_DOWN, true);
    ASSERT_EQ(SelectedCodes(), (std::vector<int>{4, 5, 6}));
    for (int vk : {VK_RIGHT, VK_LEFT, VK_END, VK_HOME}) {
        Key(vk, true);
        EXPECT_EQ(SelectedCodes(), (std::vector<int>{4, 5, 6})) << vk;
    }
    EXPECT_EQ(grid->SelectedIndex(), 0);
}

TEST_F(SelectionKeysTest, CtrlDeleteAsksOnceForTheSelectedRecords) {
    // Shift+Down from record 1 selects records 1 and 2. One confirmation, shown as one consumed
    // step, deletes both, so Panela becomes the first record.
    Key(VK_DOWN, true);
    ASSERT_EQ(SelectedCodes(), (std::vector<int>{1, 2}));
    ScriptStep([] { PressKey(VK_RETURN); });
    Key(VK_DELETE, false, true);
    EXPECT_EQ(PendingScriptSteps(), 0u);
    EXPECT_EQ(data->RecordCount(), 6);
    data->First();
    EXPECT_EQ(Name(), "Panela");
}

TEST_F(KeyboardTest, CtrlASelectsAllOnlyWhenAllowed) {
    // Ctrl+A selects nothing without geaSelectAllEh, nor while gstAll is missing from the allowed
    // selections.
    grid->SetEditActions({geaCopyEh});
    Key('A', false, true);
    EXPECT_EQ(grid->Selection().SelectionType(), gstNon);
    grid->SetEditActions({geaCopyEh, geaSelectAllEh});
    grid->SetAllowedSelections({gstRecordBookmarks, gstRectangle});
    Key('A', false, true);
    EXPECT_EQ(grid->Selection().SelectionType(), gstNon);
    EXPECT_FALSE(grid->CanCopySelection());
    grid->SetAllowedSelections({gstRecordBookmarks, gstAll});
    Key('A', false, true);
    EXPECT_EQ(grid->Selection().SelectionType(), gstAll);
    EXPECT_TRUE(grid->CanCopySelection());
    EXPECT_TRUE(grid->CanDeleteSelection());
    // A full selection can be copied, but on a read-only grid it can be neither deleted nor cut.
    grid->SetReadOnly(true);
    EXPECT_FALSE(grid->CanDeleteSelection());
    EXPECT_FALSE(grid->CanCutToClipboard());
}

// A window's action list holds the framework's copy, cut and paste with Ctrl+C,
// Ctrl+X and Ctrl+V: on the focused grid they follow what the grid allows.
TEST_F(KeyboardTest, FrameworkEditActionsWorkOnTheFocusedGrid) {
    // The copy and cut actions belong to an action list owned by the form, and no target is set
    // for them.
    auto* actions = new TActionList(form);
    auto* copy = new TEditCopy(form);
    auto* cut = new TEditCut(form);
    copy->SetActionList(actions);
    cut->SetActionList(actions);
    grid->SetEditActions({geaCopyEh, geaSelectAllEh});
    grid->SetAllowedSelections({gstRecordBookmarks, gstAll});
    Key('A', false, true);
    ASSERT_EQ(grid->Selection().SelectionType(), gstAll);
    ASSERT_TRUE(OpenClipboard(nullptr));
    // The clipboard is emptied first, so finding Lentejas (record 7) later shows that the copy
    // wrote every record there.
    SetClipboardText("");
    CloseClipboard();
    Key('C', false, true);
    EXPECT_TRUE(copy->Enabled());
    std::string copied;
    ASSERT_TRUE(OpenClipboard(nullptr));
    GetClipboardText(copied);
    CloseClipboard();
    EXPECT_NE(copied.find("Lentejas"), std::string::npos);
    EXPECT_EQ(CurrentBackend().ClipboardText(), copied) << "the desktop's clipboard has it";
    // Cutting is not among the grid's edit actions: the action has no target.
    Key('X', false, true);
    EXPECT_FALSE(cut->Enabled());
    EXPECT_EQ(data->RecordCount(), 8);
    // With no edit actions the copy action's update disables it.
    grid->SetEditActions({});
    copy->Update();
    EXPECT_FALSE(copy->Enabled());
}

// The paste action's update asks at every idle whether there is anything to
// paste: another program's copy is not read for that (its owner would serve
// the whole text each time), only by the paste itself, once.
TEST_F(KeyboardTest, IdleUpdatesOfPasteReadNoOtherProgramsText) {
    auto* actions = new TActionList(form);
    auto* paste = new TEditPaste(form);
    paste->SetActionList(actions);
    // Starts disabled, so Enabled later shows that an idle update has run.
    paste->SetEnabled(false);
    grid->SetEditActions({geaPasteEh});
    grid->SetSelectedIndex(1);
    CopyInAnotherProgram("Garbanzo");
    // Idle between the cashier's keys, the grid focused.
    for (int i = 0; i < 3; ++i) ScriptStep([] { QueueKey(VK_DOWN); });
    while (PendingScriptSteps() > 0) Application->HandleMessage();
    Pump();
    EXPECT_TRUE(paste->Enabled()) << "another program's text is there to paste";
    EXPECT_EQ(data->RecNo(), 4);
    EXPECT_EQ(AnotherProgramsReads(), 0);

    // Ctrl+V reads the other program's text exactly once. CheckBrowseMode then posts the pasted
    // value into record 4's NOMBRE.
    QueueKey('V', false, true);
    Pump();
    EXPECT_EQ(AnotherProgramsReads(), 1);
    data->CheckBrowseMode();
    EXPECT_EQ(Name(), "Garbanzo");
}

TEST_F(KeyboardTest, DeleteEmptiesACheckBoxCellUnlessItsFieldIsRequired) {
    grid->Columns()->Add()->SetFieldName("ACTIVO");
    Pump();
    // The boolean field ACTIVO gets a check-box column, and selecting it makes a blank toggle the
    // value.
    ASSERT_EQ(Col(2)->GetColumnType(), ctCheckboxes);
    grid->SetSelectedIndex(2);
    Pump();
    // A blank steps the check box's value.
    ASSERT_TRUE(data->FieldByName("ACTIVO")->AsBoolean());
    TypeText(" ");
    Pump();
    EXPECT_FALSE(data->FieldByName("ACTIVO")->AsBoolean());
    TypeText(" ");
    Pump();
    EXPECT_TRUE(data->FieldByName("ACTIVO")->AsBoolean());
    data->FieldByName("ACTIVO")->SetRequired(true);
    // Delete leaves a required field's value in place and nulls it once the field is no longer
    // required.
    Key(VK_DELETE);
    EXPECT_FALSE(data->FieldByName("ACTIVO")->IsNull());
    data->FieldByName("ACTIVO")->SetRequired(false);
    Key(VK_DELETE);
    EXPECT_TRUE(data->FieldByName("ACTIVO")->IsNull());
}

TEST_F(KeyboardTest, LeavingTheGridDropsAnUntouchedNewRecord) {
    // A second grid on the form only gives the focus somewhere else to go.
    auto* other = new TDBGridEh(form);
    other->SetBounds(0, 310, 200, 80);
    other->SetParent(form);
    Key(VK_INSERT);
    ASSERT_EQ(data->State(), dsInsert);
    // Leaving the grid with an untouched inserted record cancels it, so the count stays 8.
    other->SetFocus();
    Pump();
    EXPECT_EQ(data->State(), dsBrowse);
    EXPECT_EQ(data->RecordCount(), 8);

    // A record with typed values is posted instead.
    grid->SetFocus();
    grid->SetSelectedIndex(1);
    Pump();
    // Typed but not yet confirmed, Pan is posted to the current record when the focus moves away.
    Key(VK_F2);
    TypeText("Pan");
    other->SetFocus();
    Pump();
    EXPECT_EQ(Name(), "Pan");
}

} // namespace tvtest
