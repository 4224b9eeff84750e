#include "framework/ui/formhold.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "framework/ui/forms.h"
#include "framework/ui/uimessages.h"
#include "platform/window/queue.h"

namespace tv {

using namespace win;

namespace {

struct Hold {
    int id;
    TCustomForm* form;
    std::shared_ptr<bool> alive;
    std::function<void()> stop; // set for a job
};

// What a form was asked for while it was held.
struct Pending {
    TCustomForm* form;
    std::shared_ptr<bool> alive;
    bool free = false, close = false, activate = false;
};

struct Registry {
    std::vector<Hold> holds;
    std::vector<Pending> pending;
    int lastId = 0;
    bool settling = false;
};

Registry& R() {
    static Registry r;
    return r;
}

// Whether `owner` is the form or owns it, however far up.
bool OwnsOrIs(const TCustomForm* owner, const TComponent* c) {
    for (; c; c = c->Owner())
        if (c == owner) return true;
    return false;
}

template <class F>
void ForHolds(F f) {
    for (const Hold& h : R().holds)
        if (*h.alive) f(h);
}

bool JobOn(const TCustomForm* form) {
    bool found = false;
    ForHolds([&](const Hold& h) { found = found || (h.stop && h.form == form); });
    return found;
}

Pending& PendingOf(TCustomForm* form) {
    auto& list = R().pending;
    auto it = std::find_if(list.begin(), list.end(), [form](const Pending& p) { return *p.alive && p.form == form; });
    if (it != list.end()) return *it;
    list.push_back({form, form->Alive()});
    return list.back();
}

// Stops the jobs on the form and on the forms it owns.
void StopJobs(const TCustomForm* form) {
    std::vector<std::function<void()>> stops;
    ForHolds([&](const Hold& h) {
        if (h.stop && OwnsOrIs(form, h.form)) stops.push_back(h.stop);
    });
    for (auto& stop : stops) stop();
}

// Does what waited for holds that have ended: the close of a form whose jobs
// are over comes as a message of its own, after the job's callers returned;
// a free waits for every hold.
void Settle() {
    Registry& r = R();
    if (r.settling) return;
    r.settling = true;
    struct Done {
        ~Done() { R().settling = false; }
    } done;
    for (bool again = true; again;) {
        again = false;
        auto& list = r.pending;
        list.erase(std::remove_if(list.begin(), list.end(), [](const Pending& p) { return !*p.alive; }), list.end());
        for (std::size_t i = 0; i < list.size(); ++i) {
            Pending p = list[i];
            if (p.free) {
                if (formhold::Held(p.form)) continue;
                list.erase(list.begin() + std::ptrdiff_t(i));
                p.form->Free();
                again = true;
                break;
            }
            if (JobOn(p.form)) continue;
            list[i].close = list[i].activate = false;
            if (p.form->HandleAllocated()) {
                if (p.close) PostMessage(p.form->WindowHandle(), WM_CLOSE, 0, 0);
                if (p.activate) PostMessage(p.form->WindowHandle(), CM_ACTIVATE, 0, 0);
            }
        }
    }
    auto& list = r.pending;
    list.erase(std::remove_if(list.begin(), list.end(),
                              [](const Pending& p) { return !*p.alive || (!p.free && !p.close && !p.activate); }),
               list.end());
}

} // namespace

TFormHold::TFormHold(TCustomForm* form) : TFormHold(form, nullptr) {}

TFormHold::TFormHold(TCustomForm* form, std::function<void()> stop) {
    if (!form) return;
    id_ = ++R().lastId;
    R().holds.push_back({id_, form, form->Alive(), std::move(stop)});
}

TFormHold::~TFormHold() {
    if (!id_) return;
    auto& holds = R().holds;
    holds.erase(std::remove_if(holds.begin(), holds.end(), [this](const Hold& h) { return h.id == id_; }), holds.end());
    if (R().pending.empty()) return;
    try {
        Settle();
    } catch (...) {
        // A form's own end failing must not end the loop that held it.
    }
}

namespace formhold {

bool Held(const TCustomForm* form) {
    bool found = false;
    ForHolds([&](const Hold& h) { found = found || OwnsOrIs(form, h.form); });
    return found;
}

bool Working(const TCustomForm* form) { return JobOn(form); }

bool FreePending(const TCustomForm* form) {
    for (const Pending& p : R().pending)
        if (*p.alive && p.form == form && p.free) return true;
    return false;
}

bool DeferFree(TCustomForm* form) {
    if (!Held(form)) return false;
    PendingOf(form).free = true;
    StopJobs(form);
    return true;
}

bool DeferClose(TCustomForm* form) {
    if (!JobOn(form)) return false;
    PendingOf(form).close = true;
    StopJobs(form);
    return true;
}

bool DeferActivate(TCustomForm* form) {
    if (!JobOn(form)) return false;
    PendingOf(form).activate = true;
    return true;
}

bool Refused(const TCustomForm* form, Message& msg) {
    const UINT m = msg.Msg;
    // A key's offer to the shortcuts (CN_KEYDOWN...) is the key too.
    const bool key = (m >= WM_KEYFIRST && m <= WM_KEYLAST) || (m >= CN_BASE + WM_KEYFIRST && m <= CN_BASE + WM_KEYLAST);
    const bool input = key || (m > WM_MOUSEMOVE && m <= WM_MOUSELAST) || m == WM_CONTEXTMENU || m == WM_MOUSEACTIVATE;
    if (!input || !JobOn(form)) return false;
    if (m == WM_MOUSEACTIVATE) msg.Result = MA_NOACTIVATEANDEAT;
    return true;
}

} // namespace formhold

} // namespace tv
