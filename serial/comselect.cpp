/*
 * Binds a string list to one property of a serial port. SetComProperty fills the list with the
 * choices, and UpdateSettings selects the port's current value. Change records the user's pick as
 * a pending value, and ApplySettings writes it to the port, at once when autoApply_ is set. Rates,
 * parities and flow controls are listed in the words of the "cport" catalog and mapped back to
 * values on the way in. A TPortWatch registered for free notification on the port drops the link
 * when the port is freed.
 */
#include "serial/comselect.h"

#include "core/component.h"
#include "core/stringlist.h"
#include "i18n/gnugettext.h"
#include "serial/comport.h"
#include "serial/comportlist.h"

namespace tv {

// Tells the selection when its port is freed.
class TComSelect::TPortWatch : public TComponent {
public:
    explicit TPortWatch(TComSelect& select) : select_(select) {}

protected:
    void Notification(TComponent* component, TOperation operation) override {
        TComponent::Notification(component, operation);
        // Only the removal of the watched port counts; other notifications pass through.
        if (operation == opRemove && component == select_.port_) select_.PortFreed();
    }

private:
    TComSelect& select_;
};

namespace {

// The rate, parity and flow-control lists show their words ("Custom",
// "None"...) as the "cport" catalog gives them; the port and its stored
// settings keep the English names.
std::string Shown(TBaudRate value) { return TranslateTextInDomain("cport", BaudRateToStr(value)); }
std::string Shown(TParityBits value) { return TranslateTextInDomain("cport", ParityToStr(value)); }
std::string Shown(TFlowControl value) { return TranslateTextInDomain("cport", FlowControlToStr(value)); }

// The text is matched against each translated name first and otherwise parsed as the English name,
// so both forms give the same rate.
TBaudRate BaudRateOfShown(const std::string& text) {
    for (int i = 0; i < BaudRateCount; ++i)
        if (Shown(static_cast<TBaudRate>(i)) == text) return static_cast<TBaudRate>(i);
    return StrToBaudRate(text);
}

TParityBits ParityOfShown(const std::string& text) {
    for (int i = 0; i < ParityCount; ++i)
        if (Shown(static_cast<TParityBits>(i)) == text) return static_cast<TParityBits>(i);
    return StrToParity(text);
}

TFlowControl FlowControlOfShown(const std::string& text) {
    for (int i = 0; i < FlowControlCount; ++i)
        if (Shown(static_cast<TFlowControl>(i)) == text) return static_cast<TFlowControl>(i);
    return StrToFlowControl(text);
}

} // namespace

TComSelect::TComSelect(TStrings* items) : items_(items), watch_(std::make_unique<TPortWatch>(*this)) {}

TComSelect::~TComSelect() = default;

void TComSelect::SetComProperty(TComProperty value) {
    property_ = value;
    // property_ is set before the list is rebuilt, so later conversions use the new kind.
    items_->BeginUpdate();
    items_->Clear();
    switch (value) {
    case cpPort: EnumComPorts(items_); break;
    case cpBaudRate:
        for (int i = 0; i < BaudRateCount; ++i) items_->Add(Shown(static_cast<TBaudRate>(i)));
        break;
    case cpDataBits:
        for (int i = 0; i < DataBitsCount; ++i) items_->Add(DataBitsToStr(static_cast<TDataBits>(i)));
        break;
    case cpStopBits:
        for (int i = 0; i < StopBitsCount; ++i) items_->Add(StopBitsToStr(static_cast<TStopBits>(i)));
        break;
    case cpParity:
        for (int i = 0; i < ParityCount; ++i) items_->Add(Shown(static_cast<TParityBits>(i)));
        break;
    case cpFlowControl:
        for (int i = 0; i < FlowControlCount; ++i) items_->Add(Shown(static_cast<TFlowControl>(i)));
        break;
    case cpNone: break;
    }
    items_->EndUpdate();
    // An empty list (cpNone, or no ports found) gets no selection; otherwise it shows the port's
    // value, or its first item when no port is linked.
    if (items_->Count() == 0) return;
    if (port_)
        UpdateSettings();
    else
        SetItemIndex(0);
}

void TComSelect::SetComPort(TCustomComPort* value) {
    if (value == port_) return;
    // The free notification moves with the link; clearing the link leaves the selection as it is.
    if (port_) watch_->RemoveFreeNotification(port_);
    port_ = value;
    if (port_) {
        watch_->FreeNotification(port_);
        UpdateSettings();
    }
}

void TComSelect::PortFreed() {
    port_ = nullptr;
    // After the port is freed the list falls back to its first item, as with no port linked.
    if (items_->Count() > 0) SetItemIndex(0);
}

std::string TComSelect::Text() const {
    int i = ItemIndex();
    return i >= 0 && i < items_->Count() ? items_->Strings(i) : std::string();
}

void TComSelect::SetText(const std::string& value) {
    // A rate, parity or flow control given by its English name finds its entry too.
    std::string shown = value;
    // A value counts as an English name only if it survives the round trip through its string
    // conversion; then its translated word is searched as well.
    if (property_ == cpBaudRate && BaudRateToStr(StrToBaudRate(value)) == value) shown = Shown(StrToBaudRate(value));
    if (property_ == cpParity && ParityToStr(StrToParity(value)) == value) shown = Shown(StrToParity(value));
    if (property_ == cpFlowControl && FlowControlToStr(StrToFlowControl(value)) == value)
        shown = Shown(StrToFlowControl(value));
    // A value found under neither form leaves the selection unchanged.
    for (int i = 0; i < items_->Count(); ++i)
        if (items_->Strings(i) == value || items_->Strings(i) == shown) {
            SetItemIndex(i);
            return;
        }
}

void TComSelect::TakePending(const std::string& text) {
    switch (property_) {
    case cpPort: pendingPort_ = text; break;
    // Only the field for the current property changes; nothing reaches the port here.
    case cpBaudRate: baudRate_ = BaudRateOfShown(text); break;
    case cpDataBits: dataBits_ = StrToDataBits(text); break;
    case cpStopBits: stopBits_ = StrToStopBits(text); break;
    case cpParity: parity_ = ParityOfShown(text); break;
    case cpFlowControl: flowControl_ = FlowControlOfShown(text); break;
    case cpNone: break;
    }
}

void TComSelect::Change() {
    TakePending(Text());
    if (autoApply_) ApplySettings();
}

void TComSelect::ApplySettings() {
    if (!port_) return;
    switch (property_) {
    // The port's own setters decide whether an open device sees the value; a new port name reopens
    // an open port.
    case cpPort: port_->SetPort(pendingPort_); break;
    case cpBaudRate: port_->SetBaudRate(baudRate_); break;
    case cpDataBits: port_->SetDataBits(dataBits_); break;
    case cpStopBits: port_->SetStopBits(stopBits_); break;
    case cpParity: port_->Parity()->SetBits(parity_); break;
    case cpFlowControl: port_->FlowControl()->SetFlowControl(flowControl_); break;
    case cpNone: break;
    }
}

std::string TComSelect::CurrentText() const {
    // Callers make sure port_ is set, since it is dereferenced without a check.
    switch (property_) {
    case cpPort: return port_->Port();
    case cpBaudRate: return Shown(port_->BaudRate());
    case cpDataBits: return DataBitsToStr(port_->DataBits());
    case cpStopBits: return StopBitsToStr(port_->StopBits());
    case cpParity: return Shown(port_->Parity()->Bits());
    case cpFlowControl: return Shown(port_->FlowControl()->FlowControl());
    case cpNone: break;
    }
    return {};
}

void TComSelect::UpdateSettings() {
    if (!port_ || property_ == cpNone) return;
    std::string current = CurrentText();
    int index = items_->IndexOf(current);
    if (index >= 0) {
        SetItemIndex(index);
        TakePending(items_->Strings(index));
        return;
    }
    // Only ports get a second pass, since one device can be named several ways; for other
    // properties an unknown value passes -1 to SetItemIndex and keeps the old pending value.
    if (property_ == cpPort)
        for (int i = 0; i < items_->Count() && index < 0; ++i)
            if (SameComPort(items_->Strings(i), current)) index = i;
    SetItemIndex(index);
    // What the box shows is what OK stores: a port listed under its device
    // name ("COM1" as /dev/ttyS0) becomes that device, one the machine lacks
    // shows an empty box and stores nothing.
    if (index >= 0)
        TakePending(items_->Strings(index));
    else if (property_ == cpPort)
        pendingPort_.clear();
}

} // namespace tv
