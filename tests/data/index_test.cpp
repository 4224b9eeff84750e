// Indexes of the client dataset: Spanish order, descending and
// case-insensitive fields, bookmarks and RecNo across re-indexing, searching.
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <numeric>

#include "core/variant.h"
#include "data/fixture.h"
#include "framework/data/valuecompare.h"

using namespace tv;
using namespace tvtest;

namespace {

struct IndexTest : ::testing::Test {
    ArticleModule m;
    void SetUp() override {
        m.Fill(Articulos());
        m.OpenClient();
    }
    std::string Current() { return m.cds->FieldByName("NOMBRE")->AsString(); }
    std::vector<std::string> Sorted(std::initializer_list<const char*> names) { return {names.begin(), names.end()}; }
};

} // namespace

TEST_F(IndexTest, SpanishTextSortsAccentsBesideTheirLetterAndEnyeAfterN) {
    m.cds->AddIndex("ixNombre", "NOMBRE", {}, "", "NOMBRE");
    m.cds->SetIndexName("ixNombre");
    const auto ascending = Sorted({"árbol de Navidad", "Arroz", "azúcar", "Café", "Éxito 'especial'", "nabo", "Ñame",
                                   "ñoquis", "Oliva", "Zanahoria"});
    EXPECT_EQ(m.Names(), ascending);

    m.cds->AddIndex("ixNombreDesc", "NOMBRE", {ixDescending, ixCaseInsensitive});
    m.cds->SetIndexName("ixNombreDesc");
    EXPECT_EQ(m.Names(), std::vector<std::string>(ascending.rbegin(), ascending.rend()));
}

TEST_F(IndexTest, DescFieldsTurnOnlyTheirFieldAround) {
    m.cds->AddIndex("ixActivoCodigo", "ACTIVO;CODIGO", {}, "CODIGO");
    m.cds->SetIndexName("ixActivoCodigo");
    std::vector<int> codes;
    for (m.cds->First(); !m.cds->Eof(); m.cds->Next()) codes.push_back(m.cds->FieldByName("CODIGO")->AsInteger());
    EXPECT_EQ(codes, (std::vector<int>{10, 3, 9, 8, 7, 6, 5, 4, 2, 1}));
    m.cds->SetIndexFieldNames("CODIGO");
    EXPECT_TRUE(m.cds->FieldByName("CODIGO")->IsIndexField());
    EXPECT_FALSE(m.cds->FieldByName("NOMBRE")->IsIndexField());
    EXPECT_EQ(m.cds->IndexName(), "");
    EXPECT_EQ(m.Names().front(), "Arroz");
}

TEST_F(IndexTest, BookmarksSurviveReindexingAndCompareInIndexOrder) {
    ASSERT_TRUE(m.cds->Locate("CODIGO", 9, {}));
    const TBookmark name = m.cds->Bookmark();
    ASSERT_TRUE(m.cds->Locate("CODIGO", 1, {}));
    const TBookmark rice = m.cds->Bookmark();

    EXPECT_GT(m.cds->CompareBookmarks(rice, name), 0) << "default order: Ñame was read before Arroz";
    m.cds->SetIndexFieldNames("CODIGO");
    EXPECT_EQ(Current(), "Arroz") << "the current record stays current";
    EXPECT_EQ(m.cds->RecNo(), 1);
    EXPECT_LT(m.cds->CompareBookmarks(rice, name), 0);
    EXPECT_EQ(m.cds->CompareBookmarks(name, name), 0);
    EXPECT_LT(m.cds->CompareBookmarks("", name), 0);

    m.cds->AddIndex("ixDesc", "CODIGO", {ixDescending});
    m.cds->SetIndexName("ixDesc");
    EXPECT_GT(m.cds->CompareBookmarks(rice, name), 0);
    EXPECT_EQ(m.cds->RecNo(), 10);
    m.cds->GotoBookmark(name);
    EXPECT_EQ(Current(), "Ñame");
    EXPECT_EQ(m.cds->RecNo(), 2);
    EXPECT_TRUE(m.cds->BookmarkValid(name));

    // The grid's sorting: drop and add its index again, then back to no index.
    m.cds->AddIndex("SortIndexEh", "NOMBRE", {}, "NOMBRE");
    m.cds->SetIndexName("SortIndexEh");
    EXPECT_EQ(m.Names().front(), "Zanahoria");
    m.cds->DeleteIndex("SortIndexEh");
    EXPECT_EQ(m.cds->IndexName(), "");
    EXPECT_EQ(m.Names().front(), "Zanahoria") << "the default order is the order read";
    EXPECT_EQ(Current(), "Ñame");

    m.cds->Delete();
    EXPECT_FALSE(m.cds->BookmarkValid(name));
    EXPECT_THROW(m.cds->GotoBookmark(name), EDatabaseError);
}

TEST_F(IndexTest, UnknownIndexesAndFieldsRaiseAndKeepTheOrder) {
    m.cds->SetIndexFieldNames("CODIGO");
    m.cds->Last();
    try {
        m.cds->SetIndexName("ixNada");
        FAIL();
    } catch (const EDatabaseError& e) {
        EXPECT_STREQ(e.what(), "CArticulos: Index 'ixNada' not found");
    }
    EXPECT_THROW(m.cds->SetIndexFieldNames("CODIGO;NADA"), EDatabaseError);
    EXPECT_THROW(m.cds->AddIndex("ix", "NADA", {}), EDatabaseError);
    EXPECT_THROW(m.cds->DeleteIndex("ixNada"), EDatabaseError);
    EXPECT_EQ(m.cds->IndexFieldNames(), "CODIGO");
    EXPECT_EQ(m.cds->FieldByName("CODIGO")->AsInteger(), 10);
    EXPECT_EQ(m.cds->RecNo(), 10);
    m.cds->Prior();
    EXPECT_EQ(m.cds->FieldByName("CODIGO")->AsInteger(), 9);
}

TEST_F(IndexTest, LocateWithPartialAndCaseInsensitiveKeys) {
    struct Case {
        const char* key;
        TLocateOptions options;
        const char* found; // null: not found
    };
    const Case cases[] = {
        {"ñam", {loPartialKey, loCaseInsensitive}, "Ñame"},
        {"ÑAME", {loCaseInsensitive}, "Ñame"},
        {"ñame", {}, nullptr},
        {"Ñam", {}, nullptr},
        {"Ñam", {loPartialKey}, "Ñame"},
        {"ar", {loPartialKey}, nullptr},
        {"ar", {loPartialKey, loCaseInsensitive}, "Arroz"},
        {"ÁRBOL", {loPartialKey, loCaseInsensitive}, "árbol de Navidad"},
        {"Éxito 'especial'", {}, "Éxito 'especial'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        m.cds->First();
        EXPECT_EQ(m.cds->Locate("NOMBRE", Variant(c.key), c.options), c.found != nullptr);
        EXPECT_EQ(Current(), c.found ? c.found : "Zanahoria") << "a failed search does not move";
    }
    EXPECT_TRUE(m.cds->Locate("ACTIVO;CODIGO", VarArrayOf({false, 10}), {}));
    EXPECT_EQ(Current(), "ñoquis");
    EXPECT_TRUE(m.cds->Locate("FECHA", Null(), {}));
    EXPECT_EQ(Current(), "nabo");
}

TEST_F(IndexTest, LookupAnswersWithoutMoving) {
    m.cds->Last();
    EXPECT_EQ(VarToStr(m.cds->Lookup("CODIGO", 2, "NOMBRE")), "azúcar");
    const Variant both = m.cds->Lookup("CODIGO", 5, "NOMBRE;ACTIVO");
    ASSERT_TRUE(both.IsArray());
    EXPECT_EQ(VarToStr(both[0]), "nabo");
    EXPECT_TRUE(both[1].AsBoolean());
    EXPECT_TRUE(m.cds->Lookup("CODIGO", 99, "NOMBRE").IsNull());
    EXPECT_EQ(Current(), "Café");
}

TEST_F(IndexTest, BadSearchesRaiseWithoutMoving) {
    m.cds->MoveBy(3);
    EXPECT_THROW(m.cds->Locate("NADA", 1, {}), EDatabaseError);
    EXPECT_THROW(m.cds->Locate("CODIGO", "uno", {}), EDatabaseError);
    EXPECT_THROW(m.cds->Locate("CODIGO;NOMBRE", 1, {}), EDatabaseError);
    EXPECT_THROW(m.cds->Lookup("CODIGO", 1, "NADA"), EDatabaseError);
    EXPECT_EQ(Current(), "Arroz");
    m.cds->Next();
    EXPECT_EQ(Current(), "nabo");
}

namespace {

// Rows numbered in I, with an integer N, a float F, a currency C, a boolean L,
// a variant V holding integers and floats, and two texts A and B (a null
// pointer: a null value), sorted by every kind of index, must come in the
// order the comparison of the stored field values gives, ties in the order
// rows were added, and rows must be found again by their bookmarks (the
// index's binary search) at their places. With `deleteSome`, some rows (the
// first among them) are deleted first, the change log kept, and are left out.
void ExpectIndexOrderAsRowComparison(const std::vector<std::pair<const char*, const char*>>& texts,
                                     bool deleteSome = false) {
    TComponent owner(nullptr);
    auto* data = new TClientDataSet(&owner);
    const std::string letters = "NFCLVAB";
    const TFieldType types[] = {ftInteger, ftFloat, ftCurrency, ftBoolean, ftVariant, ftString, ftString};
    data->FieldDefs().Add("I", ftInteger);
    for (std::size_t f = 0; f < letters.size(); ++f)
        data->FieldDefs().Add(letters.substr(f, 1), types[f], types[f] == ftString ? 60 : 0);
    data->CreateDataSet();
    const double reals[] = {-1e300, -2.5, -0.0, 0.0, 1e-300, 2.5, 7, HUGE_VAL, -HUGE_VAL, 2.5};
    std::vector<std::vector<Variant>> rows;
    const int count = static_cast<int>(texts.size());
    data->DisableControls();
    for (int i = 0; i < count; ++i) {
        const auto [a, b] = texts[static_cast<std::size_t>(i)];
        data->Append();
        data->FieldByName("I")->SetAsInteger(i);
        if (i % 29 != 7) data->FieldByName("N")->SetAsInteger(i % 3);
        if (i % 13 != 4) data->FieldByName("F")->SetAsFloat(reals[i % 10]);
        data->FieldByName("C")->SetAsCurrency(Currency::FromRaw(((i * 7) % 11 - 5) * 12345));
        if (i % 19 != 0) data->FieldByName("L")->SetAsBoolean(i % 5 < 2);
        data->FieldByName("V")->SetAsVariant(i % 4 == 0 ? Variant(i % 5) : Variant((i % 7) / 2.0));
        if (a) data->FieldByName("A")->SetAsString(a);
        if (b) data->FieldByName("B")->SetAsString(b);
        data->Post();
        std::vector<Variant> stored;
        for (std::size_t f = 0; f < letters.size(); ++f)
            stored.push_back(data->FieldByName(letters.substr(f, 1))->AsVariant());
        rows.push_back(std::move(stored));
    }
    data->EnableControls();
    // Rows deleted after the log is merged stay in the data, marked, for the
    // change log to send.
    if (deleteSome) data->MergeChangeLog();
    auto deleted = [&](int i) { return deleteSome && (i % 7 == 0 || i % 11 == 5); };
    for (int i = 0; i < count; ++i)
        if (deleted(i)) {
            ASSERT_TRUE(data->Locate("I", i, {}));
            data->Delete();
        }
    struct Case {
        const char* fields;
        TIndexOptions options;
        const char* desc;
        const char* caseIns;
    };
    // clang-format off
    const Case cases[] = {{"A;B", {}, "", "A;B"}, {"A;B", {}, "", ""}, {"A", {}, "A", "A"}, {"B;A", {}, "B", "A"},
                          {"B", {}, "", ""}, {"B;A", {ixDescending}, "", "B"}, {"A;B", {ixDescending}, "", ""},
                          {"N;A", {}, "", "A"}, {"A;N;B", {}, "N", "B"}, {"F;B", {}, "", ""}, {"L;F;N", {}, "F", ""},
                          {"C;A", {ixDescending}, "", "A"}, {"V;B", {}, "", ""}, {"L;V", {}, "V", ""}};
    // clang-format on
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << count << " rows, " << c.fields << " desc " << c.desc << " caseins "
                                        << c.caseIns);
        const std::string name = "ix" + std::to_string(n++);
        data->AddIndex(name, c.fields, c.options, c.desc, c.caseIns);
        data->SetIndexName(name);
        auto listed = [](const char* names, char f) { return std::string(names).find(f) != std::string::npos; };
        const bool allDesc = c.options.Contains(ixDescending);
        std::vector<int> expected;
        for (int i = 0; i < count; ++i)
            if (!deleted(i)) expected.push_back(i);
        std::stable_sort(expected.begin(), expected.end(), [&](int x, int y) {
            for (const char* f = c.fields; *f; ++f) {
                if (*f == ';') continue;
                const std::size_t at = letters.find(*f);
                const int r = CompareFieldValues(rows[static_cast<std::size_t>(x)][at],
                                                 rows[static_cast<std::size_t>(y)][at], listed(c.caseIns, *f));
                if (r != 0) return allDesc || listed(c.desc, *f) ? r > 0 : r < 0;
            }
            return false;
        });
        std::vector<int> got;
        std::vector<TBookmark> marks;
        for (data->First(); !data->Eof(); data->Next()) {
            got.push_back(data->FieldByName("I")->AsInteger());
            marks.push_back(data->Bookmark());
        }
        EXPECT_EQ(got, expected);
        for (std::size_t i = 0; i < marks.size(); i += std::max<std::size_t>(1, marks.size() / 97)) {
            data->GotoBookmark(marks[i]);
            EXPECT_EQ(data->RecNo(), static_cast<int>(i) + 1) << "row " << expected[i] << " found at its place";
        }
    }
}

} // namespace

TEST(IndexOrderTest, SortingAgreesWithTheRowByRowComparison) {
    // Texts sharing long beginnings, accents and case past them, characters
    // outside Latin-1, ill-formed bytes, empty texts, nulls and repeats.
    // clang-format off
    const char* const texts[] = {"Aceite de oliva extra virgen 1", "ACEITE DE OLIVA EXTRA VIRGEN 1",
                                 "Aceite de oliva extra virgén 1", "Aceite de oliva extra virgen", "Aceite de oliva",
                                 "aceite", "Ñame", "nabo", "", "€ 100", "\xC3", "\xC3\x83", "Ã", "zz\x80", nullptr,
                                 "Aceite de oliva extra virgen 1", "ñame", "Árbol", "arbol", nullptr, "10", "9"};
    // clang-format on
    const int count = static_cast<int>(std::size(texts));
    std::vector<std::pair<const char*, const char*>> rows;
    for (int i = 0; i < count; ++i) {
        // B is never null, so that its keys alone can order the rows.
        const char* b = texts[(i * 7 + 3) % count];
        rows.emplace_back(texts[i], b ? b : "Aceite de oliva extra virgen 2");
    }
    ExpectIndexOrderAsRowComparison(rows);
}

namespace {

// Enough rows that groups of ties are sorted in several rounds, on keys that
// differ only far in, only in their accents or case, or only in their length,
// and on texts whose case-sensitive keys begin one another.
std::vector<std::pair<const char*, const char*>> LargeRows(std::vector<std::string>& texts) {
    const char* const heads[] = {"",
                                 "Aceite de oliva extra virgen ",
                                 "ACEITE DE OLIVA EXTRA VIRGEN ",
                                 "Ñ",
                                 "n",
                                 "ñ",
                                 "é",
                                 "e",
                                 "E",
                                 "\xC3",
                                 "\xC3\x83",
                                 "€",
                                 "zz"};
    const char* const tails[] = {"", "1", "10", "9", " ", "a", "Á", "\x80"};
    for (const char* h : heads)
        for (const char* t : tails) texts.push_back(std::string(h) + t);
    std::vector<std::pair<const char*, const char*>> rows;
    const std::size_t m = texts.size();
    for (std::size_t i = 0; i < 1500; ++i)
        rows.emplace_back(i % 53 == 0 ? nullptr : texts[(i * 37) % m].c_str(),
                          i % 71 == 0 ? nullptr : texts[(i * 11 + 5) % m].c_str());
    return rows;
}

} // namespace

TEST(IndexOrderTest, LargeSortsAgreeWithTheRowByRowComparison) {
    std::vector<std::string> texts;
    ExpectIndexOrderAsRowComparison(LargeRows(texts));
}

TEST(IndexOrderTest, DeletedRowsAreLeftOutOfEveryIndex) {
    // The live rows are picked out as their keys are computed, and also when
    // a field's mixed kinds leave the order to the row comparison part way.
    std::vector<std::string> texts;
    ExpectIndexOrderAsRowComparison(LargeRows(texts), true);
}

TEST(IndexOrderTest, TiesFollowTheDefaultOrderOfInsertedRows) {
    // Rows inserted between others: their ties come where the default order
    // has them, not where they were added.
    TComponent owner(nullptr);
    auto* data = new TClientDataSet(&owner);
    data->FieldDefs().Add("I", ftInteger);
    data->FieldDefs().Add("A", ftString, 10);
    data->CreateDataSet();
    auto add = [&](int i, const char* a, bool insert) {
        insert ? data->Insert() : data->Append();
        data->FieldByName("I")->SetAsInteger(i);
        data->FieldByName("A")->SetAsString(a);
        data->Post();
    };
    add(0, "x", false);
    add(1, "y", false);
    add(2, "X", false);
    data->First();
    data->Next();
    add(3, "x", true); // before row 1
    data->First();
    add(4, "y", true); // before everything
    auto order = [&] {
        std::vector<int> got;
        for (data->First(); !data->Eof(); data->Next()) got.push_back(data->FieldByName("I")->AsInteger());
        return got;
    };
    ASSERT_EQ(order(), (std::vector<int>{4, 0, 3, 1, 2}));
    data->AddIndex("ixA", "A", {}, "", "A");
    data->SetIndexName("ixA");
    EXPECT_EQ(order(), (std::vector<int>{0, 3, 2, 4, 1}));
    data->AddIndex("ixADesc", "A", {ixDescending}, "", "A");
    data->SetIndexName("ixADesc");
    EXPECT_EQ(order(), (std::vector<int>{4, 1, 0, 3, 2}));
}
