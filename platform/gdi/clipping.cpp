#include "platform/gdi/clipping.h"

#include <algorithm>
#include <cmath>

#include "platform/gdi/devicecontext.h"
#include "platform/gdi/liveobjects.h"
#include "platform/gdi/recorder.h"

namespace tv::win {

namespace {

std::unique_ptr<RegionObject, RegionDeleter> Owned(HRGN r) { return std::unique_ptr<RegionObject, RegionDeleter>(r); }

// The whole device, for combining with "no clip region".
RECT DeviceRect(const DeviceContext* dc) {
    return RECT{0, 0, dc->width > 0 ? dc->width : 1 << 20, dc->height > 0 ? dc->height : 1 << 20};
}
std::vector<RECT> DeviceRects(DeviceContext* dc) { return {DeviceRect(dc)}; }

// The clips a device context keeps are a region's own bands: they make the
// region again as they are, without a union of every rectangle.
HRGN RegionOfBands(const std::vector<RECT>& bands) {
    HRGN rgn = CreateRectRgn(0, 0, 0, 0);
    rgn->rects = bands;
    return rgn;
}

int Complexity(DeviceContext* dc) {
    if (!dc->st.clip) return SIMPLEREGION;
    if (dc->st.clip->empty()) return NULLREGION;
    return dc->st.clip->size() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

// Whether AndClip can meet the clip with a rectangle: the clip is at most one.
bool SimpleClip(const DeviceContext* dc) { return !dc->st.clip || dc->st.clip->size() <= 1; }

// A clip of at most one rectangle met with one (`b`, device pixels; null for
// none): a child painted in its parent's device context. Their overlap, made
// without a sweep of the bands.
int AndClip(DeviceContext* dc, const RECT* b) {
    const RECT whole = dc->st.clip ? (dc->st.clip->empty() ? RECT{} : dc->st.clip->front()) : DeviceRect(dc);
    // The clip of the child before, given back by RestoreDC, is held by
    // nothing else now: it takes the new rectangle, with no allocation.
    std::shared_ptr<std::vector<RECT>>& spare = dc->spareClip;
    if (!spare || spare.use_count() != 1) spare = std::make_shared<std::vector<RECT>>();
    spare->clear();
    RECT r;
    if (b && IntersectRect(&r, &whole, b)) spare->push_back(r);
    dc->st.clip = spare;
    dc->clipDirty = true;
    return Complexity(dc);
}

// Combines the clip region with bands of device pixels (a control painted
// or excluded, for each one): on the band lists, without region objects.
int CombineClip(DeviceContext* dc, const std::vector<RECT>& bands, int mode) {
    if (mode == RGN_AND && bands.size() <= 1 && SimpleClip(dc))
        return AndClip(dc, bands.empty() ? nullptr : &bands.front());
    std::vector<RECT> result =
        dc->st.clip ? CombineRects(*dc->st.clip, bands, mode) : CombineRects(DeviceRects(dc), bands, mode);
    dc->st.clip = std::make_shared<std::vector<RECT>>(std::move(result));
    dc->clipDirty = true;
    return Complexity(dc);
}

} // namespace

int ExtSelectClipRgn(HDC hdc, HRGN rgn, int mode) {
    DeviceContext* dc = Dc(hdc);
    if (!dc || (rgn && !LiveObject(rgn))) return ERROR;
    CallScope scope(dc, "ExtSelectClipRgn", [&] {
        std::shared_ptr<RegionObject> kept;
        if (rgn) {
            kept.reset(CreateRectRgn(0, 0, 0, 0), RegionDeleter());
            CombineRgn(kept.get(), rgn, nullptr, RGN_COPY);
        }
        return CallRecord{(rgn ? Args(int(RegionRects(rgn).size())) + " rects" : std::string("null")) + ", " +
                              Args(mode),
                          [kept, mode](HDC t) { ExtSelectClipRgn(t, kept.get(), mode); }};
    });
    if (!rgn) {
        if (mode != RGN_COPY) return ERROR;
        dc->st.clip.reset();
        dc->clipDirty = true;
        return SIMPLEREGION;
    }
    if (mode == RGN_COPY) {
        dc->st.clip = std::make_shared<std::vector<RECT>>(rgn->rects);
        dc->clipDirty = true;
        return rgn->Complexity();
    }
    if (mode < RGN_AND || mode > RGN_DIFF) return ERROR;
    return CombineClip(dc, rgn->rects, mode);
}

int SelectClipRgn(HDC dc, HRGN rgn) { return ExtSelectClipRgn(dc, rgn, RGN_COPY); }

static int ClipRect(HDC hdc, const char* name, int l, int t, int r, int b, int mode,
                    int (*self)(HDC, int, int, int, int)) {
    DeviceContext* dc = Dc(hdc);
    if (!dc) return ERROR;
    CallScope scope(dc, name, [&] { return CallRecord{Args(l, t, r, b), [=](HDC x) { self(x, l, t, r, b); }}; });
    const RECT d = RectToDevice(dc, RECT{l, t, r, b});
    const bool empty = d.left >= d.right || d.top >= d.bottom;
    std::vector<RECT> rect;
    if (!empty) rect.push_back(d);
    return CombineClip(dc, rect, mode);
}

namespace {

// The union of device rectangles [begin, end) as bands, made in one pass
// over the rows between their edges: in each row the spans of the
// rectangles across it, sorted and joined where they touch; a row with the
// spans of the row above extends it.
std::vector<RECT> Union(const RECT* begin, const RECT* end) {
    std::vector<LONG> ys;
    ys.reserve(std::size_t(end - begin) * 2);
    for (const RECT* r = begin; r != end; ++r)
        if (r->left < r->right && r->top < r->bottom) ys.insert(ys.end(), {r->top, r->bottom});
    std::sort(ys.begin(), ys.end());
    ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
    std::vector<RECT> out, spans;
    std::size_t band = 0; // where the last band starts in `out`
    for (std::size_t i = 0; i + 1 < ys.size(); ++i) {
        const LONG top = ys[i], bottom = ys[i + 1];
        spans.clear();
        for (const RECT* r = begin; r != end; ++r)
            if (r->left < r->right && r->top <= top && bottom <= r->bottom)
                spans.push_back(RECT{r->left, top, r->right, bottom});
        if (spans.empty()) continue;
        std::sort(spans.begin(), spans.end(), [](const RECT& a, const RECT& b) { return a.left < b.left; });
        std::size_t n = 0;
        for (const RECT& s : spans) {
            if (n && s.left <= spans[n - 1].right)
                spans[n - 1].right = std::max(spans[n - 1].right, s.right);
            else
                spans[n++] = s;
        }
        spans.resize(n);
        const std::size_t previous = out.size() - band;
        if (band < out.size() && out[band].bottom == top && previous == n &&
            std::equal(spans.begin(), spans.end(), out.begin() + std::ptrdiff_t(band),
                       [](const RECT& a, const RECT& b) { return a.left == b.left && a.right == b.right; })) {
            for (std::size_t k = band; k < out.size(); ++k) out[k].bottom = bottom;
            continue;
        }
        band = out.size();
        out.insert(out.end(), spans.begin(), spans.end());
    }
    return out;
}

} // namespace

int ExcludeClipRects(HDC hdc, const std::vector<RECT>& rects) {
    DeviceContext* dc = Dc(hdc);
    if (!dc) return ERROR;
    // A recorder keeps the calls one by one.
    if (dc->recorder || rects.empty()) {
        int result = Complexity(dc);
        for (const RECT& r : rects) result = ExcludeClipRect(hdc, r.left, r.top, r.right, r.bottom);
        return result;
    }
    std::vector<RECT> device;
    device.reserve(rects.size());
    for (const RECT& r : rects) device.push_back(RectToDevice(dc, r));
    return CombineClip(dc, Union(device.data(), device.data() + device.size()), RGN_DIFF);
}

bool ClipCoveredBy(HDC hdc, const std::vector<RECT>& rects) {
    DeviceContext* dc = Dc(hdc);
    if (!dc || dc->recorder || rects.empty()) return false;
    if ((dc->st.clip && dc->st.clip->empty()) || (dc->deviceClip && dc->deviceClip->empty())) return true;
    std::vector<RECT> device;
    device.reserve(rects.size());
    for (const RECT& r : rects) device.push_back(RectToDevice(dc, r));
    // Each piece drawing can reach (the clip region, or the device without
    // one, met with each band of the visible area, in device pixels) is
    // covered when the union of the rectangles over it is the piece itself.
    std::vector<RECT> over;
    auto covered = [&](const RECT& piece) {
        // Mostly one rectangle holds the piece whole (a label's own): that is
        // looked for first, without working out any overlap.
        for (const RECT& d : device)
            if (RectInside(piece, d)) return true;
        over.clear();
        RECT x;
        for (const RECT& d : device)
            if (IntersectRect(&x, &piece, &d)) over.push_back(x);
        if (over.empty()) return false;
        const std::vector<RECT> u = Union(over.data(), over.data() + over.size());
        return u.size() == 1 && EqualRect(&u.front(), &piece);
    };
    auto userCovered = [&](const RECT& d) { // `d` in device pixels
        RECT x;
        if (!dc->st.clip) {
            const RECT all = DeviceRect(dc);
            return !IntersectRect(&x, &all, &d) || covered(x);
        }
        for (const RECT& c : *dc->st.clip)
            if (IntersectRect(&x, &c, &d) && !covered(x)) return false;
        return true;
    };
    if (!dc->deviceClip) return userCovered(RECT{-(1 << 30), -(1 << 30), 1 << 30, 1 << 30});
    for (const RECT& v : *dc->deviceClip) {
        const RECT d{v.left - dc->originX, v.top - dc->originY, v.right - dc->originX, v.bottom - dc->originY};
        if (!userCovered(d)) return false;
    }
    return true;
}

int IntersectClipRect(HDC hdc, int l, int t, int r, int b) {
    // Each child painted in its parent's device context makes this call: on
    // a context that records nothing and a clip of at most one rectangle, it
    // is met at once.
    if (DeviceContext* dc = Dc(hdc); dc && !dc->recorder && SimpleClip(dc)) {
        const RECT d = RectToDevice(dc, RECT{l, t, r, b});
        return AndClip(dc, d.left < d.right && d.top < d.bottom ? &d : nullptr);
    }
    return ClipRect(hdc, "IntersectClipRect", l, t, r, b, RGN_AND, IntersectClipRect);
}
int ExcludeClipRect(HDC dc, int l, int t, int r, int b) {
    return ClipRect(dc, "ExcludeClipRect", l, t, r, b, RGN_DIFF, ExcludeClipRect);
}

int OffsetClipRgn(HDC hdc, int dx, int dy) {
    DeviceContext* dc = Dc(hdc);
    if (!dc) return ERROR;
    CallScope scope(dc, "OffsetClipRgn", [&] {
        return CallRecord{Args(dx, dy), [=](HDC t) { OffsetClipRgn(t, dx, dy); }};
    });
    if (!dc->st.clip) return SIMPLEREGION;
    double sx = ScaleX(dc), sy = ScaleY(dc);
    int ddx = int(std::lround(dx * sx)), ddy = int(std::lround(dy * sy));
    auto moved = std::make_shared<std::vector<RECT>>(*dc->st.clip);
    for (RECT& r : *moved) {
        r.left += ddx;
        r.right += ddx;
        r.top += ddy;
        r.bottom += ddy;
    }
    dc->st.clip = moved;
    dc->clipDirty = true;
    return Complexity(dc);
}

int GetClipBox(HDC hdc, RECT* rect) {
    DeviceContext* dc = Dc(hdc);
    if (!dc || !rect) return ERROR;
    RECT box{0, 0, dc->width, dc->height};
    if (dc->deviceClip) {
        auto r = Owned(RegionOfBands(*dc->deviceClip));
        OffsetRgn(r.get(), -dc->originX, -dc->originY);
        box = r->Box();
    }
    if (dc->st.clip) {
        auto r = Owned(RegionOfBands(*dc->st.clip));
        if (dc->deviceClip || dc->width > 0) {
            auto dev = Owned(CreateRectRgn(box.left, box.top, box.right, box.bottom));
            CombineRgn(r.get(), r.get(), dev.get(), RGN_AND);
        }
        box = r->Box();
    }
    int complexity = (box.right <= box.left || box.bottom <= box.top) ? NULLREGION : Complexity(dc);
    double x1 = box.left, y1 = box.top, x2 = box.right, y2 = box.bottom;
    DeviceToLogical(dc, x1, y1);
    DeviceToLogical(dc, x2, y2);
    *rect = RECT{LONG(std::lround(std::min(x1, x2))), LONG(std::lround(std::min(y1, y2))),
                 LONG(std::lround(std::max(x1, x2))), LONG(std::lround(std::max(y1, y2)))};
    return complexity;
}

int GetClipRgn(HDC hdc, HRGN rgn) {
    DeviceContext* dc = Dc(hdc);
    if (!dc || !LiveObject(rgn)) return -1;
    if (!dc->st.clip) return 0;
    auto r = Owned(RegionOfBands(*dc->st.clip));
    CombineRgn(rgn, r.get(), nullptr, RGN_COPY);
    return 1;
}

BOOL RectVisible(HDC hdc, const RECT* rect) {
    DeviceContext* dc = Dc(hdc);
    if (!dc || !rect) return FALSE;
    RECT d = RectToDevice(dc, *rect);
    if (d.right <= d.left || d.bottom <= d.top) return FALSE;
    if (!dc->st.clip && !dc->deviceClip) {
        if (dc->width <= 0 || dc->height <= 0) return TRUE;
        return d.left < dc->width && d.top < dc->height && d.right > 0 && d.bottom > 0;
    }
    // Asked for each cell of a grid and each child painted: the two clips are
    // met without making their intersection.
    OffsetRect(&d, dc->originX, dc->originY);
    auto inUser = [&](const RECT& m) {
        return !dc->st.clip || BandsMeet(*dc->st.clip, m, dc->originX, dc->originY, [](const RECT&) { return true; });
    };
    return dc->deviceClip ? BandsMeet(*dc->deviceClip, d, 0, 0, inUser) : inUser(d);
}

bool ClipIsEmpty(HDC hdc) {
    DeviceContext* dc = Dc(hdc);
    if (!dc) return true;
    if (dc->st.clip && dc->st.clip->empty()) return true;
    if (dc->deviceClip && dc->deviceClip->empty()) return true;
    if (!dc->st.clip || !dc->deviceClip) return false;
    for (const RECT& c : *dc->deviceClip)
        if (BandsMeet(*dc->st.clip, c, dc->originX, dc->originY, [](const RECT&) { return true; })) return false;
    return true;
}

BOOL PtVisible(HDC dc, int x, int y) {
    RECT r{x, y, x + 1, y + 1};
    return RectVisible(dc, &r);
}

} // namespace tv::win
