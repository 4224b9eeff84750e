// The PDF printer, checked with pdfinfo and pdftotext.
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>

#include "core/exceptions.h"
#include "gdi/canvas.h"
#include "platform/gdi/text.h"
#include "platform/printer/printers.h"
#include "support/scopedenv.h"
#include "support/tempdir.h"

using namespace tv::win;

// The list is never empty and its first entry is the PDF printer; an unknown printer name makes
// CreatePrinterDC throw EPrinter.
TEST(Printers, ThePdfPrinterIsAlwaysThere) {
    std::vector<PrinterInfo> list = EnumPrinters();
    ASSERT_FALSE(list.empty());
    EXPECT_EQ(list[0].name, kPdfPrinterName);
    EXPECT_THROW(CreatePrinterDC("No hay tal impresora"), tv::EPrinter);
}

TEST(Printers, DeviceCapsOfAnA4PageAt600Dpi) {
    // The default context is an A4 page at 600 dpi: 210 mm × 600 / 25.4 = 4960.6, rounded to 4961
    // pixels wide, and 297 mm gives 7015.7, rounded to 7016 high.
    HDC dc = CreatePrinterDC(kPdfPrinterName);
    EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSX), 600);
    EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSY), 600);
    EXPECT_EQ(GetDeviceCaps(dc, PHYSICALWIDTH), 4961);
    EXPECT_EQ(GetDeviceCaps(dc, PHYSICALHEIGHT), 7016);
    EXPECT_EQ(GetDeviceCaps(dc, PHYSICALOFFSETX), 130);
    EXPECT_EQ(GetDeviceCaps(dc, PHYSICALOFFSETY), 150);
    // The printable area is the physical page less the offset on both sides: 4961 − 2 × 130 = 4701
    // and 7016 − 2 × 150 = 6716.
    EXPECT_EQ(GetDeviceCaps(dc, HORZRES), 4961 - 260);
    EXPECT_EQ(GetDeviceCaps(dc, VERTRES), 7016 - 300);
    // HORZSIZE is the printable width in millimetres: 4701 / 600 × 25.4 = 199.0.
    EXPECT_EQ(GetDeviceCaps(dc, HORZSIZE), 199);
    EXPECT_EQ(GetDeviceCaps(dc, TECHNOLOGY), DT_RASPRINTER);
    DeleteDC(dc);

    // The printer's own default DEVMODE is changed only in orientation and resolution, then handed
    // to CreatePrinterDC.
    DEVMODE dm = DefaultDevMode(kPdfPrinterName);
    dm.dmOrientation = DMORIENT_LANDSCAPE;
    dm.dmPrintQuality = 300;
    HDC land = CreatePrinterDC(kPdfPrinterName, &dm);
    // Landscape swaps the sides and 300 dpi halves the counts: 297 mm gives 3508, 210 mm gives
    // 2480, and the 130-pixel offset at 600 dpi becomes 65.
    EXPECT_EQ(GetDeviceCaps(land, PHYSICALWIDTH), 3508);
    EXPECT_EQ(GetDeviceCaps(land, PHYSICALHEIGHT), 2480);
    EXPECT_EQ(GetDeviceCaps(land, PHYSICALOFFSETX), 65);
    DeleteDC(land);
}

TEST(Printers, TwoPagePdfReadByPopplersTools) {
    tvtest::TempDir tmp;
    // The file name has spaces, so the shell commands below quote it.
    std::string file = tmp.file("lista de precios.pdf");
    HDC dc = CreatePrinterDC(kPdfPrinterName);
    // A negative height asks for a character height of 100 device pixels, not a cell height.
    HFONT font = CreateFont(-100, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");
    SelectObject(dc, font);
    DOCINFO info;
    info.lpszDocName = "Lista de precios";
    info.lpszOutput = file;
    ASSERT_GT(StartDoc(dc, info), 0);
    // A context that already has an open document refuses a second StartDoc by throwing.
    EXPECT_THROW(StartDoc(dc, info), tv::EPrinter);
    StartPage(dc);
    TextOut(dc, 0, 0, "Primera página");
    RECT r{0, 300, 3000, 600};
    // The tab between the code and the name is expanded by DT_EXPANDTABS; pdftotext must still
    // find both pieces.
    DrawText(dc, "Artículo 001\tCafé", &r, DT_SINGLELINE | DT_EXPANDTABS);
    EndPage(dc);
    StartPage(dc);
    TextOut(dc, 100, 100, "Segunda página");
    EndPage(dc);
    ASSERT_GT(EndDoc(dc), 0);
    // The stock font goes back in before the created font is deleted, so that font is no longer
    // selected in dc.
    SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
    DeleteObject(font);
    DeleteDC(dc);

    int rc = -1;
    // Run returns the command's output and stores its exit status in rc; the single quotes keep
    // the spaced path as one argument.
    std::string pdfinfo = gditest::Run("pdfinfo '" + file + "'", &rc);
    ASSERT_EQ(rc, 0) << pdfinfo;
    EXPECT_NE(pdfinfo.find("Pages:           2"), std::string::npos) << pdfinfo;
    // pdfinfo gives the size in points of 1/72 inch: 210 mm is 595.28 points and 297 mm is 841.89.
    EXPECT_NE(pdfinfo.find("Page size:       595.2"), std::string::npos) << pdfinfo;
    EXPECT_NE(pdfinfo.find("x 841.89 pts (A4)"), std::string::npos) << pdfinfo;
    EXPECT_NE(pdfinfo.find("Lista de precios"), std::string::npos) << pdfinfo;
    std::string text = gditest::Run("pdftotext -layout '" + file + "' -", &rc);
    ASSERT_EQ(rc, 0);
    // pdftotext puts a form feed after each page, so the first '\f' is the boundary between page
    // one and page two.
    auto first = text.find("Primera página"), ff = text.find('\f'), second = text.find("Segunda página");
    ASSERT_NE(first, std::string::npos) << text;
    ASSERT_NE(second, std::string::npos) << text;
    EXPECT_LT(first, ff);
    EXPECT_GT(second, ff) << "the second text is on the second page";
    EXPECT_NE(text.find("Artículo 001"), std::string::npos);
    EXPECT_NE(text.find("Café"), std::string::npos);
}

TEST(Printers, AbortDropsTheDocumentAndBadPathsFail) {
    tvtest::TempDir tmp;
    HDC dc = CreatePrinterDC(kPdfPrinterName);
    DOCINFO info;
    info.lpszOutput = tmp.file("abortado.pdf");
    // EndDoc on a context with no document started returns 0.
    EXPECT_EQ(EndDoc(dc), 0) << "no document yet";
    ASSERT_GT(StartDoc(dc, info), 0);
    StartPage(dc);
    TextOut(dc, 0, 0, "nada");
    // AbortDoc after a page was drawn leaves no file behind.
    EXPECT_GT(AbortDoc(dc), 0);
    EXPECT_FALSE(std::filesystem::exists(info.lpszOutput));

    info.lpszOutput = tmp.file("no/existe/la/carpeta.pdf");
    // A missing output folder makes StartDoc itself throw.
    EXPECT_THROW(StartDoc(dc, info), tv::EPrinter);
    DeleteDC(dc);

    // Deleting a printer context in the middle of a document drops it too.
    HDC open = CreatePrinterDC(kPdfPrinterName);
    info.lpszOutput = tmp.file("abierto.pdf");
    StartDoc(open, info);
    // DeleteDC while the document is still open.
    DeleteDC(open);
    EXPECT_FALSE(std::filesystem::exists(info.lpszOutput));
}

#include "platform/gdi/metafile.h"

TEST(Printers, PreviewPagesPlayedOntoThePrinterKeepTheirText) {
    tvtest::TempDir tmp;
    HDC printer = CreatePrinterDC(kPdfPrinterName);
    // The metafiles are sized to the printer's printable area, so playing them into RECT{0, 0, w,
    // h} maps them one to one.
    int w = GetDeviceCaps(printer, HORZRES), h = GetDeviceCaps(printer, VERTRES);
    std::vector<HENHMETAFILE> pages;
    for (const char* text : {"Página uno del informe", "Página dos del informe"}) {
        // With the printer as the reference device, the metafile's coordinates are the printer's
        // pixels.
        HDC mf = CreateEnhMetaFile(printer, w, h);
        HFONT font = CreateFont(-120, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");
        SelectObject(mf, font);
        TextOut(mf, 200, 200, text);
        SelectObject(mf, GetStockObject(DEFAULT_GUI_FONT));
        DeleteObject(font);
        pages.push_back(CloseEnhMetaFile(mf));
    }
    DOCINFO info;
    info.lpszOutput = tmp.file("informe.pdf");
    StartDoc(printer, info);
    for (HENHMETAFILE page : pages) {
        StartPage(printer);
        RECT all{0, 0, w, h};
        PlayEnhMetaFile(printer, page, &all);
        EndPage(printer);
        // Each page's metafile is deleted as soon as it has been played.
        DeleteEnhMetaFile(page);
    }
    EndDoc(printer);
    DeleteDC(printer);
    int rc = -1;
    // Without -layout, because here only the order of the texts matters.
    std::string text = gditest::Run("pdftotext '" + info.lpszOutput + "' -", &rc);
    ASSERT_EQ(rc, 0);
    auto one = text.find("Página uno del informe"), two = text.find("Página dos del informe");
    ASSERT_NE(one, std::string::npos) << text;
    ASSERT_NE(two, std::string::npos) << text;
    EXPECT_LT(one, text.find('\f'));
    EXPECT_GT(two, text.find('\f'));
}

namespace {

// The file printer's one-page document of `title`, printed with no file
// named; the file it went to.
std::string PrintUnnamed(const std::string& title, const std::string& text) {
    // lpszOutput is left unset, so the printer chooses the file from the title.
    HDC dc = CreatePrinterDC(kPdfPrinterName);
    DOCINFO info;
    info.lpszDocName = title;
    EXPECT_GT(StartDoc(dc, info), 0);
    StartPage(dc);
    TextOut(dc, 300, 300, text);
    EXPECT_GT(EndDoc(dc), 0);
    // The output file is asked of dc, so it is read after EndDoc and before DeleteDC.
    const std::string file = PrinterOutputFile(dc);
    DeleteDC(dc);
    return file;
}

// 2>&1 puts pdftotext's error text into the output, and the failure messages below print it.
std::string PdfText(const std::string& file) { return gditest::Run("pdftotext '" + file + "' - 2>&1"); }

// A home, XDG folders and a working folder of the test's own: nothing it
// prints reaches the user's folders.
class UnnamedPrints : public ::testing::Test {
protected:
    // The working folder becomes the test's own work, so WorkIsEmpty sees any file that the
    // printer writes there.
    void SetUp() override {
        std::filesystem::create_directories(home);
        std::filesystem::create_directories(work);
        std::filesystem::current_path(work);
    }
    // Goes back to the folder of the start before tmp and its folders are removed with the
    // fixture.
    void TearDown() override { std::filesystem::current_path(before); }
    bool WorkIsEmpty() const { return std::filesystem::is_empty(work); }

    // tmp is declared first because home and work are built from it, and members are initialised
    // in declaration order.
    tvtest::TempDir tmp;
    const std::string home = tmp.file("casa"), work = tmp.file("trabajo");
    // Taken when the fixture is built, before SetUp moves into work.
    const std::filesystem::path before = std::filesystem::current_path();
    // HOME points at the test's own home, and both XDG variables are given nullptr so the host's
    // settings don't choose the folder.
    tvtest::ScopedEnv homeEnv{"HOME", home.c_str()}, documents{"XDG_DOCUMENTS_DIR", nullptr},
        config{"XDG_CONFIG_HOME", nullptr};
};

} // namespace

// The documents folder the desktop names, else a usual one in the home, else
// the home; never the working folder the station was started from.
TEST_F(UnnamedPrints, GoToTheUsersDocumentsFolder) {
    struct Case {
        const char* name;
        std::function<void()> lay;
        std::string folder;
    };
    const std::string chosen = tmp.file("elegida");
    // The cases run in order and no lay is undone, so each case adds to the layout of the ones
    // before and its folder must win over theirs: Documentos over the home, user-dirs.dirs over
    // Documentos, and the variable over the file.
    const Case cases[] = {
        {"the home alone", [] {}, home},
        {"Documentos in the home", [&] { std::filesystem::create_directory(home + "/Documentos"); },
         home + "/Documentos"},
        {"the desktop's user-dirs.dirs",
         [&] {
             // XDG_CONFIG_HOME has no value, so the file under the home's .config is the one read;
             // the expected path shows $HOME in it becoming the test's home.
             std::filesystem::create_directories(home + "/.config");
             std::filesystem::create_directory(home + "/Mis documentos");
             std::ofstream(home + "/.config/user-dirs.dirs")
                 << "XDG_DESKTOP_DIR=\"$HOME/Escritorio\"\nXDG_DOCUMENTS_DIR=\"$HOME/Mis documentos\"\n";
         },
         home + "/Mis documentos"},
        {"XDG_DOCUMENTS_DIR",
         [&] {
             // The variable names a folder outside the home.
             std::filesystem::create_directory(chosen);
             ::setenv("XDG_DOCUMENTS_DIR", chosen.c_str(), 1);
         },
         chosen},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.lay();
        const std::string file = PrintUnnamed("Cierre de caja", "Ventas del día");
        // The name is the title plus .pdf, in the chosen folder.
        EXPECT_EQ(file, c.folder + "/Cierre de caja.pdf");
        EXPECT_NE(PdfText(file).find("Ventas del día"), std::string::npos) << PdfText(file);
        // In no case was anything written to the working folder.
        EXPECT_TRUE(WorkIsEmpty());
    }
}

// A second print of the same title, and two prints at once, each get a file of
// their own; the earlier documents stay as they were.
TEST_F(UnnamedPrints, NeverReplaceAnEarlierDocument) {
    // A second print of the same title gets " (2)" and does not overwrite the first.
    const std::string first = PrintUnnamed("Lista de precios", "Primera lista");
    const std::string second = PrintUnnamed("Lista de precios", "Segunda lista");
    EXPECT_EQ(first, home + "/Lista de precios.pdf");
    EXPECT_EQ(second, home + "/Lista de precios (2).pdf");
    // Two documents open at once, the later one ended first.
    HDC a = CreatePrinterDC(kPdfPrinterName), b = CreatePrinterDC(kPdfPrinterName);
    DOCINFO info;
    info.lpszDocName = "Lista de precios";
    // Both documents are open at once, on two contexts, under one title.
    for (HDC dc : {a, b}) {
        StartDoc(dc, info);
        StartPage(dc);
    }
    TextOut(a, 300, 300, "Tercera lista");
    TextOut(b, 300, 300, "Cuarta lista");
    // b ends first and gets (3), then a gets (4): the number is fixed when a document ends, not
    // when it starts.
    EndDoc(b);
    EndDoc(a);
    EXPECT_EQ(PrinterOutputFile(b), home + "/Lista de precios (3).pdf");
    EXPECT_EQ(PrinterOutputFile(a), home + "/Lista de precios (4).pdf");
    DeleteDC(a);
    DeleteDC(b);
    const char* texts[] = {"Primera lista", "Segunda lista", "Cuarta lista", "Tercera lista"};
    const std::string files[] = {first, second, home + "/Lista de precios (3).pdf", home + "/Lista de precios (4).pdf"};
    // Each file still holds its own text, so no print replaced another.
    for (int i = 0; i < 4; ++i) EXPECT_NE(PdfText(files[i]).find(texts[i]), std::string::npos) << files[i];
    // A title that names no file, or a folder, still gives one in the documents folder.
    EXPECT_EQ(PrintUnnamed("", "sin título"), home + "/documento.pdf");
    // The slashes become underscores, so the title can't reach another folder; the dots stay.
    EXPECT_EQ(PrintUnnamed("../ventas/enero", "enero"), home + "/.._ventas_enero.pdf");
    EXPECT_TRUE(WorkIsEmpty());
}
