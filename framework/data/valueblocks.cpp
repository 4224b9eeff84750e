#include "framework/data/valueblocks.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace tv {

namespace {
// Rows of the first block; each later block doubles the rows read so far, up
// to the last size (about 400 KB of 27 values), so that a row or two take
// little and a large read few blocks.
constexpr std::size_t kFirstRows = 4;
constexpr std::size_t kLastRows = 1024;

Variant* Allocate(std::size_t values) { return std::allocator<Variant>().allocate(values); }
} // namespace

void TValueBlocks::Free(const Room& room) { std::allocator<Variant>().deallocate(room.values, room.capacity); }

TValueBlocks::TValueBlocks(const TValueBlocks& other) : width_(other.width_) {
    other.ForEachRow([this](const Variant* from) { std::copy(from, from + width_, AddRow()); });
}

TValueBlocks& TValueBlocks::operator=(const TValueBlocks& other) {
    if (this != &other) {
        TValueBlocks copy(other);
        *this = std::move(copy);
    }
    return *this;
}

TValueBlocks::TValueBlocks(TValueBlocks&& other) noexcept
    : width_(other.width_), rows_(other.rows_), blocks_(std::move(other.blocks_)) {
    other.blocks_.clear();
    other.rows_ = 0;
}

TValueBlocks& TValueBlocks::operator=(TValueBlocks&& other) noexcept {
    if (this != &other) {
        clear();
        width_ = other.width_;
        rows_ = other.rows_;
        blocks_ = std::move(other.blocks_);
        other.blocks_.clear();
        other.rows_ = 0;
    }
    return *this;
}

void TValueBlocks::SetWidth(std::size_t width) {
    if (rows_ == 0) width_ = width;
}

Variant* TValueBlocks::NextRoom() {
    if (blocks_.empty() || (blocks_.back().rows + 1) * width_ > blocks_.back().capacity) {
        const std::size_t rows = std::clamp(rows_, kFirstRows, kLastRows);
        const std::size_t capacity = std::max<std::size_t>(rows * width_, 1);
        blocks_.reserve(blocks_.size() + 1);
        blocks_.push_back(Room{Allocate(capacity), capacity, 0});
    }
    const Room& b = blocks_.back();
    return b.values + b.rows * width_;
}

void TValueBlocks::AddMadeRow() {
    ++blocks_.back().rows;
    ++rows_;
}

Variant* TValueBlocks::AddRow() {
    Variant* row = NextRoom();
    std::uninitialized_value_construct_n(row, width_);
    AddMadeRow();
    return row;
}

void TValueBlocks::AddRowTaking(Variant* values) {
    // A variant moves by its bytes (its move leaves the source empty): each
    // value is copied once into the room and the source made empty in place.
    Variant* row = NextRoom();
    AddMadeRow();
    std::memcpy(static_cast<void*>(row), static_cast<const void*>(values), width_ * sizeof(Variant));
    std::uninitialized_value_construct_n(values, width_);
}

Variant* TValueBlocks::Row(std::size_t i) const {
    for (const Room& b : blocks_) {
        if (i < b.rows) return b.values + i * width_;
        i -= b.rows;
    }
    return nullptr;
}

std::vector<TValueBlocks::Room> TValueBlocks::Release() {
    std::vector<Room> taken = std::move(blocks_);
    blocks_.clear();
    rows_ = 0;
    return taken;
}

void TValueBlocks::clear() {
    for (const Room& b : blocks_) {
        std::destroy_n(b.values, b.rows * width_);
        Free(b);
    }
    blocks_.clear();
    rows_ = 0;
}

} // namespace tv
