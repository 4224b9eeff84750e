/*
 * Sets an environment variable, or removes it for a null or empty value, and the destructor
 * restores its earlier value or its absence.
 */
#include "tests/support/scopedenv.h"

#include <cstdlib>

namespace tvtest {

ScopedEnv::ScopedEnv(const char* name, const char* value) : name_(name) {
    const char* old = std::getenv(name);
    had_ = old != nullptr;
    if (old) old_ = old;
    if (value && *value)
        setenv(name, value, 1);
    else
        unsetenv(name);
}

ScopedEnv::~ScopedEnv() {
    if (had_)
        setenv(name_.c_str(), old_.c_str(), 1);
    else
        unsetenv(name_.c_str());
}

} // namespace tvtest
