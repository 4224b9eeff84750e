// The desktop backend's stop requests: SDL's handler of SIGTERM is in place
// once the backend is made, before the program's thread goes on to attach its
// databases (the Firebird client then sets a handler of its own that calls
// the one it found). SDL's offscreen driver, asked for by name, stands in for
// a display; the session bus named is one that does not exist, so libdbus
// neither starts one nor reaches the machine's.
#include <csignal>
#include <cstdlib>

#include "fixture.h"
#include "platform/backend/sdlbackend.h"
#include "tests/support/waits.h"

using namespace tvtest;

namespace {

struct sigaction foundTerm;
int foreignCalls = 0;

// As the Firebird client's: it does its own work and calls the handler it found.
void ForeignTerm(int signal) {
    ++foreignCalls;
    if (foundTerm.sa_handler != SIG_DFL && foundTerm.sa_handler != SIG_IGN) foundTerm.sa_handler(signal);
}

} // namespace

TEST_F(DesktopTest, StopRequestReachesTheQueueWithAHandlerSetAfterTheBackend) {
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    ::setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/tallyvo-test-bus", 1);
    struct sigaction before {};
    ASSERT_EQ(sigaction(SIGTERM, nullptr, &before), 0);
    ASSERT_EQ(before.sa_handler, SIG_DFL);
    SdlOptions options;
    options.width = 320;
    options.height = 200;
    // The opening thread runs beside the program's: made again and again so
    // that a handler set only by that thread would be missing in some start.
    for (int start = 0; start < 20; ++start) {
        SdlBackend backend(options);
        struct sigaction now {};
        ASSERT_EQ(sigaction(SIGTERM, nullptr, &now), 0);
        ASSERT_NE(now.sa_handler, SIG_DFL) << "start " << start;
    }
    {
        SdlBackend backend(options);
        struct sigaction foreign {};
        foreign.sa_handler = ForeignTerm;
        sigemptyset(&foreign.sa_mask);
        ASSERT_EQ(sigaction(SIGTERM, &foreign, &foundTerm), 0);
        foreignCalls = 0;
        ASSERT_EQ(std::raise(SIGTERM), 0);
        EXPECT_EQ(foreignCalls, 1);
        // The stop request comes out of the queue as the close of the
        // application window (none here) or as the end of the message loop.
        MSG m{};
        auto stopped = [&] {
            backend.WaitForInput(100);
            while (PeekMessage(&m, nullptr, 0, 0, PM_REMOVE))
                if (m.message == WM_QUIT || m.message == WM_CLOSE) return true;
            return false;
        };
        EXPECT_TRUE(WaitUntil(stopped, std::chrono::milliseconds(0)))
            << "no WM_QUIT or WM_CLOSE within " << kWaitBound.count() << " s";
        ASSERT_EQ(sigaction(SIGTERM, &before, nullptr), 0);
    }
    ::unsetenv("SDL_VIDEODRIVER");
    ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
}
