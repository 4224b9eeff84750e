#pragma once
// Display backends: something that shows the desktop surface and turns a
// person's input into window messages. The window system asks the backend to
// wait when its queue is empty.
#include <memory>
#include <string>

#include "platform/backend/clipboardholder.h"
#include "platform/backend/clipboardlimit.h"
#include "platform/wintypes.h"

namespace tv::win {

class Backend {
public:
    virtual ~Backend() = default;
    // Called when the queue has nothing to give: wait at most `timeoutMs`
    // (-1: until something happens) for input and inject it.
    virtual void WaitForInput(long long timeoutMs) = 0;
    // Injects the input that has come, without waiting.
    virtual void PollInput() { WaitForInput(0); }
    // Ends the wait in progress, or else the next one, at once. Any thread may
    // call it: it is how work handed to the main thread gets looked at.
    virtual void Wake() = 0;
    // The desktop surface changed; show it when the backend shows anything.
    // A backend still opening its display may owe the frame until it waits
    // for input.
    virtual void Present() {}
    // The same, shown before it returns.
    virtual void PresentNow() { Present(); }
    virtual void CursorChanged(HCURSOR) {}
    // The host's text clipboard; the headless backend keeps its own. Another
    // program's text past kClipboardTextLimit (clipboardlimit.h) raises EClipboardTooLarge.
    virtual std::string ClipboardText() = 0;
    virtual void SetClipboardText(const std::string& text) = 0;
    // Who holds it, known without asking another program for its text: a
    // question an action's update asks at every idle, which must cost no
    // transfer however large or slow that program's copy is. This program
    // holds it from its SetClipboardText until another program copies.
    virtual ClipboardHolder ClipboardHeldBy() = 0;
};

// The backend in use (the headless one unless another is set).
Backend& CurrentBackend();
void SetBackend(std::unique_ptr<Backend> backend);

// A backend hands its input over through platform/window/rawinput.h.

} // namespace tv::win
