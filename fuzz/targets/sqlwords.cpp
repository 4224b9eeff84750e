// The words of an SQL text and the shape of a procedure call with literal
// arguments (the price query's statement carries the scanned bar code). A
// call that matches must match again, to the same shape and values, once its
// values are written back into the shape as literals.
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
    std::string again;
    std::size_t used = 0;
    for (char c : shape) {
        if (c != '?') {
            again += c;
            continue;
        }
        if (used == values.size()) std::abort();
        again += Literal(values[used++]);
    }
    if (used != values.size()) std::abort();
    std::string shape2;
    std::vector<std::string> values2;
    if (!tv::ProcedureCallShape(again, shape2, values2) || shape2 != shape || values2 != values) std::abort();
    return 0;
}
