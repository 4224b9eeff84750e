// TWinControl: the window, its children, painting and the message handlers.
#include <algorithm>
#include <map>

#include "framework/ui/application.h"
#include "framework/ui/controls.h"
#include "framework/ui/formhold.h"
#include "framework/ui/forms.h"
#include "framework/ui/uimessagecalls.h"
#include "platform/controls/controlmessages.h"
#include "platform/gdi/clipping.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/mapping.h"
#include "platform/gdi/objects.h"
#include "platform/gdi/shapes.h"
#include "platform/window/cursor.h"
#include "platform/window/defwindowproc.h"
#include "platform/window/input.h"
#include "platform/window/paint.h"
#include "platform/window/queue.h"

namespace tv {

using namespace tv::win;

namespace {

// Window property under which each attached window stores its TWinControl; FindControl reads it
// back.
constexpr const char* kControlProp = "TvControl";
// The control whose window is being created: its first messages arrive
// before CreateWindowEx returns the handle.
TWinControl* g_creating = nullptr;

// Declared ahead because EnsureClass installs it as the procedure of every class it registers.
LRESULT ClassProc(HWND wnd, UINT msg, WPARAM wp, LPARAM lp);

// A key a loop took from the queue, offered before it becomes a character to
// the control of its window, or of the window it lies in (a combo box's edit).
bool OfferQueuedKey(const MSG& key) {
    // Climbs from the key's window while each window has WS_CHILD. The first window with a control
    // gets CN_BASE plus the message, and a non-zero answer means the key was taken; a top-level
    // window without a control ends the walk with false.
    for (HWND w = key.hwnd; w && IsWindow(w); w = (GetWindowLong(w, GWL_STYLE) & WS_CHILD) ? GetParent(w) : nullptr)
        if (TWinControl::FindControl(w)) return SendMessage(w, CN_BASE + key.message, key.wParam, key.lParam) != 0;
    return false;
}

void EnsureClass(const TCreateParams& p) {
    // Function-local static: the key offer is installed once, the first time any class is ensured.
    static const bool offering = (SetKeyOffer(&OfferQueuedKey), true);
    (void)offering;
    // Asked every time: a reset of the desktop forgets registered classes.
    WNDCLASS existing;
    if (GetClassInfo(p.WinClassName, &existing)) return;
    // Class fields come from CreateParams, with the name and ClassProc set here, so every control
    // class is routed through ClassProc.
    WNDCLASS wc = p.WindowClass;
    wc.lpszClassName = p.WinClassName;
    wc.lpfnWndProc = &ClassProc;
    RegisterClass(wc);
}

} // namespace

// Names listed in enum order, for storing TBorderStyle values by name.
const TEnumInfo TBorderStyleInfo{"TBorderStyle",
                                 {"bsNone", "bsSingle", "bsSizeable", "bsDialog", "bsToolWindow", "bsSizeToolWin"}};

namespace {
// A known window finds its control through the property. An unknown window is taken to be the one
// being created: its first message attaches it to g_creating and clears g_creating, so later
// windows are not claimed. Any other window goes to DefWindowProc.
LRESULT ClassProc(HWND wnd, UINT msg, WPARAM wp, LPARAM lp) {
    TWinControl* c = TWinControl::FindControl(wnd);
    if (!c) {
        c = g_creating;
        if (!c) return DefWindowProc(wnd, msg, wp, lp);
        g_creating = nullptr;
        c->AttachWindow(wnd);
    }
    Message m{msg, wp, lp, 0};
    c->MainWndProc(m);
    return m.Result;
}
} // namespace

// Returns the previous value so a caller can restore it after its own creation.
TWinControl* TWinControl::SetCreatingControl(TWinControl* c) {
    TWinControl* old = g_creating;
    g_creating = c;
    return old;
}

TWinControl* TWinControl::FindControl(HWND wnd) {
    // Null for null or destroyed handles and for windows without the property.
    if (!wnd || !IsWindow(wnd)) return nullptr;
    return static_cast<TWinControl*>(GetProp(wnd, kControlProp));
}

TWinControl::TWinControl(TComponent* owner) : TControl(owner) {
    winControl_ = true;
    // Default procedure for windows of the control's own class; a control wrapping a standard
    // class replaces it, as the tree view does in its CreateParams.
    defProc_ = [](HWND w, UINT m, WPARAM wp, LPARAM lp) { return DefWindowProc(w, m, wp, lp); };
}

TWinControl::~TWinControl() {
    Destroying();
    if (parent_) {
        // The focus leaves a control that goes away.
        if (TCustomForm* f = GetParentForm(this)) f->DefocusControl(this, true);
        parent_->RemoveControl(this);
    }
    // The window goes only after the control has left its parent.
    DestroyHandle();
    // Children that are not owned by this control lose their parent.
    while (!controls_.empty()) controls_.back()->SetParent(nullptr);
    winControl_ = false;
}

void TWinControl::Publish(TPublisher& p) {
    p.Integer("TabOrder", &TWinControl::TabOrder, &TWinControl::SetTabOrder).Default(-1);
    p.Boolean("TabStop", &TWinControl::TabStop, &TWinControl::SetTabStop).Default(false);
    p.Event("OnEnter", &TWinControl::OnEnter);
    p.Event("OnExit", &TWinControl::OnExit);
    p.Event("OnKeyDown", &TWinControl::OnKeyDown);
    p.Event("OnKeyPress", &TWinControl::OnKeyPress);
    p.Event("OnKeyUp", &TWinControl::OnKeyUp);
    p.Event("OnMouseWheel", &TControl::OnMouseWheel);
}

// --- the window ------------------------------------------------------------------

void TWinControl::CreateParams(TCreateParams& p) {
    // DestroyWnd saves the window text into text_, so a recreated window gets that text back as
    // its caption.
    p.Caption = text_;
    p.Style = WS_CHILD | WS_CLIPSIBLINGS;
    // Containers clip their children out of their own painting.
    if (controlStyle_.Contains(csAcceptsControls)) p.Style |= WS_CLIPCHILDREN;
    if (!Enabled()) p.Style |= WS_DISABLED;
    if (tabStop_) p.Style |= WS_TABSTOP;
    p.X = left_;
    p.Y = top_;
    p.Width = width_;
    p.Height = height_;
    if (parent_) p.WndParent = parent_->Handle();
    p.WindowClass.style = CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS;
    p.WindowClass.hCursor = LoadCursor(IDC_ARROW);
    // The class is named after the control's class, so each control class registers one window
    // class.
    p.WinClassName = ClassName();
    // The reading order and alignment the window's own class follows.
    if (UseRightToLeftReading()) p.ExStyle |= WS_EX_RTLREADING;
    if (UseRightToLeftScrollBar()) p.ExStyle |= WS_EX_LEFTSCROLLBAR;
    if (UseRightToLeftAlignment() && GetControlsAlignment() == taLeftJustify) p.ExStyle |= WS_EX_RIGHT;
}

void TWinControl::CreateWnd() {
    TCreateParams p;
    CreateParams(p);
    if (p.WndParent == nullptr && (p.Style & WS_CHILD))
        throw EInvalidOperation("Control '" + Name() + "' has no parent window");
    EnsureClass(p);
    CreateWindowHandle(p);
    // handle_ is set either by ClassProc on the first message or by CreateWindowHandle after the
    // call.
    if (!handle_) throw EOutOfResources("Error creating window");
    InitializeWindow();
}

void TWinControl::CreateWindowHandle(const TCreateParams& p) {
    // Saved and restored, so a window created during another's creation does not lose the outer
    // control.
    TWinControl* saved = g_creating;
    g_creating = this;
    HWND wnd = CreateWindowEx(p.ExStyle, p.WinClassName, p.Caption, p.Style, p.X, p.Y, p.Width, p.Height, p.WndParent,
                              nullptr, p.Param);
    g_creating = saved;
    // If no message arrived during creation, the window is attached here.
    if (wnd && !handle_) AttachWindow(wnd);
}

void TWinControl::AttachWindow(HWND wnd) {
    handle_ = wnd;
    SetProp(wnd, kControlProp, this);
}

void TWinControl::DetachWindow() {
    // The property is removed only from a live window; showing_ is reset because a control without
    // a window cannot be showing.
    if (handle_ && IsWindow(handle_)) RemoveProp(handle_, kControlProp);
    handle_ = nullptr;
    showing_ = false;
}

void TWinControl::CreateHandle() {
    if (handle_) return;
    // csCreating is cleared on both paths; while it is set, SetBounds does not move the window.
    controlState_.Include(csCreating);
    try {
        CreateWnd();
    } catch (...) {
        controlState_.Exclude(csCreating);
        throw;
    }
    controlState_.Exclude(csCreating);
    // Iterates a copy, since creating a window can change the list; children come after this
    // window because they need it as their parent.
    for (TControl* c : std::vector<TControl*>(controls_))
        if (auto* w = dynamic_cast<TWinControl*>(c); w && !w->handle_) w->CreateHandle();
    // The client size is recorded first, then the children are aligned and the showing state is
    // worked out.
    RECT r;
    GetClientRect(handle_, &r);
    lastClientW_ = r.right;
    lastClientH_ = r.bottom;
    Realign();
    UpdateShowing();
}

void TWinControl::HandleNeeded() {
    if (handle_) return;
    // Parents come first because a child window needs its parent's handle; the recheck is needed
    // because creating the parent also creates its children's windows.
    if (parent_) parent_->HandleNeeded();
    if (!handle_) CreateHandle();
}

HWND TWinControl::Handle() {
    HandleNeeded();
    return handle_;
}

void TWinControl::DestroyWnd() {
    if (!handle_) return;
    // The text is saved while the window still exists.
    text_ = GetText();
    HWND h = handle_;
    DestroyWindow(h);
    // WM_NCDESTROY may already have detached the window during DestroyWindow; then this call only
    // resets the fields.
    DetachWindow();
}

void TWinControl::DestroyHandle() {
    if (!handle_) return;
    controlState_.Include(csDestroyingHandle);
    // Children go first; csDestroyingHandle stops handlers such as CM_BIDIMODECHANGED from
    // recreating a window that is being torn down.
    for (TControl* c : controls_)
        if (auto* w = dynamic_cast<TWinControl*>(c)) w->DestroyHandle();
    DestroyWnd();
    controlState_.Exclude(csDestroyingHandle);
}

void TWinControl::RecreateWnd() {
    if (!handle_) return;
    // Focus is read before the window goes, because it cannot be asked afterwards.
    bool hadFocus = Focused();
    DestroyHandle();
    UpdateControlState();
    // A new window is made only when the parent has one, or for a control with no parent.
    if (parent_ ? parent_->HandleAllocated() : true) HandleNeeded();
    // The form still names this control active, so going through it would do
    // nothing: hand the new window the focus directly.
    if (hadFocus && handle_) win::SetFocus(handle_);
}

void TWinControl::MainWndProc(Message& msg) {
    // The form stays whole while its handlers run, loops they wait in included.
    TCustomForm* form = GetParentForm(this);
    // A form that is already being destroyed is not held.
    if (form && form->ComponentState().Contains(csDestroying)) form = nullptr;
    if (form && formhold::Refused(form, msg)) return;
    TFormHold hold(form);
    // The flag outlives the control, so if a handler freed it, the exception is reported with no
    // sender.
    auto alive = Alive();
    try {
        WindowProc(msg);
    } catch (...) {
        if (Application) Application->HandleException(*alive ? this : nullptr);
    }
}

void TWinControl::DefaultHandler(Message& msg) {
    if (handle_) {
        // With a window, unhandled messages go to defProc_, which is DefWindowProc or a standard
        // control's procedure.
        msg.Result = defProc_(handle_, msg.Msg, msg.WParam, msg.LParam);
        return;
    }
    TControl::DefaultHandler(msg);
}

void TWinControl::Loaded() {
    TControl::Loaded();
    // Alignment runs once loading ends, when all children are present.
    Realign();
}

// --- the message handlers -----------------------------------------------------------

void TWinControl::WndProc(Message& msg) {
    switch (msg.Msg) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
    case WM_CHAR:
    case WM_SYSCHAR:
        // Shortcuts, dialog keys and accelerators first. The loop that took a
        // key from the queue offered it already, before its character was
        // made; a key sent straight to the window is offered here.
        if (!(msg.LParam & KF_OFFERED) && Perform(CN_BASE + msg.Msg, msg.WParam, msg.LParam)) {
            msg.Result = 0;
            return;
        }
        break;
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP: {
        // Mouse messages over a graphic child go to it.
        POINT p{GET_X_LPARAM(msg.LParam), GET_Y_LPARAM(msg.LParam)};
        // The graphic child holding the mouse wins. Otherwise the child under the point is used,
        // but only when this window does not hold the capture.
        TControl* target = mouseControl_;
        if (!target && GetCapture() != handle_) target = ControlAtPos(p, false);
        if (!target && GetCapture() == handle_ && msg.Msg != WM_MOUSEMOVE) target = nullptr;
        // Only graphic children are forwarded, since windowed children get their own messages. The
        // point is shifted into the child's coordinates: a click at (50, 30) over a child at Left
        // 40, Top 10 arrives as (10, 20).
        if (target && !dynamic_cast<TWinControl*>(target)) {
            Message m{msg.Msg, msg.WParam, MAKELPARAM(p.x - target->Left(), p.y - target->Top()), 0};
            target->WindowProc(m);
            msg.Result = m.Result;
            return;
        }
        break;
    }
    default: break;
    }
    TControl::WndProc(msg);
}

// A person sizing the window by its frame keeps within the Constraints too.
void TWinControl::LimitTracking(MINMAXINFO* mmi) const {
    // Zero or negative limits mean no limit, and the maximum never falls below the minimum:
    // MinWidth 200 with MaxWidth 150 gives 200 for both the tracking and the maximised width.
    if (!mmi) return;
    const TSizeConstraints* c = Constraints();
    if (c->MinWidth() > 0) mmi->ptMinTrackSize.x = c->MinWidth();
    if (c->MinHeight() > 0) mmi->ptMinTrackSize.y = c->MinHeight();
    if (c->MaxWidth() > 0) mmi->ptMaxTrackSize.x = mmi->ptMaxSize.x = std::max(c->MaxWidth(), c->MinWidth());
    if (c->MaxHeight() > 0) mmi->ptMaxTrackSize.y = mmi->ptMaxSize.y = std::max(c->MaxHeight(), c->MinHeight());
}

void TWinControl::Dispatch(Message& msg) {
    switch (msg.Msg) {
    case WM_PAINT: PaintHandler(msg); return;
    case WM_ERASEBKGND: EraseBackground(msg); return;
    case WM_WINDOWPOSCHANGED:
        // Without a handle it falls through to the base dispatch.
        if (!handle_) break;
        FollowWindowBounds(msg);
        return;
    case WM_SIZE:
        // The default handler runs first, so the window's own sizing is done before the children
        // are realigned.
        DefaultHandler(msg);
        RealignAfterResize();
        return;
    case WM_GETMINMAXINFO:
        // The defaults are filled in first and then narrowed.
        DefaultHandler(msg);
        LimitTracking(reinterpret_cast<MINMAXINFO*>(msg.LParam));
        return;
    case WM_SETFOCUS:
        DefaultHandler(msg);
        // The form records this control as focused after the window has taken the focus.
        if (TCustomForm* f = GetParentForm(this)) f->SetFocusedControl(this);
        return;
    case WM_KILLFOCUS: DefaultHandler(msg); return;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        // The control's key events come first; the default procedure sees the key only when they
        // did not take it.
        if (!DoKeyDown(msg)) DefaultHandler(msg);
        return;
    case WM_KEYUP:
    case WM_SYSKEYUP:
        if (!DoKeyUp(msg)) DefaultHandler(msg);
        return;
    case WM_CHAR:
        if (!DoKeyPress(msg)) DefaultHandler(msg);
        return;
    case CN_KEYDOWN:
    case CN_SYSKEYDOWN: PreprocessKey(msg); return;
    case CN_CHAR:
    case CN_SYSCHAR: PreprocessChar(msg); return;
    // Passes up the parent chain; the topmost control answers 0 when no one took the key.
    case CM_CHILDKEY: msg.Result = parent_ ? parent_->Perform(CM_CHILDKEY, msg.WParam, msg.LParam) : 0; return;
    case CM_DIALOGKEY:
    case CM_DIALOGCHAR: OfferToChildren(msg); return;
    case WM_MOUSEWHEEL: RouteMouseWheel(msg); return;
    // Reported to the control itself as CM_MOUSELEAVE naming this control.
    case WM_MOUSELEAVE: MouseLeft(this, this); return;
    case WM_COMMAND:
    case WM_NOTIFY:
    case WM_DRAWITEM:
    case WM_MEASUREITEM:
    case WM_HSCROLL:
    case WM_VSCROLL:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:
    // Notifications and colour requests from child windows are reflected back to the controls that
    // sent them.
    case WM_CTLCOLORLISTBOX: ReflectToChild(msg); return;
    case CM_SHOWINGCHANGED: ShowOrHideWindow(); return;
    case CM_VISIBLECHANGED: VisibilityChanged(); return;
    case CM_ENABLEDCHANGED: EnabledStateChanged(); return;
    case CM_FONTCHANGED:
    case CM_COLORCHANGED:
    case CM_CTL3DCHANGED:
    case CM_SHOWHINTCHANGED: PassChangeToChildren(msg.Msg); return;
    case CM_BIDIMODECHANGED:
        // The window's styles carry the reading order.
        if (handle_ && !controlState_.Contains(csDestroyingHandle)) RecreateWnd();
        PassChangeToChildren(msg.Msg);
        return;
    case CM_SYSCOLORCHANGE: SystemColorsChanged(); return;
    case CM_RECREATEWND: RecreateWnd(); return;
    case CM_ENTER: DoEnter(); return;
    case CM_EXIT: DoExit(); return;
    case WM_NCDESTROY:
        DefaultHandler(msg);
        // On the window's last message, the link to the control is dropped after the default
        // handling.
        DetachWindow();
        return;
    case WM_CANCELMODE:
        // Cancels a press in progress by the graphic child holding the mouse, then the base
        // dispatch continues.
        if (mouseControl_) mouseControl_->Perform(CM_CANCELMODE);
        break;
    default: break;
    }
    TControl::Dispatch(msg);
}

void TWinControl::EraseBackground(Message& msg) {
    HDC dc = reinterpret_cast<HDC>(msg.WParam);
    // Opaque controls paint their whole area and get no erase, and a null DC is skipped. A result
    // of 1 reports the background done in every case.
    if (!controlStyle_.Contains(csOpaque) && dc) {
        RECT r;
        GetClientRect(handle_, &r);
        HBRUSH b = CreateSolidBrush(ColorToRGB(Color()));
        FillRect(dc, &r, b);
        DeleteObject(b);
    }
    msg.Result = 1;
}

void TWinControl::FollowWindowBounds(Message& msg) {
    RECT r;
    GetWindowRect(handle_, &r);
    // A child window's screen rectangle is converted into its parent's client coordinates; a
    // top-level window keeps screen coordinates.
    if (HWND p = GetParent(handle_); p && (GetWindowLong(handle_, GWL_STYLE) & WS_CHILD)) {
        POINT tl{r.left, r.top};
        win::ScreenToClient(p, &tl);
        r = {tl.x, tl.y, tl.x + r.Width(), tl.y + r.Height()};
    }
    UpdateBoundsFromWindow(r);
    // The fields are updated first, so handlers of the size and move messages that the default
    // procedure sends already see the new bounds.
    DefaultHandler(msg);
}

void TWinControl::PreprocessKey(Message& msg) {
    // A result of 1 means the key was used, and every early return keeps it.
    msg.Result = 1;
    if (IsMenuKey(msg)) return;
    auto key = int(msg.WParam);
    // A control up the chain that takes the key through CM_CHILDKEY stops it here.
    if (ChildKey(this, msg.WParam, this)) return;
    LRESULT mask = 0;
    switch (key) {
    case VK_TAB: mask = DLGC_WANTTAB; break;
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN: mask = DLGC_WANTARROWS; break;
    case VK_RETURN:
    case VK_ESCAPE:
    case VK_CANCEL: mask = DLGC_WANTALLKEYS; break;
    }
    // A navigation key becomes a dialog key for the form only when the control neither claims it
    // through CM_WANTSPECIALKEY nor asks for its kind in WM_GETDLGCODE. Example: Tab in a control
    // whose code lacks DLGC_WANTTAB goes to the form as CM_DIALOGKEY.
    if (mask && !Perform(CM_WANTSPECIALKEY, msg.WParam) && !(Perform(WM_GETDLGCODE) & mask)) {
        TCustomForm* f = GetParentForm(this);
        if (f && f->Perform(CM_DIALOGKEY, msg.WParam, msg.LParam)) return;
    }
    // The key goes on to the window.
    msg.Result = 0;
}

void TWinControl::PreprocessChar(Message& msg) {
    msg.Result = 1;
    // Accelerators answer only with Alt, or when the focused control takes no characters.
    if (msg.Msg == CN_SYSCHAR || !(Perform(WM_GETDLGCODE) & DLGC_WANTCHARS)) {
        TCustomForm* f = GetParentForm(this);
        // Enter (13) is never offered to the form as a plain character, only with Alt.
        if (f && (msg.Msg == CN_SYSCHAR || msg.WParam != 13) && f->Perform(CM_DIALOGCHAR, msg.WParam, msg.LParam))
            return;
    }
    msg.Result = 0;
}

void TWinControl::OfferToChildren(Message& msg) {
    // Broadcast to the children until one takes it.
    for (TControl* c : std::vector<TControl*>(controls_)) {
        if (!c->Visible() || !c->Enabled()) continue;
        if (c->Perform(msg.Msg, msg.WParam, msg.LParam)) {
            msg.Result = 1;
            return;
        }
    }
    msg.Result = 0;
}

// The wheel is offered to the control's events first; unanswered, it goes to
// the window's own procedure, which scrolls a window that scrolls itself (a
// list box, a memo, a list or tree view) and passes it on to the parent.
void TWinControl::RouteMouseWheel(Message& msg) {
    auto alive = Alive();
    // An event handler may free the control, so the fallback runs only if it is still alive.
    msg.Result = Perform(CM_MOUSEWHEEL, msg.WParam, msg.LParam);
    if (!msg.Result && *alive) DefaultHandler(msg);
}

void TWinControl::ReflectToChild(Message& msg) {
    // Reflected to the child control that sent it.
    HWND child = nullptr;
    // Finds the sender: lParam for command, scroll and colour messages, the record's window for
    // draw-item, the first field of the NMHDR for notify, and the control ID for measure-item.
    if (msg.Msg == WM_COMMAND)
        child = reinterpret_cast<HWND>(msg.LParam);
    else if (msg.Msg == WM_DRAWITEM)
        child = control::DrawItemRecord(msg.LParam)->hwndItem;
    else if (msg.Msg == WM_MEASUREITEM)
        child = GetDlgItem(handle_, int(control::MeasureItemRecord(msg.LParam)->CtlID));
    else if (msg.Msg == WM_NOTIFY)
        child = *reinterpret_cast<HWND*>(msg.LParam);
    else
        child = reinterpret_cast<HWND>(msg.LParam);
    // Messages that name this window or an unknown window go to the default procedure.
    if (child && child != handle_) {
        if (TWinControl* c = FindControl(child)) {
            msg.Result = c->Perform(CN_BASE + msg.Msg, msg.WParam, msg.LParam);
            return;
        }
    }
    DefaultHandler(msg);
}

void TWinControl::ShowOrHideWindow() {
    // Size, position, z-order and activation are kept; only visibility changes, following
    // showing_.
    if (handle_)
        SetWindowPos(handle_, nullptr, 0, 0, 0, 0,
                     SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE |
                         (showing_ ? SWP_SHOWWINDOW : SWP_HIDEWINDOW));
}

void TWinControl::VisibilityChanged() {
    // A hidden control gives up the focus before its showing state is recomputed.
    if (!Visible() && parent_) {
        if (TCustomForm* f = GetParentForm(this)) f->DefocusControl(this, false);
    }
    UpdateControlState();
}

void TWinControl::EnabledStateChanged() {
    if (!Enabled() && parent_) {
        if (TCustomForm* f = GetParentForm(this)) f->DefocusControl(this, false);
    }
    if (handle_) EnableWindow(handle_, Enabled());
    Invalidate();
}

void TWinControl::PassChangeToChildren(UINT msg) {
    Invalidate();
    // Maps each change to its parent counterpart; anything else becomes CM_PARENTSHOWHINTCHANGED,
    // which covers CM_SHOWHINTCHANGED. Example: CM_FONTCHANGED reaches children as
    // CM_PARENTFONTCHANGED.
    UINT parentMsg = msg == CM_FONTCHANGED       ? CM_PARENTFONTCHANGED
                     : msg == CM_COLORCHANGED    ? CM_PARENTCOLORCHANGED
                     : msg == CM_CTL3DCHANGED    ? CM_PARENTCTL3DCHANGED
                     : msg == CM_BIDIMODECHANGED ? CM_PARENTBIDIMODECHANGED
                                                 : CM_PARENTSHOWHINTCHANGED;
    for (TControl* c : std::vector<TControl*>(controls_)) c->Perform(parentMsg);
}

void TWinControl::SystemColorsChanged() {
    for (TControl* c : std::vector<TControl*>(controls_)) c->Perform(CM_SYSCOLORCHANGE);
    Invalidate();
}

void TWinControl::DoEnter() {
    if (OnEnter) OnEnter(this);
}

void TWinControl::DoExit() {
    if (OnExit) OnExit(this);
}

// --- showing -------------------------------------------------------------------

void TWinControl::UpdateShowing() {
    // Showing needs Visible, a handle and a showing parent; a control without a parent needs only
    // the first two.
    bool show = Visible() && handle_ && (parent_ ? parent_->Showing() : true);
    if (show == showing_) {
        // With the state unchanged, a shown control still passes the call down to its windowed
        // children.
        if (show)
            for (TControl* c : std::vector<TControl*>(controls_))
                if (auto* w = dynamic_cast<TWinControl*>(c)) w->UpdateShowing();
        return;
    }
    showing_ = show;
    // When showing, children update before this window appears; when hiding, this window goes
    // first and the children follow.
    if (show) {
        for (TControl* c : std::vector<TControl*>(controls_))
            if (auto* w = dynamic_cast<TWinControl*>(c)) w->UpdateShowing();
        Perform(CM_SHOWINGCHANGED);
    } else {
        Perform(CM_SHOWINGCHANGED);
        for (TControl* c : std::vector<TControl*>(controls_))
            if (auto* w = dynamic_cast<TWinControl*>(c)) w->UpdateShowing();
    }
}

void TWinControl::UpdateControlState() {
    if (!parent_) {
        UpdateShowing();
        return;
    }
    // A visible child without a window gets one once its parent has a window; otherwise only the
    // showing state is recomputed.
    if (parent_->HandleAllocated() && !handle_ && Visible())
        CreateHandle();
    else
        UpdateShowing();
}

void TWinControl::SetEnabled(bool v) { TControl::SetEnabled(v); }

// --- children --------------------------------------------------------------------

void TWinControl::InsertControl(TControl* c) {
    // Windowed children also join the tab list, and they get a window at once when this control
    // already has one.
    c->parent_ = this;
    controls_.push_back(c);
    if (auto* w = dynamic_cast<TWinControl*>(c)) {
        tabList_.push_back(w);
        if (handle_ && !w->handle_) w->CreateHandle();
    }
    // While either side is loading, nothing is pushed; otherwise the child is told that each
    // parent property changed, so it can follow them.
    if (!ComponentState().Contains(csLoading) && !c->ComponentState().Contains(csLoading)) {
        c->Perform(CM_PARENTCOLORCHANGED);
        c->Perform(CM_PARENTFONTCHANGED);
        c->Perform(CM_PARENTSHOWHINTCHANGED);
        c->Perform(CM_PARENTCTL3DCHANGED);
        c->Perform(CM_PARENTBIDIMODECHANGED);
    }
    ControlListChange(this, c, true);
    Realign();
    c->Invalidate();
}

void TWinControl::RemoveControl(TControl* c) {
    c->Invalidate();
    // A removed child must no longer receive forwarded mouse messages.
    if (mouseControl_ == c) mouseControl_ = nullptr;
    if (auto* w = dynamic_cast<TWinControl*>(c)) {
        // A windowed child loses the focus and its window before it leaves the lists.
        if (TCustomForm* f = GetParentForm(this)) f->DefocusControl(w, true);
        w->DestroyHandle();
        tabList_.erase(std::remove(tabList_.begin(), tabList_.end(), w), tabList_.end());
    }
    controls_.erase(std::remove(controls_.begin(), controls_.end(), c), controls_.end());
    c->parent_ = nullptr;
    // A parent that is being destroyed skips the notice and the realignment.
    if (!ComponentState().Contains(csDestroying)) {
        ControlListChange(this, c, false);
        Realign();
    }
}

bool TWinControl::ContainsControl(const TControl* c) const {
    while (c && c != this) c = c->Parent();
    return c == this;
}

TControl* TWinControl::ControlAtPos(POINT pos, bool allowDisabled, bool allowWinControls) {
    // Searched last to first, because later children lie on top and win where they overlap.
    for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) {
        TControl* c = *it;
        if (!allowWinControls && dynamic_cast<TWinControl*>(c)) continue;
        if (!c->Visible() || (!allowDisabled && !c->Enabled())) continue;
        RECT r = c->BoundsRect();
        // Being inside the bounds is not enough: the child can refuse the point through
        // CM_HITTEST, which gets the point in the child's own coordinates.
        if (PtInRect(&r, pos) && c->Perform(CM_HITTEST, 0, MAKELPARAM(pos.x - c->Left(), pos.y - c->Top()))) return c;
    }
    return nullptr;
}

void TWinControl::GetChildren(const TGetChildProc& proc, TComponent* root) {
    // Reports only children owned by root.
    for (TControl* c : controls_)
        if (c->Owner() == root) proc(c);
}

// --- painting ----------------------------------------------------------------------

namespace {

// A graphic child painted in its parent's device context: its own origin and
// clip for the length of its painting, the context's state kept around it.
void PaintGraphicChild(HDC dc, TControl* c) {
    // Example: a child at (8, 4) in a DC with origin (0, 0) paints with origin (8, 4), clipped to
    // its own width and height.
    int saved = SaveDC(dc);
    POINT org;
    GetViewportOrgEx(dc, &org);
    SetViewportOrgEx(dc, org.x + c->Left(), org.y + c->Top(), nullptr);
    IntersectClipRect(dc, 0, 0, c->Width(), c->Height());
    Message m = control::PaintMessage(dc);
    // Dispatched directly to the child's handlers, bypassing its WindowProc.
    c->Dispatch(m);
    RestoreDC(dc, saved);
}

} // namespace

void TWinControl::PaintHandler(Message& msg) {
    HDC dc = reinterpret_cast<HDC>(msg.WParam);
    PAINTSTRUCT ps;
    // A DC passed in WParam is used as is; otherwise BeginPaint supplies one, and EndPaint is
    // paired with it on both exit paths.
    if (!dc) dc = BeginPaint(handle_, &ps);
    try {
        if (msg.WParam) {
            // Painting into a given device context: the background first.
            Message erase = control::EraseBackgroundMessage(dc);
            Dispatch(erase);
        }
        // Graphic children are painted on top of the window's own painting;
        // where those that paint their whole rectangle cover all of it, the
        // window need not paint.
        std::vector<TControl*> shown;
        std::vector<RECT> covered;
        if (!controls_.empty()) {
            shown.reserve(controls_.size());
            covered.reserve(controls_.size());
        }
        for (TControl* c : controls_) {
            if (!c->Visible() || c->IsWinControl()) continue;
            const RECT r{c->Left(), c->Top(), c->Left() + c->Width(), c->Top() + c->Height()};
            // Children outside the area being painted are skipped entirely.
            if (!RectVisible(dc, &r)) continue;
            shown.push_back(c);
            if (c->PaintsWholeRect()) covered.push_back(r);
        }
        if (!covered.empty() && ClipCoveredBy(dc, covered)) {
            // Labels whose texts changed cover all that is to be painted
            // (asked without cutting them out of the clip): the window does
            // not paint, and the children found are painted, but for one
            // hidden by the painting of another.
            for (TControl* c : shown)
                if (c->Visible()) PaintGraphicChild(dc, c);
        } else {
            int saved = SaveDC(dc);
            // Covered rectangles are cut from the clip so the window does not paint under them; if
            // nothing is left, the window skips its painting.
            ExcludeClipRects(dc, covered);
            if (covered.empty() || !ClipIsEmpty(dc)) PaintWindow(dc);
            // The clip is restored before the children paint, so they can draw inside the cut
            // rectangles.
            RestoreDC(dc, saved);
            // The window's own painting may have added, moved or freed
            // children: they are found again.
            PaintControls(dc, nullptr);
        }
    } catch (...) {
        if (!msg.WParam) EndPaint(handle_, &ps);
        throw;
    }
    if (!msg.WParam) EndPaint(handle_, &ps);
}

void TWinControl::PaintWindow(HDC dc) {
    Message m = control::PaintMessage(dc);
    // The window's own painting is done by the default procedure.
    DefaultHandler(m);
}

void TWinControl::PaintControls(HDC dc, TControl* first) {
    for (TControl* c : std::vector<TControl*>(controls_)) {
        if (!c->Visible() || c->IsWinControl()) continue;
        RECT r = c->BoundsRect();
        if (RectVisible(dc, &r)) PaintGraphicChild(dc, c);
    }
}

void TWinControl::PaintTo(HDC dc, int x, int y) {
    // A window is created first if missing. Windowed children are then painted at their offsets on
    // top of this control; each nested origin adds to the current one, so a child at (10, 20)
    // inside PaintTo(dc, 5, 5) draws at (15, 25).
    HandleNeeded();
    int saved = SaveDC(dc);
    POINT org;
    GetViewportOrgEx(dc, &org);
    SetViewportOrgEx(dc, org.x + x, org.y + y, nullptr);
    IntersectClipRect(dc, 0, 0, width_, height_);
    Message m = control::PaintMessage(dc);
    Dispatch(m);
    for (TControl* c : controls_) {
        if (c->IsWinControl() && c->Visible()) {
            auto* w = static_cast<TWinControl*>(c);
            w->PaintTo(dc, w->Left(), w->Top());
        }
    }
    RestoreDC(dc, saved);
}

void TWinControl::Invalidate() {
    // The background is erased unless the control is opaque, matching EraseBackground.
    if (handle_) InvalidateRect(handle_, nullptr, !controlStyle_.Contains(csOpaque));
}

void TWinControl::Update() {
    if (handle_) UpdateWindow(handle_);
}

RECT TWinControl::ClientRect() {
    if (handle_) {
        RECT r;
        GetClientRect(handle_, &r);
        return r;
    }
    return TControl::ClientRect();
}

void TWinControl::SetBounds(int left, int top, int width, int height) {
    // The size is constrained first, so both paths use the limited values.
    ConstrainSize(width, height);
    if (handle_ && !controlState_.Contains(csCreating)) {
        // Identical bounds send nothing to the window.
        if (left == left_ && top == top_ && width == width_ && height == height_) return;
        SetWindowPos(handle_, nullptr, left, top, std::max(width, 0), std::max(height, 0),
                     SWP_NOZORDER | SWP_NOACTIVATE);
        // The window's answer (WM_WINDOWPOSCHANGED) updated the fields; a
        // minimised or maximised window keeps its own.
        if (left_ != left || top_ != top || width_ != width || height_ != height) {
            // If the window's reply did not update the fields, they are set here, except for a
            // minimised or maximised window.
            if (!IsIconic(handle_) && !IsZoomed(handle_)) TControl::SetBounds(left, top, width, height);
        }
        return;
    }
    // Without a window, or while it is being created, only the fields change; CreateParams reads
    // them when the window is made.
    TControl::SetBounds(left, top, width, height);
}

void TWinControl::ChangeScale(int m, int d) {
    // Scales by m/d, for example 120/96; equal or non-positive factors do nothing.
    if (m == d || m <= 0 || d <= 0) return;
    // Alignment is held off while the children and then this control scale, and it is re-enabled
    // even if one of them throws.
    DisableAlign();
    try {
        for (TControl* c : std::vector<TControl*>(controls_)) c->ChangeScale(m, d);
        TControl::ChangeScale(m, d);
    } catch (...) {
        EnableAlign();
        throw;
    }
    EnableAlign();
}

void TWinControl::SetZOrder(bool topMost) {
    if (topMost)
        BringToFront();
    else
        SendToBack();
}

} // namespace tv
