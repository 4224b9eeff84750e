#include "framework/data/clientrows.h"

#include <algorithm>
#include <memory>

namespace tv {

namespace {
// Rows of the first block, which clearing keeps; later blocks double the room.
constexpr std::size_t kFirstBlock = 8;
std::allocator<TClientRow> g_rows;
} // namespace

TClientRows::~TClientRows() {
    clear();
    for (const Block& b : blocks_) g_rows.deallocate(b.rows, b.capacity);
}

void TClientRows::AddBlock(std::size_t capacity) { blocks_.push_back(Block{g_rows.allocate(capacity), capacity, 0}); }

void TClientRows::reserve(std::size_t count) {
    const std::size_t room = blocks_.empty() ? 0 : blocks_.back().capacity - blocks_.back().used;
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
    r->id = static_cast<std::uint32_t>(byId_.size());
    return r;
}

void TClientRows::Drop(TClientRow* row) {
    byId_[row->id - 1] = nullptr;
    std::destroy_at(row);
}

void TClientRows::clear() {
    for (TClientRow* r : byId_)
        if (r) std::destroy_at(r);
    byId_.clear();
    if (blocks_.empty()) return;
    // The first block stays while it is small; the rest of the room goes.
    const std::size_t keep = blocks_.front().capacity <= kFirstBlock ? 1 : 0;
    for (std::size_t i = keep; i < blocks_.size(); ++i) g_rows.deallocate(blocks_[i].rows, blocks_[i].capacity);
    blocks_.resize(keep);
    if (keep) blocks_.front().used = 0;
}

} // namespace tv
