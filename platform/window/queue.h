#pragma once
// The message queue of the desktop: sending, posting, retrieving and
// dispatching messages, and modal loops.
#include <functional>
#include <string>

#include "platform/window/messages.h"

namespace tv::win {

LRESULT SendMessage(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam);
// Sends the record itself; its Result receives the answer.
void SendMessage(HWND wnd, Message& msg);
BOOL PostMessage(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam);
void PostQuitMessage(int exitCode);

// Retrieves a message: posted and input messages first, then WM_PAINT for a
// window that needs painting, then WM_TIMER. A timer made since the display's
// input was last read waits for a look at the display: however slow a
// timer's work, the person's input comes between two timers. `wnd` limits to a window and its
// children (HWND_MESSAGE_ONLY: messages posted to no window); min/max limit the
// numbers (0, 0: all).
BOOL PeekMessage(MSG* msg, HWND wnd, UINT min, UINT max, UINT removeFlags);
// Waits for a message; 0 on WM_QUIT, 1 otherwise.
BOOL GetMessage(MSG* msg, HWND wnd, UINT min, UINT max);
BOOL WaitMessage();
// Reads the input the display holds now, without waiting.
void ReadInput();
// The same, at most every 10 ms: for loops that pump messages while they
// work, so that a press or a stop request reaches them, at little cost.
void LookForInput();
BOOL TranslateMessage(const MSG* msg);
LRESULT DispatchMessage(const MSG* msg);

// The framework's look at a key before it becomes a character (its
// shortcuts, actions and dialog keys): true for a key it took.
using KeyOfferProc = bool (*)(const MSG& key);
void SetKeyOffer(KeyOfferProc offer);
// Set in the LParam of a key the offer let through: the window it is
// dispatched to does not offer it again.
constexpr LPARAM KF_OFFERED = LPARAM(1) << 26;
// What a message loop does with a message it took: a key (WM_KEYDOWN,
// WM_SYSKEYDOWN, WM_CHAR, WM_SYSCHAR) is first offered; one taken there is
// neither translated nor dispatched, and the text the display typed with it
// is dropped, so no character follows a key taken as a command. The rest is
// translated and dispatched.
void TranslateAndDispatch(MSG& msg);
LONG GetMessageTime();
DWORD GetMessagePos();

// Numbers from 0xC000, the same for the same name (case-insensitive).
UINT RegisterWindowMessage(const std::string& name);

// Runs a nested message loop until `wnd` is destroyed or hidden, or `done`
// answers true. A WM_QUIT seen inside is posted again for the outer loop and
// ends this one. Returns false when it ended on WM_QUIT.
bool RunModalLoop(HWND wnd, const std::function<bool()>& done = {});
// Dispatches every message that is waiting, without waiting for more.
void ProcessPendingMessages();

// Work that can wait until what is painted is on screen: the next
// WaitMessage, once the queue is empty and it has shown the desktop, runs it
// before it waits for input, and returns at once so that what the work queued
// is looked at. Several run in the order given; one that raises passes the
// exception on and leaves the later ones for the next WaitMessage.
void WhenShown(std::function<void()> work);

} // namespace tv::win
