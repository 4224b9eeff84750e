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

namespace {

using tv::fb::FbDatabase;
using tv::fb::FbStatement;

std::atomic<bool> asked{false};

// Registered beside the refusal: tells when the client's thread has got as far
// as asking, and agrees itself.
int NoteAsked(const int reason, const int, void*) {
    if (reason == fb_shutrsn_signal) asked = true;
    return 0;
}

// When the program leaves stop requests to itself: never, before the client
// library is loaded (as the station does at its start), or once it attached.
enum class Leave { Never, BeforeLoad, AfterAttach };

// Exits 0 when the attachment still reads after the stop request, 1 when the
// client shut it down, 2 when the client never asked.
void StopRequestBesideAnAttachment(Leave leave) {
    if (leave == Leave::BeforeLoad) tv::fb::LeaveStopRequestsToProgram();
    tvtest::FirebirdDatabases dbs(5);
    FbDatabase db;
    db.Open(dbs.CompanyPath(), {});
    tv::fb::AddShutdownCallback(NoteAsked, fb_shut_confirmation, nullptr);
    if (leave == Leave::AfterAttach) tv::fb::LeaveStopRequestsToProgram();
    struct sigaction set {};
    sigaction(SIGTERM, nullptr, &set);
    if (set.sa_handler == SIG_DFL) std::_Exit(3); // the client set no handler
    std::raise(SIGTERM);
    for (int i = 0; i < 500 && !asked; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (!asked) std::_Exit(2);
    // A shutdown agreed to goes on from the client's thread: give it time.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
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
