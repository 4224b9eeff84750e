// FloatToStrF's fast path (core/floattext.h) against the general decimal
// routine it stands in for: the same text for every value, form, precision
// and number of digits.
#include <bit>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <random>
#include <string>

#include "core/floattext.h"
#include "core/sysformat.h"
#include "formatsettings_guard.h"

using namespace tv;

namespace {

// Every check compares FloatToStrF with GeneralFloatToStrF on the same arguments, so the expected
// text is whatever the general routine gives; the fixture's FormatSettings are used unless a test
// passes its own.
class FloatTextTest : public FormatSettingsTest {
protected:
    // ffExponent is left out because AppendFloatText returns false for it, as
    // LeavesTheRestToTheGeneralRoutine checks.
    static constexpr TFloatFormat kForms[] = {ffGeneral, ffFixed, ffNumber, ffCurrency};

    static void ExpectSameText(double value, TFloatFormat form, int precision, int digits,
                               const TFormatSettings& fs = FormatSettings) {
        // The value is printed in hexfloat so its exact bits can be rebuilt from a failure.
        // ASSERT_EQ in a helper ends only this call, so the caller's loops keep going after a
        // failure.
        ASSERT_EQ(FloatToStrF(value, form, precision, digits, fs),
                  GeneralFloatToStrF(value, form, precision, digits, fs))
            << std::hexfloat << value << " form " << static_cast<int>(form) << " precision " << precision << " digits "
            << digits;
    }
    // Every form, precision and number of digits (out of range too) of one value.
    static void ExpectSameTexts(double value, const TFormatSettings& fs = FormatSettings) {
        // 4 forms, 17 precisions and 11 digit counts give 748 comparisons per value; -1, 18 and 19
        // are the out-of-range digit counts.
        for (const TFloatFormat form : kForms)
            for (int precision = 0; precision <= 16; ++precision)
                for (const int digits : {-1, 0, 1, 2, 3, 4, 5, 7, 15, 18, 19})
                    ExpectSameText(value, form, precision, digits, fs);
    }
};

TEST_F(FloatTextTest, EdgesGiveTheGeneralTexts) {
    // Rounding ties such as 2.675, the switch to exponent form, 15-digit boundaries, and the
    // limits of a currency and of a double.
    const double values[] = {
        0.0, -0.0, 1, -1, 0.5, -0.5, 1.5, 2.5, 0.05, 0.005, 0.015, 0.045, 1.005, 2.675, -2.675, 9.995, 999.995, 0.1,
        0.2, 0.1 + 0.2, 1.0 / 3, 2.0 / 3, -1.0 / 7, 1234.5678, 42857.142857142855,
        // Where the general form turns to the exponent.
        0.001, 0.0001, 0.00012345, 0.000099999999999999995, 0.00001, 1e-5, 9.9999e-5,
        // 15 significant digits and their neighbours.
        123456789012345.0, 1234567890123456.0, 999999999999999.0, 999999999999999.4, 999999999999999.5,
        9999999999999998.0, 1e15, 1e15 - 1, 1e15 + 1, 1e16, 0.999999999999999, 0.9999999999999995, 0.99999999999999994,
        9.999999999999995, 99.99999999999999, 1.000000000000005,
        // A currency's extremes, as doubles.
        922337203685477.5807, -922337203685477.5808, 922337203685477.58, 0.0001, -0.0001, 0.00005,
        // A double's extremes.
        DBL_MAX, -DBL_MAX, DBL_MIN, -DBL_MIN, DBL_TRUE_MIN, 1e308, 1e-308, 1e21, 1e22, 1e23, 5e-324, 1e-300, 123e-20,
        4.35, 4.345, 0.125, 0.375, 1e100, 12345678901234567890.0};
    for (const double v : values) ExpectSameTexts(v);
    // Negating repeats every value with the sign flipped, so 0.0 also runs as -0.0 and -0.0 as
    // 0.0.
    for (const double v : values) ExpectSameTexts(-v);
}

// Decimals whose shortest digits end on the rounding half (12.345 at four
// digits), where the value itself lies above or below that half, and random
// doubles of every magnitude.
TEST_F(FloatTextTest, HalvesAndRandomValuesGiveTheGeneralTexts) {
    // A fixed seed makes every run draw the same values, so a failure can be reproduced.
    std::mt19937_64 random(20261211);
    for (int i = 0; i < 4000; ++i) {
        // length runs from 2 to 17 significant digits.
        const int length = 2 + static_cast<int>(random() % 16);
        // The first digit is 1 to 9, so the text has no leading zero and exactly length digits:
        // one here, length - 2 in the loop, and one last.
        std::string text(1, static_cast<char>('1' + random() % 9));
        for (int k = 2; k < length; ++k) text += static_cast<char>('0' + random() % 10);
        // Three rounds in four end on 5. For example, length 5 can give 12345 with exponent -3,
        // that is 12.345, and precision 4 then rounds right on that half.
        text += i % 4 ? '5' : static_cast<char>('0' + random() % 10);
        text += "e" + std::to_string(static_cast<int>(random() % 40) - 20);
        double v = 0;
        // from_chars gives the double nearest the text, which can lie a little above or below the
        // written half.
        std::from_chars(text.data(), text.data() + text.size(), v);
        // Precisions length - 2 to length round before, at and past the last digit; every third
        // value is negated.
        for (const TFloatFormat form : kForms)
            for (int precision = length - 2; precision <= length; ++precision)
                for (const int digits : {0, 1, 2, 4, 18}) ExpectSameText(i % 3 ? v : -v, form, precision, digits);
    }
    for (int i = 0; i < 1500; ++i) {
        // Odd rounds reinterpret 64 random bits as a double, which reaches any magnitude,
        // subnormals included. Even rounds give numbers below one million with two decimals:
        // 12345678 / 100 = 123456.78.
        const double v = i % 2 ? std::bit_cast<double>(random()) : static_cast<double>(random() % 100000000) / 100;
        // Random bits can form NaN or an infinity, which the fast path does not take.
        if (!std::isfinite(v)) continue;
        for (const TFloatFormat form : kForms)
            for (int precision = 1; precision <= 15; ++precision)
                for (const int digits : {0, 2, 4}) ExpectSameText(v, form, precision, digits);
    }
}

TEST_F(FloatTextTest, SettingsGiveTheGeneralTexts) {
    TFormatSettings fs = FormatSettings;
    fs.CurrencyString = "COP";
    // Both separator pairs are tried, each the swap of the other, so a text cannot match by
    // relying on one fixed separator.
    for (const char separator : {',', '.'}) {
        fs.DecimalSeparator = separator;
        fs.ThousandSeparator = separator == ',' ? '.' : ',';
        // Every CurrencyFormat from -1 to 4 is tried with every NegCurrFormat from -1 to 16, 108
        // pairs in all.
        for (int positive = -1; positive <= 4; ++positive)
            for (int negative = -1; negative <= 16; ++negative) {
                fs.CurrencyFormat = positive;
                fs.NegCurrFormat = negative;
                // The values are large, negative, rounding to zero (-0.004 at 0 or 2 digits),
                // zero, and of exponent size.
                for (const double v : {1234567.891, -1234567.891, -0.004, 0.0, -5e20})
                    for (const int digits : {0, 2})
                        ASSERT_EQ(FloatToStrF(v, ffCurrency, 15, digits, fs),
                                  GeneralFloatToStrF(v, ffCurrency, 15, digits, fs))
                            << v << " " << positive << " " << negative;
            }
        // The full sweep runs with the settings as the loops left them, CurrencyFormat 4 and
        // NegCurrFormat 16.
        ExpectSameTexts(-98765.4321, fs);
    }
}

TEST_F(FloatTextTest, LeavesTheRestToTheGeneralRoutine) {
    // Nonfinite values are refused, and the output text is left untouched.
    for (const double v : {NAN, INFINITY, -INFINITY}) {
        std::string text = "x";
        EXPECT_FALSE(AppendFloatText(text, v, ffGeneral, 15, 0, FormatSettings));
        EXPECT_EQ(text, "x");
    }
    std::string text;
    EXPECT_FALSE(AppendFloatText(text, 1.5, ffExponent, 15, 2, FormatSettings));
    EXPECT_TRUE(text.empty());
    // FloatToStrF still gives text for a value that AppendFloatText refuses.
    EXPECT_EQ(FloatToStrF(-INFINITY, ffCurrency, 15, 2), "-INF");
    EXPECT_EQ(FloatToStrF(1234.5678, ffExponent, 4, 2),
              GeneralFloatToStrF(1234.5678, ffExponent, 4, 2, FormatSettings));
    // Appended, not replaced.
    text = "$";
    // With the fixture's settings '.' groups thousands and ',' marks decimals, as the expected
    // text shows.
    EXPECT_TRUE(AppendFloatText(text, 1234.5, ffNumber, 15, 2, FormatSettings));
    EXPECT_EQ(text, "$1.234,50");
}

} // namespace
