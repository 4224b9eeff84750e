#include "platform/backend/xclipboard.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/strutils.h"
#include "platform/backend/xdisplayguard.h"
#include "platform/backend/xlibrary.h"

namespace tv::win {

namespace {

// The text as STRING holds it (ISO 8859-1), or false where a character is
// not in it.
bool Latin1(std::string_view utf8, std::string& out) {
    out.clear();
    for (std::size_t i = 0; i < utf8.size();) {
        const char32_t c = Utf8Next(utf8, i);
        if (c > 0xFF) return false;
        out += char(static_cast<unsigned char>(c));
    }
    return true;
}

// The X library's calls this class makes, from the library SDL loaded.
struct XCalls {
    Atom (*intern)(Display*, const char*, Bool) = XLibrary::Loaded<decltype(intern)>("XInternAtom");
    Window (*root)(Display*) = XLibrary::Loaded<decltype(root)>("XDefaultRootWindow");
    Window (*create)(Display*, Window, int, int, unsigned, unsigned, unsigned, unsigned long,
                     unsigned long) = XLibrary::Loaded<decltype(create)>("XCreateSimpleWindow");
    int (*select)(Display*, Window, long) = XLibrary::Loaded<decltype(select)>("XSelectInput");
    int (*change)(Display*, Window, Atom, Atom, int, int, const unsigned char*,
                  int) = XLibrary::Loaded<decltype(change)>("XChangeProperty");
    int (*windowEvent)(Display*, Window, long, XEvent*) = XLibrary::Loaded<decltype(windowEvent)>("XWindowEvent");
    int (*setOwner)(Display*, Atom, Window, Time) = XLibrary::Loaded<decltype(setOwner)>("XSetSelectionOwner");
    Window (*owner)(Display*, Atom) = XLibrary::Loaded<decltype(owner)>("XGetSelectionOwner");
    Status (*send)(Display*, Window, Bool, long, XEvent*) = XLibrary::Loaded<decltype(send)>("XSendEvent");
    int (*destroy)(Display*, Window) = XLibrary::Loaded<decltype(destroy)>("XDestroyWindow");
    int (*flush)(Display*) = XLibrary::Loaded<decltype(flush)>("XFlush");
    long (*maxRequest)(Display*) = XLibrary::Loaded<decltype(maxRequest)>("XMaxRequestSize");
    long (*extendedMaxRequest)(Display*) = XLibrary::Loaded<decltype(extendedMaxRequest)>("XExtendedMaxRequestSize");

    bool Complete() const {
        return intern && root && create && select && change && windowEvent && setOwner && owner && send && destroy &&
               flush && maxRequest && extendedMaxRequest;
    }
};

} // namespace

struct XClipboard::Impl {
    XCalls x;
    Display* display = nullptr;
    Window window = 0;
    Atom clipboard = 0, targets = 0, timestamp = 0, utf8 = 0, text = 0, plain = 0, plainUtf8 = 0, stamp = 0;
    std::string held;   // UTF-8
    std::string latin1; // the same as STRING, where `isLatin1`
    bool isLatin1 = false;
    Time since = CurrentTime; // when it took the selections
    bool owned = false;
    std::size_t largest = 0; // the longest text one request carries

    // The server's time now, as the display gives it in an event: the time
    // the selections are taken at, so that a late question from before is
    // told apart.
    Time ServerTime() {
        static const unsigned char none = 0;
        x.change(display, window, stamp, XA_STRING, 8, PropModeAppend, &none, 0);
        XEvent e{};
        x.windowEvent(display, window, PropertyChangeMask, &e);
        return e.xproperty.time;
    }

    // Puts what the target asks for on the requestor's property; false when
    // it is refused.
    bool Answer(Window requestor, Atom target, Atom property) {
        if (target == targets) {
            std::vector<Atom> list{targets, timestamp, utf8, plainUtf8, plain, text};
            if (isLatin1) list.push_back(XA_STRING);
            x.change(display, requestor, property, XA_ATOM, 32, PropModeReplace,
                     reinterpret_cast<const unsigned char*>(list.data()), int(list.size()));
            return true;
        }
        if (target == timestamp) {
            const long at = long(since);
            x.change(display, requestor, property, XA_INTEGER, 32, PropModeReplace,
                     reinterpret_cast<const unsigned char*>(&at), 1);
            return true;
        }
        const std::string* bytes = nullptr;
        Atom type = target;
        if (target == utf8 || target == plainUtf8 || target == plain) {
            bytes = &held;
        } else if ((target == XA_STRING || target == text) && isLatin1) {
            bytes = &latin1;
            type = XA_STRING;
        } else if (target == text) {
            bytes = &held;
            type = utf8;
        }
        // Longer than one request carries it would take the incremental
        // transfer, which this does not make: refused rather than cut.
        if (!bytes || bytes->size() > largest) return false;
        x.change(display, requestor, property, type, 8, PropModeReplace,
                 reinterpret_cast<const unsigned char*>(bytes->data()), int(bytes->size()));
        return true;
    }

    void Request(const XSelectionRequestEvent& r) {
        const Atom primary = XA_PRIMARY;
        // A requestor of before ICCCM names no property: the target stands for it.
        const Atom property = r.property != None ? r.property : r.target;
        const bool current = r.time == CurrentTime || std::int32_t(std::uint32_t(r.time - since)) >= 0;
        const bool answered = owned && current && (r.selection == clipboard || r.selection == primary) &&
                              Answer(r.requestor, r.target, property);
        XEvent reply{};
        reply.xselection.type = SelectionNotify;
        reply.xselection.display = display;
        reply.xselection.requestor = r.requestor;
        reply.xselection.selection = r.selection;
        reply.xselection.target = r.target;
        reply.xselection.property = answered ? property : None;
        reply.xselection.time = r.time;
        // A requestor that went away makes this fail: the display guard's
        // handler writes that and the program goes on.
        x.send(display, r.requestor, False, NoEventMask, &reply);
        x.flush(display);
    }
};

std::unique_ptr<XClipboard> XClipboard::For(SDL_Window* window) {
    auto impl = std::make_unique<Impl>();
    impl->display = static_cast<Display*>(XDisplayOf(window));
    if (!impl->display || !impl->x.Complete()) return nullptr;
    Impl& c = *impl;
    c.clipboard = c.x.intern(c.display, "CLIPBOARD", False);
    c.targets = c.x.intern(c.display, "TARGETS", False);
    c.timestamp = c.x.intern(c.display, "TIMESTAMP", False);
    c.utf8 = c.x.intern(c.display, "UTF8_STRING", False);
    c.text = c.x.intern(c.display, "TEXT", False);
    c.plain = c.x.intern(c.display, "text/plain", False);
    c.plainUtf8 = c.x.intern(c.display, "text/plain;charset=utf-8", False);
    c.stamp = c.x.intern(c.display, "TALLYVO_CLIPBOARD_TIME", False);
    long units = c.x.extendedMaxRequest(c.display);
    if (units <= 0) units = c.x.maxRequest(c.display);
    c.largest = units > 64 ? std::size_t(units - 64) * 4 : 0;
    // Never mapped: it only holds the selections.
    c.window = c.x.create(c.display, c.x.root(c.display), -10, -10, 1, 1, 0, 0, 0);
    if (!c.window) return nullptr;
    c.x.select(c.display, c.window, PropertyChangeMask);
    return std::unique_ptr<XClipboard>(new XClipboard(std::move(impl)));
}

XClipboard::XClipboard(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

XClipboard::~XClipboard() {
    // The selections it holds end with the window.
    impl_->x.destroy(impl_->display, impl_->window);
    impl_->x.flush(impl_->display);
}

bool XClipboard::Own(const std::string& utf8) {
    Impl& c = *impl_;
    c.held = utf8;
    c.isLatin1 = Latin1(utf8, c.latin1);
    c.since = c.ServerTime();
    c.x.setOwner(c.display, c.clipboard, c.window, c.since);
    c.x.setOwner(c.display, XA_PRIMARY, c.window, c.since);
    c.owned = c.x.owner(c.display, c.clipboard) == c.window || c.x.owner(c.display, XA_PRIMARY) == c.window;
    return c.owned;
}

bool XClipboard::Owns() const {
    const Impl& c = *impl_;
    return c.owned && c.x.owner(c.display, c.clipboard) == c.window;
}

const std::string& XClipboard::Text() const { return impl_->held; }

void XClipboard::Handle(const SDL_SysWMmsg& message) {
    if (message.subsystem != SDL_SYSWM_X11) return;
    const XEvent& e = message.msg.x11.event;
    Impl& c = *impl_;
    if (e.type == SelectionRequest && e.xselectionrequest.owner == c.window) c.Request(e.xselectionrequest);
}

} // namespace tv::win
