// Printing a data grid: the component's settings and their storage, jobs of
// a few hundred records printed to a real PDF and read back with poppler's
// tools, the same job in the preview, and the page layout's edge cases
// (no records, a column wider than the page, fitting to the page width).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <signal.h>
#include <sstream>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>

#include "core/datetime.h"
#include "core/exceptions.h"
#include "core/formreader.h"
#include "core/formwriter.h"
#include "core/streams.h"
#include "core/sysformat.h"
#include "framework/data/clientdataset.h"
#include "framework/data/datasource.h"
#include "framework/data/dberror.h"
#include "framework/data/field.h"
#include "framework/ui/basiccontrols.h"
#include "framework/ui/forms.h"
#include "framework/ui/imagelist.h"
#include "framework/ui/menus.h"
#include "framework/ui/picture.h"
#include "framework/ui/printers.h"
#include "grid/dbgrideh.h"
#include "grid/gridunit.h"
#include "gridservices/exchange/exporttext.h"
#include "gridservices/preview/previewform.h"
#include "gridservices/print/pagesetupdialog.h"
#include "gridservices/print/printdbgrideh.h"
#include "i18n/gnugettext.h"
#include "platform/backend/headless.h"
#include "platform/controls/combobox.h"
#include "platform/controls/comboboxmessages.h"
#include "platform/controls/listbox.h"
#include "platform/printer/printers.h"
#include "platform/window/input.h"
#include "platform/window/queue.h"
#include "platform/window/window.h"
#include "previewfixture.h"
#include "support/scopedenv.h"
#include "support/tempdir.h"

namespace tvtest {
namespace {

using namespace tv;
using tv::win::kPdfPrinterName;
using tv::win::ScriptStep;

class GridPrintTest : public PreviewTest {
protected:
    void SetUp() override {
        PreviewTest::SetUp();
        InitializeGridUnit();
        form = new TForm(nullptr);
        form->SetBounds(10, 10, 640, 420);
        data = new TClientDataSet(form);
        data->FieldDefs().Add("CODIGO", ftInteger);
        data->FieldDefs().Add("NOMBRE", ftString, 30);
        data->FieldDefs().Add("PRECIO", ftFloat);
        data->CreateDataSet();
        source = new TDataSource(form);
        source->SetDataSet(data);
        grid = new TDBGridEh(form);
        grid->SetName("Rejilla");
        grid->SetBounds(0, 0, 600, 300);
        grid->SetParent(form);
        grid->SetDataSource(source);
        form->Show();
        printer = new TPrintDBGridEh(form);
        printer->SetDBGridEh(grid);
        Printer()->SetPrinterIndex(Printer()->Printers()->IndexOf(kPdfPrinterName));
    }

    void TearDown() override {
        delete form;
        FinalizeGridUnit();
        PreviewTest::TearDown();
    }

    void Fill(int rows, const char* sameName = nullptr) {
        data->DisableControls();
        for (int i = 1; i <= rows; ++i) {
            data->Append();
            data->FieldByName("CODIGO")->SetAsInteger(i);
            char name[32];
            std::snprintf(name, sizeof name, "Producto %03d", i);
            data->FieldByName("NOMBRE")->SetAsString(sameName ? sameName : name);
            data->FieldByName("PRECIO")->SetAsFloat(100.0 * i);
            data->Post();
        }
        data->EnableControls();
        data->First();
    }

    // Prints straight to the PDF printer and returns the file.
    std::string PrintToPdf(const std::string& name = "rejilla.pdf") {
        std::string file = tmp.file(name);
        Printer()->SetOutputFile(file);
        TVirtualPrinter direct;
        printer->PrintTo(&direct);
        return file;
    }

    static int Pages(const std::string& pdf) {
        std::smatch m;
        std::string info = PdfInfo(pdf);
        return std::regex_search(info, m, std::regex("Pages:\\s+(\\d+)")) ? std::stoi(m[1]) : -1;
    }

    // The text of each page.
    static std::vector<std::string> PageTexts(const std::string& pdf) {
        std::vector<std::string> pages;
        std::stringstream all(PdfText(pdf));
        std::string page;
        while (std::getline(all, page, '\f')) pages.push_back(page);
        if (!pages.empty() && pages.back().find_first_not_of(" \n") == std::string::npos) pages.pop_back();
        return pages;
    }

    TForm* form = nullptr;
    TClientDataSet* data = nullptr;
    TDataSource* source = nullptr;
    TDBGridEh* grid = nullptr;
    TPrintDBGridEh* printer = nullptr;
};

TEST_F(GridPrintTest, NewComponentStoresUnitsAndOptionsButNotDefaultMargins) {
    printer->SetName("PrintDBGridEh1");
    std::string text = WriteComponentText(printer);
    EXPECT_NE(text.find("Units = MM"), std::string::npos) << text;
    EXPECT_NE(text.find("DBGridEh = Rejilla"), std::string::npos) << text;
    EXPECT_NE(text.find("Options = []"), std::string::npos) << text;
    EXPECT_EQ(text.find("Margin"), std::string::npos) << text;
    EXPECT_EQ(text.find("GridText_Data"), std::string::npos) << text;

    printer->Page()->SetLeftMargin(Currency(1.5));
    printer->AfterGridText()->Add("Impreso: %[Today]");
    text = WriteComponentText(printer);
    EXPECT_NE(text.find("Page.LeftMargin = 1.5"), std::string::npos) << text;
    EXPECT_NE(text.find("AfterGridText_Data"), std::string::npos) << text;
    EXPECT_EQ(text.find("BeforeGridText_Data"), std::string::npos) << text;

    // Read back into a new component.
    TPrintDBGridEh copy;
    ReadComponentText(text, &copy);
    EXPECT_EQ(copy.Page()->LeftMargin(), Currency(1.5));
    EXPECT_EQ(copy.Page()->TopMargin(), Currency(2));
    ASSERT_EQ(copy.AfterGridText()->Count(), 1);
    EXPECT_EQ(copy.AfterGridText()->Strings(0), "Impreso: %[Today]");
    EXPECT_EQ(copy.BeforeGridText()->Count(), 0);
}

TEST_F(GridPrintTest, SwitchingUnitsConvertsTheMarginsToFourDecimals) {
    printer->SetUnits(Inches);
    EXPECT_EQ(printer->Page()->LeftMargin(), Currency(0.7874));
    EXPECT_EQ(printer->Page()->BottomMargin(), Currency(0.7874));
    printer->SetUnits(Inches);
    EXPECT_EQ(printer->Page()->TopMargin(), Currency(0.7874));
    printer->SetUnits(MM);
    EXPECT_EQ(printer->Page()->RightMargin(), Currency(2));
}

TEST_F(GridPrintTest, SeveralHundredRecordsPrintInOrderWithTitlesAndHeaderOnEveryPage) {
    Fill(300);
    printer->PageHeader()->CenterText()->Add("Página &[Page] de &[Pages]");
    printer->PageHeader()->LeftText()->Add("Fecha &[ShortDate]");
    printer->PageHeader()->SetLineType(pcltDoubleLine);
    printer->BeforeGridText()->Add("Lista de artículos");
    printer->AfterGridText()->Add("Impreso: %[TODAY]");
    std::string today = DateToStr(Date());
    printer->SetSubstitutionPairs({"%[Today]", today});
    int before = 0, after = 0;
    printer->OnBeforePrint = [&](TObject*) { ++before; };
    printer->OnAfterPrint = [&](TObject*) { ++after; };
    data->MoveBy(41);
    TBookmark current = data->GetBookmark();

    std::string pdf = PrintToPdf();
    std::string info = PdfInfo(pdf);
    EXPECT_NE(info.find("595.276 x 841.89"), std::string::npos) << info; // A4 portrait
    int pages = Pages(pdf);
    ASSERT_GT(pages, 3);
    std::vector<std::string> texts = PageTexts(pdf);
    ASSERT_EQ(int(texts.size()), pages);
    int next = 1;
    for (int p = 0; p < pages; ++p) {
        const std::string& t = texts[std::size_t(p)];
        EXPECT_NE(t.find("CODIGO"), std::string::npos) << "page " << p + 1;
        EXPECT_NE(t.find("NOMBRE"), std::string::npos) << "page " << p + 1;
        EXPECT_NE(t.find("Página " + std::to_string(p + 1) + " de " + std::to_string(pages)), std::string::npos)
            << t.substr(0, 300);
        EXPECT_NE(t.find("Fecha " + today), std::string::npos);
        // The records follow one another across the pages.
        for (;;) {
            char name[32];
            std::snprintf(name, sizeof name, "Producto %03d", next);
            if (t.find(name) == std::string::npos) break;
            ++next;
        }
    }
    EXPECT_EQ(next, 301);
    EXPECT_NE(texts.front().find("Lista de artículos"), std::string::npos);
    EXPECT_EQ(texts[1].find("Lista de artículos"), std::string::npos);
    EXPECT_NE(texts.back().find("Producto 300"), std::string::npos);
    EXPECT_NE(texts.back().find("Impreso: " + today), std::string::npos);
    EXPECT_EQ(texts.back().find("%[TODAY]"), std::string::npos);
    // The job leaves the stored texts, the record and the events as they were.
    EXPECT_EQ(printer->AfterGridText()->Strings(0), "Impreso: %[TODAY]");
    EXPECT_EQ(data->GetBookmark(), current);
    EXPECT_EQ(before, 1);
    EXPECT_EQ(after, 1);

    // The same job in the preview makes as many pages.
    TPrinterPreview* preview = PrinterPreviewInstance();
    preview->OwnPrinter()->SetPrinterIndex(preview->OwnPrinter()->Printers()->IndexOf(kPdfPrinterName));
    printer->OpenPreview();
    EXPECT_EQ(preview->PageCount(), pages);
    EXPECT_FALSE(preview->GetPrinting());
    EXPECT_TRUE(PreviewForm()->Visible());
}

TEST_F(GridPrintTest, TheTextStartsAtTheLeftMarginFromThePapersEdge) {
    Fill(3);
    printer->Page()->SetLeftMargin(Currency(3)); // 3 cm = 85 points
    std::string pdf = PrintToPdf();
    std::string boxes = Shell("pdftotext -bbox '" + pdf + "' -");
    std::smatch m;
    ASSERT_TRUE(std::regex_search(boxes, m, std::regex("xMin=\"([0-9.]+)\"[^>]*>CODIGO<"))) << boxes.substr(0, 500);
    double x = std::stod(m[1]);
    EXPECT_GT(x, 85.0);
    EXPECT_LT(x, 92.0);
}

// A grid read right to left prints mirrored: its first column stands at the
// page's right and the others run to the left, titles and values alike.
TEST_F(GridPrintTest, ARightToLeftGridPrintsItsColumnsFromTheRight) {
    Fill(3);
    grid->SetBiDiMode(bdRightToLeft);
    std::string boxes = Shell("pdftotext -bbox '" + PrintToPdf() + "' -");
    auto left = [&](const std::string& word) {
        std::smatch m;
        EXPECT_TRUE(std::regex_search(boxes, m, std::regex("xMin=\"([0-9.]+)\"[^>]*>" + word + "<")))
            << word << "\n"
            << boxes.substr(0, 800);
        return m.empty() ? -1.0 : std::stod(m[1]);
    };
    double code = left("CODIGO"), name = left("NOMBRE"), price = left("PRECIO");
    EXPECT_GT(code, name);
    EXPECT_GT(name, price);
    // The row's values follow their titles: "Producto 001" between its code and its price.
    double product = left("Producto"), amount = left("100");
    EXPECT_GT(product, amount);
    EXPECT_GT(code, product);
    // Mirrored within the page: the first column ends near the right margin, not the left.
    EXPECT_GT(code, 595.0 / 2) << "an A4 page is 595 points wide";
}

TEST_F(GridPrintTest, AnEmptyDatasetPrintsOnePageWithTheTitles) {
    printer->PageFooter()->RightText()->Add("Pie de página");
    printer->Title()->Add("Inventario");
    std::string pdf = PrintToPdf();
    EXPECT_EQ(Pages(pdf), 1);
    std::string text = PdfText(pdf);
    EXPECT_NE(text.find("CODIGO"), std::string::npos) << text;
    EXPECT_NE(text.find("Inventario"), std::string::npos);
    EXPECT_NE(text.find("Pie de página"), std::string::npos);
}

TEST_F(GridPrintTest, NoGridOrAClosedDatasetPrintsNothing) {
    int before = 0;
    printer->OnBeforePrint = [&](TObject*) { ++before; };
    data->Close();
    std::string pdf = PrintToPdf();
    EXPECT_EQ(before, 0);
    EXPECT_FALSE(Printer()->Printing());
    printer->SetDBGridEh(nullptr);
    printer->PrintTo(PrinterPreviewInstance());
    EXPECT_EQ(before, 0);
    // Freeing the grid forgets it.
    printer->SetDBGridEh(grid);
    delete grid;
    grid = nullptr;
    EXPECT_EQ(printer->DBGridEh(), nullptr);
}

TEST_F(GridPrintTest, WideGridsSplitIntoPageWideGroupsUnlessFitted) {
    Fill(20);
    grid->Columns()->Items(1)->SetWidth(700); // wider than the 6.3 inches of the page
    grid->Columns()->Items(2)->SetWidth(500);
    std::string split = PrintToPdf("partido.pdf");
    EXPECT_EQ(Pages(split), 3);
    std::vector<std::string> texts = PageTexts(split);
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_NE(texts[0].find("CODIGO"), std::string::npos);
    EXPECT_NE(texts[1].find("NOMBRE"), std::string::npos);
    EXPECT_EQ(texts[1].find("CODIGO"), std::string::npos);
    EXPECT_NE(texts[2].find("PRECIO"), std::string::npos);
    EXPECT_NE(texts[2].find("2000"), std::string::npos);

    // The title is centred over the whole grid: the middle page carries it.
    printer->Title()->Add("Inventario");
    texts = PageTexts(PrintToPdf("titulo.pdf"));
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].find("Inventario"), std::string::npos);
    EXPECT_NE(texts[1].find("Inventario"), std::string::npos);
    EXPECT_EQ(texts[2].find("Inventario"), std::string::npos);
    printer->Title()->Clear();

    printer->SetOptions(TPrintDBGridEhOptions{pghFitGridToPageWidth});
    std::string scaled = PrintToPdf("escalado.pdf");
    EXPECT_EQ(Pages(scaled), 1);
    std::string text = PdfText(scaled);
    for (const char* s : {"CODIGO", "NOMBRE", "PRECIO", "Producto 020"})
        EXPECT_NE(text.find(s), std::string::npos) << s;

    // Widths measured from the printed texts bring the columns back onto one page.
    printer->SetOptions(TPrintDBGridEhOptions{pghOptimalColWidths});
    std::string optimal = PrintToPdf("optimo.pdf");
    EXPECT_EQ(Pages(optimal), 1);
    EXPECT_NE(PdfText(optimal).find("Producto 020"), std::string::npos);

    printer->SetOptions(TPrintDBGridEhOptions{pghFitGridToPageWidth, pghFitingByColWidths});
    std::string narrowed = PrintToPdf("estrecho.pdf");
    EXPECT_EQ(Pages(narrowed), 1);
    EXPECT_NE(PdfText(narrowed).find("PRECIO"), std::string::npos);
}

// An amount wider than its column prints whole inside it, in smaller type,
// never with its leading digits cut away so that it reads as another number:
// in rows of one line and of two, and the footer's total. The column's title
// starts at its cell's left edge, where the amounts must start at the earliest.
// A cell with no room for the amount in any type stays empty.
TEST_F(GridPrintTest, AmountsTooWideForTheirColumnPrintWhole) {
    const double amounts[] = {1999999999.99, -2147483648.5, 9223372036854775807.0, 12.5};
    int code = 0;
    for (double a : amounts) {
        data->Append();
        data->FieldByName("CODIGO")->SetAsInteger(++code);
        data->FieldByName("NOMBRE")->SetAsString("Saldo");
        data->FieldByName("PRECIO")->SetAsFloat(a);
        data->Post();
    }
    grid->Columns()->Items(2)->SetWidth(40);
    // Where each word of the printed page starts and ends.
    auto words = [&] {
        std::map<std::string, std::pair<double, double>> found;
        std::string boxes = Shell("pdftotext -bbox '" + PrintToPdf() + "' -");
        std::regex word(R"re(<word xMin="([0-9.]+)" yMin="[0-9.]+" xMax="([0-9.]+)" yMax="[0-9.]+">([^<]+)</word>)re");
        for (auto i = std::sregex_iterator(boxes.begin(), boxes.end(), word); i != std::sregex_iterator(); ++i)
            found[(*i)[3]] = {std::stod((*i)[1]), std::stod((*i)[2])};
        return found;
    };
    auto inside = [](const std::map<std::string, std::pair<double, double>>& page, const std::string& amount) {
        auto title = page.find("PRECIO"), at = page.find(amount);
        return title != page.end() && at != page.end() && at->second.first >= title->second.first - 0.5;
    };
    for (int lines : {1, 2}) {
        SCOPED_TRACE(lines);
        grid->SetRowLines(lines);
        auto page = words();
        for (data->First(); !data->Eof(); data->Next()) {
            std::string amount = data->FieldByName("PRECIO")->DisplayText();
            EXPECT_TRUE(inside(page, amount)) << amount;
        }
    }
    data->Locate("CODIGO", 3, {});
    data->Delete();
    grid->SetFooterRowCount(1);
    grid->Columns()->Items(2)->Footer()->SetValueType(fvtSum);
    std::string total = FloatToStrF(1999999999.99 - 2147483648.5 + 12.5, ffGeneral, 15, 0);
    EXPECT_TRUE(inside(words(), total)) << total;
    // A column too narrow for an amount in any type prints none of it, nor of
    // the total: a part would read as another number. Only the codes remain.
    grid->Columns()->Items(2)->SetWidth(1);
    for (const auto& [word, at] : words())
        if (word.find_first_of("0123456789") != std::string::npos) {
            EXPECT_TRUE(word == "1" || word == "2" || word == "4") << word;
        }
}

TEST_F(GridPrintTest, AmountsPast32And64BitsPrintWholeInEveryNumericType) {
    auto* saldos = new TClientDataSet(form);
    saldos->FieldDefs().Add("REAL", ftFloat);
    saldos->FieldDefs().Add("MONEDA", ftCurrency);
    saldos->FieldDefs().Add("DECIMAL", ftBCD, 4);
    saldos->FieldDefs().Add("FMT", ftFMTBcd, 2).SetPrecision(18);
    saldos->CreateDataSet();
    // Currency and the decimals hold up to 922337203685477.5807.
    const struct {
        double value;
        bool decimal;
    } amounts[] = {{2147483647.0, true},
                   {2147483648.0, true},
                   {-2147483648.0, true},
                   {-2147483649.0, true},
                   {2200000000.75, true},
                   {4294967296.0, true},
                   {-4294967296.25, true},
                   {922337203685477.0, true},
                   {-922337203685477.0, true},
                   {9223372036854775807.0, false},
                   {-9223372036854775808.0, false},
                   {1e19, false},
                   {-1.5e300, false}};
    for (const auto& a : amounts) {
        saldos->Append();
        saldos->FieldByName("REAL")->SetAsFloat(a.value);
        if (a.decimal)
            for (const char* f : {"MONEDA", "DECIMAL", "FMT"}) saldos->FieldByName(f)->SetAsFloat(a.value);
        saldos->Post();
    }
    source->SetDataSet(saldos);
    for (int c = 0; c < grid->Columns()->Count(); ++c) grid->Columns()->Items(c)->SetWidth(140);
    // Each record prints on one line, every amount whole and in its column's order.
    std::string text = PdfText(PrintToPdf());
    std::vector<std::string> lines;
    std::stringstream all(text);
    for (std::string line; std::getline(all, line);) lines.push_back(line);
    int printed = 0;
    for (saldos->First(); !saldos->Eof(); saldos->Next()) {
        std::vector<std::string> cells;
        for (int i = 0; i < saldos->FieldCount(); ++i)
            if (!saldos->Fields().Fields(i)->IsNull()) cells.push_back(saldos->Fields().Fields(i)->DisplayText());
        auto holds = [&](const std::string& line) {
            std::size_t at = 0;
            for (const std::string& cell : cells) {
                std::size_t found = line.find(cell, at);
                // Whole: no digit or sign printed just before it.
                if (found == std::string::npos ||
                    (found > 0 && std::string("0123456789-.,").find(line[found - 1]) != std::string::npos))
                    return false;
                at = found + cell.size();
            }
            return true;
        };
        bool found = std::any_of(lines.begin(), lines.end(), holds);
        printed += found;
        EXPECT_TRUE(found) << ::testing::PrintToString(cells) << "\n" << text;
    }
    EXPECT_EQ(printed, int(std::size(amounts)));
}

TEST_F(GridPrintTest, FootersAddUpThePrintedRecordsAndDuplicatesShowOncePerPage) {
    Fill(120, "Igual");
    grid->SetFooterRowCount(1);
    grid->Columns()->Items(0)->Footer()->SetValueType(fvtCount);
    grid->Columns()->Items(2)->Footer()->SetValueType(fvtSum);
    grid->Columns()->Items(1)->SetHideDuplicates(true);
    std::string pdf = PrintToPdf();
    std::vector<std::string> texts = PageTexts(pdf);
    ASSERT_GT(texts.size(), 1u);
    for (const std::string& t : texts) {
        std::size_t first = t.find("Igual");
        ASSERT_NE(first, std::string::npos);
        EXPECT_EQ(t.find("Igual", first + 1), std::string::npos) << t;
    }
    std::regex footer("\\n\\s*120\\s+726000\\s*\\n");
    EXPECT_TRUE(std::regex_search(texts.back(), footer)) << texts.back();
}

TEST_F(GridPrintTest, OnlyTheSelectedRecordsPrintInDatasetOrder) {
    Fill(30);
    TBookmarkListEh& rows = grid->SelectedBookmarks();
    for (int n : {17, 4, 25}) {
        data->First();
        data->MoveBy(n - 1);
        rows.SetCurrentRowSelected(true);
    }
    data->First();
    std::string text = PdfText(PrintToPdf());
    std::size_t a = text.find("Producto 004"), b = text.find("Producto 017"), c = text.find("Producto 025");
    ASSERT_NE(a, std::string::npos);
    ASSERT_NE(b, std::string::npos);
    ASSERT_NE(c, std::string::npos);
    EXPECT_LT(a, b);
    EXPECT_LT(b, c);
    EXPECT_EQ(text.find("Producto 001"), std::string::npos);
    EXPECT_EQ(text.find("Producto 018"), std::string::npos);
}

TEST_F(GridPrintTest, StopInThePreviewEndsTheJobKeepingThePagesMade) {
    Fill(300);
    TPrinterPreview* preview = PrinterPreviewInstance();
    int cells = 0, after = 0;
    // The user presses Stop while the third page is being printed.
    grid->OnGetCellParams = [&](TObject*, TColumnEh*, TFont*, TColor&, TGridDrawState) {
        if (preview->GetPageNumber() == 3 && ++cells == 5) preview->Abort();
    };
    printer->OnAfterPrint = [&](TObject*) { ++after; };
    printer->OpenPreview();
    EXPECT_EQ(preview->PageCount(), 3);
    EXPECT_FALSE(preview->GetPrinting());
    EXPECT_EQ(after, 1);
}

// A long grid's pages are made while the display's input comes: presses on
// Next and Stop, a Stop while the pages are only counted, and the window's
// close (Alt+F4), each read while the job runs.
TEST_F(GridPrintTest, TheDisplaysInputReachesTheWindowWhileThePagesAreMade) {
    const int rows = 4000; // some fifty pages
    Fill(rows);
    TPrinterPreview* preview = PrinterPreviewInstance();
    TPreviewFormEh* window = PreviewForm();
    TPreviewBox* box = window->PreviewEh1;
    auto press = [](TControl* c) {
        win::POINT p = c->ClientToScreen({c->Width() / 2, c->Height() / 2});
        win::QueueClick(p.x, p.y);
    };
    // Acts once `ready` holds; until then the display has nothing new.
    std::function<void(std::function<bool()>, std::function<void()>)> when = [&](auto ready, auto act) {
        win::HoldOnDisplay([=, &when] {
            if (ready())
                act();
            else
                when(ready, act);
        });
    };
    int cells = 0;
    grid->OnGetCellParams = [&](TObject*, TColumnEh*, TFont*, TColor&, TGridDrawState) { ++cells; };

    when([&] { return box->PageCount() >= 3; }, [&] { press(window->tbtNextPage); });
    when([&] { return box->CurrentPage() == 2; }, [&] { press(window->tbStop); });
    printer->OpenPreview();
    EXPECT_EQ(box->CurrentPage(), 2);
    EXPECT_GE(box->PageCount(), 3);
    EXPECT_LT(box->PageCount(), 10);
    EXPECT_FALSE(preview->GetPrinting());
    EXPECT_TRUE(window->Visible());

    // Counting the pages for "&[Pages]" reads the display too.
    printer->PageFooter()->CenterText()->Add("&[Page] / &[Pages]");
    cells = 0;
    when([&] { return preview->GetPrinting(); }, [&] { press(window->tbStop); });
    printer->OpenPreview();
    EXPECT_LT(cells, rows) << "stopped while counting";
    EXPECT_FALSE(preview->GetPrinting());

    // The window's close stops the job and closes once it has ended.
    printer->PageFooter()->CenterText()->Clear();
    when([&] { return box->PageCount() >= 2; }, [] { win::QueueKey(win::VK_F4, false, false, true); });
    printer->OpenPreview();
    EXPECT_LT(box->PageCount(), 10);
    EXPECT_FALSE(window->Visible());
}

// The point of a window's caption where its close button answers.
win::POINT CaptionCloseButton(TWinControl* window) {
    win::RECT r;
    win::GetWindowRect(window->Handle(), &r);
    for (int y = r.top; y < r.top + 40; ++y)
        for (int x = r.right - 1; x > r.right - 80; --x)
            if (win::SendMessage(window->Handle(), win::WM_NCHITTEST, 0, win::MAKELPARAM(x, y)) == win::HTCLOSE)
                return {x, y};
    ADD_FAILURE() << "no close button on the caption";
    return {r.right - 10, r.top + 10};
}

// Closing the preview while a list's first job in it still makes its pages
// stops the job, and the window closes once the job has ended: by the keys as
// by the caption's close button.
TEST_F(GridPrintTest, ClosingThePreviewDuringAListsFirstJobClosesItWhenTheJobEnds) {
    Fill(4000); // some fifty pages
    TPrinterPreview* preview = PrinterPreviewInstance();
    TPreviewFormEh* window = PreviewForm();
    TPreviewBox* box = window->PreviewEh1;
    struct Case {
        const char* how;
        std::function<void()> close;
    } cases[] = {
        {"Alt+F4", [] { win::QueueKey(win::VK_F4, false, false, true); }},
        {"the close button",
         [window] {
             win::POINT p = CaptionCloseButton(window);
             win::QueueClick(p.x, p.y);
         }},
    };
    for (const Case& c : cases) {
        // Each list window has a print component of its own.
        auto* list = new TPrintDBGridEh(form);
        list->SetDBGridEh(grid);
        bool closed = false;
        std::function<void()> closeWhileRunning = [&] {
            if (box->PageCount() < 2 || !preview->GetPrinting()) return win::HoldOnDisplay(closeWhileRunning);
            closed = true;
            c.close();
        };
        win::HoldOnDisplay(closeWhileRunning);
        list->OpenPreview();
        ASSERT_TRUE(closed) << c.how;
        EXPECT_FALSE(preview->GetPrinting()) << c.how;
        EXPECT_LT(box->PageCount(), 10) << c.how << ": the job went on";
        EXPECT_EQ(box->PrintComponent(), list) << c.how;
        EXPECT_FALSE(window->Visible()) << c.how;
        Application->ProcessMessages();
        EXPECT_FALSE(window->Visible()) << c.how;
    }
}

// The preview outlives the list window that printed into it. Freed with its
// window, the print component leaves nothing in the preview that calls into
// it: "Impresora" is disabled and a click on it does nothing. One whose job
// never began leaves nothing for the next job either.
TEST_F(GridPrintTest, APrintComponentFreedWithItsWindowLeavesThePreviewNothingOfIt) {
    Fill(20);
    auto* list = new TForm(nullptr);
    auto* print = new TPrintDBGridEh(list);
    print->SetDBGridEh(grid);
    print->OpenPreview();
    TPrinterPreview* preview = PrinterPreviewInstance();
    TPreviewFormEh* window = PreviewForm();
    TPreviewBox* box = window->PreviewEh1;
    ASSERT_TRUE(window->Visible());
    ASSERT_TRUE(window->tbtPrinterSetupDialog->Enabled());
    int pages = box->PageCount();

    delete list;
    EXPECT_EQ(box->PrintComponent(), nullptr);
    EXPECT_FALSE(box->PrinterSetupHandler);
    EXPECT_FALSE(window->tbtPrinterSetupDialog->Enabled());
    TToolButton* setup = window->tbtPrinterSetupDialog;
    win::POINT p = setup->ClientToScreen({setup->Width() / 2, setup->Height() / 2});
    win::QueueClick(p.x, p.y);
    Application->ProcessMessages();
    EXPECT_TRUE(window->Visible());
    EXPECT_EQ(box->PageCount(), pages);

    // Without a grid the job never begins.
    list = new TForm(nullptr);
    print = new TPrintDBGridEh(list);
    print->OpenPreview();
    delete list;
    preview->BeginDoc();
    preview->EndDoc();
    EXPECT_EQ(box->PrintComponent(), nullptr);
    EXPECT_FALSE(box->PrinterSetupHandler);
    EXPECT_FALSE(window->tbtPrinterSetupDialog->Enabled());
}

// A stop request (SIGTERM, the window manager's close: WM_CLOSE to the
// application's window) read while a button's print job makes its pages ends
// the job, and the application with it.
TEST_F(GridPrintTest, AStopRequestDuringAJobEndsTheJobAndTheApplication) {
    Fill(4000);
    TPrinterPreview* preview = PrinterPreviewInstance();
    auto* print = new TButton(form);
    print->SetBounds(10, 310, 90, 25);
    print->SetParent(form);
    print->OnClick = [this](TObject*) { printer->OpenPreview(); };
    Application->ProcessMessages();
    std::function<void()> stop = [&] {
        if (preview->PageCount() < 2)
            win::HoldOnDisplay(stop);
        else
            win::PostMessage(win::GetApplicationWindow(), win::WM_CLOSE, 0, 0);
    };
    win::HoldOnDisplay(stop);
    win::POINT p = print->ClientToScreen({5, 5});
    win::QueueClick(p.x, p.y);
    Application->ProcessMessages();
    EXPECT_TRUE(Application->Terminated());
    EXPECT_FALSE(preview->GetPrinting());
    EXPECT_LT(preview->PageCount(), 10);
}

// A heading in Arial 14 bold, centred, and a line in Times New Roman with
// the date's placeholder.
const char* const kHeading =
    "{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\froman Times New Roman;}}"
    "\\pard\\qc\\f0\\fs28\\b Plan de cuentas\\par\\pard\\b0\\f1\\fs20 Corte al %[Today] \\'fanico\\par}";

void LoadRtf(TStrings* list, const std::string& rtf) {
    TStringStream s(rtf);
    list->LoadFromStream(s);
}

std::string SavedRtf(TStrings* list) {
    TStringStream s;
    list->SaveToStream(s);
    return s.DataString();
}

TEST_F(GridPrintTest, RichTextsSurviveTheStoredFormByteForByte) {
    printer->SetName("PrintDBGridEh1");
    printer->SetDBGridEh(nullptr);
    LoadRtf(printer->BeforeGridText(), kHeading);
    printer->AfterGridText()->Add("Impreso: %[Today]");
    std::string text = WriteComponentText(printer);
    EXPECT_NE(text.find("BeforeGridText_Data"), std::string::npos) << text;
    EXPECT_NE(text.find("AfterGridText_Data"), std::string::npos) << text;

    TPrintDBGridEh copy;
    ReadComponentText(text, &copy);
    ASSERT_EQ(copy.BeforeGridText()->Count(), 2);
    EXPECT_EQ(copy.BeforeGridText()->Strings(0), "Plan de cuentas");
    EXPECT_EQ(copy.BeforeGridText()->Strings(1), "Corte al %[Today] único");
    EXPECT_EQ(SavedRtf(copy.BeforeGridText()), SavedRtf(printer->BeforeGridText()));
    EXPECT_EQ(WriteComponentText(&copy), text);
    // What is stored is the rich text and its closing zero byte.
    std::string stored = SavedRtf(copy.AfterGridText());
    EXPECT_EQ(stored.rfind("{\\rtf1", 0), 0u);
    EXPECT_EQ(stored.back(), '\0');

    // A plain list assigned comes in line by line; a rich one with its formatting.
    TStringList plain;
    plain.Add("uno");
    plain.Add("dos");
    copy.SetAfterGridText(&plain);
    ASSERT_EQ(copy.AfterGridText()->Count(), 2);
    EXPECT_EQ(copy.AfterGridText()->Strings(1), "dos");
    copy.SetAfterGridText(printer->BeforeGridText());
    EXPECT_EQ(SavedRtf(copy.AfterGridText()), SavedRtf(printer->BeforeGridText()));
}

TEST_F(GridPrintTest, FormattedTextPrintsAroundTheGridAndGoesOnToTheNextPage) {
    Fill(5);
    LoadRtf(printer->BeforeGridText(), kHeading);
    std::string notes = "{\\rtf1{\\fonttbl{\\f0 Arial;}}\\f0\\fs24 ";
    for (int i = 1; i <= 70; ++i) {
        char line[40];
        std::snprintf(line, sizeof line, "Nota %02d de %%[TODAY]\\par ", i);
        notes += line;
    }
    LoadRtf(printer->AfterGridText(), notes + "}");
    std::string today = DateToStr(Date());
    printer->SetSubstitutionPairs({"%[Today]", today});

    std::string pdf = PrintToPdf();
    std::vector<std::string> texts = PageTexts(pdf);
    ASSERT_GE(texts.size(), 2u);
    const std::string& first = texts[0];
    std::size_t heading = first.find("Plan de cuentas"), titles = first.find("CODIGO");
    ASSERT_NE(heading, std::string::npos) << first;
    ASSERT_NE(titles, std::string::npos);
    EXPECT_LT(heading, titles);
    EXPECT_NE(first.find("Corte al " + today + " único"), std::string::npos) << first;
    EXPECT_LT(first.find("Producto 005"), first.find("Nota 01 de " + today));
    // Every note once, in order, the last ones on a later page.
    std::string all;
    for (const std::string& t : texts) all += t;
    std::size_t at = 0;
    for (int i = 1; i <= 70; ++i) {
        char note[32];
        std::snprintf(note, sizeof note, "Nota %02d de ", i);
        std::size_t found = all.find(note, at);
        ASSERT_NE(found, std::string::npos) << note;
        EXPECT_EQ(all.find(note, found + 1), std::string::npos) << note;
        at = found;
    }
    EXPECT_EQ(first.find("Nota 70"), std::string::npos);
    EXPECT_NE(texts.back().find("Nota 70 de " + today), std::string::npos);
    EXPECT_EQ(all.find("%[TODAY]"), std::string::npos);

    // The heading keeps its fonts and is centred on the page.
    std::string fonts = Shell("pdffonts '" + pdf + "'");
    EXPECT_NE(fonts.find("Sans-Bold"), std::string::npos) << fonts;
    EXPECT_NE(fonts.find("Serif"), std::string::npos) << fonts;
    std::string boxes = Shell("pdftotext -f 1 -l 1 -bbox '" + pdf + "' -");
    std::smatch m;
    ASSERT_TRUE(std::regex_search(boxes, m, std::regex("xMin=\"([0-9.]+)\"[^>]*xMax=\"([0-9.]+)\"[^>]*>de<")));
    EXPECT_NEAR((std::stod(m[1]) + std::stod(m[2])) / 2, 595.276 / 2, 25);

    // The stored texts show the placeholders again.
    EXPECT_EQ(printer->BeforeGridText()->Strings(1), "Corte al %[Today] único");
    EXPECT_EQ(printer->AfterGridText()->Strings(69), "Nota 70 de %[TODAY]");

    // The preview makes the same pages.
    TPrinterPreview* preview = PrinterPreviewInstance();
    preview->OwnPrinter()->SetPrinterIndex(preview->OwnPrinter()->Printers()->IndexOf(kPdfPrinterName));
    printer->OpenPreview();
    EXPECT_EQ(preview->PageCount(), int(texts.size()));
}

TEST_F(GridPrintTest, AValueHoldingItsPlaceholderIsPutInOnce) {
    Fill(1);
    printer->AfterGridText()->Add("[x] y [X]");
    printer->SetSubstitutionPairs({"[x]", "<[x]>"});
    std::string text = PdfText(PrintToPdf());
    EXPECT_NE(text.find("<[x]> y <[x]>"), std::string::npos) << text;
    EXPECT_EQ(printer->AfterGridText()->Strings(0), "[x] y [X]");
}

// The tests' own CUPS daemon (scripts/services/cups.sh, started by make
// test), one per build folder: its folder, which make test exports as
// TALLYVO_CUPS_STATE, holds its socket, its page log and the folder its queues
// write PDF files into with the cups-pdf driver.
//
// Points the printers at that daemon while it lives; queues it adds for one
// test are removed with it.
class TestCups {
public:
    TestCups() {
        if (const char* was = std::getenv("CUPS_SERVER")) previous_ = was;
        if (const char* state = std::getenv("TALLYVO_CUPS_STATE"); state && *state) state_ = state;
        ready_ = !state_.empty() && std::filesystem::exists(Socket());
        if (ready_) ::setenv("CUPS_SERVER", Socket().c_str(), 1);
        Printer()->Refresh();
    }
    ~TestCups() {
        for (const std::string& q : queues_) Shell("lpadmin -x '" + q + "'");
        if (previous_)
            ::setenv("CUPS_SERVER", previous_->c_str(), 1);
        else
            ::unsetenv("CUPS_SERVER");
        Printer()->Refresh();
        Printer()->SetPrinterIndex(Printer()->Printers()->IndexOf(kPdfPrinterName));
    }
    // The daemon's folder as the environment names it; empty when it does not.
    const std::string& State() const { return state_; }
    bool Ready() const { return ready_; }
    std::string Socket() const { return state_ + "/cups.sock"; }

    // A PDF queue of its own for each call, so its jobs are told apart from
    // those of other tests and test runs that share the daemon.
    std::string AddQueue() {
        static int made = 0;
        std::string name = "Rejilla-" + std::to_string(::getpid()) + "-" + std::to_string(made++);
        int rc = -1;
        std::string out =
            Shell("lpadmin -p '" + name + "' -E -v cups-pdf:/ -P /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd", &rc);
        EXPECT_EQ(rc, 0) << out;
        queues_.push_back(name);
        Printer()->Refresh();
        return name;
    }

    // A job the daemon finished, as its page log tells: the queue, the job's
    // number, the pages it counted and the job's name.
    struct Job {
        std::string queue, id, name;
        int pages = 0;
    };

    // Waits for the finished job that satisfies `which`.
    template <class F>
    std::optional<Job> Finished(F which) {
        std::regex line(R"(^(\S+) \S+ (\d+) \[[^\]]*\] total (\d+) - \S+ (.*) \S+ \S+$)");
        for (int i = 0; i < 240; ++i) {
            std::ifstream log(state_ + "/log/page_log");
            std::string text;
            while (std::getline(log, text)) {
                std::smatch m;
                if (!std::regex_match(text, m, line)) continue;
                Job job{m[1], m[2], m[4], std::stoi(m[3])};
                if (which(job)) return job;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(250));
        }
        return std::nullopt;
    }

    // The PDF file the cups-pdf driver wrote for a job.
    std::string FileOf(const Job& job) const {
        std::string end = "-job_" + job.id + ".pdf";
        for (int i = 0; i < 240; ++i) {
            for (const auto& f : std::filesystem::directory_iterator(state_ + "/out")) {
                std::string name = f.path().filename().string();
                if (name.size() > end.size() && name.compare(name.size() - end.size(), end.size(), end) == 0)
                    return f.path().string();
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(250));
        }
        return {};
    }

private:
    std::string state_;
    bool ready_ = false;
    std::optional<std::string> previous_;
    std::vector<std::string> queues_;
};

// Without the folder in the environment the test fails: another checkout's
// daemon is no stand-in. A folder without a daemon is a machine where the
// service cannot run (the script says so and starts none): the test is skipped.
constexpr const char* kCupsUnnamed =
    "TALLYVO_CUPS_STATE does not name the tests' CUPS daemon's folder: run make test, or run "
    "bash scripts/services/cups.sh start and export TALLYVO_CUPS_STATE=$(bash scripts/services/cups.sh folder)";
#define NEEDS_CUPS(cups)                                                                                               \
    if ((cups).State().empty()) GTEST_FAIL() << kCupsUnnamed;                                                          \
    if (!(cups).Ready()) GTEST_SKIP() << "the tests' CUPS daemon is not running in " << (cups).State()

TEST_F(GridPrintTest, AGridPrintedToACupsQueueArrivesWithItsPagesUnderTheJobsTitle) {
    Fill(150);
    int pages = Pages(PrintToPdf());
    ASSERT_GT(pages, 1);
    TestCups cups;
    NEEDS_CUPS(cups);
    std::string queue = cups.AddQueue();
    Printer()->SetPrinterIndex(Printer()->Printers()->IndexOf(queue));
    TVirtualPrinter direct;
    printer->PrintTo(&direct);
    // The queue knows the job by the title the job had from its start.
    std::optional<TestCups::Job> job = cups.Finished([&](const TestCups::Job& j) { return j.queue == queue; });
    ASSERT_TRUE(job) << Shell("lpstat -W all -o '" + queue + "'");
    EXPECT_EQ(job->name, "Tabular information");
    EXPECT_EQ(job->pages, pages);
    std::string pdf = cups.FileOf(*job);
    ASSERT_FALSE(pdf.empty());
    EXPECT_EQ(Pages(pdf), pages);
    EXPECT_NE(PdfInfo(pdf).find("Tabular information"), std::string::npos) << PdfInfo(pdf);
    EXPECT_NE(Shell("pdffonts '" + pdf + "' | tail -n +3"), "") << "the grid arrived without fonts";
    EXPECT_EQ(Shell("pdfimages -list '" + pdf + "' | tail -n +3"), "") << "the grid arrived as pictures";
}

TEST_F(GridPrintTest, AQueueNamedPdfIsListedBesideTheFilePrinterAndPrintsUnderTheProgramsTitle) {
    TestCups cups;
    NEEDS_CUPS(cups);
    TStrings* list = Printer()->Printers();
    EXPECT_EQ(list->Strings(0), kPdfPrinterName);
    int queue = list->IndexOf("PDF");
    ASSERT_GT(queue, 0) << list->Text();
    Printer()->SetPrinterIndex(queue);
    std::string device, driver, port;
    win::DEVMODE* mode = nullptr;
    Printer()->GetPrinter(device, driver, port, mode);
    EXPECT_EQ(driver, "cups");
    std::string title = "Lista " + std::to_string(::getpid());
    Printer()->SetTitle(title);
    Printer()->BeginDoc();
    Printer()->Canvas()->TextOut(300, 300, "Primera hoja");
    Printer()->NewPage();
    Printer()->Canvas()->TextOut(300, 300, "Segunda hoja");
    Printer()->EndDoc();
    std::optional<TestCups::Job> job = cups.Finished([&](const TestCups::Job& j) { return j.name == title; });
    ASSERT_TRUE(job) << Shell("lpstat -W all -o PDF");
    EXPECT_EQ(job->queue, "PDF");
    EXPECT_EQ(job->pages, 2);
    std::string pdf = cups.FileOf(*job);
    ASSERT_FALSE(pdf.empty());
    EXPECT_EQ(Pages(pdf), 2);
    EXPECT_NE(PdfInfo(pdf).find(title), std::string::npos) << PdfInfo(pdf);
    // The queue's file keeps the text and its fonts: no page became a picture on the way.
    std::string text = Shell("pdftotext '" + pdf + "' -");
    EXPECT_NE(text.find("Primera hoja"), std::string::npos) << text;
    EXPECT_NE(text.find("Segunda hoja"), std::string::npos) << text;
    EXPECT_EQ(Shell("pdfimages -list '" + pdf + "' | tail -n +3"), "");
    // Nothing went to the file printer's working folder.
    EXPECT_FALSE(std::filesystem::exists(title + ".pdf"));
    std::filesystem::remove(pdf);
}

// The queue chosen in the preview's printer set-up, through the page set-up's
// own "Printer setup" button, receives the printed list; the queue the
// preview printed on before gets nothing.
TEST_F(GridPrintTest, TheQueueChosenInThePageSetUpReceivesTheJob) {
    using namespace tv::win;
    Fill(20);
    TestCups cups;
    NEEDS_CUPS(cups);
    std::string before = cups.AddQueue(), chosen = cups.AddQueue();
    TPrinterPreview* preview = PrinterPreviewInstance();
    TPrinter* own = preview->OwnPrinter();
    own->Refresh();
    own->SetPrinterIndex(own->Printers()->IndexOf(before));
    printer->OpenPreview();
    TPreviewFormEh* window = PreviewForm();
    ASSERT_TRUE(window->Visible());
    auto centre = [](TControl* c) { return c->ClientToScreen({c->Width() / 2, c->Height() / 2}); };

    ScriptStep([&] {
        POINT p = centre(PageSetupDialog()->bPrinterSetupDialog);
        QueueClick(p.x, p.y);
    });
    // Other tests' queues come and go on the shared daemon: the chosen queue
    // is counted down to in the list the printer set-up shows, which holds
    // the focus.
    int index = -1;
    ScriptStep([&] {
        index = combobox::FindStringExact(GetFocus(), -1, chosen.c_str());
        QueueKey(VK_HOME);
        for (int i = 0; i < index; ++i) QueueKey(VK_DOWN);
        QueueKey(VK_RETURN); // Aceptar
    });
    ScriptStep([&] {
        POINT p = centre(PageSetupDialog()->bOk);
        QueueClick(p.x, p.y);
    });
    POINT p = centre(window->tbtPrinterSetupDialog);
    QueueClick(p.x, p.y);
    Application->ProcessMessages();
    EXPECT_EQ(PendingScriptSteps(), 0u);
    ASSERT_GT(index, 0) << "the printer set-up's list holds the chosen queue";
    EXPECT_EQ(own->Printers()->Strings(own->PrinterIndex()), chosen);

    ScriptStep([] { QueueKey(VK_RETURN); }); // all pages
    p = centre(window->tbtPrint);
    QueueClick(p.x, p.y);
    Application->ProcessMessages();
    EXPECT_EQ(PendingScriptSteps(), 0u);
    std::optional<TestCups::Job> job = cups.Finished([&](const TestCups::Job& j) { return j.queue == chosen; });
    ASSERT_TRUE(job) << Shell("lpstat -W all -o");
    EXPECT_EQ(Shell("lpstat -W all -o '" + before + "'"), "");
    window->Close();
    Application->ProcessMessages();
}

// The printer set-up's "Nombre" list, dropped for the first time with the
// last queue chosen (the daemon's default stands last), shows the queues
// above it too, as many as fit: dropped with F4 and with a click on its button.
TEST_F(GridPrintTest, ThePrinterSetUpsListShowsTheOtherQueuesOnItsFirstDrop) {
    using namespace tv::win;
    Fill(5);
    TestCups cups;
    NEEDS_CUPS(cups);
    TPrinter* own = PrinterPreviewInstance()->OwnPrinter();
    own->Refresh();
    int count = own->Printers()->Count();
    ASSERT_GE(count, 3) << "the suite's queues";
    own->SetPrinterIndex(count - 1);
    std::string last = own->Printers()->Strings(count - 1);
    printer->OpenPreview();
    TPreviewFormEh* window = PreviewForm();
    ASSERT_TRUE(window->Visible());

    struct Case {
        const char* how;
        std::function<void(HWND)> drop;
    } cases[] = {
        {"F4", [](HWND) { QueueKey(VK_F4); }},
        {"a click on its button",
         [](HWND combo) {
             COMBOBOXINFO ci;
             combobox::GetComboBoxInfo(combo, ci);
             POINT p = ClientPointToScreen(combo, (ci.rcButton.left + ci.rcButton.right) / 2,
                                           (ci.rcButton.top + ci.rcButton.bottom) / 2);
             QueueClick(p.x, p.y);
         }},
    };
    // What the dropped list shows.
    struct Seen {
        int count = -1, current = -1, top = -1, rows = -1;
        std::string name;
    };
    std::vector<Seen> seen(std::size(cases));
    auto centre = [](TControl* c) { return c->ClientToScreen({c->Width() / 2, c->Height() / 2}); };
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        ScriptStep([&] {
            POINT p = centre(PageSetupDialog()->bPrinterSetupDialog);
            QueueClick(p.x, p.y);
        });
        // The printer set-up opens with the focus on its list.
        ScriptStep([&, k] { cases[k].drop(GetFocus()); });
        ScriptStep([&, k] {
            HWND combo = GetFocus();
            if (SendMessage(combo, CB_GETDROPPEDSTATE, 0, 0)) {
                COMBOBOXINFO ci;
                combobox::GetComboBoxInfo(combo, ci);
                RECT r;
                GetClientRect(ci.hwndList, &r);
                Seen& s = seen[k];
                s.count = int(SendMessage(combo, CB_GETCOUNT, 0, 0));
                s.current = int(SendMessage(combo, CB_GETCURSEL, 0, 0));
                s.name = GetWindowText(combo);
                s.top = int(SendMessage(ci.hwndList, LB_GETTOPINDEX, 0, 0));
                s.rows = r.Height() / int(SendMessage(ci.hwndList, LB_GETITEMHEIGHT, 0, 0));
            }
            QueueKey(VK_ESCAPE); // the list
            QueueKey(VK_ESCAPE); // the printer set-up
        });
    }
    ScriptStep([&] {
        POINT p = centre(PageSetupDialog()->bCancel);
        QueueClick(p.x, p.y);
    });
    POINT p = centre(window->tbtPrinterSetupDialog);
    QueueClick(p.x, p.y);
    Application->ProcessMessages();
    EXPECT_EQ(PendingScriptSteps(), 0u);
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        const Seen& s = seen[k];
        const char* how = cases[k].how;
        ASSERT_GT(s.count, 0) << how << ": the list did not drop";
        EXPECT_EQ(s.name, last) << how;
        // Other tests' queues may come and go on the shared daemon meanwhile.
        EXPECT_EQ(s.rows, std::min(s.count, 8)) << how;
        EXPECT_EQ(s.top, std::min(s.current, s.count - s.rows)) << how << ": top " << s.top << " of " << s.count;
    }
    window->Close();
    Application->ProcessMessages();
}

// The spool files the printer layer makes for CUPS jobs, in the session's temporary folder.
std::set<std::string> SpoolFiles(const std::filesystem::path& folder) {
    std::set<std::string> found;
    for (const auto& f : std::filesystem::directory_iterator(folder))
        if (f.path().filename().string().rfind("tallyvo-print", 0) == 0) found.insert(f.path().string());
    return found;
}

TEST_F(GridPrintTest, AQueueThatRefusesTheJobSaysSoInSpanishAndLeavesNoFile) {
    Fill(10);
    TestCups cups;
    NEEDS_CUPS(cups);
    Printer()->SetPrinterIndex(Printer()->Printers()->IndexOf("Rechaza"));
    // A temporary folder of this test's own, so that spool files of other tests
    // running beside it are not counted.
    tvtest::TempDir temp;
    tvtest::ScopedEnv tmpdir("TMPDIR", temp.path().c_str());
    int after = 0;
    printer->OnAfterPrint = [&](TObject*) { ++after; };
    TVirtualPrinter direct;
    try {
        printer->PrintTo(&direct);
        ADD_FAILURE() << "the queue took the job";
    } catch (const EPrinter& e) {
        EXPECT_EQ(e.Message(), "La impresora \"Rechaza\" no aceptó el documento");
    }
    EXPECT_EQ(after, 1);
    EXPECT_FALSE(Printer()->Printing());
    for (const std::string& f : SpoolFiles(temp.path())) ADD_FAILURE() << "left behind: " << f;
}

TEST_F(GridPrintTest, AFailingOnBeforePrintLeavesNoJobOpen) {
    Fill(5);
    int after = 0;
    printer->OnBeforePrint = [](TObject*) { throw Exception("Sin papel"); };
    printer->OnAfterPrint = [&](TObject*) { ++after; };
    TPrinterPreview* preview = PrinterPreviewInstance();
    EXPECT_THROW(printer->OpenPreview(), Exception);
    EXPECT_FALSE(preview->GetPrinting());
    EXPECT_EQ(after, 1);
    // The preview is not left waiting for the job's end to close.
    ASSERT_TRUE(PreviewForm()->Visible());
    PreviewForm()->Close();
    EXPECT_FALSE(PreviewForm()->Visible());

    EXPECT_THROW(PrintToPdf(), Exception);
    EXPECT_FALSE(Printer()->Printing());
    EXPECT_EQ(after, 2);
    EXPECT_FALSE(std::filesystem::exists(tmp.file("rejilla.pdf"))) << "no blank page is left behind";
}

// A job that fails after its first pages leaves nothing: no file where there
// was none, the user's earlier file untouched, no open job, and on a queue
// no job at all.
TEST_F(GridPrintTest, AJobThatFailsHalfwayLeavesNoOutput) {
    Fill(150);
    grid->OnGetCellParams = [this](TObject*, TColumnEh*, TFont*, TColor&, TGridDrawState) {
        if (data->FieldByName("CODIGO")->AsInteger() == 120) throw EDatabaseError("Lectura fallida");
    };
    EXPECT_THROW(PrintToPdf(), EDatabaseError);
    EXPECT_FALSE(Printer()->Printing());
    EXPECT_FALSE(std::filesystem::exists(tmp.file("rejilla.pdf")));
    const std::string earlier = tmp.file("ayer.pdf");
    std::ofstream(earlier) << "el informe de ayer";
    EXPECT_THROW(PrintToPdf("ayer.pdf"), EDatabaseError);
    EXPECT_TRUE(Shell("cat '" + earlier + "'") == "el informe de ayer") << "the earlier file was replaced";
    EXPECT_EQ(Shell("ls -A '" + tmp.path().string() + "'"), "ayer.pdf\n") << "no part file stays";

    TestCups cups;
    NEEDS_CUPS(cups);
    std::string queue = cups.AddQueue();
    Printer()->SetPrinterIndex(Printer()->Printers()->IndexOf(queue));
    TVirtualPrinter direct;
    EXPECT_THROW(printer->PrintTo(&direct), EDatabaseError);
    // A job that succeeds after it is the first the queue finishes.
    grid->OnGetCellParams = nullptr;
    Printer()->SetTitle("Prueba");
    Printer()->BeginDoc();
    Printer()->Canvas()->TextOut(300, 300, "Hoja buena");
    Printer()->EndDoc();
    std::optional<TestCups::Job> first = cups.Finished([&](const TestCups::Job& j) { return j.queue == queue; });
    ASSERT_TRUE(first) << Shell("lpstat -W all -o '" + queue + "'");
    EXPECT_EQ(first->name, "Prueba");
}

// Balances whose total lies beyond a currency's range: printing or saving the
// list from its menu says so in Spanish and leaves no file that shows another
// number as the total.
TEST_F(GridPrintTest, ATotalBeyondACurrencysRangeIsRefusedInSpanishAndLeavesNoFile) {
    using namespace tv::win;
    for (double saldo : {600e12, 400e12}) {
        data->Append();
        data->FieldByName("CODIGO")->SetAsInteger(data->RecordCount() + 1);
        data->FieldByName("PRECIO")->SetAsFloat(saldo);
        data->Post();
    }
    data->First();
    grid->SetFooterRowCount(1);
    grid->Columns()->Items(2)->Title()->SetCaption("Saldo");
    grid->Columns()->Items(2)->Footer()->SetValueType(fvtSum);
    auto* menu = new TPopupMenu(form);
    auto add = [&](const char* caption, std::function<void()> run) {
        auto* item = new TMenuItem(form);
        item->SetCaption(caption);
        item->OnClick = [run](TObject*) { run(); };
        menu->Items()->Add(item);
    };
    add("&Imprimir", [this] {
        Printer()->SetOutputFile(tmp.file("saldos.pdf"));
        TVirtualPrinter direct;
        printer->PrintTo(&direct);
    });
    add("&Guardar",
        [this] { ExportGridToFile(TDBGridEhExportAsCSV::StaticClass(), grid, tmp.file("saldos.csv"), true); });
    grid->SetPopupMenu(menu);
    const std::string refused = "El total de la columna \"Saldo\" está fuera del rango de una moneda "
                                "(±922.337.203.685.477,5807); revise sus valores.";
    for (char letter : {'I', 'G'}) {
        SCOPED_TRACE(letter);
        said.clear();
        ScriptStep([letter] { QueueKey(letter); });
        POINT p = grid->ClientToScreen(POINT{200, 100});
        QueueClick(p.x, p.y, 1);
        Application->ProcessMessages();
        EXPECT_EQ(said, std::vector<std::string>{refused});
    }
    EXPECT_FALSE(Printer()->Printing());
    EXPECT_EQ(Shell("ls -A '" + tmp.path().string() + "'"), "") << "no file is left";
}

// A document the disk cannot hold whole (here a limit on the file's size) is
// refused in Spanish and leaves the user's earlier file as it was, not a PDF
// cut short in its place, and no part file.
TEST_F(GridPrintTest, ADocumentTheDiskCannotHoldLeavesTheEarlierFile) {
    Fill(300);
    const std::string earlier = tmp.file("ayer.pdf");
    std::ofstream(earlier) << "el informe de ayer";
    struct rlimit limit {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
    auto handler = signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = limit;
    small.rlim_cur = 2048;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    std::string message;
    try {
        PrintToPdf("ayer.pdf");
    } catch (const EPrinter& e) {
        message = e.Message();
    }
    setrlimit(RLIMIT_FSIZE, &limit);
    signal(SIGXFSZ, handler);
    EXPECT_EQ(message, "No se pudo escribir el documento impreso en \"" + earlier + "\"");
    EXPECT_FALSE(Printer()->Printing());
    EXPECT_EQ(Shell("cat '" + earlier + "'"), "el informe de ayer");
    EXPECT_EQ(Shell("ls -A '" + tmp.path().string() + "'"), "ayer.pdf\n") << "no part file stays";
    // With room again the same print replaces it.
    EXPECT_GT(Pages(PrintToPdf("ayer.pdf")), 3);
}

// The job is named by the resource text, so the Spanish catalog names it in
// the preview, in the PDF and on the queue; the name is given once the job
// has begun, after OnBeforePrint.
TEST_F(GridPrintTest, TheJobsNameIsTranslated) {
    FinalizeTranslation();
    InitializeTranslation();
    DefaultInstance()->BindTextDomain("default", TALLYVO_BINARY_DIR "/locale");
    DefaultInstance()->UseLanguage("es");
    struct Untranslate {
        ~Untranslate() {
            FinalizeTranslation();
            InitializeTranslation();
        }
    } untranslate;
    Fill(3);
    printer->OnBeforePrint = [](TObject*) { Printer()->SetTitle("Puesto por el evento"); };
    std::string pdf = PrintToPdf();
    EXPECT_NE(PdfInfo(pdf).find("Title:           Información tabular"), std::string::npos) << PdfInfo(pdf);
    printer->OnBeforePrint = nullptr;
    printer->OpenPreview();
    EXPECT_EQ(PreviewForm()->Caption(), "Vista previa - Información tabular");
    PreviewForm()->Close();

    TestCups cups;
    NEEDS_CUPS(cups);
    std::string queue = cups.AddQueue();
    Printer()->SetPrinterIndex(Printer()->Printers()->IndexOf(queue));
    TVirtualPrinter direct;
    printer->PrintTo(&direct);
    std::optional<TestCups::Job> job = cups.Finished([&](const TestCups::Job& j) { return j.queue == queue; });
    ASSERT_TRUE(job) << Shell("lpstat -W all -o '" + queue + "'");
    EXPECT_EQ(job->name, "Información tabular");
}

TEST_F(GridPrintTest, PageSetupStoresTheDialogsValuesOnlyWhenConfirmed) {
    std::string oneAndHalf = FloatToStr(1.5);
    ScriptStep([&] {
        TfPrnDBGridEhSetupDialog* d = PageSetupDialog();
        EXPECT_EQ(d->seLeftMargin->Text(), "2");
        d->seLeftMargin->SetText(oneAndHalf);
        d->cbFitWidthToPage->SetChecked(true);
        d->rgFitingType->SetItemIndex(1);
        d->ePrintFont->SetText("DejaVu Sans");
        d->bOk->Click();
    });
    EXPECT_TRUE(printer->PageSetup());
    EXPECT_EQ(printer->Page()->LeftMargin(), Currency(1.5));
    EXPECT_EQ(printer->Options(), (TPrintDBGridEhOptions{pghFitGridToPageWidth, pghFitingByColWidths}));
    EXPECT_EQ(printer->PrintFontName(), "DejaVu Sans");

    ScriptStep([] {
        PageSetupDialog()->seRightMargin->SetText("9");
        PageSetupDialog()->bCancel->Click();
    });
    EXPECT_FALSE(printer->PageSetup());
    EXPECT_EQ(printer->Page()->RightMargin(), Currency(2));

    // A margin that is not a number stops at the conversion, storing nothing.
    ScriptStep([] {
        PageSetupDialog()->seUpMargin->SetText("dos");
        PageSetupDialog()->bOk->Click();
    });
    EXPECT_THROW(printer->PageSetup(), Exception);
    EXPECT_EQ(printer->Page()->TopMargin(), Currency(2));
    EXPECT_EQ(printer->Page()->LeftMargin(), Currency(1.5));
}

TEST_F(GridPrintTest, MultiLevelTitlesPrintTheirUpperLevelOnEveryPage) {
    Fill(150);
    grid->Columns()->Items(0)->Title()->SetCaption("Artículo|Código");
    grid->Columns()->Items(1)->Title()->SetCaption("Artículo|Descripción");
    grid->Columns()->Items(2)->Title()->SetCaption("Valor");
    grid->SetUseMultiTitle(true);
    std::vector<std::string> texts = PageTexts(PrintToPdf());
    ASSERT_GT(texts.size(), 1u);
    for (const std::string& t : texts) {
        std::size_t upper = t.find("Artículo"), code = t.find("Código"), name = t.find("Descripción");
        ASSERT_NE(upper, std::string::npos) << t.substr(0, 400);
        ASSERT_NE(code, std::string::npos);
        ASSERT_NE(name, std::string::npos);
        EXPECT_LT(upper, code); // the upper level above its columns
        EXPECT_NE(t.find("Valor"), std::string::npos);
    }
}

TEST_F(GridPrintTest, PageMacrosIgnoreCaseAndAnEscapedOneStaysAsWritten) {
    Fill(5);
    printer->PageFooter()->LeftText()->Add("hoja &[page] de &[Pages]");
    printer->PageFooter()->RightText()->Add("macro &&[Pages]");
    std::string text = PdfText(PrintToPdf());
    EXPECT_NE(text.find("hoja 1 de 1"), std::string::npos) << text;
    EXPECT_NE(text.find("macro &&[Pages]"), std::string::npos) << text;
}

TEST_F(GridPrintTest, TitleImagesPrintInPlaceOfTheCaption) {
    Fill(3);
    auto* images = new TImageList(form);
    TBitmap red;
    red.SetSize(16, 16);
    red.Canvas()->Brush()->SetColor(clRed);
    red.Canvas()->FillRect({0, 0, 16, 16});
    images->Add(&red, nullptr);
    grid->SetTitleImages(images);
    grid->Columns()->Items(1)->Title()->SetImageIndex(0);
    std::string pdf = PrintToPdf();
    std::string text = PdfText(pdf);
    EXPECT_EQ(text.find("NOMBRE"), std::string::npos);
    EXPECT_NE(text.find("CODIGO"), std::string::npos);
    std::string list = Shell("pdfimages -list '" + pdf + "'");
    EXPECT_NE(list.find("image"), std::string::npos) << list;
}

} // namespace
} // namespace tvtest
