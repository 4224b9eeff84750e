// The port list, the selection lists bound to a port, and the setup dialog
// driven without a window.
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>

#include "core/stringlist.h"
#include "serial/comerror.h"
#include "serial/comport.h"
#include "serial/comportlist.h"
#include "serial/comselect.h"
#include "serial/comsetup.h"
#include "tests/serial/pty.h"
#include "tests/support/tempdir.h"

using namespace tv;

namespace {

// A copy of the kernel's tty class folder: each entry a folder, with a
// "device" inside for ports that have hardware behind them.
void AddTty(const tvtest::TempDir& dir, const std::string& name, bool device, const char* type = nullptr) {
    // Builds <dir>/<name>, with a device subfolder when device is set and a type file holding the
    // text when type is non-null, so EnumComPortsIn can be pointed at this folder instead of the
    // machine's own.
    std::string entry = dir.file(name);
    mkdir(entry.c_str(), 0755);
    if (device) mkdir((entry + "/device").c_str(), 0755);
    if (type) std::ofstream(entry + "/type") << type << "\n";
}

std::string ListOf(const TStrings& list) {
    std::string out;
    // Joins the entries with commas and no spaces, giving an empty string for an empty list, so a
    // whole list compares as one string.
    for (int i = 0; i < list.Count(); ++i) out += (i ? "," : "") + list.Strings(i);
    return out;
}

// The person at the setup window: picks texts, then presses OK or Cancel.
struct Person {
    // Each pair is a combo number and the text to pick in it. The numbers run 1 to 6 as port,
    // rate, data bits, stop bits, parity and flow control, in the same order as shown.
    std::vector<std::pair<int, std::string>> picks;
    bool ok = true;
    std::vector<std::string> shown; // what each list showed when the window opened

    Person() {
        // Replaces a static hook, so a second Person would take it over. The hook records each
        // box's text, makes the picks in order and answers ok in place of the window's own result.
        TComSetupData::OnShowModal = [this](TComSetupData& window) {
            shown.clear();
            for (int i = 1; i <= 6; ++i) shown.push_back(window.Combo(i).Text());
            for (auto& [combo, text] : picks) {
                window.Combo(combo).SetText(text);
                // Each pick is followed by Change, as a person's edit would be, so it becomes a
                // pending choice in the same way as in the ComSelect tests.
                window.Combo(combo).Change();
            }
            return ok;
        };
    }
    // Clearing the hook keeps later dialogs from calling into a destroyed Person.
    ~Person() { TComSetupData::OnShowModal = nullptr; }
};

} // namespace

TEST(ComPortList, ListsPortsWithHardwareInTextOrder) {
    tvtest::TempDir dir;
    // Only entries with a device folder are listed, and a type file holding 0 drops the entry.
    // ttyUSB0 has no type file and is still listed, while tty1 has no device folder and is left
    // out.
    AddTty(dir, "ttyS10", true, "4");
    AddTty(dir, "ttyS2", true, "4");
    AddTty(dir, "ttyS0", true, "4");
    AddTty(dir, "ttyS1", true, "0"); // reserved, no UART
    AddTty(dir, "ttyUSB0", true);
    AddTty(dir, "tty1", false); // a console
    TStringList list;
    list.Add("old entry");
    EnumComPortsIn(dir.path().string(), &list);
    // The old entry is gone and paths are in text order, so ttyS10 comes before ttyS2.
    EXPECT_EQ(ListOf(list), "/dev/ttyS0,/dev/ttyS10,/dev/ttyS2,/dev/ttyUSB0");
}

TEST(ComPortList, AnUnreadableDeviceListRaisesCodeTwentyThree) {
    TStringList list;
    try {
        // A folder that cannot be read raises code 23 and carries the system error, here errno 2
        // (ENOENT) for a missing path.
        EnumComPortsIn("/tallyvo/no/such/folder", &list);
        FAIL() << "listed";
    } catch (const EComPort& e) {
        EXPECT_EQ(e.Code(), 23);
        EXPECT_EQ(e.SystemCode(), 2);
        EXPECT_EQ(e.Message(), "Registry error (win error code: 2)");
    }
    EXPECT_NO_THROW(EnumComPorts(&list)); // the machine's own list reads
}

TEST(ComPortList, PortNamesStandForDeviceFiles) {
    EXPECT_EQ(ComPortDevicePath("COM1"), "/dev/ttyS0");
    EXPECT_EQ(ComPortDevicePath("com12"), "/dev/ttyS11");
    EXPECT_EQ(ComPortDevicePath("\\\\.\\COM3"), "/dev/ttyS2");
    EXPECT_EQ(ComPortDevicePath("ttyUSB0"), "/dev/ttyUSB0");
    EXPECT_EQ(ComPortDevicePath("/dev/pts/7"), "/dev/pts/7");
    EXPECT_EQ(ComPortDevicePath("COM0"), "/dev/COM0");
    EXPECT_EQ(ComPortDevicePath("COM1x"), "/dev/COM1x");
    EXPECT_EQ(ComPortDevicePath(""), "");
    // Names are compared by their device paths; two empty names do not count as the same port.
    EXPECT_TRUE(SameComPort("COM1", "/dev/ttyS0"));
    EXPECT_FALSE(SameComPort("", ""));
}

TEST(ComSelect, EachKindListsItsTextsAndShowsThePortsValue) {
    TComPort port;
    port.SetBaudRate(brCustom);
    port.SetStopBits(sbTwoStopBits);
    port.FlowControl()->SetControlRTS(rtsEnable); // flags that make Custom
    struct Case {
        TComProperty kind;
        std::string items;
        std::string shown;
    };
    // For each kind, the bound list receives that kind's texts. With no port bound, entry 0 is
    // selected, except for cpNone, which lists nothing and selects -1. Binding the port then shows
    // the port's value: Custom for brCustom, and Custom for a flag mix that has no name.
    for (const Case& c :
         {Case{cpBaudRate, "Custom,110,300,600,1200,2400,4800,9600,14400,19200,38400,56000,57600,115200,128000,256000",
               "Custom"},
          Case{cpDataBits, "5,6,7,8", "8"}, Case{cpStopBits, "1,1.5,2", "2"},
          Case{cpParity, "None,Odd,Even,Mark,Space", "None"},
          Case{cpFlowControl, "Hardware,Software,None,Custom", "Custom"}, Case{cpNone, "", ""}}) {
        SCOPED_TRACE(c.items);
        TStringList items;
        TComSelect select(&items);
        select.SetComProperty(c.kind);
        EXPECT_EQ(ListOf(items), c.items);
        EXPECT_EQ(select.ItemIndex(), c.kind == cpNone ? -1 : 0); // first entry without a port
        select.SetComPort(&port);
        EXPECT_EQ(select.Text(), c.shown);
    }
}

TEST(ComSelect, TextSelectsOnlyWhatIsListed) {
    TStringList items;
    TComSelect select(&items);
    select.SetComProperty(cpParity);
    // SetText selects a listed entry by its text. A text not in the list, as with Sideways, leaves
    // the earlier selection and text as they were.
    select.SetText("Even");
    EXPECT_EQ(select.ItemIndex(), 2);
    select.SetText("Sideways");
    EXPECT_EQ(select.ItemIndex(), 2);
    EXPECT_EQ(select.Text(), "Even");
}

TEST(ComSelect, AChoiceIsPendingUntilAppliedOrAppliedAtOnce) {
    TComPort port;
    TStringList items;
    TComSelect select(&items);
    select.SetComProperty(cpBaudRate);
    select.SetComPort(&port);
    // Without auto-apply, Change only records a pending rate, and the port keeps 9600 until
    // ApplySettings. With auto-apply on, Change writes the choice to the port at once.
    select.SetText("19200");
    select.Change();
    EXPECT_EQ(select.PendingBaudRate(), br19200);
    EXPECT_EQ(port.BaudRate(), br9600);
    select.ApplySettings();
    EXPECT_EQ(port.BaudRate(), br19200);

    select.SetAutoApply(true);
    select.SetText("110");
    select.Change();
    EXPECT_EQ(port.BaudRate(), br110);
}

TEST(ComSelect, APortTakesTheEntryItsBoxShowsAndAnAbsentOneShowsAndTakesNothing) {
    TComPort port; // "COM1"
    TStringList items;
    TComSelect select(&items);
    select.SetComProperty(cpPort);
    // A machine with these two ports.
    items.Clear();
    items.Add("/dev/ttyS0");
    items.Add("/dev/ttyUSB0");
    select.SetComPort(&port);
    // COM1 and /dev/ttyS0 name the same device, so the box shows the listed entry, and applying
    // stores that spelling in place of COM1.
    EXPECT_EQ(select.Text(), "/dev/ttyS0");
    select.ApplySettings();
    EXPECT_EQ(port.Port(), "/dev/ttyS0");

    port.SetPort("COM4"); // not present
    select.UpdateSettings();
    // A port that is not listed selects nothing, and applying that empty selection stores an empty
    // port name.
    EXPECT_EQ(select.ItemIndex(), -1);
    select.ApplySettings();
    EXPECT_EQ(port.Port(), "");

    select.SetText("/dev/ttyUSB0");
    select.Change();
    select.ApplySettings();
    EXPECT_EQ(port.Port(), "/dev/ttyUSB0");
}

TEST(ComSelect, FreeingThePortUnbindsAndSelectsTheFirstEntry) {
    TStringList items;
    TComSelect select(&items);
    select.SetComProperty(cpDataBits);
    {
        TComPort port;
        port.SetDataBits(dbSeven);
        select.SetComPort(&port);
        EXPECT_EQ(select.Text(), "7");
    }
    EXPECT_EQ(select.ComPort(), nullptr);
    // Destroying the port unbinds the selection, which falls back to entry 0. The ApplySettings
    // call that follows then has no port to write to.
    EXPECT_EQ(select.ItemIndex(), 0);
    select.ApplySettings(); // nothing bound: nothing happens
}

TEST(ComSetup, OkAppliesTheChoicesAndCancelLeavesThePort) {
    TComPort port;
    port.SetPort("/dev/ttyUSB7");
    {
        Person person;
        // The first dialog answers Cancel: the picks are made but the port keeps its values. shown
        // proves that the port box opened empty, because /dev/ttyUSB7 is not listed. The second
        // dialog answers OK and applies every pick, including that empty port text.
        person.picks = {{2, "19200"}, {3, "7"}, {4, "2"}, {5, "Even"}, {6, "Software"}};
        person.ok = false;
        port.ShowSetupDialog();
        EXPECT_EQ(person.shown, (std::vector<std::string>{"", "9600", "8", "1", "None", "None"}));
        EXPECT_EQ(port.BaudRate(), br9600);
        EXPECT_EQ(port.Parity()->Bits(), prNone);
        EXPECT_EQ(port.FlowControl()->FlowControl(), fcNone);

        person.ok = true;
        port.ShowSetupDialog();
    }
    EXPECT_EQ(port.BaudRate(), br19200);
    EXPECT_EQ(port.DataBits(), dbSeven);
    EXPECT_EQ(port.StopBits(), sbTwoStopBits);
    EXPECT_EQ(port.Parity()->Bits(), prEven);
    EXPECT_EQ(port.FlowControl()->FlowControl(), fcSoftware);
    // A port the list does not show showed an empty box, and OK stored that.
    EXPECT_EQ(port.Port(), "");
    // UpdateCount back at 0 means the dialog closed every update bracket it opened.
    EXPECT_EQ(port.UpdateCount(), 0);
}

TEST(ComSetup, CustomValuesSurviveOk) {
    TComPort port;
    port.SetBaudRate(brCustom);
    port.SetCustomBaudRate(31250);
    port.FlowControl()->SetOutCTSFlow(true); // no named flow control
    port.FlowControl()->SetXonXoffIn(true);
    Person person;
    // With no picks, OK reapplies what the window showed. The Custom entries for rate and flow
    // control leave the custom rate 31250 and the flag mix untouched.
    port.ShowSetupDialog();
    EXPECT_EQ(person.shown[1], "Custom");
    EXPECT_EQ(person.shown[5], "Custom");
    EXPECT_EQ(port.BaudRate(), brCustom);
    EXPECT_EQ(port.CustomBaudRate(), 31250);
    EXPECT_TRUE(port.FlowControl()->OutCTSFlow());
    EXPECT_TRUE(port.FlowControl()->XonXoffIn());
    // The port box shows whatever listed entry matches COM1 on this machine, possibly nothing, and
    // OK stores exactly that text.
    EXPECT_EQ(port.Port(), person.shown[0]);
}

TEST(ComSetup, AFailureWhileApplyingPassesOutAndClosesTheBracket) {
    serialtest::PtyPair pty;
    TComPort port;
    port.SetPort(pty.SlavePath());
    // The port is opened on the pty, so the dialog applies its settings to a live port.
    port.SetEvents({});
    port.Open();
    {
        Person person;
        person.picks = {{2, "19200"}};
        // Copied before the hook is replaced, so the wrapper can still run the Person's picks and
        // answer.
        auto shown = TComSetupData::OnShowModal;
        // First lists and picks a port path that has no device, then lets the Person pick 19200
        // and answer OK, so applying raises EComPort code 1.
        TComSetupData::OnShowModal = [&](TComSetupData& window) {
            // An adapter that was listed and is unplugged before OK.
            window.Combo(1).Items()->Add("/dev/tallyvo-unplugged");
            window.Combo(1).SetText("/dev/tallyvo-unplugged");
            window.Combo(1).Change();
            return shown(window);
        };
        try {
            port.ShowSetupDialog();
            FAIL() << "applied";
        } catch (const EComPort& e) {
            EXPECT_EQ(e.Code(), 1);
        }
    }
    // After the failure, the bracket is closed and the port is closed. Reopening on the pty and
    // changing the rate shows the port is still usable.
    EXPECT_EQ(port.UpdateCount(), 0);
    EXPECT_FALSE(port.Connected());
    port.SetPort(pty.SlavePath());
    port.Open();
    port.SetBaudRate(br57600);
    EXPECT_EQ(port.BaudRate(), br57600);
    port.Close();
}
