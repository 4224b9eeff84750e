#pragma once
// The running test run again in a new process of its own program, for what a
// test cannot undo or must not risk in its own: the client library, loaded
// once per process; the engine's lock folder, chosen at its first use; a
// fault that ends the process. The child runs the same test, which asks
// InChildRun() to take the child's part.
#include <cstddef>
#include <string>
#include <vector>

namespace tvtest {

struct ChildOptions {
    // "NAME=value" sets a variable for the child, "NAME" removes it.
    std::vector<std::string> env;
    // When not empty: the child gets a mount namespace of its own, where a
    // tmpfs of `tmpfsBytes` is mounted at this existing folder (root only).
    std::string tmpfs;
    std::size_t tmpfsBytes = 0;
};

struct ChildRun {
    bool started = false; // false: the child could not be started or set up (`output` says why)
    bool exited = false;  // ended by itself, not by a signal
    int status = -1;      // its exit status, or the signal that ended it
    std::string output;   // what it wrote on both outputs
    bool Passed() const { return started && exited && status == 0; }
    // How it ended and what it wrote, for a failure's message.
    std::string Describe() const;
};

// Whether this process is the child run of the current test.
bool InChildRun();

// Runs the current test again in a child process with `options`, and waits
// for its end (ten minutes at most; then it is killed).
ChildRun RunTestInChild(const ChildOptions& options = {});

// Empty when a test may mount a file system of its own (RunTestInChild's
// tmpfs); else why not.
std::string WhyNoOwnMounts();

// Writes `file` until its file system has no room left.
void FillFileSystem(const std::string& file);

} // namespace tvtest
