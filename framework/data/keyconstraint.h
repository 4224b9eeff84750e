#pragma once
// A unique key over client rows (the packet's key fields or a unique index):
// finds a row with the same key values in constant time, so that posting many
// records stays fast.
#include <cstddef>
#include <span>
#include <unordered_map>
#include <vector>

#include "framework/data/clientrow.h"
#include "framework/data/recordindex.h"

namespace tv {

class TKeyConstraint {
public:
    explicit TKeyConstraint(std::vector<TIndexKeyField> keys) : keys_(std::move(keys)) {}

    void Clear() { rows_.clear(); }
    void Add(TClientRow* row);
    void Remove(const TClientRow* row);
    // Whether another kept row (not `self`, not deleted) has these key values.
    // A key with a Null part never conflicts.
    bool Conflicts(std::span<const Variant> values, const TClientRow* self) const;

private:
    std::size_t Hash(std::span<const Variant> values) const;
    bool HasNull(std::span<const Variant> values) const;
    bool Same(std::span<const Variant> a, std::span<const Variant> b) const;

    std::vector<TIndexKeyField> keys_;
    std::unordered_multimap<std::size_t, TClientRow*> rows_;
};

} // namespace tv
