/*
 * Measures text in a control's font by selecting that font into a memory device context at
 * construction. The destructor puts the previously selected object back before deleting the
 * context, so the font is never left selected in a context being deleted.
 */
#include "platform/controls/fontmeasure.h"

#include <algorithm>

#include "platform/gdi/dc.h"
#include "platform/gdi/objects.h"

namespace tv::win {

HGDIOBJ ControlFont(HFONT font) { return font ? HGDIOBJ(font) : GetStockObject(DEFAULT_GUI_FONT); }

FontMeasure::FontMeasure(HFONT font) : dc_(CreateCompatibleDC(nullptr)), old_(SelectObject(dc_, ControlFont(font))) {
    GetTextMetrics(dc_, &tm_);
}

FontMeasure::~FontMeasure() {
    SelectObject(dc_, old_);
    DeleteDC(dc_);
}

int FontMeasure::Height() const { return std::max<int>(1, tm_.tmHeight); }

int FontMeasure::Width(const std::string& text) const {
    SIZE sz{};
    GetTextExtentPoint32(dc_, text, &sz);
    return sz.cx;
}

} // namespace tv::win
