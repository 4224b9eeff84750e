#pragma once
// The X library, loaded as SDL loads it: the program does not link it for the
// few calls the desktop backend makes itself. It is the same library SDL
// uses, with the same error handlers; a handle keeps it loaded.
namespace tv::win {

class XLibrary {
public:
    XLibrary();
    ~XLibrary();
    XLibrary(const XLibrary&) = delete;
    XLibrary& operator=(const XLibrary&) = delete;

    explicit operator bool() const { return lib_ != nullptr; }
    // A function of the library, null when it is not loaded.
    template <typename F>
    F Get(const char* name) const {
        return reinterpret_cast<F>(Symbol(name));
    }
    // A function of the library where something (SDL, a handle) has loaded
    // it, else null.
    template <typename F>
    static F Loaded(const char* name) {
        return reinterpret_cast<F>(LoadedSymbol(name));
    }

private:
    void* Symbol(const char* name) const;
    static void* LoadedSymbol(const char* name);
    void* lib_ = nullptr;
};

} // namespace tv::win
