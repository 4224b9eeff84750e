#pragma once
// The objects the data grid owns behind its object properties, and the
// selection and scratch cell parameters every part of it reads.
#include <memory>

#include "framework/ui/graphics.h"
#include "framework/ui/imagelist.h"
#include "grid/colcellparams.h"
#include "grid/columndefvalues.h"
#include "grid/gridscrollbar.h"
#include "grid/gridselection.h"
#include "grid/stfilter.h"
#include "grid/sumlist.h"

namespace tv {

struct TGridPartsEh {
    std::unique_ptr<TColumnDefValuesEh> ColumnDefValues;
    std::unique_ptr<TFont> TitleFont, FooterFont;
    std::unique_ptr<TDBGridEhSelection> Selection;
    std::unique_ptr<TColCellParamsEh> ColCellParams;
    std::unique_ptr<TDBGridEhSumList> SumList;
    std::unique_ptr<TDBGridEhScrollBar> HorzScrollBar;
    std::unique_ptr<TVertDBGridEhScrollBar> VertScrollBar;
    std::unique_ptr<TSTDBGridEhFilter> STFilter;
    std::unique_ptr<TChangeLink> TitleImageChangeLink;
};

} // namespace tv
