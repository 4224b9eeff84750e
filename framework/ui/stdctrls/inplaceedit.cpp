/*
 * Edits one cell of a host grid in place, as a borderless, hidden, non-tabbing masked edit that
 * the host fills through UpdateContents and places through UpdateLoc. Keys that move between cells
 * go to the host's InplaceKeyDown and are zeroed: arrows, Home and End at the text's ends, Tab,
 * Escape, the page keys and Ctrl+Delete. All other keys reach the mask edit. When there is a host,
 * each typed character first passes its InplaceKeyPress, which may zero it. HideEditor hands the
 * focus back to the host control before the editor hides.
 */
#include "framework/ui/stdctrls/inplaceedit.h"

#include "core/strutils.h"
#include "platform/controls/edit.h"
#include "platform/controls/editmessages.h"
#include "platform/window/input.h"
#include "platform/window/queue.h"

namespace tv {

using namespace tv::win;

// The editor starts hidden and out of the tab order; only Move shows it.
TInplaceEdit::TInplaceEdit(TComponent* owner) : TCustomMaskEdit(owner) {
    SetParentCtl3D(false);
    SetCtl3D(false);
    SetTabStop(false);
    SetBorderStyle(bsNone);
    SetVisible(false);
}

void TInplaceEdit::CreateParams(TCreateParams& p) {
    TCustomMaskEdit::CreateParams(p);
    // The tab-stop style is removed from the window itself as well as from the control's TabStop.
    p.Style &= ~WS_TABSTOP;
}

void TInplaceEdit::InitializeWindow() {
    TCustomMaskEdit::InitializeWindow();
    // The handle exists now, so the text margins can be set; BoundsChanged does nothing before
    // that.
    BoundsChanged();
}

void TInplaceEdit::BoundsChanged() {
    if (!HandleAllocated()) return;
    // The text rectangle is inset 2 px on the left, top and right, so a 50×18 editor gets
    // (2,2)-(48,18). std::max keeps it from inverting when the editor is narrower than 4 px.
    RECT r{2, 2, std::max(2, Width() - 2), std::max(2, Height())};
    edit::SetRectNP(handle_, &r);
    // Keeps the caret in view after the text rectangle changes.
    edit::ScrollCaret(handle_);
}

void TInplaceEdit::UpdateContents() {
    if (!host_) return;
    // Clearing first means SetEditMask has no previous cell's text to reformat into the new mask.
    SetText("");
    try {
        SetEditMask(host_->InplaceEditMask());
    } catch (const EDBEditError&) {
        SetEditMask(""); // a cell with a broken mask is edited without one
    }
    SetText(host_->InplaceEditText());
    // A masked cell is limited to the mask's character count, an unmasked one to the host's limit.
    SetMaxLength(IsMasked() ? Mask().Count() : host_->InplaceEditLimit());
    // The freshly loaded text counts as unmodified, so later typing can be told apart from it.
    SetModified(false);
}

void TInplaceEdit::UpdateLoc(const RECT& loc) {
    // An empty or inverted rectangle, e.g. left 10 and right 10, hides the editor instead of
    // moving it.
    if (loc.right <= loc.left || loc.bottom <= loc.top)
        HideEditor();
    else
        Move(loc);
}

void TInplaceEdit::Move(const RECT& loc) {
    SetBounds(loc.left, loc.top, loc.Width(), loc.Height());
    BoundsChanged();
    SetVisible(true);
    Invalidate();
}

void TInplaceEdit::HideEditor() {
    if (!Visible()) return;
    // The host takes the focus before the editor goes, so that the focus
    // never falls to the form.
    if (Focused() && host_)
        if (TWinControl* g = host_->InplaceHostControl(); g && g->CanFocus()) g->SetFocus();
    SetVisible(false);
}

void TInplaceEdit::Deselect() {
    if (HandleAllocated()) edit::SetSel(handle_, 0x7FFFFFFF, -1);
}

bool TInplaceEdit::PosEqual(const RECT& r) const {
    // Compares position and size only; visibility is not part of the test.
    return Left() == r.left && Top() == r.top && Width() == r.Width() && Height() == r.Height();
}

// The grid checks the mask when it takes the text; undoing a cell whose
// stored text is incomplete must still close the editor.
void TInplaceEdit::DoExit() { TCustomEdit::DoExit(); }

// The editor is editable only when it is not read-only and the host, if there is one, allows it;
// with no host only ReadOnly counts.
bool TInplaceEdit::EditCanModify() { return !ReadOnly() && (!host_ || host_->InplaceCanModify()); }

void TInplaceEdit::KeyDown(WORD& key, TShiftState shift) {
    auto toGrid = [&] {
        if (host_) host_->InplaceKeyDown(key, shift);
        key = 0;
    };
    // len counts characters, not bytes; with a mask it is the mask's length, the same limit
    // UpdateContents sets.
    int len = int(Utf8Length(Text()));
    if (IsMasked()) len = Mask().Count();
    auto atStart = [&] {
        int s = SelStart(), n = SelLength();
        // The caret is at the start when it is at 0 with nothing or everything selected, so five
        // characters all selected (s=0, n=5) still send Left to the host.
        return s == 0 && (n == 0 || n == len);
    };
    // The caret is at the end when the selection reaches the last character, e.g. len 5, s=3, n=2
    // gives 5.
    auto atEnd = [&] { return SelStart() + SelLength() >= len; };
    switch (key) {
    case VK_UP:
    case VK_DOWN:
    case VK_PRIOR:
    case VK_NEXT:
    case VK_ESCAPE: toGrid(); return;
    case VK_LEFT:
    case VK_HOME:
        // With Ctrl the key always goes to the host; with Shift it stays here to extend the
        // selection.
        if (shift.Contains(ssCtrl) || (!shift.Contains(ssShift) && atStart())) {
            toGrid();
            return;
        }
        break;
    case VK_RIGHT:
    case VK_END:
        if (shift.Contains(ssCtrl) || (!shift.Contains(ssShift) && atEnd())) {
            toGrid();
            return;
        }
        break;
    case VK_TAB:
        // With Alt held, Tab goes on to the edit instead of to the host.
        if (!shift.Contains(ssAlt)) {
            toGrid();
            return;
        }
        break;
    case VK_DELETE:
        if (shift.Contains(ssCtrl)) {
            toGrid();
            return;
        }
        // Delete on a cell that cannot be modified is swallowed before the mask edit removes text.
        if (!EditCanModify()) {
            key = 0;
            return;
        }
        break;
    default: break;
    }
    TCustomMaskEdit::KeyDown(key, shift);
}

void TInplaceEdit::KeyPress(char32_t& key) {
    if (host_) host_->InplaceKeyPress(key);
    switch (key) {
    // The host has consumed the character.
    case 0: return;
    case 9:
    // Tab and Escape were handled as keys in KeyDown; their characters are dropped here.
    case 27: key = 0; return;
    case 13: {
        int len = int(Utf8Length(EditText()));
        // Enter flips the selection: if the whole text is selected it is deselected, otherwise
        // everything is selected.
        if (SelStart() == 0 && SelLength() == len)
            Deselect();
        else
            SelectAll();
        key = 0;
        return;
    }
    default: break;
    }
    // Printable characters, backspace, Ctrl+V and Ctrl+X would change the text, so they are
    // dropped on a cell that cannot be modified.
    if ((key >= 32 || key == 8 || key == 22 || key == 24) && !EditCanModify()) {
        key = 0;
        return;
    }
    TCustomMaskEdit::KeyPress(key);
}

void TInplaceEdit::Dispatch(Message& msg) {
    if (msg.Msg == WM_GETDLGCODE) {
        TCustomMaskEdit::Dispatch(msg);
        // Enter and Esc end or undo the cell's edit instead of pressing the
        // form's default or cancel button.
        msg.Result |= DLGC_WANTARROWS | DLGC_WANTCHARS | DLGC_WANTALLKEYS;
        // Tab is claimed only when the host asks for it or there is no host; otherwise the dialog
        // gets it.
        if (!host_ || host_->InplaceWantTab()) msg.Result |= DLGC_WANTTAB;
        return;
    }
    TCustomMaskEdit::Dispatch(msg);
}

} // namespace tv
