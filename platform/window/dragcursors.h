#pragma once
// The cursors of a drag: the arrow with a sheet below it, or with a stack of
// sheets when several items are carried. Drawn once and kept for the process.
#include "platform/wintypes.h"

namespace tv::win {

HCURSOR LoadDragCursor(bool multiple);

} // namespace tv::win
