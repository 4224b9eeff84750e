#pragma once
// One row held by a client dataset, with what its change log needs.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "core/variant.h"
#include "framework/data/dbtypes.h"

namespace tv {

// A row's values. A packet's rows keep theirs in the rows' shared blocks of
// values (no allocation a row, freed together when the rows are cleared);
// other rows, and a row given values of another count, have room of their own.
// Either way the values are let go with the row.
class TRowValues {
public:
    TRowValues() = default;
    ~TRowValues() {
        if (!owned_) std::destroy_n(data_, size_);
    }
    TRowValues(const TRowValues&) = delete;
    TRowValues& operator=(const TRowValues&) = delete;

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    Variant* data() { return data_; }
    const Variant* data() const { return data_; }
    Variant* begin() { return data_; }
    Variant* end() { return data_ + size_; }
    const Variant* begin() const { return data_; }
    const Variant* end() const { return data_ + size_; }
    Variant& operator[](std::size_t i) { return data_[i]; }
    const Variant& operator[](std::size_t i) const { return data_[i]; }
    operator std::span<const Variant>() const { return {data_, size_}; }

    // The values; a row in a block keeps its room when the count is the same.
    TRowValues& operator=(std::vector<Variant>&& values) {
        if (owned_ || values.size() != size_ || size_ == 0)
            Own(std::move(values));
        else
            std::move(values.begin(), values.end(), data_);
        return *this;
    }
    TRowValues& operator=(const std::vector<Variant>& values);
    void assign(std::size_t count, const Variant& value);
    void resize(std::size_t count, const Variant& fill);
    std::vector<Variant> ToVector() const { return std::vector<Variant>(begin(), end()); }

    // Takes `count` values already made at `room`, which stays another's to free.
    void Borrow(Variant* room, std::size_t count) {
        Reset();
        data_ = room;
        size_ = static_cast<std::uint32_t>(count);
    }

private:
    void Reset();
    // These values as its own.
    void Own(std::vector<Variant>&& values) {
        if (!owned_) {
            std::destroy_n(data_, size_);
            owned_ = true;
        }
        own_ = std::move(values);
        data_ = own_.data();
        size_ = static_cast<std::uint32_t>(own_.size());
    }

    Variant* data_ = nullptr;
    std::uint32_t size_ = 0;
    bool owned_ = false;
    std::vector<Variant> own_; // the room of its own, when owned_
};

struct TClientRow {
    TRowValues values;             // one per field definition
    std::vector<Variant> original; // values as fetched, kept while the row is modified or deleted
    TUpdateStatus status = usUnmodified;
    bool deleted = false;
    std::uint32_t id = 0; // the row's bookmark, stable for the dataset's life
    std::int64_t seq = 0; // place in the default order
};

} // namespace tv
