/*
 * Finds the folder a document is saved to by trying, in order, the XDG_DOCUMENTS_DIR variable, the
 * documents line of the user's user-dirs.dirs, a Documentos or Documents folder under home, home
 * itself and the working folder. DocumentsFolderIn feeds each line of that file to ParseLine, and
 * IsFolder accepts a candidate only if it is an existing absolute folder.
 */
#include "platform/printer/documentsfolder.h"

#include <cstdlib>
#include <filesystem>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/filestore.h"

namespace tv::win {

namespace {

// A relative or empty path is never accepted, so a failed lookup that returns an empty string
// moves on to the next candidate.
bool IsFolder(const std::string& path) {
    struct stat st {};
    return !path.empty() && path[0] == '/' && ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string AbsoluteEnv(const char* name) {
    const char* v = std::getenv(name);
    return v && v[0] == '/' ? std::string(v) : std::string();
}

// Uses HOME when it is absolute, else the password entry's home; empty when neither is absolute.
std::string HomeFolder() {
    std::string home = AbsoluteEnv("HOME");
    if (home.empty())
        if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir && pw->pw_dir[0] == '/') home = pw->pw_dir;
    return home;
}

bool StartsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

// The folder of one line, or nothing when the line names no documents folder.
bool ParseLine(std::string_view line, const std::string& home, std::string& folder) {
    while (!line.empty() && (line[0] == ' ' || line[0] == '\t')) line.remove_prefix(1);
    constexpr std::string_view kKey = "XDG_DOCUMENTS_DIR";
    if (!StartsWith(line, kKey)) return false;
    line.remove_prefix(kKey.size());
    while (!line.empty() && (line[0] == ' ' || line[0] == '\t')) line.remove_prefix(1);
    if (line.empty() || line[0] != '=') return false;
    line.remove_prefix(1);
    while (!line.empty() && (line[0] == ' ' || line[0] == '\t')) line.remove_prefix(1);
    if (line.empty() || line[0] != '"') return false;
    line.remove_prefix(1);
    std::string value;
    // "$HOME" counts only as a whole word: "$HOMEX" fails. With home "/home/a", "$HOME/Docs"
    // becomes "/home/a/Docs".
    if (StartsWith(line, "$HOME") && (line.size() == 5 || line[5] == '/' || line[5] == '"')) {
        if (home.empty()) return false;
        value = home;
        line.remove_prefix(5);
    } else if (line.empty() || line[0] != '/') {
        return false;
    }
    bool closed = false;
    // A backslash that is the last character is kept as it is, and anything after the closing
    // quote is ignored.
    for (std::size_t i = 0; i < line.size() && !closed; ++i) {
        char c = line[i];
        if (c == '"') {
            closed = true;
        } else if (c == '\\' && i + 1 < line.size()) {
            value += line[++i];
        } else {
            value += c;
        }
    }
    // A name with a NUL or cut short names no folder.
    if (!closed || value.find('\0') != std::string::npos) return false;
    while (value.size() > 1 && value.back() == '/') value.pop_back();
    // Trailing slashes are dropped, but a lone "/" stays.
    folder = value;
    return true;
}

} // namespace

std::string DocumentsFolderIn(std::string_view userDirs, const std::string& home) {
    std::string folder;
    while (!userDirs.empty()) {
        const std::size_t end = userDirs.find('\n');
        // A line that fails leaves `folder` as it was, so the last line that parses wins.
        ParseLine(userDirs.substr(0, end), home, folder);
        userDirs.remove_prefix(end == std::string_view::npos ? userDirs.size() : end + 1);
    }
    return folder;
}

std::string DocumentsFolder() {
    if (const std::string named = AbsoluteEnv("XDG_DOCUMENTS_DIR"); IsFolder(named)) return named;
    const std::string home = HomeFolder();
    std::string config = AbsoluteEnv("XDG_CONFIG_HOME");
    if (config.empty() && !home.empty()) config = home + "/.config";
    std::string text, reason;
    if (!config.empty() && ReadStoreFile(config + "/user-dirs.dirs", text, reason) == FileStoreStatus::Ok)
        if (const std::string named = DocumentsFolderIn(text, home); IsFolder(named)) return named;
    if (!home.empty())
        for (const char* name : {"/Documentos", "/Documents"})
            if (IsFolder(home + name)) return home + name;
    if (IsFolder(home)) return home;
    std::error_code ec;
    // On failure current_path gives an empty path, so the result is empty.
    return std::filesystem::current_path(ec).string();
}

} // namespace tv::win
