/*
 * Checks TRegistry against a store of text files in the folder named by TALLYVO_REGISTRY_DIR, one
 * file per root key and named after it, such as HKEY_CURRENT_USER.reg. Keys are backslash paths,
 * opened relative to the open key or, when they start with a backslash, from the root; names match
 * case-blind. Values are strings or integers, written as quoted text or in dword: form. A changed
 * file is read again at the next call, so objects and other processes see each other's writes.
 * Failures raise ERegistryException, whose message ErrorOf returns.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

#include "core/exceptions.h"
#include "core/registry.h"
#include "core/stringlist.h"
#include "support/scopedenv.h"
#include "support/tempdir.h"

using namespace tv;

namespace {

// Every test gets a store of its own in a temporary folder; the program's
// own store comes back after it.
class RegistryTest : public ::testing::Test {
protected:
    // dir is declared first, so it exists before store points the variable at it and is still
    // there when store puts the old value back.
    tvtest::TempDir dir;
    tvtest::ScopedEnv store{"TALLYVO_REGISTRY_DIR", dir.path().c_str()};
};

// Returns the ERegistryException message, or "no error" when f does not throw, so a check shows
// the text either way; other exceptions pass through.
template <class F>
std::string ErrorOf(F&& f) {
    try {
        f();
    } catch (const ERegistryException& e) {
        return e.Message();
    }
    return "no error";
}

TEST_F(RegistryTest, TheApplicationDirectoryRoundTrips) {
    {
        TRegistry reg;
        reg.SetRootKey(HKEY_LOCAL_MACHINE);
        // Opening without create fails on a missing key; with create, the whole path is made.
        EXPECT_FALSE(reg.OpenKey("\\Software\\Orvane\\Tallyvo2008", false));
        ASSERT_TRUE(reg.OpenKey("\\Software\\Orvane\\Tallyvo2008", true));
        // CurrentPath drops the leading backslash.
        EXPECT_EQ(reg.CurrentPath(), "Software\\Orvane\\Tallyvo2008");
        reg.WriteString("Directorio", "/srv/tallyvo/Compañía Ñandú");
        reg.CloseKey();
    }
    EXPECT_EQ(TRegistry::StorageFolder(), dir.path().string());
    TRegistry reg;
    reg.SetRootKey(HKEY_LOCAL_MACHINE);
    // The key opens case-blind and with a trailing backslash, and a read-only open refuses writes.
    ASSERT_TRUE(reg.OpenKeyReadOnly("software\\ORVANE\\tallyvo2008\\"));
    EXPECT_EQ(reg.ReadString("directorio"), "/srv/tallyvo/Compañía Ñandú");
    EXPECT_EQ(ErrorOf([&] { reg.WriteString("Directorio", "x"); }), "Failed to set data for 'Directorio'");
    // The other root knows nothing of it.
    TRegistry user;
    // A new TRegistry starts at HKEY_CURRENT_USER, whose file holds no such key.
    EXPECT_EQ(user.RootKey(), HKEY_CURRENT_USER);
    EXPECT_FALSE(user.KeyExists("\\Software\\Orvane"));
}

TEST_F(RegistryTest, ValuesOfBothKinds) {
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKey("Software\\Ports\\ComPort1", true));
    reg.WriteString("Port", "COM1");
    reg.WriteInteger("CustomBaudRate", 250000);
    reg.WriteInteger("Negativo", -1);
    reg.WriteBool("Activo", true);
    reg.WriteString("Raro", "comillas \" barra \\ y\nsalto");
    EXPECT_EQ(reg.ReadString("Port"), "COM1");
    EXPECT_EQ(reg.ReadInteger("CustomBaudRate"), 250000);
    EXPECT_EQ(reg.ReadInteger("Negativo"), -1);
    EXPECT_TRUE(reg.ReadBool("Activo"));
    EXPECT_EQ(reg.ReadString("Raro"), "comillas \" barra \\ y\nsalto");
    EXPECT_EQ(reg.GetDataType("Port"), TRegDataType::rdString);
    EXPECT_EQ(reg.GetDataType("CustomBaudRate"), TRegDataType::rdInteger);
    // The four characters of COM1 give 5, so the size counts one byte more than the text; a
    // missing value gives -1.
    EXPECT_EQ(reg.GetDataSize("Port"), 5);
    EXPECT_EQ(reg.GetDataSize("Falta"), -1);
    // A missing string reads as empty, while a missing integer throws.
    EXPECT_EQ(reg.ReadString("Falta"), "");
    EXPECT_EQ(ErrorOf([&] { reg.ReadInteger("Falta"); }), "Failed to get data for 'Falta'");
    EXPECT_EQ(ErrorOf([&] { reg.ReadInteger("Port"); }), "Invalid data type for 'Port'");
    EXPECT_EQ(ErrorOf([&] { reg.ReadString("CustomBaudRate"); }), "Invalid data type for 'CustomBaudRate'");
    reg.WriteString("CustomBaudRate", "9600"); // a value may change kind
    EXPECT_EQ(reg.ReadString("CustomBaudRate"), "9600");
    TStringList names;
    reg.GetValueNames(names);
    // Names come in write order, and CustomBaudRate keeps its place after changing kind.
    EXPECT_EQ(names.CommaText(), "Port,CustomBaudRate,Negativo,Activo,Raro");
    // Deleting matches case-blind and returns false once the value is gone.
    EXPECT_TRUE(reg.DeleteValue("port"));
    EXPECT_FALSE(reg.DeleteValue("port"));
    EXPECT_FALSE(reg.ValueExists("Port"));
}

TEST_F(RegistryTest, KeysNestAndEnumerate) {
    TRegistry reg;
    // CreateKey makes every missing key on the path.
    reg.CreateKey("A\\B\\C");
    reg.CreateKey("A\\D");
    ASSERT_TRUE(reg.OpenKey("A", false));
    EXPECT_TRUE(reg.HasSubKeys());
    TStringList keys;
    reg.GetKeyNames(keys);
    // Only direct subkeys are listed, since C lies under B.
    EXPECT_EQ(keys.CommaText(), "B,D");
    // Relative paths go from the open key, "\" paths from the root.
    ASSERT_TRUE(reg.OpenKey("B", false));
    EXPECT_EQ(reg.CurrentPath(), "A\\B");
    EXPECT_TRUE(reg.KeyExists("C"));
    EXPECT_TRUE(reg.KeyExists("\\A\\D"));
    EXPECT_FALSE(reg.KeyExists("D"));
    reg.CloseKey();
    // Deleting a key also removes its subkeys.
    EXPECT_TRUE(reg.DeleteKey("A\\B"));
    EXPECT_FALSE(reg.KeyExists("A\\B\\C"));
    EXPECT_TRUE(reg.KeyExists("A\\D"));
    EXPECT_FALSE(reg.DeleteKey("A\\B"));
    // With no key open, values belong to the root itself.
    reg.WriteString("EnLaRaiz", "sí");
    EXPECT_EQ(TRegistry().ReadString("EnLaRaiz"), "sí");
}

TEST_F(RegistryTest, WritesOfAnotherObjectAreSeen) {
    TRegistry a, b;
    ASSERT_TRUE(a.OpenKey("K", true));
    ASSERT_TRUE(b.OpenKey("K", false));
    a.WriteString("v", "1");
    // Each read picks up what the other object wrote.
    EXPECT_EQ(b.ReadString("v"), "1");
    b.WriteString("v", "2");
    EXPECT_EQ(a.ReadString("v"), "2");
}

TEST_F(RegistryTest, TheStoreDefaultsToAPerUserFolder) {
    // HOME and XDG_DATA_HOME are set for this test and restored after it; the fixture's ScopedEnv
    // puts TALLYVO_REGISTRY_DIR back.
    tvtest::ScopedEnv home("HOME", dir.path().c_str()), xdg("XDG_DATA_HOME", dir.file("datos").c_str());
    ::unsetenv("TALLYVO_REGISTRY_DIR");
    // Without the override, the store goes under XDG_DATA_HOME.
    EXPECT_EQ(TRegistry::StorageFolder(), dir.file("datos") + "/tallyvo/registry");
    TRegistry().WriteString("v", "1");
    // The first write creates the missing folders.
    EXPECT_TRUE(std::filesystem::exists(dir.file("datos/tallyvo/registry/HKEY_CURRENT_USER.reg")));
    ::unsetenv("XDG_DATA_HOME");
    // Without XDG_DATA_HOME, the store falls back to .local/share under HOME.
    EXPECT_EQ(TRegistry::StorageFolder(), dir.path().string() + "/.local/share/tallyvo/registry");
}

// What another process writes is seen at the next call, even a file of the
// same size put in place the way the store itself writes (a rename, which may
// give the new file the old one's inode) or rewritten in place.
TEST_F(RegistryTest, AStoreChangedOutsideIsReadAgain) {
    TRegistry reg;
    reg.SetRootKey(HKEY_LOCAL_MACHINE);
    ASSERT_TRUE(reg.OpenKey("\\Software\\Orvane\\Tallyvo2008", true));
    reg.WriteString("Directorio", "/srv/uno");
    EXPECT_EQ(reg.ReadString("Directorio"), "/srv/uno");
    const std::string file = dir.file("HKEY_LOCAL_MACHINE.reg");
    // Writes a sibling file and renames it over the store, so the store is replaced in one step.
    auto replace = [&](const std::string& text) {
        std::ofstream(file + ".otro", std::ios::binary) << text;
        std::filesystem::rename(file + ".otro", file);
    };
    // The new texts keep the value's length, so the file's size alone would not show the change.
    replace("[Software]\n[Software\\Orvane]\n[Software\\Orvane\\Tallyvo2008]\n\"Directorio\"=\"/srv/dos\"\n");
    EXPECT_EQ(reg.ReadString("Directorio"), "/srv/dos");
    replace("[Software]\n[Software\\Orvane]\n[Software\\Orvane\\Tallyvo2008]\n\"Directorio\"=\"/srv/tre\"\n");
    EXPECT_EQ(reg.ReadString("Directorio"), "/srv/tre");
    // Rewritten in place within the same tick of the file's clock.
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        << "[Software]\n[Software\\Orvane]\n[Software\\Orvane\\Tallyvo2008]\n\"Directorio\"=\"/srv/cua\"\n";
    EXPECT_EQ(reg.ReadString("Directorio"), "/srv/cua");
    std::filesystem::remove(file);
    // A removed file is an empty store: keys are gone, and values read as empty even with the key
    // still open.
    EXPECT_FALSE(reg.KeyExists("\\Software"));
    EXPECT_EQ(reg.ReadString("Directorio"), "");
}

// Sections and values met again under another case are the same ones: the
// last value wins, in the first one's place.
TEST_F(RegistryTest, AStoreFileReadsSectionsAndValuesByFoldedName) {
    // A section met again in another case merges into the first; [] is the root, and @ is its
    // unnamed value.
    std::ofstream(dir.file("HKEY_CURRENT_USER.reg"), std::ios::binary)
        << "[Ñandú\\Ala]\n\"Uno\"=\"1\"\n\"Dos\"=dword:00000002\n[ñANDÚ\\ala]\n\"UNO\"=\"otro\"\n[]\n@=\"raíz\"\n";
    TRegistry reg;
    EXPECT_TRUE(reg.KeyExists("ñandú"));
    // Folding keeps accents, so NANDU does not match Ñandú.
    EXPECT_FALSE(reg.OpenKey("NANDU\\ALA", false));
    ASSERT_TRUE(reg.OpenKey("\\ÑANDÚ\\ALA", false));
    EXPECT_EQ(reg.ReadString("uno"), "otro");
    EXPECT_EQ(reg.ReadInteger("dos"), 2);
    TStringList names;
    reg.GetValueNames(names);
    // UNO takes its last spelling but keeps the first place that Uno held.
    EXPECT_EQ(names.CommaText(), "UNO,Dos");
    reg.CloseKey();
    // An empty name reads the root's @ value.
    EXPECT_EQ(reg.ReadString(""), "raíz");
    reg.GetKeyNames(names);
    // Keys keep the spelling they were first met with.
    EXPECT_EQ(names.CommaText(), "Ñandú");
}

TEST_F(RegistryTest, FailuresAreClear) {
    // A folder where the store cannot be written.
    const std::string file = dir.file("archivo");
    std::ofstream(file) << "x";
    ::setenv("TALLYVO_REGISTRY_DIR", (file + "/sub").c_str(), 1);
    // A regular file as the parent makes the folder impossible to create; the fixture's ScopedEnv
    // restores the variable afterwards.
    TRegistry reg;
    // OpenKey reports the failure by returning false, while CreateKey and writes throw.
    EXPECT_FALSE(reg.OpenKey("K", true));
    EXPECT_EQ(ErrorOf([&] { reg.CreateKey("K"); }), "Failed to create key K");
    EXPECT_EQ(ErrorOf([&] { reg.WriteString("v", "x"); }), "Failed to set data for 'v'");

    // A damaged store says where.
    ::setenv("TALLYVO_REGISTRY_DIR", dir.path().c_str(), 1);
    std::ofstream(dir.file("HKEY_CURRENT_USER.reg")) << "[K]\n\"v\"=\"1\"\nbasura\n";
    // The third line is neither a section nor a value, and the message gives its number.
    EXPECT_NE(ErrorOf([&] { TRegistry().KeyExists("K"); }).find("damaged at line 3"), std::string::npos);
}

} // namespace
