/*
 * Turns the text typed into a grid column's filter cell into a TSTFilterExpressionEh of up to two
 * conditions joined by AND or OR, writes such an expression back as cell text, and builds a
 * dataset filter string from the expressions of all the grid's columns. TFilterLexer walks the
 * text with a single position. ParseCondition takes an operator lexeme from it and then a value
 * lexeme. ParseFilterExpression runs one or two conditions and only then converts their operands
 * by the column's expression type. BuildGridFilterText passes each column's conditions to a
 * builder callback, of which BuildConditionText is one, and joins the columns' results with AND.
 */
#include "grid/filterexpression.h"

#include <cstring>
#include <vector>

#include "core/exceptions.h"
#include "core/formatsettings.h"
#include "core/resourcestrings.h"
#include "core/strutils.h"
#include "core/sysformat.h"
#include "framework/data/dataset.h"
#include "framework/data/datasource.h"
#include "framework/data/field.h"
#include "grid/column.h"
#include "grid/dbgrideh.h"
#include "grid/stfilter.h"

namespace tv {

namespace {

// Both tables are indexed by operator code, with empty text at both ends. The cell table gives
// "Null" for both null tests, so ConditionAsText writes those two itself.
const char* const kDataSetTexts[] = {"",         "=",  "<>",     ">",       "<",           ">=",  "<=", "LIKE",
                                     "NOT LIKE", "IN", "NOT IN", "IS NULL", "IS NOT NULL", "AND", "OR", ""};
const char* const kCellTexts[] = {"",   "=",  "<>",  ">",    "<",    ">=",  "<=", "~",
                                  "!~", "In", "!In", "Null", "Null", "AND", "OR", ""};

// The filter row's messages, resource strings the catalogs translate.
TV_RESOURCESTRING_ID(kErrorInExpression, 64976, "Error in expression: ")
TV_RESOURCESTRING_ID(kBeforeNull, 64977, "Unexpected expression before Null: ")
TV_RESOURCESTRING_ID(kAfterOperator, 64978, "Unexpected expression after operator: ")
TV_RESOURCESTRING_ID(kIncorrect, 64979, "Incorrect expression: ")
TV_RESOURCESTRING_ID(kAndOr, 64980, "Unexpected AND or OR: ")
TV_RESOURCESTRING_ID(kQuoteAbsent, 65005, "Quote is absent: ")
TV_RESOURCESTRING_ID(kOpenParen, 65006, "'(' expected: ")
TV_RESOURCESTRING_ID(kCloseParen, 65007, "')' expected: ")

bool IsDelimiter(unsigned char c) { return c < 32 || std::strchr(" !\"&'()+,-.<=>|~", c) != nullptr; }

// Reads one filter text from its start to its end, raising with the whole text.
class TFilterLexer {
public:
    // Only a reference to the text is kept, so the string must outlive the lexer. The type is used
    // only to decide whether commas separate list values.
    TFilterLexer(const std::string& text, std::uint8_t type) : s_(text), type_(type) {}

    // The message ends with the whole filter text, not the place where reading stopped.
    [[noreturn]] void Fail(const ResourceString& message) const { throw Exception(LoadResString(message) + s_); }
    bool AtEnd() const { return pos_ >= s_.size(); }
    char Peek() const { return AtEnd() ? '\0' : s_[pos_]; }
    void Skip() { ++pos_; }
    void SkipBlanks() {
        while (!AtEnd() && s_[pos_] == ' ') ++pos_;
    }
    // With a number column and ',' as the decimal separator, "1,5" must stay one number, so lists
    // are off. ParseCondition still allows them after IN.
    bool ListsAllowed() const { return !(type_ == fetNumber && FormatSettings.DecimalSeparator == ','); }

    // The code of the next lexeme; a value (15) leaves the value in `value`.
    // Only one NOT before LIKE, IN or NULL means anything; a run of them is
    // read in a loop, and one longer than any real condition is refused before
    // it costs more.
    std::uint8_t Next(bool lists, Variant& value) {
        bool isNot = false;
        std::uint8_t op = NextFilterLexeme(lists, value, isNot);
        if (!isNot) return op;
        int nots = 1;
        Variant dummy;
        do {
            // The count is checked before each further lexeme is read, so a long run of NOTs stops
            // after kMaxNots of them.
            if (nots > kMaxNots) Fail(kErrorInExpression);
            op = NextFilterLexeme(lists, dummy, isNot);
            nots += isNot;
        } while (isNot);
        // Two or more NOTs, or a NOT before anything but LIKE, IN or NULL, give fopNone. Callers
        // treat that as an error or as the end of the text. A value read after a NOT goes into
        // dummy and is dropped.
        if (nots > 1) return fopNone;
        if (op == fopLike) return fopNotLike;
        if (op == fopIn) return fopNotIn;
        if (op == fopIsNull) return fopIsNotNull;
        return fopNone;
    }

    // A value or a list of values; Null when there is none.
    Variant ReadFilterValues(bool lists) {
        std::vector<Variant> values;
        for (;;) {
            SkipBlanks();
            Variant v = ReadFilterValue(lists);
            // An unquoted value that trims to nothing comes back as Null and ends the list.
            if (v.IsNull()) break;
            values.push_back(v);
            // Only a comma directly after a value goes on to the next one.
            if (!lists || Peek() != ',') break;
            ++pos_;
        }
        if (values.empty()) return Null();
        if (values.size() == 1) return values[0];
        // Two or more values become a variant array, which ParseCondition reads as IN.
        return VarArrayOf(values);
    }

private:
    static constexpr int kMaxNots = 200;

    // One lexeme; a NOT sets `isNot` and gives fopNone.
    std::uint8_t NextFilterLexeme(bool lists, Variant& value, bool& isNot) {
        value = Null();
        isNot = false;
        if (AtEnd()) return fopNone;
        char c = s_[pos_];
        std::uint8_t op = fopNone;
        switch (c) {
        // "!=" is not-equal. A '!' followed by anything else is a NOT, so "!~" comes out of Next
        // as fopNotLike.
        case '!':
            ++pos_;
            if (Peek() == '=') {
                ++pos_;
                op = fopNotEqual;
            } else {
                isNot = true;
            }
            break;
        // clang-format off
        case '&': ++pos_; op = fopAnd; break;
        case '|': ++pos_; op = fopOr; break;
        case '~': ++pos_; op = fopLike; break;
        case '=': ++pos_; op = fopEqual; break;
        // clang-format on
        case '>':
            ++pos_;
            if (Peek() == '=') {
                ++pos_;
                op = fopGreaterOrEqual;
            } else
                op = fopGreater;
            break;
        case '<':
            ++pos_;
            if (Peek() == '=') {
                ++pos_;
                op = fopLessOrEqual;
            } else if (Peek() == '>') {
                ++pos_;
                op = fopNotEqual;
            } else
                op = fopLess;
            break;
        // The '(' is not consumed here. In ParseCondition this ends in an error.
        case '(': return fopNone;
        case '\'': return ValueLexeme(lists, value);
        default: {
            // Keywords are matched without regard to case, and only as whole words, so "ANDREW" is
            // read as a value. A word that is not a keyword is read as a value starting at the
            // same position.
            std::string word = AnsiUpperCase(WordAt(pos_));
            if (word == "NOT")
                isNot = true;
            else if (word == "AND")
                op = fopAnd;
            else if (word == "OR")
                op = fopOr;
            else if (word == "LIKE")
                op = fopLike;
            else if (word == "IN")
                op = fopIn;
            else if (word == "NULL")
                op = fopIsNull;
            else
                return ValueLexeme(lists, value);
            pos_ += word.size();
        }
        }
        SkipBlanks();
        // IN must be followed, after blanks, by '(', which is consumed here. ParseCondition checks
        // the closing ')' only when checkParen is set.
        if (op == fopIn) {
            if (Peek() != '(') Fail(kOpenParen);
            ++pos_;
        }
        return op;
    }

    std::uint8_t ValueLexeme(bool lists, Variant& value) {
        value = ReadFilterValues(lists);
        return value.IsNull() ? fopNone : fopValue;
    }

    // The run of non-delimiter characters starting at p; it is empty when p is at a delimiter.
    std::string WordAt(std::size_t p) const {
        std::size_t e = p;
        while (e < s_.size() && !IsDelimiter(static_cast<unsigned char>(s_[e]))) ++e;
        return s_.substr(p, e - p);
    }

    // Whether an operator (codes 1 to 14) starts at p.
    bool OperatorAt(std::size_t p) const {
        if (p >= s_.size()) return false;
        if (std::strchr("!&|~=<>", s_[p])) return true;
        std::string w = AnsiUpperCase(WordAt(p));
        return w == "NOT" || w == "AND" || w == "OR" || w == "LIKE" || w == "IN" || w == "NULL";
    }

    Variant ReadFilterValue(bool lists) {
        if (AtEnd()) return Null();
        // Example: 'it''s' reads as it's. A missing closing quote raises kQuoteAbsent.
        if (s_[pos_] == '\'') {
            // A quote inside the value is written twice, as the cell shows it.
            std::string v;
            for (std::size_t i = pos_ + 1;;) {
                std::size_t close = s_.find('\'', i);
                if (close == std::string::npos) Fail(kQuoteAbsent);
                v.append(s_, i, close - i);
                if (close + 1 < s_.size() && s_[close + 1] == '\'') {
                    v += '\'';
                    i = close + 2;
                    continue;
                }
                pos_ = close + 1;
                return Variant(v);
            }
        }
        std::size_t e = pos_;
        while (e < s_.size()) {
            char c = s_[e];
            // Without a blank in front, an operator character stays part of the value, so "a=b" is
            // one value.
            if (c == '(' || c == ')' || (lists && c == ',')) break;
            if (c == ' ') {
                // The whole run of blanks is looked past once.
                std::size_t k = e;
                while (k < s_.size() && s_[k] == ' ') ++k;
                // Example: in "abc def and x" the value is "abc def". The blank before "def" is
                // passed over, and the blank before "and" ends the value.
                if (OperatorAt(k)) break;
                e = k;
                continue;
            }
            ++e;
        }
        // Leading blanks were skipped by the caller. Trailing ones before an operator are removed
        // here.
        std::string v = TrimRight(s_.substr(pos_, e - pos_));
        pos_ = e;
        if (v.empty()) return Null();
        return Variant(v);
    }

    const std::string& s_;
    std::uint8_t type_;
    std::size_t pos_ = 0;
};

// Converts a text operand to a float or a date-time according to the expression type, going
// through each element of an array. Null, text and boolean operands come back unchanged.
Variant ConvertOperand(const Variant& v, std::uint8_t type) {
    if (v.IsArray()) {
        std::vector<Variant> items;
        for (int i = VarArrayLowBound(v, 1); i <= VarArrayHighBound(v, 1); ++i)
            items.push_back(ConvertOperand(v[i], type));
        return VarArrayOf(items);
    }
    if (v.IsNull()) return v;
    if (type == fetNumber) return Variant(StrToFloat(v.AsString()));
    if (type == fetDateTime) return Variant(StrToDateTime(v.AsString()));
    return v;
}

// Reads one condition into op and operand.
void ParseCondition(TFilterLexer& lx, bool checkParen, std::uint8_t type, std::uint8_t& op, Variant& operand) {
    bool lists = lx.ListsAllowed();
    Variant value;
    std::uint8_t lex = lx.Next(lists, value);
    // A bare value sets its own operator: a list gives IN, a text column gives LIKE, and anything
    // else gives equal. Example: "abc" in a text column becomes fopLike with "abc".
    if (lex == fopValue) {
        op = value.IsArray() ? fopIn : type == fetText ? fopLike : fopEqual;
        operand = value;
        return;
    }
    // A relation cannot open a condition.
    if (lex == fopNone || lex == fopAnd || lex == fopOr) lx.Fail(kErrorInExpression);
    op = lex;
    lx.SkipBlanks();
    // After IN or NOT IN, values are split at commas even when ListsAllowed is false.
    bool list = op == fopIn || op == fopNotIn;
    std::uint8_t arg = lx.Next(lists || list, value);
    // A NULL is taken only after = or <>, which become the null tests. The cell writes them as
    // "=Null" and "<>Null".
    if (arg == fopIsNull) {
        if (op == fopEqual)
            op = fopIsNull;
        else if (op == fopNotEqual)
            op = fopIsNotNull;
        else
            lx.Fail(kBeforeNull);
        operand = Null();
    } else if (arg != fopValue) {
        lx.Fail(kAfterOperator);
    } else {
        operand = value;
    }
    if (list && checkParen) {
        lx.SkipBlanks();
        if (lx.Peek() != ')') lx.Fail(kCloseParen);
        lx.Skip();
    }
}

// In the tables' order, the operators from = through NOT IN take an operand. The null tests and
// the relations take none.
bool TakesOperand(std::uint8_t op) { return op >= fopEqual && op <= fopNotIn; }

// Floats are written unquoted and text is quoted with its quotes doubled, so the lexer reads the
// result back. For example, it's becomes 'it''s'.
std::string ValueText(const Variant& v, bool forCell) {
    if (VarIsFloat(v)) return FloatToStr(v.AsDouble());
    if (v.VarType() == varDate) return forCell ? DateToStr(v.AsDateTime()) : std::string();
    return QuotedStr(VarToStr(v));
}

// An array gives its elements, and a single value gives itself. Null or Empty gives nothing.
std::vector<Variant> Items(const Variant& v) {
    std::vector<Variant> out;
    if (v.IsArray()) {
        for (int i = VarArrayLowBound(v, 1); i <= VarArrayHighBound(v, 1); ++i) out.push_back(v[i]);
    } else if (!v.IsNull() && !v.IsEmpty()) {
        out.push_back(v);
    }
    return out;
}

// Example: fopLike with "abc" gives "~ 'abc'". fopIn gives "In (" followed by the comma-joined
// values and ")".
std::string ConditionAsText(std::uint8_t op, const Variant& operand) {
    if (op == fopNone) return std::string();
    if (op == fopIsNull) return "=Null";
    if (op == fopIsNotNull) return "<>Null";
    std::string cell = FilterOperatorCellText(op);
    if (op == fopIn || op == fopNotIn) {
        std::string list;
        for (const Variant& v : Items(operand)) list += (list.empty() ? "" : ",") + ValueText(v, true);
        return cell + " (" + list + ")";
    }
    return cell + " " + ValueText(operand, true);
}

// A value in the dataset's filter language.
std::string DataSetValueText(const Variant& v, const TDateValueToDataSetTextEh& dateFormatter, TDataSet* ds) {
    // Dates use the formatter callback when one is set. Otherwise they are written as quoted
    // DateTimeToStr text.
    if (VarIsFloat(v)) {
        // The dataset reads numbers with a "."; a "," would split a list.
        return FloatToStr(v.AsDouble(), TFormatSettings::Invariant());
    }
    if (v.VarType() == varDate)
        return dateFormatter ? dateFormatter(ds, v.AsDateTime()) : "'" + DateTimeToStr(v.AsDateTime()) + "'";
    return QuotedStr(VarToStr(v));
}

} // namespace

// Codes of 16 and above give empty text instead of reading past either table.
const char* FilterOperatorDataSetText(std::uint8_t op) { return op < 16 ? kDataSetTexts[op] : ""; }
const char* FilterOperatorCellText(std::uint8_t op) { return op < 16 ? kCellTexts[op] : ""; }

// Field types not listed give fetNone. BuildGridFilterText adds nothing for a column with that
// type.
std::uint8_t FilterExpressionTypeOf(int fieldType) {
    switch (fieldType) {
    case ftString:
    case ftMemo:
    case ftFmtMemo:
    case ftFixedChar:
    case ftWideString:
    case ftGuid: return fetText;
    case ftSmallint:
    case ftInteger:
    case ftWord:
    case ftFloat:
    case ftCurrency:
    case ftBCD:
    case ftAutoInc:
    case ftLargeint:
    case ftFMTBcd: return fetNumber;
    case ftDate:
    case ftTime:
    case ftDateTime:
    case ftTimeStamp: return fetDateTime;
    case ftBoolean: return fetBoolean;
    default: return fetNone;
    }
}

// ExpressionType is left as it is, because parsing depends on it.
void ResetFilterExpression(TSTFilterExpressionEh& e) {
    e.Operator1 = fopNone;
    e.Operand1 = Null();
    e.Relation = fopNone;
    e.Operator2 = fopNone;
    e.Operand2 = Null();
}

bool ParseFilterExpression(const std::string& text, TSTFilterExpressionEh& e) {
    ResetFilterExpression(e);
    std::string t = Trim(text);
    if (t.empty()) return false;
    TFilterLexer lx(t, e.ExpressionType);
    lx.SkipBlanks();
    ParseCondition(lx, true, e.ExpressionType, e.Operator1, e.Operand1);
    bool two = false;
    lx.SkipBlanks();
    Variant value;
    std::uint8_t lex = lx.Next(lx.ListsAllowed(), value);
    if (lex == fopNone) {
        // Text left after the first condition that is not a lexeme raises kIncorrect.
        if (!lx.AtEnd()) lx.Fail(kIncorrect);
    } else {
        if (lex != fopAnd && lex != fopOr) lx.Fail(kAndOr);
        e.Relation = lex;
        lx.SkipBlanks();
        // A relation at the very end leaves Relation set while Operator2 stays fopNone.
        if (!lx.AtEnd()) {
            ParseCondition(lx, false, e.ExpressionType, e.Operator2, e.Operand2);
            two = true;
        }
    }
    // Operands are converted only after the whole text has parsed. Operators that take no operand
    // get Null.
    e.Operand1 = TakesOperand(e.Operator1) ? ConvertOperand(e.Operand1, e.ExpressionType) : Null();
    e.Operand2 = TakesOperand(e.Operator2) ? ConvertOperand(e.Operand2, e.ExpressionType) : Null();
    return two;
}

std::string FilterExpressionAsText(const TSTFilterExpressionEh& e, bool valuesAsCommaText) {
    if (e.Operator1 == fopNone) return std::string();
    // Only the first operand's values are written, joined by commas. A value holding a blank, a
    // comma or a double quote is put in double quotes. Operators and the second condition are left
    // out.
    if (valuesAsCommaText) {
        std::string out;
        for (const Variant& v : Items(e.Operand1)) {
            std::string s = VarToStr(v);
            if (s.find_first_of(" ,\"") != std::string::npos) s = AnsiQuotedStr(s, '"');
            out += (out.empty() ? "" : ",") + s;
        }
        return out;
    }
    std::string out = ConditionAsText(e.Operator1, e.Operand1);
    if (e.Relation != fopNone)
        out += std::string(" ") + FilterOperatorCellText(e.Relation) + " " + ConditionAsText(e.Operator2, e.Operand2);
    return out;
}

void BuildConditionText(std::uint8_t op, const Variant& operand, const std::string& fieldName, std::string& text,
                        bool useLike, const TDateValueToDataSetTextEh& dateFormatter, TDataSet* dataSet) {
    // The text always begins with a blank, so the caller can append it directly after a keyword.
    switch (op) {
    case fopIn:
    case fopNotIn: {
        std::string list;
        for (const Variant& v : Items(operand))
            list += "[" + fieldName + "] = " + DataSetValueText(v, dateFormatter, dataSet) + " OR ";
        // Drops the last " OR ".
        if (!list.empty()) list.resize(list.size() - 4);
        // Not in the list: none of the alternatives holds.
        text = std::string(op == fopNotIn ? " NOT" : "") + " (" + list + ")";
        break;
    }
    case fopLike:
        // When useLike is false, LIKE and NOT LIKE fall back to = and <>.
        text = " [" + fieldName + (useLike ? "] Like " : "] = ") + DataSetValueText(operand, dateFormatter, dataSet);
        break;
    case fopNotLike:
        text =
            " [" + fieldName + (useLike ? "] Not Like " : "] <> ") + DataSetValueText(operand, dateFormatter, dataSet);
        break;
    default:
        text = " [" + fieldName + "] " + FilterOperatorDataSetText(op);
        if (op != fopIsNull && op != fopIsNotNull) text += " " + DataSetValueText(operand, dateFormatter, dataSet);
        break;
    }
}

void BuildGridFilterText(TCustomDBGridEh* grid, const TBuildConditionTextEh& builder,
                         const TDateValueToDataSetTextEh& dateFormatter, std::string& text, bool useLike,
                         bool useOrigins) {
    text.clear();
    // Without a grid, a data source, or an open dataset, the text stays empty.
    TDataSet* ds = grid && grid->DataSource() ? grid->DataSource()->DataSet() : nullptr;
    if (!ds || !ds->Active()) return;
    TDBGridColumnsEh* cols = grid->Columns();
    for (int i = 0; i < cols->Count(); ++i) {
        TColumnEh* c = cols->Items(i);
        TSTColumnFilterEh* f = c->STFilter();
        TField* field = c->Field();
        const TSTFilterExpressionEh& e = f->Expression();
        std::string name = f->FilterFieldName();
        // The field's Origin replaces the name only when the column's filter has no DataField of
        // its own.
        if (useOrigins && field && !field->Origin().empty() && f->DataField().empty()) name = field->Origin();
        std::string s;
        // A column adds text only when it has an expression type, a field and a first operator.
        // Its operands come from the column filter, not from the expression.
        if (e.ExpressionType != fetNone && field && e.Operator1 != fopNone) {
            builder(e.Operator1, f->FilterOperand1(), name, s, useLike, dateFormatter, ds);
            // A relation with nothing after it adds nothing to the dataset's text.
            if (e.Relation != fopNone && e.Operator2 != fopNone) {
                std::string second;
                builder(e.Operator2, f->FilterOperand2(), name, second, useLike, dateFormatter, ds);
                s += std::string(" ") + FilterOperatorDataSetText(e.Relation) + second;
                // An OR pair is put in parentheses so it binds before the AND that joins the
                // columns.
                if (e.Relation == fopOr) s = "(" + s + ")";
            }
        }
        if (!s.empty()) text += s + " AND ";
    }
    // Drops the last "AND" after all the columns are joined.
    if (!text.empty()) text.resize(text.size() - 4);
}

} // namespace tv
