/*
 * Keeps a set of enumeration values as one 64-bit mask, with bit n standing for ordinal n, so each
 * operation is a single bitwise step usable at compile time. Union is spelled + or |, intersection
 * * or &, and difference -. FromBits and Bits pass the raw mask in and out.
 */
#pragma once
// TSet<E>: a set of enumeration values (ordinals 0..63), the framework's set
// type for option sets and component state.
#include <cstdint>
#include <initializer_list>

namespace tv {

template <class E>
class TSet {
public:
    constexpr TSet() = default;
    constexpr TSet(E e) : bits_(Bit(e)) {}
    constexpr TSet(std::initializer_list<E> list) {
        for (E e : list) bits_ |= Bit(e);
    }
    static constexpr TSet FromBits(std::uint64_t b) {
        TSet s;
        s.bits_ = b;
        return s;
    }
    constexpr std::uint64_t Bits() const { return bits_; }

    constexpr bool Contains(E e) const { return (bits_ & Bit(e)) != 0; }
    constexpr bool Empty() const { return bits_ == 0; }
    constexpr TSet& Include(E e) {
        bits_ |= Bit(e);
        return *this;
    }
    constexpr TSet& Exclude(E e) {
        bits_ &= ~Bit(e);
        return *this;
    }

    constexpr TSet operator+(TSet o) const { return FromBits(bits_ | o.bits_); }
    constexpr TSet operator|(TSet o) const { return FromBits(bits_ | o.bits_); }
    constexpr TSet operator*(TSet o) const { return FromBits(bits_ & o.bits_); }
    constexpr TSet operator&(TSet o) const { return FromBits(bits_ & o.bits_); }
    // Difference clears every bit set in o: {1,2,3} - {2,5} gives {1,3}, and members of o absent
    // here change nothing.
    constexpr TSet operator-(TSet o) const { return FromBits(bits_ & ~o.bits_); }
    constexpr TSet& operator+=(TSet o) {
        bits_ |= o.bits_;
        return *this;
    }
    constexpr TSet& operator|=(TSet o) {
        bits_ |= o.bits_;
        return *this;
    }
    constexpr TSet& operator-=(TSet o) {
        bits_ &= ~o.bits_;
        return *this;
    }
    // Two sets are equal exactly when their masks are equal.
    constexpr bool operator==(const TSet&) const = default;
    // a <= b: every member of a is in b.
    constexpr bool operator<=(TSet o) const { return (bits_ & ~o.bits_) == 0; }

private:
    // Shifts 1 left by the ordinal, so an enumerator with value 3 maps to mask 8; ordinals are
    // taken as 0..63, the width of the mask.
    static constexpr std::uint64_t Bit(E e) { return std::uint64_t(1) << static_cast<unsigned>(e); }
    std::uint64_t bits_ = 0;
};

} // namespace tv
