/*
 * Checks the Variant type: the kind each C++ value is stored as, conversions between kinds and the
 * exact texts raised when they fail. It also covers comparisons that mix Null, Empty, numbers and
 * texts, one- and two-dimensional variant arrays, texts of every length as values, texts made
 * through a VariantTextRoom, and byte arrays. The fixture fixes ShortDateFormat, so dates turn
 * into text as yyyy/mm/dd. ErrorOf turns an expected EVariantError into its message.
 */
#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "core/variant.h"
#include "formatsettings_guard.h"

using namespace tv;

namespace {

class VariantTest : public FormatSettingsTest {
protected:
    void SetUp() override {
        FormatSettingsTest::SetUp();
        FormatSettings.ShortDateFormat = "yyyy/mm/dd";
    }
};

// Only EVariantError is caught; any other exception escapes and fails the test. Returning "no
// error" when nothing is thrown makes the mismatch visible in the expectation.
template <class F>
std::string ErrorOf(F&& f) {
    try {
        f();
    } catch (const EVariantError& e) {
        return e.Message();
    }
    return "no error";
}

// The kind comes from the C++ type. int16_t gives Smallint, int gives Integer, and both long long
// and size_t give Int64. An unsigned int above INT_MAX keeps its value (4000000000) rather than
// wrapping. A default-constructed Variant is Empty, not Null.
TEST_F(VariantTest, KindsAndTypes) {
    EXPECT_EQ(VarType(Variant()), varEmpty);
    EXPECT_EQ(VarType(Null()), varNull);
    EXPECT_EQ(VarType(Variant(std::int16_t{3})), varSmallint);
    EXPECT_EQ(VarType(Variant(3)), varInteger);
    EXPECT_EQ(VarType(Variant(3LL)), varInt64);
    EXPECT_EQ(VarType(Variant(std::size_t{3})), varInt64);
    EXPECT_EQ(Variant(4000000000u).AsInt64(), 4000000000LL);
    EXPECT_EQ(VarType(Variant(1.5)), varDouble);
    EXPECT_EQ(VarType(Variant(Currency(2))), varCurrency);
    EXPECT_EQ(VarType(Variant(TDateTime(45000.5))), varDate);
    EXPECT_EQ(VarType(Variant(true)), varBoolean);
    EXPECT_EQ(VarType(Variant("texto")), varString);
    EXPECT_TRUE(VarIsNull(Null()));
    EXPECT_TRUE(VarIsEmpty(Unassigned()));
    EXPECT_FALSE(VarIsNull(Variant()));
    EXPECT_EQ(VarTypeAsText(varArray | varVariant), "Array Variant");
}

// Rounding to an integer takes halves to even: "2.5" gives 2, 3.5 gives 4, and currency raw 25000
// (2.5) gives 2. True converts to -1 and Empty to 0. Currency prints its stored decimals without
// trailing zeros, so raw 12345 is 1.2345. Texts keep their UTF-8 bytes.
TEST_F(VariantTest, ConversionsFollowTheFrameworkRules) {
    UseDotDecimals();
    EXPECT_EQ(Variant("42").AsInteger(), 42);
    EXPECT_EQ(Variant("2.5").AsInteger(), 2); // halves to even
    EXPECT_EQ(Variant(3.5).AsInteger(), 4);
    EXPECT_EQ(Variant(true).AsInteger(), -1);
    EXPECT_EQ(Variant().AsInteger(), 0);
    EXPECT_DOUBLE_EQ(Variant("1234.5").AsDouble(), 1234.5);
    EXPECT_EQ(Variant("19.99").AsCurrency().Raw(), 199900);
    EXPECT_EQ(Variant(Currency::FromRaw(25000)).AsInteger(), 2);
    EXPECT_TRUE(Variant("true").AsBoolean());
    EXPECT_FALSE(Variant("0").AsBoolean());
    EXPECT_EQ(Variant(1.5).AsString(), "1.5");
    EXPECT_EQ(Variant(Currency::FromRaw(12345)).AsString(), "1.2345");
    EXPECT_EQ(Variant(false).AsString(), "False");
    EXPECT_EQ(Variant(EncodeDate(2024, 1, 9)).AsString(), "2024/01/09");
    EXPECT_EQ(Variant("2024/01/09").AsDateTime(), EncodeDate(2024, 1, 9));
    EXPECT_EQ(VarToStr(Null()), "");
    EXPECT_EQ(VarToStrDef(Null(), "-"), "-");
    EXPECT_EQ(VarAsType(Variant("7"), varInteger).VarType(), varInteger);
    EXPECT_EQ(Variant("ñandú").AsString(), "ñandú");
    // The settings decide how texts read.
    ResetFormatSettings();
    EXPECT_DOUBLE_EQ(Variant("1,5").AsDouble(), 1.5);
}

// Null converts to none of these kinds, unlike Empty. A text that is not a number fails with the
// "Could not convert" wording. A value too large for the target, such as 5000000000 for Integer or
// 1e300 for Currency, gives the overflow wording instead. Arrays do not convert to text.
TEST_F(VariantTest, FailedConversionsRaiseTheFrameworkTexts) {
    EXPECT_EQ(ErrorOf([] { Null().AsInteger(); }), "Could not convert variant of type (Null) into type (Integer)");
    EXPECT_EQ(ErrorOf([] { Null().AsDouble(); }), "Could not convert variant of type (Null) into type (Double)");
    EXPECT_EQ(ErrorOf([] { Null().AsString(); }), "Could not convert variant of type (Null) into type (String)");
    EXPECT_EQ(ErrorOf([] { Variant("abc").AsInteger(); }),
              "Could not convert variant of type (String) into type (Integer)");
    EXPECT_EQ(ErrorOf([] { Variant("abc").AsDateTime(); }),
              "Could not convert variant of type (String) into type (Date)");
    EXPECT_EQ(ErrorOf([] { Variant(5000000000LL).AsInteger(); }),
              "Overflow while converting variant of type (Int64) into type (Integer)");
    EXPECT_EQ(ErrorOf([] { Variant(1e300).AsCurrency(); }),
              "Overflow while converting variant of type (Double) into type (Currency)");
    EXPECT_EQ(ErrorOf([] {
                  VarArrayOf({1, 2}).AsString();
              }),
              "Could not convert variant of type (Array Variant) into type (String)");
}

// Null equals only Null and sorts below every value, even -100, while VarCompareValue reports it
// as not equal. Empty equals 0, "" and another Empty. A text beside a number is read as a number,
// so "9" < 10, but two texts compare as texts and case-sensitively, so "10" < "9". Int64 values
// past 2^53 still compare exactly, though 9007199254740993 and 9007199254740992 would be equal as
// doubles. An unreadable text makes == throw, whereas VarSameValue just returns false.
TEST_F(VariantTest, ComparisonsWithNullAndMixedKinds) {
    UseDotDecimals();
    EXPECT_TRUE(Null() == Null());
    EXPECT_FALSE(Null() == Variant(0));
    EXPECT_FALSE(Null() == Variant());
    EXPECT_TRUE(Null() < Variant(-100));
    EXPECT_FALSE(Variant(-100) < Null());
    EXPECT_EQ(VarCompareValue(Null(), Variant(1)), TVariantRelationship::vrNotEqual);
    EXPECT_EQ(VarCompareValue(Null(), Null()), TVariantRelationship::vrEqual);
    EXPECT_TRUE(Variant() == Variant(0));
    EXPECT_TRUE(Variant() == Variant(""));
    EXPECT_TRUE(Variant() == Variant());
    EXPECT_TRUE(Variant(3) == Variant(3.0));
    EXPECT_TRUE(Variant(3) == Variant(Currency(3)));
    EXPECT_TRUE(Variant("10") == Variant(10));
    EXPECT_TRUE(Variant("9") < Variant(10));   // read as a number beside a number
    EXPECT_TRUE(Variant("10") < Variant("9")); // texts compare as texts
    EXPECT_FALSE(Variant("abc") == Variant("ABC"));
    EXPECT_TRUE(Variant("árbol") < Variant("bote"));
    EXPECT_TRUE(Variant(Currency::FromRaw(1)) > Variant(0));
    EXPECT_TRUE(Variant(9007199254740993LL) > Variant(9007199254740992LL));
    EXPECT_THROW((void)(Variant("abc") == Variant(1)), EVariantTypeCastError);
    EXPECT_THROW((void)(VarArrayOf({1}) == Variant(1)), EVariantError);
    EXPECT_FALSE(VarSameValue(Variant("abc"), Variant(1)));
    EXPECT_TRUE(VarSameValue(Null(), Null()));
}

// VarArrayOf makes a zero-based, one-dimensional array of variants, so three elements span 0..2.
TEST_F(VariantTest, VariantArrays) {
    Variant a = VarArrayOf({1, "dos", Null()});
    EXPECT_TRUE(VarIsArray(a));
    EXPECT_EQ(VarType(a), varArray | varVariant);
    EXPECT_EQ(VarArrayDimCount(a), 1);
    EXPECT_EQ(VarArrayLowBound(a, 1), 0);
    EXPECT_EQ(VarArrayHighBound(a, 1), 2);
    EXPECT_EQ(a[1].AsString(), "dos");
    EXPECT_TRUE(VarIsNull(a[2]));

    // Arrays copy by value.
    Variant b = a;
    b.SetElement(0, 100);
    EXPECT_EQ(a[0].AsInteger(), 1);
    EXPECT_EQ(b[0].AsInteger(), 100);

    // Bounds come in low/high pairs, one pair per dimension: {1,2,0,2} is rows 1..2 by columns
    // 0..2, with Integer elements starting at 0. VarArrayPut converts the value to the element
    // kind, so "7" is stored as Integer 7. VarArrayRedim moves the high bound of the last
    // dimension to 4, keeping the values and zeroing the new slots.
    Variant m = VarArrayCreate({1, 2, 0, 2}, varInteger);
    EXPECT_EQ(VarArrayDimCount(m), 2);
    EXPECT_EQ(VarArrayGet(m, {2, 2}).AsInteger(), 0);
    VarArrayPut(m, Variant("7"), {2, 1});
    EXPECT_EQ(VarArrayGet(m, {2, 1}).VarType(), varInteger);
    EXPECT_EQ(VarArrayGet(m, {2, 1}).AsInteger(), 7);
    VarArrayRedim(m, 4);
    EXPECT_EQ(VarArrayHighBound(m, 2), 4);
    EXPECT_EQ(VarArrayGet(m, {2, 1}).AsInteger(), 7);
    EXPECT_EQ(VarArrayGet(m, {1, 4}).AsInteger(), 0);

    // A high bound one below the low bound gives a dimension with no elements. An odd count of
    // bounds, or a high bound further below the low one, fails.
    Variant empty = VarArrayCreate({0, -1}, varVariant);
    EXPECT_EQ(VarArrayHighBound(empty, 1), -1);

    // The bounds error covers three cases: an index past the high bound, the wrong number of
    // indices, and a dimension that does not exist. Storing a text that does not read as an
    // integer into the Integer array fails as a conversion instead.
    EXPECT_EQ(ErrorOf([&] { a[3]; }), "Variant or safe array index out of bounds");
    EXPECT_EQ(ErrorOf([&] { VarArrayGet(m, {1}); }), "Variant or safe array index out of bounds");
    EXPECT_EQ(ErrorOf([&] { VarArrayLowBound(a, 2); }), "Variant or safe array index out of bounds");
    EXPECT_EQ(ErrorOf([] { Variant(5)[0]; }), "Variant is not an array");
    EXPECT_EQ(ErrorOf([] { VarArrayCreate({0}, varInteger); }), "Error creating variant or safe array");
    EXPECT_EQ(ErrorOf([] { VarArrayCreate({3, 1}, varInteger); }), "Error creating variant or safe array");
    EXPECT_EQ(ErrorOf([&] {
                  VarArrayPut(m, Variant("x"), {1, 1});
              }),
              "Could not convert variant of type (String) into type (Integer)");
}

// Short texts sit in the variant itself and long ones in a block shared by
// copies: both must behave as plain values, across the limit and when a copy
// changes, moves or outlives the original.
TEST_F(VariantTest, TextsOfEveryLengthAreValues) {
    // The texts cover the empty one, an embedded NUL byte, 13 and 14 characters, a multi-byte
    // UTF-8 text and 5000 bytes.
    const std::string nul("a\0b", 3);
    for (const std::string& text : {std::string(), nul, std::string(13, 'x'), std::string(14, 'y'),
                                    std::string("Artículo de prueba número 12345"), std::string(5000, 'z')}) {
        SCOPED_TRACE(text.size());
        Variant v(text);
        EXPECT_EQ(v.AsString(), text);
        EXPECT_EQ(VarToBytes(v), text);
        Variant copy = v;
        // The moved-from variant is left Empty, and reassigning v afterwards must not disturb the
        // moved copy. Self copy-assignment and self move-assignment through a reference both keep
        // the text.
        Variant moved = std::move(copy);
        EXPECT_TRUE(VarIsEmpty(copy));
        EXPECT_TRUE(moved == v);
        v = Variant(1);
        EXPECT_EQ(moved.AsString(), text); // the copy outlives what it was taken from
        Variant& same = moved;
        moved = same;
        moved = std::move(same);
        EXPECT_EQ(moved.AsString(), text);
        EXPECT_EQ(Variant(std::string(text)).AsString(), text);
    }
    EXPECT_TRUE(Variant(std::string(13, 'a')) < Variant(std::string(14, 'a')));
    EXPECT_TRUE(Variant(std::string(20, 'b')) > Variant(std::string(13, 'a')));
    // Twenty sevens read as a double well beyond the Int64 range.
    EXPECT_DOUBLE_EQ(Variant(std::string(20, '7')).AsDouble(), 77777777777777777777.0);

    // An array of long texts copies by value; an element assigned over its own array survives it.
    Variant a = VarArrayOf({std::string(40, 'p'), VarArrayOf({std::string(30, 'q')})});
    // After the copy, b shares nothing with a. Changing b, including replacing its nested array
    // with an edited copy taken from b itself, leaves a's texts as they were.
    Variant b = a;
    Variant inner = b[1];
    inner.SetElement(0, "corto");
    b.SetElement(1, inner);
    b.SetElement(0, "otro");
    EXPECT_EQ(a[0].AsString(), std::string(40, 'p'));
    EXPECT_EQ(a[1][0].AsString(), std::string(30, 'q'));
    EXPECT_EQ(b[1][0].AsString(), "corto");
    // The element taken from a becomes a's new value, so its text must survive the release of the
    // array it came from.
    a = a[0];
    EXPECT_EQ(a.AsString(), std::string(40, 'p'));
}

// Texts made in a room (the rows of a large read) are the same values as any:
// they fill several of its blocks, and copies kept past the room, past the
// rows and past one another, in any order, keep their bytes. A text too long
// for a block has room of its own.
TEST_F(VariantTest, TextsMadeInARoomAreValuesThatOutliveIt) {
    // Every 97th text, starting at 0, is over 20000 bytes long; the rest are short numbered lines.
    auto textOf = [](int i) {
        return i % 97 == 0 ? std::string(20000 + i, 'g') : "Artículo de prueba número " + std::to_string(i);
    };
    constexpr int kTexts = 5000; // about 330 KB: several blocks
    std::vector<Variant> kept;
    {
        VariantTextRoom room;
        // The rows are raw memory with no Variants constructed in them, so Make must construct
        // each one in place. They are destroyed by hand with destroy_n before the memory goes
        // back.
        auto* rows = static_cast<Variant*>(::operator new(kTexts * sizeof(Variant)));
        for (int i = 0; i < kTexts; ++i) {
            room.Make(rows + i, textOf(i));
            if (i == kTexts / 2) room.Clear(); // a room let go goes on with a new block
        }
        for (const std::string& shortText : {std::string(), std::string(13, 'x'), std::string("a\0b", 3)}) {
            Variant v;
            // v is destroyed first, so Make again meets unconstructed storage. Short and empty
            // texts still come back as ordinary string variants.
            std::destroy_at(&v);
            room.Make(&v, shortText);
            EXPECT_EQ(v.AsString(), shortText);
            EXPECT_TRUE(VarIsStr(v));
        }
        for (int i = 0; i < kTexts; ++i) {
            ASSERT_EQ(rows[i].AsString(), textOf(i)) << i;
            ASSERT_TRUE(rows[i] == Variant(textOf(i))) << i;
        }
        // Every seventh outlives the rows, some as copies of copies.
        for (int i = 0; i < kTexts; i += 7) kept.push_back(rows[i]);
        // The rows go in reverse order, half of them overwritten first.
        for (int i = 0; i < kTexts; i += 2) rows[i] = Variant(i);
        std::destroy_n(rows, kTexts);
        ::operator delete(rows);
    }
    // last copies row 4998, the last multiple of 7 below 5000. The copies at even positions are
    // dropped before the odd ones are checked, and last is read after the whole vector is gone.
    const Variant last = kept.back();
    for (std::size_t k = 0; k < kept.size(); k += 2) kept[k] = Variant();
    for (std::size_t k = 1; k < kept.size(); k += 2) EXPECT_EQ(kept[k].AsString(), textOf(static_cast<int>(k) * 7));
    kept.clear();
    EXPECT_EQ(last.AsString(), textOf((kTexts - 1) / 7 * 7));
}

// VarFromBytes makes a zero-based Byte array with one element per byte, so six bytes end at index
// 5, and elements read as unsigned. SetElement converts and range-checks the value: 65 stores 'A',
// while 300 overflows. VarToBytes also accepts an array of integers.
TEST_F(VariantTest, ByteStrings) {
    const std::string bytes("\x00\xff\x10png", 6);
    Variant v = VarFromBytes(bytes);
    EXPECT_EQ(VarType(v), varArray | varByte);
    EXPECT_EQ(VarArrayHighBound(v, 1), 5);
    EXPECT_EQ(v[1].AsInteger(), 255);
    EXPECT_EQ(VarToBytes(v), bytes);
    v.SetElement(0, 65);
    EXPECT_EQ(VarToBytes(v)[0], 'A');
    EXPECT_THROW(v.SetElement(0, 300), EVariantOverflowError);
    EXPECT_EQ(VarToBytes(VarArrayOf({65, 66})), "AB");
}

} // namespace
