#pragma once
// Bar codes drawn over the whole table, as a shop's scans fall: every code
// has the same chance wherever its article stands, from a fixed seed so that
// both sides of a benchmark scan the same codes.
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace bench {

inline std::vector<std::string> DrawCodes(const std::vector<std::string>& all, std::size_t count, std::uint32_t seed) {
    std::vector<std::string> drawn;
    if (all.empty()) return drawn;
    std::mt19937 random(seed);
    std::uniform_int_distribution<std::size_t> pick(0, all.size() - 1);
    drawn.reserve(count);
    for (std::size_t i = 0; i < count; ++i) drawn.push_back(all[pick(random)]);
    return drawn;
}

} // namespace bench
