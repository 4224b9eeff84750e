#pragma once
// A file descriptor closed when its scope ends, whatever way it ends.
#include <unistd.h>

namespace tv {

struct Descriptor {
    int fd;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
};

} // namespace tv
