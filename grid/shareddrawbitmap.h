#pragma once
// The off-screen bitmap all grids share for a cell's text whose brush colour
// the device cannot show pure (a palette device shows the nearest colour it
// has): made with the first grid, freed with the last, and only grown, so
// that its size settles at the largest cell drawn on it. One user-interface
// thread uses it; the count is not guarded.

namespace tv {

class TBitmap;

// The grid's constructor and destructor count the grids that may draw on it.
void AcquireSharedDrawBitmap();
void ReleaseSharedDrawBitmap();
// The bitmap grown to at least `width` x `height`; null while no grid exists.
TBitmap* SharedDrawBitmap(int width, int height);

} // namespace tv
