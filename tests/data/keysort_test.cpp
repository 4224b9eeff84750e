// The rows' order by their byte keys against a plain comparison of the keys.
#include <algorithm>
#include <gtest/gtest.h>
#include <numeric>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "framework/data/keysort.h"

using namespace tv;

namespace {

using Key = std::optional<std::string>; // nullopt: a null

int CompareKeys(const Key& a, const Key& b) {
    if (!a || !b) return int(a.has_value()) - int(b.has_value());
    const int c = std::string_view(*a).compare(*b); // unsigned bytes, a beginning first
    return (c > 0) - (c < 0);
}

// Sorts rows × fields keys (row by row) with TRowKeys and checks the order
// against a stable sort by a plain comparison of the keys.
void ExpectOrderAsCompared(const std::vector<Key>& keys, std::size_t rows, std::size_t fields,
                           const std::vector<bool>& descending) {
    TRowKeys rowKeys(rows, fields);
    for (const Key& key : keys)
        if (key) {
            rowKeys.Bytes() += *key;
            rowKeys.EndKey();
        } else {
            rowKeys.AddNull();
        }
    std::vector<std::uint32_t> expected(rows);
    std::iota(expected.begin(), expected.end(), 0u);
    std::stable_sort(expected.begin(), expected.end(), [&](std::uint32_t a, std::uint32_t b) {
        for (std::size_t j = 0; j < fields; ++j)
            if (const int r = CompareKeys(keys[a * fields + j], keys[b * fields + j]))
                return descending[j] ? r > 0 : r < 0;
        return false;
    });
    EXPECT_EQ(rowKeys.Sort(descending), expected);
}

} // namespace

TEST(KeySortTest, OrdersAsTheKeysCompare) {
    // Keys from bytes that test the edges of an eight-byte step: zeros (so that
    // a key and the same key with zeros after it differ only in length), the
    // top byte, and long shared beginnings; groups of every size, one field or
    // several, each way round.
    struct Case {
        std::size_t rows, fields;
        std::vector<bool> descending;
        std::string alphabet;
        std::size_t maxLength;
        int nullEvery; // 0: no nulls
    };
    const std::string edges("\x00\x01\x7F\x80\xFF", 5);
    const Case cases[] = {
        {0, 1, {false}, edges, 4, 0},
        {1, 2, {false, true}, edges, 4, 0},
        {12, 1, {false}, edges, 20, 0},
        {13, 1, {true}, edges, 20, 3},
        {300, 1, {false}, std::string("\x00\x01", 2), 24, 0},
        {300, 2, {true, false}, edges, 12, 5},
        {3000, 1, {false}, std::string("\x00\x01", 2), 30, 0},
        {3000, 2, {false, false}, std::string("\x00\xFF", 2), 19, 7},
        {3000, 3, {true, false, true}, edges, 10, 11},
        {5000, 2, {false, true}, "ab", 40, 0},
        {20000, 2, {true, false}, edges, 20, 13}, // large groups take wider digits
    };
    std::mt19937 random(20261211);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rows << " rows, " << c.fields << " fields, keys up to " << c.maxLength);
        std::vector<Key> keys(c.rows * c.fields);
        std::uniform_int_distribution<std::size_t> length(0, c.maxLength), letter(0, c.alphabet.size() - 1);
        std::uniform_int_distribution<int> chance(0, 99);
        for (std::size_t i = 0; i < keys.size(); ++i) {
            if (c.nullEvery && i % static_cast<std::size_t>(c.nullEvery) == 0) continue;
            // Most keys copy an earlier one's beginning, so that many tie far in.
            std::string key = i >= c.fields && chance(random) < 70 ? keys[i - c.fields].value_or("") : "";
            key.resize(std::min(key.size(), length(random)));
            for (std::size_t more = chance(random) % 4; more > 0 && key.size() < c.maxLength; --more)
                key += c.alphabet[letter(random)];
            keys[i] = key;
        }
        std::shuffle(keys.begin(), keys.end(), random);
        ExpectOrderAsCompared(keys, c.rows, c.fields, c.descending);
    }
}

TEST(KeySortTest, RowsOfTheSameTextsTieThroughWholeKeys) {
    // Many rows share each whole key, as rows of the same texts do, so that
    // large groups tie chunk after chunk: keys one byte short of, exactly at
    // and one byte past an eight-byte step, keys that begin others, keys that
    // differ only in their last byte or only in length (zeros after), nulls;
    // each field either way round.
    const std::string shared(21, 'k');
    const std::vector<Key> pool = {
        shared.substr(0, 15),
        shared.substr(0, 16),
        shared.substr(0, 17),
        shared,
        shared + "a",
        shared + "b",
        shared + std::string(3, '\0'),
        shared.substr(0, 8) + std::string(9, '\0'),
        std::string(24, '\0'),
        std::nullopt,
    };
    struct Case {
        std::size_t rows, fields, poolSize; // keys drawn from the first poolSize of the pool
        std::vector<bool> descending;
    };
    const Case cases[] = {
        {40, 1, 1, {false}},        // one key for all rows
        {40, 2, 1, {true, false}},  // every field the same
        {600, 1, 3, {false}},       // ends around a step
        {600, 2, 6, {false, true}}, // a key beginning another
        {3000, 2, pool.size(), {true, true}},
        {3000, 3, pool.size(), {false, true, false}},
    };
    std::mt19937 random(20261213);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rows << " rows, " << c.fields << " fields of " << c.poolSize << " keys");
        std::uniform_int_distribution<std::size_t> pick(0, c.poolSize - 1);
        std::vector<Key> keys(c.rows * c.fields);
        for (Key& key : keys) key = pool[pick(random)];
        ExpectOrderAsCompared(keys, c.rows, c.fields, c.descending);
    }
}
