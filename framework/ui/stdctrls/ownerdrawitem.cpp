/*
 * Turns a reflected draw request's item state into TOwnerDrawState and sets up the caller's canvas
 * on the item's device context, with highlight colours for a selected item, before running the
 * draw callback.
 */
#include "framework/ui/stdctrls/ownerdrawitem.h"

#include "framework/ui/graphics.h"
#include "platform/controls/ownerdraw.h"

namespace tv {

namespace {

// Only these four item-state flags are mapped; any others are ignored.
TOwnerDrawState OwnerDrawState(win::UINT itemState) {
    TOwnerDrawState st;
    if (itemState & win::ODS_SELECTED) st.Include(odSelected);
    if (itemState & win::ODS_FOCUS_ITEM) st.Include(odFocused);
    if (itemState & win::ODS_DISABLED) st.Include(odDisabled);
    if (itemState & win::ODS_COMBOBOXEDIT) st.Include(odComboBoxEdit);
    return st;
}

} // namespace

void DrawOwnerItem(TCanvas& canvas, const TControl& control, const win::DRAWITEMSTRUCT& item,
                   const std::function<void(TOwnerDrawState state)>& draw) {
    TOwnerDrawState st = OwnerDrawState(item.itemState);
    canvas.SetHandle(item.hDC);
    canvas.Font()->Assign(control.Font());
    canvas.Brush()->SetColor(st.Contains(odSelected) ? clHighlight : control.Color());
    if (st.Contains(odSelected)) canvas.Font()->SetColor(clHighlightText);
    // Detaches the canvas from the item's device context when draw returns or throws.
    struct Release {
        TCanvas& canvas;
        ~Release() { canvas.SetHandle(nullptr); }
    } release{canvas};
    draw(st);
}

} // namespace tv
