#pragma once
// What was drawn on the screen surface since a backend last showed it, so
// that a backend copies only that to the display.
#include <vector>

#include "platform/wintypes.h"

namespace tv::win {

// Marks screen pixels as changed by drawing that went round the windows'
// device contexts (which are followed by themselves).
void MarkScreenDirty(const RECT& r);
void MarkScreenDirty(const std::vector<RECT>& rects);

// Every part of the screen drawn since the last call, as rectangles that do
// not overlap and lie inside the screen (what device contexts still open
// drew too), and starts the record again empty. Empty when nothing was drawn.
std::vector<RECT> TakeDirtyScreen();

} // namespace tv::win
