/*
 * Adds an edit mask to the edit. With a mask, the window shows the formatted text (EditText) while
 * Text strips the literals. Each key, paste, cut and clear is applied by TEditMask to a normalised
 * copy of the shown text, then written back through Apply with the new selection. CheckCursor
 * keeps the caret on editable positions after clicks, keys and entering. Entering saves Text as
 * the value Escape restores, and leaving runs ValidateEdit, which throws EDBEditError with the
 * caret on the first missing position. Without a mask most paths fall through to TCustomEdit.
 */
#include "framework/ui/stdctrls/maskedit.h"

#include "core/strutils.h"
#include "platform/clipboard/clipboard.h"
#include "platform/controls/edit.h"
#include "platform/controls/editmessages.h"
#include "platform/window/input.h"
#include "platform/window/queue.h"

namespace tv {

using namespace tv::win;

TCustomMaskEdit::TCustomMaskEdit(TComponent* owner) : TCustomEdit(owner) {}

void TCustomMaskEdit::Publish(TPublisher& p) {
    p.String("EditMask", &TCustomMaskEdit::EditMask, &TCustomMaskEdit::SetEditMask);
}

void TMaskEdit::Publish(TPublisher& p) {
    p.String("Text", &TMaskEdit::Text, &TMaskEdit::SetText);
    p.Char("PasswordChar", &TMaskEdit::PasswordChar, &TMaskEdit::SetPasswordChar).Default(0);
    p.Event("OnChange", &TMaskEdit::OnChange);
}

void TCustomMaskEdit::SetEditMask(const std::string& v) {
    // Setting the same mask source does nothing, so the text is not reformatted.
    if (v == mask_.Source()) return;
    TEditMask parsed(v); // raises before anything changes
    // The current text is read with the old mask, then formatted into the new one.
    std::string value = Text();
    mask_ = std::move(parsed);
    SetMaxLength(IsMasked() ? mask_.Count() : 0);
    SetTextBuf(value);
}

// The text as shown, literals and blanks included.
std::string TCustomMaskEdit::EditText() { return TCustomEdit::GetText(); }

void TCustomMaskEdit::SetEditText(const std::string& v) {
    std::string shown = IsMasked() ? Utf32ToUtf8(mask_.Normalize(Utf8ToUtf32(v))) : v;
    // No Change event fires when the shown text stays the same.
    if (shown == EditText()) return;
    TCustomEdit::SetTextBuf(shown);
    // text_ mirrors what the window shows.
    text_ = shown;
    Change();
}

std::string TCustomMaskEdit::GetText() {
    std::string shown = TCustomEdit::GetText();
    if (!IsMasked()) return shown;
    // Normalised to the mask's shape, then stripped of literals for the caller.
    return Utf32ToUtf8(mask_.Strip(mask_.Normalize(Utf8ToUtf32(shown))));
}

void TCustomMaskEdit::SetTextBuf(const std::string& v) {
    if (!IsMasked()) {
        TCustomEdit::SetTextBuf(v);
        text_ = v;
        return;
    }
    // Format lays the plain value into the mask.
    std::string shown = Utf32ToUtf8(mask_.Format(Utf8ToUtf32(v)));
    TCustomEdit::SetTextBuf(shown);
    text_ = shown;
}

void TCustomMaskEdit::GetSel(int& a, int& b) {
    DWORD x = 0, y = 0;
    edit::GetSel(Handle(), &x, &y);
    a = int(x);
    b = int(y);
}

void TCustomMaskEdit::SetCursor(int pos) {
    if (!handle_) return;
    // Clamped to 0..mask length; without a mask the upper bound is pos itself, so only negatives
    // change (e.g. -3 becomes 0).
    pos = std::clamp(pos, 0, IsMasked() ? mask_.Count() : pos);
    edit::SetSel(handle_, pos, pos);
}

void TCustomMaskEdit::CheckCursor() {
    if (!handle_ || !IsMasked()) return;
    int a, b;
    GetSel(a, b);
    // Only a bare caret is moved; a selection is left as the user made it.
    if (a != b) return;
    // Moves the caret forward to the next editable slot.
    int p = mask_.EditableAtOrAfter(a);
    if (p != a) SetCursor(p);
}

// Writes the text only when TEditMask reported a change and marks it modified, then sets the
// selection. Change fires last, so handlers see the final caret.
void TCustomMaskEdit::Apply(std::u32string text, int selStart, int selEnd, bool changed) {
    if (changed) {
        TCustomEdit::SetTextBuf(Utf32ToUtf8(text));
        text_ = Utf32ToUtf8(text);
        edit::SetModify(handle_, true);
    }
    edit::SetSel(handle_, selStart, selEnd);
    if (changed) Change();
}

void TCustomMaskEdit::ValidateEdit() {
    if (!IsMasked()) return;
    std::u32string shown = Utf8ToUtf32(EditText());
    int missing = mask_.FirstMissing(shown);
    if (missing < 0) return;
    // Focus returns to the edit so the caret placed on the missing position is where the user
    // types.
    if (handle_ && CanFocus() && !Focused()) SetFocus();
    SetCursor(missing);
    throw EDBEditError(SMaskEditErr);
}

void TCustomMaskEdit::Reset() {
    if (IsMasked())
        SetTextBuf(oldValue_);
    else
        TCustomEdit::SetTextBuf(oldValue_);
    SetModified(false);
}

void TCustomMaskEdit::DoEnter() {
    // Saved before the base DoEnter, so Escape can restore the value from the moment of entry.
    oldValue_ = Text();
    TCustomEdit::DoEnter();
    // The caret is checked only when nothing is selected, so a full selection made on entry stays.
    if (IsMasked() && SelLength() == 0) CheckCursor();
}

void TCustomMaskEdit::DoExit() {
    if (IsMasked()) {
        ValidateEdit();
        CheckCursor();
    }
    TCustomEdit::DoExit();
}

void TCustomMaskEdit::KeyDown(WORD& key, TShiftState shift) {
    // The base handler runs first; a key it zeroed is not handled again.
    TCustomEdit::KeyDown(key, shift);
    if (!IsMasked() || key == 0) return;
    // Delete and Shift+Insert are done here against the mask rather than by the window.
    if (key == VK_DELETE || (key == VK_INSERT && shift.Contains(ssShift))) {
        bool paste = key == VK_INSERT;
        key = 0;
        if (!EditCanModify()) return;
        if (paste) {
            // Shift+Insert pastes by going through KeyPress as Ctrl+V.
            char32_t c = 22;
            KeyPress(c);
            return;
        }
        // Shift+Delete cuts: the selection is copied before it is deleted.
        if (shift.Contains(ssShift)) CopyToClipboard();
        std::u32string t = mask_.Normalize(Utf8ToUtf32(EditText()));
        int a, b;
        GetSel(a, b);
        // DeleteForward changes t and the selection bounds a and b in place.
        bool changed = mask_.DeleteForward(t, a, b);
        Apply(std::move(t), a, b, changed);
    }
}

void TCustomMaskEdit::KeyPress(char32_t& key) {
    TCustomEdit::KeyPress(key);
    if (!IsMasked() || key == 0) return;
    char32_t c = key;
    // Escape undoes only a modified edit; otherwise the key is left for others.
    if (c == 27) {
        if (Modified()) {
            Reset();
            SelectAll();
            key = 0;
        }
        return;
    }
    if (c == 3 || c == 1 || c == 13 || c == 9 || c == 10) return; // copy, select all, dialog keys
    // Every remaining character is handled here and never reaches the window.
    key = 0;
    if (!EditCanModify()) return;
    std::u32string t = mask_.Normalize(Utf8ToUtf32(EditText()));
    int a, b;
    GetSel(a, b);
    bool changed = false;
    if (c == 8) {
        changed = mask_.Backspace(t, a, b);
    } else if (c == 22 || c == 24) {
        if (c == 24) CopyToClipboard();
        std::string clip;
        if (c == 22 && OpenClipboard(handle_)) {
            GetClipboardText(clip);
            CloseClipboard();
            changed = mask_.Paste(t, a, b, Utf8ToUtf32(clip));
        } else {
            changed = mask_.Backspace(t, a, b);
        }
    } else if (c >= 0x20) {
        // Printable characters are placed by the mask, which may refuse them and report no change.
        changed = mask_.TypeChar(t, a, b, c);
    } else {
        // Other control characters are dropped.
        return;
    }
    Apply(std::move(t), a, b, changed);
}

void TCustomMaskEdit::Dispatch(Message& msg) {
    switch (msg.Msg) {
    case WM_LBUTTONUP:
        TCustomEdit::Dispatch(msg);
        // A click can land on a literal, so the caret is moved on to the next editable slot.
        CheckCursor();
        return;
    case WM_KEYDOWN: {
        TCustomEdit::Dispatch(msg);
        int vk = int(msg.WParam);
        // For Left and Home without Shift, a caret the window left on a literal goes back to the
        // previous editable slot, or forward if none lies before it.
        if (IsMasked() && (vk == VK_LEFT || vk == VK_HOME) && GetKeyState(VK_SHIFT) >= 0) {
            int a, b;
            GetSel(a, b);
            if (a == b && a < mask_.Count() && mask_.IsLiteral(a)) {
                int p = mask_.EditableBefore(a);
                SetCursor(p >= 0 ? p : mask_.EditableAtOrAfter(a));
            }
        } else if (IsMasked() && GetKeyState(VK_SHIFT) >= 0) {
            // Other keys without Shift move a caret that sits on a literal forward.
            CheckCursor();
        }
        return;
    }
    case WM_PASTE:
    case WM_CUT:
    case WM_CLEAR:
        if (IsMasked()) {
            // The window's clipboard messages go through KeyPress so the mask applies: paste acts
            // as Ctrl+V, cut as Ctrl+X and clear as backspace.
            char32_t c = msg.Msg == WM_PASTE ? 22 : 24;
            if (msg.Msg == WM_CLEAR) c = 8;
            KeyPress(c);
            return;
        }
        break;
    default: break;
    }
    TCustomEdit::Dispatch(msg);
}

} // namespace tv
