// The editors read right to left: the edit keeps its buttons at the left and
// its image at the right, mirrors a text field's alignment but not a
// number's, and the check box puts its box on the other side.
#include <cairo.h>

#include "editorfixture.h"
#include "editors/dbcheckbox.h"
#include "editors/dbdatetimeedit.h"
#include "editors/dbedit.h"
#include "editors/dblookupcombobox.h"
#include "editors/editbuttoncontrol.h"
#include "editors/editimage.h"
#include "editors/popupcalendar.h"
#include "editors/popupdatagrid.h"
#include "framework/data/clientdataset.h"
#include "framework/data/datasource.h"
#include "framework/data/field.h"
#include "framework/ui/imagelist.h"
#include "platform/controls/edit.h"
#include "platform/controls/editmessages.h"
#include "platform/window/paint.h"
#include "platform/window/styles.h"
#include "platform/window/window.h"

namespace tvtest {
namespace {

using namespace tv;
using namespace tv::win;

// One record (Arroz, 2500, true) behind a data source; the form reads right to left, and the
// editors made later take that mode from it.
class RightToLeftEditorsTest : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        data = new TClientDataSet(form);
        data->FieldDefs().Add("NOMBRE", ftString, 20);
        data->FieldDefs().Add("PRECIO", ftInteger);
        data->FieldDefs().Add("ACTIVO", ftBoolean);
        data->CreateDataSet();
        data->Append();
        data->FieldByName("NOMBRE")->SetAsString("Arroz");
        data->FieldByName("PRECIO")->SetAsInteger(2500);
        data->FieldByName("ACTIVO")->SetAsBoolean(true);
        data->Post();
        source = new TDataSource(form);
        source->SetDataSet(data);
        form->SetBiDiMode(bdRightToLeft);
    }
    // A 200 x 24 editor bound to the field; HandleNeeded creates the window, so Handle() can be
    // used at once.
    TDBEditEh* Editor(const char* field, int top) {
        auto* e = new TDBEditEh(form);
        e->SetParent(form);
        e->SetBounds(10, top, 200, 24);
        e->SetDataSource(source);
        e->SetDataField(field);
        e->HandleNeeded();
        return e;
    }
    // The first and last client x of dark pixels of a control, (-1, -1) when none.
    std::pair<int, int> Ink(TControl* c, int fromX, int toX) {
        // Paints every window, then reads the desktop's cairo surface at 4 bytes per pixel.
        UpdateAllWindows();
        cairo_surface_t* s = GetDesktopSurface();
        cairo_surface_flush(s);
        const unsigned char* d = cairo_image_surface_get_data(s);
        int stride = cairo_image_surface_get_stride(s);
        std::pair<int, int> span{-1, -1};
        // Skips 3 rows at the top and bottom, where the border is drawn.
        for (int y = 3; y < c->Height() - 3; ++y)
            for (int x = fromX; x < toX; ++x) {
                POINT p = c->ClientToScreen({x, y});
                const unsigned char* px = d + p.y * stride + p.x * 4;
                // The same dark test as elsewhere: R + G + B at most 270.
                if (px[0] + px[1] + px[2] > 3 * 90) continue;
                if (span.first < 0 || x < span.first) span.first = x;
                span.second = std::max(span.second, x);
            }
        return span;
    }
    TClientDataSet* data = nullptr;
    TDataSource* source = nullptr;
};

TEST_F(RightToLeftEditorsTest, ButtonsStandAtTheLeftAndTheImageAtTheRight) {
    auto* e = Editor("NOMBRE", 10);
    auto* list = new TImageList(form);
    list->SetWidth(16);
    list->SetHeight(16);
    e->SetImages(list);
    e->EditButton()->SetVisible(true);
    int clicks = 0;
    e->OnButtonClick = [&](TObject*, bool& handled) {
        ++clicks;
        handled = true;
    };
    ProcessPendingMessages();
    EXPECT_EQ(e->BiDiMode(), bdRightToLeft);
    TEditButtonControlEh* button = e->ButtonControl(0);
    ASSERT_NE(button, nullptr);
    // The button starts at x 0, and the text area runs from the button's width to the start of the
    // image's strip.
    EXPECT_EQ(button->Left(), 0);
    RECT area = e->ClientRect();
    e->TextAreaRect(area);
    EXPECT_EQ(area.left, e->ButtonWidth());
    EXPECT_EQ(area.right, e->ClientWidth() - e->ImageAreaWidth());
    RECT text{};
    edit::GetRect(e->Handle(), text);
    EXPECT_EQ(text.right, area.right); // the window's text leaves the image's strip free
    // A click in the middle of the left-hand button reaches OnButtonClick once.
    POINT p = At(e, e->ButtonWidth() / 2, e->ClientHeight() / 2);
    Click(p.x, p.y);
    EXPECT_EQ(clicks, 1);
}

TEST_F(RightToLeftEditorsTest, ATextIsMirroredAndANumberKeepsItsAlignment) {
    struct Case {
        const char* field;
        bool assignRight;
        bool inkAtRight;
    } cases[] = {
        {"NOMBRE", false, true}, // left-justified text: shown at the right
        {"NOMBRE", true, false}, // a text set to the right: shown at the left
        {"PRECIO", false, true}, // a number keeps its right alignment
    };
    int top = 10;
    for (const Case& c : cases) {
        auto* e = Editor(c.field, top);
        // Editors are 24 pixels high, so steps of 30 keep them apart on screen.
        top += 30;
        if (c.assignRight) e->SetAlignment(taRightJustify);
        // Only the text field uses right-to-left alignment; the number keeps its own.
        EXPECT_EQ(e->UseRightToLeftAlignment(), std::string(c.field) == "NOMBRE") << c.field;
        e->Invalidate();
        auto [first, last] = Ink(e, 2, e->ClientWidth() - 2);
        ASSERT_GE(first, 0) << c.field;
        // Ink wholly past the middle means shown at the right, wholly before it means shown at the
        // left.
        int middle = e->ClientWidth() / 2;
        if (c.inkAtRight)
            EXPECT_GT(first, middle) << c.field << c.assignRight;
        else
            EXPECT_LT(last, middle) << c.field << c.assignRight;
    }
}

TEST_F(RightToLeftEditorsTest, TheCheckBoxPutsItsBoxOnTheOtherSide) {
    for (TBiDiMode mode : {bdLeftToRight, bdRightToLeft}) {
        auto* b = new TDBCheckBoxEh(form);
        b->SetParent(form);
        // The two boxes sit at y 10 and 40; the empty caption leaves the box as the only dark ink.
        b->SetBounds(10, mode == bdRightToLeft ? 40 : 10, 150, 20);
        b->SetCaption("");
        b->SetDataSource(source);
        b->SetDataField("ACTIVO");
        b->SetBiDiMode(mode);
        b->Invalidate();
        // The checked box is the only ink: at the left, or read right to left at the right.
        auto [first, last] = Ink(b, 0, b->ClientWidth());
        ASSERT_GE(first, 0);
        if (mode == bdRightToLeft) {
            EXPECT_GT(first, b->ClientWidth() / 2);
            // Read right to left the box is at the right and the alignment is reported as
            // taLeftJustify; otherwise the box is at the left and taRightJustify is reported.
            EXPECT_EQ(b->GetControlsAlignment(), taLeftJustify);
        } else {
            EXPECT_LT(last, b->ClientWidth() / 2);
            EXPECT_EQ(b->GetControlsAlignment(), taRightJustify);
        }
    }
}

TEST_F(RightToLeftEditorsTest, DropDownsHangFromTheRightEdgeAndTheListReadsRightToLeft) {
    auto* date = new TDBDateTimeEditEh(form);
    date->SetParent(form);
    date->SetBounds(300, 60, 150, 24);
    auto* lists = new TClientDataSet(form);
    lists->FieldDefs().Add("CODIGO", ftInteger);
    lists->FieldDefs().Add("NOMBRE", ftString, 30);
    lists->CreateDataSet();
    for (int i = 1; i <= 5; ++i) {
        lists->Append();
        lists->FieldByName("CODIGO")->SetAsInteger(i);
        lists->FieldByName("NOMBRE")->SetAsString("Lista " + std::to_string(i));
        lists->Post();
    }
    auto* listSource = new TDataSource(form);
    listSource->SetDataSet(lists);
    auto* combo = new TDBLookupComboboxEh(form);
    combo->SetParent(form);
    combo->SetBounds(300, 100, 150, 24);
    combo->SetKeyField("CODIGO");
    combo->SetListField("NOMBRE");
    combo->SetListSource(listSource);
    // 260 is wider than the 150-pixel box, so only one edge can line up.
    combo->DropDownBox()->SetWidth(260); // wider than the box: it shows which edge it keeps
    // The same controls are tested right to left first, then left to right; Escape closes each
    // drop-down before the next opens.
    for (TBiDiMode mode : {bdRightToLeft, bdLeftToRight}) {
        form->SetBiDiMode(mode);
        bool rtl = mode == bdRightToLeft;
        RECT box, drop;
        Focus(date);
        PressKey(VK_DOWN, false, false, true); // Alt+Down
        ASSERT_TRUE(date->Calendar() && IsWindowVisible(date->Calendar()->Handle()));
        GetWindowRect(date->Handle(), &box);
        GetWindowRect(date->Calendar()->Handle(), &drop);
        // Right to left the calendar keeps the box's right edge, otherwise its left edge.
        if (rtl)
            EXPECT_EQ(drop.right, box.right) << "the calendar";
        else
            EXPECT_EQ(drop.left, box.left) << "the calendar";
        PressKey(VK_ESCAPE);
        Focus(combo);
        PressKey(VK_DOWN, false, false, true);
        ASSERT_TRUE(combo->ListVisible());
        HWND list = combo->DataList()->Handle();
        GetWindowRect(combo->Handle(), &box);
        GetWindowRect(list, &drop);
        // Without this, equal widths would make both edge checks pass.
        ASSERT_GT(drop.right - drop.left, box.right - box.left);
        if (rtl)
            EXPECT_EQ(drop.right, box.right) << "the lookup list";
        else
            EXPECT_EQ(drop.left, box.left) << "the lookup list";
        // The lookup list reads right to left only in that mode and is always a tool window.
        EXPECT_EQ((GetWindowLong(list, GWL_EXSTYLE) & WS_EX_RTLREADING) != 0, rtl);
        EXPECT_TRUE(GetWindowLong(list, GWL_EXSTYLE) & WS_EX_TOOLWINDOW);
        PressKey(VK_ESCAPE);
    }
}

} // namespace
} // namespace tvtest
