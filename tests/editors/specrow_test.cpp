// The special row of lookup lists and the shared variant routines.
#include <gtest/gtest.h>
#include <memory>

#include "core/exceptions.h"
#include "editorfixture.h"
#include "editors/specrow.h"
#include "editors/variantutils.h"
#include "framework/data/clientdataset.h"
#include "framework/data/field.h"
#include "framework/ui/basiccontrols.h"

namespace tvtest {
namespace {

using namespace tv;

// Reads every cell through CellCount and CellText so a whole row can be checked against an
// expected vector in one assertion.
std::vector<std::string> Cells(const TSpecRowEh& r) {
    std::vector<std::string> v;
    for (int i = 0; i < r.CellCount(); ++i) v.push_back(r.CellText(i));
    return v;
}

// A semicolon inside double quotes stays in the cell, and a doubled quote inside quotes becomes
// one quote. An empty cell between two semicolons is kept, but a trailing semicolon adds none.
// Tabs and line breaks around a cell vanish while spaces stay, as in "\t\r\nuno;\n dos" giving
// "uno" and " dos". Empty text gives no cells at all.
TEST(SpecRow, CellsTextIsSplitAtSemicolonsOutsideQuotes) {
    TSpecRowEh row;
    struct Case {
        const char* text;
        std::vector<std::string> cells;
    } cases[] = {
        {"\"a;b\";c", {"a;b", "c"}},
        {"uno;;tres", {"uno", "", "tres"}},
        {"uno;", {"uno"}},
        {"\"dice \"\"hola\"\"\"; fin ", {"dice \"hola\"", " fin "}},
        {"\t\r\nuno;\n dos", {"uno", " dos"}},
        {"", {}},
    };
    for (const Case& c : cases) {
        row.SetCellsText(c.text);
        EXPECT_EQ(Cells(row), c.cells) << c.text;
    }
    // With two cells, index -1 or 2 gives empty text rather than an error.
    row.SetCellsText("a;b");
    EXPECT_EQ(row.CellText(-1), "");
    EXPECT_EQ(row.CellText(2), "");
    EXPECT_EQ(row.CellText(1), "b");
}

// Defaults: a null value, shown when not in the key list, hidden, and the shortcut 32814.
TEST(SpecRow, DefaultsAndChangeSignals) {
    TSpecRowEh row;
    EXPECT_TRUE(row.Value().IsNull());
    EXPECT_TRUE(row.ShowIfNotInKeyList());
    EXPECT_FALSE(row.Visible());
    EXPECT_EQ(row.ShortCut(), 32814);
    int changes = 0;
    row.OnChange = [&](TObject* s) {
        EXPECT_EQ(s, &row);
        ++changes;
    };
    // Setting each property to the value it already holds raises no OnChange.
    row.SetVisible(false);
    row.SetValue(Null());
    row.SetCellsText("");
    EXPECT_EQ(changes, 0);
    // These four setters, each with a new value, raise three changes between them.
    row.SetVisible(true);
    row.SetValue(Variant(5));
    row.SetCellsText("(ninguno)");
    row.SetShortCut(0);
    EXPECT_EQ(changes, 3);
    // Between BeginUpdate and EndUpdate, changes are held back, and EndUpdate reports them as one.
    row.BeginUpdate();
    row.SetValue(Variant(6));
    row.SetVisible(false);
    EXPECT_EQ(changes, 3);
    row.EndUpdate();
    EXPECT_EQ(changes, 4);
    // Changing the row's own font raises a change and marks the font as stored.
    row.Font()->SetHeight(-20);
    EXPECT_EQ(changes, 5);
    EXPECT_TRUE(row.IsFontStored());
}

// A hidden row matches no key, even its own value. A null value matches only Null and not a
// default-constructed Variant.
TEST(SpecRow, MatchesItsKeyOnlyWhenVisible) {
    TSpecRowEh row;
    row.SetValue(Variant(7));
    EXPECT_FALSE(row.MatchesKey(Variant(7)));
    row.SetVisible(true);
    EXPECT_TRUE(row.MatchesKey(Variant(7)));
    EXPECT_FALSE(row.MatchesKey(Variant(8)));
    row.SetValue(Null());
    EXPECT_TRUE(row.MatchesKey(Null()));
    EXPECT_FALSE(row.MatchesKey(Variant()));
}

class SpecRowOwner : public EditorTest {};

// Until the row's own colour or font is set, it reads the owner's current ones and reports them as
// not stored.
TEST_F(SpecRowOwner, FollowsItsOwnersColourAndFontUntilSet) {
    auto* owner = new TPanel(form);
    owner->SetParentColor(false);
    owner->SetColor(clYellow);
    owner->SetParentFont(false);
    owner->Font()->SetHeight(-17);
    TSpecRowEh row(owner);
    EXPECT_EQ(row.Color(), clYellow);
    EXPECT_FALSE(row.IsColorStored());
    owner->SetColor(clAqua);
    EXPECT_EQ(row.Color(), clAqua);
    EXPECT_EQ(row.Font()->Height(), -17);
    owner->Font()->SetHeight(-19);
    EXPECT_EQ(row.Font()->Height(), -19);
    EXPECT_FALSE(row.IsFontStored());
    // Once set, the row keeps its own colour whatever the owner changes to.
    row.SetColor(clRed);
    EXPECT_TRUE(row.IsColorStored());
    owner->SetColor(clLime);
    EXPECT_EQ(row.Color(), clRed);

    // Assign copies the colour, and the font stays unstored because the source never set its own.
    TSpecRowEh copy(owner);
    copy.Assign(&row);
    EXPECT_EQ(copy.Color(), clRed);
    EXPECT_FALSE(copy.IsFontStored());
    // Assigning from an object that is not a special row throws Exception.
    TPanel notARow(nullptr);
    EXPECT_THROW(copy.Assign(&notARow), Exception);
}

// Unassigned and Null differ from each other but each equals itself. Arrays are compared by length
// and then element by element. 3 equals 3.0, and values that cannot be compared give false without
// throwing.
TEST(VariantRoutines, EqualityOfValuesAndArrays) {
    EXPECT_FALSE(VariantsEqual(Unassigned(), Null()));
    EXPECT_TRUE(VariantsEqual(Unassigned(), Unassigned()));
    EXPECT_TRUE(VariantsEqual(Null(), Null()));
    EXPECT_FALSE(VariantsEqual(VarArrayOf({1, 2}), Variant(1)));
    EXPECT_TRUE(VariantsEqual(VarArrayOf({1, "a"}), VarArrayOf({1, "a"})));
    EXPECT_FALSE(VariantsEqual(VarArrayOf({1, "a"}), VarArrayOf({1, "b"})));
    EXPECT_FALSE(VariantsEqual(VarArrayOf({1, 2}), VarArrayOf({1, 2, 3})));
    EXPECT_TRUE(VariantsEqual(Variant(3), Variant(3.0)));
    EXPECT_FALSE(VariantsEqual(Variant("abc"), Variant(3))); // not comparable: no error
    // An array or Null turns into empty text instead of an error.
    EXPECT_EQ(VariantToTextSafe(VarArrayOf({1})), "");
    EXPECT_EQ(VariantToTextSafe(Variant(12)), "12");
    EXPECT_EQ(VariantToTextSafe(Null()), "");
}

TEST(VariantRoutines, FieldListsAreCollectedAndAssigned) {
    TClientDataSet data(nullptr);
    data.FieldDefs().Add("A", ftInteger);
    data.FieldDefs().Add("B", ftString, 10);
    data.CreateDataSet();
    data.Append();
    // The fields come back in the order of the semicolon list.
    std::vector<TField*> fields = CollectFieldsByNamesArray(&data, nullptr, "A;B");
    ASSERT_EQ(fields.size(), 2u);
    EXPECT_EQ(fields[1], data.FieldByName("B"));
    std::vector<TField*> some;
    try {
        // Fields are added one by one, so the unknown name C throws after B is already in the
        // vector, which leaves one entry.
        CollectFieldsByNames(&some, &data, nullptr, "B;C;A");
        FAIL();
    } catch (Exception& e) {
        EXPECT_NE(e.Message().find("Campo 'C' no encontrado"), std::string::npos) << e.Message();
    }
    EXPECT_EQ(some.size(), 1u);
    // The array's elements go to the named fields in order, while a single Null clears every named
    // field.
    AssignFieldValues(&data, "A;B", VarArrayOf({4, "cuatro"}));
    EXPECT_EQ(data.FieldByName("A")->AsInteger(), 4);
    EXPECT_EQ(data.FieldByName("B")->AsString(), "cuatro");
    AssignFieldValues(&data, "A;B", Null());
    EXPECT_TRUE(data.FieldByName("A")->IsNull());
    EXPECT_TRUE(data.FieldByName("B")->IsNull());
    // Cancel drops the appended row so the data set is left unchanged.
    data.Cancel();
}

} // namespace
} // namespace tvtest
