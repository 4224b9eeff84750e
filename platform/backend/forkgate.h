#pragma once
// Holds a thread back while another one starts something that may fork.
//
// A fork made while a second thread is inside the allocator (or holds any
// other lock) leaves the child with that lock taken for ever; a child that
// allocates before it runs its new program then never gets there, and a
// parent reading its output waits for it for ever too. The sanitizers'
// allocator takes no lock around fork, so a sanitized program meets this
// often. The thread that would run beside the fork waits here, doing
// nothing, until the other thread has forked or says it is past where it
// could.
#include <cstdint>

namespace tv::win {

class ForkGate {
public:
    // Counts the process's forks from here on.
    ForkGate();
    ForkGate(const ForkGate&) = delete;
    ForkGate& operator=(const ForkGate&) = delete;

    // Blocks until the process forked after construction or Pass was called.
    void Wait();
    // Called by the other thread: no fork is to come from it.
    void Pass();
    // Whether the process forked after construction.
    bool Forked() const;

private:
    std::uint64_t forksBefore_;
    bool passed_ = false; // under the gates' lock
};

} // namespace tv::win
