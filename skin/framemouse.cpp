// The mouse on a skinned form's frame: title buttons pressed and let go,
// the window menu, double clicks on the title, the system commands, moving
// and sizing by an outline, and snapping to the edges of the work area.
#include <algorithm>

#include "framework/ui/application.h"
#include "framework/ui/forms.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/objects.h"
#include "platform/gdi/shapes.h"
#include "platform/window/input.h"
#include "platform/window/paint.h"
#include "platform/window/queue.h"
#include "platform/window/styles.h"
#include "skin/mdiform.h"
#include "skin/skinablemenus.h"
#include "skin/skinmanager.h"
#include "skin/skinmessage.h"
#include "skin/skinprovider.h"
#include "skin/skinutils.h"
#include "skin/systemmenu.h"

namespace tv {

using namespace win;

namespace {

// One outline operation at a time, as there is one mouse.
struct Outline {
    // Set by StartBorderOperation and cleared by EndBorderOperation; while it is set, NCButtonDown
    // and SysCommand start no second outline.
    bool running = false;
    // SysCommand sets this and the first mouse move clears it; if it is still set when the
    // operation ends, EndBorderOperation leaves the window where it was.
    bool notMoved = false;
    // True for an outline started by SC_MOVE, false for one started by SC_SIZE; it decides how
    // DrawBorderOutline builds the rectangle.
    bool move = false;
    int code = 0; // the hit code it sizes by, 0 until one is known
    // Screen position of the cursor at the start, or after the previous move step; sizing steps
    // measure their offset from it.
    POINT last{};
    // The outline's rectangle in screen coordinates. A move only keeps left and top up to date and
    // takes the width and height from the form each time.
    int left = 0, top = 0, right = 0, bottom = 0;
    // Minimum width and height from the form's constraints, read only when sizing; they stop the
    // dragged edges from crossing.
    int minW = 0, minH = 0;
    // Screen device context, held only while an outline runs; savedDC is the SaveDC level that
    // EndBorderOperation restores before it releases the context.
    HDC dc = nullptr;
    int savedDC = 0;
    // The provider that started the outline; mouse moves and releases reaching other providers
    // leave it alone.
    TsSkinProvider* owner = nullptr;
} outline;

// A provider counts as live when it is non-null and its component state does not include
// csDestroying.
bool Live(TsSkinProvider* p) { return p && !p->ComponentState().Contains(csDestroying); }

// GET_X_LPARAM and GET_Y_LPARAM keep the sign, so positions left of or above the primary screen
// stay negative.
POINT PointOf(LPARAM lp) { return POINT{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)}; }

// True for the system hit codes of the four title buttons and for the MDI button codes from
// tbMDIClose to tbMDIMinimize; user buttons at tbUser and above are not included.
bool IsTitleButton(int code) {
    return code == HTMINBUTTON || code == HTMAXBUTTON || code == HTCLOSE || code == HTHELP ||
           (code >= tbMDIClose && code <= tbMDIMinimize);
}

} // namespace

// --- button states --------------------------------------------------------------

void TsSkinProvider::SetHotButton(int code, bool repaint) {
    // Setting the code that is already hot does nothing at all, not even clearing ButtonDown.
    if (code == curHot_) return;
    // The button that was hot goes back to state 0, and it is repainted only when repaint is true.
    int old = curHot_;
    curHot_ = code;
    if (TsCaptionButton* b = ButtonOf(old)) {
        b->State = 0;
        if (repaint) RepaintTitleButton(old);
    }
    // Any change of the hot button ends a press, so a later release no longer acts.
    ProviderState.ButtonDown = false;
    // The new button gets state 1. State 2, set by SetPressedButton, marks a press.
    if (TsCaptionButton* b = ButtonOf(code)) {
        b->State = 1;
        if (repaint) RepaintTitleButton(code);
    }
}

// If a different button was hot, it is reset and repainted first. curHot_ takes the new code even
// when no button exists for it.
void TsSkinProvider::SetPressedButton(int code) {
    if (curHot_ != code) {
        if (TsCaptionButton* b = ButtonOf(curHot_)) {
            b->State = 0;
            RepaintTitleButton(curHot_);
        }
        curHot_ = code;
    }
    TsCaptionButton* b = ButtonOf(code);
    if (!b) return;
    bool allowed = true;
    // The maximize button also works as restore, so on a maximized form it may be pressed when
    // either maximize or restore is enabled.
    if (code == tbMaximize && systemMenu_)
        allowed = systemMenu_->EnabledMax() || (form_->WindowState() == wsMaximized && systemMenu_->EnabledRestore());
    // The MDI restore button is governed by this form's maximize item.
    if (code == tbMDIRestore && systemMenu_) allowed = systemMenu_->EnabledMax();
    // A refused press leaves the button's state and ButtonDown as they were, so NCButtonUp treats
    // the release as having no press.
    if (!allowed) return;
    b->State = 2;
    ProviderState.ButtonDown = true;
    RepaintTitleButton(code);
}

// x and y are screen coordinates. The menu is bound to the form's handle so that its commands go
// to this form.
void TsSkinProvider::ShowSystemMenu(int x, int y) {
    if (!systemMenu_ || !form_->HandleAllocated()) return;
    // When makeSkinMenu_ is set, the skin's own items are removed and built again before every
    // popup.
    if (makeSkinMenu_) {
        systemMenu_->RemoveSkinItems();
        systemMenu_->MakeSkinItems();
    }
    TsSkinManager* sm = skinData_->GetSkinManager();
    // With skinned popups the menu is hooked into the manager's menu painter before it is shown.
    if (sm && sm->SkinnedPopups()) sm->SkinableMenus()->HookPopupMenu(systemMenu_.get(), sm->SkinData.Active);
    systemMenu_->UpdateItems();
    systemMenu_->SetWindowHandle(form_->Handle());
    systemMenu_->Popup(x, y);
}

// --- the left button -------------------------------------------------------------------

void TsSkinProvider::NCButtonDown(Message& msg) {
    TsSkinManager* sm = skinData_->GetSkinManager();
    // WParam carries the hit code and LParam the cursor position in screen coordinates.
    int code = int(msg.WParam);
    POINT o = WindowOrigin();
    POINT screen = PointOf(msg.LParam);
    TsSkinProvider* maxChild = ProviderState.MaximizedChild;
    // The system icon opens the skinned menu only when popups are skinned. It is placed below the
    // icon for a normal form, or below the caption for an MDI child with MDIMain set. Nothing
    // reaches the default handler here.
    if (code == HTSYSMENU) {
        if (!sm || !sm->SkinnedPopups()) return CallOld(msg);
        SetHotButton(0);
        if (form_->FormStyle() != fsMDIChild)
            ShowSystemMenu(o.x + BorderWidth(), o.y + BorderHeight() + IconHeight());
        else if (ProviderState.MDIMain)
            ShowSystemMenu(o.x, o.y + CaptionHeight() + 4);
        return;
    }
    // While a maximized MDI child is live, its own menu can refuse the MDI minimize and restore
    // buttons.
    if (IsTitleButton(code)) {
        if (Live(maxChild) && maxChild->systemMenu_) {
            if (code == tbMDIMinimize && !maxChild->systemMenu_->EnabledMin()) return;
            if (code == tbMDIRestore && !maxChild->systemMenu_->EnabledRestore()) return;
        }
        SetPressedButton(code);
        return;
    }
    // User buttons have the codes tbUser plus their index. They are pressed like the others and
    // also get OnMouseDown with the screen position.
    if (code >= tbUser && code - tbUser < titleButtons_->Count()) {
        SetPressedButton(code);
        TsTitleButton* b = titleButtons_->Items(code - tbUser);
        if (b->OnMouseDown) b->OnMouseDown(b, mbLeft, TShiftState{}, screen.x, screen.y);
        return;
    }
    // A press on a minimized form is passed on as this system command; SysCommand repaints the
    // form for exactly this value.
    if (form_->WindowState() == wsMinimized) {
        SendMessage(form_->Handle(), WM_SYSCOMMAND, 0xF012, msg.LParam);
        return;
    }
    SetHotButton(0);
    // On a maximized form a press within the top border and caption only focuses the form. For
    // example, with a border of 4 and a caption of 20, presses up to 24 pixels below the window's
    // top stop here.
    if (form_->WindowState() == wsMaximized && screen.y - o.y <= BorderHeight() + CaptionHeight()) {
        if (!form_->Active() && form_->CanFocus()) form_->SetFocus();
        return;
    }
    // In border mode a caption or edge press starts the outline through WM_SYSCOMMAND. Any other
    // hit code goes to the default handler.
    if (resizeMode_ == rmBorder && code != HTMENU && !outline.running) {
        bool sizing = code >= HTLEFT && code <= HTBOTTOMRIGHT;
        if (code != HTCAPTION && !sizing) return CallOld(msg);
        // The edge's hit code is kept for the sizing outline; a caption press keeps 0, because a
        // move does not use it.
        outline.code = sizing ? code : 0;
        SendMessage(form_->Handle(), WM_SYSCOMMAND, sizing ? SC_SIZE : SC_MOVE, msg.LParam);
        return;
    }
    CallOld(msg);
}

void TsSkinProvider::NCButtonUp(Message& msg) {
    // The alive token is checked after each SendMessage, since a system command can destroy the
    // form.
    auto alive = Alive();
    // This handles both WM_NCLBUTTONUP and WM_LBUTTONUP, the latter arriving while the mouse is
    // captured.
    bool client = msg.Msg == WM_LBUTTONUP;
    // A button let go in the client area is a title button's only while one
    // is held; its key flags are no hit code.
    int code = client ? (ProviderState.ButtonDown && ButtonOf(curHot_) ? curHot_ : -1) : int(msg.WParam);
    POINT screen = PointOf(msg.LParam);
    // Client coordinates are turned into screen coordinates so that p below has the same meaning
    // in both cases.
    if (client && form_->HandleAllocated()) ClientToScreen(form_->Handle(), &screen);
    POINT o = WindowOrigin();
    // p is relative to the window's top-left corner, the space in which the buttons' Rect fields
    // are kept.
    POINT p{screen.x - o.x, screen.y - o.y};
    // This is read before any SetHotButton call clears ButtonDown.
    bool pressed = ProviderState.ButtonDown;
    bool minimized = form_->WindowState() == wsMinimized;
    TsSkinManager* sm = skinData_->GetSkinManager();
    // The MDI buttons act on the active MDI child of an MDI form; for other forms this stays null.
    TCustomForm* activeChild = form_->FormStyle() == fsMDIForm ? form_->ActiveMDIChild() : nullptr;
    // Branches that handle the release themselves finish by zeroing WParam; the other branches
    // pass the message to CallOld instead.
    auto done = [&] { msg.WParam = 0; };
    switch (code) {
    case HTMINBUTTON:
        // A release with no press before it only clears the hot button.
        if (!pressed) {
            SetHotButton(0);
            return done();
        }
        // Letting go outside the minimize button's rectangle cancels the action and leaves the
        // message to the default handler.
        if (!PtInRect(&BtnMin.Rect, p)) return CallOld(msg);
        SetHotButton(0);
        // The application's main form always minimizes. Another form restores when it is already
        // minimized.
        if (Application && Application->MainForm() == form_)
            SendMessage(form_->Handle(), WM_SYSCOMMAND, SC_MINIMIZE, 0);
        else
            SendMessage(form_->Handle(), WM_SYSCOMMAND, minimized ? SC_RESTORE : SC_MINIMIZE, 0);
        return done();
    case HTMAXBUTTON:
        // On a minimized form whose maximize item is disabled, the release is swallowed and the
        // hot state stays.
        if (minimized && !(systemMenu_ && systemMenu_->EnabledMax())) return done();
        if (!pressed) {
            SetHotButton(0);
            return done();
        }
        // The MDI parent's Updating flag makes NCPaint skip it while the child changes state.
        if (form_->FormStyle() == fsMDIChild && Live(ProviderState.MDIMain))
            ProviderState.MDIMain->skinData_->Updating = true;
        SetHotButton(0);
        // The button toggles between restore and maximize. A non-child form has its state set
        // before the command is sent; an MDI child clears MaximizedChild, which SysCommand sets
        // again for SC_MAXIMIZE.
        if (form_->WindowState() == wsMaximized) {
            if (form_->FormStyle() == fsMDIChild)
                ProviderState.MaximizedChild = nullptr;
            else
                form_->SetWindowState(wsNormal);
            if (*alive) SendMessage(form_->Handle(), WM_SYSCOMMAND, SC_RESTORE, 0);
        } else {
            if (form_->FormStyle() == fsMDIChild)
                ProviderState.MaximizedChild = nullptr;
            else
                form_->SetWindowState(wsMaximized);
            if (*alive) SendMessage(form_->Handle(), WM_SYSCOMMAND, SC_MAXIMIZE, 0);
        }
        // If the form is gone, return at once without touching msg.
        if (!*alive) return;
        // Pending messages are processed first, so the menu items reflect the new window state.
        ProcessPendingMessages();
        if (*alive && systemMenu_) systemMenu_->UpdateItems();
        return done();
    case HTCLOSE:
        // The close button is reset by hand without a repaint, and WParam is zeroed before
        // SC_CLOSE is sent, since the form may not exist afterwards.
        if (pressed) {
            BtnClose.State = 0;
            curHot_ = 0;
            ProviderState.ButtonDown = false;
            done();
            SendMessage(form_->Handle(), WM_SYSCOMMAND, SC_CLOSE, 0);
            return;
        }
        SetHotButton(0);
        return done();
    case HTHELP:
        if (pressed) {
            SendMessage(form_->Handle(), WM_SYSCOMMAND, SC_CONTEXTHELP, 0);
            // Context help can run a modal loop that destroys the form, so stop if it is gone.
            if (!*alive) return;
            SetHotButton(0);
            if (systemMenu_) systemMenu_->UpdateItems();
            // WM_NCPAINT with 1 repaints the whole frame.
            SendMessage(form_->Handle(), WM_NCPAINT, 1, 0);
        } else {
            SetHotButton(0);
        }
        return done();
    case tbMDIClose:
    case tbMDIRestore:
    case tbMDIMinimize:
        // The command goes to the active MDI child. Minimizing also holds back the MDI parent's
        // painting through its Updating flag.
        if (pressed && activeChild && activeChild->HandleAllocated()) {
            if (code == tbMDIMinimize && Live(ProviderState.MDIMain)) ProviderState.MDIMain->skinData_->Updating = true;
            WPARAM cmd = code == tbMDIClose ? SC_CLOSE : code == tbMDIRestore ? SC_RESTORE : SC_MINIMIZE;
            SendMessage(activeChild->Handle(), WM_SYSCOMMAND, cmd, 0);
        }
        // Only the MDI minimize button is repainted when the hot state is cleared; the others are
        // only reset.
        if (*alive) SetHotButton(0, code == tbMDIMinimize);
        return done();
    default: break;
    }
    // A user button gets OnMouseUp only when it was pressed. The release is swallowed either way.
    if (code >= tbUser && code - tbUser < titleButtons_->Count()) {
        if (pressed) {
            TsTitleButton* b = titleButtons_->Items(code - tbUser);
            if (b->OnMouseUp) b->OnMouseUp(b, mbLeft, TShiftState{}, screen.x, screen.y);
        }
        if (*alive) SetHotButton(0);
        return done();
    }
    // A release on a minimized frame away from the buttons opens the skinned system menu at the
    // cursor when MDIMain is set and popups are skinned.
    if (!client && minimized) {
        if (ProviderState.MDIMain && sm && sm->SkinnedPopups()) {
            POINT c;
            GetCursorPos(&c);
            ShowSystemMenu(c.x, c.y);
            return done();
        }
        return CallOld(msg);
    }
    // In border mode the release that ends this provider's outline applies it at the release
    // point.
    if (resizeMode_ == rmBorder && form_->WindowState() != wsMaximized && outline.running && outline.owner == this) {
        EndBorderOperation(screen.x, screen.y);
        return done();
    }
    CallOld(msg);
}

void TsSkinProvider::NCButtonDblClk(Message& msg) {
    // A quick second click on a title button is one more press of it.
    int code = int(msg.WParam);
    if (IsTitleButton(code) || (code >= tbUser && code - tbUser < titleButtons_->Count())) return NCButtonDown(msg);
    // A double click during an outline ends it at the cursor.
    if (resizeMode_ == rmBorder && outline.running && outline.owner == this) {
        POINT c;
        GetCursorPos(&c);
        EndBorderOperation(c.x, c.y);
    }
    // A caption double click toggles between maximized and restored when the menu allows either.
    // Minimized counts as a state to restore from.
    if (msg.WParam == WPARAM(HTCAPTION) && systemMenu_ &&
        (systemMenu_->EnabledMax() || systemMenu_->EnabledRestore())) {
        TWindowState s = form_->WindowState();
        if (s == wsMaximized || s == wsMinimized) {
            SendMessage(form_->Handle(), WM_SYSCOMMAND, SC_RESTORE, 0);
        } else {
            // An MDI child names itself MaximizedChild before the command, which keeps NCPaint of
            // the other children quiet during the change.
            if (form_->FormStyle() == fsMDIChild)
                ProviderState.MaximizedChild = this;
            else
                form_->SetWindowState(wsMaximized);
            SendMessage(form_->Handle(), WM_SYSCOMMAND, SC_MAXIMIZE, 0);
        }
        if (systemMenu_) systemMenu_->UpdateItems();
        msg.WParam = 0;
    } else if (msg.WParam == WPARAM(HTSYSMENU)) {
        form_->Close();
    }
}

// Handles both the press and the release of the right button on the frame.
void TsSkinProvider::NCRButton(Message& msg) {
    TsSkinManager* sm = skinData_->GetSkinManager();
    bool skinned = sm && sm->SkinnedPopups();
    bool title = msg.WParam == WPARAM(HTCAPTION) || msg.WParam == WPARAM(HTSYSMENU);
    // With skinned popups the press on the caption or icon is swallowed, so the system opens no
    // menu of its own; the skinned menu opens on the release.
    if (msg.Msg == WM_NCRBUTTONDOWN) {
        if (!(skinned && title)) CallOld(msg);
        return;
    }
    if (!skinned) return CallOld(msg);
    if (title) {
        SetHotButton(0);
        POINT p = PointOf(msg.LParam);
        ShowSystemMenu(p.x, p.y);
    }
}

// --- system commands ------------------------------------------------------------------

void TsSkinProvider::SysCommand(Message& msg) {
    auto alive = Alive();
    // The low four bits of a system command are masked off before comparing it with the SC_
    // values.
    WPARAM cmd = msg.WParam & 0xFFF0;
    // The value NCButtonDown sends for a minimized form is compared unmasked here, and the form is
    // repainted for it.
    if (msg.WParam == 0xF012) form_->Repaint();
    // Moving or sizing in border mode runs the outline here instead of passing the command on.
    // This happens only for a normal-state form and when no outline is running.
    if (resizeMode_ == rmBorder && !outline.running && (cmd == SC_MOVE || cmd == SC_SIZE) &&
        form_->WindowState() == wsNormal) {
        // The outline takes the place of the system's own loop.
        outline.move = cmd == SC_MOVE;
        outline.notMoved = true;
        // A size command with no edge known, such as one from the system menu, sizes by the
        // bottom-right corner.
        if (!outline.move && outline.code == 0) outline.code = HTBOTTOMRIGHT;
        // The capture keeps mouse moves and the release coming to this form while the cursor is
        // outside it.
        SetCapture(form_->Handle());
        POINT c;
        GetCursorPos(&c);
        StartBorderOperation(c.x, c.y);
        return;
    }
    if (form_->FormStyle() == fsMDIChild) {
        TsSkinProvider* main = ProviderState.MDIMain;
        bool wasMax = form_->WindowState() == wsMaximized;
        // When a maximized child leaves that state, the MDI parent's painting is held back until
        // the command is done.
        if (wasMax && cmd != SC_MAXIMIZE && Live(main)) main->skinData_->Updating = true;
        // Refreshes the MDI parent: hold its painting, process pending messages, then, if it is
        // still live, mark its background changed, reset menuRows_ to -1, update the MDI menu, and
        // redraw it with its frame at once.
        auto refreshMain = [&] {
            if (!Live(main) || !main->form_->HandleAllocated()) return;
            main->skinData_->Updating = true;
            ProcessPendingMessages();
            if (!Live(main)) return;
            main->skinData_->BGChanged = true;
            main->menuRows_ = -1;
            if (main->mdiForm_) main->mdiForm_->UpdateMDIMenu();
            main->skinData_->Updating = false;
            RedrawWindow(main->form_->Handle(), nullptr, nullptr,
                         RDW_INVALIDATE | RDW_INTERNALPAINT | RDW_ERASE | RDW_UPDATENOW | RDW_FRAME);
        };
        switch (cmd) {
        // Minimizing drops the cached title bitmap and marks the background changed, so the
        // minimized frame is built again.
        case SC_MINIMIZE:
            ProviderState.MaximizedChild = nullptr;
            CallOld(msg);
            if (!*alive) return;
            if (wasMax) refreshMain();
            if (systemMenu_) systemMenu_->UpdateItems();
            titleCache_.reset();
            skinData_->BGChanged = true;
            refreshMain();
            return;
        case SC_MAXIMIZE:
            // MaximizedChild is set before the default handler runs, so NCPaint of every other
            // child returns early while the change is drawn.
            ProviderState.MaximizedChild = this;
            CallOld(msg);
            if (!*alive) return;
            RedrawWindow(form_->Handle(), nullptr, nullptr,
                         RDW_INVALIDATE | RDW_INTERNALPAINT | RDW_UPDATENOW | RDW_FRAME);
            if (Live(main)) {
                main->menuRows_ = -1;
                if (main->mdiForm_) refreshMain();
            }
            if (systemMenu_) systemMenu_->UpdateItems();
            return;
        case SC_CLOSE:
            ProviderState.MaximizedChild = nullptr;
            CallOld(msg);
            if (wasMax && Live(main) && main->mdiForm_) refreshMain();
            return;
        case SC_RESTORE:
            ProviderState.MaximizedChild = nullptr;
            // While MaximizeNextChild is set, a restore is dropped entirely; Paint maximizes that
            // child on its first paint.
            if (ProviderState.MaximizeNextChild) return;
            CallOld(msg);
            if (!*alive) return;
            RedrawWindow(form_->Handle(), nullptr, nullptr,
                         RDW_INVALIDATE | RDW_INTERNALPAINT | RDW_UPDATENOW | RDW_FRAME);
            ProcessPendingMessages();
            if (!*alive) return;
            if (wasMax) refreshMain();
            if (systemMenu_) systemMenu_->UpdateItems();
            return;
        default:
            CallOld(msg);
            // Any other command releases the hold on the parent's painting that may have been
            // taken above.
            if (Live(main)) main->skinData_->Updating = false;
            return;
        }
    }
    CallOld(msg);
    if (!*alive) return;
    if (form_->FormStyle() == fsMDIForm) {
        // An MDI form only invalidates its frame after a state change.
        if (cmd == SC_MINIMIZE || cmd == SC_MAXIMIZE || cmd == SC_RESTORE) InvalidateFrame(false);
        return;
    }
    if (cmd == SC_MAXIMIZE || cmd == SC_RESTORE) {
        // The maximize button goes back to normal and the whole frame is marked for rebuilding,
        // because its image differs between the maximized and normal states.
        if (systemMenu_ && systemMenu_->VisibleMax()) {
            BtnMax.State = 0;
            RepaintTitleButton(tbMaximize);
        }
        SetHotButton(0);
        skinData_->BGChanged = true;
        if (form_->HandleAllocated()) SendMessage(form_->Handle(), WM_NCPAINT, 1, 0);
    }
}

// --- moving and sizing by an outline ---------------------------------------------------

void TsSkinProvider::DrawBorderOutline(int x, int y) {
    // The context uses R2_NOT, so drawing the same rectangle twice erases it; every step draws the
    // old outline once more before drawing the new one.
    if (!outline.dc) return;
    int l = outline.left, t = outline.top, r = outline.right, b = outline.bottom;
    // A move builds the rectangle from x and y and the form's size; sizing uses the stored edges
    // and ignores x and y.
    if (outline.move) {
        l = x;
        t = y;
        r = x + FormWidth();
        b = y + FormHeight();
    }
    POINT pts[5] = {{l, t}, {r, t}, {r, b}, {l, b}, {l, t}};
    Polyline(outline.dc, pts, 5);
}

void TsSkinProvider::StartBorderOperation(int x, int y) {
    outline.running = true;
    outline.owner = this;
    // Draws on the whole screen through GetDC(nullptr), with its state saved so that
    // EndBorderOperation can put it back.
    outline.dc = GetDC(nullptr);
    outline.savedDC = SaveDC(outline.dc);
    SetROP2(outline.dc, R2_NOT);
    RECT wr{};
    GetWindowRect(form_->Handle(), &wr);
    outline.left = wr.left;
    outline.top = wr.top;
    outline.last = POINT{x, y};
    if (!outline.move) {
        outline.minH = form_->Constraints()->MinHeight();
        outline.minW = form_->Constraints()->MinWidth();
        // Sizing edges start at the window's current extent.
        outline.bottom = outline.top + FormHeight();
        outline.right = outline.left + FormWidth();
    }
    // This first outline is erased by the next move step or by EndBorderOperation.
    DrawBorderOutline(outline.left, outline.top);
}

void TsSkinProvider::MouseMoveOutline(Message& msg) {
    // The message goes to the default handler first.
    CallOld(msg);
    if (!outline.running || outline.owner != this || !outline.dc) return;
    POINT q;
    GetCursorPos(&q);
    // A move shifts the outline by the cursor's travel since the last step. For example, with last
    // at (100,100) and the cursor at (110,95), left grows by 10 and top shrinks by 5.
    if (outline.move) {
        outline.notMoved = false;
        DrawBorderOutline(outline.left, outline.top);
        outline.left += q.x - outline.last.x;
        outline.top += q.y - outline.last.y;
        outline.last = q;
        DrawBorderOutline(outline.left, outline.top);
        return;
    }
    if (outline.notMoved) {
        outline.last = q;
        outline.notMoved = false;
        // The edges start from where the mouse first moved.
        outline.right = outline.left + FormWidth();
        outline.bottom = outline.top + FormHeight();
    }
    // Erase the outline drawn last time.
    DrawBorderOutline(0, 0);
    RECT wr{};
    GetWindowRect(form_->Handle(), &wr);
    // last is not advanced while sizing, so dx and dy are the travel since the start. They are
    // added to the window's rectangle, which does not change until the operation ends.
    int dx = q.x - outline.last.x, dy = q.y - outline.last.y;
    int c = outline.code;
    // Codes outside HTLEFT to HTBOTTOMLEFT, which include HTBOTTOMRIGHT and 0, drag the right and
    // bottom edges.
    bool left = c == HTLEFT || c == HTTOPLEFT || c == HTBOTTOMLEFT;
    bool right = c == HTRIGHT || c == HTTOPRIGHT || !(c >= HTLEFT && c <= HTBOTTOMLEFT);
    bool top = c == HTTOP || c == HTTOPLEFT || c == HTTOPRIGHT;
    bool bottom = c == HTBOTTOM || c == HTBOTTOMLEFT || !(c >= HTLEFT && c <= HTBOTTOMLEFT);
    // The clamps keep the size at or above the minimum. For example, with right at 500 and minW at
    // 200, left cannot pass 300.
    if (left) outline.left = std::min(int(wr.left) + dx, outline.right - outline.minW);
    if (top) outline.top = std::min(int(wr.top) + dy, outline.bottom - outline.minH);
    if (right) outline.right = std::max(int(wr.right) + dx, outline.left + outline.minW);
    if (bottom) outline.bottom = std::max(int(wr.bottom) + dy, outline.top + outline.minH);
    DrawBorderOutline(0, 0);
}

// The position arguments are not used; the outline's stored edges decide the result.
void TsSkinProvider::EndBorderOperation(int, int) {
    if (!outline.running) return;
    ReleaseCapture();
    outline.running = false;
    // Running is cleared first, then the last outline is erased with the same rectangle it was
    // drawn with.
    DrawBorderOutline(outline.left, outline.top);
    if (outline.dc) {
        RestoreDC(outline.dc, outline.savedDC);
        ReleaseDC(nullptr, outline.dc);
    }
    outline.dc = nullptr;
    HWND wnd = form_->Handle();
    // The outline is drawn on the screen; a child window is placed in its parent.
    POINT at{outline.left, outline.top};
    if ((GetWindowLong(wnd, GWL_STYLE) & WS_CHILD) && GetParent(wnd)) ScreenToClient(GetParent(wnd), &at);
    // An outline that never moved leaves the window unchanged. A move keeps the form's size;
    // sizing applies the outline's width and height.
    if (!outline.notMoved) {
        if (outline.move)
            MoveWindow(wnd, at.x, at.y, FormWidth(), FormHeight(), TRUE);
        else
            MoveWindow(wnd, at.x, at.y, outline.right - outline.left, outline.bottom - outline.top, TRUE);
    }
    // Reset, so the next outline starts with no edge and no owner.
    outline.notMoved = false;
    outline.code = 0;
    outline.owner = nullptr;
}

// --- snapping ---------------------------------------------------------------------------

void TsSkinProvider::Snap(WINDOWPOS* pos) {
    // Snapping applies only when the option is on, the form is not maximized, and the change does
    // not come from a region update.
    if (!pos || inRegionUpdate_ || !screenSnap_ || form_->WindowState() == wsMaximized) return;
    // A change that does not move the window, and a child of an MDI form
    // (its place is in the parent's client area), are left where they are.
    if ((pos->flags & SWP_NOMOVE) || form_->FormStyle() == fsMDIChild) return;
    // A proposed position of exactly (0,0) is left alone.
    if (pos->x == 0 && pos->y == 0) return;
    RECT wa = GetWorkArea();
    // When the size is not part of the change, the form's current size stands in for cx and cy.
    int w = (pos->flags & SWP_NOSIZE) ? FormWidth() : pos->cx;
    int h = (pos->flags & SWP_NOSIZE) ? FormHeight() : pos->cy;
    const int monitorLeft = 0, monitorTop = 0; // one screen
    // The right and bottom edges are tried with the window's size, then the left and top edges
    // with a size of zero, each with snapBuffer_.
    pos->x = SnapCoordinate(pos->x, wa.right, w, snapBuffer_);
    pos->y = SnapCoordinate(pos->y, wa.bottom, h, snapBuffer_);
    pos->x = SnapCoordinate(pos->x, wa.left, monitorLeft, snapBuffer_);
    pos->y = SnapCoordinate(pos->y, wa.top, monitorTop, snapBuffer_);
}

} // namespace tv
