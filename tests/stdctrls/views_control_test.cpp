// TListView and TTreeView on a form, driven through the input queue: their
// columns, items and nodes, the events a person's clicks, keys and wheel
// raise, and what survives their window being made again.
#include "formfixture.h"
#include "framework/ui/listview.h"
#include "framework/ui/treeview.h"
#include "platform/controls/header.h"
#include "platform/controls/headermessages.h"
#include "platform/controls/listview.h"
#include "platform/controls/listviewmessages.h"
#include "platform/window/scrollbar.h"

namespace tvtest {
namespace {

using namespace tv;
using namespace tv::win;

class ViewsControl : public FormTest {
protected:
    // Each input helper queues events and then pumps them, so the handlers have run by the time a
    // check reads the result.
    static void Run() { Application->ProcessMessages(); }
    static POINT Screen(TControl* c, int x, int y) { return c->ClientToScreen(POINT{x, y}); }
    static void ClickAt(POINT p) {
        QueueClick(p.x, p.y);
        Run();
    }
    static void Key(int vk, bool shift = false) {
        QueueKey(vk, shift);
        Run();
    }
    // The articles of a price list in a report.
    TListView* Articles(int rows) {
        auto* lv = new TListView(form);
        lv->SetParent(form);
        lv->SetBounds(10, 10, 320, 160);
        lv->SetViewStyle(vsReport);
        for (const char* caption : {"Código", "Descripción"}) {
            TListColumn* c = lv->Columns()->Add();
            c->SetCaption(caption);
            // "Código" starts with 'C' and gets 80 pixels; "Descripción" gets 150.
            c->SetWidth(caption[0] == 'C' ? 80 : 150);
        }
        for (int i = 0; i < rows; ++i) {
            TListItem* it = lv->Items()->Add();
            // Captions run A100, A101 and so on, so the item at index i has the caption A1
            // followed by two digits of i.
            it->SetCaption("A" + std::to_string(100 + i));
            it->SubItems()->Add("Artículo " + std::to_string(i));
        }
        return lv;
    }
};

TEST_F(ViewsControl, AListViewKeepsItsColumnsItemsAndSelectionAcrossItsWindow) {
    TListView* lv = Articles(30);
    std::vector<std::string> changes;
    lv->OnChange = [&](TObject*, TListItem* item, TItemChange change) {
        // Only ctState changes are logged, as the caption plus "+" when selected or "-" when not.
        if (change == ctState) changes.push_back(item->Caption() + (item->Selected() ? "+" : "-"));
    };
    Run();
    // A click on a row selects its item and says so once per item touched.
    RECT r = lv->Items()->Item(4)->DisplayRect();
    // Thirty pixels in from the left stays inside the 80-pixel first column of row 4.
    ClickAt(Screen(lv, r.left + 30, (r.top + r.bottom) / 2));
    EXPECT_EQ(lv->Selected(), lv->Items()->Item(4));
    // With nothing selected before, the click touches one item and logs one entry.
    EXPECT_EQ(changes, std::vector<std::string>{"A104+"});
    Key(VK_DOWN);
    EXPECT_EQ(lv->ItemIndex(), 5);
    EXPECT_EQ(changes.back(), "A105+");
    // The user widens the first column on the header.
    auto hdr = listview::GetHeader(lv->Handle());
    RECT h0;
    header::GetItemRect(hdr, 0, h0);
    // The divider is the last pixel of the first header item; dragging it resizes that column.
    POINT divider = ClientPointToScreen(hdr, h0.right - 1, h0.Height() / 2);
    QueueDrag(divider.x, divider.y, divider.x + 25, divider.y);
    Run();
    // 80 + 25 = 105.
    EXPECT_EQ(lv->Columns()->Items(0)->Width(), 105);
    // Texts changed later reach the window; the window made again keeps everything.
    lv->Items()->Item(2)->SubItems()->Clear();
    lv->Items()->Item(2)->SubItems()->Add("Arroz blanco");
    lv->Columns()->Items(1)->SetCaption("Nombre");
    changes.clear();
    // Turning on multiple selection makes the window again, which must refill it from the
    // component without raising OnChange.
    lv->SetMultiSelect(true);
    EXPECT_TRUE(changes.empty()) << "refilling the window is no change";
    EXPECT_EQ(lv->ItemIndex(), 5);
    EXPECT_EQ(lv->Columns()->Items(0)->Width(), 105);
    EXPECT_EQ(listview::GetItemText(lv->Handle(), 2, 1), "Arroz blanco");
    HDITEM hi;
    hi.mask = HDI_TEXT;
    // The window was made again, so the header handle is fetched anew.
    hdr = listview::GetHeader(lv->Handle());
    header::GetItem(hdr, 1, hi);
    EXPECT_EQ(hi.pszText, "Nombre");
    // With the shift key held, Down extends the selection from item 5 to item 6.
    Key(VK_DOWN, true);
    EXPECT_EQ(lv->SelCount(), 2) << "now several may be chosen";
    // Deleting an item takes it out of the window too.
    lv->Items()->Item(0)->Delete();
    // 30 - 1 = 29.
    EXPECT_EQ(SendMessage(lv->Handle(), LVM_GETITEMCOUNT, 0, 0), 29);
    // Deleting item 0 shifts every later item down by one, so the selected item 5 becomes 4.
    EXPECT_EQ(lv->ItemIndex(), 4);
    // Indices now run from 0 to 28.
    EXPECT_THROW(lv->Items()->Item(29), EListError);
}

TEST_F(ViewsControl, AListViewsClicksCaptionsWheelAndColoursReachTheControl) {
    TListView* lv = Articles(40);
    int clicks = 0, doubles = 0;
    TListColumn* clicked = nullptr;
    lv->OnClick = [&](TObject*) { ++clicks; };
    lv->OnDblClick = [&](TObject*) { ++doubles; };
    lv->OnColumnClick = [&](TObject*, TListColumn* c) { clicked = c; };
    Run();
    RECT r = lv->Items()->Item(1)->DisplayRect();
    // x = 20 falls in the first column of row 1.
    ClickAt(Screen(lv, 20, (r.top + r.bottom) / 2));
    EXPECT_EQ(clicks, 1);
    QueueDoubleClick(Screen(lv, 20, (r.top + r.bottom) / 2).x, Screen(lv, 20, (r.top + r.bottom) / 2).y);
    Run();
    EXPECT_EQ(doubles, 1);
    auto hdr = listview::GetHeader(lv->Handle());
    ClickAt(ClientPointToScreen(hdr, 120, 5));
    // x = 120 lies past the 80-pixel first column, inside the second column's header.
    EXPECT_EQ(clicked, lv->Columns()->Items(1));
    QueueWheel(Screen(lv, 50, 80).x, Screen(lv, 50, 80).y, -2 * WHEEL_DELTA);
    Run();
    // Two notches of three rows each bring item 6 to the top.
    EXPECT_EQ(lv->TopItem(), lv->Items()->Item(6));
    // The scroll bar's lower arrow moves one row.
    SCROLLBARINFO bar;
    GetScrollBarInfo(lv->Handle(), OBJID_VSCROLL, &bar);
    ClickAt({(bar.rcScrollBar.left + bar.rcScrollBar.right) / 2, bar.rcScrollBar.bottom - bar.dxyLineButton / 2});
    EXPECT_EQ(lv->TopItem(), lv->Items()->Item(7));
    lv->SetColor(clInfoBk);
    lv->Font()->SetColor(clMaroon);
    EXPECT_EQ(COLORREF(SendMessage(lv->Handle(), LVM_GETBKCOLOR, 0, 0)), ColorToRGB(clInfoBk));
    EXPECT_EQ(COLORREF(SendMessage(lv->Handle(), LVM_GETTEXTCOLOR, 0, 0)), ColorToRGB(clMaroon));
    lv->SetViewStyle(vsList);
    // The list style hides the header, but the column definitions remain.
    EXPECT_FALSE(IsWindowVisible(hdr)) << "only a report shows the header";
    EXPECT_EQ(lv->Columns()->Count(), 2);
}

class TreeControl : public ViewsControl {
protected:
    TTreeView* Groups() {
        auto* t = new TTreeView(form);
        t->SetParent(form);
        t->SetBounds(10, 10, 220, 160);
        granos = t->Items()->AddChild(nullptr, "Granos");
        arroz = t->Items()->AddChild(granos, "Arroz");
        t->Items()->AddChild(granos, "Fríjol");
        // Add places Lácteos after the last sibling of Granos, at the top level.
        lacteos = t->Items()->Add(granos, "Lácteos");
        t->Items()->AddChild(lacteos, "Leche");
        return t;
    }
    POINT Label(TTreeView* t, TTreeNode* n) {
        RECT r = n->DisplayRect(true);
        return Screen(t, r.left + 4, (r.top + r.bottom) / 2);
    }
    POINT Button(TTreeView* t, TTreeNode* n) {
        RECT r = n->DisplayRect(true);
        // This uses the same geometry as the platform fixture's ButtonPoint: half an indent and 2
        // pixels left of the label.
        return Screen(t, r.left - 2 - t->Indent() / 2, (r.top + r.bottom) / 2);
    }
    TTreeNode *granos = nullptr, *arroz = nullptr, *lacteos = nullptr;
};

TEST_F(TreeControl, NodesOpenCloseAndSelectByHandAndByProgram) {
    TTreeView* t = Groups();
    std::vector<std::string> log;
    t->OnChange = [&](TObject*, TTreeNode* n) { log.push_back("sel " + (n ? n->Text() : std::string("-"))); };
    t->OnExpanded = [&](TObject*, TTreeNode* n) { log.push_back("open " + n->Text()); };
    t->OnCollapsed = [&](TObject*, TTreeNode* n) { log.push_back("close " + n->Text()); };
    Run();
    EXPECT_EQ(t->Items()->Count(), 5);
    // Count and Item walk the nodes depth first: Granos 0, Arroz 1, Fríjol 2, Lácteos 3, Leche 4.
    EXPECT_EQ(t->Items()->Item(3), lacteos) << "counted in the order of the tree";
    ClickAt(Button(t, granos));
    EXPECT_TRUE(granos->Expanded());
    ClickAt(Label(t, arroz));
    EXPECT_EQ(t->Selected(), arroz);
    Key(VK_LEFT);
    Key(VK_LEFT);
    EXPECT_FALSE(granos->Expanded());
    Key(VK_DOWN);
    Key(VK_RIGHT);
    // The first Left goes from the leaf Arroz to Granos, the second closes Granos, Down then
    // reaches Lácteos, and Right opens it.
    EXPECT_EQ(log, (std::vector<std::string>{"open Granos", "sel Arroz", "sel Granos", "close Granos", "sel Lácteos",
                                             "open Lácteos"}));
    // The program's own opening tells the control's events as well.
    log.clear();
    // Granos was closed by the keys, so expanding it here raises OnExpanded once.
    granos->Expand(false);
    EXPECT_EQ(log, std::vector<std::string>{"open Granos"});
    // The window made again keeps what was open and what was chosen.
    t->RecreateWnd();
    Run();
    EXPECT_TRUE(granos->Expanded());
    EXPECT_TRUE(lacteos->Expanded());
    EXPECT_EQ(t->Selected(), lacteos);
    // GetNodeAt takes client coordinates, so the tree's client origin is subtracted from the
    // screen point.
    EXPECT_EQ(t->GetNodeAt(Label(t, arroz).x - t->ClientOrigin().x, Label(t, arroz).y - t->ClientOrigin().y), arroz);
    // Deleting the chosen node chooses another, and its handle goes with it.
    log.clear();
    lacteos->Delete();
    EXPECT_EQ(t->Selected(), granos);
    EXPECT_EQ(log, std::vector<std::string>{"sel Granos"});
    // Deleting Lácteos also takes Leche, leaving 5 - 2 = 3.
    EXPECT_EQ(t->Items()->Count(), 3);
    EXPECT_EQ(SendMessage(t->Handle(), TVM_GETCOUNT, 0, 0), 3);
    t->Items()->Clear();
    EXPECT_EQ(t->Selected(), nullptr);
    EXPECT_EQ(SendMessage(t->Handle(), TVM_GETCOUNT, 0, 0), 0);
}

TEST_F(TreeControl, ATreeScrollsWithTheWheelAndTheBar) {
    TTreeView* t = Groups();
    TTreeNode* last = nullptr;
    // Thirty children under Arroz make the expanded tree taller than its 160 pixels.
    for (int i = 0; i < 30; ++i) last = t->Items()->AddChild(arroz, "Variedad " + std::to_string(i));
    granos->Expand(false);
    arroz->Expand(false);
    Focus(t);
    EXPECT_EQ(t->TopItem(), granos);
    QueueWheel(Screen(t, 50, 50).x, Screen(t, 50, 50).y, -WHEEL_DELTA);
    Run();
    // One notch moves three rows past Granos, Arroz and Variedad 0, so Variedad 1 (arroz->Item(1))
    // is on top.
    EXPECT_EQ(t->TopItem(), arroz->Item(1)) << "three rows further";
    SCROLLBARINFO bar;
    GetScrollBarInfo(t->Handle(), OBJID_VSCROLL, &bar);
    int x = (bar.rcScrollBar.left + bar.rcScrollBar.right) / 2;
    // Dragging the thumb 40 pixels below the bar pins the scroll position at the end.
    QueueDrag(x, bar.rcScrollBar.top + (bar.xyThumbTop + bar.xyThumbBottom) / 2, x, bar.rcScrollBar.bottom + 40);
    Run();
    RECT c = t->ClientRect(), r = t->Items()->Item(t->Items()->Count() - 1)->DisplayRect(false);
    EXPECT_LE(r.bottom, c.bottom) << "the last row shows";
    last->MakeVisible();
    // A node with no shown row reports an empty rect, so a nonzero right edge means MakeVisible
    // scrolled the node into view.
    EXPECT_NE(last->DisplayRect(true).right, 0);
}

} // namespace
} // namespace tvtest
