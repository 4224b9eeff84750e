#pragma once
// A cache of values by text key, bounded by the bytes it holds rather than
// by its entries: a few long texts weigh as much as thousands of short ones.
// The entries used least recently go first; a value that alone would take
// more than an eighth of the budget is not kept at all.
// The entries live in one array, chained in their order of use by index, and
// are found through an open-addressed table of their hashes: a text seen for
// the first time allocates no node, and the place (and key buffer) of the
// entry dropped for it is the one it takes.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/probedtable.h"

namespace tv::win {

template <class Value>
class BoundedCache {
public:
    explicit BoundedCache(std::size_t budgetBytes) : budget_(budgetBytes) {}
    BoundedCache(const BoundedCache&) = delete;
    BoundedCache& operator=(const BoundedCache&) = delete;

    // The value kept under the key, or nullptr; valid until the next Put.
    Value* Find(std::string_view key) {
        const std::size_t slot = Lookup(key, Hash(key));
        if (slot == kNone) return nullptr;
        const std::uint32_t i = table_[slot].entry;
        MoveToFront(i);
        return &entries_[i].value;
    }

    // Keeps the value, `bytes` being what it holds beside its key. Gives the
    // kept value, or nullptr when it is too large to keep.
    Value* Put(std::string_view key, Value value, std::size_t bytes) {
        bytes += key.size() + kEntryOverhead;
        const std::uint32_t hash = Hash(key);
        if (const std::size_t slot = Lookup(key, hash); slot != kNone) Drop(table_[slot].entry);
        if (bytes > budget_ / 8) return nullptr;
        while (tail_ != kNil && used_ + bytes > budget_) Drop(tail_);
        const std::uint32_t i = NewEntry();
        Entry& e = entries_[i];
        e.key.assign(key);
        e.value = std::move(value);
        e.bytes = bytes;
        e.hash = hash;
        Reserve();
        LinkFront(i);
        Place(i);
        used_ += bytes;
        ++count_;
        return &e.value;
    }

    void Clear() {
        entries_.clear();
        table_.clear();
        free_.clear();
        head_ = tail_ = kNil;
        used_ = count_ = 0;
    }

    std::size_t Bytes() const { return used_; }
    std::size_t Count() const { return count_; }

private:
    // The entry's place, its slot in the table and the key's own allocation.
    static constexpr std::size_t kEntryOverhead = sizeof(Value) + 96;
    // A dropped entry keeps a key buffer up to this size for the next key.
    static constexpr std::size_t kKeptKeyBuffer = 256;
    static constexpr std::uint32_t kNil = UINT32_MAX;
    static constexpr std::size_t kNone = SIZE_MAX;

    struct Entry {
        std::string key;
        Value value{};
        std::size_t bytes = 0;
        std::uint32_t hash = 0;
        std::uint32_t newer = kNil, older = kNil;
    };
    // A slot of the table: the entry's hash beside its index, so that probing
    // reads an entry only when the hashes agree.
    struct Slot {
        std::uint32_t hash = 0;
        std::uint32_t entry = kNil;
    };

    static std::uint32_t Hash(std::string_view key) {
        const std::size_t h = std::hash<std::string_view>{}(key);
        return static_cast<std::uint32_t>(h ^ (h >> 32));
    }

    std::size_t Lookup(std::string_view key, std::uint32_t hash) const {
        if (table_.empty()) return kNone;
        const std::size_t mask = table_.size() - 1;
        for (std::size_t s = hash & mask;; s = (s + 1) & mask) {
            const Slot& slot = table_[s];
            if (slot.entry == kNil) return kNone;
            if (slot.hash == hash && entries_[slot.entry].key == key) return s;
        }
    }

    // Half the slots at most are taken: probes stay short.
    void Reserve() {
        if ((count_ + 1) * 2 > table_.size()) Rehash(table_.empty() ? 64 : table_.size() * 2);
    }

    void Place(std::uint32_t i) {
        const std::size_t mask = table_.size() - 1;
        std::size_t s = entries_[i].hash & mask;
        while (table_[s].entry != kNil) s = (s + 1) & mask;
        table_[s] = Slot{entries_[i].hash, i};
    }

    void Rehash(std::size_t size) {
        table_.assign(size, Slot{});
        for (std::uint32_t i = head_; i != kNil; i = entries_[i].older) Place(i);
    }

    std::uint32_t NewEntry() {
        if (!free_.empty()) {
            const std::uint32_t i = free_.back();
            free_.pop_back();
            return i;
        }
        entries_.emplace_back();
        return static_cast<std::uint32_t>(entries_.size() - 1);
    }

    void Drop(std::uint32_t i) {
        Entry& e = entries_[i];
        const std::size_t mask = table_.size() - 1;
        std::size_t s = e.hash & mask;
        while (table_[s].entry != i) s = (s + 1) & mask;
        EraseProbed(
            table_, s, [](const Slot& x) { return x.entry == kNil; },
            [mask](const Slot& x) { return std::size_t(x.hash) & mask; });
        Unlink(i);
        used_ -= e.bytes;
        --count_;
        e.value = Value{};
        if (e.key.capacity() > kKeptKeyBuffer)
            std::string().swap(e.key);
        else
            e.key.clear();
        free_.push_back(i);
    }

    void LinkFront(std::uint32_t i) {
        entries_[i].newer = kNil;
        entries_[i].older = head_;
        if (head_ != kNil) entries_[head_].newer = i;
        head_ = i;
        if (tail_ == kNil) tail_ = i;
    }

    void Unlink(std::uint32_t i) {
        Entry& e = entries_[i];
        (e.newer != kNil ? entries_[e.newer].older : head_) = e.older;
        (e.older != kNil ? entries_[e.older].newer : tail_) = e.newer;
    }

    void MoveToFront(std::uint32_t i) {
        if (i == head_) return;
        Unlink(i);
        LinkFront(i);
    }

    std::size_t budget_;
    std::size_t used_ = 0;
    std::size_t count_ = 0;
    std::vector<Entry> entries_;
    std::vector<Slot> table_; // a power of two long
    std::vector<std::uint32_t> free_;
    std::uint32_t head_ = kNil; // most recently used
    std::uint32_t tail_ = kNil; // least recently used
};

} // namespace tv::win
