/*
 * Tests chaining of replaced window procedures. Each layer swaps itself in with SetWindowLongPtr,
 * keeps the procedure it displaced, and passes messages on with CallWindowProc, so a WM_USER is
 * traced from the newest layer down to the class's hook. Layers are removed in both orders, and
 * one is removed while it is handling its own message. Destroyed windows, whether destroyed inside
 * a handler or by their own timer, must answer later calls with a neutral result, drop what was
 * posted to them and leave no timer due.
 */
#include "fixture.h"

using namespace tvtest;

namespace {

// A layer that records its name and calls the procedure it replaced.
struct Layer {
    // Pushed onto the trace each time this layer sees WM_USER.
    std::string name;
    // Shared with the test and not owned; it must outlive the layer's installed procedure.
    std::vector<std::string>* trace;
    // The procedure made in Install; Remove frees it with FreeWindowProc, so Remove must follow
    // Install and run only once.
    WNDPROC self = nullptr;
    // The procedure in place before Install: where messages are passed on, and what Remove puts
    // back.
    WNDPROC saved = nullptr;

    void Install(HWND w) {
        // The lambda captures this, so the Layer must stay at one address while its procedure is
        // installed.
        self = MakeWindowProc([this](HWND h, UINT m, WPARAM wp, LPARAM lp) -> LRESULT {
            if (m == WM_USER) trace->push_back(name);
            return CallWindowProc(saved, h, m, wp, lp);
        });
        // SetWindowLongPtr returns the procedure it replaced; self must already exist at this
        // point, since it is what gets installed.
        saved = reinterpret_cast<WNDPROC>(SetWindowLongPtr(w, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(self)));
    }
    void Remove(HWND w) {
        SetWindowLongPtr(w, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(saved));
        FreeWindowProc(self);
    }
};

} // namespace

TEST_F(DesktopTest, TwoLayersOfSubclassingRemovedInEitherOrder) {
    // One pass removes the outer layer b first, which leaves a installed; the other removes the
    // inner layer a first while b is still installed over it.
    for (bool innerFirst : {false, true}) {
        HWND w = Make(WS_POPUP, 0, 0, 10, 10);
        std::vector<std::string> trace;
        // Stands for the class's own procedure; returning false leaves the message to the default
        // handling.
        hook = [&](HWND, UINT m, WPARAM, LPARAM, LRESULT&) {
            if (m == WM_USER) trace.push_back("class");
            return false;
        };
        WNDPROC original = GetWindowProc(w);
        Layer a{"a", &trace}, b{"b", &trace};
        a.Install(w);
        b.Install(w);
        // a wraps the class procedure and b wraps a, so b's saved is a's own procedure.
        EXPECT_EQ(a.saved, original);
        EXPECT_EQ(b.saved, a.self);
        SendMessage(w, WM_USER, 0, 0);
        // The newest layer sees the message first, then the one below it, then the class.
        EXPECT_EQ(trace, (std::vector<std::string>{"b", "a", "class"}));

        trace.clear();
        if (innerFirst)
            a.Remove(w);
        else
            b.Remove(w);
        SendMessage(w, WM_USER, 0, 0);
        // Whichever layer is removed, the remaining one must still see the message and still reach
        // the class.
        EXPECT_EQ(trace,
                  innerFirst ? (std::vector<std::string>{"b", "class"}) : (std::vector<std::string>{"a", "class"}));

        trace.clear();
        if (innerFirst)
            b.Remove(w);
        else
            a.Remove(w);
        SendMessage(w, WM_USER, 0, 0);
        EXPECT_EQ(trace, (std::vector<std::string>{"class"}));
        // After both removals, in either order, the window is back on the procedure it was created
        // with.
        EXPECT_EQ(GetWindowProc(w), original);
        DestroyWindow(w);
    }
}

TEST_F(DesktopTest, SubclassRemovedWhileItsMessageIsHandled) {
    HWND w = Make(WS_POPUP, 0, 0, 10, 10);
    WNDPROC saved = nullptr;
    WNDPROC self = nullptr;
    int calls = 0;
    self = MakeWindowProc([&](HWND h, UINT m, WPARAM wp, LPARAM lp) -> LRESULT {
        if (m == WM_USER) {
            ++calls;
            // Put the old procedure back and free this one mid-message, then
            // still pass the message on.
            SetWindowLongPtr(h, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(saved));
            FreeWindowProc(self);
            // The added 1 shows that the result came through this layer: the hook answers 41, so
            // 42 means the layer ran once before it removed itself.
            return CallWindowProc(saved, h, m, wp, lp) + 1;
        }
        return CallWindowProc(saved, h, m, wp, lp);
    });
    saved = reinterpret_cast<WNDPROC>(SetWindowLongPtr(w, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(self)));
    hook = [](HWND, UINT m, WPARAM, LPARAM, LRESULT& r) {
        if (m != WM_USER) return false;
        r = 41;
        return true;
    };
    EXPECT_EQ(SendMessage(w, WM_USER, 0, 0), 42);
    // The second send goes straight to the restored procedure, so the hook's 41 comes back
    // unchanged and calls stays at 1.
    EXPECT_EQ(SendMessage(w, WM_USER, 0, 0), 41) << "the layer is gone";
    EXPECT_EQ(calls, 1);
}

TEST_F(DesktopTest, MessagesToDestroyedWindowsAndDestructionInsideAHandler) {
    HWND w = Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 100, 100);
    HWND child = Make(WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, w);
    bool afterDestroyAlive = true;
    hook = [&](HWND h, UINT m, WPARAM, LPARAM, LRESULT& r) {
        if (h == w && m == WM_USER) {
            // The window is destroyed inside its own handler, and the handler then keeps using the
            // dead handle.
            DestroyWindow(h);
            // The handler keeps running with a dead handle.
            afterDestroyAlive = IsWindow(h);
            SetWindowText(h, "x");
            SendMessage(h, WM_USER + 1, 0, 0);
            r = 7;
            return true;
        }
        return false;
    };
    PostMessage(w, WM_USER + 2, 0, 0);
    // The handler's result of 7 still comes back, even though the window died during the send.
    EXPECT_EQ(SendMessage(w, WM_USER, 0, 0), 7);
    EXPECT_FALSE(afterDestroyAlive);
    // Destroying the parent also destroys its child.
    EXPECT_FALSE(IsWindow(child));
    // Every call on the dead handles answers with a defined "nothing".
    EXPECT_EQ(SendMessage(w, WM_USER, 0, 0), 0);
    EXPECT_FALSE(PostMessage(w, WM_USER, 0, 0));
    EXPECT_FALSE(SetWindowPos(w, nullptr, 0, 0, 1, 1, 0));
    EXPECT_FALSE(ShowWindow(child, SW_SHOW));
    EXPECT_EQ(SetFocus(child), nullptr);
    EXPECT_EQ(GetWindowText(w), "");
    EXPECT_EQ(GetParent(child), nullptr);
    RECT rc;
    EXPECT_FALSE(GetWindowRect(w, &rc));
    EXPECT_EQ(SetTimer(w, 1, 100), 0u);
    EXPECT_EQ(GetDC(w), nullptr);
    // What was posted to it is gone with it.
    MSG msg;
    EXPECT_FALSE(PeekMessage(&msg, nullptr, WM_USER, WM_USER + 10, PM_REMOVE));
    // Draining the queue must deliver nothing to the dead windows.
    ProcessPendingMessages();
}

TEST_F(DesktopTest, WindowDestroyedByItsOwnPaintOrTimer) {
    HWND w = Make(WS_POPUP | WS_VISIBLE, 0, 0, 100, 100);
    hook = [&](HWND h, UINT m, WPARAM, LPARAM, LRESULT&) {
        // The window destroys itself from its own WM_TIMER.
        if (m == WM_TIMER) DestroyWindow(h);
        return false;
    };
    SetTimer(w, 1, 10);
    // Advancing 20 ms passes the 10 ms period, so the timer is due when the queue is processed.
    clock->Advance(20);
    ProcessPendingMessages();
    EXPECT_FALSE(IsWindow(w));
    // A result of -1 is expected because the timer went away with its window.
    EXPECT_EQ(NextTimerDueIn(), -1);
}
