#include "platform/backend/forkgate.h"

#include <condition_variable>
#include <mutex>
#include <pthread.h>

namespace tv::win {

namespace {

// Shared by every gate: the process's forks, counted by a fork handler.
struct Gates {
    std::mutex lock;
    std::condition_variable changed;
    std::uint64_t forks = 0; // under lock
};

Gates& Shared() {
    // Never destroyed: a fork during the program's exit still finds it.
    static Gates* gates = [] {
        auto* g = new Gates;
        // Runs in the forking thread of the parent, once the child exists.
        pthread_atfork(
            nullptr,
            [] {
                Gates& s = Shared();
                {
                    std::lock_guard guard(s.lock);
                    ++s.forks;
                }
                s.changed.notify_all();
            },
            nullptr);
        return g;
    }();
    return *gates;
}

} // namespace

ForkGate::ForkGate() {
    Gates& s = Shared();
    std::lock_guard guard(s.lock);
    forksBefore_ = s.forks;
}

void ForkGate::Wait() {
    Gates& s = Shared();
    std::unique_lock guard(s.lock);
    s.changed.wait(guard, [&] { return passed_ || s.forks != forksBefore_; });
}

void ForkGate::Pass() {
    Gates& s = Shared();
    {
        std::lock_guard guard(s.lock);
        passed_ = true;
    }
    s.changed.notify_all();
}

bool ForkGate::Forked() const {
    Gates& s = Shared();
    std::lock_guard guard(s.lock);
    return s.forks != forksBefore_;
}

} // namespace tv::win
