// The grid's find dialog as a person uses it: Ctrl+F on a grid, a text typed,
// Enter and Ctrl+Enter stepping through the matches forward and backward,
// the match, case and format choices, "<All>" columns, and the message when
// nothing is found.
#include "core/stringlist.h"
#include "editors/dbcheckbox.h"
#include "editors/dbcombobox.h"
#include "exchange_fixture.h"
#include "framework/ui/application.h"
#include "framework/ui/basiccontrols.h"
#include "framework/ui/screen.h"
#include "grid/column.h"
#include "grid/gridunit.h"
#include "gridservices/find/finddialog.h"
#include "platform/backend/headless.h"
#include "platform/window/input.h"

namespace tvtest {
namespace {

using namespace tv;
using namespace tv::win;

// Adds records 4 and 5 so that "café" in NOMBRE matches records 1, 4 and 5 in different cases, and
// "molido" matches record 4 only in NOTA and record 5 in NOMBRE.
class FindDialogTest : public ExchangeTest {
protected:
    void SetUp() override {
        ExchangeTest::SetUp();
        InitializeGridFindUnit();
        Append(data, 4, "CAFÉ TOSTADO", 3, 0, "molido aparte");
        Append(data, 5, "Café molido", 1.5, 0, nullptr);
        // Each test starts on record 1 with the grid focused; Pump lets the focus settle before
        // any key is pressed.
        data->First();
        grid->SetFocus();
        Pump();
    }
    void TearDown() override {
        // The find unit is finalized before the base fixture tears down, the reverse of the order
        // in SetUp.
        FinalizeGridFindUnit();
        ExchangeTest::TearDown();
    }

    // Opens the dialog with Ctrl+F on the grid and runs `person` in it.
    void Find(std::function<void(TDBGridEhFindDlg*)> person) {
        bool opened = false;
        // The step is queued before Ctrl+F is pressed because the dialog opens modally while the
        // key is handled. `opened` shows afterwards that the step ran, and ClearScript leaves no
        // step behind for a later key.
        ScriptStep([&] {
            opened = true;
            TDBGridEhFindDlg* d = DBGridEhFindDlg();
            // An ASSERT here returns only from this lambda, not from the test.
            ASSERT_NE(d, nullptr);
            ASSERT_TRUE(d->Visible());
            person(d);
        });
        PressKey('F', false, true);
        Pump();
        EXPECT_TRUE(opened);
        ClearScript();
    }
    int Code() { return data->FieldByName("CODIGO")->AsInteger(); }
    // Types over what the text box holds, as a person does.
    static void Retype(TDBGridEhFindDlg* d, const std::string& text) {
        d->cbText->SetFocus();
        // Selecting everything first makes the typed text replace the box's old text instead of
        // adding to it.
        d->cbText->SelectAll();
        TypeText(text);
    }
    std::string ColumnName() { return grid->CurrentColumn()->FieldName(); }
};

TEST_F(FindDialogTest, CtrlFOpensTheDialogOnTheCurrentColumn) {
    // Moves from CODIGO to NOMBRE, so the dialog takes NOMBRE as its column.
    PressKey(VK_RIGHT);
    Find([&](TDBGridEhFindDlg* d) {
        EXPECT_EQ(d->Caption(), "Find text");
        EXPECT_EQ(d->Grid(), grid);
        EXPECT_TRUE(d->FormState().Contains(fsModal));
        EXPECT_EQ(d->ActiveControl(), d->cbText);
        std::vector<std::string> entries;
        for (int i = 0; i < d->cbFindIn->Items()->Count(); ++i) entries.push_back(d->cbFindIn->Items()->Strings(i));
        EXPECT_EQ(entries, (std::vector<std::string>{"CODIGO", "NOMBRE", "PRECIO", "FECHA", "NOTA", "<All>"}));
        EXPECT_EQ(d->cbFindIn->Text(), "NOMBRE");
        ASSERT_EQ(d->SearchColumns().size(), 1u);
        EXPECT_EQ(d->SearchColumns()[0]->FieldName(), "NOMBRE");
        EXPECT_EQ(d->cbMatchinType->Text(), "From any part of field");
        EXPECT_EQ(d->cbFindDirection->Text(), "All");
        EXPECT_EQ(d->cbCharCase->State(), cbUnchecked);
        EXPECT_EQ(d->cbUseFormat->State(), cbChecked);
        PressKey(VK_ESCAPE);
    });
    EXPECT_FALSE(DBGridEhFindDlg()->Visible());
    // Without the option the key starts nothing.
    grid->SetOptionsEh(grid->OptionsEh() - TDBGridEhOptions{dghDialogFind});
    // With dghDialogFind removed, the dialog stays hidden.
    PressKey('F', false, true);
    Pump();
    EXPECT_FALSE(DBGridEhFindDlg()->Visible());
}

TEST_F(FindDialogTest, EnterStepsForwardAndCtrlEnterBackward) {
    PressKey(VK_RIGHT);
    std::vector<int> seen;
    Find([&](TDBGridEhFindDlg* d) {
        // Traced with seen {1,4,5,5,4,1,1}: Enter finds 1, 4 and 5, and the fourth Enter finds
        // nothing, staying on 5 with one message. Ctrl+Enter then goes back to 4 and 1, and its
        // third press stays on 1 with a second message.
        TypeText("café");
        for (int i = 0; i < 4; ++i) {
            PressKey(VK_RETURN);
            seen.push_back(Code());
        }
        EXPECT_EQ(said, (std::vector<std::string>{"String \"café\" not found."}));
        // Ctrl turns the direction round; the start of the data ends it too.
        for (int i = 0; i < 3; ++i) {
            PressKey(VK_RETURN, false, true);
            seen.push_back(Code());
        }
        EXPECT_EQ(said.size(), 2u);
        // The text went into the list once, whatever its case.
        Retype(d, "CAFÉ");
        PressKey(VK_RETURN);
        EXPECT_EQ(d->cbText->Items()->Count(), 1);
        PressKey(VK_ESCAPE);
    });
    EXPECT_EQ(seen, (std::vector<int>{1, 4, 5, 5, 4, 1, 1}));
    EXPECT_EQ(ColumnName(), "NOMBRE");
}

TEST_F(FindDialogTest, WholeFieldMatchesOtherCaseOnlyWithoutMatchCase) {
    PressKey(VK_RIGHT);
    Find([&](TDBGridEhFindDlg* d) {
        // Alt+H moves focus to the match-type box, where typing W picks "Whole field".
        PressKey('H', false, false, true); // Matc&h:
        EXPECT_EQ(d->ActiveControl(), d->cbMatchinType);
        TypeText("W");
        EXPECT_EQ(d->cbMatchinType->Text(), "Whole field");
        d->cbText->SetFocus();
        TypeText("café tostado");
        PressKey(VK_RETURN);
        EXPECT_EQ(Code(), 4);
        // Returning to record 1 means a failed search shows as the grid staying on 1.
        data->First();
        PressKey('C', false, false, true); // Match &Case
        EXPECT_EQ(d->cbCharCase->State(), cbChecked);
        Retype(d, "café tostado");
        PressKey(VK_RETURN);
        EXPECT_EQ(Code(), 1) << "nothing found: the grid stays where it was";
        EXPECT_EQ(said.size(), 1u);
        PressKey(VK_ESCAPE);
    });
}

TEST_F(FindDialogTest, AllColumnsFindTheCellAndMakeItsColumnCurrent) {
    Find([&](TDBGridEhFindDlg* d) {
        // Typing "<" picks "<All>", which widens the search to all five columns.
        PressKey('I', false, false, true); // Find &in:
        TypeText("<");
        EXPECT_EQ(d->cbFindIn->Text(), "<All>");
        EXPECT_EQ(d->SearchColumns().size(), 5u);
        d->cbText->SetFocus();
        TypeText("molido");
        PressKey(VK_RETURN);
        // The first "molido" is in record 4's NOTA, so that column becomes current; the next is in
        // record 5's NOMBRE, which stays current after the dialog closes.
        EXPECT_EQ(Code(), 4);
        EXPECT_EQ(ColumnName(), "NOTA");
        PressKey(VK_RETURN);
        EXPECT_EQ(Code(), 5);
        EXPECT_EQ(ColumnName(), "NOMBRE");
        PressKey(VK_ESCAPE);
    });
    EXPECT_EQ(ColumnName(), "NOMBRE");
}

TEST_F(FindDialogTest, MatchFormatReadsTheCellAsShown) {
    TColumnEh* precio = grid->Columns()->Items(2);
    precio->SetDisplayFormat("0.00");
    const std::string shown = precio->DisplayText(), plain = precio->Field()->Text(); // 1.5 on the first row
    ASSERT_NE(shown, plain);
    PressKey(VK_RIGHT);
    PressKey(VK_RIGHT);
    Find([&](TDBGridEhFindDlg* d) {
        // Records 1 and 5 both hold 1.5. With the format on, the shown text matches both as a
        // whole field; with it off, the shown text matches nothing and the search stays on 5.
        PressKey('H', false, false, true);
        TypeText("W");
        Retype(d, shown);
        PressKey(VK_RETURN);
        EXPECT_EQ(Code(), 1);
        PressKey(VK_RETURN);
        EXPECT_EQ(Code(), 5);
        EXPECT_TRUE(said.empty());
        PressKey('O', false, false, true); // Match F&ormat
        EXPECT_EQ(d->cbUseFormat->State(), cbUnchecked);
        Retype(d, shown);
        PressKey(VK_RETURN);
        EXPECT_EQ(said.size(), 1u);
        EXPECT_EQ(Code(), 5);
        Retype(d, plain);
        PressKey(VK_DELETE); // the rest the box proposes from its list
        EXPECT_EQ(d->cbText->Text(), plain);
        PressKey(VK_RETURN);
        EXPECT_EQ(Code(), 1);
        PressKey(VK_ESCAPE);
    });
}

TEST_F(FindDialogTest, WithoutAnOpenDatasetNothingIsFound) {
    // Opened this way the dialog is modeless and stays on top. A dataset closed under it makes
    // Find report "not found" without moving anything.
    ShowGridFindDialog(grid, "café", "", {}, false);
    TDBGridEhFindDlg* d = DBGridEhFindDlg();
    EXPECT_TRUE(d->Visible());
    EXPECT_FALSE(d->FormState().Contains(fsModal));
    EXPECT_EQ(d->FormStyle(), fsStayOnTop);
    EXPECT_EQ(d->cbText->Text(), "café");
    data->Close();
    Pump();
    d->bFind->Click();
    EXPECT_EQ(said, (std::vector<std::string>{"String \"café\" not found."}));
    // Not modal: Esc closes it.
    d->cbText->SetFocus();
    PressKey(VK_ESCAPE);
    Pump();
    EXPECT_FALSE(d->Visible());
    // A grid freed under the dialog is forgotten.
    delete grid;
    // Clearing the fixture's pointer keeps it from holding the freed grid; the dialog's own Grid()
    // reads null once the grid is deleted.
    grid = nullptr;
    EXPECT_EQ(d->Grid(), nullptr);
}

} // namespace
} // namespace tvtest
