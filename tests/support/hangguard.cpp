/*
 * A watcher thread runs for the guard's life and waits until the destructor sets finished_ or the
 * bound passes. In the second case it prints the step and ends the whole process with _Exit(1).
 */
#include "tests/support/hangguard.h"

#include <cstdio>
#include <cstdlib>

namespace tvtest {

HangGuard::HangGuard(std::string step, std::chrono::seconds bound) : step_(std::move(step)) {
    watcher_ = std::thread([this, bound] {
        std::unique_lock guard(lock_);
        // The predicate also covers a notify sent before this wait began.
        if (done_.wait_for(guard, bound, [this] { return finished_; })) return;
        std::fprintf(stderr, "FALLO: %s no terminó en %lld s\n", step_.c_str(), static_cast<long long>(bound.count()));
        std::fflush(stderr);
        std::_Exit(1);
    });
}

HangGuard::~HangGuard() {
    {
        std::lock_guard guard(lock_);
        finished_ = true;
    }
    done_.notify_all();
    watcher_.join();
}

} // namespace tvtest
