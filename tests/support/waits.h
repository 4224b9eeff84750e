#pragma once
// How long a test waits for what another thread or process does before it
// calls it lost. The suite runs as many tests at once as the machine has
// cores, often beside other builds, in the sanitized build: a step that takes
// a second alone takes ten or more there (a load of 30 on 8 cores gives each a
// quarter of a core). A minute leaves room for that, and still ends a lost
// wait with the test's own message well inside CTest's 600 s a test. The
// shell tests' bound is the same (tests/support/waits.sh).
#include <chrono>
#include <thread>

namespace tvtest {

inline constexpr std::chrono::seconds kWaitBound{60};

// Asks `done` every `step` until it answers true; false once `bound` passed
// without it.
template <class F>
bool WaitUntil(F&& done, std::chrono::milliseconds step = std::chrono::milliseconds(10),
               std::chrono::steady_clock::duration bound = kWaitBound) {
    const auto end = std::chrono::steady_clock::now() + bound;
    while (!done()) {
        if (std::chrono::steady_clock::now() >= end) return done();
        std::this_thread::sleep_for(step);
    }
    return true;
}

} // namespace tvtest
