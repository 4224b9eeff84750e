#include "platform/backend/xdisplayguard.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>
#include <X11/Xlib.h>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

#include "platform/backend/xlibrary.h"

namespace tv::win {

namespace {

// The display went away (the server stopped, the session ended). Nothing can
// be shown any more, so the station ends at once. What the database holds is
// safe: a transaction left open is rolled back by the engine.
int DisplayLost(Display*) {
    static const char kMessage[] = "Se perdió la conexión con la pantalla; la estación termina.\n";
    ssize_t ignored = ::write(STDERR_FILENO, kMessage, sizeof kMessage - 1);
    (void)ignored;
    ::_exit(1);
}

const char* ErrorName(unsigned code) {
    static const char* const kNames[] = {"",          "BadRequest", "BadValue",         "BadWindow", "BadPixmap",
                                         "BadAtom",   "BadCursor",  "BadFont",          "BadMatch",  "BadDrawable",
                                         "BadAccess", "BadAlloc",   "BadColor",         "BadGC",     "BadIDChoice",
                                         "BadName",   "BadLength",  "BadImplementation"};
    return code < sizeof kNames / sizeof kNames[0] ? kNames[code] : "de una extensión";
}

// Runs with the X library inside one of its calls: it calls none of it back,
// and writes with one write() so that it holds no lock of stdio's either.
int RequestFailed(Display*, XErrorEvent* e) {
    // A flood (a program asking the clipboard in a loop) is not written whole.
    static std::atomic<int> written{0};
    if (written.fetch_add(1) >= 50) return 0;
    char line[200];
    int n = std::snprintf(line, sizeof line,
                          "La pantalla rechazó una petición (error %s, código %u, petición %u.%u, recurso 0x%lx); "
                          "la estación sigue.\n",
                          ErrorName(e->error_code), unsigned(e->error_code), unsigned(e->request_code),
                          unsigned(e->minor_code), static_cast<unsigned long>(e->resourceid));
    if (n > 0) {
        ssize_t ignored = ::write(STDERR_FILENO, line, std::size_t(n) < sizeof line ? std::size_t(n) : sizeof line - 1);
        (void)ignored;
    }
    return 0;
}

} // namespace

void GuardXDisplay() {
    if (auto set = XLibrary::Loaded<XIOErrorHandler (*)(XIOErrorHandler)>("XSetIOErrorHandler")) set(DisplayLost);
    if (auto set = XLibrary::Loaded<XErrorHandler (*)(XErrorHandler)>("XSetErrorHandler")) set(RequestFailed);
}

void* XDisplayOf(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return nullptr;
    return info.info.x11.display;
}

void SyncXDisplay(void* display) {
    if (!display) return;
    if (auto sync = XLibrary::Loaded<int (*)(Display*, Bool)>("XSync")) sync(static_cast<Display*>(display), False);
}

} // namespace tv::win
