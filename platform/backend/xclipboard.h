#pragma once
// The text this program copied, held for the other programs of the X display.
// SDL's own clipboard answered too few of their questions and one wrongly: a
// program that asked for the text as STRING (Tk does by default) got no text,
// and a reply it does not take, and waited seconds for another. The text is
// held here by a window of its own on SDL's connection, which SDL leaves to
// this class, and every question is answered at once: TARGETS, TIMESTAMP,
// UTF8_STRING (and text/plain;charset=utf-8 and text/plain, as SDL answered
// them), STRING (Latin-1) when the text is all Latin-1, TEXT (STRING where it
// can, else UTF8_STRING). Any other target, and STRING for a text that is not
// Latin-1, is refused. A text past a chunk goes in chunks (xincrtransfers.h).
// Another program's copy takes the clipboard from it.
#include <functional>
#include <memory>
#include <string>

#include "platform/backend/clipboardholder.h"

struct SDL_Window;
struct SDL_SysWMmsg;

namespace tv::win {

// What the program keeps doing while a paste waits for another program.
struct PasteWait {
    // Asked between looks at the display: true ends the paste at once, with
    // nothing pasted (a stop request came). The window manager's close of
    // the program's window ends it too.
    std::function<bool()> stopAsked;
    // Shows the desktop again: the program's window was uncovered.
    std::function<void()> show;
};

class XClipboard {
public:
    // Null unless the window is SDL's on X11.
    static std::unique_ptr<XClipboard> For(SDL_Window* window);
    ~XClipboard();
    XClipboard(const XClipboard&) = delete;
    XClipboard& operator=(const XClipboard&) = delete;

    // Holds the text as the clipboard's and the primary selection's, as the
    // desktop's copies always were; false when the display gave neither.
    bool Own(const std::string& utf8);
    // The clipboard's text as UTF-8: the held one while this one owns it,
    // else the owner's, whole up to kClipboardTextLimit (clipboardlimit.h);
    // past it EClipboardTooLarge, read no further. Empty when there is none,
    // the owner stops answering (the wait is bounded: the paste gives up) or
    // a stop request comes meanwhile.
    std::string Read(const PasteWait& wait);
    // Who owns the clipboard, as the display tells it: no question goes to
    // another program.
    ClipboardHolder HeldBy();
    // Answers a question about what it holds, and moves on the chunks of a
    // large text (SDL's X events, on the program's thread; those of other
    // windows are left alone).
    void Handle(const SDL_SysWMmsg& message);

private:
    struct Impl;
    explicit XClipboard(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

} // namespace tv::win
