// The setup window on the headless desktop, answered by a person's keys and
// clicks: its stored texts in Spanish, the lists filled and bound to the
// port, OK pushing the choices to an open pseudo-terminal, Cancel, Esc and
// closing leaving it alone; and a list with AutoApply on a window of its own.
#include <asm/termbits.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <sys/ioctl.h>
#include <vector>

#include "core/formreader.h"
#include "core/stringlist.h"
#include "core/unitinit.h"
#include "framework/ui/application.h"
#include "framework/ui/basiccontrols.h"
#include "framework/ui/screen.h"
#include "i18n/gnugettext.h"
#include "platform/backend/headless.h"
#include "platform/window/desktop.h"
#include "platform/window/input.h"
#include "platform/window/queue.h"
#include "serial/comcombobox.h"
#include "serial/comerror.h"
#include "serial/comport.h"
#include "serial/comportlist.h"
#include "serial/comsetupform.h"
#include "tests/serial/pty.h"
#include "tests/support/tempdir.h"

using namespace tv;
using namespace tv::win;

namespace {

// Reads the line settings with TCGETS2, whose c_ospeed holds the exact rate, so a custom speed
// such as 250000 can be compared directly; a failed ioctl adds a non-fatal failure and returns the
// zeroed struct.
struct termios2 LineOf(const serialtest::PtyPair& pty) {
    struct termios2 t {};
    EXPECT_EQ(ioctl(pty.Master(), TCGETS2, &t), 0);
    return t;
}

// Joins the entries with bare commas, so the data-bits list reads "5,6,7,8" and an empty list
// gives ""; the tests compare a whole list as one string this way.
std::string ListOf(const TStrings& list) {
    std::string out;
    for (int i = 0; i < list.Count(); ++i) out += (i ? "," : "") + list.Strings(i);
    return out;
}

// The setup window while it is shown.
TComSetupFrm* SetupWindow() {
    // Looks through every form on the screen and returns the first visible setup window, or
    // nullptr when none is shown; script steps call it while ShowSetupDialog is showing the
    // window.
    for (int i = 0; i < Screen->FormCount(); ++i)
        if (auto* form = dynamic_cast<TComSetupFrm*>(Screen->Forms(i)); form && form->Visible()) return form;
    return nullptr;
}

// Finds a named component of the form and casts it to T; a missing name or a wrong type adds a
// non-fatal failure naming the part and returns nullptr, and callers use the result directly.
template <class T>
T* Part(TComponent* form, const std::string& name) {
    auto* part = dynamic_cast<T*>(form->FindComponent(name));
    EXPECT_NE(part, nullptr) << name;
    return part;
}

// What a person does: picks an entry with the arrow keys, clicks a button.
void Choose(TComComboBox* combo, const std::string& text) {
    // ASSERT_GE in a void helper only returns from the helper, so after a missing entry the
    // calling test goes on with its next step.
    int target = combo->Items()->IndexOf(text);
    ASSERT_GE(target, 0) << text;
    // Focus plus a message pump makes the arrow keys below reach this list and no other control.
    combo->SetFocus();
    ProcessPendingMessages();
    // Moves one entry per key toward the target, down when below it and up when above; for
    // example, from 9600 at index 7 to 19200 at index 9 takes two VK_DOWN presses. The guard stops
    // after 32 presses, so a list that does not move cannot hang the test.
    for (int guard = 0; combo->ItemIndex() != target && guard < 32; ++guard)
        PressKey(combo->ItemIndex() < target ? VK_DOWN : VK_UP);
    // Checking the shown text, not only the index, proves the selection displays the wanted word.
    ASSERT_EQ(combo->Text(), text);
}

void ClickOn(TControl* control) {
    // Converts the centre of the control's client area to screen coordinates, so the click lands
    // on the control wherever its window sits; a 75x25 button is clicked at client point (37,12).
    POINT p = control->ClientToScreen({control->Width() / 2, control->Height() / 2});
    Click(p.x, p.y);
}

// Each test starts from a reset headless desktop with no queued script steps, then brings up units
// and UI; TearDown undoes the same steps in reverse order.
class SetupWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetDesktop();
        ClearScript();
        InitializeUnits();
        InitializeUI();
    }
    void TearDown() override {
        FinalizeUI();
        FinalizeUnits();
        ClearScript();
        ResetDesktop();
    }

    // The station's Spanish catalog of the port, and entries of a second
    // catalog behind it: the shipped ones win, the others add words.
    void SpeakSpanish() {
        // The catalog goes to es/LC_MESSAGES under the temporary folder, the layout gettext looks
        // for once the domain is bound to that folder and the language is es.
        std::filesystem::path folder = dir.path() / "es" / "LC_MESSAGES";
        std::filesystem::create_directories(folder);
        // The empty msgid entry is the catalog header; its UTF-8 charset matches the accented
        // texts that the merge carries.
        std::ofstream(dir.file("values.po"))
            << "msgid \"\"\nmsgstr \"\"\n\"Content-Type: text/plain; charset=UTF-8\\n\"\n\n"
               "msgid \"None\"\nmsgstr \"Ninguna\"\n\nmsgid \"Custom\"\nmsgstr \"A la medida\"\n\n"
               "msgid \"Hardware\"\nmsgstr \"Por hardware\"\n\nmsgid \"COM1\"\nmsgstr \"Puerto 1\"\n";
        // msgcat --use-first keeps the first file's translation when both define a msgid, so the
        // lists later read Ninguno and Personalizado instead of this file's Ninguna and A la
        // medida; msgfmt reads the merged catalog from standard input ("-") and writes cport.mo.
        std::string command = "msgcat --use-first '" TALLYVO_SOURCE_DIR "/i18n/po/es/cport.po' '" +
                              dir.file("values.po") + "' | msgfmt -o '" + (folder / "cport.mo").string() + "' -";
        // A nonzero exit, for example when the gettext tools are absent, stops the test here and
        // prints the whole command.
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
        ASSERT_NE(DefaultInstance(), nullptr);
        // Lookups in the cport domain now read the compiled file from the temporary folder.
        DefaultInstance()->BindTextDomain("cport", dir.path().string());
        DefaultInstance()->UseLanguage("es");
    }

    // Owned by the fixture, so the catalog files last as long as the test.
    tvtest::TempDir dir;
};

} // namespace

TEST_F(SetupWindowTest, TheWindowSpeaksSpanishAndItsListsKeepTheirSettings) {
    SpeakSpanish();
    TComPort port;
    // Hardware flow is set before the window opens, so the flow list must show the port's value
    // and not its first entry.
    port.FlowControl()->SetFlowControl(fcHardware);
    std::vector<std::string> texts, lists;
    std::string portShown = "?";
    bool centred = false;
    // The step runs while ShowSetupDialog below shows the window; it copies every reading into
    // locals because the window is freed before ShowSetupDialog returns.
    ScriptStep([&] {
        TComSetupFrm* form = SetupWindow();
        ASSERT_NE(form, nullptr);
        texts.push_back(form->Caption());
        texts.push_back(Part<TControl>(form, "GroupBox1")->Caption());
        // Label i names Combo(i): port, speed, data bits, stop bits, parity and flow control, in
        // that order.
        for (int i = 1; i <= 6; ++i) {
            auto* label = Part<TLabel>(form, "Label" + std::to_string(i));
            texts.push_back(label->Caption());
            // The longer Spanish texts still end clear of their lists.
            EXPECT_LE(label->Left() + label->Width() + 4, form->Combo(i)->Left()) << label->Caption();
            EXPECT_LE(form->Combo(i)->Left() + form->Combo(i)->Width(),
                      Part<TControl>(form, "GroupBox1")->ClientWidth());
        }
        texts.push_back(Part<TButton>(form, "Button1")->Caption());
        texts.push_back(Part<TButton>(form, "Button2")->Caption());
        // Combo(1) is left out here because its entries depend on the machine's ports, which are
        // checked at the end.
        for (int i = 2; i <= 6; ++i) lists.push_back(ListOf(*form->Combo(i)->Items()) + " = " + form->Combo(i)->Text());
        portShown = form->Combo(1)->Text();
        EXPECT_EQ(form->ClientWidth(), 231);
        EXPECT_EQ(form->ClientHeight(), 216);
        // Centred means half the spare room on each side; on an 800-pixel-wide screen a 240-pixel
        // window has its left edge at 280.
        centred =
            form->Left() == (ScreenWidth() - form->Width()) / 2 && form->Top() == (ScreenHeight() - form->Height()) / 2;
        ClickOn(Part<TButton>(form, "Button1"));
    });
    // Returns only after the window has closed, so every expectation below sees the state after
    // OK.
    port.ShowSetupDialog();
    // Order: caption, group box, the six labels, then OK and Cancel.
    EXPECT_EQ(texts, (std::vector<std::string>{"Configuración", " Parámetros ", "Puerto", "Velocidad", "Bits de datos",
                                               "Bits de parada", "Paridad", "Ctrl. de flujo", "Aceptar", "Cancelar"}));
    // The lists' words read as the catalog gives them (the shipped entries
    // first); the numbers stay.
    EXPECT_EQ(lists, (std::vector<std::string>{
                         "Personalizado,110,300,600,1200,2400,4800,9600,14400,19200,38400,56000,57600,115200,128000,"
                         "256000 = 9600",
                         "5,6,7,8 = 8", "1,1.5,2 = 1", "Ninguno,Impar,Par,Marca,Espacio = Ninguno",
                         "Por hardware,Software,Ninguno,Personalizado = Por hardware"}));
    EXPECT_TRUE(centred);
    // OK read the shown words back into the same settings.
    EXPECT_EQ(port.BaudRate(), br9600);
    EXPECT_EQ(port.Parity()->Bits(), prNone);
    EXPECT_EQ(port.FlowControl()->FlowControl(), fcHardware);
    // "COM1" shows as the device it names when the machine has it, and OK
    // stores what showed.
    TStringList machine;
    // The expected text depends on whether the machine lists /dev/ttyS0.
    EnumComPorts(&machine);
    EXPECT_EQ(portShown, machine.IndexOf("/dev/ttyS0") >= 0 ? "/dev/ttyS0" : "");
    // On a machine without /dev/ttyS0 the list showed "", so OK stores an empty port name.
    EXPECT_EQ(port.Port(), portShown);
}

TEST_F(SetupWindowTest, OkPushesTheChoicesToTheOpenDeviceAndCancelOrClosingLeavesIt) {
    enum Answer { Ok, Cancel, CloseBox, EscKey };
    // The three answers that leave the port run before Ok; each pass makes a fresh pseudo-terminal
    // and port, so nothing carries over from one answer to the next.
    for (Answer answer : {Cancel, CloseBox, EscKey, Ok}) {
        SCOPED_TRACE(answer);
        serialtest::PtyPair pty;
        TComPort port;
        port.SetPort(pty.SlavePath());
        // With no events the port runs without an event thread.
        port.SetEvents({});
        port.Open();
        std::string portList, portShown = "?";
        ScriptStep([&] {
            TComSetupFrm* form = SetupWindow();
            ASSERT_NE(form, nullptr);
            // Read before the pseudo-terminal path is added, so this is the list the window itself
            // built.
            portList = ListOf(*form->Combo(1)->Items());
            portShown = form->Combo(1)->Text();
            // The box shows nothing, and OK would store that: the person
            // picks the line, as from an adapter that the list offers.
            form->Combo(1)->Items()->Add(pty.SlavePath());
            Choose(form->Combo(1), pty.SlavePath());
            Choose(form->Combo(2), "19200");
            Choose(form->Combo(3), "7");
            Choose(form->Combo(4), "2");
            Choose(form->Combo(5), "Mark");
            Choose(form->Combo(6), "Hardware");
            // Nothing reaches the port before the window closes.
            EXPECT_EQ(port.BaudRate(), br9600);
            if (answer == CloseBox)
                PostMessage(form->Handle(), WM_CLOSE, 0, 0);
            else if (answer == EscKey)
                QueueKey(VK_ESCAPE); // Esc acts as the Cancel button
            else
                ClickOn(Part<TButton>(form, answer == Ok ? "Button1" : "Button2"));
        });
        port.ShowSetupDialog();
        // No steps are left over, which proves the window was shown and this step ran.
        EXPECT_EQ(PendingScriptSteps(), 0u);
        EXPECT_EQ(Screen->FormCount(), 0); // the window is freed

        TStringList machine;
        EnumComPorts(&machine);
        // The offered ports match EnumComPorts entry for entry, in the same order.
        EXPECT_EQ(portList, ListOf(machine));
        EXPECT_EQ(portShown, ""); // a pseudo-terminal is no serial port of the machine
        // Whatever the answer, the port keeps the same name and stays open: OK picked the path it
        // already had.
        EXPECT_EQ(port.Port(), pty.SlavePath());
        EXPECT_TRUE(port.Connected());
        auto line = LineOf(pty);
        // Only OK reaches the line; data bits are checked on the port alone, not in c_cflag.
        if (answer == Ok) {
            EXPECT_EQ(port.BaudRate(), br19200);
            EXPECT_EQ(port.DataBits(), dbSeven);
            EXPECT_EQ(port.StopBits(), sbTwoStopBits);
            EXPECT_EQ(port.Parity()->Bits(), prMark);
            EXPECT_EQ(port.FlowControl()->FlowControl(), fcHardware);
            EXPECT_EQ(line.c_ospeed, 19200u);
            EXPECT_TRUE(line.c_cflag & CSTOPB);
            EXPECT_TRUE(line.c_cflag & CMSPAR);
            EXPECT_TRUE(line.c_cflag & CRTSCTS);
        } else {
            EXPECT_EQ(port.BaudRate(), br9600);
            EXPECT_EQ(port.DataBits(), dbEight);
            EXPECT_EQ(port.StopBits(), sbOneStopBit);
            EXPECT_EQ(port.Parity()->Bits(), prNone);
            EXPECT_EQ(port.FlowControl()->FlowControl(), fcNone);
            EXPECT_EQ(line.c_ospeed, 9600u);
            EXPECT_FALSE(line.c_cflag & (CSTOPB | CMSPAR | CRTSCTS));
        }
        port.Close();
    }
}

TEST_F(SetupWindowTest, APortThatCannotOpenOnOkFailsTheCallAndStillFreesTheWindow) {
    serialtest::PtyPair pty;
    TComPort port;
    port.SetPort(pty.SlavePath());
    port.SetEvents({});
    port.Open();
    ScriptStep([&] {
        TComSetupFrm* form = SetupWindow();
        ASSERT_NE(form, nullptr);
        // An adapter listed when the window opened, unplugged before OK.
        form->Combo(1)->Items()->Add("/dev/tallyvo-unplugged");
        Choose(form->Combo(1), "/dev/tallyvo-unplugged");
        Choose(form->Combo(2), "57600");
        // Return presses the default button, which acts as OK.
        PressKey(VK_RETURN); // the default button
    });
    // The failed open on the unplugged name surfaces from ShowSetupDialog as EComPort code 1, the
    // same code that opening a missing device gives.
    try {
        port.ShowSetupDialog();
        FAIL() << "applied";
    } catch (const EComPort& e) {
        EXPECT_EQ(e.Code(), 1);
    }
    // The window is freed even though applying threw.
    EXPECT_EQ(Screen->FormCount(), 0);
    // The update bracket around the apply was closed despite the exception, so later changes apply
    // at once.
    EXPECT_EQ(port.UpdateCount(), 0);
    // The port let go of the pseudo-terminal and could not open the new name, so it ends closed.
    EXPECT_FALSE(port.Connected());
}

TEST_F(SetupWindowTest, WithoutARunningApplicationTheDialogShowsNothingAndCountsAsCancel) {
    // With the UI finalized, no step is queued and ShowSetupDialog must return on its own, leaving
    // the 4800 set below.
    FinalizeUI();
    TComPort port;
    port.SetBaudRate(br4800);
    port.ShowSetupDialog();
    EXPECT_EQ(port.BaudRate(), br4800);
}

TEST_F(SetupWindowTest, AStoredListWithAutoApplyChangesItsPortBeforeOnChange) {
    // Both registrations let the reader create TComPort and the combo classes from their names in
    // the text.
    RegisterClass(TComPort::StaticClass());
    RegisterComSetupClasses();
    auto* form = new TForm(nullptr);
    // Rate is bound with AutoApply and Bits is bound without it; neither sets Style, yet both
    // expect a drop-down list.
    ReadComponentText(R"(object Till: TForm
  Width = 300
  Height = 200
  object Scale: TComPort
    BaudRate = br19200
  end
  object Rate: TComComboBox
    Left = 8
    Top = 8
    ComPort = Scale
    ComProperty = cpBaudRate
    AutoApply = True
  end
  object Bits: TComComboBox
    Left = 8
    Top = 40
    ComPort = Scale
    ComProperty = cpDataBits
  end
end
)",
                      form);
    auto* port = Part<TComPort>(form, "Scale");
    auto* rate = Part<TComComboBox>(form, "Rate");
    auto* bits = Part<TComComboBox>(form, "Bits");
    EXPECT_EQ(rate->Style(), csDropDownList);
    // Bound lists show their port's current values at once: the stored 19200 and the default 8
    // bits.
    EXPECT_EQ(rate->Text(), "19200");
    EXPECT_EQ(bits->Text(), "8");
    std::vector<TBaudRate> seen;
    // The handler records the port's rate at OnChange time, which shows whether the apply came
    // before or after it.
    rate->OnChange = [&](TObject*) { seen.push_back(port->BaudRate()); };
    // The form must be shown and pumped before Choose can focus its lists.
    form->Show();
    ProcessPendingMessages();

    Choose(rate, "38400");
    // From 19200 to 38400 is one VK_DOWN press, so there is exactly one OnChange, and by then the
    // port already holds the new rate.
    EXPECT_EQ(seen, (std::vector<TBaudRate>{br38400}));
    EXPECT_EQ(port->BaudRate(), br38400);
    Choose(bits, "7"); // no AutoApply: pending until applied
    EXPECT_EQ(port->DataBits(), dbEight);
    // ApplySettings pushes the pending choice to the port.
    bits->ApplySettings();
    EXPECT_EQ(port->DataBits(), dbSeven);

    rate->OnChange = nullptr;
    // Deleting the port clears the list's binding; the list falls back to index 0, the custom
    // entry, in English because no catalog is bound.
    delete port;
    EXPECT_EQ(rate->ComPort(), nullptr);
    EXPECT_EQ(rate->ItemIndex(), 0);
    EXPECT_EQ(rate->Text(), "Custom");
    Choose(rate, "110"); // nothing bound: nothing to change
    // Deleting the form also frees Rate and Bits.
    delete form;
}

TEST_F(SetupWindowTest, AListEmptiedBeforeItHasAWindowSelectsNothing) {
    TComComboBox combo;
    // Parity fills the list, Even is selected, and cpNone then empties it.
    combo.SetComProperty(cpParity);
    combo.SetText("Even");
    combo.SetComProperty(cpNone);
    EXPECT_EQ(combo.ItemIndex(), -1);
    EXPECT_EQ(combo.Text(), "");
    // With no port to read, the new list shows its first entry.
    combo.SetComProperty(cpDataBits);
    EXPECT_EQ(combo.Text(), "5");
}
