// The settings store and application folder every test program makes for
// itself before its first test (tests/support/testprocess.cpp).
#include <cstdlib>
#include <gtest/gtest.h>

#include "core/registry.h"
#include "tests/support/testprocess.h"

using namespace tv;

TEST(TestProcess, TheStoreAndTheApplicationFolderAreTheProgramsOwn) {
    EXPECT_EQ(TRegistry::StorageFolder(), tvtest::ProcessFolder() + "/registry");
    TRegistry reg;
    reg.SetRootKey(HKEY_LOCAL_MACHINE);
    ASSERT_TRUE(reg.OpenKeyReadOnly("\\Software\\Orvane\\Tallyvo2008"));
    EXPECT_EQ(reg.ReadString("Directorio"), tvtest::ProcessApplicationFolder());
}

// A test that leaves the program pointing at the user's store fails:
// tests/scripts/private_stores.sh runs this one and expects the failure.
TEST(TestProcess, DISABLED_LeavesTheUserStoreInPlace) { ::unsetenv("TALLYVO_REGISTRY_DIR"); }

// A leak of the program's own still fails it when leaks are looked for:
// tests/scripts/leaks_by_hand.sh runs this one and expects the failure.
TEST(LeakCheck, DISABLED_MemoryNeverFreedFailsTheProgram) {
    char* volatile lost = new char[100];
    lost = nullptr;
    EXPECT_EQ(lost, nullptr);
}
