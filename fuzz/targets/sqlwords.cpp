// The words of an SQL text and the shape of a procedure call with literal
// arguments (the price query's statement carries the scanned bar code). A
// call that matches must match again, to the same shape and values, once its
// values are written back into the shape as literals, and matching the shape
// without writing it reads the same values.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "framework/data/sql/sqltokens.h"

namespace {

std::string Literal(const std::string& value) {
    // A whole number of up to 18 digits stays a number; anything else becomes a quoted text.
    const std::size_t digits = value.size() - (value.starts_with('-') ? 1 : 0);
    const bool number = digits > 0 && digits <= 18 && value.find_first_not_of("-0123456789") == std::string::npos &&
                        value.find('-', 1) == std::string::npos;
    if (number) return value;
    std::string out = "'";
    for (char c : value) {
        out += c;
        if (c == '\'') out += '\'';
    }
    return out + "'";
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string sql(reinterpret_cast<const char*>(data), size);
    const std::vector<tv::SqlToken> tokens = tv::TokenizeSql(sql);
    for (const tv::SqlToken& t : tokens)
        if (t.kind == tv::SqlToken::Mark && t.text.size() != 1) std::abort();
    std::string shape;
    std::vector<std::string> values;
    if (!tv::ProcedureCallShape(sql, shape, values)) return 0;
    // The values stand in the call's last parentheses; a quoted name before
    // them may hold a '?' or a parenthesis of its own.
    const std::size_t open = shape.rfind('(');
    if (open == std::string::npos || shape.back() != ')') std::abort();
    std::string again = shape.substr(0, open + 1);
    for (std::size_t k = 0; k < values.size(); ++k) again += (k ? ", " : "") + Literal(values[k]);
    again += ')';
    std::string marks;
    for (std::size_t k = 0; k < values.size(); ++k) marks += k ? ", ?" : "?";
    if (shape.compare(open + 1, std::string::npos, marks + ")") != 0) std::abort();
    std::string shape2;
    std::vector<std::string> values2;
    if (!tv::ProcedureCallShape(again, shape2, values2) || shape2 != shape || values2 != values) std::abort();
    // Matching the known shape reads the same values, and nothing else matches.
    std::vector<std::string> matched(values.size() + 1, "x");
    if (!tv::ProcedureCallMatches(sql, shape, matched) || matched != values) std::abort();
    if (tv::ProcedureCallMatches(sql, shape.substr(0, shape.size() - 1), matched)) std::abort();
    if (tv::ProcedureCallMatches(sql, shape + " ", matched)) std::abort();
    return 0;
}
