// The internal skins the program carries, and how a stored skin fills the tables.
#include <gtest/gtest.h>
#include <map>

#include "core/exceptions.h"
#include "core/formreader.h"
#include "core/formwriter.h"
#include "core/resources.h"
#include "skin/blending.h"
#include "skin/internalskins.h"
#include "skin/skinmanager.h"
#include "skin/skintestutils.h"
#include "support/tempdir.h"

using namespace tv;

namespace {

// clang-format off
const std::vector<std::string> kSelectedSections = {
    "GLOBALINFO", "DIVIDER", "EDIT", "TABCONTROLBOTTOM", "TABCONTROLLEFT", "TABCONTROLRIGHT", "TABBOTTOM", "TRACKBAR",
    "TABLEFT", "TABRIGHT", "ALPHAEDIT", "BARPANEL", "BUTTON", "SCROLLBTNLEFT", "SCROLLBTNRIGHT", "SCROLLBTNTOP",
    "SCROLLBTNBOTTOM", "SCROLLBAR1V", "SCROLLSLIDERH", "SCROLLSLIDERV", "SCROLLBAR2V", "SCROLLBAR2H", "SCROLLBAR1H",
    "PANEL", "PROGRESSV", "GAUGE", "GROUPBOX", "CHECKBOX", "DRAGBAR", "MENUITEM", "RADIOBUTTON", "SPEEDBUTTON",
    "SPEEDBUTTON_SMALL", "STATUSBAR", "TOOLBUTTON", "WEBBUTTON", "TABTOP", "PAGECONTROL", "PAGECONTROLBOTTOM",
    "PAGECONTROLLEFT", "PAGECONTROLRIGHT", "BAR", "PROGRESSH", "TABCONTROL", "MENULINE", "BUTTON_BIG", "COLHEADER",
    "FORMTITLE", "SPLITTER", "MAINMENU", "ICOLINE", "EXTRALINE", "DIALOG", "PANEL_LOW", "GRIPH", "BARTITLE", "FORM",
    "HINT", "BUTTON_HUGE", "TOOLBAR", "COMBOBOX", "ALPHACOMBOBOX"};
// clang-format on

TEST(InternalSkins, FourSkinsOfTheGivenShape) {
    TsStoredSkins skins;
    LoadInternalSkins(&skins);
    ASSERT_EQ(skins.Count(), 4);
    for (int i = 0; i < 3; ++i) EXPECT_DOUBLE_EQ(skins.Items(i)->Version(), 4.83);
    TsStoredSkin* sel = skins.Items(3);
    EXPECT_EQ(sel->Name(), DefaultInternalSkin);
    EXPECT_DOUBLE_EQ(sel->Version(), 5.0);
    EXPECT_EQ(sel->Shadow1Color(), 0x726359);
    EXPECT_EQ(sel->Shadow1Offset(), 1);
    EXPECT_EQ(sel->Shadow1Blur(), 5);
    EXPECT_EQ(sel->Shadow1Transparency(), 50);

    ASSERT_EQ(sel->GeneralData()->Count(), 63);
    for (std::size_t i = 0; i < kSelectedSections.size(); ++i)
        EXPECT_EQ(sel->GeneralData()->Items(int(i))->SectionName(), kSelectedSections[i]);
    TsSkinGeneral* last = sel->GeneralData()->Items(62);
    EXPECT_EQ(last->SectionName(), "");
    EXPECT_EQ(last->Color(), 0);
    EXPECT_FALSE(last->ShadowEnabled());

    std::map<std::string, int> keys;
    int own = 0;
    for (int i = 0; i < sel->Images()->Count(); ++i) {
        TsSkinImage* img = sel->Images()->Items(i);
        ++keys[img->PropertyName()];
        if (!img->Image()->Empty() && !img->Name().empty()) ++own;
    }
    EXPECT_EQ(sel->Images()->Count(), 90);
    EXPECT_EQ(keys["BORDERSMASK"], 48);
    EXPECT_EQ(keys["GLYPHMASK"], 8);
    EXPECT_EQ(keys["PATTERN"], 3);
    EXPECT_EQ(keys["HOTPATTERN"], 1);
    EXPECT_EQ(keys["IMGTOPRIGHT"], 3);
    EXPECT_EQ(own, 4);
    EXPECT_EQ(sel->Patterns()->Count(), 0);
    EXPECT_FALSE(sel->MasterBitmap()->Empty());
}

// The carried skins are read one by one, when first asked for: each the same
// as the whole resource read at once gives, and a copy made before stays to read.
TEST(InternalSkins, EachSkinIsReadWhenFirstAskedForAsTheWholeResourceGivesIt) {
    // whole reads the entire resource in one pass through the component reader. deferred gets its
    // skins through LoadInternalSkins, which reads each skin only when it is first asked for.
    TsStoredSkinsHolder whole;
    ReadComponentRes(InternalSkinsResource, &whole);
    TsStoredSkinsHolder deferred;
    LoadInternalSkins(deferred.InternalSkins());
    // The copy is taken before any skin has been read, so each copied item must still be able to
    // read its own skin later.
    TsStoredSkins copy;
    copy.Assign(deferred.InternalSkins());
    ASSERT_EQ(deferred.InternalSkins()->Count(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(deferred.InternalSkins()->Items(i)->Name(), whole.InternalSkins()->Items(i)->Name());

    // A value set before the skin was read stays set once it is read.
    TsStoredSkin* first = deferred.InternalSkins()->Items(0);
    // Offset 7 is set before the skin has been read. Asking for Version then makes it read, and
    // the 7 must survive that read.
    first->SetShadow1Offset(7);
    EXPECT_EQ(first->Shadow1Offset(), 7);
    EXPECT_DOUBLE_EQ(first->Version(), 4.83);
    // The 7 set on the deferred item does not reach the copy's item 0, which reads its own value
    // from the resource.
    EXPECT_EQ(copy.Items(0)->Shadow1Offset(), whole.InternalSkins()->Items(0)->Shadow1Offset())
        << "the copy reads its own";

    // A holder built on the copy must write the same text as the fully read holder, so the
    // deferred copy lost nothing.
    TsStoredSkinsHolder fromCopy;
    fromCopy.SetName(whole.Name());
    fromCopy.SetInternalSkins(&copy);
    // Compared whole, not printed: the texts are the resource's size.
    EXPECT_TRUE(WriteComponentText(&fromCopy) == WriteComponentText(&whole));
}

// A skin that cannot be read says so, with its line in the resource, each
// time it is asked for; the others are read.
TEST(InternalSkins, ABrokenSkinIsFoundWhenReadAndNamesItsLine) {
    // Two items: the first reads cleanly. The second has a quoted text where Version takes a
    // number. That is the ninth line of this text, which the expected error names.
    static const std::string broken = "object SkinsInternas: TsStoredSkinsHolder\n"
                                      "  InternalSkins = <\n"
                                      "    item\n"
                                      "      Name = 'Buena'\n"
                                      "      Version = 4.83\n"
                                      "    end\n"
                                      "    item\n"
                                      "      Name = 'Rota'\n"
                                      "      Version = 'x'\n"
                                      "    end>\n"
                                      "end\n";
    // The carried bytes are kept so the Restore guard registers them back when the test leaves,
    // even on an early assertion return. Other tests read the same resource.
    const std::string_view carried = *FindResource(InternalSkinsResource);
    RegisterResource(InternalSkinsResource, broken.data(), broken.size());
    struct Restore {
        std::string_view bytes;
        ~Restore() { RegisterResource(InternalSkinsResource, bytes.data(), bytes.size()); }
    } restore{carried};

    TsStoredSkins skins;
    LoadInternalSkins(&skins);
    // Both items are listed and named without their values being read. The broken one only fails
    // when one of its values is asked for.
    ASSERT_EQ(skins.Count(), 2);
    EXPECT_EQ(skins.Items(1)->Name(), "Rota");
    EXPECT_DOUBLE_EQ(skins.Items(0)->Version(), 4.83);
    // The loop runs twice to show that a failed read is not recorded as done: the same error comes
    // on each request.
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            skins.Items(1)->Version();
            ADD_FAILURE() << "a broken skin read without an error";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), "Error reading SkinsInternas.InternalSkins: Invalid property value on line 9");
        }
    }
}

TEST(InternalSkins, TheSelectedSkinLoadsIntoAManager) {
    // The manager stays inactive while skins are loaded and the name is chosen, so the skin is
    // applied once, at SetActive(true).
    TsSkinManager sm;
    sm.SetActive(false);
    LoadInternalSkins(sm.InternalSkins());
    sm.SetSkinDirectory("/no/skins/here");
    sm.SetSkinName(DefaultInternalSkin);
    sm.SetActive(true);
    // SkinInfo gives the stored version 5.0 as the text "5". gd and ma match the 63 sections and
    // 90 images counted in the first test. SkinPath stays empty because the skin comes from the
    // internal list.
    EXPECT_EQ(sm.SkinInfo(), "5");
    EXPECT_EQ(sm.gd.size(), 63u);
    EXPECT_EQ(sm.ma.size(), 90u);
    EXPECT_TRUE(sm.SkinData.SkinPath.empty());
    EXPECT_EQ(sm.GetGlobalColor(), 0xEDE8D9);
    EXPECT_EQ(sm.GetGlobalFontColor(), 0x4D352B);
    EXPECT_EQ(sm.gd[0].FontColor[1], 0xFFE7BA);
    EXPECT_EQ(sm.gd[0].FontColor[2], -1);
    EXPECT_EQ(sm.gd[0].HotColor, 0xFFFFFF);
    EXPECT_EQ(sm.gd[0].ShadowTransparency, 60);
    EXPECT_EQ(sm.SkinData.Shadow1Color, 0x726359);
    // These constant indexes are looked up in the tables as the skin is applied; a negative one
    // would mean the part was not found.
    EXPECT_GE(sm.ConstData.CheckBoxChecked, 0);
    EXPECT_GE(sm.ConstData.ScrollBtns[0].Glyph, 0);
    EXPECT_GE(sm.ConstData.ScrollBtns[0].Border, 0);
    // BUTTON_HUGE's border mask is one of the images with a bitmap of its own, so its entry holds
    // Bmp rather than only a rectangle of the master.
    int huge = sm.GetMaskIndex(sm.GetSectionIndex("BUTTON_HUGE"), "BUTTON_HUGE", "BORDERSMASK");
    ASSERT_GE(huge, 0);
    EXPECT_TRUE(sm.ma[std::size_t(huge)].Bmp);
    int pattern = sm.GetTextureIndex(sm.GetSectionIndex("FORM"), "FORM", "PATTERN");
    ASSERT_GE(pattern, 0);
    EXPECT_EQ(sm.ma[std::size_t(pattern)].ImgType, itisaTexture);

    // The inventory module's tint.
    sm.SetHueOffset(220);
    sm.SetSaturation(50);
    EXPECT_NE(sm.GetGlobalColor(), 0xEDE8D9);
    EXPECT_EQ(sm.SkinData.Shadow1Color, ChannelAverageLimited(ShiftHue(220, 0x726359), -50));
}

TEST(InternalSkins, StoredValuesBecomeTableEntries) {
    // A skin built by hand: a 30 by 12 master bitmap, a PANEL section, a BAD section, two images
    // and two patterns.
    TsSkinManager sm;
    sm.SetActive(false);
    TsStoredSkin* skin = sm.InternalSkins()->Add();
    skin->SetName("Prueba");
    auto master = skintest::Solid(30, 12, 0x112233);
    skin->SetMasterBitmap(master.get());
    skin->SetVersion(4.83);

    TsSkinGeneral* g = skin->GeneralData()->Add();
    g->SetSectionName("PANEL");
    // The empty font colour, the five-number hot font colour list and the semicolon gradient list
    // are only parsed when the skin is applied.
    g->SetFontColor("");
    g->SetHotFontColor("1 2 3 4 5");
    g->SetGradientData("1;2;50;0;0");
    g->SetColor(clBtnFace);
    // BAD's gradient text holds no numbers. Its colour and hot gradient percent must still reach
    // the table.
    TsSkinGeneral* bad = skin->GeneralData()->Add();
    bad->SetSectionName("BAD");
    bad->SetColor(0x123);
    bad->SetGradientData("x;y;z;w;v");
    bad->SetHotGradientPercent(9);

    TsSkinImage* cut = skin->Images()->Add();
    // Section and property names given in lower case appear in upper case in the tables, as PANEL
    // and BORDERSMASK.
    cut->SetSectionName("panel");
    cut->SetPropertyName("bordersmask");
    cut->SetRight(30), cut->SetBottom(12);
    auto ignored = skintest::Solid(5, 5, 0);
    cut->SetImage(ignored.get()); // no name: the master's rectangle counts
    // Stored as a border with one image, this entry still comes out as a texture with draw mode 0,
    // because its property is PATTERN.
    TsSkinImage* pat = skin->Images()->Add();
    pat->SetSectionName("PANEL");
    pat->SetPropertyName("PATTERN");
    pat->SetImageCount(1);
    pat->SetStretchMode(4);
    pat->SetImgType(itisaBorder);

    // Two patterns share the name "tile" and only b loads an image. a, with none of its own, must
    // take b's 8 by 8 picture.
    TsSkinPattern* a = skin->Patterns()->Add();
    a->SetName("tile");
    a->SetSectionName("form");
    a->SetPropertyName("pattern");
    TsSkinPattern* b = skin->Patterns()->Add();
    b->SetName("tile");
    b->SetSectionName("DIALOG");
    b->SetPropertyName("PATTERN");
    tvtest::TempDir dir;
    skintest::WriteJpeg(dir.file("t.jpg"), 8, 8, 10, 20, 30);
    b->Image()->LoadFromFile(dir.file("t.jpg"));

    sm.SetSkinName("Prueba");
    sm.SetActive(true);
    ASSERT_EQ(sm.gd.size(), 2u);
    EXPECT_EQ(sm.gd[0].FontColor, DefaultFontColors) << "an empty text gives 0 and no contours";
    EXPECT_EQ(sm.gd[0].HotFontColor[4], 5);
    EXPECT_EQ(sm.gd[0].Color, clBtnFace) << "stored as it is";
    EXPECT_EQ(sm.gd[0].GradientArray.size(), 1u);
    EXPECT_EQ(sm.gd[1].Color, 0x123) << "a bad gradient leaves the section as far as it was read";
    EXPECT_EQ(sm.gd[1].HotGradientPercent, 9);

    // Both images make entries. The border's rectangle comes from the 30 by 12 set by SetRight and
    // SetBottom, not from the 5 by 5 image it was given.
    ASSERT_EQ(sm.ma.size(), 2u);
    const TsMaskData& border = sm.ma[0];
    EXPECT_FALSE(border.Bmp);
    EXPECT_EQ(border.ClassName, "PANEL");
    EXPECT_EQ(border.PropertyName, "BORDERSMASK");
    EXPECT_EQ(border.ImageCount, 3) << "a count of 0 becomes 3";
    EXPECT_EQ(border.MaskType, 1);
    EXPECT_EQ(border.WL, 3) << "30 / 9";
    EXPECT_EQ(border.WT, 2) << "12 / 6";
    EXPECT_EQ(sm.ma[1].ImgType, itisaTexture);
    EXPECT_EQ(sm.ma[1].DrawMode, 0) << "a pattern stored as no texture draws tiled";

    ASSERT_EQ(sm.pa.size(), 2u);
    EXPECT_EQ(sm.pa[0].ClassName, "FORM");
    EXPECT_EQ(sm.pa[0].Img->Width(), 8) << "borrowed from the item of the same name";
}

} // namespace
