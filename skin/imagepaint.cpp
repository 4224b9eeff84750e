/*
 * Paints skin images described by mask data onto bitmaps: nine-part borders, state glyphs,
 * textures and the region outline of border rows. The source is the mask's own bitmap or the
 * manager's master bitmap. It is divided across into ImageCount state cells and down into MaskType
 * + 1 bands. A positive MaskType sends pixels through MixThroughMask, while zero uses keyed
 * copies, plain copies, stretching or TileCopy. Tiles cuts masked areas into pieces so each piece
 * goes through the mask on its own.
 */
#include "skin/imagepaint.h"

#include <algorithm>

#include "framework/ui/picture.h"
#include "skin/blending.h"
#include "skin/jpegimage.h"
#include "skin/skinmanager.h"

namespace tv {

using namespace win;

namespace {

// Prefers the mask's own bitmap and otherwise uses the manager's master bitmap; null when neither
// exists.
TBitmap* SourceOf(const TsMaskData& md) {
    if (md.Bmp) return md.Bmp.get();
    return md.Manager ? md.Manager->MasterBitmap.get() : nullptr;
}

// Stored skins reach here without the folder reader's clamping: a negative
// mask type must not divide by zero.
int StateWidth(const TsMaskData& md) {
    // Width of one state cell. The subtraction is done in 64 bits so extreme rectangle edges
    // cannot overflow, and zero comes back when ImageCount is not positive.
    return md.ImageCount > 0 ? int((static_cast<long long>(md.R.right) - md.R.left) / md.ImageCount) : 0;
}
int ImageHeight(const TsMaskData& md) {
    // Height of one band: the clamped MaskType + 1 bands share the rectangle's height, e.g. 60
    // rows with MaskType 1 gives 30.
    return int((static_cast<long long>(md.R.bottom) - md.R.top) / (std::clamp(md.MaskType, 0, kMaxSkinMaskType) + 1));
}
// Keeps the state index inside the available cells; with no cells the result is 0.
int ClampState(const TsMaskData& md, int state) { return std::clamp(state, 0, std::max(md.ImageCount - 1, 0)); }

// Calls `piece` for each tile of `step` along [from, to), the last one cut.
template <class Piece>
void Tiles(int from, int to, int step, Piece piece) {
    // A zero or negative step would never advance, so nothing is done; from 0 to 10 with step 4
    // gives pieces (0,4), (4,4) and (8,2).
    if (step <= 0) return;
    for (int p = from; p < to; p += step) piece(p, std::min(step, to - p));
}

// Fills `area` of `bmp` with `tile` of `src` repeated from the area's top left
// corner, as copying it tile by tile does. When all of the area and the tile
// lie inside their bitmaps, one tile is copied and what is painted is then
// copied beside and below itself: a small tile over a large area is tens of
// thousands of copies otherwise.
void TileCopy(TBitmap* bmp, const RECT& area, TBitmap* src, const RECT& tile) {
    const int tw = tile.right - tile.left, th = tile.bottom - tile.top;
    const int aw = area.right - area.left, ah = area.bottom - area.top;
    if (tw <= 0 || th <= 0 || aw <= 0 || ah <= 0) return;
    // The doubling below reads back from bmp, so it needs bmp distinct from src and every
    // rectangle within bounds; in any other case each tile is copied separately.
    const bool inside = bmp && src && bmp != src && !bmp->Empty() && !src->Empty() && area.left >= 0 && area.top >= 0 &&
                        area.right <= bmp->Width() && area.bottom <= bmp->Height() && tile.left >= 0 && tile.top >= 0 &&
                        tile.right <= src->Width() && tile.bottom <= src->Height();
    if (!inside) {
        Tiles(area.top, area.bottom, th, [&](int y, int nh) {
            Tiles(area.left, area.right, tw, [&](int x, int nw) {
                CopyRectPixels(bmp, x, y, src, RECT{tile.left, tile.top, tile.left + nw, tile.top + nh});
            });
        });
        return;
    }
    // The first tile is itself cut when the area is smaller than one tile.
    const int w = std::min(tw, aw), h = std::min(th, ah);
    // The first band is then doubled to the right. With aw 10 and w 3, copies land at offset 3 (3
    // pixels) and offset 6 (4 pixels). A copy is never wider than done, so source and destination
    // never overlap.
    CopyRectPixels(bmp, area.left, area.top, src, RECT{tile.left, tile.top, tile.left + w, tile.top + h});
    // Each copy starts a whole number of tiles from the corner.
    for (int done = w; done < aw; done *= 2)
        CopyRectPixels(bmp, area.left + done, area.top, bmp,
                       RECT{area.left, area.top, area.left + std::min(done, aw - done), area.top + h});
    // The finished first band, h rows at full area width, is doubled downward the same way.
    for (int done = h; done < ah; done *= 2)
        CopyRectPixels(bmp, area.left, area.top + done, bmp,
                       RECT{area.left, area.top, area.right, area.top + std::min(done, ah - done)});
}

} // namespace

void PaintTransparentMasked(const RECT& dst, const RECT& src, TBitmap* bmp, const TsMaskData& md, bool cornerFlag,
                            const TCacheInfo& ci, TBitmap* srcBmp) {
    // Only the overlap of the destination and source sizes is painted. Corner pieces use the
    // Corner rule with the caller's cache info; other pieces use Mix with empty cache info.
    int w = std::min(dst.right - dst.left, src.right - src.left);
    int h = std::min(dst.bottom - dst.top, src.bottom - src.top);
    if (w <= 0 || h <= 0) return;
    MixThroughMask(bmp, dst.left, dst.top, srcBmp, RECT{src.left, src.top, src.left + w, src.top + h},
                   (md.R.bottom - md.R.top) / 2, cornerFlag ? TKeyRule::Corner : TKeyRule::Mix,
                   cornerFlag ? ci : EmptyCacheInfo());
}

void PaintMaskedBorder(TBitmap* bmp, RECT r, bool fillCentre, bool cornersFromCache, int state, const TsMaskData& md,
                       const TCacheInfo& ci) {
    int w = r.right - r.left, h = r.bottom - r.top;
    TBitmap* src = SourceOf(md);
    // Nothing is painted for rectangles one pixel or narrower, a missing manager or source, or
    // masks without state cells.
    if (w <= 1 || h <= 1 || !md.Manager || !src || md.ImageCount <= 0) return;
    int l = md.WL, t = md.WT, rr = md.WR, b = md.WB;
    // When both margins do not fit, half the excess comes off each, and an odd width takes one
    // more from the right: w 5 with margins 4 and 4 gives 3 and 2.
    if (w < l + rr) {
        int d = (l + rr - w) / 2;
        l = std::max(l - d, 0);
        rr = std::max(rr - d - (w % 2), 0);
    }
    // Same for top and bottom, with an odd height taking the extra row from the bottom margin.
    if (h < t + b) {
        int d = (t + b - h) / 2;
        t = std::max(t - d, 0);
        b = std::max(b - d - (h % 2), 0);
    }
    int sw = StateWidth(md), ih = ImageHeight(md);
    if (sw <= 0 || ih <= 0) return;
    // mw and mh are the parts of the source cell left between the margins; sl is the chosen state
    // cell's left edge in the source.
    int mw = std::max(sw - l - rr, 0), mh = std::max(ih - t - b, 0);
    int sl = md.R.left + ClampState(md, state) * sw, st = md.R.top;
    int x0 = r.left, y0 = r.top, x1 = r.right, y1 = r.bottom;

    // Destination and source of each part, in the order they are painted.
    auto corner = [&](RECT d, RECT s) {
        // Empty corners are skipped. Masked skins mix through the mask; unmasked ones are copied
        // keyed by clSkinKey, with the last source pixel given rather than one past it.
        if (d.right <= d.left || d.bottom <= d.top) return;
        if (md.MaskType > 0)
            PaintTransparentMasked(d, s, bmp, md, true, ci, src);
        else
            CopyRectKeyedFromCache(bmp, src, d.left, cornersFromCache, ci, clSkinKey,
                                   RECT{s.left, s.top, s.left + (d.right - d.left) - 1, s.top + (d.bottom - d.top) - 1},
                                   d.top);
    };
    // Edge and centre pieces: masked skins mix through the mask, and unmasked ones have their
    // pixels copied as they are.
    auto piece = [&](RECT d, RECT s) {
        if (md.MaskType > 0)
            PaintTransparentMasked(d, s, bmp, md, false, ci, src);
        else
            CopyRectPixels(bmp, d.left, d.top, src,
                           RECT{s.left, s.top, s.left + d.right - d.left, s.top + d.bottom - d.top});
    };
    // Stretching applies only to unmasked skins with a non-zero DrawMode; every other case tiles.
    bool stretch = md.MaskType == 0 && md.DrawMode != 0;
    // Paints a left or right edge column cw wide between the top and bottom margins, from source
    // column sx. Masked skins go piece by piece so each tile passes through the mask.
    auto vertical = [&](int x, int cw, int sx) {
        if (mh <= 0 || cw <= 0 || y1 - b <= y0 + t) return;
        if (stretch)
            return StretchRectPixels(bmp, RECT{x, y0 + t, x + cw, y1 - b}, src, RECT{sx, st + t, sx + cw, st + t + mh});
        if (md.MaskType == 0)
            return TileCopy(bmp, RECT{x, y0 + t, x + cw, y1 - b}, src, RECT{sx, st + t, sx + cw, st + t + mh});
        Tiles(y0 + t, y1 - b, mh, [&](int y, int n) {
            piece(RECT{x, y, x + cw, y + n}, RECT{sx, st + t, sx + cw, st + t + n});
        });
    };
    // Top or bottom edge of height ch from source row sy, filled in the same three ways.
    auto horizontal = [&](int y, int ch, int sy) {
        if (mw <= 0 || ch <= 0 || x1 - rr <= x0 + l) return;
        if (stretch)
            return StretchRectPixels(bmp, RECT{x0 + l, y, x1 - rr, y + ch}, src,
                                     RECT{sl + l, sy, sl + l + mw, sy + ch});
        if (md.MaskType == 0)
            return TileCopy(bmp, RECT{x0 + l, y, x1 - rr, y + ch}, src, RECT{sl + l, sy, sl + l + mw, sy + ch});
        Tiles(x0 + l, x1 - rr, mw, [&](int x, int n) {
            piece(RECT{x, y, x + n, y + ch}, RECT{sl + l, sy, sl + l + n, sy + ch});
        });
    };

    corner(RECT{x0, y0, x0 + l, y0 + t}, RECT{sl, st, sl + l, st + t});
    vertical(x0, l, sl);
    horizontal(y0, t, st);
    // Bottom parts come from the last b rows of the first band, and right parts from the last rr
    // columns of the state cell.
    corner(RECT{x0, y1 - b, x0 + l, y1}, RECT{sl, st + ih - b, sl + l, st + ih});
    horizontal(y1 - b, b, st + ih - b);
    corner(RECT{x1 - rr, y1 - b, x1, y1}, RECT{sl + sw - rr, st + ih - b, sl + sw, st + ih});
    corner(RECT{x1 - rr, y0, x1, y0 + t}, RECT{sl + sw - rr, st, sl + sw, st + t});
    vertical(x1 - rr, rr, sl + sw - rr);
    // The centre is filled only when asked for, and then only for masked skins or when BorderWidth
    // is 0.
    bool centre = fillCentre && (md.MaskType > 0 || md.BorderWidth == 0);
    if (!centre || mw <= 0 || mh <= 0 || x1 - rr <= x0 + l || y1 - b <= y0 + t) return;
    if (stretch) {
        StretchRectPixels(bmp, RECT{x0 + l, y0 + t, x1 - rr, y1 - b}, src,
                          RECT{sl + l, st + t, sl + l + mw, st + t + mh});
        return;
    }
    if (md.MaskType == 0) {
        TileCopy(bmp, RECT{x0 + l, y0 + t, x1 - rr, y1 - b}, src, RECT{sl + l, st + t, sl + l + mw, st + t + mh});
        return;
    }
    Tiles(y0 + t, y1 - b, mh, [&](int y, int nh) {
        Tiles(x0 + l, x1 - rr, mw, [&](int x, int nw) {
            piece(RECT{x, y, x + nw, y + nh}, RECT{sl + l, st + t, sl + l + nw, st + t + nh});
        });
    });
}

// Unmasked glyphs are copied keyed by clSkinKey with inclusive source edges. Masked ones mix with
// the Skip rule, passing 0 for mode 1 and 100 for any other mode.
void BlendMaskedGlyph(const RECT& dst, const RECT& src, TBitmap* bmp, const TsMaskData& md, int mode, TBitmap* srcBmp) {
    if (md.MaskType == 0) {
        CopyRectKeyed(bmp, srcBmp, dst.left, clSkinKey, RECT{src.left, src.top, src.right - 1, src.bottom - 1},
                      dst.top);
        return;
    }
    MixThroughMask(bmp, dst.left, dst.top, srcBmp, src, ImageHeight(md), TKeyRule::Skip, EmptyCacheInfo(),
                   mode == 1 ? 0 : 100);
}

void PaintMaskedGlyph(TBitmap* bmp, POINT pt, int state, const TsMaskData& md, int mode) {
    int sw = StateWidth(md), ih = ImageHeight(md);
    if (!bmp || sw <= 0 || ih <= 0) return;
    int sl = md.R.left + ClampState(md, state) * sw;
    RECT src{sl, md.R.top, sl + sw, md.R.top + ih};
    // A negative position is clipped by starting that far into the source: pt.x = -3 moves
    // src.left right by 3 and draws at x 0.
    if (pt.x < 0) src.left -= pt.x, pt.x = 0;
    if (pt.y < 0) src.top -= pt.y, pt.y = 0;
    if (src.left >= src.right || src.top >= src.bottom) return;
    RECT dst{pt.x, pt.y, pt.x + (src.right - src.left), pt.y + (src.bottom - src.top)};
    // The mask's own bitmap takes precedence and needs no manager.
    if (md.Bmp) return BlendMaskedGlyph(dst, src, bmp, md, mode, md.Bmp.get());
    TBitmap* master = md.Manager ? md.Manager->MasterBitmap.get() : nullptr;
    if (!master || md.ImageCount == 0) return;
    // Unmasked master glyphs: mode 1 is copied keyed by clSkinKey, and other modes go through
    // BlendBitmapRect at 0.5.
    if (md.MaskType > 0) return BlendMaskedGlyph(dst, src, bmp, md, mode, master);
    RECT inclusive{src.left, src.top, src.right - 1, src.bottom - 1};
    if (mode == 1)
        CopyRectKeyedFromCache(bmp, master, pt.x, false, EmptyCacheInfo(), clSkinKey, inclusive, pt.y);
    else
        BlendBitmapRect(bmp, pt.x, pt.y, clSkinKey, 0.5, inclusive, master);
}

void TileBitmap(TBitmap* bmp, const RECT& r, TGraphic* picture) {
    // Accepts a bitmap directly, or the bitmap a JPEG image holds; any other graphic paints
    // nothing.
    TBitmap* src = dynamic_cast<TBitmap*>(picture);
    if (auto* jpeg = dynamic_cast<TacJPEGImage*>(picture)) src = jpeg->Bitmap();
    if (!src || src->Empty()) return;
    TileCopy(bmp, r, src, RECT{0, 0, src->Width(), src->Height()});
}

// r is both input and output: on return it holds the part still unpainted, or all -1 when nothing
// is left. Without a master bitmap, or with an empty tile, it comes back unchanged.
void PaintTexture(TBitmap* bmp, RECT& r, TGraphic* own, int drawMode, const TsMaskData& md) {
    const RECT none{-1, -1, -1, -1};
    if (own && !own->Empty()) {
        TileBitmap(bmp, r, own);
        r = none;
        return;
    }
    TBitmap* src = md.Manager ? md.Manager->MasterBitmap.get() : nullptr;
    if (!src) return;
    const RECT s = md.R;
    int tw = s.right - s.left, th = s.bottom - s.top;
    if (tw <= 0 || th <= 0) return;
    auto tile = [&](RECT area) { TileCopy(bmp, area, src, RECT{s.left, s.top, s.left + tw, s.top + th}); };
    // Modes 2 to 7 paint one tile-sized band along an edge and shrink the rest by it. For example,
    // with r 100 tall and th 30, mode 2 tiles rows 0 to 30 and leaves 30 to 100.
    RECT left = r;
    switch (drawMode) {
    // clang-format off
    case 0: tile(r); left = none; break;
    case 1: StretchRectPixels(bmp, r, src, s); left = none; break;
    case 2: tile(RECT{r.left, r.top, r.right, std::min(r.top + th, r.bottom)}); left.top += th; break;
    case 3: tile(RECT{r.left, r.top, std::min(r.left + tw, r.right), r.bottom}); left.left += tw; break;
    case 4: StretchRectPixels(bmp, RECT{r.left, r.top, r.right, std::min(r.top + th, r.bottom)}, src, s); left.top += th; break;
    case 5: StretchRectPixels(bmp, RECT{r.left, r.top, std::min(r.left + tw, r.right), r.bottom}, src, s); left.left += tw; break;
    case 6: tile(RECT{r.left, std::max(r.bottom - th, r.top), r.right, r.bottom}); left.bottom -= th; break;
    case 7: tile(RECT{std::max(r.right - tw, r.left), r.top, r.right, r.bottom}); left.right -= tw; break;
    // clang-format on
    case 10: {
        // Only whole rows of tile height are tiled, yet the strip below them is still reported as
        // painted.
        int rows = (r.bottom - r.top) / th;
        tile(RECT{r.left, r.top, r.right, r.top + rows * th});
        left = none;
        break;
    }
    default: break; // no painting defined: all of it is the caller's
    }
    // A band taller or wider than r leaves an empty or inverted rest, which is reported as none.
    r = left.right > left.left && left.bottom > left.top ? left : none;
}

void PaintMaskedTexture(const RECT& dst, const RECT& src, TBitmap* bmp, const TsMaskData& md, const TCacheInfo& ci) {
    TBitmap* master = md.Manager ? md.Manager->MasterBitmap.get() : nullptr;
    if (!master) return;
    // The size is clipped to the smaller of destination and source, then mixed with the Texture
    // rule and the caller's cache info.
    MixThroughMask(bmp, dst.left, dst.top, master,
                   RECT{src.left, src.top, src.left + std::min(dst.right - dst.left, src.right - src.left),
                        src.top + std::min(dst.bottom - dst.top, src.bottom - src.top)},
                   (md.R.bottom - md.R.top) / 2, TKeyRule::Texture, ci);
}

void PaintMaskedTextureTiled(TBitmap* bmp, const RECT& r, const TCacheInfo& ci, int drawMode, const TsMaskData& md) {
    // Only modes 0 and 10 paint. The tile is one state cell wide and half the height of R.
    if (drawMode != 0 && drawMode != 10) return;
    int tw = md.ImageCount > 0 ? (md.R.right - md.R.left) / md.ImageCount : 0;
    int th = (md.R.bottom - md.R.top) / 2;
    if (tw <= 0 || th <= 0) return;
    // Only whole rows are painted: r 70 tall with th 30 gives rows at 0 and 30. That leaves a
    // 10-row strip, which mode 0 leaves untouched.
    int rows = (r.bottom - r.top) / th;
    for (int i = 0; i < rows; ++i) {
        int y = r.top + i * th;
        Tiles(r.left, r.right, tw, [&](int x, int n) {
            PaintMaskedTexture(RECT{x, y, x + n, y + th}, RECT{md.R.left, md.R.top, md.R.left + n, md.R.top + th}, bmp,
                               md, ci);
        });
    }
    if (drawMode != 10) return;
    // The strip under the last whole row shows the parent.
    RECT strip{r.left, r.top + rows * th, r.right, r.bottom};
    if (strip.bottom <= strip.top) return;
    // The strip is copied from a ready cache at the matching offset. Otherwise it is filled with
    // MaskFillColor, unless that equals the key colour.
    if (ci.Ready && ci.Bmp)
        CopyFromCache(bmp, strip, ci, ci.X + strip.left, ci.Y + strip.top);
    else if (MaskFillColor != clSkinKey)
        FillRectPixels(bmp, strip, MaskFillColor);
}

// Appends one-row rectangles for the runs KeyRuns reports in the left WL and right WR columns of
// the top WT or bottom WB rows of the first state cell, placed from row y in a window width pixels
// wide.
void ParseMaskRegion(std::vector<RECT>& rects, int width, const TsMaskData& md, bool bottom, int y) {
    TBitmap* src = SourceOf(md);
    if (!src || md.ImageCount <= 0) return;
    // Any exception ends parsing silently, and rectangles appended before it stay in rects.
    try {
        int sw = StateWidth(md), ih = ImageHeight(md);
        int rows = bottom ? md.WB : md.WT;
        // Bottom rows are read from the end of the first band, not of the whole rectangle.
        int top = bottom ? md.R.top + ih - md.WB : md.R.top;
        std::vector<std::pair<int, int>> runs;
        for (int i = 0; i < rows; ++i) {
            KeyRuns(src, md.R.left, top + i, md.WL, runs);
            for (auto [a, b] : runs) rects.push_back(RECT{a, y + i, b, y + i + 1});
            KeyRuns(src, md.R.left + sw - md.WR, top + i, md.WR, runs);
            // Run bounds are used as offsets from the scan's start column, so right-side runs are
            // shifted to start at width - WR.
            for (auto [a, b] : runs) rects.push_back(RECT{width - md.WR + a, y + i, width - md.WR + b, y + i + 1});
        }
    } catch (...) {}
}

} // namespace tv
