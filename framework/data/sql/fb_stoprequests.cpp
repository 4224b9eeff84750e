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

void Refuse() {
    static const bool registered = AddShutdownCallback(RefuseSignalShutdown, fb_shut_confirmation, nullptr);
    (void)registered;
}

} // namespace

// The client sets its handlers on the first attachment, after it is loaded:
// registering as it loads comes before them.
void LeaveStopRequestsToProgram() { WhenClientLoaded(Refuse); }

} // namespace tv::fb
