// Fields: conversions, texts, validation, calculated and lookup fields,
// persistent fields, and bad input that must leave the data alone.
#include <gtest/gtest.h>
#include <tuple>

#include "core/formatsettings.h"
#include "core/streams.h"
#include "data/fixture.h"
#include "framework/data/clientdataset.h"
#include "framework/data/fields_blob.h"
#include "framework/data/fields_boolean.h"
#include "framework/data/fields_numeric.h"
#include "framework/data/fields_string.h"

using namespace tv;
using namespace tvtest;

namespace {

// Each test gets a fresh module filled from Articulos() with its client dataset open, and reads
// the current record as it stands after opening: the asserts below expect code 7, name Zanahoria,
// price 1500, dated 2026/01/15 and active.
struct FieldsTest : ::testing::Test {
    ArticleModule m;
    void SetUp() override {
        // FormatSettings is global, so dates here are written and parsed as yyyy/mm/dd only until
        // TearDown resets them, keeping the change out of later tests.
        FormatSettings.ShortDateFormat = "yyyy/mm/dd";
        m.Fill(Articulos());
        m.OpenClient();
    }
    void TearDown() override { ResetFormatSettings(); }
    // Goes through FieldByName, so a mistyped name makes the test throw EDatabaseError instead of
    // dereferencing a null field.
    TField* F(const char* name) { return m.cds->FieldByName(name); }
};

} // namespace

namespace {
// Owned by a dataset beside its fields, or watching one of them.
class TFieldWatcher : public TComponent {
public:
    using TComponent::TComponent;
    // The component this watcher registered with through FreeNotification; cleared when that
    // component reports its removal, so the pointer is never left dangling.
    TComponent* watched = nullptr;
    // Counts of opInsert and opRemove notices, heard either as a component owned by the dataset
    // beside its fields or as a free-notification client.
    int inserts = 0, removes = 0;

protected:
    void Notification(TComponent* component, TOperation operation) override {
        TComponent::Notification(component, operation);
        if (operation == opInsert) ++inserts;
        if (operation == opRemove) {
            ++removes;
            if (component == watched) watched = nullptr;
        }
    }
};
} // namespace

TEST_F(FieldsTest, DefaultFieldsAreMadeAfreshAtEachOpenAndTheOthersHearOfThem) {
    const int n = m.cds->FieldCount();
    // Owned by the dataset, so it hears every field the dataset inserts or removes; the stack
    // watcher below is owned by nothing and hears only PRECIO.
    auto* sibling = new TFieldWatcher(m.cds);
    TFieldWatcher watcher;
    watcher.watched = F("PRECIO");
    F("PRECIO")->FreeNotification(&watcher);
    F("PRECIO")->SetDisplayFormat("#,##0.00");
    F("PRECIO")->SetDisplayLabel("Precio de venta");
    // Closing frees the default fields: the sibling is the dataset's only component left, it heard
    // one remove per field, and the watcher's pointer was cleared.
    m.cds->Close();
    EXPECT_EQ(m.cds->FieldCount(), 0);
    EXPECT_EQ(m.cds->ComponentCount(), 1);
    EXPECT_EQ(sibling->removes, n);
    EXPECT_EQ(watcher.watched, nullptr);

    // Reopening makes new field objects, so the display format and label set above are gone and
    // PRECIO shows its plain value and its name.
    m.cds->Open();
    ASSERT_EQ(m.cds->FieldCount(), n);
    EXPECT_EQ(m.cds->ComponentCount(), n + 1);
    EXPECT_EQ(sibling->inserts, n);
    EXPECT_EQ(F("PRECIO")->Owner(), m.cds);
    EXPECT_EQ(F("PRECIO")->DisplayText(), "1500") << "a change to a default field does not outlive its dataset's close";
    EXPECT_EQ(F("PRECIO")->DisplayLabel(), "PRECIO");
}

TEST_F(FieldsTest, DefaultFieldsHaveTheClassAndTextsOfTheirType) {
    EXPECT_NE(dynamic_cast<TIntegerField*>(F("CODIGO")), nullptr);
    EXPECT_NE(dynamic_cast<TStringField*>(F("NOMBRE")), nullptr);
    EXPECT_NE(dynamic_cast<TFMTBCDField*>(F("PRECIO")), nullptr);
    EXPECT_NE(dynamic_cast<TBooleanField*>(F("ACTIVO")), nullptr);
    // The size of 30 comes from the field definition, and the same limit cuts longer texts written
    // below.
    EXPECT_EQ(F("NOMBRE")->Size(), 30);
    EXPECT_EQ(F("PRECIO")->Alignment(), taRightJustify);
    EXPECT_EQ(F("NOMBRE")->Alignment(), taLeftJustify);

    EXPECT_EQ(F("CODIGO")->AsString(), "7");
    EXPECT_EQ(F("FECHA")->AsString(), "2026/01/15");
    EXPECT_EQ(F("FECHA")->Text(), "2026/01/15");
    EXPECT_EQ(F("ACTIVO")->Text(), "True");
    EXPECT_EQ(F("PRECIO")->AsString(), "1500");
    EXPECT_DOUBLE_EQ(F("PRECIO")->AsFloat(), 1500.0);
    EXPECT_EQ(F("PRECIO")->AsCurrency(), Currency(1500));

    F("PRECIO")->SetDisplayFormat("#,##0.00");
    // With ',' as decimal separator and '.' for thousands in these settings, 1500 under "#,##0.00"
    // shows as 1.500,00.
    EXPECT_EQ(F("PRECIO")->DisplayText(), "1.500,00");
    // DisplayValues holds the true text before the semicolon and the false text after it; SetText
    // below parses through the same pair, so "No" sets false.
    dynamic_cast<TBooleanField*>(F("ACTIVO"))->SetDisplayValues("Sí;No");
    EXPECT_EQ(F("ACTIVO")->DisplayText(), "Sí");
    F("FECHA")->SetDisplayFormat("dd/mm/yyyy");
    EXPECT_EQ(F("FECHA")->DisplayText(), "15/01/2026");

    m.cds->Edit();
    F("ACTIVO")->SetText("No");
    EXPECT_FALSE(F("ACTIVO")->AsBoolean());
    // The comma is read as the decimal separator, and the field's two decimals round 1234,567 to
    // 1234,57.
    F("PRECIO")->SetAsString("1234,567");
    EXPECT_EQ(F("PRECIO")->AsString(), "1234,57") << "rounded to the field's two decimals";
    F("NOMBRE")->SetAsString(std::string(40, 'x'));
    EXPECT_EQ(F("NOMBRE")->AsString().size(), 30u) << "texts are cut to the field's size";
    F("FECHA")->SetText("");
    EXPECT_TRUE(F("FECHA")->IsNull());
    // Cancel drops every edit above so the fixture record keeps its filled values.
    m.cds->Cancel();
}

// Writers of many cells take each field's text appended to what they hold:
// the same text as DisplayText, for every kind of field, set or empty, with
// its own formats and text event.
TEST_F(FieldsTest, AppendedTextsAreTheDisplayTexts) {
    // A second dataset with one field of each listed type; only strings (20) and bytes (4) get a
    // size, the others take 0.
    TClientDataSet more(&m);
    for (const auto& [name, type] : std::vector<std::pair<const char*, TFieldType>>{{"ENTERO", ftInteger},
                                                                                    {"GRANDE", ftLargeint},
                                                                                    {"REAL", ftFloat},
                                                                                    {"PLATA", ftCurrency},
                                                                                    {"DECIMAL", ftBCD},
                                                                                    {"FECHA", ftDate},
                                                                                    {"HORA", ftTime},
                                                                                    {"MOMENTO", ftDateTime},
                                                                                    {"TEXTO", ftString},
                                                                                    {"SI", ftBoolean},
                                                                                    {"NOTA", ftMemo},
                                                                                    {"FOTO", ftGraphic},
                                                                                    {"BYTES", ftBytes}})
        more.FieldDefs().Add(name, type, type == ftString ? 20 : type == ftBytes ? 4 : 0);
    more.CreateDataSet();
    // The first record is posted with no values, so each field's text is also checked when null.
    more.Append();
    more.Post();
    more.Append();
    // The second record takes edge values: a number past 32 bits, a raw currency of -15 (that is
    // -0.0015 at four decimals) and a negative date-time.
    for (const auto& [name, value] :
         std::vector<std::pair<const char*, Variant>>{{"ENTERO", Variant(-42)},
                                                      {"GRANDE", Variant(9000000000LL)},
                                                      {"REAL", Variant(-1234.5678)},
                                                      {"PLATA", Variant(1234567.891)},
                                                      {"DECIMAL", Variant(Currency::FromRaw(-15))},
                                                      {"FECHA", Variant(TDateTime(45000))},
                                                      {"HORA", Variant(TDateTime(0.75))},
                                                      {"MOMENTO", Variant(TDateTime(-1.25))},
                                                      {"TEXTO", Variant("un texto de más de trece")},
                                                      {"SI", Variant(true)},
                                                      {"NOTA", Variant("nota")},
                                                      {"FOTO", Variant("x")},
                                                      {"BYTES", Variant("abcd")}})
        more.FieldByName(name)->SetValue(value);
    more.Post();
    // Walks every record and field and appends to a text that already holds something, so
    // AppendDisplayText must add to it and never replace it.
    auto expectAppended = [&](const char* when) {
        for (more.First(); !more.Eof(); more.Next())
            for (int i = 0; i < more.FieldCount(); ++i) {
                TField* f = more.Fields()[i];
                std::string text = "antes|";
                f->AppendDisplayText(text);
                EXPECT_EQ(text, "antes|" + f->DisplayText()) << f->FieldName() << " " << when;
            }
    };
    expectAppended("as they come");
    more.FieldByName("REAL")->SetDisplayFormat("#,##0.0");
    more.FieldByName("FECHA")->SetDisplayFormat("dddd d");
    more.FieldByName("ENTERO")->SetDisplayFormat("000000");
    // The event brackets only the display text, so the appended text must go through OnGetText
    // exactly as DisplayText does.
    more.FieldByName("TEXTO")->OnGetText = [](TField* f, std::string& text, bool display) {
        text = display ? "[" + f->AsString() + "]" : f->AsString();
    };
    expectAppended("with formats and an event");
}

TEST_F(FieldsTest, ValuesThatDoNotConvertRaiseAndChangeNothing) {
    m.cds->Edit();
    struct Case {
        const char* field;
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"CODIGO", "doce", "'doce' is not a valid integer value for field 'CODIGO'"},
        {"PRECIO", "mucho", "'mucho' is not a valid floating point value for field 'PRECIO'"},
        {"FECHA", "2026/13/45", "'2026/13/45' is not a valid date and time value for field 'FECHA'"},
        {"ACTIVO", "quizá", "'quizá' is not a valid boolean value for field 'ACTIVO'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        // Snapshot taken before the bad write, so the check after the catch proves the conversion
        // failure left the stored value as it was.
        const Variant before = F(c.field)->AsVariant();
        try {
            F(c.field)->SetAsString(c.text);
            // Reached only if SetAsString accepted the text.
            FAIL();
        } catch (const EDatabaseError& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
        EXPECT_TRUE(VarSameValue(F(c.field)->AsVariant(), before));
    }
    // Failed writes neither mark the record modified nor take the dataset out of edit state.
    EXPECT_FALSE(m.cds->Modified());
    EXPECT_EQ(m.cds->State(), dsEdit);
    m.cds->Cancel();

    // A field with no dataset still checks range in Normalize: 40000 lies outside what this field
    // accepts, so it throws.
    TSmallintField small(nullptr);
    small.SetFieldName("S");
    EXPECT_THROW(small.Normalize(Variant(40000)), EDatabaseError);
}

// A decimal field keeps a value exactly or refuses it: a currency up to four
// decimals, every digit of it shown; a double past them only while it reads
// back as the same decimal.
TEST_F(FieldsTest, DecimalsAreKeptWholeOrRefused) {
    // Three FMTBcd fields at scales 2, 4 and 6 and one BCD field at scale 4, all with precision
    // 18.
    TClientDataSet ds(&m);
    for (const auto& [name, type, size] :
         {std::tuple{"D2", ftFMTBcd, 2}, {"D4", ftFMTBcd, 4}, {"D6", ftFMTBcd, 6}, {"B", ftBCD, 4}})
        ds.FieldDefs().Add(name, type, size).SetPrecision(18);
    ds.CreateDataSet();
    ds.Append();
    TField *d2 = ds.FieldByName("D2"), *d4 = ds.FieldByName("D4"), *d6 = ds.FieldByName("D6");

    d4->SetAsCurrency(Currency::MaxValue());
    // At scale 4 the currency maximum keeps every digit: raw 9223372036854775807 reads
    // 922337203685477,5807.
    EXPECT_EQ(d4->AsString(), "922337203685477,5807");
    d4->SetDisplayFormat("#,##0.0000");
    EXPECT_EQ(d4->DisplayText(), "922.337.203.685.477,5807");
    // Those nineteen significant digits exceed precision 18, so converting to TBcd throws.
    EXPECT_THROW(d4->AsBCD(), EDatabaseError) << "nineteen digits are no TBcd";
    d4->SetAsCurrency(Currency::MinValue());
    EXPECT_EQ(d4->DisplayText(), "-922.337.203.685.477,5808");
    // Raw 1234567890123456789 at four decimals shows as 123456789012345,6789.
    ds.FieldByName("B")->SetAsCurrency(Currency::FromRaw(1234567890123456789));
    EXPECT_EQ(ds.FieldByName("B")->DisplayText(), "123456789012345,6789");
    d2->SetAsCurrency(Currency::MaxValue());
    // At scale 2 the maximum's fraction 0,5807 rounds to 0,58, so the raw value ends in 5800.
    EXPECT_EQ(d2->AsCurrency().Raw(), 9223372036854775800) << "rounded to the field's decimals";

    // Sixteen significant digits that read back from the double as the same six-decimal value, so
    // the field keeps them and reports the matching TBcd.
    d6->SetAsFloat(4503599627.370495);
    EXPECT_EQ(d6->AsString(), "4503599627,370495");
    EXPECT_EQ(d6->AsBCD(), TBcd(4503599627370495, 6));

    // Past the currency's range, or more digits than a double keeps at the scale.
    const Variant before = d2->AsVariant();
    // 1000000000000000 is above the currency maximum of about 922337203685477, so the string and
    // the TBcd are both refused.
    EXPECT_THROW(d2->SetAsString("1000000000000000"), EDatabaseError);
    EXPECT_THROW(d2->SetAsBCD(TBcd(999999999999999999, 0)), EDatabaseError);
    EXPECT_TRUE(VarSameValue(d2->AsVariant(), before));
    // These decimals do not read back exactly through a double at scale 6, so D6 refuses them and
    // keeps its earlier value.
    EXPECT_THROW(d6->SetAsString("123456789012,345678"), EDatabaseError);
    EXPECT_THROW(d6->SetAsBCD(TBcd(9007199254740999, 6)), EDatabaseError);
    EXPECT_EQ(d6->AsString(), "4503599627,370495");
    ds.Cancel();
}

TEST_F(FieldsTest, UnknownNamesAndWritesOutsideEditingAreClearErrors) {
    try {
        m.cds->FieldByName("PRECIOS");
        FAIL();
    } catch (const EDatabaseError& e) {
        // The not-found message is prefixed with the dataset's name, "CArticulos".
        EXPECT_STREQ(e.what(), "CArticulos: Field 'PRECIOS' not found");
    }
    // FindField matches names without regard to case and returns the same field object.
    EXPECT_EQ(m.cds->FindField("precio"), F("PRECIO"));
    // Writing while browsing throws and neither changes the value nor puts the dataset into edit.
    EXPECT_THROW(F("NOMBRE")->SetAsString("x"), EDatabaseError);
    EXPECT_EQ(F("NOMBRE")->AsString(), "Zanahoria");
    EXPECT_EQ(m.cds->State(), dsBrowse);

    // A semicolon-separated list of names returns an array with one value per name, in that order.
    const Variant values = m.cds->FieldValues("CODIGO;NOMBRE");
    ASSERT_TRUE(values.IsArray());
    EXPECT_EQ(values[0].AsInteger(), 7);
    m.cds->Edit();
    m.cds->SetFieldValues("CODIGO;NOMBRE", VarArrayOf({70, "Zanahoria roja"}));
    // Two names need an array of two values; a single value is refused.
    EXPECT_THROW(m.cds->SetFieldValues("CODIGO;NOMBRE", 1), EDatabaseError);
    m.cds->Post();
    EXPECT_EQ(F("CODIGO")->AsInteger(), 70);
}

TEST_F(FieldsTest, OnValidateCanRefuseAValueAndOnChangeFollowsAcceptedOnes) {
    int changes = 0;
    std::string seen;
    // The handler runs before the value is stored and reads the new one; throwing from it keeps
    // the previous value.
    F("NOMBRE")->OnValidate = [&](TField* f) {
        seen = f->AsString();
        if (f->AsString().empty()) throw EDatabaseError("Escriba un nombre");
    };
    F("NOMBRE")->OnChange = [&](TField*) { ++changes; };
    m.cds->Edit();
    F("NOMBRE")->SetAsString("Zanahorias");
    EXPECT_EQ(seen, "Zanahorias") << "the handler reads the value being written";
    EXPECT_THROW(F("NOMBRE")->SetAsString(""), EDatabaseError);
    EXPECT_EQ(F("NOMBRE")->AsString(), "Zanahorias");
    // Only the accepted write fired OnChange; the refused empty name did not.
    EXPECT_EQ(changes, 1);
    // OldValue still holds the value from before Edit, not the last accepted one.
    EXPECT_EQ(VarToStr(F("NOMBRE")->OldValue()), "Zanahoria");
    m.cds->Post();
}

TEST_F(FieldsTest, PersistentCalculatedAndLookupFieldsBelongToTheirModule) {
    // The dataset is closed so persistent fields can be attached before it opens again.
    m.cds->Close();
    // Fields declared by the module, as a stored form creates them.
    auto* codigo = new TIntegerField(&m);
    codigo->SetFieldName("CODIGO");
    codigo->SetDataSet(m.cds);
    auto* nombre = new TStringField(&m);
    nombre->SetFieldName("NOMBRE");
    nombre->SetSize(30);
    nombre->SetDataSet(m.cds);
    auto* total = new TFloatField(&m);
    total->SetFieldName("CON_IVA");
    // A calculated field holds no stored column; its value comes from OnCalcFields.
    total->SetFieldKind(fkCalculated);
    total->SetDataSet(m.cds);
    auto* precio = new TFMTBCDField(&m);
    precio->SetFieldName("PRECIO");
    precio->SetSize(2);
    precio->SetDataSet(m.cds);

    // A lookup into a second list: the name of the article with the code after this one.
    TClientDataSet lista(&m);
    lista.FieldDefs().Add("ID", ftInteger);
    lista.FieldDefs().Add("TEXTO", ftString, 20);
    lista.CreateDataSet();
    for (int i = 1; i <= 10; ++i) {
        lista.Append();
        lista.FieldByName("ID")->SetAsInteger(i);
        lista.FieldByName("TEXTO")->SetAsString("texto " + std::to_string(i));
        lista.Post();
    }
    // Lookup field: the record's CODIGO is matched against lista's ID and lista's TEXTO is
    // returned, so code 7 reads "texto 7".
    auto* texto = new TStringField(&m);
    texto->SetFieldName("TEXTO");
    texto->SetFieldKind(fkLookup);
    texto->SetKeyFields("CODIGO");
    texto->SetLookupDataSet(&lista);
    texto->SetLookupKeyFields("ID");
    texto->SetLookupResultField("TEXTO");
    texto->SetDataSet(m.cds);

    // For the fixture record 1500 × 1.19 gives 1785; after PRICE becomes 100 it recalculates to
    // 119.
    m.cds->OnCalcFields = [](TDataSet* ds) {
        ds->FieldByName("CON_IVA")->SetAsFloat(ds->FieldByName("PRECIO")->AsFloat() * 1.19);
    };
    m.cds->Open();
    EXPECT_FALSE(m.cds->DefaultFields());
    EXPECT_EQ(m.cds->FieldCount(), 5);
    EXPECT_EQ(m.cds->FindField("FECHA"), nullptr) << "only the declared fields";
    EXPECT_NEAR(total->AsFloat(), 1785.0, 1e-9);
    EXPECT_EQ(texto->AsString(), "texto 7");
    EXPECT_FALSE(total->CanModify());
    m.cds->Edit();
    // A calculated field cannot be written from outside OnCalcFields, even in edit state.
    EXPECT_THROW(total->SetAsFloat(1), EDatabaseError);
    precio->SetAsFloat(100);
    EXPECT_NEAR(total->AsFloat(), 119.0, 1e-9) << "recalculated as the record changes";
    // Changing the key field redoes the lookup at once: code 3 finds "texto 3".
    codigo->SetAsInteger(3);
    EXPECT_EQ(texto->AsString(), "texto 3");
    m.cds->Cancel();

    m.cds->Close();
    EXPECT_EQ(m.cds->FieldCount(), 5) << "closing keeps the module's fields";
    EXPECT_EQ(codigo->DataSet(), m.cds);
}

TEST_F(FieldsTest, MemoAndBlobValuesGoThroughStreams) {
    TClientDataSet notas(&m);
    notas.FieldDefs().Add("TEXTO", ftMemo);
    notas.FieldDefs().Add("FOTO", ftGraphic);
    notas.CreateDataSet();
    notas.Append();
    // The stream carries CRLF and non-ASCII bytes; SaveToStream must give back exactly the same
    // bytes.
    TStringStream in(std::string("línea 1\r\nlínea 2"));
    dynamic_cast<TBlobField*>(notas.FieldByName("TEXTO"))->LoadFromStream(in);
    // Built with an explicit length so the embedded zero byte is kept and all six bytes are
    // stored.
    notas.FieldByName("FOTO")->SetAsString(std::string("\x89PNG\0\1", 6));
    notas.Post();
    TStringStream out;
    dynamic_cast<TBlobField*>(notas.FieldByName("TEXTO"))->SaveToStream(out);
    EXPECT_EQ(out.DataString(), "línea 1\r\nlínea 2");
    EXPECT_EQ(notas.FieldByName("FOTO")->AsString().size(), 6u);
    // Blob fields display a marker of their type instead of their content.
    EXPECT_EQ(notas.FieldByName("TEXTO")->DisplayText(), "(MEMO)");
    EXPECT_EQ(notas.FieldByName("FOTO")->DisplayText(), "(GRAPHIC)");
    EXPECT_TRUE(notas.FieldByName("TEXTO")->IsValidChar('\n'));
    // An integer field accepts no letters, while a memo accepts a newline.
    EXPECT_FALSE(F("CODIGO")->IsValidChar('x'));
}

// A dataset opened again binds its fields as they stand: after a field's kind,
// place or name changed, after a field went, and over definitions in another
// order, each field reads its own column (or the error of a missing one).
TEST(FieldBinding, FieldsOpenedAgainFollowEachChangeOfThemAndOfTheDefinitions) {
    // The owner holds the persistent fields a and b, so they survive each Close and reopen below.
    TComponent owner;
    TClientDataSet ds(&owner);
    ds.FieldDefs().Add("A", ftInteger);
    ds.FieldDefs().Add("B", ftString, 10);
    auto* a = new TIntegerField(&owner);
    a->SetFieldName("A");
    a->SetDataSet(&ds);
    auto* b = new TStringField(&owner);
    b->SetFieldName("B");
    b->SetDataSet(&ds);
    ds.CreateDataSet();
    ds.Append();
    a->SetAsInteger(7);
    b->SetAsString("siete");
    ds.Post();
    const TDataPacket data = ds.Data();
    // SetData reopens the dataset from the packet, so each call binds the fields afresh before
    // reading them.
    auto reopen = [&](const TDataPacket& packet) {
        ds.SetData(packet);
        return std::make_pair(a->AsInteger(), b->AsString());
    };
    const auto both = std::make_pair(7, std::string("siete"));
    EXPECT_EQ(reopen(data), both);
    // Called a second time to show binding again over already-bound fields gives the same result.
    EXPECT_EQ(reopen(data), both);
    ds.Close();
    // Kind changes are made while closed and take effect at the next open.
    b->SetFieldKind(fkInternalCalc);
    EXPECT_EQ(reopen(data), both) << "an internal calculation still reads its column";
    ds.Close();
    b->SetFieldKind(fkCalculated);
    // A calculated field is not bound to the packet's B column, so it reads empty.
    EXPECT_EQ(reopen(data), std::make_pair(7, std::string()));
    ds.Close();
    b->SetFieldKind(fkData);
    EXPECT_EQ(reopen(data), both);
    // Moving B first changes no result, because fields bind to columns by name, not by position.
    b->SetIndex(0);
    EXPECT_EQ(reopen(data), both);
    // A packet with B's column first and a single row ("otro", 8); each field must still find its
    // own column.
    TDataPacket swapped;
    swapped.fields.push_back(data.fields[1]);
    swapped.fields.push_back(data.fields[0]);
    swapped.rows.push_back(TPacketRow{{Variant("otro"), Variant(8)}, {}, usUnmodified});
    EXPECT_EQ(reopen(swapped), std::make_pair(8, std::string("otro")));
    EXPECT_EQ(reopen(data), both);
    ds.Close();
    b->SetFieldName("C");
    // No column is named C, so opening fails with EDatabaseError.
    EXPECT_THROW(ds.SetData(data), EDatabaseError);
    b->SetFieldName("B");
    EXPECT_EQ(reopen(data), both);
    ds.Close();
    // Detached, b no longer counts among the dataset's fields, so only A is bound.
    b->SetDataSet(nullptr);
    ds.SetData(data);
    EXPECT_EQ(ds.FieldCount(), 1);
    EXPECT_EQ(a->AsInteger(), 7);
    delete b;
}
