/*
 * Helpers for loading skins: parsing INI-style text into named sections and reading string or
 * integer keys from them, splitting text into words by a set of separator characters, resolving
 * skin file paths on a case-sensitive filesystem, querying system metrics, and reading or writing
 * object properties by name through runtime property info. GetIniSectionString and
 * GetIniSectionInteger search the section list that SplitIniSections builds.
 */
#include "skin/skinutils.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <unistd.h>

#include "core/properties.h"
#include "core/stringlist.h"
#include "core/strutils.h"
#include "platform/window/sysmetrics.h"

namespace tv {

using namespace win;

int GetCaptionFontHeight() {
    NONCLIENTMETRICS ncm;
    // Returns 0 when the metrics query fails.
    if (!SystemParametersInfo(SPI_GETNONCLIENTMETRICS, sizeof(ncm), &ncm, 0)) return 0;
    return ncm.lfCaptionFont.lfHeight;
}

// Clamps to the range 0..255, so -3 gives 0, 300 gives 255 and 128 stays 128.
int SplitColorValue(int value) {
    if (value < 0) return 0;
    if (value > 254) return 255;
    return value;
}

// Lines are trimmed, and blank or ';' lines are skipped. Lines that come before the first header
// are dropped. A repeated header starts a separate entry with the same name, so "[Colors]" twice
// yields two "Colors" sections.
TIniSections SplitIniSections(const TStrings& lines) {
    TIniSections result;
    for (int i = 0; i < lines.Count(); ++i) {
        std::string line = Trim(lines.Strings(i));
        if (line.empty() || line[0] == ';') continue;
        if (line.front() == '[' && line.back() == ']') {
            result.push_back({line.substr(1, line.size() - 2), {}});
        } else if (!result.empty()) {
            result.back().Lines.push_back(line);
        }
    }
    return result;
}

// Only the first section with a matching name is searched, because the loop returns def after it.
// Key match is case-sensitive on the trimmed text before the first '='. The value comes back
// untrimmed, so "Color = 12" gives " 12".
std::string GetIniSectionString(const TIniSections& sections, const std::string& section, const std::string& key,
                                const std::string& def) {
    for (const auto& s : sections) {
        if (s.Name != section) continue;
        for (const auto& line : s.Lines) {
            auto eq = line.find('=');
            if (eq != std::string::npos && Trim(line.substr(0, eq)) == key) return line.substr(eq + 1);
        }
        return def;
    }
    return def;
}

int GetIniSectionInteger(const TIniSections& sections, const std::string& section, const std::string& key, int def) {
    // "0x1F" parses as hex to 31. A hex body that stoul rejects, such as "0xZZ", yields def. Plain
    // "0x" is too short for the hex branch and goes to TryStrToInt.
    std::string v = Trim(GetIniSectionString(sections, section, key, {}));
    if (v.empty()) return def;
    try {
        if (v.size() > 2 && v[0] == '0' && (v[1] == 'x' || v[1] == 'X'))
            return int(std::stoul(v.substr(2), nullptr, 16));
    } catch (...) {
        return def;
    }
    int n = 0;
    return TryStrToInt(v, n) ? n : def;
}

void FillMessageRecord(Message& msg, UINT message, WPARAM wParam, LPARAM lParam, LRESULT result) {
    msg.Msg = message;
    msg.WParam = wParam;
    msg.LParam = lParam;
    msg.Result = result;
}

namespace {
bool IsSep(char c, std::string_view seps) { return seps.find(c) != std::string_view::npos; }
} // namespace

// Returns the 1-based start of word n, or 0 when n < 1 or there are fewer words. For "  ab, cd"
// with separators " ,", the second word starts at index 6, so n=2 returns 7.
int NthWordPosition(int n, std::string_view text, std::string_view separators) {
    int count = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && IsSep(text[i], separators)) ++i;
        if (i >= text.size()) break;
        if (++count == n) return int(i) + 1;
        while (i < text.size() && !IsSep(text[i], separators)) ++i;
    }
    return 0;
}

std::string ExtractWordBySet(int n, std::string_view text, std::string_view separators) {
    int pos = NthWordPosition(n, text, separators);
    if (pos == 0) return {};
    // Converts the 1-based position back to an index and scans to the next separator or the end,
    // so the example above yields "cd".
    std::size_t i = std::size_t(pos - 1), j = i;
    while (j < text.size() && !IsSep(text[j], separators)) ++j;
    return std::string(text.substr(i, j - i));
}

int CountWordsBySet(std::string_view text, std::string_view separators) {
    // A word is counted at each change from a separator, or from the start, to a non-separator
    // character.
    int count = 0;
    bool inWord = false;
    for (char c : text) {
        bool sep = IsSep(c, separators);
        if (!sep && !inWord) ++count;
        inWord = !sep;
    }
    return count;
}

std::string RemoveChar(std::string_view text, char c) {
    std::string r;
    for (char x : text)
        if (x != c) r += x;
    return r;
}

TCacheInfo MakeCacheInfo(TBitmap* bmp, int x, int y) { return FillCacheInfo(bmp, x, y); }

std::string GetProgramFolder() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    // Falls back to the current directory when /proc/self/exe cannot be read. Both results end in
    // '/'.
    if (ec) return "./";
    return exe.parent_path().string() + "/";
}

// A trailing '/' becomes '\'. A single character is treated as a drive letter, so "C" becomes
// "C:\". Otherwise a '\' is appended unless one is already there.
std::string NormalizeDirectory(const std::string& dir) {
    if (dir.empty()) return dir;
    std::string r = dir;
    if (r.back() == '/')
        r.back() = '\\';
    else if (r.size() == 1)
        r += ":\\";
    else if (r.back() != '\\')
        r += '\\';
    return r;
}

bool IsAbsoluteSkinPath(const std::string& path) {
    // Any ':' counts as absolute, to cover drive-letter paths.
    return path.find(':') != std::string::npos || (!path.empty() && (path[0] == '/' || path[0] == '\\'));
}

std::string LocalSkinPath(const std::string& path) {
    std::string p = path;
    std::replace(p.begin(), p.end(), '\\', '/');
    // Doubled separators from joined parts are harmless but untidy.
    std::string clean;
    for (char c : p)
        if (!(c == '/' && !clean.empty() && clean.back() == '/')) clean += c;
    namespace fs = std::filesystem;
    std::error_code ec;
    // Existing paths and empty input are returned without searching.
    if (clean.empty() || fs::exists(clean, ec)) return clean;
    // Skin files are named by people on systems that ignore case.
    fs::path fp(clean);
    // Only the last path component is matched case-insensitively, and the parent directory must
    // already match exactly. If iteration fails, ec is set, the loop sees no entries and the
    // cleaned path is returned.
    fs::path dir = fp.parent_path().empty() ? fs::path(".") : fp.parent_path();
    std::string wanted = UpperCase(fp.filename().string());
    for (const auto& e : fs::directory_iterator(dir, ec)) {
        if (UpperCase(e.path().filename().string()) == wanted) return e.path().string();
    }
    return clean;
}

RECT GetWorkArea() {
    RECT r;
    SystemParametersInfo(SPI_GETWORKAREA, 0, &r, 0);
    return r;
}

bool HasPublishedProperty(TObject* obj, std::string_view name) { return obj && GetPropInfo(obj, name) != nullptr; }

TObject* GetObjectPropertyByName(TObject* obj, std::string_view name) {
    if (!obj) return nullptr;
    const TPropInfo* p = GetPropInfo(obj, name);
    if (!p) return nullptr;
    // Only object-like property kinds yield an object. Every other kind gives nullptr.
    switch (p->Kind()) {
    case TPropKind::Object:
    case TPropKind::Collection:
    case TPropKind::StringList:
    case TPropKind::ComponentRef: return p->GetObject(obj);
    default: return nullptr;
    }
}

// -1 is returned for a null object, an unknown property or a throwing getter, so a stored -1 looks
// the same as a failure.
int GetOrdPropertyByName(TObject* obj, std::string_view name) {
    if (!obj) return -1;
    const TPropInfo* p = GetPropInfo(obj, name);
    if (!p) return -1;
    try {
        return int(p->GetOrd(obj));
    } catch (...) {
        return -1;
    }
}

void SetOrdPropertyByName(TObject* obj, std::string_view name, int value) {
    if (!obj) return;
    // A null object or an unknown name does nothing. Exceptions from SetOrd are not caught here.
    if (const TPropInfo* p = GetPropInfo(obj, name)) p->SetOrd(obj, value);
}

} // namespace tv
