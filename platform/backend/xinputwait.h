#pragma once
// The desktop backend's own wait for input on X11. SDL's wait (SDL_WaitEvent)
// wakes itself through a second X connection of its own: an event that ends
// a wait sends the program's window a message there. One sent as the program
// closed its window could reach the display after the window was gone, an X
// error at the very end (status 1 and the X library's English text). This
// wait watches SDL's connection itself, and a descriptor that other threads
// make readable to end it; SDL only reads what came (SDL_PollEvent).
namespace tv::win {

// Returns once the display (the X library's) has input, `wake` is readable
// (it is read empty), a signal came, or `timeoutMs` passed (-1: no limit).
void WaitForXInput(void* display, int wake, long long timeoutMs);

} // namespace tv::win
