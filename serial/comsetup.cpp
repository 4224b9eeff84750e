/*
 * Runs the port setup dialog through a replaceable view factory. RunComSetupDialog builds a view,
 * binds its six combos to the port and fills them from it, then shows the view. If the user
 * accepts, it applies all six combos inside one BeginUpdate/EndUpdate bracket.
 */
#include "serial/comsetup.h"

#include <mutex>

#include "core/exceptions.h"
#include "core/stringlist.h"
#include "serial/comport.h"

namespace tv {

namespace {

std::mutex& FactoryLock() {
    static std::mutex lock;
    return lock;
}

TComSetupViewFactory& Factory() {
    static TComSetupViewFactory factory;
    return factory;
}

struct StoredCombo {
    TComProperty property;
    const char* text;
};
constexpr StoredCombo StoredCombos[6] = {
    {cpPort, "COM1"},  {cpBaudRate, "Custom"}, {cpDataBits, "5"},
    {cpStopBits, "1"}, {cpParity, "None"},     {cpFlowControl, "Hardware"},
};

} // namespace

TComSetupViewFactory SetComSetupViewFactory(TComSetupViewFactory factory) {
    std::lock_guard guard(FactoryLock());
    // The factories are swapped under the lock and the previous one is returned, so a caller can
    // restore it later.
    TComSetupViewFactory previous = std::move(Factory());
    Factory() = std::move(factory);
    return previous;
}

struct TComSetupData::List {
    TStringList items;
    // select takes the address of items, which is declared first and so is constructed before it.
    TComSelect select{&items};
};

std::function<bool(TComSetupData&)> TComSetupData::OnShowModal;

TComSetupData::TComSetupData() {
    for (int i = 0; i < 6; ++i) {
        lists_[i] = std::make_unique<List>();
        lists_[i]->select.SetComProperty(StoredCombos[i].property);
        lists_[i]->select.SetText(StoredCombos[i].text);
    }
}

TComSetupData::~TComSetupData() = default;

TComSelect& TComSetupData::Combo(int index) {
    // Indexes are 1-based: 1 to 6 map to lists_[0] to lists_[5].
    if (index < 1 || index > 6) throw EListError("List index out of bounds (" + std::to_string(index) + ")");
    return lists_[index - 1]->select;
}

// With no OnShowModal hook this returns false, so RunComSetupDialog applies nothing.
bool TComSetupData::ShowModal() { return OnShowModal ? OnShowModal(*this) : false; }

void RunComSetupDialog(TCustomComPort* port) {
    TComSetupViewFactory factory;
    {
        std::lock_guard guard(FactoryLock());
        // The factory is copied and the lock released before it runs, so a factory that calls
        // SetComSetupViewFactory does not deadlock on the non-recursive mutex.
        factory = Factory();
    }
    std::unique_ptr<TComSetupView> view = factory ? factory() : std::make_unique<TComSetupData>();
    for (int i = 1; i <= 6; ++i) view->Combo(i).SetComPort(port);
    for (int i = 1; i <= 6; ++i) view->Combo(i).UpdateSettings();
    // Settings are read into the combos even for a null port; only applying needs one.
    if (!view->ShowModal() || !port) return;
    port->BeginUpdate();
    try {
        for (int i = 1; i <= 6; ++i) view->Combo(i).ApplySettings();
    } catch (...) {
        // The bracket is closed all the same, or the port would never apply again.
        try {
            port->EndUpdate();
        } catch (...) {}
        throw;
    }
    port->EndUpdate();
}

} // namespace tv
