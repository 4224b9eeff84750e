// Painting skin images: borders by nine parts, glyphs, textures by draw
// mode, masks, and the corner runs of window regions.
#include <gtest/gtest.h>

#include "skin/blending.h"
#include "skin/imagepaint.h"
#include "skin/skinpaint_fixture.h"

using namespace tv;
using skintest::Px;
using skintest::Solid;

namespace {

constexpr TColor M = clSkinKey, R = 0x0000FF, G = 0x00FF00, B = 0xFF0000, W = 0xFFFFFF, K = 0;

// Builds one row of n pixels of a colour; Join appends the second row to the first.
std::vector<TColor> Row(int n, TColor c) { return std::vector<TColor>(std::size_t(n), c); }
std::vector<TColor> Join(std::vector<TColor> a, const std::vector<TColor>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class ImagePaint : public ::testing::Test, public skintest::PaintSkin {
protected:
    ~ImagePaint() override { ParentBackColor = MaskFillColor = clSkinKey; }
};

TEST_F(ImagePaint, NarrowRectangleShrinksBothMarginsAndDropsTheMiddle) {
    // Each row is 8 red, then 4 green, then 8 blue. With margins of 8 on a width of 10, each
    // margin shrinks to 5 and the green middle is dropped.
    auto row = Join(Join(Row(8, R), Row(4, G)), Row(8, B));
    SetMaster(std::vector<std::vector<TColor>>(10, row));
    int i = AddImage("PANEL", "BORDERSMASK", {0, 0, 20, 10}, 1, 0);
    Image(i).WL = Image(i).WR = 8;
    Image(i).DrawMode = 0;
    auto dst = Solid(10, 10, W);
    PaintMaskedBorder(dst.get(), {0, 0, 10, 10}, true, false, 0, Image(i), EmptyCacheInfo());
    for (int x = 0; x < 10; ++x) EXPECT_EQ(Px(dst.get(), x, 5), x < 5 ? R : B) << x;
}

TEST_F(ImagePaint, BorderByNinePartsTilesEdgesAndCentre) {
    // One 3 x 3 state: corners red, edges green, centre blue; key at the top-left.
    SetMaster({{M, G, R}, {G, B, G}, {R, G, R}});
    int i = AddImage("PANEL", "BORDERSMASK", {0, 0, 3, 3}, 1, 0);
    Image(i).WL = Image(i).WT = Image(i).WR = Image(i).WB = 1;
    auto parent = Solid(8, 8, 0x123456);
    auto dst = Solid(5, 4, W);
    // The 5 x 4 target puts the master's corners at its corners, repeats the edge pixels along the
    // sides, and fills the middle with the blue centre.
    PaintMaskedBorder(dst.get(), {0, 0, 5, 4}, true, true, 0, Image(i), FillCacheInfo(parent.get(), 0, 0));
    EXPECT_EQ(Px(dst.get(), 0, 0), 0x123456) << "key pixel of a corner takes the parent's cache";
    EXPECT_EQ(Px(dst.get(), 4, 0), R);
    EXPECT_EQ(Px(dst.get(), 4, 3), R);
    EXPECT_EQ(Px(dst.get(), 2, 0), G);
    EXPECT_EQ(Px(dst.get(), 0, 2), G);
    EXPECT_EQ(Px(dst.get(), 2, 2), B);
    auto noCentre = Solid(5, 4, W);
    Image(i).BorderWidth = 1;
    PaintMaskedBorder(noCentre.get(), {0, 0, 5, 4}, true, false, 0, Image(i), EmptyCacheInfo());
    EXPECT_EQ(Px(noCentre.get(), 2, 2), W) << "a border width leaves the centre";
    EXPECT_EQ(Px(noCentre.get(), 0, 0), W) << "key pixel skipped without the cache";
}

TEST_F(ImagePaint, MaskedBorderWithoutMiddleRow) {
    // 1 state 3 wide, image of 4 rows over a mask of 4 rows (black: opaque).
    std::vector<std::vector<TColor>> rows(4, Row(3, R));
    for (int y = 0; y < 4; ++y) rows.push_back(Row(3, K));
    SetMaster(rows);
    // The rectangle is 8 rows high: the 4 image rows and, below them, the 4 mask rows, which the
    // last 1 passed selects.
    int i = AddImage("PANEL", "BORDERSMASK", {0, 0, 3, 8}, 1, 1);
    Image(i).WL = Image(i).WR = 1;
    // Top and bottom heights of 2 use up the image's 4 rows, so rows 2 to 5 of the target get
    // nothing.
    Image(i).WT = Image(i).WB = 2;
    auto dst = Solid(6, 8, W);
    PaintMaskedBorder(dst.get(), {0, 0, 6, 8}, false, false, 0, Image(i), EmptyCacheInfo());
    EXPECT_EQ(Px(dst.get(), 0, 1), R);
    EXPECT_EQ(Px(dst.get(), 3, 6), R);
    EXPECT_EQ(Px(dst.get(), 0, 3), W) << "no middle rows to tile";
    EXPECT_EQ(Px(dst.get(), 5, 4), W);
}

TEST_F(ImagePaint, GlyphStatesClampAndNegativePointsCut) {
    // The 9 x 3 master holds three 3 x 3 states side by side. The key pixel at master (7, 2) is
    // state 2's (1, 2), so at point (1, 1) it would land on (2, 3).
    SetMaster({{1, 2, 3, R, R, R, B, B, B}, {4, 5, 6, R, R, R, B, B, B}, {7, 8, 9, R, R, R, B, M, B}});
    int i = AddImage("GLOBALINFO", "CHECK", {0, 0, 9, 3}, 3, 0, itisaGlyph);
    auto dst = Solid(4, 4, W);
    PaintMaskedGlyph(dst.get(), {1, 1}, 7, Image(i), 1);
    EXPECT_EQ(Px(dst.get(), 1, 1), B) << "state 7 of 3 paints state 2";
    EXPECT_EQ(Px(dst.get(), 2, 3), W) << "key pixel left out";
    auto cut = Solid(3, 3, W);
    // At point (-1, -2), target (0, 0) takes state 0's (1, 2) = 8, and row 1 would need glyph row
    // 3, which does not exist.
    PaintMaskedGlyph(cut.get(), {-1, -2}, 0, Image(i), 1);
    EXPECT_EQ(Px(cut.get(), 0, 0), 8);
    EXPECT_EQ(Px(cut.get(), 1, 0), 9);
    EXPECT_EQ(Px(cut.get(), 0, 1), W);
    auto faded = Solid(3, 3, W);
    PaintMaskedGlyph(faded.get(), {0, 0}, 1, Image(i), 0);
    // Red over white at half strength keeps the 0xFF channel and puts 128 in the two channels that
    // were 0.
    EXPECT_EQ(Px(faded.get(), 0, 0), TColor(0x8080FF)) << "half strength";
}

TEST_F(ImagePaint, MaskedGlyphMixesWithItsMaskBand) {
    SetMaster({{R, R}, {K, 0x808080}});
    int i = AddImage("GLOBALINFO", "CHECK", {0, 0, 2, 2}, 1, 1, itisaGlyph);
    auto dst = Solid(2, 1, W);
    PaintMaskedGlyph(dst.get(), {0, 0}, 0, Image(i), 1);
    EXPECT_EQ(Px(dst.get(), 0, 0), R);
    // Mask 0 shows the image pixel. The red channel stays 0xFF because image and white both hold
    // 255 there.
    EXPECT_EQ(Px(dst.get(), 1, 0), TColor(0x7F7FFF)) << "((255 - 0) * 128 + 0) >> 8 in green and blue";
}

TEST_F(ImagePaint, TexturesByDrawMode) {
    std::vector<std::vector<TColor>> tex(10, Row(16, G));
    tex[0][1] = B;
    SetMaster(tex);
    int i = AddImage("PANEL", "PATTERN", {0, 0, 16, 10}, 1, 0, itisaTexture);
    auto dst = Solid(100, 40, W);
    win::RECT r{0, 0, 100, 40};
    // Mode 2 paints one row of 16 x 10 tiles across the top, the last tile cut at column 100, and
    // moves r.top down by one tile height to 10.
    PaintTexture(dst.get(), r, nullptr, 2, Image(i));
    EXPECT_EQ(r.top, 10);
    EXPECT_EQ(r.bottom, 40);
    EXPECT_EQ(r.right, 100);
    EXPECT_EQ(Px(dst.get(), 17, 0), B) << "second tile";
    EXPECT_EQ(Px(dst.get(), 99, 9), G) << "cut tile at the right";
    EXPECT_EQ(Px(dst.get(), 5, 10), W);

    struct Case {
        int mode;
        win::RECT left;
    } cases[] = {{0, {-1, -1, -1, -1}}, {3, {16, 0, 100, 40}},  {6, {0, 0, 100, 30}},
                 {7, {0, 0, 84, 40}},   {10, {-1, -1, -1, -1}}, {8, {0, 0, 100, 40}}};
    for (auto c : cases) {
        win::RECT rr{0, 0, 100, 40};
        PaintTexture(dst.get(), rr, nullptr, c.mode, Image(i));
        EXPECT_EQ((std::vector<int>{rr.left, rr.top, rr.right, rr.bottom}),
                  (std::vector<int>{c.left.left, c.left.top, c.left.right, c.left.bottom}))
            << c.mode;
    }
    auto strip = Solid(16, 25, W);
    win::RECT rr{0, 0, 16, 25};
    // Two whole tiles of 10 rows fit in 25, so rows 0 to 19 are painted and rows 20 to 24 stay
    // white.
    PaintTexture(strip.get(), rr, nullptr, 10, Image(i));
    EXPECT_EQ(Px(strip.get(), 3, 19), G);
    EXPECT_EQ(Px(strip.get(), 3, 20), W) << "no tile crosses the bottom";
}

// Tiling gives every pixel of the area its pixel of the tile, whether the area
// and the tile lie inside their bitmaps or not; what lies outside is left as it was.
TEST_F(ImagePaint, TilingGivesEachPixelItsPixelOfTheTile) {
    // A 5 x 3 master: the tile is its 3 x 2 rectangle at (1, 1), or a
    // rectangle reaching past its right and bottom edges.
    std::vector<std::vector<TColor>> master(3, std::vector<TColor>(5));
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            master[std::size_t(y)][std::size_t(x)] = TColor(0x010000 * (x + 1) + 0x100 * (y + 1) + 7);
    SetMaster(master);
    const struct {
        win::RECT tile, area;
    } cases[] = {
        {{1, 1, 4, 3}, {0, 0, 40, 30}},   // the whole bitmap
        {{1, 1, 4, 3}, {5, 4, 38, 29}},   // inside it
        {{1, 1, 4, 3}, {-7, -5, 20, 12}}, // over its top left corner
        {{1, 1, 4, 3}, {25, 20, 60, 50}}, // over its bottom right corner
        {{3, 1, 7, 4}, {2, 3, 33, 25}},   // a tile past the master's edges
        {{1, 1, 4, 3}, {6, 6, 8, 7}},     // smaller than the tile
    };
    for (const auto& c : cases) {
        int i = AddImage("PANEL", "PATTERN", c.tile, 1, 0, itisaTexture);
        auto dst = Solid(40, 30, W);
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 40; ++x) skintest::SetPx(dst.get(), x, y, TColor(x * 5 + y * 0x500));
        win::RECT r = c.area;
        PaintTexture(dst.get(), r, nullptr, 0, Image(i));
        const int tw = c.tile.right - c.tile.left, th = c.tile.bottom - c.tile.top;
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 40; ++x) {
                TColor want = TColor(x * 5 + y * 0x500);
                const bool inArea = x >= c.area.left && x < c.area.right && y >= c.area.top && y < c.area.bottom;
                // The expected source is the tile's origin plus the offset modulo the tile size.
                // In the case with tile {3, 1, 7, 4}, sx reaches 6, past the master's 5 columns,
                // and those pixels must keep their value.
                const int sx = c.tile.left + (x - c.area.left) % tw, sy = c.tile.top + (y - c.area.top) % th;
                if (inArea && sx < 5 && sy < 3) want = master[std::size_t(sy)][std::size_t(sx)];
                ASSERT_EQ(Px(dst.get(), x, y), want) << "tile " << c.tile.left << "," << c.tile.top << " area "
                                                     << c.area.left << "," << c.area.top << " at " << x << "," << y;
            }
    }
}

TEST_F(ImagePaint, MaskedTextureTiledFillsTheStripBelow) {
    // The 2 x 2 image sits over a 2 x 2 black mask, and the image has one key pixel at (1, 0).
    SetMaster({{R, M}, {R, R}, {K, K}, {K, K}});
    int i = AddImage("PANEL", "PATTERN", {0, 0, 2, 4}, 1, 1, itisaTexture);
    Image(i).DrawMode = 10;
    MaskFillColor = B;
    auto dst = Solid(3, 3, W);
    // The target is 3 wide and high but the tile only 2, and in draw mode 10 the column and row
    // past the tiles take MaskFillColor too.
    PaintMaskedTextureTiled(dst.get(), {0, 0, 3, 3}, EmptyCacheInfo(), 10, Image(i));
    EXPECT_EQ(Px(dst.get(), 0, 0), R);
    EXPECT_EQ(Px(dst.get(), 1, 0), B) << "key pixel takes the fill colour";
    EXPECT_EQ(Px(dst.get(), 2, 2), B);
    auto parent = Solid(4, 4, G);
    MaskFillColor = clSkinKey;
    auto cached = Solid(3, 3, W);
    // With MaskFillColor back to the key and a cache passed, the key pixel reads the green parent,
    // and draw mode 0 leaves the row past the tile white.
    PaintMaskedTextureTiled(cached.get(), {0, 0, 3, 3}, FillCacheInfo(parent.get(), 0, 0), 0, Image(i));
    EXPECT_EQ(Px(cached.get(), 1, 0), G);
    EXPECT_EQ(Px(cached.get(), 1, 2), W) << "draw mode 0 leaves the strip";
}

TEST_F(ImagePaint, CornerRunsForWindowRegions) {
    SetMaster({{M, M, R, R, M}, {M, R, R, R, R}, {R, R, R, R, R}, {R, R, R, R, M}});
    int i = AddImage("FORM", "BORDERSMASK", {0, 0, 5, 4}, 1, 0);
    Image(i).WL = 2, Image(i).WT = 2, Image(i).WR = 1, Image(i).WB = 1;
    std::vector<win::RECT> rects;
    // Runs of key pixels within the corner widths become rectangles, and columns on the right side
    // are placed against the width of 100. The top-left run of two pixels gives {0, 0, 2, 1}, the
    // key at (4, 0) gives columns 99 to 100, and the key at (0, 1) gives {0, 1, 1, ...}.
    ParseMaskRegion(rects, 100, Image(i), false, 0);
    ASSERT_EQ(rects.size(), 3u);
    EXPECT_EQ((std::vector<int>{rects[0].left, rects[0].top, rects[0].right, rects[0].bottom}),
              (std::vector<int>{0, 0, 2, 1}));
    EXPECT_EQ((std::vector<int>{rects[1].left, rects[1].right}), (std::vector<int>{99, 100}));
    EXPECT_EQ((std::vector<int>{rects[2].left, rects[2].top, rects[2].right}), (std::vector<int>{0, 1, 1}));
    rects.clear();
    // With the flag true and 50 passed there is one run, which starts at column 99 and row 50.
    ParseMaskRegion(rects, 100, Image(i), true, 50);
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_EQ(rects[0].left, 99);
    EXPECT_EQ(rects[0].top, 50);
}

} // namespace
