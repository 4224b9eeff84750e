// The desktop backend: its stop requests, and what it copies to the display.
// SDL's handler of SIGTERM is in place once the backend is made, before the
// program's thread goes on to attach its databases (the Firebird client then
// sets a handler of its own that calls the one it found). SDL's offscreen
// driver, asked for by name, stands in for a display; the session bus named is
// one that does not exist, so libdbus neither starts one nor reaches the
// machine's.
#include <SDL2/SDL.h>
#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <utility>

#include "fixture.h"
#include "platform/backend/sdlbackend.h"
#include "platform/controls/edit.h"
#include "platform/gdi/shapes.h"
#include "support/offscreendisplay.h"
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

// A scan typed into an edit: each key is copied to the display once at most,
// and only the part its painting changed; a wait with nothing painted copies
// nothing. The display then shows exactly the desktop. The desktop used to
// be copied whole at every wait, the key's release too.
TEST_F(DesktopTest, ATypedKeyCopiesOnlyWhatItsPaintingChanged) {
    OffscreenDisplay display(640, 480);
    RegisterEditClass();
    HWND top = Make(WS_POPUP | WS_VISIBLE, 0, 0, 640, 480);
    HWND edit = CreateWindowEx(WS_EX_CLIENTEDGE, "EDIT", "", WS_CHILD | WS_VISIBLE, 200, 60, 180, 21, top, nullptr);
    ASSERT_TRUE(edit);
    SetFocus(edit);
    ASSERT_EQ(OffscreenDisplay::StalePixels(), 0);

    const SdlBackend::Frames before = display.sdl->FramesShown();
    OffscreenDisplay::Turn();
    EXPECT_EQ(display.sdl->FramesShown().copies, before.copies) << "a wait with nothing painted copied the desktop";

    const std::string scan = "7701234567890";
    for (char c : scan) {
        OffscreenDisplay::KeyDown(c);
        OffscreenDisplay::Turn();
        OffscreenDisplay::KeyUp(c);
        OffscreenDisplay::Turn();
    }
    OffscreenDisplay::Turn(); // the last key's painting shown
    const SdlBackend::Frames after = display.sdl->FramesShown();
    const double copies = double(after.copies - before.copies) / double(scan.size());
    const double pixels = double(after.pixels - before.pixels) / double(scan.size());
    EXPECT_LE(copies, 1.0) << "copies a key";
    EXPECT_LE(pixels, 180.0 * 21.0) << "pixels copied a key (the screen has " << 640 * 480 << ")";
    EXPECT_EQ(GetWindowText(edit), scan);
    EXPECT_EQ(OffscreenDisplay::StalePixels(), 0);
}

// What is drawn other than by typing reaches the display too: a pop-up closed
// over a window uncovers it, a window moved, a scroll.
TEST_F(DesktopTest, TheDisplayShowsTheDesktopAfterEveryKindOfChange) {
    OffscreenDisplay display(480, 360);
    HWND top = Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10, 400, 300);
    HWND child = Make(WS_CHILD | WS_VISIBLE | WS_BORDER, 20, 20, 120, 80, top);
    hook = [&](HWND w, UINT m, WPARAM, LPARAM, LRESULT&) {
        if (m != WM_PAINT || w != child) return false;
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(w, &ps);
        RECT stripe{0, 0, 60, 80};
        FillRect(dc, &stripe, reinterpret_cast<HBRUSH>(std::intptr_t(COLOR_HIGHLIGHT + 1)));
        EndPaint(w, &ps);
        return true;
    };
    ASSERT_EQ(OffscreenDisplay::StalePixels(), 0);
    HWND popup = nullptr;
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"a pop-up shown", [&] { popup = Make(WS_POPUP | WS_VISIBLE | WS_BORDER, 60, 60, 150, 120); }},
        {"the pop-up closed", [&] { DestroyWindow(popup); }},
        {"a window moved", [&] { SetWindowPos(top, nullptr, 70, 40, 0, 0, SWP_NOSIZE | SWP_NOZORDER); }},
        {"a scroll", [&] { ScrollWindowEx(top, 15, 25, nullptr, nullptr, nullptr, nullptr, SW_INVALIDATE); }},
        {"drawn through a device context kept open",
         [&] {
             HDC dc = GetDC(top);
             RECT r{200, 150, 260, 190};
             FillRect(dc, &r, reinterpret_cast<HBRUSH>(std::intptr_t(COLOR_WINDOWTEXT + 1)));
             EXPECT_EQ(OffscreenDisplay::StalePixels(), 0) << "with the device context still open";
             ReleaseDC(top, dc);
         }},
        {"the screen's size", [&] { SetScreenSize(400, 300); }},
    };
    for (const auto& [what, change] : changes) {
        change();
        EXPECT_EQ(OffscreenDisplay::StalePixels(), 0) << what;
    }
}
