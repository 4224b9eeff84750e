#pragma once
// The values of the data grid's own properties (those not held by a part of
// their own): what the published setters store and the getters read.
#include "framework/ui/graphics.h"
#include "framework/ui/imagelist.h"
#include "grid/gridtypes.h"

namespace tv {

class TDBGridEhStyle;

struct TGridPropsEh {
    TDBGridEhAllowedOperations AllowedOperations{alopInsertEh, alopUpdateEh, alopDeleteEh, alopAppendEh};
    TDBGridEhAllowedSelections AllowedSelections{gstRecordBookmarks, gstRectangle, gstColumns, gstAll};
    // The grid's own default drawing of cell contents (the base grid's is off).
    bool DefaultDrawing = true;
    bool AutoFitColWidths = false, DrawMemoText = false, Flat = false, ReadOnly = false;
    bool RowSizingAllowed = false, SortLocal = false, UseMultiTitle = false;
    TGridEhEditActions EditActions;
    TColor EvenRowColor = clWindow, OddRowColor = clWindow;
    bool EvenRowColorAssigned = false, OddRowColorAssigned = false;
    TColor FooterColor = clWindow;
    int FooterRowCount = 0, FrozenCols = 0, MinAutoFitWidth = 0;
    int RowHeight = 0, RowLines = 0, TitleHeight = 0, TitleLines = 0, VTitleMargin = 10;
    TCustomImageList* TitleImages = nullptr;
    TDBGridEhStyle* Style = nullptr;
    // Whether the dataset's memory-table interface is used.
    bool MemTableSupport = true;
    // The grid takes the focus before it acts on a press (on from creation).
    bool CanFocusSwitch = true;
};

} // namespace tv
