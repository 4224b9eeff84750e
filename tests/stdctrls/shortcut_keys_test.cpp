// A key a shortcut, an action or a dialog key takes types nothing: not into
// the focused control, nor into a window the command opens. A key nobody
// takes types its character once.
#include <functional>
#include <memory>

#include "formfixture.h"
#include "framework/ui/actions.h"
#include "framework/ui/basiccontrols.h"
#include "framework/ui/stdctrls/combobox.h"
#include "framework/ui/stdctrls/edit.h"

namespace tvtest {
namespace {

using namespace tv;
using namespace tv::win;

class ShortcutKeys : public FormTest {
protected:
    // Every test gets the shared action list, the edit keys are typed into, and next, the control
    // Tab should move focus to.
    void SetUp() override {
        FormTest::SetUp();
        actions = new TActionList(form);
        edit = MakeEdit(form, 10);
        next = MakeEdit(form, 40);
    }
    TEdit* MakeEdit(TWinControl* parent, int top) {
        auto* e = new TEdit(parent);
        e->SetParent(parent);
        e->SetBounds(10, top, 200, 24);
        // Both edits share this handler, but only characters reaching edit are recorded, so a
        // character arriving at next or elsewhere leaves pressed unchanged.
        e->OnKeyPress = [this](TObject* sender, char32_t& ch) {
            if (sender == edit) pressed += ch;
        };
        return e;
    }
    // The action joins the shared list with its shortcut; run is captured by value, so callers may
    // pass temporaries.
    TAction* AddAction(TShortCut key, std::function<void()> run) {
        auto* a = new TAction(form);
        a->SetShortCut(key);
        a->SetActionList(actions);
        a->OnExecute = [run](TObject*) { run(); };
        return a;
    }
    // Buttons are placed to the right of the edits; callers mark them default or cancel so that
    // Enter or Esc reaches them.
    TButton* AddButton(int top, std::function<void()> click) {
        auto* b = new TButton(form);
        b->SetParent(form);
        b->SetBounds(300, top, 75, 25);
        b->OnClick = [click](TObject*) { click(); };
        return b;
    }
    // Queued keys and text are only delivered when this drains the message loop, so each case
    // queues its input first and then calls Run.
    static void Run() { Application->ProcessMessages(); }

    TActionList* actions = nullptr;
    TEdit* edit = nullptr;
    TEdit* next = nullptr;
    std::u32string pressed; // the focused edit's OnKeyPress
    std::string ran;
};

TEST_F(ShortcutKeys, AKeyTakenAsACommandTypesNothingAndAnyOtherTypesOnce) {
    (new TEditPaste(form))->SetActionList(actions);
    // A plain 'Q' with no modifier is a shortcut, so typing q must run the action and type
    // nothing.
    AddAction('Q', [this] { ran += "Q;"; });
    AddButton(10, [this] { ran += "OK;"; })->SetDefault(true);
    AddButton(40, [this] { ran += "Cancel;"; })->SetCancel(true);
    struct Case {
        const char* what;
        std::function<void()> keys;
        const char* text;
        std::u32string pressed;
        const char* ran;
        TEdit* focused;
    } cases[] = {
        {"Ctrl+V of the paste action", [] { QueueKey('V', false, true); }, "x", U"", "", edit},
        {"a plain letter's shortcut, typed as text by the display", [] { QueueText("q"); }, "", U"", "Q;", edit},
        {"Enter of the default button", [] { QueueKey(VK_RETURN); }, "", U"", "OK;", edit},
        {"Esc of the cancel button", [] { QueueKey(VK_ESCAPE); }, "", U"", "Cancel;", edit},
        {"Tab to the next control", [] { QueueKey(VK_TAB); }, "", U"", "", next},
        {"keys nobody takes",
         [] {
             // A key press and a text event are separate inputs; each must yield exactly one
             // character, giving "bc" in both the text and pressed.
             QueueKey('B');
             QueueText("c");
         },
         "bc", U"bc", "", edit},
        {"a shortcut sent straight to the window: offered once",
         [this] { SendMessage(edit->Handle(), WM_KEYDOWN, 'Q', 0); }, "", U"", "Q;", edit},
    };
    // Every case resets the clipboard, the text, the focus and both logs, so nothing carries over
    // from the case before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PutClipboard("x");
        edit->SetText("");
        Focus(edit);
        pressed.clear();
        ran.clear();
        c.keys();
        Run();
        EXPECT_EQ(edit->Text(), c.text);
        EXPECT_EQ(pressed, c.pressed) << "the characters the edit saw";
        EXPECT_EQ(ran, c.ran);
        // Focus is checked per case; only the Tab case expects next to end up focused.
        EXPECT_TRUE(c.focused->Focused());
    }
}

// The command's window runs its own loop while the key is still being
// handled: a character made from the key would be the first thing that loop
// hands out, to the field behind the window.
TEST_F(ShortcutKeys, AWindowACommandOpensGetsNoCharacterFromItsKey) {
    // The box outlives the lambda that makes it, so the loop can check it and reset it after each
    // case.
    std::unique_ptr<TForm> box;
    std::u32string boxPressed;
    int opened = 0;
    auto openBox = [&] {
        ++opened;
        box = std::make_unique<TForm>(nullptr);
        box->SetBounds(100, 100, 300, 150);
        auto* field = new TEdit(box.get());
        field->SetParent(box.get());
        field->SetBounds(10, 10, 200, 24);
        field->OnKeyPress = [&](TObject*, char32_t& ch) { boxPressed += ch; };
        box->SetActiveControl(field);
        // The scripted step closes the box from inside its own modal loop, so ShowModal returns
        // while the opening key is still being handled.
        ScriptStep([&] { box->SetModalResult(mrOk); });
        box->ShowModal();
    };
    // Two different triggers share openBox: Ctrl+N through the action and Enter through the
    // default button.
    AddAction(scCtrl | 'N', openBox);
    AddButton(10, openBox)->SetDefault(true);
    struct Case {
        const char* what;
        int key;
        bool ctrl;
    } cases[] = {{"Ctrl+N of an action", 'N', true}, {"Enter of the default button", VK_RETURN, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Focus(edit);
        opened = 0;
        boxPressed.clear();
        pressed.clear();
        QueueKey(c.key, false, c.ctrl);
        Run();
        EXPECT_EQ(opened, 1);
        EXPECT_EQ(boxPressed, U"") << "the characters the box's field saw";
        EXPECT_EQ(pressed, U"") << "nor the field the key was typed in, once the box closed";
        // The box is freed after the checks; the next case's openBox makes a fresh one.
        box.reset();
    }
}

// A combo box's edit is a window of its own inside the combo box: its keys
// are offered to the combo box, once.
TEST_F(ShortcutKeys, AComboBoxsEditOffersItsKeysToTheComboBoxOnce) {
    auto* combo = new TComboBox(form);
    combo->SetParent(form);
    combo->SetBounds(10, 80, 200, 24);
    std::u32string comboPressed;
    combo->OnKeyPress = [&](TObject*, char32_t& ch) { comboPressed += ch; };
    int runs = 0;
    // Ctrl+B must run the action exactly once even though the combo box's inner edit also sees the
    // key.
    AddAction(scCtrl | 'B', [&] { ++runs; });
    Focus(combo);
    QueueKey('B', false, true);
    // The plain letter after the shortcut must reach the combo box's handler once and end up in
    // its text.
    QueueText("z");
    Run();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(comboPressed, U"z");
    EXPECT_EQ(combo->Text(), "z");
}

} // namespace
} // namespace tvtest
