// The incremental search: typed characters walk the dataset to the first
// record whose current-column text starts with them (case folded); the
// matched prefix shows on yellow while the search runs, until its pause
// (timer 2) runs out or a key ends it.
#include "grid/incsearchstate.h"

#include "core/scopeguards.h"
#include "core/strutils.h"
#include "framework/data/controlsoff.h"
#include "framework/data/dataset.h"
#include "framework/ui/menus.h"
#include "grid/celltext.h"
#include "grid/dbgrideh.h"
#include "grid/gridunit.h"
#include "grid/platformwrappers.h"
#include "grid/unmirroredscope.h"
#include "platform/gdi/dc.h"
#include "platform/window/input.h"
#include "platform/window/timer.h"

namespace tv {

using namespace tv::win;

namespace {

constexpr UINT_PTR kIncSearchTimer = 2;

// The search shows its prefix on yellow in black.
constexpr TColor kIncSearchBackground = 0x00FFFF;

// The text's start that matches `prefix` without regard to case, or empty.
bool StartsWithFolded(const std::string& text, const std::string& prefix, std::string& matched) {
    std::size_t bytes = Utf8Offset(text, Utf8Length(prefix));
    if (Utf8Length(text.substr(0, bytes)) < Utf8Length(prefix)) return false;
    if (LocaleUpperCase(text.substr(0, bytes)) != LocaleUpperCase(prefix)) return false;
    matched = text.substr(0, bytes);
    return true;
}

// The first `chars` characters of a UTF-8 text.
std::string CharPrefix(const std::string& text, std::size_t chars) {
    std::size_t i = 0;
    for (std::size_t n = 0; i < text.size() && n < chars; ++n) {
        ++i;
        while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) ++i;
    }
    return text.substr(0, i);
}

} // namespace

bool TIncSearchStateEh::End() {
    bool was = Active;
    Active = false;
    Text.clear();
    return was;
}

void TIncSearchStateEh::DropLastChar() {
    std::size_t n = Utf8Length(Text);
    Text = Text.substr(0, Utf8Offset(Text, n > 0 ? n - 1 : 0));
}

// Enter and Esc end a running search before anything else sees them: a
// form's key preview that leaves on Esc would close the window instead. The
// grid's own key handling (and its OnKeyDown) still runs.
bool TIncSearchStateEh::DispatchKey(Message& msg) {
    if (!Active || (msg.Msg != win::WM_KEYDOWN && msg.Msg != CM_WANTSPECIALKEY)) return false;
    if (msg.WParam != win::VK_RETURN && msg.WParam != win::VK_ESCAPE) return false;
    const TShiftState shift = KeyboardShiftState();
    if (shift.Contains(ssShift) || shift.Contains(ssCtrl) || shift.Contains(ssAlt)) return false;
    msg.Result = 1;
    if (msg.Msg == CM_WANTSPECIALKEY) return true;
    win::WORD key = static_cast<win::WORD>(msg.WParam);
    grid_.KeyDown(key, shift);
    msg.Result = 0;
    return true;
}

// Keys while a search runs: Enter, Esc and F2 end it and go on to do their
// own work, Backspace shortens the text, the next and prior keys search on.
bool TIncSearchStateEh::HandleKey(WORD key, TShiftState shift) {
    const TDBGridEhShortcuts& keys = DBGridEhShortcuts();
    TShortCut sc = ShortCut(key, shift);
    if (shift.Empty() && (key == VK_RETURN || key == VK_ESCAPE || key == VK_F2)) {
        grid_.ResetIncSearch();
    } else if (shift.Empty() && key == VK_BACK) {
        DropLastChar();
        grid_.InvalidateGridRow(grid_.Row());
        StartIncSearchTimer();
    } else if (sc == TShortCut(keys.IncSearchNext)) {
        grid_.IncrementalSearch("", Timeout, 1);
        return true;
    } else if (sc == TShortCut(keys.IncSearchPrior)) {
        grid_.IncrementalSearch("", Timeout, 2);
        return true;
    }
    return false;
}

bool TIncSearchStateEh::Wanted() {
    if (Active) return true;
    if (grid_.optionsEh_.Contains(dghIncSearch)) {
        TColumnEh* c = grid_.CurrentColumn();
        if (!grid_.options_.Contains(dgEditing) || !c || !c->CanModify(false)) return true;
    }
    return grid_.optionsEh_.Contains(dghPreferIncSearch) && !grid_.options_.Contains(dgAlwaysShowEditor) &&
           !grid_.InplaceEditorVisible();
}

void TIncSearchStateEh::Search(const std::string& text, int timeout, int direction) {
    if (!grid_.dataLink_->Active()) return;
    TColumnEh* c = grid_.CurrentColumn();
    std::string wanted = Text + text, old = Text;
    bool found = false;
    if (!wanted.empty() && c) {
        std::string matched;
        if (direction == 0 && StartsWithFolded(c->DisplayText(), wanted, matched)) {
            wanted = matched;
            found = true;
        } else {
            found = SeekMatch(c, wanted, direction);
        }
    }
    if (grid_.InplaceEditorVisible()) grid_.HideEditor();
    Active = true;
    Text = found ? wanted : old;
    if (grid_.HandleAllocated()) grid_.InvalidateGridRow(grid_.Row());
    Timeout = timeout;
    StartIncSearchTimer();
}

// Walks the records from the first one, or on from the current one, for a
// display text that starts with `wanted`; on a match `wanted` becomes the
// text's own start. Without a match the current record stays.
bool TIncSearchStateEh::SeekMatch(TColumnEh* column, std::string& wanted, int direction) {
    TDataSet* ds = grid_.DataSet();
    // The record the walk leaves current must not end the search.
    TFlagGuard walking(Walking);
    TControlsOff controlsOff(ds);
    grid_.SaveBookmark();
    if (direction == 0)
        ds->First();
    else if (direction == 1)
        ds->Next();
    else
        ds->Prior();
    bool edge = direction == 2 ? ds->Bof() : ds->Eof();
    bool found = false;
    std::string matched;
    while (!edge) {
        if (StartsWithFolded(column->DisplayText(), wanted, matched)) {
            wanted = matched;
            found = true;
            break;
        }
        if (direction == 2) {
            ds->Prior();
            edge = ds->Bof();
        } else {
            ds->Next();
            edge = ds->Eof();
        }
    }
    if (!found) grid_.RestoreBookmark();
    // Outside the destructor, so that a failure while the controls catch up
    // reaches the caller.
    controlsOff.Release();
    return found;
}

void TIncSearchStateEh::StartIncSearchTimer() {
    if (TimerOn) StopIncSearchTimer();
    if (Timeout >= 0 && grid_.HandleAllocated()) {
        SetTimer(grid_.WindowHandle(), kIncSearchTimer, static_cast<UINT>(Timeout));
        TimerOn = true;
    }
}

void TIncSearchStateEh::StopIncSearchTimer() {
    if (TimerOn && grid_.HandleAllocated()) KillTimer(grid_.WindowHandle(), kIncSearchTimer);
    TimerOn = false;
}

void TIncSearchStateEh::Reset() {
    StopIncSearchTimer();
    if (!End() || !grid_.HandleAllocated()) return;
    grid_.InvalidateGridRow(grid_.Row());
    if (grid_.options_.Contains(dgAlwaysShowEditor) && grid_.AlwaysShowEditorActive()) grid_.ShowEditorEh();
}

void TIncSearchStateEh::DrawIncSearchText(TColumnEh* column, const win::RECT& rect, int dx, int dy,
                                          const std::string& text, bool wordWrap) {
    TCanvas* c = grid_.Canvas();
    std::string prefix = CharPrefix(text, Utf8Length(Text));
    if (prefix.empty()) return;
    TAlignment alignment = column->Alignment();
    if (column->UseRightToLeftAlignment()) alignment = MirroredAlignment(alignment);
    win::UINT flags = AlignmentDrawFlags(alignment);
    if (wordWrap) {
        flags |= win::DT_WORDBREAK;
        if (column->UseRightToLeftReading()) flags |= win::DT_RTLREADING;
    }
    win::RECT r{rect.left + dx, rect.top + dy, rect.right - dx, rect.bottom - dy};
    if (dx != 0) r.bottom += 1;
    TUnmirroredScope scope(c->Handle(), grid_.ClientWidth(), grid_.ClientHeight(), r);
    win::DRAWTEXTPARAMS params;
    // Right and centred text: the rest of the text as the right margin puts
    // the prefix where it stands in the whole text.
    if (alignment != taLeftJustify) params.iRightMargin = c->TextWidth(text.substr(prefix.size()));
    TColor savedBrush = c->Brush()->Color(), savedFont = c->Font()->Color();
    c->Brush()->SetColor(kIncSearchBackground);
    c->Font()->SetColor(clBlack);
    win::HDC dc = c->Handle();
    win::SetBkMode(dc, win::OPAQUE);
    win::SetBkColor(dc, ColorToRGB(kIncSearchBackground));
    win::SetTextColor(dc, ColorToRGB(clBlack));
    PlatformDrawTextInRect(dc, prefix, -1, &r, flags, params);
    c->Brush()->SetColor(savedBrush);
    c->Font()->SetColor(savedFont);
}

} // namespace tv
