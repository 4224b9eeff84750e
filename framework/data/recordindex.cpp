#include "framework/data/recordindex.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <string_view>

#include "core/strutils.h"
#include "framework/data/keysort.h"
#include "framework/data/valuecompare.h"

namespace tv {

int TRecordIndex::CompareKeys(const TClientRow& a, const TClientRow& b) const {
    for (const TIndexKeyField& k : keys_) {
        const auto s = static_cast<std::size_t>(k.slot);
        int c = CompareFieldValues(a.values[s], b.values[s], k.caseInsensitive);
        if (c != 0) return k.descending ? -c : c;
    }
    return 0;
}

int TRecordIndex::Compare(const TClientRow& a, const TClientRow& b) const {
    const int c = CompareKeys(a, b);
    if (c != 0) return c;
    return a.seq < b.seq ? -1 : (a.seq > b.seq ? 1 : 0);
}

namespace {

// The kinds of value whose keys are bytes in the order CompareFieldValues
// gives two values of the kind; values of different kinds (or a NaN, which no
// order holds) leave the sort to the comparison itself.
enum class KeyKind : std::uint8_t { Unknown, Text, Integer, Boolean, Currency, Real, Other };

KeyKind KindOf(const Variant& v) {
    switch (v.VarType()) {
    case varString: return KeyKind::Text;
    case varSmallint:
    case varInteger:
    case varByte:
    case varInt64: return KeyKind::Integer;
    case varBoolean: return KeyKind::Boolean;
    case varCurrency: return KeyKind::Currency;
    case varDouble:
    case varDate: return KeyKind::Real;
    default: return KeyKind::Other;
    }
}

// Eight bytes, the most significant first, of a signed number with its sign
// bit turned, so that their order is the numbers'.
void AppendSigned(std::string& out, std::int64_t v) {
    const auto u = static_cast<std::uint64_t>(v) ^ (std::uint64_t{1} << 63);
    char bytes[8];
    for (int i = 0; i < 8; ++i) bytes[i] = static_cast<char>((u >> (56 - 8 * i)) & 0xFF);
    out.append(bytes, 8);
}

// A value's key, false when it has none (a NaN).
bool AppendKey(std::string& out, const Variant& v, KeyKind kind, bool caseInsensitive) {
    switch (kind) {
    case KeyKind::Text: AppendCollationKey(out, v.TextView(), !caseInsensitive); return true;
    case KeyKind::Integer: AppendSigned(out, v.AsInt64()); return true;
    case KeyKind::Boolean: out += v.AsBoolean() ? '\1' : '\0'; return true;
    case KeyKind::Currency: AppendSigned(out, v.AsCurrency().Raw()); return true;
    case KeyKind::Real: {
        const double d = v.AsDouble();
        if (std::isnan(d)) return false;
        // -0 equals 0; a negative number's bits turned whole order backwards.
        const auto bits = std::bit_cast<std::int64_t>(d == 0 ? 0.0 : d);
        AppendSigned(out, bits < 0 ? ~bits ^ (std::int64_t{1} << 63) : bits);
        return true;
    }
    default: return false;
    }
}

} // namespace

void TRecordIndex::Sort(std::vector<TClientRow*>& rows) const {
    if (!keys_.empty()) Order(nullptr, rows);
}

void TRecordIndex::SortLive(const std::vector<TClientRow*>& base, std::vector<TClientRow*>& rows) const {
    rows.clear();
    if (keys_.empty()) {
        for (TClientRow* r : base)
            if (!r->deleted) rows.push_back(r);
        return;
    }
    Order(&base, rows);
}

void TRecordIndex::Order(const std::vector<TClientRow*>* base, std::vector<TClientRow*>& rows) const {
    // Each value's key is computed once, all keys in one buffer, while each
    // field's values are of one kind. Rows picked from `base` are picked in
    // the same pass, so that each row is read from memory once.
    const std::size_t n = base ? base->size() : rows.size(), k = keys_.size();
    TRowKeys keys(n, k);
    keys.Bytes().reserve(n * k * 16);
    std::vector<KeyKind> kinds(k, KeyKind::Unknown);
    bool keyed = true;
    // The room is reserved again from the first rows' keys, so that the
    // buffer is not grown (and copied) a few times over on the way.
    constexpr std::size_t kSampleRows = 64;
    std::size_t i = 0;
    for (; i < n && keyed; ++i) {
        if (i == kSampleRows && n > 2 * kSampleRows)
            keys.Bytes().reserve(keys.Bytes().size() / kSampleRows * n * 9 / 8 + 4096);
        // The rows and their values lie apart in memory: those a few rows on
        // are fetched ahead, so that their misses overlap this row's work.
        {
            const std::vector<TClientRow*>& ahead = base ? *base : rows;
            if (i + 16 < n) __builtin_prefetch(ahead[i + 16]);
            if (i + 8 < n)
                if (const Variant* values = ahead[i + 8]->values.data()) __builtin_prefetch(values + keys_[0].slot);
        }
        TClientRow* const row = base ? (*base)[i] : rows[i];
        if (base) {
            if (row->deleted) continue;
            rows.push_back(row);
        }
        const Variant* const values = row->values.data();
        for (std::size_t j = 0; j < k; ++j) {
            const Variant& v = values[static_cast<std::size_t>(keys_[j].slot)];
            // The common case first: a text where the field's values are texts.
            if (v.VarType() == varString && kinds[j] == KeyKind::Text) {
                AppendCollationKey(keys.Bytes(), v.TextView(), !keys_[j].caseInsensitive);
                keys.EndKey();
                continue;
            }
            if (v.IsNull() || v.IsEmpty()) {
                keys.AddNull();
                continue;
            }
            const KeyKind kind = KindOf(v);
            if (kinds[j] == KeyKind::Unknown) kinds[j] = kind;
            if (kind != kinds[j] || !AppendKey(keys.Bytes(), v, kind, keys_[j].caseInsensitive)) {
                keyed = false;
                break;
            }
            keys.EndKey();
        }
    }
    if (!keyed) {
        if (base)
            for (; i < n; ++i)
                if (!(*base)[i]->deleted) rows.push_back((*base)[i]);
        std::stable_sort(rows.begin(), rows.end(),
                         [this](const TClientRow* a, const TClientRow* b) { return CompareKeys(*a, *b) < 0; });
        return;
    }
    std::vector<bool> descending(k);
    for (std::size_t j = 0; j < k; ++j) descending[j] = keys_[j].descending;
    const std::vector<std::uint32_t> order = keys.Sort(descending);
    std::vector<TClientRow*> sorted(order.size());
    for (std::size_t r = 0; r < order.size(); ++r) sorted[r] = rows[order[r]];
    rows.swap(sorted);
}

int TRecordIndex::Find(const std::vector<TClientRow*>& rows, const TClientRow* row, int* insertAt) const {
    const auto it = std::lower_bound(rows.begin(), rows.end(), row, *this);
    const int pos = static_cast<int>(it - rows.begin());
    if (insertAt) *insertAt = pos;
    return (it != rows.end() && *it == row) ? pos : -1;
}

} // namespace tv
