// Wrapped texts on rows taller than one line: every cell, title and footer is
// drawn in its own font colour, whatever colour the cell drawn before it had.
#include <cairo.h>

#include "gridfixture.h"
#include "platform/backend/headless.h"
#include "platform/window/desktop.h"
#include "platform/window/input.h"
#include "platform/window/paint.h"

namespace tvtest {

using namespace tv;
using namespace tv::win;

class WrappedTextTest : public DataGridTest {
protected:
    void SetUp() override {
        DataGridTest::SetUp();
        Fill(8);
        for (const char* f : {"CODIGO", "NOMBRE"}) grid->Columns()->Add()->SetFieldName(f);
        Col(0)->SetWidth(70);
        Col(1)->SetWidth(140);
        grid->SetRowHeight(40);
        grid->SetDataSource(source);
        form->SetActiveControl(grid);
        Pump();
    }
    // The pixels of a cell, its frame left out, near a colour.
    int PixelsNear(const RECT& cell, COLORREF colour) {
        UpdateAllWindows();
        cairo_surface_t* s = GetDesktopSurface();
        cairo_surface_flush(s);
        const unsigned char* d = cairo_image_surface_get_data(s);
        int stride = cairo_image_surface_get_stride(s);
        auto near = [](int a, int b) { return a > b - 60 && a < b + 60; };
        int n = 0;
        for (int y = cell.top + 2; y < cell.bottom - 2; ++y)
            for (int x = cell.left + 2; x < cell.right - 2; ++x) {
                POINT p = grid->ClientToScreen({x, y});
                const unsigned char* px = d + p.y * stride + p.x * 4;
                if (near(px[2], GetRValue(colour)) && near(px[1], GetGValue(colour)) && near(px[0], GetBValue(colour)))
                    ++n;
            }
        return n;
    }
    RECT Cell(int col, int dataRow) { return grid->CellRect(col, grid->TitleRowCount() + dataRow); }
};

TEST_F(WrappedTextTest, ANameBesideTheHighlightedCurrentCellKeepsItsColour) {
    ASSERT_TRUE(grid->MultiLineRows());
    ASSERT_TRUE(Col(1)->WordWrap());
    // A click on the fourth record's code, then Down to the fifth: the name
    // drawn right after the white text of the current cell is still black.
    RECT code = Cell(1, 3);
    POINT p = grid->ClientToScreen({(code.left + code.right) / 2, (code.top + code.bottom) / 2});
    QueueClick(p.x, p.y);
    Pump();
    ASSERT_EQ(data->RecNo(), 4);
    EXPECT_GT(PixelsNear(Cell(2, 3), RGB(0, 0, 0)), 10) << "Aceite, after a click";
    QueueKey(VK_DOWN);
    Pump();
    ASSERT_EQ(data->RecNo(), 5);
    EXPECT_GT(PixelsNear(Cell(2, 4), RGB(0, 0, 0)), 10) << "Sal, after Down";
    EXPECT_GT(PixelsNear(Cell(2, 3), RGB(0, 0, 0)), 10) << "Aceite, no longer current";
}

TEST_F(WrappedTextTest, TitlesAndFootersOfSeveralLinesKeepTheirOwnColours) {
    grid->SetTitleLines(2);
    grid->SetFooterRowCount(1);
    for (int i = 0; i < 2; ++i) {
        TColumnFooterEh* footer = Col(i)->Footer();
        footer->SetValueType(fvtStaticText);
        footer->SetValue(i == 0 ? "Total" : "Suma");
        footer->SetWordWrap(true);
    }
    Col(0)->Title()->Font()->SetColor(clRed);
    Col(0)->Footer()->Font()->SetColor(clRed);
    Pump();
    const COLORREF red = RGB(255, 0, 0), black = RGB(0, 0, 0);
    struct {
        const char* what;
        RECT redCell, blackCell;
    } cases[] = {
        {"titles", grid->CellRect(1, 0), grid->CellRect(2, 0)},
        {"footers", grid->CellRect(1, grid->RowCount() - 1), grid->CellRect(2, grid->RowCount() - 1)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_GT(PixelsNear(c.redCell, red), 5);
        EXPECT_EQ(PixelsNear(c.blackCell, red), 0);
        EXPECT_GT(PixelsNear(c.blackCell, black), 5);
    }
}

} // namespace tvtest
