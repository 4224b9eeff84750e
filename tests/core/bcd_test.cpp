/*
 * Tests TBcd, an exact decimal of at most eighteen digits and eight decimals, through its text
 * form, its arithmetic, its rounding and its conversions to double, Currency and int64. Text is
 * read and written under the shared FormatSettings, so most tests switch to dot decimals first.
 * Bad text raises EBcdException, and results that need more digits raise EBcdOverflowException;
 * the tests compare the messages exactly. TBcd rounds halves away from zero, while the conversion
 * to Currency rounds them to even.
 */
#include <cmath>
#include <gtest/gtest.h>
#include <utility>

#include "core/bcd.h"
#include "formatsettings_guard.h"

using namespace tv;

namespace {

// The fixture's own setting takes a comma as the decimal separator, as TextUnderTheSettings shows;
// UseDotDecimals changes it to a dot.
class BcdTest : public FormatSettingsTest {};

TEST_F(BcdTest, TextRoundTrips) {
    UseDotDecimals();
    for (const char* text : {"0", "1", "-1", "0.5", "-0.05", "123456789012345678", "-999999999999999999",
                             "1234567890.12345678", "0.00000001", "19.99", "100"}) {
        const TBcd b = StrToBcd(text);
        EXPECT_EQ(BcdToStr(b), text);
        EXPECT_EQ(StrToBcd(BcdToStr(b)), b);
    }
    // Parsing accepts spaces, a plus sign and padding zeros, but the written text drops them, so "
    // +001.2300 " comes back as 1.23.
    EXPECT_EQ(BcdToStr(StrToBcd(" +001.2300 ")), "1.23");
    // The scale keeps the trailing zeros as typed, four here, but equality compares values, so
    // 1.50 equals 1.5.
    EXPECT_EQ(StrToBcd("1.2300").Scale(), 4);
    EXPECT_EQ(StrToBcd("1.50"), StrToBcd("1.5"));
    // Decimals past the eighth are rounded half away from zero.
    EXPECT_EQ(BcdToStr(StrToBcd("0.123456785")), "0.12345679");
    // -0.999999999 rounds at the eighth decimal to -1.00000000, which is written without decimals.
    EXPECT_EQ(BcdToStr(StrToBcd("-0.999999999")), "-1");
}

TEST_F(BcdTest, TextUnderTheSettings) {
    EXPECT_EQ(BcdToStr(StrToBcd("1234,56")), "1234,56");
    EXPECT_THROW(StrToBcd("1234.56"), EBcdException);
}

TEST_F(BcdTest, BadTextRaisesAClearError) {
    UseDotDecimals();
    // A thousands separator, an exponent, a lone sign or point and a second point are each
    // refused, both by TryStrToBcd and by StrToBcd.
    for (const char* bad : {"", "-", ".", "abc", "1.2.3", "12a", "1,000", "1e5"}) {
        TBcd v;
        EXPECT_FALSE(TryStrToBcd(bad, v)) << bad;
        try {
            StrToBcd(bad);
            ADD_FAILURE() << bad;
        } catch (const EBcdException& e) {
            EXPECT_EQ(e.Message(), std::string("'") + bad + "' is not a valid BCD value");
        }
    }
    try {
        // Nineteen integer digits are an overflow, not bad text.
        StrToBcd("1234567890123456789");
        ADD_FAILURE();
    } catch (const EBcdOverflowException& e) {
        EXPECT_EQ(e.Message(), "BCD overflow");
    }
}

TEST_F(BcdTest, ExactArithmetic) {
    UseDotDecimals();
    // 0.1 + 0.2 is exactly 0.3, unlike doubles.
    EXPECT_EQ(StrToBcd("0.1") + StrToBcd("0.2"), StrToBcd("0.3"));
    EXPECT_EQ(BcdToStr(StrToBcd("1000000000000.01") - StrToBcd("0.02")), "999999999999.99");
    EXPECT_EQ(BcdToStr(StrToBcd("1.2345") * StrToBcd("1.2345")), "1.52399025");
    EXPECT_EQ(BcdToStr(StrToBcd("15.25") * StrToBcd("-4")), "-61");
    // A product past eight decimals rounds.
    EXPECT_EQ(BcdToStr(StrToBcd("0.00012345") * StrToBcd("0.5")), "0.00006173");
    EXPECT_THROW(StrToBcd("999999999999999999") + TBcd(1), EBcdOverflowException);
    // 10^9 × 10^9 = 10^18, which has nineteen digits.
    EXPECT_THROW(StrToBcd("1000000000") * StrToBcd("1000000000"), EBcdOverflowException);
    EXPECT_LT(StrToBcd("-0.01"), TBcd());
    EXPECT_GT(StrToBcd("2.1"), StrToBcd("2.09999999"));
    EXPECT_EQ(BcdCompare(StrToBcd("7.00"), TBcd(7)), 0);
}

TEST_F(BcdTest, RoundingAndNormalizing) {
    UseDotDecimals();
    // 2.675 is exact in a TBcd, so it rounds half away from zero to 2.68, and the negative rounds
    // to -2.68.
    EXPECT_EQ(BcdToStr(StrToBcd("2.675").Rounded(2)), "2.68");
    EXPECT_EQ(BcdToStr(StrToBcd("-2.675").Rounded(2)), "-2.68");
    EXPECT_EQ(BcdToStr(StrToBcd("2.674").Rounded(2)), "2.67");
    EXPECT_EQ(StrToBcd("2.5").Rounded(4).Unscaled(), 25000);
    // NormalizeBcd fits a value to 15 digits with 2 decimals: it pads 123.4 and rounds 123.455 to
    // 123.46.
    EXPECT_EQ(NormalizeBcd(StrToBcd("123.4"), 15, 2).Scale(), 2);
    EXPECT_EQ(BcdToStr(NormalizeBcd(StrToBcd("123.455"), 15, 2)), "123.46");
    EXPECT_EQ(BcdToStr(NormalizeBcd(StrToBcd("9999999999999.99"), 15, 2)), "9999999999999.99");
    // This value rounds up to 10000000000000.00, which has sixteen digits, one more than 15.
    EXPECT_THROW(NormalizeBcd(StrToBcd("9999999999999.995"), 15, 2), EBcdOverflowException);
    EXPECT_THROW(NormalizeBcd(StrToBcd("1234567890123456"), 15, 2), EBcdOverflowException);
}

TEST_F(BcdTest, ConversionsToDoubleAndCurrency) {
    UseDotDecimals();
    EXPECT_DOUBLE_EQ(BcdToDouble(StrToBcd("-1234.5678")), -1234.5678);
    // A Currency's raw value counts ten-thousandths.
    EXPECT_EQ(BcdToCurr(StrToBcd("1234.5678")).Raw(), 12345678);
    EXPECT_EQ(BcdToCurr(StrToBcd("0.00005")).Raw(), 0); // half to even
    // 0.00015 is 1.5 ten-thousandths, and it rounds to the even 2.
    EXPECT_EQ(BcdToCurr(StrToBcd("0.00015")).Raw(), 2);
    EXPECT_EQ(BcdToStr(CurrToBcd(Currency::FromRaw(-12345))), "-1.2345");
    EXPECT_EQ(BcdToStr(DoubleToBcd(0.1)), "0.1");
    EXPECT_EQ(BcdToStr(DoubleToBcd(19.99)), "19.99");
    EXPECT_EQ(BcdToStr(DoubleToBcd(-1e-9)), "0");
    EXPECT_EQ(BcdToStr(DoubleToBcd(123456789012345.0)), "123456789012345");
    EXPECT_THROW(DoubleToBcd(1e20), EBcdOverflowException);
    EXPECT_EQ(BcdToInt64(StrToBcd("-7.9")), -7);
}

// A conversion whose result would be another number refuses instead.
TEST_F(BcdTest, CurrencyConversionsNeverWrapOrRoundAwayDigits) {
    UseDotDecimals();
    const Currency max = Currency::MaxValue(), min = Currency::MinValue();
    // 922337203685477.58 × 10000 = 9223372036854775800, just under the int64 maximum; one more
    // hundredth passes it.
    EXPECT_EQ(BcdToCurr(StrToBcd("922337203685477.58")).Raw(), 9223372036854775800);
    EXPECT_EQ(BcdToCurr(StrToBcd("-922337203685477.58")).Raw(), -9223372036854775800);
    EXPECT_EQ(BcdToCurr(StrToBcd("99999999999999.9999")).Raw(), 999999999999999999);
    for (const char* past : {"922337203685477.59", "-922337203685477.59", "10000000000000000", "-999999999999999999"})
        EXPECT_THROW(BcdToCurr(StrToBcd(past)), EBcdOverflowException) << past;
    // Nineteen digits fit a TBcd only when the last ones are zeros.
    EXPECT_EQ(BcdToStr(CurrToBcd(Currency::FromRaw(9223372036854775000))), "922337203685477.5");
    // The extreme raw values have nineteen significant digits, so they overflow instead of being
    // rounded.
    EXPECT_THROW(CurrToBcd(max), EBcdOverflowException);
    EXPECT_THROW(CurrToBcd(min), EBcdOverflowException);
    EXPECT_THROW(CurrToBcd(Currency::FromRaw(1000000000000000001)), EBcdOverflowException);
    // So do sums: eighteen digits and a decimal are no longer eighteen digits.
    EXPECT_THROW(StrToBcd("9999999999.99999999") + StrToBcd("0.00000002"), EBcdOverflowException);
    EXPECT_EQ(BcdToStr(StrToBcd("9999999999.99999999") + StrToBcd("0.00000001")), "10000000000");
}

// A double at a column's scale: every digit its shortest form has, so that a
// decimal read into a double goes back whole.
TEST_F(BcdTest, DoublesAtAScaleKeepTheirShortestDigits) {
    UseDotDecimals();
    const struct {
        double value;
        int scale;
        const char* text;
    } cases[] = {
        {2.675, 2, "2.68"}, // the decimal a double shows, halves away from zero
        {-2.675, 2, "-2.68"},
        {4503599627.370495, 6, "4503599627.370495"}, // sixteen digits
        {-9007199254.740992, 6, "-9007199254.740992"},
        {123456789012.34567, 6, "123456789012.34567"}, // seventeen
        {0.30000000000000004, 6, "0.3"},
        {-5e-9, 8, "-0.00000001"},
        {1e-9, 8, "0"},
        {-0.0, 4, "0"},
        {9.99999999999999e17, 0, "999999999999999000"},
    };
    for (const auto& c : cases) {
        const TBcd b = DoubleToBcd(c.value, c.scale);
        EXPECT_EQ(b.Scale(), c.scale) << c.text;
        EXPECT_EQ(BcdToStr(b), c.text);
    }
    // 1e18 has nineteen digits, 1e17 at scale 2 needs twenty and 99999999999.99999 at scale 8
    // needs nineteen; NaN and infinity overflow as well.
    for (const auto& [value, scale] : {std::pair{1e18, 0}, {1e17, 2}, {99999999999.99999, 8}, {NAN, 2}, {INFINITY, 0}})
        EXPECT_THROW(DoubleToBcd(value, scale), EBcdOverflowException) << value << " at " << scale;
}

} // namespace
