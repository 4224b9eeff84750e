/*
 * Keeps regions as banded rectangle lists and supplies the plain rectangle helpers. Rectangles
 * become lists through RectList. Round rectangles, ellipses and polygons are built by FromRows,
 * which cleans each pixel row's spans and passes one-row bands to FromBands to merge. CombineRgn
 * and CombineRects first try CombineAtOnce, which answers cases that need no sweep. Failing that,
 * Sweep picks a boolean operator for Combine, which walks both lists top to bottom and lets
 * CombineBand build each row. Every region handle is checked with LiveObject before it is read.
 */
#include "platform/region.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "platform/gdi/liveobjects.h"

namespace tv::win {
namespace {

using Span = std::pair<LONG, LONG>; // [left, right)

// A row [top, bottom) with its spans, used only while a region is being built.
struct Band {
    LONG top, bottom;
    std::vector<Span> spans;
};

// Rebuilds the banded rectangle list, merging vertically adjacent equal bands.
std::vector<RECT> FromBands(std::vector<Band>& bands) {
    // A band with no spans or no height is dropped. A band that starts where the last kept band
    // ends and holds the same spans stretches that band instead. For example, rows y=0 and y=1
    // both holding {[2,5)} become one band [0,2). Kept bands are moved out, so the input is left
    // in a moved-from state.
    std::vector<Band> merged;
    for (auto& b : bands) {
        if (b.spans.empty() || b.top >= b.bottom) continue;
        if (!merged.empty() && merged.back().bottom == b.top && merged.back().spans == b.spans)
            merged.back().bottom = b.bottom;
        else
            merged.push_back(std::move(b));
    }
    // Each span of each band becomes one RECT. The list is banded only if the input bands were in
    // top order with sorted spans.
    std::vector<RECT> out;
    for (auto& b : merged)
        for (auto& s : b.spans) out.push_back({s.first, b.top, s.second, b.bottom});
    return out;
}

// One band of a banded list: rects[begin, end) share top and bottom.
struct BandAt {
    // Held by reference, so the list must outlive this walker and stay unchanged while it is used.
    const std::vector<RECT>& rects;
    std::size_t begin = 0, end = 0;
    // With begin and end both 0, Next finds the first band.
    explicit BandAt(const std::vector<RECT>& r) : rects(r) { Next(); }
    bool Done() const { return begin >= rects.size(); }
    LONG Top() const { return rects[begin].top; }
    LONG Bottom() const { return rects[begin].bottom; }
    // The new band starts at the old end and runs over every rect with the same top. When begin
    // reaches the size, the loop does nothing and Done turns true.
    void Next() {
        begin = end;
        while (end < rects.size() && rects[end].top == rects[begin].top) ++end;
    }
};

// Appends to `out` the spans of the row [top, bottom) that `op` keeps of two
// sorted span lists (either may be empty), then merges the band into the one
// above when they touch and hold the same spans.
template <class Op>
void CombineBand(const RECT* a, const RECT* aEnd, const RECT* b, const RECT* bEnd, LONG top, LONG bottom,
                 std::size_t* lastBand, std::vector<RECT>& out, Op op) {
    // New rects of this row are appended from here; earlier entries belong to bands above.
    const std::size_t start = out.size();
    bool inA = false, inB = false, on = false;
    LONG from = 0;
    constexpr LONG kNone = INT32_MAX;
    for (;;) {
        // The next edge of each list is the current rect's left while outside it and its right
        // while inside it. kNone marks a finished list, so the loop ends when both lists are done.
        const LONG xa = a == aEnd ? kNone : inA ? a->right : a->left;
        const LONG xb = b == bEnd ? kNone : inB ? b->right : b->left;
        const LONG x = std::min(xa, xb);
        if (x == kNone) break;
        // When both lists have an edge at the same x, both states toggle before op is asked.
        // Touching spans such as a=[0,5) and b=[5,8) under OR therefore never switch the output
        // off at 5.
        if (xa == x) {
            if (inA) ++a;
            inA = !inA;
        }
        if (xb == x) {
            if (inB) ++b;
            inB = !inB;
        }
        const bool now = op(inA, inB);
        if (now == on) continue;
        on = now;
        if (on) {
            from = x;
        } else if (out.size() > start && out.back().right == from) {
            out.back().right = x;
        } else {
            out.push_back({from, top, x, bottom});
        }
    }
    // An empty row leaves lastBand alone. A band after a gap still fails the bottom == top test
    // below, so it is not merged across the gap.
    if (out.size() == start) return;
    // Merging needs a previous band (SIZE_MAX never passes prev < start), the same span count,
    // touching edges and equal lefts and rights. Rows [0,2) and [2,4) both holding [1,3) become
    // one rect [1,0,3,4]. lastBand stays at prev, so later equal rows keep stretching it.
    const std::size_t prev = *lastBand, count = out.size() - start;
    if (prev < start && start - prev == count && out[prev].bottom == top &&
        std::equal(out.begin() + prev, out.begin() + start, out.begin() + start,
                   [](const RECT& p, const RECT& q) { return p.left == q.left && p.right == q.right; })) {
        for (std::size_t i = prev; i < start; ++i) out[i].bottom = bottom;
        out.resize(start);
        return;
    }
    *lastBand = start;
}

// Sweeps the bands of both regions top to bottom; each row where neither
// changes is combined once.
template <class Op>
std::vector<RECT> Combine(const std::vector<RECT>& ra, const std::vector<RECT>& rb, Op op) {
    std::vector<RECT> out;
    // Reserves the summed input size as a guess; the output can be larger or smaller.
    out.reserve(ra.size() + rb.size());
    BandAt a(ra), b(rb);
    std::size_t lastBand = SIZE_MAX;
    // The sweep line starts below every coordinate, so the first pass jumps straight to the first
    // band's top.
    LONG y = INT32_MIN;
    while (!a.Done() || !b.Done()) {
        // A side takes part when its current band has already begun at y.
        const bool aHere = !a.Done() && a.Top() <= y, bHere = !b.Done() && b.Top() <= y;
        if (!aHere && !bHere) {
            // A gap in both: jump to the next band's top.
            y = std::min(a.Done() ? INT32_MAX : a.Top(), b.Done() ? INT32_MAX : b.Top());
            continue;
        }
        // next is the nearest change on either side: the bottom of a band in use or the top of one
        // still to come. Nothing changes in [y, next), so the row is combined once. With a =
        // [0,10) and b = [5,15), the rows are [0,5) with a alone, [5,10) with both, and [10,15)
        // with b alone.
        LONG next = INT32_MAX;
        if (!a.Done()) next = std::min(next, aHere ? a.Bottom() : a.Top());
        if (!b.Done()) next = std::min(next, bHere ? b.Bottom() : b.Top());
        const RECT* none = nullptr;
        // A side not present passes an empty null range, which CombineBand treats as no spans.
        CombineBand(aHere ? ra.data() + a.begin : none, aHere ? ra.data() + a.end : none,
                    bHere ? rb.data() + b.begin : none, bHere ? rb.data() + b.end : none, y, next, &lastBand, out, op);
        y = next;
        // A band is left only once the sweep reaches its bottom; a band still running carries into
        // the next row.
        if (aHere && a.Bottom() <= y) a.Next();
        if (bHere && b.Bottom() <= y) b.Next();
    }
    return out;
}

// Corners are put in order, and a zero width or height gives an empty list. For example, (5,0,2,3)
// becomes {2,0,5,3}.
std::vector<RECT> RectList(int l, int t, int r, int b) {
    if (l > r) std::swap(l, r);
    if (t > b) std::swap(t, b);
    if (l == r || t == b) return {};
    return {RECT{l, t, r, b}};
}

// Builds a region row by row from a function giving the spans of each row.
template <class RowSpans>
HRGN FromRows(int top, int bottom, RowSpans rowSpans) {
    // One band per pixel row [y, y+1).
    std::vector<Band> bands;
    for (int y = top; y < bottom; ++y) {
        std::vector<Span> spans = rowSpans(y);
        std::sort(spans.begin(), spans.end());
        std::vector<Span> clean;
        for (auto& s : spans) {
            if (s.first >= s.second) continue;
            // Spans are merged when they overlap or touch, so [0,3) and [3,5) become [0,5). Empty
            // or inverted spans were skipped just above.
            if (!clean.empty() && s.first <= clean.back().second)
                clean.back().second = std::max(clean.back().second, s.second);
            else
                clean.push_back(s);
        }
        bands.push_back({y, y + 1, std::move(clean)});
    }
    // The new region belongs to the caller.
    auto* rgn = new RegionObject;
    rgn->rects = FromBands(bands);
    return rgn;
}

// Half-width of an ellipse of radii (rx, ry) at vertical distance dy from its
// centre, sampled at the pixel row's middle.
double EllipseHalf(double rx, double ry, double dy) {
    if (ry <= 0) return 0;
    // Outside the ellipse t is at most 0 and the width is 0. For rx = ry = 5 and dy = 3: t = 1 -
    // 9/25 = 0.64, giving a half-width of 5 * 0.8 = 4.
    double t = 1.0 - (dy * dy) / (ry * ry);
    return t <= 0 ? 0 : rx * std::sqrt(t);
}

} // namespace

// A single rectangle is SIMPLEREGION; two or more are COMPLEXREGION.
int RegionObject::Complexity() const {
    if (rects.empty()) return NULLREGION;
    return rects.size() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

RECT RegionObject::Box() const { return BandsBox(rects); }

// The list is sorted by top, so the scan stops at the first rect starting below y. Right and
// bottom edges are exclusive.
bool RegionObject::Contains(int x, int y) const {
    for (auto& r : rects) {
        if (r.top > y) break;
        if (y < r.bottom && x >= r.left && x < r.right) return true;
    }
    return false;
}

std::vector<RECT> RectBands(const RECT& r) { return RectList(r.left, r.top, r.right, r.bottom); }

// Moving every rect by the same amount keeps the list banded.
void OffsetBands(std::vector<RECT>& bands, int dx, int dy) {
    for (RECT& r : bands) {
        r.left += dx;
        r.right += dx;
        r.top += dy;
        r.bottom += dy;
    }
}

// Top is taken from the first rect and bottom from the last, which relies on the sort by top; left
// and right need the full scan. An empty list gives an all-zero box.
RECT BandsBox(const std::vector<RECT>& bands) {
    if (bands.empty()) return {};
    RECT box{INT32_MAX, bands.front().top, INT32_MIN, bands.back().bottom};
    for (const RECT& r : bands) {
        box.left = std::min(box.left, r.left);
        box.right = std::max(box.right, r.right);
    }
    return box;
}

HRGN CreateRectRgn(int left, int top, int right, int bottom) {
    auto* rgn = new RegionObject;
    rgn->rects = RectList(left, top, right, bottom);
    return rgn;
}

HRGN CreateRectRgnIndirect(const RECT* rc) {
    // A null rectangle gives an empty region.
    return rc ? CreateRectRgn(rc->left, rc->top, rc->right, rc->bottom) : CreateRectRgn(0, 0, 0, 0);
}

// Each rectangle is put in order by RectList and then ORed into the result with a full sweep.
// Empty rectangles and a count of zero or less add nothing. Each step re-sweeps everything
// gathered so far.
HRGN CreateRgnFromRects(const RECT* rects, int count) {
    auto* rgn = new RegionObject;
    for (int i = 0; i < count; ++i)
        rgn->rects = Combine(rgn->rects, RectList(rects[i].left, rects[i].top, rects[i].right, rects[i].bottom),
                             [](bool a, bool b) { return a || b; });
    return rgn;
}

HRGN CreateEllipticRgn(int left, int top, int right, int bottom) {
    // An ellipse is a round rectangle whose corner ellipse spans the whole width and height.
    return CreateRoundRectRgn(left, top, right, bottom, std::abs(right - left), std::abs(bottom - top));
}

HRGN CreateRoundRectRgn(int left, int top, int right, int bottom, int ew, int eh) {
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    // The corner ellipse is clamped to the rectangle, so the radii never exceed half its sides.
    ew = std::min(std::abs(ew), right - left);
    eh = std::min(std::abs(eh), bottom - top);
    double rx = ew / 2.0, ry = eh / 2.0;
    return FromRows(top, bottom, [&](int y) -> std::vector<Span> {
        double cy = y + 0.5, dy = 0;
        // dy is the distance from the row's middle to the corner ellipse's centre line. It is
        // positive only in the top and bottom ry rows.
        if (cy < top + ry)
            dy = top + ry - cy;
        else if (cy > bottom - ry)
            dy = cy - (bottom - ry);
        if (dy == 0 || ry <= 0) return {{left, right}};
        // For a 10×10 box with ew = eh = 10, row 0 has dy = 4.5 and a half-width of about 2.18.
        // The inset is about 2.82, which rounds to the span [3,7).
        double inset = rx - EllipseHalf(rx, ry, dy);
        LONG l = LONG(std::lround(left + inset)), r = LONG(std::lround(right - inset));
        return {{l, r}};
    });
}

HRGN CreatePolygonRgn(const POINT* pts, int count, int fillMode) {
    // A null list or fewer than three points gives an empty region.
    if (!pts || count < 3) return CreateRectRgn(0, 0, 0, 0);
    // Rows [top, bottom) cover the points' vertical extent.
    LONG top = pts[0].y, bottom = pts[0].y;
    for (int i = 1; i < count; ++i) {
        top = std::min(top, pts[i].y);
        bottom = std::max(bottom, pts[i].y);
    }
    return FromRows(top, bottom, [&](int y) -> std::vector<Span> {
        double cy = y + 0.5;
        std::vector<std::pair<double, int>> hits; // x, direction
        for (int i = 0; i < count; ++i) {
            const POINT& a = pts[i];
            const POINT& b = pts[(i + 1) % count];
            if (a.y == b.y) continue;
            bool down = b.y > a.y;
            double y0 = down ? a.y : b.y, y1 = down ? b.y : a.y;
            // The half-open test [y0, y1) counts a vertex shared by two edges only once.
            if (cy < y0 || cy >= y1) continue;
            // This is the edge's x at the row middle, by linear interpolation.
            double x = a.x + (cy - a.y) * double(b.x - a.x) / double(b.y - a.y);
            hits.push_back({x, down ? 1 : -1});
        }
        std::sort(hits.begin(), hits.end());
        std::vector<Span> spans;
        int winding = 0;
        for (size_t i = 0; i + 1 < hits.size(); ++i) {
            // WINDING sums the edge directions and is inside when the sum is not 0. The other mode
            // counts crossings and is inside when the count is odd. The stretch between hit i and
            // hit i+1 is filled when inside.
            winding += (fillMode == WINDING) ? hits[i].second : 1;
            bool in = (fillMode == WINDING) ? winding != 0 : (winding % 2) != 0;
            if (!in) continue;
            // A column is included when its centre x + 0.5 lies in [hit i, hit i+1). Hits at 2.3
            // and 7.8 give ceil(1.8) = 2 and ceil(7.3) = 8, so columns 2 to 7.
            LONG l = LONG(std::ceil(hits[i].first - 0.5)), r = LONG(std::ceil(hits[i + 1].first - 0.5));
            if (l < r) spans.push_back({l, r});
        }
        return spans;
    });
}

namespace {

// Whether a rectangle lies inside bands (rows of rectangles sharing their
// top and bottom, sorted): each row it crosses holds it in one rectangle, and
// the rows follow each other without a gap.
bool BandsHold(const std::vector<RECT>& bands, const RECT& r) {
    // y marks how far down r is covered so far. An empty or inverted r is held at once.
    LONG y = r.top;
    for (std::size_t i = 0; i < bands.size() && y < r.bottom;) {
        const LONG top = bands[i].top, bottom = bands[i].bottom;
        bool holds = false;
        // Scans one whole band, noting whether any of its rects spans r's full width.
        for (; i < bands.size() && bands[i].top == top; ++i)
            holds = holds || (bands[i].left <= r.left && r.right <= bands[i].right);
        // Bands that end at or above y have nothing to add and are skipped.
        if (bottom <= y) continue;
        // A band starting below y leaves a gap, and a band that does not span r leaves part of r
        // out.
        if (top > y || !holds) return false;
        y = bottom;
    }
    return y >= r.bottom;
}

// Shared edges count as disjoint because right and bottom are exclusive.
bool Disjoint(const RECT& a, const RECT& b) {
    return a.right <= b.left || b.right <= a.left || a.bottom <= b.top || b.bottom <= a.top;
}

// The results that need no sweep (a rectangle or an empty region on either
// side, one side inside the other), written into `out` without allocating
// when it has room. False when the sweep is needed.
bool CombineAtOnce(const std::vector<RECT>& a, const std::vector<RECT>& b, int mode, std::vector<RECT>& out) {
    auto take = [&out](const std::vector<RECT>& from) {
        // The copy is skipped when the answer is the output list itself, as when CombineRgn's dest
        // is one of its sources.
        if (&from != &out) out.assign(from.begin(), from.end());
        return true;
    };
    auto one = [&out](const RECT& r) {
        out.assign(1, r);
        return true;
    };
    auto none = [&out] {
        out.clear();
        return true;
    };
    // An empty a leaves nothing for AND and DIFF; OR and XOR give b.
    if (a.empty()) return mode == RGN_AND || mode == RGN_DIFF ? none() : take(b);
    // An empty b empties AND; OR, XOR and DIFF give a.
    if (b.empty()) return mode == RGN_AND ? none() : take(a);
    // The box is read only when that side is a single rectangle.
    const RECT boxA{a.size() == 1 ? a[0] : RECT{}}, boxB{b.size() == 1 ? b[0] : RECT{}};
    switch (mode) {
    case RGN_AND:
        if (a.size() == 1 && b.size() == 1) {
            RECT r;
            return IntersectRect(&r, &a[0], &b[0]) ? one(r) : none();
        }
        // One side inside the other (an update inside a client area or a
        // visible area): the answer is that side as it is.
        if (std::all_of(a.begin(), a.end(), [&](const RECT& r) { return BandsHold(b, r); })) return take(a);
        if (std::all_of(b.begin(), b.end(), [&](const RECT& r) { return BandsHold(a, r); })) return take(b);
        return false;
    case RGN_OR:
        // If b is one rect lying inside a rect of a, the union is a itself; the next test is the
        // mirror case.
        if (b.size() == 1 && std::any_of(a.begin(), a.end(), [&](const RECT& r) { return RectInside(boxB, r); }))
            return take(a);
        if (a.size() == 1 && std::any_of(b.begin(), b.end(), [&](const RECT& r) { return RectInside(boxA, r); }))
            return take(b);
        // Two rects merge here only when the union is itself one rectangle. For example, [0,0,5,5]
        // and [5,0,9,5] become [0,0,9,5].
        if (a.size() == 1 && b.size() == 1) {
            // Side by side in one band, or one above the other with the same sides.
            if (boxA.top == boxB.top && boxA.bottom == boxB.bottom && boxA.left <= boxB.right &&
                boxB.left <= boxA.right)
                return one({std::min(boxA.left, boxB.left), boxA.top, std::max(boxA.right, boxB.right), boxA.bottom});
            if (boxA.left == boxB.left && boxA.right == boxB.right && boxA.top <= boxB.bottom &&
                boxB.top <= boxA.bottom)
                return one({boxA.left, std::min(boxA.top, boxB.top), boxA.right, std::max(boxA.bottom, boxB.bottom)});
        }
        // Every other OR case and every XOR case go to the sweep.
        return false;
    case RGN_DIFF:
        if (b.size() == 1) {
            // If a misses b entirely, a is unchanged; if every rect of a lies inside b, nothing is
            // left.
            if (std::all_of(a.begin(), a.end(), [&](const RECT& r) { return Disjoint(r, boxB); })) return take(a);
            if (std::all_of(a.begin(), a.end(), [&](const RECT& r) { return RectInside(r, boxB); })) return none();
        }
        return false;
    default: return false;
    }
}

std::vector<RECT> Sweep(const std::vector<RECT>& a, const std::vector<RECT>& b, int mode) {
    switch (mode) {
    case RGN_AND: return Combine(a, b, [](bool x, bool y) { return x && y; });
    case RGN_OR: return Combine(a, b, [](bool x, bool y) { return x || y; });
    case RGN_XOR: return Combine(a, b, [](bool x, bool y) { return x != y; });
    // Every mode not listed above is treated as DIFF (a and not b).
    default: return Combine(a, b, [](bool x, bool y) { return x && !y; });
    }
}

} // namespace

int CombineRgn(HRGN dest, HRGN a, HRGN b, int mode) {
    // b may be null only for RGN_COPY, which ignores it.
    if (!LiveObject(dest) || !LiveObject(a) || (b && !LiveObject(b))) return ERROR;
    if (mode == RGN_COPY) {
        if (dest != a) dest->rects = a->rects;
        return dest->Complexity();
    }
    if (mode < RGN_AND || mode > RGN_DIFF || !b) return ERROR;
    // Both paths may write dest while dest is also a or b. CombineAtOnce reads the sources before
    // it writes or skips self-copies, and Sweep builds a new list before assigning it.
    if (CombineAtOnce(a->rects, b->rects, mode, dest->rects)) return dest->Complexity();
    dest->rects = Sweep(a->rects, b->rects, mode);
    return dest->Complexity();
}

std::vector<RECT> CombineRects(const std::vector<RECT>& a, const std::vector<RECT>& b, int mode) {
    std::vector<RECT> out;
    // A mode outside AND to DIFF returns an empty list.
    if (mode < RGN_AND || mode > RGN_DIFF || CombineAtOnce(a, b, mode, out)) return out;
    return Sweep(a, b, mode);
}

int OffsetRgn(HRGN rgn, int dx, int dy) {
    if (!LiveObject(rgn)) return ERROR;
    OffsetBands(rgn->rects, dx, dy);
    return rgn->Complexity();
}

BOOL PtInRegion(HRGN rgn, int x, int y) { return LiveObject(rgn) && rgn->Contains(x, y) ? TRUE : FALSE; }

BOOL RectInRegion(HRGN rgn, const RECT* rc) {
    if (!LiveObject(rgn) || !rc) return FALSE;
    for (auto& r : rgn->rects)
        if (r.left < rc->right && rc->left < r.right && r.top < rc->bottom && rc->top < r.bottom) return TRUE;
    return FALSE;
}

int GetRgnBox(HRGN rgn, RECT* rc) {
    if (!LiveObject(rgn) || !rc) return ERROR;
    *rc = rgn->Box();
    return rgn->Complexity();
}

bool EqualBands(const std::vector<RECT>& a, const std::vector<RECT>& b) {
    // Lists of different lengths are never equal.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const RECT& x, const RECT& y) { return EqualRect(&x, &y); });
}

BOOL EqualRgn(HRGN a, HRGN b) { return LiveObject(a) && LiveObject(b) && EqualBands(a->rects, b->rects); }

BOOL SetRectRgn(HRGN rgn, int left, int top, int right, int bottom) {
    if (!LiveObject(rgn)) return FALSE;
    rgn->rects = RectList(left, top, right, bottom);
    return TRUE;
}

const std::vector<RECT>& RegionRects(HRGN rgn) {
    static const std::vector<RECT> none;
    // A null or dead handle gets a shared empty list. The returned reference is valid only while
    // the region lives and its list is unchanged.
    return LiveObject(rgn) ? rgn->rects : none;
}

BOOL SetRect(RECT* rc, int l, int t, int r, int b) {
    if (!rc) return FALSE;
    *rc = {l, t, r, b};
    return TRUE;
}
BOOL SetRectEmpty(RECT* rc) { return SetRect(rc, 0, 0, 0, 0); }
// A null pointer or an inverted rectangle counts as empty.
BOOL IsRectEmpty(const RECT* rc) { return !rc || rc->left >= rc->right || rc->top >= rc->bottom; }
BOOL EqualRect(const RECT* a, const RECT* b) {
    return a && b && a->left == b->left && a->top == b->top && a->right == b->right && a->bottom == b->bottom;
}
BOOL PtInRect(const RECT* rc, POINT pt) {
    return rc && pt.x >= rc->left && pt.x < rc->right && pt.y >= rc->top && pt.y < rc->bottom;
}
BOOL OffsetRect(RECT* rc, int dx, int dy) {
    if (!rc) return FALSE;
    rc->left += dx;
    rc->right += dx;
    rc->top += dy;
    rc->bottom += dy;
    return TRUE;
}
// Negative amounts shrink the rectangle.
BOOL InflateRect(RECT* rc, int dx, int dy) {
    if (!rc) return FALSE;
    rc->left -= dx;
    rc->right += dx;
    rc->top -= dy;
    rc->bottom += dy;
    return TRUE;
}

bool RectInside(const RECT& in, const RECT& out) {
    return out.left <= in.left && out.top <= in.top && in.right <= out.right && in.bottom <= out.bottom;
}

BOOL IntersectRect(RECT* d, const RECT* a, const RECT* b) {
    if (!d || !a || !b) return FALSE;
    RECT r{std::max(a->left, b->left), std::max(a->top, b->top), std::min(a->right, b->right),
           std::min(a->bottom, b->bottom)};
    // On an empty intersection the destination is zeroed and FALSE returned.
    if (IsRectEmpty(&r)) {
        SetRectEmpty(d);
        return FALSE;
    }
    *d = r;
    return TRUE;
}
BOOL UnionRect(RECT* d, const RECT* a, const RECT* b) {
    if (!d || !a || !b) return FALSE;
    // Empty inputs are ignored; if both are empty the result is an all-zero rect and FALSE.
    if (IsRectEmpty(a)) {
        *d = IsRectEmpty(b) ? RECT{} : *b;
        return !IsRectEmpty(d);
    }
    if (IsRectEmpty(b)) {
        *d = *a;
        return TRUE;
    }
    *d = {std::min(a->left, b->left), std::min(a->top, b->top), std::max(a->right, b->right),
          std::max(a->bottom, b->bottom)};
    return TRUE;
}
BOOL SubtractRect(RECT* d, const RECT* a, const RECT* b) {
    if (!d || !a || !b) return FALSE;
    RECT r = *a, x;
    // A part is removed only when the overlap covers a full side of a, so the result stays one
    // rectangle; otherwise a is returned whole. With a = [0,0,10,10] and b = [6,-5,20,20], the
    // overlap is [6,0,10,10] and the result is [0,0,6,10]. An overlap covering all of a leaves an
    // empty result and FALSE.
    if (IntersectRect(&x, a, b)) {
        if (x.top == r.top && x.bottom == r.bottom) {
            if (x.left == r.left)
                r.left = x.right;
            else if (x.right == r.right)
                r.right = x.left;
        } else if (x.left == r.left && x.right == r.right) {
            if (x.top == r.top)
                r.top = x.bottom;
            else if (x.bottom == r.bottom)
                r.bottom = x.top;
        }
    }
    *d = r;
    return !IsRectEmpty(&r);
}
BOOL CopyRect(RECT* d, const RECT* s) {
    if (!d || !s) return FALSE;
    *d = *s;
    return TRUE;
}

} // namespace tv::win
