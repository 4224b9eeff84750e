/*
 * Wraps the platform rich edit control as a memo that can hold formatted text. TRichEditStrings
 * gives the window's lines the string-list interface, and it streams content in and out through
 * the EDITSTREAM callbacks below. TTextAttributes and TParaAttributes read and write character and
 * paragraph formats through the window handle on each call. TCustomRichEdit owns these helpers and
 * turns the control's selection notifications into OnSelectionChange. When its window is destroyed
 * it saves the content as rich text in keptRtf_, and it loads that back once the window is made
 * again.
 */
#include "framework/ui/stdctrls/richedit.h"

#include <algorithm>

#include "core/exceptions.h"
#include "core/streams.h"
#include "core/strutils.h"
#include "framework/ui/uimessages.h"
#include "platform/controls/commonnotify.h"
#include "platform/controls/controlmessages.h"
#include "platform/controls/editmessages.h"
#include "platform/controls/richedit.h"
#include "platform/controls/richeditdoc.h"
#include "platform/controls/richeditmessages.h"
#include "platform/window/queue.h"
#include "platform/window/window.h"

namespace tv {

using namespace tv::win;

namespace {

constexpr const char* kLoadFail = "Fallo al Cargar Flujo";
constexpr const char* kSaveFail = "Fallo al Guardar Flujo";
constexpr const char* kInsertFail = "Error de inserción de línea en RichEdit";
// This is the longest line, in code points, that Strings returns; longer lines are cut to this
// length.
constexpr int kMaxLine = 4095;

// Reading a stream into the window: each CR, LF or CR LF of the stream
// arrives as one CR LF.
struct InCookie {
    TStream* stream;
    // Holds whether the last byte of the previous read was CR. It lives in the cookie so that a CR
    // LF split between two reads still gives one line break.
    bool lastCR = false;
};

DWORD ReadCallback(UINT_PTR cookie, BYTE* buffer, LONG cb, LONG* pcb) {
    auto* c = reinterpret_cast<InCookie*>(cookie);
    *pcb = 0;
    // Reads at most half the room the control offers, because each byte can grow to the two bytes
    // CR LF. With cb 4096, 2048 bytes are read and at most 4096 are written.
    std::string chunk(size_t(std::max<LONG>(cb / 2, 1)), '\0');
    std::int64_t got;
    try {
        got = c->stream->Read(chunk.data(), std::int64_t(chunk.size()));
    } catch (...) {
        // A throwing stream is reported through the nonzero return, which ends the streaming with
        // dwError set.
        return 1;
    }
    LONG out = 0;
    for (std::int64_t i = 0; i < got; ++i) {
        char b = chunk[size_t(i)];
        // The LF of a CR LF pair was already written together with its CR, so it is dropped here.
        if (b == '\n' && c->lastCR) {
            c->lastCR = false;
            continue;
        }
        c->lastCR = b == '\r';
        if (b == '\r' || b == '\n') {
            buffer[out++] = '\r';
            buffer[out++] = '\n';
        } else {
            buffer[out++] = BYTE(b);
        }
    }
    *pcb = out;
    return 0;
}

DWORD WriteCallback(UINT_PTR cookie, BYTE* buffer, LONG cb, LONG* pcb) {
    try {
        *pcb = LONG(reinterpret_cast<TStream*>(cookie)->Write(buffer, cb));
    } catch (...) {
        *pcb = 0;
        return 1;
    }
    // A short write also counts as failure, so SaveToStream throws instead of leaving a stream
    // that was cut off.
    return *pcb == cb ? 0 : 1;
}

// Puts an event of the edit aside for a while.
template <class E>
struct EventOff {
    // Moves the handler out and leaves the event empty. The destructor moves the handler back,
    // also when the guarded code throws.
    EventOff(E& e) : event(e), kept(std::move(e)) { event = nullptr; }
    ~EventOff() { event = std::move(kept); }
    E& event;
    E kept;
};

// Counts the code points of s after NormalizeRichText; Insert compares the caret against this
// count.
int CharCount(const std::string& s) { return int(NormalizeRichText(Utf8ToUtf32(s)).size()); }

} // namespace

// --- text attributes ---

struct TTextAttributes::Format {
    CHARFORMAT cf;
};

// atSelected reads the format of the selection; any other type reads the control's default format.
TTextAttributes::Format TTextAttributes::Get() const {
    Format f;
    richedit::GetCharFormat(edit_->Handle(), type_ == atSelected ? SCF_SELECTION : SCF_DEFAULT, f.cf);
    return f;
}

// The control applies only the fields named in mask and ignores the rest of f.
void TTextAttributes::Set(DWORD mask, const Format& f) {
    CHARFORMAT cf = f.cf;
    cf.dwMask = mask;
    richedit::SetCharFormat(edit_->Handle(), type_ == atSelected ? SCF_SELECTION : SCF_DEFAULT, cf);
}

std::string TTextAttributes::Name() const { return Get().cf.szFaceName; }

void TTextAttributes::SetName(const std::string& v) {
    Format f = Get();
    f.cf.szFaceName = v;
    Set(CFM_FACE, f);
}

// CHARFORMAT heights are in twips, 20 to a point. So 240 twips reads as size 12, and 250 also
// reads as 12 after integer division.
int TTextAttributes::Size() const { return Get().cf.yHeight / 20; }

void TTextAttributes::SetSize(int v) {
    Format f = Get();
    f.cf.yHeight = v * 20;
    Set(CFM_SIZE, f);
}

TFontStyles TTextAttributes::Style() const {
    DWORD e = Get().cf.dwEffects;
    TFontStyles s;
    if (e & CFE_BOLD) s.Include(fsBold);
    if (e & CFE_ITALIC) s.Include(fsItalic);
    if (e & CFE_UNDERLINE) s.Include(fsUnderline);
    if (e & CFE_STRIKEOUT) s.Include(fsStrikeOut);
    return s;
}

void TTextAttributes::SetStyle(TFontStyles v) {
    Format f = Get();
    // CFE_AUTOCOLOR is kept from the current format, so a style change leaves the color mode as it
    // was.
    f.cf.dwEffects = (f.cf.dwEffects & CFE_AUTOCOLOR) | (v.Contains(fsBold) ? CFE_BOLD : 0) |
                     (v.Contains(fsItalic) ? CFE_ITALIC : 0) | (v.Contains(fsUnderline) ? CFE_UNDERLINE : 0) |
                     (v.Contains(fsStrikeOut) ? CFE_STRIKEOUT : 0);
    Set(CFM_BOLD | CFM_ITALIC | CFM_UNDERLINE | CFM_STRIKEOUT, f);
}

TColor TTextAttributes::Color() const {
    Format f = Get();
    // An automatic color reads as clWindowText, and SetColor turns clWindowText back into
    // CFE_AUTOCOLOR.
    return (f.cf.dwEffects & CFE_AUTOCOLOR) ? clWindowText : TColor(f.cf.crTextColor);
}

void TTextAttributes::SetColor(TColor v) {
    Format f = Get();
    // clWindowText is stored as the automatic color rather than as a fixed RGB value, which
    // matches what Color returns for it.
    if (v == clWindowText) {
        f.cf.dwEffects |= CFE_AUTOCOLOR;
    } else {
        f.cf.dwEffects &= ~CFE_AUTOCOLOR;
        f.cf.crTextColor = ColorToRGB(v);
    }
    Set(CFM_COLOR, f);
}

void TTextAttributes::Assign(TPersistent* source) {
    auto* font = dynamic_cast<TFont*>(source);
    if (!font) {
        TPersistent::Assign(source);
        return;
    }
    Format f = Get();
    f.cf.szFaceName = font->Name();
    f.cf.yHeight = font->Size() * 20;
    TFontStyles s = font->Style();
    // The effects are rebuilt from the font alone, so CFE_AUTOCOLOR is set only when the font's
    // color is clWindowText.
    f.cf.dwEffects = (s.Contains(fsBold) ? CFE_BOLD : 0) | (s.Contains(fsItalic) ? CFE_ITALIC : 0) |
                     (s.Contains(fsUnderline) ? CFE_UNDERLINE : 0) | (s.Contains(fsStrikeOut) ? CFE_STRIKEOUT : 0);
    if (font->Color() == clWindowText)
        f.cf.dwEffects |= CFE_AUTOCOLOR;
    else
        f.cf.crTextColor = ColorToRGB(font->Color());
    // CFM_ALL applies every field of the format in one call.
    Set(CFM_ALL, f);
}

TAlignment TParaAttributes::Alignment() const {
    PARAFORMAT pf;
    richedit::GetParaFormat(edit_->Handle(), pf);
    // Any alignment value other than center or right reads as taLeftJustify.
    return pf.wAlignment == PFA_CENTER ? taCenter : pf.wAlignment == PFA_RIGHT ? taRightJustify : taLeftJustify;
}

void TParaAttributes::SetAlignment(TAlignment v) {
    PARAFORMAT pf;
    // Only the alignment is in the mask, so the other paragraph settings stay as they are.
    pf.dwMask = PFM_ALIGNMENT;
    pf.wAlignment = v == taCenter ? PFA_CENTER : v == taRightJustify ? PFA_RIGHT : PFA_LEFT;
    richedit::SetParaFormat(edit_->Handle(), pf);
}

// --- lines ---

int TRichEditStrings::Count() const {
    HWND h = edit_->Handle();
    int n = edit::GetLineCount(h);
    // A last line of length 0 is not counted. Text ending in a line break, such as "a\r\nb\r\n",
    // gives 2 lines, and empty text gives 0.
    if (n > 0 && edit::LineLength(h, edit::LineIndex(h, n - 1)) == 0) --n;
    return n;
}

std::string TRichEditStrings::Strings(int index) const {
    std::string line = edit::GetLine(edit_->Handle(), index);
    std::u32string chars = Utf8ToUtf32(line);
    // The line is cut to kMaxLine code points first, then any CR or LF the control returns with it
    // is stripped.
    if (chars.size() > size_t(kMaxLine)) line = Utf32ToUtf8(chars.substr(0, size_t(kMaxLine)));
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.pop_back();
    return line;
}

void TRichEditStrings::SetStrings(int index, const std::string& s) {
    // Negative indexes and indexes past the last line are ignored rather than raising an error.
    if (index < 0) return;
    HWND h = edit_->Handle();
    int start = edit::LineIndex(h, index);
    if (start < 0) return;
    int length = edit::LineLength(h, start);
    // The selection covers the line's text but not its break, so the line count stays the same.
    edit::SetSel(h, start, start + length);
    edit::ReplaceSel(h, s.c_str());
}

void TRichEditStrings::Insert(int index, const std::string& s) {
    if (index < 0) return;
    HWND h = edit_->Handle();
    std::string text;
    int at = edit::LineIndex(h, index);
    // For an existing line, the new text goes before it, followed by its own break.
    if (at >= 0) {
        text = s + "\r\n";
    } else {
        // For an index one past the last line, the text is appended at the end of the previous
        // line, with the break placed before it.
        at = edit::LineIndex(h, index - 1);
        if (at < 0) return;
        int length = edit::LineLength(h, at);
        if (length == 0) return;
        at += length;
        text = "\r\n" + s;
    }
    edit::SetSel(h, at, at);
    edit::ReplaceSel(h, text.c_str());
    // If the caret is not just after the new text, the control did not take all of it, and the
    // insert is reported as failed.
    if (edit_->SelStart() != at + CharCount(text)) throw EOutOfResources(kInsertFail);
}

void TRichEditStrings::Delete(int index) {
    if (index < 0) return;
    HWND h = edit_->Handle();
    int start = edit::LineIndex(h, index);
    if (start < 0) return;
    // The range runs to the start of the next line so the line's break goes with it. The last line
    // has no next line, so it is cleared only to its end.
    int next = edit::LineIndex(h, index + 1);
    if (next < 0) next = start + edit::LineLength(h, start);
    edit::SetSel(h, start, next);
    edit::ReplaceSel(h, "");
}

void TRichEditStrings::Clear() { edit_->SetText(""); }

void TRichEditStrings::AddStrings(const TStrings* strings) {
    // Each added line moves the selection, so OnSelectionChange stays off until this guard goes
    // out of scope.
    EventOff<TNotifyEvent> off(edit_->OnSelectionChange);
    TStrings::AddStrings(strings);
}

void TRichEditStrings::SetText(std::string_view text) {
    HWND h = edit_->Handle();
    // ENM_CHANGE is masked out for the set, so replacing the whole text sends no change
    // notifications. The previous mask is restored afterwards.
    DWORD mask = richedit::SetEventMask(h, richedit::GetEventMask(h) & ~ENM_CHANGE);
    std::string t(text);
    control::SetText(h, t.c_str());
    richedit::SetEventMask(h, mask);
}

void TRichEditStrings::SetUpdateState(bool updating) {
    // A control that is not shown has no drawing to hold back.
    if (!edit_->Showing()) return;
    // Redrawing is off while updating. At the end the control repaints once and sends
    // CM_TEXTCHANGED once for the whole batch.
    SendMessage(edit_->Handle(), WM_SETREDRAW, updating ? FALSE : TRUE, 0);
    if (!updating) {
        edit_->Refresh();
        edit_->Perform(CM_TEXTCHANGED, 0, 0);
    }
}

void TRichEditStrings::LoadFromStream(TStream& stream) {
    HWND h = edit_->Handle();
    // The start position is kept so the same bytes can be read again as plain text if they turn
    // out not to be rich text.
    std::int64_t position = stream.Position();
    InCookie cookie{&stream};
    EDITSTREAM es;
    es.dwCookie = reinterpret_cast<UINT_PTR>(&cookie);
    es.pfnCallback = &ReadCallback;
    // With PlainText the stream is read as text; otherwise rich text is tried first.
    WPARAM format = edit_->PlainText() ? SF_TEXT : SF_RTF;
    richedit::StreamIn(h, format, es);
    if (format == SF_RTF && es.dwError != 0) {
        // Not rich text: the same bytes as plain text.
        try {
            stream.SetPosition(position);
        } catch (...) {
            throw EOutOfResources(kLoadFail);
        }
        // A fresh cookie makes sure the CR state of the failed read does not carry over.
        cookie = InCookie{&stream};
        es.dwError = 0;
        richedit::StreamIn(h, SF_TEXT, es);
        if (es.dwError != 0) throw EOutOfResources(kLoadFail);
    } else if (es.dwError != 0) {
        throw EOutOfResources(kLoadFail);
    }
}

void TRichEditStrings::SaveToStream(TStream& stream) const {
    EDITSTREAM es;
    es.dwCookie = reinterpret_cast<UINT_PTR>(&stream);
    es.pfnCallback = &WriteCallback;
    // The format follows PlainText, the same choice LoadFromStream makes first.
    richedit::StreamOut(edit_->Handle(), edit_->PlainText() ? SF_TEXT : SF_RTF, es);
    if (es.dwError != 0) throw EOutOfResources(kSaveFail);
}

// --- the edit ---

TCustomRichEdit::TCustomRichEdit(TComponent* owner)
    : TCustomMemo(owner), lines_(std::make_unique<TRichEditStrings>(this)),
      selAttributes_(std::make_unique<TTextAttributes>(this, atSelected)),
      defAttributes_(std::make_unique<TTextAttributes>(this, atDefaultText)),
      paragraph_(std::make_unique<TParaAttributes>(this)) {}

TCustomRichEdit::~TCustomRichEdit() = default;

void TCustomRichEdit::Publish(TPublisher& p) {
    using C = TCustomRichEdit;
    p.Object("Lines", &C::Lines, &C::SetLines);
    p.Boolean("PlainText", &C::PlainText, &C::SetPlainText).Default(false);
    p.Event("OnSelectionChange", &C::OnSelectionChange);
}

void TRichEdit::Publish(TPublisher&) {}

void TCustomRichEdit::CreateParams(TCreateParams& p) {
    TCustomMemo::CreateParams(p);
    // The rich edit class is registered before its class info is read. Its window procedure
    // becomes defProc_ and its cursor becomes the window's cursor.
    RegisterRichEditClass();
    WNDCLASS wc;
    if (GetClassInfo(WC_RICHEDIT, &wc)) {
        defProc_ = wc.lpfnWndProc;
        p.WindowClass.hCursor = wc.hCursor;
    }
    // parentWindow_ is used only when no parent window was given.
    if (!p.WndParent && parentWindow_) p.WndParent = parentWindow_;
}

void TCustomRichEdit::InitializeWindow() {
    TCustomMemo::InitializeWindow();
    // Content saved by DestroyWnd is loaded back as rich text whatever PlainText says, so the
    // formatting returns. PlainText is restored afterwards.
    if (!keptRtf_.empty()) {
        TStringStream s(std::move(keptRtf_));
        // A moved-from string is left in a valid but unspecified state; clear makes sure keptRtf_
        // is empty.
        keptRtf_.clear();
        bool plain = plainText_;
        plainText_ = false;
        lines_->LoadFromStream(s);
        plainText_ = plain;
    }
    // The control sends only the notifications named in its mask, and Dispatch depends on
    // EN_SELCHANGE arriving.
    richedit::SetEventMask(handle_, ENM_CHANGE | ENM_SELCHANGE);
    richedit::SetBkgndColor(handle_, false, ColorToRGB(Color()));
}

void TCustomRichEdit::DestroyWnd() {
    // This is skipped while the component itself is being destroyed, since no window will follow.
    if (handle_ && !ComponentState().Contains(csDestroying)) {
        // The window takes its formatting with it: keep it as rich text.
        TStringStream s;
        bool plain = plainText_;
        plainText_ = false;
        lines_->SaveToStream(s);
        plainText_ = plain;
        keptRtf_ = s.DataString();
    }
    TCustomMemo::DestroyWnd();
}

int TCustomRichEdit::FindText(const std::string& text, int start, int length, TSearchTypes options) {
    FINDTEXTEX ft;
    // A negative length searches to the end. Start 10 with length 5 gives the range 10 to 15;
    // length -1 gives 10 to -1.
    ft.chrg = {start, length < 0 ? -1 : start + length};
    ft.lpstrText = text;
    // The search always runs forward from start.
    WPARAM flags = FR_DOWN;
    if (options.Contains(stWholeWord)) flags |= FR_WHOLEWORD;
    if (options.Contains(stMatchCase)) flags |= FR_MATCHCASE;
    return richedit::FindText(Handle(), flags, ft);
}

std::string TCustomRichEdit::SelText() { return richedit::GetSelText(Handle()); }

void TCustomRichEdit::SelectionChange() {
    if (OnSelectionChange) OnSelectionChange(this);
}

void TCustomRichEdit::Dispatch(Message& msg) {
    if (msg.Msg == CN_NOTIFY) {
        // Every CN_NOTIFY is answered here with 0 and not passed on; only EN_SELCHANGE raises
        // SelectionChange.
        auto* sc = NotifyRecord<SELCHANGE>(msg.LParam);
        if (sc && sc->code == EN_SELCHANGE) SelectionChange();
        msg.Result = 0;
        return;
    }
    // The window's background follows the control's Color, and the message still goes on to the
    // memo.
    if (msg.Msg == CM_COLORCHANGED && handle_) richedit::SetBkgndColor(handle_, false, ColorToRGB(Color()));
    TCustomMemo::Dispatch(msg);
}

} // namespace tv
