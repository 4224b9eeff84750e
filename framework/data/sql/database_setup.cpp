/*
 * Builds Firebird databases from folders of SQL scripts. CreateFrom makes the database file and
 * any missing parent folders with forced writes off, then runs each .sql file of the folder in
 * name order. The public creators may then run a demo script, and Finish reopens the file with
 * forced writes on before closing it. For a company demo, its name, article count and kind are
 * stored as USER_SESSION context values on the same attachment before company.sql runs.
 */
#include "framework/data/sql/database_setup.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "framework/data/sql/fb_database.h"
#include "framework/data/sql/fb_statement.h"
#include "framework/data/sql/sql_script.h"

namespace tv::fb {

namespace fs = std::filesystem;

namespace {

// Only regular files ending in .sql are used, sorted by full path text: "10_a.sql" sorts before
// "2_b.sql". A missing folder makes directory_iterator throw.
std::vector<std::string> ScriptsOf(const std::string& folder) {
    std::vector<std::string> files;
    for (const auto& e : fs::directory_iterator(folder))
        if (e.is_regular_file() && e.path().extension() == ".sql") files.push_back(e.path().string());
    std::sort(files.begin(), files.end());
    return files;
}

// Loading runs without synchronous writes, which would make it many times
// slower; the finished database gets them back (see Finish).
void CreateFrom(FbDatabase& db, const std::string& path, const std::string& folder) {
    // Makes any missing parent folders, since Create needs them to exist.
    fs::create_directories(fs::path(path).parent_path());
    ConnectOptions options;
    options.forcedWrites = 0;
    db.Create(path, options);
    for (const std::string& script : ScriptsOf(folder)) RunSqlScriptFile(db, script);
}

void SetContext(FbDatabase& db, const std::string& name, const std::string& value) {
    FbStatement q(db);
    // USER_SESSION values last as long as the attachment, so the demo script that runs next on db
    // can read them.
    q.Prepare("SELECT RDB$SET_CONTEXT('USER_SESSION', ?, ?) FROM RDB$DATABASE");
    q.Params().SetString(0, name);
    q.Params().SetString(1, value);
    q.Execute();
}

void Finish(FbDatabase& db, const std::string& path) {
    // The reopen carries forcedWrites 1, and the database is closed again afterwards.
    db.Close();
    ConnectOptions options;
    options.forcedWrites = 1;
    db.Open(path, options);
    db.Close();
}

} // namespace

std::string ScriptsFolder(const std::string& sourceRoot) { return (fs::path(sourceRoot) / "db").string(); }

void CreateGeneralDatabase(const std::string& path, const std::string& scriptsDir, bool withDemo) {
    FbDatabase db;
    CreateFrom(db, path, (fs::path(scriptsDir) / "general").string());
    // Runs after every schema script, so the demo data finds its tables.
    if (withDemo) RunSqlScriptFile(db, (fs::path(scriptsDir) / "demo" / "general.sql").string());
    Finish(db, path);
}

void CreateCompanyDatabase(const std::string& path, const std::string& scriptsDir, const CompanyDemo* demo) {
    FbDatabase db;
    CreateFrom(db, path, (fs::path(scriptsDir) / "company").string());
    if (demo) {
        SetContext(db, "DEMO_NOMBRE", demo->name);
        // Context values are text, so the article count goes as its decimal digits.
        SetContext(db, "DEMO_ARTICULOS", std::to_string(demo->articles));
        SetContext(db, "DEMO_TIPO", demo->kind);
        RunSqlScriptFile(db, (fs::path(scriptsDir) / "demo" / "company.sql").string());
    }
    Finish(db, path);
}

} // namespace tv::fb
