// Drawing the right way round inside a mirrored painting.
#include "grid/unmirroredscope.h"

namespace tv {

TUnmirroredScope::TUnmirroredScope(win::HDC dc, int clientWidth, int clientHeight, win::RECT& rect)
    : dc_(dc), width_(clientWidth), height_(clientHeight), mirrored_(IsMirroredDC(dc)) {
    if (!mirrored_) return;
    rect = {width_ - rect.right, rect.top, width_ - rect.left, rect.bottom};
    MirrorDC(dc_, width_, height_, false);
}

TUnmirroredScope::~TUnmirroredScope() {
    if (mirrored_) MirrorDC(dc_, width_, height_, true);
}

} // namespace tv
