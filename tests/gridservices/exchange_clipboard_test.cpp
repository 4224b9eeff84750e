// Copy, cut, paste and clearing on real grids: the four clipboard formats,
// a round trip through the exchange format into another grid, text pasted
// into a selection or appended, bad input, and the questions asked.
#include "core/streams.h"
#include "exchange_fixture.h"
#include "framework/data/fields_numeric.h"
#include "framework/data/fields_string.h"
#include "framework/ui/menus.h"
#include "framework/ui/screen.h"
#include "gridservices/exchange/exportrtf.h"
#include "gridservices/exchange/exporttext.h"
#include "gridservices/exchange/exportvcldbif.h"
#include "gridservices/exchange/exportxls.h"
#include "gridservices/exchange/gridclipboard.h"
#include "gridservices/exchange/importtext.h"
#include "gridservices/exchange/importvcldbif.h"
#include "platform/backend/headless.h"
#include "platform/clipboard/clipboard.h"
#include "support/offscreendisplay.h"

namespace tvtest {
namespace {

using namespace tv;

std::string Block(win::UINT format) {
    std::vector<win::BYTE> data;
    win::OpenClipboard(nullptr);
    bool ok = win::GetClipboardData(format, data);
    win::CloseClipboard();
    return ok ? std::string(data.begin(), data.end()) : "<none>";
}

// Replaces the clipboard with plain text, which becomes the source for the pastes that follow.
void PutText(const std::string& text) {
    win::OpenClipboard(nullptr);
    win::SetClipboardText(text);
    win::CloseClipboard();
}

TEST_F(ExchangeTest, CopyPutsTextCsvRtfAndTheExchangeFormat) {
    GridCopyToClipboard(grid, true);
    // Each block must equal, byte for byte, what the matching exporter produces for the same grid
    // and the same flag.
    EXPECT_EQ(Block(win::CF_UNICODETEXT), Export(TDBGridEhExportAsText::StaticClass(), grid, true) + '\0');
    EXPECT_EQ(Block(CF_CSV()), Export(TDBGridEhExportAsCSV::StaticClass(), grid, true) + '\0');
    EXPECT_EQ(Block(CF_RICHTEXT()), Export(TDBGridEhExportAsRTF::StaticClass(), grid, true) + '\0');
    EXPECT_EQ(Block(CF_VCLDBIF()), Export(TDBGridEhExportAsVCLDBIF::StaticClass(), grid, true));
    EXPECT_EQ(win::GetClipboardFormatName(CF_VCLDBIF()), "VCLDBIF");
    EXPECT_EQ(win::GetClipboardFormatName(CF_RICHTEXT()), "Rich Text Format");
    // The copy walks the records with controls disabled and must turn them back on when it ends.
    EXPECT_FALSE(data->ControlsDisabled());
    // The clipboard is closed again for others.
    EXPECT_TRUE(win::OpenClipboard(nullptr));
    win::CloseClipboard();
}

// "Selecccionar todo" and "Copiar" from the grid's pop-up menu on the desktop
// backend, the menu chosen with the mouse and a key as a person does. While
// the copy walks the records the display shows the rows the menu covered
// painted as before it opened, and no menu, even when a window is repainted
// meanwhile (as the station's "Solicitando información" is while more rows
// are fetched); the cursor is the wait cursor, and the one before after.
TEST_F(ExchangeTest, ACopyFromThePopUpMenuShowsTheRowsTheMenuCoveredAndTheWaitCursor) {
    // Records 4..60 make the walk run well past the rows the grid can show, so that record 40 is
    // drawn by the copy and not by the screen.
    for (int code = 4; code <= 60; ++code)
        Append(data, code, ("Artículo " + std::to_string(code)).c_str(), code, 0, nullptr);
    data->First();
    OffscreenDisplay display(800, 600);
    auto* menu = new TPopupMenu(form);
    auto* selectAll = new TMenuItem(menu);
    // The ampersand makes 'l' the item's key, which choose('l') below presses; "&Copiar" likewise
    // makes 'c' the key of the copy item.
    selectAll->SetCaption("Se&lecccionar todo");
    selectAll->OnClick = [&](TObject*) { grid->Selection().SelectAll(); };
    auto* copy = new TMenuItem(menu);
    copy->SetCaption("&Copiar");
    copy->OnClick = [&](TObject*) { GridCopyToClipboard(grid, false); };
    menu->Items()->Add(selectAll);
    menu->Items()->Add(copy);
    grid->SetPopupMenu(menu);
    const win::RECT area = grid->ClientRect();
    const win::POINT origin = grid->ClientToScreen({0, 0});
    const win::POINT cell = grid->ClientToScreen({200, 60});
    // The menu opened with the right button; the person reads it, then
    // presses the item's key, which the display gives the menu's loop when
    // it waits, the menu shown.
    char key = 0;
    // Pressing the key from OnPopup means the key reaches the menu's loop while the menu is shown,
    // as it would for a person.
    menu->OnPopup = [&](TObject*) {
        OffscreenDisplay::KeyDown(key);
        OffscreenDisplay::KeyUp(key);
    };
    // Sets the key, queues the click over a data cell, pumps it so the menu opens, then gives the
    // display a turn to run the menu's loop.
    auto choose = [&](char letter) {
        key = letter;
        win::QueueClick(cell.x, cell.y, 1);
        Pump();
        OffscreenDisplay::Turn();
    };
    // Select-all comes first, so the copy walks every record.
    choose('l');
    // This snapshot is taken after the menu has closed and before the copy starts, so it is the
    // reference for how the grid must look.
    std::vector<std::int64_t> before;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            before.push_back(OffscreenDisplay::Shown(origin.x + x, origin.y + y));
    // A cursor other than the default lets the test see it replaced by the wait cursor and then
    // restored.
    Screen->SetCursor(crHandPoint);

    // Looked at once the walk is past the rows the grid shows: before and
    // after a repaint of the form.
    auto stalePixels = [&] {
        long stale = 0;
        std::size_t i = 0;
        for (int y = area.top; y < area.bottom; ++y)
            for (int x = area.left; x < area.right; ++x)
                stale += OffscreenDisplay::Shown(origin.x + x, origin.y + y) != before[i++];
        return stale;
    };
    long staleAtFirst = -1, staleRepainted = -1;
    TCursor during = crDefault;
    bool seen = false;
    // The hook fires for every cell the walk formats, but it acts only once. It waits until
    // controls are disabled, which marks the walk, and until the record with code 40 is reached.
    // Then it records the cursor and counts stale pixels both before and after a full repaint of
    // the form.
    grid->OnGetCellParams = [&](TObject*, TColumnEh*, TFont*, TColor&, TGridDrawState) {
        if (seen || !data->ControlsDisabled() || data->FieldByName("CODIGO")->AsInteger() != 40) return;
        seen = true;
        during = Screen->Cursor();
        staleAtFirst = stalePixels();
        form->Repaint();
        staleRepainted = stalePixels();
    };
    choose('c');
    ASSERT_TRUE(seen) << "the copy ran no walk";
    EXPECT_EQ(staleAtFirst, 0) << "pixels of the grid shown otherwise than before the menu opened";
    EXPECT_EQ(staleRepainted, 0) << "the same once the form was repainted";
    EXPECT_EQ(during, crHourGlass);
    EXPECT_EQ(Screen->Cursor(), crHandPoint);
    // The text the menu copied must match a copy of the whole grid, which shows that select-all
    // took effect.
    EXPECT_EQ(Block(win::CF_UNICODETEXT), Export(TDBGridEhExportAsText::StaticClass(), grid, true) + '\0');
    // The screen cursor is shared, so it is reset here for the tests that run after this one.
    Screen->SetCursor(crDefault);
}

// A copy that fails shows the wait cursor too, and puts the one before back.
TEST_F(ExchangeTest, AFailedCopyPutsTheCursorBack) {
    Screen->SetCursor(crHandPoint);
    TCursor during = crDefault;
    // The hook throws in the middle of the walk. The copy must still restore the cursor and
    // re-enable controls while the exception passes through it.
    grid->OnGetCellParams = [&](TObject*, TColumnEh*, TFont*, TColor&, TGridDrawState) {
        if (!data->ControlsDisabled()) return;
        during = Screen->Cursor();
        throw Exception("Sin memoria");
    };
    EXPECT_THROW(GridCopyToClipboard(grid, true), Exception);
    EXPECT_EQ(during, crHourGlass);
    EXPECT_EQ(Screen->Cursor(), crHandPoint);
    EXPECT_FALSE(data->ControlsDisabled());
    Screen->SetCursor(crDefault);
}

TEST_F(ExchangeTest, ExchangeFormatCarriesTypedValuesIntoAnotherGrid) {
    TClientDataSet* other = NewArticles("Copia");
    TDBGridEh* target = NewGrid("Destino", other, 240);
    Pump();
    GridCopyToClipboard(grid, true);
    // Column 0 as the selected column makes the paste start at the first column of the target.
    target->SetSelectedIndex(0);
    GridPasteFromClipboard(target, false);
    ASSERT_EQ(other->RecordCount(), 3);
    for (int code : {1, 2, 3})
        for (const char* f : {"NOMBRE", "PRECIO", "FECHA", "NOTA"})
            EXPECT_EQ(Field(other, code, f), Field(data, code, f)) << code << " " << f;
    // The exchange format carries typed values, so the date field of the new rows keeps its date
    // type.
    EXPECT_EQ(other->FieldByName("FECHA")->DataType(), ftDate);
}

TEST_F(ExchangeTest, TextPastedIntoASelectedColumnFillsItsRecords) {
    // Only one column is selected, so the surplus cell "sobra" on the second line is dropped. With
    // only two lines, record 3 is left as it was.
    PutText("uno\r\ndos\tsobra\r\n");
    grid->Selection().Columns().SelectColumn(grid->Columns()->Items(4), false);
    GridPasteFromClipboard(grid, false);
    EXPECT_EQ(Field(data, 1, "NOTA"), "uno");
    EXPECT_EQ(Field(data, 2, "NOTA"), "dos");
    EXPECT_EQ(Field(data, 3, "NOTA"), "<null>");
    EXPECT_EQ(Field(data, 2, "CODIGO"), "2");
}

TEST_F(ExchangeTest, TextPastedAtTheEndAppendsEveryLine) {
    // Moving past the last record leaves the dataset at Eof, which makes the paste append each
    // line as a new record.
    data->Last();
    data->Next();
    ASSERT_TRUE(data->Eof());
    grid->SetSelectedIndex(0);
    // Cells are taken in column order CODIGO, NOMBRE, PRECIO, FECHA, NOTA. The two empty cells
    // leave PRECIO null, and the short second line sets only CODIGO and NOMBRE.
    PutText("10\tPapa criolla\t\t\tpor kilo\r\n11\tÑame");
    GridPasteFromClipboard(grid, false);
    ASSERT_EQ(data->RecordCount(), 5);
    EXPECT_EQ(Field(data, 10, "NOMBRE"), "Papa criolla");
    EXPECT_EQ(Field(data, 10, "NOTA"), "por kilo");
    EXPECT_EQ(Field(data, 10, "PRECIO"), "<null>");
    EXPECT_EQ(Field(data, 11, "NOMBRE"), "Ñame");
}

TEST_F(ExchangeTest, TextPastedMidwayOverwritesFromTheCurrentCellThenAppends) {
    data->Locate("CODIGO", 2, {});
    grid->SetSelectedIndex(4);
    // Starting from record 2 in column 4, the first two lines overwrite records 2 and 3. The third
    // line is appended as a new record carrying only NOTA, so its CODIGO stays null.
    PutText("nota dos\r\nnota tres\r\nnota nueva");
    GridPasteFromClipboard(grid, false);
    EXPECT_EQ(Field(data, 1, "NOTA"), "dice \"hola\"; adiós");
    EXPECT_EQ(Field(data, 2, "NOTA"), "nota dos");
    EXPECT_EQ(Field(data, 3, "NOTA"), "nota tres");
    ASSERT_EQ(data->RecordCount(), 4);
    data->Last();
    EXPECT_EQ(data->FieldByName("NOTA")->AsString(), "nota nueva");
    EXPECT_TRUE(data->FieldByName("CODIGO")->IsNull());

    // Without leave to append, the surplus lines are dropped.
    grid->SetAllowedOperations(grid->AllowedOperations() - TDBGridEhAllowedOperations{alopAppendEh});
    data->Locate("CODIGO", 3, {});
    PutText("última\r\nsobrante");
    GridPasteFromClipboard(grid, false);
    EXPECT_EQ(Field(data, 3, "NOTA"), "última");
    EXPECT_EQ(data->RecordCount(), 4);
}

// A value with a line break, a tab or quotes leaves as one quoted cell and
// comes back whole, as a spreadsheet writes and reads such cells.
TEST_F(ExchangeTest, TextValuesWithLineBreaksStayOneCell) {
    const std::string nota = "uno\r\ndos\t\"tres\"";
    data->Locate("CODIGO", 1, {});
    data->Edit();
    data->FieldByName("NOTA")->SetAsString(nota);
    data->Post();
    std::string text = Export(TDBGridEhExportAsText::StaticClass(), grid, true);
    // When written out, the cell is wrapped in quotes and each quote inside it is doubled.
    EXPECT_NE(text.find("\"uno\r\ndos\t\"\"tres\"\"\""), std::string::npos) << text;

    data->First();
    // Three lines are pasted: a quoted cell that spans a line break, a quoted cell without special
    // characters, and an opening quote that never closes.
    PutText("\"uno\r\ndos\t\"\"tres\"\"\"\r\n\"cuatro\"\r\n\"sin cierre");
    grid->Selection().Columns().SelectColumn(grid->Columns()->Items(4), false);
    GridPasteFromClipboard(grid, false);
    EXPECT_EQ(Field(data, 1, "NOTA"), nota);
    EXPECT_EQ(Field(data, 2, "NOTA"), "cuatro");
    EXPECT_EQ(Field(data, 3, "NOTA"), "\"sin cierre") << "a quote never closed is part of the text";
}

// Cells with quotes of their own, as article names carry them, go to the
// clipboard as they stand unless the paste would read them otherwise; the
// text copied with Ctrl+C, taken through a text editor and pasted with Ctrl+V
// into another grid, gives back every cell as it was.
TEST_F(ExchangeTest, TextCopiedAndPastedBackKeepsEveryCell) {
    // Each entry gives the two cell values and the exact clipboard line they must produce. For
    // example, "\"sin cierre" is written wrapped in quotes with its own quote doubled, while
    // "fin\"" goes out as it stands.
    const struct {
        const char *name, *note, *written;
    } cells[] = {
        {"\"Especial\" arroz", "\"24\" pulgadas", "\"Especial\" arroz\t\"24\" pulgadas"},
        {"\"entre comillas\"", "\"\"", "\"\"\"entre comillas\"\"\"\t\"\"\"\"\"\""},
        {"\"a\"\"b\"", "\"", "\"\"\"a\"\"\"\"b\"\"\"\t\"\"\"\""},
        // Unquoted, the open quote would run on through the next cell's closing one.
        {"\"sin cierre", "fin\"", "\"\"\"sin cierre\"\tfin\""},
        {"a \"b\" c", "\"x\" ", "a \"b\" c\t\"x\" "},
        {"uno\tdos", "línea\r\notra", "\"uno\tdos\"\t\"línea\r\notra\""},
        {"\"", "\"\"\"", "\"\"\"\"\t\"\"\"\"\"\"\"\""},
        {"arroz", "", "arroz\t"},
    };
    TClientDataSet* from = NewArticles("Origen");
    int code = 0;
    for (const auto& c : cells) Append(from, ++code, c.name, 1.0, 0, c.note);
    from->First();
    TDBGridEh* source = NewGrid("Rejilla", from, 0);
    TClientDataSet* to = NewArticles("Copia");
    TDBGridEh* target = NewGrid("Destino", to, 240);
    for (TDBGridEh* g : {source, target}) {
        // Hiding columns 0, 2 and 3 leaves NOMBRE and NOTA. Without titles, the copied text starts
        // at the first record, and the edit actions let Ctrl+A, Ctrl+C and Ctrl+V work on both
        // grids.
        for (int c : {0, 2, 3}) g->Columns()->Items(c)->SetVisible(false);
        g->SetOptions(g->Options() - TDBGridOptions{dgTitles});
        g->SetEditActions({geaCopyEh, geaPasteEh, geaSelectAllEh});
    }
    // The fixture's own grid is hidden so that it plays no part in focus or painting.
    grid->SetVisible(false);
    Pump();

    source->SetFocus();
    win::PressKey('A', false, true);
    win::PressKey('C', false, true);
    std::string expected;
    // Lines are joined by CRLF with no break after the last line. The clipboard block adds the
    // terminating zero byte.
    for (const auto& c : cells) expected += (expected.empty() ? "" : "\r\n") + std::string(c.written);
    std::string copied = Block(win::CF_UNICODETEXT);
    EXPECT_EQ(copied, expected + '\0');

    // The zero byte is removed, as a text editor would, so that the paste sees only the copied
    // text.
    PutText(copied.substr(0, copied.size() - 1));
    target->SetFocus();
    win::PressKey('V', false, true);
    ASSERT_EQ(to->RecordCount(), int(std::size(cells)));
    to->First();
    for (const auto& c : cells) {
        EXPECT_EQ(to->FieldByName("NOMBRE")->AsString(), c.name);
        EXPECT_EQ(to->FieldByName("NOTA")->AsString(), c.note);
        to->Next();
    }
    // A faithful round trip raises no value errors, so no question may be asked.
    EXPECT_TRUE(said.empty()) << said.front();
}

// Text from elsewhere: a tab at a line's end gives the last column the empty
// text, an empty line is one empty cell, and a line's surplus cells are dropped.
TEST_F(ExchangeTest, ALineHoldsOneCellMoreThanItsTabs) {
    TMemoryStream s;
    // With NOMBRE and NOTA as the visible columns, "x\t" gives x and an empty NOTA. The empty line
    // gives record 2 an empty NOMBRE and leaves its NOTA alone. "\ty\tsobra" gives an empty NOMBRE
    // and y, and "sobra" is dropped.
    s.WriteString(std::string("x\t\r\n\r\n\ty\tsobra") + '\0');
    s.SetPosition(0);
    grid->Selection().SelectAll();
    for (int c : {0, 2, 3}) grid->Columns()->Items(c)->SetVisible(false);
    ImportGridFromStream(TDBGridEhImportAsText::StaticClass(), grid, s, false);
    EXPECT_EQ(Field(data, 1, "NOMBRE"), "x");
    EXPECT_EQ(Field(data, 1, "NOTA"), "");
    EXPECT_EQ(Field(data, 2, "NOMBRE"), "");
    EXPECT_EQ(Field(data, 2, "NOTA"), "línea uno\r\nlínea dos");
    EXPECT_EQ(Field(data, 3, "NOMBRE"), "");
    EXPECT_EQ(Field(data, 3, "NOTA"), "y");
}

// For every broken stream the importer must raise its own message. It must also leave the dataset
// on the record it started from, in browse state, with controls enabled.
TEST_F(ExchangeTest, BrokenInputRaisesItsMessageAndKeepsThePosition) {
    struct Case {
        TClass importer;
        std::string bytes, message;
    } cases[] = {
        {TDBGridEhImportAsText::StaticClass(), std::string("a\rb\0", 4),
         "TDBGridEhImportAsText.CheckState: Invalid text format"},
        {TDBGridEhImportAsText::StaticClass(), std::string("a\r\0", 3),
         "TDBGridEhImportAsText.CheckState: Invalid text format"},
        {TDBGridEhImportAsVCLDBIF::StaticClass(), std::string("VCLDBIX\x01\x01\0\0\0\x01\0\x02\0", 14),
         "TDBGridEhImportAsVCLDBIF.ReadPrefix: Invalid VCLDBIF format"},
        {TDBGridEhImportAsVCLDBIF::StaticClass(), "VCLD",
         "TDBGridEhImportAsVCLDBIF.ReadPrefix: Invalid VCLDBIF format"},
        {TDBGridEhImportAsVCLDBIF::StaticClass(), std::string("VCLDBIF\x01\x01\0\0\0\x01\0\x05\xFF\xFF\0\0ab", 20),
         "TDBGridEhImportAsVCLDBIF.ReadPrefix: Invalid VCLDBIF format"},
    };
    for (const Case& c : cases) {
        data->Locate("CODIGO", 2, {});
        TMemoryStream s;
        s.WriteString(c.bytes);
        s.SetPosition(0);
        try {
            ImportGridFromStream(c.importer, grid, s, false);
            ADD_FAILURE() << "no error for " << c.message;
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), c.message);
        }
        // Record 2 was located before the import, so it must still be current afterwards.
        EXPECT_EQ(data->FieldByName("CODIGO")->AsInteger(), 2);
        EXPECT_FALSE(data->ControlsDisabled());
        EXPECT_EQ(data->State(), dsBrowse);
    }
}

TEST_F(ExchangeTest, ValueErrorsAskYesNoOrAll) {
    // Column 2 is PRECIO, a numeric field, so the non-numeric lines fail when they are stored.
    grid->Selection().Columns().SelectColumn(grid->Columns()->Items(2), false);
    auto paste = [&](const std::string& text) {
        PutText(text);
        GridPasteFromClipboard(grid, false);
        // Posts any pending edit so that the next paste starts from browse mode.
        data->CheckBrowseMode();
    };
    // answers is a queue of replies for the questions. With a single mrYes, both "x" and "y" are
    // asked about in turn, which gives two questions.
    answers = {mrYes};
    paste("x\r\n7,5\r\ny");
    ASSERT_EQ(said.size(), 2u);
    EXPECT_EQ(said[0].substr(0, 28), "Error during insert value:\n'");
    EXPECT_EQ(said[0].substr(said[0].size() - 15), "\n\nIgnore error?");

    said.clear();
    // mrAll answers the first question and skips those that would follow, so only one question is
    // asked for three bad lines.
    answers = {mrAll};
    paste("x\r\ny\r\nz");
    EXPECT_EQ(said.size(), 1u);

    said.clear();
    answers = {mrNo};
    // mrNo stops the paste with EAbort after the first question, and controls are re-enabled even
    // though the paste was aborted.
    EXPECT_THROW(paste("x\r\ny"), EAbort);
    EXPECT_EQ(said.size(), 1u);
    EXPECT_FALSE(data->ControlsDisabled());
}

TEST_F(ExchangeTest, ClearingAsksByKindAndClearsOrDeletes) {
    TDBGridEhSelection& sel = grid->Selection();
    MarkOf(data, 2);
    // A whole-row selection makes clearing ask whether to delete the record. mrCancel keeps all
    // three records.
    sel.GetRows().SetCurrentRowSelected(true);
    answers = {mrCancel};
    ClearGridSelection(grid, false);
    EXPECT_EQ(said, std::vector<std::string>{"¿Desea eliminar el registro?"});
    EXPECT_EQ(data->RecordCount(), 3);
    answers = {mrOk};
    ClearGridSelection(grid, false);
    EXPECT_EQ(data->RecordCount(), 2);
    // After the deletion, the row selection is emptied.
    EXPECT_EQ(sel.SelectionType(), gstNon);

    said.clear();
    // A rectangle over columns 1 and 2 of record 1 makes clearing ask about cells. It empties
    // NOMBRE and PRECIO only, and the current record stays on code 3.
    sel.Rect().Select(1, MarkOf(data, 1), false);
    sel.Rect().Select(2, MarkOf(data, 1), true);
    data->Locate("CODIGO", 3, {});
    ClearGridSelection(grid, false);
    EXPECT_EQ(said, std::vector<std::string>{"Clear selected cells?"});
    data->CheckBrowseMode();
    EXPECT_EQ(data->FieldByName("CODIGO")->AsInteger(), 3);
    EXPECT_EQ(Field(data, 1, "NOMBRE"), "<null>");
    EXPECT_EQ(Field(data, 1, "PRECIO"), "<null>");
    EXPECT_EQ(Field(data, 1, "NOTA"), "dice \"hola\"; adiós");

    said.clear();
    // Clearing a whole selected column asks nothing. It empties NOTA in every record and leaves
    // the other columns alone.
    sel.Columns().SelectColumn(grid->Columns()->Items(4), false);
    ClearGridSelection(grid, false);
    data->CheckBrowseMode();
    EXPECT_TRUE(said.empty());
    EXPECT_EQ(Field(data, 1, "NOTA"), "<null>");
    EXPECT_NE(Field(data, 3, "PRECIO"), "<null>");
}

TEST_F(ExchangeTest, CutCopiesThenDeletesEverythingWithoutAsking) {
    std::string text = Export(TDBGridEhExportAsText::StaticClass(), grid, true);
    // Cut asks nothing, even though it deletes every record.
    GridCutToClipboard(grid, true);
    EXPECT_TRUE(said.empty());
    EXPECT_TRUE(data->IsEmpty());
    // The plain-text format holds the same text as the Unicode one, taken before the records were
    // deleted.
    EXPECT_EQ(Block(win::CF_TEXT), text + '\0');
}

TEST_F(ExchangeTest, PickListColumnsTakeTheShownTextAndStoreTheKey) {
    TColumnEh* code = grid->Columns()->Items(0);
    // Keys 1, 2, 3 are shown as Uno, Dos, Tres, so the XLS export must contain the shown name for
    // the stored key.
    code->KeyList()->SetText("1\n2\n3");
    code->PickList()->SetText("Uno\nDos\nTres");
    grid->Selection().Columns().SelectColumn(code, false);
    std::string xls = Export(TDBGridEhExportAsXLS::StaticClass(), grid, false);
    EXPECT_NE(xls.find("Uno"), std::string::npos);
    // "Tres" is stored as key 3 in record 1. "Nada" is in no list, so record 2's key becomes null.
    // Record 3 is not reached and keeps 3.
    PutText("Tres\r\nNada");
    GridPasteFromClipboard(grid, false);
    data->First();
    std::vector<std::string> codes;
    for (; !data->Eof(); data->Next())
        codes.push_back(data->FieldByName("CODIGO")->IsNull() ? "<null>" : data->FieldByName("CODIGO")->AsString());
    EXPECT_EQ(codes, (std::vector<std::string>{"3", "<null>", "3"}));
}

// Sales lines whose category is shown by name through a lookup field.
struct Lines {
    // The dataset holds CODIGO, CATEGORIA, and CATNOMBRE, a lookup that shows the category name.
    TClientDataSet* ds;
    TDBGridEh* grid;
};

TEST_F(ExchangeTest, LookupColumnsMoveTheKeyAndFindTextByItsBeginning) {
    // The categories are 10 Abarrotes, 11 Bebidas and 12 Aseo.
    auto* cats = new TClientDataSet(form);
    cats->FieldDefs().Add("ID", ftInteger);
    cats->FieldDefs().Add("NOMBRE", ftString, 20);
    cats->CreateDataSet();
    const char* names[] = {"Abarrotes", "Bebidas", "Aseo"};
    for (int i = 0; i < 3; ++i) {
        cats->Append();
        cats->FieldByName("ID")->SetAsInteger(10 + i);
        cats->FieldByName("NOMBRE")->SetAsString(names[i]);
        cats->Post();
    }
    auto makeLines = [&](const std::string& name, int top) {
        auto* ds = new TClientDataSet(form);
        ds->SetName(name);
        auto* code = new TIntegerField(form);
        code->SetFieldName("CODIGO");
        code->SetDataSet(ds);
        auto* cat = new TIntegerField(form);
        cat->SetFieldName("CATEGORIA");
        cat->SetDataSet(ds);
        auto* shown = new TStringField(form);
        shown->SetFieldName("CATNOMBRE");
        shown->SetSize(20);
        shown->SetFieldKind(fkLookup);
        shown->SetKeyFields("CATEGORIA");
        shown->SetLookupDataSet(cats);
        shown->SetLookupKeyFields("ID");
        shown->SetLookupResultField("NOMBRE");
        shown->SetDataSet(ds);
        ds->CreateDataSet();
        return Lines{ds, NewGrid(name + "Rejilla", ds, top)};
    };
    Lines from = makeLines("Lineas", 0), to = makeLines("Copia", 240);
    for (int i = 1; i <= 2; ++i) {
        from.ds->Append();
        from.ds->FieldByName("CODIGO")->SetAsInteger(i);
        from.ds->FieldByName("CATEGORIA")->SetAsInteger(10 + i);
        from.ds->Post();
    }
    Pump();
    // With column 1, the CATEGORIA key, hidden, the text export shows the names through CATNOMBRE.
    from.grid->Columns()->Items(1)->SetVisible(false);
    EXPECT_EQ(Export(TDBGridEhExportAsText::StaticClass(), from.grid, true),
              "CODIGO\tCATNOMBRE\r\n1\tBebidas\r\n2\tAseo");

    GridCopyToClipboard(from.grid, true);
    // The target hides its key column too, yet the exchange format still brings key 11, and the
    // lookup shows Bebidas.
    to.grid->Columns()->Items(1)->SetVisible(false);
    to.grid->SetSelectedIndex(0);
    GridPasteFromClipboard(to.grid, false);
    to.ds->First();
    EXPECT_EQ(to.ds->FieldByName("CATEGORIA")->AsInteger(), 11);
    EXPECT_EQ(to.ds->FieldByName("CATNOMBRE")->AsString(), "Bebidas");

    // Text finds the category by the beginning of its name, in any case.
    to.grid->Selection().Columns().SelectColumn(to.grid->Columns()->Items(2), false);
    // "abar" matches Abarrotes without regard to case and sets key 10. "ninguna" matches nothing,
    // so record 2 keeps the 12 it got from the copy.
    PutText("abar\r\nninguna");
    GridPasteFromClipboard(to.grid, false);
    to.ds->First();
    EXPECT_EQ(to.ds->FieldByName("CATEGORIA")->AsInteger(), 10);
    to.ds->Next();
    EXPECT_EQ(to.ds->FieldByName("CATEGORIA")->AsInteger(), 12) << "a name not found changes nothing";

    // An empty cell is no category, not the first whose name begins with nothing.
    PutText("\r\nbeb");
    GridPasteFromClipboard(to.grid, false);
    to.ds->First();
    EXPECT_TRUE(to.ds->FieldByName("CATEGORIA")->IsNull()) << to.ds->FieldByName("CATEGORIA")->AsString();
    to.ds->Next();
    EXPECT_EQ(to.ds->FieldByName("CATEGORIA")->AsInteger(), 11);
}

} // namespace
} // namespace tvtest
