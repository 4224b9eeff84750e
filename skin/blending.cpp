/*
 * Reads and writes 24-bit bitmap pixels directly through row pointers and a stride, and builds
 * every skin blend, keyed copy, tint and stretch on that. Each operation binds its bitmaps, clips
 * its rectangle with ClampInclusive (inclusive rectangles) or ClipCopy (exclusive ones), and
 * returns silently when a bitmap is not 24-bit or nothing is left. Pixels are stored blue, green,
 * red, while TColor keeps red in the low byte; ToRGB and FromRGB convert. BlendBitmapsAt goes
 * through one shared TacFastSum24, and the masked and keyed copies read the two global fill
 * colours.
 */
#include "skin/blending.h"

#include <algorithm>
#include <cmath>

#include "framework/ui/controls.h"
#include "framework/ui/picture.h"
#include "platform/picture/bitmap.h"

namespace tv {

using namespace win;

// Both start as clSkinKey, which the code treats as unset.
TColor ParentBackColor = clSkinKey;
TColor MaskFillColor = clSkinKey;

TCacheInfo EmptyCacheInfo() { return TCacheInfo{}; }
// Ready is set, so the cache counts as usable wherever Ready is tested.
TCacheInfo FillCacheInfo(TBitmap* bmp, int x, int y) { return TCacheInfo{bmp, x, y, true}; }

namespace {

// Saturates to 0..255: e.g. 300 gives 255 and -4 gives 0.
inline BYTE Clamp(int v) { return BYTE(v < 0 ? 0 : v > 255 ? 255 : v); }
// Rounds to nearest before saturating: 127.5 gives 128.
inline BYTE ClampD(double v) { return Clamp(int(std::lround(v))); }
// Memory holds blue, green, red, so byte 2 becomes the low (red) byte of the colour.
inline TColor ToRGB(const BYTE* p) { return TColor(p[2] | (p[1] << 8) | (p[0] << 16)); }
inline void FromRGB(BYTE* p, TColor c) {
    p[0] = BYTE((c >> 16) & 0xFF);
    p[1] = BYTE((c >> 8) & 0xFF);
    p[2] = BYTE(c & 0xFF);
}
// Compares only 24 bits, so a key outside 0..0xFFFFFF matches no pixel.
inline bool IsKey(const BYTE* p, TColor key) { return ToRGB(p) == key; }

// A rectangle holding its right and bottom pixel, clamped into the bitmap;
// what is cut at the left or top moves the destination point with it.
bool ClampInclusive(RECT& r, int w, int h, int& x, int& y) {
    // Example: r = {-3, 2, 50, 20} in a 40 x 30 bitmap with x = 10 gives x = 13, r = {0, 2, 39,
    // 20}.
    if (r.left < 0) {
        x -= r.left;
        r.left = 0;
    }
    if (r.top < 0) {
        y -= r.top;
        r.top = 0;
    }
    r.right = std::min<LONG>(r.right, w - 1);
    r.bottom = std::min<LONG>(r.bottom, h - 1);
    return r.left <= r.right && r.top <= r.bottom;
}

// The exclusive rectangle of the source cut to it and to the destination at x, y.
bool ClipCopy(RECT& s, int sw, int sh, int& x, int& y, int dw, int dh) {
    // clang-format off
    if (s.left < 0) { x -= s.left; s.left = 0; }
    if (s.top < 0) { y -= s.top; s.top = 0; }
    // A negative destination point cuts the source too. Example: s = {0, 0, 10, 10}, x = -4 gives
    // s.left = 4, x = 0, and the right edge is then limited by both the source width and the room
    // left in the destination.
    if (x < 0) { s.left -= x; x = 0; }
    if (y < 0) { s.top -= y; y = 0; }
    // clang-format on
    s.right = std::min<LONG>({s.right, LONG(sw), LONG(s.left + dw - x)});
    s.bottom = std::min<LONG>({s.bottom, LONG(sh), LONG(s.top + dh - y)});
    return s.left < s.right && s.top < s.bottom;
}

// Null or empty bitmaps fail here, before any scan line is read.
bool Is24(TBitmap* bmp) { return bmp && !bmp->Empty() && BitmapBitsPerPixel(bmp->Handle()) == 24; }

// Binds a 24-bit bitmap of any size (the public accessor refuses the very small ones).
struct Rows {
    BYTE* row0 = nullptr;
    std::ptrdiff_t stride = 0;
    int w = 0, h = 0;
    bool Bind(TBitmap* bmp) {
        if (!Is24(bmp)) return false;
        w = bmp->Width();
        h = bmp->Height();
        row0 = bmp->ScanLine(0);
        // The stride is the distance between the first two rows, so it works whatever the row
        // order and sign; a single-row bitmap gets 0, which At never needs.
        stride = h > 1 ? bmp->ScanLine(1) - row0 : 0;
        return true;
    }
    // No bounds check; callers clip first or test Inside.
    BYTE* At(int x, int y) const { return row0 + std::ptrdiff_t(y) * stride + x * 3; }
    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h; }
};

// One instance for the whole program, so BlendBitmapsAt calls must not overlap.
TacFastSum24& SharedSum() {
    static TacFastSum24 sum;
    return sum;
}

} // namespace

// --- accessors -------------------------------------------------------------------

bool TacFast24::Attach(TBitmap* bmp) {
    // Cleared first so a failed Attach never leaves the previous bitmap bound.
    width_ = height_ = 0;
    bmp_ = nullptr;
    // At least two rows are required because the stride is taken from row 1.
    if (!Is24(bmp) || bmp->Width() < 2 || bmp->Height() < 2) return false;
    bmp_ = bmp;
    width_ = bmp->Width();
    height_ = bmp->Height();
    row0_ = bmp->ScanLine(0);
    stride_ = bmp->ScanLine(1) - row0_;
    return true;
}

TColor TacFast24::Pixel(int x, int y) const { return ToRGB(At(x, y)); }
void TacFast24::SetPixel(int x, int y, TColor c) { FromRGB(At(x, y), c); }

bool TacFastSum24::Attach(TBitmap* src, TBitmap* dst) {
    if (!src_.Attach(src) || !dst_.Attach(dst)) return false;
    // The smaller of the two sizes; BlendRows itself works from DstRect and SrcRect.
    Width = std::min(src_.Width(), dst_.Width());
    Height = std::min(src_.Height(), dst_.Height());
    return true;
}

void TacFastSum24::BlendRows() {
    try {
        int w = std::min(DstRect.right - DstRect.left, SrcRect.right - SrcRect.left);
        int h = std::min(DstRect.bottom - DstRect.top, SrcRect.bottom - SrcRect.top);
        // Rows run bottom to top and bytes right to left; each byte depends only on itself, so the
        // order does not change the result.
        for (int row = h - 1; row >= 0; --row) {
            BYTE* d = dst_.At(DstRect.left, DstRect.top + row);
            const BYTE* s = src_.At(SrcRect.left, SrcRect.top + row);
            // Alpha weighs the destination: Alpha 255 keeps about all of it. Example d = 100, s =
            // 200, Alpha = 128: (12800 + 25472 + 127) >> 8 = 149.
            for (int i = w * 3 - 1; i >= 0; --i) d[i] = BYTE((d[i] * Alpha + s[i] * (255 - Alpha) + 127) >> 8);
        }
    } catch (...) {}
}

// The caller owns the returned bitmap and must free it.
TBitmap* CreateBmp24(int width, int height) {
    auto* b = new TBitmap;
    b->SetPixelFormat(pf24bit);
    b->SetSize(width, height);
    return b;
}

TBitmap* CreateBmp32(int width, int height) {
    auto* b = new TBitmap;
    b->SetPixelFormat(pf32bit);
    b->SetSize(width, height);
    return b;
}

// --- blends ------------------------------------------------------------------------

void BlendBitmapsAt(TBitmap* dst, TBitmap* src, BYTE alpha, POINT pt, const RECT& srcRect) {
    TacFastSum24& sum = SharedSum();
    // Fails for bitmaps under 2 x 2 or not 24-bit, leaving the destination untouched.
    if (!sum.Attach(src, dst)) return;
    RECT s = srcRect;
    int x = pt.x, y = pt.y;
    if (!ClipCopy(s, src->Width(), src->Height(), x, y, dst->Width(), dst->Height())) return;
    sum.Alpha = alpha;
    sum.SrcRect = s;
    // The destination rectangle has exactly the clipped source size, starting at the moved point.
    sum.DstRect = RECT{x, y, x + s.right - s.left, y + s.bottom - s.top};
    sum.BlendRows();
}

void BlendColorRect(TBitmap* bmp, const RECT& rect, int percent, TColor color) {
    Rows b;
    if (!b.Bind(bmp)) return;
    RECT r = rect;
    int x = 0, y = 0;
    if (!ClampInclusive(r, b.w, b.h, x, y)) return;
    // Example percent 50, pixel channel 200, colour channel 100: 0.5 * 200 + 0.5 * 100 = 150.
    double f = percent / 100.0;
    // Colour bytes are listed blue, green, red to line up with the bytes in memory.
    const BYTE c[3] = {BYTE((color >> 16) & 0xFF), BYTE((color >> 8) & 0xFF), BYTE(color & 0xFF)};
    for (int yy = r.top; yy <= r.bottom; ++yy) {
        BYTE* p = b.At(r.left, yy);
        for (int xx = r.left; xx <= r.right; ++xx, p += 3)
            for (int i = 0; i < 3; ++i) p[i] = ClampD(f * p[i] + (1 - f) * c[i]);
    }
}

void BlendBitmapRect(TBitmap* dst, int x, int y, TColor key, double factor, const RECT& srcRect, TBitmap* src) {
    Rows d, s;
    if (!d.Bind(dst) || !s.Bind(src)) return;
    RECT r = srcRect;
    // Clamps only against the source; destination pixels are checked one by one below.
    if (!ClampInclusive(r, s.w, s.h, x, y)) return;
    try {
        for (int sy = r.top; sy <= r.bottom; ++sy) {
            int dy = y + sy - r.top;
            if (dy < 0 || dy >= d.h) continue;
            for (int sx = r.left; sx <= r.right; ++sx) {
                int dx = x + sx - r.left;
                if (dx < 0 || dx >= d.w) continue;
                const BYTE* sp = s.At(sx, sy);
                if (IsKey(sp, key)) continue;
                BYTE* dp = d.At(dx, dy);
                // Equal to (1 - factor) * source + factor * destination; factor 0.4 with source
                // 100 and destination 200 gives 140.
                for (int i = 0; i < 3; ++i) dp[i] = ClampD(sp[i] - factor * (sp[i] - dp[i]));
            }
        }
    } catch (...) {}
}

void BlendColorThroughMask(TBitmap* bmp, TBitmap* mask, TColor color) {
    Rows b, m;
    // Mask and bitmap must have exactly the same size, since rows are walked together.
    if (!b.Bind(bmp) || !m.Bind(mask) || b.w != m.w || b.h != m.h) return;
    const int c[3] = {(color >> 16) & 0xFF, (color >> 8) & 0xFF, color & 0xFF};
    for (int y = 0; y < b.h; ++y) {
        BYTE* p = b.At(0, y);
        const BYTE* mp = m.At(0, y);
        // (colour * 256 + m * (pixel - colour)) >> 8: m = 0 gives the colour; e.g. colour 0, pixel
        // 200, m 128 gives 100. The sum stays non-negative because m is at most 255.
        for (int i = 0; i < b.w * 3; ++i) p[i] = Clamp((c[i % 3] * 256 + mp[i] * (p[i] - c[i % 3])) >> 8);
    }
}

void BlendColorRoundRect(TBitmap* bmp, const RECT& r, int percent, int cornerSize, int blurWidth, TColor color) {
    if (!Is24(bmp)) return;
    int w = r.right - r.left, h = r.bottom - r.top;
    if (w <= 0 || h <= 0) return;
    // Work happens on a copy of the rectangle, which is copied back at the end.
    std::unique_ptr<TBitmap> tmp(CreateBmp24(w, h)), mask(CreateBmp24(w, h));
    CopyRectPixels(tmp.get(), 0, 0, bmp, r);
    int steps = std::min({w / 2, h / 2, blurWidth});
    int corner = std::min({w / 2, h / 2, cornerSize});
    // Truncates: percent 50 gives level 127; 100 gives 255, which keeps the bitmap.
    int level = BYTE(percent * 255 / 100);
    TCanvas* c = mask->Canvas();
    c->Brush()->SetColor(clBlack);
    c->FillRect(RECT{0, 0, w, h});
    int grey = 255;
    // Draws one filled rounded rectangle inset by u in the current grey; each later, smaller ring
    // paints over the inside of the previous one.
    auto ring = [&](int u) {
        TColor g = TColor(grey | (grey << 8) | (grey << 16));
        c->Brush()->SetColor(g);
        c->Pen()->SetColor(g);
        c->RoundRect(u, u, w - u, h - u, corner, corner);
    };
    for (int u = 0; u <= steps; ++u) {
        ring(u);
        // The grey for the next ring falls from 255 toward level. Example steps 3, level 0: rings
        // get 255, 191, 128, 64, and the final grey is 0.
        grey = level + int(std::lround(double(255 - level) / (steps + 1) * (steps - u)));
    }
    // Repaints the innermost area with grey equal to level, the full strength for the centre.
    ring(steps);
    // White edges keep the original pixels, and darker greys inward let more of the colour in.
    BlendColorThroughMask(tmp.get(), mask.get(), color);
    CopyRectPixels(bmp, r.left, r.top, tmp.get(), RECT{0, 0, w, h});
}

void CrossFadeBitmaps(TBitmap* target, TBitmap* a, TBitmap* b, int weight, TBitmap* weights) {
    Rows ra, rb, rw;
    // The target must be 32-bit: it is written four bytes per pixel, and the fourth byte is left
    // as it was.
    if (!target || target->Empty() || BitmapBitsPerPixel(target->Handle()) != 32) return;
    if (!ra.Bind(a) || !rb.Bind(b)) return;
    // Per-pixel weights are used only when that bitmap also binds as 24-bit; otherwise the single
    // weight applies.
    bool perPixel = weights && rw.Bind(weights);
    try {
        // The loop covers the smallest area that all bitmaps share.
        int w = std::min({ra.w, rb.w, target->Width()}), h = std::min({ra.h, rb.h, target->Height()});
        if (perPixel) {
            w = std::min(w, rw.w);
            h = std::min(h, rw.h);
        }
        for (int y = 0; y < h; ++y) {
            BYTE* t = target->ScanLine(y);
            const BYTE* pa = ra.At(0, y);
            const BYTE* pb = rb.At(0, y);
            const BYTE* pw = perPixel ? rw.At(0, y) : nullptr;
            for (int x = 0; x < w; ++x)
                for (int i = 0; i < 3; ++i) {
                    int wt = pw ? pw[x * 3 + i] : weight;
                    // Weight 256 gives a, 0 gives b; e.g. a 200, b 100, weight 128 gives (12800 +
                    // 25600) >> 8 = 150. Per-pixel weights top out at 255.
                    t[x * 4 + i] = Clamp(((pa[x * 3 + i] - pb[x * 3 + i]) * wt + pb[x * 3 + i] * 256) >> 8);
                }
        }
    } catch (...) {}
}

void GrayscaleBitmap(TBitmap* bmp) {
    Rows b;
    if (!b.Bind(bmp)) return;
    for (int y = 0; y < b.h; ++y) {
        BYTE* p = b.At(0, y);
        // Integer mean of the three channels: 10, 20, 31 gives 20.
        for (int x = 0; x < b.w; ++x, p += 3) p[0] = p[1] = p[2] = BYTE((p[0] + p[1] + p[2]) / 3);
    }
}

void ApplyBitmapEffects(TBitmap* bmp, int flags, TControl* parent, POINT offset, const TCacheInfo& ci) {
    if (!Is24(bmp)) return;
    // Greying runs before the fade, so the faded-in background keeps its colour.
    if (flags & BE_GRAY) GrayscaleBitmap(bmp);
    if (!(flags & BE_FADE)) return;
    int w = bmp->Width(), h = bmp->Height();
    if (ci.Ready && ci.Bmp) {
        int x = ci.X + offset.x, y = ci.Y + offset.y;
        // The cache rectangle is inclusive, hence the - 1; TColor(-1) matches no pixel, so every
        // pixel blends: 0.6 of the cache, 0.4 of the bitmap.
        BlendBitmapRect(bmp, 0, 0, TColor(-1), 0.4, RECT{x, y, x + w - 1, y + h - 1}, ci.Bmp);
    } else {
        // The shared parent colour wins when set, then the parent control's own colour, else the
        // key colour.
        TColor c = ParentBackColor != clSkinKey ? ParentBackColor
                   : parent                     ? TColor(ColorToRGB(parent->Color()))
                                                : clSkinKey;
        BlendColorRect(bmp, RECT{0, 0, w - 1, h - 1}, 50, c);
    }
}

// --- keyed copies ---------------------------------------------------------------

void CopyBitmapKeyed(TBitmap* dst, TBitmap* src, int x, TColor key, int y) {
    if (!src || src->Empty()) return;
    // The whole source as an inclusive rectangle.
    CopyRectKeyed(dst, src, x, key, RECT{0, 0, src->Width() - 1, src->Height() - 1}, y);
}

void CopyRectKeyed(TBitmap* dst, TBitmap* src, int x, TColor key, const RECT& srcRect, int y) {
    CopyRectKeyedFromCache(dst, src, x, false, EmptyCacheInfo(), key, srcRect, y);
}

void CopyRectKeyedFromCache(TBitmap* dst, TBitmap* src, int x, bool useCache, const TCacheInfo& ci, TColor key,
                            const RECT& srcRect, int y) {
    Rows d, s, c;
    if (!d.Bind(dst) || !s.Bind(src)) return;
    TacFast24 cacheCheck;
    // The cache is used only if it also passes the 2 x 2 check of TacFast24, which Rows alone
    // would not make.
    bool fromCache = useCache && ci.Ready && cacheCheck.Attach(ci.Bmp) && c.Bind(ci.Bmp);
    RECT r = srcRect;
    if (!ClampInclusive(r, s.w, s.h, x, y)) return;
    for (int sy = r.top; sy <= r.bottom; ++sy) {
        int dy = y + sy - r.top;
        if (dy < 0 || dy >= d.h) continue;
        for (int sx = r.left; sx <= r.right; ++sx) {
            int dx = x + sx - r.left;
            if (dx < 0 || dx >= d.w) continue;
            const BYTE* sp = s.At(sx, sy);
            BYTE* dp = d.At(dx, dy);
            // Non-key pixels are copied; key pixels take the cache pixel under the destination,
            // and without a cache they leave the destination as it was.
            if (!IsKey(sp, key)) {
                dp[0] = sp[0], dp[1] = sp[1], dp[2] = sp[2];
            } else if (fromCache) {
                int cx = ci.X + dx, cy = ci.Y + dy;
                if (c.Inside(cx, cy)) {
                    const BYTE* cp = c.At(cx, cy);
                    dp[0] = cp[0], dp[1] = cp[1], dp[2] = cp[2];
                }
            }
        }
    }
}

// --- colours ---------------------------------------------------------------------

TColor ChannelAverageLimited(TColor color, int percent) {
    int r = color & 0xFF, g = (color >> 8) & 0xFF, b = (color >> 16) & 0xFF;
    double avg = (r + g + b) / 3.0;
    // Example colour r 200, g 100, b 0, average 100, percent 50: r 150, g 100, b 50; a negative
    // percent pushes away and is clamped.
    auto move = [&](int v) { return ClampD(v + percent * (avg - v) / 100.0); };
    return TColor(move(r) | (move(g) << 8) | (move(b) << 16));
}

TColor ShiftHue(int degrees, TColor color) {
    int r = color & 0xFF, g = (color >> 8) & 0xFF, b = (color >> 16) & 0xFF;
    int mx = std::max({r, g, b}), mn = std::min({r, g, b});
    // Black and greys have no hue; they return with bits above 24 cleared.
    if (mx == 0 || mx == mn) return color & 0xFFFFFF;
    // Standard RGB to HSV: value is the largest channel, saturation the spread over it.
    double v = mx, s = double(mx - mn) / mx, delta = mx - mn, h;
    if (mx == r)
        h = 60.0 * (g - b) / delta;
    else if (mx == g)
        h = 120.0 + 60.0 * (b - r) / delta;
    else
        h = 240.0 + 60.0 * (r - g) / delta;
    if (h < 0) h += 360;
    // fmod keeps the sign, so a negative turn needs the second wrap below.
    h = std::fmod(h + degrees, 360.0);
    if (h < 0) h += 360;
    int sector = int(h / 60) % 6;
    double f = h / 60 - std::floor(h / 60);
    // Example pure red turned 120 degrees: h 120, sector 2, f 0, giving R = p = 0, G = 255, B = t
    // = 0, pure green.
    BYTE V = ClampD(v), p = ClampD(v * (1 - s)), q = ClampD(v * (1 - f * s)), t = ClampD(v * (1 - (1 - f) * s));
    BYTE R, G, B;
    switch (sector) {
    case 0: R = V, G = t, B = p; break;
    case 1: R = q, G = V, B = p; break;
    case 2: R = p, G = V, B = t; break;
    case 3: R = p, G = q, B = V; break;
    case 4: R = t, G = p, B = V; break;
    default: R = V, G = p, B = q; break;
    }
    return TColor(R | (G << 8) | (B << 16));
}

// --- loops of the image and gradient painters ----------------------------------

void CopyRectPixels(TBitmap* dst, int x, int y, TBitmap* src, const RECT& srcRect) {
    Rows d, s;
    if (!d.Bind(dst) || !s.Bind(src)) return;
    RECT r = srcRect;
    // After clipping, each row is one block copy of width * 3 bytes.
    if (!ClipCopy(r, s.w, s.h, x, y, d.w, d.h)) return;
    for (int sy = r.top; sy < r.bottom; ++sy)
        std::copy_n(s.At(r.left, sy), (r.right - r.left) * 3, d.At(x, y + sy - r.top));
}

void StretchRectPixels(TBitmap* dst, const RECT& dstRect, TBitmap* src, const RECT& srcRect) {
    Rows d, s;
    if (!d.Bind(dst) || !s.Bind(src)) return;
    int dw = dstRect.right - dstRect.left, dh = dstRect.bottom - dstRect.top;
    int sw = srcRect.right - srcRect.left, sh = srcRect.bottom - srcRect.top;
    if (dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0) return;
    for (int j = 0; j < dh; ++j) {
        // Nearest-pixel scaling; the 64-bit product keeps j * sh from overflowing. Example dw 4,
        // sw 2: source offsets 0, 0, 1, 1.
        int dy = dstRect.top + j, sy = srcRect.top + int(std::int64_t(j) * sh / dh);
        if (dy < 0 || dy >= d.h || sy < 0 || sy >= s.h) continue;
        for (int i = 0; i < dw; ++i) {
            int dx = dstRect.left + i, sx = srcRect.left + int(std::int64_t(i) * sw / dw);
            if (dx < 0 || dx >= d.w || sx < 0 || sx >= s.w) continue;
            std::copy_n(s.At(sx, sy), 3, d.At(dx, dy));
        }
    }
}

void FillRectPixels(TBitmap* dst, const RECT& rect, TColor color) {
    Rows d;
    if (!d.Bind(dst)) return;
    // Clipped against the bitmap; an empty or inverted rectangle runs no rows.
    int l = std::max<int>(rect.left, 0), t = std::max<int>(rect.top, 0);
    int r = std::min<int>(rect.right, d.w), b = std::min<int>(rect.bottom, d.h);
    for (int y = t; y < b; ++y) {
        BYTE* p = d.At(l, y);
        for (int x = l; x < r; ++x, p += 3) FromRGB(p, color);
    }
}

void CopyFromCache(TBitmap* dst, const RECT& r, const TCacheInfo& ci, int cx, int cy) {
    // Skips a missing cache, and skips copying a bitmap onto itself.
    if (!ci.Bmp || ci.Bmp == dst) return;
    CopyRectPixels(dst, r.left, r.top, ci.Bmp, RECT{cx, cy, cx + r.right - r.left, cy + r.bottom - r.top});
}

void MixThroughMask(TBitmap* dst, int x, int y, TBitmap* src, const RECT& srcRect, int maskDy, TKeyRule rule,
                    const TCacheInfo& ci, int fade) {
    Rows d, s, c;
    if (!d.Bind(dst) || !s.Bind(src)) return;
    // The cache is used only when ready and 24-bit.
    bool cache = ci.Ready && c.Bind(ci.Bmp);
    RECT r = srcRect;
    if (!ClipCopy(r, s.w, s.h, x, y, d.w, d.h)) return;
    try {
        for (int sy = r.top; sy < r.bottom; ++sy) {
            int my = sy + maskDy, dy = y + sy - r.top;
            // Mask rows lie in the source itself, maskDy rows below; at the first one outside the
            // bitmap the rest of the rectangle is dropped.
            if (my < 0 || my >= s.h) break;
            for (int sx = r.left; sx < r.right; ++sx) {
                int dx = x + sx - r.left;
                const BYTE* sp = s.At(sx, sy);
                BYTE* dp = d.At(dx, dy);
                // Under Mix, key pixels skip this branch and are mixed like any other pixel.
                if (rule != TKeyRule::Mix && IsKey(sp, clSkinKey)) {
                    const BYTE* cp = nullptr;
                    if (cache) {
                        int cx = ci.X + dx, cy = ci.Y + dy;
                        if (c.Inside(cx, cy)) cp = c.At(cx, cy);
                    }
                    switch (rule) {
                    case TKeyRule::Skip: break;
                    case TKeyRule::Corner:
                        // With a cache, a pixel under a position outside the cache stays
                        // unchanged.
                        if (cache) {
                            if (cp) std::copy_n(cp, 3, dp);
                        } else if (MaskFillColor != clSkinKey) {
                            FromRGB(dp, MaskFillColor);
                        } else {
                            std::copy_n(sp, 3, dp);
                        }
                        break;
                    case TKeyRule::Texture:
                        // The cache is taken only while MaskFillColor is unset; with neither, the
                        // destination stays unchanged.
                        if (cache && MaskFillColor == clSkinKey) {
                            if (cp) std::copy_n(cp, 3, dp);
                        } else if (MaskFillColor != clSkinKey) {
                            FromRGB(dp, MaskFillColor);
                        }
                        break;
                    case TKeyRule::Mix: break;
                    }
                    continue;
                }
                const BYTE* mp = s.At(sx, my);
                for (int i = 0; i < 3; ++i) {
                    // Fade raises the mask value toward keeping the background, capped at 255.
                    int m = std::min(mp[i] + fade, 255);
                    // Mask 0 gives the image, 255 nearly all of the background; e.g. beneath 100,
                    // image 200, m 128 gives 150.
                    dp[i] = Clamp(((dp[i] - sp[i]) * m + sp[i] * 256) >> 8);
                }
            }
        }
    } catch (...) {}
}

void RecolorBitmap(TBitmap* bmp, TColor (*fn)(TColor, int), int arg) {
    Rows b;
    if (!b.Bind(bmp)) return;
    for (int y = 0; y < b.h; ++y) {
        BYTE* p = b.At(0, y);
        for (int x = 0; x < b.w; ++x, p += 3) {
            // Greys, whose three channels are equal, and key pixels keep their colour.
            if ((p[0] == p[1] && p[1] == p[2]) || IsKey(p, clSkinKey)) continue;
            FromRGB(p, fn(ToRGB(p), arg));
        }
    }
}

void KeyRuns(TBitmap* src, int x, int y, int count, std::vector<std::pair<int, int>>& runs) {
    Rows s;
    runs.clear();
    if (!s.Bind(src) || y < 0 || y >= s.h) return;
    int start = -1;
    for (int i = 0; i < count; ++i) {
        // Columns outside the bitmap count as non-key, so they end a run.
        bool key = x + i >= 0 && x + i < s.w && IsKey(s.At(x + i, y), clSkinKey);
        if (key && start < 0) start = i;
        if (!key && start >= 0) {
            runs.emplace_back(start, i);
            start = -1;
        }
    }
    // Closes a run that reaches the end. Example count 6 with key pixels at 1, 2 and 5 gives (1,
    // 3) and (5, 6).
    if (start >= 0) runs.emplace_back(start, count);
}

} // namespace tv
