/*
 * Implements the helpers the grid's files share; each function stands alone and keeps no state,
 * working only on its arguments, the canvas's device context or the thread's message queue.
 */
#include "grid/gridroutines.h"

#include <algorithm>
#include <climits>

#include "framework/data/field.h"
#include "platform/gdi/text.h"
#include "platform/window/messages.h"
#include "platform/window/queue.h"
#include "platform/window/styles.h"

namespace tv {

void RaiseGridError(const std::string& msg) { throw EInvalidGridOperation(msg); }

// Removes at most one queued message of the given kind for the window; a WM_QUIT that comes out
// instead is posted again, so the application still quits.
void KillMessage(win::HWND wnd, win::UINT msg) {
    win::MSG m{};
    if (win::PeekMessage(&m, wnd, msg, msg, win::PM_REMOVE) && m.message == win::WM_QUIT)
        win::PostQuitMessage(static_cast<int>(m.wParam));
}

int GetTextWidth(TCanvas* canvas, const std::string& text) {
    win::RECT r{0, 0, 0, 0};
    // DT_CALCRECT only measures: the rect grows to the text's size in the canvas's current font
    // and nothing is drawn.
    win::DrawText(canvas->Handle(), text, &r, win::DT_CALCRECT | win::DT_SINGLELINE | win::DT_NOPREFIX);
    return r.right - r.left;
}

bool CheckHintTextRect(win::UINT format, TCanvas* canvas, int hMargin, bool wordWrap, const win::RECT& rect,
                       const std::string& text, int vMargin, int& textWidth, int& textHeight) {
    // The text gets the rect's width less the margin and 2 more pixels, but never under 1: a
    // 100-wide rect with hMargin 4 gives 94.
    int boxWidth = std::max(1, rect.right - rect.left - hMargin - 2);
    win::RECT r{0, 0, boxWidth, 0};
    win::UINT f = format | win::DT_CALCRECT | win::DT_NOPREFIX;
    if (wordWrap) f |= win::DT_WORDBREAK;
    win::DrawText(canvas->Handle(), text, &r, f);
    textWidth = r.right - r.left;
    textHeight = r.bottom - r.top;
    // True when the text needs more room than the cell gives: with a 20-high rect and vMargin 4,
    // any height above 17 counts.
    return textWidth > boxWidth || textHeight > rect.bottom - rect.top - vMargin + 1;
}

bool PointInGridRect(int col, int row, const TGridRect& rect) { return rect.Contains(col, row); }

// Turns the rect on its side about its top-left corner: {0,0,30,10} becomes {0,0,10,30}.
void OverturnUpRect(win::RECT& rect) {
    int w = rect.right - rect.left, h = rect.bottom - rect.top;
    rect.right = rect.left + h;
    rect.bottom = rect.top + w;
}

bool FieldsCanModify(const std::vector<TField*>& fields) {
    // An empty list counts as modifiable.
    for (TField* f : fields)
        if (!f->CanModify()) return false;
    return true;
}

bool IsNumericStepType(TFieldType t) {
    switch (t) {
    case ftSmallint:
    case ftInteger:
    case ftWord:
    case ftFloat:
    case ftCurrency:
    case ftBCD:
    case ftFMTBcd: return true;
    default: return false;
    }
}

// A numeric field's value as an image index: an amount beyond the range of
// an index (a balance of billions) is no image, not a conversion error.
int NumericImageIndex(const TField* f) {
    if (f->IsNull()) return -1;
    const TFieldType t = f->DataType();
    if (t == ftSmallint || t == ftInteger || t == ftWord) return f->AsInteger();
    const double v = f->AsFloat();
    // The negated test also sends a NaN to -1.
    if (!(v >= double(INT_MIN) && v <= double(INT_MAX))) return -1;
    return f->AsInteger();
}

} // namespace tv
