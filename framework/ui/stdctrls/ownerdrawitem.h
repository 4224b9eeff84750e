#pragma once
// An owner-drawn item of a list box or combo box, as the window reflects it
// (CN_DRAWITEM): its state, and the control's canvas on the item's device
// context in the control's font and colour, or in the highlight colours when
// the item is selected.
#include <functional>

#include "framework/ui/stdctrls/combobox.h"
#include "platform/window/menu.h"

namespace tv {

// Runs `draw` with `canvas` set up on the item's device context; the canvas
// lets it go after, also when `draw` throws.
void DrawOwnerItem(TCanvas& canvas, const TControl& control, const win::DRAWITEMSTRUCT& item,
                   const std::function<void(TOwnerDrawState state)>& draw);

} // namespace tv
