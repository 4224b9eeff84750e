// Exact numerics between Firebird and the data layer. A NUMERIC or DECIMAL holds
// a 64-bit integer scaled by its scale; a field keeps it as a currency up to four
// decimals, as a double past them, and NUMERIC(18,0) as a 64-bit integer. Every
// value a field keeps reads whole through queries, procedures and the provider
// and goes back whole as a parameter, a changed value and the old value a row is
// found by; a value the field cannot keep is refused, naming its column, and is
// never shown nor written back as another number.
#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "core/component.h"
#include "core/formatsettings.h"
#include "framework/data/clientdataset.h"
#include "framework/data/dberror.h"
#include "framework/data/field.h"
#include "framework/data/provider.h"
#include "framework/data/sql/fb_database.h"
#include "framework/data/sql/fb_statement.h"
#include "framework/data/sql/sqlconnection.h"
#include "framework/data/sql/sqlquery.h"
#include "framework/data/sql/sqlstoredproc.h"
#include "tests/support/tempdir.h"

using namespace tv;

namespace {

constexpr std::int64_t kMax = INT64_MAX, kMin = INT64_MIN;
constexpr std::int64_t k2e53 = 9007199254740992, k18Nines = 999999999999999999;

struct Column {
    const char* name;
    const char* type;
    int scale;
    int precision;
};
const Column kColumns[] = {
    {"N0", "NUMERIC(18,0)", 0, 18}, {"N2", "NUMERIC(18,2)", 2, 18}, {"N4", "NUMERIC(18,4)", 4, 18},
    {"N6", "NUMERIC(18,6)", 6, 18}, {"N92", "NUMERIC(9,2)", 2, 9},  {"N41", "NUMERIC(4,1)", 1, 4},
};

// A stored value: its column, its unscaled value, and whether its field keeps it.
struct Case {
    int column; // in kColumns
    std::int64_t raw;
    bool kept;
};
// clang-format off
const Case kCases[] = {
    // NUMERIC(18,0) is a 64-bit integer field: every value.
    {0, 0, true}, {0, kMax, true}, {0, kMin, true}, {0, -k2e53, true}, {0, k18Nines, true},
    // NUMERIC(18,2): a currency, up to ±922337203685477.5807.
    {1, 1, true}, {1, -1, true}, {1, k2e53, true}, {1, -k2e53, true},
    {1, 92233720368547758, true}, {1, 92233720368547759, false},
    {1, -92233720368547758, true}, {1, -92233720368547759, false},
    {1, k18Nines, false}, {1, -k18Nines, false}, {1, kMax, false}, {1, kMin, false},
    // NUMERIC(18,4): every value is a currency, its limits included.
    {2, 0, true}, {2, -1, true}, {2, k2e53, true}, {2, 922337203685477, true}, {2, -922337203685478, true},
    {2, k18Nines, true}, {2, -k18Nines, true}, {2, kMax, true}, {2, -kMax, true}, {2, kMin, true},
    // NUMERIC(18,6): a double, while it reads back as the same decimal.
    {3, 1, true}, {3, -1, true}, {3, k2e53, true}, {3, -k2e53, true}, {3, 4503599627370495, true},
    {3, 9007199254740999, false}, {3, k18Nines, false}, {3, -k18Nines, false}, {3, kMax, false}, {3, kMin, false},
    // Smaller precisions, at the edges of their storage.
    {4, 2147483647, true}, {4, -2147483647 - 1, true}, {5, 32767, true}, {5, -32768, true},
};
// clang-format on

const Column& ColumnOf(const Case& c) { return kColumns[c.column]; }
int IdOf(const Case& c) { return static_cast<int>(&c - kCases) + 1; }

// A field takes a value of more digits than its column declares only when the
// column is of the widest kind, which the server holds to its storage alone.
bool Enterable(const Case& c) {
    const std::size_t digits = std::to_string(c.raw).size() - (c.raw < 0 ? 1 : 0);
    return ColumnOf(c).precision >= 18 || digits <= static_cast<std::size_t>(ColumnOf(c).precision);
}

// The decimal text of an unscaled value, without trailing decimal zeros, or
// with exactly `decimals` of them when that is not negative.
std::string Text(std::int64_t raw, int scale, char separator, int decimals = -1) {
    const bool negative = raw < 0;
    std::string digits =
        std::to_string(negative ? 0 - static_cast<std::uint64_t>(raw) : static_cast<std::uint64_t>(raw));
    if (digits.size() <= static_cast<std::size_t>(scale)) digits.insert(0, scale + 1 - digits.size(), '0');
    std::string whole = digits.substr(0, digits.size() - scale), fraction = digits.substr(digits.size() - scale);
    if (decimals < 0) {
        while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    } else {
        fraction.resize(static_cast<std::size_t>(decimals), '0');
    }
    return (negative ? "-" : "") + whole + (fraction.empty() ? "" : separator + fraction);
}

class NumericsTest : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string path = dir_.file("numeros.fdb");
        db_.Create(path, {});
        std::string create = "CREATE TABLE T (ID INTEGER NOT NULL PRIMARY KEY, NOTA VARCHAR(20)";
        std::string outputs, names;
        for (const Column& c : kColumns) {
            create += std::string(", ") + c.name + " " + c.type;
            outputs += std::string(outputs.empty() ? "" : ", ") + c.name + " " + c.type;
            names += std::string(names.empty() ? "" : ", ") + c.name;
        }
        db_.ExecuteImmediate(create + ")");
        std::string into;
        for (const Column& c : kColumns) into += std::string(into.empty() ? ":" : ", :") + c.name;
        const std::string select = "SELECT " + names + " FROM T WHERE ID = :ID INTO " + into;
        db_.ExecuteImmediate("CREATE PROCEDURE LEA (ID INTEGER) RETURNS (" + outputs + ") AS BEGIN " + select +
                             "; END");
        db_.ExecuteImmediate("CREATE PROCEDURE FILAS (ID INTEGER) RETURNS (" + outputs + ") AS BEGIN FOR " + select +
                             " DO SUSPEND; END");
        db_.ExecuteImmediate(
            "CREATE PROCEDURE PON (ID INTEGER, N2 NUMERIC(18,2), N4 NUMERIC(18,4), "
            "N6 NUMERIC(18,6)) AS BEGIN UPDATE T SET N2 = :N2, N4 = :N4, N6 = :N6 WHERE ID = :ID; END");
        // Each value in a row of its own, written as the server keeps it.
        fb::FbStatement insert(db_);
        for (const Case& c : kCases) {
            insert.Prepare(std::string("INSERT INTO T (ID, ") + ColumnOf(c).name + ") VALUES (?, ?)");
            insert.Params().SetInt64(0, IdOf(c));
            insert.Params().SetInt64(1, c.raw, -ColumnOf(c).scale);
            insert.Execute();
        }
        conn_ = new TSQLConnection(&owner_);
        conn_->SetLoginPrompt(false);
        conn_->Params().SetValues("Database", path);
        conn_->Params().SetValues("User_Name", "sysdba");
    }

    // The unscaled value the server holds.
    std::int64_t Stored(int id, const char* column) {
        fb::FbStatement q(db_);
        q.Prepare(std::string("SELECT ") + column + " FROM T WHERE ID = ?");
        q.Params().SetInt64(0, id);
        q.Open();
        EXPECT_TRUE(q.Fetch());
        const std::int64_t raw = q.Unscaled(0);
        q.Close();
        return raw;
    }

    // A client dataset over the provider of a query.
    TClientDataSet* ClientOf(const std::string& sql) {
        auto* q = new TSQLQuery(&owner_);
        q->SetSQLConnection(conn_);
        auto* p = new TDataSetProvider(&owner_);
        p->SetName("P" + std::to_string(++providers_));
        p->SetDataSet(q);
        p->SetOptions({poAllowCommandText});
        p->OnUpdateError = [this](TObject*, TDataSet*, EUpdateError& e, TUpdateKind, TResolverResponse&) {
            errors_ += e.Message() + "\n";
        };
        auto* cds = new TClientDataSet(&owner_);
        cds->SetProviderName(p->Name());
        cds->SetCommandText(sql);
        return cds;
    }

    tvtest::TempDir dir_;
    fb::FbDatabase db_;
    TComponent owner_;
    TSQLConnection* conn_ = nullptr;
    int providers_ = 0;
    std::string errors_;
};

// What a field shows and gives of a kept value.
void ExpectKept(TField* f, const Case& c) {
    const Column& col = ColumnOf(c);
    const char sep = FormatSettings.DecimalSeparator;
    EXPECT_EQ(f->AsString(), Text(c.raw, col.scale, sep));
    if (col.scale == 0) {
        EXPECT_EQ(f->AsLargeInt(), c.raw);
    } else if (col.scale <= 4) {
        EXPECT_EQ(VarType(f->AsVariant()), varCurrency);
        const std::int64_t factor = col.scale == 4 ? 1 : col.scale == 2 ? 100 : 1000;
        EXPECT_EQ(f->AsCurrency().Raw(), c.raw * factor);
        // A display format shows the same digits, however many the value has.
        f->SetDisplayFormat("0.0000");
        EXPECT_EQ(f->DisplayText(), Text(c.raw, col.scale, sep, 4));
        f->SetDisplayFormat("");
    } else {
        EXPECT_EQ(VarType(f->AsVariant()), varDouble);
    }
    // A TBcd holds eighteen digits: more are refused, never rounded.
    if (col.scale > 0) {
        if (c.raw > -k18Nines - 1 && c.raw < k18Nines + 1)
            EXPECT_EQ(f->AsBCD(), TBcd(c.raw, col.scale));
        else
            EXPECT_THROW(f->AsBCD(), Exception);
    }
}

// The error that refuses a value: Spanish, with the column and the exact value.
void ExpectRefusal(const std::string& message, const Case& c) {
    EXPECT_NE(message.find(std::string("\"") + ColumnOf(c).name + "\""), std::string::npos) << message;
    EXPECT_NE(message.find(Text(c.raw, ColumnOf(c).scale, FormatSettings.DecimalSeparator, ColumnOf(c).scale)),
              std::string::npos)
        << message;
    EXPECT_EQ(message.rfind("El valor ", 0), 0u) << message;
}

template <class Read>
void ExpectRefused(Read read, const Case& c) {
    try {
        read();
        ADD_FAILURE() << "read without an error";
    } catch (const Exception& e) {
        ExpectRefusal(e.Message(), c);
    }
}

} // namespace

TEST_F(NumericsTest, KeptValuesReadWholeThroughQueriesProceduresAndTheProvider) {
    for (const Case& c : kCases) {
        if (!c.kept) continue;
        const char* name = ColumnOf(c).name;
        SCOPED_TRACE(std::string(name) + " " + std::to_string(c.raw));
        const std::string id = std::to_string(IdOf(c));

        TSQLQuery q(&owner_);
        q.SetSQLConnection(conn_);
        q.SQL().SetText(std::string("SELECT ") + name + " FROM T WHERE ID = " + id);
        q.Open();
        ExpectKept(q.Fields()[0], c);
        const Variant read = q.Fields()[0]->AsVariant();
        q.Close();

        TClientDataSet* cds = ClientOf(std::string("SELECT ID, ") + name + " FROM T WHERE ID = " + id);
        cds->Open();
        ExpectKept(cds->FieldByName(name), c);

        TSQLStoredProc rows(&owner_);
        rows.SetSQLConnection(conn_);
        rows.SetStoredProcName("FILAS");
        rows.Params().Add("ID").SetAsInteger(IdOf(c));
        rows.Open();
        ExpectKept(rows.FieldByName(name), c);
        rows.Close();

        // An executed procedure's outputs are the values a query reads.
        TSQLStoredProc outputs(&owner_);
        outputs.SetSQLConnection(conn_);
        outputs.SetStoredProcName("LEA");
        outputs.Params().Add("ID").SetAsInteger(IdOf(c));
        outputs.ExecProc();
        const Variant output = outputs.ParamByName(name).Value();
        EXPECT_EQ(VarType(output), VarType(read));
        EXPECT_TRUE(VarSameValue(output, read)) << VarToStr(output) << " against " << VarToStr(read);
    }
}

TEST_F(NumericsTest, ValuesAFieldCannotKeepAreRefusedNamingTheirColumn) {
    for (const Case& c : kCases) {
        if (c.kept) continue;
        const char* name = ColumnOf(c).name;
        SCOPED_TRACE(std::string(name) + " " + std::to_string(c.raw));
        const std::string id = std::to_string(IdOf(c));

        TSQLQuery q(&owner_);
        q.SetSQLConnection(conn_);
        q.SQL().SetText(std::string("SELECT ID, ") + name + " FROM T WHERE ID = " + id);
        ExpectRefused([&] { q.Open(); }, c);
        q.Close();

        TClientDataSet* cds = ClientOf(std::string("SELECT ID, ") + name + " FROM T WHERE ID = " + id);
        ExpectRefused([&] { cds->Open(); }, c);
        EXPECT_FALSE(cds->Active());

        TSQLStoredProc rows(&owner_);
        rows.SetSQLConnection(conn_);
        rows.SetStoredProcName("FILAS");
        rows.Params().Add("ID").SetAsInteger(IdOf(c));
        ExpectRefused([&] { rows.Open(); }, c);
        rows.Close();

        TSQLStoredProc outputs(&owner_);
        outputs.SetSQLConnection(conn_);
        outputs.SetStoredProcName("LEA");
        outputs.Params().Add("ID").SetAsInteger(IdOf(c));
        ExpectRefused([&] { outputs.ExecProc(); }, c);
    }
}

TEST_F(NumericsTest, TheResolverFindsRowsByEveryKeptValueAndWritesThemWhole) {
    std::string kept;
    for (const Case& c : kCases)
        if (c.kept) kept += (kept.empty() ? "" : ", ") + std::to_string(IdOf(c));
    TClientDataSet* cds = ClientOf("SELECT * FROM T WHERE ID IN (" + kept + ") ORDER BY ID");
    cds->Open();

    // A change elsewhere in the row: it is found by all its old values.
    for (cds->First(); !cds->Eof(); cds->Next()) {
        cds->Edit();
        cds->FieldByName("NOTA")->SetAsString("vista");
        cds->Post();
    }
    EXPECT_EQ(cds->ApplyUpdates(-1), 0);
    EXPECT_EQ(errors_, "");

    // Each value cleared, then written back from what was read; and inserted anew.
    std::vector<Variant> values;
    for (const Case& c : kCases) {
        if (!c.kept) continue;
        ASSERT_TRUE(cds->Locate("ID", Variant(IdOf(c)), {}));
        TField* f = cds->FieldByName(ColumnOf(c).name);
        values.push_back(f->AsVariant());
        cds->Edit();
        if (Enterable(c)) {
            f->Clear();
        } else {
            EXPECT_THROW(f->SetAsVariant(values.back()), EDatabaseError) << ColumnOf(c).name << " " << c.raw;
            f->SetAsString("0");
        }
        cds->Post();
    }
    EXPECT_EQ(cds->ApplyUpdates(-1), 0);
    std::size_t k = 0;
    for (const Case& c : kCases) {
        if (!c.kept) continue;
        const Variant& value = values[k++];
        if (!Enterable(c)) continue;
        ASSERT_TRUE(cds->Locate("ID", Variant(IdOf(c)), {}));
        cds->Edit();
        cds->FieldByName(ColumnOf(c).name)->SetAsVariant(value);
        cds->Post();
        cds->Append();
        cds->FieldByName("ID")->SetAsInteger(1000 + IdOf(c));
        cds->FieldByName(ColumnOf(c).name)->SetAsVariant(value);
        cds->Post();
    }
    EXPECT_EQ(cds->ApplyUpdates(-1), 0);
    EXPECT_EQ(errors_, "");
    for (const Case& c : kCases) {
        if (!c.kept || !Enterable(c)) continue;
        SCOPED_TRACE(std::string(ColumnOf(c).name) + " " + std::to_string(c.raw));
        EXPECT_EQ(Stored(IdOf(c), ColumnOf(c).name), c.raw);
        EXPECT_EQ(Stored(1000 + IdOf(c), ColumnOf(c).name), c.raw);
    }
}

TEST_F(NumericsTest, ProcedureParametersCarryEveryDigitTheirValuesHold) {
    struct Values {
        Variant n2, n4, n6;
        std::int64_t raw2, raw4, raw6;
    };
    const Values values[] = {
        {Variant(Currency::FromRaw(9223372036854775800)), Variant(Currency::MaxValue()), Variant(4503599627.370495),
         92233720368547758, kMax, 4503599627370495},
        {Variant(Currency::FromRaw(-9223372036854775800)), Variant(Currency::MinValue()), Variant(-9007199254.740992),
         -92233720368547758, kMin, -k2e53},
        {Variant(Currency::FromRaw(100)), Variant(Currency::FromRaw(-1)), Variant(0.000001), 1, -1, 1},
    };
    for (const Values& v : values) {
        // The values go into the parameters as the catalogue describes them.
        TSQLStoredProc put(&owner_);
        put.SetSQLConnection(conn_);
        put.SetStoredProcName("PON");
        put.Params().Add("ID").SetAsInteger(1);
        put.Params().Add("N2").SetValue(v.n2);
        put.Params().Add("N4").SetValue(v.n4);
        put.Params().Add("N6").SetValue(v.n6);
        put.ExecProc();
        EXPECT_EQ(put.ParamByName("N6").DataType(), ftFMTBcd);
        EXPECT_EQ(Stored(1, "N2"), v.raw2);
        EXPECT_EQ(Stored(1, "N4"), v.raw4);
        EXPECT_EQ(Stored(1, "N6"), v.raw6);
    }
}
