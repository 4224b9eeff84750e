/*
 * Builds the print preview window in code: the constructor creates the toolbar, the zoom popup
 * menu, the splitter, the status bar, the preview box and the timer, and routes their events
 * through lambdas to the member handlers. Dragging the splitter switches the toolbar between three
 * looks instead of resizing anything. The previous and next page buttons repeat while held:
 * mouse-down arms Timer1 at 400 ms, the first tick drops it to 100 ms, and mouse-up stops it.
 * Closing during a print aborts the job and defers the close until the box's change notification
 * reports that printing has ended. One form per process is kept in a function-local static, which
 * a watcher owned by the form clears.
 */
#include "gridservices/preview/previewform.h"

#include "core/resources.h"
#include "core/resourcestrings.h"
#include "core/sysformat.h"
#include "framework/ui/application.h"
#include "platform/window/input.h"
#include "platform/window/window.h"

namespace tv {

using namespace tv::win;

namespace {

// The window's texts, resource strings the catalogs translate.
TV_RESOURCESTRING(SPreviewCaption, "Preview")
TV_RESOURCESTRING(SPreviewPrint, "Print")
TV_RESOURCESTRING(SPreviewPrinterSetup, "Printer setup")
TV_RESOURCESTRING(SPreviewScale, "Scale")
TV_RESOURCESTRING(SPreviewPrevious, "Previous")
TV_RESOURCESTRING(SPreviewPreviousPage, "Previous page")
TV_RESOURCESTRING(SPreviewNext, "Next")
TV_RESOURCESTRING(SPreviewNextPage, "Next page")
TV_RESOURCESTRING(SPreviewStop, "Stop")
TV_RESOURCESTRING(SPreviewClose, "Close")
TV_RESOURCESTRING(SPreviewClosePreview, "Close preview")
TV_RESOURCESTRING(SPreviewPageWidth, "Page Width")
TV_RESOURCESTRING(SPreviewWholePage, "Whole Page")
TV_RESOURCESTRING(SPreviewPageOf, "Page %d of %d")

TPreviewFormEh*& Instance() {
    // A function-local static, so the slot starts null on first use; TInstanceWatch sets it back
    // to null.
    static TPreviewFormEh* form = nullptr;
    return form;
}

// The instance goes with its form, whoever frees it.
class TInstanceWatch : public TComponent {
public:
    using TComponent::TComponent;
    // The watch is owned by the form and is destroyed along with the form's components, so
    // PrinterPreviewInstance builds a new form next time rather than using a freed one.
    ~TInstanceWatch() override { Instance() = nullptr; }
};

} // namespace

TPreviewFormEh::TPreviewFormEh(TComponent* owner) : TForm(owner) {
    SetName("PreviewFormEh");
    SetCaption(LoadResString(SPreviewCaption));
    SetClientSize(688, 453);
    SetKeyPreview(true);
    SetScaled(false);
    Font()->SetName("MS Sans Serif");
    Font()->SetSize(8);

    imlMain = new TImageList(this);
    imlMain->SetName("imlMain");
    imlMain->SetWidth(32);
    imlMain->SetHeight(32);
    // If the resource is missing, the image list stays empty. Magenta pixels become transparent
    // through the mask.
    if (auto strip = FindResource("previewtoolbar.png")) {
        TBitmap pictures;
        pictures.LoadFromBytes(std::string(*strip));
        imlMain->AddMasked(&pictures, TColor(0xFF00FF));
    }

    pmnScale = new TPopupMenu(this);
    pmnScale->SetName("pmnScale");
    // Order matters: FormCreate tags each item with its index, and mniScaleClick passes that tag
    // to ChangeZoomMode. Items 0..7 therefore line up with zoom modes 0..7, and the last two with
    // kZoomPageWidth (8) and kZoomWholePage (9).
    mni500 = AddZoomItem("mni500", "500%");
    mni200 = AddZoomItem("mni200", "200%");
    mni150 = AddZoomItem("mni150", "150%");
    mni100 = AddZoomItem("mni100", "100%");
    mni75 = AddZoomItem("mni75", "75%");
    mni50 = AddZoomItem("mni50", "50%");
    mni25 = AddZoomItem("mni25", "25%");
    mni10 = AddZoomItem("mni10", "10%");
    mniWidth = AddZoomItem("mniWidth", LoadResString(SPreviewPageWidth));
    mniFull = AddZoomItem("mniFull", LoadResString(SPreviewWholePage));
    // Matches the box's starting zoom mode, kZoomWholePage.
    mniFull->SetChecked(true);

    tbrMain = new TToolBar(this);
    tbrMain->SetName("tbrMain");
    tbrMain->SetParent(this);
    tbrMain->SetFlat(true);
    tbrMain->SetShowCaptions(true);
    tbrMain->SetShowHint(true);
    // 66 by 21 is the tlCaptions size, matching the starting look_.
    tbrMain->SetButtonWidth(66);
    tbrMain->SetButtonHeight(21);
    // The last argument indexes the imlMain strip, which the toolbar shows only once SetLook
    // attaches the list.
    tbtPrint = AddButton("tbtPrint", LoadResString(SPreviewPrint), LoadResString(SPreviewPrint), 0);
    tbtPrint->OnClick = [this](TObject* s) { tbtPrintClick(s); };
    tbtPrinterSetupDialog =
        AddButton("tbtPrinterSetupDialog", LoadResString(SPreviewPrinterSetup), LoadResString(SPreviewPrinterSetup), 2);
    tbtPrinterSetupDialog->OnClick = [this](TObject* s) { tbtPrinterSetupDialogClick(s); };
    tbtScale = AddButton("tbtScale", LoadResString(SPreviewScale), LoadResString(SPreviewScale), 3);
    tbtScale->SetStyle(tbsDropDown);
    tbtScale->SetDropdownMenu(pmnScale);
    tbtScale->OnClick = [this](TObject* s) { tbtScaleClick(s); };
    tbtPrevPage = AddButton("tbtPrevPage", LoadResString(SPreviewPrevious), LoadResString(SPreviewPreviousPage), 4);
    tbtPrevPage->OnClick = [this](TObject* s) { tbtPrevPageClick(s); };
    tbtPrevPage->OnMouseDown = [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
        tbtPrevPageMouseDown(s, b, sh, x, y);
    };
    tbtPrevPage->OnMouseUp = [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
        tbtPrevPageMouseUp(s, b, sh, x, y);
    };
    tbtNextPage = AddButton("tbtNextPage", LoadResString(SPreviewNext), LoadResString(SPreviewNextPage), 5);
    tbtNextPage->OnClick = [this](TObject* s) { tbtNextPageClick(s); };
    tbtNextPage->OnMouseDown = [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
        tbtNextPageMouseDown(s, b, sh, x, y);
    };
    tbtNextPage->OnMouseUp = [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
        tbtNextPageMouseUp(s, b, sh, x, y);
    };
    tbStop = AddButton("tbStop", LoadResString(SPreviewStop), "", 7);
    tbStop->OnClick = [this](TObject* s) { tbStopClick(s); };
    tbClose = AddButton("tbClose", LoadResString(SPreviewClose), LoadResString(SPreviewClosePreview), 8);
    tbClose->OnClick = [this](TObject* s) { tbCloseClick(s); };
    // Runs after every button exists, so their heights count.
    FitToolBar();

    Splitter = new TSplitter(this);
    Splitter->SetName("Splitter");
    Splitter->SetAlign(alTop);
    Splitter->SetParent(this);
    // Its drags never resize anything; SplitterCanResize turns them into toolbar looks.
    Splitter->SetBounds(0, tbrMain->Height(), ClientWidth(), 3);
    Splitter->SetMinSize(1);
    Splitter->SetCursor(crVSplit);

    stbMain = new TStatusBar(this);
    stbMain->SetName("stbMain");
    stbMain->SetParent(this);
    stbMain->SetAlign(alBottom);
    stbMain->SetSimplePanel(true);

    PreviewEh1 = new TPreviewBox(this);
    PreviewEh1->SetName("PreviewEh1");
    PreviewEh1->SetParent(this);
    PreviewEh1->SetAlign(alClient);
    PreviewEh1->OnPrinterPreviewChanged = [this](TObject* s) { PreviewEh1PrinterPreviewChanged(s); };
    PreviewEh1->OnOpenPreviewer = [this](TObject* s) { PreviewEh1OpenPreviewer(s); };

    Timer1 = new TTimer(this);
    Timer1->SetName("Timer1");
    // Stays off until a page button is pressed.
    Timer1->SetEnabled(false);
    Timer1->OnTimer = [this](TObject* s) { Timer1Timer(s); };

    OnKeyDown = [this](TObject* s, WORD& key, TShiftState shift) { FormKeyDown(s, key, shift); };
    OnClose = [this](TObject* s, TCloseAction& action) { FormClose(s, action); };
    SetWindowState(wsMaximized);
    // Runs last so that every zoom item already exists when it is tagged.
    FormCreate(this);
}

TToolButton* TPreviewFormEh::AddButton(const char* name, const std::string& caption, const std::string& hint,
                                       int image) {
    auto* b = new TToolButton(this);
    b->SetName(name);
    b->SetCaption(caption);
    b->SetHint(hint);
    b->SetImageIndex(image);
    // Gives each new button a Left beyond those already added before it joins the toolbar.
    b->SetLeft(tbrMain->ButtonCount() * 100);
    b->SetParent(tbrMain);
    return b;
}

TMenuItem* TPreviewFormEh::AddZoomItem(const char* name, const std::string& caption) {
    auto* item = new TMenuItem(this);
    item->SetName(name);
    item->SetCaption(caption);
    // As radio items in group 1, checking one zoom item unchecks the rest.
    item->SetRadioItem(true);
    item->SetGroupIndex(1);
    item->OnClick = [this](TObject* s) { mniScaleClick(s); };
    pmnScale->Items()->Add(item);
    return item;
}

void TPreviewFormEh::FormCreate(TObject*) {
    Splitter->OnCanResize = [this](TObject* s, int& n, bool& accept) { SplitterCanResize(s, n, accept); };
    for (int i = 0; i < pmnScale->Items()->Count(); ++i) pmnScale->Items()->Items(i)->SetTag(i);
}

void TPreviewFormEh::FitToolBar() {
    // The toolbar keeps the height of its buttons.
    int h = tbrMain->ButtonHeight();
    for (int i = 0; i < tbrMain->ButtonCount(); ++i) h = std::max(h, tbrMain->Buttons(i)->Height());
    // With 32-pixel images and captions this gives 32+7+16=55, so the bar is 61 high. With images
    // alone the 38-pixel buttons give way to 39, so the bar is 45 high.
    if (tbrMain->Images()) h = std::max(h, tbrMain->Images()->Height() + 7 + (tbrMain->ShowCaptions() ? 16 : 0));
    tbrMain->SetHeight(h + 6);
}

void TPreviewFormEh::SetLook(TToolLook look) {
    // Setting the current look again does nothing and does not refit the bar.
    if (look == look_) return;
    look_ = look;
    switch (look) {
    case tlCaptions:
        tbrMain->SetImages(nullptr);
        tbrMain->SetShowCaptions(true);
        tbrMain->SetButtonWidth(66);
        tbrMain->SetButtonHeight(21);
        break;
    case tlImages:
        tbrMain->SetImages(imlMain);
        tbrMain->SetShowCaptions(false);
        tbrMain->SetButtonWidth(39);
        tbrMain->SetButtonHeight(38);
        break;
    case tlImagesAndCaptions:
        tbrMain->SetImages(imlMain);
        tbrMain->SetShowCaptions(true);
        // Our toolbar does not widen its buttons to their captions.
        tbrMain->SetButtonWidth(66);
        break;
    }
    FitToolBar();
}

void TPreviewFormEh::SplitterCanResize(TObject*, int& n, bool& accept) {
    // The thresholds overlap so that one drag position cannot flip the look back and forth.
    // Captions become images above 40, images become images with captions above 54, and images
    // return to captions at 24 or below. Images with captions drop back to images at 41 or below.
    // The drag itself is always refused.
    switch (look_) {
    case tlCaptions:
        if (n > 40) SetLook(tlImages);
        break;
    case tlImages:
        if (n > 54)
            SetLook(tlImagesAndCaptions);
        else if (n <= 24)
            SetLook(tlCaptions);
        break;
    case tlImagesAndCaptions:
        if (n <= 41) SetLook(tlImages);
        break;
    }
    // The toolbar sizes itself to its buttons.
    accept = false;
}

void TPreviewFormEh::tbtPrintClick(TObject*) { PreviewEh1->RunPrintDialog(); }
void TPreviewFormEh::tbtPrintDialogClick(TObject*) { PreviewEh1->RunPrintDialog(); }
void TPreviewFormEh::tbtPrinterSetupDialogClick(TObject*) { PreviewEh1->RunPrinterSetup(); }

void TPreviewFormEh::tbtScaleClick(TObject*) {
    // Drops the menu from the button's bottom-left corner, converted to screen coordinates.
    POINT p = tbtScale->ClientToScreen({0, tbtScale->Height()});
    pmnScale->SetPopupComponent(tbtScale);
    pmnScale->Popup(p.x, p.y);
}

void TPreviewFormEh::mniScaleClick(TObject* sender) {
    auto* item = dynamic_cast<TMenuItem*>(sender);
    if (!item) return;
    item->SetChecked(true);
    // The tag is the item's index, which is the zoom mode; the layout is then rebuilt for it.
    PreviewEh1->ChangeZoomMode(int(item->Tag()));
    PreviewEh1->UpdatePageLayout();
}

void TPreviewFormEh::tbtPrevPageClick(TObject* sender) {
    // After auto-repeat the release of the button must not turn one more page.
    if (Timer1->Interval() == 100 && sender == tbtPrevPage) return;
    PreviewEh1->GoToPage(PreviewEh1->CurrentPage() - 1);
}

void TPreviewFormEh::tbtNextPageClick(TObject* sender) {
    if (Timer1->Interval() == 100 && sender == tbtNextPage) return;
    PreviewEh1->GoToPage(PreviewEh1->CurrentPage() + 1);
}

void TPreviewFormEh::StartRepeat(TToolButton* button) {
    // The first repeat waits 400 ms; Timer1Timer shortens later ones.
    Timer1->SetInterval(400);
    Timer1->SetEnabled(true);
    // Timer1Timer reads this to learn which direction to page.
    repeating_ = button;
}

void TPreviewFormEh::StopRepeat() {
    Timer1->SetEnabled(false);
    repeating_ = nullptr;
}

void TPreviewFormEh::tbtPrevPageMouseDown(TObject*, TMouseButton, TShiftState, int, int) { StartRepeat(tbtPrevPage); }
void TPreviewFormEh::tbtNextPageMouseDown(TObject*, TMouseButton, TShiftState, int, int) { StartRepeat(tbtNextPage); }
void TPreviewFormEh::tbtPrevPageMouseUp(TObject*, TMouseButton, TShiftState, int, int) { StopRepeat(); }
void TPreviewFormEh::tbtNextPageMouseUp(TObject*, TMouseButton, TShiftState, int, int) { StopRepeat(); }

void TPreviewFormEh::Timer1Timer(TObject*) {
    Timer1->SetInterval(100);
    // Ticks while the button is not held down turn no page, although the timer keeps running until
    // StopRepeat.
    if (!repeating_ || !repeating_->ControlState().Contains(csLButtonDown)) return;
    try {
        if (repeating_ == tbtPrevPage)
            tbtPrevPageClick(nullptr);
        else
            tbtNextPageClick(nullptr);
    } catch (...) {
        // A failing repeat stops repeating; the window carries on.
        Timer1->SetEnabled(false);
    }
}

// Stop is enabled only while printing, per PreviewEh1PrinterPreviewChanged.
void TPreviewFormEh::tbStopClick(TObject*) { PreviewEh1->Printer()->Abort(); }
void TPreviewFormEh::tbCloseClick(TObject*) { Close(); }

void TPreviewFormEh::FormKeyDown(TObject*, WORD& key, TShiftState) {
    if (key != VK_ESCAPE) return;
    // Escape first aborts a running job, and only closes the window when nothing is printing.
    if (PreviewEh1->Printer()->GetPrinting())
        PreviewEh1->Printer()->Abort();
    else
        Close();
}

void TPreviewFormEh::FormClose(TObject*, TCloseAction& action) {
    // With no job running, the close goes ahead untouched.
    if (!PreviewEh1->Printer()->GetPrinting()) return;
    // The job ends first; the window closes when it has.
    PreviewEh1->Printer()->Abort();
    closePending_ = true;
    // caNone cancels this close; PreviewEh1PrinterPreviewChanged closes again once printing stops.
    action = caNone;
}

void TPreviewFormEh::PreviewEh1PrinterPreviewChanged(TObject*) {
    TPrinterPreview* preview = PreviewEh1->Printer();
    bool printing = preview->GetPrinting();
    // The deferred close from FormClose runs here, on the first notification that reports no job.
    // The flag is cleared first, so this is done once.
    if (!printing && closePending_) {
        closePending_ = false;
        Close();
    }
    tbStop->SetEnabled(printing);
    tbClose->SetEnabled(!printing);
    // Print needs at least one printer. Printer set-up needs a set-up or after-set-up handler and
    // a print component.
    tbtPrint->SetEnabled(!printing && preview->GetPrinters()->Count() > 0);
    tbtPrinterSetupDialog->SetEnabled(!printing && (PreviewEh1->PrinterSetupHandler || PreviewEh1->AfterSetupHandler) &&
                                      PreviewEh1->PrintComponent());
    tbtPrevPage->SetEnabled(PreviewEh1->CurrentPage() > 1);
    tbtNextPage->SetEnabled(PreviewEh1->CurrentPage() < PreviewEh1->PageCount());
    stbMain->SetSimpleText(Format(LoadResString(SPreviewPageOf), PreviewEh1->CurrentPage(), PreviewEh1->PageCount()));
    int mode = PreviewEh1->ZoomMode();
    // The mode doubles as the menu index, as the tags set in FormCreate do. Out-of-range modes
    // leave the checks as they are.
    if (mode >= 0 && mode < pmnScale->Items()->Count()) pmnScale->Items()->Items(mode)->SetChecked(true);
    SetCaption(LoadResString(SPreviewCaption) + " - " + preview->GetTitle());
}

void TPreviewFormEh::PreviewEh1OpenPreviewer(TObject*) {
    if (WindowState() == wsMinimized) SetWindowState(wsNormal);
    BringToFront();
    if (!Visible()) Show();
}

// Creates the form lazily, owned by Application, and attaches the watch that clears the slot when
// the form goes.
TPrinterPreview* PrinterPreviewInstance() {
    TPreviewFormEh*& form = Instance();
    if (!form) {
        form = new TPreviewFormEh(Application);
        new TInstanceWatch(form);
    }
    return form->PreviewEh1->Printer();
}

// Never creates the form; it returns null until PrinterPreviewInstance has run.
TPreviewFormEh* PreviewForm() { return Instance(); }

} // namespace tv
