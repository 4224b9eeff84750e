#pragma once
// The columns of a statement's current row as the variants a dataset over it
// holds. How each column converts is worked out once for the prepared
// statement; every row then goes through that plan. ReadColumn is the same
// conversion decided from the column's declared type alone, for any column.
#include <cstdint>
#include <vector>

#include "core/variant.h"
#include "framework/data/sql/fb_statement.h"

namespace tv {

class TColumnReader {
public:
    // The plan for the statement's columns as prepared; trimChar drops the
    // padding of CHAR values.
    void Describe(const fb::FbStatement& s, bool trimChar);
    std::size_t Count() const { return columns_.size(); }

    // The current row's columns into values[0, Count()): values holds at
    // least that many.
    void Read(fb::FbStatement& s, std::vector<Variant>& values) const;
    // The same after the values already there (a row read into fresh room).
    void Append(fb::FbStatement& s, std::vector<Variant>& values) const;
    // The same made at `room`, room for Count() values where none is made yet;
    // long texts take their bytes from `texts` when one is given.
    void Make(fb::FbStatement& s, Variant* room, VariantTextRoom* texts = nullptr) const;

    // Column i of the current row, converted by its declared type alone.
    static Variant ReadColumn(fb::FbStatement& s, int i, bool trimChar);

private:
    enum class Kind : std::uint8_t {
        Text, // CHAR without its padding
        Varying,
        Small,
        Integer,
        Large,
        Money, // exact numeric of scale -1 to -4, as a currency while well inside its range
        Double,
        Float,
        Date,
        Time,
        Timestamp,
        Blob,
        Boolean,
        Other, // by ReadColumn
    };
    struct Column {
        Kind kind = Kind::Other;
        std::uint8_t width = 0;  // Money: the integer's bytes
        unsigned length = 0;     // Text: bytes in the message
        std::int64_t factor = 0; // Money: 10^(4 + scale), to the currency's four decimals
    };
    template <class Put>
    void ReadWith(fb::FbStatement& s, Put put) const;

    std::vector<Column> columns_;
    bool trimChar_ = true;
};

} // namespace tv
