// The font configuration the platform loads matches as fontconfig's own
// start-up does, and leaves the cases it does not read alike to fontconfig.
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "platform/gdi/fontconfiguration.h"
#include "support/scopedenv.h"
#include "support/tempdir.h"

using tv::win::LoadFontConfiguration;

namespace {

struct ConfigDeleter {
    void operator()(FcConfig* c) const { FcConfigDestroy(c); }
};
using Config = std::unique_ptr<FcConfig, ConfigDeleter>;

struct Request {
    const char* family; // null: no family at all
    int weight = FC_WEIGHT_REGULAR;
    int slant = FC_SLANT_ROMAN;
    double pixels = 0; // 0: none given
    const char* lang = nullptr;
};

FcPattern* Pattern(const Request& r) {
    FcPattern* p = FcPatternCreate();
    if (r.family) FcPatternAddString(p, FC_FAMILY, reinterpret_cast<const FcChar8*>(r.family));
    FcPatternAddInteger(p, FC_WEIGHT, r.weight);
    FcPatternAddInteger(p, FC_SLANT, r.slant);
    if (r.pixels > 0) FcPatternAddDouble(p, FC_PIXEL_SIZE, r.pixels);
    if (r.lang) FcPatternAddString(p, FC_LANG, reinterpret_cast<const FcChar8*>(r.lang));
    return p;
}

std::string Unparse(FcPattern* p) {
    FcChar8* s = FcNameUnparse(p);
    std::string out = s ? reinterpret_cast<const char*>(s) : "(none)";
    free(s);
    return out;
}

// What a configuration makes of a request: the pattern after its rules, the
// best font, and the fonts in the order a fallback list would take them.
std::string Answer(FcConfig* config, const Request& r) {
    FcPattern* p = Pattern(r);
    FcConfigSubstitute(config, p, FcMatchPattern);
    FcDefaultSubstitute(p);
    std::string out = "substituted: " + Unparse(p) + "\n";
    FcResult result;
    FcPattern* best = FcFontMatch(config, p, &result);
    out += "best: " + (best ? Unparse(best) : std::string("(none)")) + "\n";
    if (best) FcPatternDestroy(best);
    FcFontSet* sorted = FcFontSort(config, p, FcTrue, nullptr, &result);
    for (int i = 0; sorted && i < sorted->nfont; ++i) {
        FcChar8* file = nullptr;
        FcPatternGetString(sorted->fonts[i], FC_FILE, 0, &file);
        out += std::string("sorted: ") + (file ? reinterpret_cast<const char*>(file) : "?") + "\n";
    }
    if (sorted) FcFontSetDestroy(sorted);
    FcPatternDestroy(p);
    return out;
}

// The faces the stored forms use, the generic names, families that are and
// are not installed, and the styles, sizes and languages a match weighs.
const std::vector<Request>& Requests() {
    static const std::vector<Request> requests = {
        {"MS Sans Serif"},
        {"Arial", FC_WEIGHT_BOLD},
        {"Arial", FC_WEIGHT_REGULAR, FC_SLANT_ITALIC, 19},
        {"Liberation Sans", FC_WEIGHT_REGULAR, FC_SLANT_ROMAN, 11},
        {"Sans", FC_WEIGHT_BOLD, FC_SLANT_ROMAN, 11},
        {"sans-serif"},
        {"serif", FC_WEIGHT_LIGHT},
        {"monospace", FC_WEIGHT_REGULAR, FC_SLANT_OBLIQUE},
        {"Courier New", FC_WEIGHT_BOLD, FC_SLANT_ITALIC},
        {"Times New Roman"},
        {"Tahoma", FC_WEIGHT_REGULAR, FC_SLANT_ROMAN, 1000},
        {"Verdana"},
        {"DejaVu Sans Mono", FC_WEIGHT_BLACK},
        {"Arial Narrow"},
        {"Helvetica", FC_WEIGHT_REGULAR, FC_SLANT_ROMAN, 0, "es"},
        {"sans-serif", FC_WEIGHT_REGULAR, FC_SLANT_ROMAN, 0, "ar"},
        {"sans-serif", FC_WEIGHT_REGULAR, FC_SLANT_ROMAN, 0, "zh-cn"},
        {"Ningún tipo así"},
        {""},
        {nullptr},
    };
    return requests;
}

} // namespace

TEST(FontConfiguration, MatchesAsFontconfigsOwnStartUp) {
    Config own(LoadFontConfiguration());
    ASSERT_TRUE(own) << "the system's fonts.conf could not be read";
    Config theirs(FcInitLoadConfigAndFonts());
    ASSERT_TRUE(theirs);
    for (const Request& r : Requests())
        EXPECT_EQ(Answer(own.get(), r), Answer(theirs.get(), r)) << "family " << (r.family ? r.family : "(none)");
}

TEST(FontConfiguration, UsedOnceItIsTheCurrentConfiguration) {
    tv::win::UseFontConfiguration();
    tv::win::UseFontConfiguration();
    Config theirs(FcInitLoadConfigAndFonts());
    ASSERT_TRUE(theirs);
    for (const Request& r : Requests()) EXPECT_EQ(Answer(nullptr, r), Answer(theirs.get(), r));
}

// Files fontconfig's start-up mends or replaces are left to it.
TEST(FontConfiguration, LeavesToFontconfigWhatItWouldMend) {
    tvtest::TempDir dir;
    const std::string fonts = dir.file("fonts");
    const std::string cache = dir.file("cache");
    std::filesystem::create_directories(fonts);
    std::filesystem::create_directories(cache);
    struct Case {
        const char* name;
        std::string body; // empty: the file does not exist
        bool loaded;
    };
    const std::string head = "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig>\n";
    const std::vector<Case> cases = {
        {"with a cache folder", head + "<dir>" + fonts + "</dir>\n<cachedir>" + cache + "</cachedir>\n</fontconfig>\n",
         true},
        {"without a cache folder", head + "<dir>" + fonts + "</dir>\n</fontconfig>\n", false},
        {"not well formed", head + "<dir>" + fonts + "</dir>\n<cachedir>" + cache + "</cachedir>\n", false},
        {"missing", "", false},
    };
    for (const Case& c : cases) {
        const std::string file = dir.file(std::string(c.name) + ".conf");
        if (!c.body.empty()) std::ofstream(file) << c.body;
        tvtest::ScopedEnv env("FONTCONFIG_FILE", file.c_str());
        Config own(LoadFontConfiguration());
        EXPECT_EQ(bool(own), c.loaded) << c.name;
    }
}
