#include "platform/backend/xincrtransfers.h"

#include <algorithm>

#include "platform/backend/xlibrary.h"

namespace tv::win {

namespace {

// A requestor that takes no chunk for this long has stopped reading (or went
// away unseen): its transfer, and the text it holds, are let go.
constexpr auto kStill = std::chrono::seconds(30);

} // namespace

XIncrTransfers::XIncrTransfers(Display* display) : display_(display) {
    const auto intern = XLibrary::Loaded<Atom (*)(Display*, const char*, Bool)>("XInternAtom");
    select_ = XLibrary::Loaded<decltype(select_)>("XSelectInput");
    change_ = XLibrary::Loaded<decltype(change_)>("XChangeProperty");
    flush_ = XLibrary::Loaded<decltype(flush_)>("XFlush");
    if (intern && display_) incr_ = intern(display_, "INCR", False);
}

bool XIncrTransfers::Begin(::Window requestor, Atom property, Atom type, std::shared_ptr<const std::string> bytes) {
    if (!select_ || !change_ || !flush_ || !incr_ || !bytes) return false;
    DropStill();
    std::erase_if(transfers_, [&](const Transfer& t) { return t.requestor == requestor && t.property == property; });
    // Told of the property's deletions before the first can come.
    select_(display_, requestor, PropertyChangeMask | StructureNotifyMask);
    // The announcement: a lower bound of the size, one 32-bit item.
    const long size = long(std::min<std::size_t>(bytes->size(), 0x7FFFFFFF));
    change_(display_, requestor, property, incr_, 32, PropModeReplace, reinterpret_cast<const unsigned char*>(&size),
            1);
    transfers_.push_back({requestor, property, type, std::move(bytes), 0, Clock::now()});
    return true;
}

bool XIncrTransfers::Wants(const XEvent& e) const {
    return std::any_of(transfers_.begin(), transfers_.end(), [&](const Transfer& t) {
        if (e.type == DestroyNotify) return e.xdestroywindow.window == t.requestor;
        return e.type == PropertyNotify && e.xproperty.state == PropertyDelete && e.xproperty.window == t.requestor &&
               e.xproperty.atom == t.property;
    });
}

void XIncrTransfers::Handle(const XEvent& e) {
    if (e.type == DestroyNotify) {
        std::erase_if(transfers_, [&](const Transfer& t) { return t.requestor == e.xdestroywindow.window; });
    } else if (e.type == PropertyNotify && e.xproperty.state == PropertyDelete) {
        const auto t = std::find_if(transfers_.begin(), transfers_.end(), [&](const Transfer& t) {
            return t.requestor == e.xproperty.window && t.property == e.xproperty.atom;
        });
        if (t != transfers_.end()) {
            // The requestor took the announcement or the last chunk: the
            // next one, or the empty one that ends the text.
            const std::size_t n = std::min(kChunk, t->bytes->size() - t->sent);
            change_(display_, t->requestor, t->property, t->type, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(t->bytes->data() + t->sent), int(n));
            t->sent += n;
            t->moved = Clock::now();
            if (n == 0) {
                const ::Window requestor = t->requestor;
                transfers_.erase(t);
                if (std::none_of(transfers_.begin(), transfers_.end(),
                                 [&](const Transfer& o) { return o.requestor == requestor; }))
                    select_(display_, requestor, NoEventMask);
            }
            flush_(display_);
        }
    }
    DropStill();
}

void XIncrTransfers::DropStill() {
    const auto now = Clock::now();
    std::erase_if(transfers_, [&](const Transfer& t) { return now - t.moved > kStill; });
}

} // namespace tv::win
