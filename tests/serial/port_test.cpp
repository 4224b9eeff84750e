// The port's life on pseudo-terminal pairs: opening, line settings as the
// kernel holds them, bytes both ways, timeouts, events from the event thread,
// purge and close.
#include <asm/termbits.h>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <mutex>
#include <string>
#include <sys/ioctl.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "serial/comerror.h"
#include "serial/comhandler.h"
#include "serial/comport.h"
#include "serial/comsync.h"
#include "serial/comthread.h"
#include "tests/serial/pty.h"

using namespace tv;
using namespace std::chrono_literals;
using serialtest::PtyPair;
using serialtest::WaitFor;

namespace {

struct termios2 LineOf(const PtyPair& pty) {
    struct termios2 t {};
    // The master answers with the slave's settings.
    EXPECT_EQ(ioctl(pty.Master(), TCGETS2, &t), 0);
    return t;
}

// Counts the entries of /proc/self/task, one per thread of this process, skipping "." and ".."; it
// gives 0 when the folder cannot be opened. Tests compare counts taken before and after to see the
// event thread come and go.
int ThreadCount() {
    int n = 0;
    if (DIR* d = opendir("/proc/self/task")) {
        while (dirent* e = readdir(d))
            if (e->d_name[0] != '.') ++n;
        closedir(d);
    }
    return n;
}

// Aborts the test program when a step that must end hangs instead.
class Watchdog {
public:
    // The guard thread waits up to the limit for done_; the predicate form copes with spurious
    // wakeups and with a destructor that finishes before the wait starts. Aborting ends the whole
    // program, since a hung step could never return to the test.
    explicit Watchdog(std::chrono::seconds limit) {
        thread_ = std::thread([this, limit] {
            std::unique_lock lock(m_);
            if (!cv_.wait_for(lock, limit, [this] { return done_; })) {
                std::fprintf(stderr, "watchdog: a step hung\n");
                std::abort();
            }
        });
    }
    // Setting done_ under the mutex before notifying ensures the waiter sees it; the join means no
    // guard thread outlives the guarded scope.
    ~Watchdog() {
        {
            std::lock_guard lock(m_);
            done_ = true;
        }
        cv_.notify_all();
        thread_.join();
    }

private:
    std::mutex m_;
    std::condition_variable cv_;
    bool done_ = false;
    std::thread thread_;
};

// Hangs the pseudo-terminal's slave up under the port: its descriptor then
// fails every request with EIO, as a device that went away does.
bool HangUp(const PtyPair& pty) {
    // O_NOCTTY keeps the slave from becoming this process's controlling terminal, and O_NONBLOCK
    // keeps the open from waiting. The function gives false when either the open or the hang-up
    // fails, and callers then skip.
    int fd = open(pty.SlavePath().c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) return false;
    bool ok = ioctl(fd, TIOCVHANGUP) == 0;
    close(fd);
    return ok;
}

class PortTest : public ::testing::Test {
protected:
    // The port is declared after the pair, so it is destroyed first and closes before its device
    // goes.
    void SetUp() override { port.SetPort(pty.SlavePath()); }
    PtyPair pty;
    TComPort port;
};

} // namespace

TEST_F(PortTest, OpenAppliesTheLineSettingsAndChangesReachTheOpenDevice) {
    port.SetBaudRate(br19200);
    port.SetStopBits(sbTwoStopBits);
    port.Parity()->SetBits(prMark);
    port.FlowControl()->SetFlowControl(fcHardware);
    port.Open();
    ASSERT_TRUE(port.Connected());

    // All settings made before Open reach the device when it opens.
    auto t = LineOf(pty);
    EXPECT_EQ(t.c_ospeed, 19200u);
    EXPECT_TRUE(t.c_cflag & CSTOPB);
    // A pseudo-terminal keeps 8 bits without a parity bit whatever it is
    // told, but it keeps the mark/space choice.
    EXPECT_TRUE(t.c_cflag & CMSPAR);
    // CMSPAR together with PARODD is Linux's encoding of mark parity; prSpace below clears PARODD
    // and keeps CMSPAR.
    EXPECT_TRUE(t.c_cflag & PARODD);
    EXPECT_TRUE(t.c_cflag & CRTSCTS);
    EXPECT_FALSE(t.c_iflag & (IXON | IXOFF));

    // Each of these setters changes the open device at once, as the readback without closing
    // shows.
    port.Parity()->SetBits(prSpace);
    port.FlowControl()->SetFlowControl(fcSoftware);
    port.FlowControl()->SetXonChar(5);
    port.SetBaudRate(brCustom);
    port.SetCustomBaudRate(250000);
    t = LineOf(pty);
    EXPECT_TRUE(t.c_cflag & CMSPAR);
    EXPECT_FALSE(t.c_cflag & PARODD);
    EXPECT_FALSE(t.c_cflag & CRTSCTS);
    EXPECT_TRUE(t.c_iflag & IXON);
    EXPECT_TRUE(t.c_iflag & IXOFF);
    // Xon comes from SetXonChar; Xoff keeps its default.
    EXPECT_EQ(t.c_cc[VSTART], 5);
    EXPECT_EQ(t.c_cc[VSTOP], 19);
    EXPECT_EQ(t.c_ospeed, 250000u);
    // The line is raw: no canonical mode and no echo.
    EXPECT_EQ(t.c_lflag & (ICANON | ECHO), 0u);

    port.Close();
    EXPECT_FALSE(port.Connected());
}

TEST_F(PortTest, BytesTravelBothWaysAndPurgeDiscardsWhatWaits) {
    port.SetEvents({});
    port.Open();
    EXPECT_EQ(port.Write("hello", 5), 5);
    EXPECT_EQ(pty.Receive(5), "hello");

    pty.Send("world!");
    // The wait makes sure all six bytes are queued before the read, so the read returns them
    // together.
    ASSERT_TRUE(WaitFor([&] { return port.InputCount() == 6; }, tvtest::kWaitBound, false));
    char buf[16] = {};
    // The default timeouts return at once with what is there.
    EXPECT_EQ(port.Read(buf, sizeof buf), 6);
    EXPECT_EQ(std::string(buf, 6), "world!");
    // With nothing queued, a second read returns 0 at once instead of blocking.
    EXPECT_EQ(port.Read(buf, sizeof buf), 0);

    pty.Send("stale");
    ASSERT_TRUE(WaitFor([&] { return port.InputCount() == 5; }, tvtest::kWaitBound, false));
    // Purge drops what waits in the input queue, so both the count and the next read are zero.
    port.Purge();
    EXPECT_EQ(port.InputCount(), 0);
    EXPECT_EQ(port.Read(buf, sizeof buf), 0);
}

TEST_F(PortTest, DiscardNullDropsNulBytes) {
    port.SetEvents({});
    port.SetDiscardNull(true);
    port.Open();
    pty.Send(std::string("a\0b\0", 4));
    // InputCount sees four bytes and the read returns two, so the NUL bytes are dropped as they
    // are read, not earlier.
    ASSERT_TRUE(WaitFor([&] { return port.InputCount() == 4; }, tvtest::kWaitBound, false));
    char buf[8] = {};
    EXPECT_EQ(port.Read(buf, sizeof buf), 2);
    EXPECT_EQ(std::string(buf, 2), "ab");
}

TEST_F(PortTest, ReadAndWriteTimeouts) {
    port.SetEvents({});
    port.Open();
    char buf[64];
    using Clock = std::chrono::steady_clock;

    // A total limit: nothing comes, the read gives up after it.
    port.Timeouts()->SetReadInterval(0);
    // A 200 ms total limit with no interval: a read of 10 with no input returns 0 after about that
    // long; the 180 ms lower bound allows for timer slack.
    port.Timeouts()->SetReadTotalConstant(200);
    auto start = Clock::now();
    EXPECT_EQ(port.Read(buf, 10), 0);
    auto took = Clock::now() - start;
    EXPECT_GE(took, 180ms);
    EXPECT_LT(took, 1500ms);

    // An interval limit alone: the read ends once the line is quiet after the first byte.
    port.Timeouts()->SetReadTotalConstant(0);
    port.Timeouts()->SetReadInterval(100);
    // The three bytes are queued before the read starts, so the read returns them once the line
    // has stayed quiet for 100 ms.
    pty.Send("abc");
    start = Clock::now();
    EXPECT_EQ(port.Read(buf, 10), 3);
    EXPECT_LT(Clock::now() - start, 1500ms);

    // Interval and multiplier at the marker: wait for the first byte only.
    port.Timeouts()->SetReadInterval(-1);
    port.Timeouts()->SetReadTotalMultiplier(-1);
    port.Timeouts()->SetReadTotalConstant(2000);
    std::thread late([&] {
        std::this_thread::sleep_for(100ms);
        pty.Send("xy");
    });
    start = Clock::now();
    int got = port.Read(buf, 10);
    late.join();
    EXPECT_GE(got, 1);
    EXPECT_LT(Clock::now() - start, 1500ms);

    // Nobody reads the far end: the write stops at its limit with what went out.
    port.Timeouts()->SetWriteTotalMultiplier(0);
    port.Timeouts()->SetWriteTotalConstant(200);
    // One MiB is more than the pseudo-terminal buffers, and the master is never read, so the write
    // stalls until its 200 ms limit and returns a partial count.
    std::string big(1 << 20, 'z');
    start = Clock::now();
    int written = port.Write(big.data(), static_cast<int>(big.size()));
    took = Clock::now() - start;
    EXPECT_GT(written, 0);
    EXPECT_LT(written, static_cast<int>(big.size()));
    EXPECT_GE(took, 180ms);
    EXPECT_LT(took, 2000ms);
}

TEST_F(PortTest, LinesAndErrorCountsAreAbsentOnAPseudoTerminal) {
    port.SetEvents({});
    port.Parity()->SetCheck(true);
    port.Open();
    // A pseudo-terminal has no modem lines and keeps no error counts, so both sets are empty even
    // with parity checking on.
    EXPECT_TRUE(port.Signals().Empty());
    EXPECT_TRUE(port.LastErrors().Empty());
}

TEST_F(PortTest, OpenAndCloseRaiseTheirEventsInOrder) {
    std::vector<std::string> seen;
    port.OnBeforeOpen = [&](TObject*) { seen.push_back("BeforeOpen"); };
    port.OnAfterOpen = [&](TObject*) { seen.push_back("AfterOpen"); };
    port.OnBeforeClose = [&](TObject*) { seen.push_back("BeforeClose"); };
    port.OnAfterClose = [&](TObject*) { seen.push_back("AfterClose"); };
    port.OnCTSChange = [&](TObject*, bool on) { seen.push_back(on ? "CTS+" : "CTS-"); };
    port.OnDSRChange = [&](TObject*, bool on) { seen.push_back(on ? "DSR+" : "DSR-"); };
    port.OnRLSDChange = [&](TObject*, bool on) { seen.push_back(on ? "RLSD+" : "RLSD-"); };
    port.SetConnected(true);
    port.SetConnected(false);
    // Each open and each close reports CTS, DSR and RLSD as off, since a pseudo-terminal has none
    // of those lines; the second group comes before BeforeClose.
    EXPECT_EQ(seen, (std::vector<std::string>{"BeforeOpen", "AfterOpen", "CTS-", "DSR-", "RLSD-", "CTS-", "DSR-",
                                              "RLSD-", "BeforeClose", "AfterClose"}));
    seen.clear();
    port.Close(); // already closed: nothing
    EXPECT_TRUE(seen.empty());
}

TEST_F(PortTest, AnEventThreadRunsOnlyWhenEventsAreAsked) {
    int before = ThreadCount();
    port.SetEvents({});
    port.Open();
    // With an empty event set, opening starts no thread.
    EXPECT_EQ(ThreadCount(), before);
    port.Close();

    port.SetEvents({evRxChar});
    port.Open();
    // Asking for one event adds exactly one thread, and closing removes it.
    EXPECT_EQ(ThreadCount(), before + 1);
    port.Close();
    EXPECT_EQ(ThreadCount(), before);
}

TEST_F(PortTest, ReceiveEventUnderEachSyncMethod) {
    // The same port object is reopened under each method, with its handlers reset at the end of
    // each pass.
    for (TSyncMethod method : {smNone, smThreadSync, smWindowSync}) {
        SCOPED_TRACE(method);
        std::atomic<int> count{0};
        std::atomic<bool> onMain{false};
        const auto mainId = std::this_thread::get_id();
        port.SetEvents({evRxChar, evTxEmpty});
        port.SetSyncMethod(method);
        port.OnRxChar = [&](TObject* sender, int n) {
            EXPECT_EQ(sender, &port);
            onMain = std::this_thread::get_id() == mainId;
            char buf[16];
            // Reads at most 16 bytes per event; count gathers what arrived across events.
            count += port.Read(buf, std::min(n, 16));
        };
        std::atomic<int> txEmpty{0};
        port.OnTxEmpty = [&](TObject*) { ++txEmpty; };
        port.Open();
        pty.Send("ping");
        EXPECT_TRUE(WaitFor([&] { return count == 4; }));
        // Under smNone the handler runs on the event thread; under the other two methods it runs
        // on the main thread.
        EXPECT_EQ(onMain, method != smNone);
        // Bytes that arrive while the first lot is still unread are reported too.
        pty.Send("more");
        EXPECT_TRUE(WaitFor([&] { return count == 8; }));
        port.Write("x", 1);
        // Writing one byte raises TxEmpty once the output has drained.
        EXPECT_TRUE(WaitFor([&] { return txEmpty > 0; }));
        EXPECT_EQ(pty.Receive(1), "x");
        port.Close();
        port.OnRxChar = nullptr;
        port.OnTxEmpty = nullptr;
    }
}

TEST_F(PortTest, MissingPortRaisesCodeOneWithTheSystemCode) {
    // Both a path and a COM-style name that match no device fail in the same way.
    for (std::string name : {"/dev/tallyvo-no-such-port", "COM99"}) {
        SCOPED_TRACE(name);
        port.SetPort(name);
        try {
            port.Open();
            FAIL() << "opened";
        } catch (const EComPort& e) {
            EXPECT_EQ(e.Code(), 1);
            EXPECT_EQ(e.SystemCode(), 2);
            EXPECT_EQ(e.Message(), "Unable to open com port (win error code: 2)");
        }
        EXPECT_FALSE(port.Connected());
    }
}

TEST_F(PortTest, APortHeldOpenCannotBeOpenedTwice) {
    port.SetEvents({});
    port.Open();
    TComPort other;
    other.SetPort(pty.SlavePath());
    try {
        // While the first port holds the slave, a second open of the same device fails with code
        // 1; once the first port closes, the second opens.
        other.Open();
        FAIL() << "opened twice";
    } catch (const EComPort& e) {
        EXPECT_EQ(e.Code(), 1);
    }
    port.Close();
    EXPECT_NO_THROW(other.Open());
}

TEST_F(PortTest, SyncMethodCannotChangeWhileConnected) {
    port.Open();
    try {
        port.SetSyncMethod(smNone);
        FAIL() << "changed";
    } catch (const EComPort& e) {
        EXPECT_EQ(e.Code(), 14);
        EXPECT_EQ(e.SystemCode(), -1);
        EXPECT_EQ(e.Message(), "Cannot set property while connected");
    }
    // The rejected change leaves the default method in place; once the port is closed, the same
    // call succeeds.
    EXPECT_EQ(port.SyncMethod(), smThreadSync);
    port.Close();
    port.SetSyncMethod(smNone);
    EXPECT_EQ(port.SyncMethod(), smNone);
}

TEST_F(PortTest, ARejectedRateFailsTheOpenAndClosesTheDevice) {
    port.SetBaudRate(brCustom);
    // A custom rate of 0 is refused by the kernel with EINVAL when the open applies it, and the
    // port gives the device back.
    port.SetCustomBaudRate(0);
    try {
        port.Open();
        FAIL() << "opened";
    } catch (const EComPort& e) {
        EXPECT_EQ(e.Code(), 7);
        EXPECT_EQ(e.SystemCode(), EINVAL);
    }
    EXPECT_FALSE(port.Connected());
    // The device was let go: another port takes it.
    TComPort other;
    other.SetPort(pty.SlavePath());
    other.SetEvents({});
    EXPECT_NO_THROW(other.Open());
    other.Close();

    port.SetCustomBaudRate(4800);
    port.Open();
    // The same rate is refused when set on an already open port.
    EXPECT_THROW(port.SetCustomBaudRate(0), EComPort);
}

TEST_F(PortTest, ChangingThePortOfAnOpenPortReopensIt) {
    PtyPair second;
    port.SetEvents({});
    port.Open();
    // Changing the name of an open port closes the old device and opens the new one, so the byte
    // reaches only the second pair.
    port.SetPort(second.SlavePath());
    EXPECT_TRUE(port.Connected());
    port.Write("b", 1);
    EXPECT_EQ(second.Receive(1), "b");
    EXPECT_EQ(pty.Receive(1, 100ms), "");
}

namespace {

// Records what reaches the device: each apply made while the port can apply.
class RecordingPort : public TComPort {
public:
    using TComPort::TComPort;
    // Names of the groups applied while the port could reach the device, in call order.
    std::vector<std::string> applied;
    // Message number and wParam of each message the port's window received.
    std::vector<std::pair<unsigned, std::uintptr_t>> messages;

protected:
    // Each override notes the apply, then does the real work, so the device state and the record
    // agree.
    void ApplyBuffer() override {
        Note("Buffer");
        TComPort::ApplyBuffer();
    }
    void ApplyDCB() override {
        Note("DCB");
        TComPort::ApplyDCB();
    }
    void ApplyTimeouts() override {
        Note("Timeouts");
        TComPort::ApplyTimeouts();
    }
    void WindowMethod(unsigned msg, std::uintptr_t wParam, std::intptr_t lParam) override {
        messages.emplace_back(msg, wParam);
        TComPort::WindowMethod(msg, wParam, lParam);
    }

private:
    // Notes an apply only while the port is open and outside any update bracket, so calls that
    // cannot reach the device leave no entry.
    void Note(const char* what) {
        if (Connected() && UpdateCount() == 0) applied.push_back(what);
    }
};

} // namespace

TEST(PortUpdate, ABracketAppliesOnceAtTheOutermostEnd) {
    PtyPair pty;
    RecordingPort port;
    port.SetPort(pty.SlavePath());
    port.SetEvents({});
    port.Open();
    port.applied.clear();

    // An EndUpdate without a matching BeginUpdate leaves the count at 0 instead of going negative.
    port.EndUpdate(); // without a BeginUpdate: nothing
    EXPECT_EQ(port.UpdateCount(), 0);
    EXPECT_TRUE(port.applied.empty());

    port.BeginUpdate();
    port.BeginUpdate();
    port.SetBaudRate(br38400);
    port.Buffer()->SetInputSize(2048);
    port.Timeouts()->SetReadInterval(5);
    // The inner EndUpdate only lowers the count, so the device keeps 9600.
    port.EndUpdate();
    EXPECT_TRUE(port.applied.empty());
    EXPECT_EQ(LineOf(pty).c_ospeed, 9600u);
    // The outer EndUpdate applies each changed group once, in the order buffer, line settings,
    // timeouts.
    port.EndUpdate();
    EXPECT_EQ(port.applied, (std::vector<std::string>{"Buffer", "DCB", "Timeouts"}));
    EXPECT_EQ(LineOf(pty).c_ospeed, 38400u);

    // Unchanged values apply nothing.
    port.applied.clear();
    // Setting the rate the port already has applies nothing.
    port.SetBaudRate(br38400);
    port.Buffer()->SetInputSize(2049);
    EXPECT_TRUE(port.applied.empty());
}

TEST(PortWindowSync, EachEventOfASetIsOneMessageInHandlingOrder) {
    PtyPair pty;
    RecordingPort port;
    port.SetPort(pty.SlavePath());
    port.SetEvents({});
    // With window sync, each event is handed to the main thread as a message to the port's window.
    port.SetSyncMethod(smWindowSync);
    std::vector<std::string> fired;
    port.OnRing = [&](TObject*) { fired.push_back("Ring"); };
    port.OnRLSDChange = [&](TObject*, bool) { fired.push_back("RLSD"); };
    port.Open();
    fired.clear();
    {
        TComThread thread(port);
        // DispatchEvents runs on its own thread with the set {RLSD, Ring}, as the event thread
        // would; WaitFor lets the main thread handle the messages.
        std::thread worker([&] { thread.DispatchEvents({evRLSD, evRing}); });
        bool done = WaitFor([&] { return fired.size() == 2; });
        worker.join();
        ASSERT_TRUE(done);
    }
    // Both messages share one message number and differ only in wParam, one per event.
    EXPECT_EQ(port.messages, (std::vector<std::pair<unsigned, std::uintptr_t>>{{1025, 0x0100}, {1025, 0x0020}}));
    // Ring is handled before RLSD, although RLSD is listed first in the set.
    EXPECT_EQ(fired, (std::vector<std::string>{"Ring", "RLSD"}));
    port.Close();
}

TEST(PortClose, CloseFromTheMainThreadNeverWaitsForTheEventThreadsHandOff) {
    for (TSyncMethod method : {smWindowSync, smThreadSync}) {
        SCOPED_TRACE(method);
        PtyPair pty;
        TComPort port;
        port.SetPort(pty.SlavePath());
        port.SetSyncMethod(method);
        std::atomic<int> handled{0};
        port.OnRxChar = [&](TObject*, int) { ++handled; };
        port.Open();
        pty.Send("waiting");
        // The thread now waits for the main thread, which does not pump.
        std::this_thread::sleep_for(200ms);
        {
            Watchdog dog(tvtest::kWaitBound);
            // If Close waited on that hand-off, the watchdog would abort the program.
            port.Close();
        }
        EXPECT_FALSE(port.Connected());
        ComProcessMessages(50);
        // Even after pumping messages, the handler never runs: the hand-off pending at close is
        // dropped.
        EXPECT_EQ(handled, 0);
    }
}

TEST(PortHandlers, AFailingHandlerIsReportedAndTheThreadGoesOn) {
    PtyPair pty;
    TComPort port;
    port.SetPort(pty.SlavePath());
    std::vector<std::string> reported;
    // The handler catches failures thrown by event handlers; the previous handler is kept and
    // restored at the end.
    auto previous = SetComExceptionHandler([&](TObject* sender, std::exception_ptr error) {
        EXPECT_EQ(sender, &port);
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            reported.push_back(e.what());
        }
    });
    std::atomic<int> calls{0};
    port.OnRxChar = [&](TObject*, int) {
        char buf[16];
        port.Read(buf, sizeof buf);
        // The read comes before the throw, so the second event reports new bytes, not the same
        // ones again.
        if (++calls == 1) throw Exception("handler failed");
    };
    port.Open();
    pty.Send("1");
    EXPECT_TRUE(WaitFor([&] { return calls == 1; }));
    pty.Send("2");
    EXPECT_TRUE(WaitFor([&] { return calls == 2; }));
    port.Close();
    SetComExceptionHandler(previous);
    EXPECT_EQ(reported, std::vector<std::string>{"handler failed"});
}

TEST(PortFailures, APortWhoseDeviceGoesAwayStillClosesCompletely) {
    PtyPair pty;
    TComPort port;
    port.SetPort(pty.SlavePath());
    int before = ThreadCount();
    port.Open();
    // The hang-up needs CAP_SYS_ADMIN, so without it the test is skipped.
    if (!HangUp(pty)) GTEST_SKIP() << "hanging a terminal up needs CAP_SYS_ADMIN";
    try {
        port.Close();
        FAIL() << "the purge of a hung-up device succeeded";
    } catch (const EComPort& e) {
        // Close's purge fails with EIO and Close throws code 5, yet the port ends closed with its
        // event thread gone.
        EXPECT_EQ(e.Code(), 5);
        EXPECT_EQ(e.SystemCode(), EIO);
    }
    EXPECT_FALSE(port.Connected());
    EXPECT_EQ(ThreadCount(), before);
    // The device is free again.
    EXPECT_NO_THROW(port.Open());
    port.Close();
}

TEST(PortFailures, LinesThatCannotBeReadRightAfterOpeningCloseThePortAgain) {
    PtyPair pty;
    TComPort port;
    port.SetPort(pty.SlavePath());
    int before = ThreadCount();
    bool hungUp = false;
    // The hang-up happens inside OnAfterOpen, so the port's next step, reading the lines, fails
    // with EIO and the open throws code 11.
    port.OnAfterOpen = [&](TObject*) { hungUp = HangUp(pty); };
    bool raised = false;
    try {
        port.Open();
    } catch (const EComPort& e) {
        raised = true;
        EXPECT_EQ(e.Code(), 11);
        EXPECT_EQ(e.SystemCode(), EIO);
    }
    // Whether the hang-up worked is known only after Open, so the skip check comes here.
    if (!hungUp) GTEST_SKIP() << "hanging a terminal up needs CAP_SYS_ADMIN";
    EXPECT_TRUE(raised);
    EXPECT_FALSE(port.Connected());
    // The failed open closed the device again and left no event thread behind.
    EXPECT_EQ(ThreadCount(), before);
}

TEST(PortLoading, AStoredOpenPortOpensWhenLoadedAndReportsAFailure) {
    PtyPair pty;
    TComPort port;
    port.SetPort(pty.SlavePath());
    port.SetEvents({});
    // Marking the port as loading makes SetConnected only record the wish; Loaded then opens it.
    port.IncludeState(csLoading);
    port.SetConnected(true);
    EXPECT_TRUE(port.Connected()); // only stored while loading
    port.Loaded();
    EXPECT_TRUE(port.Connected());
    port.Write("L", 1);
    EXPECT_EQ(pty.Receive(1), "L");
    port.Close();

    TObject* sender = nullptr;
    // A failure during Loaded does not throw; it goes to the handler with the failing port as
    // sender.
    auto previous = SetComExceptionHandler([&](TObject* s, std::exception_ptr) { sender = s; });
    TComPort broken;
    broken.SetPort("/dev/tallyvo-no-such-port");
    broken.IncludeState(csLoading);
    broken.SetConnected(true);
    EXPECT_NO_THROW(broken.Loaded());
    SetComExceptionHandler(previous);
    EXPECT_EQ(sender, &broken);
    EXPECT_FALSE(broken.Connected());
}

TEST(PortClose, AHandlerMayCloseItsPort) {
    PtyPair pty;
    TComPort port;
    port.SetPort(pty.SlavePath());
    std::mutex lock;
    std::vector<std::string> reported;
    auto previous = SetComExceptionHandler([&](TObject*, std::exception_ptr error) {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            std::lock_guard guard(lock);
            reported.push_back(e.what());
        }
    });
    // Copies the reports under the lock, since the event thread may be adding one while the test
    // reads.
    auto reports = [&] {
        std::lock_guard guard(lock);
        return reported;
    };
    std::atomic<int> calls{0};
    // Under the default thread sync the handler runs on the main thread, so Close can wait for the
    // event thread to end.
    port.OnRxChar = [&](TObject*, int) {
        ++calls;
        port.Close();
    };
    port.SetEvents({evRxChar, evCTS});
    port.Open();
    pty.Send("bye");
    {
        Watchdog dog(tvtest::kWaitBound);
        // The watchdog aborts the program if that close hangs.
        EXPECT_TRUE(WaitFor([&] { return !port.Connected(); }));
    }
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(reports().empty());

    // On the event thread itself the port cannot wait for that thread: it
    // says so instead of ending the program.
    port.SetSyncMethod(smNone);
    calls = 0;
    port.Open();
    pty.Send("again");
    EXPECT_TRUE(WaitFor([&] { return calls == 1 && !reports().empty(); }, tvtest::kWaitBound, false));
    EXPECT_EQ(reports(), std::vector<std::string>{"Cannot close a port from its own event thread"});
    EXPECT_TRUE(port.Connected());
    // The handler is removed before the main thread closes, so the close is not reported again.
    port.OnRxChar = nullptr;
    port.Close();
    SetComExceptionHandler(previous);
}

TEST_F(PortTest, TheInputQueueReportsWhenItIsFourFifthsFull) {
    std::atomic<int> full{0}, reported{0};
    port.OnRx80Full = [&](TObject*) { ++full; };
    // One thread reports in order: once a later byte is reported, every look at the earlier ones is over.
    port.OnRxChar = [&](TObject*, int count) { reported = count; };
    port.SetEvents({evRxChar, evRx80Full});
    port.SetSyncMethod(smNone);
    // A 100-byte input queue makes four fifths 80 bytes: 50 plus 1 queued stays below it, and 40
    // more bring the total to 91, which crosses it.
    port.Buffer()->SetInputSize(100);
    port.Open();
    pty.Send(std::string(50, 'a'));
    ASSERT_TRUE(WaitFor([&] { return port.InputCount() == 50; }, tvtest::kWaitBound, false));
    pty.Send("c");
    ASSERT_TRUE(WaitFor([&] { return reported == 51; }, tvtest::kWaitBound, false));
    EXPECT_EQ(full, 0);
    pty.Send(std::string(40, 'b'));
    EXPECT_TRUE(WaitFor([&] { return full == 1; }, tvtest::kWaitBound, false));
    pty.Send("d");
    // The 92nd byte arrives while the queue is still above 80 and raises no second report; the
    // queue is never read, so the count includes all earlier bytes.
    ASSERT_TRUE(WaitFor([&] { return reported == 92; }, tvtest::kWaitBound, false));
    EXPECT_EQ(full, 1); // once per filling, not on every look
    port.Close();
}
