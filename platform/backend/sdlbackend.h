#pragma once
// The desktop backend: one SDL window of the user's desktop that shows the
// virtual desktop's surface and turns keyboard and mouse into messages. The
// station runs maximised in it. The host's text clipboard is shared.
#include <memory>
#include <string>

#include "platform/backend/backend.h"

namespace tv::win {

struct SdlOptions {
    std::string title = "Tallyvo POS";
    int width = 1024;  // ignored in full screen, where the display's size is used
    int height = 768;
    bool fullScreen = false;
    bool resizable = true;
};

class SdlBackend : public Backend {
public:
    // Opens the display on a thread of its own and returns at once (in full
    // screen once the display's size is known); the desktop takes the window's
    // size. A display that cannot be opened is found the first time it is
    // needed (a wait for input, the clipboard): the program says why on
    // standard error and ends with status 1.
    explicit SdlBackend(const SdlOptions& options = {});
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    void WaitForInput(long long timeoutMs) override;
    void Wake() override;
    void Present() override;
    void CursorChanged(HCURSOR cursor) override;
    std::string ClipboardText() override;
    void SetClipboardText(const std::string& text) override;

    void SetFullScreen(bool on);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace tv::win
