// TControl: what every control has, windowed or not.
#include "framework/ui/controls.h"

#include <algorithm>

#include "framework/ui/actions.h"
#include "framework/ui/application.h"
#include "framework/ui/forms.h"
#include "framework/ui/menus.h"
#include "framework/ui/uimessagecalls.h"
#include "platform/controls/controlmessages.h"
#include "platform/gdi/mapping.h"
#include "platform/gdi/text.h"
#include "platform/window/input.h"
#include "platform/window/paint.h"

namespace tv {

using namespace tv::win;

// TAlignInfo and TAnchorKindInfo are passed by Publish to p.Enum and p.Set for the Align and
// Anchors properties.
const TEnumInfo TAlignInfo{"TAlign", {"alNone", "alTop", "alBottom", "alLeft", "alRight", "alClient", "alCustom"}};
const TEnumInfo TAnchorKindInfo{"TAnchorKind", {"akLeft", "akTop", "akRight", "akBottom"}};
const TEnumInfo TAlignmentInfo{"TAlignment", {"taLeftJustify", "taRightJustify", "taCenter"}};
const TEnumInfo TImeModeInfo{"TImeMode",
                             {"imDisable", "imClose", "imOpen", "imDontCare", "imSAlpha", "imAlpha", "imHira",
                              "imSKata", "imKata", "imChinese", "imSHanguel", "imHanguel"}};

// A function-local static, built on the first call and shared by the Cursor and DragCursor
// properties, so cursor values listed here are published by name.
const TIdentMap& CursorIdents() {
    static const TIdentMap map{{crDefault, "crDefault"},     {crNone, "crNone"},           {crArrow, "crArrow"},
                               {crCross, "crCross"},         {crIBeam, "crIBeam"},         {crSizeNESW, "crSizeNESW"},
                               {crSizeNS, "crSizeNS"},       {crSizeNWSE, "crSizeNWSE"},   {crSizeWE, "crSizeWE"},
                               {crUpArrow, "crUpArrow"},     {crHourGlass, "crHourGlass"}, {crDrag, "crDrag"},
                               {crNoDrop, "crNoDrop"},       {crHSplit, "crHSplit"},       {crVSplit, "crVSplit"},
                               {crMultiDrag, "crMultiDrag"}, {crSQLWait, "crSQLWait"},     {crNo, "crNo"},
                               {crAppStart, "crAppStart"},   {crHelp, "crHelp"},           {crHandPoint, "crHandPoint"},
                               {crSizeAll, "crSizeAll"}};
    return map;
}

// GetKeyState returns a negative value while a key is down, so each test reads that key's high
// bit; only Shift, Ctrl and Alt are reported.
TShiftState KeyboardShiftState() {
    TShiftState s;
    if (GetKeyState(VK_SHIFT) < 0) s.Include(ssShift);
    if (GetKeyState(VK_CONTROL) < 0) s.Include(ssCtrl);
    if (GetKeyState(VK_MENU) < 0) s.Include(ssAlt);
    return s;
}

// A mouse message's key flags carry Shift, Ctrl and the buttons but not Alt, so Alt is read from
// GetKeyState. Example: MK_SHIFT|MK_LBUTTON gives {ssShift, ssLeft}.
TShiftState KeysToShiftState(WPARAM keys) {
    TShiftState s;
    if (keys & MK_SHIFT) s.Include(ssShift);
    if (keys & MK_CONTROL) s.Include(ssCtrl);
    if (keys & MK_LBUTTON) s.Include(ssLeft);
    if (keys & MK_RBUTTON) s.Include(ssRight);
    if (keys & MK_MBUTTON) s.Include(ssMiddle);
    if (GetKeyState(VK_MENU) < 0) s.Include(ssAlt);
    return s;
}

// Climbs to the topmost parent; the result is null when control is null or when that topmost
// control is not a TCustomForm.
TCustomForm* GetParentForm(const TControl* control) {
    const TControl* c = control;
    while (c && c->Parent()) c = c->Parent();
    return const_cast<TCustomForm*>(dynamic_cast<const TCustomForm*>(c));
}

// The first single '&' decides: "&&" stands for a literal ampersand and is skipped, and a trailing
// '&' is ignored because the loop stops one byte early. Only the byte after the '&' is compared,
// with A–Z lowered on both sides. Example: "Save && &Exit" with 'e' returns true.
bool IsAccel(char32_t ch, const std::string& caption) {
    auto lower = [](char32_t c) { return (c >= 'A' && c <= 'Z') ? c + 32 : c; };
    for (size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&') continue;
        if (caption[i + 1] == '&') {
            ++i;
            continue;
        }
        return lower(char32_t(static_cast<unsigned char>(caption[i + 1]))) == lower(ch);
    }
    return false;
}

// The control under the mouse, told CM_MOUSELEAVE when the mouse moves on.
namespace {
// g_mouseAlive is the Alive() flag of g_mouseControl, kept so a later move can tell whether the
// old control is gone before telling it the mouse left; the destructor also clears g_mouseControl.
TControl* g_mouseControl = nullptr;
std::shared_ptr<bool> g_mouseAlive;
} // namespace

// WindowProc starts as WndProc, so Perform goes through the drag check and Dispatch unless
// WindowProc is replaced. A font change runs FontChanged, which stops the control following its
// parent's font.
TControl::TControl(TComponent* owner)
    : TComponent(owner), font_(new TFont), constraints_(std::make_unique<TSizeConstraints>()) {
    WindowProc = [this](Message& m) { WndProc(m); };
    font_->OnChange = [this](TObject*) { FontChanged(); };
    // While loading, constraint changes are not applied; Loaded applies them once the size has
    // been read.
    constraints_->OnChange = [this] {
        if (!ComponentState().Contains(csLoading)) SetBounds(left_, top_, width_, height_);
    };
}

// The drag engine and the mouse tracker are told before the parent link is removed, and the action
// link is dropped before RemoveControl; the raw font_ is deleted last.
TControl::~TControl() {
    TDragEngine::ControlDestroying(this);
    if (g_mouseControl == this) g_mouseControl = nullptr;
    actionLink_.reset();
    if (parent_) parent_->RemoveControl(this);
    delete font_;
}

void TControl::Publish(TPublisher& p) {
    p.Integer("Left", &TControl::Left, &TControl::SetLeft).Scaled();
    p.Integer("Top", &TControl::Top, &TControl::SetTop).Scaled();
    p.Integer("Width", &TControl::Width, &TControl::SetWidth).Scaled();
    p.Integer("Height", &TControl::Height, &TControl::SetHeight).Scaled();
    p.Component("Action", &TControl::Action, &TControl::SetAction);
    p.Enum("Align", &TControl::Align, &TControl::SetAlign, TAlignInfo).Default(alNone);
    p.Set("Anchors", &TControl::Anchors, &TControl::SetAnchors, TAnchorKindInfo).Default(TAnchors{akLeft, akTop});
    p.Enum("BiDiMode", &TControl::BiDiMode, &TControl::SetBiDiMode, TBiDiModeInfo).Stored(&TControl::IsStoredBiDiMode);
    p.String("Caption", &TControl::Caption, &TControl::SetCaption);
    p.Integer("Color", &TControl::Color, &TControl::SetColor).Idents(ColorIdents()).Stored(&TControl::IsStoredColor);
    p.Object("Constraints", &TControl::Constraints, &TControl::SetConstraints);
    p.Boolean("Ctl3D", &TControl::Ctl3D, &TControl::SetCtl3D).Stored(&TControl::IsStoredCtl3D);
    // Cursor and DragCursor share CursorIdents, so a cursor found in that map is published by its
    // name.
    p.Integer("Cursor", &TControl::Cursor, &TControl::SetCursor).Idents(CursorIdents()).Default(crDefault);
    p.Integer("DragCursor", &TControl::DragCursor, &TControl::SetDragCursor).Idents(CursorIdents()).Default(crDrag);
    p.Enum("DragKind", &TControl::DragKind, &TControl::SetDragKind, TDragKindInfo).Default(dkDrag);
    p.Enum("DragMode", &TControl::DragMode, &TControl::SetDragMode, TDragModeInfo).Default(dmManual);
    p.Boolean("Enabled", &TControl::Enabled, &TControl::SetEnabled).Default(true);
    p.Object("Font", &TControl::Font, &TControl::SetFont).Stored(&TControl::IsStoredFont);
    p.String("Hint", &TControl::Hint, &TControl::SetHint);
    p.Boolean("ParentBiDiMode", &TControl::ParentBiDiMode, &TControl::SetParentBiDiMode).Default(true);
    p.Boolean("ParentColor", &TControl::ParentColor, &TControl::SetParentColor).Default(true);
    p.Boolean("ParentCtl3D", &TControl::ParentCtl3D, &TControl::SetParentCtl3D).Default(true);
    p.Boolean("ParentFont", &TControl::ParentFont, &TControl::SetParentFont).Default(true);
    p.Boolean("ParentShowHint", &TControl::ParentShowHint, &TControl::SetParentShowHint).Default(true);
    p.Component("PopupMenu", &TControl::PopupMenu, &TControl::SetPopupMenu);
    p.Boolean("ShowHint", &TControl::ShowHint, &TControl::SetShowHint).Stored(&TControl::IsStoredShowHint);
    p.Boolean("Visible", &TControl::Visible, &TControl::SetVisible).Default(true);
    p.Event("OnClick", &TControl::OnClick);
    p.Event("OnContextPopup", &TControl::OnContextPopup);
    p.Event("OnDblClick", &TControl::OnDblClick);
    p.Event("OnDragDrop", &TControl::OnDragDrop);
    p.Event("OnDragOver", &TControl::OnDragOver);
    p.Event("OnEndDock", &TControl::OnEndDock);
    p.Event("OnEndDrag", &TControl::OnEndDrag);
    p.Event("OnMouseDown", &TControl::OnMouseDown);
    p.Event("OnMouseMove", &TControl::OnMouseMove);
    p.Event("OnMouseUp", &TControl::OnMouseUp);
    p.Event("OnResize", &TControl::OnResize);
    p.Event("OnStartDock", &TControl::OnStartDock);
    p.Event("OnStartDrag", &TControl::OnStartDrag);
}

// Builds a Message whose Result starts at 0 and sends it through WindowProc rather than Dispatch,
// so a replaced WindowProc and the automatic-drag check both see it.
LRESULT TControl::Perform(UINT msg, WPARAM wParam, LPARAM lParam) {
    Message m{msg, wParam, lParam, 0};
    WindowProc(m);
    return m.Result;
}

// Without a parent nothing is sent and the result is 0.
LRESULT TControl::ParentPerform(UINT msg, WPARAM wParam, LPARAM lParam) {
    return parent_ ? parent_->Perform(msg, wParam, lParam) : 0;
}

void TControl::WndProc(Message& msg) {
    // A left press on an automatic drag source starts the drag instead of
    // the control's own press handling.
    if ((msg.Msg == WM_LBUTTONDOWN || msg.Msg == WM_LBUTTONDBLCLK) && dragMode_ == dmAutomatic &&
        !ComponentState().Contains(csDesigning)) {
        // Returning here skips Dispatch, so MouseDown and OnMouseDown are not raised for that
        // press.
        BeginAutoDrag();
        return;
    }
    Dispatch(msg);
}

// Cases that return are fully handled here; those that break fall through to DefaultHandler.
void TControl::Dispatch(Message& msg) {
    switch (msg.Msg) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
    case WM_MOUSEMOVE: {
        // The window's own procedure acts first (an edit takes the focus and
        // moves its caret, a combo box drops its list), then the framework's
        // events. A right button's release is told first and then asks for
        // the context menu (the default procedure's WM_CONTEXTMENU).
        auto alive = Alive();
        if (msg.Msg == WM_RBUTTONUP) {
            MouseMessage(msg);
            if (*alive) DefaultHandler(msg);
            return;
        }
        // Alive() is taken before any handler runs, because a handler may destroy the control;
        // *alive is checked before each later stage so nothing is called on a freed control.
        DefaultHandler(msg);
        if (*alive) MouseMessage(msg);
        return;
    }
    // Clears the press state so that a later button release raises no Click, and hands back the
    // parent's mouse routing and capture if this graphic control held them.
    case WM_CANCELMODE:
    case CM_CANCELMODE:
        mouseCaptured_ = false;
        controlState_.Exclude(csClicked);
        controlState_.Exclude(csLButtonDown);
        if (parent_ && parent_->mouseControl_ == this) {
            parent_->mouseControl_ = nullptr;
            if (parent_->HandleAllocated() && GetCapture() == parent_->WindowHandle()) ReleaseCapture();
        }
        // The window's own procedure ends its modes too (a dropped list closes).
        if (msg.Msg == WM_CANCELMODE) DefaultHandler(msg);
        return;
    case WM_CONTEXTMENU: {
        // Result is set to 1 below once a menu is shown or OnContextPopup handles it; a message
        // that already carries a nonzero Result is left alone.
        if (msg.Result != 0) return;
        POINT p{GET_X_LPARAM(msg.LParam), GET_Y_LPARAM(msg.LParam)};
        // A position of (-1, -1) means the menu was asked for from the keyboard; the menu then
        // opens at the control's client origin.
        bool fromKeys = p.x == -1 && p.y == -1;
        auto alive = Alive();
        bool handled = false;
        DoContextPopup(fromKeys ? POINT{-1, -1} : ScreenToClient(p), handled);
        // OnContextPopup may destroy the control, so nothing more is touched if it did.
        if (!*alive) return;
        if (handled) {
            msg.Result = 1;
            return;
        }
        // Without a menu, or with AutoPopup off, the message breaks to DefaultHandler.
        if (popupMenu_ && popupMenu_->AutoPopup()) {
            if (fromKeys) p = ClientToScreen({0, 0});
            popupMenu_->SetPopupComponent(this);
            popupMenu_->Popup(p.x, p.y);
            msg.Result = 1;
            return;
        }
        break;
    }
    // SetBiDiMode clears parentBiDiMode_, so the flag is set back to true afterwards to keep the
    // control following its parent. The colour, Ctl3D and ShowHint cases below do the same.
    case CM_PARENTBIDIMODECHANGED:
        if (parentBiDiMode_ && parent_) {
            SetBiDiMode(parent_->BiDiMode());
            parentBiDiMode_ = true;
        }
        return;
    case CM_BIDIMODECHANGED: Invalidate(); return;
    case CM_PARENTFONTCHANGED:
        if (parentFont_) {
            // A nonzero WParam means the message carries the font itself; otherwise the parent's
            // font is used. With neither, the font is left as it is.
            TFont* src = msg.WParam ? ParentFontOf(msg) : parent_ ? parent_->Font() : nullptr;
            if (src) {
                font_->Assign(src);
                // Set again in case the copy's change notice ran FontChanged, which clears the
                // flag.
                parentFont_ = true;
            }
        }
        return;
    case CM_PARENTCOLORCHANGED:
        if (parentColor_ && parent_) {
            // A nonzero WParam means LParam holds the colour itself rather than the parent's
            // colour.
            SetColor(msg.WParam ? TColor(msg.LParam) : parent_->Color());
            parentColor_ = true;
        }
        return;
    case CM_PARENTCTL3DCHANGED:
        if (parentCtl3D_ && parent_) {
            SetCtl3D(parent_->Ctl3D());
            parentCtl3D_ = true;
        }
        return;
    case CM_PARENTSHOWHINTCHANGED:
        if (parentShowHint_ && parent_) {
            SetShowHint(parent_->ShowHint());
            parentShowHint_ = true;
        }
        return;
    case CM_ENABLEDCHANGED:
    case CM_FONTCHANGED:
    case CM_COLORCHANGED:
    case CM_TEXTCHANGED: Invalidate(); return;
    // Every point inside a graphic control counts as client area.
    case CM_HITTEST: msg.Result = HTCLIENT; return;
    // LOWORD of WParam holds the key flags and HIWORD the delta; the cast to int16_t keeps the
    // sign, so 0xFF88 becomes -120, one notch down.
    case CM_MOUSEWHEEL:
        msg.Result = DoMouseWheel(KeysToShiftState(LOWORD(msg.WParam)), std::int16_t(HIWORD(msg.WParam)),
                                  {GET_X_LPARAM(msg.LParam), GET_Y_LPARAM(msg.LParam)})
                         ? 1
                         : 0;
        return;
    case CM_MOUSEENTER:
        if (OnMouseEnter) OnMouseEnter(this);
        return;
    case CM_MOUSELEAVE:
        if (OnMouseLeave) OnMouseLeave(this);
        return;
    default: break;
    }
    DefaultHandler(msg);
}

// Text messages are served from text_, and WM_GETTEXT's Result is its byte count. Every other
// message is ignored here.
void TControl::DefaultHandler(Message& msg) {
    switch (msg.Msg) {
    case WM_GETTEXT:
        if (auto* out = TextOutOf(msg)) *out = text_;
        msg.Result = LRESULT(text_.size());
        return;
    case WM_GETTEXTLENGTH: msg.Result = LRESULT(text_.size()); return;
    case WM_SETTEXT:
        // A null LParam clears the text.
        text_ = msg.LParam ? TextOf(msg) : "";
        msg.Result = 1;
        return;
    default: break;
    }
}

// Turns a raw mouse message into the framework's events. A windowed control captures its own
// window. A graphic control captures its parent's window and records itself in the parent's
// mouseControl_, which CM_CANCELMODE clears.
void TControl::MouseMessage(Message& msg) {
    POINT p{GET_X_LPARAM(msg.LParam), GET_Y_LPARAM(msg.LParam)};
    TShiftState shift = KeysToShiftState(msg.WParam);
    auto alive = Alive();
    if (Application) Application->HintMouseMessage(this, msg);
    auto capture = [&](bool on) {
        if (auto* w = dynamic_cast<TWinControl*>(this)) {
            if (!w->HandleAllocated()) return;
            // A window procedure that took the capture itself (a dropped
            // combo list, an edit tracking its selection) keeps and ends it.
            if (on) {
                if (GetCapture()) return;
                SetCapture(w->WindowHandle());
                mouseCaptured_ = true;
            } else if (mouseCaptured_) {
                mouseCaptured_ = false;
                if (GetCapture() == w->WindowHandle()) ReleaseCapture();
            }
        } else if (parent_) {
            parent_->mouseControl_ = on ? this : nullptr;
            if (!parent_->HandleAllocated()) return;
            if (on)
                SetCapture(parent_->WindowHandle());
            else if (GetCapture() == parent_->WindowHandle())
                ReleaseCapture();
        }
    };
    switch (msg.Msg) {
    case WM_MOUSEMOVE:
        // Enter and leave are raised only when the control under the mouse changes. The globals
        // are switched before the old control is told it was left, and it is told only if its
        // alive flag is still true.
        if (g_mouseControl != this) {
            TControl* old = g_mouseControl;
            auto oldAlive = g_mouseAlive;
            g_mouseControl = this;
            g_mouseAlive = alive;
            mouseInside_ = true;
            if (old && oldAlive && *oldAlive) MouseLeft(old, old);
            if (!*alive) return;
            MouseEntered(this, this);
            if (!*alive) return;
            // For a windowed control, TrackMouseEvent asks the window system for a leave notice on
            // its window.
            if (auto* w = dynamic_cast<TWinControl*>(this); w && w->HandleAllocated()) {
                TRACKMOUSEEVENT tme;
                tme.dwFlags = TME_LEAVE;
                tme.hwndTrack = w->WindowHandle();
                TrackMouseEvent(&tme);
            }
        }
        MouseMove(shift, p.x, p.y);
        return;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        if (msg.Msg == WM_LBUTTONDBLCLK) shift.Include(ssDouble);
        // Only while the button is still held: the window's own press handling
        // may have run a box (a focus refused) whose loop took the release.
        if (controlStyle_.Contains(csCaptureMouse) && GetKeyState(VK_LBUTTON) < 0) capture(true);
        // csClicked marks a press that may become a Click; WM_LBUTTONUP checks it.
        if (controlStyle_.Contains(csClickEvents)) controlState_.Include(csClicked);
        controlState_.Include(csLButtonDown);
        // On a double click DblClick runs before MouseDown, and MouseDown still gets ssDouble in
        // its shift state.
        if (msg.Msg == WM_LBUTTONDBLCLK && controlStyle_.Contains(csDoubleClicks)) {
            DblClick();
            if (!*alive) return;
        }
        MouseDown(mbLeft, shift, p.x, p.y);
        return;
    case WM_LBUTTONUP: {
        // Read before clearing. Capture is released before MouseUp, so its handler runs with the
        // mouse free.
        bool clicked = controlState_.Contains(csClicked);
        controlState_.Exclude(csClicked);
        controlState_.Exclude(csLButtonDown);
        capture(false);
        MouseUp(mbLeft, shift, p.x, p.y);
        if (!*alive) return;
        RECT r = ClientRect();
        // PtInRect leaves out the right and bottom edges: releasing at x = Width raises no Click,
        // even after a press inside.
        if (clicked && PtInRect(&r, p)) Click();
        return;
    }
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
        if (msg.Msg == WM_RBUTTONDBLCLK) shift.Include(ssDouble);
        MouseDown(mbRight, shift, p.x, p.y);
        return;
    case WM_RBUTTONUP:
        MouseUp(mbRight, shift, p.x, p.y);
        if (!*alive) return;
        // The context menu comes with the button's release; a window asks
        // for it through its own procedure.
        if ((popupMenu_ || OnContextPopup) && !dynamic_cast<TWinControl*>(this)) {
            // Perform delivers it to this control's WM_CONTEXTMENU case in screen coordinates, as
            // a window's own procedure would.
            POINT s = ClientToScreen(p);
            Perform(WM_CONTEXTMENU, 0, MAKELPARAM(s.x, s.y));
        }
        return;
    case WM_MBUTTONDOWN: MouseDown(mbMiddle, shift, p.x, p.y); return;
    case WM_MBUTTONUP: MouseUp(mbMiddle, shift, p.x, p.y); return;
    }
}

void TControl::MouseDown(TMouseButton b, TShiftState s, int x, int y) {
    if (OnMouseDown) OnMouseDown(this, b, s, x, y);
}
void TControl::MouseUp(TMouseButton b, TShiftState s, int x, int y) {
    if (OnMouseUp) OnMouseUp(this, b, s, x, y);
}
void TControl::MouseMove(TShiftState s, int x, int y) {
    if (OnMouseMove) OnMouseMove(this, s, x, y);
}

// OnMouseWheel comes first; if it handles the wheel, or destroys the control, the result is true
// and nothing accumulates.
bool TControl::DoMouseWheel(TShiftState shift, int wheelDelta, POINT mousePos) {
    auto alive = Alive();
    bool handled = false;
    if (OnMouseWheel) OnMouseWheel(this, shift, wheelDelta, mousePos, handled);
    if (!*alive || handled) return true;
    // A fine wheel sends parts of a notch: they add up to whole ones.
    wheelAccumulator_ += wheelDelta;
    // Fine-wheel parts add up to whole notches. Example: three deltas of 40 leave 40, 80, then
    // 120, so only the third raises one DoMouseWheelUp and the sum returns to 0. A remainder
    // carries to the next message.
    while (*alive && wheelAccumulator_ <= -WHEEL_DELTA) {
        wheelAccumulator_ += WHEEL_DELTA;
        handled = DoMouseWheelDown(shift, mousePos) || handled;
    }
    while (*alive && wheelAccumulator_ >= WHEEL_DELTA) {
        wheelAccumulator_ -= WHEEL_DELTA;
        handled = DoMouseWheelUp(shift, mousePos) || handled;
    }
    // Reports true when any notch was handled, or when the control was destroyed along the way.
    return handled || !*alive;
}

bool TControl::DoMouseWheelDown(TShiftState shift, POINT mousePos) {
    bool handled = false;
    if (OnMouseWheelDown) OnMouseWheelDown(this, shift, mousePos, handled);
    return handled;
}

bool TControl::DoMouseWheelUp(TShiftState shift, POINT mousePos) {
    bool handled = false;
    if (OnMouseWheelUp) OnMouseWheelUp(this, shift, mousePos, handled);
    return handled;
}

// Does nothing when the factors are equal or not positive.
void TControl::ChangeScale(int m, int d) {
    if (m == d || m <= 0 || d <= 0) return;
    // Rounded multiply-divide, halves away from zero, as the form reader does.
    auto scale = [&](int v) {
        long long n = (long long)v * m;
        return int(n >= 0 ? (n + d / 2) / d : -((-n + d / 2) / d));
    };
    // A control inside a parent scales its position and size. A top-level one scales only its
    // client size and leaves the frame to the window system.
    if (parent_)
        SetBounds(scale(left_), scale(top_), scale(width_), scale(height_));
    else
        SetClientSize(scale(ClientWidth()), scale(ClientHeight())); // the frame is the window system's
    // A font that follows the parent is not scaled here; it takes the parent's font instead.
    if (!parentFont_) font_->SetHeight(scale(font_->Height()));
}

void TControl::Click() {
    // A handler of the control's own stands before its action's.
    if (OnClick)
        OnClick(this);
    else if (actionLink_)
        actionLink_->Execute(this);
}

void TControl::DblClick() {
    if (OnDblClick) OnDblClick(this);
}

// Setting the same parent does nothing. The old parent lets go before the new one takes the
// control.
void TControl::SetParent(TWinControl* parent) {
    if (parent == parent_) return;
    if (parent == this) throw EInvalidOperation("A control cannot have itself as its parent");
    if (parent_) parent_->RemoveControl(this);
    if (parent) parent->InsertControl(this);
}

void TControl::ConstrainSize(int& width, int& height) const { constraints_->Apply(width, height); }

// Constraints come first, then negative sizes clamp to 0. If nothing changed after that, nothing
// is invalidated or realigned.
void TControl::SetBounds(int left, int top, int width, int height) {
    ConstrainSize(width, height);
    if (width < 0) width = 0;
    if (height < 0) height = 0;
    if (left == left_ && top == top_ && width == width_ && height == height_) return;
    bool resized = width != width_ || height != height_;
    // The parent repaints the old area before the fields change, and Invalidate below repaints the
    // new one, so a moved control leaves no trace.
    if (parent_ && Visible()) parent_->Invalidate();
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    BoundsChanged();
    Invalidate();
    RequestAlign();
    // Resize runs only on a size change, and not while loading.
    if (resized && !ComponentState().Contains(csLoading)) Resize();
}

// Stores the rectangle the window system reports without applying constraints or invalidating. A
// move alone only updates the fields, while a size change also realigns and resizes.
void TControl::UpdateBoundsFromWindow(const RECT& r) {
    bool resized = r.Width() != width_ || r.Height() != height_;
    left_ = r.left;
    top_ = r.top;
    width_ = r.Width();
    height_ = r.Height();
    if (resized) {
        RequestAlign();
        if (!ComponentState().Contains(csLoading)) Resize();
    }
}

void TControl::Resize() {
    if (OnResize) OnResize(this);
}

// A graphic control's client area is its whole size, at its own origin.
RECT TControl::ClientRect() { return {0, 0, width_, height_}; }

// For a control with no frame, client size equals size.
void TControl::SetClientWidth(int v) { SetWidth(v); }
void TControl::SetClientHeight(int v) { SetHeight(v); }
void TControl::SetClientSize(int w, int h) {
    SetClientWidth(w);
    SetClientHeight(h);
}

// A windowed control with a handle asks the window system. Otherwise the offsets are summed up the
// parent chain: parent origin (100, 50) with left 10 and top 20 gives (110, 70).
POINT TControl::ClientOrigin() {
    if (auto* w = dynamic_cast<TWinControl*>(this); w && w->HandleAllocated()) {
        POINT p{0, 0};
        win::ClientToScreen(w->WindowHandle(), &p);
        return p;
    }
    if (!parent_) return {left_, top_};
    POINT p = parent_->ClientOrigin();
    return {p.x + left_, p.y + top_};
}

POINT TControl::ClientToScreen(POINT p) {
    POINT o = ClientOrigin();
    return {p.x + o.x, p.y + o.y};
}

POINT TControl::ScreenToClient(POINT p) {
    POINT o = ClientOrigin();
    return {p.x - o.x, p.y - o.y};
}

void TControl::RequestAlign() {
    if (parent_) parent_->Realign();
}

// The anchors are set only when leaving alNone outside loading, so anchors read from a stream are
// kept; alCustom leaves them as they are.
void TControl::SetAlign(TAlign v) {
    if (v == align_) return;
    TAlign old = align_;
    align_ = v;
    // A control taking the whole width or height keeps its size when it lets go.
    if (old == alNone && !ComponentState().Contains(csLoading)) {
        if (v == alLeft || v == alRight)
            anchors_ = TAnchors{akLeft, akTop, akBottom};
        else if (v == alTop || v == alBottom)
            anchors_ = TAnchors{akLeft, akTop, akRight};
        else if (v == alClient)
            anchors_ = TAnchors{akLeft, akTop, akRight, akBottom};
    }
    RequestAlign();
}

void TControl::SetAnchors(TAnchors v) { anchors_ = v; }

// VisibleChanging runs before the flag changes, and CM_VISIBLECHANGED carries the new value in
// WParam.
void TControl::SetVisible(bool v) {
    if (v == visible_) return;
    VisibleChanging();
    visible_ = v;
    Perform(CM_VISIBLECHANGED, v);
    RequestAlign();
}

// The recursion shows each hidden ancestor from the top down before this control.
void TControl::Show() {
    if (parent_) parent_->Show();
    SetVisible(true);
}

// Dispatch's CM_ENABLEDCHANGED case invalidates the control so it repaints in its new state.
void TControl::SetEnabled(bool v) {
    if (v == enabled_) return;
    enabled_ = v;
    Perform(CM_ENABLEDCHANGED);
}

std::string TControl::GetText() { return text_; }

void TControl::SetTextBuf(const std::string& v) { SetTextMessage(this, v); }

// An equal text does nothing. text_ is assigned even if the WM_SETTEXT from SetTextBuf never
// reached DefaultHandler, and CM_TEXTCHANGED then invalidates the control.
void TControl::SetText(const std::string& v) {
    if (GetText() == v) return;
    SetTextBuf(v);
    text_ = v;
    Perform(CM_TEXTCHANGED);
}

// Any change to font_, including one made by the user, stops the control following its parent's
// font.
void TControl::FontChanged() {
    parentFont_ = false;
    Perform(CM_FONTCHANGED);
}

// Turning the flag on takes the parent's font at once; turning it off keeps the current font.
void TControl::SetParentFont(bool v) {
    if (v == parentFont_) return;
    parentFont_ = v;
    if (v && parent_) Perform(CM_PARENTFONTCHANGED);
}

// Setting a colour explicitly, even the current one, stops the control following its parent's
// colour.
void TControl::SetColor(TColor v) {
    if (v == color_) {
        parentColor_ = false;
        return;
    }
    color_ = v;
    parentColor_ = false;
    Perform(CM_COLORCHANGED);
}

void TControl::SetParentColor(bool v) {
    if (v == parentColor_) return;
    parentColor_ = v;
    if (v && parent_) Perform(CM_PARENTCOLORCHANGED);
}

// As with SetColor, an explicit value ends parent following before the equality check.
void TControl::SetCtl3D(bool v) {
    parentCtl3D_ = false;
    if (v == ctl3D_) return;
    ctl3D_ = v;
    Perform(CM_CTL3DCHANGED);
}

void TControl::SetParentCtl3D(bool v) {
    if (v == parentCtl3D_) return;
    parentCtl3D_ = v;
    if (v && parent_) Perform(CM_PARENTCTL3DCHANGED);
}

// Clears parentShowHint_ first, so even a repeated value ends parent following.
void TControl::SetShowHint(bool v) {
    parentShowHint_ = false;
    if (v == showHint_) return;
    showHint_ = v;
    Perform(CM_SHOWHINTCHANGED);
}

void TControl::SetParentShowHint(bool v) {
    if (v == parentShowHint_) return;
    parentShowHint_ = v;
    if (v && parent_) Perform(CM_PARENTSHOWHINTCHANGED);
}

// --- reading order ---

void TControl::SetBiDiMode(TBiDiMode v) {
    // Clears parentBiDiMode_ first, so even a repeated value ends parent following.
    parentBiDiMode_ = false;
    if (v == biDiMode_) return;
    biDiMode_ = v;
    Perform(CM_BIDIMODECHANGED);
}

void TControl::SetParentBiDiMode(bool v) {
    if (v == parentBiDiMode_) return;
    parentBiDiMode_ = v;
    if (v && parent_) Perform(CM_PARENTBIDIMODECHANGED);
}

// Right-to-left applies only on a Middle East locale. Alignment needs bdRightToLeft exactly,
// reading takes any mode except bdLeftToRight, and the scroll bar takes RightToLeft or
// RightToLeftNoAlign.
bool TControl::UseRightToLeftAlignment() const { return SysLocale().MiddleEast && biDiMode_ == bdRightToLeft; }

bool TControl::UseRightToLeftReading() const { return SysLocale().MiddleEast && biDiMode_ != bdLeftToRight; }

bool TControl::UseRightToLeftScrollBar() const {
    return SysLocale().MiddleEast && (biDiMode_ == bdRightToLeft || biDiMode_ == bdRightToLeftNoAlign);
}

bool TControl::IsRightToLeft() const { return SysLocale().MiddleEast && biDiMode_ != bdLeftToRight; }

// Mirrors horizontal alignment: DT_RIGHT becomes left (DT_LEFT is 0), left becomes DT_RIGHT, and
// DT_CENTER stays. Example: DT_LEFT|DT_VCENTER under bdRightToLeft gives
// DT_RIGHT|DT_VCENTER|DT_RTLREADING.
UINT TControl::DrawTextBiDiModeFlags(UINT flags) const {
    if (UseRightToLeftAlignment()) {
        if (flags & DT_RIGHT)
            flags &= ~DT_RIGHT;
        else if (!(flags & DT_CENTER))
            flags |= DT_RIGHT;
    }
    return flags | DrawTextBiDiModeFlagsReadingOnly();
}

UINT TControl::DrawTextBiDiModeFlagsReadingOnly() const { return UseRightToLeftReading() ? DT_RTLREADING : 0; }

// --- dragging ---

void TControl::BeginDrag(bool immediate, int threshold) { TDragEngine::Begin(this, immediate, threshold); }

// Only the control that is the current drag source can end the drag.
void TControl::EndDrag(bool drop) {
    if (Dragging()) TDragEngine::End(drop);
}

bool TControl::Dragging() const { return TDragEngine::Source() == this; }

// The global Mouse object supplies whether the drag starts at once and how far the mouse must move
// first.
void TControl::BeginAutoDrag() { BeginDrag(Mouse->DragImmediate(), Mouse->DragThreshold()); }

void TControl::DoStartDrag(TDragObject*& dragObject) {
    if (OnStartDrag) OnStartDrag(this, dragObject);
}

void TControl::DoEndDrag(TObject* target, int x, int y) {
    if (OnEndDrag) OnEndDrag(this, target, x, y);
}

void TControl::DoStartDock(TDragDockObject*& dragObject) {
    if (OnStartDock) OnStartDock(this, dragObject);
}

void TControl::DoEndDock(TObject* target, int x, int y) {
    if (OnEndDock) OnEndDock(this, target, x, y);
}

// Without a handler, nothing is accepted.
void TControl::DragOver(TObject* source, int x, int y, TDragState state, bool& accept) {
    accept = false;
    if (!OnDragOver) return;
    // Preset to true, so a handler that leaves accept alone accepts the drop.
    accept = true;
    OnDragOver(this, source, x, y, state, accept);
}

void TControl::DragDrop(TObject* source, int x, int y) {
    if (OnDragDrop) OnDragDrop(this, source, x, y);
}

void TControl::DoContextPopup(POINT mousePos, bool& handled) {
    if (OnContextPopup) OnContextPopup(this, mousePos, handled);
}

void TControl::SetCursor(TCursor v) {
    if (v == cursor_) return;
    cursor_ = v;
    Perform(CM_CURSORCHANGED);
}

// The free notification lets Notification clear popupMenu_ when the menu is destroyed; the old
// menu's notification is removed first.
void TControl::SetPopupMenu(TPopupMenu* v) {
    if (popupMenu_) popupMenu_->RemoveFreeNotification(this);
    popupMenu_ = v;
    if (v) v->FreeNotification(this);
}

// Drops the popup menu or action reference when that component is being removed, so no pointer to
// it remains.
void TControl::Notification(TComponent* component, TOperation operation) {
    TComponent::Notification(component, operation);
    if (operation == opRemove) {
        if (component == popupMenu_) popupMenu_ = nullptr;
        if (actionLink_ && component == actionLink_->Action()) actionLink_.reset();
    }
}

TBasicAction* TControl::Action() const { return actionLink_ ? actionLink_->Action() : nullptr; }

// A null action drops the link. The link is created once and then reused for later actions.
void TControl::SetAction(TBasicAction* action) {
    if (!action) {
        actionLink_.reset();
        return;
    }
    if (!actionLink_) actionLink_ = std::make_unique<TControlActionLink>(this);
    actionLink_->SetAction(action);
    action->FreeNotification(this);
    // While loading, checkDefaults is true, so values read from the stream are kept.
    ActionChange(action, ComponentState().Contains(csLoading));
}

// Returns false when the action does not handle this control as its target; otherwise it runs the
// action on it.
bool TControl::ExecuteAction(TBasicAction* action) {
    if (!action->HandlesTarget(this)) return false;
    action->ExecuteTarget(this);
    return true;
}

bool TControl::UpdateAction(TBasicAction* action) {
    if (!action->HandlesTarget(this)) return false;
    action->UpdateTarget(this);
    return true;
}

// Non-action senders are ignored. With checkDefaults, only properties still at their defaults are
// overwritten.
void TControl::ActionChange(TObject* sender, bool checkDefaults) {
    auto* a = dynamic_cast<TCustomAction*>(sender);
    if (!a) return;
    // Example: a control named Button1 whose caption is "Button1" takes the action's caption,
    // while a stored "OK" stays.
    if (!checkDefaults || Caption().empty() || Caption() == Name()) SetCaption(a->Caption());
    if (!checkDefaults || Enabled()) SetEnabled(a->Enabled());
    if (!checkDefaults || Hint().empty()) SetHint(a->Hint());
    if (!checkDefaults || Visible()) SetVisible(a->Visible());
}

void TControl::Changed() { ChangedNotice(this, this); }

// A graphic control paints on its parent's window, so its bounds are invalidated there. Nothing
// happens if the parent has no handle or the control is hidden.
void TControl::Invalidate() {
    if (!parent_ || !parent_->HandleAllocated() || !visible_) return;
    RECT r = BoundsRect();
    // The background is erased unless the control declares itself opaque.
    InvalidateRect(parent_->WindowHandle(), &r, !controlStyle_.Contains(csOpaque));
}

void TControl::Repaint() {
    Invalidate();
    Update();
}

void TControl::Update() {
    if (parent_) parent_->Update();
}

// Shifts the viewport origin so the control paints at (x, y), then restores it. Calling Dispatch
// directly bypasses WindowProc.
void TControl::PaintTo(HDC dc, int x, int y) {
    Message m = control::PaintMessage(dc);
    POINT old;
    SetViewportOrgEx(dc, x, y, &old);
    Dispatch(m);
    SetViewportOrgEx(dc, old.x, old.y, nullptr);
}

// Requires this control and every ancestor to be visible; a control without a parent is not
// showing.
bool TControl::Showing() const { return visible_ && parent_ && parent_->Showing(); }

// The order of the parent's controls_ is the paint order, with the last one in front; a windowed
// control also moves its window to the top.
void TControl::BringToFront() {
    if (!parent_) return;
    auto& v = parent_->controls_;
    v.erase(std::find(v.begin(), v.end(), this));
    v.push_back(this);
    if (auto* w = dynamic_cast<TWinControl*>(this); w && w->HandleAllocated())
        SetWindowPos(w->WindowHandle(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    Invalidate();
}

void TControl::SendToBack() {
    if (!parent_) return;
    auto& v = parent_->controls_;
    v.erase(std::find(v.begin(), v.end(), this));
    v.insert(v.begin(), this);
    if (auto* w = dynamic_cast<TWinControl*>(this); w && w->HandleAllocated())
        SetWindowPos(w->WindowHandle(), HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    Invalidate();
}

TComponent* TControl::GetParentComponent() const { return parent_; }

// A parent that is not a TWinControl is ignored.
void TControl::SetParentComponent(TComponent* parent) {
    if (auto* w = dynamic_cast<TWinControl*>(parent)) SetParent(w);
}

// Parent-following properties skipped during loading are pulled from the parent here.
void TControl::Loaded() {
    TComponent::Loaded();
    if (parent_) {
        if (parentColor_) Perform(CM_PARENTCOLORCHANGED);
        if (parentFont_) Perform(CM_PARENTFONTCHANGED);
        if (parentShowHint_) Perform(CM_PARENTSHOWHINTCHANGED);
        if (parentBiDiMode_) Perform(CM_PARENTBIDIMODECHANGED);
    }
    int w = width_, h = height_; // the Constraints are read after the size
    ConstrainSize(w, h);
    if (w != width_ || h != height_) SetBounds(left_, top_, w, h);
    // Reapplies the action, keeping property values that were read from the stream.
    if (actionLink_) ActionChange(actionLink_->Action(), true);
}

} // namespace tv
