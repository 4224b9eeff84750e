/*
 * Decides whether a statement that starts with SELECT or WITH only reads, so that it can run in
 * the attachment's read-only transaction. StatementOnlyReads tokenizes the text, and TokensRead
 * scans the tokens for writing words and for names of routines. A name that is a stored procedure
 * leads ProcedureReads to fetch that procedure's source from the catalogue and scan it in the same
 * way, nesting as deep as the calls go. Each procedure's answer is kept in the database's
 * ProcedureReads map, which SchemaChanged clears. The visiting set holds the procedures on the
 * current path.
 */
#include "framework/data/sql/fb_reads.h"

#include <set>
#include <vector>

#include "framework/data/sql/fb_database.h"
#include "framework/data/sql/fb_statement.h"
#include "framework/data/sql/sqltokens.h"

namespace tv::fb {

namespace {

// Any of these words, wherever it stands, makes the statement count as writing. A column or alias
// with the same text counts too, which costs a read-write transaction and nothing else.
bool WritingWord(const SqlToken& t) {
    static const std::set<std::string> words = {
        "INSERT", "UPDATE",   "DELETE",    "MERGE",   "EXECUTE",    "LOCK",       "GEN_ID",
        "NEXT",   "CREATE",   "ALTER",     "DROP",    "RECREATE",   "GRANT",      "REVOKE",
        "COMMIT", "ROLLBACK", "SAVEPOINT", "RELEASE", "AUTONOMOUS", "POST_EVENT", "RDB$SET_CONTEXT"};
    return t.kind == SqlToken::Word && words.count(t.text) != 0;
}

bool ProcedureReads(FbDatabase& db, const std::string& name, std::set<std::string>& visiting);

bool TokensRead(FbDatabase& db, const std::vector<SqlToken>& tokens, std::set<std::string>& visiting) {
    for (const SqlToken& t : tokens) {
        if (WritingWord(t)) return false;
        // Only plain words and quoted names can name a routine. The lookup is by the token's exact
        // text against the names as the catalogue stores them.
        if (t.kind != SqlToken::Word && t.kind != SqlToken::QuotedName) continue;
        const auto& routines = db.RoutineNames();
        const auto it = routines.find(t.text);
        if (it == routines.end()) continue;
        // A column or variable named like a routine is taken for it: no harm but a transaction.
        if (it->second != 1 || !ProcedureReads(db, t.text, visiting)) return false;
    }
    return true;
}

bool ProcedureReads(FbDatabase& db, const std::string& name, std::set<std::string>& visiting) {
    // A cached answer is returned without a catalogue query, and that includes a false one.
    if (auto it = db.ProcedureReads().find(name); it != db.ProcedureReads().end()) return it->second;
    // A procedure that is already on the current path (A calls B, which calls A) counts as writing
    // here. This ends the recursion.
    if (!visiting.insert(name).second) return false;
    std::string source;
    bool known = false;
    {
        FbStatement q(db);
        // Only a standalone PSQL procedure yields a row. A packaged or external-engine procedure
        // finds none, leaves known false, and counts as writing.
        q.Prepare("SELECT RDB$PROCEDURE_SOURCE FROM RDB$PROCEDURES "
                  "WHERE RDB$PROCEDURE_NAME = ? AND RDB$PACKAGE_NAME IS NULL AND RDB$ENGINE_NAME IS NULL");
        q.Params().SetString(0, name);
        q.OpenReadOnly();
        if (q.Fetch() && !q.IsNull(0)) {
            source = q.AsBlob(0);
            known = true;
        }
        q.Close();
    }
    // A procedure with no source, or one not found, counts as writing.
    const bool reads = known && TokensRead(db, TokenizeSql(source), visiting);
    // The name leaves the path before its answer is cached, so that visiting holds only the
    // procedures still being scanned.
    visiting.erase(name);
    db.ProcedureReads()[name] = reads;
    return reads;
}

} // namespace

bool StatementOnlyReads(FbDatabase& db, const std::string& sql) {
    const std::vector<SqlToken> tokens = TokenizeSql(sql);
    // An empty text, or a first token other than SELECT or WITH, counts as writing before any
    // catalogue lookup.
    if (tokens.empty() || tokens[0].kind != SqlToken::Word || (tokens[0].text != "SELECT" && tokens[0].text != "WITH"))
        return false;
    std::set<std::string> visiting;
    return TokensRead(db, tokens, visiting);
}

} // namespace tv::fb
