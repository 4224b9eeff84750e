#pragma once
// Text output of grid cells, shared with titles, footers and printing:
// aligned, wrapped, ellipsised and rotated text, and images in a cell.
#include <string>

#include "framework/ui/graphics.h"
#include "framework/ui/imagelist.h"
#include "grid/gridtypes.h"

namespace tv {

// DrawText's flags of an alignment, tabs expanded and no prefix characters.
win::UINT AlignmentDrawFlags(TAlignment alignment);
// Left and right exchanged, for a right-to-left column.
inline TAlignment MirroredAlignment(TAlignment a) {
    return a == taLeftJustify ? taRightJustify : a == taRightJustify ? taLeftJustify : a;
}
void DrawCellText(TCanvas* canvas, win::RECT rect, bool fillRect, int dx, int dy, const std::string& text,
                  TAlignment alignment, TTextLayout layout, bool wordWrap, bool endEllipsis, int leftMargin,
                  int rightMargin, bool rightToLeftReading = false);
void DrawCellTextEx(TCanvas* canvas, win::RECT rect, bool fillRect, int dx, int dy, const std::string& text,
                    TAlignment alignment, TTextLayout layout, bool wordWrap, bool endEllipsis, int leftMargin,
                    int rightMargin, bool rightToLeftReading = false);
// The top of a line of text `height` high in the cell, as `layout` places it:
// `dy` below the cell's top when placed at the top or when it does not fit.
inline int CellTextTop(const win::RECT& rect, int dy, TTextLayout layout, int height) {
    if (layout != tlTop && height < rect.bottom - rect.top - dy)
        return layout == tlCenter ? (rect.top + rect.bottom - height) / 2 : rect.bottom - height;
    return rect.top + dy;
}
// Cuts the text until it fits in maxWidth, ending it in "...".
std::string EllipsizeText(const std::string& text, TCanvas* canvas, int maxWidth);
// Text rotated by 90 degrees (bottom to top); returns its width along the
// baseline. With calcOnly nothing is drawn.
int DrawVerticalCellText(TCanvas* canvas, win::RECT rect, bool fillRect, bool calcOnly, bool endEllipsis,
                         TTextLayout layout, TAlignment alignment, const std::string& text, int dy, int dx);
win::HFONT CreateRotatedFont(TFont* font);
void DrawGraphicClipped(TCustomImageList* images, TCanvas* canvas, const win::RECT& rect, TAlignment alignment,
                        int offset, int imageIndex);
void DrawGraphicClipped(TGraphic* graphic, TCanvas* canvas, const win::RECT& rect, TAlignment alignment, int offset);
// Per channel c + c / factor, at most 255.
TColor BrightenColor(TColor color, int factor);

} // namespace tv
