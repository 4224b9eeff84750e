#pragma once
// Removal from a table of linear probing a power of two long, shared by the
// open-addressed tables of the window system.
#include <cstddef>
#include <vector>

namespace tv::win {

// Empties the slot `hole`, moving back the slots after it that probed past
// it, so that no marker of a removed slot is left behind. `empty(slot)` tells
// a free slot and `home(slot)` the slot its probe started from.
template <class Slot, class Empty, class Home>
void EraseProbed(std::vector<Slot>& table, std::size_t hole, Empty empty, Home home) {
    const std::size_t mask = table.size() - 1;
    for (std::size_t s = (hole + 1) & mask; !empty(table[s]); s = (s + 1) & mask) {
        const std::size_t start = home(table[s]);
        if (((hole - start) & mask) < ((s - start) & mask)) {
            table[hole] = table[s];
            hole = s;
        }
    }
    table[hole] = Slot{};
}

} // namespace tv::win
