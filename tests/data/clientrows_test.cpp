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

// Rows made over a packet's blocks hold their values where they are: a row
// dropped lets its values go, a row given values of another count moves to
// room of its own, and a value copied out outlives the rows.
TEST(ClientRowsTest, RowsOverBlocksKeepTheirValuesUntilLetGo) {
    TClientRows rows;
    Fill(rows, 2);
    TValueBlocks blocks;
    blocks.SetWidth(3);
    std::vector<Variant> read(3);
    for (int i = 0; i < 40; ++i) { // more rows than the first block holds
        read = {Variant(i), Variant("texto largo de la fila " + std::to_string(i)), Null()};
        blocks.AddRowTaking(read.data());
        EXPECT_TRUE(read[1].IsEmpty()); // taken, not copied
    }
    const TValueBlocks copy = blocks; // a packet copied keeps its own values
    const std::uint32_t first = rows.Add(blocks);
    EXPECT_EQ(first, 3u);
    EXPECT_TRUE(blocks.Empty());
    ASSERT_EQ(rows.size(), 42u);
    Variant outlives = rows.Find(first + 39)->values[1];
    for (std::uint32_t i = 0; i < 40; ++i) {
        const TClientRow* r = rows.Find(first + i);
        ASSERT_EQ(r->values.size(), 3u);
        EXPECT_EQ(r->values[0].AsInteger(), static_cast<int>(i));
        EXPECT_EQ(r->values[1].AsString(), copy.Row(i)[1].AsString());
        EXPECT_TRUE(r->values[2].IsNull());
    }
    TClientRow* edited = rows.Find(first + 1);
    edited->values = std::vector<Variant>{Variant(7), Variant("otro texto más largo que trece"), Variant(true)};
    EXPECT_EQ(edited->values[1].AsString(), "otro texto más largo que trece");
    TClientRow* widened = rows.Find(first + 2);
    widened->values.resize(5, Null());
    EXPECT_EQ(widened->values[1].AsString(), "texto largo de la fila 2");
    EXPECT_TRUE(widened->values[4].IsNull());
    rows.Drop(rows.Find(first + 3));
    EXPECT_EQ(rows.Find(first + 3), nullptr);
    rows.clear();
    EXPECT_EQ(outlives.AsString(), "texto largo de la fila 39");
    EXPECT_EQ(copy.Rows(), 40u);
    EXPECT_EQ(copy.Row(39)[1].AsString(), "texto largo de la fila 39");
}
