/*
 * Paints the small editor buttons into bitmaps held by a process-wide cache, then copies those
 * bitmaps onto the target device context. DrawEditButtonFace works out the rectangles: a centred
 * square for the check box and two halves for the up/down pair. It builds a key for each rectangle
 * with KeyFor and passes it to CopyCached. CopyCached asks GetButtonBitmap for a bitmap, and on a
 * miss that paints a new one of the key's size through PaintKey. The unit's start-up creates the
 * cache, its shutdown frees it, and ResetButtonBitmapCache empties it.
 */
#include "editors/buttonfaces.h"

#include <algorithm>

#include "core/unitinit.h"
#include "framework/ui/picture.h"
#include "platform/gdi/gdi.h"
#include "platform/window/sysmetrics.h"

namespace tv {

using namespace win;

namespace {

// Holds the cache in a function-local static: ButtonsBitmapCache fills it on demand and
// FinalizeEditorsUnit resets it, so a call after shutdown creates a new cache.
std::unique_ptr<TButtonsBitmapCache>& CacheSlot() {
    static std::unique_ptr<TButtonsBitmapCache> cache;
    return cache;
}

// A negative d shrinks the rectangle: Inflated({0,0,10,10}, -1) gives {1,1,9,9}.
RECT Inflated(RECT r, int d) { return RECT{r.left - d, r.top - d, r.right + d, r.bottom + d}; }

void FillColor(HDC dc, const RECT& r, COLORREF c) {
    // An empty or inverted rectangle returns before any brush is created.
    if (r.right <= r.left || r.bottom <= r.top) return;
    HBRUSH b = CreateSolidBrush(c);
    FillRect(dc, &r, b);
    DeleteObject(b);
}

void FrameColor(HDC dc, const RECT& r, COLORREF c) {
    HBRUSH b = CreateSolidBrush(c);
    FrameRect(dc, &r, b);
    DeleteObject(b);
}

// Draws the glyph parts (dots or bars) in the button-text colour, or embossed
// when the button is disabled.
void DrawGlyphRects(HDC dc, const std::vector<RECT>& parts, bool enabled) {
    // For a disabled button, each part is first filled in the highlight colour one pixel right and
    // down, then in the shadow colour at its own place. The shadow is drawn last so it covers the
    // overlap, which leaves only the lower-right highlight rim visible.
    if (!enabled) {
        for (RECT p : parts)
            FillColor(dc, RECT{p.left + 1, p.top + 1, p.right + 1, p.bottom + 1}, GetSysColor(COLOR_BTNHIGHLIGHT));
        for (const RECT& p : parts) FillColor(dc, p, GetSysColor(COLOR_BTNSHADOW));
        return;
    }
    for (const RECT& p : parts) FillColor(dc, p, GetSysColor(COLOR_BTNTEXT));
}

// The background that ellipsis, plus and minus share; returns the inner rectangle.
RECT DrawPushBackground(HDC dc, RECT r, int kind, bool pressed, bool flat) {
    // A flat face is only filled with the face colour and is inset by one pixel. A raised or
    // sunken edge is two pixels wide, so the inner rectangle is inset by two, and only plus and
    // minus get a second fill there.
    if (flat) {
        FillColor(dc, r, GetSysColor(COLOR_BTNFACE));
        return Inflated(r, -1);
    }
    DrawEdge(dc, &r, pressed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT | BF_MIDDLE);
    RECT in = Inflated(r, -2);
    if (kind != bfkEllipsisEh) FillColor(dc, in, GetSysColor(COLOR_BTNFACE));
    return in;
}

// For example, with w = 15 the dots are 2 pixels with gaps of 2, and x = left + 6, so dots start
// at x - 4, x and x + 4. With w = 7 they are 1 pixel with gaps of 1. A pressed glyph moves one
// pixel down and right.
void DrawEllipsis(HDC dc, const RECT& in, bool pressed, bool enabled) {
    int w = in.Width(), h = in.Height();
    int dot = w > 7 ? 2 : 1;
    int gap = w >= 12 ? 2 : 1;
    int x = in.left + w / 2 - dot / 2, y = in.top + h / 2 - dot / 2;
    if (pressed) {
        ++x;
        ++y;
    }
    std::vector<RECT> dots;
    for (int i = -1; i <= 1; ++i) {
        int dx = x + i * (gap + dot);
        dots.push_back(RECT{dx, y, dx + dot, y + dot});
    }
    DrawGlyphRects(dc, dots, enabled);
}

// Worked case m = 9, not flat: w = 36/7 = 5 and h = 1. w keeps the parity of m so the bar centres
// exactly, and for plus w and h share a parity so (w - h)/2 is exact. This puts the 1x5 vertical
// bar at x+2, y-2, centred on the 5x1 horizontal bar.
void DrawPlusMinus(HDC dc, const RECT& in, bool plus, bool pressed, bool flat, bool enabled) {
    int m = std::min(in.Width(), in.Height());
    int w = std::max(m * 4 / 7, 1);
    int h = std::max(w / 3, 1);
    if (flat) --w;
    if ((w % 2 != 0) != (m % 2 != 0)) ++w;
    if (plus && (w % 2 != 0) != (h % 2 != 0)) w += m < 12 ? 1 : -1;
    int x = in.left + (in.Width() - w) / 2, y = in.top + (in.Height() - h) / 2;
    if (pressed) {
        ++x;
        ++y;
    }
    std::vector<RECT> bars{RECT{x, y, x + w, y + h}};
    if (plus) {
        int vx = x + (w - h) / 2, vy = y + (h - w) / 2;
        bars.push_back(RECT{vx, vy, vx + h, vy + w});
    }
    DrawGlyphRects(dc, bars, enabled);
}

UINT FrameFlags(bool pressed, bool flat, bool enabled) {
    return (pressed ? DFCS_PUSHED : 0) | (flat ? DFCS_FLAT : 0) | (enabled ? 0 : DFCS_INACTIVE);
}

// One face of kinds 0 to 5 but the check box, painted on the rectangle.
void PaintFace(HDC dc, int kind, const RECT& rect, int half, bool pressed, bool active, bool flat, bool enabled) {
    // Active flat faces are painted under a clip one pixel inside, and after the clip is restored
    // a thin one-pixel edge is drawn in that outer ring.
    bool thinEdge = active && flat;
    int saved = 0;
    if (thinEdge) {
        saved = SaveDC(dc);
        RECT c = Inflated(rect, -1);
        IntersectClipRect(dc, c.left, c.top, c.right, c.bottom);
    }
    // Flat faces push the classic 3-D border outside the clip.
    RECT face = flat ? Inflated(rect, active ? 1 : 2) : rect;
    // The check box has its own painter, so its kind falls to the default case here.
    switch (kind) {
    case bfkDropDownEh: {
        DrawFrameControl(dc, &face, DFC_SCROLL, DFCS_SCROLLCOMBOBOX | FrameFlags(pressed, flat, enabled));
        break;
    }
    case bfkUpDownEh: {
        // Half 0 paints the up arrow and any other half paints the down arrow.
        UINT dir = half == 0 ? DFCS_SCROLLUP : DFCS_SCROLLDOWN;
        DrawFrameControl(dc, &face, DFC_SCROLL, dir | FrameFlags(pressed, flat, enabled));
        break;
    }
    case bfkEllipsisEh:
    case bfkPlusEh:
    case bfkMinusEh: {
        RECT in = DrawPushBackground(dc, face, kind, pressed, flat);
        if (kind == bfkEllipsisEh) {
            DrawEllipsis(dc, in, pressed, enabled);
        } else {
            DrawPlusMinus(dc, in, kind == bfkPlusEh, pressed, flat, enabled);
        }
        break;
    }
    default: break;
    }
    if (thinEdge) {
        RestoreDC(dc, saved);
        RECT e = rect;
        DrawEdge(dc, &e, pressed ? BDR_SUNKENOUTER : BDR_RAISEDINNER, BF_RECT);
    }
}

// A grayed state is painted as a checked three-state box. A flat box is painted one pixel larger
// and clipped one pixel inside, so the 3-D border is cut away. A one-pixel frame, in face colour
// when active and shadow colour otherwise, then replaces it.
void PaintCheckBoxFace(HDC dc, const RECT& square, TCheckBoxState state, bool pressed, bool active, bool flat,
                       bool enabled) {
    UINT s = DFCS_BUTTONCHECK;
    if (state == cbChecked) s |= DFCS_CHECKED;
    if (state == cbGrayed) s |= DFCS_CHECKED | DFCS_BUTTON3STATE;
    if (!enabled) s |= DFCS_INACTIVE;
    if (pressed) s |= DFCS_PUSHED;
    if (!flat) {
        RECT r = square;
        DrawFrameControl(dc, &r, DFC_BUTTON, s);
        return;
    }
    int saved = SaveDC(dc);
    RECT c = Inflated(square, -1);
    IntersectClipRect(dc, c.left, c.top, c.right, c.bottom);
    RECT big = Inflated(square, 1);
    DrawFrameControl(dc, &big, DFC_BUTTON, s);
    RestoreDC(dc, saved);
    FrameColor(dc, square, GetSysColor(active ? COLOR_BTNFACE : COLOR_BTNSHADOW));
}

// A kind that is not the check box and lies outside 0..5 paints nothing, which leaves the cached
// bitmap blank.
void PaintKey(HDC dc, const TButtonBitmapKeyEh& k, const RECT& r) {
    if (k.kind == bfkCheckBoxEh) {
        PaintCheckBoxFace(dc, r, k.state, k.pressed, k.active, k.flat, k.enabled);
    } else if (k.kind >= 0 && k.kind <= 5) {
        PaintFace(dc, k.kind, r, k.half, k.pressed, k.active, k.flat, k.enabled);
    }
}

// The bitmap is fetched before the size test, so the cache also gets an entry for an empty
// rectangle. The key was made from r's own size, so StretchBlt copies at 1:1.
void CopyCached(HDC dc, const RECT& r, const TButtonBitmapKeyEh& key) {
    TBitmap* b = ButtonsBitmapCache()->GetButtonBitmap(key);
    if (r.Width() <= 0 || r.Height() <= 0 || b->Empty()) return;
    StretchBlt(dc, r.left, r.top, r.Width(), r.Height(), b->Canvas()->Handle(), 0, 0, b->Width(), b->Height(), SRCCOPY);
}

// The key holds only the size and not the position, so faces of equal size and state share one
// bitmap wherever they are drawn.
TButtonBitmapKeyEh KeyFor(const RECT& r, int kind, bool flat, bool pressed, bool active, bool enabled, int half,
                          TCheckBoxState state) {
    TButtonBitmapKeyEh k;
    k.width = r.Width();
    k.height = r.Height();
    k.kind = kind;
    k.flat = flat;
    k.pressed = pressed;
    k.active = active;
    k.enabled = enabled;
    k.half = half;
    k.state = state;
    return k;
}

// Runs at start-up of the editors' unit: it computes the flat button width and creates the cache
// ahead of first painting.
void InitializeEditorsUnit() {
    FlatButtonDefaultWidth();
    ButtonsBitmapCache();
}

void FinalizeEditorsUnit() { CacheSlot().reset(); }

} // namespace

TV_UNIT(editors, urGrid, &InitializeEditorsUnit, &FinalizeEditorsUnit);

TButtonsBitmapCache::TButtonsBitmapCache() = default;
TButtonsBitmapCache::~TButtonsBitmapCache() { Clear(); }

void TButtonsBitmapCache::Clear() { entries_.clear(); }

// Negative sizes are clamped to 0 before matching, so every empty key shares one entry. Lookup is
// a linear scan by full key equality. On a miss the new bitmap gets the key's size and is painted
// only when both sides are positive. Each entry is a separate heap object, so pointers already
// returned stay valid as the vector grows, until Clear.
TBitmap* TButtonsBitmapCache::GetButtonBitmap(TButtonBitmapKeyEh key) {
    key.width = std::max(key.width, 0);
    key.height = std::max(key.height, 0);
    for (const auto& e : entries_)
        if (e->key == key) return e->bitmap.get();
    auto e = std::make_unique<TButtonBitmapInfoBitmapEh>();
    e->key = key;
    e->bitmap = std::make_unique<TBitmap>();
    e->bitmap->SetSize(key.width, key.height);
    if (key.width > 0 && key.height > 0)
        PaintKey(e->bitmap->Canvas()->Handle(), key, RECT{0, 0, key.width, key.height});
    entries_.push_back(std::move(e));
    return entries_.back()->bitmap.get();
}

TButtonsBitmapCache* ButtonsBitmapCache() {
    auto& c = CacheSlot();
    if (!c) c = std::make_unique<TButtonsBitmapCache>();
    return c.get();
}

void ResetButtonBitmapCache() {
    // Does not create a cache that is absent. Clearing frees every bitmap returned so far.
    if (CacheSlot()) CacheSlot()->Clear();
}

void DrawEditButtonFace(HDC dc, const RECT& rect, TColor parentColor, TCheckBoxState state, bool enabled, bool active,
                        bool flat, int pressedPart, int kind) {
    COLORREF parent = ColorToRGB(parentColor);
    if (kind < 0 || kind > 5) {
        ButtonsBitmapCache()->GetButtonBitmap(KeyFor(rect, kind, flat, pressedPart != 0, active, enabled, 0, state));
        return;
    }
    // The check box is drawn on a square centred in the rectangle. For example, w = 20 and h = 14
    // give d = 6, trimming 3 from each side. With d = 5 the extra pixel comes off the right. A
    // flat box is copied one pixel smaller, and its outer ring gets a sunken edge when active or
    // the parent colour otherwise.
    if (kind == bfkCheckBoxEh) {
        RECT r = rect;
        int w = r.Width(), h = r.Height();
        if (w > h) {
            int d = w - h;
            r.left += d / 2;
            r.right -= d - d / 2;
        } else if (h > w) {
            int d = h - w;
            r.top += d / 2;
            r.bottom -= d - d / 2;
        }
        if (flat) r = Inflated(r, -1);
        CopyCached(dc, r, KeyFor(r, kind, flat, pressedPart != 0, active, enabled, 0, state));
        if (!flat) return;
        r = Inflated(r, 1);
        if (active) {
            DrawEdge(dc, &r, BDR_SUNKENOUTER, BF_RECT);
        } else {
            FrameColor(dc, r, parent);
        }
        return;
    }
    // A flat, inactive button is copied one pixel inside and framed in the parent colour at the
    // end, so it shows no border of its own.
    bool borderless = flat && !active;
    RECT r = borderless ? Inflated(rect, -1) : rect;
    // With height 21, hh = 10: the halves cover rows 0-9 and 11-20 and the band is row 10, filled
    // with the parent colour. With an even height the band is empty unless borderless, where it
    // widens by one row each way to cover the gap the shrunken halves leave. pressedPart 1 presses
    // the upper half and 2 the lower.
    if (kind == bfkUpDownEh) {
        int hh = rect.Height() / 2;
        RECT upper{rect.left, rect.top, rect.right, rect.top + hh};
        RECT lower{rect.left, rect.bottom - hh, rect.right, rect.bottom};
        RECT band{r.left, upper.bottom, r.right, lower.top};
        if (borderless) {
            upper = Inflated(upper, -1);
            lower = Inflated(lower, -1);
            band.top -= 1;
            band.bottom += 1;
        }
        CopyCached(dc, upper, KeyFor(upper, kind, flat, pressedPart == 1, active, enabled, 0, cbUnchecked));
        CopyCached(dc, lower, KeyFor(lower, kind, flat, pressedPart == 2, active, enabled, 1, cbUnchecked));
        if (rect.Height() % 2 != 0 || borderless) FillColor(dc, band, parent);
    } else {
        CopyCached(dc, r, KeyFor(r, kind, flat, pressedPart != 0, active, enabled, 0, cbUnchecked));
    }
    if (borderless) FrameColor(dc, rect, parent);
}

} // namespace tv
