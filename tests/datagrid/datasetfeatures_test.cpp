// The dataset-features registry and the client-dataset strategy: lookups by
// nearest class, replacement, sorting through an index and local filtering.
#include <climits>
#include <gtest/gtest.h>

#include "framework/data/clientdataset.h"
#include "framework/data/field.h"
#include "framework/data/provider.h"
#include "grid/cdsfeatures.h"
#include "grid/columntitle.h"
#include "grid/datasetfeatures.h"
#include "grid/griddataservice.h"
#include "gridfixture.h"

namespace tvtest {

using namespace tv;

// Registers nothing of its own, so any strategy must be found by walking up its class chain.
class TArticulosDataSet : public TClientDataSet {
    TV_CLASS(TArticulosDataSet, TClientDataSet)
public:
    using TClientDataSet::TClientDataSet;
};

// Counts destroyed TCountedFeatures objects; reset just before the replacing registration so
// exactly that one free is seen.
int gFreed = 0;

class TCountedFeatures : public TDatasetFeaturesEh {
    TV_CLASS(TCountedFeatures, TDatasetFeaturesEh)
public:
    ~TCountedFeatures() override { ++gFreed; }
};

class TOtherFeatures : public TDatasetFeaturesEh {
    TV_CLASS(TOtherFeatures, TDatasetFeaturesEh)
};

// SetUp releases the registry first, so each test starts from it empty whatever an earlier test
// left. It then registers the base and client-dataset strategies.
class FeaturesRegistryTest : public ::testing::Test {
protected:
    void SetUp() override {
        ReleaseDatasetFeatures();
        InitializeDatasetFeatures();
        InitializeClientDataSetFeatures();
    }
    void TearDown() override { ReleaseDatasetFeatures(); }
};

TEST_F(FeaturesRegistryTest, FindsTheStrategyOfTheNearestRegisteredClass) {
    TArticulosDataSet articulos;
    TDatasetFeaturesEh* cds = FindDatasetFeatures(&articulos);
    ASSERT_NE(cds, nullptr);
    EXPECT_EQ(cds->ClassName(), "TCDSDatasetFeaturesEh");
    // Lookup only walks up from the dataset's class: plain TDataSet sits above every registration
    // and gets none.
    EXPECT_EQ(FindDatasetFeaturesForClass(TDataSet::StaticClass()), nullptr);
    // A null dataset gives no strategy rather than an error.
    EXPECT_EQ(FindDatasetFeatures(nullptr), nullptr);
    // Distance counts steps up the class chain and compares names ignoring case. TArticulosDataSet
    // to TCustomClientDataSet is 2 steps, to itself 0, and to an unrelated class INT_MAX.
    EXPECT_EQ(FeaturesClassDistance(TArticulosDataSet::StaticClass(), "tcustomclientdataset"), 2);
    EXPECT_EQ(FeaturesClassDistance(TArticulosDataSet::StaticClass(), "TArticulosDataSet"), 0);
    EXPECT_EQ(FeaturesClassDistance(TArticulosDataSet::StaticClass(), "TForm"), INT_MAX);

    // A strategy for a nearer class wins; one registered again replaces and frees the old.
    AddDatasetFeaturesClass(TCountedFeatures::StaticClass(), TClientDataSet::StaticClass());
    // Registered for TClientDataSet, one step away, it beats the TCustomClientDataSet entry two
    // steps away.
    EXPECT_EQ(FindDatasetFeatures(&articulos)->ClassName(), "TCountedFeatures");
    gFreed = 0;
    // The same dataset class registered again replaces the strategy and frees the old one, so
    // gFreed goes from 0 to 1.
    AddDatasetFeaturesClass(TOtherFeatures::StaticClass(), TClientDataSet::StaticClass());
    EXPECT_EQ(gFreed, 1);
    EXPECT_EQ(FindDatasetFeatures(&articulos)->ClassName(), "TOtherFeatures");
    // Replacing the TClientDataSet entry leaves the entry for the parent class untouched.
    EXPECT_EQ(FindDatasetFeaturesForClass(TCustomClientDataSet::StaticClass())->ClassName(), "TCDSDatasetFeaturesEh");
    AddDatasetFeaturesClass(TOtherFeatures::StaticClass(), nullptr);
    // A features class that does not descend from TDatasetFeaturesEh is refused with an exception.
    EXPECT_THROW(AddDatasetFeaturesClass(TDataSet::StaticClass(), TClientDataSet::StaticClass()), Exception);
}

// Five records behind the grid. The registry is filled for each test and released in TearDown.
class SortingTest : public DataGridTest {
protected:
    void SetUp() override {
        DataGridTest::SetUp();
        InitializeDatasetFeatures();
        InitializeClientDataSetFeatures();
        Fill(5);
        grid->SetDataSource(source);
    }
    void TearDown() override {
        ReleaseDatasetFeatures();
        DataGridTest::TearDown();
    }
    // Walks from the first record to Eof and returns to the first, so every call leaves the cursor
    // on record 1.
    std::vector<int> Codes() {
        std::vector<int> out;
        data->First();
        for (; !data->Eof(); data->Next()) out.push_back(data->FieldByName("CODIGO")->AsInteger());
        data->First();
        return out;
    }
};

TEST_F(SortingTest, SortMarkersOrderTheClientDatasetThroughItsIndex) {
    // Without SortLocal the client dataset is not sorted through an index.
    grid->SetSortLocal(true);
    Col(2)->Title()->SetSortMarker(smUpEh);
    grid->DataServiceApplySorting();
    EXPECT_EQ(data->IndexName(), "SortIndexEh");
    EXPECT_EQ(Codes(), (std::vector<int>{5, 4, 3, 2, 1})) << "up marker sorts descending";
    // Moves to the last record so the next sort can be seen to return to record 1.
    data->Last();
    // Sorting again drops the index and makes it anew, and starts at the first record.
    Col(2)->Title()->SetSortMarker(smDownEh);
    grid->DataServiceApplySorting();
    EXPECT_EQ(data->RecNo(), 1);
    EXPECT_EQ(Codes(), (std::vector<int>{1, 2, 3, 4, 5}));
    // The old index was dropped before the new one was made, so only one definition exists.
    EXPECT_EQ(data->IndexDefs().Count(), 1);
    Col(1)->Title()->SetSortMarker(smDownEh);
    grid->DataServiceApplySorting();
    EXPECT_EQ(Codes(), (std::vector<int>{4, 1, 2, 3, 5})) << "Aceite, Arroz, Café, Panela, Sal";
    Col(1)->Title()->SetSortMarker(smNoneEh);
    grid->DataServiceApplySorting();
    // With no marker left, the index and its definition are both removed.
    EXPECT_EQ(data->IndexName(), "");
    EXPECT_EQ(data->IndexDefs().Count(), 0);
}

// With no SortLocal and no provider behind the dataset, neither sorting nor filtering changes it.
TEST_F(SortingTest, WithoutSortLocalOnlyAProviderSorts) {
    Col(2)->Title()->SetSortMarker(smUpEh);
    grid->DataServiceApplySorting();
    EXPECT_EQ(data->IndexName(), "");
    EXPECT_EQ(Codes(), (std::vector<int>{1, 2, 3, 4, 5}));
    grid->DataServiceApplyFilter();
    EXPECT_FALSE(data->Filtered());
}

// A handler on the data service takes the call in place of the index sort, so IndexName stays
// empty even with SortLocal on.
TEST_F(SortingTest, TheServicesOwnHandlersComeFirst) {
    int sorts = 0;
    DBGridEhDataService()->OnApplySorting = [&](TCustomDBGridEh* g) { sorts += g == grid; };
    grid->SetSortLocal(true);
    Col(2)->Title()->SetSortMarker(smUpEh);
    grid->DataServiceApplySorting();
    // Cleared before the checks, so a failing expectation cannot leave the handler on the service
    // for later tests.
    DBGridEhDataService()->OnApplySorting = nullptr;
    EXPECT_EQ(sorts, 1);
    EXPECT_EQ(data->IndexName(), "");
}

} // namespace tvtest

namespace tvtest {

TEST_F(SortingTest, MovingRecordsKeepsTheirOrderAndValues) {
    TDatasetFeaturesEh base;
    // Picking a record moves the cursor there, so each call changes the current record.
    auto mark = [&](int recNo) {
        data->SetRecNo(recNo);
        return data->Bookmark();
    };
    // With the last argument true it only answers whether the move is possible.
    EXPECT_TRUE(base.MoveRecords(grid, {mark(4), mark(5)}, 2, true));
    EXPECT_EQ(Codes(), (std::vector<int>{1, 2, 3, 4, 5})) << "a check moves nothing";
    EXPECT_FALSE(base.MoveRecords(form, {mark(1)}, 2, false)) << "only a grid's records move";

    // The moved records go in before position 2 in their own order: 1,2,3,4,5 becomes 1,4,5,2,3.
    EXPECT_TRUE(base.MoveRecords(grid, {mark(4), mark(5)}, 2, false));
    EXPECT_EQ(Codes(), (std::vector<int>{1, 4, 5, 2, 3}));
    // Records ahead of the target, the first among them too, move it back.
    EXPECT_TRUE(base.MoveRecords(grid, {mark(1), mark(2)}, 4, false));
    // Records 1 and 4 leave 5,2,3. They go in before the record that was at position 4, code 2,
    // giving 5,1,4,2,3.
    EXPECT_EQ(Codes(), (std::vector<int>{5, 1, 4, 2, 3}));
    // Codes 5 and 1 leave 4,2,3 and go in before 3, the last record, giving 4,2,5,1,3.
    EXPECT_TRUE(base.MoveRecords(grid, {mark(1), mark(2)}, 5, false));
    EXPECT_EQ(Codes(), (std::vector<int>{4, 2, 5, 1, 3})) << "a target at the count goes before the last record";
    // Codes 5 and 1 leave 4,2,3 and, with target 6, go to the end: 4,2,3,5,1.
    EXPECT_TRUE(base.MoveRecords(grid, {mark(3), mark(4)}, 6, false));
    EXPECT_EQ(Codes(), (std::vector<int>{4, 2, 3, 5, 1})) << "a target past the count appends";
    data->SetRecNo(4);
    // Record 4 now holds code 5, and its name and price moved with it rather than being left in
    // place.
    EXPECT_EQ(data->FieldByName("NOMBRE")->AsString(), "Sal");
    EXPECT_DOUBLE_EQ(data->FieldByName("PRECIO")->AsFloat(), 5000.5);
    // Controls disabled during the move are enabled again afterwards.
    EXPECT_FALSE(data->ControlsDisabled());

    data->SetReadOnly(true);
    EXPECT_FALSE(base.MoveRecords(grid, {mark(1)}, 3, false));
}

TEST_F(SortingTest, ThroughAProviderTheClientFetchesAgainUnlessChangesWouldBeLost) {
    // The client dataset is fed through a provider over the fixture's dataset and is found by the
    // provider's name.
    auto* provider = new TDataSetProvider(form);
    provider->SetName("prvArticulos");
    provider->SetDataSet(data);
    auto* client = new TClientDataSet(form);
    client->SetProviderName("prvArticulos");
    client->Open();
    source->SetDataSet(client);
    client->SetRecNo(3);
    grid->DataServiceApplyFilter();
    // Filtering through a provider opens the data again, so the cursor moves from record 3 back to
    // record 1.
    EXPECT_EQ(client->RecNo(), 1) << "fetched again";

    client->SetRecNo(2);
    client->Edit();
    client->FieldByName("NOMBRE")->SetAsString("Café molido");
    client->Post();
    // One posted change is still pending, so both refetches are refused with EDatabaseError. The
    // checks below show the client stays open with its change, cursor and edited value intact.
    EXPECT_THROW(grid->DataServiceApplyFilter(), EDatabaseError);
    EXPECT_THROW(grid->DataServiceApplySorting(), EDatabaseError);
    EXPECT_TRUE(client->Active());
    EXPECT_EQ(client->ChangeCount(), 1);
    EXPECT_EQ(client->RecNo(), 2);
    EXPECT_EQ(client->FieldByName("NOMBRE")->AsString(), "Café molido");
}

} // namespace tvtest
