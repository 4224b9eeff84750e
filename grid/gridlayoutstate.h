#pragma once
// What the data grid's layout worked out (the visible columns, the title
// tree, the edit buttons' size), the locks and counts around a layout, and
// what the painting keeps between paints.
#include <memory>
#include <vector>

#include "grid/columnslist.h"
#include "grid/gridscrollbar.h"
#include "grid/headtreenode.h"

namespace tv {

struct TGridLayoutStateEh {
    TColumnsEhList VisibleColumns, SortMarkedColumns;
    std::unique_ptr<THeadTreeNode> HeadTree;
    // Leaf title node of each column, by collection index.
    std::vector<THeadTreeNode*> LeafNodes;
    int EditButtonWidth = 0, EditButtonHeight = 0;
    bool MultiLineRows = false;
    // Layout locks (LockLayout), nested BeginLayout brackets, layouts done.
    int Lock = 0, Update = 0, Count = 0;
    bool InSumRecalc = false, OwnFontChange = false;
    TScrollBarVisibleModeEh LastVertVisibleMode = sbAutoShowEh;
    // Painting: held off while the layout changes; through a bitmap once
    // themed cells or tree lines were drawn.
    bool PaintLocked = false, PaintBuffered = false;
    bool FlatBorder = false;
    // IsSelectionActive as the selection was last repainted.
    bool SelectionActive = false;
    int IndicatorRow = -1;
};

} // namespace tv
