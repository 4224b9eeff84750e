/*
 * Builds and caches a table of published properties, methods and fields for each class. It runs
 * the class's publish hook once and lays the result over the parent's table. TPublisher and
 * TPropBuilder fill TPropInfo records during that hook. TPropInfo then gives typed get/set access
 * with kind checks and converts values to and from text. Lookups try an ASCII lower-case hash
 * index first and fall back to case-insensitive scans. The free functions at the end find a
 * property on an object by name and throw EPropertyError for unknown names or wrong kinds.
 */
#include "core/properties.h"

#include <charconv>
#include <map>
#include <mutex>
#include <unordered_map>

#include "core/component.h"
#include "core/persistent.h"
#include "core/rtlconsts.h"
#include "core/strutils.h"
#include "core/sysformat.h"

namespace tv {

namespace {

std::string FloatText(double v) {
    char buf[64];
    // std::to_chars with no format gives the shortest text that reads back to the same double.
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

bool ParseFloat(std::string_view text, double& v) {
    std::string t = Trim(text);
    if (t.empty()) return false;
    const char* b = t.data();
    // from_chars rejects a leading '+', so it is skipped here: "+2.5" parses as 2.5.
    if (*b == '+') ++b;
    auto r = std::from_chars(b, t.data() + t.size(), v);
    // The whole trimmed text must be consumed, so "1.5x" is refused.
    return r.ec == std::errc() && r.ptr == t.data() + t.size();
}

[[noreturn]] void InvalidValue() { throw EPropertyError(LoadResString(SInvalidPropertyValue)); }
[[noreturn]] void WrongKind(const TPropInfo& p) {
    throw EPropertyError(Format(LoadResString(SInvalidPropertyType), p.Name()));
}
[[noreturn]] void ReadOnly() { throw EPropertyError(LoadResString(SReadOnlyProperty)); }

// These are the kinds held as 64-bit ordinals and reached through getOrd_/setOrd_.
bool IsOrdinal(TPropKind k) {
    switch (k) {
    case TPropKind::Integer:
    case TPropKind::Int64:
    case TPropKind::Enumeration:
    case TPropKind::Set:
    case TPropKind::Char:
    case TPropKind::Boolean: return true;
    default: return false;
    }
}

// An ASCII name in lower case, in room of the caller's; false for any other
// name (which is compared as text instead).
bool LowerAscii(std::string_view name, char* out, std::size_t room) {
    // Names longer than the buffer cannot be indexed, just like non-ASCII ones; "Caption" becomes
    // "caption".
    if (name.size() > room) return false;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const auto c = static_cast<unsigned char>(name[i]);
        if (c >= 0x80) return false;
        out[i] = char(c >= 'A' && c <= 'Z' ? c + 32 : c);
    }
    return true;
}

struct NameHash {
    using is_transparent = void;
    // Transparent hashing together with equal_to<> lets Find look up a string_view without
    // building a std::string.
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>()(s); }
};

// Names found by their lower-case form: a stored form looks up every
// property it sets and every component it creates by name. Kept only when
// every name is ASCII, where that form and SameText agree.
template <class Info>
struct NameIndex {
    std::unordered_map<std::string, const Info*, NameHash, std::equal_to<>> byName;
    bool usable = false;

    template <class List, class NameOf>
    void Build(const List& list, NameOf nameOf) {
        byName.clear();
        usable = true;
        char lower[256];
        for (const Info* info : list) {
            const std::string_view name = nameOf(info);
            // A single name that cannot be lowered disables the whole index, so callers fall back
            // to scanning the list.
            if (!LowerAscii(name, lower, sizeof lower)) {
                usable = false;
                byName.clear();
                return;
            }
            // emplace keeps the first of any names that fold equal, matching the first hit a
            // linear scan would find.
            byName.emplace(std::string(lower, name.size()), info);
        }
    }
    // Found, or null; `known` false when the index cannot answer.
    const Info* Find(std::string_view name, bool& known) const {
        char lower[256] = {};
        // `known` is also false for a query the index cannot lower, so a non-ASCII name is
        // answered by a SameText scan.
        known = usable && LowerAscii(name, lower, sizeof lower);
        if (!known) return nullptr;
        auto it = byName.find(std::string_view(lower, name.size()));
        return it == byName.end() ? nullptr : it->second;
    }
};

// `list` is the parent's list with this class's properties laid over it, and `own` owns only this
// class's records. `methods` holds only this class's methods, and `fields` appends pointers into
// `ownFields` after the parent's.
struct ClassProps {
    std::vector<const TPropInfo*> list;
    std::vector<std::unique_ptr<TPropInfo>> own;
    std::vector<TMethodInfo> methods;
    std::vector<TFieldInfo> ownFields;
    std::vector<const TFieldInfo*> fields;
    NameIndex<TPropInfo> propIndex;
    NameIndex<TFieldInfo> fieldIndex;
};

struct PropRegistry {
    // Recursive because PropsOf builds a parent's table while it already holds the lock.
    std::recursive_mutex mutex;
    std::map<TClass, std::unique_ptr<ClassProps>> classes;
};

PropRegistry& Registry() {
    static PropRegistry r;
    return r;
}

// TV_CLASS takes &Class::Publish, which names the parent's function when a class declares none; an
// equal pointer means there is nothing new to publish.
bool PublishesOwn(TClass cls) { return cls->publish && (!cls->parent || cls->publish != cls->parent->publish); }

ClassProps& PropsOf(TClass cls) {
    // Classes are never forgotten: the one asked for last answers again at once.
    thread_local TClass lastClass = nullptr;
    thread_local ClassProps* lastProps = nullptr;
    // This fast path takes no lock; it stays valid because tables are only ever added to the map.
    if (cls == lastClass && lastProps) return *lastProps;
    auto& r = Registry();
    std::lock_guard lock(r.mutex);
    auto it = r.classes.find(cls);
    if (it != r.classes.end()) {
        lastClass = cls;
        lastProps = it->second.get();
        return *it->second;
    }
    auto props = std::make_unique<ClassProps>();
    if (cls->parent) {
        // Parent tables are built first; the pointers copied from them stay valid because tables
        // are never removed.
        props->list = PropsOf(cls->parent).list;
        props->fields = PropsOf(cls->parent).fields;
    }
    if (PublishesOwn(cls)) {
        TPublisher pub(cls);
        cls->publish(pub);
        props->own = std::move(pub.Properties());
        props->methods = std::move(pub.Methods());
        props->ownFields = std::move(pub.Fields());
        // Pointers into ownFields are taken after it is filled, and it never grows again, so they
        // stay valid.
        for (const TFieldInfo& f : props->ownFields) props->fields.push_back(&f);
        for (auto& p : props->own) {
            bool replaced = false;
            // A property named like an inherited one (case-insensitive) replaces it at the same
            // position, and new names are appended, so the order stays parent-first.
            for (auto& existing : props->list)
                if (SameText(existing->Name(), p->Name())) {
                    existing = p.get();
                    replaced = true;
                    break;
                }
            if (!replaced) props->list.push_back(p.get());
        }
    }
    props->propIndex.Build(props->list, [](const TPropInfo* p) { return std::string_view(p->Name()); });
    props->fieldIndex.Build(props->fields, [](const TFieldInfo* f) { return std::string_view(f->name); });
    // The reference is taken before the move into the map; the heap object itself does not move.
    auto& ref = *props;
    r.classes.emplace(cls, std::move(props));
    return ref;
}

} // namespace

bool IdentToInt(const TIdentMap& map, std::string_view ident, std::int64_t& value) {
    // Case-insensitive match; the first matching entry wins.
    for (const auto& e : map)
        if (SameText(e.name, ident)) {
            value = e.value;
            return true;
        }
    return false;
}

bool IntToIdent(const TIdentMap& map, std::int64_t value, std::string& ident) {
    // When several names share a value, the first one listed is used.
    for (const auto& e : map)
        if (e.value == value) {
            ident = e.name;
            return true;
        }
    return false;
}

// --- TEnumInfo -------------------------------------------------------------------

std::string TEnumInfo::NameOf(std::int64_t ordinal) const {
    // Out-of-range ordinals give empty text instead of throwing.
    if (ordinal < 0 || ordinal >= static_cast<std::int64_t>(names.size())) return {};
    return names[static_cast<std::size_t>(ordinal)];
}

int TEnumInfo::ValueOf(std::string_view n) const {
    for (std::size_t i = 0; i < names.size(); ++i)
        if (SameText(names[i], n)) return static_cast<int>(i);
    return -1;
}

std::string TEnumInfo::SetToString(std::uint64_t bits, bool brackets) const {
    std::string result;
    // Bit i stands for names[i], and names past the 64th have no bit. Example: with names {a, b,
    // c}, bits 5 gives "[a, c]".
    for (std::size_t i = 0; i < names.size() && i < 64; ++i)
        if (bits & (std::uint64_t(1) << i)) {
            if (!result.empty()) result += ", ";
            result += names[i];
        }
    return brackets ? "[" + result + "]" : result;
}

// Accepts an optional bracket pair around comma-separated names. Empty items are skipped, so "[]"
// gives 0 and "a,,c" is allowed. An unknown name throws EPropertyError naming it.
std::uint64_t TEnumInfo::StringToSet(std::string_view text) const {
    std::string t = Trim(text);
    if (!t.empty() && t.front() == '[') {
        if (t.back() != ']') InvalidValue();
        t = t.substr(1, t.size() - 2);
    }
    std::uint64_t bits = 0;
    std::size_t p = 0;
    // The "<=" lets the loop run one pass past the last comma so the final item is read; there q
    // is t.size(), and p then moves beyond it, ending the loop.
    while (p <= t.size()) {
        std::size_t q = t.find(',', p);
        if (q == std::string::npos) q = t.size();
        std::string item = Trim(std::string_view(t).substr(p, q - p));
        if (!item.empty()) {
            int v = ValueOf(item);
            if (v < 0 || v >= 64) throw EPropertyError(Format(LoadResString(SInvalidPropertyElement), item));
            bits |= std::uint64_t(1) << v;
        }
        p = q + 1;
    }
    return bits;
}

// --- TPropInfo -------------------------------------------------------------------

bool TPropInfo::IsWritable() const {
    // A property counts as writable when any setter was supplied, whatever its kind.
    return static_cast<bool>(setOrd_ || setFloat_ || setStr_ || setObj_ || setMethod_);
}

std::int64_t TPropInfo::GetOrd(TObject* obj) const {
    // The kind is checked first, then the getter's presence; GetFloat and GetStr follow the same
    // order.
    if (!IsOrdinal(kind_)) WrongKind(*this);
    if (!getOrd_) InvalidValue();
    return getOrd_(obj);
}

void TPropInfo::SetOrd(TObject* obj, std::int64_t value) const {
    if (!IsOrdinal(kind_)) WrongKind(*this);
    // A missing setter means the property is read-only.
    if (!setOrd_) ReadOnly();
    setOrd_(obj, value);
}

double TPropInfo::GetFloat(TObject* obj) const {
    if (kind_ != TPropKind::Float) WrongKind(*this);
    if (!getFloat_) InvalidValue();
    return getFloat_(obj);
}

void TPropInfo::SetFloat(TObject* obj, double value) const {
    if (kind_ != TPropKind::Float) WrongKind(*this);
    if (!setFloat_) ReadOnly();
    setFloat_(obj, value);
}

std::string TPropInfo::GetStr(TObject* obj) const {
    if (kind_ != TPropKind::String && kind_ != TPropKind::Binary) WrongKind(*this);
    if (!getStr_) InvalidValue();
    return getStr_(obj);
}

void TPropInfo::SetStr(TObject* obj, const std::string& value) const {
    if (kind_ != TPropKind::String && kind_ != TPropKind::Binary) WrongKind(*this);
    if (!setStr_) ReadOnly();
    setStr_(obj, value);
}

TObject* TPropInfo::GetObject(TObject* obj) const {
    // Object access depends on whether an object getter exists, not on the kind.
    if (!getObj_) WrongKind(*this);
    return getObj_(obj);
}

void TPropInfo::SetObject(TObject* obj, TObject* value) const {
    if (!getObj_) WrongKind(*this);
    if (!setObj_) ReadOnly();
    setObj_(obj, value);
}

bool TPropInfo::MethodAssigned(TObject* obj) const {
    if (kind_ != TPropKind::Method) WrongKind(*this);
    return methodAssigned_(obj);
}

void TPropInfo::SetMethod(TObject* obj, TObject* instance, const TMethodInfo* method) const {
    if (kind_ != TPropKind::Method) WrongKind(*this);
    auto* persistent = dynamic_cast<TPersistent*>(obj);
    // A null method clears the handler and blanks the recorded name, so GetAsText then gives empty
    // text.
    if (!method) {
        setMethod_(obj, std::any());
        if (persistent) persistent->SetBoundMethodName(name_, {});
        return;
    }
    // The name is recorded only on TPersistent objects; for other objects GetAsText returns empty
    // text for the method.
    setMethod_(obj, method->bind(instance));
    if (persistent) persistent->SetBoundMethodName(name_, method->name);
}

std::string TPropInfo::GetAsText(TObject* obj) const {
    switch (kind_) {
    case TPropKind::Integer:
    case TPropKind::Int64: {
        std::string ident;
        // The ident map is tried first: a value named there is written by name, otherwise as a
        // decimal number.
        if (identMap_ && IntToIdent(*identMap_, GetOrd(obj), ident)) return ident;
        return IntToStr(GetOrd(obj));
    }
    case TPropKind::Boolean: return GetOrd(obj) ? "True" : "False";
    // The ordinal is a code point and is written as UTF-8.
    case TPropKind::Char: return Utf8Encode(static_cast<char32_t>(GetOrd(obj)));
    case TPropKind::Enumeration: return enumInfo_ ? enumInfo_->NameOf(GetOrd(obj)) : IntToStr(GetOrd(obj));
    case TPropKind::Set:
        return enumInfo_ ? enumInfo_->SetToString(static_cast<std::uint64_t>(GetOrd(obj))) : IntToStr(GetOrd(obj));
    case TPropKind::Float: return FloatText(GetFloat(obj));
    case TPropKind::String:
    case TPropKind::Binary: return GetStr(obj);
    case TPropKind::ComponentRef: {
        auto* c = dynamic_cast<TComponent*>(GetObject(obj));
        return c ? c->Name() : std::string();
    }
    case TPropKind::Method: {
        auto* persistent = dynamic_cast<TPersistent*>(obj);
        if (persistent && persistent->BoundMethodNames()) {
            auto it = persistent->BoundMethodNames()->find(name_);
            if (it != persistent->BoundMethodNames()->end()) return it->second;
        }
        return {};
    }
    default: WrongKind(*this);
    }
}

void TPropInfo::SetAsText(TObject* obj, std::string_view text) const {
    switch (kind_) {
    case TPropKind::Integer:
    case TPropKind::Int64: {
        std::int64_t v;
        // The text is tried first as an ident name (trimmed, case-insensitive), then as a 64-bit
        // integer; if both fail, it throws.
        if (!(identMap_ && IdentToInt(*identMap_, Trim(text), v)) && !TryStrToInt64(text, v)) InvalidValue();
        SetOrd(obj, v);
        return;
    }
    case TPropKind::Boolean: {
        bool b;
        if (!TryStrToBool(text, b)) InvalidValue();
        SetOrd(obj, b ? 1 : 0);
        return;
    }
    case TPropKind::Char: {
        std::size_t pos = 0;
        // Only the first code point is used, and empty text stores 0.
        SetOrd(obj, text.empty() ? 0 : static_cast<std::int64_t>(Utf8Next(text, pos)));
        return;
    }
    case TPropKind::Enumeration: {
        int v = enumInfo_ ? enumInfo_->ValueOf(Trim(text)) : -1;
        if (v < 0) InvalidValue();
        SetOrd(obj, v);
        return;
    }
    case TPropKind::Set:
        if (!enumInfo_) InvalidValue();
        SetOrd(obj, static_cast<std::int64_t>(enumInfo_->StringToSet(text)));
        return;
    case TPropKind::Float: {
        double d;
        if (!ParseFloat(text, d)) InvalidValue();
        SetFloat(obj, d);
        return;
    }
    case TPropKind::String:
    case TPropKind::Binary: SetStr(obj, std::string(text)); return;
    // ComponentRef and Method have no text setter here, so they throw WrongKind.
    default: WrongKind(*this);
    }
}

bool TPropInfo::IsStored(TObject* obj) const {
    switch (storedRule_) {
    case TStoredRule::srNever: return false;
    // A predicate rule without a predicate counts as stored.
    case TStoredRule::srPredicate: return storedPredicate_ ? storedPredicate_(obj) : true;
    default: return true;
    }
}

bool TPropInfo::IsDefaultValue(TObject* obj) const {
    switch (kind_) {
    case TPropKind::Integer:
    case TPropKind::Enumeration:
    case TPropKind::Set:
    case TPropKind::Char:
    // Without a declared default, these kinds never count as default. Int64, Float and String
    // instead compare against zero or empty.
    case TPropKind::Boolean: return hasDefault_ && GetOrd(obj) == defaultOrd_;
    case TPropKind::Int64: return GetOrd(obj) == (hasDefault_ ? defaultOrd_ : 0);
    case TPropKind::Float: return GetFloat(obj) == (hasDefault_ ? defaultFloat_ : 0.0);
    case TPropKind::String: return GetStr(obj) == (hasDefault_ ? defaultStr_ : std::string());
    case TPropKind::Binary: return GetStr(obj).empty();
    case TPropKind::ComponentRef: return GetObject(obj) == nullptr;
    case TPropKind::Method: return !MethodAssigned(obj);
    default: return false;
    }
}

// --- building -----------------------------------------------------------------------

TObject* detail::CheckCast(TObject* obj, bool ok, const std::string& prop) {
    // The message names the object's class and the property, or "nil" for a null object.
    if (!ok)
        throw EPropertyError(Format(LoadResString(SInvalidPropertyType),
                                    obj ? obj->ClassName() + " (" + prop + ")" : "nil (" + prop + ")"));
    return obj;
}

void detail::RangeError() { InvalidValue(); }

TPropBuilder& TPropBuilder::Default(std::int64_t value) {
    info_.hasDefault_ = true;
    info_.defaultOrd_ = value;
    // Also sets the float default, so Default(0) on a Float property compares against 0.0.
    info_.defaultFloat_ = static_cast<double>(value);
    return *this;
}

TPropBuilder& TPropBuilder::Default(double value) {
    info_.hasDefault_ = true;
    info_.defaultFloat_ = value;
    return *this;
}

TPropBuilder& TPropBuilder::Default(const std::string& value) {
    info_.hasDefault_ = true;
    info_.defaultStr_ = value;
    return *this;
}

TPropBuilder& TPropBuilder::NoDefault() {
    info_.hasDefault_ = false;
    return *this;
}

TPropBuilder& TPropBuilder::Stored(bool stored) {
    info_.storedRule_ = stored ? TStoredRule::srAlways : TStoredRule::srNever;
    // Clears any predicate set earlier by StoredIf.
    info_.storedPredicate_ = nullptr;
    return *this;
}

TPropBuilder& TPropBuilder::StoredIf(std::function<bool(TObject*)> pred) {
    info_.storedRule_ = TStoredRule::srPredicate;
    info_.storedPredicate_ = std::move(pred);
    return *this;
}

TPropBuilder& TPropBuilder::Idents(const TIdentMap& map) {
    // Only the address is kept, so the map must outlive this property.
    info_.identMap_ = &map;
    return *this;
}

TPropBuilder& TPropBuilder::Scaled(bool value) {
    info_.scaled_ = value;
    return *this;
}

TPropInfo& TPublisher::Add(const std::string& name, TPropKind kind) {
    auto p = std::make_unique<TPropInfo>();
    p->name_ = name;
    p->kind_ = kind;
    p->ownerClass_ = cls_;
    // last_ remembers the newest record, and ownerClass_ records which class published it.
    last_ = p.get();
    props_.push_back(std::move(p));
    return *last_;
}

TPropBuilder TPublisher::Add(TPropInfo info) {
    auto p = std::make_unique<TPropInfo>(std::move(info));
    p->ownerClass_ = cls_;
    last_ = p.get();
    props_.push_back(std::move(p));
    return TPropBuilder(*last_);
}

TPropBuilder TPublisher::Ord(const std::string& name, TPropKind kind, std::function<std::int64_t(TObject*)> get,
                             std::function<void(TObject*, std::int64_t)> set) {
    TPropInfo& p = Add(name, kind);
    p.getOrd_ = std::move(get);
    p.setOrd_ = std::move(set);
    return TPropBuilder(p);
}

TPropBuilder TPublisher::Str(const std::string& name, TPropKind kind, std::function<std::string(TObject*)> get,
                             std::function<void(TObject*, const std::string&)> set) {
    TPropInfo& p = Add(name, kind);
    p.getStr_ = std::move(get);
    p.setStr_ = std::move(set);
    return TPropBuilder(p);
}

void TPublisher::ThrowMethodMismatch(const std::string& name) {
    throw EPropertyError(Format(LoadResString(SInvalidPropertyType), name));
}

// --- looking up ----------------------------------------------------------------------

const std::vector<const TPropInfo*>& GetPropList(TClass cls) { return PropsOf(cls).list; }

const TPropInfo* GetPropInfo(TClass cls, std::string_view name) {
    if (!cls) return nullptr;
    const ClassProps& props = PropsOf(cls);
    bool known;
    const TPropInfo* found = props.propIndex.Find(name, known);
    // The index's answer is final when `known` is set; otherwise the case-insensitive scan
    // decides.
    if (known) return found;
    for (const TPropInfo* p : props.list)
        if (SameText(p->Name(), name)) return p;
    return nullptr;
}

const TPropInfo* GetPropInfo(const TObject* obj, std::string_view name) {
    return obj ? GetPropInfo(obj->ClassType(), name) : nullptr;
}

const TMethodInfo* FindMethod(TClass cls, std::string_view name) {
    // Walks upward from the class, so a derived class's method hides a base one of the same name;
    // classes without their own hook have no methods and are skipped.
    for (TClass c = cls; c; c = c->parent) {
        if (!PublishesOwn(c)) continue;
        for (const TMethodInfo& m : PropsOf(c).methods)
            if (SameText(m.name, name)) return &m;
    }
    return nullptr;
}

const std::vector<const TFieldInfo*>& GetFieldList(TClass cls) { return PropsOf(cls).fields; }

const TFieldInfo* FindField(TClass cls, std::string_view name) {
    if (!cls) return nullptr;
    const ClassProps& props = PropsOf(cls);
    bool known;
    const TFieldInfo* found = props.fieldIndex.Find(name, known);
    if (known) return found;
    for (const TFieldInfo* f : props.fields)
        if (SameText(f->name, name)) return f;
    return nullptr;
}

void ClearPublishedField(TComponent* owner, TComponent* component) {
    if (!owner || !component || component->Name().empty()) return;
    const TFieldInfo* f = FindField(owner->ClassType(), component->Name());
    // Nulls the owner's published field named like the component only while it still points at
    // that component; a field "Button1" holding another object is left alone.
    if (f && f->get(owner) == component) f->set(owner, nullptr);
}

namespace {
const TPropInfo& Require(TObject* obj, std::string_view name) {
    const TPropInfo* p = GetPropInfo(obj, name);
    // Unknown names throw EPropertyError naming the property.
    if (!p) throw EPropertyError(Format(LoadResString(SUnknownProperty), std::string(name)));
    return *p;
}
} // namespace

std::string GetStrProp(TObject* obj, std::string_view name) { return Require(obj, name).GetStr(obj); }
void SetStrProp(TObject* obj, std::string_view name, const std::string& value) {
    Require(obj, name).SetStr(obj, value);
}
std::int64_t GetOrdProp(TObject* obj, std::string_view name) { return Require(obj, name).GetOrd(obj); }
void SetOrdProp(TObject* obj, std::string_view name, std::int64_t value) { Require(obj, name).SetOrd(obj, value); }
double GetFloatProp(TObject* obj, std::string_view name) { return Require(obj, name).GetFloat(obj); }
void SetFloatProp(TObject* obj, std::string_view name, double value) { Require(obj, name).SetFloat(obj, value); }
TObject* GetObjectProp(TObject* obj, std::string_view name) { return Require(obj, name).GetObject(obj); }
void SetObjectProp(TObject* obj, std::string_view name, TObject* value) { Require(obj, name).SetObject(obj, value); }

std::string GetEnumProp(TObject* obj, std::string_view name) {
    const TPropInfo& p = Require(obj, name);
    // Only enumeration properties are accepted; sets and other ordinals throw.
    if (p.Kind() != TPropKind::Enumeration) WrongKind(p);
    return p.GetAsText(obj);
}

void SetEnumProp(TObject* obj, std::string_view name, std::string_view value) {
    const TPropInfo& p = Require(obj, name);
    if (p.Kind() != TPropKind::Enumeration) WrongKind(p);
    p.SetAsText(obj, value);
}

std::string GetPropValueText(TObject* obj, std::string_view name) { return Require(obj, name).GetAsText(obj); }
void SetPropValueText(TObject* obj, std::string_view name, std::string_view value) {
    Require(obj, name).SetAsText(obj, value);
}
bool IsPublishedProp(const TObject* obj, std::string_view name) { return GetPropInfo(obj, name) != nullptr; }

} // namespace tv
