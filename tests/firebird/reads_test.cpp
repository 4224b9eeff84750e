// Reading without a transaction of its own: which statements are known to only
// read (and so run in the attachment's kept read-only transaction), and a
// procedure called with literals prepared once for every call, as the price
// query calls it for each bar code.
#include <gtest/gtest.h>

#include "core/component.h"
#include "framework/data/clientdataset.h"
#include "framework/data/field.h"
#include "framework/data/provider.h"
#include "framework/data/sql/fb_database.h"
#include "framework/data/sql/fb_reads.h"
#include "framework/data/sql/fb_statement.h"
#include "framework/data/sql/sqlconnection.h"
#include "framework/data/sql/sqlquery.h"
#include "framework/data/sql/sqltokens.h"
#include "tests/support/firebird_fixture.h"

using namespace tv;

namespace {

// Fixture over the company database with a table and four procedures added through its own
// attachment `db_`, plus a `TSQLConnection` to the same file that the tests open through queries;
// `conn_` is owned by `owner_`, which is declared after `db_` and so is destroyed before it.
class ReadsTest : public ::testing::Test {
protected:
    void SetUp() override {
        db_.Open(dbs_.CompanyPath(), {});
        db_.ExecuteImmediate("CREATE TABLE NOTAS (TEXTO VARCHAR(40))");
        // Each row read from ANOTA inserts one row into NOTAS, so reading it writes; LLAMA_ANOTA
        // below reaches that write only through the procedure it calls.
        db_.ExecuteImmediate("CREATE PROCEDURE ANOTA RETURNS (N INTEGER) AS BEGIN "
                             "INSERT INTO NOTAS VALUES ('leída'); N = 1; SUSPEND; END");
        db_.ExecuteImmediate("CREATE PROCEDURE LLAMA_ANOTA RETURNS (N INTEGER) AS BEGIN "
                             "SELECT N FROM ANOTA INTO :N; SUSPEND; END");
        // ECO returns its two inputs as one row; the VARCHAR(20) input bounds the longest literal
        // a call of it can carry.
        db_.ExecuteImmediate("CREATE PROCEDURE ECO (T VARCHAR(20), N INTEGER) RETURNS (T2 VARCHAR(20), N2 INTEGER) "
                             "AS BEGIN T2 = T; N2 = N; SUSPEND; END");
        // Two rows, then a failure half way through the reading.
        db_.ExecuteImmediate("CREATE PROCEDURE FALLA RETURNS (T2 VARCHAR(20), N2 INTEGER) AS BEGIN "
                             "T2 = 'a'; N2 = 1; SUSPEND; N2 = 2; SUSPEND; N2 = 1 / (N2 - 2); SUSPEND; END");
        // Only the parameters are set here; login prompting is off so that the first query that
        // needs the connection can open it without asking.
        conn_ = new TSQLConnection(&owner_);
        conn_->SetLoginPrompt(false);
        conn_->Params().SetValues("Database", dbs_.CompanyPath());
        conn_->Params().SetValues("User_Name", "sysdba");
    }

    // Opens and closes `q` on each call, so two calls are two separate reads whose transactions
    // can be compared.
    std::string Scalar(TSQLQuery& q, const std::string& sql) {
        q.SQL().SetText(sql);
        q.Open();
        std::string v = q.Fields()[0]->AsString();
        q.Close();
        return v;
    }

    // `dbs_` is declared first so that `CompanyPath()` is ready before `db_` opens it in `SetUp`.
    tvtest::FirebirdDatabases dbs_;
    fb::FbDatabase db_;
    TComponent owner_;
    TSQLConnection* conn_ = nullptr;
};

} // namespace

// The write words sit inside comments and string literals in some reading cases, so the verdict
// has to come from tokens rather than substrings; procedures are judged by what the catalogue says
// they do, including the procedures they call.
TEST_F(ReadsTest, StatementsThatOnlyReadAreToldFromTheirWordsAndTheCatalogue) {
    const struct {
        const char* sql;
        bool reads;
    } cases[] = {
        {"SELECT * FROM ARTICULO", true},
        {"select count(*), max(arti_precio) from articulo where arti_des like 'UPDATE%'", true},
        {"/* delete */ SELECT 1 FROM RDB$DATABASE -- insert", true},
        {"WITH A AS (SELECT ARTI_COD FROM ARTICULO) SELECT * FROM A", true},
        // The price query's procedure reads, and so does the one it calls.
        {"SELECT * FROM CONSULTA_ARTICULOS_PRECIOS('7701', 1)", true},
        {"SELECT * FROM ANOTA", false},
        {"SELECT * FROM LLAMA_ANOTA", false},
        {"SELECT * FROM \"ANOTA\"", false},
        {"SELECT ARTI_COD FROM ARTICULO WITH LOCK", false},
        {"SELECT ARTI_COD FROM ARTICULO FOR UPDATE", false},
        {"SELECT NEXT VALUE FOR G FROM RDB$DATABASE", false},
        {"SELECT GEN_ID(G, 1) FROM RDB$DATABASE", false},
        {"SELECT RDB$SET_CONTEXT('USER_SESSION', 'A', 1) FROM RDB$DATABASE", false},
        {"UPDATE ARTICULO SET ARTI_PESO = 1", false},
        {"EXECUTE PROCEDURE ANOTA", false},
    };
    // The attachment is passed so that named procedures can be looked up in the catalogue.
    for (const auto& c : cases) EXPECT_EQ(fb::StatementOnlyReads(db_, c.sql), c.reads) << c.sql;

    // A procedure changed to read only is judged again.
    db_.ExecuteImmediate("ALTER PROCEDURE ANOTA RETURNS (N INTEGER) AS BEGIN N = 1; SUSPEND; END");
    // LLAMA_ANOTA was judged a writer above; after ANOTA changes it reads, which shows a verdict
    // on a caller does not outlast a change to the procedure it calls.
    EXPECT_TRUE(fb::StatementOnlyReads(db_, "SELECT * FROM LLAMA_ANOTA"));
}

TEST_F(ReadsTest, ReadsShareTheKeptTransactionAndAWritingProcedureKeepsItsWrites) {
    TSQLQuery q(&owner_);
    q.SetSQLConnection(conn_);
    const std::string tx = "SELECT CURRENT_TRANSACTION FROM RDB$DATABASE";
    // Two separate opens return the same CURRENT_TRANSACTION, so the reads share one transaction
    // instead of starting their own.
    const std::string first = Scalar(q, tx);
    EXPECT_EQ(Scalar(q, tx), first);
    // What another attachment commits is seen by the next read.
    db_.ExecuteImmediate("INSERT INTO NOTAS VALUES ('de otra estación')");
    EXPECT_EQ(Scalar(q, "SELECT COUNT(*) FROM NOTAS"), "1");

    EXPECT_EQ(Scalar(q, "SELECT N FROM LLAMA_ANOTA"), "1");
    EXPECT_EQ(Scalar(q, "SELECT N FROM ANOTA"), "1");
    // One row from the other attachment plus one row written by each of the two procedure reads
    // gives 1 + 1 + 1 = 3, so writes made inside the shared transaction are kept.
    EXPECT_EQ(Scalar(q, "SELECT COUNT(*) FROM NOTAS"), "3");
}

// A call of literals turns into a shape with one `?` per literal, plus the literal values
// unquoted; for example `'it''s'` yields it's. Words are uppercased, comments are dropped, and
// spacing between tokens is kept. Charset introducers, decimals, existing parameters, WHERE, FIRST
// and expressions over the outputs make the text no match.
TEST_F(ReadsTest, ProcedureCallsWithLiteralsShareOneShape) {
    const struct {
        const char* sql;
        const char* shape; // nullptr: not a call of literals
        std::vector<std::string> values;
    } cases[] = {
        {"SELECT * FROM CONSULTA_ARTICULOS_PRECIOS('7701', 1)",
         "SELECT * FROM CONSULTA_ARTICULOS_PRECIOS(?, ?)",
         {"7701", "1"}},
        {"select t2 , n2 from eco('it''s', -3)", "SELECT T2 , N2 FROM ECO(?, ?)", {"it's", "-3"}},
        {"SELECT /* ( */ \"T2\" FROM ECO('(', 0)", "SELECT \"T2\" FROM ECO(?, ?)", {"(", "0"}},
        {"SELECT * FROM ECO(_UTF8'x', 1)", nullptr, {}},
        {"SELECT * FROM ECO('x', 1.5)", nullptr, {}},
        {"SELECT * FROM ECO('x', ?)", nullptr, {}},
        {"SELECT * FROM ECO('x', 1) WHERE N2 = 1", nullptr, {}},
        {"SELECT FIRST 1 * FROM ECO('x', 1)", nullptr, {}},
        {"SELECT UPPER(T2) FROM ECO('x', 1)", nullptr, {}},
        {"SELECT * FROM ARTICULO", nullptr, {}},
    };
    for (const auto& c : cases) {
        std::string shape;
        std::vector<std::string> values;
        const bool matched = ProcedureCallShape(c.sql, shape, values);
        EXPECT_EQ(matched, c.shape != nullptr) << c.sql;
        // `c.shape` is checked as well, so a wrong match is reported above and never compared
        // against a null pointer.
        if (matched && c.shape) {
            EXPECT_EQ(shape, c.shape);
            EXPECT_EQ(values, c.values) << c.sql;
        }
    }
}

// Every text is tried against every shape, and `ProcedureCallMatches` must agree with writing the
// text's own shape and comparing it; the texts are near misses by name, argument count, trailing
// tokens, comments and case.
TEST_F(ReadsTest, MatchingAKnownShapeAgreesWithWritingTheShapeOut) {
    const char* shapes[] = {
        "SELECT * FROM CONSULTA_ARTICULOS_PRECIOS(?, ?)",
        "SELECT T2 , N2 FROM ECO(?, ?)",
        "SELECT \"T2\" FROM ECO(?, ?)",
        "SELECT \"A\"\"B\" FROM ECO(?)",
        "SELECT * FROM ECO(?)",
        "SELECT * FROM \"E(CO\"(?)",
    };
    const char* texts[] = {
        "SELECT * FROM CONSULTA_ARTICULOS_PRECIOS('7701234567890', 1)",
        "SELECT * FROM CONSULTA_ARTICULOS_PRECIOS('7701', 1, 2)",
        "SELECT * FROM CONSULTA_ARTICULOS_PRECIOS('7701')",
        "SELECT * FROM CONSULTA_ARTICULOS_PRECIOS(-5, ')')",
        "SELECT * FROM CONSULTA_ARTICULOS_PRECIOS('', 1) /* ) */",
        "SELECT * FROM CONSULTA_ARTICULOS_PRECIOS('a', 1) x",
        "SELECT * FROM CONSULTA_ARTICULOS_PRECIOS(",
        "select * from consulta_articulos_precios('x''y', -12)\n",
        "SELECT * FROM CONSULTA_ARTICULOS_PRECIO('7701', 1)",
        "SELECT * FROM CONSULTA_ARTICULOS_PRECIOSX('7701', 1)",
        "SELECT t2 , n2 FROM eco('a', 2)",
        "SELECT t2, n2 FROM eco('a', 2)",
        "SELECT T2 FROM ECO('a', 2)",
        "SELECT /* ( */ \"T2\" FROM ECO('(', 0)",
        "SELECT \"t2\" FROM ECO('(', 0)",
        "SELECT \"A\"\"B\" FROM ECO('')",
        "SELECT \"A\"\"B\" FROM ECO(1) -- fin",
        "SELECT * FROM ECO(_UTF8'x')",
        "SELECT * FROM ECO(1.5)",
        "SELECT * FROM ECO(-0)",
        "SELECT * FROM \"E(CO\"(1)",
        "SELECT * FROM \"E(CO\"('x')",
        "SELECT * FROM \"E(CO\"('x', 2)",
        "SELECT * FROM ECO",
        "SELECT",
        "",
    };
    for (const char* shape : shapes) {
        // The head of the last text that matched the shape, read again from there on.
        std::string head;
        for (const char* sql : texts) {
            std::string written;
            std::vector<std::string> expected;
            const bool same = ProcedureCallShape(sql, written, expected) && written == shape;
            // The values' strings are reused: start from more, longer ones.
            std::vector<std::string> values(3, std::string(40, 'z'));
            // `values` starts with three 40-character strings, but after a match it must equal the
            // expected values exactly, so stale entries have to be trimmed and overwritten.
            EXPECT_EQ(ProcedureCallMatches(sql, shape, values), same) << sql << " against " << shape;
            if (same) {
                EXPECT_EQ(values, expected) << sql;
            }
            // Kept only for the failure message, because the call below may change `head`.
            const std::string before = head;
            std::vector<std::string> again(1, std::string(40, 'z'));
            // `head` carries over from earlier texts in this loop, so whatever they left in it
            // must not change the answer; `again` starts with fewer strings than most shapes take.
            EXPECT_EQ(ProcedureCallMatches(sql, shape, again, &head), same) << sql << " after " << before;
            if (same) {
                EXPECT_EQ(again, expected) << sql << " after " << before;
            }
        }
    }
}

TEST_F(ReadsTest, AProcedureCalledAgainWithOtherLiteralsIsNotPreparedAgain) {
    TSQLQuery q(&owner_);
    q.SetSQLConnection(conn_);
    auto call = [&](const std::string& args) {
        q.SQL().SetText("SELECT T2, N2 FROM ECO(" + args + ")");
        // Read before `Open`, so it shows whether changing only the literals kept the statement
        // already prepared.
        const bool kept = q.Prepared();
        q.Open();
        std::string v = q.Fields()[0]->AsString() + "|" + q.Fields()[1]->AsString();
        q.Close();
        return std::make_pair(kept, v);
    };
    EXPECT_EQ(call("'uno', 1"), std::make_pair(false, std::string("uno|1")));
    // A quote in the code stays inside one literal; a NUL does not cut it.
    EXPECT_EQ(call("'o''neil', -2"), std::make_pair(true, std::string("o'neil|-2")));
    // The argument text is 8 bytes with a NUL after `a`; the echoed value keeps all three
    // characters.
    EXPECT_EQ(call(std::string("'a\0b', 3", 8)), std::make_pair(true, std::string("a\0b|3", 5)));
    EXPECT_EQ(call("'', 0"), std::make_pair(true, std::string("|0")));
    // Another shape is prepared anew; so is the same one after a new connection.
    q.SQL().SetText("SELECT N FROM ANOTA");
    // Setting a different text drops the prepared statement straight away.
    EXPECT_FALSE(q.Prepared());
    EXPECT_EQ(call("'dos', 2"), std::make_pair(false, std::string("dos|2")));
    // Closing the connection discards the kept statement, so the next call with the same shape is
    // prepared again.
    conn_->Close();
    EXPECT_EQ(call("'tres', 3"), std::make_pair(false, std::string("tres|3")));
    // A code too long for the parameter fails as the literal did.
    EXPECT_ANY_THROW(call("'" + std::string(30, '9') + "', 1"));
    q.Close();

    // The station's way: the client dataset's command text through a provider.
    auto* p = new TDataSetProvider(&owner_);
    p->SetName("PEco");
    p->SetOptions({poAllowCommandText});
    p->SetDataSet(&q);
    auto* cds = new TClientDataSet(&owner_);
    cds->SetProviderName("PEco");
    // The quote in the middle code is doubled in the command text; the field must read back with a
    // single quote.
    for (const char* code : {"7701", "77'02", "7703"}) {
        cds->Close();
        cds->SetCommandText(std::string("SELECT * FROM ECO('") + (code == std::string("77'02") ? "77''02" : code) +
                            "', 1)");
        cds->Open();
        ASSERT_EQ(cds->RecordCount(), 1);
        EXPECT_EQ(cds->FieldByName("T2")->AsString(), code);
    }
}

TEST_F(ReadsTest, AClientDatasetFollowsTheShapeOfEachReadAndRecoversFromAFailedOne) {
    TSQLQuery q(&owner_);
    q.SetSQLConnection(conn_);
    auto* p = new TDataSetProvider(&owner_);
    p->SetName("PEco");
    p->SetOptions({poAllowCommandText});
    p->SetDataSet(&q);
    auto* cds = new TClientDataSet(&owner_);
    cds->SetProviderName("PEco");
    // Closes the dataset before changing the command text, then lists each field as name=value,
    // marking integer fields with `#` so that a change of type shows up as well as a change of
    // value.
    auto read = [&](const std::string& sql) {
        cds->Close();
        cds->SetCommandText(sql);
        cds->Open();
        std::string out;
        for (TField* f : cds->Fields())
            out += f->FieldName() + "=" + f->AsString() + (f->DataType() == ftInteger ? "#" : "") + " ";
        return out;
    };
    EXPECT_EQ(read("SELECT T2, N2 FROM ECO('uno', 1)"), "T2=uno N2=1# ");
    EXPECT_EQ(read("SELECT T2, N2 FROM ECO('dos', 2)"), "T2=dos N2=2# ");
    // The same names with other types, then other names: the fields follow.
    EXPECT_EQ(read("SELECT N2 AS T2, T2 AS N2 FROM ECO('tres', 3)"), "T2=3# N2=tres ");
    EXPECT_EQ(read("SELECT N2 AS UNO FROM ECO('x', 4)"), "UNO=4# ");
    // A read that fails half way leaves nothing open; the next one reads anew.
    cds->Close();
    cds->SetCommandText("SELECT T2, N2 FROM FALLA");
    // FALLA returns two rows and then divides by zero on the third, so the failure comes
    // mid-fetch.
    EXPECT_ANY_THROW(cds->Open());
    EXPECT_FALSE(cds->Active());
    // The provider's underlying query is closed too, so the next read does not find it left open
    // from the failure.
    EXPECT_FALSE(q.Active());
    EXPECT_EQ(read("SELECT T2, N2 FROM ECO('cinco', 5)"), "T2=cinco N2=5# ");
}
