// The list view and header window classes through messages, the mouse, the
// keys and the wheel: items, columns and the header, selection and its
// notifications, scrolling in each view.
#include "platform/controls/header.h"
#include "platform/controls/headermessages.h"
#include "platform/controls/listview.h"
#include "platform/controls/listviewmessages.h"
#include "platform/gdi/dc.h"
#include "platform/window/paint.h"
#include "platform/window/rawinput.h"
#include "platform/window/scrollbar.h"
#include "platform/window/sysmetrics.h"
#include "windowfixture.h"

namespace tvtest {
namespace {

// A click with a key held down, as a hand gives it.
void ClickHolding(int vk, POINT p) {
    // The click is queued between key down and key up, and the queue is only run after both.
    InjectKey(vk, true);
    QueueClick(p.x, p.y);
    InjectKey(vk, false);
    ProcessPendingMessages();
}

// Reads only the page size of the given bar.
int PageOf(HWND wnd, int bar) {
    SCROLLINFO si;
    si.fMask = SIF_PAGE;
    GetScrollInfo(wnd, bar, &si);
    return int(si.nPage);
}

// One notification as the hook saw it. For clicks, sub and both states are zero.
struct Heard {
    UINT code;
    int item, sub;
    UINT oldState, newState;
};

class ListViewWindow : public ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        // Records item changes, column clicks, clicks and double clicks in arrival order. Every
        // WM_NOTIFY, recorded or not, is answered with 0, and other messages go on unhandled.
        hook = [this](UINT m, WPARAM, LPARAM lp, LRESULT& r) {
            if (m != WM_NOTIFY) return false;
            auto* h = NotifyRecord(lp);
            if (h->code == LVN_ITEMCHANGED || h->code == LVN_COLUMNCLICK) {
                // Item changes and column clicks both carry an NMLISTVIEW, so one record form
                // serves both.
                auto* n = NotifyRecord<NMLISTVIEW>(lp);
                heard.push_back({h->code, n->iItem, n->iSubItem, n->uOldState, n->uNewState});
            } else if (h->code == NM_CLICK || h->code == NM_DBLCLK) {
                // Click notifications carry an NMITEMACTIVATE, and only its item is kept.
                heard.push_back({h->code, NotifyRecord<NMITEMACTIVATE>(lp)->iItem, 0, 0, 0});
            }
            r = 0;
            return true;
        };
    }
    // A report of `rows` articles under three columns.
    HWND Report(int rows, DWORD style = 0, int height = 150) {
        HWND lv = Child(WC_LISTVIEW, LVS_REPORT | WS_BORDER | style, 10, 10, 300, height);
        const char* captions[] = {"Código", "Descripción", "Precio"};
        for (int c = 0; c < 3; ++c) {
            LVCOLUMN col;
            col.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT;
            col.pszText = captions[c];
            // The widths are 70, 140 and 70, 280 in all, which the row width checks rely on.
            col.cx = c == 1 ? 140 : 70;
            col.fmt = c == 2 ? LVCFMT_RIGHT : LVCFMT_LEFT;
            listview::InsertColumn(lv, c, col);
        }
        // Column 0 holds codes A100, A101 and so on, column 1 holds "Artículo n", and column 2
        // stays empty.
        for (int i = 0; i < rows; ++i) Add(lv, i, "A" + std::to_string(100 + i), "Artículo " + std::to_string(i));
        return lv;
    }
    // Inserts the code as the item text, then sets sub-item 1 at index i. The index InsertItem
    // returns is not checked.
    static void Add(HWND lv, int i, const std::string& code, const std::string& name) {
        LVITEM it;
        it.mask = LVIF_TEXT;
        it.iItem = i;
        it.pszText = code;
        listview::InsertItem(lv, it);
        listview::SetItemText(lv, i, 1, name);
    }
    static std::string TextOf(HWND lv, int i, int sub = 0) { return listview::GetItemText(lv, i, sub); }
    static RECT ItemRect(HWND lv, int i, int part = LVIR_BOUNDS) {
        RECT r;
        listview::GetItemRect(lv, i, r, part);
        return r;
    }
    // Turns a client rectangle into its centre in screen coordinates, for the screen-based click
    // helpers.
    static POINT Centre(HWND wnd, const RECT& r) {
        return ClientPointToScreen(wnd, (r.left + r.right) / 2, (r.top + r.bottom) / 2);
    }
    // Searching from -1 gives the first selected item, or -1 when none is selected.
    static int Selected(HWND lv) { return int(SendMessage(lv, LVM_GETNEXTITEM, WPARAM(-1), LVNI_SELECTED)); }
    static int Top(HWND lv) { return int(SendMessage(lv, LVM_GETTOPINDEX, 0, 0)); }
    // Keeps only the codes from heard, for comparing whole sequences.
    std::vector<UINT> Codes() const {
        std::vector<UINT> c;
        for (auto& h : heard) c.push_back(h.code);
        return c;
    }
    std::vector<Heard> heard;
};

TEST_F(ListViewWindow, AReportKeepsItsColumnsInItsHeader) {
    HWND lv = Report(5);
    auto hdr = listview::GetHeader(lv);
    ASSERT_NE(hdr, nullptr);
    EXPECT_EQ(GetClassName(hdr), WC_HEADER);
    EXPECT_EQ(SendMessage(hdr, HDM_GETITEMCOUNT, 0, 0), 3);
    EXPECT_EQ(TextOf(lv, 3), "A103");
    EXPECT_EQ(TextOf(lv, 3, 1), "Artículo 3");
    EXPECT_EQ(TextOf(lv, 3, 2), "") << "a sub-item never set is empty";
    // Rows start under the header, one item height apart.
    RECT hr, r0 = ItemRect(lv, 0), r1 = ItemRect(lv, 1);
    GetWindowRect(hdr, &hr);
    // The first row's top equals the header's height, so rows begin right beneath it.
    EXPECT_EQ(r0.top, hr.Height());
    EXPECT_EQ(r1.top, r0.bottom);
    // 70 + 140 + 70 = 280.
    EXPECT_EQ(r0.right - r0.left, 280) << "a row spans its columns";
    // A width set on the list reaches the header, and one the header takes comes back.
    SendMessage(lv, LVM_SETCOLUMNWIDTH, 0, MAKELPARAM(90, 0));
    RECT h0;
    header::GetItemRect(hdr, 0, h0);
    EXPECT_EQ(h0.Width(), 90);
    HDITEM hi;
    hi.mask = HDI_WIDTH;
    hi.cxy = 40;
    // Changing the header item directly must show in the list's own width query.
    header::SetItem(hdr, 2, hi);
    EXPECT_EQ(SendMessage(lv, LVM_GETCOLUMNWIDTH, 2, 0), 40);
    // The display order is the header's; deleting a column keeps both in step.
    int order[] = {2, 0, 1};
    // The order {2, 0, 1} puts Precio first.
    ASSERT_TRUE(listview::SetColumnOrderArray(lv, 3, order));
    std::vector<int> back(3);
    header::GetOrderArray(hdr, back);
    EXPECT_EQ(back, std::vector<int>({2, 0, 1}));
    int twice[] = {0, 0, 1};
    // An order naming column 0 twice is refused.
    EXPECT_FALSE(listview::SetColumnOrderArray(lv, 3, twice));
    // Deleting column 1 leaves the old columns 0 and 2. The old 2 becomes 1 and keeps first place,
    // so the order reads {1, 0}.
    SendMessage(lv, LVM_DELETECOLUMN, 1, 0);
    EXPECT_EQ(SendMessage(hdr, HDM_GETITEMCOUNT, 0, 0), 2);
    back.resize(2);
    header::GetOrderArray(hdr, back);
    EXPECT_EQ(back, std::vector<int>({1, 0}));
    // Out of range asks are refused.
    RECT bad{};
    // Only items 0 to 4 exist.
    EXPECT_FALSE(listview::GetItemRect(lv, 5, bad, LVIR_BOUNDS));
    EXPECT_FALSE(SendMessage(lv, LVM_DELETEITEM, WPARAM(-1), 0));
}

TEST_F(ListViewWindow, ClicksAndKeysSelectAndTellTheParent) {
    HWND lv = Report(40);
    // A click on row 2 both focuses the list and selects the row.
    Click(Centre(lv, ItemRect(lv, 2)).x, Centre(lv, ItemRect(lv, 2)).y);
    EXPECT_EQ(GetFocus(), lv);
    EXPECT_EQ(Selected(lv), 2);
    // The item change is reported before the click.
    ASSERT_EQ(Codes(), (std::vector<UINT>{LVN_ITEMCHANGED, NM_CLICK}));
    EXPECT_EQ(heard[0].item, 2);
    EXPECT_EQ(heard[0].newState, LVIS_SELECTED | LVIS_FOCUSED);
    EXPECT_EQ(heard[1].item, 2);
    heard.clear();
    PressKey(VK_DOWN);
    EXPECT_EQ(Selected(lv), 3);
    ASSERT_EQ(heard.size(), 2u) << "the old item loses, the new one takes";
    EXPECT_EQ(heard[0].item, 2);
    // The old item's new state is 0: it loses both selected and focused.
    EXPECT_EQ(heard[0].newState, 0u);
    EXPECT_EQ(heard[1].item, 3);
    // Shift extends from the last item chosen; Ctrl+click adds one more.
    PressKey(VK_DOWN, true);
    PressKey(VK_DOWN, true);
    // From 3, two Shift+Down select 3, 4 and 5.
    EXPECT_EQ(SendMessage(lv, LVM_GETSELECTEDCOUNT, 0, 0), 3);
    POINT p = Centre(lv, ItemRect(lv, 0));
    // Ctrl-click adds item 0, making four selected, and moves the focus to it.
    ClickHolding(VK_CONTROL, p);
    EXPECT_EQ(SendMessage(lv, LVM_GETSELECTEDCOUNT, 0, 0), 4);
    EXPECT_EQ(SendMessage(lv, LVM_GETITEMSTATE, 0, LVIS_SELECTED | LVIS_FOCUSED), LVIS_SELECTED | LVIS_FOCUSED);
    // End goes to the last item and shows it; a click below the items chooses none.
    PressKey(VK_END);
    EXPECT_EQ(Selected(lv), 39);
    // A plain End drops the multiple selection to one item.
    EXPECT_EQ(SendMessage(lv, LVM_GETSELECTEDCOUNT, 0, 0), 1);
    EXPECT_GT(Top(lv), 30);
    PressKey(VK_HOME);
    // A three-row single-selection list is placed beside the first, with empty space below its
    // items.
    HWND single = Report(3, LVS_SINGLESEL, 150);
    MoveWindow(single, 320, 10, 260, 150, TRUE);
    RECT c;
    GetClientRect(single, &c);
    heard.clear();
    POINT below = ClientPointToScreen(single, 20, c.bottom - 5);
    // A click in the empty area gives NM_CLICK with item -1 and no item change.
    Click(below.x, below.y);
    EXPECT_EQ(Selected(single), -1);
    ASSERT_EQ(Codes(), std::vector<UINT>{NM_CLICK});
    EXPECT_EQ(heard[0].item, -1);
    PressKey(VK_DOWN);
    PressKey(VK_DOWN, true);
    EXPECT_EQ(SendMessage(single, LVM_GETSELECTEDCOUNT, 0, 0), 1) << "a single-selection list never holds two";
    LVITEM chosen;
    chosen.mask = LVIF_TEXT | LVIF_STATE;
    chosen.state = chosen.stateMask = LVIS_SELECTED;
    chosen.iItem = 0;
    // Inserting an item already marked LVIS_SELECTED must clear the other selection.
    listview::InsertItem(single, chosen);
    EXPECT_EQ(SendMessage(single, LVM_GETSELECTEDCOUNT, 0, 0), 1) << "nor when an item comes in chosen";
    EXPECT_EQ(Selected(single), 0);
    // The inserted item is removed so that Banano can be added at index 3, after the three rows.
    SendMessage(single, LVM_DELETEITEM, 0, 0);
    // Typing a letter goes to the next item starting with it.
    Add(single, 3, "Banano", "");
    TypeText("b");
    EXPECT_EQ(Selected(single), 3);
}

TEST_F(ListViewWindow, TheHeaderSizesColumnsAndReportsClicksOnCaptions) {
    HWND lv = Report(5);
    auto hdr = listview::GetHeader(lv);
    RECT h0;
    header::GetItemRect(hdr, 0, h0);
    // One pixel inside the right edge of column 0's caption lies on the divider.
    POINT divider = ClientPointToScreen(hdr, h0.right - 1, h0.Height() / 2);
    Drag(divider.x, divider.y, divider.x + 30, divider.y);
    // Dragging 30 pixels right makes 70 into 100.
    EXPECT_EQ(SendMessage(lv, LVM_GETCOLUMNWIDTH, 0, 0), 100);
    // 100 + 140 + 70 = 310.
    EXPECT_EQ(ItemRect(lv, 0).right - ItemRect(lv, 0).left, 310) << "the rows follow";
    // Dragging 200 left of a 100-pixel column clamps its width at 0.
    Drag(divider.x + 30, divider.y, divider.x - 200, divider.y);
    EXPECT_EQ(SendMessage(lv, LVM_GETCOLUMNWIDTH, 0, 0), 0) << "never narrower than nothing";
    SendMessage(lv, LVM_SETCOLUMNWIDTH, 0, MAKELPARAM(70, 0));
    heard.clear();
    // With column 0 back to 70, x 130 falls in column 1's caption, which spans 70 to 210.
    POINT caption = ClientPointToScreen(hdr, 70 + 60, h0.Height() / 2);
    Click(caption.x, caption.y);
    ASSERT_EQ(Codes(), std::vector<UINT>{LVN_COLUMNCLICK});
    // sub carries the clicked column's index.
    EXPECT_EQ(heard[0].sub, 1);
    // A press that leaves the caption before the release is no click.
    heard.clear();
    Drag(caption.x, caption.y, caption.x, caption.y + 60);
    EXPECT_TRUE(heard.empty());
    // A double click on a divider fits the column to its widest text.
    DoubleClick(divider.x, divider.y);
    int fitted = int(SendMessage(lv, LVM_GETCOLUMNWIDTH, 0, 0));
    // Column 0 holds short codes such as A100, so the fitted width lies between 20 and 70. The
    // divider point from before still fits, since the width is 70 again.
    EXPECT_GT(fitted, 20);
    EXPECT_LT(fitted, 70);
    // Without sorting captions the header has no buttons to click.
    HWND plain = Report(2, LVS_NOSORTHEADER);
    // Moved aside so its header does not lie under the first list.
    MoveWindow(plain, 320, 10, 260, 150, TRUE);
    hdr = listview::GetHeader(plain);
    heard.clear();
    caption = ClientPointToScreen(hdr, 20, h0.Height() / 2);
    Click(caption.x, caption.y);
    EXPECT_TRUE(heard.empty());
}

TEST_F(ListViewWindow, AReportScrollsByRowsWithTheWheelTheBarAndItsOwnRequest) {
    HWND lv = Report(60);
    SetFocus(lv);
    // The pointer is over row 1 so the wheel goes to the list.
    POINT mid = Centre(lv, ItemRect(lv, 1));
    Wheel(mid.x, mid.y, -WHEEL_DELTA);
    EXPECT_EQ(Top(lv), 3) << "a notch is three rows";
    // Two notches up from 3 would reach -3, but the list stops at 0.
    Wheel(mid.x, mid.y, 2 * WHEEL_DELTA);
    EXPECT_EQ(Top(lv), 0) << "never above the first";
    // The system's bar: its lower arrow is a row, and its range is the rows.
    SCROLLBARINFO bar;
    GetScrollBarInfo(lv, OBJID_VSCROLL, &bar);
    int barX = (bar.rcScrollBar.left + bar.rcScrollBar.right) / 2;
    // Clicks the middle of the bottom line button, half its size above the bar's bottom.
    Click(barX, bar.rcScrollBar.bottom - bar.dxyLineButton / 2);
    EXPECT_EQ(Top(lv), 1);
    SCROLLINFO si;
    si.fMask = SIF_ALL;
    GetScrollInfo(lv, SB_VERT, &si);
    // The range is 0 to 59 for 60 rows, and the position is the top row.
    EXPECT_EQ(si.nMax, 59);
    EXPECT_EQ(si.nPos, 1);
    int page = int(SendMessage(lv, LVM_GETCOUNTPERPAGE, 0, 0));
    // The page equals the number of rows that fit.
    EXPECT_EQ(si.nPage, UINT(page));
    GetScrollBarInfo(lv, OBJID_VSCROLL, &bar);
    // The thumb bounds are measured from the bar's top, so the bar's top is added to find the
    // thumb's centre.
    int thumb = bar.rcScrollBar.top + (bar.xyThumbTop + bar.xyThumbBottom) / 2;
    // The drag ends well past the bar's end.
    Drag(barX, thumb, barX, bar.rcScrollBar.bottom + 50);
    EXPECT_EQ(Top(lv), 60 - page) << "the thumb stops at the last page";
    // LVM_SCROLL rounds pixels to whole rows; sideways it scrolls pixels and the header follows.
    int rowH = ItemRect(lv, 1).top - ItemRect(lv, 0).top;
    // Two rows and a third upward round to two rows.
    SendMessage(lv, LVM_SCROLL, 0, -(2 * rowH + rowH / 3));
    EXPECT_EQ(Top(lv), 60 - page - 2);
    // Column 1 is widened to 400 so the rows outgrow the view and can scroll sideways.
    SendMessage(lv, LVM_SETCOLUMNWIDTH, 1, MAKELPARAM(400, 0));
    auto hdr = listview::GetHeader(lv);
    RECT before, after;
    GetWindowRect(hdr, &before);
    SendMessage(lv, LVM_SCROLL, 25, 0);
    GetWindowRect(hdr, &after);
    // The header moves left by the same 25 pixels.
    EXPECT_EQ(before.left - after.left, 25);
    EXPECT_EQ(GetScrollPos(lv, SB_HORZ), 25);
    // Item rectangles are in client coordinates, so the first row now starts at -25.
    EXPECT_EQ(ItemRect(lv, 0).left, -25);
    PressKey(VK_LEFT);
    EXPECT_LT(GetScrollPos(lv, SB_HORZ), 25) << "Left scrolls a report sideways";
}

TEST_F(ListViewWindow, EachViewPlacesAndFindsItsItems) {
    struct Case {
        DWORD view;
        const char* name;
    } cases[] = {{LVS_ICON, "icons"}, {LVS_SMALLICON, "small icons"}, {LVS_LIST, "list"}, {LVS_REPORT, "report"}};
    for (const Case& c : cases) {
        // 150 rows in 160 pixels makes every view scroll.
        HWND lv = Report(150, 0, 160);
        // The view is switched by rewriting the LVS_TYPEMASK bits of the style.
        SetWindowLong(lv, GWL_STYLE, (GetWindowLong(lv, GWL_STYLE) & ~LVS_TYPEMASK) | c.view);
        for (int i : {0, 7, 12}) {
            RECT label = ItemRect(lv, i, LVIR_LABEL);
            LVHITTESTINFO h;
            h.pt = {(label.left + label.right) / 2, (label.top + label.bottom) / 2};
            // The item is scrolled into view first, then its label rectangle is read again, since
            // scrolling moves it.
            SendMessage(lv, LVM_ENSUREVISIBLE, WPARAM(i), FALSE);
            label = ItemRect(lv, i, LVIR_LABEL);
            h.pt = {(label.left + label.right) / 2, (label.top + label.bottom) / 2};
            // A hit test at the label's centre must find the item and report the label part.
            EXPECT_EQ(listview::HitTest(lv, h), i) << c.name;
            EXPECT_EQ(h.flags, LVHT_ONITEMLABEL) << c.name;
        }
        auto hdr = listview::GetHeader(lv);
        // Only the report view shows its header.
        EXPECT_EQ(bool(IsWindowVisible(hdr)), c.view == LVS_REPORT) << c.name;
        // The list view scrolls sideways by whole columns, the icon views down by pixels.
        SendMessage(lv, LVM_ENSUREVISIBLE, 0, FALSE);
        if (c.view == LVS_LIST) {
            // Items per column is the page's item count divided by the horizontal page size in
            // columns. The max(1, ...) keeps the divisor at least 1.
            int perColumn = int(SendMessage(lv, LVM_GETCOUNTPERPAGE, 0, 0)) / std::max(1, PageOf(lv, SB_HORZ));
            SendMessage(lv, LVM_SCROLL, 1, 0);
            // Scrolling one column sideways puts the first item of the next column at the top.
            EXPECT_EQ(Top(lv), perColumn) << c.name;
        } else if (c.view != LVS_REPORT) {
            int before = ItemRect(lv, 0).top;
            SendMessage(lv, LVM_SCROLL, 0, 7);
            // Scrolling 7 pixels down moves item 0's top up by 7.
            EXPECT_EQ(ItemRect(lv, 0).top, before - 7) << c.name;
        }
        // Each view starts from a new window.
        DestroyWindow(lv);
    }
}

} // namespace
} // namespace tvtest
