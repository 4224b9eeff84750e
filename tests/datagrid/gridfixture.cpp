/*
 * Sets up the shared test bed for the data grid tests and provides the helpers they call. SetUp
 * starts the headless UI and the grid unit. It then builds a form holding a four-field client
 * dataset, a data source and a grid, and pumps messages once the form is shown. Each of these
 * objects is created with the form as owner. TearDown deletes only the form, then finalizes the
 * unit and stops the UI, in the reverse order of SetUp. Fill, MakeTree and SelectedCodes move the
 * dataset's cursor; Pump and PixelAt drive painting so pixels can be read back from the desktop
 * surface.
 */
#include "gridfixture.h"

#include <cairo.h>

#include "framework/ui/application.h"
#include "grid/gridunit.h"
#include "gridservices/exchange/gridclipboard.h"
#include "platform/backend/headless.h"
#include "platform/controls/standardclasses.h"
#include "platform/window/desktop.h"
#include "platform/window/paint.h"
#include "support/headless_ui.h"

namespace tvtest {

using namespace tv;
using namespace tv::win;

void DataGridTest::SetUp() {
    clock = StartHeadlessUI();
    InitializeGridUnit();
    // As at the program's start-up: the grid services give the clipboard keys their work.
    RegisterGridClipboardFormats();
    form = new TForm(nullptr);
    form->SetBounds(10, 10, 640, 420);
    data = new TClientDataSet(form);
    data->SetName("Articulos");
    data->FieldDefs().Add("CODIGO", ftInteger);
    data->FieldDefs().Add("NOMBRE", ftString, 20);
    data->FieldDefs().Add("PRECIO", ftFloat);
    data->FieldDefs().Add("ACTIVO", ftBoolean);
    data->CreateDataSet();
    source = new TDataSource(form);
    source->SetName("dsArticulos");
    source->SetDataSet(data);
    grid = new TDBGridEh(form);
    grid->SetName("Rejilla");
    grid->SetBounds(0, 0, 500, 300);
    grid->SetParent(form);
    form->Show();
    Pump();
}

void DataGridTest::TearDown() {
    delete form;
    FinalizeGridUnit();
    StopHeadlessUI();
}

void DataGridTest::Fill(int rows) {
    static const char* names[] = {"Arroz", "Café", "Panela", "Aceite", "Sal", "Azúcar", "Lentejas", "Fríjol"};
    for (int i = 1; i <= rows; ++i) {
        data->Append();
        data->FieldByName("CODIGO")->SetAsInteger(i);
        // Names cycle every eight rows, so row 9 gets index (9 - 1) % 8 = 0, Arroz again. Row 3
        // gets price 3000.5 and is active because 3 is odd.
        data->FieldByName("NOMBRE")->SetAsString(names[(i - 1) % 8]);
        data->FieldByName("PRECIO")->SetAsFloat(1000.0 * i + 0.5);
        data->FieldByName("ACTIVO")->SetAsBoolean(i % 2 == 1);
        data->Post();
    }
    // Leaves the cursor on the first record, where the tests expect to start.
    data->First();
}

void DataGridTest::Pump() {
    Application->ProcessMessages();
    UpdateAllWindows();
}

COLORREF DataGridTest::PixelAt(int x, int y) {
    UpdateAllWindows();
    POINT p = grid->ClientToScreen({x, y});
    cairo_surface_t* s = GetDesktopSurface();
    // The surface is flushed before its raw memory is read, so any pending drawing is included.
    cairo_surface_flush(s);
    const unsigned char* d = cairo_image_surface_get_data(s);
    int stride = cairo_image_surface_get_stride(s);
    const unsigned char* px = d + p.y * stride + p.x * 4;
    // Each pixel is four bytes: px[2] becomes the low byte and px[0] the high one, giving the
    // 0x00BBGGRR order, so bytes 0, 0, 255 read as 0x0000FF.
    return COLORREF(px[2]) | (COLORREF(px[1]) << 8) | (COLORREF(px[0]) << 16);
}

TTreeMemTableEh* DataGridTest::MakeTree(std::initializer_list<TreeRow> rows) {
    auto* tree = new TTreeMemTableEh(form);
    tree->FieldDefs().Add("ID", ftInteger);
    tree->FieldDefs().Add("PADRE", ftInteger);
    tree->FieldDefs().Add("NOMBRE", ftString, 20);
    tree->SetKeyFieldName("ID");
    tree->SetParentFieldName("PADRE");
    tree->CreateDataSet();
    for (const TreeRow& r : rows) {
        tree->Append();
        tree->FieldByName("ID")->SetAsInteger(r.id);
        // A parent of 0 leaves PADRE unset for a root row.
        if (r.parent) tree->FieldByName("PADRE")->SetAsInteger(r.parent);
        tree->FieldByName("NOMBRE")->SetAsString(r.name);
        tree->Post();
    }
    tree->First();
    return tree;
}

std::vector<int> DataGridTest::SelectedCodes() {
    std::vector<int> codes;
    TBookmark here = data->Bookmark();
    TBookmarkListEh& rows = grid->SelectedBookmarks();
    for (int i = 0; i < rows.SelectedCount(); ++i) {
        data->GotoBookmark(rows.GetItem(i));
        codes.push_back(data->FieldByName("CODIGO")->AsInteger());
    }
    // Returns to the record that was current on entry, so the caller's position is unchanged. With
    // nothing selected the loop is skipped and the vector comes back empty.
    data->GotoBookmark(here);
    return codes;
}

} // namespace tvtest
