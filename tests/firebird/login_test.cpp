// Logging in is connecting: through the suite's own server on the loopback
// address (scripts/services/firebird.sh) the user and password are checked;
// the embedded engine checks none.
#include <filesystem>
#include <gtest/gtest.h>
#include <ibase.h>

#include "framework/data/sql/fb_error.h"
#include "framework/data/sql/fb_statement.h"
#include "tests/support/firebird_fixture.h"
#include "tests/support/suite_server.h"

using namespace tv;
using namespace tv::fb;

namespace {

std::string CurrentUser(FbDatabase& db) {
    FbStatement q(db);
    q.Prepare("SELECT CURRENT_USER FROM RDB$DATABASE");
    q.Open();
    EXPECT_TRUE(q.Fetch());
    std::string user = q.AsString(0);
    q.Close();
    return user;
}

} // namespace

TEST(Login, TheServerChecksUserAndPassword) {
    tvtest::SuiteServer server;
    std::string why;
    ASSERT_TRUE(tvtest::FindSuiteServer(server, why)) << why;
    tvtest::FirebirdDatabases dbs;
    std::string entry = server.Entry(dbs.GeneralPath());

    FbDatabase db;
    db.Open(entry, {"cajero", "cajero", ""});
    EXPECT_EQ(CurrentUser(db), "CAJERO");
    db.Close();

    try {
        db.Open(entry, {"cajero", "equivocada", ""});
        FAIL() << "a wrong password connected";
    } catch (const EFirebirdError& e) {
        EXPECT_EQ(e.Message().rfind("dbExpress", 0), 0u) << e.Message();
        EXPECT_NE(e.Message().find("Your user name and password are not defined"), std::string::npos) << e.Message();
    }
    EXPECT_FALSE(db.Connected());

    try {
        db.Open(entry, {"nadie", "cajero", ""});
        FAIL() << "an unknown user connected";
    } catch (const EFirebirdError& e) {
        EXPECT_NE(e.Message().find("Your user name and password are not defined"), std::string::npos) << e.Message();
    }
}

TEST(Login, TheEmbeddedEngineTakesAnyPassword) {
    tvtest::FirebirdDatabases dbs;
    FbDatabase db;
    db.Open(dbs.GeneralPath(), {"cajero", "cualquiera", ""});
    EXPECT_EQ(CurrentUser(db), "CAJERO");
}

// A user name with letters past ASCII reaches the server and the engine as
// the letters typed, whatever the process's character set ("C" here). The
// suite server's MUÑOZ has the same password in every test that makes him.
TEST(Login, UserNamesWithLettersPastAsciiLogIn) {
    tvtest::SuiteServer server;
    std::string why;
    ASSERT_TRUE(tvtest::FindSuiteServer(server, why)) << why;
    tvtest::FirebirdDatabases dbs;
    dbs.OpenToServer();
    const std::string entry = server.Entry(dbs.GeneralPath());
    FbDatabase db;
    db.Open(entry, {"SYSDBA", server.sysdba, ""});
    db.ExecuteImmediate("CREATE OR ALTER USER \"MUÑOZ\" PASSWORD 'añejo' USING PLUGIN Srp");
    db.Close();

    db.Open(entry, {"MUÑOZ", "añejo", ""});
    EXPECT_EQ(CurrentUser(db), "MUÑOZ");
    db.Close();
    try {
        db.Open(entry, {"MUÑOZ", "anejo", ""});
        FAIL() << "a wrong password connected";
    } catch (const EFirebirdError& e) {
        EXPECT_NE(e.Message().find("Your user name and password are not defined"), std::string::npos) << e.Message();
    }

    for (const char* usuario : {"MUÑOZ", "PEÑA", "JOSÉ", "CAJERO😀"}) {
        SCOPED_TRACE(usuario);
        db.Open(dbs.GeneralPath(), {usuario, "cualquiera", ""});
        // The engine keeps user names in a character set of three bytes at
        // most, so a letter past them comes back as another; it connects still.
        if (std::string(usuario).find("\xF0") == std::string::npos) {
            EXPECT_EQ(CurrentUser(db), usuario);
        }
        EXPECT_TRUE(db.Connected());
        db.Close();
    }
    // The file name is read as UTF-8 too, and still names the file on disk.
    const std::filesystem::path carpeta = dbs.Dir().path() / "Compañía 😀";
    std::filesystem::create_directory(carpeta);
    std::filesystem::copy_file(dbs.GeneralPath(), carpeta / "general.fdb");
    db.Open((carpeta / "general.fdb").string(), {"MUÑOZ", "x", ""});
    EXPECT_EQ(CurrentUser(db), "MUÑOZ");
}

// Debian's 3.0 server aborts on a user name past 31 bytes, quotes included,
// and every station loses it; the embedded engine refuses one with a text of
// its own. Neither is sent one: it is refused as a wrong user on both
// engines, and the server still answers afterwards.
TEST(Login, AUserNameLongerThanTheServerTakesIsRefusedAsAWrongUser) {
    tvtest::SuiteServer server;
    std::string why;
    ASSERT_TRUE(tvtest::FindSuiteServer(server, why)) << why;
    tvtest::FirebirdDatabases dbs;
    const std::string remote = server.Entry(dbs.GeneralPath());
    std::string enes;
    for (int i = 0; i < 16; ++i) enes += "Ñ";
    struct Case {
        std::string user;
        bool fits;
    };
    const Case cases[] = {{std::string(31, 'A'), true},
                          {std::string(32, 'A'), false},
                          {enes.substr(2) + "A", true},
                          {enes, false},
                          {'"' + std::string(30, 'A') + '"', false},
                          {std::string(300, 'a'), false}};
    for (const bool remoteEngine : {true, false})
        for (const Case& c : cases) {
            SCOPED_TRACE(c.user + (remoteEngine ? " through the server" : " on the embedded engine"));
            FbDatabase db;
            if (c.fits && !remoteEngine) {
                db.Open(dbs.GeneralPath(), {c.user, "x", ""});
                EXPECT_TRUE(db.Connected());
                continue;
            }
            try {
                db.Open(remoteEngine ? remote : dbs.GeneralPath(), {c.user, "x", ""});
                FAIL() << "connected";
            } catch (const EFirebirdError& e) {
                EXPECT_EQ(e.ErrorCode(), isc_login) << e.Message();
                EXPECT_EQ(e.Message().rfind("dbExpress Error: Your user name and password are not defined", 0), 0u)
                    << e.Message();
            }
            EXPECT_FALSE(db.Connected());
            db.Open(remote, {"cajero", "cajero", ""});
            EXPECT_EQ(CurrentUser(db), "CAJERO");
        }
}
