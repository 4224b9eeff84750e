/*
 * Wraps the platform's standard edit window as a single-line text control. Read-only, maximum
 * length, password character, modified flag and text are kept in fields. InitializeWindow pushes
 * them into each new window, and setters push the live ones again. Case, hide-selection and border
 * exist only as window styles, so CreateParams applies them and a change needs RecreateWnd. Text
 * and the modified flag are read from the window while it exists and from the fields otherwise.
 * OnChange fires for typing and for text the program sets, but not while the window is being
 * filled at creation.
 */
#include "framework/ui/stdctrls/edit.h"

#include "core/strutils.h"
#include "framework/ui/forms.h"
#include "framework/ui/stdctrls/controlcolor.h"
#include "platform/controls/controlmessages.h"
#include "platform/controls/edit.h"
#include "platform/controls/editmessages.h"
#include "platform/controls/standardclasses.h"
#include "platform/gdi/dc.h"
#include "platform/window/queue.h"

namespace tv {

using namespace tv::win;

// Lets the publisher store CharCase by name.
const TEnumInfo TEditCharCaseInfo{"TEditCharCase", {"ecNormal", "ecUpperCase", "ecLowerCase"}};

TCustomEdit::TCustomEdit(TComponent* owner) : TWinControl(owner), brush_(std::make_unique<TBrush>()) {
    controlStyle_ = TControlStyle{csCaptureMouse, csClickEvents, csSetCaption, csDoubleClicks, csFixedHeight};
    SetBounds(0, 0, 121, 21);
    SetTabStop(true);
    SetParentColor(false);
}

TCustomEdit::~TCustomEdit() = default;

void TCustomEdit::Publish(TPublisher& p) {
    p.Boolean("AutoSelect", &TCustomEdit::AutoSelect, &TCustomEdit::SetAutoSelect).Default(true);
    p.Enum("BorderStyle", &TCustomEdit::BorderStyle, &TCustomEdit::SetBorderStyle, TBorderStyleInfo).Default(bsSingle);
    p.Enum("CharCase", &TCustomEdit::CharCase, &TCustomEdit::SetCharCase, TEditCharCaseInfo).Default(ecNormal);
    p.Boolean("HideSelection", &TCustomEdit::HideSelection, &TCustomEdit::SetHideSelection).Default(true);
    p.Integer("MaxLength", &TCustomEdit::MaxLength, &TCustomEdit::SetMaxLength).Default(0);
    p.Boolean("ReadOnly", &TCustomEdit::ReadOnly, &TCustomEdit::SetReadOnly).Default(false);
    p.Event("OnChange", &TCustomEdit::OnChange);
}

// Takes the registered edit class's window procedure into defProc_ and borrows its cursor; if the
// lookup fails, both stay as they were.
void TCustomEdit::UseEditClass(TCreateParams& p) {
    RegisterStandardClasses();
    WNDCLASS wc;
    if (GetClassInfo(WC_EDIT, &wc)) {
        defProc_ = wc.lpfnWndProc;
        p.WindowClass.hCursor = wc.hCursor;
    }
}

void TCustomEdit::CreateParams(TCreateParams& p) {
    TWinControl::CreateParams(p);
    UseEditClass(p);
    // Auto-scroll lets input run past the edge of the box instead of stopping at its width.
    p.Style |= ES_AUTOHSCROLL | ES_AUTOVSCROLL;
    if (readOnly_) p.Style |= ES_READONLY;
    if (!hideSelection_) p.Style |= ES_NOHIDESEL;
    if (charCase_ == ecUpperCase) p.Style |= ES_UPPERCASE;
    if (charCase_ == ecLowerCase) p.Style |= ES_LOWERCASE;
    if (passwordChar_) p.Style |= ES_PASSWORD;
    // A single border is a sunken client edge with the 3D look and a flat border without it;
    // bsNone adds neither.
    if (borderStyle_ == bsSingle) {
        if (Ctl3D())
            p.ExStyle |= WS_EX_CLIENTEDGE;
        else
            p.Style |= WS_BORDER;
    }
}

void TCustomEdit::InitializeWindow() {
    control::SetFont(handle_, Font()->Handle(), false);
    // A maxLength_ of 0 is passed as it is; SetMaxLength has already clamped negatives to 0.
    edit::LimitText(handle_, maxLength_);
    edit::SetPasswordChar(handle_, passwordChar_);
    // Restores the flag that DestroyWnd saved, so the modified state survives RecreateWnd, for
    // example after SetCharCase.
    edit::SetModify(handle_, modified_);
    // The window was made with the text; it is no user's edit.
    if (GetWindowText(handle_) != text_) {
        // While creatingWnd_ is set, Dispatch does not raise OnChange for the change notification
        // this write causes.
        creatingWnd_ = true;
        SetWindowText(handle_, text_);
        creatingWnd_ = false;
    }
}

void TCustomEdit::DestroyWnd() {
    // The window's flag is the live one; it is saved before the window goes so Modified answers
    // correctly without a window.
    if (handle_) modified_ = edit::GetModify(handle_);
    TWinControl::DestroyWnd();
}

std::string TCustomEdit::GetText() {
    // Once the window exists it holds the live text, and the cached text may be behind what the
    // user typed.
    if (handle_) return GetWindowText(handle_);
    return TWinControl::GetText();
}

void TCustomEdit::SetMaxLength(int v) {
    if (v < 0) v = 0;
    maxLength_ = v;
    if (handle_) edit::LimitText(handle_, v);
}

void TCustomEdit::SetReadOnly(bool v) {
    readOnly_ = v;
    if (handle_) edit::SetReadOnly(handle_, v);
}

void TCustomEdit::SetPasswordChar(char32_t v) {
    if (v == passwordChar_) return;
    passwordChar_ = v;
    if (handle_) {
        edit::SetPasswordChar(handle_, v);
        // Repaints so characters already shown switch between masked and plain at once.
        Invalidate();
    }
}

void TCustomEdit::SetCharCase(TEditCharCase v) {
    if (v == charCase_) return;
    charCase_ = v;
    // Converts the current text before the window is recreated with the new case style; ecNormal
    // leaves the text unchanged.
    std::string t = Text();
    if (v == ecUpperCase)
        SetText(AnsiUpperCase(t));
    else if (v == ecLowerCase)
        SetText(AnsiLowerCase(t));
    RecreateWnd();
}

void TCustomEdit::SetHideSelection(bool v) {
    if (v == hideSelection_) return;
    hideSelection_ = v;
    RecreateWnd();
}

void TCustomEdit::SetBorderStyle(TBorderStyle v) {
    if (v == borderStyle_) return;
    borderStyle_ = v;
    RecreateWnd();
}

bool TCustomEdit::Modified() { return handle_ ? edit::GetModify(handle_) : modified_; }

void TCustomEdit::SetModified(bool v) {
    modified_ = v;
    if (handle_) edit::SetModify(handle_, v);
}

int TCustomEdit::SelStart() {
    DWORD a = 0;
    edit::GetSel(Handle(), &a);
    return int(a);
}

void TCustomEdit::SetSelStart(int v) { edit::SetSel(Handle(), v, v); }

int TCustomEdit::SelLength() {
    DWORD a = 0, b = 0;
    edit::GetSel(Handle(), &a, &b);
    // Example: a selection from offset 3 to offset 7 gives 4; an empty selection gives 0.
    return int(b - a);
}

void TCustomEdit::SetSelLength(int v) {
    int start = SelStart();
    // When start + v would pass the int range, the end is sent as -1 instead of an overflowing
    // sum.
    edit::SetSel(Handle(), start, std::int64_t(start) + v > 0x7FFFFFFF ? -1 : start + v);
}

std::string TCustomEdit::SelText() {
    // The edit's offsets are used as indices into the UTF-32 text, which is then converted back. A
    // start past the end gives an empty string, and substr clips a length that runs past the end.
    std::u32string t = Utf8ToUtf32(Text());
    int a = SelStart(), n = SelLength();
    if (a > int(t.size())) return {};
    return Utf32ToUtf8(t.substr(size_t(a), size_t(n)));
}

void TCustomEdit::SetSelText(const std::string& v) { edit::ReplaceSel(Handle(), v.c_str()); }

void TCustomEdit::SelectAll() {
    // Acts only when a window exists; without one there is nothing to select.
    if (handle_) edit::SetSel(handle_, 0, -1);
}

void TCustomEdit::ClearSelection() { SendMessage(Handle(), WM_CLEAR, 0, 0); }
void TCustomEdit::CopyToClipboard() { SendMessage(Handle(), WM_COPY, 0, 0); }
void TCustomEdit::CutToClipboard() { SendMessage(Handle(), WM_CUT, 0, 0); }
void TCustomEdit::PasteFromClipboard() { SendMessage(Handle(), WM_PASTE, 0, 0); }
void TCustomEdit::Undo() { SendMessage(Handle(), WM_UNDO, 0, 0); }
// Answers false when there is no window.
bool TCustomEdit::CanUndo() { return handle_ && edit::CanUndo(handle_); }
void TCustomEdit::ClearUndo() {
    if (handle_) edit::EmptyUndoBuffer(handle_);
}

void TCustomEdit::DoEnter() {
    // Auto-select is skipped when focus arrives with a mouse press, so the click can place the
    // caret. It is also skipped for multi-line windows.
    if (autoSelect_ && !controlState_.Contains(csLButtonDown) && handle_ &&
        !(GetWindowLong(handle_, GWL_STYLE) & ES_MULTILINE))
        SelectAll();
    TWinControl::DoEnter();
}

void TCustomEdit::Change() {
    if (OnChange) OnChange(this);
}

void TCustomEdit::Dispatch(Message& msg) {
    switch (msg.Msg) {
    case CN_COMMAND:
        // Only EN_CHANGE raises OnChange; other command notifications end here with Result 0 and
        // do not reach the base class.
        if (HIWORD(msg.WParam) == EN_CHANGE && !creatingWnd_) Change();
        msg.Result = 0;
        return;
    case CM_TEXTCHANGED:
        // Text written by the program changes the text as much as typing does.
        if (!creatingWnd_) Change();
        TWinControl::Dispatch(msg);
        return;
    case CN_CTLCOLOREDIT:
    // Both colour requests are answered from brush_; the static one is what an edit sends when it
    // is read-only or disabled.
    case CN_CTLCOLORSTATIC: AnswerControlColor(*this, *brush_, msg); return;
    case CM_FONTCHANGED:
        // true asks the window to redraw with the new font; break then lets the base class see the
        // message too.
        if (handle_) control::SetFont(handle_, Font()->Handle(), true);
        break;
    default: break;
    }
    TWinControl::Dispatch(msg);
}

// The edit class paints its whole client area, background first: an erase
// before it would only be painted over.
TEdit::TEdit(TComponent* owner) : TCustomEdit(owner) { controlStyle_.Include(csOpaque); }

void TEdit::Publish(TPublisher& p) {
    p.String("Text", &TEdit::Text, &TEdit::SetText);
    // A PasswordChar of 0 means no masking, which matches the ES_PASSWORD test in CreateParams.
    p.Char("PasswordChar", &TEdit::PasswordChar, &TEdit::SetPasswordChar).Default(0);
    p.Event("OnChange", &TEdit::OnChange);
}

} // namespace tv
