// A stop request (SIGTERM) in a program that ends itself on one: the Firebird
// client's own handler, set on the first attachment, asks before it shuts the
// engine down from its thread, and is refused; the attachment keeps working
// for the program's own close. Each case runs in a child process of its own
// (the signal and the engine's state stay out of the other tests).
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <gtest/gtest.h>
#include <ibase.h>
#include <thread>

#include "framework/data/sql/fb_api.h"
#include "framework/data/sql/fb_database.h"
#include "framework/data/sql/fb_statement.h"
#include "framework/data/sql/fb_stoprequests.h"
#include "tests/support/firebird_fixture.h"
#include "tests/support/waits.h"

namespace {

using tv::fb::FbDatabase;
using tv::fb::FbStatement;

std::atomic<bool> asked{false}, finished{false};

// Registered beside the refusal: tells when the client's thread has got as far
// as asking (it agrees itself), and when a shutdown agreed to has ended.
int NoteShutdown(const int reason, const int mask, void*) {
    if (reason != fb_shutrsn_signal) return 0;
    if (mask == fb_shut_confirmation) asked = true;
    if (mask == fb_shut_finish) finished = true;
    return 0;
}

[[noreturn]] void GiveUp(int status, const char* what) {
    std::fprintf(stderr, "no %s within %lld s\n", what, static_cast<long long>(tvtest::kWaitBound.count()));
    std::_Exit(status);
}

// When the program leaves stop requests to itself: never, before the client
// library is loaded (as the station does at its start), or once it attached.
enum class Leave { Never, BeforeLoad, AfterAttach };

// Exits 0 when the attachment still reads after the stop request, 1 when the
// client shut it down, 2 when the client never asked, 4 when a shutdown it
// went on with never ended.
void StopRequestBesideAnAttachment(Leave leave) {
    if (leave == Leave::BeforeLoad) tv::fb::LeaveStopRequestsToProgram();
    tvtest::FirebirdDatabases dbs(5);
    FbDatabase db;
    db.Open(dbs.CompanyPath(), {});
    tv::fb::AddShutdownCallback(NoteShutdown, fb_shut_confirmation | fb_shut_finish, nullptr);
    if (leave == Leave::AfterAttach) tv::fb::LeaveStopRequestsToProgram();
    struct sigaction set {};
    sigaction(SIGTERM, nullptr, &set);
    if (set.sa_handler == SIG_DFL) std::_Exit(3); // the client set no handler
    std::raise(SIGTERM);
    if (!tvtest::WaitUntil([] { return asked.load(); })) GiveUp(2, "question from the client's thread");
    if (leave == Leave::Never) {
        // Agreed to, the shutdown goes on from the client's thread.
        if (!tvtest::WaitUntil([] { return finished.load(); })) GiveUp(4, "end of the client's shutdown");
    } else {
        // Refused, nothing follows the question: a shutdown that went on
        // anyway would have started within this time.
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
    }
    try {
        FbStatement q(db);
        q.Prepare("SELECT COUNT(*) FROM RDB$DATABASE");
        q.Open();
        const bool read = q.Fetch() && q.AsInt64(0) == 1;
        q.Close();
        std::fflush(nullptr);
        std::_Exit(read ? 0 : 1);
    } catch (...) {
        std::_Exit(1);
    }
}

} // namespace

TEST(StopRequests, LeftToTheProgramTheAttachmentOutlivesSigterm) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(StopRequestBesideAnAttachment(Leave::AfterAttach), testing::ExitedWithCode(0), "");
    EXPECT_EXIT(StopRequestBesideAnAttachment(Leave::BeforeLoad), testing::ExitedWithCode(0), "");
    // Without it the client shuts the attachment down: what the refusal is for.
    EXPECT_EXIT(StopRequestBesideAnAttachment(Leave::Never), testing::ExitedWithCode(1), "");
}
