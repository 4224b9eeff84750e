// The calculator driven by keys and clicks, and its drop-down form.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "core/formatsettings.h"
#include "editorfixture.h"
#include "editors/calculator.h"
#include "editors/editbuttoncontrol.h"
#include "framework/ui/basiccontrols.h"
#include "framework/ui/uimessages.h"
#include "platform/clipboard/clipboard.h"
#include "platform/window/messages.h"
#include "platform/window/queue.h"
#include "platform/window/styles.h"
#include "platform/window/window.h"

namespace tvtest {
namespace {

using namespace tv;
using namespace tv::win;

class Calculator : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        // The calculator is focused so that the typed keys and pressed shortcuts below reach it.
        calc = new TCalculatorEh(form);
        calc->SetParent(form);
        calc->SetLeft(10);
        calc->SetTop(10);
        calc->SetTabStop(true);
        Focus(calc);
    }
    void Focus(TWinControl* c) {
        c->SetFocus();
        // Lets the focus messages be delivered before the test starts sending keys.
        ProcessPendingMessages();
    }
    // Types as a person at the keyboard; "\b" is Backspace, "\r" Enter.
    void Type(const std::string& keys) {
        for (char k : keys) {
            if (k == '\b') {
                PressKey(VK_BACK);
            } else if (k == '\r') {
                PressKey(VK_RETURN);
            } else {
                TypeText(std::string(1, k));
            }
        }
    }
    void ClickButton(const std::string& name) {
        // Looks the button up by its component name and clicks the middle of it in screen
        // coordinates.
        auto* b = dynamic_cast<TControl*>(calc->FindComponent(name));
        ASSERT_TRUE(b) << name;
        POINT p = At(b, b->Width() / 2, b->Height() / 2);
        Click(p.x, p.y);
    }
    // The caption of the equal button is how the tests see whether an operation is pending.
    std::string Equal() { return dynamic_cast<TControl*>(calc->FindComponent("spEqual"))->Caption(); }
    TCalculatorEh* calc = nullptr;
};

TEST_F(Calculator, IsBuiltFromItsDefinition) {
    int buttons = 0;
    for (int i = 0; i < calc->ComponentCount(); ++i)
        if (auto* b = dynamic_cast<TSpeedButtonEh*>(calc->Components(i))) {
            ++buttons;
            EXPECT_EQ(b->Style(), ebsGlyphEh);
            EXPECT_TRUE(b->Active());
            EXPECT_TRUE(b->Flat());
        }
    // Twenty-three speed buttons, all glyph style, active and flat.
    EXPECT_EQ(buttons, 23);
    EXPECT_EQ(calc->DisplayText(), "0");
    EXPECT_EQ(Equal(), "Ok");
    EXPECT_GT(calc->Width(), 100);
    EXPECT_GT(calc->Height(), 80);
}

TEST_F(Calculator, ComputesWhatIsTyped) {
    // clang-format off
    struct Case { const char* keys; const char* shown; } cases[] = {
        {"12+3=", "15"},     {"12+3==", "15"},    {"200+10%", "220"},   {"50*10%", "5"},
        {"7-10=", "-3"},     {"9/4=", "2,25"},    {"1.5*2=", "3"},      {"2.5.1+1=", "3,51"},
        {"5i", "-5"},        {"5i\b", "0"},       {"123\b", "12"},      {"4s", "2"},
        {"4r", "0,25"},      {"2+3*4=", "20"},    {"c", "0"},           {"12+3\r", "15"},
        {"123456789012345", "123456789012345"},   {"1234567890123456", "123456789012345"},
    };
    // clang-format on
    for (const Case& c : cases) {
        // Each case starts from a cleared calculator.
        Type("c");
        Type(c.keys);
        EXPECT_EQ(calc->DisplayText(), c.shown) << c.keys;
    }
    // A minus sign leaves room for the fifteenth digit and no more.
    Type("c1i23456789012345");
    EXPECT_EQ(calc->DisplayText(), "-123456789012345");
    Type("6");
    EXPECT_EQ(calc->DisplayText(), "-123456789012345");
}

TEST_F(Calculator, ErrorsBlockEveryKeyButC) {
    // Dividing by zero, taking the reciprocal of zero and taking the square root of -4 all end in
    // the error state.
    for (const char* keys : {"1/0=", "0r", "4is"}) {
        Type("c");
        Type(keys);
        EXPECT_EQ(calc->DisplayText(), "Error") << keys;
        EXPECT_TRUE(calc->InError());
        Type("12+");
        // While in error, digits and operators leave the display at "Error" and the value at 0,
        // until c clears it.
        EXPECT_EQ(calc->DisplayText(), "Error");
        EXPECT_EQ(calc->DisplayValue(), 0);
        Type("c");
        EXPECT_EQ(calc->DisplayText(), "0");
        EXPECT_FALSE(calc->InError());
    }
}

TEST_F(Calculator, TheEqualButtonShowsWhetherAnOperationIsPending) {
    Type("12+");
    EXPECT_EQ(Equal(), "Ok");
    Type("3");
    EXPECT_EQ(Equal(), "=");
    Type("=");
    EXPECT_EQ(Equal(), "Ok");
    // With a zero operand there is nothing to compute.
    Type("c0+3");
    EXPECT_EQ(Equal(), "Ok");
}

TEST_F(Calculator, ButtonsSendTheirKeys) {
    for (const char* b : {"SpeedButton1", "SpeedButton2", "SpeedButton5", "SpeedButton13", "SpeedButton6", "spEqual"})
        ClickButton(b);
    EXPECT_EQ(calc->DisplayText(), "9,3"); // 7,3 + 2
    ClickButton("SpeedButton3");
    // SpeedButton3 changes the sign of the shown result.
    EXPECT_EQ(calc->DisplayText(), "-9,3");
    // Backspace after a result begins a new number.
    ClickButton("SpeedButton22");
    EXPECT_EQ(calc->DisplayText(), "0");
    ClickButton("SpeedButton1");
    ClickButton("SpeedButton12");
    // After 7 and one more digit, SpeedButton22 removes that digit and leaves 7.
    ClickButton("SpeedButton22");
    EXPECT_EQ(calc->DisplayText(), "7");
    ClickButton("SpeedButton24"); // Cancel has no action
    EXPECT_EQ(calc->DisplayText(), "7");
    ClickButton("SpeedButton23");
    EXPECT_EQ(calc->DisplayText(), "0");
    for (const char* b : {"SpeedButton10", "SpeedButton15", "SpeedButton9", "SpeedButton19"}) ClickButton(b);
    // Five percent of 4 is 0,2.
    EXPECT_EQ(calc->DisplayText(), "0,2"); // 4 * 5 %
}

TEST_F(Calculator, DeleteWheelAndClipboard) {
    Type("42");
    // Delete clears the whole number, unlike Backspace, which drops one digit.
    PressKey(VK_DELETE);
    EXPECT_EQ(calc->DisplayText(), "0");
    Type("42");
    POINT p = At(calc, 20, 60);
    // Each wheel notch of 120 adds 1 (42 → 43), and -240 takes off 2 (43 → 41).
    Wheel(p.x, p.y, 120);
    EXPECT_EQ(calc->DisplayText(), "43");
    Wheel(p.x, p.y, -240);
    EXPECT_EQ(calc->DisplayText(), "41");
    // Ctrl+C puts the displayed text on the clipboard.
    PressKey('C', false, true);
    std::string text;
    ASSERT_TRUE(OpenClipboard(nullptr));
    EXPECT_TRUE(GetClipboardText(text));
    EXPECT_EQ(text, "41");
    EmptyClipboard();
    // The pasted text has spaces around it, which must not reach the display.
    SetClipboardText(" 12,5 ");
    CloseClipboard();
    PressKey('V', false, true);
    EXPECT_EQ(calc->DisplayText(), "12,5");
}

// An editor that owns a drop-down and records how it was asked to close it.
class TOwnerEdit : public TPanel, public IPopupOwnerEh {
    TV_CLASS(TOwnerEdit, TPanel)
public:
    using TPanel::TPanel;
    // Records the accept flag of every close request, in order.
    void CloseDropDown(bool accept) override { closes.push_back(accept); }
    std::vector<bool> closes;
};

class PopupCalculator : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        owner = new TOwnerEdit(form);
        owner->SetParent(form);
        owner->SetBounds(10, 10, 120, 21);
        popup = new TPopupCalculatorEh(owner);
        popup->SetParent(owner);
        // The popup is placed right under the 21-pixel-high owner and shown without being resized
        // or activated.
        POINT p = At(owner, 0, 21);
        SetWindowPos(popup->Handle(), HWND_TOP, p.x, p.y, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
        ProcessPendingMessages();
    }
    // What the editor forwards while the calculator is open.
    void Send(const std::string& keys) {
        // Enter is sent as character 13, and every other character as itself.
        for (char k : keys) SendMessage(popup->Handle(), WM_CHAR, WPARAM(k == '\r' ? 13 : k), 0);
    }
    TOwnerEdit* owner = nullptr;
    TPopupCalculatorEh* popup = nullptr;
};

TEST_F(PopupCalculator, EnterComputesFirstAndThenAccepts) {
    popup->SetValue(Variant(12.0));
    EXPECT_EQ(popup->DisplayText(), "12");
    // The first Enter with a pending addition only computes 15 and closes nothing.
    Send("+3\r");
    EXPECT_TRUE(owner->closes.empty());
    EXPECT_EQ(popup->DisplayText(), "15");
    EXPECT_TRUE(popup->GetEnterCanClose());
    // With the result shown, Enter may close, and it closes accepting the value 15.
    Send("\r");
    ASSERT_EQ(owner->closes, std::vector<bool>{true});
    EXPECT_EQ(popup->GetValue().AsDouble(), 15);
}

TEST_F(PopupCalculator, EscAndTheCloseMessageCloseWithoutAccepting) {
    SendMessage(popup->Handle(), WM_KEYDOWN, VK_ESCAPE, 0);
    SendMessage(popup->Handle(), WM_POPUPCLOSE_EH, 0, 0);
    // Escape and the close message each close without accepting.
    ASSERT_FALSE(owner->closes.empty());
    for (bool accepted : owner->closes) EXPECT_FALSE(accepted);
    // Asked whether it wants Return, the popup answers 1, and by then the owner has been told to
    // close with acceptance.
    EXPECT_EQ(popup->Perform(CM_WANTSPECIALKEY, VK_RETURN, 0), 1);
    EXPECT_EQ(owner->closes.back(), true);
}

TEST_F(PopupCalculator, AnErrorHandsBackNoNumber) {
    popup->SetValue(Variant(1));
    Send("/0=");
    EXPECT_TRUE(popup->InError());
    // In error the popup hands back an empty value, not 0.
    EXPECT_TRUE(popup->GetValue().IsEmpty());
    popup->SetValue(Variant(7));
    // Setting a value clears the error state.
    EXPECT_FALSE(popup->InError());
    EXPECT_EQ(popup->GetValue().AsDouble(), 7);
}

TEST_F(PopupCalculator, NeverTakesTheFocusNorTheActivation) {
    EXPECT_FALSE(popup->CanFocus());
    // A click must not activate the popup, so the owning editor keeps the focus.
    EXPECT_EQ(popup->Perform(WM_MOUSEACTIVATE, 0, 0), MA_NOACTIVATE);
    EXPECT_TRUE(GetWindowLongPtr(popup->Handle(), GWL_EXSTYLE) & WS_EX_TOOLWINDOW);
    EXPECT_TRUE(GetWindowLongPtr(popup->Handle(), GWL_STYLE) & WS_POPUP);
    // The frame is two pixels on every side.
    RECT c;
    GetClientRect(popup->Handle(), &c);
    // The client area is 4 pixels narrower and lower than the window.
    EXPECT_EQ(c.right, popup->Width() - 4);
    EXPECT_EQ(c.bottom, popup->Height() - 4);
}

TEST_F(PopupCalculator, FlatReachesEveryButton) {
    EXPECT_TRUE(popup->GetFlat());
    popup->SetFlat(false);
    EXPECT_FALSE(popup->GetFlat());
    auto* b = dynamic_cast<TSpeedButtonEh*>(popup->FindComponent("SpeedButton1"));
    ASSERT_TRUE(b);
    // Turning flat off on the popup also turns it off on its buttons.
    EXPECT_FALSE(b->Flat());
}

} // namespace
} // namespace tvtest
