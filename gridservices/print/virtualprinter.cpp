/*
 * Forwards each printer operation of TVirtualPrinter to the application's global Printer(), so
 * code written against it prints on the real device. A preview can be passed wherever a
 * TVirtualPrinter is taken. The full page size adds the unprintable physical offset on both sides.
 * One shared instance is created and freed by counted unit start and end calls.
 */
#include "gridservices/print/virtualprinter.h"

#include "core/unitinit.h"
#include "platform/gdi/dc.h"

namespace tv {

bool TVirtualPrinter::GetAborted() { return Printer()->Aborted(); }
TCanvas* TVirtualPrinter::GetCanvas() { return Printer()->Canvas(); }
TPrinterCapabilities TVirtualPrinter::GetCapabilities() { return Printer()->Capabilities(); }
TStrings* TVirtualPrinter::GetFonts() { return Printer()->Fonts(); }
win::HDC TVirtualPrinter::GetHandle() { return Printer()->Handle(); }
int TVirtualPrinter::GetNumCopies() { return Printer()->Copies(); }
TPrinterOrientation TVirtualPrinter::GetOrientation() { return Printer()->Orientation(); }
int TVirtualPrinter::GetPageHeight() { return Printer()->PageHeight(); }
int TVirtualPrinter::GetPageWidth() { return Printer()->PageWidth(); }
int TVirtualPrinter::GetPageNumber() { return Printer()->PageNumber(); }
bool TVirtualPrinter::GetPrinting() { return Printer()->Printing(); }
std::string TVirtualPrinter::GetTitle() { return Printer()->Title(); }

// Example: a printable width of 4800 and a physical offset of 100 give 4800 + 200 = 5000, counting
// the offset on both sides.
int TVirtualPrinter::GetFullPageWidth() {
    return Printer()->PageWidth() + 2 * win::GetDeviceCaps(Printer()->Handle(), win::PHYSICALOFFSETX);
}

int TVirtualPrinter::GetFullPageHeight() {
    return Printer()->PageHeight() + 2 * win::GetDeviceCaps(Printer()->Handle(), win::PHYSICALOFFSETY);
}

int TVirtualPrinter::GetPrinterIndex() { return Printer()->PrinterIndex(); }
TStrings* TVirtualPrinter::GetPrinters() { return Printer()->Printers(); }
// Device resolution is read straight from the printer's device context.
int TVirtualPrinter::GetPixelsPerInchX() { return win::GetDeviceCaps(Printer()->Handle(), win::LOGPIXELSX); }
int TVirtualPrinter::GetPixelsPerInchY() { return win::GetDeviceCaps(Printer()->Handle(), win::LOGPIXELSY); }
void TVirtualPrinter::SetPrinterIndex(int index) { Printer()->SetPrinterIndex(index); }
void TVirtualPrinter::SetNumCopies(int copies) { Printer()->SetCopies(copies); }
void TVirtualPrinter::SetOrientation(TPrinterOrientation o) { Printer()->SetOrientation(o); }
void TVirtualPrinter::SetTitle(const std::string& title) { Printer()->SetTitle(title); }
void TVirtualPrinter::Abort() { Printer()->Abort(); }
void TVirtualPrinter::BeginDoc() { Printer()->BeginDoc(); }
void TVirtualPrinter::EndDoc() { Printer()->EndDoc(); }
void TVirtualPrinter::NewPage() { Printer()->NewPage(); }

void TVirtualPrinter::GetPrinter(std::string& device, std::string& driver, std::string& port, win::DEVMODE*& mode) {
    Printer()->GetPrinter(device, driver, port, mode);
}

void TVirtualPrinter::SetPrinter(const std::string& device, const std::string& driver, const std::string& port,
                                 const win::DEVMODE* mode) {
    Printer()->SetPrinter(device, driver, port, mode);
}

// The shared instance, non-null between the first start and the matching last end.
TVirtualPrinter* VirtualPrinter = nullptr;

namespace {
int startCount = 0;
}

void StartVirtualPrinterUnit() {
    // Only the first start creates it; later starts only count.
    if (startCount++ == 0) VirtualPrinter = new TVirtualPrinter;
}

void EndVirtualPrinterUnit() {
    // An end without a start is ignored, so the count never drops below zero.
    if (startCount == 0) return;
    if (--startCount == 0) {
        delete VirtualPrinter;
        VirtualPrinter = nullptr;
    }
}

// Registers the start and end functions with the unit initialisation at order urGrid + 20.
TV_UNIT(grid_printing, urGrid + 20, &StartVirtualPrinterUnit, &EndVirtualPrinterUnit)

} // namespace tv
