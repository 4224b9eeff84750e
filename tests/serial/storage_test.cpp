// Storing port settings in ini files and the registry store, and reading
// them back.
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

#include "core/registry.h"
#include "serial/comerror.h"
#include "serial/comport.h"
#include "tests/support/tempdir.h"

using namespace tv;

namespace {

std::string ReadFile(const std::string& path) {
    // Binary mode keeps any \r bytes, which Lines removes before comparing.
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void WriteFile(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
}

// The key=value lines of a file, without blank lines.
std::string Lines(const std::string& text) {
    std::string out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        // Strips a trailing CR, so a file with CRLF endings compares the same as one with LF
        // endings.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty()) out += line + "\n";
    }
    return out;
}

class StorageTest : public ::testing::Test {
protected:
    // Every test starts with a port named ComPort1, which becomes the section or key name, and an
    // ini path inside a fresh temporary folder.
    void SetUp() override {
        port.SetName("ComPort1");
        ini = dir.file("cnfptocaj.ini");
    }
    tvtest::TempDir dir;
    TComPort port;
    std::string ini;
};

// Selects all six stored groups; with the default groups, only the basic lines are written, as the
// first test shows.
void ChooseEveryGroup(TComPort& port) {
    port.SetStoredGroups({sgBasic, sgFlowControl, sgBuffer, sgTimeouts, sgParity, sgOthers});
}

// Gives every stored field a value other than its default, including characters the file writes as
// # and a decimal code: newline (#10), 200 (#200) and space (#32). XoffChar 'S' is written as
// itself.
void SetEverything(TComPort& port) {
    port.SetPort("/dev/ttyUSB0");
    port.SetBaudRate(brCustom);
    port.SetCustomBaudRate(250000);
    port.SetStopBits(sbOne5StopBits);
    port.SetDataBits(dbSeven);
    port.SetEventChar('\n');
    port.SetDiscardNull(true);
    port.Parity()->SetBits(prMark);
    port.Parity()->SetCheck(true);
    port.Parity()->SetReplace(true);
    port.Parity()->SetReplaceChar(static_cast<char>(200));
    port.Buffer()->SetInputSize(4096);
    port.Buffer()->SetOutputSize(512);
    port.Timeouts()->SetReadInterval(10);
    port.Timeouts()->SetReadTotalConstant(20);
    port.Timeouts()->SetReadTotalMultiplier(30);
    port.Timeouts()->SetWriteTotalConstant(40);
    port.Timeouts()->SetWriteTotalMultiplier(50);
    TComFlowControl* f = port.FlowControl();
    f->SetControlRTS(rtsToggle);
    f->SetControlDTR(dtrHandshake);
    f->SetDSRSensitivity(true);
    f->SetOutCTSFlow(true);
    f->SetOutDSRFlow(true);
    f->SetTxContinueOnXoff(true);
    f->SetXonXoffIn(true);
    f->SetXonXoffOut(false);
    f->SetXoffChar('S');
    f->SetXonChar(' ');
}

// One expectation per field that SetEverything touches, so a failure names the field that did not
// survive.
void ExpectSame(TComPort& a, TComPort& b) {
    EXPECT_EQ(a.Port(), b.Port());
    EXPECT_EQ(a.BaudRate(), b.BaudRate());
    EXPECT_EQ(a.CustomBaudRate(), b.CustomBaudRate());
    EXPECT_EQ(a.StopBits(), b.StopBits());
    EXPECT_EQ(a.DataBits(), b.DataBits());
    EXPECT_EQ(a.EventChar(), b.EventChar());
    EXPECT_EQ(a.DiscardNull(), b.DiscardNull());
    EXPECT_EQ(a.Parity()->Bits(), b.Parity()->Bits());
    EXPECT_EQ(a.Parity()->Check(), b.Parity()->Check());
    EXPECT_EQ(a.Parity()->Replace(), b.Parity()->Replace());
    EXPECT_EQ(a.Parity()->ReplaceChar(), b.Parity()->ReplaceChar());
    EXPECT_EQ(a.Buffer()->InputSize(), b.Buffer()->InputSize());
    EXPECT_EQ(a.Buffer()->OutputSize(), b.Buffer()->OutputSize());
    EXPECT_EQ(a.Timeouts()->ReadInterval(), b.Timeouts()->ReadInterval());
    EXPECT_EQ(a.Timeouts()->ReadTotalConstant(), b.Timeouts()->ReadTotalConstant());
    EXPECT_EQ(a.Timeouts()->ReadTotalMultiplier(), b.Timeouts()->ReadTotalMultiplier());
    EXPECT_EQ(a.Timeouts()->WriteTotalConstant(), b.Timeouts()->WriteTotalConstant());
    EXPECT_EQ(a.Timeouts()->WriteTotalMultiplier(), b.Timeouts()->WriteTotalMultiplier());
    TComFlowControl *fa = a.FlowControl(), *fb = b.FlowControl();
    EXPECT_EQ(fa->ControlRTS(), fb->ControlRTS());
    EXPECT_EQ(fa->ControlDTR(), fb->ControlDTR());
    EXPECT_EQ(fa->DSRSensitivity(), fb->DSRSensitivity());
    EXPECT_EQ(fa->OutCTSFlow(), fb->OutCTSFlow());
    EXPECT_EQ(fa->OutDSRFlow(), fb->OutDSRFlow());
    EXPECT_EQ(fa->TxContinueOnXoff(), fb->TxContinueOnXoff());
    EXPECT_EQ(fa->XonXoffIn(), fb->XonXoffIn());
    EXPECT_EQ(fa->XonXoffOut(), fb->XonXoffOut());
    EXPECT_EQ(fa->XoffChar(), fb->XoffChar());
    EXPECT_EQ(fa->XonChar(), fb->XonChar());
}

} // namespace

TEST_F(StorageTest, ADefaultPortStoresTheBasicGroupOnly) {
    // The basic group is the section header plus Port, BaudRate, StopBits, DataBits, Parity and
    // FlowControl, with no CustomBaudRate line for a named rate.
    port.StoreSettings(true, ini);
    EXPECT_EQ(Lines(ReadFile(ini)),
              "[ComPort1]\nPort=COM1\nBaudRate=9600\nStopBits=1\nDataBits=8\nParity=None\nFlowControl=None\n");
}

TEST_F(StorageTest, ACustomRateStoresItsNumberAfterTheRate) {
    port.SetBaudRate(brCustom);
    port.SetCustomBaudRate(250000);
    port.FlowControl()->SetFlowControl(fcHardware);
    // CustomBaudRate is written right after BaudRate only because the rate is Custom. Adding
    // XonXoffIn to Hardware's flags then makes the stored flow control Custom.
    port.StoreSettings(true, ini);
    EXPECT_EQ(Lines(ReadFile(ini)), "[ComPort1]\nPort=COM1\nBaudRate=Custom\nCustomBaudRate=250000\nStopBits=1\n"
                                    "DataBits=8\nParity=None\nFlowControl=Hardware\n");
    port.FlowControl()->SetXonXoffIn(true);
    port.StoreSettings(true, ini);
    EXPECT_NE(ReadFile(ini).find("FlowControl=Custom"), std::string::npos);
}

TEST_F(StorageTest, EveryGroupIsWrittenInItsOrderAndReadsBack) {
    ChooseEveryGroup(port);
    SetEverything(port);
    port.StoreSettings(true, ini);
    // Lines come in a fixed order: the basic group, EventChar and DiscardNull, Parity, Buffer
    // (OutputSize before InputSize), Timeouts, then the FlowControl flags. Booleans are written as
    // Yes or No.
    EXPECT_EQ(Lines(ReadFile(ini)),
              "[ComPort1]\n"
              "Port=/dev/ttyUSB0\nBaudRate=Custom\nCustomBaudRate=250000\nStopBits=1.5\nDataBits=7\nParity=Mark\n"
              "FlowControl=Custom\n"
              "EventChar=#10\nDiscardNull=Yes\n"
              "Parity.Check=Yes\nParity.Replace=Yes\nParity.ReplaceChar=#200\n"
              "Buffer.OutputSize=512\nBuffer.InputSize=4096\n"
              "Timeouts.ReadInterval=10\nTimeouts.ReadTotalConstant=20\nTimeouts.ReadTotalMultiplier=30\n"
              "Timeouts.WriteTotalConstant=40\nTimeouts.WriteTotalMultiplier=50\n"
              "FlowControl.ControlRTS=Toggle\nFlowControl.ControlDTR=Handshake\nFlowControl.DSRSensitivity=Yes\n"
              "FlowControl.OutCTSFlow=Yes\nFlowControl.OutDSRFlow=Yes\nFlowControl.TxContinueOnXoff=Yes\n"
              "FlowControl.XonXoffIn=Yes\nFlowControl.XonXoffOut=No\nFlowControl.XoffChar=S\n"
              "FlowControl.XonChar=#32\n");

    // A second port with the same name and groups reads the file back, and every field must match.
    TComPort back;
    back.SetName("ComPort1");
    ChooseEveryGroup(back);
    back.LoadSettings(true, ini);
    ExpectSame(port, back);
}

TEST_F(StorageTest, LoadingKeepsWhatIsMissingAndFallsBackOnWhatIsUnknown) {
    // Values are matched regardless of case (custom, odd), and the Port under [Other] is ignored.
    // Custom without a CustomBaudRate line keeps the default 9600. The unknown FlowControl text
    // leaves the CTS flag set, as Custom does. The unknown StopBits text replaces the port's two
    // stop bits with one.
    WriteFile(ini, "[ComPort1]\nBaudRate=custom\nParity=odd\nFlowControl=xyz\nStopBits=9\n[Other]\nPort=COM7\n");
    port.FlowControl()->SetOutCTSFlow(true);
    port.SetStopBits(sbTwoStopBits);
    port.LoadSettings(true, ini);
    EXPECT_EQ(port.Port(), "COM1"); // missing: unchanged
    EXPECT_EQ(port.BaudRate(), brCustom);
    EXPECT_EQ(port.CustomBaudRate(), 9600); // missing number of a custom rate
    EXPECT_EQ(port.Parity()->Bits(), prOdd);
    EXPECT_TRUE(port.FlowControl()->OutCTSFlow()); // Custom leaves the flags
    EXPECT_EQ(port.StopBits(), sbOneStopBit);      // unknown text: the fallback
}

TEST_F(StorageTest, ADamagedFileLoadsWithoutHarm) {
    ChooseEveryGroup(port);
    // Leading binary bytes, an unclosed header, a line with no '=' and a key with no name are all
    // passed over. Empty or non-numeric values leave their fields unchanged. #x reads as character
    // 0, a lone # is taken as the character #, and maybe leaves Check false.
    WriteFile(ini, std::string("\0\xff", 2) +
                       " garbage\n[ComPort1\nPort\n=COM3\n[ComPort1]\nBaudRate=\nBuffer.InputSize=lots\n"
                       "FlowControl.XonChar=#x\nEventChar=#\nParity.Check=maybe\n");
    EXPECT_NO_THROW(port.LoadSettings(true, ini));
    EXPECT_EQ(port.Port(), "COM1");
    EXPECT_EQ(port.BaudRate(), br9600);
    EXPECT_EQ(port.Buffer()->InputSize(), 1024);
    EXPECT_EQ(port.FlowControl()->XonChar(), 0);
    EXPECT_EQ(port.EventChar(), '#');
    EXPECT_FALSE(port.Parity()->Check());
}

TEST_F(StorageTest, APortValueThatNamesNoDeviceFailsTheLoadAndIsNotKept) {
    // The longest value fills a file as large as a settings file may be.
    for (const std::string& valor :
         {std::string((10 << 20) - 64, 'x'), std::string("/dev/tty\0S0", 11), std::string(256, 'y')}) {
        SCOPED_TRACE(valor.size());
        WriteFile(ini, "[ComPort1]\nPort=" + valor + "\nBaudRate=19200\n");
        try {
            port.LoadSettings(true, ini);
            ADD_FAILURE() << "loaded";
        } catch (const EComPort& e) {
            EXPECT_EQ(e.Code(), 17);
        }
        EXPECT_EQ(port.Port(), "COM1");
        port.StoreSettings(true, ini);
        // The store writes the port's current settings, so a file under 1000 bytes shows that none
        // of the bad value was kept.
        EXPECT_LT(ReadFile(ini).size(), 1000u);
    }
    // A 255-character value still loads, so 255 is the longest port name the load accepts.
    WriteFile(ini, "[ComPort1]\nPort=" + std::string(255, 'z') + "\n");
    port.LoadSettings(true, ini);
    EXPECT_EQ(port.Port().size(), 255u);
}

// The failure names the file and why, in the store's own words.
TEST_F(StorageTest, AnUnwritablePathRaisesCodeSixteen) {
    WriteFile(dir.file("plain"), "not a folder");
    const std::string inPlain = dir.file("plain") + "/cnfptocaj.ini", folder = dir.path().string();
    // The message names the path and the reason in words. System code -1 means no system error
    // number is passed on. For the folder and the device, the message says the store could not
    // read the path.
    const std::pair<std::string, std::string> cases[] = {
        {inPlain, "Unable to write to " + inPlain + " (a part of the path is not a folder)"},
        {folder, "Unable to read " + folder + " (it is a folder)"},
        {"/dev/null", "Unable to read /dev/null (it is a device)"},
    };
    for (const auto& [path, why] : cases) {
        SCOPED_TRACE(path);
        try {
            port.StoreSettings(true, path);
            FAIL() << "stored";
        } catch (const EComPort& e) {
            EXPECT_EQ(e.Code(), 16);
            EXPECT_EQ(e.SystemCode(), -1);
            EXPECT_EQ(e.Message(), "Failed to store settings: " + why);
        }
    }
}

namespace {

class RegistryStorageTest : public StorageTest {
protected:
    // Points the registry store at a folder inside the test's temp folder through
    // TALLYVO_REGISTRY_DIR, remembering any earlier value so TearDown can restore it, or unset it
    // when there was none.
    void SetUp() override {
        StorageTest::SetUp();
        const char* old = std::getenv("TALLYVO_REGISTRY_DIR");
        saved_ = old ? old : "";
        hadOld_ = old != nullptr;
        setenv("TALLYVO_REGISTRY_DIR", dir.file("registry").c_str(), 1);
    }
    void TearDown() override {
        if (hadOld_)
            setenv("TALLYVO_REGISTRY_DIR", saved_.c_str(), 1);
        else
            unsetenv("TALLYVO_REGISTRY_DIR");
    }

private:
    std::string saved_;
    bool hadOld_ = false;
};

} // namespace

TEST_F(RegistryStorageTest, SettingsGoUnderTheKeyNamedByThePathAndTheComponent) {
    ChooseEveryGroup(port);
    SetEverything(port);
    // HKEY_LOCAL_MACHINE selects the root, and the rest of the path plus the component name gives
    // the key Software\Ports\ComPort1. Numbers are stored as integers, and escaped characters as
    // the same #n text as in the ini file.
    port.StoreSettings(false, "HKEY_LOCAL_MACHINE\\Software\\Ports");

    TRegistry reg;
    reg.SetRootKey(HKEY_LOCAL_MACHINE);
    ASSERT_TRUE(reg.OpenKeyReadOnly("Software\\Ports\\ComPort1"));
    EXPECT_EQ(reg.ReadString("Port"), "/dev/ttyUSB0");
    EXPECT_EQ(reg.ReadInteger("CustomBaudRate"), 250000);
    EXPECT_EQ(reg.GetDataType("Buffer.InputSize"), TRegDataType::rdInteger);
    EXPECT_EQ(reg.ReadString("Parity.ReplaceChar"), "#200");
    EXPECT_EQ(reg.ReadString("FlowControl.XonChar"), "#32");

    TComPort back;
    back.SetName("ComPort1");
    ChooseEveryGroup(back);
    // A lower-case root name and a trailing backslash still find the same key.
    back.LoadSettings(false, "hkey_local_machine\\Software\\Ports\\");
    ExpectSame(port, back);
}

TEST_F(RegistryStorageTest, AnyOtherRootMeansTheCurrentUser) {
    port.SetPort("COM3");
    // An unrecognized root stores under the current user, where a TRegistry left on its default
    // root finds it. BaudRate is kept as text, and a named rate writes no CustomBaudRate.
    port.StoreSettings(false, "SOMEWHERE\\Software\\Tallyvo");
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKeyReadOnly("Software\\Tallyvo\\ComPort1"));
    EXPECT_EQ(reg.ReadString("Port"), "COM3");
    EXPECT_EQ(reg.ReadString("BaudRate"), "9600");
    EXPECT_FALSE(reg.ValueExists("CustomBaudRate"));
}

TEST_F(RegistryStorageTest, AStoreThatCannotBeWrittenRaisesCodeSixteen) {
    // A plain file in place of the store's folder makes the write fail with code 16.
    WriteFile(dir.file("registry"), "a file where the store's folder should be");
    try {
        port.StoreSettings(false, "HKEY_CURRENT_USER\\Software\\Ports");
        FAIL() << "stored";
    } catch (const EComPort& e) {
        EXPECT_EQ(e.Code(), 16);
    }
}

TEST_F(RegistryStorageTest, AMissingNumberFailsTheLoadWithCodeSeventeen) {
    TRegistry reg;
    // Writes BaudRate=Custom under the current user's key with no CustomBaudRate. Where the ini
    // load keeps 9600, the registry load fails with code 17 and names the missing value.
    ASSERT_TRUE(reg.OpenKey("Software\\Ports\\ComPort1", true));
    reg.WriteString("BaudRate", "Custom");
    try {
        port.LoadSettings(false, "HKEY_CURRENT_USER\\Software\\Ports");
        FAIL() << "loaded";
    } catch (const EComPort& e) {
        EXPECT_EQ(e.Code(), 17);
        EXPECT_EQ(e.Message(), "Failed to load settings: Failed to get data for 'CustomBaudRate'");
    }
}
