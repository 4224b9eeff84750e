#pragma once
// The X display SDL opened is shared with every other program of the desktop,
// and what they do can make a request of ours fail: a program that asked for
// the clipboard and went away before the answer leaves a BadWindow behind.
// The X library's own handlers end the program on any such error through
// exit(), whose clean-up then waits on the display for ever. These replace
// them: an error caused by the display's other clients is written to the
// error output and the program goes on; a display that is lost ends the
// program at once with a message and status 1.
struct SDL_Window;

namespace tv::win {

// Installs the handlers in the X library where it is loaded. Installed before
// SDL opens the display, they are the ones SDL puts back as it ends, and they
// stay until SDL has closed every connection of its own; installed again
// after, they replace SDL's.
void GuardXDisplay();

// The X library's display of an SDL window on X11, else null.
void* XDisplayOf(SDL_Window* window);

// Waits until the display has taken every request sent so far, with their
// errors going to the handlers above (a display of the X library's, or null).
void SyncXDisplay(void* display);

} // namespace tv::win
