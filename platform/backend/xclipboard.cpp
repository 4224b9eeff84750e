#include "platform/backend/xclipboard.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <poll.h>
#include <string_view>
#include <vector>

#include "core/strutils.h"
#include "platform/backend/clipboardlimit.h"
#include "platform/backend/xdisplayguard.h"
#include "platform/backend/xincrtransfers.h"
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

std::string FromLatin1(std::string_view latin1) {
    std::string out;
    out.reserve(latin1.size());
    for (const char c : latin1) Utf8Append(out, char32_t(static_cast<unsigned char>(c)));
    return out;
}

using Clock = std::chrono::steady_clock;
// How long another program may take over each answer of a paste (its first,
// each chunk of a large text) before the paste gives up: a program that
// answers at all does so at once.
constexpr auto kAnswer = std::chrono::seconds(3);
// ... and over the whole text, so that one that trickles it forever is left too.
constexpr auto kWhole = std::chrono::seconds(20);
// A paste that gave up on an owner, or refused its text as too large, is not
// asked again of it for this long: a grid's paste asks for the text several
// times in a row, and would wait for it, or read it, each time. (Not for
// longer: the display gives the next program's window the same number once
// that one has gone.)
constexpr auto kSilent = std::chrono::seconds(2);
// What one reply of the display carries of a property, in 32-bit units.
constexpr long kPiece = 1L << 20;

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
    int (*convert)(Display*, Atom, Atom, Atom, Window, Time) = XLibrary::Loaded<decltype(convert)>("XConvertSelection");
    int (*property)(Display*, Window, Atom, long, long, Bool, Atom, Atom*, int*, unsigned long*, unsigned long*,
                    unsigned char**) = XLibrary::Loaded<decltype(property)>("XGetWindowProperty");
    int (*release)(void*) = XLibrary::Loaded<decltype(release)>("XFree");
    Bool (*checkIf)(Display*, XEvent*, Bool (*)(Display*, XEvent*, XPointer),
                    XPointer) = XLibrary::Loaded<decltype(checkIf)>("XCheckIfEvent");
    int (*connection)(Display*) = XLibrary::Loaded<decltype(connection)>("XConnectionNumber");

    bool Complete() const {
        return intern && root && create && select && change && windowEvent && setOwner && owner && send && destroy &&
               flush && maxRequest && extendedMaxRequest && convert && property && release && checkIf && connection;
    }
};

std::string TooLarge() {
    return "El texto copiado es demasiado grande para pegarlo: pasa de " + std::to_string(kClipboardTextLimit >> 20) +
           " MB. No se pegó nada.";
}

} // namespace

struct XClipboard::Impl {
    XCalls x;
    Display* display = nullptr;
    Window window = 0;
    Window program = 0; // SDL's window, the one a person sees
    Atom clipboard = 0, targets = 0, timestamp = 0, utf8 = 0, text = 0, plain = 0, plainUtf8 = 0, stamp = 0;
    Atom incr = 0, pasted = 0, protocols = 0, deleteWindow = 0;
    // Shared with the transfers under way, which keep theirs after a new copy.
    std::shared_ptr<const std::string> held;   // UTF-8
    std::shared_ptr<const std::string> latin1; // the same as STRING, where `isLatin1`
    bool isLatin1 = false;
    Time since = CurrentTime; // when it took the selections
    bool owned = false;
    std::size_t largest = 0; // the longest text one property carries in one answer
    std::unique_ptr<XIncrTransfers> transfers;
    Window silent = 0; // the owner that last stopped answering a paste
    Clock::time_point silentSince;
    Window refused = 0; // the owner whose text was last refused as too large
    Clock::time_point refusedSince;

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
        std::shared_ptr<const std::string> bytes;
        Atom type = target;
        if (target == utf8 || target == plainUtf8 || target == plain) {
            bytes = held;
        } else if ((target == XA_STRING || target == text) && isLatin1) {
            bytes = latin1;
            type = XA_STRING;
        } else if (target == text) {
            bytes = held;
            type = utf8;
        }
        if (!bytes) return false;
        if (bytes->size() > largest) return transfers->Begin(requestor, property, type, std::move(bytes));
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

    // Reading another program's text. Each read has a window of its own, made
    // for it and destroyed after, so that an owner that answers after the
    // read gave up writes to no window of a later one.
    struct Reading {
        Impl* c;
        const PasteWait& wait;
        Window window;
        Clock::time_point whole; // when the read gives up whatever comes
        unsigned long shown = 0; // the last uncovering of the program's window shown
        bool stopped = false;    // a stop request ended it
    };

    // What an owner's answer came to.
    enum class Got { Text, Refused, Silent, Stopped, TooLarge };

    // The events a read waits for: those of its window, questions about the
    // held text and the chunks of a large one being handed over, which are
    // answered as they come so that no program waits for this one while it
    // waits for another.
    static Bool Wanted(Display*, XEvent* e, XPointer arg) {
        const Reading& r = *reinterpret_cast<const Reading*>(arg);
        switch (e->type) {
        case SelectionNotify: return e->xselection.requestor == r.window;
        case PropertyNotify: return e->xproperty.window == r.window || r.c->transfers->Wants(*e);
        case SelectionRequest: return e->xselectionrequest.owner == r.c->window;
        case DestroyNotify: return r.c->transfers->Wants(*e);
        default: return False;
        }
    }

    // What a read looks for in the queue without taking it: the window
    // manager's close of the program's window (a stop request as SIGTERM is),
    // and its uncovering, the newest one's serial.
    struct Look {
        const Impl* c;
        bool close = false;
        unsigned long exposed = 0;
    };
    static Bool Peek(Display*, XEvent* e, XPointer arg) {
        Look& l = *reinterpret_cast<Look*>(arg);
        const Impl& c = *l.c;
        if (e->type == Expose && e->xexpose.window == c.program) l.exposed = std::max(l.exposed, e->xexpose.serial);
        if (e->type == ClientMessage && e->xclient.window == c.program && e->xclient.message_type == c.protocols &&
            e->xclient.format == 32 && Atom(e->xclient.data.l[0]) == c.deleteWindow)
            l.close = true;
        return False;
    }

    // Whether the read is to end at once: the program is asked to stop. The
    // program's window uncovered meanwhile is shown again (the desktop's
    // pixels stand still while the read waits; nothing else of the program
    // runs).
    bool Interrupted(Reading& r) {
        Look look{this};
        XEvent e{};
        x.checkIf(display, &e, &Peek, reinterpret_cast<XPointer>(&look));
        if (look.exposed > r.shown) {
            r.shown = look.exposed;
            if (r.wait.show) r.wait.show();
        }
        r.stopped = r.stopped || look.close || (r.wait.stopAsked && r.wait.stopAsked());
        return r.stopped;
    }

    // The next event of the read's window, or false once `until` (or the
    // whole read's bound) has passed or a stop request came.
    //
    // This runs on the program's thread in the middle of its input (a key's
    // Ctrl+V), on SDL's connection, and takes from the X library's queue only
    // the events `Wanted` picks, wherever they stand in it: keys, the mouse
    // and SDL's window events stay queued in their order, and SDL reads them
    // once the paste is over. Nothing that came is waited past either: the
    // queue is searched after reading what the connection has (XCheckIfEvent
    // reads and flushes first), and the descriptor shows only what came after.
    bool Next(Reading& r, XEvent& e, Clock::time_point until) {
        until = std::min(until, r.whole);
        for (;;) {
            // Looked at before each chunk too: an owner that sends fast keeps
            // the read from waiting.
            if (Interrupted(r)) return false;
            while (x.checkIf(display, &e, &Wanted, reinterpret_cast<XPointer>(&r))) {
                if (e.type == SelectionRequest)
                    Request(e.xselectionrequest);
                else if (e.type == DestroyNotify || e.xproperty.window != r.window)
                    transfers->Handle(e);
                else
                    return true;
            }
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now()).count();
            if (left <= 0) return false;
            // In slices, so that whatever the library read without queueing
            // it yet is looked at again soon, and a stop request (whose
            // signal may go to another thread) soon seen.
            pollfd p{x.connection(display), POLLIN, 0};
            ::poll(&p, 1, int(std::min<long long>(left, 100)));
        }
    }

    // A property as read: its type, its bytes when they are a text, the size
    // an INCR notice announces.
    struct Property {
        Atom type = None;
        std::string bytes;
        unsigned long announced = 0;
        bool tooLarge = false; // longer than the room left: not read
    };

    // The property's whole value, deleted as it is read (which asks an owner
    // for the next chunk); false when there is no such property. A text
    // longer than `room` is left unread (`tooLarge`).
    bool Take(Window w, Atom name, std::size_t room, Property& out) {
        out = {};
        for (long offset = 0;;) {
            Atom got = None;
            int format = 0;
            unsigned long count = 0, after = 0;
            unsigned char* data = nullptr;
            if (x.property(display, w, name, offset, kPiece, True, AnyPropertyType, &got, &format, &count, &after,
                           &data) != Success)
                return false;
            if (got == None) {
                if (data) x.release(data);
                return false;
            }
            out.type = got;
            if (got == incr && format == 32 && count >= 1 && data)
                out.announced = static_cast<unsigned long>(reinterpret_cast<const long*>(data)[0]);
            // The whole size is known from the first piece: a text past the
            // room is not read at all.
            const bool fits = format != 8 || out.bytes.size() + count + after <= room;
            // Texts are lists of bytes; anything else is no text.
            if (format == 8 && fits && offset == 0) out.bytes.reserve(count + after);
            if (format == 8 && data && fits) out.bytes.append(reinterpret_cast<const char*>(data), count);
            if (data) x.release(data);
            if (!fits) {
                out.bytes.clear();
                out.tooLarge = true;
                return true;
            }
            if (format != 8) {
                out.bytes.clear();
                return true;
            }
            if (!after) return true;
            offset += long(count / 4);
        }
    }

    // Asks the owner for the clipboard as `target`.
    Got Ask(Reading& r, Atom target, Atom& type, std::string& bytes) {
        x.convert(display, clipboard, target, pasted, r.window, CurrentTime);
        x.flush(display);
        XEvent e{};
        const auto asked = Clock::now();
        do {
            if (!Next(r, e, asked + kAnswer)) return r.stopped ? Got::Stopped : Got::Silent;
        } while (e.type != SelectionNotify || e.xselection.selection != clipboard || e.xselection.target != target);
        const Atom property = e.xselection.property;
        Property p;
        if (property == None || !Take(r.window, property, kClipboardTextLimit, p)) return Got::Refused;
        if (p.tooLarge) return Got::TooLarge;
        type = p.type;
        if (type != incr) {
            bytes = std::move(p.bytes);
            return Got::Text;
        }
        // A large text comes in chunks: each one the owner puts on the
        // property once the last one is deleted (reading the INCR notice
        // deleted it, which starts the transfer), and a chunk of no bytes
        // ends it. One announced past the bound is refused at once; one that
        // goes past it is read no further.
        if (p.announced > kClipboardTextLimit) return Got::TooLarge;
        std::vector<std::string> chunks;
        std::size_t total = 0;
        type = None;
        auto next = Clock::now() + kAnswer;
        for (;;) {
            if (!Next(r, e, next)) return r.stopped ? Got::Stopped : Got::Silent;
            // Notices of what is gone already (the INCR notice's own, a chunk
            // read at an earlier notice) find no property.
            if (e.type != PropertyNotify || e.xproperty.atom != property || e.xproperty.state != PropertyNewValue ||
                !Take(r.window, property, kClipboardTextLimit - total, p))
                continue;
            if (p.tooLarge) return Got::TooLarge;
            next = Clock::now() + kAnswer;
            if (p.bytes.empty()) break;
            type = p.type;
            total += p.bytes.size();
            chunks.push_back(std::move(p.bytes));
        }
        // Joined once, at its size: growing one string as chunks came would
        // hold twice the text at times.
        bytes.clear();
        bytes.reserve(total);
        for (const std::string& chunk : chunks) bytes += chunk;
        return Got::Text;
    }

    std::string ReadOther(Window owner, const PasteWait& wait) {
        const auto now = Clock::now();
        if (owner == refused && now - refusedSince < kSilent) throw EClipboardTooLarge(TooLarge());
        if (owner == silent && now - silentSince < kSilent) return {};
        if (wait.stopAsked && wait.stopAsked()) return {};
        Reading r{this, wait, x.create(display, x.root(display), -10, -10, 1, 1, 0, 0, 0), now + kWhole};
        if (!r.window) return {};
        x.select(display, r.window, PropertyChangeMask);
        Atom type = None;
        std::string bytes;
        // UTF8_STRING, else STRING: an owner of before UTF-8 may have no other.
        Got got = Ask(r, utf8, type, bytes);
        if (got == Got::Refused) got = Ask(r, XA_STRING, type, bytes);
        x.destroy(display, r.window);
        x.flush(display);
        switch (got) {
        case Got::Text: return type == XA_STRING ? FromLatin1(bytes) : bytes;
        case Got::TooLarge:
            refused = owner;
            refusedSince = Clock::now();
            throw EClipboardTooLarge(TooLarge());
        case Got::Silent:
            silent = owner;
            silentSince = Clock::now();
            return {};
        case Got::Refused:
        case Got::Stopped: return {};
        }
        return {};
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
    c.incr = c.x.intern(c.display, "INCR", False);
    c.pasted = c.x.intern(c.display, "TALLYVO_CLIPBOARD_PASTED", False);
    c.protocols = c.x.intern(c.display, "WM_PROTOCOLS", False);
    c.deleteWindow = c.x.intern(c.display, "WM_DELETE_WINDOW", False);
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11) c.program = info.info.x11.window;
    long units = c.x.extendedMaxRequest(c.display);
    if (units <= 0) units = c.x.maxRequest(c.display);
    // Past a chunk, or what one request carries, a text goes in chunks.
    c.largest = std::min(XIncrTransfers::kChunk, units > 64 ? std::size_t(units - 64) * 4 : 0);
    c.transfers = std::make_unique<XIncrTransfers>(c.display);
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
    c.held = std::make_shared<const std::string>(utf8);
    std::string latin1;
    c.isLatin1 = Latin1(utf8, latin1);
    c.latin1 = c.isLatin1 ? std::make_shared<const std::string>(std::move(latin1)) : nullptr;
    c.since = c.ServerTime();
    c.x.setOwner(c.display, c.clipboard, c.window, c.since);
    c.x.setOwner(c.display, XA_PRIMARY, c.window, c.since);
    c.owned = c.x.owner(c.display, c.clipboard) == c.window || c.x.owner(c.display, XA_PRIMARY) == c.window;
    return c.owned;
}

std::string XClipboard::Read(const PasteWait& wait) {
    Impl& c = *impl_;
    const Window owner = c.x.owner(c.display, c.clipboard);
    if (owner == None) return {};
    if (owner == c.window) return c.held ? *c.held : std::string();
    return c.ReadOther(owner, wait);
}

ClipboardHolder XClipboard::HeldBy() {
    Impl& c = *impl_;
    const Window owner = c.x.owner(c.display, c.clipboard);
    if (owner == None) return ClipboardHolder::Nobody;
    return owner == c.window ? ClipboardHolder::ThisProgram : ClipboardHolder::AnotherProgram;
}

void XClipboard::Handle(const SDL_SysWMmsg& message) {
    if (message.subsystem != SDL_SYSWM_X11) return;
    const XEvent& e = message.msg.x11.event;
    Impl& c = *impl_;
    if (e.type == SelectionRequest && e.xselectionrequest.owner == c.window)
        c.Request(e.xselectionrequest);
    else if (c.transfers->Wants(e))
        c.transfers->Handle(e);
}

} // namespace tv::win
