// The value texts of the enumerations, the store forms of flags and
// characters, and the messages of EComPort.
#include <gtest/gtest.h>

#include "serial/comerror.h"
#include "serial/comstorage.h"
#include "serial/comtypes.h"

using namespace tv;

// Each enumeration is walked by index from zero up to its count, and every value must come back
// unchanged after a trip to text and back; the DTR and RTS loops use fixed counts of 3 and 4.
TEST(ComTexts, EveryValueReadsBackFromItsText) {
    for (int i = 0; i < BaudRateCount; ++i) EXPECT_EQ(StrToBaudRate(BaudRateToStr(TBaudRate(i))), TBaudRate(i));
    for (int i = 0; i < StopBitsCount; ++i) EXPECT_EQ(StrToStopBits(StopBitsToStr(TStopBits(i))), TStopBits(i));
    for (int i = 0; i < DataBitsCount; ++i) EXPECT_EQ(StrToDataBits(DataBitsToStr(TDataBits(i))), TDataBits(i));
    for (int i = 0; i < ParityCount; ++i) EXPECT_EQ(StrToParity(ParityToStr(TParityBits(i))), TParityBits(i));
    for (int i = 0; i < FlowControlCount; ++i)
        EXPECT_EQ(StrToFlowControl(FlowControlToStr(TFlowControl(i))), TFlowControl(i));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(StrToDTR(DTRToStr(TDTRFlowControl(i))), TDTRFlowControl(i));
    for (int i = 0; i < 4; ++i) EXPECT_EQ(StrToRTS(RTSToStr(TRTSFlowControl(i))), TRTSFlowControl(i));
    // Spot checks of exact texts: the custom rate reads "Custom" rather than a number, and one and
    // a half stop bits reads "1.5".
    EXPECT_EQ(BaudRateToStr(brCustom), "Custom");
    EXPECT_EQ(BaudRateToStr(br256000), "256000");
    EXPECT_EQ(StopBitsToStr(sbOne5StopBits), "1.5");
    EXPECT_EQ(ParityToStr(prSpace), "Space");
    EXPECT_EQ(RTSToStr(rtsToggle), "Toggle");
}

// Parsing ignores case, and a text that matches no value falls back to a fixed value per type:
// 9600 baud, no parity, one stop bit, eight data bits, custom flow control, DTR disabled and RTS
// disabled.
TEST(ComTexts, TextsCompareWithoutCaseAndUnknownTextsFallBack) {
    EXPECT_EQ(StrToBaudRate("custom"), brCustom);
    EXPECT_EQ(StrToBaudRate("CUSTOM"), brCustom);
    EXPECT_EQ(StrToBaudRate("115200"), br115200);
    // "1000" is a number but not one of the listed rates, so it falls back to 9600 just as the
    // empty string below does.
    EXPECT_EQ(StrToBaudRate("1000"), br9600);
    EXPECT_EQ(StrToBaudRate(""), br9600);
    EXPECT_EQ(StrToParity("odd"), prOdd);
    EXPECT_EQ(StrToParity("sometimes"), prNone);
    EXPECT_EQ(StrToStopBits("3"), sbOneStopBit);
    EXPECT_EQ(StrToDataBits("9"), dbEight);
    EXPECT_EQ(StrToFlowControl("xyz"), fcCustom);
    EXPECT_EQ(StrToDTR("on"), dtrDisable);
    EXPECT_EQ(StrToRTS("handshake"), rtsHandshake);
    EXPECT_EQ(StrToRTS("off"), rtsDisable);
}

// Each event maps to a single bit (0x0001, 0x0002, 0x0004, 0x0020, 0x0100, 0x0400 here), and the
// whole set ORs to 0x05FF; decoding is the inverse, so 0x0100 | 0x0020 gives the set of ring and
// RLSD.
TEST(ComTexts, EventCodesBothWays) {
    EXPECT_EQ(ComEventCode(evRxChar), 0x0001u);
    EXPECT_EQ(ComEventCode(evRxFlag), 0x0002u);
    EXPECT_EQ(ComEventCode(evTxEmpty), 0x0004u);
    EXPECT_EQ(ComEventCode(evRLSD), 0x0020u);
    EXPECT_EQ(ComEventCode(evRing), 0x0100u);
    EXPECT_EQ(ComEventCode(evRx80Full), 0x0400u);
    EXPECT_EQ(ComEventCodes(AllComEvents), 0x05FFu);
    EXPECT_EQ(ComEventsFromCodes(0x0100 | 0x0020), (TComEvents{evRing, evRLSD}));
    EXPECT_EQ(ComEventsFromCodes(ComEventCodes(AllComEvents)), AllComEvents);
}

// Flags are stored as "Yes" or "No"; reading accepts "Yes" in any case and reads anything else,
// "True" and the empty text included, as false.
TEST(ComStoreForms, FlagsAndCharacters) {
    EXPECT_EQ(BoolToSettingText(true), "Yes");
    EXPECT_EQ(BoolToSettingText(false), "No");
    EXPECT_TRUE(SettingTextToBool("yes"));
    EXPECT_TRUE(SettingTextToBool("YES"));
    EXPECT_FALSE(SettingTextToBool("True"));
    EXPECT_FALSE(SettingTextToBool(""));

    struct Case {
        int code;
        std::string text;
    };
    // Each case must hold both ways. 33 ('!') to 127 are stored as the character itself, while 0,
    // 17, 32, 128 and 255 are stored as '#' and the decimal code. A lone "#" is the character '#'.
    for (const Case& c : {Case{17, "#17"}, Case{32, "#32"}, Case{'A', "A"}, Case{127, "\x7f"}, Case{128, "#128"},
                          Case{0, "#0"}, Case{33, "!"}, Case{255, "#255"}, Case{'#', "#"}}) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(CharToSettingText(static_cast<char>(c.code)), c.text);
        EXPECT_EQ(static_cast<unsigned char>(SettingTextToChar(c.text)), c.code);
    }
    struct Read {
        std::string text;
        int code;
    };
    // Texts that no character writes: "#300" wraps to 300 - 256 = 44, "#-1" reads as 255 once
    // taken as unsigned char, '#' followed by non-digits or trailing letters gives 0, the empty
    // text gives 0, and a longer plain word yields its first character.
    for (const Read& r : {Read{"#300", 44}, Read{"#", '#'}, Read{"", 0}, Read{"#x", 0}, Read{"#12x", 0},
                          Read{"Zed", 'Z'}, Read{"#-1", 255}}) {
        SCOPED_TRACE(r.text);
        EXPECT_EQ(static_cast<unsigned char>(SettingTextToChar(r.text)), r.code);
    }
}

// The system code is optional: with one (2 here) the message gains " (win error code: 2)", and
// without one SystemCode reads -1 and the message has no suffix.
TEST(ComErrors, MessagesCarryTheSystemCodeWhenThereIsOne) {
    EComPort withCode(1, 2);
    EXPECT_EQ(withCode.Code(), 1);
    EXPECT_EQ(withCode.SystemCode(), 2);
    EXPECT_EQ(withCode.Message(), "Unable to open com port (win error code: 2)");
    EComPort alone(16);
    EXPECT_EQ(alone.SystemCode(), -1);
    EXPECT_EQ(alone.Message(), "Failed to store settings");
    EXPECT_STREQ(alone.ClassName(), "EComPort");
    // Codes 22 and 23 have messages, while 0 and 24 have none and give the empty string.
    EXPECT_EQ(ComErrorMessage(23), "Registry error");
    EXPECT_EQ(ComErrorMessage(22), "A component is linked to OnRxBuf event");
    EXPECT_EQ(ComErrorMessage(0), "");
    EXPECT_EQ(ComErrorMessage(24), "");
}

TEST(ComErrors, TranslatedMessagesAndSuffix) {
    // The translator gets the English text of each message and, separately, the suffix format with
    // its %d; returning the text as is keeps the English, as error 14 below shows.
    TranslateComErrorMessages([](const std::string& text) {
        if (text == "Registry error") return std::string("Error del registro");
        if (text == " (win error code: %d)") return std::string(" (código de error: %d)");
        return text;
    });
    // Message and suffix are translated on their own, and 5 replaces the %d of the translated
    // suffix.
    EXPECT_EQ(EComPort(23, 5).Message(), "Error del registro (código de error: 5)");
    EXPECT_EQ(EComPort(14).Message(), "Cannot set property while connected");
    // A translation that lost its directive still shows the code.
    TranslateComErrorMessages([](const std::string& text) {
        // The translated suffix has a %s ahead of its %d, and the expected message shows the whole
        // English suffix in its place, not the translated one.
        return text == " (win error code: %d)" ? std::string(" (código %s %d)") : text;
    });
    EXPECT_EQ(EComPort(1, 2).Message(), "Unable to open com port (win error code: 2)");
    // The translator stays in force across calls until reset, so this puts the English texts back
    // for the last check and for any later test.
    ResetComErrorMessages();
    EXPECT_EQ(EComPort(23, 5).Message(), "Registry error (win error code: 5)");
}
