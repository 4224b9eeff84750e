#include "platform/backend/xinputwait.h"

#include <X11/Xlib.h>
#include <algorithm>
#include <climits>
#include <cstdint>
#include <poll.h>
#include <unistd.h>

#include "platform/backend/xlibrary.h"

namespace tv::win {

void WaitForXInput(void* display, int wake, long long timeoutMs) {
    static const auto connection = XLibrary::Loaded<int (*)(Display*)>("XConnectionNumber");
    static const auto queued = XLibrary::Loaded<int (*)(Display*, int)>("XEventsQueued");
    if (!connection || !queued || !display) return;
    Display* d = static_cast<Display*>(display);
    // What was asked is sent first, and what came with an answer already is
    // in the library's queue: the descriptor would not show it.
    if (queued(d, QueuedAfterFlush) > 0) return;
    pollfd watched[2] = {{connection(d), POLLIN, 0}, {wake, POLLIN, 0}};
    const int timeout = timeoutMs < 0 ? -1 : int(std::min<long long>(timeoutMs, INT_MAX));
    if (::poll(watched, 2, timeout) > 0 && (watched[1].revents & POLLIN)) {
        std::uint64_t count = 0;
        ssize_t ignored = ::read(wake, &count, sizeof count);
        (void)ignored;
    }
}

} // namespace tv::win
