/*
 * Gives client datasets the data grid's sorting and filtering, registered for TCustomClientDataSet
 * when the unit initializes. A local sort builds an index from the grid's sort-marked columns, and
 * a local filter sets the filter text on the grid's own dataset. Otherwise the request goes to the
 * features registered for the dataset behind the client's provider, which is found by provider
 * name among the client's owner's components. The client then closes and reopens to fetch the
 * result, which is refused while it holds unapplied changes.
 */
#include "grid/cdsfeatures.h"

#include "core/exceptions.h"
#include "core/properties.h"
#include "core/resourcestrings.h"
#include "core/unitinit.h"
#include "framework/data/clientdataset.h"
#include "framework/data/datasource.h"
#include "framework/data/provider.h"
#include "grid/column.h"
#include "grid/columntitle.h"
#include "grid/dbgrideh.h"
#include "grid/filterexpression.h"
#include "grid/stfilter.h"

namespace tv {

namespace {

TV_RESOURCESTRING(SPendingChangesEh,
                  "Hay cambios sin guardar en los datos: guárdelos o cancélelos antes de ordenar o filtrar")

// The provider's dataset sorts or filters itself; the client then fetches again.
// Fetching again would throw away the client's changes not yet applied, so
// they stop it; without a strategy for the provider's dataset nothing changed
// there, and nothing is fetched.
template <class Apply>
void ThroughProvider(TCDSDatasetFeaturesEh* self, TDataSet* dataSet, Apply apply) {
    // If any link is missing (not a client dataset, no provider dataset, or no features for it),
    // nothing is applied and nothing is fetched again.
    auto* cds = dynamic_cast<TCustomClientDataSet*>(dataSet);
    if (!cds) return;
    TDataSet* inner = self->ProviderDataSet(cds);
    if (!inner) return;
    TDatasetFeaturesEh* features = FindDatasetFeatures(inner);
    if (!features) return;
    if (cds->Active()) {
        // An edit still open is ended first, so that a change in it is counted by ChangeCount.
        cds->CheckBrowseMode();
        if (cds->ChangeCount() > 0) throw EDatabaseError(LoadResString(SPendingChangesEh));
    }
    apply(features, inner);
    // Close followed by Open fetches the provider's now sorted or filtered records.
    cds->Close();
    cds->Open();
}

} // namespace

// Returns nullptr when there is no provider name or owner, when the named component is not a
// provider or has no DataSet property, or when that property does not hold a TDataSet.
TDataSet* TCDSDatasetFeaturesEh::ProviderDataSet(TCustomClientDataSet* dataSet) {
    if (!dataSet || dataSet->ProviderName().empty() || !dataSet->Owner()) return nullptr;
    auto* provider = dynamic_cast<TCustomProvider*>(dataSet->Owner()->FindComponent(dataSet->ProviderName()));
    if (!provider || !GetPropInfo(provider, "DataSet")) return nullptr;
    return dynamic_cast<TDataSet*>(GetObjectProp(provider, "DataSet"));
}

void TCDSDatasetFeaturesEh::ApplySorting(TObject* sender, TDataSet* dataSet, bool) {
    auto* grid = dynamic_cast<TCustomDBGridEh*>(sender);
    if (!grid) return;
    if (!grid->SortLocal()) {
        ThroughProvider(this, dataSet,
                        [&](TDatasetFeaturesEh* f, TDataSet* inner) { f->ApplySorting(sender, inner, false); });
        return;
    }
    // For example, column A with an up marker and column B give fields "A;B" and descending "A":
    // an up marker is what makes a field descending here.
    std::string fields, descending;
    for (TColumnEh* c : grid->SortMarkedColumns()) {
        fields += (fields.empty() ? "" : ";") + c->FieldName();
        if (c->Title()->SortMarker() == smUpEh) descending += (descending.empty() ? "" : ";") + c->FieldName();
    }
    auto* cds = dynamic_cast<TCustomClientDataSet*>(dataSet);
    if (!cds) return;
    // Update loads the current index definitions, so Find sees an index left by an earlier sort.
    cds->IndexDefs().Update();
    if (cds->IndexDefs().Find(kSortIndexName)) {
        // The dataset cannot drop the index it is ordered by.
        if (cds->IndexName() == kSortIndexName) cds->SetIndexName(std::string());
        cds->DeleteIndex(kSortIndexName);
    }
    if (!fields.empty()) {
        // The descending names become the index's descending fields; no case-insensitive fields
        // are given.
        cds->AddIndex(kSortIndexName, fields, {}, descending, std::string(), 0);
        cds->IndexDefs().Update();
        cds->SetIndexName(kSortIndexName);
    } else {
        // With no marked column, the dataset goes back to its default order.
        cds->SetIndexName(std::string());
    }
    // The cursor moves to the first record of the new order.
    if (cds->Active()) cds->First();
}

void TCDSDatasetFeaturesEh::ApplyFilter(TObject* sender, TDataSet* dataSet, bool) {
    auto* grid = dynamic_cast<TCustomDBGridEh*>(sender);
    if (!grid) return;
    if (grid->STFilter()->Local()) {
        std::string text;
        // The condition text is built from the grid's filter row with BuildConditionText.
        BuildGridFilterText(grid, &BuildConditionText, nullptr, text, true, false);
        TDataSet* own = grid->DataSource() ? grid->DataSource()->DataSet() : nullptr;
        if (!own) return;
        own->SetFilter(text);
        // An empty text is replaced by "1=1", which every record meets, so Filtered can be
        // switched on and every record still shows.
        if (own->Filter().empty()) own->SetFilter("1=1");
        own->SetFiltered(true);
        return;
    }
    ThroughProvider(this, dataSet,
                    [&](TDatasetFeaturesEh* f, TDataSet* inner) { f->ApplyFilter(sender, inner, false); });
}

void InitializeClientDataSetFeatures() {
    AddDatasetFeaturesClass(TCDSDatasetFeaturesEh::StaticClass(), TCustomClientDataSet::StaticClass());
}

TV_UNIT(CDSFeaturesEh, urGrid - 1, &InitializeClientDataSetFeatures, nullptr)

} // namespace tv
