// The pixel layer: blends, keyed copies, effects and the colour operations,
// checked on tiny bitmaps against values worked out by hand.
#include <gtest/gtest.h>
#include <memory>

#include "framework/ui/picture.h"
#include "skin/blending.h"
#include "skin/skintestutils.h"

using namespace tv;
using skintest::FromRows;
using skintest::Px;
using skintest::Solid;

namespace {

// M is the key colour: the keyed routines below skip pixels of this colour or fill them from
// elsewhere.
constexpr TColor M = clSkinKey;
// Puts v into each of the three low bytes, so Grey(100) is 0x646464.
TColor Grey(int v) { return TColor(v | (v << 8) | (v << 16)); }

// Both fill colours are globals that the blending routines read and that some tests change, so
// this puts them back when a test's scope ends.
struct ResetFillColors {
    ~ResetFillColors() { ParentBackColor = MaskFillColor = clSkinKey; }
};

// A 5 x 1 bitmap is refused and leaves Width at 0, a 2 x 2 one is accepted, and a 32-bit bitmap is
// refused. Pixel reads and SetPixel writes go straight to the attached bitmap.
TEST(Fast24, RefusesBitmapsUnderTwoPixels) {
    TacFast24 f;
    auto line = Solid(5, 1, 0);
    EXPECT_FALSE(f.Attach(line.get()));
    EXPECT_EQ(f.Width(), 0);
    auto ok = FromRows({{0x112233, 0x445566}, {0x778899, 0xAABBCC}});
    ASSERT_TRUE(f.Attach(ok.get()));
    EXPECT_EQ(f.Pixel(1, 1), 0xAABBCC);
    f.SetPixel(0, 1, 0x010203);
    EXPECT_EQ(Px(ok.get(), 0, 1), 0x010203);
    std::unique_ptr<TBitmap> b32(CreateBmp32(4, 4));
    EXPECT_FALSE(f.Attach(b32.get())) << "only 24-bit bitmaps";
}

// Alpha is the weight of the destination. The expected values fit (dst * a + src * (256 - a)) >>
// 8: a = 255 gives (51000 + 100) >> 8 = 199, a = 128 gives 150, and a = 0 gives the source, 100.
TEST(BlendBitmapsAt, AlphaIsTheWeightOfWhatIsThere) {
    auto src = Solid(3, 3, Grey(100));
    struct Case {
        int alpha, expected;
    } cases[] = {{255, 199}, {0, 100}, {128, 150}};
    for (auto c : cases) {
        auto dst = Solid(3, 3, Grey(200));
        BlendBitmapsAt(dst.get(), src.get(), win::BYTE(c.alpha), {0, 0}, {0, 0, 3, 3});
        EXPECT_EQ(Px(dst.get(), 2, 2), Grey(c.expected)) << c.alpha;
    }
}

// Alpha 0 copies the source outright. At point (-1, -1), destination (x, y) takes source (x + 1, y
// + 1), so only columns and rows 0 and 1 are covered. At (2, 1), source (0, 0) lands at (2, 1),
// and whatever falls past the right edge is dropped.
TEST(BlendBitmapsAt, NegativePointMovesTheSourceAndTheEdgeCuts) {
    auto src =
        FromRows({{0x000001, 0x000002, 0x000003}, {0x000004, 0x000005, 0x000006}, {0x000007, 0x000008, 0x000009}});
    auto dst = Solid(3, 3, 0xFFFFFF);
    BlendBitmapsAt(dst.get(), src.get(), 0, {-1, -1}, {0, 0, 3, 3});
    EXPECT_EQ(Px(dst.get(), 0, 0), 0x000005);
    EXPECT_EQ(Px(dst.get(), 1, 1), 0x000009);
    EXPECT_EQ(Px(dst.get(), 2, 2), 0xFFFFFF) << "outside the moved source";
    auto dst2 = Solid(3, 3, 0xFFFFFF);
    BlendBitmapsAt(dst2.get(), src.get(), 0, {2, 1}, {0, 0, 3, 3});
    EXPECT_EQ(Px(dst2.get(), 2, 1), 0x000001);
    EXPECT_EQ(Px(dst2.get(), 2, 2), 0x000004);
    EXPECT_EQ(Px(dst2.get(), 1, 1), 0xFFFFFF);
}

// The rectangle is inclusive: {0, 0, 1, 0} covers (0, 0) and (1, 0) only. The percent is the share
// of the old colour kept, so 25 % of 200 plus 75 % of black gives 50. Corners past the bitmap are
// clamped, 100 keeps the pixel and 0 replaces it with the colour.
TEST(BlendColorRect, PercentOfTheOldColourStaysOverAnInclusiveRectangle) {
    auto b = Solid(3, 3, Grey(200));
    BlendColorRect(b.get(), {0, 0, 1, 0}, 25, 0);
    EXPECT_EQ(Px(b.get(), 0, 0), Grey(50));
    EXPECT_EQ(Px(b.get(), 1, 0), Grey(50)) << "right pixel included";
    EXPECT_EQ(Px(b.get(), 2, 0), Grey(200));
    EXPECT_EQ(Px(b.get(), 0, 1), Grey(200));
    BlendColorRect(b.get(), {0, 1, 99, 99}, 100, 0x0000FF);
    EXPECT_EQ(Px(b.get(), 2, 2), Grey(200)) << "100 % keeps the bitmap; the rectangle is clamped";
    BlendColorRect(b.get(), {0, 1, 99, 99}, 0, 0x0000FF);
    EXPECT_EQ(Px(b.get(), 2, 2), 0x0000FF);
}

TEST(BlendBitmapRect, KeyPixelsAreLeftOutUnlessTheKeyIsNoColour) {
    auto src = FromRows({{M, Grey(100)}, {Grey(100), Grey(100)}});
    auto dst = Solid(2, 2, Grey(0));
    // The fraction 0.4 is the weight of the destination, so 0.6 * 100 + 0.4 * 0 = 60, and the
    // pixel equal to the key is left as it was.
    BlendBitmapRect(dst.get(), 0, 0, M, 0.4, {0, 0, 1, 1}, src.get());
    EXPECT_EQ(Px(dst.get(), 0, 0), Grey(0));
    EXPECT_EQ(Px(dst.get(), 1, 0), Grey(60)) << "60 % source, 40 % destination";
    auto all = Solid(2, 2, Grey(0));
    // An all-ones key matches no pixel, so the key pixel itself is blended half and half with
    // black like any other.
    BlendBitmapRect(all.get(), 0, 0, TColor(0xFFFFFFFF), 0.5, {0, 0, 1, 1}, src.get());
    EXPECT_EQ(Px(all.get(), 0, 0), 0x800080);
}

// Each channel of the pixel is weighted by the same channel of the mask: 255 keeps 200 * 255 >> 8
// = 199, 0 gives the colour (black here), and 128 gives 200 * 128 >> 8 = 100.
TEST(BlendColorThroughMask, MaskWeightsTheColour) {
    auto b = FromRows({{Grey(200), Grey(200)}, {Grey(200), Grey(200)}});
    auto mask = FromRows({{Grey(255), Grey(0)}, {Grey(128), 0x0000FF}});
    BlendColorThroughMask(b.get(), mask.get(), 0);
    EXPECT_EQ(Px(b.get(), 0, 0), Grey(199));
    EXPECT_EQ(Px(b.get(), 1, 0), Grey(0));
    EXPECT_EQ(Px(b.get(), 0, 1), Grey(100));
    EXPECT_EQ(Px(b.get(), 1, 1), 0x0000C7) << "each channel by its own mask channel";
    auto other = Solid(3, 2, Grey(255));
    BlendColorThroughMask(b.get(), other.get(), 0x123456);
    EXPECT_EQ(Px(b.get(), 0, 0), Grey(199)) << "sizes differ: nothing";
}

TEST(BlendColorRoundRect, WithoutBlurTheWholeRectangleTakesTheLevel) {
    auto b = Solid(8, 8, Grey(200));
    // The level 50 is applied as a weight of 127 in 256 rather than 128, so the inside gets 200 *
    // 127 >> 8 = 99, not 100.
    BlendColorRoundRect(b.get(), {1, 1, 7, 7}, 50, 0, 0, 0);
    EXPECT_EQ(Px(b.get(), 4, 4), Grey(99)) << "127 / 256 of 200";
    EXPECT_EQ(Px(b.get(), 0, 0), Grey(200)) << "outside the rectangle";
}

TEST(CrossFadeBitmaps, MixesIntoA32BitTarget) {
    auto a = Solid(2, 2, Grey(200)), b = Solid(2, 2, Grey(100));
    std::unique_ptr<TBitmap> t(CreateBmp32(2, 2));
    CrossFadeBitmaps(t.get(), a.get(), b.get(), 128);
    // The target is 32-bit with four bytes per pixel, so ScanLine(1) + 4 is pixel (1, 1). Weight
    // 128 gives the even mix (200 + 100) / 2 = 150.
    const win::BYTE* p = t->ScanLine(1) + 4;
    EXPECT_EQ(p[0], 150);
    EXPECT_EQ(p[2], 150);
    auto w = FromRows({{0x0000FF, 0}, {0, 0}});
    // With a weight bitmap each channel takes its weight from the same channel of that bitmap
    // instead of the 0 passed: 255 gives (200 * 255 + 100) >> 8 = 199 and 0 gives the second
    // bitmap's 100.
    CrossFadeBitmaps(t.get(), a.get(), b.get(), 0, w.get());
    p = t->ScanLine(0);
    EXPECT_EQ(p[2], 199) << "red weighted by the weight bitmap's red";
    EXPECT_EQ(p[0], 100);
}

TEST(Effects, GreyAndFade) {
    auto b = FromRows({{0x5A3C1E, 0x5A3C1E}, {0, 0xFFFFFF}});
    // 0x5A3C1E has channels 90, 60 and 30, whose mean is 60.
    GrayscaleBitmap(b.get());
    EXPECT_EQ(Px(b.get(), 0, 0), Grey(60));

    ResetFillColors reset;
    auto parent = Solid(4, 4, Grey(100));
    auto c = Solid(2, 2, Grey(200));
    // The parent is one solid colour, so the offsets only keep the reads inside it: 0.4 * 200 +
    // 0.6 * 100 = 140.
    ApplyBitmapEffects(c.get(), BE_FADE, nullptr, {1, 1}, FillCacheInfo(parent.get(), 1, 1));
    EXPECT_EQ(Px(c.get(), 1, 1), Grey(140)) << "60 % parent, 40 % control";
    auto d = Solid(2, 2, 0x0000C8);
    // Without a cache the fade works towards ParentBackColor, made black here. The single channel
    // of 200 greys to 200 / 3 = 66 before the fade.
    ParentBackColor = Grey(0);
    ApplyBitmapEffects(d.get(), BE_FADE | BE_GRAY, nullptr, {0, 0}, EmptyCacheInfo());
    EXPECT_EQ(Px(d.get(), 1, 1), Grey(33)) << "grey 66, then halfway to black";
}

TEST(KeyedCopies, KeyPixelsSkippedOrTakenFromTheCache) {
    auto src = FromRows({{M, 0x111111}, {0x222222, M}});
    auto dst = Solid(3, 3, Grey(9));
    // The inclusive rectangle {0, 0, 1, 1} covers the whole 2 x 2 source and is placed at (1, 1),
    // so destination (1 + x, 1 + y) takes source (x, y), and the key pixels at (0, 0) and (1, 1)
    // keep Grey(9).
    CopyRectKeyed(dst.get(), src.get(), 1, M, {0, 0, 1, 1}, 1);
    EXPECT_EQ(Px(dst.get(), 1, 1), Grey(9));
    EXPECT_EQ(Px(dst.get(), 2, 1), 0x111111);
    EXPECT_EQ(Px(dst.get(), 1, 2), 0x222222);

    auto cache = FromRows({{1, 2, 3}, {4, 5, 6}, {7, 8, 9}});
    auto dst2 = Solid(2, 2, Grey(9));
    // With the cache flag, key pixels take the cache pixel at offset plus position. With offsets
    // (1, 0), source (0, 0) reads cache (1, 0) = 2 and source (1, 1) reads cache (2, 1) = 6.
    CopyRectKeyedFromCache(dst2.get(), src.get(), 0, true, FillCacheInfo(cache.get(), 1, 0), M, {0, 0, 1, 1}, 0);
    EXPECT_EQ(Px(dst2.get(), 0, 0), 2) << "cache pixel at (X + x, Y + y)";
    EXPECT_EQ(Px(dst2.get(), 1, 1), 6);
    auto dst3 = Solid(2, 2, Grey(9));
    // With offsets (2, 2), pixel (0, 0) reads cache (2, 2) = 9, while pixel (1, 1) would read (3,
    // 3), past the 3 x 3 cache.
    CopyRectKeyedFromCache(dst3.get(), src.get(), 0, true, FillCacheInfo(cache.get(), 2, 2), M, {0, 0, 1, 1}, 0);
    EXPECT_EQ(Px(dst3.get(), 0, 0), 9);
    EXPECT_EQ(Px(dst3.get(), 1, 1), Grey(9)) << "outside the cache: left alone";
    // Placed at (1, 1) on a 2 x 2 bitmap, only the source's key pixel lands inside, and the rest
    // falls past the edges.
    CopyBitmapKeyed(dst3.get(), src.get(), 1, M, 1);
    EXPECT_EQ(Px(dst3.get(), 1, 1), Grey(9)) << "a key pixel at the corner";
}

TEST(Colours, ChannelAverageAndHue) {
    // Each channel moves by the percent towards the mean of the three channels. For 0x0000FF the
    // mean is 85: 255 - 170 / 2 = 170 (0xAA) and 0 + 85 / 2 rounds to 43 (0x2B). A negative
    // percent moves away from the mean, and for 0x404080 (mean 85.3) that gives 149 and 53, while
    // for 0x0000FF it is clamped to 0 and 255.
    EXPECT_EQ(ChannelAverageLimited(0x0000FF, 50), TColor(0x2B2BAA));
    EXPECT_EQ(ChannelAverageLimited(0x0000FF, -50), TColor(0x0000FF)) << "clamped";
    EXPECT_EQ(ChannelAverageLimited(0x404080, -50), TColor(0x353595));
    // Pure colours step by 120 degrees, 480 acts as 120, and greys and a shift of 0 are returned
    // unchanged.
    EXPECT_EQ(ShiftHue(120, 0x0000FF), 0x00FF00);
    EXPECT_EQ(ShiftHue(240, 0x0000FF), 0xFF0000);
    EXPECT_EQ(ShiftHue(480, 0x0000FF), 0x00FF00) << "modulo 360";
    EXPECT_EQ(ShiftHue(60, 0x0000FF), 0x00FFFF);
    EXPECT_EQ(ShiftHue(90, Grey(77)), Grey(77));
    EXPECT_EQ(ShiftHue(0, 0x336699), 0x336699);
}

TEST(MaskedCopies, TheMaskBandWeightsEachPixel) {
    ResetFillColors reset;
    // A 2 x 1 image over its mask: black shows the image, white what lies beneath.
    auto src = FromRows({{0x0000C8, M}, {Grey(0), Grey(255)}});
    auto dst = Solid(2, 1, Grey(100));
    MixThroughMask(dst.get(), 0, 0, src.get(), {0, 0, 2, 1}, 1, TKeyRule::Skip, EmptyCacheInfo());
    EXPECT_EQ(Px(dst.get(), 0, 0), 0x0000C8);
    EXPECT_EQ(Px(dst.get(), 1, 0), Grey(100));
    auto faded = Solid(2, 1, Grey(100));
    // The extra 100 is added to every mask value, so the mask 0 acts as 100: (200 * 155 + 100 *
    // 100) >> 8 = 160 and (0 * 155 + 100 * 100) >> 8 = 39 per channel.
    MixThroughMask(faded.get(), 0, 0, src.get(), {0, 0, 2, 1}, 1, TKeyRule::Skip, EmptyCacheInfo(), 100);
    EXPECT_EQ(Px(faded.get(), 0, 0), TColor(0x2727A0)) << "mask 0 + 100";
    auto corner = Solid(2, 1, Grey(100));
    MaskFillColor = 0x00FF00;
    // Under the Corner rule the image's key pixel takes MaskFillColor instead of being skipped;
    // the ResetFillColors above puts the colour back.
    MixThroughMask(corner.get(), 0, 0, src.get(), {0, 0, 2, 1}, 1, TKeyRule::Corner, EmptyCacheInfo());
    EXPECT_EQ(Px(corner.get(), 1, 0), 0x00FF00);
}

} // namespace
