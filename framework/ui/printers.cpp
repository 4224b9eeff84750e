/*
 * Manages the chosen printer and its print jobs. TPrinter reads the printer list once, chooses a
 * printer lazily (index -2 until first asked, then the default one), and keeps a copy of that
 * printer's settings in mode_. It makes a device context from those settings only when one is
 * needed. Changing printer or orientation frees the context so the next Handle builds one from the
 * new settings, and the canvas is detached in the same step. A job runs BeginDoc, any number of
 * NewPage calls, then EndDoc or Abort. Printer() and SetPrinter() hold the process-wide printer in
 * two function-local statics.
 */
#include "framework/ui/printers.h"

#include "core/exceptions.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/text.h"

namespace tv {

namespace {

// Draws on the printer's device context, made when first drawn on; fonts
// are measured at the printer's resolution.
class TPrinterCanvas : public TCanvas {
public:
    explicit TPrinterCanvas(TPrinter* printer) : printer_(printer) {}
    // Drops the context, so the next drawing calls CreateHandle again with whatever context the
    // printer then has.
    void Reset() { SetHandle(nullptr); }

protected:
    // Reads the size before changing the resolution and sets it again afterwards, so the font is
    // rebuilt at the same size for the printer's pixels per inch.
    void CreateHandle() override {
        win::HDC dc = printer_->Handle();
        int size = Font()->Size();
        Font()->SetPixelsPerInch(win::GetDeviceCaps(dc, win::LOGPIXELSY));
        Font()->SetSize(size);
        SetHandle(dc);
    }

private:
    TPrinter* printer_;
};

// Owns the printer made by Printer(); CurrentPrinter may point elsewhere while this one stays
// alive.
std::unique_ptr<TPrinter>& OwnPrinter() {
    static std::unique_ptr<TPrinter> p;
    return p;
}

TPrinter*& CurrentPrinter() {
    static TPrinter* p = nullptr;
    return p;
}

} // namespace

TPrinter::TPrinter() = default;

TPrinter::~TPrinter() {
    // A job still open when the printer is destroyed is cancelled rather than finished.
    if (printing_ && dc_) win::AbortDoc(dc_);
    FreeDC();
}

TStrings* TPrinter::Printers() {
    if (!printers_) {
        printers_ = std::make_unique<TStringList>();
        infos_ = win::EnumPrinters();
        for (const win::PrinterInfo& p : infos_) printers_->Add(p.name);
    }
    return printers_.get();
}

void TPrinter::Refresh() {
    CheckNotPrinting("cambiar de impresora");
    // The chosen printer is remembered by name so it can be found again in the new list.
    std::string current = index_ >= 0 && index_ < int(infos_.size()) ? infos_[size_t(index_)].name : "";
    printers_.reset();
    Printers();
    int found = printers_->IndexOf(current);
    // Example: a chosen printer that moves from position 2 to 1 becomes index 1 and keeps its
    // settings, with the context freed. If it has gone, -2 makes the next query choose the default
    // one and reset the settings.
    if (found != index_) {
        FreeDC();
        index_ = found >= 0 ? found : -2;
    }
}

int TPrinter::PrinterIndex() {
    // Resolves "not chosen yet" on first use, so callers never see -2.
    if (index_ == -2) Choose(-1, nullptr);
    return index_;
}

void TPrinter::SetPrinterIndex(int index) {
    CheckNotPrinting("cambiar de impresora");
    if (index < -1 || index >= Printers()->Count())
        throw EPrinter("No existe la impresora número " + std::to_string(index));
    Choose(index, nullptr);
}

void TPrinter::Choose(int index, const win::DEVMODE* mode) {
    TStrings* names = Printers();
    // -1 means the default printer. When the default's name is not in the list, the first printer
    // is used.
    if (index == -1) {
        index = names->IndexOf(win::DefaultPrinterName());
        if (index < 0) index = 0;
    }
    FreeDC();
    index_ = index;
    // The settings are copied, so the caller's DEVMODE is not referenced later. The device name is
    // always overwritten with the chosen printer's name.
    mode_ = mode ? *mode : win::DefaultDevMode(names->Strings(index));
    mode_.dmDeviceName = names->Strings(index);
}

win::DEVMODE& TPrinter::Mode() {
    // Makes sure a printer is chosen first, so mode_ holds real settings.
    PrinterIndex();
    return mode_;
}

TPrinterOrientation TPrinter::Orientation() {
    return Mode().dmOrientation == win::DMORIENT_LANDSCAPE ? poLandscape : poPortrait;
}

void TPrinter::SetOrientation(TPrinterOrientation v) {
    CheckNotPrinting("cambiar la orientación");
    short o = v == poLandscape ? win::DMORIENT_LANDSCAPE : win::DMORIENT_PORTRAIT;
    // An unchanged orientation keeps the existing context. Otherwise the context is freed so the
    // next one is made with the new orientation.
    if (Mode().dmOrientation == o) return;
    mode_.dmOrientation = o;
    FreeDC();
}

int TPrinter::Copies() { return Mode().dmCopies; }

void TPrinter::SetCopies(int v) {
    CheckNotPrinting("cambiar el número de copias");
    if (v < 1) throw EPrinter("El número de copias debe ser al menos 1");
    Mode().dmCopies = short(v);
}

TPrinterCapabilities TPrinter::Capabilities() { return {pcCopies, pcOrientation}; }

TStrings* TPrinter::Fonts() {
    if (!fonts_) {
        fonts_ = std::make_unique<TStringList>();
        for (const std::string& f : win::InstalledFontFamilies()) fonts_->Add(f);
    }
    return fonts_.get();
}

win::HDC TPrinter::Handle() {
    if (!dc_) {
        PrinterIndex();
        // Made from mode_, so it reflects the settings as they stand when it is first needed.
        dc_ = win::CreatePrinterDC(mode_.dmDeviceName, &mode_);
    }
    return dc_;
}

TCanvas* TPrinter::Canvas() {
    if (!canvas_) canvas_ = std::make_unique<TPrinterCanvas>(this);
    return canvas_.get();
}

int TPrinter::PageWidth() { return win::GetDeviceCaps(Handle(), win::HORZRES); }
int TPrinter::PageHeight() { return win::GetDeviceCaps(Handle(), win::VERTRES); }

void TPrinter::FreeDC() {
    // The canvas is detached before the context is deleted, so it never holds a deleted handle.
    if (canvas_) static_cast<TPrinterCanvas*>(canvas_.get())->Reset();
    if (dc_) win::DeleteDC(dc_);
    dc_ = nullptr;
}

void TPrinter::CheckNotPrinting(const char* what) {
    if (printing_) throw EPrinter(std::string("No se puede ") + what + " mientras se imprime");
}

void TPrinter::CheckPrinting() {
    if (!printing_) throw EPrinter("No hay ninguna impresión en curso");
}

void TPrinter::SetTitle(const std::string& v) {
    title_ = v;
    if (printing_ && dc_) win::SetDocName(dc_, v);
}

void TPrinter::BeginDoc() {
    if (printing_) throw EPrinter("Ya hay una impresión en curso");
    // Getting the context before StartDoc may create it here from the current settings.
    win::HDC dc = Handle();
    win::DOCINFO info;
    info.lpszDocName = title_;
    info.lpszOutput = outputFile_;
    win::StartDoc(dc, info);
    win::StartPage(dc);
    printing_ = true;
    aborted_ = false;
    pageNumber_ = 1;
    // Binds the canvas to the job's context now, with its font scaled to the printer's resolution.
    Canvas()->Handle();
}

void TPrinter::EndDoc() {
    CheckPrinting();
    printing_ = false;
    pageNumber_ = 0;
    // The spooler's refusal surfaces here, after the state is back to idle.
    win::EndPage(dc_);
    win::EndDoc(dc_);
}

std::string TPrinter::ChosenFile() const { return dc_ ? win::PrinterChosenFile(dc_) : std::string(); }

void TPrinter::NewPage() {
    CheckPrinting();
    // Ends the current page before starting the next. pageNumber_ counts pages from 1 within the
    // job.
    win::EndPage(dc_);
    win::StartPage(dc_);
    ++pageNumber_;
}

void TPrinter::Abort() {
    CheckPrinting();
    win::AbortDoc(dc_);
    printing_ = false;
    // aborted_ stays true until the next BeginDoc resets it.
    aborted_ = true;
    pageNumber_ = 0;
}

void TPrinter::GetPrinter(std::string& device, std::string& driver, std::string& port, win::DEVMODE*& mode) {
    // PrinterIndex resolves the choice first, so i indexes infos_. mode points into this object.
    int i = PrinterIndex();
    device = infos_[size_t(i)].name;
    driver = infos_[size_t(i)].driver;
    port = infos_[size_t(i)].port;
    mode = &mode_;
}

void TPrinter::SetPrinter(const std::string& device, const std::string&, const std::string&, const win::DEVMODE* mode) {
    CheckNotPrinting("cambiar de impresora");
    int i = Printers()->IndexOf(device);
    // An unknown name triggers one re-read of the installed printers before failing. The driver
    // and port arguments are not used.
    if (i < 0) {
        Refresh();
        i = Printers()->IndexOf(device);
    }
    if (i < 0) throw EPrinter("La impresora \"" + device + "\" no está instalada");
    Choose(i, mode);
}

TPrinter* Printer() {
    // A null current printer, at start or after SetPrinter(nullptr), falls back to the owned one,
    // which is created on first need.
    if (!CurrentPrinter()) {
        if (!OwnPrinter()) OwnPrinter() = std::make_unique<TPrinter>();
        CurrentPrinter() = OwnPrinter().get();
    }
    return CurrentPrinter();
}

TPrinter* SetPrinter(TPrinter* printer) {
    // Calls Printer() first, so the returned old printer is never null.
    TPrinter* old = Printer();
    CurrentPrinter() = printer;
    return old;
}

} // namespace tv
