#pragma once
// The desktop backend on SDL's offscreen driver, for tests of what it shows:
// input pushed as SDL gives it, a turn of a message loop, and the window's
// own surface compared with the desktop. The session bus named is one that
// does not exist, so libdbus neither starts one nor reaches the machine's.
#include <SDL2/SDL.h>
#include <algorithm>
#include <cairo.h>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "platform/backend/sdlbackend.h"
#include "platform/window/desktop.h"
#include "platform/window/queue.h"

namespace tvtest {

using namespace tv::win;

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

    // The colour (0xRRGGBB) the display shows at a point of the screen, as
    // the window's own surface holds it; -1 outside it.
    static std::int64_t Shown(int x, int y) {
        SDL_Window* window = nullptr;
        for (Uint32 id = 1; !window && id < 64; ++id) window = SDL_GetWindowFromID(id);
        SDL_Surface* shown = window ? SDL_GetWindowSurface(window) : nullptr;
        if (!shown || x < 0 || y < 0 || x >= shown->w || y >= shown->h) return -1;
        Uint32 px = 0;
        std::memcpy(&px, static_cast<const Uint8*>(shown->pixels) + y * shown->pitch + x * 4, 4);
        Uint8 r, g, b;
        SDL_GetRGB(px, shown->format, &r, &g, &b);
        return (std::int64_t(r) << 16) | (std::int64_t(g) << 8) | b;
    }

    // The colour (0xRRGGBB) of a pixel of the desktop's surface.
    static std::int64_t Painted(int x, int y) {
        cairo_surface_t* desktop = GetDesktopSurface();
        cairo_surface_flush(desktop);
        std::uint32_t px = 0;
        std::memcpy(&px, cairo_image_surface_get_data(desktop) + y * cairo_image_surface_get_stride(desktop) + x * 4,
                    4);
        return px & 0xFFFFFF;
    }

    // Pixels of the window's own surface that differ from the desktop's, once
    // the loop has painted and waited.
    static long StalePixels() {
        Turn();
        long stale = 0;
        for (int y = 0; y < ScreenHeight(); ++y)
            for (int x = 0; x < ScreenWidth(); ++x) {
                const std::int64_t shown = Shown(x, y);
                stale += shown >= 0 && shown != Painted(x, y);
            }
        return stale;
    }

    SdlBackend* sdl = nullptr;
};

} // namespace tvtest
