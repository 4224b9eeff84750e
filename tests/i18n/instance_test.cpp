/*
 * Tests the gettext-style translation instance against small catalogs compiled into a temporary
 * directory. It covers lookups by domain and language, falling back from a country code such as
 * es_CO to its language es, choosing the language from environment variables, where the default
 * catalog directory lies, line ends, plural forms and damaged catalogs. The Translation fixture
 * builds four catalogs in its constructor. Each test creates its own instance, calls Bind to point
 * both domains at that directory, and picks a language with UseLanguage before translating. Tests
 * that need more catalogs build them into the same directory before they create the instance.
 */
#include <filesystem>
#include <gtest/gtest.h>

#include "core/exceptions.h"
#include "i18n/domain.h"
#include "i18n/gnugettextinstance.h"
#include "i18n/language.h"
#include "tests/i18n/catalogs.h"
#include "tests/support/tempdir.h"

using namespace i18ntest;
using tv::TGnuGettextInstance;

namespace {

class Translation : public ::testing::Test {
protected:
    Translation() {
        const std::string d = dir.path().string();
        // The Spanish default catalog carries a plural entry whose two forms are chosen by n != 1,
        // and a "Same" entry whose translation equals its id.
        BuildCatalog(d, "es", "default",
                     PoHeader("nplurals=2; plural=(n != 1);") +
                         "msgid \"Close\"\nmsgstr \"Cerrar\"\n\n"
                         "msgid \"Two\\nlines\"\nmsgstr \"Dos\\nlíneas\"\n\n"
                         "msgid \"Same\"\nmsgstr \"Same\"\n\n"
                         "msgid \"%d article\"\nmsgid_plural \"%d articles\"\n"
                         "msgstr[0] \"%d artículo\"\nmsgstr[1] \"%d artículos\"\n");
        // es_CO overrides only "Close", so every other es_CO lookup has to fall back to the es
        // catalogs.
        BuildCatalog(d, "es_CO", "default", PoHeader() + "msgid \"Close\"\nmsgstr \"Cerrar (Colombia)\"\n");
        // cport exists only for es, so any other language gets cport ids back unchanged.
        BuildCatalog(d, "es", "cport", PoHeader() + "msgid \"Port\"\nmsgstr \"Puerto\"\n");
        BuildCatalog(d, "de", "default", PoHeader() + "msgid \"Close\"\nmsgstr \"Schließen\"\n");
    }
    // Both domains share the fixture's directory; without this binding no catalog is found and
    // every lookup returns its id.
    void Bind(TGnuGettextInstance& gt) {
        gt.BindTextDomain("default", dir.path().string());
        gt.BindTextDomain("cport", dir.path().string());
    }

    tvtest::TempDir dir;
};

} // namespace

TEST_F(Translation, LooksUpByDomainAndLanguage) {
    TGnuGettextInstance gt;
    Bind(gt);
    gt.UseLanguage("es");
    EXPECT_EQ(gt.TranslateText("Close"), "Cerrar");
    EXPECT_EQ(gt.TranslateInDomain("cport", "Port"), "Puerto");
    // The default domain has no "Port" entry, and the lookup does not search cport, so the id
    // comes back.
    EXPECT_EQ(gt.TranslateInDomain("default", "Port"), "Port");
    // The domain name is matched regardless of case.
    EXPECT_EQ(gt.TranslateInDomain("CPORT", "Port"), "Puerto");
    EXPECT_EQ(gt.TranslateText("Not in any catalog"), "Not in any catalog");

    // SetTextDomain changes which domain TranslateText consults from then on.
    gt.SetTextDomain("cport");
    EXPECT_EQ(gt.TranslateText("Port"), "Puerto");

    // de_DE has no catalog of its own, so default resolves through de, while cport has no German
    // catalog at all.
    gt.UseLanguage("de_DE");
    EXPECT_EQ(gt.TranslateInDomain("default", "Close"), "Schließen");
    EXPECT_EQ(gt.TranslateInDomain("cport", "Port"), "Port");

    // Once disabled, the instance returns ids even where a catalog holds a translation.
    gt.SetEnabled(false);
    EXPECT_EQ(gt.TranslateInDomain("default", "Close"), "Close");
}

TEST_F(Translation, FallsBackFromTheCountryToTheLanguage) {
    TGnuGettextInstance gt;
    Bind(gt);
    struct Case {
        const char* language;
        const char* close;
        const char* port;
    } cases[] = {
        {"es_CO", "Cerrar (Colombia)", "Puerto"}, // "cport" has only "es"
        {"es_MX", "Cerrar", "Puerto"},
        {"es", "Cerrar", "Puerto"},
        {"fr_FR", "Close", "Port"},
        {"C", "Close", "Port"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        gt.UseLanguage(c.language);
        // LanguageCode reports the code exactly as set, not the catalog that answered, so es_MX
        // stays es_MX.
        EXPECT_EQ(gt.LanguageCode(), c.language);
        EXPECT_EQ(gt.TranslateText("Close"), c.close);
        EXPECT_EQ(gt.TranslateInDomain("cport", "Port"), c.port);
    }
}

TEST_F(Translation, ChoosesTheLanguageFromTheEnvironment) {
    struct Case {
        const char* lang;
        const char* lcAll;
        const char* lcMessages;
        const char* language;
        const char* chosen;
    } cases[] = {
        {"de_DE.UTF-8", "es_CO.UTF-8", nullptr, nullptr, "de_DE"},
        {"es_CO.ISO-8859-1", nullptr, nullptr, nullptr, "es_CO"},
        {nullptr, "es_CO.UTF-8", "de_DE", nullptr, "es_CO"},
        {nullptr, nullptr, "de_AT.UTF-8", "fr_FR", "de_AT"},
        {nullptr, nullptr, nullptr, "pt_BR:es_ES", "pt_BR"},
        // A LANG that names no language leaves the choice to the user's locale...
        {"C.UTF-8", nullptr, "de_AT.UTF-8", nullptr, "de_AT"},
        // ...and where nothing names one, the station's own setting holds.
        {"C.UTF-8", nullptr, nullptr, nullptr, "es_CO"},
        {"C", nullptr, nullptr, nullptr, "es_CO"},
        {"POSIX", nullptr, nullptr, nullptr, "es_CO"},
        {nullptr, "C", nullptr, nullptr, "es_CO"},
        {nullptr, nullptr, "POSIX", "C", "es_CO"},
        {nullptr, nullptr, nullptr, nullptr, "es_CO"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen);
        // Each variable is set for this iteration only, and a null value leaves it unset, so no
        // case sees another case's environment.
        ScopedEnv lang("LANG", c.lang), all("LC_ALL", c.lcAll), messages("LC_MESSAGES", c.lcMessages),
            language("LANGUAGE", c.language);
        // The language is read from the environment when the instance is constructed, which is why
        // each case makes a fresh one.
        TGnuGettextInstance gt;
        EXPECT_EQ(gt.LanguageCode(), c.chosen);
    }
    ScopedEnv lang("LANG", "de_DE.UTF-8");
    TGnuGettextInstance gt;
    Bind(gt);
    EXPECT_EQ(gt.TranslateText("Close"), "Schließen"); // from de, since de_DE has none
    // An empty code hands the choice back to the environment, which still holds LANG=de_DE.UTF-8.
    gt.UseLanguage("");
    EXPECT_EQ(gt.LanguageCode(), "de_DE");
}

TEST_F(Translation, DefaultDomainLooksBesideTheExecutable) {
    TGnuGettextInstance gt;
    const std::string exe = std::filesystem::read_symlink("/proc/self/exe").string();
    // The expected base is the executable's own directory, including its trailing slash, followed
    // by "locale".
    EXPECT_EQ(gt.BaseDirectory(), exe.substr(0, exe.rfind('/') + 1) + "locale");
    tv::TDomain domain("default");
    domain.SetDirectory(gt.BaseDirectory());
    domain.SetLanguageCode("es_CO");
    // The domain's directory is expected to gain a trailing slash; setting a language code does
    // not change it.
    EXPECT_EQ(domain.Directory(), gt.BaseDirectory() + "/");
}

TEST_F(Translation, KeepsLineEndsAndNeverAnswersTheEmptyIdWithTheHeader) {
    TGnuGettextInstance gt;
    Bind(gt);
    gt.UseLanguage("es");
    EXPECT_EQ(gt.TranslateText("Two\nlines"), "Dos\nlíneas");
    // The catalog has only the LF form, yet a CR LF id finds it and the CR is put back into the
    // translation.
    EXPECT_EQ(gt.TranslateText("Two\r\nlines"), "Dos\r\nlíneas");
    // Untranslated texts come back exactly as given.
    EXPECT_EQ(gt.TranslateText("Other\nlines"), "Other\nlines");
    EXPECT_EQ(gt.TranslateText("Other\r\nlines"), "Other\r\nlines");
    // An empty id returns the empty string, not the catalog header that the mo format stores under
    // the empty id.
    EXPECT_EQ(gt.TranslateText(""), "");
}

TEST_F(Translation, ChoosesPluralFormsByTheCatalogsExpression) {
    const std::string d = dir.path().string();
    // Polish has three forms; the catalog's expression decides, whatever the
    // language code says.
    BuildCatalog(d, "pl", "default",
                 PoHeader("nplurals=3; plural=(n==1 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2);") +
                     "msgid \"%d article\"\nmsgid_plural \"%d articles\"\n"
                     "msgstr[0] \"%d artykuł\"\nmsgstr[1] \"%d artykuły\"\nmsgstr[2] \"%d artykułów\"\n");
    // Without a Plural-Forms line the language's rule applies (Russian: three forms).
    BuildCatalog(d, "ru", "default",
                 PoHeader() + "msgid \"%d article\"\nmsgid_plural \"%d articles\"\n"
                              "msgstr[0] \"%d статья\"\nmsgstr[1] \"%d статьи\"\nmsgstr[2] \"%d статей\"\n",
                 "--no-hash");
    TGnuGettextInstance gt;
    Bind(gt);
    struct Case {
        const char* language;
        int count;
        const char* text;
    } cases[] = {
        {"es_MX", 1, "%d artículo"},  {"es_MX", 0, "%d artículos"}, {"es_MX", 2, "%d artículos"},
        {"es_MX", -1, "%d artículo"}, {"pl_PL", 1, "%d artykuł"},   {"pl_PL", 3, "%d artykuły"},
        {"pl_PL", 5, "%d artykułów"}, {"pl_PL", 22, "%d artykuły"}, {"pl_PL", 112, "%d artykułów"},
        {"ru_RU", 21, "%d статья"},   {"ru_RU", 3, "%d статьи"},    {"ru_RU", 11, "%d статей"},
        {"fr_FR", 1, "%d article"},   {"fr_FR", 5, "%d articles"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + std::to_string(c.count));
        gt.UseLanguage(c.language);
        EXPECT_EQ(gt.NTranslateInDomain("default", "%d article", "%d articles", c.count), c.text);
    }
    gt.UseLanguage("es");
    // An entry the catalog lacks falls back to the ids, using the same n != 1 choice.
    EXPECT_EQ(gt.NTranslateInDomain("default", "%d box", "%d boxes", 1), "%d box");
    EXPECT_EQ(gt.NTranslateInDomain("default", "%d box", "%d boxes", 7), "%d boxes");
}

TEST_F(Translation, BadCatalogsLeaveTextsUntranslated) {
    const std::string d = dir.path().string();
    const std::string entry = "msgid \"%d article\"\nmsgid_plural \"%d articles\"\n"
                              "msgstr[0] \"%d artículo\"\nmsgstr[1] \"%d artículos\"\n\n"
                              "msgid \"Close\"\nmsgstr \"Cerrar\"\n";
    // A plural expression that does not parse, one that divides by zero, one
    // that points past the forms.
    BuildCatalog(d, "xa", "default", PoHeader("nplurals=2; plural=n !!= 1;") + entry);
    BuildCatalog(d, "xb", "default", PoHeader("nplurals=2; plural=n % 0;") + entry);
    // With n*3, a count of 1 gives index 3, past the two forms, and 9 gives 27.
    BuildCatalog(d, "xc", "default", PoHeader("nplurals=2; plural=n*3;") + entry);
    // A catalog cut in half, and one whose string table points outside the file.
    const std::string good = ReadFile(BuildCatalog(d, "xd", "default", PoHeader() + entry));
    WriteFile(d + "/xd/LC_MESSAGES/default.mo", good.substr(0, good.size() / 2));
    std::filesystem::create_directories(d + "/xe/LC_MESSAGES");
    std::string lying = good;
    // Offset 16 of a mo file holds the offset of the translation table, and this overwrites one
    // byte of it.
    lying[16] = static_cast<char>(0xf0);
    WriteFile(d + "/xe/LC_MESSAGES/default.mo", lying);
    // A directory where the catalog should be.
    std::filesystem::create_directories(d + "/xf/LC_MESSAGES/default.mo");

    TGnuGettextInstance gt;
    Bind(gt);
    for (const char* language : {"xa", "xb", "xc"}) {
        SCOPED_TRACE(language);
        gt.UseLanguage(language);
        EXPECT_EQ(gt.NTranslateInDomain("default", "%d article", "%d articles", 1), "%d article");
        EXPECT_EQ(gt.NTranslateInDomain("default", "%d article", "%d articles", 9), "%d articles");
        EXPECT_EQ(gt.TranslateText("Close"), "Cerrar");
    }
    // A catalog that cannot be read is ignored as a whole, so even "Close" stays untranslated, the
    // same as for a language with no catalog.
    for (const char* language : {"xd", "xe", "xf", "missing"}) {
        SCOPED_TRACE(language);
        gt.UseLanguage(language);
        EXPECT_EQ(gt.TranslateText("Close"), "Close");
        EXPECT_EQ(gt.NTranslateInDomain("default", "%d article", "%d articles", 2), "%d articles");
    }
}

TEST_F(Translation, ATranslationThatIsNotUtf8RaisesTheCouldNotTranslateError) {
    const std::string d = dir.path().string();
    // "Close" is plain ASCII and translates, but the byte in the translation of "Year" is not
    // valid UTF-8.
    BuildCatalog(d, "xl", "default",
                 "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=ISO-8859-1\\n\"\n\n"
                 "msgid \"Close\"\nmsgstr \"Cerrar\"\n\nmsgid \"Year\"\nmsgstr \"A\xf1o\"\n");
    TGnuGettextInstance gt;
    Bind(gt);
    gt.UseLanguage("xl");
    EXPECT_EQ(gt.TranslateText("Close"), "Cerrar");
    try {
        gt.TranslateText("Year");
        ADD_FAILURE() << "no error";
    } catch (const tv::Exception& e) {
        // The error names the id being translated.
        EXPECT_EQ(e.Message(), "Error: Could not translate Year. Probably because the mo file doesn't contain "
                               "utf-8 encoded translations.");
    }
}
