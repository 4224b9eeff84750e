// The find dialog's search: matching rules, direction, and the walk over a
// real client dataset cell by cell.
#include <gtest/gtest.h>

#include "framework/data/clientdataset.h"
#include "framework/data/field.h"
#include "gridservices/find/gridsearch.h"

namespace tvtest {
namespace {

using namespace tv;

// Each row gives a cell's text, the searched text, the match type, whether case counts, and the
// expected result. Without case matching, accented capitals such as Ñ and Á match their small
// forms. An empty search text matches an empty whole field, and it matches any part of a non-empty
// cell. A search text longer than the cell never matches from the beginning.
TEST(FindMatching, MatchTypesAndCase) {
    struct Case {
        const char* cell;
        const char* text;
        TFindMatchType type;
        bool matchCase, expected;
    } cases[] = {
        {"ARROZ BLANCO", "arroz blanco", fmWholeField, false, true},
        {"ARROZ BLANCO", "arroz blanco", fmWholeField, true, false},
        {"Arroz blanco", "roz bl", fmAnyPart, false, true},
        {"Arroz blanco", "Roz", fmAnyPart, true, false},
        {"Arroz blanco", "arroz", fmWholeField, false, false},
        {"Arroz blanco", "arr", fmFromBeginning, false, true},
        {"Arroz blanco", "blanco", fmFromBeginning, false, false},
        {"ÑAME ÁRABE", "ñame á", fmFromBeginning, false, true},
        {"ñame", "ÑAME", fmWholeField, false, true},
        {"ñame", "ÑAME", fmWholeField, true, false},
        {"", "", fmWholeField, false, true},
        {"Café", "", fmAnyPart, false, true},
        {"Ca", "Café", fmFromBeginning, false, false},
    };
    // The failure message names the row by its cell, text, type and case flag, so a broken case
    // can be found in the table.
    for (const Case& c : cases)
        EXPECT_EQ(FindTextMatches(c.cell, c.text, c.type, c.matchCase), c.expected)
            << c.cell << " / " << c.text << " type " << c.type << (c.matchCase ? " case" : "");
}

// Ctrl reverses whatever the direction gives. Up alone goes backward, and Down and All go forward;
// each one flips when Ctrl is held. The two label tables are indexed by the enum values, so their
// texts must stay in the enum's order.
TEST(FindMatching, CtrlTurnsTheDirectionRound) {
    EXPECT_TRUE(FindGoesBackward(fdUp, false));
    EXPECT_FALSE(FindGoesBackward(fdUp, true));
    EXPECT_FALSE(FindGoesBackward(fdDown, false));
    EXPECT_TRUE(FindGoesBackward(fdDown, true));
    EXPECT_FALSE(FindGoesBackward(fdAll, false));
    EXPECT_TRUE(FindGoesBackward(fdAll, true));
    EXPECT_STREQ(kFindMatchTypeTexts[fmFromBeginning], "From beging of field");
    EXPECT_STREQ(kFindDirectionTexts[fdAll], "All");
}

// Five records with two string columns. "café" appears in A02, B01 and C01, each with a different
// case or accent, so a search has several hits to step through.
class GridSearchTest : public ::testing::Test {
protected:
    void SetUp() override {
        ds.FieldDefs().Add("CODIGO", ftString, 6);
        ds.FieldDefs().Add("NOMBRE", ftString, 30);
        ds.CreateDataSet();
        const char* rows[][2] = {
            {"A01", "Arroz"}, {"A02", "Café molido"}, {"B01", "café en grano"}, {"B02", "Azúcar"}, {"C01", "CAFÉ"}};
        for (auto& r : rows) {
            ds.Append();
            ds.FieldByName("CODIGO")->SetAsString(r[0]);
            ds.FieldByName("NOMBRE")->SetAsString(r[1]);
            ds.Post();
        }
        // The record goes back to the first row so that each test starts from a known place. Each
        // column getter reads the current record through the dataset, so the search sees whichever
        // record it has moved the dataset to.
        ds.First();
        search.SetColumns(
            {[this] { return ds.FieldByName("CODIGO")->Text(); }, [this] { return ds.FieldByName("NOMBRE")->Text(); }});
    }
    // The code of the record the dataset stands on, used to check where a search left it.
    std::string Code() { return ds.FieldByName("CODIGO")->AsString(); }

    TClientDataSet ds;
    TGridSearch search;
};

// With fdAll the walk starts at the first record even though the dataset stands on the last.
// Position is the index of the matching column: 1 is NOMBRE. FirstTry turns false after the first
// call. Each later call resumes after the previous hit.
TEST_F(GridSearchTest, AllStartsAtTheFirstRecordAndContinuesAfterEachMatch) {
    ds.Last();
    search.Reset(fdAll);
    ASSERT_TRUE(search.FindNext(&ds, "café", fmAnyPart, false, fdAll, false));
    EXPECT_EQ(Code(), "A02");
    EXPECT_EQ(search.Position(), 1);
    EXPECT_FALSE(search.FirstTry());
    ASSERT_TRUE(search.FindNext(&ds, "café", fmAnyPart, false, fdAll, false));
    EXPECT_EQ(Code(), "B01");
    ASSERT_TRUE(search.FindNext(&ds, "café", fmAnyPart, false, fdAll, false));
    EXPECT_EQ(Code(), "C01");
    // Nothing further: the dataset stays on the last match.
    EXPECT_FALSE(search.FindNext(&ds, "café", fmAnyPart, false, fdAll, false));
    EXPECT_EQ(Code(), "C01");
    // The walk disables the dataset's controls while it moves the record, so once it ends they
    // must be enabled again.
    EXPECT_FALSE(ds.ControlsDisabled());
}

TEST_F(GridSearchTest, MatchesInAnotherColumnAndCase) {
    search.Reset(fdDown);
    // "b0" matches only the code column, so Position is 0. The walk skips A01 and A02 to reach
    // B01.
    ASSERT_TRUE(search.FindNext(&ds, "b0", fmFromBeginning, false, fdDown, false));
    EXPECT_EQ(Code(), "B01");
    EXPECT_EQ(search.Position(), 0);
    // Both calls are needed: the first search left the dataset on B01. With case matching, the
    // whole-field "CAFÉ" skips A02 and B01 and lands on C01.
    search.Reset(fdDown);
    ds.First();
    ASSERT_TRUE(search.FindNext(&ds, "CAFÉ", fmWholeField, true, fdDown, false));
    EXPECT_EQ(Code(), "C01");
    EXPECT_EQ(search.Position(), 1);
}

// After Reset(fdUp), Position stands on column 1, the last of the two. Starting on the last
// record, the first backward find matches C01 itself, and the next one moves to B01.
TEST_F(GridSearchTest, UpAndDownWithCtrlSearchBackward) {
    ds.Last();
    search.Reset(fdUp);
    EXPECT_EQ(search.Position(), 1);
    ASSERT_TRUE(search.FindNext(&ds, "caf", fmFromBeginning, false, fdUp, false));
    EXPECT_EQ(Code(), "C01");
    ASSERT_TRUE(search.FindNext(&ds, "caf", fmFromBeginning, false, fdUp, false));
    EXPECT_EQ(Code(), "B01");
    // "Down" with Ctrl held goes backward as well.
    ASSERT_TRUE(search.FindNext(&ds, "caf", fmFromBeginning, false, fdDown, true));
    EXPECT_EQ(Code(), "A02");
    EXPECT_FALSE(search.FindNext(&ds, "caf", fmFromBeginning, false, fdDown, true));
    EXPECT_EQ(Code(), "A02");
}

// A text found in no cell makes the walk fail and brings the record back to A02. Controls are
// enabled again.
TEST_F(GridSearchTest, NothingFoundLeavesTheRecordWhereItWas) {
    ds.First();
    ds.Next();
    search.Reset(fdDown);
    EXPECT_FALSE(search.FindNext(&ds, "té verde", fmAnyPart, false, fdDown, false));
    EXPECT_EQ(Code(), "A02");
    EXPECT_FALSE(ds.ControlsDisabled());
    // No columns, or a closed dataset: nothing to search.
    TGridSearch none;
    EXPECT_FALSE(none.FindNext(&ds, "Arroz", fmAnyPart, false, fdAll, false));
    ds.Close();
    EXPECT_FALSE(search.FindNext(&ds, "Arroz", fmAnyPart, false, fdAll, false));
    EXPECT_FALSE(search.FindNext(nullptr, "Arroz", fmAnyPart, false, fdAll, false));
}

} // namespace
} // namespace tvtest
