/*
 * Holds one grid data service for the whole process and passes filter, sort and record-move
 * requests from a grid through it. A handler set on the service takes the request whole. Without
 * one, the request goes to the dataset features found for the grid's dataset. Nothing happens when
 * the grid, its data source, its dataset or its features are missing.
 */
#include "grid/griddataservice.h"

#include "framework/data/dataset.h"
#include "framework/data/datasource.h"
#include "grid/datasetfeatures.h"
#include "grid/dbgrideh.h"

namespace tv {

namespace {
// Changed only through SetDBGridEhDataService; it stays null until that is called, and
// DBGridEhDataService returns it as it is.
TDBGridEhDataService* gService = nullptr;

TDataSet* GridDataSet(TCustomDBGridEh* grid) {
    return grid && grid->DataSource() ? grid->DataSource()->DataSet() : nullptr;
}
} // namespace

TDBGridEhDataService* DBGridEhDataService() { return gService; }
void SetDBGridEhDataService(TDBGridEhDataService* service) { gService = service; }

void TDBGridEhDataService::ApplyFilter(TCustomDBGridEh* grid) {
    if (OnApplyFilter)
        OnApplyFilter(grid);
    else if (TDataSet* ds = GridDataSet(grid)) {
        if (TDatasetFeaturesEh* f = FindDatasetFeatures(ds)) f->ApplyFilter(grid, ds, true);
    }
}

void TDBGridEhDataService::ApplySorting(TCustomDBGridEh* grid) {
    if (OnApplySorting)
        OnApplySorting(grid);
    else if (TDataSet* ds = GridDataSet(grid)) {
        if (TDatasetFeaturesEh* f = FindDatasetFeatures(ds)) f->ApplySorting(grid, ds, true);
    }
}

bool TDBGridEhDataService::MoveRecords(TCustomDBGridEh* grid, TBookmarkListEh& bookmarks, int target, bool checkOnly) {
    if (OnMoveRecords) return OnMoveRecords(grid, bookmarks, target, checkOnly);
    TDataSet* ds = GridDataSet(grid);
    TDatasetFeaturesEh* f = ds ? FindDatasetFeatures(ds) : nullptr;
    // With no handler this is false when the dataset or its features are missing; otherwise the
    // features' answer comes back, with checkOnly passed through unchanged.
    return f && f->MoveRecords(grid, bookmarks.Items(), target, checkOnly);
}

} // namespace tv
