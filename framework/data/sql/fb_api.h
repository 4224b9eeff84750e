#pragma once
// Access to the Firebird client library's object interface: the master
// interface, its utilities, and a status holder that turns failures into
// EFirebirdError. The first use prepares the environment the embedded engine
// needs (a lock folder the process may write) and loads the library: the
// station shows its login before it needs a database, so the library and its
// start-up stay out of the program's own.
#include <cstdint>
#include <firebird/Interface.h>
#include <memory>

namespace tv::fb {

// Raises EFirebirdError when the client library cannot be loaded.
Firebird::IMaster* Master();
Firebird::IUtil* Util();
Firebird::IProvider* Provider();

// The client's fb_interpret and fb_shutdown_callback, through the loaded library.
int Interpret(char* buffer, unsigned size, const std::intptr_t** vector);
bool AddShutdownCallback(int (*callback)(int reason, int mask, void* arg), int mask, void* arg);

// Before the embedded engine opens a database: raises EFirebirdError, in
// Spanish and naming the folder, when the disk of the engine's lock folder
// has no room for the files the engine maps there.
void CheckEngineRoom();

// Runs `hook` once the library is loaded: now when it already is.
void WhenClientLoaded(void (*hook)());

// Where a failure came from decides the shape of its text.
enum class ErrorSource { Connect, Statement };

// One status per call site; Check() raises EFirebirdError when the last call failed.
class Status {
public:
    Status();
    ~Status();
    Status(const Status&) = delete;
    Status& operator=(const Status&) = delete;

    Firebird::CheckStatusWrapper* operator&() { return &wrapper_; }
    bool Failed() const;
    void Check(ErrorSource source = ErrorSource::Statement);
    void Clear() { wrapper_.init(); }

private:
    Firebird::IStatus* status_;
    Firebird::CheckStatusWrapper wrapper_;
};

// Releases a reference-counted Firebird interface, or disposes a disposable one.
struct Releaser {
    template <class T>
    void operator()(T* p) const {
        if constexpr (requires { p->release(); })
            p->release();
        else
            p->dispose();
    }
};
template <class T>
using Ref = std::unique_ptr<T, Releaser>;

} // namespace tv::fb
