/*
 * Parses the readable form-definition text into a tree of TFormObject nodes, with their
 * properties, values and collection items, and prints such a tree back as indented text. A single
 * recursive-descent Parser walks the grammar. Each of its routines takes an optional output
 * pointer: with a target it fills it, and with none it checks the text just as strictly but keeps
 * nothing. Outline mode reuses that walk over the root object to record, for one named collection
 * property, each item's line, source text and key string. Errors throw EParserError with the
 * reason and the line counted so far by SkipBlanks.
 */
#include "core/formtext.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "core/exceptions.h"
#include "core/rtlconsts.h"
#include "core/strutils.h"
#include "core/sysformat.h"

namespace tv {

namespace {

// Bytes 0x80 and above count as identifier letters, so UTF-8 encoded names such as accented ones
// pass as identifiers without being decoded.
bool IsIdentStart(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || static_cast<unsigned char>(c) >= 0x80;
}
bool IsIdentChar(char c) { return IsIdentStart(c) || (c >= '0' && c <= '9'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
// Each byte's value as a hexadecimal digit, -1 for any other.
constexpr auto kHexDigits = [] {
    std::array<signed char, 256> t{};
    for (int c = 0; c < 256; ++c)
        t[static_cast<std::size_t>(c)] = static_cast<signed char>(c >= '0' && c <= '9'   ? c - '0'
                                                                  : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                                  : c >= 'a' && c <= 'f' ? c - 'a' + 10
                                                                                         : -1);
    return t;
}();
// The cast to unsigned char keeps bytes above 0x7F from indexing the table with a negative number.
int HexValue(char c) { return kHexDigits[static_cast<unsigned char>(c)]; }

// One walk of the grammar for both uses: with a target it builds the parsed
// form, with none it passes over the text. What is passed over is checked as
// strictly as what is built, by the same routines, but not kept: binary data
// is not decoded, set members and names are not copied.
class Parser {
public:
    // Only the view is held, so the text must outlive the parser.
    explicit Parser(std::string_view text) : s_(text) {}

    // Reads exactly one object; nothing after its closing "end" is examined.
    TFormObject ParseRoot() {
        SkipBlanks();
        TFormObject root;
        Object(&root);
        return root;
    }

    // outlines_ points at the local vector for the length of the walk. Only the root's own
    // properties are outlined, because nested objects are walked without outlineRoot.
    std::vector<TFormItemOutline> Outline(std::string_view property, std::string_view key) {
        std::vector<TFormItemOutline> items;
        outlines_ = &items;
        outlineProperty_ = property;
        outlineKey_ = key;
        SkipBlanks();
        Object(nullptr, true);
        return items;
    }

private:
    // line_ is wherever the parser stands when the fault is found, often past blanks already
    // skipped.
    [[noreturn]] void Error(const std::string& reason) const {
        throw EParserError(Format(LoadResString(SParseError), reason, line_));
    }
    [[noreturn]] void Expected(const std::string& what) const { Error(Format(LoadResString(SCharExpected), what)); }

    bool AtEnd() const { return p_ >= s_.size(); }
    // Returning '\0' at the end lets callers compare the next character without checking bounds
    // first.
    char Peek() const { return AtEnd() ? '\0' : s_[p_]; }

    // Only '\n' advances line_, so a CRLF pair counts once and a lone CR counts not at all.
    void SkipBlanks() {
        while (!AtEnd()) {
            char c = s_[p_];
            if (c == '\n') {
                ++line_;
                ++p_;
            } else if (c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v') {
                ++p_;
            } else {
                break;
            }
        }
    }

    // With `dotted`, a dot is taken only when an identifier start follows it. "Form2.Button1" is
    // one view, while "Foo." stops before the dot.
    std::string_view IdentView(bool dotted) {
        SkipBlanks();
        if (!IsIdentStart(Peek())) Error(LoadResString(SIdentifierExpected));
        std::size_t start = p_;
        while (!AtEnd() &&
               (IsIdentChar(s_[p_]) || (dotted && s_[p_] == '.' && p_ + 1 < s_.size() && IsIdentStart(s_[p_ + 1]))))
            ++p_;
        return s_.substr(start, p_ - start);
    }

    // The next identifier, not consumed; empty when none comes.
    std::string_view PeekWord() {
        // Blanks before the word are consumed and the word itself is not. Callers then step over
        // it by its size.
        SkipBlanks();
        std::size_t end = p_;
        if (end < s_.size() && IsIdentStart(s_[end]))
            while (end < s_.size() && IsIdentChar(s_[end])) ++end;
        return s_.substr(p_, end - p_);
    }

    void Expect(char c) {
        SkipBlanks();
        if (Peek() != c) Expected(std::string(1, c));
        ++p_;
    }

    static bool IsWord(std::string_view w, std::string_view keyword) {
        // Keywords match regardless of case, so "END" or "Object" are accepted.
        return w.size() == keyword.size() && SameText(w, keyword);
    }
    static bool IsObjectWord(std::string_view w) {
        return IsWord(w, "object") || IsWord(w, "inherited") || IsWord(w, "inline");
    }

    // The next word of a body (a property's name, a nested object's keyword
    // or "end"), not consumed.
    std::string_view BodyWord() {
        std::string_view w = PeekWord();
        // At the end of the text the missing "end" is what gets reported. Any other non-identifier
        // character is reported as a missing identifier.
        if (AtEnd()) Expected("end");
        if (w.empty()) Error(LoadResString(SIdentifierExpected));
        return w;
    }

    // Nesting deeper than any real window is taken for a broken definition,
    // before it could exhaust the stack.
    class DepthGuard {
    public:
        explicit DepthGuard(Parser& p) : p_(p) {
            // depth_ counts objects, values and outlined collections alike, so deeply nested lists
            // hit the same limit as nested objects.
            if (++p_.depth_ > kMaxDepth) p_.Error(LoadResString(SInvalidImage));
        }
        ~DepthGuard() { --p_.depth_; }
        DepthGuard(const DepthGuard&) = delete;
        DepthGuard& operator=(const DepthGuard&) = delete;

    private:
        Parser& p_;
    };
    static constexpr int kMaxDepth = 200;

    // "object Name: Class [n]", its properties, its nested objects, "end".
    // The root of an outline has its collection's items outlined.
    void Object(TFormObject* out, bool outlineRoot = false) {
        DepthGuard guard(*this);
        SkipBlanks();
        // Taken after the blanks, so an object's line is the line of its keyword.
        if (out) out->line = line_;
        Header(out);
        bool children = false;
        for (;;) {
            std::string_view w = BodyWord();
            if (IsWord(w, "end")) {
                p_ += w.size();
                return;
            }
            // A property named "object", "inherited" or "inline" would be read as a nested object.
            if (IsObjectWord(w)) {
                children = true;
                Object(out ? &out->children.emplace_back() : nullptr);
                continue;
            }
            // Properties must all come before the first nested object; a property after one is
            // reported as a missing "end".
            if (children) Expected("end");
            if (outlineRoot)
                OutlinedProperty(w);
            else
                Property(w, out ? &out->properties : nullptr);
        }
    }

    // With no colon, the single identifier is the class and the name stays empty: "object TButton"
    // against "object Button1: TButton".
    void Header(TFormObject* out) {
        if (AtEnd()) Expected("object");
        const std::string_view kw = IdentView(false);
        if (!IsObjectWord(kw)) Expected("object");
        const std::string_view first = IdentView(false);
        std::string_view name, className = first;
        SkipBlanks();
        if (Peek() == ':') {
            ++p_;
            name = first;
            className = IdentView(false);
        }
        // Read before the early return, so the position is checked even when nothing is kept.
        const int position = Position();
        if (!out) return;
        out->kind = IsWord(kw, "inherited") ? TFormObjectKind::fkInherited
                    : IsWord(kw, "inline")  ? TFormObjectKind::fkInline
                                            : TFormObjectKind::fkObject;
        out->name = name;
        out->className = className;
        out->position = position;
    }

    // "[n]" after an object's class or an item's "item"; -1 when none.
    int Position() {
        SkipBlanks();
        if (Peek() != '[') return -1;
        ++p_;
        SkipBlanks();
        TFormValue v = Number();
        // A non-integer position such as "[1.5]" is rejected.
        if (v.type != TValueType::vaInt) Error(LoadResString(SNumberExpected));
        Expect(']');
        return static_cast<int>(v.intValue);
    }

    // "Name =" from `w`, the word BodyWord found: the name with its dotted
    // parts, consumed with the "=".
    std::string_view PropertyName(std::string_view w) {
        // PeekWord left p_ at the word's start, so adding its size consumes it. Further ".Ident"
        // parts follow the same rule as IdentView, giving "Lines.Strings" for "Lines.Strings =".
        const std::size_t start = p_;
        p_ += w.size();
        while (p_ + 1 < s_.size() && s_[p_] == '.' && IsIdentStart(s_[p_ + 1])) {
            ++p_;
            while (!AtEnd() && IsIdentChar(s_[p_])) ++p_;
        }
        const std::string_view name = s_.substr(start, p_ - start);
        Expect('=');
        return name;
    }

    void Property(std::string_view w, std::vector<TFormProperty>* into) {
        // Captured before the name is consumed, so a value spanning several lines carries the line
        // of its name.
        const int line = line_;
        const std::string_view name = PropertyName(w);
        // With no vector the value is still parsed and checked.
        if (!into) return Value(nullptr);
        TFormProperty& prop = into->emplace_back();
        prop.line = line;
        prop.name = name;
        Value(&prop.value);
    }

    // A property of an outline's root: the collection asked for has its
    // items outlined, every other value is passed over.
    void OutlinedProperty(std::string_view w) {
        const std::string_view name = PropertyName(w);
        SkipBlanks();
        // The name matches case-insensitively, and only a '<' collection is outlined. A list or
        // any other value under that name is passed over.
        if (!SameText(name, outlineProperty_) || Peek() != '<') return Value(nullptr);
        // As deep as the collection stands when it is read as a value.
        DepthGuard guard(*this);
        // Elements skips blanks before each call, so item.line and `start` both stand at the
        // item's "item" keyword. The text then runs through its closing "end".
        Elements('>', [&] {
            TFormItemOutline item;
            item.line = line_;
            const std::size_t start = p_;
            Item(nullptr, &item);
            item.text = s_.substr(start, p_ - start);
            outlines_->push_back(std::move(item));
        });
    }

    // "item [n] ... end"; an outlined item gets the value of the outline's
    // key property when that is a string.
    void Item(TFormItem* out, TFormItemOutline* outline = nullptr) {
        if (out) out->line = line_;
        if (!IsWord(IdentView(false), "item")) Expected("item");
        // The "[n]" position is checked here but not kept in the item.
        Position();
        for (;;) {
            std::string_view w = BodyWord();
            if (IsWord(w, "end")) {
                p_ += w.size();
                return;
            }
            if (!outline) {
                Property(w, out ? &out->properties : nullptr);
                continue;
            }
            const std::string_view name = PropertyName(w);
            SkipBlanks();
            // The key is taken only from a string value. If the key property appears twice in one
            // item, the last one wins.
            if (SameText(name, outlineKey_) && (Peek() == '\'' || Peek() == '#')) {
                TFormValue key;
                String(&key);
                outline->key = std::move(key.text);
            } else {
                Value(nullptr);
            }
        }
    }

    // The elements of a list or collection, after its opening character, up to
    // and past the closing one.
    template <class ReadOne>
    void Elements(char close, ReadOne readOne) {
        // Steps over the opening character the caller has already peeked. Elements need no
        // separator, and an empty "()" or "<>" is accepted.
        ++p_;
        for (;;) {
            SkipBlanks();
            // Running out of text reports the missing closing character.
            if (AtEnd()) Expected(std::string(1, close));
            if (Peek() == close) {
                ++p_;
                return;
            }
            readOne();
        }
    }

    void Value(TFormValue* out) {
        DepthGuard guard(*this);
        SkipBlanks();
        if (AtEnd()) Error(LoadResString(SInvalidPropertyValue));
        const char c = Peek();
        if (out) out->line = line_;
        // A string may start with a quote or a "#nnn" code, as in #13#10'next'.
        if (c == '\'' || c == '#') return String(out);
        if (c == '(') {
            if (out) out->type = TValueType::vaList;
            // Each element is itself a full Value, so lists may hold lists, strings, sets or
            // binary data.
            return Elements(')', [&] { Value(out ? &out->list.emplace_back() : nullptr); });
        }
        if (c == '<') {
            if (out) out->type = TValueType::vaCollection;
            return Elements('>', [&] { Item(out ? &out->items.emplace_back() : nullptr); });
        }
        if (!Scalar(c, out)) Error(LoadResString(SInvalidPropertyValue));
    }

    // A number, set, binary value or name, read into `out` when there is one
    // and checked alike when there is none; false when none starts at `c`.
    bool Scalar(char c, TFormValue* out) {
        if (IsDigit(c) || c == '-' || c == '+' || c == '$') {
            TFormValue v = Number();
            if (out) *out = std::move(v);
        } else if (c == '[') {
            Set(out);
        } else if (c == '{') {
            Binary(out);
        } else if (IsIdentStart(c)) {
            // Dotted names are allowed here, so a reference such as "Form2.Button1" becomes one
            // vaIdent. True, False and nil are recognised in any case. The original spelling is
            // kept in text, and the printer writes that text back.
            const std::string_view name = IdentView(true);
            if (out) {
                out->text = name;
                out->type = SameText(name, "True")    ? TValueType::vaTrue
                            : SameText(name, "False") ? TValueType::vaFalse
                            : SameText(name, "nil")   ? TValueType::vaNil
                                                      : TValueType::vaIdent;
            }
        } else {
            return false;
        }
        return true;
    }

    TFormValue Number() {
        TFormValue v;
        v.line = line_;
        std::size_t start = p_;
        // Hexadecimal is read as unsigned and cast to a signed value, so "$FF" gives 255 and
        // "$FFFFFFFFFFFFFFFF" gives -1.
        if (Peek() == '$') {
            ++p_;
            std::uint64_t n = 0;
            std::size_t digits = 0;
            while (!AtEnd() && HexValue(s_[p_]) >= 0) {
                n = n * 16 + static_cast<std::uint64_t>(HexValue(s_[p_++]));
                // A 17th digit is rejected before n can overflow 64 bits.
                if (++digits > 16) Error(LoadResString(SNumberExpected));
            }
            if (digits == 0) Error(LoadResString(SNumberExpected));
            v.type = TValueType::vaInt;
            v.intValue = static_cast<std::int64_t>(n);
            return v;
        }
        if (Peek() == '-' || Peek() == '+') ++p_;
        bool isFloat = false;
        while (!AtEnd() && IsDigit(s_[p_])) ++p_;
        // The dot counts only when a digit follows it, so "1." reads the integer 1 and leaves the
        // dot in place.
        if (Peek() == '.' && p_ + 1 < s_.size() && IsDigit(s_[p_ + 1])) {
            isFloat = true;
            ++p_;
            while (!AtEnd() && IsDigit(s_[p_])) ++p_;
        }
        // An exponent needs digits after its optional sign; otherwise p_ goes back to the 'e'. The
        // check at the letter test then rejects "2E".
        if (Peek() == 'e' || Peek() == 'E') {
            std::size_t save = p_;
            ++p_;
            if (Peek() == '-' || Peek() == '+') ++p_;
            if (IsDigit(Peek())) {
                isFloat = true;
                while (!AtEnd() && IsDigit(s_[p_])) ++p_;
            } else {
                p_ = save;
            }
        }
        std::string_view num = s_.substr(start, p_ - start);
        // A lone sign, with no digits after it, is not a number.
        if (num.empty() || num == "-" || num == "+") Error(LoadResString(SNumberExpected));
        // The framework marks single, currency and date values with a letter.
        if (Peek() == 's' || Peek() == 'S' || Peek() == 'c' || Peek() == 'C' || Peek() == 'd' || Peek() == 'D') {
            if (!(p_ + 1 < s_.size() && IsIdentChar(s_[p_ + 1]))) {
                ++p_;
                isFloat = true;
            }
        }
        // A letter right after a number, as in "12px", is rejected rather than left for the next
        // token.
        if (IsIdentChar(Peek())) Error(LoadResString(SNumberExpected));
        std::string t(num);
        // std::from_chars does not accept a leading '+', so it is dropped from the copy.
        if (!t.empty() && t[0] == '+') t.erase(0, 1);
        if (isFloat) {
            double d = 0;
            auto r = std::from_chars(t.data(), t.data() + t.size(), d);
            if (r.ec != std::errc()) Error(LoadResString(SNumberExpected));
            v.type = TValueType::vaExtended;
            v.floatValue = d;
        } else {
            std::int64_t n = 0;
            auto r = std::from_chars(t.data(), t.data() + t.size(), n);
            // Out-of-range decimals such as 9223372036854775808 make from_chars fail and are
            // reported as a missing number.
            if (r.ec != std::errc()) Error(LoadResString(SNumberExpected));
            v.type = TValueType::vaInt;
            v.intValue = n;
        }
        return v;
    }

    // Members are separated by commas and "[]" is allowed. Integer members are kept as their
    // decimal text, so "[-1, 2]" gives "-1" and "2".
    void Set(TFormValue* v) {
        ++p_;
        if (v) v->type = TValueType::vaSet;
        SkipBlanks();
        if (Peek() != ']') {
            for (;;) {
                SkipBlanks();
                if (IsDigit(Peek()) || Peek() == '-') {
                    TFormValue n = Number();
                    if (v) v->set.push_back(n.type == TValueType::vaInt ? IntToStr(n.intValue) : std::string());
                } else {
                    const std::string_view member = IdentView(false);
                    if (v) v->set.emplace_back(member);
                }
                SkipBlanks();
                if (Peek() == ',') {
                    ++p_;
                    continue;
                }
                break;
            }
        }
        // A trailing comma fails in IdentView before the ']' is reached.
        Expect(']');
    }

    // Two digits a byte; blanks and line breaks may stand between any two.
    // Only checked when there is no `v` to decode into.
    void Binary(TFormValue* v) {
        ++p_;
        // The bytes go straight into room for every digit up to the brace
        // (or the end, where the value is broken anyway).
        std::string* out = nullptr;
        if (v) {
            v->type = TValueType::vaBinary;
            out = &v->text;
            const std::size_t close = s_.find('}', p_);
            // Every character up to the brace is halved, blanks included, so there is always
            // enough room. "{0A 0B 0C}" reserves 4 bytes, and resize(n) at the end trims this to
            // the 3 written.
            out->resize(((close == std::string_view::npos ? s_.size() : close) - p_) / 2);
        }
        std::size_t n = 0;
        // `odd` is only used for checking, and `high` only for decoding. Both carry a half-read
        // byte across blanks.
        bool odd = false; // a digit waits for its pair
        int high = -1;
        for (;;) {
            SkipBlanks();
            if (AtEnd()) Expected("}");
            if (s_[p_] == '}') {
                ++p_;
                break;
            }
            const std::size_t run = p_;
            if (!out) {
                // Locals, as below: a picture's digits are only counted.
                const char* from = s_.data() + p_;
                const char* const end = s_.data() + s_.size();
                while (from < end && HexValue(*from) >= 0) ++from;
                p_ = std::size_t(from - s_.data());
                // The parity of each run's length toggles `odd`, so "{0 A}" has two one-digit runs
                // and ends even, which is accepted.
                odd ^= ((p_ - run) & 1) != 0;
            } else {
                // Whole pairs first: a picture is hundreds of thousands of them.
                if (high < 0) {
                    // Locals: the bytes written could otherwise be the parser's own members.
                    const char* from = s_.data() + p_;
                    // `last` stops one before the end, so from[1] is always inside the text.
                    const char* const last = s_.data() + s_.size() - 1;
                    char* to = out->data() + n;
                    // The fast loop stops at the first character that is not half of a hex pair.
                    // The loop below then takes a lone digit into `high` and pairs it with the
                    // first digit after the next blanks.
                    for (int a, b; from < last && (a = HexValue(from[0])) >= 0 && (b = HexValue(from[1])) >= 0;
                         from += 2)
                        *to++ = static_cast<char>((a << 4) | b);
                    p_ = std::size_t(from - s_.data());
                    n = std::size_t(to - out->data());
                }
                for (int d; p_ < s_.size() && (d = HexValue(s_[p_])) >= 0; ++p_) {
                    if (high < 0) {
                        high = d;
                    } else {
                        (*out)[n++] = static_cast<char>((high << 4) | d);
                        high = -1;
                    }
                }
                odd = high >= 0;
            }
            // A character that is neither a blank, '}' nor a hex digit consumes nothing, so "{0G}"
            // fails on the 'G'.
            if (p_ == run) Error(LoadResString(SInvalidBinary));
        }
        if (out) out->resize(n);
        // An odd number of digits overall is rejected, after the buffer has been trimmed.
        if (odd) Error(LoadResString(SInvalidBinary));
    }

    // Runs of quoted parts and #nnn codes joined by "+"; kept in `out` when
    // there is one.
    void String(TFormValue* out) {
        std::string* text = nullptr;
        if (out) {
            out->type = TValueType::vaString;
            out->line = line_;
            text = &out->text;
        }
        StringRun(text);
        // Looks past blanks for '+' and restores p_ and line_ when none comes, so blank lines
        // after a string are not counted against it. "'ab' + 'cd'" gives "abcd".
        for (;;) {
            std::size_t save = p_;
            int saveLine = line_;
            SkipBlanks();
            if (Peek() != '+') {
                p_ = save;
                line_ = saveLine;
                return;
            }
            ++p_;
            SkipBlanks();
            // A '+' must be followed by another quoted part or code.
            if (!StringRun(text)) Error(LoadResString(SStringExpected));
        }
    }

    // One run of quoted parts and #nnn codes; false when none comes.
    bool StringRun(std::string* out) {
        // Parts may touch with no blanks between them: 'a'#13#10'b' is one run.
        bool any = false;
        for (;;) {
            const char c = Peek();
            if (c == '\'') {
                ++p_;
                for (;;) {
                    // A line break inside quotes is an error, as is text that ends before the
                    // closing quote.
                    const std::size_t q = s_.find_first_of("'\n\r", p_);
                    if (q == std::string_view::npos || s_[q] != '\'') {
                        p_ = q == std::string_view::npos ? s_.size() : q;
                        Error(LoadResString(SInvalidString));
                    }
                    if (out) out->append(s_.substr(p_, q - p_));
                    p_ = q + 1;
                    // A doubled quote stands for one quote, so 'it''s' reads as it's.
                    if (Peek() != '\'') break;
                    if (out) *out += '\'';
                    ++p_;
                }
            } else if (c == '#') {
                ++p_;
                const char32_t code = CharCode();
                if (out) Utf8Append(*out, code);
            } else {
                return any;
            }
            any = true;
        }
    }

    // The code after "#": decimal, or hexadecimal after "$".
    char32_t CharCode() {
        // At most 8 digits are read. Codes above 0x10FFFF and surrogate codes are rejected, so
        // "#$D800" fails, while "#233" and "#$E9" give the same code.
        std::uint32_t code = 0;
        std::size_t digits = 0;
        const bool hex = Peek() == '$';
        if (hex) ++p_;
        for (int d; digits < 8 && !AtEnd() &&
                    (d = hex               ? HexValue(s_[p_])
                         : IsDigit(s_[p_]) ? s_[p_] - '0'
                                           : -1) >= 0;
             ++p_, ++digits)
            code = code * (hex ? 16 : 10) + static_cast<std::uint32_t>(d);
        if (digits == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) Error(LoadResString(SInvalidString));
        return static_cast<char32_t>(code);
    }

    std::string_view s_;
    // Byte offset into s_, the only cursor. Every routine reads from it and advances it.
    std::size_t p_ = 0;
    // One-based. Only SkipBlanks advances it, and String's look-ahead restores it; quoted strings
    // cannot hold line breaks.
    int line_ = 1;
    int depth_ = 0;
    // Set only by Outline, and read only where outlineRoot is true.
    std::vector<TFormItemOutline>* outlines_ = nullptr;
    std::string_view outlineProperty_, outlineKey_;
};

// --- printing ---------------------------------------------------------------------

std::string QuoteString(std::string_view s) {
    // An empty string needs an explicit pair of quotes, since the loop would write nothing.
    if (s.empty()) return "''";
    std::string out;
    bool inQuote = false;
    for (unsigned char c : s) {
        // Control characters and DEL are written as codes outside quotes, so "a\tb" becomes
        // 'a'#9'b'. Bytes from 128 up are copied unchanged inside quotes.
        if (c < 32 || c == 127) {
            if (inQuote) {
                out += '\'';
                inQuote = false;
            }
            out += '#';
            out += std::to_string(c);
        } else {
            if (!inQuote) {
                out += '\'';
                inQuote = true;
            }
            // Quotes are doubled, matching what StringRun reads back.
            if (c == '\'') out += '\'';
            out += static_cast<char>(c);
        }
    }
    if (inQuote) out += '\'';
    return out;
}

std::string FloatText(double d) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, d);
    std::string t(buf, r.ptr);
    // to_chars writes the shortest text that reads back to the same value. Integral results get
    // ".0" so that a reread gives a float again: 2.0 becomes "2.0", not "2". Non-finite values are
    // left as written.
    if (std::isfinite(d) && t.find_first_of(".eE") == std::string::npos) t += ".0";
    return t;
}

// Declared ahead because PrintValue prints collection items through PrintProperties, which calls
// PrintValue in turn.
void PrintProperties(std::string& out, const std::vector<TFormProperty>& props, int indent);

// `indent` is the column of the line that holds the property. List elements and items start on new
// lines two columns deeper, and the closing bracket follows the last element directly, as in
// 'two').
void PrintValue(std::string& out, const TFormValue& v, int indent) {
    std::string pad(static_cast<std::size_t>(indent), ' ');
    switch (v.type) {
    case TValueType::vaInt: out += IntToStr(v.intValue); break;
    case TValueType::vaExtended: out += FloatText(v.floatValue); break;
    case TValueType::vaString: out += QuoteString(v.text); break;
    case TValueType::vaIdent:
    case TValueType::vaTrue:
    case TValueType::vaFalse:
    // These are printed from their kept text, so the original spelling survives a round trip.
    case TValueType::vaNil: out += v.text; break;
    case TValueType::vaSet: {
        out += '[';
        for (std::size_t i = 0; i < v.set.size(); ++i) {
            if (i) out += ", ";
            out += v.set[i];
        }
        out += ']';
        break;
    }
    case TValueType::vaList: {
        out += '(';
        for (const TFormValue& e : v.list) {
            out += '\n';
            out += pad + "  ";
            PrintValue(out, e, indent + 2);
        }
        out += ')';
        break;
    }
    case TValueType::vaCollection: {
        out += '<';
        for (const TFormItem& item : v.items) {
            // An item's properties go four columns deeper than the property holding the
            // collection, and its "end" two columns deeper.
            out += '\n' + pad + "  item\n";
            PrintProperties(out, item.properties, indent + 4);
            out += pad + "  end";
        }
        out += '>';
        break;
    }
    case TValueType::vaBinary: {
        static const char* hex = "0123456789ABCDEF";
        out += '{';
        for (std::size_t i = 0; i < v.text.size(); ++i) {
            // 32 bytes, or 64 hex digits, per line, starting on a new line after '{'. Empty data
            // prints as "{}".
            if (i % 32 == 0) out += '\n' + pad + "  ";
            auto b = static_cast<unsigned char>(v.text[i]);
            out += hex[b >> 4];
            out += hex[b & 15];
        }
        out += '}';
        break;
    }
    // vaNull prints as nil, which the parser reads back as vaNil.
    case TValueType::vaNull: out += "nil"; break;
    }
}

void PrintProperties(std::string& out, const std::vector<TFormProperty>& props, int indent) {
    std::string pad(static_cast<std::size_t>(indent), ' ');
    for (const TFormProperty& p : props) {
        // Each property starts on its own line. A multi-line value continues below it at deeper
        // indentation.
        out += pad + p.name + " = ";
        PrintValue(out, p.value, indent);
        out += '\n';
    }
}

void PrintObject(std::string& out, const TFormObject& obj, int indent) {
    std::string pad(static_cast<std::size_t>(indent), ' ');
    const char* kw = obj.kind == TFormObjectKind::fkInherited ? "inherited"
                     : obj.kind == TFormObjectKind::fkInline  ? "inline"
                                                              : "object";
    out += pad + kw + ' ';
    // An empty name is omitted, giving "object TButton", and a position of -1 is not printed.
    if (!obj.name.empty()) out += obj.name + ": ";
    out += obj.className;
    if (obj.position >= 0) out += " [" + IntToStr(obj.position) + "]";
    out += '\n';
    // Properties are printed before children, the order the parser requires.
    PrintProperties(out, obj.properties, indent + 2);
    for (const TFormObject& child : obj.children) PrintObject(out, child, indent + 2);
    out += pad + "end\n";
}

} // namespace

TFormObject ParseFormText(std::string_view text) {
    // A UTF-8 byte-order mark is skipped so that the text starts at the "object" keyword.
    if (text.size() >= 3 && text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    Parser parser(text);
    return parser.ParseRoot();
}

std::vector<TFormItemOutline> OutlineFormCollection(std::string_view text, std::string_view property,
                                                    std::string_view key) {
    // The same mark is skipped here, so line numbers and item text match those from ParseFormText.
    if (text.size() >= 3 && text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    Parser parser(text);
    return parser.Outline(property, key);
}

std::string PrintFormText(const TFormObject& root) {
    std::string out;
    PrintObject(out, root, 0);
    return out;
}

std::string PrintFormValue(const TFormValue& value) {
    std::string out;
    PrintValue(out, value, 0);
    return out;
}

} // namespace tv
