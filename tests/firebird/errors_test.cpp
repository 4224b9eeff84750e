// The driver's error texts come from real failures, in the shapes the central
// error handler reads.
#include <gtest/gtest.h>
#include <ibase.h>
#include <iberror.h>

#include "framework/data/sql/fb_error.h"
#include "framework/data/sql/fb_statement.h"
#include "tests/support/firebird_fixture.h"

using namespace tv;
using namespace tv::fb;

namespace {

// Returns the EFirebirdError text of a failed Open. A connection that succeeds is recorded as a
// test failure and gives empty text.
std::string ConnectError(const std::string& database, const ConnectOptions& options = {}) {
    FbDatabase db;
    try {
        db.Open(database, options);
    } catch (const EFirebirdError& e) {
        return e.Message();
    }
    ADD_FAILURE() << "connected to " << database;
    return {};
}

// The text between the first two double quotes, as the central handler takes it.
std::string Quoted(const std::string& m) {
    // Without an opening quote the result is empty; without a closing quote it runs to the end.
    // For example, 'x "abc" y' gives abc.
    size_t a = m.find('"');
    if (a == std::string::npos) return {};
    size_t b = m.find('"', a + 1);
    return m.substr(a + 1, b == std::string::npos ? std::string::npos : b - a - 1);
}

} // namespace

TEST(DriverErrors, FailuresToConnect) {
    tvtest::TempDir dir;
    std::string missing = dir.file("datos/999/tallyvo.fdb");

    // A file in a folder that does not exist: the quoted part is the whole path.
    std::string m = ConnectError(missing);
    EXPECT_EQ(m.rfind("dbExpress", 0), 0u) << m;
    EXPECT_NE(m.find("I/O error for file"), std::string::npos) << m;
    EXPECT_EQ(Quoted(m), missing);

    // An unknown host: the quoted part is only the host name, without the path.
    m = ConnectError("servidor-que-no-existe.invalid:" + missing);
    EXPECT_EQ(m.rfind("dbExpress", 0), 0u) << m;
    EXPECT_NE(m.find("Unable to complete network request"), std::string::npos) << m;
    EXPECT_EQ(Quoted(m), "servidor-que-no-existe.invalid");

    // A host that answers but has no server on the port.
    m = ConnectError("127.0.0.1/1:" + missing);
    EXPECT_EQ(m.rfind("dbExpress", 0), 0u) << m;
    EXPECT_NE(m.find("Connection failed"), std::string::npos) << m;
    // A refused port gives "Connection failed" and not the unknown host's text, so the two cases
    // stay apart.
    EXPECT_EQ(m.find("Unable to complete network request"), std::string::npos) << m;
}

// substr(18, 20) takes the characters at 0-based 18 through 37, which are positions 19 to 38
// counted from one.
TEST(DriverErrors, KeyViolationsStandAtPositions19To38) {
    tvtest::FirebirdDatabases dbs;
    FbDatabase db;
    db.Open(dbs.CompanyPath(), {});
    // The error knows the table the statement wrote, which a refused delete's
    // message does not name.
    struct Case {
        const char* sql;
        const char* words;
        const char* table;
    };
    const Case cases[] = {
        {"INSERT INTO GRUPO (GRUP_COD, GRUP_NOM) VALUES ('01', 'Repetido')", "violation of PRIMARY", "GRUPO"},
        {"insert into \"SUBGRUPO\" (GRUP_COD, SUBG_COD) VALUES ('ZZ', '001')", "violation of FOREIGN", "SUBGRUPO"},
        // a master row that details still use
        {"DELETE FROM GRUPO WHERE GRUP_COD = '01'", "violation of FOREIGN", "GRUPO"},
        {"/* a key moved */ update grupo set grup_cod = 'QQ' where grup_cod = '01'", "violation of FOREIGN", "GRUPO"},
        {"UPDATE OR INSERT INTO SUBGRUPO (GRUP_COD, SUBG_COD) VALUES ('ZZ', '002')", "violation of FOREIGN",
         "SUBGRUPO"},
        {"EXECUTE BLOCK AS BEGIN DELETE FROM GRUPO; END", "violation of FOREIGN", ""},
    };
    for (const Case& c : cases) {
        FbStatement q(db);
        q.Prepare(c.sql);
        try {
            q.Execute();
            ADD_FAILURE() << c.sql;
        } catch (const EFirebirdError& e) {
            // Guarantees the message is long enough for substr to return all 20 characters.
            ASSERT_GE(e.Message().size(), 38u);
            EXPECT_EQ(e.Message().substr(18, 20), c.words) << e.Message();
            // The table is taken from the statement, so lowercase, quoted, after a leading comment
            // and in UPDATE OR INSERT it still comes out in upper case. An EXECUTE BLOCK names
            // none, so the table is empty.
            EXPECT_EQ(e.Table(), c.table) << c.sql;
        }
    }
    // Nothing of the refused statements stays behind.
    FbStatement count(db);
    // Counts rows with the name from the duplicate insert to confirm it left nothing behind.
    count.Prepare("SELECT COUNT(*) FROM GRUPO WHERE GRUP_NOM = 'Repetido'");
    count.Open();
    ASSERT_TRUE(count.Fetch());
    EXPECT_EQ(count.AsInt64(0), 0);
    count.Close();
}

TEST(DriverErrors, OtherStatementErrorsCarryTheServersText) {
    tvtest::TempDir dir;
    FbDatabase db;
    db.Create(dir.file("x.fdb"), {});
    FbStatement q(db);
    try {
        q.Prepare("SELECT * FROM TABLA_QUE_NO_EXISTE");
        FAIL();
    } catch (const EFirebirdError& e) {
        // A failed prepare starts with kStatementPrefix, keeps the unknown table's name and
        // carries the code isc_dsql_error.
        EXPECT_EQ(e.Message().rfind(kStatementPrefix, 0), 0u);
        EXPECT_NE(e.Message().find("TABLA_QUE_NO_EXISTE"), std::string::npos) << e.Message();
        EXPECT_EQ(e.ErrorCode(), isc_dsql_error);
    }
}
