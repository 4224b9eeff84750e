/*
 * Runs a background thread that waits on the device for events and dispatches each event set
 * according to the port's SyncMethod. An eventfd, passed to WaitEvent, serves as the stop signal.
 */
#include "serial/comthread.h"

#include <array>
#include <cerrno>
#include <sys/eventfd.h>
#include <system_error>
#include <unistd.h>

#include "serial/comport.h"
#include "serial/comsync.h"

namespace tv {

namespace {

// The order in which the events of one set are handled.
constexpr std::array<TComEvent, 10> HandlingOrder{evError, evRxChar, evTxEmpty, evBreak, evRing,
                                                  evCTS,   evDSR,    evRxFlag,  evRLSD,  evRx80Full};

} // namespace

TComThread::TComThread(TCustomComPort& port) : port_(port) {
    stopEvent_ = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (stopEvent_ < 0) throw std::system_error(errno, std::generic_category(), "eventfd");
    // The event mask is set before the thread starts, so the first wait already uses it.
    port_.device_.SetEventMask(ComEventCodes(port_.Events()));
    thread_ = std::thread([this] { Execute(); });
}

TComThread::~TComThread() {
    // The order is signal, join, then close, because the eventfd must stay open until Execute has
    // left WaitEvent.
    Stop();
    if (thread_.joinable()) thread_.join();
    if (stopEvent_ >= 0) ::close(stopEvent_);
}

void TComThread::Stop() {
    std::uint64_t one = 1;
    [[maybe_unused]] auto n = ::write(stopEvent_, &one, sizeof one);
    std::this_thread::yield();
}

void TComThread::Execute() {
    TComDevice& device = port_.device_;
    for (;;) {
        unsigned codes = 0;
        bool stopped = false;
        // A non-zero result or the stop signal ends the loop; a wakeup with no codes just waits
        // again.
        if (device.WaitEvent(stopEvent_, codes, stopped) != 0 || stopped) break;
        if (codes) DispatchEvents(ComEventsFromCodes(codes));
    }
    device.SetEventMask(0);
    device.Purge(true, true, false);
}

void TComThread::DispatchEvents(TComEvents events) {
    TCustomComPort* port = &port_;
    switch (port_.SyncMethod()) {
    // The whole set goes to the main thread in one call, and this thread waits until it has run.
    case smThreadSync: ComSynchronize(port, [port, events] { port->DoEventsGuarded(events); }); break;
    case smWindowSync:
        for (TComEvent event : HandlingOrder) {
            if (!events.Contains(event)) continue;
            auto code = static_cast<std::uintptr_t>(ComEventCode(event));
            // Sends one message per event, in HandlingOrder. The first refusal, as when the port
            // is closing, drops the rest of the set.
            if (!ComSendMessage(port, [port, code] { port->WindowMethod(CM_COMPORTEVENT, code, 0); })) break;
        }
        break;
    // Without synchronization, the events are handled right here on the event thread.
    case smNone: port_.DoEventsGuarded(events); break;
    }
}

} // namespace tv
