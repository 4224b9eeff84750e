/*
 * Holds a port's parity, flow-control, timeout and buffer settings, and each object pushes itself
 * to its owning port when a value really changes. Every setter first compares and returns on an
 * equal value. A real change calls back into the port only when port_ is set: ApplyDCB for parity
 * and flow control, ApplyTimeouts, or ApplyBuffer. Without a port, the object just stores values.
 * Assign copies every field from an object of the same class and hands any other source to
 * TPersistent::Assign.
 */
#include "serial/comsettings.h"

#include "serial/comport.h"

namespace tv {

// --- parity ------------------------------------------------------------------------

void TComParity::Assign(TPersistent* source) {
    // Fields are copied directly, not through the setters, so this copy triggers no Apply call on
    // the port.
    if (auto* other = dynamic_cast<TComParity*>(source)) {
        bits_ = other->bits_;
        check_ = other->check_;
        replace_ = other->replace_;
        replaceChar_ = other->replaceChar_;
        return;
    }
    TPersistent::Assign(source);
}

void TComParity::Changed() {
    if (port_) port_->ApplyDCB();
}

void TComParity::SetBits(TParityBits value) {
    if (value == bits_) return;
    bits_ = value;
    Changed();
}

void TComParity::SetCheck(bool value) {
    if (value == check_) return;
    check_ = value;
    Changed();
}

void TComParity::SetReplace(bool value) {
    if (value == replace_) return;
    replace_ = value;
    Changed();
}

void TComParity::SetReplaceChar(char value) {
    if (value == replaceChar_) return;
    replaceChar_ = value;
    Changed();
}

// --- flow control ----------------------------------------------------------------------

void TComFlowControl::Assign(TPersistent* source) {
    if (auto* other = dynamic_cast<TComFlowControl*>(source)) {
        outCTSFlow_ = other->outCTSFlow_;
        outDSRFlow_ = other->outDSRFlow_;
        controlDTR_ = other->controlDTR_;
        controlRTS_ = other->controlRTS_;
        xonXoffOut_ = other->xonXoffOut_;
        xonXoffIn_ = other->xonXoffIn_;
        dsrSensitivity_ = other->dsrSensitivity_;
        txContinueOnXoff_ = other->txContinueOnXoff_;
        xonChar_ = other->xonChar_;
        xoffChar_ = other->xoffChar_;
        return;
    }
    TPersistent::Assign(source);
}

void TComFlowControl::Changed() {
    if (port_) port_->ApplyDCB();
}

// Maps back to a preset by looking only at the four fields that presets set; DTR, DSR and the
// Xon/Xoff characters are ignored. For example, RTS handshake with CTS output flow and neither
// Xon/Xoff direction gives fcHardware. The same with XonXoffIn also on matches no line and gives
// fcCustom.
TFlowControl TComFlowControl::FlowControl() const {
    if (controlRTS_ == rtsHandshake && outCTSFlow_ && !xonXoffIn_ && !xonXoffOut_) return fcHardware;
    if (controlRTS_ == rtsDisable && !outCTSFlow_ && xonXoffIn_ && xonXoffOut_) return fcSoftware;
    if (controlRTS_ == rtsDisable && !outCTSFlow_ && !xonXoffIn_ && !xonXoffOut_) return fcNone;
    return fcCustom;
}

void TComFlowControl::SetFlowControl(TFlowControl value) {
    // fcCustom keeps all fields as they are. Every other preset first clears the four fields to
    // the fcNone state and then sets the ones it needs, so FlowControl() reads the same preset
    // back.
    if (value != fcCustom) {
        controlRTS_ = rtsDisable;
        outCTSFlow_ = false;
        xonXoffIn_ = false;
        xonXoffOut_ = false;
        if (value == fcHardware) {
            controlRTS_ = rtsHandshake;
            outCTSFlow_ = true;
        } else if (value == fcSoftware) {
            xonXoffIn_ = true;
            xonXoffOut_ = true;
        }
    }
    // Unlike the single-field setters, this runs even when nothing changed, so choosing a preset
    // always reapplies to the port.
    Changed();
}

// Each expansion defines a setter that returns on an equal value and otherwise stores the value
// and calls Changed.
#define TV_FLOW_SETTER(Setter, Type, field)                                                                            \
    void TComFlowControl::Setter(Type value) {                                                                         \
        if (value == field) return;                                                                                    \
        field = value;                                                                                                 \
        Changed();                                                                                                     \
    }
TV_FLOW_SETTER(SetOutCTSFlow, bool, outCTSFlow_)
TV_FLOW_SETTER(SetOutDSRFlow, bool, outDSRFlow_)
TV_FLOW_SETTER(SetControlDTR, TDTRFlowControl, controlDTR_)
TV_FLOW_SETTER(SetControlRTS, TRTSFlowControl, controlRTS_)
TV_FLOW_SETTER(SetXonXoffOut, bool, xonXoffOut_)
TV_FLOW_SETTER(SetXonXoffIn, bool, xonXoffIn_)
TV_FLOW_SETTER(SetDSRSensitivity, bool, dsrSensitivity_)
TV_FLOW_SETTER(SetTxContinueOnXoff, bool, txContinueOnXoff_)
TV_FLOW_SETTER(SetXonChar, char, xonChar_)
TV_FLOW_SETTER(SetXoffChar, char, xoffChar_)
#undef TV_FLOW_SETTER

// --- timeouts ------------------------------------------------------------------------------

void TComTimeouts::Assign(TPersistent* source) {
    if (auto* other = dynamic_cast<TComTimeouts*>(source)) {
        readInterval_ = other->readInterval_;
        readTotalMultiplier_ = other->readTotalMultiplier_;
        readTotalConstant_ = other->readTotalConstant_;
        writeTotalMultiplier_ = other->writeTotalMultiplier_;
        writeTotalConstant_ = other->writeTotalConstant_;
        return;
    }
    TPersistent::Assign(source);
}

// All five timeout setters share this; the value is stored as given, with no range check.
void TComTimeouts::Set(int& field, int value) {
    if (value == field) return;
    field = value;
    if (port_) port_->ApplyTimeouts();
}

void TComTimeouts::SetReadInterval(int value) { Set(readInterval_, value); }
void TComTimeouts::SetReadTotalMultiplier(int value) { Set(readTotalMultiplier_, value); }
void TComTimeouts::SetReadTotalConstant(int value) { Set(readTotalConstant_, value); }
void TComTimeouts::SetWriteTotalMultiplier(int value) { Set(writeTotalMultiplier_, value); }
void TComTimeouts::SetWriteTotalConstant(int value) { Set(writeTotalConstant_, value); }

// --- buffer ----------------------------------------------------------------------------------

void TComBuffer::Assign(TPersistent* source) {
    if (auto* other = dynamic_cast<TComBuffer*>(source)) {
        inputSize_ = other->inputSize_;
        outputSize_ = other->outputSize_;
        return;
    }
    TPersistent::Assign(source);
}

void TComBuffer::Set(int& field, int value) {
    // Odd positive sizes are rounded down to even: 1025 becomes 1024 and 1 becomes 0. Zero and
    // negative values pass unchanged.
    if (value > 0 && value % 2 != 0) --value;
    // The comparison uses the rounded value, so setting 1025 when the size is already 1024 does
    // not call ApplyBuffer.
    if (value == field) return;
    field = value;
    if (port_) port_->ApplyBuffer();
}

void TComBuffer::SetInputSize(int value) { Set(inputSize_, value); }
void TComBuffer::SetOutputSize(int value) { Set(outputSize_, value); }

} // namespace tv
