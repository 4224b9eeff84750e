// Forms and the application: creation, modal loops, closing, keys, focus,
// exceptions, alignment and timers, on the headless desktop.
#include "core/exceptions.h"
#include "core/formreader.h"
#include "framework/ui/basiccontrols.h"
#include "framework/ui/checkcontrols.h"
#include "framework/ui/scrollbox.h"
#include "framework/ui/speedbutton.h"
#include "framework/ui/splitter.h"
#include "platform/window/queue.h"
#include "platform/window/scrollbar.h"
#include "uifixture.h"

namespace tvtest {
namespace {

using namespace tv;
using namespace tv::win;

// Shared by every test in the file, so the test that reads it clears it first; creation handlers
// append to it in the order they run.
std::vector<std::string> g_log;

class TOrderModule : public TDataModule {
    TV_CLASS(TOrderModule, TDataModule)
public:
    using TDataModule::TDataModule;
    // Registers DataModuleCreate under that name, so that "OnCreate = DataModuleCreate" in the
    // module's text can bind to it when the text is read.
    static void Publish(TPublisher& p) { p.Method("DataModuleCreate", &TOrderModule::DataModuleCreate); }
    // Logs the component name, which is read from the object line of the text ("OrderModule"), so
    // the log shows which instance ran.
    void DataModuleCreate(TObject*) { g_log.push_back("module " + Name()); }
};

class TOrderForm : public TForm {
    TV_CLASS(TOrderForm, TForm)
public:
    using TForm::TForm;
    static void Publish(TPublisher& p) { p.Method("FormCreate", &TOrderForm::FormCreate); }
    // Logs the caption rather than the name, so the two form classes sharing this handler can be
    // told apart in the log.
    void FormCreate(TObject*) { g_log.push_back("form " + Caption()); }
};

// Has no Publish of its own; its text starts with "inherited", so OnCreate comes from TOrderForm's
// text and only Caption is overridden, which logs "form segundo".
class TOrderForm2 : public TOrderForm {
    TV_CLASS(TOrderForm2, TOrderForm)
public:
    using TOrderForm::TOrderForm;
};

TEST_F(UiTest, FirstFormCreatedIsTheMainFormAndDataModulesAreNot) {
    // Earlier tests may have left entries, and the expected log below is compared in full.
    g_log.clear();
    Define("TOrderModule", "object OrderModule: TOrderModule\n  OnCreate = DataModuleCreate\nend\n");
    Define("TOrderForm", "object OrderForm: TOrderForm\n  Caption = 'primero'\n  OnCreate = FormCreate\nend\n");
    Define("TOrderForm2", "inherited OrderForm2: TOrderForm2\n  Caption = 'segundo'\nend\n");
    TOrderModule* dm = nullptr;
    TOrderForm* first = nullptr;
    TOrderForm2* second = nullptr;
    // CreateForm takes the pointer by reference and fills it. The data module is created before
    // any form, yet the main form is still the first form created.
    Application->CreateForm(dm);
    Application->CreateForm(first);
    Application->CreateForm(second);
    EXPECT_EQ(Application->MainForm(), first);
    EXPECT_EQ(g_log, (std::vector<std::string>{"module OrderModule", "form primero", "form segundo"}));
    // Forms and data modules are counted separately: two forms and one module here, not three of
    // either.
    EXPECT_EQ(Screen->FormCount(), 2);
    EXPECT_EQ(Screen->DataModuleCount(), 1);
    EXPECT_EQ(dm->Owner(), Application);
    EXPECT_FALSE(first->Visible()); // shown by Run, not by creation
}

// --- modal forms ------------------------------------------------------------------

TForm* MakeDialog(const std::string& caption, TModalResult okResult, TModalResult cancelResult) {
    // The Default button answers Enter and the Cancel button answers Escape; each one's
    // ModalResult becomes what ShowModal returns.
    auto* f = NewForm<TForm>(Application);
    f->SetCaption(caption);
    auto* ok = new TButton(f);
    ok->SetParent(f);
    ok->SetDefault(true);
    ok->SetModalResult(okResult);
    auto* cancel = new TButton(f);
    cancel->SetParent(f);
    // Moved right so the two buttons do not sit at the same default position.
    cancel->SetLeft(80);
    cancel->SetCancel(true);
    cancel->SetModalResult(cancelResult);
    return f;
}

TEST_F(UiTest, AModalFormInsideAModalFormEachReturnItsOwnResult) {
    auto* main = NewForm<TForm>(Application);
    main->Show();
    TForm* outer = MakeDialog("afuera", mrOk, mrCancel);
    TForm* inner = MakeDialog("adentro", mrYes, mrNo);
    TModalResult innerResult = mrNone;
    bool mainDisabledInside = false;
    // Steps run in order from whichever message loop is pumping. This one runs inside the outer
    // ShowModal and opens the inner form, so the next step runs inside the inner loop.
    ScriptStep([&] {
        // Sampled while both modal loops are running; the main form must be disabled then, and
        // enabled again once both have ended.
        mainDisabledInside = !IsWindowEnabled(main->Handle());
        innerResult = inner->ShowModal(); // the inner loop runs inside the outer one
    });
    ScriptStep([&] { Key(VK_RETURN); }); // inner: default button, mrYes
    // Runs only after the inner ShowModal has returned, so Escape reaches the outer form's Cancel
    // button.
    ScriptStep([&] { Key(VK_ESCAPE); }); // outer: cancel button, mrCancel
    TModalResult outerResult = outer->ShowModal();
    EXPECT_EQ(innerResult, mrYes);
    EXPECT_EQ(outerResult, mrCancel);
    EXPECT_TRUE(mainDisabledInside);
    EXPECT_TRUE(IsWindowEnabled(main->Handle()));
    EXPECT_FALSE(outer->Visible());
    EXPECT_FALSE(inner->Visible());
    EXPECT_FALSE(outer->FormState().Contains(fsModal));
    EXPECT_EQ(GetActiveWindow(), main->Handle());
}

TEST_F(UiTest, ActivationComingBackFromAModalFormDoesNotRunOnActivateAgain) {
    auto* main = NewForm<TForm>(Application);
    int activations = 0;
    TModalResult login = mrNone;
    TForm* dialog = MakeDialog("acceso", mrOk, mrCancel);
    // Only the first activation opens the dialog. Closing the dialog reactivates the main form,
    // and the count of 1 below shows that this reactivation does not call the handler again.
    main->OnActivate = [&](TObject*) {
        ++activations;
        if (activations == 1) {
            // Queued before ShowModal so the dialog's own loop finds it and presses the default
            // button.
            ScriptStep([] { Key(VK_RETURN); });
            login = dialog->ShowModal();
        }
    };
    main->Show();
    EXPECT_EQ(login, mrOk);
    EXPECT_EQ(activations, 1);
    EXPECT_EQ(Screen->ActiveForm(), main);
}

// A modal form belongs, while it shows, to the form that was active when it
// was asked for: raised by code, that form brings the modal one along, and
// freed meanwhile (as a timer's handler may), it goes once the modal one ends.
TEST_F(UiTest, AModalFormBelongsToTheFormActiveWhenItWasAskedFor) {
    auto* main = NewForm<TForm>(Application);
    main->Show();
    // Shown last, so this form is the active one when the dialog is asked for and becomes its
    // owner.
    auto* active = NewForm<TForm>(Application);
    active->Show();
    const HWND activeWnd = active->Handle();
    // The flag stays readable after the form is gone, which lets the test see when the free really
    // happens.
    auto alive = active->Alive();
    TForm* dialog = MakeDialog("modal", mrOk, mrCancel);
    HWND owner = nullptr, top = nullptr;
    bool aliveDuring = false;
    ScriptStep([&] {
        owner = GetWindow(dialog->Handle(), GW_OWNER);
        // Raising the owner must raise the modal form too, so the topmost window read next is the
        // dialog, not the owner.
        active->BringToFront();
        top = GetTopWindow(nullptr);
        // The free is deferred while the form owns the running modal form, so the flag read just
        // after is still true.
        active->Free();
        aliveDuring = *alive;
        Key(VK_RETURN);
    });
    // After ShowModal returns, the deferred free has run and the dialog's owner has gone back to
    // the application window.
    EXPECT_EQ(dialog->ShowModal(), mrOk);
    EXPECT_EQ(owner, activeWnd);
    EXPECT_EQ(top, dialog->Handle());
    EXPECT_TRUE(aliveDuring) << "freed under the modal form";
    EXPECT_FALSE(*alive);
    EXPECT_EQ(GetWindow(dialog->Handle(), GW_OWNER), Application->Handle());
    EXPECT_EQ(GetActiveWindow(), main->Handle());
}

TEST_F(UiTest, ShowingAVisibleFormModallyIsRefused) {
    auto* f = NewForm<TForm>(Application);
    f->Show();
    // ShowModal needs the form to be hidden first; asking a shown form fails instead of starting a
    // second loop.
    EXPECT_THROW(f->ShowModal(), EInvalidOperation);
}

// --- keys ----------------------------------------------------------------------------

struct KeyCase {
    // Virtual key that is pressed; the modifier flags below are held around it.
    int vk;
    bool shift, ctrl, alt;
    // Shift state the form's handler must see for that key.
    TShiftState expected;
    bool runs; // the F2 command runs only without modifiers
};

class KeyPreviewTest : public UiTest, public ::testing::WithParamInterface<KeyCase> {};

// With KeyPreview set, the form's OnKeyDown runs before the focused edit's for the same key.
TEST_P(KeyPreviewTest, TheFormSeesTheKeyFirstAndTheControlStillGetsIt) {
    const KeyCase& k = GetParam();
    auto* f = NewForm<TForm>(Application);
    f->SetKeyPreview(true);
    auto* edit = new TTestEdit(f);
    edit->SetParent(f);
    std::vector<std::string> order;
    TShiftState seen;
    int runs = 0;
    // Runs for every key, including the modifier keys pressed before the tested one, so the log
    // may start with extra "form" entries.
    f->OnKeyDown = [&](TObject*, WORD& key, TShiftState shift) {
        order.push_back("form");
        seen = shift;
        if (key == VK_F2 && shift.Empty()) ++runs;
    };
    edit->OnKeyDown = [&](TObject*, WORD& key, TShiftState) {
        // Logs only the tested key, so modifier presses never add "edit" entries.
        if (key == WORD(k.vk)) order.push_back("edit");
    };
    f->Show();
    ASSERT_TRUE(edit->Focused());
    Press(k.vk, k.shift, k.ctrl, k.alt);
    // Only the last two entries are checked, because presses of modifier keys add leading "form"
    // entries.
    ASSERT_GE(order.size(), 2u);
    EXPECT_EQ(order[order.size() - 2], "form");
    EXPECT_EQ(order.back(), "edit");
    EXPECT_EQ(seen, k.expected);
    EXPECT_EQ(runs, k.runs ? 1 : 0);
}

// Only the first case expects the command to run. The last one fails on both counts: it is F9, and
// Shift and Ctrl are held.
INSTANTIATE_TEST_SUITE_P(Modifiers, KeyPreviewTest,
                         ::testing::Values(KeyCase{VK_F2, false, false, false, TShiftState{}, true},
                                           KeyCase{VK_F2, true, false, false, TShiftState{ssShift}, false},
                                           KeyCase{VK_F2, false, true, false, TShiftState{ssCtrl}, false},
                                           KeyCase{VK_F2, false, false, true, TShiftState{ssAlt}, false},
                                           KeyCase{VK_F9, true, true, false, TShiftState{ssShift, ssCtrl}, false}));

TEST_F(UiTest, AFormKeyHandlerThatClearsTheKeyKeepsItFromTheControl) {
    auto* f = NewForm<TForm>(Application);
    f->SetKeyPreview(true);
    auto* edit = new TTestEdit(f);
    edit->SetParent(f);
    bool editSaw = false;
    f->OnKeyDown = [](TObject*, WORD& key, TShiftState) {
        // Clearing the key in the preview handler ends its delivery, so the edit's OnKeyDown never
        // runs for F4.
        if (key == VK_F4) key = 0;
    };
    edit->OnKeyDown = [&](TObject*, WORD&, TShiftState) { editSaw = true; };
    f->Show();
    Press(VK_F4);
    EXPECT_FALSE(editSaw);
}

// Form with three edits, named and stacked in creation order, so their default tab order is a, b,
// c.
struct Entry {
    TForm* form;
    TTestEdit* a;
    TTestEdit* b;
    TTestEdit* c;
};

Entry MakeEntryForm() {
    Entry e;
    e.form = NewForm<TForm>(Application);
    // Lets the form see keys before its edits, as the Enter and exit tests rely on.
    e.form->SetKeyPreview(true);
    auto make = [&](const char* name, int top) {
        auto* ed = new TTestEdit(e.form);
        ed->SetName(name);
        ed->SetParent(e.form);
        // Tops 10, 40 and 70 stack the edits so they do not overlap.
        ed->SetTop(top);
        return ed;
    };
    e.a = make("TUsuario", 10);
    e.b = make("TClave", 40);
    e.c = make("TCia", 70);
    return e;
}

TEST_F(UiTest, EnterMovesToTheNextControlInTabOrderSkippingDisabledOnes) {
    Entry e = MakeEntryForm();
    // Moving c to position 1 pushes b to 2. Trace: a(0), c(1), b(2).
    e.c->SetTabOrder(1); // tab order: a, c, b
    // Enter is cleared so the edit never types it, then the focus moves forward from the active
    // control, counting only tab stops.
    auto enteratab = [&](TObject*, char32_t& key) {
        if (key == 13) {
            key = 0;
            e.form->SelectNext(e.form->ActiveControl(), true, true);
        }
    };
    for (TTestEdit* ed : {e.a, e.b, e.c}) ed->OnKeyPress = enteratab;
    e.form->Show();
    ASSERT_EQ(e.form->ActiveControl(), e.a);
    Press(VK_RETURN);
    EXPECT_EQ(e.form->ActiveControl(), e.c);
    EXPECT_TRUE(e.c->Focused());
    // From c, forward reaches b.
    Press(VK_RETURN);
    EXPECT_EQ(e.form->ActiveControl(), e.b);
    e.c->SetEnabled(false);
    // With c disabled, forward from b wraps to a, skipping c; the next Enter goes from a straight
    // to b.
    Press(VK_RETURN);
    EXPECT_EQ(e.form->ActiveControl(), e.a);
    Press(VK_RETURN);
    EXPECT_EQ(e.form->ActiveControl(), e.b);
    // Every Enter was cleared in OnKeyPress, so neither edit typed anything.
    EXPECT_EQ(e.a->typed + e.b->typed, ""); // Enter is swallowed
}

TEST_F(UiTest, TabAndShiftTabFollowTheTabOrder) {
    Entry e = MakeEntryForm();
    e.form->Show();
    Press(VK_TAB);
    EXPECT_EQ(Screen->ActiveControl(), e.b);
    Press(VK_TAB, true);
    EXPECT_EQ(Screen->ActiveControl(), e.a);
    Press(VK_TAB, true);
    // Shift+Tab from the first control wraps round to the last one, c.
    EXPECT_EQ(Screen->ActiveControl(), e.c);
}

TEST_F(UiTest, OnExitThatMovesTheFocusElsewhereWins) {
    Entry e = MakeEntryForm();
    std::vector<std::string> events;
    for (TTestEdit* ed : {e.a, e.b, e.c}) {
        ed->OnEnter = [&events, ed](TObject*) { events.push_back("enter " + ed->Name()); };
        ed->OnExit = [&events, ed](TObject*) { events.push_back("exit " + ed->Name()); };
    }
    // Leaving the password with no user code sends the focus back to the user code.
    e.b->OnExit = [&](TObject*) {
        events.push_back("exit TClave");
        if (e.a->typed.empty()) {
            MessageDlg("Debe indicar antes el código del usuario.", mtInformation, TMsgDlgButtons{mbOK});
            // Refocusing inside OnExit overrides the move that Tab started, so c is never entered
            // and the log holds only the exit and the re-entry of a.
            e.a->SetFocus();
        }
    };
    e.form->Show();
    e.b->SetFocus();
    // Drops the enter and exit events caused by showing the form and the setup focus moves, so
    // only the Tab's events are compared.
    events.clear();
    Press(VK_TAB);
    EXPECT_EQ(Screen->ActiveControl(), e.a);
    EXPECT_EQ(e.form->ActiveControl(), e.a);
    EXPECT_TRUE(e.a->Focused());
    EXPECT_EQ(events, (std::vector<std::string>{"exit TClave", "enter TUsuario"}));
    // The message dialog is recorded by the fixture instead of blocking, so the test can read its
    // text.
    ASSERT_EQ(said.size(), 1u);
    EXPECT_EQ(said[0].text, "Debe indicar antes el código del usuario.");
    // With a user code the focus moves on and TCia is entered.
    Press('P');
    e.b->SetFocus();
    events.clear();
    Press(VK_TAB);
    EXPECT_EQ(Screen->ActiveControl(), e.c);
    EXPECT_EQ(events, (std::vector<std::string>{"exit TClave", "enter TCia"}));
}

TEST_F(UiTest, AFocusedControlWhoseWindowIsRebuiltKeepsTheFocus) {
    Entry e = MakeEntryForm();
    e.form->Show();
    e.b->SetFocus();
    ASSERT_TRUE(e.b->Focused());
    auto old = e.b->Handle();
    // Destroys and rebuilds the edit's window; the handle changes, yet focus and typing must carry
    // over to the new window.
    e.b->RecreateWnd();
    EXPECT_NE(e.b->Handle(), old);
    EXPECT_TRUE(e.b->Focused());
    Press('X');
    EXPECT_FALSE(e.b->typed.empty());
}

// --- closing --------------------------------------------------------------------------

TEST_F(UiTest, CloseRefusedByOnCloseQueryLeavesTheFormAsItWas) {
    auto* main = NewForm<TForm>(Application);
    auto* f = NewForm<TForm>(Application);
    bool allow = false;
    int closes = 0;
    // Close asks OnCloseQuery first; while it answers false, OnClose never runs and the form stays
    // shown.
    f->OnCloseQuery = [&](TObject*, bool& can) { can = allow; };
    f->OnClose = [&](TObject*, TCloseAction&) { ++closes; };
    main->Show();
    f->Show();
    f->Close();
    EXPECT_TRUE(f->Visible());
    EXPECT_EQ(closes, 0);
    // The close button goes through the same query, so the form still stays.
    SendMessage(f->Handle(), WM_CLOSE, 0, 0); // the window's close button
    EXPECT_TRUE(f->Visible());
    allow = true;
    // Allowed now, so OnClose runs once and, with its default action, the form is only hidden.
    f->Close();
    EXPECT_FALSE(f->Visible());
    EXPECT_EQ(closes, 1);
    // The main form refusing keeps the application running.
    main->OnCloseQuery = [](TObject*, bool& can) { can = false; };
    main->Close();
    // The main form refusing the close also keeps the application from terminating.
    EXPECT_FALSE(Application->Terminated());
}

TEST_F(UiTest, CaFreeFreesTheFormAfterItsHandler) {
    auto* main = NewForm<TForm>(Application);
    auto* f = NewForm<TForm>(Application);
    bool destroyed = false;
    bool aliveInHandler = false;
    f->OnDestroy = [&](TObject*) { destroyed = true; };
    f->OnClose = [&](TObject* sender, TCloseAction& action) {
        // caFree defers the free until after this handler, so the form is still visible here.
        action = caFree;
        aliveInHandler = static_cast<TForm*>(sender)->Visible();
    };
    main->Show();
    f->Show();
    auto alive = f->Alive();
    f->Close();
    EXPECT_TRUE(aliveInHandler);
    // Close has returned, but the free waits for the message queue, so the form is still alive.
    EXPECT_TRUE(*alive);
    EXPECT_FALSE(destroyed);
    Application->ProcessMessages();
    EXPECT_FALSE(*alive);
    EXPECT_TRUE(destroyed);
    // Only the main form remains.
    EXPECT_EQ(Screen->FormCount(), 1);
}

TEST_F(UiTest, ClosingTheMainFormEndsRun) {
    TForm* f = nullptr;
    // The first form created becomes the main form; Run shows it and pumps until it closes.
    Application->CreateForm(f);
    // Closing the main form ends Run, so this step is also what lets the test finish.
    ScriptStep([&] { SendMessage(f->Handle(), WM_CLOSE, 0, 0); });
    Application->Run();
    EXPECT_TRUE(Application->Terminated());
}

// --- exceptions ---------------------------------------------------------------------

TEST_F(UiTest, AnExceptionInAClickHandlerReachesOnExceptionAndTheLoopGoesOn) {
    TForm* main = nullptr;
    Application->CreateForm(main);
    auto* boom = new TButton(main);
    boom->SetParent(main);
    // Thrown from inside the loop's click dispatch; the loop catches it and continues.
    boom->OnClick = [](TObject*) { throw EConvertError("'x' no es una fecha válida"); };
    auto* quit = new TButton(main);
    quit->SetParent(main);
    quit->SetLeft(100);
    quit->OnClick = [&](TObject*) { main->Close(); };
    std::vector<std::string> caught;
    TObject* sender = nullptr;
    // Receives each exception with the control whose handler threw; the two clicks give two
    // identical messages.
    Application->OnException = [&](TObject* s, Exception& e) {
        caught.push_back(e.Message());
        sender = s;
    };
    // Converts client point (5,5) to screen coordinates, then moves, presses and releases the left
    // button there, as a real click does.
    auto click = [](TControl* c) {
        POINT p = c->ClientToScreen({5, 5});
        InjectMouseMove(p.x, p.y);
        InjectMouseButton(0, true, p.x, p.y);
        InjectMouseButton(0, false, p.x, p.y);
    };
    ScriptStep([&] { click(boom); });
    ScriptStep([&] { click(boom); });
    // Closing the main form ends Run once both failing clicks have been handled.
    ScriptStep([&] { click(quit); });
    Application->Run();
    EXPECT_EQ(caught, (std::vector<std::string>{"'x' no es una fecha válida", "'x' no es una fecha válida"}));
    EXPECT_EQ(sender, boom);
    EXPECT_TRUE(Application->Terminated());
}

TEST_F(UiTest, WithoutOnExceptionTheErrorIsShownInAMessageBox) {
    auto* f = NewForm<TForm>(Application);
    auto* b = new TButton(f);
    b->SetParent(f);
    b->OnClick = [](TObject*) { throw Exception("No se encontró el servidor"); };
    f->Show();
    ClickAt(b);
    ASSERT_EQ(said.size(), 1u);
    // The shown text gains a closing period: "No se encontró el servidor" is shown as "No se
    // encontró el servidor.".
    EXPECT_EQ(said[0].text, "No se encontró el servidor.");
    EXPECT_EQ(said[0].type, mtError);
}

TEST_F(UiTest, AHandlerThatFreesItsOwnFormDoesNotCrashTheLoop) {
    auto* main = NewForm<TForm>(Application);
    main->Show();
    auto* f = NewForm<TForm>(Application);
    auto* b = new TButton(f);
    b->SetParent(f);
    b->SetDefault(true);
    // The handler frees the form that holds the clicked button; the loop must survive the button
    // and form going away mid-dispatch.
    b->OnClick = [f](TObject*) { f->Free(); };
    f->Show();
    auto alive = f->Alive();
    ClickAt(b);
    EXPECT_FALSE(*alive);
    // The same from a key, inside a modal loop.
    auto* g = NewForm<TForm>(Application);
    auto* gb = new TButton(g);
    gb->SetParent(g);
    gb->SetDefault(true);
    // This button sets no ModalResult, so the modal loop ends only because its form is freed.
    gb->OnClick = [g](TObject*) { g->Free(); };
    ScriptStep([] { Key(VK_RETURN); });
    // A form freed during its own modal loop returns mrCancel, and the main form it disabled is
    // enabled again.
    EXPECT_EQ(g->ShowModal(), mrCancel);
    EXPECT_EQ(Screen->FormCount(), 1);
    EXPECT_TRUE(IsWindowEnabled(main->Handle()));
}

TEST_F(UiTest, AFormFreedWhileItIsTheOnlyOneShownLeavesNoTraceOnTheScreen) {
    // Freeing its focused control hands the focus to the dying form's own
    // window; the screen must not keep the form from that.
    auto* f = NewForm<TForm>(Application);
    auto* edit = new TTestEdit(f);
    edit->SetParent(f);
    f->Show();
    edit->SetFocus();
    Application->ProcessMessages();
    ASSERT_EQ(Screen->FocusedForm(), f);
    // Deleted directly while it holds the focus; the screen must then report no focused or active
    // form.
    delete f;
    EXPECT_EQ(Screen->FocusedForm(), nullptr);
    EXPECT_EQ(Screen->ActiveForm(), nullptr);
    EXPECT_EQ(Screen->FormCount(), 0);
    // The next form's activation walks from what the screen holds.
    auto* g = NewForm<TForm>(Application);
    auto* other = new TTestEdit(g);
    other->SetParent(g);
    int activations = 0;
    // Counted to show that the next form activates exactly once after the screen was cleared.
    g->OnActivate = [&](TObject*) { ++activations; };
    g->Show();
    other->SetFocus();
    Application->ProcessMessages();
    EXPECT_EQ(Screen->FocusedForm(), g);
    EXPECT_EQ(activations, 1);
    delete g;
}

// --- alignment ----------------------------------------------------------------------

TEST_F(UiTest, PanelsStatusBarAndClientAreaFollowTheFormWhenItIsResized) {
    auto* f = NewForm<TForm>(Application);
    // Sizeable border so the maximize step below can change the client size.
    f->SetBorderStyle(bsSizeable);
    f->SetBounds(10, 10, 400, 300);
    auto* client = new TPanel(f);
    client->SetParent(f);
    client->SetAlign(alClient);
    auto* status = new TStatusBar(f);
    // Given no Align here; the checks below still expect it across the full width at the bottom.
    status->SetParent(f);
    auto* left = new TPanel(f);
    left->SetParent(f);
    left->SetWidth(50);
    // Aligned after the top panel, so it fills the height between the top panel and the status
    // bar.
    left->SetAlign(alLeft);
    auto* top = new TPanel(f);
    top->SetParent(f);
    top->SetHeight(40);
    top->SetAlign(alTop);
    auto* corner = new TButton(f);
    corner->SetParent(client);
    // Shown before the corner button is placed, so the client panel already has its aligned size.
    f->Show();
    // Places the button 80 from the right and 30 from the bottom of the client panel.
    corner->SetBounds(client->Width() - 80, client->Height() - 30, 75, 25);
    // Anchoring right and bottom keeps those two distances on every resize, so at a client width W
    // the button's left is W - 80.
    corner->SetAnchors(TAnchors{akRight, akBottom});

    // Example: if the client height were 260 and the status bar 20 high, the left and client
    // panels would both be 260 - 40 - 20 = 200 high.
    auto check = [&] {
        int cw = f->ClientWidth(), ch = f->ClientHeight();
        EXPECT_EQ(top->BoundsRect().left, 0);
        EXPECT_EQ(top->Width(), cw);
        EXPECT_EQ(status->Top(), ch - status->Height());
        EXPECT_EQ(status->Width(), cw);
        EXPECT_EQ(left->Top(), 40);
        EXPECT_EQ(left->Height(), ch - 40 - status->Height());
        EXPECT_EQ(client->Left(), 50);
        EXPECT_EQ(client->Top(), 40);
        EXPECT_EQ(client->Width(), cw - 50);
        EXPECT_EQ(client->Height(), ch - 40 - status->Height());
        EXPECT_EQ(corner->Left(), client->ClientWidth() - 80);
        EXPECT_EQ(corner->Top(), client->ClientHeight() - 30);
    };
    check();
    f->SetBounds(10, 10, 640, 480);
    check();
    f->SetWindowState(wsMaximized);
    check();
    EXPECT_GT(f->ClientWidth(), 600);
    // A hidden aligned control gives its place to the others.
    left->Hide();
    // A hidden aligned control no longer takes space, so the client panel moves to the left edge.
    EXPECT_EQ(client->Left(), 0);
}

TEST_F(UiTest, SpeedButtonsOfAGroupStayDownOneAtATime) {
    auto* f = NewForm<TForm>(Application);
    auto make = [&](int left) {
        auto* b = new TSpeedButton(f);
        b->SetParent(f);
        b->SetBounds(left, 10, 60, 25);
        // Buttons with the same nonzero group index act as one group, in which at most one is
        // down.
        b->SetGroupIndex(1);
        return b;
    };
    TSpeedButton* monedero = make(10);
    TSpeedButton* balanza = make(80);
    int clicks = 0;
    balanza->OnClick = [&](TObject*) { ++clicks; };
    f->Show();
    ClickAt(monedero);
    EXPECT_TRUE(monedero->Down());
    ClickAt(balanza);
    EXPECT_TRUE(balanza->Down());
    // Pressing a second member of the group raises the one that was down.
    EXPECT_FALSE(monedero->Down());
    EXPECT_EQ(clicks, 1);
    ClickAt(balanza); // without AllowAllUp the last one stays down
    EXPECT_TRUE(balanza->Down());
    // With AllowAllUp set, clicking the down button raises it and leaves the group with none down.
    balanza->SetAllowAllUp(true);
    ClickAt(balanza);
    EXPECT_FALSE(balanza->Down());
    EXPECT_FALSE(monedero->Down());
}

TEST_F(UiTest, CheckBoxesToggleAndRadioButtonsOfAParentExcludeEachOther) {
    auto* f = NewForm<TForm>(Application);
    auto* box = new TGroupBox(f);
    box->SetParent(f);
    box->SetCaption("Validación de acceso");
    auto* check = new TCheckBox(f);
    // Owned by the form but placed in the group box, so the box is its parent for position and
    // grouping.
    check->SetParent(box);
    int clicks = 0;
    check->OnClick = [&](TObject*) { ++clicks; };
    auto* r1 = new TRadioButton(f);
    r1->SetParent(box);
    r1->SetTop(30);
    auto* r2 = new TRadioButton(f);
    r2->SetParent(box);
    r2->SetTop(60);
    f->Show();
    // The check box must lie at or below the top of the box's client area, not over its caption
    // row.
    EXPECT_GT(check->ClientOrigin().y, box->ClientToScreen({0, 0}).y - 1);
    ClickAt(check);
    EXPECT_TRUE(check->Checked());
    EXPECT_EQ(clicks, 1);
    // The check box holds the focus after the click, so Space toggles it again and fires OnClick a
    // second time.
    Press(VK_SPACE);
    EXPECT_FALSE(check->Checked());
    EXPECT_EQ(clicks, 2);
    ClickAt(r1);
    // Both radio buttons share the box as parent, so checking the second one clears the first.
    ClickAt(r2);
    EXPECT_FALSE(r1->Checked());
    EXPECT_TRUE(r2->Checked());
}

TEST_F(UiTest, ARadioGroupMakesItsButtonsFromItsItems) {
    // A plain form with no class text; ReadComponentText fills it from the string instead.
    auto* f = new TForm(Application);
    ReadComponentText("object F: TForm\n"
                      "  object Formato: TRadioGroup\n"
                      "    Caption = 'Formato'\n"
                      "    Columns = 2\n"
                      "    ItemIndex = 1\n"
                      "    Items.Strings = (\n"
                      "      'Texto'\n"
                      "      'CSV'\n"
                      "      'HTML')\n"
                      "  end\n"
                      "end\n",
                      f);
    auto* g = dynamic_cast<TRadioGroup*>(f->FindComponent("Formato"));
    ASSERT_NE(g, nullptr);
    ASSERT_EQ(g->ButtonCount(), 3);
    EXPECT_TRUE(g->Buttons(1)->Checked());
    EXPECT_EQ(g->Buttons(2)->Caption(), "HTML");
    // Three items in two columns put item 2 in the second column, to the right of item 0.
    EXPECT_GT(g->Buttons(2)->Left(), g->Buttons(0)->Left()); // second column
    int clicks = 0;
    g->OnClick = [&](TObject*) { ++clicks; };
    f->Show();
    ClickAt(g->Buttons(2));
    EXPECT_EQ(g->ItemIndex(), 2);
    EXPECT_FALSE(g->Buttons(1)->Checked());
    EXPECT_EQ(clicks, 1);
    // A disabled group takes its buttons with it: a click chooses nothing.
    g->SetEnabled(false);
    EXPECT_FALSE(g->Buttons(0)->Enabled());
    ClickAt(g->Buttons(0));
    EXPECT_EQ(g->ItemIndex(), 2);
    EXPECT_EQ(clicks, 1);
    g->SetEnabled(true);
    EXPECT_TRUE(g->Buttons(0)->Enabled());
}

TEST_F(UiTest, DraggingASplitterSizesTheControlBeforeItWithinItsMinimum) {
    auto* f = NewForm<TForm>(Application);
    f->SetBounds(0, 0, 400, 300);
    auto* tree = new TPanel(f);
    tree->SetParent(f);
    tree->SetWidth(100);
    tree->SetAlign(alLeft);
    auto* split = new TSplitter(f);
    split->SetParent(f);
    // Set to 200 before it is aligned, so it falls after the tree and is placed at 100.
    split->SetLeft(200);
    split->SetAlign(alLeft);
    auto* rest = new TPanel(f);
    rest->SetParent(f);
    rest->SetAlign(alClient);
    int moved = 0;
    split->OnMoved = [&](TObject*) { ++moved; };
    f->Show();
    ASSERT_EQ(split->Left(), 100);
    POINT a = split->ClientToScreen({1, 50});
    // Dragging 60 to the right widens the tree from 100 to 160; the splitter follows, and the rest
    // starts 3 further on, at 163.
    Drag(a.x, a.y, a.x + 60, a.y);
    EXPECT_EQ(tree->Width(), 160);
    EXPECT_EQ(split->Left(), 160);
    EXPECT_EQ(rest->Left(), 163);
    a = split->ClientToScreen({1, 50});
    // A drag of 500 to the left would make the width negative, so the tree stops at the splitter's
    // minimum size.
    Drag(a.x, a.y, a.x - 500, a.y);
    EXPECT_EQ(tree->Width(), split->MinSize());
    EXPECT_EQ(moved, 2);
}

TEST_F(UiTest, AScrollBoxBringsControlsPastItsEdgeIntoView) {
    auto* f = NewForm<TForm>(Application);
    f->SetBounds(0, 0, 400, 300);
    auto* box = new TScrollBox(f);
    box->SetParent(f);
    box->SetBounds(0, 0, 200, 100);
    // Its bounds reach 250 + 21 = 271, well past the box's 100 height, so the box needs a vertical
    // range.
    auto* far = new TTestEdit(f);
    far->SetParent(box);
    far->SetBounds(10, 250, 100, 21);
    f->Show();
    SCROLLINFO si;
    // SIF_ALL asks for range, page and position at once.
    si.fMask = SIF_ALL;
    ASSERT_TRUE(GetScrollInfo(box->Handle(), SB_VERT, &si));
    // The range ends on the last pixel row, 271 - 1 = 270.
    EXPECT_EQ(si.nMax, 270);
    box->ScrollInView(far);
    // Scrolling into view lines the control's bottom edge up with the box's client bottom, so the
    // position becomes 271 - ClientHeight.
    EXPECT_EQ(far->Top() + far->Height(), box->ClientHeight());
    EXPECT_EQ(box->VertPosition(), 271 - box->ClientHeight());
    // SB_TOP scrolls back to position 0, returning the control to its design top of 250.
    SendMessage(box->Handle(), WM_VSCROLL, SB_TOP, 0);
    EXPECT_EQ(far->Top(), 250);
    EXPECT_EQ(box->VertPosition(), 0);
}

// The wheel over a control in a box scrolls the box, which keeps it; a box
// with nothing to scroll hands it on to the form.
TEST_F(UiTest, AScrollBoxScrollsWithTheWheelWhenThereIsSomethingToScroll) {
    // At 250 the far edit overflows the box; at 30 it ends at 51, inside the box's 100 height, so
    // there is nothing to scroll.
    for (int farTop : {250, 30}) {
        auto* f = NewForm<TForm>(Application);
        f->SetBounds(0, 0, 400, 300);
        int formTurns = 0;
        f->OnMouseWheel = [&](TObject*, TShiftState, int, POINT, bool&) { ++formTurns; };
        auto* box = new TScrollBox(f);
        box->SetParent(f);
        box->SetBounds(0, 0, 200, 100);
        auto* edit = new TTestEdit(f);
        edit->SetParent(box);
        edit->SetBounds(10, 10, 100, 21);
        auto* far = new TTestEdit(f);
        far->SetParent(box);
        far->SetBounds(10, farTop, 100, 21);
        f->Show();
        edit->SetFocus();
        Application->ProcessMessages();
        POINT p = edit->ClientToScreen(POINT{5, 5});
        // One notch toward the user: the box scrolls down 16 when it has range, and otherwise the
        // form's OnMouseWheel gets the notch once.
        QueueWheel(p.x, p.y, -WHEEL_DELTA);
        Application->ProcessMessages();
        EXPECT_EQ(box->VertPosition(), farTop == 250 ? 16 : 0) << farTop;
        EXPECT_EQ(formTurns, farTop == 250 ? 0 : 1) << farTop;
        // Each pass builds its own form, so deleting it keeps the second pass from seeing the
        // first one's windows.
        delete f;
    }
}

// --- timers -------------------------------------------------------------------------

TEST_F(UiTest, ATimerFiresOnTheFakeClockWhileEnabled) {
    auto* f = NewForm<TForm>(Application);
    auto* t = new TTimer(f);
    int ticks = 0;
    t->OnTimer = [&](TObject*) { ++ticks; };
    // The timer is enabled without an explicit call, so the interval counts from now on the fake
    // clock.
    t->SetInterval(2500);
    clock->Advance(2499);
    Application->ProcessMessages();
    EXPECT_EQ(ticks, 0);
    // Reaching exactly 2500 ticks once; 2499 was not enough.
    clock->Advance(1);
    Application->ProcessMessages();
    EXPECT_EQ(ticks, 1);
    t->SetEnabled(false);
    // While disabled, any amount of time gives no tick.
    clock->Advance(10000);
    Application->ProcessMessages();
    EXPECT_EQ(ticks, 1);
    // A failing tick reaches the application's handler and the timer goes on.
    std::string caught;
    Application->OnException = [&](TObject*, Exception& e) { caught = e.Message(); };
    // Each tick now counts and then throws; both ticks run, so the count goes from 1 to 3, and the
    // timer keeps firing after a failure.
    t->OnTimer = [&](TObject*) {
        ++ticks;
        throw Exception("tick");
    };
    t->SetEnabled(true);
    clock->Advance(2500);
    Application->ProcessMessages();
    clock->Advance(2500);
    Application->ProcessMessages();
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(caught, "tick");
}

// --- bad definitions ------------------------------------------------------------------

class TBadForm : public TForm {
    TV_CLASS(TBadForm, TForm)
public:
    using TForm::TForm;
};
class TBadForm2 : public TForm {
    TV_CLASS(TBadForm2, TForm)
public:
    using TForm::TForm;
};
class TMissingForm : public TForm {
    TV_CLASS(TMissingForm, TForm)
public:
    using TForm::TForm;
};

TEST_F(UiTest, ADefinitionNamingAnUnknownClassOrPropertySaysWhich) {
    // Names a child class that does not exist; the error must quote that name.
    Define("TBadForm", "object BadForm: TBadForm\n  object Boton: TNoSuchButton\n    Left = 8\n  end\nend\n");
    // Names a property that TPanel lacks; the error must quote that property name.
    Define("TBadForm2", "object BadForm2: TBadForm2\n  object P: TPanel\n    Colour = clRed\n  end\nend\n");
    // Returns the message of the Exception that make throws, or "no error" when nothing is thrown,
    // so the checks below print what happened.
    auto message = [](auto make) {
        try {
            make();
        } catch (Exception& e) {
            return e.Message();
        }
        return std::string("no error");
    };
    std::string unknownClass = message([] { NewForm<TBadForm>(Application); });
    EXPECT_NE(unknownClass.find("TNoSuchButton"), std::string::npos) << unknownClass;
    std::string unknownProp = message([] { NewForm<TBadForm2>(Application); });
    EXPECT_NE(unknownProp.find("Colour"), std::string::npos) << unknownProp;
    // No Define call gives TMissingForm a text in this test, so creating it fails naming the
    // class.
    std::string missing = message([] { NewForm<TMissingForm>(Application); });
    EXPECT_NE(missing.find("TMissingForm"), std::string::npos) << missing;
    // None of the three failed creations leaves a form registered with the screen.
    EXPECT_EQ(Screen->FormCount(), 0); // nothing half-made is left
}

} // namespace
} // namespace tvtest
