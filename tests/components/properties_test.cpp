// Published properties: inherited order, values by name, defaults and the
// stored rule, events bound to published methods.
#include <gtest/gtest.h>

#include "components/fixtures.h"
#include "core/exceptions.h"
#include "core/properties.h"

using namespace tv;
using namespace fx;

namespace {

// Publishes Width again with another default, and a property of its own.
class TWideControl : public TTestControl {
    TV_CLASS(TWideControl, TTestControl)
public:
    using TTestControl::TTestControl;
    int Depth() const { return depth_; }
    void SetDepth(int v) { depth_ = v; }
    // Republishing Width with default 300 changes the default for this class only and keeps
    // Width's place in the list. Depth is appended after the inherited properties. Summary has a
    // getter only, which makes it read-only.
    static void Publish(TPublisher& p) {
        p.Integer("Width", &TTestControl::Width, &TTestControl::SetWidth).Default(300);
        p.Integer("Depth", &TWideControl::Depth, &TWideControl::SetDepth).Default(1);
        p.String("Summary", &TWideControl::Summary);
    }
    // Derived from Caption: a caption of "Año" gives "Año!".
    std::string Summary() const { return Caption() + "!"; }

private:
    // Starts equal to the default of 1 published for Depth.
    int depth_ = 1;
};

// Publishes nothing: it has its parent's list.
class TSameControl : public TTestControl {
    TV_CLASS(TSameControl, TTestControl)
public:
    using TTestControl::TTestControl;
};

// Collects the property names in the order GetPropList returns them, ancestors first.
std::vector<std::string> Names(TClass cls) {
    std::vector<std::string> v;
    for (const TPropInfo* p : GetPropList(cls)) v.push_back(p->Name());
    return v;
}

TEST(PropertyList, AncestorsFirstInDeclarationOrderAndARepublishedPropertyKeepsItsPlace) {
    std::vector<std::string> base = Names(TTestControl::StaticClass());
    // TTestControl must begin with Name, Tag, Left and Width, in that order.
    ASSERT_GE(base.size(), 4u);
    EXPECT_EQ(base[0], "Name");
    EXPECT_EQ(base[1], "Tag");
    EXPECT_EQ(base[2], "Left");
    EXPECT_EQ(base[3], "Width");

    std::vector<std::string> wide = Names(TWideControl::StaticClass());
    // Only Depth and Summary are new. Width stays at index 3 instead of being appended again, and
    // Depth comes just before Summary.
    EXPECT_EQ(wide.size(), base.size() + 2);
    EXPECT_EQ(wide[3], "Width");
    EXPECT_EQ(wide[wide.size() - 2], "Depth");
    // Lookup ignores the case of ASCII letters, so "width" and "WIDTH" both find this class's
    // Width with default 300.
    EXPECT_EQ(GetPropInfo(TWideControl::StaticClass(), "width")->DefaultOrd(), 300);
    EXPECT_EQ(GetPropInfo(TTestControl::StaticClass(), "Width")->DefaultOrd(), 75);
    EXPECT_EQ(Names(TSameControl::StaticClass()), base);
    EXPECT_EQ(GetPropInfo(TWideControl::StaticClass(), "Nothing"), nullptr);
    // Names that are not plain ASCII are compared as text.
    EXPECT_EQ(GetPropInfo(TWideControl::StaticClass(), "WIDTH")->DefaultOrd(), 300);
    // "í" is not folded to "i", so this name matches nothing.
    EXPECT_EQ(GetPropInfo(TWideControl::StaticClass(), "Wídth"), nullptr);
    // A 300-character name gives nullptr instead of raising.
    EXPECT_EQ(GetPropInfo(TWideControl::StaticClass(), std::string(300, 'w')), nullptr);
}

TEST(PropertyValues, ReadAndWriteEveryKindByName) {
    TWideControl c;
    SetOrdProp(&c, "Width", 10);
    EXPECT_EQ(c.Width(), 10);
    SetEnumProp(&c, "Align", "alClient");
    EXPECT_EQ(c.Align(), alClient);
    EXPECT_EQ(GetEnumProp(&c, "Align"), "alClient");
    // Set text is a bracketed list of element names separated by ", ", and reading the property
    // back produces the same form.
    SetPropValueText(&c, "Anchors", "[akRight, akBottom]");
    EXPECT_EQ(c.Anchors(), (TAnchors{akRight, akBottom}));
    EXPECT_EQ(GetPropValueText(&c, "Anchors"), "[akRight, akBottom]");
    SetPropValueText(&c, "Enabled", "False");
    EXPECT_FALSE(c.Enabled());
    // A colour with a name reads back as that name, while 255 reads back as plain digits.
    SetPropValueText(&c, "Color", "clBlack");
    EXPECT_EQ(c.Color(), 0);
    EXPECT_EQ(GetPropValueText(&c, "Color"), "clBlack");
    SetPropValueText(&c, "Color", "255");
    EXPECT_EQ(GetPropValueText(&c, "Color"), "255");
    SetStrProp(&c, "Caption", "Año");
    EXPECT_EQ(GetStrProp(&c, "Summary"), "Año!");
    // The one UTF-8 character "ñ" is stored as a single char32_t code point.
    SetPropValueText(&c, "Accel", "ñ");
    EXPECT_EQ(c.Accel(), U'ñ');
    EXPECT_EQ(GetObjectProp(&c, "Font"), c.Font());
    // Kind and PropClass describe the property's type without reading its value.
    EXPECT_EQ(GetPropInfo(&c, "Items")->Kind(), TPropKind::Collection);
    EXPECT_EQ(GetPropInfo(&c, "Lines")->Kind(), TPropKind::StringList);
    EXPECT_EQ(GetPropInfo(&c, "Font")->PropClass(), TTestFont::StaticClass());

    TTestControl other;
    SetObjectProp(&c, "Buddy", &other);
    EXPECT_EQ(c.Buddy(), &other);
    // Passing nullptr clears an object property.
    SetObjectProp(&c, "Buddy", nullptr);
    EXPECT_EQ(c.Buddy(), nullptr);
}

TEST(PropertyValues, BadNamesAndValuesRaise) {
    TWideControl c;
    try {
        // Height is not published on this class, and the message names the missing property.
        SetOrdProp(&c, "Height", 1);
        FAIL() << "no exception";
    } catch (const EPropertyError& e) {
        EXPECT_EQ(e.Message(), "Property Height does not exist");
    }
    // An enum name that the type lacks is refused.
    EXPECT_THROW(SetEnumProp(&c, "Align", "alMiddle"), EPropertyError);
    try {
        // One unknown element makes the whole set text fail, and the message names that element.
        SetPropValueText(&c, "Anchors", "[akLeft, akNowhere]");
        FAIL() << "no exception";
    } catch (const EPropertyError& e) {
        EXPECT_EQ(e.Message(), "Invalid property element: akNowhere");
    }
    // Text that is not a number cannot go into an integer property.
    EXPECT_THROW(SetPropValueText(&c, "Width", "wide"), EPropertyError);
    EXPECT_THROW(SetStrProp(&c, "Summary", "x"), EPropertyError); // read-only
    EXPECT_FALSE(GetPropInfo(&c, "Summary")->IsWritable());
    EXPECT_THROW(GetStrProp(&c, "Width"), EPropertyError); // not a string
    TTestForm form;
    // The value must be a TTestControl, and a TTestForm fails that check.
    EXPECT_THROW(SetObjectProp(&c, "Buddy", &form), EPropertyError); // not a TTestControl
}

TEST(PropertyStoring, DefaultsAndTheStoredRule) {
    TWideControl c;
    const TPropInfo* width = GetPropInfo(&c, "Width");
    EXPECT_FALSE(width->IsDefaultValue(&c)); // 75, and this class's default is 300
    c.SetWidth(300);
    EXPECT_TRUE(width->IsDefaultValue(&c));
    const TPropInfo* caption = GetPropInfo(&c, "Caption");
    // A fresh control's Caption counts as default, and once "x" is set it no longer does.
    EXPECT_TRUE(caption->IsDefaultValue(&c));
    c.SetCaption("x");
    EXPECT_FALSE(caption->IsDefaultValue(&c));

    const TPropInfo* hint = GetPropInfo(&c, "Hint");
    // Whether Hint is stored is decided by a predicate: false on a fresh control, true once a hint
    // is set.
    EXPECT_EQ(hint->StoredRule(), TStoredRule::srPredicate);
    EXPECT_FALSE(hint->IsStored(&c));
    c.SetHint("ayuda");
    EXPECT_TRUE(hint->IsStored(&c));
    // Name reports not stored on this control.
    EXPECT_FALSE(GetPropInfo(&c, "Name")->IsStored(&c));
    // An unset object reference and an unbound event both count as default.
    EXPECT_TRUE(GetPropInfo(&c, "Buddy")->IsDefaultValue(&c));
    EXPECT_TRUE(GetPropInfo(&c, "OnClick")->IsDefaultValue(&c));
}

TEST(PublishedMethods, BindToEventsOfTheSameSignatureOnly) {
    TTestForm form;
    TTestControl button(&form);
    // Method names match without regard to case. A subclass finds its parent's published method,
    // which returns the very same TMethodInfo pointer.
    const TMethodInfo* click = FindMethod(TTestForm::StaticClass(), "buttonclick");
    ASSERT_NE(click, nullptr);
    EXPECT_EQ(FindMethod(TTestForm2::StaticClass(), "ButtonClick"), click); // inherited
    EXPECT_EQ(FindMethod(TTestForm::StaticClass(), "Nope"), nullptr);

    const TPropInfo* onClick = GetPropInfo(&button, "OnClick");
    // Each call of the bound event runs the form's method, so two calls give two clicks. GetAsText
    // then reports the method's published name.
    onClick->SetMethod(&button, &form, click);
    button.OnClick(&button);
    button.OnClick(&button);
    EXPECT_EQ(form.clicks, 2);
    EXPECT_EQ(onClick->GetAsText(&button), "ButtonClick");

    const TMethodInfo* measure = FindMethod(TTestForm::StaticClass(), "Measure");
    // Measure's signature differs from OnClick's, so binding it raises.
    EXPECT_THROW(onClick->SetMethod(&button, &form, measure), EPropertyError);
    // Binding nullptr empties the event, and its text becomes "".
    onClick->SetMethod(&button, &form, nullptr);
    EXPECT_FALSE(button.OnClick);
    EXPECT_EQ(onClick->GetAsText(&button), "");
}

} // namespace
