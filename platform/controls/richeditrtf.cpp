#include "platform/controls/richeditrtf.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <map>
#include <vector>

#include "core/strutils.h"
#include "platform/controls/richedit.h"

namespace tv::win {

namespace {

// Code page 1252 from 0x80 to 0x9F; the rest of the page is Latin-1.
constexpr char16_t kCp1252High[32] = {0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                      0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD,
                                      0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                      0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};

// Only bytes 0x80–0x9F need the table; for example 0x93 gives index 0x13 and so U+201C. Every
// other byte is already its own code point.
char32_t FromCp1252(unsigned char b) { return b >= 0x80 && b < 0xA0 ? char32_t(kCp1252High[b - 0x80]) : b; }

// An opening brace at this nesting depth makes Read return nullopt, so the state stack cannot grow
// past this size.
constexpr int kMaxDepth = 200;
// Font names stop growing at this many UTF-8 bytes. WrittenFace uses the same bound, so a written
// name reads back unchanged.
constexpr size_t kMaxFontName = 256; // bytes
// Size used when no \fs is given or when \fs is not positive: 24 half-points, which is 12 pt.
constexpr int kDefaultHalfPoints = 24;

// Destinations whose content is no text of the document.
bool SkippedDestination(std::string_view w) {
    // clang-format off
    static const char* const names[] = {
        "stylesheet", "info", "pict", "header", "headerl", "headerr", "headerf", "footer", "footerl", "footerr",
        "footerf", "footnote", "annotation", "object", "listtable", "listoverridetable", "rsidtbl", "generator",
        "xmlnstbl", "themedata", "colorschememapping", "datastore", "latentstyles", "pgdsctbl", "filetbl", "revtbl",
        "fldinst", "pntext", "pntxta", "pntxtb", "listtext", "nonshppict", "shppict", "shp", "userprops", "docvar",
        "bkmkstart", "bkmkend", "mmathPr", "operator", "author", "title", "subject", "comment", "keywords",
        "doccomm", "company", "category", "template", "fchars", "lchars", "private", "panose", "falt"};
    // clang-format on
    for (const char* n : names)
        if (w == n) return true;
    return false;
}

// Returns 0 for any word that is not listed, and Word treats 0 as "not a symbol". \tab and \line
// map to '\t' and '\v', the characters WriteRtf writes back as those words.
char32_t SymbolWord(std::string_view w) {
    static const std::pair<const char*, char32_t> symbols[] = {
        {"emdash", 0x2014},  {"endash", 0x2013},    {"bullet", 0x2022},    {"lquote", 0x2018},
        {"rquote", 0x2019},  {"ldblquote", 0x201C}, {"rdblquote", 0x201D}, {"emspace", 0x2003},
        {"enspace", 0x2002}, {"qmspace", 0x2005},   {"tab", U'\t'},        {"line", U'\v'}};
    for (const auto& s : symbols)
        if (w == s.first) return s.second;
    return 0;
}

// Single-pass RTF parser that builds a RichDocument. st_ is the state of the innermost open group
// and stack_ holds the states of the groups around it, so each closing brace restores the
// formatting in effect before that group. Font and color tables are collected into fonts_ and
// colors_ while their destination is active, and \f, \plain and \cf look them up later.
class RtfReader {
public:
    // Until an \f says otherwise, text takes the caller's face at the RTF default size. The
    // document's default format stays the caller's format.
    RtfReader(std::string_view in, const RichCharFormat& defaults) : in_(in), defaults_(defaults) {
        st_.chr = Plain(defaults.face);
        doc_.SetDefaultFormat(defaults);
    }

    // Returns nullopt when the input, after leading whitespace, does not start with {\rtf, or when
    // it nests too deep. Otherwise it returns the document at the close of the outermost group, or
    // at the end of input if that group never closes.
    std::optional<RichDocument> Read() {
        while (pos_ < in_.size() && (in_[pos_] == ' ' || in_[pos_] == '\r' || in_[pos_] == '\n' || in_[pos_] == '\t'))
            ++pos_;
        if (in_.substr(pos_, 5) != "{\\rtf") return std::nullopt;
        while (pos_ < in_.size()) {
            char c = in_[pos_++];
            if (c == '{') {
                if (int(stack_.size()) >= kMaxDepth) return std::nullopt;
                // A waiting high surrogate becomes U+FFFD here, in the formatting of the group it
                // appeared in, because a pair is never joined across a brace.
                FlushSurrogate();
                skip_ = 0;
                stack_.push_back(st_);
            } else if (c == '}') {
                FlushSurrogate();
                skip_ = 0;
                if (stack_.empty()) break;
                // A stack size of one means this brace closes the group opened by {\rtf.
                if (stack_.size() == 1) {
                    // The document's own group closes: its last paragraph
                    // keeps the formatting in effect there.
                    doc_.SetParaFormat(doc_.ParagraphCount() - 1, st_.para);
                    return std::move(doc_);
                }
                // A brace that closes an inner group restores the enclosing state.
                CloseGroup();
            } else if (c == '\\') {
                Control();
            } else if (c == '\r' || c == '\n') {
                // Line ends of the file are no text.
            } else {
                Byte(static_cast<unsigned char>(c));
            }
        }
        // Input that ends without closing the outer group still yields a document, and its last
        // paragraph keeps the paragraph format in effect at that point.
        FlushSurrogate();
        doc_.SetParaFormat(doc_.ParagraphCount() - 1, st_.para);
        return std::move(doc_);
    }

private:
    // Where Put sends characters: the document, the font table, the color table, or nowhere.
    enum class Dest { Text, FontTable, ColorTable, Skip };
    // Everything a brace group saves and restores. Because \* and the skipped destinations only
    // change dest in the current State, skipping ends at that group's closing brace.
    struct State {
        RichCharFormat chr;
        RichParaFormat para;
        int uc = 1;
        Dest dest = Dest::Text;
    };

    // What RTF text is before any formatting says otherwise.
    static RichCharFormat Plain(const std::string& face) {
        RichCharFormat f;
        f.face = face;
        f.halfPoints = kDefaultHalfPoints;
        return f;
    }

    // A font entry whose ';' never came is still stored when its group closes. When this brace
    // leaves the font table for the first time and no \f has set a face yet, the \deff font
    // becomes the face. For example, with \deff0 and {\fonttbl{\f0 Arial;}}, text before any \f is
    // set in Arial.
    void CloseGroup() {
        Dest closing = st_.dest;
        if (closing == Dest::FontTable && !fontName_.empty()) EndFont();
        st_ = stack_.back();
        stack_.pop_back();
        // The default font is known once its table is read.
        if (closing == Dest::FontTable && st_.dest != Dest::FontTable && !faceSet_) {
            if (auto it = fonts_.find(deff_); it != fonts_.end()) st_.chr.face = it->second;
            faceSet_ = true;
        }
    }

    // Stores the gathered name under the current \f number with trailing blanks removed. An
    // all-blank name stores nothing, and a repeated number overwrites the earlier entry.
    void EndFont() {
        std::string name = fontName_;
        while (!name.empty() && name.back() == ' ') name.pop_back();
        if (!name.empty()) fonts_[font_] = name;
        fontName_.clear();
    }

    // A character of the document or of the table being read.
    void Put(char32_t c) {
        if (skip_ > 0) {
            --skip_;
            return;
        }
        switch (st_.dest) {
        case Dest::Text:
            // A high surrogate waits for its low half. A second high surrogate first turns the
            // earlier one into U+FFFD.
            if (c >= 0xD800 && c <= 0xDBFF) {
                FlushSurrogate();
                high_ = c;
                return;
            }
            if (c >= 0xDC00 && c <= 0xDFFF) {
                c = high_ ? 0x10000 + ((high_ - 0xD800) << 10) + (c - 0xDC00) : 0xFFFD;
                high_ = 0;
            } else {
                FlushSurrogate();
            }
            if (c == 0) return;
            doc_.Append(c, st_.chr, st_.para);
            return;
        case Dest::FontTable:
            // ';' ends a font name. Other characters are appended as UTF-8 until the name holds
            // kMaxFontName or more bytes.
            if (c == U';')
                EndFont();
            else if (fontName_.size() < kMaxFontName)
                Utf8Append(fontName_, c);
            return;
        case Dest::ColorTable:
            // Each ';' closes one color entry. An entry without \red, \green or \blue is stored as
            // empty, and \cf treats an empty entry as the automatic color. The leading ';' in
            // {\colortbl ;...} therefore makes entry 0 empty.
            if (c == U';') {
                colors_.push_back(colorSeen_ ? std::optional<COLORREF>(color_) : std::nullopt);
                color_ = 0;
                colorSeen_ = false;
            }
            return;
        case Dest::Skip: return;
        }
    }

    // Turns a waiting, unpaired high surrogate into U+FFFD, but only when the current destination
    // is the document text.
    void FlushSurrogate() {
        if (!high_) return;
        high_ = 0;
        if (st_.dest == Dest::Text) doc_.Append(0xFFFD, st_.chr, st_.para);
    }

    // Raw bytes are code page 1252. Control bytes below 0x20 are dropped, except tab.
    void Byte(unsigned char b) {
        if (b == '\t') {
            Put(U'\t');
            return;
        }
        if (b < 0x20) return;
        Put(FromCp1252(b));
    }

    static int HexValue(char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    }

    // Called just after a backslash. A non-letter makes a one-character control symbol. Letters
    // make a control word, which may be followed by a signed number and then by one space that
    // belongs to the word.
    void Control() {
        if (pos_ >= in_.size()) return;
        char c = in_[pos_];
        if (!std::isalpha(static_cast<unsigned char>(c))) {
            ++pos_;
            switch (c) {
            case '\\':
            case '{':
            // An escaped backslash or brace is literal text.
            case '}': Put(char32_t(c)); return;
            case '~': Put(0xA0); return;
            case '_': Put(0x2011); return;
            case '-':
                // \- is an optional hyphen and adds no text, but like any other symbol it still
                // uses up one fallback character.
                if (skip_ > 0) --skip_;
                return; // an optional hyphen
            // \* marks the rest of the group as ignorable, whatever control word comes after it.
            case '*': st_.dest = Dest::Skip; return;
            case '\r':
            // A backslash before a line end is a paragraph break.
            case '\n': Put(U'\r'); return;
            case '\'': {
                // \'hh needs two hex digits. With fewer, only the backslash and quote are
                // consumed, and the characters that follow are read as ordinary text. For example,
                // \'e9 gives U+00E9.
                int hi = pos_ < in_.size() ? HexValue(in_[pos_]) : -1;
                int lo = pos_ + 1 < in_.size() ? HexValue(in_[pos_ + 1]) : -1;
                if (hi < 0 || lo < 0) return;
                pos_ += 2;
                Put(FromCp1252(static_cast<unsigned char>(hi * 16 + lo)));
                return;
            }
            default:
                if (skip_ > 0) --skip_;
                return;
            }
        }
        std::string word;
        // Words are cut to 32 letters and the remaining letters are consumed, so an overlong word
        // matches nothing.
        while (pos_ < in_.size() && std::isalpha(static_cast<unsigned char>(in_[pos_])) && word.size() < 32)
            word += in_[pos_++];
        while (pos_ < in_.size() && std::isalpha(static_cast<unsigned char>(in_[pos_]))) ++pos_;
        bool hasParam = false, negative = false;
        long long param = 0;
        // A '-' counts as a sign only when a digit follows it.
        if (pos_ < in_.size() && in_[pos_] == '-' && pos_ + 1 < in_.size() &&
            std::isdigit(static_cast<unsigned char>(in_[pos_ + 1]))) {
            negative = true;
            ++pos_;
        }
        while (pos_ < in_.size() && std::isdigit(static_cast<unsigned char>(in_[pos_]))) {
            hasParam = true;
            // Digits stop adding to the value once it reaches 10^11, so a long run of digits
            // cannot overflow. The extra digits are still consumed.
            if (param < 100000000000LL) param = param * 10 + (in_[pos_] - '0');
            ++pos_;
        }
        if (negative) param = -param;
        // One space after the word is its delimiter, not text.
        if (pos_ < in_.size() && in_[pos_] == ' ') ++pos_;
        Word(word, hasParam, param);
    }

    void Word(const std::string& w, bool hasParam, long long n) {
        if (w == "bin") {
            // Binary data of a skipped picture or object.
            pos_ += size_t(std::clamp<long long>(n, 0, (long long)(in_.size() - pos_)));
            return;
        }
        if (st_.dest == Dest::Skip) return;
        if (skip_ > 0 && w != "u") {
            --skip_;
            return;
        }
        // Toggle words: \b or \b1 turns the effect on, and \b0 turns it off.
        auto on = [&] { return !hasParam || n != 0; };
        if (w == "fonttbl") {
            st_.dest = Dest::FontTable;
        } else if (w == "colortbl") {
            st_.dest = Dest::ColorTable;
            // A new color table replaces any earlier one.
            colors_.clear();
            color_ = 0;
            colorSeen_ = false;
        } else if (SkippedDestination(w)) {
            st_.dest = Dest::Skip;
        } else if (w == "u") {
            skip_ = 0;
            long long v = n < 0 ? n + 65536 : n;
            if (v < 0 || v > 0xFFFF) v = 0xFFFD;
            Put(char32_t(v));
            skip_ = st_.uc;
        } else if (w == "uc") {
            st_.uc = int(std::clamp<long long>(n, 0, 10));
        } else if (st_.dest == Dest::FontTable) {
            // Inside the font table, \fN starts a new entry, and an unfinished name before it is
            // stored under the previous number. Other character words are ignored there.
            if (w == "f") {
                if (!fontName_.empty()) EndFont();
                font_ = int(std::clamp<long long>(n, 0, 1 << 20));
            }
        } else if (st_.dest == Dest::ColorTable) {
            // Each component is clamped to 0..255 and packed with red in the low byte; for example
            // \red255\green128\blue0 gives 0x0080FF.
            int v = int(std::clamp<long long>(n, 0, 255));
            if (w == "red")
                color_ = (color_ & 0xFFFF00) | COLORREF(v), colorSeen_ = true;
            else if (w == "green")
                color_ = (color_ & 0xFF00FF) | (COLORREF(v) << 8), colorSeen_ = true;
            else if (w == "blue")
                color_ = (color_ & 0x00FFFF) | (COLORREF(v) << 16), colorSeen_ = true;
        } else if (w == "deff") {
            deff_ = int(std::clamp<long long>(n, 0, 1 << 20));
        } else if (w == "f") {
            // An unknown \f number keeps the current face. It still counts as a face having been
            // set, so the \deff face is not applied afterwards.
            if (auto it = fonts_.find(int(std::clamp<long long>(n, 0, 1 << 20))); it != fonts_.end())
                st_.chr.face = it->second;
            faceSet_ = true;
        } else if (w == "fs") {
            // A size of zero or below falls back to the default, and large sizes are capped.
            st_.chr.halfPoints = n > 0 ? int(std::min<long long>(n, 3276)) : kDefaultHalfPoints;
        } else if (w == "b") {
            st_.chr.bold = on();
        } else if (w == "i") {
            st_.chr.italic = on();
        } else if (w == "strike") {
            st_.chr.strike = on();
        } else if (w == "ulnone") {
            st_.chr.underline = false;
        } else if (w == "ul" || w == "uld" || w == "uldb" || w == "ulw" || w == "uldash" || w == "ulth" ||
                   w == "ulwave") {
            // Every listed underline style becomes plain underline.
            st_.chr.underline = on();
        } else if (w == "cf") {
            size_t i = size_t(std::clamp<long long>(n, 0, 1 << 20));
            // \cf0, an index past the table, or an empty entry all mean the automatic color.
            if (i > 0 && i < colors_.size() && colors_[i]) {
                st_.chr.autoColor = false;
                st_.chr.color = *colors_[i];
            } else {
                st_.chr.autoColor = true;
                st_.chr.color = 0;
            }
        } else if (w == "plain") {
            auto it = fonts_.find(deff_);
            // \plain restarts from a default RichCharFormat, using the \deff face when the table
            // has it and the caller's face otherwise, at the default size.
            st_.chr = Plain(it != fonts_.end() ? it->second : defaults_.face);
        } else if (w == "pard") {
            // \pard resets the paragraph format to RichParaFormat's defaults.
            st_.para = RichParaFormat{};
        } else if (w == "ql") {
            st_.para.alignment = PFA_LEFT;
        } else if (w == "qc") {
            st_.para.alignment = PFA_CENTER;
        } else if (w == "qr") {
            st_.para.alignment = PFA_RIGHT;
        } else if (w == "qj") {
            st_.para.alignment = PFA_JUSTIFY;
        } else if (w == "par") {
            // \par inserts the document's paragraph break, '\r'.
            Put(U'\r');
        } else if (char32_t s = SymbolWord(w)) {
            Put(s);
        }
    }

    std::string_view in_;
    size_t pos_ = 0;
    RichCharFormat defaults_;
    State st_;
    std::vector<State> stack_;
    RichDocument doc_;
    // Font table, mapping each \f number to its face name.
    std::map<int, std::string> fonts_;
    // font_ is the number of the font entry being read; deff_ is the \deff number.
    int font_ = 0, deff_ = 0;
    std::string fontName_;
    // Set once a face has come from \f, or from \deff after the font table has been read.
    bool faceSet_ = false;
    // Color table by index; an empty optional stands for the automatic color.
    std::vector<std::optional<COLORREF>> colors_;
    COLORREF color_ = 0;
    bool colorSeen_ = false;
    int skip_ = 0;      // fallback characters still to skip after \uN
    char32_t high_ = 0; // a high surrogate waiting for its pair
};

std::string Escaped(char32_t c) {
    switch (c) {
    case U'\\': return "\\\\";
    case U'{': return "\\{";
    case U'}': return "\\}";
    default: break;
    }
    if (c >= 0x20 && c < 0x7F) return std::string(1, char(c));
    std::string out;
    auto unit = [&out](unsigned v) { out += "\\u" + std::to_string(int(std::int16_t(std::uint16_t(v)))) + "?"; };
    if (c > 0xFFFF) {
        c -= 0x10000;
        unit(0xD800 + (c >> 10));
        unit(0xDC00 + (c & 0x3FF));
    } else {
        unit(c);
    }
    return out;
}

// A face as the font table gives it back: a name ends at ";", is kept to
// what the reader keeps and loses its closing blanks.
std::string WrittenFace(const std::string& face) {
    std::string out;
    for (char32_t c : Utf8ToUtf32(face)) {
        if (out.size() >= kMaxFontName) break;
        // A ';' would end the entry in \fonttbl, so it is written as a blank.
        Utf8Append(out, c == U';' ? U' ' : c);
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();
    // An empty result falls back to RichCharFormat's default face, so every table entry has a
    // name.
    return out.empty() ? RichCharFormat{}.face : out;
}

} // namespace

// Text without explicit formatting takes its face from defaults. RtfReader::Read decides when
// nullopt comes back.
std::optional<RichDocument> ReadRtf(std::string_view bytes, const RichCharFormat& defaults) {
    return RtfReader(bytes, defaults).Read();
}

// Only the bytes before the first NUL are used. They pass through EnsureUtf8 and are inserted in
// the default format.
RichDocument ReadPlainText(std::string_view bytes, const RichCharFormat& defaults) {
    size_t nul = bytes.find('\0');
    if (nul != std::string_view::npos) bytes = bytes.substr(0, nul);
    RichDocument doc;
    doc.SetDefaultFormat(defaults);
    doc.Replace(0, 0, Utf8ToUtf32(EnsureUtf8(bytes)), defaults);
    return doc;
}

// Writes [start, end) as a NUL-terminated RTF document in two passes. The first pass fills the
// font and color tables so their indices are fixed. The second pass writes the body. Font 0 is the
// face of the first character, or the default face of an empty slice, which matches the \deff0 in
// the header.
std::string WriteRtf(const RichDocument& whole, int start, int end) {
    RichDocument doc = whole.Slice(start, end);
    std::vector<std::string> fonts;
    std::vector<COLORREF> colors;
    // Returns the zero-based index of a face, appending the face on first sight.
    auto fontIndex = [&fonts](const std::string& face) {
        auto it = std::find(fonts.begin(), fonts.end(), face);
        if (it != fonts.end()) return int(it - fonts.begin());
        fonts.push_back(face);
        return int(fonts.size()) - 1;
    };
    // Colors are numbered from 1 because entry 0 of the written table is the empty, automatic one;
    // the first distinct color gets \cf1.
    auto colorIndex = [&colors](COLORREF c) {
        auto it = std::find(colors.begin(), colors.end(), c);
        if (it != colors.end()) return int(it - colors.begin()) + 1;
        colors.push_back(c);
        return int(colors.size());
    };
    fontIndex(WrittenFace(doc.Empty() ? doc.DefaultFormat().face : doc.CharFormat(0).face));
    for (int i = 0; i < doc.Length(); ++i) {
        fontIndex(WrittenFace(doc.CharFormat(i).face));
        if (!doc.CharFormat(i).autoColor) colorIndex(doc.CharFormat(i).color);
    }

    std::string body;
    RichCharFormat cur;
    cur.face.clear(); // the first run states its font and size
    // -1 matches no real size, so \fs is always written for the first character.
    cur.halfPoints = -1;
    bool delimit = false; // a control word was written last
    auto word = [&](const std::string& w) {
        body += "\\" + w;
        delimit = true;
    };
    for (int p = 0; p < doc.ParagraphCount(); ++p) {
        const RichParaFormat& pf = doc.ParaFormat(p);
        // \pard and an alignment word are written only where the paragraph format changes. Left
        // alignment needs no word after \pard.
        if (p == 0 || !(pf == doc.ParaFormat(p - 1))) {
            word("pard");
            if (pf.alignment == PFA_CENTER)
                word("qc");
            else if (pf.alignment == PFA_RIGHT)
                word("qr");
            else if (pf.alignment == PFA_JUSTIFY)
                word("qj");
        }
        int from = doc.ParagraphStart(p), to = doc.ParagraphEnd(p);
        // Every paragraph except the last includes its '\r', which is then written as \par.
        if (to < doc.Length()) ++to; // with its break
        for (int i = from; i < to; ++i) {
            RichCharFormat f = doc.CharFormat(i);
            f.face = WrittenFace(f.face);
            if (f.face != cur.face) word("f" + std::to_string(fontIndex(f.face)));
            if (f.halfPoints != cur.halfPoints) word("fs" + std::to_string(f.halfPoints));
            if (f.bold != cur.bold) word(f.bold ? "b" : "b0");
            if (f.italic != cur.italic) word(f.italic ? "i" : "i0");
            if (f.underline != cur.underline) word(f.underline ? "ul" : "ulnone");
            if (f.strike != cur.strike) word(f.strike ? "strike" : "strike0");
            // \cf0 selects the automatic color; a fixed color uses its 1-based table index.
            if (f.autoColor != cur.autoColor || (!f.autoColor && f.color != cur.color))
                word(f.autoColor ? "cf0" : "cf" + std::to_string(colorIndex(f.color)));
            cur = f;
            char32_t c = doc.Text()[size_t(i)];
            if (c == U'\r') {
                // The line end after \par delimits the word, and the reader ignores line ends.
                body += "\\par\r\n";
                delimit = false;
            } else if (c == U'\t') {
                word("tab");
            } else if (c == U'\v') {
                word("line");
            } else {
                std::string piece = Escaped(c);
                // A space is needed only after a control word when the piece does not begin with a
                // backslash; otherwise its letters or digits would join the word. For example, \b
                // followed by "a" is written "\b a".
                if (delimit && piece[0] != '\\') body += ' ';
                body += piece;
                delimit = false;
            }
        }
    }

    std::string out = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl";
    for (size_t i = 0; i < fonts.size(); ++i) {
        out += "{\\f" + std::to_string(i) + "\\fnil ";
        for (char32_t c : Utf8ToUtf32(fonts[i])) out += Escaped(c);
        out += ";}";
    }
    out += "}\r\n";
    if (!colors.empty()) {
        // The table opens with an empty entry, index 0, for the automatic color.
        out += "{\\colortbl ;";
        for (COLORREF c : colors)
            out += "\\red" + std::to_string(c & 0xFF) + "\\green" + std::to_string((c >> 8) & 0xFF) + "\\blue" +
                   std::to_string((c >> 16) & 0xFF) + ";";
        out += "}\r\n";
    }
    out += "\\uc1" + body + "}\r\n";
    // The NUL byte is part of the returned string and counts in its size.
    out.push_back('\0');
    return out;
}

} // namespace tv::win
