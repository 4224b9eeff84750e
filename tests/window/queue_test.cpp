/*
 * Tests of the message queue: PeekMessage filtering and removal, WM_QUIT ordering, message time,
 * registered message ids, character translation, nested modal loops, and work run once the desktop
 * is shown. Script steps queued with ScriptStep run whenever a loop would wait for input. A wait
 * with no step left throws instead of blocking, so each test must queue exactly the steps its
 * loops consume. The fixture's clock, log and hook are shared by everything inside one test.
 */
#include "fixture.h"

using namespace tvtest;

TEST_F(DesktopTest, PeekMessageFilters) {
    HWND a = Make(WS_POPUP, 0, 0, 10, 10);
    HWND child = Make(WS_CHILD, 0, 0, 5, 5, a);
    HWND b = Make(WS_POPUP, 0, 0, 10, 10);
    // Each post is tagged by its wParam, so the checks below can tell which message came back.
    PostMessage(b, WM_USER + 1, 1, 0);
    PostMessage(child, WM_USER + 2, 2, 0);
    PostMessage(a, WM_APP, 3, 0);
    PostMessage(nullptr, WM_USER + 3, 4, 0);
    MSG m;
    // A range: the first posted message inside it.
    ASSERT_TRUE(PeekMessage(&m, nullptr, WM_APP, WM_APP, PM_NOREMOVE));
    EXPECT_EQ(m.wParam, 3u);
    // A window: itself and its children only.
    ASSERT_TRUE(PeekMessage(&m, a, 0, 0, PM_REMOVE));
    // The child's message was posted before a's, and filtering by a also matches a's children, so
    // the child's message comes out first.
    EXPECT_EQ(m.hwnd, child);
    ASSERT_TRUE(PeekMessage(&m, a, 0, 0, PM_REMOVE));
    EXPECT_EQ(m.hwnd, a);
    EXPECT_FALSE(PeekMessage(&m, a, 0, 0, PM_REMOVE));
    // Messages posted to no window.
    ASSERT_TRUE(PeekMessage(&m, HWND_MESSAGE_ONLY, 0, 0, PM_REMOVE));
    EXPECT_EQ(m.wParam, 4u);
    // PM_NOREMOVE leaves it for the next call.
    ASSERT_TRUE(PeekMessage(&m, nullptr, 0, 0, PM_NOREMOVE));
    ASSERT_TRUE(PeekMessage(&m, nullptr, 0, 0, PM_REMOVE));
    // b's message is the only one left, because the two filtered removals and the message-only
    // removal took the others.
    EXPECT_EQ(m.hwnd, b);
    EXPECT_FALSE(PeekMessage(&m, nullptr, 0, 0, PM_REMOVE));
}

TEST_F(DesktopTest, QuitMessageTimeAndRegisteredMessages) {
    HWND a = Make(WS_POPUP, 0, 0, 10, 10);
    PostMessage(a, WM_USER, 0, 0);
    PostQuitMessage(3);
    clock->Advance(5);
    MSG m;
    ASSERT_TRUE(GetMessage(&m, nullptr, 0, 0));
    EXPECT_EQ(m.message, WM_USER) << "posted messages come before WM_QUIT";
    EXPECT_EQ(GetMessageTime(), LONG(100000));
    // GetMessage returns false when it takes WM_QUIT, which still fills m; its wParam carries the
    // code given to PostQuitMessage.
    EXPECT_FALSE(GetMessage(&m, nullptr, 0, 0));
    EXPECT_EQ(m.message, WM_QUIT);
    EXPECT_EQ(m.wParam, 3u);
    UINT r1 = RegisterWindowMessage("SM_ALPHACMD_X");
    // Registered ids start at 0xC000. The next line shows that names are compared without regard
    // to case.
    EXPECT_GE(r1, 0xC000u);
    EXPECT_EQ(RegisterWindowMessage("sm_alphacmd_x"), r1);
    EXPECT_NE(RegisterWindowMessage("other"), r1);
}

TEST_F(DesktopTest, TranslateMessageMakesCharacters) {
    HWND w = Make(WS_POPUP | WS_VISIBLE, 0, 0, 50, 50);
    SetFocus(w);
    ClearLog();
    PressKey('A');
    PressKey('A', true);
    PressKey(VK_RETURN);
    PressKey('C', false, true);
    TypeText("ñ€");
    std::vector<WPARAM> chars;
    for (auto& l : log)
        if (l.msg == WM_CHAR) chars.push_back(l.wp);
    // 'A' alone gives 'a', with Shift 'A', Return 13, and Ctrl+C the control code 3; the typed
    // text arrives as the code units 0xF1 and 0x20AC.
    EXPECT_EQ(chars, (std::vector<WPARAM>{'a', 'A', 13, 3, 0xF1, 0x20AC}));
    // The six downs are A, Shift, A, Return, Ctrl and C; TypeText adds no WM_KEYDOWN.
    EXPECT_EQ(Count(w, WM_KEYDOWN), 6u); // with the Shift and Ctrl presses
}

TEST_F(DesktopTest, NestedModalLoopsEndWhenTheirWindowsClose) {
    HWND outer = Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 100, 100);
    HWND inner = nullptr;
    std::vector<std::string> trace;
    // On outer's WM_USER the handler opens inner and runs a second loop inside itself, so outer's
    // loop stays suspended until inner closes and the handler returns.
    hook = [&](HWND h, UINT m, WPARAM, LPARAM, LRESULT&) {
        if (h == outer && m == WM_USER) {
            inner = Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10, 50, 50);
            trace.push_back("inner opens");
            EXPECT_TRUE(RunModalLoop(inner));
            trace.push_back("inner closed");
        }
        return false;
    };
    // What the person does, step by step, whenever the loops wait.
    ScriptStep([&] { PostMessage(outer, WM_USER, 0, 0); });
    ScriptStep([&] { PostMessage(inner, WM_CLOSE, 0, 0); });
    ScriptStep([&] { PostMessage(outer, WM_CLOSE, 0, 0); });
    EXPECT_TRUE(RunModalLoop(outer));
    EXPECT_EQ(trace, (std::vector<std::string>{"inner opens", "inner closed"}));
    EXPECT_FALSE(IsWindow(inner));
    EXPECT_FALSE(IsWindow(outer));
    EXPECT_EQ(PendingScriptSteps(), 0u);
}

TEST_F(DesktopTest, ModalLoopHandsQuitToTheOuterLoop) {
    HWND w = Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 100, 100);
    ScriptStep([] { PostQuitMessage(9); });
    // The quit ends the modal loop with false, and WM_QUIT is left in the queue for the outer
    // GetMessage, which returns false with code 9.
    EXPECT_FALSE(RunModalLoop(w));
    MSG m;
    EXPECT_FALSE(GetMessage(&m, nullptr, 0, 0));
    EXPECT_EQ(m.wParam, 9u);
}

TEST_F(DesktopTest, WaitingWithNothingToComeFailsInsteadOfHanging) {
    HWND w = Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 100, 100);
    // No script step is queued, so the loop's wait throws; the window survives it.
    EXPECT_THROW(RunModalLoop(w), tv::EInvalidOperation);
    EXPECT_TRUE(IsWindow(w));
}

namespace {

// The headless backend, telling when the desktop is shown and when a loop waits.
struct TracingBackend : HeadlessBackend {
    // Must be set before the backend is installed, since both overrides write through it.
    std::vector<std::string>* trace = nullptr;
    void Present() override { trace->push_back("shown"); }
    void WaitForInput(long long timeoutMs) override {
        trace->push_back("waits");
        // Delegates after recording, so the base class still does the waiting.
        HeadlessBackend::WaitForInput(timeoutMs);
    }
};

} // namespace

TEST_F(DesktopTest, WorkWhenShownRunsOnceThePaintedDesktopIsShownBeforeWaiting) {
    std::vector<std::string> trace;
    auto backend = std::make_unique<TracingBackend>();
    backend->trace = &trace;
    // The desktop takes ownership of the backend; the trace pointer was set just before.
    SetBackend(std::move(backend));
    HWND w = Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 100, 100);
    hook = [&](HWND, UINT m, WPARAM, LPARAM, LRESULT&) {
        if (m == WM_PAINT) trace.push_back("paint");
        if (m == WM_USER) trace.push_back("posted by the work");
        return false;
    };
    WhenShown([&] {
        trace.push_back("first work");
        PostMessage(w, WM_USER, 0, 0);
    });
    WhenShown([&] { trace.push_back("second work"); });
    ScriptStep([&] { DestroyWindow(w); });
    EXPECT_TRUE(RunModalLoop(w));
    // Removed here so no later Present or wait writes into trace once this test's locals are gone.
    SetBackend(nullptr);
    // Painted, shown, the work in order; what it posted is dispatched before
    // the loop waits; the next wait runs no work again.
    EXPECT_EQ(trace, (std::vector<std::string>{"paint", "shown", "first work", "second work", "posted by the work",
                                               "shown", "waits"}));
}

TEST_F(DesktopTest, WorkWhenShownThatRaisesLeavesTheRestForTheNextWait) {
    std::vector<std::string> trace;
    HWND w = Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 100, 100);
    WhenShown([&] {
        trace.push_back("fails");
        throw tv::EInvalidOperation("no");
    });
    WhenShown([&] { trace.push_back("later"); });
    // The first work throws out of WaitMessage and stops the run there, so the second work stays
    // queued.
    EXPECT_THROW(WaitMessage(), tv::EInvalidOperation);
    EXPECT_EQ(trace, std::vector<std::string>{"fails"});
    ScriptStep([&] { DestroyWindow(w); });
    // The loop's wait runs the remaining work, then the script step destroys w and ends the loop.
    EXPECT_TRUE(RunModalLoop(w));
    EXPECT_EQ(trace, (std::vector<std::string>{"fails", "later"}));
    // A reset desktop forgets work nobody waited for.
    WhenShown([&] { trace.push_back("forgotten"); });
    ResetDesktop();
    // A step is queued so this WaitMessage has something to come and does not throw.
    ScriptStep([] {});
    WaitMessage();
    EXPECT_EQ(trace.back(), "later");
}
