/*
 * A calculator control whose panels, display label and buttons are read from a form definition and
 * then scaled to the screen's resolution and font. Each button's Tag picks a key from kButtonKeys,
 * and typed keys feed into the same HandleCalcKey. HandleCalcKey runs a state machine of ready,
 * entering and error, keeping a pending operator and first operand, with the display label's text
 * as the current number. RefreshEqualCaption shows "=" or "Ok" on the equals button.
 * TPopupCalculatorEh uses that caption to decide whether Enter closes the drop-down, stays
 * non-activating, draws its own border and reports closing to an IPopupOwnerEh owner.
 */
#include "editors/calculator.h"

#include <cmath>

#include "core/formreader.h"
#include "core/strutils.h"
#include "core/sysformat.h"
#include "editors/editbuttoncontrol.h"
#include "framework/ui/basiccontrols.h"
#include "framework/ui/screen.h"
#include "framework/ui/uimessages.h"
#include "platform/clipboard/clipboard.h"
#include "platform/gdi/gdi.h"
#include "platform/window/input.h"
#include "platform/window/messages.h"
#include "platform/window/paint.h"
#include "platform/window/styles.h"
#include "platform/window/sysmetrics.h"

namespace tv {

using namespace win;

namespace {

constexpr const char* kDefinition = "forms/TCALCULATOREH.dfm";

// The key each button sends, by its Tag.
constexpr char32_t kButtonKeys[] = {0,   '7', '8', '9', '/', 'S', 'C', '4', '5', '6', '*', '%',
                                    'A', '1', '2', '3', '-', 'R', 8,   '0', 'I', '.', '+', '='};

// Measures in a memory DC compatible with the screen. The canvas is detached from the DC before
// the DC is deleted.
int MeasureZeroHeight(TFont* font) {
    HDC dc = CreateCompatibleDC(nullptr);
    TCanvas c;
    c.SetHandle(dc);
    c.Font()->Assign(font);
    int h = c.TextHeight("0");
    c.SetHandle(nullptr);
    DeleteDC(dc);
    return h;
}

// Scales a control by m/d with integer division and recurses into the children of window controls.
// For example, m = 16 and d = 13 turn a left of 26 into 32.
void ScaleControl(TControl* c, int m, int d) {
    c->SetBounds(c->Left() * m / d, c->Top() * m / d, c->Width() * m / d, c->Height() * m / d);
    if (auto* w = dynamic_cast<TWinControl*>(c))
        for (int i = 0; i < w->ControlCount(); ++i) ScaleControl(w->Controls(i), m, d);
}

// Enter (13) and '=' count as operators: they finish the pending operation and store themselves as
// one that computes nothing.
bool IsOperatorKey(char32_t k) {
    return k == 13 || k == '%' || k == '*' || k == '+' || k == '-' || k == '/' || k == '=';
}

} // namespace

TCalculatorEh::TCalculatorEh(TComponent* owner) : TCustomControl(owner) {
    SetColor(clWindow);
    ReadDefinition();
}

TCalculatorEh::~TCalculatorEh() = default;

// The properties marked Stored(false) are taken from the definition but never written back; they
// only feed the scaling in ReadDefinition.
void TCalculatorEh::Publish(TPublisher& p) {
    p.Enum("BorderStyle", &TCalculatorEh::BorderStyle, &TCalculatorEh::SetBorderStyle, TBorderStyleInfo)
        .Default(bsNone);
    p.Integer("ClientHeight", &TCalculatorEh::StoredClientHeight, &TCalculatorEh::SetStoredClientHeight).Stored(false);
    p.Integer("ClientWidth", &TCalculatorEh::StoredClientWidth, &TCalculatorEh::SetStoredClientWidth).Stored(false);
    p.Boolean("OldCreateOrder", &TCalculatorEh::OldCreateOrder, &TCalculatorEh::SetOldCreateOrder).Stored(false);
    p.Integer("PixelsPerInch", &TCalculatorEh::PixelsPerInch, &TCalculatorEh::SetPixelsPerInch).Stored(false);
    p.Integer("TextHeight", &TCalculatorEh::TextHeight, &TCalculatorEh::SetTextHeight).Stored(false);
    p.Method("SpeedButtonClick", &TCalculatorEh::SpeedButtonClick);
}

// The reader creates controls only from the classes registered here.
void TCalculatorEh::ReadDefinition() {
    RegisterClasses({TPanel::StaticClass(), TLabel::StaticClass(), TSpeedButtonEh::StaticClass()});
    int screenPpi = Screen ? Screen->PixelsPerInch() : ScreenPixelsPerInch();
    // The fields are zeroed so that a definition lacking them skips the scaling steps below.
    pixelsPerInch_ = 0;
    textHeight_ = 0;
    // While reading_ is set, the size setters only record values, and it is reset even when
    // reading fails.
    reading_ = true;
    try {
        ReadComponentRes(kDefinition, this);
    } catch (...) {
        reading_ = false;
        throw;
    }
    reading_ = false;
    // For example, a definition saved at 96 pixels per inch with font height -11 gets -11*120/96 =
    // -13 on a 120-pixel-per-inch screen.
    if (pixelsPerInch_ > 0 && textHeight_ > 0 && pixelsPerInch_ != screenPpi)
        Font()->SetHeight(Font()->Height() * screenPpi / pixelsPerInch_);
    pixelsPerInch_ = screenPpi;
    // Fonts measure differently from screen to screen: the layout follows
    // the height of a digit.
    int measured = MeasureZeroHeight(Font());
    // For example, a stored digit height of 13 measured now as 16 scales every control, and the
    // recorded client size, by 16/13.
    if (textHeight_ > 0 && measured > 0 && measured != textHeight_) {
        for (int i = 0; i < ControlCount(); ++i) ScaleControl(Controls(i), measured, textHeight_);
        notedWidth_ = notedWidth_ * measured / textHeight_;
        notedHeight_ = notedHeight_ * measured / textHeight_;
    }
    // Either lookup may give null, and the users of display_ and equal_ check for that.
    display_ = dynamic_cast<TLabel*>(FindComponent("TextBox"));
    equal_ = dynamic_cast<TSpeedButtonEh*>(FindComponent("spEqual"));
    for (int i = 0; i < ComponentCount(); ++i)
        if (auto* b = dynamic_cast<TSpeedButtonEh*>(Components(i))) {
            b->SetStyle(ebsGlyphEh);
            b->SetActive(true);
        }
    Perform(CM_PARENTBIDIMODECHANGED, 0, 0);
    AdjustToClientSize();
    Clear();
}

void TCalculatorEh::SetStoredClientWidth(int v) {
    notedWidth_ = v;
    if (!reading_) AdjustToClientSize();
}

void TCalculatorEh::SetStoredClientHeight(int v) {
    notedHeight_ = v;
    if (!reading_) AdjustToClientSize();
}

void TCalculatorEh::SetPixelsPerInch(int v) {
    // Only 0 or values above 35 are accepted; anything else leaves the previous value.
    if (v == 0 || v > 35) pixelsPerInch_ = v;
}

int TCalculatorEh::FrameWidth() const {
    // Only bsSingle has a frame: an edge with Ctl3D, otherwise a thin border.
    if (borderStyle_ != bsSingle) return 0;
    return Ctl3D() ? GetSystemMetrics(SM_CXEDGE) : GetSystemMetrics(SM_CXBORDER);
}

void TCalculatorEh::AdjustToClientSize() {
    int f = FrameWidth();
    // The outer size is the recorded client size plus a frame on each side.
    SetBounds(Left(), Top(), notedWidth_ + 2 * f, notedHeight_ + 2 * f);
}

void TCalculatorEh::SetBorderStyle(TBorderStyle v) {
    if (borderStyle_ == v) return;
    borderStyle_ = v;
    if (!reading_) AdjustToClientSize();
    // The border comes from the window style set in CreateParams, so a live window is recreated to
    // show it.
    if (HandleAllocated()) RecreateWnd();
}

void TCalculatorEh::CreateParams(TCreateParams& params) {
    TCustomControl::CreateParams(params);
    if (borderStyle_ == bsSingle) {
        if (Ctl3D()) {
            params.ExStyle |= WS_EX_CLIENTEDGE;
        } else {
            params.Style |= WS_BORDER;
        }
    }
}

std::string TCalculatorEh::DisplayText() { return display_ ? display_->Caption() : std::string(); }

void TCalculatorEh::SetText(const std::string& text) {
    if (display_) display_->SetCaption(text);
}

// In the error state the value reads 0. "12," fails to parse but "12,0" succeeds, giving 12. Text
// that fails both ways gives 0.
double TCalculatorEh::DisplayValue() {
    if (state_ == kError) return 0;
    std::string t = Trim(DisplayText());
    double v = 0;
    if (TryStrToFloat(t, v)) return v;
    // A separator just typed ("12,") reads as the number before it.
    if (TryStrToFloat(t + "0", v)) return v;
    return 0;
}

// General format with at most 15 significant digits.
void TCalculatorEh::SetDisplayValue(double v) { SetText(FloatToStrF(v, ffGeneral, 15, 0)); }

void TCalculatorEh::ShowError() {
    state_ = kError;
    SetText("Error");
}

void TCalculatorEh::BeginEntry() {
    // A number is started only from ready: the display becomes "0", and later calls while entering
    // keep the text.
    if (state_ != kReady) return;
    state_ = kEntering;
    SetText("0");
}

void TCalculatorEh::Clear() {
    state_ = kReady;
    SetDisplayValue(0);
    // '=' as the operator means nothing is pending.
    operator_ = '=';
    operand_ = 0;
    RefreshEqualCaption();
}

void TCalculatorEh::RefreshEqualCaption() {
    if (!equal_) return;
    bool pending = operator_ == '*' || operator_ == '+' || operator_ == '-' || operator_ == '/';
    // Shows "=" only while a second number is being typed after + - * or / and the operand is
    // non-zero; otherwise it shows "Ok".
    equal_->SetCaption(operand_ != 0 && state_ == kEntering && pending ? "=" : "Ok");
}

void TCalculatorEh::HandleCalcKey(char32_t key) {
    if (key >= 'a' && key <= 'z') key -= 'a' - 'A';
    // In the error state every key but C (lower case included) becomes 0 and does nothing.
    if (state_ == kError && key != 'C') key = 0;
    char sep = FormatSettings.DecimalSeparator;
    // The locale separator, ',' or '.' all add the locale separator, and only once per number.
    if (key == char32_t(sep) || key == ',' || key == '.') {
        BeginEntry();
        std::string t = DisplayText();
        if (t.find(sep) == std::string::npos) SetText(t + sep);
        return;
    }
    if (IsOperatorKey(key)) {
        // Pressing an operator while typing applies the pending one, with the display as the
        // second operand. Pressing it while ready only replaces the pending operator.
        if (state_ == kEntering) {
            state_ = kReady;
            double x = DisplayValue();
            // Percent takes x/100 beside * or /, and beside + or - a percentage of the operand.
            // For example, 200 + 10 % gives x = 20 and shows 220.
            if (key == '%') {
                if (operator_ == '*' || operator_ == '/') {
                    x = x / 100;
                } else if (operator_ == '+' || operator_ == '-') {
                    x = operand_ * x / 100;
                }
            }
            switch (operator_) {
            case '*': SetDisplayValue(operand_ * x); break;
            case '+': SetDisplayValue(operand_ + x); break;
            case '-': SetDisplayValue(operand_ - x); break;
            case '/':
                if (x == 0) {
                    ShowError();
                } else {
                    SetDisplayValue(operand_ / x);
                }
                break;
            default: break;
            }
        }
        operator_ = key;
        operand_ = DisplayValue();
    } else if (key >= '0' && key <= '9') {
        BeginEntry();
        std::string t = DisplayText();
        if (t == "0") t.clear();
        size_t limit = t.find('-') != std::string::npos ? 16 : 15;
        if (t.find('E') == std::string::npos && t.size() < limit) t += char(key);
        SetText(t);
    } else {
        switch (key) {
        // Ctrl+C copies the display text.
        case 3:
            if (OpenClipboard(nullptr)) {
                EmptyClipboard();
                SetClipboardText(DisplayText());
                CloseClipboard();
            }
            break;
        case 8: {
            BeginEntry();
            std::string t = DisplayText();
            // Backspace on a single digit, or on "-" with one digit, leaves "0".
            if (t.size() == 1 || (t.size() == 2 && t[0] == '-')) {
                SetText("0");
            } else if (!t.empty()) {
                SetText(t.substr(0, t.size() - 1));
            }
            break;
        }
        // Ctrl+V reads the clipboard text as a number and shows it without changing the state.
        case 22: {
            std::string text;
            bool got = false;
            if (OpenClipboard(nullptr)) {
                got = GetClipboardText(text);
                CloseClipboard();
            }
            if (got) SetDisplayValue(StrToFloat(Trim(text)));
            break;
        }
        case 27:
        case 'C': Clear(); break;
        case 'I': SetDisplayValue(-DisplayValue()); break;
        // The reciprocal and square root end entry, so the next digit starts a new number; 0 and
        // negatives respectively show Error.
        case 'R':
            if (state_ == kReady || state_ == kEntering) {
                state_ = kReady;
                double v = DisplayValue();
                if (v == 0) {
                    ShowError();
                } else {
                    SetDisplayValue(1 / v);
                }
            }
            break;
        case 'S':
            if (state_ == kReady || state_ == kEntering) {
                state_ = kReady;
                double v = DisplayValue();
                if (v < 0) {
                    ShowError();
                } else {
                    SetDisplayValue(std::sqrt(v));
                }
            }
            break;
        default: break;
        }
    }
    RefreshEqualCaption();
}

void TCalculatorEh::SpeedButtonClick(TObject* sender) {
    auto* c = dynamic_cast<TComponent*>(sender);
    std::intptr_t tag = c ? c->Tag() : 0;
    // Tag 0 or a tag outside the table gives key 0, which does nothing.
    char32_t key = tag > 0 && tag < std::intptr_t(std::size(kButtonKeys)) ? kButtonKeys[tag] : 0;
    // The decimal button sends the separator of the locale.
    if (key == '.') key = char32_t(FormatSettings.DecimalSeparator);
    HandleCalcKey(key);
}

void TCalculatorEh::KeyDown(WORD& key, TShiftState shift) {
    TCustomControl::KeyDown(key, shift);
    // Delete acts as C, so it also clears the error state.
    if (key == VK_DELETE) HandleCalcKey('C');
}

void TCalculatorEh::KeyPress(char32_t& key) {
    TCustomControl::KeyPress(key);
    // A key the inherited handler sets to 0 is not processed.
    if (key != 0) HandleCalcKey(key);
}

bool TCalculatorEh::DoMouseWheelDown(TShiftState shift, POINT mousePos) {
    bool handled = TCustomControl::DoMouseWheelDown(shift, mousePos);
    // Unless the base handles it, the wheel steps the shown value by 1. True is always returned,
    // so the wheel never reaches the parent.
    if (!handled && state_ != kError) SetDisplayValue(DisplayValue() - 1);
    return true;
}

bool TCalculatorEh::DoMouseWheelUp(TShiftState shift, POINT mousePos) {
    bool handled = TCustomControl::DoMouseWheelUp(shift, mousePos);
    if (!handled && state_ != kError) SetDisplayValue(DisplayValue() + 1);
    return true;
}

// --- the drop-down ------------------------------------------------------------------

TPopupCalculatorEh::TPopupCalculatorEh(TComponent* owner) : TCalculatorEh(owner) {
    // Resizes with this class's frame width, since the base constructor sized it before this
    // object was fully built.
    SetControlStyle(ControlStyle() + TControlStyle{csReplicatable});
    SetParentCtl3D(false);
    SetCtl3D(true);
    SetTabStop(false);
    SetFlat(true);
    AdjustToClientSize();
}

// 2 matches the two-pixel border reserved in WM_NCCALCSIZE, and 1 matches WS_BORDER.
int TPopupCalculatorEh::FrameWidth() const { return Ctl3D() ? 2 : 1; }

void TPopupCalculatorEh::CreateParams(TCreateParams& params) {
    TCalculatorEh::CreateParams(params);
    // The inherited styles are replaced, not added to: a tool window popup whose covered pixels
    // the system saves and restores.
    params.Style = WS_POPUP | WS_CLIPCHILDREN;
    if (!Ctl3D()) params.Style |= WS_BORDER;
    params.ExStyle = WS_EX_TOOLWINDOW;
    params.WindowClass.style |= CS_SAVEBITS;
}

void TPopupCalculatorEh::CloseUp(bool accept) {
    // Tells the owner only when it implements IPopupOwnerEh; otherwise nothing happens.
    if (auto* o = dynamic_cast<IPopupOwnerEh*>(Owner())) o->CloseDropDown(accept);
}

void TPopupCalculatorEh::Dispatch(Message& msg) {
    switch (msg.Msg) {
    // Clicks do not activate the popup, so focus stays with the editor that opened it.
    case WM_MOUSEACTIVATE: msg.Result = MA_NOACTIVATE; return;
    // Arrows, Tab and every other key stay with the calculator instead of moving dialog focus.
    case WM_GETDLGCODE: msg.Result = DLGC_WANTARROWS | DLGC_WANTTAB | DLGC_WANTALLKEYS; return;
    case CM_WANTSPECIALKEY:
        // Return closes accepting the value and Escape closes discarding it.
        if (msg.WParam == VK_RETURN || msg.WParam == VK_ESCAPE) {
            CloseUp(msg.WParam == VK_RETURN);
            msg.Result = 1;
            return;
        }
        break;
    case WM_POPUPCLOSE_EH: CloseUp(false); return;
    // Size and window style depend on Ctl3D, so both are rebuilt.
    case CM_CTL3DCHANGED:
        TCalculatorEh::Dispatch(msg);
        AdjustToClientSize();
        if (HandleAllocated()) RecreateWnd();
        return;
    case WM_NCCALCSIZE:
        if (Ctl3D()) {
            auto* p = reinterpret_cast<NCCALCSIZE_PARAMS*>(msg.LParam);
            RECT& r = p->rgrc[0];
            // Reserves two pixels on each side for the frame drawn in WM_NCPAINT.
            r = RECT{r.left + 2, r.top + 2, r.right - 2, r.bottom - 2};
            msg.Result = 0;
            return;
        }
        break;
    case WM_NCPAINT:
        if (Ctl3D()) {
            HDC dc = GetWindowDC(Handle());
            RECT r{0, 0, Width(), Height()};
            // A dark-shadow outer line, then a raised inner edge one pixel inside it.
            HBRUSH b = CreateSolidBrush(GetSysColor(COLOR_3DDKSHADOW));
            FrameRect(dc, &r, b);
            DeleteObject(b);
            r = RECT{1, 1, Width() - 1, Height() - 1};
            DrawEdge(dc, &r, BDR_RAISEDINNER, BF_RECT);
            ReleaseDC(Handle(), dc);
            msg.Result = 0;
            return;
        }
        break;
    default: break;
    }
    TCalculatorEh::Dispatch(msg);
}

void TPopupCalculatorEh::KeyDown(WORD& key, TShiftState shift) {
    TCalculatorEh::KeyDown(key, shift);
    if (key == VK_ESCAPE) {
        CloseUp(false);
        // Zeroing the key stops further processing of Escape.
        key = 0;
    }
}

void TPopupCalculatorEh::HandleCalcKey(char32_t key) {
    // For example, after "5 + 3" the caption is "=", so Enter shows 8 and the caption turns to
    // "Ok"; only the next Enter closes.
    if ((key == 13 || key == '=') && GetEnterCanClose()) {
        CloseUp(true);
        return;
    }
    TCalculatorEh::HandleCalcKey(key);
}

// Without an equals button, Enter always closes.
bool TPopupCalculatorEh::GetEnterCanClose() { return !EqualButton() || EqualButton()->Caption() == "Ok"; }

Variant TPopupCalculatorEh::GetValue() {
    // The error state gives an Empty variant.
    if (InError()) return Variant();
    return Variant(DisplayValue());
}

void TPopupCalculatorEh::SetValue(const Variant& value) {
    Clear();
    // Null and Empty leave the cleared display at 0.
    if (value.IsNull() || value.IsEmpty()) return;
    SetDisplayValue(value.AsDouble());
}

void TPopupCalculatorEh::SetFlat(bool flat) {
    if (flat_ == flat) return;
    flat_ = flat;
    // Applies the look to every speed button the calculator owns.
    for (int i = 0; i < ComponentCount(); ++i)
        if (auto* b = dynamic_cast<TSpeedButtonEh*>(Components(i))) b->SetFlat(flat);
}

} // namespace tv
