// Data cells that only the grid's own drawing shows are painted by a shorter
// path than cells with a drawing event: the two give the same pixels, for
// selected, focused and highlighted cells, row colours, fonts, alignments and
// layouts, check-box and right-to-left columns beside plain ones, a footer,
// a flat grid, the required-field mark of a record being edited, and plain
// cells of one row in fonts of different looks (drawn together, a look at a
// time).
#include <cairo.h>
#include <functional>
#include <vector>

#include "gridfixture.h"
#include "platform/window/desktop.h"
#include "platform/window/paint.h"
#include "platform/window/window.h"

namespace tvtest {

using namespace tv;
using namespace tv::win;

class PlainCellsTest : public DataGridTest {
protected:
    void SetUp() override {
        DataGridTest::SetUp();
        Fill(14);
        for (const char* f : {"CODIGO", "NOMBRE", "PRECIO", "ACTIVO"}) grid->Columns()->Add()->SetFieldName(f);
        grid->SetDataSource(source);
        form->SetActiveControl(grid);
        Pump();
    }
    // The grid's pixels on the desktop, repainted whole.
    std::vector<unsigned> Shot() {
        grid->Invalidate();
        Pump();
        POINT origin = grid->ClientToScreen({0, 0});
        cairo_surface_t* s = GetDesktopSurface();
        cairo_surface_flush(s);
        const unsigned char* d = cairo_image_surface_get_data(s);
        int stride = cairo_image_surface_get_stride(s);
        std::vector<unsigned> pixels;
        for (int y = 0; y < grid->ClientHeight(); ++y) {
            const auto* row = reinterpret_cast<const unsigned*>(d + (origin.y + y) * stride) + origin.x;
            pixels.insert(pixels.end(), row, row + grid->ClientWidth());
        }
        return pixels;
    }
    // The pixels without a drawing event, and with one that draws nothing
    // (which sends every cell the whole way through the cell-drawing code).
    void ExpectSameAsEveryCellDrawn(const char* name) {
        SCOPED_TRACE(name);
        std::vector<unsigned> plain = Shot();
        int calls = 0;
        grid->OnDrawColumnCell = [&](TObject*, const RECT&, int, TColumnEh*, TGridDrawState) { ++calls; };
        std::vector<unsigned> drawn = Shot();
        grid->OnDrawColumnCell = nullptr;
        ASSERT_GT(calls, 0);
        ASSERT_EQ(plain.size(), drawn.size());
        int differ = 0, first = -1;
        for (std::size_t i = 0; i < plain.size(); ++i)
            if (plain[i] != drawn[i] && differ++ == 0) first = int(i);
        EXPECT_EQ(differ, 0) << "first at x " << first % grid->ClientWidth() << ", y " << first / grid->ClientWidth();
    }
};

TEST_F(PlainCellsTest, SamePixelsAsCellsDrawnTheWholeWay) {
    struct Case {
        const char* name;
        std::function<void()> set;
    };
    const std::vector<Case> cases = {
        {"plain rows", [] {}},
        {"current record further down", [&] { data->MoveBy(5); }},
        {"multi-selected rows, focused",
         [&] {
             grid->SetOptions(grid->Options() + TDBGridOptions{dgMultiSelect, dgAlwaysShowSelection});
             data->First();
             grid->SelectedBookmarks().SetCurrentRowSelected(true);
             data->MoveBy(2);
             grid->SelectedBookmarks().SetCurrentRowSelected(true);
         }},
        {"the same selection, grid not focused", [&] { form->SetActiveControl(nullptr); }},
        {"row select", [&] { grid->SetOptions(grid->Options() + TDBGridOptions{dgRowSelect}); }},
        {"row highlight, focus highlight",
         [&] {
             grid->SetOptions(grid->Options() - TDBGridOptions{dgRowSelect, dgMultiSelect});
             form->SetActiveControl(grid);
             grid->SetOptionsEh(grid->OptionsEh() + TDBGridEhOptions{dghRowHighlight, dghHighlightFocus});
         }},
        {"odd and even row colours",
         [&] {
             grid->SetOddRowColor(TColor(0xE0F0FF));
             grid->SetEvenRowColor(TColor(0xFFF0E0));
         }},
        {"fonts, colours, alignments and layouts by column",
         [&] {
             Col(0)->SetAlignment(taCenter);
             Col(0)->SetLayout(tlCenter);
             Col(1)->Font()->SetStyle(TFontStyles{fsBold});
             Col(1)->Font()->SetColor(clMaroon);
             Col(1)->SetAlignment(taRightJustify);
             Col(2)->SetColor(TColor(0xC0FFC0));
             Col(2)->Font()->SetStyle(TFontStyles{fsItalic});
             Col(2)->SetLayout(tlBottom);
         }},
        {"narrow columns ending in an ellipsis",
         [&] {
             Col(1)->SetWidth(30);
             Col(1)->SetEndEllipsis(true);
             Col(2)->SetWidth(25);
         }},
        {"check boxes between text columns with a font of their own",
         [&] {
             grid->Columns()->Add()->SetFieldName("NOMBRE");
             Col(3)->Font()->SetStyle(TFontStyles{fsUnderline});
         }},
        {"right-to-left reading only, and a right-to-left column",
         [&] {
             Col(1)->SetBiDiMode(bdRightToLeftReadingOnly);
             Col(2)->SetBiDiMode(bdRightToLeft);
         }},
        {"right-to-left grid", [&] { grid->SetBiDiMode(bdRightToLeft); }},
        {"footer and flat look",
         [&] {
             grid->SetBiDiMode(bdLeftToRight);
             grid->SetFooterRowCount(1);
             Col(2)->Footer()->SetValueType(fvtStaticText);
             Col(2)->Footer()->SetValue("Total");
             grid->SetFlat(true);
         }},
        {"a record being edited with required fields empty, another record with one empty",
         [&] {
             // Check boxes are drawn the whole way inside a row whose record
             // the plain cells entered: only the record being edited is marked.
             ASSERT_TRUE(data->Locate("CODIGO", 4, {}));
             data->Edit();
             data->FieldByName("ACTIVO")->Clear();
             data->Post();
             data->First();
             for (int i : {1, 3}) Col(i)->SetHighlightRequired(true);
             for (const char* f : {"NOMBRE", "ACTIVO"}) data->FieldByName(f)->SetRequired(true);
             data->Edit();
             data->FieldByName("NOMBRE")->Clear();
             data->FieldByName("ACTIVO")->Clear();
         }},
        {"the required mark in a plain column of a colour of its own",
         [&] {
             Col(4)->SetHighlightRequired(true);
             Col(4)->SetColor(TColor(0xC0E0FF));
         }},
        {"plain columns side by side, one in a larger font",
         [&] {
             data->Cancel();
             Col(1)->Font()->SetStyle(TFontStyles{});
             Col(1)->SetAlignment(taLeftJustify);
             Col(2)->Font()->SetStyle(TFontStyles{});
             Col(2)->Font()->SetSize(12);
             Col(2)->SetAlignment(taCenter);
         }},
    };
    // Each case adds to the ones before it.
    for (const Case& c : cases) {
        c.set();
        Pump();
        ExpectSameAsEveryCellDrawn(c.name);
    }
}

} // namespace tvtest
