// What every control gets from TControl: the double click in the shift state
// of the press, the wheel through its virtual steps up the parents, and the
// scaling of a form made at another resolution than the screen's.
#include "core/object.h"
#include "uifixture.h"

namespace tvtest {
namespace {

using namespace tv;
using namespace tv::win;

// Each test starts with a 400 by 300 form holding one edit, both shown, the edit focused and the
// queued messages handled. The edit is made with the form as its owner, and TearDown deletes only
// the form.
class ControlsTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        form = new TForm(nullptr);
        form->SetBounds(20, 20, 400, 300);
        edit = new TTestEdit(form);
        edit->SetBounds(10, 10, 120, 24);
        edit->SetParent(form);
        form->Show();
        edit->SetFocus();
        Application->ProcessMessages();
    }
    void TearDown() override {
        delete form;
        UiTest::TearDown();
    }
    TForm* form = nullptr;
    TTestEdit* edit = nullptr;
};

// The first double click is with the left button. Its first press carries no ssDouble, OnDblClick
// fires next, and the second press carries ssDouble.
TEST_F(ControlsTest, TheSecondPressOfADoubleClickCarriesSsDouble) {
    std::vector<std::string> seen;
    edit->OnMouseDown = [&](TObject*, TMouseButton b, TShiftState s, int, int) {
        seen.push_back(std::string(b == mbLeft ? "left" : "right") + (s.Contains(ssDouble) ? " double" : ""));
    };
    edit->OnDblClick = [&](TObject*) { seen.push_back("dblclick"); };
    POINT p = edit->ClientToScreen({5, 5});
    DoubleClick(p.x, p.y);
    Application->ProcessMessages();
    EXPECT_EQ(seen, (std::vector<std::string>{"left", "dblclick", "left double"}));
    seen.clear();
    // Moving the test clock 2000 ms on keeps the next right press from pairing with the earlier
    // left presses as a double click.
    clock->Advance(2000);
    DoubleClick(p.x, p.y, 1);
    Application->ProcessMessages();
    // With the right button no OnDblClick is seen, yet the second press still carries ssDouble.
    EXPECT_EQ(seen, (std::vector<std::string>{"right", "right double"}));
}

// OnMouseWheel sees the whole delta first. If it is not handled, one down or up step follows for
// each full notch of WHEEL_DELTA (-240 gives two downs). What no handler takes goes on to the form
// with the same delta.
TEST_F(ControlsTest, TheWheelStepsThroughTheEventsAndThenToTheParent) {
    std::vector<std::string> seen;
    bool takeWheel = false, takeDown = false;
    edit->OnMouseWheel = [&](TObject*, TShiftState, int delta, POINT, bool& handled) {
        seen.push_back("wheel " + std::to_string(delta));
        handled = takeWheel;
    };
    edit->OnMouseWheelDown = [&](TObject*, TShiftState, POINT, bool& handled) {
        seen.push_back("down");
        handled = takeDown;
    };
    // This handler never sets handled, so an upward notch always passes on to the form.
    edit->OnMouseWheelUp = [&](TObject*, TShiftState, POINT, bool&) { seen.push_back("up"); };
    form->OnMouseWheel = [&](TObject*, TShiftState, int delta, POINT, bool&) {
        seen.push_back("form " + std::to_string(delta));
    };
    POINT p = edit->ClientToScreen({5, 5});
    struct Case {
        int delta;
        bool takeWheel, takeDown;
        std::vector<std::string> want;
    } cases[] = {
        {-2 * WHEEL_DELTA, false, false, {"wheel -240", "down", "down", "form -240"}},
        {-WHEEL_DELTA, false, true, {"wheel -120", "down"}},
        {WHEEL_DELTA, false, false, {"wheel 120", "up", "form 120"}},
        {-WHEEL_DELTA, true, false, {"wheel -120"}},
        // Half notches add up to one.
        {-WHEEL_DELTA / 2, false, true, {"wheel -60", "form -60"}},
        {-WHEEL_DELTA / 2, false, true, {"wheel -60", "down"}},
    };
    // The cases run in order on purpose. The second half notch only completes a step because the
    // first left -60 behind, so reordering the cases would change what they see.
    for (const Case& c : cases) {
        seen.clear();
        takeWheel = c.takeWheel;
        takeDown = c.takeDown;
        Wheel(p.x, p.y, c.delta);
        Application->ProcessMessages();
        EXPECT_EQ(seen, c.want) << c.delta;
    }
}

// A control with sizes of its own that follow the scale.
class TScaleProbe : public TCustomControl {
    // A control with a size of its own, so the test can see ChangeScale reach controls made from a
    // stored form.
    TV_CLASS(TScaleProbe, TCustomControl)
public:
    using TCustomControl::TCustomControl;
    int inner = 50;

protected:
    void ChangeScale(int m, int d) override {
        TCustomControl::ChangeScale(m, d);
        // The multiplication comes before the integer division. From 120 to 96 dpi: 50 * 96 / 120
        // = 40.
        inner = inner * m / d;
    }
};

// Two form classes share one stored body, so each class can be given its own definition. The
// second definition adds Scaled = False.
class TScaledForm : public TForm {
    TV_CLASS(TScaledForm, TForm)
public:
    using TForm::TForm;
};

class TUnscaledForm : public TForm {
    TV_CLASS(TUnscaledForm, TForm)
public:
    using TForm::TForm;
};

// The stored form was made at 120 dpi and the screen has 96, so each size is scaled by 96/120 =
// 0.8. ClientWidth 500 becomes 400, Font.Height -15 becomes -12, and the probe's Left 20 becomes
// 16, its Width 100 becomes 80 and its Height 30 becomes 24.
TEST_F(UiTest, AFormMadeAtAnotherResolutionIsScaledToTheScreens) {
    RegisterClass(TScaleProbe::StaticClass());
    const char* body =
        "  PixelsPerInch = 120\n  ClientWidth = 500\n  ClientHeight = 250\n"
        "  Font.Height = -15\n"
        "  object Probe: TScaleProbe\n    Left = 20\n    Top = 41\n    Width = 100\n    Height = 30\n"
        "    ParentFont = False\n    Font.Height = -20\n  end\n"
        "  object Edit1: TTestEdit\n    Left = 10\n    Top = 10\n    Width = 60\n    Height = 20\n  end\n"
        "end\n";
    Define("TScaledForm", std::string("object ScaledForm: TScaledForm\n") + body);
    Define("TUnscaledForm", std::string("object UnscaledForm: TUnscaledForm\n  Scaled = False\n") + body);
    // Every expected number below assumes a 96 dpi screen.
    ASSERT_EQ(Screen->PixelsPerInch(), 96);

    auto* f = NewForm<TScaledForm>(nullptr);
    auto* probe = dynamic_cast<TScaleProbe*>(f->FindComponent("Probe"));
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(f->ClientWidth(), 400);
    EXPECT_EQ(f->ClientHeight(), 200);
    EXPECT_EQ(f->PixelsPerInch(), 96);
    EXPECT_EQ(f->Font()->Height(), -12);
    EXPECT_EQ(probe->Left(), 16);
    EXPECT_EQ(probe->Top(), 33); // 32.8
    EXPECT_EQ(probe->Width(), 80);
    EXPECT_EQ(probe->Height(), 24);
    EXPECT_EQ(probe->Font()->Height(), -16);
    EXPECT_EQ(probe->inner, 40);
    auto* e = dynamic_cast<TControl*>(f->FindComponent("Edit1"));
    EXPECT_EQ(e->Width(), 48);
    EXPECT_EQ(e->Font()->Height(), -12); // follows the form's font
    delete f;

    // With Scaled = False everything stays as stored, the probe's inner value included.
    auto* u = NewForm<TUnscaledForm>(nullptr);
    probe = dynamic_cast<TScaleProbe*>(u->FindComponent("Probe"));
    EXPECT_EQ(u->ClientWidth(), 500);
    EXPECT_EQ(probe->Width(), 100);
    EXPECT_EQ(probe->Font()->Height(), -20);
    EXPECT_EQ(probe->inner, 50);
    delete u;
}

} // namespace
} // namespace tvtest
