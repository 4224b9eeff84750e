// The painting of the base data-aware edit: the image, the text it draws
// itself while it is not being edited, and the mark of an empty required field.
#include <algorithm>

#include "core/strutils.h"
#include "editors/dbeditbase.h"
#include "editors/editimage.h"
#include "editors/fielddatalink.h"
#include "editors/paintutils.h"
#include "framework/data/dataset.h"
#include "framework/data/datasource.h"
#include "framework/data/field.h"
#include "framework/ui/graphics.h"
#include "framework/ui/hintwindow.h"
#include "platform/controls/edit.h"
#include "platform/controls/editmessages.h"
#include "platform/gdi/clipping.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/objectguards.h"
#include "platform/gdi/objects.h"
#include "platform/gdi/shapes.h"
#include "platform/gdi/text.h"
#include "platform/window/queue.h"
#include "platform/window/sysmetrics.h"

namespace tv {

using namespace tv::win;

// Repaints only when the flag really changes, so assigning the same value again costs no redraw.
void TCustomDBEditEh::SetHighlightRequired(bool v) {
    if (highlightRequired_ == v) return;
    highlightRequired_ = v;
    Invalidate();
}

// Chooses the text drawn when the window does not draw itself. At design time, with the link
// inactive and the edit not data-independent, it is the component's name. While a copy is painted
// (csPaintCopy) with a field, it is the field's display text, upper- or lower-cased as CharCase
// says. Otherwise it is the edit text.
void TCustomDBEditEh::TextToPaint(std::string& text) {
    bool designing = ComponentState().Contains(csDesigning);
    if (designing && !DataLink()->IsLinkActive() && !IsDataIndependent()) {
        text = Name();
        return;
    }
    TField* f = Field();
    if (ControlState().Contains(csPaintCopy) && f) {
        text = f->DisplayText();
        if (CharCase() == ecUpperCase) text = AnsiUpperCase(text);
        if (CharCase() == ecLowerCase) text = AnsiLowerCase(text);
        return;
    }
    text = EditText();
}

void TCustomDBEditEh::DrawRequiredMark(HDC dc) {
    bool draw = false;
    TFieldDataLinkEh* link = DataLink();
    // The mark is wanted only with the flag on and the link active. A data-independent edit needs
    // a null value or empty text; a bound one needs a required, null field whose dataset is in
    // edit or insert.
    if (highlightRequired_ && link->IsLinkActive()) {
        if (IsDataIndependent()) {
            draw = link->UnboundValue().IsNull() || Text().empty();
        } else if (TField* f = Field()) {
            TDataSet* ds = f->DataSet();
            bool editing = ds && (ds->State() == dsEdit || ds->State() == dsInsert);
            draw = editing && f->Required() && f->IsNull();
        }
    }
    // The handler may turn the decision either way before anything is drawn.
    if (OnCheckDrawRequiredState) OnCheckDrawRequiredState(this, draw);
    if (!draw) return;
    RECT area = ClientRect();
    // The row is taken from the full client rectangle before TextAreaRect narrows it, so the
    // dotted line lies on the client's bottom row while its ends follow the text area, inset 2 on
    // the left and 3 on the right.
    int y = area.bottom - 1;
    TextAreaRect(area);
    OwnedGdiObject<PenObject> pen(CreatePen(PS_DOT, 1, RGB(255, 0, 0)));
    // The guards are destroyed in reverse order of declaration, so the selection guard goes before
    // the pen guard.
    SelectedObject selected(dc, pen.get());
    MoveToEx(dc, area.left + 2, y, nullptr);
    LineTo(dc, area.right - 3, y);
}

void TCustomDBEditEh::PaintWindow(HDC dc) {
    RECT client = ClientRect();
    // The image is drawn inset 2 pixels left and right and 1 top and bottom inside ImageArea, and
    // only with an image list and an index of 0 or more.
    if (image_->Visible() && image_->Images() && image_->ImageIndex() >= 0) {
        RECT area = ImageArea();
        RECT r{area.left + 2, area.top + 1, area.right - 2, area.bottom - 1};
        PaintImageListImage(dc, r, image_->Images(), image_->ImageIndex(), false);
    }
    TAlignment align = ShownAlignment();
    bool copy = ControlState().Contains(csPaintCopy);
    bool designView = ComponentState().Contains(csDesigning) && !IsDataIndependent() && !Field();
    // The window shows its text itself when it aligns it as wanted (left to
    // right: left; right to left: right), while it is edited, or when it wraps.
    if ((align == WindowAlignment() || focused_ || wordWrap_) && !copy && !designView) {
        MatchReadingStyles();
        TCustomMaskEdit::PaintWindow(dc);
        DrawRequiredMark(dc);
        return;
    }
    // From here the edit draws itself: background, a frame when it is flat with a single border,
    // then the text.
    OwnedGdiObject<BrushObject> back(CreateSolidBrush(ColorToRGB(Color())));
    FillRect(dc, &client, back.get());
    if (!Ctl3D() && BorderStyle() == bsSingle) {
        OwnedGdiObject<BrushObject> frame(CreateSolidBrush(GetSysColor(COLOR_WINDOWFRAME)));
        FrameRect(dc, &client, frame.get());
    }
    std::string text;
    TextToPaint(text);
    // Each code point becomes one mask character, counted in UTF-32: "né" is 3 UTF-8 bytes but
    // gives 2 mask characters.
    if (PasswordChar() != 0) {
        std::u32string masked(Utf8ToUtf32(text).size(), PasswordChar());
        text = Utf32ToUtf8(masked);
    }
    SelectedObject font(dc, Font()->Handle());
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, Enabled() ? ColorToRGB(Font()->Color()) : GetSysColor(COLOR_GRAYTEXT));
    // The left offset is 1 for a single border, plus the edit control's own left margin once a
    // handle exists.
    int margin = (BorderStyle() == bsSingle ? 1 : 0);
    if (HandleAllocated()) margin += edit::GetLeftMargin(Handle());
    RECT area = client;
    TextAreaRect(area);
    SIZE extent{};
    GetTextExtentPoint32(dc, text, &extent);
    int x = area.left + margin;
    // With area 0..100, a text 40 wide and margin 3: left gives x=3, right gives x=57, and centre
    // gives x=30, which ignores the margin.
    if (align == taRightJustify) x = area.right - extent.cx - margin;
    if (align == taCenter) x = (area.left + area.right - extent.cx) / 2;
    // The clip to the text area is saved and restored around the text, so a long text is cut at
    // the area and the narrower clip does not reach the required mark drawn afterwards.
    int saved = SaveDC(dc);
    IntersectClipRect(dc, area.left, area.top, area.right, area.bottom);
    if (UseRightToLeftReading()) SetTextAlign(dc, GetTextAlign(dc) | TA_RTLREADING);
    TextOut(dc, x, client.top + margin, text);
    RestoreDC(dc, saved);
    DrawRequiredMark(dc);
}

void TCustomDBEditEh::SetTooltips(bool v) {
    tooltips_ = v;
    RefreshShowHint();
}

void TCustomDBEditEh::SetShowHint(bool v) {
    ownShowHint_ = v;
    RefreshShowHint();
}

void TCustomDBEditEh::RefreshShowHint() { TControl::SetShowHint(tooltips_ || ownShowHint_); }

bool TCustomDBEditEh::TextFits() {
    RECT area = ClientRect();
    TextAreaRect(area);
    // The width is kept at 1 or more, so the measuring rectangle is never empty or negative.
    int width = std::max(1, int(area.right - area.left));
    OwnedDc dc(CreateCompatibleDC(nullptr));
    SelectedObject font(dc.get(), Font()->Handle());
    // Wrapped text keeps the measuring width (a word wider than it widens
    // it): it is wrapped within the width that counts as fitting.
    RECT r{0, 0, wordWrap_ ? std::max(1, width - 2) : width, 0};
    DrawText(dc.get(), Text(), &r,
             DT_CALCRECT | DT_NOPREFIX | DT_LEFT | (wordWrap_ ? DT_WORDBREAK : 0) | DrawTextBiDiModeFlagsReadingOnly());
    // The text fits when it is no wider than the area less 2 and no taller than the area. For an
    // area 100×20, a text measuring 98×16 fits and one measuring 99×16 does not.
    return r.right - r.left <= width - 2 && r.bottom - r.top <= area.bottom - area.top;
}

} // namespace tv
