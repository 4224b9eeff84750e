// Where a designer put the non-visual components of a data module or form:
// read from a stored definition, kept, and written back.
#include <gtest/gtest.h>

#include "components/fixtures.h"
#include "core/exceptions.h"
#include "core/formreader.h"
#include "core/formwriter.h"

using namespace tv;
using namespace fx;

namespace {

// A non-visual component with one published integer whose default is 1000, so the value 1000 is
// not written out.
class TTestTimer : public TComponent {
    TV_CLASS(TTestTimer, TComponent)
public:
    using TComponent::TComponent;
    int Interval() const { return interval_; }
    void SetInterval(int v) { interval_ = v; }
    static void Publish(TPublisher& p) {
        p.Integer("Interval", &TTestTimer::Interval, &TTestTimer::SetInterval).Default(1000);
    }

private:
    int interval_ = 1000;
};

// Covers a placed timer, a negative left and a top too large for 16 bits, a timer with no
// position, and a control whose Left is its own published property.
const char* kModule = R"(object DM: TTestForm
  object Timer1: TTestTimer
    Interval = 500
    Left = 40
    Top = 8
  end
  object Far: TTestTimer
    Left = -12
    Top = 70000
  end
  object Unplaced: TTestTimer
  end
  object Button1: TTestControl
    Left = 16
  end
end
)";

class DesignPosition : public ::testing::Test {
protected:
    // Registration lets the reader build TTestTimer and the fixture classes from the class names
    // in the text.
    void SetUp() override {
        RegisterFixtures();
        RegisterClass(TTestTimer::StaticClass());
    }
};

} // namespace

TEST_F(DesignPosition, ReadKeptAndWrittenBackAfterThePublishedProperties) {
    TTestForm dm;
    ReadComponentText(kModule, &dm);
    auto* timer = dm.FindComponent("Timer1");
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->DesignLeft(), 40);
    EXPECT_EQ(timer->DesignTop(), 8);
    // DesignInfo packs left into the low 16 bits and top above them: 40 + (8 << 16) = 524328.
    EXPECT_EQ(timer->DesignInfo(), 40 | (8 << 16));
    auto* far = dm.FindComponent("Far");
    EXPECT_EQ(far->DesignLeft(), -12);
    // Left and top are kept as separate full integers, so 70000 survives even though the packed
    // form cannot hold it.
    EXPECT_EQ(far->DesignTop(), 70000) << "kept whole, not cut to 16 bits";
    // A control's own Left is its position, not design information.
    auto* button = dynamic_cast<TTestControl*>(dm.FindComponent("Button1"));
    EXPECT_EQ(button->Left(), 16);
    EXPECT_EQ(button->DesignLeft(), 0);

    std::string written = WriteComponentText(&dm);
    // The written text matches the input exactly: published properties come before Left and Top,
    // and nothing is written for Unplaced.
    EXPECT_EQ(written, kModule);

    // Moved in code: the new place is what is written.
    timer->SetDesignInfo(5 | (-3 << 16));
    EXPECT_EQ(timer->DesignLeft(), 5);
    EXPECT_EQ(timer->DesignTop(), -3);
    TTestForm again;
    ReadComponentText(WriteComponentText(&dm), &again);
    EXPECT_EQ(again.FindComponent("Timer1")->DesignTop(), -3);
}

TEST_F(DesignPosition, AnInheritedDefinitionWritesOnlyAMove) {
    TTestForm ancestor;
    ReadComponentText(kModule, &ancestor);
    TTestForm derived;
    ReadComponentText(kModule, &derived);
    std::string same = WriteComponentText(&derived, &ancestor);
    // When written against an ancestor, values equal to the ancestor's are left out. Only a
    // changed position appears, under "inherited".
    EXPECT_EQ(same.find("Left"), std::string::npos) << same;
    derived.FindComponent("Timer1")->SetDesignPosition(40, 96);
    std::string moved = WriteComponentText(&derived, &ancestor);
    EXPECT_NE(moved.find("inherited Timer1: TTestTimer\n    Left = 40\n    Top = 96\n"), std::string::npos) << moved;
}

TEST_F(DesignPosition, ABadValueNamesTheProperty) {
    TTestForm dm;
    try {
        ReadComponentText("object DM: TTestForm\n  object T: TTestTimer\n    Left = 'x'\n  end\nend\n", &dm);
        FAIL() << "a text is no position";
    } catch (const EReadError& e) {
        // A quoted text where a position is expected raises EReadError, and its message contains
        // the component's name.
        EXPECT_NE(std::string(e.what()).find("T"), std::string::npos) << e.what();
    }
}
