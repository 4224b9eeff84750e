#include "framework/data/keysort.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

namespace tv {

namespace {

// Eight key bytes from `p` as one number whose order is theirs.
std::uint64_t LoadBigEndian(const char* p) {
    std::uint64_t w;
    std::memcpy(&w, p, sizeof w);
    if constexpr (std::endian::native == std::endian::little) w = __builtin_bswap64(w);
    return w;
}

// Compares two keys as unsigned bytes, eight at a time (the buffer has eight
// bytes to spare past its last key), a key that begins the other first.
int CompareBytes(const char* a, std::size_t na, const char* b, std::size_t nb) {
    const std::size_t n = std::min(na, nb);
    for (std::size_t i = 0; i < n; i += 8) {
        std::uint64_t x = LoadBigEndian(a + i), y = LoadBigEndian(b + i);
        if (n - i < 8) {
            const std::uint64_t kept = ~std::uint64_t{0} << (8 * (8 - (n - i)));
            x &= kept;
            y &= kept;
        }
        if (x != y) return x < y ? -1 : 1;
    }
    return na < nb ? -1 : (na > nb ? 1 : 0);
}

// A row's place in a group of rows whose keys are equal before `depth`: the
// next eight bytes of its key (zeros past its end), then how many bytes of the
// key were left (kLeftMore: more than eight; a null has none and comes first).
// A descending field keeps both turned around.
struct Entry {
    std::uint64_t chunk;
    std::uint32_t left;
    std::uint32_t row;
};
constexpr std::uint32_t kLeftMore = 10;
// Groups this small are ordered by whole comparisons.
constexpr std::ptrdiff_t kSmallGroup = 12;
// Groups this large are sorted on their chunks by radix.
constexpr std::ptrdiff_t kRadixGroup = 512;

bool ChunkLess(const Entry& a, const Entry& b) { return a.chunk != b.chunk ? a.chunk < b.chunk : a.left < b.left; }
bool SameChunk(const Entry& a, const Entry& b) { return a.chunk == b.chunk && a.left == b.left; }

// Sorts on (chunk, left) by their digits, the least significant first (the
// count left, then the chunk's digits of `Bits` bits from its last), each a
// stable distribution; a digit the same in every entry is skipped. `counts`
// is zeros, an array of buckets per digit; `scratch` has room for the entries.
template <int Bits, class Counts>
void RadixSortBy(Entry* first, Entry* last, Entry* scratch, Counts& counts) {
    constexpr int kDigits = (64 + Bits - 1) / Bits;
    constexpr std::uint64_t kMask = (std::uint64_t{1} << Bits) - 1;
    const auto n = static_cast<std::uint32_t>(last - first);
    for (const Entry* e = first; e != last; ++e) {
        ++counts[0][e->left];
        for (int b = 0; b < kDigits; ++b) ++counts[b + 1][(e->chunk >> (Bits * b)) & kMask];
    }
    auto digit = [](const Entry& e, int d) {
        return d == 0 ? e.left : static_cast<std::uint32_t>((e.chunk >> (Bits * (d - 1))) & kMask);
    };
    Entry *from = first, *to = scratch;
    for (int d = 0; d <= kDigits; ++d) {
        auto& at = counts[static_cast<std::size_t>(d)];
        if (at[digit(*from, d)] == n) continue;
        std::uint32_t sum = 0;
        for (std::uint32_t& c : at) sum += std::exchange(c, sum);
        for (const Entry* e = from; e != from + n; ++e) to[at[digit(*e, d)]++] = *e;
        std::swap(from, to);
    }
    if (from != first) std::copy(from, from + n, first);
}

// Large groups take digits of eleven bits (six passes at most over the chunk
// instead of eight), whose wider counts pay only over many entries.
constexpr std::ptrdiff_t kWideRadixGroup = 16384;

void RadixSort(Entry* first, Entry* last, Entry* scratch) {
    if (last - first >= kWideRadixGroup) {
        std::vector<std::array<std::uint32_t, 2048>> counts(7);
        RadixSortBy<11>(first, last, scratch, counts);
    } else {
        std::array<std::array<std::uint32_t, 256>, 9> counts{};
        RadixSortBy<8>(first, last, scratch, counts);
    }
}

} // namespace

TRowKeys::TRowKeys(std::size_t rows, std::size_t fields) : rows_(rows), fields_(fields), nulls_(rows * fields, 0) {
    starts_.reserve(rows * fields + 1);
    starts_.push_back(0);
}

// A multikey sort: a group of rows whose keys tie so far is sorted on the next
// eight bytes of the key at hand, and each run that ties on them is sorted
// further: on the key's following bytes, or on the next field's key when the
// run's keys ended there. Groups of a few rows compare their keys whole.
class TRowKeys::Sorter {
public:
    Sorter(const TRowKeys& keys, const std::vector<bool>& descending, Entry* entries)
        : bytes_(keys.bytes_.data()), starts_(keys.starts_.data()), nulls_(keys.nulls_.data()), fields_(keys.fields_),
          descending_(descending.begin(), descending.end()), entries_(entries),
          scratch_(std::make_unique_for_overwrite<Entry[]>(keys.rows_)) {}

    void Sort(Entry* first, Entry* last, std::size_t field, std::size_t depth) {
        for (;;) {
            if (last - first < 2) return;
            if (field == fields_) {
                std::sort(first, last, [](const Entry& a, const Entry& b) { return a.row < b.row; });
                return;
            }
            if (last - first <= kSmallGroup) {
                // An insertion sort: most of these groups have two or three rows.
                for (Entry* e = first + 1; e != last; ++e) {
                    const Entry x = *e;
                    Entry* to = e;
                    for (; to != first && Less(x.row, to[-1].row, field, depth); --to) *to = to[-1];
                    *to = x;
                }
                return;
            }
            bool same = true;
            Load(*first, field, depth);
            for (Entry* e = first + 1; e != last; ++e) {
                Load(*e, field, depth);
                same &= SameChunk(*e, *first);
            }
            if (same) {
                // The whole group ties here, as rows whose keys are the same
                // text do: the bytes all of them share are skipped at once.
                // Keys that end here, or are the same to their end, go on
                // with the next field.
                const std::uint32_t left = descending_[field] ? kLeftMore - first->left : first->left;
                const std::size_t shared = left == kLeftMore ? SharedChunks(first, last, field, depth + 8) : kAllSame;
                if (shared == kAllSame) {
                    ++field;
                    depth = 0;
                } else {
                    depth += 8 + 8 * shared;
                }
                continue;
            }
            if (last - first >= kRadixGroup)
                RadixSort(first, last, scratch_.get() + (first - entries_));
            else
                std::sort(first, last, ChunkLess);
            // Every run of ties but the largest is sorted further at once; the
            // largest goes round this loop, so that the stack stays shallow.
            Entry *runFirst = nullptr, *runLast = nullptr;
            std::size_t runField = 0, runDepth = 0;
            for (Entry* a = first; a != last;) {
                Entry* b = a + 1;
                while (b != last && SameChunk(*a, *b)) ++b;
                if (b - a > 1) {
                    const std::uint32_t left = descending_[field] ? kLeftMore - a->left : a->left;
                    const std::size_t nextField = left == kLeftMore ? field : field + 1;
                    const std::size_t nextDepth = left == kLeftMore ? depth + 8 : 0;
                    if (b - a > runLast - runFirst) {
                        if (runFirst) Sort(runFirst, runLast, runField, runDepth);
                        runFirst = a;
                        runLast = b;
                        runField = nextField;
                        runDepth = nextDepth;
                    } else {
                        Sort(a, b, nextField, nextDepth);
                    }
                }
                a = b;
            }
            if (!runFirst) return;
            first = runFirst;
            last = runLast;
            field = runField;
            depth = runDepth;
        }
    }

private:
    static constexpr std::size_t kAllSame = ~std::size_t{0};

    // How many whole chunks from `depth` on every row's key of `field` shares
    // with the first row's and goes on past (so that the rows would tie on
    // each of them, bytes and count left alike); kAllSame when the keys are
    // all the same from `depth` to their end. Every key has bytes past `depth`.
    std::size_t SharedChunks(const Entry* first, const Entry* last, std::size_t field, std::size_t depth) const {
        const std::size_t at0 = first->row * fields_ + field;
        const char* const ref = bytes_ + starts_[at0] + depth;
        const std::size_t refSize = starts_[at0 + 1] - starts_[at0] - depth;
        std::size_t chunks = (refSize - 1) / 8;
        bool allSame = true;
        for (const Entry* e = first + 1; e != last; ++e) {
            const std::size_t at = e->row * fields_ + field;
            const char* const key = bytes_ + starts_[at] + depth;
            const std::size_t size = starts_[at + 1] - starts_[at] - depth;
            // Only as far as it could still matter: the chunks found so far,
            // or the whole key while all the keys may be the same.
            const std::size_t n = allSame ? std::min(size, refSize) : std::min({size, refSize, 8 * chunks});
            std::size_t common = 0;
            while (common < n) {
                const std::uint64_t diff = LoadBigEndian(key + common) ^ LoadBigEndian(ref + common);
                if (diff != 0) {
                    common = std::min(n, common + static_cast<std::size_t>(std::countl_zero(diff)) / 8);
                    break;
                }
                common = std::min(n, common + 8);
            }
            allSame = allSame && common == size && size == refSize;
            chunks = std::min({chunks, common / 8, (size - 1) / 8});
            if (chunks == 0 && !allSame) return 0;
        }
        return allSame ? kAllSame : chunks;
    }

    void Load(Entry& e, std::size_t field, std::size_t depth) const {
        const std::size_t at = e.row * fields_ + field;
        std::uint64_t chunk = 0;
        std::uint32_t left = 0;
        if (!nulls_[at]) {
            const std::size_t from = starts_[at] + depth, size = starts_[at + 1] - from;
            if (size > 0) {
                chunk = LoadBigEndian(bytes_ + from);
                if (size < 8) chunk &= ~std::uint64_t{0} << (8 * (8 - size));
            }
            left = size > 8 ? kLeftMore : static_cast<std::uint32_t>(size) + 1;
        }
        if (descending_[field]) {
            chunk = ~chunk;
            left = kLeftMore - left;
        }
        e.chunk = chunk;
        e.left = left;
    }

    // The rows' whole order from `depth` of `field` on.
    bool Less(std::uint32_t a, std::uint32_t b, std::size_t field, std::size_t depth) const {
        for (; field < fields_; ++field, depth = 0) {
            const std::size_t x = a * fields_ + field, y = b * fields_ + field;
            int c;
            if (nulls_[x] || nulls_[y]) {
                c = nulls_[y] - nulls_[x];
            } else {
                c = CompareBytes(bytes_ + starts_[x] + depth, starts_[x + 1] - starts_[x] - depth,
                                 bytes_ + starts_[y] + depth, starts_[y + 1] - starts_[y] - depth);
            }
            if (c != 0) return descending_[field] ? c > 0 : c < 0;
        }
        return a < b;
    }

    const char* bytes_;
    const std::size_t* starts_;
    const char* nulls_;
    std::size_t fields_;
    std::vector<char> descending_;
    Entry* entries_;
    std::unique_ptr<Entry[]> scratch_;
};

std::vector<std::uint32_t> TRowKeys::Sort(const std::vector<bool>& descending) {
    if (fields_ > 0) rows_ = (starts_.size() - 1) / fields_;
    // Eight bytes can be read from the start of any key's remainder.
    bytes_.append(8, '\0');
    const auto entries = std::make_unique_for_overwrite<Entry[]>(rows_);
    for (std::size_t i = 0; i < rows_; ++i) entries[i].row = static_cast<std::uint32_t>(i);
    Sorter(*this, descending, entries.get()).Sort(entries.get(), entries.get() + rows_, 0, 0);
    bytes_.resize(bytes_.size() - 8);
    std::vector<std::uint32_t> order(rows_);
    for (std::size_t i = 0; i < rows_; ++i) order[i] = entries[i].row;
    return order;
}

} // namespace tv
