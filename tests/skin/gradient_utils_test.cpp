// Gradients painted into bitmaps, and the small routines of the skin library.
#include <chrono>
#include <gtest/gtest.h>

#include "core/stringlist.h"
#include "skin/gradient.h"
#include "skin/skinmanager.h"
#include "skin/skintestutils.h"
#include "skin/skinutils.h"
#include "tests/support/cputime.h"

using namespace tv;
using skintest::Px;
using skintest::Solid;

namespace {

TEST(PaintGradient, TwoHalvesFromTopToBottom) {
    auto b = Solid(4, 100, 0x123456);
    // Two steps of five values each, both at 50 % and mode 0: rows 0 to 49 run from 255 to 255 and
    // rows 50 to 99 run from 65280 to 16711680, so row 75 lies between these two colours.
    PaintGradient(b.get(), {0, 0, 4, 100}, ParseGradientData("255;255;50;0;0;65280;16711680;50;0;0"));
    EXPECT_EQ(Px(b.get(), 3, 0), 0x0000FF);
    EXPECT_EQ(Px(b.get(), 0, 49), 0x0000FF);
    EXPECT_EQ(Px(b.get(), 0, 50), 0x00FF00) << "the second step starts at row 50";
    EXPECT_EQ(Px(b.get(), 2, 99), 0xFF0000) << "and ends on the last row";
    EXPECT_NE(Px(b.get(), 0, 75), 0x00FF00);
}

TEST(PaintGradient, LeftToRightIsClippedToTheBitmap) {
    auto b = Solid(10, 2, 0x123456);
    // Mode 1 runs from left to right. The rectangle is clipped to the 10 columns first, so the run
    // is spread over columns 0 to 9 rather than over the 25 columns of the rectangle.
    PaintGradient(b.get(), {-5, 0, 20, 9}, ParseGradientData("0;0xFFFFFF;100;1;0"));
    EXPECT_EQ(Px(b.get(), 0, 0), 0);
    EXPECT_EQ(Px(b.get(), 9, 1), 0xFFFFFF);
    EXPECT_EQ(skintest::Split(Px(b.get(), 4, 0)).r, 113) << "255 * 4 / 9, rounded";
}

TEST(PaintGradient, CornersWithOneStepAndModesWithoutPainting) {
    auto b = Solid(8, 8, 0);
    // Mode 2 with a single step fills the whole rectangle with the first colour.
    PaintGradient(b.get(), {0, 0, 8, 8}, ParseGradientData("0x336699;0;100;2;0"));
    EXPECT_EQ(Px(b.get(), 0, 0), 0x336699);
    EXPECT_EQ(Px(b.get(), 4, 4), 0x336699);
    EXPECT_EQ(Px(b.get(), 7, 6), 0x336699);
    auto c = Solid(4, 4, 0x010101);
    // Mode 7 and empty data both leave the bitmap as it was.
    PaintGradient(c.get(), {0, 0, 4, 4}, ParseGradientData("255;255;100;7;0"));
    PaintGradient(c.get(), {0, 0, 4, 4}, ParseGradientData(""));
    EXPECT_EQ(Px(c.get(), 1, 1), 0x010101);
}

TEST(GradientText, GroupsOfFive) {
    EXPECT_TRUE(ParseGradientData(" ").empty());
    // The percent 150 is clamped to 100, and "5;6" does not fill a group of five.
    auto steps = ParseGradientData("1;2;150;1;9;3;4;20;2;9;5;6");
    ASSERT_EQ(steps.size(), 2u) << "a trailing incomplete group is ignored";
    EXPECT_EQ(steps[0].Percent, 100);
    EXPECT_EQ(steps[0].Mode, 1);
    EXPECT_EQ(steps[1].Color1, 3);
    // The words are 1, 2, " 30 ", 1 and 9, which is one group; the spaces round 30 do not stop it
    // being read.
    EXPECT_EQ(ParseGradientData(";1;;2; 30 ;1;;9;").size(), 1u) << "empty words are skipped";
}

TEST(GradientText, LongDataReadsInLinearTime) {
    std::string text;
    while (text.size() < 136 * 1024) text += "16711680;255;50;1;0;";
    auto start = tvtest::ThreadCpuClock::now();
    auto steps = ParseGradientData(text);
    EXPECT_EQ(steps.size(), text.size() / 20);
    EXPECT_LT(tvtest::ThreadCpuClock::now() - start, std::chrono::seconds(2));
}

TEST(Words, SeparatorsAnywhere) {
    // Runs of separators count as one, and numbering starts at 1. NthWordPosition is 1-based, so
    // "34", at index 6, reports 7, and a word past the count gives 0 or the empty string.
    EXPECT_EQ(CountWordsBySet(";;12;;34;;", ";"), 2);
    EXPECT_EQ(ExtractWordBySet(2, ";;12;;34;;", ";"), "34");
    EXPECT_EQ(ExtractWordBySet(3, ";;12;;34;;", ";"), "");
    EXPECT_EQ(NthWordPosition(2, ";;12;;34;;", ";"), 7);
    EXPECT_EQ(NthWordPosition(3, ";;12;;34;;", ";"), 0);
    EXPECT_EQ(CountWordsBySet("", ";"), 0);
    // SplitColorValue clamps to the range 0 to 255.
    EXPECT_EQ(RemoveChar("a b  c", ' '), "abc");
    EXPECT_EQ(SplitColorValue(-4), 0);
    EXPECT_EQ(SplitColorValue(255), 255);
    EXPECT_EQ(SplitColorValue(300), 255);
    EXPECT_EQ(SplitColorValue(17), 17);
}

TEST(IniSections, SplitAndRead) {
    TStringList lines;
    // Lines before the first header belong to no section, and the comment line is not kept, so ONE
    // holds A, N and BAD, which is 3 lines.
    lines.SetText("KEY=before\n[ONE]\n; a note\nA=x\nN=0x10\nBAD=zz\n[TWO]\nA=y\n");
    TIniSections s = SplitIniSections(lines);
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[0].Lines.size(), 3u);
    EXPECT_EQ(GetIniSectionString(s, "TWO", "A", "-"), "y");
    EXPECT_EQ(GetIniSectionString(s, "ONE", "KEY", "-"), "-");
    // "0x10" reads as 16. A value that is not a number, or a section that does not exist, gives
    // the default passed.
    EXPECT_EQ(GetIniSectionInteger(s, "ONE", "N", 0), 16);
    EXPECT_EQ(GetIniSectionInteger(s, "ONE", "BAD", 7), 7);
    EXPECT_EQ(GetIniSectionInteger(s, "THREE", "N", 5), 5);
}

TEST(Folders, SkinDirectoryResolvesFromTheProgramFolder) {
    // Relative folders are resolved from the program folder, ".." climbs one level, "." and "./"
    // stay put, and the result ends in one backslash. Drive letters and absolute paths are kept as
    // they are.
    TsSkinManager::SetProgramFolderForTests("/opt/tallyvo/bin/");
    struct Case {
        const char* dir;
        const char* expected;
    } cases[] = {
        {"Skins", "/opt/tallyvo/bin/Skins\\"},
        {"..\\Skins", "/opt/tallyvo/Skins\\"},
        {".\\Skins", "/opt/tallyvo/bin/Skins\\"},
        {"./Skins/", "/opt/tallyvo/bin/Skins\\"},
        {"D:", "D:\\"},
        {"D:\\Skins", "D:\\Skins\\"},
        {"/srv/skins", "/srv/skins\\"},
    };
    TsSkinManager sm;
    sm.SetActive(false);
    for (auto c : cases) {
        sm.SetSkinDirectory(c.dir);
        EXPECT_EQ(sm.ResolveSkinDirectory(), c.expected) << c.dir;
    }
    // The program folder is cleared again so that other tests resolve from the real one.
    TsSkinManager::SetProgramFolderForTests("");
    EXPECT_EQ(NormalizeDirectory(""), "");
    // A lone letter becomes a drive root, and a trailing '/' becomes '\\'.
    EXPECT_EQ(NormalizeDirectory("C"), "C:\\");
    EXPECT_EQ(NormalizeDirectory("a/"), "a\\");
    EXPECT_EQ(GetProgramFolder().back(), '/');
}

TEST(Folders, SkinNamesListInternalSkinsAndFolders) {
    TsSkinManager sm;
    sm.SetActive(false);
    sm.InternalSkins()->Add()->SetName("Zeta");
    sm.InternalSkins()->Add()->SetName("Alfa");
    sm.SetSkinDirectory(std::string(TALLYVO_SOURCE_DIR) + "/tests/skin/data");
    TStringList names;
    names.Add("old");
    // The list is cleared of "old" and filled, in sorted order, with the internal skins and the
    // skin found in the data folder.
    EXPECT_EQ(sm.ListSkinNames(names), "Zeta");
    EXPECT_EQ(names.CommaText(), "Alfa,Prueba,Zeta");
    sm.SetSkinDirectory("/no/such/folder");
    sm.ListSkinNames(names);
    // A folder that does not exist leaves only the two internal skins.
    EXPECT_EQ(names.Count(), 2);
}

TEST(Properties, ReachedByName) {
    TsSkinManager sm;
    EXPECT_TRUE(HasPublishedProperty(&sm, "SkinName"));
    EXPECT_FALSE(HasPublishedProperty(&sm, "Nothing"));
    // Asking for an object property on a plain property gives nullptr, and reading an unknown
    // ordinal property gives -1.
    EXPECT_EQ(GetObjectPropertyByName(&sm, "InternalSkins"), sm.InternalSkins());
    EXPECT_EQ(GetObjectPropertyByName(&sm, "SkinName"), nullptr);
    SetOrdPropertyByName(&sm, "HueOffset", 40);
    EXPECT_EQ(GetOrdPropertyByName(&sm, "HueOffset"), 40);
    EXPECT_EQ(GetOrdPropertyByName(&sm, "Nothing"), -1);
    // MakeCacheInfo marks the info ready even without a bitmap, and EmptyCacheInfo is marked by X
    // = -99.
    TCacheInfo ci = MakeCacheInfo(nullptr, 3, 4);
    EXPECT_TRUE(ci.Ready);
    EXPECT_EQ(EmptyCacheInfo().X, -99);
}

} // namespace
