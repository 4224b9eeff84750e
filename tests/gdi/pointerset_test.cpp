#include <gtest/gtest.h>
#include <random>
#include <set>
#include <vector>

#include "platform/gdi/pointerset.h"

using tv::win::PointerSet;

// Against a plain set: addresses of one block added and removed at random,
// so that removals open holes inside runs of slots that probed past them.
TEST(PointerSet, AgreesWithAPlainSet) {
    std::vector<char> block(1 << 16);
    PointerSet set;
    std::set<const void*> model;
    std::mt19937 random(3);
    for (int step = 0; step < 200000; ++step) {
        const void* p = &block[(random() % 4000) * 16];
        switch (random() % 3) {
        case 0:
            set.Insert(p);
            model.insert(p);
            break;
        case 1:
            set.Erase(p);
            model.erase(p);
            break;
        default: ASSERT_EQ(set.Contains(p), model.count(p) == 1) << step; break;
        }
        ASSERT_EQ(set.Size(), model.size());
    }
    for (size_t i = 0; i < 4000; ++i) ASSERT_EQ(set.Contains(&block[i * 16]), model.count(&block[i * 16]) == 1) << i;
    EXPECT_FALSE(set.Contains(nullptr));
    set.Insert(nullptr);
    EXPECT_FALSE(set.Contains(nullptr));
}
