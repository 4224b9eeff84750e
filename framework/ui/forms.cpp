// TCustomForm: creation from the stored definition, showing, closing,
// modal loops, activation and focus.
#include "framework/ui/forms.h"

#include <algorithm>
#include <optional>

#include "core/formreader.h"
#include "core/rtlconsts.h"
#include "core/sysformat.h"
#include "framework/ui/actions.h"
#include "framework/ui/application.h"
#include "framework/ui/formhold.h"
#include "framework/ui/menus.h"
#include "framework/ui/screen.h"
#include "platform/gdi/dc.h"
#include "platform/window/defwindowproc.h"
#include "platform/window/input.h"
#include "platform/window/mdi.h"
#include "platform/window/mdimessages.h"
#include "platform/window/menu.h"
#include "platform/window/paint.h"
#include "platform/window/queue.h"
#include "platform/window/sysmetrics.h"

namespace tv {

using namespace tv::win;

const TEnumInfo TFormStyleInfo{"TFormStyle", {"fsNormal", "fsMDIChild", "fsMDIForm", "fsStayOnTop"}};
const TEnumInfo TBorderIconInfo{"TBorderIcon", {"biSystemMenu", "biMinimize", "biMaximize", "biHelp"}};
const TEnumInfo TPositionInfo{"TPosition",
                              {"poDesigned", "poDefault", "poDefaultPosOnly", "poDefaultSizeOnly", "poScreenCenter",
                               "poDesktopCenter", "poMainFormCenter", "poOwnerFormCenter"}};
const TEnumInfo TWindowStateInfo{"TWindowState", {"wsNormal", "wsMinimized", "wsMaximized"}};

const TIdentMap& ModalResultIdents() {
    static const TIdentMap map{
        {mrNone, "mrNone"},   {mrOk, "mrOk"},           {mrCancel, "mrCancel"},    {mrAbort, "mrAbort"},
        {mrRetry, "mrRetry"}, {mrIgnore, "mrIgnore"},   {mrYes, "mrYes"},          {mrNo, "mrNo"},
        {mrAll, "mrAll"},     {mrNoToAll, "mrNoToAll"}, {mrYesToAll, "mrYesToAll"}};
    return map;
}

// The focus walk counts moves: a handler that moves the focus ends the walk
// that called it.
namespace {
int g_focusCount = 0;
// Sends msg to c and returns true only when c still exists and no SetFocusedControl ran during its
// handler. For example, with the count at 5, a CM_EXIT handler that focuses another control raises
// it to 6, so this returns false and the outer walk stops, leaving the nested walk's focus in
// place.
bool SendFocusMessage(TWinControl* c, UINT msg) {
    int count = g_focusCount;
    auto alive = c->Alive();
    c->Perform(msg);
    return *alive && g_focusCount == count;
}
} // namespace

// --- creation ----------------------------------------------------------------------

TCustomForm::TCustomForm(TComponent* owner)
    : TWinControl(owner), icon_(std::make_unique<TIcon>()), canvas_(std::make_unique<TControlCanvas>()) {
    // The form starts hidden; a Visible value read from a definition is applied in
    // AfterConstruction, once creation is over.
    SetVisible(false);
    controlStyle_ = TControlStyle{csAcceptsControls, csCaptureMouse, csClickEvents, csSetCaption, csDoubleClicks};
    SetBounds(0, 0, 320, 240);
    SetColor(clBtnFace);
    canvas_->SetControl(this);
    // The screen's resolution is taken as the form's own; AfterConstruction compares a loaded
    // PixelsPerInch against the screen's to decide on scaling.
    pixelsPerInch_ = ScreenPixelsPerInch();
    // Registers the form with Screen, which MDIChildCount and MDIChildren walk; the destructor
    // removes it again.
    if (Screen) Screen->AddForm(this);
}

TCustomForm::~TCustomForm() {
    // Marked first: freeing the focused control hands the focus to this
    // window, which must not make a dying form the screen's focused one.
    Destroying();
    // Runs OnDestroy unless Free already did; destroyDone_ turns the second call into a no-op.
    DoDestroy();
    // Clears the application's main form pointer so it does not outlive this form.
    if (Application && Application->mainForm_ == this) Application->mainForm_ = nullptr;
    if (Screen) Screen->RemoveForm(this);
    // The components may refer to the menu and to each other; free them while
    // the form is still whole.
    DestroyComponents();
    // The canvas bound to this form in the constructor gives up its handle before the window
    // itself is destroyed.
    canvas_->FreeHandle();
    DestroyHandle();
}

// Each property pairs a getter with a setter. Default gives the value assumed when a definition
// leaves it out, NoDefault gives none, and Scaled marks the client sizes as depending on
// resolution.
void TCustomForm::Publish(TPublisher& p) {
    p.Component("ActiveControl", &TCustomForm::ActiveControl, &TCustomForm::SetActiveControl);
    p.Boolean("AutoScroll", &TCustomForm::AutoScroll, &TCustomForm::SetAutoScroll).Default(true);
    p.Set("BorderIcons", &TCustomForm::BorderIcons, &TCustomForm::SetBorderIcons, TBorderIconInfo)
        .Default(TBorderIcons{biSystemMenu, biMinimize, biMaximize});
    p.Enum("BorderStyle", &TCustomForm::BorderStyle, &TCustomForm::SetBorderStyle, TBorderStyleInfo)
        .Default(bsSizeable);
    // Stored as a client height; SetClientHeight turns it into a window height by adding the
    // frame.
    p.Integer("ClientHeight", &TCustomForm::ClientHeightValue, &TCustomForm::SetClientHeight).Scaled();
    p.Integer("ClientWidth", &TCustomForm::ClientWidthValue, &TCustomForm::SetClientWidth).Scaled();
    p.Enum("FormStyle", &TCustomForm::FormStyle, &TCustomForm::SetFormStyle, TFormStyleInfo).Default(fsNormal);
    p.Object("Icon", &TCustomForm::Icon, &TCustomForm::SetIcon);
    p.Boolean("KeyPreview", &TCustomForm::KeyPreview, &TCustomForm::SetKeyPreview).Default(false);
    p.Component("Menu", &TCustomForm::Menu, &TCustomForm::SetMenu);
    p.Boolean("OldCreateOrder", &TCustomForm::OldCreateOrder, &TCustomForm::SetOldCreateOrder).Default(false);
    p.Integer("PixelsPerInch", &TCustomForm::PixelsPerInch, &TCustomForm::SetPixelsPerInch).NoDefault();
    p.Enum("Position", &TCustomForm::Position, &TCustomForm::SetPosition, TPositionInfo).Default(poDesigned);
    p.Boolean("Scaled", &TCustomForm::Scaled, &TCustomForm::SetScaled).Default(true);
    p.Integer("TextHeight", &TCustomForm::TextHeight, &TCustomForm::SetTextHeight).NoDefault();
    p.Boolean("Visible", &TCustomForm::Visible, &TCustomForm::SetVisible).Default(false);
    p.Component("WindowMenu", &TCustomForm::WindowMenu, &TCustomForm::SetWindowMenu);
    p.Enum("WindowState", &TCustomForm::WindowState, &TCustomForm::SetWindowState, TWindowStateInfo).Default(wsNormal);
    p.Event("OnActivate", &TCustomForm::OnActivate);
    p.Event("OnClose", &TCustomForm::OnClose);
    p.Event("OnCloseQuery", &TCustomForm::OnCloseQuery);
    p.Event("OnCreate", &TCustomForm::OnCreate);
    p.Event("OnDeactivate", &TCustomForm::OnDeactivate);
    p.Event("OnDestroy", &TCustomForm::OnDestroy);
    p.Event("OnHide", &TCustomForm::OnHide);
    p.Event("OnPaint", &TCustomForm::OnPaint);
    p.Event("OnShortCut", &TCustomForm::OnShortCut);
    p.Event("OnShow", &TCustomForm::OnShow);
}

void TCustomForm::AfterConstruction() {
    // fsCreating covers loading, scaling and OnCreate. It is cleared on both the normal and the
    // exception path, and the exception is rethrown.
    formState_.Include(fsCreating);
    try {
        TClass cls = ClassType();
        // Only classes derived from TForm and TCustomForm look for a stored definition; those two
        // are created empty. A missing definition throws EReadError naming the class.
        if (cls != TForm::StaticClass() && cls != TCustomForm::StaticClass()) {
            if (!InitInheritedComponent(this, TForm::StaticClass()))
                throw EReadError(Format(LoadResString(SResNotFound), ClassName()));
            // A definition made at another resolution than the screen's is
            // scaled to it as a whole (bounds, fonts, and what controls add).
            int screenPpi = Screen ? Screen->PixelsPerInch() : 0;
            // For example, a definition made at 96 ppi on a 144 ppi screen is scaled once by
            // ChangeScale(144, 96). pixelsPerInch_ then becomes 144, so the form is not scaled
            // again.
            if (scaled_ && screenPpi > 0 && pixelsPerInch_ > 0 && pixelsPerInch_ != screenPpi) {
                ChangeScale(screenPpi, pixelsPerInch_);
                pixelsPerInch_ = screenPpi;
            }
        }
        // OnCreate runs after loading and scaling, so its handler sees the final sizes.
        DoCreate();
    } catch (...) {
        formState_.Exclude(fsCreating);
        throw;
    }
    formState_.Exclude(fsCreating);
    // A definition that makes the form visible shows it now.
    if (Visible() && !Showing()) {
        // Visible is already true from the definition. Setting it false first makes the next call
        // a real change, so the show path runs now that fsCreating is off.
        SetVisible(false);
        SetVisible(true);
    }
}

void TCustomForm::Free() {
    // A loop that works on the form (a handler waiting under a modal window,
    // a print of its grid) frees it when it ends.
    if (formhold::DeferFree(this)) return;
    // OnDestroy runs before delete; the destructor's own DoDestroy call then does nothing.
    DoDestroy();
    delete this;
}

// Posting CM_RELEASE lets the handler that is running, such as a click on one of this form's
// buttons, return before Dispatch frees the form. A form without a handle is freed at once.
void TCustomForm::Release() {
    if (HandleAllocated())
        PostMessage(WindowHandle(), CM_RELEASE, 0, 0);
    else
        Free();
}

void TCustomForm::DoCreate() {
    if (OnCreate) OnCreate(this);
}

void TCustomForm::DoDestroy() {
    if (destroyDone_) return;
    destroyDone_ = true;
    // An exception from OnDestroy goes to the application's handler when there is one and never
    // leaves Free or the destructor.
    if (OnDestroy) {
        try {
            OnDestroy(this);
        } catch (...) {
            if (Application) Application->HandleException(this);
        }
    }
}

void TCustomForm::GetChildren(const TGetChildProc& proc, TComponent* root) {
    // Only when this form is the root does proc also get, after the controls, each owned component
    // that has no parent.
    TWinControl::GetChildren(proc, root);
    if (root != this) return;
    for (int i = 0; i < ComponentCount(); ++i)
        if (!Components(i)->HasParent()) proc(Components(i));
}

void TCustomForm::Loaded() {
    TWinControl::Loaded();
    // The active control named by the definition takes the focus when the form shows.
    if (activeControl_ && !activeControl_->ContainsControl(activeControl_)) activeControl_ = nullptr;
}

void TCustomForm::Notification(TComponent* c, TOperation op) {
    // On removal, every pointer the form keeps to the component is cleared. No focus is handed on
    // here.
    TWinControl::Notification(c, op);
    if (op != opRemove) return;
    // The menu is already half gone: only forget it.
    if (c == menu_) menu_ = nullptr;
    if (c == windowMenu_) windowMenu_ = nullptr;
    if (c == activeControl_) activeControl_ = nullptr;
    if (c == focusedControl_) focusedControl_ = nullptr;
}

// --- the window -------------------------------------------------------------------------

void TCustomForm::CreateParams(TCreateParams& p) {
    TWinControl::CreateParams(p);
    // The base style is replaced, then rebuilt from borderStyle_, borderIcons_, formStyle_ and
    // Enabled.
    p.Style = WS_CLIPCHILDREN;
    p.ExStyle = 0;
    // Top-level forms are owned by the application window. TModalOwner checks for this owner
    // before it reassigns it.
    p.WndParent = Application ? Application->Handle() : nullptr;
    switch (borderStyle_) {
    case bsNone: p.Style |= WS_POPUP; break;
    case bsSingle: p.Style |= WS_CAPTION | WS_BORDER; break;
    case bsSizeable: p.Style |= WS_CAPTION | WS_THICKFRAME; break;
    case bsDialog:
        p.Style |= WS_POPUP | WS_CAPTION;
        p.ExStyle |= WS_EX_DLGMODALFRAME | WS_EX_WINDOWEDGE;
        break;
    case bsToolWindow:
        p.Style |= WS_CAPTION;
        p.ExStyle |= WS_EX_TOOLWINDOW;
        break;
    case bsSizeToolWin:
        p.Style |= WS_CAPTION | WS_THICKFRAME;
        p.ExStyle |= WS_EX_TOOLWINDOW;
        break;
    }
    // For example, bsDialog with the default icons gets WS_SYSMENU but no minimize or maximize
    // box, because only bsSingle and bsSizeable take those. bsNone gets no icons at all.
    if (borderStyle_ != bsNone) {
        if (borderIcons_.Contains(biSystemMenu)) p.Style |= WS_SYSMENU;
        if (borderStyle_ == bsSingle || borderStyle_ == bsSizeable) {
            if (borderIcons_.Contains(biMinimize)) p.Style |= WS_MINIMIZEBOX;
            if (borderIcons_.Contains(biMaximize)) p.Style |= WS_MAXIMIZEBOX;
        }
        if (borderIcons_.Contains(biHelp)) p.ExStyle |= WS_EX_CONTEXTHELP;
    }
    if (formStyle_ == fsStayOnTop) p.ExStyle |= WS_EX_TOPMOST;
    if (formStyle_ == fsMDIChild) p.ExStyle |= WS_EX_MDICHILD;
    if (!Enabled()) p.Style |= WS_DISABLED;
    // CS_DBLCLKS lets the window receive double-click messages; a null brush means the class
    // erases no background itself.
    p.WindowClass.style = CS_DBLCLKS;
    p.WindowClass.hbrBackground = nullptr;
}

void TCustomForm::CreateWindowHandle(const TCreateParams& p) {
    if (formStyle_ != fsMDIChild) {
        TWinControl::CreateWindowHandle(p);
        return;
    }
    // An MDI child needs a main form of style fsMDIForm that has a client window. MainMdiForm
    // creates the main form's handle when it has none yet.
    TCustomForm* main = MainMdiForm();
    if (!main || !main->ClientHandle())
        throw EInvalidOperation("Cannot create form. No MDI forms are currently active");
    // defProc_ is set before creation, so the child's earliest messages already reach
    // DefMDIChildProc.
    defProc_ = [](HWND w, UINT m, WPARAM wp, LPARAM lp) { return DefMDIChildProc(w, m, wp, lp); };
    // Only the frame bits survive from CreateParams; WS_POPUP, WS_DISABLED and the extended styles
    // are dropped for the MDI child.
    DWORD style = (p.Style & (WS_CAPTION | WS_THICKFRAME | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX)) |
                  WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
    // The MDI client makes the window; its first messages arrive before the handle.
    TWinControl* saved = SetCreatingControl(this);
    HWND wnd = CreateMDIWindow(p.WinClassName, p.Caption, style, p.X, p.Y, p.Width, p.Height, main->ClientHandle());
    SetCreatingControl(saved);
    // The early messages routed through the creating control may already have attached the window;
    // it is attached here only when they have not.
    if (wnd && !HandleAllocated()) AttachWindow(wnd);
}

void TCustomForm::CreateWnd() {
    TWinControl::CreateWnd();
    // An MDI frame gets an MDI client filling its client area, given the window menu's handle for
    // the child list. Default processing then goes to DefFrameProc with that client while it is
    // still a window.
    if (formStyle_ == fsMDIForm) {
        CLIENTCREATESTRUCT ccs;
        ccs.hWindowMenu = windowMenu_ ? windowMenu_->Handle() : nullptr;
        RECT r;
        GetClientRect(WindowHandle(), &r);
        clientHandle_ =
            CreateWindowEx(WS_EX_CLIENTEDGE, MDICLIENT_CLASS, "", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0,
                           r.right, r.bottom, WindowHandle(), nullptr, reinterpret_cast<LONG_PTR>(&ccs));
        HWND client = clientHandle_;
        defProc_ = [client](HWND w, UINT m, WPARAM wp, LPARAM lp) {
            return DefFrameProc(w, IsWindow(client) ? client : nullptr, m, wp, lp);
        };
    }
    // After every creation, including RecreateWnd, the menu is bound to the new window.
    if (menu_) menu_->SetWindowHandle(WindowHandle());
}

void TCustomForm::DestroyWnd() {
    // The menu is detached and the client handle forgotten before the base destroys the window,
    // and the client with it.
    if (menu_) menu_->SetWindowHandle(nullptr);
    clientHandle_ = nullptr;
    TWinControl::DestroyWnd();
}

void TCustomForm::DefaultHandler(Message& msg) { TWinControl::DefaultHandler(msg); }

RECT TCustomForm::ClientRect() {
    // Before a handle exists, the frame size comes from the style that would be used. For example,
    // if AdjustWindowRectEx grows an empty rect to 16 by 39, a 320 by 240 form reports a client of
    // 304 by 201. Each side is clamped at zero.
    if (HandleAllocated()) return TWinControl::ClientRect();
    TCreateParams p;
    CreateParams(p);
    RECT r{0, 0, 0, 0};
    AdjustWindowRectEx(&r, p.Style, menu_ != nullptr, p.ExStyle);
    return {0, 0, std::max(0, Width() - r.Width()), std::max(0, Height() - r.Height())};
}

void TCustomForm::SetClientWidth(int v) {
    if (ComponentState().Contains(csLoading) && !HandleAllocated()) {
        // Example: with width 320 and client right 304, a client width of 300 sets the width to
        // 316.
        SetWidth(v + (Width() - ClientRect().right));
        return;
    }
    SetWidth(v + (Width() - ClientRect().right));
}

void TCustomForm::SetClientHeight(int v) { SetHeight(v + (Height() - ClientRect().bottom)); }

void TCustomForm::PaintWindow(HDC dc) {
    // The canvas is bound to dc only for the span of Paint, so OnPaint draws through it.
    canvas_->PaintOn(dc, [this] { Paint(); });
}

void TCustomForm::Paint() {
    if (OnPaint) OnPaint(this);
}

// --- properties -----------------------------------------------------------------------

void TCustomForm::SetFormStyle(TFormStyle v) {
    if (v == formStyle_) return;
    formStyle_ = v;
    // An MDI child cannot be hidden (see VisibleChanging), so outside loading it is made visible.
    // A window that exists is recreated to take the new style.
    if (v == fsMDIChild && !ComponentState().Contains(csLoading)) SetVisible(true);
    if (HandleAllocated()) RecreateWnd();
}

void TCustomForm::SetBorderStyle(TBorderStyle v) {
    if (v == borderStyle_) return;
    borderStyle_ = v;
    // The border is part of the window's creation style, so an existing window is recreated.
    if (HandleAllocated()) RecreateWnd();
}

void TCustomForm::SetBorderIcons(TBorderIcons v) {
    if (v == borderIcons_) return;
    borderIcons_ = v;
    if (HandleAllocated()) RecreateWnd();
}

TWindowState TCustomForm::WindowState() const {
    // While the window is visible, its real state counts; otherwise the stored windowState_ is
    // returned.
    if (HandleAllocated() && IsWindowVisible(WindowHandle())) {
        if (IsIconic(WindowHandle())) return wsMinimized;
        if (IsZoomed(WindowHandle())) return wsMaximized;
        return wsNormal;
    }
    return windowState_;
}

void TCustomForm::SetWindowState(TWindowState v) {
    // The value is always stored; it is applied now only while showing, otherwise ShowingChanged
    // uses it later. The table is indexed in the order wsNormal, wsMinimized, wsMaximized.
    windowState_ = v;
    if (HandleAllocated() && Showing()) {
        static const int cmd[] = {SW_SHOWNORMAL, SW_MINIMIZE, SW_SHOWMAXIMIZED};
        ShowWindow(WindowHandle(), cmd[v]);
    }
}

void TCustomForm::SetMenu(TMainMenu* v) {
    if (menu_ == v) return;
    // The old menu is detached and stops notifying the form. The new one registers so that
    // Notification clears menu_ when it is freed.
    if (menu_) {
        menu_->SetWindowHandle(nullptr);
        menu_->RemoveFreeNotification(this);
    }
    menu_ = v;
    if (menu_) {
        menu_->FreeNotification(this);
        if (HandleAllocated()) menu_->SetWindowHandle(WindowHandle());
    }
}

void TCustomForm::SetWindowMenu(TMenuItem* v) {
    windowMenu_ = v;
    // The item registers so Notification clears windowMenu_. CreateWnd passes its handle to the
    // MDI client only when the client is created.
    if (v) v->FreeNotification(this);
}

// --- showing ---------------------------------------------------------------------------

void TCustomForm::VisibleChanging() {
    // Hiding a visible MDI child throws, except while it is being destroyed.
    if (formStyle_ == fsMDIChild && Visible() && !ComponentState().Contains(csDestroying))
        throw EInvalidOperation("Cannot hide an MDI Child Form");
}

void TCustomForm::Show() {
    SetVisible(true);
    if (HandleAllocated()) {
        // Brings the window to the top. Only non-MDI forms are activated here; an MDI child is
        // activated through its client in ShowingChanged.
        SetWindowPos(WindowHandle(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        if (formStyle_ != fsMDIChild) SetActiveWindow(WindowHandle());
    }
}

void TCustomForm::PlaceForm() {
    // Placement happens once in the form's life and keeps its size. Example: a 320 by 240 form
    // with poScreenCenter on a 1920 by 1080 screen goes to 800, 420.
    if (placed_) return;
    placed_ = true;
    int w = Width(), h = Height();
    auto center = [&](const RECT& area) {
        SetBounds(area.left + (area.Width() - w) / 2, area.top + (area.Height() - h) / 2, w, h);
    };
    const RECT screen{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    switch (position_) {
    case poScreenCenter:
    case poDesktopCenter: center(screen); break;
    case poMainFormCenter:
    case poOwnerFormCenter: {
        // poOwnerFormCenter uses the owner when it is a form, and otherwise the main form, as
        // poMainFormCenter does. With no such form, or when it is this form, the screen is used.
        TCustomForm* f = position_ == poOwnerFormCenter ? dynamic_cast<TCustomForm*>(Owner()) : nullptr;
        if (!f && Application) f = Application->MainForm();
        if (f && f != this) {
            RECT r;
            GetWindowRect(f->Handle(), &r);
            center(r);
        } else {
            center(screen);
        }
        break;
    }
    default: break;
    }
}

void TCustomForm::ShowingChanged() {
    HWND h = WindowHandle();
    if (Showing()) {
        // OnShow runs before the window is placed and shown; a handler that leaves the form
        // without a handle ends the show here.
        DoShow();
        if (!HandleAllocated()) return;
        PlaceForm();
        static const int cmd[] = {SW_SHOWNORMAL, SW_SHOWMINIMIZED, SW_SHOWMAXIMIZED};
        if (formStyle_ == fsMDIChild) {
            // An MDI child is shown maximized or plainly, never minimized, and then made the
            // client's active child.
            ShowWindow(h, windowState_ == wsMaximized ? SW_SHOWMAXIMIZED : SW_SHOW);
            if (TCustomForm* main = MainMdiForm(); main && main->ClientHandle()) mdi::Activate(main->ClientHandle(), h);
        } else {
            ShowWindow(h, cmd[windowState_]);
        }
    } else {
        // OnHide runs before the window is hidden.
        DoHide();
        if (HandleAllocated()) ShowWindow(h, SW_HIDE);
    }
}

void TCustomForm::DoShow() {
    if (OnShow) OnShow(this);
}

void TCustomForm::DoHide() {
    if (OnHide) OnHide(this);
}

// --- closing ------------------------------------------------------------------------------

bool TCustomForm::CloseQuery() {
    if (formStyle_ == fsMDIForm) {
        // An MDI frame asks each of its children first; the first refusal ends the question before
        // OnCloseQuery runs.
        for (int i = 0; i < MDIChildCount(); ++i)
            if (!MDIChildren(i)->CloseQuery()) return false;
    }
    bool can = true;
    if (OnCloseQuery) OnCloseQuery(this, can);
    return can;
}

void TCustomForm::DoClose(TCloseAction& action) {
    if (OnClose) OnClose(this, action);
}

void TCustomForm::Close() {
    if (formState_.Contains(fsModal)) {
        // A modal form only sets mrCancel; the ShowModal loop notices it and calls CloseModal.
        modalResult_ = mrCancel;
        return;
    }
    // A form on its way out closes no more; one whose job runs closes after it.
    if (formhold::FreePending(this) || formhold::DeferClose(this)) return;
    auto alive = Alive();
    if (!CloseQuery() || !*alive) return;
    // By default an MDI child minimizes when it has a minimize box and otherwise stays; any other
    // form hides. caFree falls through to Release.
    TCloseAction action = formStyle_ == fsMDIChild ? (borderIcons_.Contains(biMinimize) ? caMinimize : caNone) : caHide;
    DoClose(action);
    if (!*alive || action == caNone) return;
    // Closing the main form terminates the application whatever action OnClose chose, except
    // caNone.
    if (Application && Application->MainForm() == this) {
        Application->Terminate();
    } else if (action == caHide) {
        Hide();
    } else if (action == caMinimize) {
        SetWindowState(wsMinimized);
    } else {
        Release();
    }
}

void TCustomForm::CloseModal() {
    // The ShowModal loop calls this when modalResult_ is set. If the query refuses or OnClose
    // picks caNone, the result is reset to mrNone and the loop goes on. caFree posts a release.
    auto alive = Alive();
    try {
        TCloseAction action = caNone;
        if (CloseQuery()) {
            action = caHide;
            DoClose(action);
        }
        if (!*alive) return;
        if (action == caNone)
            modalResult_ = mrNone;
        else if (action == caFree)
            Release();
    } catch (...) {
        // An exception also keeps the loop running; the application's handler gets null when the
        // form died meanwhile.
        if (*alive) modalResult_ = mrNone;
        if (Application) Application->HandleException(*alive ? this : nullptr);
    }
}

namespace {

// A modal window belongs, while it shows, to the form that was active when it
// was asked for: it stays above that form, a click on the form brings it up,
// and the form is not freed under it. A window given an owner of its own
// keeps it.
class TModalOwner {
public:
    TModalOwner(TCustomForm* modal, HWND active) : self_(modal->WindowHandle()) {
        const HWND app = GetApplicationWindow();
        // Ownership is taken only when the active window is another window and the modal window is
        // still owned by the application window. The active window must belong to a form that is
        // not being destroyed, and the modal window must not already be in its owner chain, which
        // would make an owner cycle.
        if (!active || active == self_ || GetWindow(self_, GW_OWNER) != app) return;
        auto* form = dynamic_cast<TCustomForm*>(TWinControl::FindControl(active));
        if (!form || form->ComponentState().Contains(csDestroying)) return;
        for (HWND o = active; o; o = GetWindow(o, GW_OWNER))
            if (o == self_) return;
        // The hold keeps the active form from being freed while the modal window belongs to it.
        hold_.emplace(form);
        SetWindowLongPtr(self_, GWL_HWNDPARENT, reinterpret_cast<LONG_PTR>(active));
        owned_ = true;
    }
    // Given back once the modal loop has ended.
    void Restore() {
        if (!owned_) return;
        owned_ = false;
        // The modal window may be gone by now; only a live one is given back to the application
        // window.
        if (IsWindow(self_))
            SetWindowLongPtr(self_, GWL_HWNDPARENT, reinterpret_cast<LONG_PTR>(GetApplicationWindow()));
    }
    ~TModalOwner() { Restore(); }

private:
    HWND self_;
    bool owned_ = false;
    // Present only when ownership was taken. It is destroyed after the destructor's Restore, and
    // only then can a deferred free of the form run.
    std::optional<TFormHold> hold_;
};

} // namespace

TModalResult TCustomForm::ShowModal() {
    // A form that is visible, disabled, already modal or an MDI child cannot be shown modally.
    if (Visible() || !Enabled() || formState_.Contains(fsModal) || formStyle_ == fsMDIChild)
        throw EInvalidOperation("Cannot make a visible window modal");
    // Any control holding the mouse capture is told to cancel, so it stops receiving input meant
    // for it.
    if (HWND cap = GetCapture()) SendMessage(cap, WM_CANCELMODE, 0, 0);
    ReleaseCapture();
    auto alive = Alive();
    formState_.Include(fsModal);
    HWND activeWindow = GetActiveWindow();
    // The focused form is pushed to the front and restore pops the front, so nested modal forms
    // form a stack.
    Screen->saveFocusedList_.insert(Screen->saveFocusedList_.begin(), Screen->focusedForm_);
    Screen->focusedForm_ = this;
    // Every other window of the application waits while this one is shown.
    std::vector<HWND> disabled;
    HWND self = Handle();
    TModalOwner owner(this, activeWindow);
    // Collects the visible, enabled top-level windows other than this one and the application
    // window. Only these are enabled again, so windows that were already disabled stay that way.
    EnumWindows([&](HWND w) {
        if (w != self && IsWindowVisible(w) && IsWindowEnabled(w) && w != GetApplicationWindow()) {
            disabled.push_back(w);
        }
        return TRUE;
    });
    for (HWND w : disabled) EnableWindow(w, FALSE);
    TModalResult result = mrCancel;
    // Undoes the setup: focus stack, window owner, disabled windows, then the previously active
    // window. Windows are enabled before it is reactivated, since a disabled window cannot be
    // activated.
    auto restore = [&] {
        auto& list = Screen->saveFocusedList_;
        if (!list.empty()) {
            TCustomForm* f = list.front();
            list.erase(list.begin());
            Screen->focusedForm_ = f;
        } else {
            Screen->focusedForm_ = nullptr;
        }
        owner.Restore();
        for (HWND w : disabled)
            if (IsWindow(w)) EnableWindow(w, TRUE);
        if (activeWindow && IsWindow(activeWindow)) SetActiveWindow(activeWindow);
        if (*alive) formState_.Exclude(fsModal);
    };
    try {
        Show();
        // CM_ACTIVATE is sent directly, so OnActivate runs, or waits under a job, before the loop
        // starts.
        SendMessage(self, CM_ACTIVATE, 0, 0);
        if (*alive) modalResult_ = mrNone;
        // Each message may set modalResult_, through Close or a button, and application
        // termination forces mrCancel. Example: a button sets mrOk, CloseModal's OnCloseQuery
        // refuses, the result is reset to mrNone, and the loop continues.
        while (*alive) {
            Application->HandleMessage();
            if (!*alive) break;
            if (Application->Terminated())
                modalResult_ = mrCancel;
            else if (modalResult_ != mrNone)
                CloseModal();
            if (!*alive || modalResult_ != mrNone) break;
        }
        if (*alive) {
            result = modalResult_;
            SendMessage(self, CM_DEACTIVATE, 0, 0);
            if (*alive) Hide();
        }
    } catch (...) {
        // On an exception the form is hidden if still visible, with errors from Hide swallowed,
        // then the state is restored and the exception rethrown.
        if (*alive && Visible()) {
            try {
                Hide();
            } catch (...) {}
        }
        restore();
        throw;
    }
    restore();
    return result;
}

// --- activation and focus ---------------------------------------------------------------------

void TCustomForm::Activate() {
    // While a job runs on the form, OnActivate waits; Settle posts CM_ACTIVATE once the job has
    // ended.
    if (formhold::DeferActivate(this)) return;
    if (OnActivate) OnActivate(this);
}

void TCustomForm::Deactivate() {
    if (OnDeactivate) OnDeactivate(this);
}

void TCustomForm::SetActive(bool v) {
    active_ = v;
    if (v) {
        // On activation with no chosen control, the one FindNextControl finds from nullptr becomes
        // the active control.
        if (!activeControl_) activeControl_ = FindNextControl(nullptr, true, true, false);
        SetWindowFocus();
    }
}

void TCustomForm::SetWindowFocus() {
    // The form itself takes the focus when the active control cannot. A control without a handle
    // is skipped unless it is the form.
    TWinControl* c = activeControl_ && activeControl_->CanFocus() ? activeControl_ : this;
    if (c->HandleAllocated() || c == this) win::SetFocus(c->Handle());
}

void TCustomForm::SetFocus() {
    // An active form keeps its focus as it is; an inactive one must be visible and enabled.
    if (!active_) {
        if (!(Visible() && Enabled())) throw EInvalidOperation("Cannot focus a disabled or invisible window");
        SetWindowFocus();
    }
}

void TCustomForm::SetActiveControl(TWinControl* c) {
    if (c == activeControl_) return;
    // The checks are skipped while loading. Otherwise c must be a focusable control of this form
    // other than the form itself.
    if (c && !ComponentState().Contains(csLoading) && (c == this || GetParentForm(c) != this || !c->CanFocus()))
        throw EInvalidOperation("Cannot focus a disabled or invisible window");
    activeControl_ = c;
    if (!ComponentState().Contains(csLoading) && active_) SetWindowFocus();
}

void TCustomForm::FocusControl(TWinControl* c) {
    bool wasActive = active_;
    SetActiveControl(c);
    // A form that was not active is focused, and so activated, after its control is chosen.
    if (!wasActive) SetFocus();
}

void TCustomForm::DefocusControl(TWinControl* c, bool removing) {
    // On removal, focusedControl_ moves to c's parent so it never points into the removed subtree.
    if (removing && focusedControl_ && c->ContainsControl(focusedControl_)) focusedControl_ = c->Parent();
    if (activeControl_ && c->ContainsControl(activeControl_)) {
        activeControl_ = nullptr;
        if (active_ && !ComponentState().Contains(csDestroying) && HandleAllocated() && removing == false) {
            // A control that is disabled or hidden while it has the focus
            // hands it to the next one: the focus never rests on nothing.
            TWinControl* next = FindNextControl(c, true, true, false);
            // The next control must lie outside c. Otherwise activeControl_ stays null and
            // SetWindowFocus focuses the form.
            if (next && !c->ContainsControl(next)) activeControl_ = next;
            SetWindowFocus();
        }
    }
}

bool TCustomForm::SetFocusedControl(TWinControl* c) {
    if (ComponentState().Contains(csDestroying)) return false;
    ++g_focusCount;
    // activeControl_ and the screen are updated before the reentrancy check, so a nested call
    // still records the latest target.
    activeControl_ = c != this ? c : nullptr;
    Screen->SetActive(this, c);
    // csFocusing on c stops a walk to the same control from starting inside its own handlers.
    // Unmark clears it on every return while c lives.
    if (c->ControlState().Contains(csFocusing)) return false;
    auto alive = c->Alive();
    auto self = Alive();
    c->SetControlState(c->ControlState() + TControlState{csFocusing});
    struct Unmark {
        TWinControl* c;
        std::shared_ptr<bool> alive;
        ~Unmark() {
            if (*alive) c->SetControlState(c->ControlState() - TControlState{csFocusing});
        }
    } unmark{c, alive};
    if (Screen->focusedForm_ != this) {
        if (TCustomForm* old = Screen->focusedForm_) {
            // focusedForm_ is null while the old form handles CM_DEACTIVATE, then set to this form
            // before CM_ACTIVATE.
            Screen->focusedForm_ = nullptr;
            if (!SendFocusMessage(old, CM_DEACTIVATE)) return false;
        }
        Screen->focusedForm_ = this;
        if (!SendFocusMessage(this, CM_ACTIVATE)) return false;
    }
    if (!focusedControl_) focusedControl_ = this;
    if (focusedControl_ != c) {
        // Example: focus on Edit1 in Panel1, target Edit2 in Panel2. CM_EXIT goes to Edit1, then
        // Panel1, while climbing to the common parent; CM_ENTER then goes to Panel2, then Edit2.
        while (focusedControl_ && !focusedControl_->ContainsControl(c)) {
            TWinControl* leaving = focusedControl_;
            focusedControl_ = leaving->Parent();
            if (!SendFocusMessage(leaving, CM_EXIT)) return false;
        }
        while (focusedControl_ != c) {
            TWinControl* t = c;
            while (t->Parent() != focusedControl_) t = t->Parent();
            focusedControl_ = t;
            if (!SendFocusMessage(t, CM_ENTER)) return false;
        }
    }
    // False when a handler freed the form during the walk.
    return *self;
}

// --- messages ----------------------------------------------------------------------------------

void TCustomForm::Dispatch(Message& msg) {
    switch (msg.Msg) {
    case WM_ACTIVATE:
        DefaultHandler(msg);
        if (formStyle_ != fsMDIForm || !ActiveMDIChild())
            SetActive(LOWORD(msg.WParam) != WA_INACTIVE);
        else
            SetActive(LOWORD(msg.WParam) != WA_INACTIVE);
        return;
    case WM_MDIACTIVATE:
        DefaultHandler(msg);
        if (formStyle_ == fsMDIChild) {
            // LParam names the child being activated; each child compares it with its own window.
            bool on = reinterpret_cast<HWND>(msg.LParam) == WindowHandle();
            active_ = on;
            if (on) {
                if (!activeControl_) activeControl_ = FindNextControl(nullptr, true, true, false);
                SetWindowFocus();
            }
        }
        return;
    // WM_CLOSE goes through Close, so the modal state, holds and queries all apply.
    case WM_CLOSE: Close(); return;
    case WM_SETFOCUS:
        // The form itself has the focus only when it has no control to give it to.
        DefaultHandler(msg);
        if (activeControl_ && activeControl_ != this && activeControl_->CanFocus() &&
            activeControl_->HandleAllocated()) {
            win::SetFocus(activeControl_->WindowHandle());
            return;
        }
        SetFocusedControl(this);
        return;
    case CM_ACTIVATE: Activate(); return;
    case CM_DEACTIVATE: Deactivate(); return;
    // Free may still wait for holds to end.
    case CM_RELEASE: Free(); return;
    case CM_SHOWINGCHANGED: ShowingChanged(); return;
    case CM_VISIBLECHANGED:
        // The handle is created on becoming visible, before the showing state is updated.
        if (Visible()) HandleNeeded();
        UpdateShowing();
        return;
    case CM_DIALOGKEY:
        // Only without Alt. Tab without Ctrl moves through the tab order, backward with Shift.
        // Arrows move among the active control's siblings within its parent. Result 1 marks the
        // key handled.
        if (GetKeyState(VK_MENU) >= 0) {
            if (msg.WParam == WPARAM(VK_TAB) && GetKeyState(VK_CONTROL) >= 0) {
                SelectNext(activeControl_, GetKeyState(VK_SHIFT) >= 0, true);
                msg.Result = 1;
                return;
            }
            if (msg.WParam == WPARAM(VK_LEFT) || msg.WParam == WPARAM(VK_RIGHT) || msg.WParam == WPARAM(VK_UP) ||
                msg.WParam == WPARAM(VK_DOWN)) {
                if (activeControl_ && activeControl_->Parent()) {
                    activeControl_->Parent()->SelectNext(
                        activeControl_, msg.WParam == WPARAM(VK_RIGHT) || msg.WParam == WPARAM(VK_DOWN), false);
                    msg.Result = 1;
                }
                return;
            }
        }
        break;
    case WM_COMMAND:
        // A high word of zero with no control handle marks a menu command, as opposed to an
        // accelerator or a control notification.
        if (HIWORD(msg.WParam) == 0 && msg.LParam == 0) {
            // A menu command: the menu bar's, a popup's, or the window list's.
            if (menu_ && menu_->DispatchCommand(LOWORD(msg.WParam))) return;
            if (DispatchMenuCommand(LOWORD(msg.WParam))) return;
        }
        break;
    case WM_MEASUREITEM:
    case WM_DRAWITEM:
    case WM_INITMENU:
    case WM_INITMENUPOPUP:
    case WM_MENUSELECT:
    case WM_EXITMENULOOP:
        if (DispatchMenuMessage(msg)) return;
        break;
    case WM_WINDOWPOSCHANGED:
        TWinControl::Dispatch(msg);
        // Resizes the MDI client to the area left after aligned controls, so it never covers them.
        if (formStyle_ == fsMDIForm && clientHandle_ && IsWindow(clientHandle_)) {
            RECT r = ClientRect();
            AdjustClientRect(r);
            RECT a = r;
            AlignControls(nullptr, a);
            MoveWindow(clientHandle_, a.left, a.top, a.Width(), a.Height(), TRUE);
        }
        return;
    case WM_SIZE:
        TWinControl::Dispatch(msg);
        if (formStyle_ == fsMDIForm && clientHandle_ && IsWindow(clientHandle_)) {
            RECT r = ClientRect();
            AlignControls(nullptr, r);
            MoveWindow(clientHandle_, r.left, r.top, r.Width(), r.Height(), TRUE);
        }
        return;
    default: break;
    }
    TWinControl::Dispatch(msg);
}

bool TCustomForm::IsShortCut(Message& msg) {
    bool handled = false;
    // Order: OnShortCut, then the menu, then each owned action list, then the MDI frame's active
    // child; the first to take the key ends the search.
    if (OnShortCut) OnShortCut(msg, handled);
    if (handled) return true;
    if (menu_ && menu_->IsShortCut(msg)) return true;
    for (int i = 0; i < ComponentCount(); ++i)
        if (auto* list = dynamic_cast<TCustomActionList*>(Components(i)); list && list->IsShortCut(msg)) return true;
    // The active MDI child's shortcuts come before nothing.
    if (formStyle_ == fsMDIForm) {
        if (TCustomForm* child = ActiveMDIChild(); child && child->IsShortCut(msg)) return true;
    }
    return false;
}

void TCustomForm::UpdateActions() {
    // Every owned action list updates its actions.
    for (int i = 0; i < ComponentCount(); ++i)
        if (auto* list = dynamic_cast<TCustomActionList*>(Components(i))) list->UpdateAll();
}

// --- MDI -------------------------------------------------------------------------------------

TCustomForm* TCustomForm::MainMdiForm() const {
    TCustomForm* main = Application ? Application->MainForm() : nullptr;
    if (main && main->formStyle_ == fsMDIForm) {
        // The handle is created so callers can rely on ClientHandle existing.
        main->HandleNeeded();
        return main;
    }
    return nullptr;
}

int TCustomForm::MDIChildCount() const {
    if (formStyle_ != fsMDIForm || !clientHandle_) return 0;
    int n = 0;
    for (int i = 0; i < Screen->FormCount(); ++i) {
        TCustomForm* f = Screen->Forms(i);
        // Counts forms whose window's parent is this frame's MDI client. A form whose free waits
        // on a hold is skipped, so CloseQuery and the window list ignore it.
        if (f->formStyle_ == fsMDIChild && f->HandleAllocated() && GetParent(f->WindowHandle()) == clientHandle_ &&
            !formhold::FreePending(f))
            ++n;
    }
    return n;
}

TCustomForm* TCustomForm::MDIChildren(int index) const {
    if (formStyle_ != fsMDIForm || !clientHandle_) return nullptr;
    for (int i = 0; i < Screen->FormCount(); ++i) {
        TCustomForm* f = Screen->Forms(i);
        if (f->formStyle_ == fsMDIChild && f->HandleAllocated() && GetParent(f->WindowHandle()) == clientHandle_ &&
            !formhold::FreePending(f)) {
            // The index counts the same filtered forms, in Screen's order. For example, index 1
            // returns the second match, and an index past the end returns null.
            if (index == 0) return f;
            --index;
        }
    }
    return nullptr;
}

TCustomForm* TCustomForm::ActiveMDIChild() const {
    if (formStyle_ != fsMDIForm || !clientHandle_) return nullptr;
    HWND h = mdi::GetActive(clientHandle_);
    // Null when the client has no active child or its window is not a known form.
    return dynamic_cast<TCustomForm*>(FindControl(h));
}

void TCustomForm::Cascade() {
    if (clientHandle_) SendMessage(clientHandle_, WM_MDICASCADE, 0, 0);
}

void TCustomForm::Tile() {
    // tileMode_ chooses horizontal or vertical tiling.
    if (clientHandle_)
        SendMessage(clientHandle_, WM_MDITILE, tileMode_ == tbHorizontal ? MDITILE_HORIZONTAL : MDITILE_VERTICAL, 0);
}

void TCustomForm::ArrangeIcons() {
    if (clientHandle_) SendMessage(clientHandle_, WM_MDIICONARRANGE, 0, 0);
}

void TCustomForm::Next() {
    if (clientHandle_) SendMessage(clientHandle_, WM_MDINEXT, 0, 0);
}

void TCustomForm::Previous() {
    // A non-zero lParam makes WM_MDINEXT activate the previous child instead of the next.
    if (clientHandle_) SendMessage(clientHandle_, WM_MDINEXT, 0, 1);
}

} // namespace tv
