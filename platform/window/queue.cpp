// The message queue: sending, posting, retrieval with filters, dispatch,
// keyboard translation, registered messages and modal loops.
#include "platform/window/queue.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <set>

#include "platform/backend/backend.h"
#include "platform/window/input.h"
#include "platform/window/internal.h"
#include "platform/window/paint.h"
#include "platform/window/rawinput.h"

namespace tv::win {

LRESULT Send(Window* w, UINT msg, WPARAM wp, LPARAM lp) {
    if (!W(w)) return 0;
    Message m{msg, wp, lp, 0};
    auto& d = D();
    if (w == d.appWnd && !d.appHooks.empty()) {
        auto hooks = d.appHooks;
        for (auto& [id, hook] : hooks)
            if (hook && hook(m)) return m.Result;
        if (!W(w)) return m.Result;
    }
    InvokeProcs(w, m);
    return m.Result;
}

LRESULT SendMessage(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam) { return Send(W(wnd), msg, wParam, lParam); }

void SendMessage(HWND wnd, Message& msg) { msg.Result = Send(W(wnd), msg.Msg, msg.WParam, msg.LParam); }

BOOL PostMessage(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    auto& d = D();
    if (wnd && !W(wnd)) return FALSE;
    MSG m;
    m.hwnd = wnd;
    m.message = msg;
    m.wParam = wParam;
    m.lParam = lParam;
    m.time = DWORD(d.clock->NowMs());
    m.pt = d.cursorPos;
    d.posted.push_back(m);
    return TRUE;
}

void PostQuitMessage(int exitCode) {
    auto& d = D();
    d.quitPosted = true;
    d.quitCode = exitCode;
}

namespace {

bool WindowMatches(HWND filter, HWND wnd) {
    if (!filter) return true;
    if (filter == HWND_MESSAGE_ONLY) return wnd == nullptr;
    return wnd == filter || IsChild(filter, wnd);
}

bool RangeMatches(UINT min, UINT max, UINT msg) {
    if (min == 0 && max == 0) return true;
    return msg >= min && msg <= max;
}

void UpdateKeyState(const MSG& m) {
    auto& d = D();
    auto press = [&](int vk, bool down) {
        if (vk <= 0 || vk > 255) return;
        bool lock = vk == VK_CAPITAL || vk == VK_NUMLOCK || vk == VK_SCROLL;
        if (down) {
            if (!(d.keys[vk] & 0x80) && !lock) d.keys[vk] ^= 0x01;
            d.keys[vk] |= 0x80;
        } else {
            d.keys[vk] &= ~0x80;
        }
    };
    switch (m.message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN: press(int(m.wParam), true); break;
    case WM_KEYUP:
    case WM_SYSKEYUP: press(int(m.wParam), false); break;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONDBLCLK: press(VK_LBUTTON, true); break;
    case WM_LBUTTONUP:
    case WM_NCLBUTTONUP: press(VK_LBUTTON, false); break;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
    case WM_NCRBUTTONDOWN:
    case WM_NCRBUTTONDBLCLK: press(VK_RBUTTON, true); break;
    case WM_RBUTTONUP:
    case WM_NCRBUTTONUP: press(VK_RBUTTON, false); break;
    case WM_MBUTTONDOWN:
    case WM_MBUTTONDBLCLK:
    case WM_NCMBUTTONDOWN: press(VK_MBUTTON, true); break;
    case WM_MBUTTONUP:
    case WM_NCMBUTTONUP: press(VK_MBUTTON, false); break;
    default: break;
    }
}

// An input that came to no message (a press on a window a modal one
// disables, a key with no window to take it) still leaves the button or key
// as it left it: a press handled before it must not think the button is
// still held.
void FollowDropped(const RawInput& in) {
    MSG m{};
    switch (in.kind) {
    case RawInput::ButtonDown: m.message = WM_LBUTTONDOWN + 3 * UINT(in.button); break;
    case RawInput::ButtonUp: m.message = WM_LBUTTONUP + 3 * UINT(in.button); break;
    case RawInput::KeyDown: m.message = WM_KEYDOWN; break;
    case RawInput::KeyUp: m.message = WM_KEYUP; break;
    default: return;
    }
    m.wParam = WPARAM(in.value & 0xFF);
    UpdateKeyState(m);
}

void Took(const MSG& m) {
    auto& d = D();
    d.msgTime = m.time;
    d.msgPt = m.pt;
}

// What a PeekMessage asks for, as each source of messages reads it.
struct Peek {
    DesktopState& d;
    MSG* out;
    HWND wnd;
    UINT min, max;
    bool remove;

    bool Matches(HWND w, UINT msg) const { return WindowMatches(wnd, w) && RangeMatches(min, max, msg); }
};

// A source's answer: a message for the caller, none from it, or a message
// made for another source (the hover's, posted) or input read (before a
// timer), so the look starts again from the first source.
enum class Step { Found, None, Again };

Step FromPosted(const Peek& q) {
    for (auto it = q.d.posted.begin(); it != q.d.posted.end(); ++it) {
        if (!q.Matches(it->hwnd, it->message)) continue;
        *q.out = *it;
        if (q.remove) {
            q.d.posted.erase(it);
            Took(*q.out);
        }
        return Step::Found;
    }
    return Step::None;
}

// Input gets its window only as it is taken, in turn, as a display gives it:
// a look for other messages (a handler peeking for a private message while a
// press is handled) fixes nothing about the input behind, so a capture or
// focus the handler then takes applies to it.
Step FromInput(const Peek& q) {
    auto& input = q.d.input;
    const bool anything = !q.wnd && q.min == 0 && q.max == 0;
    for (size_t i = 0; i < input.size();) {
        RawInput& in = input[i];
        if (!in.taken && !RawInputMayBecome(in, q.min, q.max)) {
            ++i;
            continue;
        }
        if (!in.taken && anything) {
            in.taken = true;
            in.dropped = !TranslateRawInput(in, in.msg, true);
        }
        if (in.dropped) {
            FollowDropped(in);
            input.erase(input.begin() + long(i));
            continue;
        }
        MSG m;
        if (in.taken)
            m = in.msg;
        else if (!TranslateRawInput(in, m, false)) {
            ++i;
            continue;
        }
        if (!q.Matches(m.hwnd, m.message)) {
            ++i;
            continue;
        }
        if (!in.taken && q.remove) {
            // Taken out of turn, as the filter asks.
            in.taken = true;
            in.dropped = !TranslateRawInput(in, in.msg, true);
            if (in.dropped || !q.Matches(in.msg.hwnd, in.msg.message)) continue;
            m = in.msg;
        }
        *q.out = m;
        if (q.remove) {
            input.erase(input.begin() + long(i));
            UpdateKeyState(*q.out);
            Took(*q.out);
        }
        return Step::Found;
    }
    return Step::None;
}

Step FromQuit(const Peek& q) {
    if (!q.d.quitPosted || !RangeMatches(q.min, q.max, WM_QUIT) || (q.wnd && q.wnd != HWND_MESSAGE_ONLY))
        return Step::None;
    *q.out = MSG{};
    q.out->message = WM_QUIT;
    q.out->wParam = WPARAM(q.d.quitCode);
    q.out->time = DWORD(q.d.clock->NowMs());
    if (q.remove) q.d.quitPosted = false;
    return Step::Found;
}

Step FromPainting(const Peek& q) {
    if (!RangeMatches(q.min, q.max, WM_PAINT) && !RangeMatches(q.min, q.max, WM_NCPAINT)) return Step::None;
    Window* filter = (q.wnd && q.wnd != HWND_MESSAGE_ONLY) ? W(q.wnd) : nullptr;
    for (int guard = 0; guard < 1000; ++guard) {
        Window* p = (q.wnd == HWND_MESSAGE_ONLY) ? nullptr : NextWindowToPaint(q.d.desktopWnd, filter);
        if (!p) break;
        bool clientDue = p->internalPaint || (p->updateRgn && RectInRegion(p->updateRgn.get(), &p->client));
        if (!clientDue) {
            // Only the frame needs painting: no WM_PAINT for that.
            PaintWindowNow(p);
            continue;
        }
        if (!RangeMatches(q.min, q.max, WM_PAINT)) break;
        *q.out = MSG{};
        q.out->hwnd = p;
        q.out->message = WM_PAINT;
        q.out->time = DWORD(q.d.clock->NowMs());
        q.out->pt = q.d.cursorPos;
        return Step::Found;
    }
    return Step::None;
}

// Posted as soon as it is due, like the system's hover timer.
Step FromHover(const Peek& q) {
    if (HoverDueIn() != 0 || q.wnd == HWND_MESSAGE_ONLY) return Step::None;
    MSG hover;
    if (TakeHover(&hover)) q.d.posted.push_back(hover);
    return Step::Again;
}

Step FromTimers(const Peek& q) {
    if (!RangeMatches(q.min, q.max, WM_TIMER)) return Step::None;
    MSG due;
    if (q.d.timerSinceInputRead && TakeDueTimer(q.wnd, &due, false)) {
        // A timer whose work outlasts its interval is due again at once: what
        // the person did meanwhile (the release that ends a drag) comes first.
        ReadInput();
        return Step::Again;
    }
    if (!TakeDueTimer(q.wnd, q.out, q.remove)) return Step::None;
    if (q.remove) {
        Took(*q.out);
        q.d.timerSinceInputRead = true;
    }
    return Step::Found;
}

} // namespace

BOOL PeekMessage(MSG* out, HWND wnd, UINT min, UINT max, UINT flags) {
    // The sources, in the order a message is taken from them. What the
    // program posted comes first, then the person's input as the display gave
    // it; the quit only once neither holds anything, so what was asked before
    // it is done. Painting, hovering and timers are made rather than queued:
    // made only when nothing else waits, a paint shows all the work before it
    // at once, and a timer never hides the input behind it.
    static constexpr Step (*kSources[])(const Peek&) = {FromPosted,   FromInput, FromQuit,
                                                        FromPainting, FromHover, FromTimers};
    const Peek q{D(), out, wnd, min, max, (flags & PM_REMOVE) != 0};
    if (!out) return FALSE;
    for (;;) {
        Step step = Step::None;
        for (auto source : kSources)
            if ((step = source(q)) != Step::None) break;
        if (step != Step::Again) return step == Step::Found ? TRUE : FALSE;
    }
}

namespace {

std::int64_t SteadyNs() {
    using namespace std::chrono;
    return duration_cast<nanoseconds>(steady_clock::now().time_since_epoch()).count();
}

} // namespace

void ReadInput() {
    auto& d = D();
    d.timerSinceInputRead = false;
    d.lastInputReadNs = SteadyNs();
    // What was painted meanwhile is shown too, but not at every look: a job
    // that repaints its progress would copy it to the display 100 times a second.
    constexpr std::int64_t kShowEveryNs = 50'000'000;
    if (d.lastInputReadNs - d.lastShownNs >= kShowEveryNs) {
        d.lastShownNs = d.lastInputReadNs;
        CurrentBackend().Present();
    }
    CurrentBackend().PollInput();
}

void LookForInput() {
    constexpr std::int64_t kEveryNs = 10'000'000;
    if (SteadyNs() - D().lastInputReadNs < kEveryNs) return;
    ReadInput();
}

BOOL WaitMessage() {
    auto& d = D();
    if (!d.afterPresent.empty()) {
        CurrentBackend().PresentNow();
        while (!d.afterPresent.empty()) {
            std::function<void()> work = std::move(d.afterPresent.front());
            d.afterPresent.pop_front();
            work();
        }
        return TRUE;
    }
    CurrentBackend().Present();
    long long timer = NextTimerDueIn(), hover = HoverDueIn();
    d.timerSinceInputRead = false;
    d.lastInputReadNs = d.lastShownNs = SteadyNs();
    CurrentBackend().WaitForInput(hover < 0 ? timer : timer < 0 ? hover : std::min(timer, hover));
    return TRUE;
}

BOOL GetMessage(MSG* msg, HWND wnd, UINT min, UINT max) {
    if (!msg) return FALSE;
    while (!PeekMessage(msg, wnd, min, max, PM_REMOVE)) WaitMessage();
    return msg->message == WM_QUIT ? FALSE : TRUE;
}

BOOL TranslateMessage(const MSG* msg) {
    if (!msg || (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN)) return FALSE;
    auto& d = D();
    int vk = int(msg->wParam);
    bool shift = d.keys[VK_SHIFT] & 0x80, ctrl = d.keys[VK_CONTROL] & 0x80;
    bool caps = d.keys[VK_CAPITAL] & 0x01;
    bool textFromBackend = (msg->lParam & KF_TEXT_FROM_BACKEND) != 0;
    std::uint32_t ch = 0;
    switch (vk) {
    case VK_RETURN: ch = 13; break;
    case VK_BACK: ch = 8; break;
    case VK_TAB: ch = 9; break;
    case VK_ESCAPE: ch = 27; break;
    default:
        if (vk >= 'A' && vk <= 'Z' && ctrl && !(msg->message == WM_SYSKEYDOWN))
            ch = std::uint32_t(vk - 'A' + 1);
        else if (textFromBackend)
            ch = 0;
        else if (vk >= 'A' && vk <= 'Z')
            ch = std::uint32_t((shift != caps) ? vk : std::tolower(vk));
        else if (vk >= '0' && vk <= '9' && !shift)
            ch = std::uint32_t(vk);
        else if (vk == VK_SPACE)
            ch = ' ';
        break;
    }
    if (!ch) return FALSE;
    MSG c = *msg;
    c.message = msg->message == WM_SYSKEYDOWN ? WM_SYSCHAR : WM_CHAR;
    c.wParam = ch;
    c.lParam &= ~KF_OFFERED; // the character is offered on its own
    d.posted.push_front(c);
    return TRUE;
}

LRESULT DispatchMessage(const MSG* msg) {
    auto& d = D();
    if (!msg) return 0;
    if (msg->message == WM_TIMER && msg->lParam == 1) {
        auto it = std::find_if(d.timers.begin(), d.timers.end(),
                               [&](auto& t) { return t.wnd == msg->hwnd && t.id == msg->wParam; });
        if (it != d.timers.end() && it->proc) {
            TIMERPROC proc = it->proc;
            proc(msg->hwnd, WM_TIMER, msg->wParam, msg->time);
            return 0;
        }
    }
    Window* w = W(msg->hwnd);
    if (!w) return 0;
    if (msg->message == WM_PAINT) {
        PaintWindowNow(w);
        return 0;
    }
    return Send(w, msg->message, msg->wParam, msg->lParam);
}

namespace {

KeyOfferProc g_keyOffer = nullptr;

// The characters the display typed with a key come as input of their own,
// just behind it.
void DropTextTypedWith(const MSG& key) {
    if (!(key.lParam & KF_TEXT_FROM_BACKEND) || (key.message != WM_KEYDOWN && key.message != WM_SYSKEYDOWN)) return;
    auto& input = D().input;
    while (!input.empty() && input.front().kind == RawInput::Char) input.pop_front();
}

} // namespace

void SetKeyOffer(KeyOfferProc offer) { g_keyOffer = offer; }

void TranslateAndDispatch(MSG& msg) {
    const UINT m = msg.message;
    if (g_keyOffer && (m == WM_KEYDOWN || m == WM_SYSKEYDOWN || m == WM_CHAR || m == WM_SYSCHAR)) {
        if (g_keyOffer(msg)) {
            DropTextTypedWith(msg);
            return;
        }
        if (!IsWindow(msg.hwnd)) return;
        msg.lParam |= KF_OFFERED;
    }
    TranslateMessage(&msg);
    DispatchMessage(&msg);
}

LONG GetMessageTime() { return LONG(D().msgTime); }

DWORD GetMessagePos() { return DWORD(MAKELPARAM(D().msgPt.x, D().msgPt.y)); }

UINT RegisterWindowMessage(const std::string& name) {
    if (name.empty()) return 0;
    auto& d = D();
    std::string key = name;
    for (auto& c : key) c = char(std::tolower(static_cast<unsigned char>(c)));
    auto it = d.registeredMessages.find(key);
    if (it != d.registeredMessages.end()) return it->second;
    UINT id = WM_REGISTERED_FIRST + UINT(d.registeredMessages.size());
    d.registeredMessages[key] = id;
    return id;
}

bool RunModalLoop(HWND wnd, const std::function<bool()>& done) {
    for (;;) {
        if (!IsWindow(wnd) || !IsWindowVisible(wnd) || (done && done())) return true;
        MSG msg;
        if (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_QUIT) {
                PostQuitMessage(int(msg.wParam));
                return false;
            }
            TranslateAndDispatch(msg);
            continue;
        }
        WaitMessage();
    }
}

void WhenShown(std::function<void()> work) {
    if (work) D().afterPresent.push_back(std::move(work));
}

void ProcessPendingMessages() {
    std::set<std::pair<HWND, UINT_PTR>> timersSeen;
    MSG msg;
    for (int guard = 0; guard < 100000 && PeekMessage(&msg, nullptr, 0, 0, PM_NOREMOVE); ++guard) {
        // A timer faster than the dispatching would keep this going forever.
        if (msg.message == WM_TIMER && !timersSeen.insert({msg.hwnd, msg.wParam}).second) break;
        if (!PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) break;
        if (msg.message == WM_QUIT) {
            PostQuitMessage(int(msg.wParam));
            break;
        }
        TranslateAndDispatch(msg);
    }
    CurrentBackend().Present();
}

} // namespace tv::win
