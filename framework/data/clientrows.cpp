/*
 * Stores a client dataset's rows and the values behind them. Rows are built in raw blocks from one
 * allocator and found by id through byId_, so a row keeps its address while it lives. A packet's
 * rows borrow their values from value blocks, whose rooms this class keeps in values_ until clear
 * frees them. TRowValues switches a row from borrowed to owned room whenever its count changes.
 */
#include "framework/data/clientrows.h"

#include <algorithm>
#include <memory>

namespace tv {

namespace {
// Rows of the first block, which clearing keeps; later blocks double the room.
constexpr std::size_t kFirstBlock = 8;
std::allocator<TClientRow> g_rows;
} // namespace

// --- a row's values ---------------------------------------------------------------------------

void TRowValues::Reset() {
    // Owned values give their storage back by swapping with an empty vector; borrowed values are
    // destroyed in place, but their room stays the value block's.
    if (owned_)
        std::vector<Variant>().swap(own_);
    else
        std::destroy_n(data_, size_);
    data_ = nullptr;
    size_ = 0;
    owned_ = false;
}

TRowValues& TRowValues::operator=(const std::vector<Variant>& values) {
    // A nonzero count equal to the present one copies into the current room, borrowed or owned;
    // any other count takes an owned copy.
    if (values.size() == size_ && size_ > 0)
        std::copy(values.begin(), values.end(), data_);
    else
        Own(std::vector<Variant>(values));
    return *this;
}

void TRowValues::assign(std::size_t count, const Variant& value) {
    if (count == size_ && size_ > 0)
        std::fill(begin(), end(), value);
    else
        Own(std::vector<Variant>(count, value));
}

void TRowValues::resize(std::size_t count, const Variant& fill) {
    if (count == size_) return;
    std::vector<Variant> values;
    values.reserve(count);
    // Kept values move across and new ones copy fill: size 3 to 5 moves three and adds two; 3 to 2
    // drops the last.
    for (std::size_t i = 0; i < count; ++i) values.push_back(i < size_ ? std::move(data_[i]) : fill);
    Own(std::move(values));
}

// --- the rows ---------------------------------------------------------------------------------

TClientRows::~TClientRows() {
    clear();
    for (const Block& b : blocks_) g_rows.deallocate(b.rows, b.capacity);
}

void TClientRows::AddBlock(std::size_t capacity) { blocks_.push_back(Block{g_rows.allocate(capacity), capacity, 0}); }

void TClientRows::reserve(std::size_t count) {
    const std::size_t room = blocks_.empty() ? 0 : blocks_.back().capacity - blocks_.back().used;
    // A new block is added only when the last one cannot take every row at once: 3 rows with 2
    // free gives a block of 8.
    if (count > room) AddBlock(std::max(count, kFirstBlock));
    byId_.reserve(byId_.size() + count);
}

TClientRow* TClientRows::Add() {
    if (blocks_.empty() || blocks_.back().used == blocks_.back().capacity)
        AddBlock(blocks_.empty() ? kFirstBlock : std::max(kFirstBlock, byId_.size()));
    Block& b = blocks_.back();
    TClientRow* r = std::construct_at(b.rows + b.used);
    ++b.used;
    byId_.push_back(r);
    // Ids are 1-based positions in byId_, which Find relies on.
    r->id = static_cast<std::uint32_t>(byId_.size());
    return r;
}

std::uint32_t TClientRows::Add(TValueBlocks& values) {
    const auto first = static_cast<std::uint32_t>(byId_.size() + 1);
    const std::size_t width = values.Width();
    // Nothing below allocates once the room is there, so no value is let go twice.
    reserve(values.Rows());
    values_.reserve(values_.size() + values.Blocks().size());
    values.ForEachRow([&](Variant* row) { Add()->values.Borrow(row, width); });
    for (const TValueBlocks::Room& b : values.Release()) values_.push_back(b);
    return first;
}

void TClientRows::Drop(TClientRow* row) {
    // The slot stays null, so the id is never given again before clear, and the row's room stays
    // in its block.
    byId_[row->id - 1] = nullptr;
    std::destroy_at(row);
}

void TClientRows::clear() {
    for (TClientRow* r : byId_)
        if (r) std::destroy_at(r);
    byId_.clear();
    for (const TValueBlocks::Room& b : values_) TValueBlocks::Free(b);
    values_.clear();
    if (blocks_.empty()) return;
    // The first block stays while it is small; the rest of the room goes.
    const std::size_t keep = blocks_.front().capacity <= kFirstBlock ? 1 : 0;
    for (std::size_t i = keep; i < blocks_.size(); ++i) g_rows.deallocate(blocks_[i].rows, blocks_[i].capacity);
    blocks_.resize(keep);
    if (keep) blocks_.front().used = 0;
}

} // namespace tv
