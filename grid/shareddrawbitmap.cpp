/*
 * A count of grids sets the bitmap's lifetime: the first acquire creates it, the last release
 * frees it, and a release at zero does nothing.
 */
#include "grid/shareddrawbitmap.h"

#include <algorithm>
#include <memory>

#include "framework/ui/picture.h"

namespace tv {

namespace {
int users = 0;
std::unique_ptr<TBitmap> bitmap;
} // namespace

void AcquireSharedDrawBitmap() {
    if (users++ == 0) bitmap = std::make_unique<TBitmap>();
}

void ReleaseSharedDrawBitmap() {
    if (users == 0) return;
    if (--users == 0) bitmap.reset();
}

TBitmap* SharedDrawBitmap(int width, int height) {
    if (!bitmap) return nullptr;
    // Each side grows on its own: 100x20 followed by 60x40 leaves 100x40.
    if (width > bitmap->Width() || height > bitmap->Height())
        bitmap->SetSize(std::max(width, bitmap->Width()), std::max(height, bitmap->Height()));
    return bitmap.get();
}

} // namespace tv
