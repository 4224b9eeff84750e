// The cell editor's drop-downs and buttons, driven by keys and the mouse:
// pick lists (with and without keys), the calendar, the calculator, up/down
// stepping and the column's further edit buttons; each choice reaches the
// field only when taken, and Esc leaves the field as it was.
#include <cmath>

#include "core/datetime.h"
#include "core/sysformat.h"
#include "editors/calculator.h"
#include "editors/editbuttoncontrol.h"
#include "editors/mrulist.h"
#include "editors/popupcalendar.h"
#include "editors/popuplistbox.h"
#include "framework/ui/imagelist.h"
#include "grid/gridinplaceedit.h"
#include "gridfixture.h"
#include "platform/backend/backend.h"
#include "platform/backend/headless.h"
#include "platform/window/input.h"
#include "platform/window/window.h"

namespace tvtest {

using namespace tv;
using namespace tv::win;

// Fixture for the drop-down tests: three records from Fill, one grid column each for CODIGO,
// NOMBRE and PRECIO, and the grid as the form's active control so that injected keys reach it.
class DropDownTest : public DataGridTest {
protected:
    // The columns are added before the data source is set. Pump processes the queued messages so
    // that the grid is laid out and focused before a test sends input.
    void SetUp() override {
        DataGridTest::SetUp();
        Fill(3);
        for (const char* n : {"CODIGO", "NOMBRE", "PRECIO"}) grid->Columns()->Add()->SetFieldName(n);
        grid->SetDataSource(source);
        form->SetActiveControl(grid);
        Pump();
    }
    // Selects the data column, lets the grid move to it, then opens the in-place editor with F2.
    // The dynamic_cast yields nullptr when no editor of this type is shown, which is why every
    // caller asserts the result.
    TDBGridInplaceEdit* EditColumn(int i) {
        grid->SetSelectedIndex(i);
        Pump();
        Key(VK_F2);
        return dynamic_cast<TDBGridInplaceEdit*>(grid->InplaceEditor());
    }
    // PressKey followed by Pump, so the key's effects can be checked on return. The modifiers come
    // in the order shift, ctrl, alt; VK_DOWN with alt=true is the Alt+Down that opens a drop-down.
    void Key(int vk, bool shift = false, bool ctrl = false, bool alt = false) {
        PressKey(vk, shift, ctrl, alt);
        Pump();
    }
    // A click at a point of a control's client area, through the queue.
    void ClickOn(TControl* c, int x, int y) {
        // The queue takes screen coordinates. The move comes before the click so that the pointer
        // is over the target when the button goes down.
        POINT p = c->ClientToScreen({x, y});
        QueueMouseMove(p.x, p.y);
        QueueClick(p.x, p.y);
        Pump();
        // Advancing the clock by 1000 keeps the next click from pairing with this one into a
        // double click.
        clock->Advance(1000);
    }
    // Clicks the button's horizontal centre at a quarter of its height, or at three quarters for
    // lowerHalf; with a height of 20 that is y=5 or y=15. On an up/down button the upper half
    // steps up and the lower half steps down.
    void ClickButton(TDBGridInplaceEdit* e, int index, bool lowerHalf = false) {
        TEditButtonControlEh* b = e->ButtonControl(index);
        ASSERT_TRUE(b && b->Visible());
        ClickOn(b, b->Width() / 2, lowerHalf ? b->Height() * 3 / 4 : b->Height() / 4);
    }
    TField* F(const char* name) { return data->FieldByName(name); }
};

// The pick list has three entries but the key list only two, so the drop-down shows two. The text
// shows the entry ("Dos") while the field receives the key at the same index (20). The record's
// CODIGO is 1, which matches no key, so the text starts empty.
TEST_F(DropDownTest, KeyListShowsOnlyKeyedEntriesAndPostsTheChosenKey) {
    TColumnEh* c = Col(0);
    for (const char* e : {"Uno", "Dos", "Tres"}) c->PickList()->Add(e);
    for (const char* k : {"10", "20"}) c->KeyList()->Add(k);
    TDBGridInplaceEdit* e = EditColumn(0);
    ASSERT_TRUE(e);
    ASSERT_EQ(e->EditKind(), ekPickListEh);
    Key(VK_DOWN, false, false, true);
    ASSERT_TRUE(e->PopupOpen());
    TPopupListboxEh* list = e->PickListBox();
    EXPECT_TRUE(IsWindowVisible(list->Handle()));
    EXPECT_EQ(list->Items()->Count(), 2);
    // The main button stays drawn pressed while its list is open, and is released again when the
    // list closes.
    EXPECT_TRUE(e->ButtonControl(0)->AlwaysDown());
    // With no entry current, the first Down selects index 0 and the second selects index 1.
    Key(VK_DOWN);
    Key(VK_DOWN);
    EXPECT_EQ(list->ItemIndex(), 1);
    EXPECT_EQ(e->Text(), "Dos");
    // Esc: the field and the text stay as they were.
    Key(VK_ESCAPE);
    EXPECT_FALSE(e->PopupOpen());
    EXPECT_FALSE(e->ButtonControl(0)->AlwaysDown());
    EXPECT_EQ(e->Text(), "");
    EXPECT_EQ(F("CODIGO")->AsInteger(), 1);
    // The button and a click on the second entry choose it.
    ClickButton(e, 0);
    ASSERT_TRUE(e->PopupOpen());
    // x=10 and the middle of the second row, e.g. 16+8=24 for rows 16 high, which is the entry at
    // index 1.
    ClickOn(list, 10, list->ItemHeight() + list->ItemHeight() / 2);
    EXPECT_FALSE(e->PopupOpen());
    EXPECT_EQ(e->Text(), "Dos");
    // Enter posts the chosen key: index 1 of the key list, 20.
    Key(VK_RETURN);
    EXPECT_EQ(F("CODIGO")->AsInteger(), 20);
}

// The image beside the edited text is the one of the entry the text becomes,
// chosen from the list or completed by typing.
TEST_F(DropDownTest, TheImageBesideTheTextFollowsTheEntryChosenOrTyped) {
    // Three solid 16x16 bitmaps, red, lime and blue, at image indices 0, 1 and 2, matching the
    // three pick-list entries in order.
    auto* images = new TImageList(form);
    for (TColor colour : {clRed, clLime, clBlue}) {
        TBitmap b;
        b.SetSize(16, 16);
        b.Canvas()->Brush()->SetColor(colour);
        b.Canvas()->FillRect({0, 0, 16, 16});
        images->Add(&b, nullptr);
    }
    TColumnEh* c = Col(1);
    for (const char* entry : {"Arroz", "Café", "Panela"}) c->PickList()->Add(entry);
    c->SetImageList(images);
    c->SetShowImageAndText(true);
    TDBGridInplaceEdit* e = EditColumn(1);
    ASSERT_TRUE(e);
    // Samples 10 pixels into the editor at mid-height. The point goes through screen coordinates
    // into the grid's client coordinates, which PixelAt reads.
    auto imageColour = [&] {
        POINT p = grid->ScreenToClient(e->ClientToScreen({10, e->ClientHeight() / 2}));
        return PixelAt(p.x, p.y);
    };
    // The text starts as Arroz, entry 0, so its image is red.
    EXPECT_EQ(imageColour(), RGB(255, 0, 0));
    // Alt+Down opens the list at Arroz, Down moves to Café, and Enter takes it into the text
    // without posting.
    Key(VK_DOWN, false, false, true);
    Key(VK_DOWN);
    Key(VK_RETURN);
    ASSERT_EQ(e->Text(), "Café");
    EXPECT_EQ(imageColour(), RGB(0, 255, 0));
    e->SelectAll();
    // "pa" is completed to the entry starting with those letters, Panela (index 2, blue).
    TypeText("pa");
    Pump();
    ASSERT_EQ(e->Text(), "Panela");
    EXPECT_EQ(imageColour(), RGB(0, 0, 255));
    // A text of no entry shows the column's image for such texts: none here.
    e->SelectAll();
    TypeText("x");
    Pump();
    // -1 means no image, so the sampled pixel is the editor's own background colour.
    EXPECT_EQ(e->CellImageIndex(), -1);
    EXPECT_EQ(imageColour(), ColorToRGB(e->Color()));
}

TEST_F(DropDownTest, PickListChosenByKeysAndASecondButtonClickClosesIt) {
    for (const char* e : {"Arroz", "Frijol", "Lenteja"}) Col(1)->PickList()->Add(e);
    TDBGridInplaceEdit* e = EditColumn(1);
    ASSERT_TRUE(e);
    ClickButton(e, 0);
    ASSERT_TRUE(e->PopupOpen()); // the click that opened it does not close it
    // The list opens on the entry of the current text, Arroz at index 0.
    EXPECT_EQ(e->PickListBox()->ItemIndex(), 0);
    ClickButton(e, 0);
    EXPECT_FALSE(e->PopupOpen());
    Key(VK_RETURN, false, true); // Ctrl+Enter opens it too
    ASSERT_TRUE(e->PopupOpen());
    // Page Down goes from index 0 to the last of the three entries, Lenteja.
    Key(VK_NEXT);
    Key(VK_RETURN);
    EXPECT_FALSE(e->PopupOpen());
    EXPECT_EQ(e->Text(), "Lenteja");
    // The first Enter took the entry into the text and closed the list; this one posts it.
    Key(VK_RETURN);
    EXPECT_EQ(F("NOMBRE")->AsString(), "Lenteja");
}

// A drop-down button on the numeric PRECIO column gives the calculator. It starts at the field's
// 1000.5; "*2" and Enter compute 2001, a second Enter copies that into the text, and a third posts
// it.
TEST_F(DropDownTest, CalculatorComputesIntoANumericCell) {
    Col(2)->SetButtonStyle(cbsDropDown);
    TDBGridInplaceEdit* e = EditColumn(2);
    ASSERT_TRUE(e);
    ASSERT_EQ(e->EditKind(), ekDropDownEh);
    Key(VK_DOWN, false, false, true);
    ASSERT_TRUE(e->PopupOpen());
    EXPECT_EQ(e->ActivePopup(), e->GetCalculatorPopup());
    EXPECT_DOUBLE_EQ(e->GetCalculatorPopup()->DisplayValue(), 1000.5);
    TypeText("*2");
    Pump();
    Key(VK_RETURN); // computes
    EXPECT_TRUE(e->PopupOpen());
    Key(VK_RETURN); // takes it
    EXPECT_FALSE(e->PopupOpen());
    EXPECT_EQ(e->Text(), FloatToStr(2001));
    Key(VK_RETURN);
    EXPECT_DOUBLE_EQ(F("PRECIO")->AsFloat(), 2001);
    // Esc leaves the value.
    Key(VK_F2);
    ClickButton(e, 0);
    ASSERT_TRUE(e->PopupOpen());
    TypeText("+5");
    Pump();
    Key(VK_ESCAPE);
    EXPECT_FALSE(e->PopupOpen());
    EXPECT_EQ(e->Text(), F("PRECIO")->Text());
    EXPECT_DOUBLE_EQ(F("PRECIO")->AsFloat(), 2001);
}

// Each click on an up/down half changes PRECIO by the increment of 5 and writes the field at once,
// without Enter: 1000.5+5=1005.5, then two lower-half clicks give 1005.5-10=995.5.
TEST_F(DropDownTest, UpDownButtonStepsByTheIncrement) {
    Col(2)->SetButtonStyle(cbsUpDown);
    Col(2)->SetIncrement(5);
    TDBGridInplaceEdit* e = EditColumn(2);
    ASSERT_TRUE(e);
    ASSERT_EQ(e->ButtonControl(0)->Style(), ebsUpDownEh);
    ClickButton(e, 0);
    EXPECT_DOUBLE_EQ(F("PRECIO")->AsFloat(), 1005.5);
    ClickButton(e, 0, true);
    ClickButton(e, 0, true);
    EXPECT_DOUBLE_EQ(F("PRECIO")->AsFloat(), 995.5);
    // Text typed first is taken before the step.
    e->SelectAll();
    TypeText("10");
    Pump();
    ClickButton(e, 0);
    EXPECT_DOUBLE_EQ(F("PRECIO")->AsFloat(), 15);
}

// The list is opened only to learn the screen point of the third entry (row index 2, at 2.5 item
// heights), then closed. The drag starts on the button's centre and is released on that point,
// which chooses Lenteja and closes the list.
TEST_F(DropDownTest, DraggingFromTheButtonIntoThePickListChoosesTheEntryReleasedOn) {
    for (const char* e : {"Arroz", "Frijol", "Lenteja"}) Col(1)->PickList()->Add(e);
    TDBGridInplaceEdit* e = EditColumn(1);
    ASSERT_TRUE(e);
    Key(VK_DOWN, false, false, true);
    TPopupListboxEh* list = e->PickListBox();
    POINT to = list->ClientToScreen({10, 2 * list->ItemHeight() + list->ItemHeight() / 2});
    Key(VK_ESCAPE);
    TEditButtonControlEh* b = e->ButtonControl(0);
    POINT from = b->ClientToScreen({b->Width() / 2, b->Height() / 2});
    QueueDrag(from.x, from.y, to.x, to.y, 6);
    Pump();
    EXPECT_FALSE(e->PopupOpen());
    EXPECT_EQ(e->Text(), "Lenteja");
    Key(VK_RETURN);
    EXPECT_EQ(F("NOMBRE")->AsString(), "Lenteja");
}

TEST_F(DropDownTest, DoubleClickStepsToTheNextPickListValueWhenTheColumnAsks) {
    for (const char* e : {"Arroz", "Café", "Panela"}) Col(1)->PickList()->Add(e);
    TDBGridInplaceEdit* e = EditColumn(1);
    ASSERT_TRUE(e);
    // Holds Shift down around the double click when asked. The clock is advanced so that
    // successive double clicks are not merged.
    auto doubleClick = [&](bool shift) {
        POINT p = e->ClientToScreen({5, e->Height() / 2});
        if (shift) InjectKey(VK_SHIFT, true);
        QueueMouseMove(p.x, p.y);
        QueueDoubleClick(p.x, p.y);
        Pump();
        if (shift) InjectKey(VK_SHIFT, false);
        Pump();
        clock->Advance(1000);
    };
    // Without SetDblClickNextVal a double click leaves the field at Arroz.
    doubleClick(false);
    EXPECT_EQ(F("NOMBRE")->AsString(), "Arroz");
    Col(1)->SetDblClickNextVal(true);
    doubleClick(false);
    // With it, each double click posts the next entry, and Shift steps back: Café, then Arroz,
    // then Panela.
    EXPECT_EQ(F("NOMBRE")->AsString(), "Café");
    EXPECT_EQ(e->Text(), "Café");
    doubleClick(true);
    doubleClick(true);
    // Back past the first entry to the last.
    EXPECT_EQ(F("NOMBRE")->AsString(), "Panela");
}

// The added edit button appears in the editor as ButtonControl(1), at the right edge of the client
// area, while ButtonControl(0) is the main button. The text rectangle ends 2 pixels plus the
// button area's width short of the editor's width.
TEST_F(DropDownTest, ExtraButtonsFireByClickAndShortcut) {
    TEditButtonEh* b = Col(1)->EditButtons()->Add();
    b->SetVisible(true);
    b->SetStyle(ebsPlusEh);
    b->SetShortCut(ShortCut('B', {ssCtrl}));
    int clicks = 0, downs = 0;
    b->OnClick = [&](TObject*, bool&) { ++clicks; };
    b->OnDown = [&](TObject*, bool, bool&, bool&) { ++downs; };
    TDBGridInplaceEdit* e = EditColumn(1);
    ASSERT_TRUE(e);
    EXPECT_FALSE(e->ButtonControl(0)->Visible()); // a plain cell has no main button
    TEditButtonControlEh* bc = e->ButtonControl(1);
    ASSERT_TRUE(bc && bc->Visible());
    EXPECT_EQ(bc->Left() + bc->Width(), e->ClientWidth());
    EXPECT_EQ(e->GetTextRect().right, e->Width() - 2 - e->ButtonAreaWidth());
    // A click fires OnDown and OnClick once each. Ctrl+B, the button's shortcut, fires both again,
    // and neither changes the text.
    ClickButton(e, 1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(downs, 1);
    Key('B', false, true);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(downs, 2);
    EXPECT_EQ(e->Text(), "Arroz");
}

// The active MRU list drops down while typing with the stored texts that begin with the typed
// text, ignoring case: "arr" matches the two "Arroz" texts.
TEST_F(DropDownTest, RecentTextsDropDownWhileTypingAndEnterTakesOne) {
    TMRUListEh* mru = Col(1)->MRUList();
    mru->SetActive(true);
    for (const char* t : {"Arroz blanco", "Arroz integral", "Azúcar"}) mru->AddText(t);
    TDBGridInplaceEdit* e = EditColumn(1);
    ASSERT_TRUE(e);
    TypeText("arr");
    Pump();
    ASSERT_TRUE(e->MRUListDroppedDown());
    TMRUListboxEh* box = e->MRUListBox();
    EXPECT_TRUE(IsWindowVisible(box->Handle()));
    EXPECT_EQ(box->Items()->Count(), 2);
    // Esc closes it and keeps the typed text.
    Key(VK_ESCAPE);
    EXPECT_FALSE(e->MRUListDroppedDown());
    EXPECT_EQ(e->Text(), "arr");
    TypeText("o");
    Pump();
    ASSERT_TRUE(e->MRUListDroppedDown());
    // The first Down selects index 0 and the second selects Arroz integral. Enter takes it into
    // the text, and the next Enter posts it.
    Key(VK_DOWN);
    Key(VK_DOWN);
    Key(VK_RETURN);
    EXPECT_FALSE(e->MRUListDroppedDown());
    EXPECT_EQ(e->Text(), "Arroz integral");
    Key(VK_RETURN);
    EXPECT_EQ(F("NOMBRE")->AsString(), "Arroz integral");
    // What is posted from the editor joins the list.
    Key(VK_DOWN);
    Key(VK_F2);
    e->SelectAll();
    TypeText("Lenteja roja");
    Key(VK_RETURN);
    EXPECT_GE(mru->Items()->IndexOf("Lenteja roja"), 0);
}

// Fixture for the calendar tests: a dataset with a single ftDate field and one appended, posted
// record, so FECHA starts null and the column edits with the calendar.
class CalendarCellTest : public DataGridTest {
protected:
    void SetUp() override {
        DataGridTest::SetUp();
        days = new TClientDataSet(form);
        days->FieldDefs().Add("FECHA", ftDate);
        days->CreateDataSet();
        days->Append();
        days->Post();
        source->SetDataSet(days);
        grid->SetDataSource(source);
        form->SetActiveControl(grid);
        Pump();
    }
    TClientDataSet* days = nullptr;
};

TEST_F(CalendarCellTest, EmptyDateOpensOnTodayAndTheChosenDayIsPosted) {
    PressKey(VK_F2);
    Pump();
    auto* e = dynamic_cast<TDBGridInplaceEdit*>(grid->InplaceEditor());
    ASSERT_TRUE(e);
    ASSERT_EQ(e->EditKind(), ekCalendarEh);
    PressKey(VK_DOWN, false, false, true);
    Pump();
    ASSERT_TRUE(e->PopupOpen());
    TDateTime today = Date();
    // An empty date opens the calendar on today. The comparison is on TDateTime as double, whose
    // whole unit is one day.
    EXPECT_EQ(double(e->CalendarPopup()->Date()), double(today));
    // Right moves the calendar one day on; Esc discards that, and FECHA stays null.
    PressKey(VK_RIGHT);
    PressKey(VK_ESCAPE);
    Pump();
    EXPECT_FALSE(e->PopupOpen());
    EXPECT_TRUE(days->FieldByName("FECHA")->IsNull());
    PressKey(VK_DOWN, false, false, true);
    PressKey(VK_RIGHT);
    PressKey(VK_RETURN);
    Pump();
    EXPECT_FALSE(e->PopupOpen());
    // Reopened, Right then Enter posts today plus one day.
    EXPECT_EQ(double(days->FieldByName("FECHA")->AsDateTime()), double(today) + 1);
}

} // namespace tvtest
