#pragma once
// Rows of one count of values stored back to back in blocks: a provider reads
// a source's rows into them and a client dataset keeps them where they are, so
// that many rows take a few allocations instead of one each.
#include <cstddef>
#include <vector>

#include "core/variant.h"

namespace tv {

class TValueBlocks {
public:
    // Room of a block: `rows` rows of the blocks' width at `values`.
    struct Room {
        Variant* values = nullptr;
        std::size_t capacity = 0; // values the room was made for
        std::size_t rows = 0;
    };

    TValueBlocks() = default;
    ~TValueBlocks() { clear(); }
    TValueBlocks(const TValueBlocks& other);
    TValueBlocks& operator=(const TValueBlocks& other);
    TValueBlocks(TValueBlocks&& other) noexcept;
    TValueBlocks& operator=(TValueBlocks&& other) noexcept;

    std::size_t Width() const { return width_; }
    // The values a row holds; set while there are no rows.
    void SetWidth(std::size_t width);
    std::size_t Rows() const { return rows_; }
    bool Empty() const { return rows_ == 0; }
    // Room for one more row: Width() values, all empty.
    Variant* AddRow();
    // One more row made of these values (as many as Width()), which are
    // left empty.
    void AddRowTaking(Variant* values);
    // Room for one more row, not yet made: the caller makes Width() values
    // there and then calls AddMadeRow (or makes none and leaves it).
    Variant* NextRoom();
    void AddMadeRow();
    // The values of row i (i < Rows()), found by walking the blocks.
    Variant* Row(std::size_t i) const;
    // Calls `f` with each row's values, in order.
    template <class F>
    void ForEachRow(F&& f) const {
        for (const Room& b : blocks_)
            for (std::size_t r = 0; r < b.rows; ++r) f(b.values + r * width_);
    }
    const std::vector<Room>& Blocks() const { return blocks_; }
    // Hands over the blocks, values and all: their values are the taker's to
    // let go, and their room to free with Free.
    std::vector<Room> Release();
    static void Free(const Room& room);
    void clear();

private:
    std::size_t width_ = 0, rows_ = 0;
    std::vector<Room> blocks_;
};

} // namespace tv
