/*
 * Opens a pseudo-terminal master so a test can act as the far end of a serial line, with the
 * slave's path given to the port under test. Send and Receive loop over the nonblocking master and
 * wait in poll whenever it has nothing to give or take. WaitFor checks a condition until a
 * deadline, either running tv::ComProcessMessages or sleeping between checks.
 */
#include "tests/serial/pty.h"

#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <stdlib.h>
#include <thread>
#include <unistd.h>

#include "serial/comsync.h"

namespace serialtest {

PtyPair::PtyPair() {
    master_ = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    // If any of the three steps fails, the constructor throws runtime_error, so a built pair has a
    // granted and unlocked master whose slave can be opened.
    if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0) throw std::runtime_error("no pseudo-terminal");
    char name[128];
    if (ptsname_r(master_, name, sizeof name) != 0) throw std::runtime_error("no pseudo-terminal name");
    slavePath_ = name;
    // Nonblocking, so read and write never stall; Send and Receive do their waiting in poll, with
    // their own bounds.
    fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
}

PtyPair::~PtyPair() {
    if (master_ >= 0) close(master_);
}

void PtyPair::Send(const std::string& bytes) {
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        // A partial write moves sent forward. Zero or an error, such as EAGAIN when the line's
        // buffer is full, waits up to 100 ms for room and tries again. There is no deadline.
        ssize_t n = write(master_, bytes.data() + sent, bytes.size() - sent);
        if (n > 0)
            sent += static_cast<std::size_t>(n);
        else {
            pollfd p{master_, POLLOUT, 0};
            poll(&p, 1, 100);
        }
    }
}

std::string PtyPair::Receive(std::size_t count, std::chrono::milliseconds timeout) {
    std::string got;
    auto deadline = std::chrono::steady_clock::now() + timeout;
    while (got.size() < count && std::chrono::steady_clock::now() < deadline) {
        char buf[4096];
        // Asks only for the bytes still missing: with a count of 10 and 4 already read, it reads
        // at most 6, so it never goes past count.
        ssize_t n = read(master_, buf, std::min(sizeof buf, count - got.size()));
        if (n > 0) {
            got.append(buf, static_cast<std::size_t>(n));
            continue;
        }
        pollfd p{master_, POLLIN, 0};
        // With no data, it waits up to 20 ms before checking the deadline again, so after the
        // timeout the result can be shorter than count or empty.
        poll(&p, 1, 20);
    }
    return got;
}

bool WaitFor(const std::function<bool()>& done, std::chrono::milliseconds timeout, bool pump) {
    auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!done()) {
        // done is checked before the deadline, so a condition that is already true returns true
        // even with a zero timeout.
        if (std::chrono::steady_clock::now() >= deadline) return false;
        // With pump, ComProcessMessages(10) lets hand-offs queued for this thread run while
        // waiting; without it the loop only sleeps 5 ms per round.
        if (pump)
            tv::ComProcessMessages(10);
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

} // namespace serialtest
