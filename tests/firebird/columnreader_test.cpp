// A row read by the column reader's plan, into a buffer's slots or after its
// values, is the row each column's general conversion gives, value for value
// and type for type, at the edges of every type the server sends.
#include <bit>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "framework/data/sql/columnreader.h"
#include "framework/data/sql/fb_statement.h"
#include "tests/support/firebird_fixture.h"

using namespace tv;
using namespace tv::fb;

namespace {

// A column's declared type and the values it takes, row after row (rows past
// the list are null).
struct ColumnCase {
    const char* name;
    const char* type;
    std::vector<const char*> values;
};

// Unscaled values of 922337203685477 and more leave the currency's fast way.
const std::vector<ColumnCase> kColumns = {
    {"CH", "CHAR(3)", {"'a'", "''", "'abc'", "'ñ'", "' b '"}},
    {"CO", "CHAR(3) CHARACTER SET OCTETS", {"'a'", "'ab '", "x'00'"}},
    {"VC", "VARCHAR(40)", {"''", "'trece bytes.!'", "'catorce bytes!'", "'año ñandú con tildes áé '"}},
    {"SI", "SMALLINT", {"-32768", "32767", "0", "-1"}},
    {"II", "INTEGER", {"-2147483648", "2147483647", "0"}},
    {"BI", "BIGINT", {"-9223372036854775807 - 1", "9223372036854775807", "0"}},
    {"N41", "NUMERIC(4,1)", {"-3276.8", "3276.7", "0.1", "-0.1"}},
    {"N92", "NUMERIC(9,2)", {"-21474836.48", "21474836.47", "0.01"}},
    {"N182",
     "NUMERIC(18,2)",
     {"9223372036854.76", "9223372036854.77", "-9223372036854.77", "-9223372036854.76", "1234.56"}},
    {"N184",
     "NUMERIC(18,4)",
     {"92233720368.5476", "92233720368.5477", "-92233720368.5477", "92233720368547.7580", "-92233720368547.7580",
      "0.0001"}},
    {"N186", "NUMERIC(18,6)", {"1.000001", "-4503599627.370495", "0", "9007199254.740992"}},
    {"DP", "DOUBLE PRECISION", {"0", "-0e0", "0.1", "1e300", "-2.5e-300"}},
    {"FL", "FLOAT", {"0.1", "-3.5", "1e30"}},
    {"DT",
     "DATE",
     {"'0001-01-01'", "'1858-11-16'", "'1858-11-17'", "'1899-12-29'", "'1899-12-30'", "'1899-12-31'", "'2000-02-29'",
      "'9999-12-31'"}},
    {"TM", "TIME", {"'00:00:00'", "'00:00:00.0001'", "'12:34:56.7891'", "'23:59:59.9999'", "'00:00:00.0009'"}},
    {"TS",
     "TIMESTAMP",
     {"'0001-01-01 00:00:00.0001'", "'1899-12-29 06:00:00'", "'1899-12-30 00:00:00'", "'1899-12-30 23:59:59.9999'",
      "'1858-11-16 12:00:00'", "'9999-12-31 23:59:59.9999'", "'2024-02-29 13:14:15.1617'"}},
    {"BO", "BOOLEAN", {"TRUE", "FALSE"}},
    {"MT", "BLOB SUB_TYPE TEXT", {"''", "'una nota'"}},
    {"MB", "BLOB SUB_TYPE BINARY", {"x'00FF10'"}},
};

// The same value: the same type and the same bytes (a double's bits, not its value).
::testing::AssertionResult Same(const Variant& a, const Variant& b) {
    if (a.VarType() != b.VarType())
        return ::testing::AssertionFailure() << "types " << a.VarType() << " and " << b.VarType();
    bool same = true;
    switch (a.VarType()) {
    case varNull:
    case varEmpty: break;
    case varDouble:
    case varDate:
        same = std::bit_cast<std::uint64_t>(a.AsDouble()) == std::bit_cast<std::uint64_t>(b.AsDouble());
        break;
    case varCurrency: same = a.AsCurrency().Raw() == b.AsCurrency().Raw(); break;
    case varInt64:
    case varInteger: same = a.AsInt64() == b.AsInt64(); break;
    case varBoolean: same = a.AsBoolean() == b.AsBoolean(); break;
    default: same = a.AsString() == b.AsString(); break;
    }
    if (same) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << VarToStr(a) << " against " << VarToStr(b);
}

class ColumnReaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        db_.Create(dir_.file("columnas.fdb"), {});
        std::string create = "CREATE TABLE T (ID INTEGER NOT NULL PRIMARY KEY";
        std::size_t rows = 0;
        for (const ColumnCase& c : kColumns) {
            create += std::string(", ") + c.name + " " + c.type;
            rows = std::max(rows, c.values.size());
        }
        db_.ExecuteImmediate(create + ")");
        // One more row with every column null.
        for (std::size_t r = 0; r <= rows; ++r) {
            std::string names = "ID", values = std::to_string(r);
            for (const ColumnCase& c : kColumns)
                if (r < c.values.size()) names += std::string(", ") + c.name, values += std::string(", ") + c.values[r];
            db_.ExecuteImmediate("INSERT INTO T (" + names + ") VALUES (" + values + ")");
        }
        rows_ = static_cast<int>(rows) + 1;
    }

    // Every row read both ways, with CHAR values trimmed or not.
    void CompareEveryRow(bool trimChar) {
        FbStatement q(db_);
        q.Prepare("SELECT * FROM T ORDER BY ID");
        TColumnReader reader;
        reader.Describe(q, trimChar);
        ASSERT_EQ(reader.Count(), kColumns.size() + 1);
        q.Open();
        int rows = 0;
        // A slot that held a shared text before is let go when the next row is read into it.
        std::vector<Variant> values(reader.Count(), Variant(std::string(40, 'x')));
        while (q.Fetch()) {
            reader.Read(q, values);
            // Appended after what the buffer already holds.
            std::vector<Variant> appended(1, Variant(7));
            reader.Append(q, appended);
            ASSERT_EQ(appended.size(), reader.Count() + 1);
            EXPECT_TRUE(Same(appended[0], Variant(7)));
            for (int i = 0; i < q.ColumnCount(); ++i) {
                const auto k = static_cast<std::size_t>(i);
                const Variant general = TColumnReader::ReadColumn(q, i, trimChar);
                EXPECT_TRUE(Same(values[k], general))
                    << q.Column(i).name << " of row " << rows << (trimChar ? ", trimmed" : "");
                EXPECT_TRUE(Same(appended[k + 1], general)) << q.Column(i).name << " appended, row " << rows;
            }
            ++rows;
        }
        q.Close();
        EXPECT_EQ(rows, rows_);
    }

    tvtest::TempDir dir_;
    FbDatabase db_;
    int rows_ = 0;
};

} // namespace

TEST_F(ColumnReaderTest, ThePlanReadsWhatEachColumnsOwnConversionReads) {
    CompareEveryRow(true);
    CompareEveryRow(false);
}

TEST_F(ColumnReaderTest, DatesAndTimesLandOnTheirDays) {
    FbStatement q(db_);
    q.Prepare("SELECT DT, TM, TS FROM T WHERE ID = ?");
    TColumnReader reader;
    reader.Describe(q, true);
    std::vector<Variant> values(3);
    auto read = [&](int id) {
        q.Params().SetInt64(0, id);
        q.Open();
        EXPECT_TRUE(q.Fetch());
        reader.Read(q, values);
        q.Close();
    };
    read(4); // 1899-12-30, 00:00:00.0009 (below a millisecond), 1858-11-16 12:00
    EXPECT_EQ(values[0].AsDouble(), 0.0);
    EXPECT_EQ(values[1].AsDouble(), 0.0);
    EXPECT_EQ(values[2].AsDouble(), EncodeDateTime(1858, 11, 16, 12, 0, 0, 0).Value());
    read(1); // a day before the epoch keeps its time after the day: -1.25
    EXPECT_EQ(values[0].AsDouble(), EncodeDate(1858, 11, 16).Value());
    EXPECT_EQ(values[2].AsDouble(), -1.25);
}
