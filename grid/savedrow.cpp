/*
 * Empties both bookmarks and resets the offset to zero.
 */
#include "grid/savedrow.h"

namespace tv {

void TSavedRowEh::Clear() {
    Bookmark.clear();
    Current.clear();
    RowOffset = 0;
}

} // namespace tv
