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
    explicit Lexer(std::string_view s) : s_(s) {}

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

bool ProcedureCallShape(std::string_view sql, std::string& shape, std::vector<std::string>& values) {
    // Written again from its words as they come, so that nothing in a comment
    // or a quoted name is taken for a mark.
    std::string out;
    out.reserve(sql.size());
    auto write = [&](const Lexeme& t) {
        if (!out.empty()) out += ' ';
        if (t.kind == SqlToken::QuotedName) {
            AppendQuotedName(out, t.text);
            return;
        }
        const std::size_t from = out.size();
        out += t.text;
        if (t.kind == SqlToken::Word)
            for (std::size_t k = from; k < out.size(); ++k) out[k] = Upper(out[k]);
    };
    Lexer lexer(sql);
    Lexeme t;
    if (!lexer.Next(t) || !IsWord(t, "SELECT")) return false;
    write(t);
    // The columns: names, "*", dots, commas and AS; nothing computed.
    int columns = 0;
    for (;;) {
        if (!lexer.Next(t)) return false;
        if (IsWord(t, "FROM")) break;
        const bool name = t.kind == SqlToken::Word || t.kind == SqlToken::QuotedName;
        if (!name && !IsMark(t, '*') && !IsMark(t, ',') && !IsMark(t, '.')) return false;
        if (IsWord(t, "FIRST") || IsWord(t, "SKIP") || IsWord(t, "DISTINCT")) return false;
        write(t);
        ++columns;
    }
    if (columns == 0) return false;
    write(t);
    if (!lexer.Next(t) || (t.kind != SqlToken::Word && t.kind != SqlToken::QuotedName)) return false;
    write(t);
    if (!lexer.Next(t) || !IsMark(t, '(')) return false;
    std::vector<std::string> found;
    found.reserve(4);
    // Each argument: one plain text literal or one whole number, nothing else.
    for (;;) {
        if (!lexer.Next(t)) return false;
        if (t.kind == SqlToken::Text) {
            // An introducer (_UTF8'...') or a hex literal is a word before the quote: not matched here.
            found.emplace_back(t.text);
        } else {
            std::string number;
            if (IsMark(t, '-')) {
                number = "-";
                if (!lexer.Next(t)) return false;
            }
            if (t.kind != SqlToken::Number || t.text.size() > 18) return false;
            for (char c : t.text)
                if (!Digit(c)) return false;
            number += t.text;
            found.push_back(std::move(number));
        }
        if (!lexer.Next(t)) return false;
        if (IsMark(t, ',')) continue;
        if (IsMark(t, ')')) break;
        return false;
    }
    if (lexer.Next(t)) return false;
    out += '(';
    for (std::size_t k = 0; k < found.size(); ++k) out += k ? ", ?" : "?";
    out += ')';
    shape = std::move(out);
    values = std::move(found);
    return true;
}

} // namespace tv
