#include <algorithm>
#include <gtest/gtest.h>
#include <list>
#include <random>
#include <string>
#include <vector>

#include "platform/boundedcache.h"

using tv::win::BoundedCache;

// Bytes, not entries, decide what stays: the least recently used goes first,
// and one value too large for the budget is never kept.
TEST(BoundedCache, KeepsWithinItsBytesDroppingTheLeastRecentlyUsed) {
    BoundedCache<std::string> cache(64 << 10);
    for (int i = 0; i < 1000; ++i) cache.Put("texto " + std::to_string(i), std::string(500, 'x'), 500);
    EXPECT_LE(cache.Bytes(), size_t(64 << 10));
    EXPECT_GT(cache.Count(), 50u);
    EXPECT_EQ(cache.Find("texto 0"), nullptr);
    ASSERT_NE(cache.Find("texto 999"), nullptr);

    // Used again, an old entry outlives newer ones.
    std::string oldest;
    for (int i = 0; i < 1000 && oldest.empty(); ++i)
        if (cache.Find("texto " + std::to_string(i))) oldest = "texto " + std::to_string(i);
    for (int i = 0; i < 20; ++i) cache.Put("otro " + std::to_string(i), "y", 500);
    EXPECT_NE(cache.Find(oldest), nullptr);

    EXPECT_EQ(cache.Put("grande", std::string(), (64 << 10) / 4), nullptr);
    EXPECT_EQ(cache.Find("grande"), nullptr);
    // A key put again replaces its value and its bytes.
    size_t before = cache.Bytes();
    *cache.Put("otro 19", "z", 500) += "!";
    EXPECT_EQ(*cache.Find("otro 19"), "z!");
    EXPECT_EQ(cache.Bytes(), before);
}

// Against a plain list kept in the order of use: thousands of puts, finds and
// replacements over keys that share the table's slots, with a budget small
// enough that every put drops entries from the middle of probe chains.
TEST(BoundedCache, AgreesWithAListInOrderOfUse) {
    constexpr size_t kBudget = 16 << 10;
    BoundedCache<int> cache(kBudget);
    struct Kept {
        std::string key;
        int value;
        size_t bytes;
    };
    std::list<Kept> model; // most recently used first
    const size_t overhead = sizeof(int) + 96;
    size_t modelBytes = 0;
    auto find = [&](const std::string& key) {
        auto it = std::find_if(model.begin(), model.end(), [&](const Kept& k) { return k.key == key; });
        if (it != model.end()) model.splice(model.begin(), model, it);
        return it == model.end() ? nullptr : &model.front();
    };
    std::mt19937 random(7);
    for (int step = 0; step < 20000; ++step) {
        const std::string key = "k" + std::to_string(random() % 400) + std::string(random() % 40, 'x');
        if (random() % 3 == 0) {
            Kept* expected = find(key);
            int* got = cache.Find(key);
            ASSERT_EQ(got != nullptr, expected != nullptr) << key;
            if (got) {
                ASSERT_EQ(*got, expected->value) << key;
            }
            continue;
        }
        const size_t extra = random() % 7 == 0 ? kBudget / 6 : random() % 300;
        const size_t bytes = extra + key.size() + overhead;
        if (Kept* old = find(key)) {
            modelBytes -= old->bytes;
            model.pop_front();
        }
        int* put = cache.Put(key, step, extra);
        if (bytes > kBudget / 8) {
            ASSERT_EQ(put, nullptr);
        } else {
            while (!model.empty() && modelBytes + bytes > kBudget) {
                modelBytes -= model.back().bytes;
                model.pop_back();
            }
            model.push_front({key, step, bytes});
            modelBytes += bytes;
            ASSERT_NE(put, nullptr);
            ASSERT_EQ(*put, step);
        }
        ASSERT_EQ(cache.Count(), model.size());
        ASSERT_EQ(cache.Bytes(), modelBytes);
    }
    // Every entry is still found under its key, and nothing else is.
    std::vector<Kept> kept(model.begin(), model.end());
    for (const Kept& k : kept) {
        ASSERT_NE(cache.Find(k.key), nullptr) << k.key;
        EXPECT_EQ(*cache.Find(k.key), k.value);
    }
    EXPECT_EQ(cache.Find("k400"), nullptr);
    cache.Clear();
    EXPECT_EQ(cache.Count(), 0u);
    EXPECT_EQ(cache.Find(kept.front().key), nullptr);
    ASSERT_NE(cache.Put("otra vez", 1, 0), nullptr);
    EXPECT_EQ(*cache.Find("otra vez"), 1);
}
