/*
 * Keeps one serial port's settings and drives its device. Open acquires the device, writes the
 * buffer, line and timeout settings, starts an event thread when any events are wanted, and
 * reports the initial line states. Close undoes this and reports all lines off. Every setter
 * stores its value and then calls the matching Apply method, which reaches the device only while
 * CanApply holds. Settings made while closed, loading, designing or inside a BeginUpdate bracket
 * therefore wait for Open, Loaded or the outermost EndUpdate. Device failures surface as EComPort
 * carrying a code and the device's own error number.
 */
#include "serial/comport.h"

#include <exception>

#include "core/unitinit.h"
#include "serial/comerror.h"
#include "serial/comhandler.h"
#include "serial/comportlist.h"
#include "serial/comsetup.h"
#include "serial/comsync.h"
#include "serial/comthread.h"
#include "serial/comunit.h"

namespace tv {

TV_UNIT(serial_port, urSerialPort, &InitializeComPortUnit, &FinalizeComPortUnit)

TCustomComPort::TCustomComPort(TComponent* owner)
    : TComponent(owner), parity_(std::make_unique<TComParity>(this)),
      flowControl_(std::make_unique<TComFlowControl>(this)), timeouts_(std::make_unique<TComTimeouts>(this)),
      buffer_(std::make_unique<TComBuffer>(this)) {}

// A destructor must not let an exception escape, so any failure from Close is swallowed; on a port
// that is already closed, Close returns at once.
TCustomComPort::~TCustomComPort() {
    try {
        Close();
    } catch (...) {
        // Freeing goes on; Close has already released the device and the thread.
    }
}

// --- life ----------------------------------------------------------------------

bool TCustomComPort::CanApply() const {
    TComponentState s = ComponentState();
    // In every other case the Apply methods return silently and the values wait in the fields.
    return connected_ && updateCount_ == 0 && !s.Contains(csDesigning) && !s.Contains(csLoading);
}

// While designing or loading only the flag is stored and no device is touched; Loaded opens the
// port later if the flag was set.
void TCustomComPort::SetConnected(bool value) {
    TComponentState s = ComponentState();
    if (s.Contains(csDesigning) || s.Contains(csLoading)) {
        connected_ = value;
        return;
    }
    if (value)
        Open();
    else
        Close();
}

void TCustomComPort::Open() {
    // Opening an open port does nothing, and at design time no device is ever opened.
    if (connected_ || ComponentState().Contains(csDesigning)) return;
    FireBeforeOpen();
    OpenDeviceHandle();
    // The flag must be set before ApplySettings, because each Apply method checks CanApply and
    // would otherwise skip the device.
    connected_ = true;
    try {
        ApplySettings();
    } catch (...) {
        // A failed setting undoes the open without any close events, since OnAfterOpen has not
        // gone out yet.
        CloseDeviceHandle();
        connected_ = false;
        throw;
    }
    // The thread is created only when at least one event is selected; an empty Events set leaves
    // thread_ null.
    try {
        // Under window synchronisation the thread's messages go through the
        // hand-off queue (comsync.h), which stands in for the hidden window.
        if (!events_.Empty()) thread_ = std::make_unique<TComThread>(*this);
    } catch (...) {
        CloseDeviceHandle();
        connected_ = false;
        throw;
    }
    FireAfterOpen();
    // A port that cannot tell its lines right after opening is of no use: it
    // is closed again rather than left open behind the error.
    TComLineSignals signals;
    try {
        signals = Signals();
    } catch (...) {
        // The first failure is kept so that an error from Close cannot replace it; this Close does
        // fire the close events, because OnAfterOpen has already run.
        std::exception_ptr failure = std::current_exception();
        try {
            Close();
        } catch (...) {}
        std::rethrow_exception(failure);
    }
    // Reports the current CTS, DSR and RLSD levels once, so handlers start from the real state;
    // ring is not reported.
    FireSignals(signals);
}

// One change event per line; an empty set reports all three lines as off.
void TCustomComPort::FireSignals(TComLineSignals signals) {
    FireCTSChange(signals.Contains(lsCTS));
    FireDSRChange(signals.Contains(lsDSR));
    FireRLSDChange(signals.Contains(lsRLSD));
}

void TCustomComPort::Close() {
    if (!connected_ || ComponentState().Contains(csDesigning)) return;
    // The thread cannot wait for its own end.
    if (thread_ && thread_->IsCurrentThread()) throw EInvalidOperation("Cannot close a port from its own event thread");
    // All lines are reported off before OnBeforeClose, mirroring the report Open makes after
    // OnAfterOpen.
    FireSignals({});
    FireBeforeClose();
    // A failed purge still closes the port; the failure is reported after.
    int purgeError = device_.Purge(true, true, true);
    if (thread_) {
        // The thread may be waiting for the main thread, which waits here for
        // the thread: its hand-offs are released first.
        ComBeginClose(this);
        thread_.reset();
        ComEndClose(this);
    }
    // The device handle is closed only after the thread object is gone.
    CloseDeviceHandle();
    connected_ = false;
    FireAfterClose();
    // The purge error is raised only after OnAfterClose, so a purge failure still leaves the port
    // closed.
    if (purgeError) throw EComPort(CError_PurgeFailed, purgeError);
}

void TCustomComPort::EndUpdate() {
    // An unmatched EndUpdate is ignored, so the count never goes below zero.
    if (updateCount_ <= 0) return;
    // After BeginUpdate twice, the first EndUpdate leaves 1 and writes nothing; the second reaches
    // 0 and writes all three groups.
    if (--updateCount_ == 0) ApplySettings();
}

void TCustomComPort::Loaded() {
    TComponent::Loaded();
    if (connected_ && !ComponentState().Contains(csDesigning)) {
        // The flag is cleared first because Open returns at once on a port already marked
        // connected.
        connected_ = false;
        try {
            Open();
        } catch (...) {
            // An open failure while loading is reported instead of escaping Loaded, and the port
            // stays closed.
            ComHandleException(this);
        }
    }
}

void TCustomComPort::OpenDeviceHandle() {
    if (int error = device_.Open(DevicePath())) throw EComPort(CError_OpenFailed, error);
}

void TCustomComPort::CloseDeviceHandle() { device_.Close(); }

std::string TCustomComPort::DevicePath() const { return ComPortDevicePath(port_); }

void TCustomComPort::ApplySettings() {
    // Each step checks CanApply itself; a throw from one leaves the later groups unwritten.
    ApplyBuffer();
    ApplyDCB();
    ApplyTimeouts();
}

void TCustomComPort::ApplyDCB() {
    if (!CanApply()) return;
    TComDCB dcb;
    // Only brCustom takes the rate from CustomBaudRate; any other value goes through
    // BaudRateValue.
    dcb.BaudRate = baudRate_ == brCustom ? customBaudRate_ : BaudRateValue(baudRate_);
    // Both limits are a quarter of the input queue size: the default 1024 gives 256 for each.
    dcb.XonLim = static_cast<std::uint16_t>(buffer_->InputSize() / 4);
    dcb.XoffLim = dcb.XonLim;
    dcb.EvtChar = eventChar_;
    dcb.XonChar = flowControl_->XonChar();
    dcb.XoffChar = flowControl_->XoffChar();
    // Data bits count from five: an enum value of 3 gives 8 bits.
    dcb.ByteSize = static_cast<std::uint8_t>(5 + dataBits_);
    dcb.Parity = static_cast<std::uint8_t>(parity_->Bits());
    dcb.StopBits = static_cast<std::uint8_t>(stopBits_);
    std::uint32_t flags = dcbBinary;
    if (discardNull_) flags |= dcbNull;
    if (flowControl_->OutCTSFlow()) flags |= dcbOutxCtsFlow;
    if (flowControl_->OutDSRFlow()) flags |= dcbOutxDsrFlow;
    // Both tables are indexed by the enum value, so they must follow the orders dtrDisable,
    // dtrEnable, dtrHandshake and rtsDisable, rtsEnable, rtsHandshake, rtsToggle.
    static constexpr std::uint32_t DTRBits[] = {0, dcbDtrEnable, dcbDtrHandshake};
    static constexpr std::uint32_t RTSBits[] = {0, dcbRtsEnable, dcbRtsHandshake, dcbRtsToggle};
    flags |= DTRBits[flowControl_->ControlDTR()];
    flags |= RTSBits[flowControl_->ControlRTS()];
    if (flowControl_->XonXoffOut()) flags |= dcbOutX;
    if (flowControl_->XonXoffIn()) flags |= dcbInX;
    if (flowControl_->DSRSensitivity()) flags |= dcbDsrSensitivity;
    if (flowControl_->TxContinueOnXoff()) flags |= dcbTxContinueOnXoff;
    // The replacement character is set only when checking is on; Replace without Check has no
    // effect on the device.
    if (parity_->Check()) {
        flags |= dcbParity;
        if (parity_->Replace()) {
            flags |= dcbErrorChar;
            dcb.ErrorChar = parity_->ReplaceChar();
        }
    }
    dcb.Flags = flags;
    if (int error = device_.SetState(dcb)) throw EComPort(CError_SetStateFailed, error);
}

void TCustomComPort::ApplyTimeouts() {
    if (!CanApply()) return;
    TComDeviceTimeouts t;
    // -1 reaches the device as the all-ones value.
    t.ReadIntervalTimeout = static_cast<std::uint32_t>(timeouts_->ReadInterval());
    t.ReadTotalTimeoutMultiplier = static_cast<std::uint32_t>(timeouts_->ReadTotalMultiplier());
    t.ReadTotalTimeoutConstant = static_cast<std::uint32_t>(timeouts_->ReadTotalConstant());
    t.WriteTotalTimeoutMultiplier = static_cast<std::uint32_t>(timeouts_->WriteTotalMultiplier());
    t.WriteTotalTimeoutConstant = static_cast<std::uint32_t>(timeouts_->WriteTotalConstant());
    device_.SetTimeouts(t);
}

void TCustomComPort::ApplyBuffer() {
    if (!CanApply()) return;
    if (int error = device_.SetQueueSizes(buffer_->InputSize(), buffer_->OutputSize()))
        throw EComPort(CError_SetupComFailed, error);
}

// --- the device -----------------------------------------------------------------

int TCustomComPort::InputCount() {
    int count = 0;
    if (int error = device_.InputCount(count)) throw EComPort(CError_ClearComFailed, error);
    return count;
}

TComLineSignals TCustomComPort::Signals() {
    unsigned status = 0;
    // Each of the four modem-status bits maps to one line signal; any other bits are dropped.
    if (int error = device_.ModemStatus(status)) throw EComPort(CError_ModemStatFailed, error);
    TComLineSignals signals;
    if (status & MS_CTS_ON) signals.Include(lsCTS);
    if (status & MS_DSR_ON) signals.Include(lsDSR);
    if (status & MS_RING_ON) signals.Include(lsRing);
    if (status & MS_RLSD_ON) signals.Include(lsRLSD);
    return signals;
}

TComErrors TCustomComPort::LastErrors() {
    unsigned flags = 0;
    if (int error = device_.ClearErrors(flags)) throw EComPort(CError_ClearComFailed, error);
    TComErrors errors;
    if (flags & CE_FRAME) errors.Include(ceFrame);
    // A parity error is reported only while Parity.Check is on; with checking off the device's
    // flag is dropped.
    if ((flags & CE_RXPARITY) && parity_->Check()) errors.Include(ceRxParity);
    if (flags & CE_OVERRUN) errors.Include(ceOverrun);
    if (flags & CE_RXOVER) errors.Include(ceRxOver);
    if (flags & CE_TXFULL) errors.Include(ceTxFull);
    if (flags & CE_BREAK) errors.Include(ceBreak);
    if (flags & CE_IOE) errors.Include(ceIO);
    if (flags & CE_MODE) errors.Include(ceMode);
    return errors;
}

int TCustomComPort::Read(void* buffer, int count) {
    // A null buffer is refused only when bytes are asked for; a null buffer with a zero count goes
    // to the device.
    if (!buffer && count > 0) throw EComPort(CError_InvalidAsync);
    int done = 0;
    if (int error = device_.Read(buffer, count, done)) throw EComPort(CError_ReadFailed, error);
    return done;
}

int TCustomComPort::Write(const void* buffer, int count) {
    if (!buffer && count > 0) throw EComPort(CError_InvalidAsync);
    int done = 0;
    if (int error = device_.Write(buffer, count, done)) throw EComPort(CError_WriteFailed, error);
    return done;
}

void TCustomComPort::Purge() {
    // Unlike Close, which defers a purge error, this raises it at once.
    if (int error = device_.Purge(true, true, true)) throw EComPort(CError_PurgeFailed, error);
}

void TCustomComPort::ShowSetupDialog() { RunComSetupDialog(this); }

// --- events -----------------------------------------------------------------------

void TCustomComPort::DoEvents(TComEvents events) {
    // A handler may close the port: what is left of the set is dropped then.
    auto wants = [&](TComEvent event) { return connected_ && events.Contains(event); };
    // The order of handling is fixed whatever order the device reported the events in.
    if (wants(evError)) {
        TComErrors errors = LastErrors();
        if (!errors.Empty()) FireError(errors);
    }
    if (wants(evRxChar)) {
        int count = InputCount();
        // OnRxChar is skipped when the queue is empty by the time it is read.
        if (count > 0) FireRxChar(count);
    }
    if (wants(evTxEmpty)) FireTxEmpty();
    if (wants(evBreak)) FireBreak();
    if (wants(evRing)) FireRing();
    // Each signal event reads the modem status anew, so the level passed is the one at that
    // moment.
    if (wants(evCTS)) FireCTSChange(Signals().Contains(lsCTS));
    if (wants(evDSR)) FireDSRChange(Signals().Contains(lsDSR));
    if (wants(evRxFlag)) FireRxFlag();
    if (wants(evRLSD)) FireRLSDChange(Signals().Contains(lsRLSD));
    if (wants(evRx80Full)) FireRx80Full();
}

void TCustomComPort::DoEventsGuarded(TComEvents events) {
    try {
        DoEvents(events);
    } catch (...) {
        // A throw from a handler or a device query stops the remaining events of this set and is
        // reported instead of propagating.
        ComHandleException(this);
    }
}

void TCustomComPort::WindowMethod(unsigned msg, std::uintptr_t wParam, std::intptr_t lParam) {
    // Other messages are ignored, and a message arriving after the port closed is dropped.
    if (msg != CM_COMPORTEVENT || !connected_) return;
    DoEventsGuarded(ComEventsFromCodes(static_cast<unsigned>(wParam)));
}

// clang-format off
void TCustomComPort::FireAfterClose() { if (OnAfterClose) OnAfterClose(this); }
// Each Fire method calls its handler only when one is assigned, with the port as sender.
void TCustomComPort::FireAfterOpen() { if (OnAfterOpen) OnAfterOpen(this); }
void TCustomComPort::FireBeforeClose() { if (OnBeforeClose) OnBeforeClose(this); }
void TCustomComPort::FireBeforeOpen() { if (OnBeforeOpen) OnBeforeOpen(this); }
void TCustomComPort::FireRxChar(int count) { if (OnRxChar) OnRxChar(this, count); }
void TCustomComPort::FireRxBuf(const void* buffer, int count) { if (OnRxBuf) OnRxBuf(this, buffer, count); }
void TCustomComPort::FireTxEmpty() { if (OnTxEmpty) OnTxEmpty(this); }
void TCustomComPort::FireBreak() { if (OnBreak) OnBreak(this); }
void TCustomComPort::FireRing() { if (OnRing) OnRing(this); }
void TCustomComPort::FireRxFlag() { if (OnRxFlag) OnRxFlag(this); }
void TCustomComPort::FireCTSChange(bool onOff) { if (OnCTSChange) OnCTSChange(this, onOff); }
void TCustomComPort::FireDSRChange(bool onOff) { if (OnDSRChange) OnDSRChange(this, onOff); }
void TCustomComPort::FireError(TComErrors errors) { if (OnError) OnError(this, errors); }
void TCustomComPort::FireRLSDChange(bool onOff) { if (OnRLSDChange) OnRLSDChange(this, onOff); }
void TCustomComPort::FireRx80Full() { if (OnRx80Full) OnRx80Full(this); }
// clang-format on

// --- settings ------------------------------------------------------------------------

void TCustomComPort::SetBaudRate(TBaudRate value) {
    // The current value returns before ApplyDCB, so the device is not written; the other plain
    // setters do the same.
    if (value == baudRate_) return;
    baudRate_ = value;
    ApplyDCB();
}

void TCustomComPort::SetCustomBaudRate(int value) {
    if (value == customBaudRate_) return;
    customBaudRate_ = value;
    ApplyDCB();
}

void TCustomComPort::SetPort(const std::string& value) {
    if (value == port_) return;
    port_ = value;
    TComponentState s = ComponentState();
    // An open port is closed and reopened on the new device, and if Open then fails it stays
    // closed.
    if (connected_ && !s.Contains(csDesigning) && !s.Contains(csLoading)) {
        Close();
        Open();
    }
}

// The object setters copy through Assign and always reapply, without checking for an unchanged
// value.
void TCustomComPort::SetParity(TComParity* value) {
    parity_->Assign(value);
    ApplyDCB();
}

void TCustomComPort::SetStopBits(TStopBits value) {
    if (value == stopBits_) return;
    stopBits_ = value;
    ApplyDCB();
}

void TCustomComPort::SetDataBits(TDataBits value) {
    if (value == dataBits_) return;
    dataBits_ = value;
    ApplyDCB();
}

void TCustomComPort::SetDiscardNull(bool value) {
    if (value == discardNull_) return;
    discardNull_ = value;
    ApplyDCB();
}

void TCustomComPort::SetEventChar(char value) {
    if (value == eventChar_) return;
    eventChar_ = value;
    ApplyDCB();
}

void TCustomComPort::SetBuffer(TComBuffer* value) {
    buffer_->Assign(value);
    // Only the queue sizes are rewritten; XonLim and XoffLim, derived from the input size, change
    // on the device at the next ApplyDCB.
    ApplyBuffer();
}

void TCustomComPort::SetFlowControl(TComFlowControl* value) {
    flowControl_->Assign(value);
    ApplyDCB();
}

void TCustomComPort::SetTimeouts(TComTimeouts* value) {
    timeouts_->Assign(value);
    ApplyTimeouts();
}

void TCustomComPort::SetSyncMethod(TSyncMethod value) {
    if (value == syncMethod_) return;
    TComponentState s = ComponentState();
    // An open port refuses the change; while it is closed, designing or loading the value is
    // simply stored.
    if (connected_ && !s.Contains(csDesigning) && !s.Contains(csLoading)) throw EComPort(CError_ConnChangeProp);
    syncMethod_ = value;
}

} // namespace tv
