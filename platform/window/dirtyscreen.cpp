#include "platform/window/dirtyscreen.h"

#include <utility>

#include "platform/region.h"
#include "platform/window/internal.h"

namespace tv::win {

namespace {

// Past this many rectangles the record is their bounding box: a display
// takes a few large copies faster than many small ones.
constexpr std::size_t kMostRects = 32;

} // namespace

void MarkScreenDirty(const std::vector<RECT>& rects) {
    auto& d = D();
    for (const RECT& r : rects) {
        if (r.right <= r.left || r.bottom <= r.top) continue;
        // Drawn again where it already was: nothing to add.
        bool inside = false;
        for (const RECT& u : d.dirty)
            if ((inside = RectInside(r, u))) break;
        if (inside) continue;
        d.dirty = CombineRects(d.dirty, RectBands(r), RGN_OR);
        if (d.dirty.size() > kMostRects) d.dirty = RectBands(BandsBox(d.dirty));
    }
}

void MarkScreenDirty(const RECT& r) { MarkScreenDirty(std::vector<RECT>{r}); }

std::vector<RECT> TakeDirtyScreen() {
    auto& d = D();
    std::vector<RECT> drawn;
    CollectOpenDCDrawing(drawn);
    MarkScreenDirty(drawn);
    std::vector<RECT> out = std::exchange(d.dirty, {});
    return CombineRects(out, RectBands({0, 0, d.width, d.height}), RGN_AND);
}

} // namespace tv::win
