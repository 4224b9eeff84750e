#pragma once
// Regions: areas of the plane kept as bands of rectangles (rows of equal
// height holding sorted, non-overlapping horizontal spans). The window system
// uses them for invalid areas, visible areas and window shapes; device
// contexts clip with them.
#include <algorithm>
#include <vector>

#include "platform/wintypes.h"

namespace tv::win {

// Results of region operations.
constexpr int ERROR = 0;
constexpr int NULLREGION = 1;
constexpr int SIMPLEREGION = 2;
constexpr int COMPLEXREGION = 3;

// CombineRgn modes.
constexpr int RGN_AND = 1;
constexpr int RGN_OR = 2;
constexpr int RGN_XOR = 3;
constexpr int RGN_DIFF = 4;
constexpr int RGN_COPY = 5;

// Polygon fill modes.
constexpr int ALTERNATE = 1;
constexpr int WINDING = 2;

struct RegionObject : GdiObject {
    RegionObject() : GdiObject(GdiKind::Region) {}
    // Banded rectangles: sorted by top, then left; rectangles of one band
    // share top and bottom; bands never overlap and adjacent equal bands are
    // merged, so two equal areas always have the same list.
    std::vector<RECT> rects;

    int Complexity() const;
    RECT Box() const;
    bool Contains(int x, int y) const;
};

HRGN CreateRectRgn(int left, int top, int right, int bottom);
HRGN CreateRectRgnIndirect(const RECT* rc);
HRGN CreateEllipticRgn(int left, int top, int right, int bottom);
HRGN CreateRoundRectRgn(int left, int top, int right, int bottom, int ellipseWidth, int ellipseHeight);
HRGN CreatePolygonRgn(const POINT* points, int count, int fillMode);
// A region from any list of rectangles (they may overlap).
HRGN CreateRgnFromRects(const RECT* rects, int count);

int CombineRgn(HRGN dest, HRGN src1, HRGN src2, int mode);
// CombineRgn on two banded rectangle lists (a region's `rects`) without region
// objects, for the clips of the drawing layer; `mode` is RGN_AND, RGN_OR,
// RGN_XOR or RGN_DIFF.
std::vector<RECT> CombineRects(const std::vector<RECT>& a, const std::vector<RECT>& b, int mode);
// A rectangle as banded rectangles (CreateRectRgn's: corners put in order,
// nothing when it is empty), a band list moved, and its bounding box.
std::vector<RECT> RectBands(const RECT& r);
void OffsetBands(std::vector<RECT>& bands, int dx, int dy);
RECT BandsBox(const std::vector<RECT>& bands);
// Whether two band lists hold the same rectangles in the same order.
bool EqualBands(const std::vector<RECT>& a, const std::vector<RECT>& b);
// Whether a rectangle of the banded `rects`, offset by (dx, dy), meets `r` in
// a part for which `then` holds (given that part). The walk passes over the
// bands above `r` and ends at the first below it.
template <class Then>
bool BandsMeet(const std::vector<RECT>& rects, const RECT& r, LONG dx, LONG dy, Then&& then) {
    for (const RECT& c : rects) {
        if (c.top + dy >= r.bottom) break;
        if (c.bottom + dy <= r.top) continue;
        const RECT m{std::max(r.left, c.left + dx), std::max(r.top, c.top + dy), std::min(r.right, c.right + dx),
                     std::min(r.bottom, c.bottom + dy)};
        if (m.left < m.right && m.top < m.bottom && then(m)) return true;
    }
    return false;
}
int OffsetRgn(HRGN rgn, int dx, int dy);
BOOL PtInRegion(HRGN rgn, int x, int y);
BOOL RectInRegion(HRGN rgn, const RECT* rc);
int GetRgnBox(HRGN rgn, RECT* rc);
BOOL EqualRgn(HRGN a, HRGN b);
BOOL SetRectRgn(HRGN rgn, int left, int top, int right, int bottom);
// The rectangles of a region in banded order.
const std::vector<RECT>& RegionRects(HRGN rgn);

// Regions owned by the window system itself.
struct RegionDeleter {
    void operator()(RegionObject* r) const { delete r; }
};

// Rectangle helpers shared by the window system and the drawing layer.
BOOL SetRect(RECT* rc, int left, int top, int right, int bottom);
BOOL SetRectEmpty(RECT* rc);
BOOL IsRectEmpty(const RECT* rc);
BOOL EqualRect(const RECT* a, const RECT* b);
BOOL PtInRect(const RECT* rc, POINT pt);
BOOL OffsetRect(RECT* rc, int dx, int dy);
BOOL InflateRect(RECT* rc, int dx, int dy);
BOOL IntersectRect(RECT* dest, const RECT* a, const RECT* b);
// Whether `in` lies wholly inside `out` (an empty `in` too, where it stands).
bool RectInside(const RECT& in, const RECT& out);
BOOL UnionRect(RECT* dest, const RECT* a, const RECT* b);
BOOL SubtractRect(RECT* dest, const RECT* a, const RECT* b);
BOOL CopyRect(RECT* dest, const RECT* src);

} // namespace tv::win
