#include "framework/data/sql/fb_stoprequests.h"

#include <ibase.h>

#include "framework/data/sql/fb_api.h"

namespace tv::fb {

namespace {

// Asked before a shutdown begins: a non-zero answer to one asked by a signal
// refuses it.
int RefuseSignalShutdown(const int reason, const int mask, void*) {
    return mask == fb_shut_confirmation && reason == fb_shutrsn_signal ? 1 : 0;
}

} // namespace

void LeaveStopRequestsToProgram() {
    static const bool registered = [] {
        Master(); // the client's environment, prepared once
        ISC_STATUS_ARRAY status{};
        return fb_shutdown_callback(status, RefuseSignalShutdown, fb_shut_confirmation, nullptr) == 0;
    }();
    (void)registered;
}

} // namespace tv::fb
