#pragma once
// A set of addresses in one open-addressed table: asking for one reads a slot
// or two side by side, and adding or removing one allocates nothing until the
// table grows. Half the slots at most are taken, so probes stay short.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/probedtable.h"

namespace tv::win {

class PointerSet {
public:
    bool Contains(const void* p) const {
        if (!p || slots_.empty()) return false;
        for (std::size_t s = Home(p);; s = (s + 1) & mask_) {
            if (slots_[s] == p) return true;
            if (!slots_[s]) return false;
        }
    }

    void Insert(const void* p) {
        if (!p) return;
        if ((count_ + 1) * 2 > slots_.size()) Rehash(slots_.empty() ? 256 : slots_.size() * 2);
        std::size_t s = Home(p);
        for (; slots_[s]; s = (s + 1) & mask_)
            if (slots_[s] == p) return;
        slots_[s] = p;
        ++count_;
    }

    void Erase(const void* p) {
        if (!p || slots_.empty()) return;
        std::size_t hole = Home(p);
        for (; slots_[hole] != p; hole = (hole + 1) & mask_)
            if (!slots_[hole]) return;
        EraseProbed(
            slots_, hole, [](const void* x) { return !x; }, [this](const void* x) { return Home(x); });
        --count_;
    }

    std::size_t Size() const { return count_; }

private:
    std::size_t Home(const void* p) const {
        const std::uint64_t v = reinterpret_cast<std::uintptr_t>(p);
        return static_cast<std::size_t>((v * 0x9E3779B97F4A7C15ull) >> 32) & mask_;
    }

    void Rehash(std::size_t size) {
        std::vector<const void*> old(size, nullptr);
        old.swap(slots_);
        mask_ = size - 1;
        count_ = 0;
        for (const void* p : old)
            if (p) Insert(p);
    }

    std::vector<const void*> slots_; // a power of two long; null is empty
    std::size_t mask_ = 0;
    std::size_t count_ = 0;
};

} // namespace tv::win
