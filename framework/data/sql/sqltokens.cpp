#include "framework/data/sql/sqltokens.h"

#include <algorithm>

namespace tv {

namespace {

// SQL's words are ASCII whatever the locale.
bool Digit(char c) { return c >= '0' && c <= '9'; }
bool Letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool Space(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
bool WordStart(char c) { return Letter(c) || c == '_'; }
bool WordChar(char c) { return Letter(c) || Digit(c) || c == '_' || c == '$'; }

// The closing character of a q'...' literal's opening one.
char QuoteClose(char open) {
    switch (open) {
    case '(': return ')';
    case '[': return ']';
    case '{': return '}';
    case '<': return '>';
    default: return open;
    }
}

void AppendQuotedName(std::string& out, std::string_view name) {
    out += '"';
    for (char c : name) {
        out += c;
        if (c == '"') out += '"';
    }
    out += '"';
}

// One token at a time, without copies: a word as written, a literal's value
// in the text itself unless a doubled quote had to be undone (then in `scratch`,
// valid until the next token).
struct Lexeme {
    SqlToken::Kind kind = SqlToken::Mark;
    std::string_view text;
};

class Lexer {
public:
    explicit Lexer(std::string_view s, std::size_t from = 0) : s_(s), i_(from) {}
    // Where the next token's reading starts.
    std::size_t Position() const { return i_; }

    bool Next(Lexeme& t) {
        const std::size_t n = s_.size();
        while (i_ < n) {
            const char c = s_[i_];
            if (Space(c)) {
                ++i_;
            } else if (c == '-' && i_ + 1 < n && s_[i_ + 1] == '-') {
                while (i_ < n && s_[i_] != '\n') ++i_;
            } else if (c == '/' && i_ + 1 < n && s_[i_ + 1] == '*') {
                const std::size_t end = s_.find("*/", i_ + 2);
                i_ = end == std::string_view::npos ? n : end + 2;
            } else if ((c == 'q' || c == 'Q') && i_ + 2 < n && s_[i_ + 1] == '\'') {
                // q'{...}': the text runs to the closing mark followed by a quote.
                const char close = QuoteClose(s_[i_ + 2]);
                std::size_t j = i_ + 3;
                while (j + 1 < n && !(s_[j] == close && s_[j + 1] == '\'')) ++j;
                t = {SqlToken::Text, s_.substr(i_ + 3, j - (i_ + 3))};
                i_ = j + 1 < n ? j + 2 : n;
                return true;
            } else if (WordStart(c)) {
                std::size_t j = i_;
                while (j < n && WordChar(s_[j])) ++j;
                t = {SqlToken::Word, s_.substr(i_, j - i_)};
                i_ = j;
                return true;
            } else if (c == '\'' || c == '"') {
                t.kind = c == '\'' ? SqlToken::Text : SqlToken::QuotedName;
                std::size_t j = i_ + 1;
                bool doubled = false;
                for (; j < n; ++j) {
                    if (s_[j] != c) continue;
                    if (j + 1 < n && s_[j + 1] == c) {
                        doubled = true;
                        ++j;
                        continue;
                    }
                    break;
                }
                const std::string_view body = s_.substr(i_ + 1, std::min(j, n) - (i_ + 1));
                if (doubled) {
                    scratch_.clear();
                    for (std::size_t k = 0; k < body.size(); ++k) {
                        scratch_ += body[k];
                        if (body[k] == c) ++k;
                    }
                    t.text = scratch_;
                } else {
                    t.text = body;
                }
                i_ = j < n ? j + 1 : n;
                return true;
            } else if (Digit(c) || (c == '.' && i_ + 1 < n && Digit(s_[i_ + 1]))) {
                std::size_t j = i_;
                while (j < n && (Digit(s_[j]) || s_[j] == '.')) ++j;
                if (j < n && (s_[j] == 'e' || s_[j] == 'E')) {
                    ++j;
                    if (j < n && (s_[j] == '+' || s_[j] == '-')) ++j;
                    while (j < n && Digit(s_[j])) ++j;
                }
                t = {SqlToken::Number, s_.substr(i_, j - i_)};
                i_ = j;
                return true;
            } else {
                t = {SqlToken::Mark, s_.substr(i_, 1)};
                ++i_;
                return true;
            }
        }
        return false;
    }

private:
    std::string_view s_;
    std::size_t i_ = 0;
    std::string scratch_;
};

// A word compared as the upper-cased word it stands for.
bool IsWord(const Lexeme& t, std::string_view upper) {
    if (t.kind != SqlToken::Word || t.text.size() != upper.size()) return false;
    for (std::size_t k = 0; k < upper.size(); ++k)
        if (Upper(t.text[k]) != upper[k]) return false;
    return true;
}

bool IsMark(const Lexeme& t, char c) { return t.kind == SqlToken::Mark && t.text[0] == c; }

} // namespace

std::vector<SqlToken> TokenizeSql(std::string_view s) {
    std::vector<SqlToken> out;
    out.reserve(16);
    Lexer lexer(s);
    for (Lexeme t; lexer.Next(t);) {
        SqlToken& k = out.emplace_back(SqlToken{t.kind, std::string(t.text)});
        if (t.kind == SqlToken::Word)
            for (char& ch : k.text) ch = Upper(ch);
    }
    return out;
}

namespace {

// Where the canonical text of a call goes as it is read: written out, or
// compared with a shape known beforehand, which stops the reading at the
// first difference.
class ShapeWriter {
public:
    explicit ShapeWriter(std::string& out) : out_(out) {}
    bool Token(const Lexeme& t) {
        if (!out_.empty()) out_ += ' ';
        if (t.kind == SqlToken::QuotedName) {
            AppendQuotedName(out_, t.text);
            return true;
        }
        const std::size_t from = out_.size();
        out_ += t.text;
        if (t.kind == SqlToken::Word)
            for (std::size_t k = from; k < out_.size(); ++k) out_[k] = Upper(out_[k]);
        return true;
    }
    bool Text(std::string_view s) {
        out_ += s;
        return true;
    }

private:
    std::string& out_;
};

class ShapeMatcher {
public:
    explicit ShapeMatcher(std::string_view shape) : shape_(shape) {}
    bool Token(const Lexeme& t) {
        if (at_ > 0 && !Char(' ')) return false;
        if (t.kind == SqlToken::QuotedName) {
            if (!Char('"')) return false;
            for (char c : t.text)
                if (!Char(c) || (c == '"' && !Char('"'))) return false;
            return Char('"');
        }
        if (shape_.size() - at_ < t.text.size()) return false;
        for (char c : t.text)
            if (shape_[at_++] != (t.kind == SqlToken::Word ? Upper(c) : c)) return false;
        return true;
    }
    bool Text(std::string_view s) {
        if (shape_.substr(at_, s.size()) != s) return false;
        at_ += s.size();
        return true;
    }
    bool Whole() const { return at_ == shape_.size(); }
    // Goes on from `at`, as if what stands before it had been read.
    void From(std::size_t at) { at_ = std::min(at, shape_.size()); }

private:
    bool Char(char c) { return at_ < shape_.size() && shape_[at_++] == c; }
    std::string_view shape_;
    std::size_t at_ = 0;
};

// The one reading of a call of literals behind ProcedureCallShape and
// ProcedureCallMatches: its words go to `out` as they come, so that nothing
// in a comment or a quoted name is taken for a mark; its literals' values go
// to `values`, whose strings are reused. First the head, up to the call's
// opening parenthesis...
template <class Out>
bool ReadCallHead(Lexer& lexer, Out& out) {
    Lexeme t;
    if (!lexer.Next(t) || !IsWord(t, "SELECT") || !out.Token(t)) return false;
    // The columns: names, "*", dots, commas and AS; nothing computed.
    int columns = 0;
    for (;;) {
        if (!lexer.Next(t)) return false;
        if (IsWord(t, "FROM")) break;
        const bool name = t.kind == SqlToken::Word || t.kind == SqlToken::QuotedName;
        if (!name && !IsMark(t, '*') && !IsMark(t, ',') && !IsMark(t, '.')) return false;
        if (IsWord(t, "FIRST") || IsWord(t, "SKIP") || IsWord(t, "DISTINCT")) return false;
        if (!out.Token(t)) return false;
        ++columns;
    }
    if (columns == 0 || !out.Token(t)) return false;
    if (!lexer.Next(t) || (t.kind != SqlToken::Word && t.kind != SqlToken::QuotedName) || !out.Token(t)) return false;
    return lexer.Next(t) && IsMark(t, '(');
}

// ...then the arguments and the end of the text.
template <class Out>
bool ReadCallArguments(Lexer& lexer, Out& out, std::vector<std::string>& values) {
    Lexeme t;
    std::size_t count = 0;
    auto next = [&]() -> std::string& {
        if (count == values.size()) values.emplace_back();
        return values[count++];
    };
    // Each argument: one plain text literal or one whole number, nothing else.
    for (;;) {
        if (!lexer.Next(t)) return false;
        if (t.kind == SqlToken::Text) {
            // An introducer (_UTF8'...') or a hex literal is a word before the quote: not matched here.
            next().assign(t.text);
        } else {
            const bool negative = IsMark(t, '-');
            if (negative && !lexer.Next(t)) return false;
            if (t.kind != SqlToken::Number || t.text.size() > 18) return false;
            for (char c : t.text)
                if (!Digit(c)) return false;
            std::string& number = next();
            number.assign(negative ? "-" : "");
            number += t.text;
        }
        if (!lexer.Next(t)) return false;
        if (IsMark(t, ',')) continue;
        if (IsMark(t, ')')) break;
        return false;
    }
    if (lexer.Next(t)) return false;
    values.resize(count);
    if (!out.Text("(")) return false;
    for (std::size_t k = 0; k < count; ++k)
        if (!out.Text(k ? ", ?" : "?")) return false;
    return out.Text(")");
}

} // namespace

bool ProcedureCallShape(std::string_view sql, std::string& shape, std::vector<std::string>& values) {
    std::string out;
    out.reserve(sql.size());
    ShapeWriter writer(out);
    std::vector<std::string> found;
    found.reserve(4);
    Lexer lexer(sql);
    if (!ReadCallHead(lexer, writer) || !ReadCallArguments(lexer, writer, found)) return false;
    shape = std::move(out);
    values = std::move(found);
    return true;
}

bool ProcedureCallMatches(std::string_view sql, std::string_view shape, std::vector<std::string>& values,
                          std::string* head) {
    ShapeMatcher matcher(shape);
    if (head && !head->empty() && sql.starts_with(*head)) {
        // The same bytes read as the same words up to the parenthesis, which
        // ends them: the shape's arguments start at its last parenthesis.
        Lexer lexer(sql, head->size());
        matcher.From(shape.rfind('('));
        return ReadCallArguments(lexer, matcher, values) && matcher.Whole();
    }
    Lexer lexer(sql);
    const bool headRead = ReadCallHead(lexer, matcher);
    const std::size_t headEnd = lexer.Position();
    const bool matched = headRead && ReadCallArguments(lexer, matcher, values) && matcher.Whole();
    if (matched && head) head->assign(sql.substr(0, headEnd));
    return matched;
}

} // namespace tv
