#pragma once
// Large texts handed to other programs in chunks, X's incremental transfer
// (INCR), as X programs hand theirs over. A requestor takes one property at a
// time, and some take no large one (Tk refuses one past about 400 KB,
// "selection property too large"): a text longer than a chunk is announced
// as INCR on the requestor's property, and each time the requestor deletes
// the property the next chunk is put there, an empty one last. A requestor
// whose window goes away, or that reads nothing for a while, ends its
// transfer; another program asking meanwhile is answered as ever.
#include <X11/Xlib.h>
#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace tv::win {

class XIncrTransfers {
public:
    // What one property carries at most (well under Tk's bound).
    static constexpr std::size_t kChunk = std::size_t(256) << 10;

    // On a display of the X library SDL loaded.
    explicit XIncrTransfers(Display* display);

    // Starts handing `bytes` over as `type` on the requestor's property, in
    // place of a transfer there before: the caller then tells the requestor.
    // False where the X library lacks a call it makes.
    bool Begin(::Window requestor, Atom property, Atom type, std::shared_ptr<const std::string> bytes);
    // Whether the event moves a transfer on: its property deleted, its
    // requestor's window gone.
    bool Wants(const XEvent& e) const;
    // Moves the transfers on for the event, and drops those that stood still
    // too long.
    void Handle(const XEvent& e);
    // The transfers under way.
    std::size_t Count() const { return transfers_.size(); }

private:
    using Clock = std::chrono::steady_clock;
    struct Transfer {
        ::Window requestor;
        Atom property, type;
        std::shared_ptr<const std::string> bytes;
        std::size_t sent = 0;
        Clock::time_point moved; // when the requestor last took a chunk
    };
    void DropStill();

    Display* display_;
    Atom incr_ = 0;
    int (*select_)(Display*, ::Window, long) = nullptr;
    int (*change_)(Display*, ::Window, Atom, Atom, int, int, const unsigned char*, int) = nullptr;
    int (*flush_)(Display*) = nullptr;
    std::vector<Transfer> transfers_;
};

} // namespace tv::win
