// The list box and combo box window classes through messages, keyboard and mouse.
#include "platform/controls/combobox.h"
#include "platform/controls/comboboxmessages.h"
#include "platform/controls/controlmessages.h"
#include "platform/controls/edit.h"
#include "platform/controls/listbox.h"
#include "platform/controls/listboxmessages.h"
#include "platform/controls/ownerdraw.h"
#include "platform/window/paint.h"
#include "windowfixture.h"

namespace tvtest {
namespace {

// A std::string's address travels in the LPARAM, so the list writes into a string rather than a
// char buffer. msg lets the same helper use another text message. If nothing is written, the
// result is empty.
std::string ItemText(HWND lb, int i, UINT msg = LB_GETTEXT) {
    std::string t;
    SendMessage(lb, msg, WPARAM(i), reinterpret_cast<LPARAM>(&t));
    return t;
}

// Each string is sent with msg, which is LB_ADDSTRING by default; the combo tests pass
// CB_ADDSTRING. The returned indexes are ignored.
void Add(HWND w, std::initializer_list<const char*> items, UINT msg = LB_ADDSTRING) {
    for (const char* s : items) SendMessage(w, msg, 0, reinterpret_cast<LPARAM>(s));
}

using ListWindow = ControlTest;

TEST_F(ListWindow, SortedListOrdersSpanishTextAndFindsByPrefix) {
    // LBS_SORT makes each LB_ADDSTRING insert in order. LBS_NOTIFY makes the list send the LBN_
    // codes that CountCode counts.
    HWND lb = Child(WC_LISTBOX, LBS_NOTIFY | LBS_SORT | WS_VSCROLL, 10, 10, 150, 120);
    Add(lb, {"Zapato", "nube", "árbol", "ñame", "Banano", "banca"});
    std::vector<std::string> got;
    for (int i = 0; i < SendMessage(lb, LB_GETCOUNT, 0, 0); ++i) got.push_back(ItemText(lb, i));
    // The order ignores case and accents: árbol sorts as a, and Banano comes before banca on its
    // fourth letter. ñame falls between nube and Zapato.
    EXPECT_EQ(got, (std::vector<std::string>{"árbol", "Banano", "banca", "nube", "ñame", "Zapato"}));
    // Prefix search ignores case and wraps around from the start index.
    EXPECT_EQ(listbox::FindString(lb, -1, "BAN"), 1);
    // The search starts after the start index. From 1, the next match is banca at 2.
    EXPECT_EQ(listbox::FindString(lb, 1, "ban"), 2);
    // From 2, the search runs past the end and wraps back to Banano at 1.
    EXPECT_EQ(listbox::FindString(lb, 2, "ban"), 1);
    EXPECT_EQ(listbox::FindString(lb, -1, "x"), LB_ERR);
    // Exact matching also ignores case, so ÑAME finds ñame.
    EXPECT_EQ(listbox::FindStringExact(lb, -1, "ÑAME"), 4);
    // SelectString finds by prefix and also moves the selection, as LB_GETCURSEL then shows.
    EXPECT_EQ(listbox::SelectString(lb, -1, "nu"), 3);
    EXPECT_EQ(SendMessage(lb, LB_GETCURSEL, 0, 0), 3);
    EXPECT_EQ(CountCode(lb, LBN_SELCHANGE), 0u); // selection by the program says nothing
    // Inserting at a place is never sorted; deleting keeps the selection on its item.
    listbox::InsertString(lb, 0, "zz primero");
    EXPECT_EQ(ItemText(lb, 0), "zz primero");
    // The selection follows its item: nube moves from 3 to 4 when a row is put above it.
    EXPECT_EQ(SendMessage(lb, LB_GETCURSEL, 0, 0), 4);
    SendMessage(lb, LB_DELETESTRING, 0, 0);
    // Deleting that row moves the selection back to 3.
    EXPECT_EQ(SendMessage(lb, LB_GETCURSEL, 0, 0), 3);
    // Index 99 is beyond the six items.
    EXPECT_EQ(SendMessage(lb, LB_GETTEXT, 99, 0), LB_ERR);
}

TEST_F(ListWindow, KeyboardAndMouseSelectAndNotify) {
    // At 60 pixels high only a few of the eight rows show, so End has to scroll.
    HWND lb = Child(WC_LISTBOX, LBS_NOTIFY | WS_VSCROLL, 10, 10, 150, 60);
    Add(lb, {"uno", "dos", "tres", "cuatro", "cinco", "seis", "siete", "ocho"});
    SetFocus(lb);
    PressKey(VK_DOWN);
    // With nothing selected, Down selects the first item.
    EXPECT_EQ(SendMessage(lb, LB_GETCURSEL, 0, 0), 0);
    PressKey(VK_END);
    EXPECT_EQ(SendMessage(lb, LB_GETCURSEL, 0, 0), 7);
    EXPECT_GT(SendMessage(lb, LB_GETTOPINDEX, 0, 0), 0); // scrolled to show it
    // The search starts after ocho at 7 and wraps around: uno, dos, then tres at 2.
    TypeText("t");
    EXPECT_EQ(SendMessage(lb, LB_GETCURSEL, 0, 0), 2);
    // Each of the three keyboard moves gives one LBN_SELCHANGE.
    EXPECT_EQ(CountCode(lb, LBN_SELCHANGE), 3u);
    // The list is scrolled back to the top so item 1's rectangle is on screen for the double
    // click.
    SendMessage(lb, LB_SETTOPINDEX, 0, 0);
    RECT r;
    listbox::GetItemRect(lb, 1, r);
    POINT p = ClientPointToScreen(lb, 5, r.top + 2);
    DoubleClick(p.x, p.y);
    EXPECT_EQ(SendMessage(lb, LB_GETCURSEL, 0, 0), 1);
    EXPECT_EQ(CountCode(lb, LBN_DBLCLK), 1u);
    // The low word holds the index. The high word is nonzero only for a point outside the client
    // area, so it is 0 here.
    LRESULT hit = SendMessage(lb, LB_ITEMFROMPOINT, 0, MAKELPARAM(5, r.top + 2));
    EXPECT_EQ(LOWORD(hit), 1);
    EXPECT_EQ(HIWORD(hit), 0);
}

// A list is never scrolled past the row from which its last items fill it,
// however far it was scrolled before it grew.
TEST_F(ListWindow, AGrownListScrolledToItsEndFillsItsRows) {
    HWND lb = Child(WC_LISTBOX, LBS_NOTIFY | WS_VSCROLL, 10, 10, 150, 60);
    Add(lb, {"uno", "dos", "tres", "cuatro", "cinco", "seis", "siete", "ocho"});
    // The row height lets the window be sized to an exact number of rows.
    int row = int(SendMessage(lb, LB_GETITEMHEIGHT, 0, 0));
    SetFocus(lb);
    PressKey(VK_END);
    // The resize checks below only mean something if End really scrolled, so the test stops here
    // otherwise.
    ASSERT_GT(SendMessage(lb, LB_GETTOPINDEX, 0, 0), 0);
    // Six rows with eight items: the last six begin at item 2.
    SetWindowPos(lb, nullptr, 0, 0, 150, 6 * row, SWP_NOMOVE | SWP_NOZORDER);
    EXPECT_EQ(SendMessage(lb, LB_GETTOPINDEX, 0, 0), 2); // the last six rows
    // A top of 7 would leave rows empty. The call returns 0 and the top stays at 2.
    EXPECT_EQ(SendMessage(lb, LB_SETTOPINDEX, 7, 0), 0);
    EXPECT_EQ(SendMessage(lb, LB_GETTOPINDEX, 0, 0), 2);
    // Twelve rows hold all eight items, so the top falls back to 0.
    SetWindowPos(lb, nullptr, 0, 0, 150, 12 * row, SWP_NOMOVE | SWP_NOZORDER);
    EXPECT_EQ(SendMessage(lb, LB_GETTOPINDEX, 0, 0), 0);
}

TEST_F(ListWindow, ExtendedSelectionTakesRangesAndToggles) {
    HWND lb = Child(WC_LISTBOX, LBS_NOTIFY | LBS_EXTENDEDSEL, 10, 10, 150, 200);
    Add(lb, {"a", "b", "c", "d", "e"});
    // Sends a press and a release straight to the list near the top of item i. wParam carries
    // MK_SHIFT and MK_CONTROL rather than real key state.
    auto click = [&](int i, bool shift, bool ctrl) {
        RECT r;
        listbox::GetItemRect(lb, i, r);
        SendMessage(lb, WM_LBUTTONDOWN, (shift ? MK_SHIFT : 0) | (ctrl ? MK_CONTROL : 0) | MK_LBUTTON,
                    MAKELPARAM(3, r.top + 1));
        SendMessage(lb, WM_LBUTTONUP, 0, MAKELPARAM(3, r.top + 1));
    };
    click(1, false, false);
    // Shift-click extends the selection from b to d, three items in all.
    click(3, true, false);
    EXPECT_EQ(SendMessage(lb, LB_GETSELCOUNT, 0, 0), 3);
    // Ctrl-click toggles c off, leaving b and d.
    click(2, false, true);
    int sel[5] = {};
    ASSERT_EQ(listbox::GetSelItems(lb, 5, sel), 2);
    EXPECT_EQ(sel[0], 1);
    EXPECT_EQ(sel[1], 3);
    EXPECT_EQ(SendMessage(lb, LB_SETCURSEL, 0, 0), LB_ERR); // single selection only
}

TEST_F(ListWindow, OwnerDrawnItemsAreMeasuredAndDrawnByTheParent) {
    std::vector<UINT> drawn;
    UINT selectedDrawn = UINT(-1);
    hook = [&](UINT m, WPARAM, LPARAM lp, LRESULT& r) {
        if (m == WM_MEASUREITEM) {
            auto* mi = control::MeasureItemRecord(lp);
            // Items 0 to 3 measure 10, 15, 20 and 25 pixels.
            mi->itemHeight = 10 + mi->itemID * 5;
            r = TRUE;
            return true;
        }
        if (m == WM_DRAWITEM) {
            auto* di = control::DrawItemRecord(lp);
            EXPECT_EQ(di->CtlType, ODT_LISTBOX_ITEM);
            // Each drawn rectangle must have the height its item was measured with.
            EXPECT_EQ(di->rcItem.Height(), LONG(10 + di->itemID * 5));
            drawn.push_back(di->itemID);
            if (di->itemState & ODS_SELECTED) selectedDrawn = di->itemID;
            r = TRUE;
            return true;
        }
        return false;
    };
    // LBS_HASSTRINGS keeps the item text even though the parent does the drawing.
    HWND lb = Child(WC_LISTBOX, LBS_OWNERDRAWVARIABLE | LBS_HASSTRINGS, 10, 10, 150, 200);
    Add(lb, {"a", "b", "c", "d"});
    SendMessage(lb, LB_SETCURSEL, 2, 0);
    RECT r;
    listbox::GetItemRect(lb, 2, r);
    // Item 2 starts below items 0 and 1: 10 + 15 = 25.
    EXPECT_EQ(r.top, 10 + 15);
    UpdateWindow(lb);
    EXPECT_EQ(drawn, (std::vector<UINT>{0, 1, 2, 3}));
    // Only item 2 was selected, so it alone is drawn with ODS_SELECTED.
    EXPECT_EQ(selectedDrawn, 2u);
    // A virtual list has a count and no strings.
    HWND virt = Child(WC_LISTBOX, LBS_OWNERDRAWFIXED | LBS_NODATA, 200, 10, 150, 100, "", 9);
    SendMessage(virt, LB_SETCOUNT, 1000, 0);
    EXPECT_EQ(SendMessage(virt, LB_GETCOUNT, 0, 0), 1000);
    // A list without data refuses to add a string.
    EXPECT_EQ(listbox::AddString(virt, "x"), LB_ERR);
    SendMessage(virt, LB_SETCURSEL, 999, 0);
    // Selecting the last of 1000 items scrolls it into view, so the top lands near the end.
    EXPECT_GT(SendMessage(virt, LB_GETTOPINDEX, 0, 0), 900);
}

class ComboWindow : public ControlTest {
protected:
    // Makes a combo of the given CBS_ style holding four items. Banano gives prefix and letter
    // searches a target that is not one of the COM items.
    HWND Combo(DWORD kind) {
        HWND c = Child(WC_COMBOBOX, kind | WS_VSCROLL, 20, 20, 160, 24);
        Add(c, {"COM1", "COM2", "COM3", "Banano"}, CB_ADDSTRING);
        return c;
    }
    // The dropped list is a window of its own, reached through the combo's info record.
    HWND List(HWND combo) {
        COMBOBOXINFO ci;
        combobox::GetComboBoxInfo(combo, ci);
        return ci.hwndList;
    }
};

TEST_F(ComboWindow, DropDownListWorksFromTheKeyboardWithoutTakingTheFocus) {
    HWND c = Combo(CBS_DROPDOWNLIST);
    SetFocus(c);
    PressKey(VK_DOWN);
    // Down on a closed drop-down list selects the first item and sends one CBN_SELCHANGE.
    EXPECT_EQ(SendMessage(c, CB_GETCURSEL, 0, 0), 0);
    EXPECT_EQ(Text(c), "COM1");
    EXPECT_EQ(CountCode(c, CBN_SELCHANGE), 1u);
    // F4 opens the list.
    PressKey(VK_F4);
    EXPECT_TRUE(SendMessage(c, CB_GETDROPPEDSTATE, 0, 0));
    EXPECT_TRUE(IsWindowVisible(List(c)));
    EXPECT_EQ(GetFocus(), c); // the list never takes it
    PressKey(VK_DOWN);
    PressKey(VK_DOWN);
    // Two Downs in the open list move from COM1 to COM3, and the text follows at once.
    EXPECT_EQ(Text(c), "COM3");
    // Return accepts the choice and closes the list, with one CBN_SELENDOK.
    PressKey(VK_RETURN);
    EXPECT_FALSE(SendMessage(c, CB_GETDROPPEDSTATE, 0, 0));
    EXPECT_FALSE(IsWindowVisible(List(c)));
    EXPECT_EQ(Text(c), "COM3");
    std::vector<WORD> codes = Codes(c);
    EXPECT_NE(std::find(codes.begin(), codes.end(), CBN_DROPDOWN), codes.end());
    EXPECT_EQ(codes.back(), CBN_CLOSEUP);
    EXPECT_EQ(CountCode(c, CBN_SELENDOK), 1u);
    // Esc while dropped puts the selection back.
    PressKey(VK_DOWN, false, false, true); // Alt+Down
    EXPECT_TRUE(SendMessage(c, CB_GETDROPPEDSTATE, 0, 0));
    PressKey(VK_UP);
    // Up moves to COM2 while the list is dropped.
    EXPECT_EQ(Text(c), "COM2");
    PressKey(VK_ESCAPE);
    // Esc restores COM3, the selection from the moment it dropped.
    EXPECT_EQ(Text(c), "COM3");
    EXPECT_EQ(CountCode(c, CBN_SELENDCANCEL), 1u);
    // A typed letter picks the next item that starts with it.
    TypeText("b");
    // From COM3, the next item starting with b is Banano.
    EXPECT_EQ(Text(c), "Banano");
}

TEST_F(ComboWindow, ClickOutsideClosesTheListAndAClickOnAnItemPicksIt) {
    HWND c = Combo(CBS_DROPDOWNLIST);
    // A separate edit gives a place to click outside the combo.
    HWND other = Child(WC_EDIT, 0, 300, 20, 100, 24, "", 8);
    SendMessage(c, CB_SETCURSEL, 1, 0);
    POINT p = ClientPointToScreen(c, 80, 10);
    // A click on the combo's face drops the list and keeps the focus on the combo.
    Click(p.x, p.y);
    ASSERT_TRUE(SendMessage(c, CB_GETDROPPEDSTATE, 0, 0));
    EXPECT_EQ(GetFocus(), c);
    // An item of the dropped list.
    HWND list = List(c);
    RECT r;
    listbox::GetItemRect(list, 2, r);
    POINT ip = ClientPointToScreen(list, 10, r.top + 2);
    // Clicking item 2 picks COM3 and closes the list. The single CBN_SELCHANGE shows that the
    // earlier CB_SETCURSEL sent none.
    Click(ip.x, ip.y);
    EXPECT_FALSE(SendMessage(c, CB_GETDROPPEDSTATE, 0, 0));
    EXPECT_EQ(SendMessage(c, CB_GETCURSEL, 0, 0), 2);
    EXPECT_EQ(CountCode(c, CBN_SELCHANGE), 1u);
    // Dropped again, a click elsewhere closes it and changes nothing.
    Click(p.x, p.y);
    ASSERT_TRUE(SendMessage(c, CB_GETDROPPEDSTATE, 0, 0));
    POINT op = ClientPointToScreen(other, 10, 10);
    Click(op.x, op.y);
    // Everything the click queued is run before the closed state is checked.
    ProcessPendingMessages();
    EXPECT_FALSE(SendMessage(c, CB_GETDROPPEDSTATE, 0, 0));
    EXPECT_FALSE(IsWindowVisible(list));
    // The selection stays at 2, and closing this way counts as one cancel.
    EXPECT_EQ(SendMessage(c, CB_GETCURSEL, 0, 0), 2);
    EXPECT_EQ(CountCode(c, CBN_SELENDCANCEL), 1u);
}

// Dropped, the list shows as many items as fit with the current one in view
// and is never scrolled past its last item, from its first drop on.
TEST_F(ComboWindow, TheDroppedListShowsTheCurrentItemAndFillsItsRows) {
    // items is how many are added, current is the index chosen before dropping, and top is the
    // expected top index of the dropped list.
    struct Case {
        int items, current, top;
    } cases[] = {
        {4, 3, 0},   // fewer items than rows: all of them
        {4, -1, 0},  // nothing chosen
        {12, 2, 2},  // the current one on top
        {12, 6, 4},  // the last eight rows
        {12, 11, 4}, // the last item at the bottom
    };
    for (const Case& k : cases) {
        // This label tags each failure with its case.
        std::string what = std::to_string(k.items) + " items, current " + std::to_string(k.current);
        HWND c = Child(WC_COMBOBOX, CBS_DROPDOWNLIST | WS_VSCROLL, 20, 20, 160, 24);
        for (int i = 0; i < k.items; ++i) {
            std::string item = "Cola " + std::to_string(i);
            SendMessage(c, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
        }
        // WPARAM(-1) leaves nothing selected, for the nothing-chosen case.
        SendMessage(c, CB_SETCURSEL, WPARAM(k.current), 0);
        SetFocus(c);
        PressKey(VK_F4);
        HWND list = List(c);
        ASSERT_TRUE(IsWindowVisible(list)) << what;
        RECT r;
        GetClientRect(list, &r);
        // Visible rows are the list's client height counted in whole item heights.
        int rows = r.Height() / int(SendMessage(list, LB_GETITEMHEIGHT, 0, 0));
        // At most eight rows show, and fewer when there are fewer items.
        EXPECT_EQ(rows, std::min(k.items, 8)) << what;
        // With 12 items and current 6, eight rows from top 4 show items 4 to 11: 6 is in view and
        // no row is empty. With current 2, rows 2 to 9 fill the view, so 2 stays on top.
        EXPECT_EQ(SendMessage(list, LB_GETTOPINDEX, 0, 0), k.top) << what;
        PressKey(VK_ESCAPE);
        // Destroying each combo lets every case start fresh at the same place.
        DestroyWindow(c);
    }
}

TEST_F(ComboWindow, DropDownWithAnEditTypesAndFollowsTheList) {
    HWND c = Combo(CBS_DROPDOWN);
    SetFocus(c);
    // The text goes into the edit part, and since no item matches COM9, nothing is selected.
    TypeText("COM9");
    EXPECT_EQ(Text(c), "COM9");
    // Each typed character sends one CBN_EDITCHANGE.
    EXPECT_EQ(CountCode(c, CBN_EDITCHANGE), 4u);
    EXPECT_EQ(SendMessage(c, CB_GETCURSEL, 0, 0), CB_ERR);
    PressKey(VK_DOWN); // from the edit, the arrow walks the list
    EXPECT_EQ(Text(c), "COM1");
    // The prefix match ignores case: ban finds Banano at 3 and sets the edit text.
    EXPECT_EQ(combobox::SelectString(c, -1, "ban"), 3);
    EXPECT_EQ(Text(c), "Banano");
    // Clearing the items also empties the edit text.
    SendMessage(c, CB_RESETCONTENT, 0, 0);
    EXPECT_EQ(SendMessage(c, CB_GETCOUNT, 0, 0), 0);
    EXPECT_EQ(Text(c), "");
}

} // namespace
} // namespace tvtest
