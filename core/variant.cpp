#include "core/variant.h"

#include <atomic>
#include <bit>
#include <climits>
#include <cmath>
#include <memory>
#include <new>

#include "core/strutils.h"
#include "core/sysconsts.h"
#include "core/sysformat.h"

namespace tv {

// What copies of a variant share: a long text or an array.
struct VarShared {
    // The number of variants holding this block; a new block starts with one for its creator.
    mutable std::atomic<std::size_t> refs{1};
    VarShared() = default;
    // Copying shares nothing: a copy made for copy-on-write starts with its own count of one
    // instead of taking the source's count.
    VarShared(const VarShared&) {}
};

// A block of a VariantTextRoom: texts back to back, each holding the block
// as the room does while it makes them there.
struct VarTextBlock {
    // One hold for the room while this is its current block, plus one for each text placed in it;
    // the last Drop destroys the header and frees the whole allocation.
    std::atomic<std::size_t> holds{1};
    std::size_t capacity = 0, used = 0;
    // The text area follows the header in the same allocation.
    unsigned char* Bytes() { return reinterpret_cast<unsigned char*>(this + 1); }
    void Drop() {
        if (holds.fetch_sub(1, std::memory_order_acq_rel) != 1) return;
        this->~VarTextBlock();
        ::operator delete(this);
    }
};

struct VarText : VarShared {
    std::size_t size = 0;
    VarTextBlock* block = nullptr; // the room's block it stands in, or none: an allocation of its own
    // Characters follow the header directly, with no terminator; size gives their count.
    char* Chars() { return reinterpret_cast<char*>(this + 1); }
    const char* Chars() const { return reinterpret_cast<const char*>(this + 1); }
    static VarText* Make(std::string_view v) {
        // One allocation holds header and characters; Free gives it back with the matching
        // operator delete.
        auto* t = new (::operator new(sizeof(VarText) + v.size())) VarText;
        t->size = v.size();
        std::memcpy(t->Chars(), v.data(), v.size());
        return t;
    }
    static void Free(VarText* t) {
        VarTextBlock* block = t->block;
        t->~VarText();
        // A text placed in a room's block is not freed on its own; it only gives up its hold on
        // the block.
        if (block)
            block->Drop();
        else
            ::operator delete(t);
    }
};

// Elements are stored with the first dimension varying fastest, so that a
// redim of the last dimension only grows or shrinks the storage.
struct VarArrayData : VarShared {
    TVarType elementType = varVariant;
    std::vector<std::pair<int, int>> bounds;
    std::vector<Variant> items;
    std::string bytes; // the elements of a varByte array

    // Product of the dimension extents; a dimension whose high bound is one below its low bound
    // makes it zero. For example, bounds (1,3) and (0,1) give 3 × 2 = 6.
    std::size_t Count() const {
        std::size_t n = 1;
        for (const auto& b : bounds) n *= static_cast<std::size_t>(b.second - b.first + 1);
        return n;
    }
};

struct VariantAccess {
    static std::int64_t Int(const Variant& v) { return v.Word(); }
    static double Dbl(const Variant& v) { return std::bit_cast<double>(v.Word()); }
    static bool Bool(const Variant& v) { return v.Word() != 0; }
    static std::string_view Str(const Variant& v) {
        // Any rep_ other than kShared is the length of an inline text in bytes_; kShared means the
        // word points at a VarText.
        if (v.rep_ != Variant::kShared) return {v.bytes_, v.rep_};
        const auto* t = reinterpret_cast<const VarText*>(v.Word());
        return {t->Chars(), t->size};
    }
    static VarArrayData* Array(const Variant& v) { return reinterpret_cast<VarArrayData*>(v.Word()); }
    static VarArrayData& MutableArray(Variant& v) {
        VarArrayData* data = Array(v);
        // Copy on write: when other variants share the array, this one takes a deep copy of
        // bounds, items and bytes and releases its hold on the shared block. The other variants'
        // elements stay unchanged.
        if (data->refs.load(std::memory_order_acquire) > 1) {
            auto* copy = new VarArrayData(*data);
            v.Release();
            v.SetWord(reinterpret_cast<std::int64_t>(copy));
            v.rep_ = Variant::kShared;
            data = copy;
        }
        return *data;
    }
    static Variant MakeArray(std::unique_ptr<VarArrayData> data) {
        Variant v;
        // The type carries the array flag plus the element type; for example, an array of strings
        // is varArray | varString.
        v.type_ = static_cast<TVarType>(varArray | data->elementType);
        v.rep_ = Variant::kShared;
        v.SetWord(reinterpret_cast<std::int64_t>(data.release()));
        return v;
    }
    static Variant Make(TVarType type) {
        Variant v;
        v.type_ = type;
        return v;
    }
    static Variant Make(TVarType type, std::int64_t word) {
        Variant v;
        v.type_ = type;
        v.SetWord(word);
        return v;
    }
};

void Variant::SetText(std::string_view v) {
    type_ = varString;
    // Texts of up to kInlineText bytes live in the variant itself, with their length in rep_;
    // longer ones get a shared VarText.
    if (v.size() <= kInlineText) {
        rep_ = static_cast<std::uint8_t>(v.size());
        if (!v.empty()) std::memcpy(bytes_, v.data(), v.size());
    } else {
        SetWord(reinterpret_cast<std::int64_t>(VarText::Make(v)));
        rep_ = kShared;
    }
}

namespace {
// A block takes about a thousand short lines; a text of more than a quarter of
// one has an allocation of its own.
constexpr std::size_t kTextBlockBytes = 64 * 1024;
} // namespace

void VariantTextRoom::MakeLong(Variant* at, std::string_view text) {
    // Header plus text, rounded up to a multiple of 8 so that the next VarText in the block starts
    // aligned; for example, 45 bytes take 48.
    const std::size_t need = (sizeof(VarText) + text.size() + 7) & ~std::size_t{7};
    // Texts needing more than a quarter block (16384 bytes) are constructed directly as ordinary
    // variants. In either case `at` is raw storage that is constructed here, not assigned to.
    if (need > kTextBlockBytes / 4) {
        std::construct_at(at, text);
        return;
    }
    if (!block_ || block_->used + need > block_->capacity) {
        // The room drops its hold on a full block, but the block lives on until the last text in
        // it is released.
        Clear();
        block_ = new (::operator new(sizeof(VarTextBlock) + kTextBlockBytes)) VarTextBlock;
        block_->capacity = kTextBlockBytes;
    }
    auto* t = new (block_->Bytes() + block_->used) VarText;
    t->size = text.size();
    t->block = block_;
    std::memcpy(t->Chars(), text.data(), text.size());
    block_->used += need;
    // This is the text's own hold on the block; Free drops it when the last variant sharing the
    // text lets go.
    block_->holds.fetch_add(1, std::memory_order_relaxed);
    Variant* v = std::construct_at(at);
    v->type_ = varString;
    v->rep_ = Variant::kShared;
    v->SetWord(reinterpret_cast<std::int64_t>(t));
}

void VariantTextRoom::Clear() {
    if (!block_) return;
    VarTextBlock* block = block_;
    block_ = nullptr;
    block->Drop();
}

void Variant::AddRef() const {
    reinterpret_cast<const VarShared*>(Word())->refs.fetch_add(1, std::memory_order_relaxed);
}

void Variant::Release() {
    auto* shared = reinterpret_cast<VarShared*>(Word());
    // rep_ is reset before the count drops, so this variant no longer reads as shared.
    rep_ = 0;
    if (shared->refs.fetch_sub(1, std::memory_order_acq_rel) != 1) return;
    // The array flag of the type tells which shared kind the word points at.
    if (type_ & varArray)
        delete static_cast<VarArrayData*>(shared);
    else
        VarText::Free(static_cast<VarText*>(shared));
}

namespace {

using A = VariantAccess;

[[noreturn]] void CastError(TVarType from, TVarType to) {
    throw EVariantTypeCastError(Format(LoadResString(SVarTypeCouldNotConvert), VarTypeAsText(from), VarTypeAsText(to)));
}

[[noreturn]] void OverflowError(TVarType from, TVarType to) {
    throw EVariantOverflowError(Format(LoadResString(SVarTypeConvertOverflow), VarTypeAsText(from), VarTypeAsText(to)));
}

[[noreturn]] void InvalidOp() { throw EVariantInvalidOpError(LoadResString(SInvalidVarOp)); }
[[noreturn]] void BadIndex() { throw EVariantBadIndexError(LoadResString(SVarArrayBounds)); }
[[noreturn]] void NotArray() { throw EVariantNotAnArrayError(LoadResString(SVarNotArray)); }
[[noreturn]] void CreateError() { throw EVariantArrayCreateError(LoadResString(SVarArrayCreate)); }

bool IsIntegerKind(TVarType t) { return t == varSmallint || t == varInteger || t == varInt64 || t == varByte; }

// The value of a scalar as a 64-bit integer, or a cast error toward `to`.
std::int64_t ToInt64(const Variant& v, TVarType to) {
    const TVarType t = v.VarType();
    if (IsIntegerKind(t) || t == varCurrency) {
        // Currency converts with Currency's own Round rather than by its raw word.
        if (t == varCurrency) return Currency::FromRaw(A::Int(v)).Round();
        return A::Int(v);
    }
    switch (t) {
    case varEmpty: return 0;
    case varBoolean: return A::Bool(v) ? -1 : 0;
    case varDouble:
    case varDate: {
        // nearbyint rounds under the current rounding mode, which is half to even by default, so
        // 2.5 gives 2 and 3.5 gives 4. Results outside the signed 64-bit range raise the overflow
        // error.
        const double r = std::nearbyint(A::Dbl(v));
        if (!std::isfinite(r) || r < -9223372036854775808.0 || r >= 9223372036854775808.0) OverflowError(t, to);
        return static_cast<std::int64_t>(r);
    }
    case varString: {
        std::int64_t n;
        // Integer text is read exactly first, so values beyond double precision keep every digit;
        // other number text is read as a float and then rounded as for doubles.
        if (TryStrToInt64(A::Str(v), n)) return n;
        double d;
        if (TryStrToFloat(A::Str(v), d)) {
            const double r = std::nearbyint(d);
            if (r < -9223372036854775808.0 || r >= 9223372036854775808.0) OverflowError(t, to);
            return static_cast<std::int64_t>(r);
        }
        CastError(t, to);
    }
    default: CastError(t, to);
    }
}

double ToDouble(const Variant& v, TVarType to) {
    const TVarType t = v.VarType();
    if (IsIntegerKind(t)) return static_cast<double>(A::Int(v));
    switch (t) {
    case varEmpty: return 0;
    case varBoolean: return A::Bool(v) ? -1 : 0;
    case varDouble:
    case varDate: return A::Dbl(v);
    case varCurrency: return Currency::FromRaw(A::Int(v)).ToDouble();
    case varString: {
        double d;
        if (TryStrToFloat(A::Str(v), d)) return d;
        // Date text is accepted here only when the conversion aims at a date.
        if (to == varDate) {
            TDateTime dt;
            if (TryStrToDateTime(A::Str(v), dt)) return dt;
        }
        CastError(t, to);
    }
    default: CastError(t, to);
    }
}

Currency ToCurrency(const Variant& v) {
    const TVarType t = v.VarType();
    try {
        if (IsIntegerKind(t)) return Currency(static_cast<long long>(A::Int(v)));
        switch (t) {
        case varCurrency: return Currency::FromRaw(A::Int(v));
        case varString: {
            Currency c;
            if (TryStrToCurr(A::Str(v), c)) return c;
            CastError(t, varCurrency);
        }
        default: return Currency(ToDouble(v, varCurrency));
        }
    } catch (const EMathError&) {
        OverflowError(t, varCurrency);
    }
}

std::string ToText(const Variant& v) {
    const TVarType t = v.VarType();
    if (IsIntegerKind(t)) return IntToStr(A::Int(v));
    switch (t) {
    case varEmpty: return {};
    case varBoolean: return A::Bool(v) ? "True" : "False";
    case varDouble: return FloatToStr(A::Dbl(v));
    case varCurrency: return CurrToStr(Currency::FromRaw(A::Int(v)));
    case varDate: return DateTimeToStr(A::Dbl(v));
    case varString: return std::string(A::Str(v));
    default: CastError(t, varString);
    }
}

bool ToBool(const Variant& v) {
    const TVarType t = v.VarType();
    if (IsIntegerKind(t) || t == varCurrency) return A::Int(v) != 0;
    switch (t) {
    case varEmpty: return false;
    case varBoolean: return A::Bool(v);
    case varDouble:
    case varDate: return A::Dbl(v) != 0;
    case varString: {
        bool b;
        // Boolean text is tried before numbers; after that, any nonzero number counts as true.
        if (TryStrToBool(A::Str(v), b)) return b;
        double d;
        if (TryStrToFloat(A::Str(v), d)) return d != 0;
        CastError(t, varBoolean);
    }
    default: CastError(t, varBoolean);
    }
}

void CheckScalar(const Variant& v) {
    if (v.IsArray()) InvalidOp();
}

int Sign(double d) { return d < 0 ? -1 : (d > 0 ? 1 : 0); }

// Compares two non-null scalars: -1, 0 or 1.
int CompareScalars(const Variant& a, const Variant& b) {
    TVarType ta = a.VarType(), tb = b.VarType();
    if (ta == varEmpty && tb == varEmpty) return 0;
    // Two texts compare as text through AnsiCompareStr, whereas a text beside a number is compared
    // by value further down.
    if (ta == varString && tb == varString) return AnsiCompareStr(A::Str(a), A::Str(b));
    // Empty takes the other side's kind; a text beside a number reads as one.
    if (ta == varEmpty || tb == varEmpty) {
        const Variant& other = ta == varEmpty ? b : a;
        const int sign = ta == varEmpty ? -1 : 1;
        if (other.VarType() == varString) return A::Str(other).empty() ? 0 : -sign;
        const double d = ToDouble(other, varDouble);
        // Against numbers, Empty acts as zero: Empty against 5 gives -1, and Empty against -5
        // gives 1.
        return sign * Sign(d);
    }
    // Booleans order false before true.
    if (ta == varBoolean && tb == varBoolean) return static_cast<int>(A::Bool(a)) - static_cast<int>(A::Bool(b));
    if (IsIntegerKind(ta) && IsIntegerKind(tb)) {
        const std::int64_t x = A::Int(a), y = A::Int(b);
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    // Any mix of currency and integers compares exactly in Currency. An integer outside Currency's
    // range raises inside ToCurrency, and the pair then falls through to doubles.
    if ((ta == varCurrency || IsIntegerKind(ta)) && (tb == varCurrency || IsIntegerKind(tb))) {
        try {
            const Currency x = ToCurrency(a), y = ToCurrency(b);
            return x < y ? -1 : (x > y ? 1 : 0);
        } catch (const EVariantError&) {
            // An integer past the Currency range: compare as doubles below.
        }
    }
    const double x = ToDouble(a, tb == varString ? varDouble : (ta == varDate || tb == varDate ? varDate : varDouble));
    const double y = ToDouble(b, ta == varString ? varDouble : (ta == varDate || tb == varDate ? varDate : varDouble));
    return x < y ? -1 : (x > y ? 1 : 0);
}

// Value of new or grown array slots: Empty for variant arrays, an empty text, false, or zero
// converted to the numeric element type.
Variant DefaultElement(TVarType type) {
    switch (type) {
    case varVariant: return Variant();
    case varString: return Variant(std::string());
    case varBoolean: return Variant(false);
    default: return VarAsType(Variant(0), type);
    }
}

// The element types VarArrayCreate accepts; any other type raises the creation error.
bool ValidElementType(TVarType type) {
    switch (type) {
    case varSmallint:
    case varInteger:
    case varDouble:
    case varCurrency:
    case varDate:
    case varBoolean:
    case varVariant:
    case varByte:
    case varInt64:
    case varString: return true;
    default: return false;
    }
}

const VarArrayData& ArrayOf(const Variant& v) {
    // The type is checked before A::Array reads the word as a pointer.
    if (!v.IsArray()) NotArray();
    return *A::Array(v);
}

// Maps indices to a position with the first dimension varying fastest. For example, bounds
// (1,3),(0,1) and indices {2,1} give (2-1)×1 + (1-0)×3 = 4. The number of indices must match the
// dimensions, and each index must lie within its bounds.
std::size_t LinearIndex(const VarArrayData& data, const std::vector<int>& indices) {
    if (indices.size() != data.bounds.size()) BadIndex();
    std::size_t linear = 0, stride = 1;
    for (std::size_t d = 0; d < indices.size(); ++d) {
        const auto [lo, hi] = data.bounds[d];
        if (indices[d] < lo || indices[d] > hi) BadIndex();
        linear += static_cast<std::size_t>(indices[d] - lo) * stride;
        stride *= static_cast<std::size_t>(hi - lo + 1);
    }
    return linear;
}

} // namespace

// --- construction ---------------------------------------------------------------------

Variant::Variant(unsigned long v) : type_(varInt64) {
    // Values above INT64_MAX do not fit the signed word and raise the overflow error.
    if (v > static_cast<unsigned long>(INT64_MAX)) OverflowError(varInt64, varInt64);
    SetWord(static_cast<std::int64_t>(v));
}
Variant::Variant(const char* v) { SetText(v ? std::string_view(v) : std::string_view()); }

Variant Variant::MakeNull() { return VariantAccess::Make(varNull); }

// --- conversions -------------------------------------------------------------------------

std::int16_t Variant::AsSmallint() const {
    // Null and arrays never convert. The range check that follows turns a value such as 40000 into
    // the overflow error instead of a wrapped value.
    if (IsNull() || IsArray()) CastError(type_, varSmallint);
    const std::int64_t v = ToInt64(*this, varSmallint);
    if (v < INT16_MIN || v > INT16_MAX) OverflowError(type_, varSmallint);
    return static_cast<std::int16_t>(v);
}

int Variant::AsInteger() const {
    if (IsNull() || IsArray()) CastError(type_, varInteger);
    const std::int64_t v = ToInt64(*this, varInteger);
    if (v < INT_MIN || v > INT_MAX) OverflowError(type_, varInteger);
    return static_cast<int>(v);
}

std::int64_t Variant::AsInt64() const {
    if (IsNull() || IsArray()) CastError(type_, varInt64);
    return ToInt64(*this, varInt64);
}

double Variant::AsDouble() const {
    if (IsNull() || IsArray()) CastError(type_, varDouble);
    return ToDouble(*this, varDouble);
}

Currency Variant::AsCurrency() const {
    if (IsNull() || IsArray()) CastError(type_, varCurrency);
    return ToCurrency(*this);
}

TDateTime Variant::AsDateTime() const {
    if (IsNull() || IsArray()) CastError(type_, varDate);
    if (type_ == varString) {
        TDateTime dt;
        if (TryStrToDateTime(A::Str(*this), dt)) return dt;
    }
    return ToDouble(*this, varDate);
}

bool Variant::AsBoolean() const {
    if (IsNull() || IsArray()) CastError(type_, varBoolean);
    return ToBool(*this);
}

std::string Variant::AsString() const {
    if (IsNull() || IsArray()) CastError(type_, varString);
    return ToText(*this);
}

std::string_view Variant::TextView() const { return VariantAccess::Str(*this); }

// --- elements ------------------------------------------------------------------------------

Variant Variant::operator[](int index) const { return GetElement({index}); }
void Variant::SetElement(int index, const Variant& value) { SetElement(std::vector<int>{index}, value); }

Variant Variant::GetElement(const std::vector<int>& indices) const {
    const VarArrayData& data = ArrayOf(*this);
    const std::size_t i = LinearIndex(data, indices);
    // Byte arrays keep raw bytes, so each element that is read is rebuilt as a byte variant.
    if (data.elementType == varByte) return Variant(static_cast<std::uint8_t>(data.bytes[i]));
    return data.items[i];
}

void Variant::SetElement(const std::vector<int>& indices, const Variant& value) {
    // The type check comes first because MutableArray reads the word as an array pointer without
    // checking it.
    ArrayOf(*this);
    VarArrayData& data = VariantAccess::MutableArray(*this);
    const std::size_t i = LinearIndex(data, indices);
    if (data.elementType == varVariant) {
        data.items[i] = value;
    } else {
        // The conversion runs before any store, so a value that fails to convert leaves the
        // element unchanged, although the array may already have been copied for this variant.
        const Variant converted = VarAsType(value, data.elementType);
        if (data.elementType == varByte)
            data.bytes[i] = static_cast<char>(A::Int(converted));
        else
            data.items[i] = converted;
    }
}

// --- comparison --------------------------------------------------------------------------------

bool operator==(const Variant& a, const Variant& b) {
    CheckScalar(a);
    CheckScalar(b);
    // Null equals only Null; CheckScalar has already made arrays raise the invalid-operation
    // error.
    if (a.IsNull() || b.IsNull()) return a.IsNull() && b.IsNull();
    return CompareScalars(a, b) == 0;
}

bool operator<(const Variant& a, const Variant& b) {
    CheckScalar(a);
    CheckScalar(b);
    // Null sorts before every non-null value.
    if (a.IsNull() || b.IsNull()) return a.IsNull() && !b.IsNull();
    return CompareScalars(a, b) < 0;
}

TVariantRelationship VarCompareValue(const Variant& a, const Variant& b) {
    CheckScalar(a);
    CheckScalar(b);
    if (a.IsNull() || b.IsNull())
        return a.IsNull() && b.IsNull() ? TVariantRelationship::vrEqual : TVariantRelationship::vrNotEqual;
    const int c = CompareScalars(a, b);
    return c < 0 ? TVariantRelationship::vrLessThan
                 : (c > 0 ? TVariantRelationship::vrGreaterThan : TVariantRelationship::vrEqual);
}

// Never raises: arrays give false, and Empty equals only Empty, whereas == treats Empty as equal
// to zero or to an empty text.
bool VarSameValue(const Variant& a, const Variant& b) {
    if (a.IsArray() || b.IsArray()) return false;
    if (a.IsNull() || b.IsNull()) return a.IsNull() && b.IsNull();
    if (a.IsEmpty() || b.IsEmpty()) return a.IsEmpty() && b.IsEmpty();
    try {
        return a == b;
    } catch (const EVariantError&) {
        return false;
    }
}

// --- free functions ------------------------------------------------------------------------------

Variant Null() { return Variant::MakeNull(); }
Variant Unassigned() { return Variant(); }

TVarType VarType(const Variant& v) { return v.VarType(); }
bool VarIsNull(const Variant& v) { return v.IsNull(); }
bool VarIsEmpty(const Variant& v) { return v.IsEmpty(); }
bool VarIsClear(const Variant& v) { return v.IsEmpty(); }
bool VarIsArray(const Variant& v) { return v.IsArray(); }
bool VarIsStr(const Variant& v) { return v.VarType() == varString; }
bool VarIsOrdinal(const Variant& v) { return IsIntegerKind(v.VarType()) || v.VarType() == varBoolean; }
bool VarIsFloat(const Variant& v) { return v.VarType() == varDouble || v.VarType() == varCurrency; }
bool VarIsNumeric(const Variant& v) { return VarIsOrdinal(v) || VarIsFloat(v); }

// Null reads as an empty text; Empty also gives an empty text, through ToText.
std::string VarToStr(const Variant& v) { return v.IsNull() ? std::string() : v.AsString(); }

// Text variants are appended straight from their storage, with no temporary string.
void AppendVarToStr(std::string& out, const Variant& v) {
    if (v.VarType() == varString)
        out += A::Str(v);
    else
        out += VarToStr(v);
}

std::string VarToStrDef(const Variant& v, const std::string& def) {
    // Unlike VarToStr, this also gives the default for Empty.
    return (v.IsNull() || v.IsEmpty()) ? def : v.AsString();
}

Variant VarAsType(const Variant& v, TVarType type) {
    // A matching type or a varVariant target returns the value unchanged, arrays included.
    if (type == v.VarType() || type == varVariant) return v;
    if (v.IsArray()) CastError(v.VarType(), type);
    switch (type) {
    case varEmpty: return Variant();
    case varNull: return Null();
    case varSmallint: return Variant(v.AsSmallint());
    case varInteger: return Variant(v.AsInteger());
    case varInt64: return Variant(static_cast<long long>(v.AsInt64()));
    // There is no AsByte, so the range 0 to 255 is checked here: 300 or -1 raises the overflow
    // error.
    case varByte: {
        if (v.IsNull()) CastError(v.VarType(), varByte);
        const std::int64_t n = ToInt64(v, varByte);
        if (n < 0 || n > 255) OverflowError(v.VarType(), varByte);
        return Variant(static_cast<std::uint8_t>(n));
    }
    case varDouble: return Variant(v.AsDouble());
    case varCurrency: return Variant(v.AsCurrency());
    case varDate: return Variant(v.AsDateTime());
    case varBoolean: return Variant(v.AsBoolean());
    case varString: return Variant(v.AsString());
    default: CastError(v.VarType(), type);
    }
}

std::string VarTypeAsText(TVarType type) {
    if (type & varArray) return "Array " + VarTypeAsText(static_cast<TVarType>(type & varTypeMask));
    switch (type) {
    case varEmpty: return "Empty";
    case varNull: return "Null";
    case varSmallint: return "Smallint";
    case varInteger: return "Integer";
    case 0x0004: return "Single";
    case varDouble: return "Double";
    case varCurrency: return "Currency";
    case varDate: return "Date";
    case 0x0008: return "OleStr";
    case varBoolean: return "Boolean";
    case varVariant: return "Variant";
    case varByte: return "Byte";
    case varInt64: return "Int64";
    case varString: return "String";
    // Other type codes show as $ followed by four hex digits.
    default: return "$" + IntToHex(type, 4);
    }
}

Variant VarArrayCreate(const std::vector<int>& bounds, TVarType elementType) {
    // bounds holds low, high pairs, one pair per dimension.
    if (bounds.empty() || bounds.size() % 2 != 0 || !ValidElementType(elementType)) CreateError();
    auto data = std::make_unique<VarArrayData>();
    data->elementType = elementType;
    std::size_t count = 1;
    for (std::size_t i = 0; i < bounds.size(); i += 2) {
        // A high bound one below the low bound makes an empty dimension, and anything lower
        // raises. The running count is capped at 2^31 elements; for example, {0,9,1,2} makes 10 ×
        // 2 = 20.
        if (bounds[i + 1] < bounds[i] - 1) CreateError();
        data->bounds.emplace_back(bounds[i], bounds[i + 1]);
        count *= static_cast<std::size_t>(bounds[i + 1] - bounds[i] + 1);
        if (count > (std::size_t{1} << 31)) CreateError();
    }
    if (elementType == varByte)
        data->bytes.assign(count, '\0');
    else
        data->items.assign(count, DefaultElement(elementType));
    return VariantAccess::MakeArray(std::move(data));
}

Variant VarArrayOf(std::initializer_list<Variant> values) { return VarArrayOf(std::vector<Variant>(values)); }

Variant VarArrayOf(const std::vector<Variant>& values) {
    auto data = std::make_unique<VarArrayData>();
    data->elementType = varVariant;
    // An empty list gives bounds 0 to -1: a one-dimensional array with no elements.
    data->bounds.emplace_back(0, static_cast<int>(values.size()) - 1);
    data->items = values;
    return VariantAccess::MakeArray(std::move(data));
}

// Non-arrays report zero dimensions instead of raising.
int VarArrayDimCount(const Variant& v) { return v.IsArray() ? static_cast<int>(A::Array(v)->bounds.size()) : 0; }

int VarArrayLowBound(const Variant& v, int dim) {
    const VarArrayData& data = ArrayOf(v);
    if (dim < 1 || dim > static_cast<int>(data.bounds.size())) BadIndex();
    return data.bounds[static_cast<std::size_t>(dim - 1)].first;
}

int VarArrayHighBound(const Variant& v, int dim) {
    const VarArrayData& data = ArrayOf(v);
    if (dim < 1 || dim > static_cast<int>(data.bounds.size())) BadIndex();
    return data.bounds[static_cast<std::size_t>(dim - 1)].second;
}

// Only the last dimension changes, so resize keeps the existing elements in place and new slots
// take the default element. highBound may go as low as one below the low bound, which leaves the
// array empty.
void VarArrayRedim(Variant& v, int highBound) {
    ArrayOf(v);
    VarArrayData& data = VariantAccess::MutableArray(v);
    auto& last = data.bounds.back();
    if (highBound < last.first - 1) BadIndex();
    last.second = highBound;
    const std::size_t count = data.Count();
    if (data.elementType == varByte)
        data.bytes.resize(count, '\0');
    else
        data.items.resize(count, DefaultElement(data.elementType));
}

Variant VarArrayGet(const Variant& v, const std::vector<int>& indices) { return v.GetElement(indices); }
void VarArrayPut(Variant& v, const Variant& value, const std::vector<int>& indices) { v.SetElement(indices, value); }

// Bounds run from 0 to size-1, and the bytes are copied into the array.
Variant VarFromBytes(std::string_view bytes) {
    auto data = std::make_unique<VarArrayData>();
    data->elementType = varByte;
    data->bounds.emplace_back(0, static_cast<int>(bytes.size()) - 1);
    data->bytes.assign(bytes);
    return VariantAccess::MakeArray(std::move(data));
}

std::string VarToBytes(const Variant& v) {
    // Text variants give their bytes as they stand. Other element types convert each element to a
    // byte, which raises for values outside 0 to 255.
    if (v.VarType() == varString) return std::string(A::Str(v));
    const VarArrayData& data = ArrayOf(v);
    if (data.elementType == varByte) return data.bytes;
    std::string out;
    out.reserve(data.items.size());
    for (const Variant& e : data.items) out += static_cast<char>(VarAsType(e, varByte).AsInteger());
    return out;
}

} // namespace tv
