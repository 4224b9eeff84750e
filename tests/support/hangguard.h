#pragma once
// A step that must not wait forever, bounded: when it has not returned within
// the bound, the program says which step hung and ends with a failure, so a
// test that would hang fails instead of holding the run.
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace tvtest {

class HangGuard {
public:
    // Two minutes: far more than a loaded machine needs for a file of a few lines.
    explicit HangGuard(std::string step, std::chrono::seconds bound = std::chrono::seconds(120));
    ~HangGuard();
    HangGuard(const HangGuard&) = delete;
    HangGuard& operator=(const HangGuard&) = delete;

private:
    std::string step_;
    std::mutex lock_;
    std::condition_variable done_;
    bool finished_ = false;
    std::thread watcher_;
};

} // namespace tvtest
