/*
 * Provides UTF-8 text helpers with 1-based character positions, Latin-1 and Latin Extended-A case
 * mapping, Spanish-ordered comparison and sort keys, trimming, quoting, replacing, and integer and
 * boolean parsing. Every character-level routine reads through DecodeAt, which treats each
 * ill-formed byte as one Latin-1 character, so malformed text is read rather than rejected.
 * Positions are counted in characters and turned into byte offsets with Utf8Offset and back with
 * Utf8IndexOf, while searches run on bytes. Comparison has two routes over the same WeightOf
 * weights: Collate walks both texts level by level, and AppendKey writes a byte key for plain
 * byte-wise comparison.
 */
#include "core/strutils.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstring>

#include "core/exceptions.h"
#include "core/sysconsts.h"
#include "core/sysformat.h"

namespace tv {

namespace {

// One character of the text: its code point, its byte length and whether the
// bytes were well-formed UTF-8 (an ill-formed byte stands for itself, Latin-1).
struct Decoded {
    char32_t cp;
    std::size_t len;
    bool valid;
};

// Requires pos < s.size(). For C3 B1 at pos, need is 1 and cp starts as 0x03, then (0x03 << 6) |
// 0x31 = 0xF1 (ñ), with length 2. A stray continuation byte, a byte of F8 or above, or a sequence
// cut short by the end of s gives the lead byte itself, length 1 and valid false.
Decoded DecodeAt(std::string_view s, std::size_t pos) {
    const auto b0 = static_cast<unsigned char>(s[pos]);
    if (b0 < 0x80) return {b0, 1, true};
    std::size_t need;
    char32_t cp;
    if ((b0 & 0xE0) == 0xC0) {
        need = 1;
        cp = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        need = 2;
        cp = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        need = 3;
        cp = b0 & 0x07;
    } else
        return {b0, 1, false};
    // The last continuation byte sits at pos + need, so that index must be below s.size().
    if (pos + need >= s.size()) return {b0, 1, false};
    for (std::size_t i = 1; i <= need; ++i) {
        const auto b = static_cast<unsigned char>(s[pos + i]);
        if ((b & 0xC0) != 0x80) return {b0, 1, false};
        cp = (cp << 6) | (b & 0x3F);
    }
    // Overlong forms, surrogates and values past Unicode are not characters.
    static constexpr char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
    // kMin is indexed by the count of continuation bytes: C0 80 decodes to 0, which is below
    // kMin[1] = 0x80, so it is rejected as overlong.
    if (cp < kMin[need] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return {b0, 1, false};
    return {cp, need + 1, true};
}

// Case mapping for Latin-1 and Latin Extended-A, enough for Spanish and the
// other languages of the region.
char32_t ToUpper(char32_t c) {
    // Small Latin-1 letters E0–FE sit 32 above their capitals, skipping F7, which is not a letter;
    // ÿ's capital lies in Latin Extended-A. In the four Extended-A ranges, capitals and small
    // letters alternate, with the small letter odd in the first and third ranges and even in the
    // second and fourth. Anything unlisted, ß included, maps to itself.
    if (c >= 'a' && c <= 'z') return c - 32;
    if (c < 0x80) return c;
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;
    if (c == 0xFF) return 0x178;
    if (c >= 0x100 && c <= 0x137 && (c & 1)) return c - 1;
    if (c >= 0x139 && c <= 0x148 && !(c & 1)) return c - 1;
    if (c >= 0x14A && c <= 0x177 && (c & 1)) return c - 1;
    if (c >= 0x179 && c <= 0x17E && !(c & 1)) return c - 1;
    return c;
}

// Mirrors ToUpper, skipping D7 as ToUpper skips F7. It is constexpr so that WeightOf and the
// kLatin1Keys table can be built at compile time.
constexpr char32_t ToLower(char32_t c) {
    if (c >= 'A' && c <= 'Z') return c + 32;
    if (c < 0x80) return c;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
    if (c == 0x178) return 0xFF;
    if (c >= 0x100 && c <= 0x137 && !(c & 1)) return c + 1;
    if (c >= 0x139 && c <= 0x148 && (c & 1)) return c + 1;
    if (c >= 0x14A && c <= 0x177 && !(c & 1)) return c + 1;
    if (c >= 0x179 && c <= 0x17E && (c & 1)) return c + 1;
    return c;
}

// Maps every well-formed character and keeps ill-formed bytes as they are.
template <class F>
std::string MapChars(std::string_view s, F map) {
    // Every mapping in these tables keeps a character's encoded length: ASCII stays ASCII, and the
    // other mapped letters stay two bytes. So the result has exactly s.size() bytes, and
    // ill-formed bytes come through raw rather than re-encoded.
    std::string out;
    out.reserve(s.size());
    for (std::size_t pos = 0; pos < s.size();) {
        const Decoded d = DecodeAt(s, pos);
        if (d.valid)
            Utf8Append(out, map(d.cp));
        else
            out.append(s.substr(pos, d.len));
        pos += d.len;
    }
    return out;
}

// Lower-cases without changing any byte offset, for searching.
std::string FoldSameLength(std::string_view s) {
    // Starts as a copy of s and overwrites only characters whose lower-case encoding has the same
    // byte count, so any byte offset names the same character in the result and in s.
    // StringReplace relies on this to cut s at offsets found in the folded copy.
    std::string out(s);
    for (std::size_t pos = 0; pos < s.size();) {
        const Decoded d = DecodeAt(s, pos);
        if (d.valid) {
            const std::string enc = Utf8Encode(ToLower(d.cp));
            if (enc.size() == d.len) out.replace(pos, d.len, enc);
        }
        pos += d.len;
    }
    return out;
}

// Collation of letters as a Spanish reader orders them: the base letter first
// (ñ is its own letter after n), then the accent, then the case.
struct Weights {
    // Non-letter, non-digit ASCII keeps its own code (below 0x80), digits take 0x200–0x209,
    // letters take 0x300 plus four per letter up to 0x364 for z, and everything else takes 0x1000
    // plus its lower-case code point.
    std::uint32_t primary;
    std::uint8_t secondary;
    std::uint8_t tertiary; // 0 lower, 1 upper
};

// Upper- and lower-case forms share primary and secondary weights and differ only in tertiary. The
// step of four between letters leaves room for ñ: n is 0x300 + 13·4 = 0x334, o is 0x338, and ñ
// gets 0x336, so 'cana' < 'caña' < 'caoa' at the first level. Letters outside the switch, such as
// those of Latin Extended-A, fall to the default and sort after every letter.
constexpr Weights WeightOf(char32_t c) {
    const bool upper = ToLower(c) != c;
    const char32_t lc = ToLower(c);
    auto letter = [&](char base, std::uint8_t accent) {
        return Weights{0x300u + static_cast<std::uint32_t>(base - 'a') * 4u, accent, static_cast<std::uint8_t>(upper)};
    };
    if (lc >= 'a' && lc <= 'z') return letter(static_cast<char>(lc), 0);
    if (c >= '0' && c <= '9') return {0x200u + (c - '0'), 0, 0};
    if (c < 0x80) return {c, 0, 0};
    switch (lc) {
    case 0xE0: return letter('a', 2);
    case 0xE1: return letter('a', 1);
    case 0xE2: return letter('a', 3);
    case 0xE3: return letter('a', 5);
    case 0xE4: return letter('a', 4);
    case 0xE5: return letter('a', 6);
    case 0xE7: return letter('c', 7);
    case 0xE8: return letter('e', 2);
    case 0xE9: return letter('e', 1);
    case 0xEA: return letter('e', 3);
    case 0xEB: return letter('e', 4);
    case 0xEC: return letter('i', 2);
    case 0xED: return letter('i', 1);
    case 0xEE: return letter('i', 3);
    case 0xEF: return letter('i', 4);
    case 0xF1: {
        Weights w = letter('n', 0);
        w.primary += 2;
        return w;
    }
    case 0xF2: return letter('o', 2);
    case 0xF3: return letter('o', 1);
    case 0xF4: return letter('o', 3);
    case 0xF5: return letter('o', 5);
    case 0xF6: return letter('o', 4);
    case 0xF8: return letter('o', 8);
    case 0xF9: return letter('u', 2);
    case 0xFA: return letter('u', 1);
    case 0xFB: return letter('u', 3);
    case 0xFC: return letter('u', 4);
    case 0xFD: return letter('y', 1);
    case 0xFF: return letter('y', 4);
    default: return {0x1000u + lc, 0, static_cast<std::uint8_t>(upper)};
    }
}

// Reduces a compare() result to -1, 0 or 1.
int Sign(long long v) { return v < 0 ? -1 : (v > 0 ? 1 : 0); }

// Compares level by level (letters, then accents, then case) without
// allocating: sorting long lists calls this a great many times.
int Collate(std::string_view a, std::string_view b, bool withCase) {
    // Two levels without case, three with. Level 0 only ends without a result when both texts run
    // out together, so the later levels see the same character count on each side. For example,
    // "e" and "é" tie at level 0 and split 0 < 1 at level 1, while "a" and "A" tie until level 2,
    // which only withCase reaches.
    for (int level = 0; level < (withCase ? 3 : 2); ++level) {
        std::size_t pa = 0, pb = 0;
        while (pa < a.size() && pb < b.size()) {
            const Decoded da = DecodeAt(a, pa), db = DecodeAt(b, pb);
            pa += da.len;
            pb += db.len;
            const Weights wa = WeightOf(da.cp), wb = WeightOf(db.cp);
            const std::uint32_t x = level == 0 ? wa.primary : level == 1 ? wa.secondary : wa.tertiary;
            const std::uint32_t y = level == 0 ? wb.primary : level == 1 ? wb.secondary : wb.tertiary;
            if (x != y) return x < y ? -1 : 1;
        }
        if (level == 0 && (pa < a.size() || pb < b.size())) return pa < a.size() ? 1 : -1;
    }
    return 0;
}

// Control characters count as blank along with space. Bytes of 0x80 and above never do, so
// trimming leaves multi-byte characters whole.
bool IsBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }

} // namespace

// --- UTF-8 -------------------------------------------------------------------

char32_t Utf8Next(std::string_view s, std::size_t& pos) {
    // Returns 0 at or past the end without moving pos. An ill-formed byte comes back as its
    // Latin-1 value and advances pos by one.
    if (pos >= s.size()) return 0;
    const Decoded d = DecodeAt(s, pos);
    pos += d.len;
    return d.cp;
}

// Returns the start of the character that ends just before pos, after clamping pos to s.size().
// For 61 C3 B1 with pos 3, k steps back from 2 to 1, and C3 B1 decodes to length 2 with 1 + 2 = 3,
// so 1 is returned. For 61 B1 with pos 2, the decode at 0 covers one byte only, so the stray byte
// at 1 is returned alone.
std::size_t Utf8Prev(std::string_view s, std::size_t pos) {
    if (pos == 0) return 0;
    pos = std::min(pos, s.size());
    std::size_t start = pos - 1;
    // Walk back over at most three continuation bytes, then check the lead byte
    // really covers them; otherwise the last byte stands alone.
    std::size_t k = start;
    for (int i = 0; i < 3 && k > 0 && (static_cast<unsigned char>(s[k]) & 0xC0) == 0x80; ++i) --k;
    const Decoded d = DecodeAt(s, k);
    if (k + d.len == pos) return k;
    return start;
}

// The encoded length is chosen by the value's size alone: one byte below 0x80, two below 0x800,
// three below 0x10000, otherwise four.
void Utf8Append(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::string Utf8Encode(char32_t c) {
    std::string s;
    Utf8Append(s, c);
    return s;
}

// Each ill-formed byte becomes its Latin-1 code point, so a lone E9 turns into U+00E9. The reserve
// is an upper bound because every character takes at least one byte.
std::u32string Utf8ToUtf32(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    for (std::size_t pos = 0; pos < s.size();) out += Utf8Next(s, pos);
    return out;
}

std::string Utf32ToUtf8(std::u32string_view s) {
    std::string out;
    out.reserve(s.size());
    for (char32_t c : s) Utf8Append(out, c);
    return out;
}

std::size_t Utf8Length(std::string_view s) {
    std::size_t n = 0;
    for (std::size_t pos = 0; pos < s.size(); ++n) pos += DecodeAt(s, pos).len;
    return n;
}

// Gives the byte offset of the character at a 0-based index. An index at or past the end yields
// s.size(), because no decode ever runs past the end.
std::size_t Utf8Offset(std::string_view s, std::size_t index) {
    std::size_t pos = 0;
    for (std::size_t i = 0; i < index && pos < s.size(); ++i) pos += DecodeAt(s, pos).len;
    return pos;
}

// Counts the characters that start before offset, so an offset inside a character rounds up. In 61
// C3 B1, offset 2 falls inside ñ and gives index 2, the same as offset 3.
std::size_t Utf8IndexOf(std::string_view s, std::size_t offset) {
    std::size_t n = 0;
    for (std::size_t pos = 0; pos < s.size() && pos < offset; ++n) pos += DecodeAt(s, pos).len;
    return n;
}

bool IsValidUtf8(std::string_view s) {
    for (std::size_t pos = 0; pos < s.size();) {
        const Decoded d = DecodeAt(s, pos);
        if (!d.valid) return false;
        pos += d.len;
    }
    return true;
}

// Valid text comes back unchanged. Otherwise well-formed characters pass through and each
// ill-formed byte is re-encoded as its Latin-1 value, so a lone E9 becomes C3 A9.
std::string EnsureUtf8(std::string_view s) {
    if (IsValidUtf8(s)) return std::string(s);
    std::string out;
    for (std::size_t pos = 0; pos < s.size();) Utf8Append(out, Utf8Next(s, pos));
    return out;
}

char32_t CharUpper(char32_t c) { return ToUpper(c); }
char32_t CharLower(char32_t c) { return ToLower(c); }

// A letter is anything the case tables map, plus ß, which has no case pair here. × and ÷ are not
// letters because both tables skip them.
bool IsLetter(char32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || ToLower(c) != ToUpper(c) || c == 0xDF;
}

bool IsDigit(char32_t c) { return c >= '0' && c <= '9'; }

// --- positions -----------------------------------------------------------------

int Length(std::string_view s) { return static_cast<int>(Utf8Length(s)); }

// Positions are 1-based: an index below 1 is treated as 1, and count counts characters and is cut
// at the end. For "añob" (61 C3 B1 6F 62), Copy(s, 2, 2) starts at byte 1, steps over ñ (2 bytes)
// and o (1 byte), and returns bytes 1–3, "ño".
std::string Copy(std::string_view s, int index, int count) {
    if (index < 1) index = 1;
    if (count <= 0) return {};
    const std::size_t from = Utf8Offset(s, static_cast<std::size_t>(index - 1));
    if (from >= s.size()) return {};
    std::size_t to = from;
    for (int i = 0; i < count && to < s.size(); ++i) to += DecodeAt(s, to).len;
    return std::string(s.substr(from, to - from));
}

int Pos(std::string_view sub, std::string_view s) { return PosEx(sub, s, 1); }

// offset is a 1-based character position, but the search itself is an exact byte match, so case
// and accents must agree. The byte offset found is turned back into a 1-based character position.
// An empty sub or an offset past the end yields 0.
int PosEx(std::string_view sub, std::string_view s, int offset) {
    if (sub.empty() || offset < 1) return 0;
    const std::size_t from = Utf8Offset(s, static_cast<std::size_t>(offset - 1));
    if (from >= s.size()) return 0;
    const std::size_t at = s.find(sub, from);
    if (at == std::string_view::npos) return 0;
    return static_cast<int>(Utf8IndexOf(s, at)) + 1;
}

// Unlike Copy and Insert, an index below 1 does nothing here rather than being raised to 1.
void Delete(std::string& s, int index, int count) {
    if (index < 1 || count <= 0) return;
    const std::size_t from = Utf8Offset(s, static_cast<std::size_t>(index - 1));
    if (from >= s.size()) return;
    std::size_t to = from;
    for (int i = 0; i < count && to < s.size(); ++i) to += DecodeAt(s, to).len;
    s.erase(from, to - from);
}

// An index past the end appends, because Utf8Offset stops at s.size().
void Insert(std::string_view sub, std::string& s, int index) {
    if (index < 1) index = 1;
    s.insert(Utf8Offset(s, static_cast<std::size_t>(index - 1)), sub);
}

std::string LeftStr(std::string_view s, int count) { return Copy(s, 1, count); }

// A count of zero or less yields an empty string through Copy. A count at least the length returns
// all of s.
std::string RightStr(std::string_view s, int count) {
    const int len = Length(s);
    if (count >= len) return std::string(s);
    return Copy(s, len - count + 1, count);
}

std::string MidStr(std::string_view s, int index, int count) { return Copy(s, index, count); }

// --- case ------------------------------------------------------------------------

std::string AnsiUpperCase(std::string_view s) { return MapChars(s, ToUpper); }
std::string AnsiLowerCase(std::string_view s) { return MapChars(s, ToLower); }
// The plain and Ansi forms are identical here; both map the same Latin-1 and Extended-A letters.
std::string UpperCase(std::string_view s) { return AnsiUpperCase(s); }
std::string LowerCase(std::string_view s) { return AnsiLowerCase(s); }

// Collate with case ties only when every character has equal weights at all three levels. An
// ill-formed E9 byte and an encoded é both weigh as U+00E9, so the byte compare is what tells them
// apart.
int AnsiCompareStr(std::string_view a, std::string_view b) {
    const int r = Collate(a, b, true);
    if (r != 0) return r;
    // Distinct texts never compare equal: fall back to the bytes.
    return Sign(a.compare(b));
}

// There is no byte tie-break, so texts that differ only in case compare equal, while accents still
// separate them: 'Él' equals 'él' but not 'el'.
int AnsiCompareText(std::string_view a, std::string_view b) { return Collate(a, b, false); }

namespace {

// A letter's weight in a collation key: one byte for the weights of ASCII, the
// digits and the letters (every weight below 0x1000), in their order; any other
// weight is kWideWeight and three bytes, above them all. No code is 0, which
// ends the letters' part of a key.
constexpr unsigned char kWideWeight = 0xF0;

// Turns a primary weight below 0x1000 into one order-keeping key byte. ASCII weights 0–0x7F become
// 1–0x80, digits become 0x81–0x8A, and letters start at 0x8B. So a is 0x8B, ñ (0x336) is 0xC1, and
// z (0x364) is 0xEF, just under kWideWeight.
constexpr unsigned char NarrowCode(std::uint32_t primary) {
    if (primary < 0x80) return static_cast<unsigned char>(primary + 1);
    if (primary >= 0x200 && primary <= 0x209) return static_cast<unsigned char>(0x81 + (primary - 0x200));
    return static_cast<unsigned char>(0x8B + (primary - 0x300));
}

// The key bytes of the characters below 0x100 (ASCII and Latin-1), from the
// same weights as every other character; kWideWeight in `primary` sends a
// character to its weights.
struct Latin1Keys {
    std::array<unsigned char, 256> primary, secondary, tertiary;
};

// Built from WeightOf, so the table and the slow path in AppendOtherChar give the same bytes.
// Ill-formed bytes decode to values below 0x100, so they find their keys here too.
constexpr Latin1Keys kLatin1Keys = [] {
    Latin1Keys t{};
    for (char32_t c = 0; c < 256; ++c) {
        const Weights w = WeightOf(c);
        t.primary[c] = w.primary < 0x1000 ? NarrowCode(w.primary) : kWideWeight;
        t.secondary[c] = w.secondary;
        t.tertiary[c] = w.tertiary;
    }
    return t;
}();

// ASCII has no accents: its accents' bytes are the zeros they are made with.
static_assert([] {
    // AppendKey's ASCII loop writes no accent bytes and gives each character one key byte, relying
    // on exactly these two facts.
    for (int c = 0; c < 0x80; ++c)
        if (kLatin1Keys.secondary[c] != 0 || kLatin1Keys.primary[c] == kWideWeight) return false;
    return true;
}());

// Writes the key bytes of the character other than ASCII at `pos` and moves
// past it: its primary weight at `primary + p` (advancing `p`), its accent and
// case at index `chars` of `secondary` and `tertiary` (the case only with a
// tertiary).
[[gnu::noinline]] void AppendOtherChar(std::string_view s, std::size_t& pos, char* primary, std::size_t& p,
                                       char* secondary, char* tertiary, std::size_t chars) {
    // pos must point at a byte of 0x80 or above. The two-byte path starts at C2 because C0 and C1
    // lead only overlong forms; every code point it yields, 0x80–0x7FF, is one DecodeAt would
    // accept.
    const auto* const text = reinterpret_cast<const unsigned char*>(s.data());
    char32_t c = text[pos];
    // Two-byte characters decoded here, longer ones and ill-formed bytes by DecodeAt.
    if (c >= 0xC2 && c < 0xE0 && pos + 1 < s.size() && (text[pos + 1] & 0xC0) == 0x80) {
        c = ((c & 0x1F) << 6) | (text[pos + 1] & 0x3Fu);
        pos += 2;
    } else {
        const Decoded d = DecodeAt(s, pos);
        c = d.cp;
        pos += d.len;
    }
    // Latin-1 characters with a narrow weight come from the table. Wide ones, such as ß, and
    // everything above 0xFF go through WeightOf.
    if (c < 0x100 && kLatin1Keys.primary[c] != kWideWeight) {
        primary[p++] = static_cast<char>(kLatin1Keys.primary[c]);
        secondary[chars] = static_cast<char>(kLatin1Keys.secondary[c]);
        if (tertiary) tertiary[chars] = static_cast<char>(kLatin1Keys.tertiary[c]);
        return;
    }
    const Weights w = WeightOf(c);
    if (w.primary < 0x1000) {
        primary[p++] = static_cast<char>(NarrowCode(w.primary));
    } else {
        // A wide weight is the marker followed by three big-endian bytes. 0x1000 plus any code
        // point is at most 0x110FFF, so three bytes hold it, and byte order follows numeric order.
        // Zero bytes can occur inside, as in 00 10 DF for ß, but two keys stay aligned on weight
        // starts until they first differ, so these zeros never meet a terminator.
        primary[p++] = static_cast<char>(kWideWeight);
        primary[p++] = static_cast<char>(w.primary >> 16);
        primary[p++] = static_cast<char>(w.primary >> 8);
        primary[p++] = static_cast<char>(w.primary);
    }
    secondary[chars] = static_cast<char>(w.secondary);
    if (tertiary) tertiary[chars] = static_cast<char>(w.tertiary);
}

template <bool WithCase>
void AppendKey(std::string& out, std::string_view s) {
    // The letters' weights, an end below any weight so that a shorter text comes
    // first, then the accents and the case (as many as the letters, so equal
    // letters leave them the same length), then the bytes that break a tie.
    // The accents and the case are written past the room the letters may take
    // and moved down after them.
    const std::size_t n = s.size(), base = out.size();
    // Sizes for the worst case. One byte can take four primary bytes (an ill-formed D7 or DF
    // becomes a wide weight), so the letters need at most 4n plus the terminator, and the accents
    // and case need n each. That gives 6n + 1 with case and 5n + 1 without. The zero fill from
    // resize is what gives ASCII characters their zero accents.
    out.resize(base + (WithCase ? 6 : 5) * n + 1);
    char* const primary = out.data() + base;
    char* const secondary = primary + 4 * n + 1;
    char* const tertiary = WithCase ? secondary + n : nullptr;
    const auto* const text = reinterpret_cast<const unsigned char*>(s.data());
    std::size_t pos = 0, p = 0, chars = 0;
    while (pos < n) {
        if (text[pos] >= 0x80) {
            // chars++ passes this character's slot and counts it: one slot per character, whatever
            // its byte length.
            AppendOtherChar(s, pos, primary, p, secondary, tertiary, chars++);
            continue;
        }
        // A run of ASCII, one key byte per character; its accents stay zero.
        const std::size_t from = pos;
        char* const to = primary + p;
        do {
            to[pos - from] = static_cast<char>(kLatin1Keys.primary[text[pos]]);
        } while (++pos < n && text[pos] < 0x80);
        if constexpr (WithCase)
            for (std::size_t i = from; i < pos; ++i)
                tertiary[chars + (i - from)] = static_cast<char>(kLatin1Keys.tertiary[text[i]]);
        p += pos - from;
        chars += pos - from;
    }
    // The accents must move before the case bytes. Their new place ends at most at 4n + 1 + n,
    // which is where the case bytes start, and memmove covers any overlap with their old place.
    primary[p++] = '\0';
    std::memmove(primary + p, secondary, chars);
    p += chars;
    if constexpr (WithCase) {
        std::memmove(primary + p, tertiary, chars);
        p += chars;
    }
    out.resize(base + p);
    // Only keys with case get the raw bytes, as AnsiCompareStr ends in a byte compare. Keys
    // without case omit the tertiary bytes, so texts differing only in case get equal keys.
    if constexpr (WithCase) out.append(s);
}

} // namespace

void AppendCollationKey(std::string& out, std::string_view s, bool withCase) {
    if (withCase)
        AppendKey<true>(out, s);
    else
        AppendKey<false>(out, s);
}

std::string AnsiCollationKey(std::string_view s, bool withCase) {
    std::string key;
    AppendCollationKey(key, s, withCase);
    return key;
}

bool AnsiSameText(std::string_view a, std::string_view b) { return AnsiCompareText(a, b) == 0; }
bool AnsiSameStr(std::string_view a, std::string_view b) { return a == b; }

// Compares the first Length(sub) characters of s by collation without case. So "é" starts "Éxito"
// but "e" does not.
bool AnsiStartsText(std::string_view sub, std::string_view s) {
    const int n = Length(sub);
    return n <= Length(s) && AnsiSameText(Copy(s, 1, n), sub);
}

bool AnsiEndsText(std::string_view sub, std::string_view s) {
    const int n = Length(sub);
    return n <= Length(s) && AnsiSameText(RightStr(s, n), sub);
}

int AnsiPos(std::string_view sub, std::string_view s) { return Pos(sub, s); }

int CompareText(std::string_view a, std::string_view b) {
    // Field and component names are ASCII: their bytes compare without decoding,
    // up to the first byte of another character on either side.
    const std::size_t common = std::min(a.size(), b.size());
    // The fast loop stops at the first position where either byte is 0x80 or above. Every byte
    // before it is ASCII on both sides, so pa is a character boundary in both texts and pb can
    // start from it.
    std::size_t pa = 0;
    for (; pa < common; ++pa) {
        const auto x = static_cast<unsigned char>(a[pa]), y = static_cast<unsigned char>(b[pa]);
        if ((x | y) >= 0x80) break;
        const unsigned char lx = x >= 'A' && x <= 'Z' ? x + 32 : x, ly = y >= 'A' && y <= 'Z' ? y + 32 : y;
        if (lx != ly) return lx < ly ? -1 : 1;
    }
    std::size_t pb = pa;
    while (pa < a.size() && pb < b.size()) {
        // From here on, characters compare by lower-cased code point rather than by collation
        // weight. So é (0xE9) sorts after z here, though AnsiCompareText places it with e.
        const char32_t ca = ToLower(Utf8Next(a, pa)), cb = ToLower(Utf8Next(b, pb));
        if (ca != cb) return ca < cb ? -1 : 1;
    }
    // A text that is a prefix of the other, in this case-folded sense, sorts first.
    if (pa < a.size()) return 1;
    if (pb < b.size()) return -1;
    return 0;
}

// Plain byte order, which for well-formed UTF-8 is code point order.
int CompareStr(std::string_view a, std::string_view b) { return Sign(a.compare(b)); }
bool SameText(std::string_view a, std::string_view b) { return CompareText(a, b) == 0; }

// --- trimming, quoting, replacing ---------------------------------------------------

std::string Trim(std::string_view s) { return TrimLeft(TrimRight(s)); }

std::string TrimLeft(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size() && IsBlank(s[i])) ++i;
    return std::string(s.substr(i));
}

std::string TrimRight(std::string_view s) {
    std::size_t n = s.size();
    while (n > 0 && IsBlank(s[n - 1])) --n;
    return std::string(s.substr(0, n));
}

std::string QuotedStr(std::string_view s) { return AnsiQuotedStr(s, '\''); }

// Doubles each quote byte, so it's with ' becomes 'it''s'. An ASCII quote never touches a
// multi-byte character, whose bytes are all 0x80 or above.
std::string AnsiQuotedStr(std::string_view s, char quote) {
    std::string out;
    out.reserve(s.size() + 2);
    out += quote;
    for (char c : s) {
        out += c;
        if (c == quote) out += quote;
    }
    out += quote;
    return out;
}

// Reads from the opening quote to the first quote that is not doubled and drops anything after it,
// so 'a''b'c gives a'b. Text that does not start with quote comes back unchanged.
std::string AnsiDequotedStr(std::string_view s, char quote) {
    if (s.empty() || s[0] != quote) return std::string(s);
    std::string out;
    std::size_t i = 1;
    for (; i < s.size(); ++i) {
        if (s[i] == quote) {
            if (i + 1 < s.size() && s[i + 1] == quote) {
                out += quote;
                ++i;
            } else {
                return out;
            }
        } else {
            out += s[i];
        }
    }
    // No closing quote: the text was not a quoted one.
    return std::string(s);
}

std::string StringReplace(std::string_view s, std::string_view oldPattern, std::string_view newPattern,
                          TReplaceFlags flags) {
    // Matches are found in hay, which is the folded copy when ignoring case, and text is copied
    // from s at the same offsets, so the original case survives outside the matches. Matches are
    // taken left to right without overlap, and only the first is replaced unless rfReplaceAll is
    // set. Folding is ToLower only, so accents must still match.
    if (oldPattern.empty()) return std::string(s);
    const bool ignoreCase = flags.Contains(rfIgnoreCase);
    const std::string hay = ignoreCase ? FoldSameLength(s) : std::string(s);
    const std::string needle = ignoreCase ? FoldSameLength(oldPattern) : std::string(oldPattern);
    std::string out;
    std::size_t from = 0;
    while (true) {
        const std::size_t at = hay.find(needle, from);
        if (at == std::string::npos) break;
        out.append(s.substr(from, at - from));
        out.append(newPattern);
        from = at + needle.size();
        if (!flags.Contains(rfReplaceAll)) break;
    }
    out.append(s.substr(from));
    return out;
}

std::string StringOfChar(char c, int count) { return count > 0 ? std::string(static_cast<std::size_t>(count), c) : ""; }

// Encodes c once and repeats its bytes. A count of zero or less gives an empty string through
// DupeString.
std::string StringOfChar(char32_t c, int count) { return DupeString(Utf8Encode(c), count); }

std::string DupeString(std::string_view s, int count) {
    std::string out;
    for (int i = 0; i < count; ++i) out.append(s);
    return out;
}

// --- integers ---------------------------------------------------------------------------

std::string IntToStr(std::int64_t value) { return std::to_string(value); }

// Writes the value's 64-bit pattern in upper-case hex, padded with zeros up to digits but never
// cut. IntToHex(255, 4) builds F, F, 0, 0 least significant first and reverses it to 00FF;
// IntToHex(-1, 0) gives sixteen F's.
std::string IntToHex(std::int64_t value, int digits) {
    static const char kHex[] = "0123456789ABCDEF";
    auto u = static_cast<std::uint64_t>(value);
    std::string out;
    do {
        out += kHex[u & 0xF];
        u >>= 4;
    } while (u != 0);
    while (static_cast<int>(out.size()) < digits) out += '0';
    std::reverse(out.begin(), out.end());
    return out;
}

// Accepts surrounding blanks, one sign, then either $ or 0x/0X for hex, or plain decimal digits.
// Anything else, including a sign after the prefix or no digits at all, fails without touching
// value.
bool TryStrToInt64(std::string_view s, std::int64_t& value) {
    std::size_t i = 0, n = s.size();
    while (i < n && IsBlank(s[i])) ++i;
    while (n > i && IsBlank(s[n - 1])) --n;
    bool negative = false;
    if (i < n && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    int base = 10;
    if (i < n && s[i] == '$') {
        base = 16;
        ++i;
    } else if (i + 1 < n && s[i] == '0' && (s[i + 1] == 'x' || s[i + 1] == 'X')) {
        base = 16;
        i += 2;
    }
    if (i >= n) return false;
    std::uint64_t acc = 0;
    // A negative decimal may reach one past INT64_MAX so that INT64_MIN parses.
    const std::uint64_t limit =
        negative ? static_cast<std::uint64_t>(INT64_MAX) + 1 : static_cast<std::uint64_t>(INT64_MAX);
    for (; i < n; ++i) {
        const char c = s[i];
        int d;
        if (c >= '0' && c <= '9')
            d = c - '0';
        else if (base == 16 && c >= 'a' && c <= 'f')
            d = c - 'a' + 10;
        else if (base == 16 && c >= 'A' && c <= 'F')
            d = c - 'A' + 10;
        else
            return false;
        if (base == 16) {
            // Hex is a bit pattern: up to 16 digits, two's complement.
            if (acc >> 60) return false;
            acc = acc * 16 + static_cast<std::uint64_t>(d);
        } else {
            // Rejects any digit that would push acc past limit. For 9223372036854775808, acc at
            // the last digit is 922337203685477580. When positive, (limit − 8) / 10 is
            // 922337203685477579, so it fails. When negative, that bound is 922337203685477580, so
            // it passes and gives INT64_MIN.
            if (acc > (limit - static_cast<std::uint64_t>(d)) / 10) return false;
            acc = acc * 10 + static_cast<std::uint64_t>(d);
        }
    }
    if (base == 16) {
        const auto v = static_cast<std::int64_t>(acc);
        // $FFFFFFFFFFFFFFFF reads as -1, and a sign negates the pattern, so -$10 is -16.
        value = negative ? -v : v;
    } else {
        // 0 - acc wraps in unsigned arithmetic; for acc = 2^63 it is the bit pattern of INT64_MIN.
        value = negative ? static_cast<std::int64_t>(0 - acc) : static_cast<std::int64_t>(acc);
    }
    return true;
}

bool TryStrToInt(std::string_view s, int& value) {
    std::int64_t v;
    if (!TryStrToInt64(s, v)) return false;
    // Since the parse succeeded, $ or 0x can only be the prefix, so this detects hex input. Hex
    // from 0x80000000 to 0xFFFFFFFF is taken as a 32-bit pattern, so $FFFFFFFF gives -1. Decimal
    // must fit in int.
    bool hex = s.find('$') != std::string_view::npos || s.find("0x") != std::string_view::npos ||
               s.find("0X") != std::string_view::npos;
    if (hex && v >= 0 && v <= 0xFFFFFFFFll) {
        value = static_cast<int>(static_cast<std::uint32_t>(v));
        return true;
    }
    if (v < INT_MIN || v > INT_MAX) return false;
    value = static_cast<int>(v);
    return true;
}

int StrToInt(std::string_view s) {
    int v;
    // The message is the SInvalidInteger resource string formatted with the text.
    if (!TryStrToInt(s, v)) throw EConvertError(Format(LoadResString(SInvalidInteger), s));
    return v;
}

std::int64_t StrToInt64(std::string_view s) {
    std::int64_t v;
    if (!TryStrToInt64(s, v)) throw EConvertError(Format(LoadResString(SInvalidInteger), s));
    return v;
}

int StrToIntDef(std::string_view s, int def) {
    int v;
    return TryStrToInt(s, v) ? v : def;
}

std::int64_t StrToInt64Def(std::string_view s, std::int64_t def) {
    std::int64_t v;
    return TryStrToInt64(s, v) ? v : def;
}

bool TryStrToBool(std::string_view s, bool& value) {
    const std::string t = Trim(s);
    // True and False match in any ASCII case through SameText. Any other text is tried as an
    // integer, where nonzero means true, so -1, 1 and $10 are all true.
    if (SameText(t, "True")) {
        value = true;
        return true;
    }
    if (SameText(t, "False")) {
        value = false;
        return true;
    }
    std::int64_t n;
    if (TryStrToInt64(t, n)) {
        value = n != 0;
        return true;
    }
    return false;
}

bool StrToBool(std::string_view s) {
    bool v;
    if (!TryStrToBool(s, v)) throw EConvertError(Format(LoadResString(SInvalidBoolean), s));
    return v;
}

bool StrToBoolDef(std::string_view s, bool def) {
    bool v;
    return TryStrToBool(s, v) ? v : def;
}

std::string BoolToStr(bool b, bool useBoolStrs) {
    if (useBoolStrs) return b ? "True" : "False";
    // True is written as -1, which StrToBool reads back as true because it is nonzero.
    return b ? "-1" : "0";
}

} // namespace tv
