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

namespace {

// The desktop backend on SDL's offscreen driver, made the current backend
// for the test's length.
class OffscreenDisplay {
public:
    OffscreenDisplay(int width, int height) {
        ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
        ::setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/tallyvo-test-bus", 1);
        SdlOptions options;
        options.width = width;
        options.height = height;
        auto backend = std::make_unique<SdlBackend>(options);
        sdl = backend.get();
        SetBackend(std::move(backend));
    }
    ~OffscreenDisplay() {
        SetBackend(nullptr);
        ::unsetenv("SDL_VIDEODRIVER");
        ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
    }
    OffscreenDisplay(const OffscreenDisplay&) = delete;
    OffscreenDisplay& operator=(const OffscreenDisplay&) = delete;

    // Input as the display gives it, read at the loop's next wait.
    static void Push(SDL_Event e) { SDL_PushEvent(&e); }
    static void KeyDown(char c) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.state = SDL_PRESSED;
        e.key.keysym.sym = SDL_Keycode(c);
        Push(e);
        e = {};
        e.type = SDL_TEXTINPUT;
        e.text.text[0] = c;
        Push(e);
    }
    static void KeyUp(char c) {
        SDL_Event e{};
        e.type = SDL_KEYUP;
        e.key.keysym.sym = SDL_Keycode(c);
        Push(e);
    }

    // Every message waiting, painting included.
    static void Dispatch() {
        for (MSG m; PeekMessage(&m, nullptr, 0, 0, PM_REMOVE);) {
            TranslateMessage(&m);
            DispatchMessage(&m);
        }
    }

    // A turn of a message loop: what waits is dispatched, then the loop
    // waits (which shows what was painted) until the display has something,
    // and dispatches what it gave.
    static void Turn() {
        Dispatch();
        SDL_Event e{};
        e.type = SDL_USEREVENT + 1000; // nothing the backend acts on
        if (!SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT)) Push(e);
        WaitMessage();
        Dispatch();
    }

    // Pixels of the window's own surface that differ from the desktop's, once
    // the loop has painted and waited.
    static long StalePixels() {
        Turn();
        SDL_Window* window = nullptr;
        for (Uint32 id = 1; !window && id < 64; ++id) window = SDL_GetWindowFromID(id);
        SDL_Surface* shown = window ? SDL_GetWindowSurface(window) : nullptr;
        if (!shown) return -1;
        cairo_surface_t* desktop = GetDesktopSurface();
        cairo_surface_flush(desktop);
        const int w = std::min(shown->w, ScreenWidth()), h = std::min(shown->h, ScreenHeight());
        const auto* data = cairo_image_surface_get_data(desktop);
        const int stride = cairo_image_surface_get_stride(desktop);
        long stale = 0;
        SDL_LockSurface(shown);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                Uint32 px = 0;
                std::memcpy(&px, static_cast<const Uint8*>(shown->pixels) + y * shown->pitch + x * 4, 4);
                Uint8 r, g, b;
                SDL_GetRGB(px, shown->format, &r, &g, &b);
                std::uint32_t want = 0;
                std::memcpy(&want, data + y * stride + x * 4, 4);
                stale += (want & 0xFFFFFF) != ((std::uint32_t(r) << 16) | (std::uint32_t(g) << 8) | b);
            }
        SDL_UnlockSurface(shown);
        return stale;
    }

    SdlBackend* sdl = nullptr;
};

} // namespace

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
