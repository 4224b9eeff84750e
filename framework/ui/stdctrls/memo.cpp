/*
 * Multi-line edit built on TCustomEdit. Lines is a TMemoStrings that holds no copy of the text.
 * Each read splits the memo's current Text at line breaks, and each change rebuilds the whole text
 * joined with CRLF and writes it back, so Lines and Text cannot disagree. Word wrap, scroll bars
 * and alignment are window styles, so changing them rebuilds the window. WantReturns and WantTabs
 * act at once through KeyPress and WM_GETDLGCODE.
 */
#include "framework/ui/stdctrls/memo.h"

#include <vector>

#include "platform/controls/edit.h"
#include "platform/controls/editmessages.h"
#include "platform/window/queue.h"
#include "platform/window/scrollbar.h"

namespace tv {

using namespace tv::win;

// Names for TScrollStyle in declaration order, used to publish ScrollBars.
const TEnumInfo TScrollStyleInfo{"TScrollStyle", {"ssNone", "ssHorizontal", "ssVertical", "ssBoth"}};

namespace {

// The memo's lines, read from and written to its text.
class TMemoStrings : public TStrings {
public:
    explicit TMemoStrings(TCustomMemo* memo) : memo_(memo) {}
    // Every call splits the whole text again, so each access costs time in proportion to the
    // text's size.
    int Count() const override { return int(Split().size()); }
    std::string Strings(int index) const override {
        auto l = Split();
        if (index < 0 || index >= int(l.size()))
            throw EStringListError("Índice de lista fuera de los límites (" + std::to_string(index) + ")");
        return l[size_t(index)];
    }
    void SetStrings(int index, const std::string& s) override {
        auto l = Split();
        if (index < 0 || index >= int(l.size()))
            throw EStringListError("Índice de lista fuera de los límites (" + std::to_string(index) + ")");
        l[size_t(index)] = s;
        Join(l);
    }
    void Insert(int index, const std::string& s) override {
        auto l = Split();
        // Unlike the other methods, Insert accepts index == Count, which appends.
        if (index < 0 || index > int(l.size()))
            throw EStringListError("Índice de lista fuera de los límites (" + std::to_string(index) + ")");
        l.insert(l.begin() + index, s);
        Join(l);
    }
    void Delete(int index) override {
        auto l = Split();
        if (index < 0 || index >= int(l.size()))
            throw EStringListError("Índice de lista fuera de los límites (" + std::to_string(index) + ")");
        l.erase(l.begin() + index);
        Join(l);
    }
    void Clear() override { memo_->SetText(""); }
    void SetText(std::string_view text) override {
        std::string t(text);
        // A closing line break adds no line.
        if (t.size() >= 2 && t.compare(t.size() - 2, 2, "\r\n") == 0)
            t.resize(t.size() - 2);
        else if (!t.empty() && t.back() == '\n')
            t.pop_back();
        memo_->SetText(t);
    }

private:
    // Splits at CR, LF or CRLF, each counting as one break. Empty text gives no lines, and a
    // closing break adds no empty last line: "a\nb\n" gives {"a","b"}, while "a\n\nb" gives
    // {"a","","b"}.
    std::vector<std::string> Split() const {
        std::string t = memo_->Text();
        std::vector<std::string> out;
        if (t.empty()) return out;
        size_t start = 0;
        while (true) {
            size_t br = t.find_first_of("\r\n", start);
            if (br == std::string::npos) {
                out.push_back(t.substr(start));
                break;
            }
            out.push_back(t.substr(start, br - start));
            // CRLF skips two characters; a lone CR or LF skips one.
            start = br + ((t[br] == '\r' && br + 1 < t.size() && t[br + 1] == '\n') ? 2 : 1);
            if (start >= t.size()) break;
        }
        return out;
    }
    void Join(const std::vector<std::string>& l) {
        std::string t;
        for (size_t i = 0; i < l.size(); ++i) {
            // Join always uses CRLF, so text with lone LF comes back with CRLF after any change
            // through Lines.
            if (i) t += "\r\n";
            t += l[i];
        }
        memo_->SetText(t);
    }
    // Not owned here; the memo owns this list through lines_.
    TCustomMemo* memo_;
};

} // namespace

TCustomMemo::TCustomMemo(TComponent* owner) : TCustomEdit(owner), lines_(std::make_unique<TMemoStrings>(this)) {
    SetBounds(0, 0, 185, 89);
    SetAutoSelect(false);
    // Unlike a single-line edit, the memo's height is free to change.
    controlStyle_.Exclude(csFixedHeight);
}

TCustomMemo::~TCustomMemo() = default;

// The edit class paints its whole client area, background first: an erase
// before it would only be painted over.
TMemo::TMemo(TComponent* owner) : TCustomMemo(owner) { controlStyle_.Include(csOpaque); }

void TCustomMemo::Publish(TPublisher& p) {
    p.Enum("Alignment", &TCustomMemo::Alignment, &TCustomMemo::SetAlignment, TAlignmentInfo).Default(taLeftJustify);
    p.Object("Lines", &TCustomMemo::Lines, &TCustomMemo::SetLines);
    p.Enum("ScrollBars", &TCustomMemo::ScrollBars, &TCustomMemo::SetScrollBars, TScrollStyleInfo).Default(ssNone);
    p.Boolean("WantReturns", &TCustomMemo::WantReturns, &TCustomMemo::SetWantReturns).Default(true);
    p.Boolean("WantTabs", &TCustomMemo::WantTabs, &TCustomMemo::SetWantTabs).Default(false);
    p.Boolean("WordWrap", &TCustomMemo::WordWrap, &TCustomMemo::SetWordWrap).Default(true);
}

// Copies the given lines in; the memo keeps its own list object.
void TCustomMemo::SetLines(TStrings* v) { lines_->Assign(v); }

void TCustomMemo::SetWordWrap(bool v) {
    if (v == wordWrap_) return;
    wordWrap_ = v;
    RecreateWnd();
}

void TCustomMemo::SetScrollBars(TScrollStyle v) {
    if (v == scrollBars_) return;
    scrollBars_ = v;
    RecreateWnd();
}

void TCustomMemo::SetAlignment(TAlignment v) {
    if (v == alignment_) return;
    alignment_ = v;
    RecreateWnd();
}

void TCustomMemo::CreateParams(TCreateParams& p) {
    TCustomEdit::CreateParams(p);
    // The base's flags are cleared first, so these styles follow only this memo's settings.
    p.Style &= ~(ES_AUTOHSCROLL | ES_WANTRETURN);
    p.Style |= ES_MULTILINE;
    if (wantReturns_) p.Style |= ES_WANTRETURN;
    // Without wrap, horizontal scrolling lets lines run past the width.
    if (!wordWrap_) p.Style |= ES_AUTOHSCROLL;
    if (scrollBars_ == ssVertical || scrollBars_ == ssBoth) p.Style |= WS_VSCROLL;
    // A horizontal bar is added only without word wrap, since wrapped lines never exceed the
    // width.
    if ((scrollBars_ == ssHorizontal || scrollBars_ == ssBoth) && !wordWrap_) p.Style |= WS_HSCROLL;
    if (alignment_ == taRightJustify)
        p.Style |= ES_RIGHT;
    else if (alignment_ == taCenter)
        p.Style |= ES_CENTER;
}

POINT TCustomMemo::CaretPos() {
    DWORD a = 0;
    edit::GetSel(Handle(), &a);
    // The row comes from the selection's start. The column is the distance from that line's first
    // character, e.g. start 12 on a line beginning at 10 gives column 2.
    LONG row = edit::LineFromChar(handle_, int(a));
    LONG col = LONG(a) - edit::LineIndex(handle_, row);
    return {col, row};
}

void TCustomMemo::KeyPress(char32_t& key) {
    TCustomEdit::KeyPress(key);
    // Enter and Tab are dropped after the base handler when they are not wanted, so they never
    // reach the window.
    if ((key == U'\r' && !wantReturns_) || (key == U'\t' && !wantTabs_)) key = 0;
}

void TCustomMemo::Dispatch(Message& msg) {
    if (msg.Msg == WM_GETDLGCODE) {
        TCustomEdit::Dispatch(msg);
        // The base's answers are cleared first, then all keys (for Enter) or Tab are claimed only
        // as the properties say, leaving them to the dialog otherwise.
        msg.Result &= ~(DLGC_WANTALLKEYS | DLGC_WANTTAB);
        if (wantReturns_) msg.Result |= DLGC_WANTALLKEYS;
        if (wantTabs_) msg.Result |= DLGC_WANTTAB;
        return;
    }
    TCustomEdit::Dispatch(msg);
}

} // namespace tv
