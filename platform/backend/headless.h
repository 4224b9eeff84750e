#pragma once
// The headless backend (the default): shows nothing. Tests drive the desktop
// through the helpers below, which go through the same message path as the
// desktop backend's input, and through scripted steps that run whenever a
// message loop would wait.
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>

#include "platform/backend/backend.h"
#include "platform/window/rawinput.h"

namespace tv::win {

class HeadlessBackend : public Backend {
public:
    void WaitForInput(long long timeoutMs) override;
    void PollInput() override;
    void Wake() override;
    std::string ClipboardText() override;
    void SetClipboardText(const std::string& text) override;
    ClipboardHolder ClipboardHeldBy() override { return holder_; }
    // Another program of the desktop copies a text: it takes the clipboard
    // from this one.
    void CopyInAnotherProgram(const std::string& text);
    // How often this program read another program's text: each read is a
    // transfer that program serves.
    int AnotherProgramsReads() const { return anotherReads_; }

private:
    std::string clipboard_;
    ClipboardHolder holder_ = ClipboardHolder::Nobody;
    int anotherReads_ = 0;
    std::mutex wakeLock_;
    std::condition_variable woken_;
    bool wake_ = false;
};

// The same for the current backend, which must be the headless one.
void CopyInAnotherProgram(const std::string& utf8);
int AnotherProgramsReads();

// Input that the display holds until the program reads it, at its next look
// at the display or wait, as a desktop's input comes while the program is
// busy: `input` queues it (QueueClick...) when it is read, and may hold more.
void HoldOnDisplay(std::function<void()> input);

// A step run when a message loop waits for input (a person's next action).
void ScriptStep(std::function<void()> step);
void ClearScript();
size_t PendingScriptSteps();

// Each helper injects the input and then dispatches what it caused.
// Points are screen coordinates.
void Click(int x, int y, int button = 0);
void DoubleClick(int x, int y, int button = 0);
void MouseDown(int x, int y, int button = 0);
void MouseUp(int x, int y, int button = 0);
void MoveMouse(int x, int y);
void Drag(int fromX, int fromY, int toX, int toY, int steps = 4, int button = 0);
void Wheel(int x, int y, int delta);
// A key pressed and released with the modifiers held around it.
void PressKey(int vk, bool shift = false, bool ctrl = false, bool alt = false);
void TypeText(const std::string& utf8);

// The same input, only queued, as a person's input arrives while the program
// is busy: nothing is dispatched until a message loop runs
// (Application->ProcessMessages, HandleMessage, a modal loop).
void QueueClick(int x, int y, int button = 0);
void QueueDoubleClick(int x, int y, int button = 0);
void QueueMouseDown(int x, int y, int button = 0);
void QueueMouseUp(int x, int y, int button = 0);
void QueueMouseMove(int x, int y);
void QueueDrag(int fromX, int fromY, int toX, int toY, int steps = 4, int button = 0);
void QueueWheel(int x, int y, int delta);
void QueueKey(int vk, bool shift = false, bool ctrl = false, bool alt = false);
void QueueText(const std::string& utf8);

// A point of a window's client area in screen coordinates.
POINT ClientPointToScreen(HWND wnd, int x, int y);

} // namespace tv::win
