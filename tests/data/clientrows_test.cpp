// A client dataset's rows keep their ids and addresses while blocks are added,
// dropped rows are gone for good, and cleared rows start again from id 1.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "framework/data/clientrows.h"

using namespace tv;

namespace {

// Rows 1..count, each holding its id as text (long enough to live on the heap).
std::vector<TClientRow*> Fill(TClientRows& rows, int count) {
    std::vector<TClientRow*> made;
    for (int i = 0; i < count; ++i) {
        TClientRow* r = rows.Add();
        r->values.assign(2, Variant("fila número " + std::to_string(r->id)));
        made.push_back(r);
    }
    return made;
}

} // namespace

TEST(ClientRowsTest, RowsKeepTheirIdsAndAddressesAcrossBlocks) {
    TClientRows rows;
    std::vector<TClientRow*> made = Fill(rows, 5);
    rows.reserve(100); // a packet's rows in one block of their own
    for (TClientRow* r : Fill(rows, 130)) made.push_back(r);
    ASSERT_EQ(rows.size(), 135u);
    for (std::size_t i = 0; i < made.size(); ++i) {
        EXPECT_EQ(made[i]->id, i + 1);
        EXPECT_EQ(rows.Find(made[i]->id), made[i]);
        EXPECT_EQ(made[i]->values[1].AsString(), "fila número " + std::to_string(i + 1));
    }
    rows.Drop(made[0]);
    rows.Drop(made[104]);
    EXPECT_EQ(rows.Find(1), nullptr);
    EXPECT_EQ(rows.Find(105), nullptr);
    EXPECT_EQ(rows.Find(106), made[105]);
    EXPECT_EQ(rows.Find(0), nullptr);
    EXPECT_EQ(rows.Find(136), nullptr);
    // An id is never given twice while the rows last.
    EXPECT_EQ(rows.Add()->id, 136u);
}

TEST(ClientRowsTest, ClearedRowsStartAgainFromTheFirstId) {
    TClientRows rows;
    for (int count : {1, 3, 40, 1}) {
        std::vector<TClientRow*> made = Fill(rows, count);
        if (count > 1) rows.Drop(made[1]);
        EXPECT_EQ(made[0]->id, 1u);
        EXPECT_EQ(rows.size(), static_cast<std::size_t>(count));
        rows.clear();
        EXPECT_EQ(rows.size(), 0u);
        EXPECT_EQ(rows.Find(1), nullptr);
    }
}
