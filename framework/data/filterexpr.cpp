/*
 * Parses filter text into a tree of nodes, binds field references to value slots, and evaluates
 * the tree against one record's values using three-valued logic. The Lexer turns text into tokens,
 * and the Parser resets the lexer's sign-allowed flag after each token. The Parser is recursive
 * descent, with OR at the lowest precedence, then AND, NOT and predicates, and it caps nesting
 * depth and tree height. Bind gives each field its slot and type, retypes quoted constants
 * compared with typed fields, and checks that lone fields are boolean; before Bind, every field
 * reads as null. Evaluate accepts a record only when the root yields True, and an empty expression
 * accepts every record.
 */
#include "framework/data/filterexpr.h"

#include <algorithm>

#include "core/datetime.h"
#include "core/formatsettings.h"
#include "core/strutils.h"
#include "core/sysformat.h"
#include "framework/data/dbconsts.h"
#include "framework/data/valuecompare.h"

namespace tv {

namespace {

// clang-format off
enum class Tok { End, Field, Name, Text, Number, LParen, RParen, Eq, Ne, Lt, Gt, Le, Ge, And, Or, Not, Like, Is, Null, True, False };
// clang-format on

struct Token {
    Tok kind = Tok::End;
    std::string text;
    double number = 0;
    // Set when the literal has neither a fraction nor an exponent, so ParseOperand can make it an
    // integer constant.
    bool integral = false;
};

// Every parse and bind failure is an EDatabaseError carrying the given message.
[[noreturn]] void Fail(const std::string& message) { throw EDatabaseError(message); }

class Lexer {
public:
    // The lexer keeps only a view, so the text must outlive it.
    explicit Lexer(std::string_view s) : s_(s) {}

    // Skips every byte up to and including space, control bytes included, then returns one token;
    // at the end of the text the token is End.
    Token Next() {
        while (pos_ < s_.size() && static_cast<unsigned char>(s_[pos_]) <= ' ') ++pos_;
        Token t;
        if (pos_ >= s_.size()) return t;
        const char c = s_[pos_];
        // A bracketed name takes everything up to the next ']' verbatim, spaces included; there is
        // no escape for ']'.
        if (c == '[') {
            const std::size_t end = s_.find(']', pos_ + 1);
            if (end == std::string_view::npos) Fail(LoadResString(dbconsts::SExprNameError));
            t.kind = Tok::Field;
            t.text = std::string(s_.substr(pos_ + 1, end - pos_ - 1));
            pos_ = end + 1;
            return t;
        }
        // Inside quoted text a doubled quote stands for one quote, so 'it''s' gives it's. An
        // unterminated string fails.
        if (c == '\'') {
            std::string v;
            std::size_t i = pos_ + 1;
            for (;;) {
                if (i >= s_.size()) Fail(LoadResString(dbconsts::SExprStringError));
                if (s_[i] == '\'') {
                    if (i + 1 < s_.size() && s_[i + 1] == '\'') {
                        v += '\'';
                        i += 2;
                        continue;
                    }
                    break;
                }
                v += s_[i++];
            }
            pos_ = i + 1;
            t.kind = Tok::Text;
            t.text = std::move(v);
            return t;
        }
        // A leading sign starts a number only when a digit follows and signs are currently
        // allowed.
        if (IsDigitChar(c) ||
            ((c == '-' || c == '+') && pos_ + 1 < s_.size() && IsDigitChar(s_[pos_ + 1]) && signAllowed_)) {
            return ReadNumber();
        }
        // clang-format off
        if (c == '(') { ++pos_; t.kind = Tok::LParen; t.text = "("; return t; }
        if (c == ')') { ++pos_; t.kind = Tok::RParen; t.text = ")"; return t; }
        if (c == '=') { ++pos_; t.kind = Tok::Eq; t.text = "="; return t; }
        // A '!' not followed by '=' falls through to the invalid-character error.
        if (c == '!' && pos_ + 1 < s_.size() && s_[pos_ + 1] == '=') { pos_ += 2; t.kind = Tok::Ne; t.text = "!="; return t; }
        // clang-format on
        if (c == '<') {
            ++pos_;
            // clang-format off
            if (pos_ < s_.size() && s_[pos_] == '>') { ++pos_; t.kind = Tok::Ne; t.text = "<>"; return t; }
            if (pos_ < s_.size() && s_[pos_] == '=') { ++pos_; t.kind = Tok::Le; t.text = "<="; return t; }
            t.kind = Tok::Lt; t.text = "<"; return t;
            // clang-format on
        }
        if (c == '>') {
            ++pos_;
            if (pos_ < s_.size() && s_[pos_] == '=') {
                ++pos_;
                t.kind = Tok::Ge;
                t.text = ">=";
                return t;
            }
            t.kind = Tok::Gt;
            t.text = ">";
            return t;
        }
        // Names may hold letters, digits, '_', '$', '.' and any byte of 0x80 or above, so UTF-8
        // names pass. Keywords are matched case-insensitively.
        if (IsNameStart(c)) {
            std::size_t i = pos_;
            while (i < s_.size() && IsNameChar(s_[i])) ++i;
            t.text = std::string(s_.substr(pos_, i - pos_));
            pos_ = i;
            const std::string up = UpperCase(t.text);
            if (up == "AND")
                t.kind = Tok::And;
            else if (up == "OR")
                t.kind = Tok::Or;
            else if (up == "NOT")
                t.kind = Tok::Not;
            else if (up == "LIKE")
                t.kind = Tok::Like;
            else if (up == "IS")
                t.kind = Tok::Is;
            else if (up == "NULL")
                t.kind = Tok::Null;
            else if (up == "TRUE")
                t.kind = Tok::True;
            else if (up == "FALSE")
                t.kind = Tok::False;
            else
                t.kind = Tok::Name;
            return t;
        }
        // The error quotes the whole UTF-8 character at pos_, not just one byte.
        std::size_t p = pos_;
        Utf8Next(s_, p);
        Fail(Format(LoadResString(dbconsts::SExprInvalidChar), std::string(s_.substr(pos_, p - pos_))));
    }

    // A sign belongs to a number only where an operand may start.
    void SetSignAllowed(bool b) { signAllowed_ = b; }

private:
    static bool IsDigitChar(char c) { return c >= '0' && c <= '9'; }
    static bool IsNameStart(char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || static_cast<unsigned char>(c) >= 0x80;
    }
    static bool IsNameChar(char c) { return IsNameStart(c) || IsDigitChar(c) || c == '$' || c == '.'; }

    // norm is an invariant copy of the literal using '.' as separator, while the token text keeps
    // the original spelling.
    Token ReadNumber() {
        Token t;
        std::size_t i = pos_;
        std::string norm;
        if (s_[i] == '-' || s_[i] == '+') norm += s_[i++];
        bool integral = true;
        while (i < s_.size() && IsDigitChar(s_[i])) norm += s_[i++];
        const char dec = FormatSettings.DecimalSeparator;
        // A fraction needs a digit after the separator, so in "5." the '.' is left for the next
        // token. The locale separator also counts unless it is a quote, which already opens
        // strings.
        if (i + 1 < s_.size() && (s_[i] == '.' || (s_[i] == dec && dec != '\'')) && IsDigitChar(s_[i + 1])) {
            integral = false;
            norm += '.';
            ++i;
            while (i < s_.size() && IsDigitChar(s_[i])) norm += s_[i++];
        }
        // An exponent is taken only when at least one digit follows; in "1e" the 'e' is left to be
        // read as a name.
        if (i < s_.size() && (s_[i] == 'e' || s_[i] == 'E')) {
            std::size_t j = i + 1;
            std::string exp = "e";
            if (j < s_.size() && (s_[j] == '-' || s_[j] == '+')) exp += s_[j++];
            if (j < s_.size() && IsDigitChar(s_[j])) {
                while (j < s_.size() && IsDigitChar(s_[j])) exp += s_[j++];
                norm += exp;
                integral = false;
                i = j;
            }
        }
        t.kind = Tok::Number;
        t.text = std::string(s_.substr(pos_, i - pos_));
        t.number = StrToFloat(norm, TFormatSettings::Invariant());
        t.integral = integral;
        pos_ = i;
        return t;
    }

    std::string_view s_;
    std::size_t pos_ = 0;
    bool signAllowed_ = true;
};

} // namespace

// Or, And, Compare and Like use both a and b, while Not and IsNull use a alone. Field nodes get
// name at parse time and slot and type at bind; Const nodes hold value.
struct TFilterExpression::Node {
    enum Kind { Or, And, Not, Compare, Like, IsNull, Field, Const } kind;
    Tok op = Tok::End;   // comparison operator
    bool negate = false; // NOT LIKE, IS NOT NULL
    std::unique_ptr<Node> a, b;
    std::string name; // field name
    // Stays -1 until bound, and an unbound or out-of-range slot reads as null.
    int slot = -1;
    TFieldType type = ftUnknown;
    Variant value; // constant
    // Marks a constant written as quoted text, the only kind ConvertConstant retypes.
    bool textConst = false;
    int height = 1; // of the subtree: evaluating and freeing it recurse that deep
};

namespace {

using Node = TFilterExpression::Node;

class Parser {
public:
    // Reads the first token into cur_ so parsing can start.
    explicit Parser(std::string_view s) : lex_(s) { Advance(); }

    std::unique_ptr<Node> Parse() {
        auto n = ParseOr();
        // Tokens left over after a complete expression, such as a stray ')', fail.
        if (cur_.kind != Tok::End) Fail(LoadResString(dbconsts::SExprTermination));
        return n;
    }

private:
    void Advance() {
        cur_ = lex_.Next();
        // After an operand or ")" a sign is an operator of its own, which this
        // language lacks; elsewhere it starts a number.
        const bool operand = cur_.kind == Tok::Field || cur_.kind == Tok::Name || cur_.kind == Tok::Text ||
                             cur_.kind == Tok::Number || cur_.kind == Tok::RParen || cur_.kind == Tok::Null ||
                             cur_.kind == Tok::True || cur_.kind == Tok::False;
        lex_.SetSignAllowed(!operand);
    }

    // Gives the current token's text in quotes for error messages, or the resource's "nothing"
    // text at the end of input.
    std::string Found() const {
        return cur_.kind == Tok::End ? std::string(LoadResString(dbconsts::SExprNothing)) : "'" + cur_.text + "'";
    }

    static std::unique_ptr<Node> Make(Node::Kind k) {
        auto n = std::make_unique<Node>();
        n->kind = k;
        return n;
    }

    // Nesting beyond any real filter is refused before it overflows the stack,
    // whether in parsing (parentheses, NOTs) or in the tree (long chains).
    static constexpr int kMaxNesting = 200;
    static constexpr int kMaxHeight = 1000;

    // Each NOT or parenthesis holds one level while its inner part parses, so the 201st nested
    // level fails.
    struct Nest {
        explicit Nest(Parser& p) : p_(p) {
            if (++p_.nesting_ > kMaxNesting) Fail(LoadResString(dbconsts::SExprIncorrect));
        }
        ~Nest() { --p_.nesting_; }
        Parser& p_;
    };

    // Height is one more than the taller child. Chains lean left and grow by one per operator, so
    // 1000 ORs in a row reach height 1001 and fail.
    static std::unique_ptr<Node> Join(Node::Kind k, std::unique_ptr<Node> a, std::unique_ptr<Node> b) {
        auto n = Make(k);
        n->height = 1 + std::max(a->height, b ? b->height : 0);
        if (n->height > kMaxHeight) Fail(LoadResString(dbconsts::SExprIncorrect));
        n->a = std::move(a);
        n->b = std::move(b);
        return n;
    }

    // a OR b AND c parses as a OR (b AND c), and chains associate to the left.
    std::unique_ptr<Node> ParseOr() {
        auto left = ParseAnd();
        while (cur_.kind == Tok::Or) {
            Advance();
            auto right = ParseAnd();
            left = Join(Node::Or, std::move(left), std::move(right));
        }
        return left;
    }

    std::unique_ptr<Node> ParseAnd() {
        auto left = ParseNot();
        while (cur_.kind == Tok::And) {
            Advance();
            auto right = ParseNot();
            left = Join(Node::And, std::move(left), std::move(right));
        }
        return left;
    }

    // NOT covers the whole following predicate, so NOT a = 1 means NOT (a = 1); repeated NOTs
    // recurse.
    std::unique_ptr<Node> ParseNot() {
        if (cur_.kind == Tok::Not) {
            Nest nest(*this);
            Advance();
            return Join(Node::Not, ParseNot(), nullptr);
        }
        return ParsePredicate();
    }

    // A parenthesised group restarts at OR. Otherwise one operand is followed by a comparison,
    // [NOT] LIKE, IS [NOT] NULL, or nothing.
    std::unique_ptr<Node> ParsePredicate() {
        if (cur_.kind == Tok::LParen) {
            Nest nest(*this);
            Advance();
            auto n = ParseOr();
            if (cur_.kind != Tok::RParen) Fail(Format(LoadResString(dbconsts::SExprNoRParen), Found()));
            Advance();
            return n;
        }
        auto left = ParseOperand();
        switch (cur_.kind) {
        case Tok::Eq:
        case Tok::Ne:
        case Tok::Lt:
        case Tok::Gt:
        case Tok::Le:
        case Tok::Ge: {
            const Tok op = cur_.kind;
            Advance();
            if (cur_.kind == Tok::Null) {
                // "= NULL" and "<> NULL" read as IS NULL and IS NOT NULL.
                if (op != Tok::Eq && op != Tok::Ne) Fail(LoadResString(dbconsts::SExprBadNullTest));
                Advance();
                auto n = Make(Node::IsNull);
                n->negate = op == Tok::Ne;
                n->a = std::move(left);
                return n;
            }
            // The right operand may be any operand, and a Compare node keeps height 1 whatever its
            // children.
            auto n = Make(Node::Compare);
            n->op = op;
            n->a = std::move(left);
            n->b = ParseOperand();
            return n;
        }
        case Tok::Not:
        case Tok::Like: {
            bool negate = false;
            // NOT after an operand is valid only as part of NOT LIKE.
            if (cur_.kind == Tok::Not) {
                Advance();
                if (cur_.kind != Tok::Like) Fail(Format(LoadResString(dbconsts::SExprExpected), Found()));
                negate = true;
            }
            Advance();
            auto n = Make(Node::Like);
            n->negate = negate;
            n->a = std::move(left);
            n->b = ParseOperand();
            return n;
        }
        case Tok::Is: {
            Advance();
            bool negate = false;
            if (cur_.kind == Tok::Not) {
                negate = true;
                Advance();
            }
            if (cur_.kind != Tok::Null) Fail(Format(LoadResString(dbconsts::SExprExpected), Found()));
            Advance();
            auto n = Make(Node::IsNull);
            n->negate = negate;
            n->a = std::move(left);
            return n;
        }
        default: break;
        }
        // A lone operand is a condition only when it is a field or a boolean.
        if (left->kind == Node::Field || (left->kind == Node::Const && left->value.VarType() == varBoolean))
            return left;
        // A lone text constant, number or NULL, such as a filter of just 5, fails.
        Fail(LoadResString(dbconsts::SExprIncorrect));
    }

    // Bare names and bracketed names both become field references. Any other token outside the
    // listed kinds fails.
    std::unique_ptr<Node> ParseOperand() {
        std::unique_ptr<Node> n;
        switch (cur_.kind) {
        case Tok::Field:
        case Tok::Name:
            n = Make(Node::Field);
            n->name = cur_.text;
            break;
        case Tok::Text:
            n = Make(Node::Const);
            n->value = Variant(cur_.text);
            n->textConst = true;
            break;
        case Tok::Number:
            n = Make(Node::Const);
            // Integral literals within ±9.2e18 become 64-bit integers and others stay doubles; for
            // example, 10 is an integer, while 10.0 and 1e3 are doubles.
            if (cur_.integral && cur_.number >= -9.2e18 && cur_.number <= 9.2e18)
                n->value = Variant(static_cast<long long>(cur_.number));
            else
                n->value = Variant(cur_.number);
            break;
        case Tok::True:
        case Tok::False:
            n = Make(Node::Const);
            n->value = Variant(cur_.kind == Tok::True);
            break;
        case Tok::Null:
            n = Make(Node::Const);
            n->value = Null();
            break;
        default: Fail(Format(LoadResString(dbconsts::SExprExpected), Found()));
        }
        Advance();
        return n;
    }

    Lexer lex_;
    Token cur_;
    int nesting_ = 0;
};

// Collects distinct field names in first-seen order, compared case-insensitively; the first
// spelling seen is kept.
void CollectNames(const Node* n, std::vector<std::string>& out) {
    if (!n) return;
    if (n->kind == Node::Field) {
        if (std::none_of(out.begin(), out.end(), [&](const std::string& s) { return SameText(s, n->name); }))
            out.push_back(n->name);
    }
    CollectNames(n->a.get(), out);
    CollectNames(n->b.get(), out);
}

// A constant compared with a field takes the field's type once, at binding.
void ConvertConstant(Node& c, const Node& field) {
    // Only quoted constants change, and one compared with a text field stays text.
    if (!c.textConst) return;
    const std::string s = c.value.AsString();
    const TFieldType t = field.type;
    // For example, [Price] > '2.5' turns '2.5' into the double 2.5, tried with the default and
    // then the invariant settings.
    if (IsNumericType(t)) {
        double d = 0;
        if (!TryStrToFloat(s, d) && !TryStrToFloat(s, d, TFormatSettings::Invariant()))
            Fail(Format(LoadResString(dbconsts::SInvalidFloatValue), s, field.name));
        c.value = Variant(d);
    } else if (IsDateTimeType(t)) {
        TDateTime dt;
        // Tries date-time, date and time with the default settings, then date-time with the
        // invariant settings.
        if (!TryStrToDateTime(s, dt) && !TryStrToDate(s, dt) && !TryStrToTime(s, dt) &&
            !TryStrToDateTime(s, dt, TFormatSettings::Invariant()))
            Fail(Format(LoadResString(dbconsts::SInvalidDateValue), s, field.name));
        c.value = Variant(dt);
    } else if (t == ftBoolean) {
        bool b = false;
        if (!TryStrToBool(s, b)) Fail(Format(LoadResString(dbconsts::SInvalidBoolValue), s, field.name));
        c.value = Variant(b);
    }
}

// Children are bound before constants are converted, because ConvertConstant reads the type that
// binding gives the field node.
void BindNode(Node* n, const TFilterExpression::Resolver& resolve) {
    if (!n) return;
    if (n->kind == Node::Field) {
        auto b = resolve(n->name);
        // An unresolved name fails with the field-not-found error, so binding stops at the first
        // unknown field.
        if (!b) Fail(Format(LoadResString(dbconsts::SFieldNotFound), n->name));
        n->slot = b->slot;
        n->type = b->type;
        return;
    }
    BindNode(n->a.get(), resolve);
    BindNode(n->b.get(), resolve);
    // Only comparisons retype constants, and LIKE patterns stay text.
    if (n->kind == Node::Compare) {
        if (n->a->kind == Node::Field && n->b->kind == Node::Const) ConvertConstant(*n->b, *n->a);
        if (n->b->kind == Node::Field && n->a->kind == Node::Const) ConvertConstant(*n->a, *n->b);
    }
}

// Where a record's truth is asked of a lone operand, it must be a boolean.
void CheckCondition(const Node* n) {
    // Walks only through Or, And and Not, so operands inside comparisons, LIKE and IS NULL are not
    // checked.
    switch (n->kind) {
    case Node::Or:
    case Node::And:
        CheckCondition(n->a.get());
        CheckCondition(n->b.get());
        break;
    case Node::Not: CheckCondition(n->a.get()); break;
    case Node::Field:
        // For example, a filter of just [Name] on a string field fails here at bind time.
        if (n->type != ftBoolean) Fail(LoadResString(dbconsts::SExprIncorrect));
        break;
    default: break;
    }
}

enum Truth { False = 0, True = 1, Unknown = 2 };

// Constants return their own value. Fields read their slot, or a static null when unbound or out
// of range.
const Variant& ValueOf(const Node* n, std::span<const Variant> values) {
    static const Variant none = Null();
    if (n->kind == Node::Const) return n->value;
    if (n->slot < 0 || n->slot >= static_cast<int>(values.size())) return none;
    return values[static_cast<std::size_t>(n->slot)];
}

Truth Eval(const Node* n, std::span<const Variant> values) {
    switch (n->kind) {
    // True outweighs Unknown: Unknown OR True is True, while Unknown OR False is Unknown.
    case Node::Or: {
        const Truth a = Eval(n->a.get(), values);
        if (a == True) return True;
        const Truth b = Eval(n->b.get(), values);
        if (b == True) return True;
        return (a == Unknown || b == Unknown) ? Unknown : False;
    }
    // False outweighs Unknown: Unknown AND False is False.
    case Node::And: {
        const Truth a = Eval(n->a.get(), values);
        if (a == False) return False;
        const Truth b = Eval(n->b.get(), values);
        if (b == False) return False;
        return (a == Unknown || b == Unknown) ? Unknown : True;
    }
    case Node::Not: {
        const Truth a = Eval(n->a.get(), values);
        return a == Unknown ? Unknown : (a == True ? False : True);
    }
    // IS NULL counts empty values as null and never yields Unknown.
    case Node::IsNull: {
        const Variant& v = ValueOf(n->a.get(), values);
        const bool isNull = v.IsNull() || v.IsEmpty();
        return (isNull != n->negate) ? True : False;
    }
    case Node::Like: {
        const Variant& v = ValueOf(n->a.get(), values);
        const Variant& p = ValueOf(n->b.get(), values);
        // A null value or pattern gives Unknown, so NOT LIKE on a null field still rejects the
        // record.
        if (v.IsNull() || v.IsEmpty() || p.IsNull() || p.IsEmpty()) return Unknown;
        return (LikeMatch(VarToStr(v), VarToStr(p)) != n->negate) ? True : False;
    }
    case Node::Compare: {
        const Variant& a = ValueOf(n->a.get(), values);
        const Variant& b = ValueOf(n->b.get(), values);
        // Any null side gives Unknown, so [x] <> 5 rejects records where x is null.
        if (a.IsNull() || a.IsEmpty() || b.IsNull() || b.IsEmpty()) return Unknown;
        // Ordering follows CompareFieldValues, and each operator reads only the sign of its
        // result.
        const int c = CompareFieldValues(a, b);
        bool r = false;
        switch (n->op) {
        case Tok::Eq: r = c == 0; break;
        case Tok::Ne: r = c != 0; break;
        case Tok::Lt: r = c < 0; break;
        case Tok::Gt: r = c > 0; break;
        case Tok::Le: r = c <= 0; break;
        case Tok::Ge: r = c >= 0; break;
        default: break;
        }
        return r ? True : False;
    }
    case Node::Field:
    case Node::Const: {
        const Variant& v = ValueOf(n, values);
        if (v.IsNull() || v.IsEmpty()) return Unknown;
        // A lone operand that cannot be read as a boolean counts as False instead of failing.
        try {
            return v.AsBoolean() ? True : False;
        } catch (const EVariantError&) {
            return False;
        }
    }
    }
    return False;
}

} // namespace

// Blank text leaves root_ empty, which accepts every record; otherwise parse errors throw from the
// constructor.
TFilterExpression::TFilterExpression(std::string_view text) : text_(text) {
    if (Trim(text).empty()) return;
    Parser p(text);
    root_ = p.Parse();
}

TFilterExpression::~TFilterExpression() = default;
TFilterExpression::TFilterExpression(TFilterExpression&&) noexcept = default;
TFilterExpression& TFilterExpression::operator=(TFilterExpression&&) noexcept = default;

// Returns names in first-seen order, or an empty list for a blank filter.
std::vector<std::string> TFilterExpression::FieldNames() const {
    std::vector<std::string> out;
    CollectNames(root_.get(), out);
    return out;
}

// Binding a blank filter does nothing. CheckCondition runs after BindNode so that field types are
// already known.
void TFilterExpression::Bind(const Resolver& resolve) {
    BindNode(root_.get(), resolve);
    if (root_) CheckCondition(root_.get());
}

// Only True accepts a record; False and Unknown both reject it.
bool TFilterExpression::Evaluate(std::span<const Variant> values) const {
    if (!root_) return true;
    return Eval(root_.get(), values) == True;
}

} // namespace tv
