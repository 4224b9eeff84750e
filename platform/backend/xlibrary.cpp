/*
 * Finds X library functions by name, either through a reference an XLibrary holds until destroyed
 * or in a copy already loaded.
 */
#include "platform/backend/xlibrary.h"

#include <dlfcn.h>

namespace tv::win {

XLibrary::XLibrary() : lib_(::dlopen("libX11.so.6", RTLD_LAZY | RTLD_LOCAL)) {}

XLibrary::~XLibrary() {
    if (lib_) ::dlclose(lib_);
}

void* XLibrary::Symbol(const char* name) const { return lib_ ? ::dlsym(lib_, name) : nullptr; }

void* XLibrary::LoadedSymbol(const char* name) {
    // RTLD_NOLOAD never loads the library: null when nothing has.
    void* x11 = ::dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
    if (!x11) return nullptr;
    void* found = ::dlsym(x11, name);
    ::dlclose(x11); // whoever loaded it still holds it
    return found;
}

} // namespace tv::win
