#pragma once
// The dataset's memory-table interface as the data grid uses it: the link,
// the dataset behind it, the rows entered for the moment (SetActiveRow
// outside the row mode) and a request for more rows under way.
#include <vector>

namespace tv {

class IMemTableEh;
class TDataSet;

struct TMemTableStateEh {
    IMemTableEh* Link = nullptr;
    TDataSet* DataSet = nullptr;
    std::vector<int> SavedActiveRecords;
    bool RequestingRows = false;
};

} // namespace tv
