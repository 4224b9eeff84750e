// TComboBox and TListBox on a form.
#include "formfixture.h"
#include "framework/ui/stdctrls/combobox.h"
#include "framework/ui/stdctrls/listbox.h"
#include "platform/controls/comboboxmessages.h"
#include "platform/window/paint.h"

namespace tvtest {
namespace {

using namespace tv;
using namespace tv::win;

// What a descendant such as the serial port's combo box does: act on the
// change before the form's handler runs.
class HookedCombo : public TComboBox {
public:
    using TComboBox::TComboBox;
    // Change dereferences this without a check, so it has to point at a live vector before the
    // combo can report any change.
    std::vector<std::string>* log = nullptr;

protected:
    // Logs the text under "hook:" first and only then calls the base Change. This call order is
    // why the test expects the hook entry ahead of the form's OnChange entry.
    void Change() override {
        log->push_back("hook:" + Text());
        TComboBox::Change();
    }
};

using ListControl = FormTest;

TEST_F(ListControl, ComboItemsIndexAndChangeOrder) {
    std::vector<std::string> log;
    auto* c = new HookedCombo(form);
    c->log = &log;
    c->SetStyle(csDropDownList);
    c->Items()->Add("COM1");
    c->Items()->Add("COM2");
    // The expectations after SetParent check that an index chosen here carries over once the
    // window has been made.
    c->SetItemIndex(1); // before the window exists
    c->SetParent(form);
    c->SetBounds(10, 10, 150, 24);
    c->OnChange = [&](TObject*) { log.push_back("form:" + c->Text()); };
    c->OnSelect = [&](TObject*) { log.push_back("select"); };
    EXPECT_EQ(c->ItemIndex(), 1);
    EXPECT_EQ(c->Text(), "COM2");
    // COM3 arrives after index 1 was chosen. One Down from COM2 therefore lands on it at index 2.
    c->Items()->Add("COM3");
    Focus(c);
    // A single Down must produce the override's entry, then OnChange, then OnSelect, all with the
    // new text COM3.
    PressKey(VK_DOWN);
    EXPECT_EQ(log, (std::vector<std::string>{"hook:COM3", "form:COM3", "select"}));
    // Setting the index from the program tells nobody.
    log.clear();
    c->SetItemIndex(0);
    EXPECT_TRUE(log.empty());
    // Items survive the window being made again.
    c->SetSorted(true);
    EXPECT_EQ(c->Items()->Count(), 3);
    EXPECT_EQ(c->Text(), "COM1");
    // Index 7 is past the three items, so the list throws instead of returning a string.
    EXPECT_THROW(c->Items()->Strings(7), EStringListError);
    // An out-of-range index leaves nothing selected and reads back as -1 rather than being clamped
    // to the last item.
    c->SetItemIndex(99);
    EXPECT_EQ(c->ItemIndex(), -1);
}

TEST_F(ListControl, ComboDropDownEventsAndDropDownCount) {
    auto* c = new TComboBox(form);
    c->SetParent(form);
    c->SetBounds(10, 10, 150, 24);
    c->SetStyle(csDropDownList);
    for (int i = 0; i < 20; ++i) c->Items()->Add("Item " + std::to_string(i));
    // Only five of the twenty items may show at once when dropped.
    c->SetDropDownCount(5);
    int drops = 0, closes = 0;
    c->OnDropDown = [&](TObject*) { ++drops; };
    c->OnCloseUp = [&](TObject*) { ++closes; };
    Focus(c);
    c->SetDroppedDown(true);
    EXPECT_TRUE(c->DroppedDown());
    RECT r;
    combobox::GetDroppedControlRect(c->Handle(), r);
    int itemH = combobox::GetItemHeight(c->Handle(), 0);
    // The dropped rectangle includes the combo's own face, so subtracting its height leaves the
    // list part. That part may be at most five item heights plus a small allowance for its border.
    EXPECT_LE(r.Height() - c->Height(), 5 * itemH + 4);
    EXPECT_EQ(GetFocus(), c->Handle());
    // Escape closes the list. One open and one close must give exactly one OnDropDown and one
    // OnCloseUp.
    PressKey(VK_ESCAPE);
    EXPECT_FALSE(c->DroppedDown());
    EXPECT_EQ(drops, 1);
    EXPECT_EQ(closes, 1);
}

TEST_F(ListControl, ListBoxOwnerDrawAndItemAtPos) {
    auto* lb = new TListBox(form);
    lb->SetParent(form);
    lb->SetBounds(10, 10, 150, 120);
    lb->SetStyle(lbOwnerDrawVariable);
    std::vector<int> drawn;
    // Heights grow with the index: items 0, 1 and 2 measure 20, 22 and 24.
    lb->OnMeasureItem = [](TWinControl*, int index, int& h) { h = 20 + index * 2; };
    lb->OnDrawItem = [&](TWinControl* c, int index, RECT rect, TOwnerDrawState) {
        drawn.push_back(index);
        static_cast<TListBox*>(c)->Canvas()->TextOut(rect.left, rect.top, "x");
    };
    for (const char* s : {"a", "b", "c"}) lb->Items()->Add(s);
    // Item 2 starts below items 0 and 1: 20 + 22 = 42.
    EXPECT_EQ(lb->ItemRect(2).top, 20 + 22);
    // y 45 lies inside item 2's band, 42 to 66.
    EXPECT_EQ(lb->ItemAtPos({5, 45}, true), 2);
    // y 110 is below the last item, which ends at 66. With the flag true, no item is found.
    EXPECT_EQ(lb->ItemAtPos({5, 110}, true), -1);
    // With the flag false, the same point gives the index one past the last item, 3.
    EXPECT_EQ(lb->ItemAtPos({5, 110}, false), 3);
    UpdateWindow(lb->Handle());
    // After UpdateWindow, each item has gone through OnDrawItem once, in index order.
    EXPECT_EQ(drawn, (std::vector<int>{0, 1, 2}));
    int clicks = 0;
    lb->OnClick = [&](TObject*) { ++clicks; };
    Focus(lb);
    PressKey(VK_DOWN);
    // The first Down selects item 0 and the second selects item 1. Each keyboard move fires
    // OnClick, hence two clicks.
    PressKey(VK_DOWN);
    EXPECT_EQ(lb->ItemIndex(), 1);
    EXPECT_EQ(clicks, 2);
    lb->SetMultiSelect(true);
    // The three items must still be there after the style change.
    EXPECT_EQ(lb->Items()->Count(), 3);
    lb->SetSelected(0, true);
    lb->SetSelected(2, true);
    EXPECT_EQ(lb->SelCount(), 2);
    EXPECT_TRUE(lb->Selected(2));
}

// A list box's own window scrolls with the wheel its events leave.
TEST_F(ListControl, ListBoxScrollsWithTheWheelItsEventsLeave) {
    auto* lb = new TListBox(form);
    lb->SetParent(form);
    lb->SetBounds(10, 10, 150, 120);
    for (int i = 0; i < 40; ++i) lb->Items()->Add("Artículo " + std::to_string(i));
    bool take = false;
    // handled is copied from take, so the test decides for each turn whether the event keeps the
    // wheel for itself.
    lb->OnMouseWheel = [&](TObject*, TShiftState, int, POINT, bool& handled) { handled = take; };
    Focus(lb);
    POINT p = lb->ClientToScreen(POINT{20, 20});
    // A negative delta is one notch down.
    QueueWheel(p.x, p.y, -WHEEL_DELTA);
    Application->ProcessMessages();
    EXPECT_EQ(lb->TopIndex(), 3) << "three lines a notch";
    QueueWheel(p.x, p.y, WHEEL_DELTA);
    Application->ProcessMessages();
    // One notch up brings the list back to its first row.
    EXPECT_EQ(lb->TopIndex(), 0);
    take = true;
    QueueWheel(p.x, p.y, -WHEEL_DELTA);
    Application->ProcessMessages();
    EXPECT_EQ(lb->TopIndex(), 0) << "a turn the events take does not scroll";
}

} // namespace
} // namespace tvtest
