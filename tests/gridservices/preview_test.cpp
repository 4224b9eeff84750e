// The print preview: a job recorded page by page while the window already
// shows it, paging, zooming and panning, the toolbar's state, printing the
// recorded pages to a real PDF, and stopping or closing during a job.
#include <cairo.h>

#include "core/exceptions.h"
#include "framework/ui/screen.h"
#include "gridservices/preview/previewcursors.h"
#include "gridservices/preview/previewform.h"
#include "platform/backend/headless.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/recordingdc.h"
#include "platform/window/input.h"
#include "platform/window/queue.h"
#include "platform/window/sysmetrics.h"
#include "previewfixture.h"

namespace tvtest {
namespace {

using namespace tv;
using namespace tv::win;

// Uses the process-wide preview, its form and its preview box. The preview's own printer is
// pointed at the PDF printer, writing into the temporary folder, so printing from the preview
// leaves a file the tests can read back.
class PrinterPreviewTest : public PreviewTest {
protected:
    void SetUp() override {
        PreviewTest::SetUp();
        preview = PrinterPreviewInstance();
        form = PreviewForm();
        box = form->PreviewEh1;
        // OwnPrinter is the preview's own printer, apart from the global tv::Printer(). Later
        // tests check that the global one is the same after a print or a set-up.
        TPrinter* own = preview->OwnPrinter();
        own->SetPrinterIndex(own->Printers()->IndexOf(kPdfPrinterName));
        own->SetOutputFile(pdf);
    }

    // Pages saying "Página n"; the first has its top left quarter black.
    void Job(int pages, const std::string& title = "Lista de precios") {
        preview->SetTitle(title);
        preview->BeginDoc();
        for (int n = 1; n <= pages; ++n) {
            // Every page after the first begins with NewPage. Only page 1 gets the black
            // rectangle, half the printable width by half the printable height.
            if (n > 1) preview->NewPage();
            TCanvas* c = preview->GetCanvas();
            if (n == 1) {
                c->Brush()->SetColor(clBlack);
                c->FillRect(RECT{0, 0, preview->GetPageWidth() / 2, preview->GetPageHeight() / 2});
                c->Brush()->SetColor(clWhite);
            }
            c->Font()->SetName("DejaVu Sans");
            c->Font()->SetSize(14);
            // The label sits 400 device units above the end of the printable height on every page,
            // where PDF text extraction finds "Página n".
            c->TextOut(200, preview->GetPageHeight() - 400, "Página " + std::to_string(n));
        }
        preview->EndDoc();
        // The window's handling of the job's end is run before the caller checks the form.
        ProcessPendingMessages();
    }

    POINT ScreenPoint(TControl* c, int x, int y) { return c->ClientToScreen({x, y}); }
    // The middle of what the box shows, offset by dx, dy.
    POINT InView(int dx = 0, int dy = 0) {
        return box->ClientToScreen({box->ClientWidth() / 2 + dx, box->ClientHeight() / 2 + dy});
    }

    std::string pdf = tmp.file("vista previa.pdf");
    TPrinterPreview* preview = nullptr;
    TPreviewFormEh* form = nullptr;
    TPreviewBox* box = nullptr;
};

// The colour of a pixel drawn by PaintTo, as 0xRRGGBB.
unsigned Pixel(cairo_surface_t* s, int x, int y) {
    // Pending drawing is flushed into the image data before it is read.
    cairo_surface_flush(s);
    // The row is found by the surface's stride rather than width times four, because cairo can pad
    // each row.
    const unsigned char* row = cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s);
    // Each pixel is read as a 32-bit word, and the top byte is masked away, leaving the red, green
    // and blue bytes.
    return reinterpret_cast<const std::uint32_t*>(row)[x] & 0xFFFFFF;
}

TEST_F(PrinterPreviewTest, TheWindowOpensWithTheSecondPageAndFollowsTheJob) {
    EXPECT_EQ(PrinterPreviewInstance(), preview); // one per process
    EXPECT_FALSE(form->Visible());
    preview->SetTitle("Catálogo");
    preview->BeginDoc();
    EXPECT_TRUE(preview->GetPrinting());
    EXPECT_EQ(preview->GetPageNumber(), 1);
    EXPECT_EQ(box->PageCount(), 1);
    preview->GetCanvas()->TextOut(0, 0, "Uno");
    EXPECT_FALSE(form->Visible());
    // Finishing page 1 shows the window. The status counts only finished pages, so it says 1 of 1
    // while page 2 is being drawn.
    preview->NewPage();
    EXPECT_TRUE(form->Visible());
    EXPECT_EQ(preview->GetPageNumber(), 2);
    EXPECT_EQ(box->PageCount(), 1); // only finished pages
    EXPECT_EQ(form->stbMain->SimpleText(), "Page 1 of 1");
    // While the job runs, Stop is enabled, and Close and Print are disabled. After EndDoc they
    // swap.
    EXPECT_TRUE(form->tbStop->Enabled());
    EXPECT_FALSE(form->tbClose->Enabled());
    EXPECT_FALSE(form->tbtPrint->Enabled());
    preview->GetCanvas()->TextOut(0, 0, "Dos");
    preview->NewPage();
    preview->GetCanvas()->TextOut(0, 0, "Tres");
    // Paging works while the job runs.
    box->GoToPage(2);
    EXPECT_EQ(box->CurrentPage(), 2);
    preview->EndDoc();
    EXPECT_FALSE(preview->GetPrinting());
    // After EndDoc, PageNumber is -1 and the status keeps the page the user went to: 2 of 3.
    EXPECT_EQ(preview->GetPageNumber(), -1);
    EXPECT_EQ(box->PageCount(), 3);
    EXPECT_EQ(form->stbMain->SimpleText(), "Page 2 of 3");
    EXPECT_EQ(form->Caption(), "Preview - Catálogo");
    EXPECT_FALSE(form->tbStop->Enabled());
    EXPECT_TRUE(form->tbClose->Enabled());
    EXPECT_TRUE(form->tbtPrint->Enabled());
    EXPECT_FALSE(form->tbtPrinterSetupDialog->Enabled()); // no set-up handler, no print component

    // Each page plays back what was drawn on it.
    for (int n = 1; n <= 3; ++n) {
        // Each page is replayed onto a recording DC, and the recorded calls are joined as text. A
        // page's own word must appear in it, and the other pages' words must not.
        HDC dc = CreateRecordingDC(100, 100);
        TCanvas canvas;
        canvas.SetHandle(dc);
        preview->DrawPage(&canvas, n);
        std::string drawn;
        for (const RecordedCall& call : GetRecordedCalls(dc)) drawn += call.Line() + "\n";
        // The canvas lets go of the DC before DeleteDC, so it never holds a deleted handle.
        canvas.SetHandle(nullptr);
        DeleteDC(dc);
        const char* words[] = {"Uno", "Dos", "Tres"};
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(drawn.find(words[k]) != std::string::npos, k == n - 1) << "page " << n << "\n" << drawn;
    }

    // A one-page job opens the window at its end.
    form->Close();
    EXPECT_FALSE(form->Visible());
    Job(1);
    EXPECT_TRUE(form->Visible());
    EXPECT_EQ(form->stbMain->SimpleText(), "Page 1 of 1");
}

TEST_F(PrinterPreviewTest, PagingClampsAndTheButtonsFollow) {
    Job(3);
    EXPECT_EQ(box->CurrentPage(), 1);
    EXPECT_FALSE(form->tbtPrevPage->Enabled());
    form->tbtNextPageClick(form->tbtNextPage);
    EXPECT_EQ(box->CurrentPage(), 2);
    EXPECT_TRUE(form->tbtPrevPage->Enabled());
    // GoToPage clamps to 1..PageCount: 99 gives 3, and -4 gives 1. The previous and next buttons
    // are enabled only where there is a page to go to.
    box->GoToPage(99);
    EXPECT_EQ(box->CurrentPage(), 3);
    EXPECT_FALSE(form->tbtNextPage->Enabled());
    EXPECT_EQ(form->stbMain->SimpleText(), "Page 3 of 3");
    box->GoToPage(-4);
    EXPECT_EQ(box->CurrentPage(), 1);
    form->tbtPrevPageClick(form->tbtPrevPage);
    EXPECT_EQ(box->CurrentPage(), 1);
}

TEST_F(PrinterPreviewTest, ZoomModesLayThePageOut) {
    Job(2);
    TDrawPanel* page = box->PagePanel();
    // P is the printable width in device units, F is the form's pixels per inch and R is the
    // printer's pixels per inch. H and V are the paper's width and height in millimetres.
    int P = preview->GetPageWidth(), F = form->PixelsPerInch(), R = preview->GetPixelsPerInchX();
    int H = preview->PageWidthMM(), V = preview->PageHeightMM();
    EXPECT_EQ(R, 600);

    // Whole page: the page fits and stands in the middle.
    EXPECT_EQ(box->ZoomMode(), kZoomWholePage);
    EXPECT_TRUE(form->mniFull->Checked());
    // The page fits inside the client area less 8 pixels on each side. Its proportions follow H:V:
    // the cross products may differ by max(H,V), which is about one pixel of rounding. It is
    // centred, and its shadow sits 4 pixels to the right and 4 below.
    EXPECT_LE(page->Width(), box->ClientWidth() - 16);
    EXPECT_LE(page->Height(), box->ClientHeight() - 16);
    EXPECT_NEAR(page->Width() * V, page->Height() * H, std::max(H, V));
    EXPECT_EQ(page->Left(), (box->ClientWidth() - page->Width()) / 2);
    EXPECT_EQ(box->ShadowPanel()->Left(), page->Left() + 4);
    EXPECT_EQ(box->ShadowPanel()->Top(), page->Top() + 4);
    EXPECT_EQ(box->VertRange(), 0);

    // 100 %: the printable width at the window's resolution.
    form->mniScaleClick(form->mni100);
    EXPECT_EQ(box->ZoomMode(), 3);
    EXPECT_TRUE(form->mni100->Checked());
    EXPECT_FALSE(form->mniFull->Checked());
    EXPECT_EQ(box->ZoomPercent(), 100);
    // At 100 % the printable width is shown at the window's resolution. For example, P = 4800 at R
    // = 600 and F = 96 gives 768 pixels. The height follows the paper's proportions, and both
    // scroll ranges add the 16 pixels of margin.
    int w = 100 * P * F / R / 100;
    EXPECT_EQ(page->Width(), w);
    EXPECT_EQ(page->Height(), w * V / H);
    EXPECT_EQ(box->VertRange(), w * V / H + 16);
    EXPECT_EQ(box->HorzRange(), w + 16);

    // Page width: as wide as the box allows.
    box->ChangeZoomMode(kZoomPageWidth);
    // In page-width mode the page takes the box's width less the vertical scroll bar and 20
    // pixels, and stands 8 pixels in. The percentage is that width over the 100 % width, and
    // nothing scrolls sideways.
    int pw = box->Width() - GetSystemMetrics(SM_CXVSCROLL) - 20;
    EXPECT_EQ(page->Width(), pw);
    EXPECT_EQ(page->Left(), 8);
    EXPECT_EQ(box->ZoomPercent(), pw * 100 / (P * F / R));
    EXPECT_EQ(box->HorzRange(), 0);
    EXPECT_TRUE(form->mniWidth->Checked());

    // 500 %: too big for the box, so it starts at the corner.
    box->ChangeZoomMode(0);
    EXPECT_EQ(page->Left(), 8);
    EXPECT_EQ(page->Top(), 8);
    EXPECT_EQ(box->ZoomPercent(), 500);
}

TEST_F(PrinterPreviewTest, TheScaleButtonOpensTheZoomMenu) {
    Job(1);
    TToolButton* scale = form->tbtScale;
    // A press 8 pixels into the scale button opens the zoom menu. The scripted step runs once the
    // menu is up, and Return picks the highlighted entry, which sets mode 3.
    POINT p = scale->ClientToScreen({8, scale->Height() / 2});
    ScriptStep([] {
        for (int i = 0; i < 4; ++i) QueueKey(VK_DOWN); // 500, 200, 150, 100
        QueueKey(VK_RETURN);
    });
    Click(p.x, p.y);
    EXPECT_EQ(box->ZoomMode(), 3);
    EXPECT_EQ(box->ZoomPercent(), 100);
    EXPECT_TRUE(form->mni100->Checked());
}

TEST_F(PrinterPreviewTest, ThePanelPaintsTheCurrentPageOnTheWholeSheet) {
    Job(2);
    TDrawPanel* page = box->PagePanel();
    int w = page->Width(), h = page->Height();
    ASSERT_GT(w, 100);
    HDC dc = CreateRecordingDC(w, h);
    page->PaintTo(dc, 0, 0);
    cairo_surface_t* s = GetRecordingSurface(dc);
    // The printable area begins after the paper's border.
    int ox = preview->PhysicalOffsetX() * w / preview->GetFullPageWidth();
    int oy = preview->PhysicalOffsetY() * h / preview->GetFullPageHeight();
    int qw = (preview->GetPageWidth() / 2) * w / preview->GetFullPageWidth();
    int qh = (preview->GetPageHeight() / 2) * h / preview->GetFullPageHeight();
    // The first point lies in the middle of the black quarter. The second lies 4 pixels past its
    // right edge. The third lies halfway across the border, and the last is near the sheet's
    // bottom right corner.
    EXPECT_EQ(Pixel(s, ox + qw / 2, oy + qh / 2), 0x000000u);
    EXPECT_EQ(Pixel(s, ox + qw + 4, oy + qh / 2), 0xFFFFFFu);
    EXPECT_EQ(Pixel(s, ox / 2, oy + qh / 2), 0xFFFFFFu); // the border stays white
    EXPECT_EQ(Pixel(s, w - 3, h - 3), 0xFFFFFFu);
    DeleteDC(dc);

    // Page 2 has no black quarter.
    box->GoToPage(2);
    dc = CreateRecordingDC(w, h);
    page->PaintTo(dc, 0, 0);
    EXPECT_EQ(Pixel(GetRecordingSurface(dc), ox + qw / 2, oy + qh / 2), 0xFFFFFFu);
    DeleteDC(dc);
}

TEST_F(PrinterPreviewTest, ClicksZoomAroundThePointAndTheWheelPagesOrScrolls) {
    Job(3);
    TDrawPanel* page = box->PagePanel();
    // The page shows the magnifier cursor, and the magnifier and hand cursors are distinct,
    // non-zero handles.
    EXPECT_EQ(page->Cursor(), MagnifierCursor());
    EXPECT_NE(MagnifierCursor(), HandCursor());
    EXPECT_GT(MagnifierCursor(), 0);

    // Whole page: the wheel turns pages.
    POINT p = ScreenPoint(page, page->Width() / 2, page->Height() / 2);
    // In whole-page mode one wheel notch down (-120) goes to the next page, and one notch up goes
    // back.
    Wheel(p.x, p.y, -120);
    EXPECT_EQ(box->CurrentPage(), 2);
    Wheel(p.x, p.y, 120);
    EXPECT_EQ(box->CurrentPage(), 1);

    // A click zooms to 150 % and keeps the clicked point in view.
    int x = page->Width() / 4, y = page->Height() / 4;
    int oldTop = page->Top(), oldHeight = page->Height();
    p = ScreenPoint(page, x, y);
    Click(p.x, p.y);
    EXPECT_EQ(box->ZoomMode(), 2);
    EXPECT_EQ(box->ZoomPercent(), 150);
    EXPECT_TRUE(form->mni150->Checked());
    // The click keeps the clicked point in view. Its y is scaled to the new height, then the old
    // top and y are taken off and the margin is added back, clamped to the scroll range. For
    // example, y = 100, old height 400, new height 600 and old top 8 give 150 - 8 - 100 + 16 = 58.
    int expected = std::clamp(y * page->Height() / oldHeight - oldTop - y + 16, 0,
                              std::max(0, box->VertRange() - box->ClientHeight()));
    EXPECT_EQ(box->VertPos(), expected);
    EXPECT_EQ(page->Top(), 8 - box->VertPos());
    EXPECT_EQ(box->Focused(), true);

    // Zoomed in, the wheel scrolls.
    int before = box->VertPos();
    p = InView();
    Wheel(p.x, p.y, -120);
    EXPECT_EQ(box->CurrentPage(), 1);
    // Zoomed in, one notch scrolls 8 × 3 pixels scaled by the zoom: 36 at 150 %. The page does not
    // change.
    EXPECT_EQ(box->VertPos(), before + 8 * 3 * 150 / 100);

    // Dragging pans the page with the hand.
    before = box->VertPos();
    int left = box->HorzPos();
    p = InView();
    MouseDown(p.x, p.y);
    MoveMouse(p.x - 30, p.y - 50);
    EXPECT_EQ(page->Cursor(), HandCursor());
    // The scroll moves against the mouse. Dragging 50 up raises VertPos by 50. Dragging 30 left
    // raises HorzPos by 30, up to the horizontal limit. The hand cursor shows only while the
    // button is down.
    EXPECT_EQ(box->VertPos(), before + 50);
    EXPECT_EQ(box->HorzPos(), std::min(left + 30, std::max(0, box->HorzRange() - box->ClientWidth())));
    MouseUp(p.x - 30, p.y - 50);
    EXPECT_EQ(page->Cursor(), MagnifierCursor());
    EXPECT_EQ(box->ZoomMode(), 2); // a pan is no click

    // Another click brings the whole page back.
    p = InView();
    // A click while zoomed returns to the whole page and scrolls back to the top.
    Click(p.x, p.y);
    EXPECT_EQ(box->ZoomMode(), kZoomWholePage);
    EXPECT_EQ(box->VertPos(), 0);
}

TEST_F(PrinterPreviewTest, KeysScrollTheZoomedPage) {
    Job(1);
    box->ChangeZoomMode(1); // 200 %
    box->SetFocus();
    ProcessPendingMessages();
    // page is one page step: the client height less the line increment. bottom is the largest
    // VertPos. The assertion makes sure the range is longer than one page, so the steps can be
    // told apart.
    int page = box->ClientHeight() - box->Increment();
    int bottom = box->VertRange() - box->ClientHeight();
    ASSERT_GT(bottom, page);
    struct Case {
        int key;
        bool ctrl;
        int vert;
    } cases[] = {
        {VK_DOWN, false, 8},
        {VK_DOWN, true, 8 + page},
        {VK_UP, false, page},
        {VK_NEXT, false, 2 * page},
        {VK_PRIOR, true, 0},
        {VK_NEXT, true, bottom},
        {VK_PRIOR, false, bottom - page},
    };
    for (const Case& c : cases) {
        PressKey(c.key, false, c.ctrl);
        EXPECT_EQ(box->VertPos(), std::clamp(c.vert, 0, bottom)) << c.key << (c.ctrl ? " with Ctrl" : "");
    }
    // Ctrl+End moves both axes to their ends, and Ctrl+Home moves both back to 0.
    PressKey(VK_END, false, true);
    EXPECT_EQ(box->VertPos(), bottom);
    EXPECT_EQ(box->HorzPos(), std::max(0, box->HorzRange() - box->ClientWidth()));
    PressKey(VK_HOME, false, true);
    EXPECT_EQ(box->VertPos(), 0);
    EXPECT_EQ(box->HorzPos(), 0);
}

TEST_F(PrinterPreviewTest, HoldingNextRepeatsAndTheReleaseAddsNothing) {
    Job(6);
    ProcessPendingMessages();
    TToolButton* next = form->tbtNextPage;
    POINT p = ScreenPoint(next, next->Width() / 2, next->Height() / 2);
    // Under the fake clock the press turns no page by itself. Repeating begins at 400 ms and then
    // turns a page every 100 ms. A release after repeating adds nothing. A press released before
    // 400 ms turns one page, at the release.
    MouseDown(p.x, p.y);
    EXPECT_EQ(box->CurrentPage(), 1);
    Advance(399);
    EXPECT_EQ(box->CurrentPage(), 1);
    Advance(1);
    EXPECT_EQ(box->CurrentPage(), 2);
    Advance(100);
    EXPECT_EQ(box->CurrentPage(), 3);
    MouseUp(p.x, p.y);
    EXPECT_EQ(box->CurrentPage(), 3);
    Advance(500);
    EXPECT_EQ(box->CurrentPage(), 3);
    // A short click turns one page, at the release.
    MouseDown(p.x, p.y);
    EXPECT_EQ(box->CurrentPage(), 3);
    MouseUp(p.x, p.y);
    EXPECT_EQ(box->CurrentPage(), 4);
}

TEST_F(PrinterPreviewTest, AFailingRepeatStopsTheTimerAndTheWindowGoesOn) {
    Job(6);
    ProcessPendingMessages();
    auto changed = box->OnPrinterPreviewChanged;
    // The page-change handler is made to throw while the button repeats. The timer must be
    // switched off, and no message box is shown.
    box->OnPrinterPreviewChanged = [](TObject*) { throw Exception("Falla al cambiar de página"); };
    TToolButton* next = form->tbtNextPage;
    POINT p = ScreenPoint(next, next->Width() / 2, next->Height() / 2);
    MouseDown(p.x, p.y);
    Advance(400);
    EXPECT_FALSE(form->Timer1->Enabled());
    // The streamed message, and with it said.front(), is built only when the check fails, so
    // front() is never read from an empty vector.
    EXPECT_TRUE(said.empty()) << said.front();
    // The working handler is restored before time runs on, so an unchanged page shows that the
    // timer stopped, not that the handler failed again.
    box->OnPrinterPreviewChanged = changed;
    int page = box->CurrentPage();
    Advance(300);
    EXPECT_EQ(box->CurrentPage(), page);
    MouseUp(p.x, p.y);
}

TEST_F(PrinterPreviewTest, PrintsTheRecordedPagesOnThePrinter) {
    Job(3);
    TPrinter* global = tv::Printer();
    ScriptStep([] { PressKey(VK_RETURN); }); // all pages
    // Return accepts the print dialog with every page. The recorded title and page count are read
    // from pdfinfo's padded fields.
    form->tbtPrintClick(form->tbtPrint);
    EXPECT_EQ(tv::Printer(), global);
    std::string info = PdfInfo(pdf);
    EXPECT_NE(info.find("Pages:           3"), std::string::npos) << info;
    EXPECT_NE(info.find("Title:           Lista de precios"), std::string::npos) << info;
    std::string text = PdfText(pdf);
    size_t one = text.find("Página 1"), two = text.find("Página 2"), three = text.find("Página 3");
    ASSERT_NE(one, std::string::npos) << text;
    ASSERT_NE(two, std::string::npos) << text;
    ASSERT_NE(three, std::string::npos) << text;
    EXPECT_LT(one, two);
    EXPECT_LT(two, three);

    // Pages 2 to 3 only: the first page is typed in the "desde" box.
    ScriptStep([] {
        // The first shifted Tab moves focus back to "hasta", and the second to "desde". Home and
        // Shift+End select its text, so the typed "2" replaces it.
        PressKey(VK_TAB, true); // to "hasta"
        PressKey(VK_TAB, true); // to "desde"
        PressKey(VK_HOME);
        PressKey(VK_END, true);
        TypeText("2");
        PressKey(VK_RETURN);
    });
    box->RunPrintDialog();
    info = PdfInfo(pdf);
    EXPECT_NE(info.find("Pages:           2"), std::string::npos) << info;
    text = PdfText(pdf);
    EXPECT_EQ(text.find("Página 1"), std::string::npos) << text;
    EXPECT_NE(text.find("Página 3"), std::string::npos) << text;

    // Cancelled: nothing is printed.
    std::filesystem::remove(pdf);
    ScriptStep([] { PressKey(VK_ESCAPE); });
    box->RunPrintDialog();
    EXPECT_FALSE(std::filesystem::exists(pdf));
    EXPECT_EQ(tv::Printer(), global);
}

TEST_F(PrinterPreviewTest, StopAndCloseDuringAJob) {
    preview->BeginDoc();
    preview->NewPage();
    ProcessPendingMessages();
    ASSERT_TRUE(form->Visible());
    // Stop aborts the job, yet EndDoc still keeps page 1 and the unfinished page 2, and the window
    // stays open.
    form->tbStopClick(form->tbStop);
    EXPECT_TRUE(preview->GetAborted());
    preview->EndDoc();
    EXPECT_EQ(box->PageCount(), 2); // the pages made so far stay
    EXPECT_TRUE(form->Visible());

    // Esc stops a running job and closes an idle window.
    preview->BeginDoc();
    // The key is passed as a variable, so it is set again before the second call in case the first
    // call changed it. While printing, Escape aborts the job; once idle, it hides the window.
    WORD esc = VK_ESCAPE;
    form->FormKeyDown(form, esc, {});
    EXPECT_TRUE(preview->GetAborted());
    EXPECT_TRUE(form->Visible());
    preview->EndDoc();
    esc = VK_ESCAPE;
    form->FormKeyDown(form, esc, {});
    EXPECT_FALSE(form->Visible());

    // Closing during a job waits for its end.
    preview->BeginDoc();
    preview->NewPage();
    ASSERT_TRUE(form->Visible());
    // Close during a job aborts it and leaves the window visible until EndDoc, which then hides it
    // with both pages kept.
    form->Close();
    EXPECT_TRUE(form->Visible());
    EXPECT_TRUE(preview->GetAborted());
    preview->EndDoc();
    EXPECT_FALSE(form->Visible());
    EXPECT_EQ(box->PageCount(), 2);
}

TEST_F(PrinterPreviewTest, PrinterSetupGoesToTheJobsHandler) {
    // The component has no owner, so the unique_ptr alone frees it when reset.
    std::unique_ptr<TComponent> grid(new TComponent(nullptr));
    TObject* sender = nullptr;
    TPrinter* during = nullptr;
    int calls = 0;
    preview->SetPrinterSetupHandler([&](TObject* s) {
        sender = s;
        during = tv::Printer();
        ++calls;
    });
    preview->SetPrintComponent(grid.get());
    Job(1);
    EXPECT_EQ(box->PrintComponent(), grid.get());
    EXPECT_TRUE(form->tbtPrinterSetupDialog->Enabled());
    TPrinter* global = tv::Printer();
    // The handler receives the box as its sender. During the call the global printer is the
    // preview's own printer, and afterwards the previous global comes back.
    form->tbtPrinterSetupDialogClick(form->tbtPrinterSetupDialog);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(sender, box);
    EXPECT_EQ(during, preview->OwnPrinter());
    EXPECT_EQ(tv::Printer(), global);

    // The handler failing: the global printer comes back all the same.
    box->PrinterSetupHandler = [](TObject*) { throw EPrinter("sin papel"); };
    // Even when the handler throws, the global printer is restored.
    EXPECT_THROW(box->RunPrinterSetup(), EPrinter);
    EXPECT_EQ(tv::Printer(), global);

    // Without a handler the dialog shows; its OK calls the after-set-up handler.
    box->PrinterSetupHandler = nullptr;
    int after = 0;
    box->AfterSetupHandler = [&](TObject*) { ++after; };
    ScriptStep([] { PressKey(VK_RETURN); });
    // Without a handler the printer set-up dialog opens. OK runs the after-set-up handler once,
    // and Escape does not run it.
    box->RunPrinterSetup();
    EXPECT_EQ(after, 1);
    ScriptStep([] { PressKey(VK_ESCAPE); });
    box->RunPrinterSetup();
    EXPECT_EQ(after, 1);

    // The component going away leaves the box.
    grid.reset();
    EXPECT_EQ(box->PrintComponent(), nullptr);
}

TEST_F(PrinterPreviewTest, TheSplitterSwitchesTheToolbarsLook) {
    TToolBar* bar = form->tbrMain;
    EXPECT_EQ(form->ToolLook(), TPreviewFormEh::tlCaptions);
    EXPECT_TRUE(bar->ShowCaptions());
    EXPECT_EQ(bar->Images(), nullptr);
    // The look has hysteresis. Growing, images appear at 41 and images with captions at 55.
    // Shrinking, images with captions hold until 41, and images hold until 24.
    struct Step {
        int size;
        TPreviewFormEh::TToolLook look;
    } steps[] = {
        {40, TPreviewFormEh::tlCaptions},
        {41, TPreviewFormEh::tlImages},
        {54, TPreviewFormEh::tlImages},
        {55, TPreviewFormEh::tlImagesAndCaptions},
        {42, TPreviewFormEh::tlImagesAndCaptions},
        {41, TPreviewFormEh::tlImages},
        {25, TPreviewFormEh::tlImages},
        {24, TPreviewFormEh::tlCaptions},
    };
    for (const Step& s : steps) {
        int n = s.size;
        bool accept = true;
        // The size and the accept flag are passed as variables the handler may change.
        form->SplitterCanResize(form->Splitter, n, accept);
        EXPECT_EQ(form->ToolLook(), s.look) << "size " << s.size;
        if (s.look == TPreviewFormEh::tlImages) {
            // In the image-only look the toolbar uses the form's image list without captions, and
            // its buttons are 39 × 38.
            EXPECT_EQ(bar->Images(), form->imlMain);
            EXPECT_FALSE(bar->ShowCaptions());
            EXPECT_EQ(bar->ButtonWidth(), 39);
            EXPECT_EQ(bar->ButtonHeight(), 38);
        }
    }
    EXPECT_EQ(form->imlMain->Count(), 9);

    // Dragging the splitter itself: the toolbar takes its new look and keeps
    // the height of its buttons.
    form->Show();
    ProcessPendingMessages();
    int x = form->Splitter->Width() / 2, y = form->Splitter->Height() / 2;
    POINT from = form->Splitter->ClientToScreen({x, y});
    // A real 20-pixel drag down the splitter switches the toolbar to images. Its height becomes
    // the image height plus 7 plus 6, and the splitter sits right below it.
    Drag(from.x, from.y, from.x, from.y + 20);
    EXPECT_EQ(form->ToolLook(), TPreviewFormEh::tlImages);
    EXPECT_EQ(bar->Height(), form->imlMain->Height() + 7 + 6); // the tallest button and the edges
    EXPECT_EQ(form->Splitter->Top(), bar->Height());
}

TEST_F(PrinterPreviewTest, EscapeFromTheKeyboardClosesTheIdleWindow) {
    Job(2);
    box->SetFocus();
    ProcessPendingMessages();
    ASSERT_TRUE(form->Visible());
    // Escape pressed with the focus in the idle box hides the window.
    PressKey(VK_ESCAPE);
    EXPECT_FALSE(form->Visible());
    // The next job shows the same window again with its pages.
    Job(1);
    EXPECT_TRUE(form->Visible());
    // The new one-page job replaces the earlier two pages.
    EXPECT_EQ(box->PageCount(), 1);
}

} // namespace
} // namespace tvtest
