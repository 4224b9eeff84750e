/*
 * Keeps an INI file as an in-memory document of ordered sections, each holding ordered key/value
 * entries. Each section and key is found through a map from its lower-cased name to its vector
 * index. The document parses "[section]" / "key=value" text and writes it back. TIniFile returns
 * to the file on every call: reads reparse it, and each change loads, edits and saves it at once.
 * TMemIniFile loads once in its constructor and changes only memory until UpdateFile saves. Typed
 * reads and writes go through ReadString and WriteString, and every write is first checked by
 * CheckWritable.
 */
#include "core/inifiles.h"

#include <unordered_map>
#include <vector>

#include "core/exceptions.h"
#include "core/filestore.h"
#include "core/stringlist.h"
#include "core/strutils.h"
#include "core/sysconsts.h"
#include "core/sysformat.h"

namespace tv {

// Sections and keys are found through maps of their case-folded names, so a
// file of many thousand keys reads in linear time.
struct IniDocument {
    // One key/value pair; the key keeps the spelling it was written with, while lookups use the
    // folded form held in Section::keys.
    struct Entry {
        std::string key, value;
    };
    // Entries stay in file order in `entries`; `keys` maps each folded key to its index there, so
    // the two must always change together.
    struct Section {
        std::string name;
        std::vector<Entry> entries;
        std::unordered_map<std::string, std::size_t> keys;
    };
    // `names` maps each folded section name to its index in `sections`; Section pointers go stale
    // when a section is added or erased.
    std::vector<Section> sections;
    std::unordered_map<std::string, std::size_t> names;

    // Lookups are case-insensitive: "Main" and "MAIN" fold to the same map key.
    static std::string Fold(std::string_view s) { return AnsiLowerCase(s); }

    void Clear() {
        sections.clear();
        names.clear();
    }

    Section* Find(std::string_view name) {
        auto it = names.find(Fold(name));
        return it == names.end() ? nullptr : &sections[it->second];
    }
    // The const_cast lets the const lookup reuse the non-const one; Find changes nothing through
    // it.
    const Section* Find(std::string_view name) const { return const_cast<IniDocument*>(this)->Find(name); }

    // Callers check Find first; emplace would keep an older index if the folded name were already
    // present.
    Section& AddSection(const std::string& name) {
        names.emplace(Fold(name), sections.size());
        sections.push_back({name, {}, {}});
        return sections.back();
    }

    static Entry* FindEntry(Section& s, std::string_view key) {
        auto it = s.keys.find(Fold(key));
        return it == s.keys.end() ? nullptr : &s.entries[it->second];
    }

    // The index is taken before push_back, so it equals the new entry's position in `entries`.
    static void AddEntry(Section& s, const std::string& key, const std::string& value) {
        s.keys.emplace(Fold(key), s.entries.size());
        s.entries.push_back({key, value});
    }

    const std::string* Value(std::string_view section, std::string_view key) const {
        const Section* s = Find(section);
        if (!s) return nullptr;
        // FindEntry takes a non-const Section but only reads it.
        const Entry* e = FindEntry(const_cast<Section&>(*s), key);
        return e ? &e->value : nullptr;
    }

    // An existing key, matched under any case, is updated in place and keeps its original spelling
    // and position; otherwise the entry is appended, creating the section first if needed.
    void Set(const std::string& section, const std::string& key, const std::string& value) {
        Section* s = Find(section);
        if (!s) s = &AddSection(section);
        if (Entry* e = FindEntry(*s, key))
            e->value = value;
        else
            AddEntry(*s, key, value);
    }

    // Erasing shifts every later section down one place, so the whole name map is rebuilt, at a
    // cost linear in the section count.
    bool Erase(std::string_view section) {
        auto it = names.find(Fold(section));
        if (it == names.end()) return false;
        sections.erase(sections.begin() + std::ptrdiff_t(it->second));
        names.clear();
        for (std::size_t i = 0; i < sections.size(); ++i) names.emplace(Fold(sections[i].name), i);
        return true;
    }

    // The same rebuild as Erase, but for one section's key map, since later entries move down one
    // index.
    bool EraseKey(std::string_view section, std::string_view key) {
        Section* s = Find(section);
        if (!s) return false;
        auto it = s->keys.find(Fold(key));
        if (it == s->keys.end()) return false;
        s->entries.erase(s->entries.begin() + std::ptrdiff_t(it->second));
        s->keys.clear();
        for (std::size_t i = 0; i < s->entries.size(); ++i) s->keys.emplace(Fold(s->entries[i].key), i);
        return true;
    }

    // Lines are "[section]", "key=value", comments after ";" and blank lines;
    // names and values are trimmed. Lines before the first section are ignored.
    void Parse(std::string_view text) {
        // A parse replaces everything, which SetStrings relies on.
        Clear();
        const std::string utf8 = EnsureUtf8(text);
        std::string_view rest(utf8);
        // Skips a UTF-8 byte-order mark so the first header is still recognised.
        if (rest.substr(0, 3) == "\xEF\xBB\xBF") rest.remove_prefix(3);
        Section* current = nullptr;
        while (!rest.empty()) {
            // Accepts "\n", "\r\n" and a lone "\r" as line ends.
            const std::size_t eol = rest.find_first_of("\r\n");
            const std::string line = Trim(rest.substr(0, eol));
            // A last line with no line end empties `rest`, so the loop ends once that line is
            // handled.
            if (eol == std::string_view::npos) {
                rest = {};
            } else {
                // A "\r\n" pair is consumed as one break, so it does not yield an extra blank
                // line.
                rest.remove_prefix(eol + (rest.substr(eol, 2) == "\r\n" ? 2 : 1));
            }
            // Only a ';' at the start of the trimmed line marks a comment; a ';' after "=" stays
            // part of the value.
            if (line.empty() || line[0] == ';') continue;
            if (line[0] == '[') {
                // With no ']', the rest of the line is the name. With one, "[Main]" gives close 5
                // and substr(1, 4), which is "Main".
                const std::size_t close = line.find(']');
                const std::string name =
                    Trim(line.substr(1, close == std::string::npos ? std::string::npos : close - 1));
                // A repeated header reopens the existing section, so its later keys merge into it.
                current = Find(name);
                if (!current) current = &AddSection(name);
                continue;
            }
            const std::size_t eq = line.find('=');
            // Lines without "=" are skipped, as are key lines before any header.
            if (!current || eq == std::string::npos) continue;
            const std::string key = Trim(line.substr(0, eq));
            // When a key repeats within a section, the first value is kept and later ones are
            // ignored.
            if (!FindEntry(*current, key)) AddEntry(*current, key, Trim(line.substr(eq + 1)));
        }
    }

    // Each header is followed by its entries, with a blank line between sections; sections with no
    // entries are still written as bare headers.
    std::string Text() const {
        std::string out;
        for (std::size_t i = 0; i < sections.size(); ++i) {
            if (i > 0) out += '\n';
            out += '[' + sections[i].name + "]\n";
            for (const Entry& e : sections[i].entries) out += e.key + '=' + e.value + '\n';
        }
        return out;
    }
};

namespace {

// A missing file reads as an empty document. A failed read throws EIniFileException with the file
// name and reason and leaves the document as it was.
void Load(const std::string& fileName, IniDocument& doc) {
    std::string text, reason;
    switch (ReadStoreFile(fileName, text, reason)) {
    case FileStoreStatus::Missing: doc.Clear(); break;
    case FileStoreStatus::Failed: throw EIniFileException(Format(LoadResString(SIniFileReadError), fileName, reason));
    case FileStoreStatus::Ok: doc.Parse(text); break;
    }
}

// A failed write throws EIniFileException carrying the file name and reason.
void Save(const std::string& fileName, const IniDocument& doc) {
    std::string reason;
    if (!WriteStoreFile(fileName, doc.Text(), false, reason))
        throw EIniFileException(Format(LoadResString(SIniFileWriteError), fileName, reason));
}

// Names and values go into a single line each; line breaks would split them,
// and a key starting with ";" would read back as a comment.
void CheckWritable(const std::string& section, const std::string& ident, const std::string& value) {
    // Keys also refuse any of "[]=": an "=" would split the key on reading, and a leading "["
    // would read back as a header.
    auto bad = [](const std::string& s, bool isName) {
        return s.find_first_of("\r\n") != std::string::npos || (isName && s.find_first_of("[]=") != std::string::npos);
    };
    // The key is checked after trimming because WriteString stores it trimmed: " ;x" would be
    // stored as ";x" and read back as a comment.
    const std::string key = Trim(ident);
    // Section names are also refused when they contain ']', which would end the name early when
    // read back.
    if (bad(section, false) || section.find(']') != std::string::npos || bad(ident, true) || bad(value, false) ||
        key.empty() || key[0] == ';')
        throw EIniFileException(Format(LoadResString(SIniFileInvalidEntry), section, ident));
}

// A missing section gives an empty list, since strings is cleared either way.
void FillSection(const IniDocument& doc, const std::string& section, TStrings& strings, bool withValues) {
    strings.BeginUpdate();
    try {
        strings.Clear();
        if (const IniDocument::Section* s = doc.Find(section))
            for (const IniDocument::Entry& e : s->entries) strings.Add(withValues ? e.key + '=' + e.value : e.key);
    } catch (...) {
        strings.EndUpdate();
        throw;
    }
    strings.EndUpdate();
}

void FillSections(const IniDocument& doc, TStrings& strings) {
    strings.BeginUpdate();
    try {
        strings.Clear();
        // Section names come out in file order, spelled as stored.
        for (const IniDocument::Section& s : doc.sections) strings.Add(s.name);
    } catch (...) {
        strings.EndUpdate();
        throw;
    }
    strings.EndUpdate();
}

} // namespace

// --- TCustomIniFile ---------------------------------------------------------------------

TCustomIniFile::TCustomIniFile(std::string fileName) : fileName_(std::move(fileName)) {}
TCustomIniFile::~TCustomIniFile() = default;

// For TIniFile this rereads the file through Document.
bool TCustomIniFile::SectionExists(const std::string& section) { return Document().Find(section) != nullptr; }

bool TCustomIniFile::ValueExists(const std::string& section, const std::string& ident) {
    return Document().Value(section, ident) != nullptr;
}

// A missing key yields empty text, and StrToIntDef decides whether that falls back to def.
int TCustomIniFile::ReadInteger(const std::string& section, const std::string& ident, int def) {
    return StrToIntDef(ReadString(section, ident, ""), def);
}

void TCustomIniFile::WriteInteger(const std::string& section, const std::string& ident, int value) {
    WriteString(section, ident, IntToStr(value));
}

// Any non-zero integer reads as true; text that is missing or not numeric, such as "yes", falls
// back to def through ReadInteger.
bool TCustomIniFile::ReadBool(const std::string& section, const std::string& ident, bool def) {
    return ReadInteger(section, ident, def ? 1 : 0) != 0;
}

void TCustomIniFile::WriteBool(const std::string& section, const std::string& ident, bool value) {
    // Stored as "1" or "0" so that ReadBool reads it back through ReadInteger.
    WriteString(section, ident, value ? "1" : "0");
}

double TCustomIniFile::ReadFloat(const std::string& section, const std::string& ident, double def) {
    return StrToFloatDef(ReadString(section, ident, ""), def);
}

void TCustomIniFile::WriteFloat(const std::string& section, const std::string& ident, double value) {
    WriteString(section, ident, FloatToStr(value));
}

TDateTime TCustomIniFile::ReadDate(const std::string& section, const std::string& ident, TDateTime def) {
    TDateTime v;
    // Text that is absent or cannot be parsed yields def instead of throwing; ReadDateTime and
    // ReadTime do the same.
    return TryStrToDate(ReadString(section, ident, ""), v) ? v : def;
}

void TCustomIniFile::WriteDate(const std::string& section, const std::string& ident, TDateTime value) {
    WriteString(section, ident, DateToStr(value));
}

TDateTime TCustomIniFile::ReadDateTime(const std::string& section, const std::string& ident, TDateTime def) {
    TDateTime v;
    return TryStrToDateTime(ReadString(section, ident, ""), v) ? v : def;
}

void TCustomIniFile::WriteDateTime(const std::string& section, const std::string& ident, TDateTime value) {
    WriteString(section, ident, DateTimeToStr(value));
}

TDateTime TCustomIniFile::ReadTime(const std::string& section, const std::string& ident, TDateTime def) {
    TDateTime v;
    return TryStrToTime(ReadString(section, ident, ""), v) ? v : def;
}

void TCustomIniFile::WriteTime(const std::string& section, const std::string& ident, TDateTime value) {
    WriteString(section, ident, TimeToStr(value));
}

// --- TIniFile ----------------------------------------------------------------------------

TIniFile::TIniFile(std::string fileName) : TCustomIniFile(std::move(fileName)), doc_(std::make_unique<IniDocument>()) {}
TIniFile::~TIniFile() = default;

// Reparses the file on every call, so changes made to it elsewhere are seen; the returned
// reference reflects the latest load.
const IniDocument& TIniFile::Document() {
    Load(FileName(), *doc_);
    return *doc_;
}

std::string TIniFile::ReadString(const std::string& section, const std::string& ident, const std::string& def) {
    const std::string* v = Document().Value(section, ident);
    return v ? *v : def;
}

// Load, change, save: the file is reloaded first so that its current content, not a stale copy, is
// what gets saved. All three parts are trimmed, matching the trimming Parse applies when reading.
void TIniFile::WriteString(const std::string& section, const std::string& ident, const std::string& value) {
    CheckWritable(section, ident, value);
    Load(FileName(), *doc_);
    doc_->Set(Trim(section), Trim(ident), Trim(value));
    Save(FileName(), *doc_);
}

void TIniFile::ReadSection(const std::string& section, TStrings& strings) {
    FillSection(Document(), section, strings, false);
}

void TIniFile::ReadSections(TStrings& strings) { FillSections(Document(), strings); }

void TIniFile::ReadSectionValues(const std::string& section, TStrings& strings) {
    FillSection(Document(), section, strings, true);
}

void TIniFile::EraseSection(const std::string& section) {
    Load(FileName(), *doc_);
    // Saves only when something was erased, so a missing section leaves the file untouched;
    // DeleteKey does the same for keys.
    if (doc_->Erase(section)) Save(FileName(), *doc_);
}

void TIniFile::DeleteKey(const std::string& section, const std::string& ident) {
    Load(FileName(), *doc_);
    if (doc_->EraseKey(section, ident)) Save(FileName(), *doc_);
}

// --- TMemIniFile ---------------------------------------------------------------------------

TMemIniFile::TMemIniFile(std::string fileName)
    : TCustomIniFile(std::move(fileName)), doc_(std::make_unique<IniDocument>()) {
    // Loaded once here; after that the file is not read again.
    Load(FileName(), *doc_);
}

TMemIniFile::~TMemIniFile() = default;

// Unlike TIniFile, this never rereads the file.
const IniDocument& TMemIniFile::Document() { return *doc_; }

std::string TMemIniFile::ReadString(const std::string& section, const std::string& ident, const std::string& def) {
    const std::string* v = doc_->Value(section, ident);
    return v ? *v : def;
}

void TMemIniFile::WriteString(const std::string& section, const std::string& ident, const std::string& value) {
    CheckWritable(section, ident, value);
    // The change stays in memory until UpdateFile is called.
    doc_->Set(Trim(section), Trim(ident), Trim(value));
}

void TMemIniFile::ReadSection(const std::string& section, TStrings& strings) {
    FillSection(*doc_, section, strings, false);
}

void TMemIniFile::ReadSections(TStrings& strings) { FillSections(*doc_, strings); }

void TMemIniFile::ReadSectionValues(const std::string& section, TStrings& strings) {
    FillSection(*doc_, section, strings, true);
}

// Nothing is written here; UpdateFile must follow for the change to reach the file.
void TMemIniFile::EraseSection(const std::string& section) { doc_->Erase(section); }
void TMemIniFile::DeleteKey(const std::string& section, const std::string& ident) { doc_->EraseKey(section, ident); }
void TMemIniFile::UpdateFile() { Save(FileName(), *doc_); }
void TMemIniFile::Clear() { doc_->Clear(); }

// Each section is followed by a blank line, the last one included, unlike Text.
void TMemIniFile::GetStrings(TStrings& strings) {
    strings.BeginUpdate();
    try {
        strings.Clear();
        for (const IniDocument::Section& s : doc_->sections) {
            strings.Add('[' + s.name + ']');
            for (const IniDocument::Entry& e : s.entries) strings.Add(e.key + '=' + e.value);
            strings.Add("");
        }
    } catch (...) {
        strings.EndUpdate();
        throw;
    }
    strings.EndUpdate();
}

void TMemIniFile::SetStrings(const TStrings& strings) {
    std::string text;
    // Lines are joined with "\n" and parsed, which replaces the whole document; lines that are
    // neither headers nor key lines are dropped.
    for (int i = 0; i < strings.Count(); ++i) text += strings.Strings(i) + '\n';
    doc_->Parse(text);
}

} // namespace tv
