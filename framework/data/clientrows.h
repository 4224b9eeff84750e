#pragma once
// The rows a client dataset holds, found by their ids (1, 2, ...). Rows are
// made in blocks, a packet's rows in one, so that a packet of many rows takes
// few allocations; a row keeps its address while it lives. A dropped row lets
// its values go at once and its room when the rows are cleared. Clearing keeps
// a small first block for the next rows (a dataset opened for every scan).
// Rows made over a packet's blocks of values keep their values there, and the
// blocks go when the rows are cleared.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "framework/data/clientrow.h"
#include "framework/data/valueblocks.h"

namespace tv {

class TClientRows {
public:
    TClientRows() = default;
    ~TClientRows();
    TClientRows(const TClientRows&) = delete;
    TClientRows& operator=(const TClientRows&) = delete;

    // The ids given since the rows were last cleared.
    std::size_t size() const { return byId_.size(); }
    // Room for `count` more rows in one block.
    void reserve(std::size_t count);
    // A new row; its id is size().
    TClientRow* Add();
    // A row for each of the blocks' rows, in their order, holding its values
    // where they are; the rows take the values. Returns the first new id.
    std::uint32_t Add(TValueBlocks& values);
    // The row of an id; null when there is none or it was dropped.
    TClientRow* Find(std::uint32_t id) const { return id && id <= byId_.size() ? byId_[id - 1] : nullptr; }
    void Drop(TClientRow* row);
    void clear();

private:
    struct Block {
        TClientRow* rows = nullptr;
        std::size_t capacity = 0, used = 0;
    };
    void AddBlock(std::size_t capacity);

    std::vector<Block> blocks_;
    std::vector<TClientRow*> byId_; // null once dropped
    std::vector<TValueBlocks::Room> values_;
};

} // namespace tv
