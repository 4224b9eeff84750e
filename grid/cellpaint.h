#pragma once
// What the drawing of one grid cell works out once and hands from step to
// step, and the drawing of each kind of cell (griddraw.cpp; the top title
// row in titlecells.cpp).
#include "grid/dbgrideh.h"

namespace tv {

struct TCustomDBGridEh::TCellPaintEh {
    explicit TCellPaintEh(TCustomDBGridEh& grid) : grid_(grid) {}

    void PaintIndicator();
    void PaintTopTitle(TColumnEh* column);
    void PaintData(TColumnEh* column);
    void PaintFooter(TColumnEh* column);
    void DrawAlwaysShownButtons(TColumnEh* column, const win::RECT& textRect, TColor background);

    int col = 0, row = 0;
    win::RECT given{}; // as the paint loop gave it
    win::RECT rect{};  // less the raised frame
    TGridDrawState state;
    bool raised = false;
    bool highlighted = false;
    bool pressed = false;
    int margin = 2, vmargin = 2;
    TCellTypeEh type;
    int areaCol = 0, areaRow = 0;
    int dataCol = 0, dataRow = 0;

private:
    TCustomDBGridEh& grid_;
};

} // namespace tv
