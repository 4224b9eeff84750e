// LIKE patterns: '%' for any run, '_' for one character.
#include <gtest/gtest.h>
#include <string>

#include "framework/data/valuecompare.h"

using tv::LikeMatch;

// Each row gives text, pattern and the expected result. For example, "abac" fails "%ab%ab" because
// no second "ab" follows the first. "x%%y" matches "x%y" because the two '%' together take the
// single '%'. "año" matches "a_o", so '_' takes the whole 'ñ'.
TEST(LikeMatch, WildcardsMatchAsTheFilterLanguageSays) {
    struct {
        const char* text;
        const char* pattern;
        bool match;
    } cases[] = {
        {"Arroz", "Ar%", true},
        {"Arroz", "%z", true},
        {"Arroz", "%r_o%", true},
        {"Arroz", "A_roz", true},
        {"Arroz", "Arroz_", false},
        {"", "%", true},
        {"", "_", false},
        {"", "", true},
        {"a", "", false},
        {"aab", "%ab", true},
        {"abab", "%ab%ab", true},
        {"abac", "%ab%ab", false},
        {"mississippi", "m%iss%ppi", true},
        {"mississippi", "m%iss%pi_", false},
        {"año", "a_o", true},
        {"x%y", "x%%y", true},
        {"abc", "%%%", true},
    };
    for (const auto& c : cases) EXPECT_EQ(LikeMatch(c.text, c.pattern), c.match) << c.text << " LIKE " << c.pattern;
    // With the third argument true, case is ignored and "ARROZ" matches "ar%". With false, the
    // same pair fails.
    EXPECT_TRUE(LikeMatch("ARROZ", "ar%", true));
    EXPECT_FALSE(LikeMatch("ARROZ", "ar%", false));
}

// A pattern of many '%' typed into a filter neither overflows the stack nor
// tries every way of placing them.
TEST(LikeMatch, ManyWildcardsCostNeitherStackNorTime) {
    // The pattern repeats "%a" 100000 times, 200000 characters against 100000 'a'. It has to match
    // with every '%' taking an empty run.
    std::string runs, text(100000, 'a');
    for (int i = 0; i < 100000; ++i) runs += "%a";
    EXPECT_TRUE(LikeMatch(text, runs));
    std::string hopeless;
    for (int i = 0; i < 30; ++i) hopeless += "%a";
    // The text has no 'b', so a matcher that retried each of the 30 '%' over 2000 positions would
    // never finish. The result must come back false at once.
    EXPECT_FALSE(LikeMatch(std::string(2000, 'a'), hopeless + "b"));
}
