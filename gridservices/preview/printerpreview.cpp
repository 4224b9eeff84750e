/*
 * Records a print job as one metafile per page so the preview box can show it. Page size,
 * resolution and offsets come from its own printer object, or from the fixed figures below when no
 * printer is installed. BeginDoc, NewPage and EndDoc must come in that order. Each page opens a
 * fresh metafile, with a canvas that always draws into the last one, and each step tells the box
 * the new page count. At EndDoc the setup handlers and the print component pass to the box.
 */
#include "gridservices/preview/printerpreview.h"

#include "core/exceptions.h"
#include "gridservices/preview/previewbox.h"
#include "gridservices/print/gridprintjob.h"
#include "platform/gdi/dc.h"

namespace tv {

namespace {
// An A4 page at 600 dpi, for when no printer exists.
constexpr int kPageWidth = 4676, kPageHeight = 6744, kOffsetX = 130, kOffsetY = 150, kDpi = 600;
constexpr int kWidthMM = 198, kHeightMM = 285;
} // namespace

// The printer object lives as long as the preview, and the printer queries and settings below go
// through it.
TPrinterPreview::TPrinterPreview(TPreviewBox* box) : box_(box), printer_(std::make_unique<TPrinter>()) {}

// The canvas was made on the last page's metafile, so it is released before the pages it draws
// into.
TPrinterPreview::~TPrinterPreview() {
    canvas_.reset();
    pages_.clear();
}

// The fallback figures are used whenever the printer list is empty.
bool TPrinterPreview::HasPrinter() const { return printer_->Printers()->Count() > 0; }

TCanvas* TPrinterPreview::GetCanvas() { return canvas_.get(); }
TPrinterCapabilities TPrinterPreview::GetCapabilities() { return printer_->Capabilities(); }
TStrings* TPrinterPreview::GetFonts() { return printer_->Fonts(); }
win::HDC TPrinterPreview::GetHandle() { return printer_->Handle(); }
int TPrinterPreview::GetNumCopies() { return printer_->Copies(); }
TPrinterOrientation TPrinterPreview::GetOrientation() { return printer_->Orientation(); }
std::string TPrinterPreview::GetTitle() { return printer_->Title(); }
int TPrinterPreview::GetPrinterIndex() { return printer_->PrinterIndex(); }
TStrings* TPrinterPreview::GetPrinters() { return printer_->Printers(); }
void TPrinterPreview::SetPrinterIndex(int index) { printer_->SetPrinterIndex(index); }
void TPrinterPreview::SetNumCopies(int copies) { printer_->SetCopies(copies); }
void TPrinterPreview::SetOrientation(TPrinterOrientation o) { printer_->SetOrientation(o); }
void TPrinterPreview::SetTitle(const std::string& title) { printer_->SetTitle(title); }

void TPrinterPreview::GetPrinter(std::string& device, std::string& driver, std::string& port, win::DEVMODE*& mode) {
    printer_->GetPrinter(device, driver, port, mode);
}

void TPrinterPreview::SetPrinter(const std::string& device, const std::string& driver, const std::string& port,
                                 const win::DEVMODE* mode) {
    printer_->SetPrinter(device, driver, port, mode);
}

int TPrinterPreview::GetPageHeight() { return HasPrinter() ? printer_->PageHeight() : kPageHeight; }
int TPrinterPreview::GetPageWidth() { return HasPrinter() ? printer_->PageWidth() : kPageWidth; }

int TPrinterPreview::PhysicalOffsetX() {
    return HasPrinter() ? win::GetDeviceCaps(printer_->Handle(), win::PHYSICALOFFSETX) : kOffsetX;
}

int TPrinterPreview::PhysicalOffsetY() {
    return HasPrinter() ? win::GetDeviceCaps(printer_->Handle(), win::PHYSICALOFFSETY) : kOffsetY;
}

// Paper size is the printable area plus the unprintable border on both sides. With no printer that
// is 4676 + 2 * 130 = 4936 pixels wide.
int TPrinterPreview::GetFullPageWidth() { return GetPageWidth() + 2 * PhysicalOffsetX(); }
int TPrinterPreview::GetFullPageHeight() { return GetPageHeight() + 2 * PhysicalOffsetY(); }

int TPrinterPreview::GetPixelsPerInchX() {
    return HasPrinter() ? win::GetDeviceCaps(printer_->Handle(), win::LOGPIXELSX) : kDpi;
}

int TPrinterPreview::GetPixelsPerInchY() {
    return HasPrinter() ? win::GetDeviceCaps(printer_->Handle(), win::LOGPIXELSY) : kDpi;
}

// For example, a printer at 600 x 1200 dpi gives 600.
int TPrinterPreview::FontResolution() { return std::min(GetPixelsPerInchX(), GetPixelsPerInchY()); }

int TPrinterPreview::PageWidthMM() {
    return HasPrinter() ? win::GetDeviceCaps(printer_->Handle(), win::HORZSIZE) : kWidthMM;
}
int TPrinterPreview::PageHeightMM() {
    return HasPrinter() ? win::GetDeviceCaps(printer_->Handle(), win::VERTSIZE) : kHeightMM;
}

void TPrinterPreview::StartCanvas() {
    // The new canvas draws into the last page. Without a printer it gets no reference handle.
    canvas_ = std::make_unique<TMetafileCanvas>(pages_.back().get(), HasPrinter() ? printer_->Handle() : nullptr);
    TFont* font = canvas_->Font();
    // The point size is read before the resolution changes and set again after, so fonts keep
    // their size at the printer's resolution.
    int size = font->Size();
    font->SetPixelsPerInch(FontResolution());
    font->SetSize(size);
}

// The box is optional. Without one the preview only records pages.
void TPrinterPreview::Changed() {
    if (box_) box_->PreviewChanged(this);
}

void TPrinterPreview::OpenPreviewer() {
    if (box_) box_->OpenPreviewer(this);
}

void TPrinterPreview::BeginDoc() {
    // The pages and the canvas belong to the job under way.
    if (printing_) throw EPrinter(LoadResString(SPrintJobRunning));
    canvas_.reset();
    pages_.clear();
    // A job starts with one empty page, so page 1 exists before anything is drawn.
    pages_.push_back(std::make_unique<TMetafile>());
    StartCanvas();
    pageNumber_ = 1;
    aborted_ = false;
    printing_ = true;
    if (box_) {
        box_->SetPageCount(1);
        box_->SetCurrentPage(1);
    }
    Changed();
}

void TPrinterPreview::NewPage() {
    // Outside a job it does nothing.
    if (!printing_) return;
    pages_.push_back(std::make_unique<TMetafile>());
    canvas_.reset(); // the previous page is done
    // The box's layout is updated once, when the job gets its second page.
    if (pages_.size() == 2 && box_) box_->UpdatePageLayout();
    StartCanvas();
    ++pageNumber_;
    // While the job runs, the box is told one page fewer, leaving out the page still being
    // recorded. For example, 3 metafiles report 2, and EndDoc reports the full count.
    if (box_) box_->SetPageCount(int(pages_.size()) - 1);
    OpenPreviewer();
    Changed();
}

void TPrinterPreview::EndDoc() {
    // Only a running job ends, so a second call does nothing.
    if (!printing_) return;
    canvas_.reset();
    if (box_) {
        box_->SetPageCount(int(pages_.size()));
        // A one-page job never went through NewPage, so the layout update happens here instead.
        if (pages_.size() == 1) box_->UpdatePageLayout();
    }
    // GetPageNumber reports -1 once a job has ended.
    pageNumber_ = -1;
    printing_ = false;
    if (box_) {
        box_->PrinterSetupHandler = std::move(setupHandler_);
        box_->AfterSetupHandler = std::move(afterSetupHandler_);
        // The moved-from handlers are cleared so they cannot be handed over a second time.
        setupHandler_ = nullptr;
        afterSetupHandler_ = nullptr;
        // Told below with the rest: a change raised here would close a window
        // whose close waits for the job before the previewer shows it again.
        box_->TakePrintComponent(printComponent_);
        printComponent_ = nullptr;
    }
    OpenPreviewer();
    Changed();
}

void TPrinterPreview::ForgetPrintComponent(TComponent* component) {
    // A null component, or one other than the pending one, is ignored.
    if (!component || component != printComponent_) return;
    printComponent_ = nullptr;
    setupHandler_ = nullptr;
    afterSetupHandler_ = nullptr;
}

void TPrinterPreview::DrawPage(TCanvas* canvas, int n) {
    // n counts from 1. Page 0, a page past the end or a null canvas draws nothing.
    if (n < 1 || n > int(pages_.size()) || !canvas) return;
    canvas->Draw(0, 0, pages_[size_t(n - 1)].get());
}

} // namespace tv
