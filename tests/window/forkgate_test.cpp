// The gate that holds the program's thread while the display's thread may fork.
#include <cstdlib>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "platform/backend/forkgate.h"

using tv::win::ForkGate;

namespace {

// A child that allocates before it ends, as libdbus's helper does before it
// runs dbus-launch: it ends only when no lock of the allocator was left taken.
pid_t ForkAllocatingChild() {
    const pid_t pid = fork();
    if (pid == 0) {
        void* p = std::malloc(32816);
        std::free(p);
        _exit(0);
    }
    return pid;
}

} // namespace

TEST(ForkGate, OpensWhenTheOtherThreadForksOrPasses) {
    {
        ForkGate gate;
        pid_t child = -1;
        std::thread other([&] { child = ForkAllocatingChild(); });
        gate.Wait();
        other.join();
        EXPECT_TRUE(gate.Forked());
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    {
        ForkGate gate;
        std::thread other([&] { gate.Pass(); });
        gate.Wait();
        other.join();
        EXPECT_FALSE(gate.Forked());
    }
    {
        // A fork before the gate was made does not open it.
        const pid_t before = ForkAllocatingChild();
        waitpid(before, nullptr, 0);
        ForkGate gate;
        EXPECT_FALSE(gate.Forked());
        gate.Pass();
        gate.Wait();
    }
}
