/*
 * Backs a display that shows nothing with in-process queues: a wait for input takes a pending Wake
 * first, then held display input, then the next scripted step, then a real timer, and otherwise
 * posts WM_QUIT and throws once. The test helpers inject mouse, key and text input into the shared
 * message path. The Queue variants only inject, and the others also dispatch at once. The
 * clipboard is a string plus its holder, and reads of another program's text are counted.
 * g_toldStuck ties the queues together: anything that arrives clears it again.
 */
#include "platform/backend/headless.h"

#include <chrono>
#include <deque>
#include <thread>
#include <utility>

#include "core/exceptions.h"
#include "core/strutils.h"
#include "platform/window/input.h"
#include "platform/window/queue.h"
#include "platform/window/timer.h"
#include "platform/window/window.h"

namespace tv::win {
namespace {

// Function-local statics, so the queues exist on first use whatever the initialisation order;
// unlike wake_, they take no lock.
std::deque<std::function<void()>>& Script() {
    static std::deque<std::function<void()>> steps;
    return steps;
}

void Pump() { ProcessPendingMessages(); }

std::deque<std::function<void()>>& Held() {
    static std::deque<std::function<void()>> held;
    return held;
}

// What was held when the display is read; what it holds again waits for the next read.
bool ReadHeld() {
    if (Held().empty()) return false;
    // Swapping the queue out before running means input that holds more (HoldOnDisplay called from
    // inside an input) lands in the fresh queue and waits for the next read instead of running in
    // this one.
    auto held = std::exchange(Held(), {});
    for (auto& input : held) input();
    return true;
}

// The loop was told that nothing can come, and nothing came since.
bool g_toldStuck = false;

} // namespace

void HeadlessBackend::WaitForInput(long long timeoutMs) {
    {
        std::lock_guard guard(wakeLock_);
        // A consumed wake returns at once; held input and steps wait for the next call.
        if (std::exchange(wake_, false)) {
            g_toldStuck = false;
            return;
        }
    }
    if (ReadHeld()) {
        g_toldStuck = false;
        return;
    }
    auto& steps = Script();
    if (!steps.empty()) {
        g_toldStuck = false;
        // Moved out and popped before it runs, so a step that adds steps or throws leaves the
        // queue consistent.
        auto step = std::move(steps.front());
        steps.pop_front();
        step();
        return;
    }
    // With the system clock a pending timer is simply waited for; a fake
    // clock only moves when the test says so.
    if (timeoutMs >= 0 && !GetFakeClock()) {
        g_toldStuck = false;
        std::unique_lock guard(wakeLock_);
        // The predicate guards against spurious wakeups; wake_ is cleared afterwards whether it
        // fired or the timeout ran out.
        woken_.wait_for(guard, std::chrono::milliseconds(timeoutMs), [&] { return wake_; });
        wake_ = false;
        return;
    }
    // Nothing can come: no step, no timer, no thread to wake the loop. The
    // loops end (each gives way to WM_QUIT); the first wait says why, once,
    // to whoever catches it, and the waits of the loops unwinding say nothing.
    PostQuitMessage(1);
    // Example: a modal loop inside the main loop waits with nothing pending, posts WM_QUIT and
    // throws; unwinding, the outer loop's wait posts again and returns quietly because the flag is
    // already true.
    if (std::exchange(g_toldStuck, true)) return;
    throw EInvalidOperation("El bucle de mensajes espera una entrada que nunca llegará");
}

void HeadlessBackend::PollInput() {
    // Held input found by a poll counts as arrival, so a later empty wait throws again.
    if (ReadHeld()) g_toldStuck = false;
}

void HoldOnDisplay(std::function<void()> input) {
    g_toldStuck = false;
    // An empty function is dropped but still clears the stuck flag.
    if (input) Held().push_back(std::move(input));
}

void HeadlessBackend::Wake() {
    std::lock_guard guard(wakeLock_);
    wake_ = true;
    woken_.notify_all();
}

std::string HeadlessBackend::ClipboardText() {
    // Only reads while another program holds the clipboard count; after SetClipboardText, reads
    // stop counting.
    if (holder_ == ClipboardHolder::AnotherProgram) ++anotherReads_;
    return clipboard_;
}

void HeadlessBackend::SetClipboardText(const std::string& text) {
    clipboard_ = text;
    holder_ = ClipboardHolder::ThisProgram;
}

void HeadlessBackend::CopyInAnotherProgram(const std::string& text) {
    clipboard_ = text;
    holder_ = ClipboardHolder::AnotherProgram;
}

namespace {
HeadlessBackend& Headless() {
    // A backend of another type gives null here, turned into an exception.
    auto* headless = dynamic_cast<HeadlessBackend*>(&CurrentBackend());
    if (!headless) throw EInvalidOperation("La pantalla en uso no es la de las pruebas");
    return *headless;
}
} // namespace

void CopyInAnotherProgram(const std::string& utf8) { Headless().CopyInAnotherProgram(utf8); }
int AnotherProgramsReads() { return Headless().AnotherProgramsReads(); }

void ScriptStep(std::function<void()> step) {
    g_toldStuck = false;
    Script().push_back(std::move(step));
}
void ClearScript() {
    Script().clear();
    // Held input goes too, so one test's leftovers do not run in the next.
    Held().clear();
    g_toldStuck = false;
}
size_t PendingScriptSteps() { return Script().size(); }

void QueueMouseDown(int x, int y, int button) {
    InjectMouseMove(x, y);
    InjectMouseButton(button, true, x, y);
}

void QueueMouseUp(int x, int y, int button) {
    InjectMouseMove(x, y);
    InjectMouseButton(button, false, x, y);
}

void QueueClick(int x, int y, int button) {
    InjectMouseMove(x, y);
    InjectMouseButton(button, true, x, y);
    InjectMouseButton(button, false, x, y);
}

void QueueDoubleClick(int x, int y, int button) {
    QueueClick(x, y, button);
    QueueClick(x, y, button);
}

void QueueMouseMove(int x, int y) { InjectMouseMove(x, y); }

void QueueDrag(int fromX, int fromY, int toX, int toY, int steps, int button) {
    // Zero or negative steps become one, avoiding a division by zero below.
    steps = steps < 1 ? 1 : steps;
    InjectMouseMove(fromX, fromY);
    InjectMouseButton(button, true, fromX, fromY);
    for (int i = 1; i <= steps; ++i)
        InjectMouseMove(fromX + (toX - fromX) * i / steps, fromY + (toY - fromY) * i / steps);
    InjectMouseButton(button, false, toX, toY);
}

void QueueWheel(int x, int y, int delta) {
    InjectMouseMove(x, y);
    InjectMouseWheel(delta, x, y);
}

void QueueKey(int vk, bool shift, bool ctrl, bool alt) {
    // Modifiers go down in shift, ctrl, alt order and come up in reverse, nested around the key.
    if (shift) InjectKey(VK_SHIFT, true);
    if (ctrl) InjectKey(VK_CONTROL, true);
    if (alt) InjectKey(VK_MENU, true);
    InjectKey(vk, true);
    InjectKey(vk, false);
    if (alt) InjectKey(VK_MENU, false);
    if (ctrl) InjectKey(VK_CONTROL, false);
    if (shift) InjectKey(VK_SHIFT, false);
}

void QueueText(const std::string& utf8) {
    for (size_t i = 0; i < utf8.size();) {
        std::uint32_t cp = Utf8Next(utf8, i);
        // Letters and digits come with their key, as a keyboard gives them;
        // the character itself is sent as typed.
        int vk = 0;
        // Letters use their upper-case code as the key ('a', 97, gives 65); other characters get
        // no key event, only the character.
        if (cp >= 'a' && cp <= 'z')
            vk = int(cp - 32);
        else if ((cp >= 'A' && cp <= 'Z') || (cp >= '0' && cp <= '9'))
            vk = int(cp);
        else if (cp == ' ')
            vk = VK_SPACE;
        // The same kTextKey flag the desktop backend sets on keys that type characters.
        if (vk) InjectKey(vk | kTextKey, true);
        InjectChar(cp);
        if (vk) InjectKey(vk | kTextKey, false);
    }
}

void MouseDown(int x, int y, int button) {
    QueueMouseDown(x, y, button);
    Pump();
}

void MouseUp(int x, int y, int button) {
    QueueMouseUp(x, y, button);
    Pump();
}

void Click(int x, int y, int button) {
    QueueClick(x, y, button);
    Pump();
}

void DoubleClick(int x, int y, int button) {
    // Each click is dispatched before the next, unlike QueueDoubleClick, which queues all four
    // button events first.
    Click(x, y, button);
    Click(x, y, button);
}

void MoveMouse(int x, int y) {
    QueueMouseMove(x, y);
    Pump();
}

void Drag(int fromX, int fromY, int toX, int toY, int steps, int button) {
    QueueDrag(fromX, fromY, toX, toY, steps, button);
    Pump();
}

void Wheel(int x, int y, int delta) {
    QueueWheel(x, y, delta);
    Pump();
}

void PressKey(int vk, bool shift, bool ctrl, bool alt) {
    QueueKey(vk, shift, ctrl, alt);
    Pump();
}

void TypeText(const std::string& utf8) {
    QueueText(utf8);
    Pump();
}

POINT ClientPointToScreen(HWND wnd, int x, int y) {
    POINT p{x, y};
    // Example: client point (5, 5) of a window whose client area starts at screen (100, 40) gives
    // (105, 45).
    ClientToScreen(wnd, &p);
    return p;
}

} // namespace tv::win
