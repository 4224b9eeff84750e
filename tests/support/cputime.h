#pragma once
// The processor time of the calling thread, as a clock. A test that promises
// a piece of work is quick (reads in linear time, refuses a file at once)
// measures it on this clock: the work's own time, not the time the machine,
// busy with other tests and builds, made it wait its turn.
#include <chrono>
#include <ctime>

namespace tvtest {

struct ThreadCpuClock {
    using duration = std::chrono::nanoseconds;
    using rep = duration::rep;
    using period = duration::period;
    using time_point = std::chrono::time_point<ThreadCpuClock>;
    static constexpr bool is_steady = true;

    static time_point now() noexcept {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return time_point(std::chrono::seconds(t.tv_sec) + std::chrono::nanoseconds(t.tv_nsec));
    }
};

} // namespace tvtest
