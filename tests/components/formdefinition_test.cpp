// Stored form definitions: reading, writing, round trips, inherited
// definitions, defined properties, scaling and errors.
#include <cstring>
#include <gtest/gtest.h>
#include <memory>

#include "components/fixtures.h"
#include "core/exceptions.h"
#include "core/formreader.h"
#include "core/formtext.h"
#include "core/formwriter.h"
#include "core/resources.h"

using namespace tv;
using namespace fx;

namespace {

// Sample definition holding one value of every kind. Button1 names Edit1 as its Buddy before Edit1
// is defined, so this reference can only be resolved after both controls have been read.
const char* kForm = R"(object Form1: TTestForm
  Caption = 'Artículos'
  ClientWidth = 400
  PixelsPerInch = 96
  object Button1: TTestControl
    Left = 8
    Width = 120
    Caption = 'It''s'#13#10'two lines' +
      ' and more'
    Color = clWhite
    Align = alTop
    Anchors = [akLeft, akRight]
    Enabled = False
    Accel = 'ñ'
    Font.Name = 'Arial'
    Font.Style = [fsBold]
    Lines.Strings = (
      'uno'
      'dos')
    Items = <
      item
        Caption = 'A'
        Value = 1.5
      end
      item
        Caption = 'B'
      end>
    Buddy = Edit1
    OnClick = ButtonClick
    SecretData = {0001FF}
    Checksum = 77
  end
  object Edit1: TTestControl
    Hint = 'help'
    OnMeasure = Measure
  end
end
)";

// Fixture shared by the definition tests. It registers the classes and empties the journal, so
// that each test sees only its own Loaded calls.
class FormDefinition : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterFixtures();
        Journal().clear();
    }
    // With a scaleTo of 0, nothing is scaled; a positive value scales the stored geometry from the
    // definition's PixelsPerInch to that value.
    static std::unique_ptr<TTestForm> Read(std::string_view text, int scaleTo = 0) {
        auto form = std::make_unique<TTestForm>();
        ReadComponentText(text, form.get(), scaleTo);
        return form;
    }
    // Returns null when no component has that name or when the one found is not a TTestControl.
    static TTestControl* Control(TComponent* root, const char* name) {
        return dynamic_cast<TTestControl*>(root->FindComponent(name));
    }
};

// Checks a form against every value in kForm; used both after a plain read and after a
// write-and-read round trip.
void ExpectSameAsKForm(TTestForm* form) {
    EXPECT_EQ(form->Name(), "Form1");
    EXPECT_EQ(form->Caption(), "Artículos");
    EXPECT_EQ(form->ClientWidth(), 400);
    ASSERT_EQ(form->ComponentCount(), 2);
    auto* b = dynamic_cast<TTestControl*>(form->Components(0));
    auto* e = dynamic_cast<TTestControl*>(form->Components(1));
    ASSERT_TRUE(b && e);
    EXPECT_EQ(b->Name(), "Button1");
    EXPECT_EQ(e->Name(), "Edit1");
    EXPECT_EQ(b->Left(), 8);
    EXPECT_EQ(b->Width(), 120);
    // '' stands for one quote, #13#10 adds two characters by code, and + joins the string
    // continued on the next line.
    EXPECT_EQ(b->Caption(), "It's\r\ntwo lines and more");
    // clWhite is resolved through ColorIdents.
    EXPECT_EQ(b->Color(), 0xFFFFFF);
    EXPECT_EQ(b->Align(), alTop);
    EXPECT_EQ(b->Anchors(), (TAnchors{akLeft, akRight}));
    EXPECT_FALSE(b->Enabled());
    // The quoted 'ñ' becomes a single char32_t.
    EXPECT_EQ(b->Accel(), U'ñ');
    EXPECT_EQ(b->Font()->Name(), "Arial");
    // Font.Height is absent from kForm, so it keeps its default.
    EXPECT_EQ(b->Font()->Height(), -11);
    EXPECT_EQ(b->Font()->Style(), TFontStyles{fsBold});
    EXPECT_EQ(b->Lines()->CommaText(), "uno,dos");
    ASSERT_EQ(b->Items()->Count(), 2);
    EXPECT_EQ(dynamic_cast<TTestItem*>(b->Items()->Items(0))->Caption(), "A");
    EXPECT_EQ(dynamic_cast<TTestItem*>(b->Items()->Items(0))->Value(), 1.5);
    EXPECT_EQ(dynamic_cast<TTestItem*>(b->Items()->Items(1))->Caption(), "B");
    EXPECT_EQ(b->Buddy(), e);
    // The three bytes start with a zero byte, so the expected string is built with an explicit
    // length of 3; a plain literal would end at that zero.
    EXPECT_EQ(b->secret, std::string("\x00\x01\xFF", 3));
    EXPECT_EQ(b->checksum, 77);
    EXPECT_EQ(e->Hint(), "help");
    EXPECT_TRUE(e->Enabled());
    EXPECT_EQ(e->Width(), 75);

    // Asserted first because calling an empty std::function throws.
    ASSERT_TRUE(b->OnClick);
    // OnClick is bound to the form's ButtonClick, so one call raises clicks from 0 to 1.
    b->OnClick(b);
    EXPECT_EQ(form->clicks, 1);
    int size = 0;
    ASSERT_TRUE(e->OnMeasure);
    e->OnMeasure(e, size);
    EXPECT_EQ(size, 42);
}

TEST_F(FormDefinition, ReadsEveryKindOfValue) {
    auto form = Read(kForm);
    ExpectSameAsKForm(form.get());
}

// Round trip: the written text must rebuild the same form, and writing the rebuilt form must give
// the same text again.
TEST_F(FormDefinition, WriteThenReadGivesTheSameComponentsAndLeavesDefaultsOut) {
    auto form = Read(kForm);
    std::string written = WriteComponentText(form.get());

    auto again = Read(written);
    ExpectSameAsKForm(again.get());
    EXPECT_EQ(WriteComponentText(again.get()), written);

    // Edit1 keeps its defaults, so only what was set is stored for it.
    auto edit = written.find("object Edit1: TTestControl");
    ASSERT_NE(edit, std::string::npos);
    // Edit1 is the last object, so this substring holds only its block and the closing lines.
    std::string editPart = written.substr(edit);
    EXPECT_EQ(editPart.find("Left ="), std::string::npos);
    EXPECT_EQ(editPart.find("Width ="), std::string::npos);
    EXPECT_EQ(editPart.find("Enabled ="), std::string::npos);
    EXPECT_EQ(editPart.find("Color ="), std::string::npos);
    EXPECT_EQ(editPart.find("Font."), std::string::npos);
    EXPECT_EQ(editPart.find("Checksum"), std::string::npos);
    EXPECT_NE(editPart.find("Hint = 'help'"), std::string::npos);
    // Names are in the headers, never among the properties; the root's
    // default PixelsPerInch is left out too.
    EXPECT_EQ(written.find(" Name ="), std::string::npos);
    // kForm gives PixelsPerInch = 96, which equals the default, so it disappears on writing.
    EXPECT_EQ(written.find("PixelsPerInch"), std::string::npos);
    EXPECT_NE(written.find("Color = clWhite"), std::string::npos);
    EXPECT_NE(written.find("Anchors = [akLeft, akRight]"), std::string::npos);
    EXPECT_NE(written.find("SecretData = {"), std::string::npos);
}

TEST_F(FormDefinition, TheStoredRuleDecidesAndUnsetEventsAreLeftOut) {
    TTestForm form;
    form.SetName("Form1");
    auto* c = new TTestControl(&form);
    c->SetName("C1");
    std::string written = WriteComponentText(&form);
    // A control whose every property keeps its default, with no events set, is written as an empty
    // object block.
    EXPECT_EQ(written, "object Form1: TTestForm\n  object C1: TTestControl\n  end\nend\n");
    c->SetHint("x");
    EXPECT_NE(WriteComponentText(&form).find("Hint = 'x'"), std::string::npos);
}

// Loaded runs once for each component, the root first and then its children in definition order.
// csLoading and csReading are cleared afterwards.
TEST_F(FormDefinition, LoadedRunsOnceForEveryComponentRootFirstWhileLoadingIsCleared) {
    auto form = Read(kForm);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Loaded Form1", "Loaded Button1", "Loaded Edit1"}));
    auto* b = Control(form.get(), "Button1");
    // The set-up done during reading sees the loading state and the width already read.
    EXPECT_TRUE(b->loadingWhenSet);
    EXPECT_EQ(b->widthDuringLoad, 120);
    EXPECT_FALSE(b->ComponentState().Contains(csLoading));
    EXPECT_FALSE(b->ComponentState().Contains(csReading));
    EXPECT_FALSE(form->ComponentState().Contains(csLoading));
}

// Reading at 120 from a stored 96 multiplies each scaled value by 1.25: Left 8 gives 10, Width 120
// gives 150, ClientWidth 400 gives 500.
TEST_F(FormDefinition, ScalesPositionsAndSizesFromTheStoredPixelsPerInch) {
    auto form = Read(kForm, 120);
    auto* b = Control(form.get(), "Button1");
    EXPECT_EQ(form->ClientWidth(), 500);
    EXPECT_EQ(b->Left(), 10);
    EXPECT_EQ(b->Width(), 150);
    // Defined properties are not scaled.
    EXPECT_EQ(b->checksum, 77);
    // Edit1 has no Width line, so its default 75 is not scaled.
    EXPECT_EQ(Control(form.get(), "Edit1")->Width(), 75);
    // Without a request nothing is scaled.
    EXPECT_EQ(Control(Read(kForm).get(), "Button1")->Width(), 120);
}

// Left 2 × 120 / 96 = 2.5 rounds to 3, and Font.Height -11 gives -13.75, which rounds to -14; the
// tests expect both as written here.
TEST_F(FormDefinition, ScalingRoundsHalvesAwayFromZero) {
    auto form = Read("object F: TTestForm\n PixelsPerInch = 96\n object B: TTestControl\n Font.Height = -11\n "
                     "Left = 2\n end\nend\n",
                     120);
    auto* b = Control(form.get(), "B");
    EXPECT_EQ(b->Font()->Height(), -14); // -13.75
    EXPECT_EQ(b->Left(), 3);             // 2.5
}

// Positions and sizes beyond any screen are brought within what window
// arithmetic can take, before and after scaling, instead of overflowing it.
TEST_F(FormDefinition, ExtremeGeometryIsKeptWithinTheWindowSystemsRange) {
    // A stored PixelsPerInch of 1 read at 120 multiplies by 120. Every value ends within ±32767:
    // Width 30000 would become 3,600,000, and the limits of int are clamped too.
    auto form = Read("object F: TTestForm\n PixelsPerInch = 1\n ClientWidth = 2147483647\n"
                     " object B: TTestControl\n Font.Height = -2147483648\n Left = 2147483647\n"
                     " Width = 30000\n end\nend\n",
                     120);
    auto* b = Control(form.get(), "B");
    EXPECT_EQ(form->ClientWidth(), 32767);
    EXPECT_EQ(b->Left(), 32767);
    EXPECT_EQ(b->Width(), 32767);
    // The range is symmetric, so the lowest value kept is -32767, not -32768.
    EXPECT_EQ(b->Font()->Height(), -32767);
}

TEST_F(FormDefinition, AReferenceToAComponentThatIsFreedIsCleared) {
    auto form = Read(kForm);
    auto* b = Control(form.get(), "Button1");
    // Freeing Edit1 removes it from its owner, leaving one component, and clears Button1's Buddy.
    delete Control(form.get(), "Edit1");
    EXPECT_EQ(b->Buddy(), nullptr);
    EXPECT_EQ(form->ComponentCount(), 1);
}

// --- inherited definitions --------------------------------------------------------

const char* kBase = R"(object Form1: TTestForm
  Caption = 'Base'
  object Button1: TTestControl
    Caption = 'OK'
    Checksum = 5
  end
  object Edit1: TTestControl
  end
end
)";

// Derived definition: "inherited" blocks change components that the ancestor already built, while
// the "object" block adds Extra, which refers to the ancestor's Button1.
const char* kDerived = R"(inherited Form2: TTestForm2
  Caption = 'Derived'
  inherited Button1: TTestControl
    Width = 200
    Checksum = 9
  end
  object Extra: TTestControl
    Buddy = Button1
  end
end
)";

// Registers the base and derived definitions under resource names formed from the class names,
// before every test in this group.
class InheritedDefinition : public FormDefinition {
protected:
    void SetUp() override {
        FormDefinition::SetUp();
        RegisterResource("forms/TTestForm.dfm", kBase, std::strlen(kBase));
        RegisterResource("forms/TTestForm2.dfm", kDerived, std::strlen(kDerived));
    }
};

TEST_F(InheritedDefinition, ReadsTheAncestorsDefinitionFirstAndCallsLoadedOnce) {
    TTestForm2 form;
    // Expected result: the ancestor's values are read first and the derived values override them.
    // Button1 keeps Caption 'OK', takes Width 200 and Checksum 9, and each of the four components
    // is loaded once.
    ASSERT_TRUE(InitInheritedComponent(&form, TComponent::StaticClass()));
    EXPECT_EQ(form.Name(), "Form2");
    EXPECT_EQ(form.Caption(), "Derived");
    ASSERT_EQ(form.ComponentCount(), 3);
    auto* b = Control(&form, "Button1");
    EXPECT_EQ(b->Caption(), "OK");
    EXPECT_EQ(b->Width(), 200);
    EXPECT_EQ(b->checksum, 9);
    EXPECT_EQ(Control(&form, "Extra")->Buddy(), b);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Loaded Form2", "Loaded Button1", "Loaded Edit1", "Loaded Extra"}));
}

// Writing against an ancestor keeps only the differences. Button1's unchanged Caption and the
// untouched Edit1 are left out, and Extra is written as a new object.
TEST_F(InheritedDefinition, WritesOnlyWhatDiffersFromTheAncestorAndReadsBack) {
    TTestForm2 form;
    InitInheritedComponent(&form, TComponent::StaticClass());
    TTestForm ancestor;
    // A second form built from the base definition alone serves as the comparison base for
    // writing.
    InitInheritedComponent(&ancestor, TComponent::StaticClass());

    std::string written = WriteComponentText(&form, &ancestor);
    EXPECT_EQ(written, "inherited Form2: TTestForm2\n"
                       "  Caption = 'Derived'\n"
                       "  inherited Button1: TTestControl\n"
                       "    Width = 200\n"
                       "    Checksum = 9\n"
                       "  end\n"
                       "  object Extra: TTestControl\n"
                       "    Buddy = Button1\n"
                       "  end\n"
                       "end\n");

    // The written definition over a fresh copy of the ancestor rebuilds the window.
    TTestForm2 copy;
    // The ancestor's components must exist before the text is read, because the "inherited" blocks
    // refer to them; see the Ghost test.
    ReadComponentRes("TTestForm", &copy);
    ReadComponentText(written, &copy);
    EXPECT_EQ(WriteComponentText(&copy, &ancestor), written);
    EXPECT_EQ(Control(&copy, "Button1")->checksum, 9);
    EXPECT_EQ(Control(&copy, "Button1")->Caption(), "OK");
}

// Registers its own base and derived definitions under the same resource names, and the test
// expects these to be read. The derived one has no PixelsPerInch, so the base's 96 applies: at
// 144, Left 8 gives 12 and Width 100 gives 150.
TEST_F(InheritedDefinition, ADerivedDefinitionWithoutPixelsPerInchScalesAsItsAncestor) {
    static const char base[] = "object Form1: TTestForm\n  PixelsPerInch = 96\n  object B: TTestControl\n"
                               "    Left = 8\n  end\nend\n";
    static const char derived[] = "inherited Form2: TTestForm2\n  inherited B: TTestControl\n    Width = 100\n"
                                  "  end\nend\n";
    RegisterResource("forms/TTestForm.dfm", base, std::strlen(base));
    RegisterResource("forms/TTestForm2.dfm", derived, std::strlen(derived));
    TTestForm2 form;
    InitInheritedComponent(&form, TComponent::StaticClass(), 144);
    EXPECT_EQ(Control(&form, "B")->Left(), 12);
    EXPECT_EQ(Control(&form, "B")->Width(), 150);
}

// An "inherited" block for a component that does not exist raises a read error that names the
// component and its line.
TEST_F(InheritedDefinition, AnInheritedComponentMissingFromTheAncestorIsAnError) {
    TTestForm form;
    try {
        ReadComponentText("inherited Form1: TTestForm\n  inherited Ghost: TTestControl\n  end\nend\n", &form);
        FAIL() << "no exception";
    } catch (const EReadError& e) {
        EXPECT_EQ(e.Message(), "Ancestor for 'Ghost' not found on line 2");
    }
}

TEST_F(InheritedDefinition, ASecondWindowOfTheSameClassGetsANameOfItsOwn) {
    TComponent application;
    auto* first = new TTestForm(&application);
    ReadComponentRes("TTestForm", first);
    auto* second = new TTestForm(&application);
    ReadComponentRes("TTestForm", second);
    EXPECT_EQ(first->Name(), "Form1");
    // Both forms have the same owner, and the second one, read from the same definition, is
    // renamed so that its name differs from the first's.
    EXPECT_EQ(second->Name(), "Form1_1");
}

TEST_F(InheritedDefinition, AMissingResourceIsNamed) {
    TTestForm form;
    try {
        ReadComponentRes("TNoSuchForm", &form);
        FAIL() << "no exception";
    } catch (const EReadError& e) {
        EXPECT_EQ(e.Message(), "Resource TNoSuchForm not found");
    }
}

// --- bad definitions ---------------------------------------------------------------

struct BadCase {
    const char* text;
    const char* message;
};

// Parameterised over bad definitions; each case gives the exact message, including the line where
// reading stops.
class BadDefinition : public FormDefinition, public ::testing::WithParamInterface<BadCase> {};

TEST_P(BadDefinition, RaisesWithTheReasonAndTheLine) {
    const BadCase& c = GetParam();
    try {
        // The unique_ptr frees the root in case reading unexpectedly succeeds.
        std::unique_ptr<TComponent> root(CreateComponentFromText(c.text));
        FAIL() << "no exception for " << c.text;
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), c.message);
    }
}

// Number limits are split between two layers. A 20-digit number is refused while parsing ("Number
// expected"), whereas 99999999999 parses but does not fit Width ("Invalid property value").
INSTANTIATE_TEST_SUITE_P(
    Cases, BadDefinition,
    ::testing::Values(
        BadCase{"object F: TTestForm\n  Caption = 'open\nend\n", "Invalid string constant on line 2"},
        BadCase{"object F: TTestForm\n  Caption = 'x'\n", "'end' expected on line 3"},
        BadCase{"object F: TTestForm\n  Caption 'x'\nend\n", "'=' expected on line 2"},
        BadCase{"thing F: TTestForm\nend\n", "'object' expected on line 1"},
        BadCase{"object F: TNoForm\nend\n", "Class TNoForm not found on line 1"},
        BadCase{"object F: TTestForm\n  object B: TFoo\n  end\nend\n", "Class TFoo not found on line 2"},
        BadCase{"object F: TTestForm\n  Foo = 1\nend\n", "Error reading F.Foo: Property Foo does not exist on line 2"},
        BadCase{"object F: TTestForm\n  object B: TTestControl\n    Font.Size = 1\n  end\nend\n",
                "Error reading B.Font.Size: Property Size does not exist on line 3"},
        BadCase{"object F: TTestForm\n  object B: TTestControl\n    Caption.Size = 1\n  end\nend\n",
                "Error reading B.Caption.Size: Invalid property path on line 3"},
        BadCase{"object F: TTestForm\n  object B: TTestControl\n    Align = alSideways\n  end\nend\n",
                "Error reading B.Align: Invalid property value on line 3"},
        BadCase{"object F: TTestForm\n  object B: TTestControl\n    Anchors = [akLeft, akMiddle]\n  end\nend\n",
                "Error reading B.Anchors: Invalid property element: akMiddle on line 3"},
        BadCase{"object F: TTestForm\n  object B: TTestControl\n    Width = 'wide'\n  end\nend\n",
                "Error reading B.Width: Invalid property value on line 3"},
        BadCase{"object F: TTestForm\n  object B: TTestControl\n    OnClick = Nope\n  end\nend\n",
                "Error reading B.OnClick: Method Nope not found on line 3"},
        BadCase{"object F: TTestForm\n  object B: TTestControl\n    OnClick = Measure\n  end\nend\n",
                "Error reading B.OnClick: Invalid property type: OnClick on line 3"},
        BadCase{"object F: TTestForm\n  object B: TTestControl\n    SecretData = {0A0}\n  end\nend\n",
                "Invalid binary value on line 3"},
        BadCase{"object F: TTestForm\n  object B: TTestControl\n    Items = <\n      item\n        Bad = 1\n"
                "      end>\n  end\nend\n",
                "Error reading B.Items: Property Bad does not exist on line 5"},
        BadCase{"object F: TTestForm\n  object B: TTestControl\n  end\n  object B: TTestControl\n  end\nend\n",
                "A component named B already exists on line 4"},
        BadCase{"object F: TTestForm\n  object 1B: TTestControl\n  end\nend\n", "Identifier expected on line 2"},
        BadCase{"object F: TTestForm\n  object B: TTestItem\n  end\nend\n", "Invalid stream format on line 2"},
        BadCase{"object F: TTestForm\n  object B: TTestControl\n    Width = 99999999999\n  end\nend\n",
                "Error reading B.Width: Invalid property value on line 3"},
        BadCase{"object F: TTestForm\n  object B: TTestControl\n    Width = 99999999999999999999\n  end\nend\n",
                "Number expected on line 3"}));

// Nesting 5000 objects deep, or 5000 lists deep, must end in a parser error rather than exhausting
// the stack.
TEST_F(FormDefinition, AbsurdNestingIsABrokenDefinitionNotACrash) {
    std::string text;
    for (int i = 0; i < 5000; ++i) text += "object C" + std::to_string(i) + ": TTestControl\n";
    EXPECT_THROW(CreateComponentFromText(text), EParserError);
    EXPECT_THROW(CreateComponentFromText("object F: TTestForm\n  Lines.Strings = " + std::string(5000, '(')),
                 EParserError);
}

TEST_F(FormDefinition, OnErrorMaySkipABadProperty) {
    TReader reader("object F: TTestForm\n  Foo = 1\n  Caption = 'kept'\nend\n");
    std::string seen;
    // Setting handled makes the reader skip the failing property and go on, so the Caption that
    // follows is still read.
    reader.OnError = [&](TReader&, const std::string& message, bool& handled) {
        seen = message;
        handled = true;
    };
    TTestForm form;
    reader.ReadRootComponent(&form);
    EXPECT_EQ(seen, "Error reading F.Foo: Property Foo does not exist on line 2");
    EXPECT_EQ(form.Caption(), "kept");
}

// OnPropertyNotFound can rename a property, skip its value, rename the head of a dotted path, or
// send the value to another object.
TEST_F(FormDefinition, AnUnknownPropertyCanBeSkippedOrSentElsewhere) {
    TReader reader("object F: TTestForm\n"
                   "  object B: TTestControl\n"
                   "    OldCaption = 'renamed'\n"
                   "    Obsolete = [x, y]\n"
                   "    Typeface.Name = 'Courier'\n"
                   "    Stash = 'kept aside'\n"
                   "  end\n"
                   "end\n");
    // Must outlive reading, because the handler below points the Stash value at it.
    TTestControl aside;
    reader.OnPropertyNotFound = [&](TReader&, TPropertyNotFoundArgs& a) {
        if (a.name == "OldCaption") {
            a.name = "Caption";
            a.handled = true;
        } else if (a.name == "Obsolete") {
            // Skipping consumes the whole value, including a set whose elements are unknown.
            a.skip = true;
        } else if (a.name == "Typeface" && a.isPath) {
            a.name = "Font";
            a.handled = true;
        } else if (a.name == "Stash") {
            // An interceptor: the value goes to another object.
            a.instance = &aside;
            // Together with the instance set above, this writes the Caption of the aside control
            // instead of B's.
            a.name = "Caption";
            a.handled = true;
        }
    };
    TTestForm form;
    reader.ReadRootComponent(&form);
    auto* b = Control(&form, "B");
    EXPECT_EQ(b->Caption(), "renamed");
    EXPECT_EQ(b->Font()->Name(), "Courier");
    EXPECT_EQ(aside.Caption(), "kept aside");
}

// When reading fails partway, the fully read A stays with the form and the half-read B is freed.
// The loading state is cleared everywhere, so the form can still be used.
TEST_F(FormDefinition, AFailedReadFreesWhatItCreatedAndLeavesTheRootUsable) {
    TTestForm form;
    EXPECT_THROW(ReadComponentText("object F: TTestForm\n  object A: TTestControl\n  end\n  object B: TTestControl\n"
                                   "    Width = 'x'\n  end\nend\n",
                                   &form),
                 EReadError);
    // A was read completely and stays with its owner; B was not and is gone.
    EXPECT_EQ(form.ComponentCount(), 1);
    EXPECT_FALSE(form.ComponentState().Contains(csLoading));
    EXPECT_FALSE(form.Components(0)->ComponentState().Contains(csLoading));
}

// A container that frees the components nested in it, as a windowed control
// frees its child controls.
class TTestPanel;
// A child registers with its panel when given a parent component and unregisters in its
// destructor. TTestPanel frees its children itself, much like a windowed control.
class TTestChild : public TTestControl {
    TV_CLASS(TTestChild, TTestControl)
public:
    using TTestControl::TTestControl;
    ~TTestChild() override;
    void SetParentComponent(TComponent* parent) override;
    TTestPanel* panel = nullptr;
};
class TTestPanel : public TTestChild {
    TV_CLASS(TTestPanel, TTestChild)
public:
    using TTestChild::TTestChild;
    // Each deleted child erases itself from kids in ~TTestChild, which shortens the vector, so the
    // loop ends once every child is gone.
    ~TTestPanel() override {
        while (!kids.empty()) delete kids.back();
    }
    std::vector<TTestChild*> kids;
};
TTestChild::~TTestChild() {
    // std::erase removes this child wherever it stands in the list.
    if (panel) std::erase(panel->kids, this);
}
void TTestChild::SetParentComponent(TComponent* parent) {
    // Only a TTestPanel parent records the child; any other parent leaves panel null.
    panel = dynamic_cast<TTestPanel*>(parent);
    if (panel) panel->kids.push_back(this);
}

// C1 leaves a reference to Later waiting, then C2 fails, and the panel frees both children.
// Cleaning up must neither free them a second time nor keep C1's waiting reference.
TEST_F(FormDefinition, AFailureInsideAContainerThatFreesItsChildrenIsCleanedUpSafely) {
    RegisterClasses({TTestPanel::StaticClass(), TTestChild::StaticClass()});
    TTestForm form;
    EXPECT_THROW(ReadComponentText("object F: TTestForm\n"
                                   "  object P: TTestPanel\n"
                                   "    object C1: TTestChild\n"
                                   "      Buddy = Later\n"
                                   "    end\n"
                                   "    object C2: TTestChild\n"
                                   "      Width = 'x'\n"
                                   "    end\n"
                                   "  end\n"
                                   "end\n",
                                   &form),
                 EReadError);
    // The failed panel and its children are all gone.
    EXPECT_EQ(form.ComponentCount(), 0);
    // Must not touch the freed C1 through a reference that is still waiting.
    GlobalFixupReferences();
}

// A dotted reference to another root stays unresolved until a registered finder can return that
// root and GlobalFixupReferences runs.
TEST_F(FormDefinition, ReferencesToAnotherRootWaitUntilItCanBeFound) {
    std::vector<TComponent*> roots;
    int id = RegisterFindGlobalComponent([&](std::string_view name) -> TComponent* {
        for (TComponent* r : roots)
            if (r->Name() == name) return r;
        return nullptr;
    });
    auto form = Read("object F: TTestForm\n  object B: TTestControl\n    Buddy = Module.Shared\n  end\nend\n");
    auto* b = Control(form.get(), "B");
    // No finder knows Module yet, so the reference waits.
    EXPECT_EQ(b->Buddy(), nullptr);

    TTestForm module;
    module.SetName("Module");
    auto* shared = new TTestControl(&module);
    shared->SetName("Shared");
    roots.push_back(&module);
    GlobalFixupReferences();
    EXPECT_EQ(b->Buddy(), shared);
    // Unregistered because the finder captures local variables of this test.
    UnregisterFindGlobalComponent(id);
}

// Freeing the form that holds a waiting reference must drop that reference. asked counts the
// finder's lookups of Later, so 0 after the fixup shows that nothing was still waiting for it.
TEST_F(FormDefinition, AWaitingReferenceIsForgottenWhenItsComponentIsFreed) {
    TTestForm later;
    later.SetName("Later");
    (new TTestControl(&later))->SetName("X");
    bool visible = false;
    int asked = 0;
    int id = RegisterFindGlobalComponent([&](std::string_view name) -> TComponent* {
        if (name != "Later") return nullptr;
        ++asked;
        return visible ? &later : nullptr;
    });
    { auto form = Read("object F: TTestForm\n  object B: TTestControl\n    Buddy = Later.X\n  end\nend\n"); }
    // Would write into the freed component if the waiting reference stayed.
    asked = 0;
    // Only now would the finder return Later, so a reference still waiting would be resolved into
    // the freed control.
    visible = true;
    GlobalFixupReferences();
    UnregisterFindGlobalComponent(id);
    EXPECT_EQ(asked, 0);
}

TEST_F(FormDefinition, AWaitingReferenceOfACollectionItemFreedMeanwhileIsDropped) {
    TTestForm module;
    module.SetName("Far");
    auto* x = new TTestControl(&module);
    x->SetName("X");
    bool visible = false;
    int id = RegisterFindGlobalComponent(
        [&](std::string_view name) -> TComponent* { return visible && name == "Far" ? &module : nullptr; });
    // B's Items is given twice; the second list replaces the first and frees its items, including
    // the one waiting for Far.X. K's item stays and is linked at the fixup.
    auto form =
        Read("object F: TTestForm\n"
             "  object B: TTestControl\n"
             "    Items = <\n      item\n        Link = Far.X\n      end\n      item\n        Link = B\n      end>\n"
             "    Items = <\n      item\n        Caption = 'again'\n      end>\n"
             "  end\n"
             "  object K: TTestControl\n"
             "    Items = <\n      item\n        Link = Far.X\n      end>\n"
             "  end\n"
             "end\n");
    visible = true;
    GlobalFixupReferences(); // the first item of B is gone; K's item waits still
    auto* k = Control(form.get(), "K");
    EXPECT_EQ(dynamic_cast<TTestItem*>(k->Items()->Items(0))->Link(), x);
    auto* b = Control(form.get(), "B");
    // The count of 1 comes from the second list, whose item has no Link.
    ASSERT_EQ(b->Items()->Count(), 1);
    EXPECT_EQ(dynamic_cast<TTestItem*>(b->Items()->Items(0))->Link(), nullptr);
    UnregisterFindGlobalComponent(id);
}

// Lines.Strings is read through the reader's routines for values; #241 adds one character by code,
// which the test expects as ñ, and '' keeps an empty line.
TEST_F(FormDefinition, ValuesOfDefinedPropertiesAreReadThroughTheReader) {
    // A class reading a list of its own through DefineProperties.
    TReader reader("object F: TTestForm\n  object B: TTestControl\n    Lines.Strings = (\n      'a'\n      #241'o'\n"
                   "      '')\n  end\nend\n");
    TTestForm form;
    reader.ReadRootComponent(&form);
    auto* lines = Control(&form, "B")->Lines();
    ASSERT_EQ(lines->Count(), 3);
    EXPECT_EQ(lines->Strings(1), "ño");
    EXPECT_EQ(lines->Strings(2), "");
}

} // namespace

// Binary values: two digits a byte, blanks and line breaks anywhere between them.
TEST(FormText, BinaryValuesReadWhateverStandsBetweenTheirDigits) {
    // Builds 1000 bytes as pairs of hex digits, with a line break after every 36th pair. manyBytes
    // holds the expected bytes.
    std::string many, manyBytes;
    for (int i = 0; i < 1000; ++i) {
        const char* digits = "0123456789ABCDEF";
        many += digits[i % 16];
        many += digits[(i * 7) % 16];
        if (i % 36 == 35) many += "\n      ";
        // The high nibble is i % 16 and the low one (i * 7) % 16; for i = 3 the digits are "35",
        // giving byte 0x35.
        manyBytes += static_cast<char>((i % 16) << 4 | (i * 7) % 16);
    }
    const struct {
        std::string value, bytes;
    } cases[] = {{"{}", ""},
                 {"{0001FF}", std::string("\x00\x01\xff", 3)},
                 {"{00 01\n    FF}", std::string("\x00\x01\xff", 3)},
                 {"{0 0 0\n1F F }", std::string("\x00\x01\xff", 3)},
                 {"{abcdef}", "\xab\xcd\xef"},
                 {"{\n" + many + "}", manyBytes}};
    for (const auto& c : cases) {
        // The class name TForm is not among the fixtures; the test counts on parsing reading the
        // text alone, without looking classes up.
        const TFormObject root = ParseFormText("object F: TForm\n  Data = " + c.value + "\nend\n");
        ASSERT_EQ(root.properties.size(), 1u);
        EXPECT_EQ(root.properties[0].value.text, c.bytes) << c.value;
    }
    // Refused: an odd number of digits, a non-hex character, or a missing closing brace.
    for (const char* bad : {"{0A0}", "{0G}", "{00 1 }", "{00", "{0x00}"})
        EXPECT_THROW(ParseFormText(std::string("object F: TForm\n  Data = ") + bad + "\nend\n"), Exception) << bad;
}

// A collection outlined without reading its values: each item's text, line and
// key, whatever the values around them hold.
TEST(FormText, OutlinedItemsAreTheirOwnTextWithTheirKey) {
    const std::string text = "object Holder: THolder\n" // 1
                             "  Caption = 'has item and end and < and {' + #39'>'\n"
                             "  Tags = [a, b]\n"
                             "  Lines.Strings = (\n"
                             "    'end'\n" // 5
                             "    ')')\n"
                             "  Items = <\n"
                             "    item\n" // 8
                             "      Data = {\n"
                             "        0A0B\n" // 10
                             "        0C}\n"
                             "      Name = 'Uno'\n"
                             "      Inner = <\n"
                             "        item\n"
                             "          Name = 'not the key of the outer item'\n" // 15
                             "        end>\n"
                             "    end\n"
                             "    item\n" // 18
                             "      Name = 12\n"
                             "      Size = -1.5E+3\n" // 20
                             "      Ref = Other.Component\n"
                             "    end\n"
                             "    item [2]\n" // 23
                             "      name = 'D''Artagnan'\n"
                             "    end>\n" // 25
                             "  After = {FF}\n"
                             "  object Child: TChild\n"
                             "    Items = <\n"
                             "      item\n"
                             "        Name = 'Hijo'\n" // 30
                             "      end>\n"
                             "  end\n"
                             "end\n";
    // Property name and key are matched without regard to case ("items" finds Items and "name"
    // finds name). Only the root's own Items counts: Child's items and the Inner items are not
    // outlined, and neither is the Name inside Inner.
    const std::vector<TFormItemOutline> items = OutlineFormCollection(text, "items", "Name");
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].key, "Uno");
    EXPECT_EQ(items[0].line, 8);
    // Name = 12 is a number, so the item gets an empty key.
    EXPECT_EQ(items[1].key, "") << "a key that is not a string";
    EXPECT_EQ(items[1].line, 18);
    EXPECT_EQ(items[2].key, "D'Artagnan");
    // The line is that of the "item" header, including one that has an index such as [2].
    EXPECT_EQ(items[2].line, 23);
    for (const TFormItemOutline& item : items) {
        EXPECT_EQ(item.text.substr(0, 4), "item");
        EXPECT_EQ(item.text.substr(item.text.size() - 3), "end");
        // Each item is a definition's item as it stands: read alone, it gives its values.
        const TFormObject alone =
            ParseFormText("object H: THolder\n  Items = <\n" + std::string(item.text) + ">\nend\n");
        // Each outlined text parses again as exactly one item.
        ASSERT_EQ(alone.properties[0].value.items.size(), 1u);
    }
    EXPECT_TRUE(OutlineFormCollection(text, "Nothing", "Name").empty());
    // Caption exists but is not a collection, so it yields no items.
    EXPECT_TRUE(OutlineFormCollection(text, "Caption", "Name").empty()) << "not a collection";

    // The structure around the values is checked, with its line.
    const struct {
        const char* text;
        const char* message;
    } bad[] = {
        {"object H: THolder\n  Items = <\n    item\n      Name = 'x'\n", "'end' expected on line 5"},
        {"object H: THolder\n  Items = <\n    item\n    end\n", "'>' expected on line 5"},
        {"object H: THolder\n  Items = <\n    thing\n    end>\nend\n", "'item' expected on line 3"},
        {"object H: THolder\n  Data = {00\n  Items = <>\nend\n", "Invalid binary value on line 3"},
        {"object H: THolder\n  Caption = 'open\nend\n", "Invalid string constant on line 2"},
        {"thing H: THolder\nend\n", "'object' expected on line 1"},
    };
    // Each broken structure must raise a parser error with the given message and line.
    for (const auto& c : bad) {
        try {
            OutlineFormCollection(c.text, "Items", "Name");
            ADD_FAILURE() << "no exception for " << c.text;
        } catch (const EParserError& e) {
            EXPECT_EQ(e.Message(), c.message) << c.text;
        }
    }
}

// Building and outlining walk one grammar: a definition broken in its
// structure, or in a string, fails both alike, wherever the fault stands.
TEST(FormText, ParsingAndOutliningRefuseTheSameStructure) {
    std::string deep;
    for (int i = 0; i < 250; ++i) deep += "object O" + std::to_string(i) + ": TO\n";
    // Lists nested inside an outlined item as deep as a parse allows, and one deeper.
    const auto nestedInItem = [](int lists) {
        return "object H: THolder\n  Items = <\n    item\n      Data = " + std::string(std::size_t(lists), '(') + "1" +
               std::string(std::size_t(lists), ')') + "\n    end>\nend\n";
    };
    const struct {
        std::string text;
        const char* message;
    } cases[] = {
        {"object H: THolder\n  object C: TChild\n  end\n  Caption = 'late'\nend\n", "'end' expected on line 4"},
        {"object H: THolder\n  Lines = (\n    'a'\n", "')' expected on line 4"},
        {"object H: THolder\n  Hint = 'a' +\n  Items = <>\nend\n", "String expected on line 3"},
        {"object H: THolder\n  Hint = #99999999\nend\n", "Invalid string constant on line 2"},
        {"object H: THolder\n  Items = <\n    item [1.5]\n    end>\nend\n", "Number expected on line 3"},
        {"object H: THolder\n  object C: TChild [x]\n  end\nend\n", "Number expected on line 2"},
        {"object H: THolder\n  Caption = )\nend\n", "Invalid property value on line 2"},
        {deep, nullptr},
        {nestedInItem(198), "Invalid stream format on line 4"},
    };
    for (const auto& c : cases) {
        std::string parsed, outlined;
        try {
            ParseFormText(c.text);
        } catch (const EParserError& e) {
            parsed = e.Message();
        }
        try {
            OutlineFormCollection(c.text, "Items", "Name");
        } catch (const EParserError& e) {
            outlined = e.Message();
        }
        const std::string head = c.text.substr(0, 60);
        // Cases without a message only require both routines to fail with the same message.
        if (c.message) {
            EXPECT_EQ(parsed, c.message) << head;
        }
        EXPECT_FALSE(parsed.empty()) << head;
        EXPECT_EQ(outlined, parsed) << head;
    }
}

// A value passed over by an outline is read by the same routines as a parsed
// one: wherever it stands, a text is accepted by both or refused by both, for
// the same reason.
TEST(FormText, ParsingAndOutliningReadTheSameValues) {
    // Each value is tried inside the root, inside a collection item and inside a child object.
    // Parsing and outlining must both accept it, or both refuse it with the same message. Limits
    // include 16 hex digits accepted and 17 refused, -9223372036854775808 accepted, and 1e999
    // refused.
    const struct {
        const char* value;
        bool wellFormed;
    } cases[] = {
        {"12", true},
        {"-7", true},
        {"+3", true},
        {"-9223372036854775808", true},
        {"1.5", true},
        {"-1.5E+3", true},
        {"2e10", true},
        {"1.0e-5", true},
        {"1.5s", true},
        {"12c", true},
        {"$1F", true},
        {"$ffffffffffffffff", true},
        {"clRed", true},
        {"Other.Component", true},
        {"True", true},
        {"nil", true},
        {"_x9", true},
        {"\xC3\xB1"
         "and\xC3\xBA",
         true},
        {"[]", true},
        {"[a, b]", true},
        {"[1, -2]", true},
        {"'a'#13#10'b'", true},
        {"#$41'it''s'", true},
        {"'a' +\n        'b'", true},
        {"{}", true},
        {"{0A 0B\n        0C}", true},
        {"{abcdef}", true},
        {"(\n        1\n        'a'\n        [b])", true},
        {"<\n        item\n          X = 1\n        end>", true},
        {"12abc", false},
        {"1.2.3", false},
        {"-", false},
        {"+", false},
        {"$", false},
        {"$zz", false},
        {"$11112222333344445", false},
        {"1.", false},
        {".5", false},
        {"1-2", false},
        {"--1", false},
        {"1e", false},
        {"1.5x", false},
        {"99999999999999999999", false},
        {"1e999", false},
        {"[a b]", false},
        {"[1a]", false},
        {"[a,]", false},
        {"[a", false},
        {"{0G}", false},
        {"{0A0}", false},
        {"{00 1 }", false},
        {"{00", false},
        {"'open", false},
        {"#", false},
        {"'a' +", false},
        {"(1 2abc)", false},
        {")", false},
    };
    const auto inRoot = [](const std::string& v) { return "object H: THolder\n  Data = " + v + "\nend\n"; };
    const auto inItem = [](const std::string& v) {
        return "object H: THolder\n  Items = <\n    item\n      Data = " + v + "\n      Name = 'k'\n    end>\nend\n";
    };
    const auto inChild = [](const std::string& v) {
        return "object H: THolder\n  object C: TChild\n    Data = " + v + "\n  end\nend\n";
    };
    for (const auto& c : cases) {
        // Unary + turns each capture-free lambda into a function pointer, so all three share one
        // type for the list and can be compared with inItem below.
        for (const auto& place : {+inRoot, +inItem, +inChild}) {
            const std::string text = place(c.value);
            std::string parsed, outlined;
            try {
                ParseFormText(text);
            } catch (const EParserError& e) {
                parsed = e.Message();
            }
            try {
                const std::vector<TFormItemOutline> items = OutlineFormCollection(text, "Items", "Name");
                // Only the item placement has an Items collection, and there the outline must find
                // exactly the one item.
                if (place == +inItem) {
                    EXPECT_EQ(items.size(), 1u) << text;
                }
            } catch (const EParserError& e) {
                outlined = e.Message();
            }
            EXPECT_EQ(parsed.empty(), c.wellFormed) << text << parsed;
            // When both routines succeed, both strings are empty; otherwise the messages must be
            // identical.
            EXPECT_EQ(outlined, parsed) << text;
        }
    }
}
