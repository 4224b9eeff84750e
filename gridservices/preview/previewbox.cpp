/*
 * Previews printed pages in a scroll box. A TDrawPanel draws one page of the TPrinterPreview, and
 * a dark shadow panel sits 4 pixels behind it. Automatic scrolling is off: the box keeps its own
 * ranges and positions (hrange_/vrange_, hpos_/vpos_), sets the window's scroll bars from them and
 * scrolls by moving both panels. UpdatePageLayout sizes and places the page for the zoom mode: a
 * fixed percentage, the page width or the whole page. On the panel, a click switches zoom and a
 * drag pans. Printing and printer set-up make the preview's own printer the process-wide one while
 * they run.
 */
#include "gridservices/preview/previewbox.h"

#include <algorithm>

#include "core/resourcestrings.h"
#include "core/sysformat.h"
#include "framework/ui/dialogs.h"
#include "framework/ui/forms.h"
#include "framework/ui/screen.h"
#include "framework/ui/stdctrls/printdialog.h"
#include "framework/ui/stdctrls/printersetupdialog.h"
#include "gridservices/preview/previewcursors.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/mapping.h"
#include "platform/window/input.h"
#include "platform/window/scrollbar.h"
#include "platform/window/sysmetrics.h"
#include "platform/window/window.h"

namespace tv {

using namespace tv::win;

namespace {

// Indexed by the fixed zoom modes: mode 0 is 500%, mode 2 is 150%, mode 3 is 100%.
constexpr int kZoomPercents[] = {500, 200, 150, 100, 75, 50, 25, 10};

TV_RESOURCESTRING(SDocumentSavedIn, "El documento se guardó en \"%s\".")

// For the duration of a dialog or a print the preview's printer is the
// process-wide one; the previous one comes back whatever happens.
class TPrinterExchange {
public:
    // SetPrinter returns the previous printer, and the destructor restores it even when an
    // exception unwinds.
    explicit TPrinterExchange(TPrinter* p) : old_(tv::SetPrinter(p)) {}
    ~TPrinterExchange() { tv::SetPrinter(old_); }

private:
    TPrinter* old_;
};

} // namespace

// --- TDrawPanel -------------------------------------------------------------------------------

TDrawPanel::TDrawPanel(TComponent* owner) : TPanel(owner) {
    SetBevelOuter(bvNone);
    SetColor(clWhite);
    SetCtl3D(false);
    // The magnifier cursor shows that a click changes the zoom.
    SetCursor(MagnifierCursor());
}

// Null when the panel sits in anything other than a preview box.
TPreviewBox* TDrawPanel::Box() const { return dynamic_cast<TPreviewBox*>(Parent()); }

void TDrawPanel::CreateParams(TCreateParams& params) {
    TPanel::CreateParams(params);
    params.Style |= WS_BORDER;
    params.ExStyle &= ~DWORD(WS_EX_CLIENTEDGE);
    // Without the redraw class styles, a resize does not repaint the whole panel. UpdatePageLayout
    // invalidates it itself.
    params.WindowClass.style &= ~UINT(CS_HREDRAW | CS_VREDRAW);
}

// Maps the full physical page (fullWidth by fullHeight printer units) onto the panel, then shifts
// the origin by the printable offset scaled to panel pixels. A full width of 5000, an offset of
// 100 and a panel 500 wide give a 10-pixel shift. The font's pixels per inch are set to the
// preview's, then its size is set again so its height is worked out anew. RestoreDC undoes the
// mapping.
void TDrawPanel::Paint() {
    TCanvas* c = Canvas();
    c->Brush()->SetColor(clWhite);
    c->Brush()->SetStyle(bsSolid);
    c->FillRect(ClientRect());
    TPreviewBox* box = Box();
    if (!box || Width() <= 0 || Height() <= 0) return;
    TPrinterPreview* preview = box->Printer();
    int fullWidth = preview->GetFullPageWidth(), fullHeight = preview->GetFullPageHeight();
    if (fullWidth <= 0 || fullHeight <= 0) return;
    HDC dc = c->Handle();
    int saved = SaveDC(dc);
    POINT origin;
    GetViewportOrgEx(dc, &origin); // not 0 when drawn as part of a parent's picture
    SetMapMode(dc, MM_ANISOTROPIC);
    SetWindowExtEx(dc, fullWidth, fullHeight, nullptr);
    SetViewportExtEx(dc, Width(), Height(), nullptr);
    SetViewportOrgEx(dc, origin.x + int(double(preview->PhysicalOffsetX()) * Width() / fullWidth),
                     origin.y + int(double(preview->PhysicalOffsetY()) * Height() / fullHeight), nullptr);
    TFont* font = c->Font();
    int size = font->Size();
    font->SetPixelsPerInch(preview->FontResolution());
    font->SetSize(size);
    if (box->PageCount() > 0) preview->DrawPage(c, box->CurrentPage());
    RestoreDC(dc, saved);
}

void TDrawPanel::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    TPreviewBox* box = Box();
    // The box takes focus so that the keys and the wheel reach it. The press point anchors a drag
    // or a click.
    if (box && box->CanFocus()) box->SetFocus();
    TPanel::MouseDown(button, shift, x, y);
    if (button != mbLeft) return;
    down_ = true;
    downX_ = x;
    downY_ = y;
}

void TDrawPanel::MouseMove(TShiftState shift, int x, int y) {
    TPanel::MouseMove(shift, x, y);
    TPreviewBox* box = Box();
    if (!box || !down_ || !controlState_.Contains(csLButtonDown)) return;
    // A drag starts only once the mouse leaves the press point.
    if (!hand_ && x == downX_ && y == downY_) return;
    if (!hand_) {
        hand_ = true;
        SetCursor(HandCursor());
    }
    // The page follows the mouse; at the end of an axis the grip moves instead.
    int v = box->VertPos(), h = box->HorzPos();
    box->SetVertPos(v + downY_ - y);
    box->SetHorzPos(h + downX_ - x);
    // At a clamped end the position stays put, so the anchor follows the mouse. Reversing
    // direction then pans at once. For example, 30 pixels past the bottom, moving back up scrolls
    // on the first pixel.
    if (box->VertPos() == v) downY_ = y;
    if (box->HorzPos() == h) downX_ = x;
}

void TDrawPanel::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    bool pressed = down_ && button == mbLeft;
    if (button == mbLeft) down_ = false;
    TPanel::MouseUp(button, shift, x, y);
    TPreviewBox* box = Box();
    if (!box || button != mbLeft) return;
    // A drag ends without changing the zoom. Only a press and a release with no movement count as
    // a click.
    if (hand_) {
        hand_ = false;
        SetCursor(MagnifierCursor());
        return;
    }
    if (!pressed) return;
    if (box->ZoomMode() == kZoomWholePage) {
        // Each is at least 1, so the divisions below never divide by zero.
        int oldWidth = std::max(1, Width()), oldHeight = std::max(1, Height()), oldLeft = Left(), oldTop = Top();
        box->ChangeZoomMode(2);
        // The clicked point stays in view.
        box->SetVertPos(y * Height() / oldHeight - oldTop - y + 16);
        box->SetHorzPos(x * Width() / oldWidth - oldLeft - x + 16);
    } else {
        box->ChangeZoomMode(kZoomWholePage);
    }
}

void TDrawPanel::Dispatch(Message& msg) {
    // WM_CANCELMODE, such as losing the mouse capture, ends any drag and restores the cursor.
    if (msg.Msg == WM_CANCELMODE) {
        down_ = false;
        if (hand_) {
            hand_ = false;
            SetCursor(MagnifierCursor());
        }
    }
    TPanel::Dispatch(msg);
}

// --- TPreviewBox ------------------------------------------------------------------------------

TPreviewBox::TPreviewBox(TComponent* owner) : TScrollBox(owner) {
    // The box scrolls itself and takes no dropped controls. The shadow is disabled, so it takes no
    // input.
    controlStyle_.Exclude(csAcceptsControls);
    SetAutoScroll(false);
    SetTabStop(true);
    shadow_ = new TPanel(this);
    shadow_->SetBevelOuter(bvNone);
    shadow_->SetColor(TColor(0x404040));
    shadow_->SetEnabled(false);
    shadow_->SetParent(this);
    page_ = new TDrawPanel(this);
    page_->SetParent(this);
    // The page is parented after the shadow, so it sits on top of it.
    page_->SetBounds(8, 8, page_->Width(), page_->Height());
    shadow_->SetBounds(12, 12, page_->Width(), page_->Height());
    preview_ = std::make_unique<TPrinterPreview>(this);
}

TPreviewBox::~TPreviewBox() = default;

void TPreviewBox::Publish(TPublisher& p) {
    p.Event("OnOpenPreviewer", &TPreviewBox::OnOpenPreviewer);
    p.Event("OnPrinterPreviewChanged", &TPreviewBox::OnPrinterPreviewChanged);
}

void TPreviewBox::CreateParams(TCreateParams& params) {
    TScrollBox::CreateParams(params);
    // Painting the box leaves the page and shadow panels untouched.
    params.Style |= WS_CLIPCHILDREN;
}

void TPreviewBox::AlignControls(TControl* control, RECT& rect) {
    // The page is placed by the layout, not by the scroll box's own rules.
    TCustomControl::AlignControls(control, rect);
}

void TPreviewBox::Notification(TComponent* component, TOperation operation) {
    TScrollBox::Notification(component, operation);
    // When the print component is freed, it is forgotten along with its set-up handlers. Listeners
    // are told unless the box is itself being destroyed.
    if (operation != opRemove || !component || component != printComponent_) return;
    printComponent_ = nullptr;
    // The set-up handlers the job handed over call into the component.
    PrinterSetupHandler = nullptr;
    AfterSetupHandler = nullptr;
    if (!ComponentState().Contains(csDestroying)) PreviewChanged(this);
}

void TPreviewBox::PreviewChanged(TObject* sender) {
    if (OnPrinterPreviewChanged) OnPrinterPreviewChanged(sender);
}

void TPreviewBox::OpenPreviewer(TObject* sender) {
    if (OnOpenPreviewer) OnOpenPreviewer(sender);
}

bool TPreviewBox::TakePrintComponent(TComponent* component) {
    // False when nothing changes. Otherwise the free notification moves to the new component.
    if (component == printComponent_) return false;
    if (printComponent_) printComponent_->RemoveFreeNotification(this);
    printComponent_ = component;
    if (component) component->FreeNotification(this);
    return true;
}

void TPreviewBox::SetPrintComponent(TComponent* component) {
    if (TakePrintComponent(component)) PreviewChanged(this);
}

void TPreviewBox::InvalidatePage() { page_->Invalidate(); }

void TPreviewBox::GoToPage(int n) {
    // Clamped to 1..pageCount_, or to 1 when there are no pages. For example, n 9 with 5 pages
    // gives 5.
    n = std::clamp(n, 1, std::max(1, pageCount_));
    if (n == currentPage_) return;
    currentPage_ = n;
    InvalidatePage();
    PreviewChanged(this);
}

void TPreviewBox::ChangeZoomMode(int mode) {
    // Clamped to 0..kZoomWholePage. The change event fires even when the mode stays the same.
    mode = std::clamp(mode, 0, kZoomWholePage);
    if (mode != zoomMode_) {
        zoomMode_ = mode;
        UpdatePageLayout();
    }
    PreviewChanged(this);
}

void TPreviewBox::UpdatePageLayout() {
    // SetBounds and the scroll bars resize the box, and its WM_SIZE handler calls back in; laying_
    // stops that loop.
    if (laying_) return;
    laying_ = true;
    int P = preview_->GetPageWidth();
    TCustomForm* form = GetParentForm(this);
    int F = form ? form->PixelsPerInch() : ScreenPixelsPerInch();
    int R = std::max(1, preview_->GetPixelsPerInchX());
    int H = std::max(1, preview_->PageWidthMM()), V = std::max(1, preview_->PageHeightMM());
    // P is the page width in printer pixels, F the screen's pixels per inch and R the printer's. P
    // 4800, R 600 and F 96 give 768 pixels at 100%.
    int pagePixels = std::max(1, P * F / R);
    int w = 0, h = 0, left = 8, top = 8;
    // The page goes back to the top left before it is placed again.
    ScrollTo(true, 0);
    ScrollTo(false, 0);
    if (zoomMode_ < kZoomPageWidth) {
        int a = kZoomPercents[zoomMode_];
        // At 150% with those numbers, w = 150*4800*96/600/100 = 1152. With a page of 210 by 297
        // mm, h = 1152*297/210 = 1629. Each range adds an 8-pixel margin on both sides.
        w = a * P * F / R / 100;
        h = w * V / H;
        vrange_ = h + 16;
        hrange_ = w + 16;
        UpdateScrollBars();
        left = w + 16 < ClientWidth() ? (ClientWidth() - w) / 2 : 8;
        top = h + 16 < ClientHeight() ? (ClientHeight() - h) / 2 : 8;
        zoomPercent_ = a;
    } else if (zoomMode_ == kZoomPageWidth) {
        // The width left after the vertical bar and 20 pixels of margin; zoomPercent_ compares it
        // with the page at 100%.
        w = std::max(0, Width() - GetSystemMetrics(SM_CXVSCROLL) - 20);
        h = w * V / H;
        zoomPercent_ = w * 100 / pagePixels;
        vrange_ = h + 16;
        hrange_ = 0;
        UpdateScrollBars();
    } else {
        hrange_ = vrange_ = 0;
        UpdateScrollBars();
        // Fits the height first, then the width if the page would be too wide. The aspect comes
        // from the page's millimetre sizes.
        h = std::max(0, ClientHeight() - 16);
        w = h * H / V;
        if (ClientWidth() - 16 < w) {
            w = std::max(0, ClientWidth() - 16);
            h = w * V / H;
        }
        zoomPercent_ = 100;
        left = (ClientWidth() - w) / 2;
        top = (ClientHeight() - h) / 2;
    }
    // Invalidated explicitly because the panel's class styles do not repaint it on resize.
    page_->Invalidate();
    page_->SetBounds(left, top, w, h);
    shadow_->SetBounds(left + 4, top + 4, w, h);
    laying_ = false;
}

void TPreviewBox::UpdateScrollBars() {
    if (!HandleAllocated()) return;
    auto bar = [&](int which, int range, int client, int pos) {
        SCROLLINFO si;
        si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
        si.nMin = 0;
        // A bar shows only when the range exceeds the client. Range 1645 with client 600 gives
        // 0..1644 with a page of 600, so positions run 0..1045.
        si.nMax = range > client ? range - 1 : 0;
        si.nPage = UINT(range > client ? client : 0);
        si.nPos = pos;
        SetScrollInfo(WindowHandle(), which, &si, TRUE);
        ShowScrollBar(WindowHandle(), which, range > client);
    };
    // A bar that appears narrows the room of the other one: twice settles it.
    for (int pass = 0; pass < 2; ++pass) {
        bar(SB_VERT, vrange_, ClientHeight(), vpos_);
        bar(SB_HORZ, hrange_, ClientWidth(), hpos_);
    }
    // Positions are clamped again to the client size the bars leave.
    ScrollTo(true, hpos_);
    ScrollTo(false, vpos_);
}

void TPreviewBox::ScrollTo(bool horz, int pos) {
    int range = horz ? hrange_ : vrange_;
    int client = horz ? ClientWidth() : ClientHeight();
    // Clamped to 0..range-client. Going from 0 to 100 gives delta -100, which moves both panels up
    // 100 pixels.
    pos = std::clamp(pos, 0, std::max(0, range - client));
    int& current = horz ? hpos_ : vpos_;
    int delta = current - pos;
    if (delta == 0) return;
    current = pos;
    for (TControl* c : {static_cast<TControl*>(shadow_), static_cast<TControl*>(page_)}) {
        if (horz)
            c->SetBounds(c->Left() + delta, c->Top(), c->Width(), c->Height());
        else
            c->SetBounds(c->Left(), c->Top() + delta, c->Width(), c->Height());
    }
    if (HandleAllocated()) SetScrollPos(WindowHandle(), horz ? SB_HORZ : SB_VERT, pos, TRUE);
    Invalidate();
}

void TPreviewBox::KeyDown(WORD& key, TShiftState shift) {
    TScrollBox::KeyDown(key, shift);
    bool ctrl = shift.Contains(ssCtrl);
    // A page step keeps one increment of the old view visible.
    int vpage = ClientHeight() - Increment(), hpage = ClientWidth() - Increment();
    switch (key) {
    case VK_PRIOR: SetVertPos(ctrl ? 0 : vpos_ - vpage); break;
    case VK_NEXT: SetVertPos(ctrl ? vrange_ : vpos_ + vpage); break;
    case VK_UP: SetVertPos(vpos_ - (ctrl ? vpage : Increment())); break;
    case VK_DOWN: SetVertPos(vpos_ + (ctrl ? vpage : Increment())); break;
    case VK_HOME:
        SetHorzPos(0);
        if (ctrl) SetVertPos(0);
        break;
    case VK_END:
        SetHorzPos(hrange_);
        if (ctrl) SetVertPos(vrange_);
        break;
    case VK_LEFT: SetHorzPos(hpos_ - (ctrl ? hpage : Increment())); break;
    case VK_RIGHT: SetHorzPos(hpos_ + (ctrl ? hpage : Increment())); break;
    default: return;
    }
}

void TPreviewBox::MouseWheel(Message& msg) {
    // Scrolling the wheel down gives a negative delta.
    int delta = std::int16_t(HIWORD(msg.WParam));
    // When the whole page height fits, the wheel turns pages instead of scrolling.
    if (vrange_ < ClientHeight()) {
        GoToPage(currentPage_ + (delta < 0 ? 1 : -1));
    } else {
        UINT lines = 3;
        SystemParametersInfo(SPI_GETWHEELSCROLLLINES, 0, &lines, 0);
        // Increment 8, 3 lines and 150% give a step of 36 pixels.
        int step = Increment() * int(lines) * zoomPercent_ / 100;
        SetVertPos(vpos_ + (delta < 0 ? step : -step));
    }
    msg.Result = 1;
}

void TPreviewBox::Dispatch(Message& msg) {
    switch (msg.Msg) {
    // Arrow keys reach KeyDown instead of moving between dialog controls.
    case WM_GETDLGCODE: msg.Result = DLGC_WANTARROWS; return;
    case CM_MOUSEWHEEL: MouseWheel(msg); return;
    case WM_LBUTTONDOWN:
        if (CanFocus()) SetFocus();
        break;
    case WM_HSCROLL:
    case WM_VSCROLL: {
        bool horz = msg.Msg == WM_HSCROLL;
        int pos = horz ? hpos_ : vpos_;
        int page = (horz ? ClientWidth() : ClientHeight()) - Increment();
        switch (LOWORD(msg.WParam)) {
        case SB_LINEUP: pos -= Increment(); break;
        case SB_LINEDOWN: pos += Increment(); break;
        case SB_PAGEUP: pos -= page; break;
        case SB_PAGEDOWN: pos += page; break;
        case SB_THUMBTRACK:
        // The thumb position arrives in the message's high word.
        case SB_THUMBPOSITION: pos = int(std::int16_t(HIWORD(msg.WParam))); break;
        case SB_TOP: pos = 0; break;
        case SB_BOTTOM: pos = horz ? hrange_ : vrange_; break;
        default: break;
        }
        ScrollTo(horz, pos);
        msg.Result = 0;
        return;
    }
    case WM_SIZE: {
        TScrollBox::Dispatch(msg);
        if (laying_) return;
        // While a fixed zoom still fills the client, only the bars change. Otherwise the layout is
        // redone: centring, page width or whole page.
        bool covers = page_->Width() + 16 >= ClientWidth() && page_->Height() + 16 >= ClientHeight();
        if (zoomMode_ < kZoomPageWidth && covers)
            UpdateScrollBars();
        else
            UpdatePageLayout();
        return;
    }
    default: break;
    }
    TScrollBox::Dispatch(msg);
}

void TPreviewBox::RunPrintDialog() {
    // Shows the file name only when the printer reports one.
    const std::string chosen = PrintFromDialog();
    // A file the printer named itself would be lost to the user otherwise.
    if (!chosen.empty()) MessageDlg(Format(LoadResString(SDocumentSavedIn), chosen), mtInformation, {mbOK});
}

std::string TPreviewBox::PrintFromDialog() {
    // The dialog and the print use the preview's own printer.
    TPrinterExchange exchange(preview_->OwnPrinter());
    TPrintDialog dialog(Owner());
    dialog.SetOptions(TPrintDialogOptions{poPageNums});
    dialog.SetMinPage(1);
    dialog.SetMaxPage(pageCount_);
    dialog.SetFromPage(1);
    dialog.SetToPage(pageCount_);
    // Nothing is printed on Cancel or when there are no pages.
    if (!dialog.Execute() || pageCount_ <= 0) return {};
    int from = 1, to = pageCount_;
    if (dialog.PrintRange() == prPageNums) {
        // With 4 pages, a range of 3 to 9 prints pages 3..4. A to-page below the from-page is
        // raised to it.
        from = std::clamp(dialog.FromPage(), 1, pageCount_);
        to = std::clamp(dialog.ToPage(), from, pageCount_);
    }
    TPrinter* printer = tv::Printer();
    // The copy count is set only when the dialog gives at least 1.
    if (dialog.Copies() >= 1) printer->SetCopies(dialog.Copies());
    printer->BeginDoc();
    try {
        for (int i = from; i <= to; ++i) {
            if (i > from) printer->NewPage();
            preview_->DrawPage(printer->Canvas(), i);
        }
    } catch (...) {
        // A half-printed document is not sent.
        if (printer->Printing()) printer->Abort();
        throw;
    }
    printer->EndDoc();
    return printer->ChosenFile();
}

void TPreviewBox::RunPrinterSetup() {
    TPrinterExchange exchange(preview_->OwnPrinter());
    // A handler from the print component replaces the standard dialog.
    if (PrinterSetupHandler) {
        PrinterSetupHandler(this);
        return;
    }
    TPrinter* printer = tv::Printer();
    TPrinterSetupDialog dialog(Owner());
    dialog.SetPrinterName(printer->Printers()->Strings(printer->PrinterIndex()));
    if (!dialog.Execute()) return;
    int chosen = printer->Printers()->IndexOf(dialog.PrinterName());
    // The printer changes only when the dialog's name is found and differs from the current one.
    if (chosen >= 0 && chosen != printer->PrinterIndex()) printer->SetPrinterIndex(chosen);
    // The page is laid out again for the printer now in use.
    UpdatePageLayout();
    if (AfterSetupHandler) AfterSetupHandler(this);
}

} // namespace tv
