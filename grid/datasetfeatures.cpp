/*
 * Keeps one process-wide registry of dataset-features strategies, keyed by the name of the dataset
 * class each was registered for, and supplies the base strategy's behaviour.
 * AddDatasetFeaturesClass builds a strategy from its class and stores it.
 * FindDatasetFeaturesForClass picks, among the entries whose dataset class the asked class
 * inherits from, the one whose name is fewest parent steps up. The base strategy sorts and filters
 * nothing, and moves records by copying their field values, deleting them and posting the copies
 * again at the target. The unit list creates the registry at start-up and frees it at shutdown.
 */
#include "grid/datasetfeatures.h"

#include <climits>
#include <memory>
#include <utility>

#include "core/strutils.h"
#include "core/unitinit.h"
#include "framework/data/controlsoff.h"
#include "framework/data/dataset.h"
#include "framework/data/datasource.h"
#include "framework/data/field.h"
#include "grid/dbgrideh.h"

namespace tv {

namespace {

// One registry slot: the dataset class name, which FeaturesClassDistance matches, and the strategy
// the slot owns and frees.
struct TFeaturesEntry {
    std::string className;
    std::unique_ptr<TDatasetFeaturesEh> features;
};

// Null until start-up and after shutdown.
std::unique_ptr<std::vector<TFeaturesEntry>> gRegistry;

} // namespace

void InitializeDatasetFeatures() {
    // Safe to call more than once; AddDatasetFeaturesClass calls it, so registering also works
    // before start-up has run.
    if (!gRegistry) gRegistry = std::make_unique<std::vector<TFeaturesEntry>>();
}

// Frees every registered strategy, so pointers handed out by the Find functions dangle afterwards.
void ReleaseDatasetFeatures() { gRegistry.reset(); }

void AddDatasetFeaturesClass(TClass featuresClass, TClass dataSetClass) {
    if (!dataSetClass || !featuresClass) return;
    InitializeDatasetFeatures();
    // The new object stays owned by `obj` until the cast succeeds, so an object of the wrong class
    // is freed when the exception below leaves.
    std::unique_ptr<TObject> obj(featuresClass->Create());
    auto* raw = dynamic_cast<TDatasetFeaturesEh*>(obj.get());
    if (!raw) throw EInvalidOperation("Class " + featuresClass->ClassName() + " is not a dataset features class");
    obj.release();
    std::unique_ptr<TDatasetFeaturesEh> features(raw);
    features->SetDataSetClass(dataSetClass);
    std::string name = dataSetClass->ClassName();
    // A second registration under the same class name takes over the slot, and the move frees the
    // strategy held there before.
    for (TFeaturesEntry& e : *gRegistry)
        if (e.className == name) {
            e.features = std::move(features);
            return;
        }
    gRegistry->push_back({name, std::move(features)});
}

// Counts parent steps from `dataSetClass` until a class name matches. For C derived from B derived
// from A, asking for "A" walks C (0), then B (1), then A, and returns 2.
int FeaturesClassDistance(TClass dataSetClass, const std::string& className) {
    int d = 0;
    for (TClass c = dataSetClass; c; c = c->ClassParent(), ++d)
        if (SameText(c->ClassName(), className)) return d;
    return INT_MAX;
}

TDatasetFeaturesEh* FindDatasetFeaturesForClass(TClass dataSetClass) {
    if (!gRegistry || !dataSetClass) return nullptr;
    TDatasetFeaturesEh* best = nullptr;
    int bestDistance = INT_MAX;
    for (TFeaturesEntry& e : *gRegistry) {
        // Entries for classes this one does not descend from are skipped. Of the rest, the
        // smallest distance wins, and the strict `<` keeps the earlier entry on a tie.
        if (!dataSetClass->InheritsFrom(e.features->DataSetClass())) continue;
        int d = FeaturesClassDistance(dataSetClass, e.className);
        if (d < bestDistance) {
            best = e.features.get();
            bestDistance = d;
        }
    }
    return best;
}

TDatasetFeaturesEh* FindDatasetFeatures(const TDataSet* dataSet) {
    return dataSet ? FindDatasetFeaturesForClass(dataSet->ClassType()) : nullptr;
}

// The base strategy does nothing here; only an overriding strategy sorts or filters.
void TDatasetFeaturesEh::ApplySorting(TObject*, TDataSet*, bool) {}
void TDatasetFeaturesEh::ApplyFilter(TObject*, TDataSet*, bool) {}

// Example with records 1 to 5: moving records 2 and 3 to target 5 gives shift -2 and target 3.
// After the deletes, 1, 4 and 5 are left. Inserting record 3 at 3 and then record 2 at 3 gives 1,
// 4, 2, 3, 5.
bool TDatasetFeaturesEh::MoveRecords(TObject* sender, const std::vector<TBookmark>& bookmarks, int targetRecNo,
                                     bool checkOnly) {
    auto* grid = dynamic_cast<TDBGridEh*>(sender);
    if (!grid) return false;
    TDataSet* ds = grid->DataSource() ? grid->DataSource()->DataSet() : nullptr;
    bool canModify = ds && ds->CanModify();
    // A check, an unmodifiable dataset or no bookmarks returns the modifiability answer and moves
    // nothing.
    if (checkOnly || !canModify || bookmarks.empty()) return canModify;
    std::vector<TBookmark> marks = bookmarks;
    TControlsOff off(ds);
    std::vector<std::vector<Variant>> copies;
    std::vector<bool> selected;
    TBookmarkListEh& rows = grid->SelectedBookmarks();
    int shift = 0;
    for (std::size_t i = 0; i < marks.size(); ++i) {
        ds->GotoBookmark(marks[i]);
        std::vector<Variant> values;
        // Snapshots every field in field order, so index k here matches index k when the copy is
        // written back.
        for (int k = 0; k < ds->FieldCount(); ++k) values.push_back(ds->Fields()[k]->Value());
        copies.push_back(std::move(values));
        // Every moved record ahead of the target, the first too, shifts it.
        if (ds->RecNo() < targetRecNo) --shift;
        // A moved record stays selected: the mark goes with it to its new place.
        selected.push_back(rows.LinkIsActive() && rows.GetCurrentRowSelected());
        // The mark is cleared while the record still exists and is set again on its copy after
        // Post.
        if (selected.back()) rows.SetCurrentRowSelected(false);
    }
    targetRecNo += shift;
    for (const TBookmark& b : marks) {
        ds->GotoBookmark(b);
        ds->Delete();
    }
    // Only a target past the last record that is left appends: one
    // before the last record goes before it.
    bool append = targetRecNo > ds->RecordCount();
    // Appended in order, or inserted at the target from the last copy to
    // the first: either way the moved records keep their order.
    for (std::size_t n = 0; n < copies.size(); ++n) {
        const std::vector<Variant>& copy = append ? copies[n] : copies[copies.size() - 1 - n];
        if (append) {
            ds->Append();
        } else {
            ds->SetRecNo(targetRecNo);
            ds->Insert();
        }
        for (int k = 0; k < ds->FieldCount(); ++k) {
            TField* f = ds->Fields()[k];
            // Fields that cannot be modified keep whatever value the new record gets from the
            // dataset.
            if (f->CanModify()) f->SetValue(copy[static_cast<std::size_t>(k)]);
        }
        ds->Post();
        // Uses the same index as the copy just posted, so each selection flag goes back to its own
        // record.
        if (selected[append ? n : copies.size() - 1 - n]) rows.SetCurrentRowSelected(true);
    }
    off.Release();
    return true;
}

// Hands the registry's start-up and shutdown to the unit list under this unit's name and order
// value.
TV_UNIT(DbUtilsEh, urGrid - 2, &InitializeDatasetFeatures, &ReleaseDatasetFeatures)

} // namespace tv
