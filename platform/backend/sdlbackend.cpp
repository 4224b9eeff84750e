#include "platform/backend/sdlbackend.h"

#include <SDL2/SDL.h>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <locale.h>
#include <map>
#include <mutex>
#include <optional>
#include <pango/pango.h>
#include <string_view>
#include <sys/eventfd.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

#include "core/exceptions.h"
#include "core/strutils.h"
#include "platform/backend/xclipboard.h"
#include "platform/backend/xdisplayguard.h"
#include "platform/backend/xinputwait.h"
#include "platform/backend/xlibrary.h"
#include "platform/backend/xworkarea.h"
#include "platform/window/cursor.h"
#include "platform/window/desktop.h"
#include "platform/window/dirtyscreen.h"
#include "platform/window/input.h"
#include "platform/window/paint.h"
#include "platform/window/queue.h"
#include "platform/window/rawinput.h"
#include "platform/window/sysmetrics.h"
#include "platform/window/window.h"

namespace tv::win {

namespace {

int VirtualKey(SDL_Keycode k) {
    if (k >= SDLK_a && k <= SDLK_z) return int('A' + (k - SDLK_a)) | kTextKey;
    if (k >= SDLK_0 && k <= SDLK_9) return int('0' + (k - SDLK_0)) | kTextKey;
    if (k >= SDLK_F1 && k <= SDLK_F12) return VK_F1 + int(k - SDLK_F1);
    if (k >= SDLK_KP_1 && k <= SDLK_KP_9) return (VK_NUMPAD0 + 1 + int(k - SDLK_KP_1)) | kTextKey;
    switch (k) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return VK_RETURN;
    case SDLK_ESCAPE: return VK_ESCAPE;
    case SDLK_BACKSPACE: return VK_BACK;
    case SDLK_TAB: return VK_TAB;
    case SDLK_SPACE: return VK_SPACE | kTextKey;
    case SDLK_LEFT: return VK_LEFT;
    case SDLK_RIGHT: return VK_RIGHT;
    case SDLK_UP: return VK_UP;
    case SDLK_DOWN: return VK_DOWN;
    case SDLK_HOME: return VK_HOME;
    case SDLK_END: return VK_END;
    case SDLK_PAGEUP: return VK_PRIOR;
    case SDLK_PAGEDOWN: return VK_NEXT;
    case SDLK_INSERT: return VK_INSERT;
    case SDLK_DELETE: return VK_DELETE;
    case SDLK_LSHIFT: return VK_LSHIFT;
    case SDLK_RSHIFT: return VK_RSHIFT;
    case SDLK_LCTRL: return VK_LCONTROL;
    case SDLK_RCTRL: return VK_RCONTROL;
    case SDLK_LALT: return VK_LMENU;
    case SDLK_RALT: return VK_RMENU;
    case SDLK_CAPSLOCK: return VK_CAPITAL;
    case SDLK_NUMLOCKCLEAR: return VK_NUMLOCK;
    case SDLK_SCROLLLOCK: return VK_SCROLL;
    case SDLK_PAUSE: return VK_PAUSE;
    case SDLK_PRINTSCREEN: return VK_SNAPSHOT;
    case SDLK_APPLICATION: return VK_APPS;
    case SDLK_KP_0: return VK_NUMPAD0 | kTextKey;
    case SDLK_KP_PLUS: return VK_ADD | kTextKey;
    case SDLK_KP_MINUS: return VK_SUBTRACT | kTextKey;
    case SDLK_KP_MULTIPLY: return VK_MULTIPLY | kTextKey;
    case SDLK_KP_DIVIDE: return VK_DIVIDE | kTextKey;
    case SDLK_KP_PERIOD: return VK_DECIMAL | kTextKey;
    case SDLK_SEMICOLON: return VK_OEM_1 | kTextKey;
    case SDLK_EQUALS:
    case SDLK_PLUS: return VK_OEM_PLUS | kTextKey;
    case SDLK_COMMA: return VK_OEM_COMMA | kTextKey;
    case SDLK_MINUS: return VK_OEM_MINUS | kTextKey;
    case SDLK_PERIOD: return VK_OEM_PERIOD | kTextKey;
    case SDLK_SLASH: return VK_OEM_2 | kTextKey;
    case SDLK_BACKQUOTE: return VK_OEM_3 | kTextKey;
    default: return 0;
    }
}

SDL_SystemCursor SystemCursor(int id) {
    switch (id) {
    case IDC_IBEAM: return SDL_SYSTEM_CURSOR_IBEAM;
    case IDC_WAIT: return SDL_SYSTEM_CURSOR_WAIT;
    case IDC_APPSTARTING: return SDL_SYSTEM_CURSOR_WAITARROW;
    case IDC_CROSS: return SDL_SYSTEM_CURSOR_CROSSHAIR;
    case IDC_SIZENWSE: return SDL_SYSTEM_CURSOR_SIZENWSE;
    case IDC_SIZENESW: return SDL_SYSTEM_CURSOR_SIZENESW;
    case IDC_SIZEWE: return SDL_SYSTEM_CURSOR_SIZEWE;
    case IDC_SIZENS: return SDL_SYSTEM_CURSOR_SIZENS;
    case IDC_SIZEALL: return SDL_SYSTEM_CURSOR_SIZEALL;
    case IDC_NO: return SDL_SYSTEM_CURSOR_NO;
    case IDC_HAND: return SDL_SYSTEM_CURSOR_HAND;
    default: return SDL_SYSTEM_CURSOR_ARROW;
    }
}

// Where the window starts: no larger than the screen's work area (the screen
// less the panels a window manager keeps) and inside it, centred; in full
// screen, exactly the screen. Without a window manager the work area is the
// whole screen and nobody else moves or sizes the window. A window that does
// not fit asks to be maximised, so that a window manager fits its frame too.
struct Placement {
    int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED;
    int w = 0, h = 0;
    bool maximised = false;
};

Placement PlaceWindow(const SdlOptions& options, const WorkArea& area) {
    Placement p;
    p.w = options.width;
    p.h = options.height;
    if (area.w <= 0 || area.h <= 0) return p;
    if (options.fullScreen) {
        p.x = area.x;
        p.y = area.y;
        p.w = area.w;
        p.h = area.h;
        return p;
    }
    if (p.w >= area.w || p.h >= area.h) {
        p.maximised = options.resizable;
        p.w = std::min(p.w, area.w);
        p.h = std::min(p.h, area.h);
    }
    p.x = area.x + (area.w - p.w) / 2;
    p.y = area.y + (area.h - p.h) / 2;
    return p;
}

// Once a window manager framed the window, its frame too must fit the work
// area: one that does not is maximised, one that lies outside it is moved in.
void KeepFrameInside(SDL_Window* window) {
    int top = 0, left = 0, bottom = 0, right = 0;
    SDL_Rect area{};
    if (SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) != 0 || top + left + bottom + right == 0 ||
        SDL_GetDisplayUsableBounds(0, &area) != 0)
        return;
    int x = 0, y = 0, w = 0, h = 0;
    SDL_GetWindowPosition(window, &x, &y);
    SDL_GetWindowSize(window, &w, &h);
    if (w + left + right > area.w || h + top + bottom > area.h) {
        if (SDL_GetWindowFlags(window) & SDL_WINDOW_RESIZABLE) SDL_MaximizeWindow(window);
        return;
    }
    const int fx = std::clamp(x - left, area.x, area.x + area.w - (w + left + right));
    const int fy = std::clamp(y - top, area.y, area.y + area.h - (h + top + bottom));
    if (fx != x - left || fy != y - top) SDL_SetWindowPosition(window, fx + left, fy + top);
}

// Stop requests (SIGINT, SIGTERM) are SDL's: its handler makes each one an
// SDL_QUIT at its next look at its events. A paste that waits for another
// program takes no events (SDL would take the paste's own), so a handler of
// the backend's, over SDL's, also notes the request for it and wakes the
// program's thread, wherever the signal landed.
std::atomic<bool> stopAsked{false};
static_assert(std::atomic<bool>::is_always_lock_free);
struct sigaction sdlStop[2]; // the handlers found: SDL's, for SIGINT and SIGTERM

// Made readable to end the program's wait (xinputwait.h): from any thread,
// and from the stop requests' handler, which may run after a backend has
// gone, so it stays open for the program's life.
int WakeDescriptor() {
    static const int fd = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    return fd;
}

void OnStopRequest(int signal) {
    const int saved = errno;
    // SDL's handler sets itself again in place of whatever was on top (the
    // Firebird client's, which calls this one): that one is put back.
    struct sigaction top {};
    ::sigaction(signal, nullptr, &top);
    sdlStop[signal == SIGINT ? 0 : 1].sa_handler(signal);
    ::sigaction(signal, &top, nullptr);
    stopAsked.store(true);
    const std::uint64_t one = 1;
    ssize_t ignored = ::write(WakeDescriptor(), &one, sizeof one);
    (void)ignored;
    errno = saved;
}

bool Ours(const struct sigaction& a) { return !(a.sa_flags & SA_SIGINFO) && a.sa_handler == OnStopRequest; }

// Over the handlers SDL's events set as they started, before any other
// thread runs and before the Firebird client sets its own over them.
void WatchStopRequests() {
    WakeDescriptor();
    int slot = 0;
    for (int signal : {SIGINT, SIGTERM}) {
        struct sigaction now {};
        ::sigaction(signal, nullptr, &now);
        // SDL's is a plain handler; none (SDL told to set none) is left so,
        // and so is another's set over this one's since (it calls this one).
        const bool sdls = !(now.sa_flags & SA_SIGINFO) && now.sa_handler != SIG_DFL && now.sa_handler != SIG_IGN &&
                          (sdlStop[slot].sa_handler == SIG_DFL || sdlStop[slot].sa_handler == now.sa_handler);
        if (sdls && !Ours(now)) {
            sdlStop[slot] = now;
            struct sigaction mine {};
            mine.sa_handler = OnStopRequest;
            mine.sa_flags = SA_RESTART;
            sigemptyset(&mine.sa_mask);
            ::sigaction(signal, &mine, nullptr);
        }
        ++slot;
    }
}

// SDL's handlers back where this backend's are still on top, so that SDL's
// end takes them away as it would its own.
void LeaveStopRequests() {
    int slot = 0;
    for (int signal : {SIGINT, SIGTERM}) {
        struct sigaction now {};
        ::sigaction(signal, nullptr, &now);
        if (Ours(now)) ::sigaction(signal, &sdlStop[slot], nullptr);
        ++slot;
    }
}

std::string SdlClipboardText() {
    char* text = SDL_GetClipboardText();
    std::string out = text ? text : "";
    SDL_free(text);
    return out;
}

} // namespace

struct SdlBackend::Impl {
    // Kept loaded until SDL has ended: the display guard's handlers are set
    // in it before SDL opens the display (xdisplayguard.h).
    XLibrary x11;
    SDL_Window* window = nullptr;
    // The desktop's pixels as SDL sees them (Cairo's memory, not a copy).
    SDL_Surface* source = nullptr;
    // The window's surface the last whole frame went to, at its size: the
    // parts drawn since then are all it lacks.
    SDL_Surface* shownTarget = nullptr;
    int shownWidth = 0, shownHeight = 0;
    bool wholeOwed = true;
    std::vector<SDL_Rect> rects; // kept from frame to frame
    SdlBackend::Frames presented;
    std::map<HCURSOR, SDL_Cursor*> cursors;
    // An event of our own that only ends a wait; Handle lets it pass.
    Uint32 wakeEvent = SDL_USEREVENT;

    // The display is opened on a thread of its own while the program reads
    // its forms and draws its windows: SDL's start (the input method's
    // compose tables, the display's round trips) takes as long as the rest of
    // the start-up. SDL is touched by one thread at a time: the opening
    // thread until it is joined, the program's after.
    std::thread opening;
    std::atomic<bool> opened{false}; // the opening thread is done
    bool joined = false;
    std::string failure; // why the display could not be opened
    // What the program asked for before the display was there.
    bool presentOwed = false;
    bool cursorOwed = false;
    HCURSOR owedCursor = nullptr;
    std::mutex wakeLock; // Wake comes from any thread
    bool ready = false;  // under wakeLock: SDL's queue takes events
    bool wakeOwed = false;
    // While SDL opens the display it sets the process's locale to the
    // user's for a moment; the program's thread keeps the C locale meanwhile.
    locale_t pinnedLocale = nullptr;
    COLORREF desktopColour = 0;
    void* xDisplay = nullptr; // the X library's, on X11
    // The connection the work area was read on, open until SDL's is.
    std::unique_ptr<XWorkArea> workArea;
    // Made readable by Wake and by a stop request: ends the wait on X11.
    int wakeFd = WakeDescriptor();
    std::unique_ptr<XClipboard> clipboard; // made at the first use of the clipboard, on X11
    // Elsewhere: the text this program last put, as SDL gave it back.
    std::optional<std::string> put;
    Placement place;                     // where the window starts
    int askedWidth = 0, askedHeight = 0; // the desktop's size before the window is there
    int openedWidth = 0, openedHeight = 0;

    void Open(const SdlOptions& options) {
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            failure = std::string("No se pudo abrir la pantalla: ") + SDL_GetError();
            return;
        }
        // Without a display SDL falls back to a driver that shows nothing: the
        // station would run with no window. Only asked for by name is it used.
        const char* driver = SDL_GetCurrentVideoDriver();
        const char* asked = std::getenv("SDL_VIDEODRIVER");
        if (driver && (!std::strcmp(driver, "offscreen") || !std::strcmp(driver, "dummy")) &&
            !(asked && !std::strcmp(asked, driver))) {
            SDL_Quit();
            failure = "No se pudo abrir la pantalla: no hay ninguna pantalla disponible (DISPLAY no está definida "
                      "o no responde)";
            return;
        }
        // Over SDL's own handler, which it set as it opened the display.
        GuardXDisplay();
        if (Uint32 own = SDL_RegisterEvents(1); own != Uint32(-1)) wakeEvent = own;
        Uint32 flags = SDL_WINDOW_SHOWN;
        if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
        if (options.fullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        if (place.w <= 0) place = PlaceWindow(options, {});
        // Without the screen's work area read before (no X display), SDL's.
        if (place.x == SDL_WINDOWPOS_CENTERED || options.fullScreen) {
            SDL_Rect r{};
            if ((options.fullScreen ? SDL_GetDisplayBounds(0, &r) : SDL_GetDisplayUsableBounds(0, &r)) == 0)
                place = PlaceWindow(options, {r.x, r.y, r.w, r.h});
        }
        if (place.maximised) flags |= SDL_WINDOW_MAXIMIZED;
        window = SDL_CreateWindow(options.title.c_str(), place.x, place.y, place.w, place.h, flags);
        if (!window) {
            failure = std::string("No se pudo crear la ventana de la pantalla: ") + SDL_GetError();
            SDL_Quit();
            return;
        }
        xDisplay = XDisplayOf(window);
        // The X events of the clipboard's window come through SDL, which
        // leaves them to it (xclipboard.h).
        if (xDisplay) SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
        if (!options.fullScreen) KeepFrameInside(window);
        // The desktop takes the window's size: the one asked for may not fit
        // the screen, and a window manager may have changed it. The program's
        // thread hears of it as of any later resize.
        SDL_GetWindowSize(window, &openedWidth, &openedHeight);
        if (openedWidth != askedWidth || openedHeight != askedHeight) {
            SDL_Event e{};
            e.type = SDL_WINDOWEVENT;
            e.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
            e.window.windowID = SDL_GetWindowID(window);
            e.window.data1 = openedWidth;
            e.window.data2 = openedHeight;
            SDL_PushEvent(&e);
        }
        SDL_StartTextInput();
        // The window's own surface (shared memory with the display) is made
        // here too, and the first frame, the empty desktop's colour, shown:
        // the display takes its time over the first picture of a new window.
        if (SDL_Surface* s = SDL_GetWindowSurface(window)) {
            SDL_FillRect(
                s, nullptr,
                SDL_MapRGB(s->format, GetRValue(desktopColour), GetGValue(desktopColour), GetBValue(desktopColour)));
            SDL_UpdateWindowSurface(window);
        }
    }

    // Ends the opening thread and hands SDL to the program's thread.
    void Join() {
        opening.join();
        joined = true;
        workArea.reset();
        if (pinnedLocale) {
            uselocale(LC_GLOBAL_LOCALE);
            freelocale(pinnedLocale);
            pinnedLocale = nullptr;
        }
    }

    // True once the display is open; with `wait` false, only when opening is
    // already over. A display that cannot be opened ends the program: the
    // station cannot work without one.
    bool Ready(bool wait) {
        if (joined) return true;
        if (!wait && !opened.load(std::memory_order_acquire)) return false;
        Join();
        if (!failure.empty()) {
            std::fprintf(stderr, "%s\n", failure.c_str());
            std::fflush(stderr);
            ::_exit(1);
        }
        bool wake;
        {
            std::lock_guard guard(wakeLock);
            ready = true;
            wake = std::exchange(wakeOwed, false);
        }
        if (wake && !xDisplay) PushWake();
        if (cursorOwed) ShowCursor(owedCursor);
        return true;
    }

    // Handles what SDL has read; false when there was nothing.
    bool HandleQueued() {
        SDL_Event e;
        bool any = false;
        while (SDL_PollEvent(&e)) {
            Handle(e);
            any = true;
        }
        return any;
    }

    XClipboard* Clipboard() {
        if (!clipboard && xDisplay) clipboard = XClipboard::For(window);
        return clipboard.get();
    }

    void PushWake() {
        SDL_Event e{};
        e.type = wakeEvent;
        SDL_PushEvent(&e);
    }

    void Handle(const SDL_Event& e) {
        switch (e.type) {
        case SDL_QUIT:
            // A stop request (SIGTERM, or closing the host window) closes the
            // whole program once, whatever window is active: it goes to the
            // application window, which closes the main window.
            stopAsked.store(false);
            if (!PostMessage(GetApplicationWindow(), WM_CLOSE, 0, 0)) PostQuitMessage(0);
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                SetScreenSize(e.window.data1, e.window.data2);
            else if (e.window.event == SDL_WINDOWEVENT_EXPOSED) {
                wholeOwed = true;
                Present();
            }
            break;
        case SDL_MOUSEMOTION: InjectMouseMove(e.motion.x, e.motion.y); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            int button = e.button.button == SDL_BUTTON_RIGHT ? 1 : e.button.button == SDL_BUTTON_MIDDLE ? 2 : 0;
            InjectMouseButton(button, e.type == SDL_MOUSEBUTTONDOWN, e.button.x, e.button.y);
            break;
        }
        case SDL_MOUSEWHEEL: {
            int x = 0, y = 0;
            SDL_GetMouseState(&x, &y);
            int dy = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
            if (dy) InjectMouseWheel(dy * WHEEL_DELTA, x, y);
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (int vk = VirtualKey(e.key.keysym.sym)) InjectKey(vk, e.type == SDL_KEYDOWN);
            break;
        case SDL_TEXTINPUT: {
            std::string_view text(e.text.text);
            for (size_t i = 0; i < text.size();) InjectChar(Utf8Next(text, i));
            break;
        }
        case SDL_SYSWMEVENT:
            if (clipboard && e.syswm.msg) clipboard->Handle(*e.syswm.msg);
            break;
        default: break;
        }
    }

    // The desktop is drawn in memory: what was drawn since the last frame
    // goes to the window's own surface, which SDL sends to the display (shared
    // memory on X11), with no renderer. A surface of SDL's new to us (the
    // first, or one made again for a new size) or one the display lost
    // (exposed) takes the whole desktop. Nothing drawn, nothing copied.
    // Before the display is open the frame is owed, not dropped.
    void Present() {
        if (!Ready(false)) {
            presentOwed = true;
            return;
        }
        presentOwed = false;
        cairo_surface_t* desktop = GetDesktopSurface();
        std::vector<RECT> dirty = TakeDirtyScreen();
        // Valid until the window is resized; asked for again each time.
        SDL_Surface* target = SDL_GetWindowSurface(window);
        if (!target) {
            wholeOwed = true;
            return;
        }
        const int w = cairo_image_surface_get_width(desktop), h = cairo_image_surface_get_height(desktop);
        unsigned char* data = cairo_image_surface_get_data(desktop);
        if (!source || source->pixels != data || source->w != w || source->h != h) {
            if (source) SDL_FreeSurface(source);
            source = SDL_CreateRGBSurfaceWithFormatFrom(data, w, h, 32, cairo_image_surface_get_stride(desktop),
                                                        SDL_PIXELFORMAT_RGB888);
            wholeOwed = true;
            if (!source) return;
        }
        if (target != shownTarget || target->w != shownWidth || target->h != shownHeight) wholeOwed = true;
        if (!wholeOwed && dirty.empty()) return;
        cairo_surface_flush(desktop);
        if (std::exchange(wholeOwed, false)) {
            SDL_BlitSurface(source, nullptr, target, nullptr);
            SDL_UpdateWindowSurface(window);
            shownTarget = target;
            shownWidth = target->w;
            shownHeight = target->h;
            ++presented.copies;
            presented.pixels += std::int64_t(std::min(w, target->w)) * std::min(h, target->h);
            return;
        }
        rects.clear();
        for (const RECT& r : dirty) {
            SDL_Rect piece{int(r.left), int(r.top), int(r.right - r.left), int(r.bottom - r.top)};
            const SDL_Rect bounds{0, 0, std::min(w, target->w), std::min(h, target->h)};
            if (!SDL_IntersectRect(&piece, &bounds, &piece)) continue;
            SDL_Rect to = piece;
            SDL_BlitSurface(source, &piece, target, &to);
            rects.push_back(piece);
            presented.pixels += std::int64_t(piece.w) * piece.h;
        }
        if (rects.empty()) return;
        SDL_UpdateWindowSurfaceRects(window, rects.data(), int(rects.size()));
        ++presented.copies;
    }

    void ShowCursor(HCURSOR cursor) {
        if (!Ready(false)) {
            cursorOwed = true;
            owedCursor = cursor;
            return;
        }
        cursorOwed = false;
        if (!cursor) {
            SDL_ShowCursor(SDL_DISABLE);
            return;
        }
        SDL_ShowCursor(SDL_ENABLE);
        SDL_Cursor*& c = cursors[cursor];
        if (!c) {
            if (!cursor->pixels.empty()) {
                SDL_Surface* s =
                    SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(cursor->pixels.data()), cursor->width,
                                                       cursor->height, 32, cursor->width * 4, SDL_PIXELFORMAT_ARGB8888);
                if (s) {
                    c = SDL_CreateColorCursor(s, cursor->hotX, cursor->hotY);
                    SDL_FreeSurface(s);
                }
            }
            if (!c) c = SDL_CreateSystemCursor(SystemCursor(cursor->standardId));
        }
        if (c) SDL_SetCursor(c);
    }
};

SdlBackend::SdlBackend(const SdlOptions& options) : impl_(std::make_unique<Impl>()) {
    // The window's surface stays in memory: an OpenGL one (a software one
    // where the display has no driver) would cost a fifth of a second to
    // start and a copy of every frame.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // A window manager that focuses a window on a click (openbox, as shops
    // set it up) hands the click on with the focus; SDL would drop a click
    // that comes with the focus, and the cashier's click would do nothing.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // SDL's events are started here, before anything else runs beside this
    // thread. Their start sets SDL's handlers of the stop requests (SIGINT,
    // SIGTERM), and SDL sets them only where no handler is set yet: the
    // Firebird client sets its own on the first attachment and calls the one
    // it found, so SDL's must come first or a stop request would only close
    // the databases. Their start also opens the session bus, where libdbus
    // may fork to start one (no DBUS_SESSION_BUS_ADDRESS): with no other
    // thread, no lock is held across that fork.
    if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0)
        throw EOSError(std::string("No se pudo abrir la pantalla: ") + SDL_GetError());
    WatchStopRequests();
    impl_->desktopColour = GetSysColor(COLOR_DESKTOP);
    // The display guard's handlers are set before SDL opens the display:
    // SDL puts back, as it closes its connections at the end, the handler
    // it found. An error still on its way then (on any connection of SDL's)
    // goes to them, and not to the X library's, which ends the program.
    GuardXDisplay();
    impl_->pinnedLocale = newlocale(LC_ALL_MASK, "C", nullptr);
    if (impl_->pinnedLocale) uselocale(impl_->pinnedLocale);
    // The window's size is known before the display is open, so that the
    // desktop has it from the start: a window that does not fit the screen
    // is made smaller, and the program's windows centre on what is seen.
    if (!options.fullScreen) {
        impl_->workArea = std::make_unique<XWorkArea>();
        impl_->place = PlaceWindow(options, impl_->workArea->Area());
    }
    impl_->askedWidth = impl_->place.w > 0 ? impl_->place.w : options.width;
    impl_->askedHeight = impl_->place.h > 0 ? impl_->place.h : options.height;
    // Pango reads the process's locale name once, at its first use; the
    // display's opening sets the locale on its own thread (X's input method),
    // which frees that name under a reader here. Pango reads it before then.
    // (Declared without side effects, so its result is kept where the
    // compiler cannot drop the call.)
    [[maybe_unused]] PangoLanguage* volatile language = pango_language_get_default();
    impl_->opening = std::thread([impl = impl_.get(), options] {
        impl->Open(options);
        impl->opened.store(true, std::memory_order_release);
    });
    if (options.fullScreen) {
        // The desktop takes the display's size, known once the window is there.
        impl_->Ready(true);
        SetScreenSize(impl_->openedWidth, impl_->openedHeight);
    } else {
        // A window manager that makes the window of another size says so in
        // an event, as of any later resize.
        SetScreenSize(impl_->askedWidth, impl_->askedHeight);
    }
}

SdlBackend::~SdlBackend() {
    // Ending before the display was ever needed: whatever the opening found,
    // there is nothing to say any more; SDL's events still end below.
    if (!impl_->joined) impl_->Join();
    impl_->clipboard.reset();
    for (auto& [h, c] : impl_->cursors) SDL_FreeCursor(c);
    if (impl_->source) SDL_FreeSurface(impl_->source);
    if (impl_->window) SDL_DestroyWindow(impl_->window);
    // SDL's shutdown puts the X library's own error handler back, which ends
    // the program on an error still on its way (a clipboard requestor that
    // went away): those are taken here first.
    SyncXDisplay(impl_->xDisplay);
    LeaveStopRequests();
    SDL_Quit();
}

void SdlBackend::WaitForInput(long long timeoutMs) {
    impl_->Ready(true);
    if (impl_->presentOwed) impl_->Present();
    if (impl_->xDisplay) {
        // On X11 the wait is the backend's own, never SDL's (xinputwait.h).
        if (impl_->HandleQueued() || timeoutMs == 0) return;
        WaitForXInput(impl_->xDisplay, impl_->wakeFd, timeoutMs);
        impl_->HandleQueued();
        return;
    }
    SDL_Event e;
    int got = timeoutMs < 0 ? SDL_WaitEvent(&e) : SDL_WaitEventTimeout(&e, int(timeoutMs));
    if (!got) return;
    impl_->Handle(e);
    while (SDL_PollEvent(&e)) impl_->Handle(e);
}

void SdlBackend::Wake() {
    if (impl_->wakeFd >= 0) {
        const std::uint64_t one = 1;
        ssize_t ignored = ::write(impl_->wakeFd, &one, sizeof one);
        (void)ignored;
    }
    {
        std::lock_guard guard(impl_->wakeLock);
        if (!impl_->ready) {
            impl_->wakeOwed = true;
            return;
        }
        if (impl_->xDisplay) return;
    }
    impl_->PushWake();
}

void SdlBackend::Present() { impl_->Present(); }

void SdlBackend::PresentNow() {
    impl_->Ready(true);
    impl_->Present();
}

void SdlBackend::CursorChanged(HCURSOR cursor) { impl_->ShowCursor(cursor); }

SdlBackend::Frames SdlBackend::FramesShown() const { return impl_->presented; }

std::string SdlBackend::ClipboardText() {
    impl_->Ready(true);
    // On X11 the text is read there, whole (xclipboard.h). A stop request
    // ends a paste that waits, and the window shows meanwhile: nothing but
    // the desktop's pixels is touched, and the request's close comes once
    // the paste is over, as SDL hands it on.
    if (XClipboard* clipboard = impl_->Clipboard()) {
        PasteWait wait;
        wait.stopAsked = [] { return stopAsked.load() || SDL_HasEvent(SDL_QUIT); };
        // The display lost what the window showed (exposed): the whole frame.
        wait.show = [impl = impl_.get()] {
            impl->wholeOwed = true;
            impl->Present();
        };
        return clipboard->Read(wait);
    }
    return SdlClipboardText();
}

void SdlBackend::SetClipboardText(const std::string& text) {
    impl_->Ready(true);
    if (XClipboard* clipboard = impl_->Clipboard()) {
        clipboard->Own(text);
        return;
    }
    SDL_SetClipboardText(text.c_str());
    impl_->put = SdlClipboardText();
}

ClipboardHolder SdlBackend::ClipboardHeldBy() {
    impl_->Ready(true);
    if (XClipboard* clipboard = impl_->Clipboard()) return clipboard->HeldBy();
    // Without X the desktop tells only whether there is a text: whose it is
    // shows by comparing it with this program's.
    const bool mine = impl_->put.has_value();
    if (!SDL_HasClipboardText())
        return mine && impl_->put->empty() ? ClipboardHolder::ThisProgram : ClipboardHolder::Nobody;
    return mine && SdlClipboardText() == *impl_->put ? ClipboardHolder::ThisProgram : ClipboardHolder::AnotherProgram;
}

void SdlBackend::SetFullScreen(bool on) {
    impl_->Ready(true);
    SDL_SetWindowFullscreen(impl_->window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    int w = 0, h = 0;
    SDL_GetWindowSize(impl_->window, &w, &h);
    SetScreenSize(w, h);
}

} // namespace tv::win
