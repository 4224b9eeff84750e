/*
 * Splits a Firebird SQL script into statements and runs them one at a time on an FbDatabase.
 * SplitSqlScript walks the text once: it skips comments, keeps quoted text whole and cuts at the
 * terminator in force. SET TERM changes that terminator, and a few client-side commands are
 * dropped. RunSqlScript executes each piece in order, and RunSqlScriptFile reads a whole file into
 * memory first.
 */
#include "framework/data/sql/sql_script.h"

#include <cctype>
#include <fstream>
#include <sstream>

#include "framework/data/sql/fb_error.h"

namespace tv::fb {

namespace {

// Cuts spaces, tabs, CR and LF from both ends; an all-blank string gives an empty one.
std::string Trim(const std::string& s) {
    size_t b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return {};
    size_t e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}

std::string Upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// Words of a statement, for recognising the script's own commands.
std::vector<std::string> Words(const std::string& s) {
    std::istringstream in(s);
    std::vector<std::string> w;
    std::string x;
    while (in >> x) w.push_back(x);
    return w;
}

} // namespace

std::vector<std::string> SplitSqlScript(const std::string& script) {
    std::vector<std::string> out;
    std::string term = ";";
    std::string current;
    size_t i = 0, n = script.size();
    // Ends the statement collected in current. A blank statement is dropped, SET TERM only
    // switches the terminator, and COMMIT and SET SQL, NAMES or AUTODDL are left out; everything
    // else is kept, trimmed.
    auto flush = [&] {
        std::string stmt = Trim(current);
        current.clear();
        if (stmt.empty()) return;
        std::vector<std::string> w = Words(Upper(stmt));
        if (w.size() >= 3 && w[0] == "SET" && w[1] == "TERM") {
            // "SET TERM ^" ended by the old terminator
            term = Words(stmt)[2];
            return;
        }
        if (!w.empty() && (w[0] == "COMMIT" ||
                           (w.size() >= 2 && w[0] == "SET" && (w[1] == "SQL" || w[1] == "NAMES" || w[1] == "AUTODDL"))))
            return;
        out.push_back(stmt);
    };
    while (i < n) {
        char c = script[i];
        if (c == '-' && i + 1 < n && script[i + 1] == '-') {
            while (i < n && script[i] != '\n') ++i;
            continue;
        }
        // An unclosed block comment runs to the end of the script; the space keeps the words on
        // either side of the comment apart.
        if (c == '/' && i + 1 < n && script[i + 1] == '*') {
            size_t end = script.find("*/", i + 2);
            i = end == std::string::npos ? n : end + 2;
            current += ' ';
            continue;
        }
        // A doubled quote inside stands for the quote itself and doesn't end the string; an
        // unclosed string runs to the end. Either way a terminator inside quotes never splits.
        if (c == '\'' || c == '"') {
            size_t j = i + 1;
            while (j < n) {
                if (script[j] == c) {
                    if (j + 1 < n && script[j + 1] == c) {
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            current.append(script, i, std::min(j + 1, n) - i);
            i = j + 1;
            continue;
        }
        // Checked after comments and quotes, so only a terminator outside them ends a statement.
        // Example: with term "^", the text "SELECT 1 FROM X^" flushes "SELECT 1 FROM X".
        if (script.compare(i, term.size(), term) == 0) {
            flush();
            i += term.size();
            continue;
        }
        // "SET TERM x ;" is ended by the terminator in force, whatever x is.
        current += c;
        ++i;
    }
    // Text after the last terminator still counts as a statement.
    flush();
    return out;
}

void RunSqlScript(FbDatabase& db, const std::string& script) {
    for (const std::string& stmt : SplitSqlScript(script)) {
        try {
            db.ExecuteImmediate(stmt);
        } catch (const EFirebirdError& e) {
            std::string message = e.Message();
            message.append("\nEn la sentencia: ");
            // At most the first 200 characters of the statement go into the message, and the
            // original error code is kept.
            message.append(stmt, 0, 200);
            throw EFirebirdError(message, e.ErrorCode());
        }
    }
}

void RunSqlScriptFile(FbDatabase& db, const std::string& path) {
    // Binary mode keeps the bytes as they are, CR LF included; Trim drops the CR at statement
    // ends.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw EDatabaseError("No se encontró el archivo " + path);
    std::ostringstream text;
    text << in.rdbuf();
    RunSqlScript(db, text.str());
}

} // namespace tv::fb
