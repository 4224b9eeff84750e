// Reading a skin folder: globals, sections with inheritance, images of every
// syntax, JPEG textures, extra sections, tints and the fallbacks.
#include <filesystem>
#include <gtest/gtest.h>

#include "core/exceptions.h"
#include "core/formatsettings.h"
#include "skin/blending.h"
#include "skin/imagepaint.h"
#include "skin/skinmanager.h"
#include "skin/skintestutils.h"
#include "support/tempdir.h"

using namespace tv;

namespace {

// Fixture with one skin manager and the test data folder; the lookup helpers record a non-fatal
// failure when the manager returns a negative index.
class FolderSkin : public ::testing::Test {
protected:
    // The directory is set before the name, so the name is resolved against that folder; every
    // folder test in this file loads through this order.
    void Load(const std::string& dir, const std::string& name) {
        sm.SetSkinDirectory(dir);
        sm.SetSkinName(name);
    }
    // EXPECT_GE only records the failure, so a negative index still reaches at(); cast to size_t
    // it becomes a huge value and at() throws std::out_of_range, which ends the test.
    const TsGeneralData& Section(const std::string& name) {
        int i = sm.GetSectionIndex(name);
        EXPECT_GE(i, 0) << name;
        return sm.gd.at(std::size_t(i));
    }
    // Same pattern as Section, over the image table ma, looked up by section name and key.
    const TsMaskData& Image(const std::string& section, const std::string& key) {
        int i = sm.GetMaskIndexByName(section, key);
        EXPECT_GE(i, 0) << section << "." << key;
        return sm.ma.at(std::size_t(i));
    }
    TsSkinManager sm;
    // The skin folders the tests name, such as Prueba, are read from below this path.
    std::string data = std::string(TALLYVO_SOURCE_DIR) + "/tests/skin/data";
};

TEST_F(FolderSkin, ReadsTheGlobalValuesAndTheMasterBitmap) {
    // The separator is set to a comma around the load, so "4.83" must parse whatever the decimal
    // setting. The old value is restored at once so later tests see it unchanged.
    char separator = FormatSettings.DecimalSeparator;
    FormatSettings.DecimalSeparator = ',';
    Load(data, "Prueba");
    FormatSettings.DecimalSeparator = separator;
    ASSERT_TRUE(sm.SkinData.Active);
    EXPECT_DOUBLE_EQ(sm.SkinData.Version, 4.83);
    EXPECT_EQ(sm.SkinInfo(), "4.83");
    EXPECT_EQ(sm.SkinData.Author, "Tallyvo");
    EXPECT_EQ(sm.SkinData.Description, "Piel de prueba");
    EXPECT_EQ(sm.SkinData.Shadow1Color, 0x102030);
    EXPECT_EQ(sm.SkinData.Shadow1Offset, 2);
    EXPECT_EQ(sm.SkinData.Shadow1Blur, 4);
    EXPECT_EQ(sm.SkinData.Shadow1Transparency, 40);
    // The master bitmap is read as 24-bit, 64 pixels wide.
    ASSERT_TRUE(sm.MasterBitmap);
    EXPECT_EQ(sm.MasterBitmap->Width(), 64);
    EXPECT_EQ(sm.MasterBitmap->PixelFormat(), pf24bit);
    // The stored skin path ends in a backslash.
    EXPECT_EQ(sm.SkinData.SkinPath.back(), '\\');
    EXPECT_EQ(sm.GetGlobalColor(), 0xD9E8ED);
    EXPECT_EQ(sm.GetGlobalFontColor(), 0x2B354D);
    // Font colours that the section does not give hold -1, as FontColor[2] shows.
    EXPECT_EQ(Section("GLOBALINFO").FontColor[1], 0xBAE7FF);
    EXPECT_EQ(Section("GLOBALINFO").FontColor[2], -1);
}

TEST_F(FolderSkin, SectionsStandInFileOrderAndInheritFromTheirParents) {
    Load(data, "Prueba");
    std::vector<std::string> names;
    // gd is collected in table order, which must match the order of the sections in the file.
    for (const auto& g : sm.gd) names.push_back(g.ClassName);
    EXPECT_EQ(names, (std::vector<std::string>{"GLOBALINFO", "PANEL", "BUTTON", "EDIT", "SELF", "NOPARENT", "LOOPA",
                                               "LOOPB", "COMBOBOX", "CHECKBOX"}));
    const TsGeneralData& button = Section("BUTTON");
    EXPECT_EQ(button.ParentClass, "PANEL");
    // Color, Transparency, Bevel, ShowFocus and FontColor[0] come through PANEL. ShadowColor stays
    // 0 and GradientArray stays empty, although PANEL sets both.
    EXPECT_EQ(button.Color, 0xC0C0C0) << "-1 counts as absent";
    EXPECT_EQ(button.Transparency, 10);
    EXPECT_EQ(button.Bevel, cbRaisedHard);
    EXPECT_TRUE(button.ShowFocus);
    EXPECT_EQ(button.ShadowColor, 0) << "the shadow colour is never inherited";
    EXPECT_EQ(button.FontColor[0], 0x000080);
    EXPECT_TRUE(button.GradientArray.empty());
    EXPECT_EQ(Section("PANEL").ShadowColor, 0x123456);
    EXPECT_EQ(Section("EDIT").Transparency, 0);
    // A parent naming the section itself or "?" stops the chain: the defaults hold.
    EXPECT_EQ(Section("SELF").Transparency, 0);
    EXPECT_EQ(Section("NOPARENT").Transparency, 0);
    // NOPARENT keeps the values it sets itself (ShadowBlur 6, Color 0xFFFFFF); only the fields it
    // leaves out stay at the defaults.
    EXPECT_EQ(Section("NOPARENT").ShadowBlur, 6);
    EXPECT_EQ(Section("NOPARENT").Color, 0xFFFFFF);
    // Two sections naming each other end the search instead of hanging.
    EXPECT_EQ(Section("LOOPA").ShadowOffset, 3);
    // Because of the loop, the border search from LOOPA finds nothing and returns -1 rather than
    // recursing.
    EXPECT_EQ(sm.GetMaskIndex(sm.GetSectionIndex("LOOPA"), "LOOPA", "BORDERSMASK"), -1);

    // PANEL's gradient parses into two steps. Step 0 runs from 255 to 65280 at 50 percent, and
    // step 1 ends at 16711680.
    const TsGradArray& steps = Section("PANEL").GradientArray;
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[0].Color1, 255);
    EXPECT_EQ(steps[0].Color2, 65280);
    EXPECT_EQ(steps[0].Percent, 50);
    EXPECT_EQ(steps[1].Color2, 16711680);
}

TEST_F(FolderSkin, ImagesOfEverySyntax) {
    Load(data, "Prueba");
    // The glyph has no Bmp of its own; its rectangle, 36 by 12, holds ImageCount 3 states, and
    // Manager points back to sm.
    const TsMaskData& glyph = Image("GLOBALINFO", "BOXCHECKED");
    EXPECT_EQ(glyph.ImgType, itisaGlyph);
    EXPECT_EQ(glyph.R.right, 36);
    EXPECT_EQ(glyph.R.bottom, 12);
    EXPECT_EQ(glyph.ImageCount, 3);
    EXPECT_FALSE(glyph.Bmp);
    EXPECT_EQ(glyph.Manager, &sm);

    // The border starts 12 pixels down, has MaskType 1 and margins 4, 3, 4, 3 (left, top, right,
    // bottom).
    const TsMaskData& border = Image("PANEL", "BORDERSMASK");
    EXPECT_EQ(border.ImgType, itisaBorder);
    EXPECT_EQ(border.R.top, 12);
    EXPECT_EQ(border.MaskType, 1);
    EXPECT_EQ((std::vector<int>{border.WL, border.WT, border.WR, border.WB}), (std::vector<int>{4, 3, 4, 3}));
    // EDIT's border gives 2 for each of its four margins.
    const TsMaskData& edit = Image("EDIT", "BORDERSMASK");
    EXPECT_EQ((std::vector<int>{edit.WL, edit.WT, edit.WR, edit.WB}), (std::vector<int>{2, 2, 2, 2}));

    // The PATTERN key becomes a texture with DrawMode 2 and one image.
    const TsMaskData& tex = Image("PANEL", "PATTERN");
    EXPECT_EQ(tex.ImgType, itisaTexture);
    EXPECT_EQ(tex.DrawMode, 2);
    EXPECT_EQ(tex.ImageCount, 1);
    EXPECT_EQ(Image("COMBOBOX", "TEXTURE2").MaskType, 0);

    // Rectangles written with "#": textures for the pattern keys, borders otherwise.
    const TsMaskData& pattern = Image("COMBOBOX", "PATTERN");
    EXPECT_EQ(pattern.ImgType, itisaTexture);
    EXPECT_EQ(pattern.DrawMode, 0);
    EXPECT_EQ(pattern.R.left, 36);
    EXPECT_EQ(Image("COMBOBOX", "HOTPATTERN").DrawMode, 0);
    // The same "#" syntax under a key that is not a pattern key gives a border with DrawMode 1 and
    // margins of 2.
    const TsMaskData& hashBorder = Image("COMBOBOX", "GLYPHMASK");
    EXPECT_EQ(hashBorder.ImgType, itisaBorder);
    EXPECT_EQ(hashBorder.DrawMode, 1);
    EXPECT_EQ(hashBorder.WL, 2);
    EXPECT_EQ(hashBorder.WB, 2);

    // Picture files: margins from the size (90 x 60, three states, one mask band).
    const TsMaskData& check = Image("CHECKBOX", "GLYPHMASK");
    ASSERT_TRUE(check.Bmp);
    EXPECT_EQ(check.ImgType, itisaGlyph);
    EXPECT_EQ(check.R.right, 90);
    EXPECT_EQ((std::vector<int>{check.WL, check.WT, check.WR, check.WB}), (std::vector<int>{10, 10, 10, 10}));
    // SMALLMASK ends up with margins 1, 2, 3, 4 rather than the tens that GLYPHMASK gets.
    const TsMaskData& small = Image("CHECKBOX", "SMALLMASK");
    EXPECT_EQ((std::vector<int>{small.WL, small.WT, small.WR, small.WB}), (std::vector<int>{1, 2, 3, 4}));
    // A plain file name, upper-cased, found whatever the case of the file on disk.
    const TsMaskData& face = Image("CHECKBOX", "BUTTONFACE");
    ASSERT_TRUE(face.Bmp);
    EXPECT_EQ(face.ImageCount, 3);
    EXPECT_EQ(face.MaskType, 1);
    EXPECT_EQ(face.WL, 3);
    EXPECT_EQ(face.WT, 3);
    // A key naming a missing file, and a key that is no image at all, both leave no entry in ma.
    EXPECT_EQ(sm.GetMaskIndexByName("CHECKBOX", "MISSING"), -1);
    EXPECT_EQ(sm.GetMaskIndexByName("CHECKBOX", "NOTANIMAGE"), -1);
}

TEST_F(FolderSkin, LookupsFollowTheParentChain) {
    Load(data, "Prueba");
    // BUTTON has no border of its own, so GetMaskIndex climbs to PANEL's. GetMaskIndexByName looks
    // only in the named section and returns -1 here.
    int button = sm.GetSectionIndex("BUTTON");
    EXPECT_EQ(sm.GetMaskIndex(button, "BUTTON", "BORDERSMASK"), sm.GetMaskIndexByName("PANEL", "BORDERSMASK"));
    EXPECT_EQ(sm.GetTextureIndex(button, "BUTTON", "PATTERN"), sm.GetMaskIndexByName("PANEL", "PATTERN"));
    EXPECT_EQ(sm.GetTextureIndex(button, "BUTTON", "BORDERSMASK"), -1) << "a border is no texture";
    EXPECT_EQ(sm.GetMaskIndexByName("BUTTON", "BORDERSMASK"), -1);
    // A negative section index or an empty section name returns -1 without any search.
    EXPECT_EQ(sm.GetMaskIndex(-1, "BUTTON", "BORDERSMASK"), -1);
    EXPECT_EQ(sm.GetMaskIndex(button, "", "BORDERSMASK"), -1);
    EXPECT_EQ(sm.GetSectionIndex("button"), -1) << "names are compared exactly";
    // ConstData caches common indexes after the load: GLOBALINFO sits at 0, and CheckBoxChecked
    // points to BOXCHECKED. CheckBoxGrayed is -1 because the skin has no such image.
    EXPECT_EQ(sm.ConstData.IndexGlobalInfo, 0);
    EXPECT_EQ(sm.ConstData.CheckBoxChecked, sm.GetMaskIndexByName("GLOBALINFO", "BOXCHECKED"));
    EXPECT_EQ(sm.ConstData.CheckBoxGrayed, -1);
}

TEST_F(FolderSkin, JpegTexturesByTheirSize) {
    // Builds a skin in a temporary folder with two JPEGs, both 300 high, one 300 wide and one 299
    // wide. The entries name them with a different case from the files.
    tvtest::TempDir dir;
    std::filesystem::create_directories(dir.path() / "Jpeg");
    skintest::WriteJpeg(dir.file("Jpeg/big.jpg"), 300, 300, 200, 100, 50);
    skintest::WriteJpeg(dir.file("Jpeg/small.jpg"), 299, 300, 200, 100, 50);
    skintest::WriteText(dir.file("Jpeg/Options.dat"),
                        "[GLOBALINFO]\nVERSION=5.0\n[FORM]\nPATTERN=Big.jpg\nHOTPATTERN=small.JPG\nOTHER=none.jpg\n");
    Load(dir.path().string(), "Jpeg");
    // Only the 300-wide picture enters the pattern table pa; the 299-wide one becomes an ordinary
    // texture in ma. none.jpg does not exist and adds nothing to either table.
    ASSERT_EQ(sm.pa.size(), 1u);
    EXPECT_EQ(sm.pa[0].ClassName, "FORM");
    EXPECT_EQ(sm.pa[0].PropertyName, "PATTERN");
    EXPECT_EQ(sm.pa[0].Img->Width(), 300);
    int small = sm.GetMaskIndexByName("FORM", "HOTPATTERN");
    ASSERT_GE(small, 0);
    EXPECT_EQ(sm.ma[std::size_t(small)].ImgType, itisaTexture);
    EXPECT_EQ(sm.ma[std::size_t(small)].Bmp->Width(), 299);
    int form = sm.GetSectionIndex("FORM");
    EXPECT_EQ(sm.GetPatternIndex(form, "FORM", "PATTERN"), 0);
    // Version 5.0 is shown as "5", with no decimals.
    EXPECT_EQ(sm.SkinInfo(), "5");
}

TEST_F(FolderSkin, UnreadableNumbersEndTheLoad) {
    // Each case puts letters where a number is expected: in a global value, in an "@" rectangle,
    // in a "^" rectangle and in a "#" rectangle.
    struct Case {
        const char* options;
    } cases[] = {
        {"[GLOBALINFO]\nSHADOW1BLUR=blur\n"},
        {"[GLOBALINFO]\nMASTERBITMAP=m.bmp\n[PANEL]\nX=@00a0 0000 0036 0012 3 0\n"},
        {"[PANEL]\nX=^0000 0012 0030 0032 zz\n"},
        {"[PANEL]\nX=# (1,2,x,4) (1,0)\n"},
    };
    for (const auto& c : cases) {
        // Each case gets a fresh folder and a fresh manager. After EConvertError the
        // SkinIsChanging flag must be back to false.
        tvtest::TempDir dir;
        std::filesystem::create_directories(dir.path() / "Mala");
        skintest::WriteText(dir.file("Mala/Options.dat"), c.options);
        TsSkinManager m;
        m.SetSkinDirectory(dir.path().string());
        EXPECT_THROW(m.SetSkinName("Mala"), EConvertError) << c.options;
        EXPECT_FALSE(SkinIsChanging);
    }
}

// Numbers out of range are clamped when the skin is read, so painting neither
// divides by zero (a mask type of -1) nor overflows (margins near the limit).
TEST_F(FolderSkin, OutOfRangeNumbersAreClampedAndPaint) {
    tvtest::TempDir dir;
    std::filesystem::create_directories(dir.path() / "Rara");
    // One 64 by 32 solid bitmap serves both as the master bitmap and as the file picture that the
    // "!" entries name.
    auto master = skintest::Solid(64, 32, 0x336699);
    master->SaveToFile(dir.file("Rara/master.bmp"));
    master->SaveToFile(dir.file("Rara/boton.bmp"));
    // The entries carry INT_MAX, INT_MIN and negative values in counts, rectangles and margins.
    skintest::WriteText(dir.file("Rara/Options.dat"),
                        "[GLOBALINFO]\nMASTERBITMAP=master.bmp\n"
                        "[BUTTON]\nBORDERSMASK=!boton.bmp!1!-1!1\n"
                        "[PANEL]\nBORDERSMASK=#(0,0,64,32) (2147483647,0)\n"
                        "[EDIT]\nBORDERSMASK=# (-2147483648,0,2147483647,32) (3,2147483647,2147483647)\n"
                        "[MEMO]\nBORDERSMASK=!boton.bmp!2147483647!2147483647!1!-5!2147483647!0!0\n");
    Load(dir.path().string(), "Rara");
    ASSERT_TRUE(sm.SkinData.Active);
    // For each section, the checks hold the mask type at 0 or more, the image count at
    // kMaxSkinImageCount or less, and every coordinate and margin between 0 and kMaxSkinCoord.
    // Both paint calls must simply return on the clamped data.
    for (const char* section : {"BUTTON", "PANEL", "EDIT", "MEMO"}) {
        const TsMaskData& md = Image(section, "BORDERSMASK");
        EXPECT_GE(md.MaskType, 0) << section;
        EXPECT_LE(md.ImageCount, kMaxSkinImageCount) << section;
        for (int v : {int(md.R.left), int(md.R.right), md.WL, md.WT, md.WR, md.WB, md.BorderWidth}) {
            EXPECT_GE(v, 0) << section;
            EXPECT_LE(v, kMaxSkinCoord) << section;
        }
        auto dst = skintest::Solid(40, 30, 0xFFFFFF);
        PaintMaskedBorder(dst.get(), {0, 0, 40, 30}, true, false, 0, md, EmptyCacheInfo());
        PaintMaskedGlyph(dst.get(), {0, 0}, 0, md, 1);
    }
    // BUTTON's mask type of -1 is clamped to 0.
    EXPECT_EQ(Image("BUTTON", "BORDERSMASK").MaskType, 0);
}

TEST_F(FolderSkin, ExtraSectionsFollowTheSkin) {
    // Extra sections are lines in a string list, given to the manager after the skin is loaded.
    TStringList extra;
    extra.Add("[MYPANEL]");
    extra.Add("PARENTCLASS = PANEL");
    extra.Add("TRANSPARENCY=70");
    extra.Add("FRAME=# (0,12,30,32) (1,1,3)");
    extra.Add("FACE=boton.bmp");
    sm.SetSkinDirectory(data);
    sm.SetSkinName("Prueba");
    sm.SetCommonSections(&extra);
    // The stored line has the spaces around "=" removed.
    EXPECT_EQ(sm.CommonSections()->Strings(1), "PARENTCLASS=PANEL");
    // MYPANEL is appended as the last section of gd. It takes Color from PANEL and keeps its own
    // Transparency of 70.
    const TsGeneralData& mine = Section("MYPANEL");
    EXPECT_EQ(mine.Transparency, 70);
    EXPECT_EQ(mine.Color, 0xC0C0C0);
    EXPECT_EQ(sm.gd.back().ClassName, "MYPANEL");
    EXPECT_EQ(Image("MYPANEL", "FRAME").WL, 3);
    // FACE still produces an image entry, with ImageCount and WL both 0.
    const TsMaskData& face = Image("MYPANEL", "FACE");
    EXPECT_EQ(face.ImageCount, 0);
    EXPECT_EQ(face.WL, 0);
}

TEST_F(FolderSkin, HueAndSaturationTintTheSkin) {
    // With no skin loaded, the hue offset is only kept; the load below applies it.
    sm.SetHueOffset(120); // no skin yet: only stored
    EXPECT_EQ(sm.HueOffset(), 120);
    Load(data, "Prueba");
    // Pure red turns green; greys and the key colour stay.
    EXPECT_EQ(Section("PANEL").GradientArray[0].Color1, 0x00FF00);
    EXPECT_EQ(Section("PANEL").Color, 0xC0C0C0);
    EXPECT_EQ(skintest::Px(sm.MasterBitmap.get(), 1, 0), TColor(0x00C800)) << "red glyph state";
    EXPECT_EQ(skintest::Px(sm.MasterBitmap.get(), 0, 0), clSkinKey);
    // The global shadow colour goes through the same ShiftHue as the section colours.
    EXPECT_EQ(sm.SkinData.Shadow1Color, ShiftHue(120, 0x102030));
    // Setting the offset back to 0 reloads the skin, so the pixel returns to its untinted value
    // 0x0000C8.
    sm.SetHueOffset(0);
    EXPECT_EQ(skintest::Px(sm.MasterBitmap.get(), 1, 0), TColor(0x0000C8)) << "reloaded untinted";
    sm.SetSaturation(150);
    // A saturation change also reaches the section colours, through ChannelAverageLimited.
    EXPECT_EQ(Section("GLOBALINFO").Color, ChannelAverageLimited(0xD9E8ED, -49));
}

TEST_F(FolderSkin, AMissingFolderFallsBackToTheFirstInternalSkin) {
    // Two internal skins; the folder NoExiste is missing, so the first one in the list, Primera,
    // is used, and SkinPath stays empty.
    TsStoredSkin* a = sm.InternalSkins()->Add();
    a->SetName("Primera");
    a->GeneralData()->Add()->SetSectionName("GLOBALINFO");
    sm.InternalSkins()->Add()->SetName("Segunda");
    Load(data, "NoExiste");
    EXPECT_EQ(sm.SkinName(), "Primera");
    EXPECT_TRUE(sm.SkinData.SkinPath.empty());
    EXPECT_EQ(sm.GetSectionIndex("GLOBALINFO"), 0);

    // A manager with no internal skins has nothing to fall back to: it stays inactive, and
    // SkinInfo reports "N/A".
    TsSkinManager bare;
    bare.SetSkinDirectory(data);
    bare.SetSkinName("NoExiste");
    EXPECT_FALSE(bare.Active());
    EXPECT_EQ(bare.SkinInfo(), "N/A");
}

TEST_F(FolderSkin, SwitchingOffEmptiesTheTables) {
    Load(data, "Prueba");
    // Switching off drops gd, ma and the master bitmap. The global colour falls back to clBtnFace
    // as RGB and the font colour to clSkinKey; switching on again reloads the same skin.
    sm.SetActive(false);
    EXPECT_TRUE(sm.gd.empty());
    EXPECT_TRUE(sm.ma.empty());
    EXPECT_FALSE(sm.MasterBitmap);
    EXPECT_EQ(sm.GetGlobalColor(), TColor(ColorToRGB(clBtnFace)));
    EXPECT_EQ(sm.GetGlobalFontColor(), clSkinKey);
    EXPECT_EQ(sm.SkinInfo(), "N/A");
    sm.SetActive(true);
    EXPECT_EQ(sm.GetGlobalColor(), 0xD9E8ED);
}

} // namespace
